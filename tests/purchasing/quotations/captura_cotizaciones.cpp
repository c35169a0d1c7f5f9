// Draws the supplier assignment window on its items and on its manual panel, the emission of
// requests for quotation, and the supplier-article relation window on its grid and on a row
// being modified, over a small SQLite company, and saves them as PNG images:
// captura_cotizaciones <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMAsignacionProveedores.h"
#include "FRMEmisionPedCotizacion.h"
#include "FRMRelacionProvArt.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Fills the company, then opens one window per block, so that each is destroyed before the next
// and all of them before the connections close. It returns 2 for wrong usage and 1 when the
// company does not open or an image is not saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_cotizaciones <carpeta>\n");
        return 2;
    }
    // The slash is added here because the file names are simply appended to the folder.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // The directory and what it holds are deleted when main returns, so the connections are closed
    // before that, at the end.
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DirectorioEmpresaActual = empresa.path() + QLatin1Char('/');
    // Item 01 below has this user as its buyer, while item 02 has GENERICO, so the captures have
    // one item of each kind to work with.
    PerfilUsuario = QStringLiteral("COMPRAS");
    // The requisition of 2026-05-10 and the assignment of 2026-05-12 fall inside this period; the
    // items' due date, 2026-06-01, falls outside it.
    DatosGenerales.PeriodoStock.IngresoDesde = {2026, 5, 1};
    DatosGenerales.PeriodoStock.IngresoHasta = {2026, 5, 31};
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    // Article A1 is related to both suppliers and A2 to the second one alone. Item 01 already has
    // a supplier line in REQPROV and item 02 has none, so the drawing has both situations. The
    // requisition goes in before its items, and these before the supplier line.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI771P','Pesos')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI771D','Dolares')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo hexagonal 8 mm')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A2','Tuerca autofrenante')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD) VALUES ('0000001',"
        "'Bulonera del Sur SA','Av. Mitre 1200','Avellaneda')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD) VALUES ('0000002',"
        "'Ferretera Industrial SRL','Calle 9 455','La Plata')",
        "INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,CANULTCPRA,PRECIO,MONEDA) VALUES "
        "('0000001','A1','2026-03-02',500,12.5,'P')",
        "INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,CANULTCPRA,PRECIO,MONEDA) VALUES "
        "('0000002','A1','2026-04-18',200,13.1,'P')",
        "INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,CANULTCPRA,PRECIO,MONEDA) VALUES "
        "('0000002','A2','2026-04-18',1000,2.4,'P')",
        "INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,REQAPROB2,OBSER) VALUES "
        "('D01','00000001','2026-05-10','N','Reposición mensual')",
        "INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,PRESENT,BULTOS,CANTIDAD,FECVENC,"
        "COMPRADOR,SECTOR) VALUES ('D01','00000001','01','A1','UN',2,500,'2026-06-01','COMPRAS',"
        "'MANT')",
        "INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,PRESENT,BULTOS,CANTIDAD,FECVENC,"
        "COMPRADOR,SECTOR) VALUES ('D01','00000001','02','A2','UN',1,1000,'2026-06-01',"
        "'GENERICO','MANT')",
        "INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,PRESENT,BULTOS,CANTIDAD,FECASIG,"
        "ESTADO) VALUES ('D01','00000001','01','0000002','UN',2,500,'2026-05-12','N')",
    };
    // The texts are read as UTF-8 because one of them has an accent, in "Reposición".
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    // An image that cannot be saved marks the run as failed but does not end it, so the remaining
    // windows are still drawn.
    const auto capturo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        FRMAsignacionProveedores ventana;
        ventana.resize(1200, 640);
        ventana.show();
        // The widget is found by its object name and set through a Qt property, so renaming it in
        // the window breaks this line. It is set before Listo, while the window is still being
        // prepared.
        ventana.findChild<QWidget *>(QStringLiteral("COMCondicion"))
            ->setProperty("currentIndex", 0);
        ventana.Listo();
        // Row 0 is made current so that both images start from a known item. The grid is captured
        // first, since M takes the window to its manual panel.
        ventana.Items()->VoyAFila(0);
        capturo(ventana, "FRMAsignacionProveedores-Items.png");
        ventana.Procesar(QStringLiteral("M"));
        capturo(ventana, "FRMAsignacionProveedores-Manual.png");
    }
    {
        FRMEmisionPedCotizacion ventana;
        ventana.show();
        capturo(ventana, "FRMEmisionPedCotizacion.png");
    }
    {
        FRMRelacionProvArt ventana;
        ventana.resize(1000, 520);
        ventana.show();
        // The grid has to be saved before M, which leaves the window on the row being modified.
        capturo(ventana, "FRMRelacionProvArt-Grilla.png");
        ventana.Procesar(QStringLiteral("M"));
        capturo(ventana, "FRMRelacionProvArt-Propiedades.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
