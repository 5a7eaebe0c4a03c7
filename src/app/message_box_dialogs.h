#pragma once

// The questions and file choices of the File commands, as message boxes and
// file dialogs of the platform.

#include "locale/language_texts.h"
#include "project/project_session.h"

#include <QStringList>

class QWidget;

namespace skarvion {

class MessageBoxDialogs : public ShellDialogs {
  public:
    MessageBoxDialogs(QWidget* parent, const LanguageTexts& texts)
        : parent_(parent), texts_(texts) {}

    Answer ask(Question question, const QString& caption, const QString& text) override;
    std::optional<QString> chooseFileToOpen(const QString& directory) override;
    std::optional<QString> chooseFileToSave(const QString& directory, bool confirmReplace) override;
    void showError(const QString& text) override;
    std::optional<QString> chooseTemplate(const QString& directory) override;

  private:
    // Name filters of the file dialogs: projects first, then every file.
    QString filters() const;

    QWidget* parent_;
    const LanguageTexts& texts_;
};

} // namespace skarvion
