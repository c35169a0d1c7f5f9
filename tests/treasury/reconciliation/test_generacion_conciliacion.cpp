// The movement booked for the statement lines a reconciliation left unmatched, on SQLite and on
// PostgreSQL: which lines qualify, the contra and bank lines with their amounts and stamps, the
// statement lines given the movement's voucher, and the whole of it in one transaction.
#include "ApareoConciliacion.h"
#include "Auditoria.h"
#include "AuditoriaQueRechaza.h"
#include "ClsExtracti.h"
#include "ConexionQueFalla.h"
#include "GeneracionConciliacion.h"
#include "PruebaExtractos.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinConciliacion.h"
#include "SesionesDelServidor.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

// Named apart: the folder's test sources compile in batches.
namespace PruebasGeneracionConciliacion {

using GeneracionConciliacion::Fin;
using RutinasPemrin::RenglonesExtracto;

// The statement's date comes back in the expected texts as the reconciliation date "3103", in the
// audit key as "20240331" and in the key of the day's rate, "SI37120240331".
const QDate kExtracto(2024, 3, 31);

// A row text of blanks with the texts at their 1-based positions.
QString funcion(std::initializer_list<std::pair<int, const char *>> campos)
{
    // Each text overwrites as many blanks as it is long, so the row keeps its 100 characters as
    // long as no text runs past the end. {6, "8"}, for instance, lands at index 5.
    QString f(100, QLatin1Char(' '));
    for (const auto &[desde, texto] : campos)
        f.replace(desde - 1, qsizetype(qstrlen(texto)), QString::fromLatin1(texto));
    return f;
}

// A test stores its lines with linea(), which also puts them in the global work array, runs
// genero() over that array and reads the outcome back from the tables with movimiento(),
// extracto() and nada(). The array is shared by the whole process, so SetUp dimensions it and
// TearDown frees it.
class GeneracionDeMovimientos : public PruebaExtractos
{
protected:
    void SetUp() override
    {
        PruebaExtractos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // INTERES, the contra account of code IN, is not created here. The run has to add it, and
        // nada() counts it among the things a failed run must not leave.
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"), QStringLiteral("Banco Uno"));
        cuenta(QStringLiteral("GASTOS"), QStringLiteral("W"));
        // With this flag the cost centre CC01 of code GB reaches the GASTOS line. The AN01 at
        // position 50 appears in no expected line.
        inserto(QStringLiteral("UPDATE PLANCTAS SET GENCCOSTO='S' WHERE NROCUENTA='GASTOS'"), {});
        // Bank charges and interest book themselves; cheques do not.
        codigoExtracto("GB", funcion({{1, "ND"},
                                      {4, "D"},
                                      {6, "8"},
                                      {8, "S"},
                                      {10, "GASTOS"},
                                      {30, "CC01"},
                                      {50, "AN01"},
                                      {70, "E01"}}));
        codigoExtracto("IN", funcion({{1, "NC"},
                                      {4, "H"},
                                      {6, "8"},
                                      {8, "S"},
                                      {10, "INTERES"},
                                      {30, "CC02"},
                                      {70, "E02"}}));
        // CH has a contra account but no "S" at position 8, and SC has the "S" but no account at
        // position 10. Each lacks one thing, so neither is booked.
        codigoExtracto("CH", funcion({{1, "CH"}, {4, "D"}, {6, "8"}, {10, "GASTOS"}}));
        codigoExtracto("SC", funcion({{1, "ND"}, {4, "D"}, {6, "8"}, {8, "S"}}));
        inserto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT) VALUES "
                               "(?,'BCO1',0,0)"),
                {kExtracto});
        RenglonesExtracto.Dimensiono();
    }
    void TearDown() override
    {
        RenglonesExtracto.Libero();
        PruebaExtractos::TearDown();
    }
    // A statement line, stored and left unmatched in the work array.
    void linea(const char *rng, const char *codExt, const char *codCont, const char *numero,
               const char *dh, double importe, const QDate &fecha = QDate(2024, 3, 20))
    {
        // FECHA is the statement's date and FECHARNG the line's own, which becomes the due date of
        // the bank line. An empty number is stored as NULL, while the array entry below keeps an
        // empty text.
        inserto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,"
                               "NROCOMP,DH,IMPORTE) VALUES (?,'BCO1',?,?,?,?,?,?,?)"),
                {kExtracto, QString::fromLatin1(rng), fecha, QString::fromLatin1(codExt),
                 QString::fromLatin1(codCont),
                 *numero ? QVariant(QString::fromLatin1(numero)) : QVariant(),
                 QString::fromLatin1(dh), importe});
        // The array entry must agree with the stored row in code, number, side and amount. CODEXT
        // is given only to the stored row.
        RutinasPemrin::RenglonExtracto e;
        e.Fecha = fecha.toString(QStringLiteral("yyyyMMdd"));
        e.Codigo = QString::fromLatin1(codCont);
        e.Numero = QString::fromLatin1(numero);
        e.DH = QString::fromLatin1(dh);
        e.Importe = importe;
        e.Rng = QString::fromLatin1(rng);
        e.Marca = QStringLiteral(" ");
        // A failed ASSERT leaves only this helper. The test that called it goes on.
        ASSERT_TRUE(RenglonesExtracto.Agrego(e));
    }
    GeneracionConciliacion::Corrida corrida(bool extranjera = false) const
    {
        // The account as the reconciliation window holds it, padded to 12.
        return {QStringLiteral("Actualización Automática"), kExtracto,
                QStringLiteral("BCO1").leftJustified(12), extranjera, 2};
    }
    Fin genero(const GeneracionConciliacion::Corrida &c,
               const GeneracionConciliacion::Seguimiento &s = {})
    {
        // The voucher is given short, "1" and "77", and is found in the tables as CASA '0001' and
        // NUMERO '00000077'.
        return GeneracionConciliacion::GeneroMovimientos(
            c, {QStringLiteral("MB"), QStringLiteral("1"), QStringLiteral("77")}, s);
    }
    // Each movement line: number, account, side, amounts, voucher, cost centre and area,
    // clearing, due date, reconciliation date and cash-flow item.
    QStringList movimiento()
    {
        // Reads only the voucher MB 0001 00000077 F. A movement booked under another number does
        // not show here, so the tests that use 78 count headers or lines apart.
        QStringList l;
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT * FROM MOVFDOSI WHERE CODIGO='MB' AND CASA='0001' AND "
                           "NUMERO='00000077' AND LETRA='F' ORDER BY RNG"),
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        const auto t = [&](const char *c) { return rst.Texto(QString::fromLatin1(c)).trimmed(); };
        // A null date gives an invalid QDate, whose text is empty. That is why the contra lines
        // end in empty fields.
        const auto d = [&](const char *c) {
            return rst.Fields(QString::fromLatin1(c)).toDate().toString(QStringLiteral("ddMM"));
        };
        // QString::number keeps six significant digits, enough for these amounts. An amount of
        // 1000000 would come out as "1e+06". A null column reads as 0.
        const auto n = [&](const char *c) {
            return QString::number(rst.Fields(QString::fromLatin1(c)).toDouble());
        };
        for (; !rst.Eof(); rst.MoveNext())
            l << QStringList{t("RNG"),        t("CUENTA"),
                             t("DH"),         n("IMPLOCAL"),
                             n("IMPEXTR"),    n("IMPSLOCAL"),
                             n("COTIZACION"), t("CODCOMP") + t("SUCCOMP") + t("NROCOMP"),
                             t("CCOSTO"),     t("ANEGOC"),
                             t("CLEARING"),   d("FVTO"),
                             d("FECCONCIL"),  t("CODEFE")}
                     .join(QLatin1Char('|'));
        return l;
    }
    QStringList extracto()
    {
        // Takes every row of EXTRACTI with no filter by date or account, so a test must store only
        // lines of its own. A line without a number keeps the blank after its code, as in "0002 NC
        // ".
        QStringList l;
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT RNG, CODCONT, NROCOMP FROM EXTRACTI ORDER BY RNG"),
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("RNG")).trimmed() + QLatin1Char(' ') +
                     rst.Texto(QStringLiteral("CODCONT")).trimmed() + QLatin1Char(' ') +
                     rst.Texto(QStringLiteral("NROCOMP")).trimmed();
        return l;
    }
    int nada()
    {
        // The counts are added up, so 0 means that the header, the lines, the audit rows and the
        // created account are all absent. The LETRA='F' filter leaves out a book line that a test
        // stored beforehand.
        return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")) +
               filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE LETRA='F'")) +
               filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='CB'")) +
               filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='INTERES'"));
    }
};

// Of the five lines, 0001, 0002 and 0004 are booked, each as a contra line followed by its bank
// line, which makes six rows. 0003 has a code that does not book itself and 0005 a code without a
// contra account.
TEST_P(GeneracionDeMovimientos, LosRenglonesAutomaticosSeVuelvenContrapartidaYBanco)
{
    // The value code of debit notes numbers them with the voucher code "ND".
    tabla(QStringLiteral("SI341ND"), funcion({{46, "ND"}}));
    tabla(QStringLiteral("SI091ND0001"), funcion({{1, "00000041"}}));
    linea("0001", "GB", "ND", "00000015", "D", 15, QDate(2024, 3, 18));
    linea("0002", "IN", "NC", "00000040", "H", 40.5);
    linea("0003", "CH", "CH", "00000100", "D", 100);
    linea("0004", "GB", "ND", "", "D", 7);
    linea("0005", "SC", "ND", "00000009", "D", 9);
    QList<int> generados;
    ASSERT_EQ(genero(corrida(), {{}, [&](int n) { generados << n; }}), Fin::Terminado);

    // The contra line takes the side of the statement line and the bank line the opposite one.
    // IMPSLOCAL carries the sign: 15 on the debit, -15 on the credit. Only the bank line has the
    // clearing "00", the line's own date as due date, the statement's date as reconciliation date
    // and the item at position 70 of the code.
    EXPECT_EQ(movimiento(), (QStringList{
                                "0001|GASTOS|D|15|15|15|1|ND000100000015|CC01|||||",
                                "0002|BCO1|H|15|15|-15|1|ND000100000015|||00|1803|3103|E01",
                                "0003|INTERES|H|40.5|40.5|-40.5|1|NC000100000040|CC02|||||",
                                "0004|BCO1|D|40.5|40.5|40.5|1|NC000100000040|||00|2003|3103|E02",
                                "0005|GASTOS|D|7|7|7|1|ND000100000042|CC01|||||",
                                "0006|BCO1|H|7|7|-7|1|ND000100000042|||00|2003|3103|E01",
                            }));
    // Only 0004 changes, because the others already had a number or were not booked.
    EXPECT_EQ(extracto(), (QStringList{"0001 ND 00000015", "0002 NC 00000040", "0003 CH 00000100",
                                       "0004 ND 00000042", "0005 ND 00000009"}));
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO || '|' || ORIGMOV FROM MOVFDOSC")).toString(),
              QStringLiteral("CONCILIACION Banco Uno|MF"));
    // The account is created with "." for a name. Its cost centre flag is S and its area flag N,
    // in keeping with code IN, which carries CC02 and no area.
    EXPECT_EQ(campo(QStringLiteral("SELECT NOMCUENTA || '|' || TIPOCUENTA || '|' || GENCCOSTO || "
                                   "'|' || GENANEGOC FROM PLANCTAS WHERE NROCUENTA='INTERES'"))
                  .toString(),
              QStringLiteral(".|Y|S|N"));
    // One audit row for each movement line, apart from the one of the header checked below.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='CB' AND "
                                   "OPERACION='N' AND TABLA='MOVFDOSI'")),
              6);
    // The key runs together the date, the code MB, the CASA 0001, the number 00000077 and the
    // letter F.
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU='CB' AND "
                                   "TABLA='MOVFDOSC'"))
                  .toString(),
              QStringLiteral("20240331MB000100000077F"));
    // The second callback is told how far the run has got, and its last call gives the six lines
    // of the movement.
    EXPECT_EQ(generados.last(), 6);
}

TEST_P(GeneracionDeMovimientos, LaCotizacionDelDiaConvierteLosImportes)
{
    struct Caso
    {
        const char *nombre;
        const char *cotizacion; // none when null
        bool extranjera;
        const char *contra;
    };
    // At 850, a foreign 10 becomes 10 x 850 = 8500 local. A local 10 becomes 10 / 850 = 0.0117,
    // kept as 0.01 in IMPEXTR. Without a rate for the day, both amounts stay at 10 and the rate is
    // written as 1.
    const Caso casos[] = {
        {"foreign at 850", "       850", true,
         "0001|GASTOS|D|8500|10|8500|850|ND000100000010|CC01|||||"},
        {"local at 850", "       850", false,
         "0001|GASTOS|D|10|0.01|10|850|ND000100000010|CC01|||||"},
        {"foreign without a rate", nullptr, true,
         "0001|GASTOS|D|10|10|10|1|ND000100000010|CC01|||||"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI371%'"), {});
        inserto(QStringLiteral("DELETE FROM MOVFDOSI"), {});
        inserto(QStringLiteral("DELETE FROM MOVFDOSC"), {});
        inserto(QStringLiteral("DELETE FROM EXTRACTI"), {});
        RenglonesExtracto.Dimensiono();
        if (c.cotizacion)
            tabla(QStringLiteral("SI37120240331"), QString::fromLatin1(c.cotizacion));
        linea("0001", "GB", "ND", "00000010", "D", 10);
        ASSERT_EQ(genero(corrida(c.extranjera)), Fin::Terminado);
        ASSERT_EQ(movimiento().size(), 2);
        // Only the contra line is compared. The bank line is covered by the count of two.
        EXPECT_EQ(movimiento().front(), QString::fromLatin1(c.contra));
    }
}

TEST_P(GeneracionDeMovimientos, SinRenglonQueCalifiqueNoSeEscribeNada)
{
    // The first case has no lines at all. In the second, each of the four lines fails for a
    // different reason, in the order the comment gives them.
    const QList<std::function<void()>> casos = {
        [] {},
        // Not booked automatically, no contra account, a line gone meanwhile, no number to
        // take.
        [this] {
            linea("0001", "CH", "CH", "00000100", "D", 100);
            linea("0002", "SC", "ND", "00000009", "D", 9);
            linea("0003", "GB", "ND", "00000001", "D", 1);
            // Only the stored row goes. The array still lists 0003, so the run meets a line that
            // no longer exists.
            inserto(QStringLiteral("DELETE FROM EXTRACTI WHERE RNG='0003'"), {});
            // No numbering was set up for the code ZZ, and the line brings no number of its own.
            linea("0004", "GB", "ZZ", "", "D", 3);
        },
    };
    for (const auto &prepara : casos) {
        dialogos.olvido();
        prepara();
        // Finding nothing to book gives the same result as a failed write or a stop by the user.
        // Only the message told tells them apart.
        EXPECT_EQ(genero(corrida()), Fin::Interrumpido);
        EXPECT_EQ(dialogos.textos(), QStringList{"Ningún Movimiento Generado"});
        EXPECT_EQ(dialogos.titulos(), QStringList{"Actualización Automática"});
        EXPECT_EQ(nada(), 0);
    }
}

// The run is repeated once for each write it makes, with that write failing, and everything must
// be as it was before. For this the run being broken must send the same statements, in the same
// order, as the one that was counted.
TEST_P(GeneracionDeMovimientos, UnaEscrituraQueFallaOElUsuarioNoDejanNada)
{
    // The interest comes without a number, which its value code's numbering gives.
    tabla(QStringLiteral("SI341NC"), funcion({{46, "NC"}}));
    tabla(QStringLiteral("SI091NC0001"), funcion({{1, "00000041"}}));
    linea("0001", "GB", "ND", "00000015", "D", 15);
    linea("0002", "IN", "NC", "", "H", 40);
    // A line the matching stamped before: its stamp stays whatever the generation does.
    renglon(kExtracto, QStringLiteral("CH"), QStringLiteral("1"), QStringLiteral("0001"),
            QStringLiteral("BCO1"), -100);
    // There is no WHERE because the table holds just this one line at this point, hence the single
    // stamped row expected below.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL=?"), {kExtracto});
    const int sellados = 1;

    const auto deshago = [this] {
        inserto(QStringLiteral("DELETE FROM MOVFDOSI WHERE LETRA='F'"), {});
        inserto(QStringLiteral("DELETE FROM MOVFDOSC"), {});
        inserto(QStringLiteral("DELETE FROM AUDITA"), {});
        inserto(QStringLiteral("DELETE FROM PLANCTAS WHERE NROCUENTA='INTERES'"), {});
        inserto(QStringLiteral("UPDATE EXTRACTI SET NROCOMP=NULL WHERE RNG='0002'"), {});
    };
    // A first run leaves the rows that only a first run creates (the numbering row's); the
    // statements are counted on the second, which every later run repeats.
    ASSERT_EQ(genero(corrida()), Fin::Terminado);
    // The statement after a complete run, with 0002 already numbered. It is kept for the last
    // check of the test.
    const QStringList lineasAntes = extracto();
    deshago();
    QList<int> escrituras;
    {
        // The limit is far beyond what a run sends, so nothing fails here. The object only records
        // the statements.
        ConexionQueFalla contador(*ConexionGestion, 10000);
        ASSERT_EQ(genero(corrida()), Fin::Terminado);
        // Every write of the posting's own (the numbering row's are its routine's business; an
        // audit row the database refuses stops nothing, below): the header, four lines, the
        // account created, the two statement lines.
        for (int i = 0; i < contador.sentencias().size(); ++i) {
            // The writes are told apart by their text. Their positions are stored from 1, which is
            // how the failing connection counts them.
            const QString s = contador.sentencias().at(i).trimmed();
            if ((s.startsWith(QLatin1String("INSERT")) || s.startsWith(QLatin1String("UPDATE"))) &&
                !s.contains(QLatin1String(" TABLAS ")) && !s.contains(QLatin1String("AUDITA")))
                escrituras << i + 1;
        }
    }
    // One header, four lines, one account and two statement lines make 8. If the posting gains or
    // loses a write, the test stops here and does not go on to try the wrong set.
    ASSERT_EQ(escrituras.size(), 8);
    deshago();
    const QStringList sinGenerar = extracto();
    // Nothing is cleaned up between rounds. If one failed run left something behind, the checks of
    // that round would show it.
    for (const int n : escrituras) {
        SCOPED_TRACE(n);
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_EQ(genero(corrida()), Fin::Interrumpido);
            // Makes sure the run stopped because of the chosen write. An Interrumpido for another
            // reason would prove nothing about the rollback.
            ASSERT_TRUE(falla.fallo());
        }
        EXPECT_EQ(nada(), 0);
        EXPECT_EQ(extracto(), sinGenerar);
        // The bank lines of the run carry a stamp too, so a count above 1 would mean that one
        // survived, and 0 that the earlier stamp was lost.
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL IS NOT "
                                       "NULL")),
                  sellados);
    }

    // Esc answered Yes at the second statement line.
    int preguntas = 0;
    // The callback is asked once for each statement line. It says no for the first, which is then
    // processed, and yes for the second, so there is work to undo.
    EXPECT_EQ(genero(corrida(), {[&] { return ++preguntas == 2; }, {}}), Fin::Interrumpido);
    EXPECT_EQ(nada(), 0);
    EXPECT_EQ(extracto(), sinGenerar);
    // Shows that a booked statement and an untouched one read differently. Without that, the
    // comparisons with sinGenerar could not fail.
    EXPECT_NE(lineasAntes, sinGenerar);
}

// The audit rows of the movement refused by the database: the movement is generated whole all
// the same, and the refusal told.
TEST_P(GeneracionDeMovimientos, UnaAuditoriaQueLaBaseRechazaNoDetieneLaGeneracion)
{
    tabla(QStringLiteral("SI341ND"), funcion({{46, "ND"}}));
    tabla(QStringLiteral("SI091ND0001"), funcion({{1, "00000041"}}));
    linea("0001", "GB", "ND", "00000015", "D", 15);
    dialogos.olvido();
    {
        // The refusal covers the menu CB and the operation N, the values the generation's own
        // audit rows carry. It lasts only for this block.
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("CB"),
                                          QStringLiteral("N"));
        ASSERT_EQ(genero(corrida()), Fin::Terminado);
    }
    EXPECT_EQ(movimiento().size(), 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
    EXPECT_EQ(extracto().first(), QStringLiteral("0001 ND 00000015"));
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit rows are told";
}

TEST_P(GeneracionDeMovimientos, UnRenglonYaReservadoPorOtroPuestoNoSeReservaDosVeces)
{
    tabla(QStringLiteral("SI341ND"), funcion({{46, "ND"}}));
    tabla(QStringLiteral("SI091ND0001"), funcion({{1, "00000041"}}));
    linea("0001", "GB", "ND", "", "D", 7);
    linea("0002", "GB", "ND", "00000015", "D", 15);
    ASSERT_EQ(genero(corrida()), Fin::Terminado);
    ASSERT_EQ(movimiento().size(), 4);

    // Another workstation's run, from a matching made before this one booked the lines: the
    // lines hold a voucher now, and it books none of them.
    dialogos.olvido();
    // The array still lists both lines as unmatched, which is what a workstation with an older
    // matching would hold. The voucher is 78, so a repeated booking would show as a second header.
    EXPECT_EQ(GeneracionConciliacion::GeneroMovimientos(
                  corrida(), {QStringLiteral("MB"), QStringLiteral("1"), QStringLiteral("78")}),
              Fin::Interrumpido);
    EXPECT_EQ(dialogos.textos(), QStringList{"Ningún Movimiento Generado"});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
    EXPECT_EQ(extracto(), (QStringList{"0001 ND 00000042", "0002 ND 00000015"}));

    // The write of a line's voucher holds only while the line is as the run read it.
    ClsExtracti l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(kExtracto, QStringLiteral("BCO1"), QStringLiteral("0001")));
    l.setNROCOMP(QStringLiteral("00000099"));
    dialogos.olvido();
    // The arguments are the code and number the caller believes are stored. An empty number no
    // longer fits, because the run wrote 00000042, so the write is refused and the line named in
    // the message.
    EXPECT_FALSE(l.ActualizarConciliacionDesde(QStringLiteral("ND"), {}));
    EXPECT_EQ(dialogos.textos(),
              QStringList{"El renglón 0001 del extracto fue cambiado por otro puesto."});
    // With the number that is really stored the same write goes through, and 00000099 replaces it.
    EXPECT_TRUE(l.ActualizarConciliacionDesde(QStringLiteral("ND"), QStringLiteral("00000042")));
    EXPECT_EQ(extracto().front(), QStringLiteral("0001 ND 00000099"));
}

TEST_P(GeneracionDeMovimientos, TheAutomaticUpdateBooksWhatItLeftAndASecondOneBooksNothingTwice)
{
    inserto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,"
                           "NROCOMP,DH,IMPORTE) VALUES (?,'BCO1','0001',?,'GB','ND','00000015',"
                           "'D',15)"),
            {kExtracto, QDate(2024, 3, 18)});
    // The matching of the window's automatic update, then what it books.
    const auto actualizo = [] {
        // The order matters: the account is prepared, the matching leaves its unmatched lines in
        // the arrays, and the generation books what is left there. Unlike the other tests, nothing
        // is put in the array by hand.
        Conciliacion::Corrida c;
        c.titulo = QStringLiteral("Actualización Automática");
        c.opcion = QStringLiteral("4");
        c.fechaExtracto = kExtracto;
        c.fechaContable = kExtracto;
        c.cuenta = QStringLiteral("BCO1").leftJustified(12);
        c.interrumpo = [] { return false; };
        EXPECT_TRUE(Conciliacion::PreparoCuenta(c));
        EXPECT_TRUE(Conciliacion::ApareoMovimientos(c));
        return GeneracionConciliacion::GeneroDeLaConciliacion(
            c, {QStringLiteral("MB"), QStringLiteral("1"), QStringLiteral("77")}, {});
    };
    // The books hold no line for BCO1 yet, so the statement's charge of 15 stays unmatched and is
    // booked.
    EXPECT_TRUE(actualizo());
    ASSERT_EQ(movimiento().size(), 2);
    EXPECT_TRUE(movimiento()[1].startsWith(QStringLiteral("0002|BCO1|H|15|")));
    EXPECT_EQ(extracto(), QStringList{QStringLiteral("0001 ND 00000015")});
    // The bank line written by the first update carries the voucher ND 00000015 and the amount of
    // 15, so the second matching settles the line and nothing remains to book.
    EXPECT_FALSE(actualizo()) << "the bank line booked now pairs with the statement line";
    EXPECT_EQ(movimiento().size(), 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
}

// Two workstations booking one statement at once: the second, matched while the first held the
// statement with a line booked, waits for it and then finds every line booked, so that it books
// nothing and no line is booked twice.
TEST_P(GeneracionDeMovimientos, DosPuestosQueGeneranAlMismoTiempoLibranCadaRenglonUnaVez)
{
    for (const char *rng : {"0001", "0002"})
        inserto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,"
                               "NROCOMP,DH,IMPORTE) VALUES (?,'BCO1',?,?,'GB','ND',?,'D',?)"),
                {kExtracto, QString::fromLatin1(rng), QDate(2024, 3, 18),
                 QString(QStringLiteral("000000") + QLatin1String(rng).right(2)), 15.0});
    // Made before either process starts, so that the check at the end can wait until their
    // sessions are gone.
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    const auto inicio = [this](QProcess &p, const char *numero, const char *etapa) {
        // Both processes open the same database. The last argument is the number of the stage:
        // with "1" the process reports RETENIDA and waits for a line on its input, with "0" it
        // goes on without stopping.
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("generador_conciliacion_de_prueba")),
                {GetParam() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                       : QStringLiteral("sqlite"),
                 base->archivoSqlite(), QLatin1String(numero), QLatin1String(etapa)});
        return p.waitForStarted();
    };
    const auto dice = [](QProcess &p, const QByteArray &linea) {
        // Also ends when the process does, so a helper that dies does not use up the whole minute.
        // What it printed last can still be read, and an empty line fails the comparison and shows
        // its error output.
        if (!QTest::qWaitFor([&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; },
                             60000))
            return false;
        const QByteArray leida = p.readLine().trimmed();
        EXPECT_EQ(leida, linea) << p.readAllStandardError().toStdString();
        return leida == linea;
    };
    QProcess primero, segundo;
    ASSERT_TRUE(inicio(primero, "77", "1"));
    // The second process is started only once the first reports that it is holding the statement.
    // Started together, either could come first and the test would prove nothing.
    ASSERT_TRUE(dice(primero, "RETENIDA"));
    ASSERT_TRUE(inicio(segundo, "78", "0"));
    ASSERT_TRUE(dice(segundo, "LISTO"));
    // On the server, the second waits for the statement the first holds.
    if (GetParam() == MotorDePrueba::Postgres)
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                // PostgreSQL can keep the activity view unchanged within a transaction, so the
                // snapshot is cleared before each look. Otherwise the poll could go on seeing the
                // state before the wait began.
                QSqlQuery q(ConexionGestion->ConexionActiva());
                return q.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()")) &&
                       q.exec(
                           QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname "
                                          "= current_database() AND wait_event_type = 'Lock'")) &&
                       q.next() && q.value(0).toInt() > 0;
            },
            60000));
    // The newline lets the first process finish. Only then can the second go on.
    primero.write("\n");
    ASSERT_TRUE(dice(primero, "TERMINADO"));
    // Its matching was made before the first had finished, yet it books nothing, because it finds
    // the lines already taken.
    ASSERT_TRUE(dice(segundo, "NINGUNO"));
    for (QProcess *p : {&primero, &segundo}) {
        // waitForFinished returns false for a process that has already ended, so the state is
        // looked at first.
        ASSERT_TRUE(p->state() == QProcess::NotRunning || p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    ASSERT_TRUE(sesiones.QuedanSolo());

    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), 1);
    EXPECT_EQ(movimiento().size(), 4) << "two lines for each statement line, once";
    // movimiento() sees only voucher 77, so the lines of 78 have to be counted apart.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE NUMERO = '00000078'")), 0);
    EXPECT_EQ(extracto(), (QStringList{"0001 ND 00000001", "0002 ND 00000002"}));
}

// The parameter is the engine, which GetParam() gives to the test with two processes so that it
// can start its helpers on the same one.
TMOX_MOTORES_DE_PRUEBA(GeneracionDeMovimientos);

} // namespace PruebasGeneracionConciliacion
