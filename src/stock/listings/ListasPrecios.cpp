/*
 * Prints article prices in two layouts, a listing with one column per price list and a sheet of
 * labels two across, both from one query over ARTICULO. ImprimoListasPrecios builds a Precios for
 * the run: its constructor settles widths, lists, exchange rate and currency names, and imprimo
 * then walks the articles once per copy. Each stored price is looked up by list and goes through
 * MuestroPrecio, which converts, taxes and rounds it. Listing lines go out through the page
 * object, while labels wait in a pending row of two. The print record is shared by these steps,
 * and a step that returns false ends the run.
 */
#include "ListasPrecios.h"

#include "DatosGenerales.h"
#include "ImpresionWindows.h"
#include "LineasListado.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <vector>

namespace ListadosArticulos {

// Only the exact codes "E" and "S" set the two flags, so any other text, blank included, gives a
// list in local currency or without taxes.
ListaDePrecios ListaDePrecios::Leo(const QString &codigo)
{
    QString nombre, moneda, incluye, funcion;
    RutinasSarvel::LeoListaPrecios(codigo, nombre, moneda, incluye, false, funcion);
    return {codigo, nombre.trimmed(), moneda == QLatin1String("E"), incluye == QLatin1String("S")};
}

// Converts and rounds first, then adds or removes taxes and rounds again. A foreign list at 10
// with rate 1000, shown in "1" with taxes asked on an untaxed list, tasa1 0.21 and tasa3 0, goes
// 10 * 1000 = 10000, then 12100. The rate is a divisor on some paths, so callers must pass a
// non-zero cotizacion.
PrecioMostrado MuestroPrecio(double precio, const ListaDePrecios &lista, const QString &moneda,
                             bool conImpuestos, const ImpuestosPrecio &impuestos, double cotizacion)
{
    const auto &d = DatosGenerales;
    // Shown in local currency, or in foreign currency: the decimals and the factor.
    const bool enLocal =
        moneda == QLatin1String("1") || (moneda == QLatin1String("3") && !lista.extranjera);
    PrecioMostrado m;
    m.decimales = enLocal ? d.DecimalPrecios : d.DecimalPreciosME;
    double factor = 1;
    // Only two combinations need a factor; with "3" the price stays in the list's currency and the
    // factor is 1. A local 5000 shown in "2" at rate 1000 becomes 5.
    if (moneda == QLatin1String("1") && lista.extranjera)
        factor = cotizacion;
    else if (moneda == QLatin1String("2") && !lista.extranjera)
        factor = 1 / cotizacion;
    const qint16 decimales = qint16(m.decimales);
    // The fixed internal tax is held in local currency, so it must be brought to the output
    // currency before it is added to or taken from a price in that currency.
    const double interno =
        enLocal ? impuestos.internoValor
                : RutinasGenerales::RedondeoDecimales(impuestos.internoValor / cotizacion,
                                                      qint16(d.DecimalPreciosME));
    double valor = RutinasGenerales::RedondeoDecimales(precio * factor, decimales);
    // Nothing is done when the list already has the tax basis asked for. A fixed internal amount
    // takes the place of tasa3: with tasa1 0.21 and an amount of 50, 1000 becomes 1000 * 1.21 + 50
    // = 1260, and the inverse gives (1260 - 50) / 1.21 = 1000.
    if (conImpuestos && !lista.conImpuestos)
        valor = impuestos.internoFijo ? valor * (1 + impuestos.tasa1) + interno
                                      : valor * (1 + impuestos.tasa1 + impuestos.tasa3);
    else if (!conImpuestos && lista.conImpuestos)
        valor = impuestos.internoFijo ? (valor - interno) / (1 + impuestos.tasa1)
                                      : valor / (1 + impuestos.tasa1 + impuestos.tasa3);
    // The tax factors bring back extra decimals, so the result is rounded a second time.
    m.valor = RutinasGenerales::RedondeoDecimales(valor, decimales);
    return m;
}

namespace {

using LineasListado::Celda;
using LineasListado::Numerica;
using LineasListado::Textual;
using RutinasPemrin::CompletoEspacios;

// The texts of one label: its code, description, brand and price lines.
using Etiqueta = std::array<QString, 4>;

// The state of one run. It keeps references to the print record and the request, and the heading
// callback captures this, so the object must stay where it was built and must not outlive either
// of them.
class Precios
{
public:
    // The initialisers depend on the order in which the members are declared: m_columna needs
    // m_largo, m_ancho needs m_etiquetas and m_pag needs m_ancho. The members declared after m_pag
    // do not exist yet at that point, so the heading callback can only run once construction is
    // over. Two lists fit the width of 79; a third moves the listing to 131.
    Precios(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_etiquetas(p.pestania == Pestania::Etiquetas),
          m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_niveles(CantidadNiveles), m_columna(std::min(m_largo + 1, 10)),
          m_ancho(!m_etiquetas && p.listas.size() > 2 ? 131 : 79),
          m_pag(
              r, QString(Pestanias().value(int(p.pestania))).remove(u'&'),
              [this](bool primera) { encabezado(primera); }, m_ancho)
    {
        // DigitosNivel is read from index 1 but m_digitos is filled from 0, so level 1 is
        // m_digitos[0].
        for (int n = 1; n <= m_niveles; ++n)
            m_digitos.push_back(DigitosNivel[std::size_t(n)]);
        // Labels show one price, so they take just the first list chosen; the listing takes the
        // first four and ignores the rest.
        for (const QString &codigo : p.listas.mid(0, m_etiquetas ? 1 : 4))
            m_listas.push_back(ListaDePrecios::Leo(codigo));
        const double cotizacion = RutinasSarvel::PrimeraCotizacionFecha(QDate::currentDate());
        // A rate of zero is replaced by 1, which keeps the divisions in MuestroPrecio defined and
        // leaves amounts unconverted.
        m_cotizacion = cotizacion == 0 ? 1 : cotizacion;
        // The order matters: moneda() picks index 0 for local and 1 for foreign, and the heading
        // uses the currency code minus one, so "3" finds the third text.
        m_monedas = {DatosGenerales.MonedaLocal.left(10).trimmed(),
                     DatosGenerales.MonedaExt.left(10).trimmed(), QStringLiteral("Moneda Lista")};
        // The narrow list prints in the normal font.
        if (m_ancho == 79) {
            m_r.FuenteComprimida = m_r.FuenteNormal;
            m_r.TamanoComprimida = m_r.TamanoNormal;
        }
        // The price list lays out its own heading.
        m_pag.carta({});
        // Cells are numbered from 1, hence the extra element. Two lists need three article cells,
        // two for each list and the bar code, 4 + 2 * 2 = 8, so nine elements are made.
        CeldasListado.assign(std::size_t(4 + 2 * m_listas.size()) + 1, CeldaListado());
    }

    // Runs the whole query again for each copy, and zero or negative copies still give one. Every
    // way out passes through PaginasListado::Termino, whose result is returned.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        QVariantList valores;
        // FiltroArticulos is handed valores, the list later bound to the statement, so the text
        // has to be built before the recordset is opened.
        const QString sentencia = QStringLiteral("SELECT * FROM ARTICULO") +
                                  FiltroArticulos(m_p, valores) + OrdenArticulos(m_p.orden);
        // Taken before anything prints, so that each later copy can go back to the same page
        // number.
        const int inicio = m_r.HojaActual;
        for (int copia = 0; copia < std::max(1, m_p.copias); ++copia) {
            if (copia > 0 && !nuevaCopia(inicio))
                return PaginasListado::Termino(m_r, false);
            Recordset rst;
            RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores);
            // A recordset that did not open skips the loop just as an empty one does. On a cancel
            // or a failed article, only the listing asks the page object for its last sheet.
            for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
                if (cancelo() || !articulo(rst))
                    return PaginasListado::Termino(m_r, !m_etiquetas && m_pag.ultimaHoja());
            // An odd number of articles leaves one label waiting; it is printed here so that it
            // does not share a row with the next copy's first label.
            if (m_etiquetas && !filaEtiquetas())
                return PaginasListado::Termino(m_r, false);
        }
        return PaginasListado::Termino(m_r, impreso() && !m_r.Cancelado);
    }

private:
    bool impreso() const { return m_etiquetas ? m_etiquetaImpresa : m_pag.impreso(); }
    // Only with "3" does the name depend on the list; otherwise every list gets the same one, and
    // codes other than "2" and "3" count as local.
    QString moneda(const ListaDePrecios &l) const
    {
        if (m_p.moneda == QLatin1String("2"))
            return m_monedas[1];
        if (m_p.moneda == QLatin1String("3"))
            return m_monedas[l.extranjera ? 1 : 0];
        return m_monedas[0];
    }
    // The width the article's text takes before the prices.
    int anchoTexto() const { return m_ancho - 16 * int(m_listas.size()); }

    // The next copy starts again on a page of its own numbered as the first one was, with its
    // first page's selection line and no group remembered.
    bool nuevaCopia(int inicio)
    {
        if (!m_etiquetas) {
            RutinasImpresion::CierroPagina(m_r);
            if (CodigoConsulta == QLatin1String("FIN") || m_r.Cancelado)
                return false;
            m_pag.retitulo(QString(Pestanias().value(int(m_p.pestania))).remove(u'&'));
        }
        // A high line count makes the page-full test in filaEtiquetas true for a page length of up
        // to 80, so the copy opens with a new page.
        m_r.LineaActual = 80;
        m_r.HojaActual = inicio;
        // Without forgetting the groups, a copy whose first article falls in the last group
        // printed would start without its title.
        m_grupos.clear();
        m_marca.reset();
        return true;
    }

    // Called back by the page object for its headings. The selection line goes out only when
    // primera is set.
    void encabezado(bool primera)
    {
        RegistroListado &r = m_r;
        m_pag.linea(CompletoEspacios(DatosGenerales.NombreEmpresa, 40));
        m_pag.linea(CompletoEspacios(QStringLiteral("Fecha : ") + CompletoEspacios(r.Fecha, 10),
                                     m_ancho - 16) +
                    QStringLiteral("Hoja Nro:") + QString::number(r.HojaActual).rightJustified(5));
        const QString titulo = QString(Pestanias().value(int(m_p.pestania))).remove(u'&');
        // Centres the title: 17 characters in a width of 79 get (79 - 17) / 2 = 31 spaces before
        // them. The lower limit of 0 covers a title wider than the page.
        m_pag.linea(QString(std::max(0, (m_ancho - int(titulo.size())) / 2), u' ') + titulo);
        if (primera)
            m_pag.linea(QStringLiteral("Desde-Hasta Articulo   : ") + m_p.desdeArticulo.trimmed() +
                        QStringLiteral(" - ") + HastaCompleto(m_p.hastaArticulo, m_largo));
        // Text that is not a number converts to 0 and is clamped to 1, so it shows the local
        // currency, in line with the fallback in moneda().
        const int indice = std::clamp(m_p.moneda.toInt(), 1, 3) - 1;
        // A space stands where the sign would go when the rate is not negative, and the 'g' format
        // drops trailing zeros, so 1000.5 prints as 1000.5.
        m_pag.linea(QStringLiteral("Moneda Emision: ") + m_monedas[std::size_t(indice)] +
                    QStringLiteral(" -- Cambio:") +
                    (m_cotizacion < 0 ? QString() : QStringLiteral(" ")) +
                    QString::number(m_cotizacion, 'g', 15));
        m_pag.linea(m_p.conImpuestos ? QStringLiteral("Incluye Impuestos")
                                     : QStringLiteral("No Incluye Impuestos"));
        m_pag.linea(m_pag.raya());
        // Follows the layout of the article line built in articulo: the code in m_columna
        // characters, nine for the equivalence, one space, then the description. Change both
        // together or the titles drift from their columns.
        QString titulos = CompletoEspacios(QStringLiteral("Articulo"), m_columna) +
                          QStringLiteral("Equivale. Descripcion");
        titulos = CompletoEspacios(titulos, anchoTexto());
        for (const ListaDePrecios &l : m_listas)
            titulos += l.nombre.rightJustified(16);
        // The column titles are put into the cells once in the whole run; the flag is not set
        // again for later pages or copies.
        if (m_celdasTitulo) {
            m_celdasTitulo = false;
            int n = 1;
            for (const char *t : {"Articulo", "Equivalencia", "Descripcion"})
                Celda(n++, Textual(QLatin1String(t)));
            for (const ListaDePrecios &l : m_listas) {
                Celda(n++, Textual(QStringLiteral("Moneda")));
                Celda(n++, Textual(l.nombre));
            }
            Celda(n, Textual(QStringLiteral("Codigo Barras")));
        }
        m_pag.linea(titulos);
        m_pag.linea(m_pag.raya());
    }

    // The tax rates of the article's tax code, read again only when the code changes.
    const ImpuestosPrecio &impuestos(const Recordset &rst)
    {
        const QString codigo = rst.Texto(QStringLiteral("IMPUESTOS"));
        if (!m_codigoImpuestos || *m_codigoImpuestos != codigo) {
            m_codigoImpuestos = codigo;
            const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021A") + codigo);
            // Both rates sit at fixed positions of the table text as percentages and are kept as
            // fractions, so a 21 there becomes 0.21.
            m_impuestos.tasa1 = RutinasGenerales::ConviertoNumeroPunto(f.mid(25, 7)) / 100;
            m_impuestos.tasa3 = RutinasGenerales::ConviertoNumeroPunto(f.mid(39, 7)) / 100;
        }
        // The internal tax belongs to the article and not to its tax code, so it is read for each
        // article even when the rates are reused. The reference returned is to a member that the
        // next call overwrites.
        m_impuestos.internoFijo =
            rst.Texto(QStringLiteral("INTERNOFIJO")).trimmed() == QLatin1String("S");
        m_impuestos.internoValor = rst.Fields(QStringLiteral("INTERNOVALOR")).toDouble();
        return m_impuestos;
    }

    // A missing row and a stored zero both give 0.0, so the caller cannot tell them apart and goes
    // by the formatted text instead.
    double precioLista(const QString &articulo, const QString &lista)
    {
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral(
                "SELECT PRECIO FROM LISTAS WHERE ARTICULO = ? AND CLIENTE = ? AND LISTA = ?"),
            {articulo.trimmed(), QStringLiteral("0"), lista});
        return rst.Abierto() && !rst.Eof() ? rst.Fields(QStringLiteral("PRECIO")).toDouble() : 0.0;
    }

    // True means carry on, also for an article that is left out; false ends the run.
    bool articulo(const Recordset &rst)
    {
        // The filter is looked for anywhere in the article's LISTA text, so "B" accepts an article
        // holding "ABC". A blank filter accepts all.
        const QString filtro = m_p.codigosListas.trimmed();
        if (!filtro.isEmpty() && !rst.Texto(QStringLiteral("LISTA")).contains(filtro))
            return true;
        const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        const QString equivalencia = rst.Texto(QStringLiteral("EQUIVALENC"));
        const QString descripcion = rst.Texto(QStringLiteral("DESCRIP"));
        const ImpuestosPrecio &imp = impuestos(rst);
        struct Precio
        {
            PrecioMostrado mostrado;
            QString texto, marca;
        };
        std::vector<Precio> precios;
        bool alguno = false;
        for (const ListaDePrecios &l : m_listas) {
            Precio p;
            p.mostrado = MuestroPrecio(precioLista(numero, l.codigo), l, m_p.moneda,
                                       m_p.conImpuestos, imp, m_cotizacion);
            p.texto = RutinasImpresion::FormateoImporte(qint16(p.mostrado.decimales),
                                                        p.mostrado.valor, 12);
            // An amount counts as present when its formatted text is not blank, and alguno records
            // whether at least one list has one.
            const bool enBlanco = p.texto.trimmed().isEmpty();
            alguno = alguno || !enBlanco;
            // The mark takes three characters even when empty, so the amounts stay aligned. It is
            // filled only with "3", where neighbouring columns can be in different currencies.
            p.marca = m_p.moneda == QLatin1String("3") && !enBlanco ? CompletoEspacios(moneda(l), 3)
                                                                    : QStringLiteral("   ");
            precios.push_back(p);
        }
        if (m_etiquetas) {
            // This also covers a request with no lists: alguno is then false, so precios.front()
            // below is not reached with an empty vector.
            if (!alguno)
                return true;
            QString marca, funcion;
            RutinasSarvel::LeoMarca(rst.Texto(QStringLiteral("MARCA")), marca, false, funcion);
            const Precio &p = precios.front();
            const QString mostrada = m_p.moneda == QLatin1String("3") ? p.marca : QString();
            m_fila.push_back({QStringLiteral("Codigo: ") + numero, descripcion,
                              QStringLiteral("Marca : ") + marca.trimmed(),
                              QStringLiteral("Precio:") + mostrada + p.texto});
            // The first label of a row just waits; the second one prints the pair.
            return m_fila.size() < 2 || filaEtiquetas();
        }
        // The titles come before the price test, so an article with no price can still open its
        // group although its own line is left out.
        if (!grupos(rst, numero))
            return false;
        if (!alguno)
            return true;
        // Each price column takes 16 characters, so with two lists the text is fitted to 79 - 32 =
        // 47.
        QString linea = CompletoEspacios(CompletoEspacios(numero, m_columna) +
                                             CompletoEspacios(equivalencia, 9) + u' ' + descripcion,
                                         anchoTexto());
        // One space, three for the mark and twelve for the amount make the 16 characters that
        // anchoTexto and the heading count on.
        for (const Precio &p : precios)
            linea += u' ' + p.marca + p.texto;
        // Room is asked for before the cells are filled, because a heading printed in between
        // would write its titles into the same cells.
        if (!m_pag.lugar())
            return false;
        int n = 1;
        Celda(n++, Textual(numero));
        Celda(n++, Textual(CompletoEspacios(equivalencia, 9)));
        Celda(n++, Textual(descripcion));
        for (std::size_t i = 0; i < precios.size(); ++i) {
            // The cell names the currency whatever the code asked for, although the printed mark
            // appears only with "3".
            Celda(n++, Textual(moneda(m_listas[i])));
            Celda(n++, Numerica(precios[i].mostrado.valor, precios[i].mostrado.decimales));
        }
        Celda(n, Textual(rst.Texto(QStringLiteral("CODBARRAS"))));
        if (!m_pag.linea(linea))
            return false;
        for (int e = 0; e < m_p.espaciado; ++e)
            if (!m_pag.lugar() || !m_pag.linea(QString()))
                return false;
        return true;
    }

    // The group titles an article opens: by code level in the number order, by brand in the
    // brand order, each only when its row exists.
    bool grupos(const Recordset &rst, const QString &numero)
    {
        QStringList titulos;
        if (m_p.orden == QLatin1String("N")) {
            int largo = 0;
            // The last level is the article itself and gets no title. With levels of 2, 2 and 3
            // digits, 0102005 is tested as "01" and then "0102".
            for (int n = 0; n + 1 < m_niveles; ++n) {
                largo += m_digitos[std::size_t(n)];
                const QString prefijo = numero.left(largo);
                if (std::size_t(n) < m_grupos.size() && m_grupos[std::size_t(n)] == prefijo)
                    continue;
                // Shrinking the list drops the deeper levels, so that they open again under the
                // new group. Going from 0102 to 0201 leaves only "02" before the second level is
                // looked at.
                m_grupos.resize(std::size_t(n) + 1);
                m_grupos[std::size_t(n)] = prefijo;
                const QString f =
                    RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI801") + prefijo);
                // The prefix is remembered even when the table has no text for it, so the lookup
                // is not repeated for the next article of the group. Each level is indented three
                // more spaces.
                if (!f.isEmpty())
                    titulos << QString(3 * n, u' ') + prefijo + QStringLiteral(" - ") + f.trimmed();
            }
        } else if (m_p.orden == QLatin1String("M")) {
            const QString marca = CompletoEspacios(rst.Texto(QStringLiteral("MARCA")), 3);
            // An unset m_marca differs from any text, so the first article opens its brand even
            // when the brand is blank.
            if (m_marca != marca) {
                m_marca = marca;
                const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI401") + marca);
                if (!f.isEmpty())
                    titulos << marca + QStringLiteral(" - ") + f.trimmed();
            }
        }
        if (titulos.isEmpty())
            return true;
        // Printers of type "W" change font through CambioFuenteImpresora, and those of type "D"
        // receive codes written straight to the output. Other destinations print the titles plain.
        const bool windows =
            m_r.Destino == QLatin1String("I") && m_r.TipoImpresora == QLatin1String("W");
        const bool directa =
            m_r.Destino == QLatin1String("I") && m_r.TipoImpresora == QLatin1String("D");
        for (const QString &t : std::as_const(titulos)) {
            // Room and the blank line are settled before the change of type, so neither takes on
            // the look of the title.
            if (!m_pag.lugar() || !m_pag.linea(QString()))
                return false;
            if (windows)
                RutinasImpresion::CambioFuenteImpresora(m_r, QStringLiteral("B"));
            if (directa && m_r.salida)
                m_r.salida->EscriboCodigos(m_r.ResaltadaOn);
            if (m_r.ExportarTotales != 0)
                Celda(1, Textual(t.trimmed()));
            if (!m_pag.linea(t))
                return false;
            if (directa && m_r.salida)
                m_r.salida->EscriboCodigos(m_r.ResaltadaOff);
        }
        // A line after the titles takes the listing back to its own print.
        if (windows)
            RutinasImpresion::CambioFuenteImpresora(m_r, QStringLiteral("U"));
        if (directa && m_r.salida)
            m_r.salida->EscriboCodigos(m_r.FuenteComprimida.trimmed());
        return m_pag.lugar() && m_pag.linea(QString());
    }

    // The pending row of labels: four lines, the left label's text in 37 characters before the
    // right one's, then the format's blank lines. False when the run must end.
    bool filaEtiquetas()
    {
        // Nothing waits when the copy had an even number of labels, and that is not an error.
        if (m_fila.empty())
            return true;
        RegistroListado &r = m_r;
        // The page is tested once for the whole row, before its first line, rather than between
        // the lines of a label.
        if (r.LineaActual >= r.Lineas) {
            // The pause on screen needs a row already printed, so it does not come up before the
            // first page.
            if (r.Destino == QLatin1String("P") && r.PararPorHoja == 1 && m_etiquetaImpresa) {
                RutinasImpresion::MuestroPaginaPantalla(r);
                if (CodigoConsulta == QLatin1String("FIN"))
                    return false;
            }
            RutinasImpresion::ImprimoEncabezado(r);
            if (r.Cancelado)
                return false;
        }
        // Must live as long as the function, since derecha can refer to it; its empty texts leave
        // the right half blank when only one label waits.
        const Etiqueta vacia{};
        const Etiqueta &izquierda = m_fila[0];
        const Etiqueta &derecha = m_fila.size() > 1 ? m_fila[1] : vacia;
        for (std::size_t t = 0; t < izquierda.size(); ++t) {
            // The descriptions are cut in print and whole in the cells.
            const int corte = t == 1 ? 34 : -1;
            Celda(1, Textual(izquierda[t]));
            Celda(3, Textual(derecha[t]));
            r.Linea = CompletoEspacios(izquierda[t].left(corte), 37) + derecha[t].left(corte);
            RutinasImpresion::ImprimoLinea(r);
            if (r.Cancelado)
                return false;
        }
        // Format "2" makes a row of eight lines, four of text and four blank; any other format
        // makes one of five.
        for (int b = 0; b < (m_p.formatoEtiqueta == QLatin1String("2") ? 4 : 1); ++b) {
            Celda(1, Textual(QString()));
            r.Linea.clear();
            RutinasImpresion::ImprimoLinea(r);
            if (r.Cancelado)
                return false;
        }
        // Set only once a full row is out, because imprimo uses it to tell whether the labels
        // printed anything.
        m_etiquetaImpresa = true;
        m_fila.clear();
        return true;
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    bool m_etiquetas;
    int m_largo;
    int m_niveles;
    int m_columna;
    int m_ancho;
    PaginasListado m_pag;
    std::vector<int> m_digitos;
    std::vector<ListaDePrecios> m_listas;
    double m_cotizacion = 1;
    std::array<QString, 3> m_monedas;
    bool m_celdasTitulo = true;
    // Unset until the first article, so that a blank tax code is still looked up once.
    std::optional<QString> m_codigoImpuestos;
    ImpuestosPrecio m_impuestos;
    // Element n holds the code prefix of the open group at level n + 1.
    std::vector<QString> m_grupos;
    std::optional<QString> m_marca;
    // Holds two labels at most, since articulo prints the row as soon as the second arrives.
    std::vector<Etiqueta> m_fila;
    bool m_etiquetaImpresa = false;
};

} // namespace

// The Precios object lives only for this call, so the references it keeps to r and p stay valid
// throughout.
bool ImprimoListasPrecios(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Precios precios(r, p);
    return precios.imprimo(cancelo);
}

} // namespace ListadosArticulos
