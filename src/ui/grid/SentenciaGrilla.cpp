/*
 * Composes and takes apart the SQL text of a browse grid, and turns filter-bar texts into
 * conditions with bound values. Structure is searched in a copy of the statement where textoPropio
 * has blanked literals and the insides of parentheses; positions agree in both, so what is found
 * in the copy can be cut from the real text. Desempate relies on this to find what names each row,
 * and reaches itself again through tablaDerivada for sub-selects. CondicionDeFiltro splits a text
 * with PartoFiltro, reads the parts by the field's kind and gives back a condition or a message
 * for the user.
 */
#include "SentenciaGrilla.h"

#include "Dialecto.h"
#include "NumerosConMarcas.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace SentenciaGrilla {

namespace {
const QString kWhere = QStringLiteral("WHERE ");
const QString kOrderBy = QStringLiteral("ORDER BY");

// The statement with what its quoted texts and parentheses hold blanked (the outer parentheses
// kept), at the same positions, so that only its own words are matched.
QString textoPropio(const QString &sentencia)
{
    // "A IN (SELECT B) AND C='X'" becomes "A IN (        ) AND C=   ": the same length, with the
    // quotes blanked too. A doubled quote inside a literal closes and reopens it, which changes
    // nothing.
    QString propio = sentencia;
    int nivel = 0;
    bool enTexto = false;
    for (qsizetype i = 0; i < propio.size(); ++i) {
        const QChar c = sentencia.at(i);
        // Taken before the counters move, so an outer "(" still counts as outside and is kept; its
        // ")" is recognised below, after the level has come back to 0.
        const bool afuera = nivel == 0 && !enTexto;
        if (c == QLatin1Char('\''))
            enTexto = !enTexto;
        else if (!enTexto && c == QLatin1Char('('))
            ++nivel;
        else if (!enTexto && c == QLatin1Char(')'))
            --nivel;
        const bool guardo =
            (afuera && c != QLatin1Char('\'')) || (nivel == 0 && !enTexto && c == QLatin1Char(')'));
        if (!guardo)
            propio[i] = QLatin1Char(' ');
    }
    return propio;
}

// Words that can follow a table name without being its alias. In "FROM A INNER JOIN B ON ..." the
// patterns would otherwise take INNER as the alias of A and ON as that of B.
const QStringList kPalabrasDeUnion{
    QStringLiteral("INNER"),   QStringLiteral("LEFT"),  QStringLiteral("RIGHT"),
    QStringLiteral("FULL"),    QStringLiteral("OUTER"), QStringLiteral("CROSS"),
    QStringLiteral("NATURAL"), QStringLiteral("JOIN"),  QStringLiteral("ON")};

// The table made by the sub-select whose parenthesis opens at `abre`: its alias and, as its
// key, the columns its statement groups by, as they are named in its rows. Nothing when it
// has no alias or does not group by plain columns.
std::optional<PartesDesempate::Tabla> tablaDerivada(const QString &sentencia, const QString &propio,
                                                    qsizetype abre)
{
    // Parentheses nested inside are already blanked in propio, so the first ")" after the opening
    // one is its partner.
    const qsizetype cierra = propio.indexOf(QLatin1Char(')'), abre + 1);
    if (cierra < 0)
        return std::nullopt;
    static const QRegularExpression alias(QStringLiteral("^\\s*(?:AS\\s+)?(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch nombre = alias.match(QStringView(propio).mid(cierra + 1));
    if (!nombre.hasMatch() || kPalabrasDeUnion.contains(nombre.captured(1), Qt::CaseInsensitive))
        return std::nullopt;
    // The inner statement is cut from sentencia, since propio holds blanks there, and is analysed
    // by the same rules as the outer one.
    const PartesDesempate suyas = Desempate(sentencia.mid(abre + 1, cierra - abre - 1));
    if (!suyas.paginable || suyas.columnas.isEmpty())
        return std::nullopt;
    static const QRegularExpression columna(QStringLiteral("^(?:\\w+\\.)?([A-Za-z_]\\w*)$"));
    PartesDesempate::Tabla t{{}, nombre.captured(1), {}};
    // "(SELECT C.NUMERO FROM C GROUP BY C.NUMERO) T" gives the key NUMERO under the qualifier T.
    // An expression such as YEAR(FECHA), or the position numbers that a DISTINCT sub-select
    // yields, have no name the outer statement could use, so they are refused.
    for (const QString &c : suyas.columnas) {
        const QRegularExpressionMatch m = columna.match(c);
        if (!m.hasMatch())
            return std::nullopt;
        t.clave << m.captured(1);
    }
    return t;
}

} // namespace

QString Compongo(const QString &select, const QString &where, const QString &filtro,
                 const QString &orden)
{
    return select + QLatin1Char(' ') + where + QLatin1Char(' ') + filtro + QLatin1Char(' ') + orden;
}

// Compongo joins the parts without looking at them, so this has to run first. With where "WHERE
// A=1", the filter "WHERE B=2" becomes "AND   B=2"; with an empty where, "AND B=2" becomes " WHERE
// B=2".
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

// "GROUP BY X ORDER BY X" has its clause at 11, so left(10) keeps "GROUP BY X" without the blank
// before the clause.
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

// The position is valid in sentencia itself, as blanking moves no character. The words are matched
// as given, blanks between them included.
qsizetype PosicionPropia(const QString &sentencia, QStringView palabras)
{
    return textoPropio(sentencia).indexOf(palabras, 0, Qt::CaseInsensitive);
}

// The cases are tried in a fixed order: union or distinct "*", other distinct rows, GROUP BY, a
// total, and last the tables of FROM. Each one returns, so a grouped statement with a SUM is named
// by its grouping columns and is not taken for a single-row total.
PartesDesempate Desempate(const QString &sentencia)
{
    const QString propio = textoPropio(sentencia);
    PartesDesempate partes;
    static const QRegularExpression distintas(
        QStringLiteral("^\\s*SELECT\\s+DISTINCT\\s+(.*?)\\s+FROM\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression union_(QStringLiteral("\\bUNION\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch distinta = distintas.match(propio);
    if (union_.match(propio).hasMatch() ||
        (distinta.hasMatch() && distinta.captured(1).contains(QLatin1Char('*')))) {
        partes.paginable = false;
        return partes;
    }
    // Distinct rows differ in some column: all of them, by position, name each row.
    if (distinta.hasMatch()) {
        // Commas inside a function call are blanked, so "SELECT DISTINCT A, LEFT(B,2) FROM T" has
        // one comma left and yields the positions 1 and 2.
        const qsizetype cuantas = distinta.captured(1).count(QLatin1Char(',')) + 1;
        for (qsizetype n = 1; n <= cuantas; ++n)
            partes.columnas << QString::number(n);
        return partes;
    }
    static const QRegularExpression clausula(
        QStringLiteral("\\b(FROM|WHERE|GROUP\\s+BY|HAVING|ORDER\\s+BY)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // An end equal to propio.size() means that no later clause has closed the part yet, and it is
    // the right end if none does. The first FROM opens the table list and the next clause word
    // closes it; HAVING or ORDER BY closes the grouping.
    qsizetype desde = -1;
    qsizetype finDesde = propio.size();
    qsizetype grupo = -1;
    qsizetype finGrupo = propio.size();
    for (auto it = clausula.globalMatch(propio); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString palabra = m.captured(1).toUpper();
        if (palabra == QLatin1String("FROM")) {
            if (desde < 0)
                desde = m.capturedEnd();
            continue;
        }
        if (desde >= 0 && finDesde == propio.size())
            finDesde = m.capturedStart();
        if (palabra.startsWith(QLatin1String("GROUP")))
            grupo = m.capturedEnd();
        else if (grupo >= 0 && finGrupo == propio.size() && palabra != QLatin1String("WHERE"))
            finGrupo = m.capturedStart();
    }
    if (grupo >= 0) {
        qsizetype inicio = grupo;
        // The loop runs one step past the last character so that the last column is stored too; i
        // == finGrupo is tested first, which keeps at() from reading beyond the text. Columns are
        // cut from sentencia to keep their arguments.
        for (qsizetype i = grupo; i <= finGrupo; ++i)
            if (i == finGrupo || propio.at(i) == QLatin1Char(',')) {
                const QString columna = sentencia.mid(inicio, i - inicio).trimmed();
                if (!columna.isEmpty())
                    partes.columnas << columna;
                inicio = i + 1;
            }
        return partes;
    }
    static const QRegularExpression total(QStringLiteral("\\b(SUM|COUNT|MIN|MAX|AVG)\\s*\\("),
                                          QRegularExpression::CaseInsensitiveOption);
    // Blanking leaves a function's name and its "(", so a total in the select list shows here,
    // while one inside a sub-select does not.
    if (desde < 0 || total.match(propio.left(desde)).hasMatch())
        return partes;
    static const QRegularExpression tabla(
        QStringLiteral("(?:^|,|\\bJOIN\\b)\\s*(\\(|\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = tabla.globalMatch(propio.mid(desde, finDesde - desde)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == QLatin1String("(")) {
            // The match counts from the start of the table list, so desde is added to get a
            // position in the whole statement.
            const std::optional<PartesDesempate::Tabla> derivada =
                tablaDerivada(sentencia, propio, desde + m.capturedStart(1));
            // One table without a key is enough to leave rows that cannot be told apart, so the
            // tables found so far are dropped as well.
            if (!derivada) {
                partes.paginable = false;
                partes.tablas.clear();
                return partes;
            }
            partes.tablas.push_back(*derivada);
            continue;
        }
        const QString alias = m.captured(2);
        const bool conAlias =
            !alias.isEmpty() && !kPalabrasDeUnion.contains(alias, Qt::CaseInsensitive);
        partes.tablas.push_back({m.captured(1), conAlias ? alias : m.captured(1), {}});
    }
    return partes;
}

// "10 | 20" gives "10" and "20". "10 | " gives an empty second part, which CondicionDeFiltro
// treats like a text without a bar.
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
    // The pattern checks just the shape: 31/02/2024 passes it and is refused by isValid.
    const QDate fecha(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!fecha.isValid())
        return std::nullopt;
    return fecha;
}

std::optional<double> LeoNumero(const QString &texto)
{
    // The fields' own reading: a thousands mark only between groups of three, so that "9.25"
    // under "," decimals is refused rather than searched for as 925.
    const auto marcas = RutinasGenerales::MarcasRegionales();
    const std::optional<double> valor =
        NumerosConMarcas::Leo(texto.trimmed(), marcas.decimal, marcas.miles);
    if (!valor || !std::isfinite(*valor))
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

// campo is written into the condition as it stands, so it must be a column name; what the user
// typed travels in valores. "10 | 20" on a number field PRECIO gives "(PRECIO>=? AND PRECIO<=?)"
// with 10 and 20, both ends included.
CondicionOError CondicionDeFiltro(const QString &campo, Tipo tipo, const QString &texto)
{
    const TextoFiltro partes = PartoFiltro(texto);
    const bool like = partes.segunda == kComienzaCon || partes.segunda == kContiene;
    const bool rango = !partes.segunda.isEmpty() && !like;

    // Each part read as the field's kind, so that the statement compares like with like.
    const auto valorDe = [tipo](const QString &parte, QVariant &valor) -> QString {
        // An empty string returned means that the part was read and valor is set; any other text
        // is the message to show.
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
        // The field appears twice, so the values go in the same order as the marks: from, then to.
        // The parentheses hold the pair together when other conditions are joined to it.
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

// Cutting at the "[" keeps the times of repeated opens from piling up: "Clientes [0,50 Seg.]" with
// 1.236 seconds and a decimal comma becomes "Clientes [1,24 Seg.]".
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
