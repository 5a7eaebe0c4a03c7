#pragma once

// Tables in CSV: fields separated by commas, records by line breaks (CRLF or
// LF); a field in double quotes may hold commas, line breaks and doubled
// quotes (""). The text is UTF-8, with or without a byte-order mark.

#include "model/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace skarvion {

// The most bytes a table is read up to: many thousands of rows.
inline constexpr qint64 MaxCsvTableSize = 4 * 1024 * 1024;

struct CsvRow {
    int line = 0;      // the line of the file it starts on, from 1
    QStringList cells; // as many as the header has
};

struct CsvTable {
    QStringList header;
    std::vector<CsvRow> rows; // the records after the header; blank lines are skipped
};

// Why a table could not be read: the line and, where one is to blame, the
// column (1-based) of the field, and what is wrong.
struct CsvFailure {
    int line = 0;
    int column = 0;
    KeyedText reason;
};

// Reads the table. Fails on text that is not UTF-8, a quote in the middle of
// a field that is not quoted, text after a closing quote, a quoted field that
// never ends, an empty or repeated header name and a record whose number of
// fields differs from the header's.
Result<CsvTable, CsvFailure> ParseCsv(const QByteArray& bytes);

} // namespace skarvion
