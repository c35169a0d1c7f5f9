/*
 * Turns a setting into coded rows of digits and back, and writes and reads dates with a month
 * abbreviation. Both directions build their codes with Codigo from the same base number, so a
 * value is found again only under the base it was stored with. Nothing here touches the database:
 * callers pass the rows in and out.
 */
#include "ParametrosCatalogo.h"

#include "ClavePersonal.h"

#include <array>

namespace ParametrosCatalogo {

namespace {

constexpr int kDigitosPorCaracter = 4;

constexpr std::array<const char *, 12> kMesesCastellano = {
    "ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
constexpr std::array<const char *, 12> kMesesIngles = {
    "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

} // namespace

QString Codigo(int numero)
{
    return QStringLiteral("GP001") + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

std::optional<QList<Fila>> FilasDeValor(int base, int filas, const QString &valor)
{
    // The cut comes before the scrambling, at 40 characters per row. With base 5 and 2 rows, 50
    // characters fit whole and give 200 digits: 160 under "GP00105" and 40 under "GP00106".
    const QString cabe = valor.trimmed().left(filas * kDigitosPorFila / kDigitosPorCaracter);
    const std::optional<QString> digitos = RutinasGenerales::CodificoClavePersonal(cabe);
    if (!digitos)
        return std::nullopt;
    QList<Fila> resultado;
    for (qsizetype desde = 0; desde < digitos->size(); desde += kDigitosPorFila)
        resultado.append({Codigo(base + static_cast<int>(desde / kDigitosPorFila)),
                          digitos->mid(desde, kDigitosPorFila)});
    return resultado;
}

QString ValorDeFilas(const QMap<QString, QString> &parametros, int base, int filas)
{
    QString digitos;
    // An absent code adds no digits and does not stop the loop.
    for (int k = 0; k < filas; ++k)
        digitos += parametros.value(Codigo(base + k));
    if (digitos.isEmpty())
        return {};
    return RutinasGenerales::DecodificoClavePersonal(digitos).value_or(QString());
}

QString Campos(const QStringList &campos)
{
    return campos.join(kSeparador);
}

QStringList Campos(const QString &valor)
{
    return valor.split(kSeparador);
}

QString FechaConMes(const QDate &fecha)
{
    // An invalid date has month 0, which would index before the first abbreviation.
    if (!fecha.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMesesCastellano.at(static_cast<std::size_t>(fecha.month() - 1))))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QDate LeoFechaConMes(const QString &texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    if (partes.size() != 3)
        return {};
    bool diaBien = false;
    bool anioBien = false;
    const int dia = partes.at(0).toInt(&diaBien);
    const int anio = partes.at(2).toInt(&anioBien);
    const QString mes = partes.at(1).trimmed().toLower().left(3);
    // Both languages share the index, so "05/Apr/2024" matches at m = 3 and gives month 4.
    for (std::size_t m = 0; m < kMesesCastellano.size(); ++m)
        if (diaBien && anioBien &&
            (mes == QLatin1String(kMesesCastellano.at(m)) ||
             mes == QLatin1String(kMesesIngles.at(m))))
            return QDate(anio, static_cast<int>(m) + 1, dia);
    return {};
}

} // namespace ParametrosCatalogo
