#pragma once

#include "NombreSinCaso.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QSqlQuery;
class clsConexion;

// The rows a query answered, as the program reads them: a current row that moves, fields by
// name or position, and (when opened as updatable) an edit or a new row that the connection
// saves. Static cursors read every row when opened, so the rows stay as they were read however
// the database changes meanwhile; forward-only cursors fetch rows as they are reached. Where the
// engine gives a session one result at a time, whatever of a forward-only read is left is
// fetched before the connection runs any other statement, unless the read runs as a cursor of
// the server (see UnSoloRecorrido), whose rows come a block at a time. A row that the database
// fails to give ends the rows with the failure reported, never as their end.
class Recordset final
{
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // A recordset held in memory only (rows read from a file, say): static, and either read-only
    // or updatable in memory (new and edited rows are then kept by Update).
    enum class Acceso { SoloLectura, Actualizable };
    static Recordset EnMemoria(const QStringList &columnas, std::vector<QList<QVariant>> filas,
                               Acceso acceso);

    bool Abierto() const { return m_abierto; }
    bool Bof() const;
    bool Eof() const;

    void MoveFirst();
    void MoveNext();
    // From now on a row passed is let go, its place taken by the next: a forward-only read of
    // many rows walked once keeps one row in memory instead of every row read. The rows before the
    // current one are then gone for MovePrevious, MoveFirst, bookmarks and RecordCount. Another
    // statement run on the connection meanwhile still fetches the rows left ahead of it, but for
    // a read that runs as a cursor of the server (see UnSoloRecorrido).
    void SoloFilaActual() { m_soloFilaActual = true; }
    // Asked before the open: the read is walked once, forward, as SoloFilaActual from its open.
    // On PostgreSQL such a forward-only read outside a transaction then runs as a cursor of the
    // server, whose rows come a block at a time: the statements run between its rows hold none
    // of the rest in memory. Asked of every read it would cost a short one a round trip more.
    void UnSoloRecorrido() { m_unSoloRecorrido = true; }
    // Asked before the open, instead of UnSoloRecorrido, by a walk inside a whole transaction
    // (clsConexion::Entera) whose writes between its rows go to none of the tables it reads: its
    // rows stay ahead of those writes instead of being fetched at the first of them. On SQLite
    // its statement stays open while they run (the engine lets one connection write while it
    // reads); on PostgreSQL it runs as a cursor of the transaction, a block of rows at a time,
    // each block's round trip carrying the writes not sent yet. The transaction's end fetches
    // whatever is left of it.
    void EntreEscrituras()
    {
        m_unSoloRecorrido = true;
        m_entreEscrituras = true;
    }
    void MovePrevious();
    void MoveLast();

    // Rows read so far; every row once the recordset has been walked to its end.
    qint32 RecordCount() const { return static_cast<qint32>(m_filas.size()); }
    qint32 AbsolutePosition() const { return static_cast<qint32>(m_posicion + 1); }
    // A bookmark is the row's place; setting it makes that row current.
    qint32 Bookmark() const { return static_cast<qint32>(m_posicion); }
    void setBookmark(qint32 marca);

    int FieldCount() const { return m_estructura.count(); }
    QString FieldName(int indice) const { return nombres().value(indice); }
    bool TieneCampo(const QString &nombre) const { return indiceDe(nombre) >= 0; }
    // The position of the field that Fields(nombre) reads; -1 when there is none. A long walk
    // that reads the same fields of every row finds them once and reads them by position.
    int Indice(const QString &nombre) const { return indiceDe(nombre); }

    // The value of the current row (of the row being edited or added, while one is); an
    // invalid value when there is no current row or no such field.
    QVariant Fields(const QString &nombre) const;
    QVariant Fields(int indice) const;
    // The same as text, empty for NULL.
    QString Texto(const QString &nombre) const { return Fields(nombre).toString(); }

    // Editing: the first change puts the current row in edit mode; AddNew starts a new row.
    // The connection's UpdateRecordset saves them, CancelUpdate drops them.
    bool setField(const QString &nombre, const QVariant &valor);
    bool setField(int indice, const QVariant &valor);
    bool AddNew();
    void CancelUpdate();
    // Saves the pending row: through the connection that opened the recordset, or in memory.
    bool Update();
    bool EditandoFila() const { return m_edicion != Edicion::Ninguna; }
    bool Actualizable() const { return m_actualizable; }
    // True when the database failed to give the rows after those read (the connection has
    // reported it): the last row read is not the query's last.
    bool Fallo() const;
    // What follows such a failure besides the connection's report: the convention of whoever
    // opened the recordset (the wrappers end the program, as for a read that fails at once).
    void setAlFallar(std::function<void()> accion);

    void Close();

private:
    friend class clsConexion;
    enum class Edicion { Ninguna, Modificando, Agregando };

    // The rows of a query still to fetch, shared with the connection, which fetches them ahead
    // of its next statement (the driver would drop them).
    struct Lectura
    {
        std::shared_ptr<QSqlQuery> consulta; // none once every row is fetched
        // The server's cursor whose next block follows the rows of `consulta`; empty for a read
        // that has no cursor or whose cursor gave every row.
        QString cursor;
        quint64 sesion = 0; // of the connection, when the cursor was declared
        // Fetched ahead, not yet read: empty for every read but a forward-only one left pending,
        // and an empty list allocates nothing.
        QList<QList<QVariant>> adelantadas;
        int columnas = 0;
        QString titulo;
        QString sentencia;
        QVariantList valores;
        clsConexion *conexion = nullptr;
        std::weak_ptr<const char> vidaConexion;
        // On SQLite, left open by the writes of the transaction it was opened in (EntreEscrituras).
        bool entreEscrituras = false;
        // What the caller's convention does with a read that fails (the wrappers' fatal end).
        std::function<void()> alFallar;
        bool fallo = false;

        ~Lectura();
        bool siguiente(QList<QVariant> &fila);
        void completo();
        bool traigo(QList<QVariant> &fila);
    };

    // Keeps the pending row in the rows read (after the database has saved it).
    void asientoFila();
    // Fetches rows until the one at indice is read or there are no more.
    bool leoHasta(qsizetype indice);
    void leoTodo();

    void fijoEstructura(QSqlRecord estructura);
    // The fields' names, taken from the structure once: a field's name asked of it is a copy of
    // the field made for each question, and rows are read by name, field by field, row by row.
    const QStringList &nombres() const;
    // The first field of the name, as QSqlRecord::indexOf finds it.
    int indiceDe(const QString &nombre) const;

    mutable QSqlRecord m_estructura;
    // On PostgreSQL, the catalogue number of the table each column of a whole read comes from,
    // named only when a field is asked with its table: the driver would name them all at the
    // open, with statements of its own sent even on a session the server has just cut. Empty
    // once named, and for every other read.
    mutable std::vector<quint32> m_tablasPorNombrar;
    clsConexion *m_origen = nullptr;        // the connection that read the rows
    std::weak_ptr<const char> m_vidaOrigen; // expires when that connection object is gone
    mutable QStringList m_nombres;
    mutable bool m_conNombres = false;
    // The fields by name: rows are read by name, and a wide row's names matched again for every
    // field of every row cost more than reading the row. The first few names asked are kept in
    // a short list, held in place, and found by the structure itself: most reads ask a handful
    // of names of one row, which would cost less than building the hash and freeing it. Past
    // them every field's name is hashed once without regard to case, and a name that none has
    // is answered there as well as one that a field has.
    static constexpr std::size_t kPocos = 8;
    mutable std::array<std::pair<QString, int>, kPocos> m_pocos;
    mutable std::size_t m_cuantosPocos = 0;
    mutable QHash<NombreSinCaso, int> m_indices;
    std::vector<QList<QVariant>> m_filas;
    std::shared_ptr<Lectura> m_lectura; // rows not yet read
    bool m_fallo = false;
    bool m_soloFilaActual = false;
    bool m_unSoloRecorrido = false; // asked for the next open only
    bool m_entreEscrituras = false; // the same
    qsizetype m_posicion = 0;
    bool m_abierto = false;

    bool m_actualizable = false;
    clsConexion *m_conexion = nullptr; // the connection rows are saved through; none in memory
    std::weak_ptr<const char> m_vidaConexion; // expires when that connection object is gone
    QString m_tabla;                          // the table the rows are saved to
    Edicion m_edicion = Edicion::Ninguna;
    QList<QVariant> m_valores; // the edited or new row
    QList<bool> m_cambiados;
};
