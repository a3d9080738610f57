#pragma once
// A compiled help file (.chm) opened for reading through CHMLib: its topics and pictures by path, the
// title, default topic and contents file named in its system record, and the entries of its contents and
// index files.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct chmFile;

class CChmFile {
public:
    // One entry of the contents or the index: its name, the topic it opens ("folder/page.htm", empty
    // for a heading without a page) and how deep it lies (0 for the top level).
    struct Entry {
        QString strName;
        QString strLocal;
        int nLevel = 0;
    };

    CChmFile();
    ~CChmFile();
    CChmFile(const CChmFile&) = delete;
    CChmFile& operator=(const CChmFile&) = delete;

    // FALSE when the file is missing or no help file.
    bool Open(const QString& strPath);
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    // The object at the path inside the file ("/index.htm" or "index.htm"); empty when there is none.
    QByteArray Read(const QString& strPath) const;
    bool Contains(const QString& strPath) const;
    // Every file the help file holds, as absolute paths inside it.
    std::vector<QString> Files() const;

    QString Title() const { return m_strTitle; }
    // The topic shown first.
    QString DefaultTopic() const { return m_strDefaultTopic; }
    std::vector<Entry> Contents() const;
    std::vector<Entry> Index() const;

    // The entries of a site map (the HTML of a contents or index file).
    static std::vector<Entry> ParseSiteMap(const QByteArray& html);

private:
    void ReadSystem();
    std::vector<Entry> SiteMapOf(const QString& strFile, const char* pszSuffix) const;

    chmFile* m_pFile = nullptr;
    QString m_strTitle;
    QString m_strDefaultTopic;
    QString m_strContentsFile;
    QString m_strIndexFile;
};
