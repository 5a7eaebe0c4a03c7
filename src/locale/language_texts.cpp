/*
 * Holds one Windows-1251 text per language key in slots_, indexed the same way as languageKeys()
 * and builtInTexts(), and refills the slots from the built-in table or a parsed language file.
 * applyLanguage records the active entry before it loads anything. The returned status tells the
 * caller whether the slots changed. uiText and the two file readers convert to Unicode.
 */
#include "locale/language_texts.h"

#include "locale/language_table.h"
#include "locale/language_text_codec.h"
#include "model/windows1251.h"

#include <QFileInfo>

namespace skarvion {

namespace {

// Lets text() and builtInText() return a reference for an unknown key.
const std::string EmptyText;

bool getsTrailingBlank(std::string_view key) {
    return key == "TREEINPUT" || key == "TREEOUTPUT";
}

} // namespace

LanguageTexts::LanguageTexts() : slots_(builtInTexts()) {}

const std::string& LanguageTexts::text(std::string_view key) const {
    const auto index = languageKeyIndex(key);
    return index ? slots_[*index] : EmptyText;
}

const std::string& LanguageTexts::builtInText(std::string_view key) {
    const auto index = languageKeyIndex(key);
    return index ? builtInTexts()[*index] : EmptyText;
}

void LanguageTexts::resetToBuiltIn() {
    slots_ = builtInTexts();
    locale_ = BuiltInLocale;
}

LanguageLoadResult LanguageTexts::applyLanguage(const LanguageInfo& entry,
                                                const QString& registeredName) {
    // active_ changes even when the file then proves missing and the slots keep the previous
    // language's texts.
    active_ = entry;
    if (entry.builtIn) {
        resetToBuiltIn();
        return {LanguageLoadStatus::BuiltIn, false};
    }
    return applyLanguageFile(entry.path, registeredName);
}

LanguageLoadResult LanguageTexts::applyLanguageFile(const QString& path,
                                                    const QString& registeredName) {
    // An empty path does not count as missing; it is passed on to loading.
    if (!path.isEmpty() && !QFileInfo(path).isFile())
        return {LanguageLoadStatus::FileMissing, false};
    return applyLanguageProfile(IniFile::load(path), registeredName);
}

LanguageLoadResult LanguageTexts::applyLanguageProfile(const IniFile& file,
                                                       const QString& registeredName) {
    const bool skipLanguage = languageFileName(file) == registeredName;
    const auto keys = languageKeys();
    const std::vector<std::string>& builtIn = builtInTexts();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A skipped key keeps whatever its slot held before, not its built-in text.
        if (skipLanguage && keys[i].section == LanguageSection::Language) continue;
        // Indexing slots_ by the key position relies on the constructor's copy of builtInTexts()
        // having one slot per key.
        slots_[i] = readLanguageText(file, sectionName(keys[i].section), keys[i].key, builtIn[i]);
        // The blank is appended after the built-in fallback too, so a missing TREEINPUT gets its
        // built-in text plus ' '.
        if (getsTrailingBlank(keys[i].key)) slots_[i] += ' ';
    }
    // The locale is replaced even when the file names none, so an empty value clears the previous
    // file's locale.
    locale_ = languageFileLocale(file);
    return {LanguageLoadStatus::Applied, skipLanguage};
}

QString uiText(const LanguageTexts& texts, std::string_view key) {
    return FromWindows1251(texts.text(key));
}

QString languageFileName(const IniFile& file) {
    return FromWindows1251(file.readString("Main", "Name"));
}

QString languageFileLocale(const IniFile& file) {
    return FromWindows1251(file.readString("Main", "Locale")).trimmed();
}

} // namespace skarvion
