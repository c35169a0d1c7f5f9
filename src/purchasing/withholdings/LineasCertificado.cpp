/*
 * Formats the fixed-width pieces of a certificate and prints its lines while counting them for the
 * copy in progress. EmpiezoCopia, the Linea calls and TerminoCopia run in that order for each
 * copy, with the same rule at both ends, because the page rule sets at the start the page length
 * that the end relies on.
 */
#include "LineasCertificado.h"

#include "DatosGenerales.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"

#include <cmath>

namespace LineasCertificado {

QString Relleno(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

QString Blancos(int cantidad)
{
    return QString(std::max(cantidad, 0), QLatin1Char(' '));
}

QString Importe(double importe, int ancho)
{
    return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe,
                                             static_cast<qint16>(ancho), 0, true);
}

QString ImporteRecortado(double importe)
{
    return Importe(importe).trimmed();
}

QString Tasa(double tasa, int ancho)
{
    return RutinasImpresion::FormateoImporte(2, tasa, static_cast<qint16>(ancho), 0, true);
}

int BlancosFirmante(int largo)
{
    return static_cast<int>(std::nearbyint(54.0 + (25.0 - largo) / 2.0));
}

} // namespace LineasCertificado

EscritorCertificado::EscritorCertificado(RegistroListado &r, int largo)
    : m_r(r), m_largo(largo > 0 ? largo : 36)
{
}

void EscritorCertificado::EmpiezoCopia(ReglaCopia regla)
{
    m_lineas = 0;
    if (regla == ReglaCopia::Pagina) {
        m_r.Lineas = static_cast<qint16>(m_largo);
        m_r.LineaActual = 1;
    }
}

bool EscritorCertificado::Linea(const QString &texto)
{
    m_r.Linea = texto;
    RutinasImpresion::ImprimoLinea(m_r);
    ++m_lineas;
    return !m_r.Cancelado;
}

bool EscritorCertificado::lineasVacias(int hasta)
{
    while (m_lineas < hasta)
        if (!Linea({}))
            return false;
    return true;
}

bool EscritorCertificado::TerminoCopia(ReglaCopia regla)
{
    switch (regla) {
    case ReglaCopia::Relleno:
        return lineasVacias(m_largo);
    // With a length of 36, a copy of 80 lines drops to 44 and then 8, so 28 empty lines follow;
    // exactly 72 drops to 36 and adds none.
    case ReglaCopia::RellenoMultiplo:
        while (m_lineas > m_largo)
            m_lineas -= m_largo;
        return lineasVacias(m_largo);
    case ReglaCopia::Pagina:
        while (m_r.LineaActual > m_r.Lineas)
            m_r.LineaActual = static_cast<qint16>(m_r.LineaActual - m_r.Lineas);
        RutinasImpresion::CierroPagina(m_r);
        return !m_r.Cancelado;
    }
    return true;
}
