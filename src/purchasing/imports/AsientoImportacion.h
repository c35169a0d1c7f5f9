#pragma once

#include "ListadoAsiento.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>


// The accounting entry of a selection of import orders for the outside accounting program:
// every item valued (its FOB/CIF value, its computed and entered cost, its share of each expense
// concept), laid on the lines of an entry format of the coded table (family SI571), gathered per
// order or for the whole selection, balanced and written as an interchange file of version 3, 5
// or 6. The orders are only read: the same selection gives the same entry again.
namespace AsientoImportacion {

// The selector characters: the place of one in this text is the position of the item's amount
// it takes (a blank selector is "1").
inline const QString kSelectores = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh");
// The selectors whose lines may absorb what the roundings leave unbalanced.
inline const QString kAbsorben = QStringLiteral("12cdefghij");

// What the amount table of an item is built from: its FOB/CIF value, its costs and the values of
// the five proration bases (base 1 is the FOB/CIF value, bases 2 to 5 the attribute values).
struct ValoresItem
{
    double total = 0, calculado = 0, ingresado = 0;
    std::array<double, 5> bases{};
};

// An expense concept of the order ("02" to "40"), its proration base and its totals.
struct GastoOrden
{
    int concepto = 0;
    QString atributo;
    double totalML = 0, totalME = 0;
};

// Positions 1 to 100 (0 unused): 1-50 in local currency, 51-100 the same in foreign currency.
using TablaImportes = std::array<double, 101>;

// The item's amounts at the order's two rates; `totalesBases` are the order's sums of the five
// bases. Local amounts rounded to the company's amount decimals, foreign ones to 2.
TablaImportes ArmoTablaImportes(const ValoresItem &item, const std::array<double, 5> &totalesBases,
                                const std::vector<GastoOrden> &gastos, double cotiz1,
                                double cotiz2);

// A line of an entry format as its FUNCION lays it out.
struct LineaFormato
{
    QString cuenta;   // positions 1-12: an account, or a marker "/", "@", "&", "*" in position 1
    QString lado;     // "D" or "H"
    QString selector; // positions 17-18, trimmed; blank means "1"
    double porcentaje = 100;

    static LineaFormato De(const QString &funcion);
    // The position of the amount it takes (1-43); 0 when its selector is none of the text.
    int Posicion() const;
};

// A line of the entry: its key (order, side, account, cost centre, area), the selector of the
// last format line that added to it, its amounts and the issue date of the last order.
struct LineaAsiento
{
    QString orden; // 8; blanks when summarised
    QString lado;
    QString cuenta, ccosto, anegocio; // 12 each
    QString selector;
    double local = 0, extranjero = 0;
    QDate fecha;

    QString Clave() const;
};

// The debits and credits of an entry in both currencies, each addition rounded (local to the
// company's amount decimals, foreign to 2).
struct Sumas
{
    double debeML = 0, haberML = 0, debeME = 0, haberME = 0;

    void Sumo(const QString &lado, double local, double extranjero);
    // Debits minus credits, rounded.
    double DiferenciaML() const;
    double DiferenciaME() const;
};

// The lines of an entry as the format lines add to them.
class Renglones
{
public:
    // Adds the amounts to the line of the key (created at the end when absent), each sum
    // rounded, and to the run's debits or credits by the side; `balancea` remembers the line as
    // the one that balances a summarised entry.
    void Agrego(const LineaAsiento &aporte, bool balancea);
    // The summarised entry balanced on its remembered line.
    void Balanceo();
    // A negative amount turns its line to the other side.
    void Enderezo();
    // In key order: each order's lines together, debits before credits.
    void Ordeno();
    // What the roundings leave unbalanced in each entry taken by one of its lines; `decimales`
    // are the company's amount decimals.
    void AbsorboRedondeo(bool resumido, int decimales);
    // Whether the whole table's debits equal its credits in both currencies.
    bool Balancea() const;

    const std::vector<LineaAsiento> &Lineas() const { return m_lineas; }

private:
    void absorbo(std::size_t desde, std::size_t hasta, bool resumido, double limite);

    std::vector<LineaAsiento> m_lineas;
    QHash<QString, std::size_t> m_indice;
    Sumas m_sumas;
    QString m_balanceo;
};

// What the window hands the run.
struct Parametros
{
    QDate desdeFecha, hastaFecha;
    QString desdeNumero, hastaNumero;        // as typed; blank "to" means every order on
    QString desdeEstado, hastaEstado;        // SI651 codes
    QString condicion = QStringLiteral("A"); // "R" received, "N" not received, "A" both
    QString formato;                         // SI571 format code
    int version = 6;
    QString prefijo;
    QString numeroAsiento; // after the prefix
    QDate fechaAsiento;
    QString texto;
    QString archivo;
    bool resumido = false;
    bool renumera = false;
    QString codigoRng, sucRng, numeroRng;
};

enum class Resultado {
    Escrito,      // the file stands and the period was stored
    SinRenglones, // nothing to write: no file
    Cancelado,    // stopped by the user or by the listing: no file
    NoImportado,  // the direct import declined or refused: no file
    SinArchivo    // the file could not be written (told)
};

struct Resumen
{
    Resultado resultado = Resultado::SinRenglones;
    int registros = 0;
    bool balancea = true;
    QString ultimoAsiento;
    QStringList selectoresInvalidos;
};

// The listing's two range lines of the first page: the issue dates and the order numbers asked,
// the numbers as the run selects them.
QString RangoFechas(const Parametros &p);
QString RangoOrdenes(const Parametros &p);
// The entry's listing: its title and those two lines.
ListadoAsiento::Forma FormaListado(const Parametros &p);

// The run on the company connection: `cancelo` is asked between orders and between format
// lines (true: stop); `listado`, when given, prints each written line on its opened output. The
// file is written whole and put in place only at the end.
Resumen GeneroAsiento(const Parametros &p, const std::function<bool()> &cancelo,
                      ListadoAsiento *listado);

// The records the lines give in the version asked, as the run writes them; false (told) when a
// value does not fit its field.
bool ArmoArchivo(const Parametros &p, const std::vector<LineaAsiento> &lineas, QByteArray &datos,
                 const std::function<bool(const LineaAsiento &, const QString &asiento,
                                          const QString &codigo, const QString &numero)> &escrito,
                 int &registros, QString &ultimoAsiento);

} // namespace AsientoImportacion
