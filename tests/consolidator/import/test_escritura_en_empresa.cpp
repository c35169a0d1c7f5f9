// A row of the intermediate file written into a company table, on SQLite and on PostgreSQL: each
// field lands in the column of its name, whatever the order and the case of the rows' fields and
// whichever of them the table lacks, row after row of reads that differ.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "FilasImportadas.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

using ConsolidadorEscritura = EmpresaDePrueba;

TEST_P(ConsolidadorEscritura, CadaCampoVaALaColumnaDeSuNombreAunqueLasLecturasCambien)
{
    const char *lecturas[] = {
        "'ZZ1' AS CLAVE, 'uno' AS FUNCION",
        "'dos' AS FUNCION, 'ZZ2' AS CLAVE",
        "'ZZ3' AS clave, 'x' AS NOESTA, 'tres' AS funcion",
        "'ZZ4' AS CLAVE, 'cuatro' AS FUNCION",
        "'cinco' AS FUNCION, 'ZZ5' AS CLAVE",
    };
    for (const char *lectura : lecturas) {
        SCOPED_TRACE(lectura);
        const Recordset fila =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT ") + QString::fromLatin1(lectura));
        EXPECT_EQ(Consolidador::EscriboEnEmpresa(QStringLiteral("TABLAS"), QStringLiteral("Tablas"),
                                                 fila),
                  QString());
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT CLAVE || '=' || FUNCION FROM TABLAS WHERE CLAVE LIKE "
                                     "'ZZ%' ORDER BY CLAVE")),
              (QStringList{QStringLiteral("ZZ1=uno"), QStringLiteral("ZZ2=dos"),
                           QStringLiteral("ZZ3=tres"), QStringLiteral("ZZ4=cuatro"),
                           QStringLiteral("ZZ5=cinco")}));
}

TMOX_MOTORES_DE_PRUEBA(ConsolidadorEscritura);

} // namespace
