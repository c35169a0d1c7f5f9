/*
 * Runs the actions of the import order list: which menu items a row allows, deletion, approval and
 * its withdrawal, and the start of new orders from a copy, a purchase order or an open balance.
 * ProcesoOperacion is the dispatcher: it takes an action code, checks the barred options and the
 * row, then either drives the entry screen through EntradaOrden or calls one of the writing
 * functions. Those writes go through posteoAccion as a list of writers in one transaction, sharing
 * a RechazoAccion that carries a refusal out to be told afterwards. The list's row may be stale,
 * so approval, withdrawal and single deletion test the stored state again inside the transaction.
 */
#include "AccionesOrdenImportacion.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Bloqueos.h"
#include "ClsOicabeza.h"
#include "ConsultaGestion.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesOpciones.h"
#include "clsConexion.h"

#include <functional>

namespace OrdenesImportacion {

namespace {

using RutinasBaseDatos::ValorTexto;

const QString kTituloAcciones = QStringLiteral("Ordenes de Importación");
const QString kCambiadoEnOtroPuesto = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");
const QString kNoModificaAprobada =
    QStringLiteral("No se puede Modificar una orden de importación aprobada para recepcionarla");
const QString kNoEliminaAprobada =
    QStringLiteral("No se puede Eliminar una orden de importación aprobada para recepcionarla.");
const QString kNoEliminaRecibida =
    QStringLiteral("No se puede Eliminar una orden de importación recepcionada.");

void informoAccion(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTituloAcciones);
}

// No is the preselected answer and only an explicit Si returns true, so a careless Enter does not
// delete or approve.
bool preguntoAccion(const QString &texto)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTituloAcciones,
                            Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// Cut to 8 characters before trimming: "ADMINISTRADOR" becomes "ADMINIST". The menu and the
// withdrawal both compare APROBADA with this form, so the two must keep using the same function or
// an enabled item could be refused.
QString nombreDeUsuario(const QString &perfil)
{
    return perfil.left(8).trimmed();
}

// For the user's eyes, with slashes: order 123, sequence 1, history 0 gives "123/1/0". The audit
// rows use other forms of the key.
QString claveCompleta(const QString &orden, const QString &secuencia, const QString &historico)
{
    return orden + u'/' + secuencia + u'/' + historico;
}

// The version read with the record's message when it is gone.
bool leoConMensaje(const QString &orden, const QString &secuencia, const QString &historico)
{
    ClsOicabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    return cabeza.Leer(orden, secuencia, historico, true);
}

// Three placeholders in the order ClaveVersion is given the key. It opens the WHERE, so further
// conditions are appended with AND and their values must follow the key's.
const QString kDondeVersion =
    QStringLiteral(" WHERE ORDENIMP = ? AND SECUENCIA = ? AND HISTORICO = ?");
// The parentheses are needed: this is appended after AND, and a bare OR would let rows of other
// orders match. Null and empty text both count as unapproved.
const QString kSinAprobar = QStringLiteral("(APROBADA IS NULL OR APROBADA = '')");

// Why a write inside an action's transaction stopped it, told once the transaction is over so
// that no message waits on the user while rows are held.
struct RechazoAccion
{
    // User text of the refusal; empty when nothing was refused, or when a database call failed
    // without a reason being set here.
    QString motivo;
    bool inexistente = false; // the version is gone: the record's own message
    // Called by the first writer of a posting, so that the writers start with no refusal left over
    // from an earlier pass.
    void limpio() { *this = {}; }
};

// Whether the version exists, read inside the transaction without a message.
bool existeVersion(const QString &orden, const QString &secuencia, const QString &historico)
{
    ClsOicabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    return cabeza.Leer(orden, secuencia, historico);
}

// One forced transaction of the writes given; its notice once committed; a refusal told after
// the roll back.
bool posteoAccion(std::vector<std::function<bool()>> escritores, const RechazoAccion &rechazo,
                  const QStringList &clave, const std::function<void()> &registrado = {})
{
    // `rechazo` is taken by reference because the writers fill it while Registro runs; a copy made
    // at the call would still be empty when it is read below.
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTituloAcciones;
    posteo.escritores = std::move(escritores);
    posteo.registrado = registrado;
    const bool hecho = PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
    // A missing version wins over a reason. The second read exists for its message, its result
    // being ignored. A key list shorter than three gives empty strings through value().
    if (rechazo.inexistente)
        leoConMensaje(clave.value(0), clave.value(1), clave.value(2));
    else if (!rechazo.motivo.isEmpty())
        informoAccion(rechazo.motivo);
    return hecho;
}

// A writer of the action's posting; its audit row never fails it.
bool auditoAccion(const char *operacion, const QString &clave)
{
    // Returns true whatever the audit call did, so it can stand in a writer list without stopping
    // the posting.
    RutinasSarvel::GraboAuditoria(QStringLiteral("OI"), QString::fromLatin1(operacion), clave, {},
                                  QStringLiteral("OICABEZA"));
    return true;
}

// The approval stamped, or taken back, in one forced transaction with its audit row, guarded
// by the state it requires: approval an unapproved version, withdrawal one approved by
// `usuario`, neither received. Zero rows means the version is gone (told by the record) or in
// another state (told as changed elsewhere). Its notice once committed.
bool cambioAprobacion(bool apruebo, const QString &orden, const QString &secuencia,
                      const QString &historico, const QString &usuario)
{
    // Captured by reference by both writers and read by posteoAccion after the transaction, so it
    // must outlive the whole call.
    RechazoAccion rechazo;
    // The text and its values are built side by side and must keep the same order. Approving binds
    // login, order, sequence, history; withdrawing writes NULL as a literal and binds order,
    // sequence, history, user.
    const auto estampo = [&] {
        QVariantList valores;
        QString sentencia = QStringLiteral("UPDATE OICABEZA SET APROBADA = ");
        if (apruebo) {
            sentencia += u'?';
            valores << ValorTexto(Gestion().AppUserLoggin);
        } else {
            sentencia += QStringLiteral("NULL");
        }
        // The state is tested in the UPDATE itself, not by a read before it, so no other
        // workstation can change the row between test and write.
        sentencia += kDondeVersion + QStringLiteral(" AND FECHAREC IS NULL AND ");
        valores += RutinasImportacion::ClaveVersion(orden, secuencia, historico);
        if (apruebo) {
            sentencia += kSinAprobar;
        } else {
            sentencia += QStringLiteral("TRIM(APROBADA) = ?");
            valores << ValorTexto(nombreDeUsuario(usuario));
        }
        qint32 afectados = 0;
        // A statement that fails leaves `rechazo` empty, which keeps it apart from a statement
        // that ran and matched no row.
        if (!RutinasBaseDatos::EjecutoContando(
                sentencia, valores, Gestion(),
                QStringLiteral("Aprobar/Desaprobar Orden de Importación"), afectados))
            return false;
        if (afectados > 0)
            return true;
        // No row matched: either the key is gone or the key is there and the guard failed. This
        // read tells the two apart, and both return false so that the audit row written before is
        // undone too.
        if (existeVersion(orden, secuencia, historico))
            rechazo.motivo = kCambiadoEnOtroPuesto;
        else
            rechazo.inexistente = true;
        return false;
    };
    // The audit writer goes first and clears the refusal; the stamp follows. Swapping them would
    // let the clearing wipe a reason the stamp had just set.
    return posteoAccion({[&] {
                             rechazo.limpio();
                             return auditoAccion(apruebo ? "A" : "S", orden);
                         },
                         estampo},
                        rechazo, {orden, secuencia, historico}, [&] {
                            AvisosDeEventos::Aviso(apruebo ? QStringLiteral("7010105")
                                                           : QStringLiteral("7010109"),
                                                   QStringLiteral("Número: ") + orden);
                        });
}

} // namespace

// Built once and handed out by reference. Each second text is empty or a whole WHERE without a
// trailing space, and OrdenLista has no leading one, so a caller joining them must put a space
// between.
const std::array<Condicion, 5> &Condiciones()
{
    static const std::array<Condicion, 5> condiciones{{
        {"Todas", ""},
        {"Recepcionadas", "WHERE FECHAREC IS NOT NULL"},
        {"No Recepcionadas", "WHERE FECHAREC IS NULL"},
        {"No Recepcionadas y Aprobadas", "WHERE FECHAREC IS NULL AND APROBADA IS NOT NULL"},
        {"No Recepcionadas y No Aprobadas", "WHERE FECHAREC IS NULL AND APROBADA IS NULL"},
    }};
    return condiciones;
}

QString SelectLista()
{
    // The trailing space lets a WHERE or the ORDER BY follow directly.
    return QStringLiteral("SELECT * FROM OICABEZA ");
}

QString OrdenLista()
{
    // The three parts make the key unique, so the list pages in a stable order.
    return QStringLiteral("ORDER BY ORDENIMP,SECUENCIA,HISTORICO");
}

// True when the version has an item received short: 10 ordered and 4 received counts, 10 and 10
// does not. An item with a null quantity does not match, as SQL comparisons with null are not
// true. A blank order returns false without a query.
bool HaySaldo(const QString &orden, const QString &secuencia, const QString &historico)
{
    if (orden.trimmed().isEmpty())
        return false;
    Recordset rst;
    return RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT ORDENIMP FROM OIITEMS") + kDondeVersion +
            QStringLiteral(" AND CANTIDAD>CANTAREC"),
        RutinasImportacion::ClaveVersion(orden.trimmed(), secuencia.trimmed(),
                                         historico.trimmed()));
}

// The numeric codes of ProcesoOperacion match the 1-based places here with the separators counted:
// "Nueva Secuencia/Histórico" is 7, "Eliminar por Orden" 10, "Aprobar" 12, "Desaprobar" 13.
// Inserting or moving an entry calls for the same change there. The approval entry reads position
// 10 of the barred options as index 9; a shorter string gives an empty piece and so does not bar
// it.
std::vector<MenuABM::Opcion> MenuLista(const FilaLista &fila, const ContextoLista &contexto,
                                       bool haySaldo)
{
    const bool hay = fila.Hay();
    const bool aprobada = !fila.aprobada.trimmed().isEmpty();
    const auto item = [](const char *titulo, bool habilitado) {
        return MenuABM::Opcion{QString::fromUtf8(titulo), true, habilitado};
    };
    const MenuABM::Opcion separador{{}, true, true, true};
    return {
        item("Nuevo", true),
        item("Eliminar", hay && !aprobada && !fila.recibida),
        item("Modificar", hay && !aprobada),
        item("Copiar", hay),
        item("Imagenes o Adjuntos", hay),
        separador,
        item("Nueva Secuencia/Histórico", hay),
        item("Nuevo Según Orden de Compra", true),
        item("Nuevo Según Saldo", hay && haySaldo),
        item("Eliminar por Orden", hay),
        separador,
        item("Aprobar para Recepcionar", hay && !aprobada && !fila.recibida &&
                                             contexto.bloqueos.mid(9, 1) != QLatin1String("S")),
        item("Desaprobar para Recepcionar",
             hay && aprobada && fila.aprobada.trimmed() == nombreDeUsuario(contexto.usuario) &&
                 !fila.recibida),
    };
}

// Two keys joined by a semicolon, the version's and the order's: order 123 with sequence 1 gives
// "I1231;I123". History takes no part, so the histories of a sequence share the same keys.
QString ClaveAdjuntos(const FilaLista &fila)
{
    return u'I' + fila.orden + fila.secuencia + u';' + u'I' + fila.orden;
}

// Fixed cells of three characters without separators: items "1" and "12" give "1  12 ". The last
// argument of leftJustified truncates, so a longer item is cut to three and cannot shift the cells
// after it.
QString EleccionCompra::Texto() const
{
    QString texto;
    for (const QString &item : items)
        texto += item.trimmed().leftJustified(3, u' ', true);
    return texto;
}

// Inverse of Texto: "1  12 " is cut at 0 and 3 and gives "1" and "12". Blank cells are dropped,
// and a last cell shorter than three is still read.
QStringList EleccionCompra::ItemsDe(const QString &texto)
{
    QStringList items;
    for (qsizetype i = 0; i < texto.size(); i += 3) {
        const QString item = texto.mid(i, 3).trimmed();
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

// Three writers in a fixed order: check the stored state, write the audit row, delete. The check
// must come first, since its false is what keeps the deletion from running.
bool EliminoVersion(const QString &orden, const QString &secuencia, const QString &historico)
{
    RechazoAccion rechazo;
    return posteoAccion(
        {[&] {
             rechazo.limpio();
             // The list's row may be stale: the state that allows the deletion is read again,
             // held until the commit.
             const auto leidas = RutinasBaseDatos::FilasEnGrabacion(
                 QStringLiteral("SELECT APROBADA, FECHAREC FROM OICABEZA") + kDondeVersion +
                     Dialecto::Bloqueando(Gestion().TipoDeBase),
                 RutinasImportacion::ClaveVersion(orden, secuencia, historico), Gestion(),
                 kTituloAcciones);
             // No result at all means the read failed; an empty result means the version is gone.
             // Only the second sets a refusal.
             if (!leidas)
                 return false;
             if (leidas->empty()) {
                 rechazo.inexistente = true;
                 return false;
             }
             const QVariantMap &f = leidas->front();
             // Approval is tested before reception, so a version that is both gets the approval
             // message, the same precedence ProcesoOperacion uses on the list's row.
             if (!f.value(QStringLiteral("APROBADA")).toString().trimmed().isEmpty())
                 rechazo.motivo = kNoEliminaAprobada;
             else if (!f.value(QStringLiteral("FECHAREC")).isNull())
                 rechazo.motivo = kNoEliminaRecibida;
             return rechazo.motivo.isEmpty();
         },
         [&] { return auditoAccion("B", orden + secuencia + historico); },
         [&] {
             ClsOicabeza cabeza;
             cabeza.setConexionActiva(Gestion());
             return cabeza.Eliminar(orden, secuencia, historico);
         }},
        rechazo, {orden, secuencia, historico});
}

// Sequence and history are passed empty, so the call names the order alone and not one version.
// The refusal object is an empty temporary, as neither writer sets a reason.
bool EliminoOrden(const QString &orden)
{
    return posteoAccion({[&] { return auditoAccion("B", orden); },
                         [&] {
                             ClsOicabeza cabeza;
                             cabeza.setConexionActiva(Gestion());
                             return cabeza.Eliminar(orden, {}, {});
                         }},
                        {}, {orden});
}

// The user is left empty because approval stamps the logged-in user of the connection and does not
// read that argument.
bool Apruebo(const QString &orden, const QString &secuencia, const QString &historico)
{
    return cambioAprobacion(true, orden, secuencia, historico, {});
}

bool Desapruebo(const QString &orden, const QString &secuencia, const QString &historico,
                const QString &usuario)
{
    return cambioAprobacion(false, orden, secuencia, historico, usuario);
}

// Starts a new order from a purchase order. Cancelling the choice returns before anything is
// cleared, so the screen keeps its contents. After the clearing, the rates tested are those of the
// new header.
void SeleccionOC(EntradaOrden &entrada)
{
    const std::optional<EleccionCompra> eleccion = entrada.EligoItemsCompra({}, {});
    if (!eleccion) {
        entrada.FocoLista();
        return;
    }
    entrada.LimpioOrdenNueva();
    const CabeceraCompra compra = LeoCabeceraCompra(eleccion->proveedor, eleccion->numero);
    ClsOicabeza &cabeza = entrada.Cabecera();
    // A result other than zero ends the action with the order already cleared but neither header
    // nor items filled.
    if (CotizacionEnCero(cabeza.COTIZ1(), cabeza.COTIZ2(), compra.condiciones.monedaIngreso) != 0) {
        entrada.FocoLista();
        return;
    }
    CabeceraDeCompra(cabeza, compra, QDate::currentDate(), entrada.PrimerEstado());
    // Comes after CabeceraDeCompra because the rates are read from the header at this point.
    entrada.Articulos() = ItemsDeCompra(eleccion->proveedor, eleccion->numero, eleccion->items,
                                        compra.condiciones, cabeza.COTIZ1(), cabeza.COTIZ2());
    entrada.MuestroCambios();
    entrada.Edito(EntradaOrden::Foco::Emision);
}

// Adds purchase items to the order being edited, where SeleccionOC replaces them all. With a
// supplier on the header, the choice is given that supplier and its order number; without one,
// both go empty and the number on the header is ignored.
void SeleccionItemsOC(EntradaOrden &entrada)
{
    ClsOicabeza &cabeza = entrada.Cabecera();
    const QString proveedor = cabeza.Proveedor().trimmed();
    const std::optional<EleccionCompra> eleccion = entrada.EligoItemsCompra(
        proveedor, proveedor.isEmpty() ? QString() : cabeza.PEDIDOPROV().trimmed());
    if (!eleccion)
        return;
    const std::optional<CondicionesCompra> condiciones =
        LeoCondicionesCompra(eleccion->proveedor, eleccion->numero);
    // The first test guards the dereference in the second, so their order matters.
    if (!condiciones ||
        CotizacionEnCero(cabeza.COTIZ1(), cabeza.COTIZ2(), condiciones->monedaIngreso) != 0)
        return;
    // The result is taken as the number of items added; with none, ItemsCambiados is not called.
    if (AgregoItemsDeCompra(entrada.Articulos(), eleccion->proveedor, eleccion->numero,
                            eleccion->items, *condiciones, cabeza.COTIZ1(), cabeza.COTIZ2()) > 0)
        entrada.ItemsCambiados();
    entrada.MuestroCambios();
}

// New history of the same order for what is still to be received.
void AltaSaldo(EntradaOrden &entrada)
{
    ClsOicabeza &cabeza = entrada.Cabecera();
    // The key is copied out before the clearing, since `cabeza` refers to the live header that the
    // next calls change. The items must be looked up under the old history, and the next history
    // is worked out from it.
    const QString orden = cabeza.ORDENIMP().trimmed();
    const QString secuencia = cabeza.SECUENCIA().trimmed();
    const QString historico = cabeza.HISTORICO().trimmed();
    entrada.LimpiaVectores();
    CabeceraPorSaldo(cabeza, QDate::currentDate(), entrada.PrimerEstado());
    entrada.Articulos() = ItemsPorSaldo(orden, secuencia, historico);
    cabeza.setHISTORICO(HistoricoSiguiente(historico));
    entrada.MuestroCambios();
    entrada.Edito(EntradaOrden::Foco::Emision);
}

// The mode starts as the raw code and several branches then replace it with "N" (new) or "B"
// (deletion), so code that reads the mode later sees those and not the menu number.
void ProcesoOperacion(const QString &codigo, const FilaLista &fila, const ContextoLista &contexto,
                      EntradaOrden &entrada)
{
    entrada.setModo(codigo);
    entrada.HabilitarCampos(-1);
    const QStringList conFila{QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("M"),
                              QStringLiteral("V")};
    // These four codes need a row. Codes 10, 12 and 13 instead rely on leoConMensaje, which
    // reports a version it cannot find.
    if (conFila.contains(codigo) && !fila.Hay())
        return;
    // True means the option is barred and the focus is already back on the list, so the caller has
    // just to return. Position 1 covers all ways of creating, 2 both deletions, 3 modification, 10
    // approval.
    const auto barrada = [&](int posicion) {
        if (!RutinasGenerales::VerificoInhabilitacion(posicion, contexto.bloqueos))
            return false;
        entrada.FocoLista();
        return true;
    };
    const auto fin = [&] {
        entrada.FocoLista();
        entrada.MarcasEnCero();
    };
    const QString &o = fila.orden;
    const QString &s = fila.secuencia;
    const QString &h = fila.historico;

    if (codigo == QLatin1String("N") || codigo == QLatin1String("C")) {
        if (barrada(1))
            return;
        if (codigo == QLatin1String("N")) {
            entrada.LimpioOrdenNueva();
        } else {
            // A copy is entered as a new order. It is made from the header and items already held
            // by `entrada`, not from `fila`, so they must be loaded before this action.
            entrada.setModo(QStringLiteral("N"));
            CabeceraCopia(entrada.Cabecera(), true);
            SinRecibido(entrada.Articulos());
            entrada.MuestroCambios();
        }
        entrada.Edito(EntradaOrden::Foco::Emision);
        entrada.MarcasEnCero();
    } else if (codigo == QLatin1String("M")) {
        if (barrada(3))
            return;
        ClsOicabeza leida;
        leida.setConexionActiva(Gestion());
        // The list may be older than another workstation's approval: the stored version counts.
        const bool aprobada = !fila.aprobada.trimmed().isEmpty() ||
                              (leida.Leer(o, s, h) && !leida.APROBADA().trimmed().isEmpty());
        if (aprobada) {
            informoAccion(kNoModificaAprobada);
            entrada.FocoLista();
            return;
        }
        if (!leoConMensaje(o, s, h) || !entrada.MuestroOrden(o, s, h)) {
            entrada.FocoLista();
            return;
        }
        // Reached only once the version was found, unapproved and shown; until here the fields
        // stay as the call with -1 left them.
        entrada.HabilitarCampos(0);
        entrada.Edito(EntradaOrden::Foco::Emision);
        entrada.MarcasEnCero();
    } else if (codigo == QLatin1String("V")) {
        entrada.MuestroOrden(o, s, h);
        entrada.MarcasEnCero();
    } else if (codigo == QLatin1String("E")) {
        if (barrada(2))
            return;
        // A quick refusal from the row, before any question. EliminoVersion repeats the test on
        // the stored, locked version.
        if (!fila.aprobada.trimmed().isEmpty() || fila.recibida) {
            informoAccion(fila.aprobada.trimmed().isEmpty() ? kNoEliminaRecibida
                                                            : kNoEliminaAprobada);
            entrada.FocoLista();
            return;
        }
        entrada.setModo(QStringLiteral("B"));
        if (!leoConMensaje(o, s, h))
            return;
        if (preguntoAccion(QStringLiteral("Está seguro que desea eliminar la orden de "
                                          "importación ") +
                           claveCompleta(o, s, h))) {
            // The result is not used: the list is refreshed even after a refusal, so the user sees
            // the state that caused it.
            EliminoVersion(o, s, h);
            entrada.RefrescoLista();
        }
        fin();
    } else if (codigo == QLatin1String("10")) {
        if (barrada(2))
            return;
        entrada.setModo(QStringLiteral("B"));
        if (!leoConMensaje(o, s, h))
            return;
        if (preguntoAccion(QStringLiteral("Está seguro que desea eliminar TOTALMENTE la Orden de "
                                          "Importación ") +
                           o + QStringLiteral(" con TODAS sus secuencias e históricos"))) {
            EliminoOrden(o);
            entrada.RefrescoLista();
        }
        fin();
    } else if (codigo == QLatin1String("I")) {
        RutinasGenerales::AbroImagenesAdjuntos(ClaveAdjuntos(fila));
        fin();
    } else if (codigo == QLatin1String("7")) {
        if (barrada(1))
            return;
        entrada.setModo(QStringLiteral("N"));
        // Unlike "C", the copy is made with false and editing starts at the sequence, the part of
        // the key to be changed.
        CabeceraCopia(entrada.Cabecera(), false);
        SinRecibido(entrada.Articulos());
        entrada.MuestroCambios();
        entrada.Edito(EntradaOrden::Foco::Secuencia);
        entrada.MarcasEnCero();
    } else if (codigo == QLatin1String("8") || codigo == QLatin1String("9")) {
        if (barrada(1))
            return;
        entrada.setModo(QStringLiteral("N"));
        if (codigo == QLatin1String("8"))
            SeleccionOC(entrada);
        else
            AltaSaldo(entrada);
        entrada.MarcasEnCero();
    } else if (codigo == QLatin1String("12") || codigo == QLatin1String("13")) {
        const bool apruebo = codigo == QLatin1String("12");
        // The menu's test of position 10 made again: the code may come from elsewhere.
        if (apruebo && barrada(10))
            return;
        // Confirms the version exists before asking. The state is not tested here; the guarded
        // UPDATE decides it.
        if (!leoConMensaje(o, s, h))
            return;
        if (preguntoAccion(QStringLiteral("Está seguro que desea ") +
                           (apruebo ? QStringLiteral("Aprobar") : QStringLiteral("Desaprobar")) +
                           QStringLiteral(" la orden de importación ") + claveCompleta(o, s, h) +
                           QStringLiteral(" para Recepcionarla."))) {
            // Withdrawal has no barred position: what limits it is the user passed here, who must
            // match the one stored as approver.
            if (apruebo)
                Apruebo(o, s, h);
            else
                Desapruebo(o, s, h, contexto.usuario);
            entrada.RefrescoLista();
        }
        fin();
    } else {
        // An unknown code changes no stored data, though the mode and the fields were already set
        // at the top.
        entrada.MarcasEnCero();
    }
}

} // namespace OrdenesImportacion
