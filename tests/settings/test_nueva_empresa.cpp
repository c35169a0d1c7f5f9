// A new company made from a model company on the embedded engine: each option, the company
// file's line appended once and only after the copy, the refusals, and a copy that fails and
// leaves nothing behind.

#include "ArchivoEmpresas.h"
#include "DialogosDePrueba.h"
#include "NuevaEmpresa.h"
#include "Registro.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

using NuevaEmpresa::Opcion;

namespace {

// Runs NuevaEmpresa::Agrego against a model company built in a temporary folder, then inspects
// what it left: the new folder, the row counts of its SQLite database, the company list and the
// messages shown. SetUp builds the list, the model's files and its database again for each test.
// Several tests loop over cases that share that folder and that list, so they remove the new
// folder and forget the messages before each case. The model is counted again after copies and
// refusals, as no option may alter it.
class NuevaEmpresaModelo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A company made empty is completed from the tables described.
        TablasRegistros::Registro();
        TablasComunes::Registro();
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("config/Tmox7.ini")).toLocal8Bit());
        // The final separator matters, since the paths below are made by joining text straight
        // onto this one.
        m_lista = m_dir.path() + QStringLiteral("/lista/");
        ASSERT_TRUE(QDir().mkpath(modelo()));
        RutinasGenerales::FijoDirectorioEmpresas(m_lista);
        // Each line is a name, a comma and a folder, ended by CR LF. The model's folder is
        // relative to the list's and the other one is a full path.
        escribo(m_lista + QStringLiteral("Tmo7Emp.dat"),
                "Empresa Modelo,MODELO\\\r\nVieja," + m_lista.toUtf8() + "vieja/\r\n");
        // The database is named by its file name alone, so it is looked for in the company's own
        // folder. Other tests rewrite this file to change where the database is.
        escribo(modelo() + QStringLiteral("Tmo7Base.ini"),
                "[DATABASE]\r\nBASE=SQLite\r\nARCHIVO=empresa.db\r\n");
        // An ordinary file with known contents, used to tell that the rest of the folder is copied
        // too.
        escribo(modelo() + QStringLiteral("Tmo7Pas.dat"), "usuarios");
        creoBase(modelo() + QStringLiteral("empresa.db"));
    }
    // The variable belongs to the whole process and its path lies in a folder deleted with the
    // fixture, so it must not reach the next test.
    void TearDown() override { qunsetenv("TMOX_REGISTRO"); }

    QString modelo() const { return m_lista + QStringLiteral("MODELO/"); }
    QString nueva() const { return m_lista + QStringLiteral("nueva/"); }
    QByteArray archivoEmpresas() const { return lee(m_lista + QStringLiteral("Tmo7Emp.dat")); }

    // It returns void because ASSERT_TRUE needs that. A failure leaves this helper but does not
    // stop the caller.
    static void escribo(const QString &ruta, const QByteArray &contenido)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    static QByteArray lee(const QString &ruta)
    {
        QFile f(ruta);
        // A file that cannot be opened gives the same empty result as an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A movement table, a master table and the coded table, one row each, and the write-ahead
    // log of a database in use.
    static void creoBase(const QString &ruta, const char *disparador = nullptr)
    {
        {
            // The inner block destroys the query and the database handle before removeDatabase,
            // which Qt requires: a connection still in use cannot be removed cleanly.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fixture");
            db.setDatabaseName(ruta);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char *sql :
                 {"PRAGMA journal_mode=WAL", "CREATE TABLE CTACLI (CLIENTE TEXT)",
                  "CREATE TABLE CLIENTES (NUMERO TEXT)", "CREATE TABLE TABLAS (CLAVE TEXT)",
                  "CREATE TABLE STOCK (ARTICULO TEXT)", "INSERT INTO CTACLI VALUES ('1')",
                  "INSERT INTO CLIENTES VALUES ('1')", "INSERT INTO TABLAS VALUES ('SI001')",
                  "INSERT INTO STOCK VALUES ('A')"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            // The trigger comes last, once the tables it refers to exist and have their rows.
            if (disparador != nullptr) {
                ASSERT_TRUE(q.exec(QString::fromLatin1(disparador)));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }
    // Gives -1 when the database does not open or the query fails, which keeps a missing table
    // apart from an empty one, whose count is 0.
    static int filas(const QString &ruta, const char *tabla)
    {
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "cuenta");
            db.setDatabaseName(ruta);
            if (db.open()) {
                QSqlQuery q(db);
                // The text goes straight after FROM, so a caller may add a condition to the table
                // name, as in "TABLAS WHERE CLAVE = 'SI20101'".
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla)) &&
                    q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cuenta"));
        return n;
    }

    NuevaEmpresa::Resultado agrego(Opcion opcion, const QString &nombre = QStringLiteral("Nueva"),
                                   const QString &carpeta = {})
    {
        // An empty carpeta is replaced by nueva(), so a test that needs the folder passed exactly
        // as typed calls Agrego itself.
        return NuevaEmpresa::Agrego(
            {nombre, carpeta.isEmpty() ? nueva() : carpeta, QStringLiteral("MODELO\\"), opcion},
            QStringLiteral("Agregar Empresa"));
    }
    // The messages shown since the last olvido, in order.
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    QTemporaryDir m_dir;
    QString m_lista;
    DialogosDePrueba dialogos;
};

// --- Each option -----------------------------------------------------------------------------

TEST_F(NuevaEmpresaModelo, CadaOpcionCopiaYVaciaLoSuyoYRegistraUnaVez)
{
    // A company made empty is given the tables every new company starts with (the price list
    // "01" among them, and its funds accounts), and no record; the copies keep the source's.
    const struct
    {
        Opcion opcion;
        int ctacli, clientes;
        bool iniciales;
    } casos[] = {{Opcion::Vacios, 0, 0, true},
                 {Opcion::Maestros, 0, 1, false},
                 {Opcion::Exacta, 1, 1, false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(int(caso.opcion));
        // The folder left by the previous option would be taken as occupied by another company.
        QDir(nueva()).removeRecursively();
        // Taken again in each round, because the previous option has already added its line to the
        // list.
        const QByteArray antes = archivoEmpresas();
        dialogos.olvido();
        // The option's number goes into the name, since a name already in the list is refused.
        const NuevaEmpresa::Resultado r =
            agrego(caso.opcion, QStringLiteral("Nueva ") + QString::number(int(caso.opcion)));
        ASSERT_TRUE(r.agregada) << textos().join(QLatin1Char('|')).toStdString();
        // The whole list is compared, so a successful copy shows this message and no other.
        EXPECT_EQ(textos(), QStringList(QStringLiteral(
                                "Para terminar de agregar la empresa ingrese a la opción "
                                "'Configurar Base de Datos' y verifique la configuración.")));
        const QString db = nueva() + QStringLiteral("empresa.db");
        // CTACLI holds movements and CLIENTES master records: Vacios leaves 0 and 0, Maestros 0
        // and 1, Exacta 1 and 1.
        EXPECT_EQ(filas(db, "CTACLI"), caso.ctacli);
        EXPECT_EQ(filas(db, "CLIENTES"), caso.clientes);
        if (caso.iniciales) {
            // The model has a single row in TABLAS, so more than 100 can only come from the
            // initial tables.
            EXPECT_GT(filas(db, "TABLAS"), 100);
            EXPECT_EQ(filas(db, "TABLAS WHERE CLAVE = 'SI20101'"), 1);
            EXPECT_EQ(filas(db, "PLANCTAS"), 3);
        } else {
            // Here the one row is the model's own: a copy gets no initial tables added.
            EXPECT_EQ(filas(db, "TABLAS"), 1);
        }
        // The source is untouched, and the copy takes no companion of the open database.
        EXPECT_EQ(filas(modelo() + QStringLiteral("empresa.db"), "CTACLI"), 1);
        EXPECT_EQ(lee(nueva() + QStringLiteral("Tmo7Pas.dat")), QByteArray("usuarios"));
        EXPECT_FALSE(QFile::exists(nueva() + QStringLiteral("empresa.db-wal")));
        // Comparing with the old contents plus one line shows both that the earlier companies are
        // intact and that the new one was added once, with its name, folder and CR LF.
        EXPECT_EQ(
            archivoEmpresas(),
            antes + QStringLiteral("Nueva %1,%2\r\n").arg(int(caso.opcion)).arg(nueva()).toUtf8());
    }
}

// The source's database named by a path relative to its folder, in a folder of its own, the
// way a Windows workstation writes it: each copy takes it to the same place of the new folder,
// where the new company's base ini (copied as it stands) finds it.
TEST_F(NuevaEmpresaModelo, UnaBaseNombradaPorUnaRutaRelativaSeCopiaEnSuLugar)
{
    // The folder has to exist first, because a rename does not create it.
    ASSERT_TRUE(QDir().mkpath(modelo() + QStringLiteral("datos")));
    ASSERT_TRUE(QFile::rename(modelo() + QStringLiteral("empresa.db"),
                              modelo() + QStringLiteral("datos/empresa.db")));
    // Companions under the old name would no longer belong to any database. Removing one that is
    // absent just returns false, which is ignored.
    QFile::remove(modelo() + QStringLiteral("empresa.db-wal"));
    QFile::remove(modelo() + QStringLiteral("empresa.db-shm"));
    escribo(modelo() + QStringLiteral("Tmo7Base.ini"),
            "[DATABASE]\r\nBASE=SQLite\r\nARCHIVO=.\\datos\\empresa.db\r\n");
    // The same counts as in the test above are expected: moving the database to a subfolder must
    // not change what each option empties.
    for (const auto &[opcion, ctacli, clientes] :
         {std::tuple{Opcion::Vacios, 0, 0}, std::tuple{Opcion::Maestros, 0, 1},
          std::tuple{Opcion::Exacta, 1, 1}}) {
        SCOPED_TRACE(int(opcion));
        QDir(nueva()).removeRecursively();
        dialogos.olvido();
        ASSERT_TRUE(
            agrego(opcion, QStringLiteral("Nueva ") + QString::number(int(opcion))).agregada)
            << textos().join(QLatin1Char('|')).toStdString();
        // The path .\datos\empresa.db, with its backslashes, has to end up as datos/empresa.db
        // below the new folder.
        const QString db = nueva() + QStringLiteral("datos/empresa.db");
        EXPECT_EQ(filas(db, "CTACLI"), ctacli);
        EXPECT_EQ(filas(db, "CLIENTES"), clientes);
        EXPECT_EQ(filas(modelo() + QStringLiteral("datos/empresa.db"), "CTACLI"), 1);
        // A copy that kept the file name and dropped the subfolder would land here.
        EXPECT_FALSE(QFile::exists(nueva() + QStringLiteral("empresa.db")));
    }
}

// A database named by its full path, even one inside the source's folder, may be another
// folder's: every copy refuses it, and says what the source's base ini must name instead.
TEST_F(NuevaEmpresaModelo, UnaBaseNombradaPorSuRutaCompletaSeRechazaDiciendoQueIndicar)
{
    // The path points at the model's real database, so the refusal is due to its being a full path
    // and not to a missing file.
    const QByteArray ruta = modelo().toUtf8() + "empresa.db";
    escribo(modelo() + QStringLiteral("Tmo7Base.ini"),
            "[DATABASE]\r\nBASE=SQLite\r\nARCHIVO=" + ruta + "\r\n");
    for (const Opcion opcion : {Opcion::Vacios, Opcion::Maestros, Opcion::Exacta}) {
        SCOPED_TRACE(int(opcion));
        dialogos.olvido();
        EXPECT_FALSE(agrego(opcion).agregada);
        // One message carries everything: the reason, the path found and what to configure
        // instead. The three checks below look for those parts.
        ASSERT_EQ(textos().size(), 1);
        EXPECT_TRUE(textos().first().contains(QStringLiteral("direccionada a un directorio fijo")));
        EXPECT_TRUE(textos().first().contains(QStringLiteral("La base de datos de origen es ") +
                                              QString::fromUtf8(ruta)))
            << textos().first().toStdString();
        EXPECT_TRUE(textos().first().contains(
            QStringLiteral("'Configurar Conexión a la Base de Datos' sólo su nombre")))
            << textos().first().toStdString();
        // The refusal comes without leaving a folder, so the next option starts from the same
        // state.
        EXPECT_FALSE(QFileInfo::exists(nueva()));
    }
}

TEST_F(NuevaEmpresaModelo, HabilitarUnaCarpetaQueExisteSoloAgregaLaLinea)
{
    // Habilitar needs a folder that is already there; without one it is refused, as the table of
    // refusals shows.
    ASSERT_TRUE(QDir().mkpath(nueva()));
    const QByteArray antes = archivoEmpresas();
    // Typed without its final separator.
    QString sinBarra = nueva();
    sinBarra.chop(1);
    ASSERT_TRUE(agrego(Opcion::Habilitar, QStringLiteral("Nueva"), sinBarra).agregada);
    EXPECT_TRUE(textos().isEmpty());
    // The separator removed above is back in the line written, so the list has the same form
    // however the folder was typed.
    EXPECT_EQ(archivoEmpresas(), antes + "Nueva," + nueva().toUtf8() + "\r\n");
    // Nothing is copied from the model, although one is passed.
    EXPECT_TRUE(QDir(nueva()).isEmpty());
}

// --- Refusals --------------------------------------------------------------------------------

TEST_F(NuevaEmpresaModelo, LasNegativasNoDejanNadaEscrito)
{
    // Each case spoils one thing in an otherwise valid request. Names and folders are compared
    // without regard to case: VIEJA clashes with Vieja, and modelo/hija counts as being inside
    // MODELO. A database reached through a server, a full path or a path that leaves the model's
    // folder is refused as well.
    const struct
    {
        const char *nombre;
        Opcion opcion;
        QString empresa;
        QString carpeta;
        QByteArray baseIni; // of the model, when the case changes it
        // Says whether the folder is made beforehand and also what is expected afterwards: an
        // existing folder stays and a missing one is not created.
        bool carpetaExiste;
        // Only the start of the message, as some go on with a name or further advice.
        const char *mensaje;
        // The field the window should return to, or Ninguno when the trouble is in the model and
        // not in what was typed.
        NuevaEmpresa::Foco foco;
    } casos[] = {
        {"sin nombre",
         Opcion::Exacta,
         QStringLiteral("  "),
         nueva(),
         {},
         false,
         "El nombre de la empresa es obligatorio",
         NuevaEmpresa::Foco::Nombre},
        {"sin carpeta",
         Opcion::Exacta,
         QStringLiteral("Nueva"),
         QStringLiteral(" "),
         {},
         false,
         "El directorio de la empresa es obligatorio",
         NuevaEmpresa::Foco::Carpeta},
        {"dentro del modelo en otra letra",
         Opcion::Exacta,
         QStringLiteral("Nueva"),
         m_lista + QStringLiteral("modelo/hija"),
         {},
         false,
         "No puede crearse una empresa llamada ",
         NuevaEmpresa::Foco::Nombre},
        {"nombre existente en otra letra",
         Opcion::Exacta,
         QStringLiteral("VIEJA"),
         nueva(),
         {},
         false,
         "El nombre de la empresa que desea agregar ya existe.",
         NuevaEmpresa::Foco::Nombre},
        {"carpeta ocupada",
         Opcion::Maestros,
         QStringLiteral("Nueva"),
         nueva(),
         {},
         true,
         "La ruta de acceso se encuentra ocupada por otra empresa",
         NuevaEmpresa::Foco::Carpeta},
        {"carpeta imposible",
         Opcion::Maestros,
         QStringLiteral("Nueva"),
         m_lista + QStringLiteral("no/hay/nueva"),
         {},
         false,
         "La ruta de acceso no es válida",
         NuevaEmpresa::Foco::Carpeta},
        {"habilitar sin carpeta",
         Opcion::Habilitar,
         QStringLiteral("Nueva"),
         nueva(),
         {},
         false,
         "No existe el Directorio a habilitar",
         NuevaEmpresa::Foco::Carpeta},
        {"origen en un servidor", Opcion::Maestros, QStringLiteral("Nueva"), nueva(),
         "[DATABASE]\r\nBASE=PostgreSQL\r\nSERVER=srv\r\nARCHIVO=empresa\r\n", false,
         "No se puede ejecutar la opción 'Copiar Archivos Maestros' cuando la base de datos de "
         "origen no es Access",
         NuevaEmpresa::Foco::Ninguno},
        {"archivo relativo fuera del origen", Opcion::Vacios, QStringLiteral("Nueva"), nueva(),
         "[DATABASE]\r\nBASE=SQLite\r\nARCHIVO=../otra/x.db\r\n", false,
         "No se puede ejecutar la opción 'Crear Archivos Vacíos' cuando la base de datos de "
         "origen está direccionada a un directorio fijo",
         NuevaEmpresa::Foco::Ninguno},
        {"archivo con ruta absoluta", Opcion::Exacta, QStringLiteral("Nueva"), nueva(),
         "[DATABASE]\r\nBASE=Access\r\nARCHIVO=" + m_lista.toUtf8() + "MODELO/empresa.db\r\n",
         false,
         "La opción 'Copia Exacta' no copiará la base de datos cuando la base de datos de "
         "origen está direccionada a un directorio fijo",
         NuevaEmpresa::Foco::Ninguno},
        {"archivo nombrado por el servidor", Opcion::Maestros, QStringLiteral("Nueva"), nueva(),
         "[DATABASE]\r\nBASE=SQLite\r\nSERVER=" + m_lista.toUtf8() + "MODELO/empresa.db\r\n", false,
         "No se puede ejecutar la opción 'Copiar Archivos Maestros' cuando la base de datos "
         "de origen está direccionada a un directorio fijo",
         NuevaEmpresa::Foco::Ninguno},
    };
    // Kept before the loop so that cases without a base ini of their own get the original back,
    // and not the one left by the case before.
    const QByteArray baseIni = lee(modelo() + QStringLiteral("Tmo7Base.ini"));
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QDir(nueva()).removeRecursively();
        if (caso.carpetaExiste) {
            ASSERT_TRUE(QDir().mkpath(nueva()));
        }
        escribo(modelo() + QStringLiteral("Tmo7Base.ini"),
                caso.baseIni.isEmpty() ? baseIni : caso.baseIni);
        const QByteArray antes = archivoEmpresas();
        dialogos.olvido();
        // Called directly, so that blank names and folders arrive just as the case gives them.
        const NuevaEmpresa::Resultado r = NuevaEmpresa::Agrego(
            {caso.empresa, caso.carpeta, QStringLiteral("MODELO\\"), caso.opcion},
            QStringLiteral("Agregar Empresa"));
        EXPECT_FALSE(r.agregada);
        EXPECT_EQ(r.foco, caso.foco);
        ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('|')).toStdString();
        // The expected texts have accented letters, so they are decoded as UTF-8.
        EXPECT_TRUE(textos().first().startsWith(QString::fromUtf8(caso.mensaje)))
            << textos().first().toStdString();
        // A refused company leaves the list identical, byte for byte.
        EXPECT_EQ(archivoEmpresas(), antes);
        EXPECT_EQ(QFileInfo::exists(nueva()), caso.carpetaExiste);
        EXPECT_EQ(filas(modelo() + QStringLiteral("empresa.db"), "CTACLI"), 1);
    }
}

// With the database on a server, Exacta goes on where Maestros is refused: the folder can still be
// copied, just not the data.
TEST_F(NuevaEmpresaModelo, OrigenEnUnServidorCopiaExactaCopiaLaCarpetaTrasAvisar)
{
    escribo(modelo() + QStringLiteral("Tmo7Base.ini"),
            "[DATABASE]\r\nBASE=PostgreSQL\r\nSERVER=srv\r\nARCHIVO=empresa\r\n");
    ASSERT_TRUE(agrego(Opcion::Exacta).agregada);
    // The warning about the database comes first, followed by a second message.
    ASSERT_EQ(textos().size(), 2);
    EXPECT_TRUE(textos().first().startsWith(
        QStringLiteral("La opción 'Copia Exacta' no copiará la base de datos cuando la base de "
                       "datos de origen no es Access.")));
    // The base ini is copied unchanged, so it names the same server and database as the model's.
    EXPECT_EQ(lee(nueva() + QStringLiteral("Tmo7Base.ini")),
              lee(modelo() + QStringLiteral("Tmo7Base.ini")));
}

// --- A copy that fails ---------------------------------------------------------------------------

TEST_F(NuevaEmpresaModelo, UnVaciadoQueFallaNoDejaCarpetaNiEmpresa)
{
    // creoBase issues plain CREATE TABLE statements, which would fail on the database that SetUp
    // made.
    QFile::remove(modelo() + QStringLiteral("empresa.db"));
    // The trigger aborts any deletion from STOCK that reaches a row, so the emptying fails when
    // the copy is already on disk. The folder therefore has to be undone, not merely never
    // created.
    creoBase(modelo() + QStringLiteral("empresa.db"),
             "CREATE TRIGGER NO_STOCK BEFORE DELETE ON STOCK BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QByteArray antes = archivoEmpresas();
    EXPECT_FALSE(agrego(Opcion::Maestros).agregada);
    EXPECT_FALSE(QFileInfo::exists(nueva()));
    EXPECT_EQ(archivoEmpresas(), antes);
    // The emptying works on the copy, so even a failed one leaves the model's movements in place.
    EXPECT_EQ(filas(modelo() + QStringLiteral("empresa.db"), "CTACLI"), 1);
    ASSERT_FALSE(textos().isEmpty());
    // The last message is the one checked, since the cause may be told in messages before it.
    EXPECT_TRUE(textos().last().startsWith(QStringLiteral("La empresa no fue agregada")));
}

TEST_F(NuevaEmpresaModelo, UnaBaseQueNoAbreNoDejaCarpetaNiEmpresa)
{
    // Takes away the database and its companions while the base ini still names it, so the copy
    // ends up with nothing valid to open.
    for (const char *sufijo : {"", "-wal", "-shm"})
        QFile::remove(modelo() + QStringLiteral("empresa.db") + QLatin1String(sufijo));
    const QByteArray antes = archivoEmpresas();
    EXPECT_FALSE(agrego(Opcion::Maestros).agregada);
    EXPECT_FALSE(QFileInfo::exists(nueva()));
    EXPECT_EQ(archivoEmpresas(), antes);
    // At least two messages: something about the failure itself, then the notice that the company
    // was not added.
    ASSERT_GE(textos().size(), 2);
    EXPECT_TRUE(textos().last().startsWith(QStringLiteral("La empresa no fue agregada")));
}

} // namespace
