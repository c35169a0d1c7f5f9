#include "ConstantesInicio.h"
#include "RegistroInterfaz.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ConstantesInicio::CodigoProducto);
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    RegistroInterfaz();
    ConstantesInicio::Main();
    return QApplication::exec();
}
