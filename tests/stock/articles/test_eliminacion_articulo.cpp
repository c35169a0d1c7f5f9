// The article's deletion on SQLite and on PostgreSQL: what refuses it, what it takes with it,
// and that a deletion failing half-way leaves everything as it was.

#include "ClsArticulo.h"
#include "ConexionQueFalla.h"
#include "FilasDeArticulo.h"
#include "GrabacionArticulo.h"

#include <climits>

namespace {

// Fixture whose tests share one article object on the test connection. The tests delete through
// this object by passing a number, so it need not hold the article being deleted, except where a
// blank argument makes the check fall back on its current record.
class EliminacionArticulo : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        // A skip or a fatal assertion in the base SetUp only returns from that function, so
        // control comes back here. Without this check the connection would be dereferenced even
        // though the base had not finished preparing it.
        if (IsSkipped() || HasFatalFailure())
            return;
        articulo.setConexionActiva(*ConexionGestion);
    }
    // Saves a new article through a separate object, which leaves the record held by the shared
    // one alone. The ASSERT inside returns from this helper only; the calling test carries on.
    void alta(const QString &numero)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    ClsArticulo articulo;
};

// Each row that keeps the article, in the order of the checks, with the refusal it gives.
struct Impedimento
{
    const char *tabla;
    const char *columna;
    // Null leaves TIPO out of the inserted row. With a value, it tells the order refusal from the
    // delivery note one, since both live in PDITEMS.
    const char *tipo; // PDITEMS only
    // UTF-8 text, hence fromUtf8 where the table and column names use fromLatin1. The number
    // replaces %1, and the tests append the closing sentence that the refusals share.
    const char *mensaje;
};

const Impedimento kImpedimentos[] = {
    {"ITITEMS", "ARTICULO", nullptr, "Articulo %1 Con Movimientos de Stock."},
    {"OCITEMS", "ARTICULO", nullptr, "Artículo %1 Con Ordenes de Compra."},
    {"PDITEMS", "ARTICULO", "P", "Artículo %1 Con Pedidos."},
    {"PDITEMS", "ARTICULO", "R", "Artículo %1 Con Remitos."},
    {"DESPACHO", "ARTICULO", nullptr, "Artículo %1 Con Despachos."},
    {"NROSERIE", "ARTICULO", nullptr, "Artículo %1 Con Numero de Serie."},
    {"OIITEMS", "ARTICULO", nullptr, "Artículo %1 Con Ordenes de Importación."},
    {"COMPOSIC", "PRODUCTO", nullptr, "Artículo %1 Con Composición o Formula."},
    {"COMPOSIC", "MATPRIMA", nullptr, "Artículo %1 incluido en Composición o Formula."},
    {"REQITEMS", "ARTICULO", nullptr, "Artículo %1 Con Requerimientos."},
};

// Each refusal gets an article of its own with a single impeding row, so a refusal can only come
// from that row and not from one left by an earlier round.
TEST_P(EliminacionArticulo, CadaUnaDeLasDiezComprobacionesLaImpideConSuMensaje)
{
    int n = 0;
    for (const Impedimento &i : kImpedimentos) {
        const QString numero = QStringLiteral("IMP-%1").arg(++n);
        alta(numero);
        // The control: the fresh article passes, so the refusals below are due to the row inserted
        // next.
        EXPECT_TRUE(articulo.VerificarEliminacion(numero, true)) << i.mensaje;
        QVariantMap extra;
        if (i.tipo)
            extra.insert(QStringLiteral("TIPO"), QString::fromLatin1(i.tipo));
        fila(QString::fromLatin1(i.tabla), QString::fromLatin1(i.columna), numero, extra);
        // The previous round left its message recorded, and the emptiness and single-message
        // checks below count from zero.
        dialogos.olvido();
        EXPECT_FALSE(articulo.VerificarEliminacion(numero, false)) << i.mensaje;
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no message when none is asked for";
        EXPECT_FALSE(articulo.VerificarEliminacion(numero, true)) << i.mensaje;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << i.mensaje;
        // For the first row this is "Articulo IMP-1 Con Movimientos de Stock. No puede ser
        // Eliminado.", compared to the letter, missing accent included.
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QString::fromUtf8(i.mensaje).arg(numero) +
                      QStringLiteral(" No puede ser Eliminado."));
        EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Verificando Eliminación"));
    }
    // A bill of materials that names the article as a substitute only, and the article of a
    // blank argument: the current number.
    alta(QStringLiteral("SUS-1"));
    // SUSTITUTO has no entry of its own in the table of refusals, because it gives the same
    // message as MATPRIMA.
    fila(QStringLiteral("COMPOSIC"), QStringLiteral("SUSTITUTO"), QStringLiteral("SUS-1"));
    ASSERT_TRUE(articulo.Leer(QStringLiteral("SUS-1")));
    EXPECT_FALSE(articulo.VerificarEliminacion({}, true));
    // The last message is taken because the loop's final one is still recorded; nothing has been
    // cleared since.
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Artículo SUS-1 incluido en Composición o Formula. No puede ser "
                             "Eliminado."));
    // A quotation does not keep the article.
    alta(QStringLiteral("PRE-1"));
    // Of the PDITEMS rows only types P and R refuse the deletion, so the check has to filter by
    // TIPO and not just look for the article.
    fila(QStringLiteral("PDITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("PRE-1"),
         {{QStringLiteral("TIPO"), QStringLiteral("E")}});
    EXPECT_TRUE(articulo.VerificarEliminacion(QStringLiteral("PRE-1"), true));
}

// Every table the deletion empties of the article, in its order.
struct Cascada
{
    const char *tabla;
    const char *columna;
};
// Twenty entries, one DELETE each, which is where the 20 in the statement count comes from; a
// table added to the cascade needs an entry here and a new count there. COMPOSIC appears three
// times because the article can be named in three columns.
const Cascada kCascada[] = {
    {"LISTAS", "ARTICULO"},    {"DESCRIPCIONES", "ARTICULO"}, {"DEPOSITOS", "ARTICULO"},
    {"STOCK", "ARTICULO"},     {"COMPOSIC", "PRODUCTO"},      {"COMPOSIC", "MATPRIMA"},
    {"COMPOSIC", "SUSTITUTO"}, {"ITITEMS", "ARTICULO"},       {"ITSERIE", "ARTICULO"},
    {"DESPACHO", "ARTICULO"},  {"INVENTAR", "ARTICULO"},      {"OCITEMS", "ARTICULO"},
    {"OIITEMS", "ARTICULO"},   {"NROSERIE", "ARTICULO"},      {"ORDPROD", "ARTICULO"},
    {"PDITEMS", "ARTICULO"},   {"RCAITEMS", "ARTICULO"},      {"REQITEMS", "ARTICULO"},
    {"RPAITEMS", "ARTICULO"},  {"ARTICULO", "NUMERO"},
};
// Seven further deletions that run only when the installation is RUMB; CONDFACTI takes two of
// them, one per column.
const Cascada kCascadaRumb[] = {{"CONDFACTI", "ARTICULO"},  {"CONDFACTI", "ARTABONO"},
                                {"LOGPREFACT", "ARTICULO"}, {"MANIFI", "ARTICULO"},
                                {"MANIFNACI", "ARTICULO"},  {"RESIDUO", "ARTICULO"},
                                {"SERVRECI", "PRODUCTO"}};

TEST_P(EliminacionArticulo, LaEliminacionVaciaCadaTablaQueLoNombraYSegunLaInstalacionLasSuyas)
{
    struct Caso
    {
        const char *instalacion;
        bool rumb;
        bool mego;
    };
    for (const Caso &caso :
         {Caso{"", false, false}, Caso{"RUMB", true, false}, Caso{"MEGO", false, true}}) {
        const QString numero = QStringLiteral("CAS-") + QLatin1String(caso.instalacion);
        const QString otro = numero + QStringLiteral("-OTRO");
        // The installation name on the connection selects the extra tables, so it has to be set
        // before the deletion runs.
        ConexionGestion->NMOD = QString::fromLatin1(caso.instalacion);
        for (const QString &n : {numero, otro}) {
            // ARTICULO is left out because alta writes that row below; a second one would spoil
            // the count of 1 expected for the other article.
            for (const Cascada &c : kCascada)
                if (QLatin1String(c.tabla) != QLatin1String("ARTICULO"))
                    fila(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), n);
            for (const Cascada &c : kCascadaRumb)
                fila(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), n);
            fila(QStringLiteral("RARTPROV"), QStringLiteral("ARTICULO"), n);
            fila(QStringLiteral("SUSTITUTOS"), QStringLiteral("ARTICULO"), n);
            alta(n);
        }
        {
            // With INT_MAX as the failing step no statement is ever made to fail, and the object
            // serves just to record them. The block ends its life before the counts below.
            ConexionQueFalla sentencias(*ConexionGestion, INT_MAX);
            // The article has rows in ITITEMS, OCITEMS and others that would make the verification
            // refuse, yet this call succeeds: it is the bare cascade. The checks belong to
            // GrabacionArticulo::Eliminar, used in the tests below.
            ASSERT_TRUE(articulo.Eliminar(numero)) << caso.instalacion;
            // 20 statements in the plain case, 27 for RUMB and 21 for MEGO. The exact count also
            // catches a deletion sent to a table the installation does not use.
            EXPECT_EQ(sentencias.sentencias().size(),
                      20 + (caso.rumb ? 7 : 0) + (caso.mego ? 1 : 0));
        }
        for (const Cascada &c : kCascada) {
            const QString t = QString::fromLatin1(c.tabla), col = QString::fromLatin1(c.columna);
            // Counting by column matters for COMPOSIC, where each number was given three rows, one
            // in each column.
            EXPECT_EQ(cuenta(t, col, numero), 0) << c.tabla << "." << c.columna;
            EXPECT_EQ(cuenta(t, col, otro), 1) << "another article's rows stay: " << c.tabla;
        }
        for (const Cascada &c : kCascadaRumb)
            EXPECT_EQ(cuenta(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), numero),
                      caso.rumb ? 0 : 1)
                << caso.instalacion << " " << c.tabla << "." << c.columna;
        EXPECT_EQ(cuenta(QStringLiteral("RARTPROV"), QStringLiteral("ARTICULO"), numero),
                  caso.mego ? 0 : 1);
        EXPECT_EQ(cuenta(QStringLiteral("SUSTITUTOS"), QStringLiteral("ARTICULO"), numero), 1)
            << "substitutes are not the deletion's";
    }
}

// The rows an article may have and still be deleted: those of the tables that do not keep it.
bool LoRetiene(const Cascada &c)
{
    // Compares table and column but not TIPO, so PDITEMS counts as keeping the article whatever
    // the type of the row.
    for (const Impedimento &i : kImpedimentos)
        if (QLatin1String(i.tabla) == QLatin1String(c.tabla) &&
            QLatin1String(i.columna) == QLatin1String(c.columna))
            return true;
    // COMPOSIC is excluded whole, since a SUSTITUTO row also refuses the deletion without being
    // listed above. ARTICULO is excluded because alta already writes that row. Nine tables are
    // left to fill.
    return QLatin1String(c.tabla) == QLatin1String("COMPOSIC") ||
           QLatin1String(c.tabla) == QLatin1String("ARTICULO");
}

TEST_P(EliminacionArticulo, UnaEliminacionQueFallaAMitadDeLaCascadaNoCambiaNada)
{
    const auto altaConFilas = [&](const QString &numero) {
        alta(numero);
        for (const Cascada &c : kCascada)
            if (!LoRetiene(c))
                fila(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), numero);
    };
    // Where the stock movements' rows go in the cascade, from a deletion of a twin article.
    altaConFilas(QStringLiteral("FAL-0"));
    // Declared outside the block because the second deletion uses the step measured here.
    // Measuring it keeps the test valid when the number of statements before the cascade changes.
    qsizetype paso = 0;
    {
        ConexionQueFalla sentencias(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(GrabacionArticulo::Eliminar(articulo, QStringLiteral("FAL-0")));
        const QStringList hechas = sentencias.sentencias();
        // The DELETE condition is needed because the checks look at ITITEMS before the cascade
        // does, and a match on the table name alone would stop at them.
        for (paso = 0; paso < hechas.size(); ++paso)
            if (hechas.at(paso).startsWith(QStringLiteral("DELETE")) &&
                hechas.at(paso).contains(QStringLiteral("ITITEMS")))
                break;
        // A search that finds nothing ends with paso equal to the size, and the second deletion
        // would then fail at no known statement.
        ASSERT_LT(paso, hechas.size());
        ++paso; // the failing statement counts from one
    }
    const QString numero = QStringLiteral("FAL-1");
    // The same rows as the twin, so that the same sequence of statements runs and the measured
    // step falls on the same DELETE.
    altaConFilas(numero);
    {
        // ITITEMS is eighth in the cascade: by the time it fails, LISTAS, DESCRIPCIONES,
        // DEPOSITOS, STOCK and the three COMPOSIC deletions have run, so there is real work to
        // undo.
        ConexionQueFalla falla(*ConexionGestion, int(paso));
        EXPECT_FALSE(GrabacionArticulo::Eliminar(articulo, numero));
        ASSERT_EQ(falla.sentencias().size(), paso) << "nothing runs after the failed step";
    }
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Eliminando Artículo")))
        << dialogos.titulos().join(QLatin1Char('|')).toStdString();
    for (const Cascada &c : kCascada) {
        // LoRetiene answers true for ARTICULO, so it is added back here: the article's own row
        // must survive together with the nine filled tables.
        if (!LoRetiene(c) || QLatin1String(c.tabla) == QLatin1String("ARTICULO")) {
            EXPECT_EQ(cuenta(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), numero),
                      1)
                << "rolled back: " << c.tabla << "." << c.columna;
        }
    }
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("CLAVE"), numero), 0);

    // The same deletion, not failing: gone, and audited.
    ASSERT_TRUE(GrabacionArticulo::Eliminar(articulo, numero));
    // The second attempt also shows that the failed one left the connection fit for a new
    // deletion.
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("CLAVE"), numero), 1);
    for (const Cascada &c : kCascada)
        EXPECT_EQ(cuenta(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna), numero), 0)
            << c.tabla;
}

// The window checks before asking the user; what another workstation gives the article while
// the question is open keeps it, with the check's own message, instead of being deleted with it.
TEST_P(EliminacionArticulo, LoQueOtroPuestoLeDaEntretantoImpideLaEliminacion)
{
    int n = 0;
    for (const Impedimento &i : kImpedimentos) {
        const QString numero = QStringLiteral("ENT-%1").arg(++n);
        alta(numero);
        // LISTAS does not keep the article and comes first in the cascade, so this row would be
        // the first to go if the deletion got past the checks.
        fila(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), numero);
        ASSERT_TRUE(articulo.VerificarEliminacion(numero, true)) << i.mensaje;
        QVariantMap extra;
        if (i.tipo)
            extra.insert(QStringLiteral("TIPO"), QString::fromLatin1(i.tipo));
        fila(QString::fromLatin1(i.tabla), QString::fromLatin1(i.columna), numero, extra);
        dialogos.olvido();
        // The verification above already passed, so this refusal proves that the deletion repeats
        // the checks itself instead of relying on the window's earlier answer.
        EXPECT_FALSE(GrabacionArticulo::Eliminar(articulo, numero)) << i.mensaje;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << i.mensaje;
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QString::fromUtf8(i.mensaje).arg(numero) +
                      QStringLiteral(" No puede ser Eliminado."));
        EXPECT_EQ(cuenta(QString::fromLatin1(i.tabla), QString::fromLatin1(i.columna), numero), 1)
            << i.tabla;
        EXPECT_EQ(cuenta(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), numero), 1);
        EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), numero), 1);
        EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("CLAVE"), numero), 0);
    }
}

// Parameterised tests run only once their suite is instantiated, which is what this line is for.
TMOX_MOTORES_DE_PRUEBA(EliminacionArticulo);

} // namespace
