#include "FacturacionServicios.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PaginasListado.h"
#include "PeriodosServicio.h"
#include "PosteoDocumento.h"
#include "RecorridoImpuestos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace FacturacionServicios {

namespace {

using namespace SesionFacturacion;
using RutinasGenerales::RedondeoDecimales;
using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;

const QString kRaya(131, QLatin1Char('-'));
const QString kInterna = QStringLiteral("8888");

QString en(const QString &fila, int posicion, int largo = 1)
{
    return fila.mid(posicion - 1, largo);
}

// The switches of the general data a run overrides for its length, put back as they were on
// every way out of it: a failure or a cancel too.
class InterruptoresDelRun
{
public:
    InterruptoresDelRun()
        : m_sucursal(DatosGenerales.Sucursal), m_pre(DatosGenerales.VariosPre),
          m_unica(DatosGenerales.VariosUnica), m_autoimpresor(DatosGenerales.Autoimpresor)
    {
        DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto;
        DatosGenerales.VariosUnica = DatosGenerales.VariosUnicaDefecto;
        DatosGenerales.Autoimpresor = DatosGenerales.AutoimpresorDefecto;
    }
    ~InterruptoresDelRun()
    {
        DatosGenerales.Sucursal = m_sucursal;
        DatosGenerales.VariosPre = m_pre;
        DatosGenerales.VariosUnica = m_unica;
        DatosGenerales.Autoimpresor = m_autoimpresor;
    }
    InterruptoresDelRun(const InterruptoresDelRun &) = delete;
    InterruptoresDelRun &operator=(const InterruptoresDelRun &) = delete;

private:
    QString m_sucursal, m_pre, m_unica, m_autoimpresor;
};

bool ConfirmoCancelacion()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The voucher as it is posted, kept whole in its pending row so that a later run posts it as it
// was numbered: its columns of the voucher and of its head row, its rate and perception lines,
// and the contract's mark with the period the run read it at.
struct Emision
{
    QVariantMap comprobante, cabeza;
    ArregloLineas tasasML, tasasME, percepciones;
    QString cliente, item, cuota, mes, anio; // the contract and its new mark
    QString mesLeido, anioLeido;             // its mark as the run read it
    QDate emision;

    QString cuenta() const { return comprobante.value(QStringLiteral("CLIENTE")).toString(); }
    QString numero() const { return comprobante.value(QStringLiteral("NROINTERNO")).toString(); }
    QString codigo() const { return comprobante.value(QStringLiteral("CODIGO")).toString(); }
};

const QStringList &columnasFecha()
{
    static const QStringList fechas{QStringLiteral("FECEMISION"), QStringLiteral("FECVENC"),
                                    QStringLiteral("FECENTREGA"), QStringLiteral("FECLIQCOM"),
                                    QStringLiteral("VTOCAI")};
    return fechas;
}

QJsonObject aJson(const QVariantMap &m)
{
    QJsonObject o;
    for (auto it = m.begin(); it != m.end(); ++it)
        o.insert(it.key(), it.value().metaType().id() == QMetaType::QDate
                               ? QJsonValue(it.value().toDate().toString(Qt::ISODate))
                               : QJsonValue::fromVariant(it.value()));
    return o;
}

QVariantMap deJsonMapa(const QJsonObject &o)
{
    QVariantMap m;
    for (auto it = o.begin(); it != o.end(); ++it)
        m.insert(it.key(), columnasFecha().contains(it.key())
                               ? QVariant(QDate::fromString(it.value().toString(), Qt::ISODate))
                               : it.value().toVariant());
    return m;
}

QByteArray Sesion(const Emision &e)
{
    QJsonObject o{{QStringLiteral("comprobante"), aJson(e.comprobante)},
                  {QStringLiteral("cabeza"), aJson(e.cabeza)},
                  {QStringLiteral("tasasML"), e.tasasML.EnJson()},
                  {QStringLiteral("tasasME"), e.tasasME.EnJson()},
                  {QStringLiteral("percepciones"), e.percepciones.EnJson()},
                  {QStringLiteral("contrato"),
                   QJsonArray{e.cliente, e.item, e.cuota, e.mes, e.anio, e.mesLeido, e.anioLeido,
                              e.emision.toString(Qt::ISODate)}}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Emision> DeSesion(const QByteArray &sesion)
{
    const QJsonObject o = QJsonDocument::fromJson(sesion).object();
    const QJsonArray c = o.value(QStringLiteral("contrato")).toArray();
    if (c.size() != 8)
        return std::nullopt;
    Emision e;
    e.comprobante = deJsonMapa(o.value(QStringLiteral("comprobante")).toObject());
    e.cabeza = deJsonMapa(o.value(QStringLiteral("cabeza")).toObject());
    e.tasasML.DeJson(o.value(QStringLiteral("tasasML")));
    e.tasasME.DeJson(o.value(QStringLiteral("tasasME")));
    e.percepciones.DeJson(o.value(QStringLiteral("percepciones")));
    e.cliente = c[0].toString();
    e.item = c[1].toString();
    e.cuota = c[2].toString();
    e.mes = c[3].toString();
    e.anio = c[4].toString();
    e.mesLeido = c[5].toString();
    e.anioLeido = c[6].toString();
    e.emision = QDate::fromString(c[7].toString(), Qt::ISODate);
    if (e.numero().isEmpty() || e.cliente.isEmpty())
        return std::nullopt;
    return e;
}

template <typename Registro> bool Pongo(Registro &r, const QVariantMap &columnas)
{
    for (auto it = columnas.begin(); it != columnas.end(); ++it)
        if (!r.setPropiedad(it.key(), it.value()))
            return false;
    return true;
}

// A contract's mark as the update compares it: never invoiced reads "-", whether the column
// is empty or null.
QString marca(const QString &leido)
{
    return leido.trimmed().isEmpty() ? QStringLiteral("-") : leido.trimmed();
}

// The posting of a voucher, its writers in order; `yaFacturado` tells that the contract no
// longer held the mark it was read with: another run invoiced it meanwhile.
PosteoDocumento::Posteo PosteoDe(const Emision &e, bool &yaFacturado)
{
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores.emplace_back([&e] {
        ClsCtaclicomp comprobante;
        comprobante.setConexionActiva(*ConexionGestion);
        comprobante.Limpiar();
        return Pongo(comprobante, e.comprobante) && comprobante.Grabar(QStringLiteral("I"));
    });
    posteo.escritores.emplace_back([&e] {
        ClsCtacli cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        cabeza.Limpiar();
        return Pongo(cabeza, e.cabeza) && cabeza.Grabar(QStringLiteral("I"));
    });
    posteo.escritores.emplace_back([&e] {
        return RutinasDorsel::GraboTasasComprobante(QStringLiteral("C"), e.cuenta(), e.numero(),
                                                    e.codigo(), e.tasasML, e.tasasME, QString()) &&
               RutinasDorsel::GraboPercepcionesComprobante(QStringLiteral("C"), e.cuenta(),
                                                           e.numero(), e.codigo(), e.percepciones);
    });
    posteo.escritores.emplace_back([&e, &yaFacturado] {
        // Only while the contract is as the run read it: a second run of the period at the same
        // time invoices it once.
        yaFacturado = false;
        qint32 filas = 0;
        if (!RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE SERVICIO SET FECULTFACT=?, NROCANON=?, MESULTLIQ=?, "
                               "ANOULTLIQ=? WHERE CLIENTE=? AND ITEM=? AND "
                               "COALESCE(NULLIF(TRIM(MESULTLIQ),''),'-')=? AND "
                               "COALESCE(NULLIF(TRIM(ANOULTLIQ),''),'-')=?"),
                {e.emision, e.cuota, e.mes, e.anio, e.cliente, e.item, marca(e.mesLeido),
                 marca(e.anioLeido)},
                *ConexionGestion, QStringLiteral("Actualizando Servicios"), filas))
            return false;
        yaFacturado = filas != 1;
        return !yaFacturado;
    });
    return posteo;
}

// The number of a voucher whose contract another run invoiced given back with its pending row,
// in one transaction; the user told.
void DevuelvoPorFacturado(ComprobantePendiente &fila, const Emision &e)
{
    QString clave = fila.Leido().clave;
    const int casilla = fila.Leido().casilla;
    const QString numero = fila.Leido().numero.mid(4);
    {
        // The pending row goes whether the number can go back or not: once another number was
        // taken after it, it stays issued.
        Transaccion t(*ConexionGestion);
        if (t.Iniciada() && fila.Borro(kTitulo)) {
            RutinasDorsel::DevuelvoNumero(clave, casilla, numero, 0);
            t.commit();
        }
    }
    fila.Suelto();
    Dialogos::MsgBox(QStringLiteral("El servicio ") + e.cliente.trimmed() + QLatin1Char('-') +
                         e.item + QStringLiteral(" ya fue facturado para el período por otro "
                                                 "puesto: no se factura de nuevo."),
                     Dialogos::Icono::Exclamacion, kTitulo);
}

enum class Posteado { Si, YaFacturado, No };

Posteado Posteo(const Emision &e, ComprobantePendiente &fila)
{
    bool yaFacturado = false;
    const PosteoDocumento::Posteo posteo = PosteoDe(e, yaFacturado);
    switch (PosteoDocumento::Registro(posteo, &fila)) {
    case PosteoDocumento::Fin::Registrado:
    case PosteoDocumento::Fin::PorOtroPuesto:
        return Posteado::Si;
    case PosteoDocumento::Fin::Fallido:
        break;
    }
    if (!yaFacturado)
        return Posteado::No;
    DevuelvoPorFacturado(fila, e);
    return Posteado::YaFacturado;
}

// The vouchers a run before left numbered and not posted, posted first under their numbers.
int Reanudo()
{
    PosteoDocumento::Documento documento;
    documento.origen = ComprobantePendiente::Servicios;
    documento.titulo = kTitulo;
    documento.dondeSeReintenta = QStringLiteral("en la próxima facturación de servicios");
    return PosteoDocumento::ReanudoPendientes(
        documento, [](std::unique_ptr<ComprobantePendiente> &fila) {
            const std::optional<Emision> e = DeSesion(fila->Leido().sesion);
            if (!e)
                return PosteoDocumento::Reanudado::Queda;
            switch (Posteo(*e, *fila)) {
            case Posteado::Si:
                return PosteoDocumento::Reanudado::Registrado;
            case Posteado::YaFacturado:
                return PosteoDocumento::Reanudado::Resuelto;
            case Posteado::No:
                break;
            }
            return PosteoDocumento::Reanudado::Queda;
        });
}

// What the run reads of a contract and of its customer, voucher code, condition and seller.
struct Lectura
{
    QString cliente, item, codigo, condicion, vendedor, monedaOrigen, monedaEmision, imputacion;
    QString cuota, meses, tipo, periodicidad, referencia, formaLiquidacion, centroCostos;
    QString areaNegocio, operacion, mesLeido, anioLeido;
    QDate ultimaFactura;
    std::vector<Concepto> conceptos;

    // Of the customer.
    QString nombre, cuenta, impuestoCliente, cuit, ingresosBrutos, generaFC, letra;
    // Of the code, the condition and the seller.
    QString tipoComprobante, comisionCodigo;
    int casilla = 0, signo = 1;
    bool saldoCero = false;
    QDate vencimiento;
    ImpuestosComprobante impuestos;
    ArregloLineas percepciones;
    Contexto contexto;
};

class Corrida
{
public:
    Corrida(const Pedido &p, RegistroListado *listado)
        : m_p(p), m_listado(listado), m_sucursalNumeracion(p.sucursal)
    {
        RutinasDorsel::ArmoTablaTasas(m_tasas);
        if (listado)
            m_pag.emplace(*listado, kTituloListado, [this](bool primera) { encabezado(primera); });
    }

    Resultado corro(const Avance &avance);

private:
    void encabezado(bool primera);
    bool lineaListado(const Contrato &c);
    bool totalesListado();
    // Why the contract is not invoiced, when its checks say so; empty when it passes them.
    // `sinTraza` is raised for the checks that skip a contract without a word.
    QString controlo(Lectura &l, bool &sinTraza);
    Posteado emito(const Lectura &l, const Comprobante &c, Contrato &contrato);
    Emision armo(const Lectura &l, const Comprobante &c, const QString &numero) const;

    const Pedido &m_p;
    RegistroListado *m_listado;
    std::optional<PaginasListado> m_pag;
    ArregloLineas m_tasas = RutinasDorsel::TablaTasasVacia();
    QString m_sucursalNumeracion;
    int m_listados = 0;
    double m_subtotal = 0, m_impuestos = 0, m_total = 0;
};

void Corrida::encabezado(bool primera)
{
    if (primera) {
        m_pag->linea(QStringLiteral("Desde-Hasta Cliente   : ") + m_p.clienteDesde +
                     QStringLiteral(" - ") + m_p.clienteHasta);
        m_pag->linea(QStringLiteral("Fecha de Facturacion  : ") +
                     m_p.emision.toString(QStringLiteral("dd/MM/yyyy")));
        m_pag->linea(QStringLiteral("Mes/Año de Liquidacion: ") +
                     QString::number(m_p.mes).rightJustified(2, u'0') + QLatin1Char('/') +
                     QString::number(m_p.anio));
        m_pag->linea(QStringLiteral("Cotizacion            : ") +
                     RutinasGenerales::TextoNumero(m_p.cotizacion));
    }
    m_pag->linea(kRaya);
    if (primera) {
        QStringList nombres;
        for (const char *n : {"Cliente", "Razon Social", "Item", "Fec.Ult.Fact.", "Periodicidad",
                              "Tipo", "Sub Total", "Impuestos", "Importe Total", "Observaciones"})
            nombres << QLatin1Char('$') + QString::fromLatin1(n);
        PongoCeldas(nombres);
    }
    m_pag->linea(QStringLiteral("Cliente Razon Social                 IT  F.U.F.  Pr T       Sub "
                                "Total     Impuestos   Importe Total Observaciones"));
    m_pag->linea(kRaya);
}

QString numeroCelda(double v)
{
    return QStringLiteral("#") + QString::number(v, 'f', DatosGenerales.DecimalImporte);
}

bool Corrida::lineaListado(const Contrato &c)
{
    const qint16 d = qint16(DatosGenerales.DecimalImporte);
    const QString fecha = c.ultimaFactura.isValid()
                              ? c.ultimaFactura.toString(QStringLiteral("ddMMyyyy"))
                              : QString(8, u' ');
    const QString texto = CompletoEspacios(c.cliente, 8) + CompletoEspacios(c.nombre, 28) +
                          QLatin1Char(' ') + CompletoEspacios(c.item, 2) + QLatin1Char(' ') +
                          fecha + QLatin1Char(' ') + CompletoEspacios(c.periodicidad, 2) +
                          QLatin1Char(' ') + CompletoEspacios(c.tipo, 1) +
                          FormateoImporte(d, c.subtotal, 16) + FormateoImporte(d, c.impuestos, 14) +
                          FormateoImporte(d, c.total, 16) + QLatin1Char(' ') +
                          c.observacion.left(31);
    if (!m_pag->lugar())
        return false;
    PongoCeldas({QLatin1Char('$') + c.cliente, QLatin1Char('$') + c.nombre,
                 QLatin1Char('$') + c.item,
                 QLatin1Char('$') + (c.ultimaFactura.isValid()
                                         ? c.ultimaFactura.toString(QStringLiteral("dd/MM/yyyy"))
                                         : QString()),
                 QLatin1Char('$') + c.periodicidad, QLatin1Char('$') + c.tipo,
                 numeroCelda(c.subtotal), numeroCelda(c.impuestos), numeroCelda(c.total),
                 QLatin1Char('$') + c.observacion});
    if (!m_pag->linea(texto))
        return false;
    ++m_listados;
    m_subtotal += c.subtotal;
    m_impuestos += c.impuestos;
    m_total += c.total;
    return true;
}

bool Corrida::totalesListado()
{
    const qint16 d = qint16(DatosGenerales.DecimalImporte);
    if (!m_pag->lugar() || !m_pag->linea(kRaya) || !m_pag->lugar())
        return false;
    PongoCeldas({QStringLiteral("$TOTAL GENERAL"), {}, {}, {}, {}, {}, numeroCelda(m_subtotal),
                 numeroCelda(m_impuestos), numeroCelda(m_total), {}});
    return m_pag->linea(CompletoEspacios(QStringLiteral(" TOTAL GENERAL"), 53) +
                        FormateoImporte(d, m_subtotal, 16) + FormateoImporte(d, m_impuestos, 14) +
                        FormateoImporte(d, m_total, 16)) &&
           m_pag->lugar() && m_pag->linea(kRaya);
}

QString Corrida::controlo(Lectura &l, bool &sinTraza)
{
    sinTraza = false;
    ClsClientes cliente;
    cliente.setConexionActiva(*ConexionGestion);
    if (!cliente.Leer(l.cliente)) {
        l.nombre = QStringLiteral("** Cliente Inexistente **");
        return QStringLiteral("CLIENTE INEXISTENTE");
    }
    l.nombre = cliente.RAZONSOC().left(40).trimmed();
    if (cliente.FECINHAB().isValid() && cliente.FECINHAB() < m_p.emision)
        return QStringLiteral("Cliente Inhabilitado, la fecha de inhabilitación es inferior a la "
                              "fecha de emisión del comprobante.");
    l.cuenta = cliente.NUMCTACTE().trimmed().isEmpty() ? l.cliente : cliente.NUMCTACTE().trimmed();
    l.impuestoCliente = cliente.IMPUESTO().left(2);
    l.cuit = cliente.Cuit().left(15).trimmed();
    l.ingresosBrutos = cliente.IGRBRT().left(15).trimmed();
    l.generaFC = cliente.GENERAFC().trimmed();
    if (m_p.genera && DatosGenerales.HabilitarFE == QLatin1String("S") &&
        !cliente.LeerEmail(QStringLiteral("FE")).trimmed().isEmpty()) {
        // Invoiced by the electronic run, which takes exactly these customers.
        sinTraza = true;
        return QStringLiteral("CLIENTE DE FACTURA ELECTRONICA");
    }

    QString caracter18, funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("C") + l.impuestoCliente, caracter18,
                               l.impuestos.letras, l.impuestos.tasas, false, funcion);
    if (!Encontrado)
        return QStringLiteral("CODIGO IMPUESTOS INEXISTENTE");
    l.letra = en(funcion, 18);
    if (!QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                     QStringLiteral("E")}
             .contains(l.letra))
        l.letra = QStringLiteral("A");
    l.impuestos.tasas[kSlotCliente][2] =
        cliente.IVALIBERAD() == 0 ? 0 : -(double(cliente.IVALIBERAD()) / 100);
    l.impuestos.tasas[kSlotCliente][4] = double(cliente.PERCEPIVA()) / 100;
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("C"), cliente.NUMERO(),
                                           cliente.CALCPIBPR(), l.percepciones);
    l.contexto.provinciaPais = DatosGenerales.PAIS == QLatin1String("Z")
                                   ? cliente.PROVINCIA().trimmed()
                                   : QString();
    const bool letraA = l.letra == QLatin1String("A") || l.letra == QLatin1String("C");
    if ((m_p.letras == QLatin1String("A") && !letraA) ||
        (m_p.letras == QLatin1String("B") && l.letra != QLatin1String("B")) ||
        (l.letra == QLatin1String("E") && DatosGenerales.HabilitarFE == QLatin1String("S") &&
         !DatosGenerales.SucursalFEX.trimmed().isEmpty())) {
        sinTraza = true;
        return QStringLiteral("LETRA NO INCLUIDA");
    }

    const QString codigo = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + l.codigo);
    if (codigo.isEmpty())
        return QStringLiteral("CODIGO FACTURACION INEXISTENTE");
    l.tipoComprobante = en(codigo, 16, 2);
    if (!en(codigo, 22).trimmed().isEmpty() ||
        !QStringList{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND")}.contains(
            l.tipoComprobante))
        return QStringLiteral("CODIGO FACTURACION ERRONEO");
    QString impuestoCodigo = en(codigo, 58, 2).trimmed();
    if (impuestoCodigo.isEmpty())
        impuestoCodigo = QStringLiteral("08");
    if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021I") + impuestoCodigo).isEmpty())
        return QStringLiteral("CODIGO IMPUESTOS INEXISTENTE");
    RutinasSarvel::LeoImpuesto(QStringLiteral("I") + impuestoCodigo, caracter18,
                               l.impuestos.letras, l.impuestos.tasas, false, funcion);
    l.casilla = en(codigo, 19).toInt();
    l.signo = en(codigo, 60) == QLatin1String("-") ? -1 : 1;
    l.comisionCodigo = en(codigo, 27).trimmed();

    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + l.condicion);
    l.saldoCero = en(condicion, 31) == QLatin1String("S");
    l.vencimiento = condicion.isEmpty()
                        ? m_p.emision
                        : m_p.emision.addDays(RutinasDorsel::MaximoDiasCuotas(l.condicion));

    ClsVendedor vendedor;
    vendedor.setConexionActiva(*ConexionGestion);
    const bool conVendedor = !l.vendedor.isEmpty() && vendedor.Leer(l.vendedor);
    l.contexto.calculoVendedor = conVendedor ? vendedor.CALCVTAS() : QStringLiteral("N");
    l.contexto.comisionVendedor = conVendedor ? double(vendedor.COMISVTA()) : 0;
    l.contexto.comisionCodigo = l.comisionCodigo;
    l.contexto.monedaOrigen = l.monedaOrigen;
    l.contexto.cotizacion = m_p.cotizacion;
    l.contexto.cuota = l.cuota;
    l.contexto.meses = l.meses;
    l.contexto.tasas = m_tasas;
    return {};
}

// The voucher's comment: the run's four lines with their placeholders replaced, trimmed and
// joined from the first that is not empty.
QString Comentario(const Pedido &p, const QString &cuota, const QString &meses)
{
    QStringList lineas;
    for (const QString &c : p.comentarios) {
        const QString t = Reemplazo(c, cuota, meses).trimmed();
        if (!t.isEmpty() || !lineas.isEmpty())
            lineas << t;
    }
    while (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas.join(QLatin1Char('\n'));
}

Emision Corrida::armo(const Lectura &l, const Comprobante &c, const QString &numero) const
{
    const int signoSaldo = l.saldoCero ? 0 : 1;
    const QString estadoFC = RutinasDorsel::EstadoFacturaCredito(
        l.generaFC, signoSaldo, m_p.emision, l.vencimiento, c.ml.total);
    Emision e;
    e.comprobante = {
        {QStringLiteral("CLIENTE"), l.cuenta},
        {QStringLiteral("NROINTERNO"), numero},
        {QStringLiteral("CODIGO"), l.codigo},
        {QStringLiteral("CONDCOMPRA"), l.condicion},
        {QStringLiteral("FECEMISION"), m_p.emision},
        {QStringLiteral("FECENTREGA"), m_p.emision},
        {QStringLiteral("FECVENC"), l.vencimiento},
        {QStringLiteral("MONEDAORIG"), l.monedaOrigen},
        {QStringLiteral("MONEDAIMP"), l.monedaEmision},
        {QStringLiteral("NROREAL"), numero},
        {QStringLiteral("LETRA"), l.letra},
        {QStringLiteral("VENDEDOR"), l.vendedor},
        {QStringLiteral("FECLIQCOM"),
         l.comisionCodigo == QLatin1String("V") ? l.vencimiento : m_p.emision},
        {QStringLiteral("IMPUTACION"), l.imputacion},
        {QStringLiteral("CCOSTOS"), l.centroCostos},
        {QStringLiteral("ANEGOCIO"), l.areaNegocio},
        {QStringLiteral("OPERACION"), l.operacion},
        {QStringLiteral("IMPUESTO"), l.impuestoCliente},
        {QStringLiteral("GRAVT1ML"), c.ml.gravado},
        {QStringLiteral("NOGRAVT1ML"), c.ml.noGravado},
        {QStringLiteral("IVAT1ML"), c.ml.iva},
        {QStringLiteral("IVANOIT1ML"), c.ml.noInscripto},
        {QStringLiteral("IMPINTML"), c.ml.internos},
        {QStringLiteral("PERCIVAML"), c.ml.percepcionIva},
        {QStringLiteral("PERCIBML"), c.ml.percepcionIb},
        {QStringLiteral("COMISIONML"), c.ml.comision},
        {QStringLiteral("TOTALML"), c.ml.total},
        {QStringLiteral("GRAVT1ME"), c.me.gravado},
        {QStringLiteral("NOGRAVT1ME"), c.me.noGravado},
        {QStringLiteral("IVAT1ME"), c.me.iva},
        {QStringLiteral("IVANOIT1ME"), c.me.noInscripto},
        {QStringLiteral("IMPINTME"), c.me.internos},
        {QStringLiteral("PERCIVAME"), c.me.percepcionIva},
        {QStringLiteral("PERCIBME"), c.me.percepcionIb},
        {QStringLiteral("COMISIONME"), c.me.comision},
        {QStringLiteral("TOTALME"), c.me.total},
        {QStringLiteral("COTIZACION"), m_p.cotizacion},
        {QStringLiteral("RAZSOCIAL"), l.nombre},
        {QStringLiteral("CUIT"), l.cuit},
        {QStringLiteral("INGBRT"), l.ingresosBrutos},
        {QStringLiteral("NROREALCLI"), l.cliente},
        {QStringLiteral("CONCEPTO"), c.concepto},
        {QStringLiteral("SIGNOSALDO"), signoSaldo},
        {QStringLiteral("SIGNO"), l.signo},
        {QStringLiteral("REFERENCIA"), l.referencia},
        {QStringLiteral("COMENTARIO"), Comentario(m_p, l.cuota, l.meses)},
        {QStringLiteral("PEDIDO"), l.item},
        {QStringLiteral("FISCAL"), QStringLiteral("N")},
        {QStringLiteral("ESTADOFC"), estadoFC}};
    e.cabeza = {{QStringLiteral("CLIENTE"), l.cuenta},
                {QStringLiteral("NROREALCLI"), l.cliente},
                {QStringLiteral("CABEZA"), numero},
                {QStringLiteral("CODCABEZA"), l.codigo},
                {QStringLiteral("APLICADO"), QStringLiteral("000000000000")},
                {QStringLiteral("CODAPLICAD"), l.codigo},
                {QStringLiteral("NROINTERNO"), numero},
                {QStringLiteral("CONDCOMPRA"), l.condicion},
                {QStringLiteral("FECEMISION"), m_p.emision},
                {QStringLiteral("FECVENC"), l.vencimiento},
                {QStringLiteral("VENDEDOR"), l.vendedor},
                {QStringLiteral("MONEDAORIG"), l.monedaOrigen},
                {QStringLiteral("NROREAL"), numero},
                {QStringLiteral("LETRA"), l.letra},
                {QStringLiteral("TOTALML"), c.ml.total},
                {QStringLiteral("TOTALME"), c.me.total},
                {QStringLiteral("COTIZACION"), m_p.cotizacion},
                {QStringLiteral("RAZSOCIAL"), l.nombre},
                {QStringLiteral("SIGNOSALDO"), signoSaldo},
                {QStringLiteral("SIGNO"), l.signo},
                {QStringLiteral("REFERENCIA"), l.referencia}};
    e.tasasML = c.tasasML;
    e.tasasME = c.tasasME;
    e.percepciones = c.percepciones;
    e.cliente = l.cliente;
    e.item = l.item;
    e.cuota = l.cuota;
    e.mes = QString::number(m_p.mes).rightJustified(2, u'0');
    e.anio = QString::number(m_p.anio);
    e.mesLeido = l.mesLeido;
    e.anioLeido = l.anioLeido;
    e.emision = m_p.emision;
    return e;
}

Posteado Corrida::emito(const Lectura &l, const Comprobante &c, Contrato &contrato)
{
    ComprobantePendiente fila(ComprobantePendiente::Servicios);
    if (!fila.Preparo(kTitulo))
        return Posteado::No;
    QString clave = QStringLiteral("SI091") + l.tipoComprobante + m_sucursalNumeracion + l.letra;
    int casilla = l.casilla;
    QString numero;
    Emision e;
    // The number is taken, past any already used, and kept by the pending row in one short
    // transaction: a run that stops before its posting leaves it for the next run.
    const bool numerado = PosteoDocumento::Numero(
        fila,
        [&] {
            const QString n = RutinasDorsel::ProximoNumeroLibre(
                QStringLiteral("C"), clave, casilla, l.cuenta, m_sucursalNumeracion, l.codigo,
                QString(), QString(), l.letra, l.tipoComprobante, kTitulo);
            if (n.isEmpty())
                return false;
            numero = m_sucursalNumeracion + n;
            e = armo(l, c, numero);
            return true;
        },
        [&] {
            return ComprobantePendiente::Datos{clave,    casilla, numero, l.codigo, l.letra,
                                               QStringLiteral("N"), QString(), Sesion(e)};
        },
        kTitulo);
    if (!numerado)
        return Posteado::No;
    const Posteado posteado = Posteo(e, fila);
    if (posteado == Posteado::Si)
        contrato.numero = numero;
    return posteado;
}

Resultado Corrida::corro(const Avance &avance)
{
    Resultado r;
    InterruptoresDelRun interruptores;
    clsConexion &cn = *ConexionGestion;
    if (m_p.genera &&
        RutinasDorsel::VerificoSucursalElectronica(m_p.sucursal, QStringLiteral("A"))) {
        // An electronic branch's vouchers need the tax authority's authorisation before they
        // post, which this run does not ask for: nothing is numbered there.
        Dialogos::MsgBox(QStringLiteral("La sucursal ") + m_p.sucursal +
                             QStringLiteral(" emite comprobantes electrónicos: la facturación de "
                                            "servicios aún no los emite."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        r.interrumpido = true;
        return r;
    }
    if (m_p.genera && m_p.imprime) {
        // Numbered at the chosen branch for a print that would not come out.
        Dialogos::MsgBox(QStringLiteral("La impresión de las facturas de servicios aún no está "
                                        "disponible: facture sin imprimir."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        r.interrumpido = true;
        return r;
    }
    if (m_p.genera && !m_p.imprime && DatosGenerales.VariosPre == QLatin1String("N"))
        m_sucursalNumeracion = kInterna;
    const QString hasta = m_p.clienteHasta.trimmed().leftJustified(7, u'z');
    if (m_p.genera) {
        r.reanudados = Reanudo();
        if (!RutinasSarvel::GraboAuditoria(QStringLiteral("SE"), QStringLiteral("F"),
                                           m_p.clienteDesde + QStringLiteral(" - ") + hasta +
                                               QStringLiteral(" - ") +
                                               m_p.emision.toString(QStringLiteral("dd/MM/yyyy")),
                                           QStringLiteral("Facturacion Servicios"),
                                           QStringLiteral("SERVICIO")))
            r.interrumpido = true;
    }
    QVariantList valores;
    const QString where = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), m_p.clienteDesde.trimmed(), hasta, QString(), valores);
    Recordset rst;
    if (!r.interrumpido)
        RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT * FROM SERVICIO") + where +
                                            QStringLiteral(" ORDER BY CLIENTE,ITEM"),
                                        valores, 3, 3, cn);
    for (; !r.interrumpido && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (avance.cancelacionPedida && avance.cancelacionPedida() &&
            (avance.cancelacionConfirmada || ConfirmoCancelacion())) {
            r.interrumpido = true;
            break;
        }
        const auto texto = [&rst](const char *c) {
            return rst.Texto(QString::fromLatin1(c)).trimmed();
        };
        const auto fecha = [&rst](const char *c) {
            return rst.Fields(QString::fromLatin1(c)).toDate();
        };
        Lectura l;
        l.cliente = texto("CLIENTE");
        l.item = texto("ITEM");
        l.tipo = texto("TIPOSERV");
        l.periodicidad = texto("PERIODICID");
        l.mesLeido = texto("MESULTLIQ");
        l.anioLeido = texto("ANOULTLIQ");
        const PeriodosServicio::Contrato due{texto("MESREF"),   l.periodicidad,
                                             fecha("FECCONTRAT"), fecha("FECINICIO"),
                                             fecha("FECVENC"),  l.mesLeido,
                                             l.anioLeido};
        if (!PeriodosServicio::TipoAdmitido(m_p.tipos, l.tipo) ||
            !PeriodosServicio::PeriodicidadAdmitida(m_p.periodicidad, l.periodicidad) ||
            !PeriodosServicio::VenceEnPeriodo(due, m_p.mes, m_p.anio))
            continue;
        l.codigo = texto("CODMOV");
        l.condicion = texto("CONDVTA");
        l.vendedor = texto("VENDEDOR");
        l.monedaOrigen = texto("MONEDAORIG") == QLatin1String("E") ? QStringLiteral("E")
                                                                  : QStringLiteral("L");
        l.monedaEmision = texto("MONEDAEMIS");
        l.imputacion = texto("IMPUTACION");
        l.referencia = texto("REFERENCIA");
        l.formaLiquidacion = texto("FORMALIQ");
        l.centroCostos = texto("CCOSTOS");
        l.areaNegocio = texto("ANEGOCIO");
        l.operacion = texto("OPERACION");
        l.ultimaFactura = fecha("FECULTFACT");
        l.cuota = Cuota(texto("NROCANON"));
        l.meses = MesesCubiertos(l.formaLiquidacion, l.mesLeido, m_p.mes,
                                 PeriodosServicio::Periodicidad(l.periodicidad));
        Recordset lineas;
        RutinasBaseDatos::AbroRecordset(
            lineas,
            QStringLiteral("SELECT CONCEPTO,CODIMP,INCIMP,MONORIG,IMPORTE FROM SERVICIOIT WHERE "
                           "CLIENTE=? AND ITEM=? ORDER BY RENGLON"),
            {rst.Texto(QStringLiteral("CLIENTE")), rst.Texto(QStringLiteral("ITEM"))}, 3, 3, cn);
        for (; lineas.Abierto() && !lineas.Eof(); lineas.MoveNext())
            l.conceptos.push_back({lineas.Texto(QStringLiteral("CONCEPTO")),
                                   lineas.Texto(QStringLiteral("CODIMP")).trimmed(),
                                   lineas.Texto(QStringLiteral("INCIMP")).trimmed(),
                                   lineas.Texto(QStringLiteral("MONORIG")).trimmed(),
                                   lineas.Fields(QStringLiteral("IMPORTE")).toDouble()});

        Contrato contrato{l.cliente, {}, l.item, l.periodicidad, l.tipo.left(1), l.ultimaFactura, 0, 0, 0, {}, {}};
        bool sinTraza = false;
        contrato.observacion = controlo(l, sinTraza);
        contrato.nombre = l.nombre;
        // A contract a filter leaves out is not invoiced without a word; the preview still
        // lists it, with nothing computed.
        if (sinTraza && m_p.genera)
            continue;
        if (sinTraza)
            contrato.observacion.clear();
        Comprobante c;
        if (!sinTraza && contrato.observacion.isEmpty()) {
            c = Calculo(l.conceptos, l.contexto, l.impuestos, l.percepciones);
            contrato.observacion = c.observacion;
            contrato.subtotal = (c.ml.gravado + c.ml.noGravado) * l.signo;
            contrato.impuestos = (c.ml.total - c.ml.gravado - c.ml.noGravado) * l.signo;
            contrato.total = c.ml.total * l.signo;
            if (m_p.genera && contrato.observacion.isEmpty() && c.corriente == 0)
                contrato.observacion = QStringLiteral("IMPORTE CERO");
        }
        if (!m_p.genera) {
            if (!lineaListado(contrato))
                r.interrumpido = true;
        } else if (contrato.observacion.isEmpty()) {
            switch (emito(l, c, contrato)) {
            case Posteado::Si:
                ++r.emitidos;
                break;
            case Posteado::YaFacturado:
                contrato.observacion = QStringLiteral("FACTURADO POR OTRO PUESTO");
                break;
            case Posteado::No:
                contrato.observacion = QStringLiteral("NO REGISTRADO");
                r.interrumpido = true;
                break;
            }
        }
        if (avance.contrato)
            avance.contrato(contrato);
        r.contratos.push_back(std::move(contrato));
    }
    if (m_listado) {
        const bool bien = !r.interrumpido && m_listados > 0 && totalesListado();
        PaginasListado::Termino(*m_listado, bien && !m_listado->Cancelado);
    }
    if (m_p.genera) {
        QStringList noFacturados;
        for (const Contrato &c : r.contratos)
            if (c.numero.isEmpty())
                noFacturados << c.cliente + QLatin1Char('-') + c.item + QStringLiteral(": ") +
                                    c.observacion;
        if (!noFacturados.isEmpty())
            Dialogos::MsgBox(QStringLiteral("Servicios no facturados:\n") +
                                 noFacturados.join(QLatin1Char('\n')),
                             Dialogos::Icono::Exclamacion, kTitulo);
    }
    Dialogos::MsgBox(r.interrumpido ? QStringLiteral("Proceso Interrumpido")
                                    : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return r;
}

} // namespace

QString Cuota(const QString &nroCanon)
{
    return QString::number(nroCanon.trimmed().toInt() + 1).rightJustified(2, u'0').right(2);
}

QString MesesCubiertos(const QString &formaLiquidacion, const QString &mesUltimo, int mesPeriodo,
                       int periodicidad)
{
    int mes = mesPeriodo;
    if (formaLiquidacion.trimmed() == QLatin1String("V")) {
        const int ultimo = mesUltimo.trimmed().toInt();
        // The months after the last period invoiced, or those the period closes.
        mes = ultimo != 0 ? ultimo + 1 : mesPeriodo - periodicidad;
        if (mes < 1)
            mes += 12;
    }
    QStringList nombres;
    for (int i = 0; i < std::max(periodicidad, 1); ++i) {
        int m = mes + i;
        while (m > 12)
            m -= 12;
        nombres << RutinasGenerales::NombreMes(m);
    }
    return nombres.join(QLatin1Char('-'));
}

QString Reemplazo(const QString &texto, const QString &cuota, const QString &meses)
{
    QString t = texto;
    const qsizetype barras = t.indexOf(QStringLiteral("//"));
    if (barras >= 0)
        t.replace(barras, 2, cuota.left(2).leftJustified(2));
    const qsizetype arroba = t.indexOf(QLatin1Char('@'));
    if (arroba >= 0)
        t = t.left(arroba) + meses;
    return t;
}

Comprobante Calculo(const std::vector<Concepto> &conceptos, const Contexto &x,
                    const ImpuestosComprobante &impuestosVoucher,
                    const ArregloLineas &percepcionesCliente)
{
    Comprobante c;
    c.percepciones = percepcionesCliente;
    c.tasasML = x.tasas;
    if (c.tasasML.Filas() == 0) {
        c.tasasML = RutinasDorsel::TablaTasasVacia();
        RutinasDorsel::ArmoTablaTasas(c.tasasML);
    }
    c.tasasME = c.tasasML;
    RutinasDorsel::LimpioImportesTasas(c.tasasML, c.tasasME);

    const bool extranjera = x.monedaOrigen == QLatin1String("E");
    ReglasComprobante reglas;
    reglas.variante = Variante::Servicios;
    reglas.decimalesImporte = extranjera ? 2 : qint16(DatosGenerales.DecimalImporte);
    reglas.decimalesPrecio = extranjera ? qint16(DatosGenerales.DecimalPreciosME)
                                        : qint16(DatosGenerales.DecimalPrecios);
    reglas.monedaExtranjera = extranjera;
    reglas.cotizacion = x.cotizacion;
    reglas.comisionVentas = x.comisionCodigo;
    ClsVendedor vendedor;
    vendedor.setCALCVTAS(x.calculoVendedor);
    vendedor.setCOMISVTA(float(x.comisionVendedor));
    const ClsArticulo articulo;

    ImpuestosComprobante impuestos = impuestosVoucher;
    TotalesComprobante totales;
    AcumuladosComprobante acumulados;
    QStringList textos;
    for (const Concepto &k : conceptos) {
        QString recortado = Reemplazo(k.texto, x.cuota, x.meses);
        while (!recortado.isEmpty() && recortado.back().isSpace())
            recortado.chop(1);
        if (!recortado.isEmpty())
            textos << recortado;
        if (k.importe == 0)
            continue;
        double importe = k.importe;
        if (k.moneda == QLatin1String("E") && !extranjera)
            importe *= x.cotizacion;
        else if (k.moneda != QLatin1String("E") && extranjera)
            importe = x.cotizacion == 0 ? 0 : importe / x.cotizacion;
        if (!LeeImpArt(k.codigoImpuesto, x.provinciaPais, impuestos)) {
            c.observacion = QStringLiteral("COD.IMPUESTOS CONCEPTO INEXIS.");
            continue;
        }
        // A first tax line that ends in neither an untaxed nor a taxed base would print and
        // count the line while the voucher's bases and total leave it out.
        bool conBase = false;
        for (int slot = kSlotInterno; slot <= kSlotArticulo && !conBase; ++slot) {
            const QString &letra = impuestos.letras[std::size_t(slot)][1];
            if (letra == QLatin1String("C") || letra == QLatin1String("D"))
                conBase = true;
            else if (letra != QLatin1String("A") && letra != QLatin1String("B"))
                break;
        }
        if (!conBase) {
            c.observacion = QStringLiteral("COD.IMPUESTOS ") + k.codigoImpuesto +
                            QStringLiteral(" SIN BASE");
            continue;
        }
        ItemActual item;
        item.Unidades = 1;
        item.Precio = RedondeoDecimales(importe, reglas.decimalesPrecio);
        item.ListaConImpuestos = k.incluyeImpuestos == QLatin1String("S") ? QStringLiteral("S")
                                                                           : QStringLiteral("N");
        item.Tasa = qint16(impuestos.tasas[kSlotArticulo][0]);
        CalculoTotales(Operacion::Alta, item, articulo, vendedor, impuestos, c.percepciones,
                       reglas, totales);
        FilaItem fila;
        GuardoItemActual(item, reglas.decimalesImporte, fila);
        ItemActual enMonedas;
        CargoItemActual(fila, {}, {}, reglas.decimalesImporte, enMonedas);
        CalculoItemMonedas(enMonedas, reglas, acumulados, c.tasasML, c.tasasME);
    }
    c.concepto = textos.join(QLatin1Char('\n'));
    if (!c.observacion.isEmpty())
        return c;

    // The voucher's perceptions: the VAT perception of every line, dropped when it does not
    // pass its minimum in local currency; the gross-income rows as the walk's last pass summed
    // them, each row not above its minimum on the printed amounts left at 0.
    const double aLocal = extranjera ? x.cotizacion : 1;
    const auto local = [&](double v) { return RutinasGenerales::RedondeoImportes(v * aLocal); };
    const double percIva =
        RecorridoImpuestos::PercepcionIvaSobreMinimo(local(totales.TotalPercIva), false)
            ? totales.TotalPercIva
            : 0;
    const double percIb = totales.Cajas[8];
    const double baseIb = local(totales.SubtotalNeto);
    const auto otra = [&](double v) {
        return extranjera ? v
                          : (x.cotizacion == 0 ? 0
                                               : RutinasGenerales::RedondeoDosDecimales(
                                                     v / x.cotizacion));
    };
    const AcumuladosComprobante &a = acumulados;
    c.ml = {a.GravadoML,  a.NoGravadoML,    a.IvaML,         a.IvaNoInscriptoML,
            a.ImpuestoInternoML, local(percIva), local(percIb), local(totales.TotalComision), 0};
    c.me = {a.GravadoME,  a.NoGravadoME,  a.IvaME,       a.IvaNoInscriptoME,
            a.ImpuestoInternoME, otra(percIva), otra(percIb), otra(totales.TotalComision), 0};
    for (Importes *i : {&c.ml, &c.me})
        i->total = i->gravado + i->noGravado + i->iva + i->noInscripto + i->internos +
                   i->percepcionIva + i->percepcionIb;
    c.ml.total = RutinasGenerales::RedondeoImportes(c.ml.total);
    c.me.total = RutinasGenerales::RedondeoDosDecimales(c.me.total);
    for (int f = 0; f < c.percepciones.Filas(); ++f) {
        using namespace RutinasDorsel;
        const auto numero = [&](int columna) {
            return RutinasGenerales::ConviertoNumero(c.percepciones(f, columna));
        };
        const bool sobreMinimo =
            RutinasGenerales::RedondeoImportes(numero(kPercMinimo)) <
            RutinasGenerales::RedondeoImportes(baseIb * numero(kPercCoeficiente) / 100);
        const double importe = sobreMinimo ? numero(kPercImporte) : 0;
        c.percepciones(f, RutinasDorsel::kPercImporte) =
            RutinasGenerales::TextoNumero(local(importe));
        c.percepciones(f, RutinasDorsel::kPercImporteME) =
            RutinasGenerales::TextoNumero(otra(importe));
    }
    c.corriente = totales.TotalComprobante;
    return c;
}

Resultado Proceso(const Pedido &pedido, RegistroListado *listado, const Avance &avance)
{
    if (listado)
        CeldasListado.assign(10, QString());
    Corrida corrida(pedido, listado);
    return corrida.corro(avance);
}

} // namespace FacturacionServicios
