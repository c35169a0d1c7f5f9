#pragma once

#include <QString>
#include <QVariantList>

// The customer ranges that the customer windows and the lookup take from two fields.
namespace RangoClientes {

// The full length of a customer code by the company's code-level structure (7 without one).
int LongitudCodigo();
// The upper bound of a range: the code typed followed by "z" up to the full code length, so
// that every code beginning with it falls inside; an empty field gives only "z", no bound.
QString Hasta(const QString &hasta);
// The condition of a range of codes on the column, joined to the WHERE built so far; the
// bounds are "?" placeholders whose values are appended to `valores`.
QString Condicion(const QString &columna, const QString &desde, const QString &hasta,
                  QVariantList &valores, const QString &whereExistente = {});

} // namespace RangoClientes
