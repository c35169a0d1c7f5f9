/*
 * Ranks articles by value, price times quantity, and deals them out from the highest down into
 * sectors A, B and C by the percentages asked for. Clasifico builds one Clasificacion per run:
 * Consulta writes the statement, leo loads the rows, a first pass totals them and a second fills
 * the sectors, printing as it goes. Articles worth zero or less count as rejected and belong to no
 * sector. Printing goes through m_pag, which calls encabezado for each page's heading, and through
 * the shared CeldasListado; without a listing the same passes only compute the Resumen.
 */
#include "ClasificacionABC.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ListadosArticulos.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"

#include <optional>
#include <vector>

namespace ClasificacionABC {

// After the semicolon comes the code Consulta compares. "A" matches no column there, so the price
// stays 1 and the value equals the quantity. A two-character code, which is not in this list,
// means a price list.
const QStringList &Precios()
{
    static const QStringList precios{
        QStringLiteral("Valorizacion=1;A"), QStringLiteral("P.P.P. M.Loc.;B"),
        QStringLiteral("P.P.P. M.Ext.;C"),  QStringLiteral("Ult.Cpra. M.L.;D"),
        QStringLiteral("Ult.Cpra. M.E.;E"), QStringLiteral("Precio Reposición;F"),
        QStringLiteral("Precio Standard;H")};
    return precios;
}

// Here "A" leaves the quantity at 1 and "B" sums the stock rows of whatever deposit; a
// two-character code, not in this list, restricts the stock to that deposit.
const QStringList &Cantidades()
{
    static const QStringList cantidades{
        QStringLiteral("Cantidad=1;A"), QStringLiteral("Stock;B"),
        QStringLiteral("Minimo;C"),     QStringLiteral("Maximo;D"),
        QStringLiteral("Reposicion;E"), QStringLiteral("Lote Compra;H")};
    return cantidades;
}

bool Pedido::Imprime() const
{
    return listoSector[0] || listoSector[1] || listoSector[2] || rechazados || planilla;
}

// The sum is compared after a trip through a two-decimal text, so binary residue does not spoil
// it: 33.33, 33.33 and 33.34 pass, while three times 33.33 gives 99.99 and fails.
bool SumaCien(const std::array<double, 3> &porcentajes)
{
    const double suma = porcentajes[0] + porcentajes[1] + porcentajes[2];
    return RutinasGenerales::ConviertoNumero(RutinasGenerales::FormateoNumero(suma, 2)) == 100;
}

QString Resumen::Porcentaje(double p)
{
    return RutinasImpresion::FormateoImporte(2, p, 6);
}

QString Resumen::Valor(double v) const
{
    return RutinasImpresion::FormateoImporte(qint16(decimalesValor), v, 16);
}

QString Resumen::Cantidad(int n)
{
    return RutinasImpresion::FormateoImporte(0, n, 8);
}

namespace {

using LineasListado::Ajustado;
using LineasListado::Celda;
using LineasListado::Plana;
using LineasListado::Textual;

// An article line fills the 79 columns: 34 for number and description, 12 for quantity, 14 for
// price, 16 for value and three single blanks. A change to one width has to be matched in detalle,
// cierroSector and encabezado.
constexpr int kCeldasABC = 9;
constexpr int kAnchoABC = 79;

// A figure of the listing, without thousands marks.
QString cifra(int decimales, double valor, int ancho)
{
    return LineasListado::Cifra(decimales, valor, ancho, -1);
}

// An article as the statement brings it.
struct Fila
{
    QString numero, descripcion, marca, equivalencia, origen;
    double precio = 0, cantidad = 0, valor = 0;
};

// The article's price and quantity as the sources ask, and the one statement that reads them
// all by value, highest first. The stock sources sum the article's stock rows, the value of each
// row at the article's price. Whatever the sources, the columns come in one order: NUMERO,
// MARCA, DESCRIP, EQUIVALENC, ORIGEN, PRECIO, CANTIDAD and VALOR, which the read takes by place.
QString Consulta(const Pedido &p, const QString &desde, const QString &hasta, QVariantList &valores)
{
    static const std::pair<char16_t, const char *> kPrecios[] = {
        {u'B', "PPPML"},      {u'C', "PPPME"},     {u'D', "PRULTCPAML"},
        {u'E', "PRULTCPAME"}, {u'F', "PRECIOREP"}, {u'H', "PRECIOSTD"}};
    static const std::pair<char16_t, const char *> kCantidades[] = {
        {u'C', "STKMINIMO"}, {u'D', "STKMAXIMO"}, {u'E', "STKREPOSIC"}, {u'H', "LOTECOMPRA"}};
    // The length of the code tells the two kinds apart: two characters name a price list, one
    // character an article column.
    const bool lista = p.precio.size() == 2;
    QString precio = QStringLiteral("1");
    if (lista)
        precio = QStringLiteral("COALESCE(LISTAS.PRECIO,0)");
    // Column names come from the fixed tables above and are written into the text; list, ranges
    // and deposit travel apart in valores.
    for (const auto &[codigo, columna] : kPrecios)
        if (p.precio == QChar(codigo))
            precio = QStringLiteral("COALESCE(ARTICULO.") + QLatin1String(columna) +
                     QStringLiteral(",0)");
    const bool deposito = p.cantidad.size() == 2;
    const bool stock = deposito || p.cantidad == QLatin1String("B");
    QString cantidad = QStringLiteral("1");
    for (const auto &[codigo, columna] : kCantidades)
        if (p.cantidad == QChar(codigo))
            cantidad = QStringLiteral("COALESCE(ARTICULO.") + QLatin1String(columna) +
                       QStringLiteral(",0)");

    QString s;
    if (stock) {
        // The choice between packages and units matters only for stock sources; the article's own
        // quantity columns ignore it.
        const QString unidades = p.bultos ? QStringLiteral("COALESCE(STOCK.BULTOS,0)")
                                          : QStringLiteral("COALESCE(STOCK.UNIDADES,0)");
        // Grouping is by article number alone, so the other article columns pass through MAX. At
        // price 10, stock rows of 3 and 5 give CANTIDAD 8 and VALOR 80. The inner join drops
        // articles without a stock row.
        s = QStringLiteral("SELECT ARTICULO.NUMERO AS NUMERO,MAX(ARTICULO.MARCA) AS MARCA,"
                           "MAX(ARTICULO.DESCRIP) AS DESCRIP,MAX(ARTICULO.EQUIVALENC) AS "
                           "EQUIVALENC,MAX(ARTICULO.ORIGEN) AS ORIGEN,MAX(") +
            precio + QStringLiteral(") AS PRECIO,SUM(") + unidades +
            QStringLiteral(") AS CANTIDAD,SUM(") + precio + u'*' + unidades +
            QStringLiteral(") AS VALOR FROM ARTICULO INNER JOIN STOCK ON "
                           "STOCK.ARTICULO=ARTICULO.NUMERO");
    } else {
        s = QStringLiteral("SELECT ARTICULO.NUMERO AS NUMERO,ARTICULO.MARCA AS MARCA,"
                           "ARTICULO.DESCRIP AS DESCRIP,ARTICULO.EQUIVALENC AS EQUIVALENC,"
                           "ARTICULO.ORIGEN AS ORIGEN,") +
            precio + QStringLiteral(" AS PRECIO,") + cantidad + QStringLiteral(" AS CANTIDAD,") +
            precio + u'*' + cantidad + QStringLiteral(" AS VALOR FROM ARTICULO");
    }
    if (lista) {
        // An article missing from the list is left out altogether by the inner join; the COALESCE
        // to 0 only covers a list row with a null price.
        s += QStringLiteral(" INNER JOIN LISTAS ON LISTAS.ARTICULO=ARTICULO.NUMERO AND "
                            "LISTAS.LISTA=? AND LISTAS.CLIENTE='0'");
        // Markers are filled by position, so values must be appended in the order their conditions
        // stand in the text: the list in the join first, then the two ranges, then the deposit.
        valores << p.precio;
    }
    using RutinasBaseDatos::ArmoRangoWhere;
    QString w = ArmoRangoWhere(QStringLiteral("ARTICULO.NUMERO"), desde, hasta, {}, valores);
    w += ArmoRangoWhere(QStringLiteral("ARTICULO.MARCA"), p.desdeMarca.trimmed(),
                        p.hastaMarca.trimmed(), w, valores);
    if (deposito) {
        w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("STOCK.DEPOSITO=?");
        valores << p.cantidad;
    }
    s += w;
    if (stock)
        s += QStringLiteral(" GROUP BY ARTICULO.NUMERO");
    // The article number makes the order unique among equal values.
    return s + QStringLiteral(" ORDER BY VALOR DESC,NUMERO");
}

class Clasificacion final
{
public:
    // m_largo is declared before m_ancho and m_hasta because both are computed from it. The number
    // column keeps at least one blank after the code: a length of 6 gives 10 columns, a length of
    // 12 gives 13.
    Clasificacion(RegistroListado *r, const Pedido &p)
        : m_r(r), m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_ancho(m_largo < 9 ? 10 : m_largo + 1), m_desde(p.desdeArticulo.trimmed()),
          m_hasta(ListadosArticulos::HastaCompleto(p.hastaArticulo, m_largo))
    {
        // The foreign-currency prices are valued in 2 decimals, at their own price decimals.
        const bool extranjera = p.precio == QLatin1String("C") || p.precio == QLatin1String("E");
        m_dValor = extranjera ? 2 : DatosGenerales.DecimalImporte;
        m_dPrecio = extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios;
        m_decimales = RutinasGenerales::DecimalesDeLaEmpresa();
        m_resumen.decimalesValor = m_dValor;
        // Without a listing m_pag stays empty, and detalle, cierroSector and the end of corro test
        // that before they print.
        if (m_r) {
            // The heading callback holds this object's address, so a Clasificacion must stay where
            // it was built. Lines get 80 columns, one more than the articles use, which is what
            // the summary's frame takes.
            m_pag.emplace(
                *m_r, QString(), [this](bool) { encabezado(); },
                FormaPagina{.ancho = kAnchoABC, .anchoLineas = kAnchoABC + 1});
            // Cells are numbered from 1, hence one element more than there are columns.
            CeldasListado.assign(kCeldasABC + 1, CeldaListado());
            m_celdas = RutinasImpresion::TomaCeldas(*m_r);
        }
    }

    Resumen clasifico(const std::function<bool()> &cancelo)
    {
        const bool bien = corro(cancelo);
        // A run stopped at the last page asked for keeps what it printed.
        if (m_pag)
            m_pag->Cierro(bien || m_pag->ultimaHoja());
        // No rows, a cancelled run or a refused page all give back a default Resumen, even when
        // pages already printed were kept.
        if (!bien)
            return {};
        m_resumen.calculado = true;
        return m_resumen;
    }

private:
    // Totals are rounded at each addition as well as each value, so they agree with the sum of the
    // rounded values on the lines.
    double valor(double v) const { return RutinasGenerales::RedondeoDecimales(v, m_dValor); }

    bool corro(const std::function<bool()> &cancelo)
    {
        const std::vector<Fila> filas = leo();
        if (filas.empty())
            return false;
        // The first pass: the total of the positive values and of the rejected ones.
        for (const Fila &f : filas) {
            // The sign is tested after rounding: with two decimals a value of 0.004 becomes 0 and
            // the article is rejected. The second pass repeats the same rounding, so both passes
            // split the articles alike.
            const double v = valor(f.valor);
            if (v > 0) {
                m_resumen.total = valor(m_resumen.total + v);
                ++m_resumen.cantidad;
            } else {
                m_resumen.rechazado = valor(m_resumen.rechazado + v);
                ++m_resumen.rechazados;
            }
        }
        for (int s = 0; s < 3; ++s)
            m_resumen.sectores[std::size_t(s)].elegido = m_p.importes[std::size_t(s)];
        // The second pass: each article to the current sector until it is full.
        bool rechazo = false;
        // The limits depend on the total value and the number of positive articles, which are
        // known only after the first pass; that is why the rows are kept in memory and walked
        // twice.
        for (const Fila &f : filas) {
            if (cancelo())
                return false;
            const double v = valor(f.valor);
            if (v > 0) {
                if (!articulo(f, v))
                    return false;
                continue;
            }
            // Rows come highest value first, so all positive ones precede the rejected. The first
            // rejected row closes the sector still open, and the exchange keeps later ones from
            // closing it again.
            if (!std::exchange(rechazo, true) && !cierroSector())
                return false;
            if (m_p.rechazados &&
                !detalle(QStringLiteral("L I S T A D O   R E C H A Z A D O S"), u'R', f, v))
                return false;
        }
        // With no rejected row the loop ends with a sector still open, and it is closed here. If
        // the last article had just filled A, this closes an empty B, which prints nothing.
        if (!rechazo && !cierroSector())
            return false;
        // The real percentages must be ready before the summary sheet, which prints them.
        reales();
        return !m_p.planilla || !m_pag || planilla();
    }

    // Read forward, each row let go once it is an article: the articles are what the two passes
    // walk, not the rows besides them. The statement's columns stand in the order Consulta
    // writes them, and are read by that place instead of by name, field by field, row by row.
    std::vector<Fila> leo() const
    {
        QVariantList valores;
        const QString sentencia = Consulta(m_p, m_desde, m_hasta, valores);
        Recordset rst;
        rst.UnSoloRecorrido();
        clsConexion &cn = Gestion();
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 0, cn.UbicacionCursor, cn);
        std::vector<Fila> filas;
        // A recordset that did not open gives no rows, and corro then ends the run as it does for
        // an empty range.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            const auto texto = [&rst](int c) { return rst.Fields(c).toString().trimmed(); };
            const auto numero = [&rst](int c) { return rst.Fields(c).toDouble(); };
            // Fila holds the description before the brand while the statement brings the brand
            // first, hence columns 2 and 1 in that order. A column added to Consulta has to keep
            // these places.
            filas.push_back({texto(0), texto(2), texto(1), texto(3), texto(4), numero(5), numero(6),
                             numero(7)});
        }
        return filas;
    }

    // A positive article in the current sector; the sector closed once it passes its limit,
    // unless it is the last one, which takes whatever follows.
    bool articulo(const Fila &f, double v)
    {
        const std::size_t s = std::size_t(m_sector);
        Resumen::Sector &sector = m_resumen.sectores[s];
        if (m_p.listoSector[s] &&
            !detalle(QStringLiteral("L I S T A D O   D E L   S E C T O R   ") + letra(m_sector),
                     letra(m_sector), f, v))
            return false;
        sector.valor = valor(sector.valor + v);
        ++sector.cantidad;
        bool lleno = false;
        // A first value percentage of 0 switches all three sectors to limits by number of
        // articles.
        if (m_p.importes[0] == 0) {
            // The percentage applies to the positive articles only. With 10 of them and 20
            // percent, 2 are allowed; the third makes 3 > 2 and closes the sector, so it holds 3.
            const double permitidos =
                RutinasGenerales::RedondeoDecimales(m_p.articulos[s] * m_resumen.cantidad / 100, 0);
            lleno = sector.cantidad > permitidos;
        } else {
            // The article that passes the limit stays in the sector. With a total of 1000 and 70
            // percent the limit is 700: values 500, 200 and 100 reach 500, 700 and 800, and only
            // 800 closes it, at a real share of 80 percent.
            lleno = sector.valor > valor(m_resumen.total * m_p.importes[s] / 100);
        }
        // The last sector is not closed here, since more articles may follow; corro closes it
        // after the last positive one.
        return !lleno || m_sector == 2 || cierroSector();
    }

    static QChar letra(int sector) { return QChar(u'A' + sector); }

    // The current sector's total, when it was printed and its value is not 0; the next article
    // starts the next sector.
    bool cierroSector()
    {
        // The sector to total is kept aside before m_sector moves on, and the move stops at 2, so
        // closing C leaves the index within the arrays.
        const int s = m_sector;
        m_sector = std::min(m_sector + 1, 2);
        const Resumen::Sector &sector = m_resumen.sectores[std::size_t(s)];
        if (!m_pag || !m_p.listoSector[std::size_t(s)] || sector.cantidad == 0 || sector.valor == 0)
            return true;
        const QString rotulo = QStringLiteral(" TOTAL SECTOR ") + letra(s);
        if (!linea(m_pag->raya()))
            return false;
        // The cells are set after the dash line, because linea clears them once it has printed.
        // Column 8 carries the total of all sectors and column 9 this sector's own.
        if (m_r->ExportarTotales != 0) {
            Celda(3, Textual(rotulo.trimmed()));
            Celda(8, Plana(m_resumen.total));
            Celda(9, Plana(sector.valor));
        }
        return linea(Ajustado(rotulo, 46) + cifra(m_dValor, m_resumen.total, 16) + u' ' +
                     cifra(m_dValor, sector.valor, 16)) &&
               linea(m_pag->raya());
    }

    // An article's line under the section's title, which starts on a new page.
    bool detalle(const QString &titulo, QChar sector, const Fila &f, double v)
    {
        if (!m_pag)
            return true;
        // Titles differ by sector letter, so a change of sector is noticed here. m_titulo starts
        // empty, which makes the first printed article open a section too.
        if (titulo != m_titulo)
            seccion(titulo, true);
        const double q = RutinasDorsel::RedondeoCantidades(f.cantidad, m_decimales);
        const double precio = RutinasGenerales::RedondeoDecimales(f.precio, m_dPrecio);
        // The cells are made only for an output that takes them: a text file's line is all
        // there is of the article.
        if (m_celdas) {
            // The order must match the titles encabezado sets for the articles, since cells and
            // titles are paired by number alone.
            const CeldaListado celdas[] = {Textual(sector),
                                           Textual(f.numero),
                                           Textual(f.equivalencia.left(9)),
                                           Textual(f.descripcion),
                                           Textual(f.marca),
                                           Textual(f.origen),
                                           Plana(q),
                                           Plana(precio),
                                           Plana(v)};
            for (int i = 0; i < kCeldasABC; ++i)
                Celda(i + 1, celdas[i]);
        }
        return linea(Ajustado(Ajustado(f.numero, m_ancho) + f.descripcion, 34) + u' ' +
                     cifra(m_decimales.DecimalCantidades, q, 12) + u' ' +
                     cifra(m_dPrecio, precio, 14) + u' ' + cifra(m_dValor, v, 16));
    }

    // A section of its own title from a new page, with the articles' column heading or not.
    void seccion(const QString &titulo, bool columnas)
    {
        m_titulo = titulo;
        m_columnas = columnas;
        // Nothing is printed yet: the page opens with the next linea. The heading is written at
        // that moment and reads m_columnas, so the flag has to be set before that line.
        m_nuevaHoja = true;
        m_pag->retitulo(titulo);
    }

    void reales()
    {
        for (Resumen::Sector &s : m_resumen.sectores) {
            // A zero total or count would divide by zero, so the percentages then keep their
            // initial value. A sector worth 800 out of 1000 gets 80.
            if (m_resumen.total != 0)
                s.real = RutinasGenerales::RedondeoDecimales(s.valor / m_resumen.total * 100, 2);
            if (m_resumen.cantidad != 0)
                s.realArticulos = RutinasGenerales::RedondeoDecimales(
                    double(s.cantidad) / m_resumen.cantidad * 100, 2);
        }
    }

    // The summary sheet, on a page of its own.
    bool planilla()
    {
        seccion(QStringLiteral("PLANILLA DE VALORES Y PORCENTAJES"), false);
        const Resumen &r = m_resumen;
        // The first of these blank lines is the one that opens the summary's page.
        for (int i = 0; i < 5; ++i)
            if (!linea({}))
                return false;
        // Each line of the frame is 80 columns wide: four blanks, a border, 74 columns and a
        // border. The narrower rows of totals start at column 17 and use 62 between their borders.
        const QString raya = QString(74, u'-');
        const QString tramo = QString(62, u'-');
        if (!linea(QStringLiteral("    +") + raya + u'+') ||
            !linea(QStringLiteral("    I SECTOR    % ELEGIDO     % REAL            V A L O R     % "
                                  "ART.  CANTIDAD I")))
            return false;
        for (int s = 0; s < 3; ++s) {
            const Resumen::Sector &sector = r.sectores[std::size_t(s)];
            const CeldaListado celdas[] = {Textual(letra(s)),           Plana(sector.elegido),
                                           Plana(sector.real),          Plana(sector.valor),
                                           Plana(sector.realArticulos), Plana(sector.cantidad)};
            if (!linea(QStringLiteral("    I") + raya + u'I'))
                return false;
            // Set after the separator line, which would otherwise take these cells and clear them.
            for (int i = 0; i < 6; ++i)
                Celda(i + 1, celdas[i]);
            if (!linea(QStringLiteral("    I    ") + letra(s) + QString(9, u' ') +
                       Resumen::Porcentaje(sector.elegido) + QString(5, u' ') +
                       Resumen::Porcentaje(sector.real) + QString(5, u' ') + r.Valor(sector.valor) +
                       QString(5, u' ') + Resumen::Porcentaje(sector.realArticulos) +
                       QString(2, u' ') + Resumen::Cantidad(sector.cantidad) +
                       QStringLiteral(" I")))
                return false;
        }
        const auto fila = [this, &r](const QString &rotulo, const QString &celda, double valor,
                                     int cantidad) {
            // Cells 1, 4 and 6 fall under the Sector, Valor and Cantidad titles; the percentage
            // columns stay empty for totals and rejected articles.
            Celda(1, Textual(celda));
            Celda(4, Plana(valor));
            Celda(6, Plana(cantidad));
            return linea(QStringLiteral("                I  ") + rotulo + r.Valor(valor) +
                         QString(13, u' ') + Resumen::Cantidad(cantidad) + QStringLiteral(" I"));
        };
        // The chain stops at the first line refused, so the cells of a later row are not set once
        // printing has ended.
        return linea(QStringLiteral("    +-----------+") + tramo + u'I') &&
               fila(QStringLiteral("T O T A L E S         "), QStringLiteral("TOTALES"), r.total,
                    r.cantidad) &&
               linea(QStringLiteral("                I") + tramo + u'I') &&
               fila(QStringLiteral("R E C H A Z A D O S   "), QStringLiteral("RECHAZADOS"),
                    r.rechazado, r.rechazados) &&
               linea(QStringLiteral("                +") + tramo + u'+');
    }

    // The page's own heading: the selection on the first page, the dash lines and, on the
    // articles' pages, their column heading; the cells' titles once before the first row of
    // the articles and of the summary.
    void encabezado()
    {
        // The heading writes through m_pag->linea directly, because this class's linea asks for
        // room on the page, and the page is just being opened.
        if (!std::exchange(m_seleccion, true)) {
            m_pag->linea(QStringLiteral("Desde-Hasta Articulo: ") + m_desde +
                         QStringLiteral(" - ") + m_hasta);
            m_pag->linea(QStringLiteral("Desde-Hasta Marca   : ") + m_p.desdeMarca.trimmed() +
                         QStringLiteral(" - ") + m_p.hastaMarca.trimmed());
            m_pag->linea(QStringLiteral("Valorizacion        : ") + m_p.etiquetaPrecio);
            m_pag->linea(QStringLiteral("Cantidad            : ") + m_p.etiquetaCantidad);
        }
        if (!m_columnas) {
            // The cell titles go out with the dash line and only on the first summary page.
            if (!std::exchange(m_titulosPlanilla, true)) {
                const char *const titulos[] = {"Sector", "% Elegido",  "% Real",
                                               "Valor",  "% Articulo", "Cantidad"};
                for (int i = 0; i < 6; ++i)
                    Celda(i + 1, Textual(QLatin1String(titulos[i])));
            }
            m_pag->linea(m_pag->raya());
            LineasListado::VacioCeldas();
            return;
        }
        m_pag->linea(m_pag->raya());
        // The text heading is repeated on each articles' page but its cell titles are set once, so
        // later pages add no title row among the exported articles.
        if (!std::exchange(m_titulosArticulos, true)) {
            const QString titulos[] = {
                QStringLiteral("Sector"),       QStringLiteral("Articulo"),
                QStringLiteral("Equivalencia"), QStringLiteral("Descripcion"),
                QStringLiteral("Marca"),        QStringLiteral("Origen"),
                m_p.etiquetaCantidad,           m_p.etiquetaPrecio,
                QStringLiteral("Importe")};
            for (int i = 0; i < kCeldasABC; ++i)
                Celda(i + 1, Textual(titulos[i]));
        }
        // The first two captions share 35 columns, the 34 of the article's text and its blank,
        // wherever m_ancho puts the division. The two chosen captions are cut at 12 and 14 so that
        // a long one cannot push the rest out of line.
        m_pag->linea(QStringLiteral("Articulo").leftJustified(m_ancho) +
                     QStringLiteral("Descripcion").leftJustified(35 - m_ancho) +
                     m_p.etiquetaCantidad.rightJustified(12, u' ', true) + u' ' +
                     m_p.etiquetaPrecio.rightJustified(14, u' ', true) +
                     QStringLiteral("    I m p o r t e"));
        LineasListado::VacioCeldas();
        m_pag->linea(m_pag->raya());
    }

    // A line printed with the cells set for it, which it then clears; the first of a section
    // opens its page.
    bool linea(const QString &texto)
    {
        // The exchange uses the flag up, so one line per section forces a new page. False means
        // that no room was given or the line failed, and callers pass it up to end the run; the
        // cells are cleared in both cases.
        const bool bien = m_pag->lugar(std::exchange(m_nuevaHoja, false)) && m_pag->linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }

    RegistroListado *m_r;
    // Held by reference: the request must outlive the object, which it does inside Clasifico.
    const Pedido &m_p;
    const int m_largo;
    const int m_ancho;
    const QString m_desde, m_hasta;
    int m_dValor = 2, m_dPrecio = 2;
    RutinasGenerales::DecimalesEmpresa m_decimales;
    std::optional<PaginasListado> m_pag;
    Resumen m_resumen;
    // Runs from 0 to 2 and never goes back during a run.
    int m_sector = 0;
    QString m_titulo;
    bool m_columnas = true;
    bool m_celdas = false; // the output takes the lines' cells
    bool m_nuevaHoja = false;
    bool m_seleccion = false;
    bool m_titulosArticulos = false;
    bool m_titulosPlanilla = false;
};

} // namespace

// A fresh object per call keeps figures from carrying over between runs. The cancel function must
// hold a target, as it is called for each article of the second pass and an empty std::function
// throws.
Resumen Clasifico(RegistroListado *r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Clasificacion c(r, p);
    return c.clasifico(cancelo);
}

} // namespace ClasificacionABC
