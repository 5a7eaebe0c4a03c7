// The undo history over model snapshots: which changes make one step, what a
// fill-in joins, and that undoing everything gives back the first model.

#include "project/undo_history.h"

#include "model/model_operations.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace skarvion;
using skarvion::testing::ModelsEqual;

namespace {

ConfigurationModel withDelay(ConfigurationModel m, int value) {
    m.input(2).ReactionTime = static_cast<Byte>(value);
    return m;
}

const ChangeOrigin TypedDelay{12, "EditReactinTime1"};
const ChangeOrigin TypedPin{85, "EditPin"};
const ChangeOrigin Clicked{12, ""};

// Runs `changes` (each a new delay and where it was made) and counts the steps.
std::size_t stepsFor(const std::vector<std::pair<int, ChangeOrigin>>& changes) {
    const ConfigurationModel start = StartupModel();
    UndoHistory history(start);
    for (const auto& [delay, origin] : changes)
        history.record(withDelay(history.current(), delay), origin);
    return history.stepCount();
}

TEST(UndoHistoryTest, TypingIntoOneControlIsOneStep) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, ChangeOrigin>> changes;
        std::size_t steps;
    };
    const Case cases[] = {
        {"keys typed into one field", {{1, TypedDelay}, {12, TypedDelay}, {125, TypedDelay}}, 1},
        {"two fields", {{1, TypedDelay}, {2, TypedPin}, {3, TypedDelay}}, 3},
        {"the same control name on another node",
         {{1, TypedDelay}, {2, ChangeOrigin{13, "EditReactinTime1"}}},
         2},
        {"clicks never join", {{1, Clicked}, {2, Clicked}}, 2},
        {"a click, then typing", {{1, Clicked}, {2, TypedDelay}, {3, TypedDelay}}, 2},
        {"typing back to where it began",
         {{9, TypedDelay}, {StartupModel().input(2).ReactionTime, TypedDelay}},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepsFor(c.changes), c.steps) << c.name;
}

TEST(UndoHistoryTest, UndoAndSealEndTheTypingStep) {
    const ConfigurationModel start = StartupModel();
    UndoHistory history(start);
    history.record(withDelay(start, 1), TypedDelay);
    history.record(withDelay(start, 12), TypedDelay);
    history.seal(); // a save
    history.record(withDelay(start, 13), TypedDelay);
    EXPECT_EQ(history.stepCount(), 2u);

    ASSERT_EQ(history.undo(), TypedDelay);
    EXPECT_EQ(history.current(), withDelay(start, 12));
    // Typing after an undo replaces the undone step instead of joining the one before.
    history.record(withDelay(start, 14), TypedDelay);
    EXPECT_EQ(history.stepCount(), 2u);
    EXPECT_FALSE(history.canRedo());
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(history.current(), withDelay(start, 12));
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(history.current(), start);
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.redo(), TypedDelay);
    EXPECT_EQ(history.current(), withDelay(start, 12));
}

// A page's fill-in belongs to the snapshot the user stands on: undoing the
// step before it takes it away with that step, and redo does not lose it.
TEST(UndoHistoryTest, AFillInAmendsTheCurrentSnapshot) {
    const ConfigurationModel start = StartupModel();
    UndoHistory history(start);
    const ConfigurationModel clicked = withDelay(start, 5);
    history.record(clicked, Clicked);
    ConfigurationModel filled = clicked;
    filled.GsmSmsText = "LOW";
    history.amendCurrent(filled);
    EXPECT_EQ(history.stepCount(), 1u);

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(history.current(), start);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(history.current(), filled);
}

TEST(UndoHistoryTest, TheOldestStepsGoBeyondTheLimit) {
    const ConfigurationModel start = StartupModel();
    UndoHistory history(start, 3);
    for (int delay = 1; delay <= 5; ++delay)
        history.record(withDelay(history.current(), delay), Clicked);
    EXPECT_EQ(history.stepCount(), 3u);
    while (history.undo()) {
    }
    EXPECT_EQ(history.current(), withDelay(start, 2));
}

// Any sequence of changes, undone completely, gives back the first model
// field for field; redone, the last one.
TEST(UndoHistoryTest, UndoingEverythingGivesBackTheFirstModel) {
    std::mt19937 random(20);
    const ConfigurationModel start = skarvion::testing::FullyConfiguredModel();
    UndoHistory history(start);
    const ChangeOrigin origins[] = {TypedDelay, TypedPin, Clicked};
    for (int i = 0; i < 300; ++i) {
        ConfigurationModel next = history.current();
        const int value = static_cast<int>(random() % 200);
        switch (random() % 4) {
        case 0:
            next.input(1 + static_cast<int>(random() % 5)).ReactionTime = static_cast<Byte>(value);
            break;
        case 1:
            next.phone(1 + static_cast<int>(random() % 40)).Number = std::to_string(value);
            break;
        case 2:
            next.output(1 + static_cast<int>(random() % 3)).OnText = std::to_string(value);
            break;
        default:
            next.PinCode = std::to_string(1000 + value);
            break;
        }
        if (random() % 5 == 0) {
            history.undo();
            continue;
        }
        history.record(next, origins[random() % 3]);
    }
    while (history.canRedo())
        history.redo();
    const ConfigurationModel last = history.current();
    while (history.undo()) {
    }
    EXPECT_TRUE(ModelsEqual(start, history.current()));
    while (history.redo()) {
    }
    EXPECT_TRUE(ModelsEqual(last, history.current()));
}

} // namespace
