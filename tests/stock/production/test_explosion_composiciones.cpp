// The requirement explosion on SQLite and on PostgreSQL: a structure of several levels walked
// into its raw materials against quantities worked out by hand, the options that stop the walk
// or leave articles out, and the runs that end early: a cycle, a composition of units 0, a
// cancellation.

#include "ClsComposic.h"
#include "ComposicionDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "ExplosionComposiciones.h"
#include "FRMExplosion.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

namespace EX = ExplosionComposiciones;

class ExplosionPrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalComposiciones = 4;
        DatosGenerales.DecimalCantidades = 2;
        // Codes of two levels of nine characters, as the product field pads them.
        DatosGenerales.EstructuraArticulos = QStringLiteral("299");
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }

    void articulo(const char *codigo, const char *inventario = "S", const char *nivel = "1")
    {
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,EXPLOSION) "
                               "VALUES ('%1','Art %1','%2','%3')")
                    .arg(QLatin1String(codigo), QLatin1String(inventario), QLatin1String(nivel)));
    }
    static std::vector<std::tuple<QString, QString, double, double>> filas(const EX::Resultado &r)
    {
        std::vector<std::tuple<QString, QString, double, double>> v;
        for (const auto &f : r.filas)
            v.emplace_back(f.codigo, f.descripcion, f.unitaria, f.total);
        return v;
    }
    using Filas = std::vector<std::tuple<QString, QString, double, double>>;

    // P makes 10 of A 5 and B 2; B makes 4 of C 1.
    void estructuraDeDosNiveles()
    {
        for (const char *c : {"P", "A", "B", "C"})
            articulo(c);
        GraboComposicion("P", 10, {{"B", 2}, {"A", 5}});
        GraboComposicion("B", 4, {{"C", 1}});
    }

    struct DatosGenerales m_datos;
};

TEST_P(ExplosionPrueba, UnaEstructuraDeDosNivelesDaLasCantidadesCalculadasAMano)
{
    estructuraDeDosNiveles();
    // With explosion: A f 0.5 t 10; B f 0.2 t 4; C from B f 0.25 t 5 times 0.2: f 0.05, t 1;
    // the unit column is the factor per run of P's 10 units.
    const auto con = EX::Exploto(QStringLiteral("P"), 20, {}, Gestion());
    EXPECT_EQ(con.fin, EX::Fin::Terminada);
    EXPECT_EQ(filas(con), (Filas{{"A", "Art A", 5, 10}, {"C", "Art C", 0.5, 1}}));
    EX::Opciones sin;
    sin.conExplosion = false;
    sin.nivel = 1; // locked at 9 without explosion: it plays no part
    EXPECT_EQ(filas(EX::Exploto(QStringLiteral("P"), 20, sin, Gestion())),
              (Filas{{"A", "Art A", 5, 10}, {"B", "Art B", 2, 4}}));
}

TEST_P(ExplosionPrueba, LosRedondeosVanAlejandoseDeCeroEnCadaPaso)
{
    // 1 / 3 to four decimals is 0.3333, times 7 is 2.3331, to two decimals 2.33; 1 / 8 is
    // 0.125, times 3 is 0.375, a half that goes away from zero to 0.38.
    for (const char *c : {"R", "M", "N"})
        articulo(c);
    GraboComposicion("R", 3, {{"M", 1}});
    GraboComposicion("N", 8, {{"M", 1}});
    const auto r = EX::Exploto(QStringLiteral("R"), 7, {}, Gestion());
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_DOUBLE_EQ(r.filas[0].total, 2.33);
    EXPECT_DOUBLE_EQ(r.filas[0].unitaria, 0.3333 * 3);
    const auto n = EX::Exploto(QStringLiteral("N"), 3, {}, Gestion());
    ASSERT_EQ(n.filas.size(), 1u);
    EXPECT_DOUBLE_EQ(n.filas[0].total, 0.38);
}

TEST_P(ExplosionPrueba, LasOpcionesDecidenQueSeExplotaYQueSeDejaFuera)
{
    // P: A 1 (also under K), K 1 (a composition that is no article), L 1 (an article of level
    // 5 with a composition), S 1 (not an inventory item), X 1 (nothing at all), all per unit.
    for (const char *c : {"P", "A", "Z"})
        articulo(c);
    articulo("L", "S", "5");
    articulo("S", "N");
    GraboComposicion("P", 1, {{"A", 1}, {"K", 1}, {"L", 1}, {"S", 1}, {"X", 1}});
    GraboComposicion("K", 1, {{"A", 2}});
    GraboComposicion("L", 1, {{"Z", 1}});
    const auto exploto = [](bool conExplosion, bool items, int nivel) {
        EX::Opciones o;
        o.conExplosion = conExplosion;
        o.itemsInventario = items;
        o.nivel = nivel;
        return filas(EX::Exploto(QStringLiteral("P"), 1, o, Gestion()));
    };
    // Level 9: A from both branches added once, L exploded into Z, S left out, X listed.
    EXPECT_EQ(exploto(true, false, 9), (Filas{{"A", "Art A", 3, 3},
                                              {"X", EX::kDescripcionInexistente, 1, 1},
                                              {"Z", "Art Z", 1, 1}}));
    // Level 4: L's level is above it, so it is a raw material; the inventory option keeps S.
    EXPECT_EQ(exploto(true, true, 4), (Filas{{"A", "Art A", 3, 3},
                                             {"L", "Art L", 1, 1},
                                             {"S", "Art S", 1, 1},
                                             {"X", EX::kDescripcionInexistente, 1, 1}}));
    // Without explosion the code that is no article shows as a composition.
    EXPECT_EQ(exploto(false, false, 9), (Filas{{"A", "Art A", 1, 1},
                                               {"K", EX::kDescripcionComposicion, 1, 1},
                                               {"L", "Art L", 1, 1},
                                               {"X", EX::kDescripcionInexistente, 1, 1}}));
}

TEST_P(ExplosionPrueba, UnCicloUnasUnidadesCeroYUnaCancelacionTerminanSinResultado)
{
    // A in B and B in A fills the explosion table: the run ends with its message.
    GraboComposicion("CA", 1, {{"CB", 1}});
    GraboComposicion("CB", 1, {{"CA", 1}});
    const auto ciclo = EX::Exploto(QStringLiteral("CA"), 1, {}, Gestion());
    EXPECT_EQ(ciclo.fin, EX::Fin::ExcedeExplosion);
    EXPECT_TRUE(ciclo.filas.empty());
    EXPECT_EQ(EX::MensajeDeFin(ciclo.fin), QStringLiteral("Excede la tabla de Explosión"));

    // A composition of units 0 is left out and named; the rest is exploded.
    estructuraDeDosNiveles();
    GraboComposicion("Q", 1, {{"P", 1}, {"U", 1}});
    GraboComposicion("U", 0, {{"A", 1}});
    const auto cero = EX::Exploto(QStringLiteral("Q"), 20, {}, Gestion());
    EXPECT_EQ(cero.fin, EX::Fin::Terminada);
    EXPECT_EQ(cero.sinUnidades, QStringList{QStringLiteral("U")});
    EXPECT_EQ(filas(cero), (Filas{{"A", "Art A", 0.5, 10}, {"C", "Art C", 0.05, 1}}));

    // Asked after each composition row: the second answer stops the run.
    int preguntas = 0;
    const auto cancelada = EX::Exploto(QStringLiteral("P"), 20, {}, Gestion(),
                                       [&preguntas] { return ++preguntas == 2; });
    EXPECT_EQ(cancelada.fin, EX::Fin::Cancelada);
    EXPECT_EQ(preguntas, 2);
    EXPECT_TRUE(cancelada.filas.empty());
    EXPECT_TRUE(EX::TieneComposicion(QStringLiteral("P"), Gestion()));
    EXPECT_FALSE(EX::TieneComposicion(QStringLiteral("A"), Gestion()));
}

class VentanaExplosion : public ExplosionPrueba
{
protected:
    // The window as the order entry opens it: the product, its description and the quantity
    // handed in the shared parameters.
    std::unique_ptr<FRMExplosion> abro(const char *producto, double cantidad)
    {
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[1] = QLatin1String(producto) + QStringLiteral("  ");
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral(" Producto P ");
        RutinasGenerales::ParametrosNumero[1] = cantidad;
        RespuestaConsulta = QStringLiteral("algo de antes");
        auto v = std::make_unique<FRMExplosion>();
        EXPECT_TRUE(FocoDePrueba::Activa(*v));
        return v;
    }
    static QStringList codigos(const FRMExplosion &v)
    {
        QStringList c;
        for (int f = 0; f < v.Tabla()->Arreglo()->Filas(); ++f)
            c << v.Tabla()->Texto(f, 0);
        return c;
    }
    static void marco(FRMExplosion &v, int fila)
    {
        QTableView *t = v.Tabla()->Vista();
        t->selectionModel()->select(t->model()->index(fila, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_P(VentanaExplosion, ExplotaLoPedidoYEntregaLasFilasEnElOrdenEnQueSeMarcaron)
{
    estructuraDeDosNiveles();
    auto v = abro("P", 20);
    EXPECT_EQ(v->TXTCampo()->text(), QStringLiteral("P"));
    EXPECT_EQ(v->LBLTexto()->text(), QStringLiteral("Producto P"));
    EXPECT_EQ(v->TXTCantidad()->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(RespuestaConsulta.isEmpty());
    EXPECT_FALSE(v->CMDAceptar()->isEnabled());

    // Without explosion the level is 9 and cannot be changed.
    v->SPNNivel()->setValue(3);
    v->CHKExplosion()->setChecked(false);
    EXPECT_EQ(v->SPNNivel()->value(), 9);
    EXPECT_FALSE(v->SPNNivel()->isEnabled());
    v->CHKExplosion()->setChecked(true);

    // A product without composition or a quantity 0 does not start: the field takes the focus.
    const auto foco = [&v](const char *producto, const char *cantidad) {
        v->TXTCampo()->setText(QLatin1String(producto));
        v->TXTCantidad()->setText(QLatin1String(cantidad));
        v->Explotar();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(foco("A", "20"), v->TXTCampo());
    EXPECT_EQ(foco("P", "0"), v->TXTCantidad());
    EXPECT_TRUE(v->CMDExplotar()->isEnabled());

    foco("P", "20");
    EXPECT_FALSE(v->CMDExplotar()->isEnabled()) << "one run per opening";
    EXPECT_EQ(codigos(*v), (QStringList{"A", "C"}));
    EXPECT_EQ(v->Tabla()->Texto(0, 2), QStringLiteral("5")) << "per run of the product's units";

    dialogos.olvido();
    v->Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No se ha seleccionado ningúna materia prima."));
    EXPECT_TRUE(v->isVisible());

    marco(*v, 1);
    marco(*v, 0);
    v->Aceptar();
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("Aceptar"));
    EXPECT_FALSE(v->isVisible()) << "hidden, still loaded, for the caller to read";
    const auto entregadas = v->TomoMarcadas();
    ASSERT_EQ(entregadas.size(), 2u);
    EXPECT_EQ(entregadas[0].materiaPrima, QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(entregadas[0].total, 1);
    EXPECT_EQ(entregadas[1].materiaPrima, QStringLiteral("A"));
    EXPECT_EQ(entregadas[1].descripcion, QStringLiteral("Art A"));
    EXPECT_DOUBLE_EQ(entregadas[1].total, 10);
    EXPECT_TRUE(v->Tabla()->FilasSeleccionadas().isEmpty()) << "each row is taken as it is read";
}

TEST_P(VentanaExplosion, UnaCancelacionPreguntaYUnaTablaLlenaLoDiceSinResultado)
{
    estructuraDeDosNiveles();
    // Cancel pressed while the run goes: answered No the run goes on, Yes stops it.
    for (const auto respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        auto v = abro("P", 20);
        dialogos.olvido();
        dialogos.respondo(respuesta);
        QTimer::singleShot(0, v.get(), [&v] { v->CMDCancelar()->click(); });
        v->CMDExplotar()->click();
        EXPECT_TRUE(QTest::qWaitFor([&v] { return v->CMDAceptar()->isEnabled(); }));
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("Está seguro que desea\ncancelar la explosión?"));
        const QStringList esperados = respuesta == Dialogos::Respuesta::No
                                          ? QStringList{QStringLiteral("A"), QStringLiteral("C")}
                                          : QStringList{QString()};
        EXPECT_EQ(codigos(*v), esperados) << "a cancelled run leaves the first empty row";
        // Cancel now closes the window with its answer.
        v->CMDCancelar()->click();
        EXPECT_EQ(RespuestaConsulta, QStringLiteral("Cancelar"));
        EXPECT_FALSE(v->isVisible());
    }

    GraboComposicion("CA", 1, {{"CB", 1}});
    GraboComposicion("CB", 1, {{"CA", 1}});
    auto v = abro("CA", 1);
    dialogos.olvido();
    v->Explotar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Excede la tabla de Explosión"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Explosión de Composiciones"));
    EXPECT_EQ(codigos(*v), QStringList{QString()});
}

TMOX_MOTORES_DE_PRUEBA(ExplosionPrueba);
TMOX_MOTORES_DE_PRUEBA(VentanaExplosion);

} // namespace
