/*
 * Verifies how a company's Tmo7Base.ini becomes a Configuracion: the engine, the main and
 * accounting connections, the SQL dialects, cursor locations and switches, plus the background
 * colour that the same file keeps for each user. The fixture writes the file into a temporary
 * folder, and leo() reads it back through LeoBaseIni, failing the test if there is no result or a
 * dialog appeared. Most expectations concern what is filled in when a key is missing, empty or out
 * of range. Some tests also compare the file's bytes before and after, since reading must not
 * write and storing a colour must not disturb the database sections.
 */
#include "BaseIni.h"

#include "DialogosDePrueba.h"
#include "ImpresionQt.h"
#include "RutinasBaseDatos.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

using BaseIni::Configuracion;

namespace {

// Each test gets a new object and so a folder of its own, which QTemporaryDir deletes with its
// contents at the end.
class BaseIniDeEmpresa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test's body, so nothing runs without a
        // folder.
        ASSERT_TRUE(dir.isValid());
        // Ends in a separator because the file names are simply appended to it.
        directorio = dir.path() + QLatin1Char('/');
        ruta = directorio + QStringLiteral("Tmo7Base.ini");
        // The maker's name comes from the installation: none here, so its default.
        qputenv("TMOX_INSTALACION", dir.filePath(QStringLiteral("ninguna.ini")).toLocal8Bit());
    }
    // The environment belongs to the whole process, so a value left behind would point later tests
    // at a folder already deleted.
    void TearDown() override { qunsetenv("TMOX_INSTALACION"); }

    // Replaces the whole file, ending each line with CRLF. An empty list still creates a file with
    // one blank line, so a test that wants no file must not call this.
    void escribo(const QStringList &lineas)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lineas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    // DATABASE with the engine and the lines given, and CONTABILIDAD with its lines.
    void escribo(const QString &motor, const QStringList &database,
                 const QStringList &contabilidad = {})
    {
        // Starting from an explicit QStringList selects the overload that writes whole files. The
        // accounting section gets no BASE line of its own; a test that wants an accounting engine
        // includes it in contabilidad.
        escribo(QStringList{QStringLiteral("[DATABASE]"), QStringLiteral("BASE=") + motor} +
                database + QStringList{QString(), QStringLiteral("[CONTABILIDAD]")} + contabilidad);
    }

    QByteArray contenido() const
    {
        QFile f(ruta);
        // A missing file reads as empty, so telling the two apart takes a separate check of
        // existence.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // For files that must load. The failures here are not fatal and an empty Configuracion stands
    // in for a missing one, so the caller goes on to its own checks instead of throwing.
    Configuracion leo()
    {
        const auto c = BaseIni::LeoBaseIni(directorio);
        EXPECT_TRUE(c.has_value());
        // The record is not cleared between calls, so a dialog from an earlier read in the same
        // test fails here too.
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        return c.value_or(Configuracion{});
    }

    QTemporaryDir dir;
    QString directorio;
    QString ruta;
    DialogosDePrueba dialogos;
};

TEST_F(BaseIniDeEmpresa, LaEmpresaDeDemostracion)
{
    const QString base = directorio + QStringLiteral("Tmox7.db");
    // Every key is written out, with the unused ones empty, so this also shows that an empty
    // CONEXION, SERVER or PWD is accepted.
    escribo({QStringLiteral("[DATABASE]"),
             QStringLiteral("BASE=SQLite"),
             QStringLiteral("ARCHIVO=") + base,
             QStringLiteral("CONEXION="),
             QStringLiteral("SERVER="),
             QStringLiteral("PROVEEDOR="),
             QStringLiteral("USUARIO="),
             QStringLiteral("PWD="),
             QStringLiteral("SYSTEMMDW="),
             QStringLiteral("CURSOR=3"),
             QStringLiteral("WILDCAR=%"),
             QStringLiteral("FECHA='"),
             QStringLiteral("CONCATENACION=||"),
             QStringLiteral("DELETE_FROM=DELETE FROM"),
             QStringLiteral("FORMATOFECHA=YYYY-MM-DD"),
             QStringLiteral("CURSORDATA=3"),
             QStringLiteral("WILDCARDATA=%"),
             QStringLiteral("FECHADATA='"),
             QStringLiteral("CONCATENACIONDATA=||"),
             QStringLiteral("FORMATOFECHADATA=YYYY-MM-DD"),
             QStringLiteral("USARDAO=N"),
             QStringLiteral("TRANSACCIONES=S"),
             QStringLiteral("VERSIONBASE="),
             QStringLiteral("TRAZASELECT=N"),
             QStringLiteral("TRAZAINSERT=N"),
             QStringLiteral("TRAZAUPDATE=N"),
             QStringLiteral("TRAZADELETE=N"),
             QString(),
             QStringLiteral("[CONTABILIDAD]"),
             QStringLiteral("BASE=Sin Conexion")});
    // Kept to prove at the end that reading leaves the file byte for byte the same.
    const QByteArray antes = contenido();

    const Configuracion c = leo();
    // The engine's name comes back in capitals, however it is written in the file.
    EXPECT_EQ(c.TipoDeBase, QStringLiteral("SQLITE"));
    // With SERVER empty, ARCHIVO is the data source and the catalogue stays empty.
    EXPECT_EQ(c.Gestion.DataSource, base);
    EXPECT_EQ(c.Gestion.InitialCatalog, QString());
    EXPECT_EQ(c.Gestion.Password, QString());
    EXPECT_EQ(c.UbicacionCursor, 3);
    EXPECT_EQ(c.UbicacionCursorData, 3);
    // The main dialect and the one read from the keys ending in DATA hold equal values in this
    // file, so one loop checks both.
    for (const BaseIni::DialectoConexion *d : {&c.DialectoGestion, &c.DialectoData}) {
        EXPECT_EQ(d->WildCard, QStringLiteral("%"));
        EXPECT_EQ(d->EntrecomilladorFecha, QStringLiteral("'"));
        EXPECT_EQ(d->Concatenacion, QStringLiteral("||"));
        EXPECT_EQ(d->FormatoFecha, QStringLiteral("YYYY-MM-DD"));
    }
    EXPECT_EQ(c.DeleteFrom, QStringLiteral("DELETE FROM"));
    EXPECT_TRUE(c.Transacciones);
    EXPECT_FALSE(c.UsarDao);
    EXPECT_FALSE(c.TrazaSelect || c.TrazaInsert || c.TrazaUpdate || c.TrazaDelete);
    // "Sin Conexion" means no accounting database, which shows as an empty optional and not as a
    // connection with blank fields.
    EXPECT_FALSE(c.Contabilidad.has_value());
    EXPECT_EQ(contenido(), antes);
}

TEST_F(BaseIniDeEmpresa, ElArchivoEnLaCarpetaDeLaEmpresaOEnElServidor)
{
    // SERVER decides what ARCHIVO means. Without a server it is a path that becomes the data
    // source: slashes are unified and a relative one is put under the company's folder. With a
    // server, the server is the data source and ARCHIVO passes unchanged to the catalogue,
    // backslashes included. The relative part is simplified before the folder is added, so
    // "./datos/../Gestion.db" becomes "Gestion.db", while a leading ".." remains in the result.
    const struct
    {
        const char *archivo;
        const char *servidor;
        QString dataSource;
        QString catalogo;
    } casos[] = {
        {"Gestion.db", "", directorio + QStringLiteral("Gestion.db"), QString()},
        // A relative path is the company's, whatever folder the program was started in.
        {"datos\\Gestion.db", "", directorio + QStringLiteral("datos/Gestion.db"), QString()},
        {"./datos/../Gestion.db", "", directorio + QStringLiteral("Gestion.db"), QString()},
        {"..\\otra\\Gestion.db", "", directorio + QStringLiteral("../otra/Gestion.db"), QString()},
        {"C:\\Datos\\GESTION.MDB", "", QStringLiteral("C:/Datos/GESTION.MDB"), QString()},
        {"\\\\servidor\\datos\\GESTION.MDB", "", QStringLiteral("//servidor/datos/GESTION.MDB"),
         QString()},
        {"/srv/tmox/Gestion.db", "", QStringLiteral("/srv/tmox/Gestion.db"), QString()},
        {"gestion", "dbhost:5432", QStringLiteral("dbhost:5432"), QStringLiteral("gestion")},
        {"C:\\Datos\\GESTION.GDB", "ibhost", QStringLiteral("ibhost"),
         QStringLiteral("C:\\Datos\\GESTION.GDB")},
        {"", "dbhost", QStringLiteral("dbhost"), QString()},
    };
    for (const auto &caso : casos) {
        // Names the case in the failures, including those raised inside leo().
        SCOPED_TRACE(std::string(caso.archivo) + " " + caso.servidor);
        const QStringList conexion{QStringLiteral("ARCHIVO=") + QString::fromUtf8(caso.archivo),
                                   QStringLiteral("SERVER=") + QString::fromUtf8(caso.servidor)};
        // The same lines go into both sections because both connections must follow the same rule.
        // The engine stays the same for all the cases, so only ARCHIVO and SERVER make a
        // difference.
        escribo(QStringLiteral("PostgreSQL"), conexion,
                QStringList{QStringLiteral("BASE=PostgreSQL")} + conexion);
        const Configuracion c = leo();
        // Fatal, because the loop below dereferences the optional.
        ASSERT_TRUE(c.Contabilidad.has_value());
        for (const BaseIni::DatosConexion *d : {&c.Gestion, &*c.Contabilidad}) {
            EXPECT_EQ(d->DataSource, caso.dataSource);
            EXPECT_EQ(d->InitialCatalog, caso.catalogo);
        }
    }
}

TEST_F(BaseIniDeEmpresa, ClavesDeConexionConLaClaveDescifrada)
{
    // The passwords are encoded with the program's own routine, so the test checks the round trip
    // without fixing the encoded text. The value of CONEXION has an equals sign of its own: only
    // the first one on the line separates key and value.
    escribo(
        QStringLiteral("SQL Server"),
        {QStringLiteral("PWD=") + RutinasBaseDatos::CodificoClave(QStringLiteral("s3creto"), true),
         QStringLiteral("CONEXION=DSN=Gestion"), QStringLiteral("PROVEEDOR=SQLOLEDB"),
         QStringLiteral("USUARIO=tmox"), QStringLiteral("SYSTEMMDW=C:\\Datos\\system.mdw"),
         QStringLiteral("VERSIONBASE= 7.3 ")},
        {QStringLiteral("BASE=SQL Server"),
         QStringLiteral("PWD=") + RutinasBaseDatos::CodificoClave(QStringLiteral("conta"), true),
         QStringLiteral("USUARIO=contador"), QStringLiteral("PROVEEDOR=MSDASQL")});
    const Configuracion c = leo();
    EXPECT_EQ(c.TipoDeBase, QStringLiteral("SQL SERVER"));
    // Blanks around the value are removed.
    EXPECT_EQ(c.VersionBaseDeDatos, QStringLiteral("7.3"));
    EXPECT_EQ(c.Gestion.Password, QStringLiteral("s3creto"));
    EXPECT_EQ(c.Gestion.ConnectionString, QStringLiteral("DSN=Gestion"));
    EXPECT_EQ(c.Gestion.Provider, QStringLiteral("SQLOLEDB"));
    EXPECT_EQ(c.Gestion.UserID, QStringLiteral("tmox"));
    // The path of the system file has its backslashes turned into slashes.
    EXPECT_EQ(c.Gestion.SystemMdw, QStringLiteral("C:/Datos/system.mdw"));
    ASSERT_TRUE(c.Contabilidad.has_value());
    EXPECT_EQ(c.Contabilidad->Password, QStringLiteral("conta"));
    EXPECT_EQ(c.Contabilidad->UserID, QStringLiteral("contador"));
    EXPECT_EQ(c.Contabilidad->Provider, QStringLiteral("MSDASQL"));
    // A key absent from the accounting section stays empty; it is not taken from the main
    // connection, which does have a connection string here.
    EXPECT_EQ(c.Contabilidad->ConnectionString, QString());
}

TEST_F(BaseIniDeEmpresa, DialectoPorDefectoDeCadaMotor)
{
    // Only SQLite has defaults of its own; PostgreSQL gets the same ones as Access. The engine is
    // recognised in lower case too.
    const struct
    {
        const char *motor;
        const char *fecha;
        const char *deleteFrom;
        const char *concatenacion;
        const char *formato;
    } casos[] = {
        {"PostgreSQL", "#", "DELETE * FROM", "&", "MM/DD/YYYY"},
        {"Access", "#", "DELETE * FROM", "&", "MM/DD/YYYY"},
        {"sqlite", "'", "DELETE FROM", "||", "YYYY-MM-DD"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.motor);
        // WILDCAR is present but empty and the other dialect keys are absent, and both situations
        // lead to the default. With no DATA keys, the second dialect ends up equal to the main one
        // even though the two cursor values differ.
        escribo(QString::fromUtf8(caso.motor),
                {QStringLiteral("WILDCAR="), QStringLiteral("CURSOR=2"),
                 QStringLiteral("CURSORDATA=3")});
        const Configuracion c = leo();
        for (const BaseIni::DialectoConexion *d : {&c.DialectoGestion, &c.DialectoData}) {
            EXPECT_EQ(d->WildCard, QStringLiteral("%"));
            EXPECT_EQ(d->EntrecomilladorFecha, QString::fromUtf8(caso.fecha));
            EXPECT_EQ(d->Concatenacion, QString::fromUtf8(caso.concatenacion));
            EXPECT_EQ(d->FormatoFecha, QString::fromUtf8(caso.formato));
        }
        EXPECT_EQ(c.DeleteFrom, QString::fromUtf8(caso.deleteFrom));
    }
}

TEST_F(BaseIniDeEmpresa, UbicacionDelCursorFueraDeRangoEsElServidor)
{
    const struct
    {
        const char *valor;
        qint16 ubicacion;
    } casos[] = {{"", 2}, {"1", 2}, {"4", 2}, {"-3", 2}, {"tres", 2}, {"2", 2}, {"3", 3}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.valor);
        escribo(QStringLiteral("MySQL"),
                {QStringLiteral("CURSOR=") + QString::fromUtf8(caso.valor),
                 QStringLiteral("CURSORDATA=") + QString::fromUtf8(caso.valor)});
        const Configuracion c = leo();
        EXPECT_EQ(c.UbicacionCursor, caso.ubicacion);
        EXPECT_EQ(c.UbicacionCursorData, caso.ubicacion);
    }
    // Without the line at all the result is the same as with an empty value.
    escribo(QStringLiteral("MySQL"), {});
    EXPECT_EQ(leo().UbicacionCursor, 2);
}

TEST_F(BaseIniDeEmpresa, AccessConCursoresDeClienteTomaElServidorYElDialectoPrincipal)
{
    // The DATA keys differ from the main dialect on purpose, to show that they are ignored when
    // Access asks for cursor 3 in both places.
    escribo(QStringLiteral("Access"),
            {QStringLiteral("CURSOR=3"), QStringLiteral("CURSORDATA=3"),
             QStringLiteral("WILDCAR=*"), QStringLiteral("WILDCARDATA=%"),
             QStringLiteral("FECHADATA='"), QStringLiteral("CONCATENACIONDATA=+"),
             QStringLiteral("FORMATOFECHADATA=TS")});
    const Configuracion c = leo();
    // Both cursors drop from 3 to 2.
    EXPECT_EQ(c.UbicacionCursor, 2);
    EXPECT_EQ(c.UbicacionCursorData, 2);
    // "*" comes from WILDCAR and not from WILDCARDATA; the next three values have no main key in
    // the file, so they are the engine's defaults.
    EXPECT_EQ(c.DialectoData.WildCard, QStringLiteral("*"));
    EXPECT_EQ(c.DialectoData.EntrecomilladorFecha, QStringLiteral("#"));
    EXPECT_EQ(c.DialectoData.Concatenacion, QStringLiteral("&"));
    EXPECT_EQ(c.DialectoData.FormatoFecha, QStringLiteral("MM/DD/YYYY"));
}

TEST_F(BaseIniDeEmpresa, GrillaConSuPropioDialectoYLasClavesVaciasDelPrincipal)
{
    // Each DATA key is settled separately: FECHADATA and CONCATENACIONDATA have values and
    // prevail, while WILDCARDATA is empty and FORMATOFECHADATA is missing.
    escribo(QStringLiteral("SQL Server"),
            {QStringLiteral("CURSOR=2"), QStringLiteral("CURSORDATA=3"),
             QStringLiteral("WILDCAR=%"), QStringLiteral("FECHA='"),
             QStringLiteral("CONCATENACION=+"), QStringLiteral("FORMATOFECHA=YYYYMMDD"),
             QStringLiteral("WILDCARDATA="), QStringLiteral("FECHADATA=#"),
             QStringLiteral("CONCATENACIONDATA=||")});
    const Configuracion c = leo();
    EXPECT_EQ(c.UbicacionCursor, 2);
    EXPECT_EQ(c.UbicacionCursorData, 3);
    EXPECT_EQ(c.DialectoGestion.EntrecomilladorFecha, QStringLiteral("'"));
    // Falls back to WILDCAR because its own key is empty.
    EXPECT_EQ(c.DialectoData.WildCard, QStringLiteral("%"));
    EXPECT_EQ(c.DialectoData.EntrecomilladorFecha, QStringLiteral("#"));
    EXPECT_EQ(c.DialectoData.Concatenacion, QStringLiteral("||"));
    // Falls back to the file's FORMATOFECHA, not to the engine's default.
    EXPECT_EQ(c.DialectoData.FormatoFecha, QStringLiteral("YYYYMMDD"));
}

TEST_F(BaseIniDeEmpresa, InterruptoresEnCualquierCasoSalvoElDeDao)
{
    // DAO needs both the Access engine and a capital S, so "s" leaves it off, as does "S" with
    // PostgreSQL. The other switches accept either case, which is why the column s varies
    // independently of usarDao.
    const struct
    {
        const char *motor;
        const char *usarDao;
        const char *s;
        bool dao;
    } casos[] = {
        {"Access", "S", "s", true},
        {"Access", "s", "S", false},
        {"PostgreSQL", "S", "s", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.motor) + " " + caso.usarDao);
        const QString s = QString::fromUtf8(caso.s);
        escribo(QString::fromUtf8(caso.motor),
                {QStringLiteral("USARDAO=") + QString::fromUtf8(caso.usarDao),
                 QStringLiteral("TRANSACCIONES=") + s, QStringLiteral("TRAZASELECT=") + s,
                 QStringLiteral("TRAZAINSERT=") + s, QStringLiteral("TRAZAUPDATE=N"),
                 QStringLiteral("TRAZADELETE=")});
        const Configuracion c = leo();
        EXPECT_EQ(c.UsarDao, caso.dao);
        EXPECT_TRUE(c.Transacciones);
        EXPECT_TRUE(c.TrazaSelect);
        EXPECT_TRUE(c.TrazaInsert);
        // "N" and an empty value both leave a trace switched off.
        EXPECT_FALSE(c.TrazaUpdate);
        EXPECT_FALSE(c.TrazaDelete);
    }
    // The loop only sees transactions switched on, so this covers the opposite value.
    escribo(QStringLiteral("Access"), {QStringLiteral("TRANSACCIONES=N")});
    EXPECT_FALSE(leo().Transacciones);
}

TEST_F(BaseIniDeEmpresa, SinBaseContableEnCualquierCaso)
{
    // The marker is recognised in any case, and an empty or missing BASE means the same. A SERVER
    // line does not bring the connection back. In the last case the section has its heading and
    // nothing else.
    const QStringList casos[] = {
        {QStringLiteral("BASE=Sin Conexion")},
        {QStringLiteral("BASE=SIN CONEXION"), QStringLiteral("SERVER=contahost")},
        {QStringLiteral("BASE=sin conexion")},
        {QStringLiteral("BASE=")},
        {},
    };
    for (const QStringList &contabilidad : casos) {
        SCOPED_TRACE(contabilidad.join(QLatin1Char(' ')).toStdString());
        escribo(QStringLiteral("PostgreSQL"), {}, contabilidad);
        EXPECT_FALSE(leo().Contabilidad.has_value());
    }
}

TEST_F(BaseIniDeEmpresa, SinMotorConocidoSePideYNoSeAbreNiSeGraba)
{
    // Four ways of having no usable engine: no file, no BASE key, a blank value and an unknown
    // name. All must give the same dialog and no result.
    const struct
    {
        const char *caso;
        QStringList lineas;
    } casos[] = {
        {"sin archivo", {}},
        {"sin clave", {QStringLiteral("[DATABASE]"), QStringLiteral("SERVER=dbhost")}},
        {"vacio", {QStringLiteral("[DATABASE]"), QStringLiteral("BASE=  ")}},
        {"desconocido", {QStringLiteral("[DATABASE]"), QStringLiteral("BASE=FoxPro")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Removes the file of the previous turn; without this, a case with no lines would read the
        // last one's.
        QFile::remove(ruta);
        if (!caso.lineas.isEmpty())
            escribo(caso.lineas);
        const QByteArray antes = contenido();
        // Clears the dialogs of earlier turns so that the count below stays at one for each case.
        dialogos.olvido();

        EXPECT_FALSE(BaseIni::LeoBaseIni(directorio).has_value());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados().front();
        EXPECT_EQ(m.texto, QStringLiteral("No se ha definido el Tipo de Base de Datos en el "
                                          "archivo Tmo7Base.ini.\nIngrese a configuración "
                                          "Tmo7Base.ini y actualice ese dato, si el valor "
                                          "mostrado es correcto oprima Aceptar para actualizar "
                                          "el valor."));
        // The first part is the default maker's name, used because SetUp names an installation
        // file that does not exist.
        EXPECT_EQ(m.titulo, QStringLiteral("BRENFOLD SOFTWARE - Ormiva"));
        EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
        // The message speaks of updating the value, but the file must stay as it was.
        EXPECT_EQ(contenido(), antes);
        // An absent file and an empty one give the same contents, so this is what proves that no
        // file was created.
        EXPECT_EQ(QFile::exists(ruta), !caso.lineas.isEmpty());
    }
}

TEST_F(BaseIniDeEmpresa, ColorDeFondoDelUsuario)
{
    // Colours are signed 32-bit whole numbers and negative ones are valid. An empty value, a word
    // or a number with decimals counts as no colour.
    escribo({QStringLiteral("[COLORDEFONDO]"), QStringLiteral("ADMIN=16711680"),
             QStringLiteral("CAJA=-2147483636"), QStringLiteral("VENTAS="),
             QStringLiteral("JUAN=azul"), QStringLiteral("PEDRO=12.5")});
    const struct
    {
        const char *usuario;
        // An empty optional keeps "no colour stored" distinct from colour 0.
        std::optional<qint32> color;
    } casos[] = {
        {" ADMIN  ", 16711680}, {"caja", -2147483636},   {"VENTAS", std::nullopt},
        {"JUAN", std::nullopt}, {"PEDRO", std::nullopt}, {"OTRO", std::nullopt},
    };
    // The user's name is trimmed and matched without regard to case, so " ADMIN  " and "caja" find
    // their lines.
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        EXPECT_EQ(BaseIni::LeoColorDeFondo(directorio, QString::fromUtf8(caso.usuario)),
                  caso.color);
    }
}

TEST_F(BaseIniDeEmpresa, ElColorDeUnUsuarioNoTocaLasSeccionesDeLaBase)
{
    escribo(QStringLiteral("PostgreSQL"), {QStringLiteral("SERVER=dbhost")},
            {QStringLiteral("BASE=Sin Conexion")});
    // Taken once the database sections are written and before any colour is, to serve as the
    // prefix expected below.
    const QByteArray base = contenido();

    // Stored under the trimmed name, so the later call for "admin" replaces this 255 with 65280
    // instead of adding a second line.
    ASSERT_TRUE(BaseIni::GraboColorDeFondo(directorio, QStringLiteral("ADMIN   "), 255));
    ASSERT_TRUE(BaseIni::GraboColorDeFondo(directorio, QStringLiteral("CAJA"), -2147483643));
    ASSERT_TRUE(BaseIni::GraboColorDeFondo(directorio, QStringLiteral("admin"), 65280));
    // A name of blanks would leave the line without a key, so it is refused.
    EXPECT_FALSE(BaseIni::GraboColorDeFondo(directorio, QStringLiteral("   "), 1));

    const QByteArray ahora = contenido();
    // The colours go after the existing text, which stays identical byte for byte.
    EXPECT_TRUE(ahora.startsWith(base));
    // In capitals, so that a second line under "admin" would be counted as well.
    EXPECT_EQ(ahora.toUpper().count("ADMIN="), 1);
    EXPECT_EQ(BaseIni::LeoColorDeFondo(directorio, QStringLiteral("ADMIN")), 65280);
    EXPECT_EQ(BaseIni::LeoColorDeFondo(directorio, QStringLiteral("CAJA")), -2147483643);
    // The database settings still load after the three writes, and without any dialog, since leo()
    // checks for that.
    EXPECT_EQ(leo().Gestion.DataSource, QStringLiteral("dbhost"));
}

} // namespace
