// The funds windows against the accounting program's own tables (accounting mode "C", a second
// database) on each engine: the cost centre and business area of a movement line, the
// accounting account of a funds account, and the centres the integrity check cannot find.

#include "ClsPlanctas.h"
#include "ContabilidadDePrueba.h"
#include "CuentasFondos.h"
#include "PruebaMovimientos.h"
#include "RenglonFondos.h"

#include <gtest/gtest.h>

namespace {

class FondosEnContabilidad : public EnContabilidad<PruebaMovimientos>
{
};

TEST_P(FondosEnContabilidad, ElCentroYElAreaDelRenglonSeBuscanEnLaContabilidad)
{
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("41001"), QStringLiteral("Ventas"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("52001"), QStringLiteral("Bancos"),
                           QStringLiteral("S"), QStringLiteral("BCO"));
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("60000"), QStringLiteral("Titulo"),
                           QStringLiteral("N"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("NORTE"), QStringLiteral("Zona Norte"),
                           QStringLiteral("S"));
    ClsPlanctas caja, banco;
    ASSERT_TRUE(RenglonFondos::ValidoCuenta(caja, QStringLiteral("CAJA")));
    ASSERT_TRUE(RenglonFondos::ValidoCuenta(banco, QStringLiteral("BCO1")));
    struct Caso
    {
        const ClsPlanctas *cuenta;
        bool area;
        const char *codigo;
        bool acepta;
        const char *nombre;
        const char *mensaje; // empty: none
    };
    const Caso casos[] = {
        {&caja, false, "41001", true, "Ventas", ""},
        // Only the whole code is found there, never a beginning of one.
        {&caja, false, "410", false, "", "El Centro de Costo no existe."},
        // A centre bound to funds accounts takes only those.
        {&caja, false, "52001", false, "", "No Coincide la Cuenta."},
        {&banco, false, "52001", true, "Bancos", ""},
        // One that takes no entries is not found.
        {&caja, false, "60000", false, "", "El Centro de Costo no existe."},
        {&caja, true, "NORTE", true, "Zona Norte", ""},
        {&caja, true, "SUR", false, "", "El Area de Negocios no existe."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.olvido();
        QString codigo = QString::fromLatin1(c.codigo), nombre;
        EXPECT_EQ(c.area ? RenglonFondos::LeoANegoc(*c.cuenta, codigo, nombre)
                         : RenglonFondos::LeoCCosto(*c.cuenta, codigo, nombre),
                  c.acepta);
        EXPECT_EQ(nombre, QString::fromLatin1(c.nombre));
        EXPECT_EQ(mensajes(),
                  *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
}

TEST_P(FondosEnContabilidad, LaCuentaContableDeUnaCuentaDeFondosDebeTomarAsientos)
{
    m_contabilidad->Ejecuto(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,IMPUTABLEO) "
                                           "VALUES ('1101','Caja','S'),('11','Activo','N')"));
    EXPECT_TRUE(CuentasFondos::CuentaContableValida(QStringLiteral("1101")));
    EXPECT_TRUE(mensajes().isEmpty());
    for (const char *cuenta : {"11", "9999", ""}) {
        dialogos.olvido();
        EXPECT_FALSE(CuentasFondos::CuentaContableValida(QString::fromLatin1(cuenta))) << cuenta;
        EXPECT_EQ(mensajes(), QStringList{QStringLiteral("La Cuenta Contable no existe.")});
    }
}

TMOX_MOTORES_DE_PRUEBA(FondosEnContabilidad);

} // namespace
