/*
 * Turns a CSV table of sites into one configuration per row before any device is touched.
 * BuildSites checks the header, then builds each row from a copy of the template, setting each
 * non-empty cell through SetFieldFromText, and rejects names that repeat once case-folded. The
 * first failure ends the build and comes back as a SiteFailure, which DescribeSiteFailure puts
 * into words with its row and column.
 */
#include "project/site_table.h"

#include "locale/failure_message.h"
#include "project/field_assignment.h"
#include "project/project_file.h"
#include "project/reserved_file_names.h"

#include <QSet>

namespace skarvion {

namespace {

std::optional<SiteFailure> checkColumns(const CsvTable& table) {
    for (const QString& column : table.header) {
        if (column == QLatin1String(SiteNameColumn)) continue;
        if (KindOfPath(column) == FieldPathKind::NoField)
            return SiteFailure{0, 1, column, {"SITE_ERR_NO_FIELD", {}}};
    }
    return std::nullopt;
}

// A row's name becomes its file names, so it must be one name of a file in
// the folder the files go to.
std::optional<KeyedText> nameProblem(const QString& name) {
    if (name == "." || name == "..") return KeyedText{"SITE_ERR_NAME_NOT_FILE_NAME", {name}};
    // Windows drops trailing spaces and dots, so the file would get a different name than the row.
    if (name.endsWith(' ') || name.endsWith('.'))
        return KeyedText{"SITE_ERR_NAME_TRAILING", {name}};
    for (QChar c : name) {
        if (c < QChar(' ')) return KeyedText{"SITE_ERR_NAME_CONTROL", {name}};
        if (c == '/' || c == '\\' || c == ':')
            return KeyedText{"SITE_ERR_NAME_CHARACTER", {name, QString(c)}};
    }
    if (IsWindowsDeviceName(name)) return KeyedText{"SITE_ERR_NAME_DEVICE", {name}};
    return std::nullopt;
}

Result<Site, SiteFailure> buildSite(const ConfigurationModel& templateModel,
                                    const QStringList& header, const CsvRow& csvRow, int row) {
    // The row number is the default name, so an unnamed row 3 is called "3"; the model starts as a
    // copy of the template.
    Site site{row, csvRow.line, QString::number(row), templateModel, {}};
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString& column = header[i];
        const QString& cell = csvRow.cells[i];
        if (column == QLatin1String(SiteNameColumn)) {
            // A blank name cell keeps the row number as the name, so the name column may be empty
            // on some rows.
            if (cell.trimmed().isEmpty()) continue;
            if (auto problem = nameProblem(cell))
                return SiteFailure{row, csvRow.line, column, *problem};
            site.name = cell;
            continue;
        }
        // Only a truly empty cell keeps the template's value; a cell of spaces is passed on to the
        // field.
        if (cell.isEmpty()) continue;
        const Status set = SetFieldFromText(site.model, column, cell, &site.warnings);
        // (A field refuses a value in the program's own words.)
        if (!set.ok()) return SiteFailure{row, csvRow.line, column, set.failure().why};
    }
    // Checked once all cells are set, as it concerns the whole configuration; the field the check
    // blames becomes the failure's column.
    if (const Status room = CheckProjectFileRoom(site.model); !room.ok()) {
        return SiteFailure{
            row, csvRow.line, room.failure().field, {"SITE_ERR_PRINT_INFO_LONG", {}}};
    }
    return site;
}

} // namespace

Result<std::vector<Site>, SiteFailure> BuildSites(const ConfigurationModel& templateModel,
                                                  const CsvTable& table) {
    if (auto bad = checkColumns(table)) return *bad;
    if (table.rows.empty()) return SiteFailure{0, 0, {}, {"SITE_ERR_NO_ROWS", {}}};
    std::vector<Site> sites;
    QSet<QString> names;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        auto site = buildSite(templateModel, table.header, table.rows[k], static_cast<int>(k + 1));
        if (!site.ok()) return site.failure();
        // Names that differ only in letter case are one file on Windows.
        const QString key = site->name.toCaseFolded();
        if (names.contains(key)) {
            return SiteFailure{
                site->row, site->line, SiteNameColumn, {"SITE_ERR_NAME_REPEATED", {site->name}}};
        }
        names.insert(key);
        sites.push_back(std::move(*site));
    }
    return sites;
}

QString DescribeSiteFailure(const SiteFailure& failure, const LanguageTexts& texts) {
    QStringList place;
    // A header failure has row 0 and gets no row part; without a column too, the text is just the
    // reason.
    if (failure.row > 0) {
        place << KeyedTextIn(
            {"SITE_PLACE_ROW", {QString::number(failure.row), QString::number(failure.line)}},
            texts);
    }
    if (!failure.column.isEmpty())
        place << KeyedTextIn({"SITE_PLACE_COLUMN", {failure.column}}, texts);
    const QString reason = KeyedTextIn(failure.reason, texts);
    if (place.isEmpty()) return reason;
    return place.join(", ") + ": " + reason;
}

} // namespace skarvion
