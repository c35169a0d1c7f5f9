#pragma once

#include "ArregloLineas.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

// What the stock movement window knows of the movement in hand, apart from its widgets: the
// movement code read into the form state, the list's statements and party captions, the
// dispatcher's refusals, the header's checks and the table of items the posting writes.
namespace MovimientosStock {

// Rows of the item arrays (0 to 4000); items may be entered in rows 0 to 1999.
inline constexpr int kFilasArreglo = 4001;
inline constexpr int kUltimaFilaPermitida = 1999;
inline constexpr int kTalles = 15;
inline constexpr int kSeries = 40;

// Whether the user's options of form "ST" bar the operation at that position (from 1).
bool Barrada(const QString &opciones, int posicion);

// A stock movement code of the coded table, by the positions of its row.
struct CodigoMovimiento
{
    bool existe = false;
    QString nombre;          // 1-15
    QString tipo;            // 16-17: "VM", "VP", "AI", "RE", "FP", ...
    int numerador = 0;       // 19
    QString formato;         // 21, blank: the code prints nothing
    QString sentido;         // 22: "E", "S", "T"
    QString actualizaPPP;    // 23
    QString ultimaCompra;    // 24
    QString asiento;         // 50: "S" asks for an account
    QString depositoEntrada; // 54-55, blank for an exit
    QString depositoSalida;  // 56-57, blank for an entry
};
// Reads the row "SI121" + code; a missing row answers `existe` false and blank attributes.
CodigoMovimiento LeoCodigoMovimiento(const QString &codigo);

// The row of the header list the dispatcher acts on; an empty date is the grid's empty row.
struct FilaLista
{
    QDate emision;
    QString codigo;
    QString numero;
    QString letra;
    QString cliente;
    QString vendedor;
    QString condicionVenta;
    QString ordenProduccion;
    QString anulacion; // FECANULACION as the grid shows it; blank when not annulled
    bool Anulada() const { return !anulacion.trimmed().isEmpty(); }
    bool DeFacturacion() const
    {
        return !cliente.trimmed().isEmpty() && !vendedor.trimmed().isEmpty() &&
               !condicionVenta.trimmed().isEmpty();
    }
};

// The three display modes of the list: at most one is on.
enum class Vista { Ninguna, Clientes, Proveedores, SoloStock };
struct ColumnasPartes
{
    QString rotuloParte; // empty: the caption stays as it is
    bool parte = true;
    bool razonSocial = false;
    bool vendedor = true;
};
ColumnasPartes TituloGrilla(Vista vista);

// A list statement's parts for the grid toolkit, its outside values bound.
struct ConsultaLista
{
    QString seleccion;
    QString condicion;
    QString orden;
    QVariantList valores;
};
// The headers of the date range by display mode; the columns are the data fields of the list
// but RAZONSOC. Ordered by the header's key.
ConsultaLista ConsultaCabezas(const QStringList &columnas, const QDate &desde, const QDate &hasta,
                              Vista vista);
// The items of a header of the list, and the serials of one of its items.
ConsultaLista ConsultaItems(const FilaLista &fila);
ConsultaLista ConsultaSeries(const FilaLista &fila, const QString &item);

// What the dispatcher lets the window do with a command.
enum class Accion {
    Nada,       // refused or nothing to do: focus back on the list
    Nuevo,      // a new movement, codes of the "ART" filter
    Abrir,      // the row opened: modify or consult by `modificable`
    Transferir, // "C" or "I": the row opened as the source of a new transfer
    Eliminar,
    Reimprimir,
    Anular,
    Items,    // show or hide the items
    Vista,    // a display mode toggled: the list again
    Adjuntos, // the row's images and attachments
};
struct Decision
{
    Accion accion = Accion::Nada;
    bool modificable = true;
    QString filtroCodigos; // the filter of the code combo: "ART", "LMSTOCK", "TRANSFSTOCK"
};

// The movement in the entry panel, as the window keeps it from one step to the next.
struct Sesion
{
    QString opciones;      // form "ST", read at load
    QString modoOperacion; // "N", "M", "E"
    QString comandoActual; // the command as chosen
    bool modificable = true;
    CodigoMovimiento codigo;
    QString letra = QStringLiteral("X");
    FilaLista origen;              // the source of a transfer received or generated
    QString depositoTransferencia; // its destination deposit
    Vista vista = Vista::Ninguna;
    bool mostrarItems = true;
};

// The dispatcher's checks of a command on a list row, with their messages under the title;
// the checks that read the database run on the management connection. A command outside the
// list does nothing.
Decision ProcesoOpcion(Sesion &sesion, const QString &comando, const FilaLista &fila,
                       const QString &titulo);

// Whether a customer voucher of the movement made by invoicing still exists.
bool HayEnCtaCte(const FilaLista &fila);

// The header's checks of "Cont&inuar" that read no field of the window beyond these; a failure
// names the field to focus ("COMCodMov", "TXTReferencia", "TXTEmision", "COMSucursal",
// "COMTransporte", "TXTCotizacion") after showing its message.
struct Cabeza
{
    QString codigo;
    QString sucursal;
    QString transporte;
    QDate emision;
    double cotizacion = 0;
    QString referencia; // installation PELN: a contract number
};
QString ControloCabeza(Sesion &sesion, const Cabeza &cabeza, const QString &titulo);
// The deposit a transfer goes to: the code's fixed entry deposit; blank asks the caller.
QString DepositoTransferencia(const CodigoMovimiento &codigo);

// The item exchanged with the item dialog.
struct RegItemMovimiento
{
    qint16 fila = -1;
    QString operacion;
    QString articulo;
    QString descripcion;
    QString sentido = QStringLiteral("E");
    QString eligeEntrada = QStringLiteral("N");
    QString eligeSalida = QStringLiteral("N");
    double unidades = 0;
    double bultos = 0;
    double precioML = 0;
    double precioME = 0;
    double cotizacion = 1;
    QString depositoEntrada;
    QString depositoSalida;
    QString presentacion;
    QString valorizacion;
    std::array<double, kTalles> talles{};
    std::array<QString, kSeries> series{};
    std::array<QString, kSeries> vencimientos{};
    QString despacho;
    QString partida;
    QString origen;
    QString aduana;
    QString embarque;
    QString vencimientoDespacho;
    QString proveedor;
    QString razonSocialProveedor;
    QString comando;
    bool aceptable = true;
    QString textoExtra;
};

// The items of the movement in hand: parallel arrays of 4001 rows, the marker of each row
// ("" read and untouched, "N", "M", "E" + the item number) and the counters. Each change keeps
// the shared items table of the stock checks in step.
class ItemsMovimiento final
{
public:
    enum Columna { Item, Articulo, Descripcion, Entrada, Salida, Cantidad, Precio, Importe };
    enum Extra {
        Despacho,
        Partida,
        Bultos,
        Valorizacion,
        Origen,
        Aduana,
        Presentacion,
        PrecioME,
        TextoExtra,
        Embarque,
        VencimientoDespacho,
        Proveedor,
        RazonSocialProveedor,
    };

    ItemsMovimiento() { Limpio(); }
    void Limpio();

    // Loads the items of the row: the movement itself, or for "C" and "I" the entry rows of the
    // source, renumbered as new rows to the destination deposit at the current average cost.
    // Installation GISP generating a transfer ("I") leaves out the articles that may not go
    // with the new code from the branch (`codigo`, `sucursal`). False with "No se pueden
    // cargar mas de 4000 Registros." when the table fills up.
    bool CargoItems(const FilaLista &fila, const QString &comando, const QString &destino,
                    const QString &titulo, const QString &codigo = {},
                    const QString &sucursal = {});

    // A refusal of a new row before its dialog opens; empty when it may open.
    QString ControloNuevo(int fila, const QString &comando) const;
    // The record of a new item after the last one, with the code's deposits and the previous
    // row's data.
    RegItemMovimiento RegistroNuevo(const CodigoMovimiento &codigo, const QString &modo,
                                    const QString &comando, double cotizacion) const;
    // The record of an existing row.
    RegItemMovimiento RegistroDe(int fila, const CodigoMovimiento &codigo, const QString &modo,
                                 const QString &comando, double cotizacion) const;
    // Takes an accepted record into its row (a new one after the last); the row taken.
    int TomoRegistro(const RegItemMovimiento &registro);

    // The table as it stands, rows, markers and counters, for a movement held across runs of the
    // program; false (the table then cleared) when the text is not one of these.
    QJsonObject Sesion() const;
    bool TomoSesion(const QJsonObject &sesion);

    // Removes a row: a loaded one keeps its "E" marker, a new one leaves nothing.
    void EliminoFila(int fila);
    void EliminoTodo();

    const ArregloLineas &Tabla() const { return m_items; }
    const ArregloLineas &Extras() const { return m_extras; }
    const ArregloLineas &TallesFilas() const { return m_talles; }
    const ArregloLineas &SeriesFilas() const { return m_series; }
    const ArregloLineas &VencimientosFilas() const { return m_vencimientos; }
    const QString &Marca(int fila) const { return m_marcas[fila]; }
    int UltimaFila() const { return m_ultimaFila; }
    int UltimoNumero() const { return m_ultimoNumero; }
    int Contador() const { return m_contador; }
    bool EnUso(int fila) const;

private:
    void ItemEnCarga(int fila);
    void CalculoImporte(int fila);

    ArregloLineas m_items;
    ArregloLineas m_extras;
    ArregloLineas m_talles;
    ArregloLineas m_series;
    ArregloLineas m_vencimientos;
    QStringList m_marcas;
    int m_ultimaFila = -1;
    int m_ultimoNumero = 0;
    int m_contador = 0;
};

} // namespace MovimientosStock
