/*
 * Turns typed values into the characters of a record and reads such characters back, driven by a
 * table of fields. ArmoRegistro walks the table: in the fixed form EscriboCampo writes over a
 * blank record already at full length, and in the delimited forms TextoCampo gives each piece to
 * be joined. Both rest on textoFijo, the complete rule for a field at its width, while
 * EscriboCampo first tries quicker paths that must give the same characters. A refusal travels up
 * as nothing or false, with its reason in `motivo` when the caller passed one. LeoCampo goes the
 * other way, one field at a time.
 */
#include "RegistroFijo.h"

#include "CodePage.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace RegistroFijo {

namespace {

QString noCabe(const Campo &c)
{
    return QStringLiteral("El valor del campo de la posición %1 (%2 caracteres) no cabe en el "
                          "registro.")
        .arg(c.posicion)
        .arg(c.ancho);
}

QString otraClase(const Campo &c)
{
    return QStringLiteral("El valor del campo de la posición %1 no es de la clase del campo.")
        .arg(c.posicion);
}

// Amount and general fields take a double or a whole number alike; text, dates and no value give
// nothing, which the callers report as a value of the wrong kind.
std::optional<double> numero(const Valor &valor)
{
    if (const auto *d = std::get_if<double>(&valor))
        return *d;
    if (const auto *n = std::get_if<qint64>(&valor))
        return static_cast<double>(*n);
    return std::nullopt;
}

// The amount in units of 10^-decimals, as the file's digits, written at `destino` (the field's
// width): false when it does not fit.
bool centavosEn(const Campo &c, double valor, QChar *destino)
{
    const double unidades = std::abs(RutinasGenerales::RedondeoEnUnidades(valor, c.decimales));
    // The bound keeps the cast to qint64 defined, and NaN or infinity stops here too. On false
    // `destino` may already hold some digits, so callers pass a scratch buffer and not the record
    // itself.
    if (!std::isfinite(unidades) || unidades >= 9e17 || c.ancho <= 0)
        return false;
    auto entero = static_cast<qint64>(unidades);
    // An amount that rounds to zero loses its sign: -0.001 with two decimals is written as plain
    // zeros.
    const bool negativo = valor < 0 && entero != 0;
    // The digits from the right, at least one (and decimals + 1 with blanks before them).
    const int minimo = c.relleno == QLatin1Char(' ') ? c.decimales + 1 : 1;
    // The sign takes one place of the width, so a negative amount has one digit less: 1234.56 fits
    // six places with two decimals, -1234.56 does not.
    const int lugar = negativo ? c.ancho - 1 : c.ancho;
    int escritos = 0;
    while (entero > 0 || escritos < minimo) {
        if (escritos >= lugar)
            return false;
        destino[c.ancho - 1 - escritos] = QChar(char16_t(u'0' + entero % 10));
        entero /= 10;
        ++escritos;
    }
    // With blanks the sign goes right before the digits: -0.05 at width 6 with two decimals needs
    // three digits, "005", and becomes "  -005". `blancos` cannot be negative, since the loop
    // stopped at `lugar` digits.
    if (c.relleno == QLatin1Char(' ')) {
        const int blancos = c.ancho - escritos - (negativo ? 1 : 0);
        std::fill_n(destino, blancos, QLatin1Char(' '));
        if (negativo)
            destino[blancos] = QLatin1Char('-');
        return true;
    }
    // With zeros the sign goes first and the fill starts after it: -12.34 at width 8 is
    // "-0001234".
    const int desde = negativo ? 1 : 0;
    std::fill(destino + desde, destino + c.ancho - escritos, QLatin1Char('0'));
    if (negativo)
        destino[0] = QLatin1Char('-');
    return true;
}

std::optional<QString> centavos(const Campo &c, double valor)
{
    QString texto(c.ancho, Qt::Uninitialized);
    if (!centavosEn(c, valor, texto.data()))
        return std::nullopt;
    return texto;
}

int enterosNumeroFijo(const Campo &c)
{
    // Places left for the integer part: width 12 with two decimals and a one-character mark leaves
    // 9. Without decimals no mark is written, so it takes no place.
    return c.ancho - c.decimales - (c.decimales > 0 ? static_cast<int>(c.formato.size()) : 0);
}

// The general numeric text form: 1500000 is " 1500000", -5 is "-5".
std::optional<QString> general(double valor)
{
    const double redondeado = RutinasGenerales::RedondeoEnUnidades(valor, 0);
    if (!std::isfinite(redondeado) || std::abs(redondeado) >= 9e17)
        return std::nullopt;
    const auto entero = static_cast<qint64>(redondeado);
    // The sign is taken from the rounded integer, so -0.4 gives " 0" and not "-0".
    return entero < 0 ? QString::number(entero) : QLatin1Char(' ') + QString::number(entero);
}

// A control character, which a record never carries: the Unicode "Cc" characters.
bool esControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The date in a pattern of day, month and year numbers ("yyyyMMdd", "dd/MM/yyyy" ...) and marks
// between them, written digit by digit at `destino` (room for `lugar` characters): records carry
// dates by the thousand, and the general formatting reads its pattern through the locale for each
// one. The characters written, or -1 for any other pattern, a year out of four digits or a text
// longer than the room (left to the general formatting).
qsizetype fechaEnNumeros(const QDate &fecha, QStringView patron, QChar *destino, qsizetype lugar)
{
    int anio = 0, mes = 0, dia = 0;
    fecha.getDate(&anio, &mes, &dia);
    // An invalid date has year 0 here, so it leaves by this way as well.
    if (anio < 1 || anio > 9999)
        return -1;
    qsizetype escritos = 0;
    for (qsizetype i = 0; i < patron.size();) {
        const char16_t c = patron[i].unicode();
        qsizetype corrida = 1;
        // Equal characters are taken as one run, because the length of the run chooses the form:
        // "dd" pads the 5th to "05", "d" writes "5".
        while (i + corrida < patron.size() && patron[i + corrida] == c)
            ++corrida;
        int ancho = 0;
        int valor = 0;
        if (c == u'y' && (corrida == 4 || corrida == 2)) {
            // A two-digit year keeps only the last two digits: 1998 is written "98".
            valor = corrida == 4 ? anio : anio % 100;
            ancho = int(corrida);
        } else if ((c == u'M' || c == u'd') && corrida <= 2) {
            valor = c == u'M' ? mes : dia;
            ancho = corrida == 2 || valor >= 10 ? 2 : 1;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'\'' || c < 0x20 ||
                   c > 0x7E) {
            // Letters left over, such as the "MMM" of a month name or a "yyy", and quotes have a
            // meaning of their own in Qt's patterns; copying them as marks would write a wrong
            // date.
            return -1;
        }
        // A number takes its own width, a mark the length of its run. The room is checked before
        // anything is written, so `destino` is never passed.
        const qsizetype largo = ancho > 0 ? ancho : corrida;
        if (escritos + largo > lugar)
            return -1;
        if (ancho > 0) {
            // Filled from the right, so that a short number gets its leading zeros: 7 in two
            // places is "07".
            for (int k = ancho - 1; k >= 0; --k) {
                destino[escritos + k] = QChar(char16_t(u'0' + valor % 10));
                valor /= 10;
            }
        } else {
            for (qsizetype k = 0; k < corrida; ++k)
                destino[escritos + k] = QChar(c);
        }
        escritos += largo;
        i += corrida;
    }
    return escritos;
}

QString fechaConPatron(const QDate &fecha, const QString &patron)
{
    // Twice the pattern is always room enough: a lone "d" or "M" can grow to two digits, and
    // nothing else grows.
    QString texto(patron.size() * 2, Qt::Uninitialized);
    const qsizetype escritos = fechaEnNumeros(fecha, patron, texto.data(), texto.size());
    if (escritos < 0)
        return fecha.toString(patron);
    texto.truncate(escritos);
    return texto;
}

// The value's text at the field's width, or nothing when it does not fit.
std::optional<QString> textoFijo(const Campo &c, const Valor &valor, QString *motivo)
{
    // Every refusal sets the reason and returns nothing in one step; `motivo` may be null.
    const auto refusa = [&](const QString &razon) -> std::optional<QString> {
        if (motivo)
            *motivo = razon;
        return std::nullopt;
    };
    // Comes before the test for no value, so a constant is written even when the caller gives
    // nothing for it.
    if (c.tipo == Tipo::Constante)
        return c.formato;
    if (std::holds_alternative<std::monostate>(valor))
        return QString(c.ancho, QLatin1Char(' '));
    std::optional<QString> texto;
    switch (c.tipo) {
    case Tipo::Texto:
        // Cut before it is filled, so a text never fails for its length; control characters become
        // blanks one for one and the width holds.
        if (const auto *t = std::get_if<QString>(&valor))
            return SinControles(t->left(c.ancho)).leftJustified(c.ancho, QLatin1Char(' '));
        return refusa(otraClase(c));
    case Tipo::Ceros: {
        const auto *n = std::get_if<qint64>(&valor);
        if (!n)
            return refusa(otraClase(c));
        texto = QString::number(*n).rightJustified(c.ancho, QLatin1Char('0'));
        // rightJustified does not cut, so a number too long shows as a longer text: 123456 at
        // width 5 stays six characters and is refused. A negative one is refused because its sign
        // would land among the zeros, as in "00-5".
        if (*n < 0 || texto->size() != c.ancho)
            return refusa(noCabe(c));
        return texto;
    }
    case Tipo::Centavos:
    case Tipo::NumeroFijo: {
        const std::optional<double> v = numero(valor);
        if (!v)
            return refusa(otraClase(c));
        texto = c.tipo == Tipo::Centavos
                    ? centavos(c, *v)
                    : RutinasDorsel::ArmoNumeroFijo(*v, static_cast<qint16>(enterosNumeroFijo(c)),
                                                    static_cast<qint16>(c.decimales), c.formato);
        break;
    }
    case Tipo::Fecha: {
        const auto *f = std::get_if<QDate>(&valor);
        if (!f)
            return refusa(otraClase(c));
        if (!f->isValid())
            return QString(c.ancho, QLatin1Char(' '));
        texto = fechaConPatron(*f, c.formato);
        break;
    }
    case Tipo::General: {
        const std::optional<double> v = numero(valor);
        if (!v)
            return refusa(otraClase(c));
        texto = general(*v);
        // Filled only when it fits; a longer text keeps its length and is refused by the width
        // check after the switch.
        if (texto && texto->size() <= c.ancho)
            texto = texto->rightJustified(c.ancho, QLatin1Char(' '));
        break;
    }
    case Tipo::Constante:
        break;
    }
    // The last guard for amounts, dates and general numbers: whatever built the text, it has
    // exactly the field's width or the record is refused. A wrong length would move every field
    // after it.
    if (!texto || texto->size() != c.ancho)
        return refusa(noCabe(c));
    return texto;
}

QChar separador(Forma forma)
{
    switch (forma) {
    case Forma::Tabulado:
        return QLatin1Char('\t');
    case Forma::Comas:
        return QLatin1Char(',');
    case Forma::PuntoYComa:
    case Forma::Fijo:
        break;
    }
    // The fixed form has no separator; it shares this value only so that the switch covers the
    // whole enum, and ArmoRegistro does not ask for it.
    return QLatin1Char(';');
}

// The digits of the text, at most eighteen (a qint64 holds them), or nothing.
std::optional<qint64> digitos(QStringView texto)
{
    // Takes neither signs nor blanks; callers strip them first. The longest text accepted,
    // eighteen nines, is below the qint64 limit, so the loop cannot overflow.
    if (texto.isEmpty() || texto.size() > 18)
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Leading blanks, an optional "-", then digits and (past a mark, when the form has one) the
// decimals. Records are read by the hundred thousand: no pattern matching here.
std::optional<double> leoImporte(QStringView texto, int decimales, QStringView marca)
{
    while (!texto.isEmpty() && texto.front() == QLatin1Char(' '))
        texto = texto.mid(1);
    const bool negativo = !texto.isEmpty() && texto.front() == QLatin1Char('-');
    if (negativo)
        texto = texto.mid(1);
    if (texto.size() < decimales)
        return std::nullopt;
    // Split by counting from the right: "0001234" with two decimals is "00012" and "34". With a
    // mark, the integer part must end in it and the mark is then dropped.
    QStringView entero = texto.left(texto.size() - decimales);
    const QStringView fraccion = texto.right(decimales);
    if (decimales > 0 && !marca.isEmpty()) {
        if (!entero.endsWith(marca))
            return std::nullopt;
        entero.chop(marca.size());
    }
    // An empty integer part counts as zero, so "50" with two decimals reads as 0.5.
    const std::optional<qint64> parteEntera = entero.isEmpty() ? 0 : digitos(entero);
    const std::optional<qint64> parteDecimal = decimales == 0 ? 0 : digitos(fraccion);
    if (!parteDecimal)
        return std::nullopt;
    double valor = 0;
    // Up to fifteen digits the scaled number and the scale are both exact in a double, and the
    // division rounds just once: 12 * 100 + 34 over 100 is 12.34.
    if (parteEntera && entero.size() + fraccion.size() <= 15) {
        // Divided as exact integers, the quotient is the double nearest the decimal.
        qint64 escala = 1;
        for (int i = 0; i < decimales; ++i)
            escala *= 10;
        valor = static_cast<double>(*parteEntera * escala + *parteDecimal) /
                static_cast<double>(escala);
    } else {
        for (const QChar c : entero)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        valor = QString(entero.toString() + QLatin1Char('.') + fraccion.toString()).toDouble();
    }
    return negativo ? -valor : valor;
}

// A pattern made of "yyyy" or "yy", "MM", "dd" and characters that are not letters is read by
// position; a two-digit year above 50 is of the 1900s, else of the 2000s.
std::optional<QDate> leoFecha(QStringView texto, const QString &patron)
{
    int anio = -1, mes = -1, dia = -1, largoAnio = 0;
    for (qsizetype i = 0; i < patron.size();) {
        const QStringView resto = QStringView(patron).mid(i);
        // Tested before "yy", which would otherwise match the first half of a four-digit year.
        if (resto.startsWith(u"yyyy")) {
            anio = static_cast<int>(i), largoAnio = 4, i += 4;
        } else if (resto.startsWith(u"yy")) {
            anio = static_cast<int>(i), largoAnio = 2, i += 2;
        } else if (resto.startsWith(u"MM")) {
            mes = static_cast<int>(i), i += 2;
        } else if (resto.startsWith(u"dd")) {
            dia = static_cast<int>(i), i += 2;
        } else if (resto.front().isLetter()) {
            // Any other letter, such as a single "d", ends the reading by position; the negative
            // year sends the text to QDate::fromString below.
            anio = -1;
            break;
        } else {
            // A mark must stand in the text exactly where the pattern has it: "05-11-1998" does
            // not read as "dd/MM/yyyy".
            if (i >= texto.size() || texto.at(i) != resto.front())
                return std::nullopt;
            ++i;
        }
    }
    // The lengths must agree, or the slices taken below could come out short and still read as
    // numbers.
    if (anio < 0 || mes < 0 || dia < 0 || texto.size() != patron.size()) {
        const QDate valor = QDate::fromString(texto.toString(), patron);
        return valor.isValid() ? std::optional<QDate>(valor) : std::nullopt;
    }
    const auto a = digitos(texto.mid(anio, largoAnio));
    const auto m = digitos(texto.mid(mes, 2));
    const auto d = digitos(texto.mid(dia, 2));
    if (!a || !m || !d)
        return std::nullopt;
    // 51 becomes 1951 and 50 becomes 2050.
    const qint64 completo = largoAnio == 2 ? *a + (*a > 50 ? 1900 : 2000) : *a;
    const QDate valor(static_cast<int>(completo), static_cast<int>(*m), static_cast<int>(*d));
    // Digits alone do not make a date: February 30 passes the slices and is refused here.
    return valor.isValid() ? std::optional<QDate>(valor) : std::nullopt;
}

} // namespace

Campo Texto(int posicion, int ancho)
{
    return {posicion, ancho, Tipo::Texto, 0, QLatin1Char(' '), {}};
}

Campo Ceros(int posicion, int ancho)
{
    return {posicion, ancho, Tipo::Ceros, 0, QLatin1Char('0'), {}};
}

Campo Centavos(int posicion, int ancho, int decimales, QChar relleno)
{
    return {posicion, ancho, Tipo::Centavos, decimales, relleno, {}};
}

Campo NumeroFijo(int posicion, int ancho, int decimales, const QString &marca)
{
    return {posicion, ancho, Tipo::NumeroFijo, decimales, QLatin1Char('0'), marca};
}

Campo Fecha(int posicion, int ancho, const QString &patron)
{
    return {posicion, ancho, Tipo::Fecha, 0, QLatin1Char(' '), patron};
}

Campo General(int posicion, int ancho)
{
    return {posicion, ancho, Tipo::General, 0, QLatin1Char(' '), {}};
}

Tabla Seguidos(std::vector<Campo> campos)
{
    int posicion = 1;
    for (Campo &c : campos) {
        // Widths 8 and 3 get positions 1 and 9, and the record length is 11, one less than the
        // next free position.
        c.posicion = posicion;
        posicion += c.ancho;
    }
    return {posicion - 1, std::move(campos)};
}

Campo Constante(int posicion, const QString &texto)
{
    return {posicion, static_cast<int>(texto.size()), Tipo::Constante, 0, QLatin1Char(' '), texto};
}

bool TablaValida(const Tabla &tabla, QString *motivo)
{
    const auto falla = [&](const QString &razon) {
        if (motivo)
            *motivo = razon;
        return false;
    };
    // `siguiente` is the position where the next field has to start; a gap and an overlap both
    // show as a difference from it.
    int siguiente = 1;
    for (const Campo &c : tabla.campos) {
        if (c.posicion != siguiente)
            return falla(QStringLiteral("El campo de la posición %1 debía empezar en la %2.")
                             .arg(c.posicion)
                             .arg(siguiente));
        if (c.ancho <= 0)
            return falla(
                QStringLiteral("El campo de la posición %1 no tiene ancho.").arg(c.posicion));
        // The sample date has two digits in both day and month, so a numeric pattern gives its
        // longest text. An amount needs at least one place beyond its decimals, and a fixed number
        // at least one integer digit.
        const bool formaCabe =
            (c.tipo != Tipo::Constante || c.formato.size() == c.ancho) &&
            (c.tipo != Tipo::Fecha || QDate(2000, 12, 31).toString(c.formato).size() == c.ancho) &&
            (c.tipo != Tipo::NumeroFijo || enterosNumeroFijo(c) > 0) &&
            (c.tipo != Tipo::Centavos || c.ancho > c.decimales);
        if (!formaCabe)
            return falla(QStringLiteral("La forma del campo de la posición %1 no tiene %2 "
                                        "caracteres.")
                             .arg(c.posicion)
                             .arg(c.ancho));
        siguiente += c.ancho;
    }
    if (siguiente - 1 != tabla.largo)
        return falla(QStringLiteral("Los campos suman %1 caracteres y el registro tiene %2.")
                         .arg(siguiente - 1)
                         .arg(tabla.largo));
    return true;
}

std::optional<QString> TextoCampo(const Campo &campo, const Valor &valor, Forma forma,
                                  QString *motivo)
{
    // Constants take this way in every form, so in a delimited line they go in as they stand,
    // without quotes.
    if (forma == Forma::Fijo || campo.tipo == Tipo::Constante)
        return textoFijo(campo, valor, motivo);
    if (std::holds_alternative<std::monostate>(valor))
        return QString();
    if (campo.tipo == Tipo::General) {
        const std::optional<double> v = numero(valor);
        const std::optional<QString> texto = v ? general(*v) : std::nullopt;
        // Compared without filling: a delimited line carries the bare number with its leading
        // blank, yet the field's width still limits it.
        if (!texto || texto->size() > campo.ancho) {
            if (motivo)
                *motivo = v ? noCabe(campo) : otraClase(campo);
            return std::nullopt;
        }
        return texto;
    }
    // Counts, amounts and dates keep their full width between separators too: the count 7 at width
    // 5 is "00007".
    if (campo.tipo != Tipo::Texto)
        return textoFijo(campo, valor, motivo);
    const auto *t = std::get_if<QString>(&valor);
    if (!t) {
        if (motivo)
            *motivo = otraClase(campo);
        return std::nullopt;
    }
    // Cut before quoting, so the width counts the characters of the value; the quotes added after
    // it may make the piece longer.
    const QString texto = t->left(campo.ancho);
    return forma == Forma::Comas ? CampoComas(texto) : SinControles(texto);
}

QString SinControles(const QString &texto)
{
    // Most texts hold none, and are given back shared.
    const auto control =
        std::find_if(texto.cbegin(), texto.cend(), [](QChar c) { return esControl(c.unicode()); });
    if (control == texto.cend())
        return texto;
    QString limpio = texto;
    for (QChar &c : limpio)
        if (esControl(c.unicode()))
            c = QLatin1Char(' ');
    return limpio;
}

QString CampoComas(const QString &texto)
{
    // Cleaned first, so line ends are already blanks and only commas and quotes call for quoting.
    // A "B" becomes "A ""B""".
    QString t = SinControles(texto);
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')))
        return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    return t;
}

bool EscriboCampo(QString &registro, const Campo &campo, const Valor &valor, QString *motivo)
{
    // Constants, texts, blanks, amounts and dates, most of a record's fields, written in place in
    // the record.
    const qsizetype desde = campo.posicion - 1;
    // The bounds are checked because the copy goes straight into the record's memory; a field that
    // does not lie inside it is left to textoFijo and replace.
    if (campo.tipo == Tipo::Constante && desde >= 0 && campo.formato.size() == campo.ancho &&
        desde + campo.ancho <= registro.size()) {
        std::copy_n(campo.formato.constData(), campo.ancho, registro.data() + desde);
        return true;
    }
    if (campo.tipo != Tipo::Constante && desde >= 0 && campo.ancho > 0 &&
        desde + campo.ancho <= registro.size()) {
        const auto *t = std::get_if<QString>(&valor);
        const auto *f = std::get_if<QDate>(&valor);
        // An invalid date counts as no value only in a date field; elsewhere it goes on and is
        // refused as another kind.
        const bool blanco = std::holds_alternative<std::monostate>(valor) ||
                            (campo.tipo == Tipo::Fecha && f && !f->isValid());
        if (blanco) {
            std::fill_n(registro.data() + desde, campo.ancho, QLatin1Char(' '));
            return true;
        }
        if (campo.tipo == Tipo::Texto && t) {
            QChar *d = registro.data() + desde;
            const qsizetype largo = std::min<qsizetype>(t->size(), campo.ancho);
            const QChar *o = t->constData();
            for (qsizetype i = 0; i < largo; ++i)
                d[i] = esControl(o[i].unicode()) ? QChar(QLatin1Char(' ')) : o[i];
            std::fill(d + largo, d + campo.ancho, QLatin1Char(' '));
            return true;
        }
        // Scratch room for amounts and dates, copied to the record only once complete, so a failed
        // try leaves the record as it was. Wider amounts take the general path.
        std::array<QChar, 32> texto;
        if (campo.tipo == Tipo::Centavos && campo.ancho <= qsizetype(texto.size())) {
            const std::optional<double> v = numero(valor);
            if (v && centavosEn(campo, *v, texto.data())) {
                std::copy_n(texto.data(), campo.ancho, registro.data() + desde);
                return true;
            }
        }
        if (campo.tipo == Tipo::Fecha && f &&
            fechaEnNumeros(*f, campo.formato, texto.data(), qsizetype(texto.size())) ==
                campo.ancho) {
            std::copy_n(texto.data(), campo.ancho, registro.data() + desde);
            return true;
        }
    }
    // Everything not settled above comes here, refusals included: the quick paths give no reason,
    // and textoFijo tries the value again and sets it.
    const std::optional<QString> texto = textoFijo(campo, valor, motivo);
    if (!texto)
        return false;
    // Replaces exactly as many characters as it puts in, so the fields after it keep their
    // positions.
    registro.replace(campo.posicion - 1, campo.ancho, *texto);
    return true;
}

std::optional<QByteArray> ArmoRegistro(const Tabla &tabla, const std::vector<Valor> &valores,
                                       Forma forma, FinLinea fin, QString *motivo)
{
    QString registro;
    // Made at full length first, because EscriboCampo writes over existing characters and does not
    // append.
    if (forma == Forma::Fijo)
        registro = QString(tabla.largo, QLatin1Char(' '));
    for (std::size_t i = 0; i < tabla.campos.size(); ++i) {
        const Campo &c = tabla.campos[i];
        // Values go by index, so a constant still needs an entry when other fields follow it.
        // Fields past the end of the list are written as having no value, and surplus values are
        // ignored.
        const Valor &valor = i < valores.size() ? valores[i] : Valor();
        if (forma == Forma::Fijo) {
            if (!EscriboCampo(registro, c, valor, motivo))
                return std::nullopt;
            continue;
        }
        const std::optional<QString> texto = TextoCampo(c, valor, forma, motivo);
        if (!texto)
            return std::nullopt;
        // Written before each field but the first, even when the field is empty, so columns keep
        // their place: "A", nothing and "B" give "A;;B".
        if (i > 0)
            registro += separador(forma);
        registro += *texto;
    }
    // Converted once, after all positions are settled in characters; the line end is added later
    // and is not part of the record's length.
    QByteArray bytes = CodePage::aWindows1252(registro);
    if (fin == FinLinea::CRLF)
        bytes += "\r\n";
    else if (fin == FinLinea::CR)
        bytes += '\r';
    return bytes;
}

// An empty optional means the characters could not be read; a Valor holding std::monostate means
// they were read and hold no value. Callers must tell the two apart.
std::optional<Valor> LeoCampo(const Campo &campo, QStringView texto)
{
    const bool blanco = texto.trimmed().isEmpty();
    switch (campo.tipo) {
    case Tipo::Texto:
        return Valor(texto.toString());
    case Tipo::Constante:
        return Valor();
    case Tipo::Ceros:
        // Blanks are not digits, so a blank count does not read, unlike a blank amount.
        if (const std::optional<qint64> n = digitos(texto))
            return Valor(*n);
        return std::nullopt;
    case Tipo::General: {
        const QStringView numero = texto.trimmed();
        const bool negativo = numero.startsWith(QLatin1Char('-'));
        // Not negative, the number has its blank before it.
        if (numero.isEmpty() || (!negativo && !texto.startsWith(QLatin1Char(' '))))
            return std::nullopt;
        const std::optional<qint64> n = digitos(negativo ? numero.mid(1) : numero);
        return n ? std::optional<Valor>(negativo ? -*n : *n) : std::nullopt;
    }
    case Tipo::Centavos:
    case Tipo::NumeroFijo: {
        if (blanco)
            return Valor();
        // An amount with implied decimals passes no mark, so its last digits are taken as decimals
        // by count alone.
        const std::optional<double> v =
            leoImporte(texto, campo.decimales,
                       campo.tipo == Tipo::NumeroFijo ? QStringView(campo.formato) : QStringView());
        return v ? std::optional<Valor>(*v) : std::nullopt;
    }
    case Tipo::Fecha: {
        // A blank date comes back as an invalid QDate and not as std::monostate; both are written
        // again as blanks.
        if (blanco)
            return Valor(QDate());
        const std::optional<QDate> f = leoFecha(texto, campo.formato);
        return f ? std::optional<Valor>(*f) : std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace RegistroFijo
