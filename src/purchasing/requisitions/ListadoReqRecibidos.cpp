/*
 * Lists requisition items beside the receipts entered against them, one line per receipt line. A
 * single query supplies the rows already sorted, and `linea` turns each into two parallel outputs:
 * fixed-width text for the page and twelve typed cells in the shared CeldasListado. The cells must
 * be filled just before the line they belong to and emptied right after, or they would go with the
 * next one. Imprimo reports success only if the rows ran to the end, something was printed and the
 * listing was not cancelled.
 */
#include "ListadoReqRecibidos.h"

#include "CabeceraProveedor.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"

#include <QHash>

namespace ListadoReqRecibidos {

namespace {

using LineasListado::Celda;

// As wide as the text built in `linea`, 131 characters; a change of column widths there needs the
// same change here.
const QString kRayaReqRecibidos(131, QLatin1Char('-'));

class ListadoRecibidos final
{
public:
    // The range texts are prepared once, and the same values serve the query and the heading. The
    // request is kept by reference and must outlive the listing, and the heading callback holds
    // `this`, so the object must not be copied or moved.
    ListadoRecibidos(RegistroListado &r, const Pedido &p)
        : m_p(p), m_desdeNumero(CtaCteProveedores::RellenoCeros(p.desdeNumero, 8, true)),
          m_hastaNumero(CtaCteProveedores::RellenoCeros(p.hastaNumero, 8, true)),
          m_pag(r, kTitulo, [this](bool primera) { encabezado(primera); })
    {
        CeldasListado.assign(16, CeldaListado());
    }

    // False means cancelled or stopped by the page. An empty result returns true, and `impreso` is
    // what tells that nothing came out.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        Recordset rst;
        // The inner joins leave out items with no receipt, and ITCABEZA is joined to drop the
        // annulled ones. An item received twice gives two rows, both with the full requested
        // quantity, so adding up that column would count it twice. The order by department and
        // number is what lets `linea` blank the repeated requisition.
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral(
                "SELECT REQITEMS.DEPARTAMENTO,REQITEMS.NUMERO,REQITEMS.ITEM,REQITEMS.ARTICULO,"
                "REQITEMS.CANTIDAD,REQITEMS.SECTOR,ITITEMS.FECEMISION,ITITEMS.NROCOMP,"
                "ITITEMS.UNIDADES FROM REQITEMS INNER JOIN ITITEMS ON "
                "REQITEMS.DEPARTAMENTO=ITITEMS.DEPARTAMENTO AND REQITEMS.NUMERO=ITITEMS.NROREQ "
                "AND REQITEMS.ITEM=ITITEMS.ITEMREQ INNER JOIN ITCABEZA ON "
                "ITCABEZA.FECEMISION=ITITEMS.FECEMISION AND ITCABEZA.CODMOV=ITITEMS.CODMOV AND "
                "ITCABEZA.NROCOMP=ITITEMS.NROCOMP AND ITCABEZA.LETRA=ITITEMS.LETRA WHERE "
                "ITITEMS.DEPARTAMENTO>=? AND ITITEMS.DEPARTAMENTO<=? AND ITITEMS.NROREQ>=? AND "
                "ITITEMS.NROREQ<=? AND REQITEMS.SECTOR>=? AND REQITEMS.SECTOR<=? AND "
                "ITCABEZA.FECANULACION IS NULL ORDER BY REQITEMS.DEPARTAMENTO,REQITEMS.NUMERO,"
                "REQITEMS.ITEM,ITITEMS.FECEMISION,ITITEMS.CODMOV,ITITEMS.NROCOMP,ITITEMS.LETRA,"
                "ITITEMS.ITEM"),
            {m_p.desdeDepartamento.trimmed(), m_p.hastaDepartamento.trimmed(), m_desdeNumero,
             m_hastaNumero, m_p.desdeSector.trimmed(), m_p.hastaSector.trimmed()});
        // A recordset that did not open skips the loop, just like one without rows.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // Asked before each row, so a cancellation takes effect between lines and never
            // halfway through one.
            if (cancelo())
                return false;
            if (!linea(rst))
                return false;
        }
        return true;
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    // The page's own lines carry no cells but the titles, on the first page.
    void encabezado(bool primera)
    {
        if (primera) {
            m_pag.linea(QStringLiteral("Desde-Hasta Departamento : ") +
                        m_p.desdeDepartamento.trimmed() + QStringLiteral(" - ") +
                        m_p.hastaDepartamento.trimmed());
            m_pag.linea(QStringLiteral("Desde-Hasta Requerimiento: ") + m_desdeNumero +
                        QStringLiteral(" - ") + m_hastaNumero);
            m_pag.linea(QStringLiteral("Desde-Hasta Sector       : ") + m_p.desdeSector.trimmed() +
                        QStringLiteral(" - ") + m_p.hastaSector.trimmed());
        }
        m_pag.linea(kRayaReqRecibidos);
        // The flag is dropped at the first heading, so the column titles go out as cells once,
        // while the text heading is repeated on later pages.
        if (m_titulos) {
            m_titulos = false;
            // Same order and number as `celdas` in `linea`: a column added to one must be added to
            // the other, and to both loop limits.
            const char *const titulos[] = {"Departamento",
                                           "Descripcion",
                                           "Requerimiento",
                                           "Item",
                                           "Sector",
                                           "Descripcion",
                                           "Articulo",
                                           "Descripcion",
                                           "Unidades Req.",
                                           "Fecha Recepcion",
                                           "Comprobante Recepcion",
                                           "Unidades Rec."};
            for (int i = 0; i < 12; ++i)
                Celda(1 + i, QString::fromLatin1(titulos[i]));
        }
        // This text accompanies the title cells, and its columns must line up with the widths used
        // in `linea`.
        m_pag.linea(QStringLiteral("Dpto. Requerimiento Item Sector Articulo                       "
                                   "                        Requerido Fec.Recep. Comprobante    "
                                   "Recibido"));
        // Emptied before the closing rule so that the titles do not go out again with it.
        LineasListado::VacioCeldas();
        m_pag.linea(kRayaReqRecibidos);
    }
    // Each article is queried once per listing. The text for a missing one, or for a failed query,
    // is remembered too, so it is not looked up again.
    QString descripcion(const QString &articulo)
    {
        auto it = m_articulos.find(articulo);
        if (it == m_articulos.end()) {
            Recordset rst;
            QString d = QStringLiteral("* ARTICULO INEXISTENTE *");
            if (RutinasBaseDatos::AbroRecordsetGestion(
                    rst, QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO=?"),
                    {articulo}) &&
                !rst.Eof())
                d = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
            it = m_articulos.insert(articulo, d);
        }
        return *it;
    }
    static QString cantidad(double v)
    {
        // The column is ten characters wide, so the right end of the formatted text is kept, which
        // holds the decimals and keeps the figures aligned.
        return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades, v, 16).right(10);
    }
    bool linea(const Recordset &rst)
    {
        const QString departamento = rst.Texto(QStringLiteral("DEPARTAMENTO")).trimmed();
        const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        const QString item = rst.Texto(QStringLiteral("ITEM")).trimmed();
        const QString articulo = rst.Texto(QStringLiteral("ARTICULO")).trimmed();
        const QString sector = rst.Texto(QStringLiteral("SECTOR")).trimmed();
        const QString comprobante = rst.Texto(QStringLiteral("NROCOMP")).trimmed();
        const QDate fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        const double pedida = rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
        const double recibida = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
        const QString desc = descripcion(articulo);
        const QString nombreSector =
            m_sectores.Nombre(sector, 30, QStringLiteral("SECTOR INEXISTENTE")).left(30).trimmed();
        const QString nombreDepartamento =
            m_departamentos.Nombre(departamento, 30, QStringLiteral("DEPARTAMENTO INEXISTENTE"))
                .left(30)
                .trimmed();
        // Room is asked for before the cells are filled, because `encabezado` ends by emptying
        // them: a heading printed after that point would wipe this row's values.
        if (!m_pag.lugar())
            return false;
        const int d = DatosGenerales.DecimalCantidades;
        // The cells repeat the department and number on each row, even where the printed text
        // leaves them blank, so a row can be read without the one above.
        const CeldaListado celdas[] = {
            LineasListado::Textual(departamento), LineasListado::Textual(nombreDepartamento),
            LineasListado::Textual(numero),       LineasListado::Textual(item),
            LineasListado::Textual(sector),       LineasListado::Textual(nombreSector),
            LineasListado::Textual(articulo),     LineasListado::Textual(desc),
            LineasListado::Numerica(pedida, d),   LineasListado::Fechada(fecha),
            LineasListado::Textual(comprobante),  LineasListado::Numerica(recibida, d)};
        for (int i = 0; i < 12; ++i)
            Celda(1 + i, celdas[i]);
        // The requisition is named on its first line; its further lines leave it blank.
        const bool otro = departamento != m_departamento || numero != m_numero;
        m_departamento = departamento;
        m_numero = numero;
        // Both branches are 21 characters wide (5 + 3 + 8 + 5), so the columns that follow stay in
        // place.
        const QString cabeza = otro ? departamento.leftJustified(5, u' ', true) +
                                          QStringLiteral("   ") +
                                          numero.leftJustified(8, u' ', true) + QString(5, u' ')
                                    : QString(21, u' ');
        // Longer values are cut to their column by the `true` argument. After the 21 of `cabeza`
        // come 4 for the item, 7 for the sector, 53 for the article, 13 and 10 for the date, 13
        // for the receipt number and 10 for the last quantity, 131 in total. An invalid date takes
        // eight blanks to keep that width.
        const QString texto =
            cabeza + item.leftJustified(2, u' ', true) + QStringLiteral("  ") +
            sector.leftJustified(5, u' ', true) + QStringLiteral("  ") +
            QString(articulo + u' ' + desc).leftJustified(52, u' ', true) + u' ' +
            cantidad(pedida) + QStringLiteral("   ") +
            (fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString(8, u' ')) +
            QStringLiteral("  ") + comprobante.leftJustified(12, u' ', true) + u' ' +
            cantidad(recibida);
        // The result is kept aside because the cells must be emptied whether or not the line was
        // printed.
        const bool bien = m_pag.linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }

    const Pedido &m_p;
    QString m_desdeNumero, m_hastaNumero;
    PaginasListado m_pag;
    LineasListado::NombreTablas m_sectores{QStringLiteral("SI751")};
    LineasListado::NombreTablas m_departamentos{QStringLiteral("SI781")};
    // Descriptions already looked up, by article number.
    QHash<QString, QString> m_articulos;
    // Department and number of the previous row, empty until the first one is printed.
    QString m_departamento, m_numero;
    bool m_titulos = true;
};

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    ListadoRecibidos listado(r, p);
    const bool terminado = listado.imprimo(cancelo);
    // A listing without rows ends as unsuccessful even though the loop finished. The record's own
    // cancel mark is also consulted, since it may be set without `cancelo` having returned true.
    return PaginasListado::Termino(r, terminado && listado.impreso() && !r.Cancelado);
}

} // namespace ListadoReqRecibidos
