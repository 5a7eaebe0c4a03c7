/*
 * Finds the user manual folder for a language. manualRoot picks the first existing manual folder
 * near the program. manualFolderFor lines up candidates: the language's own manual first, then
 * English, then Russian under the root. It takes the first candidate that holds index.md.
 */
#include "locale/manual_location.h"

#include "locale/ini_file.h"
#include "model/windows1251.h"

#include <QDir>
#include <QFileInfo>

namespace skarvion {

namespace {

const QString BuiltInManual = QStringLiteral("ru");
const QString FallbackManual = QStringLiteral("en");

bool hasContents(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath("index.md")).isFile();
}

// The folders a language file's manual name may stand for, in the order tried.
QStringList namedFolders(const QString& root, const LanguageInfo& language) {
    // The language file is read again each time its manual is looked for.
    const QString name =
        FromWindows1251(IniFile::load(language.path).readString("Main", "Manual")).trimmed();
    if (name.isEmpty()) return {};
    // An absolute name is the file's only candidate and is tried as written, without the root.
    if (QDir::isAbsolutePath(name)) return {name};
    QStringList folders;
    // A relative name is tried under the root first, then beside the language file.
    if (!root.isEmpty()) folders << QDir(root).filePath(name);
    folders << QFileInfo(language.path).dir().filePath(name);
    return folders;
}

} // namespace

QString manualRoot(const QString& programDirectory) {
    const QDir program(programDirectory);
    for (const char* relative : {"../share/skarvion/manual", "../../manual", "manual"}) {
        const QString folder = QDir::cleanPath(program.filePath(QString::fromLatin1(relative)));
        if (QFileInfo(folder).isDir()) return folder;
    }
    return {};
}

QString manualFolderFor(const QString& root, const LanguageInfo& language) {
    QStringList candidates;
    if (language.builtIn)
        candidates << (root.isEmpty() ? QString() : QDir(root).filePath(BuiltInManual));
    else
        candidates << namedFolders(root, language);
    if (!root.isEmpty())
        candidates << QDir(root).filePath(FallbackManual) << QDir(root).filePath(BuiltInManual);
    for (const QString& folder : candidates)
        if (hasContents(folder)) return QDir::cleanPath(folder);
    return {};
}

} // namespace skarvion
