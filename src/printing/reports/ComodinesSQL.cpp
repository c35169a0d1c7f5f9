/*
 * Turns the wildcards of a text into dates and differences of a chosen period, and keeps a table
 * of ready-made SQL sentences that a caption can call up. The wildcard table and the array of
 * values in Sustituyo are matched by position, so the two must change together. The sentences are
 * built anew on each call, because the decimals for the rounding are written into their text.
 */
#include "ComodinesSQL.h"

#include "RutinasBaseDatos.h"

#include <algorithm>

namespace ComodinesSQL {

namespace {

// An invalid date also becomes 1 January 1900, so a missing one still gives a usable value.
// Sustituyo applies this to its inputs and again to each date it derives from them.
QDate desde1900(const QDate &fecha)
{
    const QDate minima(1900, 1, 1);
    return !fecha.isValid() || fecha < minima ? minima : fecha;
}

// A whole number with the place of its sign: a blank before 0 and positive values. In a
// statement a negative one is a parenthesised literal, which no operator before it can join.
QString conSigno(qint64 n, Destino destino)
{
    if (n >= 0)
        return QLatin1Char(' ') + QString::number(n);
    return destino == Destino::Sentencia ? QLatin1Char('(') + QString::number(n) + QLatin1Char(')')
                                         : QString::number(n);
}

} // namespace

const std::vector<Comodin> &Comodines()
{
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid.
    static const std::vector<Comodin> comodines = [] {
        const std::pair<const char *, const char *> tabla[] = {
            {"{FD}", "Desde Fecha"},        {"{FH}", "Hasta Fecha"},
            {"{DD}", "Diferencia de Días"}, {"{DM}", "Diferencia de Meses"},
            {"{DA}", "Diferencia de Años"}, {"{FA}", "Fecha de Hoy"},
            {"{MD}", "Mes Anterior Desde"}, {"{AD}", "Año Anterior Desde"},
            {"{MH}", "Mes Anterior Hasta"}, {"{AH}", "Año Anterior Hasta"}};
        std::vector<Comodin> v;
        for (const auto &[codigo, titulo] : tabla)
            v.push_back(
                {QString::fromLatin1(codigo),
                 QString::fromLatin1(codigo) + QLatin1Char(' ') + QString::fromUtf8(titulo)});
        return v;
    }();
    return comodines;
}

QString Sustituyo(const QString &texto, Destino destino, const QDate &desde, const QDate &hasta,
                  const QDate &hoy)
{
    const QDate d = desde1900(desde);
    const QDate h = desde1900(hasta);
    const auto fecha = [destino](const QDate &f) {
        // Needed again for the derived dates: one month before 01/01/1900 would be 01/12/1899.
        const QDate v = desde1900(f);
        return destino == Destino::Sentencia ? RutinasBaseDatos::FechaSQL(v)
                                             : v.toString(QStringLiteral("dd/MM/yyyy"));
    };
    // From 31/01/2024 to 01/02/2024 the differences are 1 day, 1 month and 0 years: months and
    // years compare calendar fields, not elapsed time. A period that ends before it starts gives
    // negative values. addMonths and addYears fall back to the last day of a shorter month, so one
    // month before 31/03/2024 is 29/02/2024.
    const QString valores[] = {
        fecha(d),
        fecha(h),
        conSigno(d.daysTo(h), destino),
        conSigno(qint64(h.year() - d.year()) * 12 + (h.month() - d.month()), destino),
        conSigno(h.year() - d.year(), destino),
        fecha(hoy),
        fecha(d.addMonths(-1)),
        fecha(d.addYears(-1)),
        fecha(h.addMonths(-1)),
        fecha(h.addYears(-1))};
    QString s = texto;
    // The size of the table drives the loop, so valores needs an entry for each of its rows.
    for (std::size_t i = 0; i < Comodines().size(); ++i)
        s.replace(Comodines()[i].codigo, valores[i], Qt::CaseInsensitive);
    return s;
}

bool TieneComodines(const QString &texto)
{
    return std::any_of(Comodines().begin(), Comodines().end(), [&texto](const Comodin &c) {
        return texto.contains(c.codigo, Qt::CaseInsensitive);
    });
}

std::vector<SentenciaPredefinida> Sentencias(int decimales)
{
    const QString dec = QString::number(decimales);
    // The shared tails begin with a blank because they follow a closing parenthesis. The one for
    // banks stops after an equals sign, and its users add the quoted currency letter.
    const QString stock = QStringLiteral(
        " FROM STOCK,ARTICULO WHERE ARTICULO.NUMERO=STOCK.ARTICULO AND ARTICULO.INVENTARIO='S'");
    const QString bancos =
        QStringLiteral(" FROM MOVFDOSI,PLANCTAS WHERE MOVFDOSI.CUENTA=PLANCTAS.NROCUENTA AND "
                       "PLANCTAS.TIPOCUENTA='B' AND PLANCTAS.CODMONEDA=");
    // Sentence n lives in slot n - 1. Numbers 3, 10, 11 and 16 to 21 are not filled and keep an
    // empty caption and statement.
    std::vector<SentenciaPredefinida> v(21);
    const auto pongo = [&v](int numero, const char *titulo, const QString &sentencia) {
        // Number 1 is padded to "{#001} " before its title. The number must lie between 1 and 21,
        // since it is used directly as an index.
        v[std::size_t(numero - 1)] = {
            QStringLiteral("{#%1} ").arg(numero, 3, 10, QLatin1Char('0')) +
                QString::fromUtf8(titulo),
            sentencia};
    };
    pongo(1, "Total Cta.Cte. Deudora Origen Local",
          QStringLiteral("SELECT ROUND(SUM(SALDOML),") + dec +
              QStringLiteral(") FROM CTACLI WHERE MONEDAORIG='L'"));
    // Foreign amounts round to 2 places whatever decimales says; it governs the local ones.
    pongo(2, "Total Cta.Cte. Deudora Origen Extranjera",
          QStringLiteral("SELECT ROUND(SUM(SALDOME),2) FROM CTACLI WHERE MONEDAORIG='E'"));
    pongo(4, "Total Cta.Cte. Acreedora Origen Local",
          QStringLiteral("SELECT ROUND(SUM(SALDOML),") + dec +
              QStringLiteral(") FROM CTAPRO WHERE MONEDAORIG='L'"));
    pongo(5, "Total Cta.Cte. Acreedora Origen Extranjera",
          QStringLiteral("SELECT ROUND(SUM(SALDOME),2) FROM CTAPRO WHERE MONEDAORIG='E'"));
    pongo(6, "Total Bancos Origen Local",
          QStringLiteral("SELECT ROUND(SUM(MOVFDOSI.IMPSLOCAL),") + dec + QLatin1Char(')') +
              bancos + QStringLiteral("'L'"));
    pongo(7, "Total Bancos Origen Extranjera",
          QStringLiteral("SELECT ROUND(SUM(MOVFDOSI.IMPSEXTR),2)") + bancos +
              QStringLiteral("'E'"));
    pongo(8, "Total Valores a Depositar Origen Local",
          QStringLiteral("SELECT ROUND(SUM(VALOR.IMPLOCAL),") + dec +
              QStringLiteral(") FROM VALOR WHERE VALOR.CDE='C' AND VALOR.MONEDA='L'"));
    pongo(9, "Total Valores a Depositar Origen Extranjera",
          QStringLiteral("SELECT ROUND(SUM(VALOR.IMPEXTR),2) FROM VALOR WHERE VALOR.CDE='C' AND "
                         "VALOR.MONEDA='E'"));
    pongo(12, "Stock Valorizado a P.P.P. Moneda Local",
          QStringLiteral("SELECT ROUND(SUM(STOCK.UNIDADES * ARTICULO.PPPML),") + dec +
              QLatin1Char(')') + stock);
    pongo(13, "Stock Valorizado a P.P.P. Moneda Extanjera",
          QStringLiteral("SELECT ROUND(SUM(STOCK.UNIDADES * ARTICULO.PPPME),2)") + stock);
    pongo(14, "Stock Valorizado a Ultima Compra Moneda Local",
          QStringLiteral("SELECT ROUND(SUM(STOCK.UNIDADES * ARTICULO.PRULTCPAML),") + dec +
              QLatin1Char(')') + stock);
    pongo(15, "Stock Valorizado a Ultima Compra Moneda Extranjera",
          QStringLiteral("SELECT ROUND(SUM(STOCK.UNIDADES * ARTICULO.PRULTCPAME),2)") + stock);
    return v;
}

// The caption is the key and is compared whole and case-sensitively, so "{#001}" alone finds
// nothing, and changing one letter of a title in Sentencias stops texts with the old caption from
// resolving. An empty result does not tell a text that is no reference from one with an unknown
// caption.
QString ResuelvoReferencia(const QString &texto, int decimales)
{
    // Ordinary statements leave here, before the table of sentences is built.
    if (!texto.startsWith(QLatin1String("{#")))
        return {};
    for (const SentenciaPredefinida &s : Sentencias(decimales))
        if (!s.titulo.isEmpty() && s.titulo == texto)
            return s.sentencia;
    return {};
}

} // namespace ComodinesSQL
