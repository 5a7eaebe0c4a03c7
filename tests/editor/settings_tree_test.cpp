/*
 * Checks the fixed node list from SettingsTreeNodes. The list is flat: each node stores its parent
 * as an index into the list, with -1 for roots, plus a kind and input and output numbers. The
 * helpers rebuild roots and children from those indices and look nodes up by kind and numbers. The
 * tests cover the shape of the tree and the numbers each node carries. They also cover the
 * captions NodeCaption builds from LanguageTexts in either language, the enabled states and icons
 * that NodeEnabled and NodeIcon read from a ConfigurationModel, the page each kind opens, and
 * which kinds expand when selected.
 */
#include "editor/settings_tree.h"

#include "model/model_operations.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace skarvion;
using skarvion::testing::cp1251;

namespace {

const std::vector<TreeNode>& nodes() {
    return SettingsTreeNodes();
}

// Roots are the nodes whose parent is negative, kept in list order.
std::vector<int> rootKinds() {
    std::vector<int> kinds;
    for (const TreeNode& n : nodes())
        if (n.parent < 0) kinds.push_back(n.kind);
    return kinds;
}

// parent is the list index of the parent node, so the children come out in list order.
std::vector<int> childKinds(int parent) {
    std::vector<int> kinds;
    for (const TreeNode& n : nodes())
        if (n.parent == parent) kinds.push_back(n.kind);
    return kinds;
}

// The index of the first node matching kind and input number.
int find(int kind, int input = -1, int output = -1) {
    // A negative input or output acts as a wildcard. The first match in list order wins, and -1
    // means no node matched.
    for (std::size_t i = 0; i < nodes().size(); ++i) {
        const TreeNode& n = nodes()[i];
        if (n.kind == kind && (input < 0 || n.input == input) && (output < 0 || n.output == output))
            return static_cast<int>(i);
    }
    return -1;
}

// The node must exist, because the index from find is used without a check.
bool enabled(const ConfigurationModel& m, int kind, int input = -1, int output = -1) {
    return NodeEnabled(nodes()[static_cast<std::size_t>(find(kind, input, output))], m);
}

} // namespace

TEST(SettingsTree, SixteenRootsAndNinetyTwoNodesInOrder) {
    // The list holds 92 nodes, 16 of which are roots.
    EXPECT_EQ(nodes().size(), 92u);
    // The four input roots and the three output roots sit together, in this order.
    const std::vector<int> roots{KindSettings,  KindPrintInfo, KindWorkMode, KindInput,
                                 KindInput,     KindInput,     KindInput,    KindOutput,
                                 KindOutput,    KindOutput,    KindTest,     KindExternalPanel,
                                 KindPhoneBook, KindSmsCentre, KindPin,      KindRequest};
    EXPECT_EQ(rootKinds(), roots);

    EXPECT_EQ(childKinds(find(KindPrintInfo)),
              (std::vector<int>{KindSerialNumber, KindSimRegNumber, KindSimPhone, KindFirmware,
                                KindComment}));
    EXPECT_EQ(childKinds(find(KindInput, 3)),
              (std::vector<int>{KindSignal, KindInputTime, KindExtraInfo, KindReport}));
    EXPECT_EQ(childKinds(find(KindReport, 3)),
              (std::vector<int>{KindClip, KindData, KindAlarm, KindSms}));
    // Output nodes carry input 0, so the output root is found with input 0 and output 2.
    EXPECT_EQ(childKinds(find(KindOutput, 0, 2)),
              (std::vector<int>{KindOutputStart, KindOutputMode, KindOutputTimes,
                                KindOutputControlSms, KindOutputAnswerSms}));
    EXPECT_EQ(childKinds(find(KindTest)),
              (std::vector<int>{KindVoltageTest, KindGsmTest, KindPeriodicTest}));
    EXPECT_EQ(childKinds(find(KindGsmTest)),
              (std::vector<int>{KindGsmLevel, KindGsmTime, KindGsmReports}));
    EXPECT_EQ(childKinds(find(KindGsmReports)),
              (std::vector<int>{KindGsmClip, KindGsmData, KindGsmSms}));
}

TEST(SettingsTree, NodesCarryTheirNumbers) {
    for (const TreeNode& n : nodes()) {
        // Every child of a report node carries the same input number as that report node.
        if (n.parent >= 0 && nodes()[static_cast<std::size_t>(n.parent)].kind == KindReport) {
            EXPECT_EQ(n.input, nodes()[static_cast<std::size_t>(n.parent)].input);
        }
    }
    // The report with input 5 hangs under the work-mode root, not under an input.
    EXPECT_EQ(nodes()[static_cast<std::size_t>(find(KindReport, 5))].parent, find(KindWorkMode));
    const TreeNode& times = nodes()[static_cast<std::size_t>(find(KindOutputTimes, 3))];
    EXPECT_EQ(times.output, 3);
    const TreeNode& gsmSms = nodes()[static_cast<std::size_t>(find(KindGsmSms))];
    // The GSM SMS node carries 1 as both its input and its output number.
    EXPECT_EQ(gsmSms.input, 1);
    EXPECT_EQ(gsmSms.output, 1);
    EXPECT_EQ(nodes()[static_cast<std::size_t>(find(KindVoltageData))].input, 3);
    EXPECT_EQ(nodes()[static_cast<std::size_t>(find(KindPeriodicTime))].input, 2);
}

TEST(SettingsTree, CaptionsFromTheLanguageTexts) {
    const LanguageTexts texts;
    // NodeCaption returns Windows-1251 bytes, so the expected texts go through cp1251.
    auto caption = [&](int kind, int input = -1, int output = -1) {
        return NodeCaption(nodes()[static_cast<std::size_t>(find(kind, input, output))], texts);
    };
    EXPECT_EQ(caption(KindInput, 2), cp1251("Вход 2"));
    EXPECT_EQ(caption(KindInputTime, 2), cp1251("Время для входа 2"));
    EXPECT_EQ(caption(KindAlarm, 4), cp1251("ALARM для входа 4"));
    // Captions for input 5 end in a space and no number.
    EXPECT_EQ(caption(KindSms, 5), cp1251("Текст SMS "));
    EXPECT_EQ(caption(KindClip, 5), "CLIP ");
    EXPECT_EQ(caption(KindExtraInfo, 3), cp1251("Дополнительная информация 3"));
    EXPECT_EQ(caption(KindGsmTest), "GSM");
    EXPECT_EQ(caption(KindPeriodicSms), cp1251("SMS Периодический тест"));
    EXPECT_EQ(caption(KindOutputTimes, 1, 1), cp1251("Временные параметры выхода 1"));
    EXPECT_EQ(caption(KindExternalPanel), cp1251("Внешняя КП"));
}

// With the English language file no node keeps a Russian caption, and every
// node has one (Cyrillic letters are the bytes from 0xC0 and Ё, ё in
// Windows-1251).
TEST(SettingsTree, EveryCaptionFollowsTheChosenLanguage) {
    LanguageTexts english;
    english.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"), QString());
    const auto russian = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
        });
    };
    for (const TreeNode& node : nodes()) {
        const std::string caption = NodeCaption(node, english);
        // Each caption must also be non-empty in English.
        EXPECT_FALSE(caption.empty()) << "kind " << node.kind << " input " << node.input;
        EXPECT_FALSE(russian(caption)) << caption;
    }
}

TEST(SettingsTree, ChannelNodesFollowTheMethodBits) {
    ConfigurationModel m = StartupModel();
    // The report node is on because the input is enabled. Each channel node follows its own method
    // bit.
    m.input(2).Enabled = 1;
    m.input(2).ReportMethods = MethodAlarm | MethodClip;
    EXPECT_TRUE(enabled(m, KindAlarm, 2));
    EXPECT_TRUE(enabled(m, KindClip, 2));
    EXPECT_FALSE(enabled(m, KindSms, 2));
    EXPECT_FALSE(enabled(m, KindData, 2));
    EXPECT_TRUE(enabled(m, KindReport, 2));
    // The work-mode report, input 5, has no methods in the startup model, so all four of its
    // channel nodes are off.
    for (int kind : {KindSms, KindAlarm, KindClip, KindData})
        EXPECT_FALSE(enabled(m, kind, 5));

    // The GSM, voltage and periodic channel nodes read GsmMethods, VoltMethods and TestMethods,
    // one bit per channel.
    m.GsmMethods = MethodSms;
    m.VoltMethods = MethodData;
    m.TestMethods = MethodClip;
    EXPECT_TRUE(enabled(m, KindGsmSms));
    EXPECT_FALSE(enabled(m, KindGsmClip));
    EXPECT_TRUE(enabled(m, KindVoltageData));
    EXPECT_FALSE(enabled(m, KindVoltageSms));
    EXPECT_TRUE(enabled(m, KindPeriodicClip));
    EXPECT_FALSE(enabled(m, KindPeriodicData));
}

TEST(SettingsTree, ModeDrivenStates) {
    ConfigurationModel m = StartupModel();
    // In the startup model, input 1 is on and input 2 has no extra-info node enabled.
    EXPECT_FALSE(enabled(m, KindExtraInfo, 2));
    EXPECT_TRUE(enabled(m, KindInput, 1));

    // The mode is set first, and only then is EnterControlPanelMode applied to the model.
    m.OperatingMode = ControlPanelMode;
    EnterControlPanelMode(m);
    EXPECT_TRUE(enabled(m, KindExtraInfo, 2));
    // In control-panel mode every node of input 1 is off, and its icon becomes InputHanded.
    for (int kind : {KindInput, KindReport, KindInputTime, KindSignal, KindExtraInfo})
        EXPECT_FALSE(enabled(m, kind, 1)) << kind;
    EXPECT_EQ(NodeIcon(nodes()[static_cast<std::size_t>(find(KindInput, 1))], m),
              TreeIcon::InputHanded);
    // Outputs 1 and 2 are system outputs now.
    EXPECT_FALSE(enabled(m, KindOutputTimes, 1, 1));
    EXPECT_FALSE(enabled(m, KindOutputStart, 2, 2));
    // The mode node of output 2 stays enabled while its start node is disabled.
    EXPECT_TRUE(enabled(m, KindOutputMode, 2, 2));
    EXPECT_TRUE(enabled(m, KindOutputStart, 3, 3));

    // After SelectArmingOther, input 1 is enabled again but shows the InputDisabled icon.
    SelectArmingOther(m);
    EXPECT_TRUE(enabled(m, KindInput, 1));
    EXPECT_EQ(NodeIcon(nodes()[static_cast<std::size_t>(find(KindInput, 1))], m),
              TreeIcon::InputDisabled);

    // A bistable output has no times to set: its times node is off with the OutputTimeOff icon,
    // while its control SMS node stays on.
    m.output(3).OutputType = OutputBistable;
    EXPECT_FALSE(enabled(m, KindOutputTimes, 3, 3));
    EXPECT_TRUE(enabled(m, KindOutputControlSms, 3, 3));
    EXPECT_EQ(NodeIcon(nodes()[static_cast<std::size_t>(find(KindOutputTimes, 3, 3))], m),
              TreeIcon::OutputTimeOff);
}

TEST(SettingsTree, PagesOfTheKinds) {
    EXPECT_EQ(NodePage(KindSettings), PageId::ProjectOverview);
    EXPECT_EQ(NodePage(KindGsmData), PageId::TestInformation);
    EXPECT_EQ(NodePage(KindPeriodicTest), PageId::TestInformation);
    EXPECT_EQ(NodePage(KindVoltageTest), PageId::TestOverview);
    EXPECT_EQ(NodePage(KindVoltageClip), PageId::None);
    EXPECT_EQ(NodePage(KindExternalPanel), PageId::ExternalPanel);
    // The map only gathers each kind in the tree once. Every kind except KindVoltageClip must then
    // open a page.
    std::map<int, int> kinds;
    for (const TreeNode& n : nodes())
        ++kinds[n.kind];
    for (const auto& [kind, count] : kinds) {
        if (kind != KindVoltageClip) {
            EXPECT_NE(NodePage(kind), PageId::None) << kind;
        }
    }
}

// Every node has its row in the kind table: a node without one would show no
// caption.
TEST(SettingsTree, EveryNodeHasACaption) {
    const LanguageTexts texts;
    for (const TreeNode& n : nodes())
        EXPECT_FALSE(NodeCaption(n, texts).empty()) << n.kind << " " << n.input;
}

TEST(SettingsTree, ReportNodesExpandWhenSelected) {
    std::set<int> expanding;
    // Exactly three kinds expand when they are selected.
    for (const TreeNode& n : nodes())
        if (ExpandsWhenSelected(n.kind)) expanding.insert(n.kind);
    EXPECT_EQ(expanding, (std::set<int>{KindReport, KindGsmReports, KindPeriodicReports}));
}
