/*
 * Redirects the directory that CIniFile keeps for the whole class, and reads and writes files as
 * raw bytes, past CIniFile itself.
 */
#include "support/tempinidir.h"

#include "store/inifile.h"

#include <QFile>
#include <gtest/gtest.h>

std::string ReadFileBytes(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // The explicit size keeps zero bytes, which would otherwise end the string.
    return std::string(bytes.constData(), size_t(bytes.size()));
}

void WriteFileBytes(const QString& strPath, const std::string& bytes)
{
    QFile file(strPath);
    // A failed ASSERT leaves only this function; the calling test goes on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << strPath.toStdString();
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

TempIniDirectory::TempIniDirectory()
{
    EXPECT_TRUE(m_dir.isValid());
    CIniFile::SetIniDirectory(m_dir.path());
}

TempIniDirectory::~TempIniDirectory() { CIniFile::SetIniDirectory(QString()); }

QString TempIniDirectory::IniPath() const { return m_dir.path() + QStringLiteral("/SetupInfo.ini"); }

bool TempIniDirectory::IniExists() const { return QFile::exists(IniPath()); }
