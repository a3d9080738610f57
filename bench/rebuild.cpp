// Rebuilding a sheet of 1 000 to 100 000 labels again, as every edit of the design does, the label-stock
// read from the database included; the views are told after every label, so the rebuild must stay linear
// in the number of labels.
#include <benchmark/benchmark.h>


#include "framework/view.h"
#include "tavolindoc.h"

namespace {

class CountingView : public CView {
public:
    void OnUpdate(CView*, LPARAM, CObject*) override { update(); }
};

void BM_Rebuild(benchmark::State& state)
{
    CTavolinDoc doc;
    CountingView view;
    doc.AddView(&view);
    doc.m_LabelSettings.nQuanlity = int(state.range(0));
    doc.m_LabelSettings.strMsgValue = "A0001";
    doc.m_LabelSettings.nBarCodeInc = 1;
    for (auto _ : state)
        doc.CreateBarCodes(TRUE);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Rebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
