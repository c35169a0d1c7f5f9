/*
 * Takes an order document from its checks to its final number, and also discards one. Confirmo
 * runs the refusals first, then the questions that complete the header, and only then writes. A
 * document under the transitory branch, or one being converted, is written inside the taking of
 * its number; any other is written directly. Printing and mail notices come last, once the header
 * holds its final number. Mode, header, items and the header's record all travel in the
 * DocumentoPedido, which these functions change in place.
 */
#include "ConfirmacionPedido.h"

#include "CajaDeTexto.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresionPedido.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace SesionPedidos {

namespace {

const QString kPedido = QStringLiteral("P");

bool esPedido(const Modo &modo)
{
    return modo.letra == kPedido;
}

// The state's name as its combo shows it; empty for no state.
QString nombreEstado(const QString &estado)
{
    if (estado.trimmed().isEmpty())
        return {};
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI041") + estado.trimmed())
        .left(30)
        .trimmed();
}

// The first item whose discount with the header's two goes past the seller's maximum.
int itemSobreElMaximo(const DocumentoPedido &d, double maximo)
{
    // Rows run up to ultimaFila inclusive and may include unused ones, so each is tested before
    // use. The result is an index into the rows, or -1 when none goes over.
    for (int f = 0; f <= d.items.ultimaFila; ++f) {
        if (!d.items.EnUso(f))
            continue;
        const FilaPedido &r = d.items.filas[std::size_t(f)];
        if (r.articulo.trimmed().isEmpty())
            continue;
        // The same chained formula and rounding as ControloItem, repeated here because the
        // header's discounts or the seller may have changed since the item was accepted. Discounts
        // of 20, 10 and 0 combine to 28. Fulfilled items are weighed too.
        const double combinado = RutinasGenerales::RedondeoDecimales(
            100 - (100 - double(r.descuento)) * (100 - d.cabecera.bonificacion1) *
                      (100 - d.cabecera.bonificacion2) / 10000,
            2);
        if (combinado > maximo)
            return f;
    }
    return -1;
}

bool conArticulos(const DocumentoPedido &d)
{
    for (int f = 0; f <= d.items.ultimaFila; ++f)
        if (d.items.EnUso(f) && !d.items.filas[std::size_t(f)].articulo.trimmed().isEmpty())
            return true;
    return false;
}

// The number the user chooses, taken with the renumbering and `confirmo` (what the
// confirmation writes of the header) in one transaction; asked again while the number is used
// or the numbering changed meanwhile. False: nothing of the confirmation was written and the
// document keeps its transitory number.
bool numero(DocumentoPedido &d, const ServiciosConfirmacion &servicios,
            const std::function<bool()> &confirmo)
{
    const Modo &modo = d.modo;
    // A conversion is numbered as an order, while its rows are still stored under the mode's own
    // letter until RenumeroDocumento moves them.
    const QString tipo = d.convirtiendo ? kPedido : modo.letra;
    PedidoNumero pedido;
    pedido.tipo = d.convirtiendo ? QStringLiteral("PD") : modo.menuAuditoria;
    // A transitory document is numbered in the branch its header chose; one opened again, whose
    // choice is not stored, in the working branch.
    const QString elegida = d.cabecera.sucursalElegida.trimmed();
    pedido.sucursal = d.cabecera.sucursal != kSucursalTransitoria ? d.cabecera.sucursal
                      : elegida.isEmpty()                         ? DatosGenerales.Sucursal
                                                                  : elegida;
    pedido.casilla = d.codigoMovimiento.numerador;
    pedido.bloqueado = d.numeroBarrado;
    for (;;) {
        // With no numbering service, or with the dialog cancelled or left without a number, the
        // document stays as it was.
        std::optional<NumeracionSugerida::Eleccion> eleccion =
            servicios.numero ? servicios.numero(pedido) : std::nullopt;
        if (!eleccion || eleccion->numero.trimmed().isEmpty())
            return false;
        const QString nuevo = eleccion->sucursal + eleccion->numero;
        // A taking rolled back leaves the header's record knowing the row as it still stands.
        const RegistroBase::Conocido conocido = d.registro.LoConocido();
        // Inside the taking, confirmo has to run before RenumeroDocumento: it writes the header
        // under the transitory key, and the renumbering then moves that row. If confirmo refuses,
        // nothing is renumbered.
        const NumeracionSugerida::Toma toma = NumeracionSugerida::TomoNumero(
            *eleccion, [&] { return NumeroUsado(tipo, d.cabecera.cliente, nuevo, modo.titulo); },
            [&] { return confirmo() && RenumeroDocumento(d, nuevo); });
        if (toma != NumeracionSugerida::Toma::Tomado)
            d.registro.VuelvoA(conocido);
        switch (toma) {
        case NumeracionSugerida::Toma::Tomado:
            // The header's record follows its row to the new number.
            d.registro.Leer(tipo, d.cabecera.cliente, nuevo, false);
            return true;
        case NumeracionSugerida::Toma::Duplicado:
            Dialogos::MsgBox(
                QStringLiteral("Ya existe un ") +
                    (d.convirtiendo ? QStringLiteral("Pedido") : modo.titulo.chopped(1)) +
                    QStringLiteral(" con ese número"),
                Dialogos::Icono::Informacion, modo.titulo);
            // The next round opens on the branch the user had picked, not on the one first
            // proposed.
            pedido.sucursal = eleccion->sucursal;
            break;
        // Nothing to tell the user here; the loop asks again with the same proposal.
        case NumeracionSugerida::Toma::Cambiado:
            break;
        case NumeracionSugerida::Toma::Falla:
            return false;
        }
    }
}

// The installations' own comments, after the document's; a question cancelled keeps the one
// the document had.
void comentarioInstalacion(Cabecera &c, const QString &titulo)
{
    // Each branch belongs to one installation; elsewhere the header is untouched.
    if (DatosGenerales.NMOD == QLatin1String("KURV")) {
        if (const auto texto =
                Dialogos::InputBox(QStringLiteral("Ingrese el Comentario (Maximo 40 Caracteres)"),
                                   QStringLiteral("Cometario"), c.comentarioKurvel))
            c.comentarioKurvel = texto->left(40);
    } else if (DatosGenerales.NMOD == QLatin1String("SKEW")) {
        // The comment fills exactly the first 80 characters of the filler. A text of "abc" is
        // padded with 77 blanks, so whatever the filler holds from position 80 on keeps its place.
        if (const auto texto = Dialogos::InputBox(QStringLiteral("Ingrese el comentario"), titulo,
                                                  c.filler.left(80).trimmed()))
            c.filler = texto->left(80).leftJustified(80) + c.filler.mid(80);
    }
}

// Sends one notice for a new or a changed order, and a second one when a changed order also has
// another state than it was opened with. Other modes and conversions send none.
void avisos(const DocumentoPedido &d, bool nuevo)
{
    if (!esPedido(d.modo) || d.convirtiendo)
        return;
    // Built after the numbering, so the text carries the final number and not the transitory one.
    const QString texto = TextoAvisoPedido(d.cabecera.cliente, d.cabecera.NroPed());
    FRMMailWinsock::SendMail(nuevo ? QStringLiteral("4050101") : QStringLiteral("4050102"), texto);
    if (nuevo || d.cabecera.estado.trimmed() == d.estadoAlAbrir.trimmed())
        return;
    FRMMailWinsock::SendMail(
        QStringLiteral("4050104"),
        texto + QStringLiteral("\r\n\r\nEstado Anterior = ") + nombreEstado(d.estadoAlAbrir) +
            QStringLiteral("\r\nEstado Actual = ") + nombreEstado(d.cabecera.estado));
}

} // namespace

QString TextoAvisoPedido(const QString &cliente, const QString &nroped)
{
    return QStringLiteral("Cliente: ") + cliente + QStringLiteral("\r\nPedido: ") + nroped;
}

// A Reparo result sends the user back with a tab, a field and, for an item over the maximum, its
// row. Transitoria means that no number was taken. The steps before the write change only the
// document in memory.
Confirmacion Confirmo(DocumentoPedido &d, const ServiciosConfirmacion &servicios)
{
    const Modo &modo = d.modo;
    const bool nuevo = d.accion == QLatin1String("N");
    d.contexto.nuevo = nuevo;
    // The seller's maximum discount as it stands now.
    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    // A seller that cannot be read gets a maximum of 0, and then an item with any positive
    // combined discount is stopped further down.
    d.contexto.hayVendedor = vendedor.Leer(d.cabecera.vendedor, false);
    d.contexto.maximoDescuento = d.contexto.hayVendedor ? vendedor.MAXDESC() : 0;
    d.PreparoTasas();
    // Needs the context filled just above, so the seller has to be read before this check.
    if (const std::optional<QString> foco =
            ControloCabecera(d.cabecera, d.contexto, modo.titulo, true))
        return {FinConfirmacion::Reparo, 0, *foco};
    const int fila = itemSobreElMaximo(d, d.contexto.maximoDescuento);
    if (fila >= 0) {
        Dialogos::MsgBox(QStringLiteral("El Precio Neto del Item ") +
                             d.items.filas[std::size_t(fila)].item +
                             QStringLiteral(" Excede el Maximo Descuento del Vendedor."),
                         Dialogos::Icono::Informacion, modo.titulo);
        return {FinConfirmacion::Reparo, 1, QStringLiteral("Tabla"), fila};
    }
    // A document without items is allowed, but only on an explicit Yes.
    if (!conArticulos(d) &&
        Dialogos::MsgBox(QStringLiteral("No se ha ingresado ningún Item Desea continuar ?"),
                         Dialogos::Icono::Pregunta, modo.titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return {FinConfirmacion::Reparo, 1, QStringLiteral("Tabla")};
    // A code whose copies code has no copy rows would be numbered and stored unprinted.
    if (d.cabecera.sucursal == kSucursalTransitoria && !NumeraConCopias(d))
        return {FinConfirmacion::Reparo, 0, QStringLiteral("COMCodMov")};
    // Customer codes beginning with "99" have their name and address asked for on the document
    // itself.
    if (d.cabecera.cliente.startsWith(QLatin1String("99")) && servicios.ocasional) {
        // The delivery address goes with the document when the company keeps it so.
        const bool conEntrega = DatosGenerales.DomEntrega == QLatin1String("S") ||
                                (DatosGenerales.DomEntrega == QLatin1String("C") &&
                                 d.cliente.CONFENT().trimmed() == QLatin1String("S"));
        servicios.ocasional(conEntrega ? QStringLiteral("CE") : QStringLiteral("C"), d.cabecera);
    }
    // Both comments are asked before any write because they are stored with the header.
    if (servicios.comentario)
        d.cabecera.comentario = servicios.comentario(d.cabecera.comentario);
    comentarioInstalacion(d.cabecera, modo.titulo);
    // Only defined here. It runs either inside the taking of the number or directly, never both,
    // so the header is written once per number tried.
    const auto confirmo = [&] {
        return GraboCabeza(Gestion(), d.registro, QStringLiteral("M"), d.cabecera, modo, nuevo);
    };
    // A document still under its transitory number is written as confirmed only with the number
    // it takes, once the user has chosen it: while the dialog is open nobody else sees it
    // confirmed, and a number given up leaves it as it was.
    if (d.cabecera.sucursal == kSucursalTransitoria || d.convirtiendo) {
        if (!numero(d, servicios, confirmo))
            return {FinConfirmacion::Transitoria, 0, {}};
    } else if (!confirmo()) {
        // The write was refused, so there is no field to point at.
        return {FinConfirmacion::Reparo, 0, {}};
    }
    // Printing waits for the write, when number and header are settled. A conversion is not
    // printed.
    if (!d.convirtiendo && servicios.imprimo)
        servicios.imprimo(d);
    avisos(d, nuevo);
    return {FinConfirmacion::Confirmada, 0, {}};
}

bool NumeroUsado(const QString &tipo, const QString &cliente, const QString &nroped,
                 const QString &titulo)
{
    // When the table cannot be held the number counts as used, so a number whose check could not
    // be made is not taken as free.
    if (!RutinasBaseDatos::SostengoTablas(Gestion(), {QStringLiteral("PDCABEZA")}, titulo))
        return true;
    Recordset rst;
    return RutinasBaseDatos::LeoEnGrabacion(
               rst,
               QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ? AND "
                              "NROPED = ?"),
               {RutinasBaseDatos::ValorTexto(tipo), RutinasBaseDatos::ValorTexto(cliente),
                RutinasBaseDatos::ValorTexto(nroped)},
               Gestion(), titulo) != 0;
}

// Moves header and items to the new number and, in a conversion, to type "P". It does not open a
// transaction itself: a failure halfway must be undone by the caller.
bool RenumeroDocumento(DocumentoPedido &d, const QString &nuevo)
{
    using RutinasBaseDatos::ValorTexto;
    const QString titulo = QStringLiteral("Actualizando Número");
    const QString tipo = d.convirtiendo ? kPedido : d.modo.letra;
    // Both statements share this list, so their placeholders must keep one order: new number and
    // type first, then the old type, customer and old number that find the rows.
    const QVariantList valores{ValorTexto(nuevo), ValorTexto(tipo), ValorTexto(d.modo.letra),
                               ValorTexto(d.cabecera.cliente), ValorTexto(d.cabecera.NroPed())};
    if (!RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE PDCABEZA SET NROPED = ?, TIPO = ? WHERE TIPO = ? AND "
                           "CLIENTE = ? AND NROPED = ?"),
            valores, Gestion(), titulo) ||
        !RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDITEMS SET NROPED = ?, TIPO = ? WHERE TIPO = ? AND "
                           "CLIENTE = ? AND NROPED = ?"),
            valores, Gestion(), titulo))
        return false;
    // Runs after the items have moved, so it searches by the new type and number. Items that
    // already carry an NPI keep it.
    if (DatosGenerales.NMOD == QLatin1String("ZAPU") &&
        !RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDITEMS SET NPI = ? WHERE TIPO = ? AND CLIENTE = ? AND "
                           "NROPED = ? AND NPI IS NULL"),
            {ValorTexto(nuevo), ValorTexto(tipo), ValorTexto(d.cabecera.cliente),
             ValorTexto(nuevo)},
            Gestion(), QStringLiteral("Actualizando NPI en Items")))
        return false;
    // The header changes only after the statements, since NroPed() had to give the old key until
    // now. The first four characters are the branch: "00010000123" splits into "0001" and
    // "0000123".
    d.cabecera.sucursal = nuevo.left(4);
    d.cabecera.numero = nuevo.mid(4);
    return true;
}

bool BorroDocumento(const Modo &modo, const QString &cliente, const QString &nroped)
{
    using RutinasBaseDatos::ValorTexto;
    // An order that points to this document through PEDREM is released before the delete. If that
    // fails, the document is not deleted.
    if (modo.letra == QLatin1String("R") &&
        !RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDCABEZA SET PEDREM = NULL WHERE TIPO = 'P' AND CLIENTE = ? "
                           "AND PEDREM = ?"),
            {ValorTexto(cliente), ValorTexto(nroped)}, Gestion(),
            QStringLiteral("Actualizando Pedido")))
        return false;
    ClsPdcabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    return cabeza.Eliminar(modo.letra, cliente, nroped);
}

bool ConfirmoDescarte(const Modo &modo)
{
    // The last letter of the title is dropped to make it singular, as "Pedidos" becomes "Pedido".
    // No is the default answer.
    return Dialogos::MsgBox(QStringLiteral("¿Descarta el ") + modo.titulo.chopped(1) +
                                QStringLiteral(" en curso? Se borrará con sus items."),
                            Dialogos::Icono::Pregunta, modo.titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// Does not ask; ConfirmoDescarte is the separate question. The release in BorroDocumento and its
// delete go to the posting as a single writer, so they succeed or fail as one step.
bool DescartoDocumento(DocumentoPedido &d)
{
    // Copies, so that the delete and the notice name the same document whatever happens to d
    // meanwhile.
    const QString cliente = d.cabecera.cliente;
    const QString nroped = d.cabecera.NroPed();
    const Modo modo = d.modo;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = modo.titulo;
    posteo.escritores = {[&] { return BorroDocumento(modo, cliente, nroped); }};
    // The notice is kept out of the writers, and only orders send it.
    posteo.registrado = [&] {
        if (esPedido(modo))
            FRMMailWinsock::SendMail(QStringLiteral("4050103"), TextoAvisoPedido(cliente, nroped));
    };
    return PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
}

} // namespace SesionPedidos
