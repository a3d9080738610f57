#include "barcode/gtin.h"

int GtinCheckDigit(std::string_view digits, std::size_t nLength)
{
    const std::size_t n = digits.size() < nLength ? digits.size() : nLength;
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int value = int(static_cast<unsigned char>(digits[i])) - '0';
        sum += (nLength - 1 - i) % 2 == 0 ? 3 * value : value;
    }
    // A stray character can make the sum negative; the remainder then lies in -9..0 and the result
    // still falls in 0..9.
    return (10 - sum % 10) % 10;
}
