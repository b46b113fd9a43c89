// The title picture the game shows: what the game now does at its start
// (unpack the picture built into it) against what it did before (draw it
// with Cairo and squeeze it), which the build does now.
#include <benchmark/benchmark.h>

#include "picturegen/title_drawing.h"
#include "pictures/pictures.h"
#include "pictures/title_packed.h"

namespace sledloop::bench {
namespace {

void BM_TitleUnpacked(benchmark::State& state) {
    for (auto _ : state) {
        pictures::Image shown = pictures::unpack(pictures::title_packed::kShown);
        benchmark::DoNotOptimize(shown.pixels.data());
    }
}
BENCHMARK(BM_TitleUnpacked)->Unit(benchmark::kMillisecond);

void BM_TitleDrawnAndSqueezed(benchmark::State& state) {
    for (auto _ : state) {
        pictures::Image shown = pictures::drawTitleShown();
        benchmark::DoNotOptimize(shown.pixels.data());
    }
}
BENCHMARK(BM_TitleDrawnAndSqueezed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sledloop::bench

BENCHMARK_MAIN();
