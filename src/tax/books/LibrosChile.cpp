/*
 * Prints a month's sales or purchases book. Imprimo reads the month's vouchers with one query,
 * gives each a category, sorts them by a text key of category, date and number, and then makes a
 * single pass that breaks on category and, for boletas, on day. Detail lines and category totals
 * go through pagina, which opens a page when the current one is full. CodigoConsulta is shared
 * with the printing routines. A false from a printing helper means that the book must end, and it
 * has to travel up to termino, which closes the listing and decides whether it is kept.
 */
#include "LibrosChile.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <vector>

namespace LibrosChile {

namespace {

// A row of a book's category list. A category's number is its position counted from 1, so index c
// - 1 finds its name and its slot in the summary.
struct Categoria
{
    const char *nombre;
    // Used by the summary's total alone: vouchers keep absolute amounts, so credit notes are
    // subtracted there through -1.
    int signo;
};
// The last entry is the label of the grand total and no category, so resumen() stops one short of
// the end. Inserting or moving a row renumbers the categories that categoria() returns as
// literals.
const std::vector<Categoria> kVentas = {{"FACTURAS", 1},
                                        {"NOTAS DE DEBITO", 1},
                                        {"NOTAS DE CREDITO", -1},
                                        {"BOLETAS", 1},
                                        {"TOTAL VENTAS", 1}};
// categoria() returns 1 to 8 for these, each a single digit, as the sort key needs.
const std::vector<Categoria> kCompras = {{"FACTURAS ELECTRONICAS", 1},
                                         {"FACTURAS NO ELECTRONICAS", 1},
                                         {"FACTURAS ACTIVO FIJO", 1},
                                         {"FACTURAS DE IMPORTACIONES", 1},
                                         {"FACTURAS IMPORTACIONES A.FIJO", 1},
                                         {"FACTURAS EXENTAS", 1},
                                         {"NOTAS DE DEBITO", 1},
                                         {"NOTAS DE CREDITO", -1},
                                         {"TOTAL COMPRAS", 1}};
// The position of BOLETAS in kVentas counted from 1. In the purchases' list the same number is
// another category, so the test for daily lines also asks for m_p.ventas.
constexpr int kBoletas = 4;

// The amounts of one voucher or the running totals of many. suma() adds the four amounts;
// documentos is counted apart, for the summary alone.
struct Sumas
{
    double exento = 0, afecto = 0, iva = 0, total = 0;
    int documentos = 0;
};

struct Comprobante
{
    // Compared as text: category 4 on 5 March 2024 with number 000100000123 gives
    // 420240305000100000123.
    QString clave; // category, date, number
    int categoria = 0;
    QDate fecha;
    QString numero, nombre, rut;
    Sumas importes;
};

// The category of a voucher by its kind; 0 when the book leaves it out.
int categoria(bool ventas, const QString &clase, const QString &letra, const QString &fiscal,
              const QString &clasificacion)
{
    // Letter B matters only for FC, FO and TQ; a note with letter B is still a debit or credit
    // note.
    if (ventas) {
        if (clase == QLatin1String("FC") || clase == QLatin1String("FO") ||
            clase == QLatin1String("TQ"))
            return letra == QLatin1String("B") ? kBoletas : 1;
        if (clase == QLatin1String("ND"))
            return 2;
        return clase == QLatin1String("NC") ? 3 : 0;
    }
    if (clase == QLatin1String("FP") || clase == QLatin1String("FF") ||
        clase == QLatin1String("TQ")) {
        const bool activo = clasificacion == QLatin1String("BU");
        // From here on each test overwrites the one before. An FP with fiscal E and classification
        // BU starts as 1, not 3; letter E or Z turns it into 5, and letter C makes it 6 whatever
        // the rest.
        int c = fiscal == QLatin1String("E") ? 1 : activo ? 3 : 2;
        if (letra == QLatin1String("E") || letra == QLatin1String("Z"))
            c = activo ? 5 : 4;
        if (letra == QLatin1String("C"))
            c = 6;
        return c;
    }
    if (clase == QLatin1String("DP"))
        return 7;
    // CP and FN share the credit notes' category. Any other class gives 0, and selecciono() drops
    // the voucher.
    return clase == QLatin1String("CP") || clase == QLatin1String("FN") ? 8 : 0;
}

// One run of one book. The flags start fresh with each object, so it serves for a single call of
// Imprimo, and the listing and the order it refers to must outlive it.
class Libro
{
public:
    // m_resumen takes its size from m_categorias, which works because m_categorias is declared,
    // and so initialised, before it.
    Libro(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_decimales(Decimales(p.monedaExtranjera)),
          m_categorias(p.ventas ? kVentas : kCompras), m_resumen(m_categorias.size())
    {
    }

    bool Imprimo(const std::function<bool()> &cancelo)
    {
        CeldasListado.assign(16, CeldaListado());
        // A line number past the end of the page makes the first pagina() open one: 80 is not
        // below Lineas - 6 as long as Lineas is 86 or less.
        m_r.LineaActual = 80;
        std::vector<Comprobante> comprobantes;
        // On a cancel selecciono() has already gone through termino(), so the listing must not be
        // closed again here.
        if (!selecciono(cancelo, comprobantes))
            return false;
        // 0 stands for no category yet, which keeps the first voucher from closing a category that
        // was not opened.
        int actual = 0;
        Sumas categoria, dia;
        // An empty primeroDia means that no day of boletas is open; cierroDia relies on it to do
        // nothing.
        QString primeroDia, ultimoDia;
        QDate fechaDia;
        // Prints the open day as one line with its date, the last 8 characters of its first and
        // last numbers and its sums, then empties it for the next day. Vouchers come sorted by
        // number within the day, so these are its lowest and highest.
        const auto cierroDia = [&]() {
            if (primeroDia.isEmpty())
                return true;
            const bool bien = linea(
                QString(QString(9, u' ') + fechaDia.toString(QStringLiteral("dd")) +
                        QString(5, u' ') + primeroDia.right(8) + QStringLiteral(" - ") +
                        ultimoDia.right(8))
                        .leftJustified(77, u' ', true) +
                    importes(dia, 14, 14, 12, 14),
                celdas({QString(), u'$' + fechaDia.toString(QStringLiteral("dd")),
                        u'$' + primeroDia.right(8) + QStringLiteral(" - ") + ultimoDia.right(8),
                        QString(), QString()},
                       dia));
            primeroDia.clear();
            dia = Sumas();
            return bien;
        };
        // The day must close before the category, or the last day of boletas would print under the
        // category's total.
        const auto cierroCategoria = [&]() {
            if (!cierroDia() || !totalCategoria(actual, categoria))
                return false;
            categoria = Sumas();
            return true;
        };
        int folio = 0;
        for (const Comprobante &c : comprobantes) {
            if (cancelo && cancelo())
                return termino(false);
            if (c.categoria != actual) {
                if (actual != 0 && !cierroCategoria())
                    return termino(false);
                actual = c.categoria;
                folio = 0;
            }
            // Done before the level test, so that the category's total is right when its vouchers
            // are not listed.
            suma(categoria, c.importes);
            if (m_p.resumen) {
                suma(m_resumen[std::size_t(c.categoria - 1)], c.importes);
                // Voided vouchers count as documents too: they are in the list, with zero amounts.
                ++m_resumen[std::size_t(c.categoria - 1)].documentos;
            }
            if (m_p.nivel > 1)
                continue;
            if (m_p.ventas && c.categoria == kBoletas) {
                // Boletas of the 3rd, 3rd and 4th give one line when the 4th arrives and another
                // when the category closes.
                if (!primeroDia.isEmpty() && c.fecha != fechaDia && !cierroDia())
                    return termino(false);
                if (primeroDia.isEmpty()) {
                    primeroDia = c.numero;
                    fechaDia = c.fecha;
                }
                ultimoDia = c.numero;
                suma(dia, c.importes);
                continue;
            }
            ++folio;
            const QString fecha = c.fecha.toString(QStringLiteral("dd/MM/yyyy"));
            if (!linea(QString(QString::number(folio).rightJustified(5) + u' ' + fecha + u' ' +
                               c.numero.right(8) + QStringLiteral("  ") +
                               c.nombre.leftJustified(35, u' ', true) + u' ' +
                               c.rut.leftJustified(12, u' ', true))
                               .leftJustified(77, u' ', true) +
                           importes(c.importes, 14, 14, 12, 14),
                       celdas({u'#' + QString::number(folio), u'$' + fecha,
                               u'$' + c.numero.right(8), u'$' + c.nombre, u'$' + c.rut},
                              c.importes)))
                return termino(false);
        }
        // The last category has no following voucher to close it. In an empty month actual is
        // still 0 and nothing is printed here.
        if (actual != 0 && !cierroCategoria())
            return termino(false);
        // An empty month still prints this page, with zeros, when the summary is asked for;
        // otherwise nothing is printed and the listing is dropped.
        if (m_p.resumen && !resumen())
            return termino(false);
        return termino(true);
    }

private:
    bool selecciono(const std::function<bool()> &cancelo, std::vector<Comprobante> &lista)
    {
        const QDate desde(m_p.anio, m_p.mes, 1);
        const QDate hasta = RutinasGenerales::UltimoDiaMes(m_p.mes, m_p.anio);
        const QString t = m_p.ventas ? QStringLiteral("CTACLICOMP") : QStringLiteral("CTAPROCOMP");
        const QString me = m_p.monedaExtranjera ? QStringLiteral("ME") : QStringLiteral("ML");
        // %1 is the table and %2 the currency suffix, so amounts come from columns such as TOTALML
        // or TOTALME under one set of names and the loop needs no case for either.
        QString sentencia = QStringLiteral("SELECT %1.FECEMISION,%1.NROREAL,%1.LETRA,%1.TOTAL%2 AS "
                                           "TOTAL,%1.GRAVT1%2 AS AFECTO,%1.NOGRAVT1%2 AS EXENTO,"
                                           "%1.IVAT1%2 AS IVA,%1.FECANULACION,%1.CUIT,%1.RAZSOCIAL,"
                                           "%1.SIGNO,")
                                .arg(t, me);
        // FUNCION is a text of fixed positions found by the voucher's code; the loop below cuts
        // its flags out by offset.
        const QString funcion = QStringLiteral("(SELECT FUNCION FROM TABLAS WHERE TABLAS.CLAVE=") +
                                RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                               t + QStringLiteral(".CODIGO")) +
                                QStringLiteral(") AS FUNCION");
        // Sales are chosen by issue date and purchases by booking date, yet both are sorted by
        // issue date. A purchase issued on 28 February and booked in March is listed in March
        // ahead of those of its category issued in March.
        if (m_p.ventas)
            sentencia +=
                QStringLiteral("CTACLICOMP.NROREALCLI AS PARTE,'' AS FISCAL,'' AS "
                               "CLASIFICACION,CLIENTES.RAZONSOC,CLIENTES.CUIT AS CUITCLI,") +
                funcion +
                QStringLiteral(" FROM CTACLICOMP,CLIENTES WHERE CTACLICOMP.FECEMISION>=? "
                               "AND CTACLICOMP.FECEMISION<=? AND "
                               "CLIENTES.NUMERO=CTACLICOMP.NROREALCLI");
        else
            sentencia += QStringLiteral("CTAPROCOMP.PROVEEDOR AS PARTE,CTAPROCOMP.FISCAL,"
                                        "CTAPROCOMP.CLASIFICACION,PROVEEDO.RAZONSOC,PROVEEDO.CUIT "
                                        "AS CUITCLI,") +
                         funcion +
                         QStringLiteral(" FROM CTAPROCOMP,PROVEEDO WHERE CTAPROCOMP.FECCONTAB>=? "
                                        "AND CTAPROCOMP.FECCONTAB<=? AND "
                                        "PROVEEDO.NUMERO=CTAPROCOMP.PROVEEDOR");
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetAsincronico(rst, sentencia, QVariantList{desde, hasta}, 3, 3,
                                                   *ConexionGestionData);
        for (; !rst.Eof(); rst.MoveNext()) {
            if (cancelo && cancelo())
                return termino(false);
            const QString f = rst.Texto(QStringLiteral("FUNCION"));
            Comprobante c;
            // Filled to 12 so that numbers compare as text in numeric order and left(4) is the
            // same part of each: 100000123 becomes 000100000123.
            c.numero = rst.Texto(QStringLiteral("NROREAL")).trimmed().rightJustified(12, u'0');
            // The sign only has to be present here; whether the voucher adds or subtracts comes
            // from its category.
            const QString signo = f.mid(59, 1);
            if (f.mid(25, 1) != QLatin1String("S") ||
                (signo != QLatin1String("+") && signo != QLatin1String("-")) ||
                c.numero.left(4) == QLatin1String("8888"))
                continue;
            c.categoria = categoria(m_p.ventas, f.mid(15, 2).trimmed(),
                                    rst.Texto(QStringLiteral("LETRA")).left(1),
                                    rst.Texto(QStringLiteral("FISCAL")).trimmed(),
                                    rst.Texto(QStringLiteral("CLASIFICACION")).trimmed());
            if (c.categoria == 0)
                continue;
            c.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
            c.clave = QString::number(c.categoria) + c.fecha.toString(QStringLiteral("yyyyMMdd")) +
                      c.numero;
            // A party code beginning with 99 takes its identifier and name from the voucher
            // itself. An empty name falls back to the master's; an empty identifier does not.
            const bool ocasional =
                rst.Texto(QStringLiteral("PARTE")).trimmed().startsWith(QLatin1String("99"));
            c.rut =
                rst.Texto(ocasional ? QStringLiteral("CUIT") : QStringLiteral("CUITCLI")).trimmed();
            const QString razon = rst.Texto(QStringLiteral("RAZSOCIAL")).trimmed();
            c.nombre = ocasional && !razon.isEmpty()
                           ? razon
                           : rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
            // A voided voucher, or one with sign 0, stays in the list with zero amounts and the
            // name NULO, so a voided invoice still takes its folio.
            if (!rst.Fields(QStringLiteral("FECANULACION")).toDate().isValid() &&
                rst.Fields(QStringLiteral("SIGNO")).toInt() != 0) {
                const auto importe = [&](const char *columna) {
                    return std::abs(RutinasGenerales::RedondeoDecimales(
                        rst.Fields(QLatin1String(columna)).toDouble(), qint16(m_decimales)));
                };
                c.importes = {importe("EXENTO"), importe("AFECTO"), importe("IVA"),
                              importe("TOTAL"), 0};
            } else {
                c.rut.clear();
                c.nombre = QStringLiteral("NULO");
            }
            lista.push_back(std::move(c));
        }
        // Vouchers with equal keys keep the order in which they were read.
        std::stable_sort(
            lista.begin(), lista.end(),
            [](const Comprobante &a, const Comprobante &b) { return a.clave < b.clave; });
        return true;
    }

    // Rounding after each addition keeps binary fractions from building up, so the totals agree
    // with the rounded amounts of the vouchers.
    void suma(Sumas &a, const Sumas &b) const
    {
        a.exento = redondeo(a.exento + b.exento);
        a.afecto = redondeo(a.afecto + b.afecto);
        a.iva = redondeo(a.iva + b.iva);
        a.total = redondeo(a.total + b.total);
    }

    double redondeo(double v) const
    {
        return RutinasGenerales::RedondeoDecimales(v, qint16(m_decimales));
    }

    // In the book the four widths add up to 54, which after a text of 77 columns makes the 131 of
    // the rules; the summary asks for 15 each.
    QString importes(const Sumas &s, int a, int b, int c, int d) const
    {
        const auto f = [this](double v, int ancho) {
            return RutinasImpresion::FormateoImporte(qint16(m_decimales), v, qint16(ancho));
        };
        return f(s.exento, a) + f(s.afecto, b) + f(s.iva, c) + f(s.total, d);
    }

    // Appends the four amounts as cells, marked # like the other numbers, where texts carry $.
    // They have a plain decimal point and not the layout of the printed amounts.
    QStringList celdas(QStringList primeras, const Sumas &s) const
    {
        for (const double v : {s.exento, s.afecto, s.iva, s.total})
            primeras << u'#' + QString::number(v, 'f', m_decimales);
        return primeras;
    }

    QString titulo(const QString &prefijo) const
    {
        const QString t = prefijo +
                          (m_p.ventas ? QStringLiteral("Libro de Ventas Mes de ")
                                      : QStringLiteral("Libro de Compras Mes de ")) +
                          RutinasGenerales::NombreMes(m_p.mes) + QStringLiteral(" de ") +
                          QString::number(m_p.anio);
        // Centred over 132 columns: a title of 36 characters gets (132 - 36) / 2 = 48 blanks. The
        // 0 keeps a longer one from asking for a negative count.
        return QString(std::max<qsizetype>(0, (132 - t.size()) / 2), u' ') + t;
    }

    // Every line of the book's own text passes here, so m_impreso tells whether there is anything
    // to keep. The cells are placed before ImprimoLinea, and a line without cells passes an empty
    // list.
    bool imprimo(const QString &texto, const QStringList &celdas = {})
    {
        m_r.Linea = texto;
        PongoCeldas(celdas);
        RutinasImpresion::ImprimoLinea(m_r);
        m_impreso = true;
        return !m_r.Cancelado;
    }

    // A new page when the page is full; false when the book must end.
    bool pagina(bool nueva = false)
    {
        // Six lines are kept free at the foot, enough for a category's two rules and its total,
        // which check for room just once.
        if (!nueva && m_r.LineaActual < m_r.Lineas - 6)
            return true;
        if (!abro())
            return false;
        // Stamped sheets get neither the company's name nor the period, currency and codes lines.
        if (m_p.hojasTimbradas)
            m_encabezados = false;
        else if (!imprimo(DatosGenerales.NombreEmpresa.left(40)))
            return false;
        if (!imprimo(titulo(QString())))
            return false;
        if (m_encabezados) {
            // Cleared at once, so that these three lines head the first page only.
            m_encabezados = false;
            for (const QString &l :
                 {QString(QStringLiteral("Periodo              : ") + QString::number(m_p.anio) +
                          u'/' + QString::number(m_p.mes).rightJustified(2, u'0')),
                  QString(QStringLiteral("Moneda               : Convertido a ") + m_p.moneda),
                  QString(QStringLiteral("Codigos de Movimiento: ") + m_p.codigos)})
                if (!imprimo(l))
                    return false;
        }
        const QString guiones(131, u'-');
        const QString columnas =
            m_p.ventas ? QStringLiteral("Folio   Fecha    Documento Nombre Cliente                "
                                        "      R.U.T.                Exento       Afecto       "
                                        "I.V.A.         Total")
                       : QStringLiteral("Folio   Fecha    Documento Nombre Proveedor              "
                                        "      R.U.T.                Exento       Afecto       "
                                        "I.V.A.         Total");
        QStringList celdas;
        // The column titles go out as cells once, while the printed ones repeat on each page.
        if (std::exchange(m_primeraCabecera, false))
            celdas = {QStringLiteral("$Folio"),
                      QStringLiteral("$Fecha"),
                      QStringLiteral("$Documento"),
                      m_p.ventas ? QStringLiteral("$Nombre Cliente")
                                 : QStringLiteral("$Nombre Proveedor"),
                      QStringLiteral("$R.U.T."),
                      QStringLiteral("$Exento"),
                      QStringLiteral("$Asento"),
                      QStringLiteral("$I.V.A."),
                      QStringLiteral("$Total")};
        return imprimo(guiones) && imprimo(columnas, celdas) && imprimo(guiones);
    }

    // Closes the page that was printed and opens the next one, with the timbrado's blank lines.
    bool abro()
    {
        if (m_impreso) {
            RutinasImpresion::CierroPagina(m_r);
            // Two endings are told apart here: FIN drops the listing, while reaching the last page
            // asked for sets m_ultima, with which termino() keeps what was printed.
            if (CodigoConsulta == QLatin1String("FIN") ||
                (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja)) {
                m_ultima = CodigoConsulta != QLatin1String("FIN");
                return false;
            }
        }
        RutinasImpresion::ImprimoEncabezado(m_r);
        if (m_p.hojasTimbradas)
            for (int i = 0; i < 8; ++i)
                if (!imprimo(QString()))
                    return false;
        return !m_r.Cancelado;
    }

    bool linea(const QString &texto, const QStringList &celdas)
    {
        return pagina() && imprimo(texto, celdas);
    }

    // Prints nothing from level 3 up. At level 1 a rule separates the total from the vouchers
    // above it; at level 2 the rule that closes the previous total does that.
    bool totalCategoria(int c, const Sumas &s)
    {
        if (m_p.nivel >= 3)
            return true;
        const QString guiones(131, u'-');
        const QString rotulo =
            QStringLiteral(" TOTAL ") + QLatin1String(m_categorias[std::size_t(c - 1)].nombre);
        const QStringList celdas =
            m_r.ExportarTotales != 0
                ? this->celdas({QString(), QString(), QString(), u'$' + rotulo.mid(1), QString()},
                               s)
                : QStringList();
        if (!pagina())
            return false;
        if (m_p.nivel <= 1 && !imprimo(guiones))
            return false;
        return imprimo(rotulo.leftJustified(77, u' ', true) + importes(s, 14, 14, 12, 14),
                       celdas) &&
               imprimo(guiones);
    }

    bool resumen()
    {
        // Calls abro() and not pagina(), so the summary begins on a page of its own even when
        // there is room, and without the book's column titles.
        if (!abro())
            return false;
        if (!m_p.hojasTimbradas &&
            (!imprimo(DatosGenerales.NombreEmpresa.left(40)) ||
             !imprimo(QString(QStringLiteral("Fecha : ") + m_r.Fecha.left(10)).leftJustified(116) +
                      QStringLiteral("Hoja Nro:") +
                      QString::number(m_r.HojaActual).rightJustified(5))))
            return false;
        const QString guiones(131, u'-');
        const bool ventas = m_p.ventas;
        if (!imprimo(titulo(QStringLiteral("Resumen "))) ||
            !imprimo(guiones, {QStringLiteral("$")}) ||
            !imprimo(ventas ? QStringLiteral("        Cantidad Documento                    Exento"
                                             "         Asento         I.V.A.          Total")
                            : QStringLiteral("  Cantidad Documento                              "
                                             "Exento         Asento         I.V.A.          Total"),
                     {QString(), QStringLiteral("$Cantidad"), QStringLiteral("$Documentos"),
                      QStringLiteral("$Exento"), QStringLiteral("$Asento"),
                      QStringLiteral("$I.V.A."), QStringLiteral("$Total")}) ||
            !imprimo(guiones))
            return false;
        const auto fila = [&](const Sumas &s, const char *nombre) {
            const QString cantidad =
                QString::number(s.documentos).rightJustified(ventas ? 16 : 10) + u' ' +
                QString::fromLatin1(nombre).leftJustified(ventas ? 20 : 30, u' ', true);
            return imprimo(cantidad + importes(s, 15, 15, 15, 15),
                           celdas({QString(), u'#' + QString::number(s.documentos),
                                   u'$' + QLatin1String(nombre)},
                                  s));
        };
        Sumas total;
        // c + 1 < size leaves out the total's label, which back() supplies at the end.
        for (std::size_t c = 0; c + 1 < m_categorias.size(); ++c) {
            const Sumas &s = m_resumen[c];
            if (!fila(s, m_categorias[c].nombre))
                return false;
            // Amounts follow the category's sign, counts do not: invoices of 1000 in 5 documents
            // and credit notes of 200 in 2 give 800 in 7 documents.
            const int signo = m_categorias[c].signo;
            total.documentos += s.documentos;
            total.exento = redondeo(total.exento + signo * s.exento);
            total.afecto = redondeo(total.afecto + signo * s.afecto);
            total.iva = redondeo(total.iva + signo * s.iva);
            total.total = redondeo(total.total + signo * s.total);
        }
        return imprimo(QStringLiteral(" "), {QStringLiteral("$")}) &&
               fila(total, m_categorias.back().nombre);
    }

    // Ends the listing: kept when it printed something and was not stopped; the last page
    // asked for keeps what it printed.
    bool termino(bool bien)
    {
        // A run cut short by the last page asked for arrives with bien false and is kept through
        // m_ultima. Each way out of a run passes here once, since this closes the listing.
        const bool queda = m_impreso && !m_r.Cancelado && (bien || m_ultima);
        CodigoConsulta = queda ? QString() : QStringLiteral("FIN");
        RutinasImpresion::CierroListado(m_r);
        return queda;
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    int m_decimales;
    const std::vector<Categoria> &m_categorias;
    // One slot per entry of the category list. The slot of the total's label stays unused, as the
    // total is summed locally.
    std::vector<Sumas> m_resumen;
    bool m_encabezados = true;
    bool m_primeraCabecera = true;
    bool m_impreso = false;
    bool m_ultima = false;
};

} // namespace

int Decimales(bool monedaExtranjera)
{
    // The constructor takes this value once, so rounding, printed amounts and cells use the same
    // decimals throughout a run.
    return monedaExtranjera ? 2 : DatosGenerales.DecimalImporte;
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    return Libro(r, p).Imprimo(cancelo);
}

} // namespace LibrosChile
