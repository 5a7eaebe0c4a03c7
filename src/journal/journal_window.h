#pragma once

// The journal window: the entries in a table with filters for object number,
// dates, operation and result, newest first; an entry opened as a new
// project, two entries (or one and the open project) handed to the window's
// comparison, entries exported to JSON.

#include "journal/journal.h"
#include "locale/language_texts.h"
#include "model/configuration_model.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace skarvion {

class JournalTableModel;

class JournalWindow : public QDialog {
    Q_OBJECT
  public:
    JournalWindow(Journal& journal, const LanguageTexts& texts, QWidget* parent = nullptr);

    // The open project, for comparing an entry with it; null when none.
    std::function<const ConfigurationModel*()> currentProject;
    // Where entries are exported; nothing when the user cancels.
    std::function<std::optional<QString>()> chooseExportFile;
    std::function<void(const QString&)> showError;
    // Shows two configurations compared field by field, each under its title.
    std::function<void(const ConfigurationModel& left, const QString& leftTitle,
                       const ConfigurationModel& right, const QString& rightTitle)>
        showComparison;

    // Lists the entries the filters let through.
    void refresh();

    JournalTableModel& table() { return *model_; }

  signals:
    // An entry's configuration, to open as a new, unsaved project.
    void openProject(const ConfigurationModel& model);

  private:
    QList<qint64> selectedIds() const;
    std::optional<ConfigurationModel> restore(qint64 id);
    void updateButtons();
    void openSelected();
    void compareSelected();
    void compareWithProject();
    void exportSelected();
    QString text(const char* key) const { return uiText(texts_, key); }

    Journal& journal_;
    const LanguageTexts& texts_;
    JournalTableModel* model_;
    QLineEdit* object_;
    QCheckBox* dates_;
    QDateEdit* since_;
    QDateEdit* until_;
    QComboBox* operation_;
    QComboBox* result_;
    QTableView* view_;
    QPushButton* open_;
    QPushButton* compare_;
    QPushButton* compareProject_;
    QPushButton* export_;
};

} // namespace skarvion
