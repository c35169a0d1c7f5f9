/*
 * Carries out the operations on stored order documents and builds the menus that offer them. Every
 * operation is a list of writers run in one posting, so its changes are registered together or not
 * at all. Deleting, voiding, restoring and fulfilling a whole document share opero, which reads
 * the header again before writing; the item operations, the sort and the copy build their own
 * posting. For a delivery note, deleting and voiding go through ReviertoRemito first, which undoes
 * its goods movement while the voucher can still be found. The letter in modo tells the kinds
 * apart: "P" orders, "R" delivery notes, "E" quotations.
 */
#include "OperacionesPedido.h"

#include "Auditoria.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "Conexiones.h"
#include "ConfirmacionPedido.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelStock.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <functional>
#include <optional>
#include <vector>

namespace SesionPedidos {

namespace {

using RutinasBaseDatos::ValorTexto;

// Names the header table both in the audit rows and as the table held while a copy takes its
// number.
const QString kTablaCabeza = QStringLiteral("PDCABEZA");

// The title without its last letter, as "Remitos" gives "Remito". It works for titles whose plural
// adds one letter, and the title must not be empty, since chopped needs at least that one
// character.
QString singular(const Modo &modo)
{
    return modo.titulo.chopped(1);
}

void aviso(const QString &texto, const Modo &modo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, modo.titulo);
}

// Reads rows on the management connection from within a posting. No value means the read failed,
// an empty vector means it found nothing; callers that treat the two differently must test the
// optional before the vector.
std::optional<std::vector<QVariantMap>> filas(const QString &sentencia, const QVariantList &valores,
                                              const QString &titulo)
{
    return RutinasBaseDatos::FilasEnGrabacion(sentencia, valores, *ConexionGestion, titulo);
}

// The header as it stands, held until the posting ends; nothing when it is gone.
std::optional<CabezaOperacion> leoCabeza(const Modo &modo, const QString &cliente,
                                         const QString &nroped)
{
    // The locking clause depends on the database type and goes at the very end of the statement.
    // The three values follow the order of the question marks: kind, customer, number.
    const auto leidas = filas(
        QStringLiteral("SELECT CLIENTE, NROPED, CODIGO, PEDREM, FACTURA, USRANULACION, ESTADO, "
                       "FECEMISION FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?") +
            Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
        {ValorTexto(modo.letra), ValorTexto(cliente), ValorTexto(nroped)}, modo.titulo);
    if (!leidas || leidas->empty())
        return std::nullopt;
    const QVariantMap &f = leidas->front();
    // Trimmed, so that the isEmpty tests on the voiding user, the invoice and the order number
    // hold for columns filled with blanks.
    const auto t = [&f](const char *c) { return f.value(QLatin1String(c)).toString().trimmed(); };
    // Filled by position: the order here must follow the declaration of CabezaOperacion, because
    // swapped text fields would still compile.
    return CabezaOperacion{t("CLIENTE"), t("NROPED"),
                           t("CODIGO"),  t("PEDREM"),
                           t("FACTURA"), t("USRANULACION"),
                           t("ESTADO"),  f.value(QStringLiteral("FECEMISION")).toDate()};
}

// The goods voucher of a delivery note: its date, code and number, and the letter its header
// has ("X" without one).
struct ClaveRemito
{
    // SQL text with question marks, which valores fills in the same order. The pair travels
    // together, so one key serves to read the lines, to reverse the stock and to take the voucher
    // down.
    QString condicion;
    QVariantList valores;
};
ClaveRemito claveRemito(const CabezaOperacion &c)
{
    // The letter is not in the order header, so it is looked up by the other three parts of the
    // key and then added as the fourth.
    const auto letras =
        filas(QStringLiteral("SELECT LETRA FROM ITCABEZA WHERE FECEMISION = ? "
                             "AND CODMOV = ? AND NROCOMP = ?"),
              {c.emision, ValorTexto(c.codigo), ValorTexto(c.nroped)}, QStringLiteral("Remitos"));
    const QString letra = letras && !letras->empty()
                              ? letras->front().value(QStringLiteral("LETRA")).toString()
                              : QStringLiteral("X");
    return {QStringLiteral("FECEMISION = ? AND CODMOV = ? AND NROCOMP = ? AND LETRA = ?"),
            {c.emision, ValorTexto(c.codigo), ValorTexto(c.nroped), ValorTexto(letra)}};
}

// The production vouchers the delivery note generated, each by its key; nothing when they
// could not be read (told).
std::optional<std::vector<ClaveRemito>> clavesProduccion(const CabezaOperacion &c)
{
    // The vouchers point back to the note through NROREF, which holds the last 8 characters of its
    // number: "000100001234" is looked for as "00001234". They share the note's date and have the
    // letter X and one of the two kit codes.
    const auto cabezas = filas(
        QStringLiteral("SELECT FECEMISION, CODMOV, NROCOMP, LETRA FROM ITCABEZA WHERE FECEMISION "
                       "= ? AND CODMOV IN (?, ?) AND LETRA = 'X' AND NROREF = ? ORDER BY CODMOV, "
                       "NROCOMP"),
        {c.emision, ValorTexto(DatosGenerales.SalidaKit), ValorTexto(DatosGenerales.EntradaKit),
         ValorTexto(c.nroped.right(8))},
        QStringLiteral("Remitos"));
    if (!cabezas)
        return std::nullopt;
    std::vector<ClaveRemito> claves;
    // The values go into the key just as they were read, so the condition meets the same row
    // again.
    for (const QVariantMap &f : *cabezas)
        claves.push_back({QStringLiteral("FECEMISION = ? AND CODMOV = ? AND NROCOMP = ? AND "
                                         "LETRA = ?"),
                          {f.value(QStringLiteral("FECEMISION")), f.value(QStringLiteral("CODMOV")),
                           f.value(QStringLiteral("NROCOMP")), f.value(QStringLiteral("LETRA"))}});
    return claves;
}

// The goods voucher's line given back to the order it came from: to its item, or without one
// to the order's items of its article, each taking what it delivered, first to last, so that
// the quantity goes back once and no item goes below 0.
bool actualizaPedido(const CabezaOperacion &c, const QVariantMap &linea)
{
    // When invoicing works only against orders, the invoiced columns are left alone below and just
    // the delivered ones go back.
    const bool contraPedidos = DatosGenerales.FacSoloPedidos == QLatin1String("S");
    const bool talles = ConexionGestion->Talle;
    const QString titulo = QStringLiteral("Actualiza Items Pedidos");
    const QString itemPedido = linea.value(QStringLiteral("ITEMPED")).toString().trimmed();
    // In the delivery note's header pedrem is the number of the order it came from, and the order
    // is always of kind "P" under the same customer.
    QString sentencia =
        QStringLiteral("SELECT * FROM PDITEMS WHERE TIPO = 'P' AND CLIENTE = ? AND NROPED = ?");
    QVariantList valores{ValorTexto(c.cliente), ValorTexto(c.pedrem)};
    if (itemPedido.isEmpty()) {
        // The fixed order by item decides which item gives back first when several have the same
        // article.
        sentencia += QStringLiteral(" AND ARTICULO = ? ORDER BY ITEM");
        valores << linea.value(QStringLiteral("ARTICULO"));
    } else {
        sentencia += QStringLiteral(" AND ITEM = ?");
        valores << ValorTexto(itemPedido);
    }
    const auto items = filas(sentencia, valores, titulo);
    if (!items)
        return false;
    // What is left to give back, per column pair: delivered, and invoiced beside it.
    struct Par
    {
        QString remitido, facturado;
        double resto;
    };
    // Units, packages and sizes are given back independently, each pair with its own remainder.
    // The remainders live outside the item loop, so what one item takes is no longer there for the
    // next.
    std::vector<Par> pares{{QStringLiteral("CANTREM"), QStringLiteral("CANTFAC"),
                            linea.value(QStringLiteral("UNIDADES")).toDouble()},
                           {QStringLiteral("BULTREM"), QStringLiteral("BULTFAC"),
                            linea.value(QStringLiteral("BULTOS")).toDouble()}};
    if (talles)
        for (int t = 0; t < 15; ++t) {
            // Size columns carry a two-digit suffix from 00 to 14: size 3 uses CANTREMT03,
            // CANTFACT03 and CANTALLE03.
            const QString n = QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0'));
            pares.push_back({QStringLiteral("CANTREMT") + n, QStringLiteral("CANTFACT") + n,
                             linea.value(QStringLiteral("CANTALLE") + n).toDouble()});
        }
    const qint16 decimales = DatosGenerales.DecimalCantidades;
    for (const QVariantMap &item : *items) {
        QStringList columnas;
        QVariantList nuevos;
        for (Par &p : pares) {
            const double remitido = item.value(p.remitido).toDouble();
            // An item gives back at most what it has delivered, and a negative delivered quantity
            // counts as 0. With 10 to give back and items that delivered 4 and 8, the first takes
            // 4 and ends at 0, the second takes the other 6 and ends at 2.
            const double dado = std::min(p.resto, std::max(remitido, 0.0));
            if (dado <= 0)
                continue;
            // Rounded after each subtraction, so that a tiny leftover of the floating point
            // arithmetic is not given to the next item.
            p.resto = RutinasGenerales::RedondeoDecimales(p.resto - dado, decimales);
            columnas << p.remitido + QStringLiteral(" = ?");
            nuevos << RutinasGenerales::RedondeoDecimales(remitido - dado, decimales);
            // The invoiced quantity goes down by what was taken from the delivered one, but stops
            // at 0: invoiced 3 with 4 given back becomes 0, not -1.
            if (!contraPedidos) {
                const double facturado = item.value(p.facturado).toDouble();
                columnas << p.facturado + QStringLiteral(" = ?");
                nuevos << RutinasGenerales::RedondeoDecimales(std::max(facturado - dado, 0.0),
                                                              decimales);
            }
        }
        // Nothing to change in this item; without this the UPDATE would have an empty SET list and
        // fail.
        if (columnas.isEmpty())
            continue;
        // The key values come after all the new ones, because the WHERE follows the SET list and
        // the question marks are filled by position.
        nuevos << ValorTexto(c.cliente) << ValorTexto(c.pedrem)
               << item.value(QStringLiteral("ITEM"));
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE PDITEMS SET ") + columnas.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE TIPO = 'P' AND CLIENTE = ? AND NROPED = ? AND ITEM = ?"),
                nuevos, *ConexionGestion, titulo))
            return false;
    }
    return true;
}

// One operation on the document in one posting: its header read again held (gone: told), the
// refusal `rechazo` gives for it as it stands now, the writes, the audit row, and the notice
// once committed.
bool opero(const Modo &modo, const QString &cliente, const QString &nroped,
           const std::function<QString(const CabezaOperacion &)> &rechazo,
           const std::function<bool(const CabezaOperacion &)> &escribo, const QString &operacion,
           const QString &tablaAuditoria, const QString &evento, const QString &textoEvento,
           const std::function<QStringList()> &articulos = {})
{
    // Both are shared by the writers and the code after the posting: the first writer fills them,
    // the second writes from leida, and motivo tells at the end whether the operation was refused.
    std::optional<CabezaOperacion> leida;
    QString motivo;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = modo.titulo;
    posteo.articulos = articulos;
    // The order matters: the second writer dereferences leida without a test, so it relies on the
    // first having returned true. The refusal is judged on the header just read and held, not on
    // what the grid showed when the user chose the operation.
    posteo.escritores = {[&] {
                             motivo.clear();
                             // An empty text from rechazo means there is no objection; any other
                             // text makes this writer return false, which ends the posting with
                             // nothing written.
                             leida = leoCabeza(modo, cliente, nroped);
                             if (!leida)
                                 motivo = QStringLiteral("El ") + singular(modo) +
                                          QLatin1Char(' ') + nroped +
                                          QStringLiteral(" ya no existe.");
                             else if (rechazo)
                                 motivo = rechazo(*leida);
                             return motivo.isEmpty();
                         },
                         [&] { return escribo(*leida); },
                         [&] {
                             // The audit key is the customer and the number joined without a
                             // separator. Being a writer of the same posting, the row is recorded
                             // along with the operation it describes.
                             RutinasSarvel::GraboAuditoria(modo.menuAuditoria, operacion,
                                                           cliente + nroped, {}, tablaAuditoria);
                             return true;
                         }};
    // An operation without a notice passes an empty event code, as deleting a quotation does.
    posteo.registrado = [&] {
        if (!evento.isEmpty())
            FRMMailWinsock::SendMail(evento, textoEvento);
    };
    const bool hecho = PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
    // Told after the posting has ended, so that the header is not kept held while the message box
    // waits for the user.
    if (!motivo.isEmpty())
        aviso(motivo, modo);
    return hecho;
}

// The body of the notices: the customer on one line, then the document under the label given and
// its number.
QString texto(const QString &cliente, const QString &documento, const QString &nroped)
{
    return QStringLiteral("Cliente: ") + cliente + QStringLiteral("\r\n") + documento +
           QStringLiteral(": ") + nroped;
}

// The refusal for a voided document, empty when it is not voided, in the form opero expects.
// Deleting and fulfilling share it.
QString anulado(const Modo &modo, const CabezaOperacion &c)
{
    return c.usuarioAnulacion.isEmpty()
               ? QString()
               : QStringLiteral("El ") + singular(modo) + QLatin1Char(' ') + c.nroped +
                     QStringLiteral(" está Anulado, No se puede eliminar.");
}

} // namespace

// Takes back the goods movement of a delivery note; other kinds succeed at once, so callers can
// chain it for any document. It must run as part of a posting and before the document itself is
// erased or marked. A false from any step stops the rest and is passed up for the posting to undo
// what was written.
bool ReviertoRemito(const Modo &modo, const CabezaOperacion &c, bool anulo)
{
    if (modo.letra != QLatin1String("R"))
        return true;
    // The voucher type is the two characters from index 15 of the code's table entry. When the
    // entry is too short to have them the type counts as "RE", and only "RP" with an order number
    // gives quantities back to an order.
    const QString tipo =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigo).mid(15, 2);
    const ClaveRemito remito = claveRemito(c);
    if ((tipo.isEmpty() ? QStringLiteral("RE") : tipo) == QLatin1String("RP") &&
        !c.pedrem.isEmpty()) {
        // The lines are read while the voucher still exists; the call that takes it down comes
        // further on.
        const auto lineas = filas(QStringLiteral("SELECT * FROM ITITEMS WHERE ") +
                                      remito.condicion + QStringLiteral(" ORDER BY ITEM"),
                                  remito.valores, modo.titulo);
        if (!lineas)
            return false;
        for (const QVariantMap &l : *lineas)
            if (!actualizaPedido(c, l))
                return false;
    }
    // The chain stops at the first failure and its order counts. The serial numbers that left with
    // this note are cleared of their exit and customer, then the stock is reversed, and the
    // voucher is taken down last, under the same key the reversal used. The anulo flag changes
    // just this last step.
    if (!RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE NROSERIE SET FECSALIDA = NULL, COMSALIDA = NULL, CLIENTE = "
                           "NULL, RAZSOCCLI = NULL WHERE FECSALIDA = ? AND COMSALIDA = ? AND "
                           "CLIENTE = ?"),
            {c.emision, ValorTexto(c.nroped), ValorTexto(c.cliente)}, *ConexionGestion,
            QStringLiteral("En Numeros de Serie")) ||
        !RutinasSarvel::ReviertoStockComprobante(remito.condicion, remito.valores, modo.titulo) ||
        !RutinasSarvel::BajaComprobanteStock(remito.condicion, remito.valores, anulo, !anulo))
        return false;
    // With no exit code for kits there are no production vouchers to look for, and the work is
    // done.
    if (DatosGenerales.SalidaKit.trimmed().isEmpty())
        return true;
    // The production vouchers go in both modes.
    const auto produccion = clavesProduccion(c);
    // A failed read stops the operation; an empty list is normal and falls through the loop to
    // success.
    if (!produccion)
        return false;
    for (const ClaveRemito &p : *produccion)
        if (!RutinasSarvel::ReviertoStockComprobante(p.condicion, p.valores, modo.titulo) ||
            !RutinasSarvel::BajaComprobanteStock(p.condicion, p.valores, false, false))
            return false;
    return true;
}

// The articles the operation will touch, handed to the posting through its articulos hook. Other
// kinds of document move no goods here and give an empty list.
QStringList ArticulosRemito(const Modo &modo, const CabezaOperacion &c)
{
    if (modo.letra != QLatin1String("R"))
        return {};
    // The note's own voucher and the production vouchers it generated.
    Recordset rst;
    // UNION drops duplicates, so an article found both in the note and in a production voucher
    // comes once, and ORDER BY 1 sorts the joined result by article. The second half repeats the
    // key that clavesProduccion uses; the two must change together.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ARTICULO FROM ITITEMS WHERE FECEMISION = ? AND CODMOV = ? AND "
                       "NROCOMP = ? UNION SELECT I.ARTICULO FROM ITITEMS I INNER JOIN ITCABEZA C "
                       "ON I.FECEMISION = C.FECEMISION AND I.CODMOV = C.CODMOV AND I.NROCOMP = "
                       "C.NROCOMP AND I.LETRA = C.LETRA WHERE C.FECEMISION = ? AND C.CODMOV IN "
                       "(?, ?) AND C.LETRA = 'X' AND C.NROREF = ? ORDER BY 1"),
        {c.emision, ValorTexto(c.codigo), ValorTexto(c.nroped), c.emision,
         ValorTexto(DatosGenerales.SalidaKit), ValorTexto(DatosGenerales.EntradaKit),
         ValorTexto(c.nroped.right(8))},
        0, 0, Gestion());
    QStringList articulos;
    for (; !rst.Eof(); rst.MoveNext())
        articulos << rst.Texto(QStringLiteral("ARTICULO"));
    return articulos;
}

// Builds the header grid's menu for the current row. An option can be hidden by the kind of
// document or the installation, and disabled by the row's state or the user's locks.
std::vector<MenuABM::Opcion> MenuCabecera(const Modo &modo, const FilaMenu &fila,
                                          const ContextoMenu &contexto)
{
    // Positions count from 1 and an "S" locks the option: libre(3) looks at index 2. A string
    // shorter than the position yields an empty text, which counts as free.
    const auto libre = [&contexto](int posicion) {
        return contexto.bloqueos.mid(posicion - 1, 1) != QLatin1String("S");
    };
    const bool remitos = modo.letra == QLatin1String("R");
    // There is a current row and it is not voided; most changes to a document ask for this.
    const bool vigente = fila.actual && fila.usuarioAnulacion.trimmed().isEmpty();
    const QString nmod = DatosGenerales.NMOD;
    const bool archivo = modo.letra == QLatin1String("P") &&
                         (nmod == QLatin1String("DAST") || nmod == QLatin1String("NESK"));
    // The titles are decoded as UTF-8 because some have accented letters, which a Latin-1
    // conversion would garble.
    const auto item = [](const char *titulo, bool visible, bool habilitado) {
        return MenuABM::Opcion{QString::fromUtf8(titulo), visible, habilitado};
    };
    const auto separador = [](bool visible = true) {
        return MenuABM::Opcion{{}, visible, true, true};
    };
    // A locked position 3 does not disable the third entry but turns it into "Consultar". An
    // invoiced delivery note cannot be voided, which AnuloDocumento checks again on the held
    // header. "Desanular" compares the voiding user with the first 8 characters of the current
    // one, so "administrador" is matched as "administ".
    std::vector<MenuABM::Opcion> m{
        item("Nuevo", true, !remitos),
        item("Eliminar", true, vigente),
        item(libre(3) ? "Modificar" : "Consultar", true, fila.actual),
        item("Copiar", !remitos, vigente && libre(1)),
        item("Convertir en Pedido", modo.letra == QLatin1String("E"), vigente),
        item("Reimprimir", !remitos, vigente && libre(32)),
        separador(),
        item("Anular", true,
             vigente && libre(29) && !(remitos && !fila.factura.trimmed().isEmpty())),
        item("Desanular", !remitos,
             fila.actual && !fila.usuarioAnulacion.trimmed().isEmpty() &&
                 fila.usuarioAnulacion.trimmed() == contexto.usuario.left(8).trimmed()),
        item("Dar por Cumplido", !remitos || nmod == QLatin1String("HOLV"), vigente && libre(25)),
        separador(),
        item("Mostrar Items", true, true),
        item("No Mostrar Items Cumplidos", true, true),
        item("Imagenes o Adjuntos", true, fila.actual),
        separador(archivo),
        item(nmod == QLatin1String("NESK") ? "Actualizar Según Archivo" : "Nuevo Según Archivo",
             archivo, true),
    };
    // These indexes count the separators too: 11 is "Mostrar Items" and 12 "No Mostrar Items
    // Cumplidos". An entry added or removed above them shifts both.
    m[11].marcado = contexto.mostrarItems;
    m[12].marcado = contexto.ocultarCumplidos;
    return m;
}

std::vector<MenuABM::Opcion> MenuItemsConsulta(const Modo &modo, bool itemActual, bool cumplido,
                                               bool anulado, const QString &bloqueos)
{
    if (modo.letra == QLatin1String("R"))
        return {};
    // Index 24 is position 25, the same lock that governs "Dar por Cumplido" in MenuCabecera.
    const bool cumple = bloqueos.mid(24, 1) != QLatin1String("S");
    return {
        {QStringLiteral("Nuevo"), false, false},
        {QStringLiteral("Eliminar"), true, itemActual},
        {QStringLiteral("Eliminar Todo"), true, itemActual},
        {{}, true, true, true},
        {QStringLiteral("Dar por Cumplido"), true, itemActual && cumple && !anulado && !cumplido}};
}

// The menu of the items while the document is open. In a delivery note the entries that add,
// delete or sort rows are disabled, since its items follow the goods already moved; "Modificar"
// depends just on standing on an item.
std::vector<MenuABM::Opcion> MenuItems(const Modo &modo, bool itemActual, bool editable)
{
    const bool remitos = modo.letra == QLatin1String("R");
    return {
        {QStringLiteral("Nuevo"), true, !itemActual && !remitos},
        {QStringLiteral("Eliminar"), true, itemActual && !remitos && editable},
        {QStringLiteral("Modificar"), true, itemActual},
        {QStringLiteral("Eliminar Todo"), true, !remitos && editable},
        {QStringLiteral("Imagenes o Adjuntos"), DatosGenerales.NMOD == QLatin1String("DAST"), true},
        {{}, true, true, true},
        {QStringLiteral("Ordenar Por Artículo"), true, !remitos && editable},
        {{}, true, true, true},
        {QStringLiteral("Nuevo Según Archivo Excel"), true, false},
        {QStringLiteral("Nuevo Según Archivo de Texto"), true, false}};
}

// Deletes the document with its items, after returning the goods when it is a delivery note. The
// state control comes before the posting, and a refusal there leaves everything untouched.
bool EliminoDocumento(const Modo &modo, const QString &cliente, const QString &nroped)
{
    if (!ControlaEstado(QStringLiteral("E"), modo, cliente, nroped))
        return false;
    const bool pedido = modo.letra == QLatin1String("P");
    // This early reading serves just to list the articles; the writers use the header that opero
    // reads again. If it finds nothing, the customer and number remain as the key and opero tells
    // that the document is gone.
    CabezaOperacion antes{cliente, nroped, {}, {}, {}, {}, {}, {}};
    if (const auto leida = leoCabeza(modo, cliente, nroped))
        antes = *leida;
    return opero(
        modo, cliente, nroped, [&modo](const CabezaOperacion &c) { return anulado(modo, c); },
        [&modo](const CabezaOperacion &c) {
            // The goods go first: the reversal needs the header's data and voucher, and && keeps
            // the document if it fails.
            return ReviertoRemito(modo, c, false) && BorroDocumento(modo, c.cliente, c.nroped);
        },
        QStringLiteral("E"), kTablaCabeza, pedido ? QStringLiteral("4050103") : QString(),
        texto(cliente, QStringLiteral("Pedido"), nroped),
        [&modo, antes] { return ArticulosRemito(modo, antes); });
}

// Marks the document as voided instead of erasing it. The steps match those of EliminoDocumento,
// but ReviertoRemito receives true and the header stays, so that DesAnuloDocumento can later
// restore an order or quotation.
bool AnuloDocumento(const Modo &modo, const QString &cliente, const QString &nroped)
{
    const bool remito = modo.letra == QLatin1String("R");
    CabezaOperacion antes{cliente, nroped, {}, {}, {}, {}, {}, {}};
    if (const auto leida = leoCabeza(modo, cliente, nroped))
        antes = *leida;
    return opero(
        modo, cliente, nroped,
        [&modo, remito](const CabezaOperacion &c) -> QString {
            // Voiding twice is refused here: a second pass over a delivery note would give its
            // goods back again.
            if (!c.usuarioAnulacion.isEmpty())
                return QStringLiteral("El ") + singular(modo) + QLatin1Char(' ') + c.nroped +
                       QStringLiteral(" ya está Anulado.");
            // A delivery note invoiced meanwhile keeps its goods.
            if (remito && !c.factura.isEmpty())
                return QStringLiteral("El Remito ") + c.nroped +
                       QStringLiteral(" ya fue facturado, No se puede anular.");
            return QString();
        },
        [&modo](const CabezaOperacion &c) {
            // The header object works on the management connection, and voids after the goods have
            // been reverted.
            ClsPdcabeza cabeza;
            cabeza.setConexionActiva(Gestion());
            return ReviertoRemito(modo, c, true) && cabeza.Anular(modo.letra, c.cliente, c.nroped);
        },
        QStringLiteral("A"), kTablaCabeza,
        remito                             ? QStringLiteral("4060105")
        : modo.letra == QLatin1String("P") ? QStringLiteral("4050105")
                                           : QString(),
        texto(cliente, remito ? QStringLiteral("Remito") : QStringLiteral("Pedido"), nroped),
        [&modo, antes] { return ArticulosRemito(modo, antes); });
}

// Lifts the voiding mark. It moves no goods, in keeping with MenuCabecera, which hides the option
// for delivery notes.
bool DesAnuloDocumento(const Modo &modo, const QString &cliente, const QString &nroped,
                       const QString &usuario)
{
    return opero(
        modo, cliente, nroped,
        [&usuario](const CabezaOperacion &c) -> QString {
            // A document that is not voided gets the same refusal, as it has no voiding user to
            // compare.
            return !c.usuarioAnulacion.isEmpty() && c.usuarioAnulacion == usuario.trimmed()
                       ? QString()
                       : QStringLiteral("Sólo el usuario que lo anuló puede desanularlo.");
        },
        [&modo](const CabezaOperacion &c) {
            ClsPdcabeza cabeza;
            cabeza.setConexionActiva(Gestion());
            return cabeza.DesAnular(modo.letra, c.cliente, c.nroped);
        },
        QStringLiteral("S"), kTablaCabeza,
        modo.letra == QLatin1String("P") ? QStringLiteral("4050109") : QString(),
        texto(cliente, QStringLiteral("Pedido"), nroped));
}

// Marks all the items of the document as fulfilled with one statement. The header is read and held
// for the check but not changed, which is why the audit row names PDITEMS.
bool DoyCumplidoDocumento(const Modo &modo, const QString &cliente, const QString &nroped)
{
    return opero(
        modo, cliente, nroped, [&modo](const CabezaOperacion &c) { return anulado(modo, c); },
        [&modo](const CabezaOperacion &c) {
            return RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE PDITEMS SET CUMPLIDO = 'S' WHERE TIPO = ? AND CLIENTE = ? "
                               "AND NROPED = ?"),
                {ValorTexto(modo.letra), ValorTexto(c.cliente), ValorTexto(c.nroped)},
                *ConexionGestion, QStringLiteral("Dar por Cumplido"));
        },
        QStringLiteral("C"), QStringLiteral("PDITEMS"),
        modo.letra == QLatin1String("P") ? QStringLiteral("4050113") : QString(),
        texto(cliente, QStringLiteral("Pedido"), nroped));
}

// Deletes the given items, or all of them when the list is empty, so a caller with nothing
// selected must not call it. The header stays in either case.
bool EliminoItemsDocumento(const Modo &modo, const QString &cliente, const QString &nroped,
                           const QStringList &items)
{
    if (!ControlaEstado(QStringLiteral("E"), modo, cliente, nroped))
        return false;
    const QVariantList documento{ValorTexto(modo.letra), ValorTexto(cliente), ValorTexto(nroped)};
    // Used as it is to delete every item, and with the item condition added to delete one; the
    // item's value then goes after the three of the document.
    const QString del =
        QStringLiteral("DELETE FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?");
    PosteoDocumento::Posteo posteo;
    posteo.titulo = modo.titulo;
    posteo.escritores = {
        [&] {
            // One audit row for the whole call: its key ends in "**" when all the items go,
            // otherwise in the first item of the list.
            RutinasSarvel::GraboAuditoria(
                modo.menuAuditoria, QStringLiteral("E"),
                cliente + nroped + (items.isEmpty() ? QStringLiteral("**") : items.first()), {},
                QStringLiteral("PDITEMS"));
            return true;
        },
        [&] {
            if (items.isEmpty())
                return RutinasBaseDatos::EjecutoSentencia(del, documento, *ConexionGestion,
                                                          modo.titulo);
            for (const QString &item : items)
                if (!RutinasBaseDatos::EjecutoSentencia(del + QStringLiteral(" AND ITEM = ?"),
                                                        documento + QVariantList{ValorTexto(item)},
                                                        *ConexionGestion, modo.titulo))
                    return false;
            return true;
        }};
    return PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
}

bool DoyCumplidoItems(const Modo &modo, const QString &cliente, const QString &nroped,
                      const QStringList &items)
{
    // Here an empty list does nothing, unlike in EliminoItemsDocumento, where it stands for all
    // the items.
    if (items.isEmpty())
        return false;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = modo.titulo;
    posteo.escritores = {[&] {
        // All the items are marked in one posting, each with its own audit row; if one cannot be
        // updated the writer returns false and none is kept.
        for (const QString &item : items) {
            if (!RutinasBaseDatos::EjecutoUnRegistro(
                    QStringLiteral("UPDATE PDITEMS SET CUMPLIDO = 'S' WHERE TIPO = ? AND CLIENTE "
                                   "= ? AND NROPED = ? AND ITEM = ?"),
                    {ValorTexto(modo.letra), ValorTexto(cliente), ValorTexto(nroped),
                     ValorTexto(item)},
                    *ConexionGestion, QStringLiteral("Dar por Cumplido Item Orden de Compra")))
                return false;
            RutinasSarvel::GraboAuditoria(QStringLiteral("PD"), QStringLiteral("C"),
                                          cliente + nroped + item, QStringLiteral("Cumplido=S"),
                                          QStringLiteral("PDITEMS"));
        }
        return true;
    }};
    // One notice for the whole list, sent after the items are registered.
    posteo.registrado = [&] {
        FRMMailWinsock::SendMail(QStringLiteral("4050113"),
                                 texto(cliente, QStringLiteral("Pedido"), nroped));
    };
    return PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
}

// Renumbers the items by article. The number is part of each item's key, so the rows are updated
// one by one under their old number. For 001 = "Z" and 002 = "A", the first pass gives A 501 and Z
// 502, the second A 001 and Z 002.
bool OrdenoItems(const Modo &modo, const QString &cliente, const QString &nroped)
{
    const QVariantList documento{ValorTexto(modo.letra), ValorTexto(cliente), ValorTexto(nroped)};
    const QString delDocumento =
        QStringLiteral(" FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?");
    bool movidos = false;
    const QString titulo = QStringLiteral("Actualizando Items");
    // Two passes, so that no number meets one still in use: 501 and up (a document holds 400 at
    // most) in the articles' order, then 001 and up in that order.
    const auto numero = [&](const QString &orden, int desde) {
        // The rows are all read before the first update, so changing the numbers cannot disturb
        // the reading that gives the order.
        const auto leidos = filas(QStringLiteral("SELECT ITEM") + delDocumento +
                                      QStringLiteral(" ORDER BY ") + orden,
                                  documento, titulo);
        if (!leidos)
            return false;
        int n = desde;
        for (const QVariantMap &f : *leidos)
            if (!RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE PDITEMS SET ITEM = ? WHERE TIPO = ? AND CLIENTE = ? "
                                   "AND NROPED = ? AND ITEM = ?"),
                    QVariantList{QString::number(n++).rightJustified(3, QLatin1Char('0'))} +
                        documento + QVariantList{f.value(QStringLiteral("ITEM"))},
                    *ConexionGestion, titulo))
                return false;
        return true;
    };
    PosteoDocumento::Posteo posteo;
    posteo.titulo = modo.titulo;
    posteo.escritores = {[&] {
                             // Read again inside, held: an item invoiced meanwhile refuses the
                             // sort.
                             const auto facturados =
                                 filas(QStringLiteral("SELECT ITEM") + delDocumento +
                                           QStringLiteral(" AND (CANTREM <> 0 OR CANTFAC <> 0)") +
                                           Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
                                       documento, titulo);
                             // Told apart from a failed read: both stop the sort, but the message
                             // below is shown only when rows with deliveries or invoices were
                             // found.
                             movidos = facturados && !facturados->empty();
                             return facturados && !movidos;
                         },
                         [&] { return numero(QStringLiteral("ARTICULO, FECRECEP, ITEM"), 501); },
                         [&] { return numero(QStringLiteral("ITEM"), 1); }};
    const bool hecho = PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
    if (movidos)
        Dialogos::MsgBox(
            QStringLiteral("No se puede Ordenar porque existen Items Facturados o Remitidos."),
            Dialogos::Icono::Informacion, modo.titulo);
    return hecho;
}

// Creates a new document of the same kind and customer from an existing one, dated today and with
// nothing delivered or invoiced. Returns its number, or no value when the posting did not go
// through.
std::optional<QString> CopioDocumento(const Modo &modo, const QString &cliente,
                                      const QString &nroped)
{
    // Taken once, so that the header and all the items have the same date even if midnight passes
    // meanwhile.
    const QDate hoy = QDate::currentDate();
    QString nuevo;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = modo.titulo;
    posteo.escritores = {[&] {
        // The header table is held before the number is worked out and until the new header is in,
        // so that two copies made at once do not take the same number.
        if (!RutinasBaseDatos::SostengoTablas(Gestion(), {kTablaCabeza}, modo.titulo))
            return false;
        ClsPdcabeza cabeza;
        cabeza.setConexionActiva(Gestion());
        if (!cabeza.Leer(modo.letra, cliente, nroped, true))
            return false;
        // The header read from the original is reused as the new one: changing its number and
        // inserting it leaves the original untouched. What belongs to the original's own history,
        // such as its invoice, voiding and modification data, is blanked first.
        nuevo = kSucursalTransitoria + NumeroTransitorio(Gestion(), modo.letra, cliente);
        cabeza.setNROPED(nuevo);
        cabeza.setFACTURA({});
        cabeza.setPEDREM({});
        cabeza.setFECANULACION({});
        cabeza.setUSRANULACION({});
        cabeza.setFECEMISION(hoy);
        cabeza.setFECRECEP(hoy);
        cabeza.setFECMOD({});
        cabeza.setUSRMOD({});
        cabeza.setFECTRANS({});
        // The copy goes to the current user's salesperson; a user without one leaves the
        // original's in place.
        if (const QString vendedor = VendedorDelUsuario(); !vendedor.isEmpty())
            cabeza.setVENDEDOR(vendedor);
        if (!cabeza.Grabar(QStringLiteral("I")))
            return false;
        Recordset rst;
        // A negative result is a failure and undoes the copy; a document without items passes and
        // gives a header alone.
        if (RutinasBaseDatos::LeoEnGrabacion(
                rst,
                QStringLiteral("SELECT * FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = "
                               "? ORDER BY ITEM"),
                {ValorTexto(modo.letra), ValorTexto(cliente), ValorTexto(nroped)}, Gestion(),
                modo.titulo) < 0)
            return false;
        for (; !rst.Eof(); rst.MoveNext()) {
            // A new object for each row, so that nothing carries over from the item before.
            ClsPditems item;
            item.setConexionActiva(Gestion());
            item.LeerDeRecordset(rst);
            item.setNROPED(nuevo);
            // The copied item starts open, even when the original was fulfilled or voided.
            item.setCUMPLIDO(QStringLiteral("N"));
            item.setFECANULACION({});
            item.setUSRANULACION({});
            item.setFECRECEP(hoy);
            // Clears the progress of the original, such as the invoiced CANTFAC and the delivered
            // CANTREM, in units and packages; the loop after it does the same for the 15 sizes.
            // Quantities not listed stay as read, so a new progress column has to be added here.
            for (const auto &limpio :
                 {&ClsPditems::setCANTFRE, &ClsPditems::setCANTFAC, &ClsPditems::setCANTARE,
                  &ClsPditems::setCANTREM, &ClsPditems::setBULTFRE, &ClsPditems::setBULTFAC,
                  &ClsPditems::setBULTARE, &ClsPditems::setBULTREM})
                (item.*limpio)(0);
            for (int t = 0; t < 15; ++t) {
                item.setCANTFRET(t, 0);
                item.setCANTFACT(t, 0);
                item.setCANTARET(t, 0);
                item.setCANTREMT(t, 0);
            }
            if (!item.Grabar(QStringLiteral("I")))
                return false;
        }
        return true;
    }};
    if (PosteoDocumento::Registro(posteo) != PosteoDocumento::Fin::Registrado)
        return std::nullopt;
    // Set inside the writer and handed out only now, when the document under that number is
    // registered.
    return nuevo;
}

} // namespace SesionPedidos
