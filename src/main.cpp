#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The tool bars' descriptions and pictures live in the application library, which registers them only
    // when asked to.
    Q_INIT_RESOURCE(tavolin);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Tavolin"));
    frame.resize(800, 600);
    frame.show();
    return app.exec();
}
