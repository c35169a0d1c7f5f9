#include "ConfirmacionFactura.h"

#include "AFIPWSAutorizacion.h"
#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsCtacliWSFE.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresoraFiscal.h"
#include "ModificacionesControles.h"
#include "ModificacionesShopping.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRemitoElectronico.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "SesionGuardada.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <optional>
#include <utility>
#include <vector>

namespace SesionFacturacion {

namespace {

const QString &origenDe(Variante variante)
{
    switch (variante) {
    case Variante::Mostrador:
        return ComprobantePendiente::Mostrador;
    case Variante::Batch:
        return ComprobantePendiente::Batch;
    case Variante::Servicios:
        return ComprobantePendiente::Servicios;
    case Variante::Recepcion:
        return ComprobantePendiente::Recepcion;
    case Variante::Mayorista:
        break;
    }
    return ComprobantePendiente::Facturacion;
}

// The batch run prints on forms and never on the fiscal printer: its number is taken from the
// numbering row before printing, unless a pre-printed number is confirmed once printed, which
// the print run then asks.
ModoNumeracion modoBatch(const DatosPosteo &d)
{
    return DatosGenerales.VariosPre == QLatin1String("S") || !d.comprobante.confirmaNumeroImpreso
               ? ModoNumeracion::TomadoAhora
               : ModoNumeracion::AlImprimir;
}

bool conFormato(const DatosPosteo &d)
{
    return !d.comprobante.codigo.formato.isEmpty();
}

bool esExportacion(const DatosPosteo &d)
{
    return EsUno(d.cliente.letra, {"E", "Z"});
}

bool usaServicioElectronico(const DatosPosteo &d)
{
    return d.comprobante.comprobanteElectronico && DatosGenerales.UsarWS == QLatin1String("S");
}

// The state letters of a pending row: numbered only, its authorisation asked (and perhaps
// granted: the number is never given back unless refused), authorised, printed, paid.
const QString kNumerado = QStringLiteral("N");
const QString kSolicitado = QStringLiteral("S");
const QString kAutorizado = QStringLiteral("A");
const QString kImpreso = QStringLiteral("I");
const QString kCobrado = QStringLiteral("C");

// A cash sale pays for what it takes: an invoice, a ticket or an invoice-receipt whose sale
// condition asks for the means of payment.
bool conCobro(const DatosPosteo &d)
{
    return d.condicion.ingresaFormaPago == QLatin1String("S") &&
           EsUno(d.comprobante.codigo.tipo, {"FC", "TQ", "FO"});
}

// The wholesale sale takes its payment in its dialog before it is posted; the counter's was
// taken in its payment tab and checked before the number.
bool pideCobro(const DatosPosteo &d)
{
    return d.comprobante.variante == Variante::Mayorista && conCobro(d);
}

// A sale on credit of a customer who takes credit invoices prints them with the voucher: always
// ("S"), or ("V") above the company's minimum when due more than 30 days after its issue. A
// voucher the fiscal printer issued takes none, nor their numbers: they go with a voucher printed
// on forms.
bool llevaFacturasCredito(const DatosPosteo &d, ModoNumeracion modo)
{
    if (modo == ModoNumeracion::Fiscal || d.comprobante.codigo.tipo != QLatin1String("FC") ||
        !conFormato(d) || DatosGenerales.CodDoc.trimmed().isEmpty() ||
        !d.cabecera.aplicacion.trimmed().isEmpty() || d.condicion.saldoCero != QLatin1String("N") ||
        d.condicion.ingresaFormaPago != QLatin1String("N") ||
        !d.condicion.documento.trimmed().isEmpty())
        return false;
    ClsClientes cliente;
    cliente.setConexionActiva(*ConexionGestion);
    if (!cliente.Leer(d.cabecera.cliente.trimmed()))
        return false;
    const QString genera = cliente.GENERAFC().trimmed();
    if (genera == QLatin1String("S"))
        return true;
    double total = d.totales.TotalRecalculado;
    if (d.cabecera.monedaOrigen == QLatin1String("E"))
        total = RutinasGenerales::RedondeoDecimales(total * d.cabecera.cotizacion,
                                                    qint16(DatosGenerales.DecimalImporte));
    return genera == QLatin1String("V") && total > DatosGenerales.MinimoFC &&
           d.cabecera.fechaEmision.daysTo(d.cabecera.fechaVencimiento) > 30;
}

// Whether every one of these articles is there, asked in one statement for the voucher: the
// posting reads each line's article anyway, so a row by row read here would read it twice. The
// article's key is its number, so each one there counts once; an answer short of them (or a
// failed read) leaves the row by row read to tell which one is gone.
bool estanTodos(const std::vector<QString> &codigos)
{
    QVariantList valores;
    for (const QString &codigo : codigos)
        if (!codigo.isEmpty())
            if (const QVariant v = RutinasBaseDatos::ValorTexto(codigo); !valores.contains(v))
                valores << v;
    if (valores.isEmpty())
        return true;
    QStringList marcas;
    for (qsizetype i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral("?");
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT COUNT(DISTINCT NUMERO) AS CANTIDAD FROM ARTICULO WHERE "
                              "NUMERO IN (") +
                   marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
               valores, 0, 0, *ConexionGestion) != 0 &&
           rst.Fields(QStringLiteral("CANTIDAD")).toLongLong() == valores.size();
}

// The first row whose article is gone, each read as the posting reads it (with its message when
// `avisa`); nothing when every article the posting writes is still there. A voucher numbered or
// issued cannot be taken back, so one whose article was deleted meanwhile is refused first.
std::optional<int> articuloInexistente(const DatosPosteo &d, bool avisa)
{
    const std::vector<QString> codigos = ArticulosPosteados(d.lineas);
    if (estanTodos(codigos))
        return std::nullopt;
    for (int fila = 0; fila < int(codigos.size()); ++fila) {
        const QString &codigo = codigos[std::size_t(fila)];
        if (codigo.isEmpty())
            continue;
        ClsArticulo articulo;
        articulo.setConexionActiva(*ConexionGestion);
        if (!articulo.LeerParaVenta(codigo, avisa))
            return fila;
    }
    return std::nullopt;
}

} // namespace

bool ControlaQueHayaItems(const LineasComprobante &l)
{
    for (int fila = 0; fila <= l.UltimoItem; ++fila)
        if (!l.MatrizItems(fila, kItemArticulo).trimmed().isEmpty() &&
            l.FilasItems[std::size_t(fila)].Unidades != 0)
            return true;
    return false;
}

std::optional<SerieRepetida> BuscoSerieRepetida(const LineasComprobante &l)
{
    const auto series = [&](int fila) {
        QStringList s;
        const QString &todas = l.FilasItems[std::size_t(fila)].Series;
        for (qsizetype i = 0; i < todas.size(); i += 15) {
            const QString una = todas.mid(i, 15).trimmed();
            if (!una.isEmpty())
                s.append(una);
        }
        return s;
    };
    for (int j = 0; j <= l.UltimoItem; ++j) {
        const QString articulo = l.MatrizItems(j, kItemArticulo).trimmed();
        if (articulo.isEmpty() || l.FilasItems[std::size_t(j)].Series.trimmed().isEmpty())
            continue;
        const QStringList deJ = series(j);
        for (int i = 0; i <= l.UltimoItem; ++i) {
            if (i == j || l.MatrizItems(i, kItemArticulo).trimmed() != articulo)
                continue;
            const QStringList deI = series(i);
            for (const QString &s : deJ)
                if (deI.contains(s))
                    return SerieRepetida{s, i, j};
        }
    }
    return std::nullopt;
}

std::vector<int> OrdenoItems(const LineasComprobante &l, const QString &orden)
{
    std::vector<int> filas;
    std::vector<QString> claves;
    for (int fila = 0; fila <= l.UltimoItem; ++fila) {
        QString clave;
        if (orden == QLatin1String("N"))
            clave = l.MatrizItems(fila, kItemArticulo);
        else if (orden == QLatin1String("D"))
            clave = l.MatrizItems(fila, kItemDescripcion);
        else if (orden == QLatin1String("E"))
            clave = l.DatosItems(fila, kDatoEquivalencia);
        else if (orden == QLatin1String("A"))
            clave = l.MatrizItems(fila, kItemArticulo).leftJustified(20) +
                    l.FilasItems[std::size_t(fila)].Despacho.leftJustified(12) +
                    l.FilasItems[std::size_t(fila)].Partida.leftJustified(12);
        else
            clave = QString::number(fila + 1).rightJustified(3, QLatin1Char('0'));
        filas.push_back(fila);
        claves.push_back(clave.trimmed());
    }
    // Shell's sort over the gaps 1, 4, 13, 40, ...: an equal key is never moved past another,
    // so that rows of one key keep the order they were entered in as far as the gaps allow.
    const std::size_t n = filas.size();
    std::size_t salto = 1;
    while (salto < n)
        salto = 3 * salto + 1;
    while (salto > 1) {
        salto /= 3;
        for (std::size_t i = salto; i < n; ++i) {
            const QString clave = claves[i];
            const int fila = filas[i];
            std::size_t j = i;
            while (j >= salto && claves[j - salto] > clave) {
                claves[j] = claves[j - salto];
                filas[j] = filas[j - salto];
                j -= salto;
            }
            claves[j] = clave;
            filas[j] = fila;
        }
    }
    return filas;
}

ModoNumeracion ModoDeNumeracion(const QString &formato, bool impresoraFiscal,
                                const QString &preimpresa, const QString &tipoComprobante,
                                const QString &pais, const QString &pideNumero)
{
    if (formato.isEmpty())
        return ModoNumeracion::Tecleado;
    if (impresoraFiscal)
        return ModoNumeracion::Fiscal;
    if (preimpresa == QLatin1String("S") ||
        (tipoComprobante == QLatin1String("TQ") && pais == QLatin1String("P")))
        return ModoNumeracion::TomadoAhora;
    if (pideNumero == QLatin1String("S"))
        return ModoNumeracion::Pedido;
    return ModoNumeracion::AlImprimir;
}

QString ClaveNumeracion(const DatosPosteo &d)
{
    return QStringLiteral("SI091") + d.comprobante.codigo.tipoImpresion +
           d.cabecera.sucursal.trimmed().rightJustified(4, QLatin1Char('0')) + d.cliente.letra;
}

void LlenoPedidoCAE(const DatosPosteo &d, ClsCtacliWSFE &r)
{
    r.Limpiar();
    r.CLIENTE = d.cliente.cuenta;
    r.NROREALCLI = d.cabecera.cliente.trimmed();
    r.Letra = d.cliente.letra;
    r.NroReal = d.confirmacion.numeroComprobante;
    r.FECEMISION = d.cabecera.fechaEmision;
    r.FECVENC = d.cabecera.fechaVencimiento;
    r.CODIGO = d.cabecera.codigo;
    r.Cuit = d.cliente.cuit;
    r.IMPUESTO = d.cliente.impuesto;
    r.IMPUESTOAFIP = d.cliente.condicionIvaAfip;
    ClsClientes cliente;
    cliente.setConexionActiva(*ConexionGestion);
    if (cliente.Leer(d.cabecera.cliente.trimmed()))
        r.CodigoCUIT = cliente.CodigoCUIT();
}

bool ObtenerCAE(DatosPosteo &d, QString &motivo, bool &rechazado)
{
    ClsCtacliWSFE r;
    LlenoPedidoCAE(d, r);
    // Only an answer sets it: a service that did not answer leaves it empty.
    r.Resultado.clear();
    const double cotizacion = d.cabecera.cotizacion;
    const qint16 decimales = qint16(DatosGenerales.DecimalImporte);
    const bool extranjera = d.cabecera.monedaOrigen == QLatin1String("E");
    const TotalesComprobante &t = d.totales;
    const auto aLocal = [&](double v) {
        return extranjera ? RutinasGenerales::RedondeoDecimales(v * cotizacion, decimales) : v;
    };
    bool autorizado = false;
    if (!esExportacion(d)) {
        // The voucher's components from its lines, in local currency, adjusted so that they
        // add up to its total to the cent.
        double gravado = 0, noGravado = 0, iva = 0, noInscripto = 0, interno = 0, percIva = 0;
        for (int fila = 0; fila <= d.lineas.UltimoItem; ++fila) {
            const FilaItem &f = d.lineas.FilasItems[std::size_t(fila)];
            if (!d.lineas.EnUso(fila) ||
                (f.Unidades == 0 &&
                 d.lineas.DatosItems(fila, kDatoModificaDescripcion) == QLatin1String("N")))
                continue;
            gravado += f.GravT1;
            noGravado += f.NoGravT1;
            iva += f.IvaT1;
            noInscripto += f.IvaNoIT1;
            interno += f.ImpInt;
            percIva += f.PercIva;
        }
        const auto aExtranjera = [&](double v) {
            return extranjera || cotizacion == 0
                       ? (extranjera ? v : 0)
                       : RutinasGenerales::RedondeoDecimales(v / cotizacion, 2);
        };
        const auto componentes = [&](const std::function<double(double)> &en) {
            RutinasDorsel::ComponentesComprobante c;
            c.total = en(t.TotalComprobante);
            c.gravado = en(gravado);
            c.noGravado = en(noGravado);
            c.iva = en(iva);
            c.noInscripto = en(noInscripto);
            c.impuestoInterno = en(interno);
            c.percepcionIva = en(percIva);
            c.percepcionIngresosBrutos = en(t.TotalLinea[kLineaPercepcionIibb]);
            return c;
        };
        RutinasDorsel::ComponentesComprobante ml = componentes(aLocal);
        RutinasDorsel::ComponentesComprobante me = componentes(aExtranjera);
        const double minimo = d.cliente.condicionIvaAfip == QLatin1String("07")
                                  ? DatosGenerales.MinimoIVARG212
                                  : DatosGenerales.MinimoPerc;
        if ((d.cabecera.aplicacion.trimmed().isEmpty() ||
             d.comprobante.percepcionIvaAplicada == 0) &&
            ml.percepcionIva <= minimo)
            ml.percepcionIva = me.percepcionIva = 0;
        ArregloLineas tasasML = d.tasasML;
        ArregloLineas tasasME = d.tasasME;
        RutinasDorsel::AjustoRedondeoTasas(tasasML, tasasME, ml, me);
        autorizado = AFIPWS::SolicitoCAE(
            r, {ml.total, ml.gravado, ml.noGravado, ml.iva, ml.noInscripto, ml.percepcionIva});
    } else {
        ClsClientes cliente;
        cliente.setConexionActiva(*ConexionGestion);
        cliente.Leer(d.cabecera.cliente.trimmed());
        r.setRazonSocial(d.cliente.razonSocial.trimmed());
        r.CODPAIS = cliente.Propiedad(QStringLiteral("CODPAIS")).toString();
        r.IDIOMACOMP = cliente.Propiedad(QStringLiteral("IDIOMACOMP")).toString();
        r.IDTRIBUTARIA1 = cliente.Propiedad(QStringLiteral("IDTRIBUTARIA1")).toString();
        r.IDTRIBUTARIA2 = cliente.Propiedad(QStringLiteral("IDTRIBUTARIA2")).toString();
        r.MONEDAEXPORTACION = cliente.MONEDAEXPORTACION();
        r.PAISENT = d.cabecera.paisEntrega;
        r.setCONDVENTA(d.condicion.nombre.trimmed());
        r.DESPACHO = d.despachoExportacion;
        r.INCOTERMS = d.cabecera.incoterms;
        r.TIPOEXPORTACION = d.cabecera.tipoExportacion;
        r.setComentario(d.comprobante.comentario);
        r.Cotizacion = cotizacion;
        r.setDOMICILIO(d.cliente.direccion.trimmed() + QLatin1Char(' ') +
                       d.cliente.codPostal.trimmed() + QLatin1Char(' ') +
                       d.cliente.localidad.trimmed());
        if (!d.comprobante.caiAplicado.isEmpty()) {
            r.APLICADO = d.cabecera.aplicacionS + d.cabecera.aplicacion;
            r.CODAPLICADO = d.comprobante.codigoAplicado;
        }
        int k = 0;
        for (int fila : OrdenoItems(d.lineas, DatosGenerales.Orden)) {
            const FilaItem &f = d.lineas.FilasItems[std::size_t(fila)];
            if (!d.lineas.EnUso(fila) ||
                (f.Unidades == 0 &&
                 d.lineas.DatosItems(fila, kDatoModificaDescripcion) == QLatin1String("N")))
                continue;
            r.setITCODIGO(k, d.lineas.MatrizItems(fila, kItemArticulo).trimmed());
            r.setITDESCRIPCION(k, d.lineas.MatrizItems(fila, kItemDescripcion).trimmed());
            r.setITPRESENTACION(k, d.lineas.MatrizItems(fila, kItemPresentacion).trimmed());
            r.setITCANTIDAD(k, f.Unidades);
            if (f.Unidades != 0)
                r.setITPRECIO(k,
                              RutinasGenerales::RedondeoDecimales(f.Total / f.Unidades, decimales));
            r.setITIMPORTE(k, f.Total);
            ++k;
        }
        r.TOTALML = t.TotalComprobante;
        autorizado = AFIPWS::SolicitoCAEExportacion(r);
    }
    rechazado = !autorizado && AFIPWS::Rechazado(r);
    if (autorizado) {
        motivo = r.Motivo;
        d.confirmacion.cai = r.Cai;
        d.confirmacion.vencimientoCai = r.VTOCAI;
    }
    return autorizado;
}

void RegistroWSFE(const DatosPosteo &d)
{
    ClsCtacliWSFE r;
    LlenoPedidoCAE(d, r);
    AFIPWS::ReservoComprobanteWSFE(r);
}

ConfirmacionFactura::ConfirmacionFactura(ServiciosImpresionFactura impresion,
                                         DialogosConfirmacion dialogos, Variante variante)
    : m_impresion(ConImpresionNula(std::move(impresion))), m_dialogos(std::move(dialogos)),
      m_variante(variante), m_fila(origenDe(variante))
{
}

ConfirmacionFactura::~ConfirmacionFactura() = default;

void ConfirmacionFactura::Suelto()
{
    m_fila.Suelto();
    m_impresoGuardado = false;
    m_solicitado = false;
    m_etapa = Etapa::Libre;
    m_control.clear();
    m_clave.clear();
    m_casilla = 1;
    m_prorrateo = false;
    m_retenido = {};
}

FinConfirmacion ConfirmacionFactura::detengo(const char *foco, int pestania)
{
    // Nothing is held: the next Accept starts from the window's voucher, which the export
    // pro-rating has not touched.
    if (m_etapa == Etapa::Libre)
        m_prorrateo = false;
    m_foco = foco == nullptr ? QString() : QString::fromLatin1(foco);
    m_pestania = pestania;
    return FinConfirmacion::Detenida;
}

bool ConfirmacionFactura::controlo(DatosPosteo &d)
{
    using Dialogos::Icono;
    const QString &titulo = d.titulo;
    const QString &tipo = d.comprobante.codigo.tipo;
    const double total = d.totales.TotalComprobante;
    // A code without a sign posts nothing: refused before it takes a number.
    if (d.comprobante.codigo.signo.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("El Código de Movimiento no tiene signo: el comprobante "
                                        "no se puede registrar."),
                         Icono::Critico, titulo);
        detengo();
        return false;
    }
    // A code whose format has no copies would be numbered and posted unprinted.
    if (!ImpresoraFiscalTerminal) {
        if (const QString sinCopias = m_impresion.SinCopias(d); !sinCopias.isEmpty()) {
            Dialogos::MsgBox(sinCopias, Icono::Critico, titulo);
            detengo();
            return false;
        }
    }
    if (batch())
        return controloBatch(d);
    if (mostrador()) {
        if (const QString rechazo = CondicionQueNoCorresponde(d.cabecera.condicion, d.condicion,
                                                              d.comprobante.codigo.condicionVenta);
            !rechazo.isEmpty()) {
            Dialogos::MsgBox(rechazo, Icono::Exclamacion, titulo);
            detengo("COMCondCompra", 0);
            return false;
        }
    } else if (!RutinasGenerales::ControloVencimiento(d.cabecera.fechaEmision,
                                                      d.cabecera.fechaVencimiento)) {
        detengo("TXTFecVencimiento", 0);
        return false;
    }
    if (d.cabecera.operacion.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Tipo de Operación erronea"), Icono::Informacion, titulo);
        detengo("COMOperacion", 0);
        return false;
    }
    if (ImpresoraFiscalTerminal && conFormato(d) &&
        d.comprobante.codigo.tipoImpresion != QLatin1String("RE") && total <= 0) {
        Dialogos::MsgBox(QStringLiteral("No se pueden emitir comprobantes cuyo Total sea Menor o "
                                        "Igual a Cero por la Impresora Fiscal."),
                         Icono::Critico, titulo);
        detengo();
        return false;
    }
    if (!(ImpresoraFiscalTerminal && conFormato(d)) &&
        EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"}) && total <= 0 &&
        Dialogos::MsgBox(QStringLiteral("El TOTAL del comprobante que quiere confirmar es CERO o "
                                        "menor que CERO, está seguro que desea continuar ?"),
                         Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        detengo();
        return false;
    }
    if (!ControlaQueHayaItems(d.lineas) &&
        Dialogos::MsgBox(QStringLiteral("El Comprobante que quiere confirmar NO tiene Items o "
                                        "todas las Cantidades son CERO, está seguro que desea "
                                        "continuar ?"),
                         Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        detengo();
        return false;
    }
    if (const auto repetida = BuscoSerieRepetida(d.lineas)) {
        Dialogos::MsgBox(QStringLiteral("El numero de serie ") + repetida->serie +
                             QStringLiteral(" del item ") +
                             d.lineas.MatrizItems(repetida->fila, kItemNumero).trimmed() +
                             QStringLiteral("\r\nse repite en el item ") +
                             d.lineas.MatrizItems(repetida->repetida, kItemNumero).trimmed(),
                         Icono::Critico, titulo);
        detengo("Tabla", pestaniaItems());
        return false;
    }
    if (conFormato(d) && !ImpresoraFiscalTerminal && !d.comprobante.comprobanteElectronico &&
        RutinasDorsel::ControloVencimientoCAI(d.cabecera.sucursal, d.cabecera.fechaEmision,
                                              DatosGenerales.PAIS) == 7) {
        detengo();
        return false;
    }
    if (mostrador())
        return articulosYFondos(d, [this](DatosPosteo &v) { return cobroMostrador(v); });
    if (esExportacion(d)) {
        ClsClientes cliente;
        cliente.setConexionActiva(*ConexionGestion);
        cliente.Leer(d.cabecera.cliente.trimmed());
        const bool pesos = cliente.MONEDAEXPORTACION().trimmed() == QLatin1String("PES");
        const bool local = d.cabecera.monedaOrigen == QLatin1String("L");
        if (local != pesos) {
            Dialogos::MsgBox(QStringLiteral("La moneda de origen no se corresponde con la moneda "
                                            "de exportación del cliente."),
                             Icono::Informacion, titulo);
            detengo(nullptr, 0);
            return false;
        }
        d.cliente.paisEntrega = d.cabecera.paisEntrega;
        if (d.cabecera.tipoExportacion.trimmed().isEmpty()) {
            detengo("COMTipoExportacion", 3);
            return false;
        }
        if (d.cabecera.incoterms.trimmed().isEmpty()) {
            detengo("COMIncoterms", 3);
            return false;
        }
    }
    if (DatosGenerales.NMOD == QLatin1String("PELN") &&
        !Modificaciones::ValidoContrato(d.cabecera.referencia, true)) {
        detengo("TXTNroReferencia", 0);
        return false;
    }
    return true;
}

bool ConfirmacionFactura::articulosYFondos(DatosPosteo &d,
                                           const std::function<bool(DatosPosteo &)> &cobro)
{
    // Nothing is numbered that the posting would write short of an item, nor a payment whose
    // fund movement could not balance.
    if (const auto fila = articuloInexistente(d, false)) {
        Dialogos::MsgBox(
            QStringLiteral("El artículo ") + d.lineas.MatrizItems(*fila, kItemArticulo).trimmed() +
                QStringLiteral(" del item ") + d.lineas.MatrizItems(*fila, kItemNumero).trimmed() +
                QStringLiteral(" ya no existe: el comprobante no se puede "
                               "registrar."),
            Dialogos::Icono::Critico, d.titulo);
        detengo("Tabla", pestaniaItems());
        return false;
    }
    if (!cobro(d))
        return false;
    if (d.cobro.importeCobrado != 0 && !GrabacionComprobante(d).CuentasDeFondosDefinidas()) {
        detengo();
        return false;
    }
    return true;
}

bool ConfirmacionFactura::controloBatch(DatosPosteo &d)
{
    // The run asks nothing of a voucher it built: an empty one is never emitted, and the
    // branch's authorisation codes were checked at its start. Its payment is taken before the
    // number, so that the funds accounts it needs are known while nothing is numbered yet.
    return articulosYFondos(d, [this](DatosPosteo &v) {
        if (!conCobro(v)) {
            v.cobro = {};
            return true;
        }
        if (m_dialogos.PidoCobro && m_dialogos.PidoCobro(v))
            return true;
        detengo();
        return false;
    });
}

bool ConfirmacionFactura::cobroMostrador(DatosPosteo &d)
{
    using Dialogos::Icono;
    CobroContado &cobro = d.cobro;
    if (!conCobro(d)) {
        cobro = {};
        return true;
    }
    CobroFacturacion::Cobro &tab = cobro.tab;
    const double total = d.totales.TotalComprobante;
    const bool saldoCero = d.condicion.saldoCero == QLatin1String("S");
    tab.total = total;
    // The lines' amounts already stand in the tab's total of lines: none is added again.
    const auto recalculo = [&tab] { return CobroFacturacion::Calculo(tab, 0, 0, 1); };
    CobroFacturacion::Totales t = recalculo();
    if (saldoCero && total != 0 && t.cobrado == 0) {
        tab.efectivoML = tab.Local()
                             ? total
                             : RutinasGenerales::RedondeoDecimales(
                                   total * tab.cotizacion, qint16(DatosGenerales.DecimalImporte));
        t = recalculo();
    }
    const auto falta = [&](const char *texto) {
        Dialogos::MsgBox(QString::fromUtf8(texto), Icono::Informacion, d.titulo);
        detengo("TXTEfectivoML", 1);
        return false;
    };
    if (t.cobrado == 0 && total != 0)
        return falta("No se ha ingresado la cobranza del comprobante, Ingrese los Medios de Pago.");
    if (t.saldo > 0 && saldoCero)
        return falta("No se ha cobrado totalmente el comprobante, Ingrese los Medios de Pago.");
    // What was given beyond the total goes back as change: the cash is lowered by it.
    if (saldoCero && total != 0 && t.saldo != 0) {
        CobroFacturacion::SaldoEnEfectivo(tab);
        t = recalculo();
    }
    if (tab.importeNC != 0 && Barrada(d.comprobante.opciones, 25) &&
        (Dialogos::MsgBox(QStringLiteral("Ud. No esa habilitado para Ingresar Importe de Nota de "
                                         "Crédito.\r\nDesea que un superior apruebe el Importe "
                                         "Ingresado ?"),
                          Icono::Pregunta, d.titulo, Dialogos::Botones::SiNo,
                          Dialogos::Respuesta::No) != Dialogos::Respuesta::Si ||
         !m_dialogos.ApruebaSuperior || !m_dialogos.ApruebaSuperior(QStringLiteral("INC")))) {
        detengo("TXTImporteNC", 1);
        return false;
    }
    cobro.importeCobrado = t.cobrado;
    cobro.efectivoML = tab.efectivoML;
    cobro.efectivoME = tab.efectivoME;
    cobro.importeNC = tab.importeNC;
    cobro.bonosNacionales =
        CobroFacturacion::BonoEnLocal(tab.bonoNac, tab.cotizacion1, tab.cotizacion);
    cobro.bonosProvinciales =
        CobroFacturacion::BonoEnLocal(tab.bonoProv, tab.cotizacion2, tab.cotizacion);
    return true;
}

void ConfirmacionFactura::pidoDatos(DatosPosteo &d)
{
    // The batch run's invoice carries what its documents hold: no dialog asks for more.
    if (batch())
        return;
    Comprobante &k = d.comprobante;
    if (DatosGenerales.NMOD == QLatin1String("DEZU")) {
        std::array<QString, 4> &transporte = d.confirmacion.transporteDatos;
        transporte = {};
        if (k.codigo.tipoImpresion == QLatin1String("RE") && m_dialogos.PidoTransporte) {
            m_dialogos.PidoTransporte(transporte);
            for (QString &t : transporte)
                t = t.trimmed();
        }
    }
    if (!k.datosOcasionalPedidos &&
        (!mostrador() || k.codigo.tipoImpresion != QLatin1String("RE") || conFormato(d))) {
        ClsClientes cliente;
        cliente.setConexionActiva(*ConexionGestion);
        cliente.Leer(d.cabecera.cliente.trimmed());
        const QString &modo = DatosGenerales.DomEntrega;
        const bool conEntrega =
            (modo == QLatin1String("S") ||
             (modo == QLatin1String("C") && cliente.CONFENT() == QLatin1String("S"))) &&
            d.cabecera.remito.trimmed().isEmpty();
        if (m_dialogos.PidoDatosOcasional)
            m_dialogos.PidoDatosOcasional(d,
                                          conEntrega ? QStringLiteral("CE") : QStringLiteral("C"));
        k.datosOcasionalPedidos = true;
    }
    if (mostrador()) {
        if (conFormato(d) && !k.comentarioPedido &&
            DatosGenerales.Comentario != QLatin1String("N")) {
            k.comentarioPedido = true;
            if (m_dialogos.PidoComentario)
                m_dialogos.PidoComentario(k.comentario);
        }
        return;
    }
    if (conFormato(d) && !k.comentarioPedido) {
        k.comentarioPedido = true;
        if (DatosGenerales.NMOD != QLatin1String("TOLN")) {
            if (m_dialogos.PidoComentario)
                m_dialogos.PidoComentario(k.comentario);
            if (DatosGenerales.NMOD == QLatin1String("BEFU")) {
                auto &pie = d.confirmacion.comentarioExportacion[1];
                pie = {};
                if (m_dialogos.PidoComentarioPie)
                    m_dialogos.PidoComentarioPie(pie);
            }
        } else if (d.cliente.letra == QLatin1String("E")) {
            // The export's own lines, then the comment with the three amounts' captions first;
            // the voucher's comment stays as it was.
            auto &lineas = d.confirmacion.comentarioExportacion;
            lineas = {};
            if (m_dialogos.PidoComentarioExportacion)
                m_dialogos.PidoComentarioExportacion(lineas);
            for (auto &lista : lineas)
                for (QString &linea : lista)
                    linea = linea.trimmed();
            QString montos = QStringLiteral("Valor FOB        :\r\nFlete            :\r\n"
                                            "Seguro transporte:");
            if (m_dialogos.PidoComentario)
                m_dialogos.PidoComentario(montos);
        }
    }
    if (esExportacion(d))
        ProrrateoBrindel(d, m_prorrateo);
}

ComprobantePendiente::Datos ConfirmacionFactura::filaPendiente(const DatosPosteo &d,
                                                               const QString &clave, int casilla,
                                                               const QString &estado) const
{
    return {clave,
            casilla,
            d.confirmacion.numeroComprobante,
            d.cabecera.codigo,
            d.cliente.letra,
            estado,
            m_control,
            SesionEnTexto(d)};
}

bool ConfirmacionFactura::actualizoPendiente(const DatosPosteo &d, const QString &estado)
{
    const ComprobantePendiente::Datos fila = filaPendiente(d, m_clave, m_casilla, estado);
    // A row that holds the voucher as it stands is left alone: a step that changed nothing (no
    // delivery note taken with the number, say) would write the whole voucher's text again and
    // commit it for nothing. The row is this object's while it lives: no other workstation
    // takes it meanwhile.
    if (m_fila.Tiene() && fila == m_fila.Leido())
        return true;
    if (m_fila.Actualizo(fila, d.titulo))
        return true;
    if (m_fila.PorOtroPuesto())
        otroPuesto(d);
    return false;
}

void ConfirmacionFactura::otroPuesto(const DatosPosteo &d)
{
    Dialogos::MsgBox(QStringLiteral("El comprobante ") + d.confirmacion.numeroComprobante +
                         QStringLiteral(" ya fue registrado por otro puesto."),
                     Dialogos::Icono::Informacion, d.titulo);
    Suelto();
    m_registradoPorOtro = true;
}

bool ConfirmacionFactura::Cancelo(const QString &titulo)
{
    if (m_etapa == Etapa::Libre)
        return true;
    if (m_etapa == Etapa::Numerado && !m_solicitado) {
        DatosPosteo d = m_retenido;
        return devuelvo(d);
    }
    if (m_etapa == Etapa::Numerado) {
        // Its authorisation was asked and went unanswered: the authority may have granted the
        // number, so it is asked again, and only a refusal gives the number back.
        DatosPosteo d = m_retenido;
        FinConfirmacion fin = FinConfirmacion::Retenida;
        if (autorizo(d, fin)) {
            armoCodigoBarras(d);
            m_retenido = d;
        }
        m_registradoPorOtro = false;
        if (m_etapa == Etapa::Libre)
            return true; // refused and given back, or posted by another workstation
        if (m_etapa == Etapa::Numerado) {
            Dialogos::MsgBox(QStringLiteral("La autorización del comprobante ") +
                                 m_retenido.confirmacion.numeroComprobante +
                                 QStringLiteral(" no tuvo respuesta: el número queda reservado "
                                                "hasta que el servicio responda. Acepte de nuevo "
                                                "para pedirla."),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
    }
    Dialogos::MsgBox(QStringLiteral("El comprobante ") + m_retenido.confirmacion.numeroComprobante +
                         QStringLiteral(" ya fue emitido: no puede cancelarse, se registra con "
                                        "Aceptar."),
                     Dialogos::Icono::Exclamacion, titulo);
    return false;
}

FinConfirmacion ConfirmacionFactura::termino(const DatosPosteo &d, FinConfirmacion fin)
{
    if (std::exchange(m_registradoPorOtro, false))
        return FinConfirmacion::Registrada;
    if (fin == FinConfirmacion::Detenida)
        return detengo();
    if (m_etapa != Etapa::Libre)
        m_retenido = d;
    return fin;
}

bool ConfirmacionFactura::devuelvo(DatosPosteo &d)
{
    ConfirmacionComprobante &c = d.confirmacion;
    Transaccion devolucion(*ConexionGestion);
    RutinasDorsel::DevuelvoNumero(m_clave, m_casilla, c.numeroComprobante, 1);
    if (!m_fila.Borro(d.titulo) || !devolucion.commit()) {
        m_retenido = d;
        return false;
    }
    c.numeroComprobante.clear();
    Suelto();
    return true;
}

bool ConfirmacionFactura::autorizo(DatosPosteo &d, FinConfirmacion &fin)
{
    fin = FinConfirmacion::Retenida;
    // Once asked, the number may be authorised whatever answer arrives: the row says so before
    // the request leaves, and the number is then never given back but on a refusal.
    if (!actualizoPendiente(d, kSolicitado)) {
        m_retenido = d;
        return false;
    }
    m_solicitado = true;
    if (m_dialogos.MuestroNumero)
        m_dialogos.MuestroNumero(d);
    QString motivo;
    bool rechazado = false;
    const bool autorizado = ObtenerCAE(d, motivo, rechazado);
    if (m_dialogos.CierroNumero)
        m_dialogos.CierroNumero();
    if (!autorizado) {
        // Only a refusal gives the number back; a service that did not answer keeps it, and
        // the next Accept asks again (the log answers a repeat without a call).
        if (rechazado && devuelvo(d)) {
            fin = FinConfirmacion::Detenida;
            return false;
        }
        m_retenido = d;
        return false;
    }
    d.confirmacion.motivoCae = motivo;
    m_etapa = Etapa::Autorizado;
    m_retenido = d;
    return actualizoPendiente(d, kAutorizado);
}

void ConfirmacionFactura::armoCodigoBarras(DatosPosteo &d)
{
    ConfirmacionComprobante &c = d.confirmacion;
    c.codigoBarrasFiscal = RutinasDorsel::ArmoCodigoBarrasFiscal(
        d.cabecera.codigo, d.cliente.letra, c.numeroComprobante, d.cabecera.fechaEmision,
        d.cliente.cuit, d.totales.TotalRecalculado, d.cabecera.cotizacion, d.cabecera.monedaOrigen,
        d.cabecera.monedaImpresion, c.cai, c.vencimientoCai, DatosGenerales.PAIS,
        RutinasGenerales::DecimalesDeLaEmpresa());
}

bool ConfirmacionFactura::remitoConFactura(DatosPosteo &d)
{
    ConfirmacionComprobante &c = d.confirmacion;
    Comprobante &k = d.comprobante;
    c.imprimeRemito = QStringLiteral("N");
    // A code without a print format prints no delivery note, and takes no number for one.
    if (k.tipoPedido == QLatin1String("R") || d.condicion.saldoCero == QLatin1String("S") ||
        k.codigo.tipoImpresion == QLatin1String("RE") || k.comprobanteElectronico ||
        k.codigo.formato.trimmed().isEmpty())
        return true;
    // Of the customer's wide row only its delivery-note copies count here.
    Recordset copias;
    RutinasBaseDatos::AbroRecordset(
        copias, QStringLiteral("SELECT COPIASREM FROM CLIENTES WHERE NUMERO = ?"),
        {RutinasBaseDatos::ValorTexto(d.cabecera.cliente.trimmed())}, 0, 0, *ConexionGestion);
    const bool conCopias = copias.Abierto() && !copias.Eof() &&
                           copias.Texto(QStringLiteral("COPIASREM")).trimmed().toInt() != 0;
    copias.Close();
    if (!conCopias)
        return true;
    // The first copy printed without values and not sent by mail is the delivery note's.
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE LIKE ? ORDER BY CLAVE"),
        {QString(QStringLiteral("SI141") + k.codigo.tipo + k.codigo.formato + QLatin1Char('%'))}, 0,
        0, *ConexionGestion);
    bool conRemito = false;
    for (; !rst.Eof() && !conRemito; rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        conRemito = En(funcion, 16) == QLatin1String("N") && En(funcion, 71) != QLatin1String("S");
    }
    rst.Close();
    if (!conRemito)
        return true;
    const QString sucursal = d.cabecera.sucursal.trimmed().rightJustified(4, QLatin1Char('0'));
    const QString letra = RutinasDorsel::ObtengoLetraRemito();
    if (DatosGenerales.VariosPre == QLatin1String("S")) {
        QString clave = QStringLiteral("SI091RE") + sucursal + letra;
        int casilla = k.codigo.numerador;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (numero.isEmpty())
            return false;
        k.numeroRemito = sucursal + numero;
    } else if (DatosGenerales.FactNum == QLatin1String("S") && !batch()) {
        // The batch run's print asks it, before the first invoice copy.
        if (!m_dialogos.PidoNumero)
            return false;
        DatosPosteo remito = d;
        remito.comprobante.codigo.tipoImpresion = QStringLiteral("RE");
        remito.comprobante.codigo.grupoFacturas = QStringLiteral("N");
        remito.cliente.letra = letra;
        const auto elegido = m_dialogos.PidoNumero(remito, false);
        if (!elegido || elegido->numero.trimmed().isEmpty() ||
            RutinasDorsel::ControloNumeroRealDuplicado(d.cliente.cuenta, elegido->numero,
                                                       QStringLiteral("RE"), letra, true))
            return false;
        k.numeroRemito = elegido->numero;
    }
    c.imprimeRemito = QStringLiteral("S");
    return true;
}

bool ConfirmacionFactura::numero(DatosPosteo &d, ModoNumeracion modo, FinConfirmacion &fin)
{
    fin = FinConfirmacion::Detenida;
    ConfirmacionComprobante &c = d.confirmacion;
    QString clave = ClaveNumeracion(d);
    int casilla = d.comprobante.codigo.numerador;
    const auto duplicado = [&](bool real, bool avisa = true) {
        if (RutinasDorsel::ControloNumeroDuplicado(
                QStringLiteral("C"), d.cliente.cuenta, c.numeroComprobante, d.cabecera.codigo,
                d.cabecera.aplicacionS + d.cabecera.aplicacion, d.comprobante.codigoAplicado,
                d.cabecera.cliente, d.cabecera.fechaEmision, d.cliente.letra,
                d.comprobante.codigo.tipo, avisa, DatosGenerales.PAIS))
            return true;
        return real && RutinasDorsel::ControloNumeroRealDuplicado(
                           d.cliente.cuenta, c.numeroComprobante,
                           d.comprobante.codigo.tipoImpresion, d.cliente.letra, avisa);
    };
    switch (modo) {
    case ModoNumeracion::Fiscal:
        return true;
    case ModoNumeracion::AlImprimir:
        return remitoConFactura(d);
    case ModoNumeracion::TomadoAhora: {
        // The number and the pending row that keeps it go in one short transaction: a crash
        // right after it leaves the row, which the next opening gives back or posts.
        bool repetido = false;
        const bool tomado = PosteoDocumento::Numero(
            m_fila,
            [&] {
                const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
                if (numero.isEmpty())
                    return false;
                c.numeroComprobante =
                    d.cabecera.sucursal.trimmed().rightJustified(4, QLatin1Char('0')) + numero;
                // A duplicate rolls the number back with the transaction: the counter stays as
                // it was.
                repetido = duplicado(true, false);
                return !repetido;
            },
            [&] { return filaPendiente(d, clave, casilla, kNumerado); }, d.titulo);
        if (!tomado) {
            // Told once the numbering row is let go: other workstations' numbering does not
            // wait on the user's answer.
            if (repetido)
                duplicado(true);
            c.numeroComprobante.clear();
            return false;
        }
        m_etapa = Etapa::Numerado;
        m_clave = clave;
        m_casilla = casilla;
        if (DatosGenerales.NMOD == QLatin1String("GISP") && !usaServicioElectronico(d) &&
            m_dialogos.ConfirmoNumero && !m_dialogos.ConfirmoNumero(d)) {
            if (!devuelvo(d))
                fin = FinConfirmacion::Retenida;
            return false;
        }
        if (usaServicioElectronico(d) && !autorizo(d, fin))
            return false;
        armoCodigoBarras(d);
        // The delivery note's number, taken from its counter, is kept with the voucher in the
        // same transaction; one that cannot be numbered ends the run, and the invoice's number
        // goes back unless it was authorised.
        bool remito = false;
        {
            std::optional<Transaccion> t;
            if (DatosGenerales.VariosPre == QLatin1String("S"))
                t.emplace(*ConexionGestion);
            remito = remitoConFactura(d);
            if (remito &&
                (!actualizoPendiente(d, m_etapa == Etapa::Autorizado ? kAutorizado : kNumerado) ||
                 (t && !t->commit()))) {
                // Rolled back with its transaction, the delivery note's number is not kept.
                d.comprobante.numeroRemito.clear();
                d.confirmacion.imprimeRemito = QStringLiteral("N");
                m_retenido = d;
                fin = FinConfirmacion::Retenida;
                return false;
            }
        }
        if (!remito) {
            d.comprobante.numeroRemito.clear();
            if (m_etapa == Etapa::Autorizado || !devuelvo(d)) {
                m_retenido = d;
                fin = FinConfirmacion::Retenida;
            }
            return false;
        }
        m_retenido = d;
        return true;
    }
    case ModoNumeracion::Pedido:
    case ModoNumeracion::Tecleado: {
        if (!m_dialogos.PidoNumero)
            return false;
        const bool paginas = modo == ModoNumeracion::Tecleado &&
                             d.comprobante.codigo.tipoImpresion != QLatin1String("RE");
        const auto elegido = m_dialogos.PidoNumero(d, paginas);
        if (!elegido || elegido->numero.trimmed().isEmpty())
            return false;
        c.numeroComprobante = elegido->numero;
        c.numeroHasta = elegido->hasta;
        if (modo == ModoNumeracion::Pedido ? duplicado(true) : duplicado(false)) {
            c.numeroComprobante.clear();
            return false;
        }
        if (modo == ModoNumeracion::Pedido && !remitoConFactura(d)) {
            c.numeroComprobante.clear();
            return false;
        }
        if (modo == ModoNumeracion::Tecleado) {
            if (RutinasDorsel::ControloNumeroRealDuplicado(d.cliente.cuenta, c.numeroComprobante,
                                                           d.comprobante.codigo.tipoImpresion,
                                                           d.cliente.letra, true)) {
                c.numeroComprobante.clear();
                return false;
            }
            if (usaServicioElectronico(d))
                RegistroWSFE(d);
        }
        if (!PosteoDocumento::Numero(
                m_fila, [] { return true; },
                [&] { return filaPendiente(d, clave, casilla, kNumerado); }, d.titulo)) {
            c.numeroComprobante.clear();
            return false;
        }
        m_etapa = Etapa::Numerado;
        return true;
    }
    }
    return false;
}

void ConfirmacionFactura::umbralesPercepcion(DatosPosteo &d)
{
    SesionFacturacion::UmbralesPercepcion u;
    u.lado = QStringLiteral("C");
    u.impuestoTercero = d.cliente.impuesto;
    u.aplicada = !d.cabecera.aplicacion.trimmed().isEmpty();
    u.ivaAplicada = d.comprobante.percepcionIvaAplicada;
    u.iibbAplicada = d.comprobante.percepcionIibbAplicada;
    u.minimoIva = d.cliente.condicionIvaAfip == QLatin1String("07") ? DatosGenerales.MinimoIVARG212
                                                                    : DatosGenerales.MinimoPerc;
    u.extranjera = d.cabecera.monedaOrigen == QLatin1String("E");
    u.cotizacion = d.cabecera.cotizacion;
    u.decimales = d.reglas.decimalesImporte;
    LineasComprobante &l = d.lineas;
    std::vector<FilaItem *> filas;
    QStringList articulos;
    for (int i = 0; i <= l.UltimoItem; ++i) {
        filas.push_back(&l.FilasItems[std::size_t(i)]);
        articulos << l.MatrizItems(i, kItemArticulo);
    }
    SesionFacturacion::AplicoUmbralesPercepcion(u, d.totales, d.percepciones, filas, articulos);
}

bool ConfirmacionFactura::imprimo(DatosPosteo &d, ModoNumeracion modo, FinConfirmacion &fin)
{
    fin = FinConfirmacion::Retenida;
    ConfirmacionComprobante &c = d.confirmacion;
    if (!conFormato(d))
        return true;
    if (modo == ModoNumeracion::Fiscal) {
        if (articuloInexistente(d, true)) {
            fin = FinConfirmacion::Detenida;
            return false;
        }
        const bool remito = !(DatosGenerales.NMOD == QLatin1String("HOLV") &&
                              d.comprobante.codigo.tipo == QLatin1String("FC")) ||
                            m_impresion.ImprimoRemitoFiscal(d);
        const ResultadoFiscal r = remito && m_impresion.AbroDocumentoFiscal(d)
                                      ? m_impresion.ImprimoFiscal(d)
                                      : ResultadoFiscal{};
        if (!r.impreso || r.numeroComprobante.trimmed().isEmpty()) {
            c.numeroComprobante.clear();
            fin = FinConfirmacion::SoloCancelar;
            return false;
        }
        c.numeroComprobante = r.numeroComprobante;
        if (!r.numeroHasta.isEmpty())
            c.numeroHasta = r.numeroHasta.right(8);
        m_etapa = Etapa::Impreso;
        return true;
    }
    const ResultadoImpresion r = m_impresion.Imprimo(d);
    if (!r.numeroComprobante.isEmpty()) {
        c.numeroComprobante = r.numeroComprobante;
        c.numeroHasta = r.numeroHasta;
    }
    m_control = r.control;
    if (!r.impreso) {
        // Not printed: a voucher numbered already keeps its number and waits for the next
        // Accept; one the print run was to number stays as it was.
        if (m_etapa == Etapa::Libre) {
            fin = FinConfirmacion::Detenida;
            c.numeroComprobante.clear();
        }
        return false;
    }
    if (c.numeroComprobante.trimmed().isEmpty()) {
        // A voucher without a number is never posted.
        Dialogos::MsgBox(QStringLiteral("El comprobante no tiene número: no se registra."),
                         Dialogos::Icono::Critico, d.titulo);
        fin = FinConfirmacion::Detenida;
        return false;
    }
    m_etapa = Etapa::Impreso;
    return true;
}

bool ConfirmacionFactura::guardoImpreso(DatosPosteo &d, ModoNumeracion modo)
{
    if (m_impresoGuardado)
        return true;
    if (m_fila.Tiene()) {
        m_impresoGuardado = actualizoPendiente(d, kImpreso);
        return m_impresoGuardado;
    }
    // The number the printer or the print run gave raises the counter (the fiscal printer's)
    // and is kept with the voucher in one transaction.
    ConfirmacionComprobante &c = d.confirmacion;
    QString clave = ClaveNumeracion(d);
    const int casilla = d.comprobante.codigo.numerador;
    if (!PosteoDocumento::Numero(
            m_fila,
            [&] {
                if (modo == ModoNumeracion::Fiscal)
                    RutinasDorsel::ActualizoNumeroMayor(
                        clave, casilla, c.numeroComprobante.right(8), c.numeroHasta, 1);
                return true;
            },
            [&] { return filaPendiente(d, clave, casilla, kImpreso); }, d.titulo))
        return false;
    m_impresoGuardado = true;
    return true;
}

void ConfirmacionFactura::pidoCai(DatosPosteo &d)
{
    if (!m_dialogos.PidoCai)
        return;
    const QString &tipo = d.comprobante.codigo.tipoImpresion;
    const QString &letra = d.cliente.letra;
    const QString &fiscal = d.cabecera.fiscal;
    const QDate emision = d.cabecera.fechaEmision;
    QDate fecha;
    QString corte;
    // An electronic voucher at the counter is asked its code when printed on its forms, unless
    // the web service authorised it: that code stands.
    const bool electronicoPedido =
        mostrador() ? conFormato(d) && d.confirmacion.cai.isEmpty() : !conFormato(d);
    if (DatosGenerales.PAIS.trimmed().isEmpty()) {
        if (!EsUno(tipo, {"FC", "NC", "ND"}) ||
            !((letra == QLatin1String("A") && fiscal == QLatin1String("C")) ||
              (fiscal == QLatin1String("E") && electronicoPedido)))
            return;
        fecha = fiscal == QLatin1String("E") ? emision.addDays(10) : emision;
        corte = QStringLiteral("20041231");
    } else if (DatosGenerales.PAIS == QLatin1String("P")) {
        if (!EsUno(tipo, {"FC", "NC", "ND"}) || letra != QLatin1String("A") ||
            fiscal != QLatin1String("F"))
            return;
        fecha = emision;
        corte = mostrador() ? QStringLiteral("20041231") : QStringLiteral("20061231");
    } else {
        return;
    }
    if (emision.toString(QStringLiteral("yyyyMMdd")) > corte)
        m_dialogos.PidoCai(d, fecha);
}

FinConfirmacion ConfirmacionFactura::registro(DatosPosteo &d)
{
    const ConfirmacionComprobante &c = d.confirmacion;
    // The pending row goes with the posting: its delete touching no row means another
    // workstation posted the voucher meanwhile, and nothing is written twice.
    PosteoDocumento::Posteo posteo = PosteoDeFactura(d);
    posteo.escritores.emplace_back([this] { return RutinasDorsel::BorroControl(m_control); });
    posteo.registrado = [this, &d, &c] {
        Suelto();
        // After the commit: what another system reads of a voucher posted.
        RutinasDorsel::GeneroRemitoElectronico(d.cabecera.fechaEmision, d.cabecera.codigo,
                                               c.numeroComprobante, d.cliente.letra);
        if (DatosGenerales.NMOD == QLatin1String("ZIRM"))
            Modificaciones::GraboInterfaceShopping(d.cliente.cuenta, c.numeroComprobante,
                                                   d.cabecera.codigo);
        if (m_impresion.Registrado)
            m_impresion.Registrado(d);
    };
    switch (CodigoConSigno(d) ? PosteoDocumento::Registro(posteo, &m_fila)
                              : PosteoDocumento::Fin::Fallido) {
    case PosteoDocumento::Fin::Registrado:
        return FinConfirmacion::Registrada;
    case PosteoDocumento::Fin::PorOtroPuesto:
        otroPuesto(d);
        m_registradoPorOtro = false;
        return FinConfirmacion::Registrada;
    case PosteoDocumento::Fin::Fallido:
        break;
    }
    QString que = QStringLiteral("numerado");
    if (m_etapa >= Etapa::Impreso)
        que += QStringLiteral(" e impreso");
    if (!c.cai.isEmpty())
        que += QStringLiteral(", autorizado");
    Dialogos::MsgBox(QStringLiteral("El comprobante ") + c.numeroComprobante +
                         QStringLiteral(" quedó ") + que +
                         (batch() ? QStringLiteral(" pero no se registró: se registra al "
                                                   "comenzar el próximo proceso.")
                                  : QStringLiteral(" pero no se registró. Acepte de nuevo para "
                                                   "registrarlo.")),
                     Dialogos::Icono::Critico, d.titulo);
    m_retenido = d;
    return FinConfirmacion::Retenida;
}

FinConfirmacion ConfirmacionFactura::Confirmo(DatosPosteo &d)
{
    m_foco.clear();
    m_pestania = -1;
    if (m_etapa != Etapa::Libre)
        d = m_retenido;
    const ModoNumeracion modo =
        batch() ? modoBatch(d)
                : ModoDeNumeracion(d.comprobante.codigo.formato, ImpresoraFiscalTerminal,
                                   DatosGenerales.VariosPre, d.comprobante.codigo.tipo,
                                   DatosGenerales.PAIS, DatosGenerales.FactNum);
    FinConfirmacion fin = FinConfirmacion::Detenida;
    if (m_etapa == Etapa::Libre) {
        if (const QString &f = d.comprobante.codigo.formato; f == QLatin1String("O"))
            d.comprobante.codigo.formato = d.cabecera.monedaOrigen;
        else if (f == QLatin1String("I"))
            d.comprobante.codigo.formato = d.cabecera.monedaImpresion;
        // The perceptions under their minimums leave before the number, so that the voucher a
        // pending row keeps is the one to be posted; at the counter before its payment is
        // checked (the batch run's before its payment is taken), so that what it collects is
        // the total posted.
        const bool cobraAntes = mostrador() || batch();
        if (cobraAntes)
            umbralesPercepcion(d);
        if (!controlo(d))
            return FinConfirmacion::Detenida;
        pidoDatos(d);
        if (!cobraAntes)
            umbralesPercepcion(d);
        if (!numero(d, modo, fin))
            return termino(d, fin);
        if (m_etapa != Etapa::Libre)
            m_retenido = d;
    } else if (m_etapa == Etapa::Numerado && usaServicioElectronico(d) &&
               modo == ModoNumeracion::TomadoAhora) {
        // The authorisation that did not answer is asked again for the same number.
        if (!autorizo(d, fin))
            return termino(d, fin);
        armoCodigoBarras(d);
        m_retenido = d;
    }
    if (m_etapa < Etapa::Impreso) {
        if (!imprimo(d, modo, fin))
            return termino(d, fin);
        // Without a format nothing printed: the row stays as the number left it.
        if (!conFormato(d) && m_etapa < Etapa::Impreso) {
            m_etapa = Etapa::Impreso;
            m_impresoGuardado = true;
        }
        m_retenido = d;
    }
    if (m_etapa == Etapa::Impreso) {
        // Printed, the voucher is held as such whatever a write does: the next Accept retries
        // the write, then the credit invoices alone, and never prints it again.
        if (!guardoImpreso(d, modo) ||
            (llevaFacturasCredito(d, modo) && !m_impresion.ImprimoFacturasCredito(d)))
            return termino(d, FinConfirmacion::Retenida);
        m_etapa = Etapa::ConFacturasCredito;
        m_retenido = d;
    }
    if (m_etapa < Etapa::ConCai) {
        const QString antes = d.confirmacion.cai;
        pidoCai(d);
        // A code typed is kept with the voucher before it goes on.
        if (d.confirmacion.cai != antes && !actualizoPendiente(d, kImpreso))
            return termino(d, FinConfirmacion::Retenida);
        m_etapa = Etapa::ConCai;
        m_retenido = d;
    }
    if (m_etapa < Etapa::Cobrado) {
        if (pideCobro(d)) {
            // The payment dialog closed without accepting stops here: the voucher is kept for
            // the next Accept, never posted with what the dialog was handed.
            if (!m_dialogos.PidoCobro || !m_dialogos.PidoCobro(d))
                return termino(d, FinConfirmacion::Retenida);
            // What was received is kept with the voucher: a crash now posts it with its
            // payment.
            if (!actualizoPendiente(d, kCobrado))
                return termino(d, FinConfirmacion::Retenida);
        }
        m_etapa = Etapa::Cobrado;
        m_retenido = d;
    }
    return registro(d);
}

int ConfirmacionFactura::ReanudoPendientes(const DialogosConfirmacion &dialogos,
                                           const ServiciosImpresionFactura &impresion,
                                           Variante variante)
{
    using PosteoDocumento::Reanudado;
    clsConexion &cn = *ConexionGestion;
    const QString titulo = Titulo(variante);
    const PosteoDocumento::Documento documento{
        origenDe(variante), titulo, {}, QStringLiteral("al abrir de nuevo la facturación"), {}};
    return PosteoDocumento::ReanudoPendientes(
        documento, [&](std::unique_ptr<ComprobantePendiente> &fila) {
            const ComprobantePendiente::Datos f = fila->Leido();
            if (f.estado == kNumerado) {
                // Neither printed nor authorised: its number goes back while the counter still
                // holds it as its last.
                Transaccion t(cn);
                const QString antes = RutinasPemrin::LeoFuncionTablas(f.clave);
                QString clave = f.clave;
                RutinasDorsel::DevuelvoNumero(clave, f.casilla, f.numero, 0);
                if (RutinasPemrin::LeoFuncionTablas(clave) != antes) {
                    if (fila->Borro(titulo))
                        t.commit();
                    return Reanudado::Resuelto;
                }
            }
            std::optional<DatosPosteo> d = SesionDeTexto(f.sesion);
            if (!d)
                return Reanudado::Queda;
            ConfirmacionFactura c(impresion, {}, variante);
            c.m_fila = std::move(*fila);
            c.m_control = f.control;
            c.m_clave = f.clave;
            c.m_casilla = f.casilla;
            if (f.estado == kSolicitado) {
                // Asked and not answered: the same number is asked again (the log answers a
                // repeat without a new request); a refusal gives it back, silence keeps the row.
                c.m_etapa = Etapa::Numerado;
                FinConfirmacion fin = FinConfirmacion::Retenida;
                if (!c.autorizo(*d, fin))
                    return fin != FinConfirmacion::Detenida && c.m_fila.Tiene()
                               ? Reanudado::Queda
                               : Reanudado::Resuelto;
                c.armoCodigoBarras(*d);
            }
            if (EsUno(f.estado, {"N", "S", "A"}) && conFormato(*d)) {
                // Numbered (and perhaps authorised) but not printed: printed now on its forms,
                // whatever printer this workstation has, before it is posted.
                c.m_etapa = d->confirmacion.cai.isEmpty() ? Etapa::Numerado : Etapa::Autorizado;
                FinConfirmacion fin = FinConfirmacion::Retenida;
                if (!c.imprimo(*d, ModoNumeracion::TomadoAhora, fin) ||
                    !c.guardoImpreso(*d, ModoNumeracion::TomadoAhora))
                    return c.m_fila.Tiene() ? Reanudado::Queda : Reanudado::Resuelto;
            }
            if (f.estado != kCobrado && pideCobro(*d)) {
                // Never posted with what the payment dialog was handed: the payment is taken now,
                // or the voucher waits.
                if (!dialogos.PidoCobro || !dialogos.PidoCobro(*d) ||
                    !c.actualizoPendiente(*d, kCobrado))
                    return c.m_fila.Tiene() ? Reanudado::Queda : Reanudado::Resuelto;
            }
            c.m_etapa = Etapa::Cobrado;
            return c.registro(*d) == FinConfirmacion::Registrada ? Reanudado::Registrado
                                                                 : Reanudado::Queda;
        });
}

ServiciosImpresionFactura ConImpresionNula(ServiciosImpresionFactura s)
{
    if (!s.Imprimo)
        s.Imprimo = [](DatosPosteo &) { return ResultadoImpresion{true, {}, {}, {}}; };
    if (!s.SinCopias)
        s.SinCopias = [](const DatosPosteo &) { return QString(); };
    if (!s.ImprimoFacturasCredito)
        s.ImprimoFacturasCredito = [](DatosPosteo &) { return true; };
    if (!s.ImprimoRemitoFiscal)
        s.ImprimoRemitoFiscal = [](DatosPosteo &) { return false; };
    if (!s.AbroDocumentoFiscal)
        s.AbroDocumentoFiscal = [](DatosPosteo &) { return false; };
    if (!s.ImprimoFiscal)
        s.ImprimoFiscal = [](DatosPosteo &) { return ResultadoFiscal{}; };
    return s;
}

} // namespace SesionFacturacion
