/*
 * Reads a purchase sheet's suppliers and quoted lines into one row-major vector of formatted
 * strings, then answers display queries and edits from it. LlenoGrilla must run first: it sets the
 * mode, the supplier slots and the grid size that the other members rely on. Alterno and
 * DobleClickTitulo change the "Si"/"No" cells and rerun CalcularTotales, which reads the amounts
 * back from the cell text. Controlar then checks the marks of the mode in force. Nothing here
 * writes to the database, so the marks live only in the cells until a caller takes them.
 */
#include "ComparacionPlanilla.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "clsConexion.h"

#include <QDate>
#include <QHash>

#include <optional>
#include <utility>

namespace {

// Heading, width in twips and alignment of one grid column. The heading is UTF-8 source text, so
// it has to go through QString::fromUtf8 before display or its accents are lost.
struct ColumnaComparacion
{
    const char *titulo;
    int ancho;
    Qt::Alignment alineacion;
};

// The order here is the order in which LlenoGrilla lists the values of an item's fixed cells; a
// column moved in one place must move in the other.
const ColumnaComparacion kFijasComparacion[ComparacionPlanilla::kColumnasFijas] = {
    {"Artículo", 1050, Qt::AlignLeft},
    {"Descripción", 2835, Qt::AlignLeft},
    {"Descripción Adicional", 2835, Qt::AlignLeft},
    {"Departamento", 1185, Qt::AlignHCenter},
    {"Requerimiento", 1150, Qt::AlignHCenter},
    {"Item", 495, Qt::AlignHCenter},
    {"Cantidad", 960, Qt::AlignRight},
    {"Vencimiento", 960, Qt::AlignHCenter}};

// One entry per offset from kCantidad to kComprar, in that order, shared by all supplier blocks.
const ColumnaComparacion kBloqueComparacion[ComparacionPlanilla::kPorBloque] = {
    {"Cantidad", 960, Qt::AlignRight},      {"M", 375, Qt::AlignHCenter},
    {"Precio", 1320, Qt::AlignRight},       {"Precio M.L.", 1320, Qt::AlignRight},
    {"Importe M.L.", 1320, Qt::AlignRight}, {"Sugerido", 1320, Qt::AlignHCenter},
    {"Comprar", 1320, Qt::AlignHCenter}};

// The column must not be negative: the fixed table is indexed without a check. Past the fixed
// columns the remainder picks the entry, so column 17 gives (17 - 8) % 7 = 2, "Precio", in the
// second block.
const ColumnaComparacion &columnaComparacion(int c)
{
    if (c < ComparacionPlanilla::kColumnasFijas)
        return kFijasComparacion[c];
    return kBloqueComparacion[(c - ComparacionPlanilla::kColumnasFijas) %
                              ComparacionPlanilla::kPorBloque];
}

// Offset of a column inside its supplier block, or -1 for a fixed column, which therefore equals
// none of the k... offsets. Column 13 gives 5 (kSugerido) and column 21 gives 13 % 7 = 6
// (kComprar).
int desplazamiento(int columna)
{
    return columna < ComparacionPlanilla::kColumnasFijas
               ? -1
               : (columna - ComparacionPlanilla::kColumnasFijas) % ComparacionPlanilla::kPorBloque;
}

// Anything but "S", blank included, reads as "No". A supplier's line thus always fills both mark
// cells, and an empty mark means that the supplier has no line for the item.
QString siNo(const QString &marca)
{
    return marca.trimmed() == u"S" ? QStringLiteral("Si") : QStringLiteral("No");
}

// The single rounding rule for amounts here, so that converted prices, line amounts and totals
// agree.
double importeComparacion(double v)
{
    return RutinasGenerales::RedondeoImportes(v);
}

} // namespace

// Unchecked write access: the caller guarantees that row and column lie inside the grid. With 22
// columns, row 2 and column 8 are element 2 * 22 + 8 = 52.
QString &ComparacionPlanilla::celda(int fila, int columna)
{
    return m_celdas[std::size_t(fila * m_columnas + columna)];
}

QString ComparacionPlanilla::Texto(int fila, int columna) const
{
    // Cells outside the grid read as empty, which lets ColorDe pass on a column it has not
    // checked.
    if (fila < 0 || fila >= m_filas || columna < 0 || columna >= m_columnas)
        return {};
    return m_celdas[std::size_t(fila * m_columnas + columna)];
}

void ComparacionPlanilla::dimensiono(int filas, int columnas)
{
    m_filas = filas;
    m_columnas = columnas;
    // assign replaces the old contents as well as the size, so no text of a previous sheet
    // survives a new fill.
    m_celdas.assign(std::size_t(filas * columnas), QString());
}

Qt::Alignment ComparacionPlanilla::Alineacion(int columna) const
{
    return columnaComparacion(columna).alineacion;
}

int ComparacionPlanilla::Ancho(int columna) const
{
    return columnaComparacion(columna).ancho;
}

ComparacionPlanilla::Color ComparacionPlanilla::ColorDe(int fila, int columna) const
{
    // Headers and totals keep the background colour whatever their text; in item rows the colour
    // follows the cell's text alone.
    if (!EsItem(fila))
        return Color::Fondo;
    const QString t = Texto(fila, columna);
    return t == u"Si" ? Color::Si : t == u"No" ? Color::No : Color::Fondo;
}

bool ComparacionPlanilla::Editable(int columna) const
{
    // Mode "M" opens the "Sugerido" column of each block and mode "6" the "Comprar" column. In
    // other modes no column passes, which also stops Alterno and DobleClickTitulo.
    const int d = desplazamiento(columna);
    return (d == kSugerido && m_modo == u"M") || (d == kComprar && m_modo == u"6");
}

QString ComparacionPlanilla::ProveedorDeBloque(int bloque) const
{
    // Each slot is 8 characters, 7 of code and a ';', so block 2 starts at position 16. The
    // padding is trimmed off again.
    return m_slots.mid(8 * bloque, 7).trimmed();
}

int ComparacionPlanilla::BloqueDeProveedor(const QString &proveedor) const
{
    // The code is padded or cut to 7 exactly as LlenoGrilla stored it, and the ';' is part of the
    // search so that only a whole slot end can match. "12" is sought as "12", five blanks and ';';
    // found at position 16 it is block 16 / 8 = 2.
    const int posicion = m_slots.indexOf(proveedor.trimmed().leftJustified(7, u' ', true) + u';');
    return posicion < 0 ? -1 : posicion / 8;
}

namespace {

// The coefficient and the daily rate of a currency today; none for a blank currency or one
// without coefficient (a local one), whose prices stay as they are.
std::optional<std::pair<double, double>> cambioComparacion(const QString &moneda)
{
    if (moneda.trimmed().isEmpty())
        return std::nullopt;
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    double coeficiente1 = 0, coeficiente = 0;
    QString funcion;
    // Two coefficients come back and only the second is used; the same holds for the two rates
    // below.
    RutinasSarvel::BuscoCotizacionMoneda(moneda.trimmed(), hoy, coeficiente1, coeficiente, funcion);
    if (coeficiente == 0)
        return std::nullopt;
    double cambio1 = 0, cambio = 0;
    RutinasSarvel::BuscoCotizacionFecha(hoy, cambio1, cambio, funcion);
    return std::pair{coeficiente, cambio};
}

// Without a rate the price returns as it came, unrounded. With one, a price of 10 at coefficient
// 1.5 and daily rate 100 becomes 10 * 1.5 * 100 = 1500, rounded as an amount.
double aplicoCambio(const std::optional<std::pair<double, double>> &cambio, double precio)
{
    return cambio ? importeComparacion(precio * cambio->first * cambio->second) : precio;
}

} // namespace

// Looks the rates up on each call; LlenoGrilla uses the two steps separately so as to keep the
// rates between lines.
double ComparacionPlanilla::ConviertoAML(const QString &moneda, double precio)
{
    return aplicoCambio(cambioComparacion(moneda), precio);
}

bool ComparacionPlanilla::LlenoGrilla(const QString &planilla, const QString &modo)
{
    Sistema::RelojDeArena reloj;
    m_planilla = planilla.trimmed();
    m_modo = modo;
    // The slots and suppliers are appended to below, so a second fill of the same object would
    // double its blocks without this reset.
    m_slots.clear();
    m_proveedores.clear();
    m_inventario = QStringLiteral("S");
    m_totalComprar = 0;
    clsConexion &cn = *ConexionGestion;
    const QVariantList clave{RutinasBaseDatos::ValorTexto(m_planilla)};

    Recordset proveedores;
    RutinasBaseDatos::AbroRecordset(
        proveedores,
        QStringLiteral("SELECT DISTINCT REQPROV.PROVEEDOR,PROVEEDO.RAZONSOC FROM "
                       "REQPROV,PROVEEDO WHERE REQPROV.PLANILLA=? AND "
                       "REQPROV.PROVEEDOR=PROVEEDO.NUMERO ORDER BY REQPROV.PROVEEDOR"),
        clave, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    QStringList titulos;
    // Headings, supplier list and slots grow together, one entry per row, so one block number
    // indexes all three.
    for (; !proveedores.Eof(); proveedores.MoveNext()) {
        const QString codigo = proveedores.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        m_proveedores.push_back(codigo);
        titulos << codigo + QStringLiteral(" - ") +
                       proveedores.Texto(QStringLiteral("RAZONSOC")).trimmed();
        m_slots += codigo.leftJustified(7, u' ', true) + u';';
    }

    // Read whole once: the lines are counted into items first, so that the grid is sized once.
    Recordset lineas;
    // The joins are inner ones: a line shows only if its item, its article and the TABLAS row for
    // its purchase condition exist. The order puts all lines of an item next to each other, which
    // both the item count and the row filling depend on.
    RutinasBaseDatos::AbroRecordset(
        lineas,
        QStringLiteral("SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,"
                       "REQPROV.CANTIDAD,REQPROV.MONEDA,REQPROV.PRECIO,REQPROV.PRECIOML,"
                       "REQPROV.PROVEEDOR,REQPROV.FECENTREGA,REQITEMS.DESADIC,REQPROV.SUGERIDO,"
                       "REQPROV.COMPRAR,REQITEMS.ARTICULO,REQITEMS.FECVENC,REQITEMS.CANTIDAD AS "
                       "CANTREQ,ARTICULO.DESCRIP,ARTICULO.INVENTARIO,TABLAS.ALFA01 FROM REQPROV, "
                       "REQITEMS, ARTICULO, TABLAS WHERE REQPROV.PLANILLA=? AND "
                       "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND "
                       "REQITEMS.NUMERO=REQPROV.NUMERO AND REQITEMS.ITEM=REQPROV.ITEM AND "
                       "REQITEMS.ARTICULO=ARTICULO.NUMERO AND TABLAS.CLAVE=") +
            cn.Concatenar(QStringLiteral("'SI081'"), QStringLiteral("REQPROV.CONDCOMPRA")) +
            QStringLiteral(" ORDER BY REQITEMS.ARTICULO,REQPROV.DEPARTAMENTO,REQPROV.NUMERO,"
                           "REQPROV.ITEM,REQPROV.PROVEEDOR"),
        clave, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // One supplier line held in memory between the counting pass and the filling pass. cantidadReq
    // is the item's requested quantity, repeated on each of its lines, while cantidad is the
    // supplier's own.
    struct LineaLeida
    {
        QString clave, articulo, descripcion, desAdic, departamento, numero, item, inventario;
        QString proveedor, moneda, sugerido, comprar;
        double cantidadReq, cantidad, precio, precioML;
        QDate vencimiento;
    };
    std::vector<LineaLeida> leidas;
    int items = 0;
    for (; !lineas.Eof(); lineas.MoveNext()) {
        const auto t = [&lineas](const char *c) {
            return lineas.Texto(QString::fromLatin1(c)).trimmed();
        };
        const auto n = [&lineas](const char *c) {
            return lineas.Fields(QString::fromLatin1(c)).toDouble();
        };
        LineaLeida l{.clave = {},
                     .articulo = t("ARTICULO"),
                     .descripcion = t("DESCRIP"),
                     .desAdic = t("DESADIC"),
                     .departamento = t("DEPARTAMENTO"),
                     .numero = t("NUMERO"),
                     .item = t("ITEM"),
                     .inventario = t("INVENTARIO"),
                     .proveedor = t("PROVEEDOR"),
                     .moneda = t("MONEDA"),
                     .sugerido = t("SUGERIDO"),
                     .comprar = t("COMPRAR"),
                     .cantidadReq = n("CANTREQ"),
                     .cantidad = n("CANTIDAD"),
                     .precio = n("PRECIO"),
                     .precioML = n("PRECIOML"),
                     .vencimiento = lineas.Fields(QStringLiteral("FECVENC")).toDate()};
        // The separator keeps neighbouring fields apart: department "1" with number "23" must not
        // give the same key as "12" with "3".
        l.clave = l.articulo + u'\x1f' + l.departamento + u'\x1f' + l.numero + u'\x1f' + l.item;
        // Comparing with the previous line is enough because the query returns an item's lines
        // together: three lines of one item and two of the next count as 2.
        if (leidas.empty() || leidas.back().clave != l.clave)
            ++items;
        leidas.push_back(std::move(l));
    }
    if (items == 0) {
        Dialogos::MsgBox(QStringLiteral("No se encontaron Items para la planilla de compras ") +
                             m_planilla + QLatin1Char('.'),
                         Dialogos::Icono::Critico, QStringLiteral("Cargar Planilla de compras"));
        // The old grid is dropped, so a failed fill does not leave the previous sheet on view.
        dimensiono(0, 0);
        return false;
    }

    // Two header rows and the totals row make the 3. Five items quoted by two suppliers give 8
    // rows and 8 + 7 * 2 = 22 columns.
    dimensiono(items + 3, kColumnasFijas + kPorBloque * int(m_proveedores.size()));
    for (int c = 0; c < kColumnasFijas; ++c)
        celda(0, c) = celda(1, c) = QString::fromUtf8(kFijasComparacion[c].titulo);
    for (int b = 0; b < int(m_proveedores.size()); ++b)
        for (int d = 0; d < kPorBloque; ++d) {
            const int c = kColumnasFijas + kPorBloque * b + d;
            // The supplier's title is repeated over all seven columns of the block, while row 1
            // names each column.
            celda(0, c) = titulos.at(b);
            celda(1, c) = QString::fromUtf8(kBloqueComparacion[d].titulo);
        }

    const auto formato = [](double v, const QString &patron) {
        return RutinasGenerales::FormateoPatron(v, patron);
    };
    // A sheet quotes in a handful of currencies: each one's rates are read once per fill, so
    // that the grid stays two queries and the rates of its currencies.
    QHash<QString, std::optional<std::pair<double, double>>> cambios;
    // Starts on the second header row, since the first item moves it on before writing, to row 2.
    int fila = 1;
    QString anterior;
    for (const LineaLeida &l : leidas) {
        // A new key opens a row and writes the fixed cells once; further lines of the item only
        // fill their supplier's block.
        if (l.clave != anterior) {
            anterior = l.clave;
            ++fila;
            m_inventario = l.inventario;
            QString adicional = l.desAdic;
            // The pair goes first so that a Windows line break becomes one blank and not two.
            adicional.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            adicional.replace(QLatin1Char('\n'), QLatin1Char(' '));
            adicional.replace(QLatin1Char('\r'), QLatin1Char(' '));
            const QString fijas[kColumnasFijas] = {
                l.articulo,
                l.descripcion,
                adicional.trimmed(),
                l.departamento,
                l.numero,
                l.item,
                formato(l.cantidadReq, DatosGenerales.FormatoCantidades),
                l.vencimiento.isValid() ? l.vencimiento.toString(QStringLiteral("dd/MM/yyyy"))
                                        : QString()};
            for (int c = 0; c < kColumnasFijas; ++c)
                celda(fila, c) = fijas[c];
        }
        const int bloque = BloqueDeProveedor(l.proveedor);
        if (bloque < 0)
            continue; // a supplier missing from the suppliers' table has no block
        const int c = kColumnasFijas + kPorBloque * bloque;
        double precioML = l.precioML;
        // A stored local price wins; only a 0 is worked out from the quoted price at today's
        // rates.
        if (precioML == 0) {
            auto cambio = cambios.find(l.moneda);
            // Currencies without a rate are kept too, as an empty optional, so they are not looked
            // up again for the next line.
            if (cambio == cambios.end())
                cambio = cambios.insert(l.moneda, cambioComparacion(l.moneda));
            precioML = aplicoCambio(*cambio, l.precio);
        }
        celda(fila, c + kCantidad) = formato(l.cantidad, DatosGenerales.FormatoCantidades);
        celda(fila, c + kMoneda) = l.moneda;
        celda(fila, c + kPrecio) = formato(l.precio, DatosGenerales.FormatoPreciosME);
        celda(fila, c + kPrecioML) = formato(precioML, DatosGenerales.FormatoPrecios);
        // The amount uses the unformatted price and quantity, so decimals hidden by the display
        // formats still count.
        celda(fila, c + kImporteML) =
            formato(importeComparacion(precioML * l.cantidad), DatosGenerales.FormatoImportes);
        celda(fila, c + kSugerido) = siNo(l.sugerido);
        celda(fila, c + kComprar) = siNo(l.comprar);
    }
    // Has to come after the last line, since it sums the cells written above.
    CalcularTotales();
    return true;
}

bool ComparacionPlanilla::Alterno(int fila, int columna)
{
    // The bounds are tested before celda, which does not check them. The row test also keeps the
    // amounts under the mark columns in the totals row out of reach.
    if (!EsItem(fila) || columna < 0 || columna >= m_columnas || !Editable(columna))
        return false;
    QString &t = celda(fila, columna);
    if (t == u"Si")
        t = QStringLiteral("No");
    else if (t == u"No")
        t = QStringLiteral("Si");
    else
        return false;
    CalcularTotales();
    return true;
}

bool ComparacionPlanilla::DobleClickTitulo(int columna)
{
    if (columna < 0 || columna >= m_columnas || !Editable(columna))
        return false;
    const bool comprar = desplazamiento(columna) == kComprar;
    for (int f = 2; f < m_filas - 1; ++f) {
        QString &t = celda(f, columna);
        // "Sugerido" stands just left of "Comprar" in the same block. Its text is copied as is, so
        // a row the supplier did not quote stays empty.
        if (comprar)
            t = Texto(f, columna - 1);
        else if (t == u"Si")
            t = QStringLiteral("No");
        else if (t == u"No")
            t = QStringLiteral("Si");
    }
    CalcularTotales();
    return true;
}

void ComparacionPlanilla::CalcularTotales()
{
    m_totalComprar = 0;
    // A sheet without items has no totals row to write to, even when its suppliers have been read
    // and Bloques() is above 0.
    if (m_filas < 3)
        return;
    const int totales = m_filas - 1;
    for (int b = 0; b < Bloques(); ++b) {
        const int c = kColumnasFijas + kPorBloque * b;
        double todo = 0, sugerido = 0, comprar = 0;
        for (int f = 2; f < totales; ++f) {
            // Works on the text as shown, so the totals match the visible amounts. A block with
            // 100 marked "Si"/"No" and 50 marked "Si"/"Si" totals 150, 150 suggested and 50 to
            // buy.
            const QString texto = Texto(f, c + kImporteML);
            if (texto.isEmpty())
                continue;
            const double importe = RutinasGenerales::ConviertoNumero(texto);
            todo = importeComparacion(todo + importe);
            if (Texto(f, c + kSugerido) == u"Si")
                sugerido = importeComparacion(sugerido + importe);
            if (Texto(f, c + kComprar) == u"Si")
                comprar = importeComparacion(comprar + importe);
        }
        const auto escrito = [](double v) {
            return RutinasGenerales::FormateoPatron(v, DatosGenerales.FormatoImportes).trimmed();
        };
        // The last two totals sit under the mark columns, so those cells hold amounts in this row
        // and not "Si" or "No".
        celda(totales, c + kImporteML) = escrito(todo);
        celda(totales, c + kSugerido) = escrito(sugerido);
        celda(totales, c + kComprar) = escrito(comprar);
        // Adds up the "Comprar" totals of the blocks, whatever the mode.
        m_totalComprar = importeComparacion(m_totalComprar + comprar);
    }
}

bool ComparacionPlanilla::Controlar() const
{
    const bool sugerir = m_modo == u"M";
    if (!sugerir && m_modo != u"6")
        return true;
    const int d = sugerir ? kSugerido : kComprar;
    const QString titulo =
        sugerir ? QStringLiteral("Sugerir Compra") : QStringLiteral("Aprobar Compra");
    bool alguno = false;
    // Stops at the first row with two marks. The number told is the grid row counted from 1,
    // headers included: the first item, row index 2, is reported as 3.
    for (int f = 2; f < m_filas - 1; ++f) {
        int si = 0;
        for (int b = 0; b < Bloques(); ++b)
            si += Texto(f, kColumnasFijas + kPorBloque * b + d) == u"Si" ? 1 : 0;
        if (si > 1) {
            Dialogos::MsgBox(QStringLiteral("El renglón ") + QString::number(f + 1) +
                                 (sugerir
                                      ? QStringLiteral(" está sugerido para mas de un proveedor.")
                                      : QStringLiteral(" está aprobado para mas de un proveedor.")),
                             Dialogos::Icono::Informacion, titulo);
            return false;
        }
        alguno = alguno || si == 1;
    }
    if (alguno)
        return true;
    // An empty selection is allowed, but only on an explicit yes; the default answer is No.
    return Dialogos::MsgBox(sugerir ? QStringLiteral("No se ha sugerido ningún renglón. Desea "
                                                     "continuar con el proceso ?.")
                                    : QStringLiteral("No se ha aprobado ningún renglón. Desea "
                                                     "continuar con el proceso ?."),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}
