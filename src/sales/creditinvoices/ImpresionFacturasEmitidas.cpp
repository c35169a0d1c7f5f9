#include "ImpresionFacturasEmitidas.h"

#include "CamposFacturaCredito.h"
#include "DatosGenerales.h"
#include "TablasBusquedas.h"

namespace ImpresionFacturasEmitidas {

namespace {

namespace GenFC = GeneracionFacturasCredito;

QString dosCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

// What every credit invoice of the voucher shows alike: its customer and its invoice.
void Comunes(const GenFC::Comprobante &c, CamposFacturaCredito::Valores &v)
{
    CamposFacturaCredito::LlenoCliente(c.nroRealCliente, v);
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString extranjera = DatosGenerales.MonedaExt.trimmed();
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

GenFC::Impresion Imprimo(const GenFC::Pedido &pedido, const GenFC::Comprobante &c)
{
    CamposFacturaCredito::Documento documento(
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + pedido.codigo), GenFC::kTitulo);
    if (!documento.Imprime())
        return GenFC::Impresion::SinCopias;
    Comunes(c, documento.valores);
    bool enPapel = false;
    for (const GenFC::Cuota &q : c.cuotas) {
        CamposFacturaCredito::Valores &v = documento.valores;
        v.numero = q.numero;
        v.emision = pedido.emision;
        v.vencimiento = q.vencimiento;
        v.cuota = dosCifras(q.indice);
        v.total = v.totalRepetido = q.total;
        v.totalOtraMoneda = GenFC::EnOtraMoneda(c, q.total);
        v.importe = q.importe;
        v.anticipo = q.anticipo;
        CorridaComprobante::SalidaRetenida salida;
        CorridaComprobante::Resultado resultado;
        if (CorridaComprobante::ImprimoPasada(documento, resultado, &salida) !=
            CorridaComprobante::Final::Correcta)
            return GenFC::Impresion::Fallida;
        enPapel = enPapel || resultado.enPapel;
    }
    return enPapel ? GenFC::Impresion::Impresa : GenFC::Impresion::SinCopias;
}

} // namespace ImpresionFacturasEmitidas
