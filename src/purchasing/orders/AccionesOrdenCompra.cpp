/*
 * Decides what can be done with a purchase order and carries it out. MenuCabecera enables the
 * options from a listed row, CambioDeCodigo turns a chosen code into a Cambio, Pregunta gives its
 * confirmation text and CambioEstado performs it. The listed row may be out of date by then, so
 * CambioEstado reads the header again inside the posting and applies the rule that reglaDe holds
 * for that change. CopioOrden is apart from that table: it loads an order and inserts it under a
 * new number in a posting of its own.
 */
#include "AccionesOrdenCompra.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "DocumentoOrdenCompra.h"
#include "PosteoDocumento.h"
#include "RutinasBaseDatos.h"
#include "SesionOrdenesCompra.h"
#include "clsConexion.h"

#include <functional>

namespace OrdenesCompra {

namespace {

using RutinasBaseDatos::ValorTexto;

// Used in two cases: the state read in the posting no longer permits the change, or the write
// reported no error and still did not take place.
const QString kCambiado = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");

void avisoAccion(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
}

// Positions count from 1: libre(b, 3) looks at the third character and only an "S" there blocks. A
// string too short for the position yields an empty text, which counts as free.
bool libre(const QString &bloqueos, int posicion)
{
    return bloqueos.mid(posicion - 1, 1) != QLatin1String("S");
}

// The header's state as it stands, read inside the posting with its row held; nothing when the
// order is gone.
struct Estado
{
    QString anulacion, aprobacion;
};
// Must run inside a posting, because the clause added by Dialecto::Bloqueando is meant to hold the
// row until the posting ends. A failed read and a missing order both return nothing.
std::optional<Estado> leoEstado(const QString &proveedor, const QString &numero)
{
    const auto leidas = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT USRANULACION, USRAPROB FROM OCCABEZA WHERE PROVEEDOR = ? AND "
                       "NUMERO = ?") +
            Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
        {ValorTexto(proveedor), ValorTexto(numero)}, *ConexionGestion, kTitulo);
    if (!leidas || leidas->empty())
        return std::nullopt;
    const QVariantMap &f = leidas->front();
    return Estado{f.value(QStringLiteral("USRANULACION")).toString().trimmed(),
                  f.value(QStringLiteral("USRAPROB")).toString().trimmed()};
}

// What each change asks, audits, requires of the header and writes.
struct Regla
{
    const char *pregunta;
    const char *operacion; // the audit's; none: not audited
    // Read only when operacion is set, so an entry that names an operation must name its table
    // too.
    const char *tablaAuditoria;
    bool auditaDespues; // after the change (a delete) instead of before it
    const char *evento;
    // Judged on the state just read in the posting, not on the row the user saw.
    std::function<bool(const Estado &, const QString &usuario)> permitido;
    std::function<bool(ClsOccabeza &, const QString &proveedor, const QString &numero,
                       const QString &usuario)>
        escribo;
};

// Returns the entry by the numeric value of the change, so the table must keep the order of the
// Cambio enumeration. The table is static, and the reference stays valid after the call.
const Regla &reglaDe(Cambio cambio)
{
    using E = const Estado &;
    using U = const QString &;
    // User stamps are compared on eight characters: "ADMINISTRADOR" is matched as "ADMINIST". The
    // lambdas below capture this one by copy because the static table outlives the local.
    const auto usuarioDe = [](U usuario) { return usuario.left(8).trimmed(); };
    static const std::array<Regla, 6> reglas{{
        {"Está seguro que desea eliminar TODA la orden de compra ", "E", "OCCABEZA", true,
         "2050103", [](E e, U) { return e.anulacion.isEmpty() && e.aprobacion.isEmpty(); },
         [](ClsOccabeza &, U proveedor, U numero, U) {
             return EliminoOrden(*ConexionGestion, proveedor, numero);
         }},
        {"Está seguro que desea Anular la Orden de Compra ", "A", "OCCABEZA", false, "2050105",
         [](E e, U) { return e.anulacion.isEmpty() && e.aprobacion.isEmpty(); },
         [](ClsOccabeza &c, U proveedor, U numero, U) { return c.Anular(proveedor, numero); }},
        {"Está seguro que desea Desanular la Orden de Compra ", "S", "OCCABEZA", false, "2050109",
         [usuarioDe](E e, U usuario) {
             // Only the user who annulled the order may undo it. The test for a stamp comes first,
             // since an empty user would otherwise equal an empty stamp.
             return !e.anulacion.isEmpty() && e.anulacion == usuarioDe(usuario) &&
                    e.aprobacion.isEmpty();
         },
         [usuarioDe](ClsOccabeza &c, U proveedor, U numero, U usuario) {
             return c.DesAnular(proveedor, numero, usuarioDe(usuario));
         }},
        {"Está seguro que desea Dar Por Cumplida TODA la Orden de Compra ", "C", "OCITEMS", false,
         "2050113", [](E e, U) { return !e.aprobacion.isEmpty() && e.anulacion.isEmpty(); },
         [](ClsOccabeza &, U proveedor, U numero, U) {
             // Marks all the lines of the order in one statement and leaves the header unwritten,
             // which is why this entry is audited on OCITEMS.
             return RutinasBaseDatos::EjecutoSentencia(
                 QStringLiteral("UPDATE OCITEMS SET CUMPLIDO = 'S' WHERE PROVEEDOR = ? AND "
                                "NUMERO = ?"),
                 {ValorTexto(proveedor), ValorTexto(numero)}, *ConexionGestion,
                 QStringLiteral("Dar por Cumplida Orden de Compra"));
         }},
        {"Está seguro que desea Aprobar la Orden de Compra ", nullptr, nullptr, false, "2050110",
         [](E e, U) { return e.aprobacion.isEmpty() && e.anulacion.isEmpty(); },
         [](ClsOccabeza &c, U proveedor, U numero, U) { return c.Aprobar(proveedor, numero); }},
        {"Está seguro que desea Desaprobar la Orden de Compra ", nullptr, nullptr, false, "2050111",
         [usuarioDe](E e, U usuario) {
             // The same condition as for undoing an annulment, on the approval stamp: the approver
             // alone can withdraw it, and not from an annulled order.
             return !e.aprobacion.isEmpty() && e.aprobacion == usuarioDe(usuario) &&
                    e.anulacion.isEmpty();
         },
         [usuarioDe](ClsOccabeza &c, U proveedor, U numero, U usuario) {
             return c.Desaprobar(proveedor, numero, usuarioDe(usuario));
         }},
    }};
    return reglas[std::size_t(cambio)];
}

} // namespace

// Builds the options in a fixed order, on which the marks set at the end and the codes of
// CambioDeCodigo depend. Most options need a current row. Eliminar asks nothing more here; the
// rule in reglaDe is what refuses an annulled or approved order.
std::vector<MenuABM::Opcion> MenuCabecera(const FilaMenu &fila, const ContextoMenu &contexto)
{
    const QString &b = contexto.bloqueos;
    // Cut and trimmed as in reglaDe, so the options to undo a stamp are enabled for the same user
    // the rule accepts.
    const QString usuario = contexto.usuario.left(8).trimmed();
    const bool anulada = !fila.usuarioAnulacion.trimmed().isEmpty();
    const bool aprobada = !fila.usuarioAprobacion.trimmed().isEmpty();
    const bool a = fila.actual;
    const auto item = [](const char *titulo, bool habilitado) {
        return MenuABM::Opcion{QString::fromUtf8(titulo), true, habilitado};
    };
    const MenuABM::Opcion separador{{}, true, true, true};
    std::vector<MenuABM::Opcion> m{
        item("Nuevo", true),
        item("Eliminar", a),
        item(anulada || aprobada || !libre(b, 3) ? "Consultar" : "Modificar", a),
        item("Copiar", a),
        item("Reimprimir", a && !anulada && libre(b, 25)),
        separador,
        item("Anular", a && !anulada && !aprobada && libre(b, 23)),
        item("Desanular", a && anulada && fila.usuarioAnulacion.trimmed() == usuario && !aprobada),
        item("Dar por Cumplida", a && aprobada && !anulada && libre(b, 20)),
        separador,
        item("Mostrar Items", true),
        item("No Mostrar Items Cumplidos", true),
        item("Imagenes o Adjuntos", a),
        separador,
        item("Aprobar", a && !aprobada && !anulada && libre(b, 27)),
        item("Desaprobar", a && aprobada && fila.usuarioAprobacion.trimmed() == usuario &&
                               !anulada && libre(b, 27)),
    };
    // Indexes 10 and 11 are Mostrar Items and No Mostrar Items Cumplidos, counting the separators
    // at 5 and 9. An option inserted above them moves both.
    m[10].marcado = contexto.mostrarItems;
    m[11].marcado = contexto.ocultarCumplidos;
    return m;
}

// Tells whether the order opens for changes and explains a refusal. A block at position 3 refuses
// without a message. An annulled order that is also approved gets only the first notice.
bool Editable(const QString &numero, const EstadoOrden &estado, const QString &bloqueos)
{
    bool editable = libre(bloqueos, 3);
    const QString orden = QStringLiteral("La Orden de Compra ") + numero;
    if (editable && estado.anulada) {
        avisoAccion(orden + QStringLiteral(" está Anulada; No se puede modificar, sólo podrá "
                                           "consultarla."));
        editable = false;
    }
    if (editable && estado.aprobada) {
        avisoAccion(orden + QStringLiteral(" está Aprobada; No se puede modificar, sólo podrá "
                                           "consultarla."));
        editable = false;
    }
    // Doesn't depend on the result so far, so an annulled order entered by that module shows this
    // notice after the other one.
    if (estado.dePlanilla && !libre(bloqueos, 26)) {
        avisoAccion(QStringLiteral("La Orden de Compra fue ingresada por el módulo de Gestión de "
                                   "Compras, NO puede ser modificada, sólo podrá consultarla."));
        editable = false;
    }
    return editable;
}

std::optional<Cambio> CambioDeCodigo(const QString &codigo)
{
    // The numbers match the option's place in MenuCabecera counted from 1 with separators: Anular
    // at index 6 is "7" and Aprobar at index 14 is "15".
    static const std::array<std::pair<const char *, Cambio>, 6> codigos{{
        {"E", Cambio::Eliminar},
        {"7", Cambio::Anular},
        {"8", Cambio::Desanular},
        {"9", Cambio::Cumplida},
        {"15", Cambio::Aprobar},
        {"16", Cambio::Desaprobar},
    }};
    for (const auto &[c, cambio] : codigos)
        if (codigo == QLatin1String(c))
            return cambio;
    // Options that are not changes of state, such as copying or reprinting, end here.
    return std::nullopt;
}

QString Pregunta(Cambio cambio)
{
    // The questions hold accented letters and are decoded as UTF-8; the table's other texts are
    // plain codes, read as Latin-1.
    return QString::fromUtf8(reglaDe(cambio).pregunta);
}

QString TextoAviso(const QString &proveedor, const QString &numero)
{
    return QStringLiteral("Proveedor: ") + proveedor + QStringLiteral("\r\nOrden de Compra: ") +
           numero;
}

// Runs the change as one posting whose writers go in order: check the state, audit if due before,
// write, audit if due after. A writer that returns false stops it. Returns true only when the
// posting was registered.
bool CambioEstado(Cambio cambio, const QString &proveedor, const QString &numero,
                  const QString &usuario)
{
    const Regla &r = reglaDe(cambio);
    // A writer of the posting; its audit row never fails it.
    const auto audito = [&] {
        if (r.operacion != nullptr)
            RutinasSarvel::GraboAuditoria(QStringLiteral("OC"), QString::fromLatin1(r.operacion),
                                          proveedor + numero, {},
                                          QString::fromLatin1(r.tablaAuditoria));
        return true;
    };
    QString motivo;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores = {
        [&] {
            // Cleared at the start so that a reason left by an earlier pass of the writers can't
            // make a good one fail.
            motivo.clear();
            const std::optional<Estado> e = leoEstado(proveedor, numero);
            if (!e)
                motivo = QStringLiteral("Orden de Compra Inexistente.");
            else if (!r.permitido(*e, usuario))
                motivo = kCambiado;
            return motivo.isEmpty();
        },
        [&] { return r.auditaDespues || audito(); },
        [&] {
            ClsOccabeza cabeza;
            cabeza.setConexionActiva(Gestion());
            // A guarded stamp that touched no row was stamped elsewhere between the read and
            // the write, on an engine that holds no row.
            if (r.escribo(cabeza, proveedor, numero, usuario))
                return true;
            // With an error in the object or the connection motivo stays empty, so the failure
            // isn't presented as another terminal's change.
            if (cabeza.Error().vacio() && !ConexionGestion->Fallo())
                motivo = kCambiado;
            return false;
        },
        [&] { return !r.auditaDespues || audito(); },
    };
    // The event is announced from this hook and not from a writer, so a change that is not
    // registered announces nothing.
    posteo.registrado = [&] {
        AvisosDeEventos::Aviso(QString::fromLatin1(r.evento), TextoAviso(proveedor, numero));
    };
    const bool hecho = PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
    // Shown after Registro has returned and not inside a writer, where the message box would keep
    // the order's row held while it waits for the user.
    if (!motivo.isEmpty())
        avisoAccion(motivo);
    return hecho;
}

// Returns the number of the new order, or nothing when the source can't be read or the posting is
// not registered. Header and lines are loaded before the posting, which then only inserts.
std::optional<QString> CopioOrden(const QString &proveedor, const QString &numero)
{
    DocumentoOrdenCompra d;
    d.accion = QStringLiteral("C");
    if (!d.registro.Leer(proveedor, numero, true))
        return std::nullopt;
    Muestro(d.registro, d.cabecera);
    d.CargoItems();
    // Declared outside the writer because its number is the result returned after the posting.
    Cabecera copia = d.cabecera;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores = {[&] {
        // Starts again from the source header each time the writer runs, so a number given in an
        // earlier pass is not carried over.
        copia = d.cabecera;
        ClsOccabeza nueva;
        if (!InsertoTransitoria(*ConexionGestion, nueva, copia))
            return false;
        // ultimaFila is itself a valid row, hence the <=. Rows not in use are skipped, so gaps in
        // the grid produce no lines.
        for (int f = 0; f <= d.items.ultimaFila; ++f) {
            if (!d.items.EnUso(f))
                continue;
            ClsOcitems item;
            item.setConexionActiva(Gestion());
            // The key comes from the header just inserted, so that insert must come first; DeFila
            // takes the line's data from the source row.
            item.setPROVEEDOR(copia.proveedor);
            item.setNUMERO(copia.Numero());
            DeFila(d.items.filas[std::size_t(f)], item);
            // One line that can't be saved fails the whole writer, so the copy is not reported as
            // made with part of its lines.
            if (!item.Grabar(QStringLiteral("I")))
                return false;
        }
        return true;
    }};
    if (PosteoDocumento::Registro(posteo) != PosteoDocumento::Fin::Registrado)
        return std::nullopt;
    return copia.Numero();
}

} // namespace OrdenesCompra
