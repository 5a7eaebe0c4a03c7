#pragma once

// The recent-files list of the File menu, kept in the preferences as
// "FileCount" and "File1".."File16", most recent first.

#include "locale/preferences.h"

#include <QString>

#include <functional>
#include <vector>

namespace skarvion {

// The recent files to store when a window ends: its current project first
// (unless empty or untitled), then the stored list (another window may have
// written it since this one read it), then what this window knew besides;
// each path once, at most maxItems.
std::vector<QString> MergeRecentFiles(const QString& currentFile,
                                      const std::vector<QString>& stored,
                                      const std::vector<QString>& known, int maxItems);

class RecentFiles {
  public:
    static constexpr int DefaultMaxItems = 4;

    int maxItems() const { return maxItems_; }
    const std::vector<QString>& files() const { return files_; }

    // Reads the list size and the files; entries whose file no longer exists
    // are dropped.
    void load(const Preferences& preferences,
              const std::function<bool(const QString&)>& fileExists);

    // Puts the current project first (unless it is untitled) and stores the
    // list merged with what is stored now (see MergeRecentFiles), so that
    // another window's recent files are kept.
    void save(Preferences& preferences, const QString& currentFile);

    // A smaller size drops entries from the end.
    void setMaxItems(int maxItems);

  private:
    int maxItems_ = DefaultMaxItems;
    std::vector<QString> files_;
};

} // namespace skarvion
