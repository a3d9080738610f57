#pragma once
// The number sets and parity tables of EAN/UPC (ISO/IEC 15420), shared by EAN-13, EAN-8, UPC-A and
// UPC-E. Modules are 'b' (bar) and 's' (space), left to right.

#include <array>
#include <string>
#include <string_view>

namespace ean {

// Number set A: odd parity, left half.
constexpr std::array<std::string_view, 10> kSetA = {
    // 0
    "sssbbsb", "ssbbssb", "ssbssbb", "sbbbbsb", "sbsssbb",
    // 5
    "sbbsssb", "sbsbbbb", "sbbbsbb", "sbbsbbb", "sssbsbb",
};
static_assert(kSetA.size() == 10);

// Number set B: even parity, left half.
constexpr std::array<std::string_view, 10> kSetB = {
    // 0
    "sbssbbb", "sbbssbb", "ssbbsbb", "sbssssb", "ssbbbsb",
    // 5
    "sbbbssb", "ssssbsb", "ssbsssb", "sssbssb", "ssbsbbb",
};
static_assert(kSetB.size() == 10);

// Number set C: right half.
constexpr std::array<std::string_view, 10> kSetC = {
    // 0
    "bbbssbs", "bbssbbs", "bbsbbss", "bssssbs", "bsbbbss",
    // 5
    "bssbbbs", "bsbssss", "bsssbss", "bssbsss", "bbbsbss",
};
static_assert(kSetC.size() == 10);

// EAN-13: the number sets of the second to sixth left-half digits by the first digit ('O' set A,
// 'E' set B); the first left-half digit is always in set A.
constexpr std::array<std::string_view, 10> kEan13Parity = {
    // 0
    "OOOOO", "OEOEE", "OEEOE", "OEEEO", "EOOEE",
    // 5
    "EEOOE", "EEEOO", "EOEOE", "EOEEO", "EEOEO",
};
static_assert(kEan13Parity.size() == 10);

// UPC-E, number system 0: the number sets of the six symbol digits by the check digit. Number system 1
// takes the letter-by-letter inverse.
constexpr std::array<std::string_view, 10> kUpcEParity = {
    // 0
    "EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
    // 5
    "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE",
};
static_assert(kUpcEParity.size() == 10);

// The entry of a digit 0 to 9, or an empty text for any other number (a character without a pattern).
constexpr std::string_view EntryOf(const std::array<std::string_view, 10>& table, int digit)
{
    if (digit < 0 || digit > 9)
        return {};
    return table[static_cast<std::size_t>(digit)];
}

inline std::string Entry(const std::array<std::string_view, 10>& table, int digit)
{
    return std::string(EntryOf(table, digit));
}

// The digit value of a character, taken as an unsigned byte; outside 0..9 for anything but a digit.
inline int DigitOf(char c) { return int(static_cast<unsigned char>(c)) - '0'; }

} // namespace ean
