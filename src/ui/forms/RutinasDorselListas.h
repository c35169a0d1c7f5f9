#pragma once

#include <QString>

#include <array>

class ComboMultiColumna;
class ControlDeLista;
class EditFecha;
class EditNumero;
class EditTexto;
class QLabel;
class QLineEdit;

// The shared routines around code combos (rows of a code, ";" and a name) and multi-select
// lists (items that begin with a two-character code): filling, copying and choosing, the texts
// and SQL conditions of the codes selected, and the auxiliary fields of the masters. The SQL
// conditions are whole conditions, with no "WHERE" or "AND", and every code enters them as a
// text literal of the main database (RutinasBaseDatos::ComillasSQL).
namespace RutinasGenerales {

// Assigns the value; when no row has it and the combo has rows, the first row is chosen.
void AsignoCombo(ComboMultiColumna &combo, const QString &valor);
// A party's default for the combo (a supplier's voucher code, purchase condition, carrier):
// chosen when the combo offers it; a party without one, or with one the combo does not offer,
// leaves the choice as it stands, never empties it.
void PropongoCombo(ComboMultiColumna &combo, const QString &valor);
// Chooses the first row whose value column (the first or the last of two) is exactly the
// value, with the ";" beside it; none (-1) when no row has it.
void SeleccionoPorValor(ComboMultiColumna &combo, const QString &valor);
// The lookup hint of an entry field by kind: "C" customers, "P" suppliers, "A" articles,
// "I" imputations; any other letter leaves the field as it is.
void PongoAyudaBusqueda(const QString &tipo, QLineEdit &campo);

} // namespace RutinasGenerales

namespace RutinasDorsel {

// Clears the target and gives it the source's columns, widths, value column, sorting, visible
// columns and search mode, every row in order and the row chosen.
void CopioCombo(const ComboMultiColumna &origen, ComboMultiColumna &destino);
// A range of a coded-table family on two combos: every row of the family (codes of
// `largoCodigo` characters, names of 20) in both, the first chosen in `desde` and the last in
// `hasta`.
void CargoRangoTablas(ComboMultiColumna &desde, ComboMultiColumna &hasta, const QString &familia,
                      int largoCodigo);

// A user bound to a seller (profile positions 18-20) sells only as that seller: the combo shows
// it and is disabled; otherwise it is left as it is.
void FijoVendedorUsuario(ComboMultiColumna &combo);

// "Diaria;D" to "Anual;A", with "M" chosen.
void CargoComboPeriodicidad(ControlDeLista &combo);
// The statistic groupings of sales ("V") or purchases (any other kind), in capitals when
// asked; the first row chosen.
void CargoComboEstadisticas(const QString &tipo, ControlDeLista &combo, bool mayusculas);
// The departments the user may request for, the user's sectors in a department, the buyers
// of an article (its own buyers, then the general buyers); a code and its name per row, the
// first row chosen when there is one.
void CargoComboDepartamentos(ControlDeLista &combo, const QString &usuario);
void CargoComboSectores(ControlDeLista &combo, const QString &usuario, const QString &departamento);
void CargoComboCompradores(ControlDeLista &combo, const QString &articulo);

// Every item takes the opposite of the first item's state; then the first item is current.
void AlternoSeleccionLista(ControlDeLista &lista);
// Clears the target and adds every source item with its state; the current item too.
void CopioLista(const ControlDeLista &origen, ControlDeLista &destino);
// The selected items' codes, each two characters as they stand (padded with blanks).
QString ArmoListaDepositos(const ControlDeLista &lista);
// "Todos" when every item is selected (an empty list too), else the selected codes joined by
// "-"; an empty text when none is selected.
QString ArmoLeyendaCodigos(const ControlDeLista &lista);
// The condition on the selected codes, each after the prefix: "=" one, " IN (...)" several, and
// with none the column equal to the prefix followed by "..", which no code is.
QString ArmoCondicionCodigos(const ControlDeLista &lista, const QString &columna,
                             const QString &prefijo);
// The IN condition of the codes of a list written "a;b;..." (blank parts dropped, codes
// trimmed); an empty text when it holds none.
QString ArmoCondicionIN(const QString &codigos, const QString &columna, const QString &prefijo);
// The column limited to the user's departments, or sectors; " IN ('xz')", which selects no row,
// when the user has none.
QString ArmoCondicionDepartamentos(const QString &usuario, const QString &columna,
                                   const QString &prefijo);
QString ArmoCondicionSectores(const QString &usuario, const QString &columna,
                              const QString &prefijo);

// The four auxiliary fields of a master ("C" customers, "P" suppliers, "A" articles) from
// their definitions ("SI511" + kind + key, read in key order): each prepared field shows its
// label and the control of its type, the others stay as they are. The types ("A", "N", "F",
// "B", "" unused) and the index of the last field prepared (-1 for none) come back.
struct ControlesAuxiliares
{
    std::array<QLabel *, 4> etiquetas{};
    std::array<EditFecha *, 4> fechas{};
    std::array<EditTexto *, 4> textos{};
    std::array<EditNumero *, 4> numeros{};
    std::array<ComboMultiColumna *, 4> combos{};
};
void PreparoCamposAuxiliares(const QString &tipo, const ControlesAuxiliares &controles,
                             std::array<QString, 4> &tipos, int &ultimo);

} // namespace RutinasDorsel
