#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

// The transfer file of fund movements between companies: fixed records of 440 bytes in the
// Windows-1252 code page, one per movement line, each with the columns of its line and of its
// movement's header and ending in CR LF. Texts are left-aligned and blank-filled (cut at their
// width), dates "YYYYMMDD" or blanks, amounts signed integers of hundredths right-aligned in 16
// positions (the rate of ten-thousandths in 11).
namespace RegistroTransferencia {

inline constexpr int kLargo = 440;

// One record's fields; empty dates are invalid dates.
struct Renglon
{
    QDate Fecha;
    QString Codigo, Casa, Numero, Rng;
    QString Cuenta, CCosto, ANegoc, DH;
    double ImpLocal = 0, ImpExtr = 0;
    QString CodComp, NroComp, CopAsoc, CtaAsoc, Talon, Banco, Clearing;
    QDate FecEmision, FVto;
    QString CantCuotas, Autoriz, OrigDest, Concepto;
    QDate FecConcil;
    QString NumTarj;
    QDate FecModi;
    QString Usuario;
    // The movement's header.
    QString Texto, Cod, Letra;
    QDate FecAltaCabeza;
    QString UsuarioCabeza;
    QString OrdenCheq, CuitFirm, CodEfe;
    QString Filler, OrigMov, Generado;
    QDate FecModiCabeza;
    QString UsrModiCabeza;
    QString SucComp;
    double Cotizacion = 0;
    QDate FecAlta;
    QString UsrModi;

    // The movement's key: date, code, branch, number and letter, 23 characters.
    QString Clave() const;
};

// An amount as the file writes it: hundredths (or ten-thousandths), half away from zero,
// the minus sign before the first digit, zero as "000"; nothing when it does not fit `ancho`.
std::optional<QByteArray> Importe(double valor, int decimales, int ancho);

// The record of the line; nothing when an amount does not fit its field.
std::optional<QByteArray> Armo(const Renglon &r);

// The record read: nothing when it is shorter than a record, does not begin with "7", or holds
// a date or an amount that does not read.
std::optional<Renglon> Leo(QByteArrayView registro);

// What is wrong with a whole record, empty when nothing: one that is no text or does not end
// in CR LF (a record cut short shifts every record after it), or a record marked "7" whose
// movement date is blank or whose dates or amounts do not read. A record of another mark, text
// that ends as a record ends, is none of the import's and no damage.
QString Defecto(QByteArrayView registro);

// How many whole records the bytes hold, and the one of that index (from 0).
inline qsizetype Cantidad(QByteArrayView datos)
{
    return datos.size() / kLargo;
}
inline QByteArrayView Registro(QByteArrayView datos, qsizetype indice)
{
    return datos.sliced(indice * kLargo, kLargo);
}

} // namespace RegistroTransferencia
