/*
 * Widget tests for the input report page. Each test fills the page for one input, or for the
 * arming record, with a scripted phone asker. It then clicks channel boxes, condition buttons or
 * the confirm box. The checks cover the model, the edit and tree-refresh counters, and whether the
 * matching settings-tree channel nodes turn on.
 */
#include "editor/report_page.h"

#include "editor/settings_tree.h"
#include "page_test_support.h"
#include "phone_test_support.h"
#include "scripted_asker.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Finds the first tree node with this kind and input and reports NodeEnabled for it. If no such
// node exists, the test fails and false is returned.
bool channelNodeEnabled(const ConfigurationModel& model, int kind, int input) {
    for (const TreeNode& node : SettingsTreeNodes())
        if (node.kind == kind && node.input == input) return NodeEnabled(node, model);
    ADD_FAILURE() << "no node " << kind << " of input " << input;
    return false;
}

class ReportPageTest : public PageTest {
  protected:
    // show re-installs the asker and refills the same page, so one page can be switched between
    // inputs, as the arming test does.
    void show(int input) {
        select(KindReport, input);
        page.setPhoneAsker(ask.asker());
        page.fill();
    }

    InputReportPage page{context};
    ScriptedAsker ask;
};

} // namespace

TEST_F(ReportPageTest, TickingDataWithAnEmptyBookAsksForAPhoneAndEnablesTheNode) {
    // With an empty phone book, ticking a channel has to ask for a number first.
    model = ModelWithPhones({});
    show(2);
    EXPECT_FALSE(channelNodeEnabled(model, KindData, 2));
    ask.answers = {"+79005550011"};
    find<QCheckBox>(page, "ReportCButton1")->click();
    ASSERT_EQ(ask.questions.size(), 1u);
    EXPECT_TRUE(ask.questions[0].required);
    // The answered number goes into slot 1 and becomes the DATA phone. The input is enabled, and
    // only the DATA node of input 2 turns on.
    EXPECT_EQ(model.input(2).DataPhone1, 1);
    EXPECT_EQ(model.input(2).ReportMethods, MethodData);
    EXPECT_EQ(model.input(2).Enabled, 1);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(treeRefreshes, 1);
    EXPECT_TRUE(channelNodeEnabled(model, KindData, 2));
    EXPECT_FALSE(channelNodeEnabled(model, KindClip, 2));
    EXPECT_TRUE(find<QCheckBox>(page, "ReportCButton1")->isChecked());
}

TEST_F(ReportPageTest, ADeclinedPhoneLeavesTheBoxClearAndTheProjectUnmodified) {
    model = ModelWithPhones({});
    show(3);
    // The asker has no scripted answer, so the question is declined. The box is then unticked
    // again and the model is left unchanged.
    find<QCheckBox>(page, "ReportCButton3")->click(); // CLIP, cancelled
    EXPECT_FALSE(find<QCheckBox>(page, "ReportCButton3")->isChecked());
    EXPECT_EQ(model.input(3).ReportMethods, 0);
    EXPECT_EQ(modified, 0);
}

TEST_F(ReportPageTest, ConditionAppliesToClipAndDataAndSwitchingOffClearsPhones) {
    model = ModelWithPhones({4});
    model.input(1).ReportMethods = MethodClip | MethodData;
    model.input(1).ClipPhone1 = 4;
    model.input(1).DataPhone1 = 4;
    model.input(1).Enabled = 1;
    show(1);
    auto* orButton = find<QRadioButton>(page, "RButtonORInput");
    // Panel81 is enabled while both CLIP and DATA are on. Once only CLIP is left, it is disabled.
    EXPECT_TRUE(find<QWidget>(page, "Panel81")->isEnabled());
    orButton->click();
    EXPECT_EQ(model.input(1).ReportCondition, 1);

    find<QCheckBox>(page, "ReportCButton1")->click(); // DATA off
    EXPECT_FALSE(find<QWidget>(page, "Panel81")->isEnabled());
    EXPECT_EQ(model.input(1).DataPhone1, 0);
    // Turning off the last channel also turns off the input and its CLIP node. The two counted
    // edits are the two channel switches.
    find<QCheckBox>(page, "ReportCButton3")->click(); // the last channel off
    EXPECT_EQ(model.input(1).Enabled, 0);
    EXPECT_FALSE(channelNodeEnabled(model, KindClip, 1));
    EXPECT_EQ(modified, 2) << "OR was the stored condition already";
}

TEST_F(ReportPageTest, PrioritiesAreNormalisedShownAndStored) {
    // fill normalises {2, 2, 9, 1} to {2, 3, 5, 1} in the model without counting a user edit.
    model.input(4).Priorities = {2, 2, 9, 1};
    show(4);
    EXPECT_EQ(model.input(4).Priorities, (std::array<Byte, 4>{2, 3, 5, 1}));
    EXPECT_TRUE(find<QCheckBox>(page, "PRCheckBox12")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(page, "PRCheckBox23")->isChecked());
    for (const char* name : {"PRCheckBox31", "PRCheckBox32", "PRCheckBox33", "PRCheckBox34"})
        EXPECT_FALSE(find<QCheckBox>(page, name)->isChecked()) << name;
    // PRCheckBox41 is disabled on this page. The fixture does not show why.
    EXPECT_FALSE(find<QCheckBox>(page, "PRCheckBox41")->isEnabled());
    EXPECT_EQ(modified, 0);
}

TEST_F(ReportPageTest, TheArmingReportConfirmsDeliveryAndDataShowsAsDtmf) {
    model.arm().ReportMethods = MethodData;
    model.arm().DataIsDtmf = 1;
    show(ArmingRecord);
    EXPECT_EQ(find<QLabel>(page, "Label49")->text(),
              QString::fromUtf8("Способ отправки отчета о постановке/снятии"));
    // With DataIsDtmf set, the DATA method is shown on ReportCButton2 instead of ReportCButton1.
    EXPECT_FALSE(find<QCheckBox>(page, "ReportCButton1")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(page, "ReportCButton2")->isChecked());
    auto* confirm = find<QCheckBox>(page, "Cbconf");
    EXPECT_FALSE(confirm->isHidden());
    // The delivery confirmation box appears only for the arming record. Ticking it sets OutputLink
    // to 1.
    confirm->click();
    EXPECT_EQ(model.arm().OutputLink, 1);

    show(2);
    // Refilling for an ordinary input hides the box again and changes the heading to name the
    // input.
    EXPECT_TRUE(confirm->isHidden());
    EXPECT_EQ(find<QLabel>(page, "Label49")->text(), QString::fromUtf8("Способ отправки отчета 2"));
}
