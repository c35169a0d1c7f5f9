/*
 * Removes one supplier voucher in two stages. Outside any transaction it gathers the refusals and
 * the user's confirmations; then one transaction locks the rows, compares them with what the
 * browser held, repeats the refusals and removes the ledger rows and vouchers, followed by what
 * hangs from them. The checks answer with an optional text: no value means a read failed and was
 * already shown, an empty text lets the removal go on, and other text is the refusal to tell. The
 * flag `anulo` travels through the helpers and chooses between annulling and deleting.
 */
#include "EliminacionProveedor.h"

#include "Auditoria.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PosteoProveedor.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace CtaCteProveedores {

namespace {

// Told when the voucher or its ledger row is no longer found once the locks are held.
const QString kMovimientoEliminado =
    QStringLiteral("El movimiento fue eliminado o no puede ser leido, refresque la grilla para "
                   "ver los nuevos cambios.");
// Told when both rows are still there but a described column holds another value than the browser
// read.
const QString kMovimientoCambiado = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");

// The rows of a query read whole before anything is written over them; nothing when the
// database refused the read (shown).
std::optional<std::vector<QVariantMap>>
filasEliminacion(const QString &sentencia, const QVariantList &valores, const QString &titulo)
{
    return RutinasBaseDatos::FilasEnGrabacion(sentencia, valores, *ConexionGestion, titulo);
}

// Null and absent columns both give an empty text. The trim matters because these texts serve as
// keys for the removals and are compared with one another.
QString textoEliminacion(const QVariantMap &f, const char *columna)
{
    return f.value(QString::fromLatin1(columna)).toString().trimmed();
}

// Whether two records of one table hold the same values in every column the table describes.
bool igualesAlLeer(const RegistroBase &leido, const RegistroBase &actual,
                   const Esquema::Tabla &tabla)
{
    // The loop follows the table description, so a column added there joins the comparison without
    // a change here, and one left out of it can change unnoticed. The first difference ends the
    // walk.
    for (const Esquema::Columna &c : tabla.columnas)
        if (leido.Propiedad(c.nombre) != actual.Propiedad(c.nombre))
            return false;
    return true;
}

// The transitory payment order that lists the voucher, empty when none; nothing when the
// read failed (shown).
std::optional<QString> ordenTransitoria(const QString &proveedor, const QString &interno,
                                        const QString &codigo, const QString &titulo)
{
    // The order by number and item makes the answer repeatable: when several transitory orders
    // list the voucher, the lowest number is the one named in the refusal.
    const auto filas = filasEliminacion(
        QStringLiteral("SELECT NUMERO FROM OPITEMS WHERE PROVEEDOR=? AND NROCOMP=? AND "
                       "CODCOMP=? ORDER BY NUMERO,ITEM"),
        {proveedor, interno, codigo}, titulo);
    if (!filas)
        return std::nullopt;
    return filas->empty() ? QString() : textoEliminacion(filas->front(), "NUMERO");
}

// Why the voucher may not go (empty: it may; nothing: a read failed, shown). The approval is
// read from the database each time: the browser's row may be older than another
// workstation's approval.
std::optional<QString> negativaEliminacion(const ClsCtaprocomp &k, bool anulo,
                                           const QString &titulo)
{
    // An annulment skips both the approval and the applications checks; only the transitory
    // payment order further down can refuse it.
    if (!anulo) {
        const auto aprobacion = filasEliminacion(
            QStringLiteral("SELECT USRAPROB FROM CTAPROCOMP WHERE PROVEEDOR=? AND NROINTERNO=? "
                           "AND CODIGO=?"),
            {k.Proveedor(), k.NROINTERNO(), k.CODIGO()}, titulo);
        if (!aprobacion)
            return std::nullopt;
        // No row is not a refusal here. A voucher that has vanished is reported by
        // releoEliminacion, which runs before this check is repeated inside the transaction.
        if (!aprobacion->empty() && !textoEliminacion(aprobacion->front(), "USRAPROB").isEmpty())
            return QStringLiteral("El Comprobante NO puede ser Eliminado por estar Aprobado, "
                                  "para Eliminarlo debe ser Desaprobado.");
    }
    if (!anulo && RutinasSarvel::TieneAplicaciones(QStringLiteral("P"), k.Proveedor(),
                                                   k.NROINTERNO(), k.CODIGO()))
        return QStringLiteral(
            "El comprobante tiene aplicaciones. Primero elimine las aplicaciones.");
    // Asked for both actions, because the transitory order would go on listing a voucher that was
    // annulled just as one that was deleted.
    const auto orden = ordenTransitoria(k.Proveedor(), k.NROINTERNO(), k.CODIGO(), titulo);
    if (!orden)
        return std::nullopt;
    if (!orden->isEmpty())
        return QStringLiteral("El comprobante esta asignado a la Orden de Pago Transitoria ") +
               *orden + QStringLiteral(". Elimine el comprobante en la Orden de Pago Transitoria.");
    return QString();
}

// The voucher and the ledger row held for the rest of the transaction and read again: empty
// when both are as the browser read them, else what to tell; nothing when a read failed.
std::optional<QString> releoEliminacion(const ClsCtaprocomp &k, const ClsCtapro &fila,
                                        const QString &titulo)
{
    // The heads are locked first, then the voucher, and only then are the values compared;
    // comparing before the locks would let another workstation change a row between the comparison
    // and the removal.
    clsConexion &cn = *ConexionGestion;
    ClsCtapro libro;
    libro.setConexionActiva(cn);
    // The voucher's own head and the head its row stands under, in key order.
    if (!libro.BloqueoCabezas(k.Proveedor(),
                              {{k.NROINTERNO(), k.CODIGO()}, {fila.Cabeza(), fila.CODCABEZA()}}))
        return std::nullopt;
    // The voucher is selected with the engine's locking text before ClsCtaprocomp reads it in
    // full, so the values compared come from a row already held. This select also tells a removed
    // voucher from a changed one.
    const QString bloqueando = Dialecto::Bloqueando(cn.TipoDeBase);
    const auto comprobante = filasEliminacion(
        QStringLiteral("SELECT PROVEEDOR FROM CTAPROCOMP WHERE PROVEEDOR=? AND NROINTERNO=? AND "
                       "CODIGO=?") +
            bloqueando,
        {k.Proveedor(), k.NROINTERNO(), k.CODIGO()}, titulo);
    if (!comprobante)
        return std::nullopt;
    if (comprobante->empty())
        return kMovimientoEliminado;
    ClsCtaprocomp actual;
    actual.setConexionActiva(cn);
    actual.Leer(k.Proveedor(), k.NROINTERNO(), k.CODIGO());
    if (!igualesAlLeer(k, actual, ClsCtaprocomp::Descripcion()))
        return kMovimientoCambiado;
    // The ledger row is found by its five key columns. If another workstation moved it under
    // another head, that key finds nothing and the row counts as removed, not as changed.
    if (!libro.Leer(fila.Proveedor(), fila.Cabeza(), fila.CODCABEZA(), fila.APLICADO(),
                    fila.CODAPLICAD()))
        return kMovimientoEliminado;
    if (!igualesAlLeer(fila, libro, ClsCtapro::Descripcion()))
        return kMovimientoCambiado;
    return QString();
}

bool ejecutoEliminacion(const QString &sentencia, const QVariantList &valores,
                        const QString &titulo)
{
    return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, *ConexionGestion, titulo);
}

// The ledger rows of the voucher (with a payment order's exchange notes) and their vouchers,
// then the voucher itself when no row stood for it.
bool borroComprobantes(const ClsCtaprocomp &k, bool pago, bool anulo, const QString &titulo)
{
    // Each ledger row is removed before the voucher it belongs to, and the first failure returns
    // false, which leaves the caller's transaction uncommitted.
    clsConexion &cn = *ConexionGestion;
    QString condicion = QStringLiteral("(NROINTERNO=? AND CODAPLICAD=?)");
    QVariantList valores = {k.Proveedor(), k.NROINTERNO(), k.CODIGO()};
    if (pago) {
        // A payment order's exchange notes carry its number and code joined in USOINTERNO. The
        // outer parentheses are needed: AND binds tighter than OR, so without them the second
        // condition would match rows of other suppliers. The joined value is appended last to
        // follow the order of the placeholders.
        condicion = QLatin1Char('(') + condicion + QStringLiteral(" OR USOINTERNO=?)");
        valores << QString(k.NROINTERNO() + k.CODIGO());
    }
    const auto filas = filasEliminacion(
        QStringLiteral("SELECT PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO FROM "
                       "CTAPRO WHERE PROVEEDOR=? AND ") +
            condicion + QStringLiteral(" ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
        valores, titulo);
    if (!filas)
        return false;
    ClsCtapro libro;
    libro.setConexionActiva(cn);
    ClsCtaprocomp comprobante;
    comprobante.setConexionActiva(cn);
    // Number and code of the vouchers already removed. A voucher applied to three heads has three
    // ledger rows but one voucher record: the three rows go one by one, and the record goes with
    // the first of them.
    std::vector<std::pair<QString, QString>> hechos;
    for (const QVariantMap &f : *filas) {
        const QStringList l = {textoEliminacion(f, "PROVEEDOR"), textoEliminacion(f, "CABEZA"),
                               textoEliminacion(f, "CODCABEZA"), textoEliminacion(f, "APLICADO"),
                               textoEliminacion(f, "CODAPLICAD")};
        if (!(anulo ? libro.Anular(l[0], l[1], l[2], l[3], l[4])
                    : libro.Eliminar(l[0], l[1], l[2], l[3], l[4])))
            return false;
        const std::pair<QString, QString> suyo{textoEliminacion(f, "NROINTERNO"), l[4]};
        if (std::find(hechos.begin(), hechos.end(), suyo) != hechos.end())
            continue; // its voucher went with another of its rows
        hechos.push_back(suyo);
        if (!(anulo ? comprobante.Anular(l[0], suyo.first, suyo.second)
                    : comprobante.Eliminar(l[0], suyo.first, suyo.second)))
            return false;
    }
    // The list also tells whether the voucher's own record went in the loop. If none of the rows
    // read belonged to it, it is removed by its own key below.
    if (std::find(hechos.begin(), hechos.end(),
                  std::pair<QString, QString>{k.NROINTERNO(), k.CODIGO()}) != hechos.end())
        return true;
    return anulo ? comprobante.Anular(k.Proveedor(), k.NROINTERNO(), k.CODIGO())
                 : comprobante.Eliminar(k.Proveedor(), k.NROINTERNO(), k.CODIGO());
}

// A payment order's withholdings (deleted; on an annulment stamped, so that the certificates
// issued stay on record) and its fund movement (on an annulment its header stays, noted).
bool borroPago(const ClsCtaprocomp &k, bool anulo)
{
    // Taken once, so that the annulment date on the withholdings and the one in the fund
    // movement's note agree even around midnight.
    const QDate hoy = QDate::currentDate();
    const QString interno = k.NROINTERNO();
    const QVariantList clave = {k.Proveedor(), k.FECCONTAB(), interno};
    const QString donde = QStringLiteral(" WHERE PROVEEDOR=? AND FECRETEN=? AND NROOP=?");
    // The date goes before the key values because its placeholder, in SET, comes first.
    // Withholdings that already have an annulment date are passed over and keep it; a deletion
    // takes them too.
    if (!(anulo
              ? ejecutoEliminacion(QStringLiteral("UPDATE RETENCIO SET FECANULACION=?") + donde +
                                       QStringLiteral(" AND FECANULACION IS NULL"),
                                   QVariantList{hoy} + clave, QStringLiteral("Anulando Retención"))
              : ejecutoEliminacion(ConexionGestion->DeleteFrom + QStringLiteral(" RETENCIO") +
                                       donde,
                                   clave, QStringLiteral("Eliminando Retención"))))
        return false;
    ClsMovfdosc movimiento;
    movimiento.setConexionActiva(*ConexionGestion);
    if (anulo) {
        // Both values are set on the object before Borrar is called on it, so they have to be in
        // place by then.
        movimiento.setFILLER(QStringLiteral("**ANULAR**"));
        movimiento.setTexto(QStringLiteral("Orden de Pago Anulada el ") +
                            hoy.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The internal number is split into its first four and last eight characters: "000100000123"
    // gives "0001" and "00000123".
    return movimiento.Borrar(k.FECCONTAB(), k.CODIGO(), interno.left(4), interno.right(8),
                             k.Letra(), true);
}

// The received items the voucher invoiced are free to be invoiced again. One statement every
// engine takes: the join to the goods header is an EXISTS.
bool liberoItems(const ClsCtaprocomp &k)
{
    // The statement is left open here: the parenthesis of the EXISTS is closed when it runs, so
    // that the optional code condition falls inside the subquery. Only goods headers of this
    // supplier with a null or empty VENDEDOR count.
    QString sentencia = QStringLiteral(
        "UPDATE ITITEMS SET FACTURA=NULL WHERE FACTURA=? AND EXISTS (SELECT 1 FROM ITCABEZA "
        "WHERE ITCABEZA.FECEMISION=ITITEMS.FECEMISION AND ITCABEZA.CODMOV=ITITEMS.CODMOV AND "
        "ITCABEZA.NROCOMP=ITITEMS.NROCOMP AND ITCABEZA.LETRA=ITITEMS.LETRA AND "
        "ITCABEZA.CLIENTE=? AND (ITCABEZA.VENDEDOR IS NULL OR ITCABEZA.VENDEDOR='')");
    QVariantList valores = {k.NroReal(), k.Proveedor()};
    // The goods header must also carry the voucher's code, except on installation DAVR with an
    // engine other than PostgreSQL, where the number and the supplier are enough. The code is the
    // third placeholder, so it is appended last.
    if (DatosGenerales.NMOD != QLatin1String("DAVR") ||
        ConexionGestion->TipoDeBase == QLatin1String("POSTGRESQL")) {
        sentencia += QStringLiteral(" AND ITCABEZA.CODMOV=?");
        valores << k.CODIGO();
    }
    return ejecutoEliminacion(sentencia + QLatin1Char(')'), valores,
                              QStringLiteral("Actualizando Factura en Items Recibidos"));
}

} // namespace

bool Elimina(const ClsCtaprocomp &k, const ClsCtapro &fila, const TipoComprobante &tipo,
             const QString &modo, const QString &titulo)
{
    // Only "A" annuls; another mode, "E" included, deletes.
    const bool anulo = modo == QLatin1String("A");
    const auto aviso = [&titulo](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
    };
    // Petty cash is refused on the type alone, before the database is read or the user is asked
    // anything.
    if (tipo.tipo == QLatin1String("FF") || tipo.tipo == QLatin1String("FN")) {
        aviso(QStringLiteral(
            "El movimiento corresponde a Fondo Fijo no podrá ser ELIMINADO ni ANULADO."));
        return false;
    }
    const QString proveedor = k.Proveedor().trimmed();
    const QString interno = k.NROINTERNO();
    const QString codigo = k.CODIGO();
    const bool pago = tipo.tipo == QLatin1String("OP");
    // This first pass spares the user a confirmation for something that would be refused anyway.
    // It holds no locks, so it does not replace the second pass inside the transaction.
    if (const auto antes = negativaEliminacion(k, anulo, titulo); !antes || !antes->isEmpty()) {
        if (antes)
            aviso(*antes);
        return false;
    }
    if (pago) {
        // The order's own withholdings go with it: only another order's of the month after it
        // was computed on what this one withheld.
        const QDate desde = k.FECCONTAB();
        // The range runs from the posting date, included, to the first day of the next month,
        // excluded: an order of 12 March looks from 12 March up to 1 April, and one of December
        // ends at 1 January of the next year. Annulled withholdings do not count, and those
        // without an order number do.
        const auto posteriores = filasEliminacion(
            QStringLiteral("SELECT PROVEEDOR FROM RETENCIO WHERE TIPO='G' AND PROVEEDOR=? AND "
                           "FECRETEN>=? AND FECRETEN<? AND CODRET=? AND FECANULACION IS NULL "
                           "AND (NROOP IS NULL OR NROOP<>?)"),
            {proveedor, desde, QDate(desde.year(), desde.month(), 1).addMonths(1), k.CODRETGAN(),
             interno},
            titulo);
        if (!posteriores)
            return false;
        // This is a warning and not a refusal: Yes goes on to the general confirmation, while No,
        // the default, ends here.
        if (!posteriores->empty() &&
            Dialogos::MsgBox(QStringLiteral("Existen retenciones de ganancias posteriores a la "
                                            "fecha de contabilización.\r\n\r\nDesea Continuar ?."),
                             Dialogos::Icono::Critico, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return false;
    }
    const QString pregunta =
        QStringLiteral("                      !!! ATENCION !!!\r\n\r\nAl ") +
        (anulo ? QStringLiteral("anular") : QStringLiteral("eliminar")) +
        QStringLiteral(" el Comprobante se borrarán automáticamente todos los movimientos de "
                       "dicho comprobante") +
        (pago ? QStringLiteral(", incluyendo las Notas de Crédito y/o Débito por diferencia de "
                               "cambio")
              : QString()) +
        QStringLiteral(".\r\n\r\nConfirma la ") +
        (anulo ? QStringLiteral("anulación") : QStringLiteral("eliminación")) +
        QStringLiteral(" ?.");
    // The last question comes before the transaction starts, so no row stays locked while the box
    // waits for an answer.
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;

    // One real transaction, whatever the base ini says: all of it or nothing. What refuses it
    // inside is told once the rows it held are free again.
    QString rechazo;
    bool hecho = false;
    {
        const Sistema::RelojDeArena reloj;
        Transaccion t(*ConexionGestion);
        bool bien = t.Iniciada();
        // Turns the three answers of a check into go on or stop: an empty text goes on, a text is
        // kept in `rechazo` for later, and no value stops with `rechazo` empty, since that error
        // was already shown.
        const auto refuso = [&](const std::optional<QString> &negativa) {
            if (negativa)
                rechazo = *negativa;
            return negativa && negativa->isEmpty();
        };
        // Each step runs only if the ones before it succeeded. The rereading goes first because it
        // takes the locks; the refusals are then asked again, as an approval, an application or a
        // transitory order may have arrived while the user was reading the questions.
        bien = bien && refuso(releoEliminacion(k, fila, titulo)) &&
               refuso(negativaEliminacion(k, anulo, titulo));
        bien = bien && borroComprobantes(k, pago, anulo, titulo);
        // On installation ZALK the balance of the order note belongs to the same unit of work: if
        // it cannot be updated, the commit is not reached.
        bien = bien &&
               (DatosGenerales.NMOD != QLatin1String("ZALK") || ActualizoSaldoNotaPedido(k, true));
        bien = bien && (!pago || borroPago(k, anulo));
        // Only a type with a goods mark can have invoiced received items, so for the others
        // nothing is released.
        bien = bien && (tipo.mercaderia.trimmed().isEmpty() || liberoItems(k));
        // The audit row is keyed by the five ledger columns of the selected row, joined without
        // separators, and is written before the commit.
        if (bien)
            RutinasSarvel::GraboAuditoria(QStringLiteral("CP"),
                                          anulo ? QStringLiteral("A") : QStringLiteral("E"),
                                          fila.Proveedor() + fila.Cabeza() + fila.CODCABEZA() +
                                              fila.APLICADO() + fila.CODAPLICAD(),
                                          QString(), QStringLiteral("CTAPRO"));
        // Becomes true only when the steps succeeded and the commit did too; the notice and the
        // true answer below depend on it.
        hecho = bien && t.commit();
    }
    if (!rechazo.isEmpty())
        aviso(rechazo);
    if (!hecho)
        return false;
    FRMMailWinsock::SendMail(
        anulo ? QStringLiteral("5020109") : QStringLiteral("5020105"),
        QStringLiteral("Proveedor: ") + proveedor + QStringLiteral("\r\nComprobante: ") +
            RutinasDorsel::FormateoNumeroComprobante(interno, DatosGenerales.PAIS) +
            QStringLiteral("\r\nCódigo: ") + codigo);
    return true;
}

} // namespace CtaCteProveedores
