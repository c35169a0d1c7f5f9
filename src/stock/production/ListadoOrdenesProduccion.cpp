/*
 * Prints the production orders of ORDPROD in six kinds, as 131-column page lines with parallel
 * spreadsheet cells. A run first turns the request into selection lines, a WHERE text and its
 * bound values, then takes one of three paths: orders with their raw materials, rows grouped by
 * article, or raw-material availability. The first two read each row into a Fila and add it to the
 * running Suma of its group and of the whole before deciding whether to print it, so the totals
 * also hold rows that the detail level hides. A group total is printed when the key changes and
 * once more after the loop. Writing helpers return false when the output ends, and that false
 * travels up to stop the run.
 */
#include "ListadoOrdenesProduccion.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "ValorizacionProduccion.h"

#include <array>
#include <optional>
#include <utility>

namespace ListadoOrdenesProduccion {

namespace {

using LineasListado::Celda;
using LineasListado::Fechada;
using LineasListado::Plana;
using LineasListado::Textual;
using ValorizacionProduccion::Valorizador;

// 131 is the full width of the layouts: a 53-character text plus three quantities of 1+10 and
// three values of 1+14 is 53 + 33 + 45 = 131. A change to a column width has to keep this sum in
// every kind.
const QString kRaya(131, QLatin1Char('-'));
const QString kComposicion = QStringLiteral("** COMPOSICION **");
const QString kTotalGeneral = QStringLiteral("TOTAL GENERAL");
// Shared by the header, item and article queries because leo reads these columns by name; a column
// dropped here would be missing in all of them.
const QString kColumnas = QStringLiteral("NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,AUTILIZAR,"
                                         "UTILIZADO,UTILIZADOP,FECEMISION,FECTERMIN,FECCIERRE");

// Pads to the width and also cuts what is longer, so a long description cannot push the number
// columns to the right: l("ABCDE", 3) gives "ABC" and l("A", 3) gives "A" and two blanks.
QString l(const QString &texto, int largo)
{
    return texto.leftJustified(largo, u' ', true);
}

// An invalid date, such as the closing date of an open order, gives ten blanks, the same width as
// dd/MM/yyyy, so the columns after it stay in place.
QString fecha(const QDate &f)
{
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' ');
}

double cantidad(double v)
{
    return RutinasGenerales::RedondeoDecimales(v, DatosGenerales.DecimalCantidades);
}

// One row of ORDPROD as the listing reads it: its two quantities by the options, and the values
// of a raw material.
struct Fila
{
    // The article is padded to the structure's length and the deposit to 2 characters for the page
    // columns, which is why the spreadsheet cells trim them again; number and item are held
    // trimmed.
    QString numero, item, articulo, deposito, descripcion;
    // Which columns these two hold depends on the request: APRODUCIR or AUTILIZAR for the first,
    // UTILIZADOP or UTILIZADO for the second.
    double primera = 0, usada = 0;
    // APRODUCIR whatever the option chosen, since the order's spreadsheet cell needs it even when
    // the first quantity is AUTILIZAR.
    double aProducir = 0;
    QDate emision, termino, cierre;
    // Stay 0 for rows that are not valued, so they can be added to any sum without a special case.
    double vPrimera = 0, vUsada = 0;
};

// What a level adds up: both quantities, each rounded to the quantity decimals, and both
// values, each rounded to the amount decimals, after every addition.
struct Suma
{
    double primera = 0, usada = 0, vPrimera = 0, vUsada = 0;

    // Rounding at each step keeps binary residue from building up over a long listing. The amount
    // decimals are passed in because they belong to the run's valuator, while the quantity
    // decimals are global.
    void Sumo(const Fila &f, qint16 decimalesImporte)
    {
        primera = cantidad(primera + f.primera);
        usada = cantidad(usada + f.usada);
        vPrimera = RutinasGenerales::RedondeoDecimales(vPrimera + f.vPrimera, decimalesImporte);
        vUsada = RutinasGenerales::RedondeoDecimales(vUsada + f.vUsada, decimalesImporte);
    }
};

// One run of one listing, used once: the selection is built in the constructor and the sums live
// in the method of the kind. The page handling and the mark that something was listed come from
// the base class.
class Listado final : public CorridaPaginada
{
public:
    // The base is built before m_p is bound, so the title is taken from the parameter p. The
    // header callback reads members that preparo fills, so preparo has to be done before the first
    // page is started. Kinds without valuation get "A" as a neutral choice, and their rows are
    // never priced.
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, QStringLiteral("Listado de Ordenes de Produccion ") + Caption(p.tipo),
                          [this](bool) { encabezado(); }),
          m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_valorizador(Valorizado(p.tipo) ? p.valorizacion : QStringLiteral("A"), p.indiceCierre,
                        Valorizador::RedondeoActualizado::Importe, Gestion())
    {
        // The cells are addressed by column number from 1; the highest one used here is 18, the
        // closing date in the listings by order.
        CeldasListado.assign(21, CeldaListado());
        preparo();
    }

    PaginasListado &paginas() { return m_pag; }

    // False when the run was stopped: a cancel, the last page asked, the output ended.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        // Only the address is kept, so the caller's function must live until this method returns,
        // and cancelado may be called only from within it.
        m_cancelo = &cancelo;
        switch (m_p.tipo) {
        case Tipo::Numero:
        case Tipo::Emision:
        case Tipo::Terminacion:
            return ordenes();
        case Tipo::Producto:
        case Tipo::MateriaPrima:
            return porArticulo();
        case Tipo::Disponibilidad:
            break;
        }
        return disponibilidad();
    }

private:
    void preparo()
    {
        // Order numbers are compared as text, so both limits are filled with zeros to 8
        // characters: "123" becomes "00000123" and an empty lower limit "00000000". An empty upper
        // limit becomes eight z, which sorts after the digits.
        m_desdeNumero = m_p.desdeNumero.trimmed().rightJustified(8, u'0');
        m_hastaNumero = m_p.hastaNumero.trimmed().isEmpty()
                            ? QString(8, u'z')
                            : m_p.hastaNumero.trimmed().rightJustified(8, u'0');
        m_desdeArticulo = m_p.desdeArticulo.trimmed();
        // The upper limit is filled with z so that it takes in every code beginning with it: with
        // a length of 6, "AB" becomes "ABzzzz" and includes "AB0199". When left empty it stays
        // empty and is not filled.
        m_hastaArticulo = m_p.hastaArticulo.trimmed().isEmpty()
                              ? QString()
                              : m_p.hastaArticulo.trimmed().leftJustified(m_largo, u'z', true);
        m_seleccion << QStringLiteral("Desde-Hasta Orden Produccion: ") + m_desdeNumero +
                           QStringLiteral(" - ") + m_hastaNumero
                    << QStringLiteral("Desde-Hasta Articulo: ") + m_desdeArticulo +
                           QStringLiteral(" - ") + m_hastaArticulo
                    << QStringLiteral("Periodo: ") + fecha(m_p.desde) + QStringLiteral(" - ") +
                           fecha(m_p.hasta);
        // The same kinds for which Valorizado is true; the two must be changed together.
        if (m_p.tipo != Tipo::Producto && m_p.tipo != Tipo::Disponibilidad)
            m_seleccion << QStringLiteral("VALORIZADO A: ") + m_p.nombreValorizacion;

        // The values are bound by position, so each condition and its values have to be added in
        // the same order: number, dates, article.
        m_where = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), m_desdeNumero,
                                                   m_hastaNumero, {}, m_valores);
        // The listing by emission date filters on that date whatever the option says, so its
        // groups and its period speak of the same column. The other kinds follow the option.
        const QString columnaFecha = m_p.porTerminacion && m_p.tipo != Tipo::Emision
                                         ? QStringLiteral("FECTERMIN")
                                         : QStringLiteral("FECEMISION");
        // The period is added unconditionally, so from here m_where is never empty, and the
        // conditions that the queries append can simply begin with AND.
        m_where += (m_where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                   columnaFecha + QStringLiteral(">=? AND ") + columnaFecha + QStringLiteral("<=?");
        m_valores << m_p.desde << m_p.hasta;
        m_where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ARTICULO"), m_desdeArticulo,
                                                    m_hastaArticulo, m_where, m_valores);
        // C keeps the closed orders, S the open ones, and any other character applies no filter.
        // It is held apart from m_where because the availability listing sets its own condition on
        // the closing date.
        if (m_p.condicion == u'C')
            m_condicion = QStringLiteral(" AND FECCIERRE IS NOT NULL");
        else if (m_p.condicion == u'S')
            m_condicion = QStringLiteral(" AND FECCIERRE IS NULL");
    }

    // Asked once per row read, in the outer and in the inner loops, so a cancel takes effect
    // without waiting for the end of an order.
    bool cancelado() const { return (*m_cancelo)() || m_registro.Cancelado; }

    // The page header's part of the listing: the selection on the first page, the columns on
    // every page, their captions into the spreadsheet on the first only.
    void encabezado()
    {
        // Read and cleared in one step: the flag decides both the selection lines and the
        // spreadsheet captions, and later pages find it false.
        const bool primera = std::exchange(m_primera, false);
        if (primera)
            for (const QString &s : m_seleccion)
                m_pag.linea(s);
        m_pag.linea(kRaya);
        // The position of each caption is its spreadsheet column, so the lists must follow the
        // column numbers that the row methods fill.
        QStringList lineas, titulos;
        switch (m_p.tipo) {
        case Tipo::Numero:
        case Tipo::Emision:
        case Tipo::Terminacion:
            lineas << QStringLiteral("Numero   ") + l(QStringLiteral("Producto  Descripcion"), 67) +
                          QStringLiteral(" A Producir  Producido Depto  Fecha Emis.  Fecha Term.")
                   << QStringLiteral(" Item  ") + l(QStringLiteral("Mat.Prima Descripcion"), 46) +
                          QStringLiteral(" A Utilizar  Utilizado Diferencia   Valorizacion   "
                                         "Valorizacion     Diferencia");
            titulos = {QStringLiteral("Numero"),        QStringLiteral("Producto"),
                       QStringLiteral("Descripcion"),   QStringLiteral("A Producir"),
                       QStringLiteral("Producido"),     QStringLiteral("Deposito"),
                       QStringLiteral("Fecha Emision"), QStringLiteral("Fecha Termimacion"),
                       QStringLiteral("Item"),          QStringLiteral("Materia Prima"),
                       QStringLiteral("Descripcion"),   QStringLiteral(" A Utilizar"),
                       QStringLiteral("Utilizado"),     QStringLiteral("Diferencia"),
                       QStringLiteral("Valorizacion"),  QStringLiteral("Valorizacion"),
                       QStringLiteral("Diferencia"),    QStringLiteral("Fecha Cierre")};
            break;
        case Tipo::Producto:
            // The spreadsheet order differs from the page here: deposit and dates take columns 4
            // to 6 and the quantities begin at 7, as in the raw-material kind, while on the page
            // they close the line.
            lineas << l(QStringLiteral("Producto  Descripcion"), 59) +
                          QStringLiteral(" Numero   A Producir  Producido Diferencia Depto "
                                         "Fecha Emis. Fecha Term.");
            titulos = {QStringLiteral("Producto"),      QStringLiteral("Descripcion"),
                       QStringLiteral("Numero"),        QStringLiteral("Deposito"),
                       QStringLiteral("Fecha Emision"), QStringLiteral("Fecha Termimacion"),
                       QStringLiteral(" A Producir"),   QStringLiteral("Producido"),
                       QStringLiteral("Diferencia"),    QStringLiteral("Fecha Cierre")};
            break;
        case Tipo::MateriaPrima:
            lineas << l(QStringLiteral("Mat.Prima Descripcion"), 44) +
                          QStringLiteral(" Numero   A Utilizar  Utilizado Diferencia   "
                                         "Valorizacion   Valorizacion     Diferencia");
            titulos = {QStringLiteral("Materia Prima"), QStringLiteral("Descripcion"),
                       QStringLiteral("Numero"),        QStringLiteral("Deposito"),
                       QStringLiteral("Fecha Emision"), QStringLiteral("Fecha Termimacion"),
                       QStringLiteral(" A Utilizar"),   QStringLiteral("Utilizado"),
                       QStringLiteral("Diferencia"),    QStringLiteral("Valorizacion"),
                       QStringLiteral("Valorizacion"),  QStringLiteral("Diferencia"),
                       QStringLiteral("Fecha Cierre")};
            break;
        case Tipo::Disponibilidad:
            lineas << l(QStringLiteral("Mat.Prima Descripcion"), 73) +
                          QStringLiteral(" Stock    Reservado   Disponible    A Recibir   "
                                         "Disponible");
            titulos = {QStringLiteral("Materia Prima"), QStringLiteral("Descripcion"),
                       QStringLiteral("Stock"),         QStringLiteral("Reservado"),
                       QStringLiteral("Disponible"),    QStringLiteral("A Recibir"),
                       QStringLiteral("Disponible")};
            break;
        }
        // The spreadsheet's captions once, on the first page, on the first column line.
        if (primera)
            for (qsizetype i = 0; i < titulos.size(); ++i)
                Celda(int(i) + 1, Textual(titulos[i]));
        for (const QString &linea : lineas)
            m_pag.linea(linea);
        m_pag.linea(kRaya);
    }

    // A line on the page, its spreadsheet cells filled once the page has room for it.
    bool escribo(const QString &texto, const std::function<void()> &celdas = {})
    {
        if (!m_pag.lugar())
            return false;
        if (celdas)
            celdas();
        return m_pag.linea(texto);
    }
    // A total line's cells go to the spreadsheet only when the output asks for totals.
    bool total(const QString &texto, const std::function<void()> &celdas)
    {
        // Without the option an empty function is passed, so the total still appears on the page
        // but fills no cells.
        return escribo(texto, m_registro.ExportarTotales != 0 ? celdas : std::function<void()>{});
    }

    QString q(double v, int ancho = 10) const
    {
        return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades, v,
                                                 qint16(ancho));
    }
    // Asked again at each use and not stored, because a foreign-currency valuation or price list
    // can change the decimals in the middle of a run.
    qint16 decimalesImporte() const { return m_valorizador.decimales().importe; }
    QString v(double valor) const
    {
        return RutinasImpresion::FormateoImporte(decimalesImporte(), valor, 14);
    }
    // Rounded again after subtracting, since two rounded numbers can still leave a binary residue
    // that would show in the spreadsheet cell.
    double diferencia(double a, double b) const { return cantidad(a - b); }
    double diferenciaValor(double a, double b) const
    {
        return RutinasGenerales::RedondeoDecimales(a - b, decimalesImporte());
    }
    // The three quantity columns, each after a blank.
    QString tres(const Suma &s) const
    {
        // 33 characters wide, 3 × (1 + 10); the text before it is sized to match.
        return u' ' + q(s.primera) + u' ' + q(s.usada) + u' ' + q(diferencia(s.primera, s.usada));
    }
    // The three quantity and the three value columns, each after a blank.
    QString seis(const Suma &s) const
    {
        // 78 characters wide: the 33 of the quantities and 3 × (1 + 14) for the values.
        return tres(s) + u' ' + v(s.vPrimera) + u' ' + v(s.vUsada) + u' ' +
               v(diferenciaValor(s.vPrimera, s.vUsada));
    }
    // Takes three columns from the given one; celdasSeis goes on with the next three, so with 12
    // the quantities fill 12 to 14 and the values 15 to 17.
    void celdasTres(int desde, const Suma &s) const
    {
        Celda(desde, Plana(s.primera));
        Celda(desde + 1, Plana(s.usada));
        Celda(desde + 2, Plana(diferencia(s.primera, s.usada)));
    }
    void celdasSeis(int desde, const Suma &s) const
    {
        celdasTres(desde, s);
        Celda(desde + 3, Plana(s.vPrimera));
        Celda(desde + 4, Plana(s.vUsada));
        Celda(desde + 5, Plana(diferenciaValor(s.vPrimera, s.vUsada)));
    }
    // Lets a single row go through the same formatting as a total, so details and totals line up.
    static Suma deFila(const Fila &f) { return {f.primera, f.usada, f.vPrimera, f.vUsada}; }

    // The row as read, with its article's description; a raw material valued by the base (0
    // when it is no article: a composition has no prices of its own).
    Fila leo(const Recordset &rst, bool valuo)
    {
        Fila f;
        const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
        const auto d = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDate(); };
        f.numero = t("NUMERO").trimmed();
        f.item = t("ITEM").trimmed();
        // Padding to a fixed length aligns the page and makes the codes comparable between rows;
        // lookups trim it again.
        f.articulo = t("ARTICULO").leftJustified(m_largo, u' ', true);
        f.deposito = t("DEPOSITO").leftJustified(2, u' ', true);
        f.aProducir = n("APRODUCIR");
        // The options are resolved once here, so sums, differences and values all work on the same
        // pair of quantities.
        f.primera = m_p.aProducir ? f.aProducir : n("AUTILIZAR");
        f.usada = m_p.parcial ? n("UTILIZADOP") : n("UTILIZADO");
        f.emision = d("FECEMISION");
        f.termino = d("FECTERMIN");
        f.cierre = d("FECCIERRE");
        ClsArticulo articulo;
        articulo.setConexionActiva(Gestion());
        // A code that is no article returns here with both values at 0, while its quantities are
        // already set and still count in the totals.
        if (!articulo.Leer(f.articulo.trimmed())) {
            f.descripcion = kComposicion;
            return f;
        }
        f.descripcion = articulo.DESCRIP().trimmed();
        if (valuo && m_valorizador.valorizado()) {
            // Receives the decimals that go with this article's price, and both values are rounded
            // with them. With a unit value of 2.5 and 2 decimals, quantities 10 and 8 give 25.00
            // and 20.00.
            ValorizacionProduccion::DecimalesValor decimales;
            const double unitario =
                m_valorizador.Unitario(articulo, f.articulo.trimmed(), decimales);
            f.vPrimera =
                RutinasGenerales::RedondeoDecimales(unitario * f.primera, decimales.importe);
            f.vUsada = RutinasGenerales::RedondeoDecimales(unitario * f.usada, decimales.importe);
        }
        return f;
    }

    // The rows of the selection in the state asked, `cola` its rows and order.
    bool abro(Recordset &rst, const QString &cola)
    {
        // The tail goes after the conditions and so must begin with AND before its ORDER BY. The
        // values bound are those of m_where alone; anything added in the tail has to be literal.
        return RutinasBaseDatos::AbroRecordsetGestion(rst,
                                                      QStringLiteral("SELECT ") + kColumnas +
                                                          QStringLiteral(" FROM ORDPROD") +
                                                          m_where + m_condicion + cola,
                                                      m_valores);
    }

    // Kinds 2, 3 and 4: each order's line, its raw materials and its total, a total per date
    // for the kinds by date, and the general total.
    bool ordenes()
    {
        // The date leads the order in the kinds by date because the date total is triggered by a
        // change between neighbouring rows; without it one date would be split into several
        // groups.
        const QString orden = m_p.tipo == Tipo::Numero    ? QStringLiteral("NUMERO,ITEM")
                              : m_p.tipo == Tipo::Emision ? QStringLiteral("FECEMISION,NUMERO,ITEM")
                                                          : QStringLiteral("FECTERMIN,NUMERO,ITEM");
        Recordset rst;
        // Item '0000' is the row of the order itself; the other items of the same number are its
        // raw materials.
        abro(rst, QStringLiteral(" AND ITEM='0000' ORDER BY ") + orden);
        const bool porFecha = m_p.tipo != Tipo::Numero;
        // Empty until the first order by date is read, which keeps a total from being printed
        // before any group exists.
        std::optional<QString> fechaActual;
        Suma porDia, general;
        // Prints the total for levels 1 to 3. The day's sum is cleared even when the level hides
        // the line, and the result is worked out before clearing because the line uses the sum.
        const auto totalFecha = [&]() {
            const bool bien =
                m_p.nivel > 3 ||
                (total(l(QStringLiteral(" Total Fecha ") + *fechaActual, 53) + seis(porDia),
                       [&] {
                           Celda(1, Textual(QStringLiteral("Total Fecha ") + *fechaActual));
                           celdasSeis(12, porDia);
                       }) &&
                 escribo(kRaya));
            porDia = {};
            return bien;
        };
        // The open state is tested before the end of data, so a recordset that is not open gives
        // no rows instead of being read.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelado())
                return false;
            m_listado = true;
            const Fila cabeza = leo(rst, false);
            if (porFecha) {
                // Compared as printed text, so orders without that date share one group under a
                // blank date.
                const QString dia =
                    fecha(m_p.tipo == Tipo::Emision ? cabeza.emision : cabeza.termino);
                // The total must come before fechaActual moves on, since it still prints the
                // previous date.
                if (fechaActual && *fechaActual != dia && !totalFecha())
                    return false;
                fechaActual = dia;
            }
            // The levels go from detail to summary: 1 prints raw materials, up to 2 the order and
            // its total, up to 3 the date totals, and above that only the general total remains.
            if (m_p.nivel <= 2 &&
                !(escribo(cabeza.numero.leftJustified(8) + u' ' +
                          l(cabeza.articulo + u' ' + cabeza.descripcion, 67) + u' ' +
                          q(cabeza.primera) + u' ' + q(cabeza.usada) + QStringLiteral("   ") +
                          cabeza.deposito + QStringLiteral("   ") + fecha(cabeza.emision) +
                          QStringLiteral("   ") + fecha(cabeza.termino)) &&
                  escribo({})))
                return false;
            // Looks up by number alone: the selection chose the order by its header, and all its
            // raw materials are then listed whatever their own article or date.
            Recordset items;
            RutinasBaseDatos::AbroRecordsetGestion(
                items,
                QStringLiteral("SELECT ") + kColumnas +
                    QStringLiteral(" FROM ORDPROD WHERE NUMERO=? AND ITEM<>'0000' "
                                   "ORDER BY NUMERO,ITEM"),
                {RutinasBaseDatos::ValorTexto(cabeza.numero)});
            Suma deOrden;
            bool conItems = false;
            for (; items.Abierto() && !items.Eof(); items.MoveNext()) {
                if (cancelado())
                    return false;
                const Fila f = leo(items, true);
                // Added before the level is looked at, so a summary gives the same totals as the
                // detail. Only raw materials are added; the header's produced quantity never
                // enters these sums.
                for (Suma *s : {&deOrden, &porDia, &general})
                    s->Sumo(f, decimalesImporte());
                conItems = true;
                if (m_p.nivel > 1)
                    continue;
                if (!escribo(
                        l(u' ' + f.item + QStringLiteral("  ") + f.articulo + u' ' + f.descripcion,
                          53) +
                            seis(deFila(f)),
                        [&] {
                            // The order's data are repeated on each raw-material row so that every
                            // spreadsheet row can be read or filtered alone; the order's own page
                            // line fills no cells.
                            Celda(1, Textual(cabeza.numero));
                            Celda(2, Textual(cabeza.articulo.trimmed()));
                            Celda(3, Textual(cabeza.descripcion));
                            Celda(4, Plana(cabeza.aProducir));
                            Celda(5, Plana(cabeza.usada));
                            Celda(6, Textual(cabeza.deposito.trimmed()));
                            Celda(7, Fechada(cabeza.emision));
                            Celda(8, Fechada(cabeza.termino));
                            Celda(9, Textual(f.item));
                            Celda(10, Textual(f.articulo.trimmed()));
                            Celda(11, Textual(f.descripcion));
                            celdasSeis(12, deFila(f));
                            Celda(18, Fechada(f.cierre));
                        }))
                    return false;
            }
            // An order without raw materials gets no total. The rule above it is drawn only at
            // level 1, where it separates the total from the printed rows.
            if (conItems && m_p.nivel <= 2 &&
                !((m_p.nivel > 1 || escribo(kRaya)) &&
                  total(l(QStringLiteral(" Total Orden de Produccion ") + cabeza.numero, 53) +
                            seis(deOrden),
                        [&] {
                            Celda(1, Textual(QStringLiteral("Total O.P. ") + cabeza.numero));
                            celdasSeis(12, deOrden);
                        }) &&
                  escribo(kRaya)))
                return false;
        }
        // The last date has no later row to trigger its total. In the listing by number
        // fechaActual stays empty and nothing is printed here.
        if (fechaActual && !totalFecha())
            return false;
        return generalSeis(general, 12);
    }

    bool generalSeis(const Suma &general, int desde)
    {
        // An empty selection is a completed run without a total, not a stopped one.
        if (!m_listado)
            return true;
        return total(l(u' ' + kTotalGeneral, 53) + seis(general),
                     [&] {
                         Celda(1, Textual(kTotalGeneral));
                         celdasSeis(desde, general);
                     }) &&
               escribo(kRaya);
    }

    // Kinds 5 and 6: the order headers by product, or the raw-material rows by raw material
    // (valued), with a total per article and the general total.
    bool porArticulo()
    {
        const bool materias = m_p.tipo == Tipo::MateriaPrima;
        Recordset rst;
        abro(rst,
             (materias ? QStringLiteral(" AND ITEM<>'0000'") : QStringLiteral(" AND ITEM='0000'")) +
                 QStringLiteral(" ORDER BY ARTICULO,NUMERO,ITEM"));
        // The whole last row is kept because the total, printed after the next article has been
        // read, needs its code and description.
        std::optional<Fila> actual;
        Suma deArticulo, general;
        const auto totalArticulo = [&]() {
            const Fila &a = *actual;
            const QString rotulo = QStringLiteral(" Total ") + a.articulo + u' ' + a.descripcion;
            const bool bien =
                m_p.nivel > 2 ||
                ((m_p.nivel > 1 || escribo(kRaya)) &&
                 total(materias ? QString(l(rotulo, 53) + seis(deArticulo))
                                : QString(l(rotulo, 68) + tres(deArticulo)),
                       [&] {
                           Celda(1, Textual(QStringLiteral("TOTAL ") + a.articulo.trimmed()));
                           Celda(2, Textual(a.descripcion));
                           if (materias)
                               celdasSeis(7, deArticulo);
                           else
                               celdasTres(7, deArticulo);
                       }) &&
                 escribo(kRaya));
            // Cleared whether or not the total was printed, so the next article starts from zero
            // at every level.
            deArticulo = {};
            return bien;
        };
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelado())
                return false;
            m_listado = true;
            const Fila f = leo(rst, materias);
            // Works because the query is ordered by article, which brings equal codes together;
            // the total has to be printed before actual takes the new row.
            if (actual && actual->articulo != f.articulo && !totalArticulo())
                return false;
            actual = f;
            for (Suma *s : {&deArticulo, &general})
                s->Sumo(f, decimalesImporte());
            if (m_p.nivel > 1)
                continue;
            const QString articulo = f.articulo + u' ' + f.descripcion;
            const Suma s = deFila(f);
            // Both layouts reach 131 characters: 44 + 9 + 78 for raw materials, and 59 + 9 + 33 +
            // 30 for products, where the last 30 hold deposit, dates and their gaps.
            const QString texto =
                materias ? QString(l(articulo, 44) + u' ' + f.numero.leftJustified(8) + seis(s))
                         : QString(l(articulo, 59) + u' ' + f.numero.leftJustified(8) + tres(s) +
                                   QStringLiteral("   ") + f.deposito + QStringLiteral("  ") +
                                   fecha(f.emision) + QStringLiteral("   ") + fecha(f.termino));
            if (!escribo(texto, [&] {
                    Celda(1, Textual(f.articulo.trimmed()));
                    Celda(2, Textual(f.descripcion));
                    Celda(3, Textual(f.numero));
                    Celda(4, Textual(f.deposito.trimmed()));
                    Celda(5, Fechada(f.emision));
                    Celda(6, Fechada(f.termino));
                    if (materias) {
                        celdasSeis(7, s);
                        Celda(13, Fechada(f.cierre));
                    } else {
                        celdasTres(7, s);
                        Celda(10, Fechada(f.cierre));
                    }
                }))
                return false;
        }
        // Closes the last article, which no change of code follows.
        if (actual && !totalArticulo())
            return false;
        if (materias)
            return generalSeis(general, 7);
        if (!m_listado)
            return true;
        return total(l(u' ' + kTotalGeneral, 68) + tres(general),
                     [&] {
                         Celda(1, Textual(kTotalGeneral));
                         celdasTres(7, general);
                     }) &&
               escribo(kRaya);
    }

    // Kind 7: per raw material still to consume on open orders, its stock in the deposits, what
    // the orders reserve, what is left, what purchases will bring and what is left then. The
    // general sums take every raw material, listed or not.
    bool disponibilidad()
    {
        Recordset rst;
        // Nets each row before adding, and rows already consumed in full or in excess are left
        // out, so an excess on one order does not lower what another reserves: 10 less 4 and 5
        // less 8 reserve 6, not 3.
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT ARTICULO,SUM(APRODUCIR-UTILIZADO) AS CANTIDAD FROM ORDPROD") +
                m_where +
                QStringLiteral(" AND FECCIERRE IS NULL AND ITEM<>'0000' AND APRODUCIR>UTILIZADO "
                               "GROUP BY ARTICULO ORDER BY ARTICULO"),
            m_valores);
        std::array<double, 5> sumas{};
        const auto columnas = [this](const std::array<double, 5> &c) {
            QString texto;
            for (double x : c)
                texto += u' ' + q(x, 12);
            return texto;
        };
        // The five figures fill columns 3 to 7, after code and description.
        const auto celdas = [](const std::array<double, 5> &c) {
            for (std::size_t i = 0; i < c.size(); ++i)
                Celda(int(i) + 3, Plana(c[i]));
        };
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelado())
                return false;
            m_listado = true;
            const QString codigo =
                rst.Texto(QStringLiteral("ARTICULO")).leftJustified(m_largo, u' ', true);
            const double reservado = cantidad(rst.Fields(QStringLiteral("CANTIDAD")).toDouble());
            double stock = 0, aRecibir = 0;
            // Remains when the code is no article; stock and purchases then stay 0 and the
            // available figure is the reserved one with its sign changed.
            QString descripcion = kComposicion;
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            if (articulo.Leer(codigo.trimmed())) {
                descripcion = articulo.DESCRIP().trimmed();
                aRecibir =
                    RutinasDorsel::SumoPendienteCompras(codigo.trimmed(), m_p.depositos).unidades;
                // Stock is looked up only for inventory articles, while pending purchases are
                // taken for any article.
                if (articulo.INVENTARIO().trimmed() == QLatin1String("S"))
                    stock =
                        RutinasDorsel::SumoStockArticulo(codigo.trimmed(), {}, {}, m_p.depositos)
                            .unidades;
            }
            const double disponible = cantidad(stock - reservado);
            // With stock 100, reserved 130 and 50 to receive, the row shows 100, 130, -30, 50 and
            // 20: a shortage now that the purchases cover.
            const std::array<double, 5> c{stock, reservado, disponible, aRecibir,
                                          cantidad(disponible + aRecibir)};
            for (std::size_t i = 0; i < c.size(); ++i)
                sumas[i] = cantidad(sumas[i] + c[i]);
            if (m_p.nivel > 1)
                continue;
            if (!escribo(l(codigo + u' ' + descripcion, 66) + columnas(c), [&] {
                    Celda(1, Textual(codigo.trimmed()));
                    Celda(2, Textual(descripcion));
                    celdas(c);
                }))
                return false;
        }
        if (!m_listado)
            return true;
        return escribo(kRaya) &&
               total(l(u' ' + kTotalGeneral, 66) + columnas(sumas),
                     [&] {
                         Celda(2, Textual(kTotalGeneral));
                         celdas(sumas);
                     }) &&
               escribo(kRaya);
    }

    // A reference, not a copy: the request must outlive the run, as it does inside Imprimo.
    const Pedido &m_p;
    int m_largo;
    Valorizador m_valorizador;
    // Null until imprimo sets it.
    const std::function<bool()> *m_cancelo = nullptr;
    QString m_desdeNumero, m_hastaNumero, m_desdeArticulo, m_hastaArticulo;
    QStringList m_seleccion;
    QString m_where, m_condicion;
    // Goes with the ? marks of m_where, in the same order; queries that use that text must bind
    // this list.
    QVariantList m_valores;
    bool m_primera = true;
};

} // namespace

// Also ends the title of the listing, so a change here shows on the printed page as well.
QString Caption(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Numero:
        return QStringLiteral("Por Número");
    case Tipo::Emision:
        return QStringLiteral("Por Fecha de Emisión");
    case Tipo::Terminacion:
        return QStringLiteral("Por Fecha de Terminación");
    case Tipo::Producto:
        return QStringLiteral("Por Producto");
    case Tipo::MateriaPrima:
        return QStringLiteral("Por Materia Prima");
    case Tipo::Disponibilidad:
        break;
    }
    return QStringLiteral("Disponibilidades");
}

bool Valorizado(Tipo tipo)
{
    return tipo != Tipo::Producto && tipo != Tipo::Disponibilidad;
}

// In these two kinds the article range falls on raw-material rows; in the others it falls on the
// product of the order header.
bool PorMateriaPrima(Tipo tipo)
{
    return tipo == Tipo::MateriaPrima || tipo == Tipo::Disponibilidad;
}

// The availability listing always nets APRODUCIR against UTILIZADO on open orders, so the choices
// of quantity columns and of order state do not reach it.
bool ConOpciones(Tipo tipo)
{
    return tipo != Tipo::Disponibilidad;
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    // Run to its end before ultimaHoja is asked, since only then is it known why the printing
    // stopped. Stopping after the last page requested counts as finished, unlike a cancel.
    const bool terminado = listado.imprimo(cancelo);
    return PaginasListado::Termino(r, listado.Bien(terminado || listado.paginas().ultimaHoja()));
}

} // namespace ListadoOrdenesProduccion
