/*
 * Answers the File commands' questions and file choices with the platform's modal message boxes
 * and file dialogs, all parented to the one window given at construction. ask gives each kind of
 * question a fixed set of buttons and a default, then folds the button pressed into an Answer. The
 * file choosers turn an empty path, which is what a cancelled dialog returns, into no value. The
 * filter texts are built on each call from the language table held by reference, so that table
 * must outlive these dialogs.
 */
#include "app/message_box_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace skarvion {

Answer MessageBoxDialogs::ask(Question question, const QString& caption, const QString& text) {
    switch (question) {
    // Yes is the default button here; any reply other than Yes or No, such as closing the box,
    // counts as Cancel.
    case Question::SaveChanges: {
        const auto button = QMessageBox::question(
            parent_, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            QMessageBox::Yes);
        if (button == QMessageBox::Yes) return Answer::Yes;
        return button == QMessageBox::No ? Answer::No : Answer::Cancel;
    }
    // No default button is passed, so Qt chooses it; every reply except Yes is No.
    case Question::CloseProgram:
        return QMessageBox::question(parent_, caption, text, QMessageBox::Yes | QMessageBox::No) ==
                       QMessageBox::Yes
                   ? Answer::Yes
                   : Answer::No;
    // Uses the same buttons as CloseProgram, but No is the default, so pressing Enter does not
    // reset.
    case Question::ResetPages:
        return QMessageBox::question(parent_, caption, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes
                   ? Answer::Yes
                   : Answer::No;
    case Question::OverwriteChanged:
        return QMessageBox::warning(parent_, caption, text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes
                   ? Answer::Yes
                   : Answer::No;
    // Ok maps to Yes and anything else to Cancel; this question never answers No.
    case Question::Replace:
        return QMessageBox::warning(parent_, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                    QMessageBox::Cancel) == QMessageBox::Ok
                   ? Answer::Yes
                   : Answer::Cancel;
    }
    // Reached only for a Question value that no case names.
    return Answer::Cancel;
}

QString MessageBoxDialogs::filters() const {
    return QStringLiteral("Skarvion 2050 (*.SK2050 *.sk2050);;") + uiText(texts_, "FILES_ALL") +
           QStringLiteral(" (*)");
}

std::optional<QString> MessageBoxDialogs::chooseFileToOpen(const QString& directory) {
    const QString path = QFileDialog::getOpenFileName(parent_, QString(), directory, filters());
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> MessageBoxDialogs::chooseFileToSave(const QString& directory,
                                                           bool confirmReplace) {
    // When confirmReplace is false, the dialog is told not to ask about an existing file.
    const QString path = QFileDialog::getSaveFileName(
        parent_, QString(), directory, filters(), nullptr,
        confirmReplace ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

// A template is a project or a configuration in JSON.
std::optional<QString> MessageBoxDialogs::chooseTemplate(const QString& directory) {
    // Adds *.json to the project patterns so that a JSON configuration can be picked too; the
    // all-files entry is the same as in filters().
    const QString filter = QStringLiteral("Skarvion 2050 (*.SK2050 *.sk2050 *.json);;") +
                           uiText(texts_, "FILES_ALL") + QStringLiteral(" (*)");
    const QString path = QFileDialog::getOpenFileName(parent_, QString(), directory, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

void MessageBoxDialogs::showError(const QString& text) {
    // The title is empty, so only the text and the critical icon show.
    QMessageBox::critical(parent_, QString(), text);
}

} // namespace skarvion
