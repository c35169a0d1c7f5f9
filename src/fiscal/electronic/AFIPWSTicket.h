#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The access ticket of the tax authority's services: a token and a sign that the login service
// issues for one service and a few minutes. One is kept in memory for the running program,
// every one obtained is kept in AFIPWSAA (token and sign encrypted with a key derived from the
// firm's private key, so that the company's other workstations reuse it and nobody reads it
// from the database), and a new one is asked for with the request signed by the firm's
// certificate.
namespace AFIPWS {

// The workstation's clock; tests install their own. The hour offset of the settings is added
// to it for every time of the ticket.
void InstaloReloj(std::function<QDateTime()> reloj);
QDateTime Ahora();

// A password that does not open the certificate is asked for once a session; after this (a new
// company, a test) it may be asked again.
void OlvidoClavePedida();

// The ticket in memory, for the service.
struct Ticket
{
    QString token;
    QString sign;
    QDateTime expiracion;
    qint32 uniqueId = 0;
    QString servicio;
    QString modo;
    QString empresa;
};
const Ticket &TicketEnMemoria();
// Forgets the ticket in memory (the mode changed, a token the service no longer takes).
void DescartoTicket();

// The request text signed for the login: lines ending CR LF, none after the last.
QString TextoPedidoTicket(qint32 uniqueId, const QDateTime &generacion, const QDateTime &expiracion,
                          const QString &servicio);
// A time of the login's answer: its date and time of day, fractions and zone left out, plus
// the hour offset; invalid when the text holds no such time.
QDateTime LeoHoraTicket(const QString &texto, int cambioHorario);

// A valid ticket for the service in memory: the one held, else the newest stored and valid
// for the service and mode, else a new one.
bool ObtengoTicketAcceso(const QString &servicio);
bool SolicitoTicketAcceso(const QString &servicio);
qint32 AltaTicketAcceso(const QString &servicio);
bool ActualizoTicketAcceso(qint32 uniqueId, const QDateTime &generacion,
                           const QDateTime &expiracion, const QString &pedido,
                           const QString &respuesta, int numeroError,
                           const QString &descripcionError);

} // namespace AFIPWS
