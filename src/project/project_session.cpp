#include "project/project_session.h"

#include "locale/failure_message.h"
#include "model/model_operations.h"
#include "project/configuration_loading.h"
#include "project/save_leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace skarvion {

namespace {

bool hasProjectExtension(const QString& path) {
    return QFileInfo(path).suffix().compare(QString(ProjectExtension).mid(1),
                                            Qt::CaseInsensitive) == 0;
}

// Replaces the extension of the file name (from its last ".") by ".SK2050".
QString withProjectExtension(const QString& path) {
    if (hasProjectExtension(path)) return path;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    const QString base = dot < 0 ? name : name.left(dot);
    return QDir(info.path()).filePath(base + ProjectExtension);
}

} // namespace

ProjectSession::ProjectSession(ShellDialogs& dialogs, const LanguageTexts& texts)
    : dialogs_(dialogs), texts_(texts), model_(StartupModel()), saved_(model_), history_(model_) {}

bool ProjectSession::commitEdit(const ModelChange& change, ChangeSource source,
                                const ChangeOrigin& origin) {
    const ConfigurationModel before = model_;
    change(model_);
    if (model_ == before) return false;
    if (source == ChangeSource::PageFill) {
        // Undoing a fill-in on its own would show the page, which fills it in
        // again; so it belongs to the snapshot the user stands on.
        if (before == saved_) takeAsSaved();
        history_.amendCurrent(model_);
    } else {
        history_.record(model_, origin);
    }
    return true;
}

std::optional<ChangeOrigin> ProjectSession::undo() {
    auto origin = history_.undo();
    if (origin) model_ = history_.current();
    return origin;
}

std::optional<ChangeOrigin> ProjectSession::redo() {
    auto origin = history_.redo();
    if (origin) model_ = history_.current();
    return origin;
}

void ProjectSession::takeAsSaved() {
    saved_ = model_;
}

QString ProjectSession::text(const char* key) const {
    return uiText(texts_, key);
}

// A project never saved is named in the user's language.
QString ProjectSession::shownFileName(bool withFolder) const {
    if (fileName_ == UntitledName) return text("PROJECT_UNTITLED");
    return withFolder ? fileName_ : QFileInfo(fileName_).fileName();
}

QString ProjectSession::windowTitle() const {
    const QString title = "Skarvion PRO [" + shownFileName(false) + "]" + (modified() ? "*" : "");
    return shortTitle_ ? title : title + "  v" + ProgramVersion;
}

QString ProjectSession::saveDirectory() const {
    if (fileName_ != UntitledName) {
        const QString folder = QFileInfo(fileName_).absolutePath();
        if (QFileInfo(folder).isDir()) return folder;
    }
    return dialogDirectory;
}

QString ProjectSession::saveQuestionText(const QString& separator) const {
    return text("MESSAGE_SAVE_FILE1") + shownFileName(true) + separator +
           text("MESSAGE_SAVE_FILE2");
}

bool ProjectSession::settleUnsavedChanges(const QString& separator) {
    if (!modified()) return true;
    switch (dialogs_.ask(Question::SaveChanges, text("MESSAGE_MEGA_CAPTION_QWEST"),
                         saveQuestionText(separator))) {
    case Answer::Yes:
        return save();
    case Answer::No:
        return true;
    case Answer::Cancel:
        return false;
    }
    return false;
}

void ProjectSession::resetProject() {
    ResetModel(model_);
    takeAsSaved();
    history_.reset(model_);
    fileName_ = UntitledName;
    stamp_.reset();
}

bool ProjectSession::newProject() {
    // Unsaved work is offered for saving; Cancel keeps it rather than losing it.
    if (!settleUnsavedChanges(" ")) return false;
    resetProject();
    shortTitle_ = false;
    return true;
}

bool ProjectSession::newFromTemplate() {
    const auto path = dialogs_.chooseTemplate(dialogDirectory);
    if (!path) return false;
    // The template is read first, so that a file it refuses changes nothing.
    const auto loaded = LoadConfiguration(*path);
    if (!loaded.ok()) {
        dialogs_.showError(FailureMessage(loaded.failure(), texts_));
        return false;
    }
    if (!settleUnsavedChanges(" ")) return false;
    resetProject();
    model_ = *loaded;
    history_.reset(model_);
    shortTitle_ = false;
    dialogDirectory = QFileInfo(*path).absolutePath();
    return true;
}

bool ProjectSession::readFile(const QString& path) {
    // Taken before reading: a change made meanwhile is asked about at the
    // next save rather than overwritten.
    const auto stamp = StampOf(path);
    ConfigurationModel opened = model_;
    const Status result = ReadProjectFile(path, opened);
    if (!result.ok()) {
        dialogs_.showError(FailureMessage(result.failure(), texts_));
        return false;
    }
    model_ = std::move(opened);
    takeAsSaved();
    history_.reset(model_);
    fileName_ = path;
    stamp_ = stamp;
    dialogDirectory = QFileInfo(path).absolutePath();
    return true;
}

bool ProjectSession::open() {
    const auto path = dialogs_.chooseFileToOpen(dialogDirectory);
    if (!path) return false;
    const QString extension = "." + QFileInfo(*path).suffix();
    const bool known =
        hasProjectExtension(*path) || (isDeviceModelExtension && isDeviceModelExtension(extension));
    if (!known) {
        dialogs_.showError(text("MESSAGE_FALSE_FORMAT_F"));
        return false;
    }
    // Opening replaces the model, so unsaved work is offered for saving first.
    if (!settleUnsavedChanges(" ")) return false;
    if (!readFile(*path)) return false;
    shortTitle_ = false;
    return true;
}

bool ProjectSession::openPath(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    if (!hasProjectExtension(path)) {
        dialogs_.showError(text("MESSAGE_FALSE_FORMAT_F"));
        return false;
    }
    if (!settleUnsavedChanges(" ")) return false;
    if (!readFile(path)) return false;
    shortTitle_ = false;
    return true;
}

bool ProjectSession::openFromCommandLine(QString path) {
    if (path.isEmpty()) return false;
    if (QFileInfo(path).isRelative()) path = QDir::current().filePath(path);
    if (!hasProjectExtension(path)) {
        dialogs_.showError(text("MESSAGE_FALSE_FORMAT_F"));
        return false;
    }
    if (!readFile(path)) return false;
    shortTitle_ = true;
    return true;
}

bool ProjectSession::save() {
    if (fileName_ != UntitledName) return saveTo(fileName_, false);
    const auto chosen = dialogs_.chooseFileToSave(dialogDirectory, false);
    if (!chosen) return false;
    dialogDirectory = QFileInfo(*chosen).absolutePath();
    return saveTo(*chosen, true);
}

bool ProjectSession::saveAs() {
    const auto chosen = dialogs_.chooseFileToSave(saveDirectory(), true);
    if (!chosen) return false;
    dialogDirectory = QFileInfo(*chosen).absolutePath();
    return saveTo(*chosen, false);
}

// The file name changes only once the file is written, so a cancelled or
// failed save leaves the project under its old name.
bool ProjectSession::saveTo(QString path, bool askBeforeReplacing) {
    path = withProjectExtension(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // A folder removed, renamed or on a drive no longer there: say which,
        // and how to keep the work.
        dialogs_.showError(
            text("MESSAGE_FOLDER_MISSING").arg(QDir::toNativeSeparators(folder), saveAsCommand()));
        return false;
    }
    if (askBeforeReplacing && QFileInfo::exists(path)) {
        const QString question =
            text("MESSAGE_OVERRIDE_FILE1") + path + text("MESSAGE_OVERRIDE_FILE2");
        if (dialogs_.ask(Question::Replace, text("MESSAGE_MEGA_CAPTION_QWEST"), question) !=
            Answer::Yes)
            return false;
    }
    if (!mayReplace(path)) return false;
    RemoveSaveLeftovers(path, QDateTime::currentDateTimeUtc());
    const Status result = WriteProjectFile(path, model_);
    if (!result.ok()) {
        dialogs_.showError(FailureMessage(result.failure(), texts_));
        return false;
    }
    stamp_ = StampOfBytes(ProjectFileBytes(model_));
    fileName_ = path;
    takeAsSaved();
    // Typing after a save is a step of its own, so Undo stops at the saved model.
    history_.seal();
    shortTitle_ = false;
    return true;
}

bool ProjectSession::mayReplace(const QString& path) {
    if (path != fileName_ || ChangeSince(stamp_, StampOf(path)) != DiskChange::Changed) return true;
    const QString question =
        text("MESSAGE_FILE_CHANGED").arg(QDir::toNativeSeparators(path), saveAsCommand());
    return dialogs_.ask(Question::OverwriteChanged, text("MESSAGE_MEGA_CAPTION_QWEST"), question) ==
           Answer::Yes;
}

// The Save As command as its menu names it.
QString ProjectSession::saveAsCommand() const {
    return text("LM_FILE_A_SAVEAS").remove('&').trimmed();
}

bool ProjectSession::close() {
    // Unsaved work is saved without a question; if that does not happen the
    // project stays open rather than being lost.
    if (modified() && !save()) return false;
    resetProject();
    return true;
}

bool ProjectSession::exit() {
    if (!modified()) {
        return dialogs_.ask(Question::CloseProgram, text("MESSAGE_MEGA_CAPTION_QWEST"),
                            text("MESSAGE_CLOSE_APPL")) == Answer::Yes;
    }
    return settleUnsavedChanges("");
}

bool ProjectSession::closeQuery() {
    return settleUnsavedChanges("");
}

} // namespace skarvion
