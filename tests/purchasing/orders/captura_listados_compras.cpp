// Draws the purchase-order listings window and the received-items listing window over a small
// SQLite company and prints a listing of each on the program's PDF printer:
// captura_listados_compras <folder> leaves there the windows' PNG images and the listings' PDFs
// (pdftoppm turns their pages into images). Run it under a display (Xvfb) to look at the real
// drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMListadosItemsRecibidos.h"
#include "FRMListadosOrdenesCompras.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "VentanasCompras.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// The listing printed into `nombre`.pdf of the folder; false when it kept nothing.
bool imprimo(const QString &nombre, const std::function<bool(RegistroListado &)> &listado)
{
    // A new record for each listing, so nothing set for the first one carries over to the second.
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    // A fixed date, so the one printed does not change with the day of the run.
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    // The name goes in once the listing is open and before `listado` prints, so each listing ends
    // in a PDF of its own.
    r.PDFArchivo = nombre;
    return listado(r);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs the application object before any widget is created.
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_compras <carpeta>\n");
        return 2;
    }
    // The slash is added here so that file names can simply be appended; a folder already typed
    // with one still works.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared before the windows and destroyed after them: the folder with the company's database
    // is deleted when main returns, once the connections are closed.
    QTemporaryDir empresa;
    VentanasCompras::Registro();
    // Status 1 covers this and any failed image or listing; 2 is kept for a missing argument.
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    // Covers the dates of the rows below: the order of 10 March, the receipt of the 12th and the
    // expected reception of the 20th.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);

    // One order with two lines in different states: A00001 has 3 of 10 units received, so 7 are
    // pending, and A00002 has none of its 250. The receipt charges those 3 units at 90, the price
    // of 100 less the order's 10 % discount, which makes 270.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Expreso Sur')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121OC','Orden Compra')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','Factura Prov.  FP    E')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000001','Metalúrgica Andes')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A00001','Clavos de 2 pulgadas')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A00002','Tornillos autorroscantes')",
        "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,CONDCOMPRA,TRANSPORTE,CONGELA,MONEDAINGR,"
        "FECEMISION,FECRECEP,BONIFICA1,REFERENCIA,ENTREGA) VALUES ('0000001','000100000001','OC',"
        "'01','001','S','L','2026-03-10','2026-03-20',10,'R-7','Depósito Central')",
        "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,CANTREC,"
        "BULTREC,CUMPLIDO,FECRECEP,DEPENTRADA) VALUES ('0000001','000100000001','001','A00001',"
        "100,10,10,3,3,'N','2026-03-20','01')",
        "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,CANTREC,"
        "BULTREC,CUMPLIDO,FECRECEP,DEPENTRADA) VALUES ('0000001','000100000001','002','A00002',"
        "1234.5,250,250,0,0,'N','2026-03-20','01')",
        "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,TRANSPORTE,CONDVENTA,"
        "COTIZACION,USUARIO,MONEDAORIG) VALUES ('2026-03-12','FP','000100000007','A','0000001',"
        "'001','01',1,'ANA','L')",
        "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,BULTOS,UNIDADES,"
        "PRECIOML,TOTALML) VALUES ('2026-03-12','FP','000100000007','A','0001','A00001',3,3,90,"
        "270)",
    };
    // Run in the order written, through the connection opened above; fromUtf8 keeps the accents of
    // the names.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    // The printer has to be defined before the first call to imprimo, which sends its listing
    // there; the PDFs go to the same folder as the images.
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Listados PDF"), carpeta);
    // A failure is noted and the run goes on, so one bad image does not cost the other files.
    int estado = 0;
    {
        FRMListadosOrdenesCompras ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadosOrdenesCompras.png")))
            estado = 1;
        // The request comes from the window as it opened, with nothing typed, so the PDF matches
        // the options seen in the image.
        ListadoOrdenesCompra::Pedido p = ventana.Pedido();
        ListadoOrdenesCompra::Normalizo(p);
        if (!imprimo(QStringLiteral("ListadoOrdenesCompra"), [&p](RegistroListado &r) {
                return ListadoOrdenesCompra::Imprimo(r, p, [] { return false; });
            }))
            estado = 1;
    }
    {
        FRMListadosItemsRecibidos ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadosItemsRecibidos.png")))
            estado = 1;
        ListadoItemsRecibidos::Pedido p = ventana.Pedido();
        // Changed in the request and not in the window, so the PDF carries both options although
        // the image was saved before. Normalizo comes after, to work on the final values.
        p.valorizado = p.resumen = true;
        ListadoItemsRecibidos::Normalizo(p);
        if (!imprimo(QStringLiteral("ListadoItemsRecibidos"), [&p](RegistroListado &r) {
                return ListadoItemsRecibidos::Imprimo(r, p, [] { return false; });
            }))
            estado = 1;
    }
    // Both windows are gone by now, each closed with its block, so none is left using the
    // connection.
    ConstantesInicio::CierroConexiones();
    return estado;
}
