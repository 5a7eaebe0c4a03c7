// The journal window over a journal in a temporary folder: filters narrow the
// table, an entry opens as a project, entries compare and export.

#include "journal/journal_window.h"

#include "journal/journal_query.h"
#include "journal/journal_recording.h"
#include "journal/journal_table_model.h"
#include "model/model_operations.h"
#include "project/model_json.h"

#include "journal_fixtures.h"
#include "model_fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::JournalFolder;

namespace {

// Each entry's configuration is the fully configured model with only the account number changed,
// so entries can be told apart after opening or comparing.
ConfigurationModel modelOf(const char* account) {
    ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
    SetAccountNumber(model, account);
    return model;
}

class JournalWindowTest : public ::testing::Test {
  protected:
    // The four entries get ids 1 to 4 on days 1 to 4. Only id 4 has a failed step; an empty step
    // records the operation as done.
    void SetUp() override {
        const struct {
            JournalOperation operation;
            const char* account;
            int day;
            const char* failedStep;
        } rows[] = {
            {JournalOperation::Write, "4711", 1, ""},
            {JournalOperation::Write, "0815", 2, ""},
            {JournalOperation::Read, "4711", 3, ""},
            {JournalOperation::Write, "4711", 4, "F2_DEVICE_N_LINK"},
        };
        for (const auto& row : rows) {
            const ConfigurationModel model = modelOf(row.account);
            JournalEntry entry =
                JournalEntryFor({row.operation, "COM3", "SK2050", row.failedStep, ""}, &model);
            // The time is set after the entry is built and has no zone given, so it is local, and
            // the Time cell shows it as 12:00:00.
            entry.time = QDateTime(QDate(2026, 3, row.day), QTime(12, 0));
            ASSERT_TRUE(journal.record(entry).ok());
        }
        // Errors are collected instead of shown, so each test can assert there were none.
        window.showError = [this](const QString& message) { errors << message; };
        // Fills the table once, after all entries are recorded.
        window.refresh();
    }

    template <typename T> T* find(const char* name) {
        T* widget = window.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Reads the ids in display order, newest first.
    std::vector<qint64> shownIds() {
        std::vector<qint64> ids;
        for (int row = 0; row < window.table().rowCount(); ++row)
            ids.push_back(window.table().entryId(row));
        return ids;
    }

    // Selects whole rows by table row. Row 0 is the newest entry, so with four entries row r holds
    // id 4 − r.
    void select(std::initializer_list<int> rows) {
        auto* view = find<QTableView>("JournalTable");
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(window.table().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    JournalFolder folder;
    Journal journal{folder.settings()};
    LanguageTexts texts;
    JournalWindow window{journal, texts};
    QStringList errors;
};

TEST_F(JournalWindowTest, FiltersNarrowTheTableNewestFirst) {
    EXPECT_EQ(shownIds(), (std::vector<qint64>{4, 3, 2, 1}));
    // The object filter applies as soon as it is typed, without a button.
    find<QLineEdit>("JournalObject")->setText("4711");
    EXPECT_EQ(shownIds(), (std::vector<qint64>{4, 3, 1}));
    find<QComboBox>("JournalOperation")->setCurrentIndex(2); // write
    EXPECT_EQ(shownIds(), (std::vector<qint64>{4, 1}));
    find<QComboBox>("JournalResult")->setCurrentIndex(2); // failed
    EXPECT_EQ(shownIds(), (std::vector<qint64>{4}));
    find<QComboBox>("JournalResult")->setCurrentIndex(0);
    find<QComboBox>("JournalOperation")->setCurrentIndex(0);
    // Both dates are set while the date filter is still off, so the table must not change yet.
    find<QDateEdit>("JournalSince")->setDate(QDate(2026, 3, 2));
    find<QDateEdit>("JournalUntil")->setDate(QDate(2026, 3, 3));
    EXPECT_EQ(shownIds(), (std::vector<qint64>{4, 3, 1})) << "dates apply once switched on";
    find<QCheckBox>("JournalDates")->setChecked(true);
    // The object filter 4711 is still on, so of ids 4, 3 and 1 only id 3, on day 3, lies within
    // days 2 to 3.
    EXPECT_EQ(shownIds(), (std::vector<qint64>{3}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(JournalWindowTest, CellsInWords) {
    // Reads each cell's display text through the table model.
    const auto cell = [&](int row, JournalColumn column) {
        return window.table().index(row, static_cast<int>(column)).data().toString();
    };
    EXPECT_EQ(cell(0, JournalColumn::Time), "2026-03-04 12:00:00");
    EXPECT_EQ(cell(0, JournalColumn::Operation), uiText(texts, "JOURNAL_OP_WRITE"));
    // A failed entry shows the text for its step code, trimmed.
    EXPECT_EQ(cell(0, JournalColumn::Result), uiText(texts, "F2_DEVICE_N_LINK").trimmed());
    EXPECT_EQ(cell(1, JournalColumn::Result), uiText(texts, "JOURNAL_RESULT_DONE"));
    EXPECT_EQ(window.table().headerData(5, Qt::Horizontal).toString(),
              uiText(texts, "JOURNAL_COL_OBJECT"));
}

TEST_F(JournalWindowTest, EntryOpensAsProject) {
    std::optional<ConfigurationModel> opened;
    QObject::connect(&window, &JournalWindow::openProject,
                     [&](const ConfigurationModel& model) { opened = model; });
    // Row 2 is entry 2, object 0815. Comparing needs two rows, so one selected row leaves Compare
    // off.
    select({2}); // entry 2, object 0815
    EXPECT_FALSE(find<QPushButton>("JournalCompare")->isEnabled());
    find<QPushButton>("JournalOpen")->click();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(skarvion::testing::ModelsEqual(modelOf("0815"), *opened));
}

// The comparison itself is the window's compare dialog; the journal hands it
// the two configurations, the older entry on the left.
TEST_F(JournalWindowTest, ComparesTwoEntriesOrOneWithTheProject) {
    const ConfigurationModel project = modelOf("4711");
    window.currentProject = [&] { return &project; };
    struct Shown {
        ConfigurationModel left;
        QString leftTitle;
        ConfigurationModel right;
        QString rightTitle;
    };
    std::vector<Shown> shown;
    window.showComparison = [&](const ConfigurationModel& left, const QString& leftTitle,
                                const ConfigurationModel& right, const QString& rightTitle) {
        shown.push_back({left, leftTitle, right, rightTitle});
    };
    // Rows 1 and 2 hold entries 3 and 2. The older, entry 2, must come out on the left, whatever
    // order the rows are in.
    select({1, 2}); // entries 3 (4711) and 2 (0815)
    find<QPushButton>("JournalCompare")->click();
    // With one row selected the entry goes on the left and the open project on the right.
    select({1});
    find<QPushButton>("JournalCompareProject")->click();

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(skarvion::testing::ModelsEqual(modelOf("0815"), shown[0].left));
    // Each title carries the entry's number in the wording of the default texts.
    EXPECT_EQ(shown[0].leftTitle, QString::fromUtf8("Запись 2"));
    EXPECT_TRUE(skarvion::testing::ModelsEqual(modelOf("4711"), shown[0].right));
    EXPECT_EQ(shown[0].rightTitle, QString::fromUtf8("Запись 3"));
    EXPECT_TRUE(skarvion::testing::ModelsEqual(modelOf("4711"), shown[1].left));
    EXPECT_EQ(shown[1].rightTitle, uiText(texts, "JOURNAL_COMPARE_PROJECT"));
}

TEST_F(JournalWindowTest, ExportWritesTheSelectedEntriesWithTheirConfigurations) {
    const QString path = folder.path("export.json");
    // Returns the path at once instead of asking the user for a file.
    window.chooseExportFile = [&] { return std::optional<QString>(path); };
    // Rows 0 and 3 hold entries 4 and 1; the export lists them in ascending id order.
    select({0, 3});
    find<QPushButton>("JournalExport")->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toObject()["id"].toInteger(), 1);
    EXPECT_EQ(entries[1].toObject()["id"].toInteger(), 4);
    // The configuration is exported as a JSON object; both sides go through toJson so that only
    // content is compared, not formatting.
    EXPECT_EQ(QJsonDocument(entries[0].toObject()["configuration"].toObject()).toJson(),
              QJsonDocument::fromJson(ModelToJson(modelOf("4711"))).toJson());
}

TEST(JournalWindow, DamagedJournalIsToldWithItsFile) {
    JournalFolder folder;
    QFile file(folder.file());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes with no SQLite header, so the journal cannot read the file as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    Journal journal(folder.settings());
    LanguageTexts texts;
    JournalWindow window(journal, texts);
    QStringList errors;
    window.showError = [&](const QString& message) { errors << message; };
    window.refresh();
    ASSERT_EQ(errors.size(), 1);
    // The message names the journal's file, so the user knows which file is damaged.
    EXPECT_TRUE(errors[0].contains("journal.sqlite"));
    EXPECT_EQ(window.table().rowCount(), 0);
}

} // namespace
