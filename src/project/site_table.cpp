#include "project/site_table.h"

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
            return SiteFailure{0, 1, column, "names no field of the configuration"};
    }
    return std::nullopt;
}

// A row's name becomes its file names, so it must be one name of a file in
// the folder the files go to.
std::optional<QString> nameProblem(const QString& name) {
    if (name == "." || name == "..") return QString("is not a file name");
    if (name.endsWith(' ') || name.endsWith('.'))
        return QString("ends in a space or a dot, which Windows drops from a file name");
    for (QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c < QChar(' '))
            return QString("holds %1, which a file name cannot hold")
                .arg(c < QChar(' ') ? QString("a control character") : QString(c));
    }
    if (IsWindowsDeviceName(name)) return QString("is a device name of Windows, not a file");
    return std::nullopt;
}

Result<Site, SiteFailure> buildSite(const ConfigurationModel& templateModel,
                                    const QStringList& header, const CsvRow& csvRow, int row) {
    Site site{row, csvRow.line, QString::number(row), templateModel, {}};
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString& column = header[i];
        const QString& cell = csvRow.cells[i];
        if (column == QLatin1String(SiteNameColumn)) {
            if (cell.trimmed().isEmpty()) continue;
            if (auto problem = nameProblem(cell))
                return SiteFailure{row, csvRow.line, column,
                                   "the name \"" + cell + "\" " + *problem};
            site.name = cell;
            continue;
        }
        if (cell.isEmpty()) continue;
        const Status set = SetFieldFromText(site.model, column, cell, &site.warnings);
        if (!set.ok()) return SiteFailure{row, csvRow.line, column, set.failure().detail};
    }
    if (const Status room = CheckProjectFileRoom(site.model); !room.ok()) {
        return SiteFailure{row, csvRow.line, room.failure().field,
                           "the print information is too long for a project file"};
    }
    return site;
}

} // namespace

Result<std::vector<Site>, SiteFailure> BuildSites(const ConfigurationModel& templateModel,
                                                  const CsvTable& table) {
    if (auto bad = checkColumns(table)) return *bad;
    if (table.rows.empty()) return SiteFailure{0, 0, {}, "the table holds no rows"};
    std::vector<Site> sites;
    QSet<QString> names;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        auto site = buildSite(templateModel, table.header, table.rows[k], static_cast<int>(k + 1));
        if (!site.ok()) return site.failure();
        // Names that differ only in letter case are one file on Windows.
        const QString key = site->name.toCaseFolded();
        if (names.contains(key)) {
            return SiteFailure{site->row, site->line, SiteNameColumn,
                               "the name \"" + site->name + "\" is given to an earlier row too"};
        }
        names.insert(key);
        sites.push_back(std::move(*site));
    }
    return sites;
}

QString DescribeSiteFailure(const SiteFailure& failure) {
    QString place = failure.row > 0 ? QString("row %1 (line %2)").arg(failure.row).arg(failure.line)
                                    : QString();
    if (!failure.column.isEmpty())
        place += (place.isEmpty() ? "" : ", ") + ("column " + failure.column);
    if (place.isEmpty()) return failure.reason;
    return place + ": " + failure.reason;
}

} // namespace skarvion
