// The weighted-average cost recalculation on SQLite and on PostgreSQL: the replay of each
// article's items, the monthly averages and product costs of the run with explosion, the bill of
// materials, and that a run failing or cancelled half-way leaves every row as it was.

#include "AvisosDeEventos.h"
#include "BorradasSinConfirmar.h"
#include "ClsArticulo.h"
#include "EditFecha.h"
#include "FRMRecalculoPPP.h"
#include "FilasDeArticulo.h"
#include "RecalculoPPP.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QPushButton>
#include <QSqlError>
#include <QTest>

namespace {

using Variante = RecalculoPPP::Variante;

// Fixture for tests that load rows, run the recalculation through corro() and read the rows back.
// The helpers store -1 in PPPML and PPPME, so a -1 read afterwards means that the run did not
// write that row. The stock given to articulo() is the stock after all the items a test loads,
// including those dated past the until-date, so the stock at the closing is that figure less the
// later movements.
class RecalculoPPPPrueba : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because codigo() below already inserts through
        // ConexionGestion. The global settings are copied before they are changed, and TearDown
        // puts that copy back so that the next test does not inherit them.
        FilasDeArticulo::SetUp();
        m_datos = DatosGenerales;
        // The expected values depend on two decimals: 1600 / 150 has to come out as 10.67.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.FormulasComposiciones = 4;
        DatosGenerales.EstructuraArticulos.clear();
        // The handler captures this fixture, so TearDown has to remove it before the object goes
        // away. Code and text are joined without a separator, which is why the checks look for a
        // text that starts with the event's number.
        AvisosDeEventos::Instalo(
            [this](const QString &codigo, const QString &texto) { avisos << codigo + texto; });
        // Voucher codes: purchases re-average and enter stock, sales do not, a transfer code.
        codigo(QStringLiteral("CO"), QLatin1Char('E'), QLatin1Char('S'));
        codigo(QStringLiteral("VE"), QLatin1Char('S'), QLatin1Char('N'));
        codigo(QStringLiteral("DV"), QLatin1Char('S'), QLatin1Char('S'));
        codigo(QStringLiteral("PR"), QLatin1Char('E'), QLatin1Char('S'));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the handler and the settings first, the base
        // fixture last.
        AvisosDeEventos::Instalo({});
        DatosGenerales = m_datos;
        FilasDeArticulo::TearDown();
    }

    // Writes a voucher code as a row of TABLAS whose FUNCION is 100 blanks with two positions set:
    // index 21 holds the stock direction (E, S or T here) and index 22 says whether the code
    // re-averages (S or N). An ASSERT in a void helper like this one leaves only the helper, so
    // the test itself goes on after a failure.
    void codigo(const QString &codmov, QChar stock, QChar flag)
    {
        QString funcion(100, QLatin1Char(' '));
        funcion[21] = stock;
        funcion[22] = flag;
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString(QStringLiteral("SI121") + codmov), funcion}));
    }
    // A stock-managed article with its closing, and the stock it has now.
    void articulo(const QString &numero, double cierreML, const QDate &cierre, double stockActual,
                  double cierreME = 0)
    {
        // The article goes in with its closing costs and PPPML at -1. The run is expected to
        // replace that -1 even when it only copies the closing cost, so a test can tell an article
        // that was written from one that was skipped.
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setINVENTARIO(QStringLiteral("S"));
        a.setPPPLBATCH(cierreML);
        a.setPPPEBATCH(cierreME);
        a.setFECPPBATCH(cierre);
        a.setPPPML(-1);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS)"
                           " VALUES (?,'01','0','0',?,0)"),
            {numero, stockActual}));
    }
    // One item; its number tells it apart in the checks.
    void item(const QString &articulo, const QDate &fecha, const QString &codmov,
              const QString &numero, const QString &es, double unidades, double signo,
              double netoML, double netoME = 0)
    {
        // An empty direction is stored as NULL rather than as an empty text. Units are positive
        // and the sign travels apart in SIGNO, so an exit of 30 is 30 with -1. The whole net
        // amount goes into the GRAVT1 columns, with the NOGRAVT1 ones at 0.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,"
                           "UNIDADES,SIGNO,GRAVT1ML,NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME,PPPML,PPPME) "
                           "VALUES (?,?,?,'A','0001',?,?,?,?,?,0,?,0,-1,-1)"),
            {fecha, codmov, numero, articulo, es.isEmpty() ? QVariant() : QVariant(es), unidades,
             signo, netoML, netoME}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    void composicion(const QString &producto, int secuencia, const QString &componente,
                     double cantidad, double unidades = 1)
    {
        // The sequence is padded to three digits, 1 becoming 001, so that its text order is also
        // its numeric order. CANTIDAD is what UNIDADES units of the product take: 1 for 10 units
        // means 0.1 per unit.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,MATPRIMA,CANTIDAD,UNIDADES) "
                           "VALUES (?,?,?,?,?)"),
            {producto, QString::number(secuencia).rightJustified(3, QLatin1Char('0')), componente,
             cantidad, unidades}));
    }
    QVariant valor(const QString &sentencia, const QVariantList &valores)
    {
        return ValorDe(*ConexionGestion, sentencia, valores);
    }
    double pppItem(const QString &numero, const QString &columna = QStringLiteral("PPPML"))
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement; the
        // callers pass literals. The row is found by NROCOMP alone, so a test must not use the
        // same number for two items it wants to read.
        return valor(QStringLiteral("SELECT ") + columna +
                         QStringLiteral(" FROM ITITEMS WHERE NROCOMP = ?"),
                     {numero})
            .toDouble();
    }
    double deArticulo(const QString &numero, const QString &columna)
    {
        return valor(QStringLiteral("SELECT ") + columna +
                         QStringLiteral(" FROM ARTICULO WHERE NUMERO = ?"),
                     {numero})
            .toDouble();
    }
    QDate cierre(const QString &numero)
    {
        return valor(QStringLiteral("SELECT FECPPBATCH FROM ARTICULO WHERE NUMERO = ?"), {numero})
            .toDate();
    }
    // Every average of the items and the articles, as text, to compare before and after.
    QStringList foto()
    {
        // The ORDER BY clauses make two snapshots comparable line by line. Prices and totals of
        // the items are not included, so an equal snapshot speaks for the averages and the closing
        // dates only.
        QStringList filas;
        for (const QString &sentencia :
             {QStringLiteral("SELECT ARTICULO,NROCOMP,PPPML,PPPME FROM ITITEMS ORDER BY NROCOMP"),
              QStringLiteral("SELECT NUMERO,PPPML,PPPME,PPPLBATCH,PPPEBATCH,FECPPBATCH FROM "
                             "ARTICULO ORDER BY NUMERO")}) {
            Recordset rst = LecturaDe(*ConexionGestion, sentencia);
            for (; !rst.Eof(); rst.MoveNext()) {
                QStringList f;
                for (int n = 0; n < rst.FieldCount(); ++n)
                    f << rst.Fields(n).toString();
                filas << f.join(QLatin1Char('|'));
            }
        }
        return filas;
    }
    bool corro(Variante variante, const QDate &hasta, const QString &desde = {},
               const QString &hastaCodigo = {}, RecalculoPPP::Avisos a = {})
    {
        // Each call builds its own RecalculoPPP, so two runs in one test share nothing but the
        // database and the global settings. The message is copied out before the object is
        // destroyed.
        RecalculoPPP r(variante, std::move(a));
        const bool ok = r.Procesar(desde, hastaCodigo, hasta);
        mensaje = r.Mensaje();
        return ok;
    }

    // The struct keyword is needed because the global variable has the same name as its type and
    // hides it.
    struct DatosGenerales m_datos;
    QStringList avisos;
    QString mensaje;
};

// The closing date most of the plain replay tests give their articles. Items dated from 1 February
// 2024 on are the ones to replay.
const QDate kEnero(2024, 1, 31);

// ---- the plain replay ----

TEST_P(RecalculoPPPPrueba, UnaEntradaConPromedioReponderaYUnaVentaLoConserva)
{
    // 100 units at 10.00 at the closing; a purchase of 50 for 600; a sale of 30.
    articulo(QStringLiteral("A1"), 10, kEnero, 130);
    // The 130 units of today are 100 at the closing + 50 - 30 + 10. The replay therefore starts
    // from 100 at 10.00, and the purchase gives (1000 + 600) / 150 = 10.67. The sale's own 900
    // must not enter the average.
    item(QStringLiteral("A1"), QDate(2024, 1, 20), QStringLiteral("CO"), QStringLiteral("0"),
         QStringLiteral("E"), 100, 1, 1000); // before the closing: not replayed
    item(QStringLiteral("A1"), QDate(2024, 2, 5), QStringLiteral("CO"), QStringLiteral("1"),
         QStringLiteral("E"), 50, 1, 600);
    item(QStringLiteral("A1"), QDate(2024, 2, 9), QStringLiteral("VE"), QStringLiteral("2"),
         QStringLiteral("S"), 30, -1, 900);
    item(QStringLiteral("A1"), QDate(2024, 3, 1), QStringLiteral("CO"), QStringLiteral("3"),
         QStringLiteral("E"), 10, 1, 200); // after the until-date
    ASSERT_TRUE(corro(Variante::Simple, QDate(2024, 2, 29)));
    EXPECT_EQ(mensaje, QStringLiteral("Proceso Terminado"));
    // The items on either side of the window, one before the closing and one after the until-date,
    // keep their -1.
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("0")), -1);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("1")), 10.67);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("2")), 10.67);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("3")), -1);
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("A1"), QStringLiteral("PPPML")), 10.67);
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("A1"), QStringLiteral("PPPLBATCH")), 10.67);
    // The closing is the last item replayed, not the until-date.
    EXPECT_EQ(cierre(QStringLiteral("A1")), QDate(2024, 2, 9));
    // One run raises one event, whose text carries the limits of the run. The empty code limits
    // appear as blanks after their labels.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(
        avisos[0].startsWith(QStringLiteral("2010109Desde Artículo: \r\nHasta Artículo: ")));
    EXPECT_TRUE(avisos[0].endsWith(QStringLiteral("\r\nHasta Fecha: 29/02/2024")));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'AR' AND "
                                      "OPERACION = 'P' AND DETALLES = ?"),
                       {QStringLiteral("Recalculo P.P.P.")}),
              1);
    // A second run starts after the closing: the average stays.
    ASSERT_TRUE(corro(Variante::Simple, QDate(2024, 3, 31)));
    // 120 units are left after the sale, valued at the rounded 10.67 that the first run stored and
    // not at 10.6667: (1280.40 + 200) / 130 = 11.39. The item that was beyond the first until-date
    // is now the only one to replay.
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("3")),
                     RutinasGenerales::RedondeoDecimales((120 * 10.67 + 200) / 130, 2));
}

// One line whose result cannot be a weighted average. Units and net amount are negative for an
// exit; stock and average are those before the line.
struct CasoLinea
{
    const char *nombre;
    double stockInicial;
    double promedioInicial;
    double unidades;
    double neto;
    double esperado;
};

TEST_P(RecalculoPPPPrueba, SinStockValuadoElPromedioEsElCostoDeLaLinea)
{
    // The plain formula would give (-50 + 240) / 10 = 19 for N1, a division by zero for N2 and
    // (-50 + 60) / -6 for N3. What is expected instead is the line's own unit cost: 240 / 20 = 12,
    // 30 / 10 = 3 and 60 / 4 = 15.
    const CasoLinea casos[] = {
        // An entry that takes the stock from negative to positive.
        {"N1", -10, 5, 20, 240, 12},
        // An averaging exit that leaves the stock at 0.
        {"N2", 10, 5, -10, -30, 3},
        // An entry that leaves the stock still negative.
        {"N3", -10, 5, 4, 60, 15},
    };
    for (const CasoLinea &c : casos) {
        const QString n = QString::fromLatin1(c.nombre);
        // articulo() takes the stock after the line, so the initial stock and the movement are
        // added: N1 is stored with -10 + 20 = 10.
        articulo(n, c.promedioInicial, kEnero, c.stockInicial + c.unidades);
        // The sign of the case is taken apart here into direction, SIGNO and positive amounts, the
        // form in which item() stores a row. DV serves both directions because its flag makes the
        // line re-average.
        item(n, QDate(2024, 2, 1), QStringLiteral("DV"), n,
             c.unidades > 0 ? QStringLiteral("E") : QStringLiteral("S"), std::abs(c.unidades),
             c.unidades > 0 ? 1 : -1, std::abs(c.neto));
    }
    ASSERT_TRUE(corro(Variante::Simple, QDate(2024, 2, 29)));
    for (const CasoLinea &c : casos)
        EXPECT_DOUBLE_EQ(pppItem(QString::fromLatin1(c.nombre)), c.esperado) << c.nombre;
}

TEST_P(RecalculoPPPPrueba, EnUnMismoDiaLasEntradasVanAntesQueLasSalidasYUnaTransferenciaNoMueve)
{
    // The exit's code sorts first; by direction it comes after the entry all the same.
    codigo(QStringLiteral("AA"), QLatin1Char('S'), QLatin1Char('N'));
    codigo(QStringLiteral("TR"), QLatin1Char('T'), QLatin1Char('S'));
    // 106 is 10 - 4 + 100, the sum of the three items below, so the article starts from nothing
    // and the entry alone sets the average: 1000 / 10 = 100. An exit replayed ahead of the entry
    // would find an average of 0.
    articulo(QStringLiteral("D1"), 0, QDate(), 106); // never recalculated, 0 before the items
    const QDate dia(2024, 2, 10);
    item(QStringLiteral("D1"), dia, QStringLiteral("AA"), QStringLiteral("S1"), QStringLiteral("S"),
         4, -1, 0);
    item(QStringLiteral("D1"), dia, QStringLiteral("CO"), QStringLiteral("E1"), QStringLiteral("E"),
         10, 1, 1000);
    // The amount is absurdly large so that it would show in the average if the transfer were
    // weighed in. The item still gets the current average, and its date still becomes the closing.
    item(QStringLiteral("D1"), QDate(2024, 2, 11), QStringLiteral("TR"), QStringLiteral("T1"),
         QStringLiteral("T"), 100, 1, 99999);
    ASSERT_TRUE(corro(Variante::Simple, QDate(2024, 2, 29)));
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("E1")), 100);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("S1")), 100);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("T1")), 100);
    EXPECT_EQ(cierre(QStringLiteral("D1")), QDate(2024, 2, 11));
}

TEST_P(RecalculoPPPPrueba, ArticulosQueNoSeTocanYElRangoDeCodigos)
{
    // Never recalculated and without items: not written. Closed after the until-date:
    // untouched. Outside the range: untouched. Closed at the until-date: closing costs.
    articulo(QStringLiteral("B1"), 0, QDate(), 5);
    articulo(QStringLiteral("B2"), 7, QDate(2024, 6, 30), 5);
    articulo(QStringLiteral("B3"), 8, QDate(2024, 2, 29), 5);
    articulo(QStringLiteral("C1"), 9, QDate(2024, 1, 1), 5);
    // The same B serves as lower and upper limit and has to take in B1 to B3. That works when the
    // upper limit is filled up with z, as HastaConZetas does, since B1 sorts after a bare B; C1
    // sorts after the filled limit and stays out.
    ASSERT_TRUE(
        corro(Variante::Simple, QDate(2024, 2, 29), QStringLiteral("B"), QStringLiteral("B")));
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("B1"), QStringLiteral("PPPML")), -1);
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("B2"), QStringLiteral("PPPML")), -1);
    // Without items to replay, the current average is taken from the closing cost of 8 and the
    // closing date stays as it was.
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("B3"), QStringLiteral("PPPML")), 8);
    EXPECT_EQ(cierre(QStringLiteral("B3")), QDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("C1"), QStringLiteral("PPPML")), -1);
    EXPECT_EQ(RutinasSarvel::HastaConZetas(QStringLiteral("A1"), 5), QStringLiteral("A1zzz"));
}

// ---- one transaction ----

// 100 articles of 1,000 items each; a statement refused at the 60,000th item.
TEST_P(RecalculoPPPPrueba, UnaFallaAMitadDeCaminoDejaTodoComoEstaba)
{
    constexpr int kArticulos = 100;
    constexpr int kItems = 1000;
    // A run that finishes leaves an audit row, so the table is emptied here for the count of 0 at
    // the end to show that the failed run left none.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM AUDITA")));
    {
        Transaccion carga(*ConexionGestion);
        for (int a = 0; a < kArticulos; ++a) {
            const QString n = QStringLiteral("M%1").arg(a, 3, 10, QLatin1Char('0'));
            // The stock equals the sum of the 1,000 purchases of one unit, so each article starts
            // its replay from 0 units.
            articulo(n, 10, kEnero, kItems);
            // The article's purchases in one statement, so that loading them stays short.
            QString sentencia = QStringLiteral(
                "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
                "SIGNO,GRAVT1ML,NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME,PPPML,PPPME) VALUES ");
            QVariantList valores;
            for (int i = 0; i < kItems; ++i) {
                // Four values are bound per row, in the order date, number, article and net
                // amount, which makes 4,000 for one statement. Both engines limit the parameters
                // of a statement, so kItems cannot grow freely without splitting the insert.
                sentencia += QStringLiteral("(?,'CO',?,'A','0001',?,'E',1,1,?,0,0,0,-1,-1)");
                if (i + 1 < kItems)
                    sentencia += QLatin1Char(',');
                // The dates run over 25 days from 1 February, all after the closing, and the
                // amounts from 10 to 16, so the average moves during the replay and a row left
                // half done would differ from the snapshot.
                valores << kEnero.addDays(1 + i % 25)
                        << QString(n + QStringLiteral("-%1").arg(i, 5, 10, QLatin1Char('0'))) << n
                        << 10 + i % 7;
            }
            ASSERT_TRUE(ConexionGestion->Execute(sentencia, valores))
                << ConexionGestion->ErrDescription().toStdString();
        }
        ASSERT_TRUE(carga.commit());
    }
    const QStringList antes = foto();
    // Transactions off in the base ini: the run is one real transaction all the same.
    RutinasBaseDatos::Base().TRANSACCIONES = false;
    int actualizaciones = 0;
    // The interceptor sees each statement first: returning an error refuses it and returning
    // nothing lets it through. Only item updates are counted, and 100 * 1000 * 6 / 10 makes the
    // 60,000th fail, when the averages of many earlier articles are already written and have to be
    // undone.
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QStringLiteral("UPDATE ITITEMS")) &&
            ++actualizaciones == kArticulos * kItems * 6 / 10)
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError, QStringLiteral("99999"));
        return std::nullopt;
    });
    EXPECT_FALSE(corro(Variante::Simple, QDate(2024, 12, 31)));
    // Removed before the checks, so that they run against a plain connection and the lambda does
    // not outlive the local counter it refers to.
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(mensaje, QStringLiteral("Proceso Interrumpido"));
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Actualizando Items")));
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0);
}

// A long run is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each item's update a transaction id of its own, which past 64 of them makes every
// other session of the server look recent transactions up in the subtransactions' log.
TEST_P(RecalculoPPPPrueba, UnaCorridaLargaActualizaBajoUnSoloIdDeTransaccion)
{
    constexpr int kItems = 40;
    articulo(QStringLiteral("P1"), 10, kEnero, kItems);
    for (int i = 0; i < kItems; ++i)
        item(QStringLiteral("P1"), kEnero.addDays(1 + i % 25), QStringLiteral("CO"),
             QStringLiteral("P1-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("E"), 1, 1,
             10 + i % 7);
    // The second article is there so that cancellation is asked about once more after all of P1
    // has been updated and while the transaction is still open.
    articulo(QStringLiteral("P2"), 10, kEnero, 1);
    item(QStringLiteral("P2"), kEnero.addDays(1), QStringLiteral("CO"), QStringLiteral("P2-000"),
         QStringLiteral("E"), 1, 1, 10);
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar cambiados;
    int preguntas = 0;
    RecalculoPPP::Avisos a;
    // Asked before each article: before the second one, every item of the first is updated.
    a.cancelacionPedida = [&] {
        // PostgreSQL only, since the transaction ids of row versions are its own notion. The look
        // is taken from inside the callback because after the commit there are no unconfirmed
        // changes left to count.
        if (++preguntas == 2 && postgres)
            cambiados = BorradasSinConfirmar::De(QStringLiteral("ITITEMS"));
        return false;
    };
    ASSERT_TRUE(corro(Variante::Simple, QDate(2024, 12, 31), {}, {}, std::move(a)));
    EXPECT_EQ(preguntas, 2);
    EXPECT_NE(pppItem(QStringLiteral("P1-039")), -1);
    if (postgres) {
        ASSERT_TRUE(cambiados.error.isEmpty()) << cambiados.error.toStdString();
        // 40 changed rows mean that each item of P1 was updated exactly once, and a single id
        // means that no statement ran under a savepoint of its own.
        EXPECT_EQ(cambiados.filas, kItems);
        EXPECT_EQ(cambiados.ids, 1);
    }
}

TEST_P(RecalculoPPPPrueba, LaCancelacionPreguntaYSiSeConfirmaSeDescartaTodo)
{
    for (const char *n : {"K1", "K2", "K3"}) {
        articulo(QString::fromLatin1(n), 10, kEnero, 110);
        item(QString::fromLatin1(n), QDate(2024, 2, 2), QStringLiteral("CO"),
             QString::fromLatin1(n), QStringLiteral("E"), 10, 1, 210);
    }
    const QStringList antes = foto();
    // Asked before the second article: No, the run goes on; before the third: Yes.
    int preguntas = 0;
    RecalculoPPP::Avisos a;
    int articulos = 0;
    // The stock step is reported once per article, so this counts the articles begun. The
    // cancellation callback relies on that count to know where the run stands.
    a.progreso = [&](const RecalculoPPP::Avance &av) {
        if (av.paso == QLatin1String("RECALCULANDO EL STOCK"))
            ++articulos;
    };
    bool pedido = false;
    // Traced: before K1 no article has begun, so nothing is asked. Before K2 the request is made
    // and the first answer is No. Before K3 it is made again and the second answer is Yes, so two
    // articles were begun and the third was not.
    a.cancelacionPedida = [&] {
        pedido = articulos >= 1 && preguntas < 2;
        return pedido;
    };
    a.confirmoCancelacion = [&] { return ++preguntas == 2; };
    EXPECT_FALSE(corro(Variante::Simple, QDate(2024, 2, 29), {}, {}, a));
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(articulos, 2);
    EXPECT_EQ(mensaje, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(foto(), antes);
}

// While an article's items are replayed, a voucher posted from another workstation cannot
// change the article's row: it waits for the run instead of being overwritten.
TEST_P(RecalculoPPPPrueba, LaFilaDelArticuloQuedaBloqueadaMientrasSeRecalcula)
{
    articulo(QStringLiteral("L1"), 10, kEnero, 110);
    item(QStringLiteral("L1"), QDate(2024, 2, 2), QStringLiteral("CO"), QStringLiteral("L"),
         QStringLiteral("E"), 10, 1, 210);
    clsConexion &otra = *ConexionGestionData;
    // The callback below runs inside the recalculation, on the same thread. If the second
    // connection waited without limit for the row, the run could not go on to release it and the
    // test would hang, hence the 300 ms on the engine's side.
    ASSERT_TRUE(otra.Execute(GetParam() == MotorDePrueba::Postgres
                                 ? QStringLiteral("SET lock_timeout = 300")
                                 : QStringLiteral("PRAGMA busy_timeout = 300")));
    // The other workstation gives up soon instead of waiting the run out.
    const clsConexion::EsperaBloqueos esperas = clsConexion::Esperas();
    // These waits are shared by all connections. They are put back right after the run and before
    // the first ASSERT, so that a failing check cannot leave them shortened for the next tests.
    clsConexion::Esperas() = {300, 600};
    bool probado = false;
    bool bloqueada = false;
    RecalculoPPP::Avisos a;
    a.progreso = [&](const RecalculoPPP::Avance &av) {
        // The attempt is made once, at the step that replays the items. On PostgreSQL the row's
        // lock stops it; on SQLite, which admits one writer at a time, the run's open write
        // transaction does.
        if (probado || av.paso != QLatin1String("RECALCULANDO EL Pr.Prom.Pond."))
            return;
        probado = true;
        otra.MostrarErrores = false;
        bloqueada =
            !otra.Execute(QStringLiteral("UPDATE ARTICULO SET PPPML = 99 WHERE NUMERO = 'L1'"));
    };
    const bool terminado = corro(Variante::Simple, QDate(2024, 2, 29), {}, {}, a);
    clsConexion::Esperas() = esperas;
    ASSERT_TRUE(terminado);
    EXPECT_TRUE(probado);
    EXPECT_TRUE(bloqueada);
    // (100 * 10 + 210) / 110 = 11, so the 99 of the other connection neither got in nor was mixed
    // into the result.
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("L1"), QStringLiteral("PPPML")), 11);
}

// ---- the run with explosion ----

TEST_P(RecalculoPPPPrueba, ExplosionUnPromedioPorMesParaLasMateriasPrimas)
{
    // The 200 units are 100 - 50 + 100 + 50, so March opens with nothing. Both purchases of the
    // month are averaged together, 2200 / 200 = 11, and the sale of the 10th takes that 11
    // although the second purchase comes ten days later.
    articulo(QStringLiteral("R1"), 0, QDate(2024, 2, 29), 200);
    item(QStringLiteral("R1"), QDate(2024, 3, 4), QStringLiteral("CO"), QStringLiteral("1"),
         QStringLiteral("E"), 100, 1, 1000);
    item(QStringLiteral("R1"), QDate(2024, 3, 10), QStringLiteral("VE"), QStringLiteral("2"),
         QStringLiteral("S"), 50, -1, 5000);
    item(QStringLiteral("R1"), QDate(2024, 3, 20), QStringLiteral("CO"), QStringLiteral("3"),
         QStringLiteral("E"), 100, 1, 1200);
    item(QStringLiteral("R1"), QDate(2024, 4, 3), QStringLiteral("CO"), QStringLiteral("4"),
         QStringLiteral("E"), 50, 1, 700);
    // A month of sales only and no valued stock left carries its average in (a zero would
    // value the stock at nothing).
    articulo(QStringLiteral("R2"), 8, QDate(2024, 2, 29), 0);
    item(QStringLiteral("R2"), QDate(2024, 3, 4), QStringLiteral("VE"), QStringLiteral("5"),
         QStringLiteral("S"), 10, -1, 500);
    item(QStringLiteral("R2"), QDate(2024, 4, 4), QStringLiteral("VE"), QStringLiteral("6"),
         QStringLiteral("S"), 10, -1, 500);
    ASSERT_TRUE(corro(Variante::Explosion, QDate(2024, 4, 30)));
    for (const char *n : {"1", "2", "3"})
        EXPECT_DOUBLE_EQ(pppItem(QString::fromLatin1(n)), 11) << n;
    // April starts from 150 units at 11: (1650 + 700) / 200.
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("4")), 11.75);
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("R1"), QStringLiteral("PPPLBATCH")), 11.75);
    // With explosion the closing is the until-date, 30 April, and not the date of the last item, 3
    // April, as in the plain replay.
    EXPECT_EQ(cierre(QStringLiteral("R1")), QDate(2024, 4, 30));
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("5")), 8);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("6")), 8);
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("R2"), QStringLiteral("PPPML")), 8);
}

TEST_P(RecalculoPPPPrueba, ExplosionUnProductoSeValuaConSuComposicionDelMes)
{
    // P is 2 of raw material R per unit; R averages 11 in March.
    articulo(QStringLiteral("R"), 0, QDate(2024, 2, 29), 200);
    item(QStringLiteral("R"), QDate(2024, 3, 4), QStringLiteral("CO"), QStringLiteral("R1"),
         QStringLiteral("E"), 100, 1, 1000);
    item(QStringLiteral("R"), QDate(2024, 3, 5), QStringLiteral("CO"), QStringLiteral("R2"),
         QStringLiteral("E"), 100, 1, 1200);
    articulo(QStringLiteral("P"), 0, QDate(2024, 2, 29), 6);
    composicion(QStringLiteral("P"), 1, QStringLiteral("R"), 2);
    // The net amount of 1 is only there to be overwritten. The production entry is valued from the
    // composition, 2 * 11 = 22 per unit and 220 for its 10 units, which requires the average of R
    // for March to be ready before P is valued.
    item(QStringLiteral("P"), QDate(2024, 3, 10), QStringLiteral("PR"), QStringLiteral("P1"),
         QStringLiteral("E"), 10, 1, 1);
    item(QStringLiteral("P"), QDate(2024, 3, 12), QStringLiteral("VE"), QStringLiteral("P2"),
         QStringLiteral("S"), 4, -1, 400);
    ASSERT_TRUE(corro(Variante::Explosion, QDate(2024, 3, 31)));
    const QString p1 = QStringLiteral("P1");
    for (const char *c : {"PUCML", "PRECIOML", "PRECIOIMML", "PPPML"})
        EXPECT_DOUBLE_EQ(pppItem(p1, QString::fromLatin1(c)), 22) << c;
    EXPECT_DOUBLE_EQ(pppItem(p1, QStringLiteral("TOTALML")), 220);
    EXPECT_DOUBLE_EQ(pppItem(p1, QStringLiteral("NOGRAVT1ML")), 220);
    // The whole value moves to the non-taxed column, so the 1 that item() put in GRAVT1ML has to
    // be cleared or it would be added to the 220.
    EXPECT_DOUBLE_EQ(pppItem(p1, QStringLiteral("GRAVT1ML")), 0);
    // The sale does not re-average: it takes the average at the month's close.
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("P2")), 22);
    EXPECT_DOUBLE_EQ(pppItem(QStringLiteral("P2"), QStringLiteral("PRECIOML")), 0);
    EXPECT_DOUBLE_EQ(deArticulo(QStringLiteral("P"), QStringLiteral("PPPML")), 22);
}

TEST_P(RecalculoPPPPrueba, ExplosionDeLaComposicion)
{
    // A = 2 B + 1 C, B = 3 C: 7 of C. D: 1 for 10 units. Z is no article and has no rows.
    articulo(QStringLiteral("A"), 0, QDate(), 0);
    articulo(QStringLiteral("B"), 0, QDate(), 0);
    articulo(QStringLiteral("C"), 0, QDate(), 0);
    articulo(QStringLiteral("D"), 0, QDate(), 0);
    composicion(QStringLiteral("A"), 1, QStringLiteral("B"), 2);
    composicion(QStringLiteral("A"), 2, QStringLiteral("C"), 1);
    composicion(QStringLiteral("A"), 3, QStringLiteral("D"), 1, 10);
    composicion(QStringLiteral("A"), 4, QStringLiteral("Z"), 5);
    composicion(QStringLiteral("B"), 1, QStringLiteral("C"), 3);
    // ExplosionPT is called directly, without a run. B has a composition of its own, so it is
    // replaced by its components and is not in the result; C, reached by two paths, appears once
    // with 2 * 3 + 1 = 7.
    RecalculoPPP r(Variante::Explosion);
    const auto c = r.ExplosionPT(QStringLiteral("A"));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 2u);
    EXPECT_EQ((*c)[0].codigo, QStringLiteral("C"));
    EXPECT_DOUBLE_EQ((*c)[0].cantidad, 7);
    EXPECT_EQ((*c)[1].codigo, QStringLiteral("D"));
    EXPECT_DOUBLE_EQ((*c)[1].cantidad, 0.1);
    // Only codes that are neither articles nor products: nothing, and a cost of 0.
    composicion(QStringLiteral("Y"), 1, QStringLiteral("Z"), 5);
    const auto vacia = r.ExplosionPT(QStringLiteral("Y"));
    ASSERT_TRUE(vacia);
    EXPECT_TRUE(vacia->empty());
    // Both start at -1 so that a 0 afterwards proves that CalculoCosto wrote it.
    double ml = -1;
    double me = -1;
    RecalculoPPP::CalculoCosto(*vacia, 1, ml, me, RutinasGenerales::DecimalesDeLaEmpresa());
    EXPECT_EQ(ml, 0);
    RecalculoPPP::Composicion dos{{QStringLiteral("C"), 7, 1.5, 0.25}};
    // A second argument of 0 gives a cost of 0 even though the composition has one. With 3 the
    // result is still the cost of a single unit, 7 * 1.5 = 10.5 and 7 * 0.25 = 1.75, not
    // multiplied by 3.
    RecalculoPPP::CalculoCosto(dos, 0, ml, me, RutinasGenerales::DecimalesDeLaEmpresa());
    EXPECT_EQ(ml, 0);
    EXPECT_EQ(me, 0);
    RecalculoPPP::CalculoCosto(dos, 3, ml, me, RutinasGenerales::DecimalesDeLaEmpresa());
    EXPECT_DOUBLE_EQ(ml, 10.5);
    EXPECT_DOUBLE_EQ(me, 1.75);
}

TEST_P(RecalculoPPPPrueba, CargoPPPTomaElUltimoItemAntesDelMesSiguiente)
{
    articulo(QStringLiteral("C"), 0, QDate(), 0);
    item(QStringLiteral("C"), QDate(2024, 3, 31), QStringLiteral("CO"), QStringLiteral("1"),
         QStringLiteral("E"), 1, 1, 1);
    item(QStringLiteral("C"), QDate(2024, 4, 1), QStringLiteral("CO"), QStringLiteral("2"),
         QStringLiteral("E"), 1, 1, 1);
    // The first item lies on the last day of March and the second on the first of April, one on
    // each side of the limit. The second keeps its -1, so picking it by mistake would show.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ITITEMS SET PPPML = 4, PPPME = 0.5 WHERE NROCOMP = '1'")));
    RecalculoPPP r(Variante::Explosion);
    // The costs are left out of both entries and CargoPPP fills them in. The code without items
    // ends with a cost of 0.
    RecalculoPPP::Composicion c{{QStringLiteral("C"), 1}, {QStringLiteral("SINITEMS"), 1}};
    r.CargoPPP(c, QStringLiteral("202403"));
    EXPECT_DOUBLE_EQ(c[0].costoML, 4);
    EXPECT_DOUBLE_EQ(c[0].costoME, 0.5);
    EXPECT_DOUBLE_EQ(c[1].costoML, 0);
}

TEST_P(RecalculoPPPPrueba, UnProductoQueSeContieneExcedeLaTablaYSeDescartaTodo)
{
    // R is a raw material that can be averaged, 70 / 10 = 7, before the run reaches X. That gives
    // the failure something already written to undo.
    articulo(QStringLiteral("R"), 5, QDate(2024, 2, 29), 10);
    item(QStringLiteral("R"), QDate(2024, 3, 4), QStringLiteral("CO"), QStringLiteral("R1"),
         QStringLiteral("E"), 10, 1, 70);
    articulo(QStringLiteral("X"), 0, QDate(2024, 2, 29), 1);
    // X contains Y and Y contains X, so the explosion has no end of its own. What stops it is the
    // limit of the table, and the run then reports the error and fails as a whole.
    composicion(QStringLiteral("X"), 1, QStringLiteral("Y"), 1);
    composicion(QStringLiteral("Y"), 1, QStringLiteral("X"), 1);
    item(QStringLiteral("X"), QDate(2024, 3, 4), QStringLiteral("PR"), QStringLiteral("X1"),
         QStringLiteral("E"), 1, 1, 1);
    const QStringList antes = foto();
    EXPECT_FALSE(corro(Variante::Explosion, QDate(2024, 3, 31)));
    EXPECT_EQ(mensaje, QStringLiteral("Proceso Interrumpido"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Excede la tabla de Explosión"));
    EXPECT_EQ(dialogos.mostrados().last().icono, Dialogos::Icono::Critico);
    // The raw material of the first pass is discarded with the rest.
    EXPECT_EQ(foto(), antes);
}

TEST_P(RecalculoPPPPrueba, UnaFilaDeComposicionSinUnidadesNoCuentaYElMensajeLaNombra)
{
    articulo(QStringLiteral("R"), 0, QDate(), 0);
    articulo(QStringLiteral("S"), 0, QDate(), 0);
    composicion(QStringLiteral("P"), 1, QStringLiteral("R"), 2);
    // With UNIDADES at 0 the quantity per unit would be a division by zero. The row of S is left
    // out of the explosion, and the run still finishes but names product and component in its
    // message.
    composicion(QStringLiteral("P"), 2, QStringLiteral("S"), 5, 0);
    articulo(QStringLiteral("P"), 0, QDate(2024, 2, 29), 1);
    item(QStringLiteral("P"), QDate(2024, 3, 4), QStringLiteral("PR"), QStringLiteral("P1"),
         QStringLiteral("E"), 1, 1, 1);
    RecalculoPPP r(Variante::Explosion);
    const auto c = r.ExplosionPT(QStringLiteral("P"));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 1u);
    EXPECT_EQ((*c)[0].codigo, QStringLiteral("R"));
    ASSERT_TRUE(corro(Variante::Explosion, QDate(2024, 3, 31)));
    // The message begins with the usual text and continues with the rows left out, so it is
    // compared by its start and not as a whole.
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("Proceso Terminado")));
    EXPECT_TRUE(mensaje.contains(QStringLiteral("P / S"))) << mensaje.toStdString();
}

// ---- the window ----

TEST_P(RecalculoPPPPrueba, LaVentanaConExplosionSoloAceptaUnFinDeMesYMuestraElFinal)
{
    articulo(QStringLiteral("W1"), 4, QDate(2024, 3, 31), 0);
    FRMRecalculoPPP ventana(Variante::Explosion);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Recálculo del Precio Promedio Ponderado"));
    auto *fecha = ventana.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    auto *aceptar = ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(fecha && aceptar);
    const QDate hoy = QDate::currentDate();
    // Taking the day number off a date gives the last day of the month before: 15 March 2024 less
    // 15 days is 29 February.
    EXPECT_EQ(fecha->Valor(), hoy.addDays(-hoy.day()));
    fecha->setValor(QDate(2024, 4, 29));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Día ingresado debe ser el último Día del Mes."));
    // A run raises an event, so an empty list shows that the refused date did not start one.
    EXPECT_TRUE(avisos.isEmpty());
    fecha->setValor(QDate(2024, 4, 30));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Proceso Terminado"));
    // W1 has no items after its closing of 31 March, and the explosion run still moves the closing
    // on to the until-date.
    EXPECT_EQ(cierre(QStringLiteral("W1")), QDate(2024, 4, 30));
    EXPECT_TRUE(aceptar->isEnabled());
}

TEST(RecalculoPPPFechas, LaFechaPropuestaYElFinDeMes)
{
    // Today's date is passed in as a parameter, so these checks do not depend on the day they run,
    // and being a plain TEST they need no database.
    EXPECT_EQ(RecalculoPPP::FechaPropuesta(Variante::Explosion, QDate(2024, 3, 15)),
              QDate(2024, 2, 29));
    EXPECT_EQ(RecalculoPPP::FechaPropuesta(Variante::Simple, QDate(2024, 3, 15)),
              QDate(2024, 3, 15));
    EXPECT_TRUE(RecalculoPPP::EsFinDeMes(QDate(2024, 4, 30)));
    EXPECT_FALSE(RecalculoPPP::EsFinDeMes(QDate(2024, 4, 29)));
}

TMOX_MOTORES_DE_PRUEBA(RecalculoPPPPrueba);

} // namespace
