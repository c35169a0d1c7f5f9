#pragma once

#include "ArregloLineas.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselTasas.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>

class Recordset;

// The entry models of the voucher types (coded rows "SI561" + model + sequence) applied to a
// document: its amount vector, each model row turned into a line (account, side, amounts), and
// the table of entry lines that gathers them. The suggested imputations of a voucher and the
// accounting entry export both stand on it.
namespace ModelosAsiento {

using RutinasDorsel::CuentaImputacion;
using RutinasDorsel::CuentasPorMoneda;

// Slots 1 to 50 in local currency, n + 50 the same amount in foreign currency; slot 0 unused.
inline constexpr int kCasillas = 101;
inline constexpr int kME = 50;
using Importes = std::array<double, kCasillas>;

// The company's installation code, which some rules of the models depend on.
QString Instalacion();

// "H" for "D", "D" for anything else.
QString CambioLado(const QString &lado);

// The slot a one-character selector names (its place in "123...XYZabc...o"); a blank names
// slot 1, any other character slot 0, which is never filled.
int Casilla(QChar selector);

// The model's rows, in key order, each as 100 characters. The code reaches the statement bound.
QStringList FilasModelo(const QString &modelo);

// What the model rows of one document (a voucher, or one item of a goods voucher) are applied
// against.
struct Documento
{
    Importes importes{};
    bool extranjera = false; // the document's currency is not the local one
    double cotizacion = 0;
    CuentasPorMoneda propia, compra, venta, costo;
    bool propiaExtranjera = true;    // false on stock documents: "#" masks stay as they are
    QString cuentaCondicion;         // the sale condition's account (installation GOPV)
    const Recordset *item = nullptr; // the item, with ARTICULO and UNIDADES, for price lists
    QString codigo;                  // the voucher code, for the "&" masks
    int signo = 1;                   // -1 swaps every side
};

// One model row applied: the account triple its placeholder names, the side (swapped for a
// negative type), the selector and the amounts it addresses, before the row's percentage.
struct LineaModelo
{
    CuentaImputacion cuenta;
    QString lado;
    QString selector;
    double ml = 0;
    double me = 0;
    double porcentaje = 1; // positions 21-26 divided by 100; 1 when blank
    bool venta = false;    // the account is the sales one ("@")
};

// Nothing when the row's two amounts are zero. A two-character selector is a price list: the
// item's units at the article's price, in the list's currency and converted at the rate. On
// installation BABA a plain account, or the party's, still without a cost centre takes the sales
// cost centre of the document's currency.
std::optional<LineaModelo> LineaDeFila(const QString &funcion, const Documento &d);

// Installation FURN, for a customer document: its sales and cost-of-sales triples take the
// party's cost centre and business area of the same currency. Nothing on any other installation.
void CentrosDelTercero(Documento &d);

// The account masks of a key whose account starts at `desde` (0-based): every "?", "$", "#" and
// "%" of the account takes the character at its place of the local sales, own local, own foreign
// or local purchase account; then the first "&&" of the key becomes the voucher code and the
// first "&" left the code's last character.
QString ConMascaras(QString clave, int desde, const Documento &d);

// Where a read of vouchers or goods items holds the columns their slots are taken from (-1 for
// a column it has none of), found once for the read: a long walk then reads them by position
// instead of by name, column by column, row by row. The installations' own columns are still
// read by name.
struct ColumnasImportes
{
    explicit ColumnasImportes(const Recordset &rst);

    // The columns of the slots that voucher and item rows both hold, each local one followed by
    // its foreign twin.
    std::array<int, 22> montos{};
    int cotizacion = -1;
    int unidades = -1, pppML = -1, pucML = -1, pppME = -1, pucME = -1, tasa = -1;
};

// The slots of a customer voucher from its row (every CTACLICOMP column), its rate lines,
// retentions and perceptions, with the installation variants.
void ImportesComprobante(const Recordset &comp, const QString &cliente, const QString &nroInterno,
                         const QString &codigo, Importes &s);
// The same from the voucher's rows read beforehand: its rate lines, its retentions (TIPO,
// JURISDICCION and IMPRETEN, by type, walked from the current row to the end) and the reading of
// its perceptions (IMPORTEML and IMPORTEME by jurisdiction), asked for only when it has any.
void ImportesComprobante(const Recordset &comp, const ArregloLineas &local,
                         const ArregloLineas &extranjera, RutinasDorsel::TramoRecordset retenciones,
                         const std::function<RutinasDorsel::TramoRecordset()> &percepciones,
                         Importes &s);
void ImportesComprobante(const Recordset &comp, const ColumnasImportes &columnas,
                         const ArregloLineas &local, const ArregloLineas &extranjera,
                         RutinasDorsel::TramoRecordset retenciones,
                         const std::function<RutinasDorsel::TramoRecordset()> &percepciones,
                         Importes &s);

// The slots of one goods item (every ITITEMS column, and CONDVENTA), its rate slot t from TASA;
// also the sale condition's account of installation GOPV.
void ImportesItem(const Recordset &it, Documento &d);
void ImportesItem(const Recordset &it, const ColumnasImportes &columnas, Documento &d);

// One line of an entry being gathered.
struct Renglon
{
    QString clave;
    QString valor; // the selector of the model row that made it
    double ml = 0;
    double me = 0;
    // The last document whose amounts went into the line.
    QString tercero;
    QString nombre;
    QDate fechaComprobante;
};

// The entry lines of a run, in the order of their keys. Lines merge only when their whole keys
// are equal, trailing blanks left aside: a key is never matched by a prefix of it.
class RenglonesAsiento
{
public:
    // A new line beyond `maximo` is refused with the caller's message (error icon, its title).
    RenglonesAsiento(int maximo, const QString &mensaje, const QString &titulo);

    // Adds the amounts into the line of the key (the local sum rounded to the company's amount
    // decimals, the foreign to 2), or into a new line; the line then takes the document's
    // selector, party and date. False after the message when a new line does not fit.
    bool Agrego(const QString &clave, const QString &valor, double ml, double me,
                const QString &tercero, const QString &nombre, const QDate &fecha);

    std::map<QString, Renglon> &Lineas() { return m_lineas; }
    const std::map<QString, Renglon> &Lineas() const { return m_lineas; }
    void Limpio() { m_lineas.clear(); }

private:
    int m_maximo;
    QString m_mensaje;
    QString m_titulo;
    std::map<QString, Renglon> m_lineas; // by the key without its trailing blanks
};

} // namespace ModelosAsiento
