// The caption field of the Code 39 and Code 93 classes: filled from the value by the first drawing and
// kept afterwards, and a caption set beforehand is drawn instead of the value.

#include "barcode/code39.h"
#include "barcode/code93.h"

#include "linearimage.h"

#include <gtest/gtest.h>

using namespace linearimage;

namespace {

// What lies below the bars: the caption (there are no user texts).
template <class T>
QImage CaptionOf(const std::string& value, const std::string& presetCaption = {})
{
    T code;
    code.strMsg = value;
    code.strCaption = presetCaption;
    code.strUserField1.clear();
    code.strUserField2.clear();
    QImage image = RenderLabel(code, CSize(1000, 200));
    const int bottom = BarsBottom(image);
    return image.copy(0, bottom, image.width(), image.height() - bottom);
}

template <class T>
void PresetCaptionIsDrawnInsteadOfTheValue()
{
    const QImage own = CaptionOf<T>("ABC");
    const QImage preset = CaptionOf<T>("ABC", "MMMMMMMM");
    EXPECT_NE(own, preset);
    EXPECT_EQ(preset, CaptionOf<T>("MMMMMMMM"));
    EXPECT_FALSE(IsBlank(preset));
}

template <class T>
void CaptionIsKeptAfterTheFirstDrawing()
{
    T code;
    code.strMsg = "ABC";
    RenderLabel(code, CSize(1000, 200));
    code.strMsg = "XYZ";
    RenderLabel(code, CSize(1000, 200));
    EXPECT_EQ(code.strCaption, "ABC");
}

} // namespace

TEST(Caption, Code39PresetCaption) { PresetCaptionIsDrawnInsteadOfTheValue<CBarCodeCode39>(); }
TEST(Caption, Code93PresetCaption) { PresetCaptionIsDrawnInsteadOfTheValue<CBarCodeCode93>(); }
TEST(Caption, Code39KeepsItsCaption) { CaptionIsKeptAfterTheFirstDrawing<CBarCodeCode39>(); }
TEST(Caption, Code93KeepsItsCaption) { CaptionIsKeptAfterTheFirstDrawing<CBarCodeCode93>(); }
