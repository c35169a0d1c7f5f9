#pragma once

#include "GrabacionFilas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The user reports of the coded table, family "SIRE": key "SIRE1" + report code (2) + group (3:
// "000" the head, "001"-"500" the lines) + sequence (2: "00" the head part or the line itself,
// "01"-"99" a line's accounts). Their editors' work apart from any window.
namespace ReportesUsuario {

inline constexpr int kColumnas = 20;
inline constexpr int kRenglones = 500;
inline constexpr int kMeses = 24;

// The code as keys hold it: padded on the left with zeros to 2 characters, the last 2 of a
// longer one; empty for a blank one.
QString CodigoReporte(const QString &tipeado);
QString Prefijo(const QString &codigo);
QString Clave(const QString &codigo, int grupo, int secuencia);

// The head (group "000"): rows "00" name, columns and type; "01"-"03" titles and
// descriptions; "04"-"13" the two heading lines of the columns, two columns a row.
struct Cabeza
{
    QString nombre;
    int columnas = 1;
    QChar tipo = u'F'; // "F" funds, "S" stock, "C" customer accounts, "P" suppliers
    std::array<QString, 4> titulos;
    std::array<QString, 2> descripciones;
    std::array<std::array<QString, 2>, kColumnas> encabezados; // per column, lines 1 and 2
};

class CabezaReporte final
{
public:
    // Reads the head of the report; false (and a new report's defaults) when it has none.
    bool Busco(const QString &codigo);
    Cabeza Datos;

    // Writes rows "00" to "03" and every heading row, deleting those left blank, all or none:
    // another workstation's change of the same field meanwhile refuses it.
    bool Grabo(const QString &codigo, const QString &titulo);

private:
    QString m_codigo;
    GrabacionFilas::Leidas m_leidas;
};

// Deletes the head, lines and accounts of the report in one transaction; nothing for a blank
// code.
bool EliminoReporte(const QString &codigo, const QString &titulo);

// The list items of the lines ("001 " + FUNCION) and of one line's accounts ("01 " +
// FUNCION), FUNCION without trailing blanks.
QStringList ListoRenglones(const QString &codigo);
QStringList ListoCuentas(const QString &codigo, int grupo);

// The months of a line: twenty slots of two characters, each blank or 1 to 24.
std::optional<QString> ControlMeses(const QString &meses);

// An account field: a funds account, a range of this report's lines ("R001-010") or a line of
// another report ("<07>003").
enum class ClaseCuenta { Fondos, Referencia, Invalida };
ClaseCuenta ClasificoCuenta(const QString &cuenta);

struct Cuenta
{
    QString cuenta;
    QString centro; // cost centre, or business area when `area`
    bool area = false;
    QString sumaRenglones;           // of a reference
    std::array<QString, 8> importes; // of a funds account
};
Cuenta DesarmoCuenta(const QString &funcion);

// A line or an account written over the row as the window showed it (`leida`, empty for a row
// it did not list), in one transaction that takes another workstation's change of the other
// fields and refuses one of the same fields. Blank or out-of-range numbers write nothing,
// silently; a bad months text, and an account sequence "00" (the line's own row), are refused
// with their message.
bool GraboRenglon(const QString &codigo, int grupo, const QString &texto, const QString &meses,
                  const QString &leida, const QString &titulo);
bool GraboCuenta(const QString &codigo, int grupo, const QString &secuencia, const Cuenta &c,
                 const QString &leida, const QString &titulo);

// A line with its accounts, or one account, in one transaction.
bool EliminoRenglon(const QString &codigo, int grupo, const QString &titulo);
bool EliminoCuenta(const QString &codigo, int grupo, int secuencia, const QString &titulo);

// Copies the line and its accounts to another line number, all or none. Silently nothing for a
// number out of range or the same line; "El Renglón " + number + " ya existe." when rows of it
// exist.
bool CopioRenglon(const QString &codigo, int grupo, const QString &nuevo, const QString &titulo);

// One account row per account given (12 characters each, up to the first blank), numbered on
// from the line's last sequence, with the cost centre, box and amounts of `plantilla`; all or
// none. Past sequence 99 nothing is written and the message says so.
bool GeneroCuentas(const QString &codigo, int grupo, const QString &cuentas,
                   const Cuenta &plantilla, const QString &titulo);

} // namespace ReportesUsuario
