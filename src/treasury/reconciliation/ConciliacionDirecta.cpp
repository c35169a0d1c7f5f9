#include "ConciliacionDirecta.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <functional>

namespace ConciliacionDirecta {

namespace {

// One line written inside the action's transaction; false when it was not (`cambiada` when
// another workstation had changed its stamp).
bool alterno(const Linea &l, const QDate &fecha, bool &cambiada)
{
    const bool sello = !l.conciliada.isValid();
    qint32 afectados = 0;
    if (!Conciliacion::EscriboSello(l, sello ? fecha : QDate(), sello, sello ? QDate() : fecha,
                                    afectados))
        return false;
    // The statement ran but matched no row, so the stamp is no longer the one read; the flag tells
    // this apart from a failed write, which leaves it false.
    if (afectados == 0) {
        cambiada = true;
        return false;
    }
    RutinasSarvel::GraboAuditoria(
        QStringLiteral("CB"), sello ? QStringLiteral("C") : QStringLiteral("S"),
        Conciliacion::ClaveMovimiento(l.fecha, l.codigo, l.casa, l.numero, l.letra, l.rng), {},
        QStringLiteral("MOVFDOSI"));
    return true;
}

// The lines in one transaction, committed only when every one was written.
Resultado escribo(const std::vector<Linea> &lineas, const QDate &fecha)
{
    // Checked before a transaction is opened, so an empty batch costs nothing in the database.
    if (lineas.empty())
        return Resultado::SinCambios;
    const Sistema::RelojDeArena reloj;
    bool cambiada = false;
    {
        // The block ends the transaction before the message box below, so it is not held while the
        // user reads. Leaving it without a commit drops the lines already written.
        Transaccion t(*ConexionGestion);
        if (!t.Iniciada())
            return Resultado::Fallo;
        bool bien = true;
        for (const Linea &l : lineas)
            if (!(bien = alterno(l, fecha, cambiada)))
                break;
        if (bien)
            return t.commit() ? Resultado::Hecho : Resultado::Fallo;
    }
    if (!cambiada)
        return Resultado::Fallo;
    Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima "
                                    "ACEPTAR para volver a intentar."),
                     Dialogos::Icono::Informacion, kTitulo);
    return Resultado::CambiadoPorOtro;
}

} // namespace

QString Select()
{
    return QStringLiteral("SELECT * FROM MOVFDOSI");
}

QString Where()
{
    // With the 31st as date, an open line of the 15th and one stamped the 31st are in; a line
    // stamped the 30th or dated the 1st of the next month is out.
    return QStringLiteral(" WHERE FECHA <= ? AND CUENTA = ? AND (FECCONCIL IS NULL OR "
                          "FECCONCIL = ?) ");
}

QString Orden()
{
    return QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG");
}

QVariantList ValoresWhere(const QDate &fecha, const QString &cuenta)
{
    // The date goes in twice, first and last, to match the order of the three placeholders in
    // Where.
    return {fecha, RutinasBaseDatos::ValorTexto(cuenta), fecha};
}

Resultado Alterno(const Linea &linea, const QDate &fecha)
{
    return escribo({linea}, fecha);
}

Resultado Todos(const QDate &fecha, const QString &cuenta, bool concilio)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    std::vector<Linea> lineas;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT FECHA, CODIGO, CASA, NUMERO, LETRA, RNG, FECCONCIL FROM "
                           "MOVFDOSI") +
                Where() + Orden(),
            ValoresWhere(fecha, cuenta), cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0)
        for (; !rst.Eof(); rst.MoveNext()) {
            const auto texto = [&rst](const QString &campo) { return rst.Texto(campo).trimmed(); };
            const Linea l{{rst.Fields(QStringLiteral("FECHA")).toDate(),
                           texto(QStringLiteral("CODIGO")), texto(QStringLiteral("CASA")),
                           texto(QStringLiteral("NUMERO")), texto(QStringLiteral("LETRA")),
                           texto(QStringLiteral("RNG"))},
                          rst.Fields(QStringLiteral("FECCONCIL")).toDate()};
            // With `concilio` true this keeps the lines without a stamp, with false those that
            // have one, so the whole batch goes one way in alterno.
            if (l.conciliada.isValid() != concilio)
                lineas.push_back(l);
        }
    return escribo(lineas, fecha);
}

Resultado Seleccionados(const std::vector<Linea> &lineas, const QDate &fecha)
{
    // A stamped line must not reach escribo from here, since alterno would clear it.
    std::vector<Linea> abiertas;
    for (const Linea &l : lineas)
        if (!l.conciliada.isValid())
            abiertas.push_back(l);
    return escribo(abiertas, fecha);
}

} // namespace ConciliacionDirecta
