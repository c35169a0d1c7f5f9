#pragma once

#include "GrabacionFilas.h"

#include <QString>
#include <QStringList>

#include <array>

// The definitions that the other company tables window keeps for the rest of the program:
// statistics ("SI301" + type + periodicity + grouping + row 0-3), projection and aging groups
// ("SI221"/"SI231" + code in 2 + row 0-6) and the auxiliary fields of articles, customers and
// suppliers ("SI511" + entity + field 01-04). Each entry's rows are written all or none.
//
// The reads give, when asked, the entry's rows as read (`leidas`, a missing row empty), and the
// saves and deletes of a window take the rows as it read them (its list's and those of the
// entry it shows, see ListasTablas::Leidas) with `releer`: each row is written over what the
// window read, a row it did not read counting as read missing, so that a field another
// workstation changed meanwhile that the window left as shown stays, and one both changed, a
// row made meanwhile or a row deleted over another workstation's change refuses the save with
// the message that names the entry, writing nothing; `releer` then says whether the user asked
// to read it again. Without them the rows are written over what they hold now.
namespace DefinicionesOtros {

// ---- statistics ----

struct CampoImporte
{
    QString codigo = QStringLiteral(" "); // " " unused
    QString titulo;                       // 11
};
struct Nivel
{
    int digitos = 0; // 0 ends the levels
    QString titulo;  // 8
};
struct Formula
{
    int resultado = 1;
    int operando1 = 1;
    QString operacion = QStringLiteral(" "); // "+", "-", "*", "/"; " " ends the formulas
    int operando2 = 1;
    bool porTotales = false;
};
struct Estadistica
{
    QString tipo = QStringLiteral("V"); // "V" sales, "C" purchases
    QString periodicidad = QStringLiteral("M");
    QString agrupacion = QStringLiteral("A");
    QString titulo; // 30
    std::array<CampoImporte, 5> campos{};
    std::array<Nivel, 6> niveles{};
    std::array<Formula, 5> formulas{};
};

// The ranges of the spins: a stored value outside them reads as the minimum.
inline constexpr int kMinimoDigitos = 0, kMaximoDigitos = 20;
inline constexpr int kMinimoCampo = 1, kMaximoCampo = 5;

// The amount fields a statistic may accumulate in the country ("description;code", "Sin Uso"
// with a blank code first).
QStringList CodigosImporte(const QString &pais);

QString PrefijoEstadistica(const Estadistica &e);
// The four rows over the stored ones: the levels from the first one without digits on and the
// formulas from the first one without operation on are blank.
std::array<QString, 4> ArmoEstadistica(const Estadistica &e,
                                       const std::array<QString, 4> &almacenadas);
Estadistica LeoEstadistica(const QString &tipo, const QString &periodicidad,
                           const QString &agrupacion, const std::array<QString, 4> &filas);
bool LeoEstadistica(const QString &tipo, const QString &periodicidad, const QString &agrupacion,
                    Estadistica &e, GrabacionFilas::Leidas *leidas = nullptr);
bool GraboEstadistica(const Estadistica &e, const QString &titulo,
                      const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);
bool EliminoEstadistica(const Estadistica &e, const QString &titulo,
                        const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);

// ---- projection and aging groups ----

struct Columna
{
    QString limite; // up to 3 digits; empty: blanks
    QString titulo; // 16
};
struct Grupo
{
    QString codigo; // 2
    QString descripcion;
    bool calendario = false; // the limits count calendar months instead of days
    std::array<Columna, 6> columnas{};
};

// The family ("SI221" projection, "SI231" aging) and the code right-aligned in two.
QString PrefijoGrupo(const QString &familia, const QString &codigo);
// The header row and the six column rows; empty, with the reason, when a limit is not a number
// of up to three digits.
bool ArmoGrupo(const Grupo &g, const std::array<QString, 7> &almacenadas,
               std::array<QString, 7> &filas, QString &error);
bool LeoGrupo(const QString &familia, const QString &codigo, Grupo &g,
              GrabacionFilas::Leidas *leidas = nullptr);
bool GraboGrupo(const QString &familia, const Grupo &g, const QString &titulo,
                const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);
bool EliminoGrupo(const QString &familia, const QString &codigo, const QString &titulo,
                  const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);

// ---- auxiliary fields ----

struct CampoAuxiliar
{
    QString leyenda;                    // 14; empty: the field does not exist
    QString tipo = QStringLiteral("N"); // "N", "A", "F" date, "B" yes/no
    int digitos = 0;
    int decimales = 0;
    QString tabla; // 2, alphanumeric fields only
};

// What each type lets the user set, and the values it fixes.
struct ReglaTipo
{
    bool digitos, decimales, tabla;
};
ReglaTipo AplicoReglaTipo(CampoAuxiliar &c);

// The entity's four fields, each in the place of its own number ("01" to "04").
std::array<CampoAuxiliar, 4> LeoCamposAuxiliares(const QString &entidad,
                                                 GrabacionFilas::Leidas *leidas = nullptr);
// Checks the lengths (a text field of more than 30 characters stops with its message; more
// than 20 warns, once per field) and writes the four fields at their numbers, deleting those
// left without a name. False when nothing was written.
bool GraboCamposAuxiliares(const QString &entidad, const std::array<CampoAuxiliar, 4> &campos,
                           const QString &titulo, const GrabacionFilas::Leidas *leidas = nullptr,
                           bool *releer = nullptr);
bool EliminoCamposAuxiliares(const QString &entidad, const QString &titulo,
                             const GrabacionFilas::Leidas *leidas = nullptr,
                             bool *releer = nullptr);

} // namespace DefinicionesOtros
