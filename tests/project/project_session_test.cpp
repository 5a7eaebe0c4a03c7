#include "project/project_session.h"

#include "model/model_operations.h"

#include "model_fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace skarvion;

namespace {

// Answers the session's questions from a script and records what was asked.
class ScriptedDialogs : public ShellDialogs {
  public:
    Answer ask(Question question, const QString&, const QString& text) override {
        asked.push_back({question, text});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> chooseFileToOpen(const QString&) override { return next(); }
    std::optional<QString> chooseFileToSave(const QString&, bool) override { return next(); }
    void showError(const QString& text) override { errors.push_back(text); }

    std::optional<QString> next() {
        if (files.empty()) return std::nullopt;
        const QString f = files.front();
        files.pop_front();
        return f.isEmpty() ? std::nullopt : std::optional<QString>(f);
    }

    struct Asked {
        Question question;
        QString text;
    };
    std::deque<Answer> answers;
    std::deque<QString> files; // an empty entry cancels the dialog
    std::vector<Asked> asked;
    std::vector<QString> errors;
};

class ProjectSessionTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void edit() {
        session.commitEdit([](ConfigurationModel& m) { m.input(2).ReactionTime = 77; });
    }

    QTemporaryDir dir;
    LanguageTexts texts;
    ScriptedDialogs dialogs;
    ProjectSession session{dialogs, texts};
};

} // namespace

TEST_F(ProjectSessionTest, FreshSessionIsUntitled) {
    EXPECT_EQ(session.fileName(), "Untitled");
    EXPECT_FALSE(session.modified());
    // The user reads the language's word for it.
    EXPECT_EQ(session.windowTitle(), QString::fromUtf8("Skarvion PRO [Без имени]  v6.2x"));
}

TEST_F(ProjectSessionTest, SaveOfAnUntitledProjectAsksForANameAndFixesTheExtension) {
    edit();
    dialogs.files = {path("site.txt")};
    ASSERT_TRUE(session.save());
    EXPECT_EQ(session.fileName(), path("site.SK2050"));
    EXPECT_FALSE(session.modified());
    EXPECT_TRUE(QFile::exists(path("site.SK2050")));
    EXPECT_EQ(session.windowTitle(), "Skarvion PRO [site.SK2050]  v6.2x");

    // Saving again goes to the same file without a dialog or a question.
    edit();
    ASSERT_TRUE(session.save());
    EXPECT_TRUE(dialogs.asked.empty());

    ProjectSession other(dialogs, texts);
    dialogs.files = {path("noext")};
    ASSERT_TRUE(other.save());
    EXPECT_EQ(other.fileName(), path("noext.SK2050"));
}

TEST_F(ProjectSessionTest, ReplacingAFileChosenForANewProjectIsAskedFirst) {
    QFile(path("a.SK2050")).open(QIODevice::WriteOnly);
    edit();
    dialogs.files = {path("a.SK2050")};
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].question, Question::Replace);
    EXPECT_TRUE(dialogs.asked[0].text.contains(path("a.SK2050")));
    EXPECT_EQ(session.fileName(), "Untitled"); // a cancelled save keeps the old name
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(QFile(path("a.SK2050")).size(), 0);

    // Save As onto an existing file replaces it without a question.
    dialogs.files = {path("a.SK2050")};
    EXPECT_TRUE(session.saveAs());
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(QFile(path("a.SK2050")).size(), 937);
}

// The message names the missing folder and the command that keeps the work.
TEST_F(ProjectSessionTest, SaveIntoAMissingFolderReportsThePath) {
    dialogs.files = {path("nowhere/a.SK2050")};
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QDir::toNativeSeparators(path("nowhere"))))
        << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromUtf8("«Сохранить как ...»")));

    // A project whose folder went away after it was opened is told the same.
    QDir(path("site")).mkpath(".");
    dialogs.files = {path("site/a.SK2050")};
    ASSERT_TRUE(session.save());
    ASSERT_TRUE(QDir(path("site")).removeRecursively());
    edit();
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.errors.size(), 2u);
    EXPECT_TRUE(dialogs.errors[1].contains(QDir::toNativeSeparators(path("site"))));
    EXPECT_TRUE(session.modified());
}

TEST_F(ProjectSessionTest, TitleMarksUnsavedChanges) {
    EXPECT_FALSE(session.windowTitle().contains('*'));
    edit();
    EXPECT_EQ(session.windowTitle(), QString::fromUtf8("Skarvion PRO [Без имени]*  v6.2x"));
    session.undo(); // back at the saved model
    EXPECT_FALSE(session.windowTitle().contains('*'));
    session.redo();
    dialogs.files = {path("site.SK2050")};
    ASSERT_TRUE(session.save());
    EXPECT_EQ(session.windowTitle(), "Skarvion PRO [site.SK2050]  v6.2x");

    ASSERT_TRUE(session.openFromCommandLine(path("site.SK2050")));
    session.commitEdit([](ConfigurationModel& m) { m.input(1).ReactionTime = 5; });
    EXPECT_EQ(session.windowTitle(), "Skarvion PRO [site.SK2050]*");
}

// Save As starts beside the open project; an untitled project, or one whose
// folder is gone, starts in the working folder.
TEST_F(ProjectSessionTest, SaveAsStartsInTheProjectsFolder) {
    session.dialogDirectory = path("work");
    EXPECT_EQ(session.saveDirectory(), path("work"));
    QDir(path("site")).mkpath(".");
    dialogs.files = {path("site/a.SK2050")};
    ASSERT_TRUE(session.saveAs());
    session.dialogDirectory = path("work"); // the settings chose it again
    EXPECT_EQ(session.saveDirectory(), path("site"));
    ASSERT_TRUE(QDir(path("site")).removeRecursively());
    EXPECT_EQ(session.saveDirectory(), path("work"));
}

// Another window or the command-line tool changed the file since it was
// opened here: the save asks before replacing that change.
TEST_F(ProjectSessionTest, SaveAsksBeforeOverwritingAChangeOnDisk) {
    ConfigurationModel theirs = StartupModel();
    theirs.input(1).ReactionTime = 12;
    const QString site = path("site.SK2050");
    ASSERT_TRUE(WriteProjectFile(site, StartupModel()).ok());
    ASSERT_TRUE(session.openFromCommandLine(site));
    const auto setDelay = [this](int value) {
        session.commitEdit([value](ConfigurationModel& m) { m.input(2).ReactionTime = value; });
    };
    setDelay(70);

    // Written again with the same bytes: nothing to lose, no question.
    ASSERT_TRUE(WriteProjectFile(site, StartupModel()).ok());
    ASSERT_TRUE(session.save());
    EXPECT_TRUE(dialogs.asked.empty());

    ASSERT_TRUE(WriteProjectFile(site, theirs).ok());
    setDelay(77);
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].question, Question::OverwriteChanged);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QDir::toNativeSeparators(site)));
    ConfigurationModel onDisk = StartupModel();
    ASSERT_TRUE(ReadProjectFile(site, onDisk).ok());
    EXPECT_EQ(onDisk.input(1).ReactionTime, 12); // their change stays
    EXPECT_TRUE(session.modified());

    // Closing offers to save; the refused overwrite keeps the project open.
    dialogs.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(session.closeQuery());

    dialogs.answers = {Answer::Yes};
    ASSERT_TRUE(session.save());
    ASSERT_TRUE(ReadProjectFile(site, onDisk).ok());
    EXPECT_EQ(onDisk.input(2).ReactionTime, 77);
    // What this window wrote is what it knows now: the next save asks nothing.
    setDelay(78);
    ASSERT_TRUE(session.save());
    EXPECT_EQ(dialogs.asked.size(), 4u);

    // A file deleted meanwhile is simply written again.
    ASSERT_TRUE(QFile::remove(site));
    setDelay(79);
    ASSERT_TRUE(session.save());
    EXPECT_TRUE(QFile::exists(site));
    EXPECT_EQ(dialogs.asked.size(), 4u);
}

// A save cut short earlier left its temporary file; the next save removes it.
TEST_F(ProjectSessionTest, SaveRemovesOldLeftoversOfEarlierSaves) {
    const QString leftover = path("site.SK2050.aBcDeF");
    QFile file(leftover);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SK3X5CR");
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                 QFileDevice::FileModificationTime));
    file.close();
    dialogs.files = {path("site.SK2050")};
    ASSERT_TRUE(session.save());
    EXPECT_FALSE(QFile::exists(leftover));
}

TEST_F(ProjectSessionTest, OpenReplacesTheModelOnlyOnSuccess) {
    ConfigurationModel configured = skarvion::testing::FullyConfiguredModel();
    ASSERT_TRUE(WriteProjectFile(path("full.SK2050"), configured).ok());
    QFile bad(path("bad.SK2050"));
    bad.open(QIODevice::WriteOnly);
    bad.write(QByteArray(1000, 'x'));
    bad.close();

    dialogs.files = {path("bad.SK2050"), path("notes.txt"), path("full.SK2050")};
    EXPECT_FALSE(session.open());
    EXPECT_FALSE(session.open());
    const QString notAProject = QString::fromUtf8("Выбранный файл не является файлом проекта");
    EXPECT_EQ(dialogs.errors, (std::vector<QString>{notAProject, notAProject}));
    EXPECT_EQ(session.model(), StartupModel());

    ASSERT_TRUE(session.open());
    EXPECT_EQ(session.fileName(), path("full.SK2050"));
    EXPECT_EQ(session.model().SmsCentreNumber, configured.SmsCentreNumber);
    EXPECT_EQ(session.dialogDirectory, dir.path());
}

// A template, project or JSON, becomes a new project that has never been
// saved: its settings, no file name, so Save asks for one; a file the
// template reader refuses changes nothing.
TEST_F(ProjectSessionTest, NewFromTemplateIsAnUnsavedCopy) {
    const ConfigurationModel configured = skarvion::testing::FullyConfiguredModel();
    ASSERT_TRUE(WriteProjectFile(path("template.SK2050"), configured).ok());
    QFile json(path("template.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"AccountNumber": "4711", "Inputs": [{}, {"ReactionTime": 25}]})");
    json.close();
    QFile bad(path("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"Inputs": [{}, {"ReactionTime": 256}]})");
    bad.close();

    edit();
    const ConfigurationModel edited = session.model();
    dialogs.files = {path("bad.json"), ""};
    EXPECT_FALSE(session.newFromTemplate());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains("Inputs[1].ReactionTime"))
        << dialogs.errors[0].toStdString();
    EXPECT_FALSE(session.newFromTemplate()) << "no file chosen";
    EXPECT_EQ(session.model(), edited);
    EXPECT_TRUE(dialogs.asked.empty()) << "nothing to settle while nothing replaces the project";

    // The unsaved edit is offered for saving first; Cancel keeps it.
    dialogs.files = {path("template.SK2050"), path("template.SK2050")};
    dialogs.answers = {Answer::Cancel, Answer::No};
    EXPECT_FALSE(session.newFromTemplate());
    EXPECT_EQ(session.model(), edited);
    ASSERT_TRUE(session.newFromTemplate());
    EXPECT_EQ(dialogs.asked.size(), 2u);
    ConfigurationModel expected = StartupModel();
    ASSERT_TRUE(ReadProjectFile(path("template.SK2050"), expected).ok());
    EXPECT_EQ(session.model(), expected);
    EXPECT_EQ(session.fileName(), "Untitled");
    EXPECT_TRUE(session.modified());
    EXPECT_FALSE(session.canUndo());

    dialogs.files = {path("template.json")};
    dialogs.answers = {Answer::No};
    ASSERT_TRUE(session.newFromTemplate());
    EXPECT_EQ(session.model().AccountNumber, "4711");
    EXPECT_EQ(session.model().input(2).ReactionTime, 25);
    EXPECT_EQ(session.fileName(), "Untitled");

    // Save asks for a name and never writes over the template.
    dialogs.files = {path("site.SK2050")};
    ASSERT_TRUE(session.save());
    EXPECT_EQ(session.fileName(), path("site.SK2050"));
}

TEST_F(ProjectSessionTest, UnsavedWorkIsNeverDroppedWithoutConsent) {
    edit();
    // Cancel keeps the edits for New, Open and Exit alike.
    dialogs.answers = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    ASSERT_TRUE(WriteProjectFile(path("other.SK2050"), StartupModel()).ok());
    dialogs.files = {path("other.SK2050")};
    EXPECT_FALSE(session.newProject());
    EXPECT_FALSE(session.open());
    EXPECT_FALSE(session.exit());
    EXPECT_EQ(session.model().input(2).ReactionTime, 77);
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked[0].text, QString("Сохранить файл : Без имени  ?"));
    EXPECT_EQ(dialogs.asked[2].text, QString("Сохранить файл : Без имени ?"));

    // Yes on Exit saves first; a cancelled save dialog keeps the program open.
    dialogs.answers = {Answer::Yes};
    dialogs.files = {QString()};
    EXPECT_FALSE(session.exit());

    // Close saves without asking; without a name chosen nothing is lost.
    dialogs.files = {QString()};
    EXPECT_FALSE(session.close());
    EXPECT_EQ(session.model().input(2).ReactionTime, 77);

    // No discards.
    dialogs.answers = {Answer::No};
    EXPECT_TRUE(session.newProject());
    EXPECT_EQ(session.model(), StartupModel());
    EXPECT_FALSE(session.modified()); // the discarded edits are gone; the new model is unchanged
}

TEST_F(ProjectSessionTest, ExitWithoutChangesAsksToClose) {
    dialogs.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(session.exit());
    EXPECT_TRUE(session.exit());
    EXPECT_EQ(dialogs.asked[0].question, Question::CloseProgram);
    EXPECT_EQ(dialogs.asked[0].text, QString::fromUtf8("Закрыть программу?"));
    EXPECT_TRUE(session.closeQuery()); // the close box asks nothing when nothing changed
}

TEST_F(ProjectSessionTest, CommandLineOpenUsesTheShortTitle) {
    ASSERT_TRUE(WriteProjectFile(path("cmd.SK2050"), StartupModel()).ok());
    // Back to the folder the tests started in afterwards: later tests name
    // files relative to it (on Windows a path without a drive takes its drive).
    struct WorkingFolder {
        QString before = QDir::currentPath();
        ~WorkingFolder() { QDir::setCurrent(before); }
    } workingFolder;
    QDir::setCurrent(dir.path());
    ASSERT_TRUE(session.openFromCommandLine("cmd.SK2050"));
    EXPECT_EQ(session.fileName(), path("cmd.SK2050"));
    EXPECT_EQ(session.windowTitle(), "Skarvion PRO [cmd.SK2050]");

    EXPECT_FALSE(session.openFromCommandLine("readme.txt"));
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(session.fileName(), path("cmd.SK2050"));
}

// Modified is the model against the one last opened, saved or made new; what a
// page fills in makes no unmodified project modified.
TEST_F(ProjectSessionTest, ModifiedComparesTheModelWithTheSavedOne) {
    using Step = std::function<void(ProjectSession&)>;
    const auto setDelay = [](int value) -> Step {
        return [value](ProjectSession& s) {
            s.commitEdit([value](ConfigurationModel& m) {
                m.input(2).ReactionTime = static_cast<Byte>(value);
            });
        };
    };
    const Step fillIn = [](ProjectSession& s) {
        EXPECT_TRUE(s.commitEdit([](ConfigurationModel& m) { m.GsmSmsText = "LOW"; },
                                 ChangeSource::PageFill));
    };
    int saves = 0;
    const Step saveIt = [&](ProjectSession& s) {
        dialogs.files = {path(QString("saved%1.SK2050").arg(++saves))};
        EXPECT_TRUE(s.save());
    };
    const int startDelay = StartupModel().input(2).ReactionTime;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool modified;
    };
    const Case cases[] = {
        {"an edit", {setDelay(9)}, true},
        {"an edit to the value already there", {setDelay(startDelay)}, false},
        {"an edit taken back", {setDelay(9), setDelay(startDelay)}, false},
        {"an edit, then Save", {setDelay(9), saveIt}, false},
        {"Save, then an edit", {saveIt, setDelay(9)}, true},
        {"a page filling in", {fillIn}, false},
        {"a page filling in after an edit", {setDelay(9), fillIn}, true},
        {"a page filling in, then an edit taken back",
         {fillIn, setDelay(9), setDelay(startDelay)},
         false},
    };
    for (const Case& c : cases) {
        ProjectSession fresh(dialogs, texts);
        for (const Step& step : c.steps)
            step(fresh);
        EXPECT_EQ(fresh.modified(), c.modified) << c.name;
    }
}

// Modified follows the history: undoing back to the saved model is no
// unsaved work, and redoing past it is.
TEST_F(ProjectSessionTest, ModifiedFollowsUndoAndRedo) {
    using Step = std::function<void(ProjectSession&)>;
    const auto setDelay = [](int value) -> Step {
        return [value](ProjectSession& s) {
            s.commitEdit([value](ConfigurationModel& m) {
                m.input(2).ReactionTime = static_cast<Byte>(value);
            });
        };
    };
    const Step undo = [](ProjectSession& s) { EXPECT_TRUE(s.undo()); };
    const Step redo = [](ProjectSession& s) { EXPECT_TRUE(s.redo()); };
    const Step fillIn = [](ProjectSession& s) {
        s.commitEdit([](ConfigurationModel& m) { m.GsmSmsText = "LOW"; }, ChangeSource::PageFill);
    };
    int saves = 0;
    const Step saveIt = [&](ProjectSession& s) {
        dialogs.files = {path(QString("undo%1.SK2050").arg(++saves))};
        EXPECT_TRUE(s.save());
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool modified;
    };
    const Case cases[] = {
        {"an edit undone", {setDelay(9), undo}, false},
        {"an edit undone and redone", {setDelay(9), undo, redo}, true},
        {"saved, then undone past the save", {setDelay(9), saveIt, undo}, true},
        {"saved, undone, redone to the save", {setDelay(9), saveIt, undo, redo}, false},
        {"saved, edited, undone to the save", {setDelay(9), saveIt, setDelay(10), undo}, false},
        {"a fill-in, then an edit undone", {fillIn, setDelay(9), undo}, false},
        {"an edit with its fill-in undone", {setDelay(9), fillIn, undo}, false},
    };
    for (const Case& c : cases) {
        ProjectSession fresh(dialogs, texts);
        for (const Step& step : c.steps)
            step(fresh);
        EXPECT_EQ(fresh.modified(), c.modified) << c.name;
    }
}

TEST_F(ProjectSessionTest, NewOpenAndCloseStartAFreshHistory) {
    ASSERT_TRUE(WriteProjectFile(path("site.SK2050"), StartupModel()).ok());
    using Command = std::function<bool(ProjectSession&)>;
    const std::pair<const char*, Command> commands[] = {
        {"New", [](ProjectSession& s) { return s.newProject(); }},
        {"Open", [this](ProjectSession& s) { return s.openPath(path("site.SK2050")); }},
        {"Close", [](ProjectSession& s) { return s.close(); }},
    };
    for (const auto& [name, command] : commands) {
        ProjectSession fresh(dialogs, texts);
        fresh.commitEdit([](ConfigurationModel& m) { m.PinCode = "1111"; });
        ASSERT_TRUE(fresh.undo()) << name;
        ASSERT_TRUE(fresh.canRedo()) << name;
        ASSERT_TRUE(command(fresh)) << name;
        EXPECT_FALSE(fresh.canUndo()) << name;
        EXPECT_FALSE(fresh.canRedo()) << name;
    }
}

TEST_F(ProjectSessionTest, UndoTellsWhereTheStepWasMade) {
    const ChangeOrigin origin{17, "EditPin"};
    session.commitEdit([](ConfigurationModel& m) { m.PinCode = "1"; }, ChangeSource::User, origin);
    session.commitEdit([](ConfigurationModel& m) { m.PinCode = "12"; }, ChangeSource::User, origin);
    EXPECT_EQ(session.undo(), origin);
    EXPECT_EQ(session.model().PinCode, StartupModel().PinCode);
    EXPECT_FALSE(session.canUndo()); // the two keys were one step
    EXPECT_EQ(session.redo(), origin);
    EXPECT_EQ(session.model().PinCode, "12");
}
