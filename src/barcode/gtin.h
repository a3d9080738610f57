#pragma once
// The GS1 mod-10 check digit that EAN-13, EAN-8, UPC-A and UPC-E (through its UPC-A number) share.

#include <cstddef>
#include <string_view>

// The check digit of a number of nLength data digits, from the first nLength characters of digits (fewer
// when it is shorter): weight 3 for the digit next to the check digit and every second one leftward of
// it, 1 for the others, weights fixed by each position in the full-length number. A character that is no
// digit enters with its code minus '0'. Always 0 to 9.
int GtinCheckDigit(std::string_view digits, std::size_t nLength);
