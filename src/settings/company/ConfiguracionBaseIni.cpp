/*
 * Reads and writes the DATABASE and CONTABILIDAD sections of a company's connection file and
 * proposes settings for each database engine. Leo turns the file into a Datos and also keeps the
 * raw values in comoSeLeyo. Grabo takes that first reading together with the edited values, reads
 * the file again under a lock and compares the three key by key, so that only differences are
 * written and changes made elsewhere are noticed. Both the comparison and the writing go through
 * valoresDe, which lists the keys; a key added to Leo has to be added there as well.
 */
#include "ConfiguracionBaseIni.h"

#include "ArchivoCompartido.h"
#include "ArchivoEmpresas.h"
#include "ArchivoIni.h"
#include "ArchivoUsuarios.h"
#include "ConstantesPrograma.h"
#include "GrabacionRegistro.h"
#include "RutinasBaseDatos.h"

#include <QFileInfo>

namespace ConfiguracionBaseIni {

namespace {

const QString kDatabase = QStringLiteral("DATABASE");
const QString kContabilidad = QStringLiteral("CONTABILIDAD");
const QString kSinConexion = QStringLiteral("Sin Conexion");

// Nothing is put between folder and file name, so any separator has to come with one of them.
QString rutaBaseIni(const QString &carpeta)
{
    return carpeta + ConstantesInicio::ArchivoBaseIni;
}

// A missing key reads as an empty text and therefore as false.
bool esS(const QString &valor)
{
    return valor.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

QString sN(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

// The grid dialect that the server engines propose: their grids ran on client cursors.
Dialecto grillaCliente(const char *formato = "MM/DD/YYYY")
{
    // The leading false is the cursor choice, which agregoDialecto writes as "3"; the rest are
    // wildcard, date delimiter, concatenation operator and date format.
    return {false, QStringLiteral("%"), QStringLiteral("#"), QStringLiteral("+"),
            QString::fromLatin1(formato)};
}

Dialecto principal(const char *concatenacion, const char *formato)
{
    return {true, QStringLiteral("%"), QStringLiteral("'"), QString::fromLatin1(concatenacion),
            QString::fromLatin1(formato)};
}

// An argument given as {} stays without a value, whereas an empty string is a value of its own;
// the optionals keep the two apart. This is also where conocido is set, so the engines that
// DefectosDe recognises all pass through here.
Defectos servidor(std::optional<QString> usuario, std::optional<QString> conexion,
                  std::optional<QString> proveedor, Dialecto p, Dialecto g = grillaCliente())
{
    Defectos d;
    d.conocido = true;
    d.usuario = std::move(usuario);
    d.conexion = std::move(conexion);
    d.proveedor = std::move(proveedor);
    d.principal = std::move(p);
    d.deleteFrom = QStringLiteral("DELETE FROM");
    d.grilla = std::move(g);
    return d;
}

// One section's values, from one reading of the file.
class Seccion final
{
public:
    Seccion(const QString &ruta, const QString &nombre)
        : m_valores(ArchivoIni::valores(ruta, nombre))
    {
    }
    // The first key of that name wins, in any letter case. A missing key and an empty one both
    // give an empty text; where the difference matters, Grabo looks in comoSeLeyo instead.
    QString operator()(const char *clave) const
    {
        for (const auto &[c, v] : m_valores)
            if (c.compare(QLatin1String(clave), Qt::CaseInsensitive) == 0)
                return v;
        return {};
    }
    // Each key's first value, as the file holds it, by "SECTION/KEY".
    void Anoto(const QString &seccion, QHash<QString, QString> &valores) const
    {
        for (const auto &[c, v] : m_valores) {
            const QString clave = (seccion + QLatin1Char('/') + c).toUpper();
            // Keeps the first of repeated keys, the same one that operator() returns.
            if (!valores.contains(clave))
                valores.insert(clave, v);
        }
    }

private:
    QList<std::pair<QString, QString>> m_valores;
};

Conexion leoConexion(const Seccion &leo)
{
    Conexion c;
    c.base = leo("BASE");
    c.archivo = leo("ARCHIVO");
    c.conexion = leo("CONEXION");
    c.server = leo("SERVER");
    c.proveedor = leo("PROVEEDOR");
    c.usuario = leo("USUARIO");
    c.systemMdw = leo("SYSTEMMDW");
    // Only the presence of a password is passed on here; the scrambled text stays among the raw
    // values of comoSeLeyo.
    c.conClave = !leo("PWD").isEmpty();
    return c;
}

// Appends the keys of one connection under the section given, so the company and the accounting
// databases share the same layout. An empty field is still listed, which lets a cleared field
// replace what the file held.
void agregoConexion(QList<ArchivoIni::Valor> &valores, const QString &seccion, const Conexion &c,
                    const Clave &clave)
{
    const auto pongo = [&](const char *nombre, const QString &valor) {
        valores.append({seccion, QString::fromLatin1(nombre), valor.trimmed()});
    };
    pongo("BASE", c.base);
    pongo("ARCHIVO", c.archivo);
    pongo("CONEXION", c.conexion);
    pongo("SERVER", c.server);
    pongo("PROVEEDOR", c.proveedor);
    pongo("USUARIO", c.usuario);
    // The password is scrambled as typed, never trimmed; kept, it is not written at all.
    if (clave.accion == Clave::Accion::Borro)
        valores.append({seccion, QStringLiteral("PWD"), QString()});
    else if (clave.accion == Clave::Accion::Reemplazo)
        valores.append({seccion, QStringLiteral("PWD"),
                        RutinasBaseDatos::CodificoClave(clave.tecleada, true)});
    // The key is listed for the other engines too, with an empty value, so that changing from
    // Access to another engine clears the old path.
    const bool conMdw = EsAccess(c.base) && !c.systemMdw.trimmed().isEmpty();
    pongo("SYSTEMMDW", conMdw ? c.systemMdw : QString());
}

// Lists the dialect keys with a suffix: "FORMATOFECHA" with "DATA" gives "FORMATOFECHADATA", the
// name Leo reads for the grids. DELETE_FROM exists once, so the grid call passes a null pointer
// for it.
void agregoDialecto(QList<ArchivoIni::Valor> &valores, const Dialecto &d, const char *sufijo,
                    const QString *deleteFrom)
{
    const auto pongo = [&](const char *nombre, const QString &valor) {
        valores.append({kDatabase, QString::fromLatin1(nombre) + QString::fromLatin1(sufijo),
                        valor.trimmed()});
    };
    // Leo takes only "2" as true, so a missing or different value is read as false and listed as
    // "3".
    pongo("CURSOR", d.clienteServidor ? QStringLiteral("2") : QStringLiteral("3"));
    pongo("WILDCAR", d.wildcard);
    pongo("FECHA", d.fecha);
    pongo("CONCATENACION", d.concatenacion);
    if (deleteFrom != nullptr)
        valores.append({kDatabase, QStringLiteral("DELETE_FROM"), deleteFrom->trimmed()});
    pongo("FORMATOFECHA", d.formatoFecha);
}

} // namespace

// The engine names offered. DefectosDe compares them without regard to case, so a name added here
// needs a branch there to have proposals; it also knows a few engines that are not in this list.
const QStringList &Motores()
{
    static const QStringList motores = {QStringLiteral("Access"),
                                        QStringLiteral("Access Atachado"),
                                        QStringLiteral("SQL Server"),
                                        QStringLiteral("Oracle"),
                                        QStringLiteral("Oracle 10g"),
                                        QStringLiteral("Sybase Anywhere"),
                                        QStringLiteral("Sybase Enterprise"),
                                        QStringLiteral("MySQL"),
                                        QStringLiteral("MySQL UNIX"),
                                        QStringLiteral("PostgreSQL"),
                                        QStringLiteral("DB2 Express"),
                                        QStringLiteral("SQLite")};
    return motores;
}

// Holds each format that DefectosDe proposes; a new proposal there needs its entry here. "TS" and
// "TO_DATE" are not day, month and year patterns like the others.
const QStringList &FormatosFecha()
{
    static const QStringList formatos = {
        QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD-MM-YYYY"), QStringLiteral("MM/DD/YYYY"),
        QStringLiteral("MM-DD-YYYY"), QStringLiteral("YYYY/MM/DD"), QStringLiteral("YYYY-MM-DD"),
        QStringLiteral("YYYYMMDD"),   QStringLiteral("TS"),         QStringLiteral("TO_DATE")};
    return formatos;
}

// A prefix test, so "Access Atachado" counts as well.
bool EsAccess(const QString &motor)
{
    return motor.trimmed().startsWith(QLatin1String("Access"), Qt::CaseInsensitive);
}

// Gives the proposals for an engine, whatever its letter case or outer spaces. Each branch starts
// from servidor and then changes only what sets that engine apart.
Defectos DefectosDe(const QString &motor)
{
    const QString m = motor.trimmed().toUpper();
    // The comparison is exact against the upper-cased name, so the names passed must be in
    // capitals.
    const auto es = [&m](std::initializer_list<const char *> nombres) {
        for (const char *n : nombres)
            if (m == QLatin1String(n))
                return true;
        return false;
    };
    const QString vacio;
    if (es({"ACCESS", "ACCESS ATACHADO"})) {
        const Dialecto jet{true, QStringLiteral("%"), QStringLiteral("#"), QStringLiteral("&"),
                           QStringLiteral("MM/DD/YYYY")};
        // The same dialect goes in twice because here the grids do not use the client-cursor one.
        Defectos d = servidor(QStringLiteral("Admin"), vacio,
                              QStringLiteral("Microsoft.Jet.OLEDB.4.0"), jet, jet);
        d.deleteFrom = QStringLiteral("DELETE * FROM");
        d.conexionHabilitada = false;
        d.servidorHabilitado = false;
        d.examinarHabilitado = true;
        d.seguridadHabilitada = true;
        d.daoHabilitado = true;
        return d;
    }
    if (es({"SQLITE"})) {
        // The embedded engine: one file, and its grids run on the same engine as the rest.
        const Dialecto sqlite = principal("||", "YYYY-MM-DD");
        Defectos d = servidor(vacio, vacio, vacio, sqlite, sqlite);
        d.conexionHabilitada = false;
        d.servidorHabilitado = false;
        d.examinarHabilitado = true;
        return d;
    }
    if (es({"SQL SERVER"}))
        return servidor(QStringLiteral("SA"), {}, QStringLiteral("SQLOLEDB"), principal("+", "TS"));
    if (es({"ORACLE", "ORACLE 10G"})) {
        Defectos d = servidor({}, {}, QStringLiteral("MSDAORA"), principal("||", "TO_DATE"));
        d.etiquetasOracle = true;
        return d;
    }
    if (es({"SYBASE ANYWHERE", "SYBASE ENTERPRISE"})) {
        Defectos d = servidor({}, QStringLiteral("dbf="),
                              m == QLatin1String("SYBASE ANYWHERE")
                                  ? QStringLiteral("ASAProv")
                                  : QStringLiteral("Sybase.ASEOLEDBProvider"),
                              principal("+", "YYYY/MM/DD"), grillaCliente("YYYY/MM/DD"));
        d.nombreHabilitado = false;
        return d;
    }
    if (es({"MYSQL", "MYSQL UNIX"})) {
        Defectos d = servidor(vacio, {}, vacio, principal("+", "YYYY-MM-DD"));
        d.sinTransacciones = true;
        return d;
    }
    if (es({"POSTGRESQL"})) {
        Defectos d = servidor({}, QStringLiteral("DSN="), vacio, principal("||", "YYYY-MM-DD"));
        d.conVersion = true;
        return d;
    }
    if (es({"DB2 EXPRESS"}))
        return servidor(vacio, {}, QStringLiteral("IBMDADB2"), principal("||", "YYYY-MM-DD"));
    if (es({"INTERBASE"}))
        return servidor(vacio, {}, QStringLiteral("IbOleDb"), principal("+", "MM-DD-YYYY"));
    if (es({"PERVASIVE"})) {
        // The grids copy the main dialect and change only the cursor, so CURSORDATA becomes "3"
        // while CURSOR stays "2".
        Dialecto grilla = principal("+", "YYYY-MM-DD");
        grilla.clienteServidor = false;
        return servidor(vacio, QStringLiteral("DSN="), vacio, principal("+", "YYYY-MM-DD"), grilla);
    }
    if (es({"MANUAL"})) {
        Defectos d = servidor({}, {}, vacio, principal("+", "TS"));
        d.examinarHabilitado = true;
        return d;
    }
    // An unrecognised name gets a default Defectos, which never passed through servidor.
    return {};
}

// Loads both sections, each from a single reading. The fields hold interpreted values, while
// comoSeLeyo keeps the file's own text, and Grabo needs both to tell a user's change from another
// workstation's.
Datos Leo(const QString &carpeta)
{
    const QString ruta = rutaBaseIni(carpeta);
    const Seccion base(ruta, kDatabase);
    const Seccion contable(ruta, kContabilidad);
    Datos d;
    d.gestion = leoConexion(base);
    // Only the field gets the default; comoSeLeyo still lacks the key, so the next save writes
    // BASE even if the user touched nothing.
    if (d.gestion.base.isEmpty())
        d.gestion.base = QStringLiteral("Access");
    d.contabilidad = leoConexion(contable);
    // The opening takes "Sin Conexion" in any letter case as no accounting database.
    d.conectarContabilidad = !d.contabilidad.base.isEmpty() &&
                             d.contabilidad.base.compare(kSinConexion, Qt::CaseInsensitive) != 0;
    d.principal = {base("CURSOR") == QLatin1String("2"), base("WILDCAR"), base("FECHA"),
                   base("CONCATENACION"), base("FORMATOFECHA")};
    d.deleteFrom = base("DELETE_FROM");
    d.grilla = {base("CURSORDATA") == QLatin1String("2"), base("WILDCARDATA"), base("FECHADATA"),
                base("CONCATENACIONDATA"), base("FORMATOFECHADATA")};
    d.transacciones = esS(base("TRANSACCIONES"));
    d.usarDao = esS(base("USARDAO"));
    d.version = base("VERSIONBASE");
    d.trazas = {esS(base("TRAZASELECT")), esS(base("TRAZAINSERT")), esS(base("TRAZAUPDATE")),
                esS(base("TRAZADELETE"))};
    base.Anoto(kDatabase, d.comoSeLeyo);
    contable.Anoto(kContabilidad, d.comoSeLeyo);
    return d;
}

namespace {

// Every key the editor writes for these values, in the file's key order.
QList<ArchivoIni::Valor> valoresDe(const QString &carpeta, const Datos &datos,
                                   const Clave &claveGestion, const Clave &claveContabilidad)
{
    QList<ArchivoIni::Valor> valores;
    agregoConexion(valores, kDatabase, datos.gestion, claveGestion);
    agregoDialecto(valores, datos.principal, "", &datos.deleteFrom);
    agregoDialecto(valores, datos.grilla, "DATA", nullptr);
    valores.append({kDatabase, QStringLiteral("USARDAO"), sN(datos.usarDao)});
    valores.append({kDatabase, QStringLiteral("TRANSACCIONES"), sN(datos.transacciones)});
    valores.append({kDatabase, QStringLiteral("VERSIONBASE"), datos.version.trimmed()});
    // Same order as the list that Leo fills; the two are matched by position.
    const char *trazas[] = {"TRAZASELECT", "TRAZAINSERT", "TRAZAUPDATE", "TRAZADELETE"};
    for (size_t i = 0; i < datos.trazas.size(); ++i)
        valores.append({kDatabase, QString::fromLatin1(trazas[i]), sN(datos.trazas[i])});

    if (datos.conectarContabilidad) {
        Conexion contable = datos.contabilidad;
        // The accounting connection takes the company's engine, whatever its own section said.
        contable.base = datos.gestion.base;
        // Three cases: the accounting password has an action of its own, it follows a company
        // password being changed or erased now, or it follows one that is kept and so has to be
        // copied from the file.
        if (claveContabilidad.accion != Clave::Accion::ComoGestion) {
            agregoConexion(valores, kContabilidad, contable, claveContabilidad);
        } else if (claveGestion.accion != Clave::Accion::Conservo) {
            agregoConexion(valores, kContabilidad, contable, claveGestion);
        } else {
            // The company's stored password, as the file holds it (scrambled).
            agregoConexion(valores, kContabilidad, contable, {});
            valores.append(
                {kContabilidad, QStringLiteral("PWD"),
                 ArchivoIni::leo(rutaBaseIni(carpeta), kDatabase, QStringLiteral("PWD"), {})});
        }
    } else {
        // Turning accounting off leaves BASE as "Sin Conexion" and lists the section's other
        // connection keys empty, PWD included, so no old setting remains.
        Conexion sin;
        sin.base = kSinConexion;
        agregoConexion(valores, kContabilidad, sin, {Clave::Accion::Borro, {}});
    }
    return valores;
}

// Names the key and never its value, so a password does not appear in the message.
QString nombreDe(const ArchivoIni::Valor &v)
{
    return QStringLiteral("el valor ") + v.clave + QStringLiteral(" de la sección ") + v.seccion;
}

} // namespace

// Decides for each key from three texts: as first read, as the file holds it now, and as the
// editor would write it. Suppose WILDCAR was read as "%" and is now "*" in the file. If the user
// left "%", the "*" stays; if the user typed "?", the save is refused; if the user also typed "*",
// there is nothing to do.
Grabacion Grabo(const QString &carpeta, const Datos &leidos, const Datos &datos,
                const Clave &claveGestion, const Clave &claveContabilidad, const QString &titulo)
{
    const QString ruta = rutaBaseIni(carpeta);
    // Held until the function returns, so the second reading, the comparison and the writing form
    // one step for whoever takes the same lock.
    const ArchivoCompartido::Cerrojo cerrojo(ruta, titulo);
    if (!cerrojo.Tomado())
        return Grabacion::NoGrabado;
    const Datos actual = Leo(carpeta);
    // What the editor would write for what it read: a key whose value is the same the user
    // left alone, though the file may hold it otherwise (a missing key, another spelling).
    QHash<QString, QString> sinCambios;
    for (const ArchivoIni::Valor &v : valoresDe(carpeta, leidos, {}, {}))
        sinCambios.insert((v.seccion + QLatin1Char('/') + v.clave).toUpper(), v.valor);
    QList<ArchivoIni::Valor> escribo;
    QStringList ajenos;
    for (const ArchivoIni::Valor &v : valoresDe(carpeta, datos, claveGestion, claveContabilidad)) {
        const QString clave = (v.seccion + QLatin1Char('/') + v.clave).toUpper();
        // A missing key is kept apart from an empty one: it differs from any value, so it is
        // written even when that value is empty.
        const std::optional<QString> ahora = actual.comoSeLeyo.contains(clave)
                                                 ? std::optional(actual.comoSeLeyo.value(clave))
                                                 : std::nullopt;
        const std::optional<QString> antes = leidos.comoSeLeyo.contains(clave)
                                                 ? std::optional(leidos.comoSeLeyo.value(clave))
                                                 : std::nullopt;
        if (ahora == antes) {
            // Nobody else touched the key, so whatever differs from the file is written, including
            // mere spelling: a stored "s" becomes "S".
            if (ahora != v.valor)
                escribo.append(v);
            continue;
        }
        // Another workstation wrote the key since: its value stays unless this editor changed
        // it too, which is refused.
        const bool cambiado = v.clave == QLatin1String("PWD") || !sinCambios.contains(clave) ||
                              sinCambios.value(clave) != v.valor;
        // Both sides arriving at the same value is no conflict.
        if (cambiado && ahora != v.valor)
            ajenos << nombreDe(v);
    }
    // One conflict stops the whole save, so the keys without conflict are not written either. The
    // names are joined as "a", "a y b" or "a, b y c".
    if (!ajenos.isEmpty()) {
        const QString lista = ajenos.size() < 2
                                  ? ajenos.first()
                                  : ajenos.mid(0, ajenos.size() - 1).join(QStringLiteral(", ")) +
                                        QStringLiteral(" y ") + ajenos.last();
        return GrabacionRegistro::OfrezcoReleer(lista + QStringLiteral(" del archivo ") +
                                                    ConstantesInicio::ArchivoBaseIni,
                                                titulo)
                   ? Grabacion::Releer
                   : Grabacion::Ajeno;
    }
    // With nothing to change the save succeeds without touching the file.
    if (escribo.isEmpty())
        return Grabacion::Grabado;
    return ArchivoIni::grabo(ruta, escribo) ? Grabacion::Grabado : Grabacion::NoGrabado;
}

bool ClaveAceptada(const QString &carpeta, const QString &tecleada)
{
    // Whether the users file exists in this company's folder decides which check applies, so the
    // answer can differ between companies for the same password.
    if (QFileInfo::exists(carpeta + ConstantesInicio::ArchivoUsuarios))
        return RutinasGenerales::ClaveAdminAceptada(carpeta, tecleada);
    // Without a users file nobody is the company's administrator: only the installation's
    // master password writes its connection settings.
    return ArchivoUsuarios::EsClaveMaestra(tecleada);
}

} // namespace ConfiguracionBaseIni
