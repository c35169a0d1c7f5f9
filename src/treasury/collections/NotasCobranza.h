#pragma once

#include "ClsCobranzas.h"

#include <QString>
#include <QVariantList>

// The notes of a customer's collection history as the collection management works them: each
// operation by its letter ("N" new, "C" copy, "M" change, "E" delete, "V" view), checked
// against the user's barred operations of the form "GC" (1 new and copy, 2 delete, 3 change),
// and the save of the note being edited in one transaction. Without a window: the window hands
// in the current customer and row and shows what comes back.
class NotasCobranza final
{
public:
    enum class Resultado {
        Nada,     // refused, not found, cancelled or failed: everything stays as it was
        Edicion,  // the note's text is to be edited, then saved or abandoned
        Mostrada, // the note's text is shown
        Eliminada // the note is deleted
    };

    NotasCobranza(QString bloqueos, QString titulo);

    // The notes grid's where part for the customer, newest first by its order.
    static QString Donde(const QString &cliente, QVariantList &valores);
    static QString Orden();

    // `numero` is the note of the current row (0 for none); `comentario` is the note text box,
    // which the operation fills. A new note (or copy) needs a current customer: a note without
    // one would belong to nobody.
    Resultado Proceso(const QString &modo, const QString &cliente, qint64 numero,
                      QString &comentario);
    // Saves the note being edited with the text given: a new one for "N" (and a copy), the
    // changed columns of the one read for "M"; false when refused or rolled back.
    bool Grabo(const QString &cliente, const QString &comentario);
    const QString &Modo() const { return m_modo; }

private:
    bool barrada(int posicion) const;

    ClsCobranzas m_nota;
    QString m_bloqueos;
    QString m_titulo;
    QString m_modo;
};
