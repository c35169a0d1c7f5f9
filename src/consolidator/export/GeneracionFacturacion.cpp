/*
 * Describes the copies of the sales export: a date-bounded selection of headers, a filter on each
 * one, and the rows that travel with it. The filter and the companion list are lambdas that work
 * on the header row they are given, so they hold no state from one voucher to the next. Enviado
 * looks up the voucher code and hands its kind to Viaja, which decides with the customer. When the
 * current account is asked for, its tables and copies are appended under the same flag, after
 * those of the sales.
 */
#include "GeneracionFacturacion.h"

#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasBusquedas.h"

namespace Consolidador {

namespace {

const QStringList kClaveCabeza = {QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"),
                                  QStringLiteral("NROCOMP"), QStringLiteral("LETRA")};
// The placeholders follow the order of kClaveCabeza, because the values are bound by walking that
// list; the two must be changed together.
const QString kCondicionCabeza =
    QStringLiteral(" WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=?");

// A header's rows of a table that travels with it, found in the file by their whole key.
TablaExportada delComprobante(const Recordset &cabeza, const QString &tabla,
                              const QStringList &clave, const QString &titulo)
{
    TablaExportada t;
    t.tabla = tabla;
    t.clave = clave;
    t.titulo = titulo;
    // The condition uses only the header's columns, so it brings all of the voucher's rows, while
    // `clave` tells them apart in the file. As the header columns are constant within a voucher,
    // items in effect come out by ITEM.
    t.condicion = kCondicionCabeza;
    for (const QString &columna : kClaveCabeza)
        t.valores << cabeza.Fields(columna);
    t.orden = clave.join(QStringLiteral(", "));
    return t;
}

} // namespace

bool GeneracionFacturacion::Enviado(const QString &codigo, const QString &cliente)
{
    QString funcion;
    // This call must come first: Encontrado and ComprobanteTipo are shared results read after it.
    // The kind is consulted only when the code was found. `funcion` is required by the call and
    // not used afterwards.
    RutinasSarvel::LeoCodigoComprobante(codigo.trimmed(), funcion);
    return Encontrado && Viaja(ComprobanteTipo, cliente);
}

bool GeneracionFacturacion::Viaja(const QString &tipoComprobante, const QString &cliente)
{
    const QString tipo = tipoComprobante.trimmed();
    static const QStringList kVentas = {
        QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("NC"), QStringLiteral("RE"),
        QStringLiteral("RP"), QStringLiteral("DR"), QStringLiteral("TQ")};
    // For example, "FC" travels even with a blank customer, "RE" does not, and a kind outside the
    // list stays whatever the customer.
    if (tipo.isEmpty() || !kVentas.contains(tipo))
        return false;
    // A delivery note without a customer stays at its branch.
    return tipo != QLatin1String("RE") || !cliente.trimmed().isEmpty();
}

GeneracionCuenta GeneracionFacturacion::Cuenta() const
{
    // The sales dates and transfer choice are passed on unchanged so that both exports cover the
    // same period. The branch acts only here; the sales headers are not filtered by it.
    GeneracionCuenta c;
    c.desde = desde;
    c.hasta = hasta;
    c.condicion = condicion;
    c.sucursal = sucursal;
    return c;
}

QStringList GeneracionFacturacion::Tablas() const
{
    // The serial tables are listed whether or not the company keeps serial numbers.
    QStringList tablas = {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS"),
                          QStringLiteral("ITSERIE"), QStringLiteral("NROSERIE")};
    if (cuenta)
        tablas += GeneracionCuenta::Tablas();
    return tablas;
}

QList<TablaExportada> GeneracionFacturacion::Copias() const
{
    TablaExportada cabezas;
    cabezas.tabla = QStringLiteral("ITCABEZA");
    cabezas.clave = kClaveCabeza;
    cabezas.titulo = QStringLiteral("Items Cabeza");
    cabezas.fase = QStringLiteral("Items de Facturas");
    cabezas.condicion =
        QStringLiteral(" WHERE FECEMISION>=? AND FECEMISION<=?") + CondicionTraspaso(condicion);
    cabezas.valores = {desde, hasta};
    cabezas.orden = kClaveCabeza.join(QStringLiteral(", "));
    cabezas.etiqueta0 = [](const Recordset &r) {
        return r.Fields(QStringLiteral("FECEMISION"))
            .toDate()
            .toString(QStringLiteral("dd/MM/yyyy"));
    };
    cabezas.etiqueta1 = [](const Recordset &r) -> QString {
        return r.Texto(QStringLiteral("LETRA")).trimmed() + QLatin1Char('-') +
               r.Texto(QStringLiteral("NROCOMP")).trimmed();
    };
    cabezas.enviada = [](const Recordset &r) {
        return Enviado(r.Texto(QStringLiteral("CODMOV")), r.Texto(QStringLiteral("CLIENTE")));
    };
    cabezas.saltaPresente = true;
    // Read once when the copies are described and captured by value, so all headers of a run are
    // treated alike.
    const bool series = DatosGenerales.HistorialSerie == QLatin1String("S");
    cabezas.companieras = [series](const Recordset &r) {
        QList<TablaExportada> filas = {delComprobante(
            r, QStringLiteral("ITITEMS"), kClaveCabeza + QStringList{QStringLiteral("ITEM")},
            QStringLiteral("Items Items"))};
        if (series) {
            filas << delComprobante(
                r, QStringLiteral("ITSERIE"),
                kClaveCabeza + QStringList{QStringLiteral("ITEM"), QStringLiteral("NROSERIE")},
                QStringLiteral("Items Serie"));
            // The masters of the voucher's serials, whose file row two vouchers may name.
            TablaExportada maestro;
            maestro.tabla = QStringLiteral("NROSERIE");
            maestro.clave = {QStringLiteral("ARTICULO"), QStringLiteral("NUMERO")};
            maestro.titulo = QStringLiteral("Serie");
            // EXISTS brings each master once even when several items of the voucher name the same
            // serial; a join would repeat it. The four placeholders again take the header's values
            // in key order.
            maestro.condicion = QStringLiteral(
                " WHERE EXISTS (SELECT 1 FROM ITSERIE S WHERE S.ARTICULO=NROSERIE.ARTICULO AND "
                "S.NROSERIE=NROSERIE.NUMERO AND S.FECEMISION=? AND S.CODMOV=? AND S.NROCOMP=? "
                "AND S.LETRA=?)");
            for (const QString &columna : kClaveCabeza)
                maestro.valores << r.Fields(columna);
            maestro.orden = QStringLiteral("ARTICULO, NUMERO");
            maestro.reemplaza = true;
            filas << maestro;
        }
        return filas;
    };
    // Only the header carries a stamp; the items and serials copied with it are given none.
    cabezas.estampa = kClaveCabeza;
    cabezas.tituloEstampa = QStringLiteral("Actualiza Cabeza Items");
    QList<TablaExportada> copias = {cabezas};
    if (cuenta)
        copias += Cuenta().Copias();
    return copias;
}

} // namespace Consolidador
