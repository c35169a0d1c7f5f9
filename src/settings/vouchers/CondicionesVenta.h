#pragma once

#include "GrabacionFilas.h"

#include <QString>

#include <array>
#include <optional>

// The sale and purchase conditions: the main row "SI081" + code with the condition's switches
// and its alternative early-payment terms, and six instalment rows "SI161" + code (+ "1" to
// "5") of seven slots each, days in 3 characters and the share in 6, for 36 instalments.
namespace CondicionesVenta {

inline constexpr int kCuotas = 36;

struct Cuota
{
    std::optional<int> dias; // none: the slot is empty
    double porcentaje = 0;
};

struct PagoAlternativo
{
    int dias = 0;
    double descuento = 0;
};

struct Condicion
{
    QString codigo; // 2
    QString descripcion;
    bool saldoCero = false;
    bool formaPago = false;
    QString documentacion = QStringLiteral(" "); // " ", "C" several documents, "D" one
    int cuotasDocumentadas = 0;                  // 0-36, 0 when not documented
    bool noControlaCredito = false;
    bool vencimientoBase = false;
    QString tipo = QStringLiteral(" "); // "V" sales, "C" purchases, " " both
    bool contadoRetencionIva = false;
    double recargo = 0; // negative: a discount
    std::array<PagoAlternativo, 3> alternativos{};
    std::array<Cuota, kCuotas> cuotas{};
};

// The share left to reach 100 after the shares, each step rounded to 2 decimals; 0 exactly
// when they add up to 100.
double UltimoPorcentaje(const std::array<Cuota, kCuotas> &cuotas);

// "Carga Automática" of n instalments (1-36) every 30 days, equal shares and the last one the
// rest. Empty, with the reason in `error`, when the last instalment's days would not fit their
// 3 characters.
std::optional<std::array<Cuota, kCuotas>> CargaAutomatica(int cantidad, QString &error);

// The keys of the six instalment rows.
std::array<QString, 6> ClavesCuotas(const QString &codigo);

// The texts of the main row and of the six instalment rows over the stored ones (blanks for a
// missing row). Empty, with the field in `error`, when a value does not fit its width.
struct Filas
{
    QString principal;
    std::array<QString, 6> cuotas;
};
std::optional<Filas> ArmoFilas(const Condicion &c, const QString &almacenada,
                               const std::array<QString, 6> &cuotasAlmacenadas, QString &error);

// The condition as its rows hold it (a short or garbled row reads padded, numbers as far as
// they go).
Condicion LeoFilas(const QString &codigo, const QString &principal,
                   const std::array<QString, 6> &cuotas);

// Reads the condition's seven rows; false when the main row is missing. `leidas`, when given,
// gets the rows as read (a missing one empty), for the save to compose over.
bool Leo(const QString &codigo, Condicion &c, GrabacionFilas::Leidas *leidas = nullptr);

// Writes the seven rows in one transaction: the shares must add up to 100 and every value fit
// its width, else the message says why; a row the database refuses leaves all seven as they
// were. False when nothing was written. Given the rows as the window read them (for a code it
// did not read, none of them), they are composed over those, and another workstation's change
// of one of them since refuses the save (see GrabacionFilas::Grabo; `releer` tells whether the
// user asked to read the condition again); otherwise over the rows as they are.
bool Grabo(const Condicion &c, const QString &titulo,
           const GrabacionFilas::Leidas *leidas = nullptr, bool *releer = nullptr);
// Deletes the main row and the six instalment rows, all or none.
bool Elimino(const QString &codigo, const QString &titulo);

} // namespace CondicionesVenta
