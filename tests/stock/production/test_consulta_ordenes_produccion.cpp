// The production order lookup on each engine: the orders its three view options show, how the
// options turn each other off, that they outlive the lookup, the raw materials of the current
// order under the list, the menu of the list, and what a choice, a cancel and an empty list
// answer.

#include "BrowseGrid.h"
#include "ConsultaOrdenesProduccion.h"
#include "EstacionDePrueba.h"
#include "FRMConsultaOrdProd.h"
#include "MDIMenuPrincipal.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "PuestoDePrueba.h"
#include "VentanasDePrueba.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ConsultaOrdenesProduccion::Vista;

class ConsultaOrdenesProduccionPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES "
                               "('MESA01','Mesa ratona'),('TABLA1','Tabla pino')"));
        // Approved and open, approved and closed, neither approved nor closed, closed without
        // approval; the first with a raw material and a composition.
        orden("00000001", "'2026-12-02'", "NULL", {"TABLA1", "SUB001"});
        orden("00000002", "'2026-12-02'", "'2026-12-09'", {"TABLA1"});
        orden("00000003", "NULL", "NULL", {});
        orden("00000004", "NULL", "'2026-12-09'", {});
    }

    void orden(const char *numero, const char *aprobada, const char *cierre,
               const QStringList &materias)
    {
        QStringList articulos{QStringLiteral("MESA01")};
        articulos += materias;
        for (qsizetype i = 0; i < articulos.size(); ++i)
            ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                                   "UTILIZADO,FECEMISION,FECAPROBADA,FECCIERRE) VALUES "
                                   "('%1','%2','%3','01',%4,0,'2026-12-01',%5,%6)")
                        .arg(QLatin1String(numero), QString::number(i).rightJustified(4, u'0'),
                             articulos[i], QString::number(10 * (i + 1)), QLatin1String(aprobada),
                             QLatin1String(cierre)));
    }

    static QStringList filas(const BrowseGrid &grilla, const char *columna)
    {
        QStringList t;
        const ModeloGrilla *m = grilla.Modelo();
        for (int f = 0; m != nullptr && f < m->rowCount(); ++f)
            t << m->Valor(f, QLatin1String(columna)).toString().trimmed();
        return t;
    }
    static bool igual(const Vista &a, const Vista &b)
    {
        return a.aprobadas == b.aprobadas && a.aprobadasNoCerradas == b.aprobadasNoCerradas &&
               a.cerradas == b.cerradas;
    }
};

// Each combination of the options as the user left them, the orders it lists and the options
// it is left with: "only approved" and "only closed" each turn "approved and open" off, and all
// three on, as on first use, list the approved orders that are closed.
TEST_P(ConsultaOrdenesProduccionPrueba, LasOpcionesFiltranLasOrdenes)
{
    const struct
    {
        Vista guardada;
        QStringList ordenes;
        Vista queda;
    } casos[] = {
        {{true, true, true}, {"00000002"}, {true, false, true}},
        {{false, true, false}, {"00000001"}, {false, true, false}},
        {{true, false, false}, {"00000001", "00000002"}, {true, false, false}},
        {{false, false, true}, {"00000002", "00000004"}, {false, false, true}},
        {{false, true, true}, {"00000002", "00000004"}, {false, false, true}},
        {{false, false, false},
         {"00000001", "00000002", "00000003", "00000004"},
         {false, false, false}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ordenes.join(u',').toStdString());
        c.guardada.Grabo();
        FRMConsultaOrdProd consulta;
        EXPECT_EQ(filas(*consulta.Tabla(), "NUMERO"), c.ordenes);
        EXPECT_TRUE(igual(consulta.Vista(), c.queda));
    }
}

// Turning "approved and open" on turns the other two off; turning either of those on makes it
// off at the rebuild; the options the lookup closes with are those the next one opens with.
TEST_P(ConsultaOrdenesProduccionPrueba, LasOpcionesSeAlternanYSeConservan)
{
    Vista{false, false, false}.Grabo();
    {
        FRMConsultaOrdProd consulta;
        const struct
        {
            int entrada;
            Vista queda;
            QStringList ordenes;
        } pasos[] = {
            {3, {false, false, true}, {"00000002", "00000004"}},
            {2, {false, true, false}, {"00000001"}},
            {1, {true, false, false}, {"00000001", "00000002"}},
            {2, {false, true, false}, {"00000001"}},
            {2, {false, false, false}, {"00000001", "00000002", "00000003", "00000004"}},
            {1, {true, false, false}, {"00000001", "00000002"}},
        };
        for (const auto &p : pasos) {
            SCOPED_TRACE(p.entrada);
            consulta.Alterno(p.entrada);
            EXPECT_TRUE(igual(consulta.Vista(), p.queda));
            EXPECT_EQ(filas(*consulta.Tabla(), "NUMERO"), p.ordenes);
        }
        consulta.reject();
    }
    EXPECT_TRUE(igual(Vista::DelUsuario(), Vista{true, false, false}));
    FRMConsultaOrdProd otra;
    EXPECT_TRUE(igual(otra.Vista(), Vista{true, false, false}));
}

// The items list follows the current order: its raw materials in item order with their
// descriptions, none for a composition, searched by a letter typed; an order without items
// leaves it empty.
TEST_P(ConsultaOrdenesProduccionPrueba, LosItemsSiguenALaOrdenActual)
{
    Vista{false, false, false}.Grabo();
    FRMConsultaOrdProd consulta;
    consulta.show();
    EXPECT_EQ(filas(*consulta.Tabla(), "DESCRIP").first(), QStringLiteral("Mesa ratona"));
    consulta.Tabla()->VoyAFila(0);
    EXPECT_EQ(filas(*consulta.Tabla2(), "ITEM"), (QStringList{"0001", "0002"}));
    EXPECT_EQ(filas(*consulta.Tabla2(), "DESCRIP"), (QStringList{"Tabla pino", ""}));
    EXPECT_EQ(filas(*consulta.Tabla2(), "APRODUCIR"), (QStringList{"20", "30"}));
    // A letter typed on the items moves to the next raw material that starts with it.
    consulta.Tabla2()->VoyAFila(0);
    consulta.Tabla2()->setColumnaActual(1);
    QTest::keyClick(consulta.Tabla2()->Vista(), Qt::Key_S);
    EXPECT_EQ(consulta.Tabla2()->FilaActual(), 1);
    consulta.Tabla()->VoyAFila(2);
    EXPECT_TRUE(filas(*consulta.Tabla2(), "ITEM").isEmpty());
}

// Enter on the items list chooses the current order; cancelling empties an answer the caller
// left; choosing on an empty list answers nothing and keeps the lookup open.
TEST_P(ConsultaOrdenesProduccionPrueba, ElegirCancelarYUnaListaVacia)
{
    Vista{false, false, false}.Grabo();
    {
        FRMConsultaOrdProd consulta;
        consulta.show();
        consulta.Tabla()->VoyAFila(1);
        QTest::keyClick(consulta.Tabla2()->Vista(), Qt::Key_Return);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("00000002"));
        EXPECT_EQ(consulta.result(), QDialog::Accepted);
    }
    {
        CodigoConsulta = QStringLiteral("00000004");
        FRMConsultaOrdProd consulta;
        consulta.show();
        CodigoConsulta = QStringLiteral("00000004");
        consulta.reject();
        EXPECT_TRUE(CodigoConsulta.isEmpty());
    }
    ejecuto(QStringLiteral("DELETE FROM ORDPROD"));
    FRMConsultaOrdProd vacia;
    vacia.show();
    vacia.Acepto();
    QTest::keyClick(vacia.Tabla()->Vista(), Qt::Key_Return);
    EXPECT_TRUE(vacia.isVisible());
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

// The list's menu shows the three options with their check marks, and the entry chosen turns
// its option.
TEST_P(ConsultaOrdenesProduccionPrueba, ElMenuDeLaListaMarcaYAlternaLasOpciones)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    Vista{false, false, true}.Grabo();
    FRMConsultaOrdProd consulta;
    consulta.show();
    QStringList vistos;
    QTimer::singleShot(0, menu, [&] {
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                vistos << a->text() + (a->isChecked() ? QStringLiteral("(x)") : QString());
        for (QAction *a : menu->actions())
            if (a->text() == QLatin1String("Mostrar Solo las Aprobadas y No Cerradas"))
                a->trigger();
        menu->close();
    });
    Q_EMIT consulta.Tabla()->MenuPedido(false);
    EXPECT_EQ(vistos,
              (QStringList{"Mostrar Solo las Aprobadas", "Mostrar Solo las Aprobadas y No Cerradas",
                           "Mostrar Solo las Cerradas(x)"}));
    EXPECT_TRUE(igual(consulta.Vista(), Vista{false, true, false}));
    EXPECT_EQ(filas(*consulta.Tabla(), "NUMERO"), QStringList{"00000001"});
}

TMOX_MOTORES_DE_PRUEBA(ConsultaOrdenesProduccionPrueba);

} // namespace
