/*
 * Turns one committed voucher into printed credit invoices. A single set of field values is filled
 * in layers, first the customer's, then what the voucher's instalments share, then each
 * instalment's own, and the copy rows run over it once per instalment. An Emision keeps the
 * document, its rows and the last customer from one voucher to the next.
 */
#include "ImpresionFacturasEmitidas.h"

#include "CamposFacturaCredito.h"
#include "DatosGenerales.h"
#include "TablasBusquedas.h"

namespace ImpresionFacturasEmitidas {

namespace {

namespace GenFC = GeneracionFacturasCredito;

// Pads to two digits with a zero, so 3 gives "03"; a value of three digits keeps them all.
QString dosCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

// What every credit invoice of the voucher shows alike of its invoice.
void Comunes(const GenFC::Comprobante &c, CamposFacturaCredito::Valores &v)
{
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString extranjera = DatosGenerales.MonedaExt.trimmed();
    // Whatever is not "E" counts as local, and the same flag picks the invoice's total below, even
    // when the invoice itself was made out in the other currency.
    const bool enLocal = c.moneda != QLatin1String("E");
    v.moneda = enLocal ? local : extranjera;
    v.otraMoneda = enLocal ? extranjera : local;
    v.cuotas = dosCifras(c.cantidadCuotas);
    v.letra = c.letra;
    v.factura = c.nroReal;
    v.descripcionFactura =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigo).left(15).trimmed();
    v.condicionVenta = c.condicionVenta;
    v.monedaFactura = c.monedaOrigen == QLatin1String("E") ? extranjera : local;
    v.emisionFactura = c.emision;
    v.cotizacion = c.cotizacion;
    v.importeFactura = enLocal ? c.totalML : c.totalME;
}

} // namespace

Emision::Emision(const GenFC::Pedido &pedido)
    : m_pedido(pedido),
      m_documento(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + pedido.codigo),
                  GenFC::kTitulo)
{
    if (m_documento.Imprime())
        m_filas = CorridaComprobante::Filas(m_documento, false);
}

GenFC::Impresion Emision::Imprimo(const GenFC::Comprobante &c)
{
    if (!m_documento.Imprime())
        return GenFC::Impresion::SinCopias;
    // m_cliente starts without a value, which differs from every number, so the first voucher
    // always reads its customer.
    if (m_cliente != c.nroRealCliente) {
        m_delCliente = {};
        CamposFacturaCredito::LlenoCliente(c.nroRealCliente, m_delCliente);
        m_cliente = c.nroRealCliente;
    }
    CamposFacturaCredito::Documento &documento = m_documento;
    // Assigning the customer's fields whole also drops what the previous voucher left in the
    // values.
    documento.valores = m_delCliente;
    Comunes(c, documento.valores);
    bool enPapel = false;
    for (const GenFC::Cuota &q : c.cuotas) {
        CamposFacturaCredito::Valores &v = documento.valores;
        v.numero = q.numero;
        v.emision = m_pedido.emision;
        v.vencimiento = q.vencimiento;
        v.cuota = dosCifras(q.indice);
        v.total = v.totalRepetido = q.total;
        v.totalOtraMoneda = GenFC::EnOtraMoneda(c, q.total);
        v.importe = q.importe;
        v.anticipo = q.anticipo;
        CorridaComprobante::SalidaRetenida salida;
        CorridaComprobante::Resultado resultado;
        // A failure ends the voucher at once: later instalments are not tried, while earlier ones
        // may already be on paper.
        if (CorridaComprobante::ImprimoPasada(documento, resultado, &salida, &m_filas) !=
            CorridaComprobante::Final::Correcta)
            return GenFC::Impresion::Fallida;
        enPapel = enPapel || resultado.enPapel;
    }
    return enPapel ? GenFC::Impresion::Impresa : GenFC::Impresion::SinCopias;
}

GenFC::Impresion Imprimo(const GenFC::Pedido &pedido, const GenFC::Comprobante &c)
{
    return Emision(pedido).Imprimo(c);
}

} // namespace ImpresionFacturasEmitidas
