// Draws the dispatches window (its list with a row's stock, and a row on its properties tab),
// the dispatch lookup and the purge of dispatches over a small SQLite company, and saves them as
// PNG images: captura_despachos <folder>. Run it under a display (Xvfb) to look at the real
// drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMConsDespachos.h"
#include "FRMDepuracionDespachos.h"
#include "FRMDespachos.h"
#include "ParametrosConsulta.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Seeds a throwaway company with one article, shows three windows over it in turn and saves four
// PNG images. Each window reads the rows and globals set before it is built, so the seeding comes
// first. The exit status is 2 for a missing argument and 1 if the company did not open or an image
// was not saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_despachos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DialogosDePrueba avisos;
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // Two lots share one dispatch number, and only L-07 has stock rows: 120 units in deposit 01,
    // 35 in 02 and an emptied row in 03. L-08 has none.
    for (const char *fila :
         {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI101CN','CHINA')",
          "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI06101','BUENOS AIRES')",
          "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,ORIGEN) VALUES "
          "('01001','TORNILLO AUTOPERFORANTE 8 X 1','S','S','CN')",
          "INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ORIGEN,ADUANA,EMBARQUE,FECHAVTO,"
          "FECENTRADA,COMENTRADA,OBSER,FECHADESP,ANIODESP) VALUES ('01001','26001IC04000','L-07',"
          "'CN','01','MSC AURORA','2027-03-31','2026-04-02','000100000123','PRIMER EMBARQUE',"
          "'2026-03-20','2026')",
          "INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ORIGEN,ADUANA,FECHAVTO,FECENTRADA) "
          "VALUES ('01001','26001IC04000','L-08','CN','01','2027-06-30','2026-04-02')",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) VALUES "
          "('01001','01','26001IC04000','L-07',120,0)",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) VALUES "
          "('01001','02','26001IC04000','L-07',35,0)",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) VALUES "
          "('01001','03','26001IC04000','L-07',0,0)"})
        ConexionGestion->Execute(QString::fromUtf8(fila));
    // Article codes of one level of five digits.
    DatosGenerales.EstructuraArticulos = QStringLiteral("15");
    // Once set to 1 it stays so, yet the remaining captures still run.
    int estado = 0;
    {
        FRMDespachos v;
        v.resize(1100, 640);
        v.show();
        v.Listo();
        v.Tabla()->VoyAFila(0);
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMDespachos.png")))
            estado = 1;
        // Acts on the row made current above, so the move to row 0 has to come first.
        v.Procesar(QStringLiteral("M"));
        if (!GuardoCaptura(v, carpeta + QStringLiteral("FRMDespachos-Propiedades.png")))
            estado = 1;
    }
    // The article padded to 20 characters, two blanks for no deposit, then the direction. The
    // dialog takes this request while it is constructed. "E", an entry, lists L-08 too, though it
    // has no stock.
    CodigoConsulta = QStringLiteral("01001").leftJustified(20) + QStringLiteral("  E");
    FRMConsDespachos consulta;
    consulta.show();
    consulta.Tabla()->VoyAFila(0);
    if (!GuardoCaptura(consulta, carpeta + QStringLiteral("FRMConsDespachos.png")))
        estado = 1;
    {
        // Only shown, never accepted, so no dispatch is deleted.
        FRMDepuracionDespachos depuracion;
        depuracion.show();
        if (!GuardoCaptura(depuracion, carpeta + QStringLiteral("FRMDepuracionDespachos.png")))
            estado = 1;
    }
    // Messages raised along the way are printed but leave the exit status alone.
    for (const auto &m : avisos.mostrados())
        std::fprintf(stderr, "%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    // Runs before the temporary folder is removed on return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
