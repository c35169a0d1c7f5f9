// The child rows of a record saved by two workstations at once, on each engine: one writes only
// what it changed since its read, so the other's rows stay; a row both touched refuses the save
// with the message that names the record, and nothing of that save is written.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "FilasHijas.h"
#include "GrabacionRegistro.h"
#include "OtroPuesto.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Fila = FilasHijas::Fila;

// The row layout follows this declaration: the key column comes first and the value after it, so
// fila[0] is LISTA and fila[1] is PRECIO. ARTICULO and CLIENTE are not part of a row; their values
// travel separately, in this same order, as the parent list given to Leo and Grabo.
FilasHijas precios()
{
    return FilasHijas(
        QStringLiteral("LISTAS"), {{QStringLiteral("ARTICULO")}, {QStringLiteral("CLIENTE")}},
        {{QStringLiteral("LISTA")}}, {{QStringLiteral("PRECIO"), FilasHijas::Tipo::Doble}});
}

class FilasHijasDosPuestos : public EmpresaDePrueba
{
protected:
    // The article's prices as "list:price", in list order.
    QStringList estado()
    {
        // Queries the table afresh instead of asking a FilasHijas, so the tests compare what is
        // stored and not what an object remembers. LISTA is trimmed so that padding cannot spoil
        // the comparison, and a price of 11.0 prints as "11".
        QStringList v;
        for (Recordset rst =
                 LecturaDe(*ConexionGestion, QStringLiteral("SELECT LISTA,PRECIO FROM LISTAS WHERE "
                                                            "ARTICULO='A1' ORDER BY LISTA"));
             !rst.Eof(); rst.MoveNext())
            v << rst.Texto(QStringLiteral("LISTA")).trimmed() + QLatin1Char(':') +
                     QString::number(rst.Fields(QStringLiteral("PRECIO")).toDouble());
        return v;
    }
};

struct Caso
{
    const char *nombre;
    // The edits in otro are saved first; those in mio start from rows read before that save, so
    // they work on stale data.
    std::function<void(QList<Fila> &)> otro, mio; // each workstation's rows, from those read
    // Expected outcome of the second save only; the first one must succeed in every case.
    bool grabado;
    // Rows expected after both saves, in the format of estado(). For a refused case this is
    // exactly what the first save left.
    QStringList queda;
};

TEST_P(FilasHijasDosPuestos, EachSaveWritesItsOwnChangesOrIsRefused)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Changes the price of a list already present, or appends the list when it is missing: with
    // 01, 02 and 03 loaded, "02" is edited in place and "04" becomes a new row.
    const auto precio = [](QList<Fila> &f, const char *lista, double p) {
        for (Fila &fila : f)
            if (fila[0].toString() == QLatin1String(lista)) {
                fila[1] = p;
                return;
            }
        f.append({QString::fromLatin1(lista), p});
    };
    const auto saco = [](QList<Fila> &f, const char *lista) {
        f.removeIf(
            [lista](const Fila &fila) { return fila[0].toString() == QLatin1String(lista); });
    };
    // In the first case the second workstation still holds 02 at 20 when it saves 01 as 11. The
    // stored 02:25 survives, which shows that a row left untouched is not written back from the
    // stale read.
    const Caso casos[] = {
        {"otra lista cambiada",
         [&](auto &f) { precio(f, "02", 25); },
         [&](auto &f) { precio(f, "01", 11); },
         true,
         {"01:11", "02:25", "03:30"}},
        {"la misma lista quitada por ambos",
         [&](auto &f) { saco(f, "03"); },
         [&](auto &f) {
             saco(f, "03");
             precio(f, "01", 11);
         },
         true,
         {"01:11", "02:20"}},
        {"la misma lista agregada igual",
         [&](auto &f) { precio(f, "04", 40); },
         [&](auto &f) { precio(f, "04", 40); },
         true,
         {"01:10", "02:20", "03:30", "04:40"}},
        {"una lista agregada por cada uno",
         [&](auto &f) { precio(f, "04", 40); },
         [&](auto &f) { precio(f, "05", 50); },
         true,
         {"01:10", "02:20", "03:30", "04:40", "05:50"}},
        {"cambiada la lista que el otro quito",
         [&](auto &f) { saco(f, "02"); },
         [&](auto &f) {
             // A valid change paired with the conflicting one: 01 must still be 10 afterwards,
             // proving that the refusal also discards the edits that clashed with nothing.
             precio(f, "01", 11);
             precio(f, "02", 22);
         },
         false,
         {"01:10", "03:30"}},
        {"quitada la lista que el otro cambio",
         [&](auto &f) { precio(f, "01", 12); },
         [&](auto &f) { saco(f, "01"); },
         false,
         {"01:12", "02:20", "03:30"}},
        {"la misma lista agregada distinta",
         [&](auto &f) { precio(f, "04", 40); },
         [&](auto &f) { precio(f, "04", 41); },
         false,
         {"01:10", "02:20", "03:30", "04:40"}},
    };
    const QVariantList padre{QStringLiteral("A1"), QStringLiteral("0")};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case restarts from the same three rows, since the previous one leaves its own
        // result in the table.
        ejecuto(QStringLiteral("DELETE FROM LISTAS"));
        for (const char *fila : {"'01',10", "'02',20", "'03',30"})
            ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                                   "('A1','0',%1)")
                        .arg(QLatin1String(fila)));
        // Each workstation needs its own object, because each keeps the rows it read. Both reads
        // must come before either save; otherwise the second would already see the first one's
        // changes and there would be no conflict to detect.
        FilasHijas mias = precios();
        FilasHijas suyas = precios();
        ASSERT_TRUE(mias.Leo(*ConexionGestion, padre));
        otro.actuo([&] { ASSERT_TRUE(suyas.Leo(*ConexionGestion, padre)); });
        QList<Fila> filasSuyas = suyas.Leidas();
        c.otro(filasSuyas);
        otro.actuo([&] {
            GrabacionRegistro g(*ConexionGestion, QStringLiteral("el Artículo A1"),
                                QStringLiteral("Artículos"));
            ASSERT_TRUE(g.Termino(suyas.Grabo(*ConexionGestion, padre, filasSuyas, {})));
        });
        QList<Fila> filasMias = mias.Leidas();
        c.mio(filasMias);
        // Kept apart so that the rows remembered after a refusal can be compared with those from
        // before the save.
        const QList<Fila> antes = mias.Leidas();
        // Done just before the second save so that the count of one dialog below concerns this
        // case alone. The answer has to be ready beforehand because a refused save shows a dialog.
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::No);
        GrabacionRegistro g(*ConexionGestion, QStringLiteral("el Artículo A1"),
                            QStringLiteral("Artículos"));
        g.Sigo(mias);
        // Grabo runs first and its result goes through Termino, whose return value is the final
        // outcome checked below.
        const auto r = g.Termino(mias.Grabo(*ConexionGestion, padre, filasMias, {}));
        EXPECT_EQ(bool(r), c.grabado);
        EXPECT_EQ(estado(), c.queda);
        // What follows applies to refusals only: the cause, the remembered rows and the single
        // message.
        if (c.grabado)
            continue;
        EXPECT_TRUE(r.porOtroPuesto());
        EXPECT_EQ(mias.Leidas(), antes) << "a refused save keeps the rows it had read";
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
            QStringLiteral("Otro puesto modificó el Artículo A1 mientras lo editaba")));
    }
    EXPECT_TRUE(finales.isEmpty());
}

// A text column the program stores empty (as NULL) is still the row as it was read: changing its
// price alone saves, and removing it deletes it, with no word of another workstation.
TEST_P(FilasHijasDosPuestos, ARowWithAnEmptyTextColumnIsChangedAndRemovedAsRead)
{
    // MONEDA sits before PRECIO here, so the price moves to index 2 of the row, unlike in
    // precios().
    const auto conMoneda = [] {
        return FilasHijas(
            QStringLiteral("LISTAS"), {{QStringLiteral("ARTICULO")}, {QStringLiteral("CLIENTE")}},
            {{QStringLiteral("LISTA")}},
            {{QStringLiteral("MONEDA")}, {QStringLiteral("PRECIO"), FilasHijas::Tipo::Doble}});
    };
    ejecuto(QStringLiteral("DELETE FROM LISTAS"));
    // The two rows cover both ways of storing an empty text: NULL in 01, which will be changed,
    // and '' in 02, which will be removed.
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,PRECIO) VALUES "
                           "('A1','0','01',NULL,10)"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,PRECIO) VALUES "
                           "('A1','0','02','',20)"));
    const QVariantList padre{QStringLiteral("A1"), QStringLiteral("0")};
    FilasHijas filas = conMoneda();
    ASSERT_TRUE(filas.Leo(*ConexionGestion, padre));
    QList<Fila> nuevas = filas.Leidas();
    // Must hold before the rows are indexed and the last one is dropped.
    ASSERT_EQ(nuevas.size(), 2);
    // Only the price is edited; MONEDA stays exactly as Leo delivered it, so the save depends on
    // that value still matching the stored NULL.
    nuevas[0][2] = 11.0;
    nuevas.removeLast();
    dialogos.olvido();
    GrabacionRegistro g(*ConexionGestion, QStringLiteral("el Artículo A1"),
                        QStringLiteral("Artículos"));
    g.Sigo(filas);
    EXPECT_TRUE(bool(g.Termino(filas.Grabo(*ConexionGestion, padre, nuevas, {}))));
    // List 01 went from 10 to 11 and list 02 is gone, so both the update and the delete found
    // their row.
    EXPECT_EQ(estado(), QStringList{"01:11"});
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// TEST_P bodies need an instantiation to run; this one serves both tests of the fixture.
TMOX_MOTORES_DE_PRUEBA(FilasHijasDosPuestos);

} // namespace
