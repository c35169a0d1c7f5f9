// The goods received that a supplier invoice takes, on each engine: the items of the supplier's
// receptions not yet invoiced (or of one reception) with their purchase orders' prices and
// discounts, the line totals and the selection they decide, the taxes and totals per rate, the
// acceptance's refusals, and the invoice typed in the movements window from those items.

#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMCtaCteItems.h"
#include "FRMCtaCteProveedores.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ImportesProveedor.h"
#include "ItemsRecibidos.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "PuestoDePrueba.h"
#include "Registro.h"
#include "RutinasGeneralesNumeros.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace CtaCteProveedores;

// Builds the text of a coded TABLAS row: 100 blanks with each text written over them from its
// position. Positions count from 1, hence the subtraction, so {26, "21.00"} fills places 26 to 30.
// The length stays at 100 as long as a text ends by place 100, and a later pair overwrites an
// earlier one that it overlaps.
QString funcionItems(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        // Decoded before it is measured, so an accented letter takes one place and not the two
        // bytes it has in UTF-8.
        const QString t = QString::fromUtf8(texto);
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

// A plain TEST over the rules that need no company data, so it runs once and not once per engine.
TEST(ItemsRecibidosSinBase, DiscountsSurchargeAndInternalTaxPerUnitFollowTheirRules)
{
    // Discounts are chained, not added: 10 % leaves 90, another 10 % leaves 81, so 19 was taken
    // off.
    EXPECT_DOUBLE_EQ(DescuentoCombinado(10, 10), 19);
    // The result must be rounded: 66.667 x 0.9 leaves 60.0003, which is 39.9997 off and is
    // expected as 40.
    EXPECT_DOUBLE_EQ(DescuentoCombinado(33.333, 10), 40);
    EXPECT_DOUBLE_EQ(DescuentoCombinado(0, 0), 0);
    const QDate emision(2026, 3, 1);
    // 60 days at a rate of 3 give 6 %, returned as a fraction and not as a percentage. With no
    // days between the two dates there is no surcharge.
    EXPECT_DOUBLE_EQ(FraccionRecargo(3, emision, emision.addDays(60)), 0.06);
    EXPECT_DOUBLE_EQ(FraccionRecargo(3, emision, emision), 0);
    // The tax of the whole line is spread over its units, 30 / 2 = 15. A line with zero units must
    // give 0 instead of dividing by it.
    EXPECT_DOUBLE_EQ(InternoPorUnidad(30, 2), 15);
    EXPECT_DOUBLE_EQ(InternoPorUnidad(30, 0), 0);
    EXPECT_EQ(MensajeSinItems(QString()),
              QStringLiteral("No se Encontraron Items de Recepción libres para el Proveedor."));
    // A reception number made of zeros alone counts as none typed, so it gets the message for the
    // supplier and not the one for a reception.
    EXPECT_EQ(MensajeSinItems(QStringLiteral("00000000")), MensajeSinItems(QString()));
    EXPECT_TRUE(MensajeSinItems(QStringLiteral("000100000099"))
                    .startsWith(QStringLiteral("No se Encontró la Recepción del Remito ")));
}

// Gives each TEST_P the same three receptions of supplier 0000010. 000100000001 has a priced item
// and an unpriced one under a freezing order, 000100000002 has an unpriced one under an order that
// does not freeze, and 000100000003 is invoiced already. The expected figures in the tests come
// from these rows, so a change to a price, a unit or a discount here moves many of them.
class ItemsDeRecepcion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A return in the base SetUp only leaves that function, so a skip or a fatal failure there
        // has to be asked for here before anything is written to the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales outlives a single test, so these settings are kept here for TearDown to
        // put back. They must be read before the lines below overwrite them.
        m_pais = DatosGenerales.PAIS;
        m_formato = DatosGenerales.FormatoImportes;
        m_estructura = DatosGenerales.EstructuraProveedores;
        m_imputacion = DatosGenerales.ImpProv;
        m_instalacion = DatosGenerales.NMOD;
        // An empty country and installation are the starting point of each test. Those that need
        // other ones set them before they build the window or the dialog.
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.MinimoPerc = 0;
        DatosGenerales.RecargoFin = 0;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        // The keys of the rows that follow end in the codes that the data carries: RI is the
        // supplier's IMPUESTO, 21 the articles' IMPUESTOS and 01 the supplier's PROVINCIA.
        // Changing a code in one place only breaks the lookup.
        DatosGenerales.ImpProv = QStringLiteral("T");
        // The supplier's code lets each position through; the articles' taxes VAT at 21 %.
        filaTablas(QStringLiteral("SI021PRI"),
                   funcionItems({{1, "Resp.Inscripto"}, {18, "A"}, {19, "AAAAA"}, {26, "21.00"}}));
        filaTablas(QStringLiteral("SI021A21"),
                   funcionItems({{1, "IVA 21"}, {19, "D"}, {26, "21.00"}, {61, "1"}}));
        filaTablas(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
        // Only the item with ITEMPED '01' points at an order item. ART1 has a price of 100 and 30
        // of internal tax for 2 units; ART2 has no price, and its internal tax is a fixed 8 per
        // unit. The FACTURA value on the last reception is what marks it as invoiced.
        for (const char *s : {
                 "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CODFACT,PROVINCIA,CALCPIBPR,"
                 "IMPUTACML,IMPUTACRML) VALUES ('0000010','Diez S.A.','RI','FA','01','N',"
                 "'2.1.01','5.1.01')",
                 "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INTERNOFIJO,INTERNOVALOR,"
                 "IMPCOMPRA) VALUES ('ART1','Tornillo','21','N',0,'5.1.01')",
                 "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INTERNOFIJO,INTERNOVALOR,"
                 "IMPCOMPRA) VALUES ('ART2','Tuerca','21','S',8,'5.1.02')",
                 // A reception under an order in foreign currency that freezes its prices.
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROREMITO,"
                 "NROPEDIDO,BONIFICA) VALUES ('2026-12-01','FA','000100000001','R','0000010',"
                 "'000100000055','000100000009',5)",
                 "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES,"
                 "PRECIOML,IMPINTML,TASA) VALUES ('2026-12-01','FA','000100000001','R','001',"
                 "'ART1',2,100,30,'1')",
                 "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES,"
                 "PRECIOML,ITEMPED,TASA) VALUES ('2026-12-01','FA','000100000001','R','002',"
                 "'ART2',4,0,'01','1')",
                 "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,MONEDAINGR,CONGELA,BONIFICA1,BONIFICA2) "
                 "VALUES ('0000010','000100000009','E','S',10,10)",
                 "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,DESCUENTO,PRECIOME) VALUES "
                 "('0000010','000100000009','01',15,2.5)",
                 // One under an order that does not freeze them.
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROREMITO,"
                 "NROPEDIDO,BONIFICA) VALUES ('2026-12-02','FA','000100000002','R','0000010',"
                 "'000100000056','000100000008',0)",
                 "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES,"
                 "PRECIOML,TASA) VALUES ('2026-12-02','FA','000100000002','R','001','ART2',1,0,"
                 "'1')",
                 "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,MONEDAINGR,CONGELA,BONIFICA1,BONIFICA2) "
                 "VALUES ('0000010','000100000008','L','N',3,2)",
                 // One invoiced already.
                 "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROREMITO) VALUES "
                 "('2026-11-20','FA','000100000003','R','0000010','000100000077')",
                 "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,UNIDADES,"
                 "PRECIOML,TASA,FACTURA) VALUES ('2026-11-20','FA','000100000003','R','001',"
                 "'ART1',1,10,'1','000100000001')",
             })
            ejecuto(QString::fromUtf8(s));
    }
    // googletest calls this after a failed test too, so one country's settings do not leak into
    // the next test. The base goes last, in the reverse order of SetUp.
    void TearDown() override
    {
        DatosGenerales.PAIS = m_pais;
        DatosGenerales.FormatoImportes = m_formato;
        DatosGenerales.EstructuraProveedores = m_estructura;
        DatosGenerales.ImpProv = m_imputacion;
        DatosGenerales.NMOD = m_instalacion;
        EmpresaDePrueba::TearDown();
    }
    // Finds an item by reception and item number together, as "001" occurs in each of the
    // receptions. The pointer goes into the caller's vector, so it holds only while that vector is
    // neither resized nor reordered. Returns null when nothing matches.
    static const ItemRecibido *busco(const std::vector<ItemRecibido> &items, const char *nroComp,
                                     const char *item)
    {
        for (const ItemRecibido &i : items)
            if (i.item->NROCOMP() == QLatin1String(nroComp) &&
                i.item->ITEM() == QLatin1String(item))
                return &i;
        return nullptr;
    }
    // The voucher code "FA" that brings received goods, with the accounts and the coded rows
    // the movements window reads as it goes on.
    void codigoDeMercaderia()
    {
        // E, P and 01 are the same values that the test of the entry sets by hand as mercaderia,
        // opcionAsiento and modeloAsiento. The 01 leads to the model rows, whose keys start with
        // SI56101.
        filaTablas(
            QStringLiteral("SI121FA"),
            funcionItems(
                {{1, "Factura Compra"}, {16, "FP"}, {19, "1"}, {22, "E"}, {50, "P"}, {51, "01"}}));
        for (const char *cuenta : {"SI4315.1.01", "SI4311.1.05", "SI4312.1.01"})
            filaTablas(QString::fromLatin1(cuenta), funcionItems({{1, "Cuenta"}}));
        for (const char *clave :
             {"SI08130", "SI25101", "SI10101", "SI06101", "SI1310001", "SI4911"})
            filaTablas(QString::fromLatin1(clave), funcionItems({{1, "Una"}, {31, "C"}}));
    }
    // The voucher's data for tests that calculate without the window. The rate of 40 turns 200
    // into 5 in the other currency, and issue and due date are the same day so that no financial
    // surcharge comes in. The currency is left as the type sets it.
    DatosItems datosLocales() const
    {
        DatosItems d;
        d.impuestoProveedor = QStringLiteral("RI");
        d.provincia = QStringLiteral("01");
        d.cotizacion = 40;
        d.emision = d.vencimiento = QDate(2026, 12, 10);
        return d;
    }

private:
    QString m_pais, m_formato, m_estructura, m_imputacion, m_instalacion;
};

TEST_P(ItemsDeRecepcion, TheFreeItemsComeWithTheirOrdersPricesAndDiscounts)
{
    // An empty reception number asks for the supplier's items not yet invoiced. The last two
    // arguments are the voucher's currency and its rate; the rate turns the order's 2.5 into 100.
    const std::vector<ItemRecibido> items = LeoItemsRecibidos(
        QStringLiteral("0000010"), QStringLiteral("FA"), QString(), QStringLiteral("L"), 40);
    ASSERT_EQ(items.size(), 3U) << "the invoiced item is not offered";
    EXPECT_EQ(items.front().item->NROCOMP(), QStringLiteral("000100000002")) << "newest first";
    // The expected values of each item, in the order of the fields compared below. precioOC is the
    // price that came from the order, so it is 0 where the item's own price was kept or the order
    // freezes nothing.
    struct Caso
    {
        const char *nroComp, *item;
        double precio, descuento, bonif1, bonif2, interno, precioOC;
    } casos[] = {
        // A price of its own: kept, the reception's discount, the internal tax per unit.
        {"000100000001", "001", 100, 0, 5, 0, 15, 0},
        // Priced 0 under a frozen order: its item's price converted at the rate, its discount,
        // the order's two discounts, the article's fixed internal tax.
        {"000100000001", "002", 100, 15, 10, 10, 8, 100},
        // Priced 0 under an order that freezes nothing: price and discount stay 0.
        {"000100000002", "001", 0, 0, 3, 2, 8, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nroComp) + " " + c.item);
        const ItemRecibido *i = busco(items, c.nroComp, c.item);
        // Fatal on purpose: the lines below go through the pointer.
        ASSERT_NE(i, nullptr);
        EXPECT_DOUBLE_EQ(i->precio, c.precio);
        EXPECT_DOUBLE_EQ(i->descuento, c.descuento);
        EXPECT_DOUBLE_EQ(i->bonif1, c.bonif1);
        EXPECT_DOUBLE_EQ(i->bonif2, c.bonif2);
        EXPECT_DOUBLE_EQ(i->interno, c.interno);
        EXPECT_DOUBLE_EQ(i->precioOC, c.precioOC);
        // Reading selects nothing; the selection is left to the line calculation or to the user.
        EXPECT_FALSE(i->seleccionado);
    }
    EXPECT_EQ(busco(items, "000100000001", "001")->descripcion.trimmed(),
              QStringLiteral("Tornillo"));

    // One reception typed: its items, invoiced or not; a number typed as a condition finds
    // nothing; another code none.
    const auto de = [](const char *remito, const char *codigo = "FA") {
        return LeoItemsRecibidos(QStringLiteral("0000010"), QString::fromLatin1(codigo),
                                 QString::fromLatin1(remito), QStringLiteral("L"), 40)
            .size();
    };
    // This is the invoiced reception that the general search left out: naming it brings its item
    // all the same.
    EXPECT_EQ(de("000100000077"), 1U);
    EXPECT_EQ(de("000100000055"), 2U);
    EXPECT_EQ(de("x' OR '1'='1"), 0U);
    EXPECT_EQ(de("", "FB"), 0U);
}

TEST_P(ItemsDeRecepcion, TheSelectedItemsGiveTheirTaxesAndTheAcceptanceRefusesWhatIsWrong)
{
    std::vector<ItemRecibido> items = LeoItemsRecibidos(
        QStringLiteral("0000010"), QStringLiteral("FA"), QString(), QStringLiteral("L"), 40);
    ASSERT_EQ(items.size(), 3U);
    CalculoItems calculo(datosLocales());
    // The cast is legal because the vector itself is not const; busco only hands out a const view.
    // Both references stay good since the vector is neither resized nor sorted in this test.
    ItemRecibido &propio = const_cast<ItemRecibido &>(*busco(items, "000100000001", "001"));
    ItemRecibido &sinPrecio = const_cast<ItemRecibido &>(*busco(items, "000100000002", "001"));

    // A line edited: its total, and the selection it decides.
    calculo.CambioItem(propio, false);
    // The reception's own 5 % is not in the line total; it is a header discount and is applied in
    // Calcular.
    EXPECT_DOUBLE_EQ(propio.total, 230); // (100 + 15) x 2
    EXPECT_TRUE(propio.seleccionado);
    // The unpriced item's fixed internal tax alone makes a line.
    calculo.CambioItem(sinPrecio, false);
    EXPECT_DOUBLE_EQ(sinPrecio.total, 8);
    EXPECT_TRUE(sinPrecio.seleccionado);
    // An emptied line is unselected; unselecting a line empties its total.
    propio.precio = 0;
    // The internal tax has to go as well as the price, because the case above shows that it is
    // enough to keep a line selected.
    propio.interno = 0;
    calculo.CambioItem(propio, false);
    EXPECT_FALSE(propio.seleccionado);
    propio.precio = 100;
    propio.interno = 15;
    calculo.CambioItem(propio, false);
    propio.seleccionado = false;
    calculo.CambioItem(propio, true);
    EXPECT_DOUBLE_EQ(propio.total, 0);
    // Only the flag is cleared here and the total of 8 stays, so the refusal that follows rests on
    // the selection and not on the totals.
    sinPrecio.seleccionado = false;

    // Nothing selected is refused with its message.
    dialogos.olvido();
    EXPECT_FALSE(calculo.Acepto(items, 0, 0, QStringLiteral("Items de Recepción")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("No se ha Seleccionado ningún Item"));

    // A selected item without price asks first; No keeps the dialog.
    propio.seleccionado = true;
    sinPrecio.seleccionado = true;
    // The answer must be set before the call, since the question is asked and answered inside
    // Acepto.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(calculo.Acepto(items, 0, 0, QStringLiteral("Items de Recepción")));
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Hay Items Seleccionados con Precio Cero.")));

    // Yes: the priced item's taxes (the unpriced one adds nothing) handed back by rate.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(calculo.Acepto(items, 0, 0, QStringLiteral("Items de Recepción")));
    // The result comes back through globals: Encontrado says that the dialog was accepted and
    // ParametrosNumero carries the amounts from index 21 on. The next acceptance overwrites them.
    EXPECT_TRUE(Encontrado);
    const auto &n = RutinasGenerales::ParametrosNumero;
    // 100 x 2 units. The internal tax of 15 per unit is in the line total of 230 but not in this
    // base.
    EXPECT_DOUBLE_EQ(n[21], 200); // taxed base of rate 1
    EXPECT_DOUBLE_EQ(n[22], 0);
    EXPECT_DOUBLE_EQ(n[23], 42); // its VAT
    EXPECT_DOUBLE_EQ(propio.item->GRAVT1ML(), 200);
    EXPECT_DOUBLE_EQ(propio.item->IVAT1ML(), 42);
    // 200 of base plus 42 of VAT; the internal tax does not enter here either.
    EXPECT_DOUBLE_EQ(propio.item->TOTALML(), 242);
    // The same base in the other currency: 200 / 40.
    EXPECT_DOUBLE_EQ(propio.item->Importe(QStringLiteral("GRAVT1ME")), 5);

    // The header discounts of 10 and 10 take 19 % off every base.
    const TotalesItems t = calculo.Calcular(items, 10, 10);
    // 200 x 0.81 = 162, and its VAT is 162 x 0.21 = 34.02. The discounts reduce the base before
    // the tax is taken.
    EXPECT_DOUBLE_EQ(t.porTasa[1][0], 162);
    EXPECT_DOUBLE_EQ(t.totales[4], 34.02);
    // The 2 units of the priced item; it would be 3 if the unpriced one, with its single unit,
    // were counted.
    EXPECT_DOUBLE_EQ(t.totales[12], 2) << "the unpriced item is left out";
}

TEST_P(ItemsDeRecepcion, AZeroRateDerivesNothingInTheOtherCurrency)
{
    // Local to foreign divides and foreign to local multiplies: 200 / 40 = 5 and 242 / 40 = 6.05,
    // against 200 x 40 = 8000 and 242 x 40 = 9680. With a rate of 0 both directions must give 0,
    // so the division is never made.
    struct Caso
    {
        const char *moneda;
        double cotizacion, gravadoOtra, totalOtra;
    } casos[] = {
        {"L", 40, 5, 6.05},
        {"L", 0, 0, 0},
        {"E", 40, 8000, 9680},
        {"E", 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.moneda) + " " + std::to_string(c.cotizacion));
        // Read again in each round, because Calcular writes the amounts into the records and a
        // value left from the round before could hide a missing one.
        std::vector<ItemRecibido> items = LeoItemsRecibidos(
            QStringLiteral("0000010"), QStringLiteral("FA"), QString(), QStringLiteral("L"), 40);
        ItemRecibido &propio = const_cast<ItemRecibido &>(*busco(items, "000100000001", "001"));
        propio.seleccionado = true;
        DatosItems d = datosLocales();
        // Only the calculation changes currency; the items are still read as local. The price of
        // 100 is therefore taken as an amount in whichever currency the voucher has.
        d.moneda = QString::fromLatin1(c.moneda);
        d.cotizacion = c.cotizacion;
        const TotalesItems t = CalculoItems(d).Calcular(items, 0, 0);
        const bool extranjera = d.moneda == QLatin1String("E");
        // The record keeps each amount twice, with the suffix ML or ME. The voucher's own currency
        // always holds 200 here, and only the other one depends on the rate.
        const QString propia = extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
        const QString otra = extranjera ? QStringLiteral("ML") : QStringLiteral("ME");
        EXPECT_DOUBLE_EQ(propio.item->Importe(QStringLiteral("GRAVT1") + propia), 200);
        EXPECT_DOUBLE_EQ(propio.item->Importe(QStringLiteral("GRAVT1") + otra), c.gravadoOtra);
        EXPECT_DOUBLE_EQ(t.totales[13], c.totalOtra);
    }
}

TEST_P(ItemsDeRecepcion, AnInvoiceIsTypedInTheWindowFromTheItemsReceived)
{
    codigoDeMercaderia();
    // Unlike the row of FA, this one has nothing at position 22, and that leaves the code without
    // goods.
    filaTablas(QStringLiteral("SI121FB"), funcionItems({{1, "Factura Servicio"}, {16, "FP"}}));
    // The three lines of the entry's model: an account, its side (D or H) and the box that gives
    // the amount. Box 1 is the taxed base, 3 the VAT and D the total. "*" stands for the purchase
    // account and "/" for the supplier's own, 2.1.01 in this data.
    filaTablas(QStringLiteral("SI56101001"), funcionItems({{1, "*"}, {16, "D"}, {17, "1"}}));
    filaTablas(QStringLiteral("SI56101002"), funcionItems({{1, "1.1.05"}, {16, "D"}, {17, "3"}}));
    filaTablas(QStringLiteral("SI56101003"), funcionItems({{1, "/"}, {16, "H"}, {17, "D"}}));
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));

    // A code that brings no goods keeps the button off.
    v.Nuevo();
    v.control<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000010"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FB"));
    v.Continuar();
    EXPECT_FALSE(v.control<QPushButton>("CMDItems(0)")->isEnabled());
    v.control<QPushButton>("CMDCancelar2")->click();

    // After the cancel, supplier and code are entered again without another Nuevo; Continuar then
    // has to judge the button afresh for the new code.
    v.control<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000010"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.Continuar();
    auto *items = v.control<QPushButton>("CMDItems(0)");
    ASSERT_TRUE(items->isEnabled());

    // A reception typed that is not there is said.
    v.control<QLineEdit>("TXTRemitoS")->setText(QStringLiteral("0001"));
    v.control<QLineEdit>("TXTRemito")->setText(QStringLiteral("00000099"));
    dialogos.olvido();
    v.ItemsRecibidos();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("No se Encontró la Recepción del Remito ")));
    // A search that finds nothing must not leave the voucher marked as taking receptions, or its
    // entry would be built from items that it does not have.
    EXPECT_FALSE(v.ActualizaRecepciones());

    // The first reception: its priced item selected and accepted.
    v.control<QLineEdit>("TXTRemito")->setText(QStringLiteral("00000055"));
    bool abierto = false;
    // ItemsRecibidos holds the caller in the dialog's own event loop, so the typing is queued
    // beforehand and runs inside that loop. The flag proves that the dialog did open: without it,
    // a window that never showed one would only be noticed further down.
    QTimer::singleShot(0, &v, [&abierto] {
        auto *d = qobject_cast<FRMCtaCteItems *>(QApplication::activeModalWidget());
        if (d == nullptr)
            return;
        abierto = true;
        // Entering the price is what selects the line: the price is the one it already had, but
        // the total goes from 0 to 230.
        d->CambioCelda(0, QStringLiteral("PRECIO"), QStringLiteral("100"));
        d->TABDatos()->setCurrentIndex(1);
        d->Acepto();
    });
    v.ItemsRecibidos();
    ASSERT_TRUE(abierto);
    ASSERT_TRUE(v.ActualizaRecepciones());
    // The voucher keeps both items of the reception, although only the first is selected. The
    // amounts below come from that one alone.
    EXPECT_EQ(v.Items().size(), 2U);
    // The reception's 5 % discount comes as the first header discount.
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(0)")->Valor(), 190);
    EXPECT_NEAR(v.control<EditNumero>("TXTML(2)")->Valor(), 39.9, 1e-9);
    EXPECT_NEAR(v.control<EditNumero>("TXTML(10)")->Valor(), 229.9, 1e-9);
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTME(10)")->Valor(), 0)
        << "no rate on the header: the foreign side is not derived";

    // The entry of the invoice balances.
    v.TabDatos()->setCurrentIndex(4);
    ASSERT_TRUE(v.Asiento().sugerido);
    EXPECT_EQ(v.Asiento().saldoML, 0);
}

TEST_P(ItemsDeRecepcion, ItemsReceivedMakeABalancedInvoiceInEachCountry)
{
    // The base before tax is 190 in each row: 2 x 100 less the reception's 5 %. In B the VAT is 21
    // % of that 190 and is taken out of it, 190 - 39.9 = 150.1, so the total stays at 190. In Z
    // the VAT is calculated but not added to the total.
    struct Caso
    {
        const char *pais;
        double gravado, iva, total;
    } casos[] = {
        {"", 190, 39.9, 229.9},
        // The price holds the VAT: the base is what is left of it.
        {"B", 150.1, 39.9, 190},
        {"P", 190, 39.9, 229.9},
        // The total is the taxed and untaxed amounts alone.
        {"Z", 190, 39.9, 190},
    };
    codigoDeMercaderia();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        // The rounds reuse the same keys, and Z needs one row less. Rows left from the round
        // before would clash with the new ones or add a line to the entry.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI561%'"));
        // Where the total leaves the VAT out, a VAT line in the model would put 229.9 on D against
        // 190 on H, so that line is not written for Z.
        const bool ivaEnTotal = DatosGenerales.PAIS != QLatin1String("Z");
        int n = 0;
        // Numbers the rows as it goes, 001, 002 and so on, so the sequence has no gap when the VAT
        // row is left out: "/" is then 002 and not 003.
        const auto modelo = [this, &n](const char *cuenta, const char *lado, const char *casilla) {
            filaTablas(QStringLiteral("SI56101%1").arg(++n, 3, 10, QLatin1Char('0')),
                       funcionItems({{1, cuenta}, {16, lado}, {17, casilla}}));
        };
        modelo("*", "D", "1");
        if (ivaEnTotal)
            modelo("1.1.05", "D", "3");
        modelo("/", "H", "D");
        // A new window for each country, built once PAIS and the model rows are in place.
        FRMCtaCteProveedores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        v.Nuevo();
        v.control<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000010"));
        v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
        v.Continuar();
        // The foreign side follows at the rate of the header.
        v.control<EditNumero>("TXTCotizacion")->setValor(10);
        v.control<QLineEdit>("TXTRemitoS")->setText(QStringLiteral("0001"));
        v.control<QLineEdit>("TXTRemito")->setText(QStringLiteral("00000055"));
        // No flag is kept here: if the dialog did not open, the check of ActualizaRecepciones
        // right after the call fails.
        QTimer::singleShot(0, &v, [] {
            if (auto *d = qobject_cast<FRMCtaCteItems *>(QApplication::activeModalWidget())) {
                d->CambioCelda(0, QStringLiteral("PRECIO"), QStringLiteral("100"));
                d->Acepto();
            }
        });
        v.ItemsRecibidos();
        ASSERT_TRUE(v.ActualizaRecepciones());
        EXPECT_NEAR(v.control<EditNumero>("TXTML(0)")->Valor(), c.gravado, 1e-9);
        EXPECT_NEAR(v.control<EditNumero>("TXTML(2)")->Valor(), c.iva, 1e-9);
        EXPECT_NEAR(v.control<EditNumero>("TXTML(10)")->Valor(), c.total, 1e-9);
        v.TabDatos()->setCurrentIndex(4);
        ASSERT_TRUE(v.Asiento().sugerido);
        EXPECT_EQ(v.Asiento().saldoML, 0);
        EXPECT_EQ(v.Asiento().saldoME, 0);
        // Emptied so that, if the voucher is refused, the text printed is the reason for this
        // refusal and not an older message.
        dialogos.olvido();
        EXPECT_TRUE(v.AceptarEntrada())
            << (dialogos.mostrados().isEmpty() ? std::string()
                                               : dialogos.mostrados().last().texto.toStdString());
    }
}

TEST_P(ItemsDeRecepcion, TheEntryOfItemsTakesEachArticlesAccountAndTheVoucherTaxesOnce)
{
    filaTablas(QStringLiteral("SI56101001"), funcionItems({{1, "*"}, {16, "D"}, {17, "1"}}));
    filaTablas(QStringLiteral("SI56101002"), funcionItems({{1, "1.1.05"}, {16, "D"}, {17, "3"}}));
    filaTablas(QStringLiteral("SI56101003"), funcionItems({{1, "/"}, {16, "H"}, {17, "D"}}));
    std::vector<ItemRecibido> items =
        LeoItemsRecibidos(QStringLiteral("0000010"), QStringLiteral("FA"),
                          QStringLiteral("000100000055"), QStringLiteral("L"), 40);
    ASSERT_EQ(items.size(), 2U);
    CalculoItems calculo(datosLocales());
    // Both lines have an amount, so this selects both.
    for (ItemRecibido &i : items)
        calculo.CambioItem(i, false);
    ASSERT_TRUE(calculo.Acepto(items, 0, 0, QStringLiteral("Items de Recepción")));
    // The order's discounts of 10 and 10 are not in it, because Acepto was given 0 and 0 for the
    // header. With the 200 of the first item that makes the 540 used below, its VAT of 113.4 and
    // the total of 653.4.
    ASSERT_DOUBLE_EQ(items[1].item->GRAVT1ML(), 340); // 4 x 100 less 15 %
    TipoComprobante tipo;
    tipo.opcionAsiento = QStringLiteral("P");
    tipo.modeloAsiento = QStringLiteral("01");
    tipo.mercaderia = QStringLiteral("E");
    ImportesProveedor importes;
    importes.ml[kGravado] = 540;
    importes.ml[kIva] = 113.4;
    importes.ml[kTotal] = 653.4;
    DatosAsiento datos;
    datos.proveedor = QStringLiteral("0000010");
    // Only a pointer is kept, so the items have to outlive each AsientoSugiere that uses these
    // data.
    datos.items = &items;
    datos.actualizaRecepciones = true;
    // Turns the entry into one text that can be compared whole: account, side and amount of each
    // line that is not empty, in the order of the grid. The amount is read as a number and written
    // again so that the format of the cell does not matter.
    const auto lineas = [](const AsientoProveedor &a) {
        QStringList l;
        for (int f = 0; f < a.lineas.Filas(); ++f)
            if (!a.lineas.Vacia(f))
                l << a.lineas(f, 0).trimmed() + QLatin1Char(' ') + a.lineas(f, 4) +
                         QLatin1Char(' ') +
                         RutinasGenerales::TextoNumero(
                             RutinasGenerales::ConviertoNumero(a.lineas(f, 5)));
        return l.join(QLatin1Char('|'));
    };
    AsientoProveedor asiento;
    AsientoSugiere(asiento, tipo, importes, datos);
    // The first article's account takes the place of "*" in the model; the second one, being
    // another account, is added after the model's lines. VAT and total come from the voucher and
    // appear once, however many articles there are.
    EXPECT_EQ(lineas(asiento),
              QStringLiteral("5.1.01 D 200|1.1.05 D %1|2.1.01 H %2|5.1.02 D 340")
                  .arg(RutinasGenerales::TextoNumero(113.4), RutinasGenerales::TextoNumero(653.4)));

    // Two articles on one account give one purchase line.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET IMPCOMPRA='5.1.01' WHERE NUMERO='ART2'"));
    // The entry still holds the lines of the suggestion before, so it is emptied before each new
    // one.
    asiento.Limpio();
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_EQ(lineas(asiento),
              QStringLiteral("5.1.01 D 540|1.1.05 D %1|2.1.01 H %2")
                  .arg(RutinasGenerales::TextoNumero(113.4), RutinasGenerales::TextoNumero(653.4)));

    // Without the reception flag the general suggestion runs on the voucher's amounts.
    datos.actualizaRecepciones = false;
    asiento.Limpio();
    AsientoSugiere(asiento, tipo, importes, datos);
    EXPECT_EQ(lineas(asiento),
              QStringLiteral("5.1.01 D 540|1.1.05 D %1|2.1.01 H %2")
                  .arg(RutinasGenerales::TextoNumero(113.4), RutinasGenerales::TextoNumero(653.4)));
}

// A cell of the items grid typed as the user types it: through the grid's own model, at the
// column that shows the field.
bool tecleoItems(FRMCtaCteItems &d, int fila, const QString &campo, const QString &texto)
{
    const int columna = d.ColumnaDe(campo);
    // The country or the installation may leave the column out; there is then nothing to type in,
    // which is reported like a refused entry.
    if (columna < 0)
        return false;
    QAbstractItemModel *modelo = d.TablaI()->Vista()->model();
    // The model's answer is passed on: it is false for a locked column, and the test of the units
    // relies on that.
    return modelo->setData(modelo->index(fila, columna), texto, Qt::EditRole);
}

// Reads what the grid shows and not what the item holds, so that a test can tell when the two
// part. The field must have a column in the grid.
double celdaItems(const FRMCtaCteItems &d, int fila, const QString &campo)
{
    return RutinasGenerales::ConviertoNumero(d.TablaI()->Texto(fila, d.ColumnaDe(campo)));
}

TEST_P(ItemsDeRecepcion, TheGridShowsTheColumnsOfTheCountryAndInstallationAndFindsThemByField)
{
    // An installation and a country for each case, with what the grid must then show. The country
    // decides the internal-tax column and its caption, except in QELM, which shows none in either
    // of its cases.
    struct Caso
    {
        const char *instalacion, *pais;
        const char *interno; // the internal-tax column's caption; nullptr: not shown
        bool cantidades;     // the units are typed
        bool soloSeleccion;  // the reception's data and the check box alone
    } casos[] = {
        {"", "", "Impuesto Interno ML", false, false},
        {"", "P", nullptr, false, false},
        {"", "R", "I.S.C. ML", false, false},
        {"", "Z", nullptr, false, false},
        {"DAVR", "", "Impuesto Interno ML", true, false},
        {"DAVR", "B", nullptr, true, false},
        {"QELM", "", nullptr, false, true},
        {"QELM", "Z", nullptr, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.instalacion) + "/" + c.pais);
        DatosGenerales.NMOD = QString::fromLatin1(c.instalacion);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        std::vector<ItemRecibido> items =
            LeoItemsRecibidos(QStringLiteral("0000010"), QStringLiteral("FA"),
                              QStringLiteral("000100000055"), QStringLiteral("L"), 40);
        ASSERT_EQ(items.size(), 2U);
        // The dialog works on this vector itself, so what is typed in the grid can be checked in
        // items straight away.
        FRMCtaCteItems d(nullptr, items, datosLocales());
        d.show();
        // The clicks further on are aimed at places on the screen, and these are only right once
        // the window has been laid out and shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        GrillaArreglo &g = *d.TablaI();
        EXPECT_EQ(d.ColumnaDe(QStringLiteral("BULTOS")), -1) << "packages never among items";
        const int interno = d.ColumnaDe(QStringLiteral("INTERNO"));
        // A missing column is noted without ending the test, so that the rest of this case and the
        // other cases still run.
        if (c.interno == nullptr)
            EXPECT_EQ(interno, -1);
        else if (interno >= 0)
            EXPECT_EQ(g.Columna(interno).Caption, QString::fromUtf8(c.interno));
        else
            ADD_FAILURE() << "no internal-tax column";

        const int seleccion = d.ColumnaDe(QStringLiteral("SELECCIONADO"));
        ASSERT_GE(seleccion, 0);
        if (c.soloSeleccion) {
            // 17 columns with the check box last, at index 16: here the grid ends where the others
            // go on with prices and totals.
            EXPECT_EQ(g.CantidadColumnas(), 17);
            EXPECT_EQ(seleccion, 16);
            EXPECT_EQ(g.Columna(seleccion).Caption, QStringLiteral("Seleccionado"));
            for (const char *campo : {"PRECIO", "DESCUENTO", "TOTAL", "CANTALLE00"})
                EXPECT_EQ(d.ColumnaDe(QString::fromLatin1(campo)), -1) << campo;
            // A click on the check box selects the item, another one leaves it.
            QWidget *vista = g.Vista()->viewport();
            const QPoint centro =
                g.Vista()->visualRect(g.Vista()->model()->index(1, seleccion)).center();
            QTest::mouseClick(vista, Qt::LeftButton, {}, centro);
            EXPECT_TRUE(items[1].seleccionado);
            EXPECT_FALSE(items[0].seleccionado);
            EXPECT_EQ(g.Texto(1, seleccion), QStringLiteral("S")) << "the box shows the selection";
            EXPECT_EQ(g.Texto(0, seleccion), QStringLiteral("N"));
            QTest::mouseClick(vista, Qt::LeftButton, {}, centro);
            EXPECT_FALSE(items[1].seleccionado);
            // The third click leaves the item selected again, as the acceptance needs at least one
            // selected item.
            QTest::mouseClick(vista, Qt::LeftButton, {}, centro);
            // Accepted, the items keep the reception's amounts and nothing is handed back.
            dialogos.olvido();
            d.Acepto();
            EXPECT_TRUE(Encontrado);
            // The received row has no amounts, so 0 means that the acceptance wrote none. An
            // acceptance that calculates would have left its base in index 21.
            EXPECT_DOUBLE_EQ(items[1].item->TOTALML(), 0);
            EXPECT_DOUBLE_EQ(items[1].item->GRAVT1ML(), 0);
            EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[21], 0);
            // The checks below type prices and units, and these columns do not exist in this
            // installation.
            continue;
        }
        EXPECT_EQ(g.Columna(seleccion).Caption, QStringLiteral("Seleccionar"));
        // The price typed goes to its item wherever its column stands: (50 + 15) x 2.
        ASSERT_TRUE(tecleoItems(d, 0, QStringLiteral("PRECIO"), QStringLiteral("50")));
        EXPECT_DOUBLE_EQ(items[0].precio, 50);
        // The internal tax must stay at 15, also in the countries that do not show its column. A
        // wrong shift from column to field would write the price into its neighbour.
        EXPECT_DOUBLE_EQ(items[0].interno, 15);
        EXPECT_DOUBLE_EQ(celdaItems(d, 0, QStringLiteral("TOTAL")), 130);
        EXPECT_TRUE(items[0].seleccionado);
        // Space on the selection column toggles it, on another column it does not.
        g.setCeldaActual(0, seleccion);
        QTest::keyClick(g.Vista(), Qt::Key_Space);
        EXPECT_FALSE(items[0].seleccionado);
        EXPECT_DOUBLE_EQ(celdaItems(d, 0, QStringLiteral("TOTAL")), 0);
        g.setCeldaActual(0, d.ColumnaDe(QStringLiteral("ARTICULO")));
        QTest::keyClick(g.Vista(), Qt::Key_Space);
        EXPECT_FALSE(items[0].seleccionado);

        // The units: typed in DAVR (the line total follows), fixed elsewhere.
        const int unidades = d.ColumnaDe(QStringLiteral("UNIDADES"));
        ASSERT_GE(unidades, 0);
        EXPECT_EQ(g.Columna(unidades).Locked, !c.cantidades);
        // Where the column is locked the typing itself must be refused, and the item then keeps
        // its 4 units.
        EXPECT_EQ(tecleoItems(d, 1, QStringLiteral("UNIDADES"), QStringLiteral("3")), c.cantidades);
        EXPECT_DOUBLE_EQ(items[1].item->UNIDADES(), c.cantidades ? 3 : 4);
        // 100 less 15 % is 85; with the article's 8 of internal tax and 3 units that makes 93 x 3
        // = 279. Elsewhere the line was never changed, so it has neither total nor selection.
        EXPECT_DOUBLE_EQ(items[1].total, c.cantidades ? (100 * 0.85 + items[1].interno) * 3 : 0);
        EXPECT_EQ(items[1].seleccionado, c.cantidades);
    }
}

TEST_P(ItemsDeRecepcion, TheUsersLayoutAndTheMainWindowsPopupServeTheItemsGrid)
{
    // Declared first, so it is destroyed last, after the windows that work on it.
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    std::vector<ItemRecibido> items =
        LeoItemsRecibidos(QStringLiteral("0000010"), QStringLiteral("FA"),
                          QStringLiteral("000100000055"), QStringLiteral("L"), 40);
    ASSERT_EQ(items.size(), 2U);
    int ancho = 0;
    {
        // This dialog lives in a block of its own, so it is gone before the second one is built
        // and reads the layout saved here.
        FRMCtaCteItems d(nullptr, items, datosLocales());
        GrillaArreglo &g = *d.TablaI();
        ColumnaGrilla precio = g.Columna(d.ColumnaDe(QStringLiteral("PRECIO")));
        // Wider than the standard width, so a grid that ignores the saved layout cannot pass by
        // chance.
        ancho = precio.Width + 1500;
        precio.Width = ancho;
        g.setColumna(d.ColumnaDe(QStringLiteral("PRECIO")), precio);
        ConfiguracionGrilla::GraboConfiguracionGrilla(g, QStringLiteral("Cta.Cte. Items"), false);
    }
    FRMCtaCteItems d(nullptr, items, datosLocales());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    GrillaArreglo &g = *d.TablaI();
    EXPECT_EQ(g.Columna(d.ColumnaDe(QStringLiteral("PRECIO"))).Width, ancho);
    // The saved layout would otherwise stay in the registry and reach the grids of later tests.
    // The second dialog has already read it.
    Registry::BorroClaveRegistro(ConfiguracionGrilla::Seccion(QStringLiteral("Cta.Cte. Items")));

    // The right button: the main window's popup with the dialog's three choices alone.
    const auto eligo = [&](const QString &item, Qt::KeyboardModifiers teclas = {}) {
        QStringList vistos;
        // The menu is looked for until it shows: the toolkit's is built (under the hourglass)
        // before it does.
        auto *reloj = new QTimer(&d);
        reloj->setInterval(10);
        QObject::connect(reloj, &QTimer::timeout, &d, [&, reloj] {
            QMenu *abierto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (abierto == nullptr)
                return;
            // Stopped before the choice is triggered, so that a further tick cannot choose it a
            // second time.
            reloj->stop();
            reloj->deleteLater();
            for (QAction *a : abierto->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text();
            for (QAction *a : abierto->actions())
                if (!item.isEmpty() && a->text() == item)
                    a->trigger();
            // Closing the popup is what lets the click return.
            abierto->close();
        });
        reloj->start();
        QTest::mouseClick(g.Vista()->viewport(), Qt::RightButton, teclas);
        return vistos;
    };
    // The second item had the order's price of 100. At 0 it still has internal tax, so the next
    // choices can show that one goes by the selection and the other by the price.
    ASSERT_TRUE(tecleoItems(d, 1, QStringLiteral("PRECIO"), QStringLiteral("0")));
    EXPECT_EQ(
        eligo(QStringLiteral("Seleccionar Todos")),
        (QStringList{"Seleccionar Todos", "Seleccionar Todos con Precio", "Desmarcar Todos"}));
    EXPECT_TRUE(items[0].seleccionado && items[1].seleccionado);
    // Selecting from the menu fills the total just as typing does: (100 + 15) x 2.
    EXPECT_DOUBLE_EQ(items[0].total, 230);
    eligo(QStringLiteral("Seleccionar Todos con Precio"));
    EXPECT_TRUE(items[0].seleccionado);
    EXPECT_FALSE(items[1].seleccionado);
    eligo(QStringLiteral("Desmarcar Todos"));
    EXPECT_FALSE(items[0].seleccionado || items[1].seleccionado);
    EXPECT_DOUBLE_EQ(items[0].total, 0);
    // The popup is the main window's and is shared, so the dialog has to give it back with its six
    // actions, whatever it hid or added while it was open.
    EXPECT_EQ(menu->actions().size(), 6) << "the popup is put back as the other windows use it";

    // With Shift the grid toolkit's menu instead.
    const QStringList herramientas = eligo({}, Qt::ShiftModifier);
    EXPECT_TRUE(herramientas.contains(QStringLiteral("Co&nfigurar Grilla")))
        << herramientas.join(u',').toStdString();
    EXPECT_FALSE(herramientas.contains(QStringLiteral("Seleccionar Todos")));
}

TEST_P(ItemsDeRecepcion, ASortByAHeadingMovesEachItemWithItsSelectionPriceAndAmounts)
{
    // The same lines typed in two dialogs, the second sorted before it is accepted: each item
    // must come out with the amounts of the unsorted one.
    const auto leo = [] {
        return LeoItemsRecibidos(QStringLiteral("0000010"), QStringLiteral("FA"), QString(),
                                 QStringLiteral("L"), 40);
    };
    // Types 9 for the item without a price and 100 for the priced one. The rows are passed in
    // because they depend on the order of the grid.
    const auto tecleo = [](FRMCtaCteItems &d, int filaSinPrecio, int filaPropia) {
        EXPECT_TRUE(tecleoItems(d, filaSinPrecio, QStringLiteral("PRECIO"), QStringLiteral("9")));
        EXPECT_TRUE(tecleoItems(d, filaPropia, QStringLiteral("PRECIO"), QStringLiteral("100")));
    };
    std::vector<ItemRecibido> sinOrden = leo();
    ASSERT_EQ(sinOrden.size(), 3U);
    // The rows typed below depend on this order: the unpriced item first, the priced one second.
    ASSERT_EQ(sinOrden[0].item->NROCOMP(), QStringLiteral("000100000002"));
    std::array<double, 4> porTasa{};
    {
        FRMCtaCteItems d(nullptr, sinOrden, datosLocales());
        tecleo(d, 0, 1);
        // Replaces the 9 with the value that the second dialog gets only after its sort, so that
        // both end with the same lines.
        EXPECT_TRUE(tecleoItems(d, 0, QStringLiteral("PRECIO"), QStringLiteral("10")));
        d.Acepto();
        ASSERT_TRUE(Encontrado);
        for (int k = 0; k < 4; ++k)
            porTasa[std::size_t(k)] = RutinasGenerales::ParametrosNumero[21 + k];
    }

    std::vector<ItemRecibido> items = leo();
    FRMCtaCteItems d(nullptr, items, datosLocales());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    tecleo(d, 0, 1);
    GrillaArreglo &g = *d.TablaI();
    // Clicks in the middle of a heading, away from the borders that resize the column. The column
    // is scrolled into view first, since a click outside the visible part would miss it.
    const auto clicEnTitulo = [&](const QString &campo, Qt::KeyboardModifiers teclas) {
        const int c = d.ColumnaDe(campo);
        g.Vista()->scrollTo(g.Vista()->model()->index(0, c));
        QHeaderView *titulos = g.Vista()->horizontalHeader();
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, teclas,
                          {titulos->sectionViewportPosition(c) + titulos->sectionSize(c) / 2,
                           titulos->height() / 2});
    };
    // Descending with Ctrl: the prices by value (a text would put "9" before "100"), equal ones
    // in the order they had.
    clicEnTitulo(QStringLiteral("PRECIO"), Qt::ControlModifier);
    // Sorting must leave the global operation mode empty, as it was.
    EXPECT_TRUE(ModoOperacion.isEmpty());
    // What each row must show after the sort: 115 x 2 = 230 for the first and (9 + 8) x 1 = 17 for
    // the last. The middle one has a price but was never typed, so it is unselected with a total
    // of 0.
    struct Fila
    {
        const char *nroComp, *item;
        double precio, total;
        bool seleccionado;
    } esperadas[] = {
        {"000100000001", "001", 100, 230, true},
        {"000100000001", "002", 100, 0, false},
        {"000100000002", "001", 9, 17, true},
    };
    for (int f = 0; f < 3; ++f) {
        const Fila &e = esperadas[f];
        SCOPED_TRACE(f);
        EXPECT_EQ(g.Texto(f, d.ColumnaDe(QStringLiteral("NROCOMP"))), QLatin1String(e.nroComp));
        EXPECT_EQ(g.Texto(f, d.ColumnaDe(QStringLiteral("ITEM"))), QLatin1String(e.item));
        EXPECT_DOUBLE_EQ(celdaItems(d, f, QStringLiteral("PRECIO")), e.precio);
        EXPECT_DOUBLE_EQ(celdaItems(d, f, QStringLiteral("TOTAL")), e.total);
        EXPECT_EQ(g.Texto(f, d.ColumnaDe(QStringLiteral("SELECCIONADO"))),
                  e.seleccionado ? QLatin1String("S") : QLatin1String("N"));
        // The voucher's items in the order shown, each with its own values.
        const ItemRecibido &i = items[std::size_t(f)];
        EXPECT_EQ(i.item->NROCOMP(), QLatin1String(e.nroComp));
        EXPECT_EQ(i.item->ITEM(), QLatin1String(e.item));
        EXPECT_DOUBLE_EQ(i.precio, e.precio);
        EXPECT_DOUBLE_EQ(i.total, e.total);
        EXPECT_EQ(i.seleccionado, e.seleccionado);
    }
    // A line typed after the sort is the item shown there.
    EXPECT_TRUE(tecleoItems(d, 2, QStringLiteral("PRECIO"), QStringLiteral("10")));
    EXPECT_DOUBLE_EQ(items[2].total, 18);
    EXPECT_DOUBLE_EQ(celdaItems(d, 2, QStringLiteral("TOTAL")), 18);
    // A plain click sorts ascending.
    clicEnTitulo(QStringLiteral("PRECIO"), {});
    EXPECT_EQ(items[0].item->NROCOMP(), QStringLiteral("000100000002"));
    EXPECT_DOUBLE_EQ(celdaItems(d, 0, QStringLiteral("PRECIO")), 10);

    // Accepted: the totals and every item's amounts are those of the unsorted lines.
    d.Acepto();
    ASSERT_TRUE(Encontrado);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[21 + k], porTasa[std::size_t(k)]) << k;
    for (const ItemRecibido &i : items) {
        // Matched by reception and item number, because the two vectors are now in different
        // orders and an index would compare different items.
        const ItemRecibido *antes = busco(sinOrden, i.item->NROCOMP().toLatin1().constData(),
                                          i.item->ITEM().toLatin1().constData());
        ASSERT_NE(antes, nullptr);
        SCOPED_TRACE(QString(i.item->NROCOMP() + u' ' + i.item->ITEM()).toStdString());
        EXPECT_EQ(i.seleccionado, antes->seleccionado);
        EXPECT_DOUBLE_EQ(i.precio, antes->precio);
        for (const char *campo : {"GRAVT1ML", "IVAT1ML", "IMPINTML", "TOTALML"})
            EXPECT_DOUBLE_EQ(i.item->Importe(QString::fromLatin1(campo)),
                             antes->item->Importe(QString::fromLatin1(campo)))
                << campo;
    }
}

TEST_P(ItemsDeRecepcion, InstallationQelmTakesOnlyTheSelectionIntoTheVoucher)
{
    // Set before the window is built, like the other cases that depend on the installation.
    DatosGenerales.NMOD = QStringLiteral("QELM");
    codigoDeMercaderia();
    FRMCtaCteProveedores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Nuevo();
    v.control<QLineEdit>("TXTProveedor")->setText(QStringLiteral("0000010"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.Continuar();
    v.control<QLineEdit>("TXTRemitoS")->setText(QStringLiteral("0001"));
    v.control<QLineEdit>("TXTRemito")->setText(QStringLiteral("00000055"));
    bool abierto = false;
    QTimer::singleShot(0, &v, [&abierto] {
        auto *d = qobject_cast<FRMCtaCteItems *>(QApplication::activeModalWidget());
        if (d == nullptr)
            return;
        abierto = true;
        // There is no price column to type in here, so the selection is changed directly; the call
        // needs no text, since it only turns the mark over.
        d->CambioCelda(0, QStringLiteral("SELECCIONADO"), {});
        d->Acepto();
        // If the acceptance were refused the dialog would stay open and hold the test in its loop.
        // Rejecting it lets the call return, and the checks below then report the failure.
        if (d->isVisible())
            d->reject();
    });
    v.ItemsRecibidos();
    ASSERT_TRUE(abierto);
    // The voucher still takes the reception, although no amount came with it: its boxes stay at 0
    // for the user to fill in.
    EXPECT_TRUE(v.ActualizaRecepciones());
    ASSERT_EQ(v.Items().size(), 2U);
    EXPECT_TRUE(v.Items()[0].seleccionado);
    EXPECT_FALSE(v.Items()[1].seleccionado);
    for (const char *campo : {"TXTML(0)", "TXTML(2)", "TXTML(10)"})
        EXPECT_DOUBLE_EQ(v.control<EditNumero>(campo)->Valor(), 0) << campo;
    EXPECT_DOUBLE_EQ(v.Items()[0].item->GRAVT1ML(), 0) << "the item keeps the reception's amounts";
}

// Runs the TEST_P cases of the fixture once per test engine. Without this line they would have no
// parameter and would not run.
TMOX_MOTORES_DE_PRUEBA(ItemsDeRecepcion);

} // namespace
