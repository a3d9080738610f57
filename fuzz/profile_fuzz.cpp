// The settings file as a user's editor may leave it, read and written through the private-profile
// functions and the value histories, with the checks that what is written reads back:
// - a write that succeeds leaves the key reading as its value (cut at a line break, without its
//   surrounding blanks), and another key of the section as it was;
// - a write refused for its names leaves the file as it was;
// - a value saved to a history is in that history when it is loaded again.
//
// Input: four length bytes, the section, the key, the value and a second key of those lengths, then
// the settings file.
#include "fuzzsupport.h"

#include "platform/codepage.h"
#include "platform/profile.h"
#include "store/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == 0x1A; }

std::string Trimmed(std::string s)
{
    while (!s.empty() && IsBlank(s.back()))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return s.substr(i);
}

// The value as it reads back: up to its first line break (or zero byte), without surrounding blanks.
std::string Stored(const std::string& strValue)
{
    return Trimmed(strValue.substr(0, strValue.find_first_of(std::string("\r\n\0", 3))));
}

bool SameName(const std::string& a, const std::string& b)
{
    return FromAnsi(Trimmed(a)).compare(FromAnsi(Trimmed(b)), Qt::CaseInsensitive) == 0;
}

std::string Read(const std::string& strSection, const std::string& strKey, const QString& strPath)
{
    std::string strValue;
    GetPrivateProfileString(strSection, strKey, "\x01missing", strValue, 4096, strPath);
    return strValue;
}

std::string FileBytes(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return "\x01none";
    return file.readAll().toStdString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t pos = 4;
    auto take = [&](size_t n) {
        std::string part = input.substr(std::min(pos, input.size()), n);
        pos += n;
        return part;
    };
    const std::string strSection = take(BYTE(input[0]));
    const std::string strKey = take(BYTE(input[1]));
    const std::string strValue = take(BYTE(input[2]));
    const std::string strOther = take(BYTE(input[3]));
    const std::string strFile = pos < input.size() ? input.substr(pos) : std::string();

    // The folder is made in memory where there is one, and emptied before every input.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/tavolin-fuzz-XXXXXX")
                                                       : QDir::tempPath() + QStringLiteral("/tavolin-fuzz-XXXXXX"));
    CIniFile::SetIniDirectory(dir.path());
    const QString strPath = CIniFile().GetIniPath();
    {
        QFile file(strPath);
        FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch settings file opens");
        file.write(strFile.data(), qint64(strFile.size()));
    }

    GetPrivateProfileInt(strSection, strKey, 7, strPath);
    const std::string strOtherBefore = Read(strSection, strOther, strPath);
    const std::string strBytesBefore = FileBytes(strPath);
    if (WritePrivateProfileString(strSection, strKey, strValue, strPath)) {
        FuzzCheck(Read(strSection, strKey, strPath) == Stored(strValue), "a written key reads back its value");
        if (!SameName(strOther, strKey))
            FuzzCheck(Read(strSection, strOther, strPath) == strOtherBefore, "another key keeps its value");
    } else {
        FuzzCheck(FileBytes(strPath) == strBytesBefore, "a refused write leaves the file as it was");
    }

    // The histories over the same file, with the value of the input.
    CIniFile ini;
    std::vector<std::string> lstValues;
    ini.LoadBarCodeHistory(lstValues);
    ini.SaveBarCodeHistory(strValue);
    ini.SaveUserField1History(strValue);
    ini.LoadUserField1History(lstValues);
    const std::string strExpected = Stored(strValue).substr(0, 127);
    FuzzCheck(std::find(lstValues.begin(), lstValues.end(), strExpected) != lstValues.end() ||
                  std::find(lstValues.begin(), lstValues.end(), strValue) != lstValues.end(),
              "a saved history text is in the history");
    ini.GetInt("Options", "UserInch");
    std::string strFace;
    ini.GetString("Options", "Font_FaceName", strFace);
    return 0;
}
