#pragma once

#include <QDate>
#include <QString>

// The chequebooks of a bank account (coded table "SI381" + the account padded to 12 + a
// sequence): each gives its first number, how many cheques it holds and the dates it is in use
// between; a blank end date keeps it in use.
namespace Chequeras {

enum class Encaje {
    SinChequeras, // the account keeps none: any number passes
    Dentro,       // one of them holds the number on that date
    Fuera,        // it keeps some, and none holds it
};

Encaje Controlo(const QString &cuenta, const QDate &fecha, const QString &numero);

// Whether a fund-movement line of the account already carries the cheque (its value code and
// number): only the account's credits (an issued cheque leaves it) when `soloHaber`, else
// either side.
bool Emitido(const QString &cuenta, const QString &codigo, const QString &numero, bool soloHaber);

} // namespace Chequeras
