// Draws the invoiced-items listing window over a small SQLite company and prints its listing
// on the program's PDF printer: captura_listados_items <folder> leaves there the window's PNG
// image and the listing's PDF (pdftoppm turns its pages into images). Run it under a display
// (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMListadosItems.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with an invoice and a credit note, draws the listing window over them,
// and then prints the listing from the request that this same window builds. The rows are inserted
// through the global ConexionGestion, and the shared DatosGenerales gives the period, so both are
// ready before the window is built. Capture and print are tried one after the other, and a failure
// of either makes the exit code 1. A missing folder argument gives 2.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_items <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    // Both vouchers, of 12 and 13 March, must fall within this period for the listing to have
    // something to show.
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);

    // The amounts agree with one another so that the printed columns can be checked by hand. Units
    // by price give each total (3 x 90 = 270, 12 x 5 = 60, 1 x 90 = 90), and the taxed amount plus
    // the VAT gives it again (223.14 + 46.86 = 270). The credit note is stored with positive
    // amounts; what sets it apart is its code row, which ends in a minus where the invoice's ends
    // in a plus.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Expreso Sur')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Factura A      FC    S"
        "                                     +')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121NA','Crédito A      NC    E"
        "                                     -')",
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Ferretería Norte')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('V01','Pérez Juan')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A00001','Clavos de 2 pulgadas')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A00002','Tornillos autorroscantes')",
        "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,VENDEDOR,TRANSPORTE,"
        "CONDVENTA,COTIZACION,USUARIO,MONEDAORIG) VALUES ('2026-03-12','FA','000100000007','A',"
        "'0000001','V01','001','01',1,'ANA','L')",
        "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,BULTOS,UNIDADES,"
        "PRECIOML,TOTALML,PRECVTAML,GRAVT1ML,IVAT1ML) VALUES ('2026-03-12','FA','000100000007',"
        "'A','0001','A00001',3,3,90,270,100,223.14,46.86)",
        "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,BULTOS,UNIDADES,"
        "PRECIOML,TOTALML,PRECVTAML,GRAVT1ML,IVAT1ML) VALUES ('2026-03-12','FA','000100000007',"
        "'A','0002','A00002',1,12,5,60,5,49.59,10.41)",
        "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,VENDEDOR,TRANSPORTE,"
        "CONDVENTA,COTIZACION,USUARIO,MONEDAORIG) VALUES ('2026-03-13','NA','000100000002','A',"
        "'0000001','V01','001','01',1,'ANA','L')",
        "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,BULTOS,UNIDADES,"
        "PRECIOML,TOTALML,PRECVTAML,GRAVT1ML,IVAT1ML) VALUES ('2026-03-13','NA','000100000002',"
        "'A','0001','A00001',1,1,90,90,100,74.38,15.62)",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    // The printer is defined with the output folder before the listing is opened, so that the PDF
    // lands beside the PNG.
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Listados PDF"), carpeta);
    int estado = 0;
    FRMListadosItems ventana;
    ventana.show();
    if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadosItems.png")))
        estado = 1;
    // Starts from the window's own request instead of an empty one, so the print keeps the
    // criteria just drawn and adds values and summary to them. Normalizo comes after those two
    // changes because it has to see the final options.
    ListadoItems::Pedido p = ventana.Pedido();
    p.valorizado = p.resumen = true;
    ListadoItems::Normalizo(p);
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    r.PDFArchivo = QStringLiteral("ListadoItems");
    if (!ListadoItems::Imprimo(r, p, [] { return false; }))
        estado = 1;
    // Closed while the temporary company's folder still exists; its destructor removes it on
    // return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
