// Draws the orders window of a small SQLite company, its browse and the three tabs of an order
// opened with two items, the item dialog over one of them, and the main window with each mode's
// window and its grids' menus, and saves each as a PNG image:
// captura_pedidos <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "BrowseGrid.h"
#include "CargaItemPedido.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "EstacionDePrueba.h"
#include "FRMPedidos.h"
#include "FRMPedidosCarga.h"
#include "FilasDeFormato.h"
#include "GrillaArreglo.h"
#include "ImpresionPedido.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "PuestoDePrueba.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

// Draws the screen under the window while the pop-up menu that `abro` shows over it is open,
// then closes the menu; false when no menu opened or the image could not be saved.
static bool GuardoMenu(const QWidget &ventana, const std::function<void()> &abro,
                       const QString &archivo)
{
    // Stays false unless the timer finds an open pop-up and its image is saved, so a menu that
    // never opens counts as a failure just like a failed write.
    bool bien = false;
    QTimer reloj;
    reloj.setSingleShot(true);
    // The handler uses this function's locals by reference. That holds because `reloj` is itself a
    // local: when the function returns the timer is destroyed, and a shot still pending is dropped
    // with it.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            // The image is taken from the screen and not by rendering `ventana`, because a pop-up
            // menu is a top-level window of its own and would be left out of the widget's drawing.
            // Window id 0 stands for the whole screen, from which the frame's rectangle is cut.
            const QRect r = ventana.frameGeometry();
            bien = QGuiApplication::primaryScreen()
                       ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                       .save(archivo, "PNG");
            // Closing the menu is what lets a call waiting on it in `abro` come back; without it
            // the run would stay there until somebody dismissed the menu by hand.
            menu->close();
        }
    });
    // Armed before the menu opens, since control may not return here until it closes. The shot
    // needs an event loop running inside `abro()`: if `abro()` came back before the 400 ms,
    // nothing would be drawn and the result would be false.
    reloj.start(400);
    abro();
    return bien;
}

// Goes in one pass through the company's rows, the orders window, the item dialog, the main window
// and the printed order, with later steps relying on the document opened earlier. It returns 2
// without a folder, 1 when the company or a mode's window does not open or an image or the PDF is
// not produced, and 0 otherwise.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_pedidos <carpeta>\n");
        return 2;
    }
    // Ends in a slash because the file names below are simply appended to it. The argument comes
    // in the system's encoding, hence the local conversion.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Removes its folder when destroyed. As it is declared before the windows, it is destroyed
    // after them.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    // Turned on before the windows exist. The order's first item has quantities by size: 1 in
    // CANTPEDT00 and 2 in CANTPEDT01, which add up to its CANTPED of 3.
    ConexionGestion->Talle = true;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoCantidades = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoPrecios = QStringLiteral("#########,##0.00");
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
    DatosGenerales.MonedaExt = QStringLiteral("Dólares");
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    // A fixed date in place of today's. The period below spans the whole of 2026, so it holds the
    // three documents, issued on 5, 8 and 9 March.
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
    DialogosDePrueba dialogos;

    // Blanks inside the TABLAS texts count, because values sit at fixed offsets: in the VAT row
    // "IVA 21" and 12 blanks put DCCCC at offset 18 and the rate at 25. Where a text is split over
    // two literals the compiler joins them, so the blanks at the cut must be kept. Items belong to
    // their header through TIPO, CLIENTE and NROPED, which have to agree in both inserts.
    const char *filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI12101','Pedido         FC    S              "
        "  "
        "N     01')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI01101','Unidad              1')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20101','Mayorista        L N')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI191ZAP  1','38  39  40  41  42  43  ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021A01','IVA 21            DCCCC  "
        "21.00')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021C01','Responsable       AAAAA')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Cuenta corriente 30 dias            "
        "  "
        "      ')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI04101','Pendiente')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI24101','Venta')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC,MODIFPREC) VALUES ('001','Uno',10,'S')",
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CONDVTA,VENDEDOR,TRANSPORTE) "
        "VALUES ('0000001','Ferretería del Centro','01','S','01','001','001')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,IMPUESTOS,INVENTARIO,PRESVENTA,CODTALLE) "
        "VALUES ('010001','Botín de seguridad puntera de acero','S','01','S','01','ZAP')",
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,FACTURABLE,IMPUESTOS,INVENTARIO,PRESVENTA) VALUES "
        "('010002','Guante de vaqueta','S','01','S','01')",
        "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,TALLE00,TALLE01,TALLE02,"
        "TALLE03) VALUES ('010001','01','','',30,4,6,9,11)",
        "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION,FECRECEP,CONDVENTA,VENDEDOR,"
        "ESTADO,TRANSPORTE,OPERACION,CONGELA,MONEDAINGR,MONEDAEMIS,RAZONSOC) VALUES ('P','0000001',"
        "'000100000012','01','2026-03-09','2026-03-16','01','001','01','001','01','S','L','L',"
        "'Ferretería del Centro')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,DEPSALIDA,PRESENTA,PRECIO,"
        "CANTPED,BULTPED,CANTPEDT00,CANTPEDT01,CUMPLIDO) VALUES "
        "('P','0000001','000100000012','001',"
        "'010001','01','01','01',45800,3,3,1,2,'N')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,DEPSALIDA,PRESENTA,PRECIO,"
        "DESCUENTO,CANTPED,BULTPED,CANTFAC,BULTFAC,CUMPLIDO) VALUES ('P','0000001','000100000012',"
        "'002','010002','01','01','01',3200,10,12,12,4,4,'N')",
        // A quotation and a delivery note of the same customer, so that each mode's menus have a
        // document under them.
        "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION,FECRECEP,CONDVENTA,VENDEDOR,"
        "ESTADO,TRANSPORTE,OPERACION,CONGELA,MONEDAINGR,MONEDAEMIS,RAZONSOC) VALUES ('E','0000001',"
        "'000100000003','01','2026-03-05','2026-03-20','01','001','01','001','01','S','L','L',"
        "'Ferretería del Centro')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,DEPSALIDA,PRESENTA,PRECIO,"
        "CANTPED,BULTPED,CUMPLIDO) VALUES ('E','0000001','000100000003','001','010002','01','01',"
        "'01',3200,20,20,'N')",
        "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION,FECRECEP,CONDVENTA,VENDEDOR,"
        "ESTADO,TRANSPORTE,OPERACION,CONGELA,MONEDAINGR,MONEDAEMIS,RAZONSOC) VALUES ('R','0000001',"
        "'000100000007','01','2026-03-08','2026-03-08','01','001','01','001','01','S','L','L',"
        "'Ferretería del Centro')",
        "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,DEPSALIDA,PRESENTA,PRECIO,"
        "CANTPED,BULTPED,CUMPLIDO) VALUES ('R','0000001','000100000007','001','010002','01','01',"
        "'01',3200,4,4,'N')",
    };
    // Read as UTF-8 because several texts have accents; as Latin-1 the "í" of "Ferretería" would
    // become two characters.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    // Failures are gathered with `|=`: once it is 1 it stays 1, and the captures that follow are
    // still made, so one bad image does not cost the others.
    int estado = 0;
    // The mode travels in this global and not as a constructor argument, so it is set before the
    // window is built.
    ParametroFormulario = QStringLiteral("P");
    FRMPedidos ventana;
    ventana.resize(1300, 700);
    ventana.show();
    // The browse is filled before a document is opened from it. Just one header has TIPO 'P',
    // number 000100000012, and the rest of the program counts on that being the open order.
    ventana.ConsultoDocumentos();
    estado |= GuardoCaptura(ventana, carpeta + QStringLiteral("FRMPedidos-browse.png")) ? 0 : 1;
    ventana.AbroDocumento();
    // Looked up by object name, like the grids further down, so renaming the widget in the window
    // means changing the text here too.
    auto *tabs = ventana.findChild<QTabWidget *>(QStringLiteral("TabDatos"));
    // Paired with the tabs by position: name 0 goes with tab 0, and so on. Reordering the window's
    // tabs would save the images under the wrong names.
    const char *nombres[] = {"FRMPedidos-datos.png", "FRMPedidos-items.png",
                             "FRMPedidos-totales.png"};
    for (int t = 0; t < 3; ++t) {
        tabs->setCurrentIndex(t);
        // The grid gets a current row before its tab is drawn, so the image shows the first item
        // selected.
        if (t == 1)
            ventana.findChild<GrillaArreglo *>(QStringLiteral("Tabla"))->setFilaActual(0);
        estado |= GuardoCaptura(ventana, carpeta + QLatin1String(nombres[t])) ? 0 : 1;
    }

    SesionPedidos::ItemPedidoCarga item;
    // Needs the order opened above with its items loaded, as row 0 is read without asking whether
    // there is one. Here it is item 001, the article with sizes.
    item.fila = ventana.Documento().items.filas[0];
    SesionPedidos::CabeceraItem cabecera;
    // Customer and salesman repeat those of the stored order, and both have their rows in CLIENTES
    // and VENDEDOR.
    cabecera.cliente = QStringLiteral("0000001");
    cabecera.vendedor = QStringLiteral("001");
    FRMPedidosCarga dialogo(item, cabecera);
    dialogo.show();
    estado |= GuardoCaptura(dialogo, carpeta + QStringLiteral("FRMPedidosCarga.png")) ? 0 : 1;
    dialogo.close();
    // Closed but not destroyed: the object lives until the end of `main`, and its document is the
    // one printed at the end.
    ventana.close();

    // The main window with each mode's window opened from its menu, and the menu of its header
    // grid over the first document (with the browse items' menu for the orders).
    PuestoDePrueba puesto;
    MDIMenuPrincipal principal;
    principal.resize(1300, 800);
    principal.show();
    // The menu entry that opens each mode and the word that goes into its image names, as in
    // MDIMenuPrincipal-Pedidos-MenuTablaC.png.
    const struct
    {
        int arreglo;
        const char *archivo;
    } modos[] = {{46, "Pedidos"}, {410, "Presupuestos"}, {48, "Remitos"}};
    for (const auto &m : modos) {
        principal.Item(m.arreglo, 1)->trigger();
        QMdiSubWindow *marco = principal.Area()->activeSubWindow();
        // Null both when no subwindow is active and when the active one holds another class of
        // window; either way the menu entry did not do its work and the run ends.
        auto *pedidos = marco != nullptr ? qobject_cast<FRMPedidos *>(marco->widget()) : nullptr;
        if (pedidos == nullptr) {
            std::fprintf(stderr, "el menú no abrió %s\n", m.archivo);
            return 1;
        }
        marco->resize(1100, 560);
        pedidos->ConsultoDocumentos();
        const QString nombre = QStringLiteral("MDIMenuPrincipal-") + QLatin1String(m.archivo);
        for (const char *grilla : {"TablaC", "TablaI"}) {
            auto *g = pedidos->findChild<BrowseGrid *>(QLatin1String(grilla));
            // `grilla[5]` is the last letter of the name, so "TablaI" is drawn for the orders (46)
            // alone, which gives four images when the grids have rows. An empty grid is passed
            // over without counting as a failure.
            if (g->CantidadFilas() == 0 || (m.arreglo != 46 && grilla[5] == 'I'))
                continue;
            g->setFilaActual(0);
            // Cursor positions are in screen coordinates, hence the mapping from the grid's
            // viewport. The pointer must be over the grid before the menu is asked for.
            QCursor::setPos(g->Vista()->viewport()->mapToGlobal(QPoint(160, 30)));
            estado |= GuardoMenu(
                          principal, [g] { g->MenuPedido(false); },
                          carpeta + nombre + QStringLiteral("-Menu") + QLatin1String(grilla) +
                              QStringLiteral(".png"))
                          ? 0
                          : 1;
        }
        // Closed before the next turn, which takes the active subwindow as the one its own menu
        // entry opened.
        marco->close();
    }
    // The order printed as a new one on the PDF printer, whose file pdftoppm turns into an image:
    // its number and customer, each item's article, units, price and amount, and the totals.
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Pedidos PDF"), carpeta);
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería Industrial del Sur");
    FormatoDeCaptura("C", {CampoDeFormato(u'1', 1, "A00", 40), CampoDeFormato(u'1', 60, "A15", 13),
                           CampoDeFormato(u'2', 60, "A14", 15), CampoDeFormato(u'3', 1, "A01", 7),
                           CampoDeFormato(u'3', 9, "A02", 40), CampoDeFormato(u'3', 60, "A17", 8),
                           CampoDeFormato(u'4', 1, "A16", 40), CampoDeFormato(u'4', 60, "A18", 8),
                           CampoDeFormato(u'5', 30, "A67", 17)});
    // The second argument is the starting column and the fourth the width, so the fields must not
    // overlap: the article takes columns 1 to 6 and the next starts at 8, and the amount takes 74
    // to 85.
    FormatoDeCaptura(
        "I", {CampoDeFormato(u'1', 1, "A01", 6), CampoDeFormato(u'1', 8, "A02", 36),
              CampoDeFormato(u'1', 45, "N02", 8, u'C'), CampoDeFormato(u'1', 54, "N06", 12, u'P'),
              CampoDeFormato(u'1', 67, "N05", 6, u'2'), CampoDeFormato(u'1', 74, "N10", 12, u'I')});
    // The totals start at column 74 with width 12, like the items' amount, so they line up under
    // it. A label's width is the length of its text: 9 for "Subtotal:", 4 for "IVA:".
    FormatoDeCaptura("P",
                     {CampoDeFormato(u'1', 60, "L", 9) + QStringLiteral("Subtotal:"),
                      CampoDeFormato(u'1', 74, "N01", 12, u'I'),
                      CampoDeFormato(u'2', 60, "L", 4) + QStringLiteral("IVA:"),
                      CampoDeFormato(u'2', 74, "N06", 12, u'I'),
                      CampoDeFormato(u'3', 60, "L", 6) + QStringLiteral("Total:"),
                      CampoDeFormato(u'3', 74, "N10", 12, u'I'), CampoDeFormato(u'4', 1, "A26", 80),
                      CampoDeFormato(u'5', 1, "A27", 80), CampoDeFormato(u'6', 1, "A28", 80)});
    // Pairs of a position and the text placed there. From 16 to 26 they follow one another without
    // gaps, as "01" at 17 fills 17 and 18 and the next begins at 19, so a longer text would run
    // into its neighbour.
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
        QVariantList{QStringLiteral("SI141PD101"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                                   {16, QStringLiteral("S")},
                                                                   {17, QStringLiteral("01")},
                                                                   {19, QStringLiteral("20")},
                                                                   {21, QStringLiteral("02")},
                                                                   {23, QStringLiteral("1")},
                                                                   {24, QStringLiteral("1")},
                                                                   {25, QStringLiteral("0")},
                                                                   {26, QStringLiteral("S")},
                                                                   {72, QStringLiteral("2")}})});
    // A reference, so the format and the action set below change the window's own document.
    SesionPedidos::DocumentoPedido &pedido = ventana.Documento();
    pedido.codigoMovimiento.formato = QStringLiteral("1");
    pedido.accion = QStringLiteral("N");
    SesionPedidos::Impresion(pedido);
    // The file is the proof that the printing worked, since the call above gives no result that is
    // looked at. Its name joins "PD", the customer, a hyphen and the order's number.
    if (!QFileInfo::exists(carpeta + QStringLiteral("PD0000001-000100000012.pdf"))) {
        std::fprintf(stderr, "el pedido no se imprimió en PDF\n");
        estado |= 1;
    }
    // The messages collected along the run go to the error output to explain a bad image; they do
    // not change the exit code.
    for (const auto &m : dialogos.mostrados())
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
    // Done while `empresa` still exists, so that the database is closed before its temporary
    // folder is removed.
    ConstantesInicio::CierroConexiones();
    return estado;
}
