#pragma once

// A batch of devices from one template and a table of sites: each row of the
// table is one device, the header names the JSON paths of the fields a row
// sets, and an optional "name" column names the row.

#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/result.h"
#include "project/csv_table.h"
#include "project/model_json.h"

#include <QString>

#include <vector>

namespace skarvion {

// The column that names a row instead of setting a field.
inline constexpr const char* SiteNameColumn = "name";

// One device of the batch.
struct Site {
    int row = 0;  // from 1, the first row after the header
    int line = 0; // the line of the table the row starts on
    QString name; // the name column, else the row number
    ConfigurationModel model;
    std::vector<JsonWarning> warnings; // values taken with a word
};

// Why the batch cannot start: the row (0 for the header), its line, the
// column to blame (empty when none) and what is wrong.
struct SiteFailure {
    int row = 0;
    int line = 0;
    QString column;
    KeyedText reason;
};

// Builds every row's configuration before any device is touched: the template
// with each cell set into the field its column names (as SetFieldFromText
// sets it; an empty cell keeps the template's value). Fails on a column that
// names no field, the first cell its field cannot take, a name that cannot
// be a file name, a name two rows share and print information too long for
// a project file.
Result<std::vector<Site>, SiteFailure> BuildSites(const ConfigurationModel& templateModel,
                                                  const CsvTable& table);

// The failure in one line in the language of `texts`:
// "row 2 (line 3), column AccountNumber: reason".
QString DescribeSiteFailure(const SiteFailure& failure, const LanguageTexts& texts);

} // namespace skarvion
