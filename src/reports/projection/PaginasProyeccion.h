#pragma once

#include "PaginasListado.h"
#include "ProyeccionSaldos.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct RegistroListado;

// The pages of either side's projection listing: its lines of a label and up to six bucket
// amounts, their export cells, the rules, and the totals with the page break they may leave
// pending. Each side gives its layout and prints its own heading and voucher lines.
class PaginasProyeccion
{
public:
    using Montos = std::array<double, 7>; // from 1

    // Where a side's lines put things: the label's width, each amount's width (from 1; every
    // amount but the first after a blank), the cell of the first amount (the sum after the six)
    // and the cells of a line.
    struct Formato
    {
        int rotulo = 0;
        std::array<int, 7> anchos{};
        int primeraCelda = 0;
        int celdas = 0;
    };

    bool raya() { return m_pag.linea(QString(131, QLatin1Char('-'))); }
    // A total line and its rule, its `celdas` from cell 1 when the totals are exported; the
    // subtotals take their place on the page like the details and may leave a page break
    // pending, and a total that opens the listing starts its first page.
    bool total(const QString &rotulo, const QStringList &celdas, const Montos &montos,
               bool subtotal);
    bool impreso() const { return m_pag.impreso(); }
    bool ultimaHoja() const { return m_pag.ultimaHoja(); }

protected:
    PaginasProyeccion(RegistroListado &r, const QString &titulo, const ProyeccionSaldos::Cubetas &c,
                      int decimales, const Formato &formato, bool saltoDeHoja);
    ~PaginasProyeccion() = default;

    // The heading of every page, after the company, date and title lines.
    virtual void encabezado(bool primera) = 0;

    // Room for the next line, a pending page break taken.
    bool lugar() { return m_pag.lugar(std::exchange(m_saltoPendiente, false)); }
    // The label and the amounts of the analysis's buckets.
    QString linea(const QString &rotulo, const Montos &montos) const;
    // The six amounts' cells and their sum's.
    void celdasMontos(const Montos &montos);
    // A line with amounts, its cells filled.
    bool lineaConMontos(const QString &rotulo, const Montos &montos)
    {
        celdasMontos(montos);
        return m_pag.linea(linea(rotulo, montos));
    }
    void centrado(const QString &texto);

    RegistroListado &m_r;
    const ProyeccionSaldos::Cubetas &m_c;
    const int m_d;
    PaginasListado m_pag;

private:
    const Formato m_formato;
    const bool m_saltoDeHoja;
    bool m_saltoPendiente = false;
};
