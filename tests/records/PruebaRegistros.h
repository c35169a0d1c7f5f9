#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"

#include <QCoreApplication>
#include <QFile>

// A company database with the record classes' tables, and what their tests read back of it.
class PruebaRegistros : public EmpresaDePrueba
{
protected:
    // The first column of the first row of a query (invalid when there is none); a query that
    // fails fails the test.
    QVariant campo(const QString &sentencia) { return ValorDe(*ConexionGestion, sentencia); }
    int cuenta(const QString &sentencia) { return CuentaDe(*ConexionGestion, sentencia); }
    // The connection's trace file.
    QString traza() const
    {
        QFile f(base->carpeta() + QCoreApplication::applicationName() +
                QStringLiteral("Traza.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};
