#include "FacturacionServicios.h"

#include "AFIPWSAutorizacion.h"
#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsCtacliWSFE.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "PeriodosServicio.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RecorridoImpuestos.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "SesionGuardada.h"
#include "SpoolServicios.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTime>

#include <map>
#include <memory>
#include <optional>
#include <utility>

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
    // An electronic voucher asked of the web service: what its request and its control text
    // take besides the voucher's columns, and the motive the answer gave. Without `conCae` it
    // posts as numbered.
    bool conCae = false;
    QString impuestoAfip, codigoCuit, formaLiquidacion, cuitImpreso, motivo;
    double corriente = 0; // the running total the control text takes
    // The run's branch, the one printed, and whether the number on the form is asked once it
    // printed: a voucher that printed and did not post is asked it when a later run posts it.
    QString sucursalImpresa;
    bool confirmaNumero = false;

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

QVariantMap deJsonMapa(const QJsonObject &o)
{
    QVariantMap m;
    for (auto it = o.begin(); it != o.end(); ++it)
        m.insert(it.key(), columnasFecha().contains(it.key())
                               ? QVariant(QDate::fromString(it.value().toString(), Qt::ISODate))
                               : it.value().toVariant());
    return m;
}

// The pending text is written straight into its bytes, as the JSON document of the voucher
// wrote it (its names in the same order, each value of the same kind), which the reader takes
// alike: building that document first and then writing it out was a third of a run's work.
// A voucher's columns, an object of them by name: dates as ISO texts.
void escriboColumnas(QByteArray &t, const QVariantMap &columnas)
{
    t += '{';
    for (auto it = columnas.begin(); it != columnas.end(); ++it) {
        if (it != columnas.begin())
            t += ',';
        EscriboTextoJson(t, it.key());
        t += ':';
        const QVariant &v = it.value();
        switch (v.metaType().id()) {
        case QMetaType::QString:
            EscriboTextoJson(t, v.toString());
            break;
        case QMetaType::QDate:
            EscriboTextoJson(t, v.toDate().toString(Qt::ISODate));
            break;
        case QMetaType::Int:
        case QMetaType::Double:
            EscriboNumeroJson(t, v.toDouble());
            break;
        default: {
            // Any other kind as the document writes it, the value alone in an array.
            const QByteArray solo = QJsonDocument(QJsonArray{QJsonValue::fromVariant(v)})
                                        .toJson(QJsonDocument::Compact);
            t.append(solo.constData() + 1, solo.size() - 2);
        }
        }
    }
    t += '}';
}

QByteArray Sesion(const Emision &e)
{
    QByteArray t;
    t.reserve(4096);
    // A name after the first of its object.
    const auto sigue = [&t](const char *nombre) {
        t += ",\"";
        t += nombre;
        t += "\":";
    };
    t += "{\"cabeza\":";
    escriboColumnas(t, e.cabeza);
    sigue("comprobante");
    escriboColumnas(t, e.comprobante);
    sigue("contrato");
    t += '[';
    bool primero = true;
    for (const QString &c : {e.cliente, e.item, e.cuota, e.mes, e.anio, e.mesLeido, e.anioLeido,
                             e.emision.toString(Qt::ISODate)}) {
        if (!std::exchange(primero, false))
            t += ',';
        EscriboTextoJson(t, c);
    }
    t += ']';
    sigue("electronico");
    t += "{\"codigoCuit\":";
    EscriboTextoJson(t, e.codigoCuit);
    sigue("conCae");
    t += e.conCae ? "true" : "false";
    sigue("corriente");
    EscriboNumeroJson(t, e.corriente);
    sigue("cuitImpreso");
    EscriboTextoJson(t, e.cuitImpreso);
    sigue("formaLiquidacion");
    EscriboTextoJson(t, e.formaLiquidacion);
    sigue("impuestoAfip");
    EscriboTextoJson(t, e.impuestoAfip);
    sigue("motivo");
    EscriboTextoJson(t, e.motivo);
    t += '}';
    sigue("impresion");
    t += "{\"confirma\":";
    t += e.confirmaNumero ? "true" : "false";
    sigue("sucursal");
    EscriboTextoJson(t, e.sucursalImpresa);
    t += '}';
    sigue("percepciones");
    EscriboFilasJson(t, e.percepciones);
    sigue("tasasME");
    EscriboFilasJson(t, e.tasasME);
    sigue("tasasML");
    EscriboFilasJson(t, e.tasasML);
    t += '}';
    return t;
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
    const QJsonObject fe = o.value(QStringLiteral("electronico")).toObject();
    const auto texto = [&fe](const char *clave) {
        return fe.value(QLatin1String(clave)).toString();
    };
    e.conCae = fe.value(QStringLiteral("conCae")).toBool();
    e.impuestoAfip = texto("impuestoAfip");
    e.codigoCuit = texto("codigoCuit");
    e.formaLiquidacion = texto("formaLiquidacion");
    e.cuitImpreso = texto("cuitImpreso");
    e.motivo = texto("motivo");
    e.corriente = fe.value(QStringLiteral("corriente")).toDouble();
    const QJsonObject impresion = o.value(QStringLiteral("impresion")).toObject();
    e.sucursalImpresa = impresion.value(QStringLiteral("sucursal")).toString();
    e.confirmaNumero = impresion.value(QStringLiteral("confirma")).toBool();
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

// The states a voucher's pending row goes through once numbered.
const QString kNumerado = QStringLiteral("N");
const QString kSolicitado = QStringLiteral("S"); // asked of the web service, no answer kept
const QString kAutorizado = QStringLiteral("A");
const QString kImpreso = QStringLiteral("I");

// The control text printed and stored with the voucher, from its authorisation when it has one.
void ArmoControl(Emision &e)
{
    QVariantMap &k = e.comprobante;
    k.insert(QStringLiteral("CONTROL"),
             RutinasDorsel::ArmoCodigoBarrasFiscal(
                 e.codigo(), k.value(QStringLiteral("LETRA")).toString(), e.numero(), e.emision,
                 e.cuitImpreso, e.corriente, k.value(QStringLiteral("COTIZACION")).toDouble(),
                 k.value(QStringLiteral("MONEDAORIG")).toString(),
                 k.value(QStringLiteral("MONEDAIMP")).toString(),
                 k.value(QStringLiteral("CAI")).toString(),
                 k.value(QStringLiteral("VTOCAI")).toDate(), DatosGenerales.PAIS,
                 RutinasGenerales::DecimalesDeLaEmpresa()));
}

enum class Autorizacion { Autorizada, Rechazada, SinRespuesta };

// The tax authority's authorisation of the voucher, asked of its web service: kept in the
// voucher with its expiry and motive, and its control text made again with it.
Autorizacion ObtenerCAE(Emision &e)
{
    const QVariantMap &k = e.comprobante;
    const auto texto = [&k](const char *c) { return k.value(QLatin1String(c)).toString(); };
    const auto importe = [&k](const char *c) { return k.value(QLatin1String(c)).toDouble(); };
    ClsCtacliWSFE r;
    r.Limpiar();
    r.CLIENTE = e.cuenta();
    r.NROREALCLI = texto("NROREALCLI").trimmed();
    r.Letra = texto("LETRA");
    r.NroReal = e.numero();
    r.FECEMISION = k.value(QStringLiteral("FECEMISION")).toDate();
    r.FECVENC = k.value(QStringLiteral("FECVENC")).toDate();
    r.CODIGO = e.codigo();
    r.Cuit = texto("CUIT");
    r.CodigoCUIT = e.codigoCuit;
    r.IMPUESTO = texto("IMPUESTO");
    r.IMPUESTOAFIP = e.impuestoAfip;
    r.FORMALIQ = e.formaLiquidacion;
    if (!AFIPWS::SolicitoCAE(r, {importe("TOTALML"), importe("GRAVT1ML"), importe("NOGRAVT1ML"),
                                 importe("IVAT1ML"), importe("IVANOIT1ML"), importe("PERCIVAML")}))
        return AFIPWS::Rechazado(r) ? Autorizacion::Rechazada : Autorizacion::SinRespuesta;
    e.comprobante.insert(QStringLiteral("CAI"), r.Cai);
    e.comprobante.insert(QStringLiteral("VTOCAI"), r.VTOCAI);
    e.motivo = r.Motivo;
    ArmoControl(e);
    return Autorizacion::Autorizada;
}

// The pending row rewritten with the voucher as it now stands and the state it reached.
bool Reescribo(ComprobantePendiente &fila, const Emision &e, const QString &estado)
{
    ComprobantePendiente::Datos d = fila.Leido();
    d.estado = estado;
    d.sesion = Sesion(e);
    return fila.Actualizo(d, kTitulo);
}

// A voucher's number given back with its pending row, in one transaction: the service refused
// it, or another run invoiced its contract.
void DevuelvoNumero(ComprobantePendiente &fila)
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
}

// An electronic voucher's authorisation, asked once its row says so: a refusal gives its number
// back, a service that did not answer keeps it pending, to be asked again (the log answers
// without a second request when the first was granted).
Autorizacion Autorizo(Emision &e, ComprobantePendiente &fila)
{
    if (!Reescribo(fila, e, kSolicitado))
        return Autorizacion::SinRespuesta;
    const Autorizacion a = ObtenerCAE(e);
    if (a == Autorizacion::Rechazada)
        DevuelvoNumero(fila);
    else if (a == Autorizacion::Autorizada && !Reescribo(fila, e, kAutorizado))
        return Autorizacion::SinRespuesta;
    return a;
}

// The number of a voucher whose contract another run invoiced given back with its pending row,
// in one transaction; the user told.
void DevuelvoPorFacturado(ComprobantePendiente &fila, const Emision &e)
{
    DevuelvoNumero(fila);
    Dialogos::MsgBox(QStringLiteral("El servicio ") + e.cliente.trimmed() + QLatin1Char('-') +
                         e.item +
                         QStringLiteral(" ya fue facturado para el período por otro "
                                        "puesto: no se factura de nuevo."),
                     Dialogos::Icono::Exclamacion, kTitulo);
}

enum class Posteado { Si, YaFacturado, No };

// The voucher posted, with `anoto` among its writes when given; `registrado` follows its commit
// only.
Posteado Posteo(const Emision &e, ComprobantePendiente &fila,
                const std::function<bool()> &anoto = {},
                const std::function<void()> &registrado = {})
{
    bool yaFacturado = false;
    PosteoDocumento::Posteo posteo = PosteoDe(e, yaFacturado);
    if (anoto)
        posteo.escritores.push_back(anoto);
    posteo.registrado = registrado;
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

// The vouchers a run before left numbered and not posted, posted first under their numbers; one
// that printed on a form whose number is confirmed takes the number the user gives (`pido`) once
// it stands, as the run that printed it would have.
int Reanudo(const NumeracionImpresa::PidoNumero &pido)
{
    PosteoDocumento::Documento documento;
    documento.origen = ComprobantePendiente::Servicios;
    documento.titulo = kTitulo;
    documento.dondeSeReintenta = QStringLiteral("en la próxima facturación de servicios");
    return PosteoDocumento::ReanudoPendientes(
        documento, [&pido](std::unique_ptr<ComprobantePendiente> &fila) {
            std::optional<Emision> e = DeSesion(fila->Leido().sesion);
            if (!e)
                return PosteoDocumento::Reanudado::Queda;
            // Numbered, maybe asked and not answered: asked (again) before it posts.
            if (e->conCae && e->comprobante.value(QStringLiteral("CAI")).toString().isEmpty()) {
                switch (Autorizo(*e, *fila)) {
                case Autorizacion::Autorizada:
                    break;
                case Autorizacion::Rechazada:
                    return PosteoDocumento::Reanudado::Resuelto;
                case Autorizacion::SinRespuesta:
                    return PosteoDocumento::Reanudado::Queda;
                }
            }
            const bool impreso = fila->Leido().estado == kImpreso;
            switch (Posteo(*e, *fila)) {
            case Posteado::Si:
                if (impreso && e->confirmaNumero)
                    NumeracionImpresa::Renumero(
                        {e->cliente, e->numero(), e->codigo(), e->item,
                         e->comprobante.value(QStringLiteral("LETRA")).toString(),
                         e->sucursalImpresa},
                        e->cuenta(), true, pido);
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
    std::shared_ptr<const ClsClientes> ficha;
    QString nombre, cuenta, impuestoCliente, cuit, ingresosBrutos, generaFC, letra;
    QString condicionIva, impuestoAfip, provincia, correo;
    // Of the code, the condition and the seller.
    QString tipoComprobante, comisionCodigo, descripcionCodigo, formato;
    QString condicionVenta, nombreVendedor;
    int casilla = 0, signo = 1;
    bool saldoCero = false;
    QDate vencimiento;
    ImpuestosComprobante impuestos;
    ArregloLineas percepciones;
    Contexto contexto;
};

// A customer as the run read it, kept for its next contracts: they come ordered by customer,
// and the run writes nothing of a customer's row, mail addresses or perceptions.
struct ClienteLeido
{
    QString numero;
    bool hallado = false;
    std::shared_ptr<ClsClientes> ficha = std::make_shared<ClsClientes>();
    std::map<QString, QString> correos; // by kind, as asked
    std::optional<ArregloLineas> percepciones;

    QString correo(const QString &tipo)
    {
        const auto leido = correos.find(tipo);
        if (leido != correos.end())
            return leido->second;
        return correos.emplace(tipo, ficha->LeerEmail(tipo)).first->second;
    }
};

// How a voucher's issue ended.
enum class Emitido {
    Si,
    YaFacturado,  // another run invoiced its contract: its number given back
    NoRegistrado, // not numbered, or its posting failed: pending under its number
    Rechazado,    // the tax authority refused it: its number given back
    Pendiente,    // numbered and kept pending: unanswered, or its print did not come out
    SinNumero     // posted, its printed number not given: left under its internal number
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
    int diasCuotas(const QString &condicion);
    Emitido emito(const Lectura &l, const Comprobante &c, Contrato &contrato);
    Emision armo(const Lectura &l, const Comprobante &c, const QString &numero) const;
    ImpresionServicios::Comprobante impresion(const Lectura &l, const Comprobante &c,
                                              const Emision &e) const;

    const Pedido &m_p;
    RegistroListado *m_listado;
    std::optional<PaginasListado> m_pag;
    ArregloLineas m_tasas = RutinasDorsel::TablaTasasVacia();
    QString m_sucursalNumeracion;
    bool m_electronica = false; // the chosen branch's vouchers are electronic
    bool m_imprime = false;     // each voucher printed as it is issued
    bool m_spool = false;       // each voucher's print written to the spool once it is posted
    bool m_confirma = false;    // each printed voucher's number confirmed after its print
    NumeracionImpresa::PidoNumero m_pido;
    int m_listados = 0;
    double m_subtotal = 0, m_impuestos = 0, m_total = 0;
    std::optional<ClienteLeido> m_cliente; // the last contract's
    std::map<QString, int> m_diasCuotas;   // by sale condition, as read
};

// The days to a sale condition's last instalment, read once a run as the concepts' tax rows
// are: its contracts mostly share a few conditions.
int Corrida::diasCuotas(const QString &condicion)
{
    const auto leidos = m_diasCuotas.find(condicion);
    if (leidos != m_diasCuotas.end())
        return leidos->second;
    return m_diasCuotas.emplace(condicion, RutinasDorsel::MaximoDiasCuotas(condicion))
        .first->second;
}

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
    const QString texto =
        CompletoEspacios(c.cliente, 8) + CompletoEspacios(c.nombre, 28) + QLatin1Char(' ') +
        CompletoEspacios(c.item, 2) + QLatin1Char(' ') + fecha + QLatin1Char(' ') +
        CompletoEspacios(c.periodicidad, 2) + QLatin1Char(' ') + CompletoEspacios(c.tipo, 1) +
        FormateoImporte(d, c.subtotal, 16) + FormateoImporte(d, c.impuestos, 14) +
        FormateoImporte(d, c.total, 16) + QLatin1Char(' ') + c.observacion.left(31);
    if (!m_pag->lugar())
        return false;
    PongoCeldas(
        {QLatin1Char('$') + c.cliente, QLatin1Char('$') + c.nombre, QLatin1Char('$') + c.item,
         QLatin1Char('$') + (c.ultimaFactura.isValid()
                                 ? c.ultimaFactura.toString(QStringLiteral("dd/MM/yyyy"))
                                 : QString()),
         QLatin1Char('$') + c.periodicidad, QLatin1Char('$') + c.tipo, numeroCelda(c.subtotal),
         numeroCelda(c.impuestos), numeroCelda(c.total), QLatin1Char('$') + c.observacion});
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
    PongoCeldas({QStringLiteral("$TOTAL GENERAL"),
                 {},
                 {},
                 {},
                 {},
                 {},
                 numeroCelda(m_subtotal),
                 numeroCelda(m_impuestos),
                 numeroCelda(m_total),
                 {}});
    return m_pag->linea(CompletoEspacios(QStringLiteral(" TOTAL GENERAL"), 53) +
                        FormateoImporte(d, m_subtotal, 16) + FormateoImporte(d, m_impuestos, 14) +
                        FormateoImporte(d, m_total, 16)) &&
           m_pag->lugar() && m_pag->linea(kRaya);
}

QString Corrida::controlo(Lectura &l, bool &sinTraza)
{
    sinTraza = false;
    if (!m_cliente || m_cliente->numero != l.cliente) {
        m_cliente.emplace();
        m_cliente->numero = l.cliente;
        m_cliente->ficha->setConexionActiva(*ConexionGestion);
        m_cliente->hallado = m_cliente->ficha->Leer(l.cliente);
    }
    ClienteLeido &leido = *m_cliente;
    l.ficha = leido.ficha;
    const ClsClientes &cliente = *leido.ficha;
    if (!leido.hallado) {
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
    if (m_p.genera && !m_electronica && DatosGenerales.HabilitarFE == QLatin1String("S") &&
        !leido.correo(QStringLiteral("FE")).trimmed().isEmpty()) {
        // Invoiced by the electronic run, which takes exactly these customers.
        sinTraza = true;
        return QStringLiteral("CLIENTE DE FACTURA ELECTRONICA");
    }

    QString caracter18, funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("C") + l.impuestoCliente, caracter18,
                               l.impuestos.letras, l.impuestos.tasas, false, funcion);
    if (!Encontrado)
        return QStringLiteral("CODIGO IMPUESTOS INEXISTENTE");
    l.condicionIva = funcion;
    l.impuestoAfip = en(funcion, 16, 2);
    l.letra = en(funcion, 18);
    if (!QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                     QStringLiteral("E")}
             .contains(l.letra))
        l.letra = QStringLiteral("A");
    l.impuestos.tasas[kSlotCliente][2] =
        cliente.IVALIBERAD() == 0 ? 0 : -(double(cliente.IVALIBERAD()) / 100);
    l.impuestos.tasas[kSlotCliente][4] = double(cliente.PERCEPIVA()) / 100;
    if (!leido.percepciones) {
        leido.percepciones.emplace();
        RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("C"), cliente.NUMERO(),
                                               cliente.CALCPIBPR(), *leido.percepciones);
    }
    l.percepciones = *leido.percepciones;
    l.contexto.provinciaPais =
        DatosGenerales.PAIS == QLatin1String("Z") ? cliente.PROVINCIA().trimmed() : QString();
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
    l.descripcionCodigo = en(codigo, 1, 15).trimmed();
    // The print-format letter "O" and "I" stand for the contract's currencies.
    l.formato = en(codigo, 21).trimmed();
    if (l.formato == QLatin1String("O"))
        l.formato = l.monedaOrigen;
    else if (l.formato == QLatin1String("I"))
        l.formato = l.monedaEmision;
    if (!en(codigo, 22).trimmed().isEmpty() ||
        !QStringList{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND")}.contains(
            l.tipoComprobante))
        return QStringLiteral("CODIGO FACTURACION ERRONEO");
    QString impuestoCodigo = en(codigo, 58, 2).trimmed();
    if (impuestoCodigo.isEmpty())
        impuestoCodigo = QStringLiteral("08");
    if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021I") + impuestoCodigo).isEmpty())
        return QStringLiteral("CODIGO IMPUESTOS INEXISTENTE");
    RutinasSarvel::LeoImpuesto(QStringLiteral("I") + impuestoCodigo, caracter18, l.impuestos.letras,
                               l.impuestos.tasas, false, funcion);
    l.casilla = en(codigo, 19).toInt();
    l.signo = en(codigo, 60) == QLatin1String("-") ? -1 : 1;
    l.comisionCodigo = en(codigo, 27).trimmed();

    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + l.condicion);
    l.condicionVenta = condicion;
    l.saldoCero = en(condicion, 31) == QLatin1String("S");
    l.vencimiento =
        condicion.isEmpty() ? m_p.emision : m_p.emision.addDays(diasCuotas(l.condicion));

    // The seller's record is built only for a contract that names one.
    std::optional<ClsVendedor> vendedor;
    if (!l.vendedor.isEmpty()) {
        vendedor.emplace();
        vendedor->setConexionActiva(*ConexionGestion);
        if (!vendedor->Leer(l.vendedor))
            vendedor.reset();
    }
    l.contexto.calculoVendedor = vendedor ? vendedor->CALCVTAS() : QStringLiteral("N");
    l.contexto.comisionVendedor = vendedor ? double(vendedor->COMISVTA()) : 0;
    l.nombreVendedor = vendedor ? vendedor->APEYNOM().trimmed() : QString();
    l.provincia =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + cliente.PROVINCIA().trimmed())
            .left(20)
            .trimmed();
    l.correo = leido.correo(m_electronica ? QStringLiteral("FE") : QStringLiteral("CO")).trimmed();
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
        {QStringLiteral("FISCAL"), m_electronica ? QStringLiteral("E") : QStringLiteral("N")},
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
    e.conCae = m_electronica && DatosGenerales.UsarWS == QLatin1String("S");
    e.impuestoAfip = l.impuestoAfip;
    e.codigoCuit = l.ficha->CodigoCUIT();
    e.formaLiquidacion = l.formaLiquidacion;
    e.cuitImpreso = l.cuit.isEmpty() ? l.condicionIva.left(15).trimmed() : l.cuit;
    e.corriente = c.corriente;
    e.sucursalImpresa = m_p.sucursal;
    e.confirmaNumero = m_confirma;
    ArmoControl(e);
    return e;
}

ImpresionServicios::Comprobante Corrida::impresion(const Lectura &l, const Comprobante &c,
                                                   const Emision &e) const
{
    ImpresionServicios::Comprobante k;
    k.cliente = l.ficha.get();
    k.cuenta = l.cuenta;
    k.codigo = l.codigo;
    k.descripcion = l.descripcionCodigo;
    k.tipo = l.tipoComprobante;
    k.formato = l.formato;
    k.letra = l.letra;
    k.sucursal = m_p.sucursal;
    k.numero = e.numero();
    k.numeroDespues = m_confirma;
    k.emision = m_p.emision;
    k.vencimiento = l.vencimiento;
    k.condicionVenta = l.condicionVenta;
    k.condicionIva = l.condicionIva;
    k.vendedor = l.vendedor;
    k.nombreVendedor = l.nombreVendedor;
    k.referencia = l.referencia;
    k.provincia = l.provincia;
    k.monedaOrigen = l.monedaOrigen;
    k.monedaImpresion =
        l.monedaEmision == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
    k.cotizacion = m_p.cotizacion;
    for (std::size_t i = 0; i < k.comentarios.size(); ++i)
        k.comentarios[i] = Reemplazo(m_p.comentarios[i], l.cuota, l.meses).trimmed();
    k.renglones = c.renglones;
    for (const auto &[de, a] : {std::pair{&c.ml, &k.ml}, std::pair{&c.me, &k.me}})
        *a = {de->gravado,  de->noGravado,     de->iva,  de->noInscripto,
              de->internos, de->percepcionIva, de->total};
    k.tasasML = c.tasasML;
    k.tasasME = c.tasasME;
    k.percepciones = c.percepciones;
    k.control = e.comprobante.value(QStringLiteral("CONTROL")).toString();
    k.electronico = m_electronica;
    k.cae = e.comprobante.value(QStringLiteral("CAI")).toString();
    k.vencimientoCae = e.comprobante.value(QStringLiteral("VTOCAI")).toDate();
    k.motivo = e.motivo;
    k.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    k.correo = l.correo;
    return k;
}

Emitido Corrida::emito(const Lectura &l, const Comprobante &c, Contrato &contrato)
{
    ComprobantePendiente fila(ComprobantePendiente::Servicios);
    if (!fila.Preparo(kTitulo))
        return Emitido::NoRegistrado;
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
            return ComprobantePendiente::Datos{clave,   casilla,   numero,    l.codigo,
                                               l.letra, kNumerado, QString(), Sesion(e)};
        },
        kTitulo);
    if (!numerado)
        return Emitido::NoRegistrado;
    if (e.conCae) {
        switch (Autorizo(e, fila)) {
        case Autorizacion::Autorizada:
            break;
        case Autorizacion::Rechazada:
            return Emitido::Rechazado;
        case Autorizacion::SinRespuesta:
            return Emitido::Pendiente;
        }
    }
    const ImpresionServicios::Comprobante impreso = impresion(l, c, e);
    ImpresionServicios::DocumentoServicio documento(
        impreso, DatosGenerales.VariosPre == QLatin1String("S") ||
                     DatosGenerales.FactNum == QLatin1String("S"));
    if (m_imprime && !l.formato.isEmpty()) {
        // Printed before its posting: a print that did not come out keeps the voucher pending
        // under its number (and authorisation) for the next run, which posts it unprinted.
        const CorridaComprobante::Resultado papel = CorridaComprobante::ImprimoEnPapel(documento);
        if (papel.final == CorridaComprobante::Final::SinSalida ||
            papel.final == CorridaComprobante::Final::Cortada ||
            papel.final == CorridaComprobante::Final::SinTexto || !Reescribo(fila, e, kImpreso))
            return Emitido::Pendiente;
    }
    // Spooled and mailed once it stands: a voucher rolled back has left and told nothing.
    const bool spool = m_spool && !l.formato.isEmpty();
    // The voucher as its spool records and its renumbering name it.
    const SpoolServicios::Clave identidad{l.cliente, numero,  l.codigo,
                                          l.item,    l.letra, m_p.sucursal};
    const QStringList registros =
        spool ? SpoolServicios::Registros(identidad, documento) : QStringList();
    const bool mail = m_imprime || !m_electronica;
    std::function<bool()> anoto;
    if (spool)
        anoto = [&] { return SpoolServicios::Anoto(identidad, l.cuenta, kTitulo); };
    switch (Posteo(e, fila, anoto, [&] {
        if (spool && !SpoolServicios::Agrego(registros, kTitulo))
            SpoolServicios::Olvido(identidad, kTitulo);
        if (mail)
            CorridaComprobante::EnvioPorMail(documento, impreso.correo);
    })) {
    case Posteado::Si: {
        contrato.numero = numero;
        if (!m_confirma)
            return Emitido::Si;
        // Its printed number once it stands, in the transaction that renumbers the account.
        const NumeracionImpresa::Renumeracion dado =
            NumeracionImpresa::Renumero(identidad, l.cuenta, true, m_pido);
        if (dado.fin != NumeracionImpresa::Fin::Hecho)
            return Emitido::SinNumero;
        contrato.numero = dado.numero;
        return Emitido::Si;
    }
    case Posteado::YaFacturado:
        return Emitido::YaFacturado;
    case Posteado::No:
        break;
    }
    return Emitido::NoRegistrado;
}

Resultado Corrida::corro(const Avance &avance)
{
    Resultado r;
    InterruptoresDelRun interruptores;
    clsConexion &cn = *ConexionGestion;
    m_imprime = m_p.genera && m_p.imprime;
    m_electronica =
        m_p.genera && RutinasDorsel::VerificoSucursalElectronica(m_p.sucursal, QStringLiteral("A"));
    if (m_electronica) {
        // The electronic branch numbers by the program, on its own numbering, and prints
        // exactly when the tax authority's web service authorises each voucher.
        DatosGenerales.Sucursal = DatosGenerales.SucursalFE;
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.Autoimpresor = QStringLiteral("N");
        m_imprime = DatosGenerales.UsarWS == QLatin1String("S");
    }
    m_spool = m_p.genera && !m_imprime && !m_electronica;
    m_confirma = m_imprime && m_p.confirmaNumero && DatosGenerales.VariosPre == QLatin1String("N");
    m_pido = avance.numero;
    // A pre-printed voucher takes its printed number only once it has come out: until then the
    // internal branch numbers it, so that no form's number goes unused.
    if (m_confirma || (m_spool && DatosGenerales.VariosPre == QLatin1String("N")))
        m_sucursalNumeracion = kInterna;
    const QString hasta = m_p.clienteHasta.trimmed().leftJustified(7, u'z');
    if (m_spool && !SpoolServicios::Empiezo(kTitulo)) {
        r.interrumpido = true;
    } else if (m_p.genera) {
        r.reanudados = Reanudo(m_pido);
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("SE"), QStringLiteral("F"),
            m_p.clienteDesde + QStringLiteral(" - ") + hasta + QStringLiteral(" - ") +
                m_p.emision.toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("Facturacion Servicios"), QStringLiteral("SERVICIO"));
    }
    // The electronic run takes the customers with an electronic-invoice address.
    const QString electronicos =
        m_electronica ? QStringLiteral(" WHERE EXISTS (SELECT 1 FROM EMAILSCLTE WHERE "
                                       "EMAILSCLTE.CLIENTE=SERVICIO.CLIENTE AND "
                                       "EMAILSCLTE.TIPO='FE')")
                      : QString();
    QVariantList valores;
    const QString where =
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("SERVICIO.CLIENTE"),
                                         m_p.clienteDesde.trimmed(), hasta, electronicos, valores);
    Recordset rst;
    if (!r.interrumpido)
        RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT SERVICIO.* FROM SERVICIO") +
                                            electronicos + where +
                                            QStringLiteral(" ORDER BY SERVICIO.CLIENTE,"
                                                           "SERVICIO.ITEM"),
                                        valores, 3, 3, cn);
    // The rows the run holds for its length: the concepts' tax rows, whose rate table it built
    // at its start, and the branches it chose.
    const RutinasPemrin::FilasTablasRetenidas delRun(
        {QStringLiteral("SI021A"), QStringLiteral("SI261")});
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
        const PeriodosServicio::Contrato due{
            texto("MESREF"),  l.periodicidad, fecha("FECCONTRAT"), fecha("FECINICIO"),
            fecha("FECVENC"), l.mesLeido,     l.anioLeido};
        if (!PeriodosServicio::TipoAdmitido(m_p.tipos, l.tipo) ||
            !PeriodosServicio::PeriodicidadAdmitida(m_p.periodicidad, l.periodicidad) ||
            !PeriodosServicio::VenceEnPeriodo(due, m_p.mes, m_p.anio))
            continue;
        l.codigo = texto("CODMOV");
        l.condicion = texto("CONDVTA");
        l.vendedor = texto("VENDEDOR");
        l.monedaOrigen =
            texto("MONEDAORIG") == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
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

        Contrato contrato{
            l.cliente, {}, l.item, l.periodicidad, l.tipo.left(1), l.ultimaFactura, 0, 0,
            0,         {}, {}};
        // The settings rows a contract's voucher reads besides the run's (the customer's tax
        // condition, the code and its tax, the sale condition and the province), each asked of
        // the database once for it, however many of its steps look them up.
        const RutinasPemrin::FilasTablasRetenidas filas(
            {QStringLiteral("SI021C"), QStringLiteral("SI021I"), QStringLiteral("SI031"),
             QStringLiteral("SI081"), QStringLiteral("SI121")});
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
            case Emitido::Si:
                ++r.emitidos;
                break;
            case Emitido::YaFacturado:
                contrato.observacion = QStringLiteral("FACTURADO POR OTRO PUESTO");
                break;
            case Emitido::NoRegistrado:
                contrato.observacion = QStringLiteral("NO REGISTRADO");
                r.interrumpido = true;
                break;
            case Emitido::Rechazado:
                contrato.observacion = QStringLiteral("RECHAZADO POR A.F.I.P.");
                r.interrumpido = true;
                break;
            case Emitido::Pendiente:
                contrato.observacion = QStringLiteral("PENDIENTE: SE REGISTRA EN LA PROXIMA "
                                                      "FACTURACION");
                r.interrumpido = true;
                break;
            case Emitido::SinNumero:
                ++r.emitidos;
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
        c.renglones.push_back({recortado, 0, 0, 0, 0, 0, 0, 0});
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
            c.observacion =
                QStringLiteral("COD.IMPUESTOS ") + k.codigoImpuesto + QStringLiteral(" SIN BASE");
            continue;
        }
        ItemActual item;
        item.Unidades = 1;
        item.Precio = RedondeoDecimales(importe, reglas.decimalesPrecio);
        item.ListaConImpuestos =
            k.incluyeImpuestos == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        item.Tasa = qint16(impuestos.tasas[kSlotArticulo][0]);
        CalculoTotales(Operacion::Alta, item, articulo, vendedor, impuestos, c.percepciones, reglas,
                       totales);
        FilaItem fila;
        GuardoItemActual(item, reglas.decimalesImporte, fila);
        ItemActual enMonedas;
        CargoItemActual(fila, {}, {}, reglas.decimalesImporte, enMonedas);
        CalculoItemMonedas(enMonedas, reglas, acumulados, c.tasasML, c.tasasME);
        // A foreign voucher's own amounts are its foreign ones.
        ImpresionServicios::Renglon &r = c.renglones.back();
        r.tasaIva = impuestos.tasas[kSlotArticulo][1];
        r.tasaNoInscripto = impuestos.tasas[kSlotArticulo][2];
        r.numeroTasa = item.Tasa;
        // Its net with the taxes not shown apart, in the voucher's currency and the other.
        r.importeML =
            extranjera ? RutinasGenerales::RedondeoImportes(item.Neto * x.cotizacion) : item.Neto;
        r.importeME =
            extranjera ? item.Neto
                       : (x.cotizacion == 0
                              ? 0
                              : RutinasGenerales::RedondeoDosDecimales(item.Neto / x.cotizacion));
        r.noGravadoML = extranjera ? enMonedas.NoGravT1ME : enMonedas.NoGravT1;
        r.noGravadoME = extranjera ? enMonedas.NoGravT1 : enMonedas.NoGravT1ME;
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
        return extranjera
                   ? v
                   : (x.cotizacion == 0 ? 0
                                        : RutinasGenerales::RedondeoDosDecimales(v / x.cotizacion));
    };
    const AcumuladosComprobante &a = acumulados;
    c.ml = {a.GravadoML,
            a.NoGravadoML,
            a.IvaML,
            a.IvaNoInscriptoML,
            a.ImpuestoInternoML,
            local(percIva),
            local(percIb),
            local(totales.TotalComision),
            0};
    c.me = {a.GravadoME,
            a.NoGravadoME,
            a.IvaME,
            a.IvaNoInscriptoME,
            a.ImpuestoInternoME,
            otra(percIva),
            otra(percIb),
            otra(totales.TotalComision),
            0};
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
