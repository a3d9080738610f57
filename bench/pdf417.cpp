// Encoding one PDF417 label value, and encoding with drawing the whole label into a 300-dpi image, per
// symbol.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "barcode/pdf417.h"
#include "barcode/pdf417/pdf417encoder.h"
#include "framework/appoptions.h"
#include "platform/dc.h"

namespace {

// 100 characters of the kind a label carries: words, a long number, punctuation and an accent.
const std::string strValue =
    "Tavolin Ltd., Unit 4 - 12 Harbour Road; Order 20240611734512 qty 24 @ 3.95 EUR caf\xE9 box 7/12 OK, 1 x";

class BenchOptions final : public CAppOptions {
public:
    BOOL GetUserInch() const override { return FALSE; }
    int GetPdf417ErrorLevel() const override { return 2; }
    int GetPdf417Cols() const override { return 5; }
};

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

void BM_Pdf417DrawLabel(benchmark::State& state)
{
    BenchOptions options;
    CAppOptions::Install(&options);
    // A 4 x 2 inch label at 300 dpi, as the export draws it: device pixels, zoom 1.
    QImage image(1200, 600, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    CBarCodePdf417 code;
    code.strMsg = strValue;
    for (auto _ : state) {
        // Clearing a 300-dpi canvas is no part of drawing the label.
        state.PauseTiming();
        image.fill(Qt::white);
        state.ResumeTiming();
        QPainter painter(&image);
        CDC dc(&painter);
        code.Draw(&dc, CPoint(0, 0), CSize(1200, 600), 1.0f, 1);
    }
    CAppOptions::Install(nullptr);
}
BENCHMARK(BM_Pdf417DrawLabel);

}  // namespace
