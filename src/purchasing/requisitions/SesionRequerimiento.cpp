/*
 * Holds one requisition while it is edited: its header in `cabeza`, its lines in the `items` grid,
 * and in `m_leidas` the line rows as last read or saved, against which a save works. A new one
 * goes through TomoNumero, which inserts the header to take the number, and then Grabo(true),
 * which writes the lines; EliminoNuevo removes that header again. An existing one needs its header
 * loaded before MuestroItems fills the grid, and is saved with Grabo(false). Rows and item numbers
 * convert through ItemDeFila and FilaDeItem. Under installation SULD the items' extra texts travel
 * through shared arrays that are filled just before each call.
 */
#include "SesionRequerimiento.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsArticulo.h"
#include "ClsReqitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <optional>

namespace Requerimientos {

const QString kTitulo = QStringLiteral("Requerimientos");

namespace {

using T = FilasHijas::Tipo;

// The item's columns the window writes, in the order of the rows handed to FilasHijas after
// ITEM; its state and rejection are the approvals' and are never written here.
const std::vector<std::pair<const char *, T>> kDatos{
    {"ARTICULO", T::Texto},    {"DESADIC", T::Texto},  {"PRESENT", T::Texto},
    {"BULTOS", T::Doble},      {"CANTIDAD", T::Doble}, {"FECVENC", T::Fecha},
    {"PROVEEDOR", T::Texto},   {"SECTOR", T::Texto},   {"COMPRADOR", T::Texto},
    {"SOLICITANTE", T::Texto}, {"PRECIO", T::Doble},   {"IMPUTACION", T::Texto},
    {"CCOSTOS", T::Texto},     {"ANEGOCIO", T::Texto}};
// PRECIO is at index 10 of kDatos and ITEM takes place 0, hence 11. A change in the order of
// kDatos also has to reach this constant, the places read in MuestroItems and the row built in
// filasDeItems.
constexpr int kPrecio = 11; // its place in a row, ITEM first

// The installation's own columns of the table, in the order of the window's own columns.
QStringList columnasPropias()
{
    // These follow the fourteen columns of kDatos, so in a row they start at place 15: under GISP,
    // BIENUSO is 15 and AFE 16. ColumnasPropias counts them for the loops that read and write
    // them.
    if (DatosGenerales.NMOD == QLatin1String("GISP"))
        return {QStringLiteral("BIENUSO"), QStringLiteral("AFE")};
    if (DatosGenerales.NMOD == QLatin1String("ZAPU"))
        return {QStringLiteral("NPI")};
    return {};
}

FilasHijas Items()
{
    std::vector<FilasHijas::Columna> datos;
    for (const auto &[nombre, tipo] : kDatos)
        datos.push_back({QString::fromLatin1(nombre), tipo});
    for (const QString &nombre : columnasPropias())
        datos.push_back({nombre, T::Texto});
    return FilasHijas(QStringLiteral("REQITEMS"),
                      {{QStringLiteral("DEPARTAMENTO")}, {QStringLiteral("NUMERO")}},
                      {{QStringLiteral("ITEM")}}, datos);
}

clsConexion &cn()
{
    return *ConexionGestion;
}

QString clave(const ClsReqcabeza &c)
{
    return c.Departamento().trimmed() + c.NUMERO().trimmed();
}

QString fechaEnTexto(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The estimate of an item nobody priced: the article's last purchase price in local currency,
// else its replacement price, never below zero.
double precioDeArticulo(const QString &articulo)
{
    ClsArticulo a;
    a.setConexionActiva(cn());
    if (!a.Leer(articulo))
        return 0;
    const int decimales = DatosGenerales.DecimalPrecios;
    // Rounding comes before the test, so a purchase price that rounds to zero also gives way to
    // the replacement price: with two decimals, 0.004 becomes 0 and PRECIOREP is used.
    double precio = RutinasGenerales::RedondeoDecimales(a.PRULTCPAML(), qint16(decimales));
    if (precio <= 0)
        precio = RutinasGenerales::RedondeoDecimales(a.PRECIOREP(), qint16(decimales));
    return std::max(precio, 0.0);
}

// Installation SULD keeps thirty extra description lines per item in its own table, under "R",
// the department and the number; the window holds them in TextosItems by item number.
bool conTextos()
{
    return DatosGenerales.NMOD == QLatin1String("SULD");
}

// The texts' routines take the document and the item from the exchange parameters.
void documentoDeTextos(const QString &departamento, const QString &numero, const QString &item)
{
    // This array is shared state, so it is filled right before each call that reads it. An empty
    // `item` stands for the whole requisition.
    auto &p = RutinasGenerales::ParametrosTexto;
    p[1] = QStringLiteral("R");
    p[2] = departamento.trimmed();
    p[3] = numero.trimmed();
    p[4] = item;
}

std::size_t lugarDeTextos(int fila)
{
    // The same turn as ItemDeFila: the index is the item number itself, so the last row is kept at
    // place 0.
    return std::size_t((fila + 1) % kFilas);
}

// `porItem` is added to the condition as it is, and `valores` must hold one value for each
// question mark: two for a whole requisition, three with " AND ITEM = ?".
bool borroLineas(const QVariantList &valores, const QString &porItem)
{
    return RutinasBaseDatos::EjecutoSentencia(
        cn().DeleteFrom + QStringLiteral(" REQPROV WHERE DEPARTAMENTO = ? AND NUMERO = ?") +
            porItem,
        valores, cn(), QStringLiteral("Eliminando Asignaciones"));
}

} // namespace

QString ItemDeFila(int fila)
{
    // Row 0 is item "01", and the last row wraps round to "00".
    return QString::number((fila + 1) % kFilas).rightJustified(2, u'0');
}

int FilaDeItem(const QString &item)
{
    // The inverse of ItemDeFila: "01" gives row 0 and "00" the last row. Text that is no number,
    // or a number outside the grid, gives -1, which callers must test before using it as an index.
    bool ok = false;
    const int n = item.trimmed().toInt(&ok);
    if (!ok || n < 0 || n >= kFilas)
        return -1;
    return n == 0 ? kFilas - 1 : n - 1;
}

int ColumnasPropias()
{
    return int(columnasPropias().size());
}

SesionRequerimiento::SesionRequerimiento() : items(kFilas, kColumnas), m_leidas(Items())
{
    cabeza.setConexionActiva(cn());
}

bool SesionRequerimiento::Aprobado() const
{
    // An approval at either level is enough.
    return !cabeza.USRAPROB1().trimmed().isEmpty() || !cabeza.USRAPROB2().trimmed().isEmpty();
}

void SesionRequerimiento::Limpio()
{
    // Grid, header and rows read are emptied together; rows left in `m_leidas` would belong to
    // another requisition when the next save compares them.
    cabeza.Limpiar();
    creador.clear();
    items.Redimensiono(kFilas, kColumnas);
    ultimaFila = -1;
    itemsCambiados = false;
    m_leidas.Olvido();
    if (conTextos())
        TextosItems.assign(std::size_t(kFilas), FilaTextos{});
}

TextosItem SesionRequerimiento::TextosDeFila(int fila) const
{
    TextosItem t{};
    // The lines come back blank when the installation keeps no texts or the array has not been
    // sized yet.
    if (conTextos() && lugarDeTextos(fila) < TextosItems.size())
        std::copy_n(TextosItems[lugarDeTextos(fila)].begin(), kLineasTexto, t.begin());
    return t;
}

bool SesionRequerimiento::GraboTextos(int fila, const TextosItem &textos)
{
    if (!conTextos())
        return true;
    // The array may still be unsized if neither Limpio nor a reading has filled it.
    if (TextosItems.size() < std::size_t(kFilas))
        TextosItems.resize(std::size_t(kFilas));
    FilaTextos &f = TextosItems[lugarDeTextos(fila)];
    std::copy(textos.begin(), textos.end(), f.begin());
    f[kLineasTexto + 1] = ItemDeFila(fila);
    // GraboTextosItem takes no arguments: the key must be in the exchange parameters and the lines
    // in LineasTexto before it is called. The key comes from the header, which therefore needs its
    // department and number by now.
    documentoDeTextos(cabeza.Departamento(), cabeza.NUMERO(), ItemDeFila(fila));
    std::copy(textos.begin(), textos.end(), LineasTexto.begin());
    return Modificaciones::GraboTextosItem();
}

void SesionRequerimiento::MuestroItems()
{
    creador = cabeza.USUARIO().trimmed();
    items.Redimensiono(kFilas, kColumnas);
    ultimaFila = -1;
    itemsCambiados = false;
    const QVariantList padre{cabeza.Departamento().trimmed(), cabeza.NUMERO().trimmed()};
    m_leidas.Leo(cn(), padre);
    // The names beside the codes, read as the rows are.
    Recordset rst;
    // The left joins keep items whose article or supplier is not found; their names are just
    // empty.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT REQITEMS.ITEM, ARTICULO.DESCRIP, PROVEEDO.RAZONSOC FROM REQITEMS "
                       "LEFT JOIN ARTICULO ON ARTICULO.NUMERO = REQITEMS.ARTICULO LEFT JOIN "
                       "PROVEEDO ON PROVEEDO.NUMERO = REQITEMS.PROVEEDOR WHERE "
                       "REQITEMS.DEPARTAMENTO = ? AND REQITEMS.NUMERO = ? ORDER BY REQITEMS.ITEM"),
        padre, 3, 3, cn());
    // Keyed by item, so the names find their row whatever order the two readings come in.
    QHash<QString, std::pair<QString, QString>> nombres;
    for (; !rst.Eof(); rst.MoveNext())
        nombres.insert(rst.Texto(QStringLiteral("ITEM")).trimmed(),
                       {rst.Texto(QStringLiteral("DESCRIP")).trimmed(),
                        rst.Texto(QStringLiteral("RAZONSOC")).trimmed()});
    // Each row goes where its item number says, not where it comes in the reading. Items "01" and
    // "03" fill rows 0 and 2, row 1 stays empty and `ultimaFila` ends at 2.
    for (const FilasHijas::Fila &f : m_leidas.Leidas()) {
        const QString item = f.value(0).toString().trimmed();
        const int fila = FilaDeItem(item);
        if (fila < 0)
            continue;
        // The table's text columns and the place of each in the row read.
        static const std::pair<Columna, int> kTextos[] = {
            {kItem, 0},        {kArticulo, 1}, {kDesAdic, 2},   {kPresentacion, 3},
            {kProveedor, 7},   {kSector, 8},   {kComprador, 9}, {kSolicitante, 10},
            {kImputacion, 12}, {kCCostos, 13}, {kANegocio, 14}};
        for (const auto &[columna, i] : kTextos)
            items(fila, columna) = f.value(i).toString().trimmed();
        items(fila, kBultos) = RutinasGenerales::TextoNumero(f.value(4).toDouble());
        items(fila, kCantidad) = RutinasGenerales::TextoNumero(f.value(5).toDouble());
        items(fila, kVencimiento) = fechaEnTexto(f.value(6).toDate());
        // The place is the size of kDatos plus one for ITEM, then the column's own index.
        for (int p = 0; p < ColumnasPropias(); ++p)
            items(fila, kPropia1 + p) = f.value(int(kDatos.size()) + 1 + p).toString().trimmed();
        items(fila, kDescripcion) = nombres.value(item).first;
        items(fila, kRazonSocial) = nombres.value(item).second;
        ultimaFila = std::max(ultimaFila, fila);
    }
    // The key has fixed widths: "R", seven characters of department and twelve of number, padded
    // with blanks or cut, twenty in all.
    if (conTextos())
        Modificaciones::LeoTextosPorItem(QStringLiteral("R") +
                                         padre[0].toString().leftJustified(7, u' ', true) +
                                         padre[1].toString().leftJustified(12, u' ', true));
}

bool SesionRequerimiento::TomoNumero(const QString &departamento)
{
    ClsReqcabeza existente;
    existente.setConexionActiva(cn());
    QString numero;
    // Numbers are drawn until one is not yet used in this department; an empty number ends the
    // search as a failure.
    do {
        // Declared inside the loop, so each attempt starts from the same key and slot. Within the
        // loop this name hides the function `clave`, which the audit call further down uses.
        QString clave =
            QStringLiteral("SI091RQ") + DatosGenerales.Sucursal.leftJustified(4, u' ', true);
        int casilla = 1;
        numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (numero.isEmpty())
            return false;
    } while (existente.Existe(departamento, numero));
    cabeza.setDepartamento(departamento);
    cabeza.setNUMERO(numero);
    // The header is inserted now, before any item exists, so that the number is taken. Grabo(true)
    // relies on this and does not write the header again.
    Transaccion transaccion(cn());
    const bool grabada = transaccion.Iniciada() && cabeza.Grabar(QStringLiteral("I"));
    if (grabada)
        RutinasSarvel::GraboAuditoria(QStringLiteral("RQ"), QStringLiteral("N"), clave(cabeza), {},
                                      QStringLiteral("REQCABEZA"));
    if (!grabada || !transaccion.commit()) {
        // Without this the header would go on showing a number that was never stored.
        cabeza.setNUMERO({});
        return false;
    }
    creador = PerfilUsuario.left(8).trimmed();
    // A requisition just numbered has no item rows, so none may remain from the one shown before.
    m_leidas.Olvido();
    return true;
}

QList<FilasHijas::Fila> SesionRequerimiento::filasDeItems()
{
    // The grid has no price, so prices are carried over from the last reading by item number. Item
    // "03" read at 12.50 keeps it; a new item "04" finds 0 in the hash and is priced from its
    // article, as is one stored at 0.
    QHash<QString, double> precios;
    for (const FilasHijas::Fila &f : m_leidas.Leidas())
        precios.insert(f.value(0).toString().trimmed(), f.value(kPrecio).toDouble());
    QList<FilasHijas::Fila> filas;
    for (int i = 0; i < kFilas; ++i) {
        // A row counts as an item when its item cell is filled; rows without a number are not
        // saved, whatever else they hold.
        const QString item = items(i, kItem).trimmed();
        if (item.isEmpty())
            continue;
        const QString articulo = items(i, kArticulo).trimmed();
        double precio = precios.value(item);
        if (precio == 0)
            precio = precioDeArticulo(articulo);
        // A date that is blank or does not read is saved as null.
        const QDate vence =
            RutinasGenerales::ConviertoFecha(items(i, kVencimiento).trimmed(), QStringLiteral("D"));
        // The values must stand in the order Items() declares: ITEM, then kDatos, then the
        // installation's own columns.
        FilasHijas::Fila fila{item,
                              articulo,
                              items(i, kDesAdic).trimmed(),
                              items(i, kPresentacion).trimmed(),
                              RutinasGenerales::ConviertoNumero(items(i, kBultos)),
                              RutinasGenerales::ConviertoNumero(items(i, kCantidad)),
                              vence.isValid() ? QVariant(vence) : QVariant(),
                              items(i, kProveedor).trimmed(),
                              items(i, kSector).trimmed(),
                              items(i, kComprador).trimmed(),
                              items(i, kSolicitante).trimmed(),
                              precio,
                              items(i, kImputacion).trimmed(),
                              items(i, kCCostos).trimmed(),
                              items(i, kANegocio).trimmed()};
        for (int p = 0; p < ColumnasPropias(); ++p)
            fila.push_back(items(i, kPropia1 + p).trimmed());
        filas.push_back(fila);
    }
    return filas;
}

GrabacionRegistro::Resultado SesionRequerimiento::Grabo(bool nuevo)
{
    const QString departamento = cabeza.Departamento().trimmed();
    const QString numero = cabeza.NUMERO().trimmed();
    // The prices of new items are read before the save, which holds its rows no longer than
    // its writes take.
    const QList<FilasHijas::Fila> filas =
        itemsCambiados ? filasDeItems() : QList<FilasHijas::Fila>();
    GrabacionRegistro grabacion(cn(), QStringLiteral("el Requerimiento ") + numero, kTitulo);
    grabacion.Sigo(cabeza);
    grabacion.Sigo(m_leidas);
    // With `nuevo` the header write is skipped because TomoNumero has inserted it. When no item
    // changed, `filas` is empty merely because it was not built, so it must not reach
    // m_leidas.Grabo, where it would mean a requisition without items.
    const bool bien =
        grabacion.Iniciada() && (nuevo || cabeza.Grabar(QStringLiteral("U"))) &&
        (!itemsCambiados || m_leidas.Grabo(cn(), {departamento, numero}, filas,
                                           QStringLiteral("Grabando Requerimiento Items")));
    // The audit entry goes in before Termino closes the save, and is left out when a write failed.
    if (bien)
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("RQ"), nuevo ? QStringLiteral("N") : QStringLiteral("M"), clave(cabeza),
            nuevo ? QString() : cabeza.Diferencias(), QStringLiteral("REQCABEZA"));
    // Termino is called after a failure too, since it closes the save and gives the result
    // returned. On failure `itemsCambiados` stays true, so another attempt writes the items again.
    const auto resultado = grabacion.Termino(bien);
    if (!resultado)
        return resultado;
    // The notice waits for the save to end well, so nobody is told of a requisition that was not
    // stored.
    if (nuevo)
        AvisosDeEventos::Aviso(QStringLiteral("2070301"), QStringLiteral("Sector: ") +
                                                              departamento + QLatin1Char('\n') +
                                                              QStringLiteral("Número: ") + numero);
    itemsCambiados = false;
    return resultado;
}

bool SesionRequerimiento::InventarioCompatible(int fila, const QString &articulo) const
{
    // The inventory mark of an article, none when the article does not exist.
    const auto inventario = [](const QString &codigo) -> std::optional<QString> {
        ClsArticulo a;
        a.setConexionActiva(cn());
        if (codigo.trimmed().isEmpty() || !a.Leer(codigo.trimmed(), false))
            return std::nullopt;
        return a.INVENTARIO().trimmed();
    };
    // The first other row whose article exists sets the mark, and the search stops there. If that
    // mark is blank, or no such row exists, any article is accepted.
    std::optional<QString> otro;
    for (int i = 0; i < kFilas && !otro; ++i)
        if (i != fila)
            otro = inventario(items(i, kArticulo));
    if (!otro || otro->isEmpty())
        return true;
    const std::optional<QString> nuevo = inventario(articulo);
    // An article that does not exist is not refused here: the answer speaks of the mark alone.
    // With "S" in another row, an article marked "N" gives false.
    return !nuevo || *nuevo == *otro;
}

bool SesionRequerimiento::EliminoItem(int fila)
{
    const QString item = items(fila, kItem).trimmed();
    const QString departamento = cabeza.Departamento().trimmed();
    // A row without an item number, or a header without a department, is taken as having nothing
    // stored: the answer is true and the grid is not touched.
    if (item.isEmpty() || departamento.isEmpty())
        return true;
    const QString numero = cabeza.NUMERO().trimmed();
    Transaccion transaccion(cn());
    ClsReqitems registro;
    registro.setConexionActiva(cn());
    if (transaccion.Iniciada())
        RutinasSarvel::GraboAuditoria(QStringLiteral("RQ"), QStringLiteral("E"),
                                      departamento + numero + item, {}, QStringLiteral("REQITEMS"));
    // The item's REQPROV lines go first, then the item itself; if either fails, the function
    // returns before the commit and leaves the grid and `m_leidas` as they were.
    const bool bien = transaccion.Iniciada() &&
                      borroLineas({departamento, numero, item}, QStringLiteral(" AND ITEM = ?")) &&
                      registro.Eliminar(departamento, numero, item);
    if (bien && conTextos()) {
        documentoDeTextos(departamento, numero, item);
        Modificaciones::BorroTextos();
    }
    if (!(bien && transaccion.commit()))
        return false;
    // The row is gone from the database as from the window: a later save neither deletes it
    // again nor takes its absence for another workstation's.
    QList<FilasHijas::Fila> quedan;
    for (const FilasHijas::Fila &f : m_leidas.Leidas())
        if (f.value(0).toString().trimmed() != item)
            quedan.push_back(f);
    m_leidas.Supongo(quedan);
    items.VacioFila(fila);
    return true;
}

bool SesionRequerimiento::EliminoNuevo()
{
    // Undoes the insert of TomoNumero when the new requisition is given up; true means that the
    // deletion was committed.
    Transaccion transaccion(cn());
    return transaccion.Iniciada() && cabeza.Eliminar() && transaccion.commit();
}

bool EliminoRequerimiento(const QString &departamento, const QString &numero)
{
    // With either part of the key blank nothing is deleted, and the answer is still true.
    if (departamento.trimmed().isEmpty() || numero.trimmed().isEmpty())
        return true;
    if (conTextos()) {
        documentoDeTextos(departamento, numero, {});
        Modificaciones::BorroTextos();
    }
    // No transaction is opened here, so the deletions stand or fall together just when the caller
    // holds one. The REQPROV lines go before the requisition.
    ClsReqcabeza c;
    c.setConexionActiva(cn());
    return borroLineas({departamento.trimmed(), numero.trimmed()}, {}) &&
           c.Eliminar(departamento, numero);
}

bool SinAprobar(const QString &departamento, const QString &numero)
{
    // Null and blank both count as no approval. A requisition that does not exist finds no row and
    // gives false too, so false does not prove an approval.
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT DEPARTAMENTO FROM REQCABEZA WHERE DEPARTAMENTO = ? AND "
                              "NUMERO = ? AND COALESCE(TRIM(USRAPROB1),'') = '' AND "
                              "COALESCE(TRIM(USRAPROB2),'') = ''") +
                   Dialecto::Bloqueando(cn().TipoDeBase),
               {RutinasBaseDatos::ValorTexto(departamento.trimmed()),
                RutinasBaseDatos::ValorTexto(numero.trimmed())},
               cn().TipoDeCursor, cn().UbicacionCursor, cn()) > 0;
}

} // namespace Requerimientos
