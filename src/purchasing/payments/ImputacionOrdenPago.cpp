/*
 * Turns the figures of a payment order into the slots an entry model takes and copies the entry
 * built from them into the order's state. AsientoSugiere gets the slots from Importes, hands them
 * to ArmoImputacionesModelo and keeps the resulting table, with AsientoGenerado preventing a
 * second build. SugiereImputacion works apart from both and only reads the state.
 */
#include "ImputacionOrdenPago.h"

#include "EstadoOrdenPago.h"
#include "NumerosYParametros.h"
#include "TablasBusquedas.h"

namespace ImputacionOrdenPago {

RutinasDorsel::CasillasModelo Importes(const EstadoOrdenPago &e, double cotizacion)
{
    RutinasDorsel::CasillasModelo v{};
    // Adds rather than assigns, because several jurisdictions can fall into slot 19 or 24. With a
    // rate of 0 the foreign side gets 0 instead of a division.
    const auto pongo = [&](int indice, double local) {
        v[0][std::size_t(indice)] += local;
        v[1][std::size_t(indice)] += cotizacion != 0 ? local / cotizacion : 0;
    };
    const CalculoRetenciones::Resultado &r = e.Retenciones;
    v[0][13] = e.TotalComprobantesML;
    v[1][13] = e.TotalComprobantesME;
    pongo(17, r.RetencionIVA);
    pongo(18, r.RetencionGanancias);
    pongo(22, r.RetencionConstruccion[0] + r.RetencionConstruccion[1]);
    pongo(23, r.RetencionEventual);
    for (int j = 0; j < EstadoOrdenPago::kJurisdicciones; ++j) {
        const double importe = r.RetencionIIBB[std::size_t(j)];
        pongo(26 + j, importe);
        // Each jurisdiction counts twice: CF with 100 and two others with 50 and 30 leave 100 in
        // slot 19 and 80 in slot 24, besides their own slots from 26 on.
        pongo(e.Jurisdicciones[std::size_t(j)].trimmed() == u"CF" ? 19 : 24, importe);
    }
    pongo(34, r.RetencionLimpieza);
    pongo(35, r.RetencionSeguridad);
    pongo(36, r.RetencionSUSS);
    v[0][37] = e.NetoAPagarML;
    v[1][37] = e.NetoAPagarME;
    return v;
}

void AsientoSugiere(EstadoOrdenPago &e, double cotizacion)
{
    if (e.AsientoGenerado)
        return;
    e.Imputaciones.Redimensiono(EstadoOrdenPago::kFilas, EstadoOrdenPago::kColumnasImputacion);
    if ((e.TipoImputacion != u"P" && e.TipoImputacion != u"O") || e.TotalComprobantesML == 0)
        return;
    RutinasDorsel::CasillasModelo importes = Importes(e, cotizacion);
    RutinasDorsel::TablaImputaciones tabla{};
    RutinasDorsel::ArmoImputacionesModelo(e.ModeloAsiento, e.SignoComprobante, e.CuentaAsiento,
                                          tabla, importes, e.AsientoParcial, QStringLiteral("L"),
                                          RutinasDorsel::CuentasDeProveedor(e.Proveedor));
    // The bounds are those of the model's table, so the grid resized above must hold at least that
    // many rows and columns.
    for (int i = 0; i < RutinasDorsel::Imputacion::kFilas; ++i)
        for (int c = 0; c < RutinasDorsel::Imputacion::kCeldas; ++c)
            e.Imputaciones(i, c) = tabla[std::size_t(i)][std::size_t(c)];
    e.AsientoGenerado = true;
}

CuentaSugerida SugiereImputacion(const EstadoOrdenPago &e, const QString &codMov)
{
    CuentaSugerida s;
    if (e.TipoImputacion != u"F" && e.TipoImputacion != u"O")
        return s;
    s.cambia = true;
    QStringList cuentas;
    RutinasSarvel::LeoImputacionesFondos(QStringLiteral("P") + codMov.trimmed(), cuentas,
                                         s.definidas);
    // value(1) is an empty text when the list has fewer than two entries, and that leads to the
    // default account below.
    s.cuenta = cuentas.value(1).trimmed();
    if (s.cuenta.isEmpty())
        s.cuenta = e.ImputacionML.trimmed();
    return s;
}

} // namespace ImputacionOrdenPago
