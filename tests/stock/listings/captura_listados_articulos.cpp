// Draws the article listings window on each of its eight tabs over a small SQLite company and
// saves them as PNG images: captura_listados_articulos <folder>. Run it under a display (Xvfb)
// to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMListadosArticulos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Every path ends in an exit code: 2 without a folder argument, 1 when the company does not open
// or a capture fails, 0 when every image was saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_articulos <carpeta>\n");
        return 2;
    }
    // The slash is added here, so the argument works without one; nothing in this program creates
    // the folder.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    for (const char *fila :
         {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401001','ACME')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI401002','BETA')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','CENTRAL')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15102','NORTE')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI101AR','ARGENTINA')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20101','LISTA MAYORISTA')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511A01','PESO')"})
        ConexionGestion->Execute(QString::fromUtf8(fila));
    // Set before the window is built. The three names start at characters 10, 20 and 30, each
    // padded to ten, so keep the spaces when changing one.
    DatosGenerales.EstructuraArticulos = QStringLiteral("3223     Rubro     Subrubro  Articulo  ");
    int estado = 0;
    {
        FRMListadosArticulos v;
        v.show();
        auto *pestanias = v.findChild<QTabWidget *>(QStringLiteral("SSTabDatos"));
        // The tab index goes into the file name, from FRMListadosArticulos-0.png on. A failed
        // capture marks the run and the remaining tabs are still drawn.
        for (int t = 0; t < pestanias->count(); ++t) {
            pestanias->setCurrentIndex(t);
            if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMListadosArticulos-%1.png").arg(t)))
                estado = 1;
        }
    }
    // Dialog texts go to the error output without changing the exit code.
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
