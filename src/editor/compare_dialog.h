#pragma once

// Two configurations compared field by field: the differences grouped by
// settings-tree node, each row naming its field as the user knows it, with
// the value on each side as the page shows it. A row opens the page of its
// field. Against the device or a file the dialog offers to write the open
// configuration or to take the other one; comparing journal entries it only
// shows.

#include "locale/language_texts.h"
#include "model/configuration_model.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace skarvion {

class CompareDialog : public QDialog {
    Q_OBJECT

  public:
    // What the other configuration is, which decides the buttons.
    enum class Source {
        // Write this configuration, Take the device's configuration; only
        // what the device holds counts (DiffWithDevice).
        Device,
        File,  // Take the file's configuration
        Shown, // no buttons but Close
    };

    CompareDialog(const LanguageTexts& texts, Source source, QWidget* parent = nullptr);

    // Shows what differs in `other` from `current`; the titles head the two
    // value columns.
    void compare(const ConfigurationModel& current, const QString& currentTitle,
                 const ConfigurationModel& other, const QString& otherTitle);

    // The open configuration changed: compares it again with the same other one.
    void setCurrent(const ConfigurationModel& current);

    const ConfigurationModel& other() const { return other_; }
    int differenceCount() const { return differences_; }

  signals:
    // The row of a field of the node's page was chosen (an index of SettingsTreeNodes()).
    void nodeRequested(int node);
    void writeRequested();
    void takeRequested();

  private:
    void fillRows();
    void onItemChosen(QTreeWidgetItem* item);

    const LanguageTexts& texts_;
    Source source_;
    ConfigurationModel current_;
    ConfigurationModel other_;
    int differences_ = 0;
    QLabel* summary_;
    QTreeWidget* rows_;
    QPushButton* write_;
    QPushButton* take_;
};

} // namespace skarvion
