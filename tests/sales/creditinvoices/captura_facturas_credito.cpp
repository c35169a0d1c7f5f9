// Draws the credit-invoice issue window on a small SQLite company and saves it as a PNG image:
// captura_facturas_credito <folder>. Run it under a 1366 x 768 display (Xvfb) to look at the
// real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMFacturasCredito.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_facturas_credito <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DatosGenerales.CodDoc = QStringLiteral("FR");
    DialogosDePrueba dialogos;
    const char *filas[][2] = {{"SI121FR", "Fact. Credito  FR 1 A"}, {"SI2610001", "Casa Central"}};
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion).leftJustified(100)});
    int estado = 0;
    {
        FRMFacturasCredito ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMFacturasCredito.png")))
            estado = 1;
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
