/*
 * Builds static field tables, one per record type, that give each field its name, member pointer,
 * allowed range and text rule. The helper functions set the range and rule by kind of field, and
 * the macros turn each member name into its name string, so the two always match. The top-level
 * model fields are split into two tables, which the accessors name as coming before the phone book
 * and after the outputs. Each accessor returns a span over its array.
 */
#include "model/model_fields.h"

#include <limits>

namespace skarvion {

namespace {

// Phone fields hold 0 or a phone-book position; phone(k) is indexed from 1 to PhoneBookSize.
constexpr int PhoneRefMax = PhoneBookSize;
// Fifteen is the four low bits all set, which covers the four report methods MethodClip,
// MethodData, MethodAlarm and MethodSms.
constexpr int MaskMax = 15;
// Default byte limit for texts given no other limit.
constexpr int TextMax = 255;
constexpr int SmsTextMax = 20;     // event SMS and answer texts
constexpr int CommandTextMax = 10; // output control texts
constexpr int EventCodeLength = 12;
constexpr int AccountLength = 4;
// Print information texts may run to 65535 bytes.
constexpr int PrintTextMax = 0xFFFF;
// Used for the 16-bit members, so any value of their type passes.
constexpr int Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr int Int16Max = std::numeric_limits<std::int16_t>::max();

// Each helper fills a FieldSpec. number takes an explicit range, flag allows only 0 or 1, phone
// allows 0..PhoneBookSize and mask allows 0..15. Every helper keeps TextRule::Any apart from text,
// print and code.
template <class R, class M>
constexpr FieldSpec<R> number(const char* name, M R::*member, int min, int max) {
    return {name, member, min, max, TextRule::Any};
}
template <class R, class M> constexpr FieldSpec<R> flag(const char* name, M R::*member) {
    return {name, member, 0, 1, TextRule::Any};
}
template <class R, class M> constexpr FieldSpec<R> phone(const char* name, M R::*member) {
    return {name, member, 0, PhoneRefMax, TextRule::Any};
}
template <class R, class M> constexpr FieldSpec<R> mask(const char* name, M R::*member) {
    return {name, member, 0, MaskMax, TextRule::Any};
}
// For texts, max is the byte limit, not a value. It defaults to TextMax with no character rule.
template <class R>
constexpr FieldSpec<R> text(const char* name, Text R::*member, int maxBytes = TextMax,
                            TextRule rule = TextRule::Any) {
    return {name, member, 0, maxBytes, rule};
}
template <class R> constexpr FieldSpec<R> print(const char* name, Text R::*member) {
    return {name, member, 0, PrintTextMax, TextRule::PrintText};
}
// DTMF codes default to the 12-character event code. Account codes pass AccountLength (4).
template <class R>
constexpr FieldSpec<R> code(const char* name, Text R::*member, int length = EventCodeLength) {
    return {name, member, 0, length, TextRule::Dtmf};
}

// #name stringizes the member, so TOP(AccountNumber) expands to "AccountNumber",
// &ConfigurationModel::AccountNumber. A renamed member renames its field along with it.
#define TOP(name) #name, &ConfigurationModel::name
#define INPUT(name) #name, &InputRecord::name
#define OUTPUT(name) #name, &OutputRecord::name
#define INFO(name) #name, &PrintInformation::name
#define ENTRY(name) #name, &PhoneEntry::name

// Groups 1 to 3: account and periodic test, supply voltage, GSM monitoring.
const FieldSpec<ConfigurationModel> topBefore[] = {
    code(TOP(AccountNumber), AccountLength),
    flag(TOP(TestEnabled)),
    mask(TOP(TestMethods)),
    number(TOP(TestDays), 0, 30),
    number(TOP(TestHours), 0, 23),
    number(TOP(TestMinutes), 0, 5),
    phone(TOP(TestSmsPhones)),
    text(TOP(TestSmsText), SmsTextMax),
    text(TOP(TestSmsText2)),
    phone(TOP(TestClipPhone1)),
    phone(TOP(TestClipPhone2)),
    flag(TOP(TestClipPhone2Used)),
    phone(TOP(TestClipPhone3)),
    phone(TOP(TestClipPhone4)),
    flag(TOP(TestClipPhone4Used)),
    flag(TOP(TestClip2Enabled)),
    phone(TOP(TestDataPhone1)),
    phone(TOP(TestDataPhone2)),
    phone(TOP(TestDataPhone3)),
    code(TOP(TestEventCode)),
    flag(TOP(TestCondition)),
    number(TOP(TestPriorities), 0, 255),
    code(TOP(AcEventCode)),

    flag(TOP(AcTestEnabled)),
    flag(TOP(DcTestEnabled)),
    flag(TOP(AcDataNoRestore)),
    flag(TOP(DcDataNoRestore)),
    flag(TOP(AcSmsNoRestore)),
    flag(TOP(DcSmsNoRestore)),
    mask(TOP(VoltMethods)),
    phone(TOP(VoltSmsPhone1)),
    phone(TOP(VoltSmsPhone2)),
    phone(TOP(VoltSmsPhone3)),
    phone(TOP(VoltDataPhone1)),
    phone(TOP(VoltDataPhone2)),
    code(TOP(DcEventCode)),

    flag(TOP(GsmTestEnabled)),
    mask(TOP(GsmMethods)),
    number(TOP(GsmSignalLevel), 1, 4),
    number(TOP(GsmValue2), Int16Min, Int16Max),
    number(TOP(GsmLowTime), 1, 6),
    number(TOP(GsmNormalTime), 1, 12),
    flag(TOP(GsmNoRestore)),
    flag(TOP(GsmBlocked)),
    phone(TOP(GsmSmsPhone1)),
    phone(TOP(GsmSmsPhone2)),
    phone(TOP(GsmSmsPhone3)),
    text(TOP(GsmSmsText), SmsTextMax),
    text(TOP(GsmRestoreText), SmsTextMax),
    phone(TOP(GsmClipPhone1)),
    phone(TOP(GsmClipPhone2)),
    flag(TOP(GsmClipPhone2Used)),
    phone(TOP(GsmClipPhone3)),
    phone(TOP(GsmClipPhone4)),
    flag(TOP(GsmClipPhone4Used)),
    flag(TOP(GsmClip2Enabled)),
    phone(TOP(GsmDataPhones)),
    flag(TOP(GsmDataIsDtmf)),
    code(TOP(GsmEventCode)),
    number(TOP(GsmPriorities), 0, 255),
};

// Group 7: device parameters and control-panel mode.
const FieldSpec<ConfigurationModel> topAfter[] = {
    number(TOP(AudioTxGain), 0, 4),
    number(TOP(AudioRxGain), 0, 4),
    number(TOP(AudioCycleCount), 1, 10),
    number(TOP(AudioTimeout), 1, 9),
    flag(TOP(DataProtocol)),
    text(TOP(PinCode), AccountLength, TextRule::PhoneDigits),
    text(TOP(SmsCentreNumber), PackedNumberDigits, TextRule::PackedNumber),
    number(TOP(OutputLinkedInput), 0, 3),
    phone(TOP(CrowPhone1)),
    phone(TOP(CrowPhone2)),
    phone(TOP(CrowPhone3)),
    number(TOP(CrowByte), 0, 255),
    flag(TOP(CrowPhone2Used)),
    flag(TOP(CrowPhone3Used)),
    flag(TOP(CrowDataEnabled)),
    flag(TOP(CrowSmsEnabled)),
    flag(TOP(CrowCondition)),
    code(TOP(CrowAccount), AccountLength),
    flag(TOP(OperatingMode)),
    number(TOP(EntryTime), 0, 16),
    number(TOP(ExitTime), 1, 16),
    number(TOP(SirenSeconds), 0, 59),
    number(TOP(SirenMinutes), 0, 10),
    flag(TOP(SirenTimeEnabled)),
};

const FieldSpec<PhoneEntry> entryFields[] = {
    // A packed number too, but only while the entry is not Empty: the number
    // of an empty entry is never stored, so the JSON reader checks it by record.
    text(ENTRY(Number)),
    text(ENTRY(Name)),
    flag(ENTRY(Empty)),
};

// SwingerCount starts at 1, and Number runs from 1 to InputCount.
const FieldSpec<InputRecord> inputFields[] = {
    flag(INPUT(OutputLink)),
    number(INPUT(Number), 1, InputCount),
    flag(INPUT(Enabled)),
    mask(INPUT(ReportMethods)),
    number(INPUT(SignalType), 0, 4),
    number(INPUT(ReactionTime), 0, 255),
    number(INPUT(RestoreTime), 0, 255),
    number(INPUT(LockoutTime), 0, 255),
    phone(INPUT(SmsPhones)),
    text(INPUT(AlarmText), SmsTextMax),
    text(INPUT(RestoreText), SmsTextMax),
    flag(INPUT(SmsNoRestore)),
    phone(INPUT(AlarmPhones)),
    flag(INPUT(AlarmCondition)),
    phone(INPUT(ClipPhone1)),
    phone(INPUT(ClipPhone2)),
    flag(INPUT(ClipPhone2Used)),
    phone(INPUT(ClipPhone3)),
    phone(INPUT(ClipPhone4)),
    flag(INPUT(ClipPhone4Used)),
    flag(INPUT(Clip2Enabled)),
    phone(INPUT(DataPhone1)),
    phone(INPUT(DataPhone2)),
    phone(INPUT(DataPhone3)),
    flag(INPUT(DataIsDtmf)),
    code(INPUT(EventCode)),
    flag(INPUT(DataCondition)),
    flag(INPUT(DataNoRestore)),
    flag(INPUT(ReportCondition)),
    number(INPUT(ZoneType), 0, 3),
    number(INPUT(SwingerCount), 1, 255),
    number(INPUT(Priorities), 0, 255),
    flag(INPUT(Blocked)),
    flag(INPUT(RussianTexts)),
};

// Word8 and Word10 take any 16-bit value. Control texts allow 10 bytes and answer texts 20.
const FieldSpec<OutputRecord> outputFields[] = {
    number(OUTPUT(Number), 1, OutputCount),
    flag(OUTPUT(StartState)),
    number(OUTPUT(OutputType), 0, 3),
    number(OUTPUT(PulseTime), 0, 255),
    number(OUTPUT(Word8), Int16Min, Int16Max),
    number(OUTPUT(Word10), Int16Min, Int16Max),
    phone(OUTPUT(SmsControlPhone)),
    text(OUTPUT(OnText), CommandTextMax),
    text(OUTPUT(OffText), CommandTextMax),
    phone(OUTPUT(AnswerPhone)),
    text(OUTPUT(OnAnswerText), SmsTextMax),
    text(OUTPUT(OffAnswerText), SmsTextMax),
};

// Every text here uses TextRule::PrintText, so NUL bytes are kept. PowerSupplyKind is limited to
// 0..2.
const FieldSpec<PrintInformation> printInfoFields[] = {
    print(INFO(SerialNumber)),    number(INFO(PowerSupplyKind), 0, 2), print(INFO(PowerSupplyText)),
    print(INFO(ReportComment)),   print(INFO(SimPhoneNumber)),         print(INFO(SimRegNumber)),
    print(INFO(FirmwareVersion)),
};

#undef TOP
#undef INPUT
#undef OUTPUT
#undef INFO
#undef ENTRY

} // namespace

// Each span covers a whole array whose size comes from its initializer, so adding an entry to a
// table extends what callers walk. The arrays are static, so the spans stay valid for the whole
// program.
std::span<const FieldSpec<ConfigurationModel>> TopFieldsBeforePhoneBook() {
    return topBefore;
}
std::span<const FieldSpec<ConfigurationModel>> TopFieldsAfterOutputs() {
    return topAfter;
}
std::span<const FieldSpec<PhoneEntry>> PhoneEntryFields() {
    return entryFields;
}
std::span<const FieldSpec<InputRecord>> InputFields() {
    return inputFields;
}
std::span<const FieldSpec<OutputRecord>> OutputFields() {
    return outputFields;
}
std::span<const FieldSpec<PrintInformation>> PrintInfoFields() {
    return printInfoFields;
}

} // namespace skarvion
