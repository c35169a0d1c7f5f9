// The base ini editor: each engine it offers written and read back by the company opening's
// reader, the stored database passwords that never reach a widget, the administrator and
// master passwords, the accounting section and the company list.

#include "ArchivoEmpresas.h"
#include "ArchivoIni.h"
#include "BaseIni.h"
#include "ConfiguracionBaseIni.h"
#include "DialogosDePrueba.h"
#include "FRMConfigurarBaseIni.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "NombresDePrueba.h"
#include "RutinasBaseDatos.h"
#include "UltimaEmpresaUsuario.h"
#include "Ventanas.h"
#include "VentanasConfiguracion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace {

class EditorBaseIni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("config/Tmox7.ini")).toLocal8Bit());
        m_lista = m_dir.path() + QStringLiteral("/lista/");
        ASSERT_TRUE(QDir().mkpath(empresa()));
        RutinasGenerales::FijoDirectorioEmpresas(m_lista);
        escribo(m_lista + QStringLiteral("Tmo7Emp.dat"),
                "Otra," + m_lista.toUtf8() + "otra/\r\nUno," + empresa().toUtf8() + "\r\n");
        ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("Uno"));
    }
    void TearDown() override { qunsetenv("TMOX_REGISTRO"); }

    QString empresa() const { return m_lista + QStringLiteral("uno/"); }
    QString baseIni() const { return empresa() + QStringLiteral("Tmo7Base.ini"); }

    static void escribo(const QString &ruta, const QByteArray &contenido)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QByteArray bytes() const
    {
        QFile f(baseIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A users file whose ADMIN password is the value given (0: none), as the users file's own
    // reader takes its header.
    void usuarios(double clave) const
    {
        QByteArray cabecera(2324 * 2, '\0');
        const double le = qToLittleEndian(clave);
        std::memcpy(cabecera.data() + 62, &le, 8);
        escribo(empresa() + QStringLiteral("Tmo7Pas.dat"), cabecera);
    }

    template <class T> static T *control(FRMConfigurarBaseIni &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static void acepto(FRMConfigurarBaseIni &v, const QString &clave)
    {
        control<QTabWidget>(v, "SSTab1")->setCurrentIndex(1);
        control<QLineEdit>(v, "TXTPassword0")->setText(clave);
        control<QPushButton>(v, "CMDAceptar")->click();
    }
    // Every text that the window shows or holds in an editable control.
    static QStringList textosVisibles(FRMConfigurarBaseIni &v)
    {
        QStringList t;
        for (const QLineEdit *e : v.findChildren<QLineEdit *>())
            t << e->text() << e->placeholderText();
        for (const QLabel *l : v.findChildren<QLabel *>())
            t << l->text();
        for (const QComboBox *c : v.findChildren<QComboBox *>())
            t << c->currentText();
        return t;
    }

    QTemporaryDir m_dir;
    QString m_lista;
    DialogosDePrueba dialogos;
};

// --- Each engine, written and read back ---------------------------------------------------------

struct CasoMotor
{
    const char *nombre;
    const char *tipoDeBase; // as the opening reads it
    const char *concatenacion;
    const char *fecha;
    const char *formato;
    const char *deleteFrom;
    bool grillaPropia; // the grids get a dialect of their own
};

bool operator==(const BaseIni::DialectoConexion &a, const BaseIni::DialectoConexion &b)
{
    return a.WildCard == b.WildCard && a.EntrecomilladorFecha == b.EntrecomilladorFecha &&
           a.Concatenacion == b.Concatenacion && a.FormatoFecha == b.FormatoFecha;
}

class MotoresDelEditor : public EditorBaseIni, public ::testing::WithParamInterface<CasoMotor>
{
};

TEST_P(MotoresDelEditor, LoQueSeGrabaEsLoQueLaAperturaLee)
{
    const CasoMotor &caso = GetParam();
    // Keys the editor does not know stay where they are.
    escribo(baseIni(), "[DATABASE]\r\nE-MAIL=soporte@empresa.example\r\nBASE=Access\r\n"
                       "[COLORDEFONDO]\r\nJUAN=255\r\n");
    FRMConfigurarBaseIni v;
    control<QComboBox>(v, "COMBaseDatos0")->setCurrentText(QString::fromUtf8(caso.nombre));
    control<QLineEdit>(v, "TXTNombre0")->setText(QStringLiteral("empresa.db"));
    acepto(v, QStringLiteral("283716"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty())
        << (dialogos.mostrados().isEmpty() ? "" : dialogos.mostrados().first().texto.toStdString());

    const QByteArray b = bytes();
    EXPECT_TRUE(b.startsWith("[DATABASE]\r\nE-MAIL=soporte@empresa.example\r\nBASE="));
    EXPECT_FALSE(QByteArray(b).replace("\r\n", "").contains('\n')) << "every line ends in CR LF";
    EXPECT_EQ(ArchivoIni::claves(baseIni(), QStringLiteral("DATABASE")),
              QStringList({"E-MAIL",           "BASE",         "ARCHIVO",
                           "CONEXION",         "SERVER",       "PROVEEDOR",
                           "USUARIO",          "SYSTEMMDW",    "CURSOR",
                           "WILDCAR",          "FECHA",        "CONCATENACION",
                           "DELETE_FROM",      "FORMATOFECHA", "CURSORDATA",
                           "WILDCARDATA",      "FECHADATA",    "CONCATENACIONDATA",
                           "FORMATOFECHADATA", "USARDAO",      "TRANSACCIONES",
                           "VERSIONBASE",      "TRAZASELECT",  "TRAZAINSERT",
                           "TRAZAUPDATE",      "TRAZADELETE"}));
    EXPECT_EQ(ArchivoIni::leo(baseIni(), QStringLiteral("COLORDEFONDO"), QStringLiteral("JUAN")),
              QStringLiteral("255"));

    const auto leida = BaseIni::LeoBaseIni(empresa());
    ASSERT_TRUE(leida.has_value());
    EXPECT_EQ(leida->TipoDeBase, QString::fromLatin1(caso.tipoDeBase));
    EXPECT_EQ(leida->DialectoGestion.Concatenacion, QString::fromLatin1(caso.concatenacion));
    EXPECT_EQ(leida->DialectoGestion.EntrecomilladorFecha, QString::fromLatin1(caso.fecha));
    EXPECT_EQ(leida->DialectoGestion.FormatoFecha, QString::fromLatin1(caso.formato));
    EXPECT_EQ(leida->DeleteFrom, QString::fromLatin1(caso.deleteFrom));
    EXPECT_EQ(leida->DialectoData == leida->DialectoGestion, !caso.grillaPropia);
    EXPECT_FALSE(leida->Contabilidad.has_value());
    EXPECT_EQ(ArchivoIni::leo(baseIni(), QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE")),
              QStringLiteral("Sin Conexion"));
}

INSTANTIATE_TEST_SUITE_P(
    CadaMotor, MotoresDelEditor,
    ::testing::Values(
        CasoMotor{"Access", "ACCESS", "&", "#", "MM/DD/YYYY", "DELETE * FROM", false},
        CasoMotor{"Access Atachado", "ACCESS ATACHADO", "&", "#", "MM/DD/YYYY", "DELETE * FROM",
                  false},
        CasoMotor{"SQL Server", "SQL SERVER", "+", "'", "TS", "DELETE FROM", true},
        CasoMotor{"Oracle", "ORACLE", "||", "'", "TO_DATE", "DELETE FROM", true},
        CasoMotor{"Oracle 10g", "ORACLE 10G", "||", "'", "TO_DATE", "DELETE FROM", true},
        CasoMotor{"Sybase Anywhere", "SYBASE ANYWHERE", "+", "'", "YYYY/MM/DD", "DELETE FROM",
                  true},
        CasoMotor{"Sybase Enterprise", "SYBASE ENTERPRISE", "+", "'", "YYYY/MM/DD", "DELETE FROM",
                  true},
        CasoMotor{"MySQL", "MYSQL", "+", "'", "YYYY-MM-DD", "DELETE FROM", true},
        CasoMotor{"MySQL UNIX", "MYSQL UNIX", "+", "'", "YYYY-MM-DD", "DELETE FROM", true},
        CasoMotor{"PostgreSQL", "POSTGRESQL", "||", "'", "YYYY-MM-DD", "DELETE FROM", true},
        CasoMotor{"DB2 Express", "DB2 EXPRESS", "||", "'", "YYYY-MM-DD", "DELETE FROM", true},
        CasoMotor{"SQLite", "SQLITE", "||", "'", "YYYY-MM-DD", "DELETE FROM", false},
        CasoMotor{"InterBase", "INTERBASE", "+", "'", "MM-DD-YYYY", "DELETE FROM", true}),
    NombreDeCaso());

// --- Stored passwords -------------------------------------------------------------------------

TEST_F(EditorBaseIni, LaClaveGuardadaNoLlegaANingunaCajaYSoloSeCambiaSiSeTeclea)
{
    escribo(baseIni(),
            "[DATABASE]\r\nBASE=PostgreSQL\r\nPWD=" +
                RutinasBaseDatos::CodificoClave(QStringLiteral("s3creta"), true).toLatin1() +
                "\r\n");
    const QString cifrada = RutinasBaseDatos::CodificoClave(QStringLiteral("s3creta"), true);
    {
        FRMConfigurarBaseIni v;
        QLineEdit *clave = control<QLineEdit>(v, "TXTPasswordBD0");
        EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
        EXPECT_EQ(control<QLineEdit>(v, "TXTPassword0")->echoMode(), QLineEdit::Password);
        for (const QString &t : textosVisibles(v)) {
            EXPECT_FALSE(t.contains(QLatin1String("s3creta"))) << t.toStdString();
            EXPECT_FALSE(!cifrada.isEmpty() && t.contains(cifrada)) << t.toStdString();
        }
        // An empty box keeps the stored password.
        acepto(v, QStringLiteral("283716"));
        EXPECT_EQ(BaseIni::LeoBaseIni(empresa())->Gestion.Password, QStringLiteral("s3creta"));

        // A typed one replaces it, and the box is empty again afterwards.
        clave->setText(QStringLiteral("otra clave"));
        acepto(v, QStringLiteral("283716"));
        EXPECT_EQ(BaseIni::LeoBaseIni(empresa())->Gestion.Password, QStringLiteral("otra clave"));
        EXPECT_TRUE(clave->text().isEmpty());

        // Clearing it is asked for.
        control<QCheckBox>(v, "CHKBorroClave0")->setChecked(true);
        acepto(v, QStringLiteral("283716"));
    }
    EXPECT_TRUE(BaseIni::LeoBaseIni(empresa())->Gestion.Password.isEmpty());
    EXPECT_EQ(ArchivoIni::leo(baseIni(), QStringLiteral("DATABASE"), QStringLiteral("PWD")),
              QString());
}

// --- Who may write ------------------------------------------------------------------------------

TEST_F(EditorBaseIni, LaClaveDelAdministradorOLaMaestraPermitenGrabar)
{
    const struct
    {
        const char *nombre;
        double admin; // < 0: no users file
        const char *tecleada;
        bool graba;
    } casos[] = {
        {"sin archivo de usuarios, la maestra", -1, "283716", true},
        {"sin archivo de usuarios, nada tecleado", -1, "", false},
        {"sin archivo de usuarios, otra clave", -1, "1234", false},
        {"admin sin clave, nada tecleado", 0, "", true},
        {"admin con clave, la suya", 4321, "04321", true},
        {"admin con clave, la maestra", 4321, "000283716", true},
        {"admin con clave, otra", 4321, "4322", false},
        {"admin con clave, nada tecleado", 4321, "", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QFile::remove(baseIni());
        QFile::remove(empresa() + QStringLiteral("Tmo7Pas.dat"));
        if (caso.admin >= 0)
            usuarios(caso.admin);
        dialogos.olvido();
        FRMConfigurarBaseIni v;
        acepto(v, QString::fromLatin1(caso.tecleada));
        EXPECT_EQ(QFile::exists(baseIni()), caso.graba);
        if (!caso.graba) {
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Contraseña incorrecta"))
                << dialogos.mostrados().first().texto.toStdString();
            EXPECT_EQ(control<QTabWidget>(v, "SSTab1")->currentIndex(), 1);
        }
    }
}

TEST_F(EditorBaseIni, UnArchivoQueNoSePuedeEscribirSeInforma)
{
    // A folder that is a regular file cannot take a base ini, not even for the superuser.
    const QString noCarpeta = m_lista + QStringLiteral("archivo");
    escribo(noCarpeta, "x");
    escribo(m_lista + QStringLiteral("Tmo7Emp.dat"), "Uno," + noCarpeta.toUtf8() + "/\r\n");
    {
        FRMConfigurarBaseIni v;
        acepto(v, QStringLiteral("283716"));
    }
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(QStringLiteral("No se pudo grabar")));
    QFile f(noCarpeta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("x"));
}

// --- Two workstations -----------------------------------------------------------------------

// Two workstations edit the same base ini at once, each in its editor; the second saves
// first. A key only one of them changed is kept from each; the same key changed by both
// refuses the first's save with the message, nothing written, and the editor keeps what was
// typed, or on Yes shows the file as it is now.
TEST_F(EditorBaseIni, DosPuestosQueGrabanLaBaseIniALaVezNoPierdenElCambioDelOtro)
{
    const struct
    {
        const char *nombre;
        const char *mio; // the box this workstation changes, its section and key
        const char *seccion;
        const char *clave;
        const char *suyo; // and the other's
        const char *suSeccion;
        const char *suClave;
    } casos[] = {
        {"cada uno otro valor", "TXTServer0", "DATABASE", "SERVER", "TXTUsuario0", "DATABASE",
         "USUARIO"},
        {"el de la contabilidad y el de la empresa", "TXTDSN1", "CONTABILIDAD", "CONEXION",
         "TXTServer0", "DATABASE", "SERVER"},
        {"el mismo valor", "TXTServer0", "DATABASE", "SERVER", "TXTServer0", "DATABASE", "SERVER"},
    };
    const auto valor = [this](const char *seccion, const char *clave) {
        return ArchivoIni::leo(baseIni(), QLatin1String(seccion), QLatin1String(clave), QString());
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        escribo(baseIni(), "[DATABASE]\r\nBASE=PostgreSQL\r\nSERVER=srv\r\nUSUARIO=tmox\r\n"
                           "[CONTABILIDAD]\r\nBASE=PostgreSQL\r\nCONEXION=dsn\r\n");
        FRMConfigurarBaseIni mio;
        FRMConfigurarBaseIni suyo;
        control<QLineEdit>(mio, caso.mio)->setText(QStringLiteral("mio"));
        control<QLineEdit>(suyo, caso.suyo)->setText(QStringLiteral("suyo"));
        acepto(suyo, QStringLiteral("283716"));
        ASSERT_EQ(valor(caso.suSeccion, caso.suClave), QStringLiteral("suyo"));
        const bool mismo = QLatin1String(caso.mio) == QLatin1String(caso.suyo);
        dialogos.olvido();
        if (mismo)
            dialogos.respondo(Dialogos::Respuesta::No);
        acepto(mio, QStringLiteral("283716"));
        EXPECT_EQ(valor(caso.suSeccion, caso.suClave), QStringLiteral("suyo"))
            << "the other's change was undone";
        if (!mismo) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(valor(caso.seccion, caso.clave), QStringLiteral("mio"));
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("Otro puesto modificó el valor SERVER de la sección DATABASE del "
                                 "archivo Tmo7Base.ini mientras lo editaba: no se grabó nada.\n\n"
                                 "¿Desea leerlo de nuevo? Lo que escribió se descarta."));
        EXPECT_EQ(control<QLineEdit>(mio, caso.mio)->text(), QStringLiteral("mio"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        acepto(mio, QStringLiteral("283716"));
        EXPECT_EQ(control<QLineEdit>(mio, caso.mio)->text(), QStringLiteral("suyo"));
        EXPECT_EQ(valor(caso.seccion, caso.clave), QStringLiteral("suyo"));
        // Read again, the editor saves over the file as it is now.
        control<QLineEdit>(mio, caso.mio)->setText(QStringLiteral("mio"));
        dialogos.olvido();
        acepto(mio, QStringLiteral("283716"));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(valor(caso.seccion, caso.clave), QStringLiteral("mio"));
    }
}

// --- The accounting section and the list ---------------------------------------------------

TEST_F(EditorBaseIni, SinConexionEnCualquierLetraNoConectaYDesmarcarlaVaciaLaSeccion)
{
    escribo(baseIni(), "[DATABASE]\r\nBASE=PostgreSQL\r\nSERVER=srv\r\n[CONTABILIDAD]\r\n"
                       "BASE=sin conexion\r\nCONEXION=dsn contable\r\nSERVER=viejo\r\nPWD=x\r\n");
    FRMConfigurarBaseIni v;
    QCheckBox *conectar = control<QCheckBox>(v, "CHKConectarContabilidad");
    ASSERT_FALSE(conectar->isChecked());
    // Ticking copies the company's server and keeps the accounting connection text.
    conectar->click();
    EXPECT_EQ(control<QLineEdit>(v, "TXTServer1")->text(), QStringLiteral("srv"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTDSN1")->text(), QStringLiteral("dsn contable"));
    acepto(v, QStringLiteral("283716"));
    EXPECT_EQ(ArchivoIni::leo(baseIni(), QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE")),
              QStringLiteral("PostgreSQL"));
    EXPECT_TRUE(BaseIni::LeoBaseIni(empresa())->Contabilidad.has_value());

    // Clearing it and accepting leaves the section without a connection.
    control<QTabWidget>(v, "SSTab1")->setCurrentIndex(2);
    conectar->click();
    acepto(v, QStringLiteral("283716"));
    for (const char *clave : {"CONEXION", "SERVER", "PWD"})
        EXPECT_EQ(
            ArchivoIni::leo(baseIni(), QStringLiteral("CONTABILIDAD"), QString::fromLatin1(clave)),
            QString())
            << clave;
    EXPECT_EQ(ArchivoIni::leo(baseIni(), QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE")),
              QStringLiteral("Sin Conexion"));
    EXPECT_FALSE(BaseIni::LeoBaseIni(empresa())->Contabilidad.has_value());
}

// Ticking the accounting box without typing the company's password gives the accounting
// connection the company's stored one, which no box shows; a password typed for it is its own.
TEST_F(EditorBaseIni, LaContabilidadTildadaTomaLaClaveGuardadaDeLaEmpresa)
{
    escribo(baseIni(),
            "[DATABASE]\r\nBASE=PostgreSQL\r\nSERVER=srv\r\nPWD=" +
                RutinasBaseDatos::CodificoClave(QStringLiteral("s3creta"), true).toLatin1() +
                "\r\n[CONTABILIDAD]\r\nBASE=Sin Conexion\r\n");
    FRMConfigurarBaseIni v;
    QCheckBox *conectar = control<QCheckBox>(v, "CHKConectarContabilidad");
    conectar->click();
    acepto(v, QStringLiteral("283716"));
    ASSERT_TRUE(BaseIni::LeoBaseIni(empresa())->Contabilidad.has_value());
    EXPECT_EQ(BaseIni::LeoBaseIni(empresa())->Contabilidad->Password, QStringLiteral("s3creta"));
    EXPECT_EQ(BaseIni::LeoBaseIni(empresa())->Gestion.Password, QStringLiteral("s3creta"));

    QLineEdit *contable = control<QLineEdit>(v, "TXTPasswordBD1");
    control<QTabWidget>(v, "SSTab1")->setCurrentIndex(2);
    contable->setFocus();
    QTest::keyClicks(contable, QStringLiteral("propia"));
    acepto(v, QStringLiteral("283716"));
    EXPECT_EQ(BaseIni::LeoBaseIni(empresa())->Contabilidad->Password, QStringLiteral("propia"));
    EXPECT_EQ(BaseIni::LeoBaseIni(empresa())->Gestion.Password, QStringLiteral("s3creta"));
}

TEST_F(EditorBaseIni, LaUltimaEmpresaVaPrimeraYUnArchivoVacioRecibeLasModelo)
{
    {
        FRMConfigurarBaseIni v;
        GrillaArreglo *tabla = control<GrillaArreglo>(v, "Tabla");
        ASSERT_EQ(tabla->CantidadFilas(), 2);
        EXPECT_EQ(tabla->Texto(0, 0), QStringLiteral("Uno"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Configurar Conexión a la Base de Datos [Uno]"));
        // A missing base ini shows Access with its defaults.
        EXPECT_EQ(control<QComboBox>(v, "COMBaseDatos0")->currentText(), QStringLiteral("Access"));
        EXPECT_TRUE(control<QLineEdit>(v, "TXTUsuario0")->text().isEmpty());
        EXPECT_FALSE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    }
    escribo(m_lista + QStringLiteral("Tmo7Emp.dat"), {});
    FRMConfigurarBaseIni v;
    GrillaArreglo *tabla = control<GrillaArreglo>(v, "Tabla");
    ASSERT_EQ(tabla->CantidadFilas(), 2);
    EXPECT_EQ(tabla->Texto(0, 0), QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(tabla->Texto(1, 0), QStringLiteral("Empresa Modelo Con Talle"));
}

// The company list is the grid toolkit's: sorted by a heading, searched by a first letter,
// entered by a double click, with the toolkit's menu and the layout its user saved.
TEST_F(EditorBaseIni, LaListaDeEmpresasEsUnaGrillaConSuMenuYSuDisenio)
{
    const QString titulo = QStringLiteral("Configurar Conexión a la Base de Datos [");
    const int ancho = 5400;
    int disenado = 0;
    {
        FRMConfigurarBaseIni v;
        v.show();
        GrillaArreglo *tabla = control<GrillaArreglo>(v, "Tabla");
        QTableView *vista = tabla->Vista();
        disenado = tabla->Columna(1).Width;

        // Every sort chooses the first row again, though it keeps its number.
        QHeaderView *titulos = vista->horizontalHeader();
        const QPoint empresa(titulos->sectionViewportPosition(0) + 5, titulos->height() / 2);
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, empresa);
        EXPECT_EQ(tabla->Texto(0, 0), QStringLiteral("Otra"));
        EXPECT_EQ(v.windowTitle(), titulo + QStringLiteral("Otra]"));
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, empresa);
        EXPECT_EQ(tabla->Texto(0, 0), QStringLiteral("Uno"));
        EXPECT_EQ(v.windowTitle(), titulo + QStringLiteral("Uno]"));

        vista->setFocus();
        QTest::keyClick(vista, Qt::Key_O);
        EXPECT_EQ(tabla->FilaActual(), 1);
        EXPECT_EQ(v.windowTitle(), titulo + QStringLiteral("Otra]"));

        // The context-menu key opens the toolkit's menu, as the right button does.
        QString menu;
        EligoDelProximoMenu(QStringLiteral("ninguna"), menu);
        QTest::keyClick(vista, Qt::Key_Menu);
        EXPECT_EQ(menu, QStringLiteral("PopUpGrilla"));
        GuardoAnchoDesdeSuMenu(*tabla, 1, ancho, QStringLiteral("ConfigurarBaseIni"), dialogos);

        vista->doubleClicked(vista->model()->index(0, 0));
        EXPECT_EQ(control<QTabWidget>(v, "SSTab1")->currentIndex(), 1);
    }
    FRMConfigurarBaseIni v;
    EXPECT_NE(disenado, ancho);
    EXPECT_EQ(control<GrillaArreglo>(v, "Tabla")->Columna(1).Width, ancho);
}

// The database's settings are taller than a small screen: the editor fits the screen with its
// buttons in view, its settings scrolled.
TEST_F(EditorBaseIni, CabeEnLaPantallaConSusBotones)
{
    FRMConfigurarBaseIni v;
    v.show();
    control<QTabWidget>(v, "SSTab1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QRect pantalla = v.screen()->availableGeometry();
    EXPECT_TRUE(pantalla.contains(v.frameGeometry()))
        << v.frameGeometry().height() << " > " << pantalla.height();
    for (const char *boton : {"CMDAceptar", "CMDCancelar"}) {
        const QPushButton *b = control<QPushButton>(v, boton);
        EXPECT_TRUE(pantalla.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << boton;
    }
    // The last setting is reached by scrolling to it.
    QLineEdit *clave = control<QLineEdit>(v, "TXTPassword0");
    clave->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(clave->visibleRegion().isEmpty());
}

TEST_F(EditorBaseIni, MySQLQuitaTransaccionesYAccessVuelveATildarDAO)
{
    FRMConfigurarBaseIni v;
    QComboBox *motor = control<QComboBox>(v, "COMBaseDatos0");
    QCheckBox *transacciones = control<QCheckBox>(v, "CHKTransacciones0");
    QCheckBox *dao = control<QCheckBox>(v, "CHKUsarDAO0");
    transacciones->setChecked(true);
    motor->setCurrentText(QStringLiteral("MySQL"));
    EXPECT_FALSE(transacciones->isChecked());
    EXPECT_FALSE(dao->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(v, "CHKSeguridad0")->isEnabled());
    motor->setCurrentText(QStringLiteral("Access"));
    EXPECT_TRUE(dao->isEnabled());
    EXPECT_TRUE(dao->isChecked());
}

// --- The File menu ------------------------------------------------------------------------------

TEST_F(EditorBaseIni, LosItemsDeArchivoSiguenElRegistroDeSusVentanas)
{
    VentanasConfiguracion::Registro();
    MDIMenuPrincipal v;
    ASSERT_TRUE(v.Cargada());
    const struct
    {
        int item;
        const char *texto;
        bool disponible;
    } casos[] = {
        {2, "&Agregar Empresa", true},
        {5, "&Usuarios y Contraseñas", Ventanas::Registrado(QStringLiteral("FRMPassword"))},
        {9, "Configurar Conexión a la &Base de Datos", true}};
    for (const auto &caso : casos) {
        QAction *a = v.Item(1, caso.item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(caso.texto));
        EXPECT_EQ(MDIMenuPrincipal::Disponible(a), caso.disponible) << caso.texto;
    }
}

} // namespace
