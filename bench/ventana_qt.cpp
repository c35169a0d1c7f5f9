// The bare Qt Widgets program the start of Tmox7 is compared with: one main window shown, then
// the end once the event loop has turned.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.resize(800, 600);
    ventana.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
