/*
 * Holds what the symbologies share: storing a label's content, default virtual functions that draw
 * nothing themselves, and painting a string of module letters as one row of bars. A symbology
 * overrides Draw, builds its pattern there and reaches PaintModules, which turns the letters into
 * ones and zeros and hands the device context the whole row. DrawInRect leads to the same Draw.
 */
#include "barcode/barcode.h"

#include "framework/archive.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The division drops the remainder: 9 gives 9 + 1 + 2 = 12, and 10 gives 10 + 1 + 3 = 14.
int ScaleFontPointSize(int n) { return n + 1 + (n - 1) / 3; }

// fmod keeps the sign of the angle, so fabs is needed for -90; 270 and 450 both leave 90, while
// 180 leaves 0. The comparison is exact, so 89.5 is no quarter turn.
bool IsQuarterTurn(float fRotation) { return std::fabs(std::fmod(double(fRotation), 180.0)) == 90.0; }

const CRuntimeClass CBarCode::classCBarCode = {"CBarCode", 1, &CreateObjectOf<CBarCode>};

namespace {
// The class list knows CBarCode before main() runs; this object lives in the file that defines the
// class, so every program that uses it links the registration too.
const AFX_CLASSINIT s_initCBarCode(&CBarCode::classCBarCode);
} // namespace

CBarCode::CBarCode() = default;

CBarCode::~CBarCode() = default;

const CRuntimeClass* CBarCode::GetRuntimeClass() const { return &classCBarCode; }

void CBarCode::Serialize(CArchive& ar)
{
    // The values are stored without names or tags, so both branches must keep the same order and
    // types. fRotation, bShowText and the extents are not stored and keep their present values on
    // loading.
    if (ar.IsStoring()) {
        ar << ptLocation.x << ptLocation.y << nIndex << nUserFieldHeight1 << nUserFieldHeight2 << eSymbolType;
        ar << UINT(crBGColor) << UINT(crBarColor) << UINT(crUserField);
        ar << strMsg << strUserField1 << strUserField2 << strFontFaceName;
        ar << nFontWeight << bItalic << bUnderline << cStrikeOut;
        ar << bBold << eHorAlign << bShowUserField1 << bShowUserField2;
        return;
    }

    // Everything is read into locals first, so a read that throws halfway leaves the object as it
    // was.
    CPoint location;
    int index = 0, height1 = 0, height2 = 0, symbolType = 0;
    UINT bg = 0, bar = 0, userField = 0;
    std::string msg, user1, user2, face;
    UINT fontWeight = 0;
    BYTE italic = 0, underline = 0, strikeOut = 0;
    BOOL bold = 0, align = 0, show1 = 0, show2 = 0;
    ar >> location.x >> location.y >> index >> height1 >> height2 >> symbolType;
    ar >> bg >> bar >> userField;
    ar >> msg >> user1 >> user2 >> face;
    ar >> fontWeight >> italic >> underline >> strikeOut;
    ar >> bold >> align >> show1 >> show2;

    ptLocation = location;
    nIndex = index;
    nUserFieldHeight1 = height1;
    nUserFieldHeight2 = height2;
    eSymbolType = symbolType;
    crBGColor = bg;
    crBarColor = bar;
    crUserField = userField;
    strMsg = std::move(msg);
    strUserField1 = std::move(user1);
    strUserField2 = std::move(user2);
    strFontFaceName = std::move(face);
    nFontWeight = fontWeight;
    bItalic = italic;
    bUnderline = underline;
    cStrikeOut = strikeOut;
    bBold = bold;
    eHorAlign = align;
    bShowUserField1 = show1;
    bShowUserField2 = show2;
}

int CBarCode::CheckSize(int, int) { return 2; }

void CBarCode::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

void CBarCode::Draw(CDC*, CPoint, CSize, float, BYTE) {}

BOOL CBarCode::GetClassFlag() { return FALSE; }

void CBarCode::ScaleToDevice(CSize* p)
{
    // Without a remembered screen scale there is nothing to convert by.
    if (szViewportExt.cx == 0 || szViewportExt.cy == 0)
        return;
    // The whole-number ratio is taken first: a window extent of 1440 over a viewport extent of 96
    // gives 15, so 10 becomes 150. With a viewport extent of -96 the minus sign for cy keeps the
    // height positive.
    p->cx = p->cx * (szWindowExt.cx / szViewportExt.cx);
    p->cy = p->cy * -(szWindowExt.cy / szViewportExt.cy);
}

void CBarCode::PaintModules(const std::string& pattern, CDC* pDC, CPoint pt, int nHeight, float fZoom, BYTE bBitmap,
                            int nModuleWidth, const char* barLetters) const
{
    if (pattern.empty())
        return;
    const int s = bBitmap ? 1 : -1;
    const int w = int(float(nModuleWidth) * fZoom);
    // The bar letters as bits, 32 bytes to clear for every symbol character.
    std::array<std::uint64_t, 4> abBar{};
    // 'b' is 98, so it sets bit 34 of word 1. The unsigned cast keeps letters above 127 from
    // giving a negative index.
    for (const char* p = barLetters; *p != '\0'; ++p)
        abBar[static_cast<unsigned char>(*p) >> 6] |= std::uint64_t(1) << (static_cast<unsigned char>(*p) & 63);
    // The modules as bars and spaces, handed over whole so that the row is converted once; a symbol
    // character's row fits on the stack.
    constexpr size_t kOnStack = 256;
    // Left uninitialised on purpose; the loop below writes every entry that is passed on.
    std::array<std::uint8_t, kOnStack> barsOnStack;
    std::vector<std::uint8_t> barsOnHeap;
    std::uint8_t* bars = barsOnStack.data();
    if (pattern.size() > kOnStack) {
        barsOnHeap.resize(pattern.size());
        bars = barsOnHeap.data();
    }
    const unsigned char* modules = reinterpret_cast<const unsigned char*>(pattern.data());
    for (size_t i = 0; i < pattern.size(); ++i)
        bars[i] = std::uint8_t((abBar[modules[i] >> 6] >> (modules[i] & 63)) & 1);
    pDC->FillModules(pt.y, pt.y + s * nHeight, pt.x, w, std::span<const std::uint8_t>(bars, pattern.size()), crBGColor,
                     crBarColor);
}
