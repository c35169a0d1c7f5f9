// Draws the wholesale invoice window of a small SQLite company, with a delivery-note code chosen
// after an invoice, then an invoice whose header was accepted, the export data of an invoice of
// letter E, and an invoice with three lines on its items and totals tabs, and saves them as PNG
// images: captura_facturacion <folder>. Run it under a 1366 x 768 display (Xvfb) to look at the
// real drawing.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EmpresaDeCaptura.h"
#include "FRMFacturacion.h"
#include "TablaDeCampos.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Saves five drawings of the wholesale invoice window: its header not yet accepted, an accepted
// invoice, the export data of a second customer, and the items and totals tabs of an invoice with
// three lines. The codes, customers and articles are inserted through the global ConexionGestion,
// and the shared DatosGenerales is filled before the windows that use it are built. Each window is
// driven as a user would: code, customer, show, Continuo, and then its tabs. A capture that fails
// sets the exit code to 1 without stopping the following ones.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_facturacion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.FechaTrabajo = QDate(2026, 6, 1);
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DialogosDePrueba dialogos;

    // The spaces inside these texts count, because the fields are told apart by column. In
    // "Factura        FC    S" the name fills columns 1 to 15, FC stands at 16 and S at 22;
    // removing one space would shift the fields after it.
    const char *filas[][2] = {
        {"SI121FA", "Factura        FC    S"},
        {"SI121RM", "Remito         RE    S"},
        {"SI121CR", "Nota Crédito   NC    E"},
        {"SI2610001", "Casa Central"},
        {"SI2610002", "Sucursal Norte"},
        {"SI08101", "Contado                                    V"},
        {"SI08102", "Cuenta Corriente 30 días"},
        {"SI071001", "Retira el cliente"},
        {"SI24101", "Venta en plaza"},
        {"SI281200", "Argentina"},
        {"SI281212", "Uruguay"},
        {"SI021C01", "Resp. Inscripto01AA"},
        {"SI021I08", "Internos          A"},
        {"SI021A01", "IVA 21            D        21.00                             1"},
        {"SI021C05", "Exterior       05E"},
    };
    // The text becomes a QString before it is padded to 100 characters, so an accented letter
    // takes one place: "Nota Crédito" is 12 characters and three spaces bring NC to column 16.
    // Padding the UTF-8 bytes would count that letter as two.
    for (const auto &[clave, funcion] : filas)
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromUtf8(clave), QString::fromUtf8(funcion).leftJustified(100)});
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Gómez, Ana')"));
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    // The customers differ in what decides the voucher letter. Condition 01 leads to row SI021C01,
    // with A after the code, and 05 to SI021C05, with E; country 212 matches the Uruguay row
    // SI281212.
    for (const auto &[numero, nombre, impuesto, pais] :
         {std::tuple{"0000001", "Ferretería del Puerto S.A.", "01", ""},
          std::tuple{"0000002", "Importadora Montevideo S.R.L.", "05", "212"}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR,"
                           "CONDVTA,VENDEDOR,TRANSPORTE,PAISENT,INCOTERMS,"
                           "TIPOEXPORTACION) VALUES (?,?,?,'S','N','02','001','001',?,?,?)"),
            QVariantList{QString::fromUtf8(numero), QString::fromUtf8(nombre),
                         QString::fromUtf8(impuesto), QString::fromUtf8(pais),
                         QStringLiteral("CIF"), QStringLiteral("1")});

    FRMFacturacion ventana;
    // The name and the class must both agree with the window's control, since qobject_cast gives a
    // null pointer for a control of another class and the result is used at once.
    qobject_cast<ComboMultiColumna *>(ventana.Control(QStringLiteral("COMCodMovimiento")))
        ->setValor(QStringLiteral("RM"));
    qobject_cast<QLineEdit *>(ventana.Control(QStringLiteral("TXTProveedor")))
        ->setText(QStringLiteral("0000001"));
    ventana.show();
    Campos::AjustoAPantalla(ventana);
    int estado = GuardoCaptura(ventana, carpeta + QStringLiteral("FRMFacturacion.png")) ? 0 : 1;

    // The header of an invoice accepted, then the export data of one of letter E.
    for (const auto &[cliente, archivo] : {std::pair{"1", "FRMFacturacionAceptada.png"},
                                           std::pair{"2", "FRMFacturacionExportacion.png"}}) {
        // A window of its own for each customer, destroyed at the end of the turn, so that the
        // second capture inherits nothing from the first header accepted.
        FRMFacturacion factura;
        qobject_cast<ComboMultiColumna *>(factura.Control(QStringLiteral("COMCodMovimiento")))
            ->setValor(QStringLiteral("FA"));
        qobject_cast<QLineEdit *>(factura.Control(QStringLiteral("TXTProveedor")))
            ->setText(QString::fromLatin1(cliente));
        factura.show();
        Campos::AjustoAPantalla(factura);
        factura.Continuo();
        // Only the second customer, of condition 05, has its export data drawn, so the tab is
        // changed for it alone; the first is drawn on the tab the acceptance leaves in front.
        if (*cliente == '2')
            factura.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setCurrentIndex(1);
        if (!GuardoCaptura(factura, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    }
    // An invoice with three lines, the second with an item discount, on its items and totals tabs.
    for (const auto &[numero, descripcion] :
         {std::pair{"010001", "Taladro percutor 750 W"}, std::pair{"020014", "Mecha widia 8 mm"},
          std::pair{"030007", "Amoladora angular 115 mm"}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR) VALUES "
                           "(?,?,'01','N')"),
            QVariantList{QString::fromLatin1(numero), QString::fromUtf8(descripcion)});
    struct Linea
    {
        const char *articulo;
        const char *descripcion;
        double cantidad, precio;
        float descuento;
    };
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoPrecios = QStringLiteral("########,##0.00");
    DatosGenerales.FormatoCantidades = QStringLiteral("#######0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QString::fromUtf8("Dólares");
    // With the 10 taken as a percentage, the lines come to 170865.00, 19764.00 (12 x 1830.00 =
    // 21960.00 less 2196.00) and 64990.00, 255619.00 in all, which helps to check the totals image
    // by eye.
    QList<Linea> lineas = {{"010001", "Taladro percutor 750 W", 2, 85432.50, 0},
                           {"020014", "Mecha widia 8 mm", 12, 1830.00, 10},
                           {"030007", "Amoladora angular 115 mm", 1, 64990.00, 0}};
    FRMFacturacion factura;
    qobject_cast<ComboMultiColumna *>(factura.Control(QStringLiteral("COMCodMovimiento")))
        ->setValor(QStringLiteral("FA"));
    qobject_cast<QLineEdit *>(factura.Control(QStringLiteral("TXTProveedor")))
        ->setText(QStringLiteral("1"));
    factura.show();
    Campos::AjustoAPantalla(factura);
    factura.Continuo();
    qobject_cast<EditNumero *>(factura.Control(QStringLiteral("TXTCotizacion")))->setValor(1045);
    // Stands in for the user's entry of an item. The list is captured by reference, so each call
    // uses up one line, and false tells the window that there is no item to add. The list is
    // declared before the window and so outlives the callback stored in it.
    factura.ArtFacCarga = [&lineas](SesionFacturacion::RegistroItem &r) {
        if (lineas.isEmpty())
            return false;
        const Linea l = lineas.takeFirst();
        r.Articulo = QString::fromLatin1(l.articulo);
        r.Descripcion = QString::fromUtf8(l.descripcion);
        r.Cantidad = l.cantidad;
        r.Bultos = l.cantidad;
        r.Precio = l.precio;
        r.Descuento = l.descuento;
        r.Deposito = QStringLiteral("01");
        return true;
    };
    auto *pestanias = factura.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    pestanias->setCurrentIndex(1);
    // The list itself ends the loop: a key press reaches ArtFacCarga, which removes a line, so
    // three lines take three presses. A callback that did not take lines from the list would never
    // let it finish.
    while (!lineas.isEmpty())
        factura.Items()->Tecla(45);
    if (!GuardoCaptura(factura, carpeta + QStringLiteral("FRMFacturacionItems.png")))
        estado = 1;
    // The same window goes on to its totals, so this image depends on the lines loaded above.
    pestanias->setCurrentIndex(2);
    if (!GuardoCaptura(factura, carpeta + QStringLiteral("FRMFacturacionTotales.png")))
        estado = 1;

    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // QTemporaryDir deletes its folder when main returns, so the connections are closed before
    // that.
    ConstantesInicio::CierroConexiones();
    return estado;
}
