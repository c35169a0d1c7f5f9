// Creates the demonstration company that scripts/run opens: creo_demo <company folder>
// <company-list folder>.

#include "EmpresaDemo.h"

#include <QCoreApplication>
#include <QTextStream>

// Passes two folder arguments to EmpresaDemo::Creo and answers by exit code: 0 when the company
// was created, 1 when it was not, with the reason on stderr, 2 when the argument count is wrong.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    QTextStream salida(stderr);
    if (argumentos.size() != 3) {
        salida << "Uso: creo_demo <carpeta de la empresa> <carpeta de la lista de empresas>\n";
        return 2;
    }
    // Both folders are handed on ending in "/": "demo" becomes "demo/", and "demo/" stays as it
    // is.
    const auto conBarra = [](QString carpeta) -> QString {
        return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
    };
    QString error;
    if (!EmpresaDemo::Creo(conBarra(argumentos[1]), conBarra(argumentos[2]), error)) {
        salida << "No se pudo crear la empresa de demostración: " << error << '\n';
        return 1;
    }
    return 0;
}
