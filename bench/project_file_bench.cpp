// Project files: saving to disk (temporary file, flush, rename) and opening.

#include "model/model_operations.h"
#include "project/project_file.h"

#include "model_fixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace skarvion;

namespace {

void BM_ProjectSave(benchmark::State& state) {
    const ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
    // Every iteration writes to this one path, so each save replaces the file left by the previous
    // one.
    QTemporaryDir dir;
    const QString path = dir.filePath("site.SK2050");
    for (auto _ : state) {
        // A failed save marks the benchmark as errored; the loop itself keeps running.
        if (!WriteProjectFile(path, model).ok()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMicrosecond);

void BM_ProjectOpen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("site.SK2050");
    // Written once before timing, so only reading and decoding are measured.
    if (!WriteProjectFile(path, skarvion::testing::FullyConfiguredModel()).ok())
        state.SkipWithError("the save failed");
    for (auto _ : state) {
        // A fresh startup model each iteration gives every open the same starting state; building
        // it is part of the timed cost.
        ConfigurationModel model = StartupModel();
        if (!ReadProjectFile(path, model).ok()) state.SkipWithError("the open failed");
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMicrosecond);

// The same checks and decoding without the file system.
void BM_ProjectParse(benchmark::State& state) {
    // The bytes are produced once, so this times parsing alone, with no file access.
    const QByteArray bytes = ProjectFileBytes(skarvion::testing::FullyConfiguredModel());
    for (auto _ : state) {
        ConfigurationModel model = StartupModel();
        benchmark::DoNotOptimize(ParseProjectFile(bytes, model));
    }
}
BENCHMARK(BM_ProjectParse)->Unit(benchmark::kMicrosecond);

} // namespace
