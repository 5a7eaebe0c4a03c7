/*
 * Checks how FailureMessage turns a Failure into the text shown to the user. A Failure carries a
 * text key, a file, a field, the system's reason and, as a fifth member, a keyed reason with its
 * values. When a key is given, its language text alone is the message, with the file put in where
 * that text has a place for it. Otherwise the file, field and reason that are present are joined
 * by ": ". FailureReason gives only the keyed reason, without the file or field.
 */
#include "locale/failure_message.h"

#include "locale_fixtures.h"

#include <gtest/gtest.h>

namespace skarvion {
namespace {

class FailureMessageTest : public test::LocaleFolder {};

TEST_F(FailureMessageTest, KeyedTextOrTheReasonInWords) {
    // Default-built texts are the built-in Russian ones, so the keyed cases expect Russian and the
    // unkeyed ones only the parts given.
    const LanguageTexts builtIn;
    const struct {
        const char* what;
        Failure failure;
        QString message;
    } cases[] = {
        {"key with a place for the file",
         {"MESSAGE_NOT_FIND_F", "/tmp/a.SK2050", {}, {}},
         QString::fromUtf8("Файл /tmp/a.SK2050\r\nне найден.")},
        {"key without a place for the file",
         {"MESSAGE_ERR_FILE_STRC", "/tmp/a.SK2050", {}, {}},
         QString::fromUtf8("Ошибка в структуре файла!")},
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
    // The keyed message replaces the "file: " prefix: the second case shows no file at all,
    // because its text has no place for one.
    for (const auto& c : cases)
        EXPECT_EQ(FailureMessage(c.failure, builtIn), c.message) << c.what;
}

// The program's own reason is worded in the chosen language with its values
// in place; the system's words are shown as they came.
TEST_F(FailureMessageTest, TheProgramsReasonIsWordedInTheChosenLanguage) {
    LanguageTexts texts;
    // %1 appears twice and %10 sits beside it, which shows that a place number is read whole:
    // "%10" stays as it is instead of becoming the first value followed by 0.
    texts.applyLanguageFile(
        writeLanguageFile("en.ini", "English",
                          "[Language]\r\nJSON_ERR_OUT_OF_RANGE=%1 not in %2..%3\r\n"
                          "SITE_PLACE_COLUMN=%1 %1 %2 %10 100%\r\n"),
        QString());
    const struct {
        const char* what;
        Failure failure;
        QString message;
    } cases[] = {
        {"values in their places",
         {{}, "site.json", "TestDays", {}, {"JSON_ERR_OUT_OF_RANGE", {"256", "0", "255"}}},
         "site.json: TestDays: 256 not in 0..255"},
        {"a value that looks like a place is put in as it is",
         {{}, {}, "F", {}, {"JSON_ERR_OUT_OF_RANGE", {"%2", "%3", "x"}}},
         "F: %2 not in %3..x"},
        {"a place used twice, a place without a value and a lone percent sign",
         {{}, {}, {}, {}, {"SITE_PLACE_COLUMN", {"a"}}},
         "a a %2 %10 100%"},
        {"the program's reason goes before the system's words",
         {{}, "a.json", {}, "Permission denied", {"JSON_ERR_OUT_OF_RANGE", {"1", "2", "3"}}},
         "a.json: 1 not in 2..3"},
        {"the system's words when the program has none",
         {{}, "a.json", {}, "Permission denied"},
         "a.json: Permission denied"},
    };
    // Values are put in once: a value of "%2" is not replaced again, so the second case keeps it
    // as written.
    for (const auto& c : cases)
        EXPECT_EQ(FailureMessage(c.failure, texts), c.message) << c.what;
    // FailureReason drops the file and field that FailureMessage would put in front.
    EXPECT_EQ(
        FailureReason({{}, "a.json", "F", {}, {"JSON_ERR_OUT_OF_RANGE", {"1", "2", "3"}}}, texts),
        "1 not in 2..3");
    // With the built-in texts the same call gives the Russian wording of the key.
    EXPECT_EQ(FailureReason({{}, {}, {}, {}, {"JSON_ERR_UNKNOWN_KEY", {}}}, LanguageTexts()),
              QString::fromUtf8("неизвестный ключ"));
}

TEST_F(FailureMessageTest, KeyedTextComesFromTheChosenLanguage) {
    LanguageTexts texts;
    // The English file's %s takes the file name, as the built-in text of the same key does.
    texts.applyLanguageFile(
        writeLanguageFile("en.ini", "English",
                          "[Language]\r\nMESSAGE_NOT_FIND_F=No file %s here\r\n"),
        QString());
    EXPECT_EQ(FailureMessage({"MESSAGE_NOT_FIND_F", "a.SK2050", {}, {}}, texts),
              "No file a.SK2050 here");
}

} // namespace
} // namespace skarvion
