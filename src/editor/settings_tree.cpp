/*
 * Describes the settings tree as two tables. Branch arrays are flattened by TreeBuilder into a
 * node list linked by parent indices. nodeKinds holds one row per kind, and the public Node*
 * functions look up caption, icon, enabled state, page, help anchor and expansion there. buildTree
 * runs only on the first call to SettingsTreeNodes; its roots are the settings root, print info,
 * work mode with the panel's report branch, four inputs, each output, the tests and the closing
 * leaf roots. Every lookup goes through findKind, and a kind with no row gets an empty caption,
 * the DataOff icon, PageId::None, an enabled state of true and no expansion. Channel rows have no
 * icon or enabled rule and test their owner's method bits in the model instead.
 */
#include "editor/settings_tree.h"

#include <iterator>

namespace skarvion {

namespace {

// One node of a branch: its depth below the branch root and its kind.
struct BranchNode {
    // Relative to the branch root; the base passed to TreeBuilder::add is added to it.
    int depth;
    int kind;
};

// Added at base 0, so the print-info node becomes a root and its children sit at depth 1.
constexpr BranchNode PrintInfoBranch[] = {
    {0, KindPrintInfo}, {1, KindSerialNumber}, {1, KindSimRegNumber},
    {1, KindSimPhone},  {1, KindFirmware},     {1, KindComment},
};

// The work mode with the report of the panel record (input number 5).
constexpr BranchNode WorkModeBranch[] = {
    {0, KindWorkMode}, {1, KindReport}, {2, KindClip}, {2, KindData}, {2, KindAlarm}, {2, KindSms},
};

// Added once for each input 1..4 with that input's number, so the report's channel nodes know
// whose ReportMethods to read.
constexpr BranchNode InputBranch[] = {
    {0, KindInput}, {1, KindSignal}, {1, KindInputTime}, {1, KindExtraInfo}, {1, KindReport},
    {2, KindClip},  {2, KindData},   {2, KindAlarm},     {2, KindSms},
};

// Below an output; these nodes carry the output's number as input and output number.
constexpr BranchNode OutputChildren[] = {
    {1, KindOutputStart},      {1, KindOutputMode},      {1, KindOutputTimes},
    {1, KindOutputControlSms}, {1, KindOutputAnswerSms},
};

// Starts at depth 1 to hang under the KindTest root, so buildTree must add KindTest before this
// branch and the two test branches after it.
constexpr BranchNode VoltageBranch[] = {
    {1, KindVoltageTest}, {2, KindVoltageSettings}, {2, KindVoltageReports},
    {3, KindVoltageClip}, {3, KindVoltageData},     {3, KindVoltageSms},
};

constexpr BranchNode GsmBranch[] = {
    {1, KindGsmTest}, {2, KindGsmLevel}, {2, KindGsmTime}, {2, KindGsmReports},
    {3, KindGsmClip}, {3, KindGsmData},  {3, KindGsmSms},
};

constexpr BranchNode PeriodicBranch[] = {
    {1, KindPeriodicTest}, {2, KindPeriodicTime}, {2, KindPeriodicReports},
    {3, KindPeriodicClip}, {3, KindPeriodicData}, {3, KindPeriodicSms},
};

// The test branches carry their number as input and output number.
constexpr int VoltageTestNumber = 3;
constexpr int GsmTestNumber = 1;
constexpr int PeriodicTestNumber = 2;

// Turns depth-tagged nodes into parent indices. parents_[d] keeps the index of the latest node at
// depth d, and a new node at depth d takes parents_[d-1] as its parent. Nodes must arrive in
// preorder, each at most one level deeper than the one before.
class TreeBuilder {
  public:
    // Adds a branch whose root sits at depth `base`.
    template <std::size_t N>
    void add(const BranchNode (&branch)[N], int input, int output, int base = 0) {
        for (const BranchNode& b : branch)
            add(b.kind, base + b.depth, input, output);
    }

    void add(int kind, int depth, int input = 0, int output = 0) {
        // Shrinking to depth + 1 forgets deeper levels, so a later node never attaches to a deeper
        // node of an earlier branch.
        parents_.resize(static_cast<std::size_t>(depth) + 1);
        // The settings root is added at depth 0 and gets index 0 and parent -1; a depth-1 node
        // after it gets parent 0.
        const int parent = depth == 0 ? -1 : parents_[static_cast<std::size_t>(depth) - 1];
        parents_[static_cast<std::size_t>(depth)] = static_cast<int>(nodes_.size());
        nodes_.push_back({kind, input, output, parent});
    }

    // Moves the nodes out, which leaves the builder empty.
    std::vector<TreeNode> take() { return std::move(nodes_); }

  private:
    std::vector<TreeNode> nodes_;
    std::vector<int> parents_;
};

std::vector<TreeNode> buildTree() {
    TreeBuilder tree;
    tree.add(KindSettings, 0);
    tree.add(PrintInfoBranch, 0, 0);
    // Work mode carries ArmingRecord as its input, so its report and channel nodes read the arming
    // record's methods and use the panel captions and help prefix.
    tree.add(WorkModeBranch, ArmingRecord, 0);
    for (int n = 1; n <= 4; ++n)
        tree.add(InputBranch, n, 0);
    for (int n = 1; n <= OutputCount; ++n) {
        // Each output root carries only its output number; its children then follow at depth 1
        // beneath it.
        tree.add(KindOutput, 0, 0, n);
        tree.add(OutputChildren, n, n);
    }
    tree.add(KindTest, 0);
    // Each test branch passes its test number as both input and output.
    tree.add(VoltageBranch, VoltageTestNumber, VoltageTestNumber);
    tree.add(GsmBranch, GsmTestNumber, GsmTestNumber);
    tree.add(PeriodicBranch, PeriodicTestNumber, PeriodicTestNumber);
    // These kinds become leaf roots at depth 0, after the tests.
    for (int kind : {KindExternalPanel, KindPhoneBook, KindSmsCentre, KindPin, KindRequest})
        tree.add(kind, 0);
    return tree.take();
}

// Replaces the first "%s" or "%d" of a language text. Texts come from files,
// so they are never handed to printf.
std::string fill(const std::string& format, const std::string& value) {
    // The scan stops one character short, so a '%' at the very end stays as text. fill("ALARM %s",
    // "x") gives "ALARM x"; only the first placeholder is replaced, and a text without one comes
    // back unchanged.
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd'))
            return format.substr(0, i) + value + format.substr(i + 2);
    }
    return format;
}

// "ALARM %s" with "для входа 2", or the panel's caption.
std::string channelCaption(const char* key, const char* panelKey, const TreeNode& node,
                           const LanguageTexts& texts) {
    // For the arming record, the channel node shows the row's panel text, or an empty caption if
    // the row has no panelKey.
    if (node.input == ArmingRecord) return panelKey ? texts.text(panelKey) : std::string();
    // The owner phrase is built first: for input 2, the placeholder of CAPTIONPAGESMSTEXTEx1 takes
    // "2", and that phrase then fills the key text's placeholder.
    return fill(texts.text(key),
                fill(texts.text("CAPTIONPAGESMSTEXTEx1"), std::to_string(node.input)));
}

// Puts the owner's text into the key text's first placeholder.
std::string withOwner(const char* key, const char* ownerKey, const LanguageTexts& texts) {
    return fill(texts.text(key), texts.text(ownerKey));
}

// The manual's anchor of a node kind. Nodes of an input's or an output's
// branch are prefixed with their owner: "input-2-", "output-3-", and "panel-"
// for the report branch of the panel record.
struct HelpAnchor {
    enum { Alone, InputBranch, OutputBranch } owner;
    const char* slug;
};

// Returns the prefix without its trailing dash. It is empty for Alone, which NodeHelpAnchor reads
// as having no prefix; input 5 maps to "panel" and any other input to "input-N".
std::string helpOwner(const HelpAnchor& help, const TreeNode& node) {
    switch (help.owner) {
    case HelpAnchor::InputBranch:
        return node.input == ArmingRecord ? "panel" : "input-" + std::to_string(node.input);
    case HelpAnchor::OutputBranch:
        return "output-" + std::to_string(node.output);
    case HelpAnchor::Alone:
        break;
    }
    return {};
}

// Input 1 serves as the panel's arming input.
bool inputOneHanded(const ConfigurationModel& m) {
    // True in control-panel mode when the arming record's SignalType is 0; handedInputOne then
    // applies it to input 1 only.
    return m.OperatingMode == ControlPanelMode && m.arm().SignalType == 0;
}

bool handedInputOne(const TreeNode& node, const ConfigurationModel& m) {
    return node.input == 1 && inputOneHanded(m);
}

using IconRule = TreeIcon (*)(const TreeNode&, const ConfigurationModel&);
using EnabledRule = bool (*)(const TreeNode&, const ConfigurationModel&);

template <TreeIcon icon> TreeIcon always(const TreeNode&, const ConfigurationModel&) {
    return icon;
}

// A disabled input shows the disabled icon even when handed; otherwise a handed input 1 gets its
// own icon.
TreeIcon inputIcon(const TreeNode& node, const ConfigurationModel& m) {
    if (!m.input(node.input).Enabled) return TreeIcon::InputDisabled;
    return handedInputOne(node, m) ? TreeIcon::InputHanded : TreeIcon::Input;
}

TreeIcon contactIdIcon(const TreeNode&, const ConfigurationModel& m) {
    return m.OperatingMode == ControlPanelMode ? TreeIcon::ContactId : TreeIcon::ContactIdOff;
}

TreeIcon testIcon(bool on) {
    return on ? TreeIcon::Input : TreeIcon::InputDisabled;
}

TreeIcon gsmTestIcon(const TreeNode&, const ConfigurationModel& m) {
    return testIcon(m.GsmTestEnabled);
}

TreeIcon periodicTestIcon(const TreeNode&, const ConfigurationModel& m) {
    return testIcon(m.TestEnabled);
}

TreeIcon voltageTestIcon(const TreeNode&, const ConfigurationModel& m) {
    return testIcon(m.AcTestEnabled || m.DcTestEnabled);
}

TreeIcon outputStartIcon(const TreeNode& node, const ConfigurationModel& m) {
    // A non-zero StartState shows the off icon and zero shows the on icon.
    return m.output(node.output).StartState ? TreeIcon::OutputOff : TreeIcon::OutputOn;
}

TreeIcon outputTimesIcon(const TreeNode& node, const ConfigurationModel& m) {
    return m.output(node.output).OutputType == OutputBistable ? TreeIcon::OutputTimeOff
                                                              : TreeIcon::OutputTime;
}

bool enabled(const TreeNode&, const ConfigurationModel&) {
    return true;
}

// Disables every node of a handed input 1 that uses this rule, which covers the input, its signal,
// its time and its report.
bool notHandedInputOne(const TreeNode& node, const ConfigurationModel& m) {
    return !handedInputOne(node, m);
}

// Contact ID settings are enabled only in control-panel mode and never for a handed input 1.
bool contactIdEnabled(const TreeNode& node, const ConfigurationModel& m) {
    return m.OperatingMode == ControlPanelMode && !handedInputOne(node, m);
}

bool notSystemOutput(const TreeNode& node, const ConfigurationModel& m) {
    return m.output(node.output).OutputType != OutputSystem;
}

// Times are disabled for bistable and system outputs, while outputTimesIcon shows the off icon
// only for bistable.
bool outputTimesEnabled(const TreeNode& node, const ConfigurationModel& m) {
    const Byte type = m.output(node.output).OutputType;
    return type != OutputBistable && type != OutputSystem;
}

// Whose report methods a channel node follows.
enum class ChannelOwner { None, Input, PeriodicTest, GsmTest, VoltageTest };

// A channel node is enabled, and drawn in colour, while its owner reports
// through that channel.
struct Channel {
    ChannelOwner owner = ChannelOwner::None;
    Byte method = 0;
};

// Picks the byte of method bits for the owner: per input for Input, and one shared byte per test.
// None yields 0, so such a channel reads as off.
Byte ownerMethods(ChannelOwner owner, const TreeNode& node, const ConfigurationModel& m) {
    switch (owner) {
    case ChannelOwner::Input:
        return m.input(node.input).ReportMethods;
    case ChannelOwner::PeriodicTest:
        return m.TestMethods;
    case ChannelOwner::GsmTest:
        return m.GsmMethods;
    case ChannelOwner::VoltageTest:
        return m.VoltMethods;
    case ChannelOwner::None:
        break;
    }
    return 0;
}

// Any method other than Alarm, Sms or Clip, including 0, gets the Data icons.
TreeIcon channelIcon(Byte method, bool on) {
    switch (method) {
    case MethodAlarm:
        return on ? TreeIcon::Alarm : TreeIcon::AlarmOff;
    case MethodSms:
        return on ? TreeIcon::Sms : TreeIcon::SmsOff;
    case MethodClip:
        return on ? TreeIcon::Clip : TreeIcon::ClipOff;
    default:
        return on ? TreeIcon::Data : TreeIcon::DataOff;
    }
}

enum class CaptionForm {
    Plain,           // the key's text
    NumberedInput,   // the key's text and the input number
    NumberedOutput,  // the key's text and the output number
    InputAfterBlank, // the key's text, a blank and the input number
    Channel,         // "ALARM %s" with "для входа 2", or the panel's caption
    Periodic,        // the key's text naming the periodic test
    Voltage,         // the key's text naming the voltage test
};

struct Caption {
    const char* key;
    CaptionForm form = CaptionForm::Plain;
    const char* panelKey = nullptr; // the panel's caption of a channel node
};

// Everything about a node kind. A channel node takes its icon and enabled
// state from its channel; the others from their rules.
struct NodeKindRow {
    int kind;
    Caption caption;
    HelpAnchor help;
    PageId page;
    IconRule icon;
    EnabledRule enabled;
    // Left default for rows that are not channels, where owner None gives no bits.
    Channel channel{};
    bool expandsWhenSelected = false; // the whole subtree opens when selected
};

using F = CaptionForm;
using I = TreeIcon;
using P = PageId;
using H = HelpAnchor;
using O = ChannelOwner;
// A null rule marks a channel row: NodeIcon and NodeEnabled then fall back to the row's Channel.
constexpr IconRule ChannelIcon = nullptr;
constexpr EnabledRule ChannelState = nullptr;

// clang-format off
const NodeKindRow nodeKinds[] = {
    {KindSettings, {"TREEINFO"}, {H::Alone, "settings"}, P::ProjectOverview, always<I::ProjectInfo>, enabled},
    {KindPrintInfo, {"TREEPRNTINFO"}, {H::Alone, "print-info"}, P::PrintInfoOverview, always<I::PrintInfo>, enabled},
    {KindSerialNumber, {"TREEPRNTSNUM"}, {H::Alone, "print-info-serial"}, P::SerialNumber, always<I::SerialNumber>, enabled},
    {KindSimRegNumber, {"TREEPRNTRNUM"}, {H::Alone, "print-info-sim-reg"}, P::SimRegNumber, always<I::RegNumber>, enabled},
    {KindSimPhone, {"TREEPRNSIMPH"}, {H::Alone, "print-info-sim-phone"}, P::SimPhone, always<I::Phone>, enabled},
    {KindFirmware, {"TREEFWAREVERS"}, {H::Alone, "print-info-firmware"}, P::Firmware, always<I::Firmware>, enabled},
    {KindComment, {"TREEPRNCOMMEN"}, {H::Alone, "print-info-comment"}, P::Comment, always<I::Comment>, enabled},
    {KindWorkMode, {"TREEWORK_MODE"}, {H::Alone, "work-mode"}, P::WorkMode, always<I::WorkMode>, enabled},

    {KindInput, {"TREEINPUT", F::NumberedInput}, {H::InputBranch, ""}, P::Input, inputIcon, notHandedInputOne},
    {KindSignal, {"TREESIGNAL", F::NumberedInput}, {H::InputBranch, "signal"}, P::InputSignal, always<I::Signal>, notHandedInputOne},
    {KindInputTime, {"TREETIME", F::Channel}, {H::InputBranch, "time"}, P::InputTimes, always<I::Time>, notHandedInputOne},
    {KindExtraInfo, {"TREEDOP_PARAM", F::InputAfterBlank}, {H::InputBranch, "extra"}, P::ContactId, contactIdIcon, contactIdEnabled},
    {KindReport, {"TREEREPORT"}, {H::InputBranch, "report"}, P::InputReport, always<I::Report>, notHandedInputOne, {}, true},
    {KindClip, {"TREECLIPTEXT", F::Channel, "TREE_ARM_CLIP"}, {H::InputBranch, "clip"}, P::ClipChannel, ChannelIcon, ChannelState, {O::Input, MethodClip}},
    {KindData, {"TREEDATATEXT", F::Channel, "TREE_ARM_DATA"}, {H::InputBranch, "data"}, P::DataChannel, ChannelIcon, ChannelState, {O::Input, MethodData}},
    {KindAlarm, {"TREEALARMTEXT", F::Channel, "TREE_ARM_ALARM"}, {H::InputBranch, "alarm"}, P::AlarmChannel, ChannelIcon, ChannelState, {O::Input, MethodAlarm}},
    {KindSms, {"TREESMSTEXT", F::Channel, "TREE_ARM_SMS"}, {H::InputBranch, "sms"}, P::SmsChannel, ChannelIcon, ChannelState, {O::Input, MethodSms}},

    {KindOutput, {"TREEOUTPUT", F::NumberedOutput}, {H::OutputBranch, ""}, P::OutputOverview, always<I::Output>, enabled},
    {KindOutputStart, {"TREEOUTSMODE", F::NumberedOutput}, {H::OutputBranch, "start"}, P::OutputStart, outputStartIcon, notSystemOutput},
    {KindOutputMode, {"TREEOUTTYPE", F::NumberedOutput}, {H::OutputBranch, "mode"}, P::OutputMode, always<I::OutputType>, enabled},
    {KindOutputTimes, {"TREEOUTTIME", F::NumberedOutput}, {H::OutputBranch, "times"}, P::OutputTimes, outputTimesIcon, outputTimesEnabled},
    {KindOutputControlSms, {"TREECONTRSMS", F::NumberedOutput}, {H::OutputBranch, "control-sms"}, P::OutputControlSms, always<I::Sms>, notSystemOutput},
    {KindOutputAnswerSms, {"TREEANSWSMS", F::NumberedOutput}, {H::OutputBranch, "answer-sms"}, P::OutputAnswerSms, always<I::Sms>, notSystemOutput},

    {KindTest, {"TREETEST"}, {H::Alone, "tests"}, P::TestOverview, always<I::Input>, enabled},
    {KindVoltageTest, {"TREEVOLTAGETST"}, {H::Alone, "voltage-test"}, P::TestOverview, voltageTestIcon, enabled},
    {KindVoltageSettings, {"TREEVL_TST_SET"}, {H::Alone, "voltage-settings"}, P::VoltageSettings, always<I::ContactId>, enabled},
    {KindVoltageReports, {"TREEVL_TST_REP"}, {H::Alone, "voltage-reports"}, P::VoltageReports, always<I::Report>, enabled},
    // The voltage test's CLIP has no page of its own.
    {KindVoltageClip, {"TREECLIPTEXT", F::Voltage}, {H::Alone, "voltage-clip"}, P::None, ChannelIcon, ChannelState, {O::VoltageTest, MethodClip}},
    {KindVoltageData, {"TREEDATATEXT", F::Voltage}, {H::Alone, "voltage-data"}, P::VoltageData, ChannelIcon, ChannelState, {O::VoltageTest, MethodData}},
    {KindVoltageSms, {"TREESMSTEXT", F::Voltage}, {H::Alone, "voltage-sms"}, P::VoltageSms, ChannelIcon, ChannelState, {O::VoltageTest, MethodSms}},
    {KindGsmTest, {"TREE_GSM_TEST"}, {H::Alone, "gsm-test"}, P::TestInformation, gsmTestIcon, enabled},
    {KindGsmLevel, {"TREEGSMLEVEL"}, {H::Alone, "gsm-level"}, P::GsmLevel, always<I::Gsm>, enabled},
    {KindGsmTime, {"TREEGSMTIME"}, {H::Alone, "gsm-time"}, P::GsmTime, always<I::OutputTime>, enabled},
    {KindGsmReports, {"TREEREPGSMTST"}, {H::Alone, "gsm-reports"}, P::GsmReports, always<I::Report>, enabled, {}, true},
    {KindGsmClip, {"TREEGSM_CLIP"}, {H::Alone, "gsm-clip"}, P::GsmClip, ChannelIcon, ChannelState, {O::GsmTest, MethodClip}},
    {KindGsmData, {"TREEGSM_DATA"}, {H::Alone, "gsm-data"}, P::TestInformation, ChannelIcon, ChannelState, {O::GsmTest, MethodData}},
    {KindGsmSms, {"TREEGSM_SMS"}, {H::Alone, "gsm-sms"}, P::GsmSms, ChannelIcon, ChannelState, {O::GsmTest, MethodSms}},
    {KindPeriodicTest, {"TREEPERTEST"}, {H::Alone, "periodic-test"}, P::TestInformation, periodicTestIcon, enabled},
    {KindPeriodicTime, {"TREETIME", F::Periodic}, {H::Alone, "periodic-time"}, P::PeriodicTime, always<I::Time>, enabled},
    {KindPeriodicReports, {"TREEREPPERTST"}, {H::Alone, "periodic-reports"}, P::PeriodicReports, always<I::Report>, enabled, {}, true},
    {KindPeriodicClip, {"TREECLIPTEXT", F::Periodic}, {H::Alone, "periodic-clip"}, P::PeriodicClip, ChannelIcon, ChannelState, {O::PeriodicTest, MethodClip}},
    {KindPeriodicData, {"TREEDATATEXT", F::Periodic}, {H::Alone, "periodic-data"}, P::PeriodicData, ChannelIcon, ChannelState, {O::PeriodicTest, MethodData}},
    {KindPeriodicSms, {"TREESMSTEXT", F::Periodic}, {H::Alone, "periodic-sms"}, P::PeriodicSms, ChannelIcon, ChannelState, {O::PeriodicTest, MethodSms}},

    {KindExternalPanel, {"TREE_EXT_PANEL"}, {H::Alone, "external-panel"}, P::ExternalPanel, always<I::ExternalPanel>, enabled},
    {KindPhoneBook, {"TREEPHONE"}, {H::Alone, "phone-book"}, P::PhoneBook, always<I::Phone>, enabled},
    {KindSmsCentre, {"TREESMSCENTRE"}, {H::Alone, "sms-centre"}, P::SmsCentre, always<I::Phone>, enabled},
    {KindPin, {"TREEPIN"}, {H::Alone, "pin"}, P::Pin, always<I::Pin>, enabled},
    {KindRequest, {"TREEZAP"}, {H::Alone, "request"}, P::Request, always<I::Request>, enabled},
};
// clang-format on

const NodeKindRow* findKind(int kind) {
    // The first row with the kind wins, so a duplicate row would never be reached; a kind with no
    // row yields null.
    for (const NodeKindRow& entry : nodeKinds)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

bool channelOn(const NodeKindRow& entry, const TreeNode& node, const ConfigurationModel& m) {
    // A Clip node of input 2 is on, enabled and drawn in colour while input 2's ReportMethods has
    // the MethodClip bit set.
    return (ownerMethods(entry.channel.owner, node, m) & entry.channel.method) != 0;
}

} // namespace

const std::vector<TreeNode>& SettingsTreeNodes() {
    // Function-local static initialisation runs once and is thread-safe since C++11; every caller
    // shares the same vector.
    static const std::vector<TreeNode> nodes = buildTree();
    return nodes;
}

std::string NodeCaption(const TreeNode& node, const LanguageTexts& texts) {
    const NodeKindRow* entry = findKind(node.kind);
    if (!entry) return {};
    const Caption& caption = entry->caption;
    switch (caption.form) {
    case CaptionForm::Plain:
        return texts.text(caption.key);
    case CaptionForm::NumberedInput:
        // The number follows the text with no separator, unlike InputAfterBlank.
        return texts.text(caption.key) + std::to_string(node.input);
    case CaptionForm::NumberedOutput:
        return texts.text(caption.key) + std::to_string(node.output);
    case CaptionForm::InputAfterBlank:
        return texts.text(caption.key) + " " + std::to_string(node.input);
    case CaptionForm::Channel:
        // Channel captions need the node's input and the row's panelKey, so they are built by
        // channelCaption.
        return channelCaption(caption.key, caption.panelKey, node, texts);
    case CaptionForm::Periodic:
        // Periodic and Voltage captions name a fixed owner text, so the node's numbers are not
        // used.
        return withOwner(caption.key, "CAPTIONPAGESMSTEXTEx2", texts);
    case CaptionForm::Voltage:
        return withOwner(caption.key, "CAPTIONPAGESMSTEXTEx5", texts);
    }
    return {};
}

namespace {

// A text without its first placeholder and the blanks around it.
std::string withoutPlaceholder(std::string text) {
    // The same scan as fill(), but the first %s or %d is removed rather than replaced.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'd')) {
            text.erase(i, 2);
            break;
        }
    }
    // The text is then trimmed at both ends; a text of blanks only gives an empty string, and
    // "TIME %s " becomes "TIME".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // find_last_not_of cannot return npos here, because find_first_not_of already found a
    // non-blank.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string NodeShortCaption(const TreeNode& node, const LanguageTexts& texts) {
    const NodeKindRow* entry = findKind(node.kind);
    if (!entry) return {};
    const Caption& caption = entry->caption;
    // Ignores the caption form and panelKey and always uses the key's own text, so neither a
    // number nor an owner phrase appears.
    return withoutPlaceholder(texts.text(caption.key));
}

TreeIcon NodeIcon(const TreeNode& node, const ConfigurationModel& m) {
    const NodeKindRow* entry = findKind(node.kind);
    // A kind with no row falls back to the DataOff icon.
    if (!entry) return TreeIcon::DataOff;
    if (entry->icon) return entry->icon(node, m);
    return channelIcon(entry->channel.method, channelOn(*entry, node, m));
}

bool NodeEnabled(const TreeNode& node, const ConfigurationModel& m) {
    const NodeKindRow* entry = findKind(node.kind);
    if (!entry) return true;
    // A kind with no row counts as enabled; a channel row is enabled exactly while its method bit
    // is set.
    return entry->enabled ? entry->enabled(node, m) : channelOn(*entry, node, m);
}

PageId NodePage(int kind) {
    const NodeKindRow* entry = findKind(kind);
    return entry ? entry->page : PageId::None;
}

std::string NodeHelpAnchor(const TreeNode& node) {
    const NodeKindRow* entry = findKind(node.kind);
    if (!entry) return {};
    // An Alone row returns its slug as it is. An owned row joins owner and slug with a dash, or
    // gives the owner alone when the slug is empty: the input node of input 2 gives "input-2", and
    // the panel's Clip node gives "panel-clip".
    const std::string owner = helpOwner(entry->help, node);
    if (owner.empty()) return entry->help.slug;
    return *entry->help.slug ? owner + "-" + entry->help.slug : owner;
}

bool ExpandsWhenSelected(int kind) {
    const NodeKindRow* entry = findKind(kind);
    // A kind with no row never expands.
    return entry && entry->expandsWhenSelected;
}

} // namespace skarvion
