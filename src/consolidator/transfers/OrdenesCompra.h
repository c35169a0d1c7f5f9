#pragma once

#include "ConteoDocumentos.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador::OrdenesCompra {

// The export: the purchase orders of a supplier range and an issue-date range, each with only
// its items still pending reception copied into the file; every order read is stamped, also one
// with nothing pending, which does not travel.
struct Seleccion
{
    QString desde;
    QString hasta;
    QDate desdeFecha;
    QDate hastaFecha;
    QString condicion = QStringLiteral("S");
};

class Generacion final
{
public:
    PasoExportacion::Fin Corro(PasoExportacion &paso, const Seleccion &seleccion);
    int Copiadas() const { return m_copiadas; }

private:
    int m_copiadas = 0;
};

// The import: each order the company lacks, with its items and the articles they name
// (created when missing), in one transaction of the company with the duplicate check inside it.
class Actualizacion final : public ConteoDocumentos
{
public:
    PasoImportacion::Paso Paso();
    QString Importo(const Recordset &fila, bool &detengo);

    // "Proveedor Comprobante    Observaciones", and a note's line: the supplier padded or cut
    // to 10, the number, three blanks and the note.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
};

} // namespace Consolidador::OrdenesCompra
