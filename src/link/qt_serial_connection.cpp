/*
 * Provides a serial connection on top of QSerialPort, plus the system port list. open configures
 * the line, hands incoming bytes to the received handler as they arrive, and reports a vanished
 * device once through the lost handler. The lost_ flag is shared by onError, write and close, and
 * only close (also called at the start of open) clears it. When opening fails, describeOpenFailure
 * combines the port's error with /proc, file permissions and group ownership to name the cause.
 */
#include "link/qt_serial_connection.h"

#include "link/port_holders.h"
#include "link/serial_port_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skarvion {

namespace {

std::string devicePath(const std::string& name) {
    // A bare name such as "ttyUSB0" becomes "/dev/ttyUSB0"; absolute paths pass unchanged.
    return name.starts_with('/') ? name : "/dev/" + name;
}

// The group that owns the device file; empty when unknown.
std::string ownerGroup(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    const group* g = ::getgrgid(info.st_gid);
    return g ? std::string(g->gr_name) : std::string{};
}

bool isUsbAdapterName(const std::string& name) {
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is the base.
    const std::string base = name.substr(name.rfind('/') + 1);
    return base.starts_with("ttyUSB") || base.starts_with("ttyACM");
}

bool accessDenied(const std::string& path) {
    // Only EACCES counts; any other failure of access() is not taken as a denial.
    return ::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

// Where a device is plugged in: the name udev gives its link under
// /dev/serial/by-path ("pci-0000:00:14.0-usb-0:2:1.0-port0"); empty elsewhere.
QString placeOnTheBus(const QString& devicePath) {
    const QString device = QFileInfo(devicePath).canonicalFilePath();
    const QDir places(QStringLiteral("/dev/serial/by-path"));
    for (const QFileInfo& link : places.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (!device.isEmpty() && link.canonicalFilePath() == device) return link.fileName();
    return {};
}

} // namespace

std::unique_ptr<SerialConnection> MakeSystemConnection() {
    return std::make_unique<QtSerialConnection>();
}

std::vector<SerialPortRecord> ListSerialPorts() {
    std::vector<SerialPortRecord> ports;
    // Read once for the whole list; busy compares each port's canonical path against it, the same
    // form in which the held paths are stored.
    const std::set<std::string> held = FilesHeldByOtherPrograms();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortRecord port;
        port.name = info.portName().toStdString();
        port.path = info.systemLocation().toStdString();
        port.description = info.description().toStdString();
        port.manufacturer = info.manufacturer().toStdString();
        if (info.hasVendorIdentifier()) port.vid = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.pid = info.productIdentifier();
        port.serial = info.serialNumber().toStdString();
        port.location = placeOnTheBus(info.systemLocation()).toStdString();
        port.busy =
            held.contains(QFileInfo(info.systemLocation()).canonicalFilePath().toStdString());
        ports.push_back(std::move(port));
    }
    return ports;
}

QtSerialConnection::QtSerialConnection() {
    // The port is the context object, so these handlers live only as long as it does; empty reads
    // are not forwarded.
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        const QByteArray chunk = port_.readAll();
        if (handlers_.received && !chunk.isEmpty())
            handlers_.received(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

QtSerialConnection::~QtSerialConnection() {
    close();
}

std::optional<OpenFailure> QtSerialConnection::open(const std::string& name,
                                                    const LineSettings& settings,
                                                    ConnectionHandlers handlers) {
    // Closing first also resets lost_, so the new device can be reported lost again.
    close();
    // Handlers are replaced even when the open then fails.
    handlers_ = std::move(handlers);
    port_.setPortName(QString::fromStdString(name));
    port_.setBaudRate(settings.baudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        // The failure must be described before clearError, which would erase the error it reads.
        OpenFailure failure = describeOpenFailure(name);
        port_.clearError();
        return failure;
    }
    // RTS held on, DTR raised on open. A pseudo-terminal has no modem lines
    // and refuses both; the link works without them.
    port_.setRequestToSend(true);
    if (settings.dtrOnOpen) port_.setDataTerminalReady(true);
    // Discards whatever was buffered before the open; clearError then drops errors the modem-line
    // calls may have left.
    port_.clear();
    port_.clearError();
    return std::nullopt;
}

void QtSerialConnection::close() {
    lost_ = false;
    if (port_.isOpen()) port_.close();
    port_.clearError();
}

bool QtSerialConnection::write(const char* data, std::size_t count) {
    if (!port_.isOpen() || lost_) return false;
    // When the output queue is full, waits up to OutputTimeoutMs for it to drain; a timeout fails
    // the write.
    if (port_.bytesToWrite() >= OutBufSize && !port_.waitForBytesWritten(OutputTimeoutMs))
        return false;
    // A short write counts as a failure.
    if (port_.write(data, static_cast<qint64>(count)) != static_cast<qint64>(count)) return false;
    port_.flush();
    return true;
}

// A device that went away keeps reporting errors; it is reported once.
void QtSerialConnection::onError(QSerialPort::SerialPortError error) {
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                      error == QSerialPort::WriteError;
    // Errors on a closed port, other error kinds and repeats after the first loss are ignored.
    if (!gone || !port_.isOpen() || lost_) return;
    lost_ = true;
    if (handlers_.lost) handlers_.lost();
}

OpenFailure QtSerialConnection::describeOpenFailure(const std::string& name) const {
    OpenFailure failure;
    failure.systemText = port_.errorString().toStdString();
    switch (port_.error()) {
    case QSerialPort::DeviceNotFoundError:
        failure.kind = PortOpenError::NotFound;
        failure.adapterTakerRunning = isUsbAdapterName(name) && ProgramRunning("brltty");
        break;
    case QSerialPort::OpenError:
        // A port Qt could not open for this reason is treated as held by another program.
        failure.kind = PortOpenError::Busy;
        break;
    case QSerialPort::PermissionError:
        // Permission errors start as busy and become access denied only when access() itself
        // reports EACCES for the device file.
        failure.kind = PortOpenError::Busy;
        if (accessDenied(devicePath(name))) {
            failure.kind = PortOpenError::AccessDenied;
            failure.ownerGroup = ownerGroup(devicePath(name));
        }
        break;
    default:
        break;
    }
    // Only a busy port is searched for its holder.
    if (failure.kind == PortOpenError::Busy)
        failure.holder = ProgramHoldingDevice(devicePath(name));
    return failure;
}

} // namespace skarvion
