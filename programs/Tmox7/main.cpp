#include "Conexiones.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tmox7"));
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));

    ConstantesInicio::CreoConexiones();

    QMainWindow ventana;
    ventana.setObjectName(QStringLiteral("MDIMenuPrincipal"));
    ventana.setWindowTitle(QStringLiteral("Tmox7"));
    ventana.setCentralWidget(new QMdiArea(&ventana));
    ventana.statusBar()->showMessage(QStringLiteral("No hay ninguna empresa abierta."));
    ventana.resize(1024, 700);
    ventana.show();

    const int salida = QApplication::exec();
    ConstantesInicio::CierroConexiones();
    return salida;
}
