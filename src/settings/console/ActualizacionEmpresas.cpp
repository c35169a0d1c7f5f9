/*
 * Runs chosen schema versions over a list of companies, working through the program's own globals
 * and shared connections. Each company in turn is made the open one, so the version routines act
 * on whatever is open at that moment. A company is tried on a private connection before the shared
 * ones are closed, and its rights are read only once it is open. The company that was open at the
 * start is put back after the loop, including when companies were skipped.
 */
#include "ActualizacionEmpresas.h"

#include "AperturaEmpresa.h"
#include "ArchivoEmpresas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "Sistema.h"
#include "VersionesEsquema.h"
#include "clsConexion.h"

#include <algorithm>

namespace ActualizacionEmpresas {

namespace {

const QString kTitulo = QStringLiteral("Agregar Campos");
constexpr int kPosicionAgregar = 7;

// Whether the company in the folder opens: tried on a connection of its own first, since the
// opening of the program's connections ends the program when a company does not open.
bool abre(const QString &carpeta)
{
    clsConexion prueba;
    const bool abierta = ConstantesInicio::AbroBaseDeCarpeta(prueba, carpeta);
    prueba.CloseDB();
    return abierta;
}

bool barrado()
{
    QString usuario;
    const QString derechos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CQ"), PerfilUsuario);
    // Positions count from 1 and mid() from 0, so position 7 reads index 6. A shorter string
    // yields empty text there, which counts as not barred.
    return derechos.mid(kPosicionAgregar - 1, 1) == QLatin1String("S");
}

// AbroBasesDeDatos takes no folder, so both globals must name the company before the connections
// are closed and opened again.
void abroEmpresa(const QString &nombre, const QString &carpeta)
{
    EmpresaActual = nombre;
    DirectorioEmpresaActual = carpeta;
    ConstantesInicio::CierroConexiones();
    ConstantesInicio::AbroBasesDeDatos();
}

} // namespace

QList<Entrada> CargoLasEmpresas()
{
    QList<Entrada> entradas{{EmpresaActual.trimmed(), DirectorioEmpresaActual}};
    QList<RutinasGenerales::Empresa> empresas;
    if (!RutinasGenerales::LeoArchivoEmpresas(empresas))
        return entradas;
    for (const RutinasGenerales::Empresa &e : empresas)
        if (e.Nombre != entradas.front().nombre)
            entradas.append({e.Nombre, e.Carpeta});
    return entradas;
}

void Agrego(const QList<int> &versiones, const QList<Entrada> &empresas,
            const std::function<void(const QString &nombre)> &enProceso)
{
    // Copies, because abroEmpresa overwrites both globals on each turn.
    const QString nombreAbierta = EmpresaActual;
    const QString carpetaAbierta = DirectorioEmpresaActual;
    QList<int> orden = versiones;
    std::sort(orden.begin(), orden.end());
    for (const Entrada &e : empresas) {
        const QString carpeta = RutinasGenerales::ResuelvoCarpetaEmpresa(e.carpeta);
        if (enProceso)
            enProceso(e.nombre);
        if (carpeta.isEmpty() || !abre(carpeta)) {
            Dialogos::MsgBox(QStringLiteral("No se pudo abrir la empresa ") + e.nombre +
                                 QStringLiteral(": no se agregaron sus campos."),
                             Dialogos::Icono::Exclamacion, kTitulo);
            continue;
        }
        abroEmpresa(e.nombre, carpeta);
        if (barrado()) {
            Dialogos::MsgBox(QStringLiteral("El usuario no puede agregar campos en la empresa ") +
                                 e.nombre + QStringLiteral(": se la pasa por alto."),
                             Dialogos::Icono::Exclamacion, kTitulo);
            // The barred company stays open here; the next turn or the reopening after the loop
            // replaces it.
            continue;
        }
        // Two passes: for versions 2 and 5 the order is CorroVersion 2, 5 and then CorroDatos 2,
        // 5, so no conversion starts before every chosen version has had its schema step.
        for (int i : orden)
            VersionesEsquema::CorroVersion(i, QDate::currentDate(), PerfilUsuario);
        for (int i : orden)
            VersionesEsquema::CorroDatos(i, DatosGenerales.DecimalBultos,
                                         DatosGenerales.DecimalCantidades);
    }
    abroEmpresa(nombreAbierta, carpetaAbierta);
    Dialogos::MsgBox(QStringLiteral("Proceso Terminado."), Dialogos::Icono::Informacion, kTitulo);
}

} // namespace ActualizacionEmpresas
