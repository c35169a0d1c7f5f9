// The orders window offscreen, on each engine: the three modes the menu opens it in, the
// browse over the customer and date ranges with the items of the current document, a new
// order's header accepted under a transitory number with its checks on leaving the tab, a copy
// numbered in its source's branch, and a document opened for consultation when its state bars
// changing it.

#include "BrowseGrid.h"
#include "CalendarioDePrueba.h"
#include "ClsPdcabeza.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionConVentanas.h"
#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMComentario.h"
#include "FRMNumera.h"
#include "FRMPedidos.h"
#include "FRMPedidosCarga.h"
#include "FilasDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "MODBonificacionesKurvel.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ProgramaFalso.h"
#include "RutasDePrueba.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"
#include "VentanasVentas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>

namespace {

// The confirmation with its real dialogs while a case runs.
struct ConfirmacionConDialogos
{
    // The installed confirmation belongs to FRMPedidos and not to one window, so it outlives any
    // window and has to be taken away by the destructor.
    ConfirmacionConDialogos() { SesionPedidos::InstaloConfirmacionConVentanas(); }
    ~ConfirmacionConDialogos()
    {
        // An empty confirmation replaces the one with dialogs. Answers prepared for dialogs that
        // did not open are dropped as well, or they would act on a dialog of a later case.
        FRMPedidos::InstaloConfirmacion({});
        DescartoRespuestasPendientes();
    }
    // A copy would uninstall the confirmation when destroyed, while the first object still needed
    // it.
    ConfirmacionConDialogos(const ConfirmacionConDialogos &) = delete;
    ConfirmacionConDialogos &operator=(const ConfirmacionConDialogos &) = delete;
};

// The company for the window's cases: two customers with their defaults, documents of the three
// types, and one order with items in different degrees of fulfilment. The cases drive the window
// through its public calls and its controls by object name, then compare the grids, the dialogs
// shown and the tables.
class VentanaPedidos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // Nothing below can run if the base skipped the engine or failed. In that case m_datos
        // stays empty, and TearDown takes this into account.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The global data is copied before anything is changed. Cases may then alter it freely, as
        // TearDown puts the whole copy back.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
        // The customers' entry period covers one year. It gives the browse its date range, and it
        // leaves out the last of the orders inserted below, which belongs to the year before.
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.PeriodoStock = DatosGenerales.PeriodoClientes;
        QString iva(100, QLatin1Char(' '));
        // Fixed positions in a row of blanks; each text has the length of the span it replaces, so
        // the fields after it stay in place.
        iva.replace(0, 6, QStringLiteral("IVA 21"));
        iva.replace(18, 5, QStringLiteral("AAAAA"));
        filaTablas(QStringLiteral("SI021C01"), iva);
        filaTablas(QStringLiteral("SI12101"),
                   funcionTablas({{1, "Pedido"}, {16, "FC"}, {22, "S"}, {39, "N"}, {45, "01"}}));
        filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Cuenta corriente"}}));
        filaTablas(QStringLiteral("SI04101"), QStringLiteral("Pendiente"));
        filaTablas(QStringLiteral("SI071001"), QStringLiteral("Propio"));
        filaTablas(QStringLiteral("SI24101"), QStringLiteral("Venta"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES "
                               "('001','Perez Juan',20)"));
        // Each case starts from the browse options' defaults.
        for (const char *opcion : {"Items", "NoCumplidos"})
            RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Pedidos Cabeza"),
                                                 QLatin1String(opcion), true);
        // Accepting a header for either customer fills it from these columns: code 01, condition
        // 01, seller 001 and carrier 001, each with its table row above or the base's.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CODFACT,"
                               "CONDVTA,VENDEDOR,TRANSPORTE) VALUES ('0000001','Cliente Uno','01',"
                               "'S','01','01','001','001'),('0000002','Cliente Dos','01','S','01',"
                               "'01','001','001')"));
        // In the period, mode P has two orders, E and R one document each. The second order is in
        // state 02, which is the one that bars changes; the fifth is an order like the others
        // except for its date, so it shows whether the period is applied.
        for (const char *s : {"('P','0000001','000100000001','2026-03-02','01','01')",
                              "('P','0000002','000100000002','2026-03-05','02','01')",
                              "('E','0000001','000100000003','2026-03-05','01','01')",
                              "('R','0000002','000100000004','2026-03-06','01','01')",
                              "('P','0000002','000100000005','2025-03-06','01','01')"})
            ejecuto(
                QStringLiteral(
                    "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,FECEMISION,ESTADO,CODIGO) VALUES ") +
                QLatin1String(s));
        // Packages all invoiced and delivered, one still open, one fulfilled.
        for (const char *s :
             {"('001','A1',5,5,5,'N')", "('002','A1',5,2,0,'N')", "('003','A1',5,0,0,'S')"})
            ejecuto(
                QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,BULTPED,"
                               "BULTFAC,BULTREM,CUMPLIDO) VALUES ('P','0000001','000100000001',") +
                QLatin1String(s).mid(1));
        // The S at position 36 is the difference from a plain state such as 01: a document in this
        // state opens for consultation only.
        filaTablas(QStringLiteral("SI04102"), funcionTablas({{1, "Bloqueado"}, {36, "S"}}));
    }
    void TearDown() override
    {
        // Empty when SetUp returned early, and then there is nothing to put back.
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaDePrueba::TearDown();
    }
    // The window's confirmation with its dialogs, taken away again when the case ends.
    // A new order of the first customer at branch 0001, its header typed.
    std::unique_ptr<FRMPedidos> pedidoNuevo()
    {
        // The header is typed and not yet accepted: the caller calls AceptoCabecera, which stores
        // it. The branch is set before the window is opened.
        DatosGenerales.Sucursal = QStringLiteral("0001");
        auto v = abro("P");
        v->NuevoDocumento();
        control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
        return v;
    }
    std::unique_ptr<FRMPedidos> abro(const char *modo)
    {
        // The window takes its mode from this global, not from an argument, so it has to be set
        // before the window is made.
        ParametroFormulario = QLatin1String(modo);
        auto v = std::make_unique<FRMPedidos>();
        v->show();
        // The cases that follow ask for visibility and focus, which mean little until the window
        // has been exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }
    // Installation NESK's sheet in the folder: customer, order number and item as the sheet
    // holds them, and the quantity, a number cell unless it reads as none.
    static QString planillaCantidades(const QTemporaryDir &carpeta,
                                      std::initializer_list<std::array<const char *, 4>> filas)
    {
        // One fixed name in the folder: a second sheet made in the same folder takes the place of
        // the first.
        const QString ruta = carpeta.filePath(QStringLiteral("cantidades.xlsx"));
        lxw_workbook *wb = workbook_new(ruta.toLocal8Bit().constData());
        lxw_worksheet *h = workbook_add_worksheet(wb, "Pedidos");
        // Zero-based columns, in the order of the four texts of a row: customer, order number,
        // item, quantity. The quantity comes last in the array although its column stands before
        // the item's.
        const lxw_col_t columnas[] = {3, 5, 13, 11}; // D, F, N, L
        // The first row holds titles, so the data starts in the second row of the sheet, which is
        // what the row numbers in the messages count from.
        for (int c = 0; c < 4; ++c)
            worksheet_write_string(h, 0, columnas[c], "Titulo", nullptr);
        lxw_row_t fila = 1;
        // A null text leaves its cell unwritten, which is how a case makes a row without customer.
        // The quantity must not be null, as it goes straight to the conversion.
        for (const auto &f : filas) {
            for (int c = 0; c < 3; ++c)
                if (f[c] != nullptr)
                    worksheet_write_string(h, fila, columnas[c], f[c], nullptr);
            // The conversion takes the whole text or fails: "1e12" becomes a number cell, while
            // "tres" and "3x" are written as text and reach the reader as such.
            bool numero = false;
            const double cantidad = QByteArray(f[3]).toDouble(&numero);
            if (numero)
                worksheet_write_number(h, fila, columnas[3], cantidad, nullptr);
            else
                worksheet_write_string(h, fila, columnas[3], f[3], nullptr);
            ++fila;
        }
        // Closing is what writes the file to disk and frees the workbook, so the path is usable
        // only from here on.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return ruta;
    }
    template <class T> static T *control(QWidget &ventana, const char *nombre)
    {
        // Controls are found by object name and type, so renaming one in the window breaks the
        // cases here. A missing control is reported with its name and null is returned; the
        // failure alone does not stop the caller.
        auto *c = ventana.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static void rango(QWidget &v, const char *desde, const char *hasta)
    {
        // An empty text leaves that end of the range open; two empty ones list every customer.
        control<QLineEdit>(v, "TXTDHCliente_0")->setText(QLatin1String(desde));
        control<QLineEdit>(v, "TXTDHCliente_1")->setText(QLatin1String(hasta));
    }
    static QStringList columnas(const BrowseGrid &grilla)
    {
        QStringList v;
        for (int c = 0; c < grilla.CantidadColumnas(); ++c)
            v << grilla.Columna(c).Caption;
        return v;
    }

    // The column of the grid over the field given.
    static int columnaDe(const Grilla &grilla, const char *campo)
    {
        for (int c = 0; c < grilla.CantidadColumnas(); ++c)
            if (grilla.Columna(c).DataField == QLatin1String(campo))
                return c;
        // The failure is recorded and a valid column returned, so the caller's table of cases can
        // still be built.
        ADD_FAILURE() << campo;
        return 0;
    }
    static QString valor(QWidget &v, const char *combo)
    {
        return control<ComboMultiColumna>(v, combo)->Valor().trimmed();
    }
    QStringList transitorios()
    {
        // A document that has been accepted and not confirmed lives under a number beginning with
        // 8888, so this lists what the window has stored provisionally.
        return filas(QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE NROPED LIKE '8888%'"));
    }

    // The word struct is needed because the global variable has the same name as its type and
    // hides it.
    std::optional<struct DatosGenerales> m_datos;
};

TEST_P(VentanaPedidos, CadaModoMuestraSuTipoSusColumnasYSiAdmiteNuevos)
{
    struct Caso
    {
        const char *modo, *titulo;
        QStringList numeros;
        bool nuevos;
        const char *cantidad;
        bool conAFacturar;
    };
    // The numbers show that each mode lists its own type alone: P has three orders in the table
    // and two in the period. Delivery notes admit no new document and have neither the ordered nor
    // the to-invoice quantities, but one of their own.
    const Caso casos[] = {
        {"P", "Pedidos", {"000100000001", "000100000002"}, true, "Unidades Pedidas", true},
        {"E", "Presupuestos", {"000100000003"}, true, "Unidades Pedidas", true},
        {"R", "Remitos", {"000100000004"}, false, "Unidades Remitidas", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.modo);
        auto v = abro(k.modo);
        EXPECT_EQ(v->windowTitle(), QLatin1String(k.titulo));
        // With both ends open the customers limit nothing, so only the mode and the period choose
        // the rows.
        rango(*v, "", "");
        v->ConsultoDocumentos();
        auto *tablaC = control<BrowseGrid>(*v, "TablaC");
        QStringList numeros;
        for (int f = 0; f < tablaC->CantidadFilas(); ++f)
            numeros << tablaC->Modelo()->Valor(f, QStringLiteral("NROPED")).toString().trimmed();
        EXPECT_EQ(numeros, k.numeros);
        const QStringList titulos = columnas(*control<BrowseGrid>(*v, "TablaI"));
        EXPECT_TRUE(titulos.contains(QLatin1String(k.cantidad)));
        EXPECT_EQ(titulos.contains(QStringLiteral("Unidades a Facturar")), k.conAFacturar);
        // In a mode without new documents the call must leave the entry panel hidden.
        // VuelvoAlBrowse then closes whatever was opened before the window goes.
        v->NuevoDocumento();
        EXPECT_EQ(control<QWidget>(*v, "Panel_1")->isVisible(), k.nuevos);
        v->VuelvoAlBrowse();
    }
}

TEST_P(VentanaPedidos, ElRangoDeClientesAcotaYLosItemsSiguenLaOpcionNoCumplidos)
{
    auto v = abro("P");
    // The second customer has two orders, but one lies outside the period, so a single row is
    // left.
    rango(*v, "0000002", "0000002");
    v->ConsultoDocumentos();
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    ASSERT_EQ(tablaC->CantidadFilas(), 1);
    rango(*v, "0000001", "");
    v->ConsultoDocumentos();
    ASSERT_EQ(tablaC->CantidadFilas(), 2);
    // The items shown are those of the current header row, so the row is chosen first and the
    // items are read again explicitly.
    tablaC->setFilaActual(0);
    v->RefrescoItemsConsulta();
    auto *tablaI = control<BrowseGrid>(*v, "TablaI");
    const auto items = [&] {
        QStringList n;
        for (int f = 0; f < tablaI->CantidadFilas(); ++f)
            n << tablaI->Texto(f, 0).trimmed();
        return n;
    };
    EXPECT_EQ(items(), QStringList{QStringLiteral("002")});
    // The option is saved where the user's options are kept, and the next refresh of the same open
    // window must follow it. Item 001, invoiced and delivered in full, and 003, marked as
    // fulfilled, then appear beside 002.
    RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Pedidos Cabeza"),
                                         QStringLiteral("NoCumplidos"), false);
    v->RefrescoItemsConsulta();
    EXPECT_EQ(items(),
              (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
}

TEST_P(VentanaPedidos, LaCabeceraNuevaQuedaBajoUnNumeroTransitorioYSeControlaAlDejarla)
{
    auto v = abro("P");
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    // Accepting the header already writes it to the table, under the first transitory number. The
    // label shows 8888-00000001 and the table holds 888800000001.
    ASSERT_TRUE(v->AceptoCabecera());
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("8888-00000001"));
    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE, NROPED FROM PDCABEZA WHERE NROPED LIKE "
                                   "'8888%'")),
              QStringList{QStringLiteral("0000001|888800000001")});
    // The customer's defaults fill the header; the code's state is taken.
    EXPECT_EQ(control<ComboMultiColumna>(*v, "COMVendedor")->Valor(), QStringLiteral("001"));
    EXPECT_EQ(control<ComboMultiColumna>(*v, "COMEstado")->Valor(), QStringLiteral("01"));
    // No seller chosen: the items tab is refused and the header tab stays; with the seller
    // back the totals tab opens, captioned with the currencies.
    auto *tabs = control<QTabWidget>(*v, "TabDatos");
    // Index -1 leaves the combo with nothing chosen, as if the user had cleared it.
    control<ComboMultiColumna>(*v, "COMVendedor")->setListIndex(-1);
    dialogos.olvido();
    // The change of tab is what sets off the check of the header. On an error the window puts the
    // header tab back, so the index read afterwards is 0 again.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Vendedor erroneo"));
    control<ComboMultiColumna>(*v, "COMVendedor")->setValor(QStringLiteral("001"));
    control<ComboMultiColumna>(*v, "COMOperacion")->setValor(QStringLiteral("01"));
    dialogos.olvido();
    // A header in order lets the tab change without a word, so the absence of dialogs is checked
    // as well.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(dialogos.mostrados().isEmpty())
        << dialogos.mostrados().value(0).texto.toStdString();
    // The seller's maximum discount (20) bounds the header's: 20 passes, 25 is refused.
    for (const auto &[bonificacion, pasa] : {std::pair{20.0, true}, std::pair{25.0, false}}) {
        SCOPED_TRACE(bonificacion);
        // The header tab must be current before each try: setting the index it already has would
        // be no change of tab, and no check would run.
        tabs->setCurrentIndex(0);
        control<EditNumero>(*v, "TXTBonificacion1")->setValor(bonificacion);
        dialogos.olvido();
        tabs->setCurrentIndex(2);
        EXPECT_EQ(tabs->currentIndex(), pasa ? 2 : 0);
        EXPECT_EQ(dialogos.mostrados().isEmpty(), pasa);
        if (!pasa) {
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(dialogos.mostrados().last().texto,
                      QStringLiteral("La Bonificación Excede el Maximo Descuento del Vendedor."));
        }
    }
    // The window does not close while the document is open, and says how to leave it.
    dialogos.olvido();
    // The accepted header is in the table under its transitory number, so closing now would leave
    // it there. The window stays open and gives a notice instead.
    v->close();
    EXPECT_TRUE(v->isVisible());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Hay un documento en curso: confírmelo con \"Aceptar\" o déjelo "
                             "con \"Cancelar\" antes de cerrar la ventana."));
}

// The customer's delivery place is longer than the document's: the header takes what the place
// holds (40 characters, 120 in installation GOPV), and is written whole; a place typed in GOPV
// is kept to its 120 characters.
TEST_P(VentanaPedidos, UnDomicilioDeEntregaLargoDelClienteSeTomaHastaLoQueCabeEnLaCabecera)
{
    // The guard restores the installation when the case ends or an ASSERT returns from it, since
    // the loop below changes it on each turn.
    const QString nmod = DatosGenerales.NMOD;
    const auto vuelta = qScopeGuard([nmod] { DatosGenerales.NMOD = nmod; });
    // The address is longer than 60 characters and its first 60 are stored for the customer. The
    // header should then hold 40 of them where its box takes 40, and all 60 where it takes 120.
    const QString domicilio =
        QStringLiteral("Avenida Presidente Figueroa Alcorta 3400, depósito 2, portón trasero");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET DOMENTREGA = '%1' WHERE NUMERO = '0000001'")
                .arg(domicilio.left(60)));
    // 118 equal characters and a distinct "yz" make exactly 120, so losing even the last one would
    // be seen.
    const QString tipeado = QString(118, u'x') + QStringLiteral("yz");
    for (const auto &[instalacion, largo] : {std::pair{"", 40}, std::pair{"GOPV", 120}}) {
        SCOPED_TRACE(instalacion);
        // The header of the former turn is removed, so the new one takes the number 888800000001
        // again and the queries find a single row.
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA"));
        DatosGenerales.NMOD = QLatin1String(instalacion);
        // The window is made after the installation is set, because the length of its box depends
        // on it.
        auto v = abro("P");
        auto *entrega = control<QLineEdit>(*v, "TXTEntrega");
        EXPECT_EQ(entrega->maxLength(), largo);
        v->NuevoDocumento();
        control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
        ASSERT_TRUE(v->AceptoCabecera());
        EXPECT_EQ(filas(QStringLiteral("SELECT ENTREGA FROM PDCABEZA WHERE NROPED LIKE '8888%'")),
                  QStringList{domicilio.left(std::min(largo, 60))});
        if (largo < 120)
            continue;
        // Typed to its last character, the place is written whole.
        entrega->setText(tipeado + QStringLiteral("!"));
        // The text set had 121 characters: the box drops the last and keeps the 120 in front of
        // it.
        EXPECT_EQ(entrega->text(), tipeado);
        ClsPdcabeza r;
        // The record is read and updated directly, which tests the length that the class and the
        // column accept apart from the window's own saving.
        r.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(
            r.Leer(QStringLiteral("P"), QStringLiteral("0000001"), QStringLiteral("888800000001")));
        r.setENTREGA(entrega->text());
        ASSERT_TRUE(r.Grabar(QStringLiteral("U")))
            << ConexionGestion->ErrDescription().toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT ENTREGA FROM PDCABEZA")), QStringList{tipeado});
    }
}

TEST_P(VentanaPedidos, LasTasasDeUnDocumentoNuevoValenDesdeQueSeAceptaLaCabecera)
{
    // The customer's discount, the day's exchange rate and the financing surcharge of its
    // condition's 30 days at 3 % a month.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET DESCUENTO = 10 WHERE NUMERO = '0000001'"));
    // The row's key ends in the work date, so this is the rate for the day the new document is
    // given.
    filaTablas(QStringLiteral("SI37120260310"), QStringLiteral("      2.50"));
    filaTablas(QStringLiteral("SI1610101"), QStringLiteral("030").leftJustified(100));
    DatosGenerales.RecargoFin = 3;
    auto v = abro("P");
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    // The document is looked at directly, before any item or tab change, because an item added
    // first would otherwise be totalled with rates still at zero. The discount is held as a
    // percentage, 10, in the document's rates and as a fraction, 0.1, in the rules of the totals;
    // the surcharge for 30 days at 3 % a month is the fraction 0.03.
    const SesionPedidos::DocumentoPedido &d = v->Documento();
    EXPECT_EQ(d.cabecera.emision, QDate(2026, 3, 10));
    EXPECT_DOUBLE_EQ(d.tasas.bonificacion, 10);
    EXPECT_DOUBLE_EQ(d.tasas.cotizacion, 2.5);
    EXPECT_DOUBLE_EQ(d.tasas.recargo, 0.03);
    EXPECT_DOUBLE_EQ(d.totales.reglas.tasas.TasaBonificacion, 0.1);
    EXPECT_DOUBLE_EQ(d.totales.reglas.cotizacion, 2.5);
}

TEST_P(VentanaPedidos, UnEstadoQueImpideModificarAbreElDocumentoEnConsulta)
{
    auto v = abro("P");
    rango(*v, "", "");
    v->ConsultoDocumentos();
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    ASSERT_EQ(tablaC->CantidadFilas(), 2);
    // Row 0 is the order in state 01 and row 1 the one in state 02. Both go through the same call,
    // and the state decides between editing and consultation.
    for (int f : {0, 1}) {
        tablaC->setFilaActual(f);
        dialogos.olvido();
        v->AbroDocumento();
        const bool consulta = f == 1;
        EXPECT_EQ(v->Editable(), !consulta) << f;
        EXPECT_EQ(control<QWidget>(*v, "TXTReferencia")->isEnabled(), !consulta) << f;
        if (consulta)
            EXPECT_EQ(dialogos.mostrados().last().texto,
                      QStringLiteral("Estado no habilitado para Modificar."));
        // The document is left before the next one is opened from the browse.
        v->VuelvoAlBrowse();
    }
}

TEST_P(VentanaPedidos, UnItemDelDialogoSeGrabaYSeTotalizaEnLaVentana)
{
    // With sizes on, the dialog takes the quantity from its grid of sizes. The flag belongs to the
    // shared connection and is put back at the end of the case.
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
    // The same pattern formats the expected totals further down, so the comparison does not depend
    // on how separators are drawn.
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    // No stock control of orders: the size typed is taken without a question.
    DatosGenerales.StockPedidos = QStringLiteral("N");
    QString iva(100, QLatin1Char(' '));
    iva.replace(0, 6, QStringLiteral("IVA 21"));
    iva.replace(18, 5, QStringLiteral("DCCCC"));
    iva.replace(25, 7, QStringLiteral("  21.00"));
    filaTablas(QStringLiteral("SI021A01"), iva);
    filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Mayorista"}, {17, "L"}, {19, "N"}}));
    filaTablas(QStringLiteral("SI01101"), funcionTablas({{1, "Unidad"}, {21, "1"}}));
    filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
    // The article below names size code T, and this row gives that code its sizes. Without it the
    // dialog would have no size to fill in.
    filaTablas(QStringLiteral("SI191T    1"), QStringLiteral(" S   M   L").leftJustified(100));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,FACTURABLE,"
                           "PRESVENTA,CODTALLE) VALUES ('A1','Camisa','01','S','S','01','T')"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) VALUES "
                           "('A1','0','01',100,0)"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET LISTAPREC = '01'"));
    auto v = abro("P");
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    control<ComboMultiColumna>(*v, "COMOperacion")->setValor(QStringLiteral("01"));
    auto *tabs = control<QTabWidget>(*v, "TabDatos");
    tabs->setCurrentIndex(1);
    ASSERT_EQ(tabs->currentIndex(), 1);
    bool visto = false;
    // AgregoItem opens a modal dialog and does not return until it is closed. The timer is
    // therefore set beforehand, and its function runs inside the dialog's own event loop.
    QTimer::singleShot(0, v.get(), [&] {
        // An ASSERT inside this function returns from it alone and not from the case, so visto is
        // checked after AgregoItem to know that the dialog was found.
        auto *d = qobject_cast<FRMPedidosCarga *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        // A failed step leaves no dialog open behind it.
        struct Cierre
        {
            // Declared before the steps that can fail: if an ASSERT returns early, the destructor
            // rejects the dialog, and the modal loop ends instead of blocking the run. After a
            // successful Acepto the dialog is hidden and nothing is done.
            FRMPedidosCarga *d;
            ~Cierre()
            {
                if (d->isVisible())
                    d->reject();
            }
        } cierre{d};
        d->findChild<QLineEdit *>(QStringLiteral("TXTArticulo"))->setText(QStringLiteral("A1"));
        // The article has to be read first, since the grid of sizes filled next depends on it.
        ASSERT_TRUE(d->LeoArticulo(true));
        auto *talles = d->findChild<GrillaArreglo *>(QStringLiteral("TalleT"));
        QAbstractItemModel *m = talles->Vista()->model();
        // The quantity goes in through the model, as an edit of the cell would. It must arrive
        // both as the item's total, CANTPED, and as the size's own, CANTPEDT01.
        ASSERT_TRUE(m->setData(m->index(0, 2), QStringLiteral("3")));
        d->Acepto();
    });
    v->AgregoItem();
    EXPECT_TRUE(visto);
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, CANTPED, CANTPEDT01, PRECIO FROM "
                                   "PDITEMS WHERE NROPED LIKE '8888%'")),
              QStringList{QStringLiteral("001|A1|3|3|100")});
    // The labels are read on the totals tab: 3 units at 100 are 300, the 21 % adds 63, and the
    // total is 363.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(control<QLabel>(*v, "LBLTotales_9")->text().trimmed(),
              RutinasGenerales::FormateoPatron(363, DatosGenerales.FormatoImportes).trimmed());
    EXPECT_EQ(control<QLabel>(*v, "LBLTotales_4")->text().trimmed(),
              RutinasGenerales::FormateoPatron(63, DatosGenerales.FormatoImportes).trimmed());
    ConexionGestion->Talle = talle;
}

TEST_P(VentanaPedidos, AceptarConfirmaElPedidoConSuComentarioYElNumeroElegido)
{
    // Declared before the window, so it is destroyed after it: the window does not outlive the
    // confirmation it uses.
    const ConfirmacionConDialogos confirmacion;
    auto v = pedidoNuevo();
    ASSERT_TRUE(v->AceptoCabecera());
    control<ComboMultiColumna>(*v, "COMOperacion")->setValor(QStringLiteral("01"));
    auto *aceptar = control<QPushButton>(*v, "CMDAceptar2");
    ASSERT_TRUE(aceptar->isEnabled());
    bool comentado = false;
    bool numerado = false;
    // Both handlers are prepared before the click, because the click runs the whole confirmation,
    // with its modal dialogs, before returning.
    alMostrarse<FRMComentario>([&](FRMComentario *c) {
        comentado = true;
        c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"))
            ->setText(QStringLiteral("Urgente"));
        c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    alMostrarse<FRMNumera>([&](FRMNumera *n) {
        numerado = true;
        // The number typed is joined to the branch: 0001 and 00000012 give 000100000012, which
        // replaces the transitory number in the same header.
        n->TXTNumeracion()->setText(QStringLiteral("00000012"));
        n->CMDAceptar()->click();
    });
    // No item: the user goes on with the header alone.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_TRUE(comentado);
    EXPECT_TRUE(numerado);
    // The customer's order from SetUp is left out, so the one row expected is the confirmed order;
    // a transitory header left behind would appear as a second row.
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO, NROPED, COMENTARIO FROM PDCABEZA WHERE CLIENTE = "
                                   "'0000001' AND TIPO = 'P' AND NROPED <> '000100000001'")),
              QStringList{QStringLiteral("P|000100000012|Urgente")});
    // The panel is ready for the next order.
    EXPECT_TRUE(control<QWidget>(*v, "Panel_1")->isVisible());
    // After confirming, the window does not return to the browse but clears the panel: customer
    // open for typing, no number shown.
    EXPECT_TRUE(control<QLineEdit>(*v, "TXTCliente")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(*v, "TXTCliente")->text().isEmpty());
    EXPECT_TRUE(control<QLabel>(*v, "LBLNumero")->text().isEmpty());
}

TEST_P(VentanaPedidos, LaCopiaSeNumeraEnLaSucursalDeSuOrigen)
{
    const ConfirmacionConDialogos confirmacion;
    DatosGenerales.Sucursal = QStringLiteral("0001");
    // Both branches need a row in the table for the window to offer them and show the source's.
    filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
    filaTablas(QStringLiteral("SI2610002"), funcionTablas({{1, "Norte"}}));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CODFACT,"
                           "CONDVTA,VENDEDOR,TRANSPORTE) VALUES ('0000003','Cliente Tres','01',"
                           "'S','01','01','001','001')"));
    // The working branch is 0001 in both cases. The first source belongs to 0002 and its copy must
    // stay there, with no regard to the working branch; the second has a transitory number, whose
    // 8888 is no branch, so the box shows none.
    const struct
    {
        const char *origen, *muestra, *numerada;
    } casos[] = {
        {"000200000007", "0002", "000200000012"},
        // A copy of a document still unnumbered takes the working branch.
        {"888800000007", "", "000100000012"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.origen);
        // The former turn's source and copy are removed, so the browse lists a single order for
        // this customer.
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA WHERE CLIENTE = '0000003'"));
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,FECEMISION,ESTADO,CODIGO,"
                               "OPERACION,CONDVENTA,VENDEDOR,TRANSPORTE) VALUES "
                               "('P','0000003','%1','2026-03-07','01','01','01','01','001','001')")
                    .arg(QLatin1String(k.origen)));
        auto v = abro("P");
        rango(*v, "0000003", "0000003");
        v->ConsultoDocumentos();
        auto *tablaC = control<BrowseGrid>(*v, "TablaC");
        ASSERT_EQ(tablaC->CantidadFilas(), 1);
        tablaC->setFilaActual(0);
        // Copying opens the new document with the source's header already filled in, which is why
        // the accept button can be used at once.
        v->ProcesoMenuDocumento(QStringLiteral("C"));
        EXPECT_EQ(control<ComboMultiColumna>(*v, "COMSucursal")->Valor().trimmed(),
                  QLatin1String(k.muestra));
        auto *aceptar = control<QPushButton>(*v, "CMDAceptar2");
        ASSERT_TRUE(aceptar->isEnabled());
        QString sucursal;
        alMostrarse<FRMComentario>([](FRMComentario *c) {
            c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        alMostrarse<FRMNumera>([&sucursal](FRMNumera *n) {
            // The branch proposed is noted before accepting; the case changes the number and
            // leaves the branch as the dialog gave it.
            sucursal = n->TXTSucursal()->text();
            n->TXTNumeracion()->setText(QStringLiteral("00000012"));
            n->CMDAceptar()->click();
        });
        dialogos.respondo(Dialogos::Respuesta::Si); // no items
        QTest::mouseClick(aceptar, Qt::LeftButton);
        EXPECT_EQ(sucursal, QLatin1String(k.numerada).left(4));
        // The source must remain beside its copy. Both are sorted as text, as the query does,
        // because the copy's number comes after the source's in one case and before it in the
        // other.
        QStringList guardados{QLatin1String(k.numerada), QLatin1String(k.origen)};
        guardados.sort();
        EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE CLIENTE = '0000003' "
                                       "ORDER BY NROPED")),
                  guardados);
    }
}

// While the number is chosen nothing of the confirmation is stored: another workstation sees the
// order as it stood when its header was accepted, and a number given up leaves it so. Confirmed
// with a number, the comment goes with it; the panel then cleared for the next order holds
// nothing to lose, and the close box closes the window.
TEST_P(VentanaPedidos, ElPedidoSeGrabaConfirmadoSoloConElNumeroElegido)
{
    const ConfirmacionConDialogos confirmacion;
    auto v = pedidoNuevo();
    ASSERT_TRUE(v->AceptoCabecera());
    // The one operation type the list offers is the document's.
    EXPECT_EQ(valor(*v, "COMOperacion"), QStringLiteral("01"));
    // A comment not yet stored is null, and COALESCE turns it into "-" so that it can be told
    // apart in the joined row.
    const auto comentario = [] {
        return filas(QStringLiteral("SELECT NROPED, COALESCE(COMENTARIO, '-') FROM PDCABEZA "
                                    "WHERE CLIENTE = '0000001' AND TIPO = 'P' AND NROPED <> "
                                    "'000100000001'"));
    };
    // Each handler serves one dialog, so it is prepared again for the second attempt.
    const auto comento = [] {
        alMostrarse<FRMComentario>([](FRMComentario *c) {
            c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"))
                ->setText(QStringLiteral("Urgente"));
            c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
    };
    comento();
    QStringList mientras;
    // The table is read while the number dialog is open, which is the moment another workstation
    // could look. The dialog is then cancelled to give the number up.
    alMostrarse<FRMNumera>([&](FRMNumera *n) {
        mientras = comentario();
        n->CMDCancelar()->click();
    });
    dialogos.respondo(Dialogos::Respuesta::Si); // no item: the header alone
    auto *aceptar = control<QPushButton>(*v, "CMDAceptar2");
    QTest::mouseClick(aceptar, Qt::LeftButton);
    // The order as AceptoCabecera left it: transitory number and no comment, although the comment
    // dialog had already been accepted.
    const QStringList aceptado{QStringLiteral("888800000001|-")};
    EXPECT_EQ(mientras, aceptado);
    EXPECT_EQ(comentario(), aceptado) << "a number given up leaves the order as accepted";

    // The same document is confirmed again after the cancelled attempt, which shows that giving up
    // the number leaves it open and usable.
    comento();
    alMostrarse<FRMNumera>([&](FRMNumera *n) {
        mientras = comentario();
        n->TXTNumeracion()->setText(QStringLiteral("00000012"));
        n->CMDAceptar()->click();
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mientras, aceptado);
    EXPECT_EQ(comentario(), QStringList{QStringLiteral("000100000012|Urgente")});
    ASSERT_TRUE(control<QWidget>(*v, "Panel_1")->isVisible());
    // The dialogs of the confirmation are forgotten, so any text found after the close would come
    // from the close itself.
    dialogos.olvido();
    v->close();
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(VentanaPedidos, CancelarDescartaElDocumentoNuevoYLuegoVuelveAlBrowse)
{
    auto v = abro("P");
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    ASSERT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE NROPED LIKE '8888%'")).size(),
              1);
    auto *cancelar = control<QPushButton>(*v, "CMDCancelar2");
    // The stored document goes only when the user says so: No keeps it as it was.
    dialogos.olvido();
    // With No the row, the number shown and the locked customer box must all stay, so the user can
    // go on with the same document.
    dialogos.respondo(Dialogos::Respuesta::No);
    QTest::mouseClick(cancelar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("¿Descarta el Pedido en curso? Se borrará con sus items."));
    // No is the default button, so an Enter pressed without reading does not delete the document.
    EXPECT_EQ(dialogos.mostrados().first().porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE NROPED LIKE '8888%'")).size(),
              1);
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("8888-00000001"));
    EXPECT_FALSE(control<QLineEdit>(*v, "TXTCliente")->isEnabled());
    // With Yes the stored header goes and the panel stays open, cleared for another order.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_TRUE(
        filas(QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE NROPED LIKE '8888%'")).isEmpty());
    EXPECT_TRUE(control<QWidget>(*v, "Panel_1")->isVisible());
    EXPECT_TRUE(control<QLineEdit>(*v, "TXTCliente")->isEnabled());
    // The same button now finds no document in course: it asks nothing and goes back to the
    // browse.
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_FALSE(control<QWidget>(*v, "Panel_1")->isVisible());
    EXPECT_TRUE(control<QWidget>(*v, "Panel_0")->isVisible());
}

TEST_P(VentanaPedidos, ElMenuDeLaCabeceraEliminaYDaPorCumplidoTrasPreguntar)
{
    auto v = abro("P");
    rango(*v, "", "");
    v->ConsultoDocumentos();
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    ASSERT_EQ(tablaC->CantidadFilas(), 2);
    // The menu works on the current row of the headers, here the order that has items.
    tablaC->setFilaActual(0);
    const QString items = QStringLiteral("SELECT ITEM, CUMPLIDO FROM PDITEMS WHERE NROPED = "
                                         "'000100000001' ORDER BY ITEM");
    // No to the question changes nothing; Yes gives every item as fulfilled.
    dialogos.respondo(Dialogos::Respuesta::No);
    // The items begin with one of the three fulfilled. After No, exactly that mixture must be
    // found again, so neither a full nor a partial change can pass unseen.
    v->ProcesoMenuDocumento(QStringLiteral("10"));
    EXPECT_EQ(filas(items), (QStringList{QStringLiteral("001|N"), QStringLiteral("002|N"),
                                         QStringLiteral("003|S")}));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->ProcesoMenuDocumento(QStringLiteral("10"));
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Está seguro que desea Dar Por Cumplido TODO el Pedido 000100000001"));
    EXPECT_EQ(filas(items), (QStringList{QStringLiteral("001|S"), QStringLiteral("002|S"),
                                         QStringLiteral("003|S")}));
    // The row is chosen again before the next action, as the former one may have read the browse
    // anew.
    tablaC->setFilaActual(0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Eliminating the header takes its items with it and removes the row from the browse.
    v->ProcesoMenuDocumento(QStringLiteral("E"));
    EXPECT_TRUE(filas(items).isEmpty());
    EXPECT_EQ(tablaC->CantidadFilas(), 1);
}

TEST_P(VentanaPedidos, OneInstallationsSheetSetsTheQuantitiesToInvoiceAllOrNone)
{
    DatosGenerales.NMOD = QStringLiteral("NESK");
    DatosGenerales.DecimalCantidades = 2;
    QTemporaryDir carpeta;
    const auto libro = [&carpeta](std::initializer_list<std::array<const char *, 4>> filas) {
        return planillaCantidades(carpeta, filas);
    };
    // The quantities are multiplied by 100 and cast to integers because the engines may write
    // decimals in different ways. Units and packages are both read, as the sheet must set the two
    // alike: 3.46 is seen as 346/346.
    const auto cantidades = [this] {
        return columna(QStringLiteral("SELECT ITEM || ':' || CAST(COALESCE(CANTFRE, 0) * 100 AS "
                                      "INTEGER) || '/' || CAST(COALESCE(BULTFRE, 0) * 100 AS "
                                      "INTEGER) FROM PDITEMS ORDER BY ITEM"));
    };
    // Four kinds of row. The first gives the order and item without their leading zeros and must
    // still find 002; the second has no customer; the third names an item that does not exist; the
    // last gives the codes in full.
    const QString ruta = libro({{"0000001", "100000001", "2", "3.456"},
                                {nullptr, "100000001", "1", "9"},
                                {"0000001", "100000001", "9", "7"},
                                {"0000001", "000100000001", "003", "1.5"}});
    auto v = abro("P");
    // The file and the answer are prepared before the menu is called, since the call asks for both
    // before it returns.
    dialogos.respondoArchivo(ruta);
    dialogos.respondo(Dialogos::Respuesta::No);
    v->ProcesoMenuDocumento(QStringLiteral("16"));
    EXPECT_EQ(cantidades(), QStringList({"001:0/0", "002:0/0", "003:0/0"}));

    // The second statement refused: the first row's quantity goes back too.
    dialogos.olvido();
    dialogos.respondoArchivo(ruta);
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        // The first update goes through and the second is refused, so zeros in every item show
        // that both belong to one transaction. The block ends before the tables are read again.
        const ConexionQueFalla falla(*ConexionGestion, 2);
        v->ProcesoMenuDocumento(QStringLiteral("16"));
    }
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Cancelado"));
    EXPECT_EQ(cantidades(), QStringList({"001:0/0", "002:0/0", "003:0/0"}));

    dialogos.olvido();
    dialogos.respondoArchivo(ruta);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->ProcesoMenuDocumento(QStringLiteral("16"));
    EXPECT_EQ(dialogos.textos(),
              QStringList({QStringLiteral("Está Seguro que desea Actualizar la Cantidad a "
                                          "Facturar de los Pedidos."),
                           QStringLiteral("Proceso Terminado")}));
    // 3.456 becomes 3.46 with two decimals, hence 346, and 1.5 gives 150.
    EXPECT_EQ(cantidades(), QStringList({"001:0/0", "002:346/346", "003:150/150"}))
        << "rounded to the quantity decimals; a row without customer or item changes nothing";
}

// A quantity that is no number, or past any order's, refuses the whole sheet with its row; a
// workbook the reader refuses, likewise: nothing is written.
TEST_P(VentanaPedidos, OneInstallationsSheetWithABadQuantityOrFileWritesNothing)
{
    DatosGenerales.NMOD = QStringLiteral("NESK");
    QTemporaryDir carpeta;
    // The number in the message is the row as the sheet counts it: one for the titles, one for the
    // good line, and the bad quantity in the third. For "1e12" the message is compared up to the
    // colon, because the cell is a number and the way it is written out is not fixed here.
    const struct
    {
        const char *caso, *cantidad, *mensaje; // nullptr: the damaged workbook
    } casos[] = {
        {"letters", "tres", "La cantidad de la fila 3 de la planilla no es válida: tres"},
        {"letters after digits", "3x", "La cantidad de la fila 3 de la planilla no es válida: 3x"},
        {"too large", "1e12", "La cantidad de la fila 3 de la planilla no es válida: "},
        {"damaged workbook", nullptr, nullptr},
    };
    auto v = abro("P");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Except for the damaged workbook, each sheet starts with a valid line for item 002. It
        // must not be written either, so the whole sheet is refused and not just its bad row.
        const QString ruta =
            c.cantidad == nullptr
                ? RutasDePrueba::Fixture(QStringLiteral("danados/xls_desborde.xls"))
                : planillaCantidades(carpeta, {{"0000001", "000100000001", "002", "4"},
                                               {"0000001", "000100000001", "003", c.cantidad}});
        dialogos.olvido();
        dialogos.respondoArchivo(ruta);
        dialogos.respondo(Dialogos::Respuesta::Si);
        v->ProcesoMenuDocumento(QStringLiteral("16"));
        const QStringList textos = dialogos.textos();
        // At least three texts are needed: the question, the reason, and the notice that the
        // process was cancelled. The reason is then found just before the last.
        ASSERT_GE(textos.size(), 3) << textos.join(u'\n').toStdString();
        EXPECT_EQ(textos.last(), QStringLiteral("Proceso Cancelado"));
        if (c.mensaje != nullptr)
            EXPECT_TRUE(textos.at(textos.size() - 2).startsWith(QString::fromUtf8(c.mensaje)))
                << textos.at(textos.size() - 2).toStdString();
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM PDITEMS WHERE CANTFRE <> 0 OR "
                                         "BULTFRE <> 0")),
                  QStringList{QStringLiteral("0")});
    }
}

TEST_P(VentanaPedidos, OtraInstalacionDaDeAltaUnPedidoSegunArchivoYElBrowseLoMuestra)
{
    // The same menu option that loads a sheet of quantities in another installation creates an
    // order from a text file in this one. The branch differs from 0001 to show that the new number
    // takes the working branch.
    DatosGenerales.NMOD = QStringLiteral("DAST");
    DatosGenerales.Sucursal = QStringLiteral("0002");
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,EQUIVALENC) "
                           "VALUES ('A7','Bulon','01','S','EQ7')"));
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("pedido.txt"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // The equivalence EQ7 leads to article A7, and the customer "2" to 0000002. The file is closed
    // before the import so that its content is on disk and nothing holds it when it is deleted.
    archivo.write("Nro cliente=2\r\n6;EQ7\r\n");
    archivo.close();
    // The order from a file is dated by the system's clock: the browse's period takes today in.
    PeriodoArea &periodo = DatosGenerales.PeriodoClientes;
    // The reference changes the global period itself, and TearDown restores it. Only the ends that
    // leave today out are moved.
    periodo.IngresoDesde = std::min(periodo.IngresoDesde, QDate::currentDate());
    periodo.IngresoHasta = std::max(periodo.IngresoHasta, QDate::currentDate());
    auto v = abro("P");
    rango(*v, "", "");
    v->ConsultoDocumentos();
    dialogos.olvido();
    // No file chosen: nothing happens.
    v->ProcesoMenuDocumento(QStringLiteral("16"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    dialogos.respondoArchivo(ruta);
    v->ProcesoMenuDocumento(QStringLiteral("16"));
    // Exactly one text is expected: neither a question nor a failure goes with the notice.
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Se ha dado de alta correctamente el pedido Nº: "
                                         "0002-00000001 para el cliente: 0000002 Cliente Dos")});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, ITEM, ARTICULO, CANTPED FROM PDITEMS WHERE "
                                   "CLIENTE = '0000002'")),
              QStringList{QStringLiteral("000200000001|001|A7|6")});
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("0002-00000001"));
    QStringList numeros;
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    // The browse is not consulted again by the case, so the new number must have been brought in
    // by the import itself.
    for (int f = 0; f < tablaC->CantidadFilas(); ++f)
        numeros << tablaC->Modelo()->Valor(f, QStringLiteral("NROPED")).toString().trimmed();
    EXPECT_TRUE(numeros.contains(QStringLiteral("000200000001")));
    EXPECT_FALSE(QFile::exists(ruta));
}

// The right button of the customer fields: the range's bounds take the code chosen, "to" copies
// "from" on a double click, and the header strip's customer is read as typed, the focus moving
// on only when it was found. The lookup is asked for the invoiceable customers in the header.
TEST_P(VentanaPedidos, ElBotonDerechoDeLosClientesPoneElElegidoYElDeLaCabeceraSeLee)
{
    // The customers' lookup is replaced by one that returns the code prepared and notes what it
    // was asked for, so no real window opens. The function given registers the sales windows.
    ConsultaFalsa clientes(QStringLiteral("FRMConsultaClientes"),
                           [] { VentanasVentas::Registro(); });
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    auto *desde = control<QLineEdit>(*v, "TXTDHCliente_0");
    auto *hasta = control<QLineEdit>(*v, "TXTDHCliente_1");
    clientes.respondo(QStringLiteral("0000002"));
    // The lookup is opened by the press of the button, so no release is needed.
    QTest::mousePress(desde, Qt::RightButton);
    EXPECT_EQ(desde->text(), QStringLiteral("0000002"));
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("0000002"));
    v->ConsultoDocumentos();
    EXPECT_EQ(control<BrowseGrid>(*v, "TablaC")->CantidadFilas(), 1);

    v->NuevoDocumento();
    auto *cliente = control<QLineEdit>(*v, "TXTCliente");
    // The unknown code comes first: it stays written in the box and the focus does not move on, so
    // the user can correct it. The known one is then read from the same box.
    const struct
    {
        const char *codigo;
        bool leido;
    } casos[] = {{"9999999", false}, {"0000001", true}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.codigo);
        clientes.respondo(QLatin1String(k.codigo));
        cliente->setFocus();
        QTest::mousePress(cliente, Qt::RightButton);
        EXPECT_EQ(cliente->text(), QLatin1String(k.codigo));
        EXPECT_EQ(v->focusWidget() != cliente, k.leido);
    }
    // What the customer brings shows before the header is accepted, and nothing is written yet.
    EXPECT_EQ(valor(*v, "COMVendedor"), QStringLiteral("001"));
    EXPECT_EQ(valor(*v, "COMCodMov"), QStringLiteral("01"));
    EXPECT_TRUE(transitorios().isEmpty());
    // Three openings are expected in order: one for the range, without the "F", and two for the
    // header, with it. The double click on the range's end copied the text and opened none.
    EXPECT_EQ(clientes.pedidos(),
              (QStringList{QStringLiteral("C/"), QStringLiteral("C/F"), QStringLiteral("C/F")}));
}

TEST_P(VentanaPedidos, LaCabeceraMuestraElClienteYCongelarLaCotizacionPoneLaDelDia)
{
    ejecuto(QStringLiteral("UPDATE CLIENTES SET DIRECCION = 'Mitre 10', LOCALIDAD = 'Lanus', "
                           "CODPOSTAL = '1824' WHERE NUMERO = '0000001'"));
    // The day's two rates: an order takes the first.
    filaTablas(QStringLiteral("SI37120260310"), QStringLiteral("      2.50      3.75"));
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    v->NuevoDocumento();
    auto *cliente = control<QLineEdit>(*v, "TXTCliente");
    // The three lines of the customer's strip, read anew on each call.
    const auto lineas = [&] {
        return QStringList{control<QLabel>(*v, "LBLTexto_0")->text(),
                           control<QLabel>(*v, "LBLTexto_1")->text(),
                           control<QLabel>(*v, "LBLTexto_2")->text()};
    };
    // The unknown code comes after the good one on purpose: the strip must be emptied and not go
    // on showing the former customer.
    for (const auto &[codigo, esperadas] :
         {std::pair{"1", QStringList{QStringLiteral("Cliente Uno"), QStringLiteral("Mitre 10"),
                                     QStringLiteral("1824 - Lanus")}},
          std::pair{"9999999", QStringList{QString(), QString(), QString()}}}) {
        SCOPED_TRACE(codigo);
        cliente->setFocus();
        cliente->setText(QLatin1String(codigo));
        QTest::keyClick(cliente, Qt::Key_Return);
        EXPECT_EQ(lineas(), esperadas);
    }
    // The box still holds the unknown code, so a good one is typed before the header can be
    // accepted.
    cliente->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    EXPECT_EQ(lineas().first(), QStringLiteral("Cliente Uno"));

    auto *congela = control<QCheckBox>(*v, "CHKCongelaCot");
    auto *cotizacion = control<EditNumero>(*v, "TXTCotizacion");
    // Until the rate is frozen the box is closed to typing. Ticking the option puts in the day's
    // 2.50 and opens it; unticking returns it to zero and closes it again.
    EXPECT_FALSE(cotizacion->isEnabled());
    QTest::mouseClick(congela, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 2.5);
    EXPECT_TRUE(cotizacion->isEnabled());
    // A rate typed over goes back to the day's by a double click.
    cotizacion->setValor(9);
    QTest::mouseDClick(cotizacion, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 2.5);
    QTest::mouseClick(congela, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 0);
    EXPECT_FALSE(cotizacion->isEnabled());
}

TEST_P(VentanaPedidos, EnKURVElDescuentoEsElDeLasSeisBonificacionesDelCliente)
{
    const QString nmod = ConexionGestion->NMOD;
    // TearDown restores DatosGenerales but not the connection, which keeps its own copy of the
    // installation. The guard puts that one back.
    const auto vuelta = qScopeGuard([nmod] { ConexionGestion->NMOD = nmod; });
    DatosGenerales.NMOD = ConexionGestion->NMOD = QStringLiteral("KURV");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET KURVELBON01 = 10, KURVELBON02 = 10 WHERE "
                           "NUMERO = '0000001'"));
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    EXPECT_TRUE(control<EditNumero>(*v, "TXTBonificacion2")->isHidden());
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    QList<double> mostradas;
    // The handler is prepared before the focus reaches the discount, as it is the focus that opens
    // the dialog. It notes the six values shown, changes the third and accepts.
    alMostrarse<MODBonificacionesKurvel>([&mostradas](MODBonificacionesKurvel *d) {
        for (int i = 0; i < 6; ++i)
            mostradas
                << d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_%1").arg(i))->Valor();
        d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_2"))->setValor(50);
        d->Acepto();
    });
    auto *descuento = control<EditNumero>(*v, "TXTBonificacion1");
    EXPECT_TRUE(descuento->isReadOnly());
    descuento->setFocus();
    // The dialog may open after setFocus has returned, so the case waits until the accepted
    // discount replaces the zero.
    ASSERT_TRUE(QTest::qWaitFor([descuento] { return descuento->Valor() != 0; }));
    EXPECT_EQ(mostradas, (QList<double>{10, 10, 0, 0, 0, 0}));
    // 100 - 0.9 * 0.9 * 0.5 * 100
    EXPECT_DOUBLE_EQ(descuento->Valor(), 59.5);
    // The six discounts are kept in the document, counted from zero like the boxes, and not just
    // the single one they result in.
    EXPECT_DOUBLE_EQ(v->Documento().cabecera.bonificacionesKurvel[2], 50);
}

TEST_P(VentanaPedidos, EnSKEWLaSegundaBonificacionDeUnDocumentoNuevoEsLaDelCliente)
{
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    // The second discount comes from a text column of the customer, so the value has to be
    // converted on its way to the header.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET AUXILIAR1 = '7.5' WHERE NUMERO = '0000001'"));
    auto v = abro("P");
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    EXPECT_DOUBLE_EQ(control<EditNumero>(*v, "TXTBonificacion2")->Valor(), 7.5);
}

TEST_P(VentanaPedidos, SuprimirEnElBrowseEliminaElDocumentoOSusItemsTrasPreguntar)
{
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    // A code typed by levels is completed when its box is left.
    auto *desde = control<QLineEdit>(*v, "TXTDHCliente_0");
    auto *hasta = control<QLineEdit>(*v, "TXTDHCliente_1");
    // The focus must really enter the box and leave it, since the code is completed on leaving:
    // "1" becomes 0000001.
    desde->setFocus();
    desde->setText(QStringLiteral("1"));
    hasta->setFocus();
    EXPECT_EQ(desde->text(), QStringLiteral("0000001"));
    // The upper end is emptied so that both orders are listed, which the row counts below rely on.
    hasta->clear();
    v->ConsultoDocumentos();
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    auto *tablaI = control<BrowseGrid>(*v, "TablaI");
    ASSERT_EQ(tablaC->CantidadFilas(), 2);
    tablaC->setFilaActual(0);
    v->RefrescoItemsConsulta();
    // The grid hides the two items that are not pending, so the deletion can touch 002 alone and
    // must leave 001 and 003 in the table.
    ASSERT_EQ(tablaI->CantidadFilas(), 1);
    const QString items =
        QStringLiteral("SELECT ITEM FROM PDITEMS WHERE NROPED = '000100000001' ORDER BY ITEM");
    dialogos.respondo(Dialogos::Respuesta::No);
    // The key goes to the grid's inner view, which is the widget that holds the focus and receives
    // the typing.
    QTest::keyClick(tablaI->Vista(), Qt::Key_Delete);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"));
    EXPECT_EQ(filas(items).size(), 3);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(tablaI->Vista(), Qt::Key_Delete);
    EXPECT_EQ(filas(items), (QStringList{QStringLiteral("001"), QStringLiteral("003")}));

    dialogos.respondo(Dialogos::Respuesta::No);
    QTest::keyClick(tablaC->Vista(), Qt::Key_Delete);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar TODO el Pedido 000100000001"));
    EXPECT_EQ(tablaC->CantidadFilas(), 2);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The same key on the headers removes the whole order, including the two items that the grid
    // was not showing.
    QTest::keyClick(tablaC->Vista(), Qt::Key_Delete);
    EXPECT_TRUE(filas(items).isEmpty());
    EXPECT_EQ(tablaC->CantidadFilas(), 1);
}

TEST_P(VentanaPedidos, UnNombreConComodinListaLosClientesYElElegidoSeLee)
{
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    v->NuevoDocumento();
    auto *cliente = control<QLineEdit>(*v, "TXTCliente");
    // The asterisk makes the text a search by name and not a code: it matches the customer whose
    // name ends in "Dos". Enter then opens the list instead of reading a customer.
    cliente->setText(QStringLiteral("*Dos"));
    cliente->setFocus();
    QTest::keyClick(cliente, Qt::Key_Return);
    auto *rapida = control<BrowseGrid>(*v, "TablaConsulta");
    ASSERT_TRUE(rapida->isVisible());
    QStringList codigos;
    for (int f = 0; f < rapida->CantidadFilas(); ++f)
        codigos << rapida->Texto(f, 0).trimmed();
    EXPECT_EQ(codigos, QStringList{QStringLiteral("0000002")});
    EXPECT_EQ(v->focusWidget(), rapida->Vista()) << "Enter chooses from the list";
    rapida->setFilaActual(0);
    // Enter in the list closes it, puts the code in the box and reads the customer at once, so its
    // seller is already shown and the focus has moved on.
    QTest::keyClick(rapida->Vista(), Qt::Key_Return);
    EXPECT_FALSE(rapida->isVisible());
    EXPECT_EQ(cliente->text(), QStringLiteral("0000002"));
    EXPECT_EQ(valor(*v, "COMVendedor"), QStringLiteral("001"));
    EXPECT_NE(v->focusWidget(), cliente);
    EXPECT_TRUE(transitorios().isEmpty()) << "a search writes no header";
}

// Each date opens the calendar on the right button; one left invalid is told and goes back to
// its own date: the browse's to the customers' date control, the header's to today, which a
// double click on the header's dates puts as well.
TEST_P(VentanaPedidos, LasFechasAbrenElCalendarioYLaInvalidaVuelveASuFecha)
{
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    const QDate hoy(2026, 3, 10);
    // Each date is paired with a control of the same panel that can take the focus from it. The
    // browse's dates have no double click to today, so their cases skip that step.
    const struct
    {
        const char *fecha, *otro;
        QDate vuelve;
        bool dobleClic;
    } casos[] = {{"TXTDesde", "TXTHasta", QDate(2026, 1, 1), false},
                 {"TXTHasta", "TXTDesde", QDate(2026, 12, 31), false},
                 {"TXTEmision", "TXTReferencia", hoy, true},
                 {"TXTRecepcion", "TXTReferencia", hoy, true}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.fecha);
        // The header's dates exist for the user only with a document open. The first case that
        // needs one creates it, and the next finds the panel visible and uses the same document.
        if (k.dobleClic && !control<QWidget>(*v, "Panel_1")->isVisible()) {
            v->NuevoDocumento();
            control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
            ASSERT_TRUE(v->AceptoCabecera());
        }
        auto *fecha = control<EditFecha>(*v, k.fecha);
        // The date chosen differs from the one the box must return to, so the later check cannot
        // pass because the value never moved.
        EXPECT_TRUE(EligoEnCalendario(*fecha, QDate(2026, 7, 9)));
        EXPECT_EQ(fecha->Valor(), QDate(2026, 7, 9));
        if (k.dobleClic) {
            QTest::mouseDClick(fecha, Qt::LeftButton);
            EXPECT_EQ(fecha->Valor(), hoy);
        }
        // The calendar may have taken the activation from the window, and without it the changes
        // of focus below would not be delivered.
        ASSERT_TRUE(FocoDePrueba::Activa(*v));
        dialogos.olvido();
        fecha->setFocus();
        // The text has the form of a date, but February has no day 31. The check happens on
        // leaving the box, which is why the focus is moved to the other control next.
        fecha->setText(QStringLiteral("31/02/2026"));
        control<QWidget>(*v, k.otro)->setFocus();
        // The notice and the return of the focus may be left pending by the change of focus, so
        // the event queue is run before they are checked.
        FocoDePrueba::CorroPendientes();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Informacion);
        EXPECT_EQ(fecha->Valor(), k.vuelve);
        EXPECT_EQ(v->focusWidget(), fecha);
    }
}

// A letter or digit typed on a grid moves to the next row whose current column starts with it.
// The browse's grids tell when no later row does and start again from the first; the
// document's items grid stays where it was.
TEST_P(VentanaPedidos, UnaLetraEnLasGrillasLlevaALaFilaQueEmpiezaConElla)
{
    // The browse then has "Beta" in its first row and "Alfa" in its second, so going from one to
    // the other and back covers the search downwards and the new start.
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET RAZONSOC = 'Beta' WHERE NROPED = '000100000001'"));
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET RAZONSOC = 'Alfa' WHERE NROPED = '000100000002'"));
    ejecuto(QStringLiteral("UPDATE PDITEMS SET ARTICULO = 'B7' WHERE ITEM = '003'"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,FACTURABLE) VALUES "
                           "('A1','Camisa','01','S'),('B7','Buzo','01','S')"));
    // All three items must be listed for the search to have rows to pass over.
    RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Pedidos Cabeza"),
                                         QStringLiteral("NoCumplidos"), false);
    auto v = abro("P");
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    rango(*v, "", "");
    v->ConsultoDocumentos();
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    auto *tablaI = control<BrowseGrid>(*v, "TablaI");
    ASSERT_EQ(tablaC->CantidadFilas(), 2);
    tablaC->setFilaActual(0);
    v->RefrescoItemsConsulta();
    ASSERT_EQ(tablaI->CantidadFilas(), 3);
    auto *tabla = control<GrillaArreglo>(*v, "Tabla");
    struct Caso
    {
        Grilla *grilla;
        int columna, desde;
        char tecla;
        int hasta;
        bool avisa;
    };
    // From row 1 the letter "b" finds no later row, so a notice is given and the search starts
    // again and ends at row 0. The "7" stays at row 0 with a notice: B7 contains it but does not
    // begin with it.
    const Caso browse[] = {
        {tablaC, columnaDe(*tablaC, "RAZONSOC"), 0, 'a', 1, false},
        {tablaC, columnaDe(*tablaC, "RAZONSOC"), 1, 'b', 0, true},
        {tablaI, columnaDe(*tablaI, "ARTICULO"), 0, 'b', 2, false},
        {tablaI, columnaDe(*tablaI, "ARTICULO"), 0, '7', 0, true},
    };
    // Here the search that finds nothing is silent and the row stays. The last case looks in the
    // column of item numbers, where "0" goes to the next row that begins with it and not to the
    // current one, which does as well.
    const Caso documento[] = {
        {tabla, 1, 0, 'b', 2, false},
        {tabla, 1, 0, 'z', 0, false},
        {tabla, 0, 0, '0', 1, false},
    };
    // The column set here is the one the typed character is compared with, so the cell is placed
    // before the key is sent. The trace names the grid by its parent's object name.
    const auto pruebo = [&](const Caso &k) {
        SCOPED_TRACE(k.grilla->Vista()->parentWidget()->objectName().toStdString() + " " + k.tecla);
        k.grilla->setCeldaActual(k.desde, k.columna);
        dialogos.olvido();
        k.grilla->Vista()->setFocus();
        QTest::keyClick(k.grilla->Vista(), k.tecla);
        EXPECT_EQ(k.grilla->FilaActual(), k.hasta);
        EXPECT_EQ(dialogos.mostrados().size(), k.avisa ? 1 : 0);
        if (k.avisa && !dialogos.mostrados().isEmpty())
            EXPECT_TRUE(
                dialogos.mostrados()[0].texto.startsWith(QStringLiteral("No Existe el Valor")));
    };
    for (const Caso &k : browse)
        pruebo(k);
    // The document's grid is filled by opening the first order, so its cases can run only after
    // this; the order's state lets it be edited.
    tablaC->setFilaActual(0);
    v->AbroDocumento();
    control<QTabWidget>(*v, "TabDatos")->setCurrentIndex(1);
    // Confirms that the rows came in the order of their items, which the rows expected in the
    // cases depend on.
    ASSERT_EQ(tabla->Texto(2, 1).trimmed(), QStringLiteral("B7"));
    for (const Caso &k : documento)
        pruebo(k);
}

// Installation "PELN" takes the reference from the contracts' lookup on the right button; any
// other leaves it as typed. The update and the discounts open the calculator.
TEST_P(VentanaPedidos, LaReferenciaEsUnContratoEnPELNYLosPorcentajesAbrenLaCalculadora)
{
    // The answer is prepared once for both installations. In the first the lookup must not be
    // opened at all, which the single request checked after the loop confirms.
    ConsultaFalsa general(QStringLiteral("FRMConsulta"), [] { VentanasInterfaz::Registro(); });
    general.respondo(QStringLiteral("C-77"));
    for (const char *instalacion : {"", "PELN"}) {
        SCOPED_TRACE(instalacion);
        // Set before the window is opened, and a new window is made on each turn, so each one
        // works wholly under its installation.
        DatosGenerales.NMOD = QLatin1String(instalacion);
        auto v = abro("P");
        ASSERT_TRUE(FocoDePrueba::Activa(*v));
        v->NuevoDocumento();
        control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
        ASSERT_TRUE(v->AceptoCabecera());
        auto *referencia = control<QLineEdit>(*v, "TXTReferencia");
        QTest::mousePress(referencia, Qt::RightButton);
        EXPECT_EQ(referencia->text(), *instalacion ? QStringLiteral("C-77") : QString());
    }
    EXPECT_EQ(general.pedidos(), QStringList{QStringLiteral("K/")});

    auto v = abro("P");
    v->NuevoDocumento();
    control<QLineEdit>(*v, "TXTCliente")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera());
    for (const char *campo : {"TXTActualizacion", "TXTBonificacion2"}) {
        SCOPED_TRACE(campo);
        // A program of that name that notes its arguments takes the calculator's place. A new one
        // is made for each field, so each click has to be answered by its own launch.
        ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
        const QString argumentos = calculadora.carpeta() + QStringLiteral("/argumentos");
        QTest::mouseClick(control<QWidget>(*v, campo), Qt::RightButton);
        // The program starts in a process of its own and the click returns before it has run, so
        // the case waits for its file. The long limit allows for a slow machine and costs nothing
        // when the file appears early.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argumentos); }, 30000));
    }
}

// As with every TEST_P, the cases above run only for the engines instantiated here.
TMOX_MOTORES_DE_PRUEBA(VentanaPedidos);

} // namespace
