#pragma once

#include "clsConexion.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// What a plain baseline takes from the program so that it writes the program's own rows: the
// texts the program's connection sent, each prepared once as the engine received it, and the
// rows they left, read back to be bound again by position.

// The statements a connection sends while one lives, in order, as its engine receives them;
// the connection's own (its savepoints) are not among them.
class SentenciasEnviadas final
{
public:
    explicit SentenciasEnviadas(clsConexion &cn) : m_conexion(cn)
    {
        cn.setInterceptor([this](const QString &sentencia) -> std::optional<QSqlError> {
            m_textos << sentencia;
            return std::nullopt;
        });
    }
    ~SentenciasEnviadas() { m_conexion.setInterceptor({}); }
    SentenciasEnviadas(const SentenciasEnviadas &) = delete;
    SentenciasEnviadas &operator=(const SentenciasEnviadas &) = delete;

    const QStringList &textos() const { return m_textos; }

private:
    clsConexion &m_conexion;
    QStringList m_textos;
};

// The columns a statement names between `desde` (its first parenthesis, or its SELECT) and the
// next `hasta`.
inline QStringList ColumnasDe(const QString &sentencia, const QString &desde, const QString &hasta)
{
    const qsizetype inicio = sentencia.indexOf(desde) + desde.size();
    const QString lista = sentencia.mid(inicio, sentencia.indexOf(hasta, inicio) - inicio);
    QStringList columnas = lista.split(QLatin1Char(','));
    for (QString &c : columnas)
        c = c.trimmed();
    return columnas;
}

// The columns an insert names.
inline QStringList ColumnasInsertadas(const QString &insercion)
{
    return ColumnasDe(insercion, QStringLiteral("("), QStringLiteral(")"));
}

// Prepares, forward only as the program's connection reads, the first of the program's texts
// that begins so, when it takes as many values as the baseline binds; else false with why.
inline bool Preparo(QSqlQuery &q, const QStringList &textos, const QString &comienzo,
                    int marcadores, QString &fallo)
{
    for (const QString &t : textos)
        if (!comienzo.isEmpty() && t.startsWith(comienzo)) {
            if (t.count(QLatin1Char('?')) != marcadores) {
                fallo = t + QStringLiteral(": other values than the baseline binds");
                return false;
            }
            q.setForwardOnly(true);
            if (!q.prepare(t)) {
                fallo = q.lastError().text();
                return false;
            }
            return true;
        }
    fallo = QStringLiteral("the program ran no ") + comienzo;
    return false;
}

// Runs a prepared statement; the first failure's text is kept in `fallo`.
inline bool Corro(QSqlQuery &q, QString &fallo)
{
    if (q.exec())
        return true;
    if (fallo.isEmpty())
        fallo = q.lastError().text();
    return false;
}

// The row an insert left, read back in the order of the insert's columns from the table's row
// that `donde` finds with its values bound; nothing when no row is found.
inline std::optional<QVariantList> FilaInsertada(const QSqlDatabase &db, const QString &insercion,
                                                 const QString &donde, const QVariantList &valores)
{
    const QStringList columnas = ColumnasInsertadas(insercion);
    const QString tabla = insercion.section(QLatin1Char(' '), 2, 2);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT ") + columnas.join(QLatin1Char(',')) +
                   QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") + donde))
        return std::nullopt;
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return std::nullopt;
    QVariantList fila;
    for (qsizetype k = 0; k < columnas.size(); ++k)
        fila << q.value(static_cast<int>(k));
    return fila;
}

// What a row holds, column by column, as text: the baseline's rows and the program's compared.
inline QStringList Contenido(const QSqlQuery &q)
{
    QStringList valores;
    const QSqlRecord r = q.record();
    for (int k = 0; k < r.count(); ++k)
        valores << r.fieldName(k) + QLatin1Char('=') + q.value(k).toString();
    return valores;
}
