#pragma once

#include "ArregloLineas.h"
#include "AsientoProveedor.h"
#include "CabeceraProveedor.h"
#include "FilasItems.h"
#include "RegistroItemRecepcion.h"
#include "RutinasDorselSeries.h"
#include "TotalesComprobante.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Recordset;

// A goods reception apart from its window: the header as accepted, the items in their 400 rows
// (from the purchase order, from the goods voucher of the supplier voucher a credit note
// returns, or by hand), the current item that the item dialog and the amounts share, and the
// running totals, which only the voucher's one tax pass changes, item by item.
namespace Recepcion {

// The window's caption, which titles its messages.
inline const QString kTitulo = QStringLiteral("Recepción de Stock");

inline constexpr int kFilasItems = 400;
inline constexpr int kLargoSerie = 15;
inline constexpr int kLargoVencimiento = 10;

// A part of a number (a branch, a number) padded with zeros, as the header leaves it.
QString ConCeros(const QString &texto, int largo);

// Whether option n of a user's barred options of the window ("IR") is barred: position n + 1
// of the text holds it.
inline bool OpcionBarrada(const QString &opciones, int opcion)
{
    return opciones.mid(opcion, 1) == QLatin1String("S");
}

// The header: supplier, movement code and its settings, order or application received, dates,
// currency and the numbers.
struct Cabecera
{
    // The supplier as read, for the voucher.
    QString proveedor, razonSocial, direccion, localidad, codPostal, cuit, ingresosBrutos;
    QString cai, fiscal, retencionGanancias, clasificacion;
    QDate vencimientoCai;
    QString calculoPercepciones = QStringLiteral("S"); // the supplier's CALCPIBPR
    QString letraProveedor;                            // of its purchase tax row
    QDate inhabilitado;                                // its FECINHAB
    // The movement code and what its row says beyond the voucher type.
    QString codigoMovimiento;
    CtaCteProveedores::TipoComprobante tipo;
    QString diferenciaPrecio = QStringLiteral("N"); // 39
    QString marcaIva;                               // 49: "B" or blank
    QString depositoPropuesto;                      // 54-55 for an entry, 56-57 otherwise
    QString sucursal;
    QString ordenS, orden;           // the purchase order received, 4 + 8
    QString aplicacionS, aplicacion; // the supplier voucher applied to, 4 + 8
    QString codigoAplicado = QStringLiteral("00");
    QDate contableAplicado;           // its accounting date
    double percepcionIvaAplicada = 0; // its PERCIVAML
    QString itemsAplicados;           // NROCOMP of its goods voucher; empty when none
    QDate contable, emision, vencimiento;
    QString condicion, nombreCondicion;
    bool contado = false; // the condition's cash flag
    int plazo = 0;        // its longest term, in days
    QString transporte, remitoS, remito, referencia, lugarEntrega, centroCostos;
    double actualizacion = 0; // TXTPMP
    double bonificacion1 = 0, bonificacion2 = 0;
    double percepcionAduana = 0;
    QString monedaOrigen = QStringLiteral("L"), monedaImpresion = QStringLiteral("L");
    double cotizacion = 1;
    QString nroRealS, nroReal; // the supplier's voucher number
    QString letra = QStringLiteral("A");
    bool generaCtaCte = false;
    QString operacion;
    QString despacho, origen, aduana, embarque, anioDespacho, vencimientoDespacho;
    QDate fechaDespacho;
    QString opciones = QString(100, QLatin1Char('N')); // the user's barred options of "IR"
    QString congela = QStringLiteral("N"), congelaCotizacion = QStringLiteral("N");
    QString preciosConIva = QStringLiteral("N");
    QString comentario; // the order's, filled by the confirmation
    QString numero;     // the reception's own number (4 + 8), given by the confirmation

    // Option n of the user's "IR" options, at position n + 1 of the text.
    bool Barrada(int opcion) const { return OpcionBarrada(opciones, opcion); }
    bool Extranjera() const { return monedaOrigen == QLatin1String("E"); }
    QString Orden() const { return ordenS + orden; }
    QString Aplicacion() const { return aplicacionS + aplicacion; }
    // +1 an entry, -1 a return, 0 a movement that moves no stock.
    int Signo() const;
};

// A row of the items table: the grid's eight columns and the values of the item.
struct FilaRecepcion : SesionFacturacion::FilaItem
{
    QString item; // "001"; empty when the row is free
    QString articulo, descripcion, deposito, presentacion;
    QString impuestoArticulo;   // the article's tax code when the line was computed
    QString vencimientosSeries; // one 10-character date per serial
    double interno = 0;         // fixed internal tax per unit
    QString vencimientoDespacho;
    QString codigoInventario, npi;
    float humedad = 0, difPeso = 0;
    QString despachoArticulo; // the article's DESPACHO
    QString departamento, requisicion, itemRequisicion, planilla;
};
using Items = FilasItems<FilaRecepcion, kFilasItems>;

// The fourteen totals boxes: 0 "Sub-Total", 1 "Descuento Artículo", 2 "Recargo Financiero",
// 3 "Bonificación", 4 to 7 the first four tax lines, 8 "Percepción Aduana", 9 the gross-income
// perceptions, 10 "TOTAL", 11 packages, 12 units, 13 the total in the other currency.
inline constexpr int kCajas = 14;
enum Caja : int {
    kCajaSubtotal = 0,
    kCajaInternos = 6,
    kCajaPercepcionIva = 7,
    kCajaAduana = 8,
    kCajaIngresosBrutos = 9,
    kCajaTotal = 10,
    kCajaBultos = 11,
    kCajaUnidades = 12,
    kCajaOtraMoneda = 13
};
using Cajas = std::array<double, kCajas>;

// What a load asks the window: the automatic-acceptance question (true: Yes), and the item
// dialog over the line, whose answer is "Aceptar", "Cancelar" or empty when it was closed
// another way. Without a dialog every line is accepted as it comes.
struct Servicios
{
    std::function<bool()> PreguntoAutomatica;
    std::function<QString(RegistroItemRecepcion &)> DialogoItem;
};

// A row of a loader's read, by its columns' names.
struct FilaLeida;

// Two rows of one article that carry the same serial.
using SerieRepetida = RutinasDorsel::SerieRepetida;

class SesionRecepcion
{
public:
    SesionRecepcion();

    Cabecera cabecera;
    Items items;
    // The supplier's perception lines (their amounts the running shares of the items).
    ArregloLineas percepciones;
    // The current item: what the dialog and the loaders fill, and what the pass computes.
    FilaRecepcion actual;
    SesionFacturacion::ItemActual calculo;
    SesionFacturacion::ReglasComprobante reglas;
    SesionFacturacion::ImpuestosComprobante impuestos;
    // The entry of the supplier voucher (tab 3), generated from the items.
    CtaCteProveedores::AsientoProveedor asiento;
    bool factoresFijos = false;    // fixed once the gross first became positive
    bool itemsModificados = false; // since the accounting entry was generated

    // Every table, total and factor emptied; the header left as it is.
    void LimpioItems();
    // The header's factors (discounts, surcharge, customs perception, rate, decimals), while
    // they are not fixed; the internal-tax and supplier slots as given.
    void CalculoFactores();
    // The article's tax code into the article slot; false (the slot as it was) when the coded
    // table has no row for it.
    bool LeeImpArt(const QString &codigo);

    void CargoItem(int fila);
    void GuardoItem(int fila);
    // The current item into the totals (Alta) or out of them (Baja), the boxes refreshed.
    void CalculoItem(SesionFacturacion::Operacion operacion);
    const Cajas &Totales() const { return m_cajas; }
    // Installation SUMO types the internal taxes and the three perceptions over (boxes 6 to 9):
    // the value typed, rounded, and the total made the boxes' sum again. False, and nothing
    // changed, for any other box or installation.
    static bool CajaTecleable(int caja);
    bool TecleoCaja(int caja, double valor);
    // The perceptions the confirmation keeps: a VAT perception not above the company's minimum
    // taken off the items and the totals (unless the voucher applied to carried one), the
    // gross-income perceptions under their minimum dropped and the items' recomputed.
    void UmbralesPercepcion();

    // The entry operation: the row handed to the dialog (automatic when asked) and, on
    // "Aceptar", kept and computed. A free row takes the item number of its place. The answer.
    QString EntradaItem(int fila, bool automatica, const Servicios &servicios);
    // A line added by hand at the end, an edit of a row, a row taken out and blanked.
    bool AgregoItem(const RegistroItemRecepcion &registro);
    void ModificoItem(int fila, const RegistroItemRecepcion &registro);
    void EliminoItem(int fila);
    // The items grid's keys, through the item dialog (its answer back): a new line after the
    // last row used, proposing the code's deposit or the one of the row before, and none once
    // every row is used (empty answer); a row's line changed, out of the totals while the
    // dialog is open and back in them as it was when the dialog is not accepted.
    QString NuevaLinea(const std::function<QString(RegistroItemRecepcion &)> &dialogo);
    QString CambioLinea(int fila, const std::function<QString(RegistroItemRecepcion &)> &dialogo);
    // The row as the dialog receives it, and the dialog's answer into the current item.
    RegistroItemRecepcion Registro(int fila) const;
    void TomoRegistro(const RegistroItemRecepcion &registro);
    // The grid's eight texts of a row.
    QStringList Columnas(int fila) const;

    // The pending items of the order, and the items of the goods voucher a credit note returns.
    // False when the read failed or the rows ran past the table (told).
    bool LeoItemsOrden(const Servicios &servicios, const QString &titulo);
    bool LeoItemsRecepcion(const Servicios &servicios, const QString &titulo);

    // The first serial two rows of one article share; nothing for a price-difference note.
    std::optional<SerieRepetida> BuscoSerieRepetida() const;
    // The same told: false on a repeat.
    bool ControloSerie(const QString &titulo) const;

    // The reception as the text of its pending row, and back; false when the text is not one.
    QByteArray SesionEnTexto() const;
    bool SesionDeTexto(const QByteArray &texto);

private:
    // A loader's rows into the table from the next free row: those `ofrecida` lets through,
    // with a tax code that has a row, filled by `lleno` and the columns every source shares,
    // each through the entry operation; the rows past the table's last stop the load (told).
    // `automatica`: the user's one answer to the automatic-acceptance question of the load.
    bool cargoFilas(Recordset &rst, bool automatica, const Servicios &servicios,
                    const QString &titulo, const std::function<bool(const FilaLeida &)> &ofrecida,
                    const std::function<void(const FilaLeida &, FilaRecepcion &)> &lleno);
    Cajas m_cajas{};
    SesionFacturacion::TotalesComprobante m_totales;
};

} // namespace Recepcion
