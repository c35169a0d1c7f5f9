#pragma once

#include "PasoExportacion.h"

#include <QDate>
#include <QString>

namespace Consolidador {

// The transitory payment order export: the orders of an issue-date range, of one branch when
// one is given, each with its items copied into the file in one transaction of the file and its
// header then stamped in one of the company. An order without items, or of another branch, is
// neither copied nor stamped.
class GeneracionODPT final
{
public:
    struct Seleccion
    {
        QDate desde;
        QDate hasta;
        // The branch as typed: blank for every branch, else completed to 4 digits.
        QString sucursal;
        QString condicion = QStringLiteral("S");
    };

    // A typed branch completed to 4 digits with leading zeros ("1" is "0001"); blank stays.
    static QString Sucursal(const QString &texto);

    PasoExportacion::Fin Corro(PasoExportacion &paso, const Seleccion &seleccion);
    int Copiadas() const { return m_copiadas; }

private:
    bool CopioOrden(PasoExportacion &paso, Recordset &cabeza);

    int m_copiadas = 0;
};

} // namespace Consolidador
