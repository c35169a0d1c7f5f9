/*
 * Sends each line of a copy to the one target its constructor set: the direct printer's lines, the
 * mail body or the open listing. Only the listing can refuse a line, and only there is text
 * counted as having reached the output.
 */
#include "DestinoComprobante.h"

#include "ImpresionWindows.h"
#include "RegistroListado.h"
#include "RutinasDorselFormatos.h"

bool DestinoComprobante::Linea(const QString &texto, const QString &inicio, const QString &fin)
{
    if (m_impresas) {
        m_impresas->push_back({texto, inicio, fin});
        return true;
    }
    if (m_lineas) {
        // A full body still answers true: with `m_maximo` 2 the third line is dropped without
        // reading as a cancelled output.
        if (m_maximo < 0 || m_lineas->size() < m_maximo)
            m_lineas->append(texto);
        return true;
    }
    const bool escrita = RutinasImpresion::ImprimoLineaFormato(*m_listado, texto, inicio, fin);
    // Blank lines feed a form but print nothing: a copy of them alone is no print.
    m_escrita = m_escrita || (escrita && !texto.trimmed().isEmpty());
    return escrita;
}

void DestinoComprobante::Fondo(const RutinasDorsel::FormatoComprobante &formato)
{
    if (m_listado && m_listado->TipoImpresora == QLatin1String("W") && !formato.Imagen.isEmpty())
        RutinasImpresion::ImprimoImagenFondo(*m_listado, formato.Imagen, int(formato.ImagenX),
                                             int(formato.ImagenY));
}
