#pragma once

#include <QChar>
#include <QString>

// The plain number form some revenue offices' programs read: the value rounded to its decimals,
// no thousands mark, no trailing decimal zeros and no mark when nothing follows it. The decimal
// mark is the company's, not the workstation's, so that every workstation writes the same file.
namespace FormaPlana {

// The company's decimal mark of these files: parameter row "MARCADECIMAL", "," when it holds
// anything but "." or ",".
QChar MarcaDecimalEmpresa();

// A number's text in the C form without the zeros that end its decimals, nor a point left
// alone; a value that rounds to zero keeps no sign ("-0" becomes "0").
QString SinCerosFinales(QString texto);

// The value at most at the decimals given: 1234.5 gives "1234,5", -3 gives "-3", 0 gives "0".
QString Texto(double valor, int decimales, QChar marca);

} // namespace FormaPlana
