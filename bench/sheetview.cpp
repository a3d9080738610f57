// Painting the sheet view: the visible part of a sheet of a thousand pages must cost what the same part of
// a one-page sheet costs, and well under a frame (16 ms), at 100 % in a real main frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "mainfrm.h"
#include "tavolin.h"
#include "tavolindoc.h"
#include "tavolinview.h"

namespace {

void BM_PaintVisiblePart(benchmark::State& state)
{
    const int nPages = int(state.range(0));
    CTavolinApp app;
    app.AddTavolinTemplate();
    CMainFrame* pFrame = app.CreateMainFrame();
    pFrame->resize(1024, 768);
    pFrame->show();
    app.OnFileNew();
    QApplication::processEvents();
    auto* pDoc = dynamic_cast<CTavolinDoc*>(pFrame->GetActiveDocument());
    auto* pView = dynamic_cast<CTavolinView*>(pFrame->GetActiveViewOfChild());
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
    delete pFrame;
}
BENCHMARK(BM_PaintVisiblePart)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tavolin);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
