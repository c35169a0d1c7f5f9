#pragma once

#include "PaginasListado.h"

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The control listing of an accounting entry, printed line by line as a run writes its records:
// each line's account with its name, cost centre, area and amounts in the debit or credit columns
// of both currencies (with the spreadsheet's 19 cells), then the totals and the entry's trailer.
// The import orders' entry and the entry export share it, each with its own form.
class ListadoAsiento final
{
public:
    struct Forma
    {
        QString titulo;
        QString rangoFechas, rangoCodigos; // the two heading lines of the first page
        int largoNombre = 26;              // the account's name on the printed line
        int largoNombreCentro = 14;        // the cost centre's name in its cell
        int celdaTotal = 8;                // the cell that says "TOTAL" on the totals row
        bool redondeo = true;              // the totals rounded as they grow
    };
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

    ListadoAsiento(RegistroListado &r, Forma forma);

    // A run of an entry, listed when `lista`: `genero` given the listing in the form `forma`
    // answers, on a copy of the shared output record of its own (no abort left from an earlier
    // run), or nothing when the output does not open; without `lista`, given none.
    static void Genero(bool lista, const std::function<Forma()> &forma,
                       const std::function<void(ListadoAsiento *)> &genero);

    // The line printed (one without amounts is skipped); false when the listing ends there: the
    // last page asked for was printed, or the output was stopped or failed.
    bool Imprimo(const Linea &l);
    void Totales(const Pie &pie);
    bool Impreso() const { return m_pag.impreso(); }
    // The listing ended at the last page asked for, not stopped nor failed.
    bool UltimaHoja() const { return m_pag.ultimaHoja(); }
    // The listing closed: kept when `bien`, else discarded.
    void Termino(bool bien);

private:
    void encabezado(bool primeraHoja);
    void sumo(double &suma, double importe, bool local) const;

    RegistroListado &m_r;
    Forma m_forma;
    PaginasListado m_pag;
    double m_debeML = 0, m_haberML = 0, m_debeME = 0, m_haberME = 0;
};
