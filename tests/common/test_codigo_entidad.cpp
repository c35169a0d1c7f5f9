// A code typed for an article, a customer or a supplier resolved into its record, on SQLite
// and on PostgreSQL: the entity's own number, a customer's alternate codes, a blank code and a
// code of nobody.

#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "RutinasDorselEntidades.h"
#include "TablasRegistros.h"

namespace {

class CodigoEntidad : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The masters of the three entities belong to the record classes' folder.
        TablasRegistros::Registro();
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One level each: four characters of article, seven of customer, six of supplier.
        DatosGenerales.EstructuraArticulos = QStringLiteral("14");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.EstructuraProveedores = QStringLiteral("16");
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A-10','Tornillo')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('0000007','ACME S.A.','30-12345678-1')"));
        ejecuto(QStringLiteral(
            "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('000009','Insumos SRL')"));
    }
    void TearDown() override
    {
        DatosGenerales.EstructuraArticulos.clear();
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.EstructuraProveedores.clear();
        EmpresaDePrueba::TearDown();
    }
};

TEST_P(CodigoEntidad, ElCodigoSeResuelveEnElRegistroYQuedaSuNumero)
{
    ClsArticulo articulo;
    articulo.setConexionActiva(*ConexionGestion);
    QString codigo = QStringLiteral(" A-10 ");
    ASSERT_TRUE(RutinasDorsel::BuscoCodigoEntidad(articulo, codigo, true));
    EXPECT_EQ(codigo, QStringLiteral("A-10"));
    EXPECT_EQ(articulo.DESCRIP(), QStringLiteral("Tornillo"));

    // A customer is also found by its tax number, and the box then holds its own number.
    ClsClientes cliente;
    cliente.setConexionActiva(*ConexionGestion);
    codigo = QStringLiteral("30-12345678-1");
    ASSERT_TRUE(RutinasDorsel::BuscoCodigoEntidad(cliente, codigo, true));
    EXPECT_EQ(codigo, QStringLiteral("0000007"));
    EXPECT_EQ(cliente.RAZONSOC(), QStringLiteral("ACME S.A."));

    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    // A code typed short is completed to its level.
    codigo = QStringLiteral("9");
    ASSERT_TRUE(RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, true));
    EXPECT_EQ(codigo, QStringLiteral("000009"));
    EXPECT_EQ(proveedor.RAZONSOC(), QStringLiteral("Insumos SRL"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(CodigoEntidad, UnCodigoEnBlancoONadieNoEncuentraYElAvisoEsOpcional)
{
    ClsProveedo proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    QString codigo = QStringLiteral("   ");
    EXPECT_FALSE(RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, true));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    codigo = QStringLiteral("000099");
    EXPECT_FALSE(RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, false));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(codigo, QStringLiteral("000099"));

    EXPECT_FALSE(RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, true));
    EXPECT_EQ(dialogos.mostrados().size(), 1);

    // Longer than the structure allows: said, and nothing is read.
    codigo = QStringLiteral("1234567");
    EXPECT_FALSE(RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, false));
    EXPECT_EQ(dialogos.mostrados().size(), 2);
}

TMOX_MOTORES_DE_PRUEBA(CodigoEntidad);

} // namespace
