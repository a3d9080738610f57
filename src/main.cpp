#include "framework/winapp.h"
#include "platform/codepage.h"
#include "resource.h"
#include "tavolin.h"

#include <QApplication>
#include <QIcon>

// The one application object; its options are read before any window exists.
CTavolinApp theApp;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application title captions the program's messages.
    QApplication::setApplicationName(FromAnsi(kAppTitle));
    // The tool bars' descriptions and pictures live in the application library, which registers them only
    // when asked to.
    Q_INIT_RESOURCE(tavolin);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ICON/%1").arg(IDR_MAINFRAME)));
    return AfxWinMain();
}
