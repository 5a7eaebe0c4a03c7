/*
 * Implements the Windows serial connection. open resolves the name to a device path, then opens
 * and configures the port on a separate thread while a local event loop waits up to OpenTimeoutMs.
 * It then arms two notifiers and starts the first read. Reads and writes are overlapped, and each
 * has its own OVERLAPPED event watched by a QWinEventNotifier, so completions arrive on the event
 * loop as onReadDone and onWriteDone. A read restarts itself after each completion, and writes
 * drain queued_ through writing_ one batch at a time. Any failure other than a cancel marks the
 * connection lost once and calls the lost handler.
 */
#include "link/win32_serial_connection.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace skarvion {

namespace {

// Inter-byte gap that ends a read: a read completes once bytes have arrived
// and the line has been quiet this long, so chunks reach the program promptly.
constexpr DWORD ReadIntervalMs = 20;
// Delay before reissuing a read that completed with no bytes.
constexpr int EmptyReadRetryMs = 20;

// Turns a Win32 error code into the system's text for it, or "system error N" when the system has
// none. The buffer the system allocates is freed with LocalFree.
std::string systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, static_cast<int>(length)).trimmed()
                             : QStringLiteral("system error %1").arg(code);
    if (text) LocalFree(text);
    return message.toStdString();
}

// Sorts an open error into not found or busy; every other code keeps OpenFailure's default kind.
// The system text is kept in either case.
OpenFailure failureOf(DWORD code) {
    OpenFailure failure;
    failure.systemText = systemMessage(code);
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
        failure.kind = PortOpenError::NotFound;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        // A COM port refuses a second opener: it is held by another program.
        failure.kind = PortOpenError::Busy;
        break;
    default:
        break;
    }
    return failure;
}

// What the opening thread leaves for the user-interface thread. When the wait
// ran out first, the thread closes the handle it got.
struct OpenState {
    // Guards the fields below between the opening thread and open().
    std::mutex mutex;
    // Set by open() when its wait ran out; the opening thread then closes any handle itself.
    bool abandoned = false;
    // Set by the opening thread once handle and error hold its result.
    bool done = false;
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = 0;
};

// Sets the given baud rate and data bits with no parity, one stop bit and binary mode. Hardware
// and software flow control are off, RTS is on, and DTR follows the settings. Only
// ReadIntervalTimeout is set; the total timeouts stay zero. Both buffers are purged so no earlier
// bytes reach the first read.
bool configure(HANDLE handle, const LineSettings& settings) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb)) return false;
    dcb.BaudRate = static_cast<DWORD>(settings.baudRate);
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    dcb.Parity = NOPARITY;
    dcb.fParity = FALSE;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDtrControl = settings.dtrOnOpen ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
    if (!SetCommState(handle, &dcb)) return false;
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = ReadIntervalMs;
    if (!SetCommTimeouts(handle, &timeouts)) return false;
    PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return true;
}

// Opens and configures the port; runs on its own thread, since a driver may
// take its time (or never return) opening a device that is not there.
void openPort(const std::wstring& path, const LineSettings& settings,
              const std::shared_ptr<OpenState>& state) {
    // Share mode 0 asks for exclusive access. FILE_FLAG_OVERLAPPED is what the overlapped ReadFile
    // and WriteFile calls later need.
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    DWORD error = handle == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    // GetLastError is taken before CloseHandle, which could change it.
    if (handle != INVALID_HANDLE_VALUE && !configure(handle, settings)) {
        error = GetLastError();
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
    // Under the lock, either open() is still waiting and takes the result, or it has abandoned the
    // wait and the handle is closed here so none is left open.
    std::lock_guard lock(state->mutex);
    if (state->abandoned) {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
        return;
    }
    state->handle = handle;
    state->error = error;
    state->done = true;
}

// Accepts "COM" in any case followed by one to three digits, the first not 0. E.g. "com12" passes,
// while "COM0" and "COM1A" fail.
bool isComName(std::wstring_view name) {
    if (name.size() < 4 || name.size() > 6) return false;
    if (_wcsnicmp(name.data(), L"COM", 3) != 0) return false;
    for (wchar_t c : name.substr(3))
        if (c < L'0' || c > L'9') return false;
    return name[3] != L'0';
}

} // namespace

// E.g. "com3" gives \\.\com3 with its case kept, and \\.\CNCA0 is returned unchanged. "CNCA0" or
// "port.txt" give an empty path.
std::wstring Win32PortPath(const std::string& name) {
    const std::wstring wide = QString::fromStdString(name).toStdWString();
    const std::wstring_view devicePrefix = L"\\\\.\\";
    std::wstring_view bare = wide;
    const bool prefixed = bare.substr(0, devicePrefix.size()) == devicePrefix;
    if (prefixed) bare.remove_prefix(devicePrefix.size());
    if (isComName(bare)) return std::wstring(devicePrefix) + std::wstring(bare);
    // Other devices only by their device path (a virtual port such as
    // \\.\CNCA0); a plain name is never opened as a file.
    return prefixed && !bare.empty() ? wide : std::wstring();
}

std::unique_ptr<SerialConnection> MakeSystemConnection() {
    return std::make_unique<Win32SerialConnection>();
}

Win32SerialConnection::Win32SerialConnection() {
    // Manual-reset events, created unset; each is reset explicitly before its operation is issued
    // and after its completion is taken.
    readOverlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    writeOverlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    readNotifier_.setHandle(readOverlapped_.hEvent);
    writeNotifier_.setHandle(writeOverlapped_.hEvent);
    // With the notifier as context object, the connection drops when the notifier is destroyed, so
    // no handler runs on a destroyed connection.
    QObject::connect(&readNotifier_, &QWinEventNotifier::activated, &readNotifier_,
                     [this] { onReadDone(); });
    QObject::connect(&writeNotifier_, &QWinEventNotifier::activated, &writeNotifier_,
                     [this] { onWriteDone(); });
}

Win32SerialConnection::~Win32SerialConnection() {
    // close() comes first so pending I/O has ended before the events are closed.
    close();
    readNotifier_.setEnabled(false);
    writeNotifier_.setEnabled(false);
    CloseHandle(readOverlapped_.hEvent);
    CloseHandle(writeOverlapped_.hEvent);
}

std::optional<OpenFailure> Win32SerialConnection::open(const std::string& name,
                                                       const LineSettings& settings,
                                                       ConnectionHandlers handlers) {
    // Any earlier port is closed first, so the connection holds at most one handle.
    close();
    const std::wstring path = Win32PortPath(name);
    if (path.empty()) return OpenFailure{PortOpenError::NotFound, {}, {}};

    auto state = std::make_shared<OpenState>();
    // The state is shared with the thread through the shared pointer, so it outlives this call if
    // the thread is still inside the driver.
    QThread* opener = QThread::create(openPort, path, settings, state);
    QEventLoop loop;
    QObject::connect(opener, &QThread::finished, &loop, &QEventLoop::quit);
    // The thread deletes itself when it finishes, whether or not open() is still waiting for it.
    QObject::connect(opener, &QThread::finished, opener, &QObject::deleteLater);
    QTimer::singleShot(OpenTimeoutMs, &loop, &QEventLoop::quit);
    opener->start();
    // Waits until the thread finishes or OpenTimeoutMs runs out, handling other events but not
    // user input.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    std::lock_guard lock(state->mutex);
    // Timed out: marking the state abandoned under the lock leaves any handle that comes later to
    // the opening thread to close.
    if (!state->done) {
        state->abandoned = true;
        return OpenFailure{PortOpenError::Other, "the port did not answer", {}};
    }
    if (state->handle == INVALID_HANDLE_VALUE) return failureOf(state->error);
    handle_ = state->handle;
    handlers_ = std::move(handlers);
    lost_ = false;
    readNotifier_.setEnabled(true);
    writeNotifier_.setEnabled(true);
    // Reading starts at once and keeps going until close or loss.
    startRead();
    return std::nullopt;
}

void Win32SerialConnection::close() {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    // Pending reads and writes end before their buffers go away.
    CancelIoEx(handle_, nullptr);
    DWORD count = 0;
    if (reading_) GetOverlappedResult(handle_, &readOverlapped_, &count, TRUE);
    if (!writing_.empty()) GetOverlappedResult(handle_, &writeOverlapped_, &count, TRUE);
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    reading_ = false;
    writing_.clear();
    queued_.clear();
    readNotifier_.setEnabled(false);
    writeNotifier_.setEnabled(false);
    // The events are reset so an earlier signal does not fire a notifier after a later open.
    ResetEvent(readOverlapped_.hEvent);
    ResetEvent(writeOverlapped_.hEvent);
}

bool Win32SerialConnection::write(const char* data, std::size_t count) {
    if (!isOpen() || lost_) return false;
    // Refuses the whole block, queuing none of it, when the bytes held for sending would pass
    // OutBufSize. E.g. with 1500 bytes queued or under way, a 600-byte write is refused and a
    // 548-byte one is accepted.
    if (queued_.size() + writing_.size() + count > OutBufSize) return false;
    queued_.append(data, count);
    // A write already under way picks up queued_ when it completes.
    if (writing_.empty()) startWrite();
    return true;
}

void Win32SerialConnection::startRead() {
    if (!isOpen() || lost_) return;
    ResetEvent(readOverlapped_.hEvent);
    reading_ = true;
    // The count is nullptr because an overlapped read's count comes from GetOverlappedResult.
    if (!ReadFile(handle_, readBuffer_.data(), static_cast<DWORD>(readBuffer_.size()), nullptr,
                  &readOverlapped_) &&
        GetLastError() != ERROR_IO_PENDING) {
        reading_ = false;
        reportLost();
    }
    // Either way the event is set when the read is done: onReadDone follows.
}

void Win32SerialConnection::onReadDone() {
    if (!isOpen() || !reading_) return;
    DWORD count = 0;
    const bool ok = GetOverlappedResult(handle_, &readOverlapped_, &count, FALSE);
    const DWORD error = ok ? 0 : GetLastError();
    if (error == ERROR_IO_INCOMPLETE) return; // not done after all
    reading_ = false;
    ResetEvent(readOverlapped_.hEvent);
    if (!ok) {
        // ERROR_OPERATION_ABORTED comes from the cancel in close() and is not a loss.
        if (error != ERROR_OPERATION_ABORTED) reportLost();
        return;
    }
    if (count > 0 && handlers_.received) handlers_.received(readBuffer_.data(), count);
    if (count > 0)
        startRead();
    else // a read that ended without bytes: try again shortly rather than spin
        QTimer::singleShot(EmptyReadRetryMs, &readNotifier_, [this] {
            if (!reading_) startRead();
        });
}

void Win32SerialConnection::startWrite() {
    if (queued_.empty() || !isOpen() || lost_) return;
    // writing_ is empty whenever this runs, so the swap moves the queued bytes into it and the
    // clear only empties what came back.
    writing_.swap(queued_);
    queued_.clear();
    ResetEvent(writeOverlapped_.hEvent);
    if (!WriteFile(handle_, writing_.data(), static_cast<DWORD>(writing_.size()), nullptr,
                   &writeOverlapped_) &&
        GetLastError() != ERROR_IO_PENDING) {
        writing_.clear();
        reportLost();
    }
}

void Win32SerialConnection::onWriteDone() {
    if (!isOpen() || writing_.empty()) return;
    DWORD count = 0;
    const bool ok = GetOverlappedResult(handle_, &writeOverlapped_, &count, FALSE);
    const DWORD error = ok ? 0 : GetLastError();
    if (error == ERROR_IO_INCOMPLETE) return;
    ResetEvent(writeOverlapped_.hEvent);
    if (!ok) {
        writing_.clear();
        if (error != ERROR_OPERATION_ABORTED) reportLost();
        return;
    }
    // E.g. with 100 of 300 bytes sent, the 200 left go to the front of queued_, ahead of bytes
    // queued meanwhile, so the stream stays in order.
    writing_.erase(0, count);
    if (!writing_.empty()) { // a partial write: the rest goes first
        queued_.insert(0, writing_);
        writing_.clear();
    }
    startWrite();
}

void Win32SerialConnection::reportLost() {
    // lost_ makes the lost handler run once per opening; open() clears it.
    if (lost_) return;
    lost_ = true;
    if (handlers_.lost) handlers_.lost();
}

} // namespace skarvion
