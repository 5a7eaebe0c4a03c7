#pragma once

// Reading a manual page (man(7) macros) as a test compares it with a program's
// own help: the term lines of the tagged paragraphs of one section.

#include <QString>
#include <QStringList>

namespace skarvion::testing {

// The term line of every ".TP" paragraph in the section ".SH <section>", as
// plain text: macros, font escapes and quotes removed, "\-" read as "-".
// Empty when the file cannot be read.
QStringList manPageTerms(const QString& path, const QString& section);

// The options ("-o", "--state") a text names, each once, in order.
QStringList optionsIn(const QString& text);

} // namespace skarvion::testing
