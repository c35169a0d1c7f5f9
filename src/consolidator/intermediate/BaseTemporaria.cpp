/*
 * Keeps the SQLite file that carries tables between companies: it is created or opened, given its
 * tables, cleared and compacted here. AbroBaseTemporariaEn comes first, since it sets
 * DirectorioTemporaria, from which the file names are built, and opens ConexionTemporaria, on
 * which the other steps run their statements. CreoTablaTemporaria then copies a structure from the
 * description or the company, and ControloDatosTemporaria asks about old rows and leaves the
 * answer in g_conservoDatos. CompactoBaseTemporaria closes the connection once it has tried the
 * copy, so further work needs the file opened again.
 */
#include "BaseTemporaria.h"

#include "ConexionesConsolidador.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "MenuConsolidador.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>

namespace Consolidador {

namespace {

// Written by ControloDatosTemporaria alone and shared by all tables: it speaks of the last table
// checked, so ConservoDatos must be read before the next check.
bool g_conservoDatos = false;

const QString kAtencion = QStringLiteral("!!! ATENCION !!!\r\n\r\n");
const QString kTituloApertura = QStringLiteral("Apertura de base de datos temporaria");
const QString kTituloErrorApertura =
    QStringLiteral("Error en la Apertura de la Base de Datos Temporaria");
const QString kTituloCreacion = QStringLiteral("Error en la Creación de las Tablas");

// The intermediate file's dialect is SQLite's own: "DELETE FROM", dates bound or written as
// SQLite keeps them.
void configuroTemporaria(clsConexion &cn)
{
    cn.TipoDeBase = QStringLiteral("ACCESS");
    cn.DeleteFrom = QStringLiteral("DELETE FROM");
    cn.EntrecomilladorFecha = QStringLiteral("'");
    cn.FormatoFecha = QStringLiteral("YYYY-MM-DD");
    cn.Concatenacion = QStringLiteral("||");
    cn.WildCard = QStringLiteral("%");
    cn.Transacciones = true;
    cn.ArchivoDeLog = DirectorioEmpresaActual + ConstantesInicio::ArchivoLog;
    cn.DirectorioEmpresa = DirectorioEmpresaActual;
    cn.MostrarErrores = false;
}

// The file and its write-ahead companions go together.
bool borroArchivo(const QString &archivo)
{
    // The companions are often missing, so their result is ignored and the main file alone decides
    // the answer. A log left behind would belong to the deleted file yet sit next to a new one of
    // the same name.
    QFile::remove(archivo + QStringLiteral("-wal"));
    QFile::remove(archivo + QStringLiteral("-shm"));
    return QFile::remove(archivo);
}

// An empty file that SQLite takes as a new database, readable by the user alone: it holds the
// company's data and travels outside the company folder.
bool creoArchivo(const QString &archivo, QString &error)
{
    QFile f(archivo);
    // NewOnly fails on a file that already exists, so nothing is truncated here, and the
    // permissions are narrowed while the file is still empty, before any row is in it.
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        error = f.errorString();
        return false;
    }
    return true;
}

void errorDeApertura(const QString &descripcion)
{
    Dialogos::MsgBox(QStringLiteral("Error Nº: -1\r\n\r\n") + descripcion, Dialogos::Icono::Critico,
                     kTituloErrorApertura);
}

// The SQLite type of a column the description does not have, from what the company's engine
// answers for it.
QString tipoSqlite(const QSqlField &campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QStringLiteral("INTEGER");
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("REAL");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("DATE");
    case QMetaType::QByteArray:
        return QStringLiteral("BLOB");
    default:
        // Text and whatever type is not listed above end here. A length of 30 gives VARCHAR(30),
        // while an unknown length, 0 or negative, gives TEXT; SQLite enforces neither, and NOCASE
        // ignores the case of ASCII letters only.
        return campo.length() > 0 ? QStringLiteral("VARCHAR(%1) COLLATE NOCASE").arg(campo.length())
                                  : QStringLiteral("TEXT COLLATE NOCASE");
    }
}

// Table and column names reach the statements as identifiers of the program's own tables;
// one that is not such a name is refused rather than quoted.
bool esNombre(const QString &nombre)
{
    if (nombre.isEmpty())
        return false;
    // isLetterOrNumber accepts letters of any alphabet, so the limit of 128 narrows it to ASCII:
    // CTACLI_2 passes, while AÑO, a space, a quote or a semicolon makes the name refused.
    for (const QChar c : nombre)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

} // namespace

QString ArchivoTemporaria()
{
    // No separator is added, so the folder must already end in "/"; AbroBaseTemporariaEn stores it
    // that way.
    return DirectorioTemporaria + QString::fromLatin1(kArchivoTemporaria);
}

bool AbroBaseTemporariaEn(const QString &modo, const QString &carpeta)
{
    // An open connection is kept as it is, whatever mode and folder are given: changing the folder
    // needs the connection closed first.
    if (ConexionTemporaria->State())
        return true;
    QString elegida = QDir::fromNativeSeparators(carpeta.trimmed());
    if (!elegida.endsWith(QLatin1Char('/')))
        elegida += QLatin1Char('/');
    // Set before the file is looked for, because ArchivoTemporaria reads it; it stays set even
    // when the opening fails below.
    DirectorioTemporaria = elegida;
    const QString archivo = ArchivoTemporaria();
    QString error;
    if (modo != QLatin1String("A")) {
        if (QFileInfo::exists(archivo)) {
            const Dialogos::Respuesta borro = Dialogos::MsgBox(
                kAtencion + QStringLiteral("La base de datos Temporaria:\r\n") + archivo +
                    QStringLiteral(" ya existe.\r\nEs conveniente BORRAR la Base de Datos "
                                   "Temporaria\r\nantes de comenzar con el primer proceso de "
                                   "generación.\r\n\r\nDesea Borrar la Base de Datos Temporaria ?"),
                Dialogos::Icono::Exclamacion, kTituloApertura, Dialogos::Botones::SiNo,
                Dialogos::Respuesta::No);
            // A No goes on with the existing file and its rows. On Yes the order matters:
            // creoArchivo refuses an existing file, so it runs only after the deletion worked, and
            // an `error` still empty tells the message below that it was the deletion that failed.
            if (borro == Dialogos::Respuesta::Si &&
                (!borroArchivo(archivo) || !creoArchivo(archivo, error))) {
                errorDeApertura(error.isEmpty() ? QStringLiteral("No se pudo borrar ") + archivo
                                                : error);
                return false;
            }
        } else if (!creoArchivo(archivo, error)) {
            errorDeApertura(error);
            return false;
        }
    } else if (!QFileInfo(archivo).isFile()) {
        // Opening would create it: an import reads only a file that an export wrote.
        errorDeApertura(QStringLiteral("No existe la base de datos Temporaria ") + archivo);
        return false;
    }
    clsConexion &cn = *ConexionTemporaria;
    configuroTemporaria(cn);
    if (!RutinasBaseDatos::AbroBaseDatos(cn, {}, archivo, {}, {}, {}, {}, cn.Nombre, {}))
        return false;
    // There may be no menu window, hence the test. Compacting is enabled only now because it
    // copies from the open connection.
    if (MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia())
        ventana->HabilitoCompactar(true);
    return true;
}

QString CreoTablaTemporaria(const QString &tabla)
{
    clsConexion &cn = *ConexionTemporaria;
    if (esNombre(tabla) && RutinasBaseDatos::VerificoTabla(cn, tabla))
        return QStringLiteral("S");
    const Esquema::Tabla *descrita = Esquema::Busco(tabla);
    QSqlRecord empresa;
    // A company view gives its columns as a table does.
    const QStringList deLaEmpresa = esNombre(tabla) ? ConexionGestion->Tablas(true) : QStringList();
    if (deLaEmpresa.contains(tabla, Qt::CaseInsensitive)) {
        empresa = ConexionGestion->ConexionActiva().record(tabla);
        // A server's catalog spells the unquoted names in lower case.
        if (empresa.isEmpty())
            empresa = ConexionGestion->ConexionActiva().record(tabla.toLower());
    }
    if (descrita == nullptr && empresa.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha encontado la tabla '") + tabla +
                             QStringLiteral("'\r\nen la base de datos de la empresa en:\r\n") +
                             DirectorioEmpresaActual +
                             QStringLiteral("\r\n\r\nImposible ejecutar este proceso.\r\n"),
                         Dialogos::Icono::Critico, kTituloCreacion);
        return QStringLiteral("N");
    }
    QStringList sentencias;
    Esquema::Tabla hecha;
    if (descrita != nullptr) {
        sentencias = Esquema::Sentencias(*descrita, QStringLiteral("SQLITE"));
        hecha = *descrita;
    } else {
        hecha.nombre = tabla.toUpper();
    }
    // The company's own columns beyond the description travel too.
    QStringList nuevas;
    for (int i = 0; i < empresa.count(); ++i) {
        const QSqlField campo = empresa.field(i);
        const QString nombre = campo.name().toUpper();
        const bool yaEsta = std::any_of(
            hecha.columnas.begin(), hecha.columnas.end(), [&nombre](const Esquema::Columna &c) {
                return c.nombre.compare(nombre, Qt::CaseInsensitive) == 0;
            });
        // With a description holding CODIGO and NOMBRE and a company table holding codigo, nombre
        // and zona, only ZONA is kept. Without a description `hecha` has no columns, so none is
        // taken as present. A column whose name esNombre refuses is left out without stopping the
        // table.
        if (yaEsta || !esNombre(nombre))
            continue;
        // Only the name and type are carried, without NOT NULL: SQLite refuses to add a required
        // column that has no default.
        nuevas << nombre + QLatin1Char(' ') + tipoSqlite(campo);
    }
    if (descrita == nullptr) {
        // The company's key goes with its columns: rows are found by it in the file as in the
        // company.
        const QStringList clave = ConexionGestion->ClaveDe(tabla);
        // One refused name drops the whole key, since a key on part of its columns could reject
        // rows that the company holds.
        if (!clave.isEmpty() && std::all_of(clave.begin(), clave.end(), esNombre))
            nuevas << QStringLiteral("PRIMARY KEY (") + clave.join(QStringLiteral(", ")).toUpper() +
                          QLatin1Char(')');
        // For a table LISTA with CODIGO, text of length 10, PRECIO, a double, and the key CODIGO,
        // this gives "CREATE TABLE LISTA (CODIGO VARCHAR(10) COLLATE NOCASE, PRECIO REAL, PRIMARY
        // KEY (CODIGO))".
        sentencias << QStringLiteral("CREATE TABLE ") + hecha.nombre + QStringLiteral(" (") +
                          nuevas.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else {
        for (const QString &columna : nuevas)
            sentencias << QStringLiteral("ALTER TABLE ") + hecha.nombre +
                              QStringLiteral(" ADD COLUMN ") + columna;
    }
    // A table is there whole or not at all.
    Transaccion transaccion(cn);
    if (!transaccion.Iniciada())
        return QStringLiteral("N");
    // SQLite's CREATE and ALTER take part in transactions, so leaving early, without the commit,
    // keeps none of what the earlier sentences made.
    for (const QString &sentencia : sentencias)
        if (!cn.Execute(sentencia, kTituloCreacion))
            return QStringLiteral("N");
    return transaccion.commit() ? QStringLiteral("S") : QStringLiteral("N");
}

QString VerificoTablaTemporaria(const QString &tabla)
{
    if (esNombre(tabla) && RutinasBaseDatos::VerificoTabla(*ConexionTemporaria, tabla))
        return QStringLiteral("S");
    Dialogos::MsgBox(
        QStringLiteral("No se ha encontado la tabla '") + tabla +
            QStringLiteral("'\r\nen la base de datos Temporaria\r\n") + ArchivoTemporaria() +
            QStringLiteral("\r\n\r\nImposible ejecutar este proceso.\r\n"),
        Dialogos::Icono::Critico, QStringLiteral("Error en la Verificación de las Tablas"));
    return QStringLiteral("N");
}

QStringList TablasCompanieras(const QString &tabla)
{
    // Built once, on the first call. The keys are in upper case, so the lookup raises `tabla` to
    // match: "ctacli" finds its four companions, and a table with no entry gets an empty list.
    static const QHash<QString, QStringList> companieras = {
        {QStringLiteral("ARTICULO"), {QStringLiteral("DEPOSITOS")}},
        {QStringLiteral("CLIENTES"), {QStringLiteral("CLTESPERCEP"), QStringLiteral("EMAILSCLTE")}},
        {QStringLiteral("PROVEEDO"), {QStringLiteral("PROVPERCEP"), QStringLiteral("EMAILSPROV")}},
        {QStringLiteral("CTAPRO"),
         {QStringLiteral("IMPUTAC"), QStringLiteral("CTAPROCOMP"), QStringLiteral("CTAPROPERCEP"),
          QStringLiteral("CTAPROTASAS")}},
        {QStringLiteral("ITCABEZA"),
         {QStringLiteral("ITITEMS"), QStringLiteral("ITSERIE"), QStringLiteral("NROSERIE")}},
        {QStringLiteral("OPCABEZA"), {QStringLiteral("OPITEMS")}},
        {QStringLiteral("OCCABEZA"), {QStringLiteral("OCITEMS")}},
        {QStringLiteral("PDCABEZA"), {QStringLiteral("PDITEMS")}},
        {QStringLiteral("CTACLI"),
         {QStringLiteral("CTACLICOMP"), QStringLiteral("CTACLIPERCEP"),
          QStringLiteral("CTACLITASAS"), QStringLiteral("CTACLIRETEN")}},
    };
    return companieras.value(tabla.toUpper());
}

bool ControloDatosTemporaria(const QString &tabla, const QString &titulo)
{
    // Reset first, so that a Yes, an empty table or an early return does not leave the answer
    // given for an earlier table.
    g_conservoDatos = false;
    if (!esNombre(tabla))
        return false;
    clsConexion &cn = *ConexionTemporaria;
    Recordset rst;
    qint64 filas = 0;
    if (cn.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS CUENTA FROM ") + tabla, rst, 1, 2,
                         titulo) &&
        !rst.Eof())
        filas = rst.Fields(QStringLiteral("CUENTA")).toLongLong();
    cn.CloseRecordset(rst);
    if (filas == 0)
        return true;
    const Dialogos::Respuesta borro = Dialogos::MsgBox(
        kAtencion + QStringLiteral("La tabla ") + tabla +
            QStringLiteral(" de la base de datos Temporaria\r\ntiene datos, desea borrar "
                           "unicamente los datos de la\r\ntabla ") +
            tabla + QStringLiteral(" ?"),
        Dialogos::Icono::Informacion, titulo, Dialogos::Botones::SiNo);
    if (borro != Dialogos::Respuesta::Si) {
        // Keeping the rows is a success too: the caller goes on, and tells this case from an
        // emptied table through ConservoDatos.
        g_conservoDatos = true;
        return true;
    }
    if (!BlanqueoTablaTemporaria(tabla))
        return false;
    // A companion that the file does not hold yet has nothing to clear.
    for (const QString &companiera : TablasCompanieras(tabla))
        if (RutinasBaseDatos::VerificoTabla(cn, companiera) && !BlanqueoTablaTemporaria(companiera))
            return false;
    return true;
}

bool BlanqueoTablaTemporaria(const QString &tabla)
{
    clsConexion &cn = *ConexionTemporaria;
    // A table name cannot be bound as a parameter, so it is joined to the text, as in "DELETE FROM
    // ARTICULO"; esNombre comes first because && then keeps a refused name out of the statement.
    return esNombre(tabla) &&
           RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QLatin1Char(' ') + tabla, cn,
                                              QStringLiteral("Blanqueando la Tabla ") + tabla);
}

bool ConservoDatos()
{
    return g_conservoDatos;
}

QString DestinoCompactacion(const QString &nombre)
{
    const QString base = nombre.trimmed().section(QLatin1Char('.'), 0, 0).trimmed();
    return base.isEmpty() ? QString() : DirectorioTemporaria + base + QStringLiteral(".MDB");
}

bool CompactoBaseTemporaria(const QString &destino,
                            const std::function<void(const QStringList &)> &progreso)
{
    const QString titulo = QStringLiteral("Compactar Base de Datos");
    const QString archivo = ArchivoTemporaria();
    progreso({});
    if (QFileInfo::exists(destino)) {
        if (Dialogos::MsgBox(QStringLiteral("!!! ATENCION !!!\rLa base de datos Compactada:\r") +
                                 destino +
                                 QStringLiteral(" ya existe.\r\rDesea borrar la base de datos "
                                                "Compactada ?"),
                             Dialogos::Icono::Exclamacion, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return false;
        // VACUUM INTO fails on a destination that exists and is not empty, so the old copy has to
        // go first.
        borroArchivo(destino);
    }
    const QString caption = QStringLiteral("Compactar ") + archivo;
    const auto interrumpo = [&caption] {
        Dialogos::MsgBox(QStringLiteral("Proceso Interrumpido"), Dialogos::Icono::Exclamacion,
                         caption);
        return false;
    };
    const auto fallo = [&caption, &interrumpo](const QString &descripcion) {
        Dialogos::MsgBox(QStringLiteral("Error Nº: -1\r   ") + descripcion + QStringLiteral("\r\r"),
                         Dialogos::Icono::Critico, caption);
        return interrumpo();
    };
    clsConexion &cn = *ConexionTemporaria;
    if (!cn.State())
        return fallo(QStringLiteral("La base de datos Temporaria no está abierta."));
    bool hecho = false;
    {
        Sistema::RelojDeArena reloj;
        // The texts go out before the copy starts, as nothing is reported while it runs. VACUUM
        // INTO cannot run within a transaction, so none may be open on the connection by now.
        progreso({QStringLiteral("Compactando"), archivo + QStringLiteral(" en"), destino});
        // The copy is made from the open file, its log included, and written whole; a failure
        // has been told by the connection.
        hecho =
            cn.Execute(QStringLiteral("VACUUM INTO ?"), {destino}, QStringLiteral("Compactando"));
        RutinasBaseDatos::CierroConexion(cn);
    }
    if (MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia())
        ventana->HabilitoCompactar(false);
    if (!hecho)
        return interrumpo();
    // SQLite creates the copy with default rights, so they are narrowed here as creoArchivo does
    // for a new file.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    progreso(
        {QStringLiteral("Base de Datos Compactada"), archivo + QStringLiteral(" en"), destino});
    Dialogos::MsgBox(QStringLiteral("Proceso Terminado"), Dialogos::Icono::Exclamacion, caption);
    const QString copia = DirectorioTemporaria + QStringLiteral("TMO7TMO7.BAK");
    if (Dialogos::MsgBox(QStringLiteral("Desea reemplazar la base de datos Temporaria\rpor la "
                                        "nueva base de datos Compactada ?\r\rNOTA: La base de "
                                        "datos temporaria quedara como:\r      ") +
                             copia + QStringLiteral("\r"),
                         Dialogos::Icono::Exclamacion, titulo,
                         Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return true;
    // QFile::rename does not overwrite, so the backup of an earlier replacement has to be deleted
    // before its name can be used again.
    if (QFileInfo::exists(copia) && !borroArchivo(copia))
        return fallo(QStringLiteral("No se pudo borrar ") + copia);
    // The connection is closed: its log has gone into the file, which moves alone.
    if (!QFile::rename(archivo, copia))
        return fallo(QStringLiteral("No se pudo renombrar ") + archivo);
    // Companions still under the old name belong to the file just moved; SQLite would look at them
    // for the compacted one that takes its place.
    QFile::remove(archivo + QStringLiteral("-wal"));
    QFile::remove(archivo + QStringLiteral("-shm"));
    // The previous file has already been moved aside, so a failure here leaves the old data in
    // `copia` and the compacted data in `destino`.
    if (!QFile::rename(destino, archivo))
        return fallo(QStringLiteral("No se pudo renombrar ") + destino);
    return true;
}

} // namespace Consolidador
