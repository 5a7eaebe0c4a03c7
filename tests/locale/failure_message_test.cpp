#include "locale/failure_message.h"

#include "locale_fixtures.h"

#include <gtest/gtest.h>

namespace skarvion {
namespace {

class FailureMessageTest : public test::LocaleFolder {};

TEST_F(FailureMessageTest, KeyedTextOrTheReasonInWords) {
    const LanguageTexts builtIn;
    const struct {
        const char* what;
        Failure failure;
        QString message;
    } cases[] = {
        {"key with a place for the file",
         {"MESSAGE_NOT_FIND_F", "/tmp/a.SK2050", {}, {}},
         "File /tmp/a.SK2050\r\nNot found."},
        {"key without a place for the file",
         {"MESSAGE_ERR_FILE_STRC", "/tmp/a.SK2050", {}, {}},
         "Error File Structure !"},
        {"file and reason",
         {{}, "/tmp/a.SK2050", {}, "Permission denied"},
         "/tmp/a.SK2050: Permission denied"},
        {"file, field and reason",
         {{}, "site.json", "Inputs[1].ReactionTime", "256 is outside 0..255"},
         "site.json: Inputs[1].ReactionTime: 256 is outside 0..255"},
        {"field and reason",
         {{}, {}, "TestHours", "expected an integer"},
         "TestHours: expected an integer"},
        {"reason only",
         {{}, {}, {}, "the document is not a JSON object"},
         "the document is not a JSON object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureMessage(c.failure, builtIn), c.message) << c.what;
}

TEST_F(FailureMessageTest, KeyedTextComesFromTheChosenLanguage) {
    LanguageTexts texts;
    texts.applyLanguageFile(
        writeLanguageFile("en.ini", "English",
                          "[Language]\r\nMESSAGE_NOT_FIND_F=No file %s here\r\n"),
        QString());
    EXPECT_EQ(FailureMessage({"MESSAGE_NOT_FIND_F", "a.SK2050", {}, {}}, texts),
              "No file a.SK2050 here");
}

} // namespace
} // namespace skarvion
