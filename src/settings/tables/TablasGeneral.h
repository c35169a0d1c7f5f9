#pragma once

#include <QString>
#include <QStringList>

#include <functional>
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
};
std::vector<Familia> Familias();
// "SI09 " + the name in 20 + " " + the length in two digits.
QString LineaFamilia(const Familia &f);
// The entries of a family (the family typed is a value, never part of the statement): the
// argument (as long as the family says) and the FUNCION without trailing blanks.
QStringList LineasArgumentos(const QString &prefijo, int largo);

// Whether the company leaves numbering to the program rather than to pre-printed forms.
bool SinNumeracionPreImpresa();
// The "SI09" guards: changing an entry of invoices, credit or debit notes (also needs a blank
// country), deleting one, deleting the whole family.
bool EntradaProtegida(const QString &prefijo, const QString &argumento, bool alModificar);
bool FamiliaProtegida(const QString &prefijo);

// Saves a family's header; the message of the first field that is wrong, empty when saved.
QString GraboFamilia(const QString &prefijo, int largo, const QString &descripcion);
// Saves an entry (inserted, or updated unless protected); "Argumento inhabilitado para
// Modificar" when refused, empty when saved.
QString GraboEntrada(const QString &prefijo, const QString &argumento, const QString &funcion1,
                     const QString &funcion2);
void BorroFamilia(const QString &prefijo);
void BorroEntrada(const QString &prefijo, const QString &argumento);

// Prints the families given into the listing, already opened; `cancelar` is asked between
// rows whether to stop. False when nothing was printed or the listing was stopped (the
// listing is then discarded).
bool ImprimoListado(RegistroListado &r, const QStringList &prefijos,
                    const std::function<bool()> &cancelar = {});

} // namespace TablasGeneral
