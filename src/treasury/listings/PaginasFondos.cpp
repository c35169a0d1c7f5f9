/*
 * Lays out the pages of a funds listing one line at a time. A caller's line goes through linea,
 * which opens a page with encabezado when the current one is full, and both hand their text to
 * escribo. Once a cancelled output, a user's stop or the last page asked for sets m_fin, later
 * calls to linea return false without printing.
 */
#include "PaginasFondos.h"

#include "DatosGenerales.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

#include <utility>
#include <vector>

namespace {

using RutinasPemrin::CompletoEspacios;

// The column a text of that length starts after to stand centred on the width.
int Centro(int ancho, qsizetype largo)
{
    // An odd blank goes to the left: a 32-character period on a width of 131 gives 49.5, rounded
    // up to 50. A text longer than the width gives 0.
    return std::max(0, int((ancho - largo) / 2.0 + 0.5));
}

} // namespace

PaginasFondos::PaginasFondos(RegistroListado &r, Marco marco) : m_r(r), m_m(std::move(marco))
{
    // The first line opens a page.
    m_r.LineaActual = 80;
}

bool PaginasFondos::linea(const QString &texto, bool nuevaHoja)
{
    if (m_fin)
        return false;
    if (nuevaHoja || m_r.LineaActual >= m_r.Lineas - 6) {
        // The line waiting keeps its cells through the heading.
        std::vector<CeldaListado> pendientes = std::exchange(CeldasListado, {});
        // The heading starts from empty cells of the same count; otherwise its lines would carry
        // the data of the line waiting.
        CeldasListado.assign(pendientes.size(), CeldaListado());
        const bool sigo = encabezado();
        CeldasListado = std::move(pendientes);
        if (!sigo)
            return false;
    }
    return escribo(texto);
}

bool PaginasFondos::encabezado()
{
    if (m_impreso) {
        RutinasImpresion::CierroPagina(m_r);
        if (CodigoConsulta == QLatin1String("FIN")) {
            m_fin = true;
            return false;
        }
        // m_ultima tells this end apart from a stop by the user, so the caller can keep what was
        // printed.
        if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja) {
            m_fin = m_ultima = true;
            return false;
        }
    }
    RutinasImpresion::ImprimoEncabezado(m_r);
    const int w = m_m.ancho;
    const QString pagina = m_m.ceros
                               ? QStringLiteral("%1").arg(m_r.HojaActual, 6, 10, QLatin1Char('0'))
                               : QString::number(m_r.HojaActual).rightJustified(6);
    // With a width of 131 and no anchoEmpresa, the name fills 115 columns and the 14 characters of
    // page text end at 129.
    bool bien = escribo(CompletoEspacios(CompletoEspacios(DatosGenerales.NombreEmpresa, 40),
                                         m_m.anchoEmpresa > 0 ? m_m.anchoEmpresa : w - 16) +
                        QStringLiteral("Pag.N.: ") + pagina);
    const QString periodo =
        QStringLiteral("Periodo: ") + m_m.desde + QStringLiteral(" - ") + m_m.hasta;
    const QString izquierda = m_m.domicilio ? DatosGenerales.Direccion.trimmed() : QString();
    bien = bien && escribo(CompletoEspacios(izquierda, Centro(w, periodo.size())) + periodo);
    if (m_m.domicilio)
        bien = bien && escribo(DatosGenerales.Localidad.trimmed() + QLatin1Char(' ') +
                               DatosGenerales.Provincia.trimmed());
    if (m_m.rotuloAparte)
        bien = bien && escribo(m_m.rotuloMoneda) &&
               escribo(QString(Centro(w, m_m.titulo.size()), QLatin1Char(' ')) + m_m.titulo);
    else
        bien = bien && escribo(CompletoEspacios(m_m.rotuloMoneda, Centro(w, m_m.titulo.size())) +
                               m_m.titulo);
    const QString raya(w, QLatin1Char('-'));
    bien = bien && escribo(raya);
    // The column titles go with the first page's heading, once a run.
    const QStringList columnas = std::exchange(m_m.columnas, {});
    // The titles go from cell 1 on, hence one cell more than there are titles.
    if (CeldasListado.size() < std::size_t(columnas.size() + 1))
        CeldasListado.resize(std::size_t(columnas.size() + 1));
    for (qsizetype c = 0; c < columnas.size(); ++c)
        CeldasListado[std::size_t(c + 1)] = columnas[c];
    bien = bien && escribo(m_m.cabeza);
    if (!m_m.cabeza2.isEmpty())
        bien = bien && escribo(m_m.cabeza2);
    bien = bien && escribo(raya) && escribo(QString());
    return bien;
}

bool PaginasFondos::escribo(const QString &texto)
{
    m_r.Linea = texto.left(m_m.ancho);
    RutinasImpresion::ImprimoLinea(m_r);
    // Set even when this line is cancelled: it says that a line was sent, not that it came out.
    m_impreso = true;
    if (m_r.Cancelado)
        m_fin = true;
    return !m_r.Cancelado;
}
