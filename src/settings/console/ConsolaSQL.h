#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

class clsConexion;

// The work behind the SQL console, apart from its window: which texts run as queries, the
// statements that change data ("@@") run together, and the user's history of statements.
namespace ConsolaSQL {

inline constexpr auto kTitulo = QLatin1String("Consultas SQL");

// Empty when the text may run as a query; else the message that refuses it. The words that
// change data are searched anywhere, quoted values included.
QString ControloConsulta(const QString &texto);
// Whether the text changes data: it starts with "@@".
bool EsCambio(const QString &texto);
// The statements of a changing text: split at each ";" outside quoted values, each trimmed,
// without its "@@" and the line ends around it; blank ones left out.
QStringList PartoCambios(const QString &texto);

// Runs the statements of a changing text on the connection, with their wildcards replaced for
// the dates given, in one transaction that commits only when every one ran (whatever the base
// ini says of transactions); a text beginning "@@DROP" on an engine whose definitions commit on
// their own (MySQL) runs without one. False after the failing statement's message; the rows
// every statement touched are summed in `total`.
bool EjecutoCambios(const QString &texto, const QDate &desde, const QDate &hasta, clsConexion &cn,
                    qint32 &total);

// The twenty slots of a user's history; slot i of the registry is element i - 1.
class Historial final
{
public:
    static constexpr int kSlots = 20;

    const QString &Sentencia(int slot) const { return m_slots[std::size_t(slot)]; }
    // A blank text, or one equal to an entry (trimmed, in any letter case), adds nothing; else
    // it takes the first empty slot or, with none, slot 1, every text moving one down.
    void Guardo(const QString &texto);
    void Elimino(int slot) { m_slots[std::size_t(slot)].clear(); }

    // The registry section of the logged-in user's history.
    static QString Seccion();
    // The history and the last statement typed, as the registry holds them.
    void Leo(QString &ultima);
    // The history rewritten whole: changing statements ("@@") never reach the registry.
    void Grabo(const QString &ultima) const;

private:
    std::array<QString, kSlots> m_slots;
};

} // namespace ConsolaSQL
