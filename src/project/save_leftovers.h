#pragma once

// Temporary files a save leaves beside the project when the program is
// stopped half-way (power cut, killed process, a stick pulled out). The
// atomic save writes "<file name>.<six random letters>" in the project's
// folder and renames it over the project at the end.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace skarvion {

// A leftover is this old before it is removed, so that a save running in
// another window at the same moment keeps its file.
inline constexpr qint64 LeftoverAgeSeconds = 3600;

// Whether `name` has the form of a save's temporary file of `projectName`:
// the project's name, a dot and six letters mixing upper and lower case (the
// form the save draws them in; a user's "site.SK2050.backup" has another).
bool IsSaveLeftoverName(const QString& projectName, const QString& name);

// Removes the leftovers of earlier saves of the project at `projectPath`:
// regular files of that form, older than LeftoverAgeSeconds at `now`,
// holding nothing or the start of a project file. Gives the removed paths.
QStringList RemoveSaveLeftovers(const QString& projectPath, const QDateTime& now);

} // namespace skarvion
