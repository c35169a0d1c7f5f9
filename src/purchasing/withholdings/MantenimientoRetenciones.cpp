/*
 * Turns the manual upkeep of withholdings into database work: a list filter, checks on a partner
 * and its share, and the write and delete of one ClsRetencio row. Grabo is the central path: it
 * numbers a new row through numeroRetencion, writes it, closes the GrabacionRegistro and then
 * audits. Elimino reads, asks and deletes within its own Transaccion. Both audit only after
 * success, under the key built from the record, so the record must still hold the row at that
 * point.
 */
#include "MantenimientoRetenciones.h"

#include "Auditoria.h"
#include "ClsRetencio.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRetenciones.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace MantenimientoRetenciones {

namespace {

// The audit key: kind, supplier, withholding date as DD/MM/YYYY and number.
QString claveAuditoriaRetencion(const ClsRetencio &r)
{
    // The parts are joined without separators, so their order and the date format are what make
    // keys of one row comparable across its audit entries.
    return r.TIPO() + r.Proveedor() + r.FECRETEN().toString(QStringLiteral("dd/MM/yyyy")) +
           r.NroReten();
}

void auditoRetencion(const QString &operacion, const ClsRetencio &r, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("RT"), operacion, claveAuditoriaRetencion(r),
                                  detalles, QStringLiteral("RETENCIO"));
}

// The row's number and, when it has none, its certificate's, on the save's connection.
bool numeroRetencion(ClsRetencio &r, const QString &sucursal)
{
    // The code is trimmed here because CasillaMovimiento appends it to the table key as given.
    int casilla = CasillaMovimiento(r.CodMov().trimmed());
    QString clave = QStringLiteral("SI091R") + r.TIPO().trimmed() + sucursal;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
    if (numero.isEmpty())
        return false;
    // Set before the certificate is asked for, so a failure below leaves the record changed; the
    // restore step registered in Grabo puts the old number back. Branch 0001 with counter text
    // 00000123 is stored as 000100000123.
    r.setNroReten(sucursal + numero);
    // A certificate already typed is kept and takes nothing from the certificate counter.
    if (!r.CARTA().trimmed().isEmpty())
        return true;
    const QString carta = RutinasDorsel::ObtengoNumeroCertificado(
        r.TIPO().trimmed(), sucursal, casilla, r.Jurisdiccion().trimmed());
    r.setCARTA(carta);
    return !carta.isEmpty();
}

} // namespace

Consulta CondicionListado(const QString &tipo, const QString &desde, const QString &hasta)
{
    Consulta c;
    if (!tipo.trimmed().isEmpty()) {
        c.where = QStringLiteral(" WHERE TIPO = ?");
        c.valores << RutinasBaseDatos::ValorTexto(tipo.trimmed());
    }
    // The bound values are appended in the same order as their placeholders in the text, kind
    // first, so the clauses can't be reordered without the values.
    c.where += RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("RETENCIO.PROVEEDOR"),
                                       desde.trimmed(), hasta.trimmed(), c.valores, c.where);
    // The join must open the clause itself when neither kind nor range added text; otherwise it
    // continues the existing WHERE.
    c.where += c.where.isEmpty() ? QStringLiteral(" WHERE PROVEEDO.NUMERO = RETENCIO.PROVEEDOR")
                                 : QStringLiteral(" AND PROVEEDO.NUMERO = RETENCIO.PROVEEDOR");
    return c;
}

bool ControlIntegrante(const QString &proveedor, const QString &integrante, double *participacion)
{
    // The supplier as its own partner is accepted without a query, so it needs no composition row.
    // On a refusal the caller's share is left untouched.
    if (proveedor.trimmed() == integrante.trimmed()) {
        if (participacion)
            *participacion = 100;
        return true;
    }
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT PARTICIPACION FROM PROVPARSOC WHERE PROVEEDOR = ? AND INTEGRANTE = ?"),
        {RutinasBaseDatos::ValorTexto(proveedor.trimmed()),
         RutinasBaseDatos::ValorTexto(integrante.trimmed())},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof()) {
        Dialogos::MsgBox(QStringLiteral("El integrante no pertenece a la composición societaria "
                                        "definida en el proveedor."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        return false;
    }
    if (participacion)
        *participacion = rst.Fields(QStringLiteral("PARTICIPACION")).toDouble();
    return true;
}

// Zero is refused and 100 accepted; 100.01 is refused, and so is a value that is not a number,
// since it fails both comparisons.
bool ParticipacionValida(double participacion)
{
    if (participacion > 0 && participacion <= 100)
        return true;
    Dialogos::MsgBox(QStringLiteral("El % de participación no puede ser igual o menor a cero o "
                                    "mayor a 100."),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return false;
}

// Slot 1 serves a code with no table text. Otherwise the character at position 19 wins when it is
// a nonzero digit, and position 18 decides when it is not: 3 then 0 gives 3, 3 then 5 gives 5. A
// blank or short text reads as 0.
int CasillaMovimiento(const QString &codigoMovimiento)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigoMovimiento);
    if (f.isEmpty())
        return 1;
    const int secundaria = f.mid(19, 1).toInt();
    return secundaria != 0 ? secundaria : f.mid(18, 1).toInt();
}

GrabacionRegistro::Resultado Grabo(ClsRetencio &r, bool nuevo, const QString &sucursal)
{
    // Copied before numbering, since the restore step needs the values as typed.
    const QString numero = r.NroReten(), carta = r.CARTA();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("la Retención ") + r.TIPO() + QLatin1Char(' ') +
                                    r.Proveedor() + QLatin1Char(' ') + r.NroReten(),
                                kTitulo);
    grabacion.Sigo(r);
    // Numbers taken by a save that rolls back are the counters' again: the row keeps none.
    grabacion.Sigo([&r, numero, carta] {
        r.setNroReten(numero);
        r.setCARTA(carta);
    });
    // Numbers are taken only once the transaction has begun, and only for a new row; an update
    // keeps its key.
    bool bien = grabacion.Iniciada() && (!nuevo || numeroRetencion(r, sucursal));
    // Taken after numbering and before Grabar, so the audit detail is fixed ahead of the write.
    const QString diferencias = r.Diferencias();
    bien = bien && r.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U"));
    // Reached on failure too: Termino receives the outcome and closes the save either way.
    const auto resultado = grabacion.Termino(bien);
    if (resultado)
        auditoRetencion(nuevo ? QStringLiteral("N") : QStringLiteral("M"), r, diferencias);
    return resultado;
}

bool Elimino(ClsRetencio &r, const QString &tipo, const QString &proveedor, const QDate &fecha,
             const QString &numero, const QString &razonSocial)
{
    // Fills the record that the audit key is later built from, and stops before the question when
    // the row can't be read.
    if (!r.Leer(tipo, proveedor, fecha, numero, true))
        return false;
    if (Dialogos::MsgBox(
            QStringLiteral("Está seguro que desea eliminar la Retención del Proveedor ") +
                razonSocial.trimmed(),
            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // Opened only after the user has answered, so no transaction stays open while the dialog
    // waits.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada() || !r.Eliminar(tipo, proveedor, fecha, numero, true) ||
        !transaccion.commit())
        return false;
    // Only a delete that stands is audited.
    auditoRetencion(QStringLiteral("E"), r, {});
    return true;
}

} // namespace MantenimientoRetenciones
