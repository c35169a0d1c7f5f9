// The bank statements, headers and lines, on SQLite and on PostgreSQL: what an update writes,
// and the operations on a whole statement (delete, purge, renumber) with the reconciliation
// stamps of the fund movements that a new date carries.
#include "ClsExtractc.h"
#include "ClsExtracti.h"
#include "ConexionQueFalla.h"
#include "PruebaRegistros.h"
#include "clsConexion.h"

#include <climits>

namespace {

// The other dates are offsets from this one. It is the last day of a month, so one day later is 1
// April and a renumbering crosses into the next month, while 30 days earlier is 1 March.
const QDate kCierreExtracto(2026, 3, 31);

// Statements are seeded through the record classes and fund movements by plain SQL. The
// whole-statement operations are then judged by counting lines per date and account and by reading
// the reconciliation stamps back, so each test must keep its keys distinct.
class Extractos : public PruebaRegistros
{
protected:
    // The default balances and the fixed text are the old values that the update tests expect when
    // they read the header or describe a change.
    void cabeza(const QDate &fecha, const QString &cuenta, double anterior = 100,
                double actual = 150)
    {
        ClsExtractc c;
        c.setConexionActiva(*ConexionGestion);
        c.setFecha(fecha);
        c.setCuenta(cuenta);
        c.setSALDOANT(anterior);
        c.setSALDOACT(actual);
        c.setTexto(QStringLiteral("PROCESO DE ALTA"));
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    }
    // The line is dated the day before the statement so that the two date columns cannot be
    // mistaken for each other. Its amount of 50 is the difference between the default balances of
    // cabeza, 150 less 100.
    void renglon(const QDate &fecha, const QString &cuenta, const QString &rng,
                 const QString &nroComp = QStringLiteral("00001234"))
    {
        ClsExtracti l;
        l.setConexionActiva(*ConexionGestion);
        l.setFecha(fecha);
        l.setCuenta(cuenta);
        l.setRNG(rng);
        l.setFECHARNG(fecha.addDays(-1));
        l.setCODEXT(QStringLiteral("01"));
        l.setCODCONT(QStringLiteral("DB"));
        l.setNROCOMP(nroComp);
        l.setDH(QStringLiteral("D"));
        l.setImporte(50);
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    }
    // A fund-movement line of the account, reconciled on that date.
    void conciliada(const QString &numero, const QString &cuenta, const QDate &conciliacion)
    {
        // The rest of the key is fixed, so only NUMERO tells these rows apart. The four bound
        // values follow the order of the question marks: date, number, account and reconciliation
        // date.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                           "FECCONCIL) VALUES (?,'DB','0001',?,'X','0001',?,?)"),
            {kCierreExtracto.addDays(-10), numero, cuenta, conciliacion}));
    }
    // Looks the row up by number alone, so a test must not give two movements the same number.
    QDate conciliacionDe(const char *numero)
    {
        return campo(QStringLiteral("SELECT FECCONCIL FROM MOVFDOSI WHERE NUMERO = '") +
                     QLatin1String(numero) + QLatin1Char('\''))
            .toDate();
    }
    int renglones(const QDate &fecha, const char *cuenta)
    {
        return filas(QStringLiteral("EXTRACTI"), QStringLiteral(" WHERE FECHA = '") +
                                                     fecha.toString(Qt::ISODate) +
                                                     QStringLiteral("' AND CUENTA = '") +
                                                     QLatin1String(cuenta) + QLatin1Char('\''));
    }
};

TEST_P(Extractos, LaCabezaLeidaSoloEscribeLoQueCambioYLoDescribe)
{
    cabeza(kCierreExtracto, QStringLiteral("BCO1"));
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);
    c.setCuenta(QStringLiteral("BCO1"));
    // Only the date is passed, so the account set on the line before completes the key.
    ASSERT_TRUE(c.Leer(kCierreExtracto)) << "a blank account is the record's own";
    EXPECT_EQ(c.SALDOACT(), 150);
    EXPECT_TRUE(sentenciasDe([&] { return c.Grabar(QStringLiteral("U")); }).isEmpty());

    c.setTexto(QStringLiteral("Marzo"));
    EXPECT_EQ(c.Diferencias(), QStringLiteral("TEXTO = PROCESO DE ALTA - Marzo"));
    const QStringList escritas = sentenciasDe([&] { return c.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_TRUE(escritas[0].startsWith(QStringLiteral("UPDATE EXTRACTC SET TEXTO=? WHERE")))
        << escritas[0].toStdString();
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM EXTRACTC")).toString(),
              QStringLiteral("Marzo"));
    EXPECT_EQ(c.Propiedad(QStringLiteral("saldoant")).toDouble(), 100);

    ClsExtractc otra;
    otra.setConexionActiva(*ConexionGestion);
    // A marker that shows whether the failed read below cleared or overwrote the record.
    otra.setTexto(QStringLiteral("sin tocar"));
    EXPECT_FALSE(otra.Leer(kCierreExtracto.addDays(1), QStringLiteral("BCO1"), true));
    EXPECT_EQ(otra.Texto(), QStringLiteral("sin tocar"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Extracto Inexistente."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Leyendo Extracto"));
}

// Two workstations on one statement: the second update finds the row no longer as it read it.
TEST_P(Extractos, LaCabezaQueOtroPuestoCambioNoSePisa)
{
    cabeza(kCierreExtracto, QStringLiteral("BCO1"));
    ClsExtractc a;
    ClsExtractc b;
    // Both records must read before either writes. If b read after the save of a, it would know
    // the balance of 200 and its own update would be legitimate.
    for (ClsExtractc *c : {&a, &b}) {
        c->setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(c->Leer(kCierreExtracto, QStringLiteral("BCO1")));
    }
    a.setSALDOACT(200);
    ASSERT_TRUE(a.Grabar(QStringLiteral("U")));
    // b still knows the balance as 150 while the row now holds 200, so its update is refused and
    // the 300 is not stored.
    b.setSALDOACT(300);
    EXPECT_FALSE(b.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOACT FROM EXTRACTC")).toDouble(), 200);
}

TEST_P(Extractos, ElRenglonSinComprobanteGuardaNuloYLaConciliacionEscribeSusDosColumnas)
{
    cabeza(kCierreExtracto, QStringLiteral("BCO1"));
    renglon(kCierreExtracto, QStringLiteral("BCO1"), QStringLiteral("0001"), QString());
    // An empty voucher number is stored as NULL, not as an empty string, although reading it back
    // gives an empty QString.
    EXPECT_TRUE(campo(QStringLiteral("SELECT NROCOMP FROM EXTRACTI")).isNull());
    ClsExtracti l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(kCierreExtracto, QStringLiteral("BCO1"), QStringLiteral("0001")));
    EXPECT_EQ(l.NROCOMP(), QString());
    EXPECT_EQ(l.FECHARNG(), kCierreExtracto.addDays(-1));

    l.setCODCONT(QStringLiteral("TR"));
    l.setNROCOMP(QStringLiteral("00000077"));
    ASSERT_TRUE(l.ActualizarConciliacion());
    EXPECT_EQ(campo(QStringLiteral("SELECT CODCONT FROM EXTRACTI")).toString(),
              QStringLiteral("TR"));
    EXPECT_EQ(campo(QStringLiteral("SELECT NROCOMP FROM EXTRACTI")).toString(),
              QStringLiteral("00000077"));
    // The values first read remain the basis for the comparison even though the row was just
    // written. The old number was blank, which is why two spaces stand between the equals sign and
    // the dash.
    EXPECT_EQ(l.Diferencias(), QStringLiteral("CODCONT = DB - TR ; NROCOMP =  - 00000077"))
        << "the values read stay as they were";
    // Clearing the number again has to return the column to NULL, just as the insert stored it.
    l.setNROCOMP({});
    ASSERT_TRUE(l.ActualizarConciliacion());
    EXPECT_TRUE(campo(QStringLiteral("SELECT NROCOMP FROM EXTRACTI")).isNull());

    l.setRNG(QStringLiteral("0002"));
    EXPECT_FALSE(l.ActualizarConciliacion()) << "a line that is not there";

    ClsExtracti nuevo;
    nuevo.setConexionActiva(*ConexionGestion);
    EXPECT_TRUE(
        nuevo.Existe(kCierreExtracto, QStringLiteral("BCO1"), QStringLiteral("0001"), true));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Renglón Extracto Existente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Renglón Extracto"));
}

TEST_P(Extractos, RenumerarLlevaLasConciliacionesSoloDentroDeLaMismaCuenta)
{
    const QDate nueva = kCierreExtracto.addDays(1);
    cabeza(kCierreExtracto, QStringLiteral("BCO1"));
    renglon(kCierreExtracto, QStringLiteral("BCO1"), QStringLiteral("0001"));
    renglon(kCierreExtracto, QStringLiteral("BCO1"), QStringLiteral("0003"));
    // Only the first movement matches both the account and the date of the statement. The second
    // has the right date in another account and the third the right account on 26 March, so a
    // condition that left out either column would move a stamp it should not.
    conciliada(QStringLiteral("00000001"), QStringLiteral("BCO1"), kCierreExtracto);
    conciliada(QStringLiteral("00000002"), QStringLiteral("BCO2"), kCierreExtracto);
    conciliada(QStringLiteral("00000003"), QStringLiteral("BCO1"), kCierreExtracto.addDays(-5));
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);

    // Same key: both moves run, the stamps are not touched.
    const QStringList mismas = sentenciasDe([&] {
        return c.Renumerar(kCierreExtracto, QStringLiteral("BCO1"), kCierreExtracto,
                           QStringLiteral("BCO1"));
    });
    // One statement for the header and one for the lines; a third would mean the stamps had been
    // rewritten with the date they already had.
    EXPECT_EQ(mismas.size(), 2);

    ASSERT_TRUE(
        c.Renumerar(kCierreExtracto, QStringLiteral("BCO1"), nueva, QStringLiteral("BCO1")));
    EXPECT_EQ(renglones(nueva, "BCO1"), 2);
    EXPECT_TRUE(c.Leer(nueva, QStringLiteral("BCO1")));
    // The stamp follows the statement to 1 April, so the movement remains reconciled against a
    // statement that exists.
    EXPECT_EQ(conciliacionDe("00000001"), nueva);
    EXPECT_EQ(conciliacionDe("00000002"), kCierreExtracto) << "another account's stamp stays";
    EXPECT_EQ(conciliacionDe("00000003"), kCierreExtracto.addDays(-5));

    // Another account: the statement moves, the stamps stay where they are.
    ASSERT_TRUE(
        c.Renumerar(nueva, QStringLiteral("BCO1"), kCierreExtracto, QStringLiteral("BCO2")));
    EXPECT_EQ(renglones(kCierreExtracto, "BCO2"), 2);
    // The date goes back to 31 March in this move, so a stamp carried along would show that day
    // instead of 1 April.
    EXPECT_EQ(conciliacionDe("00000001"), nueva);
    EXPECT_EQ(conciliacionDe("00000002"), kCierreExtracto);

    // A statement that is no longer there is refused.
    EXPECT_FALSE(
        c.Renumerar(nueva, QStringLiteral("BCO1"), kCierreExtracto, QStringLiteral("BCO3")));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("El registro ya no existe"));
}

TEST_P(Extractos, BorrarYDepurarQuitanCabezasConSusRenglones)
{
    cabeza(kCierreExtracto, QStringLiteral("BCO1"));
    renglon(kCierreExtracto, QStringLiteral("BCO1"), QStringLiteral("0001"));
    cabeza(kCierreExtracto, QStringLiteral("BCO2"));
    renglon(kCierreExtracto, QStringLiteral("BCO2"), QStringLiteral("0001"));
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);
    {
        // The lines refused: the header stays.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(c.BorrarExtracto(kCierreExtracto, QStringLiteral("BCO1")));
        EXPECT_EQ(falla.sentencias().size(), 1);
    }
    EXPECT_EQ(filas(QStringLiteral("EXTRACTC")), 2);
    // A blank account does not widen the deletion to every statement of that date: the call is
    // refused, and the next checks still find both accounts' rows to work on.
    EXPECT_FALSE(c.BorrarExtracto(kCierreExtracto, {})) << "both parts of the key are needed";
    ASSERT_TRUE(c.BorrarExtracto(kCierreExtracto, QStringLiteral("BCO1")));
    EXPECT_EQ(renglones(kCierreExtracto, "BCO1"), 0);
    EXPECT_EQ(filas(QStringLiteral("EXTRACTC")), 1);

    // Every account's statements between the dates, both included.
    cabeza(kCierreExtracto.addDays(-30), QStringLiteral("BCO1"));
    renglon(kCierreExtracto.addDays(-30), QStringLiteral("BCO1"), QStringLiteral("0001"));
    cabeza(kCierreExtracto.addDays(1), QStringLiteral("BCO1"));
    renglon(kCierreExtracto.addDays(1), QStringLiteral("BCO1"), QStringLiteral("0001"));
    ASSERT_TRUE(c.Depurar(kCierreExtracto.addDays(-30), kCierreExtracto));
    EXPECT_EQ(columna(QStringLiteral("SELECT FECHA FROM EXTRACTC")).size(), 1);
    EXPECT_EQ(filas(QStringLiteral("EXTRACTI")), 1);
    // The counts alone would not say which statement was left; this read shows it is the one a day
    // past the upper limit.
    EXPECT_TRUE(c.Leer(kCierreExtracto.addDays(1), QStringLiteral("BCO1")));
}

// Instantiates the suite for its test engines, as a parameterised fixture needs before its tests
// can run.
TMOX_MOTORES_DE_PRUEBA(Extractos);

} // namespace
