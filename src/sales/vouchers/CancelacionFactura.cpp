#include "CancelacionFactura.h"

#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "ImpresoraFiscal.h"
#include "ModificacionesShopping.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "Transaccion.h"

namespace SesionFacturacion {

namespace {

// The position of "Cancelar Comprobante" among the user's barred operations of the window's
// area: "FC" of the wholesale window, "FM" of the counter.
int cancelarBarrado(Variante variante)
{
    return variante == Variante::Mostrador ? 19 : 33;
}

bool conItems(const LineasComprobante &l)
{
    for (int fila = 0; fila <= l.UltimoItem; ++fila)
        if (l.EnUso(fila) && l.FilasItems[std::size_t(fila)].Unidades != 0)
            return true;
    return false;
}

// An annulled voucher keeps no amount: totals, rate and perception lines and credit invoices.
void sinImportes(DatosPosteo &d)
{
    d.totales = {};
    RutinasDorsel::LimpioImportesTasas(d.tasasML, d.tasasME);
    for (int f = 0; f < d.percepciones.Filas(); ++f)
        for (const int columna : {RutinasDorsel::kPercImporte, RutinasDorsel::kPercImporteME})
            d.percepciones(f, columna) = RutinasGenerales::TextoNumero(0);
    d.confirmacion.facturasCredito.clear();
}

// The printing authorisation of an annulled "A" voucher on a printer of kind "C".
void caiDelAnulado(DatosPosteo &d, const ServiciosCancelacion &servicios)
{
    const QString &tipo = d.comprobante.codigo.tipoImpresion;
    const QString &letra = d.cliente.letra;
    if (!EsUno(tipo, {"FC", "NC", "ND"}) || letra != QLatin1String("A") ||
        d.cabecera.fiscal != QLatin1String("C"))
        return;
    QString cai;
    QDate vencimiento = d.cabecera.fechaEmision;
    if (d.cabecera.fechaEmision > QDate(2004, 12, 31) && servicios.pidoCai)
        servicios.pidoCai(tipo, letra, d.cabecera.fiscal, cai, vencimiento);
    d.confirmacion.cai = cai.trimmed();
    d.confirmacion.vencimientoCai = vencimiento;
}

// The number the printer consumed, into the customer's account and the numbering.
bool registroAnulado(DatosPosteo &d, const BuffersFiscales &b,
                     const ServiciosCancelacion &servicios)
{
    ConfirmacionComprobante &conf = d.confirmacion;
    conf.numeroComprobante = b.DatosFiscales[5];
    if (b.TextosImpresion[0] != conf.numeroComprobante)
        conf.numeroHasta = b.TextosImpresion[0].right(8);
    sinImportes(d);
    caiDelAnulado(d, servicios);

    // The voucher, its ledger row and whatever else the account step writes stand or fall
    // together; the numbering and the mall file follow whatever became of them, since the
    // printer used the number either way.
    bool registrado = false;
    {
        GrabacionComprobante grabacion(d);
        Transaccion transaccion(*ConexionGestion);
        registrado =
            transaccion.Iniciada() && grabacion.GraboCuentaCorriente() && transaccion.commit();
    }
    QString clave = QStringLiteral("SI091") + d.comprobante.codigo.tipoImpresion +
                    d.cabecera.sucursal + d.cliente.letra;
    RutinasDorsel::ActualizoNumeroMayor(clave, d.comprobante.codigo.numerador,
                                        conf.numeroComprobante.right(8), conf.numeroHasta, 1);
    if (DatosGenerales.NMOD == QLatin1String("ZIRM"))
        Modificaciones::GraboInterfaceShopping(d.cliente.cuenta, conf.numeroComprobante,
                                               d.cabecera.codigo);
    return registrado;
}

} // namespace

AccionCancelar QueHaceCancelar(bool procesando, bool ventanaHabilitada, bool busquedaVisible,
                               const QString &cliente)
{
    if (procesando || !ventanaHabilitada)
        return AccionCancelar::Ninguna;
    if (busquedaVisible)
        return AccionCancelar::VacioCliente;
    if (cliente.trimmed().isEmpty())
        return AccionCancelar::CierroVentana;
    return AccionCancelar::Cancelo;
}

bool AutorizoCancelacion(const DatosPosteo &datos, const ServiciosCancelacion &servicios)
{
    const Comprobante &v = datos.comprobante;
    // The counter asks whatever the code prints: a ticket whose format the header cleared holds
    // items all the same.
    const bool sinFormato = v.variante == Variante::Mayorista && v.codigo.formato.isEmpty();
    if (sinFormato || !conItems(datos.lineas) || !Barrada(v.opciones, cancelarBarrado(v.variante)))
        return true;
    return servicios.autorizo && servicios.autorizo();
}

ResultadoCancelacion CanceloComprobante(DatosPosteo &d, BuffersFiscales &b,
                                        const ImpresoraFiscal &impresora,
                                        const ServiciosCancelacion &servicios)
{
    ResultadoCancelacion r;
    if (ImpresoraFiscalTerminal && !d.comprobante.codigo.formato.isEmpty()) {
        const DocumentoFiscal abierto = b.DocumentoFiscalAbierto;
        if (abierto != DocumentoFiscal::Ninguno) {
            QString numero;
            r.anulado = AnuloDocumentoFiscal(b, impresora, numero);
            // Refused, the printer still holds the voucher: nothing is cancelled, and the entry
            // stays for another Cancel to annul it.
            if (!r.anulado) {
                r.sigueAbierto = true;
                return r;
            }
            if (abierto == DocumentoFiscal::Comprobante && !numero.isEmpty())
                r.registrado = registroAnulado(d, b, servicios);
        } else {
            b.Limpio();
        }
    }
    b.DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;

    const Comprobante &v = d.comprobante;
    if (v.estadoDatosCabeza == 2) {
        const Cabecera &c = d.cabecera;
        const auto &cajas = d.totales.Cajas;
        const bool origenLocal = c.monedaOrigen == QLatin1String("L");
        r.numeroControl = RutinasDorsel::GraboControl(
            c.codigo, v.codigo.nombre,
            v.variante == Variante::Mostrador ? QStringLiteral("Facturacion Mostrador Cancelar")
                                              : QStringLiteral("Facturacion Mayorista Cancelar"),
            c.fechaEmision, v.codigo.tipoImpresion, d.cliente.letra,
            d.confirmacion.numeroComprobante, c.cliente, d.cliente.razonSocial,
            origenLocal ? cajas[9] : cajas[12], origenLocal ? cajas[12] : cajas[9]);
        FRMMailWinsock::SendMail(QStringLiteral("4010116"),
                                 QStringLiteral("Cliente: ") + c.cliente +
                                     QStringLiteral("\r\nImporte Total: ") +
                                     RutinasGenerales::FormateoNumero(d.totales.TotalComprobante,
                                                                      qint16(v.decimalesImporte))
                                         .trimmed());
    }
    return r;
}

} // namespace SesionFacturacion
