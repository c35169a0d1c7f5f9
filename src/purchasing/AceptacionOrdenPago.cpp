#include "AceptacionOrdenPago.h"

#include "ClsOpcabeza.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "GrabacionRegistro.h"
#include "GrabacionTransitoria.h"
#include "ImpresionOrdenPago.h"
#include "NumerosYParametros.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"

#include <utility>

using RutinasGenerales::RedondeoImportes;

namespace AceptacionOrdenPago {

namespace {

void avisoAceptacion(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

// A warning the user may pass: No, the default, stops.
bool continuoAceptacion(const QString &texto, const QString &titulo)
{
    return Dialogos::MsgBox(texto + QStringLiteral("\n\nDesea continuar ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

Aceptacion::Aceptacion(Servicios servicios) : m_servicios(std::move(servicios))
{
}

bool Aceptacion::detengo(int ficha, const char *foco, int fila)
{
    m_parada = {ficha, QLatin1String(foco), fila};
    return false;
}

Fin Aceptacion::Acepto(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e, ClsOpcabeza &leida,
                       const ClsProveedo &proveedor, const QString &titulo)
{
    m_parada = {};
    if (e.ModoProceso == u"N" || e.ModoProceso == u"M")
        return transitoria(o, e, leida, proveedor, titulo);
    if (e.ModoDefinitivo())
        return definitiva(o, e, leida, proveedor, titulo);
    return Fin::Detenido;
}

Fin Aceptacion::transitoria(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e,
                            ClsOpcabeza &leida, const ClsProveedo &proveedor, const QString &titulo)
{
    GrabacionTransitoria::TomaDatos99(o, e, proveedor, leida, m_servicios.PidoDatosOcasional);
    if (e.ModoProceso == u"N" && !m_retenida) {
        const auto numero =
            m_servicios.PidoNumero ? m_servicios.PidoNumero(QStringLiteral("PT")) : std::nullopt;
        if (!numero || numero->numero.trimmed().isEmpty()) {
            detengo(0, "TABDatos");
            return Fin::Detenido;
        }
        o.sucursal = numero->sucursal.trimmed();
        o.numero = numero->numero.trimmed();
        ClsOpcabeza existente;
        existente.setConexionActiva(Gestion());
        if (existente.Existe(o.proveedor, o.Interno(), true)) {
            detengo(0, "TABDatos");
            return Fin::Detenido;
        }
    }
    const GrabacionRegistro::Resultado grabada = GrabacionTransitoria::Grabo(
        o, e, leida, proveedor.Propiedad(QStringLiteral("PROVINCIA")).toString().trimmed(), titulo);
    // A rolled-back save keeps the order, numbered, for the next Accept.
    m_retenida = !grabada;
    if (grabada.releer()) {
        m_retenida = false;
        return Fin::Releer;
    }
    if (!grabada)
        return Fin::Retenido;
    if (!e.FormatoImpresion.trimmed().isEmpty() &&
        Dialogos::MsgBox(QStringLiteral("Desea Listar la Orden de Pago Transitoria ?"),
                         Dialogos::Icono::Informacion, titulo,
                         Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si)
        imprimo(o, e, proveedor, titulo);
    if (m_servicios.Aviso)
        m_servicios.Aviso(o);
    return Fin::Registrado;
}

void Aceptacion::imprimo(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                         const ClsProveedo &proveedor, const QString &titulo)
{
    if (m_servicios.Imprimo) {
        m_servicios.Imprimo(o);
        return;
    }
    ImpresionOrdenPago::Listado(o, e, proveedor,
                                m_servicios.TextosImpresion ? m_servicios.TextosImpresion()
                                                            : ImpresionOrdenPago::TextosVentana{},
                                titulo);
}

bool Aceptacion::asientoCheck(const EstadoOrdenPago &e, const QString &titulo)
{
    if ((e.TipoImputacion != u"P" && e.TipoImputacion != u"O") || e.Ocasional())
        return true;
    if (!e.AsientoGenerado)
        return false;
    RutinasDorsel::TablaImputaciones tabla = PosteoOrdenPago::TablaDeImputacion(e);
    double saldoML = 0, saldoME = 0;
    for (const auto &fila : tabla) {
        if (fila[0].trimmed().isEmpty())
            break;
        const double signo = fila[RutinasDorsel::Imputacion::DH].trimmed() == u"H" ? -1 : 1;
        saldoML +=
            signo * RutinasGenerales::ConviertoNumero(fila[RutinasDorsel::Imputacion::ImporteML]);
        saldoME +=
            signo * RutinasGenerales::ConviertoNumero(fila[RutinasDorsel::Imputacion::ImporteME]);
    }
    if (RedondeoImportes(saldoML) != 0 || RutinasGenerales::RedondeoDosDecimales(saldoME) != 0) {
        avisoAceptacion(QStringLiteral("El Asiento NO Balancea."), titulo);
        return false;
    }
    for (const auto &fila : tabla) {
        if (fila[0].trimmed().isEmpty())
            break;
        if (fila[RutinasDorsel::Imputacion::MarcaCuenta] == u"CI") {
            avisoAceptacion(QStringLiteral("Cuenta ") + fila[0].trimmed() +
                                QStringLiteral(" Inexistente."),
                            titulo);
            return false;
        }
    }
    for (const auto &fila : tabla) {
        if (fila[0].trimmed().isEmpty())
            break;
        if (fila[RutinasDorsel::Imputacion::MarcaCentro] == u"CI") {
            avisoAceptacion(QStringLiteral("Centro de Costos ") +
                                fila[RutinasDorsel::Imputacion::CCosto].trimmed() +
                                QStringLiteral(" Inexistente para la cuenta ") + fila[0].trimmed(),
                            titulo);
            return false;
        }
    }
    return RutinasDorsel::ControloImputaciones(tabla, e.TotalComprobantesML, e.TotalComprobantesME);
}

bool Aceptacion::Controlo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                          const QString &titulo)
{
    m_parada = {};
    if (RedondeoImportes(e.SaldoOrden) != 0) {
        avisoAceptacion(QStringLiteral("La Orden de pago NO Balancea."), titulo);
        return detengo(1, "Tabla2");
    }
    if (o.transfML != 0) {
        if (o.banco.trimmed().isEmpty())
            return detengo(2, "COMBanco");
        if (o.valorTransferencia.trimmed().isEmpty())
            return detengo(2, "COMValor");
    }
    if (e.RetieneIVA != u"N") {
        for (int i = 0; i < e.Comprobantes.Filas() && !e.Comprobantes.Vacia(i); ++i) {
            if (RutinasGenerales::ConviertoNumeroPunto(e.DatosComprobantes(i, 11)) == 0 ||
                !e.DatosComprobantes(i, 12).trimmed().isEmpty())
                continue;
            avisoAceptacion(QStringLiteral("Falta ingresar el Régimen para el código de retención "
                                           "de IVA del comprobante ") +
                                RutinasDorsel::FormateoNumeroCorto(e.Comprobantes(i, 2).trimmed(),
                                                                   DatosGenerales.PAIS.trimmed()) +
                                QStringLiteral("."),
                            titulo);
            return detengo(0, "Tabla1", i);
        }
    }
    const CalculoRetenciones::Resultado &r = e.Retenciones;
    const QString &pais = DatosGenerales.PAIS;
    const QString ganancias = pais == u"R"   ? QStringLiteral("4ta.Categoria")
                              : pais == u"B" ? QStringLiteral("IBE")
                              : pais == u"C" ? QStringLiteral("Rentas")
                                             : QStringLiteral("Ganancias");
    const QString iibb = pais == u"R"   ? QStringLiteral("Solidaridad")
                         : pais == u"B" ? QStringLiteral("IT")
                                        : QStringLiteral("Ingresos Brutos");
    std::vector<std::pair<double, QString>> negativas{
        {r.RetencionGanancias,
         QStringLiteral("La retención de ") + ganancias + QStringLiteral(" es negativa.")},
        {r.RetencionIVA, QStringLiteral("La retención de I.V.A. es negativa.")},
        {RedondeoImportes(r.RetencionConstruccion[0] + r.RetencionConstruccion[1]),
         QStringLiteral("La retención de Constructoras es negativa.")},
        {r.RetencionEventual, QStringLiteral("La retención de Personal Eventual es negativa.")},
        {r.RetencionLimpieza, QStringLiteral("La retención de Servicio de Limpieza es negativa.")}};
    for (double importe : r.RetencionIIBB)
        negativas.emplace_back(importe, QStringLiteral("La retención de ") + iibb +
                                            QStringLiteral(" es negativa."));
    negativas.emplace_back(r.RetencionSeguridad,
                           QStringLiteral("La retención de Servicio de Seguridad es negativa."));
    negativas.emplace_back(r.RetencionSUSS,
                           QStringLiteral("La retención General de Contribuciones es negativa."));
    for (const auto &[importe, texto] : negativas)
        if (importe < 0 && !continuoAceptacion(texto, titulo))
            return false;
    if (!asientoCheck(e, titulo))
        return detengo(4, "TDBImputaciones");
    return true;
}

Fin Aceptacion::definitiva(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e,
                           ClsOpcabeza &leida, const ClsProveedo &proveedor, const QString &titulo)
{
    if (!Controlo(o, e, titulo))
        return Fin::Detenido;
    // An order held after a rolled-back posting keeps its number and certificates.
    if (!m_retenida) {
        const auto numero =
            m_servicios.PidoNumero ? m_servicios.PidoNumero(QStringLiteral("OP")) : std::nullopt;
        if (!numero || numero->numero.trimmed().isEmpty()) {
            detengo(0, "TABDatos");
            return Fin::Detenido;
        }
        o.sucursal = numero->sucursal.trimmed();
        o.numero = numero->numero.trimmed();
        m_copias = numero->copias;
        o.cartas = {};
        o.control.clear();
    }
    if (!PosteoOrdenPago::VerificaDup(o, e, titulo)) {
        detengo(0, "TABDatos");
        return Fin::Detenido;
    }
    if (DatosGenerales.NMOD == u"QUOR" && m_servicios.PidoReferencia)
        o.referencia = m_servicios.PidoReferencia().trimmed().left(6);
    GrabacionTransitoria::TomaDatos99(o, e, proveedor, leida, m_servicios.PidoDatosOcasional);
    // The order and its certificates are printed before the posting.
    imprimo(o, e, proveedor, titulo);
    if (!e.Ocasional() && m_servicios.Certificados)
        m_servicios.Certificados(o, m_copias);
    PosteoOrdenPago::LeoFactura(o, e);
    if (!PosteoOrdenPago::Posteo(o, e, titulo)) {
        m_retenida = true;
        avisoAceptacion(
            QStringLiteral("La Orden de Pago ") +
                RutinasDorsel::FormateoNumeroCorto(o.Interno(), DatosGenerales.PAIS.trimmed()) +
                QStringLiteral(" no se registró: la orden y los certificados impresos "
                               "no tienen validez. Al Aceptar otra vez se registra "
                               "con los mismos números."),
            titulo);
        return Fin::Retenido;
    }
    m_retenida = false;
    // The advice tells what stands: only once the order is committed.
    if (m_servicios.Aviso)
        m_servicios.Aviso(o);
    return Fin::Registrado;
}

} // namespace AceptacionOrdenPago
