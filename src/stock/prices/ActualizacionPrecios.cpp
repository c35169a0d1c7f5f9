/*
 * Recalculates prices for a range of articles from a base price and writes them to a field of
 * ARTICULO or to LISTAS, depending on the length of the list code. Automatica reads, computes and
 * writes the whole range in one transaction, holding the rows it reads. Manual only computes: it
 * hands pages of proposed prices to a callback, and each row carries the price it was computed
 * beside. GrabarPagina later writes such a page in a transaction of its own, leaving out the rows
 * whose price changed since. Both ways share the selection, the base price, the formula and the
 * rounding step, and both write through escribo.
 */
#include "ActualizacionPrecios.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "FichasArticulo.h"
#include "FormatoFecha.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <cmath>
#include <tuple>

namespace ActualizacionPrecios {

namespace {

// Reads, writes and transactions here go through this one connection; a read on another one would
// fall outside the transaction that holds its rows.
clsConexion &cn()
{
    return Gestion();
}

// The article's columns the run reads, and the list it belongs to.
struct Articulo
{
    // The order of these fields matters: seleccion fills them by position, not by name.
    QString numero;
    QString descripcion;
    QString lista;
    double prUltCpaML = 0;
    double prUltCpaME = 0;
    double precioRep = 0;
    double precioStd = 0;
    double pppML = 0;
    double pppME = 0;
    double margen = 0;
    double fob = 0;
};

// A list's currency and tax flag as its coded-table row gives them.
struct DatosLista
{
    QString moneda = QStringLiteral("L");
    QString incluyeImp = QStringLiteral("N");
};

// A field of ARTICULO has no coded-table row, so it keeps "L" and "N". That holds for code "B" as
// well, though its amounts are foreign; the callers treat that code apart.
DatosLista leoLista(const QString &lista)
{
    DatosLista d;
    if (EsCampoArticulo(lista))
        return d;
    QString nombre;
    QString funcion;
    RutinasSarvel::LeoListaPrecios(lista, nombre, d.moneda, d.incluyeImp, false, funcion);
    return d;
}

QString cliente(const Parametros &p)
{
    // Blank and "0" both stand for the general prices, so every key and comparison sees a single
    // form.
    return p.cliente.trimmed().isEmpty() ? QStringLiteral("0") : p.cliente.trimmed();
}

// The articles of the range; `bloqueando` holds them until the caller's transaction ends.
std::vector<Articulo> seleccion(const Parametros &p, bool bloqueando)
{
    QString where;
    QVariantList valores;
    // The clause and its values grow together: each range adds its values to the same list, so
    // their order follows that of the conditions in the text.
    for (const auto &[columna, desde, hasta] :
         {std::tuple{"NUMERO", &p.articuloDesde, &p.articuloHasta},
          {"MARCA", &p.marcaDesde, &p.marcaHasta},
          {"ORIGEN", &p.origenDesde, &p.origenHasta},
          {"PROVEEDOR", &p.proveedorDesde, &p.proveedorHasta}})
        where += RutinasBaseDatos::ArmoRangoWhere(QLatin1String(columna), *desde, *hasta, where,
                                                  valores);
    Recordset rst;
    // The list codes are filtered further down, in memory, so with `bloqueando` the articles that
    // filter drops are held too. The order by NUMERO is also the order in which Manual fills its
    // pages.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NUMERO,DESCRIP,LISTA,PRULTCPAML,PRULTCPAME,PRECIOREP,PRECIOSTD,"
                       "PPPML,PPPME,MARGENCPA,FOB FROM ARTICULO") +
            where + QStringLiteral(" ORDER BY NUMERO") +
            (bloqueando ? Dialecto::Bloqueando(cn().TipoDeBase) : QString()),
        valores, cn().TipoDeCursor, cn().UbicacionCursor, cn());
    const auto n = [&rst](const char *c) { return rst.Fields(QString::fromLatin1(c)).toDouble(); };
    std::vector<Articulo> articulos;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        Articulo a{rst.Texto(QStringLiteral("NUMERO")).trimmed(),
                   rst.Texto(QStringLiteral("DESCRIP")).trimmed(),
                   rst.Texto(QStringLiteral("LISTA")),
                   n("PRULTCPAML"),
                   n("PRULTCPAME"),
                   n("PRECIOREP"),
                   n("PRECIOSTD"),
                   n("PPPML"),
                   n("PPPME"),
                   n("MARGENCPA"),
                   n("FOB")};
        // The list codes name the last character of the article's list; a blank code takes
        // the articles without one.
        const QString codigo = a.lista.isEmpty() ? QStringLiteral(" ") : a.lista.right(1);
        // No codes at all takes every article of the range. With codes "A" and "B", an article
        // whose list is "12B" is taken and one whose list is "12C" is not.
        if (p.codigosListas.isEmpty() || p.codigosListas.contains(codigo))
            articulos.push_back(std::move(a));
    }
    return articulos;
}

struct PrecioLista
{
    // Tells a missing row from a stored price of 0, which `precio` alone cannot. The date and the
    // currency stay blank for a field of ARTICULO.
    bool existe = false;
    double precio = 0;
    QDate actualizacion;
    QString moneda;
};

// The list row of the article; `bloqueando` holds it until the caller's transaction ends.
PrecioLista leoPrecio(const QString &articulo, const QString &cli, const QString &lista,
                      bool bloqueando = false)
{
    PrecioLista r;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT PRECIO,FECULTACT,MONEDA FROM LISTAS WHERE ARTICULO = ? AND "
                           "CLIENTE = ? AND LISTA = ?") +
                (bloqueando ? Dialecto::Bloqueando(cn().TipoDeBase) : QString()),
            {articulo, cli, lista}, cn().TipoDeCursor, cn().UbicacionCursor, cn()) != 0) {
        r.existe = true;
        r.precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
        r.actualizacion = rst.Fields(QStringLiteral("FECULTACT")).toDate();
        r.moneda = rst.Texto(QStringLiteral("MONEDA")).trimmed();
    }
    return r;
}

// The result is joined into the SQL text, since a column name cannot be bound as a value; it can
// only be one of these four names. Any code other than "A", "B" or "C" gives PRECIOSTD.
QString columnaArticulo(const QString &lista)
{
    if (lista == QLatin1String("A"))
        return QStringLiteral("PRULTCPAML");
    if (lista == QLatin1String("B"))
        return QStringLiteral("PRULTCPAME");
    if (lista == QLatin1String("C"))
        return QStringLiteral("PRECIOREP");
    return QStringLiteral("PRECIOSTD");
}

// The price to update of the article as it stands: its list row, or the article's field (not
// there when the article is gone). `bloqueando` holds it until the caller's transaction ends.
PrecioLista leoDestino(const Parametros &p, const QString &articulo, bool bloqueando)
{
    // Manual and GrabarPagina both read through here, so the price remembered on a page and the
    // one checked before writing come from the same column or row.
    if (!EsCampoArticulo(p.lista))
        return leoPrecio(articulo, cliente(p), p.lista, bloqueando);
    PrecioLista r;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ") + columnaArticulo(p.lista) +
                QStringLiteral(" FROM ARTICULO WHERE NUMERO = ?") +
                (bloqueando ? Dialecto::Bloqueando(cn().TipoDeBase) : QString()),
            {articulo}, cn().TipoDeCursor, cn().UbicacionCursor, cn()) != 0) {
        r.existe = true;
        r.precio = rst.Fields(0).toDouble();
    }
    return r;
}

// The base price b of the article; a list base comes in its own list's currency. `bloqueando`
// holds a list row read until the caller's transaction ends.
double precioBase(const Parametros &p, const Articulo &a, double tc, bool bloqueando)
{
    // These letters choose a cost and are not currencies: "E" here is the average cost in local
    // money. The foreign costs are multiplied by the day's rate, so a PPPME of 10 at a rate of 900
    // gives 9000.
    const QString &b = p.base;
    if (b == QLatin1String("A"))
        return a.prUltCpaML;
    if (b == QLatin1String("B"))
        return a.prUltCpaME * tc;
    if (b == QLatin1String("C"))
        return a.precioRep;
    if (b == QLatin1String("D"))
        return a.precioStd;
    if (b == QLatin1String("E"))
        return a.pppML;
    if (b == QLatin1String("F"))
        return a.pppME * tc;
    if (b == QLatin1String("G"))
        return a.fob * tc;
    // A missing list row gives 0, and so does any percentage worked on it.
    return leoPrecio(a.numero, cliente(p), b, bloqueando).precio;
}

// The new price before rounding. The margin form takes each article's own margin, never the
// percentage box, which that form leaves disabled.
double precioNuevo(const Parametros &p, const Articulo &a, double base)
{
    // With this form the value is the price itself and the base plays no part.
    if (p.forma == QLatin1Char('I'))
        return p.valor;
    // A base of 200 gives 230 with 15 and 180 with -10.
    const double porcentaje = p.forma == QLatin1Char('M') ? a.margen : p.valor;
    return base * (1 + porcentaje / 100);
}

struct Redondeo
{
    // A step of 0 or less means there is none, and RedondeoPaso then rounds to the decimals.
    double paso;
    QString direccion;
    int decimales;
};

Redondeo redondeo(bool extranjera)
{
    const auto &d = DatosGenerales;
    return extranjera ? Redondeo{d.URME, d.FRME, d.DecimalPreciosME}
                      : Redondeo{d.URML, d.FRML, d.DecimalPrecios};
}

double redondeo(double n, const Redondeo &r)
{
    return RedondeoPaso(n, r.paso, r.direccion, r.decimales);
}

const QString kTitulo = QStringLiteral("Actualización Precios");

// Writes one new price: the article's field, or the list row (updated when it exists; inserted
// when it does not, the price is not 0, and either the prices are the general ones or the user
// asked for every article to get one).
bool escribo(const Parametros &p, const QString &articulo, const QString &moneda,
             const QString &incluyeImp, double precio)
{
    // The field has no currency, tax flag or date of its own, so those arguments are used for
    // LISTAS only.
    if (EsCampoArticulo(p.lista))
        return RutinasBaseDatos::EjecutoUnRegistro(QStringLiteral("UPDATE ARTICULO SET ") +
                                                       columnaArticulo(p.lista) +
                                                       QStringLiteral(" = ? WHERE NUMERO = ?"),
                                                   {precio, articulo}, cn(), kTitulo);
    const QString cli = cliente(p);
    // The row is looked up at the moment of writing to choose between update and insert. An
    // existing row takes even a price of 0; only an insert is held back for it.
    if (leoPrecio(articulo, cli, p.lista).existe)
        return RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE LISTAS SET MONEDA = ?, INCLUYEIMP = ?, FECULTACT = ?, "
                           "PRECIO = ? WHERE ARTICULO = ? AND CLIENTE = ? AND LISTA = ?"),
            {moneda, incluyeImp, p.fecha, precio, articulo, cli, p.lista}, cn(), kTitulo);
    // Nothing to write is not a failure: true lets the caller go on to the next article. For
    // client 15 without `generar`, an article lacking its own row is left without one.
    if (precio == 0 || (cli != QLatin1String("0") && !p.generar))
        return true;
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,INCLUYEIMP,FECULTACT,"
                       "PRECIO) VALUES (?,?,?,?,?,?,?)"),
        {articulo, cli, p.lista, moneda, incluyeImp, p.fecha, precio}, cn(), kTitulo);
}

QString textoRango(const Parametros &p)
{
    return QStringLiteral("Desde Artículo: ") + p.articuloDesde.trimmed() +
           QStringLiteral("\r\nHasta Artículo: ") + p.articuloHasta.trimmed() +
           QStringLiteral("\r\n");
}

void auditoria(const Parametros &p, const QString &operacion, const QString &detalle)
{
    RutinasSarvel::GraboAuditoria(
        QStringLiteral("LP"), operacion,
        p.articuloDesde.trimmed() + QStringLiteral(" - ") + p.articuloHasta.trimmed(), detalle,
        EsCampoArticulo(p.lista) ? QStringLiteral("ARTICULO") : QStringLiteral("LISTAS"));
}

} // namespace

bool EsCampoArticulo(const QString &codigo)
{
    // The length alone decides: "A" is a field of ARTICULO, while "01" is a list, and so is "A "
    // with its trailing blank.
    return codigo.size() == 1;
}

QRegularExpression PatronValor(QChar forma, int decimalesPrecio)
{
    // Also matches unfinished input such as an empty text, "-" or "12.", which LeoValor settles.
    // With 2 decimals a price of 1234.56 matches and 1234.567 does not; a percentage takes up to 3
    // whole digits and 6 decimals.
    return QRegularExpression(
        forma == QLatin1Char('I')
            ? QStringLiteral("^-?\\d{0,12}(\\.\\d{0,%1})?$").arg(qMax(decimalesPrecio, 0))
            : QStringLiteral("^-?\\d{0,3}(\\.\\d{0,6})?$"));
}

std::optional<double> LeoValor(const QString &texto, QChar forma, int decimalesPrecio)
{
    const QString t = texto.trimmed();
    // An empty text is a valid 0, whereas nullopt means that the text was refused; callers must
    // tell the two apart.
    if (t.isEmpty())
        return 0.0;
    // The pattern lets these two through although they hold no digit; "-." also matches it and is
    // caught by the failed conversion below.
    if (!PatronValor(forma, decimalesPrecio).match(t).hasMatch() || t == QLatin1String("-") ||
        t == QLatin1String("."))
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double RedondeoPaso(double precio, double paso, const QString &direccion, int decimales)
{
    // Without a step the multiple comes from the decimals: 2 gives 0.01. The outer rounding then
    // removes what binary arithmetic leaves, as when 3 steps of 0.05 come out as
    // 0.15000000000000002.
    const double multiplo = paso > 0 ? paso : std::pow(10.0, -decimales);
    return RutinasGenerales::RedondeoDecimales(
        RutinasDorsel::RedondeoMultiplo(precio, multiplo, direccion),
        static_cast<qint16>(decimales));
}

bool Automatica(const Parametros &p, const Avisos &avisos)
{
    const DatosLista destino = leoLista(p.lista);
    const DatosLista base = leoLista(p.base);
    // Read once, so the whole run uses the same rate.
    const double tc = FichasArticulo::CotizacionDelDia(p.fecha);
    AvisosDeEventos::Aviso(QStringLiteral("2010105"),
                           textoRango(p) + QStringLiteral("Forma Automática"));
    // Always a real transaction: cancelling discards everything, as the question promises. The
    // articles and base prices are read inside it and held, so that a price another workstation
    // changes meanwhile is computed from as changed, never overwritten from what it was. Written
    // whole or not at all: on PostgreSQL its writes need no savepoint each, which would hold every
    // other session of the server on the subtransactions' log while a long run goes.
    const clsConexion::Entera entera(cn());
    Transaccion transaccion(cn());
    // When the transaction did not start, nothing is selected and `ok` is false from the outset,
    // so neither the audit nor a price is written.
    const std::vector<Articulo> articulos =
        transaccion.Iniciada() ? seleccion(p, true) : std::vector<Articulo>{};
    bool ok = transaccion.Iniciada();
    if (ok)
        auditoria(p, QStringLiteral("A"), QStringLiteral("Actualizacion Precios Automatica"));
    for (const Articulo &a : articulos) {
        if (!ok)
            break;
        if (avisos.cancelacionPedida && avisos.cancelacionPedida() && avisos.confirmoCancelacion &&
            avisos.confirmoCancelacion()) {
            ok = false;
            break;
        }
        if (avisos.progreso)
            avisos.progreso(a.numero, a.descripcion);
        double b = precioBase(p, a, tc, true);
        // Only a base taken from a foreign list is converted here; precioBase has already brought
        // the article's own foreign costs to local money, and a second conversion would multiply
        // them twice. A list price of 10 at a rate of 950.5 becomes 9505.
        if (!EsCampoArticulo(p.base) && base.moneda == QLatin1String("E"))
            b = RutinasGenerales::RedondeoDecimales(b * tc, DatosGenerales.DecimalPrecios);
        double n = precioNuevo(p, a, b);
        Redondeo r = redondeo(p.lista == QLatin1String("B"));
        // The base is in local money by now, so a foreign list needs the division, and the foreign
        // rounding with it. Following the same figures, 9505 plus 10% is 10455.5, which divided by
        // 950.5 gives 11.
        if (!EsCampoArticulo(p.lista) && destino.moneda == QLatin1String("E")) {
            n /= tc;
            r = redondeo(true);
        }
        ok = escribo(p, a.numero, destino.moneda, destino.incluyeImp, redondeo(n, r));
    }
    // A refused write or a confirmed cancellation leaves `ok` false and skips the commit. A range
    // without articles still commits its audit entry and answers true.
    return ok && transaccion.commit();
}

void Manual(const Parametros &p, const std::function<bool(std::vector<Fila> &)> &pagina,
            const Avisos &avisos)
{
    const DatosLista destino = leoLista(p.lista);
    const DatosLista base = leoLista(p.base);
    const double tc = FichasArticulo::CotizacionDelDia(p.fecha);
    const QString cli = cliente(p);
    AvisosDeEventos::Aviso(QStringLiteral("2010105"),
                           textoRango(p) + QStringLiteral("Forma Manual"));
    // Read without holding anything, since pages may stay on screen for long and locks would keep
    // other sessions waiting. The comparison in GrabarPagina makes up for it.
    const std::vector<Articulo> articulos = seleccion(p, false);
    auditoria(p, QStringLiteral("A"), QStringLiteral("Actualizacion Precios Manual"));
    std::vector<Fila> filas;
    for (const Articulo &a : articulos) {
        if (avisos.cancelacionPedida && avisos.cancelacionPedida() && avisos.confirmoCancelacion &&
            avisos.confirmoCancelacion())
            return;
        if (avisos.progreso)
            avisos.progreso(a.numero, a.descripcion);
        const double b = precioBase(p, a, tc, false);
        bool extranjera = p.lista == QLatin1String("B");
        const PrecioLista l = leoDestino(p, a.numero, false);
        // Filled by position. The last three values are the destination as read now, which
        // GrabarPagina compares again before writing.
        Fila f{a.numero, a.descripcion, base.moneda, destino.incluyeImp, {}, 0, 0,
               l.existe, l.precio,      l.moneda};
        double actual = 0;
        if (!EsCampoArticulo(p.lista)) {
            if (l.existe) {
                actual = l.precio;
                f.actualizacion = FormatoFecha::Texto(l.actualizacion);
                // An existing row is rounded by its own stored currency, which may differ from the
                // one its list has today.
                extranjera = l.moneda == QLatin1String("E");
            } else if (cli != QLatin1String("0") && !p.generar) {
                // The same condition under which escribo would insert nothing, so the user is not
                // shown a price that could not be stored.
                continue;
            }
        }
        const Redondeo r = redondeo(extranjera);
        double n = 0;
        // A typed price is shown beside the current one of the list. For a field of ARTICULO the
        // column shows the base when that is a list price, and otherwise 0.
        if (p.forma == QLatin1Char('I')) {
            n = p.valor;
            f.anterior = !EsCampoArticulo(p.lista) ? actual : (!EsCampoArticulo(p.base) ? b : 0);
        } else {
            f.anterior = b;
            n = precioNuevo(p, a, b);
        }
        n = redondeo(n, r);
        // Here the base stays in its list's currency until the new price is known, unlike in
        // Automatica. A local 1900 at a rate of 950 becomes 2 in a foreign list, and a foreign 2
        // becomes 1900 in a local one. The second rounding is needed because the conversion brings
        // new decimals.
        if (!EsCampoArticulo(p.lista) && p.forma != QLatin1Char('I') &&
            base.moneda != destino.moneda) {
            n = destino.moneda == QLatin1String("E") ? n / tc : n * tc;
            n = redondeo(n, r);
        }
        if (!EsCampoArticulo(p.lista) && p.forma != QLatin1Char('I'))
            f.moneda = destino.moneda;
        f.anterior =
            RutinasGenerales::RedondeoDecimales(f.anterior, static_cast<qint16>(r.decimales));
        f.nuevo = n;
        filas.push_back(std::move(f));
        if (static_cast<int>(filas.size()) == kFilasPorPagina) {
            // A false answer ends the run, and the articles still to come are not computed. The
            // callback gets the rows by reference and may change them, as they are discarded right
            // after.
            if (!pagina(filas))
                return;
            filas.clear();
        }
    }
    // The last, partly filled page. When the rows fill the pages exactly nothing is left, so no
    // empty page is shown; the answer no longer matters.
    if (!filas.empty())
        pagina(filas);
}

bool GrabarPagina(const Parametros &p, const std::vector<Fila> &filas, QStringList &cambiadas)
{
    // Cleared first, so that the list speaks of this page alone. The result can be true with
    // articles in it: the others were written, and these kept the price that another session gave
    // them.
    cambiadas.clear();
    Transaccion transaccion(cn());
    bool ok = transaccion.Iniciada();
    for (const Fila &f : filas) {
        if (!ok)
            break;
        if (f.articulo.isEmpty())
            continue;
        // Held from here to the commit, so that no other workstation changes it in between.
        const PrecioLista ahora = leoDestino(p, f.articulo, true);
        // The exact comparison of doubles works because both values were read from the same
        // column. If the page read 100 and the row now holds 105, the article is listed and 105
        // stays. A row created or deleted in the meantime shows in `existe`.
        if (ahora.existe != f.existia || ahora.precio != f.leido || ahora.moneda != f.monedaLeida) {
            cambiadas << f.articulo;
            continue;
        }
        // The price is written as the page holds it, with no new calculation or rounding.
        ok = escribo(p, f.articulo, f.moneda, f.incluyeImp, f.nuevo);
    }
    // One failed write gives up the whole page, including the rows already written in this call;
    // `cambiadas` may then cover only part of it.
    return ok && transaccion.commit();
}

} // namespace ActualizacionPrecios
