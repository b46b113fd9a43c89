// The player's files: reading a file of many keys. Each key is found through
// the file's index, so the time grows with the file's size and no faster
// (the complexity line of the report, oN).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/store/key_value_file.h"

namespace sledloop::bench {
namespace {

std::string manyKeys(std::int64_t count) {
    std::string text;
    for (std::int64_t n = 0; n < count; ++n)
        text += "stage" + std::to_string(n) + ".tries = " + std::to_string(n) + "\n";
    return text;
}

void BM_ParseManyKeys(benchmark::State& st) {
    const std::string text = manyKeys(st.range(0));
    for (auto _ : st) {
        auto file = store::KeyValueFile::parse(text);
        benchmark::DoNotOptimize(file);
    }
    st.SetComplexityN(st.range(0));
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * text.size()));
}
BENCHMARK(BM_ParseManyKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

}  // namespace
}  // namespace sledloop::bench

BENCHMARK_MAIN();
