// Draws the counter invoicing window of a small SQLite company: the header before it is
// accepted, a cash sale with three items (the first by sizes) on its items tab, its payment
// with change to give and its totals, and the totals of a sale in Uruguay, and saves them as
// PNG images: captura_mostrador <folder>. Run it under a 1366 x 768 display (Xvfb) to look at
// the real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EmpresaDeCaptura.h"
#include "FRMFacturacionMostrador.h"
#include "GrillaArreglo.h"
#include "PanelCobro.h"
#include "TablaDeCampos.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One item of a sale as plain literals, turned into the window's item record by the callback in
// Vendo.
struct Linea
{
    const char *articulo;
    const char *descripcion;
    double cantidad, precio;
    // Quantities by size, whose sum has to agree with cantidad: the first article has 0+1+2+1+0+1
    // = 5. Positions left out of the braces are zero, so {} means an article without sizes.
    std::array<float, 15> talles;
};

// A cash sale to customer 1 with the lines given, its header accepted and its items entered.
void Vendo(FRMFacturacionMostrador &venta, QList<Linea> lineas)
{
    // FA and the condition 01 set further down are keys of the rows main inserts as SI121FA and
    // SI08101, so those rows must exist before this runs.
    qobject_cast<ComboMultiColumna *>(venta.Control(QStringLiteral("COMCodMovimiento")))
        ->setValor(QStringLiteral("FA"));
    qobject_cast<QLineEdit *>(venta.Control(QStringLiteral("TXTProveedor")))
        ->setText(QStringLiteral("1"));
    venta.show();
    Campos::AjustoAPantalla(venta);
    venta.Continuo();
    qobject_cast<ComboMultiColumna *>(venta.Control(QStringLiteral("COMCondCompra")))
        ->setValor(QStringLiteral("01"));
    // Hands over one line per call and returns false once the list is empty, which ends the
    // loading. It holds a reference to Vendo's own copy of the list, so the loading has to finish
    // before Vendo returns; main's list stays whole for the second sale.
    venta.ArtFacCarga = [&lineas](SesionFacturacion::RegistroItem &r) {
        if (lineas.isEmpty())
            return false;
        const Linea l = lineas.takeFirst();
        r.Articulo = QString::fromLatin1(l.articulo);
        r.Descripcion = QString::fromUtf8(l.descripcion);
        r.Cantidad = l.cantidad;
        r.Bultos = l.cantidad;
        r.Precio = l.precio;
        r.CantidadTalle = l.talles;
        r.Deposito = QStringLiteral("01");
        return true;
    };
    venta.Items()->Tecla(45);
    // Moves off the first row and back, so row 0 is the current one when the picture is taken.
    venta.Items()->Tabla()->setFilaActual(1);
    venta.Items()->Tabla()->setFilaActual(0);
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication removes the options Qt itself understands from argc and argv, so the check
    // below counts what is left.
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_mostrador <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Deletes its folder when main returns, so it is declared here to outlast every window.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.FechaTrabajo = QDate(2026, 6, 1);
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DialogosDePrueba dialogos;

    const char *filas[][2] = {
        {"SI121FA", "Factura        FC    S                                      +"},
        {"SI121TI", "Ticket         TQ    S                                      +"},
        {"SI121RC", "Recibo         RC"},
        {"SI2610001", "Casa Central"},
        {"SI08101", "Contado                       SS    V"},
        {"SI08102", "Cuenta Corriente 30 días             V"},
        {"SI24101", "Venta en plaza"},
        {"SI021C01", "Resp. Inscripto01AA"},
        {"SI021I08", "Internos          A"},
        {"SI021A01", "IVA 21            D        21.00                             1"},
        {"SI191Z1   1", "35  36  37  38  39  40  41  42  "},
    };
    // The texts are laid out in columns, so their inner blanks are data. Each is padded to 100
    // characters, and fromUtf8 keeps accents such as the one in "30 días".
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion).leftJustified(100)});
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Gómez, Ana')"));
    ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR,CONDVTA,VENDEDOR) "
        "VALUES ('0000001','Calzados del Centro S.R.L.','01','S','N','01','001')"));
    // Z1 ties the first article to the size row SI191Z1 above; the other two have no size code.
    // The numbers must match those of the sale lines below.
    for (const auto &[numero, descripcion, talle] :
         {std::tuple{"100035", "Zapatilla urbana cuero", "Z1"},
          std::tuple{"200410", "Medias deportivas x3", ""},
          std::tuple{"300002", "Plantillas de gel", ""}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR,CODTALLE) "
                           "VALUES (?,?,'01','N',?)"),
            QVariantList{QString::fromLatin1(numero), QString::fromUtf8(descripcion),
                         QString::fromLatin1(talle)});
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    // Two decimals here go with the two in each format mask below; change them together.
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoPrecios = QStringLiteral("########,##0.00");
    DatosGenerales.FormatoCantidades = QStringLiteral("#######0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QString::fromUtf8("Dólares");

    // Continuo is not called on this window, so its picture shows the header still open.
    FRMFacturacionMostrador ventana;
    qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMCodMovimiento")))
        ->setValor(QStringLiteral("FA"));
    qobject_cast<QLineEdit *>(ventana.Control(QStringLiteral("TXTProveedor")))
        ->setText(QStringLiteral("0000001"));
    ventana.show();
    Campos::AjustoAPantalla(ventana);
    // Becomes 1 at the first picture that fails and is not set back, so the remaining pictures are
    // still tried.
    int estado =
        GuardoCaptura(ventana, carpeta + QStringLiteral("FRMFacturacionMostrador.png")) ? 0 : 1;

    // The lines come to 244500 + 20800 + 14700 = 280000. Even with 21% added on top that is
    // 338800, so the 350000 paid in cash below leaves change.
    const QList<Linea> lineas = {
        {"100035", "Zapatilla urbana cuero", 5, 48900.00, {0, 1, 2, 1, 0, 1}},
        {"200410", "Medias deportivas x3", 4, 5200.00, {}},
        {"300002", "Plantillas de gel", 2, 7350.00, {}}};
    {
        FRMFacturacionMostrador venta;
        Vendo(venta, lineas);
        auto *pestanias = venta.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
        if (!GuardoCaptura(venta, carpeta + QStringLiteral("FRMFacturacionMostradorItems.png")))
            estado = 1;
        pestanias->setCurrentIndex(1);
        venta.Cobro()->TXTEfectivoML()->setValor(350000);
        // Run after the cash amount is set and before the picture is saved, so that the picture
        // can show the result.
        venta.Cobro()->Calculo(0, 0, 1);
        if (!GuardoCaptura(venta, carpeta + QStringLiteral("FRMFacturacionMostradorCobro.png")))
            estado = 1;
        pestanias->setCurrentIndex(2);
        if (!GuardoCaptura(venta, carpeta + QStringLiteral("FRMFacturacionMostradorTotales.png")))
            estado = 1;
    }
    // The same sale in Uruguay: its taxes under their own names.
    DatosGenerales.PAIS = QStringLiteral("U");
    {
        // A new window, built after PAIS changes; the previous sale's window was destroyed at the
        // end of its block.
        FRMFacturacionMostrador venta;
        Vendo(venta, lineas);
        venta.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setCurrentIndex(2);
        if (!GuardoCaptura(venta,
                           carpeta + QStringLiteral("FRMFacturacionMostradorTotalesUruguay.png")))
            estado = 1;
    }

    // Dialogs raised during the run are written to stderr for the reader; they do not change the
    // exit code.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Closes the connections before the temporary folder is removed on return.
    ConstantesInicio::CierroConexiones();
    return estado;
}
