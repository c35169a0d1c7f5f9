#pragma once

#include <QString>

#include <array>

// The line a wholesale voucher hands to its item dialog and gets back from it. The caller fills
// the line and the voucher's data the dialog needs; the dialog gives back what was entered. Texts
// are kept trimmed.
namespace SesionFacturacion {

inline constexpr int kTallesItem = 15;
inline constexpr int kSeriesItem = 40;

struct RegistroItem
{
    QString Origen = QStringLiteral("MA"); // the caller's kind: "MA" wholesale, "MO" counter
    qint16 Renglon = -1;                   // the row being changed; -1 for a new line
    QString AceptarAutomatico = QStringLiteral("N"); // "S": accepted as soon as it is shown

    QString Articulo;
    QString Descripcion;
    QString Deposito;
    QString CambiaDeposito = QStringLiteral("S");
    QString EntradaSalida = QStringLiteral("S"); // "E" goods coming in, "S" going out
    QString ItemPedido;                          // blank for a free line
    QString Presentacion;
    QString CongelaPrecios = QStringLiteral("N"); // anything else: price, list and discount kept
    float Descuento = 0;
    double Bultos = 0;
    double Cantidad = 0;

    // The source line: ordered, invoiced and delivered.
    double BultosPedidos = 0;
    double CantidadPedida = 0;
    double BultosFacturados = 0;
    float CantidadFacturada = 0;
    double BultosRemitidos = 0;
    double CantidadRemitida = 0;
    QString OrigenItems; // "FP", "FR", "DPF", "DRF", "RP", "RE", "DR" or blank

    std::array<float, kTallesItem> CantidadTalle{};
    std::array<float, kTallesItem> PedidoTalle{};
    std::array<float, kTallesItem> FacturadoTalle{};

    double Precio = 0; // per unit, in the voucher's currency
    std::array<QString, kSeriesItem> Series{};
    QString TipoPedido; // "P" order, "E" quotation, "R" delivery note
    QString Despacho;
    QString Partida;

    // The voucher.
    QString TipoComprobante;                        // "FC", "NC", "ND", "TQ", "FO", "RE", "RP", "DR"
    QString DiferenciaPrecio = QStringLiteral("N"); // "S": a note for a price difference
    QString Lista;
    QString Moneda = QStringLiteral("L");
    double Cotizacion = 1;
    QString Cumplido = QStringLiteral("N"); // "S": the source line is closed as fulfilled
    QString FormatoComprobante;
    float Bonificacion1 = 0;
    float Bonificacion2 = 0;
    float RecargoLista = 0;
    QString Cliente;
    QString Vendedor;
    qint32 FechaEmision = 0; // a day number
    QString CondicionVenta;
    qint32 FechaAplicado = 0;
    QString NumeroAplicado;
    QString CodigoAplicado;
    QString Letra;

    // Kept by some installations only.
    double CantidadBonificada = 0;
    QString FechaItem;
    QString TextoAdicional;
    QString NumeroGuia;
    qint32 FechaGuia = 0;
    QString OrigenGuia;
    QString DestinoGuia;
};

// What became of a line handed to the item dialog while a source document is loaded:
// accepted and stored, cancelled, or refused after the dialog so that the load stops.
enum class RespuestaItem { Aceptar, Cancelar, Esc };

} // namespace SesionFacturacion
