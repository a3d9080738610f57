#pragma once
// The 2 of 5 code that Interleaved, Matrix, Industrial and IATA 2 of 5 share: five elements per digit,
// two of them wide ('1'), as the standards print it (weights 1, 2, 4, 7 and parity; 0 as 4 + 7).

#include <array>
#include <string_view>

constexpr std::array<std::string_view, 10> kTwoOfFive{{
    // 0..4
    "00110", "10001", "01001", "11000", "00101",
    // 5..9
    "10100", "01100", "00011", "10010", "01010",
}};
static_assert(kTwoOfFive.size() == 10);
