#include "PaginasListado.h"

#include "DatosGenerales.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

#include <QScopeGuard>

#include <algorithm>

PaginasListado::PaginasListado(RegistroListado &r, QString titulo,
                               std::function<void(bool)> encabezado, int ancho)
    : m_r(r), m_titulo(std::move(titulo)), m_encabezado(std::move(encabezado)), m_ancho(ancho)
{
    // The first line opens a page.
    m_r.LineaActual = 80;
}

bool PaginasListado::lugar(bool nuevaHoja)
{
    if (!nuevaHoja && m_r.LineaActual < m_r.Lineas - 6)
        return true;
    // The cells a caller put for the line it makes room for wait out the page's close and its
    // heading, which write rows of their own (the titles, on the first page): written with the
    // heading's first line, they would come before the titles.
    std::vector<CeldaListado> pendientes(CeldasListado.size());
    CeldasListado.swap(pendientes);
    const auto repongo = qScopeGuard([&pendientes] {
        if (std::any_of(pendientes.begin(), pendientes.end(),
                        [](const CeldaListado &c) { return !c.vacia(); }))
            CeldasListado = std::move(pendientes);
    });
    if (m_impreso) {
        if (m_pie)
            m_pie();
        RutinasImpresion::CierroPagina(m_r);
        if (CodigoConsulta == QLatin1String("FIN") ||
            (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja)) {
            m_fin = true;
            return false;
        }
    }
    using RutinasPemrin::CompletoEspacios;
    RutinasImpresion::ImprimoEncabezado(m_r);
    if (!m_carta) {
        linea(CompletoEspacios(DatosGenerales.NombreEmpresa, 40));
        linea(CompletoEspacios(QStringLiteral("Fecha : ") + CompletoEspacios(m_r.Fecha, 10), 116) +
              QStringLiteral("Hoja Nro:") + QString::number(m_r.HojaActual).rightJustified(5));
        linea(QString((132 - m_titulo.size()) / 2, QLatin1Char(' ')) + m_titulo);
    }
    m_encabezado(std::exchange(m_primera, false) || nuevaHoja);
    return !m_r.Cancelado;
}

bool PaginasListado::linea(const QString &texto)
{
    m_r.Linea = texto.left(m_ancho);
    RutinasImpresion::ImprimoLinea(m_r);
    m_impreso = true;
    return !m_r.Cancelado;
}

bool PaginasListado::ultimaHoja() const
{
    return m_fin && CodigoConsulta != QLatin1String("FIN") && !m_r.Cancelado;
}

bool PaginasListado::Termino(RegistroListado &r, bool bien)
{
    if (bien)
        CodigoConsulta.clear();
    else
        CodigoConsulta = QStringLiteral("FIN");
    RutinasImpresion::CierroListado(r);
    return bien;
}
