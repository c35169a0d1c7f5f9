/*
 * Holds the rules of the payment-order state that need code: which variant applies, which options
 * are barred to the user, and how an entry is emptied for the next one.
 */
#include "EstadoOrdenPago.h"

// Case and outer spaces are ignored, but the whole code must match; an unknown code gives no
// flags.
InstalacionesOrdenPago EstadoOrdenPago::InstalacionesDe(const QString &nmod)
{
    const QString n = nmod.trimmed().toUpper();
    InstalacionesOrdenPago i;
    if (n == u"KEMA")
        i |= InstalacionOrdenPago::Kema;
    if (n == u"GUXO")
        i |= InstalacionOrdenPago::Guxo;
    if (n == u"WELO")
        i |= InstalacionOrdenPago::Welo;
    if (n == u"GISP")
        i |= InstalacionOrdenPago::Gisp;
    if (n == u"HOVE")
        i |= InstalacionOrdenPago::Hove;
    return i;
}

bool EstadoOrdenPago::Barrada(OpcionOrdenPago opcion) const
{
    // Positions count from 1, so ControlFechas (18) reads index 17. A string too short gives an
    // empty piece, which counts as not barred.
    return OpcionesUsuario.mid(static_cast<int>(opcion) - 1, 1) == u"S";
}

void EstadoOrdenPago::Limpio()
{
    // Only the flag goes off; the stored value, bank and account remain, so Continuo need not ask
    // for them again.
    ConversionAutomatica = false;
    Proveedor.clear();
    NumeroOPT.clear();
    UsuarioAutorizo.clear();
    FechaAutorizo = {};
    CentroCostos.clear();
    AreaNegocio.clear();
    MonedasPropuestas = {};
    HayLetraM = false;
    PagaEnBonos = false;
    AsientoGenerado = false;
    Jurisdicciones = {};
    Retencion = {};
    Retenciones = {};
    ImporteAPagar = TotalComprobantesML = TotalComprobantesME = 0;
    NetoAPagarML = NetoAPagarME = ImporteAsignado = SaldoOrden = 0;
    SaldoAsientoML = SaldoAsientoME = CotizacionMoneda1 = CotizacionMoneda2 = 0;
    CodigosIB = {};
    Comprobantes.Redimensiono(kFilas, kColumnasComprobantes);
    DatosComprobantes.Redimensiono(kFilas, kColumnasDatosComprobantes);
    MediosPago.Redimensiono(kFilas, kColumnasMedios);
    Imputaciones.Redimensiono(kFilas, kColumnasImputacion);
}
