#pragma once

#include "OperacionesMovimientos.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// The header side of a fund movement entered by hand, without its window: the number proposed,
// the header written alone with its marker text, the totals of the stored lines and the final
// acceptance with its audit row. Messages go through the platform's dialogs; the window shows
// the outcome.
namespace MovimientoFondos {

inline constexpr auto kTitulo = "Movimientos de Fondos";
inline constexpr auto kEnProceso = "MOVIMIENTO EN PROCESO DE ALTA";

// A movement's key as its header fields hold it.
using Clave = OperacionesMovimientos::Clave;
// Date as YYYYMMDD followed by code, branch, number and letter: the audit key.
QString ClaveAuditoria(const Clave &clave);
// The five values in the order of the statements' " WHERE FECHA = ? AND CODIGO = ? ...".
QVariantList ValoresClave(const Clave &clave);
// " WHERE FECHA = ? AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ?"
QString DondeClave();

// Debits minus credits in both currencies, and the debit and credit totals in local currency.
struct Totales
{
    double saldoML = 0, saldoME = 0, debitos = 0, creditos = 0;
    // Adds (resta false) or takes out (resta true) one line.
    void Sumo(bool resta, const QString &dh, double local, double extranjero);
    bool Balancea() const { return saldoML == 0 && saldoME == 0; }
};
// The totals of the lines stored for the movement, in one query.
Totales TotalesDe(const Clave &clave);

// Whether the date lies within the company's funds period (both ends inside).
bool EnPeriodo(const QDate &fecha);
// The line that follows "Fecha Fuera de Rango.": the dates a movement may take and where they
// are set, the funds period of the date control or, for a user held to today, today alone.
QString RangoPermitido(bool soloHoy);

// The voucher code's settings that the movement uses.
struct Codigo
{
    bool existe = false;
    QString tipo;          // positions 16-17
    int casilla = 0;       // position 19
    int copias = 0;        // position 21
    QString efe;           // positions 83-85
    QString cuentaDefecto; // positions 86-97
    QString valorDefecto;  // positions 99-100
};
Codigo LeoCodigo(const QString &codigo);

// The next number of the code's counter for the branch, "00000001" when the branch has no
// numbering row yet; empty when the code has no counter.
QString ProponoNumero(const QString &codigo, const QString &casa);

enum class Cabecera {
    Completa, // the key is whole (VerificoCabecera)
    Grabada,
    FaltaCasa,   // "Falta Número de Casa."
    FaltaLetra,  // "Falta Letra."
    FaltaNumero, // "Falta Número de Comprobante."
    Existente,   // "Ya existe un Movimiento con esa numeración."
    Fallo,       // counter or header not written: rolled back, nothing stored
};
// The key's parts present, in order, and its branch and number zero-filled in place; Completa
// when nothing is missing.
Cabecera VerificoCabecera(Clave &clave);
// The header step: the key's branch and number zero-filled in place, the duplicate check, the
// counter advanced when the number is still the one proposed, and the header inserted with the
// marker text and origin "MF". Counter and header go in one transaction: a counter that cannot
// be taken writes no header, and a header that cannot be written gives its number back.
Cabecera GraboCabecera(Clave &clave, const QString &numeroPropuesto);

// The header's text and text code, as the window showed them or as the user left them.
struct Texto
{
    QString texto;
    QString cod;
};

// `CambioAjeno` and `Releer`: another workstation changed the header meanwhile and the user has
// been told; nothing written, and with `Releer` the user asked to read it again.
enum class Aceptacion { Aceptada, NoBalancea, Fallo, CambioAjeno, Releer };
// The final step: the stored lines must balance in both currencies (read again, whatever the
// window shows); the header read again and, in one save, the text and text code the user
// changed from those shown carried over it, then the audit row of the mode. A text another
// workstation wrote meanwhile stays when the user left the one shown, and refuses the save
// when the user changed it too.
Aceptacion AceptoMovimiento(const Clave &clave, const Texto &mostrado, const Texto &tipeado,
                            const QString &modo);

} // namespace MovimientoFondos
