#pragma once

#include "RegistroListado.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What the funds listings' pages carry instead of the listing date: the company and the page
// number, the period, the currency the amounts are in and the title.
struct EncabezadoFondos
{
    // A null date is an open bound, printed as ten blanks.
    QDate desde, hasta;
    // "En " and the foreign currency's name; empty for the local currency.
    QString moneda;
    bool hojaConCeros = true;
    // Where the currency stands: centred with the title set between blanks (the listing
    // frame's funds family), in the left margin of the title centred alone, or on a line of
    // its own above that title.
    enum class Moneda { ConElTitulo, AlMargen, Aparte } lugarMoneda = Moneda::ConElTitulo;
    // The company's address at the period's left, its town and province on the next line.
    bool domicilio = false;
    // The town's line stands, empty, when the address is not printed.
    bool lineaLocalidad = false;
    // The period and the title start this many columns right of where they stand centred.
    int corrimiento = 0;
    // The width the company's name is padded to before the page number (0: the page's width
    // less 16).
    int anchoEmpresa = 0;
    // The listing date ("Fecha : ") under the company instead of the period, and a line
    // centred under the title when `bajoTitulo` is given (the values and card coupon listings).
    bool fechaListado = false;
    QString bajoTitulo = {};
};

// The shape of a listing's pages: the width its lines are cut to (131 unless the listing is of
// 79 or wider) and, for the funds listings, their own heading.
struct FormaPagina
{
    int ancho = 131;
    std::optional<EncabezadoFondos> fondos = {};
    // The width lines are cut to when it is wider than the page's rules (a box one column
    // wider than them); 0: the page's.
    int anchoLineas = 0;
};

// The pages of a text listing on an opened output: before a line, a full page is closed and the
// next one begun with what every page carries (the company, the listing date and the page
// number, the title centred on the page's width) and the listing's own heading lines.
class PaginasListado final
{
public:
    // `encabezado` prints the listing's heading lines; it is told whether the page carries the
    // full heading: the first page, and the pages the listing asks for. A line is cut to `ancho`
    // characters: the tax files' control listings draw their rules 134 wide.
    PaginasListado(RegistroListado &r, QString titulo, std::function<void(bool)> encabezado,
                   int ancho = 131);
    PaginasListado(RegistroListado &r, QString titulo, std::function<void(bool)> encabezado,
                   FormaPagina forma);

    int ancho() const { return m_forma.ancho; }
    // A line of dashes across the page.
    QString raya() const { return QString(m_forma.ancho, QLatin1Char('-')); }

    // Room for the next line: a new page when the page is full or when `nuevaHoja`. False when
    // the listing must end (the last page asked for was printed, the user stopped the screen
    // output, or the output failed).
    bool lugar(bool nuevaHoja = false);
    // Prints the line (cut to the page's width); false when the output failed.
    bool linea(const QString &texto);
    // Room for the line and the line printed with the cells set for it, which it then clears.
    bool renglon(const QString &texto);
    bool impreso() const { return m_impreso; }
    // The pages from the next one on carry `titulo`, the next one with the full heading: a
    // listing that ends with a section of its own.
    void retitulo(QString titulo)
    {
        m_titulo = std::move(titulo);
        m_primera = true;
    }
    // The same, the section's pages of their own shape (a summary of 80 columns).
    void retitulo(QString titulo, FormaPagina forma)
    {
        retitulo(std::move(titulo));
        m_forma = std::move(forma);
    }
    // The listing ended at the last page asked for: what is printed stands.
    bool ultimaHoja() const;
    // A line of a file run's control listing, which the last page asked for ends without ending
    // the run: from then on lines are passed over and answer true. False when the run must end
    // as cancelled: the user stopped the listing or its output failed.
    bool lineaDeControl(const QString &texto);
    // The listing has ended, at the last page asked for or stopped.
    bool terminado() const { return m_fin; }
    // A letter: its pages carry only what `encabezado` prints (no company, date and title
    // lines), and `pie` prints the foot of every full page before the page is ended.
    void carta(std::function<void()> pie)
    {
        m_carta = true;
        m_pie = std::move(pie);
    }

    // Ends the listing: kept when `bien`, else discarded. Answers `bien`.
    static bool Termino(RegistroListado &r, bool bien);
    // Ends the listing once its last lines, totals included, are printed: kept when it reached
    // its end (`terminado`) and printed something, so that a run of totals alone is a listing.
    bool Cierro(bool terminado) { return Termino(m_r, terminado && m_impreso && !m_r.Cancelado); }

private:
    RegistroListado &m_r;
    QString m_titulo;
    std::function<void(bool)> m_encabezado;
    FormaPagina m_forma;
    std::function<void()> m_pie;
    bool m_carta = false;
    bool m_primera = true;
    bool m_impreso = false;
    bool m_fin = false;

    void cabeceraStock();
    bool cabeceraFondos(const EncabezadoFondos &fondos);
};

// A listing's run on its pages: whether it listed anything, and whether what it printed stands.
class Recordset;

class CorridaPaginada
{
public:
    // What the run printed stands: it reached its end (`terminado`), listed something and the
    // output did not fail.
    bool Bien(bool terminado) const
    {
        return terminado && m_listado && m_pag.impreso() && !m_registro.Cancelado;
    }

protected:
    CorridaPaginada(RegistroListado &r, QString titulo, std::function<void(bool)> encabezado)
        : m_registro(r), m_pag(r, std::move(titulo), std::move(encabezado))
    {
    }
    ~CorridaPaginada() = default;

    // Each row of the statement `consulta` composes (filling its values) handed to `fila`, the
    // user's stop asked before each: false when the user stopped the run or a row ended the
    // listing.
    static bool Recorro(const std::function<QString(QVariantList &)> &consulta,
                        const std::function<bool()> &cancelo,
                        const std::function<bool(const Recordset &)> &fila);

    RegistroListado &m_registro;
    PaginasListado m_pag;
    bool m_listado = false;
};
