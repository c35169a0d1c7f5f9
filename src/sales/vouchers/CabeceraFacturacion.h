#pragma once

#include "ArregloLineas.h"
#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsItcabeza.h"
#include "ClsPdcabeza.h"
#include "ClsVendedor.h"
#include "Dialogos.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"

#include <QDate>
#include <QHash>

#include <array>
#include <functional>

// The header of a sales voucher of the wholesale or the counter window apart from it: the customer
// read, the sale condition, the issue date, the order, delivery note or voucher the invoice
// follows, and the acceptance that checks them all in order. The window copies its boxes into a
// Cabecera, hands it here, and shows back what was changed and where the focus goes.
namespace SesionFacturacion {

// The header's boxes as values, named after them in the comments.
struct Cabecera
{
    QString codigo;   // COMCodMovimiento
    QString sucursal; // COMSucursal
    QString cliente;  // TXTProveedor
    QDate fechaEmision;
    QDate fechaVencimiento;
    QString pedidoS, pedido;         // TXTNumeroS, TXTNumero
    QString remitoS, remito;         // TXTRemitoS, TXTRemito
    QString aplicacionS, aplicacion; // TXTAplicacionS, TXTAplicacion
    QString condicion, vendedor, transporte, operacion;
    QString fiscal; // COMFiscal: "N", "E" or the fiscal printer's kind
    QString tipoExportacion, incoterms, paisEntrega;
    double pmp = 0, bonif1 = 0, bonif2 = 0, cotizacion = 0, comision = 0;
    QString tipoFacturacion; // OPTTipoFacturacion: "M" labour, "V" sale, "" none chosen
    QString referencia, lugarEntrega, lugParami;
    QString monedaOrigen = QStringLiteral("L");    // OPTMonedaO
    QString monedaImpresion = QStringLiteral("L"); // OPTMonedaImp
    bool monedaOrigenLibre = true;                 // OPTMonedaO enabled
    QString nombreCliente;                         // LBLTexto(0)
    QString letraMostrada;                         // LabelX
    // The controls (by name) that the work enabled or disabled; the window applies them.
    QHash<QString, bool> habilitados;
    void Habilito(const QString &control, bool habilitado) { habilitados[control] = habilitado; }
};

// What the window keeps of the customer; read again at every acceptance.
struct DatosCliente
{
    QString impuesto;         // the tax condition code
    QString letra;            // the voucher letter
    QString condicionIvaAfip; // the tax authority's VAT condition
    QString cuenta;           // the customer whose current account takes the voucher
    QString razonSocial, direccion, localidad, codPostal, cuit, ingresosBrutos, provincia;
    QString direccionEntrega, localidadEntrega, codPostalEntrega, provinciaEntrega, paisEntrega;
    QString agenteRetencion;
    QString provinciaPais;
    QString monedaEmision; // "L", "E" or "O": the print currency follows the origin's
    QString email;         // of kind "CO", the "FE" one for an electronic voucher
    QString emailFE;
    QString calculoPercepciones; // CALCPIBPR
    QDate inhabilitado;          // FecInhab
    QDate vencimientoIva;        // FECVTOIVA
    QString auxiliar4;
    double limiteCredito = 0;
    double saldoML = 0, saldoME = 0, valoresML = 0, valoresME = 0;
    std::array<double, 6> bonificaciones{}; // installation "KURV"
};

// The sale condition of the voucher (its coded row).
struct CondicionVenta
{
    QString nombre;
    QString saldoCero = QStringLiteral("N"); // a cash sale
    QString ingresaFormaPago = QStringLiteral("N");
    QString documento;
    QString noControlaCredito = QStringLiteral("N");
    QString vencimientoBaseCuotas = QStringLiteral("N");
    std::array<double, 3> diasAlternativos{};
    std::array<double, 3> descuentosAlternativos{};
    int diasMaximoCuotas = 0;
};

// Why a counter voucher takes no payment: its kind is not one paid at once (an invoice, a
// ticket, an invoice-receipt), or its sale condition (`codigo`) does not ask for the form of
// payment; the text says what to choose or set. Empty when the payment is taken.
QString SinFormaDePago(const QString &codigo, const CondicionVenta &condicion,
                       const QString &tipoComprobante);

// Why the sale condition chosen does not suit the voucher's code: none chosen, one with
// instalments for a code of cash sales only (`exigida` "C"), one without for a code of sales on
// credit only ("R"); empty when it suits.
QString CondicionQueNoCorresponde(const QString &elegida, const CondicionVenta &condicion,
                                  const QString &exigida);

// The header accepted, or the box to mend after a refusal (empty when the acceptance was
// ignored, or refused with the focus where it was).
struct Resultado
{
    bool aceptada = false;
    QString foco;
};

// What the acceptance asks of other subsystems; each may be left empty, with the effect said.
struct Servicios
{
    // Shows the gross-income perceptions of a credit note and takes the amounts confirmed:
    // false when the user does not confirm. Empty: confirmed as they are.
    std::function<bool(ArregloLineas &)> confirmoPercepciones;
    // The seller code of the user who identified with his password; empty when none did.
    std::function<QString()> vendedorConContrasenia;
    // The copies of the voucher's format suit this workstation's fiscal printer, or its having
    // none (the message shown otherwise). Empty: they do.
    std::function<bool(const QString &tipoImpresion, const QString &formato, const QString &letra)>
        controloCopias;
    // Opens the fiscal printer and answers the fiscal kind it reports; false after its message.
    std::function<bool(QString &tipoFiscal)> abroImpresoraFiscal;
    // The printer is one of the first model group (four free comment lines, one serialised
    // unit per line). Empty: it is not.
    std::function<bool()> impresoraPrimerGrupo;
    // Closes the fiscal printer's port when it is open; errors are the printer's own.
    std::function<void()> cierroImpresoraFiscal;
};

// The company's numbering switches back in force after an electronic branch replaced them.
void RestauroNumeracion();

class CabeceraFacturacion final
{
public:
    explicit CabeceraFacturacion(Comprobante &comprobante, Servicios servicios = {});

    // The code-change step of the window, run when the code is chosen: the window's own
    // handler runs it when a customer's default code is taken.
    std::function<void(Cabecera &)> alCambiarCodigo;

    // Reads the code of the header into the voucher: its row, the sale condition it fixes, the
    // currency of its amounts and the internal-tax slot. False, after the message, when the
    // code has no row.
    bool LeoCodigoMovimiento(Cabecera &c);
    // Reads the customer typed; with `conCodigo` its default voucher code is taken first.
    // `leido`: the caller has read it by its code into RegistroCliente, which is not searched
    // for again.
    bool LeoCliente(Cabecera &c, bool conCodigo, bool leido = false);
    // The sale condition of the code given; a code without a row leaves the defaults.
    void LeoCondicionVenta(const QString &codigo);
    // The condition chosen: read, and the due date taken from its longest instalment.
    void CambioCondicion(Cabecera &c);
    // The seller chosen: its commission where the installation shows it.
    void CambioVendedor(Cabecera &c);
    // The issue date within the company's date controls; the exchange rate of that date.
    bool VerificoFecha(Cabecera &c);
    bool LeoPedido(Cabecera &c);
    bool LeoRemito(Cabecera &c);
    bool LeoAplicacion(Cabecera &c);
    void LeoCabezaItems(Cabecera &c);
    // The item lines the voucher may hold: 999 for no limit.
    int ItemsAUtilizar(const Cabecera &c) const;
    void PreparoComprobante(Cabecera &c);
    // The counter's step after its header is accepted: the condition and the seller read again,
    // a rate of 0 or less taken as 1, the decimals of the currency, the user's locks of the
    // header data and the item limit.
    void HabilitoItems(Cabecera &c);
    // The counter's status caption: rate, both currencies and the voucher's letter.
    QString TextoEstado(const Cabecera &c) const;
    // Every check of the header in order; the first refusal ends it.
    Resultado Acepto(Cabecera &c);
    // What the window's unload leaves: the company's numbering switches back, the fiscal
    // buffers empty and the fiscal printer's port closed.
    void Descargo();

    const DatosCliente &Cliente() const { return m_cliente; }
    // The customer's six discounts of installation "KURV" are changed from the items tab.
    DatosCliente &Cliente() { return m_cliente; }
    const CondicionVenta &Condicion() const { return m_condicion; }
    // The header of the order, quotation or delivery note the voucher follows, as last read.
    const ClsPdcabeza &Pedido() const { return m_pedido; }
    const ArregloLineas &Percepciones() const { return m_percepciones; }
    // The lines' passes of the totals accumulate each perception's amount here.
    ArregloLineas &Percepciones() { return m_percepciones; }
    const RutinasSarvel::NombresImpuesto &LetrasImpuesto() const { return m_letras; }
    const RutinasSarvel::FactoresImpuesto &TasasImpuesto() const { return m_tasas; }
    ClsClientes &RegistroCliente() { return m_clientes; }

private:
    // What the state of a document allows: invoicing ("F"), delivery ("R"), and the mark the
    // posting purges the order by.
    struct EstadoDocumento
    {
        QString codigo, nombre;
        QString factura, remite, depura;
    };
    // A document whose state does not allow the voucher refused with the message given and
    // what to do: where the document's state is changed, and where a state says what it
    // allows.
    void noAprobado(const char *texto, const QString &tipo, const EstadoDocumento &estado,
                    const char *permiso) const;
    // The order document of the customer typed, refused (with the message given) when it is
    // missing or voided, or is a quotation out of date, and its state read.
    bool leoDocumento(Cabecera &c, const QString &tipo, const QString &sucursal,
                      const QString &numero, const char *inexistente, const char *anulado,
                      EstadoDocumento &estado);
    void copioDocumento(Cabecera &c);
    void limpioAplicacion(Cabecera &c);
    bool leoCredito(const QString &cliente);
    Resultado rechazo(const char *foco);
    bool mostrador() const;
    // A message under the caption of the voucher's window.
    void aviso(const char *texto, Dialogos::Icono icono) const;

    Comprobante &m_comprobante;
    Servicios m_servicios;
    DatosCliente m_cliente;
    CondicionVenta m_condicion;
    ArregloLineas m_percepciones;
    RutinasSarvel::NombresImpuesto m_letras{};
    RutinasSarvel::FactoresImpuesto m_tasas{};
    ClsClientes m_clientes;
    ClsVendedor m_vendedor;
    ClsPdcabeza m_pedido;
    ClsCtaclicomp m_aplicado;
    ClsItcabeza m_cabezaAplicada;
};

} // namespace SesionFacturacion
