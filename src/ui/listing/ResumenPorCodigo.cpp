/*
 * Adds up eight measures per kind and code in nested vectors and prints them as a closing page.
 * Sumo has to receive the rows first; Imprimo then only reads the table and works out each kind's
 * total while it writes. Every code line and total is given twice, as cells by number and as text
 * through the caller's `escribo`, with the cells filled before the text is passed on.
 */
#include "ResumenPorCodigo.h"

#include "LineasListado.h"
#include "TablasFilas.h"

#include <QStringList>

#include <algorithm>

using namespace LineasListado;

void ResumenPorCodigo::Sumo(const QString &tipo, const QString &codigo, const Sumas &sumas)
{
    // A linear search over a vector keeps the kinds in the order they first came, which is the
    // order Imprimo lists them in.
    auto t = std::find_if(m_tipos.begin(), m_tipos.end(),
                          [&tipo](const Tipo &x) { return x.tipo == tipo; });
    // Inserting may move the whole vector, so the iterator is taken again from the insertion.
    if (t == m_tipos.end())
        t = m_tipos.insert(m_tipos.end(), Tipo{tipo, {}});
    auto c = std::find_if(t->codigos.begin(), t->codigos.end(),
                          [&codigo](const Codigo &x) { return x.codigo == codigo; });
    if (c == t->codigos.end())
        c = t->codigos.insert(t->codigos.end(), Codigo{codigo, {}});
    // A new code starts with all its sums at zero, so its first row needs no case of its own.
    for (std::size_t k = 0; k < std::size_t(kSumas); ++k)
        c->sumas[k] += sumas[k];
}

void ResumenPorCodigo::Encabezado(bool primera, const QString &pais,
                                  const std::function<bool(const QString &)> &escribo)
{
    // The empty title for "R" holds the place of its fourth measure: with five titles before
    // these, I.S.C. falls on cell 10, where Imprimo puts measure 7 (3 + 7).
    const QStringList titulos =
        pais == QLatin1String("U")
            ? QStringList{"Neto Gravado", "Neto Exento", "I.V.A.", "C.O.F.I.S."}
        : QStringList{"P", "B", "M"}.contains(pais)
            ? QStringList{"Neto Gravado", "Neto Exento", "I.V.A."}
        : pais == QLatin1String("R")
            ? QStringList{"Neto Gravado", "Exento/No Gravado", "I.G.V.", QString(), "I.S.C."}
        : pais == QLatin1String("Z")
            ? QStringList{"Base Calculo", "Isentas", "I.C.M.S.", "I.C.M.S. Substit"}
            : QStringList{"Neto Gravado", "Exento/No Gravado", "I.V.A.", "Liberado/No Inscripto",
                          "Impuestos Internos"};
    // The cells' titles are set once, while the text heading below goes out on each call.
    if (primera) {
        int n = 1;
        for (const QString &t :
             QStringList{"Tipo", "Codigo", "Bultos", "Cantidad", "Importe Total"} + titulos)
            Celda(n++, t);
    }
    const QString inicio = QStringLiteral("Tipo Codigo  Bultos  Cantidad    Importe Total     ");
    escribo(inicio +
            (pais == QLatin1String("U")
                 ? QStringLiteral("Neto Gravado      Neto Exento           I.V.A.       "
                                  "C.O.F.I.S.")
             : QStringList{"P", "B", "M"}.contains(pais)
                 ? QStringLiteral("Neto Gravado      Neto Exento           I.V.A.")
             : pais == QLatin1String("R")
                 ? QStringLiteral("Neto Gravado Exento/N.Gravado           I.G.V.         "
                                  "                   I.S.C.")
             : pais == QLatin1String("Z")
                 ? QStringLiteral("Base Calculo          Isentas         I.C.M.S. I.C.M.S. "
                                  "Substit.")
                 : QStringLiteral("Neto Gravado Exento/N.Gravado           I.V.A.  "
                                  "Liberado/No Ins.    Imp.Internos")));
}

bool ResumenPorCodigo::Imprimo(const std::function<bool(const QString &)> &escribo,
                               int decimalesCantidad, int decimalesImporte,
                               bool soloConImporte) const
{
    // Each column takes a space and its width, 9 for the first two measures and 16 for the other
    // six, so the widths must change together with the heading's text.
    const auto sumas = [&](const Sumas &s) {
        QString linea;
        for (int k = 0; k < kSumas; ++k)
            linea += QLatin1Char(' ') + (k < 2 ? Cifra(decimalesCantidad, s[std::size_t(k)], 9)
                                               : Cifra(decimalesImporte, s[std::size_t(k)], 16));
        return linea;
    };
    const auto celdas = [&](const QString &tipo, const QString &codigo, const Sumas &s) {
        Celda(1, Textual(tipo));
        Celda(2, Textual(codigo));
        for (int k = 0; k < kSumas; ++k)
            Celda(3 + k, Numerica(s[std::size_t(k)], k < 2 ? decimalesCantidad : decimalesImporte));
    };
    for (const Tipo &t : m_tipos) {
        Sumas total{};
        for (const Codigo &c : t.codigos) {
            // Skipped before the adding, so the kind's total is that of the codes listed: a code
            // with 3 packages and amount 0 counts in neither.
            if (soloConImporte && c.sumas[2] == 0)
                continue;
            for (std::size_t k = 0; k < std::size_t(kSumas); ++k)
                total[k] += c.sumas[k];
            celdas(t.tipo, c.codigo, c.sumas);
            if (!escribo(QLatin1Char(' ') + t.tipo + QStringLiteral("    ") +
                         RutinasPemrin::CompletoEspacios(c.codigo, 2) + sumas(c.sumas)))
                return false;
        }
        celdas(t.tipo, QStringLiteral("==>"), total);
        // The chain stops at the first line that fails, and no further kind is tried.
        if (!((soloConImporte || escribo(QString())) &&
              escribo(QStringLiteral("TOTAL ") + t.tipo + QLatin1Char(' ') + sumas(total)) &&
              escribo(QString())))
            return false;
    }
    return true;
}
