/*
 * Carries one means of payment through the shared parameter arrays and the shared from-date, with
 * the two enums below as the map of slots. Escribo clears the parameters and fills them; Leo
 * builds a new value from the same slots and leaves them as they are. There is room for one
 * exchange at a time, so the receiver must call Leo before other code reuses the parameters.
 */
#include "IntercambioMedio.h"

#include "NumerosYParametros.h"

namespace IntercambioMedio {

namespace {

// The slots of each value.
enum Texto : int {
    // Slots 18 and 24 are not used by this code. A new text needs a free number here and a line in
    // both Escribo and Leo, or it is lost on the way.
    TCodigo = 0,
    TNumero = 1,
    TTalon = 2,
    TVencimiento = 3,
    TMoneda = 4,
    TBanco = 5,
    TNombreBanco = 6,
    TTipo = 7,
    TProcedencia = 8,
    TFamilia = 9,
    TFirmante = 10,
    TCuitFirmante = 11,
    TEmision = 12,
    TFactura = 13,
    TOrden = 14,
    TNombreParte = 15,
    TOrdenBono = 16,
    TOrdenCheque = 17,
    TParte = 19,
    TLado = 20,
    TBarraTerceros = 21,
    TSucursal = 22,
    TClase = 23,
    TAutorizacion = 25,
    TTarjeta = 26,
};
// These index the numbers array, so NSaldo and TParte can both be 19 without clashing.
enum Numero : int { NClearing = 0, NImporteML = 1, NImporteME = 2, NSaldo = 19, NCotizacion = 20 };

} // namespace

void Escribo(const MedioIntercambio &m)
{
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    // Has to come first: it removes what an earlier exchange left in slots not written below, and
    // after the writes it would wipe them.
    RutinasGenerales::LimpioParametros();
    // Texts are stored as given; Leo trims them, so a value of blanks comes back empty.
    const auto texto = [](Texto slot, const QString &valor) { ParametrosTexto[slot] = valor; };
    texto(TCodigo, m.codigo);
    texto(TNumero, m.numero);
    texto(TTalon, m.talon);
    texto(TVencimiento, m.vencimiento);
    texto(TMoneda, m.moneda);
    texto(TBanco, m.banco);
    texto(TNombreBanco, m.nombreBanco);
    texto(TTipo, m.tipo);
    texto(TProcedencia, m.procedencia);
    texto(TFamilia, m.familia);
    texto(TFirmante, m.firmante);
    texto(TCuitFirmante, m.cuitFirmante);
    texto(TEmision, m.emision);
    texto(TFactura, m.factura);
    texto(TOrden, m.orden);
    texto(TNombreParte, m.nombreParte);
    texto(TOrdenBono, m.ordenBono);
    texto(TOrdenCheque, m.ordenCheque);
    texto(TParte, m.parte);
    texto(TLado, m.lado);
    texto(TBarraTerceros, m.barraTerceros);
    texto(TSucursal, m.sucursal);
    texto(TClase, m.claseComprobante);
    texto(TAutorizacion, m.autorizacion);
    texto(TTarjeta, m.tarjeta);
    ParametrosNumero[NClearing] = m.clearing;
    ParametrosNumero[NImporteML] = m.importeML;
    ParametrosNumero[NImporteME] = m.importeME;
    ParametrosNumero[NSaldo] = m.saldo;
    ParametrosNumero[NCotizacion] = m.cotizacion;
    // MovimientosCuenta reads this same global as the start of its date range, so the two
    // exchanges cannot be pending together.
    FechaDesdeParametro = m.base;
}

// Fills the sent-only fields too; they come back as sent unless the other side changed their
// slots.
MedioIntercambio Leo()
{
    using RutinasGenerales::ParametrosNumero;
    // Taking the enum instead of an int makes the compiler reject a Numero slot passed here by
    // mistake.
    const auto texto = [](Texto slot) { return RutinasGenerales::ParametrosTexto[slot].trimmed(); };
    MedioIntercambio m;
    m.codigo = texto(TCodigo);
    m.numero = texto(TNumero);
    m.talon = texto(TTalon);
    m.vencimiento = texto(TVencimiento);
    m.moneda = texto(TMoneda);
    m.banco = texto(TBanco);
    m.nombreBanco = texto(TNombreBanco);
    m.tipo = texto(TTipo);
    m.procedencia = texto(TProcedencia);
    m.familia = texto(TFamilia);
    m.firmante = texto(TFirmante);
    m.cuitFirmante = texto(TCuitFirmante);
    m.emision = texto(TEmision);
    m.factura = texto(TFactura);
    m.orden = texto(TOrden);
    m.nombreParte = texto(TNombreParte);
    m.ordenBono = texto(TOrdenBono);
    m.ordenCheque = texto(TOrdenCheque);
    m.parte = texto(TParte);
    m.lado = texto(TLado);
    m.barraTerceros = texto(TBarraTerceros);
    m.sucursal = texto(TSucursal);
    m.claseComprobante = texto(TClase);
    m.autorizacion = texto(TAutorizacion);
    m.tarjeta = texto(TTarjeta);
    m.clearing = ParametrosNumero[NClearing];
    m.importeML = ParametrosNumero[NImporteML];
    m.importeME = ParametrosNumero[NImporteME];
    m.saldo = ParametrosNumero[NSaldo];
    m.cotizacion = ParametrosNumero[NCotizacion];
    m.base = FechaDesdeParametro;
    return m;
}

} // namespace IntercambioMedio
