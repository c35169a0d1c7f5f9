// Another workstation at a catalog generation, for the tests of two at once and of one ended
// without a word:
//   generador_catalogo_de_prueba CARPETA espera    generates the catalog of the folder, held at
//                                                  its first step ("generando" on the standard
//                                                  output) until a line comes on its input;
//   generador_catalogo_de_prueba CARPETA compacta  compacts the catalog over and over, telling
//                                                  each round done ("ronda").

#include "AjustesCatalogo.h"
#include "ArchivosCatalogo.h"
#include "CompactacionCatalogo.h"
#include "GeneracionCatalogo.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: generador_catalogo_de_prueba carpeta espera|compacta\n";
        return 2;
    }
    const QString carpeta = args[1];
    if (args[2] == QLatin1String("compacta")) {
        for (;;) {
            if (const auto fallo = CompactacionCatalogo::Compacto(carpeta)) {
                QTextStream(stderr) << CompactacionCatalogo::TextoDelFallo(*fallo);
                return 3;
            }
            std::fputs("ronda\n", stdout);
            std::fflush(stdout);
        }
    }
    clsConexion empresa; // the steps asked for read no company
    clsConexion catalogo;
    ArchivosCatalogo::PreparoConexion(catalogo, carpeta, {}, {}, {});
    bool retenida = false;
    GeneracionCatalogo generacion(empresa, catalogo, [&retenida](const QString &, int, int) {
        if (std::exchange(retenida, true))
            return;
        std::fputs("generando\n", stdout);
        std::fflush(stdout);
        std::string linea;
        std::getline(std::cin, linea);
    });
    AjustesCatalogo ajustes;
    PedidoGeneracion pedido;
    pedido.hoy = QDate::currentDate();
    pedido.mensajes = {{QDateTime::currentDateTime(), {}, QStringLiteral("del otro puesto"),
                        QStringLiteral("T")}};
    return generacion.Genero(ajustes, pedido) ? 0 : 4;
}
