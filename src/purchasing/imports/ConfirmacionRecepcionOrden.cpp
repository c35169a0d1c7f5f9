#include "ConfirmacionRecepcionOrden.h"

#include "ClsItcabeza.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRecepcionOrden.h"
#include "ModificacionesServicioWeb.h"
#include "PosteoDocumento.h"
#include "Transaccion.h"

#include <algorithm>

namespace RecepcionImportacion {

bool SinNumeroProveedor(const Cabecera &c)
{
    const QString t = QString(c.nroRealS + c.nroReal).trimmed();
    return t.isEmpty() || std::all_of(t.begin(), t.end(), [](QChar ch) { return ch == u'0'; });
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
    if (!HayItemsParaRecepcionar(s, kTitulo))
        return FocoRecepcion{1, QStringLiteral("Tabla")};
    return std::nullopt;
}

ConfirmacionRecepcionOrden::ConfirmacionRecepcionOrden(ServiciosRecepcion servicios)
    : m_servicios(std::move(servicios))
{
}

ConfirmacionRecepcionOrden::~ConfirmacionRecepcionOrden()
{
    Suelto();
}

void ConfirmacionRecepcionOrden::Suelto()
{
    if (m_pendiente)
        m_pendiente->Suelto();
    m_pendiente.reset();
    m_impreso = false;
}

ConfirmacionRecepcionOrden::Fin ConfirmacionRecepcionOrden::detengo(int pestania,
                                                                    const QString &control)
{
    m_foco = {pestania, control};
    return m_pendiente ? Fin::Retenida : Fin::Detenida;
}

void ConfirmacionRecepcionOrden::devuelvoNumero(SesionRecepcionOrden &s)
{
    Transaccion t(Gestion());
    if (t.Iniciada() && m_pendiente->Borro(kTitulo) && t.commit()) {
        Suelto();
        s.cabecera.numero.clear();
    }
}

ConfirmacionRecepcionOrden::Fin ConfirmacionRecepcionOrden::Acepto(SesionRecepcionOrden &s)
{
    Cabecera &c = s.cabecera;
    m_foco = {};
    if (const std::optional<FocoRecepcion> f = ControloAceptar(s))
        return detengo(f->pestania, f->control);
    if (!m_pendiente) {
        m_pendiente = PosteoDocumento::NumeroElegido(
            ComprobantePendiente::RecepcionImportacion,
            m_servicios.PidoNumero ? std::function([this, &s] { return m_servicios.PidoNumero(s); })
                                   : std::function<std::optional<NumeracionSugerida::Eleccion>()>(),
            [&c](const QString &numero) { c.numero = numero; },
            [&c](bool mostrar) {
                ClsItcabeza cabeza;
                cabeza.setConexionActiva(Gestion());
                return cabeza.Existe(c.contable, c.movimiento.codigo, c.numero, c.letra, mostrar);
            },
            [&s] { return Pendiente(s, QStringLiteral("N")); }, kTitulo);
        if (!m_pendiente)
            return Fin::Detenida;
    }
    if (DatosGenerales.NMOD == QLatin1String("GISP") && !m_impreso) {
        const int r = Modificaciones::ValidoRecepcionServicioWeb(
            c.contable, c.movimiento.codigo, c.numero, c.letra, c.leyenda, ItemsServicio(s));
        if (r == 1)
            return detengo(1, QStringLiteral("Tabla"));
        if (r == 2) {
            // The service refuses this number: it is given up with its pending row.
            devuelvoNumero(s);
            return detengo(1, QStringLiteral("Tabla"));
        }
    }
    if (!m_impreso) {
        c.comentario.clear();
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(s);
        m_impreso = true;
        // Resumed on a row that still said "not printed", a crash before the commit would have
        // its voucher printed twice.
        if (!m_pendiente->Actualizo(Pendiente(s, QStringLiteral("I")), kTitulo)) {
            if (m_pendiente->PorOtroPuesto()) {
                m_pendiente.reset();
                m_impreso = false;
                return Fin::Registrada;
            }
            return Fin::Retenida;
        }
    }
    switch (Registro(s, m_pendiente.get(), kTitulo)) {
    case PosteoDocumento::Fin::Registrado:
    case PosteoDocumento::Fin::PorOtroPuesto:
        m_pendiente.reset();
        m_impreso = false;
        return Fin::Registrada;
    case PosteoDocumento::Fin::Fallido:
        break;
    }
    // Given up by the posting (the order was received elsewhere): nothing is left to post.
    if (!m_pendiente->Tiene()) {
        m_pendiente.reset();
        m_impreso = false;
        return Fin::Registrada;
    }
    return Fin::Retenida;
}

} // namespace RecepcionImportacion
