#pragma once

// The settings tree as data: its 92 nodes in display order, and one row per
// node kind that gives its caption, page, icon and enabled state from the
// model. The tree widget only shows what these functions say.

#include "locale/language_texts.h"
#include "model/configuration_model.h"

#include <string>
#include <vector>

namespace skarvion {

enum NodeKind : int {
    KindSettings = 0,
    KindWorkMode = 1,
    KindInput = 2,
    KindOutput = 3,
    KindTest = 4,
    KindInputTime = 5,
    KindReport = 7,
    KindPin = 8,
    KindPhoneBook = 9,
    KindSms = 10,
    KindAlarm = 11,
    KindExtraInfo = 12,
    KindClip = 13,
    KindData = 14,
    KindSignal = 15,
    KindGsmTest = 17,
    KindPeriodicTest = 18,
    KindPeriodicTime = 19,
    KindPeriodicSms = 20,
    KindPeriodicClip = 21,
    KindPeriodicData = 22,
    KindGsmLevel = 23,
    KindGsmReports = 24,
    KindGsmSms = 25,
    KindGsmClip = 26,
    KindGsmData = 27,
    KindGsmTime = 29,
    KindVoltageTest = 35,
    KindVoltageReports = 36,
    KindVoltageSettings = 37,
    KindVoltageClip = 38,
    KindVoltageData = 39,
    KindVoltageSms = 40,
    KindSmsCentre = 43,
    KindPrintInfo = 44,
    KindSerialNumber = 45,
    KindComment = 47,
    KindSimPhone = 48,
    KindSimRegNumber = 49,
    KindFirmware = 50,
    KindOutputMode = 51,
    KindOutputControlSms = 52,
    KindOutputAnswerSms = 53,
    KindOutputStart = 54,
    KindOutputTimes = 55,
    KindPeriodicReports = 56,
    KindRequest = 57,
    KindExternalPanel = 60,
};

struct TreeNode {
    int kind = 0;
    int input = 0;   // 1..4 for an input's nodes, 5 for the panel report branch
    int output = 0;  // 1..3 for an output's nodes
    int parent = -1; // index of the parent node, -1 for a root
};

// All nodes, parents before their children, siblings in display order.
const std::vector<TreeNode>& SettingsTreeNodes();

// The current node context the pages work on.
struct NodeContext {
    int kind = 0;
    int input = 0;
    int output = 0;
};

enum class TreeIcon {
    ProjectInfo,
    WorkMode,
    Input,
    InputDisabled,
    InputHanded,
    Output,
    Time,
    Report,
    Pin,
    Phone,
    Sms,
    SmsOff,
    Alarm,
    AlarmOff,
    Clip,
    ClipOff,
    Data,
    DataOff,
    ContactId,
    ContactIdOff,
    Signal,
    Gsm,
    OutputTime,
    OutputTimeOff,
    PrintInfo,
    SerialNumber,
    Comment,
    RegNumber,
    Firmware,
    OutputType,
    OutputOn,
    OutputOff,
    Request,
    ExternalPanel,
};

// The pages of the page area. A page may serve several node kinds; it is
// made once and filled for the node selected.
enum class PageId {
    None, // the page area keeps the page in front
    ProjectOverview,
    WorkMode,
    Input,
    InputSignal,
    InputTimes,
    InputReport,
    ContactId,
    AlarmChannel,
    SmsChannel,
    ClipChannel,
    DataChannel,
    OutputOverview,
    OutputStart,
    OutputMode,
    OutputTimes,
    OutputControlSms,
    OutputAnswerSms,
    TestOverview,
    TestInformation,
    PeriodicTime,
    PeriodicReports,
    PeriodicSms,
    PeriodicClip,
    PeriodicData,
    GsmLevel,
    GsmTime,
    GsmReports,
    GsmSms,
    GsmClip,
    VoltageSettings,
    VoltageReports,
    VoltageData,
    VoltageSms,
    PrintInfoOverview,
    SerialNumber,
    SimRegNumber,
    SimPhone,
    Firmware,
    Comment,
    PhoneBook,
    Pin,
    SmsCentre,
    ExternalPanel,
    Request,
};

constexpr int PageCount = static_cast<int>(PageId::Request) + 1;

// Windows-1251 caption of a node in the current language.
std::string NodeCaption(const TreeNode& node, const LanguageTexts& texts);

// The caption without the number or owner it carries ("Время" for the time
// node of input 2), for naming a node below the one that says whose it is.
std::string NodeShortCaption(const TreeNode& node, const LanguageTexts& texts);

TreeIcon NodeIcon(const TreeNode& node, const ConfigurationModel& model);

bool NodeEnabled(const TreeNode& node, const ConfigurationModel& model);

// The page a node kind shows.
PageId NodePage(int kind);

// Report nodes expand their whole subtree when selected.
bool ExpandsWhenSelected(int kind);

// The anchor of the manual's section about a node: "input-2-time",
// "panel-clip", "output-3-mode", "gsm-level".
std::string NodeHelpAnchor(const TreeNode& node);

} // namespace skarvion
