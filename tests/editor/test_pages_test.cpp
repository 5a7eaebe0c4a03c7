/*
 * Tests for the periodic-test and GSM-test editor pages. Each test selects a settings-tree node
 * with select(kind, input, output) and calls fill() to load the page from model. It then clicks or
 * activates widgets and checks the model fields, the modified and treeRefreshes counters kept by
 * PageTest, and which nodes are enabled. The local nodeEnabled reads a node's state through
 * SettingsTreeNodes and NodeEnabled, not through a tree widget, so it follows the model directly.
 * The last test creates a page through CreatePage for every report and test node kind, and checks
 * that filling it changes nothing.
 */
#include "editor/gsm_pages.h"
#include "editor/test_pages.h"

#include "editor/editor_page.h"

#include "editor/phone_selector.h"
#include "page_test_support.h"
#include "phone_test_support.h"
#include "scripted_asker.h"
#include "summary/formatted_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Returns the state of the first node of this kind, whatever its input. If no node has the kind,
// it records a non-fatal failure and returns false, so a wrong kind fails the test rather than
// reading as "disabled".
bool nodeEnabled(const ConfigurationModel& model, int kind) {
    for (const TreeNode& node : SettingsTreeNodes())
        if (node.kind == kind) return NodeEnabled(node, model);
    ADD_FAILURE() << "no node " << kind;
    return false;
}

// Input and output numbers passed to select for GSM-test and periodic-test nodes.
constexpr int Gsm = 1;
constexpr int Periodic = 2;

} // namespace

// The fixture is used unchanged: model, context, select, find and the modified and treeRefreshes
// counters all come from PageTest.
class TestPagesTest : public PageTest {};

// Clip starts as the only periodic method. Clicking the unchecked box turns the test on and clears
// TestMethods to 0, which also disables the periodic clip node. The one click counts as exactly
// one modification and one tree refresh.
TEST_F(TestPagesTest, TheTestBoxSwitchesTheTestAndClearsItsChannels) {
    TestInformationPage page(context);
    model.TestMethods = MethodClip;
    select(KindPeriodicTest, Periodic, Periodic);
    page.fill();
    EXPECT_TRUE(nodeEnabled(model, KindPeriodicClip));
    // Copied so the test can show that the click rewrote the summary.
    const auto before = page.summary()->lines();
    auto* box = find<QCheckBox>(page, "TestCheck");
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_EQ(model.TestEnabled, 1);
    EXPECT_EQ(model.TestMethods, 0);
    EXPECT_FALSE(nodeEnabled(model, KindPeriodicClip));
    EXPECT_NE(page.summary()->lines(), before);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(treeRefreshes, 1);

    // GSM test DATA keeps the page as it was, and its box the test it shows.
    select(KindGsmData, Gsm, Gsm);
    page.fill();
    box->click();
    // TestEnabled goes from 1 back to 0 while GsmTestEnabled stays 0, so the box still toggled the
    // periodic test.
    EXPECT_EQ(model.TestEnabled, 0);
    EXPECT_EQ(model.GsmTestEnabled, 0);
}

// An all-zero period is loaded as TestMinutes 1, and box 2 shows index 1, which the test name
// calls ten minutes. Box 0 offers 31 entries, 0 through 30, the last labelled "30 дней".
TEST_F(TestPagesTest, AZeroPeriodShowsAndStoresTenMinutes) {
    TestTimePage page(context);
    model.TestEnabled = 1;
    model.TestDays = model.TestHours = model.TestMinutes = 0;
    select(KindPeriodicTime, Periodic, Periodic);
    page.fill();
    EXPECT_EQ(model.TestMinutes, 1);
    EXPECT_EQ(page.box(2)->currentIndex(), 1);
    EXPECT_EQ(page.box(0)->count(), 31);
    EXPECT_EQ(page.box(0)->itemText(30), QString::fromUtf8("30 дней"));
    EXPECT_TRUE(page.box(0)->isEnabled());

    // The activated signal stands in for the user picking entry 5; TestHours takes the index as it
    // is. Modified is 1 here, so the correction fill made to TestMinutes was not counted.
    emit page.box(1)->activated(5);
    EXPECT_EQ(model.TestHours, 5);
    EXPECT_EQ(modified, 1);
    // With the periodic test off, a new fill disables the period boxes.
    model.TestEnabled = 0;
    page.fill();
    EXPECT_FALSE(page.box(1)->isEnabled());
}

// Clip is the method and TestClipPhone1 is 3. Checking button 3 makes data the only method and
// carries phone 3 over into TestDataPhone1. Button 2 ends unchecked, the data and clip nodes swap
// states, and the tree is refreshed once.
TEST_F(TestPagesTest, PeriodicDataReplacesClipAndTheNodesFollow) {
    model = ModelWithPhones({3});
    model.TestMethods = MethodClip;
    model.TestClipPhone1 = 3;
    PeriodicReportsPage page(context);
    select(KindPeriodicReports, Periodic, Periodic);
    page.fill();
    EXPECT_FALSE(find<QCheckBox>(page, "RepPerCButton1")->isEnabled());
    find<QCheckBox>(page, "RepPerCButton3")->click();
    EXPECT_EQ(model.TestMethods, MethodData);
    EXPECT_EQ(model.TestDataPhone1, 3);
    EXPECT_FALSE(find<QCheckBox>(page, "RepPerCButton2")->isChecked());
    EXPECT_TRUE(nodeEnabled(model, KindPeriodicData));
    EXPECT_FALSE(nodeEnabled(model, KindPeriodicClip));
    EXPECT_EQ(treeRefreshes, 1);
}

// Data phones 4, 5 and 6 are loaded into a model built from ModelWithPhones({}), and filling the
// data page clears them to 0. After PutPhone(model, 8), filling the SMS page puts 8 into
// TestSmsPhones[0]. Neither fill counts as a modification.
TEST_F(TestPagesTest, PeriodicSmsAndDataPhones) {
    model = ModelWithPhones({});
    model.TestDataPhone1 = 4;
    model.TestDataPhone2 = 5;
    model.TestDataPhone3 = 6;
    PeriodicDataPage data(context);
    select(KindPeriodicData, Periodic, Periodic);
    data.fill();
    EXPECT_EQ(model.TestDataPhone1 + model.TestDataPhone2 + model.TestDataPhone3, 0);

    PutPhone(model, 8);
    PeriodicSmsPage sms(context);
    select(KindPeriodicSms, Periodic, Periodic);
    sms.fill();
    EXPECT_EQ(model.TestSmsPhones[0], 8);
    EXPECT_EQ(modified, 0);
}

// GsmSignalLevel 0 is loaded as the first radio button and stored as 1. GsmLowTime 9 is stored as
// 6 and shown as "60 сек". Picking index 11 of the 12 normal-time entries stores 12, that is index
// plus one. Only the radio click and the activation count, giving 2.
TEST_F(TestPagesTest, GsmLimitsFromAFileAreShownAndStoredWithinRange) {
    model.GsmSignalLevel = 0;
    model.GsmLowTime = 9;
    GsmSignalPage signal(context);
    GsmTimePage time(context);
    select(KindGsmLevel, Gsm, Gsm);
    signal.fill();
    EXPECT_TRUE(find<QRadioButton>(signal, "GSMSignRButton1")->isChecked());
    EXPECT_EQ(model.GsmSignalLevel, 1);
    find<QRadioButton>(signal, "GSMSignRButton3")->click();
    EXPECT_EQ(model.GsmSignalLevel, 3);

    select(KindGsmTime, Gsm, Gsm);
    time.fill();
    EXPECT_EQ(model.GsmLowTime, 6);
    EXPECT_EQ(time.box(0)->currentText(), QString::fromUtf8("60 сек"));
    EXPECT_EQ(time.box(1)->count(), 12);
    emit time.box(1)->activated(11);
    EXPECT_EQ(model.GsmNormalTime, 12);
    EXPECT_EQ(modified, 2);
}

// Phones sit in slots 3 and 12, but the first SMS selector lists only slot 3. GsmSmsPhone2, which
// pointed at 12, is cleared to 0, and fill stores the fixed SMS text. The SMSCheckBox click sets
// GsmNoRestore.
TEST_F(TestPagesTest, GsmSmsOffersTheFirstNineEntriesAndStoresTheFixedTexts) {
    model = ModelWithPhones({3, 12});
    model.GsmSmsPhone2 = 12;
    GsmSmsPage page(context);
    select(KindGsmSms, Gsm, Gsm);
    page.fill();
    auto* first = find<PhoneSelector>(page, "GSMSMSComboBox1");
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(first->slotAt(0), 3);
    EXPECT_EQ(model.GsmSmsPhone2, 0);
    EXPECT_EQ(model.GsmSmsText, "LOW SIGNAL GSM LEVEL");
    find<QCheckBox>(page, "SMSCheckBox")->click();
    EXPECT_EQ(model.GsmNoRestore, 1);
    EXPECT_EQ(modified, 1);
}

// Box 2 starts disabled. Box 1 sets clip as the method and takes the first phone, 2, as
// GsmClipPhone1. Box 4 then replaces clip with SMS, unchecks box 1 and swaps the clip and SMS node
// states. Neither click puts a question to the scripted asker.
TEST_F(TestPagesTest, GsmClipAndSmsExcludeEachOtherOnTheReportsPage) {
    model = ModelWithPhones({2, 7});
    ScriptedAsker ask;
    GsmReportsPage page(context);
    page.setPhoneAsker(ask.asker());
    select(KindGsmReports, Gsm, Gsm);
    page.fill();
    EXPECT_FALSE(find<QCheckBox>(page, "CBoxRepGSM2")->isEnabled());
    find<QCheckBox>(page, "CBoxRepGSM1")->click();
    EXPECT_EQ(model.GsmMethods, MethodClip);
    EXPECT_EQ(model.GsmClipPhone1, 2);
    EXPECT_TRUE(nodeEnabled(model, KindGsmClip));
    find<QCheckBox>(page, "CBoxRepGSM4")->click();
    EXPECT_EQ(model.GsmMethods, MethodSms);
    EXPECT_FALSE(find<QCheckBox>(page, "CBoxRepGSM1")->isChecked());
    EXPECT_FALSE(nodeEnabled(model, KindGsmClip));
    EXPECT_TRUE(nodeEnabled(model, KindGsmSms));
    EXPECT_EQ(modified, 2);
    EXPECT_TRUE(ask.questions.empty());
}

// Tree nodes whose kind is not listed are skipped, and a listed kind found on several nodes is
// checked once per node. A class name other than the base "skarvion::EditorPage" shows that
// CreatePage built a specific page. Each fill must leave PageUpdating false and count no
// modification, and PageName labels any failure.
TEST_F(TestPagesTest, EveryReportAndTestNodeOpensABuiltPageThatLoadsWithoutEditing) {
    model = ModelWithPhones({1, 2});
    const int kinds[] = {
        KindReport,       KindSms,          KindAlarm,          KindClip,        KindData,
        KindGsmTest,      KindPeriodicTest, KindPeriodicTime,   KindPeriodicSms, KindPeriodicClip,
        KindPeriodicData, KindGsmLevel,     KindGsmReports,     KindGsmSms,      KindGsmClip,
        KindGsmData,      KindGsmTime,      KindPeriodicReports};
    for (const TreeNode& node : SettingsTreeNodes()) {
        if (std::find(std::begin(kinds), std::end(kinds), node.kind) == std::end(kinds)) continue;
        const PageId id = NodePage(node.kind);
        std::unique_ptr<EditorPage> page = CreatePage(id, context);
        EXPECT_STRNE(page->metaObject()->className(), "skarvion::EditorPage") << PageName(id);
        select(node.kind, node.input, node.output);
        page->fill();
        EXPECT_FALSE(context.PageUpdating);
    }
    EXPECT_EQ(modified, 0);
}
