// Printing a sheet of 100 pages of 30 PDF417 labels (3 across, 10 down on Letter) to a PDF file at 600 dpi,
// page by page as the print job draws them (the view's OnPrepareDC and OnPrint on the printer's context,
// clipped to the printable area), beside drawing the same pages into a picture of the printable area at
// the same resolution. Both report the time of one page; the third draws the same pages both ways in turn
// and gives the raster page as a multiple of the PDF page (at most 1.5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>

#include "benchwindow.h"
#include "framework/printinfo.h"
#include "store/labelstock.h"
#include "tavolindoc.h"
#include "tavolinview.h"

namespace {

constexpr int kPages = 100;
constexpr int kDpi = 600;

// A 30-up address stock: 2.625 x 1 inch labels on pitches of 2.75 x 1.
CLabelStock ThirtyUp()
{
    CLabelStock stock;
    stock.nPageSize = 1; // Letter
    stock.nSideMargin = 0.1875;
    stock.nTopMargin = 0.5;
    stock.nHorPitch = 2.75;
    stock.nVerPitch = 1.0;
    stock.nLabelWidth = 2.625;
    stock.nLabelHeight = 1.0;
    stock.nAcrossNum = 3;
    stock.nDownNum = 10;
    return stock;
}

// The program with a document of 3 000 labels numbered from A0001.
class Sheet {
public:
    Sheet() : m_pDoc(m_window.pDoc), m_pView(m_window.pView)
    {
        m_pDoc->m_LabelSettings.nQuanlity = 30 * kPages;
        m_pDoc->m_LabelSettings.strMsgValue = "A0001";
        m_pDoc->m_LabelSettings.nBarCodeInc = 1;
        m_pDoc->m_LabelSettings.nPaperID = 999999; // not in the catalogue: the stock below stays
        m_pDoc->m_LabelStock = ThirtyUp();
        m_pDoc->CreateBarCodes(FALSE);
        QApplication::processEvents();
    }
    // One page of a job, as the print loop draws it.
    void PrintPage(CDC& dc, CPrintInfo& info, UINT nPage)
    {
        info.m_nCurPage = nPage;
        m_pView->OnPrepareDC(&dc, &info);
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        m_pView->OnPrint(&dc, &info);
    }
    int Labels() const { return int(m_pDoc->m_BarCodeList.size()); }

private:
    BenchWindow m_window;
    CTavolinDoc* m_pDoc;
    CTavolinView* m_pView;
};

// Letter with the printable area of a common printer: a quarter inch at the sides, half an inch at top and bottom.
QPageLayout LetterLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36),
                       QPageLayout::Point);
}

// Pages 1 to nPages of the sheet into a PDF file, as a print job prints them.
void PrintToPdf(Sheet& sheet, const QString& file, UINT nPages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(kDpi);
    printer.setFullPage(false);
    printer.setPageLayout(LetterLayout());
    QPainter painter(&printer);
    painter.setClipRect(QRect(0, 0, printer.width(), printer.height()));
    CDC dc(&painter);
    dc.SetPrinting(TRUE);
    CPrintInfo info;
    for (UINT n = 1; n <= nPages; ++n) {
        if (n > 1)
            printer.newPage();
        sheet.PrintPage(dc, info, n);
    }
    painter.end();
}

// The metrics of the PDF printer, which a picture's output follows.
DeviceCaps PrinterCaps()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kDpi);
    printer.setFullPage(false);
    printer.setPageLayout(LetterLayout());
    return DeviceCaps::FromDevice(&printer);
}

void BM_PrintPagesToPdf(benchmark::State& state)
{
    Sheet sheet;
    QTemporaryDir dir;
    for (auto _ : state)
        PrintToPdf(sheet, dir.filePath(QStringLiteral("sheet.pdf")), kPages);
    state.SetItemsProcessed(state.iterations() * kPages);
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["labels"] = sheet.Labels();
}
BENCHMARK(BM_PrintPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawPagesToImage(benchmark::State& state)
{
    Sheet sheet;
    // The printable area at the printer's resolution: 8 x 10 inches.
    QImage image(8 * kDpi, 10 * kDpi, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    const DeviceCaps caps = PrinterCaps();
    for (auto _ : state) {
        CPrintInfo info;
        for (UINT n = 1; n <= kPages; ++n) {
            // Clearing the picture is no part of drawing a page.
            state.PauseTiming();
            image.fill(Qt::white);
            state.ResumeTiming();
            QPainter painter(&image);
            CDC dc(&painter, caps);
            dc.SetPrinting(TRUE);
            sheet.PrintPage(dc, info, n);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPages);
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["labels"] = sheet.Labels();
}
BENCHMARK(BM_DrawPagesToImage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RasterPageBesidePdfPage(benchmark::State& state)
{
    Sheet sheet;
    QTemporaryDir dir;
    QImage image(8 * kDpi, 10 * kDpi, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    const DeviceCaps caps = PrinterCaps();
    using Clock = std::chrono::steady_clock;
    Clock::duration tPdf{}, tRaster{};
    constexpr UINT kSidePages = 20;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        PrintToPdf(sheet, dir.filePath(QStringLiteral("sheet.pdf")), kSidePages);
        const auto t1 = Clock::now();
        CPrintInfo info;
        Clock::duration tClear{};
        const auto t2 = Clock::now();
        for (UINT n = 1; n <= kSidePages; ++n) {
            // Clearing the picture is no part of drawing a page.
            const auto c0 = Clock::now();
            image.fill(Qt::white);
            tClear += Clock::now() - c0;
            QPainter painter(&image);
            CDC dc(&painter, caps);
            dc.SetPrinting(TRUE);
            sheet.PrintPage(dc, info, n);
        }
        tPdf += t1 - t0;
        tRaster += Clock::now() - t2 - tClear;
    }
    const double pages = double(state.iterations()) * kSidePages;
    auto ms = [pages](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / pages; };
    state.counters["pdf_page_ms"] = ms(tPdf);
    state.counters["raster_page_ms"] = ms(tRaster);
    state.counters["raster_per_pdf"] = ms(tRaster) / ms(tPdf);
}
BENCHMARK(BM_RasterPageBesidePdfPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
