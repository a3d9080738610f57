// Encoding and drawing one symbol into a 32-bit picture (the export's path: device pixels, zoom 1,
// captions and user texts off), beside libzint encoding and drawing the same data into its own picture
// at the same module size, and beside a plain fill of the picture's pixels. The three run in turn in the
// same loop, so that they meet the same caches and heap; the counters give each one's time per symbol and
// our time as a multiple of libzint's and of the fill's.
//
// Our cell holds at least libzint's picture: the same module width in pixels, as many pixels across and
// down or more (the counters our_px and zint_px). The fill writes the larger of the two boxes.
//
// The heap: with glibc's default thresholds the heap is trimmed after some of libzint's bitmaps are freed
// (240 KB for PDF417), and the next symbol then pays a brk pair and fresh page faults (some 190 us instead
// of 25 us), depending on what the heap held before. Both sides run with the trim and mmap thresholds set
// high (mallopt M_TRIM_THRESHOLD and M_MMAP_THRESHOLD), so that neither is measured against the kernel.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <malloc.h>
#include <memory>
#include <string>
#include <zint.h>

#include "barcode/barcodefactory.h"
#include "barcode/symboltype.h"
#include "framework/appoptions.h"
#include "platform/dc.h"

namespace {

class BenchOptions final : public CAppOptions {
public:
    BOOL GetUserInch() const override { return FALSE; }
    int GetPdf417ErrorLevel() const override { return 2; }
    int GetPdf417Cols() const override { return 10; }
};

void KeepTheHeap()
{
    static const bool bSet = [] {
        mallopt(M_TRIM_THRESHOLD, 512 << 20);
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)bSet;
}

struct Symbol {
    int ourType;
    int zintType;
    std::string ourValue;  // Windows-1252, as a label holds it
    std::string zintValue; // UTF-8, as libzint reads it
    CSize cell;            // our cell in pixels
    float zintScale;       // libzint's module is 2 x scale pixels
    int zintOption1 = -1;
    int zintOption2 = 0;
};

// The box of the pixels a draw changes, found on a picture of a colour no symbol has.
QRect DrawnBox(CBarCode& code, CSize cell)
{
    QImage image(cell.cx, cell.cy, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    {
        QPainter painter(&image);
        CDC dc(&painter);
        code.Draw(&dc, CPoint(0, 0), cell, 1.0f, 1);
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(1, 2, 3))
                box |= QRect(x, y, 1, 1);
    return box;
}

void BM_Symbol(benchmark::State& state, const Symbol& s)
{
    KeepTheHeap();
    BenchOptions options;
    CAppOptions::Install(&options);
    std::unique_ptr<CBarCode> code = CreateBarCode(s.ourType);
    code->strMsg = s.ourValue;
    code->bShowText = 0;
    code->strUserField1.clear();
    code->strUserField2.clear();
    const QRect ours = DrawnBox(*code, s.cell);

    zint_symbol* zint = ZBarcode_Create();
    auto setUp = [&] {
        ZBarcode_Clear(zint);
        zint->symbology = s.zintType;
        zint->scale = s.zintScale;
        zint->show_hrt = 0;
        zint->option_1 = s.zintOption1;
        zint->option_2 = s.zintOption2;
    };
    setUp();
    const auto* zdata = reinterpret_cast<const unsigned char*>(s.zintValue.data());
    const int zlength = int(s.zintValue.size());
    if (ZBarcode_Encode_and_Buffer(zint, zdata, zlength, 0) >= ZINT_ERROR) {
        state.SkipWithError(zint->errtxt);
        ZBarcode_Delete(zint);
        return;
    }
    const QSize zintSize(zint->bitmap_width, zint->bitmap_height);

    QImage image(s.cell.cx, s.cell.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int fillW = std::max(ours.width(), zintSize.width());
    const int fillH = std::max(ours.height(), zintSize.height());
    QImage fillImage(std::max(s.cell.cx, fillW), std::max(s.cell.cy, fillH), QImage::Format_RGB32);

    using Clock = std::chrono::steady_clock;
    Clock::duration tOurs{}, tZint{}, tFill{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            QPainter painter(&image);
            CDC dc(&painter);
            code->Draw(&dc, CPoint(0, 0), s.cell, 1.0f, 1);
        }
        const auto t1 = Clock::now();
        setUp();
        ZBarcode_Encode_and_Buffer(zint, zdata, zlength, 0);
        benchmark::DoNotOptimize(zint->bitmap);
        const auto t2 = Clock::now();
        uchar* bits = fillImage.bits();
        const qsizetype stride = fillImage.bytesPerLine();
        for (int y = 0; y < fillH; ++y)
            std::wmemset(reinterpret_cast<wchar_t*>(bits + y * stride), wchar_t(0xFF000000u), size_t(fillW));
        benchmark::ClobberMemory();
        const auto t3 = Clock::now();
        tOurs += t1 - t0;
        tZint += t2 - t1;
        tFill += t3 - t2;
    }
    ZBarcode_Delete(zint);
    CAppOptions::Install(nullptr);

    const double n = double(state.iterations());
    auto us = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    state.counters["ours_us"] = us(tOurs);
    state.counters["zint_us"] = us(tZint);
    state.counters["fill_us"] = us(tFill);
    state.counters["ours_per_zint"] = us(tOurs) / us(tZint);
    state.counters["ours_per_fill"] = us(tOurs) / us(tFill);
    state.counters["our_px"] = double(ours.width()) * ours.height();
    state.counters["zint_px"] = double(zintSize.width()) * zintSize.height();
    state.SetLabel(std::to_string(ours.width()) + "x" + std::to_string(ours.height()) + " beside " +
                   std::to_string(zintSize.width()) + "x" + std::to_string(zintSize.height()));
}

// 100 characters of the kind a label carries: words, a long number, punctuation and an accent.
const std::string kText = "Tavolin Ltd., Unit 4 - 12 Harbour Road; Order 20240611734512 qty 24 @ 3.95 EUR caf";
const std::string kTail = " box 7/12 OK, 1 x";

// PDF417 of 10 columns at level 2 with modules of 4 px (libzint's scale 2); the others with modules (and
// narrow bars) of 2 px, libzint's scale 1. Each cell is the smallest whose module width is that one and
// whose symbol is at least as tall as libzint's.
const Symbol kPdf417{SYM_PDF417, BARCODE_PDF417, kText + "\xE9" + kTail, kText + "\xC3\xA9" + kTail, {1006, 104}, 2.0f,
                     2, 10};
const Symbol kCode128{SYM_CODE128B, BARCODE_CODE128B, "TAVOLIN-0042-ABCD", "TAVOLIN-0042-ABCD", {476, 104}, 1.0f};
const Symbol kEan13{SYM_EAN13, BARCODE_EANX, "590123412345", "590123412345", {226, 116}, 1.0f};
const Symbol kCode39{SYM_CODE39, BARCODE_CODE39, "TAVOLIN-0042", "TAVOLIN-0042", {452, 104}, 1.0f};
const Symbol kCode16K{SYM_CODE16K, BARCODE_CODE16K, "Tavolin 0042 ABCDE", "Tavolin 0042 ABCDE", {166, 92}, 1.0f};

BENCHMARK_CAPTURE(BM_Symbol, Pdf417, kPdf417);
BENCHMARK_CAPTURE(BM_Symbol, Code128B, kCode128);
BENCHMARK_CAPTURE(BM_Symbol, Ean13, kEan13);
BENCHMARK_CAPTURE(BM_Symbol, Code39, kCode39);
BENCHMARK_CAPTURE(BM_Symbol, Code16K, kCode16K);

// The other one-row symbologies, modules (narrow elements) of 2 px as well, libzint's scale 1. Interleaved
// and Matrix 2 of 5 take fewer modules here than in libzint (a wide element of two modules against its
// three, a Matrix start and stop a module shorter each): no cell of that module width holds libzint's row,
// so those cells are taller, for at least as many pixels. MSI asks libzint for the modulo-10 check digit it
// carries here.
const Symbol kCode93{SYM_CODE93, BARCODE_CODE93, "TAVOLIN-0042", "TAVOLIN-0042", {316, 104}, 1.0f};
const Symbol kCodabar{SYM_CODABAR, BARCODE_CODABAR, "A40156B", "A40156B", {156, 104}, 1.0f};
const Symbol kCode11{SYM_CODE11, BARCODE_CODE11, "123-45678", "123-45678", {224, 104}, 1.0f};
const Symbol kInterleaved25{SYM_INTERLEAVED25, BARCODE_C25INTER, "12345678901234", "12345678901234", {222, 134}, 1.0f};
const Symbol kIndustrial25{SYM_INDUSTRIAL25, BARCODE_C25IND, "1234567890", "1234567890", {334, 104}, 1.0f};
const Symbol kMatrix25{SYM_MATRIX25, BARCODE_C25STANDARD, "1234567890", "1234567890", {242, 106}, 1.0f};
const Symbol kIata25{SYM_IATA25, BARCODE_C25IATA, "1234567890", "1234567890", {312, 104}, 1.0f};
const Symbol kMsi{SYM_MSI, BARCODE_MSI_PLESSEY, "1234567", "1234567", {216, 104}, 1.0f, -1, 1};
const Symbol kPostnet{SYM_POSTNET, BARCODE_POSTNET, "12345678901", "12345678901", {260, 24}, 1.0f};

BENCHMARK_CAPTURE(BM_Symbol, Code93, kCode93);
BENCHMARK_CAPTURE(BM_Symbol, Codabar, kCodabar);
BENCHMARK_CAPTURE(BM_Symbol, Code11, kCode11);
BENCHMARK_CAPTURE(BM_Symbol, Interleaved25, kInterleaved25);
BENCHMARK_CAPTURE(BM_Symbol, Industrial25, kIndustrial25);
BENCHMARK_CAPTURE(BM_Symbol, Matrix25, kMatrix25);
BENCHMARK_CAPTURE(BM_Symbol, Iata25, kIata25);
BENCHMARK_CAPTURE(BM_Symbol, Msi, kMsi);
BENCHMARK_CAPTURE(BM_Symbol, Postnet, kPostnet);

} // namespace
