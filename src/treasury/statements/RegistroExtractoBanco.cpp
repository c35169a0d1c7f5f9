/*
 * Reads one line of a download file into a Registro, as a balance or as a movement. Leo makes the
 * checks the systems share (code length, line length, text) and hands the decoded line to
 * leoConForma, which works from a table of positions, or to leoNewnet. Both settle first whether
 * the line belongs to the account, then whether it is long enough, then its fields, and stop at
 * the first failure. Nothing is kept from one line to the next.
 */
#include "RegistroExtractoBanco.h"

#include "CodePage.h"
#include "LineasDanadas.h"
#include "RutinasPemrinFechas.h"

#include <QByteArray>

namespace RegistroExtractoBanco {

namespace {

// The field at 1-based position `desde`, `largo` characters; empty past the end.
QString campo(const QString &linea, int desde, int largo)
{
    // Layout positions count from 1 and mid counts from 0, so position 7 is index 6. A line that
    // ends inside the field gives the part there is, which is why the readers check the length
    // before dates and amounts.
    return linea.mid(desde - 1, largo);
}

// Digits with two implied decimals (blanks around them allowed); nothing otherwise.
std::optional<double> importe(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Cents are gathered as an integer and divided once, so no rounding builds up:
    // "00000000000012345" gives 12345, then 123.45. The widest field read here has 18 digits,
    // which a qint64 holds; a wider one could overflow.
    qint64 centavos = 0;
    for (const QChar c : t) {
        // A sign, a decimal point or a blank between digits makes the amount unreadable.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        centavos = centavos * 10 + (c.unicode() - '0');
    }
    return double(centavos) / 100;
}

// A text that is no real date, such as "20240230", gives an invalid QDate, which the readers turn
// into Ilegible.
QDate fechaLarga(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
}

QDate fechaCorta(const QString &texto)
{
    if (texto.size() != 6)
        return {};
    for (const QChar c : texto)
        if (!c.isDigit())
            return {};
    // The conversion takes the day first, so the pairs are swapped: "240315" becomes "150324" and
    // then "20240315".
    const QString dia = texto.mid(4, 2) + texto.mid(2, 2) + texto.left(2);
    return fechaLarga(RutinasPemrin::ConviertoFormatoFecha(dia, QStringLiteral("YYYYMMDD")));
}

bool tresDigitos(const QString &texto)
{
    if (texto.size() != 3)
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The side of a movement: "D", or "C" that the statement keeps as "H".
QString lado(const QString &c)
{
    if (c == QLatin1String("D"))
        return c;
    if (c == QLatin1String("C"))
        return QStringLiteral("H");
    return {};
}

// Positions of the two systems that share one record shape: type, bank code, account field,
// date, then the balance's sign and amount, the movement's side, amount, number and code.
struct Forma
{
    // signo and saldo belong to a balance record, lado to transaccion to a movement. The two
    // groups overlap, so the record type must be known before either is read: in Datanet the
    // movement's side at 23 falls inside the balance's amount, 16 to 32.
    int cuentaDesde, cuentaLargo, fechaDesde, fechaLargo;
    int signo, saldo;
    int lado, importe, numeroDesde, numeroLargo, transaccion;
    // The length that reaches the record's last field: in Datanet 16 + 17 - 1 = 32 for a balance
    // and 53 + 3 - 1 = 55 for a movement.
    int largoSaldo, largoMovimiento;
};

// The numbers follow the order of the fields in Forma; moving a field there changes their meaning
// here.
constexpr Forma kDatanet{2, 5, 7, 8, 15, 16, 23, 24, 45, 8, 53, 32, 55};
constexpr Forma kDatacash{5, 2, 7, 6, 13, 14, 19, 20, 40, 6, 46, 30, 48};

Lectura ilegible(Registro &r, const QString &motivo)
{
    r.motivo = motivo;
    return Lectura::Ilegible;
}

Lectura corta(Registro &r, qsizetype largo, int registro)
{
    return ilegible(r, QStringLiteral("es más corta que su registro (%1 de %2 caracteres).")
                           .arg(largo)
                           .arg(registro));
}

Lectura noSeLee(Registro &r, const char *que, const QString &valor)
{
    // Both texts go in one call of arg, so a "%1" that comes from the line itself is not replaced
    // in turn.
    return ilegible(r, QStringLiteral("%1 \"%2\" no se lee.").arg(QString::fromUtf8(que), valor));
}

Lectura leoConForma(const Forma &f, bool cortas, const QString &l, const QString &codigo,
                    Registro &r)
{
    const QString tipo = campo(l, 1, 1);
    if (tipo != QLatin1String("H") && tipo != QLatin1String("M"))
        return Lectura::Ajeno;
    // Compared before the length, so that a short line of another account is Ajeno and not
    // Ilegible.
    if (campo(l, f.cuentaDesde, f.cuentaLargo) != codigo)
        return Lectura::Ajeno;
    // Cleared once the line is known to be the account's; after Ajeno the caller's record keeps
    // what it had.
    r = Registro{};
    r.saldo = tipo == QLatin1String("H");
    if (const int largo = r.saldo ? f.largoSaldo : f.largoMovimiento; l.size() < largo)
        return corta(r, l.size(), largo);
    const QString fecha = campo(l, f.fechaDesde, f.fechaLargo);
    r.fecha = cortas ? fechaCorta(fecha) : fechaLarga(fecha);
    if (!r.fecha.isValid())
        return noSeLee(r, "la fecha", fecha);
    // In Datanet these are the first three characters of the account code (2 to 6); in Datacash
    // they stand just before it (5 and 6).
    r.banco = campo(l, 2, 3);
    if (!tresDigitos(r.banco))
        return noSeLee(r, "el código de banco", r.banco);
    if (r.saldo) {
        const auto saldo = importe(campo(l, f.saldo, 17));
        if (!saldo)
            return noSeLee(r, "el saldo", campo(l, f.saldo, 17));
        // A "C" makes the balance negative and another character leaves it positive: "C" with
        // 12345 cents gives -123.45.
        r.importe = campo(l, f.signo, 1) == QLatin1String("C") ? -*saldo : *saldo;
        return Lectura::Leido;
    }
    const auto monto = importe(campo(l, f.importe, 17));
    if (!monto)
        return noSeLee(r, "el importe", campo(l, f.importe, 17));
    r.dh = lado(campo(l, f.lado, 1));
    if (r.dh.isEmpty())
        return noSeLee(r, "el lado (D o C)", campo(l, f.lado, 1));
    r.importe = *monto;
    r.numero = campo(l, f.numeroDesde, f.numeroLargo).trimmed();
    r.transaccion = campo(l, f.transaccion, 3).trimmed();
    return Lectura::Leido;
}

Lectura leoNewnet(const QString &l, const QString &codigo, Registro &r)
{
    if (campo(l, 1, 1) != QLatin1String("1"))
        return Lectura::Ajeno;
    // The mark tells the kind of record: "S" is skipped, "F" is a balance, and the rest must be
    // "D" or "C", a movement's side.
    const QString marca = campo(l, 66, 1);
    if (marca == QLatin1String("S") || campo(l, 36, 3) != codigo)
        return Lectura::Ajeno;
    r = Registro{};
    r.saldo = marca == QLatin1String("F");
    // Both kinds need the same length: the balance's last field runs from 78 to 88, the movement's
    // number from 81 to 88.
    if (l.size() < 88)
        return corta(r, l.size(), 88);
    r.fecha = fechaCorta(campo(l, 72, 6));
    if (!r.fecha.isValid())
        return noSeLee(r, "la fecha", campo(l, 72, 6));
    r.banco = campo(l, 36, 3);
    if (!tresDigitos(r.banco))
        return noSeLee(r, "el código de banco", r.banco);
    const auto monto = importe(campo(l, 18, 18));
    if (!monto)
        return noSeLee(r, "el importe", campo(l, 18, 18));
    if (r.saldo) {
        // Eleven zeros from position 78 make the balance negative.
        r.importe = campo(l, 78, 11) == QLatin1String("00000000000") ? -*monto : *monto;
        return Lectura::Leido;
    }
    r.dh = lado(marca);
    if (r.dh.isEmpty())
        return noSeLee(r, "el lado (D o C)", marca);
    r.importe = *monto;
    r.numero = campo(l, 81, 8).trimmed();
    r.transaccion = campo(l, 67, 5).trimmed();
    return Lectura::Leido;
}

} // namespace

std::optional<Sistema> SistemaDeOpcion(const QString &opcion)
{
    if (opcion == QLatin1String("X"))
        return Sistema::Datanet;
    if (opcion == QLatin1String("N"))
        return Sistema::Newnet;
    if (opcion == QLatin1String("D"))
        return Sistema::Datacash;
    return std::nullopt;
}

QString Archivo(Sistema sistema)
{
    switch (sistema) {
    case Sistema::Datanet:
        return QStringLiteral("DNCTAS.DAT");
    case Sistema::Newnet:
        return QStringLiteral("DWNFIL.FIL");
    case Sistema::Datacash:
        break;
    }
    return QStringLiteral("DCCTAS.DAT");
}

int LargoCodigo(Sistema sistema)
{
    switch (sistema) {
    case Sistema::Datanet:
        return 5;
    case Sistema::Newnet:
        return 3;
    case Sistema::Datacash:
        break;
    }
    return 2;
}

Lectura Leo(Sistema sistema, QByteArrayView linea, const QString &codigo, Registro &registro)
{
    // An empty code would equal a field past the end of a short line, so the length is settled
    // before a comparison is made.
    if (codigo.size() != LargoCodigo(sistema))
        return Lectura::Ajeno;
    if (linea.size() > kLargoMaximo)
        return ilegible(registro, QStringLiteral("pasa de %1 caracteres.").arg(kLargoMaximo));
    // Tested before the text check, which would report the mark as a control character.
    if (linea == "\x1A")
        return Lectura::Ajeno;
    // One byte a character, so that the positions of the layout stay those of the line.
    const QString l = CodePage::desdeWindows1252(linea.toByteArray());
    if (const QString defecto = DefectoDeTexto(l); !defecto.isEmpty())
        return ilegible(registro, defecto);
    switch (sistema) {
    case Sistema::Datanet:
        return leoConForma(kDatanet, false, l, codigo, registro);
    case Sistema::Datacash:
        return leoConForma(kDatacash, true, l, codigo, registro);
    case Sistema::Newnet:
        break;
    }
    return leoNewnet(l, codigo, registro);
}

} // namespace RegistroExtractoBanco
