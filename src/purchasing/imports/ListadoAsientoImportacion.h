#pragma once

#include "AsientoImportacion.h"
#include "PaginasListado.h"

#include <QDate>
#include <QString>

struct RegistroListado;

// The listing of an import accounting entry, printed line by line as the run writes its records:
// each line's account with its name, cost centre, area and amounts in the debit or credit columns
// of both currencies (with the spreadsheet's 19 cells), then the totals and the entry's trailer.
class ListadoAsientoImportacion final
{
public:
    struct Linea
    {
        QString cuenta, ccosto, anegocio, lado;
        double local = 0, extranjero = 0;
        QDate fecha;
        QString asiento, codigo, numero, texto;
    };
    struct Pie
    {
        QDate fecha;
        QString asiento, codigo, comprobante, archivo, texto;
    };

    // `rangoFechas` and `rangoOrdenes` are the two range lines of the first page.
    ListadoAsientoImportacion(RegistroListado &r, QString rangoFechas, QString rangoOrdenes);

    // The line printed (one without amounts is skipped); false when the listing ends there: the
    // last page asked for was printed, or the output was stopped or failed.
    bool Imprimo(const Linea &l);
    void Totales(const Pie &pie);
    bool Impreso() const { return m_pag.impreso(); }
    // The listing closed: kept when `bien`, else discarded.
    void Termino(bool bien);

private:
    void encabezado(bool primeraHoja);

    RegistroListado &m_r;
    PaginasListado m_pag;
    QString m_rangoFechas, m_rangoOrdenes;
    AsientoImportacion::Sumas m_sumas;
};
