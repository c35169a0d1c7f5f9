#include "NuevaEmpresa.h"

#include "AperturaEmpresa.h"
#include "ArchivoEmpresas.h"
#include "ArchivoIni.h"
#include "BaseIni.h"
#include "Conexiones.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "TablasIniciales.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace NuevaEmpresa {

namespace {

using Icono = Dialogos::Icono;

const QString kCopiaExacta = QStringLiteral("'Copia Exacta'");
const QString kHerramientas =
    QStringLiteral("\n\nEsa tarea debe realizarse con las herramientas que se proveen con la base "
                   "de datos, consulte con su administrador de la base de datos.");

QString nombreOpcion(Opcion opcion)
{
    return opcion == Opcion::Vacios ? QStringLiteral("'Crear Archivos Vacíos'")
                                    : QStringLiteral("'Copiar Archivos Maestros'");
}

// The folder as the file system names it, ending in "/"; a relative folder lies in the
// company-list folder, where the company file is.
QString carpetaAbsoluta(const QString &carpeta)
{
    QString c = carpeta.trimmed();
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString base = DirectorioEmpresas.isEmpty() ? QDir::currentPath() : DirectorioEmpresas;
    c = QDir::cleanPath(QDir(base).absoluteFilePath(c));
    return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
}

// A folder is the model's, or lies inside it, by its canonical path and without regard to
// case: a folder typed in another case or through a link is the same folder.
bool enCarpetaModelo(const QString &carpeta)
{
    if (DirectorioModelo.isEmpty())
        return false;
    const auto canonica = [](const QString &c) {
        const QString real = QFileInfo(c).canonicalFilePath();
        const QString ruta = real.isEmpty() ? QDir::cleanPath(c) : real;
        return ruta.endsWith(QLatin1Char('/')) ? ruta : ruta + QLatin1Char('/');
    };
    const QString modelo = canonica(carpetaAbsoluta(DirectorioModelo));
    return canonica(carpeta).startsWith(modelo, Qt::CaseInsensitive);
}

// The source company's database, as far as copying it is concerned.
struct BaseOrigen
{
    bool servidor = false; // not a file of the folder's engine: the copy cannot take it
    bool fija = false;     // a file that may lie outside the folder: the copy would share it
    QString archivo;       // the file inside the source folder, relative to it, when it is one
    QString nombrado;      // the file as the base ini names it
};

BaseOrigen baseDe(const QString &origen)
{
    const QString ini = origen + ConstantesInicio::ArchivoBaseIni;
    const QString seccion = QStringLiteral("DATABASE");
    const QString motor = ArchivoIni::leo(ini, seccion, QStringLiteral("BASE"), {}).toUpper();
    const QString archivo = ArchivoIni::leo(ini, seccion, QStringLiteral("ARCHIVO"), {});
    const QString servidor = ArchivoIni::leo(ini, seccion, QStringLiteral("SERVER"), {});
    BaseOrigen b;
    b.servidor = motor != QLatin1String("ACCESS") && motor != QLatin1String("SQLITE");
    b.nombrado = !servidor.isEmpty() ? servidor : archivo;
    // A name or a relative path is read inside the company folder, and so is copied with it;
    // an absolute path, a path that climbs out of the folder or a server naming the file reach
    // a database that the copy would share with its source.
    b.fija = !b.servidor && (BaseIni::FueraDeLaCarpeta(archivo) || !servidor.isEmpty());
    if (!b.servidor && !b.fija && !archivo.isEmpty())
        b.archivo = QDir::cleanPath(QString(archivo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return b;
}

// Files that are the source database's own companions, or a shared file's lock: they belong
// to the open source and would corrupt or lock the copy.
bool esCompanero(const QString &archivo, const QString &base)
{
    if (archivo.endsWith(QLatin1String(".lck"), Qt::CaseInsensitive))
        return true;
    if (base.isEmpty())
        return false;
    for (const char *sufijo : {"-wal", "-shm", "-journal"})
        if (archivo.compare(base + QLatin1String(sufijo), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

class Copia final
{
public:
    Copia(const Pedido &p, QString origen, QString destino, BaseOrigen base, QString titulo,
          const Progreso &progreso)
        : m_pedido(p), m_origen(std::move(origen)), m_destino(std::move(destino)),
          m_base(std::move(base)), m_titulo(std::move(titulo)), m_progreso(progreso)
    {
    }

    bool CopioArchivos(const QStringList &archivos)
    {
        // A database kept in a folder of the company's own goes to the same place in the new
        // folder; the folder list holds only the company folder's own files.
        const bool enSubcarpeta = m_base.archivo.contains(QLatin1Char('/'));
        const int maximo = int(archivos.size()) - (enSubcarpeta ? 0 : 1);
        for (int i = 0; i < archivos.size(); ++i) {
            const QString &archivo = archivos.at(i);
            avanzo(QStringLiteral("Copiando ") + archivo, i + 1, maximo);
            if (esCompanero(archivo, m_base.archivo))
                continue;
            if (!m_base.archivo.isEmpty() &&
                archivo.compare(m_base.archivo, Qt::CaseInsensitive) == 0) {
                if (!copioBase())
                    return false;
            } else if (!QFile::copy(m_origen + archivo, m_destino + archivo)) {
                falloCopia(archivo, QStringLiteral("Error de acceso a la ruta o el archivo"));
            }
        }
        if (enSubcarpeta) {
            avanzo(QStringLiteral("Copiando ") + m_base.archivo, maximo + 1, maximo);
            if (!QDir().mkpath(QFileInfo(m_destino + m_base.archivo).absolutePath())) {
                falloCopia(m_base.archivo,
                           QStringLiteral("Error de acceso a la ruta o el archivo"));
                return false;
            }
            if (!copioBase())
                return false;
        }
        return true;
    }

    // Empties the tables in one transaction: all of them, or none. A company made empty is
    // given the tables every new company starts with, in the same transaction.
    bool Vacio()
    {
        const QStringList tablas = TablasAVaciar(m_pedido.opcion);
        avanzo(QStringLiteral("Abriendo Base de datos"), 0, int(tablas.size()) - 1);
        auto nueva = std::make_unique<clsConexion>();
        clsConexion &cn = *nueva;
        if (!ConstantesInicio::AbroBaseDeCarpeta(cn, m_destino))
            return false;
        cn.Transacciones = true;
        bool bien = true;
        {
            Transaccion t(cn);
            bien = t.Iniciada();
            for (int i = 0; bien && i < tablas.size(); ++i) {
                const QString &tabla = tablas.at(i);
                avanzo(QStringLiteral("Blanqueando ") + tabla, i + 1, int(tablas.size()) - 1);
                // A table that the database lacks has nothing to empty.
                if (cn.ExisteTabla(tabla))
                    bien =
                        RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QLatin1Char(' ') + tabla,
                                                           cn, QStringLiteral("Blanquear Tabla"));
            }
            if (bien && m_pedido.opcion == Opcion::Vacios) {
                // The coded-table routines write on the main connection, which no company holds
                // while one is added: the new database stands in for it meanwhile.
                std::unique_ptr<clsConexion> principal =
                    std::exchange(ConexionGestion, std::move(nueva));
                bien = Esquema::CreoTablasFaltantes(cn) && TablasIniciales::Grabo(cn);
                nueva = std::exchange(ConexionGestion, std::move(principal));
            }
            bien = bien && t.commit();
        }
        avanzo(QStringLiteral("Cerrando Base de datos"), 0, 0);
        RutinasBaseDatos::CierroConexion(cn);
        return bien;
    }

private:
    // Without its database the new company is no copy at all.
    bool copioBase()
    {
        const QString error = RutinasBaseDatos::CopioBaseArchivo(m_origen + m_base.archivo,
                                                                 m_destino + m_base.archivo);
        if (!error.isEmpty()) {
            falloCopia(m_base.archivo, error);
            return false;
        }
        return true;
    }
    void avanzo(const QString &mensaje, int valor, int maximo)
    {
        if (m_progreso)
            m_progreso(mensaje, valor, maximo);
    }
    void falloCopia(const QString &archivo, const QString &error)
    {
        Dialogos::MsgBox(QStringLiteral("Error Nº: 75\n\n") + error +
                             QStringLiteral("\n\nCopiando el archivo: ") + archivo,
                         Icono::Exclamacion, m_titulo);
    }

    const Pedido &m_pedido;
    QString m_origen;
    QString m_destino;
    BaseOrigen m_base;
    QString m_titulo;
    const Progreso &m_progreso;
};

} // namespace

const QStringList &TablasMovimientos()
{
    static const QStringList tablas = {
        QStringLiteral("APROBADORES"),  QStringLiteral("AUDITA"),
        QStringLiteral("COMPOSIC"),     QStringLiteral("CTACLI"),
        QStringLiteral("CTACLIPERCEP"), QStringLiteral("CTACLICOMP"),
        QStringLiteral("CTACLITASAS"),  QStringLiteral("CTACLIRETEN"),
        QStringLiteral("CTAPRO"),       QStringLiteral("CTAPROPERCEP"),
        QStringLiteral("CTAPROCOMP"),   QStringLiteral("CTAPROTASAS"),
        QStringLiteral("DESPACHO"),     QStringLiteral("ESTADIST"),
        QStringLiteral("EXTRACTC"),     QStringLiteral("EXTRACTI"),
        QStringLiteral("IMPUTAC"),      QStringLiteral("INVENTAR"),
        QStringLiteral("ITCABEZA"),     QStringLiteral("ITITEMS"),
        QStringLiteral("ITSERIE"),      QStringLiteral("MOVFDOSC"),
        QStringLiteral("MOVFDOSI"),     QStringLiteral("NROSERIE"),
        QStringLiteral("OCCABEZA"),     QStringLiteral("OCITEMS"),
        QStringLiteral("OPCABEZA"),     QStringLiteral("OPITEMS"),
        QStringLiteral("ORDPROD"),      QStringLiteral("PDCABEZA"),
        QStringLiteral("PDITEMS"),      QStringLiteral("RASITEMS"),
        QStringLiteral("RCAITEMS"),     QStringLiteral("REQCABEZA"),
        QStringLiteral("REQITEMS"),     QStringLiteral("REQPROV"),
        QStringLiteral("RENUMERAR"),    QStringLiteral("RPAITEMS"),
        QStringLiteral("RUDITEMS"),     QStringLiteral("RETENCIO"),
        QStringLiteral("SERVICIO"),     QStringLiteral("SERVICIOIT"),
        QStringLiteral("VALOR"),        QStringLiteral("CONTROL"),
        QStringLiteral("OICABEZA"),     QStringLiteral("OIITEMS"),
        QStringLiteral("OIGASTOS"),     QStringLiteral("OICONT"),
        QStringLiteral("FACCRED"),      QStringLiteral("STOCK"),
        QStringLiteral("COBRANZAS")};
    return tablas;
}

const QStringList &TablasMaestras()
{
    static const QStringList tablas = {
        QStringLiteral("ARTICULO"),      QStringLiteral("LISTAS"),
        QStringLiteral("CLIENTES"),      QStringLiteral("CLTESPERCEP"),
        QStringLiteral("EMAILSCLTE"),    QStringLiteral("PROVEEDO"),
        QStringLiteral("PROVPERCEP"),    QStringLiteral("EMAILSPROV"),
        QStringLiteral("VENDEDOR"),      QStringLiteral("PLANCTAS"),
        QStringLiteral("DESCRIPCIONES"), QStringLiteral("DEPOSITOS")};
    return tablas;
}

QStringList TablasAVaciar(Opcion opcion)
{
    switch (opcion) {
    case Opcion::Vacios:
        return TablasMovimientos() + TablasMaestras();
    case Opcion::Maestros:
        return TablasMovimientos();
    default:
        return {};
    }
}

bool ExisteEmpresa(const QString &nombre)
{
    QFile f(RutinasGenerales::RutaArchivoEmpresas());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString buscado = nombre.trimmed();
    for (const RutinasGenerales::Empresa &e : RutinasGenerales::LeoEmpresas(f.readAll()))
        if (e.Nombre.compare(buscado, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Resultado Agrego(const Pedido &pedido, const QString &titulo, const Progreso &progreso)
{
    const auto rechazo = [&titulo](const QString &texto, Foco foco,
                                   Icono icono = Icono::Exclamacion) {
        Dialogos::MsgBox(texto, icono, titulo);
        return Resultado{false, foco};
    };
    const QString nombre = pedido.nombre.trimmed();
    if (nombre.isEmpty())
        return rechazo(QStringLiteral("El nombre de la empresa es obligatorio"), Foco::Nombre);
    if (pedido.carpeta.trimmed().isEmpty())
        return rechazo(QStringLiteral("El directorio de la empresa es obligatorio"), Foco::Carpeta);
    const QString carpeta = carpetaAbsoluta(pedido.carpeta);
    if (enCarpetaModelo(carpeta))
        return rechazo(QStringLiteral("No puede crearse una empresa llamada ") + DirectorioModelo,
                       Foco::Nombre);
    if (ExisteEmpresa(nombre))
        return rechazo(QStringLiteral("El nombre de la empresa que desea agregar ya existe."),
                       Foco::Nombre);

    const RutinasGenerales::Empresa linea{nombre, carpeta};
    if (pedido.opcion == Opcion::Habilitar) {
        if (!QFileInfo(carpeta).isDir())
            return rechazo(QStringLiteral("No existe el Directorio a habilitar"), Foco::Carpeta);
        return {RutinasGenerales::AgregoEmpresa(linea), Foco::Ninguno};
    }

    const QString origen = RutinasGenerales::ResuelvoCarpetaEmpresa(pedido.origen.trimmed());
    const QStringList archivos =
        origen.isEmpty() ? QStringList() : QDir(origen).entryList(QDir::Files, QDir::Name);
    if (archivos.isEmpty())
        return rechazo(QStringLiteral("No hay archivos para la empresa seleccionada"),
                       Foco::Origen);
    const BaseOrigen base = baseDe(origen);
    if (base.servidor) {
        if (pedido.opcion != Opcion::Exacta)
            return rechazo(QStringLiteral("No se puede ejecutar la opción ") +
                               nombreOpcion(pedido.opcion) +
                               QStringLiteral(" cuando la base de datos de origen no es Access, "
                                              "no seleccione esa opción.") +
                               kHerramientas,
                           Foco::Ninguno, Icono::Critico);
        Dialogos::MsgBox(QStringLiteral("La opción ") + kCopiaExacta +
                             QStringLiteral(" no copiará la base de datos cuando la base de datos "
                                            "de origen no es Access.") +
                             kHerramientas,
                         Icono::Informacion, titulo);
    } else if (base.fija) {
        const QString fija =
            QStringLiteral(" cuando la base de datos de origen está direccionada a "
                           "un directorio fijo, no seleccione esa opción.");
        // What the user can set so that the copy takes the database.
        const QString como =
            QStringLiteral("\n\nLa base de datos de origen es ") + base.nombrado +
            QStringLiteral(". Para que se copie con la empresa, deje el archivo en la Carpeta o "
                           "Directorio de la empresa de origen e indique en 'Configurar Conexión "
                           "a la Base de Datos' sólo su nombre (o una ruta dentro de esa carpeta) "
                           "como Nombre de la Base de Datos, sin Server.");
        return rechazo(pedido.opcion == Opcion::Exacta
                           ? QString(QStringLiteral("La opción ") + kCopiaExacta +
                                     QStringLiteral(" no copiará la base de datos") + fija + como)
                           : QString(QStringLiteral("No se puede ejecutar la opción ") +
                                     nombreOpcion(pedido.opcion) + fija + como),
                       Foco::Ninguno, Icono::Critico);
    }

    // The folder must be new: one that exists belongs to somebody, and only a folder made here
    // may be removed again.
    if (QFileInfo::exists(carpeta))
        return rechazo(QStringLiteral("La ruta de acceso se encuentra ocupada por otra empresa"),
                       Foco::Carpeta);
    if (!QDir().mkdir(carpeta))
        return rechazo(QStringLiteral("La ruta de acceso no es válida"), Foco::Carpeta);

    Copia copia(pedido, origen, carpeta, base, titulo, progreso);
    const bool vaciar = pedido.opcion == Opcion::Vacios || pedido.opcion == Opcion::Maestros;
    if (!copia.CopioArchivos(archivos) || (vaciar && !copia.Vacio()) ||
        !RutinasGenerales::AgregoEmpresa(linea)) {
        QDir(carpeta).removeRecursively();
        Dialogos::MsgBox(QStringLiteral("La empresa no fue agregada: no se pudo preparar su "
                                        "Carpeta o Directorio ") +
                             carpeta,
                         Icono::Critico, titulo);
        return {false, Foco::Ninguno};
    }
    Dialogos::MsgBox(QStringLiteral("Para terminar de agregar la empresa ingrese a la opción "
                                    "'Configurar Base de Datos' y verifique la configuración."),
                     Icono::Informacion, titulo);
    return {true, Foco::Ninguno};
}

} // namespace NuevaEmpresa
