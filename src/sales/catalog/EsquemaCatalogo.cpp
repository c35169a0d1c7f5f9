/*
 * Creates the order catalog's SQLite tables and brings an older catalog up to the current columns.
 * Each addition first asks the open database whether its column or table is there and runs its
 * statements if it is not, so the steps can be repeated on a catalog of either age.
 * CreoCatalogoVacio runs the initial tables and then those same additions in one transaction, and
 * removes the new file when a step fails. The other public functions expect a connection that is
 * already open and leave it open.
 */
#include "EsquemaCatalogo.h"

#include "ArchivosCatalogo.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QFile>

namespace EsquemaCatalogo {

namespace {

// The tables as the oldest companion ships them; what later versions read is added after.
const char *const kTablasIniciales[] = {
    "CREATE TABLE CATALOGO (ARTICULO VARCHAR(30), DESCRIPCION VARCHAR(100), "
    "EQUIVALENCIA VARCHAR(30), CODIGOBARRAS VARCHAR(30), MARCA VARCHAR(20), ORIGEN VARCHAR(20), "
    "PRESENTACION VARCHAR(20), UNIDAD DOUBLE, MONEDA VARCHAR(1), IMPUESTOS VARCHAR(1), "
    "PRECIO DOUBLE, DESCUENTO DOUBLE, BONIFICACION DOUBLE, IVA DOUBLE, BULTOS DOUBLE, "
    "UNIDADES DOUBLE, IMPORTE DOUBLE, AGRUPAMIENTO VARCHAR(30), DESCUENTOORIGINAL DOUBLE, "
    "BONIFICACIONORIGINAL DOUBLE)",
    "CREATE TABLE LISTAS (ARTICULO VARCHAR(30), CLIENTE VARCHAR(10), LISTA VARCHAR(2), "
    "MONEDA VARCHAR(1), IMPUESTOS VARCHAR(1), PRECIO DOUBLE, DESCUENTO DOUBLE)",
    "CREATE TABLE CLIENTES (NUMERO VARCHAR(10), RAZONSOCIAL VARCHAR(60), LISTA VARCHAR(2), "
    "BONIFICACION DOUBLE, VENDEDOR VARCHAR(10), CLAVEPERSONAL VARCHAR(100), CATEGORIA VARCHAR(1))",
    "CREATE TABLE CLTEVEND (CLIENTE VARCHAR(10), VENDEDOR VARCHAR(10))",
    "CREATE TABLE MENSAJES (ID INTEGER PRIMARY KEY AUTOINCREMENT, CLIENTE VARCHAR(10), "
    "MENSAJE TEXT, FECHA DATETIME)",
    "CREATE TABLE PARAMETROS (PARAMETRO VARCHAR(10), FUNCION VARCHAR(160))",
};

struct Agregado
{
    const char *sentencia;
    const char *titulo;
};

// Each after the probe of the column that its version brought first.
const Agregado kCamposClientes[] = {
    {"ALTER TABLE CLIENTES ADD COLUMN EMAIL VARCHAR(200)", "Agregar Campo En Mensajes"},
};
const Agregado kCamposImagen[] = {
    {"ALTER TABLE CATALOGO ADD COLUMN FOTO BLOB", "Agregar Campo FOTO En Catálogo"},
    {"ALTER TABLE CATALOGO ADD COLUMN IMAGEN VARCHAR(2) DEFAULT 'No'",
     "Agregar Campo IMAGEN En Catálogo"},
};
// SQLite adds a NOT NULL column to an existing table only with a default that is not null, hence
// the DEFAULT 0; rows already stored then read 0 in PRECIODEFECTO.
const Agregado kCamposLista[] = {
    {"ALTER TABLE CATALOGO ADD COLUMN LISTA VARCHAR(2)", "Agregar Campo Lista En Catálogo"},
    {"ALTER TABLE CATALOGO ADD COLUMN LISTADEFECTO VARCHAR(2)",
     "Agregar Campo Lista Defecto En Catálogo"},
    {"ALTER TABLE CATALOGO ADD COLUMN PRECIODEFECTO DOUBLE NOT NULL DEFAULT 0",
     "Agregar Campo Precio Defecto En Catálogo"},
};

// N comes from the array itself, so a list can grow without a count kept beside it. When the
// probed column is there nothing runs and the answer is true.
template <std::size_t N>
bool agrego(clsConexion &cn, const QString &tabla, const QString &campo,
            const Agregado (&agregados)[N])
{
    if (cn.ExisteCampo(tabla, campo))
        return true;
    bool todos = true;
    // The call stands to the left of &&, so it runs even after an earlier failure. With three
    // statements of which the first fails, the other two are still run and the result stays false.
    for (const Agregado &a : agregados)
        todos = RutinasBaseDatos::EjecutoSentencia(QString::fromUtf8(a.sentencia), cn,
                                                   QString::fromUtf8(a.titulo)) &&
                todos;
    return todos;
}

} // namespace

QString CreoCatalogoVacio(const QString &carpeta)
{
    const QString ruta = ArchivosCatalogo::Ruta(carpeta, ArchivosCatalogo::kCatalogo);
    QFile archivo(ruta);
    // Opening for writing truncates, so without this test an existing catalog would be emptied.
    if (archivo.exists())
        return QStringLiteral("Ya existe el archivo ") + ruta + QLatin1Char('.');
    // An empty file is an empty SQLite database; the connection never makes one itself.
    if (!archivo.open(QIODevice::WriteOnly))
        return QStringLiteral("No se pudo crear el archivo ") + ruta + QStringLiteral(": ") +
               archivo.errorString();
    archivo.close();

    clsConexion cn;
    ArchivosCatalogo::PreparoConexion(cn, carpeta, {}, {}, {});
    bool creado = ArchivosCatalogo::Abro(cn);
    if (creado) {
        // SQLite's CREATE and ALTER statements take part in transactions, so one "R" undoes every
        // table made so far.
        RutinasBaseDatos::ManejoTransaccion(cn, QStringLiteral("B"), true);
        for (const char *sentencia : kTablasIniciales)
            if (creado)
                creado = RutinasBaseDatos::EjecutoSentencia(QString::fromUtf8(sentencia), cn,
                                                            ArchivosCatalogo::kNombreConexion);
        if (creado) {
            // Both additions to the initial tables are run before their results are joined;
            // IMAGENES is made only when both succeeded.
            const bool campos = AgregoCamposClientesCatalogo(cn);
            const bool destino = AgregoDestinoMensajes(cn);
            creado = campos && destino && AgregoTablaImagenes(cn);
        }
        RutinasBaseDatos::ManejoTransaccion(cn, creado ? QStringLiteral("C") : QStringLiteral("R"));
        // Closed on success and on failure alike, before the removal below needs the file free.
        RutinasBaseDatos::CierroConexion(cn);
    }
    if (creado)
        return {};
    // Reached too when the connection did not open. The file can only be the one made above, as an
    // existing one returned earlier.
    QFile::remove(ruta);
    return QStringLiteral("No se pudieron crear las tablas del catálogo.");
}

bool AgregoCamposClientesCatalogo(clsConexion &cn)
{
    // The results are kept in variables so that a failure here does not short-circuit the groups
    // that follow.
    const bool email = agrego(cn, QStringLiteral("CLIENTES"), QStringLiteral("EMAIL"),
                              kCamposClientes);
    const bool imagen = agrego(cn, QStringLiteral("CATALOGO"), QStringLiteral("IMAGEN"),
                               kCamposImagen);
    return agrego(cn, QStringLiteral("CATALOGO"), QStringLiteral("LISTA"), kCamposLista) &&
           email && imagen;
}

bool AgregoDestinoMensajes(clsConexion &cn)
{
    // The two updates run just once, when the column is new. Repeated later they would overwrite
    // codes chosen since, such as a "C" message without customer turned into "T".
    if (cn.ExisteCampo(QStringLiteral("MENSAJES"), QStringLiteral("DESTINO")))
        return true;
    if (!RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("ALTER TABLE MENSAJES ADD COLUMN DESTINO VARCHAR(1)"), cn,
            QStringLiteral("Agregar Campo En Mensajes")))
        return false;
    const QString titulo = QStringLiteral("Actualizando Destino");
    return RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral("UPDATE MENSAJES SET DESTINO = 'T' WHERE CLIENTE IS NULL"), cn,
               titulo) &&
           RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral("UPDATE MENSAJES SET DESTINO = 'P' WHERE CLIENTE IS NOT NULL"), cn,
               titulo);
}

bool AgregoTablaImagenes(clsConexion &cn)
{
    if (cn.ExisteTabla(QStringLiteral("IMAGENES")))
        return true;
    // The window reads the row with NUMERO 1, and FORMA's default of 0 is its "Sin Imagen" choice.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("CREATE TABLE IMAGENES (NUMERO INTEGER NOT NULL CONSTRAINT IMA0 PRIMARY "
                       "KEY, IMAGEN BLOB, FORMA INTEGER NOT NULL DEFAULT 0)"),
        cn, QStringLiteral("IMAGENES"));
}

} // namespace EsquemaCatalogo
