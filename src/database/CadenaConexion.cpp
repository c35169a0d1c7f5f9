/*
 * Turns separate connection settings into a connection string or, where there is none, into a list
 * of provider properties. Armo first builds a string for the providers it knows, then adds the
 * remaining settings to any string it has, and finally lists as properties whatever was not used.
 * It works on copies and clears each one once it is placed, so no setting is applied twice.
 * SinClave serves the other direction, preparing a finished string for display.
 */
#include "CadenaConexion.h"

#include <QRegularExpression>

namespace CadenaConexion {

namespace {

bool blanco(const QString &t)
{
    return t.trimmed().isEmpty();
}

// A blank setting adds nothing, so the string never gets a name with no value from here.
void agregar(QString &cadena, const QString &nombre, const QString &valor)
{
    if (!blanco(valor))
        cadena += nombre + Valor(valor);
}

} // namespace

// "a;b" becomes "{a;b}" and "x}y" becomes "{x}}y}". A blank at either end also calls for braces,
// while plain text is returned unchanged.
QString Valor(const QString &valor)
{
    static const QRegularExpression especiales(QStringLiteral("[;{}]|^\\s|\\s$"));
    if (!valor.contains(especiales))
        return valor;
    QString v = valor;
    return QLatin1Char('{') + v.replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

Resultado Armo(const Datos &d)
{
    QString proveedor = d.Provider;
    QString servidor = d.DataSource;
    QString catalogo = d.InitialCatalog;
    QString usuario = d.UserID;
    QString clave = d.Password;
    QString cadena = d.ConnectionString;

    if (blanco(cadena)) {
        const QString prov = proveedor.trimmed().toUpper();
        // Compared without regard to case or outer blanks. For the two providers below, a server
        // that is this computer drops the server, user and password from the result.
        const bool esteEquipo = servidor.trimmed().toUpper() == d.ComputerName.trimmed().toUpper();
        QString armada;
        if (prov == QLatin1String("MYSQLPROV") || prov == QLatin1String("POSTGRESQL")) {
            if (esteEquipo) {
                servidor.clear();
                usuario.clear();
                clave.clear();
            }
            armada = QStringLiteral("Provider=") + proveedor;
            // The two providers take the names the other way round. For server SRV and catalog
            // VENTAS, MySQL gets Data Source=VENTAS and Location=SRV, PostgreSQL Data Source=SRV
            // and Location=VENTAS.
            if (prov == QLatin1String("MYSQLPROV")) {
                agregar(armada, QStringLiteral(";Data Source="), catalogo);
                agregar(armada, QStringLiteral(";Location="), servidor);
            } else {
                agregar(armada, QStringLiteral(";Data Source="), servidor);
                agregar(armada, QStringLiteral(";Location="), catalogo);
            }
        } else if (prov == QLatin1String("IBOLEDB")) {
            armada = QStringLiteral("Provider=") + proveedor;
            agregar(armada, QStringLiteral(";Data Source="), catalogo);
            agregar(armada, QStringLiteral(";Location="), servidor);
        } else if (prov.left(8) == QLatin1String("IBMDADB2")) {
            // Only the first eight characters count, so a provider name with a suffix matches as
            // well.
            armada = QStringLiteral("Provider=") + proveedor;
            agregar(armada, QStringLiteral(";Location="), servidor);
            agregar(armada, QStringLiteral(";Data Source="), catalogo);
        }
        if (!armada.isEmpty()) {
            // The string already names the provider, so the copy is cleared and the result keeps
            // "MSDASQL". User and password stay, to be added by the next step.
            cadena = armada;
            proveedor.clear();
            // The parts written into the string are not applied a second time as properties.
            servidor.clear();
            catalogo.clear();
        }
    }

    Resultado r;
    r.proveedor = QStringLiteral("MSDASQL");
    if (!blanco(cadena)) {
        const QString mayus = cadena.toUpper();
        // Decides the names of the user and password items. "DSN=Ventas" with user ana and
        // password "x;1" ends as "DSN=Ventas;UID=ana;PWD={x;1};".
        r.odbc = mayus.contains(QLatin1String("DSN=")) || mayus.contains(QLatin1String("DSN ="));
        agregar(cadena, r.odbc ? QStringLiteral(";UID=") : QStringLiteral(";User ID="), usuario);
        agregar(cadena, r.odbc ? QStringLiteral(";PWD=") : QStringLiteral(";Password="), clave);
        agregar(cadena, QStringLiteral(";SERVER="), servidor);
        agregar(cadena, QStringLiteral(";DATABASE="), catalogo);
        if (!cadena.endsWith(QLatin1Char(';')))
            cadena += QLatin1Char(';');
        r.cadena = cadena;
        // All four now live in the string, so the property list stays empty whenever there is a
        // string.
        usuario.clear();
        clave.clear();
        servidor.clear();
        catalogo.clear();
    }
    if (!blanco(proveedor))
        r.proveedor = proveedor;

    if (!blanco(servidor))
        r.propiedades.append({QStringLiteral("Data Source"), servidor});
    if (!blanco(catalogo))
        r.propiedades.append({QStringLiteral("Initial Catalog"), catalogo});
    if (!blanco(usuario))
        r.propiedades.append({QStringLiteral("User ID"), usuario});
    if (!blanco(clave)) {
        // With a system database the password belongs to a Jet user, and that database is set
        // first. Without one, it is the password of the database file itself.
        if (!r.proveedor.toUpper().contains(QLatin1String("JET.OLEDB"))) {
            r.propiedades.append({QStringLiteral("Password"), clave});
        } else if (!d.SystemMdw.isEmpty()) {
            r.propiedades.append({QStringLiteral("Jet OLEDB:System Database"), d.SystemMdw});
            r.propiedades.append({QStringLiteral("Password"), clave});
        } else {
            r.propiedades.append({QStringLiteral("Jet OLEDB:Database Password"), clave});
        }
    }
    return r;
}

QString SinClave(const QString &cadena)
{
    // The braced form is tried first, so a semicolon inside braces does not end the value:
    // "PWD={a;b};X=1" becomes "PWD=********;X=1".
    static const QRegularExpression clave(
        QStringLiteral("((?:PWD|Password)\\s*=)(\\{(?:[^}]|\\}\\})*\\}|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString s = cadena;
    return s.replace(clave, QStringLiteral("\\1********"));
}

} // namespace CadenaConexion
