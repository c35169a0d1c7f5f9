/*
 * Turns the accumulated entry lines into entries ready to write. The side of a line is read from
 * its key at position `lado`, so the same steps serve both key layouts. The order of calls
 * matters: AgregoDiferencia works on the keyed table, Ordeno copies that table into a normalised
 * and sorted vector, Balanceo then adjusts a line of each entry, and Balancea adds up the outcome.
 * SiguienteAsiento stands apart and works on the number's text alone.
 */
#include "CierreAsientos.h"

#include "ApoyoRutinas.h"
#include "DatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"

#include <algorithm>
#include <cmath>

namespace CierreAsientos {

namespace {

using RutinasGenerales::RedondeoDosDecimales;

// Whatever is not "D", a blank included, is taken as credit.
bool esDebito(const Renglon &r, int lado)
{
    return r.clave.mid(lado, 1) == QLatin1String("D");
}

QString sinBlancosFinales(QString clave)
{
    while (clave.endsWith(QLatin1Char(' ')))
        clave.chop(1);
    return clave;
}

bool esCandidata(const Renglon &r)
{
    // contains() is true for empty text, so a blank selector makes a candidate too.
    return QStringLiteral("12cdefghij").contains(r.valor.trimmed());
}

struct Diferencias
{
    double local = 0;
    double extranjera = 0;
};

Diferencias diferencias(std::vector<Renglon>::const_iterator desde,
                        std::vector<Renglon>::const_iterator hasta, int lado)
{
    double debeML = 0, haberML = 0, debeME = 0, haberME = 0;
    for (auto it = desde; it != hasta; ++it) {
        double &ml = esDebito(*it, lado) ? debeML : haberML;
        double &me = esDebito(*it, lado) ? debeME : haberME;
        ml = ApoyoRutinas::RedondeoML(ml + it->ml);
        // Rounding at each step keeps binary residue out, so the totals can be compared exactly:
        // ten amounts of 0.10 give what a single 1.00 gives.
        me = RedondeoDosDecimales(me + it->me);
    }
    return {ApoyoRutinas::RedondeoML(debeML - haberML), RedondeoDosDecimales(debeME - haberME)};
}

// A credit grows by the difference's size when the difference is positive and a debit shrinks;
// the reverse when it is negative.
double absorbo(double importe, double diferencia, bool debito)
{
    const double tamano = std::abs(diferencia);
    // With a difference of 0.03 (debits in excess) a debit of 100.00 becomes 99.97 and a credit of
    // 100.00 becomes 100.03.
    const bool crece = (diferencia < 0) == debito;
    return importe + (crece ? tamano : -tamano);
}

void balanceoGrupo(std::vector<Renglon>::iterator desde, std::vector<Renglon>::iterator hasta,
                   bool resumido, int lado)
{
    auto candidata = hasta;
    for (auto it = desde; it != hasta; ++it) {
        if (!esCandidata(*it))
            continue;
        if (!resumido)
            candidata = it;
        else if (it->ml > 0 && (candidata == hasta || it->ml > candidata->ml))
            candidata = it;
    }
    if (candidata == hasta)
        return;
    const Diferencias d = diferencias(desde, hasta, lado);
    const double tolerancia = DatosGenerales.DecimalImporte == 0 ? 100 : 10;
    if (std::abs(d.local) > tolerancia)
        return;
    const bool debito = esDebito(*candidata, lado);
    candidata->ml = ApoyoRutinas::RedondeoML(absorbo(candidata->ml, d.local, debito));
    candidata->me = RedondeoDosDecimales(absorbo(candidata->me, d.extranjera, debito));
}

} // namespace

void AgregoDiferencia(RenglonesAsiento &renglones, const QString &claveMayorVenta, double local,
                      double extranjera)
{
    auto it = renglones.Lineas().find(sinBlancosFinales(claveMayorVenta));
    if (it == renglones.Lineas().end())
        return;
    local = ApoyoRutinas::RedondeoML(local);
    extranjera = RedondeoDosDecimales(extranjera);
    // On a debit line, -5 local and -1 foreign are added as 5 and 1; a credit line takes them as
    // they come.
    if (esDebito(it->second, kLadoClientes) && local < 0) {
        local = -local;
        extranjera = -extranjera;
    }
    if (local == 0 && extranjera == 0)
        return;
    it->second.ml = ApoyoRutinas::RedondeoML(it->second.ml + local);
    it->second.me = RedondeoDosDecimales(it->second.me + extranjera);
}

void Normalizo(Renglon &r, int lado)
{
    // The foreign amount decides only when the local one is zero: -10 local with 2 foreign goes to
    // the other side as 10 and -2.
    const bool cambia = r.ml < 0 || (r.ml == 0 && r.me < 0);
    if (!cambia)
        return;
    r.clave.replace(lado, 1, ModelosAsiento::CambioLado(r.clave.mid(lado, 1)));
    // The foreign amount changes sign either way; a zero stays a plain zero.
    if (r.ml < 0)
        r.ml = -r.ml;
    r.me = r.me == 0 ? 0 : -r.me;
}

std::vector<Renglon> Ordeno(const RenglonesAsiento &renglones, int lado)
{
    // Each line with its key as sorted, made once: the sort compares every line with many
    // others.
    std::vector<std::pair<QString, Renglon>> porClave;
    porClave.reserve(renglones.Lineas().size());
    for (const auto &[clave, renglon] : renglones.Lineas()) {
        Renglon r = renglon;
        // A copy is normalised before its key is taken, because the side is part of the sort key;
        // the table keeps its own lines unchanged.
        Normalizo(r, lado);
        porClave.emplace_back(sinBlancosFinales(r.clave), std::move(r));
    }
    // A line turned to the other side may meet one of that side: the map's order stays between
    // the two.
    std::stable_sort(porClave.begin(), porClave.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Renglon> lineas;
    lineas.reserve(porClave.size());
    for (auto &[clave, renglon] : porClave)
        lineas.push_back(std::move(renglon));
    return lineas;
}

void Balanceo(std::vector<Renglon> &lineas, bool resumido, int lado)
{
    if (resumido) {
        balanceoGrupo(lineas.begin(), lineas.end(), true, lado);
        return;
    }
    for (auto desde = lineas.begin(); desde != lineas.end();) {
        const QString identidad = desde->clave.left(kLargoIdentidad);
        // A run is a contiguous stretch, so this needs the order Ordeno gives: lines of one
        // document lying apart would be balanced as separate entries.
        const auto hasta = std::find_if(desde, lineas.end(), [&](const Renglon &r) {
            return r.clave.left(kLargoIdentidad) != identidad;
        });
        balanceoGrupo(desde, hasta, false, lado);
        desde = hasta;
    }
}

bool Balancea(const std::vector<Renglon> &lineas, int lado)
{
    // The lines of all entries are added together, and an empty vector counts as balanced.
    const Diferencias d = diferencias(lineas.begin(), lineas.end(), lado);
    return d.local == 0 && d.extranjera == 0;
}

std::optional<QString> SiguienteAsiento(const QString &numero, const QString &prefijo)
{
    const int digitos = 6 - int(prefijo.size());
    if (digitos <= 0)
        return std::nullopt;
    // With prefix "CL", "CL0041" gives 42, padded to "CL0042"; after "CL9999" comes 10000, five
    // digits for four places, so there is no next number. Digits that do not parse read as 0 and
    // give 1.
    const QString siguiente = QString::number(numero.mid(prefijo.size()).trimmed().toLongLong() + 1)
                                  .rightJustified(digitos, QLatin1Char('0'));
    if (siguiente.size() > digitos)
        return std::nullopt;
    return prefijo + siguiente;
}

} // namespace CierreAsientos
