/*
 * Breaks a product down into the components it consumes and works out the figures the listings
 * show for them. Corrida::Exploto drives a Recorrido over a queue of subassemblies; each
 * composition row goes through trato, which queues it, adds it to the component table or only adds
 * its value to a first-level entry. Exploto then sorts, revalues and rounds the table. The caller
 * passes that table to Maximo and its result to Calculo, once for each component. Full tables are
 * reported through `fin`, and a false return stops the walk.
 */
#include "ListadoComposiciones.h"

#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "clsConexion.h"

#include <algorithm>
#include <cmath>

namespace ListadoComposiciones {

namespace {

using ExplosionComposiciones::FilaComposicion;

// Starting point for a search of the smallest value, and what remains when no component sets a
// limit.
constexpr double kMaximoInicial = 999999;

double redondeo(double valor, qint16 decimales)
{
    return RutinasGenerales::RedondeoDecimales(valor, decimales);
}

double cantidad(double valor)
{
    return redondeo(valor, DatosGenerales.DecimalCantidades);
}

// A queued subassembly; `ancestro` is the first-level entry it descends from.
struct Pendiente
{
    QString codigo;
    // Units of this code in one unit of the product, multiplied down through the levels; `total`
    // is the quantity needed for the whole run.
    double factor = 0;
    double total = 0;
    std::size_t ancestro = 0;
};

// The walk of one product: the two tables and the rule that sends each composition row to
// one or the other.
class Recorrido
{
public:
    Recorrido(Corrida &corrida, clsConexion &cn) : m_corrida(corrida), m_cn(cn) {}

    // The rows of one composition: the product's own (no entry) or a queued entry's.
    bool Trato(const QString &codigo, const Pendiente *entrada,
               const std::function<bool()> &detener)
    {
        const auto filas = ExplosionComposiciones::LeoComposicion(codigo, m_cn);
        // Only the product's own rows set the units; those of a subassembly are already divided
        // out in trato. A product without rows keeps 0.
        if (entrada == nullptr && !filas.empty())
            unidades = filas.back().unidades;
        return ExplosionComposiciones::RecorroComposicion(
            filas, codigo, sinUnidades, fin,
            [this, entrada](const FilaComposicion &fila) { return trato(fila, entrada); }, detener);
    }

    // Queue and record in one: entries are never removed, so the first-level ones stay at the
    // front with their indexes unchanged.
    std::vector<Pendiente> explosion;
    // Grows together with the first-level entries only. These are all queued before any lower one,
    // so an `ancestro` is a valid index here too.
    std::vector<double> valores; // accumulated value of each first-level entry
    std::vector<MateriaPrima> materias;
    QStringList sinUnidades;
    double unidades = 0;
    Fin fin = Fin::Terminada;

private:
    const Opciones &opciones() const { return m_corrida.opciones(); }

    bool trato(const FilaComposicion &fila, const Pendiente *entrada)
    {
        const Opciones &o = opciones();
        const double factor = entrada ? entrada->factor : 1;
        // A composition is written for a number of units: 5 in a composition of 20 gives 0.25 per
        // unit, and a run of 100 needs 25. For a lower level both figures still refer to one unit
        // of the parent and are multiplied by its factor further on.
        const double unitaria =
            redondeo(fila.cantidad / fila.unidades, DatosGenerales.FormulasComposiciones);
        const double necesidad = cantidad(unitaria * o.cantidad);
        const Componente datos = m_corrida.Leo(fila.materiaPrima);
        // Returning true skips the row and goes on with the walk; false would end it. Codes that
        // are no article pass this test.
        if (datos.articulo && !datos.inventario && !o.itemsInventario)
            return true;
        double asignada = necesidad;
        // Only the first level divides a requirement with a substitute: a substitute is taken
        // with the explosion off, and with it off the lower levels are only valued.
        if (entrada == nullptr && (datos.inventario || !datos.articulo) &&
            (o.tipo == Tipo::ControlStock || o.tipo == Tipo::Planilla) && !o.explosion &&
            o.sustitutos && !fila.sustituto.isEmpty()) {
            // A negative answer means that the table is full, and `fin` already says so. Any other
            // is taken off the need left to the component itself.
            const double tomada = asignoSustituto(fila, datos, unitaria, necesidad);
            if (tomada < 0)
                return false;
            asignada -= tomada;
        }
        // A composition that is also an article is opened only up to the run's level; with a
        // higher level of its own it is treated below as a plain component.
        const bool esComposicion =
            ExplosionComposiciones::TieneComposicion(fila.materiaPrima, m_cn);
        // A code neither article nor composition is listed as such, never lost.
        if (esComposicion && (!datos.articulo || datos.nivel <= o.nivel))
            return encolo(fila.materiaPrima, unitaria, asignada, datos, entrada);
        if (entrada == nullptr)
            return agrego(fila.materiaPrima, unitaria, asignada, datos);
        // The value climbs to the first-level entry: 0.25 units at a price of 10, under a factor
        // of 2, add 5 to it.
        if (!o.explosion) {
            valores[entrada->ancestro] += unitaria * factor * datos.valor;
            return true;
        }
        return agrego(fila.materiaPrima, unitaria * factor, asignada * factor, datos);
    }

    // What the substitute takes of the need its component's own stock leaves uncovered, as far
    // as its availability, less what it already has, allows; -1 when the table is full. A
    // substitute that takes nothing gets no entry.
    double asignoSustituto(const FilaComposicion &fila, const Componente &datos, double unitaria,
                           double necesidad)
    {
        // Traced with numbers: 100 needed, 60 available and 20 already assigned leave 40 of the
        // component's own. If the substitute has 25 free it takes 25 of the missing 60, and the
        // component stays with 75.
        const auto propia = busco(fila.materiaPrima);
        const double yaTiene = propia ? propia->total : 0;
        const double resto =
            datos.disponible <= 0 ? 0 : std::max(0.0, cantidad(datos.disponible - yaTiene));
        if (necesidad <= resto)
            return 0;
        const Componente sustituto = m_corrida.Leo(fila.sustituto);
        if (!sustituto.articulo || sustituto.disponible <= 0)
            return 0;
        // The pointer stays good until the table grows, and agrego is called only when there is no
        // entry to point to.
        MateriaPrima *suya = busco(fila.sustituto);
        const double libre =
            std::max(0.0, cantidad(sustituto.disponible - (suya ? suya->total : 0)));
        const double tomada = std::min(necesidad - resto, libre);
        if (tomada <= 0)
            return 0;
        if (suya == nullptr) {
            if (!agrego(fila.sustituto, unitaria, tomada, sustituto))
                return -1;
        } else {
            suya->total += tomada;
        }
        return tomada;
    }

    bool encolo(const QString &codigo, double unitaria, double asignada, const Componente &datos,
                const Pendiente *entrada)
    {
        if (static_cast<int>(explosion.size()) >= kMaximoExplosion) {
            fin = Fin::ExcedeExplosion;
            return false;
        }
        if (entrada == nullptr) {
            // The size read before the insertion is the new entry's own index, so a first-level
            // entry is its own ancestor.
            explosion.push_back({codigo, unitaria, asignada, explosion.size()});
            valores.push_back(0);
            // With the explosion off a first-level subassembly is listed and its components
            // are only valued.
            return opciones().explosion || agrego(codigo, unitaria, asignada, datos);
        }
        // `entrada` must not point into `explosion`, because this insertion may move the elements;
        // Exploto passes the address of a copy.
        explosion.push_back(
            {codigo, unitaria * entrada->factor, asignada * entrada->factor, entrada->ancestro});
        return true;
    }

    MateriaPrima *busco(const QString &codigo)
    {
        // By sequence the same code is listed once for each appearance, so no earlier entry is
        // ever reported and agrego always appends.
        if (opciones().porSecuencia)
            return nullptr;
        const auto hay =
            std::find_if(materias.begin(), materias.end(),
                         [&codigo](const MateriaPrima &m) { return m.codigo == codigo; });
        return hay == materias.end() ? nullptr : &*hay;
    }

    bool agrego(const QString &codigo, double unitaria, double asignada, const Componente &datos)
    {
        // A repeated code is added to its entry without using a new place, which is why the limit
        // is tested only afterwards.
        if (MateriaPrima *hay = busco(codigo)) {
            hay->unitaria += unitaria;
            hay->total += asignada;
            return true;
        }
        if (static_cast<int>(materias.size()) >= kMaximoMateriasPrimas) {
            fin = Fin::ExcedeMateriasPrimas;
            return false;
        }
        materias.push_back({codigo, unitaria, asignada, datos});
        return true;
    }

    Corrida &m_corrida;
    clsConexion &m_cn;
};

} // namespace

Corrida::Corrida(const Opciones &opciones, clsConexion &cn)
    : m_opciones(opciones), m_cn(cn),
      m_valorizador(opciones.valorizacion, opciones.indiceCierre,
                    ValorizacionProduccion::Valorizador::RedondeoActualizado::Precios, cn)
{
    // With the explosion off every level has to be walked to value the subassemblies; the level is
    // compared as text, and "9" is the highest digit.
    if (!m_opciones.explosion)
        m_opciones.nivel = QStringLiteral("9");
}

Componente Corrida::Leo(const QString &codigo)
{
    Componente c;
    // Set before the article is read, so that a code that is no article also carries decimals for
    // its columns.
    c.decimales = m_valorizador.decimales();
    ClsArticulo articulo;
    articulo.setConexionActiva(m_cn);
    if (!articulo.Leer(codigo)) {
        // Separates a subassembly without an article from a code that is found nowhere; both
        // return with `articulo` not set.
        c.descripcion = ExplosionComposiciones::TieneComposicion(codigo, m_cn)
                            ? ExplosionComposiciones::kDescripcionComposicion
                            : ExplosionComposiciones::kDescripcionInexistente;
        return c;
    }
    c.articulo = true;
    c.descripcion = articulo.DESCRIP().trimmed();
    c.unidad = articulo.PRESVENTA();
    c.equivalencia = articulo.EQUIVALENC();
    // Any mark other than "N", a blank included, counts as inventory.
    c.inventario = articulo.INVENTARIO().trimmed() != QLatin1String("N");
    // The maximum by stock weighs the articles marked relevant ("N"), no other.
    c.relevante = articulo.IRRELEVANT().trimmed() == QLatin1String("N");
    c.nivel = articulo.EXPLOSION().trimmed();
    c.minimo = articulo.STKMINIMODEPOSITO(m_opciones.depositos);
    const QString &d = m_opciones.depositos;
    // Stock less pending orders, plus pending purchases, less what pending production will use:
    // 100 - 30 + 20 - 10 gives 80. It can be negative, and the callers allow for that.
    c.disponible = cantidad(RutinasDorsel::SumoStockArticulo(codigo, {}, {}, d, m_cn).unidades -
                            RutinasDorsel::SumoPendientePedidos(codigo, d).unidades +
                            RutinasDorsel::SumoPendienteCompras(codigo, d).unidades -
                            RutinasDorsel::SumoPendienteProduccion(codigo, d).unidades);
    c.valor = m_valorizador.Unitario(articulo, codigo, c.decimales);
    return c;
}

Explosion Corrida::Exploto(const QString &producto, const std::function<bool()> &detener)
{
    Explosion r;
    Recorrido recorrido(*this, m_cn);
    bool sigue = recorrido.Trato(producto, nullptr, detener);
    // Taken between the product's own rows and the queue, when `explosion` holds the first level
    // alone; later it could no longer be told apart.
    const std::size_t primerNivel = recorrido.explosion.size();
    // Entries queued meanwhile are appended, so that the walk goes level by level.
    for (std::size_t n = 0; sigue && n < recorrido.explosion.size(); ++n) {
        // A copy, because Trato appends to this same vector and a reference into it could be left
        // dangling.
        const Pendiente entrada = recorrido.explosion[n];
        sigue = recorrido.Trato(entrada.codigo, &entrada, detener);
    }
    r.fin = recorrido.fin;
    r.sinUnidades = recorrido.sinUnidades;
    r.unidades = recorrido.unidades;
    // A stopped walk returns no components, so a partial table cannot be taken for a complete one.
    if (r.fin != Fin::Terminada)
        return r;
    for (std::size_t n = 0; n < primerNivel; ++n)
        r.subconjuntos.push_back({recorrido.explosion[n].codigo, recorrido.explosion[n].factor,
                                  recorrido.explosion[n].total, recorrido.valores[n]});
    r.materias = std::move(recorrido.materias);
    // By sequence the order of the walk is the result and must not be sorted.
    if (!m_opciones.porSecuencia)
        std::stable_sort(
            r.materias.begin(), r.materias.end(),
            [](const MateriaPrima &a, const MateriaPrima &b) { return a.codigo < b.codigo; });
    for (MateriaPrima &m : r.materias) {
        // A listed subassembly is paired with its first-level entry by its code.
        const auto suyo = std::find_if(r.subconjuntos.begin(), r.subconjuntos.end(),
                                       [&m](const Subconjunto &s) { return s.codigo == m.codigo; });
        if (suyo != r.subconjuntos.end()) {
            // A subassembly that is no article takes its quantities from its first-level entry.
            if (!m.datos.articulo) {
                m.unitaria = suyo->factor;
                m.total = suyo->total;
            }
            // The accumulated value covers all its units, so it is divided by them: 5 over 2 units
            // gives a unit value of 2.5. With no units the value is 0 and nothing is divided.
            if (m_opciones.revalorizar && m_opciones.valorizacion.trimmed() != QLatin1String("A"))
                m.datos.valor = m.unitaria == 0 ? 0 : suyo->valor / m.unitaria;
        }
        // Rounded once at the end, after the quantities of all levels have been added up.
        m.total = cantidad(m.total);
    }
    return r;
}

double Corrida::referencia(const Componente &c) const
{
    // The stock to be left untouched: the article's minimum if the run asks for it, otherwise
    // none.
    return m_opciones.contraMinimo ? c.minimo : 0;
}

double Corrida::cociente(const MateriaPrima &m) const
{
    // A component that consumes nothing has no quotient; 0 avoids the division.
    if (m.unitaria == 0)
        return 0;
    // With 50 available, a minimum of 10 and 3 per unit, the 40 left over make 13.33 units, or 13
    // when quantities have no decimals.
    const double sobra = cantidad(m.datos.disponible - referencia(m.datos));
    // Whole units of product when quantities carry no decimals.
    return cantidad(DatosGenerales.DecimalCantidades == 0 ? std::trunc(sobra / m.unitaria)
                                                          : sobra / m.unitaria);
}

double Corrida::Maximo(const Explosion &explosion) const
{
    const bool implosion = m_opciones.tipo == Tipo::Implosion;
    if (m_opciones.tipo != Tipo::Faltantes && !implosion)
        return kMaximoInicial;
    // The implosion seeks the smallest quotient, what can be made with every component at hand;
    // the shortage listing seeks the largest, what the best-stocked component would allow.
    // Quotients of 13 and 40 give 13 and 40 respectively. If no component qualifies, the starting
    // value is returned.
    double maximo = implosion ? kMaximoInicial : 0;
    for (const MateriaPrima &m : explosion.materias) {
        if (!m.datos.articulo || !m.datos.relevante)
            continue;
        if (implosion)
            maximo = std::min(maximo, cociente(m));
        else if (m.datos.disponible - referencia(m.datos) > 0)
            maximo = std::max(maximo, cociente(m));
    }
    return maximo;
}

Columnas Corrida::Calculo(const MateriaPrima &m, double unidades, double maximo) const
{
    Columnas c;
    const Componente &d = m.datos;
    // `unitaria` is per unit of product; multiplied by the composition's units it returns to the
    // quantity as written in the composition.
    c.q1 = redondeo(m.unitaria * unidades, DatosGenerales.DecimalComposiciones);
    c.v1 = redondeo(d.valor, d.decimales.precios);
    const double a = d.disponible;
    switch (m_opciones.tipo) {
    case Tipo::Composicion:
        // Uses the rounded price and quantity, so the amount agrees with the two figures printed
        // beside it.
        c.v2 = c.v1 * c.q1;
        break;
    case Tipo::ControlStock:
        c.q2 = m.total;
        // A surplus is shown as 0 and not as a negative shortage.
        c.q3 = std::max(0.0, cantidad(c.q2 - a));
        c.q4 = std::max(0.0, cantidad(c.q2 - (a - d.minimo)));
        break;
    case Tipo::Planilla:
        c.q2 = m.total;
        c.v2 = c.v1 * c.q2;
        break;
    case Tipo::Implosion:
        c.q2 = cociente(m);
        c.q3 = cantidad(a - referencia(d));
        break;
    case Tipo::Faltantes:
        // With a maximum of 40 and 3 per unit, 120 are needed; 50 available and no minimum leave
        // 70 short, and only those 70 are valued.
        c.q2 = cantidad(m.unitaria * maximo);
        c.q3 = std::max(0.0, cantidad(c.q2 - (a - referencia(d))));
        c.v2 = c.v1 * c.q3;
        break;
    }
    c.v2 = redondeo(c.v2, d.decimales.importe);
    return c;
}

} // namespace ListadoComposiciones
