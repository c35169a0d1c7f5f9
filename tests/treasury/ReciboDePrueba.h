#pragma once

#include "ClsCuentaCorriente.h"
#include "ConfirmacionRecibo.h"
#include "ConsultaGestion.h"
#include "NumeroDelContador.h"
#include "RutinasGeneralesNumeros.h"

#include <optional>

// The receipts the tests of the confirmation enter, built as the receipt window leaves them: of
// customer 0000001 on a receipt code, at rate 1, issued 10/03/2026 on branch 0001 with letter
// "X", its funds accounts by slot; the vouchers it applies filled row by row.
namespace ReciboDePrueba {

// The receipt of the code, with no voucher or means yet; `leido` tells whether its customer and
// code were found.
inline ReciboAceptado Recibo(const QString &codigo, bool &leido)
{
    ReciboAceptado r;
    SesionRecibo &s = r.sesion;
    QString cliente = QStringLiteral("0000001");
    leido = s.LeoCliente(cliente, false);
    leido = s.LeoCodMovimiento(codigo) && leido;
    s.Emision = QDate(2026, 3, 10);
    s.Cotizacion = 1;
    s.Cobrador = QStringLiteral("001");
    s.SucursalRecibo = QStringLiteral("0001");
    s.LetraRecibo = QStringLiteral("X");
    s.CuentasCodigo = QStringList(91);
    s.CuentasCodigo[1] = QStringLiteral("1.1.3.01");
    s.CuentasCodigo[3] = QStringLiteral("1.1.1.01");
    s.CuentasCodigo[5] = QStringLiteral("1.1.1.05");
    s.CuentasCodigo[7] = QStringLiteral("1.1.1.07");
    s.CuentasCodigo[15] = QStringLiteral("4.1.1.15");
    r.titulo = QStringLiteral("Recibos");
    r.conceptoEfe = QStringLiteral("001");
    return r;
}

// An invoice "FA" of the internal number given (the advance head: the receipt's own code)
// applied on the row with the amount as typed, loaded with its balances as the account holds
// them now (none for the advance, or for an invoice not there).
inline void Aplico(ReciboAceptado &r, int fila, const QString &numero, const char *importe,
                   const QString &moneda = QStringLiteral("L"), double cotizacion = 1)
{
    using Col = SesionRecibo;
    SesionRecibo &s = r.sesion;
    const bool anticipo = numero == SesionRecibo::kAnticipo;
    const QString codigo = anticipo ? s.CodigoRecibo.codigo : QStringLiteral("FA");
    s.MatrizComprobantes(fila, Col::CCodigo) = codigo;
    s.MatrizComprobantes(fila, Col::CNumero) = numero;
    s.MatrizComprobantes(fila, Col::CMoneda) = moneda;
    s.MatrizComprobantes(fila, Col::CImporte) = QLatin1String(importe);
    s.MatrizDatosComprobantes(fila, Col::DCodigo) = codigo;
    s.MatrizDatosComprobantes(fila, Col::DMonedaOrig) = moneda;
    s.MatrizDatosComprobantes(fila, Col::DCotizacion) = RutinasGenerales::TextoNumero(cotizacion);
    if (!anticipo) {
        s.MatrizDatosComprobantes(fila, Col::DVencimiento) = QStringLiteral("20260331");
        s.MatrizDatosComprobantes(fila, Col::DEmision) = QStringLiteral("20260301");
        ClsCtacli cabeza;
        cabeza.setConexionActiva(Gestion());
        if (cabeza.Leer(s.ClienteCuenta, numero, codigo, SesionRecibo::kAnticipo, codigo)) {
            s.MatrizDatosComprobantes(fila, Col::DSaldoML) =
                RutinasGenerales::TextoNumero(cabeza.SALDOML());
            s.MatrizDatosComprobantes(fila, Col::DSaldoME) =
                RutinasGenerales::TextoNumero(cabeza.SALDOME());
        }
    }
}

// The numbering dialog's choice accepted as it comes: the next number of the receipt's
// counter, for the confirmation to take.
inline std::optional<NumeracionSugerida::Eleccion> NumeroSugerido(const ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    return NumeroDelContador(s.CodigoRecibo.tipo, s.SucursalRecibo, s.LetraRecibo,
                             s.CodigoRecibo.casilla.toInt());
}

} // namespace ReciboDePrueba
