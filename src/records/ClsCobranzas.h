#pragma once

#include "Esquema.h"
#include "RegistroBase.h"

// One note of a customer's collection history (table COBRANZAS): what the office wrote while
// chasing its debts, under a process ("GC" the collection management). The note number is the
// database's own: an insert takes the number the database gave and reads the row back, so the
// record holds the note as stored (its number, creation time and user) and can be changed or
// deleted at once.
class ClsCobranzas final : public RegistroBase
{
public:
    ClsCobranzas();
    static Esquema::Tabla Tabla();

    qint64 HISTORICO() const { return valor(0).toLongLong(); }
    void setHISTORICO(qint64 v) { asigno(0, v); }
    QString Proceso() const { return textoDe(1); }
    void setProceso(const QString &v) { asigno(1, v); }
    QString CLIENTE() const { return textoDe(2); }
    void setCLIENTE(const QString &v) { asigno(2, v); }
    QString Comentario() const { return textoDe(3); }
    void setComentario(const QString &v) { asigno(3, v); }
    QDateTime FECALTA() const { return valor(4).toDateTime(); }
    QString USUARIO() const { return textoDe(5); }
    QDateTime FECMOD() const { return valor(6).toDateTime(); }
    QString USRMOD() const { return textoDe(7); }

    // A number of 0 stands for the record's own.
    bool Leer(qint64 numero = 0, bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(qint64 numero = 0, bool MensajeExistente = false);
    // The note deleted only as it was read; one another workstation changed meanwhile is
    // refused (see RegistroBase::EliminarPorClave).
    bool Eliminar(qint64 numero = 0);
    // "I" inserts the note under the number the database gives; "U" writes the changed
    // columns; a clause given (always one of the program's own statements) is run instead.
    bool Grabar(const QString &opcion, const QString &poClausula = {});

private:
    bool inserto();
    QStringList clave(qint64 numero) const;
};
