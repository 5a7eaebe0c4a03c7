#pragma once

// The help window: the user manual of the interface language, rendered from
// its Markdown chapters, with a contents list, a word search and the usual
// Back, Forward and Contents page buttons.

#include "dialogs/manual_index.h"

#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace skarvion {

class LanguageTexts;

// A text browser for the manual's chapters. Qt lays a heading's text out in
// the heading's font only where it is plain text; the anchors inside headings
// are inserted as HTML and lose it, so after a chapter is loaded every heading
// gets its font back.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    using QTextBrowser::QTextBrowser;

    // Scrolls the chapter so that its heading number `heading` is at the top,
    // and puts the cursor at the heading.
    void scrollToHeading(int heading);

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

  private:
    void restoreHeadingFormats();
};

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const LanguageTexts& texts, QWidget* parent = nullptr);

    // The manual to show (a folder with "index.md"); reloads it when it changes.
    void setManualFolder(const QString& folder);
    const QString& manualFolder() const { return folder_; }

    // Sets the window's texts from the current language.
    void applyTexts();

    void showContents();
    // Opens the chapter that holds the anchor, scrolled to it; false (and the
    // contents page shown) when no chapter does.
    bool showAnchor(const QString& anchor);
    // Opens a chapter at its heading number `heading` (0: the chapter's title).
    void showHeading(const QString& file, int heading);

    HelpBrowser* browser() const { return browser_; }
    const ManualIndex& manual() const { return index_; }

  private:
    QUrl chapterUrl(const QString& file, const QString& anchor = {}) const;
    void buildContentsList();
    void selectChapterOf(const QUrl& source);
    void onContentsItem(QTreeWidgetItem* item);
    void runSearch();
    void raiseWindow();

    const LanguageTexts& texts_;
    QString folder_;
    ManualIndex index_;
    HelpBrowser* browser_;
    QTabWidget* sideTabs_;
    QTreeWidget* contents_;
    QLineEdit* searchField_;
    QListWidget* results_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
};

} // namespace skarvion
