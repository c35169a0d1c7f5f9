#pragma once

#include "ErrorBaseDatos.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class clsConexion;
class Recordset;

// What every record class of the program is: one row of its table held as current values and
// as the values read (the snapshot), read by key, checked, deleted, written (insert of every
// column, update of the changed columns only, or a statement given whole), its changes listed
// for the audit trail, and its columns reached by name. A class states its table, entity word,
// columns (key columns first in key order) and stamp columns; the rest is here.
//
// Every value reaches the database bound to its statement. An update finds its row by the key
// as read and by the values read of the columns it writes, so that a row another workstation
// changed or deleted meanwhile is refused with a message, never overwritten; the key itself is
// never written, and a key changed since the read is refused. The snapshot follows a write only
// once the database has taken it.
class RegistroBase
{
public:
    enum class Tipo { Texto, Doble, Simple, Fecha, FechaHora, Entero };

    // How a changed column appears in the audit text.
    enum class Auditoria { ConValores, SoloEtiqueta, Fuera };

    struct Columna
    {
        QString nombre;
        Tipo tipo = Tipo::Texto;
        bool clave = false;
        // Texts read lose their blanks on both sides; a fixed-position record keeps its
        // leading ones.
        bool conservaBlancosIniciales = false;
        // The value of a cleared record; invalid for the type's own (empty, 0, no date).
        QVariant porDefecto = {};
        // A column that only the databases of one installation have (the connection's NMOD;
        // several installations separated by commas): read and inserted only there, and there
        // rewritten by every update unless it is written, as the others, only when it changed.
        QString instalacion = {};
        bool siempreEnActualizacion = true;
        // A per-size quantity: read and written only while the connection works with sizes
        // (its Talle), and only then in the audit text.
        bool porTalle = false;
        // What the audit text calls it (its name when empty), and whether with its values.
        QString etiqueta = {};
        Auditoria auditoria = Auditoria::ConValores;
        // Whether an update writes it when it changed.
        bool actualizable = true;
        // A text cut to this many characters when written (0: never), compared whole.
        int largoAlGrabar = 0;
        // A number the database gives the row as it inserts it: the insert binds no value of
        // it (on the engines that need it named, it takes its sequence's next one), and the
        // record does not read it back.
        bool generada = false;
    };

    // A class's columns with the row a cleared record holds, converted once with them, and what
    // its records' statements take of them, made once for all of them.
    struct Descripcion
    {
        explicit Descripcion(std::vector<Columna> columnas);
        ~Descripcion();
        Descripcion(const Descripcion &) = delete;
        Descripcion &operator=(const Descripcion &) = delete;
        std::vector<Columna> columnas;
        std::vector<QVariant> porDefecto;

    private:
        friend class RegistroBase;
        // The key columns in key order, and the condition that finds a row by them:
        // "K1 = ? AND K2 = ?".
        std::vector<int> claves;
        QString condicionDeClave;
        // Each column's index by its name as written and by its name in capitals, the first
        // column of a name where two share it: a posting asks for columns by name a hundred
        // times an invoice.
        QHash<QString, int> porNombre;
        QHash<QString, int> porNombreEnMayusculas;
        // The inserts made for the records of the class (see RegistroBase::insercion).
        struct Inserciones;
        std::unique_ptr<Inserciones> inserciones;
    };

    // The audit columns a table carries: creation date-time and user, last change and user.
    struct Sellos
    {
        QString alta = QStringLiteral("FECALTA");
        QString usuario = QStringLiteral("USUARIO");
        QString modificacion = QStringLiteral("FECMOD");
        QString usuarioModificacion = QStringLiteral("USRMOD");
        bool operator==(const Sellos &) const = default;
    };

    // The error of a column name that the table does not have.
    static constexpr qint32 kPropiedadInexistente = static_cast<qint32>(0x80040000);

    virtual ~RegistroBase();
    RegistroBase(const RegistroBase &) = delete;
    RegistroBase &operator=(const RegistroBase &) = delete;

    clsConexion *ConexionActiva() const { return m_conexion; }
    void setConexionActiva(clsConexion &conexion) { m_conexion = &conexion; }

    // The column of that name (any letter case); an invalid value, with Error() set, when the
    // table has no such column.
    QVariant Propiedad(const QString &nombre) const;
    bool setPropiedad(const QString &nombre, const QVariant &valor);
    const ErrorBaseDatos &Error() const { return m_error; }

    void Limpiar();
    QString Diferencias() const;

    // What the record knows of its row: the snapshot and what the database holds. A write
    // that a rolled-back transaction undid is forgotten by putting back what was taken before
    // it: the record then stands as if the write had not been made, its current values as they
    // are, so that another attempt audits and finds its row as the database holds it.
    class Conocido
    {
        friend class RegistroBase;
        std::vector<QVariant> leidos;
        std::vector<QVariant> enBase;
        QHash<int, QVariant> textosEnBase;
        bool enLaBase = false;
    };
    Conocido LoConocido() const;
    void VuelvoA(const Conocido &conocido);
    // "I" inserts every column, "U" updates the changed ones; a statement given is run instead.
    bool Grabar(const QString &opcion, const QString &poClausula = {});

    // For a save that reads its row again when it writes: carries onto the row just read the
    // columns a window changed, those where `tipeado` differs from `mostrado` (two records of
    // this class holding the row as the window showed it and as the user left it), so that
    // the columns it did not change keep what another workstation wrote meanwhile. False, and
    // nothing carried, when a column it changed was changed by another workstation too.
    bool TomoCambios(const RegistroBase &mostrado, const RegistroBase &tipeado);

    // The condition that a column still holds the value `v` as it was read, its values added to
    // `enlazados`: the one comparison every write that refuses another workstation's change uses.
    static QString ComoSeLeyo(const Columna &c, const QVariant &v, QVariantList &enlazados);

protected:
    enum class Operacion { Leer, Insertar, Actualizar, Eliminar, Clausula };

    RegistroBase(QString tabla, QString entidad, std::vector<Columna> columnas,
                 std::optional<Sellos> sellos = std::nullopt);
    // The same with columns described once and shared by every instance: a class built per
    // document line copies no description of its hundred columns and converts no defaults. A
    // null description is refused (std::invalid_argument).
    RegistroBase(QString tabla, QString entidad, std::shared_ptr<const Descripcion> descripcion,
                 std::optional<Sellos> sellos = std::nullopt);

    // The columns of the INSERT in another order than the class's (every column named once).
    void setOrdenDeInsercion(const QStringList &nombres);
    // The same by the columns' indexes, for a class that finds them once.
    void setOrdenDeInsercion(const std::vector<int> &columnas);
    // The table's own order, when the class holds its columns in another: the INSERT names
    // them, the UPDATE sets them and the audit text lists them in it (every column named once).
    void setOrdenDeTabla(const QStringList &nombres);
    // The same by the columns' indexes, for a class that finds them once.
    void setOrdenDeTabla(const std::vector<int> &columnas);

    // Key arguments, one per key column; a blank one stands for the current value.
    bool LeerPorClave(const QStringList &ids, bool mensajeInexistente, const QString &poClausula);
    // The row of the key with the key's columns and those named only: a run that judges and
    // writes a few columns of a wide row, row after row, reads no more of it (a driver builds
    // every column of a read anew each time it is run). The columns not read hold their
    // defaults and a save writes only those set, as after a whole read.
    bool LeerColumnasPorClave(const QStringList &ids, const QStringList &columnas,
                              bool mensajeInexistente);
    bool ExistePorClave(const QStringList &ids, bool mensajeExistente);
    // `comoSeLeyo`: the row this instance read is deleted only while every column is as it was
    // read; one another workstation changed meanwhile is refused as an update is (a save under
    // way on the connection says so and offers to read it again), one it deleted is
    // "El registro ya no existe". Either way false, for the caller to roll back. A key the
    // instance did not read is deleted as it stands.
    bool EliminarPorClave(const QStringList &ids, bool comoSeLeyo = false);

    // Loads the current row of an open recordset: every column it carries, the others at their
    // defaults; the values loaded become the ones read. The recordset is neither moved nor
    // closed.
    void CargoDe(const Recordset &rst);

    // Reads again the first row of a query of the class's own making (its values bound) that
    // selects, in that order, only the columns given: those are loaded as read, the others
    // stay as this instance last knew the database held them. False when there is no row.
    bool ReleoColumnas(const QString &sentencia, const QVariantList &valores,
                       const std::vector<int> &columnas);

    // Reads the first row of a query of the class's own making (its values bound): false,
    // with the warning given when asked, when there is none; the values then stay as they were.
    bool LeerConsulta(const QString &sentencia, const QVariantList &valores,
                      bool mensajeInexistente, const QString &aviso);

    // The key as the not-found and already-exists messages show it.
    virtual QString TextoDeClave(const QStringList &claves) const;
    // The warning of a key not found (existente false) or found.
    virtual QString Aviso(bool existente, const QStringList &claves) const;
    // The title under which an operation reports.
    virtual QString Titulo(Operacion operacion) const;
    // "Leyendo ", "Insertando ", "Actualizando " or "Eliminando " before `nombre`; a clause's
    // title is the name alone.
    static QString TituloDe(Operacion operacion, const QString &nombre);
    // Whether this update writes a changed column, and stamps the change; a class whose
    // instructions hold some columns back for one write says so here.
    virtual bool EscriboEnActualizacion(int columna) const;
    virtual bool SelloActualizacion() const { return true; }
    // A text as the record holds it once read (the database keeps it as it was written).
    virtual QString TextoLeido(int /*columna*/, const QString &texto) const { return texto; }

    QVariant valor(int columna) const { return m_valores[static_cast<std::size_t>(columna)]; }
    void asigno(int columna, const QVariant &valor);
    QString textoDe(int columna) const { return valor(columna).toString(); }
    double numeroDe(int columna) const { return valor(columna).toDouble(); }
    QDate fechaDe(int columna) const { return valor(columna).toDate(); }

    const QString &tabla() const { return m_tabla; }
    const QString &entidad() const { return m_entidad; }
    // The value of a column as it is bound to a statement.
    QVariant enlazado(int columna) const;
    // "K1 = ? AND K2 = ?" for the key columns, with their values given in key order.
    QString condicion(const QStringList &claves, QVariantList &valores) const;
    QStringList clavesEfectivas(const QStringList &ids) const;
    // Runs a statement that changes rows; a failure is reported under the title.
    bool ejecuto(const QString &sentencia, const QString &titulo);
    bool ejecuto(const QString &sentencia, const QVariantList &valores, const QString &titulo,
                 qint32 *afectados = nullptr);
    // Opens a query: true when it has rows. A failure is reported and, for a fatal read, ends
    // the program; otherwise the connection's Fallo() tells it from an empty answer.
    bool abro(const QString &sentencia, const QVariantList *valores, const QString &titulo,
              class Recordset &rst, bool fatal = true);
    // The class's error routine: reports the connection's last error under the title.
    void MuestroError(const QString &titulo) { informo(titulo, false); }

    // A row that keeps a record from being deleted: the query that finds it, and what the
    // refusal says after the record's name.
    struct Impedimento
    {
        QString sentencia;
        QVariantList valores;
        QString mensaje;
    };
    // True when none of the queries finds a row; the first that does answers false and, when
    // asked, shows its message after the text given. A failed query is fatal.
    bool NadaImpide(const std::vector<Impedimento> &impedimentos, bool mensaje,
                    const QString &nombre);
    // A warning shown unless the connection runs without a user interface; inside a real
    // transaction, once the outermost one has ended.
    void aviso(const QString &texto, const QString &titulo) const;

private:
    // The row a key or a condition is taken from: the current values or the database's.
    enum class Fila { Actual, EnBase };

    int indiceDe(const QString &nombre) const;
    void tomoFoto();
    // Keeps the snapshot and the database's value of a column about to be given another.
    void toco(std::size_t columna);
    const QVariant &leido(std::size_t columna) const;
    const QVariant &enBase(std::size_t columna) const;
    const QVariant &deFila(Fila fila, std::size_t columna) const;
    // Loads one column's value as a read gave it.
    void cargoLeido(std::size_t columna, const QVariant &leido);
    // Whether the column is one of this database's (see Columna::instalacion).
    bool presente(int columna) const;
    bool esSello(const QString &nombre) const;
    QVariant enlazadoDe(int columna, const QVariant &valor) const;
    bool leoFila(const QString &sentencia, const QVariantList *valores, const QString &titulo,
                 bool mensajeInexistente, const QString &aviso);
    QVariant convertido(int columna, const QVariant &valor) const;
    QString textoAuditoria(int columna, const QVariant &v) const;
    // Whether the column differs from the snapshot, or from what the database holds.
    bool distinto(int columna) const;
    bool distintoDeLaBase(int columna) const;
    bool difieren(int columna, const QVariant &a, const QVariant &b) const;
    QStringList claveDe(Fila fila) const;
    // "K1 = ? AND K2 = ?" bound from the key columns of that row.
    QString condicionDe(Fila fila, QVariantList &valores) const;
    // Whether the key differs from the one the database holds for this instance.
    bool claveCambiada() const;
    // Reports a failure of a read (then the program ends) or of a write (then false follows).
    void informo(const QString &titulo, bool fatal);
    // A write that the database did not take because the row is no longer as it was read.
    void informoFilaCambiada(const QString &titulo, const QString &sentencia);
    // The text of this record's insert and how it binds each column, made once for the class.
    struct Insercion;
    const Insercion &insercion() const;
    bool inserto();
    bool actualizo();
    // Appends to `texto` the condition ComoSeLeyo gives.
    static void agregoComoSeLeyo(QString &texto, const Columna &c, const QVariant &v,
                                 QVariantList &enlazados);

    QString m_tabla;
    QString m_entidad;
    std::shared_ptr<const Descripcion> m_descripcion;
    const std::vector<Columna> &m_columnas;
    std::optional<Sellos> m_sellos;
    std::vector<int> m_ordenInsercion;
    std::vector<int> m_ordenDeTabla;
    std::vector<QVariant> m_valores;
    // The snapshot: the values read or inserted, which the audit text compares with.
    std::vector<QVariant> m_leidos;
    // What the database holds as far as this instance knows: read, inserted or written by the
    // last update (a column set back to the value read after an update of it differs from the
    // database although not from the snapshot). An update finds its row by these.
    std::vector<QVariant> m_enBase;
    // The columns given a value since the current values, the snapshot and the database's were
    // last the same: only these can differ from either, and an update compares only these.
    // Only these hold their snapshot and database values apart (taken as they are first
    // given a value); the others' are their current values, so that a record built, read or
    // written copies no row (both vectors are sized when a first column is touched).
    std::vector<bool> m_tocadas;
    // Whether the instance is still as built: its values the class's defaults, no column
    // touched, nothing read. Clearing it then changes nothing, and a posting clears each of
    // the records it builds, of a hundred columns, before it fills them.
    bool m_comoAlHacerse = true;
    // Texts the database holds otherwise than as read (see TextoLeido), by column.
    QHash<int, QVariant> m_textosEnBase;
    // Whether the instance holds a row of the database (read or inserted, and not deleted).
    bool m_enLaBase = false;
    clsConexion *m_conexion = nullptr;
    mutable ErrorBaseDatos m_error;
};
