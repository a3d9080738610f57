#pragma once
// Symbologies of two element widths print their characters as narrow (0) and wide (1) elements,
// alternating bar and space from a bar; drawn, a narrow element is one module and a wide one two.

#include <string>
#include <string_view>

// The modules of a character ('b' bar, 's' space) with the one-module gap that follows it.
inline std::string ExpandNarrowWide(std::string_view elements)
{
    std::string pattern;
    bool bar = true;
    for (char e : elements) {
        pattern.append(e == '1' ? 2 : 1, bar ? 'b' : 's');
        bar = !bar;
    }
    pattern += 's';
    return pattern;
}
