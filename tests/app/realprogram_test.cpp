// The built program on a real display: started on an X server of the test's own with a PDF417 document as
// its argument, its labels read off the screen by a barcode reader; a second start with a document of its
// own brings the first one's window back in front of another program's and ends with 0 while the first runs
// on, its document neither opened there nor added to the recent files; the first ends with 0 once its main
// window is closed from its File menu. Without a printer the program says so and ends with 1.
#include "tavolindoc.h"

#include "support/cupsserver.h"
#include "support/decode.h"
#include "support/xserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWaitMs = 30000;
const std::string kValue = "Pelmora PDF417 label";

// The PDF417 symbols on the screen that carry the value.
int LabelsShown(const QImage& screen)
{
    int nShown = 0;
    for (const Decoded& d : DecodeAll(screen, ZXing::BarcodeFormat::PDF417))
        if (d.bytes == kValue)
            ++nShown;
    return nShown;
}

class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        CupsServer& cups = CupsServer::Shared();
        REQUIRE_CUPS(cups);
        // The program ends at once on a machine without printers.
        ASSERT_TRUE(cups.AddQueue(QStringLiteral("Office"))) << cups.Failure().toStdString();
        REQUIRE_X_SERVER(x);
        // The program with what lives beside it, in a folder of its own: its settings file goes there.
        const QDir built(QStringLiteral(TAVOLIN_PROGRAM_DIR));
        for (const char* pszFile : {"tavolin", "Paper.dll", "Paper.pwd", "Help.chm"})
            ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(pszFile)), Program(pszFile))) << pszFile;
        ASSERT_TRUE(QDir().mkpath(Program("run")) && QDir().mkpath(Program("config")) && QDir().mkpath(Program("home")));
        QFile::setPermissions(Program("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // A document of four PDF417 labels on the A4 stock of the catalogue.
        CTavolinDoc doc;
        doc.m_LabelSettings.strMsgValue = kValue;
        doc.m_LabelSettings.nQuanlity = 4;
        ASSERT_TRUE(doc.OnSaveDocument(Program("labels.qlb")));
        CTavolinDoc other;
        other.m_LabelSettings.strMsgValue = "another document";
        ASSERT_TRUE(other.OnSaveDocument(Program("other.qlb")));
    }
    void TearDown() override
    {
        for (QProcess* pProcess : {&first, &second, &cover})
            if (pProcess->state() != QProcess::NotRunning) {
                pProcess->kill();
                pProcess->waitForFinished(5000);
            }
    }

    QString Program(const char* pszName) const { return folder.filePath(QLatin1String(pszName)); }

    // The program's environment: the display, the test's print server, and its home, guard and Qt settings
    // in the program's folder rather than the user's.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = x.Environment();
        environment.insert(QStringLiteral("HOME"), Program("home"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Program("run"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Program("config"));
        return environment;
    }
    void Start(QProcess& process, const QString& strDocument, const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(Program("tavolin"), {strDocument});
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
    }
    void Start(QProcess& process, const QString& strDocument) { Start(process, strDocument, Environment()); }
    // The program's own settings: its recent files.
    QByteArray RecentFiles() const
    {
        QFile file(Program("config") + QStringLiteral("/Local AppWizard-Generated Applications/Pelmora.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Takes screenshots until the condition holds of one; the last one is kept.
    bool ScreenUntil(const std::function<bool(const QImage&)>& condition)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            screen = x.Screenshot();
            if (!screen.isNull() && condition(screen))
                return true;
            QThread::msleep(200);
        } while (clock.elapsed() < kWaitMs);
        screen.save(QDir::temp().filePath(QStringLiteral("realprogram-%1.png").arg(++m_nSaved)));
        return false;
    }
    // The X windows whose name holds the text.
    QStringList WindowsNamed(const QString& strName) const
    {
        QString strIds;
        x.XDoTool({QStringLiteral("search"), QStringLiteral("--name"), strName}, &strIds);
        return strIds.split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    XServer x;
    QProcess first;
    QProcess second;
    QProcess cover;
    QImage screen;

private:
    int m_nSaved = 0;
};

TEST_F(RealProgram, ShowsItsLabelsBringsItselfForwardOnASecondStartAndEndsWhenClosed)
{
    Start(first, Program("labels.qlb"));
    // At 100 % on the 96-dpi screen a module is three or four pixels wide: all four labels read.
    ASSERT_TRUE(ScreenUntil([](const QImage& image) { return LabelsShown(image) >= 4; }))
        << "the labels of the document are not read off the screen";
    EXPECT_EQ(WindowsNamed(QStringLiteral("Pelmora - \\[labels.qlb\\]")).size(), 1);

    // Another program's window over the whole screen hides the labels.
    cover.setProcessEnvironment(x.Environment());
    cover.start(QStringLiteral("display"), {QStringLiteral("-geometry"), QStringLiteral("+0+0"), QStringLiteral("-size"),
                                            QStringLiteral("1280x1024"), QStringLiteral("xc:white")});
    ASSERT_TRUE(cover.waitForStarted(kWaitMs));
    ASSERT_TRUE(ScreenUntil([](const QImage& image) { return LabelsShown(image) == 0; }))
        << "the covering window did not come up";

    // A second start, with a file of its own, ends with 0 and brings the first one's window forward.
    const QByteArray recent = RecentFiles();
    ASSERT_TRUE(recent.contains("labels.qlb")) << recent.toStdString();
    Start(second, Program("other.qlb"));
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(ScreenUntil([](const QImage& image) { return LabelsShown(image) >= 4; }))
        << "the first start's window did not come forward";
    EXPECT_TRUE(WindowsNamed(QStringLiteral("other.qlb")).isEmpty()) << "the second start's file was handed over";
    EXPECT_EQ(RecentFiles(), recent) << "the second start's file went into the recent files";

    // File > Exit from the keyboard closes the main window, and the program ends with 0.
    const QStringList frames = WindowsNamed(QStringLiteral("Pelmora - \\[labels.qlb\\]"));
    ASSERT_EQ(frames.size(), 1);
    ASSERT_TRUE(x.XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), frames.front()}));
    ASSERT_TRUE(x.XDoTool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("200"),
                           QStringLiteral("alt+f"), QStringLiteral("x")}));
    ASSERT_TRUE(first.waitForFinished(kWaitMs)) << "the program did not end";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(RealProgram, WithoutAPrinterSaysSoAndEndsWithOne)
{
    // A print server that is not there knows no printer.
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("CUPS_SERVER"), Program("run/no-cups.sock"));
    Start(first, Program("labels.qlb"), environment);
    QStringList boxes;
    QElapsedTimer clock;
    clock.start();
    do {
        QString strIds;
        x.XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                   QStringLiteral("^Pelmora$")},
                  &strIds);
        boxes = strIds.split(u'\n', Qt::SkipEmptyParts);
        QThread::msleep(200);
    } while (boxes.isEmpty() && clock.elapsed() < kWaitMs && first.state() == QProcess::Running);
    ASSERT_FALSE(boxes.isEmpty()) << "no message";
    EXPECT_EQ(first.state(), QProcess::Running) << "the program did not wait for the message to be answered";
    ASSERT_TRUE(x.XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), boxes.back()}));
    ASSERT_TRUE(x.XDoTool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(first.waitForFinished(kWaitMs)) << "the program did not end";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_TRUE(RecentFiles().isEmpty()) << "the document was opened";
}

} // namespace
