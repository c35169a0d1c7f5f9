/*
 * Turns short tables of field, caption and format into grid columns, and those columns into the
 * select part of a query. SelectColumnas leaves out the fields its predicate calls computed, which
 * EsUnaDe can decide by name, and SaldosCuenta supplies the two balance columns as subqueries to
 * append after it. The pieces are plain text: the caller still adds FROM and the rest.
 */
#include "GrillaPartes.h"

#include "DatosGenerales.h"

#include <QStringList>

namespace GrillaPartes {

std::vector<ColumnaGrilla> Columnas(std::initializer_list<Columna> columnas)
{
    std::vector<ColumnaGrilla> v;
    v.reserve(columnas.size());
    // Captions are read as UTF-8 because they carry accents; field names and formats are plain
    // ASCII.
    for (const Columna &c : columnas)
        v.push_back({.DataField = QString::fromLatin1(c.campo),
                     .Caption = QString::fromUtf8(c.titulo),
                     .NumberFormat = QString::fromLatin1(c.formato)});
    return v;
}

std::vector<ColumnaGrilla> Columnas(std::initializer_list<Columna> antes,
                                    std::initializer_list<Columna> despues)
{
    std::vector<ColumnaGrilla> v = Columnas(antes);
    // The shared columns are the first stretch and `despues` the second, so the order is `antes`,
    // stamps, auxiliaries, `despues`.
    for (auto tramo : {Columnas({{"FECALTA", "Fecha Alta", ""},
                                 {"USUARIO", "Usuario Alta", ""},
                                 {"FECMOD", "Fecha Modificación", ""},
                                 {"USRMOD", "Usuario Modificación", ""},
                                 {"AUXILIAR1", "Auxiliar 1", ""},
                                 {"AUXILIAR2", "Auxiliar 2", ""},
                                 {"AUXILIAR3", "Auxiliar 3", ""},
                                 {"AUXILIAR4", "Auxiliar 4", ""}}),
                       Columnas(despues)})
        v.insert(v.end(), tramo.begin(), tramo.end());
    return v;
}

bool EsUnaDe(const QString &dataField, std::initializer_list<const char *> nombres)
{
    for (const char *nombre : nombres)
        if (dataField.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString SelectColumnas(const std::vector<ColumnaGrilla> &columnas,
                       const std::function<bool(const QString &)> &calculada)
{
    // A column shown twice (the customers' collection hours) is read once.
    QStringList campos;
    // Fields A, B, A with B computed give "SELECT A". The duplicate test minds case, unlike
    // EsUnaDe, so a field repeated in the table must be spelt the same way.
    for (const ColumnaGrilla &c : columnas)
        if (!calculada(c.DataField) && !campos.contains(c.DataField))
            campos << c.DataField;
    return QStringLiteral("SELECT ") + campos.join(QLatin1Char(','));
}

// The leading comma means that at least one column must come before it. A party with no ledger
// rows in a currency gets NULL for that balance, not 0, as SUM over no rows does.
QString SaldosCuenta(const QString &cuenta, const QString &columna, const QString &tabla)
{
    // Ends inside an open quote, which each use closes with its own currency letter. With ledger
    // CTACLI, column COD and table T it reads " FROM CTACLI WHERE CTACLI.COD=T.NUMERO AND
    // CTACLI.MONEDAORIG='", then "L')" or "E')".
    const QString donde = QStringLiteral(" FROM ") + cuenta + QStringLiteral(" WHERE ") + cuenta +
                          QLatin1Char('.') + columna + QLatin1Char('=') + tabla +
                          QStringLiteral(".NUMERO AND ") + cuenta + QStringLiteral(".MONEDAORIG='");
    return QStringLiteral(",(SELECT ROUND(SUM(") + cuenta + QStringLiteral(".SALDOML),") +
           QString::number(DatosGenerales.DecimalImporte) + QLatin1Char(')') + donde +
           QStringLiteral("L') AS SALDOML,(SELECT ROUND(SUM(") + cuenta +
           QStringLiteral(".SALDOME),2)") + donde + QStringLiteral("E') AS SALDOME");
}

} // namespace GrillaPartes
