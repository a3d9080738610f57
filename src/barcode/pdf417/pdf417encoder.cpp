/*
 * Turns a byte string into PDF417 codewords and those into rows of modules. Encode splits the
 * value into text, byte and numeric segments, compacts each into anCodewords at the shared
 * nWritePos, then settles the shape, pads and appends error correction. strText holds the value
 * just while Encode runs. RowPatterns and ModuleRow read the rows, columns, level and codewords it
 * leaves, so they need a successful Encode first.
 */
#include "barcode/pdf417/pdf417encoder.h"

#include <QtGlobal>
#include <algorithm>

#include "barcode/pdf417/pdf417tables.h"

namespace {

// Longer values are refused before any segment is built, so positions and lengths fit an int.
constexpr int nMaxValueLength = 5420;
// 928 codewords at most, of which at least 2 are error correction.
constexpr int nMaxDataCodewords = 926;

// Compacted data is in base 900 and stays at 0 to 899, which leaves the codewords from 900 up free
// to switch modes.
constexpr int TEXT_LATCH = 900;
constexpr int BYTE_LATCH = 901;
constexpr int NUMERIC_LATCH = 902;
constexpr int BYTE_SHIFT = 913;
constexpr int BYTE_LATCH_6 = 924;
// The same codeword as the text latch: at the end of the data it latches to text with no text
// after it.
constexpr int PAD = 900;

// Text sub-mode values of the latches and shifts.
constexpr int TO_PUNCTUATION_FROM_MIXED = 25;  // pl
constexpr int TO_LOWER_OR_SHIFT_ALPHA = 27;    // ll in alpha and mixed, as in lower
constexpr int TO_MIXED_OR_ALPHA = 28;          // ml in alpha and lower, al in mixed
constexpr int TO_PUNCTUATION_OR_ALPHA = 29;    // ps in alpha, lower and mixed, al in punctuation

// Thirteen digits take 13 / 3 + 1 = 5 numeric codewords against about 7 as text, which just pays
// for a latch in and a latch out.
constexpr int nMinNumericRun = 13;

// Characters are tested as unsigned bytes, so 128 and above are neither digits nor text.
bool IsDigit(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= '0' && u <= '9';
}

// A character refused here can still end up in a text segment, where TextCompaction writes it as a
// shifted byte.
bool IsText(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 32 && u <= 126) || u == '\r' || u == '\n' || u == '\t';
}

// Position of c in a sub-mode table, or -1. NUL is never found, although a C string would find it at its
// terminator.
int SubModeIndex(std::string_view table, char c)
{
    const std::size_t pos = table.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// Merges segment k with whichever neighbours qualify into one segment of type cType; returns whether it
// merged anything. Removing segments moves those behind them, so every pointer is used before the first
// removal.
bool MergeNeighbours(CPdf417SegmentList& list, int k, bool bPrevious, bool bNext, char cType)
{
    if (!bPrevious && !bNext)
        return false;
    Pdf417Segment* first = SegmentListGet(list, bPrevious ? k - 1 : k);
    const Pdf417Segment* last = SegmentListGet(list, bNext ? k + 1 : k);
    first->nEnd = last->nEnd;
    first->cType = cType;
    // The higher index goes first, so that k still names the middle segment when its own turn
    // comes.
    if (bNext)
        SegmentListRemove(list, k + 1);
    if (bPrevious)
        SegmentListRemove(list, k);
    return true;
}

// One merge pass: rule(list, k) merges at segment k and answers whether it did; after any merge the pass
// starts again from the first segment.
template <typename Rule>
void MergePass(CPdf417SegmentList& list, Rule rule)
{
    for (int k = 0; k < SegmentListSize(list); ++k) {
        // The loop's ++k makes this 0. The pass ends because each merge leaves at least one
        // segment fewer.
        if (rule(list, k))
            k = -1;
    }
}

}  // namespace

// Reads nCols, nRows, nErrorLevel and nOptions as wishes and overwrites the first three with what
// the symbol really has, so a caller sets them again before the next value. On failure bError is 1
// and nRows 0, which leaves no rows to paint.
void CPdf417Encoder::Encode(std::string_view strMsg)
{
    // Drawing divides by the column count even when the value cannot be encoded.
    nCols = std::clamp(nCols, 1, 30);
    bError = 0;
    if (strMsg.size() > static_cast<std::size_t>(nMaxValueLength)) {
        bError = 1;
        nRows = 0;
        return;
    }

    strText = strMsg;
    // Place 0 is kept for the length codeword, known after all segments are written.
    nWritePos = 1;
    CPdf417SegmentList list;
    SegmentListInit(list);
    BreakString(list);
    Assemble(list);
    SegmentListFree(list);
    strText = {};
    if (bError) {
        qDebug("Error");
        nRows = 0;
        return;
    }

    nCodewords = nWritePos;
    anCodewords[0] = nCodewords;
    const int maxLevel = MaxPossibleErrorLevel(928 - nCodewords);
    int level = nErrorLevel;
    if (!(nOptions & PDF417_USE_ERROR_LEVEL))
        level = nCodewords < 41 ? 2 : nCodewords < 161 ? 3 : nCodewords < 321 ? 4 : 5;
    // A level the value leaves no room for is lowered: 700 codewords leave 228 places, enough for
    // the 128 of level 6 but not the 256 of level 7.
    level = std::clamp(level, 0, maxLevel);
    nRows = std::clamp(nRows, 3, 90);

    const int nLeast = nCodewords + (2 << level);
    int total = nLeast;
    if (nOptions & PDF417_FIXED_RECTANGLE) {
        total = nRows * nCols;
        if (total > 928)
            total = GetMaxSquare();
        // A rectangle too small for the value grows; the row count is worked out again below from
        // this total.
        total = std::max(total, nLeast);
    }

    // Rounded up to full rows: 20 codewords and 8 for level 2 make 28, which in 5 columns need 6
    // rows, 30 places.
    nRows = (total - 1) / nCols + 1;
    if (nRows < 3) {
        nRows = 3;
    } else if (nRows > 90) {
        nRows = 90;
        nCols = (total - 1) / 90 + 1;
    }
    total = nRows * nCols;
    // Full rows can pass the limit: 928 codewords in 30 columns make 31 rows, 930 places. The
    // shape is then replaced by one of exactly 928.
    if (total > 928)
        total = GetMaxSquare();

    // Places won by rounding may raise the level but cannot lower it, as total is at least nLeast.
    // With 20 codewords in 30 places, 10 remain: level 2 takes 8 and the other 2 become pads.
    nErrorLevel = MaxPossibleErrorLevel(total - nCodewords);
    const int pad = total - (2 << nErrorLevel) - nCodewords;
    std::fill_n(anCodewords.begin() + nCodewords, pad, PAD);
    nCodewords += pad;
    // The length codeword counts itself, the data and the pads but not the error correction. It
    // has to be final here, because the correction is computed over it too.
    anCodewords[0] = nCodewords;
    CalculateErrorCorrection(nCodewords);
    // Raised to the full count after the correction, whose loop runs over nCodewords and must stop
    // at the pads.
    nCodewords = total;
}

// Cuts start to end (exclusive) into alternating text and byte runs. An empty stretch, as when a
// numeric run opens the value, adds nothing.
void CPdf417Encoder::SplitStretch(CPdf417SegmentList& list, int start, int end) const
{
    while (start < end) {
        const bool bText = IsText(strText[start]);
        int k = start + 1;
        while (k < end && IsText(strText[k]) == bText)
            ++k;
        SegmentListAdd(list, bText ? 'T' : 'B', start, k);
        start = k;
    }
}

// Finds the long digit runs first and splits what lies between them, then merges segments too
// short to be worth a latch. AB1234567890123C becomes text 0 to 2, numeric 2 to 15 and text 15 to
// 16; a shorter digit run stays part of the text. The order of the passes matters: text takes its
// lone bytes before bytes may swallow short text.
void CPdf417Encoder::BreakString(CPdf417SegmentList& list)
{
    const int nLength = static_cast<int>(strText.size());
    int nLastEnd = 0;  // end of the last numeric segment
    int nDigits = 0;
    for (int k = 0; k < nLength; ++k) {
        if (IsDigit(strText[k])) {
            ++nDigits;
            continue;
        }
        if (nDigits >= nMinNumericRun) {
            SplitStretch(list, nLastEnd, k - nDigits);
            SegmentListAdd(list, 'N', k - nDigits, k);
            nLastEnd = k;
        }
        nDigits = 0;
    }
    if (nDigits >= nMinNumericRun) {
        SplitStretch(list, nLastEnd, nLength - nDigits);
        SegmentListAdd(list, 'N', nLength - nDigits, nLength);
    } else {
        SplitStretch(list, nLastEnd, nLength);
    }

    // A lone byte between enough text is cheaper as a shift inside text.
    MergePass(list, [](CPdf417SegmentList& l, int k) {
        const Pdf417Segment* previous = SegmentListGet(l, k - 1);
        const Pdf417Segment* current = SegmentListGet(l, k);
        const Pdf417Segment* next = SegmentListGet(l, k + 1);
        // With A, one byte and B the text is 2 long, so nothing merges here; the last pass then
        // makes all three one byte segment.
        if (!SegmentIsType(current, 'B') || SegmentLength(current) != 1 || !SegmentIsType(previous, 'T')
            || !SegmentIsType(next, 'T') || SegmentLength(previous) + SegmentLength(next) < 3)
            return false;
        return MergeNeighbours(l, k, true, true, 'T');
    });
    // Long text swallows neighbouring text and lone bytes.
    MergePass(list, [](CPdf417SegmentList& l, int k) {
        const Pdf417Segment* current = SegmentListGet(l, k);
        if (!SegmentIsType(current, 'T') || SegmentLength(current) < 5)
            return false;
        auto qualifies = [](const Pdf417Segment* s) {
            return SegmentIsType(s, 'T') || (SegmentIsType(s, 'B') && SegmentLength(s) == 1);
        };
        return MergeNeighbours(l, k, qualifies(SegmentListGet(l, k - 1)), qualifies(SegmentListGet(l, k + 1)),
                               'T');
    });
    // Bytes swallow neighbouring bytes and short text.
    MergePass(list, [](CPdf417SegmentList& l, int k) {
        if (!SegmentIsType(SegmentListGet(l, k), 'B'))
            return false;
        auto qualifies = [](const Pdf417Segment* s) {
            return SegmentIsType(s, 'B') || (SegmentIsType(s, 'T') && SegmentLength(s) < 5);
        };
        return MergeNeighbours(l, k, qualifies(SegmentListGet(l, k - 1)), qualifies(SegmentListGet(l, k + 1)),
                               'B');
    });

    // A value that is all digits but below the numeric run length: 8 digits take a latch and 3
    // codewords, against 5 as text with its latch to mixed.
    Pdf417Segment* only = SegmentListSize(list) == 1 ? SegmentListGet(list, 0) : nullptr;
    if (SegmentIsType(only, 'T') && SegmentLength(only) >= 8
        && std::all_of(strText.begin() + only->nStart, strText.begin() + only->nEnd, IsDigit))
        only->cType = 'N';
}

void CPdf417Encoder::Assemble(const CPdf417SegmentList& list)
{
    if (SegmentListSize(list) == 0)
        return;
    nWritePos = 1;
    // The latch is written before the compaction tests for room, so that test already counts it;
    // the first failure ends the loop.
    for (int k = 0; k < SegmentListSize(list) && !bError; ++k) {
        const Pdf417Segment* segment = SegmentListGet(list, k);
        const int length = SegmentLength(segment);
        switch (segment->cType) {
        case 'B':
            // 924 says that the bytes fill groups of six exactly, 901 that single bytes follow the
            // last full group.
            anCodewords[nWritePos++] = length % 6 == 0 ? BYTE_LATCH_6 : BYTE_LATCH;
            ByteCompaction(segment->nStart, length);
            break;
        case 'N':
            anCodewords[nWritePos++] = NUMERIC_LATCH;
            NumberCompaction(segment->nStart, length);
            break;
        default:
            // Text is the mode in force at the start of the symbol.
            if (k != 0)
                anCodewords[nWritePos++] = TEXT_LATCH;
            TextCompaction(segment->nStart, length);
            break;
        }
    }
}

// Puts the value in the low 8 bits and above them a flag for each sub-mode that has the character
// at that value, so v & mode tells whether it can be written without a switch. C gives ALPHA | 2.
// Past the end the answer is 0, which makes a look-ahead fail there.
int CPdf417Encoder::GetTextTypeAndValue(std::string_view text, int end, int pos) const
{
    if (pos >= end)
        return 0;
    const char c = text[pos];
    if (c >= 'A' && c <= 'Z')
        return ALPHA | (c - 'A');
    if (c >= 'a' && c <= 'z')
        return LOWER | (c - 'a');
    if (c == ' ')
        return ALPHA | LOWER | MIXED | 26;
    const int mixed = SubModeIndex(szPdf417MixedChars, c);
    const int punctuation = SubModeIndex(szPdf417PunctuationChars, c);
    // One result holds one value, so both flags are set just where the two tables agree on the
    // position; otherwise mixed wins.
    if (mixed >= 0 && punctuation == mixed)
        return MIXED | PUNCTUATION | mixed;
    if (mixed >= 0)
        return MIXED | mixed;
    if (punctuation >= 0)
        return PUNCTUATION | punctuation;
    return ISBYTE | static_cast<unsigned char>(c);
}

// Tests for room and moves nothing: the caller writes its count codewords itself, after a true
// answer.
bool CPdf417Encoder::AddCodewords(int count)
{
    if (nWritePos + count > nMaxDataCodewords) {
        bError = 1;
        return false;
    }
    return true;
}

// Collects sub-mode values, latches and shifts included, then packs them in pairs as 30 * first +
// second. Ab1 gives 0, 27, 1, 28, 1 and the pad 29, so the codewords 27, 58 and 59.
void CPdf417Encoder::TextCompaction(int start, int length)
{
    const int end = start + length;
    auto typeAt = [&](int pos) { return GetTextTypeAndValue(strText, end, pos); };
    auto nextTwoAre = [&](int pos, int flag) { return (typeAt(pos + 1) & flag) && (typeAt(pos + 2) & flag); };

    // Up to three values a character (a pad, the shift and the byte) and the final pad.
    std::vector<int> values;
    values.reserve(3 * static_cast<std::size_t>(length) + 1);
    int nShiftedBytes = 0;
    // Each text segment starts in alpha, the sub-mode a text latch sets, whatever the segment
    // before it ended in.
    int mode = ALPHA;
    for (int pos = start; pos < end; ++pos) {
        const int v = typeAt(pos);
        const int value = v & 0xff;
        if (v & mode) {
            values.push_back(value);
            continue;
        }
        if (v & ISBYTE) {
            // The byte shift is a codeword of its own and must begin a pair, as the packing below
            // looks for it at even places. In punctuation the filler 29 is a real latch to alpha,
            // so mode has to follow.
            if (values.size() % 2 != 0) {
                values.push_back(TO_PUNCTUATION_OR_ALPHA);
                if (mode == PUNCTUATION)
                    mode = ALPHA;
            }
            values.push_back(BYTE_SHIFT);
            values.push_back(value);
            ++nShiftedBytes;
            continue;
        }
        switch (mode) {
        case ALPHA:
        case LOWER:
            if (mode == ALPHA && (v & LOWER)) {
                values.push_back(TO_LOWER_OR_SHIFT_ALPHA);
                mode = LOWER;
            } else if (mode == LOWER && (v & ALPHA)) {
                // A latch costs two values, by way of mixed, and a shift one for each capital, so
                // the latch pays from three in a row. After a shift mode stays lower.
                if (nextTwoAre(pos, ALPHA)) {
                    values.push_back(TO_MIXED_OR_ALPHA);
                    values.push_back(TO_MIXED_OR_ALPHA);
                    mode = ALPHA;
                } else {
                    values.push_back(TO_LOWER_OR_SHIFT_ALPHA);
                }
            } else if (v & MIXED) {
                values.push_back(TO_MIXED_OR_ALPHA);
                mode = MIXED;
            } else if (nextTwoAre(pos, PUNCTUATION)) {
                // Alpha and lower have no direct latch to punctuation; the way leads through
                // mixed. A shorter run takes a shift for each character instead.
                values.push_back(TO_MIXED_OR_ALPHA);
                values.push_back(TO_PUNCTUATION_FROM_MIXED);
                mode = PUNCTUATION;
            } else {
                values.push_back(TO_PUNCTUATION_OR_ALPHA);
            }
            break;
        case MIXED:
            if (v & LOWER) {
                values.push_back(TO_LOWER_OR_SHIFT_ALPHA);
                mode = LOWER;
            } else if (v & ALPHA) {
                values.push_back(TO_MIXED_OR_ALPHA);
                mode = ALPHA;
            } else if (nextTwoAre(pos, PUNCTUATION)) {
                values.push_back(TO_PUNCTUATION_FROM_MIXED);
                mode = PUNCTUATION;
            } else {
                values.push_back(TO_PUNCTUATION_OR_ALPHA);
            }
            break;
        default:
            // Punctuation latches back to alpha, where the character is taken again.
            values.push_back(TO_PUNCTUATION_OR_ALPHA);
            mode = ALPHA;
            // Cancels the loop's ++pos, so the same character is read again in alpha, where each
            // kind has a branch.
            --pos;
            continue;
        }
        values.push_back(value);
    }
    if (values.size() % 2 != 0)
        values.push_back(TO_PUNCTUATION_OR_ALPHA);

    // A shifted byte is two values but also two codewords, not one. A, filler, shift and byte are
    // 4 values and (4 + 2) / 2 = 3 codewords.
    if (!AddCodewords(static_cast<int>((values.size() + 2 * nShiftedBytes) / 2)))
        return;
    for (std::size_t k = 0; k < values.size(); k += 2) {
        if (values[k] == BYTE_SHIFT) {
            anCodewords[nWritePos++] = BYTE_SHIFT;
            anCodewords[nWritePos++] = values[k + 1];
        } else {
            anCodewords[nWritePos++] = 30 * values[k] + values[k + 1];
        }
    }
}

void CPdf417Encoder::NumberCompaction(int start, int length)
{
    const int rest = length % 44;
    // Must agree with the length / 3 + 1 of each group: 50 digits need 15 for the first 44 and 6 /
    // 3 + 1 = 3 for the rest.
    if (!AddCodewords(length / 44 * 15 + (rest == 0 ? 0 : rest / 3 + 1)))
        return;
    for (int k = 0; k < length; k += 44)
        BasicNumberCompaction(start + k, std::min(44, length - k));
}

void CPdf417Encoder::BasicNumberCompaction(int start, int length)
{
    // The group with a leading 1, in base 900, most significant first.
    const int count = length / 3 + 1;
    int* digits = &anCodewords[nWritePos];
    std::fill_n(digits, count, 0);
    // The leading 1 keeps zeros at the front of the group. For 123 the number is 1123, stored as 1
    // and 223, since 900 + 223 = 1123.
    digits[count - 1] = 1;
    for (int k = 0; k < length; ++k) {
        int carry = strText[start + k] - '0';
        for (int j = count - 1; j >= 0; --j) {
            const int t = digits[j] * 10 + carry;
            digits[j] = t % 900;
            carry = t / 900;
        }
    }
    nWritePos += count;
}

void CPdf417Encoder::ByteCompaction(int start, int length)
{
    // Eight bytes take 5 codewords for the first six and one for each of the other two.
    if (!AddCodewords(length / 6 * 5 + length % 6))
        return;
    int k = 0;
    for (; k + 6 <= length; k += 6)
        ByteCompaction6(start + k);
    for (; k < length; ++k)
        anCodewords[nWritePos++] = static_cast<unsigned char>(strText[start + k]);
}

void CPdf417Encoder::ByteCompaction6(int start)
{
    // Six bytes as one 48-bit number in base 900, most significant first.
    int* digits = &anCodewords[nWritePos];
    // Five places are enough: 256 to the 6th is about 2.8e14, 900 to the 5th about 5.9e14.
    std::fill_n(digits, 5, 0);
    for (int k = 0; k < 6; ++k) {
        int carry = static_cast<unsigned char>(strText[start + k]);
        for (int j = 4; j >= 0; --j) {
            const int t = digits[j] * 256 + carry;
            digits[j] = t % 900;
            carry = t / 900;
        }
    }
    nWritePos += 5;
}

// Reed-Solomon division modulo 929: e is the remainder register, written straight behind the data
// from dest on, and the data runs through it from the length codeword to the last pad.
void CPdf417Encoder::CalculateErrorCorrection(int dest)
{
    const int level = nErrorLevel < 0 || nErrorLevel > 8 ? 0 : nErrorLevel;
    const int k = 2 << level;
    const std::span<const int> A = anPdf417EccFactors[level];
    int* e = &anCodewords[dest];
    std::fill_n(e, k, 0);
    for (int n = 0; n < nCodewords; ++n) {
        const int t = anCodewords[n] + e[0];
        for (int j = 0; j < k; ++j) {
            // Going upwards reads e[j + 1] before it is overwritten, which shifts the register by
            // one place. The added 929 keeps the difference from going negative.
            const int next = j + 1 < k ? e[j + 1] : 0;
            e[j] = (next + 929 - (t * A[k - 1 - j]) % 929) % 929;
        }
    }
    for (int j = 0; j < k; ++j)
        e[j] = (929 - e[j]) % 929;
}

// The highest level whose 2 << level codewords fit: 10 places give level 2 with 8. Level 0 comes
// back even for fewer than 2, so callers must leave that many.
int CPdf417Encoder::MaxPossibleErrorLevel(int remain)
{
    for (int level = 8; level > 0; --level) {
        if ((2 << level) <= remain)
            return level;
    }
    return 0;
}

// Replaces both nCols and nRows; 16 x 58 and 29 x 32 are each exactly 928. The narrower shape
// serves column counts below 22.
int CPdf417Encoder::GetMaxSquare()
{
    if (nCols < 22) {
        nCols = 16;
        nRows = 58;
    } else {
        nCols = 29;
        nRows = 32;
    }
    return 928;
}

// Needs r from 0 to nRows - 1. Rows cycle through three pattern clusters, and the two indicators
// cycle with them, so that three rows in turn tell the row count, level and column count. For r =
// 4 of 6 rows, 5 columns and level 2 the left value is 30 + 6 + 2 = 38, the right one 30 + 1 = 31.
std::vector<int> CPdf417Encoder::RowPatterns(int r) const
{
    const std::array<int, 929>& T = anPdf417ClusterPatterns[r % 3];
    const int x = 30 * (r / 3);
    const int nRowsValue = x + (nRows - 1) / 3;
    const int nLevelValue = x + 3 * nErrorLevel + (nRows - 1) % 3;
    const int nColsValue = x + nCols - 1;
    int left = nRowsValue;
    int right = nColsValue;
    if (r % 3 == 1) {
        left = nLevelValue;
        right = nRowsValue;
    } else if (r % 3 == 2) {
        left = nColsValue;
        right = nLevelValue;
    }

    std::vector<int> patterns;
    patterns.reserve(nCols + 4);
    patterns.push_back(nPdf417StartPattern);
    patterns.push_back(T[left]);
    for (int k = r * nCols; k < (r + 1) * nCols; ++k)
        patterns.push_back(T[anCodewords[k]]);
    patterns.push_back(T[right]);
    patterns.push_back(nPdf417StopPattern);
    return patterns;
}

std::string CPdf417Encoder::CodewordToModules(int pattern)
{
    std::string modules;
    CodewordToModules(pattern, modules);
    return modules;
}

void CPdf417Encoder::CodewordToModules(int pattern, std::string& modules)
{
    // The stop pattern has 18 modules, the others 17. The highest bit is the leftmost module.
    const int count = pattern > 0x1ffff ? 18 : 17;
    modules.assign(size_t(count), 's');
    for (int k = 0; k < count; ++k) {
        if (pattern & (1 << (count - 1 - k)))
            modules[size_t(k)] = 'b';
    }
}

std::string CPdf417Encoder::ModuleRow(int r) const
{
    std::string row;
    // For 5 columns 17 * 7 + 35 = 154: start, two indicators and data at 17 each, and the stop at
    // 18.
    row.reserve(17 * (nCols + 2) + 35);
    for (const int pattern : RowPatterns(r))
        row += CodewordToModules(pattern);
    return row;
}
