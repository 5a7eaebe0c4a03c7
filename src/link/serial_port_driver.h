#pragma once

// The CPU serial port: a connection to the chosen device at the fixed line
// settings, with port discovery and the capture buffer the CPU-block exchange
// reads. The connection is the platform's (QSerialPort on Linux, the Win32 API
// on Windows) unless a connection factory picks another for a name.

#include "link/link_interfaces.h"
#include "link/port_status_line.h"
#include "link/protocol_codec.h"
#include "link/receive_capture.h"
#include "link/serial_connection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

class SerialPortDriver : public LinkPort {
  public:
    // factory: the connection for a port name; empty for the system's.
    explicit SerialPortDriver(ConnectionFactory factory = {});
    ~SerialPortDriver() override;
    SerialPortDriver(const SerialPortDriver&) = delete;
    SerialPortDriver& operator=(const SerialPortDriver&) = delete;

    // Port discovery. The list holds the system's serial ports by name
    // ("ttyUSB0" on Linux, "COM3" on Windows), the open port first.
    void ScanPorts();
    int CommCount() const { return static_cast<int>(ports_.size()); }
    std::string CommName(int index) const;         // 1..CommCount, else empty
    std::uint8_t CommNumber(int index) const;      // the name's number, 0 outside the list
    static std::vector<std::string> SystemPorts(); // unordered, as the system reports them

    // A port from the list or any device path ("/dev/ttyUSB0", "/dev/pts/7").
    void setPortName(std::string name) { portName_ = std::move(name); }
    const std::string& portName() const { return portName_; }
    // Applies a chosen port: a different name closes the port and opens the
    // new one; the same name leaves the port as it is.
    void applyPortName(const std::string& name);

    const LineSettings& lineSettings() const { return settings_; }
    // The status bar line, after the header text (Windows-1251).
    std::string statusLine(std::string_view header) const;

    // The receive handler that gets chunks while capture is off.
    void setOnReceiveData(ReceiveCapture::Handler handler);

    // LinkPort
    bool isOpen() const override { return connection_ && connection_->isOpen() && !lost_; }
    bool open() override;
    void close() override;
    std::optional<PortOpenFailure> openFailure() const override { return openFailure_; }
    bool sendByte(std::uint8_t byte) override;
    void StartCapture() override { capture_.StartCapture(); }
    void StopCapture() override { capture_.StopCapture(); }
    void ClearReceived() override { capture_.ClearReceived(); }
    std::string GetReceived() const override { return capture_.GetReceived(); }
    bool overflowed() const override { return capture_.overflowed(); }
    bool lineLost() const override { return lost_; }
    std::string displayName() const override;
    void setTrace(WireTrace* trace) override;

  private:
    void onLost();

    ConnectionFactory factory_;
    std::unique_ptr<SerialConnection> connection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string portName_;
    std::vector<std::string> ports_;
    ReceiveCapture capture_{CaptureLimit};
    LineSettings settings_;
    std::optional<PortOpenFailure> openFailure_;
    bool lost_ = false;
};

} // namespace skarvion
