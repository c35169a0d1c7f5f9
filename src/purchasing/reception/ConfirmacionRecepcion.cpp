/*
 * Takes a finished reception through its confirmation: checks, number, supplier voucher data, web
 * service, print and posting. Acepto runs these steps in order and stops at the first that fails.
 * m_retenida carries the state between attempts, so a reception held after it was numbered or
 * printed resumes without repeating what already stands. Questions for the user and the printing
 * itself go through the ServiciosConfirmacion callbacks, which keeps the window out of this code.
 */
#include "ConfirmacionRecepcion.h"

#include "AsientoRecepcion.h"
#include "AvisosDeEventos.h"
#include "ClsOccabeza.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRecepcion.h"
#include "ImpresionRecepcion.h"
#include "ModificacionesControles.h"
#include "ModificacionesServicioWeb.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasGeneralesFechas.h"

namespace Recepcion {

namespace {

void mensaje(const QString &texto, Dialogos::Icono icono = Dialogos::Icono::Exclamacion)
{
    Dialogos::MsgBox(texto, icono, kTitulo);
}

// "No" is the default answer, so a hasty Enter does not confirm.
bool pregunto(const QString &texto)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

bool deCompra(const QString &tipo)
{
    return tipo == QLatin1String("FP") || tipo == QLatin1String("CP") ||
           tipo == QLatin1String("DP");
}

// Tabs count from 0: in the checks below 0 holds the header, 1 the items and 3 the entry.
Foco foco(int pestania, const char *control)
{
    return {pestania, QLatin1String(control)};
}

// Installation QELM: a seller-less goods voucher of the supplier with the same delivery note.
bool remitoDuplicado(const Cabecera &c)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT CLIENTE FROM ITCABEZA WHERE CLIENTE = ? AND NROREMITO = ? AND "
                       "VENDEDOR IS NULL"),
        {QVariant(c.proveedor), QVariant(c.remitoS + c.remito)});
}

} // namespace

// Decides by country, letter and the supplier's fiscal kind whether the authorisation is asked
// for, given without asking or left alone. It changes nothing in the header: datosComprobante
// copies the proposal when the mode says so.
ReglaCai ReglaAutorizacion(const Cabecera &c)
{
    ReglaCai r;
    PedidoCai &p = r.pedido;
    p.tipo = c.tipo.tipo;
    p.letra = c.letra;
    p.fiscal = c.fiscal;
    p.cai = c.cai;
    p.vencimiento = c.vencimientoCai;
    p.emision = c.emision;
    const QString &pais = DatosGenerales.PAIS;
    const bool compra = deCompra(c.tipo.tipo);
    const bool abm = c.letra == QLatin1String("A") || c.letra == QLatin1String("B") ||
                     c.letra == QLatin1String("M");
    bool pide = false;
    if (pais.isEmpty()) {
        pide = compra && ((abm && c.fiscal == QLatin1String("N")) ||
                          (c.letra == QLatin1String("A") && c.fiscal == QLatin1String("C")) ||
                          c.fiscal == QLatin1String("E"));
        // No authorisation applies, so an empty one is given, which also wipes the code and date
        // brought from the supplier's row.
        if (!pide) {
            r.modo = ReglaCai::Modo::Doy;
            p.cai.clear();
            p.vencimiento = QDate();
            return r;
        }
        if (c.letra == QLatin1String("A") && c.fiscal == QLatin1String("C"))
            p.vencimiento = c.emision;
        // The supplier's stored code is not proposed for kind "E", and the date proposed is ten
        // days after the issue: 5 March gives 15 March.
        if (c.fiscal == QLatin1String("E")) {
            p.cai.clear();
            p.vencimiento = c.emision.addDays(10);
        }
    } else if (pais == QLatin1String("P")) {
        pide = compra && ((abm && c.fiscal == QLatin1String("N")) ||
                          (c.letra == QLatin1String("A") && c.fiscal == QLatin1String("F")));
        if (!pide)
            return r;
        if (c.fiscal == QLatin1String("F"))
            p.vencimiento = c.emision;
    } else if (pais == QLatin1String("B")) {
        return r;
    } else {
        r.modo = ReglaCai::Modo::Doy;
        p.cai.clear();
        p.vencimiento = QDate();
        return r;
    }
    // Vouchers issued before 2004 carried no authorisation to type: the proposal stands.
    r.modo = c.emision.toString(QStringLiteral("yyyyMMdd")) > QLatin1String("20031231")
                 ? ReglaCai::Modo::Pido
                 : ReglaCai::Modo::Doy;
    return r;
}

// Returns nothing when all is in order, the tab and control to mend when a check fails, or an
// empty Foco when the user declines and no single field is to blame. It runs before a number is
// taken, so a stop here uses none up.
std::optional<Foco> Controlo(SesionRecepcion &s)
{
    Cabecera &c = s.cabecera;
    if (deCompra(c.tipo.tipo) && s.Totales()[kCajaTotal] == 0 && !c.Barrada(12) &&
        !pregunto(QStringLiteral("El TOTAL del comprobante que quiere confirmar es CERO, está "
                                 "seguro que desea continuar ?")))
        return Foco{};
    if (c.generaCtaCte && c.operacion.trimmed().isEmpty()) {
        mensaje(QStringLiteral("Tipo de Operación erronea"));
        return foco(0, "COMOperacion");
    }
    if ((c.letra == QLatin1String("E") || c.generaCtaCte) && SinNumero(c.nroRealS + c.nroReal)) {
        mensaje(QStringLiteral("No se ha ingresado el Número de Comprobante del Proveedor."));
        return foco(0, "TXTNroRealS");
    }
    if (c.Barrada(12) && SinNumero(c.remitoS + c.remito)) {
        mensaje(QStringLiteral("No se ha ingresado el Número de Remito del Proveedor."));
        return foco(0, "TXTRemitoS");
    }
    // Both dates on the same day pass; the check matters just when a supplier voucher is recorded.
    if (c.generaCtaCte && c.contable < c.emision) {
        mensaje(QStringLiteral("La Fecha de Contabilización es menor que la de Emisión."));
        return foco(0, "TXTFecEmision");
    }
    if (!RutinasGenerales::ControloVencimiento(c.emision, c.vencimiento))
        return foco(0, "TXTFecVencimiento");
    if (DatosGenerales.NMOD == QLatin1String("PELN") &&
        !Modificaciones::ValidoContrato(c.referencia, true))
        return foco(0, "TXTNroReferencia");
    if (!s.ControloSerie(kTitulo))
        return foco(1, "Tabla");
    // An article that requires a customs dispatch number stops the confirmation if the header has
    // none. Rows without article or units do not count, and a number in the header satisfies every
    // row.
    if (c.diferenciaPrecio != QLatin1String("S")) {
        for (int f = 0; f <= s.items.ultimaFila; ++f) {
            const FilaRecepcion &r = s.items.filas[std::size_t(f)];
            if (r.articulo.trimmed().isEmpty() || r.Unidades == 0 ||
                r.despachoArticulo != QLatin1String("S") || !c.despacho.trimmed().isEmpty())
                continue;
            mensaje(QStringLiteral("No se ha ingresado el número de despacho"));
            return foco(0, "TXTDespacho");
        }
    }
    if (ConAsiento(c) && !AsientoCheck(s, kTitulo))
        return foco(3, "TDBImputaciones");
    // A user barred from option 15 cannot go on with a repeated delivery note; the others may
    // confirm it.
    if (DatosGenerales.NMOD == QLatin1String("QELM") && remitoDuplicado(c)) {
        if (c.Barrada(15)) {
            mensaje(QStringLiteral("Remito duplicado."), Dialogos::Icono::Critico);
            return Foco{};
        }
        if (!pregunto(QStringLiteral("Remito duplicado.\r\n\r\nDesea Continuar ?")))
            return Foco{};
    }
    return std::nullopt;
}

// A reception with an order is announced by that order; one without is identified by its
// accounting date, code and number.
Aviso AvisoRecepcion(const Cabecera &c)
{
    const QString proveedor = QStringLiteral("Proveedor: ") + c.proveedor + QStringLiteral("\r\n");
    if (!c.Orden().trimmed().isEmpty())
        return {QStringLiteral("2060101"),
                proveedor + QStringLiteral("Orden de Compra: ") + c.ordenS + c.orden};
    return {QStringLiteral("2060102"), proveedor + QStringLiteral("Fecha: ") +
                                           c.contable.toString(QStringLiteral("dd/MM/yyyy")) +
                                           QStringLiteral("\r\n") + QStringLiteral("Codigo: ") +
                                           c.codigoMovimiento + QStringLiteral("\r\n") +
                                           QStringLiteral("Comprobante: ") + c.numero};
}

Confirmacion::Confirmacion(ServiciosConfirmacion servicios) : m_servicios(std::move(servicios))
{
}

Confirmacion::~Confirmacion() = default;

bool Confirmacion::numero(SesionRecepcion &s, const QString &titulo)
{
    Cabecera &c = s.cabecera;
    // Without a PidoNumero service an empty function is passed, not one that would fail when
    // called. The pending record is also a callback, so it is built from the header as it stands
    // when Numerada calls for it.
    return m_retenida.Numerada(
        ComprobantePendiente::Recepcion,
        m_servicios.PidoNumero ? std::function([&] { return m_servicios.PidoNumero(s); })
                               : std::function<std::optional<NumeracionSugerida::Eleccion>()>(),
        c.numero, c.contable, c.codigoMovimiento, c.letra,
        [&s] { return Pendiente(s, QStringLiteral("N")); }, titulo);
}

bool Confirmacion::datosComprobante(SesionRecepcion &s)
{
    Cabecera &c = s.cabecera;
    const NumerosCtaCte n = ArmoNumerosCtaCte(c);
    const QString real = c.nroRealS + c.nroReal;
    // The own number is checked first, then the supplier's real one; a duplicate in the first
    // skips the second. Either sends the user back to the supplier's number.
    if (RutinasDorsel::ControloNumeroDuplicado(QStringLiteral("P"), c.proveedor, n.propio,
                                               c.codigoMovimiento, c.Aplicacion(), c.codigoAplicado,
                                               c.proveedor, QDate(), c.letra, c.tipo.tipo, true,
                                               DatosGenerales.PAIS) ||
        RutinasDorsel::ControloNumeroRealDuplicado(c.proveedor, real, c.tipo.tipoOriginal, c.letra,
                                                   true)) {
        m_retenida.Destino(0, QStringLiteral("TXTNroRealS"));
        return false;
    }
    const ReglaCai regla = ReglaAutorizacion(c);
    switch (regla.modo) {
    case ReglaCai::Modo::Dejo:
        return true;
    case ReglaCai::Modo::Doy:
        c.cai = regla.pedido.cai;
        c.vencimientoCai = regla.pedido.vencimiento;
        return true;
    case ReglaCai::Modo::Pido:
        break;
    }
    // A missing service counts as an unanswered question: the header keeps its authorisation and
    // the confirmation does not go on.
    const std::optional<Cai> dado =
        m_servicios.PidoCai ? m_servicios.PidoCai(regla.pedido) : std::nullopt;
    if (!dado) {
        m_retenida.Destino(0, QStringLiteral("TXTNroRealS"));
        return false;
    }
    c.cai = dado->cai.trimmed();
    c.vencimientoCai = dado->vencimiento;
    return true;
}

// May be called again for the same session after a stop. Steps before the number end as stopped;
// once numbered, a failure leaves the reception held, to be resumed with the same number.
Confirmacion::Fin Confirmacion::Acepto(SesionRecepcion &s)
{
    Cabecera &c = s.cabecera;
    m_retenida.Empiezo();
    if (const std::optional<Foco> f = Controlo(s))
        return m_retenida.Detengo(f->pestania, f->control);
    // A code whose format has no copies would be numbered and posted unprinted.
    if (!m_retenida.Pendiente() &&
        !CorridaComprobante::NumeraConCopias(Copias(c), c.codigoMovimiento, kTitulo))
        return m_retenida.Detengo(0, QStringLiteral("COMCodMovimiento"));
    if (!numero(s, kTitulo))
        return Fin::Detenida;
    // What the print showed stands: a held reception is not asked its authorisation again.
    if (c.generaCtaCte && !m_retenida.Impresa() && !datosComprobante(s))
        return Fin::Retenida;
    if (const std::optional<Fin> fin = m_retenida.ValidoServicioWeb(
            c.contable, c.codigoMovimiento, c.numero, c.letra, c.lugarEntrega,
            [&s] { return ItemsServicio(s); }, kTitulo))
        return *fin;
    // Runs inside ImprimoUnaVez, so a resumed reception does not print twice. The thresholds and
    // the comment are set first because the printing services receive the session, and the comment
    // is cleared so that a reception without order does not show an earlier one's.
    const auto imprimo = [this, &s, &c] {
        s.UmbralesPercepcion();
        c.comentario.clear();
        if (!c.Orden().trimmed().isEmpty()) {
            ClsOccabeza orden;
            orden.setConexionActiva(Gestion());
            if (orden.Leer(c.proveedor, c.Orden()))
                c.comentario = orden.COMENTARIO();
        }
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(s);
        if (m_servicios.ImprimoAsiento)
            m_servicios.ImprimoAsiento(s);
    };
    if (const std::optional<Fin> fin = m_retenida.ImprimoUnaVez(
            imprimo, [&s] { return Pendiente(s, QStringLiteral("I")); }, kTitulo))
        return *fin;
    // Built after the print, so that it takes the session as the printing step left it.
    PosteoDocumento::Posteo posteo = PosteoDe(s, kTitulo);
    const Aviso aviso = AvisoRecepcion(c);
    // The notice is captured by value, so its text is the one made before posting, whatever
    // happens to the session later.
    posteo.registrado = [aviso] { AvisosDeEventos::Aviso(aviso.codigo, aviso.texto); };
    return m_retenida.Registrada(PosteoDocumento::Registro(posteo, m_retenida.Pendiente()));
}

} // namespace Recepcion
