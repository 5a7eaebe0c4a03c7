#include "project/site_batch.h"

namespace skarvion {

namespace {

// Provisions one row until it is done, skipped or given up; false when the
// batch is to stop after it.
bool runRow(const Site& site, const SiteBatchSteps& steps, SiteState& state) {
    for (;;) {
        const QString failure = steps.provision(site);
        if (failure.isEmpty()) {
            state = SiteState::Done;
            steps.rowEnded(site, state, {});
            return true;
        }
        const AfterFailure next =
            steps.stopRequested() ? AfterFailure::Stop : steps.afterFailure(site, failure);
        if (next == AfterFailure::Retry) continue;
        state = next == AfterFailure::Skip ? SiteState::Skipped : SiteState::Failed;
        steps.rowEnded(site, state, failure);
        return next != AfterFailure::Stop;
    }
}

} // namespace

std::vector<SiteState> RunSiteBatch(const std::vector<Site>& sites, const SiteBatchSteps& steps) {
    std::vector<SiteState> states(sites.size(), SiteState::NotStarted);
    for (std::size_t k = 0; k < sites.size(); ++k) {
        if (steps.stopRequested() || !steps.waitForDevice(sites[k])) break;
        if (!runRow(sites[k], steps, states[k])) break;
    }
    return states;
}

} // namespace skarvion
