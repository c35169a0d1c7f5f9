#pragma once

#include "ApareoConciliacion.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <vector>

// The direct reconciliation of a bank account's book lines, without a statement: the lines
// dated up to a date that are open or stamped with that date, each stamped with it or cleared,
// one by one or all together. Every action is one transaction with its audits ("CB", "C" a
// stamp, "S" a clear), and writes a line only while it is as it was read: one that another
// workstation stamped or cleared meanwhile stops the action, which is rolled back whole after
// "Los datos han sido cambiados por otra terminal...".
namespace ConciliacionDirecta {

inline const QString kTitulo = QStringLiteral("Conciliación Directa");

// The lines shown, for the grid and the walks of every line: the select, where and order parts
// (the order a unique key) and the where part's values.
QString Select();
QString Where();
QString Orden();
QVariantList ValoresWhere(const QDate &fecha, const QString &cuenta);

// A book line by its key, and its stamp as read.
struct Linea : Conciliacion::PartesClave
{
    QDate conciliada;
};

enum class Resultado { Hecho, SinCambios, CambiadoPorOtro, Fallo };

// Stamps an open line with the date, clears a stamped one (NULL).
Resultado Alterno(const Linea &linea, const QDate &fecha);
// Every open line shown stamped (`concilio`), or every stamped one cleared; SinCambios when
// there was none.
Resultado Todos(const QDate &fecha, const QString &cuenta, bool concilio);
// The open lines among those given stamped; the stamped ones left as they are.
Resultado Seleccionados(const std::vector<Linea> &lineas, const QDate &fecha);

} // namespace ConciliacionDirecta
