/*
 * Converts a movement between a Renglon and a fixed-width record of kLargo bytes: "70", the fields
 * at set columns, CR LF at the end. Three tables of columns and member pointers, for text, dates
 * and amounts, drive both Armo, which writes, and Leo, which reads. Amounts travel as scaled
 * integers with an implied decimal point, made by Importe and undone by leoCifra. Defecto applies
 * the reading rules again to say in words why a record can't be taken, with an empty string
 * meaning no objection.
 */
#include "RegistroTransferencia.h"

#include "CodePage.h"
#include "LineasDanadas.h"

#include <cmath>
#include <vector>

namespace RegistroTransferencia {

namespace {

using R = Renglon;

// Columns count from 1, so users of these tables subtract 1 before indexing. The member pointer
// lets one entry both fetch the field and store it.
struct Texto
{
    int desde, ancho;
    QString R::*campo;
};
struct Fecha
{
    int desde;
    QDate R::*campo;
};
struct Cifra
{
    int desde, ancho, decimales;
    double R::*campo;
};

// One table serves the writer and the reader, so that what is written is what reads back.
const std::vector<Texto> &textos()
{
    // With fechas() and cifras(), these entries fill columns 3 to 438 without gaps or overlaps:
    // Fecha takes 3-10, Codigo 11-12, and UsrModi ends at 438, just before CR LF. Widening a field
    // means moving those after it, in all three tables.
    static const std::vector<Texto> t{{11, 2, &R::Codigo},         {13, 4, &R::Casa},
                                      {17, 8, &R::Numero},         {25, 4, &R::Rng},
                                      {29, 12, &R::Cuenta},        {41, 12, &R::CCosto},
                                      {53, 12, &R::ANegoc},        {65, 1, &R::DH},
                                      {98, 2, &R::CodComp},        {100, 8, &R::NroComp},
                                      {108, 1, &R::CopAsoc},       {109, 7, &R::CtaAsoc},
                                      {116, 12, &R::Talon},        {128, 3, &R::Banco},
                                      {131, 2, &R::Clearing},      {149, 2, &R::CantCuotas},
                                      {151, 6, &R::Autoriz},       {157, 20, &R::OrigDest},
                                      {177, 30, &R::Concepto},     {215, 16, &R::NumTarj},
                                      {239, 8, &R::Usuario},       {247, 50, &R::Texto},
                                      {297, 3, &R::Cod},           {300, 1, &R::Letra},
                                      {309, 8, &R::UsuarioCabeza}, {317, 50, &R::OrdenCheq},
                                      {367, 15, &R::CuitFirm},     {382, 3, &R::CodEfe},
                                      {385, 4, &R::Filler},        {389, 2, &R::OrigMov},
                                      {391, 1, &R::Generado},      {400, 8, &R::UsrModiCabeza},
                                      {408, 4, &R::SucComp},       {431, 8, &R::UsrModi}};
    return t;
}
const std::vector<Fecha> &fechas()
{
    static const std::vector<Fecha> f{{3, &R::Fecha},           {133, &R::FecEmision},
                                      {141, &R::FVto},          {207, &R::FecConcil},
                                      {231, &R::FecModi},       {301, &R::FecAltaCabeza},
                                      {392, &R::FecModiCabeza}, {423, &R::FecAlta}};
    return f;
}
const std::vector<Cifra> &cifras()
{
    // Decimals differ by field: "12345" reads as 123.45 in ImpLocal but as 1.2345 in Cotizacion.
    static const std::vector<Cifra> c{
        {66, 16, 2, &R::ImpLocal}, {82, 16, 2, &R::ImpExtr}, {412, 11, 4, &R::Cotizacion}};
    return c;
}

// The amount of the field: its integer part, a point and its decimals, as the field's text
// reads; nothing when that is no number.
std::optional<double> leoCifra(const QString &campo, int decimales)
{
    const QString texto =
        QString(campo.left(campo.size() - decimales) + u'.' + campo.right(decimales)).trimmed();
    for (QChar c : texto)
        if (!c.isDigit() && c != u'.' && c != u'-')
            return std::nullopt;
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

} // namespace

// Fixed widths, 23 characters in all, keep neighbouring parts from running together and give the
// same key whether or not the fields carry their trailing padding. An invalid date contributes
// eight blanks.
QString Renglon::Clave() const
{
    return Fecha.toString(QStringLiteral("yyyyMMdd")).leftJustified(8, u' ') +
           Codigo.leftJustified(2, u' ', true) + Casa.leftJustified(4, u' ', true) +
           Numero.leftJustified(8, u' ', true) + Letra.leftJustified(1, u' ', true);
}

std::optional<QByteArray> Importe(double valor, int decimales, int ancho)
{
    const double escalado = std::round(valor * std::pow(10.0, decimales));
    // The limit keeps the value within qint64, where both the cast and the change of sign are
    // defined; NaN and infinity stop here too.
    if (!std::isfinite(escalado) || std::abs(escalado) >= 1e18)
        return std::nullopt;
    const qint64 entero = qint64(escalado);
    QByteArray cifras = QByteArray::number(entero < 0 ? -entero : entero);
    // At least one integer digit must stand before the decimals, or leoCifra would find a blank
    // after the point. With two decimals, -0.5 becomes 50, then "050", then "-050", and reads back
    // as -0.50.
    cifras = cifras.rightJustified(decimales + 1, '0');
    if (entero < 0)
        cifras.prepend('-');
    // An amount too wide is refused, since cutting digits would change its value.
    if (cifras.size() > ancho)
        return std::nullopt;
    return cifras.rightJustified(ancho, ' ');
}

// Overlong texts are cut to their width, but one amount that doesn't fit discards the whole
// record.
std::optional<QByteArray> Armo(const Renglon &r)
{
    QString texto(kLargo, u' ');
    texto[0] = u'7';
    texto[1] = u'0';
    // Each replacement is exactly as long as what it covers, so later columns stay in place.
    for (const Texto &t : textos())
        texto.replace(t.desde - 1, t.ancho, (r.*t.campo).leftJustified(t.ancho, u' ', true));
    for (const Fecha &f : fechas()) {
        const QDate &d = r.*f.campo;
        if (d.isValid())
            texto.replace(f.desde - 1, 8, d.toString(QStringLiteral("yyyyMMdd")));
    }
    // Amounts go in after the conversion, by byte offset, which relies on one byte per character.
    // The last two places are left out to make room for CR LF.
    QByteArray registro = CodePage::aWindows1252(texto.left(kLargo - 2));
    for (const Cifra &c : cifras()) {
        const std::optional<QByteArray> cifra = Importe(r.*c.campo, c.decimales, c.ancho);
        if (!cifra)
            return std::nullopt;
        registro.replace(c.desde - 1, c.ancho, *cifra);
    }
    return registro + "\r\n";
}

// Text fields keep their padding blanks. Bytes beyond kLargo are ignored and the line ending is
// not checked here; Defecto does that.
std::optional<Renglon> Leo(QByteArrayView registro)
{
    if (registro.size() < kLargo || registro.front() != '7')
        return std::nullopt;
    const QString texto = CodePage::desdeWindows1252(QByteArray(registro.data(), kLargo));
    Renglon r;
    for (const Texto &t : textos())
        r.*t.campo = texto.mid(t.desde - 1, t.ancho);
    for (const Fecha &f : fechas()) {
        const QString campo = texto.mid(f.desde - 1, 8);
        // A blank date is a missing one and leaves the member as it was; only Fecha is mandatory,
        // as checked after the loop.
        if (campo.trimmed().isEmpty())
            continue;
        const QDate d = QDate::fromString(campo, QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            return std::nullopt;
        r.*f.campo = d;
    }
    if (!r.Fecha.isValid())
        return std::nullopt;
    for (const Cifra &c : cifras()) {
        const std::optional<double> valor = leoCifra(texto.mid(c.desde - 1, c.ancho), c.decimales);
        if (!valor)
            return std::nullopt;
        r.*c.campo = *valor;
    }
    return r;
}

// The length check comes first because the later steps index fixed columns.
QString Defecto(QByteArrayView registro)
{
    if (registro.size() < kLargo)
        return QStringLiteral("es más corto que un registro (%1 de %2 bytes).")
            .arg(registro.size())
            .arg(kLargo);
    if (!registro.endsWith("\r\n"))
        return QStringLiteral("no termina en CR LF en las posiciones 439-440: un registro "
                              "cortado o el archivo no es de registros de 440 bytes.");
    const QString texto = CodePage::desdeWindows1252(QByteArray(registro.data(), kLargo - 2));
    if (const QString defecto = DefectoDeTexto(texto); !defecto.isEmpty())
        return defecto;
    // Other record types get only the length, line ending and text checks, as these columns
    // describe type 7 alone.
    if (registro.front() != '7')
        return {};
    // Columns are shown counting from 1, both ends included: 66 with width 16 gives "66-81". The
    // field's text is substituted last, so a "%1" within it is not taken for a placeholder.
    const auto posiciones = [&texto](const char *que, int desde, int ancho) {
        return QStringLiteral("%1 de las posiciones %2-%3 \"%4\" no se lee.")
            .arg(QString::fromUtf8(que))
            .arg(desde)
            .arg(desde + ancho - 1)
            .arg(texto.mid(desde - 1, ancho));
    };
    // Needs its own check, because the loop below lets blank dates pass.
    if (texto.mid(2, 8).trimmed().isEmpty())
        return QStringLiteral("no tiene la fecha del movimiento (posiciones 3-10).");
    for (const Fecha &f : fechas()) {
        const QString campo = texto.mid(f.desde - 1, 8);
        if (!campo.trimmed().isEmpty() &&
            !QDate::fromString(campo, QStringLiteral("yyyyMMdd")).isValid())
            return posiciones("la fecha", f.desde, 8);
    }
    for (const Cifra &c : cifras())
        if (!leoCifra(texto.mid(c.desde - 1, c.ancho), c.decimales))
            return posiciones("el importe", c.desde, c.ancho);
    return {};
}

} // namespace RegistroTransferencia
