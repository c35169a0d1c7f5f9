#pragma once

#include <QString>

#include <array>
#include <optional>

// The print copies of a voucher kind and print code: one row "SI141" + kind (2) + print code
// + sequence per copy, each with the paper layout of letter "B" and of every other letter,
// whether it is valued and whether it goes by mail instead of to a printer.
namespace CopiasComprobante {

// One letter group's half of the row.
struct Mitad
{
    int lineasCabeza = 0; // lines between header and first item, 2 digits
    int items = 10;       // item lines, 2 digits
    int lineasPie = 0;    // lines between footer and next header, 2 digits
    int comprobantes = 1; // forms, 1 digit
    QString formato = QStringLiteral("1");
    QString impresora = QStringLiteral("1"); // logical printer, up to 2 characters
    bool continuo = true;
    QString leyenda;       // 15
    int itemsIngresar = 0; // 2 digits
};

struct Copia
{
    QString tipo;      // voucher kind
    QString impresion; // print code, 1
    QString secuencia; // 1
    QString descripcion;
    bool valorizado = false;
    bool mail = false;
    Mitad otras; // letters A, C, M, E, R, X and Z
    Mitad letraB;
};

QString Clave(const QString &tipo, const QString &impresion, const QString &secuencia);

// Whether a kind may send its copy by mail.
bool AdmiteMail(const QString &tipo);

// The row over the stored text (100 blanks for a new row). Empty, with the field in `error`,
// when a value does not fit its width.
std::optional<QString> ArmoFuncion(const Copia &c, const QString &almacenada, QString &error);
// The copy as its row holds it (a short row reads padded, a garbled number as 0).
Copia LeoFuncion(const QString &clave, const QString &funcion);

// Writes the row. Nothing for a blank print code or sequence; refused with the tab's message
// under `titulo` when a copy by mail names a printer, or with a message when a value does not
// fit. False when nothing was written. Given the row as the window showed it (`leida`, empty
// for a row it did not list), the copy is written over it and another workstation's change or
// deletion of the row since refuses the save with the message (`releer`, when given, tells
// whether the user asked to read it again).
bool Grabo(const Copia &c, const QString &titulo, const QString *leida = nullptr,
           bool *releer = nullptr);
bool Elimino(const QString &tipo, const QString &impresion, const QString &secuencia);

} // namespace CopiasComprobante
