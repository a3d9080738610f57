/*
 * Sorts arguments into a command, run flags, and file and printer names. ParseArguments passes
 * them on in order, and ParseLast settles the command after the final one; an empty list changes
 * nothing. The list must not begin with the program's path, which would be taken as the file name.
 */
#include "framework/commandlineinfo.h"

void CCommandLineInfo::ParseArguments(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& strArgument = arguments[i];
        // A lone "-" counts as a name. Only one dash is removed, so "--p" arrives as "-p" and
        // matches no flag.
        const BOOL bFlag = strArgument.size() > 1 && strArgument.startsWith(u'-');
        ParseParam(bFlag ? strArgument.mid(1) : strArgument, bFlag, i + 1 == arguments.size());
    }
}

void CCommandLineInfo::ParseParam(const QString& strParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(strParam);
    else
        ParseParamNotFlag(strParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const QString& strFlag)
{
    const auto is = [&strFlag](const char* pszName) {
        return strFlag.compare(QLatin1String(pszName), Qt::CaseInsensitive) == 0;
    };
    if (is("pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (is("p")) {
        m_nShellCommand = FilePrint;
    } else if (is("Register") || is("Regserver")) {
        m_nShellCommand = AppRegister;
    } else if (is("Unregister") || is("Unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (is("dde")) {
        m_nShellCommand = FileDDE;
    } else if (is("Embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (is("Automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const QString& strParam)
{
    // Names fill by position: after -pt, the names a b c d become file, printer, driver and port.
    // Without an earlier -pt, names after the first are dropped.
    if (m_strFileName.isEmpty())
        m_strFileName = strParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.isEmpty())
        m_strPrinterName = strParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.isEmpty())
        m_strDriverName = strParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.isEmpty())
        m_strPortName = strParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast)
        return;
    if (m_nShellCommand == FileNew && !m_strFileName.isEmpty())
        m_nShellCommand = FileOpen;
    // A file name has already turned FileNew into FileOpen above, so FileNothing results only when
    // no file was given.
    if ((m_bRunEmbedded || m_bRunAutomated) && m_nShellCommand == FileNew)
        m_nShellCommand = FileNothing;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
