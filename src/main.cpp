#include "framework/appoptions.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "resource.h"
#include "tavolinoptions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application title captions the program's messages.
    QApplication::setApplicationName(FromAnsi(kAppTitle));
    // The tool bars' descriptions and pictures live in the application library, which registers them only
    // when asked to.
    Q_INIT_RESOURCE(tavolin);

    // The options of "SetupInfo.ini", which the drawing reads through the lower layers' interface.
    CTavolinOptions options;
    CAppOptions::Install(&options);

    CMainFrame frame;
    frame.setWindowTitle(FromAnsi(kAppTitle));
    frame.resize(800, 600);
    frame.show();
    const int result = app.exec();
    CAppOptions::Install(nullptr);
    return result;
}
