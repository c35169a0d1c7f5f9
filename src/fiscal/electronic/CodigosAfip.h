#pragma once

#include <QList>
#include <QString>

// The copy of the tax authority's currency and country codes into the company's own tables:
// currencies in family 33 ("SI331" and the code), countries in family 28 ("SI281"), the
// description in FUNCION positions 1 to 30 (the rest of an existing row kept) and whole in
// ALFA01. All rows in one transaction: a row that cannot be written undoes the others.
namespace CodigosAfip {

struct Codigo
{
    QString codigo;
    QString descripcion;
};

// Kind "P" countries, any other currencies. False when a row failed (the writer said why).
bool Copio(const QString &tipo, const QList<Codigo> &codigos);

} // namespace CodigosAfip
