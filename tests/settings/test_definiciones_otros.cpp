// Statistics, projection and aging groups and auxiliary fields: their rows character by
// character on SQLite and on PostgreSQL, and entries written all or none.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DefinicionesOtros.h"
#include "EmpresaDePrueba.h"
#include "TablasIniciales.h"

#include <QScopeGuard>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// Builds the four stored rows of a statistic in memory and reads them back, with no database
// involved. The expected strings fix the layout by position, so a change of any width in
// ArmoEstadistica or LeoEstadistica breaks them here before it can misread rows that are already
// stored.
TEST(DefinicionesOtros, EstadisticaNivelesYFormulasCortanElResto)
{
    DefinicionesOtros::Estadistica e;
    e.titulo = QStringLiteral("Ventas por cliente");
    e.campos[0] = {QStringLiteral("D"), QStringLiteral("Total")};
    e.campos[1] = {QStringLiteral("2"), QStringLiteral("Bultos de venta")};
    // Zero digits in the third level end the list: "Oculto" has 4 digits of its own and is still
    // dropped, because the level before it is unused. The formulas below follow the same rule,
    // where a blank operation in the second one drops the "+" of the third.
    e.niveles = {{{2, QStringLiteral("Zona")},
                  {3, QStringLiteral("Cliente")},
                  {0, QStringLiteral("Sobra")},
                  {4, QStringLiteral("Oculto")}}};
    e.formulas[0] = {3, 1, QStringLiteral("/"), 2, true};
    e.formulas[1] = {1, 1, QStringLiteral(" "), 1, false};
    e.formulas[2] = {4, 1, QStringLiteral("+"), 2, false};
    // These stand for what the table already holds. The last two rows are full of x and y, so any
    // position that ArmoEstadistica left untouched would show up as a letter in the comparisons of
    // f[2] and f[3], which expect blanks up to 100 characters.
    const std::array<QString, 4> guardadas{
        {QString(), QString(), QString(100, QLatin1Char('x')), QString(100, QLatin1Char('y'))}};
    const std::array<QString, 4> f = DefinicionesOtros::ArmoEstadistica(e, guardadas);
    EXPECT_EQ(f[0], QStringLiteral("Ventas por cliente").leftJustified(100));
    // Each field takes 12 characters, one of code and 11 of title. "D" and "Total" are followed by
    // six blanks, and "Bultos de venta" is cut to "Bultos de v", which makes the 24 characters
    // compared here.
    EXPECT_EQ(f[1].left(24), QStringLiteral("DTotal      2Bultos de v"));
    // From the level without digits on, and from the formula without operation on, blanks.
    EXPECT_EQ(f[2], QStringLiteral("02Zona    03Cliente").leftJustified(100));
    // One character each for the result, first operand, operation and second operand, then T when
    // the formula works on totals: 3, 1, /, 2 and true give "31/2T". The levels in the row before
    // use two digits and eight characters of title, so "02Zona" is filled to ten.
    EXPECT_EQ(f[3], QStringLiteral("31/2T").leftJustified(100));
    // The statistic was given no letters of its own, so the V, M and A of the prefix are the
    // defaults of the type. The same three are passed to the reading below.
    EXPECT_EQ(DefinicionesOtros::PrefijoEstadistica(e), QStringLiteral("SI301VMA"));

    const DefinicionesOtros::Estadistica leida = DefinicionesOtros::LeoEstadistica(
        QStringLiteral("V"), QStringLiteral("M"), QStringLiteral("A"), f);
    EXPECT_EQ(leida.titulo, e.titulo);
    // The round trip loses what did not fit: the title comes back with its 11 stored characters,
    // not with the 15 that were typed.
    EXPECT_EQ(leida.campos[1].titulo, QStringLiteral("Bultos de v"));
    EXPECT_EQ(leida.niveles[1].digitos, 3);
    EXPECT_EQ(leida.niveles[3].digitos, 0);
    EXPECT_EQ(leida.formulas[0].operacion, QStringLiteral("/"));
    EXPECT_TRUE(leida.formulas[0].porTotales);
    EXPECT_EQ(leida.formulas[2].operacion, QStringLiteral(" "));
    // A short or garbled row reads padded, the spins at their minimum.
    const DefinicionesOtros::Estadistica rara = DefinicionesOtros::LeoEstadistica(
        QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("B"),
        {QStringLiteral("Corta"), QString(), QStringLiteral("9xNivel   99"),
         QStringLiteral("0a%9")});
    EXPECT_EQ(rara.titulo, QStringLiteral("Corta"));
    // The second row is an empty string, yet the code reads as one blank and not as empty, because
    // the row is padded before it is cut into fields.
    EXPECT_EQ(rara.campos[0].codigo, QStringLiteral(" "));
    // "9x" is no number, so the first level falls back to the minimum. Its title takes the next
    // eight characters, "Nivel" and three blanks, which puts "99" exactly where the digits of the
    // second level are read.
    EXPECT_EQ(rara.niveles[0].digitos, DefinicionesOtros::kMinimoDigitos);
    EXPECT_EQ(rara.niveles[1].digitos, DefinicionesOtros::kMinimoDigitos)
        << "99 is past the spin's range";
    // In "0a%9" the result, the operation and the second operand are all replaced: 0 and 9 read as
    // the minimum field and "%" as a blank operation. A row damaged in the table can therefore
    // still be loaded into the window's controls.
    EXPECT_EQ(rara.formulas[0].resultado, DefinicionesOtros::kMinimoCampo);
    EXPECT_EQ(rara.formulas[0].operacion, QStringLiteral(" "));
    EXPECT_EQ(rara.formulas[0].operando2, DefinicionesOtros::kMinimoCampo);
}

TEST(DefinicionesOtros, ReglaDeTiposDeCamposAuxiliares)
{
    // The type goes in, the next three members are the values expected after the rule, and the
    // three flags say which controls the user may still edit.
    struct Caso
    {
        const char *tipo;
        int digitos, decimales;
        const char *tabla;
        bool editaDigitos, editaDecimales, editaTabla;
    };
    const Caso casos[] = {{"N", 10, 2, "", true, true, false},
                          {"A", 15, 0, "20", true, false, true},
                          {"F", 8, 0, "", false, false, false},
                          {"B", 1, 0, "", false, false, false}};
    for (const Caso &caso : casos) {
        // Every case starts with 2 decimals and table "20", so a value the type does not use has
        // to be cleared actively. F and B start from 15 digits and must end at 8 and 1, while N
        // keeps its 10 and A its 15.
        DefinicionesOtros::CampoAuxiliar c{QStringLiteral("Campo"), QString::fromLatin1(caso.tipo),
                                           caso.tipo[0] == 'N' ? 10 : 15, 2, QStringLiteral("20")};
        // The rule has two results: it corrects the field passed to it in place and returns what
        // may be edited. Both are checked, since a locked control showing a stale value would
        // still be saved.
        const DefinicionesOtros::ReglaTipo r = AplicoReglaTipo(c);
        SCOPED_TRACE(caso.tipo);
        EXPECT_EQ(c.digitos, caso.digitos);
        EXPECT_EQ(c.decimales, caso.decimales);
        EXPECT_EQ(c.tabla, QString::fromLatin1(caso.tabla));
        EXPECT_EQ(r.digitos, caso.editaDigitos);
        EXPECT_EQ(r.decimales, caso.editaDecimales);
        EXPECT_EQ(r.tabla, caso.editaTabla);
    }
}

class DefinicionesEnBase : public EmpresaDePrueba
{
protected:
    // Inserts a row directly, without the save under test, so a test can begin from text of its
    // own choosing. An ASSERT in a helper returns from the helper alone; the test that called it
    // goes on, marked as failed.
    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
};

TEST_P(DefinicionesEnBase, EstadisticaSusCuatroFilasYNingunaOtra)
{
    DefinicionesOtros::Estadistica e;
    e.titulo = QStringLiteral("Por cliente");
    ASSERT_TRUE(DefinicionesOtros::GraboEstadistica(e, QStringLiteral("Estadísticas")));
    // The copy differs just in its grouping letter, which is the last one of the key prefix:
    // SI301VMA against SI301VMB. It shows that reading or deleting one statistic does not reach
    // the rows of its neighbour.
    DefinicionesOtros::Estadistica otra = e;
    otra.agrupacion = QStringLiteral("B");
    ASSERT_TRUE(DefinicionesOtros::GraboEstadistica(otra, QStringLiteral("Estadísticas")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI301VMA")),
              (QStringList{QStringLiteral("SI301VMA0"), QStringLiteral("SI301VMA1"),
                           QStringLiteral("SI301VMA2"), QStringLiteral("SI301VMA3")}));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI301VMA0")), QStringLiteral("Por cliente"));
    // The level row exists with nothing but blanks in it. A statistic without levels still stores
    // its four rows, and the text compared here carries no trailing blanks although the rows are
    // built 100 characters wide.
    EXPECT_TRUE(funcionTablas(QStringLiteral("SI301VMA2")).isEmpty());
    DefinicionesOtros::Estadistica leida;
    ASSERT_TRUE(DefinicionesOtros::LeoEstadistica(QStringLiteral("V"), QStringLiteral("M"),
                                                  QStringLiteral("A"), leida));
    EXPECT_EQ(leida.titulo, QStringLiteral("Por cliente"));
    ASSERT_TRUE(DefinicionesOtros::EliminoEstadistica(e, QStringLiteral("Estadísticas")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI301VMA")).isEmpty());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI301VMB")).size(), 4);
}

TEST_P(DefinicionesEnBase, AnEntryRowDeletedByAnotherWorkstationDuringTheSaveWritesNothing)
{
    DefinicionesOtros::Estadistica e;
    e.titulo = QStringLiteral("Por cliente");
    ASSERT_TRUE(DefinicionesOtros::GraboEstadistica(e, QStringLiteral("Estadísticas")));
    // Another workstation deletes the entry's second row once the save has read every row and
    // before it writes them.
    clsConexion otra;
    abro(otra);
    int lecturas = 0;
    // The counter moves just for the reads of a row's text, and the condition is true once, at the
    // fourth. By returning no error the interceptor lets every statement through, so the save
    // fails for what it finds in the table and not for a simulated fault.
    ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        if (sentencia.contains(QStringLiteral("SELECT TABLAS.FUNCION")) && ++lecturas == 4) {
            EXPECT_TRUE(otra.Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE=?"),
                                     {QStringLiteral("SI301VMA1")}));
        }
        return std::nullopt;
    });
    // The interceptor holds references to the local counter and connection. The guard is declared
    // after both, so it is destroyed first and the shared connection does not keep a callback to
    // variables that are gone, even when an ASSERT leaves the test early.
    const auto sinInterceptor = qScopeGuard([] { ConexionGestion->setInterceptor({}); });
    DefinicionesOtros::Estadistica cambiada = e;
    cambiada.titulo = QStringLiteral("Por zona");
    dialogos.olvido();
    EXPECT_FALSE(DefinicionesOtros::GraboEstadistica(cambiada, QStringLiteral("Estadísticas")));
    // Proves that the deletion happened at the intended moment. If the save read its rows with
    // other statements, the interceptor would not fire and the checks below would say nothing
    // about the race.
    ASSERT_EQ(lecturas, 4);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("El registro ya no existe"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI301VMA0")), QStringLiteral("Por cliente"))
        << "the rows written before the missing one are rolled back";
    // The missing row is not inserted again: a save that found the row when it read it must update
    // it, and gives up the whole entry when it is gone.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI301VMA")),
              (QStringList{QStringLiteral("SI301VMA0"), QStringLiteral("SI301VMA2"),
                           QStringLiteral("SI301VMA3")}));
}

TEST_P(DefinicionesEnBase, GrupoDeProyeccionSiempreSieteFilas)
{
    DefinicionesOtros::Grupo g;
    g.codigo = QStringLiteral("1");
    g.descripcion = QStringLiteral("Mensual");
    g.calendario = true;
    g.columnas[0] = {QStringLiteral("30"), QStringLiteral("A 30 dias")};
    g.columnas[1] = {QStringLiteral("60"), QStringLiteral("A 60 dias")};
    // A limit that is no number of three digits is refused, nothing written.
    DefinicionesOtros::Grupo mal = g;
    // The limit is refused before anything is written, although the two columns ahead of it are
    // valid. The count of one dialog below also shows that the user is told once.
    mal.columnas[2] = {QStringLiteral("12a"), {}};
    EXPECT_FALSE(
        DefinicionesOtros::GraboGrupo(QStringLiteral("SI221"), mal, QStringLiteral("Proyección")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI221")).isEmpty());
    {
        // Seven reads, then seven writes: the fifth write refused leaves none.
        ConexionQueFalla falla(*ConexionGestion, 12);
        EXPECT_FALSE(DefinicionesOtros::GraboGrupo(QStringLiteral("SI221"), g,
                                                   QStringLiteral("Proyección")));
        // Makes sure that the refused statement was reached. With fewer than 12 statements the
        // save would have run untouched and the empty table checked next would have another cause.
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI221")).isEmpty());

    ASSERT_TRUE(
        DefinicionesOtros::GraboGrupo(QStringLiteral("SI221"), g, QStringLiteral("Proyección")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI221 1")).size(), 7);
    // The code "1" is right-aligned in two characters, so the key is SI221, a blank, 1 and the
    // number of the row. Row 0 holds the description in 30 characters and the calendar flag after
    // them; rows 1 to 6 hold the columns.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI221 10")),
              QStringLiteral("Mensual").leftJustified(30) + QStringLiteral("S"));
    // The limit is stored in three digits with zeros in front, "30" as "030", followed by a blank
    // and the title. Reading does not take the zeros off, which is why "060" is expected further
    // down.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI221 11")), QStringLiteral("030 A 30 dias"));
    EXPECT_TRUE(funcionTablas(QStringLiteral("SI221 16")).isEmpty()) << "an empty column is blanks";
    DefinicionesOtros::Grupo leido;
    // The reading gets the code already filled to two characters, while the deletion below is
    // given a plain "1" and still finds the same rows.
    ASSERT_TRUE(DefinicionesOtros::LeoGrupo(QStringLiteral("SI221"), QStringLiteral(" 1"), leido));
    EXPECT_TRUE(leido.calendario);
    EXPECT_EQ(leido.columnas[1].limite, QStringLiteral("060"));
    EXPECT_EQ(leido.columnas[1].titulo, QStringLiteral("A 60 dias"));
    // Aging is the same layout in its own family.
    ASSERT_TRUE(
        DefinicionesOtros::GraboGrupo(QStringLiteral("SI231"), g, QStringLiteral("Antiguedad")));
    ASSERT_TRUE(DefinicionesOtros::EliminoGrupo(QStringLiteral("SI221"), QStringLiteral("1"),
                                                QStringLiteral("Proyección")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI221")).isEmpty());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI231")).size(), 7);
}

// The analyses a new company is given are groups as this window writes and reads them: their
// seven rows and nothing else under the family, every column read back.
TEST_P(DefinicionesEnBase, LosAnalisisDeUnaEmpresaNuevaSeLeenComoGrupos)
{
    ASSERT_TRUE(TablasIniciales::Grabo(*ConexionGestion));
    for (const auto &[familia, descripcion, primera] :
         {std::tuple{"SI221", "Proyección a 30, 60 y 90 Días", "A 30 Días"},
          std::tuple{"SI231", "Antigüedad a 30, 60 y 90 Días", "Hasta 30 Días"}}) {
        SCOPED_TRACE(familia);
        EXPECT_EQ(clavesTablas(QLatin1String(familia)).size(), 7);
        DefinicionesOtros::Grupo g;
        // Here the code is "01", with a zero and not a blank in front, unlike the " 1" of the
        // previous test. The two make different keys, so the code has to be given as it was
        // stored.
        ASSERT_TRUE(DefinicionesOtros::LeoGrupo(QLatin1String(familia), QStringLiteral("01"), g));
        EXPECT_EQ(g.descripcion, QString::fromUtf8(descripcion));
        QStringList limites;
        for (const DefinicionesOtros::Columna &c : g.columnas)
            limites << c.limite;
        // Four columns are in use and two are blank. The blank ones must read as empty limits and
        // not as "000", or the analysis would seem to have two more columns.
        EXPECT_EQ(limites,
                  (QStringList{QStringLiteral("030"), QStringLiteral("060"), QStringLiteral("090"),
                               QStringLiteral("999"), QString(), QString()}));
        EXPECT_EQ(g.columnas[0].titulo, QString::fromUtf8(primera));
        EXPECT_EQ(g.columnas[3].titulo, QStringLiteral("Más de 90"));
    }
}

// What a new company's lists offer first is stored whole in its field's width, so that every
// list shows it as it was named.
TEST_P(DefinicionesEnBase, LosNombresDeUnaEmpresaNuevaCabenEnSusCampos)
{
    ASSERT_TRUE(TablasIniciales::Grabo(*ConexionGestion));
    for (const auto &[clave, nombre] :
         {std::pair{"SI15101", "Dep. Central"}, std::pair{"SI021CCF", "Cons. Final"},
          std::pair{"SI021CRI", "Resp. Inscripto"}, std::pair{"SI20101", "Lista General"},
          std::pair{"SI341CH", "Cheq. Terceros"}, std::pair{"SI75100001", "Administración"},
          std::pair{"SI65101", "Pendiente"}}) {
        SCOPED_TRACE(clave);
        // Cutting at 15 before comparing makes a longer name fail. "Resp. Inscripto" uses exactly
        // 15 characters, so one more letter in it would already be lost in the lists.
        EXPECT_EQ(funcionTablas(QLatin1String(clave)).left(15).trimmed(),
                  QString::fromUtf8(nombre));
    }
}

TEST_P(DefinicionesEnBase, CadaCampoAuxiliarEnSuNumero)
{
    // After 20 characters of name come the type, two digits of length, one of decimals and two of
    // table: "A15002" is type A, length 15, no decimals, table 02. The second row stops after its
    // length and must be read as well.
    fila(QStringLiteral("SI511C01"),
         QStringLiteral("Rubro").leftJustified(20) + QStringLiteral("A15002"));
    fila(QStringLiteral("SI511C03"),
         QStringLiteral("Alta").leftJustified(20) + QStringLiteral("F08"));
    std::array<DefinicionesOtros::CampoAuxiliar, 4> campos =
        DefinicionesOtros::LeoCamposAuxiliares(QStringLiteral("C"));
    EXPECT_EQ(campos[0].leyenda, QStringLiteral("Rubro"));
    EXPECT_EQ(campos[0].digitos, 15);
    EXPECT_EQ(campos[0].tabla, QStringLiteral("02"));
    EXPECT_TRUE(campos[1].leyenda.isEmpty()) << "field 02 does not exist";
    EXPECT_EQ(campos[2].leyenda, QStringLiteral("Alta"));
    EXPECT_EQ(campos[2].tipo, QStringLiteral("F"));

    // Saved back, field 03 stays 03, next to its values in AUXILIAR3.
    campos[0].digitos = 25;
    ASSERT_TRUE(DefinicionesOtros::GraboCamposAuxiliares(QStringLiteral("C"), campos,
                                                         QStringLiteral("Campos Auxiliares")));
    ASSERT_EQ(dialogos.mostrados().size(), 1) << "the 20-character warning";
    EXPECT_EQ(clavesTablas(QStringLiteral("SI511C")),
              (QStringList{QStringLiteral("SI511C01"), QStringLiteral("SI511C03")}));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI511C01")),
              QStringLiteral("Rubro").leftJustified(20) + QStringLiteral("A25002"));
    // The short "F08" is completed on saving with its decimals, "F080"; the table that a date does
    // not use leaves no visible text.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI511C03")),
              QStringLiteral("Alta").leftJustified(20) + QStringLiteral("F080"));

    // More than 30 characters: nothing written.
    campos[0].digitos = 31;
    // The cleared name would delete field 03 if the save went on. Both rows are still there
    // afterwards, so the length of field 01 is checked before any field is written or deleted.
    campos[2].leyenda.clear();
    EXPECT_FALSE(DefinicionesOtros::GraboCamposAuxiliares(QStringLiteral("C"), campos,
                                                          QStringLiteral("Campos Auxiliares")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI511C")).size(), 2);
    // A name cleared deletes its field and no other.
    campos[0].digitos = 20;
    ASSERT_TRUE(DefinicionesOtros::GraboCamposAuxiliares(QStringLiteral("C"), campos,
                                                         QStringLiteral("Campos Auxiliares")));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI511C")), QStringList{QStringLiteral("SI511C01")});
    ASSERT_TRUE(DefinicionesOtros::EliminoCamposAuxiliares(QStringLiteral("C"),
                                                           QStringLiteral("Campos Auxiliares")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI511C")).isEmpty());
}

// Instantiates the parameterised tests for the engines of the suite. GoogleTest does not run a
// TEST_P without an instantiation, so a fixture added here needs its own line.
TMOX_MOTORES_DE_PRUEBA(DefinicionesEnBase);

} // namespace
