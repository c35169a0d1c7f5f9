// The certificate's password in the desktop's secret store, never in the workstation's
// settings: a password kept there by an earlier version moves into the store when the general
// data load, and without a store it lives in memory for the session.

#include "AlmacenSecretos.h"
#include "ArchivoIni.h"
#include "CargaDatosGenerales.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "SesionDeEscritorio.h"

#include <gtest/gtest.h>

namespace {

class ClaveCertificado : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", (base->carpeta() + QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Prueba Fiscal");
    }
    void TearDown() override
    {
        AlmacenSecretos::Borro(RutinasSarvel::NombreClaveCertificado());
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DatosGenerales = {};
        EmpresaDePrueba::TearDown();
    }
    void claveEnElRegistro(const QString &clave)
    {
        Registry::GraboRegistro(QStringLiteral("Varios\\WS Certificado Password"), EmpresaActual,
                                RutinasBaseDatos::CodificoClave(clave, true));
    }
    QString enElRegistro()
    {
        return Registry::LeoRegistro(QStringLiteral("Varios\\WS Certificado Password"),
                                     EmpresaActual);
    }
};

TEST_P(ClaveCertificado, LaClaveDelRegistroPasaAlAlmacenYSaleDelRegistro)
{
    ASSERT_TRUE(SesionDeEscritorio::Compartida().lista());
    claveEnElRegistro(QStringLiteral("la clave"));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(DatosGenerales.WSCertificadoPassword, QStringLiteral("la clave"));
    EXPECT_TRUE(AlmacenSecretos::HayAlmacen());
    EXPECT_TRUE(enElRegistro().isEmpty());
    QFile ini(base->carpeta() + QStringLiteral("registro.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("Certificado Password"));
    // Another session of the program reads it from the store.
    DatosGenerales = {};
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(DatosGenerales.WSCertificadoPassword, QStringLiteral("la clave"));
}

TEST_P(ClaveCertificado, SinAlmacenLaClaveQuedaEnMemoriaYElRegistroNoSeToca)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    claveEnElRegistro(QStringLiteral("otra clave"));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(DatosGenerales.WSCertificadoPassword, QStringLiteral("otra clave"));
    EXPECT_FALSE(AlmacenSecretos::HayAlmacen());
    // Kept where it was rather than lost; nothing writes it there again.
    EXPECT_FALSE(enElRegistro().isEmpty());
    EXPECT_FALSE(AlmacenSecretos::Guardo(QStringLiteral("x"), QStringLiteral("y")));
    EXPECT_EQ(AlmacenSecretos::Leo(QStringLiteral("x")), QStringLiteral("y"));
    AlmacenSecretos::Borro(QStringLiteral("x"));
    EXPECT_FALSE(AlmacenSecretos::Leo(QStringLiteral("x")));
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TMOX_MOTORES_DE_PRUEBA(ClaveCertificado);

} // namespace
