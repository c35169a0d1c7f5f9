#include "ImpresionFacturasEmitidas.h"

#include "CamposFacturaCredito.h"
#include "ClsClientes.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace ImpresionFacturasEmitidas {

namespace {

namespace GenFC = GeneracionFacturasCredito;

QString dosCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

class DocumentoEmitido final : public CorridaComprobante::DocumentoDeCabecera
{
public:
    DocumentoEmitido(const QString &tipo, const QString &grupo, const QString &descripcion)
        : m_tipo(tipo), m_grupo(grupo), m_descripcion(descripcion)
    {
    }

    CamposFacturaCredito::Valores valores;

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {m_tipo, m_grupo, QStringLiteral("A"), {}, m_descripcion, false};
    }
    // The row's print flag.
    bool Imprime(const CorridaComprobante::FilaCopia &fila) const override
    {
        return fila.Valorizada();
    }
    QString Titulo() const override { return GenFC::kTitulo; }
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                        QList<double> &numeros) override
    {
        CamposFacturaCredito::Lleno(valores, *hoja.fila, textos, numeros);
    }

private:
    QString m_tipo, m_grupo, m_descripcion;
};

// What every credit invoice of the voucher shows alike: its customer and its invoice.
CamposFacturaCredito::Valores Comunes(const GenFC::Comprobante &c)
{
    CamposFacturaCredito::Valores v;
    ClsClientes cliente;
    cliente.setConexionActiva(*ConexionGestion);
    cliente.Leer(c.nroRealCliente);
    v.cliente = c.nroRealCliente;
    v.razonSocial = cliente.RAZONSOC().trimmed().left(40);
    v.direccion = cliente.DIRECCION().trimmed().left(30);
    v.codPostal = cliente.CODPOSTAL().trimmed().left(5);
    v.localidad = cliente.LOCALIDAD().trimmed().left(20);
    v.provincia = cliente.PROVINCIA().trimmed();
    v.telefono = cliente.TELEFONOS().trimmed();
    v.condicionIva =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + cliente.IMPUESTO().trimmed())
            .left(15)
            .trimmed();
    v.cuit = cliente.Cuit().trimmed().left(15);
    if (v.cuit.isEmpty())
        v.cuit = v.condicionIva;
    v.ingresosBrutos = cliente.IGRBRT().trimmed().left(15);
    v.auxiliares = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), cliente, v.auxiliares);
    v.agenteRetencion = cliente.AGENTERET().trimmed() == QLatin1String("S");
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
    return v;
}

} // namespace

GenFC::Impresion Imprimo(const GenFC::Pedido &pedido, const GenFC::Comprobante &c)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + pedido.codigo);
    const QString grupo = fila.mid(20, 1).trimmed();
    if (grupo.isEmpty())
        return GenFC::Impresion::SinCopias;
    DocumentoEmitido documento(fila.mid(15, 2), grupo, fila.left(15).trimmed());
    documento.valores = Comunes(c);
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
