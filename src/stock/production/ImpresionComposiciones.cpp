/*
 * Prints the composition listings. Imprimo builds a Listado, which takes the products one by one,
 * has the shared Corrida explode each into its component table, and then either hands the table to
 * the fixed Planilla form or lays it out itself through PaginasListado. The layout of a kind lives
 * in two places that must agree: FormatoDe gives the headings and widths, columnasDe the numbers
 * under them, and totalesDe reuses the latter. Text lines and spreadsheet cells are filled side by
 * side. A false result from a line, a page or a cancel question travels up and ends the run, and
 * Imprimo then decides whether the output is kept.
 */
#include "ImpresionComposiciones.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresionWindows.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

#include <utility>

namespace ImpresionComposiciones {

namespace {

namespace LC = ListadoComposiciones;
using LC::Tipo;
using LineasListado::Celda;
using LineasListado::Plana;
using LineasListado::Textual;

// 131 is the full line width of each kind: its `ancho` plus its number columns. For a composition
// listing that is 92 + 12 + 12 + 15, for the production sheet 68 + 4 x 12 + 15.
const QString kRaya(131, QLatin1Char('-'));
const QString kCodigoDescripcion = QStringLiteral("Codigo  Descripcion");
// A component whose availability is not known as an article's lists no unit.
const QString kSinUnidad(2, QLatin1Char(' '));

// What each kind prints: the part of a line before the number columns, the two heading lines
// and the spreadsheet titles from position 7 on.
struct Formato
{
    // The number columns start at this position. "UM" in the headings stands at `ancho` - 3 (89
    // for 92), because linea() ends the left part with a blank, two characters of unit and a
    // blank.
    int ancho;
    QString encabezado1, encabezado2;
    // One title for each column columnasDe returns for the kind, in the same order; a column added
    // in one place and not in the other shifts the spreadsheet against its titles.
    QStringList titulos;
};

// Changing a width here means changing the blanks inside the heading texts too, since these are
// aligned by hand on the columns of 12 and 15 characters that columnasDe produces.
Formato FormatoDe(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Composicion:
        return {92,
                kCodigoDescripcion.leftJustified(89) +
                    QStringLiteral("UM     Cantidad  V.Unitario      T O T A L"),
                {},
                {QStringLiteral("Cantidad Unitaria"), QStringLiteral("Valor Unitario"),
                 QStringLiteral("Valor TOTAL")}};
    case Tipo::ControlStock:
        return {83,
                QString(87, u' ') + QStringLiteral("Cantidad    Cantidad    Faltante    Faltante"),
                kCodigoDescripcion.leftJustified(80) +
                    QStringLiteral("UM     Unitaria       TOTAL      C/Cero    C/St.Min"),
                {QStringLiteral("Cantidad Unitaria"), QStringLiteral("Cantidad TOTAL"),
                 QStringLiteral("Faltante Contra St.Cero"),
                 QStringLiteral("Faltante Contra St.Minimo")}};
    case Tipo::Planilla:
        return {68,
                QString(72, u' ') +
                    QStringLiteral("Cantidad    Cantidad    Cantidad       Valor          Valor"),
                kCodigoDescripcion.leftJustified(65) +
                    QStringLiteral(
                        "UM     Unitaria       TOTAL      SALIDA    Unitario          TOTAL"),
                {QStringLiteral("Cantidad Unitaria"), QStringLiteral("Cantidad TOTAL"),
                 QStringLiteral("Cantidad SALIDA"), QStringLiteral("Valor Unitario"),
                 QStringLiteral("Valor TOTAL")}};
    case Tipo::Implosion:
        return {95,
                QString(99, u' ') + QStringLiteral("Cantidad  Cantidad A    Cantidad"),
                kCodigoDescripcion.leftJustified(92) +
                    QStringLiteral("UM     Unitaria    Producir     S/Stock"),
                {QStringLiteral("Cantidad Unitaria"), QStringLiteral("Cantidad A Producir"),
                 QStringLiteral("Cantidad Segun Stock")}};
    // Leaves the switch for the return below it, so that each path of the function ends in a
    // value; the other switches over the kind are built the same way.
    case Tipo::Faltantes:
        break;
    }
    return {80,
            QString(83, u' ') + QStringLiteral("Cantidad  Cantidad A     Cantidad   Valorizacion"),
            kCodigoDescripcion.leftJustified(77) +
                QStringLiteral("UM    Unitaria    Producir     Faltante       Faltante"),
            {QStringLiteral("Cantidad Unitaria"), QStringLiteral("Cantidad A Producir"),
             QStringLiteral("Cantidad Faltante"), QStringLiteral("Valorizacion Faltante")}};
}

// A number in its column: blanks for zero; one too wide for it fills it with "*", never cut.
QString cifra(int decimales, double valor, int ancho)
{
    return RutinasImpresion::FormateoImporte(qint16(decimales), valor, qint16(ancho));
}

// One column of a line or of the totals: a number with its decimals and width, the dotted
// column left for the quantity issued, or blanks where a total adds nothing up.
struct Columna
{
    enum class Modo { Numero, Puntos, Blanco };
    double valor = 0;
    int decimales = 0;
    // Twelve characters suit quantities and prices; columnasDe widens only the amount, to 15.
    int ancho = 12;
    Modo modo = Modo::Numero;

    // The text of any mode has to fill the column, otherwise the columns to its right move. The
    // dotted text is fixed and does not follow `ancho`, so it fits only a column left at the
    // default width.
    QString texto() const
    {
        switch (modo) {
        case Modo::Numero:
            return cifra(decimales, valor, ancho);
        case Modo::Puntos:
            return QStringLiteral(" ...........");
        case Modo::Blanco:
            break;
        }
        return QString(ancho, u' ');
    }
};

// The columns of a kind in their order, each printed with its decimals: Q1 the composition
// decimals, the other quantities the quantity decimals, V1 the price and V2 the amount decimals.
std::vector<Columna> columnasDe(Tipo tipo, const LC::Columnas &c, int dp, int di)
{
    // Two settings apply: the composition decimals for the quantity per unit, which is often a
    // small fraction, and the quantity decimals for whole requirements.
    const int dc = DatosGenerales.DecimalComposiciones;
    const int dq = DatosGenerales.DecimalCantidades;
    const Columna q1{c.q1, dc}, q2{c.q2, dq}, q3{c.q3, dq}, q4{c.q4, dq};
    const Columna v1{c.v1, dp}, v2{c.v2, di, 15};
    switch (tipo) {
    case Tipo::Composicion:
        return {q1, v1, v2};
    case Tipo::ControlStock:
        return {q1, q2, q3, q4};
    case Tipo::Planilla:
        // The dotted column holds position 2 with a value of 0, which puts the unit value at
        // position 3, the index totalesDe blanks for this kind.
        return {q1, q2, {0, 0, 12, Columna::Modo::Puntos}, v1, v2};
    case Tipo::Implosion:
        return {q1, q2, q3};
    case Tipo::Faltantes:
        break;
    }
    return {q1, q2, q3, v2};
}

// The totals in the kind's columns: the unit value never, nor kind 5's quantity according to
// stock and kind 6's quantity to produce, which add nothing up.
std::vector<Columna> totalesDe(Tipo tipo, const LC::Columnas &t, int di)
{
    // The price decimals are passed as 0 because no total shows a unit value: in the two kinds
    // that have that column it is blanked below.
    auto columnas = columnasDe(tipo, t, 0, di);
    // Position, within the order of columnasDe, of the column without a total; -1 matches none, so
    // stock control keeps its four totals. Reordering the columns of a kind means revising this
    // number.
    int sinTotal = -1;
    switch (tipo) {
    case Tipo::Composicion:
    case Tipo::Faltantes:
        sinTotal = 1;
        break;
    case Tipo::Planilla:
        sinTotal = 3;
        break;
    case Tipo::Implosion:
        sinTotal = 2;
        break;
    case Tipo::ControlStock:
        break;
    }
    // The column is blanked and not removed: the totals stay under their columns and the cell
    // numbers, counted from the position, still match the titles.
    for (std::size_t i = 0; i < columnas.size(); ++i)
        if (int(i) == sinTotal || columnas[i].modo == Columna::Modo::Puntos)
            columnas[i].modo = Columna::Modo::Blanco;
    return columnas;
}

// The installation's production-order sheet, printed on a printer instead of the production
// sheet's page model: a fixed form of 12 components a page, its reactor, batch, product and
// totals lines in bold (a direct printer's start and end codes around them).
class Planilla final
{
public:
    // Keeps references only, so the output record and the request must outlive the object; Listado
    // uses it as a temporary for one product.
    Planilla(RegistroListado &r, const Pedido &p) : m_r(r), m_p(p) {}

    bool imprimo(const QString &producto, const LC::Componente &datos, const LC::Explosion &e,
                 const std::function<bool()> &cancelo)
    {
        // The sheet counts its own pages from the first, in the listing's normal font.
        m_r.HojaActual = 0;
        m_r.DesdeHoja = 0;
        fuente(QStringLiteral("N"));
        if (!pagina(producto, datos))
            return false;
        const int dq = DatosGenerales.DecimalCantidades;
        // Adds the component totals as Exploto left them, already rounded to the quantity
        // decimals, so the sum agrees with the printed lines.
        double suma = 0;
        int enPagina = 0;
        for (const LC::MateriaPrima &m : e.materias) {
            if (cancelo())
                return false;
            // The page is changed only when a further component is waiting. Twelve components
            // therefore stay on one sheet with the totals below them, and a thirteenth opens a
            // second sheet with its heading.
            if (enPagina == 12) {
                RutinasImpresion::CierroPagina(m_r);
                if (!pagina(producto, datos))
                    return false;
                enPagina = 0;
            }
            // An article appears under its equivalence code; a component that is no article has
            // none and appears under its own. Either is cut or padded to the four characters of
            // the "Cod" column.
            const QString codigo = m.datos.articulo ? m.datos.equivalencia : m.codigo;
            if (!linea(u' ' + codigo.leftJustified(4, u' ', true) + u' ' +
                       m.datos.descripcion.leftJustified(31, u' ', true) + u' ' +
                       cifra(dq, m.total, 16).right(9) +
                       QStringLiteral("   ..........   ........  .......")))
                return false;
            suma += m.total;
            ++enPagina;
        }
        const QString total = cifra(dq, suma, 16).right(11);
        // From here each line is printed only if the ones before it went out, because `bien`
        // stands first in each condition; the font changes still run, but they print no line.
        bool bien = linea(kRayaPlanilla);
        // A Windows printer gets bold by a change of font, a direct one by codes inside the text.
        // The larger font also takes fewer characters before the total, 27 against 35.
        if (windows()) {
            fuente(QStringLiteral("B"), 12);
            bien = bien && linea(QStringLiteral(" TOTALES").leftJustified(27) + total);
        } else {
            bien = bien &&
                   linea(m_r.ResaltadaOn + QStringLiteral("TOTALES").leftJustified(35) + total +
                         QStringLiteral("                ........") + m_r.ResaltadaOff);
        }
        // Leaves the enlarged bold font before the rule and the remarks. On a direct printer this
        // does nothing, as the line above closed its own bold.
        fuente(QStringLiteral("NU"));
        return bien && linea(kRayaPlanilla) && linea(QStringLiteral("OBSERVACIONES:"));
    }

private:
    inline static const QString kRayaPlanilla = QString(79, u'-');

    // Only "D" means a direct printer; any other value is handled as a Windows printer.
    bool windows() const { return m_r.TipoImpresora != QLatin1String("D"); }
    // A direct printer ignores the call. With a size given, the normal font at that size is
    // selected first and the style letters are applied after it; without one only the letters
    // change.
    void fuente(const QString &letras, int puntos = 0)
    {
        if (!windows())
            return;
        if (puntos > 0)
            RutinasImpresion::CambioFuenteImpresora(
                m_r, m_r.FuenteNormal + QStringLiteral(" SIZE:") + QString::number(puntos));
        RutinasImpresion::CambioFuenteImpresora(m_r, letras);
    }
    // The text travels in the record's `Linea`, and a stop is known only afterwards, from
    // `Cancelado`; that is why the flag is read after the call and not before it.
    bool linea(const QString &texto)
    {
        m_r.Linea = texto;
        RutinasImpresion::ImprimoLinea(m_r);
        return !m_r.Cancelado;
    }

    // A sheet page's heading: the company and date, the page and form, the reactor, the batch
    // (the order written) and the product, and the columns.
    bool pagina(const QString &producto, const LC::Componente &datos)
    {
        // Starts the page before its first line. Its outcome is not returned, so a cancel raised
        // here is noticed by the first linea() below.
        RutinasImpresion::ImprimoEncabezado(m_r);
        bool bien = true;
        for (int i = 0; i < 4; ++i)
            bien = bien && linea({});
        bien =
            bien && linea(RutinasPemrin::CompletoEspacios(DatosGenerales.NombreEmpresa, 40)) &&
            linea(QStringLiteral("Fecha : ") + m_r.Fecha) &&
            linea(QStringLiteral("Hoja Nro:") + QString::number(m_r.HojaActual).rightJustified(5) +
                  QStringLiteral("          ORDEN DE PRODUCCION Form.OP/03"));
        // A product that has a composition but is no article shows a fixed mark in place of a
        // description.
        const QString descripcion =
            datos.articulo ? u' ' + datos.descripcion : QStringLiteral(" ** COMPOSICION **");
        const QString productoLinea = QStringLiteral("PRODUCTO: ") + producto + descripcion;
        // The two branches differ in more than the bold: the Windows one writes the first 12
        // characters of the request's text as the reactor, the direct one leaves the reactor to be
        // filled in by hand. The enlarged fonts take 38 and 31 leading blanks where the direct
        // printer takes 56.
        if (windows()) {
            fuente(QStringLiteral("B"), 12);
            bien = bien &&
                   linea(QString(38, u' ') + QStringLiteral("Reactor Nº: ") + m_p.texto.left(12)) &&
                   linea({});
            fuente(QStringLiteral("B"), 14);
            bien = bien && linea(QString(31, u' ') + QStringLiteral("Partida Nº: ") + m_p.orden);
            fuente(QStringLiteral("B"), 12);
            bien = bien && linea(productoLinea);
        } else {
            // The bold code opens on the reactor line and is closed only at the end of the product
            // line, so the lines between depend on both ends staying in place.
            bien = bien &&
                   linea(m_r.ResaltadaOn + QString(56, u' ') + QStringLiteral("Reactor Nº:")) &&
                   linea({}) &&
                   linea(QString(56, u' ') + QStringLiteral("Partida Nº: ") + m_p.orden) &&
                   linea(productoLinea + m_r.ResaltadaOff);
        }
        fuente(QStringLiteral("NU"));
        return bien &&
               linea(
                   QStringLiteral("Cant.A Prod.: ") +
                   cifra(DatosGenerales.DecimalCantidades, m_p.opciones.cantidad, 16).trimmed()) &&
               linea({}) &&
               linea(QStringLiteral("Verificación de limpieza del reactor: ...............")) &&
               linea(kRayaPlanilla) &&
               linea(QStringLiteral("                                      Cantidad     LOTE      "
                                    "Cantidad   Pesó")) &&
               linea(QStringLiteral(
                   "Cod  Descripcion                        TOTAL                 SALIDA")) &&
               linea(kRayaPlanilla);
    }

    RegistroListado &m_r;
    const Pedido &m_p;
};

// Carries one run from the product list to the printed totals. It keeps what passes from one
// product to the next: the page state in `m_pag`, the pending page jump and the description
// repeated in the cells.
class Listado final
{
public:
    // Members are initialised in the order of their declaration, and titulo() reads `m_p` and
    // `m_tipo`, so both must stay declared before `m_pag`. The heading callback holds `this`; a
    // copied or moved Listado would leave it pointing at the old object.
    Listado(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_tipo(p.opciones.tipo), m_formato(FormatoDe(m_tipo)),
          m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_corrida(p.opciones, Gestion()), m_pag(r, titulo(), [this](bool) { encabezado(); })
    {
        // Clears the shared cells of an earlier listing. Sixteen are enough: six fixed ones and at
        // most five number columns reach cell 11.
        CeldasListado.assign(16, CeldaListado());
    }

    // False when the run was stopped: a cancel, a table overflowed, the output ended.
    bool imprimo(const std::function<bool()> &cancelo, Resultado &res)
    {
        for (const QString &producto : productos()) {
            // The product is exploded completely before any of it is printed. If a table
            // overflows, that product prints nothing and the products before it stay on the
            // listing.
            LC::Explosion e = m_corrida.Exploto(producto, cancelo);
            // Collected before the result is tested, so a stopped run still reports these codes;
            // one met under several products is named once.
            for (const QString &c : e.sinUnidades)
                if (!res.sinUnidades.contains(c))
                    res.sinUnidades << c;
            res.fin = e.fin;
            if (e.fin != LC::Fin::Terminada)
                return false;
            // A product without components gets no header and does not replace the table kept in
            // `res.ultima`.
            if (e.materias.empty())
                continue;
            if (planilla()) {
                if (!Planilla(m_r, m_p).imprimo(producto, m_corrida.Leo(producto), e, cancelo))
                    return false;
                // The fixed form writes straight to the record without passing through `m_pag`,
                // which therefore cannot tell that something was printed; impreso() needs this
                // flag.
                m_planillaImpresa = true;
            } else if (!imprimoProducto(producto, e, cancelo)) {
                return false;
            }
            // Moved only after printing, since the lines above still read the table.
            res.ultima = std::move(e);
        }
        return true;
    }
    bool impreso() const { return m_pag.impreso() || m_planillaImpresa; }

private:
    // The installation's production sheet on a printer is its fixed order form.
    bool planilla() const
    {
        // All three conditions are needed: the same installation gets the ordinary layout when the
        // production sheet goes to another destination than the printer.
        return DatosGenerales.NMOD.trimmed() == QLatin1String("BROX") && m_tipo == Tipo::Planilla &&
               m_r.Destino == QLatin1String("I");
    }

    QString titulo() const
    {
        // The order number is added for the production sheet alone, and only if the run writes an
        // order.
        QString t = Caption(m_tipo);
        if (m_tipo == Tipo::Planilla && !m_p.orden.isEmpty())
            t += QStringLiteral(": ") + m_p.orden;
        return t;
    }

    QStringList productos() const
    {
        // Only the composition listing works on a range; the other kinds take `desde` as their one
        // product and never look at `hasta`.
        QStringList lista;
        if (m_tipo != Tipo::Composicion) {
            lista << m_p.desde.trimmed();
            return lista;
        }
        QVariantList valores;
        // The upper limit is filled with "z" up to the code length, so that longer codes beginning
        // with it are included: with a length of 5, "AB" becomes "ABzzz". An empty limit becomes
        // all "z" and leaves the range open upwards. `valores` is filled here and must go with the
        // text to the query.
        const QString w = RutinasBaseDatos::ArmoRangoWhere(
            QStringLiteral("PRODUCTO"), m_p.desde.trimmed(),
            m_p.hasta.trimmed().leftJustified(m_largo, u'z'), {}, valores);
        Recordset rst;
        // A composition has a row for each component, so DISTINCT is what keeps a product from
        // being listed several times.
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT DISTINCT PRODUCTO FROM COMPOSIC") + w +
                QStringLiteral(" ORDER BY PRODUCTO"),
            valores);
        // If the query could not be opened the list stays empty, nothing is printed, and Imprimo
        // gives the listing up.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            lista << rst.Texto(QStringLiteral("PRODUCTO")).trimmed();
        return lista;
    }

    // Called back by `m_pag` for the page headings. The exchange makes `primera` true for one call
    // only, which limits the range line and the spreadsheet titles to the first page.
    void encabezado()
    {
        const bool primera = std::exchange(m_primera, false);
        if (primera && m_tipo == Tipo::Composicion)
            m_pag.linea(QStringLiteral("Desde-Hasta Producto: ") + m_p.desde +
                        QStringLiteral(" - ") + m_p.hasta);
        const LC::Opciones &o = m_p.opciones;
        // Code "A" stands for a listing without valuation; any other code prints the caption the
        // caller supplied.
        const bool valorizado = o.valorizacion.trimmed() != QLatin1String("A");
        m_pag.linea(QStringLiteral("DESCRIPCION DE OPCIONES: ") +
                    (o.itemsInventario ? QStringLiteral("CON ") : QStringLiteral("SIN ")) +
                    QStringLiteral("Item Inventario") +
                    (valorizado ? QStringLiteral(" - VALORIZADO A ") + m_p.nombreValorizacion
                                : QStringLiteral(" - SIN Valorizar")) +
                    (o.explosion ? QStringLiteral(" - CON ") : QStringLiteral(" - SIN ")) +
                    QStringLiteral("EXPLOSION"));
        // With many deposits the line is cut at 131 characters, the width of the rules.
        if (!m_p.nombresDepositos.isEmpty()) {
            QString linea = QStringLiteral(" Deposito Salida: ");
            for (const QString &d : m_p.nombresDepositos)
                linea += d + u' ';
            m_pag.linea(linea.left(131));
        }
        if (!m_p.texto.trimmed().isEmpty())
            m_pag.linea(m_p.texto);
        m_pag.linea(kRaya);
        // The spreadsheet's titles once, on the first page.
        if (primera) {
            // These six titles belong to cells 1 to 6 as linea() fills them; the kind's own follow
            // from cell 7.
            const QStringList fijos{QStringLiteral("Producto"),    QStringLiteral("Descripcion"),
                                    QStringLiteral("Unidades"),    QStringLiteral("Codigo"),
                                    QStringLiteral("Descripcion"), QStringLiteral("UM")};
            const QStringList titulos = fijos + m_formato.titulos;
            for (int i = 0; i < titulos.size(); ++i)
                Celda(i + 1, Textual(titulos[i]));
        }
        m_pag.linea(m_formato.encabezado1);
        // The composition listing has a single heading line; the other kinds have two.
        if (!m_formato.encabezado2.isEmpty())
            m_pag.linea(m_formato.encabezado2);
        m_pag.linea(kRaya);
    }

    bool cabezaProducto(const QString &producto, const LC::Explosion &e)
    {
        const LC::Componente datos = m_corrida.Leo(producto);
        // Kept for the second cell of each component row, so this header must be printed before
        // linea() is called for the product.
        m_descripcion = datos.descripcion;
        QString linea = QString(QStringLiteral("PRODUCTO: ") + producto + u' ' + datos.descripcion +
                                QStringLiteral("   UNIDADES:") + QString::number(e.unidades))
                            .leftJustified(130, u' ', true);
        bool bien = true;
        // The quantity to produce ends at the right edge of the rules: 105 characters of product,
        // 14 of label and 12 of number make 131.
        if (m_tipo == Tipo::ControlStock) {
            linea = linea.leftJustified(105, u' ', true) + QStringLiteral(" Cant.A Prod.:") +
                    cifra(DatosGenerales.DecimalCantidades, m_p.opciones.cantidad, 12);
        } else if (m_tipo == Tipo::Planilla) {
            // The size names come from the article's size code. For a product that is no article
            // they stay empty and the line shows the product alone.
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            const QString curva = articulo.Leer(producto)
                                      ? RutinasPemrin::LeoFuncionTablas(
                                            QStringLiteral("SI191") +
                                            articulo.CODTALLE().leftJustified(5, u' ', true) + u'1')
                                      : QString();
            bien = m_pag.linea(linea.leftJustified(51, u' ', true) + curva.left(60));
            linea = QString(51, u' ');
            // Fifteen quantities of 4 characters fill the same 60 positions, from 51 on, that the
            // size names take on the line above. With the label (14) and the quantity (6) the line
            // again ends at 131.
            for (double t : m_p.talles)
                linea += cifra(DatosGenerales.DecimalCantidades, t, 4);
            linea += QStringLiteral(" Cant.A Prod.:") +
                     cifra(DatosGenerales.DecimalCantidades, m_p.opciones.cantidad, 16).right(6);
        }
        return bien && m_pag.linea(linea) && m_pag.linea({});
    }

    bool imprimoProducto(const QString &producto, const LC::Explosion &e,
                         const std::function<bool()> &cancelo)
    {
        // The page jump asked for by the product before is used up here, so it cannot repeat on
        // the component lines. Cancel is asked first, before any page is touched.
        if (cancelo() || !m_pag.lugar(std::exchange(m_salto, false)) ||
            !cabezaProducto(producto, e))
            return false;
        // Needs the whole table and must come before the loop: in the shortage listing each line's
        // quantity to produce is derived from it.
        const double maximo = m_corrida.Maximo(e);
        const int dc = DatosGenerales.DecimalComposiciones;
        const int dq = DatosGenerales.DecimalCantidades;
        LC::Columnas total;
        double materiaPrima = 0, otros = 0;
        for (const LC::MateriaPrima &m : e.materias) {
            const LC::Columnas c = m_corrida.Calculo(m, e.unidades, maximo);
            // Leaves the line out of the totals as well as off the paper. With 10 needed, 15
            // available and a minimum of 3 the shortage is 0 and the line is skipped; with a
            // minimum of 8 it is 3 and the line is printed.
            if (m_tipo == Tipo::ControlStock && m_p.excepcion && c.q4 == 0)
                continue;
            if (cancelo() || !m_pag.lugar())
                return false;
            if (!linea(producto, e, m, c))
                return false;
            // Rounding after each addition keeps binary fractions from piling up over a long table
            // and showing in the totals.
            const auto suma = [](double &a, double b, int d) {
                a = RutinasGenerales::RedondeoDecimales(a + b, qint16(d));
            };
            suma(total.q1, c.q1, dc);
            suma(total.q2, c.q2, dc);
            suma(total.q3, c.q3, dc);
            suma(total.q4, c.q4, dc);
            // The component's own amount decimals, the same ones Calculo rounded its amount with.
            const int di = m.datos.decimales.importe;
            suma(total.v2, c.v2, di);
            // A subassembly that is no article counts as raw material along with the inventory
            // articles; only articles outside inventory go to the others.
            suma(!m.datos.articulo || m.datos.inventario ? materiaPrima : otros, c.v2, di);
        }
        const int di = m_corrida.decimales().importe;
        const auto columnas = totalesDe(m_tipo, total, di);
        QString linea = QStringLiteral(" TOTALES").leftJustified(m_formato.ancho);
        // The spreadsheet's totals row; a text output takes no cells of it.
        const bool celdas = RutinasImpresion::TomaCeldas(m_r);
        if (celdas)
            Celda(1, Textual(QStringLiteral("TOTALES")));
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            linea += columnas[i].texto();
            // A blank column leaves its cell untouched, where writing its value would show a total
            // that has no meaning.
            if (celdas && columnas[i].modo == Columna::Modo::Numero)
                Celda(int(i) + 7, Plana(columnas[i].valor));
        }
        bool bien = m_pag.linea(kRaya) && m_pag.linea(linea) && m_pag.linea(kRaya);
        // Only these two kinds work out a maximum; for the rest Maximo returns a fixed starting
        // value that must not be printed.
        if (bien && (m_tipo == Tipo::Implosion || m_tipo == Tipo::Faltantes)) {
            const QString maxima = cifra(dq, maximo, 12);
            if (celdas)
                Celda(2, Textual(QStringLiteral("CANTIDAD MAXIMA S/STOCK=") + maxima.trimmed()));
            bien = m_pag.linea(QStringLiteral(" CANTIDAD MAXIMA S/STOCK =") + maxima) &&
                   m_pag.linea(kRaya);
        }
        // With the non-inventory items switched off the explosion has already dropped them, so the
        // split is printed only when they take part and the run is valued.
        if (bien && m_p.opciones.valorizacion.trimmed() != QLatin1String("A") &&
            m_p.opciones.itemsInventario) {
            // A zero total gives six blanks, which avoids the division and keeps the width;
            // otherwise 250 out of 1000 gives 25. Kinds that compute no amount end up with the
            // blanks.
            const auto porcentaje = [&total](double v) {
                return total.v2 == 0
                           ? QString(6, u' ')
                           : RutinasImpresion::FormateoImporte(2, v * 100 / total.v2, 6, -1, true);
            };
            bien = m_pag.linea(QStringLiteral(" Materia Prima:") + cifra(di, materiaPrima, 13) +
                               QStringLiteral("  ") + porcentaje(materiaPrima) +
                               QStringLiteral(" Otros:") + cifra(di, otros, 13) +
                               QStringLiteral("  ") + porcentaje(otros)) &&
                   m_pag.linea(kRaya);
        }
        // Set after the product and used by the next one, so the first product never causes a jump
        // and the last one leaves no empty page.
        m_salto = m_tipo == Tipo::Composicion && m_p.salto;
        return bien;
    }

    bool linea(const QString &producto, const LC::Explosion &e, const LC::MateriaPrima &m,
               const LC::Columnas &c)
    {
        const QString unidad =
            m.datos.articulo ? m.datos.unidad.leftJustified(2, u' ', true) : kSinUnidad;
        // Codes are padded to the longest article code, which lines up the descriptions.
        const QString izquierda = m.codigo.leftJustified(m_largo) + u' ' + m.datos.descripcion;
        // The left part is cut at `ancho` - 4 and the unit with its two blanks takes the other
        // four: 88 + 1 + 2 + 1 = 92. A long description is shortened and never pushes the numbers.
        QString texto =
            izquierda.leftJustified(m_formato.ancho - 4, u' ', true) + u' ' + unidad + u' ';
        const auto columnas =
            columnasDe(m_tipo, c, m.datos.decimales.precios, m.datos.decimales.importe);
        // The cells receive the bare values while the line receives the formatted text, so the
        // spreadsheet can go on calculating with them.
        Celda(1, Textual(producto));
        Celda(2, Textual(m_descripcion));
        Celda(3, Plana(e.unidades));
        Celda(4, Textual(m.codigo));
        Celda(5, Textual(u' ' + m.datos.descripcion));
        Celda(6, Textual(unidad.trimmed()));
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            texto += columnas[i].texto();
            // Position 0 goes to cell 7, right after the six fixed cells, as in the titles and in
            // the totals row.
            Celda(int(i) + 7, Plana(columnas[i].valor));
        }
        return m_pag.linea(texto);
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    Tipo m_tipo;
    Formato m_formato;
    int m_largo;
    LC::Corrida m_corrida;
    PaginasListado m_pag;
    QString m_descripcion;
    bool m_primera = true;
    // Tells the next product to start on a new page; imprimoProducto both sets and consumes it.
    bool m_salto = false;
    bool m_planillaImpresa = false;
};

} // namespace

QString Caption(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Composicion:
        return QStringLiteral("Listado Composición");
    case Tipo::ControlStock:
        return QStringLiteral("Control de Stock");
    case Tipo::Planilla:
        return QStringLiteral("Planilla Producción");
    case Tipo::Implosion:
        return QStringLiteral("Listado Implosión");
    case Tipo::Faltantes:
        break;
    }
    return QStringLiteral("Artículos Faltantes");
}

Resultado Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Resultado res;
    Listado listado(r, p);
    // `res` is filled even when this returns false: the reason of the stop and the codes without
    // units are used below.
    const bool terminado = listado.imprimo(cancelo, res);
    // Only a full table is explained to the user; a cancel closes the listing without this
    // message.
    const bool desborde =
        res.fin == LC::Fin::ExcedeExplosion || res.fin == LC::Fin::ExcedeMateriasPrimas;
    if (desborde)
        Dialogos::MsgBox(ExplosionComposiciones::MensajeDeFin(res.fin), Dialogos::Icono::Critico,
                         kTitulo);
    // A run a table stopped is delivered with what it printed; one cancelled or cut short by its
    // output is given up.
    res.bien = terminado && listado.impreso() && !r.Cancelado;
    // The second argument says whether the output is kept. After an overflow it can be kept
    // although `res.bien` is false, so a caller must not take a delivered listing for a complete
    // run.
    PaginasListado::Termino(r, res.bien || (desborde && listado.impreso() && !r.Cancelado));
    // Told after the listing is closed, whatever the outcome of the run.
    if (!res.sinUnidades.isEmpty())
        Dialogos::MsgBox(QStringLiteral("No se listaron las composiciones de unidades cero: ") +
                             res.sinUnidades.join(QStringLiteral(", ")) + QLatin1Char('.'),
                         Dialogos::Icono::Exclamacion, kTitulo);
    return res;
}

} // namespace ImpresionComposiciones
