/*
 * Reads the event mail rules from their coded rows, checks them and turns them back into rows. Leo
 * starts from one default line per event with a code and lays the stored rows over them, keeping
 * the rows as read in `leidas`. Controlo belongs before Filas, because a row has room for 99
 * characters of recipients before the priority.
 */
#include "ReglasSeguridad.h"

#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "TablaEventos.h"
#include "TablasFilas.h"

namespace {

const QString kFilaServidorReglas = QStringLiteral("SI1710000000");
const QString kPrefijoReglas = QStringLiteral("SI171");

} // namespace

namespace ReglasSeguridad {

Reglas Leo()
{
    Reglas reglas;
    for (const ConstantesInicio::Evento &e : ConstantesInicio::TablaEventos)
        if (!e.Codigo.trimmed().isEmpty())
            reglas.lineas.append({e.Texto, QStringLiteral("3"), QString(), e.Codigo.trimmed()});
    reglas.servidor = RutinasPemrin::LeoFuncionTablas(kFilaServidorReglas).trimmed();
    // Every row a save may write counts as read, missing ones as empty.
    reglas.leidas.insert(kFilaServidorReglas, QString());
    for (const Linea &l : std::as_const(reglas.lineas))
        reglas.leidas.insert(kPrefijoReglas + l.codigo, QString());
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE, FUNCION"), kPrefijoReglas);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE")).trimmed();
        // Dropping the five characters of "SI171" leaves the event code; the server row leaves
        // "0000000".
        const QString codigo = clave.mid(5);
        // Padding to 100 puts the priority in the last character. Without it, a row holding just
        // "U1;U2" would give "2" as its priority.
        const QString funcion =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        // Rows whose code matches no line are kept here as well.
        reglas.leidas.insert(clave, funcion);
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

bool Controlo(const Reglas &reglas, const QString &titulo)
{
    // Exactly 99 characters pass and 100 are refused; the check stops at the first line that is
    // too long.
    for (const Linea &l : reglas.lineas)
        if (l.destinatarios.trimmed().size() > kLargoDestinatarios) {
            Dialogos::MsgBox(QStringLiteral("Las direcciones de la acción \"") + l.texto.trimmed() +
                                 QStringLiteral("\" tienen más de %1 caracteres. Acórtelas o "
                                                "use códigos de usuario.")
                                     .arg(kLargoDestinatarios),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
    return true;
}

QList<std::pair<QString, QString>> Filas(const Reglas &reglas)
{
    QList<std::pair<QString, QString>> filas;
    if (!reglas.servidor.trimmed().isEmpty())
        filas.append({kFilaServidorReglas, reglas.servidor.trimmed()});
    for (const Linea &l : reglas.lineas) {
        if (l.codigo.trimmed().isEmpty() || l.destinatarios.trimmed().isEmpty())
            continue;
        const QString prioridad =
            l.prioridad.trimmed().isEmpty() ? QStringLiteral("3") : l.prioridad.trimmed().left(1);
        // Recipients are filled to 99 so that the priority falls on character 100, where Leo looks
        // for it.
        filas.append(
            {kPrefijoReglas + l.codigo.trimmed(),
             RutinasPemrin::CompletoEspacios(l.destinatarios.trimmed(), kLargoDestinatarios) +
                 prioridad});
    }
    return filas;
}

} // namespace ReglasSeguridad
