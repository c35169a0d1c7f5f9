#pragma once

#include "ConteoDocumentos.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador {

// The withholdings made to suppliers, one row per certificate, both ways.
namespace Retenciones {

// The export: the withholdings of a date range, of one branch when one is given, each copied
// into the file and then stamped in the company; a withholding of another branch is neither
// copied nor stamped. A blank upper date is no upper bound.
struct Seleccion
{
    QDate desde;
    QDate hasta;
    QString sucursal; // completed to 4 digits; blank for every branch
    QString condicion = QStringLiteral("S");
};
// The upper date a blank "Hasta" stands for.
inline const QDate kSinTope(2099, 12, 31);

class Generacion final
{
public:
    PasoExportacion::Fin Corro(PasoExportacion &paso, const Seleccion &seleccion);
    int Copiadas() const { return m_copiadas; }

private:
    int m_copiadas = 0;
};

// The import: the file's withholdings of one type (or all, with an empty type) that the company
// lacks and whose supplier it knows, each in its own transaction with the checks inside it.
class Actualizacion final : public ConteoDocumentos
{
public:
    // The type chosen; empty for "Todas".
    QString Tipo;

    PasoImportacion::Paso Paso();
    QString Importo(const Recordset &fila, bool &detengo);

    // "T.R. Proveedor   Fecha    Comprobante    Observaciones", and a note's line: a blank, the
    // type, three blanks, the supplier in 7, three blanks, the date, a blank, the number, three
    // blanks and the note.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
};

} // namespace Retenciones

} // namespace Consolidador
