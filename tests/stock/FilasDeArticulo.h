#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaAuditada.h"
#include "Esquema.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QDate>

#include <gtest/gtest.h>

// A company database where the article tests put rows that name an article in any table of
// the schema, with the key columns the table demands filled in.
class FilasDeArticulo : public EmpresaAuditada
{
protected:
    // The company audits, so that what the article's operations record can be read back.
    FilasDeArticulo() : EmpresaAuditada(true) {}

    // Inserts one row of the table whose column holds the article; the other key columns but a
    // generated one take a value of their type (a text of their own name, so that rows of one table
    // differ by the article and the column that holds it alone), and the extra columns the values
    // given.
    void fila(const QString &tabla, const QString &columna, const QString &articulo,
              const QVariantMap &extra = {})
    {
        const Esquema::Tabla *t = Esquema::Busco(tabla);
        ASSERT_NE(t, nullptr) << tabla.toStdString();
        QVariantMap valores = extra;
        valores.insert(columna, articulo);
        for (const QString &clave : t->clave) {
            if (valores.contains(clave))
                continue;
            // The database numbers a generated key itself.
            for (const Esquema::Columna &c : t->columnas)
                if (c.nombre == clave && c.tipo != Esquema::Tipo::Autonumerico)
                    valores.insert(clave, valorDe(c, columna + articulo));
        }
        QStringList marcas(valores.size(), QStringLiteral("?"));
        ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("INSERT INTO ") + tabla + " (" +
                                                 valores.keys().join(',') + ") VALUES (" +
                                                 marcas.join(',') + ")",
                                             valores.values()))
            << tabla.toStdString() << ": " << ConexionGestion->Error().Description.toStdString();
    }
    int cuenta(const QString &tabla, const QString &columna, const QString &articulo)
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM ") + tabla +
                            QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ?"),
                        {articulo});
    }

private:
    static QVariant valorDe(const Esquema::Columna &c, const QString &propio)
    {
        switch (c.tipo) {
        case Esquema::Tipo::Texto:
            // Short enough for the narrowest key column.
            return QString(c.nombre + propio).right(qMax(1, c.largo > 0 ? c.largo : 20));
        case Esquema::Tipo::Fecha:
        case Esquema::Tipo::FechaHora:
            return QDate(2026, 1, 2);
        default:
            return 1;
        }
    }
};
