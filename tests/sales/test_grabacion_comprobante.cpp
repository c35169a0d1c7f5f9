// The posting of a wholesale voucher on each engine: the goods voucher with its stock, the
// source order or delivery note, the customer's account with its rates, the payment and the
// fund movement of what was received; refusals that leave nothing written, and a failure of
// any write undoing the whole voucher.

#include "../common/DatosGeneralesDePrueba.h"
#include "Auditoria.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FacturacionDePrueba.h"
#include "FilasDePrueba.h"
#include "GrabacionComprobante.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

namespace {

using namespace SesionFacturacion;

// A fixed date, so that the due date 30 days later and the rows written don't depend on the day
// the tests run.
const QDate kEmision(2026, 3, 10);
// The branch in four digits and the number in eight, as the tables store it: 0001 and 00000001.
const QString kNumero = QStringLiteral("000100000001");

// A coded row of the width the readers cut: the text given at each position (from 1).
QString filaCodificada(std::initializer_list<std::pair<int, const char *>> campos)
{
    // The row starts as 100 blanks, so a position that is not given reads as empty.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        // Positions count from 1 and QString from 0. As many characters are replaced as are put
        // in, so the fields after this one keep their place.
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

// Builds a company with one customer, two articles with 10 units each, one VAT rate and the funds
// accounts, and gives the tests a voucher ready to post. The tests change that voucher with linea
// and pagado, call GraboFactura and compare the tables through filas, stock and cuentas.
class GrabacionDePrueba : public FacturacionDePrueba
{
protected:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The general data and the item list are globals, so they are cleaned here as well as in
        // TearDown and no test depends on the one before it.
        LimpioDatosGenerales();
        // Two decimals for prices, amounts, quantities and packages.
        GraboDatosGenerales(QStringLiteral("06"),
                            filaCodificada({{18, "2"}, {21, "2"}, {22, "2"}, {23, "2"}, {24, "2"}}));
        DatosGenerales.FechaTrabajo = Trabajo();
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        // The cases expect rows in AUDITA, so auditing is turned on.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        ItemsComprobante.clear();
        // VAT 21 % is rate number 1.
        filaTablas(QStringLiteral("SI021A01"),
                   filaCodificada({{1, "IVA 21"}, {19, "DAA D"}, {26, "  21.00"}, {61, "1"}}));
        // Funds accounts of the codes: the customer at slot 1, local cash at 3, cheques at 5.
        for (const char *codigo : {"VFA", "VRC"})
            filaTablas(QStringLiteral("SI581") + QLatin1String(codigo) + QStringLiteral("00"),
                       filaCodificada({{1, "1.3.01"}, {25, "1.1.01"}, {49, "1.1.05"}}));
        // The same customer number, name and tax category that factura puts in the voucher.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE) "
                               "VALUES ('0000001','Cliente Uno','01','S')"));
        // Ten units of each article are the starting point of every stock figure expected below:
        // selling 2 leaves 8, and taking 2 back gives 12.
        for (const char *articulo : {"A1", "A2"}) {
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                   "VALUES ('%1','Articulo %1','01','S')")
                        .arg(QLatin1String(articulo)));
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                   "UNIDADES,BULTOS) VALUES ('%1','01','0','0',10,10)")
                        .arg(QLatin1String(articulo)));
        }
    }
    void TearDown() override
    {
        // These globals would otherwise carry over into the next test, so they are reset before
        // the base class closes the company.
        ControlDeClaves = false;
        ItemsComprobante.clear();
        LimpioDatosGenerales();
        FacturacionDePrueba::TearDown();
    }

    // An invoice on credit of code FA to customer 0000001, at rate 4, of 2 x 100.00 of A1
    // with VAT 21 %.
    static DatosPosteo factura()
    {
        // Returned by value, so a test can change its voucher without touching another's.
        DatosPosteo d;
        d.titulo = QStringLiteral("Facturación Mayorista");
        d.comprobante.codigo.tipo = QStringLiteral("FC");
        // S takes goods out, which the item row records as SIGNO -1; the credit note changes it to
        // E and gets 1.
        d.comprobante.codigo.entradaSalida = QStringLiteral("S");
        d.comprobante.codigo.signo = QStringLiteral("+");
        d.comprobante.origenItems.clear();
        d.cabecera.codigo = QStringLiteral("FA");
        d.cabecera.sucursal = QStringLiteral("0001");
        d.cabecera.cliente = QStringLiteral("0000001");
        d.cabecera.fechaEmision = kEmision;
        d.cabecera.fechaVencimiento = kEmision.addDays(30);
        d.cabecera.condicion = QStringLiteral("01");
        // The rate is held in the header and again in the rules. A test that changes it must
        // change both, as the foreign currency case does.
        d.cabecera.cotizacion = 4;
        d.cliente.letra = QStringLiteral("A");
        d.cliente.cuenta = QStringLiteral("0000001");
        d.cliente.razonSocial = QStringLiteral("Cliente Uno");
        d.cliente.impuesto = QStringLiteral("01");
        d.reglas.decimalesImporte = 2;
        d.reglas.decimalesPrecio = 2;
        d.reglas.cotizacion = 4;
        // No perception rows, only the columns.
        d.percepciones.Redimensiono(0, RutinasDorsel::kColumnasPercepciones);
        d.tasasML = RutinasDorsel::TablaTasasVacia();
        RutinasDorsel::ArmoTablaTasas(d.tasasML);
        // Copied after the local table is built, so both currencies have the same rate rows.
        d.tasasME = d.tasasML;
        d.confirmacion.numeroComprobante = kNumero;
        // Two at 100 give 200 taxed and 42 of VAT, a total of 242. At rate 4 that is 60.5 in
        // foreign currency, the pair seen in most of the expected rows.
        linea(d, 0, QStringLiteral("A1"), 2, 100);
        return d;
    }
    // Row `fila` of `unidades` x `precio` of the article with VAT 21 %, as the item dialog
    // stores it; the voucher's total follows.
    static FilaItem &linea(DatosPosteo &d, int fila, const QString &articulo, double unidades,
                           double precio)
    {
        LineasComprobante &l = d.lineas;
        l.MatrizItems(fila, kItemArticulo) = articulo;
        l.MatrizItems(fila, kItemDescripcion) = QStringLiteral("Articulo ") + articulo;
        l.MatrizItems(fila, kItemDeposito) = QStringLiteral("01");
        l.DatosItems(fila, kDatoModificaDescripcion) = QStringLiteral("N");
        FilaItem &f = l.FilasItems[std::size_t(fila)];
        // The row is emptied first, so filling it a second time keeps nothing of the earlier item.
        f = {};
        f.Unidades = f.Bultos = unidades;
        f.Precio = f.PrecioIm = f.PrecioNeto = f.PrecioOriginal = precio;
        f.GravT1 = unidades * precio;
        f.IvaT1 = f.GravT1 * 0.21;
        f.Total = f.GravT1 + f.IvaT1;
        f.Tasa = 1;
        // Takes the highest row used, so rows can be filled in any order and a gap can be left
        // between them.
        l.UltimoItem = std::max(l.UltimoItem, fila);
        // The amount is added on each call. Filling the same row twice would count it twice, so a
        // test that does so has to reset the totals.
        d.totales.TotalComprobante += f.Total;
        // Returned so that a test can adjust the row. A later change to its Total does not reach
        // TotalComprobante.
        return f;
    }
    // Paid at invoicing with cash in local currency.
    static void pagado(DatosPosteo &d, bool contado, double importe)
    {
        d.condicion.ingresaFormaPago = QStringLiteral("S");
        // Decides how the payment is recorded: with S the sale itself is left with no balance, and
        // with N the invoice stays in the account and a receipt with code RC is written against
        // it.
        d.condicion.saldoCero = contado ? QStringLiteral("S") : QStringLiteral("N");
        d.cobro.codigoCobranza = QStringLiteral("RC");
        // The amount collected has to equal the cash plus the cheques. A test that lowers
        // efectivoML must make up the difference or expect a refusal.
        d.cobro.importeCobrado = importe;
        d.cobro.efectivoML = importe;
    }

    double stock(const char *articulo)
    {
        // SUM gives null when the article has no stock rows, and that becomes 0 here.
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ?"),
                       {QLatin1String(articulo)})
            .toDouble();
    }
    // How many rows each table the posting writes holds, in one text.
    QString cuentas()
    {
        // Everything goes into a single text, so one comparison before and after covers all the
        // tables, and a failure shows the name of the table that changed.
        QStringList v;
        for (const char *tabla : {"ITCABEZA", "ITITEMS", "CTACLICOMP", "CTACLI", "CTACLITASAS",
                                  "AUDITA", "MOVFDOSC", "MOVFDOSI", "VALOR", "PLANCTAS",
                                  "PDCABEZA", "PDITEMS"})
            v << QLatin1String(tabla) + QLatin1Char('=') +
                     QString::number(FilasDe(*ConexionGestion, QLatin1String(tabla)));
        // Stock is compared by units, because an update in place would leave the number of rows as
        // it was.
        v << QStringLiteral("STOCK=") + QString::number(stock("A1")) + QLatin1Char('/') +
                 QString::number(stock("A2"));
        return v.join(QLatin1Char(' '));
    }
};

TEST_P(GrabacionDePrueba, CadaComprobanteDejaSusFilasEnCadaTabla)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(DatosPosteo &)> preparo;
        QStringList comprobanteItems; // TOTALML|TOTALME|SIGNO of ITITEMS
        double stockA1;
        QStringList cuentaCorriente; // CODIGO|TOTALML|TOTALME|SIGNOSALDO of CTACLICOMP
        QStringList libroMayor;      // CABEZA|CODCABEZA|APLICADO|CODAPLICAD|SALDOML of CTACLI
        QStringList fondos;          // RNG|CUENTA|DH|IMPSLOCAL of MOVFDOSI
        QStringList auditoria;       // MENU|OPERACION of AUDITA
    };
    // The two paid cases differ in the account. The cash sale leaves one voucher with SIGNOSALDO 0
    // and one ledger row. The invoice with payment leaves a second voucher, RC, and a second
    // ledger row that applies it, with both balances at 0. In both, the funds entry balances: 242
    // to cash and -242 to the customer.
    const Caso casos[] = {
        {"factura en cuenta corriente",
         [](DatosPosteo &) {},
         {"242|60.5|-1"},
         8,
         {"FA|242|60.5|1"},
         {"000100000001|FA|000000000000|FA|242"},
         {},
         {"FC|N"}},
        {"venta de contado",
         [](DatosPosteo &d) { pagado(d, true, 242); },
         {"242|60.5|-1"},
         8,
         {"FA|242|60.5|0"},
         {"000100000001|FA|000000000000|FA|0"},
         {"0001|1.1.01|D|242", "0002|1.3.01|H|-242"},
         {"FC|F", "FC|N"}},
        {"factura en cuenta corriente con pago",
         [](DatosPosteo &d) { pagado(d, false, 242); },
         {"242|60.5|-1"},
         8,
         {"FA|242|60.5|1", "RC|242|60.5|1"},
         {"000100000001|FA|000000000000|FA|0", "000100000001|FA|000100000001|RC|0"},
         {"0001|1.1.01|D|242", "0002|1.3.01|H|-242"},
         {"FC|F", "FC|N", "FC|R"}},
        {"nota de crédito aplicada a una factura",
         [](DatosPosteo &d) {
             // A credit note brings the goods back, so the stock goes from 10 to 12.
             d.comprobante.codigo.tipo = QStringLiteral("NC");
             d.comprobante.codigo.entradaSalida = QStringLiteral("E");
             d.comprobante.codigo.signo = QStringLiteral("-");
             d.cabecera.codigo = QStringLiteral("CR");
             // Branch and number join into 000100000042, the invoice that heads the ledger row.
             // The note appears there as the applied voucher and gets no row of its own as the
             // head.
             d.cabecera.aplicacionS = QStringLiteral("0001");
             d.cabecera.aplicacion = QStringLiteral("00000042");
             d.comprobante.codigoAplicado = QStringLiteral("FA");
         },
         {"242|60.5|1"},
         12,
         {"CR|242|60.5|1"},
         {"000100000042|FA|000100000001|CR|0"},
         {},
         {"FC|N"}},
        {"factura en moneda extranjera",
         [](DatosPosteo &d) {
             // Here the price is in foreign currency, so the conversion runs the other way: 100 x
             // 3.5 = 350 local.
             d.cabecera.monedaOrigen = QStringLiteral("E");
             d.reglas.monedaExtranjera = true;
             d.cabecera.cotizacion = d.reglas.cotizacion = 3.5;
             // factura already added 242 to the total, and linea is about to add the new row on
             // top of it.
             d.totales = {};
             FilaItem &f = linea(d, 0, QStringLiteral("A1"), 1, 100);
             f.IvaT1 = 0;
             f.Total = f.GravT1;
             // linea added 121 with its VAT. The VAT was then taken off the row, so the total is
             // set to the same 100.
             d.totales.TotalComprobante = 100;
         },
         {"350|100|-1"},
         9,
         {"FA|350|100|1"},
         {"000100000001|FA|000000000000|FA|350"},
         {},
         {"FC|N"}},
    };
    // The cases share one database, and each one expects only its own rows, so the tables are
    // emptied and the stock goes back to 10 before each posting.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
        for (const char *tabla : {"ITCABEZA", "CTACLICOMP", "CTACLI", "CTACLITASAS", "AUDITA",
                                  "MOVFDOSC", "MOVFDOSI", "PLANCTAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("UPDATE STOCK SET UNIDADES = 10, BULTOS = 10"));
        DatosPosteo d = factura();
        k.preparo(d);
        // Stops here if the posting is refused, since the comparisons below would only repeat that
        // failure.
        ASSERT_TRUE(GraboFactura(d));
        EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML, TOTALME, SIGNO FROM ITITEMS")),
                  k.comprobanteItems);
        EXPECT_EQ(stock("A1"), k.stockA1);
        EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, TOTALML, TOTALME, SIGNOSALDO FROM "
                                       "CTACLICOMP ORDER BY CODIGO")),
                  k.cuentaCorriente);
        // Ordered, because without ORDER BY an engine may return the rows in any order and the
        // lists are compared by position.
        EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA, CODCABEZA, APLICADO, CODAPLICAD, SALDOML "
                                       "FROM CTACLI ORDER BY APLICADO")),
                  k.libroMayor);
        EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, DH, IMPSLOCAL FROM MOVFDOSI ORDER "
                                       "BY RNG")),
                  k.fondos);
        EXPECT_EQ(filas(QStringLiteral("SELECT MENU, OPERACION FROM AUDITA ORDER BY OPERACION")),
                  k.auditoria);
        // One goods voucher in each case, even when a receipt is written as well.
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 1);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        // Clears what was shown, so that a dialog in one case does not make the next one fail too.
        dialogos.olvido();
    }
}

TEST_P(GrabacionDePrueba, LaFacturaLlevaSusTasasYSuCabeceraAlLibro)
{
    ASSERT_TRUE(GraboFactura(factura()));
    // The foreign amounts are the local ones divided by the rate of 4: 200 / 4 = 50 and 42 / 4 =
    // 10.5.
    EXPECT_EQ(filas(QStringLiteral("SELECT TASA, GRAVADOML, IVAML, GRAVADOME, IVAME FROM "
                                   "CTACLITASAS")),
              QStringList{"1|200|42|50|10.5"});
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, REGISTRO, UNIDADES, GRAVT1ML, "
                                   "IVAT1ML, GRAVT1ME, IVAT1ME, TASA FROM ITITEMS")),
              QStringList{"0001|A1|01|2|200|42|50|10.5|1"});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP, CODMOV, LETRA, CLIENTE, COTIZACION FROM "
                                   "ITCABEZA")),
              QStringList{"000100000001|FA|A|0000001|4"});
    EXPECT_EQ(filas(QStringLiteral("SELECT GRAVT1ML, IVAT1ML, GRAVT1ME, IVAT1ME, NROREALCLI "
                                   "FROM CTACLICOMP")),
              QStringList{"200|42|50|10.5|0000001"});
    // Makes sure that the article exists, so that the null check below is about its date and not
    // about a missing row.
    EXPECT_EQ(filas(QStringLiteral("SELECT FECULTVTA FROM ARTICULO WHERE NUMERO = 'A1'")).size(),
              1);
    EXPECT_FALSE(ValorDe(*ConexionGestion,
                         QStringLiteral("SELECT FECULTVTA FROM ARTICULO WHERE NUMERO = 'A1'"))
                     .isNull())
        << "an invoice stamps the article's last sale";
}

// Rows without units of an article whose description is fixed are not posted; the items
// posted are numbered without gaps, and rows whose article was blanked are passed over.
TEST_P(GrabacionDePrueba, LosItemsSeNumeranSinHuecos)
{
    DatosPosteo d = factura();
    // No units and a fixed description: this row must be left out, and the next one posted takes
    // number 0002.
    linea(d, 1, QStringLiteral("A2"), 0, 0);
    // Row 2 is skipped on purpose and stays without an article, as if it had been blanked.
    linea(d, 3, QStringLiteral("A2"), 1, 10);
    FilaItem &libre = linea(d, 4, QStringLiteral("A1"), 0, 5);
    // linea sets N, so this has to come after it. With an editable description the row is posted
    // even without units.
    d.lineas.DatosItems(4, kDatoModificaDescripcion) = QStringLiteral("S");
    // linea works out 0 x 5 = 0, so the amount of the line is given by hand.
    libre.Total = libre.GravT1 = 5;
    libre.IvaT1 = 0;
    ASSERT_TRUE(GraboFactura(d));
    // Rows 0, 3 and 4 of the voucher become items 0001, 0002 and 0003.
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, UNIDADES FROM ITITEMS ORDER BY ITEM")),
              (QStringList{"0001|A1|2", "0002|A2|1", "0003|A1|0"}));
    // Only row 0 takes units of A1, 10 - 2 = 8; the row without units leaves the stock alone. A2
    // loses the one unit of row 3.
    EXPECT_EQ(stock("A1"), 8);
    EXPECT_EQ(stock("A2"), 9);
}

TEST_P(GrabacionDePrueba, LoQueNoSePuedeRegistrarNoDejaNadaEscrito)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(DatosPosteo &)> preparo;
        QString mensaje; // the beginning of the last message shown
    };
    const Caso casos[] = {
        {"un código sin signo",
         [](DatosPosteo &d) { d.comprobante.codigo.signo = QStringLiteral(" "); },
         QStringLiteral("El Código de Movimiento no tiene signo")},
        {"un artículo borrado mientras tanto",
         [](DatosPosteo &d) { linea(d, 1, QStringLiteral("ZZ"), 1, 10); }, {}},
        {"un cobro sin cuenta de fondos",
         [](DatosPosteo &d) {
             pagado(d, true, 242);
             // All the cash moves to foreign currency: 60.5 x 4 = 242, so the amount is right, but
             // the accounts defined in SetUp cover only the customer, local cash and cheques.
             d.cobro.efectivoML = 0;
             d.cobro.efectivoME = 60.5;
         },
         QStringLiteral("El asiento generado en fondos no balanceara.\n\nFaltan definir")},
        {"un cobro que no suma lo cobrado",
         [](DatosPosteo &d) {
             pagado(d, true, 242);
             // 200 against the 242 collected leaves 42 without an entry.
             d.cobro.efectivoML = 200;
         },
         QStringLiteral("El asiento generado en fondos no balanceara.\n\nLos valores")},
    };
    // Taken once for all the cases, because a refusal must leave the tables as they were and so
    // the figure holds for the next case too.
    const QString antes = cuentas();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosPosteo d = factura();
        k.preparo(d);
        // The message checked below must come from this posting, so earlier ones are forgotten.
        dialogos.olvido();
        EXPECT_FALSE(GraboFactura(d));
        EXPECT_EQ(cuentas(), antes);
        // Fatal, because last() on an empty list is not valid.
        ASSERT_FALSE(dialogos.mostrados().isEmpty()) << "the refusal is told";
        // A case without a text only requires that some message is shown.
        if (!k.mensaje.isEmpty()) {
            EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(k.mensaje))
                << dialogos.mostrados().last().texto.toStdString();
        }
    }
}

// Each write of a cash sale with a cheque refused in turn: nothing of the voucher stays, and
// the same voucher posts whole afterwards.
TEST_P(GrabacionDePrueba, UnaEscrituraQueFallaDeshaceTodoElComprobante)
{
    DatosPosteo d = factura();
    pagado(d, true, 242);
    // 142 in cash and the cheque of 100 make the 242 collected. The cheque's 25 in foreign
    // currency is its 100 at rate 4.
    d.cobro.efectivoML = 142;
    ValorCobrado cheque;
    cheque.codigo = QStringLiteral("CH");
    cheque.numero = QStringLiteral("00001234");
    cheque.banco = QStringLiteral("007");
    cheque.vencimiento = QStringLiteral("10/04/2026");
    cheque.local = 100;
    cheque.extranjero = 25;
    cheque.tipo = QStringLiteral("C");
    d.cobro.valores.push_back(cheque);

    // Filled by a first posting that succeeds, which gives the list of statements to refuse one by
    // one afterwards.
    QStringList escrituras;
    {
        // The outer transaction is never committed, so this trial posting is undone when the block
        // ends and the voucher can be posted again.
        Transaccion exterior(*ConexionGestion);
        // The limit is far above the number of statements of a posting, so here nothing is refused
        // and the statements are only recorded.
        ConexionQueFalla contador(*ConexionGestion, 1 << 30);
        ASSERT_TRUE(GraboFactura(d));
        // Copied out before the recorder goes away at the end of the block.
        escrituras = contador.sentencias();
    }
    // Taken after the trial has been undone, so it describes the tables with no voucher.
    const QString antes = cuentas();
    int probadas = 0;
    for (int i = 0; i < escrituras.size(); ++i) {
        const QString &s = escrituras[i];
        // Reads are not refused, but they keep their place in the list, since i has to remain the
        // position of the statement in the whole posting.
        if (!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")) &&
            !s.startsWith(QLatin1String("DELETE")))
            continue;
        SCOPED_TRACE(s.toStdString());
        ++probadas;
        {
            // The count starts at 1, so the statement at index i is number i + 1. This relies on
            // the same voucher producing the same statements in the same order each time. The
            // block ends before cuentas is called, so those reads run without the refusal.
            ConexionQueFalla falla(*ConexionGestion, i + 1);
            EXPECT_FALSE(GraboFactura(d));
            // Shows that the chosen statement was reached. Without it, a posting refused for
            // another reason would pass as well.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(cuentas(), antes);
    }
    // Guards against a loop that tests little or nothing, for example if the list of statements
    // came back empty.
    EXPECT_GE(probadas, 12) << "header, item, stock, account, rates, audit, funds and value";
    EXPECT_TRUE(finales.isEmpty());
    // The same voucher again, to show that the failed attempts left nothing behind that blocks it.
    ASSERT_TRUE(GraboFactura(d));
    // Cash and cheque on one side and the customer on the other: 142 + 100 - 242 = 0.
    EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, IMPSLOCAL FROM MOVFDOSI ORDER BY RNG")),
              (QStringList{"0001|1.1.01|142", "0002|1.1.05|100", "0003|1.3.01|-242"}));
    // RNG 0002 is the line of the cheque in the funds entry above, so the value and its entry stay
    // linked.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODVALOR, NROVALOR, IMPLOCAL, CDE, CDT, RNG FROM "
                                   "VALOR")),
              QStringList{"CH|00001234|100|C|C|0002"});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCUENTA, NOMCUENTA FROM PLANCTAS ORDER BY "
                                   "NROCUENTA"))
                  .size(),
              3)
        << "the accounts named are created";
    // Two units out in total, however many attempts were made before: each failed one gave its
    // stock back.
    EXPECT_EQ(stock("A1"), 8);
}

TMOX_MOTORES_DE_PRUEBA(GrabacionDePrueba);

} // namespace
