// Typing one character into the barcode bar's value with a sheet of 10 000 and of 100 000 labels: the time
// from the key to the repainted visible part of the sheet, in a real main frame at 100 %. Each key rebuilds
// every label (the value is numbered from label to label), so this is the rebuild's speed as a user meets
// it; it must stay well under 50 ms at 100 000 labels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "benchwindow.h"
#include "mainfrm.h"
#include "tavolindoc.h"
#include "tavolinview.h"

namespace {

// Counts the paints of the sheet view's client area.
class PaintCounter : public QObject {
public:
    int nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++nPaints;
        return false;
    }
};

void Key(QWidget* pTarget, int nKey, const QString& strText)
{
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, strText);
    QApplication::sendEvent(pTarget, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, Qt::NoModifier, strText);
    QApplication::sendEvent(pTarget, &release);
}

void BM_TypeIntoTheValue(benchmark::State& state)
{
    BenchWindow window;
    CMainFrame* pFrame = window.pFrame;
    CTavolinDoc* pDoc = window.pDoc;
    CTavolinView* pView = window.pView;
    // PDF417 labels on the catalogue's 2 x 6 stock, each numbered from the one before.
    pDoc->m_LabelSettings.nQuanlity = int(state.range(0));
    pDoc->m_LabelSettings.strMsgValue = "A0001";
    pDoc->m_LabelSettings.nBarCodeInc = 1;
    pDoc->CreateBarCodes(FALSE);
    pDoc->UpdateBarsFromDoc();
    QApplication::processEvents();

    QComboBox* pValue = pFrame->m_wndBarCodeBar.m_cbValue;
    pValue->setFocus();
    pValue->lineEdit()->end(false);
    PaintCounter paints;
    pView->viewport()->installEventFilter(&paints);
    bool bAdd = true;
    for (auto _ : state) {
        // A character typed, then taken away again with Backspace, so that the value stays the same length.
        if (bAdd)
            Key(pValue, Qt::Key_B, QStringLiteral("B"));
        else
            Key(pValue, Qt::Key_Backspace, QString());
        bAdd = !bAdd;
        QApplication::processEvents();
    }
    if (paints.nPaints < int(state.iterations()))
        state.SkipWithError("the sheet was not repainted after every key");
    if (pDoc->m_BarCodeList.size() != size_t(state.range(0)))
        state.SkipWithError("the sheet does not hold its labels");
    state.counters["labels"] = double(pDoc->m_BarCodeList.size());
    pView->viewport()->removeEventFilter(&paints);
}
BENCHMARK(BM_TypeIntoTheValue)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
