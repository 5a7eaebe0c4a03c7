#pragma once

// The user's words for a failure, in the current language.

#include "locale/language_texts.h"
#include "model/result.h"

#include <QString>

namespace skarvion {

// The text of the failure's key with the subject in place of %s; for a
// failure without a key, the subject, the field and the reason joined by ": ".
QString FailureMessage(const Failure& failure, const LanguageTexts& texts);

} // namespace skarvion
