/*
 * Approves and rejects purchase requisitions, and takes both back, from one table of rules.
 * Ejecuto finds the action's row, passes the checks on the user and the supplier lines, asks the
 * question and only then opens the transaction in which escribo locks the header and writes.
 * escribo reports through reference parameters why it stopped and what it wrote, and Ejecuto turns
 * that into the message and the result. The event notice and the mail to superiors follow the
 * commit, since neither could be taken back by a rollback.
 */
#include "AprobacionRequerimientos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Bloqueos.h"
#include "ClsAprobadores.h"
#include "Conexiones.h"
#include "Correo.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RelacionUsuarioDepartamento.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <optional>

namespace AprobacionRequerimientos {

namespace {

// Shown when no header row meets the rule's state condition, which covers a requisition in another
// state, one owned by another user and one that is no longer there.
const QString kCambiados = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");
// Used twice for a disapproval: by ControloAsignacion before the question, and by Ejecuto when the
// count made inside the transaction finds such lines.
const QString kAsignaciones = QStringLiteral(
    "El Requerimiento tiene Asignaciones Aprobadas u Ordenes de Compras Generadas, No se puede "
    "Desaprobar. Para Desaprobar primero Desapruebe las Asignaciones.");
const QString kTituloAprobar = QStringLiteral("Aprobar Requerimiento");

// What the items' rejection stamps take: nothing written, the day and the user, or NULL.
enum class Sello { Ninguno, DiaYUsuario, Nulo };

// One action: the barred position that forbids it, the state the header must be in (a "?"
// stands for the user, who must own what is undone), what it writes on the header, on all the
// items and on each item selected (only those in the state given), whether it deletes the
// supplier lines, its audit row and its notice; then the words of its question and messages.
struct Regla
{
    // The key reglaDe searches by; each action has one row.
    Accion accion;
    // Compared by Ejecuto with the user's barred operations, and given out by Bloqueo.
    int bloqueo;
    // SQL joined after an AND in both the locking read and the header's UPDATE. It may hold one
    // "?" at most, and guardaDelUsuario must be true exactly when it does, or the bound values no
    // longer match the statement.
    QString guarda;
    bool guardaDelUsuario = false;
    // Its "?" marks must match what escribo binds: day and user when cabezaSellada, then the
    // second-level answer for Aprobar1 alone.
    QString cabeza = {};        // the header's assignments, empty for none
    bool cabezaSellada = false; // they take the day and the user
    QString tituloCabeza = {};
    Sello selloItems = Sello::Ninguno; // all the items of the requisition
    QString tituloItems = {};
    QString guardaItem = {}; // each item selected; empty for no item action
    bool guardaItemDelUsuario = false;
    QString tituloItem = {};
    bool borraLineas = false;
    QString auditoria = {}; // the audit operation, empty for none
    QString detalle = {};
    bool aviso = false; // notice 2070303 after the commit
    QString verbo = {};
    QString pasado = {}; // empty: the action shows no outcome
    QString titulo = {};
};

// The table is built on the first call and kept, so references to its rows stay valid for the life
// of the program. Fields a row leaves out keep the defaults of Regla, which mean "does not do
// this".
const std::vector<Regla> &reglas()
{
    // Shared by the first approval and both rejections: once the first level has approved, nothing
    // can be rejected until that approval is withdrawn.
    const QString pendiente = QStringLiteral("USRAPROB1 IS NULL AND USRRECHAZO IS NULL");
    const QString aprobando = QStringLiteral("Aprobando Requerimiento Cabeza");
    const QString desaprobando = QStringLiteral("Desaprobando Requerimiento Cabeza");
    const QString desaprobar = QStringLiteral("Desaprobar Requerimiento");
    // Designated initializers must follow the order in which Regla declares its fields, so a new
    // field goes in the same place in each row that sets it.
    static const std::vector<Regla> r{
        {.accion = Accion::Aprobar1,
         .bloqueo = 4,
         .guarda = pendiente,
         .cabeza = QStringLiteral("FECAPROB1=?,USRAPROB1=?,REQAPROB2=?"),
         .cabezaSellada = true,
         .tituloCabeza = aprobando,
         .auditoria = QStringLiteral("1"),
         .detalle = QStringLiteral("APROBACION 1er Nivel"),
         .verbo = QStringLiteral("Aprobar"),
         .pasado = QStringLiteral("Aprobó"),
         .titulo = kTituloAprobar},
        {.accion = Accion::Desaprobar1,
         .bloqueo = 4,
         .guarda = QStringLiteral("USRAPROB1 = ? AND USRAPROB2 IS NULL"),
         .guardaDelUsuario = true,
         .cabeza = QStringLiteral("FECAPROB1=NULL,USRAPROB1=NULL,REQAPROB2='S'"),
         .tituloCabeza = desaprobando,
         .borraLineas = true,
         .verbo = QStringLiteral("Desaprobar"),
         .pasado = QStringLiteral("Desaprobó"),
         .titulo = desaprobar},
        {.accion = Accion::Aprobar2,
         .bloqueo = 5,
         .guarda = QStringLiteral("USRAPROB1 IS NOT NULL AND USRAPROB2 IS NULL AND REQAPROB2 = "
                                  "'S' AND USRRECHAZO IS NULL"),
         .cabeza = QStringLiteral("FECAPROB2=?,USRAPROB2=?"),
         .cabezaSellada = true,
         .tituloCabeza = aprobando,
         .auditoria = QStringLiteral("2"),
         .detalle = QStringLiteral("APROBACION 2do Nivel"),
         .verbo = QStringLiteral("Aprobar"),
         .pasado = QStringLiteral("Aprobó"),
         .titulo = kTituloAprobar},
        {.accion = Accion::Desaprobar2,
         .bloqueo = 5,
         .guarda = QStringLiteral("USRAPROB2 = ?"),
         .guardaDelUsuario = true,
         .cabeza = QStringLiteral("FECAPROB2=NULL,USRAPROB2=NULL"),
         .tituloCabeza = desaprobando,
         .borraLineas = true,
         .verbo = QStringLiteral("Desaprobar"),
         .pasado = QStringLiteral("Desaprobó"),
         .titulo = desaprobar},
        {.accion = Accion::Rechazar,
         .bloqueo = 7,
         .guarda = pendiente,
         .cabeza = QStringLiteral("FECRECHAZO=?,USRRECHAZO=?"),
         .cabezaSellada = true,
         .tituloCabeza = QStringLiteral("Rechazar Requerimiento"),
         .selloItems = Sello::DiaYUsuario,
         .tituloItems = QStringLiteral("Rechazar Requerimiento Items"),
         .aviso = true,
         .verbo = QStringLiteral("Rechazar"),
         .pasado = QStringLiteral("Rechazó"),
         .titulo = QStringLiteral("Rechazar Requerimiento")},
        {.accion = Accion::Desrechazar,
         .bloqueo = 7,
         .guarda = QStringLiteral("USRRECHAZO = ?"),
         .guardaDelUsuario = true,
         .cabeza = QStringLiteral("FECRECHAZO=NULL,USRRECHAZO=NULL"),
         .tituloCabeza = QStringLiteral("Desrechazar Requerimiento"),
         .selloItems = Sello::Nulo,
         .tituloItems = QStringLiteral("Desrechazar Requerimiento Items"),
         .verbo = QStringLiteral("Desrechazar"),
         .pasado = QStringLiteral("Desrechazó"),
         .titulo = QStringLiteral("Desrechazar Requerimiento")},
        {.accion = Accion::RechazarItems,
         .bloqueo = 7,
         .guarda = pendiente,
         .guardaItem = QStringLiteral("USRRECHAZO IS NULL"),
         .tituloItem = QStringLiteral("Rechazar Requerimiento Item"),
         .aviso = true,
         .verbo = QStringLiteral("Rechazar"),
         .titulo = QStringLiteral("Rechazar Items")},
        {.accion = Accion::DesrechazarItems,
         .bloqueo = 7,
         .guarda = QStringLiteral("USRRECHAZO IS NULL"),
         .guardaItem = QStringLiteral("USRRECHAZO = ?"),
         .guardaItemDelUsuario = true,
         .tituloItem = QStringLiteral("DesRechazar Requerimiento Item"),
         .verbo = QStringLiteral("DesRechazar"),
         .titulo = QStringLiteral("DesRechazar Items")},
    };
    return r;
}

// An Accion added to the enumeration needs its row in reglas(): without one the search falls
// through to the first row and the action would run as Aprobar1.
const Regla &reglaDe(Accion accion)
{
    for (const Regla &r : reglas())
        if (r.accion == accion)
            return r;
    return reglas().front();
}

// Dereferences the shared connection pointer, so ConexionGestion must be set before anything here
// touches the database.
clsConexion &cn()
{
    return *ConexionGestion;
}

// Trims before building the bound value, so a code that arrives padded from a window binds the
// same as the bare one.
QVariant texto(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t.trimmed());
}

void informo(const QString &mensaje, const QString &titulo,
             Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(mensaje, icono, titulo);
}

// Asks about the selected items when the rule has an item condition and about the whole
// requisition otherwise. Any answer but Si counts as a refusal.
bool pregunto(const Regla &r, const QString &departamento, const QString &numero)
{
    const QString objeto = r.guardaItem.isEmpty()
                               ? QStringLiteral(" el Requerimiento ") + numero +
                                     QStringLiteral(" del Departamento ") + departamento +
                                     QLatin1Char('?')
                               : QStringLiteral(" el(los) item(s) seleccionado(s) ?");
    const QString pregunta = QStringLiteral("Está seguro que desea ") + r.verbo + objeto;
    return Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, r.titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The rows of a read made inside the action's transaction; nothing when it failed (shown).
std::optional<std::vector<QVariantMap>> filas(const QString &sentencia, const QVariantList &v,
                                              const QString &titulo)
{
    return RutinasBaseDatos::FilasEnGrabacion(sentencia, v, cn(), titulo);
}

// The supplier lines that forbid a disapproval, counted; -1 when the read failed.
int lineasOcupadas(const QString &departamento, const QString &numero, bool enTransaccion)
{
    const QString sentencia =
        QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM REQPROV WHERE DEPARTAMENTO = ? AND "
                       "NUMERO = ? AND ESTADO <> 'N'");
    const QVariantList v{texto(departamento), texto(numero)};
    // Inside the transaction a failed read must stop the write, so it comes back as -1 and is kept
    // apart from a count of 0. Only this branch gives -1.
    if (enTransaccion) {
        const auto f = filas(sentencia, v, QStringLiteral("Desaprobar Requerimiento"));
        return !f ? -1 : f->empty() ? 0 : f->front().value(QStringLiteral("CANTIDAD")).toInt();
    }
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, v, cn().TipoDeCursor, cn().UbicacionCursor,
                                    cn());
    return rst.Eof() ? 0 : rst.Fields(QStringLiteral("CANTIDAD")).toInt();
}

// Rounds each product and then each partial sum, so the result can differ from rounding once at
// the end. With two decimals, two items of 0.334 by 1 give 0.33 + 0.33 = 0.66, where a single
// final rounding would give 0.67. An empty list gives 0.
double totalDe(const std::vector<QVariantMap> &items)
{
    double total = 0;
    for (const QVariantMap &i : items)
        total = RutinasGenerales::RedondeoImportes(
            total +
            RutinasGenerales::RedondeoImportes(i.value(QStringLiteral("PRECIO")).toDouble() *
                                               i.value(QStringLiteral("CANTIDAD")).toDouble()));
    return total;
}

// Used by both the approval and TotalRequerimiento, so the two leave out rejected items alike and
// add the rest in the same order, which matters because the running sum is rounded.
const QString kItemsVigentes =
    QStringLiteral("SELECT PRECIO, CANTIDAD FROM REQITEMS WHERE DEPARTAMENTO = ? AND NUMERO = ? "
                   "AND USRRECHAZO IS NULL ORDER BY ITEM");

// What the action writes, inside its transaction: false when it must not stand (a statement
// failed and was shown, or `cambiado` says another workstation moved the requisition).
bool escribo(const Regla &r, const QString &departamento, const QString &numero,
             const Aprobador &aprobador, const QStringList &items, QString &requiere,
             bool &cambiado, bool &lineasAprobadas, int &itemsEscritos)
{
    // User and day are taken once, so that the guard and the stamps on the header and on the items
    // carry the same values through the whole action.
    const QString usuario = UsuarioActual();
    const QDate hoy = QDate::currentDate();
    const QVariantList clave{texto(departamento), texto(numero)};
    // Stays empty when the guard has no "?", so it can be appended to the key in either case.
    QVariantList guarda;
    if (r.guardaDelUsuario)
        guarda << texto(usuario);
    // The header held first, so that its state stands until the end: the items' total and
    // rejections are read and written under it.
    const auto cabeza = filas(QStringLiteral("SELECT DEPARTAMENTO FROM REQCABEZA WHERE "
                                             "DEPARTAMENTO = ? AND NUMERO = ? AND ") +
                                  r.guarda + Dialecto::Bloqueando(cn().TipoDeBase),
                              clave + guarda, r.titulo);
    // No value means the read failed and was shown. A value without rows means the header does not
    // meet the guard, which is reported as a change and not as a failure.
    if (!cabeza)
        return false;
    if (cabeza->empty()) {
        cambiado = true;
        return false;
    }
    // Counted again although Ejecuto did so before the question: another workstation may have
    // moved a supplier line while the user was deciding.
    if (r.borraLineas) {
        const int ocupadas = lineasOcupadas(departamento, numero, true);
        if (ocupadas < 0)
            return false;
        if (ocupadas > 0) {
            lineasAprobadas = true;
            return false;
        }
    }
    // The item actions have no header assignments. They still hold the header locked from the read
    // above, so its state stands while the items are written.
    if (!r.cabeza.isEmpty()) {
        QVariantList v;
        if (r.cabezaSellada)
            v << hoy << texto(usuario);
        // With a maximum of 1000, a total of 1000 gives "N" and 1000.01 gives "S", because only an
        // excess counts. An approver whose condition is not "S" gives "N" whatever the total.
        if (r.accion == Accion::Aprobar1) {
            const auto vigentes = filas(kItemsVigentes, clave, r.tituloCabeza);
            if (!vigentes)
                return false;
            // The second level is needed only when the approver asks for it above the amount.
            requiere =
                aprobador.requiere.trimmed() == u"S" && totalDe(*vigentes) > aprobador.montoMaximo
                    ? QStringLiteral("S")
                    : QStringLiteral("N");
            // Third value, for REQAPROB2, which the guard of Aprobar2 needs at 'S'. The same
            // answer goes back to Ejecuto, which sends the mail by it.
            v << requiere;
        }
        qint32 afectados = 0;
        // Values follow the order of the "?" marks: assignments, key, guard. The guard is repeated
        // here so that the UPDATE itself refuses a header that has moved, without leaning on the
        // locking read alone.
        if (!RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE REQCABEZA SET ") + r.cabeza +
                    QStringLiteral(" WHERE DEPARTAMENTO = ? AND NUMERO = ? AND ") + r.guarda,
                v + clave + guarda, cn(), r.tituloCabeza, afectados))
            return false;
        if (afectados == 0) {
            cambiado = true;
            return false;
        }
    }
    // The items' rejection stamps: the day and the user, or taken back.
    const auto rechazoDeItems = [&](bool rechazo, QVariantList &v) {
        // Text and values go together: v grows only when the statement has marks for it. The
        // lambda must therefore run before the key is added to v.
        if (!rechazo)
            return QStringLiteral("UPDATE REQITEMS SET FECRECHAZO=NULL,USRRECHAZO=NULL");
        v << hoy << texto(usuario);
        return QStringLiteral("UPDATE REQITEMS SET FECRECHAZO=?,USRRECHAZO=?");
    };
    // These stamps carry no item condition. Rejecting the requisition restamps items that were
    // already rejected one by one, and withdrawing the rejection releases them all, whoever
    // rejected them.
    if (r.selloItems != Sello::Ninguno) {
        QVariantList v;
        // The statement is built on its own line because the call fills v. Inside the argument
        // list below, v + clave could be evaluated before the stamps were added.
        const QString sentencia = rechazoDeItems(r.selloItems == Sello::DiaYUsuario, v) +
                                  QStringLiteral(" WHERE DEPARTAMENTO = ? AND NUMERO = ?");
        if (!RutinasBaseDatos::EjecutoSentencia(sentencia, v + clave, cn(), r.tituloItems))
            return false;
    }
    // A rule without an item condition loops over an empty list, so a selection passed along with
    // a whole-requisition action has no effect.
    for (const QString &item : r.guardaItem.isEmpty() ? QStringList() : items) {
        QVariantList v;
        const QString sentencia =
            rechazoDeItems(r.accion == Accion::RechazarItems, v) +
            QStringLiteral(" WHERE DEPARTAMENTO = ? AND NUMERO = ? AND ITEM = ? AND ") +
            r.guardaItem;
        // After the stamps come key, item and, for a withdrawal, the user who must own the
        // rejection, in the order of the marks in the statement.
        v << clave << texto(item);
        if (r.guardaItemDelUsuario)
            v << texto(usuario);
        // An item in another state (rejected already, or by another user) is left as it is.
        qint32 afectados = 0;
        if (!RutinasBaseDatos::EjecutoContando(sentencia, v, cn(), r.tituloItem, afectados))
            return false;
        // Counts rows really changed, not items asked for: with three selected and one already
        // rejected, the result is 2. Ejecuto uses it to decide on the notice.
        itemsEscritos += afectados;
    }
    // The count above found no line in a state other than 'N', so what goes here are lines in 'N'
    // or with a null state. A failed delete also undoes the header's change, since it returns
    // false before the commit.
    if (r.borraLineas &&
        !RutinasBaseDatos::EjecutoSentencia(
            cn().DeleteFrom + QStringLiteral(" REQPROV WHERE DEPARTAMENTO = ? AND NUMERO = ?"),
            clave, cn(), QStringLiteral("Eliminando Asignaciones")))
        return false;
    // Only the two approvals have an audit code. The record's key is department and number joined
    // without a separator: "10" and "000123" give "10000123".
    if (!r.auditoria.isEmpty())
        RutinasSarvel::GraboAuditoria(QStringLiteral("RQ"), r.auditoria,
                                      departamento.trimmed() + numero.trimmed(), r.detalle,
                                      QStringLiteral("REQCABEZA"));
    return true;
}

} // namespace

// Reads the position from the same row Ejecuto checks, so a caller that asks beforehand cannot
// disagree with it.
int Bloqueo(Accion accion)
{
    return reglaDe(accion).bloqueo;
}

QString UsuarioActual()
{
    // Cuts before trimming, so the eight characters count from the start of the profile text:
    // "ADMINISTRADOR" gives "ADMINIST". Guards compare the stored user with this value, so
    // changing it would stop users from withdrawing what they approved.
    return PerfilUsuario.left(8).trimmed();
}

// A refused approver is told where the company sets who approves and at which level.
const QString kDondeAprobadores =
    QStringLiteral("\n\nLos aprobadores se definen en Stock > Gestión de Compras > Aprobadores, "
                   "ficha Requerimientos (Tipo de Aprobación).");

Aprobador ControloAprobador(const QString &nivel)
{
    // Starts as not allowed, so each early return below is a refusal.
    Aprobador a;
    const QString usuario = UsuarioActual();
    ClsAprobadores fila;
    fila.setConexionActiva(cn());
    if (!fila.Leer(usuario)) {
        informo(QStringLiteral("El usuario ") + usuario +
                    QStringLiteral(" logoneado al sistema no esta Habilitado para Aprobador "
                                   "Requerimientos.") +
                    kDondeAprobadores,
                kTituloAprobar);
        return a;
    }
    const QString tipo = fila.TIPOAPROB().trimmed();
    if (tipo == u"N") {
        informo(QStringLiteral("Ud. NO esta habilitado para Aprobar Requerimientos.") +
                    kDondeAprobadores,
                kTituloAprobar);
        return a;
    }
    // Types "1" and "2" serve their own level only: "2" is refused at level "1". Any other value
    // that is not "N", a blank one included, passes for both levels.
    if ((tipo == u"1" || tipo == u"2") && tipo != nivel.trimmed()) {
        informo(QStringLiteral("Ud. NO esta habilitado para Aprobar el Nivel ") + nivel.trimmed() +
                    QLatin1Char('.') + kDondeAprobadores,
                kTituloAprobar);
        return a;
    }
    a.habilitado = true;
    // Rounded with the same function as the totals, so the comparison in escribo is between
    // amounts of equal decimals.
    a.montoMaximo = RutinasGenerales::RedondeoImportes(fila.MONTO());
    a.requiere = fila.Condicion();
    return a;
}

double TotalRequerimiento(const QString &departamento, const QString &numero)
{
    // Reads outside any transaction, so the figure is for showing: an approval adds the items up
    // again under its own lock.
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, kItemsVigentes, {texto(departamento), texto(numero)},
                                    cn().TipoDeCursor, cn().UbicacionCursor, cn());
    std::vector<QVariantMap> items;
    for (; !rst.Eof(); rst.MoveNext())
        items.push_back({{QStringLiteral("PRECIO"), rst.Fields(QStringLiteral("PRECIO"))},
                         {QStringLiteral("CANTIDAD"), rst.Fields(QStringLiteral("CANTIDAD"))}});
    return totalDe(items);
}

bool ControloAsignacion(const QString &departamento, const QString &numero, bool mensaje)
{
    // A count other than zero forbids the disapproval, whether or not the message is asked for.
    if (lineasOcupadas(departamento, numero, false) == 0)
        return false;
    if (mensaje)
        informo(kAsignaciones, QStringLiteral("Desaprobar Requerimiento"));
    return true;
}

Resultado Ejecuto(Accion accion, const QString &departamento, const QString &numero,
                  const QString &opciones, const QStringList &items)
{
    const Regla &r = reglaDe(accion);
    // Comes before any other check or question, so a barred user causes no reading of approver or
    // requisition.
    if (RutinasGenerales::VerificoInhabilitacion(r.bloqueo, opciones))
        return Resultado::Barrada;
    // Stays at its defaults for the actions that are not approvals. Only Aprobar1 later uses the
    // amount and the condition. Aprobar2 needs just the permission.
    Aprobador aprobador;
    if (accion == Accion::Aprobar1 || accion == Accion::Aprobar2) {
        aprobador = ControloAprobador(accion == Accion::Aprobar1 ? QStringLiteral("1")
                                                                 : QStringLiteral("2"));
        if (!aprobador.habilitado)
            return Resultado::Barrada;
    }
    // An early answer that saves the question. The count that decides is the one escribo makes in
    // the transaction.
    if (r.borraLineas && ControloAsignacion(departamento, numero, true))
        return Resultado::Cambiado;
    if (!pregunto(r, departamento, numero))
        return Resultado::Cancelado;

    QString requiere;
    bool cambiado = false;
    bool lineasAprobadas = false;
    int itemsEscritos = 0;
    // The block below ends the hourglass and the transaction object before any outcome message
    // opens, so a message left unanswered does not keep them alive.
    bool hecho = false;
    {
        Sistema::RelojDeArena reloj;
        Transaccion t(cn());
        // The order of the && matters: nothing is written unless the transaction began, and commit
        // runs only when escribo returned true. A failed commit leaves hecho false as well.
        hecho = t.Iniciada() &&
                escribo(r, departamento, numero, aprobador, items, requiere, cambiado,
                        lineasAprobadas, itemsEscritos) &&
                t.commit();
    }
    if (!hecho) {
        // escribo returns as soon as it sets either flag, so at most one is true. With neither, a
        // statement, the start or the commit failed, and the result is Fallo.
        if (lineasAprobadas)
            informo(kAsignaciones, r.titulo);
        else if (cambiado)
            informo(kCambiados, r.titulo, Dialogos::Icono::Exclamacion);
        else if (!r.pasado.isEmpty())
            informo(QStringLiteral("No se pudo ") + r.verbo + QStringLiteral(" el Requerimiento."),
                    r.titulo);
        return lineasAprobadas || cambiado ? Resultado::Cambiado : Resultado::Fallo;
    }
    // The item actions leave pasado empty and finish without a message, even when no item was
    // changed.
    if (!r.pasado.isEmpty())
        informo(QStringLiteral("El Requerimiento se ") + r.pasado +
                    QStringLiteral(" correctamente."),
                r.titulo);
    // A selection that rejected nothing tells nobody of a rejection.
    if (r.aviso && (r.guardaItem.isEmpty() || itemsEscritos > 0))
        AvisosDeEventos::Aviso(QStringLiteral("2070303"),
                               QStringLiteral("Sector: ") + departamento.trimmed() +
                                   QStringLiteral("\r\nNúmero: ") + numero.trimmed());
    // requiere is filled only by a first approval: one of 1500 over a maximum of 1000 with
    // condition "S" sends the mail, one of 900 does not.
    if (accion == Accion::Aprobar1 && requiere == u"S")
        EnvioMailAprobacion(departamento, numero);
    return Resultado::Hecho;
}

void EnvioMailAprobacion(const QString &departamento, const QString &numero)
{
    const QString usuario = UsuarioActual();
    ClsAprobadores aprobador;
    aprobador.setConexionActiva(cn());
    // An approver without a row, or with notices off, ends this silently: the approval itself does
    // not depend on it.
    if (!aprobador.Leer(usuario) || aprobador.Avisos().trimmed() != u"S")
        return;
    const QString nombreDepartamento =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI781") + departamento.trimmed())
            .left(30)
            .trimmed();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT SUPERIOR FROM RASITEMS WHERE TIPO='R' AND APROBADOR = ? "
                       "ORDER BY SUPERIOR"),
        {texto(usuario)}, cn().TipoDeCursor, cn().UbicacionCursor, cn());
    // The superiors are gathered first, and the lookups for each of them run afterwards, once the
    // cursor has been read to its end.
    QStringList superiores;
    for (; !rst.Eof(); rst.MoveNext())
        superiores << rst.Texto(QStringLiteral("SUPERIOR")).trimmed();
    const QString cuerpo = QStringLiteral("El Requerimiento Número ") + numero.trimmed() +
                           QStringLiteral(" del Departamento ") + departamento.trimmed() +
                           QLatin1Char(' ') + nombreDepartamento +
                           QStringLiteral(", está disponible para ser aprobado.\r\nGracias."
                                          "\r\n\r\n") +
                           aprobador.Nombre().trimmed();
    for (const QString &superior : superiores) {
        // Being a superior is not enough: one not related to this department is passed over, and
        // so is one without an approver row.
        if (!HayRelacionAprobadorDepartamento(superior, departamento))
            continue;
        ClsAprobadores s;
        s.setConexionActiva(cn());
        if (!s.Leer(superior))
            continue;
        // A true answer from ControloDireccion means that the address is refused, so it skips the
        // superior just as an empty address does.
        const QString direccion = s.EMAIL().trimmed();
        // One address each: a stored text with a line break or a second address in it is not
        // handed to the mail, which would take it for several recipients.
        if (direccion.isEmpty() || Correo::ControloDireccion(direccion))
            continue;
        // Not read afterwards: Ejecuto calls this with the approval already committed, and the
        // loop goes on to the next superior.
        QString error;
        Correo::Send({direccion, QStringLiteral("Requerimiento para Aprobar"), cuerpo, false, {}},
                     error);
    }
}

bool HayRelacionAprobadorDepartamento(const QString &usuario, const QString &departamento)
{
    // One sector found for the user within the department is enough.
    return !RelacionUsuarioDepartamento::Sectores(usuario.trimmed(), departamento.trimmed())
                .isEmpty();
}

} // namespace AprobacionRequerimientos
