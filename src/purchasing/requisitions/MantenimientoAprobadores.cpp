/*
 * Keeps an approver and its rows in RASITEMS, one row for a superior and a kind, in step. Leo
 * fills a FilasHijas with the rows as they stand and splits them by kind; Grabo takes that same
 * object back, adjusts the approver with AjustoPorTipo, builds the wanted rows and saves both
 * together. Elimino reads the approver, asks, and deletes it.
 */
#include "MantenimientoAprobadores.h"

#include "Auditoria.h"
#include "ClsAprobadores.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace MantenimientoAprobadores {

namespace {

const QString kTabla = QStringLiteral("APROBADORES");

QVariant texto(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t.trimmed());
}

void audito(const QString &operacion, const QString &usuario, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("AP"), operacion, usuario, detalles, kTabla);
}

void agrego(QList<FilasHijas::Fila> &filas, const QString &tipo, const QStringList &lista)
{
    // Blank entries make no row. Repeated ones pass through here as they come.
    for (const QString &superior : lista)
        if (!superior.trimmed().isEmpty())
            filas.append({texto(tipo), texto(superior)});
}

} // namespace

FilasHijas Filas()
{
    return FilasHijas(QStringLiteral("RASITEMS"), {{QStringLiteral("APROBADOR")}},
                      {{QStringLiteral("TIPO")}, {QStringLiteral("SUPERIOR")}});
}

Superiores Leo(FilasHijas &leidas, const QString &usuario)
{
    // Values are taken by place, in the order Filas declares them: 0 is TIPO, 1 is SUPERIOR. A row
    // of another kind goes to neither list, though `leidas` still holds it.
    Superiores s;
    leidas.Leo(*ConexionGestion, {texto(usuario)});
    for (const FilasHijas::Fila &f : leidas.Leidas()) {
        const QString superior = f.value(1).toString().trimmed();
        if (f.value(0).toString().trimmed() == u"R")
            s.requerimientos << superior;
        else if (f.value(0).toString().trimmed() == u"P")
            s.planillas << superior;
    }
    return s;
}

void AjustoPorTipo(ClsAprobadores &a)
{
    if (a.TIPOAPROB() != u"1") {
        a.setCondicion(QStringLiteral("N"));
        a.setAvisos(QStringLiteral("N"));
        a.setMONTO(0);
    }
    const QString pac = a.TIPOAPROBPAC();
    if (pac != u"1" && pac != u"2" && pac != u"A") {
        a.setCONDICIONPAC(QStringLiteral("N"));
        a.setAVISOSPAC(QStringLiteral("N"));
        a.setMONTOPAC(0);
        a.setMONTOPAC2(0);
    }
}

GrabacionRegistro::Resultado Grabo(ClsAprobadores &aprobador, bool nuevo,
                                   const Superiores &superiores, FilasHijas &leidas)
{
    // Has to come before the rows are built, because it can turn the notices off. With TIPOAPROB
    // "2" and two requisition superiors listed, Avisos becomes "N" and no "R" row is handed on.
    AjustoPorTipo(aprobador);
    QList<FilasHijas::Fila> filas;
    if (aprobador.Avisos() == u"S")
        agrego(filas, QStringLiteral("R"), superiores.requerimientos);
    if (aprobador.AVISOSPAC() == u"S")
        agrego(filas, QStringLiteral("P"), superiores.planillas);
    const QString diferencias = aprobador.Diferencias();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Aprobador ") + aprobador.USUARIO(), kTitulo);
    grabacion.Sigo(aprobador);
    grabacion.Sigo(leidas);
    // The steps run in this order and stop at the first that fails; Termino gets the outcome
    // either way and closes the save. The approver goes before its superiors.
    const GrabacionRegistro::Resultado resultado =
        grabacion.Termino(grabacion.Iniciada() &&
                          aprobador.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")) &&
                          leidas.Grabo(*ConexionGestion, {texto(aprobador.USUARIO())}, filas,
                                       QStringLiteral("Grabando Relacion Superiores")));
    if (resultado)
        audito(nuevo ? QStringLiteral("N") : QStringLiteral("M"), aprobador.USUARIO(), diferencias);
    return resultado;
}

bool Elimino(ClsAprobadores &aprobador, const QString &usuario)
{
    // Read first so that the question can show the code and name; an approver that cannot be read
    // ends here without a question.
    if (!aprobador.Leer(usuario, true))
        return false;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Aprobador\n") +
                             aprobador.USUARIO() + QLatin1Char(' ') + aprobador.Nombre(),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada() || !aprobador.Eliminar(usuario))
        return false;
    audito(QStringLiteral("E"), usuario, {});
    return transaccion.commit();
}

} // namespace MantenimientoAprobadores
