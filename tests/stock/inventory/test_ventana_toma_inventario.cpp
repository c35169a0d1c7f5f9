// The count window, offscreen on SQLite and on PostgreSQL: a new count keyed and counted by size,
// a second count of that key refused, the list of a range, a count modified and one deleted.

#include "BrowseGrid.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaAuditada.h"
#include "FRMTomaInventario.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the count window through its own entry points (Procesar with an operation letter,
// AlEnter, Continuo, Acepto, Cancelo, Listo) and checks both its controls and the rows it leaves.
// SetUp turns sizes on and saves one article with a curve of two captions and two deposits, so
// that a key can be completed. tecleoClave types that key, and the tests go on from there to
// quantities, list, modification and deletion. Lookup windows are replaced by dialogs that answer
// by themselves through the global CodigoConsulta. TearDown restores the globals changed here.
class VentanaToma : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // Nothing below may run on a base that skipped or failed, since it saves rows through the
        // connection at once.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        // Articles of two characters, as the codes typed below are.
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        ConexionGestion->Talle = true;
        // Two deposits, so that the tests can choose "02" and see that the choice, and not the
        // first of the list, reaches the saved key.
        for (const char *d : {"01", "02"})
            filaTablas(QStringLiteral("SI151") + QLatin1String(d),
                       QStringLiteral("DEPOSITO ") + QLatin1String(d));
        filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   "));
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QStringLiteral("A1"));
        a.setDESCRIP(QStringLiteral("REMERA"));
        a.setINVENTARIO(QStringLiteral("S"));
        // Ties the article to the curve entered above: sizes 0 and 1 have a caption and can be
        // counted, size 2 has none.
        a.setCODTALLE(QStringLiteral("C1"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // The cast gives null when the control is of another class, and the callers use the result at
    // once, so T must match the control named.
    template <class T> static T *de(const FRMTomaInventario &v, const char *nombre)
    {
        return qobject_cast<T *>(v.Control(QLatin1String(nombre)));
    }
    // Opens a new count and types its key in the order a user would: the article, taken with
    // Enter, then the deposit, then on to the quantities. It serves both for a key that is free
    // and for one already counted, so it expects nothing about the outcome of Continuo; the caller
    // checks that.
    static void tecleoClave(FRMTomaInventario &v)
    {
        v.Procesar(QStringLiteral("N"));
        de<EditTexto>(v, "TXTArticulo")->setText(QStringLiteral("A1"));
        EXPECT_EQ(v.AlEnter(v.Control(QStringLiteral("TXTArticulo"))), EfectoEnter::Queda);
        de<ComboMultiColumna>(v, "COMDeposito")->setValor(QStringLiteral("02"));
        v.Continuo();
    }
    struct DatosGenerales m_datos;
};

// An article typed short, as the code structure completes it, is found and shown with its own
// code: the count is keyed by that code.
TEST_P(VentanaToma, ElArticuloTecleadoCortoSeCompletaALaEstructura)
{
    // Takes the place of the fixture's "12" before the window is made: codes now have nine
    // characters, so a typed "7" becomes "000000007".
    DatosGenerales.EstructuraArticulos = QStringLiteral("19");
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("000000007"));
    a.setDESCRIP(QStringLiteral("MARTILLO"));
    a.setINVENTARIO(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    FRMTomaInventario v;
    v.Procesar(QStringLiteral("N"));
    de<EditTexto>(v, "TXTArticulo")->setText(QStringLiteral("7"));
    // Forgets earlier dialogs, so that an empty list after Enter means that the short code was
    // found without a message.
    dialogos.olvido();
    EXPECT_EQ(v.AlEnter(v.Control(QStringLiteral("TXTArticulo"))), EfectoEnter::Queda);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(de<EditTexto>(v, "TXTArticulo")->text(), QStringLiteral("000000007"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto"))->text(),
              QStringLiteral("MARTILLO"));
}

TEST_P(VentanaToma, UnConteoPorTallesSeGuardaYSuClaveNoVuelveAEntrar)
{
    FRMTomaInventario v;
    tecleoClave(v);
    // A1 was saved without dispatch tracking, so the window fills the dispatch with zeros itself
    // and closes the field.
    EXPECT_EQ(de<EditTexto>(v, "TXTDespacho")->text(), QStringLiteral("000000000000"));
    EXPECT_FALSE(v.Control(QStringLiteral("TXTDespacho"))->isEnabled());
    EXPECT_EQ(de<QLabel>(v, "LBLTexto")->text(), QStringLiteral("REMERA"));
    ASSERT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_FALSE(v.Control(QStringLiteral("TXTStocKTalle2"))->isEnabled())
        << "a size without a caption";
    de<EditNumero>(v, "TXTStocKTalle0")->setValor(2);
    de<EditNumero>(v, "TXTStocKTalle1")->setValor(3);
    // A value set from code gets into the disabled field, which a user could not do. The save must
    // still drop it: STOCK is 2 + 3 = 5 and not 14.
    de<EditNumero>(v, "TXTStocKTalle2")->setValor(9);
    v.Acepto();
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || '/' || DEPOSITO || '/' || DESPACHO FROM "
                                     "INVENTAR")),
              QStringList{QStringLiteral("A1/02/000000000000")});
    EXPECT_DOUBLE_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT STOCK FROM INVENTAR")).toDouble(), 5);
    // Columns count from 00, so this is the third size, the one that was given 9.
    EXPECT_DOUBLE_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT STKTALLE02 FROM INVENTAR")).toDouble(), 0);
    // The key in one string: article "A1", deposit "02", twelve zeros of dispatch and twelve of
    // lot.
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU = "
                                                       "'TI'"))
                  .toString(),
              QStringLiteral("A102000000000000000000000000"));
    EXPECT_TRUE(v.Control(QStringLiteral("TXTArticulo"))->isEnabled())
        << "after a new count the key opens again";

    // The same key again is refused as new.
    tecleoClave(v);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Inventario Existente."));
    // With the key refused there is nothing to accept, and Cancelo is the way back to the list.
    EXPECT_FALSE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    v.Cancelo();
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));

    // Listed, modified and deleted from the grid.
    v.findChild<EditTexto *>(QStringLiteral("TXTDesde"))->setText(QStringLiteral("A"));
    // The lower bound "A" sorts before "A1", so the one saved count falls in the range. The
    // refused attempt must not have added a second row.
    v.Listo();
    ASSERT_EQ(v.Tabla()->Modelo()->Cantidad(), 1);
    // Modification and deletion act on the grid's current row, so one is chosen before each of
    // them.
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("M"));
    EXPECT_FALSE(v.Control(QStringLiteral("TXTArticulo"))->isEnabled()) << "the key is locked";
    // Only the second size is changed. The first keeps the 2 read from the count, which makes the
    // new total 2 + 4 = 6.
    de<EditNumero>(v, "TXTStocKTalle1")->setValor(4);
    v.Acepto();
    EXPECT_DOUBLE_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT STOCK FROM INVENTAR")).toDouble(), 6);
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0)) << "back to the list";
    v.Tabla()->setFilaActual(0);
    // The answer is left ready beforehand, because the question is asked and answered inside
    // Procesar.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 0);
    // Descending letters settle equal dates: N, M, E is the order of the work. The refused second
    // count left no row here.
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION FROM AUDITA WHERE MENU = 'TI' ORDER BY "
                                     "FECHA, OPERACION DESC")),
              (QStringList{QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("E")}));
}

// The lookups on a right click: the article lookup for the range and for the count's article,
// which is then taken as Enter (its description shown, the focus on the deposit), and the
// dispatch and lot lookup of the article typed, asked for every dispatch it has, which fills
// both fields.
TEST_P(VentanaToma, ElArticuloYSuDespachoSeEligenEnSusConsultas)
{
    // Unlike A1, this article follows both dispatch and lot, so its two fields open and their
    // lookup can be asked for.
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    a.setNUMERO(QStringLiteral("B2"));
    a.setDESCRIP(QStringLiteral("CAMPERA"));
    a.setINVENTARIO(QStringLiteral("S"));
    a.setDESPACHO(QStringLiteral("S"));
    a.setPARTIDA(QStringLiteral("S"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    QStringList pedidos;
    // Stands in for the article lookup. CodigoConsulta carries the request in and the answer out,
    // so it is noted before it is overwritten.
    Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"),
                       [&pedidos](QWidget *padre) -> QWidget * {
                           pedidos << QStringLiteral("articulos:") + CodigoConsulta;
                           CodigoConsulta = QStringLiteral("B2");
                           auto *d = new QDialog(padre);
                           // Accepts the dialog as soon as an event loop runs. No user is there to
                           // close it, and a modal run of it would otherwise never return.
                           QTimer::singleShot(0, d, &QDialog::accept);
                           return d;
                       });
    Ventanas::Registro(QStringLiteral("FRMConsDespachos"), [&pedidos](QWidget *padre) -> QWidget * {
        pedidos << QStringLiteral("despachos:") + CodigoConsulta;
        // The answer is one string of fixed columns: the article in 20 characters, then 12 of
        // dispatch and 12 of lot. Without the padding of "B2" the window would cut the other two
        // in the wrong places.
        CodigoConsulta = QStringLiteral("B2").leftJustified(20) + QStringLiteral("D00000000007") +
                         QStringLiteral("P00000000003");
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    FRMTomaInventario v;
    auto *desde = v.findChild<EditTexto *>(QStringLiteral("TXTDesde"));
    QTest::mouseClick(desde, Qt::RightButton);
    EXPECT_EQ(desde->text(), QStringLiteral("B2"));

    v.Procesar(QStringLiteral("N"));
    QTest::mouseClick(de<EditTexto>(v, "TXTArticulo"), Qt::RightButton);
    EXPECT_EQ(de<EditTexto>(v, "TXTArticulo")->text(), QStringLiteral("B2"));
    EXPECT_EQ(de<QLabel>(v, "LBLTexto")->text(), QStringLiteral("CAMPERA"));
    // focusWidget() tells which child last took the focus inside the window, so it can be asked
    // although the window was never shown or active.
    EXPECT_EQ(v.focusWidget(), v.Control(QStringLiteral("COMDeposito")))
        << "the article chosen is taken as Enter";
    ASSERT_TRUE(v.Control(QStringLiteral("TXTDespacho"))->isEnabled());
    QTest::mouseClick(de<EditTexto>(v, "TXTDespacho"), Qt::RightButton);
    EXPECT_EQ(de<EditTexto>(v, "TXTDespacho")->text(), QStringLiteral("D00000000007"));
    EXPECT_EQ(de<EditTexto>(v, "TXTPartida")->text(), QStringLiteral("P00000000003"));
    // Both article requests arrive with an empty code, although the first answer left "B2" in the
    // global: it is cleared in between. The dispatch request is the article padded to 22
    // characters and then "E".
    EXPECT_EQ(pedidos,
              (QStringList{QStringLiteral("articulos:"), QStringLiteral("articulos:"),
                           QStringLiteral("despachos:") + QStringLiteral("B2").leftJustified(22) +
                               QStringLiteral("E")}));
}

// Gives the suite its parameters; the TEST_P cases above are not run without them.
TMOX_MOTORES_DE_PRUEBA(VentanaToma);

} // namespace
