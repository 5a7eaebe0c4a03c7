/*
 * Renders serial port records for people and for scripts. DescribePort builds one line from
 * whatever fields are known. DescribePorts and PortsToJson sort their own copy of the list by name
 * before rendering each port, so the caller's order is untouched.
 */
#include "link/port_description.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace skarvion {

namespace {

void sortByName(std::vector<SerialPortRecord>& ports) {
    // Plain string comparison, so "ttyUSB10" sorts before "ttyUSB2".
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortRecord& a, const SerialPortRecord& b) { return a.name < b.name; });
}

QJsonValue hexOrNull(const std::optional<std::uint16_t>& value) {
    // A missing id becomes JSON null rather than an empty string.
    return value ? QJsonValue(QString::fromStdString(UsbIdText(*value))) : QJsonValue();
}

} // namespace

std::string DescribePort(const SerialPortRecord& port, const LanguageTexts& texts) {
    std::vector<std::string> parts;
    if (!port.description.empty()) parts.push_back(port.description);
    if (!port.manufacturer.empty()) parts.push_back(port.manufacturer);
    // The USB part needs both ids; a port with only one of them shows neither.
    if (port.vid && port.pid)
        parts.push_back("USB " + UsbIdText(*port.vid) + ":" + UsbIdText(*port.pid));
    if (!port.serial.empty())
        parts.push_back(uiText(texts, "PORT_DESCR_SERIAL")
                            .arg(QString::fromStdString(port.serial))
                            .toStdString());
    if (port.busy) parts.push_back(uiText(texts, "PORT_DESCR_BUSY").toStdString());
    // The first part follows the name after two spaces and the rest after commas, as in "COM3  USB
    // Serial, busy"; with no known parts the line is just the name.
    std::string line = port.name;
    for (std::size_t i = 0; i < parts.size(); ++i)
        line += (i == 0 ? "  " : ", ") + parts[i];
    return line;
}

std::vector<std::string> DescribePorts(std::vector<SerialPortRecord> ports,
                                       const LanguageTexts& texts) {
    sortByName(ports);
    std::vector<std::string> lines;
    for (const SerialPortRecord& port : ports)
        lines.push_back(DescribePort(port, texts));
    return lines;
}

QJsonArray PortsToJson(std::vector<SerialPortRecord> ports) {
    sortByName(ports);
    QJsonArray array;
    for (const SerialPortRecord& port : ports) {
        array.append(QJsonObject{
            {"name", QString::fromStdString(port.name)},
            {"path", QString::fromStdString(port.path)},
            {"description", QString::fromStdString(port.description)},
            {"manufacturer", QString::fromStdString(port.manufacturer)},
            {"vid", hexOrNull(port.vid)},
            {"pid", hexOrNull(port.pid)},
            {"serial", QString::fromStdString(port.serial)},
            {"busy", port.busy},
        });
    }
    return array;
}

} // namespace skarvion
