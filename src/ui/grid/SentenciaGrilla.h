#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The statement of a browse grid, composed from the four parts its window keeps, and the texts
// the grid's sort and filter operations build. Pure text functions: nothing here runs SQL.
namespace SentenciaGrilla {

// How a field's values are compared and written: dates (with a time of day or not), numbers, or
// anything else as text.
enum class Tipo { Texto, Numero, Fecha, FechaHora };
inline bool EsFecha(Tipo tipo)
{
    return tipo == Tipo::Fecha || tipo == Tipo::FechaHora;
}
// A date bound for comparing with a field of that kind: the start of the day for a field with
// times of day, so that every engine compares the same instants.
QVariant ValorFecha(Tipo tipo, const QDate &fecha);

// The select part, one blank, the where part, one blank, the filter part, one blank and the
// order part, joined even when parts are empty.
QString Compongo(const QString &select, const QString &where, const QString &filtro,
                 const QString &orden);

// Mends the joint between the window's where part and the filter part, rewriting the filter
// part: a second "WHERE " becomes "AND   " in place, and a filter that begins its conditions
// with "AND " under an empty where part takes " WHERE " instead. Case-sensitive, as the parts
// are written by the program itself.
void ReparoUnion(const QString &where, QString &filtro);

// What a new sort keeps of the old order part: the text before "ORDER BY" (a grouping clause)
// less the character in front of it; the whole part when it holds no "ORDER BY"; nothing when
// it begins with it.
QString PrefijoOrden(const QString &ordenAnterior);

// Whether the statement has an order clause of its own: an "ORDER BY" outside parentheses and
// quoted text, where a subquery's or a literal's does not count. Its terms may hold parentheses
// ("ORDER BY MID$(CLAVE,6,2)").
bool TieneOrden(const QString &sentencia);
// Where the words stand in the statement's own text (outside parentheses and quoted text, so
// not in a subquery or a literal), without regard to case; -1 when they do not.
qsizetype PosicionPropia(const QString &sentencia, QStringView palabras);

// What tells apart the rows of a statement once its own order has run out, so that pages read
// with LIMIT and OFFSET never overlap nor leave rows out. Under GROUP BY the grouping columns
// name each row, and distinct rows all their columns (by position); otherwise the keys of every
// table its own FROM names do (a join's rows are told apart only by the keys of all its tables),
// which the caller looks up. A total without grouping answers one row, which needs nothing.
// A table made by a sub-select is told apart by its own grouping columns, which it shows under
// their names. A union, distinct rows of every column ("*") or a sub-select's table without
// grouping have no such columns: the statement cannot be read by pages.
struct PartesDesempate
{
    bool paginable = true;
    QStringList columnas;
    struct Tabla
    {
        QString nombre;
        // The name the statement's columns qualify it with: its alias, or its own name.
        QString calificador;
        // A sub-select's table (no name): the columns of its grouping, which are its key.
        QStringList clave;
    };
    QList<Tabla> tablas;
};
PartesDesempate Desempate(const QString &sentencia);

// A column's filter-bar text split at its first " | ": the value (or from) and the second part
// ("LIKE [%]", "LIKE [%%]" or the to value), both trimmed.
struct TextoFiltro
{
    QString valor;
    QString segunda;
};
TextoFiltro PartoFiltro(const QString &texto);
inline const QString kComienzaCon = QStringLiteral("LIKE [%]");
inline const QString kContiene = QStringLiteral("LIKE [%%]");

// One filter condition: its text, with a "?" for each value, and the values in order.
struct Condicion
{
    QString texto;
    QVariantList valores;
};
// The condition of a filter-bar text on a field, or the message that refuses a value that does
// not read as the field's kind (a date as dd/mm/yyyy, a number with the workstation's marks).
struct CondicionOError
{
    std::optional<Condicion> condicion;
    QString error;
};
CondicionOError CondicionDeFiltro(const QString &campo, Tipo tipo, const QString &texto);

// Strict readings of what a user types: a real date written dd/mm/yyyy, and a number with the
// workstation's decimal and thousands marks; nothing when the text is not one.
std::optional<QDate> LeoFecha(const QString &texto);
std::optional<double> LeoNumero(const QString &texto);

// A LIKE pattern whose "%", "_" and "!" stand for themselves: the value at the start of the
// text, or anywhere in it. The statement names the escape after it (Dialecto::kEscapeLike).
QString PatronComienza(const QString &valor);
QString PatronContiene(const QString &valor);

// The window caption with the time its last open took: the caption cut before any "[" it
// holds, then " [", the seconds to the hundredth with the decimal mark given, and " Seg.]".
QString TituloConTiempo(const QString &titulo, double segundos, QChar marcaDecimal);

} // namespace SentenciaGrilla
