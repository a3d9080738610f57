#include "store/inifile.h"

#include "platform/codepage.h"
#include "platform/profile.h"
#include "store/programfiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMaxEntries = 16;
// Texts are read through a buffer of this size, as the program always read them.
constexpr DWORD kTextBuffer = 128;

struct History {
    const char* pszSection;
    const char* pszCountKey;
    const char* pszEntryFormat;
    bool bRefuseFromDataBase; // the marker item of the combo boxes that import values is never stored
};

const History kBarCodes{"BarCodes", "CurBCN", "BCN_%d", true};
const History kUserField1{"UFD1S", "CurUFD1", "UFD1_%d", false};
const History kUserField2{"UFD2S", "CurUFD2", "UFD2_%d", true};

QString& IniDirectoryOverride()
{
    static QString strDirectory;
    return strDirectory;
}

std::string EntryKey(const History& history, int i)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, history.pszEntryFormat, i);
    return sz;
}

int LoadHistory(CIniFile& ini, const History& history, int& nCount, std::vector<std::string>& lstValues)
{
    // A count edited by hand is held to what the program itself writes (1 to 17), so that a huge count
    // does not make a load read millions of keys nor a save store a count the history cannot hold.
    int nRead = int(GetPrivateProfileInt(history.pszSection, history.pszCountKey, 1, ini.GetIniPath()));
    nCount = std::clamp(nRead, 1, kMaxEntries + 1);
    lstValues.clear();
    for (int i = 1; i < nCount; ++i) {
        std::string strValue;
        ini.GetString(history.pszSection, EntryKey(history, i), strValue);
        lstValues.push_back(strValue);
    }
    return lstValues.empty() ? -1 : nCount;
}

void SaveHistory(CIniFile& ini, const History& history, int& nCount, const std::string& strValue)
{
    if (history.bRefuseFromDataBase && strValue == kFromDataBase)
        return;
    std::vector<std::string> lstValues;
    LoadHistory(ini, history, nCount, lstValues);
    // A text already kept stays where it is.
    if (ini.FindInList(lstValues, strValue))
        return;
    lstValues.insert(lstValues.begin(), strValue);
    int i = 1;
    for (auto it = lstValues.begin(); it != lstValues.end() && i <= kMaxEntries; ++it, ++i)
        ini.WriteString(history.pszSection, EntryKey(history, i), *it);
    if (nCount != kMaxEntries + 1)
        ++nCount;
    ini.WriteInt(history.pszSection, history.pszCountKey, nCount);
}

} // namespace

CIniFile::CIniFile() : m_nCurBCN(0), m_nCurUFD1(0), m_nCurUFD2(0), m_strFileName("SetupInfo.ini") {}

QString CIniFile::GetAppDirectory()
{
    // Read from the link rather than from QCoreApplication: the start-up options are read before one exists.
    QString strExe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (strExe.isEmpty())
        return QDir::currentPath();
    return QFileInfo(strExe).absolutePath();
}

void CIniFile::SetIniDirectory(const QString& strDirectory) { IniDirectoryOverride() = strDirectory; }

QString CIniFile::GetIniPath() const
{
    if (!IniDirectoryOverride().isEmpty())
        return IniDirectoryOverride() + QLatin1Char('/') + FromAnsi(m_strFileName);
    return ProgramFilePath(GetAppDirectory(), FromAnsi(m_strFileName), ProgramFileKind::settings);
}

int CIniFile::GetInt(const std::string& strSection, const std::string& strKey)
{
    return int(GetPrivateProfileInt(strSection, strKey, 0, GetIniPath()));
}

void CIniFile::GetString(const std::string& strSection, const std::string& strKey, std::string& strValue)
{
    strValue.clear();
    GetPrivateProfileString(strSection, strKey, "", strValue, kTextBuffer, GetIniPath());
}

BOOL CIniFile::WriteInt(const std::string& strSection, const std::string& strKey, int nValue)
{
    return WritePrivateProfileString(strSection, strKey, std::to_string(nValue), GetIniPath());
}

BOOL CIniFile::WriteString(const std::string& strSection, const std::string& strKey, const std::string& strValue)
{
    return WritePrivateProfileString(strSection, strKey, strValue, GetIniPath());
}

int CIniFile::LoadBarCodeHistory(std::vector<std::string>& lstValues)
{
    return LoadHistory(*this, kBarCodes, m_nCurBCN, lstValues);
}

int CIniFile::LoadUserField1History(std::vector<std::string>& lstValues)
{
    return LoadHistory(*this, kUserField1, m_nCurUFD1, lstValues);
}

int CIniFile::LoadUserField2History(std::vector<std::string>& lstValues)
{
    return LoadHistory(*this, kUserField2, m_nCurUFD2, lstValues);
}

void CIniFile::SaveBarCodeHistory(const std::string& strValue) { SaveHistory(*this, kBarCodes, m_nCurBCN, strValue); }

void CIniFile::SaveUserField1History(const std::string& strValue)
{
    SaveHistory(*this, kUserField1, m_nCurUFD1, strValue);
}

void CIniFile::SaveUserField2History(const std::string& strValue)
{
    SaveHistory(*this, kUserField2, m_nCurUFD2, strValue);
}

BOOL CIniFile::FindInList(const std::vector<std::string>& lstValues, const std::string& strValue)
{
    return std::find(lstValues.begin(), lstValues.end(), strValue) != lstValues.end() ? TRUE : FALSE;
}
