// Fields set from text as a user types it: the value converted by what the
// field holds, then checked as JSON import checks it.

#include "project/field_assignment.h"

#include "english_texts.h"
#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::ModelsEqual;

namespace {

// A field set from text holds what the same value in a JSON document gives.
TEST(FieldAssignment, TextBecomesTheValueTheFieldHolds) {
    struct Case {
        const char* path;
        const char* text;
        const char* document;
    };
    const Case cases[] = {
        {"PhoneBook[0].Number", "+79001234567", R"({"PhoneBook": [{"Number": "+79001234567"}]})"},
        {"PhoneBook[0].Name", "", R"({"PhoneBook": [{"Name": ""}]})"},
        {"PhoneBook[2]", R"({"Number": "123", "Empty": 0})",
         R"({"PhoneBook": [{}, {}, {"Number": "123", "Empty": 0}]})"},
        {"Inputs[1].ReactionTime", "25", R"({"Inputs": [{}, {"ReactionTime": 25}]})"},
        {"Inputs[1].ReactionTime", " 25 ", R"({"Inputs": [{}, {"ReactionTime": 25}]})"},
        {"Inputs[0].SmsPhones", "[1, 0, 2]", R"({"Inputs": [{"SmsPhones": [1, 0, 2]}]})"},
        {"Inputs[0].SmsPhones[2]", "3", R"({"Inputs": [{"SmsPhones": [0, 0, 3]}]})"},
        {"Inputs[4].AlarmText", "123", R"({"Inputs": [{}, {}, {}, {}, {"AlarmText": "123"}]})"},
        {"Outputs[0].OnText", "[1]", R"({"Outputs": [{"OnText": "[1]"}]})"},
        {"PrintInfo.SerialNumber", "SN-0042", R"({"PrintInfo": {"SerialNumber": "SN-0042"}})"},
        {"PrintInfo.SerialNumber", "Серия 7", R"({"PrintInfo": {"SerialNumber": "Серия 7"}})"},
        {"PinCode", "0042", R"({"PinCode": "0042"})"},
        {"TestDays", "207", R"({"TestDays": 207})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string("=") + c.text);
        ConfigurationModel byText = StartupModel();
        ConfigurationModel byDocument = StartupModel();
        std::vector<JsonWarning> textWarnings, documentWarnings;
        ASSERT_TRUE(
            SetFieldFromText(byText, c.path, QString::fromUtf8(c.text), &textWarnings).ok());
        ASSERT_TRUE(ModelFromJson(QByteArray(c.document), byDocument, &documentWarnings).ok());
        EXPECT_TRUE(ModelsEqual(byDocument, byText));
        EXPECT_EQ(textWarnings, documentWarnings);
    }
}

// A refused value names the path and leaves the model as it was.
TEST(FieldAssignment, BadValuesAndUnknownPathsNameThePath) {
    struct Case {
        const char* path;
        const char* text;
        const char* field;
        const char* detail; // a part of the reason
    };
    const Case cases[] = {
        {"AccountNumber", "47X1", "AccountNumber", "only digits, A..D"},
        {"AccountNumber", "47111", "AccountNumber", "longer than 4"},
        {"Inputs[1].ReactionTime", "abc", "Inputs[1].ReactionTime", "expected an integer"},
        {"Inputs[1].ReactionTime", "", "Inputs[1].ReactionTime", "expected an integer"},
        {"Inputs[1].ReactionTime", "2.5", "Inputs[1].ReactionTime", "expected an integer"},
        {"Inputs[1].ReactionTime", "256", "Inputs[1].ReactionTime", "outside 0..255"},
        {"Inputs[1].ReactionTime", "1, 2", "Inputs[1].ReactionTime", "expected an integer"},
        {"Inputs[0].SmsPhones", "[1, 2, 3, 4]", "Inputs[0].SmsPhones", "more than 3"},
        {"PhoneBook[0].Number", "+7 900", "PhoneBook[0].Number", "only digits and +"},
        {"PhoneBook[40].Number", "1", "PhoneBook[40].Number", "holds 40 entries"},
        {"PhoneBook[1]", R"({"Number": "1", "Number": "2"})", "PhoneBook[1].Number", ""},
        {"PrintInfo.SerialNumber", "日", "PrintInfo.SerialNumber", "Windows-1251"},
        {"Inputs[0].Colour", "1", "Inputs[0].Colour", "unknown key"},
        {"NoSuchField", "1", "NoSuchField", "unknown key"},
        {"Inputs.Enabled", "1", "Inputs.Enabled", "needs an entry index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string("=") + c.text);
        ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
        const Status set = SetFieldFromText(model, c.path, QString::fromUtf8(c.text));
        ASSERT_FALSE(set.ok());
        EXPECT_EQ(set.failure().field, c.field);
        const QString reason = skarvion::testing::EnglishReason(set.failure());
        EXPECT_TRUE(reason.contains(c.detail)) << reason.toStdString();
        EXPECT_TRUE(ModelsEqual(skarvion::testing::FullyConfiguredModel(), model));
    }
}

// The account is written into every event code that carries it, as the
// window's account field writes it; the GSM and supply codes keep theirs.
TEST(FieldAssignment, AccountNumberReachesTheEventCodes) {
    ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
    const ConfigurationModel before = model;
    std::vector<JsonWarning> warnings;
    ASSERT_TRUE(SetFieldFromText(model, "AccountNumber", "4711", &warnings).ok());
    EXPECT_TRUE(warnings.empty());

    ConfigurationModel byWindow = before;
    for (int position = 1; position <= 4; ++position)
        SetAccountCharacter(byWindow, position, "4711"[position - 1]);
    EXPECT_TRUE(ModelsEqual(byWindow, model));
    EXPECT_EQ(model.TestEventCode.substr(0, 4), "4711");
    for (const InputRecord& input : model.Inputs)
        EXPECT_EQ(input.EventCode.substr(0, 4), "4711");
    EXPECT_EQ(model.DcEventCode, before.DcEventCode);
    EXPECT_EQ(model.GsmEventCode, before.GsmEventCode);
}

// A shorter account is filled out to the four characters the device keeps,
// and the user is told what was stored.
TEST(FieldAssignment, ShortAccountIsFilledOutWithAWarning) {
    ConfigurationModel model = StartupModel();
    std::vector<JsonWarning> warnings;
    ASSERT_TRUE(SetFieldFromText(model, "AccountNumber", "47", &warnings).ok());
    EXPECT_EQ(model.AccountNumber, "4700");
    EXPECT_EQ(model.TestEventCode.substr(0, 4), "4700");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().path, "AccountNumber");
    EXPECT_EQ(warnings.front().message, (KeyedText{"JSON_WARN_ACCOUNT_KEPT", {"\"4700\""}}));
}

} // namespace

namespace {

// What a path names decides how its text is read: a text field takes it as
// it stands, any other field as JSON, and a path to nothing is refused.
TEST(FieldAssignment, KindOfPath) {
    const std::pair<const char*, FieldPathKind> cases[] = {
        {"AccountNumber", FieldPathKind::Text},
        {"PrintInfo.SerialNumber", FieldPathKind::Text},
        {"PhoneBook[39].Number", FieldPathKind::Text},
        {"Outputs[2].OnText", FieldPathKind::Text},
        {"TestDays", FieldPathKind::Value},
        {"TestSmsPhones", FieldPathKind::Value},
        {"TestSmsPhones[2]", FieldPathKind::Value},
        {"Inputs[4].Priorities[3]", FieldPathKind::Value},
        {"PhoneBook[3]", FieldPathKind::Value},
        {"Inputs", FieldPathKind::Value},
        {"PrintInfo", FieldPathKind::Value},
        {"", FieldPathKind::NoField},
        {"name", FieldPathKind::NoField},
        {"TestDays[0]", FieldPathKind::NoField},
        {"TestSmsPhones[3]", FieldPathKind::NoField},
        {"AccountNumber[0]", FieldPathKind::NoField},
        {"Inputs[5].Enabled", FieldPathKind::NoField},
        {"Inputs.Enabled", FieldPathKind::NoField},
        {"Inputs[0].Colour", FieldPathKind::NoField},
        {"PrintInfo[0].SerialNumber", FieldPathKind::NoField},
        {"PrintInfo.SerialNumber.Extra", FieldPathKind::NoField},
        {"PhoneBook[40]", FieldPathKind::NoField},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(KindOfPath(path), kind) << path;
}

} // namespace
