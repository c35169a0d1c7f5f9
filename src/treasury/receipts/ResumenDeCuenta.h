#pragma once

#include <QString>

struct ReciboAceptado;

// The plain-text statement of a customer's open vouchers, each with the applications it
// received, and the total balance, that installation "MEGO" mails the customer once a receipt
// is posted. It only reads the database.
namespace ResumenDeCuenta {

struct Destinatario
{
    QString cuenta; // the customer whose account is read
    QString nombre, direccion, codigoPostal, localidad, provincia;
};

// The statement in fixed columns, every line ending in CR LF; empty when the account has no
// open voucher.
QString Texto(const Destinatario &cliente);

// The statement mailed to the receipt's customer (the addresses the receipt read: its receipt
// addresses, else its voucher addresses) through the checked mail path, without showing it;
// nothing outside installation "MEGO", without addresses, or with nothing open. A mail refused
// is told to the user and the receipt goes on.
void PorMail(const ReciboAceptado &recibo);

} // namespace ResumenDeCuenta
