#pragma once

// What the system says about the programs around a serial device: which
// program holds it open, and whether a program that takes USB serial adapters
// for itself is running. Only the user's own processes can be seen; nothing is
// known on systems without /proc.

#include <set>
#include <string>
#include <string_view>

namespace skarvion {

// "name (pid N)" of a program that has the device open, or empty.
std::string ProgramHoldingDevice(const std::string& devicePath);

// The files other programs (not this one) hold open, as canonical paths: a
// serial device among them is busy.
std::set<std::string> FilesHeldByOtherPrograms();

// Whether a process of this name runs (the braille driver brltty claims some
// USB serial adapters as soon as they appear).
bool ProgramRunning(std::string_view name);

} // namespace skarvion
