#pragma once

// Serial ports as a person recognises them: the name, then what the system
// knows of the port; and the same as JSON for scripts.

#include "link/serial_port_list.h"
#include "locale/language_texts.h"

#include <QJsonArray>

#include <string>
#include <vector>

namespace skarvion {

// "ttyUSB0  FT232R USB UART, FTDI, USB 0403:6001, serial A10K3Q, busy" (the
// words "serial" and "busy" in the language of `texts`): the parts the system
// does not know are left out.
std::string DescribePort(const SerialPortRecord& port, const LanguageTexts& texts);

// The ports sorted by name, one line each.
std::vector<std::string> DescribePorts(std::vector<SerialPortRecord> ports,
                                       const LanguageTexts& texts);

// One object per port, sorted by name: {"name", "path", "description",
// "manufacturer", "vid", "pid", "serial", "busy"}; vid and pid are four hex
// digits, null when the port is no USB adapter.
QJsonArray PortsToJson(std::vector<SerialPortRecord> ports);

} // namespace skarvion
