// The file summary lists the files a writer left in the shared slots, skipping empty slots.

#include "DialogosDePrueba.h"
#include "FRMSoporteMagneticoResumen.h"
#include "NumerosYParametros.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

TEST(SoporteMagneticoResumen, ListaLosArchivosDeLasCasillas)
{
    DialogosDePrueba dialogos;
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    ParametrosTexto[1] = QStringLiteral("RECE2024040001000111.TXT");
    ParametrosTexto[51] = QStringLiteral("Facturación Electrónica (R.E.C.E. V3.0)");
    ParametrosEntero[1] = 3;
    ParametrosTexto[50] = QStringLiteral("ULTIMO.TXT");
    ParametrosTexto[100] = QStringLiteral("El último");
    ParametrosEntero[50] = 0;
    FRMSoporteMagneticoResumen d;
    RutinasGenerales::LimpioParametros();
    ASSERT_EQ(d.Tabla()->rowCount(), 2);
    EXPECT_EQ(d.Tabla()->item(0, 0)->text(), QStringLiteral("RECE2024040001000111.TXT"));
    EXPECT_EQ(d.Tabla()->item(0, 1)->text(),
              QStringLiteral("Facturación Electrónica (R.E.C.E. V3.0)"));
    EXPECT_EQ(d.Tabla()->item(0, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(d.Tabla()->item(1, 1)->text(), QStringLiteral("El último"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Soporte Magnético Archivos Generados"));
}

} // namespace
