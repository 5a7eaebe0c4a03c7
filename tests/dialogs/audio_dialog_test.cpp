/*
 * Drives the audio parameters dialog as a user would, over a ConfigurationModel whose audio fields
 * SetUp fills with known values. Most tests go through runWithUser, which queues the user's
 * actions with a zero-delay timer and then calls editAudioParameters; the queued lambda runs once
 * the modal dialog is on screen, and each one ends by clicking Ok or Cancel. The outcome tells
 * whether Ok was pressed and whether any value differed, and the tests read the model afterwards.
 */
#include "dialogs/audio_dialog.h"

#include "dialogs/number_edit.h"
#include "locale/language_texts.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace skarvion;

namespace {

class AudioDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model.AudioTxGain = 1;
        model.AudioRxGain = 1;
        model.AudioCycleCount = 5;
        model.AudioTimeout = 2;
        // Value 1 is why RButtonProtocol2 shows checked, and clicking RButtonProtocol1 in the Ok
        // test turns it into 0.
        model.DataProtocol = 1;
    }

    template <typename T> T* control(const char* name) {
        T* found = form.findChild<T*>(name);
        // A missing child is reported by name as a nonfatal failure; the null pointer is still
        // returned to the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Replaces what a field shows by typing.
    void typeInto(const char* field, const char* digits) {
        auto* edit = control<NumberEdit>(field);
        // Selecting all first makes the typed digits replace the text instead of joining it, e.g.
        // typing 3 over 1 gives 3, not 13 or 31.
        edit->selectAll();
        QTest::keyClicks(edit, digits);
    }

    // Clicks near the left edge, where a radio button has its indicator.
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

    // Runs the dialog modally over the model, doing what the user does once
    // it is on screen.
    AudioDialogOutcome runWithUser(std::function<void()> user) {
        QTimer::singleShot(0, &form, user);
        return editAudioParameters(form, model);
    }

    ConfigurationModel model;
    LanguageTexts texts;
    AudioDialog form{texts};
};

TEST_F(AudioDialogTest, FieldsShowTheModelsValues) {
    form.setParameters(audioParametersOf(model));
    form.show();
    EXPECT_EQ(control<NumberEdit>("EditParameter1")->text(), "1");
    EXPECT_EQ(control<NumberEdit>("EditParameter3")->text(), "5");
    EXPECT_EQ(control<NumberEdit>("EditParameter4")->text(), "2");
    EXPECT_TRUE(control<QRadioButton>("RButtonProtocol2")->isChecked());
}

TEST_F(AudioDialogTest, OkWritesEveryEditedValue) {
    const AudioDialogOutcome outcome = runWithUser([this] {
        typeInto("EditParameter1", "3");
        typeInto("EditParameter2", "0");
        typeInto("EditParameter3", "12");
        // The up arrow of UpDown4 raises AudioTimeout by one, from 2 to 3 as checked below.
        click(control<QWidget>("UpDown4")->findChild<QToolButton*>("UpButton"));
        click(control<QRadioButton>("RButtonProtocol1"));
        click(control<QPushButton>("ButtonOk"));
    });
    EXPECT_TRUE(outcome.accepted);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(model.AudioTxGain, 3);
    EXPECT_EQ(model.AudioRxGain, 0);
    EXPECT_EQ(model.AudioCycleCount, 10); // 12 is beyond the field's bounds
    EXPECT_EQ(model.AudioTimeout, 3);
    EXPECT_EQ(model.DataProtocol, 0);
}

TEST_F(AudioDialogTest, CancelLeavesTheModelUnchanged) {
    // A copy taken before the run, compared through audioParametersOf so that only the audio
    // values count.
    const ConfigurationModel before = model;
    const AudioDialogOutcome outcome = runWithUser([this] {
        typeInto("EditParameter1", "4");
        click(control<QRadioButton>("RButtonProtocol1"));
        click(control<QPushButton>("ButtonCancel"));
    });
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(audioParametersOf(model), audioParametersOf(before));
}

TEST_F(AudioDialogTest, OkWithoutEditsReportsNoChange) {
    const AudioDialogOutcome outcome =
        runWithUser([this] { click(control<QPushButton>("ButtonOk")); });
    EXPECT_TRUE(outcome.accepted);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(model.AudioCycleCount, 5);
}

TEST_F(AudioDialogTest, EditsOfAnEarlierCancelledShowDoNotCarryOver) {
    runWithUser([this] {
        typeInto("EditParameter3", "9");
        click(control<QPushButton>("ButtonCancel"));
    });
    // The second run reuses the same dialog object; the 9 typed before Cancel must not come back,
    // so Ok leaves AudioCycleCount at 5.
    runWithUser([this] { click(control<QPushButton>("ButtonOk")); });
    EXPECT_EQ(model.AudioCycleCount, 5);
}

} // namespace
