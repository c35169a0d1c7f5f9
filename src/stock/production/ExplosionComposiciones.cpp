/*
 * Works out which raw materials, and how much of each, a quantity of a product needs, opening
 * nested compositions when asked. Exploto runs one Corrida, whose Trato walks a composition's rows
 * and sends each raw material either to the queue of compositions still to open or to the table of
 * totals. Exploto then works through that queue until it is exhausted or a step fails, and turns
 * the totals into sorted result rows. `fin` tells why a run ended, and rows are returned only when
 * it finished.
 */
#include "ExplosionComposiciones.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"

#include <algorithm>
#include <optional>

namespace ExplosionComposiciones {

namespace {

struct ArticuloExplosion
{
    QString descripcion;
    bool inventario = true;
    QString nivel;
};

// Used in both tables. `factor` is the amount per unit of the product being exploded and `total`
// the amount for the quantity asked, both already multiplied along the path that reached the code.
struct Pendiente
{
    QString codigo;
    double factor = 0;
    double total = 0;
};

std::optional<ArticuloExplosion> leoArticuloExplosion(const QString &codigo, clsConexion &cn)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT DESCRIP, INVENTARIO, EXPLOSION FROM ARTICULO WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(codigo)}, cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return std::nullopt;
    // INVENTARIO counts as yes unless it is exactly "N", so a blank value keeps the article in.
    return ArticuloExplosion{rst.Texto(QStringLiteral("DESCRIP")).trimmed(),
                             rst.Texto(QStringLiteral("INVENTARIO")).trimmed() !=
                                 QLatin1String("N"),
                             rst.Texto(QStringLiteral("EXPLOSION")).trimmed()};
}

// One run's working tables and the rule that sends a raw material to one or the other.
class Corrida
{
public:
    Corrida(const Opciones &opciones, double cantidad, clsConexion &cn)
        : m_opciones(opciones), m_cantidad(cantidad), m_cn(cn)
    {
    }

    // The rows of one composition under the factor of the entry that reached it (1 for the
    // product). False when a table overflowed or the run was stopped.
    bool Trato(const QString &producto, double factorEntrada, const std::function<bool()> &detener)
    {
        return RecorroComposicion(
            LeoComposicion(producto, m_cn), producto, sinUnidades, fin,
            [&](const FilaComposicion &fila) {
                // A row of 5 for 2 units gives f = 2.5, and for a quantity of 100, t = 250;
                // reached through an entry with factor 0.5 they become 1.25 and 125. Both are
                // rounded before the entry's factor is applied, so moving the rounding changes the
                // totals.
                const double f = RutinasGenerales::RedondeoDecimales(
                    fila.cantidad / fila.unidades, DatosGenerales.DecimalComposiciones);
                const double t = RutinasGenerales::RedondeoDecimales(
                    f * m_cantidad, DatosGenerales.DecimalCantidades);
                return trato(fila.materiaPrima, f * factorEntrada, t * factorEntrada);
            },
            detener);
    }

    std::vector<Pendiente> explosion;
    std::vector<Pendiente> materias;
    QStringList sinUnidades;
    Fin fin = Fin::Terminada;

private:
    bool trato(const QString &codigo, double f, double t)
    {
        const auto articulo = leoArticuloExplosion(codigo, m_cn);
        // Returning true drops this raw material, with anything beneath it, and lets the run go
        // on; false would end the run.
        if (articulo && !articulo->inventario && !m_opciones.itemsInventario)
            return true;
        if (!m_opciones.conExplosion)
            return agregoMateria(codigo, f, t);
        const bool esComposicion = TieneComposicion(codigo, m_cn);
        // A composition without an article is opened at any level. The level is compared as text,
        // so an article with a blank EXPLOSION is opened too.
        const bool exploto =
            esComposicion && (!articulo || articulo->nivel <= QString::number(m_opciones.nivel));
        if (!exploto)
            return agregoMateria(codigo, f, t);
        // The queue is not checked for repeats: a composition reached by two paths is queued
        // twice, each time with its own factor. This limit therefore also ends a composition that
        // keeps reaching itself.
        if (static_cast<int>(explosion.size()) >= kMaximoExplosion) {
            fin = Fin::ExcedeExplosion;
            return false;
        }
        explosion.push_back({codigo, f, t});
        return true;
    }

    bool agregoMateria(const QString &codigo, double f, double t)
    {
        const auto hay = std::find_if(materias.begin(), materias.end(),
                                      [&codigo](const Pendiente &m) { return m.codigo == codigo; });
        // The same raw material from several compositions is summed into one entry, so the limit
        // below is tested only for a new code.
        if (hay != materias.end()) {
            hay->factor += f;
            hay->total += t;
            return true;
        }
        if (static_cast<int>(materias.size()) >= kMaximoMateriasPrimas) {
            fin = Fin::ExcedeMateriasPrimas;
            return false;
        }
        materias.push_back({codigo, f, t});
        return true;
    }

    // Held by reference, so the options must outlive the run; Exploto keeps its copy alive beside
    // it.
    const Opciones &m_opciones;
    double m_cantidad;
    clsConexion &m_cn;
};

} // namespace

std::vector<FilaComposicion> LeoComposicion(const QString &producto, clsConexion &cn)
{
    std::vector<FilaComposicion> filas;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT MATPRIMA, SUSTITUTO, CANTIDAD, UNIDADES FROM COMPOSIC WHERE "
                           "PRODUCTO = ? ORDER BY SECUENCIA"),
            {RutinasBaseDatos::ValorTexto(producto.trimmed())}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn) == 0)
        return filas;
    for (; !rst.Eof(); rst.MoveNext())
        filas.push_back({rst.Texto(QStringLiteral("MATPRIMA")).trimmed(),
                         rst.Texto(QStringLiteral("SUSTITUTO")).trimmed(),
                         rst.Fields(QStringLiteral("CANTIDAD")).toDouble(),
                         rst.Fields(QStringLiteral("UNIDADES")).toDouble()});
    return filas;
}

bool RecorroComposicion(const std::vector<FilaComposicion> &filas, const QString &producto,
                        QStringList &sinUnidades, Fin &fin,
                        const std::function<bool(const FilaComposicion &)> &trato,
                        const std::function<bool()> &detener)
{
    // A row whose units are 0 cannot be divided: the whole composition is left out and named
    // after the run rather than let a division by zero spread through the totals.
    if (std::any_of(filas.begin(), filas.end(), [](const FilaComposicion &f) {
            return !f.materiaPrima.isEmpty() && f.unidades == 0;
        })) {
        if (!sinUnidades.contains(producto.trimmed()))
            sinUnidades << producto.trimmed();
        // True, because a composition left out does not stop the others; only its name in
        // `sinUnidades` shows that the totals lack it.
        return true;
    }
    for (const FilaComposicion &fila : filas) {
        // Whoever supplies `trato` must set the reason in `fin` before returning false, since only
        // the cancel is recorded here.
        if (!fila.materiaPrima.isEmpty() && !trato(fila))
            return false;
        if (detener && detener()) {
            fin = Fin::Cancelada;
            return false;
        }
    }
    return true;
}

bool TieneComposicion(const QString &producto, clsConexion &cn)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst, QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ?"),
               {RutinasBaseDatos::ValorTexto(producto.trimmed())}, cn.TipoDeCursor,
               cn.UbicacionCursor, cn) != 0;
}

Resultado Exploto(const QString &producto, double cantidad, const Opciones &opciones,
                  clsConexion &cn, const std::function<bool()> &detener)
{
    Resultado r;
    Opciones o = opciones;
    if (!o.conExplosion)
        o.nivel = 9;
    const auto filas = LeoComposicion(producto, cn);
    // The factors are per unit, so the result multiplies them by the units of the product's first
    // row: 2.5 per unit with 2 units shows 5 again.
    const double u0 = filas.empty() ? 0 : filas.front().unidades;
    Corrida corrida(o, cantidad, cn);
    bool sigue = corrida.Trato(producto, 1, detener);
    // Entries pushed while walking are appended, so that the walk goes level by level.
    for (std::size_t i = 0; sigue && o.conExplosion && i < corrida.explosion.size(); ++i) {
        // Copied rather than referenced: a push_back inside Trato can reallocate the vector and
        // leave a reference dangling.
        const Pendiente entrada = corrida.explosion[i];
        sigue = corrida.Trato(entrada.codigo, entrada.factor, detener);
    }
    r.sinUnidades = corrida.sinUnidades;
    r.fin = corrida.fin;
    // An overflow or a cancel returns no rows, since the totals would be partial, but the reason
    // and the products without units are still given.
    if (r.fin != Fin::Terminada)
        return r;
    std::sort(corrida.materias.begin(), corrida.materias.end(),
              [](const Pendiente &a, const Pendiente &b) { return a.codigo < b.codigo; });
    for (const Pendiente &m : corrida.materias) {
        const auto articulo = leoArticuloExplosion(m.codigo, cn);
        QString descripcion;
        // Without an article, the text tells a composition apart from a code found in neither
        // table.
        if (articulo)
            descripcion = articulo->descripcion;
        else
            descripcion =
                TieneComposicion(m.codigo, cn) ? kDescripcionComposicion : kDescripcionInexistente;
        r.filas.push_back(
            {m.codigo, descripcion, m.factor * u0,
             RutinasGenerales::RedondeoDecimales(m.total, DatosGenerales.DecimalCantidades)});
    }
    return r;
}

// Only the two overflows have a message; a finished or cancelled run gives empty text.
QString MensajeDeFin(Fin fin)
{
    switch (fin) {
    case Fin::ExcedeExplosion:
        return QStringLiteral("Excede la tabla de Explosión");
    case Fin::ExcedeMateriasPrimas:
        return QStringLiteral("Excede la tabla de Materias Primas");
    case Fin::Cancelada:
    case Fin::Terminada:
        break;
    }
    return {};
}

} // namespace ExplosionComposiciones
