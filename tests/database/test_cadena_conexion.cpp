/*
 * Checks how `CadenaConexion::Armo` turns the parts of a connection (`Datos`) into a `Resultado`:
 * a connection string, the provider to use, whether it is ODBC, and the properties to set apart.
 * The provider and any string given decide the route: a string built from the parts, the given
 * string completed with them, or no string and the parts as properties. The tests also check that
 * a part already in the string is not repeated as a property. `SinClave` is tested on such
 * strings, masking passwords and leaving the rest.
 */
#include "CadenaConexion.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

namespace {

using CadenaConexion::Datos;
using CadenaConexion::Resultado;

// The value of the first property with exactly this name, case included. An absent property gives
// nullopt, which an empty value does not, so the tests can assert that a property was not set.
std::optional<QString> propiedad(const Resultado &r, const char *nombre)
{
    for (const auto &par : r.propiedades)
        if (par.first == QString::fromUtf8(nombre))
            return par.second;
    return std::nullopt;
}

// All the parts filled in, with a server that is not this computer, so that the rule for local
// connections stays out unless a test changes the names. The password is a word found nowhere
// else, which makes searching for it reliable.
Datos servidorRemoto(const char *proveedor)
{
    Datos d;
    d.Provider = QString::fromUtf8(proveedor);
    d.DataSource = QStringLiteral("DBHOST");
    d.InitialCatalog = QStringLiteral("GESTION");
    d.UserID = QStringLiteral("tmox");
    d.Password = QStringLiteral("s3creta");
    d.ComputerName = QStringLiteral("PUESTO1");
    return d;
}

TEST(CadenaDeConexion, ProveedoresQueArmanSuCadenaConLasPartes)
{
    // The same parts change place with the provider: for PostgreSQL "Data Source" is the server
    // and "Location" the catalog, for the others it is the reverse, and DB2 writes "Location"
    // first. The comparison is exact, order included.
    const struct
    {
        const char *proveedor;
        const char *esperada;
    } casos[] = {
        {"MYSQLPROV",
         "Provider=MYSQLPROV;Data Source=GESTION;Location=DBHOST;User ID=tmox;Password=s3creta;"},
        {"POSTGRESQL", "Provider=POSTGRESQL;Data Source=DBHOST;Location=GESTION;User ID=tmox;"
                       "Password=s3creta;"},
        {"IBOLEDB",
         "Provider=IBOLEDB;Data Source=GESTION;Location=DBHOST;User ID=tmox;Password=s3creta;"},
        {"IBMDADB2.DB2COPY1",
         "Provider=IBMDADB2.DB2COPY1;Location=DBHOST;Data Source=GESTION;User ID=tmox;"
         "Password=s3creta;"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.proveedor);
        const Resultado r = CadenaConexion::Armo(servidorRemoto(caso.proveedor));
        EXPECT_EQ(r.cadena, QString::fromUtf8(caso.esperada));
        EXPECT_FALSE(r.odbc);
        // The provider went into the string, so the ODBC bridge carries it; nothing that is
        // in the string is set a second time as a property.
        EXPECT_EQ(r.proveedor, QStringLiteral("MSDASQL"));
        EXPECT_TRUE(r.propiedades.isEmpty());
    }
}

TEST(CadenaDeConexion, ServidorLocalSinServidorUsuarioNiClave)
{
    // The server is this computer, written in another case: MySQL and PostgreSQL connect
    // locally, without server, user or password.
    const struct
    {
        const char *proveedor;
        const char *esperada;
    } casos[] = {
        {"MYSQLPROV", "Provider=MYSQLPROV;Data Source=GESTION;"},
        {"POSTGRESQL", "Provider=POSTGRESQL;Location=GESTION;"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.proveedor);
        Datos d = servidorRemoto(caso.proveedor);
        // Besides the case, a trailing blank differs from the computer's name, and the two must
        // still be taken as equal.
        d.DataSource = QStringLiteral("puesto1 ");
        d.ComputerName = QStringLiteral("PUESTO1");
        const Resultado r = CadenaConexion::Armo(d);
        EXPECT_EQ(r.cadena, QString::fromUtf8(caso.esperada));
        // What the string leaves out must not come back as a property either, or the local
        // connection would still be given a user and password.
        EXPECT_TRUE(r.propiedades.isEmpty());
        EXPECT_FALSE(r.cadena.contains(QStringLiteral("s3creta")));
    }

    // Interbase has no such rule: the server stays.
    Datos d = servidorRemoto("IBOLEDB");
    // Here the server equals the computer's name to the letter, so a local rule, if Interbase had
    // one, would apply.
    d.DataSource = d.ComputerName;
    EXPECT_EQ(CadenaConexion::Armo(d).cadena,
              QStringLiteral("Provider=IBOLEDB;Data Source=GESTION;Location=PUESTO1;"
                             "User ID=tmox;Password=s3creta;"));
}

TEST(CadenaDeConexion, PartesEnBlancoNoSeEscriben)
{
    // Server, user and password are left unset: their items must be missing altogether, not
    // written with an empty value such as "Location=;".
    Datos d;
    d.Provider = QStringLiteral("MYSQLPROV");
    d.InitialCatalog = QStringLiteral("GESTION");
    d.ComputerName = QStringLiteral("PUESTO1");
    const Resultado r = CadenaConexion::Armo(d);
    EXPECT_EQ(r.cadena, QStringLiteral("Provider=MYSQLPROV;Data Source=GESTION;"));
    EXPECT_TRUE(r.propiedades.isEmpty());
}

TEST(CadenaDeConexion, OrigenDeDatosOdbc)
{
    // A string counts as ODBC by its DSN item, whatever its case and with blanks around the "=".
    // The parts follow under ODBC names in a fixed order: UID, PWD, SERVER, DATABASE.
    const struct
    {
        const char *cadena;
        const char *servidor;
        const char *catalogo;
        const char *esperada;
    } casos[] = {
        {"DSN=Gestion", "", "", "DSN=Gestion;UID=tmox;PWD=s3creta;"},
        // The parts are appended each with its own leading ";", whatever the string ends in.
        {"DSN=Gestion;", "", "", "DSN=Gestion;;UID=tmox;PWD=s3creta;"},
        {"dsn = Gestion", "", "", "dsn = Gestion;UID=tmox;PWD=s3creta;"},
        {"DSN=Gestion", "DBHOST", "EMPRESA1",
         "DSN=Gestion;UID=tmox;PWD=s3creta;SERVER=DBHOST;DATABASE=EMPRESA1;"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cadena);
        Datos d;
        // With no provider given, the result must still name MSDASQL, the OLE DB provider for
        // ODBC.
        d.Provider = QString();
        d.ConnectionString = QString::fromUtf8(caso.cadena);
        d.DataSource = QString::fromUtf8(caso.servidor);
        d.InitialCatalog = QString::fromUtf8(caso.catalogo);
        d.UserID = QStringLiteral("tmox");
        d.Password = QStringLiteral("s3creta");
        const Resultado r = CadenaConexion::Armo(d);
        EXPECT_TRUE(r.odbc);
        EXPECT_EQ(r.cadena, QString::fromUtf8(caso.esperada));
        EXPECT_EQ(r.proveedor, QStringLiteral("MSDASQL"));
        EXPECT_TRUE(r.propiedades.isEmpty());
    }
}

TEST(CadenaDeConexion, CadenaOdbcSinPartesSoloSeCierra)
{
    const struct
    {
        const char *cadena;
        // With nothing to append, a ";" is added only where it is missing. That differs from the
        // case with parts, where "DSN=Gestion;" ends up with ";;" in the middle.
        const char *esperada;
    } casos[] = {{"DSN=Gestion", "DSN=Gestion;"}, {"DSN=Gestion;", "DSN=Gestion;"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cadena);
        Datos d;
        d.ConnectionString = QString::fromUtf8(caso.cadena);
        const Resultado r = CadenaConexion::Armo(d);
        EXPECT_TRUE(r.odbc);
        EXPECT_EQ(r.cadena, QString::fromUtf8(caso.esperada));
    }
}

TEST(CadenaDeConexion, CadenaDadaQueNoEsOdbc)
{
    Datos d;
    d.Provider = QStringLiteral("SQLOLEDB");
    // There is no DSN in it, so the parts are appended under their OLE DB names, "User ID" and
    // "Password", and not as UID and PWD.
    d.ConnectionString = QStringLiteral("Persist Security Info=False");
    d.UserID = QStringLiteral("tmox");
    d.Password = QStringLiteral("s3creta");
    const Resultado r = CadenaConexion::Armo(d);
    EXPECT_FALSE(r.odbc);
    EXPECT_EQ(r.cadena,
              QStringLiteral("Persist Security Info=False;User ID=tmox;Password=s3creta;"));
    // A provider that is not one of the four that build a string stays the provider.
    EXPECT_EQ(r.proveedor, QStringLiteral("SQLOLEDB"));
    // Both are in the string already, so they must not be among the properties.
    EXPECT_FALSE(propiedad(r, "User ID"));
    EXPECT_FALSE(propiedad(r, "Password"));
}

TEST(CadenaDeConexion, SinCadenaLasPartesVanComoPropiedades)
{
    Datos d = servidorRemoto("SQLOLEDB");
    const Resultado r = CadenaConexion::Armo(d);
    EXPECT_TRUE(r.cadena.isEmpty());
    EXPECT_FALSE(r.odbc);
    EXPECT_EQ(r.proveedor, QStringLiteral("SQLOLEDB"));
    EXPECT_EQ(propiedad(r, "Data Source"), QStringLiteral("DBHOST"));
    EXPECT_EQ(propiedad(r, "Initial Catalog"), QStringLiteral("GESTION"));
    EXPECT_EQ(propiedad(r, "User ID"), QStringLiteral("tmox"));
    EXPECT_EQ(propiedad(r, "Password"), QStringLiteral("s3creta"));
    // Exactly the four parts given: the total catches a property added by mistake, which the
    // checks by name would miss.
    EXPECT_EQ(r.propiedades.size(), 4);

    // Blank parts give no property at all, so the server alone gives a list of one.
    Datos soloServidor;
    soloServidor.Provider = QStringLiteral("SQLOLEDB");
    soloServidor.DataSource = QStringLiteral("DBHOST");
    const Resultado s = CadenaConexion::Armo(soloServidor);
    ASSERT_EQ(s.propiedades.size(), 1);
    EXPECT_EQ(s.propiedades.first().first, QStringLiteral("Data Source"));
}

TEST(CadenaDeConexion, ClaveDeUnaBaseJet)
{
    Datos d;
    d.Provider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
    d.DataSource = QStringLiteral("/datos/EMPRESA.MDB");
    d.UserID = QStringLiteral("Admin");
    d.Password = QStringLiteral("s3creta");

    // Without a workgroup file the password is the database password.
    Resultado r = CadenaConexion::Armo(d);
    // Jet keeps its own name as provider and is not sent through the ODBC bridge.
    EXPECT_EQ(r.proveedor, QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(propiedad(r, "Data Source"), QStringLiteral("/datos/EMPRESA.MDB"));
    EXPECT_EQ(propiedad(r, "User ID"), QStringLiteral("Admin"));
    EXPECT_EQ(propiedad(r, "Jet OLEDB:Database Password"), QStringLiteral("s3creta"));
    // The password goes under one name or the other, never both: this check and its mirror below
    // pin the two sides.
    EXPECT_FALSE(propiedad(r, "Password"));
    EXPECT_FALSE(propiedad(r, "Jet OLEDB:System Database"));

    // With one, it is the user's password under user-level security.
    d.SystemMdw = QStringLiteral("/datos/SYSTEM.MDW");
    // The same data plus the workgroup file, so the change of name can come from nothing else.
    r = CadenaConexion::Armo(d);
    EXPECT_EQ(propiedad(r, "Jet OLEDB:System Database"), QStringLiteral("/datos/SYSTEM.MDW"));
    EXPECT_EQ(propiedad(r, "Password"), QStringLiteral("s3creta"));
    EXPECT_FALSE(propiedad(r, "Jet OLEDB:Database Password"));
}

TEST(CadenaDeConexion, SinClaveOcultaElValorDeCadaClave)
{
    // The samples cover both names of the password, lower case, the longer Jet name that ends in
    // "Password", a value at the very end with no ";" after it, and two passwords in one string.
    const char *cadenas[] = {
        "Provider=X;User ID=tmox;Password=s3creta;Data Source=DBHOST",
        "DSN=Gestion;UID=tmox;PWD=s3creta;",
        "DSN=Gestion;UID=tmox;pwd=s3creta",
        "Data Source=/datos/E.MDB;Jet OLEDB:Database Password=s3creta;User ID=tmox",
        "Provider=X;Password=s3creta;PWD=s3creta;User ID=tmox",
    };
    for (const char *cadena : cadenas) {
        SCOPED_TRACE(cadena);
        const QString oculta = CadenaConexion::SinClave(QString::fromUtf8(cadena));
        EXPECT_FALSE(oculta.contains(QStringLiteral("s3creta"))) << oculta.toStdString();
        // The user must survive, also when it comes after the password: the mask ends where the
        // value ends.
        EXPECT_TRUE(oculta.contains(QStringLiteral("tmox"))) << oculta.toStdString();
    }
    const QString sinClave = QStringLiteral("Provider=X;User ID=tmox;Data Source=DBHOST;");
    // With no password the string comes back unchanged, final ";" included.
    EXPECT_EQ(CadenaConexion::SinClave(sinClave), sinClave);
}

// A value with a character that ends or opens an item goes between braces, so a password can
// never add items of its own to the string; the masked form hides it whole.
TEST(CadenaDeConexion, UnValorConSeparadoresNoAgregaElementos)
{
    CadenaConexion::Datos d;
    d.ConnectionString = QStringLiteral("DSN=Gestion");
    d.UserID = QStringLiteral("ana");
    // The value holds a ";" and a "}". Between braces the ";" is plain text and the "}" is
    // doubled, so `x;DATABASE=otra}` becomes `{x;DATABASE=otra}}}`, the last brace being the
    // closing one.
    d.Password = QStringLiteral("x;DATABASE=otra}");
    const CadenaConexion::Resultado r = CadenaConexion::Armo(d);
    EXPECT_EQ(r.cadena, QStringLiteral("DSN=Gestion;UID=ana;PWD={x;DATABASE=otra}}};"));
    // The mask has to follow the braces: stopping at the first ";" would leave `DATABASE=otra}}}`
    // in view. Eight asterisks stand for a password of sixteen characters, so its length is not
    // shown.
    EXPECT_EQ(CadenaConexion::SinClave(r.cadena),
              QStringLiteral("DSN=Gestion;UID=ana;PWD=********;"));
}

} // namespace
