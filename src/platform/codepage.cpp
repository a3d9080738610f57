#include "platform/codepage.h"

#include <array>

namespace {

// Windows-1252 bytes 0x80-0x9F; 0 marks the five bytes that have no character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 0x98
};
static_assert(kHigh.size() == 32);

char16_t ToUnicode(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F) {
        char16_t u = kHigh[c - 0x80];
        return u ? u : char16_t(c); // undefined bytes map to the C1 controls, as Windows does
    }
    return char16_t(c);
}

// The byte of one UTF-16 unit, or 0 when Windows-1252 has no byte for it (NUL maps to itself, as 0).
char ByteOf(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == u || (kHigh[k] == 0 && u == 0x80 + k))
            return char(0x80 + k);
    return 0;
}

} // namespace

std::string ToAnsi(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            out.push_back('?');
            continue;
        }
        char c = ByteOf(u);
        out.push_back(c || u == 0 ? c : '?');
    }
    return out;
}

qsizetype FirstNonAnsi(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text.at(i).unicode();
        if (u != 0 && ByteOf(u) == 0)
            return i;
    }
    return -1;
}

QString NonAnsiCharacterAt(const QString& text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return {};
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

QString FromAnsi(const std::string& text)
{
    QString out;
    out.reserve(qsizetype(text.size()));
    for (char c : text)
        out.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

QString FromAnsi(const char* text) { return FromAnsi(std::string(text ? text : "")); }
