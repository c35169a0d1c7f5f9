#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// The security rules of the event mail: the mail server and, per audited event, who is told
// and with which priority. They are the coded table's family 17: the row "SI1710000000" holds
// the server, each row "SI171" + event code the recipients (99 characters) and the priority.
namespace ReglasSeguridad {

inline constexpr int kLargoDestinatarios = 99;

struct Linea
{
    QString texto;                           // the event's text
    QString prioridad = QStringLiteral("3"); // "2" high, "3" normal, "4" low
    QString destinatarios;                   // addresses or user codes, joined by ";"
    QString codigo;                          // the event's 7-digit code
};

struct Reglas
{
    QString servidor;
    QList<Linea> lineas;
    // The family's rows as read, FUNCION by key (100 characters; empty for a row of the server
    // or of an event that was not there), so that a save writes over them what changed.
    QHash<QString, QString> leidas;
};

// One line per event of the audited-event table, in its order, with the stored rule of its
// code; rules of codes the table no longer has are left out.
Reglas Leo();

// Recipients longer than the row holds are refused, naming the event (a cut address would be
// another address): false, told under the title.
bool Controlo(const Reglas &reglas, const QString &titulo);

// The rows the family holds with these rules, key and FUNCION: the server row when there is a
// server, then a row per line that has recipients. Every other row of the family goes.
QList<std::pair<QString, QString>> Filas(const Reglas &reglas);

} // namespace ReglasSeguridad
