/*
 * Checks ReportVariable, which yields the Windows-1251 text for one named report variable and one
 * zero-based table record. It works from a ReportSource made of a model, language texts and a name
 * that, when set, takes the model's place in the caption. Each test builds a model, wraps it in a
 * source and compares the values after converting them to UTF-8. The cases cover the placeholders
 * of a fresh model, the values of a full one, the page number, blank fields, both tables, phone
 * status, name matching, language overrides and the PIN.
 */
#include "summary/report_variables.h"

#include "model/model_operations.h"
#include "model/windows1251.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::cp1251;

namespace {

const LanguageTexts& builtInTexts() {
    static const LanguageTexts texts;
    return texts;
}

// The value as UTF-8, so that expectations read as the printed text.
std::string value(const ReportSource& source, const char* name, int record = 0) {
    // Record 0 serves variables that are not table rows.
    return Windows1251ToUtf8(ReportVariable(source, name, record));
}

// Blank fields print as 54 underscores; the comment prints four such lines joined by carriage
// returns.
const std::string Line54(54, '_');

struct VariableCase {
    const char* name;
    std::string expected;
};

void expectValues(const ReportSource& source, const std::vector<VariableCase>& cases) {
    for (const VariableCase& c : cases)
        EXPECT_EQ(value(source, c.name), c.expected) << c.name;
}

} // namespace

TEST(ReportVariables, AFreshConfigurationPrintsItsPlaceholders) {
    const ConfigurationModel m = StartupModel();
    const ReportSource source{m, builtInTexts(), {}};
    // Some empty fields print their caption with nothing after it, as SERIAL does, and others
    // print underscores, as FVERSION and the SIM fields do. The fresh PIN prints 0000, and the SMS
    // centre prints the text that PRINF_Z_PHONENUM overrides.
    expectValues(source, {
                             {"BCAPTION", "Настройки\rSkarvion 2050"},
                             {"SKRMODEL", "Общие настройки устройства SKARVION 2050"},
                             {"SERIAL", "Серийный номер : "},
                             {"FVERSION", "Версия устройства : ___________"},
                             {"PSUPPLY", ""},
                             {"COMMENT", "Комментарии : "},
                             {"BASECOM", Line54 + "\r" + Line54 + "\r" + Line54 + "\r" + Line54},
                             {"DSP_VAR", "Для служебного пользования"},
                             {"LISTNUM", "2/2"}, // the arming record's own switch does not count
                             {"SIMPHONECAP", "Телефонный номер SIM карты"},
                             {"SIMPHONEVAR", Line54},
                             {"SIMREGNCAP", "Регистрационный номер SIM карты"},
                             {"SIMREGNVAL", Line54},
                             {"BASECAPPIN", "PIN код SIM карты : "},
                             {"PINCODE", "0000"},
                             {"SMSCENCAPPH", "Телефон SMS центра "},
                             {"SMSCENTPH", "нет"},
                             {"BASECAPINP", "Входы"},
                             {"BASEINTAB1", "Номер входа"},
                             {"BASEINTAB2", "Вкл/выкл"},
                             {"BASECAPPHON", "Номера телефонов "},
                             {"BASEPHONTAB1", "Номер телефона"},
                             {"BASEPHONTAB2", "Номер пользователя"},
                         });
}

TEST(ReportVariables, AFullConfigurationPrintsItsValues) {
    const ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    const ReportSource source{m, builtInTexts(), cp1251("Скарвион 2050 GSM")};
    // The third source field replaces Skarvion 2050 in the caption. The comment keeps its CRLF at
    // this level; only FillReportText turns line ends into newlines.
    expectValues(source, {
                             {"BCAPTION", "Настройки\rСкарвион 2050 GSM"},
                             {"SERIAL", "Серийный номер : SN-0042"},
                             {"FVERSION", "Версия устройства : v5.10"},
                             {"BASECOM", "Объект: склад\r\nвторой этаж"},
                             {"LISTNUM", "2/6"},
                             {"SIMPHONEVAR", "+79001112233"},
                             {"SIMREGNVAL", "REG-7"},
                             {"PINCODE", "4711"},
                             {"SMSCENTPH", "+79168999100"},
                         });
}

TEST(ReportVariables, PageNumberCountsTheEnabledInputs) {
    ConfigurationModel m = StartupModel();
    // The source is built once, before the loop, so each value must follow the current state of m:
    // no enabled inputs gives 2/2 and all four give 2/6.
    const ReportSource source{m, builtInTexts(), {}};
    const char* expected[] = {"2/2", "2/3", "2/4", "2/5", "2/6"};
    for (int enabled = 0; enabled <= 4; ++enabled) {
        // Inputs are numbered from 1; the first `enabled` of them are switched on and the rest
        // off.
        for (int n = 1; n <= 4; ++n)
            m.input(n).Enabled = n <= enabled ? 1 : 0;
        EXPECT_EQ(value(source, "LISTNUM"), expected[enabled]) << enabled << " inputs on";
    }
}

TEST(ReportVariables, BlankTextsPrintAsUnderscores) {
    ConfigurationModel m = StartupModel();
    // A comment or SIM field of only whitespace counts as blank and prints underscores, while a
    // blank firmware version or SMS centre prints as it is.
    m.PrintInfo.ReportComment = " \t\r\n ";
    m.PrintInfo.SimPhoneNumber = "   ";
    m.PrintInfo.SimRegNumber = "\t";
    m.PrintInfo.FirmwareVersion = " "; // not empty: printed as it is
    m.SmsCentreNumber = " ";
    const ReportSource source{m, builtInTexts(), {}};
    EXPECT_EQ(value(source, "BASECOM"), Line54 + "\r" + Line54 + "\r" + Line54 + "\r" + Line54);
    EXPECT_EQ(value(source, "SIMPHONEVAR"), Line54);
    EXPECT_EQ(value(source, "SIMREGNVAL"), Line54);
    // This is the label, its separating space, then the version's single space.
    EXPECT_EQ(value(source, "FVERSION"), "Версия устройства :  ");
    EXPECT_EQ(value(source, "SMSCENTPH"), " ");
}

TEST(ReportVariables, TheInputTableHasFourRowsWhateverTheInputsState) {
    ConfigurationModel m = StartupModel();
    m.input(2).Enabled = 1;
    m.input(4).Enabled = 1;
    const ReportSource source{m, builtInTexts(), {}};
    const char* states[] = {"выключен", "включен", "выключен", "включен"};
    for (int r = 0; r < ReportInputRows; ++r) {
        // Every row prints its input number whatever its state; only INCON follows Enabled.
        EXPECT_EQ(value(source, "INNUMBER", r), "Вход " + std::to_string(r + 1));
        EXPECT_EQ(value(source, "INCON", r), states[r]) << r;
    }
    // Records outside 0 to 3 print nothing.
    EXPECT_EQ(value(source, "INNUMBER", 4), "");
    EXPECT_EQ(value(source, "INCON", -1), "");
}

TEST(ReportVariables, ThePhoneTableHasNineRowsWithNoneForEmptyEntries) {
    ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    m.phone(3).Empty = 1; // keeps its old number, which must not print
    // Entries are numbered from 1 and records from 0, so entry 9 fills the last row, record 8.
    m.phone(9).Number = "+70000000009";
    m.phone(9).Empty = 0;
    m.phone(10).Number = "+70000000010";
    m.phone(10).Empty = 0;
    const ReportSource source{m, builtInTexts(), {}};
    // Entries 3 and 6 to 8 are empty here and print the text for no number.
    const char* numbers[] = {"+79001234567", "89115550011", "нет", "+44123456789012", "5550100",
                             "нет",          "нет",         "нет", "+70000000009"};
    for (int r = 0; r < ReportPhoneRows; ++r) {
        EXPECT_EQ(value(source, "PHLINE", r), std::to_string(r + 1));
        EXPECT_EQ(value(source, "PHONE", r), numbers[r]) << r;
    }
    EXPECT_EQ(value(source, "PHONE", 9), ""); // entry 10 is past the table
}

TEST(ReportVariables, PhoneStatusNamesTheChannelsOrSaysFree) {
    ConfigurationModel m = StartupModel();
    m.phone(1).Number = "+79001234567";
    m.phone(1).Empty = 0;
    m.phone(2).Number = "112";
    m.phone(2).Empty = 0;
    m.input(1).Enabled = 1;
    // With this setup, phone 1's status names SMS and ALARM joined by " & ". Phone 2 has a number
    // but no input uses it, so it is free, like an empty entry.
    m.input(1).ReportMethods = MethodSms | MethodAlarm;
    m.input(1).SmsPhones = {1, 0, 0};
    m.input(1).AlarmPhones = {1, 0, 0};
    const ReportSource source{m, builtInTexts(), {}};
    EXPECT_EQ(value(source, "PHSTATUS", 0), "SMS & ALARM");
    EXPECT_EQ(value(source, "PHSTATUS", 1), "Свободен");
    EXPECT_EQ(value(source, "PHSTATUS", 2), "Свободен"); // an empty entry
}

TEST(ReportVariables, NamesMatchInAnyCaseAndUnknownNamesAreEmpty) {
    const ConfigurationModel m = StartupModel();
    const ReportSource source{m, builtInTexts(), {}};
    // Names must match whole, in any case. A prefix, a longer name, an empty name or an unknown
    // name gives empty text.
    EXPECT_EQ(value(source, "listnum"), "2/2");
    EXPECT_EQ(value(source, "PinCode"), "0000");
    for (const char* name : {"PHNUM", "DSPVAR", "", "LISTNUM2", "LISTNU"})
        EXPECT_EQ(value(source, name), "") << name;
}

TEST(ReportVariables, TextsFollowTheLanguageFile) {
    LanguageTexts texts;
    // The quotes keep the caption text's trailing space, which separates it from the model name in
    // the result.
    texts.applyLanguageProfile(IniFile::fromBytes("[Main]\nName=Test\n[Language]\n"
                                                  "REP_BASE_CAPTION=\"Settings \"\n"
                                                  "PRINF_Z_PHONENUM=none\n"
                                                  "REP_BASE_ZSTAT_P=Unused\n"),
                               QString());
    const ConfigurationModel m = StartupModel();
    const ReportSource source{m, texts, {}};
    EXPECT_EQ(value(source, "BCAPTION"), "Settings Skarvion 2050");
    // One text, PRINF_Z_PHONENUM, serves both the SMS centre and the empty phone rows.
    EXPECT_EQ(value(source, "SMSCENTPH"), "none");
    EXPECT_EQ(value(source, "PHONE", 0), "none");
    EXPECT_EQ(value(source, "PHSTATUS", 0), "Unused");
}

TEST(ReportVariables, ThePinPrintsItsFourCharacters) {
    ConfigurationModel m = StartupModel();
    // The source is built before the PIN changes, so each value reflects m as it is at that
    // moment.
    const ReportSource source{m, builtInTexts(), {}};
    m.PinCode = "123456";
    // Longer PINs are cut to their first four characters; shorter ones print whole.
    EXPECT_EQ(value(source, "PINCODE"), "1234");
    m.PinCode = "12";
    EXPECT_EQ(value(source, "PINCODE"), "12");
}
