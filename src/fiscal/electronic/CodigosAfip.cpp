#include "CodigosAfip.h"

#include "Conexiones.h"
#include "NumerosYParametros.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace CodigosAfip {

bool Copio(const QString &tipo, const QList<Codigo> &codigos)
{
    RutinasGenerales::LimpioParametros();
    Transaccion t(*ConexionGestion);
    if (!t.Iniciada())
        return false;
    const QString prefijo =
        tipo == QLatin1String("P") ? QStringLiteral("SI281") : QStringLiteral("SI331");
    for (const Codigo &c : codigos) {
        const QString clave = prefijo + c.codigo.trimmed();
        // Held until the commit: the positions kept are never another workstation's old ones.
        const QString actual = RutinasPemrin::LeoFuncionTablasBloqueando(clave);
        const bool existe = !actual.isEmpty();
        const QString funcion = c.descripcion.leftJustified(30, QLatin1Char(' '), true) +
                                (existe ? actual.mid(30) : QString(70, QLatin1Char(' ')));
        RutinasGenerales::ParametrosTexto[1] = c.descripcion;
        if (!RutinasDorsel::GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), clave,
                                        funcion))
            return false; // the transaction rolls back as it goes
    }
    return t.commit();
}

} // namespace CodigosAfip
