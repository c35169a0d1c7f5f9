// Draws the cash-flow window over a small SQLite company, one image per tab, with two concepts
// in its grid, and saves them as PNG images: captura_cash_flow <folder>. Run it under a display
// (Xvfb) to look at the real drawing.

#include "ConceptosCashFlow.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMCashFlow.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cash_flow <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DialogosDePrueba dialogos;
    QFile conceptos(ConceptosCashFlow::Ruta());
    if (!conceptos.open(QIODevice::WriteOnly))
        return 1;
    conceptos.write("Prestamo,15/04/2026,-1000\r\n\"Cuota, IVA\",20/05/2026, -50.5\r\n");
    conceptos.close();

    FRMCashFlow ventana;
    ventana.show();
    int estado = 0;
    const char *const archivos[] = {"FRMCashFlow-Rangos.png", "FRMCashFlow-Conceptos.png",
                                    "FRMCashFlow-Seleccion.png"};
    for (int i = 0; i < 3; ++i) {
        ventana.TABDatos()->setCurrentIndex(i);
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivos[i])))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
