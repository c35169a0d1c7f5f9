/*
 * Keeps a reception's number and its pending row between attempts to post it. Numbering comes
 * first, then the web service check, the single print and finally the outcome of the posting.
 * Whether a pending row is held and whether the paper is already out decide what a retry repeats:
 * the number is reused and the print is skipped.
 */
#include "RecepcionRetenida.h"

#include "ClsItcabeza.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Transaccion.h"

#include <algorithm>

namespace Recepcion {

bool SinNumero(const QString &numero)
{
    const QString t = numero.trimmed();
    // "0000" counts as no number; "0010" does not.
    return t.isEmpty() || std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0'; });
}

bool RechazoEnPosteo(const QString &texto, const QString &titulo)
{
    // The texts are captured by value, so they stay valid whenever the message is shown. The
    // constant false lets a caller reject and return in one statement.
    ConexionGestion->MuestroFueraDeTransaccion(
        [texto, titulo] { Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, titulo); });
    return false;
}

ComprobantePendiente::Datos FilaPendiente(const QString &numero, const QString &codigo,
                                          const QString &letra, const QString &estado,
                                          const QByteArray &sesion)
{
    ComprobantePendiente::Datos d;
    d.numero = numero;
    d.codigo = codigo;
    d.letra = letra;
    d.estado = estado;
    d.sesion = sesion;
    return d;
}

RecepcionRetenida::~RecepcionRetenida()
{
    Suelto();
}

void RecepcionRetenida::Suelto()
{
    if (m_pendiente)
        m_pendiente->Suelto();
    m_pendiente.reset();
    m_impresa = false;
}

RecepcionRetenida::Fin RecepcionRetenida::Detengo(int pestania, const QString &control)
{
    m_foco = {pestania, control};
    // With a number in hand the stop is a retention, so the next attempt continues with it.
    return m_pendiente ? Fin::Retenida : Fin::Detenida;
}

bool RecepcionRetenida::Numerada(
    const QString &origen, const std::function<std::optional<NumeracionSugerida::Eleccion>()> &pido,
    QString &numero, const QDate &fecha, const QString &codigo, const QString &letra,
    const std::function<ComprobantePendiente::Datos()> &fila, const QString &titulo)
{
    // A retry keeps the number already held and does not ask again.
    if (m_pendiente)
        return true;
    m_pendiente = PosteoDocumento::NumeroElegido(
        origen, pido, [&numero](const QString &elegido) { numero = elegido; },
        [&](bool mostrar) {
            ClsItcabeza cabeza;
            cabeza.setConexionActiva(Gestion());
            return cabeza.Existe(fecha, codigo, numero, letra, mostrar);
        },
        fila, titulo);
    return m_pendiente != nullptr;
}

bool RecepcionRetenida::DevuelvoNumero(const QString &titulo)
{
    Transaccion t(Gestion());
    // The checks run in this order and stop at the first failure. The number is let go in memory
    // only after the commit, so a failed deletion leaves it held.
    if (!m_pendiente || !t.Iniciada() || !m_pendiente->Borro(titulo) || !t.commit())
        return false;
    Suelto();
    return true;
}

std::optional<RecepcionRetenida::Fin>
RecepcionRetenida::ValidoServicioWeb(const QDate &fecha, const QString &codigo, QString &numero,
                                     const QString &letra, const QString &comentario,
                                     const std::function<Modificaciones::ItemsServicioWeb()> &items,
                                     const QString &titulo)
{
    // Once printed, the reception is not sent to the service again.
    if (DatosGenerales.NMOD != QLatin1String("GISP") || m_impresa)
        return std::nullopt;
    const int r = Modificaciones::ValidoRecepcionServicioWeb(fecha, codigo, numero, letra,
                                                             comentario, items());
    // Only results 1 and 2 stop the posting: 1 keeps the number, while 2 also tries to give it up.
    if (r != 1 && r != 2)
        return std::nullopt;
    // The service refuses this number: it is given up with its pending row.
    if (r == 2 && DevuelvoNumero(titulo))
        numero.clear();
    return Detengo(1, QStringLiteral("Tabla"));
}

std::optional<RecepcionRetenida::Fin>
RecepcionRetenida::ImprimoUnaVez(const std::function<void()> &imprimo,
                                 const std::function<ComprobantePendiente::Datos()> &fila,
                                 const QString &titulo)
{
    if (m_impresa)
        return std::nullopt;
    if (imprimo)
        imprimo();
    // Set before the row is updated, so a failed update does not print a second time on retry.
    m_impresa = true;
    // Needs a successful Numerada before it, since m_pendiente is used here without a test.
    if (m_pendiente->Actualizo(fila(), titulo))
        return std::nullopt;
    // Another workstation has taken the row over, so it is dropped here without calling its Suelto
    // and the reception counts as registered.
    if (m_pendiente->PorOtroPuesto()) {
        m_pendiente.reset();
        m_impresa = false;
        return Fin::Registrada;
    }
    return Fin::Retenida;
}

RecepcionRetenida::Fin RecepcionRetenida::Registrada(PosteoDocumento::Fin fin)
{
    // Retained only if the posting failed and the pending row is still held. Any other outcome
    // clears the state for the next reception.
    if (fin == PosteoDocumento::Fin::Fallido && m_pendiente && m_pendiente->Tiene())
        return Fin::Retenida;
    m_pendiente.reset();
    m_impresa = false;
    return Fin::Registrada;
}

} // namespace Recepcion
