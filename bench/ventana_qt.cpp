// The bare Qt Widgets programs the start of Tmox7 and Tmo7Tmo7 is compared with: one main
// window shown, then the end once the event loop has turned. With "--menus" the window also
// has what the programs' main windows show before a company is open: a menu bar of ten menus
// and a status bar of six panels, whose texts make Qt load the fonts.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    if (QCoreApplication::arguments().contains(QStringLiteral("--menus"))) {
        for (const char *menu : {"&Archivo", "&Stock", "&Clientes", "&Facturación", "&Proveedores",
                                 "Fon&dos", "&Importación", "Co&mplementos", "&Opciones", "A&yuda"})
            ventana.menuBar()->addMenu(QString::fromUtf8(menu));
        for (int i = 1; i <= 6; ++i)
            ventana.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Panel %1").arg(i)));
    }
    ventana.resize(800, 600);
    ventana.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
