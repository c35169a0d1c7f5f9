#include "ImpresionFacturaCredito.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ImpresionWindows.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace SesionFacturacion {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;
using RutinasGenerales::RedondeoDecimales;

using FacturaCredito = ConfirmacionComprobante::FacturaCredito;

struct CopiaFacturaCredito
{
    RutinasSarvel::CopiaComprobante copia;
    QString nombre;
    FormatoComprobante formato;
};

class CorridaFacturaCredito final
{
public:
    explicit CorridaFacturaCredito(DatosPosteo &datos) : m_d(datos) {}

    bool Corro();

private:
    bool leoCodigo();
    std::vector<FacturaCredito> cuotas() const;
    // Prints document k of n on every copy; false when the output failed.
    bool imprimo(const FacturaCredito &factura, int k, int n);
    bool imprimoCopia(RegistroListado &r, const CopiaFacturaCredito &copia,
                      const FacturaCredito &factura, int k, int n);

    DatosPosteo &m_d;
    QString m_nombreCodigo;
    int m_casilla = 1;
    std::vector<CopiaFacturaCredito> m_copias;
    QStringList m_auxiliares;
    ClsClientes m_cliente;
};

bool CorridaFacturaCredito::leoCodigo()
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + DatosGenerales.CodDoc);
    const QString formato = funcion.mid(20, 1).trimmed();
    if (funcion.isEmpty() || formato.isEmpty())
        return false;
    m_nombreCodigo = funcion.left(15).trimmed();
    m_casilla = funcion.mid(18, 1).toInt();
    m_cliente.setConexionActiva(Gestion());
    m_cliente.Leer(m_d.cabecera.cliente);
    m_auxiliares = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_cliente, m_auxiliares);

    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI141FR") + formato);
    for (; !rst.Eof(); rst.MoveNext()) {
        CopiaFacturaCredito c;
        c.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), QStringLiteral("A"));
        // Only a priced row of at least one copy prints a document.
        if (c.copia.valorizada != QLatin1String("S") || c.copia.copias <= 0)
            continue;
        c.nombre = c.copia.nombre.trimmed().isEmpty() ? m_nombreCodigo : c.copia.nombre.trimmed();
        RutinasDorsel::LeoFormatoComprobante(c.copia.formato, c.formato);
        m_copias.push_back(std::move(c));
    }
    return true;
}

std::vector<FacturaCredito> CorridaFacturaCredito::cuotas() const
{
    std::array<float, 51> dias{};
    std::array<double, 51> partes{};
    RutinasSarvel::LeoCuotasCondicion(m_d.cabecera.condicion, dias, partes);
    int n = 0;
    for (int k = 1; k <= 50; ++k)
        if (partes[std::size_t(k)] != 0)
            n = k;
    const double total = m_d.totales.TotalRecalculado;
    std::vector<FacturaCredito> facturas;
    double asignado = 0;
    for (int k = 1; k <= n; ++k) {
        FacturaCredito f;
        // Rounded one by one the shares need not add up to the total: the last takes the rest.
        f.importe =
            k == n ? RedondeoDecimales(total - asignado, m_d.reglas.decimalesImporte)
                   : RedondeoDecimales(total * partes[std::size_t(k)], m_d.reglas.decimalesImporte);
        asignado += f.importe;
        f.vencimiento = m_d.cabecera.fechaEmision.addDays(qint64(dias[std::size_t(k)]));
        facturas.push_back(f);
    }
    return facturas;
}

QString dosCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

bool CorridaFacturaCredito::imprimoCopia(RegistroListado &r, const CopiaFacturaCredito &c,
                                         const FacturaCredito &factura, int k, int n)
{
    const Cabecera &cab = m_d.cabecera;
    const DatosCliente &cl = m_d.cliente;
    const QDate &emision = cab.fechaEmision;
    const bool local = cab.monedaOrigen != QLatin1String("E");
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();

    double otra = 0;
    if (local)
        otra = cab.cotizacion == 0
                   ? 0
                   : RutinasGenerales::RedondeoDosDecimales(factura.importe / cab.cotizacion);
    else
        otra = RedondeoDecimales(factura.importe * cab.cotizacion, DatosGenerales.DecimalImporte);
    const QString monedaLocal =
        (m_d.reglas.nombreMonedaLocal.trimmed().isEmpty() ? DatosGenerales.MonedaLocal
                                                          : m_d.reglas.nombreMonedaLocal)
            .trimmed();
    const QString monedaExtranjera =
        (m_d.reglas.nombreMonedaExtranjera.trimmed().isEmpty() ? DatosGenerales.MonedaExt
                                                               : m_d.reglas.nombreMonedaExtranjera)
            .trimmed();

    QStringList t(81);
    QList<double> numeros(81, 0.0);
    t[0] = empresa;
    t[1] = cab.cliente;
    t[2] = cl.razonSocial;
    t[3] = cl.direccion;
    t[4] = cl.codPostal;
    t[5] = cl.localidad;
    QString provincia, funcion;
    RutinasSarvel::LeoProvincia(cl.provincia, provincia, funcion);
    t[6] = provincia.trimmed();
    t[7] = m_cliente.Propiedad(QStringLiteral("TELEFONOS")).toString().trimmed();
    t[8] = cl.cuit;
    t[9] = cl.ingresosBrutos;
    t[10] = m_d.impuestos.letras[kSlotCliente][0].trimmed();
    for (int i = 0; i < 4; ++i)
        t[11 + i] = m_auxiliares.value(i);
    t[15] = c.nombre;
    t[16] = factura.numero;
    t[18] = emision.toString(QStringLiteral("dd"));
    t[19] = emision.toString(QStringLiteral("MM"));
    t[20] = emision.toString(QStringLiteral("yyyy"));
    t[17] = t[18] + QLatin1Char('/') + t[19] + QLatin1Char('/') + t[20];
    t[21] = RutinasGenerales::NombreMes(emision.month());
    const QString vencimiento = factura.vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
    t[23] = vencimiento.mid(0, 2);
    t[24] = vencimiento.mid(3, 2);
    t[25] = vencimiento.mid(6, 4);
    t[22] = t[23] + QLatin1Char('/') + t[24] + QLatin1Char('/') + t[25];
    t[26] = RutinasGenerales::NombreMes(factura.vencimiento.month());
    t[27] = dosCifras(n);
    t[28] = dosCifras(k);
    t[32] = local ? monedaLocal : monedaExtranjera;
    t[33] = local ? monedaExtranjera : monedaLocal;
    t[34] = cl.letra;
    t[35] = RutinasDorsel::FormateoNumeroComprobante(m_d.confirmacion.numeroComprobante,
                                                     DatosGenerales.PAIS);
    t[36] = m_d.comprobante.codigo.nombre.trimmed();
    t[37] = m_d.condicion.nombre;
    t[38] = t[32];
    t[39] = emision.toString(QStringLiteral("dd/MM/yyyy"));
    t[40] = c.copia.leyenda;

    numeros[1] = numeros[5] = numeros[7] = factura.importe;
    numeros[2] = otra;
    numeros[3] = cab.cotizacion;
    // The invoice's total in its own currency, whichever that is.
    numeros[4] = m_d.totales.TotalComprobante;
    std::array<qint16, 4> anchos = RutinasDorsel::AnchosCampos(
        c.copia.formato + QLatin1Char('C'), QStringLiteral("293031"));
    std::array<QString, 4> palabras;
    RutinasDorsel::ArmoImporteEnLetras(numeros[1], QString(), anchos, palabras, QString());
    for (int i = 0; i < 3; ++i)
        t[29 + i] = palabras[std::size_t(i)];
    if (cl.agenteRetencion == QLatin1String("S")) {
        numeros[1] = numeros[2] = 0;
        t[29] = t[30] = t[31] = QString();
    }
    QString cai, vencimientoCai;
    RutinasDorsel::BuscoCAIComprobante(QStringLiteral("FC"), m_d.confirmacion.numeroComprobante,
                                       cl.letra, cai, vencimientoCai, emision, true,
                                       DatosGenerales.PAIS);
    t[42] = cai;
    t[43] = vencimientoCai;

    if (r.TipoImpresora == QLatin1String("W") && !c.formato.Imagen.isEmpty())
        RutinasImpresion::ImprimoImagenFondo(r, c.formato.Imagen, int(c.formato.ImagenX),
                                             int(c.formato.ImagenY));
    LineasImpresion lineas;
    QString seccion = QStringLiteral("C");
    RutinasDorsel::ArmoLineasImpresion(int(c.formato.Cabeza.size()), seccion, c.formato, lineas,
                                       numeros, numeros, t);
    bool conNombre = false;
    const auto linea = [&r](const QString &texto, const QString &inicio, const QString &fin) {
        return RutinasImpresion::ImprimoLineaFormato(r, texto, inicio, fin);
    };
    for (int i = 1; i <= c.formato.MaximoCabeza; ++i) {
        const QString &texto = lineas.Lineas[std::size_t(i)];
        conNombre = conNombre || (!empresa.isEmpty() && texto.contains(empresa));
        if (!linea(texto, lineas.Control[1][std::size_t(i)], lineas.Control[2][std::size_t(i)]))
            return false;
    }
    if (!linea(conNombre ? QString() : empresa, {}, {}))
        return false;
    for (int i = 1; i < c.copia.lineasPie; ++i)
        if (!linea(QString(), {}, {}))
            return false;
    return true;
}

bool CorridaFacturaCredito::imprimo(const FacturaCredito &factura, int k, int n)
{
    for (const CopiaFacturaCredito &c : m_copias) {
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = c.copia.impresora.trimmed();
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return false;
        bool impresa = true;
        for (int i = 0; impresa && i < c.copia.copias; ++i) {
            const Sistema::RelojDeArena reloj;
            RutinasDorsel::AvisoColocarFormulario(c.copia.continuo, c.nombre, QString(), m_d.titulo,
                                                  r);
            impresa = imprimoCopia(r, c, factura, k, n);
        }
        RutinasImpresion::PreparoImpresoraWindows(r, false);
        if (!impresa)
            return false;
    }
    return true;
}

bool CorridaFacturaCredito::Corro()
{
    auto &confirmadas = m_d.confirmacion.facturasCredito;
    confirmadas.clear();
    // Without a copy that prints them no document exists: no number is taken for one.
    if (!leoCodigo() || m_copias.empty())
        return true;
    const std::vector<FacturaCredito> facturas = cuotas();
    const int n = int(facturas.size());
    // One entry per instalment, in order; one that did not print keeps no amount, so that the
    // posting records no document for it.
    confirmadas.resize(facturas.size());
    bool alguna = false;
    for (int k = 1; k <= n; ++k) {
        FacturaCredito f = facturas[std::size_t(k - 1)];
        if (f.importe == 0)
            continue;
        QString clave = QStringLiteral("SI091FR") + m_d.cabecera.sucursal;
        f.numero = RutinasDorsel::ObtengoProximoNumero(clave, m_casilla, 1);
        confirmadas[std::size_t(k - 1)].numero = f.numero;
        confirmadas[std::size_t(k - 1)].vencimiento = f.vencimiento;
        if (!imprimo(f, k, n))
            return false;
        confirmadas[std::size_t(k - 1)] = f;
        alguna = true;
    }
    if (!alguna)
        return true;
    while (!RutinasDorsel::PreguntoImpresionCorrecta(m_d.titulo))
        for (int k = 1; k <= n; ++k) {
            const FacturaCredito &f = confirmadas[std::size_t(k - 1)];
            if (f.importe != 0 && !imprimo(f, k, n))
                return false;
        }
    return true;
}

} // namespace

bool ImprimoFacturasCredito(DatosPosteo &datos)
{
    return CorridaFacturaCredito(datos).Corro();
}

} // namespace SesionFacturacion
