#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// What the audit viewer offers and asks: its filter lists (menus, the operations of each menu,
// the tables of the database it knows), and the conditions of its two queries, every value
// bound, the only table names those of its own list.
namespace ConsultaAuditoria {

// An entry of a filter list: what it shows and the code it stands for (empty: any).
struct Entrada
{
    QString descripcion;
    QString codigo;
};

QList<Entrada> Menus();
QList<Entrada> Operaciones(const QString &menu);

// The tables of the catalogue that the viewer knows, in the catalogue's order: those it offers
// for the audit rows (with "any" first) and those whose own modification stamps it reads.
struct Tablas
{
    QList<Entrada> auditoria;
    QList<Entrada> cambios;
};
Tablas TablasConocidas(const QStringList &catalogo);

struct Condicion
{
    QString where;
    QVariantList valores;
    QString orden;
};

// The audit rows of whole days from `desde` to `hasta`, newest first; an empty code filters
// nothing.
Condicion Auditoria(const QDate &desde, const QDate &hasta, const QString &menu,
                    const QString &operacion, const QString &tabla, const QString &usuario);

// The rows of a table of the change list modified in those days (by that user when one is
// given), newest first; nothing for a table the list does not hold.
std::optional<Condicion> Cambios(const QString &tabla, const QDate &desde, const QDate &hasta,
                                 const QString &usuario);

} // namespace ConsultaAuditoria
