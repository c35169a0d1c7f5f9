#include "Dialecto.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace Dialecto {

namespace {

const QString kSubstring = QStringLiteral(" SUBSTRING(");
const QString kSubstr = QStringLiteral(" SUBSTR(");

char16_t mayusculaAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// Finds an upper-case ASCII token in any letter case. Every statement runs through these
// searches, so they compare characters directly instead of folding whole texts.
qsizetype buscar(QStringView texto, QStringView que, qsizetype desde = 0)
{
    const qsizetype ultimo = texto.size() - que.size();
    for (qsizetype i = qMax<qsizetype>(desde, 0); i <= ultimo; ++i) {
        qsizetype j = 0;
        while (j < que.size() && mayusculaAscii(texto[i + j].unicode()) == que[j].unicode())
            ++j;
        if (j == que.size())
            return i;
    }
    return -1;
}

// The neutral tokens a statement holds, found in one pass: every statement the program runs
// goes through here, and most hold none.
enum Token : unsigned { kLeft = 1, kMid = 2, kRight = 4, kAs = 8, kRound = 16, kUcase = 32 };

bool terminaEn(QStringView texto, qsizetype fin, QStringView que)
{
    const qsizetype inicio = fin - que.size();
    return inicio >= 0 && buscar(texto.mid(inicio, que.size()), que) == 0;
}

unsigned tokensPresentes(QStringView s)
{
    unsigned presentes = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'(') {
            if (i > 0 && s[i - 1] == QLatin1Char('$')) {
                if (terminaEn(s, i - 1, u"LEFT"))
                    presentes |= kLeft;
                else if (terminaEn(s, i - 1, u"MID"))
                    presentes |= kMid;
                else if (terminaEn(s, i - 1, u"RIGHT"))
                    presentes |= kRight;
            } else if (terminaEn(s, i, u"ROUND")) {
                presentes |= kRound;
            } else if (terminaEn(s, i, u"UCASE")) {
                presentes |= kUcase;
            }
        } else if (c == u' ' && i >= 3 && s[i - 3] == QLatin1Char(' ') &&
                   terminaEn(s, i + 1, u" AS ")) {
            // Most blanks have no blank three characters before them: only those are compared.
            presentes |= kAs;
        }
    }
    return presentes;
}

void reemplazarTodo(QString &texto, const QString &que, const QString &por)
{
    for (qsizetype p = buscar(texto, que); p >= 0; p = buscar(texto, que, p + por.size()))
        texto.replace(p, que.size(), por);
}

// The leading number of a text, as the platform's Val reads it (0 when there is none).
double valorNumerico(const QString &texto)
{
    const QString t = texto.trimmed();
    qsizetype fin = 0;
    while (fin < t.size() &&
           (t[fin].isDigit() || t[fin] == QLatin1Char('.') ||
            (fin == 0 && (t[fin] == QLatin1Char('-') || t[fin] == QLatin1Char('+')))))
        ++fin;
    return t.left(fin).toDouble();
}

// The length less one, as the platform's Str$ writes it: a blank in place of the sign when
// not negative. A negative one keeps a blank before its sign too: written straight after the
// minus of the subtraction it would make "--", which starts a comment on the SQL engines.
QString numeroConSigno(double n)
{
    const QString digitos = QString::number(std::fabs(n), 'g', 15);
    return (n < 0 ? QStringLiteral(" -") : QStringLiteral(" ")) + digitos;
}

bool esMySql(const QString &motor)
{
    return motor.startsWith(QLatin1String("MYSQL"));
}

// The SUBSTR form of the engines that rewrite the string functions, or empty for the others.
QString funcionSubcadena(const QString &motor)
{
    static const QStringList conSubstring = {
        QStringLiteral("SQL SERVER"), QStringLiteral("MYSQL"), QStringLiteral("MYSQL UNIX"),
        QStringLiteral("SYBASE ANYWHERE"), QStringLiteral("SYBASE ENTERPRISE")};
    static const QStringList conSubstr = {QStringLiteral("ORACLE"), QStringLiteral("ORACLE 10G"),
                                          QStringLiteral("POSTGRESQL"),
                                          QStringLiteral("DB2 EXPRESS"), QStringLiteral("SQLITE")};
    if (conSubstring.contains(motor))
        return kSubstring;
    if (conSubstr.contains(motor))
        return kSubstr;
    return {};
}

// LEFT$(x,n) becomes F x,1,n).
void reglaLeft(QString &s, const QString &f)
{
    const QString token = QStringLiteral("LEFT$(");
    for (qsizetype p = buscar(s, token); p >= 0; p = buscar(s, token)) {
        const qsizetype c = s.indexOf(QLatin1Char(','), p);
        if (c < 0)
            return;
        const QString x = s.mid(p + token.size(), c - p - token.size());
        s.replace(p, c - p, f + x + QStringLiteral(",1"));
    }
}

// RIGHT$(x,n) becomes F x,LEN(x)- n-1,n), or on SQLite F x,-n).
void reglaRight(QString &s, const QString &f, const QString &motor)
{
    const QString token = QStringLiteral("RIGHT$(");
    for (qsizetype p = buscar(s, token); p >= 0; p = buscar(s, token)) {
        const qsizetype c = s.indexOf(QLatin1Char(','), p);
        const qsizetype q = c < 0 ? -1 : s.indexOf(QLatin1Char(')'), c);
        if (q < 0)
            return;
        const QString x = s.mid(p + token.size(), c - p - token.size());
        if (motor == QLatin1String("SQLITE")) {
            s.replace(p, c - p + 1, f + x + QStringLiteral(",-"));
            continue;
        }
        // Oracle, PostgreSQL and DB2 have no LEN: their length function is LENGTH; MySQL has
        // none either and counts characters with CHAR_LENGTH.
        const QString largo = f == kSubstr     ? QStringLiteral(",LENGTH(")
                              : esMySql(motor) ? QStringLiteral(",CHAR_LENGTH(")
                                               : QStringLiteral(",LEN(");
        const double n = valorNumerico(s.mid(c + 1, q - c - 1));
        s.replace(p, c - p, f + x + largo + x + QStringLiteral(")-") + numeroConSigno(n - 1));
    }
}

// The comma that parts the two arguments of the ROUND whose "(" ends at `abre`, and the ")"
// that closes it, each at the call's own depth: the arguments may hold calls with commas of
// their own. A ROUND of one argument has no comma (-1); an unclosed one, no ")" either.
std::pair<qsizetype, qsizetype> argumentosRound(const QString &s, qsizetype abre)
{
    qsizetype coma = -1;
    int profundidad = 0;
    for (qsizetype i = abre; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('('))
            ++profundidad;
        else if (c == QLatin1Char(')') && --profundidad == 0)
            return {coma, i};
        else if (c == QLatin1Char(',') && profundidad == 1 && coma < 0)
            coma = i;
    }
    return {-1, -1};
}

// ROUND(x,d) becomes ROUND(CAST(x AS NUMERIC),d): the server has no ROUND of a double
// precision value to a number of decimals. A ROUND of one argument the server has.
void reglaRoundPostgres(QString &s)
{
    const QString token = QStringLiteral("ROUND(");
    for (qsizetype p = buscar(s, token); p >= 0;) {
        const auto [c, q] = argumentosRound(s, p + token.size() - 1);
        if (q < 0)
            return;
        if (c >= 0) {
            s.insert(c, QStringLiteral(" AS NUMERIC)"));
            s.insert(p + token.size(), QStringLiteral("CAST("));
        }
        p = buscar(s, token, p + token.size());
    }
}

// ROUND(x,d) becomes x.
void reglaRoundInterbase(QString &s)
{
    const QString token = QStringLiteral("ROUND(");
    for (qsizetype p = buscar(s, token); p >= 0;) {
        const auto [c, q] = argumentosRound(s, p + token.size() - 1);
        if (q < 0)
            return;
        if (c >= 0)
            s.replace(p, q - p + 1, s.mid(p + token.size(), c - p - token.size()));
        p = buscar(s, token, c >= 0 ? p : p + token.size());
    }
}

// Replaces the first occurrence of que at or after desde.
void reemplazarPrimero(QString &s, const QString &que, const QString &por, qsizetype desde)
{
    const qsizetype p = s.indexOf(que, desde);
    if (p >= 0)
        s.replace(p, que.size(), por);
}

QString dosDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

const QDate kDiaCero(1899, 12, 30);

// Marks that stand for a literal while the rules run: characters of the private use area, which
// no rule searches for, around the literal's number.
constexpr char16_t kAbreLiteral = u'\xE000';
constexpr char16_t kCierraLiteral = u'\xE001';

// The end of the quoted literal that opens at inicio (one past its closing quote; a doubled
// quote stays inside), or the end of the text when it is not closed.
qsizetype finDeLiteral(QStringView s, qsizetype inicio)
{
    const QChar comilla = s[inicio];
    for (qsizetype i = inicio + 1; i < s.size(); ++i) {
        if (s[i] != comilla)
            continue;
        if (i + 1 < s.size() && s[i + 1] == comilla) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return s.size();
}

bool esComilla(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The statement with each quoted literal replaced by a mark; the literals go to the list.
QString sinLiterales(const QString &sentencia, QStringList &literales)
{
    QString s;
    s.reserve(sentencia.size());
    for (qsizetype i = 0; i < sentencia.size();) {
        if (!esComilla(sentencia[i])) {
            s += sentencia[i++];
            continue;
        }
        const qsizetype fin = finDeLiteral(sentencia, i);
        s += QChar(kAbreLiteral) + QString::number(literales.size()) + QChar(kCierraLiteral);
        literales << sentencia.mid(i, fin - i);
        i = fin;
    }
    return s;
}

void conLiterales(QString &s, const QStringList &literales)
{
    for (qsizetype p = s.indexOf(QChar(kAbreLiteral)); p >= 0;
         p = s.indexOf(QChar(kAbreLiteral), p)) {
        const qsizetype q = s.indexOf(QChar(kCierraLiteral), p);
        const QString literal = literales.value(s.mid(p + 1, q - p - 1).toInt());
        s.replace(p, q - p + 1, literal);
        p += literal.size();
    }
}

} // namespace

QString Motor(const QString &tipoDeBase)
{
    // Most calls get a name already in this form: no copy is made for them.
    const bool normal =
        std::none_of(tipoDeBase.begin(), tipoDeBase.end(), [](QChar c) { return c.isLower(); }) &&
        (tipoDeBase.isEmpty() || (!tipoDeBase.front().isSpace() && !tipoDeBase.back().isSpace()));
    return normal ? tipoDeBase : tipoDeBase.trimmed().toUpper();
}

QString ConvertirSQL(const QString &tipoDeBase, const QString &sentencia)
{
    const QString motor = Motor(tipoDeBase);
    const bool conocido =
        motor.startsWith(QLatin1String("ACCESS")) || motor.startsWith(QLatin1String("ORACLE")) ||
        esMySql(motor) || motor.startsWith(QLatin1String("SYBASE")) ||
        motor.startsWith(QLatin1String("DB2 EXPRESS")) || motor == QLatin1String("SQL SERVER") ||
        motor == QLatin1String("INTERBASE") || motor == QLatin1String("POSTGRESQL") ||
        motor == QLatin1String("SQLITE");
    if (!conocido || tokensPresentes(sentencia) == 0)
        return sentencia;
    // What a quoted literal holds is data: the rules see each literal as one opaque mark, and the
    // literals are put back unchanged afterwards.
    QStringList literales;
    QString s = sinLiterales(sentencia, literales);
    const unsigned presentes = tokensPresentes(s);
    if (presentes == 0)
        return sentencia;
    const auto devuelvo = [&literales](QString &texto) { conLiterales(texto, literales); };
    if (motor == QLatin1String("ACCESS") || motor == QLatin1String("ACCESS ATACHADO")) {
        reemplazarTodo(s, QStringLiteral("LEFT$("), QStringLiteral("LEFT("));
        reemplazarTodo(s, QStringLiteral("MID$("), QStringLiteral("MID("));
        reemplazarTodo(s, QStringLiteral("RIGHT$("), QStringLiteral("RIGHT("));
        devuelvo(s);
        return s;
    }
    if (motor == QLatin1String("INTERBASE")) {
        reglaRoundInterbase(s);
    } else {
        const QString f = funcionSubcadena(motor);
        if (f.isEmpty())
            return sentencia;
        if (presentes & kLeft)
            reglaLeft(s, f);
        if (presentes & kMid)
            reemplazarTodo(s, QStringLiteral("MID$("), f);
        if (presentes & kRight)
            reglaRight(s, f, motor);
        if ((presentes & kAs) && motor.startsWith(QLatin1String("ORACLE")))
            reemplazarTodo(s, QStringLiteral(" AS "), QStringLiteral(" "));
        if ((presentes & kRound) && motor == QLatin1String("POSTGRESQL"))
            reglaRoundPostgres(s);
    }
    if (presentes & kUcase)
        reemplazarTodo(s, QStringLiteral("UCASE("), QStringLiteral("UPPER("));
    devuelvo(s);
    return s;
}

bool SinNadaQueConvertir(QStringView sentencia, const QString &motor)
{
    // Every mark but " AS " ends in a parenthesis, and most statements hold few: only the
    // parentheses are looked at.
    const bool conRound =
        motor == QLatin1String("POSTGRESQL") || motor == QLatin1String("INTERBASE");
    for (qsizetype p = sentencia.indexOf(u'('); p >= 0; p = sentencia.indexOf(u'(', p + 1))
        if ((p > 0 && sentencia[p - 1] == u'$') || terminaEn(sentencia, p, u"UCASE") ||
            (conRound && terminaEn(sentencia, p, u"ROUND")))
            return false;
    if (!motor.startsWith(QLatin1String("ORACLE")))
        return true;
    for (qsizetype i = sentencia.indexOf(u' '); i >= 0 && i + 3 < sentencia.size();
         i = sentencia.indexOf(u' ', i + 1))
        if (mayusculaAscii(sentencia[i + 1].unicode()) == u'A' &&
            mayusculaAscii(sentencia[i + 2].unicode()) == u'S' && sentencia[i + 3] == u' ')
            return false;
    return true;
}

bool ConvierteComodines(const QString &tipoDeBase, int engine, const QString &wildCard)
{
    return Motor(tipoDeBase) == QLatin1String("ACCESS") && engine == 1 &&
           wildCard == QLatin1String("%");
}

QString ConvertirComodines(const QString &tipoDeBase, int engine, const QString &wildCard,
                           const QString &sentencia)
{
    if (!ConvierteComodines(tipoDeBase, engine, wildCard))
        return sentencia;
    QString s = sentencia;
    for (qsizetype p = buscar(s, QStringLiteral("LIKE")); p >= 0;
         p = buscar(s, QStringLiteral("LIKE"), p + 4)) {
        reemplazarPrimero(s, QStringLiteral("'%"), QStringLiteral("'*"), p);
        reemplazarPrimero(s, QStringLiteral("' %"), QStringLiteral("' *"), p);
        reemplazarPrimero(s, QStringLiteral("%'"), QStringLiteral("*'"), p);
        reemplazarPrimero(s, QStringLiteral("% '"), QStringLiteral("* '"), p);
    }
    return s;
}

bool DuplicaBarras(const QString &tipoDeBase, bool servidorEscapaBarras)
{
    const QString motor = Motor(tipoDeBase);
    return esMySql(motor) || (motor == QLatin1String("POSTGRESQL") && servidorEscapaBarras);
}

QString Comillas(const QString &texto, bool duplicarBarras)
{
    QString t = SinBlancosFinales(texto);
    if (!t.isEmpty()) {
        t.replace(QChar(0), QLatin1Char(' '));
        t.replace(QChar(255), QLatin1Char(' '));
        t = SinBlancosFinales(t);
    }
    if (t.isEmpty())
        return QStringLiteral("NULL");
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (duplicarBarras)
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString SinBlancosFinales(const QString &texto)
{
    qsizetype fin = texto.size();
    while (fin > 0 && texto[fin - 1] == QLatin1Char(' '))
        --fin;
    return texto.left(fin);
}

QString SinCaso(QString clave)
{
    for (QChar &c : clave)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return clave;
}

QString NumeroSql(double valor, bool simple)
{
    const QString n = QString::number(valor, 'g', simple ? 7 : 15);
    return valor < 0 ? n : QLatin1Char(' ') + n;
}

QString ComillasExactas(const QString &texto, bool duplicarBarras)
{
    QString t = texto;
    t.replace(QChar(0), QLatin1Char(' '));
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (duplicarBarras)
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString FormatoConPatron(const QDateTime &valor, const QString &patron)
{
    const QDate d = valor.date();
    const QTime h = valor.time();
    QString salida;
    for (qsizetype i = 0; i < patron.size();) {
        const QString resto = patron.mid(i).toUpper();
        if (resto.startsWith(QLatin1String("YYYY"))) {
            salida += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (resto.startsWith(QLatin1String("DD"))) {
            salida += dosDigitos(d.day());
            i += 2;
        } else if (resto.startsWith(QLatin1String("MM"))) {
            const bool minutos = i >= 3 && patron.mid(i - 3, 3).toUpper() == QLatin1String("HH:");
            salida += dosDigitos(minutos ? h.minute() : d.month());
            i += 2;
        } else if (resto.startsWith(QLatin1String("HH"))) {
            salida += dosDigitos(h.hour());
            i += 2;
        } else if (resto.startsWith(QLatin1String("SS"))) {
            salida += dosDigitos(h.second());
            i += 2;
        } else {
            salida += patron[i];
            ++i;
        }
    }
    return salida;
}

QString LiteralFecha(const QDateTime &valor, bool conHora, const QString &formato,
                     const QString &delimitador)
{
    const QString forma = formato.trimmed().toUpper();
    if (forma == QLatin1String("TO_DATE")) {
        const QString patron =
            conHora ? QStringLiteral("MM/DD/YYYY HH:MM:SS") : QStringLiteral("MM/DD/YYYY");
        const QString mascara =
            conHora ? QStringLiteral("MM/DD/YYYY HH24:MI:SS") : QStringLiteral("MM/DD/YYYY");
        return QStringLiteral("TO_DATE(") + Comillas(FormatoConPatron(valor, patron), false) +
               QLatin1Char(',') + Comillas(mascara, false) + QLatin1Char(')');
    }
    if (forma == QLatin1String("TS")) {
        return conHora
                   ? QStringLiteral("{ts ") +
                         Comillas(FormatoConPatron(valor, QStringLiteral("YYYY-MM-DD HH:MM:SS")),
                                  false) +
                         QLatin1Char('}')
                   : QStringLiteral("{d ") +
                         Comillas(FormatoConPatron(valor, QStringLiteral("YYYY-MM-DD")), false) +
                         QLatin1Char('}');
    }
    const QString patron = conHora ? formato + QStringLiteral(" HH:MM:SS") : formato;
    return delimitador + FormatoConPatron(valor, patron) + delimitador;
}

double NumeroSerial(const QDateTime &valor)
{
    if (!valor.isValid())
        return 0;
    const double dias = static_cast<double>(kDiaCero.daysTo(valor.date()));
    const double fraccion = valor.time().msecsSinceStartOfDay() / 86400000.0;
    // As the platform stores them, a time before day 0 counts away from it.
    return dias < 0 ? dias - fraccion : dias + fraccion;
}

QDateTime DesdeNumeroSerial(double numero)
{
    const double dias = std::trunc(numero);
    const auto msecs = static_cast<int>(std::llround(std::fabs(numero - dias) * 86400000.0));
    return QDateTime(kDiaCero.addDays(static_cast<qint64>(dias)), QTime(0, 0).addMSecs(msecs));
}

QString Concatenar(const QString &tipoDeBase, const QString &operador, const QString &a,
                   const QString &b, const QString &c, const QString &d, bool conBlancos)
{
    const QString motor = Motor(tipoDeBase);
    if (motor == QLatin1String("MYSQL") || motor == QLatin1String("MYSQL UNIX") ||
        motor == QLatin1String("DB2 EXPRESS")) {
        QString s = QStringLiteral("CONCAT(") + a + QLatin1Char(',') + b;
        for (const QString *extra : {&c, &d})
            if (!extra->isEmpty())
                s += QLatin1Char(',') + *extra;
        return s + QLatin1Char(')');
    }
    const QString op = conBlancos ? QLatin1Char(' ') + operador + QLatin1Char(' ') : operador;
    QString s = a + op + b;
    for (const QString *extra : {&c, &d})
        if (!extra->isEmpty())
            s += op + *extra;
    return s;
}

QString AutonumericoInsert(const QString &tipoDeBase, const QString &campo)
{
    const QString motor = Motor(tipoDeBase);
    if (motor == QLatin1String("ORACLE") || motor == QLatin1String("ORACLE 10G") ||
        motor == QLatin1String("INTERBASE"))
        return campo + QLatin1Char(',');
    return {};
}

QString AutonumericoValue(const QString &tipoDeBase, const QString &tabla, const QString &campo)
{
    const QString motor = Motor(tipoDeBase);
    if (motor == QLatin1String("ORACLE") || motor == QLatin1String("ORACLE 10G"))
        return tabla + QLatin1Char('_') + campo + QStringLiteral(".NEXTVAL,");
    if (motor == QLatin1String("INTERBASE"))
        return QStringLiteral("GEN_ID (") + tabla + QLatin1Char('_') + campo +
               QStringLiteral(",1),");
    return {};
}

QString MarcadoresNumerados(const QString &sentencia, int &cantidad)
{
    cantidad = 0;
    QString s;
    s.reserve(sentencia.size() + 8);
    for (qsizetype i = 0; i < sentencia.size();) {
        const QChar c = sentencia[i];
        if (esComilla(c)) {
            const qsizetype fin = finDeLiteral(sentencia, i);
            s += QStringView(sentencia).mid(i, fin - i);
            i = fin;
        } else if (c == QLatin1Char('?')) {
            s += QLatin1Char('$') + QString::number(++cantidad);
            ++i;
        } else {
            s += c;
            ++i;
        }
    }
    return s;
}

QString PrefijoLike(const QString &prefijo)
{
    QString p = prefijo;
    p.replace(QLatin1Char('!'), QStringLiteral("!!"));
    p.replace(QLatin1Char('%'), QStringLiteral("!%"));
    p.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return p + QLatin1Char('%');
}

QString EmpiezaCon(const QString &tipoDeBase, const QString &columna, const QString &prefijo,
                   QVariantList &valores)
{
    const QString like = columna + QStringLiteral(" LIKE ?") + QLatin1String(kEscapeLike);
    const QString motor = Motor(tipoDeBase);
    const bool sqlite = motor == QLatin1String("SQLITE");
    const bool postgres = motor == QLatin1String("POSTGRESQL");
    if ((!sqlite && !postgres) || prefijo.isEmpty() || prefijo.back().unicode() >= 0x7F) {
        valores << PrefijoLike(prefijo);
        return like;
    }
    // Both engines order the column by its texts in lower case: the bound past the prefix is
    // the next character past its last one in lower case, never an upper-case letter, which
    // they would read in lower case too ("@" is followed by "[").
    char16_t siguiente = prefijo.back().toLower().unicode() + 1;
    if (siguiente >= u'A' && siguiente <= u'Z')
        siguiente = u'[';
    QString hasta = prefijo;
    hasta.back() = QChar(siguiente);
    valores << prefijo << hasta;
    QString rango = columna + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" < ?");
    if (postgres) {
        rango += QStringLiteral(" AND ") + like;
        valores << PrefijoLike(prefijo);
    }
    return QLatin1Char('(') + rango + QLatin1Char(')');
}

double Redondear(double importe, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    const double signo = importe < 0 ? -1.0 : (importe > 0 ? 1.0 : 0.0);
    return signo * std::floor(std::fabs(importe) * escala + 0.5) / escala;
}

namespace {
bool paginaEstandar(const QString &tipoDeBase)
{
    const QString motor = Motor(tipoDeBase);
    return motor == QLatin1String("SQL SERVER") || motor.startsWith(QLatin1String("ORACLE")) ||
           motor.startsWith(QLatin1String("DB2"));
}
} // namespace

QString Paginado(const QString &tipoDeBase)
{
    return paginaEstandar(tipoDeBase) ? QStringLiteral("OFFSET ? ROWS FETCH NEXT ? ROWS ONLY")
                                      : QStringLiteral("LIMIT ? OFFSET ?");
}

QString IdentidadDeFila(const QString &tipoDeBase)
{
    const QString motor = Motor(tipoDeBase);
    if (motor == QLatin1String("SQLITE"))
        return QStringLiteral("rowid");
    if (motor == QLatin1String("POSTGRESQL"))
        return QStringLiteral("ctid");
    return {};
}

QString ParteFecha(const QString &tipoDeBase, const QString &columna, bool mes)
{
    const QString motor = Motor(tipoDeBase);
    if (motor == QLatin1String("SQLITE"))
        return QStringLiteral("CAST(STRFTIME('%1',%2) AS INTEGER)")
            .arg(mes ? QStringLiteral("%m") : QStringLiteral("%Y"), columna);
    const QString parte = mes ? QStringLiteral("MONTH") : QStringLiteral("YEAR");
    if (motor == QLatin1String("POSTGRESQL"))
        return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS INTEGER)").arg(parte, columna);
    // Oracle's statements lose their " AS " on the way: its EXTRACT already gives a number.
    if (motor.startsWith(QLatin1String("ORACLE")))
        return QStringLiteral("EXTRACT(%1 FROM %2)").arg(parte, columna);
    return (mes ? QStringLiteral("MONTH(") : QStringLiteral("YEAR(")) + columna + u')';
}

QString Bloqueando(const QString &tipoDeBase)
{
    return Motor(tipoDeBase) == QLatin1String("POSTGRESQL") ? QStringLiteral(" FOR UPDATE")
                                                            : QString();
}

QString BloqueoDeTablas(const QString &tipoDeBase, const QStringList &tablas)
{
    if (tablas.isEmpty() || Motor(tipoDeBase) != QLatin1String("POSTGRESQL"))
        return {};
    return QStringLiteral("LOCK TABLE ") + tablas.join(QLatin1Char(',')) +
           QStringLiteral(" IN SHARE ROW EXCLUSIVE MODE");
}

QString BuclesAnidados(const QString &tipoDeBase, bool permitidos)
{
    if (Motor(tipoDeBase) != QLatin1String("POSTGRESQL"))
        return {};
    return permitidos ? QStringLiteral("SET LOCAL enable_nestloop TO DEFAULT")
                      : QStringLiteral("SET LOCAL enable_nestloop = off");
}

QList<QVariant> ValoresPaginado(const QString &tipoDeBase, int desde, int cantidad)
{
    if (paginaEstandar(tipoDeBase))
        return {desde, cantidad};
    return {cantidad, desde};
}

} // namespace Dialecto
