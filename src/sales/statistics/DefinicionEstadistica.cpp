/*
 * Builds a statistic's definition from its four coded rows and lists the statistics a side has.
 * Leo lets DefinicionesOtros interpret the title, value titles and levels but reads the formulas
 * straight from the last row; the key lengths are then sums over the levels it kept.
 */
#include "DefinicionEstadistica.h"

#include "DefinicionesOtros.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <numeric>

int DefinicionEstadistica::LargoClave() const
{
    return LargoHasta(int(niveles.size()));
}

int DefinicionEstadistica::LargoHasta(int k) const
{
    // A k past the last level is cut to their number: with levels of 2, 3 and 4 characters, k = 2
    // gives 5 and k = 9 gives 9. It must not be negative.
    return std::accumulate(niveles.begin(),
                           niveles.begin() + std::min<qsizetype>(k, niveles.size()), 0,
                           [](int suma, const Nivel &n) { return suma + n.digitos; });
}

std::vector<std::pair<QString, QString>> DefinicionEstadistica::Definiciones(const QString &lado)
{
    std::vector<std::pair<QString, QString>> definiciones;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI301") + lado);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // With a side of one character, the pair is at positions 6 and 7 of the key and the row
        // number at 8. Keeping row "0" lists a statistic once, although it has rows up to "3".
        if (clave.mid(8, 1) == QLatin1String("0"))
            definiciones.emplace_back(rst.Texto(QStringLiteral("FUNCION")).left(30).trimmed(),
                                      clave.mid(6, 2));
    }
    return definiciones;
}

DefinicionEstadistica DefinicionEstadistica::Leo(const QString &lado, const QString &par)
{
    std::array<QString, 4> filas;
    // The position in the array is the row number, which is why the formulas are later taken from
    // filas[3].
    for (int r = 0; r < 4; ++r)
        filas[r] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI301") + lado + par +
                                                   QString::number(r));
    const DefinicionesOtros::Estadistica e =
        DefinicionesOtros::LeoEstadistica(lado, par.left(1), par.mid(1, 1), filas);
    DefinicionEstadistica d;
    d.par = par;
    d.titulo = e.titulo;
    for (int n = 0; n < 5; ++n)
        d.titulosValores[n] = e.campos[n].titulo;
    for (const DefinicionesOtros::Nivel &n : e.niveles) {
        // Ends the levels instead of skipping one: lengths 2, 0, 3 leave a single level, and the
        // key length is 2.
        if (n.digitos == 0)
            break;
        d.niveles.push_back({n.digitos, n.titulo});
    }
    // The formulas as stored: a field 0 or past 5 ends them, which the editor's reading of the
    // row would turn into a field of its own.
    d.formulas = Estadisticas::LeoFormulas(filas[3]);
    return d;
}
