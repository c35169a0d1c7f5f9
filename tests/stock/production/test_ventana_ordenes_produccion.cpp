// The production order window, offscreen on SQLite and on PostgreSQL: a new order numbered,
// its items applied by hand and from the explosion, given up by cancelling; the checks of the
// header and the raw material; the approval from the list; a closed order refused.

#include "BrowseGrid.h"
#include "ClsOrdprod.h"
#include "ComboMultiColumna.h"
#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaAuditada.h"
#include "FRMExplosion.h"
#include "FRMNumera.h"
#include "FRMOrdenesProduccion.h"
#include "GrillaArreglo.h"
#include "OrdenesProduccion.h"
#include "VentanasDePrueba.h"
#include "VentanasStock.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace OP = OrdenesProduccion;

// Gives each test an article P whose composition takes two A and three B a unit, with no orders
// yet. The helpers type a header, answer the numbering window and apply items as a user would. An
// order is written to ORDPROD while it is being entered, so the tests read the table in the middle
// of an entry as well as after it. SetUp changes the global settings after copying them, and
// TearDown writes the copy back.
class VentanaOrdenesProduccion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // The base SetUp may have skipped or failed, and its return does not stop this one;
        // nothing below can work without the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        // Codes of one level of one character.
        DatosGenerales.EstructuraArticulos = QStringLiteral("11");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
        // X and Z are left out, so the tests can use them as codes that do not exist.
        for (const char *a : {"P", "A", "B"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Art %1')")
                        .arg(QLatin1String(a)));
        // For 10 units of P this composition asks for 20 of A and 30 of B.
        ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,UNIDADES,MATPRIMA,"
                               "CANTIDAD) VALUES ('P','001',1,'A',2),('P','002',1,'B',3)"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    QStringList items(const QString &numero)
    {
        // The number has to be given as stored, with its eight digits. Row 0000 is the order's
        // own, holding the product, so an order without raw materials still returns "0000 P".
        return columna(
            QStringLiteral("SELECT ITEM || ' ' || ARTICULO FROM ORDPROD WHERE NUMERO = '") +
            numero + QStringLiteral("' ORDER BY ITEM"));
    }
    // A new order's header typed and accepted, numbered as given.
    void cabezaNueva(FRMOrdenesProduccion &v, const QString &numero, const char *aProducir = "10")
    {
        v.Procesar(QStringLiteral("N"));
        v.TXTProducto()->setText(QStringLiteral("P"));
        v.COMDeposito()->setValor(QStringLiteral("01"));
        v.TXTAProducir()->setText(QLatin1String(aProducir));
        // The numbering window opens and is answered while the click on CMDAceptarCabeza is still
        // running, so the handler is set before it. The number is captured by value, to be there
        // when the handler runs.
        alMostrarse<FRMNumera>([numero](FRMNumera *n) {
            n->TXTNumeracion()->setText(numero);
            n->CMDAceptar()->click();
        });
        v.CMDAceptarCabeza()->click();
    }
    void aplico(FRMOrdenesProduccion &v, const char *materia, const char *cantidad)
    {
        // The item goes to the table at once, without waiting for the order to be accepted.
        v.TXTMateriaPrima()->setText(QLatin1String(materia));
        v.TXTAUtilizar()->setText(QLatin1String(cantidad));
        v.CMDAplicar()->click();
    }

    // The word struct is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
};

TEST_P(VentanaOrdenesProduccion, UnaOrdenNuevaLlevaItemsAManoYDeLaExplosionYCancelarLaQuita)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    cabezaNueva(*v, QStringLiteral("12"));
    // The 12 typed is filled with zeros to eight digits, the form the table holds too.
    EXPECT_EQ(v->LBLNumero()->text(), QStringLiteral("00000012"));
    EXPECT_EQ(v->LBLProducto()->text(), QStringLiteral("Art P"));
    EXPECT_FALSE(v->PNLCabeza()->isEnabled());
    EXPECT_TRUE(v->PNLDatos()->isEnabled());
    // Accepting the header alone already writes row 0000, which is why cancelling later has
    // something to remove.
    EXPECT_EQ(items(QStringLiteral("00000012")), QStringList{"0000 P"});

    aplico(*v, "B", "4");
    EXPECT_EQ(v->TBLElementos()->Texto(0, 0), QStringLiteral("0001"));
    EXPECT_EQ(v->TBLElementos()->Texto(0, 2), QStringLiteral("Art B"));
    EXPECT_EQ(v->TBLElementos()->Texto(0, 4), QStringLiteral("0,00"))
        << "nothing produced: nothing to use yet";

    // Row 0 holds the B applied by hand; the explosion starts from row 1, the first free one.
    v->TBLElementos()->Vista()->setCurrentIndex(v->TBLElementos()->Vista()->model()->index(1, 0));
    // The checks inside the handler would be passed over in silence if the explosion never opened;
    // the flag makes that a failure.
    bool explotada = false;
    alMostrarse<FRMExplosion>([&](FRMExplosion *e) {
        explotada = true;
        EXPECT_EQ(e->TXTCampo()->text(), QStringLiteral("P"));
        e->Explotar();
        e->CMDMarcar()->click();
        e->CMDAceptar()->click();
    });
    v->NuevoSegunComposicion();
    EXPECT_TRUE(explotada);
    // The explosion adds its A and B after the existing item. The B applied by hand stays as 0001
    // and is not merged with the new 0003.
    EXPECT_EQ(items(QStringLiteral("00000012")),
              (QStringList{"0000 P", "0001 B", "0002 A", "0003 B"}));
    EXPECT_EQ(v->TBLElementos()->Texto(1, 3), QStringLiteral("20,00")) << "2 a run, 10 runs";

    v->CMDCancelar()->click();
    // Cancelling before the order is accepted removes all its rows, the product's 0000 included.
    EXPECT_TRUE(items(QStringLiteral("00000012")).isEmpty());
    EXPECT_TRUE(v->TABDatos()->isTabEnabled(0));
}

TEST_P(VentanaOrdenesProduccion, LosDatosMalosSeDicenYDejanElFocoEnSuCampo)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    const struct
    {
        const char *producto;
        const char *materia; // nullptr: the header is what fails
        const char *mensaje;
        const char *foco;
    } casos[] = {
        {"X", nullptr, "Producto o Composición Inexistente", "TXTProducto"},
        {"P", "P", "La Materia Prima no puede ser igual al Producto", "TXTMateriaPrima"},
        {"P", "Z", "Composición o Materia Prima Inexistente", "TXTMateriaPrima"},
    };
    // Only the cases that pass the header use up a number, so the second and third cases become
    // orders 1 and 2.
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.olvido();
        if (c.materia == nullptr) {
            // Only the product is typed: X is refused before a number is asked, so the numbering
            // handler of cabezaNueva would be left unused.
            v->Procesar(QStringLiteral("N"));
            v->TXTProducto()->setText(QLatin1String(c.producto));
            v->CMDAceptarCabeza()->click();
        } else {
            cabezaNueva(*v, QString::number(++n));
            // The header must pass without a word, so that the message compared below can come
            // only from the raw material.
            ASSERT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('|').toStdString();
            ASSERT_TRUE(v->PNLDatos()->isEnabled());
            aplico(*v, c.materia, "1");
        }
        // Comparing the whole list proves that the message was given once and that no other came
        // with it.
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje)});
        // The pointer is used on the next line, so a missing focus has to end the test here.
        ASSERT_NE(v->focusWidget(), nullptr);
        EXPECT_EQ(v->focusWidget()->objectName(), QLatin1String(c.foco));
        // Each case ends by giving up its order, which frees the window for the next one and
        // leaves the table empty at the end.
        v->CMDCancelar()->click();
    }
    EXPECT_TRUE(columna(QStringLiteral("SELECT NUMERO FROM ORDPROD")).isEmpty())
        << "nothing written stays";
}

TEST_P(VentanaOrdenesProduccion, LaAprobacionDesdeLaListaYUnaOrdenCerradaRechazada)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    cabezaNueva(*v, QStringLiteral("5"));
    aplico(*v, "A", "2");
    v->CMDAceptar()->click();
    // Once accepted, the order outlives the cancelling, which here only leaves the entry; compare
    // the first test, where cancelling came before accepting.
    v->CMDCancelar()->click();
    // With both dates empty the order is looked for by number alone, whatever period the filter
    // started with.
    v->TXTDHFecha(0)->clear();
    v->TXTDHFecha(1)->clear();
    v->TXTDHNumero(0)->setText(QStringLiteral("5"));
    v->Continuar();
    EXPECT_EQ(v->TXTDHNumero(0)->text(), QStringLiteral("00000005"));
    // The rows may arrive after Continuar returns, so the count is waited for and not read at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([&v] { return v->Tabla()->CantidadFilas() == 1; }));

    dialogos.respondo(Dialogos::Respuesta::Si);
    v->Procesar(QStringLiteral("C"));
    // The approval dates both rows of the order, the product's 0000 and the item's 0001.
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM FROM ORDPROD WHERE FECAPROBADA IS NOT NULL "
                                     "ORDER BY ITEM")),
              (QStringList{"0000", "0001"}));

    // The order is closed directly in the table, after the list was loaded, so the window has to
    // notice it when the operation is asked for.
    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = FECEMISION"));
    for (const char *modo : {"M", "C", "E"}) {
        dialogos.olvido();
        v->Procesar(QLatin1String(modo));
        EXPECT_EQ(dialogos.textos(), QStringList{"La orden de producción esta cerrada"}) << modo;
    }
    // The refused "E" in particular has removed nothing.
    EXPECT_EQ(items(QStringLiteral("00000005")), (QStringList{"0000 P", "0001 A"}));
}

// The lists: a first letter finds its row, Ctrl and a heading dropped sort descending, the
// filter bar narrows the rows; Insert on the orders starts a new one, Delete on an order's items
// asks before deleting the item.
TEST_P(VentanaOrdenesProduccion, LasListasBuscanPorLetraOrdenanFiltranYTomanSusTeclas)
{
    // Two orders, each with its 0000 row and one raw material, are written straight to the table,
    // so no entry is needed.
    ejecuto(QStringLiteral(
        "INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,UTILIZADO,FECEMISION) VALUES "
        "('00000005','0000','P','01',10,0,'2026-03-02'),('00000005','0001','A','01',2,0,"
        "'2026-03-02'),('00000009','0000','P','01',4,0,'2026-03-03'),('00000009','0001','B','01',"
        "3,0,'2026-03-03')"));
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    // The filter starts with the dates of the stock entry period, which could leave these orders
    // of March out.
    v->TXTDHFecha(0)->clear();
    v->TXTDHFecha(1)->clear();
    v->Continuar();
    BrowseGrid &ordenes = *v->Tabla();
    // Four rows were inserted but two are expected: the list shows an order once, not once for
    // each item.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ordenes.CantidadFilas() == 2; }));
    const auto numeros = [&ordenes] {
        QStringList n;
        for (int f = 0; f < ordenes.CantidadFilas(); ++f)
            n << ordenes.Texto(f, 0).trimmed();
        return n;
    };
    // Going to column 1 and back makes the move to column 0 a real change of cell, even if it was
    // current already.
    ordenes.setCeldaActual(0, 1);
    ordenes.setCeldaActual(0, 0);
    ordenes.Vista()->setFocus();
    // Both numbers begin with 0, so reaching row 1 from row 0 shows that the search starts after
    // the current row.
    QTest::keyClick(ordenes.Vista(), Qt::Key_0);
    EXPECT_EQ(ordenes.FilaActual(), 1) << "the next row whose number begins so";

    QTest::keyClick(ordenes.Vista(), Qt::Key_Control, Qt::ControlModifier);
    ordenes.AgregoAgrupada(0, false);
    bool deshago = false;
    // The signal is sent as a drop would send it; deshago staying false means the window accepted
    // the column and sorted by it.
    Q_EMIT ordenes.ColumnaAgrupada(0, deshago);
    EXPECT_FALSE(deshago);
    EXPECT_EQ(numeros(), (QStringList{"00000009", "00000005"}));
    ordenes.setFilterText(0, QStringLiteral("00000005"));
    Q_EMIT ordenes.FiltroConfirmado();
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("00000005")});

    // Making an order current fills the second list with its items. One row is expected for
    // 00000005, as its 0000 row is not listed there.
    ordenes.setCeldaActual(0, 0);
    BrowseGrid &suyos = *v->Tabla2();
    ASSERT_TRUE(QTest::qWaitFor([&] { return suyos.CantidadFilas() == 1; }));
    suyos.Vista()->setFocus();
    dialogos.olvido();
    // The answer is No, so the question must appear and both stored rows must still be there
    // afterwards.
    dialogos.respondo(Dialogos::Respuesta::No);
    QTest::keyClick(suyos.Vista(), Qt::Key_Delete);
    EXPECT_FALSE(dialogos.textos().isEmpty()) << "the item's deletion is asked";
    EXPECT_EQ(items(QStringLiteral("00000005")), (QStringList{"0000 P", "0001 A"}));

    ordenes.Vista()->setFocus();
    QTest::keyClick(ordenes.Vista(), Qt::Key_Insert);
    EXPECT_TRUE(v->TXTProducto()->isEnabled());
    EXPECT_TRUE(v->TXTProducto()->text().isEmpty());
}

// The entry table's keys: Enter and a double click edit the current row, Insert goes to the
// first free row, Delete asks and removes the current row's item.
TEST_P(VentanaOrdenesProduccion, LasTeclasDeLaTablaDeEntrada)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    cabezaNueva(*v, QStringLiteral("7"));
    // A and B become items 0001 and 0002 in rows 0 and 1, which leaves row 2 as the first free
    // one.
    aplico(*v, "A", "2");
    aplico(*v, "B", "3");
    QTableView *tabla = v->TBLElementos()->Vista();
    // Besides choosing the row, this takes the focus back to the table, so a later check of the
    // raw material's focus cannot hold from the step before.
    const auto enFila = [tabla](int fila) {
        tabla->setCurrentIndex(tabla->model()->index(fila, 0));
        tabla->setFocus();
    };
    const auto materiaConFoco = [&v] {
        // The focus may move after the key has been handled, so it is waited for.
        return QTest::qWaitFor([&v] { return v->focusWidget() == v->TXTMateriaPrima(); });
    };
    enFila(0);
    QTest::keyClick(tabla, Qt::Key_Return);
    EXPECT_TRUE(materiaConFoco());
    EXPECT_EQ(v->TXTMateriaPrima()->text(), QStringLiteral("A"));
    enFila(0);
    QTest::keyClick(tabla, Qt::Key_Insert);
    EXPECT_TRUE(materiaConFoco());
    EXPECT_EQ(tabla->currentIndex().row(), 2);
    enFila(1);
    // The signal is sent by hand with its index, which spares working out where row 1 is on the
    // screen.
    Q_EMIT tabla->doubleClicked(tabla->model()->index(1, 1));
    EXPECT_TRUE(materiaConFoco());
    EXPECT_EQ(v->TXTMateriaPrima()->text(), QStringLiteral("B"));
    // No comes first: the second Delete can ask about Item 0001 again only because the first left
    // it in place.
    for (const auto respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        enFila(0);
        dialogos.olvido();
        dialogos.respondo(respuesta);
        QTest::keyClick(tabla, Qt::Key_Delete);
        EXPECT_EQ(dialogos.textos(), QStringList{"Desea eliminar el Item 0001"});
    }
    // The item left keeps its number 0002, and row 0 is emptied without B moving up into it.
    EXPECT_EQ(items(QStringLiteral("00000007")), (QStringList{"0000 P", "0002 B"}));
    EXPECT_TRUE(v->TBLElementos()->Texto(0, 0).isEmpty());
}

// A right click on the product or the raw material chooses an article from the lookup and
// takes it as typed: the product read, a raw material equal to the product refused.
TEST_P(VentanaOrdenesProduccion, ElClicDerechoEligeElArticuloComoSiSeTecleara)
{
    // This stands in for the article lookup of that name: respondo sets the code it will hand back
    // and pedidos keeps the requests made.
    ConsultaFalsa consulta(QStringLiteral("FRMConsultaArticulos"),
                           [] { VentanasStock::Registro(); });
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    v->Procesar(QStringLiteral("N"));
    // The lookup is answered within the mouse press, so the code must be set first.
    consulta.respondo(QStringLiteral("P"));
    QTest::mousePress(v->TXTProducto(), Qt::RightButton);
    EXPECT_EQ(v->TXTProducto()->text(), QStringLiteral("P"));
    EXPECT_EQ(v->LBLProducto()->text(), QStringLiteral("Art P"));
    // An accepted product passes the focus on, as Enter on a typed one would; a refused one would
    // keep it.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v->focusWidget() != v->TXTProducto(); }));
    v->COMDeposito()->setValor(QStringLiteral("01"));
    v->TXTAProducir()->setText(QStringLiteral("10"));
    // The rest of the header is filled in here because cabezaNueva would start again and type the
    // product over the one chosen.
    alMostrarse<FRMNumera>([](FRMNumera *n) {
        n->TXTNumeracion()->setText(QStringLiteral("8"));
        n->CMDAceptar()->click();
    });
    v->CMDAceptarCabeza()->click();
    const struct
    {
        const char *elegido;
        QStringList mensajes;
        QString descripcion;
        bool quedaFoco;
    } casos[] = {{"P", {"La Materia Prima no puede ser igual al Producto"}, {}, true},
                 {"A", {}, "Art A", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.elegido);
        dialogos.olvido();
        // With the field emptied, the text found after the press can only have come from the
        // lookup.
        v->TXTMateriaPrima()->clear();
        consulta.respondo(QLatin1String(c.elegido));
        QTest::mousePress(v->TXTMateriaPrima(), Qt::RightButton);
        EXPECT_EQ(v->TXTMateriaPrima()->text(), QLatin1String(c.elegido));
        EXPECT_EQ(dialogos.textos(), c.mensajes);
        if (!c.descripcion.isEmpty())
            EXPECT_EQ(v->LBLMateriaPrima()->text(), c.descripcion);
        // One condition serves both cases: P, equal to the product, must keep the focus in the
        // field, and A must let it go.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (v->focusWidget() == v->TXTMateriaPrima()) == c.quedaFoco; }));
    }
    // One request for the product and two for the raw material: each right click opened the lookup
    // once.
    EXPECT_EQ(consulta.pedidos().size(), 3);
}

// The filter starts at the stock entry period, which a double click on either date puts back;
// a double click on the upper number copies the lower; a double click on the emission date
// puts today; a date left invalid is told and keeps the focus.
TEST_P(VentanaOrdenesProduccion, LasFechasYNumerosDelFiltroYDeLaCabeza)
{
    // The period is set before the window is built, because the filter takes its first dates from
    // it; TearDown puts the settings back.
    DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 11, 1);
    DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 11, 30);
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    EXPECT_EQ(v->TXTDHFecha(0)->Valor(), QDate(2026, 11, 1));
    EXPECT_EQ(v->TXTDHFecha(1)->Valor(), QDate(2026, 11, 30));
    for (int i : {0, 1}) {
        // Both dates are first moved off the period, so finding it again is the work of the double
        // click. Each field gets back its own end: 1 November in the first, 30 November in the
        // second.
        v->TXTDHFecha(i)->setValor(QDate(2025, 1, 1));
        QTest::mouseDClick(v->TXTDHFecha(i), Qt::LeftButton);
    }
    EXPECT_EQ(v->TXTDHFecha(0)->Valor(), QDate(2026, 11, 1));
    EXPECT_EQ(v->TXTDHFecha(1)->Valor(), QDate(2026, 11, 30));
    v->TXTDHNumero(0)->setText(QStringLiteral("15"));
    QTest::mouseDClick(v->TXTDHNumero(1), Qt::LeftButton);
    // The number is copied as typed: 15 is not filled with zeros here, while the approval test
    // sees 5 become 00000005 after Continuar.
    EXPECT_EQ(v->TXTDHNumero(1)->text(), QStringLiteral("15"));

    v->Procesar(QStringLiteral("N"));
    v->TXTFechaEmision()->setValor(QDate(2025, 1, 1));
    QTest::mouseDClick(v->TXTFechaEmision(), Qt::LeftButton);
    EXPECT_EQ(v->TXTFechaEmision()->Valor(), QDate::currentDate());
    dialogos.olvido();
    v->TXTFechaTerminacion()->setFocus();
    // February has no 31st. The text is set while the field has the focus, and the check comes
    // when the next line moves the focus away.
    v->TXTFechaTerminacion()->setText(QStringLiteral("31/02/2026"));
    v->TXTReferencia()->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogos.textos().isEmpty(); }));
    EXPECT_EQ(dialogos.textos(), QStringList{"Fecha inválida"});
    // The focus had already gone to TXTReferencia, so the window has to bring it back, which may
    // happen after the message.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v->focusWidget() == v->TXTFechaTerminacion(); }));
}

// The engines supplied here are the ones each TEST_P above runs on, with SetUp and TearDown
// repeated for every run.
TMOX_MOTORES_DE_PRUEBA(VentanaOrdenesProduccion);

} // namespace
