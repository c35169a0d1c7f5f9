// The work behind the bank statements window on SQLite and on PostgreSQL: the account check,
// the balance, the operations on a whole statement and on its lines, their transactions,
// audits and the notice of a purge.
#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsExtractc.h"
#include "ClsExtracti.h"
#include "ConexionQueFalla.h"
#include "GestionExtractos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

using namespace GestionExtractos;
using Dialogos::Respuesta;

// The statements built here are keyed by this date and an account, and the audit keys spell it as
// 20260331. Neighbouring dates are taken with addDays, so moving it also moves the literal keys
// the tests compare.
const QDate kMarzo(2026, 3, 31);

// Runs the statement operations with auditing and password control on, as a fixed user, over a
// bank account BCO1 and a cash account CAJA. Notices go into a list, so a test can check both
// their text and the moment they were sent.
class GestionDeExtractos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it must
        // be tested here before using a connection that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These are globals that outlive the test, which is why TearDown puts them back. Without
        // auditing the counts of auditadas would stay at zero.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        PerfilUsuario = QStringLiteral("ANA     1");
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        // The handler adds " (dentro)" when a transaction is still open at the moment of the
        // notice. An expected text without that mark therefore also proves that the notice came
        // after the commit.
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + QLatin1Char(' ') + texto +
                          (ConexionGestion->EnTransaccion() ? QStringLiteral(" (dentro)")
                                                            : QString());
        });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        AvisosDeEventos::Instalo({});
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }
    // Creates a header and that many lines of 10 on side D. The ASSERT macros need a void function
    // and leave just this helper when they fail, so the calling test goes on.
    void extracto(const QDate &fecha, const QString &cuenta, int lineas)
    {
        ASSERT_EQ(Creo(fecha, cuenta), Resultado::Hecho);
        for (int i = 1; i <= lineas; ++i) {
            ClsExtracti l;
            // Pads with zeros to four places: 1 becomes "0001".
            linea(l, fecha, cuenta, QStringLiteral("%1").arg(i, 4, 10, QChar('0')));
            ASSERT_TRUE(GraboRenglon(l, QStringLiteral("I")));
        }
    }
    // Fills a line without saving it, and gives it the statement's own date as its movement date.
    // The caller saves it with GraboRenglon, whose "I" inserts.
    static void linea(ClsExtracti &l, const QDate &fecha, const QString &cuenta, const QString &rng,
                      const char *dh = "D", double importe = 10)
    {
        l.setConexionActiva(*ConexionGestion);
        l.setFecha(fecha);
        l.setCuenta(cuenta);
        l.setRNG(rng);
        l.setFECHARNG(fecha);
        l.setDH(QString::fromLatin1(dh));
        l.setImporte(importe);
    }
    // Counts audit rows by operation letter: N for a header accepted as new or a line added, M for
    // a modified header, E for a deletion, U for a renumbering and D for a purge.
    int auditadas(const char *operacion, const char *tabla = "EXTRACTC")
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='EX' AND OPERACION=? "
                                    "AND TABLA=?"),
                     {QString::fromLatin1(operacion), QString::fromLatin1(tabla)});
    }
    QStringList avisos;
};

TEST_P(GestionDeExtractos, SoloUnaCuentaBancariaImputableLlevaExtracto)
{
    // BCOX is barred by an explicit N in IMPUTABLE. BCOE, inserted next, leaves that column out
    // and is still accepted.
    inserto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                           "IMPUTABLE) VALUES ('BCOX','B','Banco dolares','E','N')"),
            {});
    inserto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA) "
                           "VALUES ('BCOE','B','Banco euros','E')"),
            {});
    // Set to 3 so that the company's decimals, expected for BCO1, can be told from the 2 expected
    // for BCOE, whose currency is E.
    DatosGenerales.DecimalImporte = 3;
    struct Caso
    {
        const char *tipeada;
        // An empty optional means the account was refused.
        std::optional<int> decimales;
        // The account is passed by reference and may come back changed: " BCO1 " returns trimmed,
        // the non-postable BCOX returns empty, and the other refused ones keep what was typed.
        const char *queda;
        const char *mensaje;
    };
    const Caso casos[] = {
        {" BCO1 ", 3, "BCO1", nullptr},
        {"BCOE", 2, "BCOE", nullptr},
        {"", std::nullopt, "", "Falta ingresar la Cuenta"},
        {"NOESTA", std::nullopt, "NOESTA", "La cuenta no existe"},
        {"BCOX", std::nullopt, "", "Cuenta No Imputable"},
        {"CAJA", std::nullopt, "CAJA", "La Cuenta No es de Tipo B"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipeada);
        dialogos.olvido();
        QString cuenta = QString::fromLatin1(c.tipeada);
        EXPECT_EQ(ControloCuenta(cuenta), c.decimales);
        EXPECT_EQ(Encontrado, c.decimales.has_value());
        EXPECT_EQ(cuenta, QString::fromLatin1(c.queda));
        // Comparing the whole list checks that a refusal shows one message and an accepted account
        // shows none.
        EXPECT_EQ(dialogos.textos(),
                  c.mensaje ? QStringList{QString::fromLatin1(c.mensaje)} : QStringList{});
    }
}

TEST_P(GestionDeExtractos, LaDiferenciaSeRedondeaRenglonPorRenglon)
{
    // The difference is the previous balance plus the D lines, less the H lines, less the current
    // balance. Two checks below, 100 + 50 - 20 - 130 gives 0.
    EXPECT_EQ(Diferencia(100, 100, {}), 0) << "no lines balance only with equal balances";
    EXPECT_EQ(Diferencia(100, 100.01, {}), -0.01);
    EXPECT_EQ(Diferencia(100, 130, {{QStringLiteral("D"), 50}, {QStringLiteral("H"), 20}}), 0);
    // Half a cent goes away from zero after each line.
    EXPECT_EQ(Diferencia(0, 0, {{QStringLiteral("D"), 0.005}, {QStringLiteral("D"), 0.005}}), 0.02);
    // An H line subtracts, so 0 - 0.005 rounds to -0.01. For the two D lines above, 0.005 rounds
    // to 0.01 and then 0.015 to 0.02, while rounding just the final sum would give 0.01.
    EXPECT_EQ(Diferencia(0, 0, {{QStringLiteral("H"), 0.005}}), -0.01);
    // A modification moves it by the new amount less the old, each with its side.
    double d = Diferencia(0, 10, {{QStringLiteral("D"), 10}});
    // The last argument says whether the line is added or taken out. From 0, taking out D 10 gives
    // -10, and adding H 4 gives -14.
    d = MuevoDiferencia(d, {QStringLiteral("D"), 10}, false);
    d = MuevoDiferencia(d, {QStringLiteral("H"), 4}, true);
    EXPECT_EQ(d, -14);
}

TEST_P(GestionDeExtractos, UnExtractoNuevoQuedaEnLaTablaYSoloBalanceadoSeAcepta)
{
    // Creo writes the header at once, with a provisional text that stays until the statement is
    // accepted. The pair of date and account is unique, so the second call is refused.
    ASSERT_EQ(Creo(kMarzo, QStringLiteral("BCO1")), Resultado::Hecho);
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM EXTRACTC")).toString(),
              QStringLiteral("PROCESO DE ALTA"));
    EXPECT_EQ(Creo(kMarzo, QStringLiteral("BCO1")), Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Ya existe un Extracto con esos datos"));

    ClsExtracti l;
    linea(l, kMarzo, QStringLiteral("BCO1"), QStringLiteral("0001"), "D", 25);
    ASSERT_TRUE(GraboRenglon(l, QStringLiteral("I")));
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(c.Leer(kMarzo, QStringLiteral("BCO1")));
    c.setSALDOANT(100);
    c.setSALDOACT(120);
    c.setTexto(QStringLiteral("Marzo"));
    // 100 + 25 - 120 leaves 5, so Acepto must refuse, and with no audit row. With a current
    // balance of 125 the same line brings it to 0.
    const double d =
        Diferencia(c.SALDOANT(), c.SALDOACT(), LineasDe(kMarzo, QStringLiteral("BCO1")));
    EXPECT_EQ(d, 5);
    EXPECT_EQ(Acepto(c, d, QStringLiteral("N")), Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("El Extracto No Balancea"));
    EXPECT_EQ(auditadas("N"), 0);

    c.setSALDOACT(125);
    EXPECT_EQ(Acepto(c, Diferencia(100, 125, LineasDe(kMarzo, QStringLiteral("BCO1"))),
                     QStringLiteral("N")),
              Resultado::Hecho);
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOACT FROM EXTRACTC")).toDouble(), 125);
    EXPECT_EQ(auditadas("N"), 1);
    // The key is the date as yyyyMMdd followed by the account. The filter on the table matters
    // because adding the line is audited too, under EXTRACTI.
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE TABLA='EXTRACTC'")).toString(),
              QStringLiteral("20260331BCO1"));
}

// Two workstations on one header: the one that saves second is told, and the first one's
// balances stay.
TEST_P(GestionDeExtractos, ElSegundoPuestoQueGrabaLaCabezaRecibeElAviso)
{
    ASSERT_EQ(Creo(kMarzo, QStringLiteral("BCO1")), Resultado::Hecho);
    ClsExtractc a;
    ClsExtractc b;
    // Both objects must read the header before either saves. If b read after a's save it would
    // hold a's balances and there would be no conflict to detect.
    for (ClsExtractc *c : {&a, &b}) {
        c->setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(c->Leer(kMarzo, QStringLiteral("BCO1")));
    }
    a.setSALDOANT(50);
    a.setSALDOACT(50);
    ASSERT_EQ(Acepto(a, 0, QStringLiteral("M")), Resultado::Hecho);
    b.setSALDOANT(70);
    b.setSALDOACT(70);
    // Answers the dialog raised by the second save. With No, b's 70 is dropped, a's 50 stays and
    // the M audit count remains 1.
    dialogos.respondo(Respuesta::No);
    EXPECT_EQ(Acepto(b, 0, QStringLiteral("M")), Resultado::Rechazado);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOANT FROM EXTRACTC")).toDouble(), 50);
    EXPECT_EQ(auditadas("M"), 1);
}

TEST_P(GestionDeExtractos, BorrarYRenumerarEnSuTransaccionYAuditadosSoloSiSeHicieron)
{
    extracto(kMarzo, QStringLiteral("BCO1"), 2);
    // A statement without lines on the day before, there to be the occupied target of a
    // renumbering further down.
    extracto(kMarzo.addDays(-1), QStringLiteral("BCO1"), 0);
    {
        // Makes the second statement sent fail. The lines go first and the header second, so the
        // failure comes when the lines are already deleted and shows whether the transaction
        // brings them back. The block ends the failure before the checks query the tables.
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_FALSE(Borro(kMarzo, QStringLiteral("BCO1"))) << "the header's delete refused";
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 2) << "lines rolled back";
    EXPECT_EQ(auditadas("E"), 0);

    // The leading space does not make it another account: the new key counts as equal to the old
    // one, and the call is refused as no change.
    EXPECT_EQ(Renumero(kMarzo, QStringLiteral("BCO1"), kMarzo, QStringLiteral(" BCO1")),
              Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("No se ha modificado"));
    EXPECT_EQ(Renumero(kMarzo, QStringLiteral("BCO1"), kMarzo.addDays(-1), QStringLiteral("BCO1")),
              Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Ya existe un Extracto con esos datos"));
    {
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_EQ(
            Renumero(kMarzo, QStringLiteral("BCO1"), kMarzo.addDays(1), QStringLiteral("BCO1")),
            Resultado::Fallo);
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI WHERE FECHA = ?"), {kMarzo}), 2)
        << "the lines moved before the header's refusal come back";
    EXPECT_EQ(Renumero(kMarzo, QStringLiteral("BCO1"), kMarzo.addDays(1), QStringLiteral("BCO1")),
              Resultado::Hecho);
    // One row for four calls: the two refusals and the rolled back attempt left no audit.
    EXPECT_EQ(auditadas("U"), 1);

    // Deleting under the new date and finding no lines left shows that the renumbering moved the
    // lines along with the header.
    ASSERT_TRUE(Borro(kMarzo.addDays(1), QStringLiteral("BCO1")));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 0);
    EXPECT_EQ(auditadas("E"), 1);
}

TEST_P(GestionDeExtractos, LaDepuracionPideSuPermisoYSusFechasYAvisaDespuesDeConfirmar)
{
    // Two statements fall inside the purged range, on different accounts, and the third falls
    // after it. The purge goes by date, whatever the account.
    extracto(QDate(2026, 1, 31), QStringLiteral("BCO1"), 1);
    extracto(QDate(2026, 2, 28), QStringLiteral("BCO2"), 1);
    extracto(QDate(2026, 4, 30), QStringLiteral("BCO1"), 1);
    const QDate desde(2026, 1, 1);
    const QDate hasta(2026, 3, 31);

    // The S in fifth place bars the purge, and the calls with an empty string are not barred. The
    // single message shows that the refusal comes before the question to confirm.
    EXPECT_EQ(Depuro(desde, hasta, QStringLiteral("NNNNS")), Resultado::Rechazado);
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "the barred operation's refusal alone";
    dialogos.olvido();
    // Each end is checked by itself: here the from date is too early, and in the next call the to
    // date is too late.
    EXPECT_EQ(Depuro(QDate(2025, 12, 1), hasta, {}), Resultado::Rechazado);
    EXPECT_EQ(Depuro(desde, QDate(2027, 1, 1), {}), Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos(), QStringList({QStringLiteral("Fecha Fuera de Rango"),
                                              QStringLiteral("Fecha Fuera de Rango")}));
    dialogos.respondo(Respuesta::No);
    EXPECT_EQ(Depuro(desde, hasta, {}), Resultado::Rechazado);
    {
        dialogos.respondo(Respuesta::Si);
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_EQ(Depuro(desde, hasta, {}), Resultado::Fallo);
    }
    EXPECT_TRUE(avisos.isEmpty()) << "no notice of a purge rolled back";
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 3);

    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(Depuro(desde, hasta, {}), Resultado::Hecho);
    EXPECT_EQ(columna(QStringLiteral("SELECT FECHA FROM EXTRACTC")).size(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 1);
    EXPECT_EQ(avisos, QStringList{QStringLiteral(
                          "6090105 Desde Fecha: 01/01/2026 Hasta Fecha: 31/03/2026")});
    // This key joins both dates as ddMMyyyy, unlike the yyyyMMdd of the statement keys.
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE OPERACION='D'")).toString(),
              QStringLiteral("0101202631032026"));
}

TEST_P(GestionDeExtractos, LosRenglonesSeNumeranYSusComprobantesTomanLosDigitosDelCodigo)
{
    ASSERT_EQ(Creo(kMarzo, QStringLiteral("BCO1")), Resultado::Hecho);
    EXPECT_EQ(ProximoRenglon(kMarzo, QStringLiteral("BCO1")), QStringLiteral("0001"));
    for (const char *rng : {"0002", "0005"}) {
        ClsExtracti l;
        linea(l, kMarzo, QStringLiteral("BCO1"), QString::fromLatin1(rng));
        ASSERT_TRUE(GraboRenglon(l, QStringLiteral("I")));
    }
    // The proposal is the highest number plus one, so with 0002 and 0005 taken it gives 0006 and
    // does not fill the gap.
    EXPECT_EQ(ProximoRenglon(kMarzo, QStringLiteral("BCO1")), QStringLiteral("0006"));
    EXPECT_EQ(RenglonConCeros(QStringLiteral(" 7")), QStringLiteral("0007"));
    // Longer numbers keep their last four digits.
    EXPECT_EQ(RenglonConCeros(QStringLiteral("12345")), QStringLiteral("2345"));

    // A number another workstation took since it was proposed.
    ClsExtracti tomado;
    linea(tomado, kMarzo, QStringLiteral("BCO1"), QStringLiteral("0005"), "H", 99);
    EXPECT_FALSE(GraboRenglon(tomado, QStringLiteral("I")));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("El renglón ya existe"));
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPORTE FROM EXTRACTI WHERE RNG='0005'")).toDouble(),
              10);
    // The two lines saved are audited and the refused third is not.
    EXPECT_EQ(auditadas("N", "EXTRACTI"), 2);

    ASSERT_TRUE(EliminoRenglon(kMarzo, QStringLiteral("BCO1"), QStringLiteral("0002")));
    EXPECT_EQ(columna(QStringLiteral("SELECT RNG FROM EXTRACTI")), QStringList{"0005"})
        << "a gap is left";
    // The account goes unpadded between date and line number, whereas the import writes its line
    // keys with the account padded to twelve places.
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE OPERACION='E'")).toString(),
              QStringLiteral("20260331BCO10002"));

    // The entry's key is a prefix, the account padded to twelve places and the statement code. Its
    // text holds the movement code, the side and the count of voucher digits, separated by blanks.
    filaTablas(QStringLiteral("SI711") + QStringLiteral("BCO1").leftJustified(12) +
                   QStringLiteral("01"),
               QStringLiteral("DB H 4 Debitos bancarios"));
    const std::optional<CodigoExtracto> codigo =
        LeoCodigoExtracto(QStringLiteral("BCO1"), QStringLiteral("01"));
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->codigoContable, QStringLiteral("DB"));
    EXPECT_EQ(codigo->dh, QStringLiteral("H"));
    EXPECT_EQ(codigo->digitos, 4);
    EXPECT_FALSE(LeoCodigoExtracto(QStringLiteral("BCO1"), QStringLiteral("02")));

    // Keeps the last digits of the number, as many as the code says, and pads them with zeros to
    // eight: 12345678 with 4 gives 00005678. A count of 0 gives an empty voucher.
    const std::tuple<const char *, int, const char *> numeros[] = {
        {"12345678", 4, "00005678"}, {"123", 8, "00000123"},       {"12345678", 0, ""},
        {"5", 1, "00000005"},        {"123456789", 8, "23456789"},
    };
    for (const auto &[numero, digitos, esperado] : numeros)
        EXPECT_EQ(NumeroComprobante(QString::fromLatin1(numero), digitos),
                  QString::fromLatin1(esperado))
            << numero << ' ' << digitos;
}

// A TEST_P body does not run until its suite is instantiated, which this macro does for the test
// engines.
TMOX_MOTORES_DE_PRUEBA(GestionDeExtractos);

} // namespace
