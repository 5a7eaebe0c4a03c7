#include "dialogs/help_commands.h"

#include "dialogs/help_files.h"
#include "dialogs/help_window.h"
#include "locale/language_texts.h"
#include "locale/manual_location.h"

#include <QDir>

namespace skarvion {

HelpCommands::HelpCommands(DesktopLauncher& launcher, const LanguageTexts& texts,
                           QString programDirectory, QWidget* parent)
    : launcher_(launcher), texts_(texts), programDirectory_(std::move(programDirectory)),
      parent_(parent) {}

// The window is the parent's child and goes with it; one made without a parent goes here.
HelpCommands::~HelpCommands() {
    if (window_ && !window_->parent()) delete window_.data();
}

HelpWindow& HelpCommands::preparedWindow() {
    if (!window_) window_ = new HelpWindow(texts_, parent_);
    const QString root = manualRoot(programDirectory_);
    const QString folder = manualFolderFor(root, texts_.activeLanguage());
    // Without a manual the window says where it should have been.
    const QString expected =
        root.isEmpty()
            ? QDir::cleanPath(QDir(programDirectory_).filePath("../share/skarvion/manual"))
            : root;
    window_->setManualFolder(folder.isEmpty() ? expected : folder);
    window_->applyTexts();
    return *window_;
}

void HelpCommands::contents() {
    if (openHelpFile(launcher_, programDirectory_, HelpFile::Contents)) return;
    preparedWindow().showContents();
}

void HelpCommands::skarvionHelp() {
    if (openHelpFile(launcher_, programDirectory_, HelpFile::WhatsNew)) return;
    preparedWindow().showContents();
}

void HelpCommands::contextHelp(const QString& anchor) {
    preparedWindow().showAnchor(anchor);
}

} // namespace skarvion
