#pragma once

#include "ErrorBaseDatos.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class clsConexion;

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
    enum class Tipo { Texto, Doble, Simple, Fecha, FechaHora };

    struct Columna
    {
        QString nombre;
        Tipo tipo = Tipo::Texto;
        bool clave = false;
        // Texts read lose their blanks on both sides; a fixed-position record keeps its
        // leading ones.
        bool conservaBlancosIniciales = false;
    };

    // The audit columns a table carries: creation date-time and user, last change and user.
    struct Sellos
    {
        QString alta = QStringLiteral("FECALTA");
        QString usuario = QStringLiteral("USUARIO");
        QString modificacion = QStringLiteral("FECMOD");
        QString usuarioModificacion = QStringLiteral("USRMOD");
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
    // "I" inserts every column, "U" updates the changed ones; a statement given is run instead.
    bool Grabar(const QString &opcion, const QString &poClausula = {});

protected:
    RegistroBase(QString tabla, QString entidad, std::vector<Columna> columnas,
                 std::optional<Sellos> sellos = std::nullopt);

    // Key arguments, one per key column; a blank one stands for the current value.
    bool LeerPorClave(const QStringList &ids, bool mensajeInexistente, const QString &poClausula);
    bool ExistePorClave(const QStringList &ids, bool mensajeExistente);
    bool EliminarPorClave(const QStringList &ids);

    // The key as the not-found and already-exists messages show it.
    virtual QString TextoDeClave(const QStringList &claves) const;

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

private:
    int indiceDe(const QString &nombre) const;
    void tomoFoto();
    QVariant porDefecto(int columna) const;
    QVariant convertido(int columna, const QVariant &valor) const;
    QString textoAuditoria(int columna, const QVariant &v) const;
    bool distinto(int columna) const;
    bool distintoDe(int columna, const std::vector<QVariant> &referencia) const;
    QStringList claveDe(const std::vector<QVariant> &valores) const;
    // Reports a failure of a read (then the program ends) or of a write (then false follows).
    void informo(const QString &titulo, bool fatal);
    // A write that the database did not take because the row is no longer as it was read.
    void informoFilaCambiada(const QString &titulo, const QString &sentencia);
    void aviso(const QString &texto, const QString &titulo) const;
    bool abro(const QString &sentencia, const QVariantList *valores, const QString &titulo,
              class Recordset &rst);
    bool inserto();
    bool actualizo();

    QString m_tabla;
    QString m_entidad;
    std::vector<Columna> m_columnas;
    std::optional<Sellos> m_sellos;
    std::vector<QVariant> m_valores;
    // The snapshot: the values read or inserted, which the audit text compares with.
    std::vector<QVariant> m_leidos;
    // What the database holds as far as this instance knows: read, inserted or written by the
    // last update (a column set back to the value read after an update of it differs from the
    // database although not from the snapshot). An update finds its row by these.
    std::vector<QVariant> m_enBase;
    // Whether the instance holds a row of the database (read or inserted, and not deleted).
    bool m_enLaBase = false;
    clsConexion *m_conexion = nullptr;
    mutable ErrorBaseDatos m_error;
};
