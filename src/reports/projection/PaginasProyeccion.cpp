/*
 * Builds the lines that the projection listings share: a label and its bucket amounts on paper,
 * and the amounts with their sum in export cells. A line that needs a place on the page takes it
 * before filling its cells, because a new page prints a heading that may write cells too. A
 * subtotal can leave a page break pending, which the next call to lugar() consumes.
 */
#include "PaginasProyeccion.h"

#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "TextosProyeccion.h"

#include <algorithm>

PaginasProyeccion::PaginasProyeccion(RegistroListado &r, const QString &titulo,
                                     const ProyeccionSaldos::Cubetas &c, int decimales,
                                     const Formato &formato, bool saltoDeHoja)
    : m_r(r), m_c(c), m_d(decimales),
      m_pag(r, titulo, [this](bool primera) { encabezado(primera); }), m_formato(formato),
      m_saltoDeHoja(saltoDeHoja)
{
    // The heading callback calls a pure virtual method, so no page may start until this
    // constructor has returned.
    CeldasListado.assign(std::size_t(formato.celdas), QString());
}

bool PaginasProyeccion::total(const QString &rotulo, const QStringList &celdas,
                              const Montos &montos, bool subtotal)
{
    if ((subtotal || !m_pag.impreso()) && !lugar())
        return false;
    if (m_r.ExportarTotales != 0) {
        for (qsizetype i = 0; i < celdas.size(); ++i)
            CeldasListado[std::size_t(1 + i)] = QStringLiteral("$") + celdas[i];
        celdasMontos(montos);
    }
    if (!m_pag.linea(linea(rotulo, montos)) || !raya())
        return false;
    // The general total asks for no place once something is printed, so this break does not fall
    // before it.
    if (subtotal && m_saltoDeHoja)
        m_saltoPendiente = true;
    return true;
}

QString PaginasProyeccion::linea(const QString &rotulo, const Montos &montos) const
{
    QString t = rotulo.leftJustified(m_formato.rotulo, QLatin1Char(' '), true);
    for (int b = 1; b <= m_c.cantidad; ++b)
        t += (b == 1 ? QString() : QStringLiteral(" ")) +
             RutinasImpresion::FormateoImporte(qint16(m_d), montos[std::size_t(b)],
                                               qint16(m_formato.anchos[std::size_t(b)]));
    return t;
}

void PaginasProyeccion::celdasMontos(const Montos &montos)
{
    double suma = 0;
    for (int b = 1; b <= 6; ++b) {
        CeldasListado[std::size_t(m_formato.primeraCelda + b - 1)] =
            CeldaListado::Numero(montos[std::size_t(b)]);
        // Rounded at each step, so that the sum does not gather binary fractions.
        suma = TextosProyeccion::Redondeo(suma + montos[std::size_t(b)], m_d);
    }
    CeldasListado[std::size_t(m_formato.primeraCelda + 6)] = CeldaListado::Numero(suma);
}

void PaginasProyeccion::centrado(const QString &texto)
{
    m_pag.linea(QString(std::max<qsizetype>(0, (132 - texto.size()) / 2), QLatin1Char(' ')) +
                texto);
}
