#pragma once

#include <QDate>
#include <QString>

#include <optional>

class ClsCtacliWSFE;

// The authorisation of electronic vouchers by the tax authority's services, one voucher a
// request, and the log of requests (AFIPWSFE) that keeps one row, and so one request
// identifier, per voucher number and mode. An authorisation is never lost nor asked for twice:
// the authorised answer is written to the company folder (flushed) before the log row, a
// voucher whose row or file holds an authorisation takes it without a call, and after a
// transport failure the service is asked for the answer it kept before anything is sent again.
namespace AFIPWS {

// The decimals the services' descriptions give: two for every amount; six for the export
// service's quantities, unit prices and exchange rate.
inline constexpr qint16 kDecimalesImporte = 2;
inline constexpr qint16 kDecimalesCantidadPrecio = 6;
// A value as the services read it: rounded to those decimals by the program's one rounding rule
// (halves away from zero), "." decimals, no thousands marks, no trailing zeros.
QString Importe(double valor, qint16 decimales = kDecimalesImporte);
// The tax number's digits, padded on the left with zeros to 11 and cut to the last 11.
QString Documento11(const QString &cuit);
// The firm's tax number, 11 digits.
QString CuitEmpresa();

// The authority's voucher type of a system voucher code and letter (the voucher code's row,
// the kinds' mapping); empty when none.
QString TipoAfipDe(const QString &codigo, const QString &letra, const QString &modoFiscal);

// The request identifier: the point of sale followed by the log row's number written at ten
// digits, the widest a row number reaches (point of sale 0002 and row 315 give 20000000315);
// nothing when the point of sale is not a number. The services take it as a 64-bit integer.
constexpr qint64 kAnchoFilaPedido = 10000000000;
std::optional<qint64> IdentificadorPedido(const QString &nroReal, qint32 fila);

// The voucher's log row: positive when created, negative when the voucher's row is reused, 0
// when it could not be written.
qint32 AltaRegistroWSFE(const ClsCtacliWSFE &registro);
bool ActualizoRegistroWSFE(qint32 fila, const QString &sobre, const QString &respuesta,
                           const QString &resultado, const QString &motivo,
                           const QString &reproceso, int numeroError,
                           const QString &descripcionError);
// Registers a voucher number taken by hand, without a request ("G"); false when it could not be
// written. Given `falla`, a failed write is not shown but its error put there, for a caller
// inside a transaction to tell once the transaction has ended.
bool ReservoComprobanteWSFE(ClsCtacliWSFE &registro, QString *falla = nullptr);
// The error a registration put in `falla`, told once the caller's transaction has ended: shown
// and offered by mail, as a failed statement's error is.
void InformoFallaDeReserva(const QString &falla);

// The envelopes of the two authorisations, with the ticket's token and sign given.
QString SobreSolicitudCAE(const ClsCtacliWSFE &registro, qint64 identificador, const QString &token,
                          const QString &sign);
QString SobreSolicitudCAEExportacion(const ClsCtacliWSFE &registro, qint64 identificador,
                                     const QString &token, const QString &sign,
                                     const QString &tipoAplicado);

// The domestic request repeated as a query, without its detail: the service answers the answer
// it gave to the identifier.
QString SobreConsultaPedido(qint64 identificador);

// The authorisation code of a domestic voucher (service "wsfe") and of an export voucher
// (letters "E" and "Z", service "wsfex"); true with Cai, VTOCAI, Motivo set in the record.
bool SolicitoCAE(ClsCtacliWSFE &registro);
bool SolicitoCAEExportacion(ClsCtacliWSFE &registro);

// The local-currency amounts a domestic request sends.
struct ImportesCAE
{
    double total = 0, gravado = 0, noGravado = 0, iva = 0, noInscripto = 0, percepcionIva = 0;
};
// A domestic voucher's authorisation with those amounts in its record, whose answer is cleared
// first so that only an answer sets it.
bool SolicitoCAE(ClsCtacliWSFE &registro, const ImportesCAE &importes);
// Whether the answer the record holds refused the voucher (its number free to give back), as
// against one that authorised it or a service that did not answer.
bool Rechazado(const ClsCtacliWSFE &registro);

// The answered voucher (its number range from `numero` to `hasta`) against the record; each
// mismatch shown under the title.
bool ControloReproceso(const ClsCtacliWSFE &registro, const QString &documento, const QString &tipo,
                       const QString &puntoVenta, const QString &numero, const QString &hasta,
                       const QString &fecha, const QString &titulo);

// The authorised answers kept in the company folder whose log rows a crash left unwritten,
// written to their rows; the company's opening runs it. How many rows it completed.
int RecuperoPendientes();

} // namespace AFIPWS
