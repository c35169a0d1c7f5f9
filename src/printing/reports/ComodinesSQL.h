#pragma once

#include <QDate>
#include <QString>

#include <vector>

// The wildcards that SQL reports and the SQL console write in their statements and concepts,
// replaced by the dates of the period chosen just before each run, and the predefined sentences
// a report line may name instead of a statement.
namespace ComodinesSQL {

struct Comodin
{
    QString codigo; // "{FD}"
    QString titulo; // "{FD} Desde Fecha"
};
// The ten wildcards in the order they are replaced.
const std::vector<Comodin> &Comodines();

enum class Destino { Sentencia, Titulo };

// The text with every wildcard replaced, in any letter case: dates as literals of the company
// database's dialect for a statement, as "dd/mm/yyyy" for a caption; differences as whole
// numbers with the sign's place (" 30", "-1"), a negative one in parentheses in a statement
// ("(-1)"), so that "5-{DD}" stays a subtraction and never becomes the comment "5--1". Dates
// before 1 January 1900 count as that day.
QString Sustituyo(const QString &texto, Destino destino, const QDate &desde, const QDate &hasta,
                  const QDate &hoy);
// Whether the text holds a wildcard, in any letter case.
bool TieneComodines(const QString &texto);

struct SentenciaPredefinida
{
    QString titulo; // "{#001} Total Cta.Cte. Deudora Origen Local"; empty for an empty slot
    QString sentencia;
};
// The 21 slots of predefined sentences, the local amounts rounded to the decimals given.
std::vector<SentenciaPredefinida> Sentencias(int decimales);
// The statement of the sentence whose caption is the whole text; empty when none is.
QString ResuelvoReferencia(const QString &texto, int decimales);

} // namespace ComodinesSQL
