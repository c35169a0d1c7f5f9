// Draws the order listings window over a small SQLite company and prints its listing by
// customer on the program's PDF printer: captura_listados_pedidos <folder> leaves there the
// window's PNG image and the listing's PDF (pdftoppm turns its page into an image). Run it under
// a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMListadosPedidos.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// The company is opened and filled first, then the window is drawn, and the listing is printed
// from the request that same window gives. It returns 2 without a folder, and 1 when the company
// does not open, the image is not saved or the listing does not print.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_listados_pedidos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Outlives the window and the listing, which are made in an inner block, and removes its
    // folder on leaving `main`.
    QTemporaryDir empresa;
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    // March 2026 holds both dates of the order below, issued on the 10th and due on the 20th.
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);

    // One order with two items in different states: the first has 3 of its 10 units invoiced,
    // which leaves 7, and the second none of its 250. At 1234.5 the second comes to 308625,
    // against 1000 for the whole first item.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI04101','Pendiente')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Expreso Sur')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Cuenta Corriente')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Pedido Normal')",
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPCREDITO) VALUES ('0000001','Almacén Norte',"
        "1000)",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A00001','Clavos de 2 pulgadas')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A00002','Tornillos autorroscantes')",
        "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,CONDVENTA,TRANSPORTE,CONGELA,ESTADO,"
        "FECEMISION,FECRECEP,BONIFICA1,REFERENCIA,ENTREGA) VALUES ('P','0000001','000100000001',"
        "'FA','01','001','S','01','2026-03-10','2026-03-20',10,'R-7','Depósito Central')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,CANTFAC,"
        "BULTFAC,CUMPLIDO,FECRECEP) VALUES ('P','0000001','000100000001','001','A00001',100,10,10,"
        "3,3,'N','2026-03-20')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,CANTFAC,"
        "BULTFAC,CUMPLIDO,FECRECEP) VALUES ('P','0000001','000100000001','002','A00002',1234.5,"
        "250,250,0,0,'N','2026-03-20')",
    };
    // The texts have accents, so they are converted from UTF-8.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    {
        // Set before the window is built, as the mode is not a constructor argument. The enclosing
        // block destroys the window before the connections are closed.
        ParametroFormulario = QStringLiteral("P");
        FRMListadosPedidos ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMListadosPedidos.png")))
            estado = 1;
        // The window's request as it stands on opening, with nobody having touched its fields. It
        // is normalized in place before it reaches the printing.
        ListadoPedidos::Pedido p = ventana.Pedido();
        ListadoPedidos::Normalizo(p);
        // The printer has to be defined before the listing is opened, and it already carries the
        // destination folder.
        ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Listados PDF"), carpeta);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        // Just the base name, without the folder, and given before the printing starts.
        r.PDFArchivo = QStringLiteral("ListadoPedidos");
        // The callback answers false whenever it is asked. A failed printing marks the exit code
        // but leaves the image already saved.
        if (!ListadoPedidos::Imprimo(r, p, [] { return false; }))
            estado = 1;
    }
    // Comes after the block, with the window and the listing's record already gone, and before the
    // temporary folder is removed.
    ConstantesInicio::CierroConexiones();
    return estado;
}
