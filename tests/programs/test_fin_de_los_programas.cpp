// The built programs, Tmox7 and Tmo7Tmo7, started on the demo company and driven as a user
// drives them (Piloto.cpp) to each of their ends: the main window closed after a login, a login
// refused, a users file found damaged, a company whose database does not open or whose base ini
// names no engine (the fatal end), and in the consolidator an intermediate file that does not
// open; and either program left open, a user logged in, while the company's server stops. Each
// ends as it should, with its code and the messages it owes, and with every database connection
// closed while the program could still close it: the database library has nothing to say at the
// end, and nothing dies in the program's last steps.

#include "BaseDePrueba.h"
#include "CodePage.h"
#include "EmpresaDemo.h"
#include "RecorridoDeLaDemo.h"
#include "ServidorQueCae.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <functional>

namespace {

class FinDeLosProgramas : public RecorridoDeLaDemo
{
protected:
    FinDeLosProgramas() : RecorridoDeLaDemo("fin_de_los_programas") {}
    void SetUp() override
    {
        RecorridoDeLaDemo::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *archivo : {"Tmo7Base.ini", "Tmo7Pas.dat"})
            m_originales.append({demo + QLatin1String(archivo),
                                 DemoDePrueba::contenido(demo + QLatin1String(archivo))});
    }
    // The demo's files as they were made, and none of a case's own.
    void restauro()
    {
        for (const auto &[archivo, original] : std::as_const(m_originales))
            escribo(archivo, original);
        for (const char *archivo : {"NoEsUnaBase.db", "TMO7TMO7.MDB"})
            QFile::remove(demo + QLatin1String(archivo));
    }

    // The value of the base ini's key replaced, in the file's own code page.
    void cambioBaseIni(const QString &clave, const QString &valor)
    {
        QFile f(demo + QStringLiteral("Tmo7Base.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lineas = CodePage::lineasDesdeWindows(f.readAll());
        f.close();
        bool cambiada = false;
        for (QString &l : lineas)
            if (l.startsWith(clave + QLatin1Char('='))) {
                l = clave + QLatin1Char('=') + valor;
                cambiada = true;
            }
        ASSERT_TRUE(cambiada) << clave.toStdString();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(CodePage::lineasWindows(lineas));
    }
    void escribo(const QString &archivo, const QByteArray &contenido)
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(contenido), contenido.size());
    }

    struct Fin
    {
        QProcess::ExitStatus estado = QProcess::CrashExit;
        int codigo = -1;
        QString error;
        QString diario;
    };
    QList<std::pair<QString, QByteArray>> m_originales;
    // The program started with its user, who takes the steps given.
    void empiezo(QProcess &p, const QString &programa, const QStringList &pasos)
    {
        const QString guion = dir.filePath(QStringLiteral("guion.txt"));
        QFile::remove(diario());
        escribo(guion, pasos.join(QLatin1Char('\n')).toUtf8());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("LD_PRELOAD"), QCoreApplication::applicationDirPath() +
                                                         QStringLiteral("/libtmox_piloto.so"));
        entorno.insert(QStringLiteral("TMOX_PILOTO"), guion);
        entorno.insert(QStringLiteral("TMOX_PILOTO_DIARIO"), diario());
        p.setProcessEnvironment(entorno);
        p.setWorkingDirectory(dir.path());
        p.start(programa, {});
        EXPECT_TRUE(p.waitForStarted(60000)) << programa.toStdString();
    }
    QString diario() const { return dir.filePath(QStringLiteral("diario.txt")); }
    QString leoDiario() const { return QString::fromUtf8(DemoDePrueba::contenido(diario())); }
    // How the program ended.
    Fin terminado(QProcess &p)
    {
        Fin fin;
        if (!p.waitForFinished(180000)) {
            p.kill();
            p.waitForFinished(60000);
            ADD_FAILURE() << "el programa no terminó";
        }
        fin.estado = p.exitStatus();
        fin.codigo = p.exitCode();
        fin.error = QString::fromLocal8Bit(p.readAllStandardError());
        fin.diario = leoDiario();
        return fin;
    }
    Fin corro(const QString &programa, const QStringList &pasos)
    {
        QProcess p;
        empiezo(p, programa, pasos);
        return terminado(p);
    }
    // Every step taken, the message shown, the code given, and nothing said by the database
    // library at the end.
    static void reviso(const Fin &fin, const QStringList &pasos, int codigo, const QString &dicho)
    {
        EXPECT_EQ(fin.estado, QProcess::NormalExit) << fin.error.toStdString();
        EXPECT_EQ(fin.codigo, codigo) << fin.diario.toStdString() << fin.error.toStdString();
        EXPECT_FALSE(fin.diario.contains(QStringLiteral("ATASCADO"))) << fin.diario.toStdString();
        for (const QString &paso : pasos)
            EXPECT_TRUE(fin.diario.contains(QStringLiteral("PASO ") + paso))
                << paso.toStdString() << "\n"
                << fin.diario.toStdString();
        EXPECT_TRUE(fin.diario.contains(dicho)) << fin.diario.toStdString();
        EXPECT_FALSE(fin.error.contains(QStringLiteral("QSqlDatabase"))) << fin.error.toStdString();
        EXPECT_FALSE(fin.error.contains(QStringLiteral("QSqlQuery"))) << fin.error.toStdString();
    }

    // The programs as the build lays them out beside the test programs.
    static QString programa(const char *nombre)
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../../programs/") +
               QLatin1String(nombre) + QLatin1Char('/') + QLatin1String(nombre);
    }
};

// The user's first steps in either program: the demo chosen and, when asked, DEMO's password.
QStringList pasosHastaLaDemo()
{
    return {QStringLiteral("menu|Seleccionar Empresa"),
            QStringLiteral("ventana|FRMSeleccionEmpresa"),
            QStringLiteral("fila|") + EmpresaDemo::kNombre, QStringLiteral("clic|Aceptar")};
}
QStringList entroCon(const QString &clave)
{
    return {QStringLiteral("ventana|FRMLogin"),
            QStringLiteral("combo|COMUsuario|") + EmpresaDemo::kUsuario,
            QStringLiteral("texto|TXTPassword1|") + clave, QStringLiteral("clic|CMDAceptar2")};
}

TEST_P(FinDeLosProgramas, CadaSalidaTerminaConSuCodigoYSinConexionesSueltas)
{
    struct Caso
    {
        const char *nombre;
        const char *programa;
        std::function<void()> preparo;
        QStringList pasos;
        int codigo;
        const char *dicho; // a message the user must have been shown
    };
    const QString noAbre = GetParam() == MotorDePrueba::Sqlite
                               ? demo + QStringLiteral("NoEsUnaBase.db")
                               : QStringLiteral("tmox_no_existe");
    const auto sinNada = [] {};
    const auto baseQueNoAbre = [this, noAbre] {
        escribo(demo + QStringLiteral("NoEsUnaBase.db"), QByteArray(4096, '\x5a'));
        cambioBaseIni(QStringLiteral("ARCHIVO"), noAbre);
    };
    const auto sinMotor = [this] { cambioBaseIni(QStringLiteral("BASE"), QString()); };
    const auto usuariosDaniados = [this] {
        QFile u(demo + QStringLiteral("Tmo7Pas.dat"));
        ASSERT_TRUE(u.resize(0));
    };
    const auto temporariaDaniada = [this] {
        escribo(demo + QStringLiteral("TMO7TMO7.MDB"),
                QByteArray("SQLite format 3").append(QByteArray(4080, '\x13')));
    };
    const QStringList entro = pasosHastaLaDemo() + entroCon(EmpresaDemo::kClaveUsuario);
    const QStringList equivocada = pasosHastaLaDemo() + entroCon(QStringLiteral("9999")) +
                                   QStringList{QStringLiteral("clic|CMDCancelar2")};
    const QStringList cierro{QStringLiteral("cierro")};
    const Caso casos[] = {
        {"Tmox7 entra y cierra la ventana", "Tmox7", sinNada,
         entro + QStringList{QStringLiteral("ventana|MDIMenuPrincipal")} + cierro, 0, ""},
        {"Tmox7 con la clave equivocada", "Tmox7", sinNada, equivocada + cierro, 0, ""},
        {"Tmox7 con el archivo de usuarios dañado", "Tmox7", usuariosDaniados,
         pasosHastaLaDemo() + QStringList{QStringLiteral("mensaje|incompleto o dañado|")} + cierro,
         0, "está incompleto o dañado"},
        {"Tmox7 con una base que no abre", "Tmox7", baseQueNoAbre, pasosHastaLaDemo(), 1, "Error"},
        {"Tmox7 sin tipo de base", "Tmox7", sinMotor, pasosHastaLaDemo(), 1,
         "No se ha definido el Tipo de Base de Datos"},
        {"Tmo7Tmo7 entra y cierra la ventana", "Tmo7Tmo7", sinNada, entro + cierro, 0, ""},
        {"Tmo7Tmo7 con la clave equivocada", "Tmo7Tmo7", sinNada, equivocada + cierro, 0, ""},
        {"Tmo7Tmo7 con una base que no abre", "Tmo7Tmo7", baseQueNoAbre, pasosHastaLaDemo(), 1,
         "Error"},
        {"Tmo7Tmo7 con la base temporaria dañada", "Tmo7Tmo7", temporariaDaniada,
         entro +
             QStringList{QStringLiteral("menu|Articulos"),
                         QStringLiteral("ventana|FRMActualizacionArticulos"),
                         QStringLiteral("clic|Aceptar"), QStringLiteral("ventana|FRMPathBD"),
                         QStringLiteral("clic|Aceptar"),
                         QStringLiteral("mensaje|Proceso Interrumpido|")} +
             cierro,
         0, "Temporaria"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case on the demo's files as they were made.
        restauro();
        c.preparo();
        ASSERT_FALSE(HasFatalFailure());
        reviso(corro(programa(c.programa), c.pasos), c.pasos, c.codigo, QString::fromUtf8(c.dicho));
    }
}

TMOX_MOTORES_DE_PRUEBA(FinDeLosProgramas);

// The server of the company stops (as a power cut stops it) while either program is open, a user
// logged in, the consolidator's intermediate file open too; the user then closes the main window,
// whose exit writes to the company, unless the program met the loss first: the program tells the
// user that the connection with the database was lost and takes its fatal end, every connection
// closed before it ends.
class FinSinServidor : public ServidorQueCae, public FinDeLosProgramas
{
protected:
    // The demo audits its users' entries and exits, so that the exit writes to the company.
    void auditoLaDemo()
    {
        clsConexion cn;
        base->configuro(cn);
        cn.MostrarErrores = false;
        ASSERT_TRUE(cn.OpenDB(QStringLiteral("Prueba"))) << cn.ErrDescription().toStdString();
        ASSERT_TRUE(cn.Execute(QStringLiteral("UPDATE TABLAS SET FUNCION = SUBSTR(RPAD(FUNCION, "
                                              "100), 1, 68) || 'S' || SUBSTR(RPAD(FUNCION, 100), "
                                              "70) WHERE CLAVE = 'SI00106'")))
            << cn.ErrDescription().toStdString();
        cn.CloseDB();
    }
};

TEST_P(FinSinServidor, ElProgramaAbiertoSinServidorLoDiceYTerminaSinConexionesSueltas)
{
    ASSERT_NE(Servidor(), nullptr);
    const QString caido = dir.filePath(QStringLiteral("caido"));
    struct Caso
    {
        const char *programa;
        QStringList antes; // what the user does with the server up; its last step says it is done
    };
    const QStringList entro = pasosHastaLaDemo() + entroCon(EmpresaDemo::kClaveUsuario);
    const Caso casos[] = {
        {"Tmox7", entro + QStringList{QStringLiteral("habilitado|Stock")}},
        {"Tmo7Tmo7",
         entro + QStringList{QStringLiteral("menu|Articulos"),
                             QStringLiteral("ventana|FRMActualizacionArticulos"),
                             QStringLiteral("clic|Aceptar"), QStringLiteral("ventana|FRMPathBD"),
                             QStringLiteral("clic|Aceptar"),
                             QStringLiteral("mensaje|No se ha encontado la tabla|"),
                             QStringLiteral("habilitado|Articulos")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.programa);
        restauro();
        QFile::remove(caido);
        ASSERT_NO_FATAL_FAILURE(auditoLaDemo());
        // An intermediate file that opens and holds no table: the step ends at once, its file
        // left open.
        escribo(demo + QStringLiteral("TMO7TMO7.MDB"), {});
        const QStringList pasos =
            c.antes + QStringList{QStringLiteral("espero|") + caido, QStringLiteral("cierro")};
        QProcess p;
        empiezo(p, programa(c.programa), pasos);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return leoDiario().contains(QStringLiteral("PASO ") + c.antes.constLast()) ||
                       p.state() == QProcess::NotRunning;
            },
            120000))
            << leoDiario().toStdString();
        ASSERT_EQ(p.state(), QProcess::Running) << leoDiario().toStdString();
        // Down and up again: the program's session is gone all the same, and the next case finds
        // the server.
        ASSERT_TRUE(Servidor()->Caigo()) << Servidor()->motivo().toStdString();
        ASSERT_TRUE(Servidor()->Arranco()) << Servidor()->motivo().toStdString();
        escribo(caido, {});
        // The program may meet the loss before the user closes its window (a write of its own
        // that travelled after the login): it ends there all the same.
        reviso(terminado(p), c.antes, 1,
               QStringLiteral("Se perdió la conexión con la base de datos."));
    }
}

INSTANTIATE_TEST_SUITE_P(, FinSinServidor, testing::Values(MotorDePrueba::Postgres), NombreDeMotor);

} // namespace
