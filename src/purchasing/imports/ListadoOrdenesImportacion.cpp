/*
 * Reads the import orders of OICABEZA that fall in the requested ranges and lists them as
 * fixed-width text lines, each with a row of numbered cells beside it. Imprimo builds one
 * ListadoOrdenes and its imprimo walks the recordset: every row goes through orden, which adds up
 * the expenses, closes the previous group when the grouping value changes and then prints the
 * detail. Cells are set in the shared CeldasListado just before the line they belong to, and
 * imprimoLinea sends both together. The query must sort by the same column that grupo compares, or
 * groups would split. A false from a printing step travels up through the callers and ends the
 * listing.
 */
#include "ListadoOrdenesImportacion.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"

#include <QHash>

#include <array>
#include <vector>

namespace ListadoOrdenesImportacion {

namespace {

using LineasListado::Celda;
using LineasListado::Fechada;
using LineasListado::Numerica;
using LineasListado::Plana;
using LineasListado::Textual;

// The 131 dashes set the page width. An article line fills it exactly, and so does an order line
// with an 8-character number, a 2-character sequence and 18 characters of remarks.
const QString kRayaOrdenesImp(131, QLatin1Char('-'));
// Expense items 1 to 41 have a place in the closing summary. Others still count in the totals of
// their order.
constexpr int kConceptosResumen = 41;
// Number of cells in an order row. The title list and the value list in this file are both
// declared with this size, and their positions have to agree one by one.
constexpr int kCeldasOrdenImp = 50;

// The listing's numbers carry no thousands marks.
QString cifraOrdenImp(int decimales, double valor, int ancho)
{
    return LineasListado::Cifra(decimales, valor, ancho, -1);
}

// An invalid date gives ten blanks, the width of dd/MM/yyyy, so the columns after it in a text
// line stay in place.
QString fechaOrdenImp(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
}

// The six amounts of an expense: calculated, additional and total, in local and in foreign
// currency.
using SeisImportes = std::array<double, 6>;

// Adds position by position, so both arrays must keep the order local calculated, additional,
// total, then the same three in foreign currency.
void sumoSeis(SeisImportes &a, const SeisImportes &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
}

// The six amounts as an expense line lays them out: the local ones to the amount decimals, the
// foreign ones to 2.
QString seisEnLinea(const SeisImportes &v)
{
    // Here ml is a number of decimals, not an amount. With figures of 16 characters the result
    // takes 98: six times 16 plus the two blanks between the local ones. The rules and headings of
    // the expense section and of the summary count on that width.
    const int ml = DatosGenerales.DecimalImporte;
    return cifraOrdenImp(ml, v[0], 16) + u' ' + cifraOrdenImp(ml, v[1], 16) + u' ' +
           cifraOrdenImp(ml, v[2], 16) + cifraOrdenImp(2, v[3], 16) + cifraOrdenImp(2, v[4], 16) +
           cifraOrdenImp(2, v[5], 16);
}

// Fills cells 5 to 10, whatever section calls it. The expense section and the summary therefore
// choose their first title cell so that the amount titles also fall on 5 to 10.
void seisEnCeldas(const SeisImportes &v)
{
    for (int i = 0; i < 6; ++i)
        Celda(5 + i, Numerica(v[std::size_t(i)], i < 3 ? DatosGenerales.DecimalImporte : 2));
}

// One row of OIGASTOS. It is read once per order and serves the order totals, the expense section
// and the final summary.
struct GastoOrdenImp
{
    // The ITEM of the row as a number. Text that is not a number becomes 0, which the summary
    // leaves out because its range starts at 1.
    int concepto = 0;
    QString descripcion, atributo, distribuible, observaciones;
    double porcentaje = 0;
    // Positions 2 and 5 hold the local and foreign totals, the ones orden adds up for the order.
    SeisImportes importes{};
};

// Holds the state of a single run: the group being added up, the grand totals, the summary and the
// names already read. Nothing resets the grand totals or the summary, so a new listing needs a new
// object.
class ListadoOrdenes final
{
public:
    // The range bounds are completed here once, so that the query and the first page's heading
    // show the same values. The heading callback captures this, which ties m_pag to this very
    // object.
    ListadoOrdenes(RegistroListado &r, const Pedido &p)
        : m_p(p), m_desdeNumero(completoNumero(p.desdeNumero, false)),
          m_hastaNumero(completoNumero(p.hastaNumero, true)),
          m_hastaProveedor(completoHastaCodigo(p.hastaProveedor)),
          m_hastaDespachante(completoHastaCodigo(p.hastaDespachante)),
          m_pag(r, kTitulo, [this](bool primera) { encabezado(primera); })
    {
        // Cells are numbered from 1, so one more than the 50 is reserved to make index 50 valid.
        CeldasListado.assign(kCeldasOrdenImp + 1, CeldaListado());
    }

    // Returns false when the user cancels or a line can't be printed. With no orders it returns
    // true without printing totals, and listado() is what tells that case apart.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        Recordset rst;
        QVariantList valores;
        // consulta builds the text and also fills valores, one value for each question mark and in
        // the same order.
        RutinasBaseDatos::AbroRecordsetGestion(rst, consulta(valores), valores);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // Cancellation is asked once per order, before any of it is printed, so an order
            // already begun is carried through to its end.
            if (cancelo() || !orden(rst))
                return false;
        }
        return !m_listado || final();
    }
    bool listado() const { return m_listado; }

private:
    // Completes an order number to 8 characters with zeros on the left, since the bounds are
    // compared as text: "123" becomes "00000123". A blank lower bound stays empty and a blank
    // upper bound becomes eight z, above any number made of digits. Longer input is kept whole.
    static QString completoNumero(const QString &numero, bool hasta)
    {
        const QString n = numero.trimmed();
        if (n.isEmpty())
            return hasta ? QStringLiteral("zzzzzzzz") : QString();
        return n.rightJustified(8, u'0');
    }
    // Fills an upper bound with z up to 7 characters, so that it also takes in the codes that
    // start with what was typed: "12" becomes "12zzzzz", and a blank bound becomes "zzzzzzz".
    // Lower bounds are used as typed, only trimmed.
    static QString completoHastaCodigo(const QString &codigo)
    {
        return codigo.trimmed().leftJustified(7, u'z');
    }

    // Builds the WHERE and its values side by side. The marks are positional, so a condition moved
    // in the text must have its values moved in the list too.
    QString consulta(QVariantList &valores) const
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        // This first range may come back empty, which is why the next condition chooses between
        // WHERE and AND. From there on w always has text, and the later pieces can start with AND.
        QString w =
            ArmoRangoWhere(QStringLiteral("ORDENIMP"), m_desdeNumero, m_hastaNumero, {}, valores);
        // In SQL a comparison with NULL is not true, so an order needs both dates and a bank to
        // pass these conditions.
        w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("FECEMISION>=? AND FECEMISION<=? AND FECHAVTO>=? AND FECHAVTO<=? AND "
                            "BANCO>=? AND BANCO<=?");
        valores << m_p.desdeEmision << m_p.hastaEmision << m_p.desdeVencimiento
                << m_p.hastaVencimiento << m_p.desdeBanco.trimmed() << m_p.hastaBanco.trimmed();
        w += ArmoRangoWhere(QStringLiteral("PROVEEDOR"), m_p.desdeProveedor.trimmed(),
                            m_hastaProveedor, w, valores);
        w += ArmoRangoWhere(QStringLiteral("DESPACHANTE"), m_p.desdeDespachante.trimmed(),
                            m_hastaDespachante, w, valores);
        w += QStringLiteral(" AND ESTADO>=? AND ESTADO<=?");
        valores << m_p.desdeEstado.trimmed() << m_p.hastaEstado.trimmed();
        // "R" keeps the orders that have a receipt voucher in COMPREC and "N" those without one,
        // whether null or empty. With any other value both kinds are listed.
        if (m_p.condicion == QLatin1String("R"))
            w += QStringLiteral(" AND COMPREC IS NOT NULL AND COMPREC<>''");
        else if (m_p.condicion == QLatin1String("N"))
            w += QStringLiteral(" AND (COMPREC IS NULL OR COMPREC='')");
        // Number, sequence and history come last in the sort, which fixes the order inside each
        // group and makes the number itself the group when no column is chosen.
        return QStringLiteral("SELECT * FROM OICABEZA") + w + QStringLiteral(" ORDER BY ") +
               columnaOrden() + QStringLiteral("ORDENIMP,SECUENCIA,HISTORICO");
    }
    // The grouping column, a version without a value first on every engine.
    QString columnaOrden() const
    {
        static const QHash<QString, QString> columnas{
            {QStringLiteral("E"), QStringLiteral("FECEMISION")},
            {QStringLiteral("V"), QStringLiteral("FECHAVTO")},
            {QStringLiteral("P"), QStringLiteral("PROVEEDOR")},
            {QStringLiteral("B"), QStringLiteral("BANCO")},
            {QStringLiteral("S"), QStringLiteral("ESTADO")},
            {QStringLiteral("D"), QStringLiteral("DESPACHANTE")}};
        // An unknown letter gives an empty name and adds no column. The sort then starts with
        // ORDENIMP, the same value grupo falls back to, so the two must change together.
        const QString c = columnas.value(m_p.orden);
        if (c.isEmpty())
            return {};
        // Both %1 take the column: for "B" the result is CASE WHEN BANCO IS NULL THEN 0 ELSE 1
        // END,BANCO, and the final comma joins it to the fixed columns.
        return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END,%1,").arg(c);
    }

    // The first page's ranges, and the heading with the titles of the version's cells once.
    void encabezado(bool primera)
    {
        if (primera) {
            const auto rango = [this](const char *etiqueta, const QString &desde,
                                      const QString &hasta) {
                m_pag.linea(QLatin1String(etiqueta) + desde + QStringLiteral(" - ") + hasta);
            };
            rango("Desde-Hasta Numero     : ", m_desdeNumero, m_hastaNumero);
            rango("Desde-Hasta Fecha Emis.: ", fechaOrdenImp(m_p.desdeEmision),
                  fechaOrdenImp(m_p.hastaEmision));
            rango("Desde-Hasta Fecha Vto. : ", fechaOrdenImp(m_p.desdeVencimiento),
                  fechaOrdenImp(m_p.hastaVencimiento));
            rango("Desde-Hasta Proveedor  : ", m_p.desdeProveedor.trimmed(), m_hastaProveedor);
            rango("Desde-Hasta Despachante: ", m_p.desdeDespachante.trimmed(), m_hastaDespachante);
            rango("Desde-Hasta Estado     : ", m_p.desdeEstado.trimmed(),
                  m_p.hastaEstado.trimmed());
            rango("Desde-Hasta Banco      : ", m_p.desdeBanco.trimmed(), m_p.hastaBanco.trimmed());
        }
        m_pag.linea(kRayaOrdenesImp);
        // The column titles go into the cells only under the first heading. Later pages repeat the
        // text lines but not the titles, so the rows of cells run on without interruption.
        if (m_titulos) {
            m_titulos = false;
            const char *const titulos[kCeldasOrdenImp] = {"Numero",
                                                          "Secuencia",
                                                          "Historico",
                                                          "Fecha Emision",
                                                          "Pais Origen",
                                                          "Origen Mercaderia",
                                                          "Condicion Compra",
                                                          "Fecha Vencimiento",
                                                          "Banco",
                                                          "Carta Credito",
                                                          "Obligacion",
                                                          "Transporte",
                                                          "Moneda",
                                                          "Cotización 1",
                                                          "Cotización 2",
                                                          "Proveedor",
                                                          "Pedido de Proveedor",
                                                          "Cliente",
                                                          "Pedido",
                                                          "Tipo de Precio",
                                                          "Despachante",
                                                          "Factura",
                                                          "Fecha Factura",
                                                          "Estado",
                                                          "Fecha Estado",
                                                          "Aseguradora",
                                                          "Poliza",
                                                          "Folio",
                                                          "Conocimiento B/L",
                                                          "Cia Naviera",
                                                          "Fecha Embarque Estimada",
                                                          "Fecha Embarque Real",
                                                          "Fecha Arribo Estimada",
                                                          "Fecha Arribo Real",
                                                          "Barco Embarque",
                                                          "Barco Llegada",
                                                          "Puerto Embarque",
                                                          "Puerto Destino",
                                                          "Despacho",
                                                          "Aduana",
                                                          "Fecha Despacho",
                                                          "Embarque",
                                                          "Observaciones",
                                                          "Agrupacion",
                                                          "Fecha Recepción",
                                                          "Comprobante Recepción",
                                                          "Total M.L.",
                                                          "Total M.E.",
                                                          "Imputación",
                                                          "Centro Costos"};
            titulosEnCeldas(1, titulos);
        }
        // The titles set above go out with this text line. They are cleared right after it, or the
        // rule that follows would carry them again.
        m_pag.linea(QStringLiteral("Numero       Emision   Vencimien. Es Banco Tipo Moneda     "
                                   "Proveedor            Despachante         Importe M.E. "
                                   "Observaciones"));
        LineasListado::VacioCeldas();
        m_pag.linea(kRayaOrdenesImp);
    }
    // N is deduced from the array, so callers can pass a braced list of any length. The text is
    // decoded as UTF-8 because some titles have accented letters.
    template <std::size_t N>
    static void titulosEnCeldas(int primera, const char *const (&titulos)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            Celda(primera + int(i), Textual(QString::fromUtf8(titulos[i])));
    }

    // A line of the listing with the cells set for it, which it leaves empty.
    bool imprimoLinea(const QString &texto)
    {
        // A page begun here prints its heading without the cells set for this line.
        std::vector<CeldaListado> celdas(CeldasListado.size());
        // The swap leaves as many empty cells as before, so the heading can still write up to cell
        // 50. Once lugar() returns, the second swap brings back the cells of the pending line.
        // Without this, encabezado would print them and then clear them.
        celdas.swap(CeldasListado);
        const bool hayLugar = m_pag.lugar();
        celdas.swap(CeldasListado);
        if (!hayLugar)
            return false;
        const bool bien = m_pag.linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }
    // Discards any cells left over and sets the first one to an empty text, so that the blank line
    // has its own cell row.
    bool enBlanco()
    {
        LineasListado::VacioCeldas();
        Celda(1, Textual({}));
        return imprimoLinea({});
    }

    // Looks a code up in the table given by the statement and remembers the answer. A code that
    // isn't found is remembered as an empty name, so it costs one query per listing and not one
    // per order. An empty code is answered without a query.
    static QString leoNombre(QHash<QString, QString> &leidos, const QString &sentencia,
                             const QString &codigo, int largo)
    {
        if (codigo.isEmpty())
            return {};
        auto it = leidos.find(codigo);
        if (it == leidos.end()) {
            Recordset rst;
            QString nombre;
            if (RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, {codigo}) && !rst.Eof())
                nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed().left(largo);
            it = leidos.insert(codigo, nombre);
        }
        return *it;
    }
    // Customs agents are looked up here too, since orden passes the DESPACHANTE code to this same
    // method. Both share one cache because both are numbers of PROVEEDO.
    QString proveedor(const QString &codigo)
    {
        return leoNombre(m_proveedores,
                         QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO=?"), codigo,
                         30);
    }

    // clave holds number, sequence and history in the order of the three marks. If the recordset
    // doesn't open the result is empty, and the order then shows zero totals.
    std::vector<GastoOrdenImp> gastos(const QVariantList &clave) const
    {
        std::vector<GastoOrdenImp> filas;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT ITEM,DESCRIPCION,ATRIBUTO,PORCENTAJE,CALCULADOML,ADICIONALML,"
                           "TOTALML,CALCULADOME,ADICIONALME,TOTALME,DISTRIBUIBLE,OBSERVACIONES "
                           "FROM OIGASTOS WHERE ORDENIMP=? AND SECUENCIA=? AND HISTORICO=? "
                           "ORDER BY ITEM"),
            clave);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            GastoOrdenImp g;
            g.concepto = rst.Texto(QStringLiteral("ITEM")).trimmed().toInt();
            g.descripcion = rst.Texto(QStringLiteral("DESCRIPCION")).trimmed();
            g.atributo = rst.Texto(QStringLiteral("ATRIBUTO")).trimmed();
            g.distribuible = rst.Texto(QStringLiteral("DISTRIBUIBLE")).trimmed();
            g.observaciones = rst.Texto(QStringLiteral("OBSERVACIONES")).trimmed();
            g.porcentaje = rst.Fields(QStringLiteral("PORCENTAJE")).toDouble();
            // The order of these names fixes the meaning of each position in SeisImportes, on
            // which the order totals, the line layout and the cells depend.
            const char *const columnas[] = {"CALCULADOML", "ADICIONALML", "TOTALML",
                                            "CALCULADOME", "ADICIONALME", "TOTALME"};
            for (std::size_t i = 0; i < 6; ++i)
                g.importes[i] = rst.Fields(QLatin1String(columnas[i])).toDouble();
            filas.push_back(g);
        }
        return filas;
    }

    // The grouping value of the version and the label of its subtotal.
    std::pair<QString, QString> grupo(const Recordset &rst, const QString &proveedorNombre,
                                      const QString &despachanteNombre) const
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const auto fecha = [&rst](const char *c) {
            // Trimming turns the ten blanks of a missing date into an empty value.
            return fechaOrdenImp(rst.Fields(QLatin1String(c)).toDate()).trimmed();
        };
        const QString &o = m_p.orden;
        if (o == QLatin1String("E"))
            return {fecha("FECEMISION"), QStringLiteral("Total Fecha de Emision ")};
        if (o == QLatin1String("V"))
            return {fecha("FECHAVTO"), QStringLiteral("Total Fecha de Vto. ")};
        if (o == QLatin1String("P"))
            return {texto("PROVEEDOR"), QStringLiteral("Total Proveedor ") + texto("PROVEEDOR") +
                                            u' ' + proveedorNombre};
        if (o == QLatin1String("B"))
            return {texto("BANCO"), QStringLiteral("Total Banco ")};
        if (o == QLatin1String("S"))
            return {texto("ESTADO"), QStringLiteral("Total Estado ")};
        if (o == QLatin1String("D"))
            return {texto("DESPACHANTE"), QStringLiteral("Total Despachante ") +
                                              texto("DESPACHANTE") + u' ' + despachanteNombre};
        // Without a grouping letter the group is the order number, so the different sequences and
        // histories of one order share a subtotal.
        return {texto("ORDENIMP"), QStringLiteral("Total Orden de Importacion ")};
    }

    // Prints the subtotal of the group that ends, using the label saved when it began. The caller
    // must call it before changing m_etiqueta or adding the next order.
    bool cierroGrupo()
    {
        // The sums are taken and set to zero before looking at the level, so the next group starts
        // from zero even when subtotals aren't printed.
        const double ml = std::exchange(m_grupoML, 0.0);
        const double me = std::exchange(m_grupoME, 0.0);
        // Level 4 and above print subtotals; level 3 and above print the orders. Below 3 only the
        // grand total remains, with the summary if it was asked for.
        if (m_p.nivel < 4)
            return true;
        if (!imprimoLinea(kRayaOrdenesImp))
            return false;
        Celda(1, Textual(m_etiqueta));
        // Cells 47 and 48 are those of "Total M.L." and "Total M.E." in the titles. The text line
        // has room only for the foreign amount, at position 100, where it also falls in an order
        // line with an 8-character number and a 2-character sequence.
        Celda(47, Numerica(ml, DatosGenerales.DecimalImporte));
        Celda(48, Numerica(me, 2));
        return imprimoLinea(m_etiqueta.leftJustified(100, u' ', true) + cifraOrdenImp(2, me, 12)) &&
               imprimoLinea(kRayaOrdenesImp);
    }

    // Handles one row of OICABEZA in a fixed sequence: totals, names, group change, accumulation,
    // printing and summary. Returns false as soon as a line fails.
    bool orden(const Recordset &rst)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const auto fecha = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDate(); };
        const QVariantList clave{texto("ORDENIMP"), texto("SECUENCIA"), texto("HISTORICO")};
        // The expenses are read even when their section isn't printed, because the totals of the
        // order come from them and not from the header row.
        const std::vector<GastoOrdenImp> filasGastos = gastos(clave);
        double ml = 0, me = 0;
        for (const GastoOrdenImp &g : filasGastos) {
            ml += g.importes[2];
            me += g.importes[5];
        }
        // Rounding is done per order, before accumulating, so subtotals and the grand total match
        // the sum of the printed figures. Two foreign totals of 10.004 and 20.004 give 30.01 here,
        // and 30.01 is what the group receives.
        ml = RutinasGenerales::RedondeoDecimales(ml, DatosGenerales.DecimalImporte);
        me = RutinasGenerales::RedondeoDecimales(me, 2);
        const QString nombreProveedor = proveedor(texto("PROVEEDOR"));
        const QString nombreDespachante = proveedor(texto("DESPACHANTE"));
        const QString nombreCliente =
            leoNombre(m_clientes, QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO=?"),
                      texto("CLIENTE"), 30);
        QString aduana;
        // Without a customs code there is nothing to look up and the cell stays empty.
        if (!texto("ADUANA").isEmpty())
            RutinasSarvel::DescripcionAduana(texto("ADUANA"), aduana);

        auto [valor, etiqueta] = grupo(rst, nombreProveedor, nombreDespachante);
        // With foreign totals of 100 and 50 on one date and 30 on the next, the third order prints
        // a subtotal of 150 first, then opens its group with 30, and the grand total reaches 180.
        if (m_listado && valor != m_valorGrupo && !cierroGrupo())
            return false;
        // m_valorGrupo starts empty, so a first order whose value is also empty wouldn't look like
        // a change. m_listado makes sure it gets its label.
        if (!m_listado || valor != m_valorGrupo)
            m_etiqueta =
                etiqueta + (m_p.orden == QLatin1String("P") || m_p.orden == QLatin1String("D")
                                ? QString()
                                : valor);
        m_listado = true;
        m_valorGrupo = valor;
        m_grupoML += ml;
        m_grupoME += me;
        m_totalML += ml;
        m_totalME += me;

        if (m_p.nivel >= 3) {
            // The positions follow the title list in encabezado. A column added or moved here must
            // be added or moved there, and cells 47 and 48 are also used by number in the
            // subtotals and the grand total.
            const CeldaListado celdas[kCeldasOrdenImp] = {
                Textual(texto("ORDENIMP")),
                Textual(texto("SECUENCIA")),
                Textual(texto("HISTORICO")),
                Fechada(fecha("FECEMISION")),
                Textual(texto("PAISORIG")),
                Textual(texto("ORIGENMERC")),
                Textual(texto("CONDCOMPRA")),
                Fechada(fecha("FECHAVTO")),
                Textual(texto("BANCO")),
                Textual(texto("CARTACRED")),
                Textual(texto("OBLIGACION")),
                Textual(texto("TRANSPORTE")),
                Textual(texto("MONEDA")),
                Plana(rst.Fields(QStringLiteral("COTIZ1")).toDouble()),
                Plana(rst.Fields(QStringLiteral("COTIZ2")).toDouble()),
                Textual(nombreProveedor),
                Textual(texto("PEDIDOPROV")),
                Textual(nombreCliente),
                Textual(texto("PEDIDO")),
                Textual(texto("TIPOPRECIO")),
                Textual(nombreDespachante),
                Textual(texto("FACTURA")),
                Fechada(fecha("FECHAFAC")),
                Textual(texto("ESTADO")),
                Fechada(fecha("FECHAEST")),
                Textual(texto("CIASEGURO")),
                Textual(texto("POLIZA")),
                Textual(texto("FOLIO")),
                Textual(texto("CONOCTOBL")),
                Textual(texto("CIANAVIERA")),
                Fechada(fecha("FECEMBEST")),
                Fechada(fecha("FECEMBREAL")),
                Fechada(fecha("FECARREST")),
                Fechada(fecha("FECARRREAL")),
                Textual(texto("BARCOEMB")),
                Textual(texto("BARCOLLEG")),
                Textual(texto("PUERTOEMB")),
                Textual(texto("PUERTODEST")),
                Textual(texto("DESPACHO")),
                Textual(aduana),
                Fechada(fecha("FECHADESP")),
                Textual(texto("EMBARQUE")),
                Textual(texto("OBSERVACION")),
                Textual(texto("AGRUPACION")),
                Fechada(fecha("FECHAREC")),
                Textual(texto("COMPREC")),
                Numerica(ml, DatosGenerales.DecimalImporte),
                Numerica(me, 2),
                Textual(texto("IMPUTACION")),
                Textual(texto("CCOSTOS"))};
            for (int i = 0; i < kCeldasOrdenImp; ++i)
                Celda(1 + i, celdas[i]);
            // Fields are padded, and most also cut, to fixed widths. With an 8-character number
            // and a 2-character sequence the amount starts after 100 characters and the remarks
            // end at 131.
            const QString linea =
                texto("ORDENIMP") + u'-' + texto("SECUENCIA") + u' ' +
                fechaOrdenImp(fecha("FECEMISION")) + u' ' + fechaOrdenImp(fecha("FECHAVTO")) +
                u' ' + texto("ESTADO").leftJustified(2, u' ', true) + u' ' +
                texto("BANCO").leftJustified(3, u' ', true) + QStringLiteral("   ") +
                texto("TIPOPRECIO").leftJustified(3, u' ', true) + QStringLiteral("  ") +
                texto("MONEDA").leftJustified(10, u' ', true) + u' ' +
                nombreProveedor.leftJustified(20, u' ', true) + u' ' +
                nombreDespachante.leftJustified(20, u' ', true) + cifraOrdenImp(2, me, 12) + u' ' +
                texto("OBSERVACION").left(18);
            // The order line goes first because the sections below set cells of their own and each
            // printed line clears them.
            if (!imprimoLinea(linea))
                return false;
            if (m_p.contenedores && !contenedores(clave))
                return false;
            if (m_p.articulos && !articulos(clave))
                return false;
            if (m_p.gastos && !seccionGastos(filasGastos))
                return false;
        }
        // The summary is fed at every level, even when the orders themselves aren't printed.
        if (m_p.resumen)
            for (const GastoOrdenImp &g : filasGastos)
                if (g.concepto >= 1 && g.concepto <= kConceptosResumen) {
                    // Item 1 goes to position 0 and item 41 to position 40. The name shown is the
                    // one from the last expense read for that item.
                    Concepto &c = m_resumen[std::size_t(g.concepto - 1)];
                    c.nombre = g.descripcion;
                    sumoSeis(c.sumas, g.importes);
                }
        return true;
    }

    // Prints the containers of an order. The heading waits for the first row, so an order without
    // containers leaves no empty section.
    bool contenedores(const QVariantList &clave)
    {
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT ITEM,DESCRIPCION,TIPO,OBSERVACIONES FROM OICONT WHERE "
                           "ORDENIMP=? AND SECUENCIA=? AND HISTORICO=? ORDER BY ITEM"),
            clave);
        bool primero = true;
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // exchange returns true only the first time, which prints the blank line, the titles
            // and the rule just once.
            if (std::exchange(primero, false)) {
                if (!enBlanco())
                    return false;
                titulosEnCeldas(2, {"Item", "Descripcion", "Tipo", "Observaciones"});
                if (!imprimoLinea(QString(37, u' ') +
                                  QStringLiteral("Item Descripcion      Tipo Observaciones")) ||
                    !imprimoLinea(QString(37, u' ') + QString(57, u'-')))
                    return false;
            }
            const QString item = rst.Texto(QStringLiteral("ITEM")).trimmed();
            const QString descripcion = rst.Texto(QStringLiteral("DESCRIPCION")).trimmed();
            const QString tipo = rst.Texto(QStringLiteral("TIPO")).trimmed();
            const QString observaciones = rst.Texto(QStringLiteral("OBSERVACIONES")).trimmed();
            Celda(2, Textual(item));
            Celda(3, Textual(descripcion));
            Celda(4, Textual(tipo));
            Celda(5, Textual(observaciones));
            if (!imprimoLinea(QString(38, u' ') + item.leftJustified(2, u' ', true) +
                              QStringLiteral("  ") + descripcion.leftJustified(15, u' ', true) +
                              QStringLiteral("   ") + tipo.leftJustified(1, u' ', true) +
                              QStringLiteral("   ") + observaciones))
                return false;
        }
        return true;
    }

    // Prints the articles of an order with their totals. It lists ordered quantities from BULTOS
    // and CANTIDAD unless cantidades is "A" or "R", which choose another pair of columns.
    bool articulos(const QVariantList &clave)
    {
        const char *bultos = "BULTOS";
        const char *cantidad = "CANTIDAD";
        if (m_p.cantidades == QLatin1String("A")) {
            bultos = "BULTAREC";
            cantidad = "CANTAREC";
        } else if (m_p.cantidades == QLatin1String("R")) {
            bultos = "BULTREC";
            cantidad = "CANTREC";
        }
        Recordset rst;
        // Column names can't be bound as values, so they are put into the text, taken only from
        // the literals above. The aliases let the loop read the same two names whichever pair was
        // chosen. The LEFT JOIN keeps items whose article isn't in ARTICULO.
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral(
                "SELECT OIITEMS.ITEM,OIITEMS.ARTICULO,OIITEMS.DESCART,OIITEMS.%1 AS BULTOSLISTA,"
                "OIITEMS.%2 AS CANTIDADLISTA,OIITEMS.PRECIO,OIITEMS.TOTAL,OIITEMS.CALCULADO,"
                "OIITEMS.INGRESADO,OIITEMS.VALORATR2,OIITEMS.VALORATR3,OIITEMS.VALORATR4,"
                "OIITEMS.VALORATR5,OIITEMS.POSICION,OIITEMS.DERECHOS,OIITEMS.ESTADISTICAS,"
                "OIITEMS.OBSERVACIONES,OIITEMS.PROVEEDOR,OIITEMS.ORDENCPRA,ARTICULO.MODIFDESCR,"
                "ARTICULO.DESCRIP FROM OIITEMS LEFT JOIN ARTICULO ON "
                "ARTICULO.NUMERO=OIITEMS.ARTICULO WHERE OIITEMS.ORDENIMP=? AND "
                "OIITEMS.SECUENCIA=? AND OIITEMS.HISTORICO=? ORDER BY OIITEMS.ITEM")
                .arg(QLatin1String(bultos), QLatin1String(cantidad)),
            clave);
        // The word struct is needed because the variable has the same name as its type and hides
        // it.
        const struct DatosGenerales &d = DatosGenerales;
        bool primero = true;
        double tBultos = 0, tCantidad = 0, tTotal = 0, tCalculado = 0;
        std::array<double, 4> tAtributos{};
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            const auto numero = [&rst](const char *c) {
                return rst.Fields(QLatin1String(c)).toDouble();
            };
            const auto texto = [&rst](const char *c) {
                return rst.Texto(QLatin1String(c)).trimmed();
            };
            const double b = numero("BULTOSLISTA");
            const double q = numero("CANTIDADLISTA");
            // A row with zero in either of the two is neither printed nor added up: 0 packages and
            // 5 units is skipped. It comes before the heading, so an order with only such rows
            // prints no section.
            if (b == 0 || q == 0)
                continue;
            if (std::exchange(primero, false)) {
                if (!enBlanco())
                    return false;
                titulosEnCeldas(2,
                                {"Articulo", "Descripcion", "Bultos", "Cantidad", "Precio", "Total",
                                 "Calculado", "Ingresado", "Atributo 2", "Atributo 3", "Atributo 4",
                                 "Atributo 5", "Posicion", "Derechos", "Estadisticas",
                                 "Observaciones", "Proveedor", "Orden de Compra"});
                if (!imprimoLinea(QStringLiteral(
                        "Articulo Descripcion          Bultos Cantidad     Precio        Total  "
                        "Calculado  Ingresado   Atrib.2   Atrib.3   Atrib.4   Atrib.5")) ||
                    !imprimoLinea(kRayaOrdenesImp))
                    return false;
            }
            const QString articulo = texto("ARTICULO");
            // "S" in MODIFDESCR takes the description kept in the order's own item; otherwise the
            // one in the article's record is used.
            const QString descripcion =
                texto("MODIFDESCR") == QLatin1String("S") ? texto("DESCART") : texto("DESCRIP");
            std::array<double, 4> atributos{numero("VALORATR2"), numero("VALORATR3"),
                                            numero("VALORATR4"), numero("VALORATR5")};
            tBultos += b;
            tCantidad += q;
            tTotal += numero("TOTAL");
            tCalculado += numero("CALCULADO");
            QString lineaAtributos;
            for (std::size_t i = 0; i < 4; ++i) {
                tAtributos[i] += atributos[i];
                lineaAtributos += u' ' + cifraOrdenImp(d.DecimalCantidadesImp, atributos[i], 9);
                // The attributes take cells 10 to 13, between "Ingresado" in 9 and "Posicion" in
                // 14, as in the titles set above.
                Celda(10 + int(i), Numerica(atributos[i], d.DecimalCantidadesImp));
            }
            Celda(2, Textual(articulo));
            Celda(3, Textual(descripcion));
            Celda(4, Numerica(b, d.DecimalBultos));
            Celda(5, Numerica(q, d.DecimalCantidades));
            Celda(6, Numerica(numero("PRECIO"), d.DecimalPreciosImp));
            Celda(7, Numerica(numero("TOTAL"), d.DecimalImporteImp));
            Celda(8, Numerica(numero("CALCULADO"), d.DecimalImporteImp));
            Celda(9, Numerica(numero("INGRESADO"), d.DecimalPreciosImp));
            Celda(14, Textual(texto("POSICION")));
            Celda(15, Plana(numero("DERECHOS")));
            Celda(16, Plana(numero("ESTADISTICAS")));
            Celda(17, Textual(texto("OBSERVACIONES")));
            Celda(18, Textual(texto("PROVEEDOR")));
            Celda(19, Textual(texto("ORDENCPRA")));
            // Code and description share the first 30 characters and are cut there. With figures
            // that fit their widths the line adds up to 91, plus four attributes of 10 each: 131,
            // as long as the rule.
            if (!imprimoLinea(QString(articulo + u' ' + descripcion).leftJustified(30, u' ', true) +
                              u' ' + cifraOrdenImp(d.DecimalBultos, b, 5) + u' ' +
                              cifraOrdenImp(d.DecimalCantidades, q, 8) + u' ' +
                              cifraOrdenImp(d.DecimalPreciosImp, numero("PRECIO"), 10) + u' ' +
                              cifraOrdenImp(d.DecimalImporteImp, numero("TOTAL"), 12) + u' ' +
                              cifraOrdenImp(d.DecimalImporteImp, numero("CALCULADO"), 10) + u' ' +
                              cifraOrdenImp(d.DecimalPreciosImp, numero("INGRESADO"), 10) +
                              lineaAtributos))
                return false;
        }
        // primero is still true when no row was printed, and then there are no totals either.
        if (primero)
            return true;
        QString lineaAtributos;
        for (std::size_t i = 0; i < 4; ++i) {
            // The first attribute has no blank before it because the 12 blanks in the totals line
            // already cover the "Ingresado" column and the separators on both sides of it.
            lineaAtributos += (i == 0 ? QString() : QStringLiteral(" ")) +
                              cifraOrdenImp(d.DecimalCantidadesImp, tAtributos[i], 9);
            Celda(10 + int(i), Numerica(tAtributos[i], d.DecimalCantidadesImp));
        }
        Celda(3, Textual(QStringLiteral("Totales")));
        Celda(4, Numerica(tBultos, d.DecimalBultos));
        Celda(5, Numerica(tCantidad, d.DecimalCantidades));
        Celda(7, Numerica(tTotal, d.DecimalImporteImp));
        Celda(8, Numerica(tCalculado, d.DecimalImporteImp));
        const QString rayas =
            QStringLiteral("                            -------- --------         "
                           "   ------------ ----------            --------- "
                           "--------- --------- ---------");
        // Price and "Ingresado" have no total, so blanks stand in their place: 31 characters of
        // label, 5, 1 and 8 for packages and quantity, then 11 blanks up to the separator of the
        // "Total" column.
        return imprimoLinea(rayas) &&
               imprimoLinea(QStringLiteral("                 Totales").leftJustified(31) +
                            cifraOrdenImp(d.DecimalBultos, tBultos, 5) + u' ' +
                            cifraOrdenImp(d.DecimalCantidades, tCantidad, 8) + QString(11, u' ') +
                            u' ' + cifraOrdenImp(d.DecimalImporteImp, tTotal, 12) + u' ' +
                            cifraOrdenImp(d.DecimalImporteImp, tCalculado, 10) + QString(12, u' ') +
                            lineaAtributos);
    }

    // Works on the rows orden has already read, without another query. An order with no expenses
    // prints nothing.
    bool seccionGastos(const std::vector<GastoOrdenImp> &filas)
    {
        if (filas.empty())
            return true;
        if (!enBlanco())
            return false;
        titulosEnCeldas(2, {"Descripcion", "Atributo", "Porcentaje", "Calculado ML", "Adicional ML",
                            "Total ML", "Calculado ME", "Adicional ME", "Total ME", "Distribuible",
                            "Observaciones"});
        if (!imprimoLinea(QStringLiteral(" Descripcion         Atr Porce.     Calculado ML     "
                                         "Adicional ML         Total ML    Calculado ME    "
                                         "Adicional ME        Total ME")) ||
            !imprimoLinea(u' ' + QString(129, u'-')))
            return false;
        SeisImportes totales{};
        // Each line is 32 characters before the amounts and 98 for them, 130 in all, the same as
        // the rule with its leading blank.
        for (const GastoOrdenImp &g : filas) {
            sumoSeis(totales, g.importes);
            Celda(2, Textual(g.descripcion));
            Celda(3, Textual(g.atributo));
            Celda(4, Numerica(g.porcentaje, 3));
            seisEnCeldas(g.importes);
            Celda(11, Textual(g.distribuible));
            Celda(12, Textual(g.observaciones));
            if (!imprimoLinea(u' ' + g.descripcion.leftJustified(20, u' ', true) + u' ' +
                              g.atributo.leftJustified(1, u' ', true) + u' ' +
                              cifraOrdenImp(3, g.porcentaje, 7) + u' ' + seisEnLinea(g.importes)))
                return false;
        }
        Celda(2, Textual(QStringLiteral("Totales")));
        seisEnCeldas(totales);
        return imprimoLinea(QStringLiteral("                               ----------------- "
                                           "---------------- ---------------- --------------- "
                                           "--------------- ---------------")) &&
               imprimoLinea(QStringLiteral("                   Totales").leftJustified(31) + u' ' +
                            seisEnLinea(totales));
    }

    // Prints the sums by expense item over all the orders listed. It runs once, from final, when
    // every order has been accumulated.
    bool resumen()
    {
        if (!enBlanco())
            return false;
        if (!imprimoLinea(QString(57, u' ') + QStringLiteral("Resumen de Gastos")) || !enBlanco())
            return false;
        // Titles start at cell 4 and not at 2, as in the other sections, so that the amounts fall
        // on cells 5 to 10, where seisEnCeldas writes.
        titulosEnCeldas(4, {"Descripcion", "Calculado ML", "Adicional ML", "Total ML",
                            "Calculado ME", "Adicional ME", "Total ME"});
        if (!imprimoLinea(QStringLiteral("      Descripcion              Calculado ML     "
                                         "Adicional ML         Total ML    Calculado ME    "
                                         "Adicional ME        Total ME")) ||
            !imprimoLinea(QString(6, u' ') + QString(119, u'-')))
            return false;
        SeisImportes totales{};
        for (const Concepto &c : m_resumen) {
            // An empty name marks an item that no order used. Its sums stay out of the totals as
            // well, so these are the totals of the lines printed.
            if (c.nombre.isEmpty())
                continue;
            sumoSeis(totales, c.sumas);
            Celda(4, Textual(c.nombre));
            seisEnCeldas(c.sumas);
            if (!imprimoLinea(QString(6, u' ') + c.nombre.leftJustified(20, u' ', true) + u' ' +
                              seisEnLinea(c.sumas)))
                return false;
        }
        Celda(4, Textual(QStringLiteral("Totales")));
        seisEnCeldas(totales);
        return imprimoLinea(QStringLiteral("                          ----------------- "
                                           "---------------- ---------------- --------------- "
                                           "--------------- ---------------")) &&
               imprimoLinea(QStringLiteral("                 Totales").leftJustified(26) + u' ' +
                            seisEnLinea(totales));
    }

    // The last group closes like any other, also when its value is blank.
    bool final()
    {
        if (!cierroGrupo())
            return false;
        Celda(1, Textual(QStringLiteral("TOTAL GENERAL")));
        Celda(47, Numerica(m_totalML, DatosGenerales.DecimalImporte));
        Celda(48, Numerica(m_totalME, 2));
        if (!imprimoLinea(QStringLiteral(" TOTAL GENERAL").leftJustified(100) +
                          cifraOrdenImp(2, m_totalME, 12)) ||
            !imprimoLinea(kRayaOrdenesImp))
            return false;
        return !m_p.resumen || resumen();
    }

    // Running sums of one expense item; its position in m_resumen is the item number minus one.
    struct Concepto
    {
        QString nombre;
        SeisImportes sumas{};
    };

    // Kept by reference, so the request must outlive this object. Imprimo meets this by creating
    // the listing as a local.
    const Pedido &m_p;
    QString m_desdeNumero, m_hastaNumero, m_hastaProveedor, m_hastaDespachante;
    PaginasListado m_pag;
    // Suppliers and customers have separate caches because the same code may exist in both tables
    // with a different name.
    QHash<QString, QString> m_proveedores, m_clientes;
    std::array<Concepto, kConceptosResumen> m_resumen{};
    // Value and label of the open group. The label is saved when the group begins because by
    // closing time the recordset is already on the next group's row.
    QString m_valorGrupo, m_etiqueta;
    double m_grupoML = 0, m_grupoME = 0, m_totalML = 0, m_totalME = 0;
    // True once an order has been accepted. It separates the first row from a group change and
    // decides whether there are totals to print.
    bool m_listado = false;
    // True until the column titles have gone out in the cells.
    bool m_titulos = true;
};

} // namespace

// Termino receives true only if the run reached its end, at least one order was listed and the
// output wasn't cancelled. A listing without orders therefore counts the same as an interrupted
// one.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    ListadoOrdenes listado(r, p);
    const bool terminado = listado.imprimo(cancelo);
    return PaginasListado::Termino(r, terminado && listado.listado() && !r.Cancelado);
}

} // namespace ListadoOrdenesImportacion
