/*
 * Turns a model difference into words a user knows: a JSON path such as "Inputs[1].ReactionTime"
 * becomes the settings-tree path and on-page caption of the field, and a raw value becomes the
 * text its page shows. parsePath splits the path, findSpec looks it up in the fieldNames table and
 * then in the CLIP tables, nodeOf picks the tree node, and nodePath and captionOf build the two
 * halves of the name. FieldValueText formats a value by the row's Format, and DescribeFieldChange
 * joins the name with both values. All lookups read the static tables and SettingsTreeNodes();
 * nothing is written.
 */
#include "editor/field_names.h"

#include "editor/settings_tree.h"
#include "locale/language_table.h"
#include "model/windows1251.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <optional>
#include <span>

namespace skarvion {

namespace {

// Which part of the model a field belongs to.
enum class Record { Top, Phone, Input, Output, PrintInfo };

// How a value is written.
enum class Format {
    // Number and Text rows both come out of numberText as plain digits; a Text value is sent to
    // decodeJsonText before that.
    Number,
    Text,
    OnOff,         // 1 on, 0 off
    OffOn,         // stored the other way round: 0 on, 1 off
    OrAnd,         // 1 OR, 0 AND
    Methods,       // report channel bits
    Phone,         // a phone-book entry, 0 none
    HalfSeconds,   // 5 is 2.5 s
    TensOfSeconds, // 3 is 30 s
    Choice,        // the value picks one of `choices` (language keys), counted from `first`
    FixedChoice,   // the same, with texts that no language changes
    KeyPerValue,   // the text of key `keyPrefix` + the value
    Input,         // an input number, 0 none
};

// How the elements of a list field are told apart.
enum class Elements { Numbered, Priorities };

// The caption of a field on its page. Without a key or a fixed text the
// node alone names the field, unless the field is `technical`: no page edits
// it, so its name in the model stands in.
struct Caption {
    // Looked up with captionText and checked first in captionOf, so a key wins over `fixed` and
    // `technical`.
    const char* key = nullptr;
    const char* fixed = nullptr; // a text that is the same in every language ("DATA")
    int number = 0;              // written after the caption: "Номер телефона 2"
    const char* detail = nullptr; // a second key after the first: "AC настройки › Включить"
    // captionOf then uses the path's own field name as the caption, so "Inputs[0].Blocked" is
    // captioned "Blocked".
    bool technical = false;
};

// One row of fieldNames. findSpec returns the first row that matches, so the order of rows decides
// which row a field gets.
struct FieldNameSpec {
    Record record;
    const char* field; // the model's name of the field, as in its JSON path
    int kind;          // the node kind of the page that shows it
    Caption caption;
    Format format = Format::Number;
    // Indexed by value minus `first`; a value outside the list is shown as its digits.
    std::span<const char* const> choices = {};
    int first = 0;                   // the value of the first choice
    const char* keyPrefix = nullptr; // KeyPerValue
    Elements elements = Elements::Numbered;
    // Compared with the path's index plus one, so onlyRecord 3 matches "Inputs[2]". A path with no
    // index gives 0 and never matches a nonzero onlyRecord.
    int onlyRecord = 0; // a row for one input record only (1-based); 0 for all
    // Used by nodeOf only when the path has no index, as the number that the node's input or
    // output must have.
    int owner = 0;      // the input or output number of the node of a top-level field
};

// The remaining members keep their defaults: no detail, not technical.
Caption key(const char* k, int number = 0) {
    return {k, nullptr, number};
}
// A two-part caption joined by NameSeparator, such as a dialog name followed by one of its
// settings.
Caption keys(const char* k, const char* detail) {
    return {k, nullptr, 0, detail};
}
// Copied into the caption unchanged by captionOf, whatever the language.
Caption fixed(const char* text) {
    return {nullptr, text};
}
// All members empty, so the caption is empty unless an element index follows; the name is then the
// node path alone.
constexpr Caption NodeAlone{};
// Only the flag is set, so captionOf falls through to the field's model name.
constexpr Caption Technical{nullptr, nullptr, 0, nullptr, true};

// Each list is indexed by the stored value minus the row's `first`, so the order of its entries
// must follow the values.
const char* const signalTypes[] = {"REP_SIGNAL1", "REP_SIGNAL2", "REP_SIGNAL3", "REP_SIGNAL4",
                                   "REP_SIGNAL5"};
const char* const armingSources[] = {"FIELD_ARM_INPUT1", "FIELD_ARM_KEY"};
const char* const zoneTypes[] = {"CP_DOPPARAM_WMVAL10", "CP_DOPPARAM_WMVAL11",
                                 "CP_DOPPARAM_WMVAL12", "CP_DOPPARAM_WMVAL13"};
const char* const outputTypes[] = {"REP_OUTTYPEVAL1", "REP_OUTTYPEVAL2", "REP_OUTTYPEVAL3",
                                   "REP_OUTTYPEVAL4"};
const char* const operatingModes[] = {"CP_DOPPARAM_WMVAL1", "CP_DOPPARAM_WMVAL2"};
// Used with FixedChoice, so these texts are shown as written rather than looked up as keys.
const char* const dataProtocols[] = {"v.32", "v.110"};

// A field with a number in its name ("VoltSmsPhone2") and its caption numbered alike.
FieldNameSpec phoneRow(Record record, const char* field, int kind, int number) {
    // The caption number is what tells apart rows that share one caption key: "VoltSmsPhone2" gets
    // the SMS_REP_PHON text followed by " 2".
    return {record, field, kind, key("SMS_REP_PHON", number), Format::Phone};
}

using R = Record;
using F = Format;

// Every field of the model. A row for one input record comes before the row
// for all of them.
// clang-format off
const FieldNameSpec fieldNames[] = {
    // Account and periodic test.
    {R::Top, "AccountNumber", KindWorkMode, key("REP_CIDVAL1"), F::Text},
    {R::Top, "TestEnabled", KindPeriodicTest, key("LIST_CAPT_ENTEST"), F::OnOff},
    {R::Top, "TestMethods", KindPeriodicReports, key("FIELD_CHANNELS"), F::Methods},
    {R::Top, "TestDays", KindPeriodicTime, key("REP_INP_TS_DPRM1"), F::KeyPerValue, {}, 0, "REP_PRTSDAY"},
    {R::Top, "TestHours", KindPeriodicTime, key("REP_INP_TS_DPRM2"), F::KeyPerValue, {}, 0, "REP_PRTSHOUR"},
    {R::Top, "TestMinutes", KindPeriodicTime, key("REP_INP_TS_DPRM3"), F::KeyPerValue, {}, 0, "REP_PRTSMIN"},
    {R::Top, "TestSmsPhones", KindPeriodicSms, key("SMS_REP_PHON"), F::Phone},
    {R::Top, "TestSmsText", KindPeriodicSms, key("SMS_REP_EVEN"), F::Text},
    {R::Top, "TestSmsText2", KindPeriodicSms, Technical, F::Text},
    phoneRow(R::Top, "TestDataPhone1", KindPeriodicData, 1),
    phoneRow(R::Top, "TestDataPhone2", KindPeriodicData, 2),
    phoneRow(R::Top, "TestDataPhone3", KindPeriodicData, 3),
    {R::Top, "TestEventCode", KindPeriodicData, key("REP_CIDVAL2"), F::Text},
    {R::Top, "TestCondition", KindPeriodicReports, key("LblCondition"), F::OrAnd},
    {R::Top, "TestPriorities", KindPeriodicReports, key("LblPriority")},
    {R::Top, "AcEventCode", KindVoltageData, key("VOLT_CODE_AC_TST"), F::Text},

    // Supply voltage.
    {R::Top, "AcTestEnabled", KindVoltageSettings, keys("VOLTAGE_AC_SETCAP", "LIST_CAPT_ENTEST"), F::OnOff},
    {R::Top, "DcTestEnabled", KindVoltageSettings, keys("VOLTAGE_DC_SETCAP", "LIST_CAPT_ENTEST"), F::OnOff},
    {R::Top, "AcDataNoRestore", KindVoltageData, key("VOLT_AC_DIS_RMES"), F::OnOff},
    {R::Top, "DcDataNoRestore", KindVoltageData, key("VOLT_DC_DIS_RMES"), F::OnOff},
    {R::Top, "AcSmsNoRestore", KindVoltageSms, key("VOLT_AC_DIS_RMES"), F::OnOff},
    {R::Top, "DcSmsNoRestore", KindVoltageSms, key("VOLT_DC_DIS_RMES"), F::OnOff},
    {R::Top, "VoltMethods", KindVoltageReports, key("FIELD_CHANNELS"), F::Methods},
    phoneRow(R::Top, "VoltSmsPhone1", KindVoltageSms, 1),
    phoneRow(R::Top, "VoltSmsPhone2", KindVoltageSms, 2),
    phoneRow(R::Top, "VoltSmsPhone3", KindVoltageSms, 3),
    phoneRow(R::Top, "VoltDataPhone1", KindVoltageData, 1),
    phoneRow(R::Top, "VoltDataPhone2", KindVoltageData, 2),
    {R::Top, "DcEventCode", KindVoltageData, key("VOLT_CODE_DC_TST"), F::Text},

    // GSM signal.
    {R::Top, "GsmTestEnabled", KindGsmTest, key("LIST_CAPT_ENTEST"), F::OnOff},
    {R::Top, "GsmMethods", KindGsmReports, key("FIELD_CHANNELS"), F::Methods},
    {R::Top, "GsmSignalLevel", KindGsmLevel, NodeAlone, F::KeyPerValue, {}, 0, "REP_GSMSIGNVAL"},
    {R::Top, "GsmValue2", KindGsmLevel, Technical},
    {R::Top, "GsmLowTime", KindGsmTime, key("LIST_TIME_VAL1"), F::TensOfSeconds},
    {R::Top, "GsmNormalTime", KindGsmTime, key("LIST_TIME_VAL3"), F::TensOfSeconds},
    {R::Top, "GsmNoRestore", KindGsmSms, key("LIST_GSMSMS_VAL1"), F::OnOff},
    {R::Top, "GsmBlocked", KindGsmReports, Technical},
    phoneRow(R::Top, "GsmSmsPhone1", KindGsmSms, 1),
    phoneRow(R::Top, "GsmSmsPhone2", KindGsmSms, 2),
    phoneRow(R::Top, "GsmSmsPhone3", KindGsmSms, 3),
    {R::Top, "GsmSmsText", KindGsmSms, key("SMS_REP_EVEN"), F::Text},
    {R::Top, "GsmRestoreText", KindGsmSms, key("SMS_REP_REST"), F::Text},
    {R::Top, "GsmDataPhones", KindGsmData, key("SMS_REP_PHON"), F::Phone},
    {R::Top, "GsmDataIsDtmf", KindGsmData, key("FIELD_DTMF"), F::OnOff},
    {R::Top, "GsmEventCode", KindGsmData, key("REP_CIDVAL2"), F::Text},
    {R::Top, "GsmPriorities", KindGsmReports, key("LblPriority")},

    // Phone book.
    {R::Phone, "Number", KindPhoneBook, key("LIST_REPORT_VAL1"), F::Text},
    {R::Phone, "Name", KindPhoneBook, key("FIELD_PHONE_NAME"), F::Text},
    {R::Phone, "Empty", KindPhoneBook, key("FIELD_PHONE_EMPTY"), F::OnOff},

    // Inputs; record 5 is the arming and disarming report.
    {R::Input, "OutputLink", KindReport, key("FIELD_ARM_CONFIRM"), F::OnOff, {}, 0, nullptr, Elements::Numbered, ArmingRecord},
    {R::Input, "OutputLink", KindInput, key("CP_DOPPARAM_WMVAL9"), F::OnOff},
    {R::Input, "Number", KindInput, Technical},
    {R::Input, "Enabled", KindInput, key("LIST_DESCR_INPUT"), F::OnOff},
    {R::Input, "ReportMethods", KindReport, key("FIELD_CHANNELS"), F::Methods},
    {R::Input, "SignalType", KindWorkMode, key("FIELD_ARM_SOURCE"), F::Choice, armingSources, 0, nullptr, Elements::Numbered, ArmingRecord},
    {R::Input, "SignalType", KindSignal, NodeAlone, F::Choice, signalTypes},
    {R::Input, "ReactionTime", KindInputTime, key("LIST_TIME_VAL1"), F::HalfSeconds},
    {R::Input, "RestoreTime", KindInputTime, key("LIST_TIME_VAL2"), F::HalfSeconds},
    {R::Input, "LockoutTime", KindInputTime, key("LIST_TIME_VAL3"), F::HalfSeconds},
    {R::Input, "SmsPhones", KindSms, key("SMS_REP_PHON"), F::Phone},
    {R::Input, "AlarmText", KindSms, key("SMS_REP_EVEN2"), F::Text, {}, 0, nullptr, Elements::Numbered, ArmingRecord},
    {R::Input, "AlarmText", KindSms, key("SMS_REP_EVEN"), F::Text},
    {R::Input, "RestoreText", KindSms, key("SMS_REP_REST2"), F::Text, {}, 0, nullptr, Elements::Numbered, ArmingRecord},
    {R::Input, "RestoreText", KindSms, key("SMS_REP_REST"), F::Text},
    {R::Input, "SmsNoRestore", KindSms, key("REP_CIDVAL5P"), F::OffOn, {}, 0, nullptr, Elements::Numbered, ArmingRecord},
    {R::Input, "SmsNoRestore", KindSms, key("REP_CIDVAL5"), F::OffOn},
    {R::Input, "AlarmPhones", KindAlarm, key("SMS_REP_PHON"), F::Phone},
    {R::Input, "AlarmCondition", KindAlarm, key("LblCondition"), F::OrAnd},
    phoneRow(R::Input, "DataPhone1", KindData, 1),
    phoneRow(R::Input, "DataPhone2", KindData, 2),
    phoneRow(R::Input, "DataPhone3", KindData, 3),
    {R::Input, "DataIsDtmf", KindReport, key("FIELD_DTMF"), F::OnOff},
    {R::Input, "EventCode", KindData, key("REP_CIDVAL2"), F::Text},
    {R::Input, "DataCondition", KindData, key("LblCondition"), F::OrAnd},
    {R::Input, "DataNoRestore", KindData, key("REP_CIDVAL5P"), F::OnOff, {}, 0, nullptr, Elements::Numbered, ArmingRecord},
    {R::Input, "DataNoRestore", KindData, key("REP_CIDVAL5"), F::OnOff},
    {R::Input, "ReportCondition", KindReport, key("LblCondition"), F::OrAnd},
    {R::Input, "ZoneType", KindExtraInfo, key("CP_DOPPARAM_WMVAL6"), F::Choice, zoneTypes},
    {R::Input, "SwingerCount", KindExtraInfo, key("CP_DOPPARAM_WMVAL15")},
    {R::Input, "Priorities", KindReport, key("LblPriority"), F::Number, {}, 0, nullptr, Elements::Priorities},
    {R::Input, "Blocked", KindReport, Technical},
    {R::Input, "RussianTexts", KindSms, key("FIELD_RUSSIAN_TEXTS"), F::OnOff},

    // Outputs.
    {R::Output, "Number", KindOutput, Technical},
    {R::Output, "StartState", KindOutputStart, NodeAlone, F::OffOn},
    {R::Output, "OutputType", KindOutputMode, NodeAlone, F::Choice, outputTypes},
    {R::Output, "PulseTime", KindOutputTimes, key("LIST_TIMEOUT_VAL"), F::HalfSeconds},
    {R::Output, "Word8", KindOutput, Technical},
    {R::Output, "Word10", KindOutput, Technical},
    {R::Output, "SmsControlPhone", KindOutputControlSms, key("SMS_REP_PHON"), F::Phone},
    {R::Output, "OnText", KindOutputControlSms, key("LIST_CONSMS_VAL1"), F::Text},
    {R::Output, "OffText", KindOutputControlSms, key("LIST_CONSMS_VAL2"), F::Text},
    {R::Output, "AnswerPhone", KindOutputAnswerSms, key("SMS_REP_PHON"), F::Phone},
    {R::Output, "OnAnswerText", KindOutputAnswerSms, key("LIST_ANSSMS_VAL1"), F::Text},
    {R::Output, "OffAnswerText", KindOutputAnswerSms, key("LIST_ANSSMS_VAL2"), F::Text},

    // Device parameters: the audio dialog of the status bar, then the pages.
    {R::Top, "AudioTxGain", KindSettings, keys("FIELD_AUDIO", "FIELD_AUDIO_TX")},
    {R::Top, "AudioRxGain", KindSettings, keys("FIELD_AUDIO", "FIELD_AUDIO_RX")},
    {R::Top, "AudioCycleCount", KindSettings, keys("FIELD_AUDIO", "FIELD_AUDIO_CYCLES")},
    {R::Top, "AudioTimeout", KindSettings, keys("FIELD_AUDIO", "FIELD_AUDIO_TIMEOUT"), F::TensOfSeconds},
    {R::Top, "DataProtocol", KindSettings, keys("FIELD_AUDIO", "FIELD_DATA_PROTOCOL"), F::FixedChoice, dataProtocols},
    {R::Top, "PinCode", KindPin, NodeAlone, F::Text},
    {R::Top, "SmsCentreNumber", KindSmsCentre, NodeAlone, F::Text},
    {R::Top, "OutputLinkedInput", KindOutput, key("LIST_CAPT_ENPOSTAN"), F::Input, {}, 0, nullptr, Elements::Numbered, 0, 2},
    phoneRow(R::Top, "CrowPhone1", KindExternalPanel, 1),
    phoneRow(R::Top, "CrowPhone2", KindExternalPanel, 2),
    phoneRow(R::Top, "CrowPhone3", KindExternalPanel, 3),
    {R::Top, "CrowByte", KindExternalPanel, Technical},
    {R::Top, "CrowPhone2Used", KindExternalPanel, {"SMS_REP_PHON", nullptr, 2, "FIELD_IN_USE"}, F::OnOff},
    {R::Top, "CrowPhone3Used", KindExternalPanel, {"SMS_REP_PHON", nullptr, 3, "FIELD_IN_USE"}, F::OnOff},
    {R::Top, "CrowDataEnabled", KindExternalPanel, fixed("DATA"), F::OnOff},
    {R::Top, "CrowSmsEnabled", KindExternalPanel, fixed("SMS"), F::OnOff},
    {R::Top, "CrowCondition", KindExternalPanel, key("LblCondition"), F::OrAnd},
    {R::Top, "CrowAccount", KindExternalPanel, key("REP_CIDVAL1"), F::Text},
    {R::Top, "OperatingMode", KindWorkMode, NodeAlone, F::Choice, operatingModes},
    {R::Top, "EntryTime", KindWorkMode, key("CP_DOPPARAM_WMVAL3"), F::TensOfSeconds},
    {R::Top, "ExitTime", KindWorkMode, key("CP_DOPPARAM_WMVAL4"), F::TensOfSeconds},
    {R::Top, "SirenSeconds", KindWorkMode, keys("CP_DOPPARAM_WMVAL9", "CP_DOPPARAM_WMVAL8")},
    {R::Top, "SirenMinutes", KindWorkMode, keys("CP_DOPPARAM_WMVAL9", "CP_DOPPARAM_WMVAL7")},
    {R::Top, "SirenTimeEnabled", KindWorkMode, Technical, F::OnOff},

    // Print information.
    {R::PrintInfo, "SerialNumber", KindSerialNumber, NodeAlone, F::Text},
    {R::PrintInfo, "PowerSupplyKind", KindPrintInfo, Technical},
    {R::PrintInfo, "PowerSupplyText", KindPrintInfo, Technical, F::Text},
    {R::PrintInfo, "ReportComment", KindComment, NodeAlone, F::Text},
    {R::PrintInfo, "SimPhoneNumber", KindSimPhone, NodeAlone, F::Text},
    {R::PrintInfo, "SimRegNumber", KindSimRegNumber, NodeAlone, F::Text},
    {R::PrintInfo, "FirmwareVersion", KindFirmware, NodeAlone, F::Text},
};
// clang-format on

// The calls of a CLIP page, the same for an input and the two tests, whose
// fields carry the test's prefix ("TestClipPhone1").
struct ClipField {
    // The field name without its owner's prefix; findSpec strips the prefix before comparing.
    const char* field;
    const char* captionKey;
    Format format;
};

// Names are compared whole, so "ClipPhone2" and "ClipPhone2Used" never match each other.
const ClipField clipFields[] = {
    {"ClipPhone1", "FIELD_CLIP_EVENT1", F::Phone},
    {"ClipPhone2", "FIELD_CLIP_RESTORE1", F::Phone},
    {"ClipPhone2Used", "FIELD_CLIP_RESTORE1_ON", F::OnOff},
    {"ClipPhone3", "FIELD_CLIP_EVENT2", F::Phone},
    {"ClipPhone4", "FIELD_CLIP_RESTORE2", F::Phone},
    {"ClipPhone4Used", "FIELD_CLIP_RESTORE2_ON", F::OnOff},
    {"Clip2Enabled", "FIELD_CLIP_GROUP2", F::OnOff},
};

// The record, field prefix and page kind under which the clipFields set appears.
struct ClipOwner {
    Record record;
    const char* prefix;
    int kind;
};

// The input owner has an empty prefix, so every input field missing from fieldNames is tried
// against the CLIP names unchanged. "TestClipPhone1" is a top-level field that matches the second
// owner and is then looked up as "ClipPhone1".
const ClipOwner clipOwners[] = {
    {R::Input, "", KindClip},
    {R::Top, "Test", KindPeriodicClip},
    {R::Top, "Gsm", KindGsmClip},
};

// The report channels in the order of their bits, and of an input's priorities.
const char* const methodNames[] = {"ALARM", "SMS", "CLIP", "DATA"};
// Indexed by the element of a Priorities list: "Inputs[0].Priorities[2]" is named with "ALARM".
// methodNames above is indexed by bit number instead.
const char* const priorityNames[] = {"DATA", "CLIP", "ALARM", "SMS"};

// A JSON path taken apart: "Inputs[1].SmsPhones[2]" is record Input, index 1,
// field SmsPhones, element 2.
struct FieldPath {
    // Top unless the path names a record.
    Record record = Record::Top;
    // Zero-based index of the record; stays -1 for top-level and PrintInfo fields.
    int index = -1;
    QString field;
    // Zero-based element of a list field; -1 when the path has no trailing brackets.
    int element = -1;
};

// Group 1 and 2 hold an indexed record, group 3 PrintInfo, group 4 the field and group 5 an
// optional element. "Outputs[0].OnText" gives Output, index 0, field OnText; "TestSmsPhones[1]"
// gives Top, field TestSmsPhones, element 1. A deeper or otherwise different path gives nullopt.
std::optional<FieldPath> parsePath(const QString& path) {
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:(PhoneBook|Inputs|Outputs)\[(\d+)\]\.|(PrintInfo)\.)?(\w+)(?:\[(\d+)\])?$)"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch()) return std::nullopt;
    FieldPath parsed;
    const QString record = match.captured(1);
    if (record == QLatin1String("PhoneBook")) parsed.record = Record::Phone;
    if (record == QLatin1String("Inputs")) parsed.record = Record::Input;
    if (record == QLatin1String("Outputs")) parsed.record = Record::Output;
    // PrintInfo has its own group because it is one object with no index.
    if (!match.captured(3).isEmpty()) parsed.record = Record::PrintInfo;
    // Only an indexed record has a group 2, so the index stays -1 for the other cases.
    if (!record.isEmpty()) parsed.index = match.captured(2).toInt();
    parsed.field = match.captured(4);
    if (!match.captured(5).isEmpty()) parsed.element = match.captured(5).toInt();
    return parsed;
}

// Scans every row first, so a field named in fieldNames never reaches the CLIP fallback. Because a
// row for one input record comes before the general row, "Inputs[4].AlarmText" takes the
// onlyRecord row when its onlyRecord is 5, and other inputs skip it.
std::optional<FieldNameSpec> findSpec(const FieldPath& path) {
    for (const FieldNameSpec& entry : fieldNames) {
        if (entry.record != path.record || path.field != QLatin1String(entry.field)) continue;
        if (entry.onlyRecord != 0 && entry.onlyRecord != path.index + 1) continue;
        return entry;
    }
    for (const ClipOwner& owner : clipOwners) {
        if (owner.record != path.record || !path.field.startsWith(QLatin1String(owner.prefix)))
            continue;
        // An empty prefix strips nothing, so the whole field name is compared.
        const QString field = path.field.mid(static_cast<qsizetype>(qstrlen(owner.prefix)));
        for (const ClipField& clip : clipFields)
            if (field == QLatin1String(clip.field))
                return FieldNameSpec{owner.record, clip.field, owner.kind, key(clip.captionKey),
                                     clip.format};
    }
    // NameField then names the field by its raw path, and FieldValueText returns the value
    // unchanged.
    return std::nullopt;
}

// For callers that hold only the path string; a path that does not parse is treated as unknown.
std::optional<FieldNameSpec> findSpec(const QString& path) {
    const auto parsed = parsePath(path);
    return parsed ? findSpec(*parsed) : std::nullopt;
}

// A caption as a name: without the blanks and colon that set it before its control.
QString captionText(const LanguageTexts& texts, const char* key) {
    QString text = uiText(texts, key).trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    if (text.startsWith(QLatin1String("- "))) text = text.mid(2);
    return text;
}

// Kind must match first. Input and output nodes must carry the very number. For other records, 0
// accepts any node of the kind, and any other number accepts a node whose input or output number
// equals it.
bool matches(const TreeNode& node, int kind, Record record, int number) {
    if (node.kind != kind) return false;
    switch (record) {
    case Record::Input:
        return node.input == number;
    case Record::Output:
        return node.output == number;
    default:
        return number == 0 || node.input == number || node.output == number;
    }
}

// Returns the first matching node in SettingsTreeNodes() order, or -1 when none matches.
int findNode(int kind, Record record, int number) {
    const auto& nodes = SettingsTreeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (matches(nodes[i], kind, record, number)) return static_cast<int>(i);
    return -1;
}

// The node of the field's page; the node of its record when that page has
// no node for this record (the times of the arming record).
int nodeOf(const FieldNameSpec& entry, const FieldPath& path) {
    // The phone book is one node for all its entries.
    const int number = path.record == Record::Phone ? 0
                       : path.index >= 0            ? path.index + 1
                                                    : entry.owner;
    // The number is 0 for the phone book, the index plus one for a record ("Inputs[1]" looks for
    // input 2) and the row's owner otherwise. With owner 0 a top-level field lands on the first
    // node of its kind.
    if (const int node = findNode(entry.kind, path.record, number); node >= 0) return node;
    // When the field's page has no node for this record, the record's own node stands in. If that
    // lookup fails too, -1 is returned, and nodePath then yields an empty path because its loop
    // never runs.
    switch (path.record) {
    case Record::Input:
        return number == ArmingRecord ? findNode(KindWorkMode, Record::Top, 0)
                                      : findNode(KindInput, Record::Input, number);
    case Record::Output:
        return findNode(KindOutput, Record::Output, number);
    default:
        return 0;
    }
}

// Follows parent links from the node up to the root, where parent is negative, and prepends each
// caption, so the outermost node comes first. The root uses its full caption and every node below
// it the short one; captions are Windows-1251 and are converted before trimming.
QString nodePath(int index, const LanguageTexts& texts) {
    const auto& nodes = SettingsTreeNodes();
    QStringList parts;
    for (int i = index; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
        const TreeNode& node = nodes[static_cast<std::size_t>(i)];
        const std::string caption =
            node.parent < 0 ? NodeCaption(node, texts) : NodeShortCaption(node, texts);
        parts.prepend(FromWindows1251(caption).trimmed());
    }
    return parts.join(QString::fromUtf8(NameSeparator));
}

// Priorities elements 0 to 3 get channel names; any other element is shown 1-based, so element 2
// becomes "3".
QString elementName(const FieldNameSpec& entry, int element) {
    if (entry.elements == Elements::Priorities && element < 4)
        return QString::fromLatin1(priorityNames[element]);
    return QString::number(element + 1);
}

// Parts are added in a fixed order: base text, caption number, element and detail.
// "CrowPhone2Used" becomes the SMS_REP_PHON text, " 2", NameSeparator and the FIELD_IN_USE text.
// An element after an empty caption gets no leading blank.
QString captionOf(const FieldNameSpec& entry, const FieldPath& path, const LanguageTexts& texts) {
    const Caption& c = entry.caption;
    QString caption = c.key         ? captionText(texts, c.key)
                      : c.fixed     ? QString::fromLatin1(c.fixed)
                      : c.technical ? path.field
                                    : QString();
    if (c.number) caption += QLatin1Char(' ') + QString::number(c.number);
    if (path.element >= 0)
        caption += (caption.isEmpty() ? QString() : QStringLiteral(" ")) +
                   elementName(entry, path.element);
    if (c.detail) caption += QString::fromUtf8(NameSeparator) + captionText(texts, c.detail);
    return caption;
}

// A Text value arrives as a JSON string literal with quotes and escapes. Wrapping it in brackets
// makes a parseable array whose first item is the decoded text, which is then shown in plain
// quotes. A value that does not parse as a string is returned as it came.
QString decodeJsonText(const QString& value) {
    const QJsonDocument document = QJsonDocument::fromJson(('[' + value + ']').toUtf8());
    if (!document.isArray() || !document.array().first().isString()) return value;
    return '"' + document.array().first().toString() + '"';
}

// Bits 0 to 3 follow methodNames, so 5 (bits 0 and 2) gives "ALARM, CLIP". 0 gives the
// PRINF_Z_PHONENUM caption, and anything outside 0 to 15 is shown as digits.
QString methodsText(long long value, const LanguageTexts& texts) {
    if (value == 0) return captionText(texts, "PRINF_Z_PHONENUM");
    if (value < 0 || value > 15) return QString::number(value);
    QStringList names;
    for (int bit = 0; bit < 4; ++bit)
        if (value & (1 << bit)) names << QString::fromLatin1(methodNames[bit]);
    return names.join(QStringLiteral(", "));
}

// Half-seconds as the pages show them: whole seconds and a tenths digit.
QString halfSecondsText(long long value, const LanguageTexts& texts) {
    const QString point = QStringLiteral(",");
    return QString::number(value / 2) + point +
           (value % 2 ? QStringLiteral("5") : QStringLiteral("0")) + QLatin1Char(' ') +
           captionText(texts, "LIST_TIME_VAL4");
}

// With `first` 0, ZoneType 2 picks zoneTypes[2], while 7 is past the end and is shown as "7".
QString choiceText(const FieldNameSpec& entry, long long value, const LanguageTexts& texts) {
    const long long index = value - entry.first;
    if (index < 0 || index >= static_cast<long long>(entry.choices.size()))
        return QString::number(value);
    const char* choice = entry.choices[static_cast<std::size_t>(index)];
    return entry.format == Format::FixedChoice ? QString::fromLatin1(choice)
                                               : captionText(texts, choice);
}

// Picks the text by the row's format; a format with no text of its own leaves the plain digits.
QString numberText(const FieldNameSpec& entry, long long value, const LanguageTexts& texts) {
    const QString number = QString::number(value);
    // Only 1 and 0 have captions; any other value of a flag is shown as digits.
    const auto flag = [&](const char* on, const char* off) {
        return value == 1 ? captionText(texts, on) : value == 0 ? captionText(texts, off) : number;
    };
    switch (entry.format) {
    case Format::OnOff:
        return flag("REP_OUTENVAL1", "REP_OUTENVAL2");
    case Format::OffOn:
        // OffOn swaps the two keys, so a stored 0 reads as on.
        return flag("REP_OUTENVAL2", "REP_OUTENVAL1");
    case Format::OrAnd:
        return flag("LblOr", "LblAnd");
    case Format::Methods:
        return methodsText(value, texts);
    case Format::Phone:
        // 0 means no phone and gets the PRINF_Z_PHONENUM caption; 3 gives the U3_PHONE caption
        // followed by " 3".
        return value == 0 ? captionText(texts, "PRINF_Z_PHONENUM")
                          : captionText(texts, "U3_PHONE") + QLatin1Char(' ') + number;
    case Format::Input:
        return value == 0 ? captionText(texts, "PRINF_Z_PHONENUM")
                          : captionText(texts, "TREEINPUT") + QLatin1Char(' ') + number;
    case Format::HalfSeconds:
        return halfSecondsText(value, texts);
    case Format::TensOfSeconds:
        // The stored value counts tens of seconds, so 3 is written as "30" followed by the unit.
        return QString::number(value * 10) + QLatin1Char(' ') +
               captionText(texts, "LIST_TIME_VAL4");
    case Format::Choice:
    case Format::FixedChoice:
        return choiceText(entry, value, texts);
    case Format::KeyPerValue: {
        // Builds the key by appending the digits to the prefix, e.g. TestDays 2 looks up
        // "REP_PRTSDAY2"; a key that languageKeyIndex does not report leaves the digits.
        const std::string valueKey = entry.keyPrefix + number.toStdString();
        return languageKeyIndex(valueKey) ? captionText(texts, valueKey.c_str()) : number;
    }
    case Format::Number:
    case Format::Text:
        break;
    }
    return number;
}

} // namespace

// Joins the two parts with NameSeparator and drops whichever one is empty, so an unknown field,
// whose node path is empty, shows just its caption.
QString FieldName::text() const {
    if (caption.isEmpty()) return nodePath;
    if (nodePath.isEmpty()) return caption;
    return nodePath + QString::fromUtf8(NameSeparator) + caption;
}

// An unknown path yields node -1 and the raw path as its caption, so text() still shows something.
FieldName NameField(const QString& path, const LanguageTexts& texts) {
    const auto parsed = parsePath(path);
    const auto entry = parsed ? findSpec(*parsed) : std::nullopt;
    if (!entry) return {-1, QString(), path};
    FieldName name;
    name.node = nodeOf(*entry, *parsed);
    name.nodePath = nodePath(name.node, texts);
    // Every phone-book entry shares one node, so the entry number is added to the node path
    // 1-based: "PhoneBook[0]" ends in the U3_PHONE caption followed by " 1".
    if (parsed->record == Record::Phone)
        name.nodePath += QString::fromUtf8(NameSeparator) + captionText(texts, "U3_PHONE") +
                         QLatin1Char(' ') + QString::number(parsed->index + 1);
    name.caption = captionOf(*entry, *parsed, texts);
    return name;
}

// Text values are JSON-decoded; any value that parses as an integer goes through numberText; a
// non-numeric value of a number field, or a value of an unknown field, is returned unchanged.
QString FieldValueText(const QString& path, const QString& value, const LanguageTexts& texts) {
    const auto entry = findSpec(path);
    if (!entry) return value;
    if (entry->format == Format::Text) return decodeJsonText(value);
    bool isNumber = false;
    const long long number = value.toLongLong(&isNumber);
    return isNumber ? numberText(*entry, number, texts) : value;
}

// Each value is formatted on its own, with the name parsed once for the label; the result reads
// name, ": ", first value, DifferenceSeparator, second value.
QString DescribeFieldChange(const FieldChange& change, const LanguageTexts& texts) {
    return NameField(change.path, texts).text() + QStringLiteral(": ") +
           FieldValueText(change.path, change.valueA, texts) +
           QString::fromUtf8(DifferenceSeparator) +
           FieldValueText(change.path, change.valueB, texts);
}

} // namespace skarvion
