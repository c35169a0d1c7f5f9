#pragma once

#include <QList>
#include <QString>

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
};

// One line per event of the audited-event table, in its order, with the stored rule of its
// code; rules of codes the table no longer has are left out.
Reglas Leo();

// Replaces the whole family in one transaction: the server row when there is a server, then a
// row per line that has recipients. Recipients longer than the row holds are refused before
// anything is written, naming the event (a cut address would be another address); a failed
// write rolls the family back. False on either, told under the title.
bool Grabo(const Reglas &reglas, const QString &titulo);

} // namespace ReglasSeguridad
