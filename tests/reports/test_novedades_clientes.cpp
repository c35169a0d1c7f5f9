// The customer novelties on each engine, over one small month of vouchers, printed into a text
// file and read back against listings written by hand from their layout: by date and code and by
// code and date, from the ledger's rows, with each voucher's suggested entry under it and only
// the unbalanced ones; the retentions by receipt and certificate date and the perceptions, with
// their summary rows; the detail levels of every type; and the ranges, codes and users reaching
// the statements as values.

#include "ArregloLineas.h"
#include "CuentasDePrueba.h"
#include "ListadoDePrueba.h"
#include "ListadosNovedadesClientes.h"
#include "NumerosYParametros.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "Transaccion.h"

#include <QScopeGuard>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

namespace LN = ListadosNovedadesClientes;

// Right-justifies an amount without ever cutting it: a longer text widens its column and shifts
// everything after it. The default empty text gives 12 blanks, which is how an expected line
// leaves a column empty and keeps the next ones in place.
QString col(const char *importe = "", int ancho = 12)
{
    return QString::fromLatin1(importe).rightJustified(ancho);
}

// A line as the text file keeps it: without the blanks of the empty columns at its end.
// A voucher line of types F and C: the left part padded to 83, then the four amounts.
QString comprobante(const QString &izquierda, const char *debeML, const char *haberML,
                    const char *debeME, const char *haberME)
{
    // The amounts start at offsets 83, 95, 107 and 119, so a full line is 131 characters. The
    // entry and suggested-entry helpers below build left parts of exactly 83 to share these
    // offsets, and the side-by-side comparison cuts at 83 and 95. SinCola then drops the blanks of
    // the empty last columns, as the text file does.
    return ListadoDePrueba::SinCola(izquierda.leftJustified(83) + col(debeML) + col(haberML) +
                                    col(debeME) + col(haberME));
}

// A total goes through the same layout as a voucher line, so an amount printed out of line with
// its column makes the comparison fail.
QString total(const char *rotulo, const char *debeML, const char *haberML, const char *debeME,
              const char *haberME)
{
    return comprobante(QLatin1String(rotulo), debeML, haberML, debeME, haberME);
}

// Every test starts from the same six March 2026 vouchers and from its own copy of the global
// settings. The helpers add rows, build a request covering the whole month, and run the listing
// into text lines.
class NovedadesClientes : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        // Copied before the base SetUp runs. TearDown is also called after a skipped or failed
        // SetUp, so a copy taken later could leave it restoring an empty structure over the
        // globals.
        m_datos = DatosGenerales;
        CuentasDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function. Without
        // this check the inserts below would go on after a setup that had not finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The suggested entry's grid holds its amounts as the company's pattern writes them.
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        // Each pair is a position in the coded row and the text placed there. Position 1 gives the
        // name printed in " TOTAL CODIGO NC Nota Credito", and 60 the sign that puts the code on
        // the credit side.
        filaTablas(QStringLiteral("SI121NC"), FilaCodificada({{1, QStringLiteral("Nota Credito")},
                                                              {16, QStringLiteral("NC")},
                                                              {60, QStringLiteral("-")}}));
        // The master name OCASIONAL of customer 9900001 differs from the CLIENTE DE PASO that each
        // voucher carries, so the expected lines show which of the two was printed. For the other
        // customers the master's name is expected.
        cliente("0000001", "CLIENTE UNO");
        cliente("0000002", "CLIENTE DOS");
        cliente("9900001", "OCASIONAL");
        ejecuto(QStringLiteral("UPDATE CLIENTES SET CUIT='20-11111111-2' WHERE NUMERO='0000001'"));
        // A local invoice, a foreign credit note, an annulled invoice, a voucher of a code
        // without a sign, an occasional customer's invoice, and a receipt of another branch.
        voucher("0000001", "000100000001", "FA", "000100000123", 5, "L", 1210, 12.10);
        // The amounts differ a hundredfold between currencies: 1210 against 12.10 here, 5000
        // against 50 in the credit note. A listing that took the wrong currency's column would
        // show at once.
        voucher("0000002", "000100000002", "NC", "000100000124", 5, "E", 5000, 50);
        voucher("0000001", "000100000003", "FA", "000100000125", 6, "L", 300, 3);
        // Annulment is a date on the voucher's own row. The invoice must still be listed, with its
        // amount columns blank and its 300 in no total.
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET FECANULACION=FECEMISION WHERE "
                               "NROINTERNO='000100000003'"));
        // Code XX is among the codes every base request asks for, yet no row of TABLAS is created
        // for it here. Its 999 must appear neither as a line nor in a total.
        voucher("0000001", "000100000004", "XX", "000100000126", 6, "L", 999, 9.99);
        voucher("9900001", "000100000005", "FA", "000100000127", 6, "L", 100, 1);
        // The only voucher whose internal number begins with 0002, which is what the branch filter
        // is tried on.
        voucher("0000001", "000200000006", "RC", "000200000128", 6, "L", 500, 5);
    }
    void TearDown() override
    {
        // The base tears down first and the saved settings go back last, so nothing the base does
        // to the globals on its way out stays for the next test.
        CuentasDePrueba::TearDown();
        DatosGenerales = m_datos;
    }
    // Inserts one voucher issued on the given day of March and due on the same day of April, so
    // the day must not pass 30. The customer goes into both customer columns. SIGNO is -1 for NC
    // alone: a receipt is stored with 1 and still expected on the credit side, so that column does
    // not decide the side. A failed insert ends only this helper, and the test goes on with the
    // failure recorded.
    void voucher(const char *cliente, const char *interno, const char *codigo, const char *nroReal,
                 int dia, const char *moneda, double ml, double me, const char *usuario = "ANA")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROREALCLI,NROINTERNO,CODIGO,NROREAL,"
                           "LETRA,FECEMISION,FECVENC,RAZSOCIAL,CUIT,MONEDAORIG,TOTALML,TOTALME,"
                           "COTIZACION,SIGNO,USUARIO) VALUES (?,?,?,?,?,'A',?,?,'CLIENTE DE PASO',"
                           "'27-99999999-9',?,?,?,100,?,?)"),
            {QLatin1String(cliente), QLatin1String(cliente), QLatin1String(interno),
             QLatin1String(codigo), QLatin1String(nroReal), QDate(2026, 3, dia),
             QDate(2026, 4, dia), QLatin1String(moneda), ml, me,
             QLatin1String(codigo) == QLatin1String("NC") ? -1 : 1, QLatin1String(usuario)}));
    }
    // The widest request of a type: all of March, the four codes and the three kinds of retention.
    // Tests copy it and narrow one field, so a difference in the result comes from that field.
    // Fields not set here keep the defaults of LN::Pedido.
    static LN::Pedido pedido(const char *tipo)
    {
        LN::Pedido p;
        p.tipo = QLatin1String(tipo);
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.codigos = {QStringLiteral("FA"), QStringLiteral("NC"), QStringLiteral("RC"),
                     QStringLiteral("XX")};
        p.retenciones = {QStringLiteral("G"), QStringLiteral("I"), QStringLiteral("B")};
        return p;
    }
    // Returns the printed lines, or nothing when the run left no output; impreso receives the
    // outcome of the print separately. The default callback never cancels, and a hastaHoja of 0
    // sets no last page.
    std::optional<QStringList> listo(
        const LN::Pedido &p, bool &impreso, int lineas = 72, int hastaHoja = 0,
        const std::function<bool()> &cancelo = [] { return false; })
    {
        const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
            m_ruta, [&](RegistroListado &r) { return LN::Imprimo(r, p, cancelo); }, impreso, lineas,
            hastaHoja);
        if (!texto)
            return std::nullopt;
        // The file is read as Latin-1, one byte a character, so the offsets used in the tests
        // count characters even in a line with an accent. Blank lines at the end are removed
        // because whole listings are compared for equality.
        QStringList l = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
        while (!l.isEmpty() && l.last().trimmed().isEmpty())
            l.removeLast();
        return l;
    }
    // The lines after the heading's second rule, which must have printed.
    QStringList cuerpo(const LN::Pedido &p)
    {
        bool impreso = false;
        const QStringList l = listo(p, impreso).value_or(QStringList());
        EXPECT_TRUE(impreso);
        // The second search starts after the first rule. With no rule at all the first search
        // gives -1, the second starts again at 0 and also gives -1; the check below then fails and
        // mid(0) returns the whole text, which helps to read the failure.
        const qsizetype segunda =
            l.indexOf(ListadoDePrueba::kRaya, l.indexOf(ListadoDePrueba::kRaya) + 1);
        EXPECT_GE(segunda, 0) << l.join(QLatin1Char('\n')).toStdString();
        return l.mid(segunda + 1);
    }
    // Adds a retention to an existing receipt; code RC, order OP-1 and regime 078 are fixed, and
    // 078 is expected in every detail line. The values are bound in the order of the columns,
    // date, amount and certificate, which is not the order of the parameters.
    void retencion(const char *interno, const char *tipo, const char *jurisdiccion,
                   const char *carta, QDate fecha, double importe, const char *cliente = "0000001")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,CODIGO,TIPO,JURISDICCION,"
                           "FECRETEN,NROOP,IMPRETEN,CARTA,REGIMEN) VALUES (?,?,'RC',?,?,?,'OP-1',"
                           "?,?,'078')"),
            {QLatin1String(cliente), QLatin1String(interno), QLatin1String(tipo),
             QLatin1String(jurisdiccion), fecha, importe, QLatin1String(carta)}));
    }
    // The amount is given positive even for a credit note, as the listing is expected to turn it
    // negative. The statement takes the rate before the amount, the reverse of the parameters;
    // both are doubles, so swapping them would compile without a word.
    void percepcion(const char *cliente, const char *interno, const char *codigo,
                    const char *jurisdiccion, const char *situacion, double importe,
                    double alicuota)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,JURISDICCION,"
                           "SITUACION,ALICUOTA,IMPORTEML,IMPORTEME) VALUES (?,?,?,?,?,?,?,0)"),
            {QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
             QLatin1String(jurisdiccion), QLatin1String(situacion), alicuota, importe}));
    }

    // The keyword struct is needed because the global variable has the same name as its type and
    // hides it.
    struct DatosGenerales m_datos;
};

// Seven digits, a blank and a name padded to 30 make 38 characters, so the code that follows falls
// under the CM of the heading. With "FA 05/03/26 05/04/26 A " after it, 23 more, the voucher's
// number starts at 61, where later tests cut it out.
const char *const kUno = "0000001 CLIENTE UNO                   ";
const char *const kDos = "0000002 CLIENTE DOS                   ";
const char *const kPaso = "9900001 CLIENTE DE PASO               ";

QString izquierda(const char *cliente, const char *resto)
{
    return QLatin1String(cliente) + QLatin1String(resto);
}

// The one test that compares the heading too; the others start after it through cuerpo. It fixes
// the nesting of type F: the code's total closes inside the date's, a rule precedes the code's
// total, and the date's total follows with no rule of its own.
TEST_P(NovedadesClientes, ByDateAndCodeTheWholeListingAsWrittenByHand)
{
    bool impreso = false;
    const std::optional<QStringList> l = listo(pedido("F"), impreso);
    ASSERT_TRUE(l.has_value());
    EXPECT_TRUE(impreso);
    // The title is centred on 132 columns: its 26 characters leave 106, so 53 blanks go before it.
    const QString titulo = QStringLiteral("Novedades por Fecha-Código");
    // The general total can be traced by hand: 1210 and 100 of the two live invoices make 1310,00,
    // the receipt gives 500,00 and the credit note 50,00 in foreign currency only. The annulled
    // 300 and the 999 of XX are in none of them.
    const QStringList esperadas{
        QStringLiteral("Ferreteria del Sur"),
        QStringLiteral("Fecha : 17/12/2026").leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
        QString((132 - titulo.size()) / 2, QLatin1Char(' ')) + titulo,
        QStringLiteral("Desde-Hasta Cliente   :  - zzzzzzz"),
        QStringLiteral("Desde-Hasta Fecha     : 01/03/2026 - 31/03/2026"),
        QStringLiteral("Codigos de Movimiento : Todos"),
        QStringLiteral("Usuario               : Todos"), ListadoDePrueba::kRaya,
        QString(87, QLatin1Char(' ')) +
            QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---"),
        QStringLiteral("Cliente Razon Social                  CM Fec.Emi. Fec.Vto. Comprobante    "
                       "              Debitos    Creditos     Debitos    Creditos"),
        ListadoDePrueba::kRaya,
        // The local invoice in its own currency, the foreign credit note in its own.
        comprobante(izquierda(kUno, "FA 05/03/26 05/04/26 A 0001-00000123"), "1210,00", "", "", ""),
        ListadoDePrueba::kRaya, total(" TOTAL CODIGO FA Factura", "1210,00", "", "", ""),
        comprobante(izquierda(kDos, "NC 05/03/26 05/04/26 A 0001-00000124"), "", "", "", "50,00"),
        ListadoDePrueba::kRaya, total(" TOTAL CODIGO NC Nota Credito", "", "", "", "50,00"),
        total(" TOTAL FECHA 05/03/2026", "1210,00", "", "", "50,00"),
        // The annulled invoice without amounts; the occasional customer by the voucher's name;
        // the code without a sign nowhere.
        comprobante(izquierda(kUno, "FA 06/03/26 06/04/26 A 0001-00000125"), "", "", "", ""),
        comprobante(izquierda(kPaso, "FA 06/03/26 06/04/26 A 0001-00000127"), "100,00", "", "", ""),
        ListadoDePrueba::kRaya, total(" TOTAL CODIGO FA Factura", "100,00", "", "", ""),
        comprobante(izquierda(kUno, "RC 06/03/26 06/04/26 A 0002-00000128"), "", "500,00", "", ""),
        ListadoDePrueba::kRaya, total(" TOTAL CODIGO RC Recibo", "", "500,00", "", ""),
        total(" TOTAL FECHA 06/03/2026", "100,00", "500,00", "", ""),
        total(" TOTAL GENERAL", "1310,00", "500,00", "", "50,00")};
    // The expected lines lose their trailing blanks in the same way as the file's, otherwise a
    // line ending in empty columns could not match.
    QStringList sinColas;
    for (const QString &e : esperadas)
        sinColas << ListadoDePrueba::SinCola(e);
    EXPECT_EQ(*l, sinColas) << l->join(QLatin1Char('\n')).toStdString();
}

TEST_P(NovedadesClientes, ByCodeAndDateBothCurrenciesTheLedgerAndTheFilters)
{
    LN::Pedido c = pedido("C");
    // With "2" each voucher prints both its amounts instead of those of its own currency. The
    // credit note, 50,00 alone in type F, now shows 5000,00 as well, and the general credits
    // become 5500,00 and 55,00.
    c.moneda = QStringLiteral("2");
    // Type C turns the nesting round: dates close inside their code, so 06/03/2026 has one total
    // under FA and another under RC.
    EXPECT_EQ(
        cuerpo(c),
        (QStringList{
            comprobante(izquierda(kUno, "FA 05/03/26 05/04/26 A 0001-00000123"), "1210,00", "",
                        "12,10", ""),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 05/03/2026", "1210,00", "", "12,10", ""),
            comprobante(izquierda(kUno, "FA 06/03/26 06/04/26 A 0001-00000125"), "", "", "", ""),
            comprobante(izquierda(kPaso, "FA 06/03/26 06/04/26 A 0001-00000127"), "100,00", "",
                        "1,00", ""),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 06/03/2026", "100,00", "", "1,00", ""),
            total(" TOTAL CODIGO FA Factura", "1310,00", "", "13,10", ""),
            comprobante(izquierda(kDos, "NC 05/03/26 05/04/26 A 0001-00000124"), "", "5000,00", "",
                        "50,00"),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 05/03/2026", "", "5000,00", "", "50,00"),
            total(" TOTAL CODIGO NC Nota Credito", "", "5000,00", "", "50,00"),
            comprobante(izquierda(kUno, "RC 06/03/26 06/04/26 A 0002-00000128"), "", "500,00", "",
                        "5,00"),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 06/03/2026", "", "500,00", "", "5,00"),
            total(" TOTAL CODIGO RC Recibo", "", "500,00", "", "5,00"),
            total(" TOTAL GENERAL", "1310,00", "5500,00", "13,10", "55,00")}));

    // The ledger: the invoice's head row and the receipt applied to it.
    for (const auto &[aplicado, codigo, total, interno] :
         {std::tuple{"000000000000", "FA", 1210.0, "000100000001"},
          std::tuple{"000100000001", "RC", 500.0, "000200000006"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,NROREALCLI,CABEZA,CODCABEZA,APLICADO,"
                           "CODAPLICAD,NROINTERNO,NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,"
                           "TOTALML,TOTALME,USUARIO) VALUES ('0000001','0000001','000100000001',"
                           "'FA',?,?,?,'000100000123','A',?,?,'L',?,0,'ANA')"),
            {QLatin1String(aplicado), QLatin1String(codigo), QLatin1String(interno),
             QDate(2026, 3, 5), QDate(2026, 4, 5), total}));
    // The detailed request lists the ledger's rows instead of the vouchers', with the last eight
    // digits of the applied number added: 000100000001 prints as 00000001. The receipt's row shows
    // the invoice's number and the date 05/03 because the ledger rows above were inserted with
    // them.
    LN::Pedido detallado = pedido("F");
    detallado.detallado = true;
    const QStringList libro = cuerpo(detallado);
    // Taking mid(0, 1) instead of the first element lets an empty listing fail the comparison
    // rather than read past the end of the list.
    EXPECT_EQ(libro.mid(0, 1), QStringList{comprobante(
                                   izquierda(kUno, "FA 05/03/26 05/04/26 A 0001-00000123 00000000"),
                                   "1210,00", "", "", "")})
        << "the head row shows zeros in the applied column";
    EXPECT_TRUE(libro.contains(comprobante(
        izquierda(kUno, "RC 05/03/26 05/04/26 A 0001-00000123 00000001"), "", "500,00", "", "")))
        << "an application row shows its head's number\n"
        << libro.join(QLatin1Char('\n')).toStdString();

    // Each filter on its own: the customer range, the branch, the codes, the user.
    LN::Pedido rango = pedido("F");
    // Equal bounds must select that one customer, so both ends of the range are inclusive.
    rango.desdeCliente = QStringLiteral("0000002");
    rango.hastaCliente = QStringLiteral("0000002");
    LN::Pedido sucursal = pedido("F");
    sucursal.sucursal = QStringLiteral("0002");
    LN::Pedido codigos = pedido("F");
    codigos.codigos = {QStringLiteral("NC")};
    LN::Pedido usuario = pedido("F");
    usuario.usuario = QStringLiteral("LUIS");
    // Inserted before any of the requests runs, so it also counts for the others: customer 0000002
    // now has 124 and 129 in the range case. Its code FA keeps it out of the case of the chosen
    // codes.
    voucher("0000002", "000100000007", "FA", "000100000129", 7, "L", 70, 0.7, "LUIS");
    // A quote in what the user typed reaches the statement as a value.
    LN::Pedido comilla = pedido("F");
    // Taken as a value this is just a lower bound beginning with 9 and a quote. Customers 0000001
    // and 0000002 sort below it and 9900001 above, hence the single voucher 127. Were the quote
    // read as part of the statement, the condition '1'='1' could let the other customers in.
    comilla.desdeCliente = QStringLiteral("9' OR '1'='1");
    const struct
    {
        const char *caso;
        LN::Pedido pedido;
        QStringList numeros;
    } casos[] = {
        {"the customer range", rango, {"0001-00000124", "0001-00000129"}},
        {"the branch of the internal number", sucursal, {"0002-00000128"}},
        {"the codes chosen", codigos, {"0001-00000124"}},
        {"the user", usuario, {"0001-00000129"}},
        {"a quote in the range", comilla, {"0001-00000127"}},
    };
    for (const auto &c : casos) {
        QStringList numeros;
        // Voucher lines begin with the customer's number and totals with a blank, so leaving out
        // blanks and rules keeps the vouchers. Offset 61 and length 13 cut out a number such as
        // 0001-00000124.
        for (const QString &linea : cuerpo(c.pedido))
            if (!linea.startsWith(QLatin1Char(' ')) && linea != ListadoDePrueba::kRaya)
                numeros << linea.mid(61, 13);
        EXPECT_EQ(numeros, c.numeros) << c.caso;
    }
}

TEST_P(NovedadesClientes, EachVoucherWithItsSuggestedEntryAndTheUnbalancedOnesAlone)
{
    // The invoice's model: the customer's account against sales and VAT; the receipt's does not
    // balance, its second line being of an amount the receipt does not have.
    DatosGenerales.ImpProv = QStringLiteral("T");
    // No WHERE: all customers get the same accounts, so the occasional customer's invoice has a
    // balanced entry too and drops out of the unbalanced listing.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUTACML='1301',IMPUTACME='1302',"
                           "IMPUTACRML='4101',IMPUTACRME='4102'"));
    // The key is SI561, two digits of model and two of line. Account "/" stands for the customer's
    // own and "@" for its sales account, here 1301 and 4101. The last field chooses the voucher's
    // amount: D takes the total and 1 takes GRAVT1.
    for (const auto &[clave, cuenta, lado, casilla] :
         {std::tuple{"SI5610101", "/", "D", "D"}, std::tuple{"SI5610102", "@", "H", "D"},
          std::tuple{"SI5610201", "1101", "D", "D"}, std::tuple{"SI5610202", "/", "H", "1"}})
        filaTablas(QLatin1String(clave), FilaCodificada({{1, QLatin1String(cuenta)},
                                                         {16, QLatin1String(lado)},
                                                         {17, QLatin1String(casilla)}}));
    // The rows already there for these codes are removed first, so that the ones written next,
    // which name an entry model, are the only rows under their keys.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI121FA','SI121RC')"));
    // Position 51 links a code to its model: 01 leads FA to the rows SI56101xx and 02 leads RC to
    // SI56102xx.
    for (const auto &[codigo, nombre, clase, signo, modelo] :
         {std::tuple{"FA", "Factura", "FC", "+", "01"},
          std::tuple{"RC", "Recibo", "RC", "-", "02"}})
        filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                   FilaCodificada({{1, QLatin1String(nombre)},
                                   {16, QLatin1String(clase)},
                                   {50, QStringLiteral("V")},
                                   {51, QLatin1String(modelo)},
                                   {60, QLatin1String(signo)}}));
    // The receipt's model debits the total, 500, and credits GRAVT1ML, 400, so its entry is 100
    // short and counts as unbalanced.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET TOTALML=500,GRAVT1ML=400 WHERE "
                           "NROINTERNO='000200000006'"));
    filaTablas(QStringLiteral("SI4311301"), QStringLiteral("DEUDORES"));
    filaTablas(QStringLiteral("SI4314101"), QStringLiteral("VENTAS"));
    LN::Pedido conLineas = pedido("F");
    conLineas.codigos = {QStringLiteral("FA"), QStringLiteral("RC")};
    conLineas.listaImputaciones = true;
    // The left part of an entry line is 9 + 12 + 1 + 28 + 1 + 32 = 83 characters, so its amounts
    // fall under those of the voucher above it.
    const auto linea = [](const char *cuenta, const char *nombre, const char *debe,
                          const char *haber, const char *debeME, const char *haberME) -> QString {
        return ListadoDePrueba::SinCola(
            QString(9, QLatin1Char(' ')) + QString::fromLatin1(cuenta).leftJustified(12) +
            QLatin1Char(' ') + QString::fromLatin1(nombre).leftJustified(28) + QLatin1Char(' ') +
            QString(12 + 1 + 19, QLatin1Char(' ')) + col(debe) + col(haber) + col(debeME) +
            col(haberME));
    };
    // Each group of eleven signs follows one blank, underlining the last eleven characters of a
    // 12-wide column; the first runs from 84 to 94.
    const QString regla = QString(80, QLatin1Char(' ')) +
                          QStringLiteral("    =========== =========== =========== ===========");
    // 76 blanks and the seven characters of the label again make 83.
    const auto suma = [](const char *a, const char *b, const char *c, const char *d) -> QString {
        return ListadoDePrueba::SinCola(QString(76, QLatin1Char(' ')) + QStringLiteral("TOTAL  ") +
                                        col(a) + col(b) + col(c) + col(d));
    };
    const QStringList todo = cuerpo(conLineas);
    // The block opens with a blank line and closes with its own sum. The voucher line shows only
    // its local 1210,00, while the entry carries both currencies, 12,10 included.
    EXPECT_EQ(todo.mid(0, 6),
              (QStringList{comprobante(izquierda(kUno, "FA 05/03/26 05/04/26 A 0001-00000123"),
                                       "1210,00", "", "", ""),
                           QString(), linea("1301", "DEUDORES", "1210,00", "", "12,10", ""),
                           linea("4101", "VENTAS", "", "1210,00", "", "12,10"), regla,
                           suma("1210,00", "1210,00", "12,10", "12,10")}))
        << todo.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(todo.value(6), ListadoDePrueba::kRaya) << "no blank line after the block";

    LN::Pedido desbalanceados = conLineas;
    // Only vouchers whose entry does not balance remain. Voucher lines are recognised by their
    // first digit, 0 or 9, because entry lines, sums and totals begin with blanks and rules with
    // neither digit.
    desbalanceados.sinBalanceo = true;
    QStringList numeros;
    for (const QString &l : cuerpo(desbalanceados))
        if (l.startsWith(QLatin1Char('0')) || l.startsWith(QLatin1Char('9')))
            numeros << l.mid(61, 13);
    EXPECT_EQ(numeros, QStringList{QStringLiteral("0002-00000128")})
        << "balanced vouchers and the annulled one (whose entry is empty) are left out";
    const QStringList sinBalanceo = cuerpo(desbalanceados);
    // The filter acts before the totals are added up: only the receipt's 500,00 is left, with
    // nothing of the invoices' 1210 and 100 on the debit side.
    EXPECT_TRUE(sinBalanceo.contains(total(" TOTAL GENERAL", "", "500,00", "", "")))
        << "nor do they count in the totals";
}

TEST_P(NovedadesClientes, RetentionsByReceiptOrCertificateDateWithTheirSummaryNames)
{
    // The receipt of the month with three retentions; another of February certified in March.
    retencion("000200000006", "G", "00", "CERT-1", QDate(2026, 3, 10), 12.5);
    // Written as 1.234.567,89 it takes 12 characters and the column has 9, so the line prints
    // stars. The total still adds the full value: 1.234.567,89 + 12,50 + 30,00 = 1.234.610,39.
    retencion("000200000006", "B", "01", "CERT-2", QDate(2026, 3, 10), 1234567.89);
    retencion("000200000006", "I", "00", "CERT-3", QDate(2026, 3, 11), 30);
    // The helper can only issue vouchers in March, so the receipt is inserted there and then moved
    // to 27 February. Its certificate, dated 2 March, is what brings it into the month in one
    // order and leaves it out in the other.
    voucher("0000001", "000200000008", "RC", "000200000130", 6, "L", 80, 0.8);
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE CTACLICOMP SET FECEMISION=? WHERE NROINTERNO='000200000008'"),
        {QDate(2026, 2, 27)}));
    retencion("000200000008", "G", "00", "CERT-4", QDate(2026, 3, 2), 7);
    // The receipt's date comes first and the certificate's after the regime. A jurisdiction stored
    // as 00 is expected blank, which is why the callers pass an empty text for it.
    const auto detalle = [](const char *fecha, const char *numero, const char *carta,
                            const char *fechaRet, const char *nombre, const char *jur,
                            const char *importe) -> QString {
        return QStringLiteral("0000001 CLIENTE UNO                RC ") + QLatin1String(fecha) +
               QStringLiteral(" A ") + QLatin1String(numero) + QLatin1Char(' ') +
               QString::fromLatin1(carta).leftJustified(16) + QStringLiteral(" 078 ") +
               QLatin1String(fechaRet) + QLatin1Char(' ') +
               QString::fromLatin1(nombre).leftJustified(25) + QLatin1Char(' ') +
               QString::fromLatin1(jur).leftJustified(2) + QLatin1Char(' ') + col(importe, 9);
    };
    // The label is padded to 119 and the amount takes 12, so the total ends at 131 just as the
    // 9-wide amount of a detail line does.
    const auto totalR = [](const QString &rotulo, const char *importe) -> QString {
        return rotulo.leftJustified(119) + col(importe);
    };
    // A retention too wide for its 9 columns prints as stars rather than its right digits.
    EXPECT_EQ(
        cuerpo(pedido("R")),
        (QStringList{
            detalle("06/03/26", "0002-00000128", "CERT-2", "10/03/26", "Ingresos Brutos", "01",
                    "*********"),
            detalle("06/03/26", "0002-00000128", "CERT-1", "10/03/26", "Ganancias", "", "12,50"),
            detalle("06/03/26", "0002-00000128", "CERT-3", "11/03/26", "I.V.A.", "", "30,00"),
            ListadoDePrueba::kRaya,
            totalR(QStringLiteral(" TOTAL FECHA 06/03/2026"), "1.234.610,39"),
            totalR(QStringLiteral(" TOTAL GENERAL"), "1.234.610,39")}));
    LN::Pedido certificado = pedido("R");
    // With "E" the certificate's date selects, sorts and groups the lines; the receipt's date is
    // still printed but no longer decides. That brings in CERT-4, and with type G alone the total
    // is 7,00 + 12,50 = 19,50.
    certificado.orden = QStringLiteral("E");
    certificado.retenciones = {QStringLiteral("G")};
    EXPECT_EQ(
        cuerpo(certificado),
        (QStringList{
            detalle("27/02/26", "0002-00000130", "CERT-4", "02/03/26", "Ganancias", "", "7,00"),
            ListadoDePrueba::kRaya, totalR(QStringLiteral(" TOTAL FECHA 02/03/2026"), "7,00"),
            detalle("06/03/26", "0002-00000128", "CERT-1", "10/03/26", "Ganancias", "", "12,50"),
            ListadoDePrueba::kRaya, totalR(QStringLiteral(" TOTAL FECHA 10/03/2026"), "12,50"),
            totalR(QStringLiteral(" TOTAL GENERAL"), "19,50")}))
        << "by the certificate's date, a receipt of February included";

    LN::Pedido ninguna = pedido("R");
    ninguna.retenciones.clear();
    // Starts as true so that the false expected below can only have been set by the call.
    bool impreso = true;
    EXPECT_FALSE(listo(ninguna, impreso).has_value()) << "no type chosen lists nothing";
    EXPECT_FALSE(impreso);
}

TEST_P(NovedadesClientes, PerceptionsWithTheProvinceTheSituationAndTheRate)
{
    // Provinces are looked up under SI031 and the jurisdiction. Code 77, used below, gets no row,
    // so its line must come out with the name blank and its amount still added.
    filaTablas(QStringLiteral("SI03101"), QStringLiteral("BUENOS AIRES"));
    filaTablas(QStringLiteral("SI03102"), QStringLiteral("CATAMARCA"));
    // The three rows cover how a situation prints: 2 and 0 become Multilateral and No Inscripto,
    // while 9 has no name and prints as it is. The credit note's 10 is subtracted, so the first
    // date adds up to 1500,50 - 10,00 = 1.490,50.
    percepcion("0000001", "000100000001", "FA", "01", "2", 1500.5, 3.5);
    percepcion("0000002", "000100000002", "NC", "02", "9", 10, 1);
    percepcion("9900001", "000100000005", "FA", "77", "0", 2, 2);
    const auto detalle = [](const char *cliente, const char *codigo, const char *fecha,
                            const char *numero, const char *provincia, const char *situacion,
                            const char *importe, const char *alicuota) -> QString {
        return QLatin1String(cliente) + QLatin1Char(' ') + QLatin1String(codigo) +
               QLatin1Char(' ') + QLatin1String(fecha) + QStringLiteral("  A ") +
               QLatin1String(numero) + QLatin1Char(' ') +
               QString::fromLatin1(provincia).leftJustified(20) + QLatin1Char(' ') +
               QString::fromLatin1(situacion).leftJustified(12) + QStringLiteral("  ") +
               col(importe) + QStringLiteral("    ") + col(alicuota, 6);
    };
    // In a detail line the fields before the amount also add up to 103 characters, so total and
    // detail amounts share a column. The rate after it is never totalled.
    const auto totalP = [](const char *rotulo, const char *importe) -> QString {
        return QString::fromLatin1(rotulo).leftJustified(103) + col(importe);
    };
    EXPECT_EQ(
        cuerpo(pedido("P")),
        (QStringList{detalle("0000001 CLIENTE UNO                   ", "FA", "05/03/26",
                             "0001-00000123", "BUENOS AIRES", "Multilateral", "1.500,50", "3,50"),
                     detalle("0000002 CLIENTE DOS                   ", "NC", "05/03/26",
                             "0001-00000124", "CATAMARCA", "9", "-10,00", "1,00"),
                     ListadoDePrueba::kRaya, totalP(" TOTAL FECHA 05/03/2026", "1.490,50"),
                     detalle("9900001 CLIENTE DE PASO               ", "FA", "06/03/26",
                             "0001-00000127", "", "No Inscripto", "2,00", "2,00"),
                     ListadoDePrueba::kRaya, totalP(" TOTAL FECHA 06/03/2026", "2,00"),
                     totalP(" TOTAL GENERAL", "1.492,50")}))
        << "a credit note's perception negative; an unknown province blank";
}

TEST_P(NovedadesClientes, EachLevelPrintsItsLinesOfEveryType)
{
    // One retention and one perception are enough for types R and P: each gives a single line, so
    // the levels can be told apart by the totals printed after it.
    retencion("000200000006", "G", "00", "CERT-1", QDate(2026, 3, 10), 12.5);
    percepcion("0000001", "000100000001", "FA", "01", "1", 15, 3);
    // Each body line as a letter: d a voucher, - a rule, c a code's total, f a date's, g the
    // general one.
    const auto forma = [this](const char *tipo, int nivel) {
        LN::Pedido p = pedido(tipo);
        p.nivel = nivel;
        QString letras;
        // The order of the tests does not matter, but the last branch takes whatever is left. An
        // unexpected line therefore shows as an extra d instead of going unnoticed.
        for (const QString &l : cuerpo(p))
            letras += l == ListadoDePrueba::kRaya                     ? '-'
                      : l.startsWith(QLatin1String(" TOTAL CODIGO"))  ? 'c'
                      : l.startsWith(QLatin1String(" TOTAL FECHA"))   ? 'f'
                      : l.startsWith(QLatin1String(" TOTAL GENERAL")) ? 'g'
                                                                      : 'd';
        return letras;
    };
    // Levels 1 and 2 print the general total alone and 3 adds the vouchers, five of them in type
    // F. Level 4 adds the rule and the inner total, the code's in F and the date's in C, and 5 the
    // outer one. Level 6 prints in F what 5 does. The map's keys hold pointers to literals, so the
    // cases run in no particular order.
    const std::map<std::pair<const char *, int>, const char *> casos{
        {{"F", 1}, "g"},
        {{"F", 2}, "g"},
        {{"F", 3}, "dddddg"},
        {{"F", 4}, "d-cd-cdd-cd-cg"},
        {{"F", 5}, "d-cd-cfdd-cd-cfg"},
        {{"F", 6}, "d-cd-cfdd-cd-cfg"},
        {{"C", 4}, "d-fdd-fd-fd-fg"},
        {{"C", 5}, "d-fdd-fcd-fcd-fcg"},
        {{"R", 3}, "dg"},
        {{"R", 4}, "d-fg"},
        {{"P", 2}, "g"},
        {{"P", 6}, "d-fg"},
    };
    for (const auto &[caso, esperada] : casos)
        EXPECT_EQ(forma(caso.first, caso.second), QLatin1String(esperada))
            << caso.first << " " << caso.second;
}

TEST_P(NovedadesClientes, NothingToListTheLastPageAndTheCancel)
{
    LN::Pedido vacio = pedido("F");
    // A single day with no voucher. Not even the heading may be left as output, and impreso has to
    // change from true to false.
    vacio.desde = vacio.hasta = QDate(2026, 2, 1);
    bool impreso = true;
    EXPECT_FALSE(listo(vacio, impreso).has_value()) << "no output at all, even at level 1";
    EXPECT_FALSE(impreso);

    // Twelve lines a page hold the heading and one voucher: the listing stops after page 2.
    const std::optional<QStringList> dos = listo(pedido("F"), impreso, 18, 2);
    // Stopping at the last page asked for counts as a successful print, unlike a cancel: the
    // output is kept, it ends without the general total, and the second page repeats the page
    // number but not the ranges.
    ASSERT_TRUE(dos.has_value());
    EXPECT_TRUE(impreso);
    EXPECT_EQ(dos->filter(QStringLiteral("Hoja Nro:")).size(), 2);
    EXPECT_FALSE(dos->join(QLatin1Char('\n')).contains(QStringLiteral("TOTAL GENERAL")));
    EXPECT_EQ(dos->filter(QStringLiteral("Desde-Hasta Fecha")).size(), 1)
        << "the ranges on the first page only";

    int filas = 0;
    // The callback answers true on its third call only, when the listing is already under way, so
    // what had been produced until then has to be discarded as well.
    EXPECT_FALSE(listo(pedido("F"), impreso, 72, 0, [&filas] { return ++filas == 3; }))
        << "a cancel confirmed drops the output";
    EXPECT_FALSE(impreso);
}

// The entries of the imputation listing: invoices of code "FI" whose model debits the customer
// ("/") and credits sales ("@") and VAT ("2105"), with a bonus that comes out negative and two
// lines of one account.
class NovedadesImputaciones : public NovedadesClientes
{
protected:
    void SetUp() override
    {
        NovedadesClientes::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.ImpProv = QStringLiteral("T");
        cuentas();
        // On the invoice's amounts the model gives 120 debit for the customer, 100 credit for
        // sales, 21 and 4 credit for VAT and -5 credit for the bonus, which turns into 5 debit:
        // 125 on each side. Each $ of the mask takes the character in the same place of the
        // customer's account, so 1234$$$$$$$$ over ABCD56789012 gives 123456789012.
        modelo("01", {{"/", "D", "D"},
                      {"@", "H", "1"},
                      {"2105", "H", "3"},
                      {"2105", "H", "4"},
                      {"1234$$$$$$$$", "H", "G"}});
        filaTablas(QStringLiteral("SI121FI"), FilaCodificada({{1, QStringLiteral("Factura Imp")},
                                                              {16, QStringLiteral("FC")},
                                                              {50, QStringLiteral("V")},
                                                              {51, QStringLiteral("01")},
                                                              {60, QStringLiteral("+")}}));
        // Names of the cost centres, kept under SI441 and the centre's code; the totals by centre
        // print them. Whether an account takes a centre at all is the S or N written after the 30
        // characters of its name in the rows below.
        filaTablas(QStringLiteral("SI441CC1"), QStringLiteral("VENTAS CENTRO"));
        filaTablas(QStringLiteral("SI441CC9"), QStringLiteral("CLIENTES CENTRO"));
        // The customer's and the sales accounts take a cost centre; VAT's does not.
        for (const auto &[cuenta, nombre, centro] :
             {std::tuple{"ABCD56789012", "DEUDORES", "S"}, std::tuple{"4101", "VENTAS", "S"},
              std::tuple{"2105", "IVA DEBITO", "N"},
              std::tuple{"123456789012", "BONIFICACIONES", "N"}})
            filaTablas(QStringLiteral("SI431") + QLatin1String(cuenta),
                       QString::fromLatin1(nombre).leftJustified(30) + QLatin1String(centro));
        factura("0000001", "000100000011", "000100000211", 9);
    }
    // Every customer's own and sales accounts with their cost centres.
    void cuentas()
    {
        // CC9 goes with the customer's own account and CC1 with its sales account. The update
        // reaches only the customers already in the table, so a test that adds customers has to
        // call this again.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUTACML='ABCD56789012',IMPUTACME='1302',"
                               "IMPUTACRML='4101',IMPUTACRME='4102',CCOSTOSML='CC9',"
                               "CCOSTOSRML='CC1'"));
    }
    // Writes the model's lines numbered from 01 in the order given. The number fills two digits of
    // the key, so a model holds at most 99 lines; a hundredth would lengthen the key.
    void modelo(const char *codigo,
                std::initializer_list<std::tuple<const char *, const char *, const char *>> filas)
    {
        int n = 0;
        for (const auto &[cuenta, lado, casilla] : filas)
            filaTablas(QStringLiteral("SI561") + QLatin1String(codigo) +
                           QString::number(++n).rightJustified(2, QLatin1Char('0')),
                       FilaCodificada({{1, QLatin1String(cuenta)},
                                       {16, QLatin1String(lado)},
                                       {17, QLatin1String(casilla)}}));
    }
    // 100 net, 21 and 4 of VAT, a bonus of -5: 120 in all.
    void factura(const char *cliente, const char *interno, const char *nroReal, int dia)
    {
        // The total must agree with the amounts set by the update that follows: 100 + 21 + 4 - 5 =
        // 120, and 1 + 0.21 + 0.04 - 0.05 = 1.20 in the foreign currency. Otherwise the suggested
        // entry would not balance.
        voucher(cliente, interno, "FI", nroReal, dia, "L", 120, 1.2);
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET GRAVT1ML=100,IVAT1ML=21,IVANOIT1ML=4,"
                               "BONIFICML=-5,GRAVT1ME=1,IVAT1ME=0.21,IVANOIT1ME=0.04,"
                               "BONIFICME=-0.05 WHERE NROINTERNO='") +
                QLatin1String(interno) + QLatin1Char('\''));
    }
    // Order "I" puts the account first on the line and as the outer group; "C" puts the cost
    // centre first.
    static LN::Pedido imputaciones(const char *orden = "I")
    {
        LN::Pedido p = pedido("I");
        p.codigos = {QStringLiteral("FI")};
        p.orden = QLatin1String(orden);
        return p;
    }
};

// The left part of an entry line: the two keys, the customer and the voucher.
QString renglon(const char *primera, const char *segunda, const char *cliente, const char *nombre,
                const char *numero)
{
    // 12 + 1 + 12 + 2 places the customer's number at 27, where the comparison with the suggested
    // entry reads it, and the whole adds up to 83, where the amounts begin.
    return QString::fromLatin1(primera).leftJustified(12) + QLatin1Char(' ') +
           QString::fromLatin1(segunda).leftJustified(12) + QStringLiteral("  ") +
           QString::fromLatin1(cliente).leftJustified(8) +
           QString::fromLatin1(nombre).leftJustified(32) + QStringLiteral(" A ") +
           QLatin1String(numero);
}

TEST_P(NovedadesImputaciones, EachEntryLineByAccountCostCentreAndDateAsWrittenByHand)
{
    // Accounts come in text order, so 4101 stands before ABCD56789012. Totals close from the
    // inside out, date, cost centre and account, and an account without a centre skips the
    // centre's. Debits 5 + 120 and credits 25 + 100 both reach 125,00.
    EXPECT_EQ(
        cuerpo(imputaciones()),
        (QStringList{
            // The mask takes characters 5 to 12 of the customer's account; the bonus, negative,
            // stands on the other side.
            comprobante(renglon("123456789012", "", "0000001", "CLIENTE UNO", "0001-00000211"),
                        "5,00", "", "0,05", ""),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 09/03/2026", "5,00", "", "0,05", ""),
            total(" TOTAL IMPUTACION 123456789012 BONIFICACIONES", "5,00", "", "0,05", ""),
            // Both VAT lines of one account and side, as one.
            comprobante(renglon("2105", "", "0000001", "CLIENTE UNO", "0001-00000211"), "", "25,00",
                        "", "0,25"),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 09/03/2026", "", "25,00", "", "0,25"),
            total(" TOTAL IMPUTACION 2105         IVA DEBITO", "", "25,00", "", "0,25"),
            comprobante(renglon("4101", "CC1", "0000001", "CLIENTE UNO", "0001-00000211"), "",
                        "100,00", "", "1,00"),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 09/03/2026", "", "100,00", "", "1,00"),
            total(" TOTAL CENTRO DE COSTOS CC1 VENTAS CENTRO", "", "100,00", "", "1,00"),
            total(" TOTAL IMPUTACION 4101         VENTAS", "", "100,00", "", "1,00"),
            comprobante(renglon("ABCD56789012", "CC9", "0000001", "CLIENTE UNO", "0001-00000211"),
                        "120,00", "", "1,20", ""),
            ListadoDePrueba::kRaya, total(" TOTAL FECHA 09/03/2026", "120,00", "", "1,20", ""),
            total(" TOTAL CENTRO DE COSTOS CC9 CLIENTES CENTRO", "120,00", "", "1,20", ""),
            total(" TOTAL IMPUTACION ABCD56789012 DEUDORES", "120,00", "", "1,20", ""),
            total(" TOTAL GENERAL", "125,00", "125,00", "1,25", "1,25")}));
}

TEST_P(NovedadesImputaciones, WholeKeysTheOrderTheRangesAndTheSuggestedEntry)
{
    // Customers "123" and "1234" with vouchers of one number: their lines stay apart.
    cliente("123", "CIENTO VEINTITRES");
    cliente("1234", "MIL DOSCIENTOS");
    // Repeated because the two customers were created after SetUp had handed out the accounts;
    // without it their "/" and "@" would have none of these to stand for.
    cuentas();
    // Both invoices print the same number, 0001-00000212, and one customer's number is the start
    // of the other's. Lines joined by voucher number, or by a shortened customer number, would
    // merge into one of 200,00.
    factura("123", "000100000012", "000100000212", 9);
    factura("1234", "000100000013", "000100000212", 9);
    LN::Pedido p = imputaciones();
    // Equal bounds keep one account, and level 3 leaves only its lines and the general total:
    // three invoices of 100 make 300,00.
    p.desdeCuenta = QStringLiteral("4101");
    p.hastaCuenta = QStringLiteral("4101");
    p.nivel = 3;
    EXPECT_EQ(cuerpo(p),
              (QStringList{
                  comprobante(renglon("4101", "CC1", "0000001", "CLIENTE UNO", "0001-00000211"), "",
                              "100,00", "", "1,00"),
                  comprobante(renglon("4101", "CC1", "123", "CIENTO VEINTITRES", "0001-00000212"),
                              "", "100,00", "", "1,00"),
                  comprobante(renglon("4101", "CC1", "1234", "MIL DOSCIENTOS", "0001-00000212"), "",
                              "100,00", "", "1,00"),
                  total(" TOTAL GENERAL", "", "300,00", "", "3,00")}));

    // Order "C": the cost centre first on every line, its totals outside the accounts'.
    LN::Pedido c = imputaciones("C");
    // Compared as text, CC1 and CC9 are above "CC" and an empty centre is below it. The VAT and
    // bonus lines therefore drop out, and the general total no longer balances: 360,00 against
    // 300,00.
    c.desdeCentro = QStringLiteral("CC");
    c.nivel = 6;
    const QStringList porCentro = cuerpo(c);
    EXPECT_EQ(porCentro.value(0),
              comprobante(renglon("CC1", "4101", "0000001", "CLIENTE UNO", "0001-00000211"), "",
                          "100,00", "", "1,00"));
    EXPECT_EQ(
        porCentro.filter(QStringLiteral(" TOTAL ")),
        (QStringList{total(" TOTAL FECHA 09/03/2026", "", "300,00", "", "3,00"),
                     total(" TOTAL IMPUTACION 4101         VENTAS", "", "300,00", "", "3,00"),
                     total(" TOTAL CENTRO DE COSTOS CC1 VENTAS CENTRO", "", "300,00", "", "3,00"),
                     total(" TOTAL FECHA 09/03/2026", "360,00", "", "3,60", ""),
                     total(" TOTAL IMPUTACION ABCD56789012 DEUDORES", "360,00", "", "3,60", ""),
                     total(" TOTAL CENTRO DE COSTOS CC9 CLIENTES CENTRO", "360,00", "", "3,60", ""),
                     total(" TOTAL GENERAL", "360,00", "300,00", "3,60", "3,00")}))
        << "lines without a cost centre are below the range's lower bound";

    // A voucher's lines are those of the entry its window suggests, side by side.
    auto tabla = std::make_unique<RutinasDorsel::TablaImputaciones>();
    // The entry is built directly for customer 123's invoice and then compared with the lines the
    // listing prints for it. The two agree only if both join the VAT lines into one of 25 and
    // carry the bonus as a debit of 5.
    RutinasDorsel::ArmoImputacionesCliente(QStringLiteral("123"), QStringLiteral("000100000012"),
                                           QStringLiteral("FI"), *tabla);
    // Multisets, because the order may differ between the two while a repeated line still has to
    // appear the same number of times in each.
    std::multiset<QString> sugeridas, listadas;
    using namespace RutinasDorsel::Imputacion;
    // Rows of the table with a blank account are skipped. The amounts go through a number on both
    // sides, so 120,00 on paper and the table's own writing compare as equal.
    for (const auto &fila : *tabla)
        if (!fila[Cuenta].trimmed().isEmpty())
            sugeridas.insert(fila[Cuenta].trimmed() + QLatin1Char('|') + fila[DH] +
                             QLatin1Char('|') +
                             QString::number(RutinasGenerales::ConviertoNumero(fila[ImporteML])));
    LN::Pedido todas = imputaciones();
    todas.desdeCliente = todas.hastaCliente = QStringLiteral("123");
    for (const QString &l : cuerpo(todas))
        if (l.mid(27, 8).trimmed() == QLatin1String("123")) {
            // An entry line has its local amount on one side only, so a blank in 83 to 94 means
            // the credit, read from 95.
            const bool debe = !l.mid(83, 12).trimmed().isEmpty();
            listadas.insert(l.left(12).trimmed() +
                            (debe ? QStringLiteral("|D|") : QStringLiteral("|H|")) +
                            QString::number(RutinasGenerales::ConviertoNumero(
                                l.mid(debe ? 83 : 95, 12).trimmed())));
        }
    EXPECT_EQ(listadas, sugeridas);
}

TEST_P(NovedadesImputaciones, EachLevelPrintsItsLines)
{
    // A second invoice on another day; the invoices of a code without a model add nothing.
    factura("0000001", "000100000014", "000100000214", 10);
    // Each body line as a letter: d an entry line, - a rule, f a date's total, c a cost
    // centre's, i an account's, g the general one.
    const auto forma = [this](int nivel) {
        LN::Pedido p = imputaciones();
        // The FA invoices fall in the same month, but their code has no entry model here; asking
        // for them must change nothing in the expected letters.
        p.codigos << QStringLiteral("FA");
        p.nivel = nivel;
        QString letras;
        for (const QString &l : cuerpo(p))
            letras += l == ListadoDePrueba::kRaya                        ? '-'
                      : l.startsWith(QLatin1String(" TOTAL FECHA"))      ? 'f'
                      : l.startsWith(QLatin1String(" TOTAL CENTRO"))     ? 'c'
                      : l.startsWith(QLatin1String(" TOTAL IMPUTACION")) ? 'i'
                      : l.startsWith(QLatin1String(" TOTAL GENERAL"))    ? 'g'
                                                                         : 'd';
        return letras;
    };
    // Four accounts, two dates each; the cost centres of the sales and the customer's accounts.
    const std::pair<int, const char *> casos[] = {
        {2, "g"},
        {3, "ddddddddg"},
        {4, "d-fd-fd-fd-fd-fd-fd-fd-fg"},
        {5, "d-fd-fd-fd-fd-fd-fcd-fd-fcg"},
        {6, "d-fd-fid-fd-fid-fd-fcid-fd-fcig"},
    };
    // Two invoices over four accounts give eight lines, each alone in its account and date, hence
    // eight "d-f" at level 4. Level 5 adds c after the second date of the two accounts with a
    // centre, and 6 adds i after that of all four.
    for (const auto &[nivel, esperada] : casos)
        EXPECT_EQ(forma(nivel), QLatin1String(esperada)) << nivel;
}

TEST_P(NovedadesImputaciones, AGoodsInvoicePutsItsNetOnItsArticlesWithTheRoundingOnTheLargest)
{
    // Code "FM" moves goods: its net comes from the items, whose 3 x 33.33 leave a cent of the
    // voucher's 100.00 for the last of the equal largest sales lines.
    modelo("02", {{"/", "D", "D"}, {"@", "H", "1"}});
    // Position 51 points to model 02, which has only the customer and the sales line. Sales is the
    // line that gets spread over the articles.
    filaTablas(QStringLiteral("SI121FM"), FilaCodificada({{1, QStringLiteral("Factura Merc")},
                                                          {16, QStringLiteral("FC")},
                                                          {22, QStringLiteral("S")},
                                                          {26, QStringLiteral("S")},
                                                          {50, QStringLiteral("V")},
                                                          {51, QStringLiteral("02")},
                                                          {60, QStringLiteral("+")}}));
    voucher("0000002", "000100000021", "FM", "000100000221", 12, "L", 100, 1);
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET GRAVT1ML=100,GRAVT1ME=1 WHERE "
                           "NROINTERNO='000100000021'"));
    // ART1 has a sales account and ART2 an empty one. In the expected lines ART2's share stands
    // under the article's own number in place of an account.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,IMPVENTA) VALUES ('ART1','4110'),"
                           "('ART2','')"));
    // Header and items share date, code, number and letter, and the number is the voucher's
    // internal one, not the printed one.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,MONEDAORIG,"
                       "COTIZACION) VALUES (?,'FM','000100000021','A','0000002','L',100)"),
        {QDate(2026, 3, 12)}));
    for (const auto &[renglon, articulo] :
         {std::pair{"0001", "ART1"}, std::pair{"0002", "ART1"}, std::pair{"0003", "ART2"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,"
                           "TASA,UNIDADES,GRAVT1ML,GRAVT1ME) VALUES (?,'FM','000100000021','A',?,"
                           "?,'S','1',1,33.33,0.33)"),
            {QDate(2026, 3, 12), QLatin1String(renglon), QLatin1String(articulo)}));
    LN::Pedido p = imputaciones();
    p.codigos = {QStringLiteral("FM")};
    p.nivel = 3;
    // The items add up to 99,99 and the missing cent goes to the third, 33,34. It is placed while
    // the three lines are still separate: had ART1's two been joined first, the largest would be
    // their 66,66 and the cent would fall there. The foreign amounts do the same, 0,66 and 0,34.
    EXPECT_EQ(
        cuerpo(p),
        (QStringList{
            comprobante(renglon("4110", "", "0000002", "CLIENTE DOS", "0001-00000221"), "", "66,66",
                        "", "0,66"),
            comprobante(renglon("ABCD56789012", "CC9", "0000002", "CLIENTE DOS", "0001-00000221"),
                        "100,00", "", "1,00", ""),
            comprobante(renglon("ART2", "", "0000002", "CLIENTE DOS", "0001-00000221"), "", "33,34",
                        "", "0,34"),
            total(" TOTAL GENERAL", "100,00", "100,00", "1,00", "1,00")}));
}

TEST_P(NovedadesImputaciones, BeyondTheLinesItHoldsItSaysSoAndListsNothing)
{
    // 99 lines of accounts of their own a voucher: 203 vouchers make 20,097 keys.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI56101%'"));
    // The accounts run from 91 to 999 and no two are alike, so none of a voucher's lines can be
    // joined with another. All debit the total, which is 1 and not zero.
    for (int n = 1; n <= 99; ++n)
        filaTablas(QStringLiteral("SI56101") +
                       QString::number(n).rightJustified(2, QLatin1Char('0')),
                   FilaCodificada({{1, QStringLiteral("9") + QString::number(n)},
                                   {16, QStringLiteral("D")},
                                   {17, QStringLiteral("D")}}));
    {
        // A single transaction holds the 203 inserts, instead of a commit for each.
        Transaccion t(*ConexionGestion);
        for (int v = 0; v < 203; ++v) {
            // Gives 000200000000 onwards, used both as internal and as printed number, so each
            // voucher stays distinct. The array is a named variable because voucher receives a
            // plain pointer into it.
            const QByteArray interno = QByteArray::number(200000000 + v).rightJustified(12, '0');
            voucher("0000001", interno.constData(), "FI", interno.constData(), 10, "L", 1, 0);
        }
        ASSERT_TRUE(t.commit());
    }
    bool impreso = true;
    EXPECT_FALSE(listo(imputaciones(), impreso).has_value());
    EXPECT_FALSE(impreso);
    // Comparing the whole list also checks that the message appears exactly once.
    EXPECT_EQ(dialogos.textos(), QStringList{LN::kSinLugar});
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Novedades")});
}

// A plain test, not one per engine: it works on tables in memory and needs no connection.
TEST(NovedadesClientesResumen, TheSummaryRowsOfRetentionsAndPerceptions)
{
    const struct DatosGenerales datos = DatosGenerales;
    // The guard puts the settings back on leaving the test by whatever path, including a failed
    // assertion that returns early.
    const auto repongo = qScopeGuard([&datos] { DatosGenerales = datos; });
    DatosGenerales.PAIS.clear();
    DatosGenerales.DecimalImporte = 2;
    ArregloLineas tabla;
    RutinasDorsel::ArmoMatrizRetenciones(tabla);
    // Two blanks as jurisdiction count as 00: the sum is found below under G00, where 10 and 2.5
    // make 12.5.
    EXPECT_EQ(LN::AcumularRetencion(tabla, QStringLiteral("G"), QStringLiteral("  "), 10),
              QStringLiteral("Ganancias"));
    EXPECT_EQ(LN::AcumularRetencion(tabla, QStringLiteral("G"), QStringLiteral("  "), 2.5),
              QStringLiteral("Ganancias"));
    EXPECT_EQ(LN::AcumularRetencion(tabla, QStringLiteral("Z"), QString(), 1), QString())
        << "a type without a row";
    // 33 jurisdictions of gross income, each in its own row; a 34th finds none.
    for (int j = 1; j <= 33; ++j)
        EXPECT_EQ(LN::AcumularRetencion(tabla, QStringLiteral("B"),
                                        QString::number(j).rightJustified(2, QLatin1Char('0')), j),
                  QStringLiteral("Ingresos Brutos"));
    // Adds to the row that the loop gave to 05, which held 5, and leaves it at 6. The next call
    // asks for a row when all 33 are taken and gets an empty name.
    EXPECT_EQ(LN::AcumularRetencion(tabla, QStringLiteral("B"), QStringLiteral("05"), 1),
              QStringLiteral("Ingresos Brutos"))
        << "a jurisdiction already seen";
    EXPECT_EQ(LN::AcumularRetencion(tabla, QStringLiteral("B"), QStringLiteral("34"), 1),
              QString());
    // Column 5 holds the type, column 1 the jurisdiction and column 3 the sum. Rows whose sum is
    // empty have received nothing and are left out.
    std::map<QString, double> sumas;
    for (int i = 0; i < tabla.Filas(); ++i)
        if (!tabla(i, 3).isEmpty())
            sumas[tabla(i, 5) + tabla(i, 1)] = tabla(i, 3).toDouble();
    EXPECT_DOUBLE_EQ(sumas[QStringLiteral("G00")], 12.5);
    EXPECT_DOUBLE_EQ(sumas[QStringLiteral("B05")], 6);
    // One row of G and 33 of B. Any other row would mean that the unknown type Z or the 34th
    // jurisdiction had been added somewhere.
    EXPECT_EQ(sumas.size(), 34u);

    ArregloLineas provincias;
    // The second row is left empty on purpose: its blank code equals an empty jurisdiction, so a
    // plain search by code would find it and add the 1 there.
    provincias.Redimensiono(2, 11);
    provincias(0, RutinasDorsel::kProvCodigo) = QStringLiteral("01");
    provincias(0, RutinasDorsel::kProvNombre) = QStringLiteral("BUENOS AIRES");
    EXPECT_EQ(LN::AcumularPercepcion(provincias, QStringLiteral("01"), -3),
              QStringLiteral("BUENOS AIRES"));
    EXPECT_EQ(LN::AcumularPercepcion(provincias, QString(), 1), QString())
        << "an empty jurisdiction is no province, not even an empty row";
    // The first province keeps the negative amount with its sign, and the empty row's sum stays
    // blank instead of becoming a number.
    EXPECT_DOUBLE_EQ(provincias(0, 2).toDouble(), -3);
    EXPECT_TRUE(provincias(1, 2).isEmpty());
}

// Parameterised tests run only for the suites instantiated by name, so the derived class needs its
// own line although it inherits from the first.
TMOX_MOTORES_DE_PRUEBA(NovedadesClientes);
TMOX_MOTORES_DE_PRUEBA(NovedadesImputaciones);

} // namespace
