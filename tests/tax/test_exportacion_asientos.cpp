// The documents an accounting entry export reads on each side, and the entry lines they give:
// customer vouchers with the goods items of the same codes, stock items, supplier vouchers with
// their allocation lines; on SQLite and on PostgreSQL.

#include "../common/EmpresaConImpuestos.h"
#include "../purchasing/imports/RegistrosDeAsiento.h"
#include "CancelacionDePrueba.h"
#include "CodePage.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "ContabilidadDePrueba.h"
#include "CorridaAsientos.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "ExportacionAsientos.h"
#include "FRMAsiento.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ExportacionAsientos;

// The day of the customer and goods vouchers, and the last day of the period that pedido() asks
// for. It is also where the "260310" that opens the detailed keys comes from, so changing it means
// changing those texts too.
const QDate kDia(2026, 3, 10);

// A line as "key without trailing blanks|local|foreign|party".
QString linea(const Renglon &r)
{
    // A copy, because the line belongs to the reading's own table and is const here. Just the
    // trailing blanks go: a summarised customer or stock key opens with 22 blanks that the tests
    // compare, so trimmed() would be wrong.
    QString k = r.clave;
    while (k.endsWith(QLatin1Char(' ')))
        k.chop(1);
    // QString::number gives at most six significant digits, so binary noise in a sum such as 12.6
    // + 8.4 does not reach the text. esperada() formats its numbers in the same way, and the two
    // texts can be compared as they are.
    return QStringList{k, QString::number(r.ml), QString::number(r.me), r.tercero}.join(
        QLatin1Char('|'));
}

// The same for a customer line of C1.
QString esperada(const QString &clave, double ml, double me)
{
    // The party is fixed to C1, the one customer the fixture creates. Stock lines carry an empty
    // party and supplier lines P1, so those tests write their texts out instead of calling this.
    return QStringList{clave, QString::number(ml), QString::number(me), QStringLiteral("C1")}.join(
        QLatin1Char('|'));
}

// The lines come out in the order of the table's keys, which is the order the expected lists are
// written in: for one document, debits (D) before credits (H), and accounts ascending within each
// side.
QStringList lineas(Lectura &l)
{
    QStringList salida;
    for (const auto &[k, r] : l.Renglones().Lineas())
        salida << linea(r);
    return salida;
}

// A detailed customer-side key without its trailing blanks: identity, side, account.
QString clave(const char *identidad, const char *lado, const char *cuenta)
{
    // The identity takes 22 characters: date 6, code 2, letter 1, branch 4, a blank and number 8.
    // The side follows at 22 and the account at 23. With no padding after the account, this serves
    // for lines that have neither cost centre nor business area; a line that has them needs the
    // account padded to 12.
    return QLatin1String(identidad) + QLatin1String(lado) + QLatin1String(cuenta);
}

// Gives each test a company with the tables the reading goes through, one customer C1 and one
// supplier P1, but no voucher code, model, article or document. A test lays those down with the
// helpers below, then builds a Lectura on a Pedido and looks at its lines and at the documents it
// says it wrote.
class ExportacionAsientosTest : public EmpresaConImpuestos
{
protected:
    // The base goes first, since the tables below are created and filled through what it sets up.
    // The rest of the fixture depends on the tables made here, in both classes of tests.
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or a fatal failure inside the base's SetUp returns from that function alone, not
        // from this one. Without this check the lines below would go on to create tables in a
        // company that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The expected amounts rest on two decimals: a foreign net of 6 + 3.999 = 9.999 is
        // expected as 10, and a surcharge of 9.0909 as 9.09.
        DatosGenerales.DecimalImporte = 2;
        // Builds the eight amounts in both currencies, 16 columns such as GRAVT1ML:N and
        // GRAVT1ME:N. Customer vouchers and goods items share them, so the same amount can be read
        // from either table.
        QStringList importes;
        for (const char *c :
             {"GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1", "PERCIB", "PERCIVA", "IMPINT", "TOTAL"})
            for (const char *m : {"ML:N", "ME:N"})
                importes << QLatin1String(c) + QLatin1String(m);
        // Accounts, cost centres and business areas come in pairs for local (ML) and foreign (ME)
        // currency. The names with an R before the currency hold the sales side: IMPUTACML is the
        // customer's own account and IMPUTACRML the account its sales go to.
        tabla(QStringLiteral("CLIENTES"),
              {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC"), QStringLiteral("IMPUTACML"),
               QStringLiteral("IMPUTACME"), QStringLiteral("CCOSTOSML"),
               QStringLiteral("CCOSTOSME"), QStringLiteral("ANEGOCIOML"),
               QStringLiteral("ANEGOCIOME"), QStringLiteral("IMPUTACRML"),
               QStringLiteral("IMPUTACRME"), QStringLiteral("CCOSTOSRML"),
               QStringLiteral("CCOSTOSRME"), QStringLiteral("ANEGOCIORML"),
               QStringLiteral("ANEGOCIORME")});
        // After a column name, ":F" marks a date and ":N" a number; a name without a suffix is
        // text. The suffix is for tabla() alone: inserto() takes the bare names.
        tabla(QStringLiteral("CTACLICOMP"),
              QStringList{QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"),
                          QStringLiteral("CODIGO"), QStringLiteral("NROREAL"),
                          QStringLiteral("NROREALCLI"), QStringLiteral("FECEMISION:F"),
                          QStringLiteral("FECANULACION:F"), QStringLiteral("MONEDAORIG"),
                          QStringLiteral("LETRA"), QStringLiteral("COTIZACION:N"),
                          QStringLiteral("IMPUTACION"), QStringLiteral("CCOSTOS"),
                          QStringLiteral("ANEGOCIO"), QStringLiteral("GENERADO"),
                          // What some installations post of a voucher.
                          QStringLiteral("FILLERX1L:N"), QStringLiteral("FILLERX2L:N"),
                          QStringLiteral("INGBRUTOSML:N"), QStringLiteral("TINGBRUTOSML:N"),
                          QStringLiteral("FILLERX1E:N"), QStringLiteral("FILLERX2E:N"),
                          QStringLiteral("INGBRUTOSME:N"), QStringLiteral("TINGBRUTOSME:N"),
                          QStringLiteral("COMISIONML:N"), QStringLiteral("COMISIONME:N")} +
                  importes);
        // A goods voucher has no internal number. Date, code, number and letter identify it, and
        // its items repeat those four values, so a header and its items have to be inserted with
        // the same ones.
        tabla(QStringLiteral("ITCABEZA"),
              {QStringLiteral("FECEMISION:F"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
               QStringLiteral("LETRA"), QStringLiteral("CLIENTE"), QStringLiteral("MONEDAORIG"),
               QStringLiteral("COTIZACION:N"), QStringLiteral("CONDVENTA"),
               QStringLiteral("NROREF"), QStringLiteral("CUENTA"), QStringLiteral("CCOSTOS"),
               QStringLiteral("ANEGOCIO"), QStringLiteral("FECANULACION:F"),
               QStringLiteral("GENERADO")});
        tabla(QStringLiteral("ITITEMS"),
              QStringList{QStringLiteral("FECEMISION:F"), QStringLiteral("CODMOV"),
                          QStringLiteral("NROCOMP"), QStringLiteral("LETRA"),
                          QStringLiteral("ITEM"), QStringLiteral("ARTICULO"), QStringLiteral("ES"),
                          QStringLiteral("TASA"), QStringLiteral("UNIDADES:N"),
                          QStringLiteral("PPPML:N")} +
                  importes);
        tabla(QStringLiteral("ARTICULO"),
              {QStringLiteral("NUMERO"), QStringLiteral("IMPCOMPRA"), QStringLiteral("IMPVENTA"),
               QStringLiteral("IMPCOSTVTA"), QStringLiteral("CCCOMPRA"), QStringLiteral("CCVENTAS"),
               QStringLiteral("COSCOSTVTA"), QStringLiteral("ANCOMPRA"), QStringLiteral("ANVENTAS"),
               QStringLiteral("ANCOSTVTA"), QStringLiteral("MARCA")});
        tabla(QStringLiteral("PROVEEDO"), {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC")});
        // Supplier vouchers are dated by FECCONTAB, where customer vouchers use FECEMISION. That
        // is the date the period is compared with and the one their entries carry.
        tabla(QStringLiteral("CTAPROCOMP"),
              {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
               QStringLiteral("NROREAL"), QStringLiteral("FECCONTAB:F"),
               QStringLiteral("FECANULACION:F"), QStringLiteral("MONEDAORIG"),
               QStringLiteral("LETRA"), QStringLiteral("COTIZACION:N"),
               QStringLiteral("GENERADO")});
        // The allocation lines hold their side in DH and their place in RENGLON, and belong to the
        // voucher of the same supplier, internal number and code.
        tabla(QStringLiteral("IMPUTAC"),
              {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
               QStringLiteral("RENGLON"), QStringLiteral("IMPUTACION"), QStringLiteral("CCOSTOS"),
               QStringLiteral("ANEGOCIO"), QStringLiteral("DH"), QStringLiteral("CONCEPTO"),
               QStringLiteral("IMPORTEML:N"), QStringLiteral("IMPORTEME:N")});
        // Account 1301 is what a "/" row of a model gives for C1, and 4101 what an "@" row gives
        // when the net comes from the voucher itself. Articles get a different sales account,
        // 4110, so a line's account tells where its net was read.
        inserto(QStringLiteral("CLIENTES"),
                {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC"), QStringLiteral("IMPUTACML"),
                 QStringLiteral("IMPUTACRML")},
                {QStringLiteral("C1"), QStringLiteral("Cliente Uno"), QStringLiteral("1301"),
                 QStringLiteral("4101")});
        inserto(QStringLiteral("PROVEEDO"), {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC")},
                {QStringLiteral("P1"), QStringLiteral("Proveedor Uno")});
    }

    // A voucher code: kind at 16, stock effect at 22, side at 50, model at 51, sign at 60.
    void codigo(const QString &codigo, const char *clase, const char *efecto, const char *lado,
                const char *modelo, const char *signo = "+")
    {
        // On the customer side the sign decides: "+" keeps the model's sides, "-" swaps them and a
        // blank leaves the code out. Stock codes work with a blank sign. A blank model also leaves
        // a code out, and the effect "S" makes a customer voucher take its net from its goods
        // items.
        fila(QStringLiteral("SI121") + codigo, funcion({{16, QLatin1String(clase)},
                                                        {22, QLatin1String(efecto)},
                                                        {50, QLatin1String(lado)},
                                                        {51, QLatin1String(modelo)},
                                                        {60, QLatin1String(signo)}}));
    }

    // Each row is an account, a side and a selector of the amount. An account can be a symbol
    // resolved for each document: "/" the customer's, "@" the sales one, "&" the cost of sales,
    // "*" the article's purchase account, "^" the sale condition's. Among the selectors, "D" is
    // the total, "1" the net and "3" the VAT.
    void modelo(const QString &codigo, std::initializer_list<std::array<const char *, 3>> filas)
    {
        // Rows are numbered from 01 within the model, so the first row of model 01 has the key
        // SI5610101. A test that adds a row by hand to a model of three has to use 04, or it would
        // repeat a key.
        int secuencia = 0;
        for (const auto &[cuenta, lado, selector] : filas)
            fila(QStringLiteral("SI561") + codigo +
                     QString::number(++secuencia).rightJustified(2, QLatin1Char('0')),
                 funcion({{1, QLatin1String(cuenta)},
                          {16, QLatin1String(lado)},
                          {17, QLatin1String(selector)}}));
    }

    // Without the last argument GENERADO is a null text, which the condition 'N' (not yet
    // generated) takes in, as the test of that condition shows. The null is given its type so that
    // the column receives a null string and not an untyped value.
    void comprobante(const char *codigo, const char *nroReal, double gravado, double iva,
                     const QVariant &generado = QVariant(QMetaType(QMetaType::QString)))
    {
        // Foreign amounts are a tenth of the local ones, in line with the rate of 10, and the
        // total is net plus VAT. With 100 and 21 the row holds 100/10, 21/2.1 and 121/12.1, so an
        // entry of total against net and VAT balances in both currencies.
        inserto(QStringLiteral("CTACLICOMP"),
                {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
                 QStringLiteral("NROREAL"), QStringLiteral("NROREALCLI"),
                 QStringLiteral("FECEMISION"), QStringLiteral("MONEDAORIG"),
                 QStringLiteral("LETRA"), QStringLiteral("COTIZACION"), QStringLiteral("GENERADO"),
                 QStringLiteral("GRAVT1ML"), QStringLiteral("GRAVT1ME"), QStringLiteral("IVAT1ML"),
                 QStringLiteral("IVAT1ME"), QStringLiteral("TOTALML"), QStringLiteral("TOTALME")},
                {QStringLiteral("C1"), QLatin1String(nroReal), QLatin1String(codigo),
                 QLatin1String(nroReal), QStringLiteral("C1"), kDia, QStringLiteral("L"),
                 QStringLiteral("A"), 10.0, generado, gravado, gravado / 10, iva, iva / 10,
                 gravado + iva, (gravado + iva) / 10});
    }

    // Uses the day, letter and customer that comprobante() uses, so a header with the same code
    // and number falls under the same 22-character identity as the voucher. That is how an invoice
    // and its goods voucher come to share one entry.
    void cabeza(const char *codigo, const char *nroComp, const char *cuenta = "")
    {
        inserto(QStringLiteral("ITCABEZA"),
                {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
                 QStringLiteral("LETRA"), QStringLiteral("CLIENTE"), QStringLiteral("MONEDAORIG"),
                 QStringLiteral("COTIZACION"), QStringLiteral("CUENTA")},
                {kDia, QLatin1String(codigo), QLatin1String(nroComp), QStringLiteral("A"),
                 QStringLiteral("C1"), QStringLiteral("L"), 10.0, QLatin1String(cuenta)});
    }

    void item(const char *codigo, const char *nroComp, const char *renglon, double gravado,
              double iva, const char *es = "S")
    {
        // Two units at an average price of 5 make the stock value of 10 that the stock test counts
        // on. The item's total columns stay null here; a test that needs them inserts its own
        // item.
        inserto(QStringLiteral("ITITEMS"),
                {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
                 QStringLiteral("LETRA"), QStringLiteral("ITEM"), QStringLiteral("ARTICULO"),
                 QStringLiteral("ES"), QStringLiteral("TASA"), QStringLiteral("UNIDADES"),
                 QStringLiteral("PPPML"), QStringLiteral("GRAVT1ML"), QStringLiteral("GRAVT1ME"),
                 QStringLiteral("IVAT1ML"), QStringLiteral("IVAT1ME")},
                {kDia, QLatin1String(codigo), QLatin1String(nroComp), QStringLiteral("A"),
                 QLatin1String(renglon), QStringLiteral("ART1"), QLatin1String(es),
                 QStringLiteral("1"), 2.0, 5.0, gravado, gravado / 10, iva, iva / 10});
    }

    // Supplier invoice FP 1 of day 5 with four allocation lines (one zero, stored out of
    // order), credit note CP 2 of day 6 with two, FP 3 of day 7 with none.
    void compras()
    {
        // Both codes name model 01, but no model rows are laid down here: the lines expected of a
        // supplier voucher are its allocation lines as stored.
        codigo(QStringLiteral("FP"), "FP", "", "P", "01");
        // The "-" does not swap the sides of the supplier lines. The credit note below is stored
        // with its sides already reversed, and the tests expect them just so.
        codigo(QStringLiteral("CP"), "CP", "", "P", "01", "-");
        // Day, number and code vary; supplier, letter and rate do not. Days 5, 6 and 7 lie inside
        // the period of pedido(), so a voucher missing from a result was not left out by its date.
        const auto comprobanteProveedor = [&](const char *codigo, const char *nro, int dia) {
            inserto(QStringLiteral("CTAPROCOMP"),
                    {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"),
                     QStringLiteral("CODIGO"), QStringLiteral("NROREAL"),
                     QStringLiteral("FECCONTAB"), QStringLiteral("MONEDAORIG"),
                     QStringLiteral("LETRA"), QStringLiteral("COTIZACION")},
                    {QStringLiteral("P1"), QLatin1String(nro), QLatin1String(codigo),
                     QLatin1String(nro), QDate(2026, 3, dia), QStringLiteral("L"),
                     QStringLiteral("A"), 10.0});
        };
        const auto imputacion = [&](const char *codigo, const char *nro, const char *renglon,
                                    const char *cuenta, const char *dh, double ml) {
            inserto(QStringLiteral("IMPUTAC"),
                    {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"),
                     QStringLiteral("CODIGO"), QStringLiteral("RENGLON"),
                     QStringLiteral("IMPUTACION"), QStringLiteral("DH"), QStringLiteral("CONCEPTO"),
                     QStringLiteral("IMPORTEML"), QStringLiteral("IMPORTEME")},
                    {QStringLiteral("P1"), QLatin1String(nro), QLatin1String(codigo),
                     QLatin1String(renglon), QLatin1String(cuenta), QLatin1String(dh),
                     QStringLiteral("Compra"), ml, ml / 10});
        };
        comprobanteProveedor("FP", "000100000001", 5);
        imputacion("FP", "000100000001", "002", "2101", "H", 121);
        imputacion("FP", "000100000001", "001", "5101", "D", 100);
        imputacion("FP", "000100000001", "003", "1105", "D", 21);
        imputacion("FP", "000100000001", "004", "1106", "D", 0);
        comprobanteProveedor("CP", "000100000002", 6);
        imputacion("CP", "000100000002", "001", "2101", "D", 50);
        imputacion("CP", "000100000002", "002", "5101", "H", 50);
        comprobanteProveedor("FP", "000100000003", 7); // no allocation lines
    }

    // What is not set here (directo, condicion and incluyo8888) keeps the default of Pedido. A
    // test that depends on one of them sets it on the result.
    Pedido pedido(Lado lado, QStringList codigos, bool resumido = false)
    {
        Pedido p;
        p.lado = lado;
        // Nine days before the 10th gives the 1st of March, and both ends count: the customer
        // vouchers are dated on the last day itself. The same two dates appear in the stored
        // period as 2026030120260310.
        p.desde = kDia.addDays(-9);
        p.hasta = kDia;
        p.codigos = std::move(codigos);
        p.resumido = resumido;
        p.titulo = QStringLiteral("Asiento");
        return p;
    }

    // The reading calls this as it goes and stops when it gets false. Tests that are not about
    // stopping pass this one, so a false from Leo() has to have another cause.
    static Sigo siempre()
    {
        return [] { return true; };
    }
};

// Puts side by side the documents that give lines and those that do not, in one run, so that each
// exclusion is seen to leave its neighbours' lines whole.
TEST_P(ExportacionAsientosTest, ClientesComprobantesYSusItems)
{
    inserto(QStringLiteral("ARTICULO"), {QStringLiteral("NUMERO"), QStringLiteral("IMPVENTA")},
            {QStringLiteral("ART1"), QStringLiteral("4110")});
    // For a plain invoice this reads as the total to the customer's account on the debit side,
    // against net to sales and VAT to 2105 on the credit side. "D" appears both as a side and as a
    // selector; its position in the row tells which.
    modelo(QStringLiteral("01"), {{"/", "D", "D"}, {"@", "H", "1"}, {"2105", "H", "3"}});
    // The effect "S" is what sends the net of FC to its items. NC has no effect, so its net stays
    // with the voucher and goes to 4101.
    codigo(QStringLiteral("FC"), "FC", "S", "V", "01");
    codigo(QStringLiteral("NC"), "NC", "", "V", "01", "-");
    codigo(QStringLiteral("FB"), "FC", "", "V", "01", " "); // no sign: left out
    codigo(QStringLiteral("FS"), "FC", "", "V", "  ");      // no model: left out
    // An invoice that moves goods: its VAT and total from the voucher, its net from the items.
    comprobante("FC", "000100000001", 100, 21);
    cabeza("FC", "000100000001");
    // The items' nets add up to 60 + 39.99 = 99.99, a cent short of the voucher's 100. The gap is
    // there so the result shows which of the two was posted, and so the two net totals checked
    // below differ.
    item("FC", "000100000001", "001", 60, 12.6);
    item("FC", "000100000001", "002", 39.99, 8.4);
    comprobante("NC", "000100000002", 50, 10.5);
    comprobante("NC", "888800000003", 50, 10.5);
    comprobante("NC", "000100000004", 0, 0);
    comprobante("FB", "000100000005", 10, 2.1);
    comprobante("FS", "000100000006", 10, 2.1);
    comprobante("XX", "000100000007", 10, 2.1); // a code without its row

    Lectura l(
        pedido(Lado::Clientes, {QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("FB"),
                                QStringLiteral("FS"), QStringLiteral("XX")}),
        siempre());
    // Everything below reads what Leo() left in the object, so a failed reading ends the test
    // here.
    ASSERT_TRUE(l.Leo());
    const char *fc = "260310FCA0001 00000001";
    const char *nc = "260310NCA0001 00000002";
    // The foreign net of the invoice is 6 + 3.999 = 9.999, rounded to 10. For the credit note, the
    // model's D row for the customer comes out as H 1301 and its two H rows as D, which also
    // changes their place in key order.
    EXPECT_EQ(lineas(l), (QStringList{
                             esperada(clave(fc, "D", "1301"), 121, 12.1),
                             esperada(clave(fc, "H", "2105"), 21, 2.1),
                             esperada(clave(fc, "H", "4110"), 99.99, 10),
                             esperada(clave(nc, "D", "2105"), 10.5, 1.05),
                             esperada(clave(nc, "D", "4101"), 50, 5),
                             esperada(clave(nc, "H", "1301"), 60.5, 6.05),
                         }))
        << "the invoice shares its entry with its goods voucher; the credit note swaps sides; "
           "branch 8888, zero amounts, no sign, no model and no row give nothing";
    // A document is named by its table and the values that identify it there: customer, internal
    // number and code for a voucher; date, code, number and letter for a goods header. The invoice
    // appears twice, once in each table, because both halves wrote lines and both have to be
    // marked later.
    EXPECT_EQ(
        l.Escritos(),
        (std::vector<DocumentoEscrito>{
            {QStringLiteral("CTACLICOMP"),
             {QStringLiteral("C1"), QStringLiteral("000100000001"), QStringLiteral("FC")}},
            {QStringLiteral("CTACLICOMP"),
             {QStringLiteral("C1"), QStringLiteral("000100000002"), QStringLiteral("NC")}},
            {QStringLiteral("ITCABEZA"),
             {kDia, QStringLiteral("FC"), QStringLiteral("000100000001"), QStringLiteral("A")}}}))
        << "only the documents that wrote lines";
    // These totals cover the voucher whose net is taken from its items: the credit note's 50 is in
    // neither. A summarised run uses their difference, here 0.01, to bring the sales back to what
    // the vouchers say.
    EXPECT_DOUBLE_EQ(l.NetoComprobantes(0), 100);
    EXPECT_DOUBLE_EQ(l.NetoItems(0), 99.99);
    // Names the line that would absorb that difference. The key comes padded to its full width,
    // hence trimmed().
    EXPECT_EQ(l.ClaveMayorVenta().trimmed(), clave(fc, "H", "4110"))
        << "the last of the items' largest sales lines";
}

// Each voucher takes its own rates, retentions and perceptions, whatever order the vouchers
// come in and though a voucher left out between them has rows of its own.
TEST_P(ExportacionAsientosTest, CadaComprobanteTomaSusTasasRetencionesYPercepciones)
{
    // Puts the three columns that tie a row to its voucher before the ones given. The names may
    // carry the type suffixes or not, so the same list serves to create a table and to insert into
    // it.
    const auto importes = [](std::initializer_list<const char *> columnas) {
        QStringList c{QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"),
                      QStringLiteral("CODIGO")};
        for (const char *columna : columnas)
            c << QLatin1String(columna);
        return c;
    };
    tabla(QStringLiteral("CTACLITASAS"),
          importes({"TASA", "ALICUOTA:N", "GRAVADOML:N", "NOGRAVADOML:N", "IVAML:N", "IVANOIML:N",
                    "GRAVADOME:N", "NOGRAVADOME:N", "IVAME:N", "IVANOIME:N"}));
    tabla(QStringLiteral("CTACLIRETEN"), importes({"TIPO", "JURISDICCION", "IMPRETEN:N"}));
    tabla(QStringLiteral("CTACLIPERCEP"), importes({"JURISDICCION", "IMPORTEML:N", "IMPORTEME:N"}));
    // The taxable base is five times the VAT, and the foreign amounts a tenth of the local ones: a
    // VAT of 4 gives 20 and 4 in local currency, 2 and 0.4 in foreign.
    const auto tasa = [&](const char *codigo, const char *nro, const char *numero, double iva) {
        inserto(QStringLiteral("CTACLITASAS"),
                importes({"TASA", "ALICUOTA", "GRAVADOML", "IVAML", "GRAVADOME", "IVAME"}),
                {QStringLiteral("C1"), QLatin1String(nro), QLatin1String(codigo),
                 QLatin1String(numero), 21.0, iva * 5, iva, iva / 2, iva / 10});
    };
    // A retention is stored in local currency alone. Its foreign amount has to come from the
    // voucher's rate: 5 at a rate of 10 gives the 0.5 expected below.
    const auto retencion = [&](const char *codigo, const char *nro, double importe) {
        inserto(QStringLiteral("CTACLIRETEN"), importes({"TIPO", "JURISDICCION", "IMPRETEN"}),
                {QStringLiteral("C1"), QLatin1String(nro), QLatin1String(codigo),
                 QStringLiteral("I"), QString(), importe});
    };
    // Rate 1's VAT, rate 2's, the income-tax retentions and the first perception.
    modelo(QStringLiteral("02"),
           {{"2111", "H", "5"}, {"2112", "H", "6"}, {"1170", "D", "H"}, {"2130", "H", "k"}});
    // FB falls between FA and FC in both orders, by code and by internal number. Whichever way the
    // rows are walked, the reading has to pass over the rates and the retention of a voucher that
    // it skips.
    codigo(QStringLiteral("FA"), "FC", "", "V", "02");
    codigo(QStringLiteral("FB"), "FC", "", "V", "02", " "); // no sign: left out
    codigo(QStringLiteral("FC"), "FC", "", "V", "02");
    // Read by code the vouchers come FA, FB, FC; by their internal numbers FC, FB, FA.
    comprobante("FA", "000100000009", 100, 4);
    tasa("FA", "000100000009", "2", 4);
    // The 99 of FB appears in its VAT, its rate and its retention, and in no other voucher, so a
    // row of FB taken by a neighbour would show at once in the amounts.
    comprobante("FB", "000100000005", 100, 99);
    tasa("FB", "000100000005", "1", 99);
    retencion("FB", "000100000005", 99);
    comprobante("FC", "000100000001", 100, 31.5);
    // Rate 2 is stored before rate 1: the account depends on the rate's number, not on which row
    // comes first. The two add up to the voucher's VAT, 10.5 + 21 = 31.5.
    tasa("FC", "000100000001", "2", 10.5);
    tasa("FC", "000100000001", "1", 21);
    retencion("FC", "000100000001", 5);
    inserto(QStringLiteral("CTACLIPERCEP"), importes({"JURISDICCION", "IMPORTEML", "IMPORTEME"}),
            {QStringLiteral("C1"), QStringLiteral("000100000001"), QStringLiteral("FC"),
             QStringLiteral("901"), 3.0, 0.3});
    // Gives the voucher the same perception total as its single perception row, 3 and 0.3, so that
    // the two agree.
    ejecuto(
        QStringLiteral("UPDATE CTACLICOMP SET PERCIBML = 3, PERCIBME = 0.3 WHERE CODIGO = 'FC'"));

    Lectura l(
        pedido(Lado::Clientes, {QStringLiteral("FA"), QStringLiteral("FB"), QStringLiteral("FC")}),
        siempre());
    ASSERT_TRUE(l.Leo());
    const char *fa = "260310FAA0001 00000009";
    const char *fc = "260310FCA0001 00000001";
    // Rows of the model without an amount leave no line: FA has no rate 1, retention or
    // perception, and so keeps one line out of four. The VAT of 21 of FC goes to 2111 by its rate
    // 1 and the 10.5 to 2112 by its rate 2.
    EXPECT_EQ(lineas(l), (QStringList{
                             esperada(clave(fa, "H", "2112"), 4, 0.4),
                             esperada(clave(fc, "D", "1170"), 5, 0.5),
                             esperada(clave(fc, "H", "2111"), 21, 2.1),
                             esperada(clave(fc, "H", "2112"), 10.5, 1.05),
                             esperada(clave(fc, "H", "2130"), 3, 0.3),
                         }))
        << "FA has only its rate 2 and nothing of FB; FC its two rates, its retention (in "
           "foreign currency at its rate) and its perception";
}

// The cost centres and business areas each installation gives an invoice's lines: the voucher's
// party and tax lines, then its item's sales and cost-of-sales lines.
TEST_P(ExportacionAsientosTest, CentrosDeCadaInstalacion)
{
    // Customer, customer's sales and article each get centres with names of their own (CCLI, CRES,
    // CVEN, CCOS). The text found in a key then says which record it was taken from, and a blank
    // says that none was.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET CCOSTOSML = 'CCLI', ANEGOCIOML = 'ACLI', "
                           "CCOSTOSRML = 'CRES' WHERE NUMERO = 'C1'"));
    inserto(QStringLiteral("ARTICULO"),
            {QStringLiteral("NUMERO"), QStringLiteral("IMPVENTA"), QStringLiteral("CCVENTAS"),
             QStringLiteral("ANVENTAS"), QStringLiteral("IMPCOSTVTA"),
             QStringLiteral("COSCOSTVTA")},
            {QStringLiteral("ART1"), QStringLiteral("4110"), QStringLiteral("CVEN"),
             QStringLiteral("AVEN"), QStringLiteral("5201"), QStringLiteral("CCOS")});
    // The "&" row adds the cost of sales to the usual three. The amounts are not looked at in this
    // test, just the keys.
    modelo(QStringLiteral("01"),
           {{"/", "D", "D"}, {"@", "H", "1"}, {"&", "D", "1"}, {"2105", "H", "3"}});
    codigo(QStringLiteral("FC"), "FC", "S", "V", "01");
    comprobante("FC", "000100000001", 100, 21);
    cabeza("FC", "000100000001");
    item("FC", "000100000001", "001", 100, 21);

    // Side, account, cost centre and business area of each line, in key order.
    const auto linea = [](const char *lado, const char *cuenta, const char *centro,
                          const char *area) {
        // Account and centre are padded to 12 because each field is found by its position: the
        // centre starts at 35 and the area at 47. Trailing blanks go afterwards, as lineas() drops
        // them, so a line with no centre or area ends at its account.
        QString k = QStringLiteral("260310FCA0001 00000001") + QLatin1String(lado) +
                    QString::fromLatin1(cuenta).leftJustified(12) +
                    QString::fromLatin1(centro).leftJustified(12) + QLatin1String(area);
        while (k.endsWith(QLatin1Char(' ')))
            k.chop(1);
        return k;
    };
    const struct
    {
        const char *instalacion;
        QStringList claves;
    } casos[] = {
        {"",
         {linea("D", "1301", "CCLI", "ACLI"), linea("D", "5201", "CCOS", ""),
          linea("H", "2105", "", ""), linea("H", "4110", "CVEN", "AVEN")}},
        // The plain tax account takes the voucher's sales (result) cost centre.
        {"BABA",
         {linea("D", "1301", "CCLI", "ACLI"), linea("D", "5201", "CCOS", ""),
          linea("H", "2105", "CRES", ""), linea("H", "4110", "CVEN", "AVEN")}},
        // Sales and cost of sales take the customer's centre and area.
        {"FURN",
         {linea("D", "1301", "CCLI", "ACLI"), linea("D", "5201", "CCLI", "ACLI"),
          linea("H", "2105", "", ""), linea("H", "4110", "CCLI", "ACLI")}},
        // The cost of sales takes the customer's centre alone.
        {"VINP",
         {linea("D", "1301", "CCLI", "ACLI"), linea("D", "5201", "CCLI", ""),
          linea("H", "2105", "", ""), linea("H", "4110", "CVEN", "AVEN")}},
    };
    // NMOD is shared by the whole program and selects the installation's behaviour. It is put back
    // after the loop so that later tests in the same process run as the plain installation again.
    const QString antes = DatosGenerales.NMOD;
    for (const auto &c : casos) {
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        Lectura l(pedido(Lado::Clientes, {QStringLiteral("FC")}), siempre());
        // A failed reading is noted and the loop goes on, so one run reports every installation
        // that differs and still reaches the line that puts NMOD back.
        EXPECT_TRUE(l.Leo()) << c.instalacion;
        QStringList claves;
        // Keeps what comes before the first bar, the key, and drops both amounts and the party.
        for (const QString &r : lineas(l))
            claves << r.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(claves, c.claves) << c.instalacion;
    }
    DatosGenerales.NMOD = antes;
}

// What each installation adds to an invoice's amounts or accounts, against the plain one: ULMA's
// export invoice takes its sales cost centre from its reference; QUIB's item nets its taxes off its
// total, and its voucher moves four charges out of its net; GOPV's item splits its sale
// condition's surcharge off the net, on the condition's account; PIFI's and SOGA's voucher posts
// its commission.
TEST_P(ExportacionAsientosTest, LasVariantesDeCadaInstalacion)
{
    // The article's centre CVEN is what the sales line carries when the installation has no rule
    // of its own; ULMA is the case that replaces it.
    inserto(QStringLiteral("ARTICULO"),
            {QStringLiteral("NUMERO"), QStringLiteral("IMPVENTA"), QStringLiteral("CCVENTAS")},
            {QStringLiteral("ART1"), QStringLiteral("4110"), QStringLiteral("CVEN")});
    // "^" the sale condition's account; "M" slot 22, "O" slot 24.
    modelo(QStringLiteral("01"),
           {{"@", "H", "1"}, {"^", "D", "M"}, {"6101", "H", "M"}, {"6201", "D", "O"}});
    codigo(QStringLiteral("FC"), "FC", "S", "V", "01"); // moves goods: its net from its items
    codigo(QStringLiteral("FV"), "FC", "", "V", "01");  // a voucher alone
    // The sale condition "01": a surcharge of 10 % (positions 40-44), account 7101 (85-96).
    fila(QStringLiteral("SI08101"),
         funcion({{40, QStringLiteral("10.00")}, {85, QStringLiteral("7101")}}));
    // An invoice of goods of letter E, condition 01 and a reference; its item of 100 (10) net, with
    // a total of 133.1 (13.31) and its VAT of 23.1 (2.31).
    inserto(QStringLiteral("ITCABEZA"),
            {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
             QStringLiteral("LETRA"), QStringLiteral("CLIENTE"), QStringLiteral("MONEDAORIG"),
             QStringLiteral("COTIZACION"), QStringLiteral("CONDVENTA"), QStringLiteral("NROREF")},
            {kDia, QStringLiteral("FC"), QStringLiteral("000100000001"), QStringLiteral("E"),
             QStringLiteral("C1"), QStringLiteral("L"), 10.0, QStringLiteral("01"),
             QStringLiteral("OBRA-NORTE-2026-07")});
    // The total is not net plus VAT on purpose: 100 + 23.1 would be 123.1, and it holds 133.1.
    // QUIB's net, 133.1 - 23.1 = 110 (13.31 - 2.31 = 11 in foreign currency), can then be told
    // apart from the plain 100.
    inserto(QStringLiteral("ITITEMS"),
            {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"), QStringLiteral("NROCOMP"),
             QStringLiteral("LETRA"), QStringLiteral("ITEM"), QStringLiteral("ARTICULO"),
             QStringLiteral("ES"), QStringLiteral("TASA"), QStringLiteral("UNIDADES"),
             QStringLiteral("GRAVT1ML"), QStringLiteral("GRAVT1ME"), QStringLiteral("IVAT1ML"),
             QStringLiteral("IVAT1ME"), QStringLiteral("TOTALML"), QStringLiteral("TOTALME")},
            {kDia, QStringLiteral("FC"), QStringLiteral("000100000001"), QStringLiteral("E"),
             QStringLiteral("001"), QStringLiteral("ART1"), QStringLiteral("S"),
             QStringLiteral("1"), 1.0, 100.0, 10.0, 23.1, 2.31, 133.1, 13.31});
    // A voucher alone of 100 (10) net, with its charges and its commission.
    comprobante("FV", "000100000002", 100, 21);
    // There is no condition because FV is the one row in the table: the goods invoice exists here
    // as a header and an item, without its customer voucher. The four charges add up to 10 and 1,
    // which takes QUIB's net from 100 to 90 and from 10 to 9.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET FILLERX1L = 1, FILLERX2L = 2, INGBRUTOSML = 3, "
                           "TINGBRUTOSML = 4, FILLERX1E = 0.1, FILLERX2E = 0.2, INGBRUTOSME = 0.3, "
                           "TINGBRUTOSME = 0.4, COMISIONML = 7, COMISIONME = 0.7"));
    const QString fc = QStringLiteral("260310FCE0001 00000001");
    const QString fv = QStringLiteral("260310FVA0001 00000002");
    // The account is padded to 12 so that the centre lands in its place. For ULMA the centre is
    // the first 12 characters of the header's reference: "OBRA-NORTE-2026-07" gives
    // "OBRA-NORTE-2".
    const auto venta = [&fc](const char *centro, double ml, double me) {
        return esperada(fc + QStringLiteral("H") + QStringLiteral("4110").leftJustified(12) +
                            QLatin1String(centro),
                        ml, me);
    };
    const auto de = [](const QString &identidad, const char *cuenta, double ml, double me) {
        return esperada(identidad + QLatin1String(cuenta), ml, me);
    };
    // Slot 22 is the surcharge GOPV splits off (on "^" and 6101), slot 24 the commission of PIFI
    // and SOGA, or QUIB's third charge; the sales lines show the net each takes.
    const struct
    {
        // GOPV's surcharge is the part of the net that a 10 % increase accounts for: 100 - 100 /
        // 1.10 = 9.09, and 0.909, rounded to 0.91, in foreign currency. It is posted on both
        // sides, D 7101 and H 6101, while the sales line still shows 100. QUIB's first charge of 1
        // reaches 6101 and its third of 3 reaches 6201.
        const char *instalacion;
        QStringList lineas; // of the accounts 4110, 4101, 7101, 6101 and 6201, in key order
    } casos[] = {
        {"", {venta("CVEN", 100, 10), de(fv, "H4101", 100, 10)}},
        {"ULMA", {venta("OBRA-NORTE-2", 100, 10), de(fv, "H4101", 100, 10)}},
        {"QUIB",
         {venta("CVEN", 110, 11), de(fv, "D6201", 3, 0.3), de(fv, "H4101", 90, 9),
          de(fv, "H6101", 1, 0.1)}},
        {"GOPV",
         {de(fc, "D7101", 9.09, 0.91), venta("CVEN", 100, 10), de(fc, "H6101", 9.09, 0.91),
          de(fv, "H4101", 100, 10)}},
        {"PIFI", {venta("CVEN", 100, 10), de(fv, "D6201", 7, 0.7), de(fv, "H4101", 100, 10)}},
        {"SOGA", {venta("CVEN", 100, 10), de(fv, "D6201", 7, 0.7), de(fv, "H4101", 100, 10)}},
    };
    const QString antes = DatosGenerales.NMOD;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        Lectura l(pedido(Lado::Clientes, {QStringLiteral("FC"), QStringLiteral("FV")}), siempre());
        ASSERT_TRUE(l.Leo());
        QStringList vistas;
        // Character 23 is where the account starts, after the identity of 22 and the side. Lines
        // of other accounts are dropped, and since the lines are walked in key order, the ones
        // kept stay in that order.
        for (const QString &r : lineas(l))
            for (const char *cuenta : {"4110", "4101", "7101", "6101", "6201"})
                if (r.mid(23, 4) == QLatin1String(cuenta))
                    vistas << r;
        EXPECT_EQ(vistas, c.lineas);
    }
    DatosGenerales.NMOD = antes;
}

// The two vouchers differ in their mark and their amounts, one generated with 121 and one pending
// with 12.1, so a result shows by its figures which of them was read.
TEST_P(ExportacionAsientosTest, CondicionDeGeneradosYSumaDeUnResumido)
{
    modelo(QStringLiteral("01"), {{"/", "D", "D"}, {"@", "H", "1"}, {"2105", "H", "3"}});
    codigo(QStringLiteral("FC"), "FC", "", "V", "01");
    comprobante("FC", "000100000001", 100, 21, QStringLiteral("S"));
    comprobante("FC", "000100000002", 10, 2.1);
    const struct
    {
        const char *caso;
        bool resumido;
        bool directo;
        // 'N' takes the documents not yet generated, 'G' those already generated and 'A' both. It
        // counts in a detailed run with directo set.
        char condicion;
        QStringList codigos;
        QStringList esperadas;
    } casos[] = {
        {"the generated ones left out",
         false,
         true,
         'N',
         {QStringLiteral("FC")},
         {QStringLiteral("260310FCA0001 00000002D1301|12.1|1.21|C1"),
          QStringLiteral("260310FCA0001 00000002H2105|2.1|0.21|C1"),
          QStringLiteral("260310FCA0001 00000002H4101|10|1|C1")}},
        {"only the generated ones",
         false,
         true,
         'G',
         {QStringLiteral("FC")},
         {QStringLiteral("260310FCA0001 00000001D1301|121|12.1|C1"),
          QStringLiteral("260310FCA0001 00000001H2105|21|2.1|C1"),
          QStringLiteral("260310FCA0001 00000001H4101|100|10|C1")}},
        {"summarised: the condition is ignored and the documents merge",
         true,
         true,
         'N',
         {QStringLiteral("FC")},
         {QString(22, QLatin1Char(' ')) + QStringLiteral("D1301|133.1|13.31|C1"),
          QString(22, QLatin1Char(' ')) + QStringLiteral("H2105|23.1|2.31|C1"),
          QString(22, QLatin1Char(' ')) + QStringLiteral("H4101|110|11|C1")}},
        {"no code chosen matches nothing", false, false, 'A', {}, {}},
        {"a code is a value, not a text of the statement",
         false,
         false,
         'A',
         {QStringLiteral("FC' OR 'x'='x")},
         {}},
    };
    // In the summarised case the 22 characters of the identity are blank, so equal accounts of
    // different documents meet in one key: 121 + 12.1 = 133.1 for the customer, 21 + 2.1 = 23.1
    // for the VAT and 100 + 10 = 110 for the sales.
    for (const auto &c : casos) {
        Pedido p = pedido(Lado::Clientes, c.codigos, c.resumido);
        p.directo = c.directo;
        p.condicion = QLatin1Char(c.condicion);
        Lectura l(p, siempre());
        // The two cases without lines are good readings too: finding nothing is not a failure. The
        // code with quotes in it has to travel as a value, since pasted into the statement it
        // would match all the rows.
        EXPECT_TRUE(l.Leo()) << c.caso;
        EXPECT_EQ(lineas(l), c.esperadas) << c.caso;
    }
}

// Stock is valued at units by average price, so each item here is worth 2 x 5 = 10 and the net and
// VAT passed as 0 play no part.
TEST_P(ExportacionAsientosTest, StockTransferenciaPorSusSalidas)
{
    // The purchase account is left blank, so the "*" row falls back on the article's code. That is
    // why an account called ART1 appears on the credit side.
    inserto(QStringLiteral("ARTICULO"),
            {QStringLiteral("NUMERO"), QStringLiteral("IMPCOSTVTA"), QStringLiteral("IMPCOMPRA")},
            {QStringLiteral("ART1"), QStringLiteral("5101"), QString()});
    // Valuation at the average price: cost against the article's purchase account (its code).
    modelo(QStringLiteral("07"), {{"&", "D", "K"}, {"*", "H", "K"}});
    codigo(QStringLiteral("TR"), "TR", "T", "S", "07", " "); // stock needs no sign
    codigo(QStringLiteral("SA"), "SA", "S", "S", "07", " ");
    cabeza("TR", "000100000001");
    // The same goods leave in item 001 and enter in item 002. Counting both would value the
    // transfer at 20 instead of 10.
    item("TR", "000100000001", "001", 0, 0, "S");
    item("TR", "000100000001", "002", 0, 0, "E");
    // The header's account 1190 shows in neither of the expected lines: "*" resolves to the
    // article, not to the header.
    cabeza("SA", "000100000002", "1190");
    item("SA", "000100000002", "001", 0, 0, "S");
    cabeza("SA", "888800000003");
    item("SA", "888800000003", "001", 0, 0, "S");

    for (const bool con8888 : {false, true}) {
        Pedido p = pedido(Lado::Stock, {QStringLiteral("TR"), QStringLiteral("SA")}, true);
        p.incluyo8888 = con8888;
        Lectura l(p, siempre());
        ASSERT_TRUE(l.Leo());
        const QString blancos(22, QLatin1Char(' '));
        // The transfer and the exit give 10 each, 20 together, and the branch 8888 exit makes it
        // 30. The foreign amount is 0, as the items hold their average price in local currency
        // alone, and the empty end of the text is the missing party.
        const QString importe = con8888 ? QStringLiteral("|30|0|") : QStringLiteral("|20|0|");
        EXPECT_EQ(lineas(l), (QStringList{blancos + QStringLiteral("D5101") + importe,
                                          blancos + QStringLiteral("HART1") + importe}))
            << "a transfer counts once, by its exit item (2 units at 5 each); branch 8888 "
            << (con8888 ? "asked" : "left out");
        EXPECT_EQ(l.Escritos().size(), con8888 ? 3U : 2U);
    }
}

// Covers the two ways supplier lines come out: handed one by one to a function as they are read,
// or gathered in the table when there is no such function and the run is summarised.
TEST_P(ExportacionAsientosTest, ProveedoresLineasDeImputacion)
{
    compras();

    const QStringList codigos{QStringLiteral("FP"), QStringLiteral("CP")};
    QStringList escritas;
    // The third argument receives each line together with its voucher, its concept and whether it
    // is the voucher's first. Lines delivered this way are not kept in the table, which is found
    // empty further down.
    Lectura detallado(pedido(Lado::Proveedores, codigos), siempre(),
                      [&](const ComprobanteProveedor &c, const Renglon &r, const QString &concepto,
                          bool primera) {
                          // The asterisk records the first line of each voucher, the point where
                          // an entry begins. The key of a supplier line starts at the side,
                          // without the 22 characters of identity, so code, branch and number are
                          // taken from the voucher itself.
                          escritas << (primera ? QStringLiteral("* ") : QStringLiteral("  ")) +
                                          c.codigo + c.sucursal + QLatin1Char('-') + c.numero +
                                          QLatin1Char(' ') + linea(r) + QLatin1Char(' ') + concepto;
                          return true;
                      });
    ASSERT_TRUE(detallado.Leo());
    EXPECT_EQ(escritas, (QStringList{QStringLiteral("* FP0001-00000001 D5101|100|10|P1 Compra"),
                                     QStringLiteral("  FP0001-00000001 H2101|121|12.1|P1 Compra"),
                                     QStringLiteral("  FP0001-00000001 D1105|21|2.1|P1 Compra"),
                                     QStringLiteral("  FP0001-00000001 D1106|0|0|P1 Compra"),
                                     QStringLiteral("* CP0001-00000002 D2101|50|5|P1 Compra"),
                                     QStringLiteral("  CP0001-00000002 H5101|50|5|P1 Compra")}))
        << "in allocation order, the zero line kept, the sides as stored";
    EXPECT_TRUE(detallado.Renglones().Lineas().empty());
    // FP 1 and CP 2 are the two. FP 3 lies in the period and has a chosen code, but it wrote
    // nothing, so marking it would hide a voucher that is in no entry.
    EXPECT_EQ(detallado.Escritos().size(), 2U) << "a voucher without lines is not marked";

    Lectura resumido(pedido(Lado::Proveedores, codigos, true), siempre());
    ASSERT_TRUE(resumido.Leo());
    // The side is part of the key, so the 100 debited to 5101 by the invoice and the 50 credited
    // by the note stay as two lines and are not netted into one of 50.
    EXPECT_EQ(lineas(resumido),
              (QStringList{QStringLiteral("D1105|21|2.1|P1"), QStringLiteral("D2101|50|5|P1"),
                           QStringLiteral("D5101|100|10|P1"), QStringLiteral("H2101|121|12.1|P1"),
                           QStringLiteral("H5101|50|5|P1")}))
        << "merged by key, the zero line dropped";
}

// Checks where the question is put and what is left when the answer is no: the reading says false,
// and the lines it had already gathered are still in the table.
TEST_P(ExportacionAsientosTest, ParaDondeSeLePide)
{
    modelo(QStringLiteral("01"), {{"/", "D", "D"}, {"@", "H", "1"}, {"2105", "H", "3"}});
    codigo(QStringLiteral("FC"), "FC", "", "V", "01");
    comprobante("FC", "000100000001", 100, 21);
    comprobante("FC", "000100000002", 10, 2.1);
    // Asked before the first voucher, then before each of its three model rows; the fifth
    // question comes before the second voucher.
    int preguntas = 0;
    // The answers are true for questions 1 to 4 and false for the fifth. One question for the
    // first voucher and three for its rows use up the four, so its three lines are complete and
    // nothing of the second is there.
    Lectura l(pedido(Lado::Clientes, {QStringLiteral("FC")}), [&] { return ++preguntas < 5; });
    EXPECT_FALSE(l.Leo());
    EXPECT_EQ(preguntas, 5);
    EXPECT_EQ(l.Renglones().Lineas().size(), 3U);
}

TEST_P(ExportacionAsientosTest, ElRenglonDeMasDetieneLaLectura)
{
    // 200 model rows of their own accounts: in a detailed run each voucher gives 200 lines of
    // its own, so the 101st voucher overflows the table.
    for (int i = 1; i <= 200; ++i)
        fila(QStringLiteral("SI56101") + QString::number(i).rightJustified(3, QLatin1Char('0')),
             funcion({{1, QString::number(1000 + i)},
                      {16, QStringLiteral("D")},
                      {17, QStringLiteral("D")}}));
    // The net is 1 and the VAT 0, so the total that each of the 200 rows selects is 1 and no row
    // is dropped for being zero. In the loop below, the number of each voucher keeps its keys
    // apart from the others'.
    codigo(QStringLiteral("FC"), "FC", "", "V", "01");
    for (int i = 1; i <= 101; ++i)
        comprobante("FC", qPrintable(QString::number(i).rightJustified(12, QLatin1Char('0'))), 1,
                    0);
    // Receives the message that the reading shows, so that the test can look at its text and title
    // without anyone there to close it.
    DialogosDePrueba dialogos;
    Lectura l(pedido(Lado::Clientes, {QStringLiteral("FC")}), siempre());
    EXPECT_FALSE(l.Leo());
    // 100 vouchers of 200 lines fill the 20000 exactly, which is still allowed. The first line of
    // voucher 101 is the one refused, and it is not added.
    EXPECT_EQ(int(l.Renglones().Lineas().size()), kMaximoRenglones);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Se ha superado el limite de 20000 Renglones. Seleccione "
                                         "un rango de Fechas Menor o destilde Códigos de "
                                         "Movimientos.")});
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Asiento")});
    EXPECT_EQ(l.Escritos().size(), 100U)
        << "the voucher that did not fit is not among those that wrote lines";
}

// Marking works from the list of documents the reading wrote, and it is all or nothing. Two
// failures come first and have to leave no mark; the same list is then used again and succeeds.
TEST_P(ExportacionAsientosTest, SeMarcanLosQueEscribieronLineas)
{
    inserto(QStringLiteral("ARTICULO"), {QStringLiteral("NUMERO"), QStringLiteral("IMPVENTA")},
            {QStringLiteral("ART1"), QStringLiteral("4110")});
    modelo(QStringLiteral("01"), {{"/", "D", "D"}, {"@", "H", "1"}, {"2105", "H", "3"}});
    codigo(QStringLiteral("FC"), "FC", "S", "V", "01");
    comprobante("FC", "000100000001", 100, 21);
    cabeza("FC", "000100000001");
    item("FC", "000100000001", "001", 100, 21);
    comprobante("FC", "888800000002", 10, 2.1);
    comprobante("FC", "000100000003", 0, 0);
    cabeza("FC", "888800000002");
    item("FC", "888800000002", "001", 10, 2.1);

    // Asks the database itself, so it sees what was really stored and not what the marking
    // reports. Each mark is given with its table, because the invoice and its goods header have
    // the same number.
    const auto generados = [&] {
        QStringList salida;
        for (const auto &[tabla, numero] :
             {std::pair{"CTACLICOMP", "NROINTERNO"}, std::pair{"ITCABEZA", "NROCOMP"}}) {
            Recordset rst;
            RutinasBaseDatos::AbroRecordset(rst,
                                            QStringLiteral("SELECT * FROM ") +
                                                QLatin1String(tabla) +
                                                QStringLiteral(" WHERE GENERADO = 'S'"),
                                            3, 3, Gestion());
            // If the query did not open, the loop does not run and the table adds nothing.
            for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
                salida << QLatin1String(tabla) + QLatin1Char(' ') +
                              rst.Texto(QLatin1String(numero));
        }
        // The queries have no ORDER BY, so the list is sorted here to compare equal on both
        // engines.
        salida.sort();
        return salida;
    };

    Pedido p = pedido(Lado::Clientes, {QStringLiteral("FC")});
    p.directo = true;
    p.condicion = QLatin1Char('N');
    Lectura l(p, siempre());
    // From here on the list of written documents is fixed. It holds the invoice and its goods
    // header; the branch 8888 documents and the zero voucher gave no line.
    ASSERT_TRUE(l.Leo());
    // Posted by another workstation after the reading: not in the entries, so not marked.
    comprobante("FC", "000100000004", 10, 2.1);
    {
        // While this object lives the company's connection is made to fail. The check of fallo()
        // afterwards proves that the false came from that failure, and the end of the block puts
        // an end to it before the marks are read.
        ConexionQueFalla falla(*ConexionGestion, 2);
        DialogosDePrueba dialogos;
        EXPECT_FALSE(MarcoGenerados(l.Escritos()));
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(generados().isEmpty()) << "a failed marking marks nothing";

    // One of the two documents in the list disappears. The other one still exists and could be
    // marked, but a part of the list is not accepted.
    ejecuto(QStringLiteral("DELETE FROM ITCABEZA WHERE NROCOMP = '000100000001'"));
    {
        DialogosDePrueba dialogos;
        EXPECT_FALSE(MarcoGenerados(l.Escritos()));
    }
    EXPECT_TRUE(generados().isEmpty()) << "a document gone meanwhile: nothing is marked";

    // The header comes back with the same date, code, number and letter, which is what the list
    // identifies it by, so the list read earlier is valid again.
    cabeza("FC", "000100000001");
    ASSERT_TRUE(MarcoGenerados(l.Escritos()));
    EXPECT_EQ(generados(), (QStringList{QStringLiteral("CTACLICOMP 000100000001"),
                                        QStringLiteral("ITCABEZA 000100000001")}))
        << "branch 8888, the zero voucher and the one posted meanwhile stay unmarked";
}

// Runs the whole export: reading, file, import into the accounting database, marks and stored
// period. Each test starts from one invoice with goods, one credit note, two vouchers that must
// give nothing, and an old file where the new one will go.
class CorridaAsientosTest : public EnContabilidad<ExportacionAsientosTest>
{
protected:
    void SetUp() override
    {
        EnContabilidad<ExportacionAsientosTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The accounts that the customer entries post to have to exist in the accounting database,
        // since the entries are imported there. The supplier accounts are not created, and the
        // supplier runs of these tests do not import.
        for (const char *cuenta : {"1301", "2105", "4101", "4110"})
            m_contabilidad->Ejecuto(
                QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,GENCCOSTO,GENANEGOC,"
                               "IMPUTABLE,IMPUTABLEO) VALUES (?,?,'N','N','S','S')"),
                {QString::fromLatin1(cuenta), QStringLiteral("Cuenta")});
        inserto(QStringLiteral("ARTICULO"), {QStringLiteral("NUMERO"), QStringLiteral("IMPVENTA")},
                {QStringLiteral("ART1"), QStringLiteral("4110")});
        modelo(QStringLiteral("01"), {{"/", "D", "D"}, {"@", "H", "1"}, {"2105", "H", "3"}});
        codigo(QStringLiteral("FC"), "FC", "S", "V", "01");
        codigo(QStringLiteral("NC"), "NC", "", "V", "01", "-");
        comprobante("FC", "000100000001", 100, 21);
        cabeza("FC", "000100000001");
        item("FC", "000100000001", "001", 100, 21);
        comprobante("NC", "000100000002", 50, 10.5);
        // A voucher of branch 8888 and, after it, one without amounts: the two that must stay out
        // of the file, out of the import and without a mark.
        comprobante("NC", "888800000003", 50, 10.5);
        comprobante("NC", "000100000004", 0, 0);
        ruta = carpeta.filePath(QStringLiteral("ACVTAS.DAT"));
        // The text "viejo" tells later whether the file was replaced or left alone. The QFile
        // closes when SetUp ends, so its content is on disk before the test body runs.
        QFile viejo(ruta);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("viejo");
    }

    // A direct run of the customer side that leaves out what was already generated. The tests
    // change what they need on the returned value.
    CorridaAsientos::Pedido corrida()
    {
        CorridaAsientos::Pedido p;
        p.lectura = pedido(Lado::Clientes, {QStringLiteral("FC"), QStringLiteral("NC")});
        p.lectura.directo = true;
        p.lectura.condicion = QLatin1Char('N');
        p.archivo = ruta;
        p.formato = 6;
        p.prefijo = QStringLiteral("V");
        p.numero = QStringLiteral("V00001");
        // The entry date is used by the summarised runs, whose records are dated 260331. In the
        // detailed ones each entry takes the date of its voucher, 260310.
        p.fechaAsiento = QDate(2026, 3, 31);
        p.asientoDirecto = true;
        return p;
    }

    // A missing file gives a text of its own, so it is not confused with an empty one.
    QByteArray archivo()
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // Each record read back as "date|entry|line|side|account|local|reference|text|concept".
    QStringList registros(int formato = 6)
    {
        // Reads the file back through the record layout of the given format, which therefore has
        // to be the one it was written in. The reference joins code, branch and number, as in
        // FC000100000001.
        return RegistrosDeAsiento(ruta, formato, [](const RutinasPemrin::LineaAsiento &l) {
            return QStringList{l.Fecha.toString(QStringLiteral("yyMMdd")),
                               l.Asiento,
                               QString::number(l.Renglon),
                               l.DH,
                               l.Cuenta.trimmed(),
                               QString::number(l.ImpLocal, 'f', 2),
                               l.Codigo + l.Casa + l.Numero,
                               l.Texto.trimmed(),
                               l.Concepto.trimmed()}
                .join(QLatin1Char('|'));
        });
    }
    // Vouchers first and goods headers after them. An invoice that moved goods appears twice, so a
    // full marking here gives three entries for two vouchers.
    QStringList marcados()
    {
        return columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE GENERADO = 'S' "
                                      "ORDER BY NROINTERNO")) +
               columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA WHERE GENERADO = 'S' ORDER "
                                      "BY NROCOMP"));
    }
    // Counts rows, and there is one for each line of an entry: the two entries of the usual run
    // make 6.
    int asientos()
    {
        return CuentaDe(*ConexionContabilidad, QStringLiteral("SELECT COUNT(*) FROM ASIENTOI"));
    }
    // The customer period starts at position 18 of its row: first date, last date and what follows
    // them. If the row does not exist, the short text that funcionTablas gives ends before 18 and
    // the result is empty, the same as for a blank period.
    QString periodo() { return funcionTablas(QStringLiteral("SI00150")).mid(18, 23); }

    // The folder and what is in it are deleted with the fixture, so each test has its own file.
    QTemporaryDir carpeta;
    QString ruta;
    // Holds the answers given in advance with respondo() and the texts of the dialogs shown. It
    // lives as long as the test, so a test with several runs calls olvido() between them to start
    // clean.
    DialogosDePrueba dialogos;
};

// Declining the import, or stopping the run, leaves the old file, no entry, no mark and the
// period as it was; the format is kept either way.
TEST_P(CorridaAsientosTest, LoQueNoTerminaDejaTodoComoEstaba)
{
    const struct
    {
        const char *caso;
        bool sigo;
        CorridaAsientos::Resultado resultado;
    } casos[] = {{"the import declined", true, CorridaAsientos::Resultado::Fallo},
                 {"the run stopped", false, CorridaAsientos::Resultado::Cancelado}};
    for (const auto &c : casos) {
        // The answer is for the import question. The stopped run ends before asking it, which is
        // why the two cases give different results, Fallo and Cancelado.
        dialogos.respondo(Dialogos::Respuesta::No);
        EXPECT_EQ(CorridaAsientos::Ejecuto(corrida(), [&] { return c.sigo; }), c.resultado)
            << c.caso;
        EXPECT_EQ(archivo(), QByteArray("viejo")) << c.caso;
        EXPECT_EQ(asientos(), 0) << c.caso;
        EXPECT_TRUE(marcados().isEmpty()) << c.caso;
        EXPECT_TRUE(periodo().trimmed().isEmpty()) << c.caso;
        // The format is stored in the first character of this row even though the run did not
        // finish. Deleting the row afterwards makes the next case prove it again and not find what
        // this one left.
        EXPECT_EQ(funcionTablas(QStringLiteral("SI00113")).left(1), QStringLiteral("6")) << c.caso;
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI00113'"));
    }

    // A file named as one of the program's own is refused before anything is read or asked.
    dialogos.olvido();
    // The name is checked before the reading, so the one dialog is the refusal, and the file is
    // not created even though the folder accepts it.
    CorridaAsientos::Pedido p = corrida();
    p.archivo = carpeta.filePath(QStringLiteral("tmo7emp.DAT"));
    EXPECT_EQ(CorridaAsientos::Ejecuto(p, siempre()), CorridaAsientos::Resultado::Fallo);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("El archivo no puede llamarce tmo7emp.DAT")});
    EXPECT_FALSE(QFile::exists(p.archivo));
    EXPECT_EQ(asientos(), 0);
}

// The entries imported, exactly the documents that wrote lines marked (not the branch 8888
// one, the zero one or one posted while the user was asked), the period stored.
TEST_P(CorridaAsientosTest, DirectoImportaYMarcaLosQueEscribieron)
{
    // The import, and then whether the accounting program takes the voucher codes it lacks.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Plays another workstation: when the Yes/No question appears, it inserts one more voucher. By
    // then the entries are already made, so that voucher must be missing from the file, from the
    // import and from the marks.
    PreguntaConAccion otroPuesto(dialogos, Dialogos::Botones::SiNo,
                                 [&] { comprobante("FC", "000100000005", 10, 2.1); });
    ASSERT_EQ(CorridaAsientos::Ejecuto(corrida(), siempre()), CorridaAsientos::Resultado::Exito)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // The entry number changes with the document and the line number starts again at 1. V00001 has
    // 121 against 21 + 100, and V00002 has 10.50 + 50 against 60.50.
    EXPECT_EQ(registros(),
              (QStringList{
                  QStringLiteral("260310|V00001|1|D|1301|121.00|FC000100000001|Cliente Uno C1|"),
                  QStringLiteral("260310|V00001|2|H|2105|21.00|FC000100000001|Cliente Uno C1|"),
                  QStringLiteral("260310|V00001|3|H|4110|100.00|FC000100000001|Cliente Uno C1|"),
                  QStringLiteral("260310|V00002|1|D|2105|10.50|NC000100000002|Cliente Uno C1|"),
                  QStringLiteral("260310|V00002|2|D|4101|50.00|NC000100000002|Cliente Uno C1|"),
                  QStringLiteral("260310|V00002|3|H|1301|60.50|NC000100000002|Cliente Uno C1|")}))
        << "the invoice and its goods voucher share one entry";
    EXPECT_EQ(asientos(), 6);
    EXPECT_EQ(marcados(),
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000002"),
                           QStringLiteral("000100000001")}));
    // Stored in the table and, as the next line checks, also kept in memory, where the window
    // takes its dates from the next time it opens.
    EXPECT_EQ(periodo(), QStringLiteral("2026030120260310      N"));
    EXPECT_EQ(DatosGenerales.PeriodoClientes.AsientoHasta, kDia);
}

// A marking that cannot be made after the import: the entries stay imported with their file,
// no document is marked, the period is not stored, and the user is told.
TEST_P(CorridaAsientosTest, LaMarcaQueFallaNoMarcaNada)
{
    // The import, and then whether the accounting program takes the voucher codes it lacks.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Deletes the invoice's goods header while the question is on screen, after the reading and
    // before the marking. The marking then finds one of its documents gone and fails as a whole.
    PreguntaConAccion otroPuesto(dialogos, Dialogos::Botones::SiNo, [&] {
        ejecuto(QStringLiteral("DELETE FROM ITCABEZA WHERE NROCOMP = '000100000001'"));
    });
    // The result is Fallo although the import was done, so a caller cannot take it to mean that
    // nothing happened; the message is what tells the user so.
    EXPECT_EQ(CorridaAsientos::Ejecuto(corrida(), siempre()), CorridaAsientos::Resultado::Fallo);
    EXPECT_TRUE(dialogos.textos().contains(
        QStringLiteral("Los asientos se importaron en Contabilidad pero los comprobantes no se "
                       "marcaron como generados.")))
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(asientos(), 6);
    EXPECT_EQ(registros().size(), 6);
    // The two vouchers still exist and could have been marked, but a marking is all or nothing.
    EXPECT_TRUE(marcados().isEmpty());
    EXPECT_TRUE(periodo().trimmed().isEmpty());
}

// An entry that does not balance is reported, detailed or summarised, before the import is
// offered; declining the import leaves the old file, no entry and no mark.
TEST_P(CorridaAsientosTest, ElControlFinalAvisaLoQueNoBalancea)
{
    // A fourth row that posts the VAT a second time, to the debit of 4101. The invoice then has
    // 142 against 121, and the credit note, with its sides swapped, is off by 10.50 the other way.
    // Summarised, the two errors do not cancel out: 21 - 10.50 still leaves 10.50.
    fila(QStringLiteral("SI5610104"),
         funcion({{1, QLatin1String("4101")}, {16, QLatin1String("D")}, {17, QLatin1String("3")}}));
    for (const bool resumido : {false, true}) {
        // The answers are taken in order: Aceptar closes the warning and No declines the import.
        // Forgetting the previous run first keeps its texts out of the comparison.
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        dialogos.respondo(Dialogos::Respuesta::No);
        CorridaAsientos::Pedido p = corrida();
        p.lectura.resumido = resumido;
        EXPECT_EQ(CorridaAsientos::Ejecuto(p, siempre()), CorridaAsientos::Resultado::Fallo);
        EXPECT_EQ(dialogos.textos(),
                  (QStringList{resumido ? QStringLiteral("Asiento NO Balancea")
                                        : QStringLiteral("Asiento(s) NO Balancea(n)"),
                               QStringLiteral("Preparado para Importar en Contabilidad.\n\n"
                                              "Continua Importación?")}))
            << resumido;
        EXPECT_EQ(archivo(), QByteArray("viejo")) << resumido;
        EXPECT_EQ(asientos(), 0) << resumido;
        EXPECT_TRUE(marcados().isEmpty()) << resumido;
    }
}

// The invoice takes the prefix's last number, so the credit note's entry has none left: the run
// stops with its message, leaving the old file, no entry, no mark and the period as it was.
TEST_P(CorridaAsientosTest, SinNumerosParaElPrefijoNoQuedaNada)
{
    CorridaAsientos::Pedido p = corrida();
    // With the prefix V the numbers have five digits, so V99999 goes to the invoice and there is
    // no next one for the credit note.
    p.numero = QStringLiteral("V99999");
    EXPECT_EQ(CorridaAsientos::Ejecuto(p, siempre()), CorridaAsientos::Resultado::Fallo);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No quedan números de asiento para el prefijo V.")});
    // The invoice's entry had been made by then, yet it does not reach the file either: the old
    // one is replaced when the whole run has ended well.
    EXPECT_EQ(archivo(), QByteArray("viejo"));
    EXPECT_EQ(asientos(), 0);
    EXPECT_TRUE(marcados().isEmpty());
    EXPECT_TRUE(periodo().trimmed().isEmpty());
}

// Without the direct import: a summarised customer entry in which the items' net absorbs what
// the vouchers' net differs from it; a detailed supplier run, one entry per voucher with its
// zero line; a summarised supplier run of zero lines, a header alone in format 3 and nothing
// (no file, the old one kept) in format 5.
TEST_P(CorridaAsientosTest, ArchivosDeCadaLado)
{
    // The items add up to 3 x 26.67 = 80.01 against a voucher net of 100, a gap too large to be
    // rounding. Their VAT, 3 x 7 = 21, agrees with the voucher's, so the net is the one thing that
    // does not match.
    comprobante("FC", "000100000005", 100, 21);
    cabeza("FC", "000100000005");
    for (const char *renglon : {"001", "002", "003"})
        item("FC", "000100000005", renglon, 26.67, 7);
    compras();
    // Turns a run into a summarised one without import. It works on a copy, so the same function
    // serves for the customer run and then for the supplier one. The reference set here goes on
    // all the records, since a merged line belongs to no single voucher.
    const auto resumen = [&](CorridaAsientos::Pedido p) {
        p.asientoDirecto = false;
        p.lectura.resumido = true;
        p.texto = QStringLiteral("Ventas de marzo");
        p.codigoRenglones = QStringLiteral("AS");
        p.sucursalRenglones = QStringLiteral("0001");
        p.numeroRenglones = QStringLiteral("00000099");
        return p;
    };
    ASSERT_EQ(CorridaAsientos::Ejecuto(resumen(corrida()), siempre()),
              CorridaAsientos::Resultado::Exito);
    // The sales line is 100 + 80.01 = 180.01 from the items plus 19.99 of difference. With it the
    // entry balances: 242 + 10.50 + 50 = 302.50 against 60.50 + 42 + 200 = 302.50.
    EXPECT_EQ(registros(),
              (QStringList{
                  QStringLiteral("260331|V00001|1|D|1301|242.00|AS000100000099|Ventas de marzo|"),
                  QStringLiteral("260331|V00001|2|D|2105|10.50|AS000100000099|Ventas de marzo|"),
                  QStringLiteral("260331|V00001|3|D|4101|50.00|AS000100000099|Ventas de marzo|"),
                  QStringLiteral("260331|V00001|4|H|1301|60.50|AS000100000099|Ventas de marzo|"),
                  QStringLiteral("260331|V00001|5|H|2105|42.00|AS000100000099|Ventas de marzo|"),
                  QStringLiteral("260331|V00001|6|H|4110|200.00|AS000100000099|Ventas de marzo|")}))
        << "the items' 180.01 take the vouchers' 200 in the largest sales line, a difference "
           "beyond what the balancing absorbs";
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "the entry balances";

    CorridaAsientos::Pedido compra = corrida();
    compra.asientoDirecto = false;
    // Replaces the whole reading request, so directo and condicion go back to their defaults; the
    // file, format and number of corrida() remain.
    compra.lectura = pedido(Lado::Proveedores, {QStringLiteral("FP"), QStringLiteral("CP")});
    ASSERT_EQ(CorridaAsientos::Ejecuto(compra, siempre()), CorridaAsientos::Resultado::Exito);
    EXPECT_EQ(
        registros(),
        (QStringList{QStringLiteral("260305|V00001|1|D|5101|100.00|FP000100000001|Proveedor Uno P1|"
                                    "Compra"),
                     QStringLiteral("260305|V00001|2|H|2101|121.00|FP000100000001|Proveedor Uno P1|"
                                    "Compra"),
                     QStringLiteral("260305|V00001|3|D|1105|21.00|FP000100000001|Proveedor Uno P1|"
                                    "Compra"),
                     QStringLiteral("260305|V00001|4|D|1106|0.00|FP000100000001|Proveedor Uno P1|"
                                    "Compra"),
                     QStringLiteral("260306|V00002|1|D|2101|50.00|CP000100000002|Proveedor Uno P1|"
                                    "Compra"),
                     QStringLiteral("260306|V00002|2|H|5101|50.00|CP000100000002|Proveedor Uno P1|"
                                    "Compra")}))
        << "in allocation order, dated by each voucher, the credit note's sides as stored";
    // Each side keeps its period in a row of its own: SI00150 for customers, SI00151 for
    // suppliers.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00151")).mid(18, 16),
              QStringLiteral("2026030120260310"));

    // With all the allocation lines at zero a summarised run has nothing to post, since it drops
    // zero lines. What is left to see is what each format does with an entry without lines.
    ejecuto(QStringLiteral("UPDATE IMPUTAC SET IMPORTEML = 0, IMPORTEME = 0"));
    compra = resumen(compra);
    compra.formato = 3;
    ASSERT_EQ(CorridaAsientos::Ejecuto(compra, siempre()), CorridaAsientos::Resultado::Exito);
    EXPECT_EQ(registros(3), QStringList{QStringLiteral(
                                "260331|V00001|0|||0.00|AS000100000099|Ventas de marzo|")});
    // Kept to compare with after the next run. Format 5 has no header record, so there would be
    // nothing in the file; the run fails and this content has to be found unchanged.
    const QByteArray formato3 = archivo();
    compra.formato = 5;
    EXPECT_EQ(CorridaAsientos::Ejecuto(compra, siempre()), CorridaAsientos::Resultado::Fallo);
    EXPECT_EQ(archivo(), formato3);
}

// The detailed customer run in the older formats: format 5 repeats the entry's values in each
// line as format 6 does; format 3 writes each entry's header as a record of its own.
TEST_P(CorridaAsientosTest, DetalladoEnLosFormatosAnteriores)
{
    // The part the two formats have in common, without date or text: entry, line, side, account,
    // amount and reference. Each format's expected records are built from it below.
    const QStringList lineas{QStringLiteral("V00001|1|D|1301|121.00|FC000100000001"),
                             QStringLiteral("V00001|2|H|2105|21.00|FC000100000001"),
                             QStringLiteral("V00001|3|H|4110|100.00|FC000100000001"),
                             QStringLiteral("V00002|1|D|2105|10.50|NC000100000002"),
                             QStringLiteral("V00002|2|D|4101|50.00|NC000100000002"),
                             QStringLiteral("V00002|3|H|1301|60.50|NC000100000002")};
    const QString texto = QStringLiteral("|Cliente Uno C1|");
    const QString fecha = QStringLiteral("260310|");
    const auto formato5 = [&] {
        QStringList r;
        for (const QString &l : lineas)
            r << fecha + l + texto;
        return r;
    };
    const auto formato3 = [&] {
        QStringList r;
        for (const QString &l : lineas) {
            if (l.section(QLatin1Char('|'), 1, 1) == QLatin1String("1"))
                r << fecha + l.section(QLatin1Char('|'), 0, 0) + QStringLiteral("|0|||0.00|") +
                         l.section(QLatin1Char('|'), 5, 5) + texto;
            r << fecha + l + QStringLiteral("||");
        }
        return r;
    };
    // The second run finds the same documents as the first even though the request leaves out the
    // generated ones: without the import, the first run marked nothing.
    for (const auto &[formato, esperados] : {std::pair{5, formato5()}, std::pair{3, formato3()}}) {
        CorridaAsientos::Pedido p = corrida();
        p.asientoDirecto = false;
        p.formato = formato;
        ASSERT_EQ(CorridaAsientos::Ejecuto(p, siempre()), CorridaAsientos::Resultado::Exito);
        EXPECT_EQ(registros(formato), esperados) << formato;
    }
}

// The control listing on a text file: the run's heading lines on the first page, each written
// line under its side's columns with its account's name, the totals and the trailer; a page
// limit ends the listing while the export runs to its end.
TEST_P(CorridaAsientosTest, ElListadoDeControl)
{
    m_contabilidad->Ejecuto(QStringLiteral("UPDATE CUENTAS SET NOMCUENTA = 'Deudores por Ventas' "
                                           "WHERE NROCUENTA = '1301'"));
    // The credit note posts to 4101, so its line has to be listed with "INEXISTENTE" in place of a
    // name. The missing account does not stop the run, as nothing is imported.
    m_contabilidad->Ejecuto(QStringLiteral("DELETE FROM CUENTAS WHERE NROCUENTA = '4101'"));
    CorridaAsientos::Pedido p = corrida();
    p.asientoDirecto = false;
    p.codigoRenglones = QStringLiteral("05");
    p.numeroRenglones = QStringLiteral("00000077");
    p.texto = QStringLiteral("Ventas de marzo");
    bool impreso = false;
    // The function given here runs the export with the listing attached, so listing and file come
    // from the same pass. Its result is true when the export succeeded, which is not the same as
    // the listing having been completed.
    const auto salida = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("listado.txt")),
        [&](RegistroListado &r) {
            ListadoAsiento listado(r, CorridaAsientos::FormaListado(p, QStringLiteral("FC-NC")));
            return CorridaAsientos::Ejecuto(p, siempre(), &listado) ==
                   CorridaAsientos::Resultado::Exito;
        },
        impreso);
    ASSERT_TRUE(salida);
    ASSERT_TRUE(impreso) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = CodePage::desdeWindows1252(*salida);
    QStringList lineas;
    // Blanks at the end of a line are dropped here and also in the texts looked for, so a match
    // does not depend on how far the listing fills its lines.
    for (QString l : texto.split(QRegularExpression(QStringLiteral("\r?\n"))))
        lineas << l.remove(QRegularExpression(QStringLiteral(" +$")));
    const auto tiene = [&lineas](QString l) {
        return lineas.contains(l.remove(QRegularExpression(QStringLiteral(" +$"))));
    };
    const auto blancos = [](int n) { return QString(n, QLatin1Char(' ')); };
    const QString titulo = QStringLiteral("Asiento");
    // The title is centred in 132 columns: for its 7 characters, (132 - 7) / 2 leaves 62 blanks
    // before it.
    EXPECT_TRUE(tiene(blancos((132 - int(titulo.size())) / 2) + titulo)) << texto.toStdString();
    EXPECT_TRUE(tiene(QStringLiteral("Desde-Hasta Fecha     : 01/03/2026 - 10/03/2026")));
    EXPECT_TRUE(tiene(QStringLiteral("Codigos de Movimiento : FC-NC")));
    // Account, its name in 27, cost centre and area (12 each), then the four amount columns.
    const auto renglon = [&](const char *cuenta, const char *nombre, const char *debeML,
                             const char *haberML, const char *debeME,
                             const char *haberME) -> QString {
        const auto cifra = [](const char *c) -> QString {
            return QString::fromLatin1(c).rightJustified(16);
        };
        // The first four fields and their separators take 12 + 1 + 27 + 1 + 12 + 1 + 12 + 1 = 67
        // characters, and from there each amount is set right in 16. The same 67 blanks precede
        // the totals line further down.
        return QString::fromLatin1(cuenta).leftJustified(12) + QLatin1Char(' ') +
               QString::fromLatin1(nombre).leftJustified(27) + QLatin1Char(' ') +
               QString(12, u' ') + QLatin1Char(' ') + QString(12, u' ') + QLatin1Char(' ') +
               cifra(debeML) + cifra(haberML) + cifra(debeME) + cifra(haberME);
    };
    // The totals cover both entries: 121 + 10.50 + 50 = 181.50 on the debit side and 21 + 100 +
    // 60.50 = 181.50 on the credit side. The trailer shows the last number used, V00002.
    const QString esperadas[] = {
        renglon("1301", "Deudores por Ventas", "121,00", "", "12,10", ""),
        renglon("2105", "Cuenta", "", "21,00", "", "2,10"),
        renglon("4110", "Cuenta", "", "100,00", "", "10,00"),
        renglon("2105", "Cuenta", "10,50", "", "1,05", ""),
        renglon("4101", "INEXISTENTE", "50,00", "", "5,00", ""),
        renglon("1301", "Deudores por Ventas", "", "60,50", "", "6,05"),
        blancos(67) + QStringLiteral("================ =============== =============== "
                                     "==============="),
        blancos(67) + QStringLiteral("          181,50          181,50           18,15"
                                     "           18,15"),
        QStringLiteral("FECHA: 260310   NUMERO: V00002   CODIGO: 05   COMPROBANTE: 00000077"
                       "    ARCHIVO: ") +
            ruta,
        QStringLiteral("TEXTO: Ventas de marzo")};
    for (const QString &e : esperadas)
        EXPECT_TRUE(tiene(e)) << e.toStdString() << "\n" << texto.toStdString();
    EXPECT_EQ(registros().size(), 6);

    // A listing of one page of 12 lines: the first lines listed, every record written.
    QFile::remove(ruta);
    const auto corta = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("corto.txt")),
        [&](RegistroListado &r) {
            ListadoAsiento listado(r, CorridaAsientos::FormaListado(p, QStringLiteral("FC-NC")));
            return CorridaAsientos::Ejecuto(p, siempre(), &listado) ==
                   CorridaAsientos::Resultado::Exito;
        },
        impreso, 14, 1);
    EXPECT_TRUE(impreso) << "the page limit does not stop the export";
    EXPECT_EQ(registros().size(), 6);
    ASSERT_TRUE(corta);
    const QString textoCorto = CodePage::desdeWindows1252(*corta);
    // Counts the lines that begin with one of the accounts. Fewer than 6 shows that the page limit
    // did cut the listing, without fixing how many lines the headings leave room for.
    EXPECT_LT(ListadoDePrueba::Cuento(textoCorto, QStringLiteral("^(1301|2105|4110|4101) ")), 6)
        << textoCorto.toStdString();
}

// A summarised supplier entry is listed once written, the user asked before each line: going
// on lists it whole; giving up at the first line discards the listing, and the run ends there
// with its file and period kept.
TEST_P(CorridaAsientosTest, ElListadoDeUnResumenDeProveedores)
{
    compras();
    CorridaAsientos::Pedido p = corrida();
    p.asientoDirecto = false;
    p.lectura = pedido(Lado::Proveedores, {QStringLiteral("FP"), QStringLiteral("CP")}, true);
    const struct
    {
        const char *caso;
        bool sigo;
        bool listado;
    } casos[] = {{"listed whole", true, true}, {"given up", false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // File and period are removed before each case. Both are expected afterwards, also when
        // the listing is given up, and otherwise they could be left over from the first case.
        QFile::remove(ruta);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI00151'"));
        int preguntas = 0;
        CorridaAsientos::Resultado resultado = CorridaAsientos::Resultado::Fallo;
        bool impreso = false;
        const auto salida = ListadoDePrueba::EnTexto(
            carpeta.filePath(QStringLiteral("proveedores.txt")),
            [&](RegistroListado &r) {
                ListadoAsiento listado(r,
                                       CorridaAsientos::FormaListado(p, QStringLiteral("Todos")));
                // Two different questions: the second argument governs the export and lets it run
                // to the end, while the last one is asked for each line listed. Saying no to that
                // one cannot undo an entry that is already written.
                resultado = CorridaAsientos::Ejecuto(p, siempre(), &listado, [&] {
                    ++preguntas;
                    return c.sigo;
                });
                return true;
            },
            impreso);
        EXPECT_EQ(resultado, CorridaAsientos::Resultado::Exito);
        EXPECT_FALSE(registros().isEmpty());
        EXPECT_EQ(funcionTablas(QStringLiteral("SI00151")).mid(18, 16),
                  QStringLiteral("2026030120260310"));
        // No text comes back when the listing was discarded. The result of the export is the same
        // in the two cases, so this is where they differ.
        EXPECT_EQ(salida.has_value(), c.listado);
        if (c.listado) {
            const QString texto = CodePage::desdeWindows1252(*salida);
            // One question for each line listed. The summary has five, D 1105, D 2101, D 5101, H
            // 2101 and H 5101; the zero line of 1106 was dropped when merging.
            EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^(5101|2101|1105) ")),
                      preguntas)
                << texto.toStdString();
            EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^FECHA: 260331   NUMERO: "
                                                                    "V00001 ")),
                      1);
        } else {
            EXPECT_EQ(preguntas, 1);
        }
    }
}

// The window of each side: caption, default file and codes by side, every code chosen, the
// format of the stored row (6 when it is none of the three), and the side's period.
TEST_P(CorridaAsientosTest, LaVentanaSeCargaPorLado)
{
    // Ends in a slash because the default path is made by putting the file name straight after it.
    DirectorioEmpresaActual = carpeta.path() + QLatin1Char('/');
    DatosGenerales.PeriodoClientes.AsientoDesde = QDate(2026, 2, 1);
    DatosGenerales.PeriodoClientes.AsientoHasta = QDate(2026, 2, 28);
    DatosGenerales.PeriodoClientes.Incluye8888 = QStringLiteral("S");
    // The stored format "9" is none of the three and has to give 6. Stock and suppliers have no
    // code with a model in this fixture, so their lists are empty.
    const struct
    {
        const char *lado, *titulo, *archivo, *formato, *formatoEsperado;
        QStringList codigos;
    } casos[] = {
        {"C",
         "Asiento Clientes",
         "ACVTAS.DAT",
         "5",
         "5",
         {QStringLiteral("FC"), QStringLiteral("NC")}},
        {"S", "Asiento Stock", "ACSTKS.DAT", "9", "6", {}},
        {"P", "Asiento Proveedores", "ACPROV.DAT", "3", "3", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lado);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI00113'"));
        filaTablas(QStringLiteral("SI00113"), QLatin1String(c.formato));
        // Tells the window which side it is for. It is read and emptied on construction, as
        // checked below, so it has to be set again before each window.
        ParametroFormulario = QLatin1String(c.lado);
        FRMAsiento v;
        EXPECT_TRUE(ParametroFormulario.isEmpty());
        EXPECT_EQ(v.windowTitle(), QLatin1String(c.titulo));
        const CorridaAsientos::Pedido p = v.Pedido();
        EXPECT_EQ(p.archivo, DirectorioEmpresaActual + QLatin1String(c.archivo));
        EXPECT_EQ(p.formato, QByteArray(c.formatoEsperado).toInt());
        EXPECT_EQ(p.lectura.codigos, c.codigos);
        EXPECT_EQ(p.lectura.condicion, QLatin1Char('N'));
        EXPECT_EQ(p.fechaAsiento, QDate::currentDate());
        EXPECT_TRUE(p.renumera);
        // Only the customer period was filled in above, so the dates and the 8888 box are checked
        // for that side alone.
        if (QLatin1String(c.lado) == QLatin1String("C")) {
            EXPECT_EQ(p.lectura.desde, QDate(2026, 2, 1));
            EXPECT_EQ(p.lectura.hasta, QDate(2026, 2, 28));
            EXPECT_TRUE(p.lectura.incluyo8888);
        }
    }
    // A path stored for the side is taken instead of the default.
    filaTablas(QStringLiteral("SI00133"), QStringLiteral("/tmp/otra/VENTAS.DAT"));
    ParametroFormulario = QStringLiteral("C");
    FRMAsiento v;
    EXPECT_EQ(v.Pedido().archivo, QStringLiteral("/tmp/otra/VENTAS.DAT"));
    // Shared with the rest of the program, and it points to a folder that is deleted when this
    // test ends.
    DirectorioEmpresaActual.clear();
}

// A side with a code that makes its entry opens its window; one without any says what is to be
// set, and where, instead of opening an empty list.
TEST_P(CorridaAsientosTest, UnLadoSinCodigosConModeloDiceQueFijar)
{
    const struct
    {
        const char *lado, *area;
        bool hay;
    } casos[] = {{"C", "Clientes", true}, {"S", "Stock", false}, {"P", "Proveedores", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lado);
        dialogos.olvido();
        // It can be asked without a window, and when the answer is no it has already told the user
        // why, so a caller has no message of its own to add.
        EXPECT_EQ(FRMAsiento::HayCodigos(QLatin1String(c.lado)), c.hay);
        if (c.hay) {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            continue;
        }
        EXPECT_EQ(dialogos.textos(),
                  QStringList{QStringLiteral("No hay códigos de comprobante que generen el "
                                             "asiento de ") +
                              QLatin1String(c.area) +
                              QStringLiteral(".\n\nEn Opciones > Comprobantes, indique en sus "
                                             "códigos la Generación de Asiento y el Código de su "
                                             "modelo de asiento, que se define en Opciones > "
                                             "Contabilidad, solapa Asientos.")});
    }
}

// "Cond&ición" counts only in detailed direct runs of format 5 or 6; the summarised mode opens
// its frame, takes the entry date's choice away and renumbering the other way.
TEST_P(CorridaAsientosTest, LaVentanaHabilitaSegunFormatoYResumen)
{
    const struct
    {
        const char *directo, *formato;
        bool resumido, condicion;
    } casos[] = {{"S", "6", false, true},
                 {"S", "5", false, true},
                 {"S", "3", false, false},
                 {"S", "6", true, false},
                 {"N", "6", false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.directo) + c.formato + (c.resumido ? "R" : "D"));
        // The direct import is a setting of the funds period, and the window reads it on
        // construction; that is why it is set before each one.
        DatosGenerales.PeriodoFondos.AsientoDirecto = QLatin1String(c.directo);
        ParametroFormulario = QStringLiteral("C");
        FRMAsiento v;
        v.show();
        v.findChild<ComboMultiColumna *>(QStringLiteral("COMFormato"))
            ->setValor(QLatin1String(c.formato));
        auto *resumido = v.findChild<QCheckBox *>(QStringLiteral("CHKResumido"));
        auto *fecha = v.findChild<QCheckBox *>(QStringLiteral("CHKFechaAsiento"));
        // Ticked beforehand so that summarising can be seen to untick it as well as disable it.
        // Left unticked, the check further down would prove nothing.
        fecha->setChecked(true);
        // click() and not setChecked(), because it acts as the user does and emits clicked as well
        // as toggled, whichever of the two the window listens to.
        if (c.resumido)
            resumido->click();
        EXPECT_EQ(v.findChild<QWidget *>(QStringLiteral("COMCondicion"))->isEnabled(), c.condicion);
        QGroupBox *renglones = nullptr;
        // This frame is found by its title, the text the user sees; the other controls are found
        // by their object names.
        for (QGroupBox *g : v.findChildren<QGroupBox *>())
            if (g->title() == QStringLiteral("Renglones"))
                renglones = g;
        ASSERT_NE(renglones, nullptr);
        EXPECT_EQ(renglones->isEnabled(), c.resumido);
        EXPECT_EQ(fecha->isEnabled(), !c.resumido);
        EXPECT_EQ(fecha->isChecked(), !c.resumido);
        EXPECT_EQ(v.findChild<QCheckBox *>(QStringLiteral("CHKRenumera"))->isChecked(),
                  !c.resumido);
    }
}

// Each check in its turn takes the focus to its field; no file, no path stored.
TEST_P(CorridaAsientosTest, LosControlesDeLaVentanaEnOrden)
{
    DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("S");
    // Each case spoils a window that was otherwise filled in correctly, and names the field that
    // must receive the focus and the message, if there is one. A null message means the window
    // just goes to the field.
    const struct
    {
        const char *caso;
        std::function<void(FRMAsiento &)> cambio;
        const char *foco;
        const char *mensaje;
    } casos[] = {
        {"dates the wrong way",
         [](FRMAsiento &v) {
             // Also empties the file, which is a fault in its own right. The focus on the date and
             // the single message show that the dates are checked before the file.
             v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 2, 1));
             v.findChild<EditTexto *>(QStringLiteral("TXTArchivo"))->clear();
         },
         "TXTHastaFecha", "La Fecha Hasta es Menor a la Desde."},
        {"no number without renumbering",
         [](FRMAsiento &v) {
             v.findChild<QCheckBox *>(QStringLiteral("CHKRenumera"))->setChecked(false);
             v.findChild<EditTexto *>(QStringLiteral("TXTNumeroAsiento"))->clear();
         },
         "TXTNumeroAsiento", nullptr},
        {"no file",
         [](FRMAsiento &v) { v.findChild<EditTexto *>(QStringLiteral("TXTArchivo"))->clear(); },
         "TXTArchivo", nullptr},
        {"a file of the program's own",
         [this](FRMAsiento &v) {
             v.findChild<EditTexto *>(QStringLiteral("TXTArchivo"))
                 ->setText(carpeta.filePath(QStringLiteral("tmo7emp.DAT")));
         },
         "TXTArchivo", "El archivo no puede llamarce tmo7emp.DAT"},
        {"generated ones again, declined",
         [](FRMAsiento &v) {
             // Including the generated ones is allowed, but it has to be confirmed. The No given
             // below declines it, and the user is returned to the condition.
             v.findChild<ComboMultiColumna *>(QStringLiteral("COMCondicion"))
                 ->setValor(QStringLiteral("A"));
         },
         "COMCondicion",
         "Está seguro que desea volver a generar el asiento para los comprobantes ya "
         "generados ?"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ParametroFormulario = QStringLiteral("C");
        FRMAsiento v;
        v.show();
        // Valid values for all that is checked, so the fault that c.cambio() adds is the one there
        // is to find.
        v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 3, 1));
        v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(kDia);
        v.findChild<EditTexto *>(QStringLiteral("TXTNumeroAsiento"))->setText(QStringLiteral("1"));
        v.findChild<EditTexto *>(QStringLiteral("TXTArchivo"))->setText(ruta);
        c.cambio(v);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::No);
        v.Aceptar();
        // The focus can arrive through the event loop after Aceptar() has returned, so it is
        // waited for and not read at once.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return v.findChild<QWidget *>(QLatin1String(c.foco))->hasFocus(); }));
        if (c.mensaje)
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje)});
        else
            EXPECT_TRUE(dialogos.textos().isEmpty());
        EXPECT_EQ(archivo(), QByteArray("viejo"));
        // The path is stored once the checks have passed, so after a refusal its row must still
        // not exist.
        EXPECT_EQ(funcionTablas(QStringLiteral("SI00133")), QStringLiteral("<no existe>"));
        EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    }
}

// "&Aceptar" in direct mode: the path stored, the entries written and imported, the documents
// that wrote lines marked and the period stored; a cancel answered Yes during the run leaves
// the old file and the settings as they were.
TEST_P(CorridaAsientosTest, LaVentanaCorreYCancela)
{
    DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("S");
    DatosGenerales.PeriodoClientes.Prefijo = QStringLiteral("V");
    DatosGenerales.PeriodoClientes.AsientoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.AsientoHasta = kDia;
    // The number is typed without its prefix: "1" with the prefix V set above becomes V00001 in
    // the records.
    const auto preparo = [this](FRMAsiento &v) {
        v.show();
        v.findChild<EditTexto *>(QStringLiteral("TXTNumeroAsiento"))->setText(QStringLiteral("1"));
        v.findChild<EditTexto *>(QStringLiteral("TXTArchivo"))->setText(ruta);
        v.findChild<ComboMultiColumna *>(QStringLiteral("COMFormato"))
            ->setValor(QStringLiteral("6"));
    };
    {
        ParametroFormulario = QStringLiteral("C");
        FRMAsiento v;
        preparo(v);
        // Plays the user who presses the cancel button once the run has begun. It has to exist
        // before Aceptar() is called and last until the run has ended.
        const CancelacionAlEmpezar usuario(
            *v.findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
            *v.findChild<QPushButton *>(QStringLiteral("CMDCancelar")));
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.Aceptar();
        // The accept button comes back when the run is over, whatever its result, so waiting for
        // it is how the test knows that it can look at the file and the tables.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled(); }));
        EXPECT_EQ(dialogos.textos(),
                  QStringList{QStringLiteral("Está seguro que desea cancelar el proceso ?")});
        EXPECT_EQ(archivo(), QByteArray("viejo"));
        EXPECT_TRUE(periodo().trimmed().isEmpty());
        EXPECT_EQ(asientos(), 0);
        EXPECT_TRUE(v.isVisible());
    }
    dialogos.olvido();
    // The import, and then whether the accounting program takes the voucher codes it lacks.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ParametroFormulario = QStringLiteral("C");
    // A new window, not the one that was cancelled, so the run that follows depends on nothing the
    // first one had on screen.
    FRMAsiento v;
    preparo(v);
    v.Aceptar();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled(); }));
    EXPECT_EQ(registros().size(), 6) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(registros().value(0),
              QStringLiteral("260310|V00001|1|D|1301|121.00|FC000100000001|Cliente Uno C1|"));
    EXPECT_EQ(asientos(), 6);
    // The invoice, the credit note and the invoice's goods header.
    EXPECT_EQ(marcados().size(), 3);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00133")).trimmed(), ruta);
    EXPECT_EQ(periodo(), QStringLiteral("2026030120260310      N"));
}

// "&Listar Asiento" checked: the window asks for the output, and the listing it chose holds the
// lines the file was written with.
TEST_P(CorridaAsientosTest, LaVentanaListaElAsientoEnLaSalidaElegida)
{
    // Without the direct import there is no question to answer, and so the test gives no answer in
    // advance.
    DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("N");
    DatosGenerales.PeriodoClientes.Prefijo = QStringLiteral("V");
    DatosGenerales.PeriodoClientes.AsientoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.AsientoHasta = kDia;
    ParametroFormulario = QStringLiteral("C");
    FRMAsiento v;
    v.show();
    v.Campos().setValor(QStringLiteral("TXTNumeroAsiento"), QStringLiteral("1"));
    v.Campos().setValor(QStringLiteral("TXTArchivo"), ruta);
    v.Campos().setValor(QStringLiteral("COMFormato"), QStringLiteral("6"));
    v.Campos().setValor(QStringLiteral("CHKListaAsiento"), true);
    const QString listado = carpeta.filePath(QStringLiteral("listado.txt"));
    // Chooses the text file before Aceptar() is called, as the window asks for the output during
    // that call.
    ListadoDePrueba::RespondoSalida(listado);
    v.Aceptar();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled(); }));
    EXPECT_EQ(registros().size(), 6) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    QFile f(listado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = CodePage::desdeWindows1252(f.readAll());
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^(1301|2105|4110|4101) ")), 6)
        << texto.toStdString();
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^FECHA: 260310   NUMERO: V00002 ")), 1)
        << texto.toStdString();
    // The period is stored although nothing was imported: it depends on the run having ended well,
    // not on the import.
    EXPECT_EQ(periodo(), QStringLiteral("2026030120260310      N"));
}

// Tests written with TEST_P do not run until their class is instantiated with its parameters. Each
// class needs a line of its own, since the derived one does not inherit its base's.
TMOX_MOTORES_DE_PRUEBA(ExportacionAsientosTest);
TMOX_MOTORES_DE_PRUEBA(CorridaAsientosTest);

} // namespace
