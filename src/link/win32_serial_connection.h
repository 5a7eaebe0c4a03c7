#pragma once

// The serial device connection on Windows: the COM port opened with the Win32
// API, reads and writes overlapped and completed from the event loop, so no
// call waits for the device on the user-interface thread.

#include "link/serial_connection.h"

#include <QWinEventNotifier>

#include <windows.h>

#include <array>
#include <memory>
#include <string>

namespace skarvion {

// "COM3", "com3" and "\\.\COM12" all name \\.\COM<n>; any other name is used
// as given. Empty for a name that would open a file or a device that is not
// a port.
std::wstring Win32PortPath(const std::string& name);

class Win32SerialConnection : public SerialConnection {
  public:
    static constexpr std::size_t OutBufSize = 2048;
    static constexpr int OpenTimeoutMs = 3000;

    Win32SerialConnection();
    ~Win32SerialConnection() override;
    Win32SerialConnection(const Win32SerialConnection&) = delete;
    Win32SerialConnection& operator=(const Win32SerialConnection&) = delete;

    std::optional<OpenFailure> open(const std::string& name, const LineSettings& settings,
                                    ConnectionHandlers handlers) override;
    void close() override;
    bool isOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }
    bool write(const char* data, std::size_t count) override;

  private:
    void startRead();
    void onReadDone();
    void startWrite();
    void onWriteDone();
    void reportLost();

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    ConnectionHandlers handlers_;
    OVERLAPPED readOverlapped_{};
    OVERLAPPED writeOverlapped_{};
    QWinEventNotifier readNotifier_;
    QWinEventNotifier writeNotifier_;
    std::array<char, 4096> readBuffer_{};
    std::string queued_;  // bytes waiting for the write under way
    std::string writing_; // the bytes of the write under way
    bool reading_ = false;
    bool lost_ = false;
};

} // namespace skarvion
