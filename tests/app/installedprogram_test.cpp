// The program as `cmake --install` puts it into a folder that its user cannot write, run by a user without
// root's rights on an X server and a print server of the test's own, and driven from the keyboard: the
// options changed in the Options dialog and a stock added in Page Setting land in the user's own copies
// (under XDG_CONFIG_HOME/Pelmora and XDG_DATA_HOME/Pelmora); after a restart the program works on those
// copies (the options dialog shows the changed options, the new stock is there to be edited), and the
// installed files stay as they were installed.
#include "support/cupsserver.h"
#include "support/sqlitefile.h"
#include "support/unprivilegeduser.h"
#include "support/xserver.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

namespace {

constexpr int kWaitMs = 30000;

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under the folder with its bytes.
std::map<QString, QByteArray> Files(const QString& strFolder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        files[strPath] = ReadAll(strPath);
    }
    return files;
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        CupsServer& cups = CupsServer::Shared();
        REQUIRE_CUPS(cups);
        ASSERT_TRUE(cups.AddQueue(QStringLiteral("Office"))) << cups.Failure().toStdString();
        REQUIRE_X_SERVER(x);
        REQUIRE_UNPRIVILEGED_USER(user);
        ASSERT_TRUE(root.isValid());
        chmod(QFile::encodeName(root.path()).constData(), 0755);

        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(TAVOLIN_BUILD_DIR),
                                                QStringLiteral("--prefix"), Path("usr")});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
        // Installed by root, the folder is root's; a test run by its own user takes its own write rights away.
        if (!user.IsMade())
            ASSERT_EQ(chmod(QFile::encodeName(Path("usr/lib/tavolin")).constData(), 0555), 0);
        installed = Files(Path("usr/lib/tavolin"));
        ASSERT_TRUE(installed.count(Path("usr/lib/tavolin/SetupInfo.ini")));
        ASSERT_TRUE(installed.count(Path("usr/lib/tavolin/Paper.dll")));

        for (const char* pszFolder : {"home", "home/config", "home/data", "run"}) {
            ASSERT_TRUE(QDir().mkpath(Path(pszFolder)));
            ASSERT_TRUE(user.Own(Path(pszFolder))) << pszFolder;
        }
        chmod(QFile::encodeName(Path("run")).constData(), 0700);
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        if (!user.IsMade())
            chmod(QFile::encodeName(Path("usr/lib/tavolin")).constData(), 0755);
    }

    QString Path(const char* pszName) const { return root.filePath(QLatin1String(pszName)); }
    QString UserSettings() const { return Path("home/config/Pelmora/SetupInfo.ini"); }
    QString UserCatalogue() const { return Path("home/data/Pelmora/Paper.dll"); }
    QStringList StockNames() const
    {
        QStringList names;
        for (const QVariantList& row : SqliteFile::Rows(UserCatalogue(), QStringLiteral("SELECT LabelNumber FROM "
                                                                                         "MailingLabelDetails ORDER BY ID")))
            names << row[0].toString();
        return names;
    }

    void Start()
    {
        QProcessEnvironment environment = x.Environment();
        environment.insert(QStringLiteral("HOME"), Path("home"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("home/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Path("home/data"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("run"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setWorkingDirectory(Path("home"));
        const auto [strProgram, arguments] = user.Command(Path("usr/bin/tavolin"), {});
        program.start(strProgram, arguments);
        ASSERT_TRUE(program.waitForStarted(kWaitMs));
    }
    QStringList ShownWindows(const QString& strName) const
    {
        QString strIds;
        x.XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), strName},
                  &strIds);
        return strIds.split(u'\n', Qt::SkipEmptyParts);
    }
    // The shown window whose name matches, once it is there; empty when it does not come.
    QString Window(const QString& strName) const
    {
        QElapsedTimer clock;
        clock.start();
        do {
            const QStringList ids = ShownWindows(strName);
            if (!ids.isEmpty())
                return ids.back();
            QThread::msleep(200);
        } while (clock.elapsed() < kWaitMs && program.state() == QProcess::Running);
        const QString strShot = QDir::temp().filePath(QStringLiteral("installedprogram.png"));
        x.Screenshot().save(strShot);
        ADD_FAILURE() << "no window " << strName.toStdString() << " (the screen: " << strShot.toStdString() << ")";
        return QString();
    }
    bool Gone(const QString& strName) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!ShownWindows(strName).isEmpty()) {
            if (clock.elapsed() > kWaitMs)
                return false;
            QThread::msleep(200);
        }
        return true;
    }
    // Keys typed into the window of that name, which must come up first.
    bool Keys(const QString& strWindow, const QStringList& keys) const
    {
        const QString strId = Window(strWindow);
        if (strId.isEmpty())
            return false;
        return x.XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), strId}) &&
               x.XDoTool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")} + keys);
    }
    // Keys typed into the window, then Enter, which must close it.
    bool Accept(const QString& strWindow, const QStringList& keys = {}) const
    {
        return Keys(strWindow, keys + QStringList{QStringLiteral("Return")}) && Gone(strWindow);
    }
    bool Type(const QString& strText) const
    {
        return x.XDoTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), strText});
    }
    void Exit()
    {
        ASSERT_TRUE(Keys(QStringLiteral("^Pelmora - "), {QStringLiteral("alt+f"), QStringLiteral("x")}));
        ASSERT_TRUE(program.waitForFinished(kWaitMs)) << "the program did not end";
        EXPECT_EQ(program.exitCode(), 0);
    }

    XServer x;
    UnprivilegedUser user;
    QTemporaryDir root;
    std::map<QString, QByteArray> installed;
    QProcess program;
};

TEST_F(InstalledProgram, OptionsAndANewStockLiveInTheUsersCopiesAcrossARestart)
{
    const QString kMain = QStringLiteral("^Pelmora - ");
    const QString kOptions = QStringLiteral("^Options$");
    const QString kPaperSetting = QStringLiteral("^Paper Setting$");
    // As installed: inches, no question before a stock is deleted.
    ASSERT_NE(installed[Path("usr/lib/tavolin/SetupInfo.ini")].indexOf("UserInch=1"), -1);
    ASSERT_NE(installed[Path("usr/lib/tavolin/SetupInfo.ini")].indexOf("CheckDel=0"), -1);

    Start();
    // Options is the last item of the Tools menu (its letter also names Zoom Out). Centimetres and the question before a delete; a new stock of 1 x 2 cm for the first brand, A4.
    ASSERT_TRUE(Keys(kMain, {QStringLiteral("alt+t"), QStringLiteral("Up"), QStringLiteral("Return")}));
    ASSERT_TRUE(Accept(kOptions, {QStringLiteral("alt+e"), QStringLiteral("alt+d")}));
    ASSERT_TRUE(Keys(kMain, {QStringLiteral("alt+t"), QStringLiteral("s")}));
    ASSERT_TRUE(Keys(kPaperSetting, {QStringLiteral("alt+a")}));
    ASSERT_TRUE(Keys(QStringLiteral("^New Page$"), {QStringLiteral("alt+n")}));
    ASSERT_TRUE(Type(QStringLiteral("Z test")));
    ASSERT_TRUE(Keys(QStringLiteral("^New Page$"), {QStringLiteral("alt+h")}) && Type(QStringLiteral("1")));
    ASSERT_TRUE(Keys(QStringLiteral("^New Page$"), {QStringLiteral("alt+w")}) && Type(QStringLiteral("2")));
    ASSERT_TRUE(Accept(QStringLiteral("^New Page$")));
    ASSERT_TRUE(Accept(kPaperSetting));
    Exit();

    const QByteArray settings = ReadAll(UserSettings());
    EXPECT_NE(settings.indexOf("UserInch=0"), -1) << settings.toStdString();
    EXPECT_NE(settings.indexOf("CheckDel=1"), -1) << settings.toStdString();
    // The copy holds what was installed besides.
    EXPECT_NE(settings.indexOf("Font_FaceName=Arial"), -1) << settings.toStdString();
    ASSERT_TRUE(StockNames().contains(QStringLiteral("Z test"))) << StockNames().join(u',').toStdString();
    EXPECT_EQ(StockNames().size(), 46);
    EXPECT_EQ(Files(Path("usr/lib/tavolin")), installed);

    // Restarted: the options dialog shows the options of the copy and OK keeps them; the new stock, the last
    // line of its brand, is there to be renamed in Page Details.
    Start();
    ASSERT_TRUE(Keys(kMain, {QStringLiteral("alt+t"), QStringLiteral("Up"), QStringLiteral("Return")}));
    ASSERT_TRUE(Accept(kOptions));
    ASSERT_TRUE(Keys(kMain, {QStringLiteral("alt+t"), QStringLiteral("s")}));
    ASSERT_TRUE(Keys(kPaperSetting, {QStringLiteral("alt+p"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                                     QStringLiteral("End"), QStringLiteral("alt+t")}));
    ASSERT_TRUE(Keys(QStringLiteral("^Page Details$"), {QStringLiteral("alt+n")}));
    ASSERT_TRUE(Type(QStringLiteral("Z test, renamed")));
    ASSERT_TRUE(Accept(QStringLiteral("^Page Details$")));
    ASSERT_TRUE(Accept(kPaperSetting));
    Exit();

    const QByteArray restarted = ReadAll(UserSettings());
    EXPECT_NE(restarted.indexOf("UserInch=0"), -1) << restarted.toStdString();
    EXPECT_NE(restarted.indexOf("CheckDel=1"), -1) << restarted.toStdString();
    EXPECT_TRUE(StockNames().contains(QStringLiteral("Z test, renamed"))) << StockNames().join(u',').toStdString();
    EXPECT_EQ(StockNames().size(), 46);
    EXPECT_EQ(Files(Path("usr/lib/tavolin")), installed);
}

} // namespace
