#pragma once

// The user manual of one language as the help window needs it: its chapters
// in the order of the contents page, their headings and anchors, the links
// between them, and a word search over their sections. The manual is a folder
// of Markdown files; "index.md" lists the chapters.

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

namespace skarvion {

struct ManualHeading {
    int level = 0;       // 1 for "#", 2 for "##", ...
    QString title;       // plain text, markup removed
    QStringList anchors; // names of the anchors inside the heading
};

// A link from a chapter to a chapter, a section or a picture, as written.
struct ManualLink {
    QString target; // "inputs.md#input-1", "#settings", "../images/ru/window.png"
    bool image = false;
    int line = 0; // 1-based
};

// One section: a heading and the text up to the next heading.
struct ManualSection {
    int heading = -1;  // index into ManualChapter::headings; -1 before the first heading
    QString plainText; // the section's text, markup removed, lines joined by "\n"
};

struct ManualChapter {
    QString file;  // "inputs.md"
    QString title; // the first heading
    std::vector<ManualHeading> headings;
    std::vector<ManualSection> sections;
    std::vector<ManualLink> links;
    QStringList anchors; // every anchor of the chapter, in order
};

// A section that holds every word searched for.
struct ManualHit {
    QString file;
    int heading = -1; // index of the section's heading in its chapter
    QString title;    // "Chapter › Section"
    QString excerpt;  // the first line that holds the first word
};

class ManualIndex {
  public:
    ManualIndex() = default;

    // Parses one chapter file's text.
    static ManualChapter parseChapter(const QString& file, const QString& markdown);

    // Reads the manual in `folder`: the contents page "index.md" first, then
    // every chapter it links to, in the order of the links. Empty when the
    // folder has no contents page.
    static ManualIndex load(const QString& folder);

    bool isEmpty() const { return chapters_.empty(); }
    const QString& folder() const { return folder_; }

    // The contents page first, then the chapters.
    const std::vector<ManualChapter>& chapters() const { return chapters_; }
    const ManualChapter* chapter(const QString& file) const;

    // The chapter that holds an anchor; empty when no chapter does.
    std::optional<QString> chapterOfAnchor(const QString& anchor) const;

    // Sections that hold every word (case-insensitive), in the order of the manual.
    std::vector<ManualHit> search(const QString& words) const;

  private:
    QString folder_;
    std::vector<ManualChapter> chapters_;
};

// The manual's anchor for a language key of a message: "F2_DEVICE_N_LINK"
// becomes "f2-device-n-link".
QString messageAnchor(std::string_view key);

} // namespace skarvion
