// Draws the requisitions window over a small SQLite company, on its browse panel and on the
// entry panel of a requisition being modified, and the item dialog of one of its items, and
// saves them as PNG images: captura_requerimientos <folder>. Run it under a display (Xvfb) to
// look at the real drawing.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArtREQCarga.h"
#include "FRMRequerimientos.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with the catalogue rows, articles, supplier and two requisitions that
// the requisitions window needs, then captures it while browsing and while modifying. The item
// dialog is captured last, on an item built in memory with the same figures as a stored one. A
// failed capture does not stop the others but makes the exit code 1, as does a company that does
// not open; a missing folder gives 2. The windows are destroyed at the end of their block, before
// the connections close.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_requerimientos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    PerfilUsuario = QStringLiteral("JEFE");
    // The stock period spans all of 2026 and so takes in the issue dates of both requisitions, 2
    // and 5 March.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
    // The requisitions differ on purpose: 00000001 has a first-level approver and no items,
    // 00000002 has no approver and two items. Only the second gives the entry panel item lines to
    // draw.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI781D01','Compras','Compras')",
        "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES ('SI751S01','Mantenimiento',"
        "'Mantenimiento')",
        "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02) VALUES ('SI811GEN','General',"
        "'General','S')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011UN','Unidad')",
        "INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES ('JEFE','D01','S01')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,PRESCOMPRA,DOBLEMED) VALUES ('A1','Tornillo "
        "hexagonal 1/4','UN','N'),('A2','Tuerca 1/4','UN','N')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042','Bulonera del Sur SA')",
        "INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,REQAPROB2,USRAPROB1,OBSER) VALUES "
        "('D01','00000001','2026-03-02','S','JEFE','Para el taller'),('D01','00000002',"
        "'2026-03-05','S',NULL,NULL)",
        "INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,PRESENT,BULTOS,CANTIDAD,"
        "PRECIO,PROVEEDOR,SECTOR,COMPRADOR,SOLICITANTE) VALUES ('D01','00000002','01','A1','UN',"
        "100,100,0.5,'0000042','S01','GEN','Pérez'),('D01','00000002','02','A2','UN',100,100,"
        "0.25,'0000042','S01','GEN','Pérez')",
    };
    // The rows hold an accented name, "Pérez", so they are decoded as UTF-8. Decoded as Latin-1,
    // the accent would reach the database as two wrong characters.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    {
        FRMRequerimientos ventana;
        ventana.resize(1200, 700);
        ventana.show();
        // Takes the widget as a parameter because the same step saves both the main window and the
        // item dialog.
        const auto capturo = [&](QWidget &w, const char *archivo) {
            if (!GuardoCaptura(w, carpeta + QString::fromLatin1(archivo)))
                estado = 1;
        };
        ventana.Consulto();
        // The row is chosen before the browse capture, so the image shows it, and before "M"
        // starts the modification.
        ventana.findChild<BrowseGrid *>(QStringLiteral("Tabla"))->VoyAFila(1);
        capturo(ventana, "FRMRequerimientos-Consulta.png");
        ventana.Procesar(QStringLiteral("M"));
        capturo(ventana, "FRMRequerimientos-Carga.png");
        // Repeats item 01 of requisition 00000002 by hand, since the dialog is given an item and
        // not a key to read. Members that are not named, such as the price, keep their defaults.
        // The item is declared before the dialog, so it outlives it.
        ItemCompra item{.departamento = QStringLiteral("D01"),
                        .emision = QDate(2026, 3, 5),
                        .articulo = QStringLiteral("A1"),
                        .descripcion = QStringLiteral("Tornillo hexagonal 1/4"),
                        .presentacion = QStringLiteral("UN"),
                        .bultos = 100,
                        .cantidad = 100,
                        .proveedor = QStringLiteral("0000042"),
                        .razonSocial = QStringLiteral("Bulonera del Sur SA"),
                        .sector = QStringLiteral("S01"),
                        .comprador = QStringLiteral("GEN"),
                        .solicitante = QStringLiteral("Pérez")};
        FRMArtREQCarga dialogo(item);
        dialogo.resize(720, 460);
        // Shown with show() and not exec(), which would wait for someone to close the dialog and
        // never reach the capture.
        dialogo.show();
        capturo(dialogo, "FRMArtREQCarga.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
