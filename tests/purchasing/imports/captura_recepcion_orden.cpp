// Draws the import-order reception window on its two tabs with an order's items loaded (the
// first row's sizes with their stock under the grid), and its item dialog over an item with
// serials, over a small SQLite company, and saves them as PNG images:
// captura_recepcion_orden <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMArtRecOrdenCarga.h"
#include "FRMRecepcionOrden.h"
#include "GrillaArreglo.h"
#include "RecepcionOrdenDePrueba.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

// Exit code 2 means that no folder was given, and 1 that the company did not open, the window did
// not accept the order or an image was not saved. The rows are written first, then the reception
// window is driven as a user would drive it, and the item dialog is drawn twice from records
// filled by hand.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_recepcion_orden <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    PruebasRecepcionOrden::DecimalesRecepcionOrden();
    DatosGenerales.Sucursal = QStringLiteral("0001");
    // Amounts and prices share a mask with a thousands separator, while quantities and packages
    // share one without it. They are set before any window is built.
    DatosGenerales.FormatoImportes = DatosGenerales.FormatoPrecios =
        QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoCantidades = DatosGenerales.FormatoBultos =
        QStringLiteral("#########0.00");
    for (const QString &f : PruebasRecepcionOrden::FilasEmpresaRecepcionOrden())
        ConexionGestion->Execute(f);
    // Adds one row to TABLAS. The values are bound as parameters, so the texts need no quoting.
    const auto tabla = [](const char *clave, const char *funcion) {
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QLatin1String(clave), QString::fromUtf8(funcion)});
    };
    tabla("SI15101", "Central");
    tabla("SI10102", "China");
    tabla("SI06101", "Buenos Aires");
    tabla("SI2610001", "Casa Central");
    tabla("SI16101", "Caja x 10");
    // Each size name takes four characters filled with blanks, so this text holds S, M, L and XL
    // in 16 characters. Dropping a blank would move the names after it out of their places.
    tabla("SI191T1   1", "S   M   L   XL  ");
    // Gives P1 the size code T1, the one in the key of the size names just inserted. This is what
    // makes the first row an article with sizes.
    ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'P1'"));
    const QString orden = QStringLiteral("00000001");
    PruebasRecepcionOrden::GraboOrdenImportacion(orden);
    PruebasRecepcionOrden::GraboItemOrden(orden, "001", "P1", 4, 40, 5, 220, "0000030",
                                          "000100000012");
    PruebasRecepcionOrden::GraboItemOrden(orden, "002", "S1", 2, 2, 30, 64);
    PruebasRecepcionOrden::GraboItemOrden(orden, "003", "D1", 1, 1, 120, 130);
    // The sizes add up to 10 + 20 + 10 = 40, the figure given for item 001 above.
    ConexionGestion->Execute(QStringLiteral("UPDATE OIITEMS SET CANTARECT01 = 10, CANTARECT02 = "
                                            "20, CANTARECT03 = 10 WHERE ITEM = '001'"));
    // The stock by size, 5 + 7, matches the 12 units of the row. The size columns used here start
    // at TALLE00, while those of the order item above start at CANTARECT01.
    ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS,TALLE00,TALLE01) "
        "VALUES ('P1','01','0','0',12,12,5,7)"));

    int estado = 0;
    // Saves one window and remembers a failure in estado, which never goes back to 0, so one bad
    // image gives exit code 1 without stopping the rest.
    const auto capturo = [&](QWidget &ventana, const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    {
        FRMRecepcionOrden ventana;
        ventana.resize(1180, 640);
        ventana.show();
        // Fills and accepts an item's record in code, so that nobody has to answer a dialog. S1
        // gets two serials, one for each of its 2 units, and each record gets a batch. It has to
        // be set before Continuo, which loads the order.
        ventana.ArtRecCarga = [](RegistroItemRecepcion &r) {
            if (r.Articulo == QLatin1String("S1")) {
                r.Series[0] = QStringLiteral("RAD-000101");
                r.Series[1] = QStringLiteral("RAD-000102");
            }
            r.Partida = QStringLiteral("L2026-03");
            return RegistroItemRecepcion::Aceptado;
        };
        ventana.PreguntoAutomatica = [] { return true; };
        // Types into a control found by its name. The name must belong to a QLineEdit, because the
        // cast gives null for another kind of control and the result is used directly.
        const auto texto = [&ventana](const char *nombre, const char *valor) {
            qobject_cast<QLineEdit *>(ventana.Control(QLatin1String(nombre)))
                ->setText(QLatin1String(valor));
        };
        // Short forms as a user would type them; the order was saved as 00000001.
        texto("TXTOrdenImp", "1");
        texto("TXTSecuencia", "1");
        texto("TXTHistorico", "0");
        qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMCodMovimiento")))
            ->setValor(QStringLiteral("IM"));
        // Taken before Continuo, so the image shows the window with only the order's key and the
        // movement code filled in.
        capturo(ventana, "FRMRecepcionOrden-Cabecera.png");
        if (!ventana.Continuo())
            return 1;
        texto("TXTDespacho", "26001IC04000123X");
        qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMAduana")))
            ->setValor(QStringLiteral("01"));
        qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMOrigen")))
            ->setValor(QStringLiteral("02"));
        texto("TXTNroRealS", "0003");
        texto("TXTNroReal", "00000123");
        capturo(ventana, "FRMRecepcionOrden-DatosBasicos.png");
        ventana.Pestanias()->setCurrentIndex(1);
        // On the first row, whose article has sizes.
        QTableView *items = ventana.Tabla()->Vista();
        items->setCurrentIndex(items->model()->index(0, 1));
        capturo(ventana, "FRMRecepcionOrden-Items.png");
    }
    {
        // The dialog is built straight from a record, without the reception window. The quantities
        // by size, 10, 20 and 10, add up to the 40 units of the item.
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("P1");
        r.Descripcion = QStringLiteral("Perno");
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = 40;
        r.CantTalle = {10, 20, 10};
        r.Precio = 550;
        r.ItemOrden = QStringLiteral("001");
        FRMArtRecOrdenCarga dialogo(r);
        dialogo.show();
        capturo(dialogo, "FRMArtRecOrdenCarga-Talles.png");
    }
    {
        // The article with serials: two units and two serial numbers. Unlike the first record, it
        // carries a supplier and a purchase order, so the image shows those fields filled.
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("S1");
        r.Descripcion = QStringLiteral("Radio");
        r.Deposito = QStringLiteral("01");
        r.CambiaDeposito = QStringLiteral("N");
        r.Cantidad = r.Bultos = 2;
        r.Precio = 3200;
        r.ItemOrden = QStringLiteral("002");
        r.Series[0] = QStringLiteral("RAD-000101");
        r.Series[1] = QStringLiteral("RAD-000102");
        r.Proveedor = QStringLiteral("0000030");
        r.NombreProveedor = QStringLiteral("Treinta S.R.L.");
        r.OrdenCompra = QStringLiteral("000100000012");
        FRMArtRecOrdenCarga dialogo(r);
        dialogo.show();
        capturo(dialogo, "FRMArtRecOrdenCarga.png");
    }
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    ConstantesInicio::CierroConexiones();
    return estado;
}
