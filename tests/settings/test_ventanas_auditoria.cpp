// The audit viewer and the user-department relation offscreen, on SQLite and on PostgreSQL:
// the filters chosen in the lists reach the grid as bound values, the table panel reads a
// table's own stamps, and a relation is created, reduced and deleted through the window with
// apostrophes in its names.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMAuditoria.h"
#include "FRMRelacionUsuarioDepartamentos.h"
#include "FocoDePrueba.h"
#include "ListaDeSeleccion.h"
#include "PerfilUsuario.h"
#include "RelacionUsuarioDepartamento.h"
#include "RotulosDePrueba.h"

#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Both windows are tested against a company database with two users on file, ANA and O'NEIL, the
// second chosen for its apostrophe. The audit tests insert rows directly, choose filters by code
// in the lists and count what reaches the grid. The relation test goes through the window's
// buttons and reads the stored sectors back through RelacionUsuarioDepartamento.
// DirectorioEmpresaActual is a global that must point to the test company's folder before the
// users' file is written and is cleared afterwards.
class VentanasDeUsuarios : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this one by itself, and the code
        // below relies on the base being ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        QList<ArchivoUsuarios::Usuario> usuarios(2);
        usuarios[0].Nombre = QStringLiteral("ANA");
        usuarios[0].NombreCompleto = QStringLiteral("Ana Pérez");
        usuarios[1].Nombre = QStringLiteral("O'NEIL");
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, {}, usuarios,
                                                  QStringLiteral("U")));
    }
    void TearDown() override
    {
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }
    // Values are bound, so O'NEIL needs no escaping. CLAVE is a fixed filler that the tests do not
    // look at.
    void audita(const QDateTime &fecha, const char *usuario, const char *menu,
                const char *operacion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral(
                "INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE) VALUES (?,?,?,?,?)"),
            {QString::fromLatin1(usuario), fecha, QString::fromLatin1(menu),
             QString::fromLatin1(operacion), QStringLiteral("k")}));
    }
    // The code is what follows the first semicolon of an entry: "Ana;ANA" would match "ANA". The
    // cast is unchecked, so the combo passed must really be a ComboMultiColumna. A missing code is
    // reported as a failure and the selection stays as it was.
    static void elijo(QComboBox *combo, const QString &codigo)
    {
        auto *c = static_cast<ComboMultiColumna *>(combo);
        for (int i = 0; i < c->count(); ++i)
            if (c->List(i).section(u';', 1) == codigo) {
                c->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no entry " << codigo.toStdString();
    }
};

TEST_P(VentanasDeUsuarios, AuditoriaFiltradaYCambiosDeUnaTabla)
{
    // Yesterday at ten is in the past at whatever hour the test runs, and well within the last 30
    // days.
    const QDateTime ayer = QDateTime(QDate::currentDate().addDays(-1), QTime(10, 0));
    audita(ayer, "ANA", "PT", "3");
    audita(ayer.addSecs(60), "O'NEIL", "PT", "3");
    audita(ayer.addSecs(120), "ANA", "PT", "2");
    // This row is 41 days old and the one before has operation 2, so the filter by menu PT and
    // operation 3 leaves two of the four.
    audita(ayer.addDays(-40), "ANA", "PT", "3");
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,FECMODI,USRMODI) VALUES (?,?,?)"),
        {QStringLiteral("1001"), ayer, QStringLiteral("O'NEIL")}));
    FRMAuditoria v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(v.Tabla(0)->CantidadFilas(), 0) << "nothing runs at start";
    elijo(v.COMMenu(), QStringLiteral("PT"));
    ASSERT_EQ(v.COMOperacion()->count(), 8);
    elijo(v.COMOperacion(), QStringLiteral("3"));
    v.Ejecutar(0);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    ASSERT_EQ(v.Tabla(0)->CantidadFilas(), 2) << "the last 30 days, operation 3";
    // O'NEIL's row was stamped one minute after ANA's, so it comes first.
    EXPECT_EQ(v.Tabla(0)->Texto(0, 1).trimmed(), QStringLiteral("O'NEIL")) << "newest first";
    elijo(v.COMUsuario(0), QStringLiteral("O'NEIL"));
    v.Ejecutar(0);
    EXPECT_EQ(v.Tabla(0)->CantidadFilas(), 1);
    v.Cancelar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0) << "cancel on a result tab goes back";

    elijo(v.COMTablas(1), QStringLiteral("PLANCTAS"));
    elijo(v.COMUsuario(1), QStringLiteral("O'NEIL"));
    // The index picks the panel: 0 fills its grid and shows tab 1, while 1 reads the table's own
    // FECMODI and USRMODI stamps and shows tab 2.
    v.Ejecutar(1);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_EQ(v.Tabla(1)->CantidadFilas(), 1);
}

TEST_P(VentanasDeUsuarios, UnaFechaInvalidaSeRechazaCadaVezQueSeDejaSuCampo)
{
    FRMAuditoria v;
    // Rejection happens on leaving a field, which depends on real focus changes, and those need an
    // active window.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    for (int panel = 0; panel < 2; ++panel) {
        v.TABDatos()->setCurrentIndex(0);
        // The text stands for 31 February 2026, eight digits in the right form but no such day.
        for (EditFecha *campo : {v.TXTDesdeFecha(panel), v.TXTHastaFecha(panel)})
            FocoDePrueba::SeRechazaCadaVez(dialogos, *campo, QStringLiteral("31022026"),
                                           QStringLiteral("Fecha inválida"));
    }
}

TEST_P(VentanasDeUsuarios, RelacionNuevaModificadaYEliminada)
{
    // The first five characters are the prefix and the rest is the code: SI781 gives department
    // D'01, SI751 gives sectors 00001 and S'002. The window reads them when it is built, so they
    // go in first.
    for (const auto &[clave, alfa] :
         {std::pair{"SI781D'01", "Compras"}, {"SI75100001", "Norte"}, {"SI751S'002", "Sur"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES (?,?,?)"),
            {QString::fromLatin1(clave), QString::fromLatin1(alfa), QString::fromLatin1(alfa)}));
    FRMRelacionUsuarioDepartamentos v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    v.COMUsuario()->setCurrentIndex(v.COMUsuario()->findText(QStringLiteral("O'NEIL")));
    v.COMDepartamento()->setValor(QStringLiteral("D'01"));
    v.Continuar();
    ASSERT_TRUE(v.CMDAceptar()->isEnabled());
    dialogos.olvido();
    // Accepting with no sector marked must be refused with a message.
    v.Aceptar();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se ha seleccionado Ningún Sector."));
    v.LSTSectores()->setSelected(0, true);
    v.LSTSectores()->setSelected(1, true);
    v.Aceptar();
    EXPECT_EQ(
        RelacionUsuarioDepartamento::Sectores(QStringLiteral("O'NEIL"), QStringLiteral("D'01")),
        (QStringList{QStringLiteral("00001"), QStringLiteral("S'002")}));
    dialogos.olvido();
    // The pair was stored just above, so trying to start it again as new is refused.
    v.Continuar();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Ya existe la Relacion Usuario/Departamento"));
    v.Cancelar();
    // The grid has one row for each sector of the relation, hence two.
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 2);
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("M"));
    // Modifying opens with the stored sectors already marked; unmarking 00001 and accepting must
    // remove only that one.
    EXPECT_TRUE(v.LSTSectores()->Selected(0));
    v.LSTSectores()->setSelected(0, false);
    v.Aceptar();
    EXPECT_EQ(
        RelacionUsuarioDepartamento::Sectores(QStringLiteral("O'NEIL"), QStringLiteral("D'01")),
        QStringList{QStringLiteral("S'002")});
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    v.Tabla()->setFilaActual(0);
    // The answer is ready before the deletion starts, as any question is put inside Procesar.
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_TRUE(
        RelacionUsuarioDepartamento::Sectores(QStringLiteral("O'NEIL"), QStringLiteral("D'01"))
            .isEmpty());
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
}

// Runs each of the tests above once per engine.
TMOX_MOTORES_DE_PRUEBA(VentanasDeUsuarios);

} // namespace
