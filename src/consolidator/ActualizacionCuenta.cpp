/*
 * Brings customer vouchers from the intermediate database into the company's current account, one
 * row of the main table at a time. Paso describes the run and hands each row to Importo, which
 * first checks the movement code, kind and sale condition, then writes the voucher and its
 * dependent rows inside one transaction that may be attempted again. Within it, affected heads are
 * locked before the writes and their balances rebuilt after them, just before the commit. Refusals
 * come back as a note and let the run go on; a failure that persists stops it. The two counters
 * feed the closing totals.
 */
#include "ActualizacionCuenta.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "ListadoNovedades.h"
#include "NumerosYParametros.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasDorselCostos.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Consolidador {

namespace {

// The APLICADO value that marks a ledger row as the head itself rather than an application to it.
// It is compared as text, so its length matters.
const QString kCabeza = QStringLiteral("000000000000");

} // namespace

PasoImportacion::Paso ActualizacionCuenta::Paso()
{
    // The counters restart here, so the same object can serve several runs without mixing their
    // totals.
    m_leidos = 0;
    m_altas = 0;
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("CTACLICOMP")};
    paso.principal = QStringLiteral("CTACLICOMP");
    paso.orden = QStringLiteral("CLIENTE, NROINTERNO, CODIGO");
    paso.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("CLIENTE")).trimmed();
    };
    paso.etiqueta1 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("NROINTERNO")).trimmed() + QStringLiteral(" - ") +
               r.Texto(QStringLiteral("CODIGO")).trimmed();
    };
    // The step holds a pointer to this object, which must therefore outlive the step.
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionCuenta::Importo(const Recordset &fila, bool &detengo)
{
    // Counted before any check, so every row that ends without being added shows up as ignored in
    // Totales.
    ++m_leidos;
    const QString cliente = fila.Texto(QStringLiteral("CLIENTE")).trimmed();
    const QString interno = fila.Texto(QStringLiteral("NROINTERNO")).trimmed();
    const QString codigo = fila.Texto(QStringLiteral("CODIGO")).trimmed();
    QString funcion;
    // The lookup answers through the shared Encontrado and ComprobanteTipo. Both are used before
    // LeoCondicion runs, because Encontrado is then read again for the condition.
    RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
    if (!Encontrado)
        return QStringLiteral("Codigo Movimiento Inexistente [") + codigo + QLatin1Char(']');
    const QString tipo = ComprobanteTipo.trimmed();
    // A kind that was not ticked is passed over silently: the empty note is the same one an added
    // voucher returns, and only the counters tell them apart.
    if (!Tipos.contains(tipo))
        return {};
    const QString condicion = fila.Texto(QStringLiteral("CONDCOMPRA")).trimmed();
    QString nombre;
    QString marca;
    RutinasSarvel::LeoCondicion(condicion, nombre, marca, false, funcion);
    // An empty condition never counts as existing, yet it is not refused either. An unknown
    // non-empty one is refused unless the voucher is of kind "DC" or "RC".
    const bool condicionExiste = Encontrado && !condicion.isEmpty();
    const bool documentoORecibo = tipo == QLatin1String("DC") || tipo == QLatin1String("RC");
    if (!condicionExiste && !documentoORecibo && !condicion.isEmpty())
        return QStringLiteral("Condicion de Venta Inexistente [") + condicion + QLatin1Char(']');
    const bool sinSaldo = condicionExiste && marca == QLatin1String("S");
    // Bound by position to the three placeholders of the queries below, so the order customer,
    // internal number, code must match theirs.
    const QVariantList comprobante = {cliente, interno, codigo};

    clsConexion &cn = *ConexionGestion;
    QString nota;
    bool agregado = false;
    // The result of this body tells two outcomes apart: false is a failure of the database work,
    // true means the matter is settled, either by a commit or by a refusal whose reason is in
    // nota. A refusal returns before the commit, so trying again would be pointless.
    const bool grabado = GraboConReintento(cn, QStringLiteral("Comprobante Unico"), [&] {
        // A repeated attempt must not carry over the note of the one before.
        nota.clear();
        Transaccion transaccion(cn);
        if (!transaccion.Iniciada())
            return false;
        bool hay = false;
        if (!FilasDocumento::Existe(QStringLiteral("SELECT CLIENTE FROM CTACLICOMP WHERE CLIENTE=? AND "
                                   "NROINTERNO=? AND CODIGO=?"),
                    comprobante, hay))
            return false;
        if (hay) {
            nota = QStringLiteral("Alta Duplicada");
            return true;
        }
        if (!FilasDocumento::Existe(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO=?"), {cliente}, hay))
            return false;
        if (!hay) {
            nota = QStringLiteral("Cliente Inexistente");
            return true;
        }
        // The ledger rows the voucher brings, and their heads locked before anything is
        // written, in key order, as every posting takes them.
        std::vector<std::pair<QString, QString>> cabezas;
        // Selects by the applied voucher, not by the head, so the rows may belong to heads of
        // other vouchers. The same query serves twice: here to collect the heads, later to copy
        // the rows.
        const QString libro = QStringLiteral("SELECT * FROM CTACLI WHERE CLIENTE=? AND "
                                             "NROINTERNO=? AND CODAPLICAD=? ORDER BY CLIENTE, "
                                             "CABEZA, APLICADO, CODCABEZA, CODAPLICAD");
        if (!FilasDocumento::LeoDelArchivo(libro, comprobante, [&cabezas](const Recordset &r) {
                cabezas.emplace_back(r.Texto(QStringLiteral("CABEZA")).trimmed(),
                                     r.Texto(QStringLiteral("CODCABEZA")).trimmed());
                return true;
            }))
            return false;
        // std::unique drops only neighbouring repeats, so the sort is needed for that as well as
        // for the locking order. Two rows under the same head leave one pair, locked and rebuilt
        // once.
        std::sort(cabezas.begin(), cabezas.end());
        cabezas.erase(std::unique(cabezas.begin(), cabezas.end()), cabezas.end());
        ClsCtacli cuenta;
        cuenta.setConexionActiva(cn);
        if (!cuenta.BloqueoCabezas(cliente, cabezas))
            return false;

        // Taken once, so the voucher and its ledger rows carry the same transfer time.
        const QDateTime ahora = QDateTime::currentDateTime();
        // A row the company refuses leaves the whole voucher out, with the reason as its note;
        // a save that failed is the run's failure.
        bool fallo = false;
        const auto escribo = [&](const QString &tabla, const QString &titulo, const Recordset &r,
                                 const std::function<void(Recordset &)> &ajusto) {
            // An empty reason means the row was written and "!" that the save failed; any other
            // text is a refusal. The callers return !fallo, so "!" makes the body return false,
            // while a refusal returns true with its note.
            const QString motivo = FilasDocumento::Escribo(tabla, titulo, r, ajusto);
            fallo = motivo == QLatin1String("!");
            if (!fallo && !motivo.isEmpty())
                nota = QStringLiteral("No grabado: ") + motivo;
            return motivo.isEmpty();
        };
        if (!escribo(QStringLiteral("CTACLICOMP"), QStringLiteral("Comprobante Unico"), fila,
                     [&](Recordset &nuevo) {
                         nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                         if (sinSaldo)
                             nuevo.setField(QStringLiteral("SIGNOSALDO"), 0);
                     }))
            return !fallo;
        if (!RutinasDorsel::ActualizoUltVentaCliProv(
                QStringLiteral("C"), codigo, cliente,
                fila.Texto(QStringLiteral("NROREALCLI")).trimmed(),
                fila.Fields(QStringLiteral("FECEMISION")).toDate()))
            return false;

        // Every row of a file table that belongs to the voucher, written in order; false when
        // one was not.
        const auto copio = [&](const QString &tabla, const QString &titulo, const QString &consulta,
                               const std::function<void(Recordset &)> &ajusto) {
            // A voucher with no rows in the table passes, since nothing was refused. The first row
            // not written ends the reading, and a failed reading counts as a failure of the run.
            bool todas = true;
            if (!FilasDocumento::LeoDelArchivo(consulta, comprobante, [&](const Recordset &r) {
                    todas = escribo(tabla, titulo, r, ajusto);
                    return todas;
                }))
                fallo = true;
            return todas && !fallo;
        };
        QList<std::pair<QString, QString>> companieras = {
            {QStringLiteral("CTACLITASAS"), QStringLiteral("Tasas")},
            {QStringLiteral("CTACLIPERCEP"), QStringLiteral("Percepciones")}};
        // Only a receipt brings the retentions it suffered.
        if (tipo == QLatin1String("RC"))
            companieras.append({QStringLiteral("CTACLIRETEN"), QStringLiteral("Retenciones")});
        // The companion tables are copied unchanged, with no adjustment. Their names come from the
        // fixed list above; the voucher's key is bound as parameters.
        for (const auto &[tabla, titulo] : companieras)
            if (!copio(tabla, titulo,
                       QStringLiteral("SELECT * FROM ") + tabla +
                           QStringLiteral(" WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?"),
                       {}))
                return !fallo;
        const auto ajustoLibro = [&](Recordset &nuevo) {
            nuevo.setField(QStringLiteral("FECTRANS"), ahora);
            const double signo = nuevo.Fields(QStringLiteral("SIGNO")).toDouble();
            // A head starts with its full signed total as balance: SIGNO -1 and TOTALML 500 give
            // SALDOML -500. Other rows keep the balance they came with.
            if (nuevo.Texto(QStringLiteral("APLICADO")).trimmed() == kCabeza) {
                nuevo.setField(QStringLiteral("SALDOML"),
                               signo * nuevo.Fields(QStringLiteral("TOTALML")).toDouble());
                nuevo.setField(QStringLiteral("SALDOME"),
                               signo * nuevo.Fields(QStringLiteral("TOTALME")).toDouble());
            }
            // Must follow the head's calculation, or the zeros would be overwritten by the total.
            if (sinSaldo)
                for (const char *campo : {"SIGNOSALDO", "SALDOML", "SALDOME"})
                    nuevo.setField(QString::fromLatin1(campo), 0);
        };
        if (!copio(QStringLiteral("CTACLI"), QStringLiteral("Cta.Cte."), libro, ajustoLibro))
            return !fallo;
        // Each head is rebuilt from every row of it the company now holds: a voucher already
        // there changes its balance when an application to it arrives.
        for (const auto &[cabeza, codCabeza] : cabezas)
            if (!cuenta.ActualizarSaldo(cliente, cabeza, codCabeza))
                return false;
        // Comes after the balances are rebuilt, so the rows and the balances they change are
        // committed together.
        if (!transaccion.commit())
            return false;
        // Set only past the commit, so a duplicate, a missing customer or a refused row is not
        // counted as added.
        agregado = true;
        return true;
    });
    if (!grabado) {
        // Declined after its failure: nothing of the voucher stays and the run stops here.
        detengo = true;
        return QStringLiteral("No grabado: ") + cn.ErrDescription();
    }
    if (agregado)
        ++m_altas;
    return nota;
}

// The blanks match the widths in LineaNovedad: number at position 8, code at 21, note at 24.
// Change both together.
QString ActualizacionCuenta::Cabecera()
{
    return QStringLiteral("Cliente Nro.Interno  CM Observaciones");
}

// The line pads the texts as stored, so leading blanks stay in their column, while the cells
// receive them trimmed.
QString ActualizacionCuenta::LineaNovedad(const Recordset &fila, const QString &nota,
                                          QStringList &celdas)
{
    const QString cliente = fila.Texto(QStringLiteral("CLIENTE"));
    const QString interno = fila.Texto(QStringLiteral("NROINTERNO"));
    const QString codigo = fila.Texto(QStringLiteral("CODIGO"));
    celdas = {cliente.trimmed(), interno.trimmed(), codigo.trimmed(), nota};
    return cliente.leftJustified(7, u' ', true) + QLatin1Char(' ') +
           interno.leftJustified(12, u' ', true) + QLatin1Char(' ') +
           codigo.leftJustified(2, u' ', true) + QLatin1Char(' ') + nota;
}

// Ignored rows are derived, not counted: 10 read and 7 added give 3, which includes the kinds not
// admitted as well as refused vouchers.
QString ActualizacionCuenta::Totales() const
{
    return QStringLiteral("** Registros Ignorados=") +
           ListadoNovedades::ConSigno(m_leidos - m_altas) + QStringLiteral("   Dados de Alta=") +
           ListadoNovedades::ConSigno(m_altas);
}

} // namespace Consolidador
