// The purchase-order window offscreen, on each engine: a new order's header accepted under a
// temporary number and checked on leaving its tab, an item entered through the item dialog and
// written at once with the totals following it, the save under the definitive number chosen in
// the numbering dialog, the browse with the order's items, and an order given up.

#include "AccionesOrdenCompra.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMComentario.h"
#include "FRMNumera.h"
#include "FRMOCCarga.h"
#include "FRMOrdenesCompra.h"
#include "FilasDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ModeloGrilla.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasGeneralesOpciones.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasStock.h"
#include "clsConexion.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The window of that name stands in while the test runs: `alAbrir` sees what it was handed
// and sets the answer; the window closes at once. The real windows come back afterwards.
[[nodiscard]] auto FingoVentana(const char *formulario, std::function<void()> alAbrir)
{
    const QString nombre = QLatin1String(formulario);
    const bool habia = Ventanas::Registrado(nombre);
    Ventanas::Registro(nombre, [alAbrir = std::move(alAbrir)](QWidget *padre) {
        alAbrir();
        auto *d = new QDialog(padre);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, d, &QDialog::accept);
        return static_cast<QWidget *>(d);
    });
    return qScopeGuard([nombre, habia] {
        Ventanas::Retiro(nombre);
        if (habia)
            VentanasStock::Registro();
    });
}

class VentanaOrdenesCompra : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.PeriodoProveedores = DatosGenerales.PeriodoStock;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        // The supplier's class shows VAT apart; the article is taxed at 21 %.
        QString proveedor(100, QLatin1Char(' '));
        proveedor.replace(0, 9, QStringLiteral("Inscripto"));
        proveedor.replace(18, 5, QStringLiteral("AAAAA"));
        filaTablas(QStringLiteral("SI021P01"), proveedor);
        QString articulo(100, QLatin1Char(' '));
        articulo.replace(0, 6, QStringLiteral("IVA 21"));
        articulo.replace(18, 5, QStringLiteral("DCCCC"));
        articulo.replace(26, 7, QStringLiteral("21.0000"));
        filaTablas(QStringLiteral("SI021A01"), articulo);
        filaTablas(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
        // A purchase code that brings goods in.
        filaTablas(QStringLiteral("SI12101"),
                   funcionTablas({{1, "Orden Compra"}, {16, "FP"}, {19, "1"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Cuenta corriente"}}));
        filaTablas(QStringLiteral("SI071001"), QStringLiteral("Propio"));
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}, {21, "       1"}}));
        filaTablas(QStringLiteral("SI011CJ"), funcionTablas({{1, "Caja"}, {21, "      12"}}));
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,PROVINCIA,IMPUESTO,CODFACT,CONDCPA,TRANSPORTE) VALUES "
                               "('0000042','Proveedor SA','Calle 1','Lanus','1824','01','01',"
                               "'01','01','001')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,PRESCOMPRA,"
                               "MODIFDESCR,DOBLEMED,PRULTCPAML) VALUES ('A1','Tornillo','01',"
                               "'CJ','N','N',10)"));
        RutinasGenerales::GraboOpcionUsuario(QStringLiteral("Ordenes de Compra Cabeza"),
                                             QStringLiteral("Items"), true);
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaDePrueba::TearDown();
    }
    std::unique_ptr<FRMOrdenesCompra> abro()
    {
        auto v = std::make_unique<FRMOrdenesCompra>();
        v->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }
    template <class T> static T *control(QWidget &ventana, const char *nombre)
    {
        auto *c = ventana.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // A new order of the supplier with its header accepted.
    void cabecera(FRMOrdenesCompra &v)
    {
        v.NuevaOrden();
        control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("0000042"));
        ASSERT_TRUE(v.AceptoCabecera());
    }
    // The item dialog, when it shows, fills the article and its packages and accepts.
    static void itemAlMostrarse(const char *articulo, double bultos)
    {
        alMostrarse<FRMOCCarga>([articulo, bultos](FRMOCCarga *d) {
            control<QLineEdit>(*d, "TXTArticulo")->setText(QLatin1String(articulo));
            d->LeoArticulo();
            control<EditNumero>(*d, "TXTBultos1")->setValor(bultos);
            control<ComboMultiColumna>(*d, "COMDeposito")->setValor(QStringLiteral("01"));
            d->Acepto();
        });
    }

    QStringList mensajes() const
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    std::optional<struct DatosGenerales> m_datos;
};

// The header strip of a new order: a supplier without a code of its own, or with one the list
// does not offer (an invoice code that moves no stock), leaves the code shown, which the window
// opened on and keeps for the next order; with no code chosen the strip is accepted all the same
// and leaving the header tab says the code is missing, and where codes are defined when the
// company has none; a code whose row is gone is said at once, nothing written.
TEST_P(VentanaOrdenesCompra, LaCabeceraSinCodigoDelProveedorTomaElElegidoYDiceLoQueFalta)
{
    filaTablas(QStringLiteral("SI12102"),
               funcionTablas({{1, "Otra Compra"}, {16, "FP"}, {19, "1"}, {22, "E"}}));
    filaTablas(QStringLiteral("SI121FA"), funcionTablas({{1, "Factura"}, {16, "FP"}}));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET CODFACT = 'FA' WHERE NUMERO = '0000042'"));
    auto v = abro();
    auto *codigo = control<ComboMultiColumna>(*v, "COMCodMov");
    ASSERT_EQ(codigo->count(), 2);
    EXPECT_EQ(codigo->Valor(), QStringLiteral("01")) << "the first code, as the window opens";
    codigo->setValor(QStringLiteral("02"));
    v->NuevaOrden();
    EXPECT_EQ(codigo->Valor(), QStringLiteral("02")) << "kept for the next order";
    control<QLineEdit>(*v, "TXTProveedor")->setText(QStringLiteral("0000042"));
    ASSERT_TRUE(v->AceptoCabecera()) << mensajes().join(u'|').toStdString();
    EXPECT_EQ(codigo->Valor(), QStringLiteral("02"));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODIGO FROM OCCABEZA")),
              QStringList{QStringLiteral("02")});
    v->CanceloOrden();

    // No code at all: the strip is accepted, the tab says what is missing.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET CODFACT = NULL WHERE NUMERO = '0000042'"));
    codigo->setCurrentIndex(-1);
    v->NuevaOrden();
    control<QLineEdit>(*v, "TXTProveedor")->setText(QStringLiteral("0000042"));
    ASSERT_TRUE(v->AceptoCabecera()) << mensajes().join(u'|').toStdString();
    dialogos.olvido();
    v->findChild<QTabWidget *>()->setCurrentIndex(1);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Movimiento erroneo")});
    EXPECT_EQ(v->findChild<QTabWidget *>()->currentIndex(), 0);
    v->CanceloOrden();

    // A company without purchase-order codes is told where to define one.
    codigo->clear();
    v->NuevaOrden();
    control<QLineEdit>(*v, "TXTProveedor")->setText(QStringLiteral("0000042"));
    ASSERT_TRUE(v->AceptoCabecera());
    dialogos.olvido();
    v->findChild<QTabWidget *>()->setCurrentIndex(1);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral(
                              "Movimiento erroneo\n\nNo hay códigos de movimiento para las "
                              "órdenes de compra: defina en Opciones > Comprobantes > Códigos de "
                              "Comprobantes uno de Tipo FP con Stock de Entrada.")});
    v->CanceloOrden();
    v.reset();

    // A code chosen whose row is gone: said, nothing written.
    ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
    auto w = abro();
    control<ComboMultiColumna>(*w, "COMCodMov")->setValor(QStringLiteral("02"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI12102'"));
    w->NuevaOrden();
    control<QLineEdit>(*w, "TXTProveedor")->setText(QStringLiteral("0000042"));
    dialogos.olvido();
    EXPECT_FALSE(w->AceptoCabecera());
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Código de Movimiento Inexistente")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OCCABEZA")),
              QStringList{QStringLiteral("0")});
}

TEST_P(VentanaOrdenesCompra, CongelarLaCotizacionPoneLaSegundaDelDiaYDescongelarlaCero)
{
    filaTablas(QStringLiteral("SI37120260310"), QStringLiteral("      2.50      3.75"));
    auto v = abro();
    cabecera(*v);
    auto *congela = control<QCheckBox>(*v, "CHKCongelaCot");
    auto *cotizacion = control<EditNumero>(*v, "TXTCotizacion");
    EXPECT_FALSE(cotizacion->isEnabled());
    QTest::mouseClick(congela, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 3.75);
    EXPECT_TRUE(cotizacion->isEnabled());
    QTest::mouseClick(congela, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 0);
    EXPECT_FALSE(cotizacion->isEnabled());
}

TEST_P(VentanaOrdenesCompra, UnaOrdenNuevaVaDelNumeroTemporalAlDefinitivoConSuItem)
{
    auto v = abro();
    cabecera(*v);
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("8888-00000001"));
    EXPECT_EQ(control<QLabel>(*v, "LBLTexto_2")->text(), QStringLiteral("Lanus - 1824"));
    EXPECT_EQ(filas(QStringLiteral("SELECT PROVEEDOR, NUMERO, CODIGO, CONDCOMPRA FROM OCCABEZA")),
              QStringList{QStringLiteral("0000042|888800000001|01|01")});

    // The supplier's carrier taken out: leaving the tab says so and stays.
    auto *tabs = control<QTabWidget>(*v, "TabDatos");
    control<ComboMultiColumna>(*v, "COMTransporte")->setListIndex(-1);
    dialogos.olvido();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Transporte erroneo"));
    control<ComboMultiColumna>(*v, "COMTransporte")->setValor(QStringLiteral("001"));
    tabs->setCurrentIndex(1);
    ASSERT_EQ(tabs->currentIndex(), 1);

    // 3 boxes of 12 at the article's last purchase price, written as accepted.
    itemAlMostrarse("A1", 3);
    v->AgregoItem();
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO, ITEM, ARTICULO, PRESENTA, BULTPED, CANTPED, "
                                   "PRECIO FROM OCITEMS")),
              QStringList{QStringLiteral("888800000001|001|A1|CJ|3|36|10")});
    tabs->setCurrentIndex(2);
    const auto total = [&](const char *etiqueta) {
        return RutinasGenerales::ConviertoNumero(control<QLabel>(*v, etiqueta)->text());
    };
    EXPECT_DOUBLE_EQ(total("LBLTotales_0"), 360);
    EXPECT_DOUBLE_EQ(total("LBLTotales_4"), 75.6);
    EXPECT_DOUBLE_EQ(total("LBLTotales_9"), 435.6);

    // A second item, deleted again at once: its row goes, with its audit row, and the totals
    // are those of the first alone.
    itemAlMostrarse("A1", 1);
    v->AgregoItem();
    ASSERT_EQ(filas(QStringLiteral("SELECT ITEM FROM OCITEMS ORDER BY ITEM")).size(), 2);
    auto *tabla = control<GrillaArreglo>(*v, "Tabla");
    tabla->setFilaActual(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->EliminoItemsOrden();
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM FROM OCITEMS")),
              QStringList{QStringLiteral("001")});
    EXPECT_DOUBLE_EQ(v->Documento().totales.Total(), 435.6);

    // The order's comment is asked and kept with it; the numbering dialog proposes the order
    // code's first number and takes it.
    QString mostrado = QStringLiteral("sin mostrar");
    alMostrarse<FRMComentario>([&mostrado](FRMComentario *c) {
        mostrado = control<QLineEdit>(*c, "TXTComentario0")->text();
        control<QLineEdit>(*c, "TXTComentario0")->setText(QStringLiteral("Entregar por la tarde"));
        control<QPushButton>(*c, "CMDAceptar")->click();
    });
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    control<QPushButton>(*v, "CMDAceptar2")->click();
    EXPECT_EQ(mostrado, QString()) << "a new order has no comment yet";
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO, COMENTARIO FROM OCCABEZA")),
              QStringList{QStringLiteral("000100000001|Entregar por la tarde")});
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO, ITEM FROM OCITEMS")),
              QStringList{QStringLiteral("000100000001|001")});
    // Ready for the next new order.
    EXPECT_TRUE(control<QLineEdit>(*v, "TXTProveedor")->isEnabled());
    EXPECT_TRUE(control<QLabel>(*v, "LBLNumero")->text().isEmpty());

    // Opened again and saved: its comment is shown to be changed.
    control<QPushButton>(*v, "CMDCancelar2")->click();
    v->ConsultoOrdenes();
    v->AbroOrden();
    ASSERT_TRUE(v->Editable());
    alMostrarse<FRMComentario>([&mostrado](FRMComentario *c) {
        mostrado = control<QLineEdit>(*c, "TXTComentario0")->text();
        control<QLineEdit>(*c, "TXTComentario0")->setText(QStringLiteral("Entregar a la mañana"));
        control<QPushButton>(*c, "CMDAceptar")->click();
    });
    control<QPushButton>(*v, "CMDAceptar2")->click();
    EXPECT_EQ(mostrado, QStringLiteral("Entregar por la tarde"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COMENTARIO FROM OCCABEZA")),
              QStringList{QStringLiteral("Entregar a la mañana")});
}

// A movement code that prints with a letter without copy rows would leave the order numbered with
// nothing printed: the save is refused on the code's box before the comment and the number are
// asked, and the order stays under its temporary number.
TEST_P(VentanaOrdenesCompra, UnCodigoSinCopiasSeRechazaAntesDelNumero)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI12101'"));
    filaTablas(QStringLiteral("SI12101"),
               funcionTablas({{1, "Orden Compra"}, {16, "FP"}, {19, "1"}, {21, "1"}, {22, "E"}}));
    auto v = abro();
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    cabecera(*v);
    alMostrarse<FRMComentario>(
        [](FRMComentario *c) { control<QPushButton>(*c, "CMDAceptar")->click(); });
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    // An order without items, saved all the same.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    control<QPushButton>(*v, "CMDAceptar2")->click();
    ASSERT_EQ(dialogos.mostrados().size(), 2) << mensajes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(
        QStringLiteral("El código 01 se imprime con el formato 1, que no tiene copias")))
        << dialogos.mostrados()[1].texto.toStdString();
    EXPECT_EQ(DescartoRespuestasPendientes(), 2) << "neither the comment nor the number asked";
    EXPECT_EQ(control<QTabWidget>(*v, "TabDatos")->currentIndex(), 0);
    auto *codigo = control<ComboMultiColumna>(*v, "COMCodMov");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return v->focusWidget() == codigo || codigo->isAncestorOf(v->focusWidget()); }));
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("8888-00000001"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM OCCABEZA")),
              QStringList{QStringLiteral("888800000001")});
    EXPECT_EQ(filas(QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SI091OC%'")),
              QStringList{});
}

// Installation SULD: the item dialog's own form edits the row's texts in the shared lines, the
// window writes them with the item and hands them over again when the item is opened anew.
TEST_P(VentanaOrdenesCompra, EnSuldElFormularioDelItemEditaSusTextosYLaVentanaLosGuarda)
{
    DatosGenerales.NMOD = Gestion().NMOD = QStringLiteral("SULD");
    QStringList vistos;
    QStringList escritos{QStringLiteral("Rosca fina"), QStringLiteral("Rosca gruesa")};
    Ventanas::Registro(QStringLiteral("MODItemSuld"), [&](QWidget *padre) {
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [&, d] {
            vistos << LineasTexto[0];
            LineasTexto[0] = escritos.takeFirst();
            LineasTexto[29] = QStringLiteral("Ultima");
            d->accept();
        });
        return d;
    });
    const auto textos = [] {
        return filas(QStringLiteral("SELECT ITEM, TEXTO01, TEXTO30 FROM SULD"));
    };
    auto v = abro();
    cabecera(*v);
    itemAlMostrarse("A1", 3);
    v->AgregoItem();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("01|Rosca fina|Ultima")});
    itemAlMostrarse("A1", 3);
    v->CambioItem(0);
    EXPECT_EQ(vistos, (QStringList{QString(), QStringLiteral("Rosca fina")}));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("01|Rosca gruesa|Ultima")});
    EXPECT_EQ(v->Documento().items.filas[0].textos[0], QStringLiteral("Rosca gruesa"));
    Ventanas::Retiro(QStringLiteral("MODItemSuld"));
    Gestion().NMOD.clear();
}

// The list's items write packages and units ordered, received and pending as the company
// writes them, and the discount with its two decimals.
TEST_P(VentanaOrdenesCompra, LosItemsDeLaListaEscribenBultosYUnidadesComoLaEmpresa)
{
    DatosGenerales.FormatoBultos = QStringLiteral("##########,##0.0");
    DatosGenerales.FormatoCantidades = QStringLiteral("##########,##0.00");
    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,FECEMISION) VALUES "
                           "('0000042','000100000007','2026-03-02')"));
    ejecuto(
        QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,CANTREC,"
                       "BULTPED,BULTREC,DESCUENTO,CUMPLIDO) VALUES ('0000042','000100000007','001',"
                       "'A1',1200,400,100,30,5,'N')"));
    auto v = abro();
    v->ConsultoOrdenes();
    auto *items = control<BrowseGrid>(*v, "TablaI");
    ASSERT_EQ(items->CantidadFilas(), 1);
    const struct
    {
        const char *campo, *visto;
    } casos[] = {{"BULTPED", "100,0"},  {"CANTPED", "1.200,00"}, {"BULTREC", "30,0"},
                 {"CANTREC", "400,00"}, {"BULTPEN", "70,0"},     {"CANTPEN", "800,00"},
                 {"DESCUENTO", "5,00"}};
    for (const auto &c : casos)
        EXPECT_EQ(items->TextoMostrado(0, items->ColumnaDe(QLatin1String(c.campo))).trimmed(),
                  QLatin1String(c.visto))
            << c.campo;
}

TEST_P(VentanaOrdenesCompra, UnaOrdenAbandonadaSeBorraYElBrowseMuestraLasQueQuedan)
{
    auto v = abro();
    cabecera(*v);
    control<QPushButton>(*v, "CMDCancelar2")->click();
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM OCCABEZA")).isEmpty());
    // Abandoned, the window waits for the next new order; its Cancel goes back to the browse.
    control<QPushButton>(*v, "CMDCancelar2")->click();
    EXPECT_TRUE(control<QWidget>(*v, "Panel_0")->isVisible());

    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,FECEMISION,USRAPROB) VALUES "
                           "('0000042','000100000007','2026-03-02','ANA')"));
    ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,CANTREC,"
                           "BULTPED,BULTREC,CUMPLIDO) VALUES ('0000042','000100000007','001','A1',"
                           "10,4,10,4,'N')"));
    v->ConsultoOrdenes();
    auto *tablaC = control<BrowseGrid>(*v, "TablaC");
    ASSERT_EQ(codigos(tablaC), QStringList{QStringLiteral("0000042")});
    EXPECT_EQ(codigos(control<BrowseGrid>(*v, "TablaI")), QStringList{QStringLiteral("001")});
    // An approved order opens to consult only, its pending units in its item table.
    v->AbroOrden();
    EXPECT_FALSE(v->Editable());
    EXPECT_FALSE(control<QPushButton>(*v, "CMDAceptar2")->isEnabled());
    EXPECT_DOUBLE_EQ(OrdenesCompra::Pendiente(v->Documento().items.filas[0]), 6);
    // Nor are its items deleted from the browse.
    control<QPushButton>(*v, "CMDCancelar2")->click();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->EliminoItemsConsulta(true);
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM FROM OCITEMS")),
              QStringList{QStringLiteral("001")});
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La Orden de Compra 000100000007 está Aprobada, No se pueden "
                             "eliminar items."));
}

// Packages and units take the company's decimals, the price those of the order's currency.
TEST_P(VentanaOrdenesCompra, ElDialogoDelItemMuestraLosDecimalesDeLaEmpresaYDeLaMoneda)
{
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 3;
    DatosGenerales.DecimalBultos = 1;
    DatosGenerales.DecimalCantidades = 0;
    for (const auto &[moneda, precio] : {std::pair{"L", 2}, std::pair{"E", 3}}) {
        SCOPED_TRACE(moneda);
        OrdenesCompra::ItemOC item;
        item.moneda = QLatin1String(moneda);
        FRMOCCarga d(item);
        EXPECT_EQ(control<EditNumero>(d, "TXTPrecio")->FmtDecDigits(), precio);
        for (const char *bultos : {"TXTBultos1", "TXTBultos2"})
            EXPECT_EQ(control<EditNumero>(d, bultos)->FmtDecDigits(), 1) << bultos;
        for (const char *unidades : {"TXTCantidad", "TXTRecibida"})
            EXPECT_EQ(control<EditNumero>(d, unidades)->FmtDecDigits(), 0) << unidades;
    }
}

TEST_P(VentanaOrdenesCompra, ElDialogoDelItemSeReseteaDelArticuloYCancelarNoCambiaNada)
{
    OrdenesCompra::ItemOC item;
    item.fila.deposito = QStringLiteral("01");
    item.fila.precio = 99;
    {
        FRMOCCarga d(item);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // A new item cannot be marked fulfilled.
        EXPECT_FALSE(control<QWidget>(d, "CHKCumplido")->isEnabled());
        control<QLineEdit>(d, "TXTArticulo")->setText(QStringLiteral("A1"));
        ASSERT_TRUE(d.LeoArticulo());
        EXPECT_EQ(control<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Tornillo"));
        EXPECT_EQ(control<ComboMultiColumna>(d, "COMPresentacion")->Valor(), QStringLiteral("CJ"));
        EXPECT_DOUBLE_EQ(control<EditNumero>(d, "TXTPrecio")->Valor(), 10);
        // 3 boxes of 12 become 36 units as the field is left.
        auto *bultos = control<EditNumero>(d, "TXTBultos1");
        bultos->setFocus();
        bultos->setValor(3);
        control<QWidget>(d, "TXTPrecio")->setFocus();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return control<EditNumero>(d, "TXTCantidad")->Valor() == 36; }));
        // Another presentation: its units per package.
        control<ComboMultiColumna>(d, "COMPresentacion")->setValor(QStringLiteral("UN"));
        bultos->setFocus();
        bultos->setValor(3);
        control<QWidget>(d, "TXTPrecio")->setFocus();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return control<EditNumero>(d, "TXTCantidad")->Valor() == 3; }));
        control<QPushButton>(d, "CMDCancelar")->click();
    }
    EXPECT_TRUE(item.fila.articulo.isEmpty()) << "cancelled: the item as handed in";
    EXPECT_DOUBLE_EQ(item.fila.precio, 99);
    // An article not on file is told and keeps the focus.
    FRMOCCarga d(item);
    d.show();
    control<QLineEdit>(d, "TXTArticulo")->setText(QStringLiteral("NOHAY"));
    dialogos.olvido();
    EXPECT_FALSE(d.LeoArticulo());
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

// With sizes: the units ordered and received are typed per size in the grid's first two rows,
// whose sums become units and packages; the rows below show the stock, committed and pending
// of the deposit chosen, and the item takes back each size (0 where the curve names none).
TEST_P(VentanaOrdenesCompra, ConTallesElDialogoSumaCadaFilaYDevuelveSusTalles)
{
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    const auto repongo = qScopeGuard([talle] { ConexionGestion->Talle = talle; });
    // A curve of ten sizes.
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("XS  S   M   L   XL  XXL 36  38  "
                                                             "40  42  "));
    filaTablas(QStringLiteral("SI15102"), QStringLiteral("Norte"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1' WHERE NUMERO = 'A1'"));
    for (const auto &[deposito, enS] : {std::pair{"01", 4}, std::pair{"02", 7}})
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS,TALLE01) VALUES ('A1','%1','0','0',%2,0,%2)")
                    .arg(QLatin1String(deposito))
                    .arg(enS));
    OrdenesCompra::ItemOC item;
    item.fila.deposito = QStringLiteral("01");
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *talles = control<GrillaArreglo>(d, "TalleT");
    ASSERT_TRUE(talles->isVisible());
    EXPECT_FALSE(talles->isEnabled()) << "no article yet";
    for (const char *unidades : {"TXTBultos1", "TXTCantidad", "TXTBultos2", "TXTRecibida"})
        EXPECT_FALSE(control<QWidget>(d, unidades)->isEnabled()) << unidades;
    control<QLineEdit>(d, "TXTArticulo")->setText(QStringLiteral("A1"));
    ASSERT_TRUE(d.LeoArticulo());
    EXPECT_TRUE(talles->isEnabled());
    QStringList rotulos;
    for (int c = 1; c <= OrdenesCompra::kTallesOrden; ++c)
        if (talles->Columna(c).Visible)
            rotulos << talles->Columna(c).Caption;
    EXPECT_EQ(rotulos, QStringLiteral("XS S M L XL XXL 36 38 40 42").split(u' '));
    QAbstractItemModel *m = talles->Vista()->model();
    const auto celda = [m](int fila, int columna) {
        return m->index(fila, columna).data().toString().trimmed();
    };
    EXPECT_EQ(celda(0, 0), QStringLiteral("Pedido"));
    EXPECT_EQ(celda(1, 0), QStringLiteral("Recibido"));
    EXPECT_EQ(celda(2, 0), QStringLiteral("Stock"));
    EXPECT_EQ(celda(2, 2), QStringLiteral("4"));
    EXPECT_TRUE(celda(2, 1).isEmpty()) << "a zero shows blank";

    const auto valor = [&d](const char *campo) { return control<EditNumero>(d, campo)->Valor(); };
    ASSERT_TRUE(m->setData(m->index(0, 2), QStringLiteral("2")));
    ASSERT_TRUE(m->setData(m->index(0, 4), QStringLiteral("3")));
    ASSERT_TRUE(m->setData(m->index(1, 2), QStringLiteral("1")));
    EXPECT_FALSE(m->setData(m->index(2, 3), QStringLiteral("9"))) << "the stock is read only";
    EXPECT_DOUBLE_EQ(valor("TXTCantidad"), 5);
    EXPECT_DOUBLE_EQ(valor("TXTBultos1"), 5);
    EXPECT_DOUBLE_EQ(valor("TXTRecibida"), 1);
    EXPECT_DOUBLE_EQ(valor("TXTBultos2"), 1);

    // Another deposit: its stock, the sizes typed kept.
    control<ComboMultiColumna>(d, "COMDeposito")->setValor(QStringLiteral("02"));
    EXPECT_EQ(celda(2, 2), QStringLiteral("7"));
    EXPECT_EQ(celda(0, 4), QStringLiteral("3"));

    CodigoConsulta.clear();
    d.Acepto();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Aceptar"));
    const OrdenesCompra::FilaOrden &f = item.fila;
    EXPECT_DOUBLE_EQ(f.pedido, 5) << "not 5 packages of 12";
    EXPECT_DOUBLE_EQ(f.bultosPedidos, 5);
    EXPECT_DOUBLE_EQ(f.recibido, 1);
    std::array<double, OrdenesCompra::kTallesOrden> pedidos{}, recibidos{};
    pedidos[1] = 2;
    pedidos[3] = 3;
    recibidos[1] = 1;
    EXPECT_EQ(f.tallesPedidos, pedidos);
    EXPECT_EQ(f.tallesRecibidos, recibidos);
    EXPECT_EQ(f.deposito, QStringLiteral("02"));
}

// The item opened again shows its sizes; what is typed and then cancelled leaves the item as it
// was; a user barred from the units ordered or received cannot type in the grid.
TEST_P(VentanaOrdenesCompra, ConTallesElItemAbiertoMuestraSusTallesYCancelarNoLosCambia)
{
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    const auto repongo = qScopeGuard([talle] {
        ConexionGestion->Talle = talle;
        PerfilUsuario.clear();
    });
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   L   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1' WHERE NUMERO = 'A1'"));
    OrdenesCompra::ItemOC item;
    item.modo = QStringLiteral("M");
    item.fila.articulo = QStringLiteral("A1");
    item.fila.deposito = QStringLiteral("01");
    item.fila.presentacion = QStringLiteral("CJ");
    item.fila.pedido = item.fila.bultosPedidos = 6;
    item.fila.tallesPedidos[2] = 6;
    const auto opciones = [](int barrada) {
        QString o(100, QLatin1Char('N'));
        if (barrada > 0)
            o[barrada - 1] = QLatin1Char('S');
        return o;
    };
    PerfilUsuario = QStringLiteral("COMPRA");
    for (const int barrada : {0, 18, 19}) {
        SCOPED_TRACE(barrada);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051COMPRA  OC'"));
        filaTablas(QStringLiteral("SI051COMPRA  OC"), opciones(barrada));
        FRMOCCarga d(item);
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        auto *talles = control<GrillaArreglo>(d, "TalleT");
        QAbstractItemModel *m = talles->Vista()->model();
        EXPECT_EQ(m->index(0, 3).data().toString().trimmed(), QStringLiteral("6"));
        EXPECT_EQ(talles->isEnabled(), barrada == 0);
        if (barrada != 0)
            continue;
        ASSERT_TRUE(m->setData(m->index(0, 3), QStringLiteral("9")));
        EXPECT_DOUBLE_EQ(control<EditNumero>(d, "TXTCantidad")->Valor(), 9);
        // Enter goes along the row typed in, and past the last size out of the grid.
        talles->setCeldaActual(1, 1);
        talles->Vista()->setFocus();
        QTest::keyClick(talles->Vista(), Qt::Key_Return);
        EXPECT_EQ(talles->FilaActual(), 1);
        EXPECT_EQ(talles->ColumnaActual(), 2);
        // Each size's cell opens to typing as it is reached; Enter takes it and goes on.
        QStringList abiertas;
        for (int i = 0; i < 8 && talles->isAncestorOf(d.focusWidget()); ++i) {
            if (talles->Vista()->viewport()->isAncestorOf(d.focusWidget()))
                abiertas << QStringLiteral("%1,%2")
                                .arg(talles->FilaActual())
                                .arg(talles->ColumnaActual());
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            FocoDePrueba::CorroPendientes();
        }
        EXPECT_EQ(abiertas, (QStringList{QStringLiteral("1,2"), QStringLiteral("1,3")}));
        EXPECT_FALSE(talles->isAncestorOf(d.focusWidget()));
        // Typed in a cell, letters are left out.
        talles->Vista()->setFocus();
        talles->setCeldaActual(0, 1);
        talles->Vista()->edit(m->index(0, 1));
        ASSERT_TRUE(talles->Vista()->viewport()->isAncestorOf(d.focusWidget()));
        QTest::keyClicks(d.focusWidget(), QStringLiteral("a7b"));
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(m->index(0, 1).data().toString().trimmed(), QStringLiteral("7"));
        EXPECT_DOUBLE_EQ(control<EditNumero>(d, "TXTCantidad")->Valor(), 16);
        control<QPushButton>(d, "CMDCancelar")->click();
        EXPECT_DOUBLE_EQ(item.fila.tallesPedidos[2], 6);
        EXPECT_DOUBLE_EQ(item.fila.pedido, 6);
    }
}

// With sizes: the article typed and Enter move on to its presentation, the sizes grid shown for
// it without taking the keyboard; the size typed there after a click counts as ordered.
TEST_P(VentanaOrdenesCompra, ConTallesElArticuloTecleadoPasaALaPresentacion)
{
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    const auto repongo = qScopeGuard([talle] { ConexionGestion->Talle = talle; });
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1' WHERE NUMERO = 'A1'"));
    OrdenesCompra::ItemOC item;
    item.fila.deposito = QStringLiteral("01");
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *articulo = control<QLineEdit>(d, "TXTArticulo");
    articulo->setFocus();
    QTest::keyClicks(articulo, QStringLiteral("A1"));
    QTest::keyClick(articulo, Qt::Key_Return);
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(d, "COMPresentacion"));
    QTableView *vista = control<GrillaArreglo>(d, "TalleT")->Vista();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                      vista->visualRect(vista->model()->index(0, 2)).center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
    ASSERT_TRUE(vista->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    FocoDePrueba::CorroPendientes();
    EXPECT_DOUBLE_EQ(control<EditNumero>(d, "TXTCantidad")->Valor(), 4);
    EXPECT_EQ(vista->model()->index(0, 1).data().toString().trimmed(), QString())
        << "the size before it untouched";
}

// With sizes: the rows' names and a quantity in the thousands fit their cells whole.
TEST_P(VentanaOrdenesCompra, ConTallesLosNombresYLasCantidadesSeVenEnteros)
{
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    const auto repongo = qScopeGuard([talle] { ConexionGestion->Talle = talle; });
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1' WHERE NUMERO = 'A1'"));
    DatosGenerales.FormatoCantidades = QStringLiteral("##########,##0.00");
    OrdenesCompra::ItemOC item;
    item.fila.deposito = QStringLiteral("01");
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    control<QLineEdit>(d, "TXTArticulo")->setText(QStringLiteral("A1"));
    ASSERT_TRUE(d.LeoArticulo());
    QTableView *vista = control<GrillaArreglo>(d, "TalleT")->Vista();
    QAbstractItemModel *m = vista->model();
    ASSERT_TRUE(m->setData(m->index(0, 1), QStringLiteral("1500")));
    // The margin the view leaves on each side of a cell's text.
    const int margen =
        vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    for (const auto &[fila, columna] : {std::pair{3, 0}, std::pair{0, 1}}) {
        const QString texto = m->index(fila, columna).data().toString();
        EXPECT_EQ(texto, fila == 3 ? QStringLiteral("Comprometido") : QStringLiteral("1.500,00"));
        EXPECT_LE(vista->fontMetrics().horizontalAdvance(texto) + 2 * margen,
                  vista->columnWidth(columna))
            << texto.toStdString();
    }
}

// A new item shows the deposit the window hands over, or the list's first when it hands none
// or one the list lacks; an item changed shows its own.
TEST_P(VentanaOrdenesCompra, ElItemNuevoProponeElDepositoDadoOElPrimero)
{
    filaTablas(QStringLiteral("SI15102"), QStringLiteral("Norte"));
    const struct
    {
        const char *modo, *dado, *visto;
    } casos[] = {{"N", "02", "02"}, {"N", "", "01"}, {"N", "09", "01"}, {"M", "02", "02"}};
    for (const auto &c : casos) {
        OrdenesCompra::ItemOC item;
        item.modo = QLatin1String(c.modo);
        item.fila.deposito = QLatin1String(c.dado);
        if (item.modo == QLatin1String("M")) {
            item.fila.articulo = QStringLiteral("A1");
            item.fila.presentacion = QStringLiteral("CJ");
        }
        FRMOCCarga d(item);
        EXPECT_EQ(control<ComboMultiColumna>(d, "COMDeposito")->Valor(), QLatin1String(c.visto))
            << c.modo << " " << c.dado;
    }
}

// Without sizes the grid is neither shown nor typed in, and the units follow the packages.
TEST_P(VentanaOrdenesCompra, SinTallesElDialogoNoMuestraLaGrillaDeTalles)
{
    OrdenesCompra::ItemOC item;
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *talles = control<GrillaArreglo>(d, "TalleT");
    EXPECT_FALSE(talles->isVisible());
    EXPECT_FALSE(talles->isEnabled());
    EXPECT_TRUE(control<QWidget>(d, "TXTBultos1")->isEnabled());
}

// The entry panel's items keep a layout of their own, apart from the browse's items, and the
// sizes grid under them takes its background.
TEST_P(VentanaOrdenesCompra, LosItemsDeLaOrdenTienenSuDisenoYLosTallesTomanSuFondo)
{
    const QString items = QStringLiteral("Ordenes de Compra Items Items");
    const QString browse = QStringLiteral("Ordenes de Compra Items");
    const auto borro = qScopeGuard([&] {
        for (const QString &nombre : {items, browse})
            Registry::BorroClaveRegistro(ConfiguracionGrilla::Seccion(nombre));
    });
    const QColor amarillo(0xFF, 0xFF, 0xC0), gris(0xE0, 0xE0, 0xE0);
    // The browse's items are a browse grid, the others grids over the window's lines.
    const auto grilla = [](QWidget &v, const char *nombre) -> GrillaConfigurable * {
        if (qstrcmp(nombre, "TablaI") == 0)
            return control<BrowseGrid>(v, nombre);
        return control<GrillaArreglo>(v, nombre);
    };
    {
        auto v = abro();
        for (const auto &[nombre, cual, color] :
             {std::tuple{items, "Tabla", amarillo}, std::tuple{browse, "TablaI", gris}}) {
            GrillaConfigurable *g = grilla(*v, cual);
            ASSERT_NE(g, nullptr);
            GrillaConfigurable::Estilo estilo = g->EstiloActual();
            estilo.fondo = color;
            g->AplicoEstilo(estilo);
            ConfiguracionGrilla::GraboConfiguracionGrilla(*g, nombre, false);
        }
    }
    auto v = abro();
    const auto fondo = [&](const char *cual) {
        GrillaArreglo *g = control<GrillaArreglo>(*v, cual);
        return g->Vista()->palette().color(QPalette::Base);
    };
    // The browse's items paint their locked look over any layout: what matters is that their
    // layout is not the entry's.
    EXPECT_EQ(fondo("Tabla"), amarillo);
    EXPECT_EQ(fondo("TalleT"), amarillo);
}

// The reception date: a double click puts today's and moves on, an impossible date is told in
// the dialog's words and keeps the focus, unless the focus goes to "&Cancelar".
TEST_P(VentanaOrdenesCompra, LaFechaDeRecepcionDelItemTomaHoyYRehusaUnaFechaInvalida)
{
    OrdenesCompra::ItemOC item;
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *fecha = control<EditFecha>(d, "TXTRecepcion");
    fecha->setFocus();
    QTest::mouseDClick(fecha, Qt::LeftButton);
    EXPECT_EQ(fecha->Valor(), QDate::currentDate());
    EXPECT_NE(d.focusWidget(), fecha);

    for (const bool aCancelar : {false, true}) {
        SCOPED_TRACE(aCancelar);
        dialogos.olvido();
        fecha->setFocus();
        fecha->setText(QStringLiteral("31/02/2026"));
        control<QWidget>(d, aCancelar ? "CMDCancelar" : "TXTBultos1")->setFocus();
        FocoDePrueba::CorroPendientes();
        if (aCancelar) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha Inválida"));
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Ordenes de Compra"));
        EXPECT_EQ(d.focusWidget(), fecha);
    }
}

// The window's sizes grid under the items: hidden without sizes; with them, the current row's
// sizes ordered and received under its article's curve, all columns uncaptioned for an article
// without one. The sizes typed in the item dialog are written with the item, their sum its
// quantity, and come back with the order opened again, received ones included.
TEST_P(VentanaOrdenesCompra, ConTallesLaVentanaGrabaLosTallesDelItemYLosMuestraAlReabrir)
{
    {
        auto sinTalles = abro();
        EXPECT_TRUE(control<GrillaArreglo>(*sinTalles, "TalleT")->isHidden());
    }
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    const auto repongo = qScopeGuard([talle] { ConexionGestion->Talle = talle; });
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   L   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1' WHERE NUMERO = 'A1'"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,PRESCOMPRA,"
                           "MODIFDESCR,DOBLEMED) VALUES ('B1','Tuerca','01','UN','N','N')"));
    auto v = abro();
    auto *talles = control<GrillaArreglo>(*v, "TalleT");
    EXPECT_FALSE(talles->isHidden());
    cabecera(*v);
    auto *tabs = control<QTabWidget>(*v, "TabDatos");
    tabs->setCurrentIndex(1);
    ASSERT_EQ(tabs->currentIndex(), 1);

    // The dialog's sizes: 2 of S and 3 of L.
    const auto conTalles = [](const std::vector<std::pair<int, const char *>> &celdas) {
        alMostrarse<FRMOCCarga>([celdas](FRMOCCarga *d) {
            control<QLineEdit>(*d, "TXTArticulo")->setText(QStringLiteral("A1"));
            d->LeoArticulo();
            control<ComboMultiColumna>(*d, "COMDeposito")->setValor(QStringLiteral("01"));
            QAbstractItemModel *m = control<GrillaArreglo>(*d, "TalleT")->Vista()->model();
            for (const auto &[columna, texto] : celdas)
                m->setData(m->index(0, columna), QLatin1String(texto));
            d->Acepto();
        });
    };
    conTalles({{1, "2"}, {3, "3"}});
    v->AgregoItem();
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, CANTPED, BULTPED, CANTPEDT00, CANTPEDT01, "
                                   "CANTPEDT02, CANTPEDT03 FROM OCITEMS")),
              QStringList{QStringLiteral("001|5|5|2|0|3|0")});
    // A second item of an article without a curve.
    itemAlMostrarse("B1", 4);
    v->AgregoItem();
    ASSERT_EQ(filas(QStringLiteral("SELECT ITEM FROM OCITEMS")).size(), 2);

    QAbstractItemModel *m = talles->Vista()->model();
    const auto vistos = [&] {
        QStringList v;
        for (int c = 1; c <= OrdenesCompra::kTallesOrden; ++c)
            if (!talles->Columna(c).Visible)
                continue;
            else
                v << talles->Columna(c).Caption + QLatin1Char('=') +
                         m->index(0, c).data().toString().trimmed() + QLatin1Char('/') +
                         m->index(1, c).data().toString().trimmed();
        return v.join(u' ');
    };
    auto *tabla = control<GrillaArreglo>(*v, "Tabla");
    tabla->setFilaActual(0);
    EXPECT_EQ(vistos(), QStringLiteral("S=2/ M=/ L=3/"));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("Pedido"));
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("Recibido"));
    tabla->setFilaActual(1);
    EXPECT_EQ(vistos(), QString(QStringLiteral("=/ ").repeated(15)).trimmed());

    // Saved, received in part elsewhere, opened again.
    alMostrarse<FRMComentario>(
        [](FRMComentario *c) { control<QPushButton>(*c, "CMDAceptar")->click(); });
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    control<QPushButton>(*v, "CMDAceptar2")->click();
    ASSERT_EQ(filas(QStringLiteral("SELECT NUMERO FROM OCCABEZA")),
              QStringList{QStringLiteral("000100000001")});
    ejecuto(QStringLiteral("UPDATE OCITEMS SET CANTREC = 1, BULTREC = 1, CANTRECT02 = 1 WHERE "
                           "ITEM = '001'"));
    control<QPushButton>(*v, "CMDCancelar2")->click();
    v->ConsultoOrdenes();
    v->AbroOrden();
    ASSERT_TRUE(v->Editable());
    tabla->setFilaActual(1);
    tabla->setFilaActual(0);
    EXPECT_EQ(vistos(), QStringLiteral("S=2/ M=/ L=3/1"));

    // The item changed in the dialog: a size more, the received one kept.
    bool visto = false;
    alMostrarse<FRMOCCarga>([&visto](FRMOCCarga *d) {
        QAbstractItemModel *t = control<GrillaArreglo>(*d, "TalleT")->Vista()->model();
        visto = t->index(0, 1).data().toString().trimmed() == QLatin1String("2") &&
                t->index(1, 3).data().toString().trimmed() == QLatin1String("1");
        t->setData(t->index(0, 2), QStringLiteral("4"));
        d->Acepto();
    });
    v->CambioItem(0);
    EXPECT_TRUE(visto);
    EXPECT_EQ(filas(QStringLiteral("SELECT CANTPED, CANTREC, CANTPEDT00, CANTPEDT01, CANTPEDT02, "
                                   "CANTRECT02 FROM OCITEMS WHERE ITEM = '001'")),
              QStringList{QStringLiteral("9|1|2|4|3|1")});
}

TEST(MenuOrdenesCompra, CadaAccionSeHabilitaPorElEstadoDeLaFilaYLasBarrasDelUsuario)
{
    using OrdenesCompra::FilaMenu;
    // One character per item, in the menu's order: "S" enabled, "." not, "-" a separator.
    const struct
    {
        const char *nombre;
        FilaMenu fila;
        const char *barras; // the positions barred
        const char *items;
        const char *titulo3;
    } casos[] = {
        {"sin fila", {false, {}, {}}, "", "S....-...-SS.-..", "Modificar"},
        {"libre", {true, {}, {}}, "", "SSSSS-S..-SSS-S.", "Modificar"},
        {"aprobada por ANA", {true, {}, "ANA"}, "", "SSSSS-..S-SSS-.S", "Consultar"},
        {"aprobada por LUIS", {true, {}, "LUIS"}, "", "SSSSS-..S-SSS-..", "Consultar"},
        {"anulada por ANA", {true, "ANA", {}}, "", "SSSS.-.S.-SSS-..", "Consultar"},
        {"anulada por LUIS", {true, "LUIS", {}}, "", "SSSS.-...-SSS-..", "Consultar"},
        {"ambas por ANA", {true, "ANA", "ANA"}, "", "SSSS.-...-SSS-..", "Consultar"},
        {"aprobada con 20 25 27", {true, {}, "ANA"}, "20,25,27", "SSSS.-...-SSS-..", "Consultar"},
        {"libre con 23 27", {true, {}, {}}, "23,27", "SSSSS-...-SSS-..", "Modificar"},
        {"libre con 3", {true, {}, {}}, "3", "SSSSS-S..-SSS-S.", "Consultar"},
    };
    for (const auto &c : casos) {
        QString bloqueos(100, QLatin1Char('N'));
        for (const QString &p : QString::fromLatin1(c.barras).split(u',', Qt::SkipEmptyParts))
            bloqueos[p.toInt() - 1] = QLatin1Char('S');
        const auto m = OrdenesCompra::MenuCabecera(c.fila, {bloqueos, QStringLiteral("ANA")});
        QString items;
        for (const MenuABM::Opcion &o : m)
            items += o.separador ? u'-' : o.habilitado ? u'S' : u'.';
        EXPECT_EQ(items, QLatin1String(c.items)) << c.nombre;
        EXPECT_EQ(m[2].titulo, QLatin1String(c.titulo3)) << c.nombre;
    }
}

TEST(GuardaOrdenesCompra, UnaOrdenSoloSeModificaSegunSuEstadoYLasBarrasConSusMensajes)
{
    DialogosDePrueba dialogos;
    const QString anulada = QStringLiteral("La Orden de Compra 000100000007 está Anulada; No se "
                                           "puede modificar, sólo podrá consultarla.");
    const QString aprobada = QStringLiteral("La Orden de Compra 000100000007 está Aprobada; No "
                                            "se puede modificar, sólo podrá consultarla.");
    const QString planilla = QStringLiteral("La Orden de Compra fue ingresada por el módulo de "
                                            "Gestión de Compras, NO puede ser modificada, sólo "
                                            "podrá consultarla.");
    const struct
    {
        OrdenesCompra::EstadoOrden estado;
        const char *barras;
        bool editable;
        QStringList mensajes;
    } casos[] = {
        {{false, false, false}, "", true, {}},
        {{true, false, false}, "", false, {anulada}},
        {{false, true, false}, "", false, {aprobada}},
        {{true, true, false}, "", false, {anulada}},
        // With position 3 barred the order opens to consult, without the state's message.
        {{false, true, false}, "3", false, {}},
        {{false, false, true}, "", true, {}},
        {{false, true, true}, "26", false, {aprobada, planilla}},
        {{false, false, true}, "3,26", false, {planilla}},
    };
    for (const auto &c : casos) {
        QString bloqueos(100, QLatin1Char('N'));
        for (const QString &p : QString::fromLatin1(c.barras).split(u',', Qt::SkipEmptyParts))
            bloqueos[p.toInt() - 1] = QLatin1Char('S');
        dialogos.olvido();
        EXPECT_EQ(OrdenesCompra::Editable(QStringLiteral("000100000007"), c.estado, bloqueos),
                  c.editable)
            << c.barras << " " << c.mensajes.join(u'|').toStdString();
        QStringList vistos;
        for (const auto &m : dialogos.mostrados())
            vistos << m.texto;
        EXPECT_EQ(vistos, c.mensajes) << c.barras;
    }
}

TEST_P(VentanaOrdenesCompra, ElDespachadorAplicaLaGuardaDeBorradoDesanulaYCopia)
{
    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,FECEMISION,USRAPROB,"
                           "USRANULACION) VALUES ('0000042','000100000007','01','2026-03-02',"
                           "'ANA','ANA')"));
    ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,CANTREC,"
                           "BULTPED,BULTREC,CUMPLIDO) VALUES ('0000042','000100000007','001','A1',"
                           "10,4,10,4,'N')"));
    Gestion().AppUserLoggin = QStringLiteral("ANA");
    auto v = abro();
    v->ConsultoOrdenes();
    // Approved and cancelled: both refusals, nothing asked, nothing deleted.
    dialogos.olvido();
    v->ProcesoOpcion(QStringLiteral("E"));
    QStringList vistos;
    for (const auto &m : dialogos.mostrados())
        vistos << m.texto;
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("La Orden de Compra 000100000007 está Anulada, "
                                                  "No se puede eliminar."),
                                   QStringLiteral("La Orden de Compra 000100000007 está "
                                                  "Aprobada, No se puede eliminar.")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM OCCABEZA")).size(), 1);

    // Uncancelled after Yes; the list shows it as it stands.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->ProcesoOpcion(QStringLiteral("8"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."))
        << "an approved order is not uncancelled";
    ejecuto(QStringLiteral("UPDATE OCCABEZA SET USRAPROB = NULL"));
    v->ConsultoOrdenes();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->ProcesoOpcion(QStringLiteral("8"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COALESCE(USRANULACION, '-') FROM OCCABEZA")),
              QStringList{QStringLiteral("-")});
    EXPECT_TRUE(control<BrowseGrid>(*v, "TablaC")
                    ->Modelo()
                    ->Valor(0, QStringLiteral("USRANULACION"))
                    .toString()
                    .trimmed()
                    .isEmpty());

    // The copy opens as a new order under its temporary number, with nothing received.
    v->ProcesoOpcion(QStringLiteral("C"));
    EXPECT_TRUE(control<QWidget>(*v, "Panel_1")->isVisible());
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("8888-00000001"));
    EXPECT_TRUE(v->Editable());
    EXPECT_TRUE(v->Documento().Nuevo());
    EXPECT_DOUBLE_EQ(v->Documento().items.filas[0].recibido, 0);
    EXPECT_TRUE(control<QPushButton>(*v, "CMDAceptar2")->isEnabled());
}

TEST_P(VentanaOrdenesCompra, UnNombreConComodinListaLosProveedoresYElElegidoAceptaLaCabecera)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000050','Otra "
                           "Casa SRL')"));
    auto v = abro();
    v->NuevaOrden();
    auto *proveedor = control<QLineEdit>(*v, "TXTProveedor");
    proveedor->setText(QStringLiteral("*Proveedor"));
    proveedor->setFocus();
    QTest::keyClick(proveedor, Qt::Key_Return);
    auto *rapida = control<BrowseGrid>(*v, "TablaConsulta");
    ASSERT_TRUE(rapida->isVisible());
    EXPECT_EQ(codigos(rapida), QStringList{QStringLiteral("0000042")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM OCCABEZA")).isEmpty())
        << "a search writes no header";
    // The supplier chosen goes into the field and the header strip is accepted with it.
    rapida->setFilaActual(0);
    QTest::keyClick(rapida->Vista(), Qt::Key_Return);
    EXPECT_FALSE(rapida->isVisible());
    EXPECT_EQ(proveedor->text(), QStringLiteral("0000042"));
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("8888-00000001"));
    EXPECT_EQ(control<QLabel>(*v, "LBLTexto_0")->text(), QStringLiteral("Proveedor SA"));
}

TEST_P(VentanaOrdenesCompra, ElArticuloDelItemSeBuscaPorDescripcionYSeCancelaLaListaSinElDialogo)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,PRESCOMPRA,"
                           "MODIFDESCR,DOBLEMED) VALUES ('B7','Arandela','01','UN','N','N')"));
    OrdenesCompra::ItemOC item;
    item.fila.deposito = QStringLiteral("01");
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *articulo = control<QLineEdit>(d, "TXTArticulo");
    auto *lista = control<BrowseGrid>(d, "TablaConsulta");
    const auto busco = [&](const char *texto) {
        articulo->setFocus();
        articulo->setText(QLatin1String(texto));
        QTest::keyClick(articulo, Qt::Key_Return);
    };
    CodigoConsulta = QStringLiteral("antes");
    busco("Torn*");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(codigos(lista), QStringList{QStringLiteral("A1")});
    EXPECT_TRUE(control<QLineEdit>(d, "TXTDescripcion")->text().isEmpty())
        << "a search reads no article";
    // Cancel while the list shows closes the list alone, for another search.
    control<QPushButton>(d, "CMDCancelar")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(articulo->text().isEmpty());
    EXPECT_EQ(d.focusWidget(), articulo);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("antes")) << "the dialog has not answered";

    busco("*r");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(codigos(lista).size(), 2);
    lista->setFilaActual(codigos(lista).indexOf(QStringLiteral("B7")));
    QTest::keyClick(lista->Vista(), Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(articulo->text(), QStringLiteral("B7"));
    EXPECT_EQ(control<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Arandela"));
    EXPECT_EQ(control<ComboMultiColumna>(d, "COMPresentacion")->Valor(), QStringLiteral("UN"));
    EXPECT_NE(d.focusWidget(), articulo) << "the article read moves the focus on";
    // With the list closed, Cancel closes the dialog.
    control<QPushButton>(d, "CMDCancelar")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(item.fila.articulo.isEmpty());
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
}

TEST_P(VentanaOrdenesCompra, ElBotonDerechoDelArticuloAbreLaConsultaSinClienteNiCotizacion)
{
    QString respuesta;
    QStringList pedidos;
    const auto fingida = FingoVentana("FRMConsultaArticulos", [&] {
        pedidos << CodigoConsulta + u'/' + SubtipoConsulta + u'/' +
                       QString::number(RutinasGenerales::ParametrosNumero[0]);
        CodigoConsulta = respuesta;
    });
    OrdenesCompra::ItemOC item;
    item.fila.deposito = QStringLiteral("01");
    FRMOCCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *articulo = control<QLineEdit>(d, "TXTArticulo");
    // What an earlier lookup left is not handed over.
    SubtipoConsulta = QStringLiteral("F");
    RutinasGenerales::ParametrosNumero[0] = 1250;
    QTest::mouseClick(articulo, Qt::RightButton);
    EXPECT_TRUE(articulo->isEnabled());
    EXPECT_TRUE(articulo->text().isEmpty()) << "nothing chosen, nothing read";
    EXPECT_TRUE(control<QLineEdit>(d, "TXTDescripcion")->text().isEmpty());
    respuesta = QStringLiteral("A1");
    QTest::mouseClick(articulo, Qt::RightButton);
    EXPECT_EQ(articulo->text(), QStringLiteral("A1"));
    EXPECT_EQ(control<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Tornillo"));
    EXPECT_DOUBLE_EQ(control<EditNumero>(d, "TXTPrecio")->Valor(), 10);
    EXPECT_NE(d.focusWidget(), articulo);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("//0"), QStringLiteral("//0")}));
    // An existing item keeps its article: its field takes no lookup.
    item.fila.articulo = QStringLiteral("A1");
    FRMOCCarga existente(item);
    ASSERT_TRUE(FocoDePrueba::Activa(existente));
    QTest::mouseClick(control<QLineEdit>(existente, "TXTArticulo"), Qt::RightButton);
    EXPECT_EQ(pedidos.size(), 2);
}

TEST_P(VentanaOrdenesCompra, LaTeclaIQuitaLosImpuestosDelPrecioEnLosDecimalesDeLaMoneda)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,PRESCOMPRA,"
                           "MODIFDESCR,DOBLEMED,INTERNOFIJO,INTERNOVALOR) VALUES ('F1',"
                           "'Fijo','01','UN','N','N','S',10)"));
    // A second code taxed at 10.5 % plus an additional 3 %.
    QString reducido(100, QLatin1Char(' '));
    reducido.replace(0, 8, QStringLiteral("IVA 10.5"));
    reducido.replace(18, 5, QStringLiteral("DCCCC"));
    reducido.replace(26, 7, QStringLiteral("10.5000"));
    reducido.replace(40, 7, QStringLiteral(" 3.0000"));
    filaTablas(QStringLiteral("SI021A02"), reducido);
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,PRESCOMPRA,"
                           "MODIFDESCR,DOBLEMED) VALUES ('R2','Reducido','02','UN','N','N')"));
    DatosGenerales.DecimalPreciosME = 3;
    const struct
    {
        const char *articulo;
        const char *moneda;
        double conImpuestos;
        double neto;
    } casos[] = {
        {"A1", "L", 121, 100},    {"A1", "L", 100, 82.64}, // 82.6446 to the local price decimals
        {"A1", "E", 100, 82.645},                          // and to the foreign ones
        {"F1", "L", 131, 100},   // the fixed internal tax comes off before the VAT
        {"R2", "L", 113.5, 100}, // the additional rate with the VAT
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.articulo) + " " + c.moneda);
        OrdenesCompra::ItemOC item;
        item.moneda = QLatin1String(c.moneda);
        item.fila.deposito = QStringLiteral("01");
        FRMOCCarga d(item);
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        control<QLineEdit>(d, "TXTArticulo")->setText(QLatin1String(c.articulo));
        ASSERT_TRUE(d.LeoArticulo());
        auto *precio = control<EditNumero>(d, "TXTPrecio");
        precio->setFocus();
        precio->setValor(c.conImpuestos);
        QTest::keyClick(precio, Qt::Key_I);
        EXPECT_NEAR(precio->Valor(), c.neto, 1e-9);
        EXPECT_NE(d.focusWidget(), precio) << "the focus moves on as after Enter";
    }
}

TEST_P(VentanaOrdenesCompra, LasInstalacionesLlevanSuNPIYSuFormularioDeItemAlAceptar)
{
    int formularios = 0;
    bool dialogoAbierto = false;
    std::optional<FRMOCCarga> d;
    const auto fingida = FingoVentana("MODItemSuld", [&] {
        ++formularios;
        dialogoAbierto = d && d->isVisible();
    });
    const struct
    {
        const char *instalacion;
        bool npiVisible;
        const char *npiDevuelto;
        int formularios;
    } casos[] = {
        {"", false, "NPI-ANTERIOR", 0},
        {"ZAPU", true, "NPI-0012", 0},
        {"SULD", false, "NPI-ANTERIOR", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        formularios = 0;
        dialogoAbierto = false;
        OrdenesCompra::ItemOC item;
        item.fila.npi = QStringLiteral("NPI-ANTERIOR");
        d.emplace(item);
        ASSERT_TRUE(FocoDePrueba::Activa(*d));
        auto *npi = control<QLineEdit>(*d, "TXTLargo");
        EXPECT_EQ(npi->isVisible(), c.npiVisible);
        EXPECT_EQ(npi->text(), QStringLiteral("NPI-ANTERIOR"));
        EXPECT_EQ(npi->maxLength(), 15);
        control<QLineEdit>(*d, "TXTArticulo")->setText(QStringLiteral("A1"));
        ASSERT_TRUE(d->LeoArticulo());
        control<ComboMultiColumna>(*d, "COMDeposito")->setValor(QStringLiteral("01"));
        // A check that fails opens no item form.
        auto *descuento = control<EditNumero>(*d, "TXTDescuento");
        descuento->setValor(150);
        d->Acepto();
        EXPECT_EQ(formularios, 0);
        EXPECT_EQ(d->focusWidget(), descuento);
        descuento->setValor(0);
        npi->setText(QStringLiteral("  NPI-0012  "));
        d->Acepto();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(item.fila.npi, QLatin1String(c.npiDevuelto));
        EXPECT_EQ(formularios, c.formularios);
        EXPECT_EQ(dialogoAbierto, c.formularios > 0) << "the form opens before the dialog closes";
        d.reset();
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaOrdenesCompra);

} // namespace
