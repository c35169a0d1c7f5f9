#include "ComprobantePendiente.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// An owner's lock: an exclusive lock on its file, held through an open descriptor for as long as
// the owner lives, which the system lets go when the process ends, however it ends. So a lock
// that can be taken is one whose owner is gone, and nothing else is asked: neither what the file
// holds (a workstation killed while making it leaves it empty) nor a process number written in
// it (which a later process, even one of this program, may carry).
class ComprobantePendiente::Cerrojo final
{
public:
    // The lock of the file, made when missing; none while another owner holds it, or when the
    // name is a link or anything but a plain file (or cannot be opened).
    static std::unique_ptr<Cerrojo> Tomo(const QString &archivo)
    {
        const QByteArray ruta = QFile::encodeName(archivo);
        for (;;) {
            const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
            if (fd < 0)
                return nullptr;
            int tomado = 0;
            do
                tomado = ::flock(fd, LOCK_EX | LOCK_NB);
            while (tomado != 0 && errno == EINTR);
            if (tomado != 0) {
                ::close(fd);
                return nullptr;
            }
            // An owner letting its lock go removes the file before it closes it: a lock taken on
            // the file removed would guard nothing, so it is taken again on the one the name now
            // gives.
            struct stat abierto = {};
            struct stat nombrado = {};
            const int nombre = ::stat(ruta.constData(), &nombrado);
            const int motivo = errno;
            if (::fstat(fd, &abierto) != 0 || !S_ISREG(abierto.st_mode)) {
                ::close(fd);
                return nullptr;
            }
            if (nombre == 0 && abierto.st_dev == nombrado.st_dev &&
                abierto.st_ino == nombrado.st_ino)
                return std::unique_ptr<Cerrojo>(new Cerrojo(archivo, fd));
            ::close(fd);
            if (nombre != 0 && motivo != ENOENT)
                return nullptr;
        }
    }

    // Removes the name only while it is still this lock's file: one that a cleaner of the
    // runtime folder removed and another owner made again is that owner's live lock.
    ~Cerrojo()
    {
        const QByteArray ruta = QFile::encodeName(m_archivo);
        struct stat abierto = {};
        struct stat nombrado = {};
        if (::fstat(m_fd, &abierto) == 0 && ::lstat(ruta.constData(), &nombrado) == 0 &&
            abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino)
            ::unlink(ruta.constData());
        ::close(m_fd);
    }
    Cerrojo(const Cerrojo &) = delete;
    Cerrojo &operator=(const Cerrojo &) = delete;

    const QString &Archivo() const { return m_archivo; }

private:
    Cerrojo(QString archivo, int fd) : m_archivo(std::move(archivo)), m_fd(fd) {}

    QString m_archivo;
    int m_fd;
};

const QString ComprobantePendiente::Facturacion = QStringLiteral("FA");
const QString ComprobantePendiente::CuentaCorriente = QStringLiteral("CC");
const QString ComprobantePendiente::Recibo = QStringLiteral("RC");
const QString ComprobantePendiente::Stock = QStringLiteral("ST");
const QString ComprobantePendiente::ValeProduccion = QStringLiteral("VP");
const QString ComprobantePendiente::Proveedores = QStringLiteral("CP");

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
        const QString archivo =
            carpetaDeCerrojosPendientes() + QStringLiteral("/") + kTablaPendientes.toLower() + QLatin1Char('-') +
            QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".lock");
        std::unique_ptr<Cerrojo> cerrojo;
        if (archivo.size() <= 255)
            cerrojo = Cerrojo::Tomo(archivo);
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
    qint32 borradas = 0;
    if (!RutinasBaseDatos::EjecutoContando(QStringLiteral("DELETE FROM ") + kTablaPendientes +
                                               QStringLiteral(" WHERE ID = ?"),
                                           {m_id}, *ConexionGestion, titulo, borradas))
        return false;
    m_porOtroPuesto = borradas != 1;
    return !m_porOtroPuesto;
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
            p->m_cerrojo = Cerrojo::Tomo(duenio);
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
