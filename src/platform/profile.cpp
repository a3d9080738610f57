#include "platform/profile.h"

#include "platform/codepage.h"
#include "platform/fileattributes.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct Line {
    size_t begin; // first byte
    size_t end;   // past the last byte before the line break
    size_t next;  // first byte of the following line
};

// Any of CR LF, LF and a lone CR ends a line: files edited on other systems use each of them.
std::vector<Line> SplitLines(const std::string& text)
{
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        size_t next = text.size();
        if (end == std::string::npos)
            end = text.size();
        else
            next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

// Windows also counts the end-of-file character of old editors as a blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == 0x1A; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsAscii(std::string_view s)
{
    for (char c : s)
        if ((unsigned char)c >= 0x80)
            return false;
    return true;
}

// A name as it compares: letter case folded, for Windows-1252 letters beyond ASCII too.
std::string FoldedName(std::string_view s)
{
    if (IsAscii(s)) {
        std::string folded(s);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return folded;
    }
    return FromAnsi(std::string(s)).toCaseFolded().toStdString();
}

bool SameName(std::string_view a, std::string_view b)
{
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const char ca = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
            const char cb = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
            if (ca != cb)
                return false;
        }
        return true;
    }
    return FromAnsi(std::string(a)).compare(FromAnsi(std::string(b)), Qt::CaseInsensitive) == 0;
}

std::optional<std::string_view> SectionName(std::string_view trimmed)
{
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

// Where a key is, or where it would go, in the first section of its name.
struct Place {
    bool bSection = false;
    size_t nLastEntry = 0; // the section's header or its last line that is neither blank nor a comment
    std::optional<size_t> nKeyLine;
    std::string_view keyName;
    std::string_view value;
};

Place Find(const std::string& text, const std::vector<Line>& lines, const std::string& strSection,
           const std::string& strKey)
{
    Place place;
    bool bInSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view t = Trim(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin));
        if (auto name = SectionName(t)) {
            if (place.bSection)
                break;
            bInSection = SameName(*name, Trim(strSection));
            if (bInSection) {
                place.bSection = true;
                place.nLastEntry = i;
            }
            continue;
        }
        if (!bInSection || t.empty() || t.front() == ';')
            continue;
        place.nLastEntry = i;
        size_t eq = t.find('=');
        if (eq != std::string_view::npos && SameName(Trim(t.substr(0, eq)), Trim(strKey))) {
            place.nKeyLine = i;
            place.keyName = Trim(t.substr(0, eq));
            place.value = Trim(t.substr(eq + 1));
            return place;
        }
    }
    return place;
}

enum class FileState { Missing, Read, Unreadable };

FileState ReadFile(const QString& strFileName, std::string& text)
{
    QFile file(strFileName);
    if (!file.exists())
        return FileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileState::Unreadable;
    text.assign(bytes.constData(), size_t(bytes.size()));
    return FileState::Read;
}

// Every key's value as Find finds it: the first section of each name, the first line of each key in it.
using SectionIndex = std::unordered_map<std::string, std::string>;
using FileIndex = std::unordered_map<std::string, SectionIndex>;

FileIndex IndexOf(const std::string& text)
{
    FileIndex index;
    SectionIndex* pSection = nullptr;
    for (const Line& line : SplitLines(text)) {
        std::string_view t = Trim(std::string_view(text).substr(line.begin, line.end - line.begin));
        if (auto name = SectionName(t)) {
            auto [it, bNew] = index.try_emplace(FoldedName(*name));
            pSection = bNew ? &it->second : nullptr;
            continue;
        }
        if (pSection == nullptr || t.empty() || t.front() == ';')
            continue;
        size_t eq = t.find('=');
        if (eq != std::string_view::npos)
            pSection->try_emplace(FoldedName(Trim(t.substr(0, eq))), Trim(t.substr(eq + 1)));
    }
    return index;
}

// The file as the current use read it. A settings file of 100 000 history entries is megabytes: every
// key read parsing it again made a start take many seconds. Within a use (ProfileUse) the file is read
// once; writes through this code keep what was read up to date; a later use reads the file again and
// keeps the index only when the file is byte for byte what it was.
struct FileCache {
    QString strPath;
    FileState state = FileState::Missing;
    std::string text;
    std::optional<FileIndex> index;
    bool bFresh = false; // read during the open use
};

std::mutex& CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

FileCache& Cache()
{
    static FileCache cache;
    return cache;
}

int& Uses()
{
    static int nUses = 0;
    return nUses;
}

// The cache, brought up to the file for this read; CacheMutex is held.
FileCache& CurrentFile(const QString& strFileName)
{
    FileCache& cache = Cache();
    if (cache.bFresh && cache.strPath == strFileName)
        return cache;
    std::string text;
    const FileState state = ReadFile(strFileName, text);
    if (cache.strPath != strFileName || cache.state != state || cache.text != text) {
        cache.strPath = strFileName;
        cache.state = state;
        cache.text = std::move(text);
        cache.index.reset();
    }
    cache.bFresh = Uses() > 0;
    return cache;
}

// The file's value of a key, when the file and the key exist.
std::optional<std::string> ReadValue(const std::string& strSection, const std::string& strKey,
                                     const QString& strFileName)
{
    std::lock_guard<std::mutex> lock(CacheMutex());
    FileCache& file = CurrentFile(strFileName);
    if (file.state != FileState::Read)
        return std::nullopt;
    if (!file.index)
        file.index = IndexOf(file.text);
    const auto section = file.index->find(FoldedName(Trim(strSection)));
    if (section == file.index->end())
        return std::nullopt;
    const auto key = section->second.find(FoldedName(Trim(strKey)));
    if (key == section->second.end())
        return std::nullopt;
    return key->second;
}

// After a write the file is what was written, or (when the write failed) whatever it is now.
void WrittenFile(const QString& strFileName, const std::string* pText)
{
    std::lock_guard<std::mutex> lock(CacheMutex());
    FileCache& cache = Cache();
    if (pText == nullptr) {
        cache = FileCache();
        return;
    }
    cache.strPath = strFileName;
    cache.state = FileState::Read;
    cache.text = *pText;
    cache.index.reset();
    cache.bFresh = Uses() > 0;
}

// New lines follow the file's own line breaks (those of its first line that has one); a new file gets
// those of Windows.
std::string LineBreak(const std::string& text)
{
    size_t end = text.find_first_of("\r\n");
    if (end == std::string::npos || text.compare(end, 2, "\r\n") == 0)
        return "\r\n";
    return std::string(1, text[end]);
}

bool EndsWithLineBreak(const std::string& text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// A line break would split the written line, and the delimiters would make it read back as another key
// or another section (or as a section header injected into the file); such names are refused rather
// than written as a line that cannot be read back.
bool HasLineBreak(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

bool IsWritableSection(std::string_view strSection)
{
    return !HasLineBreak(strSection) && strSection.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view strKey)
{
    if (HasLineBreak(strKey) || strKey.find('=') != std::string_view::npos)
        return false;
    // A line whose first character is ';' is a comment, and one that opens with '[' a section header.
    std::string_view trimmed = Trim(strKey);
    return trimmed.empty() || (trimmed.front() != ';' && trimmed.front() != '[');
}

} // namespace

UINT GetPrivateProfileInt(const std::string& strSection, const std::string& strKey, int nDefault,
                          const QString& strFileName)
{
    std::optional<std::string> value = ReadValue(strSection, strKey, strFileName);
    if (!value || value->empty())
        return UINT(nDefault);
    std::string_view s = *value;
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    bool bNegative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        bNegative = s.front() == '-';
        s.remove_prefix(1);
    }
    UINT n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            break;
        n = n * 10u + UINT(c - '0');
    }
    return bNegative ? 0u - n : n;
}

DWORD GetPrivateProfileString(const std::string& strSection, const std::string& strKey,
                              const std::string& strDefault, std::string& strReturned, DWORD nSize,
                              const QString& strFileName)
{
    strReturned.clear();
    if (nSize == 0)
        return 0;
    std::optional<std::string> value = ReadValue(strSection, strKey, strFileName);
    strReturned = value ? *value : strDefault;
    if (strReturned.size() > nSize - 1)
        strReturned.resize(nSize - 1);
    return DWORD(strReturned.size());
}

BOOL WritePrivateProfileString(const std::string& strSection, const std::string& strKey,
                               const std::string& strValue, const QString& strFileName)
{
    if (!IsWritableSection(strSection) || !IsWritableKey(strKey))
        return FALSE;
    std::string text;
    FileState state = ReadFile(strFileName, text);
    // Writing over a file that could not be read would lose everything else in it.
    if (state == FileState::Unreadable || (state == FileState::Read && IsReadOnlyFile(strFileName)))
        return FALSE;

    // A line break inside the value would end the key's line and leave the rest as stray lines (or as
    // keys of their own); the value is stored up to it, which is also all that Windows reads back.
    std::string value = strValue.substr(0, strValue.find_first_of(std::string("\r\n\0", 3)));
    const std::string eol = LineBreak(text);
    const std::vector<Line> lines = SplitLines(text);
    const Place place = Find(text, lines, strSection, strKey);
    // The file holds names without the blanks around them, which are no part of them on reading.
    const std::string key(Trim(strKey));
    if (place.nKeyLine) {
        const Line& line = lines[*place.nKeyLine];
        text.replace(line.begin, line.end - line.begin, std::string(place.keyName) + "=" + value);
    } else if (place.bSection) {
        const Line& line = lines[place.nLastEntry];
        if (line.next == line.end) // the file's last line, without a line break
            text.insert(line.next, eol + key + "=" + value);
        else
            text.insert(line.next, key + "=" + value + eol);
    } else {
        if (!text.empty() && !EndsWithLineBreak(text))
            text += eol;
        text += "[" + std::string(Trim(strSection)) + "]" + eol + key + "=" + value + eol;
    }

    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return FALSE;
    }
    const bool bWritten = file.commit();
    WrittenFile(strFileName, bWritten ? &text : nullptr);
    return bWritten ? TRUE : FALSE;
}

ProfileUse::ProfileUse()
{
    std::lock_guard<std::mutex> lock(CacheMutex());
    ++Uses();
}

ProfileUse::ProfileUse(const ProfileUse&) : ProfileUse() {}

ProfileUse::~ProfileUse()
{
    std::lock_guard<std::mutex> lock(CacheMutex());
    if (--Uses() == 0)
        Cache().bFresh = false;
}
