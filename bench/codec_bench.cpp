// The device image: encoding a model, decoding an image, the digest.

#include "model/device_image.h"
#include "model/image_digest.h"
#include "model/model_operations.h"

#include "model_fixtures.h"

#include <benchmark/benchmark.h>

using namespace skarvion;

namespace {

// Encodes the same fully configured model on every iteration; DoNotOptimize keeps the returned
// image alive so the encoder call is not dropped.
void BM_EncodeImage(benchmark::State& state) {
    const ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeImage(model));
}
BENCHMARK(BM_EncodeImage);

void BM_DecodeImage(benchmark::State& state) {
    // The image is encoded once, before the timed loop, so only decoding is measured.
    const DeviceImage image = EncodeImage(skarvion::testing::FullyConfiguredModel());
    // Every iteration decodes over this same model, so each pass overwrites the last pass's values
    // instead of starting again from the startup model.
    ConfigurationModel model = StartupModel();
    for (auto _ : state) {
        DecodeImage(image, model);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_DecodeImage);

void BM_ImageDigest(benchmark::State& state) {
    const DeviceImage image = EncodeImage(skarvion::testing::FullyConfiguredModel());
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageDigest(image));
    // Counts DeviceImageSize bytes per iteration, so the result is reported as a digest rate in
    // bytes per second.
    state.SetBytesProcessed(state.iterations() * DeviceImageSize);
}
BENCHMARK(BM_ImageDigest);

} // namespace
