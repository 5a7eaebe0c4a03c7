/*
 * Turns a failure into the user's text. KeyedTextIn fills the numbered places of a key's text in
 * the current language. FailureReason prefers those keyed words over the system's detail.
 * FailureMessage either puts the subject into a keyed text's %s, or joins whichever of subject,
 * field and reason are non-empty.
 */
#include "locale/failure_message.h"

#include <QStringList>

namespace skarvion {

QString KeyedTextIn(const KeyedText& words, const LanguageTexts& texts) {
    if (words.empty()) return {};
    const QString text = uiText(texts, words.key);
    // One pass over the text, so that what an argument holds is never taken
    // for a place of another; %10 and above are read as two digits.
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1].isDigit()) {
            qsizetype end = at + 1;
            // The loop stops once two digits are taken (end - at reaches 3), so with twelve or
            // more arguments "%123" gives argument 12 followed by a plain 3.
            while (end < text.size() && end - at <= 2 && text[end].isDigit())
                ++end;
            const int place = text.mid(at + 1, end - at - 1).toInt();
            // A place of 0, or one beyond the arguments, is not replaced: the '%' is copied and
            // its digits follow as plain text, so "%12" with three arguments stays "%12".
            if (place >= 1 && place <= words.arguments.size()) {
                result += words.arguments[place - 1];
                // Setting at to end - 1 lets the loop's ++at resume just after the digits.
                at = end - 1;
                continue;
            }
        }
        result += text[at];
    }
    return result;
}

QString FailureReason(const Failure& failure, const LanguageTexts& texts) {
    return failure.why.empty() ? failure.detail : KeyedTextIn(failure.why, texts);
}

QString FailureMessage(const Failure& failure, const LanguageTexts& texts) {
    if (!failure.key.empty()) {
        QString text = uiText(texts, failure.key);
        text.replace("%s", failure.subject);
        return text;
    }
    QStringList parts;
    for (const QString& part : {failure.subject, failure.field, FailureReason(failure, texts)}) {
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(": ");
}

} // namespace skarvion
