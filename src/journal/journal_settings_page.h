#pragma once

// The settings page of the journal: a database file on this computer or a
// shared PostgreSQL server (host, port, database, user). The password is not
// asked here: it never is stored.

#include "journal/journal_settings.h"
#include "locale/language_texts.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace skarvion {

class JournalSettingsPage : public QWidget {
    Q_OBJECT

  public:
    explicit JournalSettingsPage(const LanguageTexts& texts, QWidget* parent = nullptr);

    void applyTexts();
    void load(const JournalSettings& settings);
    // The settings as shown; what the page does not edit (the wait) is kept
    // from the ones shown last.
    JournalSettings settings() const;

  private:
    void followBackend();

    const LanguageTexts& texts_;
    JournalSettings shown_;
    QRadioButton* local_;
    QRadioButton* shared_;
    QLineEdit* file_;
    QLabel* hostLabel_;
    QLineEdit* host_;
    QLabel* portLabel_;
    QSpinBox* port_;
    QLabel* databaseLabel_;
    QLineEdit* database_;
    QLabel* userLabel_;
    QLineEdit* user_;
    QLabel* passwordNote_;
};

} // namespace skarvion
