#pragma once

#include "OtrasTablas.h"

#include <QString>
#include <QStringList>

#include <optional>

// The voucher-code record: the row "SI121" + code of the coded table, which every posting,
// printing and listing routine reads by position, with copies of some fields in ALFA01-ALFA14
// and NUME01-NUME02 for queries to join on. Only the voucher-type editor writes it.
namespace CodigosComprobante {

// What the editor holds for one code. Switches are booleans; options hold their one-character
// value (" " for the blank option); codes and texts as typed.
struct Codigo
{
    QString codigo; // 2
    QString descripcion;
    QString tipo;                   // voucher kind, "FC", "NC", ...
    int numeracion = 1;             // counter 1-8 of the numbering row
    int numeracionCertificados = 0; // kind "OP" only; 0 takes the numbering counter
    QString impresion = QStringLiteral(" ");
    QString movimientoStock = QStringLiteral(" "); // " ", "T", "E", "S"
    bool actualizaPPP = false;
    bool actualizaUltimaCompra = false;
    bool costoSalida = false;
    bool subdiarioIva = false;
    QString comisionVentas = QStringLiteral(" ");    // " ", "E", "V"
    QString comisionCobranzas = QStringLiteral(" "); // " ", "E", "V"
    QString tipoDocumento;                           // 2, blank: by kind
    bool diferenciaPrecio = false;
    bool grupoFacturas = false;
    QString grupoEstadisticas;                           // 2
    QString direccionEstadisticas = QStringLiteral(" "); // " ", "+", "-"
    QString estadoPedido;                                // 2
    QString moneda = QStringLiteral("L");                // "L", "E", " "
    bool noDiscriminaIva = false;
    QString asiento = QStringLiteral(" "); // " ", "P", "F", "V", "O", "Q", "S"
    QString codigoAsiento;                 // 2
    QString depositoEntrada;               // 2
    QString depositoSalida;                // 2
    QString condicionVenta;                // 2
    bool subdiarioClientes = false;
    QString imputacion;    // 12
    QString flujoEfectivo; // 3
    QString cuentaFondos;  // 12, kind "BD" only
    QString codigoValor;   // 2, kind "BD" only
};

// Which settings a kind takes, by the fixed matrix of the voucher kinds, the country and the
// stock movement; a setting that does not apply is stored in its empty form.
struct Aplicables
{
    bool estadoPedido, movimientoStock, actualizaPPP, actualizaUltimaCompra, costoSalida,
        subdiarioIva, subdiarioClientes, diferenciaPrecio, grupoFacturas, condicionVenta,
        estadisticas, moneda, asiento, imputacion, comisionVentas, comisionCobranzas, fondosYValor,
        numeracionCertificados, noDiscriminaIva, tipoDocumento, depositoEntrada, depositoSalida;
};
// The kind's own row of the matrix, before the stock movement has its say (no deposits).
Aplicables MatrizDe(const QString &tipo, const QString &pais, bool subdiarioIva);
// The matrix and then the stock movement's rule for the deposits and the three stock switches.
Aplicables AplicablesDe(const QString &tipo, const QString &movimientoStock, const QString &pais,
                        bool subdiarioIva);

// The tax authority's document types of the country as "text;code" (blank code: by kind);
// empty where the field is hidden.
QStringList TiposDocumento(const QString &pais);

// Whether the kind is one of the 27 that the matrix knows.
bool TipoConocido(const QString &tipo);

// "-" for the kinds that lower a current account (NC, RC, CP, OP, RR, FN), "+" for the rest.
QString SignoCuenta(const QString &tipo);

// The FUNCION of the code written over the stored one (100 blanks for a new code): the fields
// of the record at their positions, each in its empty form where the kind does not take it.
// Positions the record does not hold keep what the stored text had.
QString ArmoFuncion(const Codigo &codigo, const QString &almacenada, const QString &pais);

// The code as its row holds it: texts right-trimmed, a blank certificate counter showing the
// numbering counter, a counter outside 1-8 showing 1.
Codigo LeoFuncion(const QString &codigo, const QString &funcion);

// The message that refuses a value code for a deposit slip: it must exist as "SI341" + code,
// be the customers' ("C" at position 16) and a cheque or card ("C" or "T" at 18). Nothing when
// it is accepted.
std::optional<QString> RechazoCodigoValor(const QString &codigoValor);

// Whether the code's row is stored.
bool Existe(const QString &codigo);
// Writes the row ("I" for a new code, "U" for an existing one) with its ALFA and NUME copies;
// false when the write failed (told under `titulo`). Given the row as the window showed it
// (`leida`, empty for a code it did not list), the code is composed over it and the save is
// refused when another workstation wrote or deleted the row since (the message offers to read
// the code again; `releer`, when given, tells the answer); otherwise over the row as it is.
bool Grabo(const Codigo &codigo, const QString &pais, const QString *leida = nullptr,
           const QString &titulo = QStringLiteral("Códigos de Comprobantes"),
           bool *releer = nullptr);
// Deletes the code unless a voucher uses it (then the message of the check says so). Given the
// rows as the window listed them, only while the code's row is as listed: another
// workstation's change or deletion of it since refuses the delete with the message, under
// `titulo`, that offers to read it again (see OtrasTablas::Elimino).
bool Elimino(const QString &codigo, const QString &titulo, OtrasTablas::Lectura *lectura = nullptr);

} // namespace CodigosComprobante
