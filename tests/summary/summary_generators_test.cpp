/*
 * Checks the summary generators against expected line lists read for each fixture model and
 * section, and against hand-built cases: phone references shown as if cleaned while the model
 * stays unchanged, period and delay formatting, out-of-range numbers, the print-info comment
 * split, and the section text entry points. Each summary takes a model and the built-in language
 * texts and returns markup lines. Most tests compare whole outputs of two models rather than
 * spelling out every line. Each test builds its own model from a fixture function, so no change to
 * a model carries over into another test.
 */
#include "summary/summary_generators.h"
#include "summary/summary_sections.h"

#include "locale/language_texts.h"
#include "summary_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::cp1251;
namespace fixtures = skarvion::testing;

namespace {

// One default-constructed LanguageTexts, built on first use and shared by every test as the
// built-in texts.
const LanguageTexts& builtInTexts() {
    static const LanguageTexts texts;
    return texts;
}

// Compares whole line lists, naming the first line that differs.
void expectSameLines(const MarkupLines& actual, const MarkupLines& expected,
                     const std::string& what) {
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i)
        ASSERT_EQ(actual[i], expected[i]) << what << ", line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size()) << what << ": number of lines";
}

// Pairs a file of expected sections with the fixture function that builds the model that file
// describes.
struct ModelCase {
    const char* file;
    ConfigurationModel (*make)();
};

const ModelCase ModelCases[] = {
    {"fresh.txt", fixtures::FreshModel},
    {"full.txt", fixtures::FullModel},
    {"panel.txt", fixtures::PanelModel},
};

} // namespace

TEST(SummaryGenerators, EverySummaryOfEveryFixtureModelGivesItsExpectedLines) {
    for (const ModelCase& c : ModelCases) {
        const auto sections = fixtures::ReadExpectedSections(c.file);
        // Each expected file must hold one block per known section name, so a section added
        // without expected lines fails here.
        ASSERT_EQ(sections.size(), SummarySectionNames().size()) << c.file;
        for (const auto& section : sections) {
            // A falsy result means the section name read from the file gave no lines, and the test
            // stops there.
            const auto lines = SummarySectionLines(section.name, c.make(), builtInTexts());
            ASSERT_TRUE(lines) << section.name;
            expectSameLines(*lines, section.lines, std::string(c.file) + " [" + section.name + "]");
        }
    }
}

// A summary shows phone references as if cleaned (references to empty entries
// and switched-off CLIP calls as none) and leaves the model as it is.
TEST(SummaryGenerators, SummariesShowPhoneReferencesCleaned) {
    const ConfigurationModel m = fixtures::FullModel();
    // The hand-cleaned copy must render exactly like the original, which shows that the summaries
    // clean references on their own; each trailing comment names the rule that clears that
    // reference.
    ConfigurationModel cleaned = m;
    cleaned.input(1).AlarmPhones = {4, 0, 5}; // entry 7 is empty
    cleaned.input(2).ClipPhone2 = 0;          // restore switched off
    cleaned.input(2).ClipPhone3 = 0;          // second pair disabled
    cleaned.input(2).ClipPhone4Used = 0;
    cleaned.input(3).DataPhone1 = 0; // empty entry
    cleaned.input(3).DataPhone2 = 0; // outside the phone book
    for (int input = 1; input <= 4; ++input) {
        EXPECT_EQ(InputSummary(m, builtInTexts(), input),
                  InputSummary(cleaned, builtInTexts(), input))
            << "input " << input;
    }
    EXPECT_EQ(ProjectOverview(m, builtInTexts()), ProjectOverview(cleaned, builtInTexts()));
    // Comparing with a freshly built FullModel shows the summaries left m untouched.
    EXPECT_EQ(m, fixtures::FullModel());

    // A reference the rules keep shows its entry.
    ConfigurationModel other = m;
    // Putting 6 back in the middle alarm slot must change input 1's summary, so the equality above
    // cannot come from summaries that ignore the references.
    other.input(1).AlarmPhones = {4, 6, 5};
    EXPECT_NE(InputSummary(other, builtInTexts(), 1), InputSummary(cleaned, builtInTexts(), 1));
}

TEST(SummaryGenerators, AZeroTestPeriodShowsAsTenMinutes) {
    // The three summaries share one signature and so one loop; each must print a zero period as
    // ten minutes while TestMinutes stays 0.
    for (auto summary : {PeriodicTestSummary, TestReportsSummary, ProjectOverview}) {
        ConfigurationModel m = fixtures::FreshModel();
        m.TestMinutes = 0;
        const MarkupLines lines = summary(m, builtInTexts());
        EXPECT_EQ(m.TestMinutes, 0) << "the model keeps its period";
        const std::string tenMinutes = ": /sn10 " + cp1251("Мин");
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(tenMinutes) != std::string::npos;
        }));
    }
}

TEST(SummaryGenerators, PeriodTextJoinsDaysHoursAndMinutes) {
    struct Case {
        int days, hours, minutes;
        const char* text;
    };
    // Minutes count in tens (3 gives 30), the day and hour words follow their number, and a zero
    // part drops its text but can leave the space after it, as 1 0 0 shows.
    const Case cases[] = {
        {2, 0, 3, "2 дня 30 Мин"}, {1, 0, 0, "1 день "},  {21, 5, 2, "21 день 5 часа 20 Мин"},
        {3, 1, 0, "3 дня 1 час "}, {0, 22, 0, "22 часа"}, {0, 0, 5, "50 Мин"},
        {31, 0, 0, "0 дней"},  // beyond 30 days: the zero-day text
        {0, 24, 1, " 10 Мин"}, // beyond 23 hours: no hour text, the blank stays
    };
    for (const Case& c : cases) {
        ConfigurationModel m = fixtures::FreshModel();
        m.TestDays = static_cast<Byte>(c.days);
        m.TestHours = static_cast<Byte>(c.hours);
        m.TestMinutes = static_cast<Byte>(c.minutes);
        SummaryContext context{m, builtInTexts()};
        EXPECT_EQ(PeriodText(context), cp1251(c.text))
            << c.days << " " << c.hours << " " << c.minutes;
    }
}

TEST(SummaryGenerators, DelayTextsAndLines) {
    // DelayText counts half-seconds and always writes one decimal after a comma: 25 gives 12,5 and
    // 1 gives 0,5.
    EXPECT_EQ(DelayText(25), "12,5");
    EXPECT_EQ(DelayText(20), "10,0");
    EXPECT_EQ(DelayText(1), "0,5");
    EXPECT_EQ(DelayText(0), "0,0");
    // DelayLine puts the value right after /sn, while LockoutLine pads it with a space on each
    // side; both use the same indent and /sb ... /sn framing.
    EXPECT_EQ(DelayLine("Label : %s sec", "1,5"), "  /sb  Label : /sn1,5 sec/sn");
    EXPECT_EQ(LockoutLine("Label : %s sec", "60"), "  /sb  Label : /sn 60 sec /sn");
    EXPECT_EQ(DelayLine("No value", "1,5"), "  /sb  No value/sn"); // a format without %s
}

TEST(SummaryGenerators, NumbersOutsideTheirRangeGiveNoLines) {
    ConfigurationModel m = fixtures::FreshModel();
    // Inputs 0 and 5 and output 4 give empty line lists rather than a failure.
    EXPECT_TRUE(InputSummary(m, builtInTexts(), 0).empty());
    EXPECT_TRUE(InputSummary(m, builtInTexts(), 5).empty());
    EXPECT_TRUE(OutputSummary(m, builtInTexts(), 4).empty());
}

TEST(SummaryGenerators, PrintInfoCommentShowsOnlyLinesEndedByAReturn) {
    struct Case {
        std::string comment;
        std::vector<std::string> shown;
    };
    // Only text ended by a carriage return becomes a line, indented by four spaces; text after the
    // last return is dropped, so an empty comment or one without a return shows nothing.
    const Case cases[] = {
        {"", {}},
        {"no return", {}},
        {"a\rb\r", {"    a", "    b"}},
        {"a\r\nb\r\nc", {"    a", "    b"}}, // a line feed after the return belongs to the break
        {"\r", {"    "}},
    };
    for (const Case& c : cases) {
        ConfigurationModel m = fixtures::FreshModel();
        m.PrintInfo.ReportComment = c.comment;
        const MarkupLines lines = PrintInfoSummary(m, builtInTexts());
        // Caption, spacer, four fields of four lines, comment caption, spacer; then the comment and
        // "/d5".
        const MarkupLines comment(lines.begin() + 20, lines.end() - 1);
        EXPECT_EQ(comment, c.shown) << c.comment;
        EXPECT_EQ(lines.back(), "/d5");
    }
}

TEST(SummarySections, TextOfOneOrAllSections) {
    const ConfigurationModel m = fixtures::FullModel();
    const ConfigurationModel before = m;

    // The last argument chooses markup; with true the heading keeps its markup codes, and the text
    // comes out as UTF-8.
    const auto one = SummaryText(m, builtInTexts(), "voltage", true);
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one->front(), "/ac/sb/cn/z4  Тест напряжения питания"); // UTF-8 out

    // With no section name every section is written under a bracketed header line; collecting the
    // headers checks both their order and their number against SummarySectionNames.
    const auto all = SummaryText(m, builtInTexts(), std::nullopt, false);
    ASSERT_TRUE(all.ok());
    std::vector<std::string> headers;
    for (const std::string& line : *all)
        if (!line.empty() && line.front() == '[')
            headers.push_back(line.substr(1, line.size() - 2));
    EXPECT_EQ(headers, SummarySectionNames());
    EXPECT_EQ(m, before); // the caller's model is not cleaned

    // An unknown section name fails, and the failure carries that name as its first argument.
    const auto bad = SummaryText(m, builtInTexts(), "input5", false);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.failure().why.arguments.value(0), "input5");
    EXPECT_FALSE(CheckSummarySection("input5").ok());
    EXPECT_TRUE(CheckSummarySection("printinfo").ok());
}

TEST(SummarySections, ADelayChangeShowsAsOneChangedLineOfItsSummary) {
    ConfigurationModel a = fixtures::FullModel();
    ConfigurationModel b = a;
    // RestoreTime appears on one delay line only, so in both markup and plain output exactly one
    // line may differ; a change that shifted other lines would raise the count.
    b.input(2).RestoreTime = 7;
    for (bool markup : {true, false}) {
        const auto left = SummaryText(a, builtInTexts(), "input2", markup).value();
        const auto right = SummaryText(b, builtInTexts(), "input2", markup).value();
        ASSERT_EQ(left.size(), right.size());
        int changed = 0;
        for (std::size_t i = 0; i < left.size(); ++i)
            changed += left[i] != right[i];
        EXPECT_EQ(changed, 1) << (markup ? "markup" : "plain");
    }
}

TEST(SummaryGenerators, TheTestInformationPageFollowsTheNodeNumbers) {
    ConfigurationModel m = fixtures::FullModel();
    // The page follows the two node numbers: (1,1) is the GSM test, (2,2) the periodic test, (3,3)
    // an empty page, and mismatched numbers such as (1,2) give no value at all.
    EXPECT_FALSE(TestInformationSummary(m, builtInTexts(), 1, 2).has_value());
    EXPECT_EQ(TestInformationSummary(m, builtInTexts(), 1, 1), GsmTestSummary(m, builtInTexts()));
    EXPECT_EQ(TestInformationSummary(m, builtInTexts(), 2, 2),
              PeriodicTestSummary(m, builtInTexts()));
    EXPECT_EQ(TestInformationSummary(m, builtInTexts(), 3, 3), MarkupLines{});
}
