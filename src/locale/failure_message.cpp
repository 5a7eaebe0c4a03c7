#include "locale/failure_message.h"

#include <QStringList>

namespace skarvion {

QString FailureMessage(const Failure& failure, const LanguageTexts& texts) {
    if (!failure.key.empty()) {
        QString text = uiText(texts, failure.key);
        text.replace("%s", failure.subject);
        return text;
    }
    QStringList parts;
    for (const QString* part : {&failure.subject, &failure.field, &failure.detail}) {
        if (!part->isEmpty()) parts.append(*part);
    }
    return parts.join(": ");
}

} // namespace skarvion
