#pragma once

#include "RegistroBase.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class clsConexion;

// The rows of a table that belong to one record (a customer's sellers or e-mail addresses, an
// article's prices or deposit limits) as the window read them, and their save. The save writes
// only what the window changed since that read: a row it removed is deleted, a row it changed
// is updated, a row it added is inserted, each found by the row as read; a row that another
// workstation changed, removed or added meanwhile with other values refuses the save (the
// connection's record-changed error, and the save under way is told, see GrabacionRegistro),
// and rows the window did not touch are never written, so that another workstation's rows
// stay as it left them.
class FilasHijas final
{
public:
    using Tipo = RegistroBase::Tipo;
    struct Columna
    {
        QString nombre;
        Tipo tipo = Tipo::Texto;
    };
    // The values of one row: the columns that tell the record's rows apart, then the others,
    // in the order the table was described with.
    using Fila = QVariantList;

    // The table, the columns that name the record, those that tell its rows apart, the others,
    // and the columns that an inserted row takes as given (the window does not show them).
    FilasHijas(QString tabla, std::vector<Columna> padre, std::vector<Columna> clave,
               std::vector<Columna> datos = {},
               std::vector<std::pair<QString, QVariant>> fijas = {});

    // Reads the record's rows, in the order of their distinguishing columns, and remembers
    // them as what the window knows. A failed read is fatal, as every read of the wrappers.
    bool Leo(clsConexion &cn, const QVariantList &padre);
    const QList<Fila> &Leidas() const { return m_leidas; }
    // A record new to the database: the window knows no row of it.
    void Olvido() { m_leidas.clear(); }
    // Rows the window knows without reading them, because they follow from rows it read of
    // another record (the rows that point back to it): the save writes what differs from them.
    void Supongo(const QList<Fila> &filas);

    // Makes the record's rows those given, inside the caller's transaction, writing only the
    // differences with the rows read (a row repeated by its distinguishing columns counts
    // once). True when written; the rows given are then what the window knows. False when a
    // statement failed (reported) or another workstation's change was found: nothing more is
    // written and what was known stays.
    bool Grabo(clsConexion &cn, const QVariantList &padre, const QList<Fila> &filas,
               const QString &titulo);

private:
    Fila normalizada(const Fila &fila) const;
    QString claveDe(const Fila &fila) const;
    bool mismosDatos(const Fila &a, const Fila &b) const;
    const Columna &columna(qsizetype i) const;
    // "P1 = ? AND P2 = ? AND K1 = ? ..." for the record and the row's distinguishing columns.
    QString donde(const QVariantList &padre, const Fila &fila, QVariantList &valores) const;
    // The row's other columns as they were: each compared as the database keeps it.
    QString comoEra(const Fila &fila, QVariantList &valores) const;
    // The record's row of the same distinguishing columns as the database holds it now. Read
    // between the save's writes: a failed read is reported under `titulo` and leaves Fallo()
    // set, so that the save stops and is rolled back rather than the program ending.
    std::optional<Fila> hallada(clsConexion &cn, const QVariantList &padre, const Fila &fila,
                                const QString &titulo) const;
    bool cambioAjeno(clsConexion &cn, const QString &titulo, const QString &sentencia) const;

    QString m_tabla;
    std::vector<Columna> m_padre;
    std::vector<Columna> m_columnas; // the distinguishing ones first
    qsizetype m_claves = 0;
    std::vector<std::pair<QString, QVariant>> m_fijas;
    QList<Fila> m_leidas;
};
