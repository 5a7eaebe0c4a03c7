// The serial ports of a Windows system: the device manager's Ports class (with
// the description, maker and USB identity of each), and the ports of the
// registry's serial device map that it does not list.

#include "link/serial_port_list.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include <windows.h>

#include <setupapi.h>

namespace skarvion {

namespace {

// The device setup class of COM and LPT ports.
const GUID PortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

QString deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t buffer[512] = {};
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                           reinterpret_cast<BYTE*>(buffer), sizeof buffer - 2,
                                           nullptr))
        return {};
    return QString::fromWCharArray(buffer).trimmed();
}

QString portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return {};
    wchar_t buffer[64] = {};
    DWORD size = sizeof buffer - 2;
    DWORD type = 0;
    const bool ok = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                     reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS &&
                    type == REG_SZ;
    RegCloseKey(key);
    return ok ? QString::fromWCharArray(buffer) : QString();
}

// "USB\VID_0403&PID_6001\A50285BI": vendor, product and serial number.
void readUsbIdentity(const QString& instanceId, SerialPortRecord& port) {
    static const QRegularExpression vid("VID_([0-9A-F]{4})",
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pid("PID_([0-9A-F]{4})",
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = vid.match(instanceId); m.hasMatch())
        port.vid = static_cast<std::uint16_t>(m.captured(1).toUInt(nullptr, 16));
    if (const auto m = pid.match(instanceId); m.hasMatch())
        port.pid = static_cast<std::uint16_t>(m.captured(1).toUInt(nullptr, 16));
    const QString last = instanceId.section('\\', -1);
    // Windows makes up an instance id with '&' for a device without a serial number.
    if (port.vid && !last.contains('&')) port.serial = last.toStdString();
}

SerialPortRecord recordFor(const QString& name) {
    SerialPortRecord port;
    port.name = name.toStdString();
    port.path = "\\\\.\\" + port.name;
    return port;
}

void addDeviceManagerPorts(std::vector<SerialPortRecord>& ports) {
    HDEVINFO devices = SetupDiGetClassDevsW(&PortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
        const QString name = portNameOf(devices, device);
        if (!name.startsWith("COM", Qt::CaseInsensitive)) continue; // printer ports
        SerialPortRecord port = recordFor(name);
        port.description = deviceProperty(devices, device, SPDRP_DEVICEDESC).toStdString();
        port.manufacturer = deviceProperty(devices, device, SPDRP_MFG).toStdString();
        wchar_t instanceId[512] = {};
        if (SetupDiGetDeviceInstanceIdW(devices, &device, instanceId, 511, nullptr))
            readUsbIdentity(QString::fromWCharArray(instanceId), port);
        ports.push_back(std::move(port));
    }
    SetupDiDestroyDeviceInfoList(devices);
}

void addSerialDeviceMap(std::vector<SerialPortRecord>& ports) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i) {
        wchar_t valueName[256];
        DWORD valueNameSize = 255;
        wchar_t data[64] = {};
        DWORD dataSize = sizeof data - 2;
        DWORD type = 0;
        if (RegEnumValueW(key, i, valueName, &valueNameSize, nullptr, &type,
                          reinterpret_cast<BYTE*>(data), &dataSize) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ) continue;
        const QString name = QString::fromWCharArray(data);
        const bool known = std::any_of(ports.begin(), ports.end(), [&](const SerialPortRecord& p) {
            return QString::fromStdString(p.name).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known && !name.isEmpty()) ports.push_back(recordFor(name));
    }
    RegCloseKey(key);
}

} // namespace

// Whether a port is held by another program is not asked here: finding out
// means opening it, which a driver may take long over.
std::vector<SerialPortRecord> ListSerialPorts() {
    std::vector<SerialPortRecord> ports;
    addDeviceManagerPorts(ports);
    addSerialDeviceMap(ports);
    return ports;
}

} // namespace skarvion
