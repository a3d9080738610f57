#pragma once
// The modules of a linear symbol read off an exported picture, through the middle of its bars.

#include "linearimage.h"
#include "support/decode.h"

#include <QImage>
#include <string>

namespace symbolrow {

// A symbology object with the value and alignment and no user texts.
template <class Code>
Code Linear(const std::string& value, int align = 0)
{
    Code code;
    code.strMsg = value;
    code.eHorAlign = align;
    code.strUserField1.clear();
    code.strUserField2.clear();
    return code;
}

// `count` modules of `module` pixels from the leftmost bar, through the middle of the bars.
inline std::string Modules(const QImage& image, int module, int count)
{
    const int y = linearimage::BarRow(image);
    return ReadModules(image, y, FirstDark(image, y), module, count);
}

// A zint module row in the letters of the patterns, without the space after the last bar.
inline std::string ZintPattern(int zintSymbology, const std::string& data)
{
    const auto rows = ZintModules(zintSymbology, data);
    if (rows.empty())
        return {};
    std::string pattern;
    for (char c : rows.front())
        pattern.push_back(c == '1' ? 'b' : 's');
    pattern.erase(pattern.find_last_of('b') + 1);
    pattern.erase(0, pattern.find('b'));
    return pattern;
}

inline std::string WithoutTrailingSpace(std::string pattern)
{
    pattern.erase(pattern.find_last_of('b') + 1);
    return pattern;
}

} // namespace symbolrow
