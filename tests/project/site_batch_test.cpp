// The run of a batch: each row waits for its device, is provisioned, and on
// failure retried, skipped, left failed or the batch stopped; a stop request
// is taken between devices only.

#include "project/site_batch.h"

#include "model/model_operations.h"

#include <gtest/gtest.h>

#include <deque>

using namespace skarvion;

namespace {

using S = SiteState;
using A = AfterFailure;

// A bench driven by a script: the attempts' outcomes in order ("" done,
// anything else a failure), the answers after failures, the rows whose
// device never comes, and the attempt during which the user asks to stop.
struct Script {
    Script(std::deque<QString> attempts = {}, std::deque<AfterFailure> answers = {},
           int deviceMissingAt = 0, int stopDuringAttempt = 0)
        : attempts(std::move(attempts)), answers(std::move(answers)),
          deviceMissingAt(deviceMissingAt), stopDuringAttempt(stopDuringAttempt) {}

    std::deque<QString> attempts;
    std::deque<AfterFailure> answers;
    int deviceMissingAt = 0; // row number, 0 for none
    int stopDuringAttempt = 0;

    std::vector<QString> log; // what happened, in order
    bool stop = false;
    int attempt = 0;

    SiteBatchSteps steps() {
        return {[this] { return stop; },
                [this](const Site& site) {
                    log.push_back(QString("wait %1").arg(site.row));
                    return site.row != deviceMissingAt;
                },
                [this](const Site& site) {
                    log.push_back(QString("write %1").arg(site.row));
                    if (++attempt == stopDuringAttempt) stop = true;
                    const QString outcome = attempts.empty() ? QString() : attempts.front();
                    if (!attempts.empty()) attempts.pop_front();
                    return outcome;
                },
                [this](const Site& site, const QString& failure) {
                    log.push_back(QString("ask %1 (%2)").arg(site.row).arg(failure));
                    const AfterFailure answer = answers.front();
                    answers.pop_front();
                    return answer;
                },
                [this](const Site& site, SiteState state, const QString&) {
                    log.push_back(QString("end %1 %2").arg(site.row).arg(int(state)));
                }};
    }
};

std::vector<Site> threeSites() {
    std::vector<Site> sites;
    for (int row = 1; row <= 3; ++row)
        sites.push_back({row, row + 1, QString::number(row), StartupModel(), {}});
    return sites;
}

TEST(SiteBatch, EachAnswerToAFailureLeadsWhereItSays) {
    struct Case {
        const char* name;
        Script script;
        std::vector<SiteState> states;
        int writes;
    };
    Case cases[] = {
        {"all done", {}, {S::Done, S::Done, S::Done}, 3},
        {"retried",
         {{"", "silent", "silent", ""}, {A::Retry, A::Retry}},
         {S::Done, S::Done, S::Done},
         5},
        {"skipped", {{"", "silent"}, {A::Skip}}, {S::Done, S::Skipped, S::Done}, 3},
        {"kept failed", {{"", "silent"}, {A::KeepFailed}}, {S::Done, S::Failed, S::Done}, 3},
        {"stopped", {{"", "silent"}, {A::Stop}}, {S::Done, S::Failed, S::NotStarted}, 2},
        {"no device", {{}, {}, 2}, {S::Done, S::NotStarted, S::NotStarted}, 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunSiteBatch(threeSites(), c.script.steps()), c.states);
        EXPECT_EQ(c.script.attempt, c.writes);
        EXPECT_TRUE(c.script.answers.empty()) << "every answer was asked for";
    }
}

// A stop asked for during a write lets that device finish and touches no
// other; a failure then ends the batch without asking.
TEST(SiteBatch, AStopRequestWaitsForTheDeviceInHand) {
    Script done{{}, {}, 0, 1};
    EXPECT_EQ(RunSiteBatch(threeSites(), done.steps()),
              (std::vector<SiteState>{S::Done, S::NotStarted, S::NotStarted}));
    EXPECT_EQ(done.log, (std::vector<QString>{"wait 1", "write 1", "end 1 1"}));

    Script failed{{"silent"}, {}, 0, 1};
    EXPECT_EQ(RunSiteBatch(threeSites(), failed.steps()),
              (std::vector<SiteState>{S::Failed, S::NotStarted, S::NotStarted}));
    EXPECT_EQ(failed.log, (std::vector<QString>{"wait 1", "write 1", "end 1 2"}));
}

} // namespace
