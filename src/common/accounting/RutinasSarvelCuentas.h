#pragma once

#include <QString>

// The readers of accounts, cost centres and business areas: from the accounting database in
// accounting mode "C", from the company's coded table in mode "T"; in any other mode nothing is
// checked.
namespace RutinasSarvel {

struct CuentaContable
{
    QString Nombre;
    QString ExigeCentro = QStringLiteral("N"); // "S": its lines need a cost centre
    QString ExigeArea = QStringLiteral("N");   // "S": its lines need a business area
    bool Ok = true;                            // found and postable
};

// The account (trimmed in place): its name, what it asks of its lines and whether it may be
// used; "INEXISTENTE" when it is not found.
CuentaContable LeoCuentaContable(QString &cuenta);

// The cost centre or business area (trimmed in place) and its name; False when it is missing or
// not postable, after a message when asked for one.
bool LeoCentroCostos(QString &centro, QString &nombre, bool mensajes);
bool LeoAreaNegocio(QString &area, QString &nombre, bool mensajes);

} // namespace RutinasSarvel
