#pragma once

// Where the user manual of the interface language is: a folder per language
// under one manual folder, each with a contents page "index.md".

#include "locale/language_info.h"

#include <QString>

namespace skarvion {

// The manual folder: share/skarvion/manual of an installed program, manual/ at
// the top of the build tree, or manual/ beside the program; empty when none
// of them exists.
QString manualRoot(const QString& programDirectory);

// The manual of a language. The built-in language reads "ru"; a language
// file names its manual in `Main`/`Manual`: a folder under the root, or a path
// (relative to the language file's folder). Without that name, or when the
// named folder has no contents page, the English manual is taken, then the
// Russian one; empty when the root holds neither.
QString manualFolderFor(const QString& root, const LanguageInfo& language);

} // namespace skarvion
