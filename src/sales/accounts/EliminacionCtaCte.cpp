/*
 * Takes a customer's voucher out of the current account, either annulling it (modo "A") or
 * deleting it, and undoes what it did to serial numbers, orders, delivery notes, stock and funds.
 * Elimina drives the whole run: it checks whether the voucher may go, asks the user, checks again
 * under locks, then removes the ledger rows, vouchers, funds movement and goods in one
 * transaction. EliminaItems does the goods part and relies on the session's movement code and
 * voucher, which must be loaded before it is called. Every step reports failure as false, and the
 * first one stops the rest, so the commit is reached only when all went well. Messages and the
 * mail wait until the transaction's block has closed.
 */
#include "EliminacionCtaCte.h"

#include "Auditoria.h"
#include "ClsItitems.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <vector>

namespace CtaCteClientes {

namespace {

using SesionFacturacion::EsUno;

// The rows of a query read whole before anything is written over them; nothing when the
// database refused the read (shown).
std::optional<std::vector<QVariantMap>> filasBaja(const QString &sentencia,
                                                  const QVariantList &valores)
{
    // An empty optional means the read failed, while an empty vector means that no row matched.
    // Callers must test the optional first, since only the failure has to abort the removal.
    return RutinasBaseDatos::FilasEnGrabacion(sentencia, valores, *ConexionGestion, kTitulo);
}

// A column missing from the row gives empty text and no error, so the names passed here must match
// those in the SELECT.
QString textoDe(const QVariantMap &f, const char *columna)
{
    return f.value(QString::fromLatin1(columna)).toString();
}

// Runs one write on the management connection, the one the caller's transaction is opened on.
// False must be passed up, so that the transaction isn't committed.
bool ejecutoBaja(const QString &sentencia, const QVariantList &valores, const char *titulo)
{
    return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, *ConexionGestion,
                                              QString::fromUtf8(titulo));
}

// The order or delivery-note item of a goods item moved back by what the voucher invoiced.
bool actualizaItemsPedido(const ClsItitems &item, const QString &tipo, const QString &cliente,
                          const QString &pedrem, const QString &pedido, const QString &remito)
{
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    // A credit note gave quantities back, so removing it adds them again; any other type
    // subtracts. With an invoice of 3 units, CANTFAC goes from 10 to 7; with a credit note of 3,
    // from 7 to 10.
    const double signo = tipo == QLatin1String("NC") ? 1 : -1;
    const double bultos = RutinasDorsel::RedondeoBultos(item.BULTOS() * signo, decimales);
    const double unidades = RutinasDorsel::RedondeoCantidades(item.UNIDADES() * signo, decimales);
    // The decimals go into the SQL as text, as the second argument of ROUND, while the quantities
    // themselves are bound as parameters.
    const QString b = QString::number(DatosGenerales.DecimalBultos);
    const QString u = QString::number(DatosGenerales.DecimalCantidades);
    // The delivered quantities move along with the invoiced ones only when the item comes from an
    // order and the company isn't set to invoice from orders alone. For a delivery note ("R") only
    // the invoiced columns change.
    const bool remitido =
        pedrem == QLatin1String("P") && DatosGenerales.FacSoloPedidos != QLatin1String("S");
    QStringList columnas = {QStringLiteral("BULTFAC=ROUND(BULTFAC+?,") + b + QLatin1Char(')'),
                            QStringLiteral("CANTFAC=ROUND(CANTFAC+?,") + u + QLatin1Char(')')};
    // The placeholders are positional, so each value must be appended in the same order as its
    // column, and those of the WHERE clause after all of them.
    QVariantList valores = {bultos, unidades};
    if (remitido) {
        columnas << QStringLiteral("BULTREM=ROUND(BULTREM+?,") + b + QLatin1Char(')')
                 << QStringLiteral("CANTREM=ROUND(CANTREM+?,") + u + QLatin1Char(')');
        valores << bultos << unidades;
    }
    // With sizes in use, the 15 size columns move as well, with suffixes 00 to 14: n = 3 gives
    // CANTFACT03 and, when delivered quantities move too, CANTREMT03.
    if (ConexionGestion->Talle) {
        for (int n = 0; n < 15; ++n) {
            const double t = RutinasDorsel::RedondeoBultos(item.CANTALLE(n) * signo, decimales);
            const QString sufijo = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            for (const char *prefijo : {"CANTFACT", "CANTREMT"}) {
                // The seventh character tells the two prefixes apart: 'C' in CANTFACT, 'M' in
                // CANTREMT.
                if (*(prefijo + 6) == 'M' && !remitido)
                    continue;
                const QString c = QLatin1String(prefijo) + sufijo;
                columnas << c + QStringLiteral("=ROUND(") + c + QStringLiteral("+?,") + u +
                                QLatin1Char(')');
                valores << t;
            }
        }
    }
    QString donde = QStringLiteral(" WHERE TIPO=? AND CLIENTE=? AND NROPED=? AND ");
    // The document number depends on the origin: the delivery note's for "R", the order's
    // otherwise.
    valores << pedrem << cliente << (pedrem == QLatin1String("R") ? remito : pedido);
    // The item number picks the exact line when the voucher kept it; without one, the line is
    // looked up by its article.
    if (!item.ITEMPED().trimmed().isEmpty()) {
        donde += QStringLiteral("ITEM=?");
        valores << item.ITEMPED().trimmed();
    } else {
        donde += QStringLiteral("ARTICULO=?");
        valores << item.ARTICULO();
    }
    return ejecutoBaja(QStringLiteral("UPDATE PDITEMS SET ") + columnas.join(QLatin1Char(',')) +
                           donde,
                       valores, "Actualiza Items Pedido/Remito");
}

} // namespace

// Undoes the goods side of the voucher held in the session: serials first, then order or
// delivery-note quantities, their invoice reference, stock, and last the kit vouchers. A movement
// code that moves no stock has nothing to undo and counts as success. It opens no transaction of
// its own, so the caller must hold one and drop it on false, or a failure midway would leave the
// earlier steps written.
bool EliminaItems(SesionCtaCteClientes &s, const FilaLista &fila, const QString &modo,
                  const QString &letra)
{
    if (s.codigo.mueveStock.isEmpty())
        return true;
    const ClsCtaclicomp &k = s.comprobante;
    // The real customer is used when the voucher names one, else the account's customer; serials
    // and order headers are matched by it.
    const QString real = k.NROREALCLI().trimmed().isEmpty() ? k.CLIENTE() : k.NROREALCLI();
    const QString interno = k.NROINTERNO();
    const QDate emision = k.FECEMISION();
    const QString &tipo = s.codigo.tipo;
    // The condition and its four values travel together through the item, serial and stock steps;
    // a change to one needs the same change, in the same order, in the other.
    const QString goods = QStringLiteral("FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=?");
    const QVariantList clave = {emision, k.CODIGO(), interno, letra};

    // Removing anything but a credit note frees the serials that went out with it: their exit
    // date, voucher and customer are cleared, matched by voucher number, date and customer.
    if (tipo != QLatin1String("NC")) {
        if (!ejecutoBaja(QStringLiteral("UPDATE NROSERIE SET FECSALIDA=NULL, COMSALIDA=NULL, "
                                        "CLIENTE=NULL, RAZSOCCLI=NULL WHERE COMSALIDA=? AND "
                                        "FECSALIDA=? AND CLIENTE=?"),
                         {interno.trimmed(), emision, real}, "En Numeros de Serie"))
            return false;
    } else if (DatosGenerales.HistorialSerie == QLatin1String("S") &&
               fila.aplicado != kSinAplicar) {
        // A credit note applied to a sale gives its serials back to that sale.
        const auto cabeza = filasBaja(
            QStringLiteral("SELECT CABEZA, FECEMISION, NROREALCLI, CLIENTE, RAZSOCIAL FROM "
                           "CTACLI WHERE CLIENTE=? AND CABEZA=? AND CODCABEZA=? AND "
                           "APLICADO=? AND CODAPLICAD=?"),
            {fila.cliente, fila.cabeza, fila.codCabeza, kSinAplicar, fila.codCabeza});
        if (!cabeza)
            return false;
        // If the sale's own head row isn't in the ledger, there is nothing to give the serials
        // back to, so they stay as they are.
        if (!cabeza->empty()) {
            const QVariantMap &h = cabeza->front();
            const QString cliente = textoDe(h, "NROREALCLI").trimmed().isEmpty()
                                        ? textoDe(h, "CLIENTE")
                                        : textoDe(h, "NROREALCLI");
            const auto series = filasBaja(QStringLiteral("SELECT ARTICULO, NROSERIE FROM ITSERIE "
                                                         "WHERE ") +
                                              goods + QStringLiteral(" ORDER BY ITEM, NROSERIE"),
                                          clave);
            if (!series)
                return false;
            // Each serial listed on the credit note is marked again as gone out with the sale,
            // with the sale's number, date and customer.
            for (const QVariantMap &serie : *series)
                if (!ejecutoBaja(QStringLiteral("UPDATE NROSERIE SET COMSALIDA=?, FECSALIDA=?, "
                                                "CLIENTE=?, RAZSOCCLI=? WHERE ARTICULO=? AND "
                                                "NUMERO=?"),
                                 {textoDe(h, "CABEZA"), h.value(QStringLiteral("FECEMISION")),
                                  cliente, RutinasBaseDatos::ValorTexto(textoDe(h, "RAZSOCIAL")),
                                  textoDe(serie, "ARTICULO"), textoDe(serie, "NROSERIE")},
                                 "En Numeros de Serie"))
                    return false;
        }
    }

    // A price-difference voucher skips this step, so the quantities of the order or delivery note
    // stay untouched.
    if (s.codigo.diferenciaPrecio != QLatin1String("S")) {
        const auto cabeza = filasBaja(
            QStringLiteral("SELECT CLIENTE, PEDREM, NROPEDIDO, NROREMITO FROM ITCABEZA WHERE ") +
                goods,
            clave);
        if (!cabeza)
            return false;
        if (!cabeza->empty()) {
            const QVariantMap &h = cabeza->front();
            const QString pedrem = textoDe(h, "PEDREM").trimmed();
            // Only a voucher made from an order ("P") or a delivery note ("R") has quantities to
            // move back.
            if (pedrem == QLatin1String("P") || pedrem == QLatin1String("R")) {
                Recordset rst;
                clsConexion &cn = *ConexionGestion;
                // Both a negative result and a failed connection count as an error, so that a
                // failed read isn't taken for a voucher without items.
                if (RutinasBaseDatos::LeoEnGrabacion(
                        rst, QStringLiteral("SELECT * FROM ITITEMS WHERE ") + goods, clave, cn,
                        kTitulo) < 0 ||
                    cn.Fallo())
                    return false;
                for (; !rst.Eof(); rst.MoveNext()) {
                    ClsItitems item;
                    item.setConexionActiva(cn);
                    item.LeerDeRecordset(rst);
                    if (!actualizaItemsPedido(item, tipo, textoDe(h, "CLIENTE"), pedrem,
                                              textoDe(h, "NROPEDIDO"), textoDe(h, "NROREMITO")))
                        return false;
                }
            }
        }
    }
    // A blank number means that the voucher has no such document and passes as success without
    // touching the database.
    const auto cabecera = [&real](const char *tipoPedido, const QString &numero,
                                  const char *titulo) {
        return numero.trimmed().isEmpty() ||
               ejecutoBaja(QStringLiteral("UPDATE PDCABEZA SET FACTURA=NULL WHERE TIPO=? AND "
                                          "CLIENTE=? AND NROPED=?"),
                           {QString::fromLatin1(tipoPedido), real, numero}, titulo);
    };
    if (!cabecera("P", k.PEDIDO(), "En Cabeza de Pedidos") ||
        !cabecera("R", k.REMITO(), "En Cabeza de Remitos"))
        return false;

    // The stock is reverted before the voucher's stock records are taken down, both on the same
    // condition.
    if (!RutinasSarvel::ReviertoStockComprobante(goods, clave, kTitulo) ||
        !RutinasSarvel::BajaComprobanteStock(goods, clave, modo == QLatin1String("A"), true))
        return false;

    // Without an exit code for kits configured there are no kit vouchers to look for, and the work
    // ends here.
    const QString salida = DatosGenerales.SalidaKit.trimmed();
    if (salida.isEmpty())
        return true;
    const QString entrada = DatosGenerales.EntradaKit.trimmed();
    // The kit vouchers are those of letter X and the same date that refer to the last 8 characters
    // of the internal number: for "000100001234" the reference is "00001234". DISTINCT makes an
    // exit and an entry with the same number come out once, since each pass below covers both
    // codes.
    const auto vales = filasBaja(QStringLiteral("SELECT DISTINCT NROCOMP FROM ITCABEZA WHERE "
                                                "FECEMISION=? AND CODMOV IN (?,?) AND LETRA='X' "
                                                "AND NROREF=? ORDER BY NROCOMP"),
                                 {emision, salida, entrada, interno.right(8)});
    if (!vales)
        return false;
    for (const QVariantMap &vale : *vales) {
        const QString condicion =
            QStringLiteral("FECEMISION=? AND CODMOV IN (?,?) AND NROCOMP=? AND LETRA='X'");
        const QVariantList valores = {emision, salida, entrada, textoDe(vale, "NROCOMP")};
        if (!RutinasSarvel::ReviertoStockComprobante(condicion, valores, kTitulo) ||
            !RutinasSarvel::BajaComprobanteStock(condicion, valores, modo == QLatin1String("A"),
                                                 false))
            return false;
    }
    return true;
}

// Returns true only once the removal is committed; a refusal, a "no" from the user and a failure
// all give false. Any modo other than "A" deletes.
bool Elimina(SesionCtaCteClientes &s, const FilaLista &fila, const QString &modo)
{
    clsConexion &cn = *ConexionGestion;
    const bool anulo = modo == QLatin1String("A");
    ClsCtaclicomp &k = s.comprobante;
    // The key is copied out now because the loop below reads other vouchers into this same object.
    const QString cliente = k.CLIENTE();
    const QString interno = k.NROINTERNO();
    const QString codigo = k.CODIGO();
    const QString letra = k.Letra();
    const QDate emision = k.FECEMISION();
    // This loads the movement code into the session; the type taken from it decides most branches
    // here and in EliminaItems.
    if (!s.LeoCodMovimiento(codigo))
        return false;
    const QString tipo = s.codigo.tipo;
    const auto aviso = [](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
    };
    QString nombre, saldoCero, funcion;
    RutinasSarvel::LeoCondicion(k.CONDCOMPRA().trimmed(), nombre, saldoCero, false, funcion);
    // Vouchers whose condition leaves no balance, and those of type RC and RR, may have values and
    // a funds movement behind them, which are checked and removed too.
    const bool conFondos = saldoCero == QLatin1String("S") || EsUno(tipo, {"RC", "RR"});
    // Why the voucher may not go (empty: it may; nothing: a read failed, shown). Asked before
    // the confirmation, and again inside the removal with the voucher's head row and values
    // held, so that an application or a deposit another workstation made meanwhile stops it.
    const auto negativa = [&](bool bloqueo) -> std::optional<QString> {
        const QString bloqueando = bloqueo ? Dialecto::Bloqueando(cn.TipoDeBase) : QString();
        // The rows read are not used: the query is there to lock the head, and only its failure
        // matters.
        if (bloqueo && !filasBaja(QStringLiteral("SELECT CABEZA FROM CTACLI WHERE CLIENTE=? AND "
                                                 "CABEZA=? AND CODCABEZA=? AND APLICADO=?") +
                                      bloqueando,
                                  {cliente, interno, codigo, kSinAplicar}))
            return std::nullopt;
        // Applications stop a deletion but not an annulment.
        if (!anulo &&
            RutinasSarvel::TieneAplicaciones(QStringLiteral("C"), cliente, interno, codigo))
            return QStringLiteral(
                "El comprobante tiene aplicaciones. Primero elimine las aplicaciones.");
        if (conFondos) {
            // The internal number is split into its first 4 characters and its last 8:
            // "000100001234" is looked up as CASA "0001" and NUMERO "00001234".
            const auto valores = filasBaja(
                QStringLiteral("SELECT CDE FROM VALOR WHERE COPORIGEN='C' AND CTAORIGEN=? AND "
                               "CODIGO=? AND CASA=? AND NUMERO=?") +
                    bloqueando,
                {cliente, codigo, interno.left(4), interno.right(8)});
            if (!valores)
                return std::nullopt;
            for (const QVariantMap &v : *valores)
                if (EsUno(textoDe(v, "CDE").trimmed(), {"D", "E"}))
                    return QStringLiteral("Hay valores depositados o entregados para este "
                                          "comprobante, Imposible dar de baja el comprobante.");
        }
        return QString();
    };
    // A failed read was already shown, so only a refusal with a text is announced here.
    if (const auto antes = negativa(false); !antes || !antes->isEmpty()) {
        if (antes)
            aviso(*antes);
        return false;
    }
    QString pregunta = QStringLiteral("                      !!! ATENCION !!!\n\nAl ") +
                       (anulo ? QStringLiteral("anular") : QStringLiteral("eliminar")) +
                       QStringLiteral(" el Comprobante se borrarán automáticamente todos los "
                                      "movimientos de dicho comprobante.");
    if (tipo == QLatin1String("RC") && DatosGenerales.PAIS.trimmed().isEmpty())
        pregunta += QStringLiteral("\n\nLos Comprobantes Electrónicos con CAE asignado NO serán "
                                   "eliminados ni anulados.");
    pregunta += QStringLiteral("\n\nConfirma la ") +
                (anulo ? QStringLiteral("anulación") : QStringLiteral("eliminación")) +
                QStringLiteral(" ?.");
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;

    // One real transaction, whatever the base ini says: all of it or nothing.
    QString rechazo;
    bool eliminado = false;
    {
        Transaccion t(cn);
        bool bien = t.Iniciada();
        if (bien) {
            // When the check refuses, its reason is kept and told after the block, so that no
            // locks are held while the message waits for the user.
            const auto ahora = negativa(true);
            bien = ahora && ahora->isEmpty();
            if (ahora)
                rechazo = *ahora;
        }
        QString condicion = QStringLiteral("CLIENTE=? AND NROINTERNO=? AND CODAPLICAD=?");
        QVariantList valores = {cliente, interno, codigo};
        // A receipt also takes the rows whose USOINTERNO is its internal number followed by its
        // code, and these may belong to other vouchers.
        if (tipo == QLatin1String("RC")) {
            condicion =
                QLatin1Char('(') + condicion + QStringLiteral(") OR (CLIENTE=? AND USOINTERNO=?)");
            valores << cliente << QString(interno + codigo);
        }
        const auto filas =
            bien ? filasBaja(
                       QStringLiteral("SELECT CLIENTE, CABEZA, CODCABEZA, APLICADO, CODAPLICAD, "
                                      "NROINTERNO FROM CTACLI WHERE ") +
                           condicion +
                           QStringLiteral(" ORDER BY CABEZA, CODCABEZA, APLICADO, CODAPLICAD"),
                       valores)
                 : std::nullopt;
        bien = bien && filas.has_value();
        bool propio = false; // the voucher's own row removed in the loop
        ClsCtacli libro;
        libro.setConexionActiva(cn);
        for (std::size_t i = 0; bien && filas && i < filas->size(); ++i) {
            const QVariantMap &f = (*filas)[i];
            // Both fields are cleared before each read, so that a read that fills nothing in can't
            // inherit the electronic mark of the previous row's voucher.
            k.setFISCAL(QStringLiteral("N"));
            k.setCai(QString());
            const QString suyo = textoDe(f, "NROINTERNO");
            const QString suCodigo = textoDe(f, "CODAPLICAD");
            k.Leer(textoDe(f, "CLIENTE"), suyo, suCodigo);
            // An electronic voucher with its authorization code is passed over: its ledger row and
            // its voucher are left alone in this loop.
            if (k.FISCAL().trimmed() == QLatin1String("E") && !k.Cai().trimmed().isEmpty())
                continue;
            // The credit invoice behind the row becomes ANULADA on annulment and goes back to
            // EMITIDA on deletion, with its withholdings at zero in both cases.
            if (tipo == QLatin1String("FR"))
                bien = ejecutoBaja(QStringLiteral("UPDATE FACCRED SET ESTADO=?, RETENCIONML=0, "
                                                  "RETENCIONME=0 WHERE CLIENTE=? AND NUMERO=?"),
                                   {anulo ? QStringLiteral("ANULADA") : QStringLiteral("EMITIDA"),
                                    cliente, textoDe(f, "CABEZA")},
                                   "Actualizar Factura de Credito");
            const QStringList l = {textoDe(f, "CLIENTE"), textoDe(f, "CABEZA"),
                                   textoDe(f, "CODCABEZA"), textoDe(f, "APLICADO"), suCodigo};
            // The ledger row goes first, and the voucher behind it is touched only if that
            // succeeded.
            bien = bien && (anulo ? libro.Anular(l[0], l[1], l[2], l[3], l[4])
                                  : libro.Eliminar(l[0], l[1], l[2], l[3], l[4]));
            bien =
                bien && (anulo ? k.Anular(l[0], suyo, suCodigo) : k.Eliminar(l[0], suyo, suCodigo));
            propio = propio || (suyo == interno && suCodigo == codigo);
        }
        // The loop reaches only vouchers with rows in the ledger. With no rows at all, for
        // example, it never runs, and the voucher itself is removed here.
        if (bien && !propio)
            bien =
                anulo ? k.Anular(cliente, interno, codigo) : k.Eliminar(cliente, interno, codigo);
        if (bien && conFondos) {
            ClsMovfdosc movimiento;
            movimiento.setConexionActiva(cn);
            // An annulment sets its mark and dated text on the movement before Borrar is called; a
            // deletion leaves both unset.
            if (anulo) {
                movimiento.setFILLER(QStringLiteral("**ANULAR**"));
                movimiento.setTexto(QStringLiteral("Recibo Anulado el ") +
                                    QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            }
            bien =
                movimiento.Borrar(emision, codigo, interno.left(4), interno.right(8), letra, true);
        }
        bien = bien && EliminaItems(s, fila, modo, letra);
        // The audit entry is written only when all the steps above succeeded, with the list row's
        // five key fields joined as its key.
        if (bien)
            RutinasSarvel::GraboAuditoria(QStringLiteral("CC"), modo,
                                          fila.cliente + fila.cabeza + fila.codCabeza +
                                              fila.aplicado + fila.codAplicado,
                                          QString(), QStringLiteral("CTACLI"));
        // The commit is tried only if nothing failed, and its own result decides whether the
        // voucher counts as removed.
        eliminado = bien && t.commit();
    }
    // Told once the removal's locks are gone.
    if (!rechazo.isEmpty())
        aviso(rechazo);
    if (!eliminado)
        return false;
    // The mail goes out after the commit, so that it never announces a removal that was undone.
    FRMMailWinsock::SendMail(
        anulo ? QStringLiteral("3040109") : QStringLiteral("3040105"),
        QStringLiteral("Cliente: ") + cliente + QStringLiteral("\nComprobante: ") +
            RutinasDorsel::FormateoNumeroComprobante(interno, DatosGenerales.PAIS) +
            QStringLiteral("\nCódigo: ") + codigo);
    return true;
}

} // namespace CtaCteClientes
