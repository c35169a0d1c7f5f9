// The engine of the composition listings on SQLite and on PostgreSQL, against tables worked out
// by hand: the availability of the exit deposits, the requirement divided between a component
// and its substitute, the explosion with its shared components, levels and revaluation, the
// valuations, each kind's columns and the maximum the stock allows.

#include "ClsComposic.h"
#include "ComposicionDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "ListadoComposiciones.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

namespace LC = ListadoComposiciones;

class ListadoComposicionesPrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalComposiciones = 4;
        DatosGenerales.FormulasComposiciones = 4;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 3;
        DatosGenerales.DecimalPreciosME = 4;
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }

    // An inventory article with its average cost in local currency and its explosion level.
    void articulo(const char *codigo, double ppp = 0, const char *nivel = "1",
                  const char *inventario = "S", const char *irrelevante = "N")
    {
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,EXPLOSION,"
                               "IRRELEVANT,PRESVENTA,PPPML) VALUES ('%1','Art %1','%2','%3','%4',"
                               "'KG',%5)")
                    .arg(QLatin1String(codigo), QLatin1String(inventario), QLatin1String(nivel),
                         QLatin1String(irrelevante))
                    .arg(ppp));
    }
    void stock(const char *codigo, const char *deposito, double unidades)
    {
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('%1','%2','000000000000','000000000000',%3,0)")
                    .arg(QLatin1String(codigo), QLatin1String(deposito))
                    .arg(unidades));
    }
    // code, per-unit, total of each entry.
    using Filas = std::vector<std::tuple<QString, double, double>>;
    static Filas filas(const LC::Explosion &e)
    {
        Filas v;
        for (const LC::MateriaPrima &m : e.materias)
            v.emplace_back(m.codigo, m.unitaria, m.total);
        return v;
    }
    static const LC::MateriaPrima *entrada(const LC::Explosion &e, const char *codigo)
    {
        for (const LC::MateriaPrima &m : e.materias)
            if (m.codigo == QLatin1String(codigo))
                return &m;
        return nullptr;
    }

    struct DatosGenerales m_datos;
};

// Stock less what customer orders still take, plus what purchases still bring, less what open
// production orders still use, in the exit deposits only; a code that is no article has none.
TEST_P(ListadoComposicionesPrueba, LaDisponibilidadEsStockMenosPedidosMasComprasMenosProduccion)
{
    articulo("A");
    stock("A", "01", 50);
    stock("A", "02", 10);
    ejecuto(
        QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,DEPSALIDA,BULTPED,"
                       "BULTREM,CANTPED,CANTREM) VALUES ('P','1','1','01','A','01',1,0,7,2)"));
    ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,DEPENTRADA,"
                           "BULTPED,BULTREC,CANTPED,CANTREC) VALUES ('1','1','01','A','01',1,0,"
                           "8,0)"));
    ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                           "UTILIZADO) VALUES ('00000001','0001','A','01',4,1)"));
    GraboComposicion("K", 1, {{"A", 1, ""}});
    const struct
    {
        const char *depositos;
        double disponible;
    } casos[] = {{"01", 50 - 5 + 8 - 3}, {"02", 10}, {"", 60 - 5 + 8 - 3}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.depositos);
        LC::Opciones o;
        o.depositos = QLatin1String(c.depositos);
        LC::Corrida corrida(o, Gestion());
        const LC::Componente a = corrida.Leo(QStringLiteral("A"));
        EXPECT_TRUE(a.articulo);
        EXPECT_DOUBLE_EQ(a.disponible, c.disponible);
        EXPECT_EQ(a.descripcion, QStringLiteral("Art A"));
    }
    LC::Corrida corrida({}, Gestion());
    for (const auto &[codigo, descripcion] :
         {std::pair{"K", "** COMPOSICION **"}, std::pair{"X", "** INEXISTENTE **"}}) {
        const LC::Componente c = corrida.Leo(QLatin1String(codigo));
        EXPECT_FALSE(c.articulo);
        EXPECT_EQ(c.descripcion, QLatin1String(descripcion));
        EXPECT_EQ(c.disponible, 0);
        EXPECT_EQ(c.valor, 0);
    }
}

// A need of 100 for a component with 30 available and a substitute with 50: the component keeps
// 50 (its 30 and the 20 nobody covers), the substitute takes 50. Without substitutes, with the
// explosion on, or for a kind that does not allocate, the component keeps the whole need; a
// substitute with nothing available is not listed.
TEST_P(ListadoComposicionesPrueba, ElSustitutoTomaLoQueElStockDelComponenteNoCubre)
{
    for (const char *c : {"P", "A", "S", "Z"})
        articulo(c);
    stock("A", "01", 30);
    stock("S", "01", 50);
    GraboComposicion("P", 1, {{"A", 1, "S"}});
    GraboComposicion("Q", 1, {{"A", 1, "Z"}});
    const struct
    {
        const char *caso, *producto;
        LC::Tipo tipo;
        bool explosion, sustitutos;
        Filas esperadas;
    } casos[] = {
        {"control de stock",
         "P",
         LC::Tipo::ControlStock,
         false,
         true,
         {{"A", 1, 50}, {"S", 1, 50}}},
        {"planilla", "P", LC::Tipo::Planilla, false, true, {{"A", 1, 50}, {"S", 1, 50}}},
        {"sin sustitutos", "P", LC::Tipo::ControlStock, false, false, {{"A", 1, 100}}},
        {"con explosion", "P", LC::Tipo::ControlStock, true, true, {{"A", 1, 100}}},
        {"faltantes", "P", LC::Tipo::Faltantes, false, true, {{"A", 1, 0}}},
        {"sustituto sin stock", "Q", LC::Tipo::ControlStock, false, true, {{"A", 1, 100}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        LC::Opciones o;
        o.tipo = c.tipo;
        o.explosion = c.explosion;
        o.sustitutos = c.sustitutos;
        o.cantidad = c.tipo == LC::Tipo::Faltantes ? 0 : 100;
        o.depositos = QStringLiteral("01");
        LC::Corrida corrida(o, Gestion());
        const LC::Explosion e = corrida.Exploto(QLatin1String(c.producto));
        EXPECT_EQ(e.fin, LC::Fin::Terminada);
        EXPECT_EQ(filas(e), c.esperadas);
    }
    // What each line then shows short of its availability.
    LC::Opciones o;
    o.tipo = LC::Tipo::ControlStock;
    o.explosion = false;
    o.cantidad = 100;
    o.depositos = QStringLiteral("01");
    LC::Corrida corrida(o, Gestion());
    const LC::Explosion e = corrida.Exploto(QStringLiteral("P"));
    EXPECT_EQ(corrida.Calculo(*entrada(e, "A"), e.unidades, 0).q3, 20);
    EXPECT_EQ(corrida.Calculo(*entrada(e, "S"), e.unidades, 0).q3, 0);
}

// P takes 2 of B1 and 1 of B2 per unit; B1 takes 3 of C, B2 takes 4 of C per 2. With the
// explosion on C is listed once with 2×3 + 1×4/2 = 8 per unit; off, the subassemblies are
// listed and, revalued, take the value of their components per unit of their own.
TEST_P(ListadoComposicionesPrueba, LaExplosionSumaUnComponenteCompartidoYRevaloriza)
{
    articulo("P");
    articulo("B1", 100);
    articulo("B2", 100);
    articulo("C", 1.5);
    GraboComposicion("P", 1, {{"B1", 2, ""}, {"B2", 1, ""}, {"X", 1, ""}});
    GraboComposicion("B1", 1, {{"C", 3, ""}});
    GraboComposicion("B2", 2, {{"C", 4, ""}});
    LC::Opciones o;
    o.tipo = LC::Tipo::ControlStock;
    o.cantidad = 10;
    o.valorizacion = QStringLiteral("B");
    {
        LC::Corrida corrida(o, Gestion());
        const LC::Explosion e = corrida.Exploto(QStringLiteral("P"));
        EXPECT_EQ(filas(e), (Filas{{"C", 8, 80}, {"X", 1, 10}}));
        EXPECT_EQ(entrada(e, "X")->datos.descripcion, QStringLiteral("** INEXISTENTE **"));
        EXPECT_EQ(entrada(e, "X")->datos.valor, 0);
    }
    o.explosion = false;
    for (const bool revalorizo : {false, true}) {
        SCOPED_TRACE(revalorizo);
        o.revalorizar = revalorizo;
        LC::Corrida corrida(o, Gestion());
        const LC::Explosion e = corrida.Exploto(QStringLiteral("P"));
        EXPECT_EQ(filas(e), (Filas{{"B1", 2, 20}, {"B2", 1, 10}, {"X", 1, 10}}));
        EXPECT_EQ(entrada(e, "B1")->datos.valor, revalorizo ? 3 * 1.5 : 100);
        EXPECT_EQ(entrada(e, "B2")->datos.valor, revalorizo ? 2 * 1.5 : 100);
    }
    // A subassembly whose own level is above the chosen one is listed and not exploded.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET EXPLOSION = '5' WHERE NUMERO = 'B1'"));
    o.explosion = true;
    o.nivel = QStringLiteral("3");
    LC::Corrida corrida(o, Gestion());
    EXPECT_EQ(filas(corrida.Exploto(QStringLiteral("P"))),
              (Filas{{"B1", 2, 20}, {"C", 2, 20}, {"X", 1, 10}}));
}

// Rows in composition sequence for the installation's production sheet, each its own entry;
// a composition of units 0 is left out and named; a cancel ends the run.
TEST_P(ListadoComposicionesPrueba, SecuenciaUnidadesCeroYCancelacion)
{
    for (const char *c : {"P", "A", "B"})
        articulo(c);
    GraboComposicion("P", 1, {{"B", 1, ""}, {"A", 2, ""}, {"B", 3, ""}});
    GraboComposicion("R", 0, {{"A", 1, ""}});
    LC::Opciones o;
    o.tipo = LC::Tipo::Planilla;
    o.explosion = false;
    o.cantidad = 1;
    o.porSecuencia = true;
    LC::Corrida corrida(o, Gestion());
    EXPECT_EQ(filas(corrida.Exploto(QStringLiteral("P"))),
              (Filas{{"B", 1, 1}, {"A", 2, 2}, {"B", 3, 3}}));
    const LC::Explosion cero = corrida.Exploto(QStringLiteral("R"));
    EXPECT_TRUE(cero.materias.empty());
    EXPECT_EQ(cero.sinUnidades, QStringList{QStringLiteral("R")});
    int filasLeidas = 0;
    const LC::Explosion cancelada =
        corrida.Exploto(QStringLiteral("P"), [&filasLeidas] { return ++filasLeidas == 2; });
    EXPECT_EQ(cancelada.fin, LC::Fin::Cancelada);
    EXPECT_TRUE(cancelada.materias.empty());
}

// Each valuation base on one article, with the decimals its value is then printed with; "G" is
// the last purchase price updated by the closing month's index over the purchase month's, 0 for
// a month without an index row.
TEST_P(ListadoComposicionesPrueba, CadaValorizacionConSusDecimales)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML,PPPME,PRULTCPAML,PRULTCPAME,"
                           "PRECIOREP,PRECIOSTD,FECULTCPA) VALUES ('A','Art A',10,2.5,12,3,14,16,"
                           "'2026-01-15')"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRULTCPAML,FECULTCPA) VALUES "
                           "('V','Art V',12,'2025-12-10')"));
    filaTablas(QStringLiteral("SI551202601"), QStringLiteral("100"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,MONEDA) VALUES "
                           "('A','0','L1',20,'L'),('A','0','L2',4.5678,'E')"));
    const LC::DecimalesValor local{2, 3}, extranjera{2, 4};
    const struct
    {
        const char *valorizacion, *articulo;
        double valor;
        LC::DecimalesValor decimales;
    } casos[] = {
        {"A", "A", 0, local},
        {"B", "A", 10, local},
        {"C", "A", 2.5, extranjera},
        {"D", "A", 12, local},
        {"E", "A", 3, extranjera},
        {"F", "A", 14, local},
        {"G", "A", 15, local},
        {"G", "V", 0, local},
        {"H", "A", 16, local},
        {"L1", "A", 20, local},
        {"L2", "A", 4.5678, extranjera},
        {"L3", "A", 0, local},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.valorizacion) + " " + c.articulo);
        LC::Opciones o;
        o.valorizacion = QLatin1String(c.valorizacion);
        o.indiceCierre = 125;
        LC::Corrida corrida(o, Gestion());
        const LC::Componente a = corrida.Leo(QLatin1String(c.articulo));
        EXPECT_DOUBLE_EQ(a.valor, c.valor);
        EXPECT_EQ(a.decimales.importe, c.decimales.importe);
        EXPECT_EQ(a.decimales.precios, c.decimales.precios);
    }
    EXPECT_EQ(LC::IndiceDelMes(QDate(2026, 1, 1)), 100);
    EXPECT_FALSE(LC::IndiceDelMes(QDate(2026, 2, 1)).has_value());
}

// One product of 2 units taking 6 of A (3 per unit), A with 20 available and a minimum of 5 at
// 1.5 each: each kind's columns, and the maximum the stock allows.
TEST_P(ListadoComposicionesPrueba, LasColumnasDeCadaTipo)
{
    articulo("P");
    articulo("A", 1.5);
    ejecuto(
        QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO) VALUES ('A','01',5)"));
    stock("A", "01", 20);
    GraboComposicion("P", 2, {{"A", 6, ""}});
    const struct
    {
        LC::Tipo tipo;
        bool contraMinimo;
        double cantidad;
        LC::Columnas esperadas;
        double maximo;
    } casos[] = {
        {LC::Tipo::Composicion, false, 0, {6, 0, 0, 0, 1.5, 9}, 999999},
        {LC::Tipo::ControlStock, false, 10, {6, 30, 10, 15, 1.5, 0}, 999999},
        {LC::Tipo::Planilla, false, 10, {6, 30, 0, 0, 1.5, 45}, 999999},
        {LC::Tipo::Implosion, false, 0, {6, 6.67, 20, 0, 1.5, 0}, 6.67},
        {LC::Tipo::Implosion, true, 0, {6, 5, 15, 0, 1.5, 0}, 5},
        {LC::Tipo::Faltantes, false, 0, {6, 20.01, 0.01, 0, 1.5, 0.02}, 6.67},
        {LC::Tipo::Faltantes, true, 0, {6, 15, 0, 0, 1.5, 0}, 5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo) * 10 + c.contraMinimo);
        LC::Opciones o;
        o.tipo = c.tipo;
        o.contraMinimo = c.contraMinimo;
        o.cantidad = c.cantidad;
        o.valorizacion = QStringLiteral("B");
        o.depositos = QStringLiteral("01");
        LC::Corrida corrida(o, Gestion());
        const LC::Explosion e = corrida.Exploto(QStringLiteral("P"));
        ASSERT_EQ(e.materias.size(), 1u);
        EXPECT_EQ(e.unidades, 2);
        const double maximo = corrida.Maximo(e);
        EXPECT_DOUBLE_EQ(maximo, c.maximo);
        const LC::Columnas r = corrida.Calculo(e.materias.front(), e.unidades, maximo);
        EXPECT_DOUBLE_EQ(r.q1, c.esperadas.q1);
        EXPECT_DOUBLE_EQ(r.q2, c.esperadas.q2);
        EXPECT_DOUBLE_EQ(r.q3, c.esperadas.q3);
        EXPECT_DOUBLE_EQ(r.q4, c.esperadas.q4);
        EXPECT_DOUBLE_EQ(r.v1, c.esperadas.v1);
        EXPECT_DOUBLE_EQ(r.v2, c.esperadas.v2);
    }
}

// For the missing articles the relevant components whose availability gives 12 and 40 units of
// product make the maximum 40; an irrelevant one, giving more, never raises it; the implosion
// takes the smallest.
TEST_P(ListadoComposicionesPrueba, ElMaximoPorStockSoloMiraLosRelevantes)
{
    articulo("P");
    articulo("R1");
    articulo("R2");
    articulo("I", 0, "1", "S", "S");
    stock("R1", "01", 24);
    stock("R2", "01", 40);
    stock("I", "01", 500);
    GraboComposicion("P", 1, {{"R1", 2, ""}, {"R2", 1, ""}, {"I", 1, ""}});
    for (const auto &[tipo, maximo] :
         {std::pair{LC::Tipo::Faltantes, 40.0}, std::pair{LC::Tipo::Implosion, 12.0}}) {
        LC::Opciones o;
        o.tipo = tipo;
        LC::Corrida corrida(o, Gestion());
        EXPECT_EQ(corrida.Maximo(corrida.Exploto(QStringLiteral("P"))), maximo);
    }
}

TMOX_MOTORES_DE_PRUEBA(ListadoComposicionesPrueba);

} // namespace
