// Painting the sheet view: the visible part of a sheet of a thousand pages, or of 8 334 (100 000 labels),
// must cost what the same part of a one-page sheet costs (8 334 pages at most 1.1 times the one page), and
// well under a frame (16 ms), at 100 % in a real main frame: a paint touches only what it draws.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <algorithm>

#include "benchwindow.h"
#include "store/labelstock.h"
#include "tavolindoc.h"
#include "tavolinview.h"

namespace {

void BM_PaintVisiblePart(benchmark::State& state)
{
    const int nPages = int(state.range(0));
    BenchWindow window;
    CTavolinDoc* pDoc = window.pDoc;
    CTavolinView* pView = window.pView;
    // PDF417 labels on the 2 x 6 stock of the catalogue, twelve to a page (up to the 100 000 labels that a
    // sheet can have), all of one value so that every page shows the same.
    pDoc->m_LabelSettings.nQuanlity = std::min(12 * nPages, 100000);
    pDoc->m_LabelSettings.strMsgValue = "A0001";
    pDoc->CreateBarCodes(FALSE);
    QApplication::processEvents();
    // The top of the last full page: the same labels and grid on every sheet (the last full page of a
    // one-page sheet is its first).
    const CSize total = pView->GetTotalSize();
    const long long nPage = std::max(nPages - 1, 1);
    pView->ScrollToPosition(CPoint(0, -int(total.cy / nPages * (nPage - 1))));
    QImage image(pView->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        pView->viewport()->render(&image);
    state.counters["labels"] = double(pDoc->m_BarCodeList.size());
}
BENCHMARK(BM_PaintVisiblePart)->Arg(1)->Arg(1000)->Arg(8334)->Unit(benchmark::kMillisecond);

// The first paint of a stock of a thousand labels across and down (the largest that a sheet takes): the
// grid has two thousand lines a page, and a paint draws only those in sight (goal: well under a second).
void BM_FirstPaintOfAThousandByAThousandStock(benchmark::State& state)
{
    BenchWindow window;
    CTavolinDoc* pDoc = window.pDoc;
    CLabelStock stock;
    stock.nAcrossNum = stock.nDownNum = 1000;
    pDoc->m_LabelStock = stock;
    pDoc->m_LabelSettings.nPaperID = 999999; // no catalogue row: the document keeps its stock
    pDoc->m_LabelSettings.nQuanlity = 2000;
    pDoc->m_LabelSettings.strMsgValue = "A0001";
    pDoc->CreateBarCodes(FALSE);
    QApplication::processEvents();
    QImage image(window.pView->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        window.pView->viewport()->render(&image);
}
BENCHMARK(BM_FirstPaintOfAThousandByAThousandStock)->Unit(benchmark::kMillisecond);

} // namespace
