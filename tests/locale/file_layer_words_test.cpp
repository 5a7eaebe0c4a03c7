// The reasons the file layer gives for a refusal or a warning are words of the
// chosen language: Russian with the built-in texts, English with the shipped
// English file, the values they name (a number, a path, a JSON value) in place.

#include "journal/journal_recording.h"
#include "locale/failure_message.h"
#include "model/model_operations.h"
#include "project/atomic_save.h"
#include "project/configuration_loading.h"
#include "project/csv_table.h"
#include "project/field_assignment.h"
#include "project/input_file.h"
#include "project/model_json.h"
#include "project/project_file.h"
#include "project/site_table.h"
#include "summary/summary_sections.h"

#include "english_texts.h"
#include "locale_fixtures.h"
#include "visible_texts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace skarvion {
namespace {

using skarvion::testing::EnglishTexts;

// JSON field names and the names of encodings and formats stay as they are in
// both languages.
const QStringList KeptNames = {"JSON",   "UTF",   "Windows",       "NUL",
                               "Number", "Empty", "TestEventCode", "CSV"};

// Fixture whose helpers run one piece of the file layer and return the KeyedText it gave as its
// reason, or an empty KeyedText when it succeeded, so each case can compare the key it expects.
class FileLayerWordsTest : public test::LocaleFolder {
  protected:
    void SetUp() override {
        // One byte over the limit of 1000 that the size cases below pass to ReadInputFile.
        writeFile("over", std::string(1001, 'o'));
        // 400 KiB, large enough for ReadProjectFileBytes to refuse it as too large a project file.
        writeFile("big", std::string(400 * 1024, 'b'));
        // Ten NUL bytes, a raw image of the wrong size.
        writeFile("short.bin", std::string(10, '\0'));
        // A plain file standing where a folder is expected, for the not-a-folder case.
        writeFile("file", "a file");
        // A folder, so reading it as an input file fails with the folder reason.
        ASSERT_TRUE(QDir(path(".")).mkdir("folder"));
    }

    // A success maps to an empty key, which never equals an expected key, so a call that wrongly
    // succeeds fails at the key check.
    static KeyedText failed(const Status& status) {
        return status.ok() ? KeyedText{} : status.failure().why;
    }
    // The same for any Result, whose failure also carries its words in why.
    template <class T, class E> static KeyedText failed(const Result<T, E>& result) {
        return result.ok() ? KeyedText{} : result.failure().why;
    }
    // Reads the JSON into a fresh startup model and returns the refusal's reason.
    static KeyedText fromJson(const QByteArray& json) {
        ConfigurationModel model = StartupModel();
        return failed(ModelFromJson(json, model));
    }
    // Returns the first warning only when the read itself succeeded, so a refusal is never taken
    // for a warning.
    static KeyedText warnedFromJson(const QByteArray& json) {
        ConfigurationModel model = StartupModel();
        std::vector<JsonWarning> warnings;
        const Status read = ModelFromJson(json, model, &warnings);
        return read.ok() && !warnings.empty() ? warnings.front().message : KeyedText{};
    }
    // CSV failures keep their words in reason rather than why.
    static KeyedText fromCsv(const QByteArray& csv) {
        const auto table = ParseCsv(csv);
        return table.ok() ? KeyedText{} : table.failure().reason;
    }
    // Input that already fails as CSV gives an empty key here, so a site case cannot pass on a CSV
    // error.
    static KeyedText fromSites(const QByteArray& csv) {
        const auto table = ParseCsv(csv);
        if (!table.ok()) return {};
        const auto sites = BuildSites(StartupModel(), *table);
        return sites.ok() ? KeyedText{} : sites.failure().reason;
    }
    // Two print-info fields of 40000 and 41000 characters that CheckProjectFileRoom refuses; the
    // site case uses the same lengths.
    static ConfigurationModel tooLongForAProjectFile() {
        ConfigurationModel model = StartupModel();
        model.PrintInfo.SerialNumber = Text(40000, 'x');
        model.PrintInfo.ReportComment = Text(41000, 'y');
        return model;
    }
};

// Each case makes one reason appear and names the key it must carry; the loop then checks that its
// Russian and English texts are each in their own language and that every value named in the
// reason appears in both.
TEST_F(FileLayerWordsTest, EveryReasonReadsInTheChosenLanguageWithItsValuesInPlace) {
    const struct {
        const char* key; // the words expected
        std::function<KeyedText()> produce;
    } cases[] = {
        {"FILE_ERR_NOT_FOUND",
         [&] {
             // The pair after the path names a size limit and the key reported when the file
             // exceeds it, as the 1001-byte file against 1000 shows below; here the file is
             // absent, so the not-found reason is given instead.
             return failed(ReadInputFile(path("absent"), {9, ""}));
         }},
        {"FILE_ERR_FOLDER",
         [&] {
             // A folder given as the input file.
             return failed(ReadInputFile(path("folder"), {9, ""}));
         }},
        {"FILE_ERR_TOO_LARGE_PROJECT", [&] { return failed(ReadProjectFileBytes(path("big"))); }},
        {"FILE_ERR_TOO_LARGE_JSON",
         [&] {
             // 1001 bytes against a limit of 1000: the key passed with the limit is the one
             // reported, so the same reader gives the JSON, language and site reasons.
             return failed(ReadInputFile(path("over"), {1000, "FILE_ERR_TOO_LARGE_JSON"}));
         }},
        {"FILE_ERR_TOO_LARGE_IMAGE",
         [&] { return failed(LoadConfiguration(path("over"), ConfigurationFileKind::RawImage)); }},
        {"FILE_ERR_TOO_LARGE_LANGUAGE",
         [&] {
             return failed(ReadInputFile(path("over"), {1000, "FILE_ERR_TOO_LARGE_LANGUAGE"}));
         }},
        {"FILE_ERR_TOO_LARGE_SITES",
         [&] {
             return failed(ReadInputFile(path("over"), {1000, "FILE_ERR_TOO_LARGE_SITES"}));
         }},
        {"FILE_ERR_NO_FOLDER", [&] { return failed(CheckOutputTarget(path("missing/out.json"))); }},
        {"FILE_ERR_NOT_A_FOLDER", [&] { return failed(CheckOutputTarget(path("file/out.json"))); }},
        {"FILE_ERR_IMAGE_SIZE",
         [&] {
             // The raw-image loader refuses both the file that is too large and the one of the
             // wrong size.
             return failed(LoadConfiguration(path("short.bin"), ConfigurationFileKind::RawImage));
         }},
        {"FILE_ERR_PRINT_INFO_LONG",
         [&] { return failed(CheckProjectFileRoom(tooLongForAProjectFile())); }},
        {"JSON_ERR_INTEGER_FOUND_VALUE", [] { return fromJson(R"({"TestDays": "x"})"); }},
        {"JSON_ERR_INTEGER_FOUND_ARRAY", [] { return fromJson(R"({"TestDays": []})"); }},
        {"JSON_ERR_INTEGER_FOUND_OBJECT", [] { return fromJson(R"({"TestDays": {}})"); }},
        {"JSON_ERR_STRING_FOUND_VALUE", [] { return fromJson(R"({"AccountNumber": 12})"); }},
        {"JSON_ERR_STRING_FOUND_ARRAY", [] { return fromJson(R"({"AccountNumber": [1]})"); }},
        {"JSON_ERR_STRING_FOUND_OBJECT", [] { return fromJson(R"({"AccountNumber": {}})"); }},
        {"JSON_ERR_ARRAY_FOUND_VALUE", [] { return fromJson(R"({"Inputs": true})"); }},
        {"JSON_ERR_ARRAY_FOUND_OBJECT", [] { return fromJson(R"({"TestSmsPhones": {}})"); }},
        {"JSON_ERR_OBJECT_FOUND_VALUE", [] { return fromJson(R"({"PrintInfo": null})"); }},
        {"JSON_ERR_OBJECT_FOUND_ARRAY", [] { return fromJson(R"({"Inputs": [[]]})"); }},
        {"JSON_ERR_OUT_OF_RANGE", [] { return fromJson(R"({"TestDays": 256})"); }},
        {"JSON_WARN_OUT_OF_PAGE_RANGE",
         [] { return warnedFromJson(R"({"TestSmsPhones": [200]})"); }},
        {"JSON_ERR_DTMF_CHARACTERS", [] { return fromJson(R"({"AccountNumber": "47X1"})"); }},
        {"JSON_ERR_PHONE_CHARACTERS", [] { return fromJson(R"({"PinCode": "12a"})"); }},
        {"JSON_ERR_NUMBER_CHARACTERS",
         [] { return fromJson(R"j({"SmsCentreNumber": "+7(916)"})j"); }},
        {"JSON_ERR_TOO_MANY_DIGITS",
         [] { return fromJson(R"({"SmsCentreNumber": "12345678901234567"})"); }},
        {"JSON_WARN_DIGITS_KEPT",
         [] { return warnedFromJson(R"({"SmsCentreNumber": "1234567890123456"})"); }},
        {"JSON_ERR_NOT_WINDOWS_1251",
         [] { return fromJson(R"({"PrintInfo": {"SerialNumber": "\u65e5"}})"); }},
        {"JSON_ERR_NUL_CHARACTER", [] { return fromJson(R"({"AccountNumber": "4\u0000"})"); }},
        {"JSON_ERR_TOO_LONG", [] { return fromJson(R"({"AccountNumber": "47111"})"); }},
        {"JSON_ERR_TOO_MANY_ENTRIES",
         [] { return fromJson(R"({"TestSmsPhones": [1, 2, 3, 4]})"); }},
        {"JSON_ERR_NOT_A_LIST",
         [] {
             ConfigurationModel model = StartupModel();
             // TestDays is a number, so an index on it is refused.
             return failed(SetJsonField(model, "TestDays[1]", 1));
         }},
        {"JSON_ERR_LIST_SIZE",
         [] {
             ConfigurationModel model = StartupModel();
             // An index past the end of the phone book gives the list-size reason.
             return failed(SetJsonField(model, "PhoneBook[40].Number", "1"));
         }},
        {"JSON_ERR_UNKNOWN_KEY", [] { return fromJson(R"({"Colour": 1})"); }},
        {"JSON_ERR_MUST_BE", [] { return fromJson(R"({"format": "other"})"); }},
        {"JSON_ERR_NEEDS_INDEX",
         [] {
             ConfigurationModel model = StartupModel();
             // Inputs is a list, so a path into it without an index is refused.
             return failed(SetJsonField(model, "Inputs.Enabled", 1));
         }},
        {"JSON_ERR_MALFORMED", [] { return fromJson(R"({"Inputs": )"); }},
        {"JSON_ERR_NOT_AN_OBJECT", [] { return fromJson("[1]"); }},
        {"JSON_ERR_NOT_A_PATH",
         [] {
             ConfigurationModel model = StartupModel();
             // The empty name between the two dots makes the path unreadable.
             return failed(SetJsonField(model, "a..b", 1));
         }},
        {"JSON_ERR_DUPLICATE_KEY", [] { return fromJson(R"({"TestDays": 1, "TestDays": 2})"); }},
        {"JSON_WARN_NUMBER_NOT_STORED",
         [] {
             ConfigurationModel model = StartupModel();
             // A phone marked empty yet holding a number; its warning is the first one
             // ConsistencyWarnings gives.
             model.phone(1).Empty = 1;
             model.phone(1).Number = "123";
             const auto warnings = ConsistencyWarnings(model);
             return warnings.empty() ? KeyedText{} : warnings.front().message;
         }},
        {"JSON_WARN_ACCOUNT_DIFFERS",
         [] {
             ConfigurationModel model = StartupModel();
             // The warning about the account is taken from the end of the list, with back() rather
             // than front().
             model.AccountNumber = "9999";
             const auto warnings = ConsistencyWarnings(model);
             return warnings.empty() ? KeyedText{} : warnings.back().message;
         }},
        {"JSON_WARN_ACCOUNT_KEPT",
         [] {
             ConfigurationModel model = StartupModel();
             std::vector<JsonWarning> warnings;
             // Setting the field from text must both succeed and warn.
             const Status set = SetFieldFromText(model, "AccountNumber", "47", &warnings);
             return set.ok() && !warnings.empty() ? warnings.front().message : KeyedText{};
         }},
        {"CSV_ERR_STRAY_QUOTE", [] { return fromCsv("a,b\n1,x\"y\n"); }},
        {"CSV_ERR_TEXT_AFTER_QUOTE", [] { return fromCsv("a,b\n\"1\"x,2\n"); }},
        {"CSV_ERR_UNCLOSED_QUOTE", [] { return fromCsv("a,b\n1,\"open\n"); }},
        {"CSV_ERR_EMPTY_COLUMN_NAME", [] { return fromCsv("a,,c\n"); }},
        {"CSV_ERR_COLUMN_TWICE", [] { return fromCsv("a,b,a\n"); }},
        {"CSV_ERR_NOT_UTF8", [] { return fromCsv("a\n\xFF\n"); }},
        {"CSV_ERR_FIELD_COUNT", [] { return fromCsv("a,b\n1\n"); }},
        {"CSV_ERR_NO_HEADER", [] { return fromCsv(""); }},
        {"SITE_ERR_NO_FIELD", [] { return fromSites("name,Colour\na,1\n"); }},
        {"SITE_ERR_NAME_NOT_FILE_NAME", [] { return fromSites("name\n..\n"); }},
        {"SITE_ERR_NAME_TRAILING", [] { return fromSites("name\nx.\n"); }},
        {"SITE_ERR_NAME_CONTROL", [] { return fromSites("name\n\"a\tb\"\n"); }},
        {"SITE_ERR_NAME_CHARACTER", [] { return fromSites("name\nx:y\n"); }},
        {"SITE_ERR_NAME_DEVICE", [] { return fromSites("name\nCOM1\n"); }},
        {"SITE_ERR_PRINT_INFO_LONG",
         [] {
             // The same lengths as tooLongForAProjectFile, given as one table row.
             return fromSites("PrintInfo.SerialNumber,PrintInfo.ReportComment\n" +
                              QByteArray(40000, 'x') + ',' + QByteArray(41000, 'y') + "\n");
         }},
        {"SITE_ERR_NO_ROWS", [] { return fromSites("name,AccountNumber\n"); }},
        {"SITE_ERR_NAME_REPEATED", [] { return fromSites("name\nA\na\n"); }},
        {"SUMMARY_ERR_UNKNOWN_SECTION", [] { return failed(CheckSummarySection("input5")); }},
        {"JOURNAL_ERR_NO_CONFIGURATION", [] { return failed(RestoreConfiguration({})); }},
    };
    // Default-built texts are the built-in Russian ones.
    const LanguageTexts builtIn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const KeyedText words = c.produce();
        ASSERT_EQ(words.key, c.key);
        const QString russian = KeyedTextIn(words, builtIn);
        const QString english = KeyedTextIn(words, EnglishTexts());
        // The words around the values: Russian, and no English word but the
        // names kept in both languages.
        QString russianWords = russian;
        // Values and kept names are replaced by a blank rather than removed, so the words on
        // either side stay apart and only the wording around them is left to check.
        for (const QString& argument : words.arguments)
            russianWords.replace(argument, " ");
        for (const QString& kept : KeptNames)
            russianWords.replace(kept, " ");
        // The Russian text must hold some Russian, and further down the English text must hold
        // none.
        EXPECT_FALSE(testing::RussianTexts({russian}).isEmpty()) << russian.toStdString();
        const QStringList englishInRussian = testing::EnglishWords({"reason: " + russianWords});
        EXPECT_TRUE(englishInRussian.isEmpty()) << englishInRussian.join("; ").toStdString();
        EXPECT_TRUE(testing::RussianTexts({english}).isEmpty()) << english.toStdString();
        EXPECT_FALSE(english.isEmpty());
        // Each value, such as "256" in the out-of-range case, must be found as written in both
        // texts.
        for (const QString& argument : words.arguments) {
            EXPECT_TRUE(russian.contains(argument)) << argument.toStdString();
            EXPECT_TRUE(english.contains(argument)) << argument.toStdString();
        }
        // A percent sign left in the English text means a place with no value put in.
        EXPECT_FALSE(english.contains('%')) << english.toStdString() << ": a place left empty";
    }
}

// Where a table row failed is told in the same language as why.
TEST_F(FileLayerWordsTest, TheRowAndColumnOfABadCellAreWordsOfTheLanguage) {
    const auto table = ParseCsv("name,Inputs[1].ReactionTime\na,256\n");
    ASSERT_TRUE(table.ok());
    const auto sites = BuildSites(StartupModel(), *table);
    ASSERT_FALSE(sites.ok());
    // The English texts word the row and column, and the reason follows the column as in a plain
    // failure.
    EXPECT_EQ(DescribeSiteFailure(sites.failure(), EnglishTexts()),
              "row 1 (line 2), column Inputs[1].ReactionTime: 256 is outside 0..255");
    // The built-in texts word the same place and reason in Russian, with the column name and
    // values unchanged.
    EXPECT_EQ(DescribeSiteFailure(sites.failure(), LanguageTexts()),
              QString::fromUtf8("строка таблицы 1 (строка файла 2), столбец "
                                "Inputs[1].ReactionTime: значение 256 вне пределов 0..255"));
}

} // namespace
} // namespace skarvion
