/*
 * Declares the QSerialPort-backed serial connection. open receives the handlers, which are kept in
 * handlers_ for received bytes and device loss. Port errors arrive at onError, and lost_ records a
 * loss. describeOpenFailure builds the failure report for a device name. Copying is deleted
 * because the object owns its QSerialPort.
 */
#pragma once

// The serial device connection on Linux and other systems QSerialPort serves.

#include "link/serial_connection.h"

#include <QSerialPort>

namespace skarvion {

class QtSerialConnection : public SerialConnection {
  public:
    QtSerialConnection();
    ~QtSerialConnection() override;
    QtSerialConnection(const QtSerialConnection&) = delete;
    QtSerialConnection& operator=(const QtSerialConnection&) = delete;

    std::optional<OpenFailure> open(const std::string& name, const LineSettings& settings,
                                    ConnectionHandlers handlers) override;
    void close() override;
    // Open state comes straight from the QSerialPort; lost_ plays no part in this answer.
    bool isOpen() const override { return port_.isOpen(); }
    bool write(const char* data, std::size_t count) override;

  private:
    static constexpr qint64 OutBufSize = 2048;
    static constexpr int OutputTimeoutMs = 50;

    void onError(QSerialPort::SerialPortError error);
    OpenFailure describeOpenFailure(const std::string& name) const;

    QSerialPort port_;
    ConnectionHandlers handlers_;
    bool lost_ = false;
};

} // namespace skarvion
