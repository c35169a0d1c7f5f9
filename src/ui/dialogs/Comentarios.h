#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The saved comments (family SI111 of the coded table: a title row and four line rows per
// comment, numbered "00" to "99") and the standing legends (family SI291: per kind of party,
// "C" customer or "P" supplier vouchers, lines "01" to "99" and the automatic-loading row
// "00"), and the texts the two dialogs hand back, apart from the dialogs.
namespace Comentarios {

using Lineas = std::array<QString, 4>;

// The titles of the saved comments, in key order.
QStringList Titulos();
// The number ("00" to "99") of the comment with that title (first 15 characters, trimmed,
// without regard to case); empty when there is none.
QString Numero(const QString &titulo);
// The lines of the comment with that title; four empty lines when there is none.
Lineas Leo(const QString &titulo);
// Saves the comment under its title, replacing the lines of one with the same title, else
// under the first free number; false when all hundred numbers are taken.
bool Grabo(const QString &titulo, const Lineas &lineas);
// Deletes the comment with that title and its lines; nothing when there is none.
void Borro(const QString &titulo);

// The buffer's whole comment split into its lines at each CR LF.
QStringList Separo(const QString &texto);
// The whole comment of four lines: leading empty lines dropped, every line after the first
// non-empty one kept (trailing empty ones too), each trimmed, joined by CR LF.
QString Uno(const Lineas &lineas);

// The standing legend of the kind, at most `lineas` lines of 70 characters, joined by CR LF.
QString CargoLeyenda(const QString &tipo, int lineas);
// Whether the kind's legend loads by itself ("S" in the row "00").
bool CargaAutomatica(const QString &tipo);
// Replaces the kind's legend with the text's lines (at most 99), automatic loading off.
void GraboLeyenda(const QString &tipo, const QString &texto);
// Turns the automatic loading of the kind's legend on.
void MarcoCargaAutomatica(const QString &tipo);
// The legend's line count as the dialog takes it: 20 for none, at least 5.
int CantidadLineas(int pedida);
// Hands the typed legend back: its lines from ParametroTexto(1) (200 characters each, at most
// 100), every entry after the last typed one up to the line count emptied, so that a shortened
// legend leaves none of the caller's old lines behind.
void DevuelvoLeyenda(const QString &texto, int lineas);

} // namespace Comentarios
