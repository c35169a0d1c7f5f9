#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The lines of a petty-cash rendering as the window holds them until the rendering is accepted:
// a table of text cells, one row per line, in the column order of the lines grid. The
// counterpart line that pays the rendering is never in the table. Amounts are texts with the
// decimals of their currency (local with the company's amount decimals, foreign with 2, rates
// with 4) and a point for decimals, without thousands marks.
namespace FondoFijo {

// The columns of a row.
enum Columna : int {
    kRng = 0,
    kCuenta = 1,
    kNombreCuenta = 2,
    kCCosto = 3,
    kANegoc = 4,
    kDH = 5,
    kImporteML = 6,
    kImporteME = 7,
    kProveedor = 8, // empty: the line carries no supplier voucher
    kRazonSocial = 9,
    kCuit = 10,
    kLetra = 11,
    kCodigo = 12,
    kSucursal = 13,
    kNumero = 14,
    kConcepto = 15,
    kCotizacion = 16,
    kMoneda = 17,
    kEmision = 18, // DD/MM/YYYY
    kOperacion = 19,
    kGravadoML = 20, // 20-25: taxed net, untaxed net, VAT, VAT of non-registered, perceptions
    kNoGravadoML = 21,
    kIvaML = 22,
    kIvaNoInscML = 23,
    kPercIvaML = 24,
    kPercIBML = 25,
    kGravadoME = 26, // 26-31: the same in foreign currency
    kNoGravadoME = 27,
    kIvaME = 28,
    kIvaNoInscME = 29,
    kPercIvaME = 30,
    kPercIBME = 31,
    kFecAlta = 32, // date serial number
    kUsuario = 33,
    kFecModi = 34,
    kUsrModi = 35,
    kFiscal = 36,
    kCai = 37,
    kVtoCai = 38, // DD/MM/YYYY
    kTasa1 = 39,
    kAlicuota1 = 40,
    kGravado2ML = 41,
    kIva2ML = 42,
    kGravado2ME = 43,
    kIva2ME = 44,
    kTasa2 = 45, // empty: no second rate
    kAlicuota2 = 46,
    kClasificacion = 47,
    kNroReal = 48,
    kControl = 49,
    kReferencia = 50,
};
inline constexpr int kColumnas = 51;

using Fila = std::array<QString, kColumnas>;

// The table always has a row; one whose only row has no line number is the empty table.
class Renglones
{
public:
    Renglones();

    bool Vacia() const;
    // The upper row index (0 for the empty table).
    int Ultima() const { return static_cast<int>(m_filas.size()) - 1; }
    // The rows that are lines: none for the empty table.
    int Cantidad() const { return Vacia() ? 0 : static_cast<int>(m_filas.size()); }

    Fila &operator[](int fila) { return m_filas.at(static_cast<size_t>(fila)); }
    const Fila &operator[](int fila) const { return m_filas.at(static_cast<size_t>(fila)); }

    void Vacio();
    // A new last row, numbered (the empty table's row reused); its index.
    int Agrego();
    // Rows after it move up one place and take line numbers one lower; the only row leaves the
    // empty table.
    void EliminaRenglon(int fila);
    // The table sized to `filas` rows (at least one), every cell empty.
    void Dimensiono(int filas);

private:
    std::vector<Fila> m_filas;
};

// A line number as the table and MOVFDOSI keep it: four digits.
QString NumeroRenglon(int indice);

// A cell's amount: empty text 0; a comma is taken for the decimal mark too.
double Importe(const QString &texto);
// Amounts as the table keeps them.
QString TextoImporte(double valor, int decimales);

// Local amounts to the company's amount decimals, foreign ones to 2, halves away from zero.
double RedondeoML(double valor);
double Redondeo2(double valor);

// Dates as the table keeps them: DD/MM/YYYY, empty for none.
QString TextoFecha(const QDate &fecha);
QDate FechaDeTexto(const QString &texto);

// Creation and modification stamps as the table keeps them: a date serial number (days since
// 30/12/1899, the time as the fraction) in text; empty for none.
QString SerialDeFecha(const QDateTime &momento);
QDateTime FechaDeSerial(const QString &texto);

// The rendering total as the window shows it: minus the net of the lines (debits minus
// credits), local amounts rounded to the amount decimals and foreign ones to 2 after each
// addition. Expenses paid therefore show a negative total, which the counterpart line turns
// into a credit.
struct Totales
{
    double local = 0;
    double extranjero = 0;
};
Totales CalculoTotales(const Renglones &renglones);

// The VAT rates of the supplier vouchers: the percentage by one-digit rate code, and the list
// entries of the rate boxes ("percentage with 2 decimals in 6 places;code"), from the tax codes
// "SI021A" ordered by their rate code (position 61) and key; codes blank or "0" are left out
// and each code is taken once.
struct Tasas
{
    std::array<double, 10> alicuota{};
    std::array<bool, 10> definida{};
    QStringList entradas;

    double De(const QString &codigo) const;
    // The first code whose percentage is that one; empty when none.
    QString CodigoDe(double porcentaje) const;
};
Tasas CargoTasas();

} // namespace FondoFijo
