// The compositions editor's work on SQLite and on PostgreSQL: the level labels, the item
// table's order and checks (the installation that keeps entry order among them), the save
// written whole and audited, the empty save refused, another workstation's change refused,
// the deletion, and the structure list with a sub-composition and a cycle.

#include "Composiciones.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "OtroPuesto.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace CO = Composiciones;

const QString kTituloComposiciones = QStringLiteral("Composiciones");

// Fixture shared by the database tests below: articles to compose with, builders for item tables,
// and readers that query COMPOSIC and AUDITA directly, so a save is checked against the stored
// rows and not only against what LeoComposicion returns.
class ComposicionesPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before any statement is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales outlives the test, so the two values changed here are kept and put back
        // in TearDown. Two decimals are what make a quantity of 1.5 read "1,50" further down.
        m_nmod = DatosGenerales.NMOD;
        m_decimales = DatosGenerales.DecimalComposiciones;
        DatosGenerales.DecimalComposiciones = 2;
        // K and L, which the structure test composes, get no article row; they are listed there as
        // "Composición" instead of with a description.
        for (const char *a : {"P", "A", "B", "C", "Q"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Art %1')")
                        .arg(QLatin1String(a)));
    }
    void TearDown() override
    {
        DatosGenerales.NMOD = m_nmod;
        DatosGenerales.DecimalComposiciones = m_decimales;
        EmpresaAuditada::TearDown();
    }
    // An item table of kFilas rows with the raw materials given from row 0; "" leaves a gap.
    static std::vector<CO::Item> items(const std::vector<const char *> &materias)
    {
        std::vector<CO::Item> v(CO::kFilas);
        // The number comes from the position, gaps included: {"B", "", "A"} gives 001 B, a blank
        // row and 003 A. The list must not exceed kFilas, since v[i] is not range checked.
        for (std::size_t i = 0; i < materias.size(); ++i)
            if (*materias[i] != '\0')
                v[i] = {QString::number(i + 1).rightJustified(3, QLatin1Char('0')),
                        QLatin1String(materias[i]),
                        {},
                        {},
                        QStringLiteral("1,5")};
        return v;
    }
    static QStringList materias(const std::vector<CO::Item> &v)
    {
        // Blank rows are skipped, so the result shows each item's number and raw material but not
        // the row it sits in.
        QStringList m;
        for (const CO::Item &it : v)
            if (!it.vacio())
                m << it.numero + QLatin1Char(' ') + it.materiaPrima;
        return m;
    }
    QStringList guardadas(const QString &producto)
    {
        return columna(QStringLiteral("SELECT SECUENCIA || ' ' || MATPRIMA FROM COMPOSIC WHERE "
                                      "PRODUCTO = '") +
                       producto + QStringLiteral("' ORDER BY SECUENCIA"));
    }
    QStringList auditadas()
    {
        return columna(QStringLiteral("SELECT OPERACION || ' ' || CLAVE FROM AUDITA WHERE MENU = "
                                      "'CM' ORDER BY SECUENCIA"));
    }
    bool grabo(const QString &producto, std::vector<CO::Item> v, bool nueva)
    {
        // The stored rows are read again just before saving and passed as the ones the edit
        // started from, so this helper never holds a stale reading. The test with two workstations
        // calls CO::Grabo itself for that reason.
        return bool(CO::Grabo(producto, 10, v, CO::LeoComposicion(producto, Gestion()), nueva,
                              Gestion(), kTituloComposiciones));
    }

    QString m_nmod;
    qint16 m_decimales = 0;
};

TEST(ArmoNivel, CadaNivelLlevaSuNumeroEnSuLugar)
{
    // The level is written at its own position among ten: 3 gives two dots, the 3 and seven dots.
    // Level 10 takes two digits, so its label has eleven characters, and from 11 on a fixed text
    // replaces it.
    const std::vector<std::pair<int, const char *>> casos{
        {0, ".........."}, {1, "1........."},   {2, ".2........"},   {3, "..3......."},
        {9, "........9."}, {10, ".........10"}, {11, "Mas de 10.."}, {40, "Mas de 10.."}};
    for (const auto &[nivel, texto] : casos)
        EXPECT_EQ(CO::ArmoNivel(nivel), QLatin1String(texto)) << nivel;
}

TEST_P(ComposicionesPrueba, LosItemsSeOrdenanSinHuecosYUnaMateriaRepetidaSeRechaza)
{
    struct Caso
    {
        const char *instalacion;
        QStringList ordenados;
        bool duplicadaPasa;
    };
    // The same entry, C, gap, A, gap, B, goes through both cases. By default it is sorted by raw
    // material and renumbered 001 to 003; the other case keeps the numbers 001, 003 and 005.
    const std::vector<Caso> casos{
        {"", {"001 A", "002 B", "003 C"}, false},
        // This installation keeps the entry order and accepts a raw material twice.
        {"BROX", {"001 C", "003 A", "005 B"}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        std::vector<CO::Item> v = items({"C", "", "A", "", "B"});
        CO::OrdenoItems(v);
        EXPECT_EQ(materias(v), c.ordenados);
        dialogos.olvido();
        EXPECT_EQ(CO::ControloMPDuplicada(v, 1, QStringLiteral("A")), c.duplicadaPasa);
        EXPECT_EQ(dialogos.mostrados().size(), c.duplicadaPasa ? 0 : 1);
        // The row that holds A: row 0 once sorted, row 2 as entered. Checking A against its own
        // row has to pass in both cases.
        const int fila = c.instalacion[0] == '\0' ? 0 : 2;
        EXPECT_TRUE(CO::ControloMPDuplicada(v, fila, QStringLiteral("A")))
            << "the row being edited is not its own duplicate";
    }
    // The loop leaves the last installation set; the checks that follow run with none.
    DatosGenerales.NMOD.clear();
    std::vector<CO::Item> v = items({"A", "B"});
    v[1].sustituto = QStringLiteral("P");
    dialogos.olvido();
    // The answer is the index of the offending row, while the message uses the item number: row 1
    // is Item 002. With no clash the answer is -1.
    EXPECT_EQ(CO::ControlMateriaPrima(QStringLiteral("P"), v, kTituloComposiciones), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Sustituto del Item 002 no puede ser igual al Producto."));
    v[0].materiaPrima = QStringLiteral("P");
    // Row 1 still has P as its substitute, but row 0 now clashes too and is the one reported.
    EXPECT_EQ(CO::ControlMateriaPrima(QStringLiteral("P"), v, kTituloComposiciones), 0);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La Materia Prima del Item 001 no puede ser igual al Producto."));
    EXPECT_EQ(CO::ControlMateriaPrima(QStringLiteral("Q"), v, kTituloComposiciones), -1);
}

TEST_P(ComposicionesPrueba, UnaComposicionSeGrabaEnteraSeModificaSeCopiaYSeElimina)
{
    // Saving also orders and renumbers: B, a gap and A are stored as 001 A and 002 B, whatever
    // numbers the table carried.
    ASSERT_TRUE(grabo(QStringLiteral("P"), items({"B", "", "A"}), true));
    EXPECT_EQ(guardadas(QStringLiteral("P")), (QStringList{"001 A", "002 B"}));
    const auto leidas = CO::LeoComposicion(QStringLiteral("P"), Gestion());
    ASSERT_EQ(leidas.size(), 2u);
    EXPECT_DOUBLE_EQ(leidas[0].cantidad, 1.5);
    EXPECT_DOUBLE_EQ(leidas[0].unidades, 10);
    const auto mostrados = CO::ItemsDe(leidas, Gestion());
    EXPECT_EQ(mostrados[1].descripcion, QStringLiteral("Art B"));
    EXPECT_EQ(mostrados[1].cantidad, QStringLiteral("1,50"));

    // A modification takes the first item away and adds one; a copy writes another product.
    std::vector<CO::Item> cambiados = mostrados;
    // Blanking row 0 removes A, and C goes in at row 5 as 006 with blank rows before it; the save
    // closes the gaps, leaving 001 B and 002 C.
    cambiados[0] = {};
    cambiados[5] = {QStringLiteral("006"), QStringLiteral("C"), {}, {}, QStringLiteral("2")};
    ASSERT_TRUE(grabo(QStringLiteral("P"), cambiados, false));
    EXPECT_EQ(guardadas(QStringLiteral("P")), (QStringList{"001 B", "002 C"}));
    ASSERT_TRUE(grabo(QStringLiteral("Q"),
                      CO::ItemsDe(CO::LeoComposicion(QStringLiteral("P"), Gestion()), Gestion()),
                      true));
    EXPECT_EQ(guardadas(QStringLiteral("Q")), (QStringList{"001 B", "002 C"}));

    // Every item taken away is no composition to keep under a modification.
    dialogos.olvido();
    // An empty list still builds a full table of blank rows. The refusal must leave the stored
    // composition untouched.
    EXPECT_FALSE(grabo(QStringLiteral("P"), items({}), false));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La composición no tiene items."));
    EXPECT_EQ(guardadas(QStringLiteral("P")), (QStringList{"001 B", "002 C"}));

    ASSERT_TRUE(CO::Elimino(QStringLiteral("P"), Gestion()));
    EXPECT_TRUE(guardadas(QStringLiteral("P")).isEmpty());
    // Four entries for five save or delete calls: the refused save leaves no trace. N is a new
    // composition, M a modification and E a deletion.
    EXPECT_EQ(auditadas(), (QStringList{"N P", "M P", "N Q", "E P"}));
}

TEST_P(ComposicionesPrueba, LaSegundaModificacionDeUnProductoSabeQueOtroPuestoLoCambio)
{
    ASSERT_TRUE(grabo(QStringLiteral("P"), items({"A", "B"}), true));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Both workstations read P before either one saves. Once the other has saved A and C, this
    // reading of A and B no longer matches the table, and the save that relies on it is refused.
    const auto mias = CO::LeoComposicion(QStringLiteral("P"), Gestion());
    std::vector<CO::Fila> suyas;
    otro.actuo([&] { suyas = CO::LeoComposicion(QStringLiteral("P"), Gestion()); });

    otro.actuo([&] {
        std::vector<CO::Item> v = items({"A", "C"});
        EXPECT_TRUE(
            CO::Grabo(QStringLiteral("P"), 10, v, suyas, false, Gestion(), kTituloComposiciones));
    });
    dialogos.olvido();
    std::vector<CO::Item> v = items({"B"});
    const auto r =
        CO::Grabo(QStringLiteral("P"), 10, v, mias, false, Gestion(), kTituloComposiciones);
    EXPECT_TRUE(r.porOtroPuesto());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto modificó la Composición del Producto P mientras lo editaba")))
        << dialogos.mostrados().last().texto.toStdString();
    EXPECT_EQ(guardadas(QStringLiteral("P")), (QStringList{"001 A", "002 C"}));

    // A new composition for a product another workstation composed meanwhile is refused too.
    dialogos.olvido();
    std::vector<CO::Item> nueva = items({"B"});
    // An empty previous reading states that P had no composition, yet two rows are stored, so the
    // save is refused as another workstation's change.
    EXPECT_TRUE(CO::Grabo(QStringLiteral("P"), 10, nueva, {}, true, Gestion(), kTituloComposiciones)
                    .porOtroPuesto());
    EXPECT_EQ(guardadas(QStringLiteral("P")), (QStringList{"001 A", "002 C"}));
}

TEST_P(ComposicionesPrueba, LaEstructuraBajaUnNivelPorComposicionYMarcaElCiclo)
{
    ASSERT_TRUE(grabo(QStringLiteral("P"), items({"A", "K"}), true));
    ASSERT_TRUE(grabo(QStringLiteral("K"), items({"B", "L"}), true));
    // L contains K, which already contains L. The walk from P goes P, K, L and meets K again at
    // level 3, where it is marked and not opened; otherwise it would never end.
    ASSERT_TRUE(grabo(QStringLiteral("L"), items({"K"}), true));
    QStringList filas;
    // Each row is flattened to product, level, raw material, description and N for bold. Only the
    // heading row carries the product, and raw materials gain two dots per level below the first.
    for (const CO::FilaEstructura &f :
         CO::Estructura(QStringLiteral("P"), QStringLiteral("P"), Gestion()))
        filas << QStringList{f.producto, f.nivel, f.materiaPrima, f.descripcion,
                             f.negrita ? QStringLiteral("N") : QString()}
                     .join(QLatin1Char('|'));
    EXPECT_EQ(filas, (QStringList{
                         "P|..........||Art P|N",
                         "|1.........|A|Art A|",
                         "|1.........|K|Composición|N",
                         "|.2........|..B|Art B|",
                         "|.2........|..L|Composición|N",
                         "|..3.......|....K (ciclo)|Composición|N",
                     }));
    // K and L are products with compositions of their own, so fourteen rows are expected here
    // against the six of P alone.
    EXPECT_EQ(CO::Estructura({}, {}, Gestion()).size(), 6u + 5u + 3u)
        << "without bounds every product is listed";
}

// TEST_P bodies run only when their suite is instantiated. ArmoNivel is a plain TEST, as it needs
// no database.
TMOX_MOTORES_DE_PRUEBA(ComposicionesPrueba);

} // namespace
