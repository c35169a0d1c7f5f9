#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The checks and field readers that the installation code switches on in the document windows:
// contracts, overdue vouchers, film numbering, brands blocked per movement code and branch,
// quantity brackets, the chip balance and the values carried from order and requisition items.
// The windows compare the installation code before calling them.
namespace Modificaciones {

bool ValidoContrato(const QString &contrato, bool mensaje);

// False, after telling so, when an invoice ("FC") must be refused because the customer has
// overdue unpaid vouchers; the user SUPER (the logged-in user's name, exactly) is exempt.
bool ControloVencidasImpagas(const QString &cliente, const QDate &fecha, const QString &tipo);

// The supervisor's approval asked through the password prompt, which the security folder
// installs: true when the password of SUPER was accepted.
using AprobacionSupervisor = std::function<bool()>;
void InstaloAprobacionSupervisor(AprobacionSupervisor aprobacion);
// False when an invoice for a customer with vouchers overdue beyond his grace days was not
// approved by the supervisor.
bool PidoAprobacionVencidas(const QString &cliente, const QDate &fecha, int diasGracia,
                            const QString &tipo);

bool ExisteNumeracionPelicula(const QString &pelicula);
// The film's next number as eight digits, or "SIN NUMERO"; a row changed by another
// workstation meanwhile is read again, a bounded number of times.
QString ObtengoNumeroPelicula(const QString &pelicula);

// True, after telling so, when articles of the brand may not be moved with that code in that
// branch.
bool ControloArticuloHabilitado(const QString &codigo, const QString &marca,
                                const QString &sucursal);

// The discount of an order item from the quantity brackets, by the larger of the quantity and
// the customer's largest single invoiced quantity of the article in the season (1 May to 30
// April); with no brackets the value stays as it came.
void BuscoEscalaCantidad(const QString &cliente, const QString &articulo, double &valor,
                         const QDate &fecha, double cantidad);

// The customer's last chip entry up to the date: that day's units and the day "DD/MM/YYYY".
void LeoUltimaEntradaViruta(const QString &cliente, const QDate &fecha, double &cantidad,
                            QString &dia);
// The customer's chip balance up to the date.
void CalculoSaldoViruta(const QString &cliente, const QDate &fecha, double &bultos,
                        double &unidades);

// Values of an order item (kind, customer, number, item); nothing is read when a key is blank.
void LeoNpiPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                  const QString &item, QString &npi);
void LeoNroMovMatPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                        const QString &item, QString &numero);
void LeoRubroSeccionPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                           const QString &item, QString &rubro, QString &seccion);
// The guide of an order item; the arguments keep what they held when nothing is read.
void LeoGuiaPedido(const QString &tipo, const QString &cliente, const QString &pedido,
                   const QString &item, QString &guia, QDate &fechaGuia, QString &origen,
                   QString &destino);
QString LeoNpiRequerimiento(const QString &departamento, const QString &numero,
                            const QString &item);

} // namespace Modificaciones
