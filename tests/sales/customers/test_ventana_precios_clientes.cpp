// The customer prices window offscreen, on each engine: a new price typed in its two steps and
// saved with its list's letters and an audit row, the header kept for the next one and the same
// key refused, the discount locked by a price of its own, the articles and customers that cannot
// be invoiced, a foreign list's labels and decimals, and the deletions by row and by list.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EstacionDePrueba.h"
#include "FRMPreciosArticulosClientes.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "TablaDeCampos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Fixture whose tests each start from one article and one customer that can be invoiced, one of
// each that cannot, and three price rows. Its helpers open the window, fill the header key and
// dump LISTAS as text, so a test compares the stored rows and not just what the screen shows.
class VentanaPreciosClientes : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
        // checked here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        // The two precisions differ on purpose: a price such as 6.125 fits in four decimals but
        // not in two, so a test can tell which setting was applied.
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 4;
        // The previous structures are kept in the members so that TearDown can put them back.
        m_articulos = std::exchange(DatosGenerales.EstructuraArticulos, QStringLiteral("16"));
        m_clientes = std::exchange(DatosGenerales.EstructuraClientes, QStringLiteral("17"));
        PerfilUsuario = QStringLiteral("VENTAS");
        filaTablas(QStringLiteral("SI20001"), funcionTablas({{1, "Mayorista"}}));
        filaTablas(QStringLiteral("SI20003"), funcionTablas({{1, "Dólares"}}));
        // Lists 01 and 03 carry opposite letters, L N against E S. The tests expect these same
        // letters in MONEDA and INCLUYEIMP of the saved rows.
        filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Mayorista"}, {17, "L N"}}));
        filaTablas(QStringLiteral("SI20103"), funcionTablas({{1, "Dólares"}, {17, "E S"}}));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO, DESCRIP, FACTURABLE) VALUES "
                               "('000001', 'Tornillo', 'S'), ('000002', 'Muestra', 'N')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, FACTURABLE) VALUES "
                               "('0000001', 'Perez SA', 'S'), ('0000002', 'Baja SRL', 'N')"));
        // Customer '0' marks a general price. Two of these rows are general and only the last
        // belongs to a customer, so the grid is expected to open with a single row.
        ejecuto(QStringLiteral(
            "INSERT INTO LISTAS (ARTICULO, CLIENTE, LISTA, MONEDA, INCLUYEIMP, PRECIO, DESCTO) "
            "VALUES ('000001', '0', '01', 'L', 'N', 100, 0), ('000001', '0', '03', 'E', 'S', 9, "
            "0), ('000001', '0000001', '03', 'E', 'S', 5.5, 0)"));
    }
    // These settings are globals that outlive the fixture, so they are put back before the base
    // class closes its part.
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        DatosGenerales.EstructuraArticulos = m_articulos;
        DatosGenerales.EstructuraClientes = m_clientes;
        PerfilUsuario.clear();
        EstacionDePrueba::TearDown();
    }
    // The window must be active before a test goes on, because QApplication::focusWidget() is only
    // meaningful in an active window. The check is an EXPECT since gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    std::unique_ptr<FRMPreciosArticulosClientes> abro()
    {
        auto v = std::make_unique<FRMPreciosArticulosClientes>();
        v->show();
        QApplication::setActiveWindow(v.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
        return v;
    }
    static Campos::Tabla &cabeza(FRMPreciosArticulosClientes &v)
    {
        return v.Cabeza()->TablaCampos();
    }
    static Campos::Tabla &datos(FRMPreciosArticulosClientes &v) { return v.Datos()->TablaCampos(); }
    // Fills the three parts of the key without confirming them; the caller still has to call
    // Continuo. Short values are enough: "1" is expected to read 000001 afterwards.
    static void clave(FRMPreciosArticulosClientes &v, const char *articulo, const char *cliente,
                      const char *lista)
    {
        cabeza(v).setValor(QStringLiteral("TXTArticulo"), QLatin1String(articulo));
        cabeza(v).setValor(QStringLiteral("TXTCliente"), QLatin1String(cliente));
        cabeza(v).Control<ComboMultiColumna>(QStringLiteral("COMLista"))->setValor(
            QLatin1String(lista));
    }
    // Gives one string per LISTAS row, such as 000001/0000001/03/ES/5.5/0, with the two letters
    // joined. The ORDER BY fixes the positions that tests index, trimming removes any column
    // padding, and QString::number drops trailing zeros, so 100.00 reads 100.
    QStringList precios()
    {
        QStringList filas;
        for (Recordset rst = LecturaDe(*ConexionGestion,
                                       QStringLiteral("SELECT ARTICULO, CLIENTE, LISTA, MONEDA, "
                                                      "INCLUYEIMP, PRECIO, DESCTO FROM LISTAS "
                                                      "ORDER BY ARTICULO, CLIENTE, LISTA"));
             !rst.Eof(); rst.MoveNext())
            filas << QStringList{rst.Texto(QStringLiteral("ARTICULO")).trimmed(),
                                 rst.Texto(QStringLiteral("CLIENTE")).trimmed(),
                                 rst.Texto(QStringLiteral("LISTA")).trimmed(),
                                 rst.Texto(QStringLiteral("MONEDA")) +
                                     rst.Texto(QStringLiteral("INCLUYEIMP")),
                                 QString::number(rst.Fields(QStringLiteral("PRECIO")).toDouble()),
                                 QString::number(rst.Fields(QStringLiteral("DESCTO")).toDouble())}
                         .join(QLatin1Char('/'));
        return filas;
    }

    QString m_articulos;
    QString m_clientes;
};

TEST_P(VentanaPreciosClientes, ANewPriceIsSavedWithItsListsLettersAndTheSameKeyIsThenRefused)
{
    auto v = abro();
    EXPECT_EQ(v->Tabla()->Texto(0, 2).trimmed(), QStringLiteral("0000001"))
        << "only the customers' rows are listed";
    EXPECT_TRUE(v->Tabla()->Texto(1, 0).isEmpty());
    // First step of a new price: only the header is open, and the data part stays disabled until
    // Continuo accepts the key.
    v->Procesar(QStringLiteral("N"));
    EXPECT_TRUE(v->Cabeza()->isEnabled());
    EXPECT_FALSE(v->Datos()->isEnabled());
    clave(*v, "1", "1", "01");
    v->Continuo();
    ASSERT_TRUE(v->Datos()->isEnabled()) << dialogos.textos().join(';').toStdString();
    EXPECT_EQ(cabeza(*v).Valor(QStringLiteral("TXTArticulo")).toString(), QStringLiteral("000001"));
    EXPECT_EQ(v->findChild<QLabel *>(QStringLiteral("LBLTexto"))->text(), QStringLiteral("Tornillo"));
    EXPECT_EQ(v->findChild<QLabel *>(QStringLiteral("LBLRazon"))->text(), QStringLiteral("Perez SA"));
    auto *precio = datos(*v).Control<EditNumero>(QStringLiteral("TXTPrecio"));
    auto *descuento = datos(*v).Control<EditNumero>(QStringLiteral("TXTDescto"));
    // The discount is set before the price so that the lock has something to clear; starting from
    // zero, the check below would prove nothing.
    descuento->setValor(5);
    precio->setValor(80.25);
    EXPECT_FALSE(descuento->isEnabled()) << "a price of its own locks the discount";
    EXPECT_EQ(descuento->Valor(), 0.0);
    // A zero price counts as no price of its own, which frees the discount again. The row is then
    // saved with price 0 and discount 7.5.
    precio->setValor(0);
    EXPECT_TRUE(descuento->isEnabled());
    descuento->setValor(7.5);
    EXPECT_EQ(datos(*v).Valor(QStringLiteral("TXTFechaVto")).toDate(), QDate::currentDate());
    v->Acepto();
    EXPECT_EQ(precios(), QStringList({"000001/0/01/LN/100/0", "000001/0/03/ES/9/0",
                                      "000001/0000001/01/LN/0/7.5", "000001/0000001/03/ES/5.5/0"}));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT OPERACION || MENU FROM AUDITA"))
                  .toString(),
              QStringLiteral("NLP"));
    // Ready for the next one with the same header, which is refused as existing.
    EXPECT_TRUE(v->Cabeza()->isEnabled());
    EXPECT_EQ(cabeza(*v).Valor(QStringLiteral("TXTArticulo")).toString(), QStringLiteral("000001"));
    // Drops the texts gathered so far, so that value(0) below is the refusal raised by this
    // Continuo.
    dialogos.olvido();
    v->Continuo();
    EXPECT_FALSE(v->Datos()->isEnabled());
    EXPECT_TRUE(dialogos.textos().value(0).endsWith(QStringLiteral(" Existente.")))
        << dialogos.textos().join(';').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), cabeza(*v).Control(QStringLiteral("COMLista")));
}

TEST_P(VentanaPreciosClientes, OnlyArticlesAndCustomersThatCanBeInvoicedPassTheHeader)
{
    // Each case pairs one barred code with a valid one, so the message and the focused field can
    // only come from the barred one.
    const struct
    {
        const char *articulo, *cliente, *mensaje, *foco;
    } casos[] = {
        {"2", "1", "Articulo No Facturable", "TXTArticulo"},
        {"1", "2", "Cliente No Facturable", "TXTCliente"},
    };
    auto v = abro();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        v->Procesar(QStringLiteral("N"));
        clave(*v, c.articulo, c.cliente, "01");
        dialogos.olvido();
        v->Continuo();
        EXPECT_EQ(dialogos.textos(), QStringList{QLatin1String(c.mensaje)});
        EXPECT_FALSE(v->Datos()->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), cabeza(*v).Control(QLatin1String(c.foco)));
        // Leaves the entry so that the next case can start again with N in the same window.
        v->Cancelo();
    }
}

TEST_P(VentanaPreciosClientes, AForeignListsRowShowsItsCurrencyDecimalsAndAnEmptyDate)
{
    auto v = abro();
    // Row 0 is the customer's list 03 price, as general prices are not listed.
    v->Tabla()->VoyAFila(0);
    v->Procesar(QStringLiteral("M"));
    ASSERT_TRUE(v->Datos()->isEnabled());
    EXPECT_EQ(v->findChild<QLabel *>(QStringLiteral("LBLMoneda"))->text(),
              QStringLiteral("Moneda Extranjera"));
    EXPECT_EQ(v->findChild<QLabel *>(QStringLiteral("LBLIncluyeImpuestos"))->text(),
              QStringLiteral("Incluye Impuestos"));
    // The row was inserted without an expiry date and must show none, unlike a new price, which
    // proposes today.
    EXPECT_FALSE(datos(*v).Valor(QStringLiteral("TXTFechaVto")).toDate().isValid());
    datos(*v).Control<EditNumero>(QStringLiteral("TXTPrecio"))->setValor(6.125);
    v->Acepto();
    // Index 2 is the customer's row: both rows of customer '0' sort before it.
    EXPECT_EQ(precios().value(2), QStringLiteral("000001/0000001/03/ES/6.125/0"))
        << "the foreign list's price keeps the foreign prices' decimals";
    // An accepted change goes back to the grid, whereas a new price leaves the header open for
    // another.
    EXPECT_TRUE(v->Tabla()->isEnabled());
    EXPECT_EQ(v->findChild<QTabWidget *>(QStringLiteral("TabDatos"))->currentIndex(), 0);
}

TEST_P(VentanaPreciosClientes, DeletingByListTakesItsGeneralPricesAndARowGoesAlone)
{
    // List 01 now has both a general and a customer price, so deleting it must remove two of the
    // four rows.
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO, CLIENTE, LISTA, MONEDA, INCLUYEIMP, "
                           "PRECIO, DESCTO) VALUES ('000001', '0000001', '01', 'L', 'N', 1, 0)"));
    auto v = abro();
    v->Tabla()->VoyAFila(0); // list 01 of the customer
    // The answer is set beforehand because the question comes up inside Procesar.
    dialogos.respondo(Dialogos::Respuesta::No);
    v->Procesar(QStringLiteral("7"));
    EXPECT_EQ(precios().size(), 4);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->Procesar(QStringLiteral("7"));
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("Está seguro que desea eliminar la Lista 01\npara TODOS los Clientes "
                             "y Artículos."));
    EXPECT_EQ(precios(), QStringList({"000001/0/03/ES/9/0", "000001/0000001/03/ES/5.5/0"}));

    // With list 01 gone, row 0 is now the customer's list 03 price.
    v->Tabla()->VoyAFila(0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v->Procesar(QStringLiteral("E"));
    EXPECT_EQ(precios(), QStringList{"000001/0/03/ES/9/0"});
    // The row's key joins article 000001, customer 0000001 and list 03, while the whole list is
    // logged as just 01. The deletion answered with No leaves no audit row.
    EXPECT_EQ(columna(QStringLiteral("SELECT CLAVE FROM AUDITA ORDER BY CLAVE")),
              QStringList({"000001000000103", "01"}));
}

TMOX_MOTORES_DE_PRUEBA(VentanaPreciosClientes);

} // namespace
