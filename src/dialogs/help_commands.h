#pragma once

// What the Help menu and F1 open. A Windows help file lying beside the program
// keeps its command (Contents, Skarvion Help); otherwise, and always for F1 on
// a page, the user manual opens in the help window, in the interface language.

#include <QPointer>
#include <QString>

class QWidget;

namespace skarvion {

class DesktopLauncher;
class HelpWindow;
class LanguageTexts;

class HelpCommands {
  public:
    HelpCommands(DesktopLauncher& launcher, const LanguageTexts& texts, QString programDirectory,
                 QWidget* parent);
    ~HelpCommands();
    HelpCommands(const HelpCommands&) = delete;
    HelpCommands& operator=(const HelpCommands&) = delete;

    // Help › Contents: the Windows help file, else the manual's contents page.
    void contents();
    // Help › Skarvion Help: the Windows help file of its own, else the same.
    void skarvionHelp();
    // F1 on a page: the manual's section with this anchor.
    void contextHelp(const QString& anchor);

    // The window, made on first use; null before.
    HelpWindow* window() const { return window_; }

  private:
    // The window, showing the manual of the current language in its texts.
    HelpWindow& preparedWindow();

    DesktopLauncher& launcher_;
    const LanguageTexts& texts_;
    QString programDirectory_;
    QWidget* parent_;
    QPointer<HelpWindow> window_;
};

} // namespace skarvion
