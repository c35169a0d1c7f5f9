/*
 * Sends each voucher line to a list in memory or, when there is none, to a listing's printer, and
 * draws a form's background image only on printers of type "W".
 */
#include "DestinoComprobante.h"

#include "ImpresionWindows.h"
#include "RegistroListado.h"
#include "RutinasDorselFormatos.h"
#include "RutinasImpresionListado.h"

#include <array>
#include <vector>

bool DestinoComprobante::Linea(const QString &texto, const QString &inicio, const QString &fin)
{
    if (m_lineas) {
        // A negative m_maximo means no limit. With 2, a third line is dropped but the answer is
        // still true.
        if (m_maximo < 0 || m_lineas->size() < m_maximo)
            m_lineas->append(texto);
        return true;
    }
    RegistroListado &r = *m_listado;
    // Element 0 is a blank filler, because both attribute calls ask for element 1.
    std::vector<std::array<QString, 2>> atributos{{}, {inicio, fin}};
    std::vector<QString> lineas{{}, texto};
    RutinasImpresion::AplicoAtributosCampo(QStringLiteral("C"), r, atributos, 1, lineas);
    r.Linea = RutinasImpresion::LineaConAtributos;
    RutinasImpresion::ImprimoLinea(r);
    // Once a line has gone out this stays true, even if a later line is cancelled.
    m_escrita = m_escrita || !r.Cancelado;
    RutinasImpresion::AplicoAtributosCampo(QStringLiteral("F"), r, atributos, 1, lineas);
    return !r.Cancelado;
}

void DestinoComprobante::Fondo(const RutinasDorsel::FormatoComprobante &formato)
{
    if (m_listado && m_listado->TipoImpresora == QLatin1String("W") && !formato.Imagen.isEmpty())
        RutinasImpresion::ImprimoImagenFondo(*m_listado, formato.Imagen, int(formato.ImagenX),
                                             int(formato.ImagenY));
}
