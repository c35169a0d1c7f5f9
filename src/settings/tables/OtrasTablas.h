#pragma once

#include "GrabacionFilas.h"

#include <QDate>
#include <QString>

#include <optional>

// The small company tables of the other-tables window: order states ("SI041"), add-on
// commands ("SI461"), branches ("SI261") and printing authorisation codes ("SI271"). Keys are
// made from what the user types and reach the database only as bound values.
namespace OtrasTablas {

// For a save from the window: the rows as its list read them (ListasTablas::Leidas), which the
// row is composed over, so that another workstation's change of it since refuses the save with
// the message (see GrabacionFilas::Grabo), and whether the user then asked to read it again.
// Without it the row is composed over what it holds now.
struct Lectura
{
    GrabacionFilas::Leidas leidas;
    bool releer = false;
};

// ---- order states ----

struct EstadoPedido
{
    QString codigo;
    QString descripcion;
    QString facturar = QStringLiteral("F");        // "F" / "N"
    QString remitir = QStringLiteral("R");         // "R" / "N"
    QString depurar = QStringLiteral("D");         // "D" / "N"
    QString incondicional = QStringLiteral("I");   // "I" / "N"
    QString depurarFacturar = QStringLiteral("N"); // "S" / "N"
    bool bloqueaModificacion = false;
    bool bloqueaEliminacion = false;
};
// "SI041" + the code right-aligned in two.
QString ClaveEstado(const QString &codigo);
QString ArmoEstado(const EstadoPedido &e, const QString &almacenada);
EstadoPedido LeoEstado(const QString &codigo, const QString &funcion);
// With ALFA01-ALFA08 the eight values, the rest blank.
bool GraboEstado(const EstadoPedido &e, const QString &titulo, Lectura *lectura = nullptr);

// ---- add-on commands ----

struct Complemento
{
    QString secuencia;
    QString leyenda;  // 30; "-" a separator line
    QString programa; // 70, stored as typed
};
QString ClaveComplemento(const QString &secuencia);
QString ArmoComplemento(const Complemento &c, const QString &almacenada);
Complemento LeoComplemento(const QString &secuencia, const QString &funcion);
bool GraboComplemento(const Complemento &c, const QString &titulo, Lectura *lectura = nullptr);

// ---- branches ----

struct Sucursal
{
    QString codigo;
    QString descripcion;
    bool claseAyB = false; // electronic vouchers of classes "A" and "B"
    bool claseE = false;   // electronic vouchers of class "E"
};
// The branch as every reader looks it up: four digits, zero-padded.
QString CodigoSucursal(const QString &codigo);
QString ClaveSucursal(const QString &codigo);
QString ArmoSucursal(const Sucursal &s, const QString &almacenada);
Sucursal LeoSucursal(const QString &codigo, const QString &funcion);
// Refused with its message when both classes are marked. `insertada` tells a new branch,
// whose per-user restrictions the window then settles.
bool GraboSucursal(const Sucursal &s, const QString &titulo, bool &insertada,
                   Lectura *lectura = nullptr);

// ---- printing authorisation codes ----

struct Autorizacion
{
    QString tipo;      // voucher kind, 2
    QString sucursal;  // 4 digits
    QString letra;     // 1
    QString secuencia; // its last character; "0" when empty
    QString desde, hasta, codigo;
    QDate vencimiento;
};
// The 13-character key.
QString ClaveAutorizacion(const Autorizacion &a);
// The row over the stored one: the range numbers as their leading numeric value in eight
// digits, the code in 14 digits (15 characters as typed in country "B"), the expiry
// "DD/MM/YYYY". Empty, with the reason, when there is no expiry or a number does not fit.
std::optional<QString> ArmoAutorizacion(const Autorizacion &a, const QString &almacenada,
                                        const QString &pais, QString &error);
Autorizacion LeoAutorizacion(const QString &clave, const QString &funcion, const QString &pais);
bool GraboAutorizacion(const Autorizacion &a, const QString &pais, const QString &titulo,
                       Lectura *lectura = nullptr);

// Deletes one row by its exact key; given the rows as the window listed them, only while it is
// as listed (another workstation's change of it since refuses the delete with the message, as
// for the saves).
bool Elimino(const QString &clave, const QString &titulo, Lectura *lectura = nullptr);

} // namespace OtrasTablas
