#pragma once

#include <QString>
#include <QStringList>

struct RegistroListado;

// The pages of the funds listings on an opened output: the page is changed six lines before its
// end, and each one opens with the company and the page number, the period (with the company's
// address at its left when the listing shows it), the currency and the title centred, and the
// listing's column heading between rules.
class PaginasFondos final
{
public:
    struct Marco
    {
        int ancho = 131;
        QString titulo;
        // "DD/MM/YYYY", or ten blanks for an open bound.
        QString desde, hasta;
        QString rotuloMoneda;
        QString cabeza, cabeza2;
        // The column titles, given once with the first page's heading.
        QStringList columnas;
        bool domicilio = false;
        // The page number zero-filled ("000001"), else right-aligned with blanks.
        bool ceros = true;
        // The width the company's name is padded to before the page number (0: the listing's
        // width less 16).
        int anchoEmpresa = 0;
        // The currency on a line of its own above the title, instead of at the title's left.
        bool rotuloAparte = false;
    };

    PaginasFondos(RegistroListado &r, Marco marco);

    // Prints the line (its cells as they were set) on the page, a new page first when this one
    // is full or when `nuevaHoja`. False when the listing must end: the last page asked for was
    // printed, the user stopped the screen output, or the output failed.
    bool linea(const QString &texto, bool nuevaHoja = false);
    bool impreso() const { return m_impreso; }
    // The listing ended at the last page asked for: what is printed stands.
    bool ultimaHoja() const { return m_ultima; }

private:
    bool encabezado();
    bool escribo(const QString &texto);

    RegistroListado &m_r;
    Marco m_m;
    bool m_impreso = false;
    bool m_ultima = false;
    bool m_fin = false;
};
