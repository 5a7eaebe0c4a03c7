/*
 * Drives one serial link through a connection made by the factory. open routes the connection's
 * received bytes into capture_ and its loss into onLost; close drops the connection. isOpen also
 * turns false as soon as a loss is flagged. A failed open is kept in openFailure_, with the system
 * texts converted from UTF-8 to Windows-1251. Port discovery is separate: ScanPorts refreshes
 * ports_.
 */
#include "link/serial_port_driver.h"

#include "link/port_names.h"
#include "link/port_open_failure.h"
#include "link/serial_port_list.h"
#include "link/wire_trace.h"
#include "model/windows1251.h"

#include <QTimer>

namespace skarvion {

SerialPortDriver::SerialPortDriver(ConnectionFactory factory) : factory_(std::move(factory)) {
    // An empty factory falls back to the platform's system connection for every name.
    if (!factory_) factory_ = [](const std::string&) { return MakeSystemConnection(); };
}

SerialPortDriver::~SerialPortDriver() {
    close();
}

void SerialPortDriver::ScanPorts() {
    // PortList gets the open port's display name, or an empty name while the port is closed.
    ports_ = PortList(isOpen() ? PortDisplayName(portName_) : std::string{}, SystemPorts());
}

std::string SerialPortDriver::CommName(int index) const {
    // index is 1-based, so index 1 reads ports_[0]; 0, negatives and values past the list give an
    // empty name.
    if (index < 1 || index > CommCount()) return {};
    return ports_[static_cast<std::size_t>(index - 1)];
}

std::uint8_t SerialPortDriver::CommNumber(int index) const {
    return PortNumber(CommName(index));
}

std::vector<std::string> SerialPortDriver::SystemPorts() {
    std::vector<std::string> names;
    for (SerialPortRecord& port : ListSerialPorts())
        names.push_back(std::move(port.name));
    return names;
}

void SerialPortDriver::applyPortName(const std::string& name) {
    // The same name reopens nothing, so an open port, or one that failed, stays as it is.
    if (name == portName_) return;
    close();
    portName_ = name;
    open();
}

std::string SerialPortDriver::statusLine(std::string_view header) const {
    return PortStatusLine(header, PortDisplayName(portName_), settings_);
}

std::string SerialPortDriver::displayName() const {
    return PortDisplayName(portName_);
}

void SerialPortDriver::setTrace(WireTrace* trace) {
    if (!trace) return capture_.setObserver(nullptr);
    capture_.setObserver([trace](const char* data, std::size_t count) {
        trace->received({data, count});
    });
}

void SerialPortDriver::setOnReceiveData(ReceiveCapture::Handler handler) {
    capture_.setHandler(std::move(handler));
}

bool SerialPortDriver::open() {
    if (isOpen()) return true;
    // isOpen is false here either because there is no connection or because lost_ is set; close
    // clears lost_ and drops the stale connection before a new one is made.
    close(); // a connection that was lost
    openFailure_.reset();
    if (portName_.empty()) {
        // With no name chosen, the NotChosen failure is recorded and the factory is never called.
        openFailure_ = PortOpenFailure{PortOpenError::NotChosen, {}, {}, {}, {}, false};
        return false;
    }
    const std::string name = PortDisplayName(portName_);
    connection_ = factory_(portName_);
    ConnectionHandlers handlers;
    // Chunks pass through capture_, so the trace observer and then the handler or capture buffer
    // see them.
    handlers.received = [this](const char* data, std::size_t count) {
        capture_.deliver(data, count);
    };
    handlers.lost = [this] { onLost(); };
    // A non-empty result means the open failed; the connection is discarded so isOpen stays false.
    if (const auto failure = connection_->open(name, settings_, std::move(handlers))) {
        // The system's words come in UTF-8; the texts of a message are Windows-1251.
        openFailure_ =
            PortOpenFailure{failure->kind,
                            name,
                            Utf8ToWindows1251(failure->systemText).value_or(std::string()),
                            failure->ownerGroup,
                            Utf8ToWindows1251(failure->holder).value_or(std::string()),
                            failure->adapterTakerRunning};
        connection_.reset();
        return false;
    }
    return true;
}

void SerialPortDriver::close() {
    // Cleared so that a later open starts without a stale loss flag.
    lost_ = false;
    if (connection_) connection_->close();
    connection_.reset();
}

bool SerialPortDriver::sendByte(std::uint8_t byte) {
    if (!isOpen()) return false;
    const char c = static_cast<char>(byte);
    return connection_->write(&c, 1);
}

// A device that went away keeps reporting errors; the connection is closed
// from the event loop so that nothing spins and the exchange finds the device
// silent.
void SerialPortDriver::onLost() {
    // Repeated loss reports are ignored until close clears lost_.
    if (lost_) return;
    lost_ = true;
    // alive_ dies with the driver, so an expired weak_ptr means the queued call must do nothing.
    // The call also does nothing if a close in between cleared lost_ or dropped the connection.
    QTimer::singleShot(0, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || !lost_ || !connection_) return;
        connection_->close();
    });
}

} // namespace skarvion
