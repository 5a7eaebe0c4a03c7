#pragma once

// The texts of the shipped English language file, for tests that check the
// program's words as an English-speaking user reads them. A test program
// that includes this defines SKARVION_LANG_SOURCE_DIR.

#include "locale/failure_message.h"
#include "locale/language_texts.h"

namespace skarvion::testing {

inline const LanguageTexts& EnglishTexts() {
    static const LanguageTexts texts = [] {
        LanguageTexts english;
        english.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"), {});
        return english;
    }();
    return texts;
}

// Why the failure happened, in English.
inline QString EnglishReason(const Failure& failure) {
    return FailureReason(failure, EnglishTexts());
}

} // namespace skarvion::testing
