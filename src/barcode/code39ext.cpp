#include "barcode/code39ext.h"

#include <array>
#include <string_view>

namespace {

// The full-ASCII table of Code 39, by character code 0..127. The space, the digits, '-', '.' and the
// capitals stand for themselves; every other character is a shift ($, %, / or +) and a capital.
constexpr std::array<std::string_view, 128> kFullAscii{{
    // 0: NUL and the control characters
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G",
    "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    // 16
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W",
    "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    // 32: space ! " # $ % & ' ( ) * + , - . /
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G",
    "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    // 48: 0..9 : ; < = > ?
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",
    "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    // 64: @ A..O
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",
    "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    // 80: P..Z [ \ ] ^ _
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",
    "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    // 96: ` a..o
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G",
    "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    // 112: p..z { | } ~ DEL
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W",
    "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
}};
static_assert(kFullAscii.size() == 128);

// Every field of the base part, the remembered extents aside, which each object keeps for itself.
void CopyBaseFields(const CBarCode& from, CBarCode& to)
{
    const CSize szViewport = to.szViewportExt;
    const CSize szWindow = to.szWindowExt;
    to = from;
    to.szViewportExt = szViewport;
    to.szWindowExt = szWindow;
}

} // namespace

CBarCodeCode39Ext::CBarCodeCode39Ext()
{
    static_cast<CBarCode&>(bcCode39) = static_cast<const CBarCode&>(*this);
}

CBarCodeCode39Ext::~CBarCodeCode39Ext() = default;

std::string CBarCodeCode39Ext::MapFullAscii(char c)
{
    const unsigned char code = static_cast<unsigned char>(c);
    return code < kFullAscii.size() ? std::string(kFullAscii[code]) : std::string();
}

int CBarCodeCode39Ext::CheckSize(int cx, int cy) { return bcCode39.CheckSize(cx, cy); }

void CBarCodeCode39Ext::DrawInRect(CDC* pDC, int, int, int x, int y, int cx, int cy, float fZoom, BYTE bBitmap)
{
    Draw(pDC, CPoint(x, y), CSize(cx, cy), fZoom, bBitmap);
}

BOOL CBarCodeCode39Ext::GetClassFlag() { return bcCode39.GetClassFlag(); }

void CBarCodeCode39Ext::Draw(CDC* pDC, CPoint pt, CSize size, float fZoom, BYTE bBitmap)
{
    std::string strTmp;
    for (char c : strMsg)
        strTmp += MapFullAscii(c);

    CopyBaseFields(*this, bcCode39);
    bcCode39.strCaption = strMsg;
    bcCode39.strMsg = strTmp;
    bcCode39.Draw(pDC, pt, size, fZoom, bBitmap);
}
