// Creates the demonstration company that scripts/run opens: EmpresaDemo <company folder>
// <company-list folder>. The workstation's settings file enables the company's PDF printer.

#include "EmpresaDemo.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    QTextStream salida(stderr);
    if (argumentos.size() != 3) {
        salida << "Uso: EmpresaDemo <carpeta de la empresa> <carpeta de la lista de empresas>\n";
        return 2;
    }
    const auto conBarra = [](QString carpeta) -> QString {
        return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
    };
    QString error;
    if (!EmpresaDemo::Creo(conBarra(argumentos[1]), conBarra(argumentos[2]), error)) {
        salida << "No se pudo crear la empresa de demostración: " << error << '\n';
        return 1;
    }
    // The vouchers printed to PDF go to a folder of the company's own.
    const QString pdf = conBarra(argumentos[1]) + QStringLiteral("PDF/");
    if (!QDir().mkpath(pdf)) {
        salida << "No se pudo crear la carpeta " << pdf << '\n';
        return 1;
    }
    EmpresaDemo::HabilitoEstacion(pdf);
    return 0;
}
