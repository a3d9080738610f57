#pragma once
// Turns a value into the codewords of a PDF417 symbol and the symbol into rows of modules.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "barcode/pdf417/pdf417codewords.h"
#include "barcode/pdf417/pdf417segmentlist.h"

class CPdf417Encoder
{
public:
    // Bits of nOptions.
    static constexpr int PDF417_FIXED_RECTANGLE = 1;  // take nRows x nCols as the least size
    static constexpr int PDF417_USE_ERROR_LEVEL = 16;  // take nErrorLevel as the least level

    // Text type flags of GetTextTypeAndValue; the low byte holds the value.
    static constexpr int ALPHA = 0x10000;
    static constexpr int LOWER = 0x20000;
    static constexpr int MIXED = 0x40000;
    static constexpr int PUNCTUATION = 0x80000;
    static constexpr int ISBYTE = 0x100000;

    int nRows = 0;
    int nCols = 0;
    CPdf417Codewords anCodewords;
    int nCodewords = 0;
    int nWritePos = 0;
    int bError = 0;
    int nErrorLevel = 0;
    int nOptions = PDF417_FIXED_RECTANGLE | PDF417_USE_ERROR_LEVEL;

    // Afterwards either bError is set, or anCodewords holds nCodewords = nRows x nCols codewords in the
    // symbol's shape at level nErrorLevel. nCols is within 1 ... 30 in both cases, and nRows is 0 when
    // the value cannot be encoded, so no row of an earlier symbol is laid out.
    void Encode(std::string_view strMsg);

    void BreakString(CPdf417SegmentList& list);
    void Assemble(const CPdf417SegmentList& list);
    int GetTextTypeAndValue(std::string_view text, int end, int pos) const;
    void TextCompaction(int start, int length);
    void NumberCompaction(int start, int length);
    void BasicNumberCompaction(int start, int length);
    void ByteCompaction(int start, int length);
    void ByteCompaction6(int start);
    void CalculateErrorCorrection(int dest);
    static int MaxPossibleErrorLevel(int remain);
    int GetMaxSquare();

    // Row r of the encoded symbol as its patterns from left to right: start, left row indicator, the nCols
    // data symbol characters, right row indicator, stop.
    std::vector<int> RowPatterns(int r) const;
    // A pattern's modules, 'b' for a bar and 's' for a space, leftmost first: 17 letters for a symbol
    // character or the start pattern, 18 for the stop pattern.
    static std::string CodewordToModules(int pattern);
    // The same into modules, whose room is kept for the next codeword of a row.
    static void CodewordToModules(int pattern, std::string& modules);
    // All 17 x (nCols + 2) + 35 modules of row r.
    std::string ModuleRow(int r) const;

private:
    void SplitStretch(CPdf417SegmentList& list, int start, int end) const;
    bool AddCodewords(int count);

    // The value being encoded; valid during Encode only.
    std::string_view strText;
};
