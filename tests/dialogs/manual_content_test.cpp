// The shipped manuals against the program: a section for every tree node and
// every message of the device link, in every language, and no link that leads
// nowhere.

#include "dialogs/manual_index.h"
#include "editor/settings_tree.h"
#include "link/link_texts.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace skarvion {
namespace {

// The suite runs once per folder named here; the test comparing languages at the end opens "ru"
// and "en" by name instead.
const char* const Languages[] = {"ru", "en"};

class ShippedManualTest : public ::testing::TestWithParam<const char*> {
  protected:
    // Each language's manual is a subfolder of the folder named by the SKARVION_MANUAL_SOURCE_DIR
    // macro.
    static QString folder(const char* language) {
        return QDir(QStringLiteral(SKARVION_MANUAL_SOURCE_DIR)).filePath(language);
    }
    // gtest builds a new fixture for each test, so every test loads its language's manual afresh.
    ManualIndex manual = ManualIndex::load(folder(GetParam()));
};

TEST_P(ShippedManualTest, EveryTreeNodeHasItsSection) {
    // With no manual loaded, every node would fail on its own; stopping here reports the one real
    // cause instead.
    ASSERT_FALSE(manual.isEmpty());
    std::set<std::string> anchors;
    for (const TreeNode& node : SettingsTreeNodes()) {
        const std::string anchor = NodeHelpAnchor(node);
        EXPECT_FALSE(anchor.empty()) << "kind " << node.kind;
        // insert gives false as second when the anchor is already in the set, so two nodes sharing
        // a help anchor are reported even if the manual has that section.
        EXPECT_TRUE(anchors.insert(anchor).second) << anchor << " names two nodes";
        const auto chapter = manual.chapterOfAnchor(QString::fromStdString(anchor));
        EXPECT_TRUE(chapter.has_value()) << GetParam() << ": no section " << anchor;
        // Without a chapter there is nothing to search, and the missing section has already been
        // reported.
        if (!chapter) continue;
        // F1 shows the heading the anchor sits in, so the anchor belongs to a heading.
        const ManualChapter* c = manual.chapter(*chapter);
        // An anchor placed only in body text, such as a list item, is in the chapter's anchors but
        // in no heading's anchors, so it fails here.
        const bool inHeading = std::any_of(c->headings.begin(), c->headings.end(), [&](auto& h) {
            return h.anchors.contains(QString::fromStdString(anchor));
        });
        EXPECT_TRUE(inHeading) << GetParam() << ": " << anchor << " is not in a heading";
    }
}

TEST_P(ShippedManualTest, EveryMessageOfTheLinkHasItsSection) {
    // Each key becomes an anchor through messageAnchor, e.g. "STATUSHEADER_1" gives
    // "statusheader-1".
    for (const std::string_view key : LinkTextKeys()) {
        EXPECT_TRUE(manual.chapterOfAnchor(messageAnchor(key)).has_value())
            << GetParam() << ": no section for " << key;
    }
}

TEST_P(ShippedManualTest, EveryLinkLeadsSomewhere) {
    const QDir dir(folder(GetParam()));
    for (const ManualChapter& chapter : manual.chapters()) {
        // The list is copied because removeDuplicates changes it; it returns how many entries it
        // dropped, so any count above 0 means an anchor is repeated within one chapter.
        QStringList anchors = chapter.anchors;
        EXPECT_EQ(anchors.removeDuplicates(), 0)
            << chapter.file.toStdString() << " repeats an anchor";
        for (const ManualLink& link : chapter.links) {
            // The location reads as language/file:line: target, e.g. "en/inputs.md:8:
            // #input-1-time".
            const std::string where = GetParam() + std::string("/") + chapter.file.toStdString() +
                                      ":" + std::to_string(link.line) + ": " +
                                      link.target.toStdString();
            // Any colon counts as a web address, so such targets are skipped without a check.
            if (link.target.contains(':')) continue; // a web address
            // The file part is the text before the first '#' and the anchor the rest:
            // "#input-1-time" gives an empty file and "input-1-time", while "index.md" gives no
            // anchor.
            const QString file = link.target.section('#', 0, 0);
            const QString anchor = link.target.section('#', 1);
            // A picture is checked as a file path relative to the language folder, its whole
            // target taken as is.
            if (link.image) {
                // Pictures come from scripts/screenshots, named as their pages' anchors.
                EXPECT_TRUE(QFileInfo(dir.filePath(link.target)).isFile())
                    << where << ": no picture";
                continue;
            }
            // An empty file part points into the current chapter; any other file must be a chapter
            // listed on the contents page, or chapter gives null.
            const ManualChapter* target = file.isEmpty() ? &chapter : manual.chapter(file);
            // ASSERT ends the whole test at the first such link, so the remaining links and the
            // folder scan below are not checked in that run.
            ASSERT_NE(target, nullptr) << where << ": not a chapter of the contents page";
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(target->anchors.contains(anchor)) << where << ": no such anchor";
            }
        }
    }
    // The reverse check: a .md file in the folder that the contents page never lists has no
    // chapter in the index and is reported.
    for (const QString& file : dir.entryList({"*.md"}, QDir::Files))
        EXPECT_NE(manual.chapter(file), nullptr)
            << file.toStdString() << " is not on the contents page";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedManualTest, ::testing::ValuesIn(Languages));

// A reader who switches language finds the same chapters and sections.
TEST(ShippedManualsTest, LanguagesHaveTheSameChaptersAndAnchors) {
    const QString root = QStringLiteral(SKARVION_MANUAL_SOURCE_DIR);
    const ManualIndex russian = ManualIndex::load(QDir(root).filePath("ru"));
    const ManualIndex english = ManualIndex::load(QDir(root).filePath("en"));
    // The chapters are paired by position below, so the counts must match first.
    ASSERT_EQ(russian.chapters().size(), english.chapters().size());
    for (std::size_t i = 0; i < russian.chapters().size(); ++i) {
        const ManualChapter& ru = russian.chapters()[i];
        const ManualChapter& en = english.chapters()[i];
        // Equal files at each position mean both contents pages list the chapters in the same
        // order.
        EXPECT_EQ(ru.file, en.file);
        // The anchors are compared as ordered lists, so their order within a chapter must match as
        // well.
        EXPECT_EQ(ru.anchors, en.anchors) << ru.file.toStdString();
    }
}

} // namespace
} // namespace skarvion
