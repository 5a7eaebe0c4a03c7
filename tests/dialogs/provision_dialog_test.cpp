// The window's bench provisioning: the rows of a table listed with their
// check, then written one at a time, each row's state shown as it ends.

#include "dialogs/provision_dialog.h"

#include "model/model_operations.h"
#include "project/csv_table.h"
#include "project/project_file.h"

#include "model_fixtures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace skarvion;

namespace {

// Answers from a script and keeps what was asked.
class ScriptedAsker : public ProvisionAsker {
  public:
    bool deviceConnected(const QString& question) override {
        asked.push_back(question);
        if (onConnect) onConnect();
        return connected;
    }
    AfterFailure afterFailure(const QString& text) override {
        asked.push_back(text);
        const AfterFailure answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool connected = true;
    std::function<void()> onConnect; // what the user does meanwhile
    std::deque<AfterFailure> answers;
    std::vector<QString> asked;
};

class ProvisionDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteProjectFile(path("template.SK2050"), StartupModel()).ok());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString table(const QByteArray& csv) {
        QFile file(path("sites.csv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csv);
        return file.fileName();
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem* item =
            dialog.findChild<QTableWidget*>("TableRows")->item(row, column);
        return item ? item->text() : QString();
    }
    QString checkText() const { return dialog.findChild<QLabel*>("LabelCheck")->text(); }
    bool canStart() const { return dialog.findChild<QPushButton*>("StartBtn")->isEnabled(); }

    QTemporaryDir dir;
    LanguageTexts texts;
    ScriptedAsker asker;
    std::deque<QString> outcomes; // of the device writes, in order; "" done
    std::vector<QString> written; // the project file of each write
    ProvisionDialog dialog{texts,
                           [this](const Site&, const QString& projectFile) {
                               written.push_back(projectFile);
                               const QString outcome = outcomes.empty() ? "" : outcomes.front();
                               if (!outcomes.empty()) outcomes.pop_front();
                               return outcome;
                           },
                           nullptr, &asker};
};

const QByteArray Sites = "name,AccountNumber,PrintInfo.SerialNumber\n"
                         "Warehouse,4701,SN-1\n"
                         "Office,4702,SN-2\n"
                         "Shop,4703,SN-3\n";

// A bad cell lists the rows, shows the failing one with its reason and names
// row, column and reason; nothing can start.
TEST_F(ProvisionDialogTest, ABadCellIsShownAndNothingCanStart) {
    EXPECT_FALSE(dialog.load(path("template.SK2050"),
                             table("name,AccountNumber\nWarehouse,4701\nOffice,47X2\n")));
    EXPECT_FALSE(canStart());
    EXPECT_TRUE(checkText().startsWith(QString::fromUtf8(
        "sites.csv: строка таблицы 2 (строка файла 3), столбец AccountNumber: допустимы")))
        << checkText().toStdString();
    EXPECT_EQ(cell(0, 1), "Warehouse");
    EXPECT_EQ(cell(1, 1), "Office");
    EXPECT_TRUE(cell(1, 2).contains(QString::fromUtf8("допустимы только цифры")))
        << cell(1, 2).toStdString();

    EXPECT_FALSE(dialog.load(path("missing.SK2050"), table(Sites)));
    EXPECT_TRUE(checkText().contains("missing.SK2050")) << checkText().toStdString();
}

// A table larger than any table of sites is refused, saying so.
TEST_F(ProvisionDialogTest, ATableTooLargeToBeOneIsRefused) {
    EXPECT_FALSE(dialog.load(path("template.SK2050"), table(QByteArray(MaxCsvTableSize + 1, 'x'))));
    EXPECT_FALSE(canStart());
    EXPECT_TRUE(checkText().contains(QString::fromUtf8("слишком велик для таблицы объектов")))
        << checkText().toStdString();
}

// Each row is written after its device is connected; a failed row is
// retried, and each done row leaves its project file and report.
TEST_F(ProvisionDialogTest, RowsAreWrittenOneAtATimeWithARetry) {
    ASSERT_TRUE(dialog.load(path("template.SK2050"), table(Sites))) << checkText().toStdString();
    EXPECT_TRUE(canStart());
    dialog.findChild<QCheckBox*>("CheckReports")->setChecked(true);
    outcomes = {"", "the device does not answer", ""};
    asker.answers = {AfterFailure::Retry};
    dialog.start();

    EXPECT_EQ(dialog.states(), (std::vector<SiteState>(3, SiteState::Done)));
    EXPECT_EQ(written, (std::vector<QString>{path("Warehouse.SK2050"), path("Office.SK2050"),
                                             path("Office.SK2050"), path("Shop.SK2050")}));
    ASSERT_EQ(asker.asked.size(), 4u);
    EXPECT_TRUE(asker.asked[1].contains("2 (Office)")) << asker.asked[1].toStdString();
    EXPECT_TRUE(asker.asked[2].contains("the device does not answer"));
    ConfigurationModel office = StartupModel();
    ASSERT_TRUE(ReadProjectFile(path("Office.SK2050"), office).ok());
    EXPECT_EQ(office.AccountNumber, "4702");
    EXPECT_EQ(office.PrintInfo.SerialNumber, "SN-2");
    EXPECT_TRUE(QFile::exists(path("Shop.pdf")));
    EXPECT_EQ(cell(1, 2), QString::fromUtf8("выполнено"));
    EXPECT_TRUE(checkText().endsWith("3, 0, 0")) << checkText().toStdString();
}

// A skipped row and a stop: the rows after the stop are not started and
// have no files.
TEST_F(ProvisionDialogTest, SkipAndStop) {
    ASSERT_TRUE(dialog.load(path("template.SK2050"), table(Sites)));
    outcomes = {"silent", "silent"};
    asker.answers = {AfterFailure::Skip, AfterFailure::Stop};
    dialog.start();
    EXPECT_EQ(dialog.states(), (std::vector<SiteState>{SiteState::Skipped, SiteState::Failed,
                                                       SiteState::NotStarted}));
    EXPECT_EQ(cell(0, 2), QString::fromUtf8("пропущено"));
    EXPECT_EQ(cell(1, 2), QString::fromUtf8("не выполнено: silent"));
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_FALSE(QFile::exists(path("Warehouse.SK2050")));
    EXPECT_FALSE(QFile::exists(path("Shop.SK2050")));

    // Closing the dialog during a batch stops it after the device in hand.
    asker.connected = true;
    written.clear();
    dialog.show();
    outcomes = {""};
    dialog.findChild<QLabel*>("LabelCheck")->setText({});
    asker.answers.clear();
    ProvisionDialog* shown = &dialog;
    asker.onConnect = [shown] { shown->reject(); };
    dialog.start();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(written.size(), 1u);
    EXPECT_EQ(dialog.states(), (std::vector<SiteState>{SiteState::Done, SiteState::NotStarted,
                                                       SiteState::NotStarted}));
    asker.onConnect = nullptr;

    // A device never connected stops before anything is written.
    asker.connected = false;
    written.clear();
    dialog.start();
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(dialog.states(), std::vector<SiteState>(3, SiteState::NotStarted));
}

} // namespace
