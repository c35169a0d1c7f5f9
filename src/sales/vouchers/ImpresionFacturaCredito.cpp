#include "ImpresionFacturaCredito.h"

#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <algorithm>

namespace SesionFacturacion {

namespace {

using RutinasGenerales::RedondeoDecimales;

using FacturaCredito = ConfirmacionComprobante::FacturaCredito;

// The documents print one by one on every copy row, and the user confirms them together.
class CorridaFacturaCredito final : public CorridaComprobante::DocumentoDeCabecera
{
public:
    explicit CorridaFacturaCredito(DatosPosteo &datos) : m_d(datos) {}

    bool Corro();

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {QStringLiteral("FR"), m_formato, QStringLiteral("A"), {}, m_nombreCodigo, false};
    }
    // Only a priced row of at least one copy prints a document.
    bool Imprime(const CorridaComprobante::FilaCopia &fila) const override
    {
        return fila.Valorizada() && fila.copia.copias > 0;
    }
    QString Titulo() const override { return m_d.titulo; }
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                        QList<double> &numeros) override;

private:
    bool leoCodigo();
    std::vector<FacturaCredito> cuotas() const;

    DatosPosteo &m_d;
    QString m_nombreCodigo;
    QString m_formato;
    int m_casilla = 1;
    QStringList m_auxiliares;
    ClsClientes m_cliente;
    // The document being printed: k of n.
    FacturaCredito m_factura;
    int m_k = 0;
    int m_n = 0;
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
    m_formato = formato;
    m_cliente.setConexionActiva(Gestion());
    m_cliente.Leer(m_d.cabecera.cliente);
    m_auxiliares = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_cliente, m_auxiliares);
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

void CorridaFacturaCredito::CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &t,
                                           QList<double> &numeros)
{
    const CorridaComprobante::FilaCopia &c = *hoja.fila;
    const Cabecera &cab = m_d.cabecera;
    const DatosCliente &cl = m_d.cliente;
    const QDate &emision = cab.fechaEmision;
    const bool local = cab.monedaOrigen != QLatin1String("E");
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();

    double otra = 0;
    if (local)
        otra = cab.cotizacion == 0
                   ? 0
                   : RutinasGenerales::RedondeoDosDecimales(m_factura.importe / cab.cotizacion);
    else
        otra = RedondeoDecimales(m_factura.importe * cab.cotizacion, DatosGenerales.DecimalImporte);
    const QString monedaLocal =
        (m_d.reglas.nombreMonedaLocal.trimmed().isEmpty() ? DatosGenerales.MonedaLocal
                                                          : m_d.reglas.nombreMonedaLocal)
            .trimmed();
    const QString monedaExtranjera =
        (m_d.reglas.nombreMonedaExtranjera.trimmed().isEmpty() ? DatosGenerales.MonedaExt
                                                               : m_d.reglas.nombreMonedaExtranjera)
            .trimmed();

    t = QStringList(81);
    numeros = QList<double>(81, 0.0);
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
    t[16] = m_factura.numero;
    t[18] = emision.toString(QStringLiteral("dd"));
    t[19] = emision.toString(QStringLiteral("MM"));
    t[20] = emision.toString(QStringLiteral("yyyy"));
    t[17] = t[18] + QLatin1Char('/') + t[19] + QLatin1Char('/') + t[20];
    t[21] = RutinasGenerales::NombreMes(emision.month());
    const QString vencimiento = m_factura.vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
    t[23] = vencimiento.mid(0, 2);
    t[24] = vencimiento.mid(3, 2);
    t[25] = vencimiento.mid(6, 4);
    t[22] = t[23] + QLatin1Char('/') + t[24] + QLatin1Char('/') + t[25];
    t[26] = RutinasGenerales::NombreMes(m_factura.vencimiento.month());
    t[27] = dosCifras(m_n);
    t[28] = dosCifras(m_k);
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

    numeros[1] = numeros[5] = numeros[7] = m_factura.importe;
    numeros[2] = otra;
    numeros[3] = cab.cotizacion;
    // The invoice's total in its own currency, whichever that is.
    numeros[4] = m_d.totales.TotalComprobante;
    std::array<qint16, 4> anchos =
        RutinasDorsel::AnchosCampos(c.copia.formato + QLatin1Char('C'), QStringLiteral("293031"));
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
}

bool CorridaFacturaCredito::Corro()
{
    auto &confirmadas = m_d.confirmacion.facturasCredito;
    confirmadas.clear();
    // Without a copy that prints them no document exists: no number is taken for one.
    if (!leoCodigo() || CorridaComprobante::Filas(*this, false).empty())
        return true;
    const std::vector<FacturaCredito> facturas = cuotas();
    m_n = int(facturas.size());
    // One entry per instalment, in order; one that did not print keeps no amount, so that the
    // posting records no document for it.
    confirmadas.resize(facturas.size());
    if (std::none_of(facturas.begin(), facturas.end(),
                     [](const FacturaCredito &f) { return f.importe != 0; }))
        return true;
    using CorridaComprobante::Final;
    bool primera = true;
    const auto pasada = [&]() {
        for (m_k = 1; m_k <= m_n; ++m_k) {
            FacturaCredito &confirmada = confirmadas[std::size_t(m_k - 1)];
            m_factura = facturas[std::size_t(m_k - 1)];
            if (m_factura.importe == 0)
                continue;
            // The numbers are taken as the first pass reaches each document; a reprint keeps them.
            if (primera) {
                QString clave = QStringLiteral("SI091FR") + m_d.cabecera.sucursal;
                m_factura.numero = RutinasDorsel::ObtengoProximoNumero(clave, m_casilla, 1);
                confirmada.numero = m_factura.numero;
                confirmada.vencimiento = m_factura.vencimiento;
            } else {
                m_factura.numero = confirmada.numero;
            }
            CorridaComprobante::Resultado resultado;
            if (const Final final = CorridaComprobante::ImprimoPasada(*this, resultado);
                final != Final::Correcta)
                return final;
            confirmada = m_factura;
        }
        primera = false;
        return Final::Correcta;
    };
    return CorridaComprobante::Repito(m_d.titulo, pasada) == Final::Correcta;
}

} // namespace

bool ImprimoFacturasCredito(DatosPosteo &datos)
{
    return CorridaFacturaCredito(datos).Corro();
}

} // namespace SesionFacturacion
