#pragma once

// The run of a batch of devices, one row of a table of sites after another,
// with what happens at each step left to the caller: the terminal asks on
// standard input, the window in dialogs.

#include "project/site_table.h"

#include <QString>

#include <functional>
#include <vector>

namespace skarvion {

enum class SiteState { NotStarted, Done, Failed, Skipped };

// What follows a failed row: try it again, skip it (the user's choice),
// leave it failed and go on, or leave it failed and stop the batch.
enum class AfterFailure { Retry, Skip, KeepFailed, Stop };

struct SiteBatchSteps {
    // True once the user asked to stop; asked before each device, never
    // during one.
    std::function<bool()> stopRequested;
    // Waits until the row's device is connected; false stops the batch.
    std::function<bool(const Site&)> waitForDevice;
    // Writes, checks and documents the row's device; empty when all went
    // well, else why not.
    std::function<QString(const Site&)> provision;
    // What to do with a failed row.
    std::function<AfterFailure(const Site&, const QString& failure)> afterFailure;
    // Told when a row has its final state (with the failure, if any).
    std::function<void(const Site&, SiteState, const QString& failure)> rowEnded;
};

// Runs the rows in order and returns the state of each; the rows after a
// stop stay NotStarted.
std::vector<SiteState> RunSiteBatch(const std::vector<Site>& sites, const SiteBatchSteps& steps);

} // namespace skarvion
