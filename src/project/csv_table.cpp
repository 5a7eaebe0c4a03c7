/*
 * ParseCsv decodes the bytes as UTF-8, drops a leading byte-order mark, then pulls records from
 * CsvReader one at a time. The first non-blank record is the header, which is checked for empty or
 * repeated names; every later non-blank record must have as many fields as the header. CsvReader
 * walks the text with one position, at_, counting lines in line_ and fields in column_. Its next()
 * returns false both at the end of the text and after refuse() has stored a failure, so the caller
 * tells the two apart through failure().
 */
#include "project/csv_table.h"

#include <QStringDecoder>

#include <optional>
#include <utility>

namespace skarvion {

namespace {

// Splits the text into records of fields, keeping where each record starts.
class CsvReader {
  public:
    explicit CsvReader(QString text) : text_(std::move(text)) {}

    // The next record; false at the end of the text or on a failure.
    bool next(CsvRow& row) {
        // The line is taken before reading, so a record whose quoted field spans several lines
        // reports the line it starts on.
        row = CsvRow{line_, {}};
        if (at_ >= text_.size()) return false;
        for (column_ = 1;; ++column_) {
            QString field;
            if (!readField(field)) return false;
            row.cells.append(field);
            // Text with no final line break ends the record here. For "a," the comma continues the
            // loop, an empty field is read at the end, and the cells are "a" and "".
            if (at_ >= text_.size()) return true;
            const QChar separator = text_[at_++];
            if (separator == ',') continue;
            // CRLF is consumed as a single break; a lone CR or LF also ends the record.
            if (separator == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
            ++line_;
            return true;
        }
    }

    const std::optional<CsvFailure>& failure() const { return failure_; }

  private:
    bool readField(QString& field) {
        // A quote opens a quoted field only as the field's first character.
        if (at_ < text_.size() && text_[at_] == '"') return readQuoted(field);
        const qsizetype start = at_;
        while (at_ < text_.size() && !isEnd(text_[at_])) {
            // For example, ab"c is refused here.
            if (text_[at_] == '"') return refuse("CSV_ERR_STRAY_QUOTE");
            ++at_;
        }
        field = text_.mid(start, at_ - start);
        return true;
    }

    bool readQuoted(QString& field) {
        const int startLine = line_;
        for (++at_; at_ < text_.size(); ++at_) {
            const QChar c = text_[at_];
            // Line breaks inside quotes still count, so later records report their true line.
            if (c == '\n') ++line_;
            if (c != '"') {
                field += c;
            } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                field += c;
                ++at_;
            } else {
                ++at_;
                // After the closing quote only a separator or the end may follow: "ab"c is
                // refused.
                if (at_ < text_.size() && !isEnd(text_[at_]))
                    return refuse("CSV_ERR_TEXT_AFTER_QUOTE");
                return true;
            }
        }
        // The line is reset so that an unclosed quote is reported on the line where its field
        // began, not at the end of the text.
        line_ = startLine;
        return refuse("CSV_ERR_UNCLOSED_QUOTE");
    }

    static bool isEnd(QChar c) { return c == ',' || c == '\n' || c == '\r'; }

    bool refuse(const char* key) {
        failure_ = CsvFailure{line_, column_, {key, {}}};
        return false;
    }

    QString text_;
    qsizetype at_ = 0;
    int column_ = 1;
    int line_ = 1;
    std::optional<CsvFailure> failure_;
};

// An empty line reads as one empty field. A line of ",," has three empty fields and is therefore
// not blank.
bool isBlank(const CsvRow& row) {
    return row.cells.size() == 1 && row.cells.first().isEmpty();
}

std::optional<CsvFailure> checkHeader(const QStringList& header, int line) {
    for (qsizetype i = 0; i < header.size(); ++i) {
        const int column = static_cast<int>(i + 1);
        // Emptiness is judged after trimming, but names are compared exactly, so "A" and " A" do
        // not count as repeated.
        if (header[i].trimmed().isEmpty())
            return CsvFailure{line, column, {"CSV_ERR_EMPTY_COLUMN_NAME", {}}};
        // indexOf finds the first occurrence, so the second of two equal names is the one
        // reported, with its own column.
        if (header.indexOf(header[i]) != i)
            return CsvFailure{line, column, {"CSV_ERR_COLUMN_TWICE", {header[i]}}};
    }
    return std::nullopt;
}

} // namespace

Result<CsvTable, CsvFailure> ParseCsv(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Line and column 0 mean the failure concerns the whole file, not one place in it.
    if (decoder.hasError()) return CsvFailure{0, 0, {"CSV_ERR_NOT_UTF8", {}}};
    CsvReader reader(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text);

    CsvTable table;
    CsvRow row;
    bool haveHeader = false;
    while (reader.next(row)) {
        if (isBlank(row)) continue;
        if (!haveHeader) {
            if (auto bad = checkHeader(row.cells, row.line)) return *bad;
            table.header = row.cells;
            haveHeader = true;
            continue;
        }
        // Column 0, because the whole record is at fault. A 3-name header and a 2-field record
        // give the arguments "2" and "3".
        if (row.cells.size() != table.header.size()) {
            return CsvFailure{
                row.line,
                0,
                {"CSV_ERR_FIELD_COUNT",
                 {QString::number(row.cells.size()), QString::number(table.header.size())}}};
        }
        table.rows.push_back(row);
    }
    // A reader failure is checked only after the loop, since next() ends the loop the same way on
    // failure as at the end.
    if (reader.failure()) return *reader.failure();
    // An empty file, or one holding only blank lines, has no header.
    if (!haveHeader) return CsvFailure{0, 0, {"CSV_ERR_NO_HEADER", {}}};
    return table;
}

} // namespace skarvion
