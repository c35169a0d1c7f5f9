#include "ComprobantePendiente.h"

#include "CerrojoDeArchivo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <utility>

namespace {

const QString kTablaPendientes = QStringLiteral("FACPENDIENTES");
const QString kTituloPendientes = QStringLiteral("Comprobantes pendientes");
// A voucher of 400 lines written whole stays well below it.
constexpr int kLargoSesion = 4000000;

QString carpetaDeCerrojosPendientes()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Whether a name read from a row is one that duenio() makes: a lock file of this program in the
// runtime folder. Any other (a damaged row, or one written to aim at a file of the user's) is
// never opened, so the lock can neither make it nor remove it.
bool esCerrojoPendiente(const QString &archivo)
{
    static const QRegularExpression nombre(QStringLiteral(
        "^facpendientes-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.lock$"));
    const qsizetype barra = archivo.lastIndexOf(QLatin1Char('/'));
    return barra > 0 && archivo.left(barra) == carpetaDeCerrojosPendientes() &&
           nombre.match(archivo.mid(barra + 1)).hasMatch();
}

} // namespace

const QString ComprobantePendiente::Facturacion = QStringLiteral("FA");
const QString ComprobantePendiente::CuentaCorriente = QStringLiteral("CC");
const QString ComprobantePendiente::Recibo = QStringLiteral("RC");
const QString ComprobantePendiente::Stock = QStringLiteral("ST");
const QString ComprobantePendiente::ValeProduccion = QStringLiteral("VP");
const QString ComprobantePendiente::Proveedores = QStringLiteral("CP");
const QString ComprobantePendiente::OrdenPago = QStringLiteral("OP");

ComprobantePendiente::ComprobantePendiente(QString origen) : m_origen(std::move(origen))
{
}

ComprobantePendiente::~ComprobantePendiente() = default;
ComprobantePendiente::ComprobantePendiente(ComprobantePendiente &&) noexcept = default;
ComprobantePendiente &ComprobantePendiente::operator=(ComprobantePendiente &&) noexcept = default;

Esquema::Tabla ComprobantePendiente::Descripcion()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    // The invoicing window kept its rows here before other vouchers did: a row without an
    // origin is one of its.
    Esquema::Columna origen = Texto("ORIGEN", 2);
    origen.porDefecto = QStringLiteral("'FA'");
    return {kTablaPendientes,
            {De("ID", Tipo::Autonumerico), Texto("CLAVE", 20), De("CASILLA", Tipo::Entero),
             Texto("NUMERO", 12), Texto("CODIGO", 2), Texto("LETRA", 1), Texto("ESTADO", 1),
             Texto("CONTROL", 8), Texto("SESION", kLargoSesion), Texto("USUARIO", 8),
             Texto("COMPUTADORA", 15), De("FECHAALTA", Tipo::FechaHora), Texto("DUENIO", 255),
             origen},
            {QStringLiteral("ID")},
            {{QStringLiteral("COMPUTADORA")}}};
}

QString ComprobantePendiente::duenio(const QString &titulo)
{
    // One lock file per object holding a voucher: another window of this program or another
    // program on this computer cannot take the row while it is held, and the lock goes with
    // its process, however that ends.
    if (!m_cerrojo) {
        const QString archivo = carpetaDeCerrojosPendientes() + QStringLiteral("/") +
                                kTablaPendientes.toLower() + QLatin1Char('-') +
                                QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                QStringLiteral(".lock");
        std::unique_ptr<CerrojoDeArchivo> cerrojo;
        if (archivo.size() <= 255)
            cerrojo = CerrojoDeArchivo::Tomo(archivo);
        if (!cerrojo) {
            Dialogos::MsgBox(QStringLiteral("No se puede crear el archivo ") + archivo +
                                 QStringLiteral(" que reserva el comprobante."),
                             Dialogos::Icono::Critico, titulo);
            return {};
        }
        m_cerrojo = std::move(cerrojo);
    }
    return m_cerrojo->Archivo();
}

bool ComprobantePendiente::Preparo(const QString &titulo)
{
    return !duenio(titulo).isEmpty();
}

bool ComprobantePendiente::Escribo(const Datos &datos, const QString &titulo)
{
    clsConexion &cn = *ConexionGestion;
    m_porOtroPuesto = false;
    const QString propio = duenio(titulo);
    if (propio.isEmpty())
        return false;
    Recordset rst;
    const QString sql =
        QStringLiteral("INSERT INTO ") + kTablaPendientes +
        QStringLiteral(" (CLAVE,CASILLA,NUMERO,CODIGO,LETRA,ESTADO,CONTROL,SESION,USUARIO,"
                       "COMPUTADORA,FECHAALTA,DUENIO,ORIGEN) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?) "
                       "RETURNING ID");
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst, sql,
            {datos.clave, datos.casilla, datos.numero, datos.codigo, datos.letra, datos.estado,
             datos.control, QString::fromUtf8(datos.sesion), cn.AppUserLoggin.left(8),
             Sistema::nombreComputadora().left(15), QDateTime::currentDateTime(), propio, m_origen},
            cn, titulo) != 1)
        return false;
    m_id = rst.Fields(QStringLiteral("ID")).toLongLong();
    if (m_id == 0)
        return false;
    m_datos = datos;
    return true;
}

bool ComprobantePendiente::Actualizo(const Datos &datos, const QString &titulo)
{
    qint32 filas = 0;
    if (!RutinasBaseDatos::EjecutoContando(
            QStringLiteral("UPDATE ") + kTablaPendientes +
                QStringLiteral(" SET NUMERO = ?, ESTADO = ?, CONTROL = ?, SESION = ? WHERE ID = ?"),
            {datos.numero, datos.estado, datos.control, QString::fromUtf8(datos.sesion), m_id},
            *ConexionGestion, titulo, filas))
        return false;
    if (filas != 1) {
        // Its row gone, the voucher was posted meanwhile by another window's taking it up.
        Suelto();
        m_porOtroPuesto = true;
        return false;
    }
    m_datos = datos;
    return true;
}

bool ComprobantePendiente::Borro(const QString &titulo)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    const bool borrada =
        RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("DELETE FROM ") + kTablaPendientes +
                QStringLiteral(" WHERE ID = ? RETURNING CLAVE, CASILLA, NUMERO, ESTADO, SESION"),
            {m_id}, cn, titulo) == 1;
    if (cn.Fallo())
        return false;
    m_porOtroPuesto = !borrada;
    if (borrada) {
        // What the row held, not what this object last wrote: a rewrite whose transaction
        // rolled back left the copy ahead of the database.
        m_datos.clave = rst.Texto(QStringLiteral("CLAVE"));
        m_datos.casilla = rst.Fields(QStringLiteral("CASILLA")).toInt();
        m_datos.numero = rst.Texto(QStringLiteral("NUMERO"));
        m_datos.estado = rst.Texto(QStringLiteral("ESTADO"));
        m_datos.sesion = rst.Texto(QStringLiteral("SESION")).toUtf8();
    }
    return borrada;
}

void ComprobantePendiente::Suelto()
{
    m_cerrojo.reset();
    m_id = 0;
    m_datos = {};
    m_porOtroPuesto = false;
}

std::vector<std::unique_ptr<ComprobantePendiente>>
ComprobantePendiente::Huerfanos(const QString &origen)
{
    std::vector<std::unique_ptr<ComprobantePendiente>> huerfanos;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ID, CLAVE, CASILLA, NUMERO, CODIGO, LETRA, ESTADO, CONTROL, "
                           "SESION, DUENIO FROM ") +
                kTablaPendientes +
                QStringLiteral(" WHERE COMPUTADORA = ? AND ORIGEN = ? ORDER BY ID"),
            {Sistema::nombreComputadora().left(15), origen}, 0, 0, *ConexionGestion) == 0)
        return huerfanos;
    for (; !rst.Eof(); rst.MoveNext()) {
        auto p = std::make_unique<ComprobantePendiente>(origen);
        const QString duenio = rst.Texto(QStringLiteral("DUENIO"));
        if (!duenio.isEmpty() && !esCerrojoPendiente(duenio)) {
            Dialogos::MsgBox(QStringLiteral("El comprobante pendiente ") +
                                 rst.Texto(QStringLiteral("NUMERO")) +
                                 QStringLiteral(" no se retoma: su reserva nombra el archivo ") +
                                 duenio + QStringLiteral(", que no es una reserva del programa."),
                             Dialogos::Icono::Exclamacion, kTituloPendientes);
            continue;
        }
        if (!duenio.isEmpty()) {
            // A row whose owner still holds its lock belongs to a live window: left alone. The
            // lock taken here keeps any other opening off the row while it is resumed.
            p->m_cerrojo = CerrojoDeArchivo::Tomo(duenio);
            if (!p->m_cerrojo)
                continue;
        }
        p->m_id = rst.Fields(QStringLiteral("ID")).toLongLong();
        p->m_datos = {
            rst.Texto(QStringLiteral("CLAVE")),   rst.Fields(QStringLiteral("CASILLA")).toInt(),
            rst.Texto(QStringLiteral("NUMERO")),  rst.Texto(QStringLiteral("CODIGO")),
            rst.Texto(QStringLiteral("LETRA")),   rst.Texto(QStringLiteral("ESTADO")),
            rst.Texto(QStringLiteral("CONTROL")), rst.Texto(QStringLiteral("SESION")).toUtf8()};
        huerfanos.push_back(std::move(p));
    }
    return huerfanos;
}
