// Encoding one PDF417 label value, per symbol.
#include <benchmark/benchmark.h>

#include <string>

#include "barcode/pdf417/pdf417encoder.h"

namespace {

// 100 characters of the kind a label carries: words, a long number, punctuation and an accent.
const std::string strValue =
    "Tavolin Ltd., Unit 4 - 12 Harbour Road; Order 20240611734512 qty 24 @ 3.95 EUR caf\xE9 box 7/12 OK, 1 x";

void BM_Pdf417Encode(benchmark::State& state)
{
    for (auto _ : state) {
        CPdf417Encoder encoder;
        encoder.nCols = 5;
        encoder.nErrorLevel = 2;
        encoder.Encode(strValue);
        benchmark::DoNotOptimize(encoder.anCodewords.data());
    }
}
BENCHMARK(BM_Pdf417Encode);

}  // namespace

BENCHMARK_MAIN();
