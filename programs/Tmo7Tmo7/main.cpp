/*
 * Starts Qt, sets the application's name, version and translations, and enters the event loop only
 * when Consolidador::Main returns true, otherwise exiting with 0.
 */
#include "InicioConsolidador.h"
#include "Traducciones.h"
#include "VentanasDelSistema.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    QApplication::setApplicationName(QStringLiteral("Tmo7Tmo7"));
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    Traducciones::InstaloQt();
    if (!Consolidador::Main())
        return 0;
    return QApplication::exec();
}
