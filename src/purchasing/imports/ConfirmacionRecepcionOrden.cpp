/*
 * Takes a reception from the accept button to its posting. Acepto runs the checks, takes the
 * number, validates with the web service, prints and posts, in that order, and stops at the first
 * step that does not go through. The progress lives in m_retenida, so a later press resumes a held
 * entry instead of starting again.
 */
#include "ConfirmacionRecepcionOrden.h"

#include "Dialogos.h"
#include "GrabacionRecepcionOrden.h"
#include "ImpresionRecepcionOrden.h"
#include "PosteoDocumento.h"

namespace RecepcionImportacion {

bool SinNumeroProveedor(const Cabecera &c)
{
    // Series and number are judged as one text: "0000" with "00000000" is missing, but "0001" with
    // zeros is not.
    return Recepcion::SinNumero(c.nroRealS + c.nroReal);
}

std::optional<FocoRecepcion> ControloAceptar(const SesionRecepcionOrden &s)
{
    if (SinNumeroProveedor(s.cabecera)) {
        Dialogos::MsgBox(QStringLiteral("No se ha ingresado el número de comprobante del "
                                        "proveedor."),
                         Dialogos::Icono::Informacion, kTitulo);
        return FocoRecepcion{0, QStringLiteral("TXTNroRealS")};
    }
    if (!ControloSerie(s, kTitulo))
        return FocoRecepcion{1, QStringLiteral("Tabla")};
    return std::nullopt;
}

ConfirmacionRecepcionOrden::ConfirmacionRecepcionOrden(ServiciosRecepcion servicios)
    : m_servicios(std::move(servicios))
{
}

ConfirmacionRecepcionOrden::~ConfirmacionRecepcionOrden() = default;

ConfirmacionRecepcionOrden::Fin ConfirmacionRecepcionOrden::Acepto(SesionRecepcionOrden &s)
{
    Cabecera &c = s.cabecera;
    m_retenida.Empiezo();
    if (const std::optional<FocoRecepcion> f = ControloAceptar(s))
        return m_retenida.Detengo(f->pestania, f->control);
    // A code whose copies selector has no copies would be numbered and posted unprinted.
    if (!m_retenida.Pendiente() && !NumeraConCopias(c))
        return m_retenida.Detengo(0, QStringLiteral("COMCodMovimiento"));
    // When no numbering service is set, an empty function is passed on, so the absence stays
    // visible; a lambda around it would look callable and throw when called.
    if (!m_retenida.Numerada(
            ComprobantePendiente::RecepcionImportacion,
            m_servicios.PidoNumero ? std::function([this, &s] { return m_servicios.PidoNumero(s); })
                                   : std::function<std::optional<NumeracionSugerida::Eleccion>()>(),
            c.numero, c.contable, c.movimiento.codigo, c.letra,
            [&s] { return Pendiente(s, QStringLiteral("N")); }, kTitulo))
        return Fin::Detenida;
    if (const std::optional<Fin> fin = m_retenida.ValidoServicioWeb(
            c.contable, c.movimiento.codigo, c.numero, c.letra, c.leyenda,
            [&s] { return ItemsServicio(s); }, kTitulo))
        return *fin;
    const auto imprimo = [this, &s, &c] {
        // Cleared first so that a comment from an earlier print is not carried over when no print
        // service is set or none is entered.
        c.comentario.clear();
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(s);
    };
    if (const std::optional<Fin> fin = m_retenida.ImprimoUnaVez(
            imprimo, [&s] { return Pendiente(s, QStringLiteral("I")); }, kTitulo))
        return *fin;
    // Given up by the posting (the order was received elsewhere), nothing is left to post.
    return m_retenida.Registrada(Registro(s, m_retenida.Pendiente(), kTitulo));
}

} // namespace RecepcionImportacion
