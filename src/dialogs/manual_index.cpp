/*
 * Builds an in-memory index of a Markdown manual: it reads "index.md", then each chapter file the
 * contents page links to, and parses every file into headings, sections of plain text, anchors and
 * links. ChapterParser walks a file line by line and remembers open code fences and comments that
 * span lines, so headings inside them are not taken as headings. Each heading closes the current
 * section and opens a new one. The finished index answers lookups by file name and by anchor, and
 * a search that keeps every section holding all the words. messageAnchor turns a message key into
 * the manual's anchor name.
 */
#include "dialogs/manual_index.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace skarvion {

namespace {

// Only the first 4 MiB of a chapter file are read; the rest is ignored.
constexpr qint64 MaxChapterSize = 4 * 1024 * 1024;
// Longer excerpts are cut to 160 characters and get an ellipsis.
constexpr int MaxExcerptLength = 160;
const QString ContentsPage = QStringLiteral("index.md");

// An ATX heading: up to three leading spaces, one to six '#', then optional text after a blank.
// Closing '#'s and trailing blanks are not captured. "## Inputs ##" gives level 2 and text
// "Inputs". "#Inputs" has no blank after the hashes, so it does not match.
const QRegularExpression& headingPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^ {0,3}(#{1,6})(?:[ \\t]+(.*?))?[ \\t#]*$"));
    return pattern;
}

// Only double-quoted name= or id= attributes of an <a> tag count; group 1 is the anchor name.
const QRegularExpression& anchorPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("<a\\s+(?:name|id)\\s*=\\s*\"([^\"]+)\"[^>]*>"));
    return pattern;
}

// An inline link or image. Group 1 is "!" for an image, group 2 is the target up to a blank or
// ')'. An optional quoted title after the target is skipped.
const QRegularExpression& linkPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("(!?)\\[[^\\]]*\\]\\(\\s*([^)\\s]+)(?:\\s+\"[^\"]*\")?\\s*\\)"));
    return pattern;
}

// The fence that opens or closes a code block ("```", "~~~~"), or empty.
QString fenceOf(const QString& line) {
    // The line is trimmed first, so an indented fence counts. Only the leading run of one mark is
    // returned, so "````js" gives "````" and "``" gives empty.
    const QString trimmed = line.trimmed();
    for (const QChar mark : {QChar('`'), QChar('~')}) {
        int n = 0;
        while (n < trimmed.size() && trimmed[n] == mark)
            ++n;
        if (n >= 3) return QString(n, mark);
    }
    return {};
}

// A line as a reader sees it: comments, tags, link targets and emphasis gone.
QString plainLine(QString line) {
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"));
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    static const QRegularExpression link(QStringLiteral("!?\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression emphasis(QStringLiteral("\\*\\*|`"));
    // Comments go first, so tags inside a comment vanish with it. Links and images are then
    // replaced by their bracket text. Only "**" and backticks are removed.
    line.remove(comment);
    line.remove(tag);
    line.replace(link, QStringLiteral("\\1"));
    line.remove(emphasis);
    return line.trimmed();
}

// A file that cannot be opened gives empty text, so it parses as a chapter with no headings.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(MaxChapterSize));
}

// Takes the lines of one file in order. finishSection writes to sections.back(), so a section must
// exist before the first line; parseChapter opens one with heading -1.
struct ChapterParser {
    ManualChapter chapter;
    QString fence;           // the fence of the open code block
    bool inComment = false;  // inside a comment that spans lines
    QStringList sectionText; // lines of the current section

    void finishSection() {
        chapter.sections.back().plainText = sectionText.join('\n').trimmed();
        sectionText.clear();
    }

    // The section's heading is an index into chapter.headings; -1 holds the text before the first
    // heading.
    void startSection(int heading) { chapter.sections.push_back({heading, {}}); }

    // Every anchor goes to the chapter's list. On a heading line, `into` also gives it to that
    // heading.
    void collectAnchors(const QString& line, QStringList* into) {
        auto matches = anchorPattern().globalMatch(line);
        while (matches.hasNext()) {
            const QString name = matches.next().captured(1);
            chapter.anchors << name;
            if (into) *into << name;
        }
    }

    // `number` is the 1-based source line, stored with each link.
    void collectLinks(const QString& line, int number) {
        auto matches = linkPattern().globalMatch(line);
        while (matches.hasNext()) {
            const auto match = matches.next();
            chapter.links.push_back({match.captured(2), !match.captured(1).isEmpty(), number});
        }
    }

    // Drops the part of a line that lies inside a comment spanning lines.
    QString outsideComments(QString line) {
        // An unclosed "<!--" sets inComment, and later lines are dropped until "-->". "a <!-- b"
        // gives "a"; the next line "c --> d" gives " d".
        if (inComment) {
            const int end = line.indexOf(QStringLiteral("-->"));
            if (end < 0) return {};
            inComment = false;
            line = line.mid(end + 3);
        }
        // Whole comments are removed before looking for an opening one. "x <!-- y --> z <!-- w"
        // keeps "x  z " and leaves inComment set.
        line.remove(QRegularExpression(QStringLiteral("<!--.*?-->")));
        const int open = line.indexOf(QStringLiteral("<!--"));
        if (open >= 0) {
            inComment = true;
            line.truncate(open);
        }
        return line;
    }

    void addLine(const QString& raw, int number) {
        // Inside a block, only a line made of the same mark, at least as long as the opening
        // fence, closes it. After "````", a "```" line is code and "`````" closes. Code lines skip
        // plainLine, so their markup stays searchable.
        if (!fence.isEmpty()) {
            if (fenceOf(raw).startsWith(fence) && raw.trimmed().size() == fenceOf(raw).size())
                fence.clear();
            else
                sectionText << raw.trimmed();
            return;
        }
        // The opening fence line, with any info string after it, adds no text.
        if (const QString opening = fenceOf(raw); !opening.isEmpty()) {
            fence = opening;
            return;
        }
        // Comments are stripped before the heading test, so a heading written inside a comment is
        // ignored.
        const QString line = outsideComments(raw);
        const auto heading = headingPattern().match(line);
        if (heading.hasMatch()) {
            finishSection();
            // The level is the count of '#'. A heading with no text gets an empty title.
            ManualHeading entry{
                static_cast<int>(heading.captured(1).size()), plainLine(heading.captured(2)), {}};
            collectAnchors(line, &entry.anchors);
            collectLinks(line, number);
            // The chapter's title is its first heading, whatever that heading's level.
            if (chapter.headings.empty()) chapter.title = entry.title;
            chapter.headings.push_back(std::move(entry));
            // The new section's index equals the index of the heading just added.
            startSection(static_cast<int>(chapter.headings.size()) - 1);
            return;
        }
        collectAnchors(line, nullptr);
        collectLinks(line, number);
        // Lines that are empty after markup removal are dropped, so a section's text has no blank
        // lines.
        if (const QString text = plainLine(line); !text.isEmpty()) sectionText << text;
    }
};

// The chapter files the contents page links to, in order, each once.
QStringList listedChapters(const ManualChapter& contents) {
    // Images and targets containing ':' (such as URLs) are skipped, and the '#' part is cut.
    // "inputs.md#input-1" and "inputs.md" give one entry. "#settings" gives an empty name and is
    // skipped.
    QStringList files;
    for (const ManualLink& link : contents.links) {
        if (link.image || link.target.contains(':')) continue;
        const QString file = link.target.section('#', 0, 0);
        if (file.endsWith(QStringLiteral(".md")) && !file.contains('/') && file != ContentsPage &&
            !files.contains(file))
            files << file;
    }
    return files;
}

// The text starts with the section title, so the title line may be the excerpt. The match ignores
// case.
QString excerptOf(const QString& text, const QString& word) {
    for (const QString& line : text.split('\n')) {
        if (!line.contains(word, Qt::CaseInsensitive)) continue;
        return line.size() > MaxExcerptLength ? line.left(MaxExcerptLength) + QChar(0x2026) : line;
    }
    return {};
}

} // namespace

ManualChapter ManualIndex::parseChapter(const QString& file, const QString& markdown) {
    ChapterParser parser;
    parser.chapter.file = file;
    // The section before any heading exists from the start, so finishSection always has a last
    // section.
    parser.startSection(-1);
    const QStringList lines = markdown.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // The '\r' is chopped so that files with CRLF line ends parse like LF files.
        if (line.endsWith('\r')) line.chop(1);
        parser.addLine(line, i + 1);
    }
    // Flushes the lines of the last section.
    parser.finishSection();
    return std::move(parser.chapter);
}

ManualIndex ManualIndex::load(const QString& folder) {
    ManualIndex index;
    const QDir dir(folder);
    // Without a contents page the index stays empty and folder_ stays unset.
    if (!dir.exists(ContentsPage)) return index;
    index.folder_ = dir.absolutePath();
    index.chapters_.push_back(parseChapter(ContentsPage, readText(dir.filePath(ContentsPage))));
    // The contents page is always chapters_[0]. Listed files that do not exist are skipped.
    for (const QString& file : listedChapters(index.chapters_.front())) {
        if (dir.exists(file))
            index.chapters_.push_back(parseChapter(file, readText(dir.filePath(file))));
    }
    return index;
}

// A linear search on the exact file name. The pointer stays valid only while this index is
// unchanged.
const ManualChapter* ManualIndex::chapter(const QString& file) const {
    const auto found = std::find_if(chapters_.begin(), chapters_.end(),
                                    [&](const ManualChapter& c) { return c.file == file; });
    return found == chapters_.end() ? nullptr : &*found;
}

std::optional<QString> ManualIndex::chapterOfAnchor(const QString& anchor) const {
    // If several chapters hold the same anchor, the first in manual order wins, starting with the
    // contents page.
    for (const ManualChapter& c : chapters_)
        if (c.anchors.contains(anchor)) return c.file;
    return std::nullopt;
}

std::vector<ManualHit> ManualIndex::search(const QString& words) const {
    // Words are split on any whitespace; blank input returns no hits.
    const QStringList wanted = words.simplified().split(' ', Qt::SkipEmptyParts);
    std::vector<ManualHit> hits;
    if (wanted.isEmpty()) return hits;
    for (const ManualChapter& c : chapters_) {
        for (const ManualSection& section : c.sections) {
            // The section before the first heading is searched only when it has text, under the
            // chapter title.
            if (section.heading < 0 && section.plainText.isEmpty()) continue;
            const QString title = section.heading >= 0
                                      ? c.headings[static_cast<std::size_t>(section.heading)].title
                                      : c.title;
            const QString text = title + '\n' + section.plainText;
            // Each word may appear anywhere in the title or the text, not necessarily on one line.
            // For "device link", a section titled "Links" whose text says "device" is a hit.
            const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& w) {
                return text.contains(w, Qt::CaseInsensitive);
            });
            if (!all) continue;
            // Headings after the first are shown as "Chapter › Section"; the chapter's own title
            // and the section before it show only the chapter title.
            const QString shown =
                section.heading > 0 ? c.title + QStringLiteral(" \u203A ") + title : c.title;
            hits.push_back({c.file, section.heading, shown, excerptOf(text, wanted.front())});
        }
    }
    return hits;
}

// The key is read as Latin-1, lowercased, and its underscores become hyphens. "F7_EPHON_CAPTION"
// gives "f7-ephon-caption".
QString messageAnchor(std::string_view key) {
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))
        .toLower()
        .replace('_', '-');
}

} // namespace skarvion
