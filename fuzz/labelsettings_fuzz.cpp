// A design from its archive form (a document's label settings), stored again, then made into labels by
// the document's rebuild, with the rotation and the imported values that follow it in the input, and
// every label drawn in its cell of the label stock at the zoom of the input.
//
// Input: the CLabelSettings archive form; then, each optional, the document's rotation and zoom (float
// bits in 32-bit words) and a list of imported barcode values.
#include "fuzzsupport.h"

#include "tavolindoc.h"

#include <algorithm>
#include <bit>

namespace {

// The rebuild makes up to 100 000 labels; a few show every rule of numbering and drawing, and keep the
// runs fast enough to reach the rest.
constexpr int kMaxFuzzLabels = 6;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTavolinDoc doc;
    UINT nAngle = 0;
    UINT nZoom = std::bit_cast<UINT>(1.0f);
    std::vector<std::string> lstValues;
    if (!LoadFrom(InputBytes(data, size), [&](CArchive& ar) {
            doc.m_LabelSettings.Serialize(ar);
            // What follows the record is optional: the record alone is a whole input.
            try {
                ar >> nAngle >> nZoom >> lstValues;
            } catch (const CArchiveException&) {
            }
        }))
        return 0;

    const QByteArray stored = StoreTo([&](CArchive& ar) { doc.m_LabelSettings.Serialize(ar); });
    CLabelSettings copy;
    FuzzCheck(LoadFrom(stored, [&](CArchive& ar) { copy.Serialize(ar); }), "a stored design loads");
    FuzzCheck(StoreTo([&](CArchive& ar) { copy.Serialize(ar); }) == stored, "a loaded design stores the same");

    CLabelSettings& s = doc.m_LabelSettings;
    s.nQuanlity = std::min(s.nQuanlity, kMaxFuzzLabels);
    if (lstValues.size() > size_t(kMaxFuzzLabels))
        lstValues.resize(size_t(kMaxFuzzLabels));
    doc.m_fAngle = std::bit_cast<float>(nAngle);
    doc.m_fZoomFactor = std::bit_cast<float>(nZoom);
    doc.m_bBarCodeFromDB = !lstValues.empty();
    doc.m_lstBarCodeValues = lstValues;
    doc.CreateBarCodes(TRUE);
    FuzzCheck(doc.m_BarCodeList.size() <= size_t(std::max(s.nQuanlity, 0)), "no more labels than the quantity");

    for (int nKind : {FuzzSurface::ScreenMetric, FuzzSurface::Bitmap}) {
        FuzzSurface surface(nKind, CPoint(0, 0));
        const CSize cell(doc.m_LabelStock.GetHorPitch(FALSE), doc.m_LabelStock.GetVerPitch(FALSE));
        for (const auto& code : doc.m_BarCodeList)
            code->Draw(surface.DC(), CPoint(0, 0), cell, doc.m_fZoomFactor, nKind == FuzzSurface::Bitmap ? 1 : 0);
    }
    return 0;
}
