#include "ConstantesInicio.h"

#include "ArchivoEmpresas.h"
#include "Conexiones.h"
#include "Instalacion.h"
#include "MDIMenuPrincipal.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "ServiciosCreditoSeguridad.h"
#include "Sistema.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"
#include "ValoresEstacion.h"

#include <QStandardPaths>

#include <algorithm>

namespace ConstantesInicio {

namespace {

const QString kSeccionVarios = QStringLiteral("Varios");

QString seccionUltimaEmpresa(int n)
{
    return QStringLiteral("Ultimas Empresas\\") + QString::number(n);
}

// The stored names 1 to the count, trimmed, empty ones kept in their places.
QStringList leoNombresGuardados(int cantidad)
{
    QStringList nombres;
    for (int n = 1; n <= cantidad; ++n)
        nombres.append(
            Registry::LeoRegistro(seccionUltimaEmpresa(n), QStringLiteral("Nombre")).trimmed());
    return nombres;
}

} // namespace

void Main()
{
    // Each folder describes its own tables; every company opened gets the ones it lacks.
    TablasRegistros::Registro();
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    CargoEventos();
    // The routines below this folder reach the workstation's settings, the password prompt and
    // the event mail through what is installed here.
    ValoresEstacion::instalar(&Registry::LeoRegistro);
    ServiciosCreditoSeguridad::Instalo();
    RutinasGenerales::CargoDirectorioEmpresas();
    PreparoConexiones();
    // The window ends the program when it closes; it deletes itself then.
    auto *ventana = new MDIMenuPrincipal;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    if (ventana->Cargada())
        ventana->show();
    else
        delete ventana;
}

void PreparoConexiones()
{
    CreoConexiones();
    const Sistema::Aplicacion aplicacion = Sistema::aplicacionActual();
    const QString computadora = RutinasBaseDatos::NombreComputadora();
    const QString usuario = RutinasBaseDatos::NombreUsuarioRed();
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get(),
                            ConexionContabilidad.get(), ConexionContabilidadData.get()}) {
        cn->setAppLlamadora(aplicacion);
        cn->ComputerName = computadora;
        cn->UserName = usuario;
    }
}

int CantidadUltimasEmpresas(const QString &valor)
{
    int cantidad = 0;
    for (const QChar c : valor.trimmed()) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        // Anything from 10 up counts the same, so the value is capped before it can overflow.
        cantidad = std::min(cantidad * 10 + (c.unicode() - '0'), 10);
    }
    return cantidad >= 10 ? 5 : cantidad;
}

QStringList LeoUltimasEmpresas()
{
    QStringList nombres = leoNombresGuardados(CantidadUltimasEmpresas(
        Registry::LeoRegistro(kSeccionVarios, QStringLiteral("Ultimas Empresas"))));
    nombres.removeAll(QString());
    return nombres;
}

QStringList OrdenoUltimasEmpresas(const QString &actual, const QStringList &guardadas, int cantidad)
{
    QStringList lista{actual};
    for (const QString &nombre : guardadas.first(std::min<qsizetype>(cantidad, guardadas.size())))
        if (!nombre.isEmpty() && nombre != actual)
            lista.append(nombre);
    lista = lista.first(std::min<qsizetype>(cantidad, lista.size()));
    lista.removeAll(QString());
    return lista;
}

void GraboUltimasEmpresas(const QString &actual, int cantidad)
{
    const QStringList lista =
        OrdenoUltimasEmpresas(actual, leoNombresGuardados(cantidad), cantidad);
    for (qsizetype i = 0; i < lista.size(); ++i)
        Registry::GraboRegistro(seccionUltimaEmpresa(int(i) + 1), QStringLiteral("Nombre"),
                                lista[i]);
}

QString ArchivoInstancia()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           CodigoProducto + QStringLiteral(".lock");
}

} // namespace ConstantesInicio
