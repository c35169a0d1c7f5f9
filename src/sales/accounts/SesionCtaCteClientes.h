#pragma once

#include "CabeceraFacturacion.h"
#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "FilaCuenta.h"
#include "ImportesCtaCte.h"
#include "ImpresionFiscalFactura.h"

#include <QDate>
#include <QHash>
#include <QVariantList>

#include <array>

// What the customer movements window knows apart from its widgets: the conditions of its two
// lists (the ledger and the voucher list), the right-click menu of their rows, the voucher of
// the current row read into the record objects, the header of a voucher entered by hand with
// its acceptance, and the amounts (ImportesCtaCte). The window copies its boxes in, runs the
// step of the event and shows back what changed; saving extends this state.
namespace CtaCteClientes {

inline const QString kSinAplicar = QStringLiteral("000000000000");
inline const QString kTitulo = QStringLiteral("Movimientos de Clientes");

// A statement part with the values of its "?" placeholders, in order.
struct Condicion
{
    QString texto;
    QVariantList valores;
};

// The "to" bound of a customer range: the code typed followed by "z" to the code length (all
// "z" when nothing was typed), so that a partial code takes every code it begins.
QString HastaDeRango(const QString &hasta, int largoCodigo);

// What the list panel's boxes hold.
struct RangoLista
{
    QString desde, hasta; // customer codes
    QDate fechaDesde, fechaHasta;
    QString columnaFecha = QStringLiteral("FECEMISION"); // or FECVENC, FECENTREGA
};
// The where of a list: the customer range and the date range on the column chosen. The ledger
// keeps no delivery date: there the delivery-date choice compares its voucher's, through
// CTACLICOMP.
Condicion WhereLista(const RangoLista &rango, int largoCodigo, bool libro);
QString OrdenLibro();
QString OrdenComprobantes(bool conCliente);

// The ledger's where with the display toggles: only heads, only rows with a balance (rounded
// as the amounts are, through the engine's ROUND).
Condicion WhereLibro(const Condicion &lista, bool soloCabezas, bool soloConSaldo);

// The key of the current row of either list, its customer and its issue date.
struct FilaLista : FilaCuenta
{
    QString cliente;
    QDate emision;
    bool Vacia() const { return cliente.trimmed().isEmpty(); }
};

// "Mostrar Detalle": a goods voucher or a fund movement behind the voucher, and the letter its
// fund movement was found with.
struct Detalle
{
    bool hay = false;
    bool items = false;
    QString letra;
};
Detalle HayDetalles(const QString &cliente, const QString &nroInterno, const QString &codigo,
                    const QString &letra, const QDate &emision);

// The fifteen items of the right-click menu, as the current row and the user's rights leave
// them (the ninth is the separator).
struct ItemMenu
{
    QString titulo;
    QString codigo;
    bool visible = true;
    bool habilitado = false;
    bool marcado = false;
};
using Menu = std::array<ItemMenu, 15>;
struct Marcas
{
    bool cabezas = false, negativos = false, soloCabezas = false, soloConSaldo = false;
};
Menu ArmoMenu(const FilaLista *fila, const QString &opciones, const Marcas &marcas,
              Detalle &detalle);

// The attributes of a voucher code (TABLAS "SI121" + code) the window uses.
struct CodigoMovimiento
{
    QString descripcion, tipo, formato, mueveStock, calculaComision, diferenciaPrecio,
        grupoFacturas, moneda, noDiscriminaIva, signo;
    int numerador = 0;
};

// The sale condition chosen.
struct CondicionVenta
{
    QString nombre;
    QString saldoCero = QStringLiteral("N");
    QString noControlaCredito = QStringLiteral("N");
    QString vencimientoManual = QStringLiteral("N");
    std::array<double, 3> dias{}, porcentajes{};
    int diasCondicion = 0;
};

// The header boxes as values, and the controls (by name) the steps enabled or disabled.
struct Cabecera
{
    QString cliente, nombreCliente;
    QString codigo, sucursal, condicion, vendedor, operacion;
    QString monedaOrigen = QStringLiteral("L"), monedaImpresion = QStringLiteral("L");
    bool monedaLibre = true; // the currency frame open to a change
    double cotizacion = 0;
    QDate emision, vencimiento, entrega;
    QString nroRealS, nroReal, hastaNumero;
    QString fiscal = QStringLiteral("N"), letra;
    QString imputacion, centroCostos, areaNegocio;
    QString remitoS, remito, pedidoS, pedido, referencia;
    QString numeroS, numero;                                                           // "Número"
    QString aplicadoS = QStringLiteral("0000"), aplicado = QStringLiteral("00000000"); // "Aplicado"
    double importeML = 0, importeME = 0, saldoML = 0, saldoME = 0;
    QString tipoExportacion, incoterms, despacho, instalacion;
    QString ordenPagoS, ordenPago;
    QDate fechaOrdenPago;
    bool esquema = false; // "Esquema Casa Central - Sucursal"
    QHash<QString, bool> habilitados;
    void Habilito(const QString &control, bool si) { habilitados[control] = si; }
};

struct Resultado
{
    bool aceptada = false;
    QString foco;
};

class SesionCtaCteClientes
{
public:
    explicit SesionCtaCteClientes(SesionFacturacion::Servicios servicios = {});
    ~SesionCtaCteClientes();

    ClsCtaclicomp comprobante;
    ClsCtacli cuenta;
    ClsClientes clientes;
    ClsVendedor vendedor;
    ImportesCtaCte importes;
    // The fiscal printer's arrays: prepared by the header for a printer of the first model group
    // (the voucher's letter, the customer's tax condition and the kind, which its opening
    // reads), then filled by the voucher's fiscal issue, which notes there what it left open
    // for Cancel to annul.
    SesionFacturacion::BuffersFiscales fiscal;

    QString ModoOperacion;
    bool Modificable = true;
    bool ReciboReaplicado = false;
    bool DatosOcasionalPedidos = false;
    bool SucursalElectronica = false;
    bool VendedorValido = false;
    QString OpcionesBloqueadas;
    CodigoMovimiento codigo;
    CondicionVenta condicion;
    // The customer read: the one typed, the account holder, and their figures.
    QString ClienteReal, ClienteCuenta, MonedaEmisionCliente = QStringLiteral("L"),
                                        LetraComprobante, CondicionIvaAfip, NombreProvincia;
    double LimiteCredito = 0, SaldoCreditoML = 0, SaldoCreditoME = 0, ValoresCreditoML = 0,
           ValoresCreditoME = 0;
    QString CodigoCabeza, NumeroAplicado, CaiComprobante, CaiLeido, ConceptoLeido,
        ControlComprobante, TasasLeidas, MotivoComprobante = QStringLiteral("00");
    QDate VencimientoCaiLeido;
    // The print of a new voucher: the control row it registered (empty when none), how many
    // times it was printed again, and installation KURV's comment.
    QString NumeroControlImpresion;
    int CantidadReimpresiones = 0;
    QString ComentarioCliente;
    // The concept lines the voucher prints, one per item line, as the concept dialog gave them.
    QStringList LineasLeyenda;

    // The occasional party of the voucher, asked once per voucher.
    struct Ocasional
    {
        QString razonSocial, domicilio, localidad, codigoPostal, cuit, ingresosBrutos, pais;
    } ocasional;
    // The party as the customer master gives it; in mode "M" the name and tax numbers the
    // voucher was stored with. Nothing when it was already asked for this voucher.
    bool PreparoOcasional();

    // Reads the barred operations of form code "CC" for the logged-in user.
    void LeoOpciones();
    bool Barrada(int posicion) const;

    // The voucher of the row into the record objects; false after the record classes' message.
    // A voucher without a head row gets one built from it (not written), except in mode "A",
    // which needs the stored head.
    bool LeoMovimiento(const FilaLista &fila);
    bool LeoCodMovimiento(const QString &codigo);
    // The customer of the header's box: with `copio` its defaults go into the header.
    bool LeoCliente(Cabecera &c, bool copio);
    void LeoCondCompra(Cabecera &c);
    void CalculaFecVto(Cabecera &c) const;
    void LeoCotizacion(Cabecera &c) const;
    bool LeoImputacion(Cabecera &c);

    // A blank voucher; the header of a stored one (mode "M"), false when its customer is
    // missing; a new voucher in mode "N" (the row's customer proposed) or "A" (applied to the
    // voucher read).
    void CamposLimpio(Cabecera &c);
    bool CamposPone(Cabecera &c);
    bool Nuevo(Cabecera &c, const FilaLista *fila);

    // "C&ontinuar": every check of the header in order; the first refusal ends it with the box
    // to mend.
    Resultado Continuar(Cabecera &c);

    // Another tab than "&Datos Generales" chosen: the seller must exist, the currency of
    // origin locks, the second currency is derived while it has not been, and the due date may
    // not be before the issue date. Refused: back to tab 0 with the focus on the box named.
    Resultado CambioPestania(Cabecera &c, int pestania);

    // The numbering switches back as loaded, the fiscal port closed.
    void Descargo();

    // The customer's tax code as read: names and letters of each column (2 the customer's).
    const RutinasSarvel::NombresImpuesto &LetrasImpuesto() const { return m_letras; }

private:
    Resultado rechazo(const char *foco) const { return {false, QString::fromLatin1(foco)}; }
    void datosImportes(const Cabecera &c);

    SesionFacturacion::Servicios m_servicios;
    RutinasSarvel::NombresImpuesto m_letras{};
    RutinasSarvel::FactoresImpuesto m_tasas{};
};

} // namespace CtaCteClientes
