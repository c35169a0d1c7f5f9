// Per-user code restrictions at run time, on SQLite and on PostgreSQL: the combo a form prunes
// for the logged-in user (its own rows or its profile's, never for SUPER), whether a kind is in
// use, and the rows kept in step with a code created or deleted, all or nothing.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "ListaDeSeleccion.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"

#include <gtest/gtest.h>

namespace {

class Restricciones : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        ControlDeClaves = true;
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        ControlDeClaves = false;
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

    void fila(const QString &clave)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, QString()}))
            << clave.toStdString();
    }
    QStringList claves() { return clavesTablas(QStringLiteral("SI631")); }
    // The logged-in user and its profile as the login leaves them in the profile text.
    static void conecto(const QString &usuario, const QString &perfil)
    {
        PerfilUsuario = usuario.leftJustified(8) + QStringLiteral("9").leftJustified(12) +
                        perfil.leftJustified(8) + QStringLiteral("SSSS");
    }
    static QStringList depositos(ComboMultiColumna &combo)
    {
        combo.Clear();
        for (const char *d : {"01;Central", "02;Norte", "03;Sur", "04;Oeste"})
            combo.AddItem(QString::fromLatin1(d));
        RutinasDorsel::QuitoItemsRestringidos(combo, QStringLiteral("D"), 2);
        QStringList quedan;
        for (int i = 0; i < combo.count(); ++i)
            quedan << combo.List(i).left(2);
        // A list of several choices loses the same ones.
        ListaDeSeleccion lista;
        for (const char *d : {"01-Central", "02-Norte", "03-Sur", "04-Oeste"})
            lista.AddItem(QString::fromLatin1(d));
        RutinasDorsel::QuitoItemsRestringidos(lista, QStringLiteral("D"), 2);
        QStringList enLista;
        for (int i = 0; i < lista.ListCount(); ++i)
            enLista << lista.List(i).left(2);
        EXPECT_EQ(enLista, quedan);
        return quedan;
    }
};

TEST_P(Restricciones, ElComboPierdeLosCodigosDelUsuarioODeSuPerfil)
{
    fila(QStringLiteral("SI631VENTA   D02"));
    fila(QStringLiteral("SI631VENTA   D04"));
    fila(QStringLiteral("SI631VENTA   S0002"));
    fila(QStringLiteral("SI631VENTAS  D01"));
    fila(QStringLiteral("SI631JEFE    D03"));
    ComboMultiColumna combo;
    const struct
    {
        const char *usuario;
        const char *perfil;
        QStringList quedan;
    } casos[] = {
        {"VENTA", "", {"01", "03"}},
        {"VENTAS", "", {"02", "03", "04"}},
        // A profile governs: the user's own rows are not read.
        {"VENTA", "JEFE", {"01", "02", "04"}},
        {"OTRO", "", {"01", "02", "03", "04"}},
        {"SUPER", "", {"01", "02", "03", "04"}},
        {"VENTA", "SUPER", {"01", "02", "03", "04"}},
    };
    for (const auto &c : casos) {
        conecto(QString::fromLatin1(c.usuario), QString::fromLatin1(c.perfil));
        EXPECT_EQ(depositos(combo), c.quedan) << c.usuario << '/' << c.perfil;
        EXPECT_EQ(combo.currentIndex(), 0);
    }
}

TEST_P(Restricciones, UnaClaseEstaEnUsoSoloConControlDeClaves)
{
    EXPECT_FALSE(RutinasDorsel::ExistenRestricciones(QStringLiteral("D")));
    fila(QStringLiteral("SI631VENTA   D02"));
    EXPECT_TRUE(RutinasDorsel::ExistenRestricciones(QStringLiteral("D")));
    EXPECT_FALSE(RutinasDorsel::ExistenRestricciones(QStringLiteral("S")));
    ControlDeClaves = false;
    EXPECT_FALSE(RutinasDorsel::ExistenRestricciones(QStringLiteral("D")));
}

// A code closed to every user is written for all of them or for none: a refused insert rolls
// back the rows already written and answers failure.
TEST_P(Restricciones, CerrarUnCodigoATodosEsTodoONada)
{
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios(4);
    usuarios[0].Nombre = QStringLiteral("VENTA");
    usuarios[1].Nombre = QStringLiteral("SUPER");
    usuarios[2].Nombre = QStringLiteral("VENTAS");
    usuarios[3].Nombre = QStringLiteral("JEFE");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                              QStringLiteral("Usuarios")));
    fila(QStringLiteral("SI631VENTAS  D07"));
    {
        // Per user: a read of its key, then its insert; VENTAS has its row already, so the
        // fifth statement is JEFE's insert.
        ConexionQueFalla falla(*ConexionGestion, 5);
        EXPECT_FALSE(RutinasDorsel::ActualizoRestriccionesUsuarios(
            QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("07")));
        ASSERT_TRUE(falla.fallo());
        EXPECT_TRUE(falla.sentencias().last().contains(QStringLiteral("INSERT")));
    }
    EXPECT_EQ(claves(), QStringList{QStringLiteral("SI631VENTAS  D07")});
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused insert is told";

    ASSERT_TRUE(RutinasDorsel::ActualizoRestriccionesUsuarios(
        QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("07")));
    EXPECT_EQ(claves(),
              (QStringList{QStringLiteral("SI631JEFE    D07"), QStringLiteral("SI631VENTA   D07"),
                           QStringLiteral("SI631VENTAS  D07")}));

    fila(QStringLiteral("SI631VENTA   D70"));
    {
        ConexionQueFalla falla(*ConexionGestion, 3);
        EXPECT_FALSE(RutinasDorsel::ActualizoRestriccionesUsuarios(
            QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("07")));
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(claves().size(), 4) << "a delete that fails keeps every row";
    ASSERT_TRUE(RutinasDorsel::ActualizoRestriccionesUsuarios(
        QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("07")));
    EXPECT_EQ(claves(), QStringList{QStringLiteral("SI631VENTA   D70")});
}

TMOX_MOTORES_DE_PRUEBA(Restricciones);

} // namespace
