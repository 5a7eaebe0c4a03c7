#pragma once

// Names Windows keeps for its devices: "CON", "NUL", "COM1", "LPT1"… name a
// device in every folder, with any extension ("nul.txt" too), so a file given
// such a name would be a write to (or a read from) the device.

#include "model/keyed_text.h"

#include <QString>

#include <optional>

namespace skarvion {

// Whether the last part of `path` is a device name of Windows.
bool IsWindowsDeviceName(const QString& path);

// On Windows, why `path` cannot be used as a file ("a device name of Windows,
// not a file"); nothing elsewhere, where these are ordinary names.
std::optional<KeyedText> DeviceNameProblem(const QString& path);

} // namespace skarvion
