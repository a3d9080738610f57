#pragma once
// The settings file "SetupInfo.ini" beside the executable (or the user's copy of it, store/programfiles.h):
// the program's options and its three value histories (barcode values, user field 1, user field 2; the last
// 16 distinct texts, newest first). An object is one use of the file: it reads the file once, and every
// write goes straight to the file, so two objects see each other's writes at once.

#include "framework/object.h"
#include "platform/profile.h"
#include "platform/wintypes.h"

#include <QString>
#include <string>
#include <vector>

// The combo-box item that starts the database wizard, which the document also writes into the value or
// user text 2 while those come from an imported list; the barcode-value and user-field-2 histories never
// keep it.
inline constexpr const char* kFromDataBase = "*From DataBase*";

class CIniFile : public CObject {
public:
    CIniFile();

    // The folder of the running executable (/proc/self/exe), without a trailing separator.
    static QString GetAppDirectory();
    // Points every CIniFile at strDirectory instead of the executable's folder, so that tests keep
    // their settings files in a temporary folder; an empty text goes back to the executable's folder.
    static void SetIniDirectory(const QString& strDirectory);

    // Beside the executable, or the user's copy where the program's folder cannot be written.
    QString GetIniPath() const;

    int GetInt(const std::string& strSection, const std::string& strKey);
    // Empty text when missing; at most 127 characters.
    void GetString(const std::string& strSection, const std::string& strKey, std::string& strValue);
    // FALSE when the file could not be written (read-only file or folder, a full disk).
    BOOL WriteInt(const std::string& strSection, const std::string& strKey, int nValue);
    BOOL WriteString(const std::string& strSection, const std::string& strKey, const std::string& strValue);

    // Fill the list newest first; the count read when at least one entry was read, else -1.
    int LoadBarCodeHistory(std::vector<std::string>& lstValues);
    int LoadUserField1History(std::vector<std::string>& lstValues);
    int LoadUserField2History(std::vector<std::string>& lstValues);
    void SaveBarCodeHistory(const std::string& strValue);
    void SaveUserField1History(const std::string& strValue);
    void SaveUserField2History(const std::string& strValue);

    // Exact, case-sensitive comparison of whole texts.
    BOOL FindInList(const std::vector<std::string>& lstValues, const std::string& strValue);

    // Count keys (entries + 1) of the last history reads; 0 until a read.
    int m_nCurBCN;
    int m_nCurUFD1;
    int m_nCurUFD2;
    std::string m_strFileName;

private:
    ProfileUse m_use;
};
