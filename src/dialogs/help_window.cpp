/*
 * Shows a folder of manual chapter files, read through ManualIndex, in a HelpBrowser with a
 * contents tree and a search tab beside it. setManualFolder loads the index and rebuilds the tree.
 * showContents, showAnchor and showHeading raise the window and then set the browser's source to a
 * chapter URL, with a fragment or a heading number to scroll to. HelpBrowser reapplies bold, sized
 * heading formats whenever a different file loads, then scrolls again to the fragment. The
 * browser's sourceChanged drives selectChapterOf so the tree follows navigation. Contents items
 * and search results carry a file name and a heading index in two item data roles.
 */
#include "dialogs/help_window.h"

#include "locale/language_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace skarvion {

namespace {

constexpr int FileRole = Qt::UserRole;
constexpr int HeadingRole = Qt::UserRole + 1;
// Only headings of levels 1 to 3 appear in the contents tree; deeper ones are skipped.
constexpr int DeepestListedHeading = 3;
const QString ContentsPage = QStringLiteral("index.md");

// The size Qt gives a heading of this level ("#" = 1), as a size adjustment.
int headingSizeAdjustment(int level) {
    // Level 1 gets +3, level 2 +2, level 3 +1, level 4 0 and deeper levels negative, on the
    // FontSizeAdjustment scale.
    return 4 - level;
}

// Headings are counted in document order from 0, so heading 2 is the third block with a non-zero
// heading level. It returns an invalid block when there are fewer headings.
QTextBlock headingBlock(const QTextDocument* document, int heading) {
    int seen = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        if (seen++ == heading) return block;
    }
    return {};
}

QToolButton* toolButton(QStyle::StandardPixmap icon, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const QUrl previous = source();
    QTextBrowser::doSetSource(name, type);
    // Formats are rebuilt only when the file part changes; a jump to an anchor in the same chapter
    // skips the rebuild.
    if (previous.adjusted(QUrl::RemoveFragment) != name.adjusted(QUrl::RemoveFragment))
        restoreHeadingFormats();
    // The headings' sizes moved the text: scroll again to where the link points.
    if (name.hasFragment()) scrollToAnchor(name.fragment());
}

void HelpBrowser::restoreHeadingFormats() {
    QTextDocument* doc = document();
    // Undo is off so the format edits stay out of the undo stack, and the document is marked
    // unmodified afterwards.
    doc->setUndoRedoEnabled(false);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setProperty(QTextFormat::FontSizeAdjustment, headingSizeAdjustment(level));
        QTextCursor cursor(block);
        // Selects the block from its start to its end; merging sets weight and size but keeps the
        // block's other character properties.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    doc->setModified(false);
}

void HelpBrowser::scrollToHeading(int heading) {
    const QTextBlock block = headingBlock(document(), heading);
    if (!block.isValid()) return;
    // The cursor goes there too, so that a search continues from the heading.
    setTextCursor(QTextCursor(block));
    // A chapter just loaded is laid out bit by bit; asking for its size lays
    // it out whole, so the heading's place is final and the scroll range too.
    const int end = static_cast<int>(document()->size().height()) - viewport()->height();
    const int top = static_cast<int>(document()->documentLayout()->blockBoundingRect(block).top());
    QScrollBar* bar = verticalScrollBar();
    // If the scroll bar has not yet caught up with the full layout, its maximum is raised to end
    // so setValue is not clamped. For example, with a maximum of 400, top 900 and end 1500, the
    // maximum becomes 1500 and the value 900.
    if (bar->maximum() < std::min(top, end)) bar->setMaximum(end);
    bar->setValue(top);
}

HelpWindow::HelpWindow(const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), browser_(new HelpBrowser(this)),
      sideTabs_(new QTabWidget(this)), contents_(new QTreeWidget(this)),
      searchField_(new QLineEdit(this)), results_(new QListWidget(this)),
      back_(toolButton(QStyle::SP_ArrowBack, "HelpBack", this)),
      forward_(toolButton(QStyle::SP_ArrowForward, "HelpForward", this)),
      home_(toolButton(QStyle::SP_DirHomeIcon, "HelpHome", this)) {
    setObjectName("HelpWindow");
    browser_->setObjectName("HelpBrowser");
    // External links are handed to the desktop instead of being loaded in the browser.
    browser_->setOpenExternalLinks(true);
    contents_->setObjectName("HelpContents");
    contents_->setHeaderHidden(true);
    contents_->header()->setStretchLastSection(true);
    searchField_->setObjectName("HelpSearchField");
    searchField_->setClearButtonEnabled(true);
    results_->setObjectName("HelpSearchResults");
    results_->setWordWrap(true);

    auto* searchPage = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(searchField_);
    searchLayout->addWidget(results_);
    sideTabs_->setObjectName("HelpSideTabs");
    sideTabs_->addTab(contents_, QString());
    sideTabs_->addTab(searchPage, QString());

    auto* splitter = new QSplitter(this);
    splitter->addWidget(sideTabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    // Starts with a 280/720 split; stretch factor 1 gives any extra width to the browser.
    splitter->setSizes({280, 720});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(1000, 700);

    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable
    // them afterwards.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, &HelpWindow::showContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::selectChapterOf);
    connect(contents_, &QTreeWidget::itemActivated, this, &HelpWindow::onContentsItem);
    // Both activation and a single click open the item.
    connect(contents_, &QTreeWidget::itemClicked, this, &HelpWindow::onContentsItem);
    connect(searchField_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The "no results" entry carries no file, so activating it does nothing.
        if (item->data(FileRole).isNull()) return;
        showHeading(item->data(FileRole).toString(), item->data(HeadingRole).toInt());
        // The first word searched for is selected where it first occurs.
        const QString word = searchField_->text().simplified().section(' ', 0, 0);
        browser_->find(word);
    });
    // A click is forwarded as an activation so that one handler serves both.
    connect(results_, &QListWidget::itemClicked, results_, &QListWidget::itemActivated);
    applyTexts();
}

void HelpWindow::applyTexts() {
    setWindowTitle(uiText(texts_, "HELP_WINDOW_CAPTION"));
    sideTabs_->setTabText(0, uiText(texts_, "HELP_CONTENTS_TAB"));
    sideTabs_->setTabText(1, uiText(texts_, "HELP_SEARCH_TAB"));
    searchField_->setPlaceholderText(uiText(texts_, "HELP_SEARCH_HINT"));
    back_->setText(uiText(texts_, "HELP_BACK"));
    forward_->setText(uiText(texts_, "HELP_FORWARD"));
    home_->setText(uiText(texts_, "HELP_HOME"));
    contents_->setAccessibleName(uiText(texts_, "HELP_CONTENTS_TAB"));
    searchField_->setAccessibleName(uiText(texts_, "HELP_SEARCH_HINT"));
    results_->setAccessibleName(uiText(texts_, "HELP_SEARCH_TAB"));
    browser_->setAccessibleName(uiText(texts_, "HELP_WINDOW_CAPTION"));
    back_->setAccessibleName(back_->text());
    forward_->setAccessibleName(forward_->text());
    home_->setAccessibleName(home_->text());
}

void HelpWindow::setManualFolder(const QString& folder) {
    // The same folder is reloaded only if its last load gave an empty index, so a missing manual
    // is tried again.
    if (folder == folder_ && !index_.isEmpty()) return;
    folder_ = folder;
    index_ = ManualIndex::load(folder);
    // History is cleared because its URLs point into the previous folder.
    browser_->clearHistory();
    buildContentsList();
    results_->clear();
    if (index_.isEmpty()) {
        // The source is cleared before the plain-text message. The message names the folder with
        // native separators.
        browser_->setSource(QUrl());
        browser_->setPlainText(
            uiText(texts_, "HELP_NO_MANUAL")
                .replace(QStringLiteral("%s"), QDir::toNativeSeparators(folder)));
    }
}

QUrl HelpWindow::chapterUrl(const QString& file, const QString& anchor) const {
    // Chapter paths are resolved against the index's own folder.
    QUrl url = QUrl::fromLocalFile(QDir(index_.folder()).filePath(file));
    if (!anchor.isEmpty()) url.setFragment(anchor);
    return url;
}

void HelpWindow::buildContentsList() {
    contents_->clear();
    for (const ManualChapter& chapter : index_.chapters()) {
        // The contents page is left out of the tree; the home button reaches it.
        if (chapter.file == ContentsPage) continue;
        auto* top = new QTreeWidgetItem(contents_, {chapter.title});
        top->setData(0, FileRole, chapter.file);
        top->setData(0, HeadingRole, 0);
        // parents[n - 1] is where a level-n heading attaches; levels 2 and 3 start under the
        // chapter's item. After a level-2 heading, parents[2] and parents[3] point to it, so a
        // following level-3 heading nests under it until the next level-2 heading resets them.
        QTreeWidgetItem* parents[DeepestListedHeading + 1] = {nullptr, top, top, top};
        // Index 0 is not listed as a child; the chapter's own item stands for heading 0.
        for (int i = 1; i < static_cast<int>(chapter.headings.size()); ++i) {
            const ManualHeading& heading = chapter.headings[static_cast<std::size_t>(i)];
            if (heading.level > DeepestListedHeading) continue;
            auto* item = new QTreeWidgetItem(parents[heading.level - 1], {heading.title});
            item->setData(0, FileRole, chapter.file);
            item->setData(0, HeadingRole, i);
            for (int deeper = heading.level; deeper <= DeepestListedHeading; ++deeper)
                parents[deeper] = item;
        }
    }
}

void HelpWindow::raiseWindow() {
    show();
    raise();
    activateWindow();
}

// The window shows first: a chapter is laid out, and scrolled, at the width it is shown at.
void HelpWindow::showContents() {
    raiseWindow();
    // With no manual loaded, the window only comes forward and keeps the no-manual message.
    if (!index_.isEmpty()) browser_->setSource(chapterUrl(ContentsPage));
}

bool HelpWindow::showAnchor(const QString& anchor) {
    const auto file = index_.chapterOfAnchor(anchor);
    // An anchor the index does not know opens the contents page and returns false.
    if (!file) {
        showContents();
        return false;
    }
    raiseWindow();
    browser_->setSource(chapterUrl(*file, anchor));
    return true;
}

void HelpWindow::showHeading(const QString& file, int heading) {
    // A file the index does not know is ignored, and the window is not raised.
    if (!index_.chapter(file)) return;
    raiseWindow();
    browser_->setSource(chapterUrl(file));
    // Scrolling follows setSource because it needs the newly loaded document.
    browser_->scrollToHeading(heading);
}

void HelpWindow::onContentsItem(QTreeWidgetItem* item) {
    if (item) showHeading(item->data(0, FileRole).toString(), item->data(0, HeadingRole).toInt());
}

// The contents list follows the browser to the chapter it shows. The browser
// tells its new source before source() gives it.
void HelpWindow::selectChapterOf(const QUrl& source) {
    // Only top-level items are compared, by file name without the fragment.
    const QString file = source.adjusted(QUrl::RemoveFragment).fileName();
    for (int i = 0; i < contents_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = contents_->topLevelItem(i);
        if (top->data(0, FileRole).toString() != file) continue;
        // The tree's signals are blocked, so the selection moves without the tree reporting it.
        const QSignalBlocker block(contents_);
        // A selected sub-heading of the same file stays selected; otherwise the chapter's item is
        // selected.
        if (contents_->currentItem() == nullptr ||
            contents_->currentItem()->data(0, FileRole).toString() != file)
            contents_->setCurrentItem(top);
        top->setExpanded(true);
        return;
    }
}

void HelpWindow::runSearch() {
    results_->clear();
    const auto hits = index_.search(searchField_->text());
    for (const ManualHit& hit : hits) {
        auto* item = new QListWidgetItem(hit.title, results_);
        item->setToolTip(hit.excerpt);
        item->setData(FileRole, hit.file);
        // A negative heading index is stored as 0, the start of the chapter.
        item->setData(HeadingRole, std::max(hit.heading, 0));
    }
    // A blank or whitespace-only search leaves the list empty without the "none" message.
    if (hits.empty() && !searchField_->text().trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(uiText(texts_, "HELP_SEARCH_NONE"), results_);
        // The message item cannot be selected or enabled and holds no file data.
        none->setFlags(Qt::NoItemFlags);
    }
}

} // namespace skarvion
