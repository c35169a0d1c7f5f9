#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// What the bank payment files window keeps of each bank, apart from the window: its tabs in
// order, the fields of each bank's "101" row at their positions, the folder's "103" row, the
// value codes a supplier's cheque can be paid with, and each tab's help text.
namespace ParametrosBancos {

inline constexpr int kPestanias = 15;
// The tab of each bank, in the order the window shows them.
enum Banco : int {
    StandardBank,
    Rio,
    HSBC,
    AbnAmro,
    Citibank,
    Itau,
    MassPayment,
    DataNet,
    Galicia,
    Frances,
    Patagonia,
    SNP,
    Mariva,
    Credicoop,
    RioPIRyP,
};

// How a field is kept in its row.
enum class Dato {
    Texto,     // the text, left-aligned
    Valor,     // a value-code combo's code
    Casilla,   // "1" ticked, "0" not
    CasillaSN, // "S" ticked, "N" not
    Giro,      // a spin's number
    Opcion,    // the entry chosen, from "1"
};

struct Posicion
{
    QString control; // the control's object name
    int posicion;    // 1-based
    int ancho;
    Dato dato = Dato::Texto;
};

struct Pestania
{
    QString titulo; // the caption, with its mnemonic
    QString clave;  // the key of the "101" row
    // The value-code combos the tab's check asks for (-1: the tab has none).
    int normal = -1, diferido = -1;
    std::vector<Posicion> fila;
};

const std::array<Pestania, kPestanias> &Pestanias();

// The key of the row that keeps the tab's folder: the "101" key ending "03".
QString ClaveRuta(const QString &clave);

// A field as the row keeps it, trimmed; empty when the row is shorter.
QString Leo(const QString &fila, int posicion, int ancho);

// The row written over the stored one (100 blanks when there is none): each field left-aligned,
// blank-filled or cut to its width, and every position no field names as it was stored.
QString Escribo(const QString &guardada, const std::vector<std::pair<Posicion, QString>> &campos);

// The trimmed text right-aligned in `ancho`, "0" in front; a longer one keeps its last `ancho`.
QString Ceros(const QString &texto, int ancho);

// The value codes that can pay a supplier by cheque, as "code;name": the value codes of the coded
// table of the supplier side ("P"), of the cheque kind ("C"), kept as "BD" or "CH", and not paid
// by bank transfer, in key order.
QStringList CodigosValorCheque();

// The tab's help, a line each; the BBVA Francés tab's text depends on its service type.
QStringList Ayuda(int pestania, const QString &tipoFrances);

} // namespace ParametrosBancos
