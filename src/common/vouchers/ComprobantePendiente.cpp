#include "ComprobantePendiente.h"

#include "CerrojoDeArchivo.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <utility>

namespace {

const QString kTablaPendientes = QStringLiteral("FACPENDIENTES");
const QString kTituloPendientes = QStringLiteral("Comprobantes pendientes");
// A voucher of 400 lines written whole stays well below it.
constexpr int kLargoSesion = 4000000;

bool enServidor(const clsConexion &cn)
{
    return Dialecto::Motor(cn.TipoDeBase) == QLatin1String("POSTGRESQL");
}

// Where a lock file's name begins: the runtime folder of this computer's user.
QString prefijoCerrojo()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/facpendientes-");
}

// Whether a name read from a row is one that duenio() makes: a lock file of this program in the
// runtime folder. Any other (a damaged row, or one written to aim at a file of the user's) is
// never opened, so the lock can neither make it nor remove it.
bool esCerrojoPendiente(const QString &archivo)
{
    static const QRegularExpression nombre(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.lock$"));
    const QString prefijo = prefijoCerrojo();
    return archivo.startsWith(prefijo) && nombre.match(archivo.mid(prefijo.size())).hasMatch();
}

// The row's advisory lock among the program's: the company's schema and the table hashed into
// the high half of the one key, the row's number in the low half (one-key locks never meet the
// two-key ones of the program's other marks).
const QString kClaveReserva =
    QStringLiteral("(hashtext(current_schema() || '.FACPENDIENTES')::bigint << 32) + ?");

// The rows this program's live objects hold, by database and row: a session takes its own
// advisory lock again without a word, and a lock file may have been removed from under its
// owner, so neither tells another window of this program that the row is taken.
QSet<QString> &reservadas()
{
    static QSet<QString> filas;
    return filas;
}

QString claveReservada(const clsConexion &cn, qint64 id)
{
    return cn.ConexionActiva().databaseName() + QLatin1Char('|') + QString::number(id);
}

} // namespace

const QString ComprobantePendiente::Facturacion = QStringLiteral("FA");
const QString ComprobantePendiente::Mostrador = QStringLiteral("MO");
const QString ComprobantePendiente::Batch = QStringLiteral("FB");
const QString ComprobantePendiente::CuentaCorriente = QStringLiteral("CC");
const QString ComprobantePendiente::Recibo = QStringLiteral("RC");
const QString ComprobantePendiente::Stock = QStringLiteral("ST");
const QString ComprobantePendiente::ValeProduccion = QStringLiteral("VP");
const QString ComprobantePendiente::Proveedores = QStringLiteral("CP");
const QString ComprobantePendiente::OrdenPago = QStringLiteral("OP");
const QString ComprobantePendiente::NotasDiferencia = QStringLiteral("DC");
const QString ComprobantePendiente::Servicios = QStringLiteral("SV");
const QString ComprobantePendiente::Recepcion = QStringLiteral("IR");
const QString ComprobantePendiente::RecepcionImportacion = QStringLiteral("RI");
const QString ComprobantePendiente::CierreProduccion = QStringLiteral("CE");

// The row held in the database for as long as its object lives.
class ComprobantePendiente::Reserva final
{
public:
    Reserva(clsConexion &cn, qint64 id, bool servidor)
        : m_cn(&cn), m_clave(claveReservada(cn, id)), m_id(id), m_servidor(servidor)
    {
        reservadas().insert(m_clave);
    }
    ~Reserva()
    {
        reservadas().remove(m_clave);
        // Let go on the connection that took it while it is still the company's one; one
        // closed or replaced has let it go with its session.
        if (m_servidor && ConexionGestion && ConexionGestion.get() == m_cn) {
            Recordset rst;
            RutinasBaseDatos::AbroRecordset(rst,
                                            QStringLiteral("SELECT pg_advisory_unlock(") +
                                                kClaveReserva + QStringLiteral(") AS SUELTA"),
                                            {m_id}, 0, 0, *m_cn);
        }
    }
    Reserva(const Reserva &) = delete;
    Reserva &operator=(const Reserva &) = delete;

private:
    clsConexion *m_cn;
    QString m_clave;
    qint64 m_id;
    bool m_servidor;
};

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
        const QString archivo = prefijoCerrojo() +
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
    const qint64 id = rst.Fields(QStringLiteral("ID")).toLongLong();
    if (id == 0)
        return false;
    if (!reservo(id)) {
        Dialogos::MsgBox(QStringLiteral("No se pudo reservar el comprobante pendiente ") +
                             datos.numero + QStringLiteral("."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    m_id = id;
    m_datos = datos;
    return true;
}

bool ComprobantePendiente::reservo(qint64 id)
{
    clsConexion &cn = *ConexionGestion;
    if (reservadas().contains(claveReservada(cn, id)))
        return false;
    const bool servidor = enServidor(cn);
    if (servidor) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT pg_try_advisory_lock(") +
                                            kClaveReserva + QStringLiteral(") AS TOMADA"),
                                        {id}, 0, 0, cn);
        if (!rst.Abierto() || rst.Eof() || !rst.Fields(0).toBool())
            return false;
    }
    m_reserva = std::make_unique<Reserva>(cn, id, servidor);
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
    m_reserva.reset();
    m_cerrojo.reset();
    m_id = 0;
    m_datos = {};
    m_porOtroPuesto = false;
}

bool ComprobantePendiente::Retenido(const QString &origen, const QString &codigo,
                                    const QByteArray &sesion)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT ID FROM ") + kTablaPendientes +
                   QStringLiteral(" WHERE ORIGEN = ? AND CODIGO = ? AND SESION = ?"),
               {origen, codigo, QString::fromUtf8(sesion)}, 0, 0, *ConexionGestion) == 1;
}

std::vector<std::unique_ptr<ComprobantePendiente>>
ComprobantePendiente::Huerfanos(const QString &origen)
{
    std::vector<std::unique_ptr<ComprobantePendiente>> huerfanos;
    clsConexion &cn = *ConexionGestion;
    const bool servidor = enServidor(cn);
    const QString computadora = Sistema::nombreComputadora().left(15);
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ID, CLAVE, CASILLA, NUMERO, CODIGO, LETRA, ESTADO, CONTROL, "
                           "SESION, DUENIO, COMPUTADORA FROM ") +
                kTablaPendientes + QStringLiteral(" WHERE ORIGEN = ? ORDER BY ID"),
            {origen}, 0, 0, cn) == 0)
        return huerfanos;
    for (; !rst.Eof(); rst.MoveNext()) {
        auto p = std::make_unique<ComprobantePendiente>(origen);
        const qint64 id = rst.Fields(QStringLiteral("ID")).toLongLong();
        // A row a live owner holds, in this program or in any workstation's session, is left
        // alone; taken here, no other opening takes it while it is resumed.
        if (!p->reservo(id))
            continue;
        // Another computer's lock file is on that computer: its session's lock tells.
        const QString duenio = rst.Texto(QStringLiteral("DUENIO"));
        const bool conArchivo =
            !duenio.isEmpty() && (!servidor || rst.Texto(QStringLiteral("COMPUTADORA")).trimmed() ==
                                                   computadora.trimmed());
        if (conArchivo && !esCerrojoPendiente(duenio)) {
            Dialogos::MsgBox(QStringLiteral("El comprobante pendiente ") +
                                 rst.Texto(QStringLiteral("NUMERO")) +
                                 QStringLiteral(" no se retoma: su reserva nombra el archivo ") +
                                 duenio + QStringLiteral(", que no es una reserva del programa."),
                             Dialogos::Icono::Exclamacion, kTituloPendientes);
            continue;
        }
        if (conArchivo) {
            p->m_cerrojo = CerrojoDeArchivo::Tomo(duenio);
            if (!p->m_cerrojo)
                continue;
        }
        p->m_id = id;
        p->m_datos = {
            rst.Texto(QStringLiteral("CLAVE")),   rst.Fields(QStringLiteral("CASILLA")).toInt(),
            rst.Texto(QStringLiteral("NUMERO")),  rst.Texto(QStringLiteral("CODIGO")),
            rst.Texto(QStringLiteral("LETRA")),   rst.Texto(QStringLiteral("ESTADO")),
            rst.Texto(QStringLiteral("CONTROL")), rst.Texto(QStringLiteral("SESION")).toUtf8()};
        huerfanos.push_back(std::move(p));
    }
    return huerfanos;
}
