#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// The pending row a plain baseline writes as the program's saves write theirs: inserted with
// the voucher's text beside its reserved number, marked printed with the text again, deleted
// in the posting; every column the program's row holds.
class PendienteDelPiso final
{
public:
    // The row's counter key, voucher code, letter and origin, as the program's save names them.
    PendienteDelPiso(const QSqlDatabase &db, const QString &clave, const QString &codigo,
                     const QString &letra, const QString &origen)
        : m_alta(db), m_impreso(db), m_baja(db), m_clave(clave), m_codigo(codigo),
          m_letra(letra), m_origen(origen)
    {
        m_alta.prepare(QStringLiteral(
            "INSERT INTO FACPENDIENTES (CLAVE,CASILLA,NUMERO,CODIGO,LETRA,ESTADO,CONTROL,SESION,"
            "USUARIO,COMPUTADORA,FECHAALTA,DUENIO,ORIGEN) VALUES (?,1,?,?,?,'N','',?,'BENCH',"
            "'BENCH',?,'BENCH',?) RETURNING ID"));
        m_impreso.prepare(QStringLiteral("UPDATE FACPENDIENTES SET NUMERO = ?, ESTADO = 'I', "
                                         "CONTROL = '', SESION = ? WHERE ID = ?"));
        m_baja.prepare(QStringLiteral("DELETE FROM FACPENDIENTES WHERE ID = ? RETURNING CLAVE, "
                                      "CASILLA, NUMERO, ESTADO, SESION"));
    }

    // The row's id; invalid when it was not written (lastError() says why).
    QVariant Escribo(const QString &numero, const QString &sesion)
    {
        for (const QVariant &v : {QVariant(m_clave), QVariant(numero), QVariant(m_codigo),
                                  QVariant(m_letra), QVariant(sesion),
                                  QVariant(QDateTime::currentDateTime()), QVariant(m_origen)})
            m_alta.addBindValue(v);
        m_alta.exec();
        const QVariant id = m_alta.next() ? m_alta.value(0) : QVariant();
        m_alta.finish();
        return id;
    }
    QString UltimoError() const { return m_alta.lastError().text(); }
    void MarcoImpreso(const QVariant &id, const QString &numero, const QString &sesion)
    {
        m_impreso.addBindValue(numero);
        m_impreso.addBindValue(sesion);
        m_impreso.addBindValue(id);
        m_impreso.exec();
    }
    void Borro(const QVariant &id)
    {
        m_baja.addBindValue(id);
        m_baja.exec();
        m_baja.finish();
    }

private:
    QSqlQuery m_alta, m_impreso, m_baja;
    QString m_clave, m_codigo, m_letra, m_origen;
};
