#include "EmpresasDePrueba.h"
#include "FRMUbicacion.h"
#include "NumerosYParametros.h"
#include "Registro.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Ubicacion : public EmpresasDePrueba
{
};

TEST_F(Ubicacion, GuardaLaCarpetaConSeparadorYVacioEsLaDelPrograma)
{
    const struct
    {
        QString tecleada;
        QString guardada;
    } casos[] = {
        {QStringLiteral("  /srv/empresas "), QStringLiteral("/srv/empresas/")},
        {QString(), QCoreApplication::applicationDirPath() + QLatin1Char('/')},
    };
    for (const auto &c : casos) {
        FRMUbicacion f;
        EXPECT_TRUE(f.Explicacion()->text().endsWith(QStringLiteral("directorio:\n\n") +
                                                     DirectorioEmpresas));
        EXPECT_EQ(f.TXTEmpresas()->text(), DirectorioEmpresas);
        f.TXTEmpresas()->setText(c.tecleada);
        f.BotonAceptar()->click();
        EXPECT_TRUE(Encontrado);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Directorio")),
                  c.guardada);
        EXPECT_EQ(DirectorioEmpresas, c.guardada);
        EXPECT_EQ(DirectorioModelo, c.guardada + QStringLiteral("MODELO"));
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Ubicacion, ElBotonDeBusquedaPoneLaCarpetaElegida)
{
    FRMUbicacion f;
    f.BotonBuscar()->click(); // cancelled: the box keeps what it had
    EXPECT_EQ(f.TXTEmpresas()->text(), DirectorioEmpresas);
    dialogos.respondoCarpeta(QStringLiteral("/srv/empresas"));
    f.BotonBuscar()->click();
    EXPECT_EQ(f.TXTEmpresas()->text(), QStringLiteral("/srv/empresas/"));
    ASSERT_EQ(dialogos.carpetasPedidas().size(), 2);
    EXPECT_EQ(dialogos.carpetasPedidas().first().first, QStringLiteral("Seleccione la Carpeta"));
    EXPECT_EQ(dialogos.carpetasPedidas().first().second, QCoreApplication::applicationDirPath());
}

TEST_F(Ubicacion, SiElPuestoNoGuardaLoAvisaYSigueAbierta)
{
    // A store whose folder is a file cannot be written.
    escribo("", dir.filePath(QStringLiteral("config")));
    FRMUbicacion f;
    f.TXTEmpresas()->setText(QStringLiteral("/srv/empresas/"));
    f.BotonAceptar()->click();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().at(0).texto.startsWith(
        QStringLiteral("Los datos en la registry no fueron grabados correctamente")));
    EXPECT_EQ(dialogos.mostrados().at(0).titulo,
              QStringLiteral("Ubicación del Archivo de Empresas"));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(DirectorioEmpresas, QStringLiteral("/srv/empresas/"));

    f.BotonCancelar()->click();
    EXPECT_FALSE(Encontrado);
}

} // namespace
