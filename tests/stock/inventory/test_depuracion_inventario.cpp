// The purge of inventory counts on SQLite and on PostgreSQL: the ranges and deposits chosen,
// bound and inclusive, in one transaction that a cancel or a failed delete undoes; the notice
// mail only once committed.

#include "AvisosDePrueba.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "DepuracionInventario.h"
#include "EmpresaAuditada.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace DTI = DepuracionInventario;

// Deletes inventory counts through DepuracionInventario::Proceso and reads back what is left, what
// was audited and what was mailed. Each test loads the same five rows with tomas(), runs Proceso
// on a request from pedido(), then compares quedan(), the last dialog, AUDITA and the notices held
// by m_avisos. tomas() empties INVENTAR only, so audit rows and notices pile up over the cases of
// one test and are checked by position or count.
class DepuracionTomas : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("DEPOSITO"), QStringList{QStringLiteral("2120105")},
            QStringLiteral("stock@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        // Goes first because its callback runs SQL through the fixture; after an early return from
        // SetUp the pointer is null and reset() does nothing.
        m_avisos.reset();
        EmpresaAuditada::TearDown();
    }
    void tomas()
    {
        ejecuto(QStringLiteral("DELETE FROM INVENTAR"));
        const char *const filas[] = {"('A1','01','2026-06-01')", "('A1','02','2026-06-15')",
                                     "('B5','01','2026-06-30')", "('B5','01','2026-07-01')",
                                     "('C9','01','2026-05-31')"};
        int n = 0;
        // chopped(1) takes off the closing parenthesis so the remaining columns can follow: the
        // first row becomes ('A1','01','2026-06-01','0','1',1,0). The running number in PARTIDA
        // keeps the two B5 rows of deposit 01 apart.
        for (const char *f : filas)
            ejecuto(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,FECHA,DESPACHO,"
                                   "PARTIDA,STOCK,BULTOS) VALUES ") +
                    QString::fromLatin1(f).chopped(1) + QStringLiteral(",'0','%1',1,0)").arg(++n));
    }
    QStringList quedan()
    {
        return columna(QStringLiteral("SELECT ARTICULO || '/' || DEPOSITO FROM INVENTAR ORDER BY "
                                      "ARTICULO, DEPOSITO, PARTIDA"));
    }
    // Fixes the dates to 1 to 30 June 2026, which leaves the 31 May and 1 July rows out of every
    // request; an empty article bound leaves that end open.
    static DTI::Pedido pedido(const char *desde, const char *hasta, QStringList depositos)
    {
        return {QLatin1String(desde), QLatin1String(hasta), std::move(depositos), QDate(2026, 6, 1),
                QDate(2026, 6, 30)};
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

TEST_P(DepuracionTomas, LosRangosYDepositosElegidosSeBorranConSusBordes)
{
    const QStringList todos{QStringLiteral("01"), QStringLiteral("02")};
    struct Caso
    {
        DTI::Pedido pedido;
        QStringList quedan;
    };
    const Caso casos[] = {
        {pedido("", "", todos), {"B5/01", "C9/01"}}, // both date bounds inclusive
        {pedido("", "", {QStringLiteral("02")}), {"A1/01", "B5/01", "B5/01", "C9/01"}},
        {pedido("B", "", todos), {"A1/01", "A1/02", "B5/01", "C9/01"}},
        {pedido("", "A", todos), {"B5/01", "B5/01", "C9/01"}}, // a partial "to" takes A1
        {pedido("Z' OR 1=1 --", "", todos), {"A1/01", "A1/02", "B5/01", "B5/01", "C9/01"}}};
    for (const Caso &c : casos) {
        tomas();
        SCOPED_TRACE(c.pedido.desdeArticulo.toStdString() + "-" +
                     c.pedido.hastaArticulo.toStdString());
        if (c.pedido.desdeArticulo.contains(QLatin1Char('\'')))
            EXPECT_TRUE(DTI::Proceso(c.pedido)) << "a typed bound is a value, nothing else";
        else
            EXPECT_TRUE(DTI::Proceso(c.pedido));
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
        EXPECT_EQ(quedan(), c.quedan);
    }
    // Index 2 is the third case, from B with no upper bound: the open end is audited as a run of
    // z. value() gives an empty string if rows are lacking, so the check fails without reading
    // past the list.
    EXPECT_EQ(columna(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU = 'TI' AND OPERACION = "
                                     "'D' ORDER BY FECHA"))
                  .value(2),
              QStringLiteral("B - zzzzzzzzzzzzzzzzzzzz"));
    const QList<QJsonObject> r = m_avisos->recibidos();
    // One notice for each case, the one that deleted nothing too; the size must hold before
    // first() is read.
    ASSERT_EQ(r.size(), 5);
    EXPECT_TRUE(r.first()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Desde Fecha: 01/06/2026")));
}

TEST_P(DepuracionTomas, UnaCancelacionOUnBorradoQueFallaNoBorraNiAvisa)
{
    tomas();
    const QStringList antes = quedan();
    EXPECT_FALSE(DTI::Proceso(pedido("", "", {QStringLiteral("01")}), [] { return true; }));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
    EXPECT_EQ(quedan(), antes);
    {
        // The delete; the audit row after it stops nothing when refused.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(DTI::Proceso(pedido("", "", {QStringLiteral("01")})));
        // Shows that the refused statement was reached, so the false above does not come from an
        // earlier exit.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(quedan(), antes);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
    EXPECT_TRUE(m_avisos->recibidos().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(DepuracionTomas);

} // namespace
