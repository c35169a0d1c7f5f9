// The purge of fund movements on each engine: the summary rows as a table; a purge up to a date
// with its summary movement, the balances at that date kept and the settings row stored; which
// bank lines keep their movement; the purges that write nothing; the total purge and its
// question; and a failed summary or a stop leaving every movement in place.

#include "AuditoriaQueRechaza.h"
#include "AvisosDeEventos.h"
#include "BorradasSinConfirmar.h"
#include "DepuracionFondos.h"
#include "PruebaMovimientos.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

namespace {

using namespace Cierres;

TEST(DepuracionFondos, LasFilasDelResumenEnElOrdenEnQueAparecen)
{
    const qint16 antes = DatosGenerales.DecimalImporte;
    DatosGenerales.DecimalImporte = 2;
    ResumenDepuracion r;
    const auto fila = [](const char *cuenta, const char *centro, const char *tipo, double local,
                         double extranjero) {
        return FilaDepuracion{QLatin1String(cuenta),
                              QLatin1String(centro),
                              {},
                              QLatin1String(tipo),
                              local,
                              extranjero};
    };
    for (const FilaDepuracion &f :
         {fila("CAJA", "B", "E", 10.005, 1), fila("CAJA", "A", "E", 5, 0),
          fila("CONTRA", "", "Y", -15, -1), fila("CAJA", "B", "E", -10.01, -0.125),
          fila("BCO1", "", "B", 3, 0)})
        ASSERT_TRUE(r.Agrego(f));
    ASSERT_EQ(r.Filas().size(), 3u);
    EXPECT_EQ(r.Filas()[0].cuenta + r.Filas()[0].ccosto, QStringLiteral("CAJAB"));
    EXPECT_DOUBLE_EQ(r.Filas()[0].local, 0);
    EXPECT_DOUBLE_EQ(r.Filas()[0].extranjero, 0.88);
    EXPECT_EQ(r.Filas()[1].cuenta + r.Filas()[1].ccosto, QStringLiteral("CAJAA"));
    EXPECT_EQ(r.Filas()[2].cuenta, QStringLiteral("BCO1"));
    DatosGenerales.DecimalImporte = antes;
}

const QDate kAntes(2026, 3, 2), kCierre(2026, 3, 5), kDespues(2026, 3, 9);

class DepuracionPrueba : public PruebaMovimientos
{
protected:
    void SetUp() override
    {
        PruebaMovimientos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DepTotal = QStringLiteral("N");
        DatosGenerales.DepSinFecha = QStringLiteral("N");
        DatosGenerales.PeriodoFondos.AsientoHasta = kCierre;
        filaTablas(QStringLiteral("SI00130"), funcionTablas({{50, "conservo"}}));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA01 = 'propio' WHERE CLAVE = 'SI00130'"));
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + u' ' + texto + u' ' +
                          QString::number(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC "
                                                               "WHERE LETRA = 'F'")));
        });
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        DatosGenerales.DepTotal.clear();
        DatosGenerales.DepSinFecha.clear();
        DatosGenerales.PeriodoFondos.AsientoHasta = QDate();
        PruebaMovimientos::TearDown();
    }

    // A movement "OP" of that number and its lines: account, signed amount, cost centre and
    // the bank line's reconciliation and due dates.
    struct Renglon
    {
        const char *cuenta;
        double importe;
        const char *centro = "";
        QDate conciliado{}, vence{};
    };
    void movimiento(const QDate &fecha, const char *numero, std::initializer_list<Renglon> lineas)
    {
        cabeza(fecha, QStringLiteral("OP"), QLatin1String(numero));
        int rng = 0;
        for (const Renglon &l : lineas) {
            const QString r = QString::number(++rng).rightJustified(4, u'0');
            renglon(fecha, QStringLiteral("OP"), QLatin1String(numero), r, QLatin1String(l.cuenta),
                    l.importe, l.importe / 10);
            inserto(QStringLiteral("UPDATE MOVFDOSI SET CCOSTO = ?, FECCONCIL = ?, FVTO = ? WHERE "
                                   "NUMERO = ? AND RNG = ?"),
                    {QLatin1String(l.centro),
                     l.conciliado.isValid() ? QVariant(l.conciliado) : QVariant(),
                     l.vence.isValid() ? QVariant(l.vence) : QVariant(), QLatin1String(numero), r});
        }
    }
    ParametrosDepuracion pedido(const QDate &hasta) const
    {
        return {hasta, QStringLiteral("OP"), QStringLiteral("0009"), QStringLiteral("00000099"),
                QStringLiteral("CONTRA")};
    }
    QStringList numeros()
    {
        return columna(QStringLiteral("SELECT NUMERO FROM MOVFDOSC ORDER BY NUMERO"));
    }
    // The summary's lines as "rng account centre side local foreign reconciled".
    QStringList resumen()
    {
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RNG, CUENTA, CCOSTO, DH, IMPLOCAL, IMPSLOCAL, IMPSEXTR, "
                           "FECCONCIL FROM MOVFDOSI WHERE LETRA = 'F' ORDER BY RNG"),
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        QStringList s;
        for (; !rst.Eof(); rst.MoveNext())
            s << QStringList{rst.Texto(QStringLiteral("RNG")),
                             rst.Texto(QStringLiteral("CUENTA")).trimmed(),
                             rst.Texto(QStringLiteral("CCOSTO")).trimmed(),
                             rst.Texto(QStringLiteral("DH")),
                             QString::number(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble(), 'f',
                                             2),
                             QString::number(rst.Fields(QStringLiteral("IMPSLOCAL")).toDouble(),
                                             'f', 2),
                             QString::number(rst.Fields(QStringLiteral("IMPSEXTR")).toDouble(), 'f',
                                             2),
                             rst.Fields(QStringLiteral("FECCONCIL"))
                                 .toDate()
                                 .toString(QStringLiteral("MMdd"))}
                     .join(u' ')
                     .simplified();
        return s;
    }
    QString saldos(const QDate &fecha)
    {
        QStringList s;
        for (const char *cuenta : {"CAJA", "BCO1", "VAL"}) {
            double local = 0, extranjero = 0;
            EXPECT_TRUE(RutinasPemrin::CalculoSaldoCuentaFondos(
                fecha, QLatin1String(cuenta), local, extranjero,
                campo(QStringLiteral("SELECT TIPOCUENTA FROM PLANCTAS WHERE NROCUENTA = ?"),
                      {QLatin1String(cuenta)})
                    .toString()));
            s << QString::number(local, 'f', 2) + u'/' + QString::number(extranjero, 'f', 2);
        }
        return s.join(u' ');
    }

    QStringList avisos;
};

// Movement 1 (centres A and B on cash, its contra line) and movement 2 (a bank line reconciled
// on the purge date) go; movement 3 (a bank line reconciled a day later) and movement 4 (after
// the date) stay. The summary holds a line per account and centre in order of first
// appearance, the bank's reconciled on the date, and the counter line.
TEST_P(DepuracionPrueba, HastaUnaFechaConSuMovimientoResumen)
{
    movimiento(kAntes, "00000001", {{"CAJA", 100, "A"}, {"CAJA", 50, "B"}, {"CONTRA", -150}});
    movimiento(kCierre, "00000002", {{"BCO1", 200, "", kCierre}, {"CAJA", -200}, {"VAL", 0.01}});
    movimiento(kCierre, "00000003", {{"BCO1", -30, "", kCierre.addDays(1)}, {"CAJA", 30}});
    movimiento(kDespues, "00000004", {{"CAJA", 7}, {"CONTRA", -7}});
    const QString antes = saldos(kCierre);
    ASSERT_TRUE(DepuroMovimientos(pedido(kCierre), {}))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numeros(), (QStringList{"00000003", "00000004", "00000099"}));
    EXPECT_EQ(
        resumen(),
        (QStringList{"0001 CAJA A D 100.00 100.00 10.00", "0002 CAJA B D 50.00 50.00 5.00",
                     "0003 BCO1 D 200.00 200.00 20.00 0305", "0004 CAJA H 200.00 -200.00 -20.00",
                     "0005 VAL D 0.01 0.01 0.00", "0006 CONTRA H 150.01 -150.01 -15.00"}));
    EXPECT_EQ(saldos(kCierre), antes);
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE LETRA = 'F'")).toString(),
              QStringLiteral("Movimiento Unico de Depuración"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130")),
              funcionTablas({{1, "20260305"},
                             {11, "OP"},
                             {16, "0009-00000099"},
                             {31, "CONTRA"},
                             {50, "conservo"}}));
    EXPECT_EQ(columna(QStringLiteral("SELECT ALFA01 FROM TABLAS WHERE CLAVE = 'SI00130'")),
              QStringList{QStringLiteral("propio")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'MF' AND "
                                   "OPERACION = 'D'")),
              1);
    // The notice goes once the summary is committed.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("6080105 Hasta Fecha: 05/03/2026 1")});
}

// The purge's audit row refused by the database: the movements are purged and summed up all the
// same, and the refusal told.
TEST_P(DepuracionPrueba, UnaAuditoriaQueLaBaseRechazaNoDetieneLaDepuracion)
{
    movimiento(kAntes, "00000001", {{"CAJA", 100, "A"}, {"CONTRA", -100}});
    movimiento(kDespues, "00000004", {{"CAJA", 7}, {"CONTRA", -7}});
    dialogos.olvido();
    {
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("MF"),
                                          QStringLiteral("D"));
        ASSERT_TRUE(DepuroMovimientos(pedido(kCierre), {}));
    }
    EXPECT_EQ(numeros(), (QStringList{"00000004", "00000099"}));
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
}

// Which bank lines keep their movement at a purge on day 2.
TEST_P(DepuracionPrueba, LasLineasDeBancoQueRetienenSuMovimiento)
{
    const struct
    {
        QDate conciliado, vence;
        const char *sinFecha;
        bool depura;
    } casos[] = {
        {kCierre, {}, "N", true},
        {kAntes, kCierre, "N", true},
        {kCierre.addDays(1), {}, "N", false},
        {{}, {}, "N", false},
        {kAntes, kDespues, "N", false},
        {{}, kDespues, "S", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.conciliado.toString().toStdString() + " " +
                     c.vence.toString().toStdString() + " " + c.sinFecha);
        ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
        ejecuto(QStringLiteral("DELETE FROM MOVFDOSC"));
        DatosGenerales.DepSinFecha = QLatin1String(c.sinFecha);
        movimiento(kAntes, "00000001", {{"BCO1", 10, "", c.conciliado, c.vence}, {"CAJA", -10}});
        ASSERT_TRUE(DepuroMovimientos(pedido(kCierre), {}));
        EXPECT_EQ(numeros(), c.depura ? QStringList{QStringLiteral("00000099")}
                                      : QStringList{QStringLiteral("00000001")});
    }
}

// Nothing up to the date, or every movement kept: nothing written, the row unchanged, no notice.
TEST_P(DepuracionPrueba, SinNadaQueDepurarNoSeEscribeNada)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130"));
    movimiento(kDespues, "00000004", {{"CAJA", 7}, {"CONTRA", -7}});
    EXPECT_TRUE(DepuroMovimientos(pedido(kCierre), {}));
    movimiento(kAntes, "00000001", {{"BCO1", 10}, {"CAJA", -10}});
    EXPECT_TRUE(DepuroMovimientos(pedido(kCierre), {}));
    EXPECT_EQ(numeros(), (QStringList{"00000001", "00000004"}));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130")), fila);
    EXPECT_TRUE(avisos.isEmpty());
}

// Refused unless allowed; asked with No preselected, naming the movements after the last
// accounting entry; accepted, every movement goes into one dated 31/12/2099.
TEST_P(DepuracionPrueba, LaDepuracionTotal)
{
    movimiento(kAntes, "00000001", {{"CAJA", 100}, {"VAL", -100}});
    movimiento(kDespues, "00000004", {{"CAJA", 7}, {"VAL", -7}});
    EXPECT_FALSE(DepuroMovimientos(pedido(kDepuracionTotal), {}));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("La Depuración Total No está "
                                                            "permitida")});
    DatosGenerales.DepTotal = QStringLiteral("S");
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(DepuroMovimientos(pedido(kDepuracionTotal), {}));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Esta Depuración Borra Totalmente el Archivo de Movimientos.\n1 "
                             "Movimientos son posteriores a la Última Generación Asiento.\nEstá "
                             "Seguro?"));
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(numeros(), (QStringList{"00000001", "00000004"}));

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(DepuroMovimientos(pedido(kDepuracionTotal), {}));
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("00000099")});
    EXPECT_EQ(campo(QStringLiteral("SELECT FECHA FROM MOVFDOSC")).toDate(), kDepuracionTotal);
    EXPECT_EQ(resumen(),
              (QStringList{"0001 CAJA D 107.00 107.00 10.70", "0002 VAL H 107.00 -107.00 -10.70",
                           "0003 CONTRA D 0.00 0.00 0.00"}));
}

// A long purge is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each delete a transaction id of its own, which past 64 of them makes every other
// session of the server look recent transactions up in the subtransactions' log.
TEST_P(DepuracionPrueba, UnaDepuracionLargaBorraBajoUnSoloIdDeTransaccion)
{
    constexpr int kMovimientos = 40;
    for (int n = 1; n <= kMovimientos; ++n)
        movimiento(kAntes, QByteArray::number(n).rightJustified(8, '0').constData(),
                   {{"CAJA", 10}, {"CONTRA", -10}});
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar borradas;
    Seguimiento s;
    // The summary is written once every movement is deleted.
    s.estado = [&](const QString &estado) {
        if (estado == QStringLiteral("Grabando Asto Resumen") && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("MOVFDOSI"));
    };
    ASSERT_TRUE(DepuroMovimientos(pedido(kCierre), s))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("00000099")});
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        EXPECT_EQ(borradas.filas, 2 * kMovimientos);
        EXPECT_EQ(borradas.ids, 1);
    }
}

// The database refuses to delete the second movement's lines: the first movement is not deleted
// either, and the run tells that the deletion failed, not the summary written after it.
TEST_P(DepuracionPrueba, UnBorradoQueLaBaseRechazaNoBorraNadaYLoDice)
{
    for (const char *n : {"00000001", "00000002", "00000003"})
        movimiento(kAntes, n, {{"CAJA", 10}, {"CONTRA", -10}});
    if (GetParam() == MotorDePrueba::Sqlite) {
        ejecuto(QStringLiteral("CREATE TRIGGER GUARDA BEFORE DELETE ON MOVFDOSI WHEN OLD.NUMERO = "
                               "'00000002' BEGIN SELECT RAISE(ABORT, 'movimiento retenido'); END"));
    } else {
        ejecuto(QStringLiteral("CREATE OR REPLACE FUNCTION GUARDA() RETURNS trigger AS $$ BEGIN IF "
                               "OLD.NUMERO = '00000002' THEN RAISE EXCEPTION 'movimiento "
                               "retenido'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql"));
        ejecuto(QStringLiteral("CREATE TRIGGER GUARDA BEFORE DELETE ON MOVFDOSI FOR EACH ROW "
                               "EXECUTE FUNCTION GUARDA()"));
    }
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130"));
    EXPECT_FALSE(DepuroMovimientos(pedido(kCierre), {}));
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Depurando Mov. Fondos - Renglones")))
        << dialogos.titulos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("Error intentar eliminar Movimientos. Proceso Cancelado."))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numeros(), (QStringList{"00000001", "00000002", "00000003"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 6);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130")), fila);
    EXPECT_TRUE(avisos.isEmpty());
}

// A summary whose key a kept movement holds cannot be written, and a stop: every movement
// stays, the row too.
TEST_P(DepuracionPrueba, UnResumenQueNoSeGrabaOUnaParadaNoBorranNada)
{
    movimiento(kAntes, "00000001", {{"CAJA", 100}, {"VAL", -100}});
    // Kept by its unreconciled bank line.
    inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA) VALUES "
                           "(?,'OP','0009','00000099','F')"),
            {kCierre});
    inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                           "IMPLOCAL) VALUES (?,'OP','0009','00000099','F','0001','BCO1','D',5)"),
            {kCierre});
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130"));
    EXPECT_FALSE(DepuroMovimientos(pedido(kCierre), {}));
    EXPECT_TRUE(dialogos.textos().contains(
        QStringLiteral("Error al intentar grabar Movimiento Resumen. Proceso Cancelado.")))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(numeros(), (QStringList{"00000001", "00000099"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 3);

    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI WHERE NUMERO = '00000099'"));
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSC WHERE NUMERO = '00000099'"));
    dialogos.olvido();
    // Stopped at the second movement, once the first was deleted.
    movimiento(kAntes, "00000002", {{"CAJA", 1}, {"VAL", -1}});
    int preguntas = 0;
    Seguimiento parada;
    parada.cancelo = [&preguntas] { return ++preguntas == 3; };
    EXPECT_FALSE(DepuroMovimientos(pedido(kCierre), parada));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Interrumpido.")});
    EXPECT_EQ(numeros(), (QStringList{"00000001", "00000002"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 4);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130")), fila);
    EXPECT_TRUE(avisos.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(DepuracionPrueba);

} // namespace
