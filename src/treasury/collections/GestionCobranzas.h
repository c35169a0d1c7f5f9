#pragma once

#include "GrabacionRegistro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The work behind the collection management window: the customers each collection condition
// selects, the balance condition and totals of a customer's open account, and the assignment
// of a customer to a collector for a collection date and a next call, checked and written in
// one transaction. "Today" is the workstation's date, handed in by the caller.
namespace GestionCobranzas {

enum class Condicion {
    Todos,
    DeudaNoVencida,
    DeudaVencida,
    ProximaLlamada,
    ProximaLlamadaHoy,
    PorCobrador,
    PorCobradorHoy
};

// The conditions' captions, in the order of Condicion.
QStringList Condiciones();

// A part of a statement and the values of its "?" placeholders.
struct Parte
{
    QString texto;
    QVariantList valores;
};

// The customers grid's statement, joined with the collector assigned.
QString SelectClientes();
// The where part of a selection (the customer range, the "to" code padded with "z" to the
// customer code length, and the condition) and its order.
struct Seleccion
{
    Parte where;
    QString orden;
};
Seleccion SeleccionClientes(const QString &desde, const QString &hasta, Condicion condicion,
                            const QDate &hoy);

// The condition that a row of the customer account is open, by the selection's condition:
// local vouchers by the company's amount decimals, foreign ones by 2; beginning with " AND ".
Parte CondicionSaldo(Condicion condicion, const QDate &hoy);
// The current-account grid's statement for the customer, its where part and its order.
QString SelectCuenta();
Parte DondeCuenta(const QString &cliente, Condicion condicion, const QDate &hoy);
QString OrdenCuenta();

// The totals of the customer's open vouchers: totals signed and balances, local ones rounded to
// the amount decimals, foreign ones to 2.
struct Totales
{
    double totalML = 0, saldoML = 0, totalME = 0, saldoME = 0;
};
Totales CalculoTotales(const QString &cliente, Condicion condicion, const QDate &hoy);

// A customer's assignment as typed: an invalid date and an empty collector are none.
struct Asignacion
{
    QDate cobranza;
    QString cobrador;
    QDate proximaLlamada;
};
enum class Campo { FechaCobranza, ProximaLlamada, Cobrador };
struct Rechazo
{
    QString mensaje;
    Campo campo;
};
// Why the assignment cannot be written, nothing when it can.
std::optional<Rechazo> ControloAsignacion(const Asignacion &a, const QDate &hoy);
// The collector proposed on entering the collector list: the customer's usual one when a
// collection date is entered and no collector is chosen; otherwise the one chosen.
QString CobradorPropuesto(const Asignacion &a, const QString &cobradorUsual);
// Writes the three columns of the customer (NULL those left empty), in one save, over the
// assignment as the window read it (`leida`): when another workstation changed it or deleted
// the customer meanwhile, nothing is written and the user is told, and asked whether to read
// the customer again (`releer()`); a failed statement is told as such.
GrabacionRegistro::Resultado Aplico(const QString &cliente, const Asignacion &leida,
                                    const Asignacion &a);

// Whether a goods voucher exists for an account voucher; never with a blank customer
// reference. A read the database refuses is told ("Error Nº: ", titled `titulo`) and answers
// no: the window's menu goes on without the detail.
bool HayDetalles(const QString &referenciaCliente, const QString &numeroInterno,
                 const QString &codigo, const QString &letra, const QDate &emision,
                 const QString &titulo);

} // namespace GestionCobranzas
