/*
 * Takes a customer account voucher from the panel to the database: checks, number, electronic
 * authorisation, print and posting. Acepto drives the steps, and m_etapa records how far the
 * voucher got, so a repeated call resumes after the last step done. Meanwhile the voucher is kept
 * as text in a pending row whose state letter follows it; ReanudoPendientes rebuilds vouchers from
 * those rows and finishes them through the same Acepto. The result tells the window whether it may
 * edit again (Detenida), must accept again (Retenida), may only cancel (SoloCancelar) or is
 * finished (Registrada).
 */
#include "AceptacionCtaCte.h"

#include "AFIPWSAutorizacion.h"
#include "Auditoria.h"
#include "CajaDeTexto.h"
#include "ClsCtacliWSFE.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "ImpresionCtaCte.h"
#include "ImpresoraFiscal.h"
#include "ModificacionesControles.h"
#include "ModificacionesShopping.h"
#include "NumeracionSugerida.h"
#include "NumerosYParametros.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelCuentas.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDataStream>
#include <QIODevice>
#include <QScopeGuard>

#include <cmath>

namespace CtaCteClientes {

namespace {

using SesionFacturacion::EsUno;
using SesionFacturacion::InstalacionEs;

Dialogos::Respuesta avisoAceptacion(const QString &texto,
                                    Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    return Dialogos::MsgBox(texto, icono, kTitulo);
}

// Anything other than Si counts as a no, so a check that asks goes on only after an explicit yes.
bool preguntoAceptacion(const QString &texto)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// Adds up the local-currency column of the withholding rows. Controlo uses the sum to tell an
// empty voucher from one that carries only withholdings, and to require the payment order's data.
double totalRetenido(const ImportesCtaCte &m)
{
    double total = 0;
    for (int f = 0; f < m.retenciones.Filas(); ++f)
        total += RutinasGenerales::ConviertoNumero(m.retenciones(f, kRetImporteML));
    return total;
}

// A box the steps left open; one never named is closed.
bool habilitado(const Cabecera &c, const char *control)
{
    return c.habilitados.value(QString::fromLatin1(control), false);
}

// The fiscal printer of this workstation issues invoices and notes itself, numbering them.
bool fiscalEmite(const SesionCtaCteClientes &s)
{
    return FISCAL::BuscoImpresoraFiscal() && ImpresoraFiscalTerminal &&
           EsUno(s.codigo.tipo, {"FC", "NC", "ND", "FO"});
}

// A new printed voucher the fiscal printer issues, numbering it.
bool emiteFiscal(const SesionCtaCteClientes &s)
{
    // Adds the mode and the print format to fiscalEmite. The legend, the fiscal comment and the
    // concept check use this test, because they also run for changes; numero and imprimo use
    // fiscalEmite, because they run for new vouchers and look at the format themselves.
    return s.ModoOperacion != QLatin1String("M") && !s.codigo.formato.isEmpty() && fiscalEmite(s);
}

// Branch and number joined: "0003" and "00000125" give "000300000125". The branch must fill four
// characters, since tomo and ReanudoPendientes split the joined text at that position.
QString interno(const Cabecera &c)
{
    return c.numeroS + c.numero;
}

QString aplicado(const Cabecera &c)
{
    return c.aplicadoS + c.aplicado;
}

// The states a pending row of this window records: numbered, printed.
const QString kNumeradoCC = QStringLiteral("N");
// ReanudoPendientes turns this state into Etapa::Impreso and any other into Etapa::Numerado, so it
// is what keeps a voucher from being printed again after a restart.
const QString kImpresoCC = QStringLiteral("I");
// Its authorisation asked (perhaps granted: the number is never given back unless refused),
// and granted.
const QString kSolicitadoCC = QStringLiteral("S");
// On resuming, this state and the requested one are treated alike. What decides whether to ask
// again is an empty CaiLeido in the stored session, not the letter.
const QString kAutorizadoCC = QStringLiteral("A");

// What both services take of every voucher.
void llenoPedidoCtaCte(const SesionCtaCteClientes &s, const Cabecera &c, ClsCtacliWSFE &r)
{
    // These common fields are all that RegistroWSFE sends to reserve a number. ObtenerCAE adds the
    // amounts or, for export, the buyer and the item lines.
    r.Limpiar();
    r.CLIENTE = s.ClienteCuenta;
    r.NROREALCLI = s.ClienteReal.trimmed();
    r.Letra = s.LetraComprobante;
    r.NroReal = c.numeroS + c.numero;
    r.FECEMISION = c.emision;
    r.FECVENC = c.vencimiento;
    r.CODIGO = c.codigo;
    r.Cuit = s.ocasional.cuit;
    r.CodigoCUIT = s.clientes.CodigoCUIT();
    r.IMPUESTO = s.clientes.IMPUESTO();
    r.IMPUESTOAFIP = s.CondicionIvaAfip;
}

// The voucher's values, in one order for writing and reading.
template <class V> void camposPendiente(V &v, SesionCtaCteClientes &s, Cabecera &c)
{
    // The stream carries no field names: position alone links a value to its variable. Adding,
    // removing or moving an entry changes the layout of rows already stored, so kMarcaPendiente
    // must change with it. One list serves both directions, which is why the session and the
    // header are not const even when they are only written out.
    for (QString *t : {&c.cliente,
                       &c.nombreCliente,
                       &c.codigo,
                       &c.sucursal,
                       &c.condicion,
                       &c.vendedor,
                       &c.operacion,
                       &c.monedaOrigen,
                       &c.monedaImpresion,
                       &c.nroRealS,
                       &c.nroReal,
                       &c.hastaNumero,
                       &c.fiscal,
                       &c.letra,
                       &c.imputacion,
                       &c.centroCostos,
                       &c.areaNegocio,
                       &c.remitoS,
                       &c.remito,
                       &c.pedidoS,
                       &c.pedido,
                       &c.referencia,
                       &c.numeroS,
                       &c.numero,
                       &c.aplicadoS,
                       &c.aplicado,
                       &c.tipoExportacion,
                       &c.incoterms,
                       &c.despacho,
                       &c.instalacion,
                       &c.ordenPagoS,
                       &c.ordenPago,
                       &s.ModoOperacion,
                       &s.codigo.descripcion,
                       &s.codigo.tipo,
                       &s.codigo.formato,
                       &s.codigo.mueveStock,
                       &s.codigo.calculaComision,
                       &s.codigo.diferenciaPrecio,
                       &s.codigo.grupoFacturas,
                       &s.codigo.moneda,
                       &s.codigo.noDiscriminaIva,
                       &s.codigo.signo,
                       &s.condicion.saldoCero,
                       &s.ClienteReal,
                       &s.ClienteCuenta,
                       &s.LetraComprobante,
                       &s.CodigoCabeza,
                       &s.CaiLeido,
                       &s.ConceptoLeido,
                       &s.ControlComprobante,
                       &s.NumeroControlImpresion,
                       &s.ComentarioCliente,
                       &s.ocasional.razonSocial,
                       &s.ocasional.domicilio,
                       &s.ocasional.localidad,
                       &s.ocasional.codigoPostal,
                       &s.ocasional.cuit,
                       &s.ocasional.ingresosBrutos,
                       &s.ocasional.pais,
                       &s.importes.monedaOrigen,
                       &s.CondicionIvaAfip,
                       &s.NombreProvincia,
                       &s.condicion.nombre,
                       &s.NumeroAplicado,
                       &s.CaiComprobante,
                       &s.MotivoComprobante})
        v(*t);
    for (QDate *d :
         {&c.emision, &c.vencimiento, &c.entrega, &c.fechaOrdenPago, &s.VencimientoCaiLeido})
        v(*d);
    for (double *n : {&c.cotizacion, &c.importeML, &c.importeME, &c.saldoML, &c.saldoME,
                      &s.importes.cotizacion})
        v(*n);
    for (auto *plazos : {&s.condicion.dias, &s.condicion.porcentajes})
        for (double &n : *plazos)
            v(n);
    v(s.LineasLeyenda);
    for (bool *b : {&c.monedaLibre, &c.esquema, &s.ReciboReaplicado, &s.SucursalElectronica,
                    &s.importes.comprobanteLeido})
        v(*b);
    v(s.codigo.numerador);
    v(s.CantidadReimpresiones);
    // No count is stored for these amounts, so writer and reader must agree on their number. A
    // change in the size of the arrays is a change of layout too.
    for (auto *importes : {&s.importes.ml, &s.importes.me})
        for (double &n : *importes)
            v(n);
    for (ArregloLineas *a : {&s.importes.tasasML, &s.importes.tasasME, &s.importes.percepciones,
                             &s.importes.retenciones})
        v(*a);
}

// Writes the values to the stream. For an exact match the plain overloads win over the template:
// an int goes out as a qint32 of fixed width, and an ArregloLineas goes out as its row and column
// counts followed by its cells, row by row.
struct EscrituraPendiente
{
    QDataStream &flujo;
    template <class T> void operator()(T &valor) { flujo << valor; }
    void operator()(int &valor) { flujo << qint32(valor); }
    void operator()(ArregloLineas &a)
    {
        flujo << qint32(a.Filas()) << qint32(a.Columnas());
        for (int f = 0; f < a.Filas(); ++f)
            for (int k = 0; k < a.Columnas(); ++k)
                flujo << a(f, k);
    }
};

// Reads what EscrituraPendiente writes. The two must keep the same overloads and the same widths,
// since a difference would shift every value after it.
struct LecturaPendiente
{
    QDataStream &flujo;
    template <class T> void operator()(T &valor) { flujo >> valor; }
    void operator()(int &valor)
    {
        qint32 v = 0;
        flujo >> v;
        valor = v;
    }
    void operator()(ArregloLineas &a)
    {
        qint32 filas = 0, columnas = 0;
        flujo >> filas >> columnas;
        // The counts come from stored text and are bounded before they size the array. A negative
        // count, more than 10000 rows or more than 100 columns marks the stream as corrupt, which
        // makes ComprobanteDeTexto return false. Exactly 10000 rows and 100 columns still pass.
        if (filas < 0 || columnas < 0 || filas > 10000 || columnas > 100) {
            flujo.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        a.Redimensiono(filas, columnas);
        for (int f = 0; f < filas; ++f)
            for (int k = 0; k < columnas; ++k)
                flujo >> a(f, k);
    }
};

// The first word of the text: a text of another layout is refused whole.
constexpr quint32 kMarcaPendiente = 0x43430002;

} // namespace

QByteArray ComprobanteEnTexto(SesionCtaCteClientes &s, Cabecera &c)
{
    QByteArray datos;
    {
        QDataStream flujo(&datos, QIODevice::WriteOnly);
        // Writer and reader fix the same stream version, so a row stays readable when the program
        // is later built with a newer Qt, whose default encoding may differ.
        flujo.setVersion(QDataStream::Qt_6_4);
        flujo << kMarcaPendiente;
        EscrituraPendiente e{flujo};
        camposPendiente(e, s, c);
    }
    // The row keeps text: the bytes travel as Base64.
    return datos.toBase64();
}

// Rebuilds a voucher from the text of its pending row. On false the session and the header may be
// partly filled, so the caller must discard them, as ReanudoPendientes does by leaving the row
// pending.
bool ComprobanteDeTexto(const QByteArray &texto, SesionCtaCteClientes &s, Cabecera &c)
{
    const QByteArray datos = QByteArray::fromBase64(texto);
    QDataStream flujo(datos);
    flujo.setVersion(QDataStream::Qt_6_4);
    quint32 marca = 0;
    flujo >> marca;
    if (marca != kMarcaPendiente)
        return false;
    LecturaPendiente l{flujo};
    camposPendiente(l, s, c);
    // QDataStream keeps its first error, so one test at the end covers all the reads. atEnd also
    // refuses a text with bytes left over, which would mean that it has a different layout.
    return flujo.status() == QDataStream::Ok && flujo.atEnd();
}

// A dialog or service may be left empty: the steps test each one before calling it.
// ReanudoPendientes relies on this and passes no dialogs at all.
AceptacionCtaCte::AceptacionCtaCte(SesionCtaCteClientes &sesion, DialogosAceptacion dialogos,
                                   ServiciosAceptacion servicios)
    : m_sesion(sesion), m_dialogos(std::move(dialogos)), m_servicios(std::move(servicios))
{
}

// Records the tab and the control to which the window should return, then gives Detenida. A null
// control name becomes an empty text.
FinAceptacion AceptacionCtaCte::detengo(int pestania, const char *foco)
{
    m_parada = {pestania, foco == nullptr ? QString() : QString::fromLatin1(foco)};
    return FinAceptacion::Detenida;
}

// Mode "M" is a change to a stored voucher and anything else counts as new. A change skips
// numbering and printing, and GrabaMovimiento updates its records instead of inserting them.
bool AceptacionCtaCte::nuevo() const
{
    return m_sesion.ModoOperacion != QLatin1String("M");
}

QString AceptacionCtaCte::claveNumeracion(const Cabecera &c) const
{
    // The key of the counter row: type "FC", branch "3" and letter "A" give "SI091FC0003A".
    // registro also uses it to choose the row to lock when the voucher kept none.
    return QStringLiteral("SI091") + m_sesion.codigo.tipo +
           c.nroRealS.trimmed().rightJustified(4, QLatin1Char('0')) + m_sesion.LetraComprobante;
}

// Decides whether the legend dialog opens and in which mode. A voucher that is a change or does
// not print gets mode "C", with the stored concept's lines as proposals, provided its type is
// listed and its code moves no stock. A new printed one gets mode "CN" with a line count taken
// from the copies' settings. Returning p untouched asks for no legend.
PedidoLeyenda LeyendaAPedir(const SesionCtaCteClientes &s)
{
    PedidoLeyenda p;
    const bool nuevoImpreso = s.ModoOperacion != QLatin1String("M") && !s.codigo.formato.isEmpty();
    if (emiteFiscal(s))
        return p; // the fiscal printer asks for its own comment lines
    if (!nuevoImpreso) {
        if (!EsUno(s.codigo.tipo, {"FC", "NC", "ND", "FO"}) || !s.codigo.mueveStock.isEmpty())
            return p;
        p.abre = true;
        p.modo = QStringLiteral("C");
        // Splitting an empty text still gives one empty line, so the dialog is offered at least
        // one line here.
        p.propuestas = s.ConceptoLeido.split(QStringLiteral("\r\n"));
        p.lineas = int(p.propuestas.size());
        return p;
    }
    // The item lines of the copies that go to paper, up to the first valued one.
    Recordset rst;
    // The key prefix for type "FC" and format "L" is "SI141FCL". An electronic branch puts "CE" in
    // place of the type.
    RutinasPemrin::AbroFilasTablas(
        rst, QStringLiteral("CLAVE,FUNCION"),
        QStringLiteral("SI141") + (s.SucursalElectronica ? QStringLiteral("CE") : s.codigo.tipo) +
            s.codigo.formato.left(1));
    bool valorizada = false;
    for (; !rst.Eof(); rst.MoveNext()) {
        const RutinasSarvel::CopiaComprobante copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), s.LetraComprobante);
        valorizada = copia.valorizada == QLatin1String("S");
        if (copia.mail == QLatin1String("S"))
            continue;
        // Each paper copy overwrites the count until a valued one ends the loop: an unvalued copy
        // of 20 lines followed by a valued one of 15 gives 15. Copies sent by mail do not change
        // the count.
        p.lineas = copia.lineasItems;
        if (valorizada)
            break;
    }
    if (!valorizada)
        return p;
    p.abre = true;
    p.modo = QStringLiteral("CN");
    p.titulo = s.codigo.descripcion.trimmed();
    return p;
}

// Keeps the lines in two forms. LineasLeyenda holds them all, blank ones included, so their
// positions are kept; ConceptoLeido holds only the ones with text, joined by line breaks. "Flete
// ", "" and "Marzo" give three legend lines and a concept of "Flete" and "Marzo". The loop copies
// each line, so trimming it leaves the caller's list unchanged.
void TomoLeyenda(SesionCtaCteClientes &s, const QStringList &lineas)
{
    s.LineasLeyenda.clear();
    QStringList concepto;
    for (QString linea : lineas) {
        while (!linea.isEmpty() && linea.back().isSpace())
            linea.chop(1);
        s.LineasLeyenda << linea;
        if (!linea.isEmpty())
            concepto << linea;
    }
    s.ConceptoLeido = concepto.join(QStringLiteral("\r\n"));
}

// Asks for the voucher's authorisation, from the export service for letters E and Z and from the
// ordinary one for the rest. A false result has two meanings, which rechazado tells apart: after a
// refusal the number may be given back, while without an answer the service may have authorised
// it, so the number must be kept.
bool ObtenerCAE(SesionCtaCteClientes &s, const Cabecera &c, bool &rechazado)
{
    ClsCtacliWSFE r;
    llenoPedidoCtaCte(s, c, r);
    // Only an answer sets it: a service that did not answer leaves it empty.
    r.Resultado.clear();
    const ImportesCtaCte &m = s.importes;
    bool autorizado = false;
    if (c.letra != QLatin1String("E") && c.letra != QLatin1String("Z")) {
        r.TOTALML = m.ml[kTotal];
        r.GRAVT1ML = m.ml[kGravado];
        r.NOGRAVT1ML = m.ml[kNoGravado];
        r.IVAT1ML = m.ml[kIva];
        r.IVANOIT1ML = m.ml[kNoInscripto];
        r.PERCIVAML = m.ml[kPercepcionIva];
        autorizado = AFIPWS::SolicitoCAE(r);
    } else {
        const ClsClientes &k = s.clientes;
        const SesionCtaCteClientes::Ocasional &o = s.ocasional;
        // The origin currency decides a pair of values that must agree: a local voucher sends
        // "PES" with the local total, any other sends the customer's export currency with the
        // foreign total.
        const bool local = c.monedaOrigen == QLatin1String("L");
        r.setRazonSocial(o.razonSocial.trimmed());
        r.CODPAIS = k.CODPAIS();
        r.IDIOMACOMP = k.IDIOMACOMP();
        r.IDTRIBUTARIA1 = k.IDTRIBUTARIA1();
        r.IDTRIBUTARIA2 = k.Propiedad(QStringLiteral("IDTRIBUTARIA2")).toString();
        r.MONEDAEXPORTACION = local ? QStringLiteral("PES") : k.MONEDAEXPORTACION();
        r.PAISENT = o.pais;
        r.setCONDVENTA(s.condicion.nombre.trimmed());
        r.DESPACHO = c.despacho;
        r.INCOTERMS = c.incoterms;
        r.TIPOEXPORTACION = c.tipoExportacion;
        r.setDOMICILIO(o.domicilio.trimmed() + QLatin1Char(' ') + o.codigoPostal.trimmed() +
                       QLatin1Char(' ') + o.localidad.trimmed() + QLatin1Char(' ') +
                       s.NombreProvincia);
        r.Cotizacion = c.cotizacion;
        // The applied voucher is named only when there is one and it has a CAI of its own.
        if (!s.CaiComprobante.trimmed().isEmpty() && aplicado(c) != kSinAplicar) {
            r.APLICADO = aplicado(c);
            r.CODAPLICADO = s.CodigoCabeza;
        }
        r.TOTALML = local ? m.ml[kTotal] : m.me[kTotal];
        const QStringList lineas = s.ConceptoLeido.split(QStringLiteral("\r\n"));
        // The first line carries the whole total and the others carry zero, so the items add up to
        // the voucher: three lines for a total of 500 go as 500, 0 and 0.
        for (int i = 0; i < lineas.size() && i <= r.ITCount(); ++i) {
            r.setITDESCRIPCION(i, lineas[i]);
            r.setITPRESENTACION(i, QStringLiteral("0"));
            r.setITIMPORTE(i, i == 0 ? r.TOTALML : 0);
        }
        autorizado = AFIPWS::SolicitoCAEExportacion(r);
    }
    // Any other result without authorisation leaves rechazado false, and autorizo then holds the
    // number instead of giving it back.
    rechazado = !autorizado && EsUno(r.Resultado, {"R", "P"});
    // The session is touched only when the authorisation is granted. An empty CaiLeido is how a
    // later Accept knows that it still has to ask.
    if (autorizado) {
        s.MotivoComprobante = r.Motivo;
        s.CaiLeido = r.Cai;
        s.VencimientoCaiLeido = r.VTOCAI;
    }
    return autorizado;
}

// Reserves the number with the service from inside the numbering transaction. It shows nothing
// itself: the reason of a failure goes to falla, and tomo reports it once that transaction has
// ended.
bool RegistroWSFE(SesionCtaCteClientes &s, const Cabecera &c, QString &falla)
{
    ClsCtacliWSFE r;
    llenoPedidoCtaCte(s, c, r);
    return AFIPWS::ReservoComprobanteWSFE(r, &falla);
}

// An electronic branch is not enough: the company's settings must also have the web service
// switched on. With it off, the number is neither reserved nor authorised here.
bool AceptacionCtaCte::electronico() const
{
    return m_sesion.SucursalElectronica && DatosGenerales.UsarWS == QLatin1String("S");
}

// The code is built from the number, the CAI and its expiry, so it has to be called after them:
// numero and Acepto both call it once autorizo is done. GrabaMovimiento stores the result with the
// voucher.
void AceptacionCtaCte::armoCodigoBarras(Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    s.ControlComprobante = RutinasDorsel::ArmoCodigoBarrasFiscal(
        c.codigo, s.LetraComprobante, interno(c), c.emision, s.ocasional.cuit,
        s.importes.ml[kTotal], c.cotizacion, QStringLiteral("L"), c.monedaImpresion, s.CaiLeido,
        s.VencimientoCaiLeido, DatosGenerales.PAIS, RutinasGenerales::DecimalesDeLaEmpresa());
}

// Marks the pending row as requested, asks for the CAE and marks the row as authorised. On false,
// fin says what remains: Detenida when a refused number was let go along with its row, Retenida
// when the voucher must be accepted again, and Registrada when another window has already posted
// it.
bool AceptacionCtaCte::autorizo(Cabecera &c, FinAceptacion &fin)
{
    fin = FinAceptacion::Retenida;
    // Once asked, the number may be authorised whatever answer arrives: the row says so before
    // the request leaves, or the request does not leave.
    if (!reescribo(c, kSolicitadoCC, fin))
        return false;
    bool rechazado = false;
    if (!ObtenerCAE(m_sesion, c, rechazado)) {
        if (rechazado) {
            // The number's return and the row's deletion share one transaction. If either the
            // deletion or the commit fails, the header keeps its number and fin stays Retenida. A
            // number typed by the user has no counter to go back to, so for it only the row is
            // deleted.
            Transaccion t(*ConexionGestion);
            if (m_delContador)
                RutinasDorsel::DevuelvoNumero(m_clave, m_casilla, c.numero, 1);
            if ((!m_fila.Tiene() || m_fila.Borro(kTitulo)) && t.commit()) {
                c.numeroS.clear();
                c.numero.clear();
                Suelto();
                fin = FinAceptacion::Detenida;
            }
        }
        m_retenida = c;
        return false;
    }
    return reescribo(c, kAutorizadoCC, fin);
}

ComprobantePendiente::Datos AceptacionCtaCte::pendiente(Cabecera &c, const QString &estado)
{
    ComprobantePendiente::Datos d;
    // Only a number from the counter can be given back: its row and slot go with it.
    if (m_delContador) {
        d.clave = m_clave;
        d.casilla = m_casilla;
    }
    d.numero = interno(c);
    d.codigo = c.codigo;
    d.letra = m_sesion.LetraComprobante;
    d.estado = estado;
    d.control = m_sesion.NumeroControlImpresion;
    // The text is made anew at each call, so the row written after the authorisation already
    // carries the CAI, and a restart does not ask for it again.
    d.sesion = ComprobanteEnTexto(m_sesion, c);
    return d;
}

bool AceptacionCtaCte::reescribo(Cabecera &c, const QString &estado, FinAceptacion &fin)
{
    // Stored before the write, so that the next Accept resumes with this header even if the row
    // could not be updated.
    m_retenida = c;
    if (m_fila.Actualizo(pendiente(c, estado), kTitulo))
        return true;
    // The update can fail in two ways. If another workstation took the row, the voucher is
    // finished as far as this window is concerned and fin becomes Registrada; otherwise the user
    // is told to accept again.
    fin = FinAceptacion::Retenida;
    if (m_fila.PorOtroPuesto()) {
        registradoPorOtra(c);
        fin = FinAceptacion::Registrada;
    } else {
        avisoRetenida(c);
    }
    return false;
}

void AceptacionCtaCte::avisoRetenida(const Cabecera &c)
{
    QString que = QStringLiteral("numerado");
    if (m_etapa == Etapa::Impreso)
        que += QStringLiteral(" e impreso");
    // The CAI counts as an authorisation only in an electronic branch, because on other vouchers
    // it may be one that was typed. A voucher at the printed stage with its CAI reads "numerado e
    // impreso, autorizado".
    if (!m_sesion.CaiLeido.isEmpty() && m_sesion.SucursalElectronica)
        que += QStringLiteral(", autorizado");
    avisoAceptacion(QStringLiteral("El comprobante ") + interno(c) + QStringLiteral(" quedó ") +
                        que +
                        QStringLiteral(" pero no se registró. Acepte de nuevo para registrarlo."),
                    Dialogos::Icono::Critico);
}

// Ends the run without writing anything: Suelto sets the stage back to Libre, so the next Accept
// starts with a fresh voucher.
void AceptacionCtaCte::registradoPorOtra(const Cabecera &c)
{
    avisoAceptacion(QStringLiteral("El comprobante ") + interno(c) +
                    QStringLiteral(" fue registrado por otra ventana."));
    Suelto();
}

bool AceptacionCtaCte::guardoImpreso(Cabecera &c, FinAceptacion &fin)
{
    // A row already marked as printed is left alone, which is the case when a failed posting is
    // accepted again. Without a row, as after the fiscal printer has numbered the voucher itself,
    // a new one is inserted below.
    if (m_fila.Tiene())
        return m_fila.Leido().estado == kImpresoCC || reescribo(c, kImpresoCC, fin);
    fin = FinAceptacion::Retenida;
    m_retenida = c;
    Transaccion t(*ConexionGestion);
    if (t.Iniciada() && m_fila.Escribo(pendiente(c, kImpresoCC), kTitulo) && t.commit())
        return true;
    // Lets go of the row that was not stored, so that the next Accept finds none and tries the
    // insert again.
    m_fila.Suelto();
    avisoRetenida(c);
    return false;
}

// Runs the checks in order and stops at the first that fails, giving the tab and the control to
// show; nullopt means that all passed. Tab 1 holds the local amounts, 2 the foreign ones, 3 the
// payment order and 4 the export data, while -1 comes with no control. The number is taken only
// after this, so a stop here has none to give back.
std::optional<Parada> AceptacionCtaCte::Controlo(Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    ImportesCtaCte &m = s.importes;
    const QString &tipo = s.codigo.tipo;
    const auto para = [](int pestania, const char *foco) {
        return Parada{pestania, foco == nullptr ? QString() : QString::fromLatin1(foco)};
    };
    const qint16 decimales = qint16(DatosGenerales.DecimalImporte);
    const QString iva = QStringLiteral("I.V.A.");
    const QString gravado = QStringLiteral("Neto Gravado");
    // The local amounts are checked at the company's number of decimals, the foreign ones at two.
    if (!RutinasDorsel::ControloIvaTasas(m.tasasML, decimales, iva, gravado))
        return para(1, "TDBTasasML");
    if (!RutinasDorsel::ControloIvaTasas(m.tasasME, 2, iva, gravado))
        return para(2, "TDBTasasME");
    const double totalML = m.ml[kTotal];
    const double totalME = m.me[kTotal];
    // Without an exchange rate only the origin currency may hold amounts, since the other could
    // not have been derived from it. The branch also keeps the division below away from a zero
    // rate.
    if (c.cotizacion == 0) {
        if (c.monedaOrigen == QLatin1String("L") && totalME != 0) {
            avisoAceptacion(QStringLiteral(
                "Los Importes en Moneda Extranjera deben ser Cero porque la Cotización es Cero "
                "y la Moneda de Origen es Local."));
            return para(2, "TDBTasasME");
        }
        if (c.monedaOrigen == QLatin1String("E") && totalML != 0) {
            avisoAceptacion(QStringLiteral(
                "Los Importes en Moneda Local deben ser Cero porque la Cotización es Cero y la "
                "Moneda de Origen es Extranjera."));
            return para(1, "TDBTasasML");
        }
    } else {
        // The tolerance is one unit of the foreign currency. With a local total of 1000 and a rate
        // of 8 the expected total is 125: 125.80 passes, 126.50 asks the user. On a no, the focus
        // goes to the button that recalculates the currency that is not the origin.
        const double cociente = RutinasGenerales::RedondeoDecimales(totalML / c.cotizacion, 4);
        if (std::abs(RutinasGenerales::RedondeoDosDecimales(cociente - totalME)) > 1 &&
            !preguntoAceptacion(
                QStringLiteral("El Total del Comprobante en Moneda Local no coincide con el "
                               "Total del Comprobante en Moneda Extranjera por la Cotización. "
                               "Haga Click sobre el botón Recalcular o Corrija los Importes "
                               "Manualmente.\n\nDesea Continuar sin Modificar los Importes ?.")))
            return c.monedaOrigen == QLatin1String("L") ? para(2, "CMDRecalculoME")
                                                        : para(1, "CMDRecalculoML");
    }
    // No date means that the customer is not disabled. The comparison is strict, so a voucher
    // issued on the very day of the disabling still passes.
    const QDate inhabilitado = s.clientes.FECINHAB();
    if (inhabilitado.isValid() && inhabilitado < c.emision) {
        avisoAceptacion(QStringLiteral("Cliente Inhabilitado, la fecha de inhabilitación es "
                                       "inferior a la fecha de emisión del comprobante."),
                        Dialogos::Icono::Critico);
        return para(0, "TXTFecEmision");
    }
    if (!RutinasDorsel::ControloFechaEmision(c.emision, true, false, false, false, true))
        return para(0, "TXTFecEmision");
    if (!RutinasGenerales::ControloVencimiento(c.emision, c.vencimiento))
        return para(0, "TXTFecVto");
    if (c.vendedor.trimmed().isEmpty())
        return para(0, "COMVendedor");
    if (habilitado(c, "COMOperacion") && c.operacion.trimmed().isEmpty())
        return para(0, "COMOperacion");
    if (habilitado(c, "TXTNroReal") && c.nroReal.trimmed().isEmpty())
        return para(0, "TXTNroReal");
    // The two numbers are compared as text, which follows numeric order when both are zero-filled
    // to the same width, as in "00000009" and "00000010".
    if (habilitado(c, "TXTHastaNumero")) {
        if (c.hastaNumero.trimmed().isEmpty())
            return para(0, "TXTHastaNumero");
        if (c.hastaNumero.trimmed() < c.nroReal.trimmed()) {
            avisoAceptacion(QStringLiteral("El Número Hasta es menor al Número de Comprobante"));
            return para(0, "TXTHastaNumero");
        }
    }
    if (tipo == QLatin1String("NC") && habilitado(c, "COMFiscal") &&
        c.fiscal.trimmed() == QLatin1String("L")) {
        avisoAceptacion(
            QStringLiteral("Las Notas de Crédito NO pueden ser Comprobantes de Liquidación."));
        return para(0, "COMFiscal");
    }
    if (!s.LeoImputacion(c))
        return para(0, "TXTImputacion");
    QString nombre;
    if (habilitado(c, "TXTCCostos") &&
        !RutinasSarvel::LeoCentroCostos(c.centroCostos, nombre, true))
        return para(0, "TXTCCostos");
    if (habilitado(c, "TXTANegocio") && !RutinasSarvel::LeoAreaNegocio(c.areaNegocio, nombre, true))
        return para(0, "TXTANegocio");
    const bool impreso = !s.codigo.formato.isEmpty();
    const bool factura = EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"});
    const bool fiscal = FISCAL::BuscoImpresoraFiscal();
    if (nuevo() && fiscal && impreso && factura && totalML <= 0) {
        avisoAceptacion(QStringLiteral("No se pueden emitir comprobantes cuyo Total sea Menor o "
                                       "Igual a Cero por la impresora fiscal."),
                        Dialogos::Icono::Critico);
        return para(-1, nullptr);
    }
    const double retenido = totalRetenido(m);
    // A voucher made only of withholdings has zero totals as well, and is not questioned because
    // retenido is not zero.
    if (totalML == 0 && totalME == 0 && retenido == 0 &&
        !preguntoAceptacion(QStringLiteral("El Total del Comprobante es cero.\n\nDesea "
                                           "Continuar ?.")))
        return para(-1, nullptr);
    // Credit is checked only for a new invoice that adds to the account, under a condition that
    // does not opt out of the check. A change would otherwise count an amount that the account
    // already includes.
    if (nuevo() && EsUno(DatosGenerales.Credito, {"C", "V"}) &&
        s.codigo.signo == QLatin1String("+") && EsUno(tipo, {"FC", "FO"}) &&
        s.condicion.noControlaCredito != QLatin1String("S") &&
        RutinasDorsel::ControloCredito(
            QStringLiteral("L"), s.LimiteCredito,
            {s.SaldoCreditoML, s.SaldoCreditoME, s.ValoresCreditoML, s.ValoresCreditoME},
            c.cotizacion, totalML, s.OpcionesBloqueadas.mid(12, 1), s.ClienteCuenta,
            QStringLiteral("C")) == 7)
        return para(-1, nullptr);
    // Applies to new vouchers printed on ordinary forms. The fiscal printer and the electronic
    // branch are left out because they do not use a CAI granted beforehand for the branch's forms.
    if (nuevo() && !fiscal && impreso && factura && !s.SucursalElectronica &&
        RutinasDorsel::ControloVencimientoCAI(c.sucursal, c.emision, DatosGenerales.PAIS) == 7)
        return para(-1, nullptr);
    if ((c.letra == QLatin1String("E") || c.letra == QLatin1String("Z")) &&
        habilitado(c, "TabExportacion")) {
        if (c.tipoExportacion.trimmed().isEmpty())
            return para(4, "COMTipoExportacion");
        if (c.incoterms.trimmed().isEmpty())
            return para(4, "COMIncoterms");
    }
    // GrabaMovimiento writes the payment order's number and date into each withholding record, so
    // all of it must be present. The focus goes to the first of the two number boxes that is
    // empty.
    if (retenido != 0) {
        if (c.ordenPagoS.trimmed().isEmpty() || c.ordenPago.trimmed().isEmpty()) {
            avisoAceptacion(QStringLiteral("No se ingreso el número de Orden de Pago."));
            return para(3, c.ordenPagoS.trimmed().isEmpty() ? "TXTOrdenPagoS" : "TXTOrdenPago");
        }
        if (!c.fechaOrdenPago.isValid()) {
            avisoAceptacion(QStringLiteral("Fecha de emisión de la Orden de Pago inválida."));
            return para(3, "TXTFecODP");
        }
    }
    if (InstalacionEs({"PELN"}) && !Modificaciones::ValidoContrato(c.referencia, true))
        return para(0, "TXTReferencia");
    return std::nullopt;
}

// Makes up to two searches: one by internal number, code and applied voucher, and, when real is
// set, one by the real number within its type and letter. With avisa false nothing is shown, as is
// needed while a counter row is locked.
bool AceptacionCtaCte::duplicado(const Cabecera &c, bool real, bool avisa) const
{
    const SesionCtaCteClientes &s = m_sesion;
    if (RutinasDorsel::ControloNumeroDuplicado(
            QStringLiteral("C"), s.ClienteCuenta, interno(c), c.codigo, aplicado(c), s.CodigoCabeza,
            c.cliente, QDate(), s.LetraComprobante, s.codigo.tipo, avisa, DatosGenerales.PAIS))
        return true;
    return real && RutinasDorsel::ControloNumeroRealDuplicado(
                       s.ClienteCuenta, interno(c), s.codigo.tipo, s.LetraComprobante, avisa);
}

// Gives a new voucher its number, or leaves that to a later step. The fiscal printer numbers while
// printing, and a pre-printed form is numbered after it, so true may come back with the number
// still empty. Other vouchers get theirs here, from the user's dialog or from the counter. On
// false, fin tells whether the panel is free again or the voucher is held.
bool AceptacionCtaCte::numero(Cabecera &c, FinAceptacion &fin)
{
    fin = FinAceptacion::Detenida;
    SesionCtaCteClientes &s = m_sesion;
    if (fiscalEmite(s) && !s.codigo.formato.isEmpty())
        return true; // the printer numbers it
    // Filled to four digits, "3" becoming "0003", to match the counter key and the fixed split of
    // the joined number.
    const QString sucursal = c.nroRealS.trimmed().rightJustified(4, QLatin1Char('0'));
    if (s.codigo.formato.isEmpty() || DatosGenerales.VariosPre != QLatin1String("S")) {
        // Numbered by hand: before printing for a code that does not print, after it otherwise.
        if (!s.codigo.formato.isEmpty())
            return true;
        // The dialog only chooses: the counter rises in the short transaction that writes the
        // pending row holding the number, so that a workstation that ends between the two
        // leaves neither.
        using NumeracionSugerida::Toma;
        // Marks the number as chosen by the user: the pending row then stores no counter key, and
        // no later step tries to give the number back.
        m_delContador = false;
        for (;;) {
            auto elegido = m_dialogos.PidoNumero ? m_dialogos.PidoNumero(s, c, 1) : std::nullopt;
            if (!elegido || elegido->numero.trimmed().isEmpty())
                return false;
            // The service's reservation comes first and the pending row is written only if it
            // succeeds. If either fails, the number is not taken.
            const Toma toma = tomo(c, *elegido, [&] {
                return (!electronico() || RegistroWSFE(s, c, m_fallaReserva)) &&
                       m_fila.Escribo(pendiente(c, kNumeradoCC), kTitulo);
            });
            if (toma == Toma::Tomado) {
                m_etapa = Etapa::Numerado;
                return true;
            }
            if (toma == Toma::Cambiado)
                continue; // told; the dialog suggests again from the row as it now stands
            // Reached when the number was already used or could not be stored. The header loses
            // it, so the voucher goes back to the panel unnumbered.
            c.numeroS.clear();
            c.numero.clear();
            return false;
        }
    }
    QString clave = claveNumeracion(c);
    int casilla = s.codigo.numerador;
    // Its failure told before the counter row is locked.
    if (!m_fila.Preparo(kTitulo))
        return false;
    {
        Transaccion t(*ConexionGestion);
        if (!t.Iniciada())
            return false;
        // The counter rises here, and the returns before the commit leave that rise uncommitted.
        const QString tomado = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (tomado.isEmpty())
            return false;
        c.numeroS = sucursal;
        c.numero = tomado;
        // A number already used stays taken: given back, the counter would offer it again to
        // every later voucher, which would all stop alike. Checked silently while the row is
        // locked: the user is told once the commit has let it go.
        if (duplicado(c, true, false)) {
            const QString usado = interno(c);
            c.numeroS.clear();
            c.numero.clear();
            if (t.commit())
                avisoAceptacion(QStringLiteral("El número ") + usado +
                                QStringLiteral(" ya estaba usado: el numerador queda en él y el "
                                               "próximo comprobante toma el siguiente."));
            return false;
        }
        // The number and the pending row that keeps it go together: a crash right after leaves
        // the row, which the next opening gives back or posts.
        m_clave = clave;
        m_casilla = casilla;
        m_delContador = true;
        // If the row or the commit fails, the number was not really taken. m_delContador goes back
        // to false so that no later step returns it to the counter.
        if (!m_fila.Escribo(pendiente(c, kNumeradoCC), kTitulo) || !t.commit()) {
            m_fila.Suelto();
            m_delContador = false;
            c.numeroS.clear();
            c.numero.clear();
            return false;
        }
    }
    m_etapa = Etapa::Numerado;
    // Undoes the numbering when the user does not confirm it: the number goes back and its pending
    // row is deleted in one transaction. If that fails the voucher keeps both, and the caller
    // reports it as held.
    const auto devuelvo = [&] {
        Transaccion t(*ConexionGestion);
        RutinasDorsel::DevuelvoNumero(m_clave, m_casilla, c.numero, 1);
        if (!m_fila.Borro(kTitulo) || !t.commit())
            return false;
        c.numeroS.clear();
        c.numero.clear();
        Suelto();
        return true;
    };
    if (DatosGenerales.NMOD == QLatin1String("GISP") && !s.SucursalElectronica &&
        m_dialogos.ConfirmoNumero) {
        if (!m_dialogos.ConfirmoNumero(c)) {
            if (!devuelvo())
                fin = FinAceptacion::Retenida;
            return false;
        }
    } else if (m_dialogos.MuestroNumero) {
        m_dialogos.MuestroNumero(s, c);
        // Remembered so that cierroNumero closes only a display that was opened.
        m_numeroMostrado = true;
    }
    // The request leaves after the numbering has been committed, so the counter row is not locked
    // while the service answers, and the pending row already protects the number if the program
    // ends meanwhile.
    if (electronico() && !autorizo(c, fin))
        return false;
    armoCodigoBarras(c);
    return true;
}

// Prints the voucher and records that it is on paper. A code without a format has nothing to print
// and passes. The fiscal printer has to return the number it gave; an ordinary form goes through
// Impresion and, if it still has no number, is numbered afterwards by numeroPreimpreso.
bool AceptacionCtaCte::imprimo(Cabecera &c, FinAceptacion &fin)
{
    fin = FinAceptacion::Retenida;
    SesionCtaCteClientes &s = m_sesion;
    if (s.codigo.formato.isEmpty())
        return true;
    if (fiscalEmite(s)) {
        if (!m_servicios.ListadoFiscal) {
            avisoAceptacion(QStringLiteral("Este puesto emite los comprobantes ") + s.codigo.tipo +
                                QStringLiteral(" por la impresora fiscal, que esta ventana no "
                                               "usa: el comprobante no se numeró y sólo puede "
                                               "cancelarse."),
                            Dialogos::Icono::Critico);
            fin = FinAceptacion::SoloCancelar;
            return false;
        }
        // The header goes by reference because the printer fills in the number. A listing that
        // ends without one counts as failed, since there would be nothing to post it under.
        if (!m_servicios.ListadoFiscal(s, c, m_comentarioFiscal) || c.numero.trimmed().isEmpty()) {
            fin = FinAceptacion::SoloCancelar;
            return false;
        }
        m_etapa = Etapa::Impreso;
        return guardoImpreso(c, fin);
    }
    // A form numbered after its print has the lock file of the pending row that will hold it
    // made first: a failure to make it stops the run with nothing on paper.
    if (c.numero.trimmed().isEmpty() && !m_fila.Preparo(kTitulo)) {
        fin = FinAceptacion::Detenida;
        return false;
    }
    if (m_servicios.Impresion)
        m_servicios.Impresion(s, c);
    // Set before the pending row is written: if that write fails, the next Accept sees the printed
    // stage and goes on without printing again.
    m_etapa = Etapa::Impreso;
    if (c.numero.trimmed().isEmpty())
        return numeroPreimpreso(c, fin);
    return guardoImpreso(c, fin);
}

// Takes the number of a form that is already printed. m_preimpreso keeps the user's choice between
// calls: after a failure it stays, so the next Accept retries it without asking and Acepto knows
// to come back here; when the number was changed or used it is cleared and the loop asks again.
// Leaving the dialog without a number abandons the voucher unposted.
bool AceptacionCtaCte::numeroPreimpreso(Cabecera &c, FinAceptacion &fin)
{
    using NumeracionSugerida::Toma;
    SesionCtaCteClientes &s = m_sesion;
    fin = FinAceptacion::Retenida;
    for (;;) {
        if (!m_preimpreso) {
            m_preimpreso = m_dialogos.PidoNumero ? m_dialogos.PidoNumero(s, c, 0) : std::nullopt;
            if (!m_preimpreso || m_preimpreso->numero.trimmed().isEmpty()) {
                avisoAceptacion(QStringLiteral("El comprobante no tiene número: no se registra."),
                                Dialogos::Icono::Critico);
                Suelto();
                fin = FinAceptacion::Detenida;
                return false;
            }
        }
        // The counter, the print's control row and the pending row that keeps the printed
        // voucher rise and are written together: a workstation that ends meanwhile leaves no
        // number raised that nothing holds.
        const Toma toma = tomo(c, *m_preimpreso, [&] {
            return RutinasDorsel::ActualizoControl(s.NumeroControlImpresion, interno(c),
                                                   c.hastaNumero) &&
                   m_fila.Escribo(pendiente(c, kImpresoCC), kTitulo);
        });
        if (toma == Toma::Tomado) {
            m_preimpreso.reset();
            return true;
        }
        if (toma == Toma::Falla) {
            // Printed: held with its form's number, which the next Accept takes again.
            m_retenida = c;
            avisoRetenida(c);
            return false;
        }
        m_preimpreso.reset(); // changed or used: the form's number asked again
    }
}

// Takes a number chosen in the dialog, for both the unprinted and the pre-printed vouchers. The
// text is split after its fourth character, "000300000125" giving branch "0003" and number
// "00000125". TomoNumero then gets the silent duplicate check and escribo, which writes whatever
// must be stored together with the number. Messages wait until it has returned.
NumeracionSugerida::Toma AceptacionCtaCte::tomo(Cabecera &c,
                                                DialogosAceptacion::NumeroElegido &elegido,
                                                const std::function<bool()> &escribo)
{
    using NumeracionSugerida::Toma;
    c.numeroS = elegido.numero.left(4);
    c.numero = elegido.numero.mid(4);
    if (!elegido.hasta.isEmpty())
        c.hastaNumero = elegido.hasta;
    // The lock file of the pending row made first: its failure is told before the counter row
    // is locked.
    if (!m_fila.Preparo(kTitulo))
        return Toma::Falla;
    m_fallaReserva.clear();
    NumeracionSugerida::Eleccion &e = elegido.eleccion;
    const Toma toma = NumeracionSugerida::TomoNumero(
        e, [&] { return duplicado(c, true, false); }, escribo);
    if (toma == Toma::Tomado) {
        // Kept so that registro locks the same row on which this number was taken.
        m_bloqueo = e.sugerencia.clave;
        return toma;
    }
    m_fila.Suelto();
    // Told now that the transaction has let go.
    if (!m_fallaReserva.isEmpty())
        AFIPWS::InformoFallaDeReserva(m_fallaReserva);
    if (toma == Toma::Duplicado) {
        // A used number gives nothing back: the counter still rises to it, as the dialog's
        // acceptance raises it.
        duplicado(c, true, true);
        // An empty key means that no counter row stands behind the suggestion, so there is nothing
        // to raise.
        if (!e.sugerencia.clave.isEmpty())
            NumeracionSugerida::Elevo(e.sugerencia, e.casilla, e.valor, true);
    }
    return toma;
}

// Measures the concept as it will be stored against the length of its column. It runs before
// numbering because a text refused at posting time would leave a voucher already numbered, and
// perhaps printed, that cannot be posted. For the fiscal printer the comment lines are counted
// too.
std::optional<Parada> AceptacionCtaCte::controloConcepto() const
{
    const SesionCtaCteClientes &s = m_sesion;
    const bool fiscal = emiteFiscal(s);
    const QString concepto =
        fiscal ? ConceptoConComentario(s.ConceptoLeido, m_comentarioFiscal) : s.ConceptoLeido;
    // A length of 0 switches the check off. A text of exactly the column's length passes.
    const int largo = Esquema::LargoDe(QStringLiteral("CTACLICOMP"), QStringLiteral("CONCEPTO"));
    if (largo == 0 || concepto.size() <= largo)
        return std::nullopt;
    // Both dialogs are asked again by the next Accept: the user is told which lines made it
    // too long.
    QString acortar = QStringLiteral("las líneas del Concepto");
    // Names the lines that can solve the problem. With a limit of 100, a concept of 90 that the
    // comment takes to 120 can be cut in either place, so both are named; a concept of 110 is too
    // long by itself and is the one named.
    if (fiscal && s.ConceptoLeido.size() <= largo)
        acortar = s.ConceptoLeido.isEmpty()
                      ? QStringLiteral("las líneas del Comentario")
                      : QStringLiteral("las líneas del Comentario o las del Concepto");
    avisoAceptacion(QStringLiteral("El Concepto del Comprobante tiene %1 caracteres (contando "
                                   "los cambios de línea) y no puede superar los %2. Acorte %3 "
                                   "y acepte de nuevo.")
                        .arg(concepto.size())
                        .arg(largo)
                        .arg(acortar));
    return Parada{0, {}};
}

// Decides whether the user must type the CAI, once the voucher has been numbered and printed. The
// company's country, the letter and the fiscal type select the vouchers concerned and their
// cut-off date; the rest leave the method with the session unchanged.
void AceptacionCtaCte::pidoCai(Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    const QString &tipo = s.codigo.tipo;
    const QString &letra = s.LetraComprobante;
    const QString fiscal = c.fiscal.trimmed();
    const bool impreso = !s.codigo.formato.isEmpty();
    if (!EsUno(tipo, {"FC", "NC", "ND", "FO"}))
        return;
    QString corte;
    if (DatosGenerales.PAIS.trimmed().isEmpty()) {
        if (!((letra == QLatin1String("A") && fiscal == QLatin1String("C")) ||
              (fiscal == QLatin1String("E") && (!impreso || !nuevo()))))
            return;
        corte = QStringLiteral("20041231");
    } else if (DatosGenerales.PAIS == QLatin1String("P")) {
        if (letra != QLatin1String("A") || fiscal != QLatin1String("F"))
            return;
        corte = QStringLiteral("20061231");
    } else {
        return;
    }
    // A change proposes the expiry it was read with. A new voucher proposes its issue date or, for
    // fiscal type "E" with a blank country, ten days later: issued on the 5th, it proposes the
    // 15th.
    QDate vencimiento = s.VencimientoCaiLeido;
    if (nuevo())
        vencimiento = fiscal == QLatin1String("E") && DatosGenerales.PAIS.trimmed().isEmpty()
                          ? c.emision.addDays(10)
                          : c.emision;
    s.VencimientoCaiLeido = vencimiento;
    // Written as year, month and day, the dates compare correctly as text. A voucher issued on the
    // cut-off day itself is not asked for; its proposed expiry has been set all the same.
    if (c.emision.toString(QStringLiteral("yyyyMMdd")) > corte && m_dialogos.PidoCai)
        m_dialogos.PidoCai(s, c, vencimiento);
}

// Writes the voucher's records inside the posting that registro sets up: the voucher, its account
// entry, taxes, perceptions, withholdings and the audit line, plus the item headings for a change.
// A new voucher fills empty records and inserts them; a change sets values on the records the
// session has read and updates them. False at any step makes the posting fail as a whole.
bool AceptacionCtaCte::GrabaMovimiento(const Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    clsConexion &cn = *ConexionGestion;
    const ImportesCtaCte &m = s.importes;
    const QString &tipo = s.codigo.tipo;
    const bool nuevoComprobante = nuevo();
    // A change keeps the internal number it was read with, because that number identifies the
    // stored rows. What the panel may alter is the real number, which is written separately below.
    const QString numero = nuevoComprobante ? interno(c) : s.comprobante.NROINTERNO();
    // The sign is -1 for a code marked "-" and 1 otherwise. The sign for the balance is 0 when the
    // payment condition leaves no balance, and 1 otherwise.
    const int signo = s.codigo.signo == QLatin1String("-") ? -1 : 1;
    const int signoSaldo = s.condicion.saldoCero == QLatin1String("S") ? 0 : 1;
    const QString xfiller =
        InstalacionEs({"KOSP", "QOTU", "SUSF"}) ? c.instalacion.trimmed() : QString();
    const bool exportacion = c.letra == QLatin1String("E") || c.letra == QLatin1String("Z");

    QDate anulacion;
    QString estadoFC = QStringLiteral("N");
    if (nuevoComprobante) {
        // A new voucher of these types with the five amounts at zero in both currencies is stored
        // as cancelled on its issue date. CanceloFiscal depends on this: it sets the amounts to
        // zero and posts.
        const auto vacio = [](const std::array<double, kCamposImporte> &v) {
            return v[kGravado] == 0 && v[kNoGravado] == 0 && v[kTotal] == 0 &&
                   v[kBonificacion] == 0 && v[kDescuento] == 0;
        };
        if (EsUno(tipo, {"FC", "TQ", "NC", "ND", "FO"}) && vacio(m.ml) && vacio(m.me))
            anulacion = c.emision;
        estadoFC = RutinasDorsel::EstadoFacturaCredito(s.clientes.GENERAFC(), signoSaldo, c.emision,
                                                       c.vencimiento, m.ml[kTotal]);
    }

    ClsCtacli libro;
    libro.setConexionActiva(cn);
    // From here on l is either the empty record of a new voucher or the entry read into the
    // session, so the same calls serve an insert and an update.
    ClsCtacli &l = nuevoComprobante ? libro : s.cuenta;
    // A receipt that has been reapplied keeps its own records. At most its seller and commission
    // are updated, and only for the two installations named in the other branch.
    if (!s.ReciboReaplicado) {
        ClsCtaclicomp nuevoRegistro;
        nuevoRegistro.setConexionActiva(cn);
        ClsCtaclicomp &k = nuevoComprobante ? nuevoRegistro : s.comprobante;
        k.setCLIENTE(s.ClienteCuenta);
        k.setNROREALCLI(s.ClienteReal.trimmed());
        k.setNROINTERNO(numero);
        k.setCODIGO(c.codigo);
        if (nuevoComprobante) {
            k.setLetra(s.LetraComprobante);
            k.setNroReal(numero);
            k.setIMPUESTO(s.clientes.IMPUESTO());
            k.setESTADOFC(estadoFC);
            if (anulacion.isValid())
                k.setFECANULACION(anulacion);
        } else {
            k.setNroReal(c.nroRealS + c.nroReal);
        }
        k.setMONEDAORIG(c.monedaOrigen);
        k.setMONEDAIMP(c.monedaImpresion);
        k.setCONDCOMPRA(c.condicion);
        k.setFECEMISION(c.emision);
        k.setFECVENC(c.vencimiento);
        k.setFECENTREGA(c.entrega);
        k.setVendedor(c.vendedor);
        const QString &comision = s.codigo.calculaComision;
        // The commission's settlement date follows the code: "E" takes the issue date, "V" the due
        // date, and anything else leaves it null.
        k.setFECLIQCOM(comision == QLatin1String("E")   ? c.emision
                       : comision == QLatin1String("V") ? c.vencimiento
                                                        : QDate());
        k.setIMPUTACION(c.imputacion);
        k.setCCOSTOS(c.centroCostos);
        k.setANEGOCIO(c.areaNegocio);
        // The branch is stored only together with a number: "0001" with an empty number is saved
        // as an empty text instead of a branch that points to nothing.
        k.setPEDIDO(c.pedido.trimmed().isEmpty() ? QString() : c.pedidoS + c.pedido);
        k.setREMITO(c.remito.trimmed().isEmpty() ? QString() : c.remitoS + c.remito);
        k.setREFERENCIA(c.referencia);
        k.setFISCAL(c.fiscal);
        k.setCai(s.CaiLeido);
        k.setVTOCAI(s.VencimientoCaiLeido);
        k.setConcepto(s.ConceptoLeido);
        k.setSigno(signo);
        k.setSIGNOSALDO(signoSaldo);
        if (exportacion) {
            k.setTIPOEXPORTACION(c.tipoExportacion);
            k.setDESPACHO(c.despacho);
            k.setINCOTERMS(c.incoterms);
        }
        const auto &ml = m.ml;
        const auto &me = m.me;
        k.setGRAVT1ML(ml[kGravado]);
        k.setNOGRAVT1ML(ml[kNoGravado]);
        k.setIVAT1ML(ml[kIva]);
        k.setIVANOIT1ML(ml[kNoInscripto]);
        k.setIMPINTML(ml[kInternos]);
        k.setPERCIVAML(ml[kPercepcionIva]);
        k.setPERCIBML(ml[kPercepcionIB]);
        k.setTOTALML(ml[kTotal]);
        k.setRECFINML(ml[kRecargo]);
        k.setDESCARTML(ml[kDescuento]);
        k.setBONIFICML(ml[kBonificacion]);
        k.setCOMISIONML(ml[kComision]);
        k.setFILLERX1L(ml[kExtra1]);
        k.setFILLERX2L(ml[kExtra2]);
        k.setGRAVT1ME(me[kGravado]);
        k.setNOGRAVT1ME(me[kNoGravado]);
        k.setIVAT1ME(me[kIva]);
        k.setIVANOIT1ME(me[kNoInscripto]);
        k.setIMPINTME(me[kInternos]);
        k.setPERCIVAME(me[kPercepcionIva]);
        k.setPERCIBME(me[kPercepcionIB]);
        k.setTOTALME(me[kTotal]);
        k.setRECFINME(me[kRecargo]);
        k.setDESCARTME(me[kDescuento]);
        k.setBONIFICME(me[kBonificacion]);
        k.setCOMISIONME(me[kComision]);
        k.setFILLERX1E(me[kExtra1]);
        k.setFILLERX2E(me[kExtra2]);
        k.setHASTAFAC(c.hastaNumero);
        k.setCotizacion(c.cotizacion);
        k.setRAZSOCIAL(s.ocasional.razonSocial);
        k.setCuit(s.ocasional.cuit);
        k.setINGBRT(s.ocasional.ingresosBrutos);
        k.setOPERACION(c.operacion);
        k.setControl(s.ControlComprobante);
        if (InstalacionEs({"KURV"}))
            k.setKURVELCOMEN(s.ComentarioCliente.trimmed());
        if (InstalacionEs({"QUIB"})) {
            k.setINGBRUTOSML(ml[kIngresosBrutos]);
            k.setTINGBRUTOSML(ml[kTasaIngresosBrutos]);
            k.setINGBRUTOSME(me[kIngresosBrutos]);
            k.setTINGBRUTOSME(me[kTasaIngresosBrutos]);
        }
        k.setXFILLER(xfiller);
        if (!k.Grabar(nuevoComprobante ? QStringLiteral("I") : QStringLiteral("U")))
            return false;

        l.setCLIENTE(s.ClienteCuenta);
        if (nuevoComprobante) {
            // A voucher applied to none heads its own entry. An applied one is filed under the
            // voucher it applies to and has no balance of its own: credit note 000300000125 on
            // invoice 000300000100 gets the invoice as Cabeza, itself as APLICADO and both
            // balances at 0.
            if (aplicado(c) == kSinAplicar) {
                l.setCabeza(numero);
                l.setCODCABEZA(c.codigo);
                l.setAPLICADO(kSinAplicar);
            } else {
                l.setCabeza(aplicado(c));
                l.setCODCABEZA(s.CodigoCabeza);
                l.setAPLICADO(numero);
                l.setSALDOML(0);
                l.setSALDOME(0);
            }
            l.setCODAPLICAD(c.codigo);
            l.setNROINTERNO(numero);
            l.setLetra(s.LetraComprobante);
            l.setNroReal(numero);
            if (anulacion.isValid())
                l.setFECANULACION(anulacion);
        } else {
            l.setNroReal(c.nroRealS + c.nroReal);
        }
        l.setNROREALCLI(s.ClienteReal.trimmed());
        l.setCONDCOMPRA(c.condicion);
        l.setFECEMISION(c.emision);
        l.setFECVENC(c.vencimiento);
        l.setVendedor(c.vendedor);
        l.setCotizacion(c.cotizacion);
        l.setRAZSOCIAL(s.ocasional.razonSocial);
        l.setSigno(signo);
        l.setSIGNOSALDO(signoSaldo);
        l.setTOTALML(ml[kTotal]);
        l.setTOTALME(me[kTotal]);
        l.setREFERENCIA(c.referencia);
        l.setMONEDAORIG(c.monedaOrigen);
        if (InstalacionEs({"KURV"}))
            l.setKURVELCOMEN(s.ComentarioCliente.trimmed());
        l.setXFILLER(xfiller);
    } else if (InstalacionEs({"KOFN", "MOBO"})) {
        l.setVendedor(c.vendedor);
        l.setCOMISIONML(m.ml[kComision]);
        l.setCOMISIONME(m.me[kComision]);
    }
    // Taken before Grabar, while the entry can still tell the new values from those it was read
    // with. The text becomes the detail of the audit line.
    const QString diferencias = nuevoComprobante ? QString() : l.Diferencias();
    if ((!s.ReciboReaplicado || InstalacionEs({"KOFN", "MOBO"})) &&
        !l.Grabar(nuevoComprobante ? QStringLiteral("I") : QStringLiteral("U")))
        return false;
    if (!s.ReciboReaplicado &&
        (!RutinasDorsel::GraboTasasComprobante(QStringLiteral("C"), s.ClienteCuenta, numero,
                                               c.codigo, m.tasasML, m.tasasME, QString()) ||
         !RutinasDorsel::GraboPercepcionesComprobante(QStringLiteral("C"), s.ClienteCuenta, numero,
                                                      c.codigo, m.percepciones)))
        return false;

    ClsCtaclireten retencion;
    retencion.setConexionActiva(cn);
    // The withholdings are replaced as a set: the stored ones are deleted and the grid's rows
    // inserted, so a row removed from the grid disappears from the database too.
    if (!retencion.Eliminar(s.ClienteCuenta, numero, c.codigo))
        return false;
    for (int f = 0; f < m.retenciones.Filas(); ++f) {
        const ArregloLineas &r = m.retenciones;
        const double importe = RutinasGenerales::ConviertoNumero(r(f, kRetImporteML));
        // Rows without a name or with a zero amount are not stored. A cancelled fiscal voucher,
        // whose amounts have been set to zero, therefore leaves no withholding records.
        if (r(f, kRetNombre).trimmed().isEmpty() || importe == 0)
            continue;
        // The record is reused for each row, so it is emptied to keep values of the previous one
        // from passing to the next.
        retencion.Limpiar();
        retencion.setCLIENTE(s.ClienteCuenta);
        retencion.setNROINTERNO(numero);
        retencion.setCODIGO(c.codigo);
        retencion.setTIPO(r(f, kRetTipo).trimmed());
        retencion.setJurisdiccion(r(f, kRetJurisdiccion).trimmed());
        retencion.setCARTA(r(f, kRetCertificado).trimmed());
        retencion.setREGIMEN(r(f, kRetRegimen).trimmed());
        retencion.setIMPRETEN(importe);
        retencion.setFECRETEN(c.fechaOrdenPago);
        retencion.setNROOP(c.ordenPagoS + c.ordenPago);
        if (!retencion.Grabar(QStringLiteral("I")))
            return false;
    }

    // The audit key is read back from the entry instead of the panel, so for a change it names the
    // stored row.
    const QString clave = l.CLIENTE() + l.Cabeza() + l.CODCABEZA() + l.APLICADO() + l.CODAPLICAD();
    QString detalle = diferencias;
    // A new voucher has no differences to report, so its detail tells how often it was reprinted
    // before posting, for example "2 Reimpresiones".
    if (nuevoComprobante && s.CantidadReimpresiones >= 1)
        detalle = QString::number(s.CantidadReimpresiones) + QStringLiteral(" Reimpresiones");
    RutinasSarvel::GraboAuditoria(QStringLiteral("CC"),
                                  nuevoComprobante ? QStringLiteral("N") : QStringLiteral("M"),
                                  clave, detalle, QStringLiteral("CTACLI"));
    if (!nuevoComprobante) {
        // A missing due date goes as a null of date type, so the statement stores NULL instead of
        // an invalid date.
        const QVariant vencimiento = c.vencimiento.isValid()
                                         ? QVariant(c.vencimiento)
                                         : QVariant(QMetaType(QMetaType::QDate));
        // The heading of the voucher's items repeats these four values, so a change carries them
        // over. The letter comes from the stored voucher because a change does not set it.
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE ITCABEZA SET VENDEDOR=?, FECVENC=?, CONDVENTA=?, NROREF=? "
                               "WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=?"),
                {RutinasBaseDatos::ValorTexto(c.vendedor), vencimiento,
                 RutinasBaseDatos::ValorTexto(c.condicion),
                 RutinasBaseDatos::ValorTexto(c.referencia), c.emision, c.codigo, numero,
                 s.comprobante.Letra()},
                cn, QStringLiteral("Actualiza Items Cabeza")))
            return false;
    }
    return true;
}

// Posts the voucher through two writers run in order: the first clears the print's control row
// and, for a new voucher, checks the number again; the second writes the records. If the posting
// fails, the stage decides what follows: a change returns to the panel, a typed number that was
// used meanwhile is dropped, and anything else is held for another Accept.
FinAceptacion AceptacionCtaCte::registro(Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    clsConexion &cn = *ConexionGestion;
    bool repetido = false;
    // A change writes through the records as read: every attempt starts from what they knew of
    // the database, not from what a rolled-back attempt left them believing.
    const RegistroBase::Conocido comprobante = s.comprobante.LoConocido();
    const RegistroBase::Conocido cuenta = s.cuenta.LoConocido();
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores.emplace_back([&] {
        s.comprobante.VuelvoA(comprobante);
        s.cuenta.VuelvoA(cuenta);
        repetido = false;
        // A change takes no number, so it needs neither the lock nor the duplicate check.
        if (!nuevo())
            return RutinasDorsel::BorroControl(s.NumeroControlImpresion);
        // The numbering row held until the commit, so that two workstations never post one
        // typed number: the checks made when the number was taken are made again under it,
        // once this voucher's own control row is gone.
        const QString &fila = !m_bloqueo.isEmpty() ? m_bloqueo : m_clave;
        // The row to lock is the one the dialog used, or else the counter's. With neither, as for
        // a number given by the fiscal printer, it is the row that the voucher's type, branch and
        // letter lead to.
        RutinasPemrin::LeoFuncionTablasBloqueando(fila.isEmpty() ? claveNumeracion(c) : fila);
        if (cn.Fallo() || !RutinasDorsel::BorroControl(s.NumeroControlImpresion))
            return false;
        repetido = duplicado(c, true, false);
        return !repetido;
    });
    posteo.escritores.emplace_back([this, &c] { return GrabaMovimiento(c); });
    // Runs for a voucher that has been posted. The reprint count and the control number belong to
    // it, so they are cleared before the session handles another one.
    posteo.registrado = [this, &s, &c] {
        s.CantidadReimpresiones = 0;
        s.NumeroControlImpresion.clear();
        if (InstalacionEs({"ZIRM"}) && nuevo())
            Modificaciones::GraboInterfaceShopping(s.ClienteCuenta, interno(c), c.codigo);
        Suelto();
    };
    // The pending row goes with the posting: its delete touching no row means another window
    // took the voucher up and posted it meanwhile.
    switch (PosteoDocumento::Registro(posteo, m_fila.Tiene() ? &m_fila : nullptr)) {
    case PosteoDocumento::Fin::Registrado:
        return FinAceptacion::Registrada;
    case PosteoDocumento::Fin::PorOtroPuesto:
        registradoPorOtra(c);
        return FinAceptacion::Registrada;
    case PosteoDocumento::Fin::Fallido:
        break;
    }
    // Told once the posting's rows are let go.
    if (repetido)
        duplicado(c, true, true);
    if (m_etapa == Etapa::Libre)
        return detengo(); // a change: the failing step said why, nothing was taken
    if (repetido && m_etapa == Etapa::Numerado && !m_delContador && sueltoRepetido()) {
        // A typed number another workstation posted meanwhile: nothing was printed with it, so
        // the voucher goes back to the panel to be numbered again.
        c.numeroS.clear();
        c.numero.clear();
        Suelto();
        return detengo();
    }
    // The stage, the number and the pending row all stay, so the next Accept repeats the posting
    // without numbering or printing again.
    avisoRetenida(c);
    m_retenida = c;
    return FinAceptacion::Retenida;
}

bool AceptacionCtaCte::sueltoRepetido()
{
    // Its rows go in a transaction of their own before the voucher is let go: a row left
    // behind would have the next opening post the abandoned number next to the other one.
    SesionCtaCteClientes &s = m_sesion;
    Transaccion t(*ConexionGestion);
    if (!t.Iniciada() || !RutinasDorsel::BorroControl(s.NumeroControlImpresion))
        return false;
    // A failed deletion is accepted only when another workstation has already taken the row, since
    // then nothing of it remains to be posted.
    if (m_fila.Tiene() && !m_fila.Borro(kTitulo) && !m_fila.PorOtroPuesto())
        return false;
    if (!t.commit())
        return false;
    // Cleared only after the commit: on an earlier return the session still knows which control
    // row a later attempt must delete.
    s.NumeroControlImpresion.clear();
    return true;
}

// Forgets the voucher in memory and sets the stage to Libre, but deletes nothing from the
// database. A caller whose pending row is still stored must delete it first, or a later
// ReanudoPendientes will take the voucher up again.
void AceptacionCtaCte::Suelto()
{
    m_fila.Suelto();
    m_etapa = Etapa::Libre;
    m_clave.clear();
    m_bloqueo.clear();
    m_preimpreso.reset();
    m_casilla = 1;
    m_delContador = false;
    m_retenida = {};
}

// May be called more than once in a run: Acepto calls it before posting and again through its
// scope guard. The flag is cleared first, so the second call does nothing.
void AceptacionCtaCte::cierroNumero()
{
    if (!m_numeroMostrado)
        return;
    m_numeroMostrado = false;
    if (m_dialogos.CierroNumero)
        m_dialogos.CierroNumero();
}

// Cancels the voucher open on the fiscal printer. If none was open, or the cancelled one used no
// number, the panel is free again. If it did use a number, the voucher is posted with zero
// amounts, so that the number is accounted for and GrabaMovimiento records it as cancelled.
FinAceptacion AceptacionCtaCte::CanceloFiscal(Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    if (m_etapa != Etapa::Libre || c.cliente.trimmed().isEmpty() || s.codigo.formato.isEmpty() ||
        !fiscalEmite(s) || !m_servicios.AnuloFiscal)
        return FinAceptacion::Detenida;
    switch (m_servicios.AnuloFiscal(s, c)) {
    case AnulacionFiscal::NadaAbierto:
        return FinAceptacion::Detenida;
    case AnulacionFiscal::Rechazada:
        // Still open on the printer: only another Cancel is left.
        return FinAceptacion::SoloCancelar;
    case AnulacionFiscal::Anulada:
        break;
    }
    if (c.numero.trimmed().isEmpty())
        return FinAceptacion::Detenida;
    // Taxes, perceptions and withholdings are set to zero along with the totals, so that the
    // detail records agree with a voucher worth nothing. The grids hold text, so their zero goes
    // through TextoNumero.
    ImportesCtaCte &m = s.importes;
    m.ml = {};
    m.me = {};
    RutinasDorsel::LimpioImportesTasas(m.tasasML, m.tasasME);
    for (int f = 0; f < m.percepciones.Filas(); ++f)
        for (const int columna : {RutinasDorsel::kPercImporte, RutinasDorsel::kPercImporteME})
            m.percepciones(f, columna) = RutinasGenerales::TextoNumero(0);
    for (int f = 0; f < m.retenciones.Filas(); ++f)
        for (const int columna : {kRetImporteML, kRetImporteME})
            m.retenciones(f, columna) = RutinasGenerales::TextoNumero(0);
    // The printer used the number: held as printed until it is posted.
    m_etapa = Etapa::Impreso;
    FinAceptacion fin = FinAceptacion::Retenida;
    if (!guardoImpreso(c, fin))
        return fin;
    return registro(c);
}

// Runs the acceptance from the start or resumes a held one. From the start it goes through the
// checks, the dialogs, the number, the print, the CAI and the posting. A stop before the number is
// taken leaves the panel editable; after it, the stage tells the next call where to continue.
FinAceptacion AceptacionCtaCte::Acepto(Cabecera &c)
{
    SesionCtaCteClientes &s = m_sesion;
    m_parada = {};
    // The number display goes whatever ends the run.
    const auto cierre = qScopeGuard([this] { cierroNumero(); });
    // The settings rows the voucher's steps look up again and again (its code, its branch, the
    // general data's rows the duplicate checks read once for the number and again under the
    // counter's lock), each asked of the database once for it.
    const RutinasPemrin::FilasTablasRetenidas filas(
        {QStringLiteral("SI001"), QStringLiteral("SI121"), QStringLiteral("SI261")});
    if (m_etapa != Etapa::Libre) {
        // A held voucher goes on with the header it had when it stopped. What was typed in the
        // panel since then is ignored, because the number, the authorisation or the paper already
        // match the old values.
        c = m_retenida;
        FinAceptacion fin = FinAceptacion::Retenida;
        if (m_etapa == Etapa::Numerado && !s.codigo.formato.isEmpty()) {
            // Numbered and not printed: its authorisation went unanswered; asked again for the
            // same number (the service's log answers a repeat without a new request).
            if (electronico() && s.CaiLeido.isEmpty()) {
                if (!autorizo(c, fin))
                    return fin == FinAceptacion::Detenida ? detengo() : fin;
                armoCodigoBarras(c);
            }
            if (!imprimo(c, fin)) {
                m_retenida = c;
                return fin;
            }
            pidoCai(c);
            m_retenida = c;
        } else if (m_etapa == Etapa::Impreso) {
            // Printed, the voucher is never posted before its row says so: a crash would
            // otherwise give back, or print again, what went out on paper. A pre-printed form
            // whose number could not be taken takes it again, without printing again, and its
            // run goes on where that taking stopped it: before the CAI was asked.
            const bool sinNumero = m_preimpreso.has_value();
            if (!(sinNumero ? numeroPreimpreso(c, fin) : guardoImpreso(c, fin)))
                return fin == FinAceptacion::Detenida ? detengo() : fin;
            if (sinNumero) {
                pidoCai(c);
                m_retenida = c;
            }
        }
        // A numbered voucher whose code does not print comes straight here, since posting is all
        // that it lacks.
        return registro(c);
    }
    // Formats "O" and "I" stand for the origin or the print currency and are replaced by its code:
    // format "O" on a voucher in "L" becomes "L". This must come before the steps that look up the
    // copies by format.
    if (const QString &f = s.codigo.formato; f == QLatin1String("O"))
        s.codigo.formato = c.monedaOrigen;
    else if (f == QLatin1String("I"))
        s.codigo.formato = c.monedaImpresion;
    // The currency that is not the origin is worked out once. The flag then stops a later Accept
    // from recalculating over amounts that the user has corrected by hand.
    if (!s.importes.comprobanteLeido) {
        if (c.monedaOrigen == QLatin1String("L"))
            s.importes.RecalculoME();
        else
            s.importes.RecalculoML();
        s.importes.comprobanteLeido = true;
    }
    if (const auto parada = Controlo(c)) {
        m_parada = *parada;
        return FinAceptacion::Detenida;
    }
    if (InstalacionEs({"KURV"})) {
        const auto comentario =
            Dialogos::InputBox(QStringLiteral("Ingrese el Comentario (Maximo 40 Caracteres)"),
                               QStringLiteral("Cometario"),
                               nuevo() ? QString() : s.comprobante.KURVELCOMEN().trimmed());
        // Cancelling this box does not stop the voucher: the comment is left empty. Longer texts
        // are cut to 40 characters.
        s.ComentarioCliente = comentario.value_or(QString()).left(40);
    }
    if (m_dialogos.PidoDatosOcasional)
        m_dialogos.PidoDatosOcasional(s);
    else
        s.PreparoOcasional();
    // Leaving the legend dialog stops the run while no number has been taken, so nothing has to be
    // undone.
    if (m_dialogos.PidoLeyenda && !m_dialogos.PidoLeyenda(s, c))
        return detengo();
    // Emptied in each run, so the lines typed in a run that stopped do not count in this one.
    m_comentarioFiscal = {};
    if (emiteFiscal(s) && m_dialogos.PidoComentarioFiscal)
        m_comentarioFiscal = m_dialogos.PidoComentarioFiscal();
    if (const auto parada = controloConcepto()) {
        m_parada = *parada;
        return FinAceptacion::Detenida;
    }
    FinAceptacion fin = FinAceptacion::Detenida;
    // A change already has its number and goes on to the posting without being printed.
    if (nuevo()) {
        // A code whose format has no copies would be numbered and posted unprinted; the fiscal
        // printer issues its vouchers without them.
        if (!fiscalEmite(s) && m_servicios.SinCopias) {
            if (const QString sinCopias = m_servicios.SinCopias(s, c); !sinCopias.isEmpty()) {
                avisoAceptacion(sinCopias, Dialogos::Icono::Critico);
                return detengo(0, "COMCodMov");
            }
        }
        if (!numero(c, fin)) {
            if (fin == FinAceptacion::Retenida)
                m_retenida = c;
            return fin == FinAceptacion::Detenida ? detengo() : fin;
        }
        if (!imprimo(c, fin)) {
            // Only a held voucher is stored for resuming. After SoloCancelar the stage is still
            // Libre, which CanceloFiscal requires before it will act.
            if (fin == FinAceptacion::Retenida)
                m_retenida = c;
            if (fin == FinAceptacion::Detenida && m_etapa == Etapa::Libre)
                return detengo();
            return fin;
        }
    }
    pidoCai(c);
    // The number display is closed before the posting, so it does not stay up behind the posting's
    // messages.
    cierroNumero();
    m_retenida = c;
    return registro(c);
}

// Takes up the pending rows of earlier runs. Each one ends resolved (its number given back),
// posted, or left for another time. No dialogs are passed, so a voucher is finished with what its
// row holds, and anything that would need a new answer from the user stays pending.
int AceptacionCtaCte::ReanudoPendientes(const ServiciosAceptacion &servicios)
{
    using PosteoDocumento::Reanudado;
    clsConexion &cn = *ConexionGestion;
    PosteoDocumento::Documento documento;
    documento.origen = ComprobantePendiente::CuentaCorriente;
    documento.titulo = kTitulo;
    documento.informo = [](const QStringList &registrados, const QStringList &quedan) {
        QStringList texto;
        if (!registrados.isEmpty())
            texto << QStringLiteral("Se registraron los comprobantes pendientes ") +
                         registrados.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (!quedan.isEmpty())
            texto << QStringLiteral("Quedan pendientes los comprobantes ") +
                         quedan.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (!texto.isEmpty())
            avisoAceptacion(texto.join(QStringLiteral("\n\n")));
    };
    return PosteoDocumento::ReanudoPendientes(
        documento, [&](std::unique_ptr<ComprobantePendiente> &fila) {
            // Copied out first, because the row is deleted or moved into the acceptance further
            // down.
            const ComprobantePendiente::Datos f = fila->Leido();
            if (f.estado == kNumeradoCC && !f.clave.isEmpty()) {
                // Only numbered: its number goes back while the counter still holds it as its last.
                Transaccion t(cn);
                // Comparing the counter before and after shows whether the number really went
                // back. With the counter still at 125, voucher 125 is returned and its row deleted
                // in the same transaction. If it has moved on to 126, nothing changes and the
                // voucher is posted below, so that no gap is left.
                const QString antes = RutinasPemrin::LeoFuncionTablas(f.clave);
                QString clave = f.clave;
                RutinasDorsel::DevuelvoNumero(clave, f.casilla, f.numero.mid(4), 0);
                if (RutinasPemrin::LeoFuncionTablas(clave) != antes) {
                    if (fila->Borro(kTitulo))
                        t.commit();
                    return Reanudado::Resuelto;
                }
            }
            SesionCtaCteClientes s;
            Cabecera c;
            // The stored text does not include the customer's record, so it is read again. If the
            // text cannot be read or the customer is not found, the row is left as it is.
            if (!ComprobanteDeTexto(f.sesion, s, c) || !s.clientes.Leer(s.ClienteReal))
                return Reanudado::Queda;
            AceptacionCtaCte a(s, {}, servicios);
            // The acceptance now owns the row, so its posting deletes it together with writing the
            // voucher.
            a.m_fila = std::move(*fila);
            a.m_clave = f.clave;
            a.m_casilla = f.casilla;
            a.m_delContador = !f.clave.isEmpty();
            // A number the dialog chose was raised on the row the dialog resolves, which its
            // posting locks.
            if (!a.m_delContador)
                a.m_bloqueo = NumeracionSugerida::ClaveQueNumera(s.codigo.tipo, c.numeroS,
                                                                 s.LetraComprobante);
            // The requested and authorised states also resume as numbered. Acepto then asks for
            // the CAE only if the stored session has none, and prints afterwards.
            a.m_etapa = f.estado == kImpresoCC ? Etapa::Impreso : Etapa::Numerado;
            a.m_retenida = c;
            // One numbered and not printed is taken from its first step not done.
            switch (a.Acepto(c)) {
            case FinAceptacion::Detenida:
                return Reanudado::Resuelto; // refused: its number went back with its row
            case FinAceptacion::Registrada:
                return Reanudado::Registrado;
            case FinAceptacion::Retenida:
            case FinAceptacion::SoloCancelar:
                break;
            }
            return Reanudado::Queda;
        });
}

} // namespace CtaCteClientes
