/*
 * Lists service contracts in customer order with the monthly amount of each, and closes with
 * totals per currency. ListoServicios prepares the cells and a Listado, whose imprimo builds the
 * query, filters the contracts and reads the lines of each; contrato then computes, accumulates
 * and prints one contract, and totales prints the sums. Printed lines and spreadsheet-like cells
 * are produced side by side, the cells being set just before the line they go with. A false result
 * from a printing step travels up and ends the listing.
 */
#include "ListadoServicios.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "PeriodosServicio.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace ListadoServicios {

namespace {

using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;

const QString kRaya(131, QLatin1Char('-'));

// An invalid date gives eight blanks, so the printed columns after it stay aligned; 5 March 2024
// gives "05032024".
QString Fecha8(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString(8, u' ');
}

// For cells and heading ranges, where no fixed width is needed: an invalid date is simply empty.
QString Fecha10(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Cells carry a leading mark, "#" for numbers here and "$" for texts elsewhere. With two decimals
// 1234.5 becomes "#1234.50", with a point whatever the locale.
QString Numero(double v, int decimales)
{
    return QStringLiteral("#") + QString::number(v, 'f', decimales);
}

QString Rango(const QString &desde, const QString &hasta)
{
    return desde + QStringLiteral(" - ") + hasta;
}

QString RangoFechas(const QDate &desde, const QDate &hasta)
{
    return Rango(Fecha10(desde), Fecha10(hasta));
}

// The day's rate: the first of the latest daily rate on or before today, 1 when there is none.
double CotizacionDelDia()
{
    double primera = 0, segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                        primera, segunda, funcion);
    // The rate is used as a divisor in ImporteMensual, so zero must not get through.
    return primera == 0 ? 1 : primera;
}

// One run of the listing: it holds the page output, the rate and the totals that contrato adds to
// and totales prints.
class Listado
{
public:
    // The heading callback captures this object, so a copied or moved Listado would still call
    // back into the old one. The rate is looked up once here, which makes every contract convert
    // at the same value.
    Listado(RegistroListado &r, const Pedido &p)
        : m_p(p), m_cotizacion(CotizacionDelDia()),
          m_pag(r, kTitulo, [this](bool completo) { encabezado(completo); })
    {
    }

    bool imprimo(const std::function<bool()> &cancelo);
    bool alguno() const { return m_items > 0; }
    PaginasListado &paginas() { return m_pag; }

private:
    void encabezado(bool primera);
    // Secures room on the page before printing, and prints nothing when there is none. Steps that
    // also set cells call lugar() themselves, so that the cells are set after it and right before
    // their line.
    bool linea(const QString &texto) { return m_pag.lugar() && m_pag.linea(texto); }
    bool contrato(const Recordset &rst, const std::vector<Linea> &lineas,
                  const std::vector<QStringList> &conceptos);
    bool totales();

    const Pedido &m_p;
    double m_cotizacion;
    PaginasListado m_pag;
    // Meaningful only once m_items is above zero.
    QString m_ultimoCliente;
    int m_clientes = 0;
    int m_items = 0;
    double m_totalLocal = 0;
    double m_totalExtranjero = 0;
};

// The first heading also carries the requested ranges and the names of the cells; later ones
// repeat just the rules and the printed column titles.
void Listado::encabezado(bool primera)
{
    if (primera) {
        m_pag.linea(QStringLiteral("Desde-Hasta Cliente       : ") +
                    Rango(m_p.desdeCliente, m_p.hastaCliente));
        m_pag.linea(QStringLiteral("Desde-Hasta Vendedor      : ") +
                    Rango(m_p.desdeVendedor, m_p.hastaVendedor));
        m_pag.linea(QStringLiteral("Desde-Hasta Fecha Contrato: ") +
                    RangoFechas(m_p.desdeContrato, m_p.hastaContrato));
        m_pag.linea(QStringLiteral("Desde-Hasta Fecha Inicio  : ") +
                    RangoFechas(m_p.desdeInicio, m_p.hastaInicio));
        m_pag.linea(QStringLiteral("Desde-Hasta Fecha Vto     : ") +
                    RangoFechas(m_p.desdeVencimiento, m_p.hastaVencimiento));
    }
    m_pag.linea(kRaya);
    if (primera) {
        QStringList nombres;
        for (const char *n : {"Cliente",
                              "Razon Social",
                              "Item",
                              "CF",
                              "Descripcion",
                              "CV",
                              "Descripcion",
                              "Fecha Contrato",
                              "Fecha Vencimiento",
                              "Moneda",
                              "Vendedor",
                              "Apellido y Nombre",
                              "Nro. Canon",
                              "Fecha Inicio",
                              "Periodicidad",
                              "Liquidacion",
                              "Tipo",
                              "Fecha Ult.Act.",
                              "Fecha Ult.Fac.",
                              "Referencia",
                              "Importe Mensual Local",
                              "Importe Mensual Extanjera"})
            nombres << QLatin1Char('$') + QString::fromLatin1(n);
        PongoCeldas(nombres);
    }
    m_pag.linea(QStringLiteral("Cliente Razon Social               IT CF CV Fec.Con. Fec.Vto. M "
                               "Ven NC Fec.Ini. Pr L T F.U.Act. F.U.Fac. Referencia Importe "
                               "Mensual"));
    m_pag.linea(kRaya);
}

// Adds one contract to the counts and totals and, below level 2, prints it. False means that the
// page output refused a line and the listing must end.
bool Listado::contrato(const Recordset &rst, const std::vector<Linea> &lineas,
                       const std::vector<QStringList> &conceptos)
{
    const auto texto = [&rst](const char *c) {
        return rst.Texto(QString::fromLatin1(c)).trimmed();
    };
    const auto fecha = [&rst](const char *c) {
        return rst.Fields(QString::fromLatin1(c)).toDate();
    };
    const QString cliente = texto("CLIENTE");
    // A customer missing from its table does not drop the contract: it is listed with this
    // placeholder as its name. The salesperson below is treated likewise.
    const QString nombreCliente = [&] {
        Recordset c;
        clsConexion &cn = *ConexionGestion;
        if (RutinasBaseDatos::AbroRecordset(c,
                                            QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE "
                                                           "NUMERO=?"),
                                            {cliente}, 0, 0, cn) == 0)
            return QStringLiteral("** Cliente Inexistente **");
        return c.Texto(QStringLiteral("RAZONSOC")).trimmed();
    }();
    const QString vendedor = texto("VENDEDOR");
    const QString nombreVendedor = [&] {
        Recordset v;
        if (RutinasBaseDatos::AbroRecordset(v,
                                            QStringLiteral("SELECT APEYNOM FROM VENDEDOR WHERE "
                                                           "NUMERO=?"),
                                            {vendedor}, 0, 0, *ConexionGestion) == 0)
            return QStringLiteral("Vendedor Inexistente");
        return v.Texto(QStringLiteral("APEYNOM")).trimmed();
    }();
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + texto("CONDVTA"))
            .left(30)
            .trimmed();
    // The same table text serves twice: its first 15 characters are the name of the code, and the
    // character at position 59, counting from zero, is its sign.
    const QString codigo =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + texto("CODMOV"));
    const QString nombreCodigo = codigo.left(15).trimmed();
    const QString signoCodigo = codigo.mid(59, 1);
    // Anything but "+" or "-", such as the empty result for a text that is too short, gives 0. The
    // monthly amount is then 0, but the contract is still counted and listed.
    const int signo = signoCodigo == QLatin1String("+")   ? 1
                      : signoCodigo == QLatin1String("-") ? -1
                                                          : 0;
    // Only "L" is local, so a blank currency counts as foreign. The monthly amount is expressed in
    // this currency and goes to the matching total.
    const bool extranjero = texto("MONEDAORIG") != QLatin1String("L");
    const double mensual = ImporteMensual(lineas, extranjero, signo, m_cotizacion,
                                          PeriodosServicio::Periodicidad(texto("PERIODICID")));
    // The test on m_items keeps a first contract with a blank customer from matching the initial
    // empty value. Counting customers by change relies on the query's order.
    const bool mismoCliente = m_items > 0 && cliente == m_ultimoCliente;
    if (!mismoCliente)
        ++m_clientes;
    m_ultimoCliente = cliente;
    ++m_items;
    (extranjero ? m_totalExtranjero : m_totalLocal) += mensual;
    // The counts and totals above are already updated, so the totals-only level can leave here
    // without printing.
    if (m_p.nivel >= 2)
        return true;

    const QString tipo = texto("TIPOSERV").left(1);
    // Under the same customer the code and name are replaced by 35 blanks, the 8 and 27 positions
    // they take otherwise. The cells below repeat the customer in every row.
    const QString renglon =
        (mismoCliente ? QString(35, u' ')
                      : CompletoEspacios(cliente, 8) + CompletoEspacios(nombreCliente, 27)) +
        CompletoEspacios(texto("ITEM"), 2) + QLatin1Char(' ') +
        CompletoEspacios(texto("CODMOV"), 2) + QLatin1Char(' ') +
        CompletoEspacios(texto("CONDVTA"), 2) + QLatin1Char(' ') + Fecha8(fecha("FECCONTRAT")) +
        QLatin1Char(' ') + Fecha8(fecha("FECVENC")) + QLatin1Char(' ') +
        CompletoEspacios(texto("MONEDAORIG"), 1) + QLatin1Char(' ') +
        CompletoEspacios(vendedor, 3) + QLatin1Char(' ') + CompletoEspacios(texto("NROCANON"), 2) +
        QLatin1Char(' ') + Fecha8(fecha("FECINICIO")) + QLatin1Char(' ') +
        CompletoEspacios(texto("PERIODICID"), 2) + QLatin1Char(' ') +
        CompletoEspacios(texto("FORMALIQ"), 1) + QLatin1Char(' ') + CompletoEspacios(tipo, 1) +
        QLatin1Char(' ') + Fecha8(fecha("FECULTACT")) + QLatin1Char(' ') +
        Fecha8(fecha("FECULTFACT")) + QLatin1Char(' ') + CompletoEspacios(texto("REFERENCIA"), 10) +
        FormateoImporte(qint16(DatosGenerales.DecimalImporte), mensual, 15);
    QStringList celdas;
    for (const QString &c : {cliente,
                             nombreCliente.left(30),
                             texto("ITEM"),
                             texto("CODMOV"),
                             nombreCodigo,
                             texto("CONDVTA"),
                             condicion,
                             Fecha10(fecha("FECCONTRAT")),
                             Fecha10(fecha("FECVENC")),
                             Fecha10(fecha("FECINICIO")),
                             texto("MONEDAORIG"),
                             vendedor,
                             nombreVendedor,
                             texto("NROCANON"),
                             texto("PERIODICID"),
                             texto("FORMALIQ"),
                             tipo,
                             Fecha10(fecha("FECULTACT")),
                             Fecha10(fecha("FECULTFACT")),
                             texto("REFERENCIA").left(10)})
        celdas << QLatin1Char('$') + c;
    // Exactly one of the two amount cells is filled, according to the contract's currency; foreign
    // amounts have two decimals, local ones the configured number.
    celdas << (extranjero ? QString() : Numero(mensual, DatosGenerales.DecimalImporte))
           << (extranjero ? Numero(mensual, 2) : QString());
    if (!m_pag.lugar())
        return false;
    PongoCeldas(celdas);
    if (!m_pag.linea(renglon))
        return false;
    if (!m_p.conceptos)
        return true;
    if (!linea(QString()))
        return false;
    // The five texts come in the order imprimo stored them: concept, tax code, currency,
    // tax-included mark and the amount, already formatted to its width.
    for (const QStringList &c : conceptos)
        if (!linea(QString(18, u' ') + CompletoEspacios(c[0], 50) + QLatin1Char(' ') +
                   CompletoEspacios(c[1], 2) + QLatin1Char(' ') + CompletoEspacios(c[2], 1) +
                   QLatin1Char(' ') + CompletoEspacios(c[3], 1) + c[4]))
            return false;
    return linea(QString());
}

// Prints the closing line. The separating rule is needed only when contract lines were printed
// above it, that is, below level 2.
bool Listado::totales()
{
    if (m_p.nivel < 2 && !linea(kRaya))
        return false;
    if (!m_pag.lugar())
        return false;
    // The 19 empty cells after the caption place the two totals in cells 21 and 22, the same ones
    // that hold the amounts of each contract.
    PongoCeldas({QStringLiteral("$TOTAL Clientes=") + QString::number(m_clientes) +
                     QStringLiteral("  Items=") + QString::number(m_items),
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 {},
                 Numero(m_totalLocal, DatosGenerales.DecimalImporte),
                 Numero(m_totalExtranjero, 2)});
    return m_pag.linea(QStringLiteral(" TOTAL    Clientes=") +
                       QString::number(m_clientes).rightJustified(5) +
                       QStringLiteral("    Items=") + QString::number(m_items).rightJustified(5) +
                       QStringLiteral("    Moneda Origen Local=") +
                       FormateoImporte(qint16(DatosGenerales.DecimalImporte), m_totalLocal, 14) +
                       QStringLiteral("    Moneda Origen Extr.=") +
                       FormateoImporte(2, m_totalExtranjero, 15)) &&
           linea(kRaya);
}

// Walks the contracts that meet the filters. False means cancelled or refused by the page output,
// and in both cases no totals are printed.
bool Listado::imprimo(const std::function<bool()> &cancelo)
{
    clsConexion &cn = *ConexionGestion;
    // Each condition appends its values as its placeholders are added, so the order of these steps
    // must match the order of the text in the query.
    QVariantList valores;
    // The upper bound is filled with "z" up to seven characters: "0012" becomes "0012zzz", and a
    // blank one "zzzzzzz".
    QString where = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), m_p.desdeCliente.trimmed(),
        m_p.hastaCliente.trimmed().leftJustified(7, u'z'), {}, valores);
    // Adds a date condition only if at least one bound is given, the other being replaced by an
    // extreme date: from 01/01/2024 alone runs to 31/12/9999. With no bound the column is left
    // unfiltered, which also keeps contracts whose date is null, since BETWEEN never matches a
    // null.
    const auto entre = [&](const char *columna, const QDate &desde, const QDate &hasta) {
        if (!desde.isValid() && !hasta.isValid())
            return;
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 QLatin1String(columna) + QStringLiteral(" BETWEEN ? AND ?");
        valores << (desde.isValid() ? desde : QDate(1, 1, 1))
                << (hasta.isValid() ? hasta : QDate(9999, 12, 31));
    };
    entre("FECCONTRAT", m_p.desdeContrato, m_p.hastaContrato);
    entre("FECVENC", m_p.desdeVencimiento, m_p.hastaVencimiento);
    entre("FECINICIO", m_p.desdeInicio, m_p.hastaInicio);
    where += RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("VENDEDOR"), m_p.desdeVendedor.trimmed(),
        m_p.hastaVendedor.trimmed().leftJustified(3, u'z'), where, valores);
    Recordset rst;
    // The order by customer is what lets contrato recognise a repeated customer and count each one
    // once.
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT * FROM SERVICIO") + where +
                                        QStringLiteral(" ORDER BY CLIENTE,ITEM"),
                                    valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo())
            return false;
        // Type and periodicity are filtered here, not in the query, and before the contract's
        // lines are read, so an excluded contract costs no second query.
        if (!PeriodosServicio::TipoAdmitido(m_p.tipos, rst.Texto(QStringLiteral("TIPOSERV"))) ||
            !PeriodosServicio::PeriodicidadAdmitida(m_p.periodicidad,
                                                    rst.Texto(QStringLiteral("PERIODICID"))))
            continue;
        Recordset l;
        RutinasBaseDatos::AbroRecordset(
            l,
            QStringLiteral("SELECT CONCEPTO,CODIMP,MONORIG,INCIMP,IMPORTE FROM SERVICIOIT WHERE "
                           "CLIENTE=? AND ITEM=? ORDER BY RENGLON"),
            {rst.Texto(QStringLiteral("CLIENTE")), rst.Texto(QStringLiteral("ITEM"))}, 3, 3, cn);
        std::vector<Linea> lineas;
        std::vector<QStringList> conceptos;
        for (; !l.Eof(); l.MoveNext()) {
            const double importe = l.Fields(QStringLiteral("IMPORTE")).toDouble();
            const QString concepto = l.Texto(QStringLiteral("CONCEPTO")).trimmed();
            lineas.push_back({l.Texto(QStringLiteral("MONORIG")).trimmed(), importe});
            // Every line enters the calculation, but one with neither concept nor amount is left
            // out of the printed details.
            if (!concepto.isEmpty() || importe != 0)
                conceptos.push_back(
                    {concepto, l.Texto(QStringLiteral("CODIMP")).trimmed(),
                     l.Texto(QStringLiteral("MONORIG")).trimmed(),
                     l.Texto(QStringLiteral("INCIMP")).trimmed(),
                     FormateoImporte(qint16(DatosGenerales.DecimalImporte), importe, 16)});
        }
        if (!contrato(rst, lineas, conceptos))
            return false;
    }
    // With nothing listed there are no totals and the answer is still true; ListoServicios tells
    // that case apart through alguno().
    return !alguno() || totales();
}

} // namespace

// Sums each currency apart, converts once and divides by the months. With lines of 900 local and
// 50 foreign, sign 1, rate 900 and periodicity 2, a local contract gives (900 + 50 * 900) / 2 =
// 22950, and a foreign one (50 + 900 / 900) / 2 = 25.5 before the final rounding. The rate must
// not be zero.
double ImporteMensual(const std::vector<Linea> &lineas, bool contratoExtranjero, int signo,
                      double cotizacion, int periodicidad)
{
    double local = 0, extranjero = 0;
    for (const Linea &l : lineas) {
        // Each running sum is rounded at every step, the foreign one to two decimals and the local
        // one by the rule for amounts, so the result depends on rounding line by line.
        if (l.moneda != QLatin1String("L"))
            extranjero = RutinasGenerales::RedondeoDosDecimales(extranjero + l.importe * signo);
        else
            local = RutinasGenerales::RedondeoImportes(local + l.importe * signo);
    }
    const double total =
        contratoExtranjero ? extranjero + local / cotizacion : local + extranjero * cotizacion;
    // A periodicity of none, kept by contracts written before it was checked, counts as monthly.
    return RutinasGenerales::RedondeoImportes(total / std::max(periodicidad, 1));
}

bool ListoServicios(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // Clears the cells left by an earlier listing. It must precede the printing, whose first
    // heading already sets cells.
    CeldasListado.assign(23, QString());
    Listado listado(r, p);
    const bool terminado = listado.imprimo(cancelo);
    // A listing that imprimo left early still counts as ended when ultimaHoja() answers true. It
    // must also have listed a contract and not have been cancelled on the output.
    return PaginasListado::Termino(r, (terminado || listado.paginas().ultimaHoja()) &&
                                          listado.alguno() && !r.Cancelado);
}

} // namespace ListadoServicios
