/*
 * Keeps the recent-files list. load reads the stored list and drops paths that no longer exist.
 * save merges the open project, what other windows stored and this window's own list, then stores
 * the merged list. The current file comes first, and a path listed twice keeps its earliest place.
 */
#include "project/recent_files.h"

#include "project/project_session.h"

#include <algorithm>

namespace skarvion {

void RecentFiles::load(const Preferences& preferences,
                       const std::function<bool(const QString&)>& fileExists) {
    // A missing or negative count leaves the previous limit in place.
    if (const auto count = preferences.fileCount(); count && *count >= 0) maxItems_ = *count;
    files_ = preferences.recentFiles(maxItems_);
    std::erase_if(files_, [&](const QString& path) { return !fileExists(path); });
}

std::vector<QString> MergeRecentFiles(const QString& currentFile,
                                      const std::vector<QString>& stored,
                                      const std::vector<QString>& known, int maxItems) {
    std::vector<QString> merged;
    const auto add = [&](const QString& path) {
        // A project already listed keeps its first place instead of appearing twice.
        if (path.isEmpty() || std::find(merged.begin(), merged.end(), path) != merged.end()) return;
        merged.push_back(path);
    };
    if (currentFile != UntitledName) add(currentFile);
    for (const QString& path : stored)
        add(path);
    for (const QString& path : known)
        add(path);
    // A negative limit counts as zero and empties the list; five paths with a limit of 3 keep the
    // first three.
    if (static_cast<int>(merged.size()) > std::max(0, maxItems))
        merged.resize(static_cast<std::size_t>(std::max(0, maxItems)));
    return merged;
}

void RecentFiles::save(Preferences& preferences, const QString& currentFile) {
    preferences.sync(); // what another window stored since this one read the list
    // The stored list goes before this window's own, so another window's recent order takes
    // precedence.
    files_ = MergeRecentFiles(currentFile, preferences.recentFiles(maxItems_), files_, maxItems_);
    preferences.saveRecentFiles(files_, maxItems_);
}

void RecentFiles::setMaxItems(int maxItems) {
    maxItems_ = std::max(0, maxItems);
    if (static_cast<int>(files_.size()) > maxItems_)
        files_.resize(static_cast<std::size_t>(maxItems_));
}

} // namespace skarvion
