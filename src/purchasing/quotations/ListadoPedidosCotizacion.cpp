/*
 * Prints the requests for quotation found in REQPROV and REQITEMS, grouped by requisition item.
 * The query's order keeps the rows of an item together; fila compares keys and prints a rule and
 * an item line when the key changes, then a supplier line for each row. Printed lines also carry
 * cells in the shared CeldasListado: they are filled before m_pag.linea and emptied just after,
 * and that order must hold. A refusal from the paging or from cancelo travels back as false up to
 * Imprimo, which closes the listing accordingly.
 */
#include "ListadoPedidosCotizacion.h"

#include "CabeceraProveedor.h"
#include "ClsRpaitems.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"

#include <QHash>

namespace ListadoPedidosCotizacion {

namespace {

using LineasListado::Celda;
using LineasListado::Fechada;
using LineasListado::Numerica;
using LineasListado::Textual;

const QString kRayaPedidosCotizacion(131, QLatin1Char('-'));

// Gives the upper article bound, filled with "z" so that longer codes starting with the typed text
// still fall inside the range. With a length of 6, "AB" becomes "ABzzzz", which sorts after
// "AB1200". A blank bound becomes all "z", and a text longer than the length is cut to it.
QString hastaArticuloPedidos(const QString &hasta)
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    // LongitudNiveles is read after LeoEstructuraNiveles has run for the article structure; 20
    // stands in when it holds no positive length.
    const int n = LongitudNiveles > 0 ? LongitudNiveles : 20;
    return hasta.trimmed().leftJustified(n, u'z', true);
}

QString fechaCortaPedidos(const QDate &fecha)
{
    // An invalid date gives eight blanks, the width of dd/MM/yy, so the columns after it do not
    // shift.
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString(8, u' ');
}

// A number cut to its column: formatted in 16 and its last `ancho` characters.
QString cifraPedidos(int decimales, double v, int ancho)
{
    // Keeping the right end fixes the column's width: a text of 13 characters in a column of 10
    // loses its first three instead of pushing the rest of the line.
    return RutinasImpresion::FormateoImporte(qint16(decimales), v, 16).right(ancho);
}

// Holds the state of one run. The heading callback captures this object's address, so an instance
// must stay where it was built while it prints.
class ListadoPedidos final
{
public:
    ListadoPedidos(RegistroListado &r, const Pedido &p)
        : m_p(p), m_hastaProveedor(RangoCodigos::Hasta(QStringLiteral("P"), p.hastaProveedor)),
          m_hastaArticulo(hastaArticuloPedidos(p.hastaArticulo)),
          m_desdeNumero(CtaCteProveedores::RellenoCeros(p.desdeNumero, 8, true)),
          m_hastaNumero(CtaCteProveedores::RellenoCeros(p.hastaNumero, 8, true)),
          m_pag(r, QStringLiteral("Listado Pedidos de Cotizacion"),
                [this](bool primera) { encabezado(primera); })
    {
        // CeldasListado is shared outside this class, so the run starts by replacing whatever it
        // held with 26 fresh cells. Indexes 1 to 21 are used here.
        CeldasListado.assign(26, CeldaListado());
    }

    // Returns false when cancelled or when a line could not be printed. A query without rows also
    // returns true, which is why the caller asks listado() as well.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        QVariantList valores;
        QString w = QStringLiteral(" WHERE REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND "
                                   "REQITEMS.NUMERO=REQPROV.NUMERO AND REQITEMS.ITEM=REQPROV.ITEM");
        // ArmoRangoWhere receives the text built so far and the value list, so each range adds its
        // condition and its values in step. The joins come first because they open the WHERE.
        w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("REQPROV.PROVEEDOR"),
                                              m_p.desdeProveedor.trimmed(), m_hastaProveedor, w,
                                              valores);
        w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("REQITEMS.ARTICULO"),
                                              m_p.desdeArticulo.trimmed(), m_hastaArticulo, w,
                                              valores);
        w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("REQPROV.NROPCO"), m_desdeNumero,
                                              m_hastaNumero, w, valores);
        // The date conditions are appended after w in the statement, so their values must go in
        // last to match their question marks.
        valores << m_p.desde << m_p.hasta;
        Recordset rst;
        // The first four ORDER BY columns are the same four that form the group key in fila.
        // Another order would split an item into several groups and print its heading line again.
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral(
                "SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.PROVEEDOR,"
                "REQPROV.PRESENT,REQPROV.BULTOS,REQPROV.CANTIDAD,REQITEMS.ARTICULO,"
                "REQITEMS.COMPRADOR,REQITEMS.SECTOR,REQITEMS.FECVENC,REQITEMS.DESADIC,"
                "REQPROV.NROPCO,REQPROV.FECHAPCO,REQPROV.CONDCOMPRA,REQPROV.PRECIO FROM "
                "REQPROV,REQITEMS") +
                w +
                QStringLiteral(" AND REQPROV.FECHAPCO>=? AND REQPROV.FECHAPCO<=? ORDER BY "
                               "REQITEMS.ARTICULO,REQPROV.DEPARTAMENTO,REQPROV.NUMERO,"
                               "REQPROV.ITEM,REQPROV.PROVEEDOR"),
            valores);
        // A recordset that did not open skips the loop and leaves m_listado false, so it ends like
        // an empty listing.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelo() || !fila(rst))
                return false;
        }
        // The last group closes with its separator.
        return !m_listado || m_pag.linea(kRayaPedidosCotizacion);
    }
    bool listado() const { return m_listado; }

private:
    void encabezado(bool primera)
    {
        // The ranges appear under the first heading only. Apart from the dates, the upper bounds
        // are shown as the query uses them, so the article bound appears with its "z" filling.
        if (primera) {
            const auto rango = [this](const char *texto, const QString &desde,
                                      const QString &hasta) {
                m_pag.linea(QLatin1String(texto) + desde + QStringLiteral(" - ") + hasta);
            };
            rango("Desde-Hasta Proveedor   : ", m_p.desdeProveedor.trimmed(), m_hastaProveedor);
            rango("Desde-Hasta Numero      : ", m_desdeNumero, m_hastaNumero);
            rango("Desde-Hasta Fecha       : ", m_p.desdeFechaTexto, m_p.hastaFechaTexto);
            rango("Desde-Hasta Articulo    : ", m_p.desdeArticulo.trimmed(), m_hastaArticulo);
        }
        m_pag.linea(kRayaPedidosCotizacion);
        // The titles of every cell go with the first heading, once.
        if (m_titulos) {
            // The flag drops before the cells are filled, so later headings leave the titles out.
            // The cells are set after the rule is printed, which makes them travel with the first
            // title line.
            m_titulos = false;
            const char *const titulos[] = {
                "Articulo",     "Descripcion",           "Descripcion Adicional",
                "Departamento", "Requerimiento",         "Item",
                "Prs",          "Descripcion",           "Bultos",
                "Cantidad",     "Fecha Vencimiento",     "Proveedor",
                "Razon Social", "Nro.Pedido Cotizacion", "Fecha Pedido Cotizacion",
                "Cond.Venta",   "Descripcion",           "Precio",
                "Importe",      "Fecha Ult.Compra",      "Precio Ult.Compra"};
            // Title i belongs to cell i + 1, in the order celdasDeItem and proveedor fill them:
            // titulos[17], "Precio", names cell 18. A new column must be added in both places and
            // to this count.
            for (int i = 0; i < 21; ++i)
                Celda(1 + i, QString::fromLatin1(titulos[i]));
        }
        m_pag.linea(QStringLiteral("Articulo                                                Depto "
                                   "Nro.Req. Item Pr     Bultos   Candidad Fec.Vto."));
        // The titles have gone out with the line above; emptying the cells here keeps them from
        // being repeated on the second title line.
        LineasListado::VacioCeldas();
        m_pag.linea(QStringLiteral("  Proveedor                                   Nro.Ped.Cot. "
                                   "Fec.Ped.Cot. C.Vta.   Precio      Importe Fec.Ult.Cpra. Precio "
                                   "Ult.Cpra."));
        m_pag.linea(kRayaPedidosCotizacion);
    }

    // A name read only when its code differs from the one looked up last.
    template <typename Lectura>
    static const QString &nombre(QHash<QString, QString> &leidos, const QString &codigo,
                                 Lectura leo)
    {
        // The hash keeps every code met during the run, not just the last, so a code costs one
        // query. The fallback text of a missing code is stored too. The returned reference points
        // into the hash, so callers copy it before another insertion.
        auto it = leidos.find(codigo);
        if (it == leidos.end())
            it = leidos.insert(codigo, leo());
        return *it;
    }
    static QString leoUno(const QString &sentencia, const QString &codigo, const QString &columna,
                          const QString &faltante)
    {
        // A query that fails and one that finds no row give the same fallback text.
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, {codigo}) && !rst.Eof())
            return rst.Texto(columna).trimmed();
        return faltante;
    }

    // What a row of the query gives, with the names of its codes.
    struct FilaPedido
    {
        QString departamento, numero, item, articulo, desadic, presentacion, condicion;
        QString proveedor, pedido, nombrePresentacion, nombreCondicion;
        double bultos = 0, cantidad = 0, precio = 0;
        QDate vencimiento, fechaPedido;
    };

    // Reads one row, opens a new group when its item differs from the previous one, and prints its
    // supplier line. False means that a line was refused and the run must stop.
    bool fila(const Recordset &rst)
    {
        const auto texto = [&rst](const char *columna) {
            return rst.Texto(QLatin1String(columna)).trimmed();
        };
        FilaPedido f;
        f.departamento = texto("DEPARTAMENTO");
        f.numero = texto("NUMERO");
        f.item = texto("ITEM");
        f.articulo = texto("ARTICULO");
        f.desadic = texto("DESADIC");
        f.presentacion = texto("PRESENT");
        f.condicion = texto("CONDCOMPRA");
        f.proveedor = texto("PROVEEDOR");
        f.pedido = texto("NROPCO");
        f.bultos = rst.Fields(QStringLiteral("BULTOS")).toDouble();
        f.cantidad = rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
        f.precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
        f.vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate();
        f.fechaPedido = rst.Fields(QStringLiteral("FECHAPCO")).toDate();
        f.nombrePresentacion =
            m_presentaciones.Nombre(f.presentacion, 20, QStringLiteral("* PRS.INEXISTENTE *  "))
                .left(20);
        f.nombreCondicion =
            m_condiciones.Nombre(f.condicion, 30, QStringLiteral("* COND.VENTA INEXISTENTE *"))
                .left(30);
        // The separator keeps the parts of the key apart: without it, department "1" with number
        // "23" and department "12" with number "3" would both read "123".
        const QString clave =
            f.articulo + u'\x1f' + f.departamento + u'\x1f' + f.numero + u'\x1f' + f.item;
        // m_listado marks the first row, which opens a group without a rule above it. Later groups
        // first print the rule that closes the one before.
        if (!m_listado || clave != m_grupo) {
            if (m_listado && !m_pag.linea(kRayaPedidosCotizacion))
                return false;
            m_listado = true;
            m_grupo = clave;
            if (!grupo(f))
                return false;
        }
        return proveedor(f);
    }

    // The cells of the requisition item, which both its lines carry.
    void celdasDeItem(const FilaPedido &f)
    {
        // Each printed line empties the cells, so these are filled again for every supplier line.
        // Cell 2 takes m_descripcion, which grupo must already have set for this item.
        Celda(1, Textual(f.articulo));
        Celda(2, Textual(m_descripcion));
        Celda(3, Textual(f.desadic));
        Celda(4, Textual(f.departamento));
        Celda(5, Textual(f.numero));
        Celda(6, Textual(f.item));
        Celda(7, Textual(f.presentacion));
        Celda(8, Textual(f.nombrePresentacion.trimmed()));
        Celda(9, Numerica(f.bultos, DatosGenerales.DecimalBultos));
        Celda(10, Numerica(f.cantidad, DatosGenerales.DecimalCantidades));
        Celda(11, Fechada(f.vencimiento));
    }

    bool grupo(const FilaPedido &f)
    {
        // Room is asked for before any cell is filled because encabezado empties the shared cells:
        // a heading printed between the filling and the line would wipe this row's values.
        if (!m_pag.lugar())
            return false;
        m_descripcion = nombre(m_articulos, f.articulo, [&f] {
            return leoUno(QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO=?"), f.articulo,
                          QStringLiteral("DESCRIP"), QStringLiteral("* ARTICULO INEXISTENTE *"));
        });
        celdasDeItem(f);
        // Code and description share 55 characters, and a long description is cut there so that
        // the department starts at a fixed column.
        const QString texto =
            QString(f.articulo + u' ' + m_descripcion).leftJustified(55, u' ', true) + u' ' +
            f.departamento.leftJustified(5) + u' ' + f.numero + QStringLiteral("  ") + f.item +
            QStringLiteral("  ") + f.presentacion.leftJustified(2) + u' ' +
            cifraPedidos(DatosGenerales.DecimalBultos, f.bultos, 10) + u' ' +
            cifraPedidos(DatosGenerales.DecimalCantidades, f.cantidad, 10) + u' ' +
            fechaCortaPedidos(f.vencimiento);
        // The result is held so that the cells are emptied even when the line was refused.
        const bool bien = m_pag.linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }

    bool proveedor(const FilaPedido &f)
    {
        // As in grupo, a heading must come before the cells are filled, not after.
        if (!m_pag.lugar())
            return false;
        const QString razon = nombre(m_proveedores, f.proveedor, [&f] {
            return leoUno(QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO=?"),
                          f.proveedor, QStringLiteral("RAZONSOC"),
                          QStringLiteral("**** PROVEEDOR INEXISTENTE ***"));
        });
        // The relation keeps a row per purchase: the latest one tells the last purchase.
        QDate ultima;
        double precioUltimo = 0;
        Recordset relacion;
        // Only the first row is read, so the order from OrdenUltimaCompra decides which purchase
        // counts. Without a relation row the date stays null and the price 0, and the supplier
        // line is still printed.
        if (RutinasBaseDatos::AbroRecordsetGestion(
                relacion,
                QStringLiteral("SELECT FECULTCPRA,PRECIO FROM RPAITEMS WHERE PROVEEDOR=? AND "
                               "ARTICULO=?") +
                    ClsRpaitems::OrdenUltimaCompra(),
                {f.proveedor, f.articulo}) &&
            !relacion.Eof()) {
            ultima = relacion.Fields(QStringLiteral("FECULTCPRA")).toDate();
            precioUltimo = relacion.Fields(QStringLiteral("PRECIO")).toDouble();
        }
        // Rounded once and used for both the cell and the text, so they cannot differ: 3 units at
        // 1.234 make 3.702, which is 3.70 with two decimals.
        const double importe = RutinasGenerales::RedondeoDecimales(f.cantidad * f.precio,
                                                                   DatosGenerales.DecimalImporte);
        celdasDeItem(f);
        Celda(12, Textual(f.proveedor));
        Celda(13, Textual(razon));
        Celda(14, Textual(f.pedido));
        Celda(15, Fechada(f.fechaPedido));
        Celda(16, Textual(f.condicion));
        Celda(17, Textual(f.nombreCondicion.trimmed()));
        Celda(18, Numerica(f.precio, DatosGenerales.DecimalPrecios));
        Celda(19, Numerica(importe, DatosGenerales.DecimalImporte));
        Celda(20, Fechada(ultima));
        Celda(21, Numerica(precioUltimo, DatosGenerales.DecimalPrecios));
        // Fixed widths keep the columns in line: supplier code and name share 45 characters, and
        // the last purchase date fills 15, as eight characters and seven blanks or as 15 blanks
        // when there is none.
        const QString texto =
            QStringLiteral("  ") +
            QString(f.proveedor + u' ' + razon).leftJustified(45, u' ', true) + u' ' + f.pedido +
            QString(5, u' ') + fechaCortaPedidos(f.fechaPedido) + QString(5, u' ') +
            f.condicion.leftJustified(2) + u' ' +
            cifraPedidos(DatosGenerales.DecimalPrecios, f.precio, 10) + u' ' +
            cifraPedidos(DatosGenerales.DecimalImporte, importe, 12) + QString(4, u' ') +
            (ultima.isValid() ? ultima.toString(QStringLiteral("dd/MM/yy")) : QString())
                .leftJustified(15, u' ', true) +
            cifraPedidos(DatosGenerales.DecimalPrecios, precioUltimo, 10);
        const bool bien = m_pag.linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }

    // Held by reference: the Pedido must outlive this object, as it does in Imprimo.
    const Pedido &m_p;
    // These bounds are declared before m_pag, so they are initialised before the heading callback
    // that prints them is handed over.
    QString m_hastaProveedor, m_hastaArticulo;
    QString m_desdeNumero, m_hastaNumero;
    PaginasListado m_pag;
    LineasListado::NombreTablas m_presentaciones{QStringLiteral("SI011")};
    LineasListado::NombreTablas m_condiciones{QStringLiteral("SI081")};
    QHash<QString, QString> m_articulos, m_proveedores;
    QString m_grupo, m_descripcion;
    // True once a row has opened a group; it also tells an empty listing from a finished one.
    bool m_listado = false;
    bool m_titulos = true;
};

} // namespace

// The listing stands only if the run reached its end, at least one row was listed and the output
// was not cancelled. Termino gets that verdict in every case, so the output is closed after a cut
// run too.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    ListadoPedidos listado(r, p);
    const bool terminado = listado.imprimo(cancelo);
    return PaginasListado::Termino(r, terminado && listado.listado() && !r.Cancelado);
}

} // namespace ListadoPedidosCotizacion
