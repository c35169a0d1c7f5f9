// The schema upgrade over the companies of the company list: each chosen company opened in
// turn and stamped in its own database, the model folder found under the list's folder, a
// company that does not open and one whose user is barred passed over with a message, and the
// company open before open again at the end.

#include "ActualizacionEmpresas.h"
#include "AperturaEmpresa.h"
#include "ArchivoEmpresas.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "PerfilUsuario.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "VersionesEsquema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture builds a company list in a temporary folder: three companies with a database of
// their own and one whose folder does not exist. Which company is open is held in process-wide
// variables and connections, which Agrego switches as it walks the list and which abro and sello
// switch too. SetUp therefore ends with Norte open, sello reopens whatever it found open, and
// TearDown closes and clears everything. The tests compare the names visited, the messages shown
// and the stamp read back from each database.
class ActualizacionEmpresasEnLista : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_lista = m_dir.path() + QStringLiteral("/lista/");
        ASSERT_TRUE(QDir().mkpath(m_lista));
        RutinasGenerales::FijoDirectorioEmpresas(m_lista);
        // A request to end the program is recorded instead of stopping the test run. The lambda
        // holds this fixture's address, so TearDown has to replace it before the object goes.
        Sistema::reemplazoFinDelPrograma([this](int codigo) { m_finales.append(codigo); });
        ConstantesInicio::CreoConexiones();
        PerfilUsuario = QStringLiteral("ANA");
        for (const char *carpeta : {"norte/", "Modelo/", "sur/"})
            ASSERT_NO_FATAL_FAILURE(creoEmpresa(m_lista + QLatin1String(carpeta)));
        // The list mixes absolute folders with a relative one ending in a backslash, and has one
        // line without a comma, which must yield no company.
        escriboLista({"Norte," + (m_lista + QStringLiteral("norte/")).toUtf8(), "linea sin coma",
                      "Modelo,Modelo\\", "Sur," + (m_lista + QStringLiteral("sur/")).toUtf8(),
                      "Perdida," + (m_lista + QStringLiteral("no/existe/")).toUtf8()});
        // The user is barred from adding columns in the southern company only.
        ASSERT_NO_FATAL_FAILURE(abro(QStringLiteral("Sur"), m_lista + QStringLiteral("sur/")));
        // The row goes into whichever database is open, so Sur must be opened just before. The key
        // carries ANA, the same user as PerfilUsuario, and the S stands seventh in a row of 100
        // positions that are otherwise N.
        ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("I"),
                                               QStringLiteral("SI051ANA     CQ"),
                                               QStringLiteral("NNNNNNS").leftJustified(100, u'N')));
        ASSERT_NO_FATAL_FAILURE(abro(QStringLiteral("Norte"), m_lista + QStringLiteral("norte/")));
    }
    void TearDown() override
    {
        // The connections close here, before the temporary folder is removed with the members:
        // Windows does not delete a database file that is still open.
        ConstantesInicio::CierroConexiones();
        ConexionGestion.reset();
        ConexionGestionData.reset();
        ConexionContabilidad.reset();
        ConexionContabilidadData.reset();
        Sistema::reemplazoFinDelPrograma({});
        PerfilUsuario.clear();
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        // The images folder, loaded with the general data of the last company opened, which goes
        // with the test's folder.
        RutaImagenes.clear();
        DirectorioEmpresas.clear();
        DirectorioModelo.clear();
        ModoOperacion.clear();
        qunsetenv("TMOX_REGISTRO");
    }

    // The folder must end in a slash, since file names are appended to it directly. A failed
    // ASSERT only leaves this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void creoEmpresa(const QString &carpeta)
    {
        ASSERT_TRUE(QDir().mkpath(carpeta));
        QFile ini(carpeta + QStringLiteral("Tmo7Base.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(CodePage::lineasWindows(
            {QStringLiteral("[DATABASE]"), QStringLiteral("BASE=SQLite"),
             QStringLiteral("ARCHIVO=") + carpeta + QStringLiteral("Tmox7.db"),
             QStringLiteral("CURSOR=3"), QStringLiteral("CURSORDATA=3"),
             QStringLiteral("USARDAO=N"), QStringLiteral("TRANSACCIONES=S"), QString(),
             QStringLiteral("[CONTABILIDAD]"), QStringLiteral("BASE=Sin Conexion")}));
        // SQLite accepts a file of zero bytes as a new, empty database.
        QFile base(carpeta + QStringLiteral("Tmox7.db"));
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    }
    // Truncating lets a test replace the list that SetUp wrote.
    void escriboLista(const QList<QByteArray> &lineas)
    {
        QFile f(m_lista + QStringLiteral("Tmo7Emp.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray &l : lineas)
            f.write(l + "\r\n");
    }
    // AbroBasesDeDatos takes no arguments, so the two variables must name the company before it is
    // called.
    void abro(const QString &nombre, const QString &carpeta)
    {
        EmpresaActual = nombre;
        DirectorioEmpresaActual = carpeta;
        ConstantesInicio::CierroConexiones();
        ASSERT_TRUE(ConstantesInicio::AbroBasesDeDatos());
    }
    // Whether the company in the folder holds the stamp of the version.
    QString sello(const QString &carpeta, const QString &version)
    {
        // Copies are needed because abro overwrites both variables.
        const QString nombre = EmpresaActual;
        const QString abierta = DirectorioEmpresaActual;
        abro(QStringLiteral("Revisada"), carpeta);
        // The key is the prefix followed by the version, as in "SI3917.0.467". After trimming, a
        // row of blanks counts as no stamp.
        const QString s = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI391") + version);
        abro(nombre, abierta);
        return s.trimmed();
    }

    QTemporaryDir m_dir;
    QString m_lista;
    DialogosDePrueba m_dialogos;
    QList<int> m_finales;
};

TEST_F(ActualizacionEmpresasEnLista, LaListaTieneLaAbiertaPrimeroYTodasLasDemas)
{
    const auto entradas = ActualizacionEmpresas::CargoLasEmpresas();
    QStringList nombres;
    for (const auto &e : entradas)
        nombres << e.nombre;
    // Norte is both the open company and the first line of the file, and must appear once only.
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Norte"), QStringLiteral("Modelo"),
                                    QStringLiteral("Sur"), QStringLiteral("Perdida")}));
    EXPECT_EQ(entradas.at(1).carpeta, QStringLiteral("Modelo\\"));

    // No number of companies leaves any out.
    QList<QByteArray> muchas;
    for (int i = 0; i < 600; ++i)
        muchas << "Empresa " + QByteArray::number(i) + ",carpeta" + QByteArray::number(i) + "/";
    escriboLista(muchas);
    // The new list does not name Norte, so the open company is added to its 600 entries, giving
    // 601.
    EXPECT_EQ(ActualizacionEmpresas::CargoLasEmpresas().size(), 601);
}

TEST_F(ActualizacionEmpresasEnLista, CadaEmpresaElegidaSeSellaYLaAbiertaVuelve)
{
    const int version = VersionesEsquema::IndiceDe(QStringLiteral("7.0.467"));
    QStringList enProceso;
    // The answers are queued beforehand because the questions come while Agrego is running.
    for (int i = 0; i < 4; ++i)
        m_dialogos.respondo(Dialogos::Respuesta::Si);
    ActualizacionEmpresas::Agrego({version}, ActualizacionEmpresas::CargoLasEmpresas(),
                                  [&enProceso](const QString &n) { enProceso << n; });
    // The callback also receives Sur and Perdida, so being named here means that a company's turn
    // came, not that it was upgraded.
    EXPECT_EQ(enProceso, (QStringList{QStringLiteral("Norte"), QStringLiteral("Modelo"),
                                      QStringLiteral("Sur"), QStringLiteral("Perdida")}));
    // Perdida comes last and fails to open, so this also shows that the return to Norte does not
    // depend on the last opening succeeding.
    EXPECT_EQ(EmpresaActual, QStringLiteral("Norte"));
    EXPECT_EQ(DirectorioEmpresaActual, m_lista + QStringLiteral("norte/"));
    EXPECT_TRUE(m_finales.isEmpty());
    ASSERT_FALSE(m_dialogos.mostrados().isEmpty());
    EXPECT_EQ(m_dialogos.mostrados().back().texto, QStringLiteral("Proceso Terminado."));
    QStringList avisos;
    for (const auto &m : m_dialogos.mostrados())
        if (m.icono == Dialogos::Icono::Exclamacion)
            avisos << m.texto;
    // One warning is expected for Sur and one for Perdida; the texts are joined so that their
    // order does not matter.
    EXPECT_EQ(avisos.size(), 2) << avisos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(avisos.join(QLatin1Char('|')).contains(QLatin1String("Sur")));
    EXPECT_TRUE(avisos.join(QLatin1Char('|')).contains(QLatin1String("Perdida")));

    // The stamp ends with the user who ran the upgrade. Sur must have none, since a stamp there
    // would mark as done an upgrade that was refused.
    EXPECT_TRUE(sello(m_lista + QStringLiteral("norte/"), QStringLiteral("7.0.467"))
                    .endsWith(QLatin1String("ANA")));
    EXPECT_FALSE(sello(m_lista + QStringLiteral("Modelo/"), QStringLiteral("7.0.467")).isEmpty());
    EXPECT_TRUE(sello(m_lista + QStringLiteral("sur/"), QStringLiteral("7.0.467")).isEmpty());
}

} // namespace
