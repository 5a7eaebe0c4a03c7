#pragma once

// The project lifecycle behind the File commands: the model, its file name,
// whether it holds unsaved work, and New, Open, Save, Save As, Close and Exit
// with their questions. Questions and file choices go through ShellDialogs, so
// the window shows them and tests answer them.
//
// Every change to the model goes through commitEdit. The project is modified
// while its model differs from the saved one: the model as it was last opened,
// saved or made new, with what pages filled in while it was unchanged. Each
// change of the user's is a step of the undo history, which New, Open and
// Close start afresh; undoing back to the saved model leaves the project
// unmodified.

#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/model_change.h"
#include "project/file_stamp.h"
#include "project/project_file.h"
#include "project/undo_history.h"

#include <QString>

#include <functional>
#include <optional>

namespace skarvion {

inline constexpr const char* UntitledName = "Untitled";
inline constexpr const char* ProgramVersion = "6.2x";

enum class Answer { Yes, No, Cancel };

enum class Question {
    SaveChanges,  // Yes, No, Cancel
    CloseProgram, // Yes, No
    Replace,      // OK (Yes), Cancel
    ResetPages,   // Yes, No (No by default): a change that resets what pages hold
    // Yes, No (No by default): the file changed on disk since it was opened
    // or saved here; Yes replaces it.
    OverwriteChanged,
};

class ShellDialogs {
  public:
    virtual ~ShellDialogs() = default;
    virtual Answer ask(Question question, const QString& caption, const QString& text) = 0;
    virtual std::optional<QString> chooseFileToOpen(const QString& directory) = 0;
    // confirmReplace: the dialog itself asks before an existing file is chosen.
    virtual std::optional<QString> chooseFileToSave(const QString& directory,
                                                    bool confirmReplace) = 0;
    virtual void showError(const QString& text) = 0;
    // A template for a new project: a project or JSON file.
    virtual std::optional<QString> chooseTemplate(const QString& directory) {
        return chooseFileToOpen(directory);
    }
};

class ProjectSession {
  public:
    ProjectSession(ShellDialogs& dialogs, const LanguageTexts& texts);

    const ConfigurationModel& model() const { return model_; }
    const QString& fileName() const { return fileName_; }
    bool modified() const { return model_ != saved_; }

    // The one way to change the model: runs `change` on it and returns
    // whether the model is now different. A user's change is an undo step
    // made at `origin`; what a page fills in joins the step before it and
    // leaves an unmodified project unmodified.
    bool commitEdit(const ModelChange& change, ChangeSource source = ChangeSource::User,
                    const ChangeOrigin& origin = {});

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // Each takes the model one step back or forward and returns where that
    // step was made (to show its page); nothing when there is no step.
    std::optional<ChangeOrigin> undo();
    std::optional<ChangeOrigin> redo();
    // The next change starts an undo step of its own, even when typed into
    // the control that made the last one.
    void sealUndoStep() { history_.seal(); }

    // "Skarvion PRO [name]  v6.2x", or without the version after a project
    // was opened from the command line; a "*" after "]" while modified.
    QString windowTitle() const;

    // Initial directory of the open and save dialogs: the working folder.
    QString dialogDirectory;
    // Where Save As and exports start: the open project's folder while it
    // exists, else dialogDirectory.
    QString saveDirectory() const;

    // Extensions other than ".SK2050" that registered device models use.
    std::function<bool(const QString& extension)> isDeviceModelExtension;

    // Each returns whether the command went through.
    bool newProject();
    // A new, unsaved project with the configuration of a template the user
    // chooses (a project or JSON file); false when none was chosen, the file
    // was refused (told) or unsaved work was kept.
    bool newFromTemplate();
    bool open();
    bool openPath(const QString& path);     // a recent file: missing files are ignored
    bool openFromCommandLine(QString path); // the program's first argument
    bool save();
    bool saveAs();
    bool close();
    bool exit();       // true when the program may end
    bool closeQuery(); // the window's close box: true when it may close

  private:
    QString text(const char* key) const;
    QString saveQuestionText(const QString& separator) const;
    QString shownFileName(bool withFolder) const;
    bool readFile(const QString& path);
    bool saveTo(QString path, bool askBeforeReplacing);
    // Whether the file may be replaced: it holds what this session last
    // opened or saved there, or the user says to replace the other change.
    bool mayReplace(const QString& path);
    QString saveAsCommand() const;
    // Offers to save unsaved changes; false when the user cancels or saving fails.
    bool settleUnsavedChanges(const QString& separator);
    void resetProject();
    void takeAsSaved();

    ShellDialogs& dialogs_;
    const LanguageTexts& texts_;
    ConfigurationModel model_;
    ConfigurationModel saved_;
    UndoHistory history_;
    QString fileName_ = UntitledName;
    // The project file as opened or saved last; nothing while untitled.
    std::optional<FileStamp> stamp_;
    bool shortTitle_ = false;
};

} // namespace skarvion
