#pragma once

#include <QString>

#include <array>
#include <initializer_list>

// The number and text forms both families of fiscal printers read, the model groups, and the
// status texts by bit. None of it touches a port.
namespace FISCAL {

// The value with exactly that many decimals, a point before them and no thousands marks,
// whatever the workstation's settings; rounded half away from zero.
QString FormateoImporteFiscal(double valor, int decimales);
// The value times the factor as a whole number, rounded to the nearest unit.
QString FormateoEnteroFiscal(double valor, double factor);
// Unchanged for the library brands; for "EPSON" every character below 32 or from 128 on
// becomes a blank.
QString LimpioTextoFiscal(const QString &texto, const QString &marca, const QString &modelo);

// Whether the text is one of the list.
bool EnLista(const QString &valor, std::initializer_list<const char *> lista);

enum class Grupo { Ninguno, H1, H2, H3, H4, E1, E2, E3, E4 };
// The brands reached through the fiscal library ("HASAR", "NCR", "OLIVETTI").
bool EsMarcaBiblioteca(const QString &marca);
bool EsMarcaEpson(const QString &marca);
// The model's group within its brand's family; Ninguno for a model outside every group of it
// or an unknown brand.
Grupo GrupoDeModelo(const QString &marca, const QString &modelo);

// The sixteen texts of the fiscal status word, text n for bit n; an empty text is never
// reported. `cierre` gives the closing window's table, whose bits 9 to 15 say more.
std::array<QString, 16> MensajesEstado(const QString &marca, bool cierre = false);

// A status word of four hexadecimal digits ("0"-"9", "A"-"F"; any other character counts as
// 0), as a number.
quint16 PalabraEstado(const QString &texto);

// The printer's one-letter code of the buyer's tax condition ("01" to "14").
QString LetraResponsabilidad(const QString &condicion, bool epson);

} // namespace FISCAL
