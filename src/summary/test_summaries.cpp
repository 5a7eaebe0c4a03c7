/*
 * Builds the GSM test summary and the periodic test summary, and chooses between them from the
 * current input and output. GsmTestLines makes role-tagged lines: a fixed heading with state,
 * signal level and times, then a three-column report table to which each enabled method, DATA,
 * CLIP and SMS in that order, adds a numbered group of rows taken from its pattern set, then the
 * data parameter and SMS text tables. The roles mark spacers, the table bottom and the SMS borders
 * so callers can find them; GsmTestSummary keeps only the texts. PeriodicReportSources gathers
 * pointers into the model for the shared ReportTable, and each public summary works on a copy of
 * the caller's model.
 */
#include "summary/summary_generators.h"
#include "summary/summary_parts.h"
#include "summary/summary_tables.h"

#include <string_view>

namespace skarvion {

namespace {

// Rows of the three-column report table (Report | Method | Phone 170..410).
struct ThreeColumnPatterns {
    // One pattern per row place, chosen by threeColumnPattern; the {R} and {P} marks are where
    // FillRow is given the report name and the phone.
    std::string_view none, single, first, firstOfThree, middle, last, lastOfThree;
};

// These macros exist only to build the constant tables below and are undefined after them. OPEN_PR
// and OPEN_PD contain {R}, while OPEN_PK and OPEN_PA have a blank in its place, so only rows built
// on the first two can show the report name.
#define OPEN_PR "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pr/i+/pr/ae{R}/i1/n7/p1/ix/pr/al "
#define OPEN_PD "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pd/i+/pd/ae{R}/i1/n7/p1/ix/pd/al "
#define OPEN_PK "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pk/i+/pk/ae /i1/n7/p1/ix/pk/al  "
#define OPEN_PA "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pa/i+/pa/ae /i1/n7/p1/ix/pa/al  "

// Entries follow the field order of ThreeColumnPatterns: none, single, first, firstOfThree,
// middle, last, lastOfThree.
constexpr ThreeColumnPatterns DataRows{
    OPEN_PR "DATA /pr/i4/n1/p0/ix/pr/ae {P}/ix/i-/pr",
    OPEN_PR "DATA /pr/i4/n1/p0/ix/pr/ae{P}/ix/i-/pr",
    OPEN_PD "DATA /i4/n1/p0/ix/pd{P}/ix/i-/pd",
    OPEN_PD "DATA  /i4/n1/p0/ix/pd{P} /ix/i-/pd",
    OPEN_PK " /i4/n1/p0/ix/pd{P} /ix/i-/pk",
    OPEN_PA "/i4/n1/p0/ix/pr{P}/ix/i-/pa",
    OPEN_PA " /i4/n1/p0/ix/pr{P} /ix/i-/pa",
};

constexpr ThreeColumnPatterns ClipRows{
    OPEN_PD "CLIP /pd/i4/n1/p0/ix/pd/ae {P} /ix/i-/pd",
    OPEN_PR "CLIP /pr/i4/n1/p0/ix/pr/al {P}/ix/i-/pr",
    OPEN_PD "CLIP /pd/i4/n1/p0/ix/pd/al {P} /ix/i-/pd",
    OPEN_PD "CLIP /pd/i4/n1/p0/ix/pd/al {P} /ix/i-/pd",
    OPEN_PK "/pk/i4/n1/p0/ix/pd/al {P} /ix/i-/pk",
    OPEN_PA "/pa/i4/n1/p0/ix/pr/al {P} /ix/i-/pa",
    OPEN_PA "/pa/i4/n1/p0/ix/pr/al {P} /ix/i-/pa",
};

constexpr ThreeColumnPatterns SmsRows{
    OPEN_PR "SMS /pr/i4/n1/p0/ix/pr/al {P} /ix/i-/pr",
    OPEN_PR "SMS /i4/n1/p0/ix/pr{P} /ix/i-/pr",
    OPEN_PD "SMS /i4/n1/p0/ix/pd{P} /ix/i-/pd",
    OPEN_PD "SMS /i4/n1/p0/ix/pd{P} /ix/i-/pd",
    OPEN_PK "/i4/n1/p0/ix/pd{P} /ix/i-/pk",
    OPEN_PA "/i4/n1/p0/ix/pr{P} /ix/i-/pa",
    OPEN_PA "/i4/n1/p0/ix/pr{P} /ix/i-/pa",
};

#undef OPEN_PR
#undef OPEN_PD
#undef OPEN_PK
#undef OPEN_PA

// First and Last take the three-row variant when the group has three or more rows; the other
// places have one pattern each. The return after the switch covers a value outside the listed
// enumerators.
std::string_view threeColumnPattern(const ThreeColumnPatterns& p, RowPlace place, bool ofThree) {
    switch (place) {
    case RowPlace::None:
        return p.none;
    case RowPlace::Single:
        return p.single;
    case RowPlace::First:
        return ofThree ? p.firstOfThree : p.first;
    case RowPlace::Middle:
        return p.middle;
    case RowPlace::Last:
        return ofThree ? p.lastOfThree : p.last;
    }
    return p.single;
}

void addThreeColumnGroup(std::vector<GsmLine>& lines, const SummaryContext& context, int& number,
                         const ThreeColumnPatterns& patterns, const PlannedRows& rows) {
    // The counter is raised before use and shared across groups, so the enabled methods get
    // consecutive numbers starting at 1; with DATA off and CLIP and SMS on, CLIP is report 1 and
    // SMS report 2.
    const Text report = ReportName(context, ++number);
    // Decided once per group from its planned row count, so every First and Last row of the group
    // uses the same variant.
    const bool ofThree = rows.size() >= 3;
    for (const PlannedRow& row : rows)
        lines.push_back(
            {GsmLineRole::Other,
             FillRow(threeColumnPattern(patterns, row.place, ofThree), report, Text(), row.phone)});
}

// Same clamping as in the reports summary: a level outside 1..4 shows as level 1.
Text signalLevelText(const SummaryContext& context, int level) {
    return context.text("REP_GSMSIGNVAL" + std::to_string(level >= 1 && level <= 4 ? level : 1));
}

} // namespace

// The sources hold pointers into m, so m must outlive them. CLIP takes seven references: four
// phones, two used flags and the second-CLIP enabled flag.
ReportSources PeriodicReportSources(ConfigurationModel& m) {
    ReportSources sources;
    sources.methods = m.TestMethods;
    sources.data = {&m.TestDataPhone1, &m.TestDataPhone2, &m.TestDataPhone3};
    sources.clip = {&m.TestClipPhone1,  &m.TestClipPhone2, &m.TestClipPhone2Used,
                    &m.TestClipPhone3,  &m.TestClipPhone4, &m.TestClipPhone4Used,
                    &m.TestClip2Enabled};
    sources.sms = {&m.TestSmsPhones[0], &m.TestSmsPhones[1], &m.TestSmsPhones[2]};
    return sources;
}

std::vector<GsmLine> GsmTestLines(SummaryContext& context) {
    ConfigurationModel& m = context.model;
    std::vector<GsmLine> lines{
        {GsmLineRole::Title, "/ac/sb/z4/cn/ct  " + context.text("REP_TESTTABVAL3")},
        {GsmLineRole::FirstSpacer, "/d5"},
        {GsmLineRole::Other, "/sb  " + context.text("REP_CAPTGSMMEN") + " : /sn" +
                                 OnOffText(context, m.GsmTestEnabled)},
        {GsmLineRole::MonitorSpacer, "/d5"},
        {GsmLineRole::Other, "/sb  " + context.text("REP_CAPTGSMSIGN") + ": /sn" +
                                 signalLevelText(context, m.GsmSignalLevel)},
        {GsmLineRole::SignalSpacer, "/d9"},
        {GsmLineRole::Other, "/sb  " + context.text("REP_TIME")},
        {GsmLineRole::Other,
         DelayLine(context.text("REP_TRESPONCE"), std::to_string(m.GsmLowTime * 10))},
        {GsmLineRole::Other,
         LockoutLine(context.text("REP_TLOCKOUT"), std::to_string(m.GsmNormalTime * 10))},
        {GsmLineRole::Other, "/d9"},
        {GsmLineRole::Other, "/sb  " + context.text("REP_CAPOFREPTAB")},
        {GsmLineRole::Other, WideTableTop},
        {GsmLineRole::Other, "/i1/n0/p0/ic/i0/n2/p0/ie/pr/ix/i-/ix/i+/pr/ae" +
                                 context.text("REP_REPTAB1") + "/i1/n7/p0/ix/i+/pr" +
                                 context.text("REP_REPTAB2") + "/ix/i-/ix/pr/i4/n1/p0/ix/i+/pr" +
                                 context.text("REP_REPTAB3") + "/ix/i-/pr"},
    };
    // Shared by the three groups below so report numbers run on from one enabled method to the
    // next.
    int number = 0;
    if (m.GsmMethods & MethodData) {
        const PhoneTriple refs{&m.GsmDataPhones[0], &m.GsmDataPhones[1], &m.GsmDataPhones[2]};
        addThreeColumnGroup(lines, context, number, DataRows, PlanPhoneRows(context, refs));
    }
    if (m.GsmMethods & MethodClip) {
        const ClipReferences refs{&m.GsmClipPhone1,  &m.GsmClipPhone2, &m.GsmClipPhone2Used,
                                  &m.GsmClipPhone3,  &m.GsmClipPhone4, &m.GsmClipPhone4Used,
                                  &m.GsmClip2Enabled};
        addThreeColumnGroup(lines, context, number, ClipRows, PlanClipRows(context, refs));
    }
    if (m.GsmMethods & MethodSms) {
        const PhoneTriple refs{&m.GsmSmsPhone1, &m.GsmSmsPhone2, &m.GsmSmsPhone3};
        addThreeColumnGroup(lines, context, number, SmsRows, PlanPhoneRows(context, refs));
    }
    // Added whether or not any method is enabled; with none, the table holds only its top border,
    // header and this bottom.
    lines.push_back({GsmLineRole::ReportBottom, WideTableBottom});
    if (m.GsmMethods & MethodData)
        for (const TaggedLine& line : DataParameterTable(context, m.GsmEventCode))
            lines.push_back({GsmLineRole::Other, line.text});
    if (m.GsmMethods & MethodSms) {
        for (const TaggedLine& line : SingleSmsTextTable(context, m.GsmSmsText)) {
            // Top border, bottom border and closing row of the SMS text table are tagged
            // SmsBorder; every other line of it is Other.
            const bool border = line.role == LineRole::TopBorder ||
                                line.role == LineRole::BottomBorder ||
                                line.role == LineRole::ClosingRow;
            lines.push_back({border ? GsmLineRole::SmsBorder : GsmLineRole::Other, line.text});
        }
    }
    return lines;
}

// Drops the roles and keeps the line texts in order, working on a copy of the caller's model.
MarkupLines GsmTestSummary(const ConfigurationModel& model, const LanguageTexts& texts) {
    ConfigurationModel shown = model;
    SummaryContext context{shown, texts};
    MarkupLines lines;
    for (const GsmLine& line : GsmTestLines(context))
        lines.push_back(line.text);
    return lines;
}

MarkupLines PeriodicTestSummary(const ConfigurationModel& model, const LanguageTexts& texts) {
    ConfigurationModel shown = model;
    SummaryContext context{shown, texts};
    MarkupLines lines{
        "/ac/sb/z4  " + context.text("TREEPERTEST"),
        "/d5",
        "/sb  " + PeriodicTimeCaption(context) + ": /sn" + PeriodText(context),
        "/d5/cn/ct",
    };
    // The sources point into the same copy the context uses, so ReportTable and the context see
    // one model.
    AppendLines(lines, ReportTable(context, PeriodicReportSources(shown)));
    if (shown.TestMethods & MethodData)
        AppendLines(lines, DataParameterTable(context, shown.TestEventCode));
    if (shown.TestMethods & MethodSms)
        AppendLines(lines, SingleSmsTextTable(context, shown.TestSmsText));
    return lines;
}

std::optional<MarkupLines> TestInformationSummary(const ConfigurationModel& model,
                                                  const LanguageTexts& texts, int currentInput,
                                                  int currentOutput) {
    // Mismatched input and output give no summary; output 1 gives the GSM summary, 2 the periodic
    // one, and any other matching value an empty list. E.g. (2, 2) gives the periodic summary, (1,
    // 3) nullopt, (5, 5) an empty list.
    if (currentInput != currentOutput) return std::nullopt;
    if (currentOutput == 1) return GsmTestSummary(model, texts);
    if (currentOutput == 2) return PeriodicTestSummary(model, texts);
    return MarkupLines{};
}

} // namespace skarvion
