#pragma once
// A temporary folder that holds the settings file of every CIniFile while the object lives, so that
// no test writes beside the test program.

#include <QString>
#include <QTemporaryDir>
#include <string>

std::string ReadFileBytes(const QString& strPath); // empty when missing
void WriteFileBytes(const QString& strPath, const std::string& bytes);

class TempIniDirectory {
public:
    TempIniDirectory();
    ~TempIniDirectory();
    TempIniDirectory(const TempIniDirectory&) = delete;
    TempIniDirectory& operator=(const TempIniDirectory&) = delete;

    QString Path() const { return m_dir.path(); }
    QString IniPath() const;
    bool IniExists() const;
    std::string ReadIni() const { return ReadFileBytes(IniPath()); }
    void WriteIni(const std::string& bytes) const { WriteFileBytes(IniPath(), bytes); }

private:
    QTemporaryDir m_dir;
};
