#pragma once

// A line typed on the terminal without showing it, for a password.

#include <QString>

#include <optional>

namespace skarvion::cli {

// Shows the prompt on standard error and reads one line from standard input
// with the terminal's echo turned off; nothing when standard input is not a
// terminal (a script cannot be asked).
std::optional<QString> ReadHiddenLine(const QString& prompt);

} // namespace skarvion::cli
