/*
 * Checks the page layout that LayOutReport builds from a model and language texts, and the bracket
 * filling that FillReportText applies to each text. The tests read the laid-out pages as plain
 * data: each ReportText carries its filled text, a box in template units and a style, and a page
 * may also carry rules. Helpers pick texts out of a page by exact text or by the column their box
 * starts in, so positions can be checked against the fixed A4 template.
 */
#include "summary/report_layout.h"

#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skarvion;

namespace {

// Default-constructed texts, shared by every test through the static.
const LanguageTexts& builtInTexts() {
    static const LanguageTexts texts;
    return texts;
}

// The texts of a page whose box starts at column x, top to bottom.
std::vector<ReportText> column(const ReportPage& page, double x) {
    std::vector<ReportText> texts;
    for (const ReportText& text : page.texts)
        if (text.box.x() == x) texts.push_back(text);
    // Sorting by top edge puts the column head at index 0 and the table rows after it, in order.
    std::sort(texts.begin(), texts.end(),
              [](const ReportText& a, const ReportText& b) { return a.box.y() < b.box.y(); });
    return texts;
}

const ReportText* findText(const ReportPage& page, const QString& text) {
    for (const ReportText& t : page.texts)
        if (t.text == text) return &t;
    // The returned pointer points into page.texts, so it stays valid only while that page lives.
    return nullptr;
}

} // namespace

TEST(ReportLayout, TheReportHasATitlePageAndASettingsPageWithinA4) {
    const ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    const ReportPages pages = LayOutReport({m, builtInTexts(), {}});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts.size(), 7u);
    const QRectF a4(0, 0, ReportPageWidth, ReportPageHeight);
    for (const ReportPage& page : pages)
        for (const ReportText& text : page.texts)
            EXPECT_TRUE(a4.contains(text.box)) << text.text.toStdString();

    // The caption variable holds a carriage return, which appears here as a newline after filling.
    const ReportText* caption = findText(pages[0], QString::fromUtf8("Настройки\nSkarvion 2050"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->box, QRectF(132, 300, 488, 138));
    EXPECT_EQ(caption->style.pointSize, 28);

    const ReportText* official =
        findText(pages[0], QString(39, '_') + QString::fromUtf8("\nДля служебного пользования"));
    ASSERT_NE(official, nullptr);
    EXPECT_TRUE(official->style.framed);
}

TEST(ReportLayout, TablesRepeatTheirRowsAsFramedCellsRightBelowTheirHeads) {
    ConfigurationModel m = StartupModel();
    m.input(3).Enabled = 1;
    const ReportPages pages = LayOutReport({m, builtInTexts(), {}});
    ASSERT_EQ(pages.size(), 2u);

    // Column at 104: the input head, four input rows, the phone head, nine phone rows.
    const auto left = column(pages[1], 104);
    // With four input rows and nine phone rows this comes to 15 texts.
    ASSERT_EQ(left.size(), 1u + ReportInputRows + 1u + ReportPhoneRows);
    EXPECT_EQ(left[0].text, QString::fromUtf8("Номер входа"));
    // Each row's top is the previous row's bottom, so the rows stack with no gaps.
    double top = left[0].box.bottom();
    for (int r = 0; r < ReportInputRows; ++r) {
        const ReportText& row = left[1 + r];
        EXPECT_EQ(row.box, QRectF(104, top, 368, 18)) << "input row " << r;
        EXPECT_EQ(row.text, QString::fromUtf8("  Вход %1").arg(r + 1));
        EXPECT_TRUE(row.style.framed);
        top = row.box.bottom();
    }
    // The phone table's caption and head follow, as far below as in the template.
    EXPECT_EQ(left[5].text, QString::fromUtf8(" №"));
    // The phone head sits 48 units below the last input row.
    EXPECT_EQ(left[5].box.top(), top + (836 - 788));
    top = left[5].box.bottom();
    for (int r = 0; r < ReportPhoneRows; ++r) {
        const ReportText& row = left[6 + r];
        EXPECT_EQ(row.box, QRectF(104, top, 32, 18)) << "phone row " << r;
        EXPECT_EQ(row.text, QString::number(r + 1));
        EXPECT_EQ(row.style.align, ReportAlign::Right);
        EXPECT_TRUE(row.style.framed);
        top = row.box.bottom();
    }

    const auto states = column(pages[1], 472);
    ASSERT_EQ(states.size(), 1u + ReportInputRows);
    // Rows are indexed after the head, so index 3 is input 3, the only enabled input, and index 4
    // is input 4.
    EXPECT_EQ(states[3].text, QString::fromUtf8("  включен"));
    EXPECT_EQ(states[4].text, QString::fromUtf8("  выключен"));

    const auto phones = column(pages[1], 136);
    ASSERT_EQ(phones.size(), 1u + ReportPhoneRows);
    // Index 1 is the first phone row; it shows the text for an empty entry.
    EXPECT_EQ(phones[1].text, QString::fromUtf8(" нет"));
    const auto status = column(pages[1], 424);
    ASSERT_EQ(status.size(), 1u + ReportPhoneRows);
    EXPECT_EQ(status[9].text, QString::fromUtf8(" Свободен"));
}

TEST(ReportLayout, TheSettingsPageHeaderCarriesTheModelPageNumberAndRule) {
    const ConfigurationModel m = skarvion::testing::FullyConfiguredModel();
    const ReportPage page = LayOutReport({m, builtInTexts(), {}})[1];
    const ReportText* number = findText(page, "2/6");
    ASSERT_NE(number, nullptr);
    // The page number comes from LISTNUM, which is two plus the number of enabled inputs; the four
    // inputs the full model enables give 2/6.
    EXPECT_EQ(number->box, QRectF(668, 72, 48, 26));
    EXPECT_EQ(number->style.align, ReportAlign::Right);
    ASSERT_NE(findText(page, QString::fromUtf8("Общие настройки устройства SKARVION 2050")),
              nullptr);
    ASSERT_EQ(page.rules.size(), 1u);
    EXPECT_EQ(page.rules[0], QLineF(100, 110, 690, 110));

    const ReportText* pin = findText(page, "4711");
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->style.red);
    EXPECT_TRUE(pin->style.bold);
    EXPECT_EQ(pin->style.pointSize, 14);
}

TEST(ReportLayout, FillingReplacesEachBracketedVariable) {
    ConfigurationModel m = StartupModel();
    m.PrintInfo.ReportComment = skarvion::testing::cp1251("строка 1\r\nстрока 2\rстрока 3");
    const ReportSource source{m, builtInTexts(), {}};
    // Each case is a pattern, the zero-based record it is filled for, and the expected UTF-8
    // result. Record 2 turns [INNUMBER] into input 3. Names match in any case. Unknown and empty
    // names vanish, and unmatched brackets stay as written. The comment's CR and CRLF line ends
    // become newlines.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"  [INNUMBER]", 2, "  Вход 3"},
        {"[PHLINE]/[phline]", 8, "9/9"},
        {"[BASECOM]", 0, "строка 1\nстрока 2\nстрока 3"},
        {"[NOSUCHNAME]!", 0, "!"},
        {"a [b", 0, "a [b"},
        {"x] [", 0, "x] ["},
        {"[]", 0, ""},
        {" №", 0, " №"},
    };
    for (const auto& [pattern, record, expected] : cases)
        EXPECT_EQ(FillReportText(pattern, source, record), QString::fromUtf8(expected)) << pattern;
}
