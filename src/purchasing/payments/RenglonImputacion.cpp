/*
 * Hands one imputation row to a modal dialog through the program's shared parameter arrays and
 * takes the edited row back from the same slots. CodigoConsulta carries the command in and
 * Encontrado carries the acceptance out. The arrays are cleared before they are filled and again
 * once the result has been read, and the table is written only after an acceptance.
 */
#include "RenglonImputacion.h"

#include "ArregloLineas.h"
#include "AsientoProveedor.h"
#include "DatosGenerales.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasGeneralesNumeros.h"
#include "Ventanas.h"

namespace RenglonImputacion {

bool Cargo(QWidget &padre, GrillaArreglo &grilla, ArregloLineas &lineas, const QString &comando,
           const Pedido &pedido)
{
    namespace Imp = RutinasDorsel::Imputacion;
    const bool nueva = comando == QLatin1String("N");
    // Both ways of choosing the row go through the same range test below, so a row out of range
    // ends the call before any shared parameter is touched.
    const int fila = nueva ? CtaCteProveedores::PrimeraLineaLibre(lineas) : grilla.FilaActual();
    if (fila < 0 || fila >= lineas.Filas())
        return false;
    RutinasGenerales::LimpioParametros();
    // These are references, not copies: after the dialog closes, t and n read whatever it left in
    // the shared slots.
    auto &t = RutinasGenerales::ParametrosTexto;
    auto &n = RutinasGenerales::ParametrosNumero;
    for (int c = Imp::Cuenta; c <= Imp::DH; ++c)
        t[std::size_t(c)] = lineas(fila, c);
    t[5] = lineas(fila, Imp::Concepto);
    t[6] = pedido.moneda;
    if (pedido.cuentasDeFondos)
        t[20] = QStringLiteral("CTASFONDOS");
    n[0] = RutinasGenerales::ConviertoNumero(lineas(fila, Imp::ImporteML));
    n[1] = RutinasGenerales::ConviertoNumero(lineas(fila, Imp::ImporteME));
    n[2] = pedido.cotizacion;
    n[3] = pedido.saldoML;
    n[4] = pedido.saldoME;
    CodigoConsulta = comando;
    // Reset first, so that an acceptance left by an earlier dialog is not taken for this one.
    Encontrado = false;
    Ventanas::AbroDialogo(&padre, QStringLiteral("FRMImputacionCarga"));
    CodigoConsulta.clear();
    const bool aceptada = Encontrado;
    if (aceptada) {
        for (int c = Imp::Cuenta; c <= Imp::DH; ++c)
            lineas(fila, c) = t[std::size_t(c)].trimmed();
        lineas(fila, Imp::Concepto) = t[5].trimmed();
        lineas(fila, Imp::ImporteML) =
            RutinasGenerales::FormateoPatron(n[0], DatosGenerales.FormatoImportes);
        lineas(fila, Imp::ImporteME) =
            RutinasGenerales::FormateoPatron(n[1], DatosGenerales.FormatoImportes2);
        lineas(fila, Imp::MarcaCuenta).clear();
        lineas(fila, Imp::MarcaCentro).clear();
        // Must follow the write-back of both amounts, because it works on the table and not on n.
        CtaCteProveedores::AjustoRedondeo(lineas);
        grilla.Refresco();
        if (nueva && fila + 1 < lineas.Filas())
            grilla.setFilaActual(fila + 1);
    }
    RutinasGenerales::LimpioParametros();
    return aceptada;
}

} // namespace RenglonImputacion
