#pragma once

// The language of one run of skarvion-cli: the built-in texts, or those of
// the language file that --language names. It is read once, before the
// command checks anything, so that every message of the run is in it.

#include "locale/language_texts.h"
#include "model/result.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace skarvion::cli {

// --language FILE, which every command takes.
extern const QCommandLineOption LanguageOption;

// The texts of this run.
const LanguageTexts& RunTexts();

// The file the first --language of the arguments names (the arguments after
// the program name, as given), before any parser has looked at them: the
// options end at "--".
std::optional<QString> LanguageArgument(const QStringList& arguments);

// Reads the language file into the texts of this run. A file that cannot be
// read, is not text or holds no language texts fails and changes nothing.
Status UseLanguageFile(const QString& path);

// The text of a key in the language of this run, when it has a place for
// each of `arguments` (%1..%n); the built-in text otherwise, so that no file
// or option name is lost to a translation that left it out.
QString RunText(std::string_view key, int arguments);

// The text of a key in the language of this run, with the arguments in
// place of %1..%n.
template <typename... Arguments>
QString CliText(std::string_view key, const Arguments&... arguments) {
    const QString text = RunText(key, int(sizeof...(Arguments)));
    if constexpr (sizeof...(Arguments) == 0)
        return text;
    else
        return text.arg(arguments...);
}

} // namespace skarvion::cli
