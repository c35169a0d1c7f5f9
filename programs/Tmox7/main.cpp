#include "ConstantesInicio.h"
#include "EnvioMailMAPI.h"
#include "MenuPrincipalOpciones.h"
#include "RegistroInterfaz.h"
#include "RegistroVentanas.h"
#include "Traducciones.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTextStream>

namespace {

// "--ventanas-pendientes": how many of the windows the menus open are not built yet, and which.
int muestroPendientes()
{
    const QStringList pendientes = MenuPrincipalOpciones::Pendientes();
    QTextStream salida(stdout);
    salida << "Ventanas pendientes: " << pendientes.size() << " de "
           << MenuPrincipalOpciones::Formularios().size() << '\n';
    for (const QString &f : pendientes)
        salida << f << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The list is read where there may be no display at all: no window system is asked for.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--ventanas-pendientes") == 0) {
            QCoreApplication app(argc, argv);
            RegistroVentanas();
            return muestroPendientes();
        }
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    QApplication::setApplicationName(ConstantesInicio::CodigoProducto);
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    Traducciones::InstaloQt();
    RegistroVentanas();
    // The mail goes out from the start: the error mail may come before any window.
    CorreoUsuario::InstaloCorreo();
    RegistroInterfaz();
    ConstantesInicio::Main();
    return QApplication::exec();
}
