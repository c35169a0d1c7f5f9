/*
 * Moves an amount from one ledger row to one or several other rows of the same party, with one
 * class template serving the customers' and the suppliers' ledgers. The controls fill the
 * destinations and the accepted accumulations before the transaction opens; then the heads are
 * locked, the source row is read again and each destination is written before the source is
 * lowered. The source total and the amount still to place are carried from one destination to the
 * next, so an object serves a single run.
 */
#include "Reaplicacion.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace Reaplicacion {

namespace {

// A ledger row's key below the party: head, head code, applied voucher, its code.
using ClaveFila = std::tuple<QString, QString, QString, QString>;

// Leaves the row loaded in `fila`, ready to be changed and written, and returns its currency and
// totals apart, to be compared after the locks. For a missing row the result keeps its defaults:
// `existe` false and both totals 0.
template <class Libro> Leido leoFila(const Movimiento &m, Libro &fila)
{
    fila.setConexionActiva(*ConexionGestion);
    Leido l;
    l.existe = fila.Leer(m.parte, m.cabeza, m.codCabeza, m.aplicado, m.codAplicad);
    if (l.existe) {
        l.moneda = fila.MONEDAORIG().trimmed();
        l.totalML = fila.TOTALML();
        l.totalME = fila.TOTALME();
    }
    return l;
}

// One run over the ledger of one side (ClsCtacli or ClsCtapro).
template <class Libro> class CorridaReaplicacion
{
public:
    CorridaReaplicacion(const Pedido &pedido, const QString &titulo)
        : m_p(pedido), m_m(pedido.movimiento), m_titulo(titulo)
    {
    }

    Desenlace Corro()
    {
        const Leido leido = leoFila(m_m, m_movimiento);
        // A second copy of the source row, because a new destination row is made by overwriting
        // key, totals and balances of a full row. The source object must keep its own key for its
        // later update or deletion.
        leoFila(m_m, m_plantilla);
        if (!leido.existe) {
            digo(kSinMovimiento);
            return Desenlace::Fallo;
        }
        m_moneda = leido.moneda;
        m_total = leido.Total();
        // Rounded to four decimals: 12.34567 becomes 12.3457.
        const double a = std::round(m_p.importe * 10000) / 10000;
        if (a <= 0 && m_total > 0) {
            digo(QStringLiteral("El importe debe ser mayor a cero."));
            return Desenlace::RechazoImporte;
        }
        // Magnitudes are compared so that rows with a negative total can be moved too: a total of
        // -100 accepts -40 and refuses -120.
        if (std::abs(m_total) < std::abs(a)) {
            digo(QStringLiteral("El importe no puede ser mayor que el importe total del "
                                "comprobante."));
            return Desenlace::RechazoImporte;
        }
        const bool aplicacion = m_m.aplicado != kSinCabeza;
        // The voucher that travels to the new head. A row that applies a voucher hands over that
        // voucher; a head row, which applies none, becomes itself the applied one.
        m_aplicado = aplicacion ? std::pair{m_m.aplicado, m_m.codAplicad}
                                : std::pair{m_m.cabeza, m_m.codCabeza};
        const Desenlace controles = m_p.multiple ? controloMultiple() : controloSimple(aplicacion);
        if (controles != Desenlace::Hecho)
            return controles;

        Transaccion transaccion(*ConexionGestion);
        bool bien = transaccion.Iniciada() && tomoCabezas();
        // The row as the checks saw it, or the run stops: another workstation moved it since.
        if (bien) {
            // Both objects are loaded again, so the shares and the copied fields start from the
            // values under lock. Totals are compared exactly, as any difference means a change.
            // The single mode also tests its destination head here; in the multiple mode sirvo
            // looks up each head's row.
            const Leido ahora = leoFila(m_m, m_movimiento);
            leoFila(m_m, m_plantilla);
            m_cambiado = !ahora.existe || ahora.totalML != leido.totalML ||
                         ahora.totalME != leido.totalME || ahora.moneda != leido.moneda ||
                         (!m_p.multiple && !cabezaPresente(m_destinos.front()));
            bien = !m_cambiado;
        }
        if (bien && !m_p.multiple)
            bien = muevo(a, m_destinos.front());
        // Stops at the first failed write or when nothing is left to place. What the heads cannot
        // absorb stays on the source row: 100 over open balances of 30 and 20 moves 50 and leaves
        // the other 50 where it was.
        for (std::size_t i = 0; bien && m_p.multiple && m_restante > 0 && i < m_destinos.size();
             ++i)
            bien = sirvo(m_destinos[i]);
        if (bien)
            bien = transaccion.commit();
        else
            transaccion.rollback();
        // Told after the rollback, so the message does not wait for the user with the transaction
        // open. Other failed writes return Fallo with no message from here.
        if (m_cambiado)
            digo(kCambiado);
        return bien ? Desenlace::Hecho : Desenlace::Fallo;
    }

private:
    void digo(const QString &texto) const
    {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, m_titulo);
    }
    bool acepto(const QString &pregunta) const
    {
        return Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, m_titulo,
                                Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    }
    bool existe(const ClaveFila &k)
    {
        // A separate object, so that looking for another key does not disturb the row loaded in
        // m_movimiento.
        Libro fila;
        fila.setConexionActiva(*ConexionGestion);
        return fila.Existe(m_m.parte, std::get<0>(k), std::get<1>(k), std::get<2>(k),
                           std::get<3>(k));
    }
    // A destination row already there is added to only once the user has said so.
    bool aceptoAcumular(const ClaveFila &k, const QString &pregunta)
    {
        if (!existe(k))
            return true;
        if (!acepto(pregunta))
            return false;
        // Kept by key because muevo adds only to rows listed here; a row that turns up without
        // being listed counts as a change by another workstation.
        m_acumulables.insert(k);
        return true;
    }

    Desenlace controloSimple(bool aplicacion)
    {
        // Branch 1 and number 42 become 000100000042, the form in which the ledger keys are
        // compared.
        const QString h = m_p.sucursalDestino.trimmed().rightJustified(4, QLatin1Char('0')) +
                          m_p.numeroDestino.trimmed().rightJustified(8, QLatin1Char('0'));
        const QString k = m_p.codigoDestino.trimmed();
        ClaveFila destino;
        QString pregunta;
        if (h != kSinCabeza) {
            // A head row is keyed by its own number and code, kSinCabeza as the applied voucher
            // and the head's code again as the applied code.
            if (!existe({h, k, kSinCabeza, k})) {
                digo(QStringLiteral("No existe el comprobante cabeza."));
                return Desenlace::RechazoDestino;
            }
            if (h == m_m.cabeza && k == m_m.codCabeza) {
                digo(QStringLiteral("No se puede reaplicar al mismo comprobante."));
                return Desenlace::RechazoDestino;
            }
            destino = {h, k, m_aplicado.first, m_aplicado.second};
            pregunta = QStringLiteral("Ya existe el comprobante aplicado para este movimiento, "
                                      "desea acumular los importes ?");
        } else {
            if (!aplicacion) {
                digo(QStringLiteral("El comprobante a reaplicar ya es cabeza."));
                return Desenlace::RechazoDestino;
            }
            // The applied voucher becomes the head, so its code goes in twice, following the key
            // form of head rows.
            destino = {m_m.aplicado, m_m.codAplicad, kSinCabeza, m_m.codAplicad};
            pregunta = QStringLiteral("Ya existe un comprobante cabeza para este movimiento, "
                                      "desea acumular los importes ?");
        }
        if (!aceptoAcumular(destino, pregunta))
            return Desenlace::Desistido;
        m_destinos.push_back(destino);
        return Desenlace::Hecho;
    }

    Desenlace controloMultiple()
    {
        if (m_p.seleccion.isEmpty()) {
            digo(QStringLiteral("No se han seleccionado movimientos."));
            return Desenlace::RechazoSeleccion;
        }
        for (const auto &[cabeza, codigo] : m_p.seleccion) {
            const QString h = cabeza.trimmed(), k = codigo.trimmed();
            if (h == m_m.cabeza && k == m_m.codCabeza) {
                digo(QStringLiteral("No se puede reaplicar al mismo comprobante."));
                return Desenlace::RechazoSeleccion;
            }
            const ClaveFila destino{h, k, m_aplicado.first, m_aplicado.second};
            // A single No abandons the whole run, even if earlier heads were accepted; nothing has
            // been written yet.
            if (!aceptoAcumular(destino, QStringLiteral("Ya existe el comprobante aplicado al "
                                                        "movimiento ") +
                                             h + QStringLiteral(", desea acumular los importes ?")))
                return Desenlace::Desistido;
            m_destinos.push_back(destino);
        }
        m_restante = std::round(m_p.importe * 10000) / 10000;
        return Desenlace::Hecho;
    }

    // The movement's own head and every destination head, in key order, before any is read.
    // A destination's head, under its lock: still there, unless the run writes it (the
    // movement's own new head).
    bool cabezaPresente(const ClaveFila &destino)
    {
        const QString &h = std::get<0>(destino), &k = std::get<1>(destino);
        return std::get<2>(destino) == kSinCabeza || existe({h, k, kSinCabeza, k});
    }
    bool tomoCabezas()
    {
        // Listed in run order, source head first; sorting is left to BloqueoCabezas. With one
        // common order, two runs sharing heads wait for each other instead of each holding a head
        // the other needs.
        std::vector<std::pair<QString, QString>> cabezas{{m_m.cabeza, m_m.codCabeza}};
        for (const ClaveFila &d : m_destinos)
            cabezas.emplace_back(std::get<0>(d), std::get<1>(d));
        return m_movimiento.BloqueoCabezas(m_m.parte, std::move(cabezas));
    }

    // A multiple run's head: at most its open balance of what is left.
    bool sirvo(const ClaveFila &destino)
    {
        const bool proveedores = m_m.proveedores;
        Recordset rst;
        // The balance is read after the heads are locked, so the limit is the current one. A
        // result of 0 moves nothing to this head and lets the run go on to the next.
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT SALDOML,SALDOME FROM ") +
                    (proveedores ? QStringLiteral("CTAPRO WHERE PROVEEDOR")
                                 : QStringLiteral("CTACLI WHERE CLIENTE")) +
                    QStringLiteral(" = ? AND CABEZA = ? AND CODCABEZA = ? AND APLICADO = ? AND "
                                   "CODAPLICAD = ?"),
                {m_m.parte, std::get<0>(destino), std::get<1>(destino), kSinCabeza,
                 std::get<1>(destino)},
                3, 3, *ConexionGestion) == 0)
            return true;
        const double saldo = m_moneda != QLatin1String("L")
                                 ? RutinasGenerales::RedondeoDosDecimales(
                                       std::abs(rst.Fields(QStringLiteral("SALDOME")).toDouble()))
                                 : RutinasGenerales::RedondeoImportes(
                                       std::abs(rst.Fields(QStringLiteral("SALDOML")).toDouble()));
        rst.Close();
        // With 100 left and a balance of 60, this head takes 60 and leaves 40 for the next; a
        // balance of 70 there would then take the whole 40.
        const double j = m_restante > saldo ? saldo : m_restante;
        m_restante = RutinasGenerales::RedondeoDosDecimales(m_restante - j);
        // A head with no open balance is passed over without writing a zero row.
        return j == 0 || muevo(j, destino);
    }

    // The amount out of the movement into the destination row, both currencies by the share
    // it is of the movement's total in its currency of origin.
    bool muevo(double j, const ClaveFila &destino)
    {
        // t is the share that moves and u the share that stays. Moving 50 of a total of 200 gives
        // 0.25 and 0.75, so a local total of 180000 splits into 45000 and 135000. When the whole
        // total moves, t and u keep exactly 1 and 0, which the later test for deletion relies on.
        double t = 1, u = 0;
        if (j != m_total) {
            t = j / m_total;
            u = 1 - t;
        }
        Libro fila;
        fila.setConexionActiva(*ConexionGestion);
        const auto &[cabeza, codCabeza, aplicado, codAplicad] = destino;
        bool bien;
        if (fila.Leer(m_m.parte, cabeza, codCabeza, aplicado, codAplicad)) {
            if (!m_acumulables.contains(destino)) {
                // Written by another workstation since the user was asked.
                m_cambiado = true;
                return false;
            }
            fila.setTOTALML(
                RutinasGenerales::RedondeoImportes(t * m_movimiento.TOTALML() + fila.TOTALML()));
            fila.setTOTALME(RutinasGenerales::RedondeoDosDecimales(t * m_movimiento.TOTALME() +
                                                                   fila.TOTALME()));
            bien = fila.Grabar(QStringLiteral("U"));
        } else {
            // The totals come from the source row and not from the template, so the template can
            // serve several destinations without carrying over the previous one's figures.
            m_plantilla.setTOTALML(RutinasGenerales::RedondeoImportes(t * m_movimiento.TOTALML()));
            m_plantilla.setTOTALME(
                RutinasGenerales::RedondeoDosDecimales(t * m_movimiento.TOTALME()));
            m_plantilla.setCabeza(cabeza);
            m_plantilla.setCODCABEZA(codCabeza);
            m_plantilla.setAPLICADO(aplicado);
            m_plantilla.setCODAPLICAD(codAplicad);
            // The template still holds the balances read with the source row, which must not enter
            // the new row.
            m_plantilla.setSALDOML(0);
            m_plantilla.setSALDOME(0);
            bien = m_plantilla.Grabar(QStringLiteral("I"));
        }
        if (!bien)
            return false;
        // A row moved whole is deleted, not left behind with zero totals.
        if (u == 0)
            return m_movimiento.Eliminar(m_m.parte, m_m.cabeza, m_m.codCabeza, m_m.aplicado,
                                         m_m.codAplicad);
        // Lowered only now, because the destination's share was taken from the totals before the
        // move; in the other order t would apply to figures already reduced.
        m_movimiento.setTOTALML(RutinasGenerales::RedondeoImportes(u * m_movimiento.TOTALML()));
        m_movimiento.setTOTALME(RutinasGenerales::RedondeoDosDecimales(u * m_movimiento.TOTALME()));
        // The next destination's share is of what remains: after 50 out of 200, moving 60 gives 60
        // / 150 = 0.4, and 0.4 of the remaining 135000 is 54000.
        m_total = m_moneda == QLatin1String("L") ? m_movimiento.TOTALML() : m_movimiento.TOTALME();
        return m_movimiento.Grabar(QStringLiteral("U"));
    }

    // Both references point into the caller's request, which must outlive the object.
    const Pedido &m_p;
    const Movimiento &m_m;
    QString m_titulo;
    Libro m_movimiento, m_plantilla;
    QString m_moneda;
    double m_total = 0;
    // Used by the multiple mode alone: set by its controls and lowered by sirvo at each head.
    double m_restante = 0;
    std::pair<QString, QString> m_aplicado;
    std::vector<ClaveFila> m_destinos;
    std::set<ClaveFila> m_acumulables;
    // Separates a change by another workstation, which has its own message, from a plain failed
    // write.
    bool m_cambiado = false;
};

} // namespace

// Reads without opening a transaction, so the figures may be outdated when the run starts; Corro
// reads the row itself and does not take them from here.
Leido Leo(const Movimiento &movimiento)
{
    if (movimiento.proveedores) {
        ClsCtapro fila;
        return leoFila(movimiento, fila);
    }
    ClsCtacli fila;
    return leoFila(movimiento, fila);
}

Desenlace Proceso(const Pedido &pedido, const QString &titulo)
{
    // The ledger class is chosen once here. Each call builds a fresh object, so no destinations or
    // accepted accumulations pass from one run to another.
    if (pedido.movimiento.proveedores)
        return CorridaReaplicacion<ClsCtapro>(pedido, titulo).Corro();
    return CorridaReaplicacion<ClsCtacli>(pedido, titulo).Corro();
}

} // namespace Reaplicacion
