#pragma once
// A print job as a spooler holds it: the pages are drawn into a spool file of the job's own, and only a
// complete job is handed to the print system. A job that is abandoned (the user cancelled it, drawing
// failed) is discarded, so no part of it is printed and none of it is reported as done.
//
// The job's device has the printer's paper, orientation, printable area and resolution, so it measures
// and maps as the printer does.

#include "platform/wintypes.h"

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

class CPrintJob {
public:
    explicit CPrintJob(const QPrinter& printer);
    ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // Where the pages are drawn; null when no spool file could be made.
    QPrinter* Device() const { return m_pDevice.get(); }
    // Hands the complete job, with the printer's copies, collation, sides and colour, to the printer (or to
    // the file the printer prints to). The device's painter must have ended. FALSE with the reason when the
    // print system refuses it; the spool file goes either way.
    BOOL Submit(const std::string& strTitle, std::string* pstrError = nullptr);
    // Discards what was drawn.
    void Abort();

private:
    QString m_strPrinterName;
    QString m_strOutputFile;
    int m_nCopies;
    bool m_bCollate;
    QPrinter::DuplexMode m_duplex;
    QPrinter::ColorMode m_colorMode;
    QString m_strMedia;
    QTemporaryDir m_spool;
    QString m_strSpoolFile;
    std::unique_ptr<QPrinter> m_pDevice;
};
