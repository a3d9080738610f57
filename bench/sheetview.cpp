// Painting the sheet view: the visible part of a sheet of a thousand pages must cost what the same part of
// a one-page sheet costs, and well under a frame (16 ms), at 100 % in a real main frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "benchwindow.h"
#include "tavolindoc.h"
#include "tavolinview.h"

namespace {

void BM_PaintVisiblePart(benchmark::State& state)
{
    const int nPages = int(state.range(0));
    BenchWindow window;
    CTavolinDoc* pDoc = window.pDoc;
    CTavolinView* pView = window.pView;
    // PDF417 labels on the 2 x 6 stock of the catalogue, twelve to a page, all of one value so that every
    // page shows the same.
    pDoc->m_LabelSettings.nQuanlity = 12 * nPages;
    pDoc->m_LabelSettings.strMsgValue = "A0001";
    pDoc->CreateBarCodes(FALSE);
    QApplication::processEvents();
    // The top of the last page: the same labels and grid on both sheets (the last page of a one-page sheet
    // is its first).
    const CSize total = pView->GetTotalSize();
    pView->ScrollToPosition(CPoint(0, -(total.cy - total.cy / nPages)));
    QImage image(pView->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        pView->viewport()->render(&image);
    state.counters["labels"] = double(pDoc->m_BarCodeList.size());
}
BENCHMARK(BM_PaintVisiblePart)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
