// The counts as the count window saves them, on SQLite and on PostgreSQL: the article a count may
// be taken of, its dispatch and lot, the units the sizes make, a second count of one key refused,
// and each save and deletion with its audit row in the same transaction.

#include "ClsArticulo.h"
#include "ClsInventar.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "TomaInventario.h"

#include <gtest/gtest.h>

namespace {

namespace TI = TomaInventario;

// Runs the functions of TomaInventario on a test company and reads back by SQL what they left in
// INVENTAR and AUDITA. SetUp saves three articles that differ in their inventory and dispatch
// flags, and a size curve. The saving tests start from conteo(), change what they are about and
// pass it to Grabo, whose record argument then carries the row to a later modification or
// deletion. DatosGenerales and the connection's Talle flag are shared state that outlives a test,
// so TearDown puts them back before the base class takes its turn.
class TomaPrueba : public EmpresaAuditada
{
protected:
    TomaPrueba() : EmpresaAuditada(true) {}
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own SetUp, so it has
        // to be asked for here before anything is saved.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        articulo(QStringLiteral("A1"), "S", "N");
        articulo(QStringLiteral("SINV"), "N", "N");
        articulo(QStringLiteral("DSP"), "S", "S");
        // Curve "C1": captions for the first two sizes only.
        filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   "));
    }
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // A failed ASSERT returns from this helper only, but the failure is recorded, and googletest
    // does not run a test's body after a fatal failure in SetUp.
    void articulo(const QString &numero, const char *inventario, const char *despacho)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setINVENTARIO(QString::fromLatin1(inventario));
        a.setDESPACHO(QString::fromLatin1(despacho));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    static TI::Conteo conteo(const QString &articulo = QStringLiteral("A1"))
    {
        TI::Conteo c;
        c.articulo = articulo;
        c.deposito = QStringLiteral("01");
        c.despacho = TI::kSinDespacho;
        c.partida = TI::kSinDespacho;
        c.fecha = QDate(2026, 6, 30);
        c.unidades = 7;
        c.bultos = 1;
        return c;
    }
    // Rows with the same FECHA are told apart by the operation letter: descending gives N, M, E,
    // which is the order in which the tests save, modify and delete.
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT OPERACION || '/' || CLAVE || '/' || "
                                      "COALESCE(DETALLES,'') FROM AUDITA WHERE MENU = 'TI' ORDER "
                                      "BY FECHA, OPERACION DESC"));
    }
    struct DatosGenerales m_datos;
};

TEST_P(TomaPrueba, ElArticuloDebeContarseYSuDespachoSinSeguimientoEsDeCeros)
{
    ClsArticulo a;
    EXPECT_FALSE(TI::ValidoArticulo(QStringLiteral("NOHAY"), a, TI::kTitulo));
    EXPECT_FALSE(TI::ValidoArticulo(QStringLiteral("SINV"), a, TI::kTitulo));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Articulo No Corresponde Inventario"));
    ASSERT_TRUE(TI::ValidoArticulo(QStringLiteral("A1"), a, TI::kTitulo));
    // A1 was saved with "N" for dispatch, so what was typed gives way to twelve zeros. DSP follows
    // dispatches and keeps its own, trimmed, but it was saved without a lot flag, so its lot is
    // zeros too.
    EXPECT_EQ(TI::DespachoDe(a, QStringLiteral("D-1")), QStringLiteral("000000000000"));
    ASSERT_TRUE(TI::ValidoArticulo(QStringLiteral("DSP"), a, TI::kTitulo));
    EXPECT_EQ(TI::DespachoDe(a, QStringLiteral(" D-1 ")), QStringLiteral("D-1"));
    EXPECT_EQ(TI::PartidaDe(a, QStringLiteral("P-1")), QStringLiteral("000000000000"));
}

TEST_P(TomaPrueba, LasUnidadesSonLaSumaDeLosTallesConRotulo)
{
    // Captions take four characters each in the entry: "S   M   " gives S and M, trimmed, and
    // leaves the third empty.
    const std::array<QString, 15> titulos = TI::TitulosTalle(QStringLiteral("C1"));
    EXPECT_EQ(titulos[0], QStringLiteral("S"));
    EXPECT_TRUE(titulos[2].isEmpty());
    TI::Conteo c = conteo();
    c.talles[0] = 2;
    c.talles[1] = 3;
    c.talles[2] = 9; // no caption: counts 0
    // With sizes the typed 7 units and 1 package are replaced: 2 + 3 = 5 units, no packages, and
    // the 9 under the size without a caption is wiped.
    TI::CompletoCantidades(c, titulos, true);
    EXPECT_DOUBLE_EQ(c.unidades, 5);
    EXPECT_DOUBLE_EQ(c.bultos, 0);
    EXPECT_DOUBLE_EQ(c.talles[2], 0);
    TI::Conteo sin = conteo();
    TI::CompletoCantidades(sin, titulos, false);
    EXPECT_DOUBLE_EQ(sin.unidades, 7) << "without sizes, as typed";
    EXPECT_DOUBLE_EQ(sin.bultos, 1);

    ConexionGestion->Talle = true;
    ClsInventar r;
    ASSERT_TRUE(TI::Grabo(c, true, r));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT STOCK FROM INVENTAR")).toDouble(),
              5);
    // The size columns are numbered from 00, so STKTALLE01 holds talles[1], the 3.
    EXPECT_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT STKTALLE01 FROM INVENTAR")).toDouble(), 3);
}

TEST_P(TomaPrueba, UnaClaveContadaNoEntraComoNuevaYSeModificaConSuAuditoria)
{
    ClsInventar r;
    ASSERT_TRUE(TI::Grabo(conteo(), true, r));
    ClsInventar otro;
    EXPECT_FALSE(TI::Grabo(conteo(), true, otro));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Inventario Existente."));
    // A modification replaces date and quantities of the count read.
    ClsInventar leido;
    // The modification is saved over a record read first, which is where the old date and the old
    // 7 units of the audit row come from.
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(
        leido.Leer(QStringLiteral("A1"), QStringLiteral("01"), TI::kSinDespacho, TI::kSinDespacho));
    TI::Conteo cambio = conteo();
    cambio.fecha = QDate(2026, 7, 1);
    cambio.unidades = 8;
    ASSERT_TRUE(TI::Grabo(cambio, false, leido));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 1);
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT STOCK FROM INVENTAR")).toDouble(),
              8);
    // The audit key is article, deposit, dispatch and lot run together: "A1", "01" and twice
    // twelve zeros.
    const QString clave = QStringLiteral("A101000000000000000000000000");
    // Only the fields that changed are detailed: the package count stays at 1 and is not
    // mentioned.
    EXPECT_EQ(auditoria(), (QStringList{QStringLiteral("N/") + clave + QLatin1Char('/'),
                                        QStringLiteral("M/") + clave +
                                            QStringLiteral("/FECHA = 30/06/2026 - 01/07/2026 ; "
                                                           "STOCK = 7 - 8")}));
}

TEST_P(TomaPrueba, UnBorradoQueFallaNoDejaAuditoria)
{
    ClsInventar r;
    ASSERT_TRUE(TI::Grabo(conteo(), true, r));
    // Clears the row of the save above, so that the counts below speak of the deletion alone.
    ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    {
        // The connection fails only while this object lives. The inner block ends it, and the same
        // record can then be deleted for real.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(TI::Elimino(r));
    }
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 1);
    ASSERT_TRUE(TI::Elimino(r));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 0);
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("E/A101000000000000000000000000/")});
}

// TEST_P only declares the cases; without an instantiation of the suite none of them would run.
TMOX_MOTORES_DE_PRUEBA(TomaPrueba);

} // namespace
