// Tables of sites: CSV as RFC 4180 writes it, and every row's configuration
// built and checked before a device is touched.

#include "project/site_table.h"

#include "english_texts.h"
#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

using skarvion::testing::EnglishTexts;

// Renders a keyed text with the English texts, so a failed assertion prints words rather than
// keys.
std::string english(const KeyedText& words) {
    return KeyedTextIn(words, EnglishTexts()).toStdString();
}

// The input opens with a UTF-8 byte order mark, which must not become part of the first column
// name. It also mixes CRLF and LF line ends, has a blank line that yields no row, has a quoted
// field spanning two lines, and ends without a line break.
TEST(CsvTable, ReadsQuotedFieldsLineBreaksAndBothLineEnds) {
    const QByteArray csv = "\xEF\xBB\xBFname,PrintInfo.ReportComment\r\n"
                           "\"Office, 2nd floor\",\"say \"\"hi\"\"\"\r\n"
                           "\r\n"
                           "Склад,\"two\nlines\"\n"
                           "plain,\n"
                           "last,no line break";
    const auto table = ParseCsv(csv);
    ASSERT_TRUE(table.ok()) << english(table.failure().reason);
    EXPECT_EQ(table->header, (QStringList{"name", "PrintInfo.ReportComment"}));
    ASSERT_EQ(table->rows.size(), 4u);
    EXPECT_EQ(table->rows[0].cells, (QStringList{"Office, 2nd floor", "say \"hi\""}));
    EXPECT_EQ(table->rows[1].cells, (QStringList{QString::fromUtf8("Склад"), "two\nlines"}));
    EXPECT_EQ(table->rows[1].line, 4);
    EXPECT_EQ(table->rows[2].cells, (QStringList{"plain", ""}));
    EXPECT_EQ(table->rows[2].line, 6);
    EXPECT_EQ(table->rows[3].cells, (QStringList{"last", "no line break"}));
}

TEST(CsvTable, MalformedTablesNameTheLineAndField) {
    struct Case {
        QByteArray csv;
        int line;
        int column;
        const char* reason;
    };
    const Case cases[] = {
        {"a,b\n1,2\n3\n", 3, 0, "1 fields where the header has 2"},
        {"a,b\n1,2,3\n", 2, 0, "3 fields where the header has 2"},
        {"a,b\n1,x\"y\n", 2, 2, "a quote inside a field"},
        {"a,b\n\"1\"x,2\n", 2, 1, "text after the closing quote"},
        {"a,b\n1,\"open\n\n", 2, 2, "never closed"},
        {"a,,c\n", 1, 2, "an empty column name"},
        {"a,b,a\n", 1, 3, "named twice"},
        {"", 0, 0, "no header"},
        {"a\n\xFF\n", 0, 0, "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv.toStdString());
        const auto table = ParseCsv(c.csv);
        ASSERT_FALSE(table.ok());
        EXPECT_EQ(table.failure().line, c.line);
        EXPECT_EQ(table.failure().column, c.column);
        const QString reason = KeyedTextIn(table.failure().reason, EnglishTexts());
        // Only a fragment must appear, so the full English wording may change around it.
        EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
    }
}

// Records a parse failure without aborting and returns an empty table, so the caller still runs
// BuildSites and reports its own result.
CsvTable table(const QByteArray& csv) {
    auto parsed = ParseCsv(csv);
    EXPECT_TRUE(parsed.ok()) << english(parsed.failure().reason);
    return parsed.ok() ? *parsed : CsvTable{};
}

TEST(SiteTable, EachRowIsTheTemplateWithItsCells) {
    const ConfigurationModel templateModel = skarvion::testing::FullyConfiguredModel();
    const auto sites = BuildSites(templateModel, table("name,AccountNumber,Inputs[1].ReactionTime,"
                                                       "PrintInfo.SerialNumber\n"
                                                       "Warehouse,4711,25,SN-1\n"
                                                       ",4712,,SN-2\n"));
    // On failure, prints the located English description of the first bad cell.
    ASSERT_TRUE(sites.ok()) << DescribeSiteFailure(sites.failure(), EnglishTexts()).toStdString();
    ASSERT_EQ(sites->size(), 2u);

    ConfigurationModel first = templateModel;
    SetAccountNumber(first, "4711");
    // The column index Inputs[1] lands on input(2): column names count inputs from zero, the model
    // accessor from one.
    first.input(2).ReactionTime = 25;
    first.PrintInfo.SerialNumber = "SN-1";
    EXPECT_EQ((*sites)[0].name, "Warehouse");
    EXPECT_TRUE(skarvion::testing::ModelsEqual(first, (*sites)[0].model));

    // No name: the row number; an empty cell keeps the template's value.
    ConfigurationModel second = templateModel;
    SetAccountNumber(second, "4712");
    second.PrintInfo.SerialNumber = "SN-2";
    EXPECT_EQ((*sites)[1].name, "2");
    EXPECT_EQ((*sites)[1].row, 2);
    EXPECT_EQ((*sites)[1].line, 3);
    EXPECT_TRUE(skarvion::testing::ModelsEqual(second, (*sites)[1].model));
}

// Any bad cell stops the whole batch, naming the row, the column and why.
TEST(SiteTable, ABadCellStopsTheBatchNamingRowColumnAndReason) {
    struct Case {
        QByteArray csv;
        const char* described;
    };
    const Case cases[] = {
        {"name,AccountNumber\na,4711\nb,47X1\n",
         "row 2 (line 3), column AccountNumber: may hold only digits"},
        {"name,Inputs[1].ReactionTime\na,256\n", "row 1 (line 2), column Inputs[1].ReactionTime: "},
        {"name,Colour\na,1\n", "column Colour: names no field"},
        {"name,Inputs[5].Enabled\n", "column Inputs[5].Enabled: names no field"},
        {"name,AccountNumber\n", "the table holds no rows"},
        {"name\na\nA\n", "row 2 (line 3), column name: the name \"A\" is given to an earlier row"},
        {"name\nx/y\n", "row 1 (line 2), column name: the name \"x/y\" holds /"},
        {"name\n..\n", "is not a file name"},
        {"name\nx.\n", "row 1 (line 2), column name: the name \"x.\" ends in a space or a dot"},
        {"name\n\n2\n \n",
         "row 2 (line 4), column name: the name \"2\" is given to an earlier row"},
        {"PrintInfo.SerialNumber,PrintInfo.ReportComment\n" + QByteArray(40000, 'x') + ',' +
             QByteArray(41000, 'y') + "\n",
         "row 1 (line 2), column PrintInfo.ReportComment: the print information is too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv.left(60).toStdString());
        // StartupModel serves as the template; every case fails before any site is built.
        const auto sites = BuildSites(StartupModel(), table(c.csv));
        ASSERT_FALSE(sites.ok());
        const QString described = DescribeSiteFailure(sites.failure(), EnglishTexts());
        EXPECT_TRUE(described.contains(QString::fromUtf8(c.described))) << described.toStdString();
    }
}

} // namespace
