/*
 * Tests ManualIndex in two ways: parseChapter on a Markdown chapter held in memory, and load on a
 * temporary folder whose index.md sets which chapters exist and in what order. The shared Chapter
 * text packs the hard cases into one page: a fenced code block and a comment spanning lines whose
 * "#" lines must not become headings, an HTML comment inside a paragraph, anchors in headings and
 * in a list item, and a link and a picture on the same line. Search, anchor lookup and
 * messageAnchor's key conversion are then checked against what these texts hold.
 */
#include "dialogs/manual_index.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skarvion {
namespace {

const QString Chapter =
    QStringLiteral("# Inputs\n"
                   "\n"
                   "[Contents](index.md)\n"
                   "\n"
                   "## Input <a name=\"input-1\">1</a> · <a name=\"input-2\">2</a>\n"
                   "\n"
                   "Tick **Enable** to use the input. <!-- pending: issue 19 -->\n"
                   "See [the delays](#input-1-time) and ![a picture](../images/en/input.png).\n"
                   "\n"
                   "```sh\n"
                   "# not a heading\n"
                   "sudo adduser $USER dialout\n"
                   "```\n"
                   "\n"
                   "### Times <a name=\"input-1-time\">1</a>\n"
                   "\n"
                   "- <a name=\"step-one\">first</a> step\n"
                   "<!-- a comment\n"
                   "## spanning lines is no heading -->\n"
                   "Alarm delay and lockout.\n");

TEST(ManualIndexTest, HeadingsOutsideCodeAndCommentsWithTheirAnchors) {
    const ManualChapter chapter = ManualIndex::parseChapter("inputs.md", Chapter);
    EXPECT_EQ(chapter.title, "Inputs");
    // The three headings are "Inputs", "Input 1 · 2" and "Times 1"; the "#" lines inside the code
    // block and the comment are not counted.
    ASSERT_EQ(chapter.headings.size(), 3u);
    EXPECT_EQ(chapter.headings[1].level, 2);
    // A heading title keeps the text inside its <a> tags and drops the tags themselves.
    EXPECT_EQ(chapter.headings[1].title, "Input 1 · 2");
    EXPECT_EQ(chapter.headings[1].anchors, QStringList({"input-1", "input-2"}));
    EXPECT_EQ(chapter.headings[2].title, "Times 1");
    // Chapter anchors are listed in page order and include "step-one", which sits in a list item,
    // not in any heading.
    EXPECT_EQ(chapter.anchors, QStringList({"input-1", "input-2", "input-1-time", "step-one"}));
}

TEST(ManualIndexTest, LinksAndPicturesWithTheirLines) {
    const ManualChapter chapter = ManualIndex::parseChapter("inputs.md", Chapter);
    // Links are collected in order of appearance, and the "![...]" picture is among them with
    // image set.
    ASSERT_EQ(chapter.links.size(), 3u);
    EXPECT_EQ(chapter.links[0].target, "index.md");
    EXPECT_EQ(chapter.links[1].target, "#input-1-time");
    EXPECT_EQ(chapter.links[1].line, 8);
    EXPECT_EQ(chapter.links[2].target, "../images/en/input.png");
    EXPECT_TRUE(chapter.links[2].image);
    EXPECT_FALSE(chapter.links[1].image);
}

TEST(ManualIndexTest, SectionTextIsWhatAReaderSees) {
    const ManualChapter chapter = ManualIndex::parseChapter("inputs.md", Chapter);
    // The page opens with "# Inputs", so section 0 is the empty text before it; sections 1 to 3
    // follow headings 0 to 2, which makes sections[2] "Input 1 · 2" and sections[3] "Times 1".
    ASSERT_EQ(chapter.sections.size(), 4u); // before the first heading, then one per heading
    const QString& input = chapter.sections[2].plainText;
    // Emphasis markers are dropped, and link and picture texts are kept without their targets.
    EXPECT_TRUE(input.contains("Tick Enable to use the input.")) << input.toStdString();
    EXPECT_TRUE(input.contains("See the delays and a picture.")) << input.toStdString();
    EXPECT_TRUE(input.contains("sudo adduser $USER dialout"));
    // The HTML comment inside the paragraph is dropped, and so is the comment spanning lines in
    // the last section.
    EXPECT_FALSE(input.contains("pending"));
    EXPECT_FALSE(chapter.sections[3].plainText.contains("spanning"));
}

class ManualFolderTest : public ::testing::Test {
  protected:
    // The QFile is closed when it goes out of scope at the end of this helper, so its bytes are
    // written before any load reads the file.
    void write(const QString& name, const QString& text) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(ManualFolderTest, ChaptersInTheOrderOfTheContentsPage) {
    // The contents page lists "start.md" twice, links a "missing.md" that has no file, and holds a
    // web link; "inputs.md#input-1" still names its file despite the anchor.
    write("index.md",
          "# Manual\n\n1. [Start](start.md)\n2. [Inputs](inputs.md#input-1)\n"
          "3. [Start again](start.md)\n4. [Missing](missing.md)\n[Web](https://x.org/a.md)\n");
    write("inputs.md", Chapter);
    write("start.md", "# Start\n\nPlug the adapter in.\n");
    const ManualIndex index = ManualIndex::load(dir.path());
    // Three chapters: index.md itself, then each listed file that exists, once, in order of first
    // mention; the repeat and the missing file add nothing.
    ASSERT_EQ(index.chapters().size(), 3u);
    EXPECT_EQ(index.chapters()[0].file, "index.md");
    EXPECT_EQ(index.chapters()[1].file, "start.md");
    EXPECT_EQ(index.chapters()[2].file, "inputs.md");
    // chapterOfAnchor answers with the file name of the chapter holding the anchor, here an anchor
    // under a lower heading.
    EXPECT_EQ(index.chapterOfAnchor("input-1-time"), QString("inputs.md"));
    EXPECT_FALSE(index.chapterOfAnchor("nowhere").has_value());
}

TEST_F(ManualFolderTest, AFolderWithoutContentsPageIsNoManual) {
    write("start.md", "# Start\n");
    EXPECT_TRUE(ManualIndex::load(dir.path()).isEmpty());
    // A folder that does not exist loads the same as a folder without index.md.
    EXPECT_TRUE(ManualIndex::load(dir.filePath("absent")).isEmpty());
}

TEST_F(ManualFolderTest, SearchFindsSectionsHoldingEveryWord) {
    write("index.md", "# Manual\n\n[Inputs](inputs.md)\n");
    write("inputs.md", Chapter);
    const ManualIndex index = ManualIndex::load(dir.path());

    // Case and extra spaces do not matter: the query is split into words that match regardless of
    // case.
    const auto hits = index.search("  ADDUSER   dialout ");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].file, "inputs.md");
    // heading is an index into the chapter's headings, 1 being "Input 1 · 2"; the title joins the
    // chapter title and the heading title with U+203A.
    EXPECT_EQ(hits[0].heading, 1);
    EXPECT_EQ(hits[0].title, "Inputs \u203A Input 1 · 2");
    // The excerpt here is only the code line holding both words, not the whole section text.
    EXPECT_EQ(hits[0].excerpt, "sudo adduser $USER dialout");

    // "times" is found only in the heading title and "lockout" only in the body, so a section's
    // heading counts as part of its text.
    EXPECT_EQ(index.search("times lockout").size(), 1u);  // heading and text together
    EXPECT_TRUE(index.search("adduser lockout").empty()); // the words are in different sections
    // A query of spaces alone has no words and finds nothing, rather than every section.
    EXPECT_TRUE(index.search("   ").empty());
}

TEST(ManualIndexTest, MessageAnchorsFollowTheirKeys) {
    // Underscores become hyphens and letters are lowered.
    EXPECT_EQ(messageAnchor("F2_DEVICE_N_LINK"), "f2-device-n-link");
    EXPECT_EQ(messageAnchor("STATUSHEADER_1"), "statusheader-1");
}

} // namespace
} // namespace skarvion
