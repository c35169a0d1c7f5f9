// The progress labels of the imports that join two columns of the row being read, on SQLite and
// on PostgreSQL: the columns come padded, as fixed-width columns do, so that trimming them makes
// new texts that the joined label must still hold once the label routine has returned.

#include "ActualizacionValores.h"
#include "ComprobantesStock.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "Retenciones.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Consolidador::PasoImportacion;
using Etiqueta = std::function<QString(const Recordset &)>;

class EtiquetasDeImportacion : public TemporariaDePrueba
{
};

TEST_P(EtiquetasDeImportacion, UnenLasColumnasRecortadasDeLaFila)
{
    struct Caso
    {
        const char *importacion;
        std::function<Etiqueta()> etiqueta;
        const char *fila;
        const char *esperada;
    };
    const Caso casos[] = {
        {"retenciones",
         [] { return Consolidador::Retenciones::Actualizacion().Paso().etiqueta0; },
         "SELECT '  G ' AS TIPO, ' P01   ' AS PROVEEDOR", "G - P01"},
        {"valores", [] { return Consolidador::ActualizacionValores().Paso().etiqueta1; },
         "SELECT ' 0001 ' AS SUCVALOR, '00000123    ' AS NROVALOR", "0001 - 00000123"},
        {"comprobantes de stock",
         [] {
             PasoImportacion::Paso paso;
             Consolidador::ComprobantesStock::Etiquetas(paso);
             return paso.etiqueta1;
         },
         "SELECT 'A ' AS LETRA, '  000100000007  ' AS NROCOMP", "A - 000100000007"},
    };
    for (const Caso &c : casos) {
        const Recordset fila = LecturaDe(*ConexionGestion, QString::fromLatin1(c.fila));
        ASSERT_FALSE(fila.Eof()) << c.importacion;
        const Etiqueta etiqueta = c.etiqueta();
        ASSERT_TRUE(etiqueta) << c.importacion;
        EXPECT_EQ(etiqueta(fila), QString::fromLatin1(c.esperada)) << c.importacion;
    }
}

TMOX_MOTORES_DE_PRUEBA(EtiquetasDeImportacion);

} // namespace
