#include "ReglasSeguridad.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablaEventos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace {

const QString kFilaServidorReglas = QStringLiteral("SI1710000000");
const QString kPrefijoReglas = QStringLiteral("SI171");

bool insertoRegla(const QString &clave, const QString &funcion)
{
    RutinasGenerales::LimpioParametros();
    return RutinasDorsel::GraboTablas(QStringLiteral("I"), clave, funcion);
}

} // namespace

namespace ReglasSeguridad {

Reglas Leo()
{
    Reglas reglas;
    for (const ConstantesInicio::Evento &e : ConstantesInicio::TablaEventos)
        if (!e.Codigo.trimmed().isEmpty())
            reglas.lineas.append({e.Texto, QStringLiteral("3"), QString(), e.Codigo.trimmed()});
    reglas.servidor = RutinasPemrin::LeoFuncionTablas(kFilaServidorReglas).trimmed();
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"), kPrefijoReglas);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString codigo = rst.Texto(QStringLiteral("CLAVE")).mid(5).trimmed();
        const QString funcion =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        for (Linea &l : reglas.lineas)
            if (l.codigo == codigo) {
                const QString prioridad = funcion.right(1).trimmed();
                l.prioridad = prioridad.isEmpty() ? QStringLiteral("3") : prioridad;
                l.destinatarios = funcion.left(kLargoDestinatarios).trimmed();
                break;
            }
    }
    return reglas;
}

bool Grabo(const Reglas &reglas, const QString &titulo)
{
    for (const Linea &l : reglas.lineas)
        if (l.destinatarios.trimmed().size() > kLargoDestinatarios) {
            Dialogos::MsgBox(QStringLiteral("Las direcciones de la acción \"") + l.texto.trimmed() +
                                 QStringLiteral("\" tienen más de %1 caracteres. Acórtelas o "
                                                "use códigos de usuario.")
                                     .arg(kLargoDestinatarios),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
    Transaccion transaccion(Gestion());
    if (!transaccion.Iniciada() ||
        !RutinasDorsel::GraboTablas(QStringLiteral("L"), kPrefijoReglas, {}))
        return false;
    if (!reglas.servidor.trimmed().isEmpty() &&
        !insertoRegla(kFilaServidorReglas, reglas.servidor.trimmed()))
        return false;
    for (const Linea &l : reglas.lineas) {
        if (l.codigo.trimmed().isEmpty() || l.destinatarios.trimmed().isEmpty())
            continue;
        const QString prioridad =
            l.prioridad.trimmed().isEmpty() ? QStringLiteral("3") : l.prioridad.trimmed().left(1);
        if (!insertoRegla(
                kPrefijoReglas + l.codigo.trimmed(),
                RutinasPemrin::CompletoEspacios(l.destinatarios.trimmed(), kLargoDestinatarios) +
                    prioridad))
            return false;
    }
    return transaccion.commit();
}

} // namespace ReglasSeguridad
