#pragma once

// The user's words for a failure, in the current language.

#include "locale/language_texts.h"
#include "model/keyed_text.h"
#include "model/result.h"

#include <QString>

namespace skarvion {

// The text of the key in the current language with each argument in its
// place %1, %2, ...; an empty text for empty words. An argument is put in as
// it is: a %2 inside the first argument stays as written.
QString KeyedTextIn(const KeyedText& words, const LanguageTexts& texts);

// Why the failure happened, without the file or the field: the program's own
// words in the current language, else the system's words.
QString FailureReason(const Failure& failure, const LanguageTexts& texts);

// The text of the failure's key with the subject in place of %s; for a
// failure without a key, the subject, the field and the reason joined by ": ".
QString FailureMessage(const Failure& failure, const LanguageTexts& texts);

} // namespace skarvion
