#include "Registro.h"
#include "RutinasGeneralesIni.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

class Registro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ruta = dir.filePath(QStringLiteral("config/Tmox7.ini"));
        qputenv("TMOX_REGISTRO", ruta.toLocal8Bit());
    }
    void TearDown() override { qunsetenv("TMOX_REGISTRO"); }

    void escribo(const QByteArray &contenido)
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config"))));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }

    // The groups and keys as the store holds them, below a group.
    QStringList grupos(const QString &grupo) const
    {
        QSettings s(ruta, QSettings::IniFormat);
        s.beginGroup(grupo);
        return s.childGroups();
    }
    QStringList valores(const QString &grupo) const
    {
        QSettings s(ruta, QSettings::IniFormat);
        s.beginGroup(grupo);
        return s.childKeys();
    }

    QTemporaryDir dir;
    QString ruta;
};

TEST_F(Registro, SinAlmacenTodoLeeVacioYNadaLoCrea)
{
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa")),
              QString());
    EXPECT_EQ(Registry::LeoRegistroDefecto(QStringLiteral("Varios"), QStringLiteral("Tiempo"),
                                           QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_NE(Registry::BorroClaveRegistro(QStringLiteral("Varios")), 0);
    Registry::BorroValorRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa"));
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(Registro, SeccionesYNombresEnNombrePropioLeidosEnCualquierCaso)
{
    Registry::GraboRegistro(QStringLiteral("varios"), QStringLiteral("empresa"),
                            QStringLiteral("Demo"));
    Registry::GraboRegistro(QStringLiteral("Varios\\SincronizarFechaServidor"),
                            QStringLiteral("Ferretería S/A"), QStringLiteral("S"));
    Registry::GraboRegistro(QStringLiteral("Consultas SQL\\ADMIN"), QStringLiteral("Ultima"),
                            QStringLiteral("SELECT 1"));

    EXPECT_EQ(grupos({}), (QStringList{QStringLiteral("Consultas Sql"), QStringLiteral("Varios")}));
    EXPECT_EQ(valores(QStringLiteral("Varios")), QStringList{QStringLiteral("Empresa")});
    EXPECT_EQ(grupos(QStringLiteral("Varios")),
              QStringList{QStringLiteral("Sincronizarfechaservidor")});
    EXPECT_EQ(grupos(QStringLiteral("Consultas Sql")), QStringList{QStringLiteral("Admin")});
    // A company name holding "/" names one value, not a sub-section.
    EXPECT_TRUE(grupos(QStringLiteral("Varios/Sincronizarfechaservidor")).isEmpty());

    const struct
    {
        const char *seccion;
        const char *valor;
        const char *texto;
    } casos[] = {
        {"Varios", "Empresa", "Demo"},
        {"VARIOS", "EMPRESA", "Demo"},
        {"vArIoS", "empresa", "Demo"},
        {"VARIOS\\sincronizarfechaservidor", "FERRETERÍA s/a", "S"},
        {"Varios\\SincronizarFechaServidor\\", "Ferretería S/A", "S"},
        {"consultas sql\\admin", "ULTIMA", "SELECT 1"},
        {"Varios\\Sincronizarfechaservidor", "Ferretería", ""},
        {"Varios", "Usuario", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.seccion) + " " + caso.valor);
        EXPECT_EQ(
            Registry::LeoRegistro(QString::fromUtf8(caso.seccion), QString::fromUtf8(caso.valor)),
            QString::fromUtf8(caso.texto));
    }
}

TEST_F(Registro, UnAlmacenEscritoEnOtroCasoSeLeeYSeReemplazaEnSuLugar)
{
    escribo("[VARIOS]\r\nEMPRESA=Vieja\r\n");
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa")),
              QStringLiteral("Vieja"));

    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa"),
                            QStringLiteral("Nueva"));
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("varios"), QStringLiteral("empresa")),
              QStringLiteral("Nueva"));
    EXPECT_EQ(grupos({}), QStringList{QStringLiteral("VARIOS")});
    EXPECT_EQ(valores(QStringLiteral("VARIOS")), QStringList{QStringLiteral("EMPRESA")});
}

TEST_F(Registro, ValoresQueNoSonTexto)
{
    escribo("[Varios]\r\nNombre=Ferretería, S.A.\r\n");
    {
        QSettings s(ruta, QSettings::IniFormat);
        s.setValue(QStringLiteral("Varios/Cantidad"), 12);
        s.setValue(QStringLiteral("Varios/Datos"), QByteArray("\x01\x02", 2));
    }
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa"),
                            QStringLiteral("Demo, S.A."));

    const struct
    {
        const char *valor;
        const char *texto;
    } casos[] = {
        {"Cantidad", "12"},
        {"Datos", ""},
        {"Nombre", "Ferretería, S.A."},
        {"Empresa", "Demo, S.A."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios"), QString::fromUtf8(caso.valor)),
                  QString::fromUtf8(caso.texto));
    }
}

TEST_F(Registro, ValoresBorradosSoloCuandoTienenTextoYDefectoDeLosVacios)
{
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Impresora"),
                            QStringLiteral("LPT1"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Editor"), QString());
    EXPECT_EQ(Registry::LeoRegistroDefecto(QStringLiteral("Varios"), QStringLiteral("Editor"),
                                           QStringLiteral("gedit")),
              QStringLiteral("gedit"));
    EXPECT_EQ(Registry::LeoRegistroDefecto(QStringLiteral("Varios"), QStringLiteral("Impresora"),
                                           QStringLiteral("PDF")),
              QStringLiteral("LPT1"));

    Registry::BorroValorRegistro(QStringLiteral("VARIOS"), QStringLiteral("impresora"));
    Registry::BorroValorRegistro(QStringLiteral("Varios"), QStringLiteral("Editor"));
    EXPECT_EQ(valores(QStringLiteral("Varios")), QStringList{QStringLiteral("Editor")});
}

TEST_F(Registro, ValoresYSubseccionesDeUnMismoNombreSeBorranPorSeparado)
{
    // A printer's value under the company and the printer's own section share its code.
    const QString empresa = QStringLiteral("Impresoras\\Demo");
    const QString impresora = QStringLiteral("Impresoras\\Demo\\01");
    const auto puerto = [&] { return Registry::LeoRegistro(impresora, QStringLiteral("Puerto")); };
    Registry::GraboRegistro(empresa, QStringLiteral("01"), QStringLiteral("S"));
    Registry::GraboRegistro(impresora, QStringLiteral("Puerto"), QStringLiteral("COM1"));

    EXPECT_NE(Registry::BorroClaveRegistro(QStringLiteral("impresoras\\demo")), 0);
    EXPECT_EQ(Registry::LeoRegistro(empresa, QStringLiteral("01")), QStringLiteral("S"));

    Registry::BorroValorRegistro(empresa, QStringLiteral("01"));
    EXPECT_EQ(Registry::LeoRegistro(empresa, QStringLiteral("01")), QString());
    EXPECT_EQ(puerto(), QStringLiteral("COM1"));

    Registry::GraboRegistro(empresa, QStringLiteral("01"), QStringLiteral("S"));
    EXPECT_EQ(Registry::BorroClaveRegistro(QStringLiteral("IMPRESORAS\\DEMO\\01")), 0);
    EXPECT_EQ(puerto(), QString());
    EXPECT_EQ(Registry::LeoRegistro(empresa, QStringLiteral("01")), QStringLiteral("S"));
    EXPECT_NE(Registry::BorroClaveRegistro(impresora), 0);

    EXPECT_EQ(Registry::BorroClaveRegistro(empresa), 0);
    EXPECT_TRUE(grupos({}).isEmpty());
}

TEST(RegistroDelPuesto, SinVariableElAlmacenEsElDelProductoEnLaCarpetaDeConfiguracion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray anterior = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("TMOX_REGISTRO");
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());

    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa"),
                            QStringLiteral("Demo"));
    const QString esperado = dir.filePath(QStringLiteral("Brenfold Software/Tmox7.ini"));
    EXPECT_EQ(QSettings(esperado, QSettings::IniFormat).value(QStringLiteral("Varios/Empresa")),
              QStringLiteral("Demo"));

    if (anterior.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", anterior);
}

TEST(ArchivoDePerfil, ClavesLeidasHasta254CaracteresYGrabadas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("Tmo7Base.ini"));
    const QString largo = QString(254, QLatin1Char('a')) + QStringLiteral("bcd");

    EXPECT_EQ(RutinasGenerales::LeoIni(QStringLiteral("DATABASE"), QStringLiteral("BASE"), ruta),
              QString());
    ASSERT_TRUE(RutinasGenerales::GraboIni(QStringLiteral("DATABASE"), QStringLiteral("BASE"),
                                           QStringLiteral("SQLite"), ruta));
    ASSERT_TRUE(RutinasGenerales::GraboIni(QStringLiteral("DATABASE"), QStringLiteral("LARGO"),
                                           largo, ruta));

    const struct
    {
        const char *seccion;
        const char *clave;
        QString valor;
    } casos[] = {
        {"database", "base", QStringLiteral("SQLite")},
        {"DATABASE", "LARGO", largo.left(254)},
        {"DATABASE", "FALTA", QString()},
        {"CONTABILIDAD", "BASE", QString()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.seccion) + " " + caso.clave);
        EXPECT_EQ(RutinasGenerales::LeoIni(QString::fromUtf8(caso.seccion),
                                           QString::fromUtf8(caso.clave), ruta),
                  caso.valor);
    }
    EXPECT_FALSE(RutinasGenerales::GraboIni(QStringLiteral("DATABASE"), QStringLiteral("BASE"),
                                            QStringLiteral("SQLite"),
                                            dir.filePath(QStringLiteral("falta/Tmo7Base.ini"))));
}

} // namespace
