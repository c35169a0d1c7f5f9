// The orders item dialog's work: the price of an article in a list for the document, the
// acceptance's refusals, the dispatch and batch check, and the size grid with its stock
// warning; then the dialog itself offscreen, its sizes following the deposit chosen.

#include "BrowseGrid.h"
#include "CalendarioDePrueba.h"
#include "CargaItemPedido.h"
#include "ComboMultiColumna.h"
#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMPedidosCarga.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ProgramaFalso.h"
#include "VentanasStock.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The tests work on ART1, an article with a curve of six sizes that uses lots but no dispatches,
// with two price lists, two deposits and three customers. SetUp adds neither prices nor stock: a
// test puts in what it needs with precio and stock. Sizes are turned on in the shared connection,
// so TearDown has that to take back besides DatosGenerales.
class ItemDePedido : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        // The company works with sizes.
        m_talle = std::exchange(ConexionGestion->Talle, true);
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.StockPedidos = QStringLiteral("S");
        // Article codes of one level of four characters.
        DatosGenerales.EstructuraArticulos = QStringLiteral("14");
        // List 01 is in currency L and list 02 in E. The price test depends on these letters: a
        // document in L multiplies a price of list 02 by the rate, and a document in E divides one
        // of list 01.
        for (const auto &[codigo, moneda] : {std::pair{"01", "L"}, std::pair{"02", "E"}})
            filaTablas(QStringLiteral("SI201") + QLatin1String(codigo),
                       funcionTablas({{1, "Lista"}, {17, moneda}, {19, "N"}}));
        // Condition 02 carries a surcharge of 10 per cent, which takes a price of 50 to 55 in the
        // price test.
        filaTablas(QStringLiteral("SI08102"), funcionTablas({{1, "Treinta dias"}, {40, "10.00"}}));
        // A curve of six sizes.
        filaTablas(QStringLiteral("SI19101   1"),
                   QStringLiteral(" 36  38  40  42  44  46").leftJustified(100));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,"
                               "FACTURABLE,CODTALLE,DESPACHO,PARTIDA,PRESVENTA) VALUES "
                               "('ART1','Remera','01','S','S','01','N','S','01')"));
        // Customer 0000002 names 0000001 as its account holder, so a price search for it finds the
        // holder's price when it has none of its own.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,NUMCTACTE) VALUES "
                               "('0000001','Uno',''),('0000002','Dos','0000001'),"
                               "('0000003','Tres','')"));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI01101"), funcionTablas({{1, "Unidad"}, {21, "1"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        // Tested for null because TearDown also runs after a SetUp that stopped early.
        if (ConexionGestion != nullptr)
            ConexionGestion->Talle = m_talle;
        EmpresaDePrueba::TearDown();
    }
    // Adds a price of ART1. Customer 0 holds the general price of the list, used when neither the
    // customer nor its holder has one. A failed insert returns from this helper alone, with the
    // failure recorded.
    void precio(const char *cliente, const char *lista, double valor, double descuento)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) "
                           "VALUES (?,?,?,?,?)"),
            {QStringLiteral("ART1"), QLatin1String(cliente), QLatin1String(lista), valor,
             descuento}));
    }
    // Writes the same quantity as the total and as the first size, so the two agree, and leaves
    // dispatch and lot blank.
    void stock(const char *deposito, double talle0)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "TALLE00) VALUES ('ART1',?,'','',?,?)"),
            {QLatin1String(deposito), talle0, talle0}));
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_talle = false;
};

// The price is sought with the customer, then its account holder, then in the general row. The
// discount passed in, 7, comes back unchanged except in two cases: a customer's row with price 0
// gives its discount of 12 while the price comes from the general 80, and installation VORP takes
// the general row's 3.
TEST_P(ItemDePedido, ElPrecioSaleDelClienteDelTitularODeLaListaGeneral)
{
    precio("0000001", "01", 50, 5);
    precio("0", "01", 80, 3);
    precio("0000003", "01", 0, 12);
    precio("0", "02", 10, 0);
    struct Caso
    {
        const char *nombre, *cliente, *lista, *moneda, *condicion;
        const char *instalacion;
        double precio;
        float descuento;
    };
    const Caso casos[] = {
        {"el del cliente", "0000001", "01", "L", "", "", 50, 7},
        {"el del titular", "0000002", "01", "L", "", "", 50, 7},
        {"el general", "0000009", "01", "L", "", "", 80, 7},
        {"precio 0 con su descuento", "0000003", "01", "L", "", "", 80, 12},
        {"el general en VORP", "0000009", "01", "L", "", "VORP", 80, 3},
        {"lista extranjera", "0000009", "02", "L", "", "", 30, 7},
        {"documento extranjero", "0000009", "01", "E", "", "", 26.67, 7},
        {"recargo de la condición", "0000001", "01", "L", "02", "", 55, 7},
    };
    for (const Caso &k : casos) {
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        SesionPedidos::CabeceraItem c;
        c.cliente = QLatin1String(k.cliente);
        c.moneda = QLatin1String(k.moneda);
        c.condicion = QLatin1String(k.condicion);
        c.actualizacion = 10;
        // The 3 is the exchange rate: the 10 of list 02 gives 30 for a document in L, and the 80
        // of list 01 gives 26.666, rounded to 26.67, for one in E.
        const SesionPedidos::PrecioDeLista p =
            SesionPedidos::BuscoPrecio(QStringLiteral("ART1"), 7, QLatin1String(k.lista), c, 3, 2);
        EXPECT_DOUBLE_EQ(p.precio, k.precio) << k.nombre;
        EXPECT_FLOAT_EQ(p.descuento, k.descuento) << k.nombre;
        // The reference is the price raised by the 10 per cent of actualizacion. The tolerance is
        // just over half a cent to admit rounding: 26.67 gives 29.337, and 29.34 passes.
        EXPECT_NEAR(p.referencia, k.precio * 1.1, 0.006) << k.nombre;
    }
}

// Each case starts from the same acceptable row and alters what it names: price 100, 10 packages
// and 10 units ordered, 5 of header discount against a maximum of 15. ControloItem gives nothing
// for an accepted row; for a refused one it shows a message and gives the field to return to.
TEST_P(ItemDePedido, LaAceptacionRechazaDescuentosYCantidadesSalvoUnItemCumplido)
{
    using SesionPedidos::FilaPedido;
    struct Caso
    {
        const char *nombre;
        std::function<void(FilaPedido &, SesionPedidos::ReglasItem &)> cambio;
        const char *mensaje; // empty: accepted
    };
    const Caso casos[] = {
        {"dentro del máximo", [](FilaPedido &, SesionPedidos::ReglasItem &) {}, ""},
        {"descuento sobre el máximo",
         [](FilaPedido &f, SesionPedidos::ReglasItem &) { f.descuento = 12; },
         "Bonificación + Descuento Excede el Maximo Descuento del Vendedor."},
        {"cumplido no se controla",
         [](FilaPedido &f, SesionPedidos::ReglasItem &) {
             // On an open row both values would be refused, a discount of 90 and 99 packages to
             // invoice out of 10; the S in cumplido skips both checks.
             f.descuento = 90, f.cumplido = QStringLiteral("S");
             f.bultos[SesionPedidos::kAFacturar] = 99;
         },
         ""},
        {"precio neto bajo la referencia",
         [](FilaPedido &f, SesionPedidos::ReglasItem &r) {
             // The price less the header's 5 per cent is 76, while 15 per cent under the reference
             // of 100 is 85.
             r.precioReferencia = 100, f.precio = 80;
         },
         "El Precio Neto Excede el Maximo Descuento del Vendedor."},
        {"a facturar más facturado, redondeado",
         [](FilaPedido &f, SesionPedidos::ReglasItem &) {
             // 6.004 and 4 add up to 10.004, which at two decimals equals the 10 ordered and
             // passes; the 7 and 4 of the next case make 11 and do not.
             f.bultos[SesionPedidos::kAFacturar] = 6.004, f.bultos[SesionPedidos::kFacturada] = 4;
         },
         ""},
        {"a facturar más facturado",
         [](FilaPedido &f, SesionPedidos::ReglasItem &) {
             f.bultos[SesionPedidos::kAFacturar] = 7, f.bultos[SesionPedidos::kFacturada] = 4;
         },
         "Los Bultos Pedidos no pueden ser menor a los Bultos a Facturar más los Bultos "
         "Facturados"},
        {"a remitir sin facturar contra pedidos",
         [](FilaPedido &f, SesionPedidos::ReglasItem &) {
             // 20 to deliver exceed the 10 ordered, yet the row is accepted: the packages to
             // deliver are compared with the order when contraPedidos is set, as in the next case.
             f.bultos[SesionPedidos::kARemitir] = 20;
         },
         ""},
        {"a remitir contra pedidos",
         [](FilaPedido &f, SesionPedidos::ReglasItem &r) {
             f.bultos[SesionPedidos::kARemitir] = 20, r.contraPedidos = true;
         },
         "Los Bultos Pedidos no pueden ser menor a los Bultos a Remitir más los Bultos Remitidos"},
        {"unidades de doble medida",
         [](FilaPedido &f, SesionPedidos::ReglasItem &r) {
             // The packages stay within the order here, so the message comes from the units, which
             // have their own check under dobleMedida.
             f.unidades[SesionPedidos::kAFacturar] = 20, r.dobleMedida = true;
         },
         "La Cantidad Pedida no puede ser menor a la Cantidad a Facturar más la Cantidad "
         "Facturada"},
        {"unidades a remitir de doble medida",
         [](FilaPedido &f, SesionPedidos::ReglasItem &r) {
             f.unidades[SesionPedidos::kRemitida] = 20, r.dobleMedida = r.contraPedidos = true;
         },
         "La Cantidad Pedida no puede ser menor a la Cantidad a Remitir más la Cantidad "
         "Remitida"},
    };
    for (const Caso &k : casos) {
        FilaPedido f;
        f.precio = 100;
        f.bultos[SesionPedidos::kPedida] = f.unidades[SesionPedidos::kPedida] = 10;
        SesionPedidos::ReglasItem r;
        r.maximoDescuento = 15;
        SesionPedidos::CabeceraItem c;
        c.bonificacion1 = 5;
        c.congelaPrecio = true;
        k.cambio(f, r);
        dialogos.olvido();
        const std::optional<QString> foco =
            SesionPedidos::ControloItem(f, c, r, QStringLiteral("Pedidos"));
        EXPECT_EQ(foco.has_value(), *k.mensaje != 0) << k.nombre;
        // An accepted case has an empty message and no dialog, so both sides are empty. The
        // earlier dialogs were forgotten before the call, which makes the first one shown belong
        // to this case.
        EXPECT_EQ(dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados()[0].texto,
                  QString::fromUtf8(k.mensaje))
            << k.nombre;
    }
}

// For an article that uses lots but no dispatch, the check writes twelve zeros as the dispatch of
// lot L07 and then looks for stock. Having none is a question and not a refusal: No stops the
// item, Yes lets it through. The zeros are written even when the answer is No.
TEST_P(ItemDePedido, ElDespachoQueNoUsaSeLlenaConCerosYSinStockSePregunta)
{
    ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA) VALUES "
                           "('ART1','000000000000','L07')"));
    stock("01", 0);
    SesionPedidos::FilaPedido f;
    f.articulo = QStringLiteral("ART1");
    f.deposito = QStringLiteral("01");
    f.partida = QStringLiteral("L07");
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(
        SesionPedidos::ControloDespachoPartida(f, false, true, 5, QStringLiteral("Pedidos")));
    EXPECT_EQ(f.despacho, QString(12, QLatin1Char('0')));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Despacho/Partida Sin Stock.\r\n\r\nDesea Continuar ?"));
    // f keeps the zeros from the first call, so this one begins with dispatch and lot both filled
    // and meets the same question.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(
        SesionPedidos::ControloDespachoPartida(f, false, true, 5, QStringLiteral("Pedidos")));
    // Both blank: nothing to check.
    SesionPedidos::FilaPedido vacia;
    EXPECT_TRUE(
        SesionPedidos::ControloDespachoPartida(vacia, true, true, 5, QStringLiteral("Pedidos")));
}

// Column 0 of the grid holds the row labels and the sizes begin at column 1, so row 5, column 1 is
// the stock of the first size. AvisoStock and the talles of the row count the sizes from 0
// instead.
TEST_P(ItemDePedido, LaCurvaDeSeisTallesDaSeisColumnasYElStockBajoCeroSePregunta)
{
    stock("01", 4);
    SesionPedidos::TallesItem t;
    SesionPedidos::FilaPedido f;
    f.talles[SesionPedidos::kPedida][0] = 1;
    ASSERT_TRUE(t.Cargo(QStringLiteral("ART1"), QStringLiteral("01"), QStringLiteral("01"), f));
    int columnas = 0;
    for (const QString &r : t.rotulos)
        columnas += r.isEmpty() ? 0 : 1;
    EXPECT_EQ(columnas, 6);
    EXPECT_EQ(t.textos(0, 0), QStringLiteral("Pedido"));
    EXPECT_EQ(t.textos(5, 1), QStringLiteral("4"));
    // 4 in stock less the 1 this item orders: 3 can be taken, 4 asks.
    EXPECT_TRUE(t.AvisoStock(0, 3, f, QStringLiteral("Pedidos")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(t.AvisoStock(0, 4, f, QStringLiteral("Pedidos")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Stock debajo de cero en: 1. Continua ?"));
    // 3 and 2 go into the first two sizes of the ordered row, over the 1 loaded before; CopioA
    // adds them up to 5 and puts the sum in units and packages alike.
    t.textos(0, 1) = QStringLiteral("3");
    t.textos(0, 2) = QStringLiteral("2");
    t.CopioA(f);
    EXPECT_DOUBLE_EQ(f.unidades[SesionPedidos::kPedida], 5);
    EXPECT_DOUBLE_EQ(f.bultos[SesionPedidos::kPedida], 5);
}

// Acepto writes the result into the item given to the constructor, so item has to outlive the
// dialog and is what the last checks read. The customer has no price of his own, hence the general
// 80.
TEST_P(ItemDePedido, ElDialogoTomaElArticuloYOtroDepositoRenuevaElStock)
{
    stock("01", 4);
    stock("02", 9);
    precio("0", "01", 80, 0);
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES ('001','V',20)"));
    SesionPedidos::ItemPedidoCarga item;
    item.fila.lista = QStringLiteral("01");
    item.fila.deposito = QStringLiteral("01");
    SesionPedidos::CabeceraItem c;
    c.cliente = QStringLiteral("0000001");
    c.vendedor = QStringLiteral("001");
    FRMPedidosCarga dialogo(item, c);
    dialogo.show();
    auto *articulo = dialogo.findChild<QLineEdit *>(QStringLiteral("TXTArticulo"));
    ASSERT_NE(articulo, nullptr);
    EXPECT_EQ(dialogo.Talles().textos(0, 0), QStringLiteral("Cantidad"));
    articulo->setText(QStringLiteral("ART1"));
    ASSERT_TRUE(dialogo.LeoArticulo(true)) << dialogos.mostrados().value(0).texto.toStdString();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogo.Talles().textos(0, 0), QStringLiteral("Pedido"));
    EXPECT_EQ(dialogo.Talles().textos(5, 1), QStringLiteral("4"));
    auto *deposito = dialogo.findChild<ComboMultiColumna *>(QStringLiteral("COMDeposito"));
    deposito->setValor(QStringLiteral("02"));
    // Qt emits activated for a choice made by the user and not for one made by code, so the signal
    // is sent by hand to make the dialog read the stock again, 4 in deposit 01 and 9 in 02.
    Q_EMIT deposito->activated(deposito->currentIndex());
    EXPECT_EQ(dialogo.Talles().textos(5, 1), QStringLiteral("9"));
    dialogo.Acepto();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(item.fila.articulo, QStringLiteral("ART1"));
    EXPECT_DOUBLE_EQ(item.fila.precio, 80);
    EXPECT_EQ(item.fila.deposito, QStringLiteral("02"));
}

// The units are typed apart from the packages only for a double-measure article of an order
// or quotation, with the article's decimals; otherwise they are the sizes' sums.
TEST_P(ItemDePedido, LasUnidadesDeDobleMedidaSeEscribenConLosDecimalesDelArticulo)
{
    DatosGenerales.DecimalCantidades = 3;
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DECUNIDADES = 3"));
    const struct
    {
        const char *modo, *dobleMedida;
        bool escribe;
    } casos[] = {{"P", "S", true}, {"E", "S", true}, {"R", "S", false}, {"P", "N", false}};
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.modo) + k.dobleMedida);
        ejecuto(QStringLiteral("UPDATE ARTICULO SET DOBLEMED = '%1'")
                    .arg(QLatin1String(k.dobleMedida)));
        SesionPedidos::ItemPedidoCarga item;
        item.modo = QLatin1String(k.modo);
        item.fila.lista = QStringLiteral("01");
        item.fila.deposito = QStringLiteral("01");
        SesionPedidos::CabeceraItem c;
        c.cliente = QStringLiteral("0000001");
        FRMPedidosCarga dialogo(item, c);
        dialogo.findChild<QLineEdit *>(QStringLiteral("TXTArticulo"))
            ->setText(QStringLiteral("ART1"));
        ASSERT_TRUE(dialogo.LeoArticulo(true));
        auto *unidades = dialogo.findChild<EditNumero *>(QStringLiteral("TXTCantidadPed"));
        ASSERT_NE(unidades, nullptr);
        EXPECT_EQ(unidades->isEnabled(), k.escribe);
        EXPECT_EQ(unidades->FmtDecDigits(), 3);
        // A disabled box still takes a value set by code. In modes P and E with double measure the
        // 12.345 reaches the item; in R, or without double measure, the units come from the sizes,
        // all empty here, and stay at 0.
        unidades->setValor(12.345);
        dialogo.Acepto();
        EXPECT_DOUBLE_EQ(item.fila.unidades[SesionPedidos::kPedida], k.escribe ? 12.345 : 0)
            << dialogos.mostrados().value(0).texto.toStdString();
    }
}

// The article by the right button's lookup (asked with the document's customer for invoiceable
// articles) or by a description with the search character, the dispatch lookup on the lot and
// the calendar of the delivery date: what is chosen is read as if typed.
TEST_P(ItemDePedido, LasConsultasDelDialogoPonenLoElegidoYLoLeen)
{
    // Each fake lookup answers with the text given to respondo, and pedidos() tells what it was
    // asked with, so both the question and the use of the answer are checked.
    ConsultaFalsa articulos(QStringLiteral("FRMConsultaArticulos"),
                            [] { VentanasStock::Registro(); });
    ConsultaFalsa despachos(QStringLiteral("FRMConsDespachos"), [] { VentanasStock::Registro(); });
    precio("0", "01", 80, 0);
    SesionPedidos::ItemPedidoCarga item;
    item.fila.lista = QStringLiteral("01");
    item.fila.deposito = QStringLiteral("01");
    SesionPedidos::CabeceraItem c;
    c.cliente = QStringLiteral("0000001");
    FRMPedidosCarga dialogo(item, c);
    ASSERT_TRUE(FocoDePrueba::Activa(dialogo));
    const auto campo = [&dialogo](const char *nombre) {
        auto *w = dialogo.findChild<QLineEdit *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    };
    auto *articulo = campo("TXTArticulo");
    articulos.respondo(QStringLiteral("ART1"));
    articulo->setFocus();
    // The press alone opens the lookup, with no release sent. Its answer is handled like a typed
    // article: the description, the price and the move of the focus to another field follow from
    // it.
    QTest::mousePress(articulo, Qt::RightButton);
    EXPECT_EQ(campo("TXTDescripcion")->text(), QStringLiteral("Remera"));
    EXPECT_DOUBLE_EQ(dialogo.findChild<EditNumero *>(QStringLiteral("TXTPrecio"))->Valor(), 80);
    EXPECT_NE(dialogo.focusWidget(), articulo);
    EXPECT_EQ(articulos.pedidos(), QStringList{QStringLiteral("0000001/F")});

    // The article uses lots: the lookup is asked for its stock out of the item's deposit.
    auto *partida = campo("TXTPartida");
    ASSERT_TRUE(partida->isEnabled());
    // The answer is fixed-width text: the article fills 20 characters, the dispatch the next 12
    // and the lot the rest. Without the padding D1 and P1 could not be told apart.
    despachos.respondo(QStringLiteral("ART1").leftJustified(20) +
                       QStringLiteral("D1").leftJustified(12) + QStringLiteral("P1"));
    QTest::mousePress(partida, Qt::RightButton);
    EXPECT_EQ(campo("TXTDespacho")->text() + u'/' + partida->text(), QStringLiteral("D1/P1"));
    EXPECT_EQ(despachos.pedidos(),
              QStringList{QStringLiteral("ART1").leftJustified(20) + QStringLiteral("01S/")});
    // A double click proposes the lot of the item's deposit that expires first.
    ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO) VALUES "
                           "('ART1','D0','P0','2026-01-01'),('ART1','D2','P2','2026-06-01'),"
                           "('ART1','D3','P3','2027-01-01')"));
    // P0 expires first, but its stock is in deposit 02. Of the two lots in deposit 01, P2 expires
    // in June 2026 and P3 in 2027; P3 is inserted before P2, so the order of insertion would not
    // give the D2/P2 expected.
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                           "VALUES ('ART1','02','D0','P0',5),('ART1','01','D3','P3',5),"
                           "('ART1','01','D2','P2',5)"));
    // Both boxes are emptied so that D2/P2 comes from the double click and is not mixed with the
    // D1/P1 chosen earlier.
    campo("TXTDespacho")->clear();
    partida->clear();
    QTest::mouseDClick(partida, Qt::LeftButton);
    EXPECT_EQ(campo("TXTDespacho")->text() + u'/' + partida->text(), QStringLiteral("D2/P2"));

    auto *entrega = dialogo.findChild<EditFecha *>(QStringLiteral("TXTEntrega"));
    ASSERT_NE(entrega, nullptr);
    EXPECT_TRUE(EligoEnCalendario(*entrega, QDate(2026, 7, 9)));
    EXPECT_EQ(entrega->Valor(), QDate(2026, 7, 9));
    QTest::mouseDClick(entrega, Qt::LeftButton);
    EXPECT_EQ(entrega->Valor(), QDate::currentDate());

    // Cancel while the list shows closes it and clears the article, the dialog staying open.
    ASSERT_TRUE(FocoDePrueba::Activa(dialogo));
    auto *rapida = dialogo.findChild<BrowseGrid *>(QStringLiteral("TablaConsulta"));
    ASSERT_NE(rapida, nullptr);
    // The asterisk in front makes Return search the descriptions instead of reading a code; Rem
    // finds Remera.
    const auto busco = [&] {
        articulo->setText(QStringLiteral("*Rem"));
        articulo->setFocus();
        QTest::keyClick(articulo, Qt::Key_Return);
    };
    busco();
    ASSERT_TRUE(rapida->isVisible());
    ASSERT_EQ(rapida->CantidadFilas(), 1);
    EXPECT_EQ(rapida->Texto(0, 0).trimmed(), QStringLiteral("ART1"));
    for (QPushButton *b : dialogo.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&Cancelar"))
            b->click();
    EXPECT_FALSE(rapida->isVisible());
    EXPECT_TRUE(articulo->text().isEmpty());
    EXPECT_TRUE(dialogo.isVisible());
    // The cancel emptied the article, so the search is typed again before a row can be taken with
    // Return.
    busco();
    ASSERT_TRUE(rapida->isVisible());
    rapida->setFilaActual(0);
    QTest::keyClick(rapida->Vista(), Qt::Key_Return);
    EXPECT_FALSE(rapida->isVisible());
    EXPECT_EQ(articulo->text(), QStringLiteral("ART1"));
    EXPECT_EQ(campo("TXTDescripcion")->text(), QStringLiteral("Remera"));

    // The fake program takes the calculator's name and leaves the file argumentos in its folder
    // when started, so the file is the proof of the launch. It runs as a process of its own, hence
    // the wait of up to 30 seconds.
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    const QString argumentos = calculadora.carpeta() + QStringLiteral("/argumentos");
    QTest::mouseClick(campo("TXTDescuento"), Qt::RightButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argumentos); }, 30000));
}

// Instantiates the suite for the engines under test, without which its TEST_P bodies would not
// run.
TMOX_MOTORES_DE_PRUEBA(ItemDePedido);

} // namespace
