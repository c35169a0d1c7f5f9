#pragma once

#include "PasoExportacion.h"

#include <QDate>
#include <QString>

#include <functional>

namespace Consolidador {

// A supplier's document that travels with its items (a transitory payment order, a purchase
// order): its tables by supplier and number, the titles of their writes and of the head's
// stamp, and what else an item must meet to travel.
struct DocumentoConItems
{
    QString cabeza;
    QString items;
    QString tituloCabeza;
    QString tituloItems;
    QString tituloSello;
    // " AND ..." on the items' columns; empty for every item.
    QString condicionItems;
    // A head none of whose items travel is stamped all the same, without travelling.
    bool sellaSinItems = false;
};

// Each head of `cabezas` that `lleva` accepts (every one when unset), the user asked between
// them, copied with its items into the file in one transaction of the file and stamped in one
// of the company committed once the file holds it; `copiadas` counts those that went into the
// file. False when the run failed.
bool CopioDocumentosConItems(PasoExportacion &paso, Recordset &cabezas, const DocumentoConItems &d,
                             const std::function<bool(const Recordset &)> &lleva, int &copiadas);

// Each row of `filas`, shown by `etiquetas` and the user asked before it, of the branch
// `sucursal` when one is given (the first four characters of `columna`), copied into the file as
// `t` and stamped by its key (`tituloSello`) in a transaction of the company committed once the
// file holds it; `copiadas` counts them. False when the run failed or the user stopped it.
bool CopioFilasDeSucursal(PasoExportacion &paso, Recordset &filas, const TablaExportada &t,
                          const QString &columna, const QString &sucursal,
                          const std::function<void(const Recordset &)> &etiquetas,
                          const QString &tituloSello, int &copiadas);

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
    int m_copiadas = 0;
};

} // namespace Consolidador
