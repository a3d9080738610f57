// The tool bar's disabled-picture chain over a strip of sixteen 16 x 16 pictures, and the fill of a
// large buffer in doubling blocks.
#include "share/enbitmapex.h"
#include "share/imageprocessors.h"


#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_DisabledChain(benchmark::State& state)
{
    QImage strip(256, 16, QImage::Format_RGB32);
    // Green wraps to a byte: x = 100, y = 3 gives 300, which is stored as 44.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 256; x++)
            strip.setPixel(x, y, qRgb(x, (x * y) & 0xFF, 192));
    for (auto _ : state) {
        // The bitmap and processors are built anew in each pass, so their set-up is timed together
        // with the chain.
        CEnBitmapEx bitmap(RGB(255, 255, 255));
        bitmap.Attach(strip);
        CSysColorProcessor sysColors;
        CGrayProcessor gray(0.33, 0.33, 0.33);
        CLightenProcessor lighten(0.2);
        CContrastProcessor contrast(-50);
        CTintProcessor tint(RGB(128, 128, 128), 10);
        benchmark::DoNotOptimize(
            bitmap.ProcessImage(CImageProcessorArray{&sysColors, &gray, &lighten, &contrast, &tint},
                                RGB(192, 192, 192)));
    }
}
BENCHMARK(BM_DisabledChain);

void BM_FillColour(benchmark::State& state)
{
    // Allocated once, outside the timed loop; its 1,048,576 elements must cover the 1024 x 1024
    // passed to Fill.
    std::vector<Pixel32> pixels(1024 * 1024);
    for (auto _ : state) {
        CEnBitmap::Fill(pixels.data(), 1024, 1024, RGB(12, 34, 56));
        // Makes the compiler treat the filled pixels as read, so the stores are kept.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillColour);

} // namespace
