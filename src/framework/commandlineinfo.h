#pragma once
// What the command line asks the program to do at start-up, read argument by argument.
//
//   (nothing)                   a new document                                   FileNew
//   FILE                        the file opened                                  FileOpen
//   -p FILE                     the file printed on the default printer, then the end      FilePrint
//   -pt FILE PRINTER [DRIVER [PORT]]  the file printed on that printer, then the end       FilePrintTo
//   -dde                        nothing opened: a shell request would follow     FileDDE
//   -Embedding, -Automation     nothing opened: started by another program       FileNothing
//   -Register, -Regserver       the file types are made known, then the end      AppRegister
//   -Unregister, -Unregserver   the file types are forgotten, then the end       AppUnregister
//
// Flags begin with '-' (a '/' begins a path here) and are compared without regard to case; other flags
// are ignored. Parameters after the ones a command takes are ignored.

#include "platform/wintypes.h"

#include <QString>
#include <QStringList>

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // One argument: a flag without its '-', or a parameter; bLast for the last argument.
    virtual void ParseParam(const QString& strParam, BOOL bFlag, BOOL bLast);
    // Every argument after the program's name.
    void ParseArguments(const QStringList& arguments);

    ShellCommand m_nShellCommand = FileNew;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;

protected:
    void ParseParamFlag(const QString& strFlag);
    void ParseParamNotFlag(const QString& strParam);
    void ParseLast(BOOL bLast);
};
