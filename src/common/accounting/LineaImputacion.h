#pragma once

#include <QString>
#include <QStringList>

// The account a line names, as the line dialog checks it: an account of the accounting program
// (or of the company's tables), or with the funds mode a funds account that takes entries.
namespace LineaImputacion {

struct Cuenta
{
    bool valida = false;
    QString numero, nombre, moneda;
    bool exigeCentro = false, exigeArea = false;
};
Cuenta LeoCuenta(const QString &cuenta, bool fondos);
// The concepts an account allows (installation "GISP"), in key order; none: free text.
QStringList ConceptosCuenta(const QString &cuenta);

} // namespace LineaImputacion
