/*
 * Splits an invoice's total into instalments and prints a document for each one that has an
 * amount. Corro reads the credit-invoice code, computes the instalments and hands Repito a pass
 * that loads m_factura and m_k before printing each document. The overrides read those members, so
 * they must be set before ImprimoPasada runs. Numbers, due dates and amounts go into the
 * confirmation's list, which also supplies the numbers for a reprint.
 */
#include "ImpresionFacturaCredito.h"

#include "CamposFacturaCredito.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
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
        // The format and the code name come from leoCodigo, so Corro has to call it before it asks
        // for the copy rows.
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
    // The row is cut by fixed zero-based positions: name in 0 to 14, numbering box in 18, format
    // in 20. A position 18 that is not a digit gives box 0, since toInt replaces the initial 1.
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
    // CamposCabecera later reuses these four texts, and the telephone of this customer, for every
    // document, so the customer is read once per run.
    m_auxiliares = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_cliente, m_auxiliares);
    return true;
}

std::vector<FacturaCredito> CorridaFacturaCredito::cuotas() const
{
    // Slot 0 is unused: instalments run from 1 to 50, which is why the arrays have 51 places. The
    // shares are fractions of the total, the days are counted from the issue date.
    std::array<float, 51> dias{};
    std::array<double, 51> partes{};
    RutinasSarvel::LeoCuotasCondicion(m_d.cabecera.condicion, dias, partes);
    // n is the last slot with a share, not the number of shares. With shares in slots 1 and 3, n
    // is 3 and instalment 2 stays in the list with amount 0; the printing skips it but the others
    // keep their places.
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
        // The sum takes the rounded amounts, so the last instalment absorbs the difference: 100.00
        // in three equal thirds at two decimals gives 33.33, 33.33 and 100.00 - 66.66 = 33.34.
        asignado += f.importe;
        // Each due date starts from the issue date and not from the previous instalment; a
        // fraction of a day is cut off.
        f.vencimiento = m_d.cabecera.fechaEmision.addDays(qint64(dias[std::size_t(k)]));
        facturas.push_back(f);
    }
    return facturas;
}

QString dosCifras(int valor)
{
    // Pads with a zero on the left: 3 becomes "03" and 12 stays "12".
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

void CorridaFacturaCredito::CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &t,
                                           QList<double> &numeros)
{
    const Cabecera &cab = m_d.cabecera;
    const DatosCliente &cl = m_d.cliente;
    // Any currency of origin other than "E" counts as local. Each currency name comes from the
    // voucher's rules, or from the general data when the rule is blank.
    const bool local = cab.monedaOrigen != QLatin1String("E");
    const QString monedaLocal =
        (m_d.reglas.nombreMonedaLocal.trimmed().isEmpty() ? DatosGenerales.MonedaLocal
                                                          : m_d.reglas.nombreMonedaLocal)
            .trimmed();
    const QString monedaExtranjera =
        (m_d.reglas.nombreMonedaExtranjera.trimmed().isEmpty() ? DatosGenerales.MonedaExt
                                                               : m_d.reglas.nombreMonedaExtranjera)
            .trimmed();
    CamposFacturaCredito::Valores v;
    v.cliente = cab.cliente;
    v.razonSocial = cl.razonSocial;
    v.direccion = cl.direccion;
    v.codPostal = cl.codPostal;
    v.localidad = cl.localidad;
    v.provincia = cl.provincia;
    v.telefono = m_cliente.Propiedad(QStringLiteral("TELEFONOS")).toString().trimmed();
    v.cuit = cl.cuit;
    v.ingresosBrutos = cl.ingresosBrutos;
    v.condicionIva = m_d.impuestos.letras[kSlotCliente][0].trimmed();
    v.auxiliares = m_auxiliares;
    v.agenteRetencion = cl.agenteRetencion == QLatin1String("S");
    v.numero = m_factura.numero;
    v.emision = v.emisionFactura = cab.fechaEmision;
    v.vencimiento = m_factura.vencimiento;
    v.cuotas = dosCifras(m_n);
    v.cuota = dosCifras(m_k);
    v.moneda = v.monedaFactura = local ? monedaLocal : monedaExtranjera;
    v.otraMoneda = local ? monedaExtranjera : monedaLocal;
    v.letra = cl.letra;
    v.factura = m_d.confirmacion.numeroComprobante;
    v.descripcionFactura = m_d.comprobante.codigo.nombre.trimmed();
    v.condicionVenta = m_d.condicion.nombre;
    v.total = v.importe = v.totalRepetido = m_factura.importe;
    // The rate is local currency per foreign unit: at 50, a local 1000 shows 20.00 as the other
    // amount and a foreign 20 shows 1000. A rate of 0 gives 0 instead of a division by zero.
    if (local)
        v.totalOtraMoneda =
            cab.cotizacion == 0
                ? 0
                : RutinasGenerales::RedondeoDosDecimales(m_factura.importe / cab.cotizacion);
    else
        v.totalOtraMoneda =
            RedondeoDecimales(m_factura.importe * cab.cotizacion, DatosGenerales.DecimalImporte);
    v.cotizacion = cab.cotizacion;
    // The invoice's total in its own currency, whichever that is.
    v.importeFactura = m_d.totales.TotalComprobante;
    CamposFacturaCredito::Lleno(v, *hoja.fila, t, numeros);
}

// True also covers the cases with nothing to print; false comes only from a run that Repito does
// not end as Correcta.
bool CorridaFacturaCredito::Corro()
{
    auto &confirmadas = m_d.confirmacion.facturasCredito;
    // Emptied before any early return, so that entries from an earlier run cannot reach the
    // posting.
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
            // This copy comes from the computed list, which holds no number; that is why a reprint
            // has to bring it back from the confirmed entry.
            m_factura = facturas[std::size_t(m_k - 1)];
            if (m_factura.importe == 0)
                continue;
            // The numbers are taken as the first pass reaches each document; a reprint keeps them.
            if (primera) {
                QString clave = QStringLiteral("SI091FR") + m_d.cabecera.sucursal;
                m_factura.numero = RutinasDorsel::ObtengoProximoNumero(clave, m_casilla, 1);
                // Number and due date are noted before the printing, the amount only after it
                // succeeds. A document whose output fails therefore keeps its number but no
                // amount.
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
        // Cleared after the whole loop, so every document of the first pass has its number before
        // a later pass reads it back.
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
