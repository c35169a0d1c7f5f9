#include "GrabacionPermisos.h"

#include "ArchivoCompartido.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace {

const QString kPrefijoBloqueos = QStringLiteral("SI051");
const QString kPrefijoRestricciones = QStringLiteral("SI631");

QString nombreDeClave(const QString &usuario)
{
    return RutinasPemrin::CompletoEspacios(usuario.trimmed(), ArchivoUsuarios::kLargoNombre);
}

bool borroPrefijo(const QString &prefijo)
{
    return RutinasDorsel::GraboTablas(QStringLiteral("L"), prefijo, {});
}

bool insertoFila(const QString &clave, const QString &funcion)
{
    RutinasGenerales::LimpioParametros();
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, funcion);
}

bool borroUsuario(const QString &usuario)
{
    if (!borroPrefijo(kPrefijoBloqueos + nombreDeClave(usuario)))
        return false;
    for (const MantenimientoUsuarios::ClaseRestriccion &c :
         MantenimientoUsuarios::kClasesRestriccion)
        if (!borroPrefijo(kPrefijoRestricciones + nombreDeClave(usuario) + c.letra))
            return false;
    return true;
}

bool reescriboUsuario(const QString &usuario, const std::array<QString, kEntradasBloqueo> &bloqueos,
                      const MantenimientoUsuarios::CodigosRestringidos &codigos,
                      const TablaBloqueos &tabla)
{
    if (!borroPrefijo(kPrefijoBloqueos + nombreDeClave(usuario)))
        return false;
    for (int e = 0; e < kEntradasBloqueo; ++e) {
        const QString &forma = tabla.Entradas()[e].forma;
        if (!forma.isEmpty() && bloqueos[e].contains(u'S') &&
            !insertoFila(kPrefijoBloqueos + nombreDeClave(usuario) + forma,
                         RutinasPemrin::CompletoEspacios(bloqueos[e], 100)))
            return false;
    }
    for (std::size_t k = 0; k < MantenimientoUsuarios::kClasesRestriccion.size(); ++k) {
        const MantenimientoUsuarios::ClaseRestriccion &c =
            MantenimientoUsuarios::kClasesRestriccion[k];
        const QString prefijo = kPrefijoRestricciones + nombreDeClave(usuario) + c.letra;
        if (!borroPrefijo(prefijo))
            return false;
        for (qsizetype i = 0; i + c.ancho <= codigos[k].size(); i += c.ancho)
            if (!insertoFila(prefijo + codigos[k].mid(i, c.ancho), {}))
                return false;
    }
    return true;
}

} // namespace

namespace MantenimientoUsuarios {

CodigosRestringidos CargoCodigosUsuarios(const QString &usuario)
{
    CodigosRestringidos codigos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"),
                                   kPrefijoRestricciones + nombreDeClave(usuario));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        for (std::size_t k = 0; k < kClasesRestriccion.size(); ++k)
            if (clave.mid(13, 1) == kClasesRestriccion[k].letra)
                codigos[k] +=
                    RutinasPemrin::CompletoEspacios(clave.mid(14), kClasesRestriccion[k].ancho);
    }
    return codigos;
}

void EstadoUsuarios::Agrego(const ArchivoUsuarios::Usuario &usuario,
                            const std::array<QString, kEntradasBloqueo> &bloqueosUsuario,
                            const CodigosRestringidos &codigosUsuario)
{
    usuarios.append(usuario);
    bloqueos.append(bloqueosUsuario);
    codigos.append(codigosUsuario);
    cambiados.append(QString());
}

void EstadoUsuarios::Quito(qsizetype indice)
{
    usuarios.removeAt(indice);
    bloqueos.removeAt(indice);
    codigos.removeAt(indice);
    cambiados.removeAt(indice);
}

qsizetype EstadoUsuarios::Indice(const QString &nombre) const
{
    for (qsizetype i = 0; i < usuarios.size(); ++i)
        if (usuarios[i].Nombre.trimmed() == nombre.trimmed())
            return i;
    return -1;
}

void EstadoUsuarios::MarcoCambiado(qsizetype indice)
{
    cambiados[indice] = usuarios[indice].Nombre;
    cambiado = true;
}

bool GrabaPermisos(const QString &carpeta, EstadoUsuarios &estado, const TablaBloqueos &tabla,
                   const QString &titulo, const ArchivoUsuarios::Contenido *esperado)
{
    // The file is held from the check to its write, so that no other workstation's save comes
    // between them.
    const ArchivoCompartido::Cerrojo cerrojo(ArchivoUsuarios::Ruta(carpeta), titulo);
    if (!cerrojo.Tomado())
        return false;
    if (esperado != nullptr && ArchivoUsuarios::LeoContenido(carpeta) != *esperado) {
        Dialogos::MsgBox(QStringLiteral("Otro puesto modificó el archivo de usuarios mientras lo "
                                        "editaba: no se grabó nada."),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    Transaccion transaccion(Gestion());
    if (!transaccion.Iniciada())
        return false;
    for (const QString &eliminado : std::as_const(estado.eliminados))
        if (!borroUsuario(eliminado))
            return false;
    if (estado.cambiado)
        for (qsizetype i = 0; i < estado.usuarios.size(); ++i)
            if (!estado.cambiados[i].isEmpty() &&
                !reescriboUsuario(estado.usuarios[i].Nombre, estado.bloqueos[i], estado.codigos[i],
                                  tabla))
                return false;
    // The file goes last before the commit: a rollback then leaves rows and file as they were.
    const ArchivoUsuarios::Contenido anterior = ArchivoUsuarios::LeoContenido(carpeta);
    if (!ArchivoUsuarios::GraboArchivo(carpeta, estado.cabecera, estado.usuarios, titulo))
        return false;
    if (!transaccion.commit()) {
        const bool restaurado = ArchivoUsuarios::RestauroContenido(carpeta, anterior, titulo);
        Dialogos::MsgBox(
            QStringLiteral("No se pudieron grabar los permisos de los usuarios en la base de "
                           "datos.") +
                (restaurado ? QStringLiteral(" El archivo de usuarios quedó como estaba.")
                            : QString()),
            Dialogos::Icono::Critico, titulo);
        return false;
    }
    estado.eliminados.clear();
    for (QString &c : estado.cambiados)
        c.clear();
    estado.cambiado = false;
    return true;
}

} // namespace MantenimientoUsuarios
