/*
 * Keeps one LanguageTexts for the whole run in a function-local static, which RunTexts hands out
 * read-only and which only UseLanguageFile changes. LanguageArgument finds the --language file in
 * the raw arguments before any parser runs, and UseLanguageFile checks that file and loads it.
 * CliText goes through RunText, which falls back to the built-in Windows-1251 text when the run's
 * text lacks a placeholder.
 */
#include "cli/run_language.h"

#include "locale/ini_file.h"
#include "model/windows1251.h"
#include "project/input_file.h"

namespace skarvion::cli {

namespace {

LanguageTexts& runTexts() {
    static LanguageTexts texts;
    return texts;
}

// A language file is text: single-byte or UTF-8, or UTF-16 with its byte-order
// mark, where NUL bytes belong to the characters.
bool isText(const QByteArray& bytes) {
    // A file starting with the bytes FF FE passes even though it holds NUL bytes; any other file
    // with a NUL byte is refused.
    return bytes.startsWith("\xFF\xFE") || !bytes.contains('\0');
}

} // namespace

const QCommandLineOption LanguageOption("language", "Texts from a language file.", "file");

const LanguageTexts& RunTexts() {
    return runTexts();
}

QString RunText(std::string_view key, int arguments) {
    const QString text = uiText(RunTexts(), key);
    // Every placeholder from %1 to %n must appear: with two arguments, a translation holding only
    // %1 gives the built-in text instead.
    for (int n = 1; n <= arguments; ++n)
        if (!text.contains('%' + QString::number(n)))
            return FromWindows1251(LanguageTexts::builtInText(key));
    return text;
}

std::optional<QString> LanguageArgument(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") break;
        if (!argument.startsWith('-')) continue;
        // Options are also taken with one dash, as the commands parse them.
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
        // A trailing --language with nothing after it gives no file at all; the search does not go
        // on to later arguments.
        if (name == "language")
            return i + 1 < arguments.size() ? std::optional(arguments[i + 1]) : std::nullopt;
        if (name.startsWith("language=")) return name.section('=', 1);
    }
    return std::nullopt;
}

Status UseLanguageFile(const QString& path) {
    const auto bytes = ReadInputFile(path, {IniFile::MaxFileSize, "FILE_ERR_TOO_LARGE_LANGUAGE"});
    if (!bytes.ok()) return static_cast<const Failure&>(bytes.failure());
    if (!isText(*bytes)) return Failure{{}, path, {}, uiText(RunTexts(), "CLI_LANGUAGE_NOT_TEXT")};
    const IniFile file =
        IniFile::fromBytes(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    // The check comes before applyLanguageProfile, so a refused file leaves the run's texts as
    // they were.
    if (!file.hasSection("Language") && !file.hasSection("Menu"))
        return Failure{{}, path, {}, uiText(RunTexts(), "CLI_LANGUAGE_NO_TEXTS")};
    runTexts().applyLanguageProfile(file, QString());
    return {};
}

} // namespace skarvion::cli
