/*
 * Tests the JSON form of ConfigurationModel. The cases cover the layout ModelToJson writes,
 * imports through ModelFromJson over a start-up model, and refusals that must leave the model
 * untouched. They also cover values a device can hold that are accepted with a warning,
 * single-field updates through SetJsonField that must behave as a document naming that field does,
 * and the ordered path list of FlattenModel. Two tests feed seeded std::mt19937 streams into the
 * importer: random and altered device images, and damaged JSON text. Because the seeds are fixed,
 * every run sees the same inputs.
 */
#include "project/model_json.h"

#include "model/device_image.h"
#include "model/model_operations.h"

#include "model_fixtures.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace skarvion;
using skarvion::testing::cp1251;
using skarvion::testing::ModelsEqual;

namespace {

// The target is reset first, so each import is measured against start-up values whatever the
// variable held before.
Status import(const QByteArray& json, ConfigurationModel& model) {
    model = StartupModel();
    return ModelFromJson(json, model);
}

} // namespace

TEST(ModelJson, ExportThenImportGivesTheSameModel) {
    ConfigurationModel configured = skarvion::testing::FullyConfiguredModel();
    // A Cyrillic name in the phone book adds non-ASCII text to the round trip.
    configured.phone(7).Name = cp1251("Охрана");
    ConfigurationModel back;
    ASSERT_TRUE(import(ModelToJson(configured), back).ok());
    EXPECT_TRUE(ModelsEqual(configured, back));
}

TEST(ModelJson, HeaderFirstAndTextsInUtf8) {
    const QByteArray json = ModelToJson(StartupModel());
    // The expected prefix fixes the two-space indentation and the key order: format, version, then
    // AccountNumber.
    EXPECT_TRUE(json.startsWith(
        "{\n  \"format\": \"skarvion-2050\",\n  \"version\": 1,\n  \"AccountNumber\""));
    // The JSON holds the UTF-8 bytes of the words, while the model's texts are compared through
    // cp1251 elsewhere.
    EXPECT_TRUE(json.contains("\"AlarmText\": \"" + QString("Тревога вход 1").toUtf8() + '"'));
    // Short arrays are written on one line; start-up SMS phones are all zero.
    EXPECT_TRUE(json.contains("\"TestSmsPhones\": [0, 0, 0]"));
    // Together with the next check, this fixes the order Outputs, AudioTxGain, PrintInfo.
    EXPECT_LT(json.indexOf("\"Outputs\""), json.indexOf("\"AudioTxGain\""));
    EXPECT_LT(json.indexOf("\"AudioTxGain\""), json.indexOf("\"PrintInfo\""));
}

TEST(ModelJson, MissingKeysAndShortArraysKeepResetValues) {
    ConfigurationModel m;
    // A one-element SmsPhones sets only element 0; elements 1 and 2 keep their start-up values.
    ASSERT_TRUE(import(R"({"Inputs": [{}, {"Enabled": 1, "SmsPhones": [3]}]})", m).ok());
    ConfigurationModel expected = StartupModel();
    expected.input(2).Enabled = 1;
    expected.input(2).SmsPhones[0] = 3;
    EXPECT_TRUE(ModelsEqual(expected, m));
}

TEST(ModelJson, ContradictionsAreKeptAsWrittenAndWarnedAbout) {
    ConfigurationModel m;
    // Unlike SetAccountNumber, import does not rewrite TestEventCode. A number without "Empty": 0
    // leaves the entry empty. ConsistencyWarnings reports both, the phone book first.
    ASSERT_TRUE(import(R"({"AccountNumber": "2468", "PhoneBook": [{"Number": "+7900"}]})", m).ok());
    EXPECT_EQ(m.AccountNumber, "2468");
    EXPECT_EQ(m.TestEventCode, "111160200000");
    EXPECT_EQ(m.phone(1).Empty, 1);
    const auto warnings = ConsistencyWarnings(m);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].path, "PhoneBook[0]");
    EXPECT_EQ(warnings[1].path, "AccountNumber");
    EXPECT_TRUE(ConsistencyWarnings(skarvion::testing::FullyConfiguredModel()).empty());
}

TEST(ModelJson, BadInputNamesTheField) {
    struct Case {
        const char* json;
        const char* path;
    };
    const Case cases[] = {
        {R"({"TestHours": 256})", "TestHours"},
        {R"({"TestHours": -1})", "TestHours"},
        {R"({"TestHours": 1.5})", "TestHours"},
        {R"({"TestHours": "1"})", "TestHours"},
        {R"({"GsmSignalLevel": 40000})", "GsmSignalLevel"},
        {R"({"Inputs": [{}, {"SmsPhones": [1, 2, 256]}]})", "Inputs[1].SmsPhones[2]"},
        {R"({"Inputs": [{}, {"SmsPhones": [1, 2, 3, 4]}]})", "Inputs[1].SmsPhones"},
        {R"({"Inputs": [{}, {}, {}, {}, {}, {}]})", "Inputs"},
        {R"({"Outputs": [{"OnText": "01234567890"}]})", "Outputs[0].OnText"},
        {R"({"Outputs": [{"Colour": 1}]})", "Outputs[0].Colour"},
        {R"({"PhoneBook": [7]})", "PhoneBook[0]"},
        {R"({"AccountNumber": "12X4"})", "AccountNumber"},
        {R"({"PinCode": "12345"})", "PinCode"},
        {R"({"PrintInfo": {"ReportComment": "✓"}})", "PrintInfo.ReportComment"},
        // Phone numbers the packed-number code cannot hold exactly.
        {R"({"PhoneBook": [{"Number": "+7900abc", "Empty": 0}]})", "PhoneBook[0].Number"},
        {R"({"PhoneBook": [{"Empty": 0, "Number": "8 900 123"}]})", "PhoneBook[0].Number"},
        {R"({"PhoneBook": [{}, {"Number": "12-34", "Empty": 0}]})", "PhoneBook[1].Number"},
        {R"({"PhoneBook": [{"Number": "1234567890123456789012345678901234567890", "Empty": 0}]})",
         "PhoneBook[0].Number"},
        {R"({"PhoneBook": [{"Number": "12345678901234567", "Empty": 0}]})", "PhoneBook[0].Number"},
        {R"({"SmsCentreNumber": "+7 916"})", "SmsCentreNumber"},
        // A NUL the device image would drop.
        {R"({"Inputs": [{"AlarmText": "a\u0000b"}]})", "Inputs[0].AlarmText"},
        {R"({"PhoneBook": [{"Name": "\u0000"}]})", "PhoneBook[0].Name"},
        // Keys given twice, wherever and however they are written.
        {R"({"TestDays": 1, "TestDays": 2})", "TestDays"},
        {R"({"Inputs": [{}, {"Enabled": 1, "Enabled": 0}]})", "Inputs[1].Enabled"},
        {R"({"PrintInfo": {"SerialNumber": "a", "Serial\u004eumber": "b"}})",
         "PrintInfo.SerialNumber"},
        {R"({"Outputs": [], "Outputs": []})", "Outputs"},
        {R"({"Unknown": true})", "Unknown"},
        {R"({"format": "other"})", "format"},
        {R"({"version": 2})", "version"},
        {R"([1, 2])", ""},
        {R"({"Inputs": [)", ""},
    };
    for (const Case& c : cases) {
        ConfigurationModel m = StartupModel();
        // The altered serial number makes the model differ from a fresh start-up model, so an
        // import that reset the model on failure would show up.
        m.PrintInfo.SerialNumber = "untouched";
        const ConfigurationModel before = m;
        const Status read = ModelFromJson(c.json, m);
        ASSERT_FALSE(read.ok()) << c.json;
        EXPECT_EQ(read.failure().field, c.path) << c.json;
        EXPECT_FALSE(read.failure().why.empty());
        EXPECT_TRUE(ModelsEqual(before, m)) << c.json;
    }
}

// A device may hold values the pages never write; they are taken as they are,
// each with a warning naming the field.
TEST(ModelJson, ValuesOutsideThePagesRangesAreTakenWithAWarning) {
    struct Case {
        const char* json;
        const char* path;
        // An empty path means the document must import with no warning at all; otherwise exactly
        // one warning, naming that path.
        std::function<bool(const ConfigurationModel&)> holds;
    };
    // TestDays 207, alarm phone 223, signal level 0, gain 15 and Enabled 255 are each accepted
    // with one warning. Word8 -32768 and a NUL inside the serial number pass silently, while a NUL
    // in an alarm text is refused above.
    const Case cases[] = {
        {R"({"TestDays": 207})", "TestDays", [](auto& m) { return m.TestDays == 207; }},
        {R"({"Inputs": [{"AlarmPhones": [223, 0, 0]}]})", "Inputs[0].AlarmPhones[0]",
         [](auto& m) { return m.input(1).AlarmPhones[0] == 223; }},
        {R"({"GsmSignalLevel": 0})", "GsmSignalLevel",
         [](auto& m) { return m.GsmSignalLevel == 0; }},
        {R"({"Outputs": [{}, {}, {"Word8": -32768}]})", "",
         [](auto& m) { return m.output(3).Word8 == -32768; }},
        {R"({"AudioTxGain": 15})", "AudioTxGain", [](auto& m) { return m.AudioTxGain == 15; }},
        {R"({"Inputs": [{"Enabled": 255}]})", "Inputs[0].Enabled",
         [](auto& m) { return m.input(1).Enabled == 255; }},
        // Sixteen digits come from a device whose number has no end mark.
        {R"({"PhoneBook": [{"Number": "0000000000000000", "Empty": 0}]})", "PhoneBook[0].Number",
         [](auto& m) { return m.phone(1).Number == "0000000000000000"; }},
        // An empty entry's number is never stored, so nothing is checked in it.
        {R"({"PhoneBook": [{"Number": "not a number", "Empty": 1}]})", "",
         [](auto& m) { return m.phone(1).Number == "not a number"; }},
        {R"({"PrintInfo": {"SerialNumber": "SN\u00000042"}})", "",
         [](auto& m) {
             // The literal is split because an octal escape takes up to three digits: "\0004"
             // would read as one NUL byte followed by "4". The explicit length 7 keeps the
             // embedded NUL.
             return m.PrintInfo.SerialNumber == std::string("SN\0"
                                                            "0042",
                                                            7);
         }},
    };
    for (const Case& c : cases) {
        ConfigurationModel m = StartupModel();
        std::vector<JsonWarning> warnings;
        ASSERT_TRUE(ModelFromJson(c.json, m, &warnings).ok()) << c.json;
        EXPECT_TRUE(c.holds(m)) << c.json;
        if (std::string(c.path).empty()) {
            EXPECT_TRUE(warnings.empty()) << c.json;
        } else {
            ASSERT_EQ(warnings.size(), 1u) << c.json;
            EXPECT_EQ(warnings[0].path, c.path);
        }
    }
}

// Whatever a device holds, the program exports to JSON that imports back to
// the same model, field for field.
TEST(ModelJson, EveryDecodableImageSurvivesExportAndImport) {
    // The fixed seed makes the 3000 generated images the same on every run.
    std::mt19937 random(2050);
    const DeviceImage configured = EncodeImage(skarvion::testing::FullyConfiguredModel());
    DeviceImage erased;
    // The all-0xFF image and the value-initialised all-zero image sit beside the configured one as
    // extreme inputs.
    erased.fill(0xFF);
    std::vector<DeviceImage> images{configured, erased, DeviceImage{}};
    for (int k = 0; k < 3000; ++k) {
        // In two of every three rounds a fully random image is used; in every third, the
        // configured image with eight bytes overwritten (possibly the same byte twice).
        if (k % 3 != 0) {
            images.push_back(skarvion::testing::RandomImage(random));
            continue;
        }
        // A configured image with a few bytes changed stays close to real ones.
        DeviceImage changed = configured;
        for (int n = 0; n < 8; ++n)
            changed[std::uniform_int_distribution<std::size_t>(0, changed.size() - 1)(random)] =
                static_cast<Byte>(std::uniform_int_distribution<int>(0, 255)(random));
        images.push_back(changed);
    }
    for (const DeviceImage& image : images) {
        ConfigurationModel decoded = StartupModel();
        DecodeImage(image, decoded);
        ConfigurationModel imported = StartupModel();
        // Decoding, exporting and importing must succeed and reproduce the decoded model field for
        // field.
        const Status read = ModelFromJson(ModelToJson(decoded), imported);
        // gtest evaluates the streamed message only when the assertion fails, so failure() is read
        // only for a refused import.
        ASSERT_TRUE(read.ok()) << read.failure().field.toStdString() << ": "
                               << read.failure().why.key;
        ASSERT_TRUE(ModelsEqual(decoded, imported));
    }
}

// One field by its path takes exactly what a document naming that field takes:
// the same values, the same refusals, the same warnings.
TEST(ModelJson, SettingOneFieldValidatesAsImportDoes) {
    struct Case {
        const char* path;
        QJsonValue value;
        const char* document; // the same field in a document
    };
    // The cases mix accepted and refused values: 256 and 300 exceed a byte, "12ab" is no phone
    // number, and "47X1" has a letter outside A..D. The "+7(916)" document needs the j delimiter
    // because its text contains `)"`.
    const Case cases[] = {
        {"AccountNumber", "4711", R"({"AccountNumber": "4711"})"},
        {"AccountNumber", "47X1", R"({"AccountNumber": "47X1"})"},
        {"TestDays", 207, R"({"TestDays": 207})"},
        {"TestDays", 256, R"({"TestDays": 256})"},
        {"TestSmsPhones[2]", 7, R"({"TestSmsPhones": [0, 0, 7]})"},
        {"TestSmsPhones", QJsonArray{1, 2}, R"({"TestSmsPhones": [1, 2]})"},
        {"PhoneBook[3].Number", "+79001234567",
         R"({"PhoneBook": [{}, {}, {}, {"Number": "+79001234567"}]})"},
        {"PhoneBook[0].Empty", 0, R"({"PhoneBook": [{"Empty": 0}]})"},
        {"PhoneBook[1]", QJsonObject{{"Number", "12ab"}, {"Empty", 0}},
         R"({"PhoneBook": [{}, {"Number": "12ab", "Empty": 0}]})"},
        {"SmsCentreNumber", "+7(916)", R"j({"SmsCentreNumber": "+7(916)"})j"},
        {"Inputs[1].ReactionTime", 25, R"({"Inputs": [{}, {"ReactionTime": 25}]})"},
        {"Inputs[1].SmsPhones[1]", 300, R"({"Inputs": [{}, {"SmsPhones": [0, 300]}]})"},
        {"Inputs[4].AlarmText", QString("a%1b").arg(QChar(0)),
         R"({"Inputs": [{}, {}, {}, {}, {"AlarmText": "a\u0000b"}]})"},
        {"Outputs[2].OnText", "0123456789", R"({"Outputs": [{}, {}, {"OnText": "0123456789"}]})"},
        {"PrintInfo.SerialNumber", "SN-0042", R"({"PrintInfo": {"SerialNumber": "SN-0042"}})"},
        {"PrintInfo.Colour", 1, R"({"PrintInfo": {"Colour": 1}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ConfigurationModel bySet = StartupModel();
        ConfigurationModel byDocument = StartupModel();
        std::vector<JsonWarning> setWarnings, documentWarnings;
        const Status set = SetJsonField(bySet, c.path, c.value, &setWarnings);
        const Status read = ModelFromJson(c.document, byDocument, &documentWarnings);
        // Both routes must agree on success. On refusal they must name the same field for the same
        // reason, and both models stay at start-up values.
        ASSERT_EQ(set.ok(), read.ok());
        if (!set.ok()) {
            EXPECT_EQ(set.failure().field, read.failure().field);
            EXPECT_EQ(set.failure().why, read.failure().why);
        }
        EXPECT_TRUE(ModelsEqual(byDocument, bySet));
        EXPECT_EQ(setWarnings, documentWarnings);
    }
}

TEST(ModelJson, SettingAFieldNeedsAPathToOne) {
    // A refused path is echoed as the failure field unchanged. Inputs holds indices 0..4 and
    // TestSmsPhones 0..2; a scalar takes no index; an empty path segment is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"NoSuchField", "NoSuchField"},
        {"Inputs[5].Enabled", "Inputs[5].Enabled"},
        {"Inputs.Enabled", "Inputs.Enabled"},
        {"TestDays[0]", "TestDays[0]"},
        {"TestSmsPhones[3]", "TestSmsPhones[3]"},
        {"PrintInfo.SerialNumber.Extra", "PrintInfo.SerialNumber.Extra"},
        {"Inputs[0]..Enabled", "Inputs[0]..Enabled"},
    };
    for (const auto& [path, field] : cases) {
        ConfigurationModel m = StartupModel();
        // The literal 1 becomes a QJsonValue, so each path is refused for its shape, not for the
        // value.
        const Status set = SetJsonField(m, path, 1);
        ASSERT_FALSE(set.ok()) << path;
        EXPECT_EQ(set.failure().field, field);
        EXPECT_TRUE(ModelsEqual(StartupModel(), m)) << path;
    }
}

TEST(ModelJson, FlattenedPathsAreUniqueAndOrdered) {
    const auto values = FlattenModel(StartupModel());
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front().path, "format");
    EXPECT_EQ(values.back().path, "PrintInfo.FirmwareVersion");
    QSet<QString> seen;
    for (const auto& v : values)
        seen.insert(v.path);
    // Equal sizes of the set and the list mean no path appears twice.
    EXPECT_EQ(static_cast<std::size_t>(seen.size()), values.size());
}

TEST(ModelJson, DamagedDocumentsNeverCrashTheReader) {
    const QByteArray good = ModelToJson(skarvion::testing::FullyConfiguredModel());
    std::mt19937 random(2050);
    // Only characters of JSON syntax are used, so damage tends to produce near-valid documents;
    // sizeof - 2 leaves out the array's closing NUL.
    const char noise[] = "{}[]\",:0123456789-.eEtrufalsn \\";
    for (int round = 0; round < 500; ++round) {
        QByteArray json = good;
        // Between 1 and 7 bytes are overwritten, cycling with the round number.
        for (int k = 0; k < 1 + round % 7; ++k) {
            const int at = std::uniform_int_distribution<int>(0, int(json.size()) - 1)(random);
            json[at] = noise[std::uniform_int_distribution<int>(0, int(sizeof noise) - 2)(random)];
        }
        ConfigurationModel m = StartupModel();
        const ConfigurationModel before = m;
        // A damaged document may still import; only a refused one is held to leave the model
        // unchanged, and any round must not crash.
        if (!ModelFromJson(json, m).ok()) {
            EXPECT_TRUE(ModelsEqual(before, m));
        }
    }
}
