#pragma once

#include <QString>
#include <QVariantList>

// The ranges of customer or supplier codes that windows and lookups take from two fields, by
// the company's code-level structure of the kind ("C" customers, "P" suppliers).
namespace RangoCodigos {

// The full length of a code of the kind (7 without a structure).
int LongitudCodigo(const QString &tipo);
// The upper bound of a range: the code typed followed by "z" up to the full code length, so
// that every code beginning with it falls inside; an empty field gives only "z", no bound.
QString Hasta(const QString &tipo, const QString &hasta);
// The condition of a range of codes on the column, joined to the WHERE built so far; the
// bounds are "?" placeholders whose values are appended to `valores`.
QString Condicion(const QString &tipo, const QString &columna, const QString &desde,
                  const QString &hasta, QVariantList &valores, const QString &whereExistente = {});

} // namespace RangoCodigos
