/*
 * Reads a compiled help file through one CHMLib handle, which Open acquires and Close releases.
 * Open then parses the system record for the title, default topic and the names of the contents
 * and index files. Those two lists are not cached: each request finds the file, reads it whole and
 * parses its HTML into a flat list whose levels carry the nesting. Without an open file, reads
 * come back empty.
 */
#include "platform/chmfile.h"

#include <chm_lib.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Help files written on Windows keep their texts in the ANSI code page.
QString TextOf(const QByteArray& bytes)
{
    // The decoder may lack this code page, depending on how Qt was built. Latin-1 then stands in,
    // and differs only for the bytes 0x80 to 0x9F.
    QStringDecoder decoder("Windows-1252");
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

// CHMLib looks objects up by a path with a leading slash, while topics in the help file are often
// named without one.
QString AbsolutePath(const QString& strPath) { return strPath.startsWith(QLatin1Char('/')) ? strPath : QLatin1Char('/') + strPath; }

QString HtmlUnescape(QString strText)
{
    strText.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    strText.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    strText.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    strText.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // The ampersand comes last, so text is unescaped just once: "&amp;lt;" becomes "&lt;". Done
    // first, it would end as "<".
    strText.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return strText;
}

// Called by chm_enumerate for each object; the context is the vector that Files passes in. A path
// ending in a slash is a directory and is left out.
int CollectFile(chmFile*, chmUnitInfo* ui, void* context)
{
    auto* pFiles = static_cast<std::vector<QString>*>(context);
    const QString strPath = QString::fromUtf8(ui->path);
    if (!strPath.endsWith(QLatin1Char('/')))
        pFiles->push_back(strPath);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

CChmFile::CChmFile() = default;

CChmFile::~CChmFile() { Close(); }

bool CChmFile::Open(const QString& strPath)
{
    // Closing first means that a failed Open leaves the object closed, not still showing the
    // previous file.
    Close();
    // CHMLib takes a file name in the system's encoding; it opens what it can parse and nothing else.
    if (!QFile::exists(strPath))
        return false;
    m_pFile = chm_open(QFile::encodeName(strPath).constData());
    if (m_pFile == nullptr)
        return false;
    // Must follow the assignment of the handle, because it calls Read and Contains, which give
    // nothing without one.
    ReadSystem();
    return true;
}

void CChmFile::Close()
{
    if (m_pFile != nullptr)
        chm_close(m_pFile);
    // Clearing the handle lets Close run again, as the destructor does, without closing it twice.
    m_pFile = nullptr;
    m_strTitle.clear();
    m_strDefaultTopic.clear();
    m_strContentsFile.clear();
    m_strIndexFile.clear();
}

QByteArray CChmFile::Read(const QString& strPath) const
{
    if (m_pFile == nullptr)
        return {};
    chmUnitInfo ui;
    const QByteArray path = AbsolutePath(strPath).toUtf8();
    if (chm_resolve_object(m_pFile, path.constData(), &ui) != CHM_RESOLVE_SUCCESS)
        return {};
    // The length comes from the file: read in pieces, so a damaged entry cannot ask for more than there is.
    QByteArray bytes;
    unsigned char buffer[65536];
    LONGUINT64 nOffset = 0;
    while (nOffset < ui.length) {
        // Asks for a full buffer or what is left: 150000 bytes come as 65536, 65536 and 18928.
        const LONGINT64 nWant = LONGINT64(std::min<LONGUINT64>(sizeof buffer, ui.length - nOffset));
        const LONGINT64 nRead = chm_retrieve_object(m_pFile, &ui, buffer, nOffset, nWant);
        // An error or an early end stops the loop, and the bytes read so far are returned. A
        // caller cannot tell a shortened object from a complete one.
        if (nRead <= 0)
            break;
        bytes.append(reinterpret_cast<const char*>(buffer), qsizetype(nRead));
        nOffset += LONGUINT64(nRead);
    }
    return bytes;
}

bool CChmFile::Contains(const QString& strPath) const
{
    if (m_pFile == nullptr)
        return false;
    chmUnitInfo ui;
    return chm_resolve_object(m_pFile, AbsolutePath(strPath).toUtf8().constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

std::vector<QString> CChmFile::Files() const
{
    std::vector<QString> files;
    if (m_pFile != nullptr)
        chm_enumerate(m_pFile, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, &CollectFile, &files);
    return files;
}

void CChmFile::ReadSystem()
{
    // The system record: a version word, then entries of a 16-bit code, a 16-bit length and the data;
    // code 0 names the contents file, 1 the index file, 2 the default topic, 3 the title.
    const QByteArray system = Read(QStringLiteral("/#SYSTEM"));
    // Skips the version word. A missing record reads as empty, so the loop never starts and the
    // names stay empty.
    qsizetype nPos = 4;
    while (nPos + 4 <= system.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(system.constData()) + nPos;
        // Both numbers are little-endian and put together bytewise, so neither alignment nor the
        // host's byte order matters: 03 00 05 00 is code 3 with 5 bytes of data.
        const int nCode = p[0] | (p[1] << 8);
        const qsizetype nLength = p[2] | (p[3] << 8);
        nPos += 4;
        // An entry that runs past the end stops the parse; the values found before it are kept.
        if (nPos + nLength > system.size())
            break;
        QByteArray data = system.mid(nPos, nLength);
        // The data may carry a terminating NUL and padding, which must not end up in names used
        // for lookups.
        if (const qsizetype nNul = data.indexOf('\0'); nNul >= 0)
            data.truncate(nNul);
        switch (nCode) {
        case 0: m_strContentsFile = TextOf(data); break;
        case 1: m_strIndexFile = TextOf(data); break;
        case 2: m_strDefaultTopic = TextOf(data); break;
        case 3: m_strTitle = TextOf(data); break;
        default: break;
        }
        nPos += nLength;
    }
    if (m_strDefaultTopic.isEmpty() && Contains(QStringLiteral("/index.htm")))
        m_strDefaultTopic = QStringLiteral("index.htm");
}

// Uses the file named in the system record if it exists, otherwise the first one listed with the
// suffix in any case. If neither is found, a stale name reads as empty and yields no entries.
std::vector<CChmFile::Entry> CChmFile::SiteMapOf(const QString& strFile, const char* pszSuffix) const
{
    QString strPath = strFile;
    if (strPath.isEmpty() || !Contains(strPath))
        for (const QString& strName : Files())
            if (strName.endsWith(QLatin1String(pszSuffix), Qt::CaseInsensitive)) {
                strPath = strName;
                break;
            }
    return strPath.isEmpty() ? std::vector<Entry>() : ParseSiteMap(Read(strPath));
}

std::vector<CChmFile::Entry> CChmFile::Contents() const { return SiteMapOf(m_strContentsFile, ".hhc"); }

std::vector<CChmFile::Entry> CChmFile::Index() const { return SiteMapOf(m_strIndexFile, ".hhk"); }

std::vector<CChmFile::Entry> CChmFile::ParseSiteMap(const QByteArray& html)
{
    // Lists nest with <UL>; each entry is an <OBJECT type="text/sitemap"> with its <param> values.
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*(ul|object|param)\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    // A value may stand in double quotes, in single quotes or bare; the quotes are captured with
    // it and stripped below.
    static const QRegularExpression attribute(QStringLiteral("(\\w+)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"));
    std::vector<Entry> entries;
    const QString strHtml = TextOf(html);
    // Starts at -1 so that the first opening list makes level 0, the top level.
    int nLevel = -1;
    bool bInObject = false;
    Entry entry;
    for (auto it = tag.globalMatch(strHtml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool bClosing = !match.captured(1).isEmpty();
        const QString strTag = match.captured(2).toLower();
        if (strTag == QLatin1String("ul")) {
            nLevel += bClosing ? -1 : 1;
        } else if (strTag == QLatin1String("object")) {
            if (!bClosing) {
                bInObject = true;
                // Takes the level at the opening tag. An object placed before any list would have
                // -1, so it is raised to 0.
                entry = Entry{QString(), QString(), std::max(nLevel, 0)};
            } else if (bInObject) {
                bInObject = false;
                // An object without a name, such as one that only holds settings for the whole
                // file, makes no entry.
                if (!entry.strName.isEmpty())
                    entries.push_back(entry);
            }
        } else if (bInObject && !bClosing) {
            QString strName;
            QString strValue;
            // Collects both attributes before using them, as they may come in either order within
            // the tag.
            for (auto attr = attribute.globalMatch(match.captured(3)); attr.hasNext();) {
                const QRegularExpressionMatch a = attr.next();
                QString strText = a.captured(2);
                if (strText.startsWith(QLatin1Char('"')) || strText.startsWith(QLatin1Char('\'')))
                    strText = strText.mid(1, strText.size() - 2);
                if (a.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                    strName = strText;
                else if (a.captured(1).compare(QLatin1String("value"), Qt::CaseInsensitive) == 0)
                    strValue = HtmlUnescape(strText);
            }
            // The first non-empty Name and Local win; later ones in the same object, as for an
            // index keyword with several topics, are ignored.
            if (strName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && entry.strName.isEmpty())
                entry.strName = strValue;
            else if (strName.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 && entry.strLocal.isEmpty())
                entry.strLocal = strValue;
        }
    }
    return entries;
}
