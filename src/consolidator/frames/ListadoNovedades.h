#pragma once

#include "PaginasListado.h"

#include <QString>
#include <QStringList>

struct RegistroListado;

namespace Consolidador {

// The novelties listing of an import step, on an opened output: the company, date and page,
// the step's title centred, the column heading between two separators (the spreadsheet's
// column titles on the first page only), a line per novelty, and the totals line. Reaching the
// last page asked for ends the printing only: the import goes on.
class ListadoNovedades final
{
public:
    ListadoNovedades(RegistroListado &r, const QString &titulo, QString cabecera,
                     QStringList columnas);

    // A novelty's line and its cells.
    void Linea(const QString &texto, const QStringList &celdas);
    // The totals line of a master-data step, its text in the last cell; only after a page was
    // started.
    void TotalesMaestro(int modificados, int altas);
    // A totals line, its text in cell `celda` (from 1); only after a page was started.
    void Totales(const QString &texto, int celda);
    // Ends the listing: kept when the run reached its end and printed a page, else discarded.
    bool Termino(bool terminado);

    // "Listado de Novedades de Actualizacion de " and what is imported.
    static QString Titulo(const QString &que);
    // "** Registros Modificados= n   Dados de Alta= m".
    static QString TotalesDeMaestro(int modificados, int altas);
    // "** Registros Ignorados= n   Dados de Alta= m", the totals of a document step.
    static QString TotalesDeDocumentos(int ignorados, int altas);
    // A number as the totals write it: a blank before one that is not negative.
    static QString ConSigno(int numero);

private:
    void imprimo(const QString &texto, const QStringList &celdas);

    RegistroListado &m_r;
    QString m_cabecera;
    QStringList m_columnas;
    PaginasListado m_paginas;
    bool m_detenido = false;
    bool m_conLineas = false;
};

} // namespace Consolidador
