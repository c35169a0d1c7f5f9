#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>

// The writer of the seventeen general-data rows, as the general-data editor saves them.
namespace GrabacionDatosGenerales {

// A code-level structure: the digits of each level in order (1 to 5 levels, 1 to 9 digits
// each) and the names of the levels (only those before the last are stored).
struct EstructuraNiveles
{
    QList<int> digitos;
    QStringList nombres;
};

// The editor's values by control name (the names of the rows' layout): a QString for texts,
// letters and codes, a bool for check boxes, an int for spins and digits, a double for numbers
// (or the text "C" for the credit factor that takes the day's rate), a QDate for dates, an
// EstructuraNiveles for the three structures. A value that is missing or empty leaves its
// positions as stored.
using Valores = std::map<QString, QVariant>;

// The rows as the editor showed them, by key, each FUNCION as read (a missing row is absent).
using Filas = std::map<QString, QString>;

// Replaces the positions of the values given in each row and writes it back ("U", or "I" from
// 100 blanks for a missing row), all in one transaction: when a value does not fit its field (a
// number too wide, a digit out of range) nothing is written and the message names the field (as
// `nombreCampo` calls its control, when given); when a row cannot be written every row stays as
// it was. True when all were written.
//
// Each row is composed over the rows as the editor showed them (`leidas`; without them, as they
// are read now) and only the rows it changed are written: a field it left as shown keeps what
// another workstation wrote meanwhile, and a field both changed refuses the save with the
// message that another workstation changed the general data, writing nothing (`releer`, when
// given, tells whether the user asked to read them again).
bool GraboDatosGenerales(const Valores &valores,
                         const std::function<QString(const QString &)> &nombreCampo = {},
                         const Filas *leidas = nullptr, bool *releer = nullptr);

// The FUNCION of one row with the values placed over the stored text; empty, with the
// control's name in `fuera`, when a value does not fit.
QString ArmoFila(const QString &clave, const QString &almacenada, const Valores &valores,
                 QString &fuera);

} // namespace GrabacionDatosGenerales

Q_DECLARE_METATYPE(GrabacionDatosGenerales::EstructuraNiveles)
