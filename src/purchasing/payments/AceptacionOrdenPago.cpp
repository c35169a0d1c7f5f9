#include "AceptacionOrdenPago.h"

#include "CertificadosRetencion.h"
#include "ClsOpcabeza.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "GrabacionRegistro.h"
#include "GrabacionTransitoria.h"
#include "ImpresionOrdenPago.h"
#include "ImpresionWindows.h"
#include "NumeracionOrdenPago.h"
#include "NumerosYParametros.h"
#include "PosteoDocumento.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Transaccion.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using RutinasGenerales::RedondeoImportes;

namespace AceptacionOrdenPago {

namespace {

void avisoAceptacion(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

// Why a certificate number could not be taken, told once the transaction that tried has let
// its counter rows go; nothing for a failed statement, reported already.
void avisoSinCertificado(const QString &motivo)
{
    if (!motivo.isEmpty())
        Dialogos::MsgBox(motivo, Dialogos::Icono::Critico,
                         QStringLiteral("Actualización Numeración"));
}

// The states of a definitive order's pending row: numbered, and printing begun (its number is
// then on paper and never goes back).
const QString kNumeradaOP = QStringLiteral("N");
const QString kImpresaOP = QStringLiteral("I");

QString claveNumeroOP(const QString &sucursal)
{
    return QStringLiteral("SI091OP") + sucursal;
}

// The certificate numbers a pending row holds in its session text: one line per number, its
// numbering row, slot and number, in the order they were taken, after the order's own values
// (sesionDeOrden), which have two fields a line where these have three.
QByteArray sesionDeCartas(const std::vector<CertificadosOrdenPago::NumeroTomado> &tomados)
{
    QStringList lineas;
    for (const CertificadosOrdenPago::NumeroTomado &t : tomados)
        lineas << t.clave + u'\t' + QString::number(t.casilla) + u'\t' + t.numero;
    return lineas.join(u'\n').toUtf8();
}

std::vector<CertificadosOrdenPago::NumeroTomado> cartasDeSesion(const QByteArray &sesion)
{
    std::vector<CertificadosOrdenPago::NumeroTomado> tomados;
    for (const QString &linea : QString::fromUtf8(sesion).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = linea.split(u'\t');
        if (c.size() == 3)
            tomados.push_back({c[0], c[1].toInt(), c[2]});
    }
    return tomados;
}

// The order's own values a pending row keeps in its session text, one line each (its name, a
// tab and the value) before the certificates' lines: what a printed order let go unposted needs
// to be recorded as annulled. A tab or line end in a value becomes a space, so that no value
// reads as another line. An occasional party's order keeps none: it has no supplier account.
QByteArray sesionDeOrden(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                         const QByteArray &cartas)
{
    if (e.Ocasional())
        return cartas;
    const auto linea = [](const char *nombre, QString valor) -> QString {
        valor.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        return QLatin1String(nombre) + u'\t' + valor + u'\n';
    };
    const QString orden = linea("PROVEEDOR", o.proveedor) +
                          linea("EMISION", o.emision.toString(Qt::ISODate)) +
                          linea("RAZSOCIAL", o.razonSocial) + linea("CUIT", o.cuit);
    return orden.toUtf8() + cartas;
}

// The order a pending row stands for, as its row and session keep it; none when the session
// keeps no supplier (an occasional party's order, or a row written before they were kept).
std::optional<PosteoOrdenPago::OrdenAceptada> ordenDeSesion(const ComprobantePendiente::Datos &d)
{
    QHash<QString, QString> valores;
    for (const QString &linea : QString::fromUtf8(d.sesion).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = linea.split(u'\t');
        if (c.size() == 2)
            valores.insert(c[0], c[1]);
    }
    PosteoOrdenPago::OrdenAceptada o;
    o.proveedor = valores.value(QStringLiteral("PROVEEDOR"));
    o.emision = QDate::fromString(valores.value(QStringLiteral("EMISION")), Qt::ISODate);
    if (o.proveedor.isEmpty() || !o.emision.isValid() || d.numero.size() != 12)
        return std::nullopt;
    o.razonSocial = valores.value(QStringLiteral("RAZSOCIAL"));
    o.cuit = valores.value(QStringLiteral("CUIT"));
    o.codMov = d.codigo;
    o.sucursal = d.numero.left(4);
    o.numero = d.numero.mid(4);
    o.letra = d.letra;
    return o;
}

// Numbers that could not go back to their numbering, each named: they stay issued, unused.
void avisoSinDevolver(const QStringList &sinDevolver, const QString &titulo)
{
    if (!sinDevolver.isEmpty())
        avisoAceptacion(
            QStringLiteral("Ya se numeraron otros comprobantes, así que no pueden devolverse a "
                           "su numeración: ") +
                sinDevolver.join(QStringLiteral(" y ")) +
                (sinDevolver.size() > 1 ? QStringLiteral(" quedan sin usar.")
                                        : QStringLiteral(" queda sin usar.")),
            titulo);
}

// A held order let go in one transaction: its row deleted and, when nothing was printed under
// it, its number and its certificates' numbers given back, the last taken first, each while it
// is still the last one its row issued. What goes back is what the deleted row held: a rewrite
// rolled back may have left this window's copy ahead of it. A number another window numbered
// after stays issued, unused: the user is told of each, so that none is lost without a word.
// An order printed is recorded as annulled with the row's deletion, when its row keeps whose it
// is (`anulada` says so), so that its printed number leaves no hole. False when the row stays
// (a statement failed: a later opening lets it go).
bool sueltoPendienteOP(ComprobantePendiente &p, const QString &titulo, bool *anulada = nullptr)
{
    QStringList sinDevolver;
    bool registrada = false;
    {
        Transaccion t(Gestion());
        if (!t.Iniciada())
            return false;
        if (!p.Borro(titulo)) {
            t.rollback();
            // Gone already: nothing is left to let go.
            if (p.PorOtroPuesto())
                p.Suelto();
            return false;
        }
        ComprobantePendiente::Datos d = p.Leido();
        if (d.estado == kNumeradaOP) {
            const auto cartas = cartasDeSesion(d.sesion);
            const QString pais = DatosGenerales.PAIS.trimmed();
            for (auto c = cartas.rbegin(); c != cartas.rend(); ++c) {
                QString clave = c->clave;
                if (!RutinasDorsel::DevuelvoNumero(clave, c->casilla, c->numero, 0))
                    sinDevolver.prepend(QStringLiteral("el certificado ") +
                                        RutinasDorsel::FormateoNumeroCorto(c->numero, pais));
            }
            if (!RutinasDorsel::DevuelvoNumero(d.clave, d.casilla, d.numero, 0))
                sinDevolver.prepend(QStringLiteral("la Orden de Pago ") +
                                    RutinasDorsel::FormateoNumeroCorto(d.numero, pais));
        } else if (d.estado == kImpresaOP) {
            if (const auto orden = ordenDeSesion(d)) {
                if (!PosteoOrdenPago::GraboOrdenAnulada(*orden))
                    return false;
                registrada = true;
            }
        }
        if (Gestion().Fallo() || !t.commit())
            return false;
    }
    p.Suelto();
    if (anulada)
        *anulada = registrada;
    avisoSinDevolver(sinDevolver, titulo);
    return true;
}

// The certificate numbers a held order took that its withholdings no longer call for (one
// dropped since), let go inside the transaction that rewrites its row: given back when nothing
// printed under them, each while it is still the last its row issued. What stays issued, each
// named, to tell once that transaction commits: `impresos` the certificates printed with the
// order, which no longer stand; `sinDevolver` the numbers another window numbered after.
struct CartasSueltas
{
    QStringList impresos, sinDevolver;
};

CartasSueltas sueltoCartas(const QByteArray &antes,
                           const std::vector<CertificadosOrdenPago::NumeroTomado> &ahora,
                           bool impresa)
{
    CartasSueltas sueltas;
    const QString pais = DatosGenerales.PAIS.trimmed();
    const auto tomadas = cartasDeSesion(antes);
    for (auto c = tomadas.rbegin(); c != tomadas.rend(); ++c) {
        const bool sigue = std::any_of(ahora.begin(), ahora.end(), [&](const auto &n) {
            return n.clave == c->clave && n.numero == c->numero;
        });
        if (sigue)
            continue;
        const QString nombre =
            QStringLiteral("el certificado ") + RutinasDorsel::FormateoNumeroCorto(c->numero, pais);
        QString clave = c->clave;
        if (impresa)
            sueltas.impresos.prepend(nombre);
        else if (!RutinasDorsel::DevuelvoNumero(clave, c->casilla, c->numero, 0))
            sueltas.sinDevolver.prepend(nombre);
    }
    return sueltas;
}

void avisoCartasSueltas(const CartasSueltas &sueltas, const QString &titulo)
{
    const QStringList &i = sueltas.impresos;
    if (!i.isEmpty())
        avisoAceptacion(
            (i.size() > 1 ? QStringLiteral("La Orden de Pago ya no tiene esas retenciones: ")
                          : QStringLiteral("La Orden de Pago ya no tiene esa retención: ")) +
                i.join(QStringLiteral(" y ")) +
                (i.size() > 1 ? QStringLiteral(" impresos no tienen validez y sus números quedan "
                                               "sin usar.")
                              : QStringLiteral(" impreso no tiene validez y su número queda sin "
                                               "usar.")),
            titulo);
    avisoSinDevolver(sueltas.sinDevolver, titulo);
}

CertificadosRetencion::Orden ordenDeCertificados(const PosteoOrdenPago::OrdenAceptada &o,
                                                 const EstadoOrdenPago &e)
{
    return {e,        o.emision,     o.sucursal,  o.numero,    o.codRetGan,
            o.codMov, o.razonSocial, o.direccion, o.localidad, o.codigoPostal,
            o.cuit,   o.numeroIB,    o.concepto};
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

void Aceptacion::Suelto(const QString &titulo)
{
    m_retenida = false;
    m_elegido.reset();
    if (m_pendiente && m_pendiente->Tiene())
        sueltoPendienteOP(*m_pendiente, titulo);
    m_pendiente.reset();
    m_cartas.clear();
}

void Aceptacion::SueltoHuerfanas(const QString &titulo)
{
    using PosteoDocumento::Reanudado;
    PosteoDocumento::Documento documento;
    documento.origen = ComprobantePendiente::OrdenPago;
    documento.titulo = titulo;
    // An order whose window is gone is never posted: each printed one is told as it is let go,
    // and a row that stays is let go by a later opening.
    documento.informo = [](const QStringList &, const QStringList &) {};
    PosteoDocumento::ReanudoPendientes(documento, [&](std::unique_ptr<ComprobantePendiente> &p) {
        const ComprobantePendiente::Datos d = p->Leido();
        bool anulada = false;
        if (!sueltoPendienteOP(*p, titulo, &anulada))
            return Reanudado::Queda;
        if (d.estado == kImpresaOP)
            avisoAceptacion(
                QStringLiteral("La Orden de Pago ") +
                    RutinasDorsel::FormateoNumeroCorto(d.numero, DatosGenerales.PAIS.trimmed()) +
                    (anulada ? QStringLiteral(" quedó sin registrar al cerrarse su ventana y se "
                                              "registró anulada: la orden y los certificados "
                                              "impresos no tienen validez.")
                             : QStringLiteral(" quedó sin registrar al cerrarse su ventana: la "
                                              "orden y los certificados impresos no tienen "
                                              "validez.")),
                titulo);
        return Reanudado::Resuelto;
    });
}

ComprobantePendiente::Datos Aceptacion::datosPendiente(const PosteoOrdenPago::OrdenAceptada &o,
                                                       const EstadoOrdenPago &e,
                                                       const QString &estado,
                                                       const QByteArray &cartas) const
{
    ComprobantePendiente::Datos d;
    d.clave = claveNumeroOP(o.sucursal);
    d.casilla = NumeracionOrdenPago::CasillaValida(e.NumeracionComprobante);
    d.numero = o.Interno();
    d.codigo = o.codMov.left(2);
    d.letra = o.letra.left(1);
    d.estado = estado;
    d.control = o.control;
    d.sesion = sesionDeOrden(o, e, cartas);
    return d;
}

bool Aceptacion::retengo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                         const QString &estado, const QString &titulo)
{
    Transaccion t(Gestion());
    return t.Iniciada() && m_pendiente->Actualizo(datosPendiente(o, e, estado, m_cartas), titulo) &&
           t.commit();
}

Aceptacion::Numeracion Aceptacion::numeroNuevo(const QString &codigo,
                                               PosteoOrdenPago::OrdenAceptada &o,
                                               const std::function<bool()> &usado,
                                               const std::function<void()> &avisoUsado,
                                               const std::function<bool()> &escribo)
{
    using NumeracionSugerida::Toma;
    // A choice kept for another code's order is not this order's number.
    if (m_codigoElegido != codigo)
        m_elegido.reset();
    for (;;) {
        if (!m_elegido) {
            auto elegido = m_servicios.PidoNumero ? m_servicios.PidoNumero(codigo) : std::nullopt;
            if (!elegido || elegido->numero.trimmed().isEmpty())
                return Numeracion::Detenido;
            m_elegido = std::move(elegido);
            m_codigoElegido = codigo;
        }
        o.sucursal = m_elegido->sucursal.trimmed();
        o.numero = m_elegido->numero.trimmed();
        m_copias = m_elegido->copias;
        const Toma toma = NumeracionSugerida::TomoNumero(m_elegido->eleccion, usado, escribo);
        if (toma == Toma::Falla)
            return Numeracion::Fallido;
        m_elegido.reset();
        if (toma == Toma::Tomado)
            return Numeracion::Tomado;
        // Another workstation raised the counter meanwhile (told): the dialog proposes again.
        if (toma == Toma::Cambiado)
            continue;
        // Told now that the transaction has let go of what it held.
        avisoUsado();
        return Numeracion::Detenido;
    }
}

bool Aceptacion::numero(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                        const QString &titulo)
{
    o.cartas = {};
    o.control.clear();
    auto fila = std::make_unique<ComprobantePendiente>(ComprobantePendiente::OrdenPago);
    // The pending row's lock file made first: its failure is told before the counter row is
    // locked.
    if (!fila->Preparo(titulo))
        return false;
    // The certificates' numbers are taken with the order's: in the order they print, and gone
    // with it when anything fails.
    PosteoOrdenPago::Certificados cartas;
    QByteArray sesion;
    QString motivo;
    const Numeracion n = numeroNuevo(
        QStringLiteral("OP"), o, [&] { return !PosteoOrdenPago::VerificaDup(o, e, titulo, false); },
        [&] { PosteoOrdenPago::VerificaDup(o, e, titulo); },
        [&] {
            sesion.clear();
            motivo.clear();
            if (!e.Ocasional()) {
                CertificadosOrdenPago certificados(ordenDeCertificados(o, e), {});
                if (!certificados.TomoNumeros(&motivo))
                    return false;
                cartas = certificados.numeros();
                sesion = sesionDeCartas(certificados.Tomados());
            }
            return fila->Escribo(datosPendiente(o, e, kNumeradaOP, sesion), titulo);
        });
    if (n == Numeracion::Tomado) {
        o.cartas = std::move(cartas);
        m_cartas = sesion;
        m_pendiente = std::move(fila);
        return true;
    }
    // A definitive order not taken is numbered afresh by the next Accept.
    m_elegido.reset();
    avisoSinCertificado(motivo);
    return false;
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
    const QString provincia = proveedor.Propiedad(QStringLiteral("PROVINCIA")).toString().trimmed();
    GrabacionRegistro::Resultado grabada;
    if (e.ModoProceso == u"N") {
        // The order's row holds its number: the counter rises in the save that writes it.
        const auto existe = [&o](bool mensaje) {
            ClsOpcabeza existente;
            existente.setConexionActiva(Gestion());
            return existente.Existe(o.proveedor, o.Interno(), mensaje);
        };
        const Numeracion n = numeroNuevo(
            QStringLiteral("PT"), o, [&] { return existe(false); }, [&] { existe(true); },
            [&] {
                grabada = GrabacionTransitoria::Grabo(o, e, leida, provincia, titulo);
                return bool(grabada);
            });
        // A failed save keeps the number chosen for the next Accept.
        m_retenida = n == Numeracion::Fallido;
        if (n == Numeracion::Detenido) {
            detengo(0, "TABDatos");
            return Fin::Detenido;
        }
    } else {
        grabada = GrabacionTransitoria::Grabo(o, e, leida, provincia, titulo);
        // A rolled-back save keeps the order for the next Accept.
        m_retenida = !grabada;
    }
    if (grabada.releer()) {
        m_retenida = false;
        return Fin::Releer;
    }
    if (m_retenida)
        return Fin::Retenido;
    if (!e.FormatoImpresion.trimmed().isEmpty() &&
        Dialogos::MsgBox(QStringLiteral("Desea Listar la Orden de Pago Transitoria ?"),
                         Dialogos::Icono::Informacion, titulo,
                         Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si) {
        imprimo(o, e, proveedor, titulo);
        // Saved already: what the printout would mail goes now.
        for (RegistroListado &r : std::exchange(m_correosOrden, {}))
            RutinasImpresion::EnvioMailPDF(r);
    }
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
                                titulo, m_correosOrden);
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

QString FaltaValorTransferencia()
{
    return QStringLiteral(
        "Falta elegir el Código de Valor de la transferencia.\n\nLa lista ofrece los códigos de "
        "valor propios de cheques con Comprobante \"BD\" o \"CH\" y Medio de Pago 1 (Depósitos) "
        "o 2 (Giros o transferencias bancarias); si no ofrece ninguno, defínalo en Opciones > "
        "Fondos, solapa Valores.");
}

bool Aceptacion::Controlo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                          const QString &titulo)
{
    m_parada = {};
    if (RedondeoImportes(e.SaldoOrden) != 0) {
        avisoAceptacion(QStringLiteral("La Orden de pago NO Balancea."), titulo);
        return detengo(1, "Tabla2");
    }
    // A transfer names its bank and its value code; the user is told which is missing, and
    // where the value codes a transfer takes are defined when the list offers none.
    if (o.transfML != 0) {
        if (o.banco.trimmed().isEmpty()) {
            avisoAceptacion(QStringLiteral("Falta elegir el Banco de la transferencia."), titulo);
            return detengo(2, "COMBanco");
        }
        if (o.valorTransferencia.trimmed().isEmpty()) {
            avisoAceptacion(FaltaValorTransferencia(), titulo);
            return detengo(2, "COMValor");
        }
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
    if (const QString sinCopias = ImpresionOrdenPago::SinCopias(o, e); !sinCopias.isEmpty()) {
        Dialogos::MsgBox(sinCopias, Dialogos::Icono::Critico, titulo);
        return false;
    }
    // A voucher paid by another workstation since it was loaded is told now, before the order
    // takes a number.
    if (const QString pagado = PosteoOrdenPago::ComprobantePagadoPorOtro(o, e); !pagado.isEmpty()) {
        avisoAceptacion(PosteoOrdenPago::AvisoPagadoPorOtro(
                            pagado, QStringLiteral("después de cargarlo en la orden")),
                        titulo);
        return detengo(0, "Tabla1");
    }
    return true;
}

Fin Aceptacion::definitiva(PosteoOrdenPago::OrdenAceptada &o, EstadoOrdenPago &e,
                           ClsOpcabeza &leida, const ClsProveedo &proveedor, const QString &titulo)
{
    if (!Controlo(o, e, titulo))
        return Fin::Detenido;
    // An order held after a rolled-back posting keeps its number and certificates; a new one is
    // held by its row from the moment its numbers are taken.
    if (m_retenida ? !PosteoOrdenPago::VerificaDup(o, e, titulo) : !numero(o, e, titulo)) {
        detengo(0, "TABDatos");
        return Fin::Detenido;
    }
    if (DatosGenerales.NMOD == u"QUOR" && m_servicios.PidoReferencia)
        o.referencia = m_servicios.PidoReferencia().trimmed().left(6);
    GrabacionTransitoria::TomaDatos99(o, e, proveedor, leida, m_servicios.PidoDatosOcasional);
    std::optional<CertificadosOrdenPago> certificados;
    if (!e.Ocasional()) {
        certificados.emplace(ordenDeCertificados(o, e),
                             NumeracionOrdenPago::CopiasDeTexto(m_copias), o.cartas);
        // Every certificate number before anything prints. The first attempt took them with
        // the order's number; a held order edited since takes what its withholdings now call
        // for, with its row, or is held back unprinted as it was until the next Accept.
        bool numerados = false;
        QByteArray cartas;
        QString motivo;
        CartasSueltas sueltas;
        {
            Transaccion t(Gestion());
            numerados = t.Iniciada() && certificados->TomoNumeros(&motivo);
            cartas = sesionDeCartas(certificados->Tomados());
            if (numerados && cartas != m_cartas) {
                const QString estado = m_pendiente->Leido().estado;
                sueltas = sueltoCartas(m_cartas, certificados->Tomados(), estado == kImpresaOP);
                numerados = !Gestion().Fallo() &&
                            m_pendiente->Actualizo(datosPendiente(o, e, estado, cartas), titulo);
            }
            numerados = numerados && t.commit();
        }
        if (!numerados) {
            avisoSinCertificado(motivo);
            m_retenida = true;
            return Fin::Retenido;
        }
        avisoCartasSueltas(sueltas, titulo);
        o.cartas = certificados->numeros();
        m_cartas = cartas;
    }
    // Once printing begins the number is on paper: let go, the order keeps it issued.
    if (m_pendiente->Leido().estado != kImpresaOP && !retengo(o, e, kImpresaOP, titulo)) {
        Suelto(titulo);
        detengo(0, "TABDatos");
        return Fin::Detenido;
    }
    // The order and its certificates are printed before the posting.
    imprimo(o, e, proveedor, titulo);
    // The control row the printout registered is the held order's trace; a failure to note it
    // is told and loses only that trace.
    if (o.control != m_pendiente->Leido().control)
        retengo(o, e, kImpresaOP, titulo);
    if (certificados && certificados->PideSalida() && m_servicios.SalidaCertificados) {
        certificados->Imprimo(m_servicios.SalidaCertificados());
        o.cartas = certificados->numeros();
    }
    PosteoOrdenPago::LeoFactura(o, e);
    if (!PosteoOrdenPago::Posteo(o, e, titulo, m_pendiente.get())) {
        m_retenida = true;
        m_correosOrden.clear();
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
    m_pendiente->Suelto();
    m_pendiente.reset();
    m_cartas.clear();
    // The advice and the certificates tell what stands: only once the order is committed.
    if (certificados)
        certificados->EnvioCorreos();
    for (RegistroListado &r : std::exchange(m_correosOrden, {}))
        RutinasImpresion::EnvioMailPDF(r);
    if (m_servicios.Aviso)
        m_servicios.Aviso(o);
    return Fin::Registrado;
}

} // namespace AceptacionOrdenPago
