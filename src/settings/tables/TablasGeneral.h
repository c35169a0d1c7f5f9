#pragma once

#include "GrabacionFilas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

struct RegistroListado;

// The coded table as it is stored, apart from the raw editor's window: the families (header
// rows, key "SI" + two digits + "000000000", FUNCION the name in 1-20 and the argument length
// in 21-22) and their entries (key family + "1" + argument), the guards of the numbering
// family "SI09", and the "Listado Maestro de Tablas".
namespace TablasGeneral {

struct Familia
{
    QString prefijo; // 4 characters
    QString nombre;  // 20
    int largo = 0;   // of the arguments
    QString clave;   // the header row, as read
    QString funcion;
};
std::vector<Familia> Familias();
// "SI09 " + the name in 20 + " " + the length in two digits.
QString LineaFamilia(const Familia &f);
// The entries of a family (the family typed is a value, never part of the statement): the
// argument (as long as the family says) and the FUNCION without trailing blanks; `filas`, when
// given, gets their rows as read (CLAVE and FUNCION), line by line.
QStringList LineasArgumentos(const QString &prefijo, int largo,
                             QList<std::pair<QString, QString>> *filas = nullptr);

// Whether the company leaves numbering to the program rather than to pre-printed forms.
bool SinNumeracionPreImpresa();
// The "SI09" guards: changing an entry of invoices, credit or debit notes (also needs a blank
// country), deleting one, deleting the whole family.
bool EntradaProtegida(const QString &prefijo, const QString &argumento, bool alModificar);
bool FamiliaProtegida(const QString &prefijo);

// What a save or a delete came to. Not written: either `error`, the message of the first field
// that is wrong, which the window shows, or the user has been told why (a row the database
// refused, or another workstation's change, after which `releer` says whether they asked to
// read the rows again).
struct Resultado
{
    bool hecho = false;
    QString error;
    bool releer = false;
};

// The rows as the window listed them (ListasTablas::Leidas of every family and of every entry
// of the family shown). Given them, a row is written over what was listed: a field the user
// left as shown keeps what another workstation wrote meanwhile (the name and the length of a
// header, each half of an entry's FUNCION), one both changed refuses with the message that
// names the row, and a row that was not listed counts as missing then, so that one another
// workstation made meanwhile is not overwritten unasked. Without them the row is written over
// what it holds now.
//
// Saves a family's header.
Resultado GraboFamilia(const QString &prefijo, int largo, const QString &descripcion,
                       const GrabacionFilas::Leidas *leidas = nullptr);
// Saves an entry (inserted, or updated unless protected: "Argumento inhabilitado para
// Modificar").
Resultado GraboEntrada(const QString &prefijo, const QString &argumento, const QString &funcion1,
                       const QString &funcion2, const GrabacionFilas::Leidas *leidas = nullptr);
// Deletes the family (its header and every entry) or one entry; given the listed rows, the
// header and the entries as listed only while they are still so (the other entries of the
// family go with it whatever they hold, as the user asked for the whole table).
Resultado BorroFamilia(const QString &prefijo, const GrabacionFilas::Leidas *leidas = nullptr);
Resultado BorroEntrada(const QString &prefijo, const QString &argumento,
                       const GrabacionFilas::Leidas *leidas = nullptr);

// Prints the families given into the listing, already opened; `cancelar` is asked between
// rows whether to stop. False when nothing was printed or the listing was stopped (the
// listing is then discarded).
bool ImprimoListado(RegistroListado &r, const QStringList &prefijos,
                    const std::function<bool()> &cancelar = {});

} // namespace TablasGeneral
