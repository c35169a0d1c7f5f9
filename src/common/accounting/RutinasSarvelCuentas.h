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

// The account (trimmed in place, then as the accounting program keeps it): its name, what it
// asks of its lines and whether it may be used, also in Encontrado; "INEXISTENTE" when it is
// missing or empty. A refused account keeps its name, for the caller to show what it is.
CuentaContable LeoCuentaContable(QString &cuenta);

// The cost centre or business area (trimmed in place, then as kept) and its name; False, also
// in Encontrado, when it is missing ("INEXISTENTE", the warning when asked) or not postable
// (its name and, when asked, the information why).
bool LeoCentroCostos(QString &centro, QString &nombre, bool mensajes);
bool LeoAreaNegocio(QString &area, QString &nombre, bool mensajes);

} // namespace RutinasSarvel
