/*
 * Empties documents in two passes inside one transaction: Depuro first picks the candidates, then
 * deletes their items, then deletes the headers that ended up with none. The list is read once,
 * after the tables are held, and both passes walk that same list. A failed statement and a cancel
 * the user confirms take the same way out, the flag that stops the loops and leads to the
 * rollback. ModoDe supplies the type letter that keys the statements and the texts shown, audited
 * and told.
 */
#include "DepuracionPedidos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RangoCodigos.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHash>

#include <vector>

namespace DepuracionPedidos {

namespace {

constexpr int kLargoNumero = 12;

// True when the user answers Yes; No is the default button, so a stray Enter lets the purge go on.
// The descarta flag adds the warning that the updates will be lost.
bool cancelacionConfirmada(const Modo &modo, bool descarta)
{
    QString texto = QStringLiteral("Está seguro que desea cancelar el proceso ?");
    if (descarta)
        texto +=
            QStringLiteral("\nSi cancela el proceso todas las actualizaciones se descartarán.");
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, modo.titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// A document the purge takes: its key and how its state lets its items go.
struct Documento
{
    // Kept exactly as the header row holds them, without trimming, because they go back as the key
    // of the deletes.
    QString cliente, nroped;
    // Set from the state's "I" switch alone; when false, the item delete gets the filter for
    // finished items.
    bool incondicional = false;
};

// The documents of the ranges whose state allows purging, or which are annulled, in key order;
// nothing when the reads failed (told).
std::optional<std::vector<Documento>> documentos(const Modo &modo, const Pedido &p)
{
    clsConexion &cn = Gestion();
    // The states' two switches: "D" purges, "I" purges unconditionally.
    const auto estados = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT CLAVE, ALFA04, ALFA05 FROM TABLAS WHERE CLAVE LIKE 'SI041%'"), {},
        cn, modo.titulo);
    // No value means a failed read and makes Depuro roll back; an empty list is a good result that
    // commits with nothing deleted.
    if (!estados)
        return std::nullopt;
    // State code to its pair of switches. The five characters of "SI041" are cut from the key, so
    // "SI041AB" is filed under "AB", the form the header's ESTADO has once trimmed.
    QHash<QString, std::pair<bool, bool>> permisos;
    for (const QVariantMap &e : *estados)
        permisos.insert(
            e.value(QStringLiteral("CLAVE")).toString().mid(5).trimmed(),
            {e.value(QStringLiteral("ALFA04")).toString().trimmed() == QLatin1String("D"),
             e.value(QStringLiteral("ALFA05")).toString().trimmed() == QLatin1String("I")});
    // The values must follow the order of the question marks: type and date match the two in the
    // text below, and the range helpers receive the list together with the text so that both grow
    // in step.
    QVariantList valores{RutinasBaseDatos::ValorTexto(modo.letra), p.fecha};
    QString w = QStringLiteral(" WHERE TIPO = ? AND FECEMISION <= ? AND NROPED NOT LIKE '8888%'");
    w += RangoCodigos::Condicion(QStringLiteral("C"), QStringLiteral("CLIENTE"), p.clienteDesde,
                                 p.clienteHasta, valores, w);
    w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NROPED"), p.numeroDesde.trimmed(),
                                          HastaNumero(p.numeroHasta), w, valores);
    const auto cabezas = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT CLIENTE, NROPED, ESTADO, USRANULACION FROM PDCABEZA") + w +
            QStringLiteral(" ORDER BY TIPO, CLIENTE, NROPED"),
        valores, cn, modo.titulo);
    if (!cabezas)
        return std::nullopt;
    std::vector<Documento> elegidos;
    for (const QVariantMap &c : *cabezas) {
        // A state with no row in the table permits nothing; such a document can still be taken if
        // it is annulled.
        const auto permiso =
            permisos.value(c.value(QStringLiteral("ESTADO")).toString().trimmed(), {false, false});
        const bool anulado =
            !c.value(QStringLiteral("USRANULACION")).toString().trimmed().isEmpty();
        // With "I" the document is taken and loses all its items. With "D", or annulled with
        // neither switch, it is taken but loses just the finished ones, because the flag passed on
        // is the second switch and not the annulment.
        if (permiso.first || permiso.second || anulado)
            elegidos.push_back({c.value(QStringLiteral("CLIENTE")).toString(),
                                c.value(QStringLiteral("NROPED")).toString(), permiso.second});
    }
    return elegidos;
}

// The three values bound are type, customer and number, so any statement passed here must have
// exactly those three marks in that order. The title arrives as narrow text with accents, hence
// the conversion from UTF-8.
bool borro(const QString &sentencia, const Documento &d, const Modo &modo, const char *titulo)
{
    return RutinasBaseDatos::EjecutoSentencia(sentencia,
                                              {RutinasBaseDatos::ValorTexto(modo.letra),
                                               RutinasBaseDatos::ValorTexto(d.cliente),
                                               RutinasBaseDatos::ValorTexto(d.nroped)},
                                              Gestion(), QString::fromUtf8(titulo));
}

} // namespace

// Fills the texts by position, in the order the struct declares them; an unknown letter gives no
// mode.
std::optional<Modo> ModoDe(const QString &letra)
{
    if (letra == QLatin1String("P"))
        return Modo{letra,
                    QStringLiteral("Depuración de Pedidos"),
                    QStringLiteral("Pedido"),
                    QStringLiteral("PD"),
                    QStringLiteral("Depuracion Pedidos"),
                    QStringLiteral("4050201")};
    // The empty last value is the event, so Depuro sends no notice after purging quotations.
    if (letra == QLatin1String("E"))
        return Modo{letra,
                    QStringLiteral("Depuración de Presupuestos"),
                    QStringLiteral("Presupuesto"),
                    QStringLiteral("PD"),
                    QStringLiteral("Depuracion Presupuestos"),
                    {}};
    if (letra == QLatin1String("R"))
        return Modo{letra,
                    QStringLiteral("Depuración de Remitos"),
                    QStringLiteral("Remito"),
                    QStringLiteral("RE"),
                    QStringLiteral("Depuracion Remitos"),
                    QStringLiteral("4060201")};
    return std::nullopt;
}

// "12" becomes "12zzzzzzzzzz", so number "12345" still falls within the range. The query, the
// audit key and the notice all take the bound from here and therefore agree.
QString HastaNumero(const QString &hasta)
{
    return RutinasSarvel::HastaConZetas(hasta, kLargoNumero);
}

// Shows the upper bounds already expanded, as the query applies them.
QString TextoAviso(const Modo &modo, const Pedido &p)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString documento =
        modo.letra == QLatin1String("R") ? QStringLiteral("Remito") : QStringLiteral("Pedido");
    return QStringLiteral("Desde Cliente: ") + p.clienteDesde.trimmed() + crlf +
           QStringLiteral("Hasta Cliente: ") +
           RangoCodigos::Hasta(QStringLiteral("C"), p.clienteHasta) + crlf +
           QStringLiteral("Desde ") + documento + QStringLiteral(": ") + p.numeroDesde.trimmed() +
           crlf + QStringLiteral("Hasta ") + documento + QStringLiteral(": ") +
           HastaNumero(p.numeroHasta);
}

bool Depuro(const Modo &modo, const Pedido &p, const Avance &avance)
{
    clsConexion &cn = Gestion();
    // Either function of Avance may be empty, as in the default argument, and calling an empty
    // std::function throws; hence the test here and in sigo.
    const auto muestro = [&avance](const QString &cliente, const QString &numero) {
        if (avance.muestro)
            avance.muestro(cliente, numero);
    };
    // The question appears only when a cancel was requested. Answering No returns true, and the
    // run continues with the same document.
    const auto sigo = [&](bool descarta) {
        return !(avance.cancelacionPedida && avance.cancelacionPedida() &&
                 cancelacionConfirmada(modo, descarta));
    };
    muestro({}, {});
    // The audit key is the four bounds, customers first and then numbers, joined by " - ".
    const QString clave = p.clienteDesde.trimmed() + QStringLiteral(" - ") +
                          RangoCodigos::Hasta(QStringLiteral("C"), p.clienteHasta) +
                          QStringLiteral(" - ") + p.numeroDesde.trimmed() + QStringLiteral(" - ") +
                          HastaNumero(p.numeroHasta);
    // One real transaction whatever the company's switch says, the tables held, so that an
    // item written meanwhile waits and then finds its header. It is written whole or not at all:
    // on PostgreSQL its deletes need no savepoint each, which would hold every other session of
    // the server on the subtransactions' log while a purge of thousands of documents goes.
    const clsConexion::Entera entera(cn);
    Transaccion t(cn);
    // The order matters: the tables are held inside the transaction, so no attempt is made to hold
    // them if it did not start.
    bool bien = t.Iniciada() &&
                RutinasBaseDatos::SostengoTablas(
                    cn, {QStringLiteral("PDCABEZA"), QStringLiteral("PDITEMS")}, modo.titulo);
    std::optional<std::vector<Documento>> elegidos;
    if (bien) {
        elegidos = documentos(modo, p);
        bien = elegidos.has_value();
        // Written even when no document qualified, and before the deletes; being inside the
        // transaction, it disappears with them on a rollback.
        if (bien)
            RutinasSarvel::GraboAuditoria(modo.menuAuditoria, QStringLiteral("D"), clave,
                                          modo.textoAuditoria, QStringLiteral("PDCABEZA"));
    }
    // An item is finished when it is fully invoiced, marked fulfilled or annulled. With 10
    // packages ordered, 10 invoiced lets it go, while 4 invoiced without the other marks keeps it,
    // and its header with it.
    const QString terminados =
        QStringLiteral(" AND (BULTFAC >= BULTPED OR CUMPLIDO = 'S' OR (USRANULACION IS NOT NULL "
                       "AND USRANULACION <> ''))");
    const QString delDocumento =
        QStringLiteral("DELETE FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?");
    // The flag is tested before the list is touched: after a failed start or read there is no
    // list, and dereferencing it would be undefined.
    for (std::size_t i = 0; bien && i < elegidos->size(); ++i) {
        const Documento &d = (*elegidos)[i];
        bien = sigo(false);
        if (!bien)
            break;
        muestro(d.cliente, d.nroped);
        bien = borro(delDocumento + (d.incondicional ? QString() : terminados), d, modo,
                     "Depuración Items");
    }
    // Only the documents taken above lose their header, and only when no item is left.
    for (std::size_t i = 0; bien && i < elegidos->size(); ++i) {
        const Documento &d = (*elegidos)[i];
        // Confirming a cancel here also undoes the item deletes of the first pass, since both
        // belong to the same transaction.
        bien = sigo(true);
        if (!bien)
            break;
        muestro(d.cliente, d.nroped);
        bien = borro(QStringLiteral("DELETE FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ? AND "
                                    "NROPED = ? AND NOT EXISTS (SELECT 1 FROM PDITEMS I WHERE "
                                    "I.TIPO = PDCABEZA.TIPO AND I.CLIENTE = PDCABEZA.CLIENTE AND "
                                    "I.NROPED = PDCABEZA.NROPED)"),
                     d, modo, "Depuración Cabezas");
    }
    // A commit that fails counts as a failed run: it leads to the rollback, the "Cancelado"
    // message and a false result.
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    if (bien && !modo.evento.isEmpty())
        AvisosDeEventos::Aviso(modo.evento, TextoAviso(modo, p));
    // Shown after the commit or rollback, so the tables are not held while the message waits for
    // the user.
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado.")
                          : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, modo.titulo);
    return bien;
}

} // namespace DepuracionPedidos
