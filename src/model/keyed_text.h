#pragma once

// Words for the user that are chosen where something goes wrong but shown
// later, in the language of whoever shows them: the language key of the text
// and the values that take its places %1, %2, ... (a number, a path, a JSON
// value), never words of their own.

#include <QStringList>

#include <string>

namespace skarvion {

struct KeyedText {
    std::string key;       // language key; empty when there are no such words
    QStringList arguments; // the values of %1, %2, ... in order

    bool empty() const { return key.empty(); }
    bool operator==(const KeyedText&) const = default;
};

} // namespace skarvion
