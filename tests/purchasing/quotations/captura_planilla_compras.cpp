// Draws the purchase-sheet window over a small SQLite company, on its sheets grid and on the
// comparison of a sheet of two items quoted by three suppliers (one with a missing quotation,
// one in dollars converted), and saves them as PNG images: captura_planilla_compras <folder>.
// Run it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMAprobarCotizaciones.h"
#include "GrillaComparacion.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>

// Loads one sheet, 00000042, and draws a single window three times, moving it on between captures.
// The result is 2 for wrong usage and 1 when the company, a row or an image fails.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_planilla_compras <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // The RUDITEMS row below relates this user to department D01, the one of the sheet's items.
    // The two names have to change together.
    PerfilUsuario = QStringLiteral("JEFE");
    // Amounts and prices are shown with two decimals and a thousands separator, so 13.0 is drawn
    // as 13.00; quantities are shown whole.
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.FormatoImportes = DatosGenerales.FormatoPrecios =
        DatosGenerales.FormatoPreciosME = QStringLiteral("#,##0.00");
    DatosGenerales.FormatoCantidades = QStringLiteral("#,##0");
    // The whole year is taken so that the sheet's date, 2026-05-10, falls inside the period.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
    // Two TABLAS rows below carry today's date in their key, so that the values of the day are
    // there whenever the program runs. With a fixed date they would serve on that day alone.
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString blancos(100, u' ');
    // Between the two suppliers in pesos, the suggested and bought line is the cheaper one: 12.4
    // against 13.0 for item 01, from 0000011, and 3.9 against 4.1 for item 02, from 0000012.
    // Supplier 0000013 quotes item 01 in dollars and has no line for item 02, which leaves the
    // blank cell of the comparison. PRECIOML is 0 on every line, so no converted price comes from
    // the rows themselves.
    const QStringList filas{
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI081CO','Contado')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI841D%1','      1.00       "
                       "1.00')")
            .arg(hoy),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI371%1','    850.00')")
            .arg(hoy),
        QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                       "('JEFE','D01','S1')"),
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000011','Ferretería "
                       "Norte SA'),('0000012','Bulonera del Sur SRL'),('0000013','Importadora "
                       "Delta')"),
        QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO) VALUES ('TOR-10','Tornillo "
            "hexagonal 10 mm','S'),('TUE-10','Tuerca 10 mm','S')"),
        QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD,DESADIC,"
                       "FECVENC) VALUES ('D01','00000007','01','TOR-10',500,'Zincado, caja de "
                       "100','2026-06-30'),('D01','00000007','02','TUE-10',500,NULL,'2026-06-30')"),
        QStringLiteral(
            "INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,NROPCO,FECHAPCO,CONDCOMPRA,"
            "CANTIDAD,PRECIO,PRECIOML,MONEDA,SUGERIDO,COMPRAR,PLANILLA,FECPLANILLA) VALUES "
            "('D01','00000007','01','0000011','00000031','2026-05-02','CO',500,12.4,0,'P','S',"
            "'S','00000042','2026-05-10'),"
            "('D01','00000007','02','0000011','00000031','2026-05-02','CO',500,4.1,0,'P','N','N',"
            "'00000042','2026-05-10'),"
            "('D01','00000007','01','0000012','00000032','2026-05-02','CO',500,13.0,0,'P','N','N',"
            "'00000042','2026-05-10'),"
            "('D01','00000007','02','0000012','00000032','2026-05-02','CO',500,3.9,0,'P','S','S',"
            "'00000042','2026-05-10'),"
            "('D01','00000007','01','0000013','00000033','2026-05-02','CO',500,0.015,0,'D','N',"
            "'N','00000042','2026-05-10')")};
    // The first row refused ends the run with its error, because a sheet with a row missing would
    // still draw and could be taken for a good image.
    for (const QString &f : filas)
        if (!ConexionGestion->Execute(f)) {
            std::fprintf(stderr, "%s\n", qPrintable(ConexionGestion->ErrDescription()));
            return 1;
        }

    int estado = 0;
    {
        FRMAprobarCotizaciones ventana;
        ventana.resize(1360, 520);
        ventana.show();
        // Keeps the window by reference, so it lives in the same block. A failed save is
        // remembered in estado and the next capture still goes ahead.
        const auto capturo = [&](const char *archivo) {
            if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
                estado = 1;
        };
        // The window consults its sheets before the first image and before option 6, which needs a
        // sheet to compare.
        ventana.Consulto();
        capturo("FRMAprobarCotizaciones-Planillas.png");
        // Option 6 is also the mode in which the approval tests fill their grid for the first
        // level.
        ventana.Procesar(QStringLiteral("6"));
        capturo("FRMAprobarCotizaciones-Comparacion.png");
        // The last supplier's block, quoted in dollars, with its blank item.
        if (auto *g = ventana.findChild<GrillaComparacion *>())
            g->scrollToItem(g->item(3, g->columnCount() - 1));
        // Row 3 is item 02, after item 01 on row 2, and the last column belongs to the last
        // supplier, so scrolling to that cell brings the right end of the grid into view. If the
        // window has no comparison grid nothing scrolls, and the image is saved all the same.
        capturo("FRMAprobarCotizaciones-Comparacion-Dolares.png");
    }
    // The window's block has ended by now, so it is destroyed while the connection is still open.
    ConstantesInicio::CierroConexiones();
    return estado;
}
