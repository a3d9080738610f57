#pragma once
// The Code 128 symbol characters (ISO/IEC 15417), shared by Code 128, UCC/EAN-128 and Code 16K.

#include <array>
#include <string>

// Symbol values with a meaning of their own.
enum Code128Symbol : int {
    CODE128_SHIFT = 98,
    CODE128_CODE_C = 99,
    CODE128_CODE_B = 100, // FNC4 in subset B
    CODE128_CODE_A = 101, // FNC4 in subset A
    CODE128_FNC1 = 102,
    CODE128_START_A = 103, // START B and START C follow
    CODE128_STOP = 106,
};

// Bar and space widths of the symbol values 0 to 106, bar first, as the standard prints them. The stop
// has a seventh element, the two-module bar that closes every symbol.
inline constexpr std::array<const char*, 107> aszCode128Widths = {
    /*   0 */ "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    /*  10 */ "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    /*  20 */ "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    /*  30 */ "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    /*  40 */ "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    /*  50 */ "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    /*  60 */ "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    /*  70 */ "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    /*  80 */ "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    /*  90 */ "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    /* 100 */ "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};
static_assert(aszCode128Widths.size() == 107);

// Character code (an unsigned byte) to symbol value: row 0 subset A, row 1 subset B, -1 where the subset
// has none. The codes 195 to 206 carry the values 95 to 106, so a value can hold function and switch
// characters; codes 207 and up lie outside the table (read it through Code128Value).
inline constexpr std::array<std::array<int, 207>, 2> anCode128Value = [] {
    std::array<std::array<int, 207>, 2> t{};
    for (auto& row : t)
        row.fill(-1);
    for (int c = 0; c < 32; ++c)
        t[0][c] = c + 64;
    for (int c = 32; c < 96; ++c)
        t[0][c] = t[1][c] = c - 32;
    for (int c = 96; c < 127; ++c)
        t[1][c] = c - 32;
    for (int c = 195; c < 207; ++c)
        t[0][c] = t[1][c] = c - 100;
    return t;
}();
static_assert(anCode128Value[0].size() == 207 && anCode128Value[0][31] == 95 && anCode128Value[0][195] == 95 &&
              anCode128Value[1][126] == 94 && anCode128Value[1][127] == -1);

// The value of a character code in subset A (0) or B (1); -1 for none, codes past the table included.
constexpr int Code128Value(int nRow, unsigned char c)
{
    return (nRow == 0 || nRow == 1) && c < anCode128Value[0].size() ? anCode128Value[size_t(nRow)][c] : -1;
}

// The modules of every symbol value, 'b' a bar and 's' a space, spelt out once for all symbols.
inline const std::array<std::string, 107>& Code128Patterns()
{
    static const std::array<std::string, 107> patterns = [] {
        std::array<std::string, 107> a;
        for (size_t v = 0; v < a.size(); ++v) {
            bool bar = true;
            for (const char* w = aszCode128Widths[v]; *w; ++w, bar = !bar)
                a[v].append(size_t(*w - '0'), bar ? 'b' : 's');
        }
        return a;
    }();
    return patterns;
}

// The modules of a symbol value; empty for a value outside 0..106.
inline const std::string& Code128Pattern(int nValue)
{
    static const std::string none;
    return nValue < 0 || nValue >= int(Code128Patterns().size()) ? none : Code128Patterns()[size_t(nValue)];
}
