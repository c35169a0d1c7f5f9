// The exchange-difference note of a settlement at another rate: measured, asked for as the
// company says, numbered and written applied to the settled voucher inside the caller's
// transaction; on SQLite and on PostgreSQL.

#include "ClsCuentaCorriente.h"
#include "EmpresaConImpuestos.h"
#include "Recordset.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "Transaccion.h"

#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using namespace RutinasSarvel;
using Dialogos::Respuesta;

// The issue date that aplicacion puts on the payments, fixed so that the tests do not depend on
// the day they run.
const QDate kFecha(2026, 3, 10);

// A test stores a voucher with comprobante, builds the payment applied to it with aplicacion,
// passes both to the code under test through genero and reads the written rows back with filas.
// SetUp leaves a configuration in which notes are made without a question; the tests change the
// settings they are about before calling genero.
class DiferenciaCambio : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        // The base class goes first because the connection and the helpers used below come with
        // it. A skip or fatal failure in there only ends the base method, so it has to be checked
        // here before the database is touched.
        EmpresaConImpuestos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Dropping the four account tables makes the next step create them anew and empty. The
        // tests compare whole result lists and row counts, so rows left by an earlier test would
        // break them.
        for (const char *t : {"CTACLICOMP", "CTACLI", "CTAPROCOMP", "CTAPRO"})
            ejecuto(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(t));
        ASSERT_TRUE(Esquema::CreoTablasFaltantes(
            *ConexionGestion, {ClsCtaclicomp::Descripcion(), ClsCtacli::Descripcion(),
                               ClsCtaprocomp::Descripcion(), ClsCtapro::Descripcion()}));
        // These two settings and the local currency name shape the amount in the confirmation
        // question: 1000 is shown as 1.000,00 Pesos. The padding after the currency name does not
        // appear in that text.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos     ");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares   ");
        // With G the notes are generated without asking. ModosDeConfirmacion replaces the receipt
        // setting with C and D to get the questions.
        DatosGenerales.SolicitaCnfRC = QStringLiteral("G");
        DatosGenerales.SolicitaCnfOP = QStringLiteral("G");
        DatosGenerales.Suc8888OP = QStringLiteral("N");
        // The Ext codes go with a voucher in foreign currency, even though its note is in local
        // currency: NadaQueHacer changes only NDRExt and its foreign vouchers then get no note.
        // The NDR and NCR codes serve the customer side, the NDO codes the supplier side.
        DatosGenerales.NDRLocal = DatosGenerales.NDRExt = QStringLiteral("ND");
        DatosGenerales.NCRLocal = DatosGenerales.NCRExt = QStringLiteral("NC");
        DatosGenerales.NDOLocal = QStringLiteral("DP");
        codigo(QStringLiteral("FC"), QStringLiteral("FC"));
        codigo(QStringLiteral("RC"), QStringLiteral("RC"));
        codigo(QStringLiteral("ND"), QStringLiteral("ND"));
        // The minus sign makes this the one code that subtracts: its applications are expected
        // with SIGNO -1, those of ND with 1.
        codigo(QStringLiteral("NC"), QStringLiteral("NC"), QStringLiteral("-"));
        codigo(QStringLiteral("FP"), QStringLiteral("FP"));
        // A supplier debit note with its entry model: the supplier's account against the
        // untaxed amount.
        fila(QStringLiteral("SI121DP"), funcion({{16, QStringLiteral("DP")},
                                                 {19, QStringLiteral("1")},
                                                 {50, QStringLiteral("P")},
                                                 {51, QStringLiteral("07")}}));
        // The 07 of the DP code is part of the keys of its model lines, SI56107 followed by the
        // line number. The slash stands where the next line has a fixed account; in the entry this
        // line gets 2101, the account of the supplier. H and D are the sides of the entry.
        fila(QStringLiteral("SI5610701"),
             funcion(
                 {{1, QStringLiteral("/")}, {16, QStringLiteral("H")}, {17, QStringLiteral("D")}}));
        fila(QStringLiteral("SI5610702"), funcion({{1, QStringLiteral("5500")},
                                                   {16, QStringLiteral("D")},
                                                   {17, QStringLiteral("2")}}));
        // The parties, with the columns the note reads of them.
        tabla(QStringLiteral("CLIENTES"), {QStringLiteral("NUMERO"), QStringLiteral("CALCPIBPR")});
        // The note reads all of these columns, so they must exist even though the tests fill in
        // only the number and one account.
        tabla(QStringLiteral("PROVEEDO"),
              {QStringLiteral("NUMERO"), QStringLiteral("CALCPIBPR"), QStringLiteral("IMPUTACML"),
               QStringLiteral("CCOSTOSML"), QStringLiteral("ANEGOCIOML"),
               QStringLiteral("IMPUTACME"), QStringLiteral("CCOSTOSME"),
               QStringLiteral("ANEGOCIOME"), QStringLiteral("IMPUTACRML"),
               QStringLiteral("CCOSTOSRML"), QStringLiteral("ANEGOCIORML"),
               QStringLiteral("IMPUTACRME"), QStringLiteral("CCOSTOSRME"),
               QStringLiteral("ANEGOCIORME")});
        inserto(QStringLiteral("CLIENTES"), {QStringLiteral("NUMERO")}, {QStringLiteral("C1")});
        inserto(QStringLiteral("PROVEEDO"), {QStringLiteral("NUMERO"), QStringLiteral("IMPUTACML")},
                {QStringLiteral("P1"), QStringLiteral("2101")});
    }

    // Defines a voucher code as a row of the settings table. The pairs given to funcion are a
    // position in the row's text and what stands there: the kind at 16 and the sign at 60, which
    // stays empty for codes that do not subtract.
    void codigo(const QString &codigo, const QString &tipo, const QString &signo = {})
    {
        fila(QStringLiteral("SI121") + codigo,
             funcion({{16, tipo}, {19, QStringLiteral("1")}, {60, signo}}));
    }

    // A voucher in foreign ("E") or local currency, its totals and rate.
    void comprobante(const QString &lado, const QString &nro, const QString &codigo,
                     const QString &moneda, double totalML, double totalME)
    {
        // Any side other than C counts as supplier; the flag picks table, party column and party
        // in both inserts.
        const bool cliente = lado == QLatin1String("C");
        // The two totals imply the original rate: 10000 local over 100 foreign is 100 per unit.
        // The second insert writes the head row with APLICADO all zeros, which is how the queries
        // of the tests tell it from the applications of notes.
        inserto(cliente ? QStringLiteral("CTACLICOMP") : QStringLiteral("CTAPROCOMP"),
                {cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR"),
                 QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"), QStringLiteral("NROREAL"),
                 QStringLiteral("LETRA"), QStringLiteral("MONEDAORIG"), QStringLiteral("RAZSOCIAL"),
                 QStringLiteral("TOTALML"), QStringLiteral("TOTALME")},
                {cliente ? QStringLiteral("C1") : QStringLiteral("P1"), nro, codigo, nro,
                 QStringLiteral("A"), moneda, QStringLiteral("Cliente Uno "), totalML, totalME});
        // Its head row, under which the notes are applied.
        inserto(cliente ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO"),
                {cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR"),
                 QStringLiteral("CABEZA"), QStringLiteral("CODCABEZA"), QStringLiteral("APLICADO"),
                 QStringLiteral("CODAPLICAD"), QStringLiteral("NROINTERNO")},
                {cliente ? QStringLiteral("C1") : QStringLiteral("P1"), nro, codigo,
                 QStringLiteral("000000000000"), codigo, nro});
    }

    // The application of receipt 0002-00000005 to the voucher, at the amounts paid.
    static std::unique_ptr<RegistroBase>
    aplicacion(const QString &lado, const QString &cabeza, double pagadoML, double pagadoME,
               const QString &codigoCabeza = QStringLiteral("FC"))
    {
        // The payment exists only in memory and is never saved here, so it adds no row to CTACLI
        // or CTAPRO. The concrete class depends on the side, and the caller owns the result
        // through the base pointer.
        std::unique_ptr<RegistroBase> a;
        if (lado == QLatin1String("C"))
            a = std::make_unique<ClsCtacli>();
        else
            a = std::make_unique<ClsCtapro>();
        a->setPropiedad(lado == QLatin1String("C") ? QStringLiteral("CLIENTE")
                                                   : QStringLiteral("PROVEEDOR"),
                        lado == QLatin1String("C") ? QStringLiteral("C1") : QStringLiteral("P1"));
        a->setPropiedad(QStringLiteral("CABEZA"), cabeza);
        a->setPropiedad(QStringLiteral("CODCABEZA"), codigoCabeza);
        // The first four digits are the branch of the receipt. The notes are numbered in that
        // branch, 0002, unless they are electronic, and keep the receipt's number and code in
        // USOINTERNO as 000200000005RC.
        a->setPropiedad(QStringLiteral("APLICADO"), QStringLiteral("000200000005"));
        a->setPropiedad(QStringLiteral("CODAPLICAD"), QStringLiteral("RC"));
        // The rate follows from the amounts paid: 11000 / 100 = 110. With no foreign amount it is
        // 0 instead of a division by zero, which gives NadaQueHacer its case without a rate.
        a->setPropiedad(QStringLiteral("COTIZACION"), pagadoME == 0 ? 0 : pagadoML / pagadoME);
        a->setPropiedad(QStringLiteral("TOTALML"), pagadoML);
        a->setPropiedad(QStringLiteral("TOTALME"), pagadoME);
        a->setPropiedad(QStringLiteral("FECEMISION"), kFecha);
        a->setPropiedad(QStringLiteral("LETRA"), QStringLiteral("A"));
        return a;
    }

    // Turns each row into one string with its columns joined by bars, so that a whole result can
    // be compared with a list of literals. No rows give an empty list.
    QStringList filas(const QString &sentencia)
    {
        Recordset rst = LecturaDe(*ConexionGestion, sentencia);
        QStringList salida;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList columnas;
            // Doubles go through QString::number, which prints 1000 without decimals but keeps
            // only six significant digits: 1234567 would read 1.23457e+06. Expected amounts have
            // to stay within that. Texts are trimmed, so padding is not seen by the comparisons.
            for (int i = 0; i < rst.FieldCount(); ++i)
                columnas << (rst.Fields(i).typeId() == QMetaType::Double
                                 ? QString::number(rst.Fields(i).toDouble())
                                 : rst.Fields(i).toString().trimmed());
            salida << columnas.join(QLatin1Char('|'));
        }
        return salida;
    }

    struct Resultado
    {
        bool ok = false;
        QString letra;
        double ml = 0;
        double me = 0;
        QStringList mensajes; // every message shown so far, to tell why a write failed
    };
    // The decision is taken by reference because it outlives the call: passing the same variable
    // again continues the same document, a fresh one starts another. The difference comes back in
    // the result as a letter and two amounts.
    Resultado genero(int &decision, const QString &lado, const RegistroBase &a, double saldoML,
                     double saldoME)
    {
        Resultado r;
        r.ok = GeneroDiferenciaCambio(decision, lado, a, r.letra, saldoML, saldoME, r.ml, r.me);
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            r.mensajes << m.texto;
        return r;
    }
};

TEST_P(DiferenciaCambio, UnPagoAMayorCotizacionDaUnaNotaDeDebitoAplicada)
{
    // 100.00 foreign pending at 10 000.00, paid at 11 000.00.
    comprobante(QStringLiteral("C"), QStringLiteral("000100000001"), QStringLiteral("FC"),
                QStringLiteral("E"), 10000, 100);
    // The note is written inside this transaction, which the caller opens and commits; the
    // generation does not commit by itself. The rows are read only after the commit has succeeded.
    Transaccion transaccion(*ConexionGestion);
    int decision = DecisionDiferencia::kSinDecidir;
    const auto a = aplicacion(QStringLiteral("C"), QStringLiteral("000100000001"), 11000, 100);
    const Resultado r = genero(decision, QStringLiteral("C"), *a, 10000, 100);
    ASSERT_TRUE(transaccion.commit());
    EXPECT_TRUE(r.ok) << r.mensajes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.letra, QStringLiteral("D"));
    // 11000 paid less 10000 pending is 1000 in local currency. The foreign amounts are equal, so
    // nothing is left in that currency and the note is a local one although the voucher is
    // foreign.
    EXPECT_DOUBLE_EQ(r.ml, 1000);
    EXPECT_DOUBLE_EQ(r.me, 0);
    EXPECT_EQ(decision, DecisionDiferencia::kGenerada);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "mode G asks nothing";
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT NROINTERNO, NROREAL, LETRA, MONEDAORIG, USOINTERNO, SIGNO, SIGNOSALDO, "
                  "CONCEPTO, RAZSOCIAL, NOGRAVT1ML, GRAVT1ML, TOTALML, TOTALME FROM CTACLICOMP "
                  "WHERE CODIGO = 'ND'")),
              QStringList{QStringLiteral("000200000001|000200000001|A|L|000200000005RC|1|1|"
                                         "Diferencia de Cambio|Cliente Uno|1000|0|1000|0")})
        << "a voucher without rate rows gives a note wholly untaxed";
    EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA, CODCABEZA, NROINTERNO, APLICADO, CODAPLICAD, "
                                   "TOTALML, TOTALME FROM CTACLI WHERE APLICADO<>'000000000000'")),
              QStringList{QStringLiteral("000100000001|FC|000200000001|000200000001|ND|1000|0")});

    // A second note of the same slot takes the next number.
    comprobante(QStringLiteral("C"), QStringLiteral("000100000002"), QStringLiteral("FC"),
                QStringLiteral("E"), 10000, 100);
    // 10500 - 10000 gives 500 this time. The decision still holds kGenerada from the first call,
    // which changes nothing in mode G.
    const auto otra = aplicacion(QStringLiteral("C"), QStringLiteral("000100000002"), 10500, 100);
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *otra, 10000, 100).ok);
    EXPECT_EQ(
        filas(QStringLiteral("SELECT NROINTERNO, TOTALML FROM CTACLICOMP WHERE CODIGO = 'ND' "
                             "ORDER BY NROINTERNO")),
        (QStringList{QStringLiteral("000200000001|1000"), QStringLiteral("000200000002|500")}));
}

TEST_P(DiferenciaCambio, NotaDeCreditoYNotaEnMonedaExtranjera)
{
    // The amounts are positive in both cases, the direction is in the letter: 9000 - 10000 gives H
    // with 1000. For the local voucher the difference is measured in foreign currency, 110 - 100 =
    // 10, and the note is in that currency too.
    const struct
    {
        const char *caso;
        const char *moneda;
        double pagadoML, pagadoME, saldoML, saldoME;
        const char *letra;
        double ml, me;
        const char *codigo;
    } casos[] = {
        {"a lower rate gives a credit note", "E", 9000, 100, 10000, 100, "H", 1000, 0, "NC"},
        {"a local voucher gets a foreign note", "L", 10000, 110, 10000, 100, "D", 0, 10, "ND"},
    };
    int n = 0;
    for (const auto &c : casos) {
        // Eleven digits plus the counter make the twelve of a voucher number, so this works for up
        // to nine cases. Each case needs its own voucher because the rows of the earlier ones stay
        // in the tables.
        const QString nro = QStringLiteral("00010000000") + QString::number(++n);
        comprobante(QStringLiteral("C"), nro, QStringLiteral("FC"), QLatin1String(c.moneda),
                    c.saldoML, c.saldoME);
        int decision = DecisionDiferencia::kSinDecidir;
        const auto a = aplicacion(QStringLiteral("C"), nro, c.pagadoML, c.pagadoME);
        const Resultado r = genero(decision, QStringLiteral("C"), *a, c.saldoML, c.saldoME);
        EXPECT_TRUE(r.ok) << c.caso << r.mensajes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.letra, QLatin1String(c.letra)) << c.caso;
        EXPECT_DOUBLE_EQ(r.ml, c.ml) << c.caso;
        EXPECT_DOUBLE_EQ(r.me, c.me) << c.caso;
        EXPECT_EQ(
            filas(QStringLiteral("SELECT CODAPLICAD, MONEDAORIG, SIGNO FROM CTACLI WHERE "
                                 "APLICADO<>'000000000000' AND CABEZA = '") +
                  nro + QLatin1Char('\'')),
            QStringList{QLatin1String(c.codigo) + QLatin1Char('|') +
                        (c.me != 0 ? QStringLiteral("E") : QStringLiteral("L")) + QLatin1Char('|') +
                        (QLatin1String(c.codigo) == QLatin1String("NC") ? QStringLiteral("-1")
                                                                        : QStringLiteral("1"))})
            << c.caso;
    }
}

TEST_P(DiferenciaCambio, ModosDeConfirmacion)
{
    // Vouchers 1 and 2 serve mode C, where one answer covers both; voucher 3 is kept for mode D so
    // that it has no note yet.
    for (int i = 1; i <= 3; ++i)
        comprobante(QStringLiteral("C"), QStringLiteral("00010000000") + QString::number(i),
                    QStringLiteral("FC"), QStringLiteral("E"), 10000, 100);
    const auto pago = [&](int i) {
        return aplicacion(QStringLiteral("C"), QStringLiteral("00010000000") + QString::number(i),
                          11000, 100);
    };
    const QString pregunta =
        QStringLiteral("Desea generar la Diferencia de Cambio por un Total de 1.000,00 Pesos para "
                       "el Comprobante 0001-00000001");

    // "C": one question per document; its answer holds for the other vouchers.
    DatosGenerales.SolicitaCnfRC = QStringLiteral("C");
    dialogos.respondo(Respuesta::No);
    int decision = DecisionDiferencia::kSinDecidir;
    // A refusal is not a failure: the call answers true, writes nothing and leaves the No in the
    // decision.
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *pago(1), 10000, 100).ok);
    EXPECT_EQ(decision, DecisionDiferencia::kRechazada);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, pregunta);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Diferencia de Cambio"));
    // The decision passed in is already kRechazada, so voucher 2 is skipped without a second
    // question and the count of messages stays at 1.
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *pago(2), 10000, 100).ok);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(
        filas(QStringLiteral("SELECT CODIGO FROM CTACLICOMP WHERE CODIGO = 'ND'")).isEmpty());

    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    // The decision has to be reset here, as for a new document; otherwise the earlier No would
    // hold and the queued Si would never be asked for.
    decision = DecisionDiferencia::kSinDecidir;
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *pago(1), 10000, 100).ok);
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *pago(2), 10000, 100).ok);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO = 'ND'")),
              QStringList{QStringLiteral("2")});

    // "D": a question for every voucher, also after a No.
    DatosGenerales.SolicitaCnfRC = QStringLiteral("D");
    dialogos.olvido();
    // The answers are used up in the order they are queued: No for the first question, Si for the
    // second.
    dialogos.respondo(Respuesta::No);
    dialogos.respondo(Respuesta::Si);
    decision = DecisionDiferencia::kSinDecidir;
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *pago(3), 10000, 100).ok);
    EXPECT_EQ(decision, DecisionDiferencia::kRechazada);
    // The same voucher can be tried again because the No left no note behind. In this mode the
    // stored refusal does not silence the question, and the new answer replaces it.
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *pago(3), 10000, 100).ok);
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(decision, DecisionDiferencia::kGenerada);
}

TEST_P(DiferenciaCambio, NadaQueHacer)
{
    comprobante(QStringLiteral("C"), QStringLiteral("000100000001"), QStringLiteral("FC"),
                QStringLiteral("E"), 10000, 100);
    // This receipt really exists, so the case applied under it is stopped by the kind of its code
    // and not because the voucher cannot be found.
    comprobante(QStringLiteral("C"), QStringLiteral("000100000003"), QStringLiteral("RC"),
                QStringLiteral("E"), 10000, 100);
    const struct
    {
        const char *caso;
        const char *cabeza;
        const char *codigoCabeza;
        double pagadoML, pagadoME;
        const char *notaDebito;
    } casos[] = {
        {"the same rate", "000100000001", "FC", 10000, 100, "ND"},
        {"no rate", "000100000001", "FC", 0, 0, "ND"},
        {"a note code of the wrong kind", "000100000001", "FC", 11000, 100, "FC"},
        {"no note code", "000100000001", "FC", 11000, 100, ""},
        {"applied under a receipt", "000100000003", "RC", 11000, 100, "ND"},
        {"a voucher that is not there", "000100000009", "FC", 11000, 100, "ND"},
    };
    for (const auto &c : casos) {
        // Set anew for each case, so a bad code does not leak into the next one. It is the setting
        // that counts here, as the vouchers are foreign and the paid rate, where it differs, is
        // higher.
        DatosGenerales.NDRExt = QLatin1String(c.notaDebito);
        int decision = DecisionDiferencia::kSinDecidir;
        const auto a = aplicacion(QStringLiteral("C"), QLatin1String(c.cabeza), c.pagadoML,
                                  c.pagadoME, QLatin1String(c.codigoCabeza));
        const Resultado r = genero(decision, QStringLiteral("C"), *a, 10000, 100);
        EXPECT_TRUE(r.ok) << c.caso;
        // Having nothing to do is a success and not a decision: the variable stays undecided, so a
        // later voucher of the same document could still bring up the question.
        EXPECT_EQ(decision, DecisionDiferencia::kSinDecidir) << c.caso;
        // Neither a note beside the two vouchers nor an application of one.
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), 2) << c.caso;
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLI")), 2)
            << c.caso << "only the two vouchers' head rows";
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(DiferenciaCambio, NotaElectronicaYLosInterruptoresRestablecidos)
{
    // A customer who receives electronic vouchers, a note code in the VAT subledger and
    // electronic invoicing on: the note is electronic, from the electronic point of sale.
    DatosGenerales.HabilitarFE = QStringLiteral("S");
    DatosGenerales.SucursalFE = QStringLiteral("0005");
    // These three switches must have the same values after the call as before it; they are
    // compared below after a note is written and again after a call that ends early.
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.VariosUnica = QStringLiteral("S");
    DatosGenerales.Autoimpresor = QStringLiteral("S");
    // The code defined in SetUp is removed first so that its key has one row. The new row differs
    // in position 26, which puts the code in the VAT subledger.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121ND'"));
    fila(QStringLiteral("SI121ND"),
         funcion(
             {{16, QStringLiteral("ND")}, {19, QStringLiteral("1")}, {26, QStringLiteral("S")}}));
    tabla(QStringLiteral("EMAILSCLTE"),
          {QStringLiteral("CLIENTE"), QStringLiteral("TIPO"), QStringLiteral("EMAIL")});
    inserto(QStringLiteral("EMAILSCLTE"),
            {QStringLiteral("CLIENTE"), QStringLiteral("TIPO"), QStringLiteral("EMAIL")},
            {QStringLiteral("C1"), QStringLiteral("FE"), QStringLiteral("c1@ejemplo.com")});
    comprobante(QStringLiteral("C"), QStringLiteral("000100000001"), QStringLiteral("FC"),
                QStringLiteral("E"), 10000, 100);
    int decision = DecisionDiferencia::kSinDecidir;
    const auto a = aplicacion(QStringLiteral("C"), QStringLiteral("000100000001"), 11000, 100);
    const Resultado r = genero(decision, QStringLiteral("C"), *a, 10000, 100);
    EXPECT_TRUE(r.ok) << r.mensajes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO, FISCAL FROM CTACLICOMP WHERE CODIGO = "
                                   "'ND'")),
              QStringList{QStringLiteral("000500000001|E")});
    // Reads the settings at the moment it is called, so each comparison sees what the latest
    // generation left.
    const auto restablecidos = [] {
        return QStringList{DatosGenerales.VariosPre, DatosGenerales.VariosUnica,
                           DatosGenerales.Autoimpresor};
    };
    EXPECT_EQ(restablecidos(),
              (QStringList{QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("S")}));

    // Also when the call ends early, for want of a number.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI091ND0005A'"),
        {funcion({{1, QStringLiteral("99999999")}})}));
    // The counter of ND 0005 A now stands at 99999999, the highest number eight digits can hold. A
    // second voucher is needed to ask for the next one; the call still answers true, but the count
    // of notes stays at 1.
    comprobante(QStringLiteral("C"), QStringLiteral("000100000002"), QStringLiteral("FC"),
                QStringLiteral("E"), 10000, 100);
    const auto otra = aplicacion(QStringLiteral("C"), QStringLiteral("000100000002"), 11000, 100);
    EXPECT_TRUE(genero(decision, QStringLiteral("C"), *otra, 10000, 100).ok);
    EXPECT_EQ(restablecidos(),
              (QStringList{QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("S")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO = 'ND'")),
              QStringList{QStringLiteral("1")});
}

TEST_P(DiferenciaCambio, NotaDeProveedorConSuAsientoYUnaFallaDeGrabacion)
{
    // SetUp defines only the local code for suppliers; the voucher below is foreign and needs this
    // one.
    DatosGenerales.NDOExt = QStringLiteral("DP");
    comprobante(QStringLiteral("P"), QStringLiteral("000100000001"), QStringLiteral("FP"),
                QStringLiteral("E"), 10000, 100);
    // Without numbering for supplier debit notes of the branch: said, and nothing written.
    {
        int decision = DecisionDiferencia::kSinDecidir;
        const auto a = aplicacion(QStringLiteral("P"), QStringLiteral("000100000001"), 11000, 100,
                                  QStringLiteral("FP"));
        EXPECT_TRUE(genero(decision, QStringLiteral("P"), *a, 10000, 100).ok);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QStringLiteral("No existe numeración para DP 0002 A\n\nIngrese a opciones de "
                                 "numeraciones y defina el número inicial.\n\nLa diferencia de "
                                 "cambio no se generara."));
        EXPECT_TRUE(
            filas(QStringLiteral("SELECT CODIGO FROM CTAPROCOMP WHERE CODIGO = 'DP'")).isEmpty());
        dialogos.olvido();
    }
    // The key is made of the code, the branch and the letter. With this row the numbering that the
    // message asked for exists, and the remaining steps get past that check.
    fila(QStringLiteral("SI091DP0002A"), funcion({{1, QStringLiteral("00000000")}}));
    {
        // A write that fails answers False and the caller's transaction undoes the note.
        Transaccion transaccion(*ConexionGestion);
        // Only the insert of the application fails. The space or bracket after the name keeps
        // CTAPROCOMP from matching, so the note itself can be written before the error, which is
        // what the rollback has to undo. An empty optional lets the statement run.
        ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
            if (s.startsWith(QStringLiteral("INSERT INTO CTAPRO ")) ||
                s.startsWith(QStringLiteral("INSERT INTO CTAPRO(")))
                return QSqlError(QStringLiteral("falla de prueba"), {}, QSqlError::StatementError);
            return std::nullopt;
        });
        int decision = DecisionDiferencia::kSinDecidir;
        const auto a = aplicacion(QStringLiteral("P"), QStringLiteral("000100000001"), 11000, 100,
                                  QStringLiteral("FP"));
        EXPECT_FALSE(genero(decision, QStringLiteral("P"), *a, 10000, 100).ok);
        // Without this the interceptor would also make the last generation fail. The block then
        // ends without a commit, and the destruction of the transaction rolls the note back.
        ConexionGestion->setInterceptor({});
    }
    EXPECT_TRUE(
        filas(QStringLiteral("SELECT CODIGO FROM CTAPROCOMP WHERE CODIGO = 'DP'")).isEmpty());
    dialogos.olvido();

    int decision = DecisionDiferencia::kSinDecidir;
    const auto a = aplicacion(QStringLiteral("P"), QStringLiteral("000100000001"), 11000, 100,
                              QStringLiteral("FP"));
    const Resultado r = genero(decision, QStringLiteral("P"), *a, 10000, 100);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.letra, QStringLiteral("D"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO, FECCONTAB, TOTALML FROM CTAPROCOMP WHERE "
                                   "CODIGO = 'DP'"))
                  .size(),
              1);
    // The entry balances: 1000 on H against 1000 on D. The whole table is read, so lines surviving
    // from the failed attempt would show up here as well.
    EXPECT_EQ(filas(QStringLiteral("SELECT RENGLON, IMPUTACION, DH, IMPORTEML FROM IMPUTAC ORDER "
                                   "BY RENGLON")),
              (QStringList{QStringLiteral("001|2101|H|1000"), QStringLiteral("002|5500|D|1000")}));
}

// Supplies the database engines as parameters; without it the TEST_P cases above have no values to
// run with.
TMOX_MOTORES_DE_PRUEBA(DiferenciaCambio);

} // namespace
