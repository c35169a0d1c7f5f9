// The item dialog of an import order on SQLite and on PostgreSQL, offscreen: the sizes typed
// per row and what they fill, the article's price and tariff rates, and the checks of its
// acceptance in order, each with its message and the field it leaves the focus on.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMArticulosCarga.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesNumeros.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using OrdenesImportacion::ItemOrdenImportacion;

// Fixture of the dialog's tests: a small set of articles, sizes, a presentation and tariff
// positions, over general data with fixed decimals. The tests fill an ItemOrdenImportacion, open
// the dialog on it, act on its widgets by name and read the result from the same record after
// Aceptar().
class CargaItemImportacion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is global, so it is copied before the first change and put back in
        // TearDown.
        m_antes = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.DecimalPreciosImp = 2;
        DatosGenerales.DecimalImporteImp = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        // The three articles differ in what the acceptance looks at: A1 has dispatch, sizes, FOB
        // and tariff position, A2 has no dispatch and is refused, and A3 has serial numbers, which
        // limits the quantity to receive.
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,CODTALLE,FOB,POSICIONARAN,PRESVENTA) "
            "VALUES ('A1','Remera','S','C1',1000,'8471','UN')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO) VALUES "
                               "('A2','Sin despacho','N')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,NROSERIE) VALUES "
                               "('A3','Con serie','S','S')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Proveedor Uno')"));
        // Three names of four characters each, blanks included. The fourth size gets no name,
        // which is why its column is expected to be hidden.
        filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   L   "));
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}, {21, "       1"}}));
        filaTablas(QStringLiteral("SI6818471"),
                   funcionTablas({{1, "Computadoras"}, {36, "12.50"}, {46, " 0.50"}}));
        // A position that exists but has no rates; TasasDePosicion must give 0 for both.
        filaTablas(QStringLiteral("SI6819999"), funcionTablas({{1, "Otra"}}));
    }
    void TearDown() override
    {
        DatosGenerales = m_antes;
        EmpresaDePrueba::TearDown();
    }

    // Mode "N" is a new order and "M" a modification. Without an article the dialog opens blank
    // for the test to type one. Rate 1 is 4, so that a FOB of 1000 gives a price of 250.
    static ItemOrdenImportacion registro(const char *modo, const char *articulo = "")
    {
        ItemOrdenImportacion r;
        r.modo = QString::fromLatin1(modo);
        r.item.articulo = QString::fromLatin1(articulo);
        r.cotizacion1 = 4;
        r.cotizacion2 = 1;
        return r;
    }
    // Finds a widget by type and object name; findChild gives null when either does not match, and
    // the callers use the result directly, so the names must follow those of the dialog.
    template <class T> static T *en(const QDialog &d, const char *nombre)
    {
        return d.findChild<T *>(QString::fromLatin1(nombre));
    }
    // Writes through the model of the grid's view, as text, so that the dialog reacts as to an
    // edited cell. Row 0 is "Pedido" and the sizes begin at column 1.
    static void tecleoTalle(FRMArticulosCarga &d, int fila, int talle, double valor)
    {
        QAbstractItemModel *m = d.TalleT()->Vista()->model();
        EXPECT_TRUE(m->setData(m->index(fila, talle), RutinasGenerales::TextoNumero(valor)));
    }

private:
    // The word struct is needed: the global variable of the same name hides the type.
    struct DatosGenerales m_antes;
};

// Sizes S, M and L typed 3, 5 and 2 in "Pedido": 10 ordered in units and packages; a new order
// receives them size by size, a modification leaves "A Recibir" alone.
TEST_P(CargaItemImportacion, TheOrderedSizesFillToReceiveOnlyForANewOrder)
{
    for (const char *modo : {"N", "M"}) {
        SCOPED_TRACE(modo);
        ItemOrdenImportacion r = registro(modo, "A1");
        // At a price of 2 the 10 received are worth 20. The modification receives 0 and totals 0,
        // so the total follows the quantity to receive and not the one ordered.
        r.item.precio = 2;
        FRMArticulosCarga d(r);
        EXPECT_TRUE(d.TalleT()->isEnabled());
        // With sizes the quantity is their sum, so it cannot be typed by itself.
        EXPECT_FALSE(en<EditNumero>(d, "TXTCantidad")->isEnabled());
        EXPECT_FALSE(en<QLineEdit>(d, "TXTArticulo")->isEnabled()) << "a loaded article stays";
        EXPECT_EQ(d.TalleT()->Columna(2).Caption, QStringLiteral("M"));
        EXPECT_FALSE(d.TalleT()->Columna(4).Visible) << "a size without a name is hidden";
        tecleoTalle(d, 0, 1, 3);
        tecleoTalle(d, 0, 2, 5);
        tecleoTalle(d, 0, 3, 2);
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTCantidad")->Valor(), 10);
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTBultos")->Valor(), 10);
        const bool nuevo = QLatin1String(modo) == QLatin1String("N");
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTCantidadAR")->Valor(), nuevo ? 10 : 0);
        EXPECT_EQ(en<QLabel>(d, "LBLTotal")->text(),
                  RutinasGenerales::FormateoNumero(nuevo ? 20 : 0, 2))
            << "the totals follow the sizes";
        d.Aceptar();
        ASSERT_EQ(CodigoConsulta, QStringLiteral("Aceptar"));
        // The record counts sizes from 0 and the grid from column 1: the 5 typed in column 2, size
        // M, is talles[1].
        EXPECT_DOUBLE_EQ(r.item.talles[1], 5);
        EXPECT_DOUBLE_EQ(r.item.tallesARecibir[1], nuevo ? 5 : 0);
        EXPECT_DOUBLE_EQ(r.item.total, nuevo ? 20 : 0);
        EXPECT_EQ(r.item.curva, QStringLiteral("C1"));
    }
}

// The article typed: its description, its FOB over rate 1 as the price (none at a rate of 0),
// its presentation and its tariff position with the position's rates.
TEST_P(CargaItemImportacion, AnArticleEnteredTakesItsPriceAndItsPositionsRates)
{
    // 1000 over 4 is 250; a rate of 0 must leave the price at 0 instead of dividing by it.
    for (const double cotizacion : {4.0, 0.0}) {
        SCOPED_TRACE(cotizacion);
        ItemOrdenImportacion r = registro("N");
        r.cotizacion1 = cotizacion;
        FRMArticulosCarga d(r);
        en<QLineEdit>(d, "TXTArticulo")->setText(QStringLiteral("A1"));
        // setText does not emit editingFinished, so the reading of the article is called directly.
        // The dialogs shown are added to the failure, as they tell why it was refused.
        ASSERT_TRUE(d.LeoArticulo()) << dialogos.textos().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(en<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Remera"));
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTPrecio")->Valor(), cotizacion != 0 ? 250 : 0);
        EXPECT_EQ(en<ComboMultiColumna>(d, "COMPosicion")->Valor().trimmed(),
                  QStringLiteral("8471"));
        EXPECT_EQ(en<ComboMultiColumna>(d, "COMPresentacion")->Valor().trimmed(),
                  QStringLiteral("UN"));
        // The rates come from the row of position 8471, stored as the texts "12.50" and " 0.50";
        // the article itself only carries the position.
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTDerechos")->Valor(), 12.5);
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTEstadisticas")->Valor(), 0.5);
    }
    const auto tasas = OrdenesImportacion::TasasDePosicion(QStringLiteral("9999"));
    EXPECT_DOUBLE_EQ(tasas.derecho + tasas.estadistica, 0);
    // A curve without a row gives no value at all, not a list of empty labels.
    EXPECT_FALSE(OrdenesImportacion::RotulosDeCurva(QStringLiteral("C9")).has_value());
}

// Each refusal of the acceptance: its message (or none) and the field it leaves the focus on;
// the dialog stays open. What passes is accepted, the purchase order zero-padded.
TEST_P(CargaItemImportacion, EachAcceptanceCheckRefusesWithItsMessageAndFocus)
{
    // The stored number joins both typed parts with their zeros: 12 becomes 0012 and 345 becomes
    // 00000345. It holds article A1 only, so the same order is refused for A3.
    ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO) VALUES "
                           "('0000001','001200000345','01','A1')"));
    struct Caso
    {
        const char *caso;
        const char *articulo;
        double aRecibir;
        const char *proveedor, *sucursal, *numero;
        // Part of the message is enough here, since it is searched for in the dialogs shown.
        const char *mensaje; // empty: accepted
        const char *foco;
        const char *ordenGuardada;
    };
    // 41 and 40 are the two sides of the serial number limit: 40 still passes. With a blank
    // supplier the typed 99 and 1 are not looked up, and the order is saved empty.
    const Caso casos[] = {
        {"unknown article", "ZZ", 0, "", "", "", "Inexistente", "TXTArticulo", ""},
        {"no dispatch", "A2", 0, "", "", "", "NO Contemplen Despacho", "TXTArticulo", ""},
        {"41 serials", "A3", 41, "", "", "", "superar el valor de 40", "TXTCantidadAR", ""},
        {"40 serials", "A3", 40, "", "", "", "", "", ""},
        {"order without the article", "A3", 1, "0000001", "12", "345",
         "Orden de compra inexistente", "TXTOrdenCompraS", ""},
        {"order with the article", "A1", 0, "0000001", "12", "345", "", "", "001200000345"},
        {"blank supplier clears the order", "A1", 0, "", "99", "1", "", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        ItemOrdenImportacion r = registro("N");
        FRMArticulosCarga d(r);
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // dialog is activated before anything is typed.
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        en<QLineEdit>(d, "TXTArticulo")->setText(QString::fromLatin1(c.articulo));
        if (c.aRecibir != 0)
            en<EditNumero>(d, "TXTCantidadAR")->setValor(c.aRecibir);
        en<QLineEdit>(d, "TXTProveedor")->setText(QString::fromLatin1(c.proveedor));
        en<QLineEdit>(d, "TXTOrdenCompraS")->setText(QString::fromLatin1(c.sucursal));
        en<QLineEdit>(d, "TXTOrdenCompra")->setText(QString::fromLatin1(c.numero));
        // This global keeps the "Aceptar" of an earlier case, and a refusal is recognised by its
        // staying empty.
        CodigoConsulta.clear();
        dialogos.olvido();
        d.Aceptar();
        // Lets pending events run before the focus is read, as a change still waiting would not
        // show.
        FocoDePrueba::CorroPendientes();
        const QString mostrados = dialogos.textos().join(QLatin1Char(' '));
        // An accepted case ends here; its blank focus field is not compared with anything.
        if (*c.mensaje == '\0') {
            EXPECT_EQ(CodigoConsulta, QStringLiteral("Aceptar")) << mostrados.toStdString();
            EXPECT_EQ(r.item.ordenCompra, QLatin1String(c.ordenGuardada));
            continue;
        }
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        EXPECT_TRUE(mostrados.contains(QString::fromUtf8(c.mensaje))) << mostrados.toStdString();
        // Asserted rather than expected, because the next check reads the name through this
        // pointer.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.foco))
            << mostrados.toStdString();
    }
}

// Instantiates the suite, so that the three tests run on SQLite and on PostgreSQL.
TMOX_MOTORES_DE_PRUEBA(CargaItemImportacion);

} // namespace
