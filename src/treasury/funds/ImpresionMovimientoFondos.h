#pragma once

#include <QDate>
#include <QString>

struct RegistroListado;

// The printed fund movement: a deposit slip for the voucher kind "BD" (and, for the
// installation "SKEW", the bank's file "SALIDA.TXT"), the boxed voucher form in its copies for
// the other kinds. Every line is plain fixed-width text through the listing engine.
namespace ImpresionMovimientoFondos {

// The header fields of the movement shown in the window.
struct Datos
{
    QDate fecha;
    QString codigo, casa, numero, letra, texto;
};

// Lines of the movement that the voucher form leaves out: it prints at most 40 detail lines
// (or the number its print settings fix) on each side. 0 for a deposit slip, which runs over
// as many pages as it needs.
int RenglonesOmitidos(const Datos &d);

// One print attempt on the listing the caller opened on a printer: the slip or every copy of
// the form, read from the stored lines. False when the output failed on a direct printer (the
// attempt stops there). The caller ends the job.
bool Imprimo(RegistroListado &r, const Datos &d);

// The printing of the window: tells what the form would leave out and lets the user stop,
// asks for a printer, prints, ends the job and asks "Impresión correcta ?" until the user
// answers Yes (every attempt printed again from the database).
void ListaOPRC(const Datos &d);

} // namespace ImpresionMovimientoFondos
