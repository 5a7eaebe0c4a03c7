/*
 * Keeps the language selector's list in step with the preferences. buildLanguageList pairs the
 * registered name and path values by suffix and drops the pairs that fail. The selector functions
 * map positions to entries. addLanguage writes a new pair under a suffix that no entry of the
 * given list uses. Every list starts with the built-in entry at position 0, so file entries begin
 * at 1.
 */
#include "locale/language_list.h"

#include "locale/ini_file.h"
#include "locale/language_texts.h"
#include "locale/preferences.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace skarvion {

namespace {

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString nameInFile(const QString& path) {
    return languageFileName(IniFile::load(path));
}

// Matches prefix + suffix ignoring case and takes the match out of names, so each path value pairs
// with at most one name; empty when absent.
QString takeNameWithSuffix(QStringList& names, const QString& prefix, const QString& suffix) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(prefix + suffix, Qt::CaseInsensitive) == 0) return names.takeAt(i);
    }
    return {};
}

} // namespace

std::vector<LanguageInfo> buildLanguageList(Preferences& preferences) {
    std::vector<LanguageInfo> list{LanguageInfo::builtInListEntry()};
    const QStringList nameValues =
        preferences.valueNamesStartingWith(Preferences::LanguageNamePrefix);
    QStringList pathValues = preferences.valueNamesStartingWith(Preferences::LanguagePathPrefix);

    // valueNamesStartingWith orders names by their _<n> number, so walking them backwards puts
    // higher-numbered entries earlier in the list.
    for (auto it = nameValues.crbegin(); it != nameValues.crend(); ++it) {
        // The entry keeps the suffix upper-cased, e.g. "LANGUAGE_NAME_a" gives "_A"; later suffix
        // comparisons ignore case anyway.
        const QString suffix = it->mid(Preferences::LanguageNamePrefix.size()).toUpper();
        const QString pathValue =
            takeNameWithSuffix(pathValues, Preferences::LanguagePathPrefix, suffix);
        const auto name = preferences.readString(*it);
        const auto path = pathValue.isEmpty() ? std::nullopt : preferences.readString(pathValue);
        // A name without a matching path value, or a value that does not read as a single text, is
        // skipped but left in the preferences.
        if (!name || !path) continue;
        // The file is parsed only when its path is non-blank and names an existing file; a file
        // without `Main`/`Name` never matches, even an empty registered name.
        const bool valid = !path->trimmed().isEmpty() && fileExists(*path) && [&] {
            const QString fileName = nameInFile(*path);
            return !fileName.isEmpty() && fileName == *name;
        }();
        if (!valid) {
            // The name is removed under its stored spelling, the path under the name taken from
            // pathValues.
            preferences.remove(*it);
            preferences.remove(pathValue);
            continue;
        }
        list.push_back({*name, *path, false, suffix});
    }
    return list;
}

int selectedLanguagePosition(const std::vector<LanguageInfo>& list,
                             const std::optional<QString>& settingLanguage) {
    if (!settingLanguage || settingLanguage->isEmpty()) return 0;
    // Searching from the end returns the last of equal names, so a later duplicate is chosen over
    // an earlier one.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].name == *settingLanguage) return static_cast<int>(i);
    return 0;
}

LanguageInfo languageAt(const std::vector<LanguageInfo>& list, int position) {
    // list[0] itself is never returned; builtInLanguage() stands for it and for every out-of-range
    // position.
    if (position <= 0 || position >= static_cast<int>(list.size()))
        return LanguageInfo::builtInLanguage();
    return list[static_cast<std::size_t>(position)];
}

QString freeLanguageSuffix(const std::vector<LanguageInfo>& list) {
    // Suffixes are compared ignoring case; e.g. entries using _1 and _3 give _2.
    for (int n = 1; n <= 999; ++n) {
        const QString suffix = QStringLiteral("_%1").arg(n);
        const bool used = std::any_of(list.begin(), list.end(), [&](const LanguageInfo& entry) {
            return entry.suffix.compare(suffix, Qt::CaseInsensitive) == 0;
        });
        if (!used) return suffix;
    }
    return {};
}

std::optional<QString> addLanguage(Preferences& preferences, const std::vector<LanguageInfo>& list,
                                   const QString& name, const QString& path) {
    // The file's name must equal name exactly, case included; nothing is written when any check
    // fails.
    if (name.isEmpty() || path.isEmpty() || !fileExists(path) || nameInFile(path) != name)
        return std::nullopt;
    const QString suffix = freeLanguageSuffix(list);
    if (suffix.isEmpty()) return std::nullopt;
    // Only the preferences change, not the caller's list, so the list must be rebuilt before the
    // next suffix is chosen or the same suffix comes back.
    preferences.writeString(Preferences::LanguageNamePrefix + suffix, name);
    preferences.writeString(Preferences::LanguagePathPrefix + suffix, path);
    return suffix;
}

std::optional<QString> addLanguageFile(Preferences& preferences,
                                       const std::vector<LanguageInfo>& list, const QString& path) {
    // The file is read here for its name and again inside addLanguage for the check.
    const QString name = nameInFile(path);
    if (name.isEmpty()) return std::nullopt;
    return addLanguage(preferences, list, name, path);
}

QString shippedLanguageFolder(const QString& programDirectory) {
    const QDir program(programDirectory);
    // Beside the program (Windows), installed on Linux, in the build tree.
    for (const char* relative : {"lang", "../share/skarvion/lang", "../../lang"}) {
        const QString folder = QDir::cleanPath(program.filePath(QString::fromLatin1(relative)));
        if (QFileInfo(folder).isDir()) return folder;
    }
    return programDirectory;
}

} // namespace skarvion
