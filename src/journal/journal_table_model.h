#pragma once

// The journal's entries as a table for a view: the listing statement of the
// journal over its connection, with the time shown local and the operation
// and result in the current language.

#include "journal/journal.h"
#include "locale/language_texts.h"

#include <QSqlQueryModel>

namespace skarvion {

class JournalTableModel : public QSqlQueryModel {
    Q_OBJECT
  public:
    JournalTableModel(const LanguageTexts& texts, QObject* parent = nullptr);

    // Lists the entries of `filter`, newest first. An empty table for a
    // journal that does not exist yet; the failure of one that cannot be read.
    JournalResult show(Journal& journal, const JournalFilter& filter);

    qint64 entryId(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    const LanguageTexts& texts_;
};

} // namespace skarvion
