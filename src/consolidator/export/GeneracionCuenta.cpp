#include "GeneracionCuenta.h"

#include "Recordset.h"

namespace Consolidador {

namespace {

const QString kCuentaCliente = QStringLiteral("CLIENTE");
const QString kCuentaInterno = QStringLiteral("NROINTERNO");
const QString kCuentaCodigo = QStringLiteral("CODIGO");

// A voucher's rows of a companion table, found in the file by the voucher and `clave`, which
// completes the table's own key, in that order.
TablaExportada companieraDelComprobante(const Recordset &comprobante, const QString &tabla,
                                        const QStringList &clave, const QString &titulo)
{
    TablaExportada t;
    t.tabla = tabla;
    t.clave = QStringList{kCuentaCliente, kCuentaInterno, kCuentaCodigo} + clave;
    t.titulo = titulo;
    t.condicion = QStringLiteral(" WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?");
    for (const QString &columna : {kCuentaCliente, kCuentaInterno, kCuentaCodigo})
        t.valores << comprobante.Texto(columna).trimmed();
    t.orden = t.clave.join(QStringLiteral(", "));
    return t;
}

// A ledger row or voucher as the progress shows it: its issue date, and its letter and number.
QString fechaDeEmision(const Recordset &r)
{
    return r.Fields(QStringLiteral("FECEMISION")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
}
QString letraYNumero(const Recordset &r)
{
    return r.Texto(QStringLiteral("LETRA")).trimmed() + QStringLiteral(" - ") +
           r.Texto(QStringLiteral("NROREAL")).trimmed();
}

} // namespace

QStringList GeneracionCuenta::Tablas()
{
    return {QStringLiteral("CTACLI"), QStringLiteral("CTACLICOMP"), QStringLiteral("CTACLIPERCEP"),
            QStringLiteral("CTACLITASAS"), QStringLiteral("CTACLIRETEN")};
}

QString GeneracionCuenta::Sucursal(const QString &texto)
{
    const QString sucursal = texto.trimmed();
    return sucursal.isEmpty() ? QString() : QString(QStringLiteral("0000") + sucursal).right(4);
}

QList<TablaExportada> GeneracionCuenta::Copias() const
{
    const QString rama = Sucursal(sucursal);
    const auto periodo = [this](TablaExportada &t) {
        t.condicion =
            QStringLiteral(" WHERE FECEMISION>=? AND FECEMISION<=?") + CondicionTraspaso(condicion);
        t.valores = {desde, hasta};
        t.etiqueta0 = &fechaDeEmision;
        t.etiqueta1 = &letraYNumero;
    };
    const auto deLaSucursal = [rama](const QString &columna) {
        return [rama, columna](const Recordset &r) {
            return rama.isEmpty() || r.Texto(columna).left(4) == rama;
        };
    };

    TablaExportada libro;
    libro.tabla = QStringLiteral("CTACLI");
    libro.clave = {kCuentaCliente, QStringLiteral("CABEZA"), QStringLiteral("CODCABEZA"),
                   QStringLiteral("APLICADO"), QStringLiteral("CODAPLICAD")};
    libro.titulo = QStringLiteral("Cta.Cte.");
    libro.fase = QStringLiteral("Cuenta Corriente");
    periodo(libro);
    // The key after the voucher's number makes the order unique.
    libro.orden = QStringLiteral("FECEMISION, LETRA, NROREAL, ") + libro.clave.join(u", ");
    libro.enviada = deLaSucursal(QStringLiteral("CABEZA"));
    libro.estampa = libro.clave;
    libro.tituloEstampa = QStringLiteral("Actualiza Cuenta Corriente");

    TablaExportada comprobantes;
    comprobantes.tabla = QStringLiteral("CTACLICOMP");
    comprobantes.clave = {kCuentaCliente, kCuentaInterno, kCuentaCodigo};
    comprobantes.titulo = QStringLiteral("Comprobantes");
    comprobantes.fase = QStringLiteral("Comprobantes");
    periodo(comprobantes);
    comprobantes.orden =
        QStringLiteral("FECEMISION, LETRA, NROREAL, ") + comprobantes.clave.join(u", ");
    comprobantes.enviada = deLaSucursal(kCuentaInterno);
    // A voucher's companions are found in the file by the whole key of their table, so that
    // two retentions of one kind in two jurisdictions stay two rows when the file's rows are
    // kept.
    comprobantes.companieras = [](const Recordset &r) {
        return QList<TablaExportada>{
            companieraDelComprobante(r, QStringLiteral("CTACLITASAS"), {QStringLiteral("TASA")},
                                     QStringLiteral("Tasas")),
            companieraDelComprobante(r, QStringLiteral("CTACLIPERCEP"),
                                     {QStringLiteral("JURISDICCION")},
                                     QStringLiteral("Percepciones")),
            companieraDelComprobante(r, QStringLiteral("CTACLIRETEN"),
                                     {QStringLiteral("TIPO"), QStringLiteral("JURISDICCION")},
                                     QStringLiteral("Retenciones"))};
    };
    comprobantes.estampa = comprobantes.clave;
    comprobantes.tituloEstampa = QStringLiteral("Actualiza Comprobante");
    return {libro, comprobantes};
}

} // namespace Consolidador
