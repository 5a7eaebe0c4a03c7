/*
 * Reads the term lines of one man page section and pulls option names out of free text, so tests
 * can compare a manual with a program's help. manPageTerms walks the lines, tracks the current .SH
 * section, and cleans the line after each .TP with plainTerm.
 */
#include "man_page.h"

#include <QFile>
#include <QRegularExpression>

namespace skarvion::testing {

namespace {

// Strips a leading one- or two-letter macro, the \fB \fI \fR \fP font escapes, escaped hyphens and
// quotes: ".B \-\-state \fIfile\fR" becomes "--state file".
QString plainTerm(QString line) {
    static const QRegularExpression macro(QStringLiteral("^\\.[A-Z]{1,2}\\s*"));
    static const QRegularExpression font(QStringLiteral("\\\\f[BIRP]"));
    line.remove(macro);
    line.remove(font);
    line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    line.remove('"');
    return line.simplified();
}

} // namespace

QStringList manPageTerms(const QString& path, const QString& section) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QStringList terms;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Every .SH line sets inSection again, so collecting stops at the next section heading.
        if (lines[i].startsWith(QStringLiteral(".SH ")))
            inSection = lines[i].mid(4).trimmed() == section;
        // A .TP on the last line has no term line after it and is skipped.
        if (inSection && lines[i].trimmed() == QStringLiteral(".TP") && i + 1 < lines.size())
            terms << plainTerm(lines[i + 1]);
    }
    return terms;
}

QStringList optionsIn(const QString& text) {
    // The lookbehind stops the hyphen inside "read-only" from counting as an option "-only".
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    QStringList options;
    auto matches = option.globalMatch(text);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        if (!options.contains(name)) options << name;
    }
    return options;
}

} // namespace skarvion::testing
