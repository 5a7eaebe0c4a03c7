// The journal at a team's scale: 100 000 entries over 1 000 objects, each
// carrying a fully configured project. Lists one object's entries through the
// journal and opens the window's table over all of them.

#include "journal/journal.h"
#include "journal/journal_recording.h"
#include "journal/journal_table_model.h"

#include "model_fixtures.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace skarvion;

// Object numbers are 1000 + i % ObjectCount, so each of the 1 000 objects gets every thousandth
// entry: 100 entries apiece.
constexpr int EntryCount = 100000;
constexpr int ObjectCount = 1000;

// The seeded journal, made once for every benchmark of the run.
struct SeededJournal {
    // The journal is opened first, and the rows then go straight through its own database
    // connection with a prepared statement, not through the recording path.
    SeededJournal() {
        settings.file = folder.filePath("journal.sqlite");
        Journal journal(settings);
        journal.open();
        const ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
        const JournalEntry sample = JournalEntryFor(
            {JournalOperation::Write, "/dev/ttyUSB0", "SK2050 v5.10", "", "site.SK2050"}, &model);
        // Compressed once and bound to every row, so all entries carry identical configuration
        // bytes.
        const QByteArray configuration = qCompress(sample.configuration);
        QSqlDatabase database = journal.database();
        // All 100 000 inserts share one transaction, committed after the loop.
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare("INSERT INTO journal_entries (recorded_at, operation, port, device, "
                       "object_number, result, file_name, workstation, user_name, configuration) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const qint64 start =
            QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        for (int i = 0; i < EntryCount; ++i) {
            // Entry i is recorded i × 1 800 000 ms (half an hour) after the start. Rows with i % 3
            // == 0 are reads and the rest are writes. Every seventeenth row (i % 17 == 0) gets the
            // failure key instead of "done". For example, i = 1234 is a write for object 1234
            // whose result is "done".
            const QVariant values[] = {start + qint64(i) * 1800000,
                                       i % 3 ? "write" : "read",
                                       sample.port,
                                       sample.device,
                                       QString::number(1000 + i % ObjectCount),
                                       i % 17 ? "done" : "F2_DEVICE_N_LINK",
                                       sample.file,
                                       "bench",
                                       "installer",
                                       configuration};
            for (const QVariant& value : values)
                insert.addBindValue(value);
            insert.exec();
        }
        database.commit();
        // Measured after the commit, so the label shows the size of the finished file.
        fileSize = QFileInfo(settings.file).size();
    }

    QTemporaryDir folder;
    JournalSettings settings;
    qint64 fileSize = 0;
};

// The function-local static seeds the file on the first call only; every later benchmark reuses
// it, and the temporary folder goes away when the static is destroyed at exit.
SeededJournal& seeded() {
    static SeededJournal journal;
    return journal;
}

void BM_JournalListObject(benchmark::State& state) {
    Journal journal(seeded().settings);
    journal.open();
    std::size_t listed = 0;
    int object = 0;
    // The object number cycles through 1000 to 1999, so consecutive iterations list different
    // objects.
    for (auto _ : state) {
        const JournalListing listing =
            journal.list({.object = QString::number(1000 + object++ % ObjectCount)});
        // Only the last listing's count is kept, for the label.
        listed = listing.entries.size();
        benchmark::DoNotOptimize(listing);
    }
    // The file size is printed in megabytes with one decimal: 123456789 bytes shows as 123.5.
    state.SetLabel(QString("%1 of %2 entries, file %3 MB")
                       .arg(listed)
                       .arg(EntryCount)
                       .arg(double(seeded().fileSize) / 1e6, 0, 'f', 1)
                       .toStdString());
}
// Wall-clock time is used because the cost lies in the database work, not only in this thread's
// CPU time.
BENCHMARK(BM_JournalListObject)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new journal and table each time: what opening the window costs.
void BM_JournalWindowTableOpen(benchmark::State& state) {
    // Seeds outside the timed loop, so the first iteration does not pay for building the file.
    seeded();
    const LanguageTexts texts;
    for (auto _ : state) {
        Journal journal(seeded().settings);
        auto model = std::make_unique<JournalTableModel>(texts);
        model->show(journal, {});
        // Reading a cell makes the timed work include producing table data, not only constructing
        // the model.
        benchmark::DoNotOptimize(model->index(0, 1).data());
        // An empty table marks the run as failed instead of timing a window with nothing in it.
        if (model->rowCount() == 0) state.SkipWithError("no rows");
        // The model is destroyed inside the iteration, so its teardown is part of the measured
        // cost.
        model.reset();
    }
}
BENCHMARK(BM_JournalWindowTableOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
