#include "Conexiones.h"
#include "Traducciones.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    QApplication::setApplicationName(QStringLiteral("Tmo7Tmo7"));
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    Traducciones::InstaloQt();

    ConstantesInicio::CreoConexiones();

    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Tmo7Tmo7"));
    ventana.statusBar()->showMessage(QStringLiteral("No hay ninguna empresa abierta."));
    ventana.resize(800, 600);
    ventana.show();

    const int salida = QApplication::exec();
    ConstantesInicio::CierroConexiones();
    return salida;
}
