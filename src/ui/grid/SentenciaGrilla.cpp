#include "SentenciaGrilla.h"

#include "Dialecto.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace SentenciaGrilla {

namespace {
const QString kWhere = QStringLiteral("WHERE ");
const QString kOrderBy = QStringLiteral("ORDER BY");
} // namespace

QString Compongo(const QString &select, const QString &where, const QString &filtro,
                 const QString &orden)
{
    return select + QLatin1Char(' ') + where + QLatin1Char(' ') + filtro + QLatin1Char(' ') + orden;
}

void ReparoUnion(const QString &where, QString &filtro)
{
    const bool whereVacio = where.trimmed().isEmpty();
    if (filtro.trimmed().isEmpty())
        return;
    const qsizetype enFiltro = filtro.indexOf(kWhere);
    if (!whereVacio && where.contains(kWhere) && enFiltro >= 0) {
        filtro.replace(enFiltro, kWhere.size(), QStringLiteral("AND   "));
        return;
    }
    const qsizetype y = filtro.indexOf(QStringLiteral("AND "));
    if (whereVacio && enFiltro < 0 && y >= 0)
        filtro = filtro.left(y) + QStringLiteral(" WHERE ") + filtro.mid(y + 4);
}

QString PrefijoOrden(const QString &ordenAnterior)
{
    const qsizetype en = ordenAnterior.indexOf(kOrderBy);
    if (en < 0)
        return ordenAnterior;
    // At positions 1 or 2 (0 or 1 from 0) nothing stands before the clause worth keeping.
    return en >= 2 ? ordenAnterior.left(en - 1) : QString();
}

bool TieneOrden(const QString &sentencia)
{
    return PosicionPropia(sentencia, kOrderBy) >= 0;
}

qsizetype PosicionPropia(const QString &sentencia, QStringView palabras)
{
    int nivel = 0;
    bool enTexto = false;
    for (qsizetype i = 0; i < sentencia.size(); ++i) {
        const QChar c = sentencia.at(i);
        // A doubled quote inside a literal closes and reopens it, which leaves it open.
        if (c == QLatin1Char('\''))
            enTexto = !enTexto;
        else if (enTexto)
            continue;
        else if (c == QLatin1Char('('))
            ++nivel;
        else if (c == QLatin1Char(')'))
            --nivel;
        else if (nivel == 0 &&
                 QStringView(sentencia).mid(i).startsWith(palabras, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

TextoFiltro PartoFiltro(const QString &texto)
{
    const qsizetype barra = texto.indexOf(QStringLiteral(" | "));
    if (barra < 0)
        return {texto.trimmed(), {}};
    return {texto.left(barra).trimmed(), texto.mid(barra + 3).trimmed()};
}

QVariant ValorFecha(Tipo tipo, const QDate &fecha)
{
    if (tipo == Tipo::FechaHora)
        return QDateTime(fecha, QTime(0, 0));
    return fecha;
}

std::optional<QDate> LeoFecha(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate fecha(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!fecha.isValid())
        return std::nullopt;
    return fecha;
}

std::optional<double> LeoNumero(const QString &texto)
{
    const auto marcas = RutinasGenerales::MarcasRegionales();
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.remove(marcas.miles);
    t.replace(marcas.decimal, QLatin1Char('.'));
    static const QRegularExpression forma(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double valor = t.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

QString PatronComienza(const QString &valor)
{
    return Dialecto::PrefijoLike(valor);
}

QString PatronContiene(const QString &valor)
{
    return QLatin1Char('%') + Dialecto::PrefijoLike(valor);
}

CondicionOError CondicionDeFiltro(const QString &campo, Tipo tipo, const QString &texto)
{
    const TextoFiltro partes = PartoFiltro(texto);
    const bool like = partes.segunda == kComienzaCon || partes.segunda == kContiene;
    const bool rango = !partes.segunda.isEmpty() && !like;

    // Each part read as the field's kind, so that the statement compares like with like.
    const auto valorDe = [tipo](const QString &parte, QVariant &valor) -> QString {
        switch (tipo) {
        case Tipo::Fecha:
        case Tipo::FechaHora: {
            const auto fecha = LeoFecha(parte);
            if (!fecha)
                return QStringLiteral("La fecha '") + parte +
                       QStringLiteral("' no es válida; escríbala como dd/mm/aaaa.");
            valor = ValorFecha(tipo, *fecha);
            return {};
        }
        case Tipo::Numero: {
            const auto numero = LeoNumero(parte);
            if (!numero)
                return QStringLiteral("El valor '") + parte +
                       QStringLiteral("' no es un número válido.");
            valor = *numero;
            return {};
        }
        case Tipo::Texto:
            valor = RutinasBaseDatos::ValorTexto(parte);
            return {};
        }
        return {};
    };

    Condicion c;
    if (like && tipo == Tipo::Texto) {
        c.texto = campo + QStringLiteral(" LIKE ?") + QLatin1String(Dialecto::kEscapeLike);
        c.valores << (partes.segunda == kComienzaCon ? PatronComienza(partes.valor)
                                                     : PatronContiene(partes.valor));
        return {c, {}};
    }
    QVariant desde;
    if (const QString error = valorDe(partes.valor, desde); !error.isEmpty())
        return {std::nullopt, error};
    if (rango) {
        QVariant hasta;
        if (const QString error = valorDe(partes.segunda, hasta); !error.isEmpty())
            return {std::nullopt, error};
        c.texto =
            QLatin1Char('(') + campo + QStringLiteral(">=? AND ") + campo + QStringLiteral("<=?)");
        c.valores << desde << hasta;
    } else {
        // A LIKE form on a date or number column compares the value itself.
        c.texto = campo + QStringLiteral(" = ?");
        c.valores << desde;
    }
    return {c, {}};
}

QString TituloConTiempo(const QString &titulo, double segundos, QChar marcaDecimal)
{
    QString cortado = titulo.trimmed();
    const qsizetype corchete = cortado.indexOf(QLatin1Char('['));
    if (corchete >= 0)
        cortado = cortado.left(corchete).trimmed();
    const double centesimas = std::floor(segundos * 100.0 + 0.5) / 100.0;
    QString numero = QString::number(centesimas, 'f', 2);
    numero.replace(QLatin1Char('.'), marcaDecimal);
    return cortado + QStringLiteral(" [") + numero + QStringLiteral(" Seg.]");
}

} // namespace SentenciaGrilla
