#pragma once

#include "BaseDePrueba.h"
#include "DialogosDePrueba.h"

#include <QList>
#include <QStringList>

// A company database for a test: the program's connections opened on the test database, its
// tables created from the schema, the main database's settings as the company opening leaves
// them, message boxes answered and the end of the program recorded instead of run.
class EmpresaDePrueba : public PruebaDeMotor
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the company connection, failing the test when it does not run.
    void ejecuto(const QString &sentencia);
    // The first column of every row of a query on the company connection, as text.
    QStringList columna(const QString &consulta);
    // A row of the coded table with its key and FUNCION as given.
    void filaTablas(const QString &clave, const QString &funcion);
    // The keys of the coded table that begin with the prefix, in key order.
    QStringList clavesTablas(const QString &prefijo);
    // FUNCION of the row as stored; "<no existe>" when there is none.
    QString funcionTablas(const QString &clave);

    DialogosDePrueba dialogos;
    QList<int> finales; // exit codes of the fatal ends reached
};
