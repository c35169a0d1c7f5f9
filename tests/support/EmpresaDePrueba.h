#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

// A company database for a test: the program's connections opened on the test database (their
// header comes with this one, since every test of the fixture runs statements on them), which
// starts as a copy of the template of the described tables (BaseDePrueba), the main database's
// settings as the company opening leaves them, message boxes answered and the end of the
// program recorded instead of run. What the helpers read back fails the test when the read
// fails, as LecturaDe.
class EmpresaDePrueba : public PruebaDeMotor
{
public:
    // What a layer above the database makes of the test's company as it opens (its folder the
    // open company's, where the windows find and write the company's files): a support file of
    // that layer adds its step while the program starts. Answers true, for a static
    // initialiser to hold.
    static bool AgregoApertura(std::function<void(const BaseDePrueba &)> paso);

protected:
    EmpresaDePrueba();
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the company connection, failing the test when it does not run.
    void ejecuto(const QString &sentencia);
    // The first column of every row of a query on the company connection, as text.
    QStringList columna(const QString &consulta);
    // A row of the coded table with its key and FUNCION as given.
    void filaTablas(const QString &clave, const QString &funcion);
    // A FUNCION of the coded table: 100 blanks with each text written from its position
    // (counted from 1), as the rows' fields are laid out.
    static QString funcionTablas(std::initializer_list<std::pair<int, const char *>> piezas);
    // The columns named of the coded table's rows whose key begins with the prefix, in key
    // order.
    Recordset filasTablas(const QString &prefijo,
                          const QString &columnas = QStringLiteral("CLAVE"));
    // The keys of the coded table that begin with the prefix, in key order, and how many they
    // are (-1 when they cannot be counted).
    QStringList clavesTablas(const QString &prefijo);
    int cuentaTablas(const QString &prefijo);
    // FUNCION of the row as stored; "<no existe>" when there is none.
    QString funcionTablas(const QString &clave);

    DialogosDePrueba dialogos;
    QList<int> finales; // exit codes of the fatal ends reached
};
