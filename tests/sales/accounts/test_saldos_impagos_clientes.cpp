// The exchange-difference notes of customers' unpaid balances, on SQLite and on PostgreSQL: the
// difference in each currency with its note's kind, currency and amounts scaled from the
// voucher, the vouchers left without a note and why, the internal branch under pre-printed
// numbering, a second run, the application row and the scaled rate and perception lines, a
// note whose write fails leaving nothing of itself and its number free, the notice after the
// run, the checks, two workstations running the same closing and one ended in the middle of a
// note.

#include "AvisosDePrueba.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FRMNCNDSaldosImp.h"
#include "ListaOpciones.h"
#include "RutasDePrueba.h"
#include "SaldosImpagosClientes.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

namespace SC = SaldosImpagosClientes;

// Fixture shared by the tests here, each run on the engine its parameter names. It leaves two
// customers, one credit and one debit note code, and the general data the run reads; vouchers are
// added by each test through `comprobante`.
class NotasSaldosImpagosDeClientes : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The general data is a global that the tests overwrite, so it is copied whole before the
        // first change and put back in TearDown.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS = QStringLiteral("A");
        // With "S" the notes are numbered in the branch asked for, 0001. The pre-printed case
        // switches this to "N" and then expects branch 8888.
        DatosGenerales.VariosPre = QStringLiteral("S");
        // Field 60 carries the sign of each code: "-" here gives the notes SIGNO -1, and "+" for
        // ND gives 1, which is what `notas` prints as its sixth word.
        filaTablas(QStringLiteral("SI121NC"),
                   funcionTablas({{1, "Nota Cred. Dif."}, {16, "NC"}, {19, "1"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121ND"),
                   funcionTablas({{1, "Nota Deb. Dif."}, {16, "ND"}, {19, "1"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI031BA"), QStringLiteral("Buenos Aires"));
        for (const char *numero : {"0000001", "0000002"})
            ejecuto(QStringLiteral(
                        "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('%1','CLIENTE %1')")
                        .arg(QLatin1String(numero)));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }

    // The defaults are a foreign-currency invoice of 30,000 local and 100 foreign, so its own rate
    // is 300. A closing at 350 values it at 35,000, a difference of 5,000, and one at 250 at
    // 25,000, a difference of -5,000.
    struct Voucher
    {
        const char *cliente = "0000001";
        const char *numero = "000100000010";
        const char *codigo = "FA";
        const char *moneda = "E";
        double ml = 30000, me = 100; // its total, and its balance when unpaid
        // The two add up to the total in that same currency, 25,000 + 5,000 = 30,000. A test that
        // changes one must keep the sum if it expects the scaled parts to add up to the note's
        // total.
        double gravado = 25000, iva = 5000; // in its currency of breakdown (see `desglose`)
        int signo = 1;
        bool anulado = false;
    };
    // A voucher standing on its own head, its breakdown in the currency whose notes it would
    // get: local for a foreign-currency voucher, foreign for a local one.
    void comprobante(const Voucher &v)
    {
        // A voucher "L" fills the foreign breakdown columns and leaves the local ones NULL; "E"
        // does the reverse. `notas` wraps those columns in COALESCE for this reason, since one
        // NULL would turn the whole concatenated line into NULL.
        const bool local = QLatin1String(v.moneda) == QLatin1String("L");
        const auto en = [](bool si, double x) { return si ? QVariant(x) : QVariant(); };
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,"
                           "LETRA,FECEMISION,FECVENC,MONEDAORIG,MONEDAIMP,TOTALML,TOTALME,"
                           "GRAVT1ML,IVAT1ML,GRAVT1ME,IVAT1ME,SIGNO,SIGNOSALDO,VENDEDOR,FISCAL,"
                           "FECANULACION) VALUES (?,?,?,?,?,'A',?,?,?,?,?,?,?,?,?,?,?,1,'007','E',"
                           "?)"),
            QVariantList{QString::fromLatin1(v.cliente), QString::fromLatin1(v.numero),
                         QString::fromLatin1(v.codigo), QString::fromLatin1(v.numero),
                         QString::fromLatin1(v.cliente), QDate(2026, 1, 10), QDate(2026, 1, 10),
                         QString::fromLatin1(v.moneda), QString::fromLatin1(v.moneda), v.ml, v.me,
                         en(!local, v.gravado), en(!local, v.iva), en(local, v.gravado),
                         en(local, v.iva), v.signo,
                         v.anulado ? QVariant(QDate(2026, 1, 20)) : QVariant()}));
        // The head row: APLICADO is twelve zeros and CABEZA is the voucher's own number, which is
        // how `saldo` finds it. The balances take the sign, so a credit note of 30,000 and 100 is
        // stored as -30,000 and -100.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,"
                           "TOTALME,SIGNO,SIGNOSALDO,SALDOML,SALDOME) VALUES (?,?,?,"
                           "'000000000000',?,?,?,'A',?,?,?,?,?,?,1,?,?)"),
            QVariantList{QString::fromLatin1(v.cliente), QString::fromLatin1(v.numero),
                         QString::fromLatin1(v.codigo), QString::fromLatin1(v.codigo),
                         QString::fromLatin1(v.numero), QString::fromLatin1(v.numero),
                         QDate(2026, 1, 10), QDate(2026, 1, 10), QString::fromLatin1(v.moneda),
                         v.ml, v.me, v.signo, v.ml * v.signo, v.me * v.signo}));
    }
    // A request whose only variables are the mode and the rate; the closing date is after the
    // vouchers' issue date of 10 January 2026. No customer range is set, so the run uses the
    // request's defaults.
    static SC::Pedido pedido(const char *modo, double cotizacion)
    {
        SC::Pedido p;
        p.modo = QLatin1String(modo);
        p.codigoNC = QStringLiteral("NC");
        p.codigoND = QStringLiteral("ND");
        p.sucursal = QStringLiteral("0001");
        p.fechaCierre = QDate(2026, 3, 31);
        p.cotizacion = cotizacion;
        return p;
    }
    // "code number currency totalML totalME sign gravML ivaML nograbML gravME ivaME nogravME"
    // of every note.
    QStringList notas()
    {
        // Amounts are rounded to whole cents and cast to integers so that both engines print the
        // same text: 833.33 reads 83333. The order by customer and number makes the list
        // comparable as it stands.
        return columna(QStringLiteral(
            "SELECT CODIGO || ' ' || NROINTERNO || ' ' || MONEDAORIG || ' ' || "
            "CAST(ROUND(TOTALML*100) AS INTEGER) || ' ' || CAST(ROUND(TOTALME*100) AS INTEGER) "
            "|| ' ' || SIGNO || ' ' || CAST(ROUND(COALESCE(GRAVT1ML,0)*100) AS INTEGER) || ' ' "
            "|| CAST(ROUND(COALESCE(IVAT1ML,0)*100) AS INTEGER) || ' ' || "
            "CAST(ROUND(COALESCE(NOGRAVT1ML,0)*100) AS INTEGER) || ' ' || "
            "CAST(ROUND(COALESCE(GRAVT1ME,0)*100) AS INTEGER) || ' ' || "
            "CAST(ROUND(COALESCE(IVAT1ME,0)*100) AS INTEGER) || ' ' || "
            "CAST(ROUND(COALESCE(NOGRAVT1ME,0)*100) AS INTEGER) FROM CTACLICOMP WHERE CODIGO IN "
            "('NC','ND') ORDER BY CLIENTE,NROINTERNO"));
    }
    // The head's balances, in cents of each currency.
    QString saldo(const char *numero)
    {
        // Only the head row is read, not the rows of notes applied to it. With no such row
        // `s.value(0)` yields an empty string, which fails a comparison without reading past the
        // list.
        const QStringList s = columna(
            QStringLiteral("SELECT CAST(ROUND(SALDOML*100) AS INTEGER) || ' ' || "
                           "CAST(ROUND(SALDOME*100) AS INTEGER) FROM CTACLI WHERE CABEZA='%1' "
                           "AND APLICADO='000000000000'")
                .arg(QLatin1String(numero)));
        return s.value(0);
    }
    // Clears more than the notes: the vouchers, their heads and their rate and perception lines go
    // too. The 'SI091%' rows go with them, and the callers count on numbering from 00000001 again
    // afterwards.
    void borroNotas()
    {
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("DELETE FROM CTACLITASAS"));
        ejecuto(QStringLiteral("DELETE FROM CTACLIPERCEP"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    }
    // The text of the latest dialog shown. It is empty when none was, so that a missing message
    // fails the comparison instead of reading the end of an empty list.
    QString ultimo() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }

    // The word `struct` is needed because the global variable has the same name as its type and
    // hides it.
    struct DatosGenerales m_datos;
};

// Each case starts from empty tables, runs once and compares both the notes and the end message.
// The scale is the difference over the voucher's total: 5,000/30,000 turns 25,000 and 5,000 into
// 4,166.67 and 833.33.
TEST_P(NotasSaldosImpagosDeClientes, CadaComprobanteImpagoRecibeLaNotaDeSuDiferencia)
{
    struct Caso
    {
        const char *nombre;
        // The vouchers present before the run; their numbers must differ within a case, since a
        // head is looked up by number.
        std::vector<Voucher> comprobantes;
        const char *modo;
        double cotizacion;
        // True sets `VariosPre` to "N" for the case, false to "S".
        bool preimpresa;
        QStringList notas;
        const char *omitido; // a line of the end message, or none
    };
    // A local voucher for mode "2". At 350 its 30,000 are worth 85.71 in foreign currency against
    // the 100 recorded, so the note is for -14.29, split by 80/100 and 20/100 into 11.43 and 2.86.
    Voucher local;
    local.moneda = "L";
    local.gravado = 80;
    local.iva = 20;
    // Its balance is negative, so a higher rate makes it more negative: -35,000 against -30,000 is
    // -5,000, and a credit note comes out where an invoice would get a debit note.
    Voucher credito;
    credito.codigo = "NF";
    credito.signo = -1;
    // Only `otraMoneda` starts as a copy of `local`; the other three keep the defaults of a
    // foreign-currency invoice.
    Voucher pagado, anulado, sinDesglose, otraMoneda = local;
    // The total is 0 here as well as the balance, yet the case expects no word about it. A settled
    // voucher must be passed over in silence before a total of 0 is reported as a reason.
    pagado.me = pagado.ml = 0;
    // A number of its own lets it stand beside the settled voucher of the same customer in one
    // case.
    otraMoneda.numero = "000100000011";
    anulado.anulado = true;
    // With nothing to scale by parts, the whole 5,000 is expected in the untaxed column, so the
    // note's breakdown still adds up to its total.
    sinDesglose.gravado = sinDesglose.iva = 0;
    const Caso casos[] = {
        {"option 1 at 350: a debit note of 5,000.00 scaled by 5,000/30,000",
         {Voucher{}},
         "1",
         350,
         false,
         {QStringLiteral("ND 000100000001 L 500000 0 1 416667 83333 0 0 0 0")},
         nullptr},
        {"option 1 at 250: a credit note of the credit code's sign",
         {Voucher{}},
         "1",
         250,
         false,
         {QStringLiteral("NC 000100000001 L 500000 0 -1 416667 83333 0 0 0 0")},
         nullptr},
        {"option 2 at 350: -14.29 in foreign currency only",
         {local},
         "2",
         350,
         false,
         {QStringLiteral("NC 000100000001 E 0 1429 -1 0 0 0 1143 286 0")},
         nullptr},
        {"a credit balance gets the opposite kind",
         {credito},
         "1",
         350,
         false,
         {QStringLiteral("NC 000100000001 L 500000 0 -1 416667 83333 0 0 0 0")},
         nullptr},
        {"a settled voucher and one of the other currency: nothing, nothing told",
         {pagado, otraMoneda},
         "1",
         350,
         false,
         {},
         nullptr},
        {"an annulled voucher: no note, told",
         {anulado},
         "1",
         350,
         false,
         {},
         "0000001 000100000010 FA: comprobante anulado"},
        {"components that add up to 0: the scaled total, untaxed",
         {sinDesglose},
         "1",
         350,
         false,
         {QStringLiteral("ND 000100000001 L 500000 0 1 0 0 500000 0 0 0")},
         nullptr},
        {"pre-printed numbering: the internal branch whatever the branch chosen",
         {Voucher{}},
         "1",
         350,
         true,
         {QStringLiteral("ND 888800000001 L 500000 0 1 416667 83333 0 0 0 0")},
         nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this the vouchers of the previous case would be revalued again and the numbers
        // would not start at 00000001.
        borroNotas();
        for (const Voucher &v : c.comprobantes)
            comprobante(v);
        // Set in both directions on each pass, so that a pre-printed case does not leave its mode
        // to the one after it.
        DatosGenerales.VariosPre = c.preimpresa ? QStringLiteral("N") : QStringLiteral("S");
        dialogos.olvido();
        // A voucher left without a note does not make the run fail: the result is true for the
        // omitted cases too, and only the end message tells of them.
        EXPECT_TRUE(SC::Proceso(pedido(c.modo, c.cotizacion)));
        EXPECT_EQ(notas(), c.notas);
        EXPECT_TRUE(ultimo().startsWith(QStringLiteral("Proceso Terminado")));
        if (c.omitido)
            EXPECT_TRUE(ultimo().contains(QLatin1String(c.omitido))) << ultimo().toStdString();
        else
            EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    }
}

// A voucher with a total of 0 in the note's currency: no note and no division by it, told.
TEST_P(NotasSaldosImpagosDeClientes, UnComprobanteDeTotalCeroSeNombraAlFinalSinNota)
{
    comprobante(Voucher{});
    // Only the voucher's total becomes 0; its head keeps the balance of 30,000 and 100. There is
    // thus still a difference of 5,000 to revalue, and the scale 5,000/0 is what the run has to
    // avoid.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET TOTALML=0"));
    EXPECT_TRUE(SC::Proceso(pedido("1", 350)));
    EXPECT_TRUE(notas().isEmpty());
    EXPECT_TRUE(
        ultimo().contains(QStringLiteral("0000001 000100000010 FA: comprobante de total o signo "
                                         "cero")))
        << ultimo().toStdString();
}

// The note applied to its voucher moves the head's local balance by its total and leaves the
// foreign one; its rate and perception lines are the voucher's scaled; a second run with the
// same closing finds nothing left to revalue.
TEST_P(NotasSaldosImpagosDeClientes, LaAplicacionMueveElSaldoLocalYLasLineasSeEscalan)
{
    comprobante(Voucher{});
    // The rate line holds 24,000 and 5,040, not the voucher's 25,000 and 5,000, so the expected
    // 4,000 and 840 can only come from scaling this line by 1/6 and not from the voucher's
    // breakdown.
    ejecuto(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,IVAML) VALUES ('0000001','000100000010','FA','1',21,24000,"
                           "5040)"));
    ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,JURISDICCION,"
                           "SITUACION,ALICUOTA,IMPORTEML,COEFICIENTE) VALUES ('0000001',"
                           "'000100000010','FA','BA','2',3,600,100)"));
    ASSERT_TRUE(SC::Proceso(pedido("1", 350)));
    ASSERT_EQ(notas().size(), 1);
    // 30,000 + 5,000 and the perception's 100 (600 x 1/6) the note adds to its total.
    EXPECT_EQ(saldo("000100000010"), QStringLiteral("3510000 10000"));
    // The only row that is not a head is the note's application. Its 5,100 local includes the
    // perception, its foreign total is 0, and the salesman '007' comes from the voucher.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT CODAPLICAD || ' ' || APLICADO || ' ' || NROREALCLI || ' ' || "
                  "CAST(ROUND(TOTALML*100) AS INTEGER) || ' ' || CAST(ROUND(COALESCE(TOTALME,0)"
                  "*100) AS INTEGER) || ' ' || VENDEDOR FROM CTACLI WHERE APLICADO<>"
                  "'000000000000'")),
              QStringList{QStringLiteral("ND 000100000001 0000001 510000 0 007")});
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT TASA || ' ' || CAST(ROUND(GRAVADOML*100) AS INTEGER) || ' ' || "
                  "CAST(ROUND(IVAML*100) AS INTEGER) FROM CTACLITASAS WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("1 400000 84000")});
    EXPECT_EQ(columna(QStringLiteral("SELECT JURISDICCION || ' ' || CAST(ROUND(IMPORTEML*100) AS "
                                     "INTEGER) FROM CTACLIPERCEP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("BA 10000")});
    // The voucher was written with FISCAL 'E', so an 'N' here shows the value is not copied. The
    // perception of 100 is also kept in the note's own PERCIBML.
    EXPECT_EQ(columna(QStringLiteral("SELECT FISCAL || ' ' || CAST(ROUND(PERCIBML*100) AS "
                                     "INTEGER) FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("N 10000")})
        << "an electronic voucher's note is not electronic";

    // The head stands at 35,100 after the first note, while 100 at 350.5 is worth 35,050, so there
    // is again a difference to write.
    ASSERT_TRUE(SC::Proceso(pedido("1", 350.5)));
    EXPECT_EQ(notas().size(), 2) << "a new rate revalues again";
    // The repeat is tried on a voucher without perceptions: its head ends at exactly 35,000, which
    // is 100 x 350, and the second run finds a difference of 0. With the perception above, the
    // head had reached 35,100.
    borroNotas();
    comprobante(Voucher{});
    ASSERT_TRUE(SC::Proceso(pedido("1", 350)));
    ASSERT_TRUE(SC::Proceso(pedido("1", 350)));
    EXPECT_EQ(notas().size(), 1) << "the same closing twice writes one note";
}

// A failure at each of the note's four writes undoes that note whole, gives its number back and
// ends the run; the note before it stays.
TEST_P(NotasSaldosImpagosDeClientes, UnaEscrituraQueFallaNoDejaNadaDeSuNotaNiSuNumero)
{
    // The parenthesis in "INSERT INTO CTACLI (" matters: without it the text would also match the
    // inserts into CTACLICOMP, CTACLITASAS and CTACLIPERCEP, and the failure could land on another
    // table.
    const char *escrituras[] = {"INSERT INTO CTACLICOMP", "INSERT INTO CTACLI (",
                                "INSERT INTO CTACLITASAS", "INSERT INTO CTACLIPERCEP"};
    for (const char *escritura : escrituras) {
        SCOPED_TRACE(escritura);
        borroNotas();
        Voucher primero, segundo;
        // The second voucher belongs to another customer, so whatever is left of its note can be
        // looked for by customer alone.
        segundo.cliente = "0000002";
        segundo.numero = "000100000020";
        comprobante(primero);
        comprobante(segundo);
        // Both vouchers need a rate line and a perception line; otherwise the last two writes
        // would not take place for the second note and there would be nothing to make fail.
        for (const char *numero : {"000100000010", "000100000020"}) {
            ejecuto(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,"
                                   "ALICUOTA,GRAVADOML,IVAML) SELECT CLIENTE,NROINTERNO,CODIGO,"
                                   "'1',21,25000,5000 FROM CTACLICOMP WHERE NROINTERNO='%1'")
                        .arg(QLatin1String(numero)));
            ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,"
                                   "JURISDICCION,SITUACION,ALICUOTA,IMPORTEML,COEFICIENTE) SELECT "
                                   "CLIENTE,NROINTERNO,CODIGO,'BA','2',3,60,100 FROM CTACLICOMP "
                                   "WHERE NROINTERNO='%1'")
                        .arg(QLatin1String(numero)));
        }
        // The second note's write of that table.
        const int lugar = LugarDeSentencia(
            *ConexionGestion, [] { SC::Proceso(pedido("1", 350)); },
            QLatin1String(escritura), 0);
        // The position must be valid before it is handed to `ConexionQueFalla`. The counts further
        // down also rely on the trial run leaving nothing behind: two notes kept from it would
        // already break the expected 1.
        ASSERT_GT(lugar, 0);
        dialogos.olvido();
        {
            // The block ends `falla` before the checks, so the queries and the repeated run below
            // are made without it.
            ConexionQueFalla falla(*ConexionGestion, lugar);
            EXPECT_FALSE(SC::Proceso(pedido("1", 350)));
            // Shows that the planned failure was really reached, so the false result is not due to
            // some earlier refusal.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_TRUE(ultimo().startsWith(QStringLiteral("Proceso Interrumpido")));
        // The first customer's note was complete before the failure and is kept: each note stands
        // or falls on its own, not the run as a whole.
        EXPECT_EQ(notas().size(), 1);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CLIENTE='0000002' "
                                         "AND APLICADO<>'000000000000'")),
                  QStringList{QStringLiteral("0")});
        // The one line left is the first note's. A second would mean that the failed note's rate
        // line had outlived it.
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLITASAS WHERE CODIGO='ND'")),
                  QStringList{QStringLiteral("1")});
        // The failed note's number is the next run's.
        ASSERT_TRUE(SC::Proceso(pedido("1", 350)));
        // A number used up by the failed note would show here as a gap, with 000100000003 in place
        // of 000100000002.
        EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND' "
                                         "ORDER BY NROINTERNO")),
                  (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000002")}));
    }
}

// The notice goes once the run has ended, with how it ended, also for a cancelled run.
TEST_P(NotasSaldosImpagosDeClientes, ElAvisoSaleUnaVezAlTerminarConSuResultado)
{
    // Stands up the notice's recipient for the user VENTAS before any run; the function passed in
    // lets it write the rows it needs in this test's database.
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("3040301")},
                          QStringLiteral("cobranzas@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    // Reads the received messages anew at each call, so the same function serves during the run
    // and after it.
    const auto textos = [&avisos] {
        QStringList t;
        for (const QJsonObject &m : avisos.recibidos())
            t << m[QStringLiteral("texto")].toString();
        return t;
    };
    comprobante(Voucher{});
    SC::Avance avance;
    // Called while the run is working on a voucher, which is the moment at which a notice sent too
    // early would already have arrived.
    avance.comprobante = [&](const QString &, const QString &) {
        EXPECT_TRUE(textos().isEmpty()) << "told before the run ended";
    };
    ASSERT_TRUE(SC::Proceso(pedido("1", 350), avance));
    ASSERT_EQ(textos().size(), 1);
    // "zzzzzzz" is the upper customer limit of a request that names none, and the text ends with
    // the count of notes issued.
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("Hasta Cliente: zzzzzzz\r\nFecha de Cierre: "
                                                    "31/03/2026\r\nProceso Terminado\r\nNotas "
                                                    "emitidas: 1")))
        << textos()[0].toStdString();
    // The callback has to go before the second run: it expects no message at all, and the first
    // run's notice is already there.
    avance.comprobante = {};
    // Cancellation is asked for from the start and the question is answered Yes. The rate of 351
    // leaves 100 to revalue, so the absence of a new note is due to the cancellation and not to a
    // lack of difference.
    avance.cancelacionPedida = [] { return true; };
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(SC::Proceso(pedido("1", 351), avance));
    ASSERT_EQ(textos().size(), 2);
    EXPECT_TRUE(textos()[1].contains(QStringLiteral("Proceso Interrumpido\r\nNotas emitidas: 0")))
        << textos()[1].toStdString();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(notas().size(), 1);
}

// A mail server that refuses the notice's recipient is told, and the notes stay.
TEST_P(NotasSaldosImpagosDeClientes, UnServidorQueRechazaElAvisoNoDeshaceNada)
{
    // The voucher would get its debit note at 350 with or without mail, so any effect of the
    // refusal on the notes or on the result would show.
    comprobante(Voucher{});
    ConstantesInicio::CargoEventos();
    DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("VENTAS");
    u.Email = QStringLiteral("ventas@firma.com.ar");
    // The sender's address comes from the current user's profile, which is built here from a user
    // with an e-mail in the domain set above.
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    CorreoSmtp::Opciones breve;
    // A short wait, in seconds, so that a server that does not answer cannot hold up the test.
    breve.segundos = 2;
    CorreoSmtp::Transporte transporte{breve};
    Correo::instalarTransporte(&transporte);
    // The server is told to refuse the very address that the table row below gives as the notice's
    // recipient.
    const ServidorSmtp servidor(
        {QStringLiteral("--rechazo"), QStringLiteral("cobranzas@firma.com.ar")});
    ASSERT_TRUE(servidor.listo());
    // The port is known only once the server is up, so this row has to follow the check that it is
    // ready.
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    filaTablas(QStringLiteral("SI1713040301"), QStringLiteral("cobranzas@firma.com.ar"));
    dialogos.olvido();
    const bool bien = SC::Proceso(pedido("1", 350));
    // The transport is installed by pointer to a local variable, so it is withdrawn while that
    // variable is alive. The result is kept in `bien` and checked after the globals are put back.
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
    DatosGenerales.DominioEmails.clear();
    EXPECT_TRUE(bien);
    EXPECT_TRUE(servidor.recibidos().isEmpty());
    EXPECT_EQ(notas().size(), 1) << "the note stays";
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    // At least two dialogs, the refusal and the end message. As the last one is the plain "Proceso
    // Terminado", the refusal came earlier and did not change how the run ended.
    EXPECT_GE(dialogos.mostrados().size(), 2) << "the refusal told before the end message";
}

// One request is repaired a field at a time. Each step leaves the later fields wrong or sound on
// purpose, to show which check speaks first and which field it returns.
TEST_P(NotasSaldosImpagosDeClientes, LosControlesDetienenEnSuOrden)
{
    SC::Pedido p = pedido("1", 0);
    EXPECT_EQ(SC::Controlo(p), SC::Campo::Cotizacion);
    EXPECT_EQ(ultimo(), QStringLiteral("Cotizacion Errónea"));
    p.cotizacion = 350;
    // Both codes are emptied together, so the answer `CodigoNC` proves that the credit code is
    // looked at before the debit one.
    p.codigoNC.clear();
    p.codigoND.clear();
    EXPECT_EQ(SC::Controlo(p), SC::Campo::CodigoNC);
    EXPECT_EQ(ultimo(), QStringLiteral("Codigo de Nota de Credito Inexistente"));
    p.codigoNC = QStringLiteral("NC");
    EXPECT_EQ(SC::Controlo(p), SC::Campo::CodigoND);
    EXPECT_EQ(ultimo(), QStringLiteral("Codigo de Nota de Debito Inexistente"));
    p.codigoND = QStringLiteral("ND");
    p.sucursal.clear();
    // The count is taken just before the call because `ultimo` would still return the previous
    // message and could not tell silence from a repeat.
    const qsizetype vistos = dialogos.mostrados().size();
    EXPECT_EQ(SC::Controlo(p), SC::Campo::Sucursal);
    EXPECT_EQ(dialogos.mostrados().size(), vistos) << "the branch is refused without a word";
    p.sucursal = QStringLiteral("0001");
    EXPECT_EQ(SC::Controlo(p), SC::Campo::Ninguno);
}

// The arguments of the helper program, in the order engine, database file, mode. The modes used
// here are "corro", which runs the closing to its end, and "detengo", which stops inside a note.
QStringList argumentos(MotorDePrueba motor, const QString &archivo, const char *modo)
{
    return {motor == MotorDePrueba::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
            archivo, QLatin1String(modo)};
}

// Two workstations run the same closing at once over 200 vouchers: each voucher gets one note,
// every number once.
TEST_P(NotasSaldosImpagosDeClientes, DosPuestosConElMismoCierreDanUnaNotaPorComprobante)
{
    constexpr int kComprobantes = 200;
    for (int i = 0; i < kComprobantes; ++i) {
        // Twelve digits, as in the other vouchers: for i = 5 the branch 0001 is followed by
        // 00000105.
        const QByteArray numero = QByteArray("0001") + QByteArray::number(100 + i).rightJustified(8, '0');
        Voucher v;
        // The vouchers alternate between two customers, 100 each, so the two programs meet on
        // both.
        v.cliente = i % 2 == 0 ? "0000001" : "0000002";
        // `v.numero` only points into `numero`. That is enough because `comprobante` turns it into
        // a QString before the pass ends.
        v.numero = numero.constData();
        comprobante(v);
    }
    std::array<QProcess, 2> puestos;
    // Both are started before either is waited for; waiting inside this loop would run them one
    // after the other and there would be no contest.
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("notas_saldos_de_prueba")),
                argumentos(GetParam(), base->archivoSqlite(), "corro"));
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(300000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Exactly 200: a lower count means a voucher skipped by both programs, and a higher one a
    // voucher revalued by both.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QString::number(kComprobantes)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM (SELECT CABEZA FROM CTACLI WHERE "
                                     "CODAPLICAD='ND' GROUP BY CLIENTE,CABEZA HAVING COUNT(*)>1) "
                                     "x")),
              QStringList{QStringLiteral("0")})
        << "a voucher revalued twice";
    // Together with the total above, 200 different numbers among 200 notes means that none was
    // given out twice.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(DISTINCT NROINTERNO) FROM CTACLICOMP WHERE "
                                     "CODIGO='ND'")),
              QStringList{QString::number(kComprobantes)});
    // Each head must have moved once, from 30,000 to 35,000. This would also catch a note written
    // without its effect on the balance.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO="
                                     "'000000000000' AND SALDOML<>35000")),
              QStringList{QStringLiteral("0")});
}

// A workstation ended while it writes a note's rate lines leaves nothing of that note and its
// number free: the next run issues it whole under that number.
TEST_P(NotasSaldosImpagosDeClientes, UnPuestoTerminadoEnMedioDeUnaNotaNoDejaNadaDeElla)
{
    Voucher v;
    comprobante(v);
    // The helper stops at the rate lines, so the voucher needs one for the stop to be reached.
    ejecuto(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,IVAML) VALUES ('0000001','000100000010','FA','1',21,25000,"
                           "5000)"));
    QProcess puesto;
    puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("notas_saldos_de_prueba")),
                 argumentos(GetParam(), base->archivoSqlite(), "detengo"));
    ASSERT_TRUE(puesto.waitForStarted());
    // Waits for a whole line and not just for some bytes, since the word may arrive in pieces.
    // Each wait is limited to 60 seconds, so a helper that never stops there fails the test.
    while (!puesto.canReadLine())
        ASSERT_TRUE(puesto.waitForReadyRead(60000)) << puesto.readAllStandardError().toStdString();
    ASSERT_EQ(QString::fromLatin1(puesto.readLine()).trimmed(), QStringLiteral("detenido"));
    // Sent only after "detenido" has been read, so the note is known to be half written. `kill`
    // gives the program no chance to undo anything itself; what clears the note is the database
    // dropping the unfinished transaction.
    puesto.kill();
    ASSERT_TRUE(puesto.waitForFinished(60000));
    EXPECT_TRUE(notas().isEmpty());
    // The one row is the voucher's own head: no application row remained, and the balance below is
    // still 30,000 and 100.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(saldo("000100000010"), QStringLiteral("3000000 10000"));
    ASSERT_TRUE(SC::Proceso(pedido("1", 350)));
    EXPECT_EQ(notas(), QStringList{QStringLiteral("ND 000100000001 L 500000 0 1 416667 83333 0 0 "
                                                  "0 0")});
}

// The window: the general data's notes of each currency, the rate of the closing date, a
// refusal without a rate and a run with one.
TEST_P(NotasSaldosImpagosDeClientes, LaVentanaProponeCodigosYCotizacionYCorre)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMNCNDSaldosImp")));
    // The branch and the four codes are set before the window is built, because it proposes them
    // when it opens.
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.NCRExt = QStringLiteral("NC");
    DatosGenerales.NDRExt = QStringLiteral("ND");
    DatosGenerales.NCRLocal = QStringLiteral("NL");
    DatosGenerales.NDRLocal = QStringLiteral("DL");
    filaTablas(QStringLiteral("SI121NL"), funcionTablas({{1, "NC Local"}, {16, "NC"}, {60, "-"}}));
    filaTablas(QStringLiteral("SI121DL"), funcionTablas({{1, "ND Local"}, {16, "ND"}}));
    filaTablas(QStringLiteral("SI2610001"), QStringLiteral("CASA CENTRAL"));
    comprobante(Voucher{});
    FRMNCNDSaldosImp v;
    Campos::Tabla &c = v.Campos();
    EXPECT_EQ(c.Valor(QStringLiteral("TXTHFI")).toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(c.Valor(QStringLiteral("TXTCotizacion")).toDouble(), 0) << "no rate today";
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed(), QStringLiteral("NC"));
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed(), QStringLiteral("ND"));
    // The second option is the one for local vouchers, so both code fields must change to the
    // local pair, NL and DL. The selection then goes back to the first option for the runs below.
    c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->setListIndex(1);
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed(), QStringLiteral("NL"));
    EXPECT_EQ(c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed(), QStringLiteral("DL"));
    c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->setListIndex(0);
    dialogos.olvido();
    // The rate is still 0, so accepting stops at the first check, with one message and no note.
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(ultimo(), QStringLiteral("Cotizacion Errónea"));
    EXPECT_TRUE(notas().isEmpty());

    // A rate recorded the day of the closing is read when the date is left.
    filaTablas(QStringLiteral("SI371") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
               QStringLiteral("       340       350"));
    // The focus-out event is sent directly, so reading the rate does not depend on the test's
    // window being the active one on the desktop.
    c.Control(QStringLiteral("TXTHFI"))->setFocus();
    QEvent salida(QEvent::FocusOut);
    QCoreApplication::sendEvent(c.Control(QStringLiteral("TXTHFI")), &salida);
    // The row holds two figures in fields of ten characters, 340 and 350; the window takes the
    // second.
    EXPECT_DOUBLE_EQ(c.Valor(QStringLiteral("TXTCotizacion")).toDouble(), 350);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    ASSERT_EQ(notas().size(), 1);
    // The same 5,000 as in the direct runs, numbered in branch 0001: the window passes on its
    // option, codes, branch and rate unchanged.
    EXPECT_TRUE(notas().first().startsWith(QStringLiteral("ND 000100000001 L 500000")));
}

TMOX_MOTORES_DE_PRUEBA(NotasSaldosImpagosDeClientes);

} // namespace
