#pragma once

#include <QDate>
#include <QString>

// The control table CONTROL registers a voucher right before it is printed and loses the row
// when the voucher is posted, so a row left behind marks a voucher printed but never posted and
// its number is not issued again. Rows are written on the company connection, inside the
// caller's transaction when one is open.
namespace RutinasDorsel {

// Registers the voucher and answers its control number as eight digits; empty when the general
// data switches the table off or the row cannot be written (the error has been shown). An
// invalid issue date is stored as NULL.
QString GraboControl(const QString &codigo, const QString &descripcion, const QString &opcion,
                     const QDate &fechaEmision, const QString &tipo, const QString &letra,
                     const QString &comprobante, const QString &numero, const QString &razonSocial,
                     double totalML, double totalME);

// Completes the row with the number printed and the last number printed (its last eight
// characters). True when written, and without touching the database for an empty number.
bool ActualizoControl(const QString &control, const QString &comprobante, const QString &hasta);

// Deletes the row. True when deleted, and without touching the database for an empty number.
bool BorroControl(const QString &control);

} // namespace RutinasDorsel
