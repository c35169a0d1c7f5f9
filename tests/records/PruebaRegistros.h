#pragma once

#include "BaseDePrueba.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <functional>

// A company database with the record classes' tables, and what their tests read back of it.
class PruebaRegistros : public EmpresaDePrueba
{
protected:
    // The first column of the first row of a query (invalid when there is none); a query that
    // fails fails the test.
    QVariant campo(const QString &sentencia) { return ValorDe(*ConexionGestion, sentencia); }
    int cuenta(const QString &sentencia) { return CuentaDe(*ConexionGestion, sentencia); }
    int filas(const QString &tabla, const QString &donde = {})
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + donde);
    }
    // The statements a write runs; the write must succeed.
    QStringList sentenciasDe(const std::function<bool()> &escritura)
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(escritura());
        return cuenta.sentencias();
    }
    // The connection's trace file.
    QString traza() const
    {
        QFile f(base->carpeta() + QCoreApplication::applicationName() +
                QStringLiteral("Traza.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};
