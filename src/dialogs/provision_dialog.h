#pragma once

// Bench provisioning from the window: a template and a table of sites are
// chosen, every row is checked and listed, then the devices are written one
// row at a time, each row's state shown as it ends.

#include "locale/language_texts.h"
#include "project/site_batch.h"
#include "project/site_table.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace skarvion {

// The questions of a batch; tests answer them instead of the installer.
class ProvisionAsker {
  public:
    virtual ~ProvisionAsker() = default;
    // Whether the next device is connected (OK) or the batch is to stop.
    virtual bool deviceConnected(const QString& question) = 0;
    // Retry, skip or stop after a failed row.
    virtual AfterFailure afterFailure(const QString& text) = 0;
};

class ProvisionDialog : public QDialog {
    Q_OBJECT

  public:
    // Writes a row's configuration into the device, reads it back to compare
    // and records it in the journal under `projectFile`; empty when done,
    // else why not.
    using DeviceWriter = std::function<QString(const Site& site, const QString& projectFile)>;

    // Without an asker the questions are message boxes.
    ProvisionDialog(const LanguageTexts& texts, DeviceWriter writer, QWidget* parent = nullptr,
                    ProvisionAsker* asker = nullptr);
    ~ProvisionDialog() override;

    // Reads the template and the table and lists the rows with the result of
    // the check; false when the batch cannot start.
    bool load(const QString& templatePath, const QString& tablePath);
    // Runs the batch over the rows of the last good load.
    void start();

    const std::vector<SiteState>& states() const { return states_; }

    // Close (and Esc) during a batch stops it between two devices instead of
    // hiding a dialog that goes on writing.
    void reject() override;

  private:
    QString text(const char* key) const;
    void chooseTemplate();
    void chooseTable();
    void reload();
    void showRows(const CsvTable& table, const std::optional<SiteFailure>& failure);
    void setState(std::size_t index, const QString& state);
    QString provisionRow(const Site& site);
    QString saveRowFiles(const Site& site) const;
    QString projectFile(const Site& site) const;
    void tellSummary();

    const LanguageTexts& texts_;
    DeviceWriter writer_;
    std::unique_ptr<ProvisionAsker> ownAsker_;
    ProvisionAsker* asker_;
    QLineEdit* templateEdit_;
    QLineEdit* tableEdit_;
    QCheckBox* reportsBox_;
    QLabel* checkLabel_;
    QTableWidget* rows_;
    QPushButton* startButton_;
    QPushButton* stopButton_;
    std::vector<Site> sites_;
    std::vector<SiteState> states_;
    QString folder_; // where the rows' files go: the table's folder
    bool stop_ = false;
    bool running_ = false;
};

} // namespace skarvion
