// The schema versions: their statements on every engine family, and an older company database
// brought to the last version on each engine that runs them, twice.

#include "BaseDePrueba.h"
#include "BaseMariaDB.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Esquema.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "VersionesEsquema.h"

#include <QFile>
#include <QSqlError>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Dialogos::Respuesta;
using VersionesEsquema::Familia;

// The name of each pair is both the base name of the family's golden file, as in
// versiones/oracle.txt, and the trace printed when a check on that family fails. The loops over
// families run through this list alone, so a family left out of it gets no golden comparison.
const std::vector<std::pair<Familia, const char *>> kFamilias{{Familia::SqlServer, "sqlserver"},
                                                              {Familia::Access, "access"},
                                                              {Familia::Sqlite, "sqlite"},
                                                              {Familia::PostgreSql, "postgresql"},
                                                              {Familia::MySql, "mysql"},
                                                              {Familia::Oracle, "oracle"},
                                                              {Familia::Db2, "db2"}};

// Every version of every family as the golden file of the family holds it: a line "## " + the
// version code, then its statements.
QString textoDeFamilia(Familia f)
{
    // The header line is written for a version even when it has no statements. 7.0.467, empty in
    // every family listed above, leaves just "## 7.0.467" with the next header right under it. The
    // golden files must keep such bare headers, or the comparison fails.
    QString t;
    for (int i = 0; i < VersionesEsquema::kVersiones; ++i) {
        t += QStringLiteral("## ") + VersionesEsquema::Catalogo()[std::size_t(i)].codigo +
             QLatin1Char('\n');
        const QString texto = VersionesEsquema::Texto(i, f);
        if (!texto.isEmpty())
            t += texto + QLatin1Char('\n');
    }
    return t;
}

// The whole text is compared, so a changed statement, a new version or a different order in the
// catalogue breaks it until the golden files of the families concerned are changed to match. A
// difference is reported and the loop goes on; a golden file that does not open ends the test, and
// the families after it are not compared.
TEST(VersionesEsquemaTexto, CadaFamiliaDaSusSentenciasComoElArchivoGuardado)
{
    for (const auto &[familia, nombre] : kFamilias) {
        SCOPED_TRACE(nombre);
        QFile archivo(
            RutasDePrueba::Fixture(QStringLiteral("versiones/%1.txt").arg(QLatin1String(nombre))));
        // Opened without the Text flag, so the bytes are compared as stored. A golden file saved
        // with CR LF line ends would differ from the text built here, which joins its lines with
        // LF.
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << archivo.fileName().toStdString();
        EXPECT_EQ(textoDeFamilia(familia).toStdString(),
                  QString::fromUtf8(archivo.readAll()).toStdString());
    }
}

// The statements whose form each family's engine requires, whatever else the lists hold.
TEST(VersionesEsquemaTexto, LasFormasQueCadaMotorPide)
{
    // A case names a version by its code, not by its position, so versions added to the catalogue
    // do not disturb the table. The statement is the complete line, with its closing semicolon.
    struct Caso
    {
        const char *version;
        Familia familia;
        const char *sentencia;
    };
    const Caso casos[] = {
        // PostgreSQL widens by TYPE, to the case-blind text with its length checked again.
        {"7.0.273", Familia::PostgreSql,
         "ALTER TABLE PROVEEDO ALTER COLUMN SERVICIOS TYPE CITEXT "
         "COLLATE \"C\";"},
        {"7.0.273", Familia::PostgreSql,
         "ALTER TABLE PROVEEDO ADD CONSTRAINT proveedo_servicios_check CHECK (LENGTH(SERVICIOS) "
         "<= 2);"},
        {"7.0.273", Familia::SqlServer, "ALTER TABLE PROVEEDO ALTER COLUMN SERVICIOS VARCHAR(2);"},
        {"7.0.273", Familia::Oracle, "ALTER TABLE PROVEEDO MODIFY SERVICIOS VARCHAR2(2);"},
        {"7.0.273", Familia::MySql, "ALTER TABLE PROVEEDO MODIFY COLUMN SERVICIOS VARCHAR(2);"},
        {"7.0.082", Familia::Access, "ALTER TABLE ITCABEZA ALTER COLUMN LEYENDA TEXT(40);"},
        {"7.0.082", Familia::SqlServer, "ALTER TABLE ARTICULO ADD DECBULTOS INT NULL;"},
        {"7.0.082", Familia::Oracle, "ALTER TABLE ARTICULO ADD DECBULTOS NUMBER DEFAULT 0 NULL;"},
        {"7.0.191", Familia::Access, "ALTER TABLE CLTESPERCEP ADD COEFICIENTE REAL;"},
        {"7.0.215", Familia::SqlServer,
         "ALTER TABLE CTACLIRETEN WITH NOCHECK ADD CONSTRAINT CTCR1 PRIMARY KEY CLUSTERED "
         "(CLIENTE, NROINTERNO, CODIGO, TIPO, JURISDICCION, CARTA);"},
        {"7.0.215", Familia::Access,
         "CREATE UNIQUE INDEX CTCR1 ON CTACLIRETEN "
         "(CLIENTE,NROINTERNO,CODIGO,TIPO,JURISDICCION,CARTA) WITH PRIMARY;"},
        {"7.0.215", Familia::MySql, "ALTER TABLE CTACLIRETEN DROP PRIMARY KEY;"},
        {"7.0.266", Familia::MySql, "ALTER TABLE CLIENTES ADD INDEX CLI8 (CODOTRSIS);"},
        {"7.0.266", Familia::Oracle, "CREATE INDEX CLI8 ON CLIENTES(CODOTRSIS);"},
        {"7.0.437", Familia::Oracle, "CREATE SEQUENCE AFIPWSAA_UNIQUEID INCREMENT BY 1;"},
        {"7.0.437", Familia::SqlServer,
         "ALTER TABLE AFIPWSFE WITH NOCHECK ADD CONSTRAINT WSFE0 PRIMARY KEY CLUSTERED (ID);"},
        {"7.0.463", Familia::Oracle,
         "CREATE INDEX RET3 ON RETENCIO(INTEGRANTE,TIPO,FECRETEN,NRORETEN) STORAGE "
         "(MAXEXTENTS UNLIMITED);"},
        {"7.0.447", Familia::Db2, "ALTER TABLE ARTICULO ADD CATALOGO VARCHAR(1);"},
    };
    // The text is split into lines and the list is searched for an equal element, so a statement
    // passes when it stands alone on one line, exactly as written. "ALTER TABLE PROVEEDO MODIFY
    // COLUMN SERVICIOS VARCHAR(2)" without its semicolon would not be found.
    for (const Caso &c : casos) {
        const QString codigo = QString::fromLatin1(c.version);
        SCOPED_TRACE(c.version);
        SCOPED_TRACE(c.sentencia);
        const int i = VersionesEsquema::IndiceDe(codigo);
        // The index goes on to Texto, so a negative one must stop the test here. That also leaves
        // the rest of the cases unchecked, whereas a statement not found lets the loop continue.
        ASSERT_GE(i, 0);
        EXPECT_TRUE(VersionesEsquema::Texto(i, c.familia)
                        .split(QLatin1Char('\n'))
                        .contains(QString::fromUtf8(c.sentencia)));
    }
}

TEST(VersionesEsquemaTexto, FamiliasYVersionesSinSentencias)
{
    // The engines the upgrade does not name take SQL Server's statements; SQLite and "ACCESS"
    // companies, SQLite files, take SQLite's.
    EXPECT_EQ(VersionesEsquema::FamiliaDe(QStringLiteral("SYBASE ASE")), Familia::SqlServer);
    // Familia::Access exists and has statements of its own, yet the engine name "ACCESS" does not
    // lead to it. Mapping the name to the family it resembles would send Access statements such as
    // "ALTER COLUMN LEYENDA TEXT(40)" to a SQLite file.
    EXPECT_EQ(VersionesEsquema::FamiliaDe(QStringLiteral("ACCESS")), Familia::Sqlite);
    EXPECT_EQ(VersionesEsquema::FamiliaDe(QStringLiteral("sqlite")), Familia::Sqlite);
    // Engine names come with a suffix or in lower case, so the family cannot be found by comparing
    // with one fixed name: "MYSQL UNIX", "ORACLE 10G" and "sqlite" must each reach theirs.
    EXPECT_EQ(VersionesEsquema::FamiliaDe(QStringLiteral("MYSQL UNIX")), Familia::MySql);
    EXPECT_EQ(VersionesEsquema::FamiliaDe(QStringLiteral("ORACLE 10G")), Familia::Oracle);
    for (const auto &[familia, nombre] : kFamilias) {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(
            VersionesEsquema::Texto(VersionesEsquema::IndiceDe(QStringLiteral("7.0.467")), familia)
                .isEmpty());
        // SQLite does not change a column's declared length, and widens nothing.
        if (familia == Familia::Sqlite) {
            for (int i = 0; i < VersionesEsquema::kVersiones; ++i)
                EXPECT_FALSE(
                    VersionesEsquema::Texto(i, familia).contains(QLatin1String("ALTER COLUMN")));
        }
    }
    // On Db2 these two versions alter no table. For 7.0.215 this means that the primary key of
    // CTACLIRETEN is not rebuilt there, unlike on SQL Server or MySQL.
    for (const char *v : {"7.0.215", "7.0.437"})
        EXPECT_FALSE(
            VersionesEsquema::Texto(VersionesEsquema::IndiceDe(QLatin1String(v)), Familia::Db2)
                .contains(QLatin1String("ALTER")));
    // From here on versions are picked by position in the catalogue: 0 is 7.0.082 and 16 is
    // 7.0.473. A version inserted before one of them shifts these numbers, and those of the next
    // test, which must then be changed too.
    EXPECT_TRUE(VersionesEsquema::Texto(4, Familia::PostgreSql).isEmpty());
    EXPECT_EQ(VersionesEsquema::LineaVersion(0), QStringLiteral("Versión 7.0.082 del 24/08/2006"));
    // A line shown for a version that has been run carries its stamp at the end. The code must be
    // read back out of the line with that tail on it, so 7.0.473 has to come out whatever date and
    // user follow.
    EXPECT_EQ(VersionesEsquema::CodigoDeLinea(VersionesEsquema::LineaVersion(16) +
                                              QStringLiteral(", ejecutado 01/02/2024 - ANA")),
              QStringLiteral("7.0.473"));
}

// The join updates set the updated table's own columns without its name on the engines that
// refuse it, and only the rows still empty.
TEST(VersionesEsquemaTexto, ActualizacionesUnidasPorFamilia)
{
    // Takes the last step of one group of a version's conversions. The 2 and 3 are the decimals
    // given to the general data; they end up in DECBULTOS and DECUNIDADES of ARTICULO, and have no
    // part in the join updates compared here.
    const auto paso = [](int indice, Familia f, std::size_t grupo) {
        return VersionesEsquema::Datos(indice, f, 2, 3).grupos.at(grupo).back().texto;
    };
    // PostgreSQL rejects a table name before the column being set, so CLASIFICACION stands bare
    // after SET but is qualified in the WHERE. The IS NULL condition keeps a classification
    // already there from being overwritten when the conversion is run again.
    EXPECT_EQ(paso(7, Familia::PostgreSql, 2),
              QStringLiteral("UPDATE CTAPROCOMP SET CLASIFICACION=PROVEEDO.SERVICIOS FROM PROVEEDO "
                             "WHERE CTAPROCOMP.PROVEEDOR=PROVEEDO.NUMERO AND "
                             "CTAPROCOMP.CLASIFICACION IS NULL"));
    EXPECT_EQ(paso(7, Familia::MySql, 2),
              QStringLiteral("UPDATE CTAPROCOMP,PROVEEDO SET "
                             "CTAPROCOMP.CLASIFICACION=PROVEEDO.SERVICIOS WHERE "
                             "CTAPROCOMP.PROVEEDOR=PROVEEDO.NUMERO AND "
                             "CTAPROCOMP.CLASIFICACION IS NULL"));
    // Oracle has no join in UPDATE, so the value comes from a subquery tied to the row by the
    // alias CUENTA. A row with no matching supplier receives NULL, which changes nothing, because
    // only rows with a null CLASIFICACION are touched.
    EXPECT_EQ(paso(7, Familia::Oracle, 2),
              QStringLiteral("UPDATE CTAPROCOMP CUENTA SET CLASIFICACION=(SELECT SERVICIOS FROM "
                             "PROVEEDO WHERE CUENTA.PROVEEDOR=PROVEEDO.NUMERO) WHERE "
                             "CUENTA.CLASIFICACION IS NULL"));
    // This update has no IS NULL condition, so the EXISTS does the protecting. Without it, an item
    // with no header in REQCABEZA would have both columns set to NULL by the empty subquery.
    EXPECT_EQ(paso(5, Familia::Oracle, 0),
              QStringLiteral("UPDATE REQITEMS CUENTA SET (USRRECHAZO,FECRECHAZO)=(SELECT "
                             "USRRECHAZO,FECRECHAZO FROM REQCABEZA WHERE "
                             "CUENTA.DEPARTAMENTO=REQCABEZA.DEPARTAMENTO AND "
                             "CUENTA.NUMERO=REQCABEZA.NUMERO) WHERE EXISTS (SELECT "
                             "USRRECHAZO,FECRECHAZO FROM REQCABEZA WHERE "
                             "CUENTA.DEPARTAMENTO=REQCABEZA.DEPARTAMENTO AND "
                             "CUENTA.NUMERO=REQCABEZA.NUMERO)"));
    // The decimals of the general data are bound, never written into the statement.
    const VersionesEsquema::Paso decimales =
        VersionesEsquema::Datos(0, Familia::Sqlite, 2, 3).grupos.at(0).at(1);
    // The second step of the first group carries the fourth argument, 3, as its only bound value.
    // The digit must then be absent from the statement, which is what the next check looks for.
    EXPECT_EQ(decimales.valores, QVariantList{3});
    EXPECT_FALSE(decimales.texto.contains(QLatin1Char('3')));
}

// A company database as it was before the first version: the tables the versions change,
// with the columns their conversions read, in plain types as the engines had them.
const char *const kBaseAntigua[] = {
    "CREATE TABLE REQCABEZA (DEPARTAMENTO VARCHAR(3) NOT NULL, NUMERO VARCHAR(8) NOT NULL, "
    "USRRECHAZO VARCHAR(8), FECRECHAZO TIMESTAMP, PRIMARY KEY (DEPARTAMENTO, NUMERO))",
    "CREATE TABLE REQITEMS (DEPARTAMENTO VARCHAR(3) NOT NULL, NUMERO VARCHAR(8) NOT NULL, "
    "RENGLON INTEGER NOT NULL, PRIMARY KEY (DEPARTAMENTO, NUMERO, RENGLON))",
    "CREATE TABLE ARTICULO (NUMERO VARCHAR(20) NOT NULL PRIMARY KEY, FACTURABLE VARCHAR(1), "
    "FECINHAB DATE)",
    "CREATE TABLE ITCABEZA (NUMERO VARCHAR(12) NOT NULL PRIMARY KEY, LEYENDA VARCHAR(30))",
    "CREATE TABLE ITITEMS (NUMERO VARCHAR(12) NOT NULL, RENGLON INTEGER NOT NULL)",
    "CREATE TABLE PDCABEZA (NUMERO VARCHAR(12) NOT NULL PRIMARY KEY, ENTREGA VARCHAR(30))",
    "CREATE TABLE PDITEMS (NUMERO VARCHAR(12) NOT NULL, RENGLON INTEGER NOT NULL)",
    "CREATE TABLE OCCABEZA (NUMERO VARCHAR(12) NOT NULL PRIMARY KEY, ENTREGA VARCHAR(30))",
    "CREATE TABLE OCITEMS (NUMERO VARCHAR(12) NOT NULL, RENGLON INTEGER NOT NULL)",
    "CREATE TABLE CLIENTES (NUMERO VARCHAR(7) NOT NULL PRIMARY KEY, DIRECCION VARCHAR(30), "
    "LOCALIDAD VARCHAR(30), CODPOSTAL VARCHAR(8), PROVINCIA VARCHAR(2), FACTURABLE VARCHAR(1), "
    "PAIS VARCHAR(20), CALCPIBPR VARCHAR(1))",
    "CREATE TABLE PROVEEDO (NUMERO VARCHAR(7) NOT NULL PRIMARY KEY, SERVICIOS VARCHAR(1), "
    "CALCPIBPR VARCHAR(1))",
    "CREATE TABLE CLTESPERCEP (CLIENTE VARCHAR(7) NOT NULL, JURISDICCION VARCHAR(3) NOT NULL, "
    "PRIMARY KEY (CLIENTE, JURISDICCION))",
    "CREATE TABLE PROVPERCEP (PROVEEDOR VARCHAR(7) NOT NULL, JURISDICCION VARCHAR(3) NOT NULL, "
    "PRIMARY KEY (PROVEEDOR, JURISDICCION))",
    "CREATE TABLE CTACLIPERCEP (NROINTERNO VARCHAR(10) NOT NULL, JURISDICCION VARCHAR(3))",
    "CREATE TABLE CTAPROPERCEP (NROINTERNO VARCHAR(10) NOT NULL, JURISDICCION VARCHAR(3))",
    "CREATE TABLE CTACLICOMP (NROINTERNO VARCHAR(10) NOT NULL PRIMARY KEY)",
    "CREATE TABLE CTAPROCOMP (NROINTERNO VARCHAR(10) NOT NULL PRIMARY KEY, PROVEEDOR "
    "VARCHAR(7))",
    "CREATE TABLE CTACLIRETEN (CLIENTE VARCHAR(7) NOT NULL, NROINTERNO VARCHAR(10) NOT NULL, "
    "CODIGO VARCHAR(3) NOT NULL, TIPO VARCHAR(1) NOT NULL, JURISDICCION VARCHAR(3) NOT NULL, "
    "CARTA VARCHAR(16), IMPORTE FLOAT, CONSTRAINT CTCR1 PRIMARY KEY (CLIENTE, NROINTERNO, "
    "CODIGO, TIPO, JURISDICCION))",
    "CREATE INDEX CTCR2 ON CTACLIRETEN (CODIGO)",
    "CREATE TABLE DESPACHO (NUMERO VARCHAR(16) NOT NULL PRIMARY KEY, OBSER VARCHAR(30))",
    "CREATE TABLE RETENCIO (PROVEEDOR VARCHAR(7) NOT NULL, TIPO VARCHAR(1) NOT NULL, FECRETEN "
    "DATE, NRORETEN VARCHAR(12) NOT NULL, CODRET VARCHAR(1))",
};

// The rows name no columns, so each depends on the column order of its table in kBaseAntigua. They
// are chosen to give the conversions different starting values: SERVICIOS is 'S', 'N' and NULL in
// P1, P2 and P3, PAIS is 'Bolivia' and NULL in C1 and C2. Several tables get a single row, because
// the checks read them without a WHERE.
const char *const kFilasAntiguas[] = {
    "INSERT INTO REQCABEZA VALUES ('001','00000001','JUAN','2007-05-02 00:00:00')",
    "INSERT INTO REQITEMS VALUES ('001','00000001',1)",
    "INSERT INTO ARTICULO VALUES ('A1','S',NULL)",
    "INSERT INTO ARTICULO VALUES ('A2','N','2005-01-01')",
    "INSERT INTO CLIENTES VALUES ('C1','Calle 1','Salta','4400','A','S','Bolivia','S')",
    "INSERT INTO CLIENTES VALUES ('C2','Calle 2','Jujuy','4600','Y','N',NULL,'N')",
    "INSERT INTO PROVEEDO VALUES ('P1','S','S')",
    "INSERT INTO PROVEEDO VALUES ('P2','N','N')",
    "INSERT INTO PROVEEDO VALUES ('P3',NULL,NULL)",
    "INSERT INTO CLTESPERCEP VALUES ('C1','901')",
    "INSERT INTO PROVPERCEP VALUES ('P1','901')",
    "INSERT INTO CTACLIPERCEP VALUES ('0000000001','901')",
    "INSERT INTO CTAPROPERCEP VALUES ('0000000002','901')",
    "INSERT INTO CTAPROCOMP VALUES ('0000000002','P1')",
    "INSERT INTO CTACLIRETEN VALUES ('C1','0000000009','IB','R','901',NULL,12.5)",
    "INSERT INTO RETENCIO VALUES ('P1','S','2009-01-01','000000000001',NULL)",
};

// The scenarios are methods of the fixture rather than test bodies, because a TEST_P belongs to
// one fixture class. The MariaDB fixture derives from this one and calls the same methods, which
// work on whatever connection ConexionGestion holds when they start.
class VersionesEsquemaEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A fatal failure or a skip in the base SetUp only leaves that function, so it has to be
        // asked for here. Otherwise the old tables would be created on a company that was not set
        // up.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(antigua());
    }

    // The company as it was before the first version, on the company connection.
    void antigua()
    {
        // Tables go first, as the rows need them, and the first statement that fails ends the
        // preparation. The row for SI281202 comes last: its name is padded to 30 characters, so
        // the text that must survive begins at the 31st.
        for (const char *s : kBaseAntigua)
            ASSERT_NO_FATAL_FAILURE(ejecuto(QString::fromLatin1(s)));
        for (const char *s : kFilasAntiguas)
            ASSERT_NO_FATAL_FAILURE(ejecuto(QString::fromUtf8(s)));
        // A country row there already: its characters after the name stay.
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI281202"),
                                           QStringLiteral("Bolivia Vieja").leftJustified(30) +
                                               QStringLiteral("RESTO QUE QUEDA")));
    }

    // Every version, answered as given, then every conversion; the results of the versions.
    std::vector<VersionesEsquema::Resultado> corroTodo(const QDate &fecha, const QString &usuario,
                                                       Respuesta respuesta = Respuesta::Si)
    {
        std::vector<VersionesEsquema::Resultado> r;
        // One answer is queued for each version just before it runs, since each asks for
        // confirmation. ModoOperacion is shared state, and it must be empty again after every
        // version, whether it was confirmed or declined.
        for (int i = 0; i < VersionesEsquema::kVersiones; ++i) {
            dialogos.respondo(respuesta);
            r.push_back(VersionesEsquema::CorroVersion(i, fecha, usuario));
            EXPECT_TRUE(ModoOperacion.isEmpty()) << i;
        }
        dialogos.sinRespuestas();
        // The conversions start only after all the versions have run, as they fill columns the
        // versions add. Their outcome is not returned: callers check it in the data or in the
        // dialog titles. The 2 becomes DECBULTOS and the 3 DECUNIDADES.
        for (int i = 0; i < VersionesEsquema::kVersiones; ++i)
            VersionesEsquema::CorroDatos(i, 2, 3);
        return r;
    }

    QString valor(const QString &consulta)
    {
        // The value is turned into text so that engines returning different types can be compared
        // alike. A NULL comes out as an empty string.
        return ValorDe(*ConexionGestion, consulta).toString();
    }

    void llegaALaUltimaVersion();
    void otraVez();
    void sinConfirmar();
    void cambioQueFalla();
};

// Every version run over the old company, then what each made of it: the columns, the data
// converted, and the key and the case of the engine's own.
void VersionesEsquemaEnBase::llegaALaUltimaVersion()
{
    const QDate hoy(2024, 3, 15);
    const auto resultados = corroTodo(hoy, QStringLiteral("SUPERVISORA"));
    for (int i = 0; i < VersionesEsquema::kVersiones; ++i)
        EXPECT_EQ(resultados[std::size_t(i)], VersionesEsquema::Resultado::Sellada)
            << VersionesEsquema::LineaVersion(i).toStdString();
    // The user given is SUPERVISORA, and the stamp keeps its first eight characters, SUPERVIS.
    // Both the line shown and the stored row must have the cut name.
    EXPECT_EQ(VersionesEsquema::ActualizacionControla(QStringLiteral("7.0.082")),
              QStringLiteral(", ejecutado 15/03/2024 - SUPERVIS"));
    // The stored stamp has fixed positions: the date takes 10 characters and is padded to 20, and
    // the user starts at the 21st. The key is SI391 followed by the version code, which is why a
    // search on SI391 alone covers every stamp.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI3917.0.473")),
              QStringLiteral("15/03/2024          SUPERVIS"));

    clsConexion &cn = *ConexionGestion;
    // The pairs mix columns added to tables of the old company, such as REQITEMS and ITCABEZA,
    // with columns of tables that the versions create, such as AFIPWSAA, CLTEVEND and PROVPARSOC.
    // Inside the loop, columna is the column name and hides the fixture's function, which is used
    // again after it.
    for (const auto &[tabla, columna] :
         std::initializer_list<std::pair<const char *, const char *>>{
             {"REQITEMS", "ANEGOCIO"},
             {"ITCABEZA", "IGRBRT"},
             {"PDCABEZA", "PROENT"},
             {"OCITEMS", "FECMOD"},
             {"CTACLIRETEN", "REGIMEN"},
             {"AFIPWSAA", "SERVICIO"},
             {"AFIPWSFE", "FECHAALTA"},
             {"CLTEVEND", "VENDEDOR"},
             {"PROVPARSOC", "PARTICIPACION"},
             {"CTAPROCOMP", "RETCONSARQ"},
             {"CTACLICOMP", "INCOTERMS"}})
        EXPECT_TRUE(cn.ExisteCampo(QLatin1String(tabla), QLatin1String(columna))) << columna;

    // The data that was there, converted.
    EXPECT_EQ(columna(QStringLiteral("SELECT DECBULTOS FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT DECUNIDADES FROM ARTICULO WHERE NUMERO='A1'")),
              QStringLiteral("3"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DIREENT FROM CLIENTES WHERE NUMERO='C1'")),
              QStringLiteral("Calle 1"));
    // Coefficients and amounts are compared as numbers because engines may write the same value
    // differently, as 100 or 100.0. The two tables start with different coefficients: 100 in the
    // client's movement, 0 in the supplier's own perception.
    EXPECT_EQ(valor(QStringLiteral("SELECT COEFICIENTE FROM CTACLIPERCEP")).toDouble(), 100.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COEFICIENTE FROM PROVPERCEP")).toDouble(), 0.0);
    // The old row had no certificate, and it gets its own NROINTERNO, 0000000009. The column
    // becomes part of the primary key, so it cannot stay null.
    EXPECT_EQ(valor(QStringLiteral("SELECT CARTA FROM CTACLIRETEN")), QStringLiteral("0000000009"));
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPORTE FROM CTACLIRETEN")).toDouble(), 12.5);
    EXPECT_EQ(valor(QStringLiteral("SELECT USRRECHAZO FROM REQITEMS")), QStringLiteral("JUAN"));
    // P1 goes from S to SP, P2 from N to OT, and P3, which had no value, also to OT.
    EXPECT_EQ(columna(QStringLiteral("SELECT SERVICIOS FROM PROVEEDO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("SP"), QStringLiteral("OT"), QStringLiteral("OT")}));
    // The value comes from supplier P1 after its own conversion. Had the copy been made before S
    // became SP, the row would hold S, and the IS NULL condition would keep it so on later runs.
    EXPECT_EQ(valor(QStringLiteral("SELECT CLASIFICACION FROM CTAPROCOMP")), QStringLiteral("SP"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACION FROM CLTESPERCEP")), QStringLiteral("S"));
    EXPECT_EQ(columna(QStringLiteral("SELECT CATEGORIA FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("C"), QStringLiteral("V")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CATALOGO FROM ARTICULO ORDER BY NUMERO")),
              (QStringList{QStringLiteral("S"), QStringLiteral("N")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT INTEGRANTE FROM RETENCIO")), QStringLiteral("P1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CODRET FROM RETENCIO")), QStringLiteral("I"));
    // C1 has Bolivia and gets 202, the same code that ends the key SI281202; C2 has no country and
    // gets 200.
    EXPECT_EQ(columna(QStringLiteral("SELECT CODPAIS FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("202"), QStringLiteral("200")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT IDIOMACOMP FROM CLIENTES WHERE NUMERO='C2'")),
              QStringLiteral("E"));
    // The old name, Bolivia Vieja, is replaced within its 30 characters only. The new one is
    // padded to the same width, so what follows keeps its position.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI281202")).trimmed(),
              QStringLiteral("Bolivia").leftJustified(30) + QStringLiteral("RESTO QUE QUEDA"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI331DOL")).trimmed(),
              QStringLiteral("Dólar Estadounidense"));

    // SQLite is left out of the next check because its column is not widened there: it keeps the
    // plain VARCHAR, whose comparison tells sp from SP.
    const QString motor = cn.TipoDeBase;
    if (motor != QLatin1String("SQLITE")) {
        // The widened classification takes the engine's case-blind text: found in any case.
        EXPECT_EQ(CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE SERVICIOS=?"),
                           {QStringLiteral("sp")}),
                  1);
    }
    if (motor != QLatin1String("POSTGRESQL")) {
        // The key is rebuilt (on SQLite by a copy of the table, on MySQL dropped and added
        // again): the certificate is part of it, so a second row that differs in it alone goes
        // in, a row without it does not, and the table's other index is there still.
        EXPECT_TRUE(cn.Execute(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,"
                                              "CODIGO,TIPO,JURISDICCION,CARTA) VALUES "
                                              "('C1','0000000009','IB','R','901','C-2')")))
            << cn.ErrDescription().toStdString();
        // The insert is meant to fail, so errors are kept from being shown while it runs and
        // turned on again straight after. The row has another client and another number, so it
        // cannot be refused as a duplicate; what it lacks is CARTA.
        cn.MostrarErrores = false;
        EXPECT_FALSE(cn.Execute(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,"
                                               "CODIGO,TIPO,JURISDICCION) VALUES "
                                               "('C2','0000000010','IB','R','901')")));
        cn.MostrarErrores = true;
        // The index is looked up in each engine's own catalogue. On the server, STATISTICS has one
        // row per indexed column, hence the DISTINCT, and DATABASE() keeps out indexes of the same
        // name in other databases.
        EXPECT_EQ(CuentaDe(cn, motor == QLatin1String("SQLITE")
                                   ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE "
                                                    "type='index' AND name='CTCR2'")
                                   : QStringLiteral("SELECT COUNT(DISTINCT INDEX_NAME) FROM "
                                                    "information_schema.STATISTICS WHERE "
                                                    "TABLE_SCHEMA=DATABASE() AND "
                                                    "INDEX_NAME='CTCR2'")),
                  1);
    }
    // A new table's generated key numbers its rows.
    EXPECT_TRUE(cn.Execute(QStringLiteral("INSERT INTO AFIPWSAA (MODO,FECHAALTA) VALUES "
                                          "('H','2024-03-15 10:00:00')")))
        << cn.ErrDescription().toStdString();
    // The insert gives no UNIQUEID. The table was created by the versions and had no rows, so the
    // first generated key is 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT UNIQUEID FROM AFIPWSAA")), QStringLiteral("1"));
}

// Run a second time over the upgraded company: the errors are shown and the first stamps kept.
void VersionesEsquemaEnBase::otraVez()
{
    corroTodo(QDate(2024, 3, 15), QStringLiteral("ANA"));
    // This stands between the two runs so that the title looked for below comes from the second
    // one. The statements of the second run meet columns that exist already, and their errors must
    // be shown even though the versions end as stamped.
    dialogos.olvido();
    const auto resultados = corroTodo(QDate(2025, 1, 2), QStringLiteral("BETO"));
    for (int i = 0; i < VersionesEsquema::kVersiones; ++i)
        EXPECT_EQ(resultados[std::size_t(i)], VersionesEsquema::Resultado::Sellada) << i;
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Agregar Campos")));
    // The second run is by another user on another date, so a stamp written again would read
    // 02/01/2025 - BETO.
    EXPECT_EQ(VersionesEsquema::ActualizacionControla(QStringLiteral("7.0.390")),
              QStringLiteral(", ejecutado 15/03/2024 - ANA"));
    // Running everything again must neither lose nor repeat data. The rebuilt CTACLIRETEN still
    // has its one row, and OT is still held by P2 and P3 alone: SP, the result of the first
    // conversion, must not be taken for an unknown value and become OT.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLIRETEN")), 1);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE "
                                                        "SERVICIOS='OT'")),
              2);
}

// Every version declined: nothing stamped, and the conversions run all the same.
void VersionesEsquemaEnBase::sinConfirmar()
{
    const auto resultados = corroTodo(QDate(2024, 3, 15), QStringLiteral("ANA"), Respuesta::No);
    for (const auto r : resultados)
        EXPECT_EQ(r, VersionesEsquema::Resultado::NoConfirmada);
    // No key that starts with SI391 may exist, so this covers every version at once; the next line
    // checks the same through the function that gives the stamp's text.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI391")), 0);
    EXPECT_TRUE(VersionesEsquema::ActualizacionControla(QStringLiteral("7.0.273")).isEmpty());
    // A conversion that lacks its columns fails and says so; one over the columns there were
    // runs all the same.
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Actualizando Artículos")));
    // CODRET belongs to the old RETENCIO, so this conversion needs no version to have run.
    // ARTICULO, by contrast, lacks the columns its conversion fills, and that gives the title
    // checked above.
    EXPECT_EQ(valor(QStringLiteral("SELECT CODRET FROM RETENCIO")), QStringLiteral("I"));
    EXPECT_TRUE(finales.isEmpty());
}

// A change that fails and is not found made keeps the version unstamped, though the statements
// after it ran; the version's stamp is not decided by its last statement alone.
void VersionesEsquemaEnBase::cambioQueFalla()
{
    const int i = VersionesEsquema::IndiceDe(QStringLiteral("7.0.167"));
    // The interceptor sees each statement's text: an error returned from it stands for the
    // engine's refusal, and nullopt lets the statement through. Only the one that adds LOCALIDAD
    // is refused, so the rest of the version reaches the real engine.
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.contains(QLatin1String("ADD LOCALIDAD")))
            return QSqlError({}, QStringLiteral("rechazada"), QSqlError::StatementError);
        return std::nullopt;
    });
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(VersionesEsquema::CorroVersion(i, QDate(2024, 3, 15), QStringLiteral("ANA")),
              VersionesEsquema::Resultado::SinSello);
    // Removed before the checks, so that they and the second run work with the engine alone. With
    // it still in place, LOCALIDAD could never be added and the version would stay unstamped.
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(ConexionGestion->ExisteCampo(QStringLiteral("ITCABEZA"), QStringLiteral("IGRBRT")));
    EXPECT_TRUE(VersionesEsquema::ActualizacionControla(QStringLiteral("7.0.167")).isEmpty());
    EXPECT_TRUE(ModoOperacion.isEmpty());
    // Run again, with the columns made before found in the catalogue, it is stamped.
    dialogos.respondo(Respuesta::Si);
    // The second run has the next day's date, so the stamp read below, 16/03/2024, can only come
    // from it. Adding the columns made the first time fails again, but as they exist, that does
    // not hold back the stamp.
    EXPECT_EQ(VersionesEsquema::CorroVersion(i, QDate(2024, 3, 16), QStringLiteral("ANA")),
              VersionesEsquema::Resultado::Sellada);
    EXPECT_EQ(VersionesEsquema::ActualizacionControla(QStringLiteral("7.0.167")),
              QStringLiteral(", ejecutado 16/03/2024 - ANA"));
}

TEST_P(VersionesEsquemaEnBase, UnaBaseAntiguaLlegaALaUltimaVersionYSeSella)
{
    llegaALaUltimaVersion();
}

TEST_P(VersionesEsquemaEnBase, OtraVezMuestraLosErroresYGuardaLosPrimerosSellos)
{
    otraVez();
}

TEST_P(VersionesEsquemaEnBase, SinConfirmarNoSellaPeroConvierteLosDatos)
{
    sinConfirmar();
}

TEST_P(VersionesEsquemaEnBase, UnCambioQueFallaEnMedioDejaLaVersionSinSello)
{
    cambioQueFalla();
}

TMOX_MOTORES_DE_PRUEBA(VersionesEsquemaEnBase);

// The same old company on a MariaDB server, in a database made for the case, so that the MySQL
// family's statements and conversions run on the engine they are written for. The SQLite
// company of the fixture keeps giving the case its folder; the company connection is the
// server's.
class VersionesEsquemaEnMariaDB : public VersionesEsquemaEnBase
{
protected:
    void SetUp() override
    {
        // Calls the grandparent's SetUp on purpose. The parent's would build the old tables in the
        // SQLite company; here antigua() has to wait until the company connection is the server's.
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_mariadb = std::make_unique<BaseMariaDB>();
        // An empty motivo is required to go on. Any reason it gives makes the case fail with that
        // text rather than be skipped.
        ASSERT_EQ(m_mariadb->motivo(), QString());
        auto cn = std::make_unique<clsConexion>();
        m_mariadb->configuro(*cn, base->carpeta());
        ASSERT_TRUE(cn->OpenDB()) << cn->ErrDescription().toStdString();
        cn->MostrarErrores = true;
        // The connection is handed over only once it is open, so a failed opening leaves the
        // fixture with the SQLite one. The assignment destroys that earlier connection.
        ConexionGestion = std::move(cn);
        // The engine name is also held by the shared database routines. It must follow the new
        // connection, or they would go on working as if the company were the fixture's SQLite one.
        RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
        // The coded table, where the versions are stamped, as the company has it.
        std::vector<Esquema::Tabla> tablas;
        // Only TABLAS is taken from the current schema; the other tables must come from antigua()
        // in their old form. It has to exist before that call, which writes the country row into
        // it. Exactly one match is required, so a renamed table is noticed here.
        for (const Esquema::Tabla &t : Esquema::Tablas())
            if (t.nombre == QLatin1String("TABLAS"))
                tablas.push_back(t);
        ASSERT_EQ(tablas.size(), 1U);
        ASSERT_TRUE(Esquema::CreoTablasFaltantes(*ConexionGestion, tablas))
            << ConexionGestion->ErrDescription().toStdString();
        ASSERT_NO_FATAL_FAILURE(antigua());
    }
    void TearDown() override
    {
        // The connection goes first, while the database it points to still exists, then the
        // server's database object, then the base fixture. TearDown also runs when SetUp stopped
        // halfway, and resetting an empty pointer does nothing.
        ConexionGestion.reset();
        m_mariadb.reset();
        VersionesEsquemaEnBase::TearDown();
    }
    std::unique_ptr<BaseMariaDB> m_mariadb;
};

// The cases of the parent fixture are not inherited by this one, so each scenario is declared
// again here. One added above needs its own TEST_P in this group to run on MariaDB.
TEST_P(VersionesEsquemaEnMariaDB, UnaBaseAntiguaLlegaALaUltimaVersionYSeSella)
{
    llegaALaUltimaVersion();
}

TEST_P(VersionesEsquemaEnMariaDB, OtraVezMuestraLosErroresYGuardaLosPrimerosSellos)
{
    otraVez();
}

TEST_P(VersionesEsquemaEnMariaDB, SinConfirmarNoSellaPeroConvierteLosDatos)
{
    sinConfirmar();
}

TEST_P(VersionesEsquemaEnMariaDB, UnCambioQueFallaEnMedioDejaLaVersionSinSello)
{
    cambioQueFalla();
}

// The parameter is Sqlite because it chooses the engine of the base fixture's company, not of the
// server.
INSTANTIATE_TEST_SUITE_P(, VersionesEsquemaEnMariaDB, testing::Values(MotorDePrueba::Sqlite),
                         [](const testing::TestParamInfo<MotorDePrueba> &) {
                             // The name is fixed so that reports show MariaDB and not the
                             // parameter. Names within a suite must be unique, so a second
                             // parameter would need a generator that tells them apart.
                             return std::string("MariaDB");
                         });

} // namespace
