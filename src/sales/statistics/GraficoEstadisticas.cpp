/*
 * Adds up the rows of one statistic into labelled points and a grand total, then hands them to the
 * globals the chart draws from. ArmoSerie reads ESTADIST in period and key order, tests each row
 * against the range and the constant's pattern, closes a group when the label changes, and sorts
 * at the end. One of period and key gives the labels and the range; the other is what the constant
 * is matched with. CargoGrafico takes the finished series and overwrites the previous chart's
 * data.
 */
#include "GraficoEstadisticas.h"

#include "AvanceServicios.h"
#include "Conexiones.h"
#include "DatosGrafico.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <algorithm>

namespace GraficoEstadisticas {

namespace {

// A level of the run: where its characters start in the label and how many they are.
struct Tramo
{
    int desde, digitos;
};

// A subject shorter than the pattern fails only where the pattern holds a real character past its
// end: "2024////" accepts "202403", while "2024//15" does not.
bool pasaConstante(const QString &patron, const QString &sujeto)
{
    for (qsizetype i = 0; i < patron.size(); ++i)
        if (patron[i] != u'/' && (i >= sujeto.size() || sujeto[i] != patron[i]))
            return false;
    return true;
}

// Shell's sort with the gaps 1, 4, 13, 40 ..., from the largest below the count down.
void ordeno(std::vector<Punto> &puntos, Ranking ranking)
{
    const auto antes = [ranking](const Punto &a, const Punto &b) {
        switch (ranking) {
        case Ranking::Mayores:
            return a.valor > b.valor;
        case Ranking::Menores:
            return a.valor < b.valor;
        case Ranking::Ninguno:
            break;
        }
        return a.etiqueta < b.etiqueta;
    };
    const auto n = qsizetype(puntos.size());
    qsizetype salto = 1;
    while (salto * 3 + 1 < n)
        salto = salto * 3 + 1;
    // Whole division brings back the previous gap: 20 points are sorted with 13, 4 and 1, and 1 /
    // 3 = 0 ends the loop. Points that compare equal may change places.
    for (; salto > 0; salto /= 3)
        for (qsizetype i = salto; i < n; ++i) {
            Punto p = puntos[i];
            qsizetype j = i;
            for (; j >= salto && antes(p, puntos[j - salto]); j -= salto)
                puntos[j] = puntos[j - salto];
            puntos[j] = std::move(p);
        }
}

} // namespace

QString Patron(const QString &constante, int largo)
{
    return constante.left(largo).leftJustified(largo, u'/');
}

bool ArmoSerie(const Pedido &p, const DefinicionEstadistica &d, Serie &serie,
               const std::function<bool()> &cancelacionPedida)
{
    serie = {};
    const bool porPeriodo = p.nivel == 0;
    const int largoClave = d.LargoClave();
    std::vector<Tramo> tramos;
    QString desde;
    QString hasta;
    if (porPeriodo) {
        serie.variable = QStringLiteral("Periodo");
        tramos.push_back({0, 8});
        const QChar periodicidad = d.par.isEmpty() ? QChar(u' ') : d.par[0];
        desde = Estadisticas::ClavePeriodo(p.desde, periodicidad);
        hasta = Estadisticas::ClavePeriodo(p.hasta, periodicidad);
    } else {
        QStringList titulos;
        for (int k = 0; k < p.nivel && k < int(d.niveles.size()); ++k) {
            // LargoHasta(k) is where level k starts: levels of 3 and 4 characters give the
            // stretches {0, 3} and {3, 4}.
            tramos.push_back({d.LargoHasta(k), d.niveles[k].digitos});
            titulos << d.niveles[k].titulo;
        }
        serie.variable = titulos.join(u'/');
        desde = p.desdeClave.leftJustified(largoClave, u' ', true);
        // Filling the upper key with "z" leaves open the levels not typed: "05" in a key of five
        // characters ends at "05zzz".
        hasta = p.hastaClave.trimmed().leftJustified(largoClave, u'z', true);
    }
    const int largoEtiqueta = porPeriodo ? 8 : d.LargoHasta(p.nivel);
    const QString patron = Patron(p.constante, porPeriodo ? largoClave : 8);
    const int mostrar =
        p.ranking == Ranking::Ninguno ? kMaximoPuntos : std::clamp(p.cantidad, 1, kMaximoPuntos);

    std::vector<Punto> guardados;
    // Rows come by period first, so along the key a label can return in a later period and has to
    // be looked up. The caller's running sum comes back as the entry's value, and an accumulated
    // series goes on from it: periods of 10 and 5 give 10 and 15.
    const auto guardo = [&guardados](const QString &etiqueta, double &acumulado) {
        auto e = std::find_if(guardados.begin(), guardados.end(),
                              [&etiqueta](const Punto &g) { return g.etiqueta == etiqueta; });
        if (e == guardados.end()) {
            // Past the last entry every further group goes into it, under its own label.
            if (int(guardados.size()) < kMaximoPuntos) {
                guardados.push_back({etiqueta, 0});
                e = guardados.end() - 1;
            } else {
                e = guardados.end() - 1;
                e->etiqueta = etiqueta;
            }
        }
        e->valor += acumulado;
        acumulado = e->valor;
    };

    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT * FROM ESTADIST WHERE CODIGO=? ORDER BY PERIODO,CLAVE"),
        QVariantList{QString(p.lado + d.par)}, 3, 3, *ConexionGestion);
    // A blank key is a group too, so a flag, not an empty label, tells whether a group is open.
    bool enGrupo = false;
    QString etiquetaGrupo;
    double acumulado = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        Sistema::DejoProcesarEventos();
        if (AvanceServicios{{}, cancelacionPedida}.CancelacionConfirmada(
                QStringLiteral("Está seguro que desea cancelar el proceso ?"), kTitulo))
            return false;
        std::array<double, 5> valores{};
        for (int n = 0; n < 5; ++n)
            valores[n] = rst.Fields(QStringLiteral("VALOR%1").arg(n + 1)).toDouble();
        // The formulas receive the five values together, so all are read although one is charted.
        Estadisticas::AplicoFormulas(valores, d.formulas, false);
        const double valor = valores[std::clamp(p.campo, 1, 5) - 1];
        const QString periodo = rst.Texto(QStringLiteral("PERIODO"));
        const QString clave =
            rst.Texto(QStringLiteral("CLAVE")).leftJustified(largoClave, u' ', true);
        const QString &fuente = porPeriodo ? periodo : clave;
        const QString &sujeto = porPeriodo ? clave : periodo;
        // Each level is compared on its own. With levels of 2 and 3 characters and a range from
        // "01100" to "05200", "03150" is in and "03900" is out, though as whole text it lies
        // between them.
        const bool enRango = std::all_of(tramos.begin(), tramos.end(), [&](const Tramo &t) {
            const QString parte = fuente.mid(t.desde, t.digitos);
            return parte >= desde.mid(t.desde, t.digitos) && parte <= hasta.mid(t.desde, t.digitos);
        });
        if (!enRango && !p.total)
            continue;
        // With p.total a row out of the range gets this far too: it can add to the total but never
        // to a point.
        if (!pasaConstante(patron, sujeto)) {
            if (!p.igualConstante)
                serie.total += valor;
            continue;
        }
        serie.total += valor;
        if (!enRango)
            continue;
        const QString etiqueta = fuente.left(largoEtiqueta).trimmed();
        if (enGrupo && etiqueta != etiquetaGrupo) {
            guardo(etiquetaGrupo, acumulado);
            if (!p.acumuladas)
                acumulado = 0;
        }
        enGrupo = true;
        etiquetaGrupo = etiqueta;
        acumulado += valor;
    }
    // No change of label follows the last group, so it is stored here.
    if (enGrupo)
        guardo(etiquetaGrupo, acumulado);
    // Sorting before the cut lets a ranking choose among all the groups. A blank label within the
    // cut uses up its place, so fewer points may be shown.
    if (guardados.size() > 1)
        ordeno(guardados, p.ranking);
    // Of the entries shown, those with a label (a blank key labels none).
    for (std::size_t i = 0; i < guardados.size() && int(i) < mostrar; ++i)
        if (!guardados[i].etiqueta.isEmpty())
            serie.puntos.push_back(guardados[i]);
    return true;
}

void CargoGrafico(const Serie &serie, const QString &titulo, const QString &valor)
{
    // These globals still hold the last chart, so they are emptied first. Points go in from index
    // 1, and entry 0 stays empty.
    EtiquetasGrafico.fill(QString());
    ValoresGrafico.fill(0);
    for (std::size_t i = 0; i < serie.puntos.size() && i < std::size_t(kPuntosGrafico); ++i) {
        EtiquetasGrafico[i + 1] = serie.puntos[i].etiqueta;
        ValoresGrafico[i + 1] = serie.puntos[i].valor;
    }
    // An entry without a label holds no point the chart draws.
    CantidadGrafico = qint16(std::count_if(EtiquetasGrafico.begin() + 1, EtiquetasGrafico.end(),
                                           [](const QString &e) { return !e.isEmpty(); }));
    TotalGrafico = serie.total;
    VariableGrafico = serie.variable;
    ValorGrafico = valor.trimmed();
    TituloGrafico = titulo;
}

} // namespace GraficoEstadisticas
