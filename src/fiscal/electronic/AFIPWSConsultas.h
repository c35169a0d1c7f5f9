#pragma once

#include <QDate>
#include <QString>

class ClsCtacliWSFE;

// The queries of the invoice and export services that the settings windows and the export
// invoice offer: whether the services are up, the last request identifier and voucher number
// the authority holds, the answer kept for a request, a voucher's validity, one export voucher,
// a shipment permit, a currency's rate and the export service's parameter lists. Each shows
// its own errors; with `muestro` it also shows what it read.
namespace AFIPWS {

bool ConsultoEstadoServicio(bool muestro);
bool ConsultoEstadoServicioExportacion(bool muestro);
bool UltimoIdLote(bool muestro, qint64 &id);
bool UltimoIdLoteExportacion(bool muestro, qint64 &id);
// The last number authorised for the point of sale and type, eight digits.
bool UltimoComprobante(const QString &puntoVenta, const QString &tipo, bool muestro,
                       QString &numero);
bool UltimoComprobanteExportacion(const QString &puntoVenta, const QString &tipo, bool muestro,
                                  QString &numero, QString &fecha);
bool VerificoPermisoEmbarque(const QString &permiso, const QString &pais, bool muestro,
                             QString &estado);
bool ConsultoCotizacion(const QString &moneda, bool muestro, QString &respuesta);
bool ConsultoComprobanteExportacion(const QString &tipo, const QString &nroReal,
                                    QString &respuesta);
// The answer the invoice service kept for the request of the log row given, for the voucher of
// the record (letter, number, type).
bool ConsultoComprobanteEmitido(const ClsCtacliWSFE &registro, qint32 fila, QString &respuesta);
bool ValidoComprobante(ClsCtacliWSFE &registro);
// One of the export service's parameter lists ("FEXGetPARAM_MON", ...), as answered.
bool ConsultoParametroExportacion(const QString &operacion, QString &respuesta);

// The rate of the answer of FEXGetPARAM_Ctz, read with "." decimals whatever the workstation's.
double CotizacionDe(const QString &respuesta);

} // namespace AFIPWS
