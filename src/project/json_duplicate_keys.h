#pragma once

// Duplicate keys in a JSON document. A JSON reader keeps one of them and
// drops the other without a word; a configuration that names a field twice
// is refused instead.

#include "model/result.h"

#include <QByteArray>

namespace skarvion {

// Fails on the first key an object holds twice, with its JSON path
// ("Inputs[1].ReactionTime") in `field`. The document must already have been
// found well-formed; a malformed one passes unchecked.
Status RejectDuplicateKeys(const QByteArray& json);

} // namespace skarvion
