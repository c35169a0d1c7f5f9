/*
 * Decides what may be done to a transitory order and carries out its approval, disapproval and
 * deletion. The levels are filled from the first upwards and cleared from the top down, and the
 * rest leans on that: a blank first user means that no level is given. MenuAcciones judges by the
 * row as it was listed, which may be stale, so Apruebo and Elimino check again against the
 * database. Apruebo does it through the WHERE that SentenciaAprobacion builds, Elimino by reading
 * the order again inside its transaction.
 */
#include "OrdenesTransitorias.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "ClsOpcabeza.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace OrdenesTransitorias {

namespace {

using O = OpcionOrdenPago;

const QString kTituloSentencia = QStringLiteral("Cabeza Orden Pago Transitoria");

// NULL and an empty text both count as a level not given; a disapproval leaves NULL in these
// columns.
QString vacia(const char *columna)
{
    return QStringLiteral("COALESCE(%1,'') = ''").arg(QLatin1String(columna));
}

QString llena(const char *columna)
{
    return QStringLiteral("COALESCE(%1,'') <> ''").arg(QLatin1String(columna));
}

// The level an approval code names (1 to 3), 0 for any other code.
int nivelDe(const QString &codigo)
{
    if (codigo == u"I" || codigo == u"6")
        return 1;
    if (codigo == u"7" || codigo == u"8")
        return 2;
    if (codigo == u"9" || codigo == u"10")
        return 3;
    return 0;
}

// The option that bars approving a level.
O opcionDeNivel(int nivel)
{
    // Any level other than 1 or 2 is taken as the third, so callers must have discarded the 0 of
    // nivelDe first.
    return nivel == 1 ? O::AprobarPrimerNivel
                      : (nivel == 2 ? O::AprobarSegundoNivel : O::AprobarTercerNivel);
}

} // namespace

// Approving depends on the user's options, disapproving on being the user who gave the level. With
// usuario1 "ANA", no second user and ANA asking, "6" is enabled, "7" too unless she is barred from
// it, and "E", "M", "8", "9" and "10" are not. The codes from "I" to "10" are the ones Apruebo
// takes.
std::array<ItemMenu, 15> MenuAcciones(bool hayFila, const Aprobacion &a,
                                      const EstadoOrdenPago &estado)
{
    const auto libre = [&](O o) { return !estado.Barrada(o); };
    const QString &yo = estado.Usuario;
    const bool sinAprobar = a.usuario1.isEmpty();
    // Without the test for a blank, a level nobody has given would match a blank user and offer
    // its disapproval.
    const auto suyo = [&](const QString &u) { return !u.isEmpty() && u == yo.trimmed(); };
    const bool aprobada = a.autorizada == u"S";
    return {{
        {QStringLiteral("Nueva O.P.Transitoria"), QStringLiteral("N"), libre(O::NuevaTransitoria)},
        {QStringLiteral("Eliminar"), QStringLiteral("E"),
         hayFila && libre(O::Eliminar) && sinAprobar},
        {QStringLiteral("Modificar"), QStringLiteral("M"),
         hayFila && libre(O::Modificar) && sinAprobar},
        {QStringLiteral("-"), {}, false},
        {QStringLiteral("Aprobar 1er Nivel"), QStringLiteral("I"),
         hayFila && libre(O::AprobarPrimerNivel) && sinAprobar},
        {QStringLiteral("Desaprobar 1er Nivel"), QStringLiteral("6"),
         hayFila && suyo(a.usuario1) && a.usuario2.isEmpty()},
        {QStringLiteral("Aprobar 2do Nivel"), QStringLiteral("7"),
         hayFila && libre(O::AprobarSegundoNivel) && !sinAprobar && a.usuario2.isEmpty()},
        {QStringLiteral("Desaprobar 2do Nivel"), QStringLiteral("8"),
         hayFila && suyo(a.usuario2) && a.usuario3.isEmpty()},
        {QStringLiteral("Aprobar 3er Nivel"), QStringLiteral("9"),
         hayFila && libre(O::AprobarTercerNivel) && !a.usuario2.isEmpty() && a.usuario3.isEmpty()},
        {QStringLiteral("Desaprobar 3er Nivel"), QStringLiteral("10"), hayFila && suyo(a.usuario3)},
        {QStringLiteral("-"), {}, false},
        {QStringLiteral("Convertir en Definitiva"), QStringLiteral("12"),
         hayFila && libre(O::Convertir) && aprobada},
        {QStringLiteral("Convertir en Definitiva A&utomáticamente"), QStringLiteral("13"),
         hayFila && libre(O::Convertir) && aprobada},
        {QStringLiteral("-"), {}, false},
        {QStringLiteral("Nueva O.P. Definitiva"), QStringLiteral("15"), libre(O::NuevaDefinitiva)},
    }};
}

bool PuedeModificar(const Aprobacion &aprobacion)
{
    // The first level is enough to look at: a higher one is given only over the one below, and a
    // level is taken back only while the next is blank.
    if (aprobacion.usuario1.isEmpty())
        return true;
    Dialogos::MsgBox(QStringLiteral("No tiene permisos para modificar una OPT Aprobada, consulte "
                                    "con el ADMINISTRADOR."),
                     Dialogos::Icono::Informacion, kTitulo);
    return false;
}

bool EsAprobacion(const QString &codigo)
{
    return codigo == u"I" || codigo == u"7" || codigo == u"9";
}

bool EsDesaprobacion(const QString &codigo)
{
    return codigo == u"6" || codigo == u"8" || codigo == u"10";
}

// The right to act and the state expected are part of the WHERE, so a stale request changes no row
// instead of overwriting. For "6" with the next level blank the text sets AUTORIZADA=? and clears
// USRAUTORIZO1 and FECAUTORIZO1, asks for USRAUTORIZO1 = ? and a blank USRAUTORIZO2, and the
// values are "N", supplier, number and user.
Sentencia SentenciaAprobacion(const QString &codigo, const EstadoOrdenPago &estado,
                              const QString &proveedor, const QString &numero, const QDate &hoy)
{
    const int nivel = nivelDe(codigo);
    if (nivel == 0)
        return {};
    // The same trimmed name is stored when approving and compared when disapproving; the two must
    // stay alike or nobody could take a level back.
    const QString usuario = estado.Usuario.trimmed();
    // The user and date columns of each level, from the first.
    static const char *const kUsuarios[] = {"USRAUTORIZO1", "USRAUTORIZO2", "USRAUTORIZO"};
    // Level n is at index n - 1, and the third level's columns carry no digit.
    static const char *const kFechas[] = {"FECAUTORIZO1", "FECAUTORIZO2", "FECAUTORIZO"};
    QStringList asignaciones;
    QVariantList valores;
    QStringList condiciones;
    QVariantList valoresCondicion;
    if (EsAprobacion(codigo)) {
        // The level asked for is always assigned, its option being checked by Apruebo. "7" by a
        // user not barred from the third level fills levels 2 and 3 and sets AUTORIZADA to "S".
        for (int n = nivel; n <= 3; ++n) {
            // The climb stops at the first barred level instead of skipping it: a user barred from
            // the second but not from the third gives only the first with "I", so no gap is left.
            if (n > nivel && estado.Barrada(opcionDeNivel(n)))
                break;
            asignaciones << QStringLiteral("%1=?").arg(QLatin1String(kUsuarios[n - 1]))
                         << QStringLiteral("%1=?").arg(QLatin1String(kFechas[n - 1]));
            valores << RutinasBaseDatos::ValorTexto(usuario) << hoy;
            // Only the third level authorizes the order, and the menu offers the conversion on
            // that "S".
            if (n == 3) {
                asignaciones << QStringLiteral("AUTORIZADA=?");
                valores << QStringLiteral("S");
            }
        }
        // The level below is given and this one not yet.
        if (nivel > 1)
            condiciones << llena(kUsuarios[nivel - 2]);
        // Index nivel - 1 is the level asked for; a second workstation approving the same level
        // finds it filled and changes no row.
        condiciones << vacia(kUsuarios[nivel - 1]);
    } else {
        // Taking back any level withdraws the authorization, since the third can no longer be
        // standing.
        asignaciones << QStringLiteral("AUTORIZADA=?");
        valores << QStringLiteral("N");
        for (int n = nivel; n >= 1; --n) {
            // The level asked for is cleared whatever the options say; they only limit how far
            // down the clearing goes on.
            if (n < nivel && estado.Barrada(opcionDeNivel(n)))
                break;
            asignaciones << QStringLiteral("%1=NULL").arg(QLatin1String(kUsuarios[n - 1]))
                         << QStringLiteral("%1=NULL").arg(QLatin1String(kFechas[n - 1]));
        }
        // Only the user who gave the level takes it back, and only while the next one is not
        // given.
        condiciones << QStringLiteral("%1 = ?").arg(QLatin1String(kUsuarios[nivel - 1]));
        valoresCondicion << RutinasBaseDatos::ValorTexto(usuario);
        // Index nivel is the next level up, and the third has none; the test also keeps the index
        // inside the array.
        if (nivel < 3)
            condiciones << vacia(kUsuarios[nivel]);
    }
    // The values must follow the order of the placeholders: assignments, supplier, number, and
    // last the user of the condition. That is why the condition's value was kept in a list of its
    // own.
    valores << RutinasBaseDatos::ValorTexto(proveedor) << RutinasBaseDatos::ValorTexto(numero);
    valores << valoresCondicion;
    return {QStringLiteral("UPDATE OPCABEZA SET ") + asignaciones.join(u',') +
                QStringLiteral(" WHERE PROVEEDOR = ? AND NUMERO = ? AND ") +
                condiciones.join(QStringLiteral(" AND ")),
            valores};
}

Resultado Apruebo(const QString &codigo, const QString &proveedor, const QString &numero,
                  const EstadoOrdenPago &estado)
{
    const int nivel = nivelDe(codigo);
    // A code that is no approval code ends here with no message, and from this point nivel is 1 to
    // 3, as the array of level names below requires.
    if (nivel == 0)
        return Resultado::Cancelada;
    const bool apruebo = EsAprobacion(codigo);
    // Checked again on the options the caller holds: the menu that offered the action may have
    // been built before they were last read.
    if (apruebo && RutinasGenerales::VerificoInhabilitacion(static_cast<int>(opcionDeNivel(nivel)),
                                                            estado.OpcionesUsuario))
        return Resultado::Barrada;
    const QString pregunta = apruebo ? QStringLiteral("Está seguro que desea Aprobar la Orden de "
                                                      "Pago Transitoria ")
                                     : QStringLiteral("Está seguro que desea Desaprobar la "
                                                      "Orden de Pago Transitoria ");
    // The question comes before the transaction, so nothing is held while the user thinks, and No
    // is the default answer.
    if (Dialogos::MsgBox(pregunta + numero, Dialogos::Icono::Pregunta, kTitulo,
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Resultado::Cancelada;

    clsConexion &cn = *ConexionGestion;
    const Sentencia s =
        SentenciaAprobacion(codigo, estado, proveedor, numero, QDate::currentDate());
    {
        Transaccion t(cn);
        if (!t.Iniciada())
            return Resultado::Fallo;
        // An approval is audited with the level asked for, even when the statement climbs further;
        // a disapproval of any level is audited as "S".
        const QString operacion = apruebo ? QString::number(nivel) : QStringLiteral("S");
        // The audit row goes inside the transaction, so an approval that changes no row or fails
        // leaves no trace of having happened.
        RutinasSarvel::GraboAuditoria(QStringLiteral("PT"), operacion, proveedor + numero, {},
                                      QStringLiteral("OPCABEZA"));
        qint32 afectados = 0;
        if (!cn.Execute(s.texto, s.valores, kTituloSentencia, &afectados))
            return Resultado::Fallo;
        // The statement ran but its conditions matched nothing: the order is gone or its levels
        // have changed. The transaction is undone before the message, so it does not stay open
        // while the message waits.
        if (afectados == 0) {
            t.rollback();
            Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. "
                                            "Oprima ACEPTAR para volver a intentar."),
                             Dialogos::Icono::Exclamacion, kTitulo);
            return Resultado::Cambiada;
        }
        if (!t.commit())
            return Resultado::Fallo;
    }
    static const char *const kNiveles[] = {"Primero", "Segundo", "Tercero"};
    // Reached only after the commit, and outside the block that holds the transaction. The mail
    // names the level of the code, not the ones reached by climbing.
    FRMMailWinsock::SendMail(apruebo ? QStringLiteral("5030105") : QStringLiteral("5030109"),
                             QStringLiteral("Proveedor: ") + proveedor +
                                 QStringLiteral("\r\nOrden de Pago Transitoria: ") + numero +
                                 QStringLiteral("\r\nNivel: ") +
                                 QLatin1String(kNiveles[nivel - 1]));
    return Resultado::Hecho;
}

Resultado Elimino(ClsOpcabeza &cabeza, const QString &proveedor, const QString &numero,
                  const EstadoOrdenPago &estado)
{
    if (RutinasGenerales::VerificoInhabilitacion(static_cast<int>(O::Eliminar),
                                                 estado.OpcionesUsuario))
        return Resultado::Barrada;
    if (Dialogos::MsgBox(QStringLiteral("Confirma la eliminación de la OPT ") + numero,
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Resultado::Cancelada;
    clsConexion &cn = *ConexionGestion;
    Transaccion t(cn);
    if (!t.Iniciada())
        return Resultado::Fallo;
    // Read again inside the transaction: another workstation may have deleted or approved it
    // since the list was read.
    if (!cabeza.Leer(proveedor, numero, true))
        return cn.Fallo() ? Resultado::Fallo : Resultado::Cambiada;
    if (!cabeza.USRAUTORIZO1().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se puede eliminar una OPT Aprobada, debe Desaprobar "
                                        "todos los niveles."),
                         Dialogos::Icono::Informacion, kTitulo);
        return Resultado::Cambiada;
    }
    // Written before the deletion and committed with it, so neither is kept without the other.
    RutinasSarvel::GraboAuditoria(QStringLiteral("PT"), QStringLiteral("E"), proveedor + numero, {},
                                  QStringLiteral("OPCABEZA"));
    if (!cabeza.Eliminar(proveedor, numero))
        return cn.Fallo() ? Resultado::Fallo : Resultado::Cambiada;
    return t.commit() ? Resultado::Hecho : Resultado::Fallo;
}

} // namespace OrdenesTransitorias
