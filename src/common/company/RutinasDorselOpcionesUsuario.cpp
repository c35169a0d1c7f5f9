/*
 * Resolves which user's locks apply, then reads that user's row for the form and returns exactly
 * kLargoBloqueos characters.
 */
#include "RutinasDorselOpcionesUsuario.h"

#include "TablasFilas.h"

namespace RutinasDorsel {

QString LeoOpcionesUsuario(QString &usuario, const QString &forma, const QString &perfilConectado)
{
    // The key holds the user at fixed width, so the padding keeps the form code in its place.
    usuario = RutinasPemrin::CompletoEspacios(usuario, 8);
    if (usuario.trimmed().isEmpty()) {
        const QString perfil = RutinasPemrin::CompletoEspacios(perfilConectado.mid(20, 8), 8);
        usuario = perfil.trimmed().isEmpty()
                      ? RutinasPemrin::CompletoEspacios(perfilConectado.left(8), 8)
                      : perfil;
    }
    const QString nada(kLargoBloqueos, QLatin1Char('N'));
    if (usuario.trimmed() == QLatin1String("SUPER"))
        return nada;
    // A missing row reads empty; positions past the stored text are not barred.
    const QString funcion = RutinasPemrin::LeoFuncionTablas(kPrefijoBloqueos + usuario + forma);
    // The filler completes short rows: "SN" becomes "SN" plus 98 "N", barring only position 1.
    return QString(funcion.trimmed().left(kLargoBloqueos) + nada).left(kLargoBloqueos);
}

} // namespace RutinasDorsel
