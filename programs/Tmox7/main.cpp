#include "ConstantesInicio.h"
#include "EnvioMailMAPI.h"
#include "FRMMailMain.h"
#include "RegistroInterfaz.h"
#include "VentanasConfiguracion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ConstantesInicio::CodigoProducto);
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    // The mail goes out from the start: the error mail may come before any window.
    CorreoUsuario::InstaloCorreo();
    FRMMailMain::Registro();
    RegistroInterfaz();
    VentanasConfiguracion::Registro();
    ConstantesInicio::Main();
    return QApplication::exec();
}
