#pragma once

#include "RegistroListado.h"

#include <QString>

#include <functional>

// The pages of a text listing of 131 columns on an opened output: before a line, a full page is
// closed and the next one begun with what every page carries (the company, the listing date and
// the page number, the title centred) and the listing's own heading lines.
class PaginasListado final
{
public:
    // `encabezado` prints the listing's heading lines; it is told whether the page carries the
    // full heading: the first page, and the pages the listing asks for. A line is cut to `ancho`
    // characters: the tax files' control listings draw their rules 134 wide.
    PaginasListado(RegistroListado &r, QString titulo, std::function<void(bool)> encabezado,
                   int ancho = 131);

    // Room for the next line: a new page when the page is full or when `nuevaHoja`. False when
    // the listing must end (the last page asked for was printed, the user stopped the screen
    // output, or the output failed).
    bool lugar(bool nuevaHoja = false);
    // Prints the line (cut to the listing's width); false when the output failed.
    bool linea(const QString &texto);
    bool impreso() const { return m_impreso; }
    // The pages from the next one on carry `titulo`, the next one with the full heading: a
    // listing that ends with a section of its own.
    void retitulo(QString titulo)
    {
        m_titulo = std::move(titulo);
        m_primera = true;
    }
    // The listing ended at the last page asked for: what is printed stands.
    bool ultimaHoja() const;
    // A letter: its pages carry only what `encabezado` prints (no company, date and title
    // lines), and `pie` prints the foot of every full page before the page is ended.
    void carta(std::function<void()> pie)
    {
        m_carta = true;
        m_pie = std::move(pie);
    }

    // Ends the listing: kept when `bien`, else discarded. Answers `bien`.
    static bool Termino(RegistroListado &r, bool bien);

private:
    RegistroListado &m_r;
    QString m_titulo;
    std::function<void(bool)> m_encabezado;
    int m_ancho;
    std::function<void()> m_pie;
    bool m_carta = false;
    bool m_primera = true;
    bool m_impreso = false;
    bool m_fin = false;
};

// A listing's run on its pages: whether it listed anything, and whether what it printed stands.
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

    RegistroListado &m_registro;
    PaginasListado m_pag;
    bool m_listado = false;
};
