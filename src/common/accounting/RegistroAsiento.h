#pragma once

#include "RegistroFijo.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;

// The accounting interchange file: fixed-length records, one byte per character in the
// Windows-1252 code page, in three versions. Version 3 writes an entry as a header record and
// its lines; versions 5 and 6 write one record per line that repeats the entry's fields. One
// table of fields per version serves the writer and the reader, so that what is written is what
// reads back.
namespace RutinasPemrin {

// One line of an entry, with the fields of its entry that every record repeats. Blank dates are
// invalid dates; amounts that writers leave blank are empty.
struct LineaAsiento
{
    QDate Fecha;
    QString Asiento; // 6: the entry prefix of the source, then digits
    int Renglon = 0; // 0 only in the version-3 header record
    QString Cuenta;
    QString CCosto;
    QString ANegocio;
    QString Subdiario;
    // The voucher of the line.
    QString Codigo;
    QString Casa;
    QString Numero;
    QString DH; // "D" debit; anything else is a credit
    double ImpLocal = 0;
    double ImpExtr = 0;
    double Cotizacion = 0;
    QString Concepto;
    QString Letra;
    QDate FechaMov;
    std::optional<double> Importe;
    std::optional<double> NetoGravado;
    std::optional<double> NoGravado;
    std::optional<double> ImpInterno;
    std::optional<double> Iva;
    std::optional<double> IvaNoIns;
    std::optional<double> PrecIva;
    std::optional<double> PercIbtos;
    std::optional<double> RetIva;
    QDate FecEmision;
    std::optional<double> TasaIva;
    QDate FecModi;
    QDate FecAlta;
    QDate FAjuste;
    // The entry.
    QString Texto;
    QString Reversion;
    QString Repeticion;
    QString CodText;
    QString CodigoAsiento;
    QString CasaAsiento;
    QString NumeroAsiento;
    QString Origen;
    QDate FechaMovAsiento;
    QString LetraAsiento;
    QString CliProv;
    QDate FecAltaAsiento;
    QDate FecModiAsiento;
};

// The record length of a version value: up to "3" 288, "4" and "5" 400, above 582.
int LargoRegistro(int version);

// The rate that writers put: local ÷ foreign to four decimals, 0 when either amount is 0.
double CotizacionImplicita(double impLocal, double impExtr);

// The record of the line in the layout of version 3, 5 or 6, in the file's code page. Nothing,
// with the reason, when a value does not fit its field (an amount beyond 14 integer digits, a
// line number beyond 4): a record is never cut short of its value.
std::optional<QByteArray> ArmoRegistro(int version, const LineaAsiento &linea, QString *motivo);

// The field tables of the records (version 3 as its header and as its line, then versions 5 and
// 6), the ones the writer and the reader go by.
std::vector<RegistroFijo::Tabla> TablasRegistro();

// The record read back: nothing, with the reason, when it is not a record of that version (the
// wrong length, a version character other than the version's, digits, dates or amounts that do
// not read). A version-6 file may carry "7" as its version character.
// Which texts a read takes out of the record: all, or only the entry number, the account, the
// cost centre, the business area and the voucher code, for a pass that checks those alone.
// Every field is checked either way, so that the same records read.
enum class TextosLeidos { Todos, DeControl };
std::optional<LineaAsiento> LeoRegistro(int version, const QByteArray &registro, QString *motivo,
                                        TextosLeidos textos = TextosLeidos::Todos);

// Appends the line's record to the file; False after a message when it does not fit or the file
// refuses it. The writers of entries (funds closings, voucher export, import orders) use it.
bool GraboRegistroAsiento(QIODevice &archivo, int version, const LineaAsiento &linea);

// The version-3 record and the two forms of its variable part (positions 65-288).
struct RegistroAsientoV3
{
    QString Texto = QString(288, QLatin1Char(' '));
};

struct CabeceraAsiento
{
    QString Texto;
    QString Reversion;
    QString Repeticion;
    QString CodText;
};

struct RenglonAsiento
{
    QString DH;
    double ImpLocal = 0;
    double ImpExtr = 0;
    QString Concepto;
    QString Letra;
};

// Fills positions 65-288 of the record: the header form when the line-number text reads 0, else
// the line form. False (the record unchanged) when an amount does not fit its field.
bool ArmoRegistroAsiento(const QString &renglon, RegistroAsientoV3 &registro,
                         const RenglonAsiento &lineas, const CabeceraAsiento &cabecera);

} // namespace RutinasPemrin
