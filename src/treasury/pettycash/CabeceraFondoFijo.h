#pragma once

#include "PosteoFondoFijo.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// The steps of the petty-cash window on a rendering's header, without the window: whether a
// mode may start on a listed rendering, the rendering date's checks, the key accepted with its
// provisional header, and the list's statement. The user's options are the barred-operations
// text of form "FF": 1-4 bar creating, deleting, modifying and renumbering; 5 "N" holds dates
// to the funds and suppliers periods; 7 other than "N" allows a new rendering only today.
namespace FondoFijo {

inline const QString kEnProceso = QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA");

struct Inicio
{
    bool permitido = false;
    // The supplier vouchers may be added, changed or removed.
    bool habilitaIvaProveedores = true;
};
// Mode "N", "M", "E" or "7" on the listed rendering dated `fecha`, refused (and told) when the
// user is barred from it, when there is no zero-balance condition, when its date lies outside
// the funds period (and, but for a modification, the suppliers period) under option 5 "N", and
// for a new rendering held to today when today lies outside the funds period. A modification
// outside the suppliers period goes on with the vouchers locked.
Inicio PuedoIniciar(const QString &modo, const QDate &fecha, const QString &opciones,
                    const QString &condCompra, const QDate &hoy = QDate::currentDate());

struct Fecha
{
    bool aceptada = false;
    bool habilitaIvaProveedores = true;
};
// The rendering date left: outside the funds period refused under option 5 "N", else accepted
// with the event notice "6040109"; not today refused for a user held to today; outside the
// suppliers period under option 5 "N" the vouchers are locked, and the user told.
Fecha VerificoFecha(const QDate &fecha, const QString &opciones,
                    const QDate &hoy = QDate::currentDate());

enum class Continuacion {
    Grabada,   // the provisional header is stored
    Rechazada, // a part of the key is missing or taken (told)
    Fallo,     // the counter or the header could not be written (told), nothing stored
};
// "&Continuar" of a new rendering: the key's parts present (branch and number zero-filled in
// place), no header with that key, the counter of the code advanced when the number is still
// the one proposed (before and apart from the header, and kept if the header fails), then the
// provisional header, text "MOVIMIENTO EN PROCESO DE ALTA", in one real transaction.
Continuacion Continuo(Clave &clave, const QString &numeroPropuesto);

// The field of the value paying the rendering that a failed check points at.
enum class CampoValor { Ninguno, Codigo, Sucursal, Numero, Vencimiento };
// The value of the counterpart as "&Aceptar" checks it once the account is accepted, in order:
// a value code given must be a value code ("Código No Existe."); a bank account ("B") needs the
// code, the branch (an empty one takes the company's branch, but is told), the number (kept to
// the value code's digit count, position 17, when it is 3 to 8) and the due date. Branch and
// number are zero-filled to 4 and 8 in place. The first failure is told.
CampoValor VerificoValor(Contrapartida &c);

// The list of renderings between two dates, ordered by their key; under installation "KEMA" a
// user other than "SUPER" below level "8" lists only those the user created. Every value bound:
// the statement and its values; and its condition alone, as the list's grid takes it.
QString SentenciaLista(const QDate &desde, const QDate &hasta, QVariantList &valores);
QString CondicionLista(const QDate &desde, const QDate &hasta, QVariantList &valores);

} // namespace FondoFijo
