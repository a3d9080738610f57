/*
 * Copies the printer's settings at construction and points a PDF device at a temporary folder,
 * where the caller draws the pages. Submit then closes that device and either copies the PDF to
 * the chosen output file or queues it through CUPS, with the saved settings turned into job
 * options. Submit and Abort both drop the device, so a job can be submitted only once.
 */
#include "platform/printjob.h"

#include "platform/codepage.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>

#include <cups/cups.h>

CPrintJob::CPrintJob(const QPrinter& printer)
    : m_strPrinterName(printer.printerName()), m_strOutputFile(printer.outputFileName()),
      m_nCopies(printer.copyCount()), m_bCollate(printer.collateCopies()), m_duplex(printer.duplex()),
      m_colorMode(printer.colorMode()), m_strMedia(printer.pageLayout().pageSize().key())
{
    // Without a temporary folder the device stays null and the path empty; Submit then reports
    // that the job could not be spooled.
    if (!m_spool.isValid())
        return;
    m_strSpoolFile = m_spool.filePath(QStringLiteral("job.pdf"));
    m_pDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pDevice->setOutputFormat(QPrinter::PdfFormat);
    m_pDevice->setOutputFileName(m_strSpoolFile);
    m_pDevice->setResolution(printer.resolution());
    m_pDevice->setFullPage(false);
    // The printer's paper with its printable area: the spool file's pages measure as the printer's do.
    m_pDevice->setPageLayout(printer.pageLayout());
    m_pDevice->setDocName(printer.docName());
    m_pDevice->setColorMode(m_colorMode);
}

CPrintJob::~CPrintJob() = default;

void CPrintJob::Abort()
{
    // The device goes first, so that it no longer holds the file when that is removed.
    m_pDevice.reset();
    if (!m_strSpoolFile.isEmpty())
        QFile::remove(m_strSpoolFile);
}

BOOL CPrintJob::Submit(const std::string& strTitle, std::string* pstrError)
{
    auto fail = [&](const std::string& strReason) {
        if (pstrError != nullptr)
            *pstrError = strReason;
        Abort();
        return FALSE;
    };
    if (!m_pDevice || !QFile::exists(m_strSpoolFile))
        return fail("The job could not be spooled.");
    m_pDevice.reset();

    if (!m_strOutputFile.isEmpty()) {
        // QFile::copy refuses to overwrite, so an existing file has to go first.
        QFile::remove(m_strOutputFile);
        if (!QFile::copy(m_strSpoolFile, m_strOutputFile))
            return fail("The file " + ToAnsi(m_strOutputFile) + " could not be written.");
        QFile::remove(m_strSpoolFile);
        return TRUE;
    }

    // cupsAddOption may move the array and returns the new count, so both are carried from call to
    // call.
    cups_option_t* pOptions = nullptr;
    int nOptions = 0;
    // Three collated copies give copies=3 and collate=true; a single copy sends neither.
    if (m_nCopies > 1) {
        nOptions = cupsAddOption("copies", QByteArray::number(m_nCopies).constData(), nOptions, &pOptions);
        nOptions = cupsAddOption("collate", m_bCollate ? "true" : "false", nOptions, &pOptions);
    }
    // Any other duplex mode, automatic included, is sent as one-sided.
    const char* pszSides = m_duplex == QPrinter::DuplexLongSide    ? "two-sided-long-edge"
                           : m_duplex == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                                                                   : "one-sided";
    nOptions = cupsAddOption("sides", pszSides, nOptions, &pOptions);
    if (m_colorMode == QPrinter::GrayScale)
        nOptions = cupsAddOption("print-color-mode", "monochrome", nOptions, &pOptions);
    const QByteArray media = m_strMedia.toUtf8();
    if (!media.isEmpty())
        nOptions = cupsAddOption("media", media.constData(), nOptions, &pOptions);

    const QByteArray printer = m_strPrinterName.toUtf8();
    const QByteArray file = QFile::encodeName(m_strSpoolFile);
    const QByteArray title = FromAnsi(strTitle).toUtf8();
    const int nJob = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.constData(), file.constData(), title.constData(),
                                    nOptions, pOptions);
    // Freed before the result is checked, so success and failure both release the options.
    cupsFreeOptions(nOptions, pOptions);
    if (nJob <= 0)
        return fail(ToAnsi(QString::fromUtf8(cupsLastErrorString())));
    QFile::remove(m_strSpoolFile);
    return TRUE;
}
