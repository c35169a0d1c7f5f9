/*
 * Prints the suppliers' novelties listing in its four kinds: by date (F), by code (C), imputations
 * (I) and perceptions (P). Imprimo builds a Novedades, which makes one SELECT, opens it and gives
 * it to the loop of its kind. The loops share recorro, which reads a row with leo, drops it if
 * aceptada says no and passes it on for totals and printing. Totals close when a key changes from
 * one row to the next, so the ORDER BY must begin with the keys the loop watches. A false from a
 * cancellation or from a print call travels up and ends the run.
 */
#include "ListadosNovedades.h"

#include "ArregloLineas.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginaNovedades.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

#include <vector>

namespace ListadosNovedades {

namespace {

// The frame both sides' novelties listings stand on.
using namespace MarcoNovedades;

bool instalacionNovedades(const char *codigo)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String(codigo);
}

// The upper bound of an account or cost-centre range: all "z" when empty, no bound then.
QString hastaDoce(const QString &hasta)
{
    // Padding with "z" takes in the longer codes that begin with the bound: "41" becomes
    // "41zzzzzzzzzz", so 4105 is inside the range. Longer text is cut to 12.
    return hasta.trimmed().leftJustified(12, QLatin1Char('z'), true);
}

// One row of any of the four readings.
struct FilaNovedad : MarcoNovedades::ComprobanteNovedad
{
    QString proveedor, moneda, xfiller, nombre, descripcion;
    // Null when the code's function text is too short to hold a sign, and not set for imputations.
    QChar signo;
    // Filled only for the detailed F and C kinds, the ones read from CTAPRO.
    QString cabeza, aplicado;
    QDate vencimiento, contable;
    // Not read for perceptions, where both stay at zero.
    double totalML = 0, totalME = 0;
    // An imputation line (I).
    QString cuenta, centro, dh, concepto, conceptoComprobante;
    double importeML = 0, importeME = 0;
    // A perception (P).
    QString jurisdiccion;
    // In local currency, with the voucher's sign already applied.
    double percibido = 0;
};

// One run of the listing. It keeps a reference to the request, which must outlive it, and owns the
// page that the loops print on.
class Novedades final
{
public:
    // `titulo` is static because it is called while the members are still being built; the heading
    // function only keeps `this` for later calls.
    Novedades(RegistroListado &r, const Pedido &p)
        : m_p(p), m_pagina(r, titulo(p), [this](bool primera) { encabezado(primera); }),
          m_pag(m_pagina.Paginas())
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    bool impreso() const { return m_pagina.Impreso(); }
    bool ultimaHoja() const { return m_pagina.UltimaHoja(); }

private:
    static QString titulo(const Pedido &p)
    {
        QString t = p.tipo == QLatin1String("P")
                        ? QStringLiteral("Percepciones de Ingresos Brutos")
                        : QStringLiteral("Novedades por ") + Caption(p.tipo);
        // Under these installations the film always shows in the title, even with an empty name.
        if (ConPelicula())
            t += QStringLiteral(" - Pelicula : ") + p.pelicula;
        return t;
    }
    bool tipo(const char *t) const { return m_p.tipo == QLatin1String(t); }
    bool porArea() const { return MarcoNovedades::PorArea(m_p.orden); }
    bool cuentaPrimero() const { return MarcoNovedades::CuentaPrimero(m_p.orden); }
    bool tuga() const { return instalacionNovedades("TUGA"); }

    QString sentencia(QVariantList &valores) const;
    FilaNovedad leo(const Recordset &rst) const;
    bool aceptada(const FilaNovedad &f) const;
    // Each row of the query that the request accepts, in order, to `porFila`, asking `cancelo`
    // before each: false as soon as it is cancelled or `porFila` answers false.
    bool recorro(Recordset &rst, const std::function<bool()> &cancelo,
                 const std::function<bool(const FilaNovedad &)> &porFila) const;
    // The four amounts come as local debit, local credit, foreign debit, foreign credit, the order
    // of the printed columns and of the workbook cells.
    Cuatro montos(const FilaNovedad &f) const;
    std::vector<LineaImputacion> imputaciones(const FilaNovedad &f) const;
    QString nombreCuenta(const QString &cuenta) { return m_pagina.NombreCuenta(cuenta); }
    QString nombreCentro(const QString &centro) { return m_pagina.NombreCentro(centro, porArea()); }

    QString importe(double v, bool local) const
    {
        // The perceptions print with thousands marks, the other types without.
        return MarcoNovedades::Pagina::Importe(v, local, 12, tipo("P"));
    }
    static QString columnas(const Cuatro &m) { return MarcoNovedades::Pagina::Columnas(m); }
    bool linea(const QString &texto, const std::vector<CeldaListado> &celdas = {})
    {
        return m_pagina.Linea(texto, celdas);
    }
    // A totals line and its rule; the label in cell 1, the amounts from `celda` on.
    bool totales(const QString &rotulo, const Cuatro &m, std::size_t celda)
    {
        // The rule is printed only if the totals line went out; a false from either stops the
        // listing.
        return m_pagina.Total(rotulo, m, celda, true) && linea(m_pagina.Raya());
    }
    void encabezado(bool primera);
    QStringList titulosCeldas() const;

    bool fechaCodigo(Recordset &rst, const std::function<bool()> &cancelo);
    bool detalleComprobante(const FilaNovedad &f, const Cuatro &m,
                            const std::vector<LineaImputacion> &lineas);
    bool imputacionesFecha(Recordset &rst, const std::function<bool()> &cancelo);
    bool percepciones(Recordset &rst, const std::function<bool()> &cancelo);

    const Pedido &m_p;
    // Declared before `m_pag`, which refers to a part of it and so must be initialised after it.
    MarcoNovedades::Pagina m_pagina;
    PaginasListado &m_pag;
};

QString Novedades::sentencia(QVariantList &valores) const
{
    // The detailed F and C kinds read CTAPRO; the rest reads CTAPROCOMP, whatever the detail box
    // says. leo repeats this condition before it reads the CTAPRO columns, so the two must change
    // together.
    const bool libro = (tipo("F") || tipo("C")) && m_p.detallado;
    const QString tabla = libro ? QStringLiteral("CTAPRO") : QStringLiteral("CTAPROCOMP");
    const QString columnaCodigo =
        libro ? QStringLiteral("CTAPRO.CODAPLICAD") : QStringLiteral("CTAPROCOMP.CODIGO");
    // Brings the function text of the voucher code along with each row: for a code 01 the key is
    // SI12101. leo cuts the description and the sign out of it.
    const QString codigoFila =
        QStringLiteral("(SELECT TABLAS.FUNCION FROM TABLAS WHERE CLAVE=") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"), columnaCodigo) +
        QStringLiteral(") AS FUNSI12");
    QString columnas, desde;
    // Both IMPUTAC and CTAPROCOMP have a CONCEPTO, so they are given the names CONCEP and CONCECTA
    // for leo to tell them apart.
    if (tipo("I")) {
        columnas = QStringLiteral(
            "IMPUTAC.RENGLON,IMPUTAC.IMPUTACION,IMPUTAC.CCOSTOS,IMPUTAC.ANEGOCIO,IMPUTAC.DH,"
            "IMPUTAC.CONCEPTO AS CONCEP,IMPUTAC.IMPORTEML,IMPUTAC.IMPORTEME,"
            "CTAPROCOMP.PROVEEDOR,CTAPROCOMP.NROINTERNO,CTAPROCOMP.CODIGO,CTAPROCOMP.XFILLER,"
            "CTAPROCOMP.FECEMISION,CTAPROCOMP.NROREAL,CTAPROCOMP.FECVENC,CTAPROCOMP.FECCONTAB,"
            "CTAPROCOMP.MONEDAORIG,CTAPROCOMP.LETRA,CTAPROCOMP.TOTALML,CTAPROCOMP.TOTALME,"
            "CTAPROCOMP.RAZSOCIAL,CTAPROCOMP.CONCEPTO AS CONCECTA,PROVEEDO.RAZONSOC");
        desde = QStringLiteral(" FROM IMPUTAC,CTAPROCOMP,PROVEEDO");
    } else if (tipo("P")) {
        columnas = QStringLiteral(
                       "CTAPROCOMP.PROVEEDOR,CTAPROCOMP.NROINTERNO,CTAPROCOMP.CODIGO,"
                       "CTAPROCOMP.FECEMISION,CTAPROCOMP.SIGNO,CTAPROCOMP.NROREAL,CTAPROCOMP.LETRA,"
                       "CTAPROCOMP.RAZSOCIAL,CTAPROCOMP.FECCONTAB,CTAPROCOMP.XFILLER,"
                       "CTAPROPERCEP.JURISDICCION,CTAPROPERCEP.IMPORTEML,PROVEEDO.RAZONSOC,") +
                   codigoFila;
        desde = QStringLiteral(" FROM CTAPROCOMP,CTAPROPERCEP,PROVEEDO");
    } else {
        // The code column takes the name CODIGO whichever table it comes from, so that leo reads
        // both tables alike.
        columnas =
            MarcoNovedades::ColumnasDe(tabla, {"PROVEEDOR", "NROINTERNO"}) + QLatin1Char(',') +
            columnaCodigo + QStringLiteral(" AS CODIGO,") +
            MarcoNovedades::ColumnasDe(tabla, {"FECEMISION", "NROREAL", "FECVENC", "FECCONTAB",
                                               "MONEDAORIG", "LETRA", "TOTALML", "TOTALME",
                                               "RAZSOCIAL", "XFILLER"}) +
            (libro ? QStringLiteral(",CTAPRO.CABEZA,CTAPRO.APLICADO,") : QStringLiteral(",")) +
            QStringLiteral("PROVEEDO.RAZONSOC,") + codigoFila;
        desde = QStringLiteral(" FROM ") + tabla + QStringLiteral(",PROVEEDO");
    }
    const QString fecha = tabla + QStringLiteral(".FECCONTAB");
    // From here on the condition text and `valores` grow together: a helper that adds a
    // placeholder also adds its value, so moving a condition must move both.
    QString where = MarcoNovedades::PeriodoWhere(fecha, m_p.desde, m_p.hasta, valores);
    // Only the imputation kind leaves out the vouchers with an annulment date.
    if (tipo("I"))
        where += QStringLiteral(" AND CTAPROCOMP.FECANULACION IS NULL");
    // No code chosen lists nothing.
    where += QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(columnaCodigo, m_p.codigos, valores);
    const QString proveedor = tabla + QStringLiteral(".PROVEEDOR");
    where += RangoCodigos::Condicion(QStringLiteral("P"), proveedor, m_p.desdeProveedor,
                                     m_p.hastaProveedor, valores, where);
    // Supplier, internal number and code together tie a line to its voucher; with fewer of them,
    // lines would be repeated under vouchers they do not belong to. The perceptions below are
    // joined by the same three.
    if (tipo("I"))
        where += QStringLiteral(" AND IMPUTAC.PROVEEDOR=CTAPROCOMP.PROVEEDOR AND "
                                "IMPUTAC.NROINTERNO=CTAPROCOMP.NROINTERNO AND "
                                "IMPUTAC.CODIGO=CTAPROCOMP.CODIGO");
    if (tipo("P"))
        where += QStringLiteral(" AND CTAPROPERCEP.PROVEEDOR=CTAPROCOMP.PROVEEDOR AND "
                                "CTAPROPERCEP.NROINTERNO=CTAPROCOMP.NROINTERNO AND "
                                "CTAPROPERCEP.CODIGO=CTAPROCOMP.CODIGO");
    where += QStringLiteral(" AND ") + proveedor + QStringLiteral("=PROVEEDO.NUMERO");
    // The same pair of fields bounds cost centres or business areas, depending on the order asked
    // for.
    if (tipo("I")) {
        where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("IMPUTAC.IMPUTACION"),
                                                  m_p.desdeCuenta.trimmed(),
                                                  hastaDoce(m_p.hastaCuenta), where, valores);
        where += RutinasBaseDatos::ArmoRangoWhere(
            porArea() ? QStringLiteral("IMPUTAC.ANEGOCIO") : QStringLiteral("IMPUTAC.CCOSTOS"),
            m_p.desdeCentro.trimmed(), hastaDoce(m_p.hastaCentro), where, valores);
    }
    // A supplier above the user's level is no part of any supplier listing.
    if (instalacionNovedades("KEMA"))
        where +=
            QStringLiteral(" AND ") + ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), valores,
                                                                  QStringLiteral("PROVEEDO"));
    // Each order ends with the rest of its table's key, so equal rows always come alike.
    QString orden;
    if (tipo("I")) {
        // The centre column must be the one used for the range above and read by leo, or rows of
        // one group would come apart and its total would print more than once.
        const QString centro =
            porArea() ? QStringLiteral("IMPUTAC.ANEGOCIO") : QStringLiteral("IMPUTAC.CCOSTOS");
        orden = QStringLiteral(" ORDER BY ") +
                (cuentaPrimero() ? QStringLiteral("IMPUTAC.IMPUTACION,") + centro
                                 : centro + QStringLiteral(",IMPUTAC.IMPUTACION")) +
                QStringLiteral(",CTAPROCOMP.FECCONTAB,CTAPROCOMP.PROVEEDOR,CTAPROCOMP.LETRA,"
                               "CTAPROCOMP.NROREAL,IMPUTAC.RENGLON,IMPUTAC.NROINTERNO,"
                               "IMPUTAC.CODIGO");
    } else if (tipo("P"))
        orden = QStringLiteral(" ORDER BY CTAPROCOMP.FECCONTAB,CTAPROCOMP.CODIGO,CTAPROCOMP.LETRA,"
                               "CTAPROCOMP.NROREAL,CTAPROPERCEP.JURISDICCION,"
                               "CTAPROPERCEP.PROVEEDOR,CTAPROPERCEP.NROINTERNO");
    else {
        // The date and the code lead, in the order the kind asks for, as the groups in fechaCodigo
        // expect; the columns given last only settle ties.
        orden = MarcoNovedades::OrdenFechaCodigo(
            tipo("F"), fecha, columnaCodigo, tabla,
            libro
                ? QStringLiteral("CTAPRO.CABEZA,CTAPRO.PROVEEDOR,CTAPRO.CODCABEZA,CTAPRO.APLICADO")
                : QStringLiteral("CTAPROCOMP.PROVEEDOR,CTAPROCOMP.NROINTERNO"));
    }
    return QStringLiteral("SELECT ") + columnas + desde + where + orden;
}

// Reads just the columns that sentencia selects for the kind, so a column added under a condition
// there needs the same condition here.
FilaNovedad Novedades::leo(const Recordset &rst) const
{
    const auto texto = [&rst](const char *columna) { return FilaNovedad::Texto(rst, columna); };
    const auto fecha = [&rst](const char *columna) { return FilaNovedad::Fecha(rst, columna); };
    FilaNovedad f;
    // Fills the inherited part, where the internal number, code, letter, number and emission date
    // are kept.
    f.LeoComprobante(rst);
    f.proveedor = texto("PROVEEDOR");
    // Kept as stored: the film filter cuts it before trimming.
    f.xfiller = rst.Texto(QStringLiteral("XFILLER"));
    f.contable = fecha("FECCONTAB");
    // An occasional supplier's name is the one written on the voucher.
    f.nombre = (f.proveedor.startsWith(QLatin1String("99")) && !tipo("I") ? texto("RAZSOCIAL")
                                                                          : texto("RAZONSOC"))
                   .left(30);
    if (tipo("P")) {
        f.jurisdiccion = texto("JURISDICCION");
        // An amount of 150 with a SIGNO of -1 counts as -150, so it lowers the date and
        // jurisdiction totals.
        f.percibido = rst.Fields(QStringLiteral("IMPORTEML")).toDouble() *
                      rst.Fields(QStringLiteral("SIGNO")).toDouble();
    } else {
        f.moneda = texto("MONEDAORIG").left(1);
        f.vencimiento = fecha("FECVENC");
        f.totalML = rst.Fields(QStringLiteral("TOTALML")).toDouble();
        f.totalME = rst.Fields(QStringLiteral("TOTALME")).toDouble();
    }
    if (tipo("I")) {
        f.cuenta = texto("IMPUTACION");
        // `centro` holds the business area when the order is by area; the loops need not tell the
        // two apart.
        f.centro = porArea() ? texto("ANEGOCIO") : texto("CCOSTOS");
        f.dh = texto("DH");
        f.concepto = texto("CONCEP");
        // The pair goes first so that a Windows line end becomes one blank and not two; the single
        // marks left over follow. The text has to stay on one line in its cell.
        f.conceptoComprobante =
            texto("CONCECTA").replace(QLatin1String("\r\n"), QLatin1String(" "));
        f.conceptoComprobante.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        f.importeML = rst.Fields(QStringLiteral("IMPORTEML")).toDouble();
        f.importeME = rst.Fields(QStringLiteral("IMPORTEME")).toDouble();
    } else {
        const QString funcion = rst.Texto(QStringLiteral("FUNSI12"));
        f.descripcion = funcion.left(15).trimmed();
        // The sign is the 60th character. A shorter text, or no row in TABLAS, gives a null sign
        // and aceptada then drops the voucher.
        f.signo = funcion.size() >= 60 ? funcion.at(59) : QChar();
    }
    if (m_p.detallado && (tipo("F") || tipo("C"))) {
        const QString cabeza = texto("CABEZA");
        const QString aplicado = texto("APLICADO");
        // The head row shows its own number first, an application row the voucher applied.
        const bool propia = aplicado == QLatin1String("000000000000");
        // With head 123 and twelve zeros applied, the row shows 123 and then the zeros; with head
        // 123 and 456 applied, it shows 456 and then 123.
        f.cabeza = propia ? cabeza : aplicado;
        f.aplicado = propia ? aplicado : cabeza;
    }
    return f;
}

bool Novedades::aceptada(const FilaNovedad &f) const
{
    // The branch is the first four characters of the internal number; an empty branch takes them
    // all in.
    if (!m_p.sucursal.isEmpty() && f.interno.left(4) != m_p.sucursal)
        return false;
    // Cut to eight characters before trimming, so text stored further on in XFILLER is never taken
    // for part of the name.
    if (!m_p.pelicula.isEmpty() && f.xfiller.left(8).trimmed().toUpper() != m_p.pelicula)
        return false;
    // A voucher whose code gives no sign is neither a debit nor a credit.
    return tipo("I") || f.signo == QLatin1Char('-') || f.signo == QLatin1Char('+');
}

bool Novedades::recorro(Recordset &rst, const std::function<bool()> &cancelo,
                        const std::function<bool(const FilaNovedad &)> &porFila) const
{
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Asked for rejected rows too, so a cancellation is noticed during a long stretch in which
        // nothing is printed.
        if (cancelo && cancelo())
            return false;
        const FilaNovedad f = leo(rst);
        // A rejected row is passed over and the loop goes on; only a false from `porFila` ends it.
        if (aceptada(f) && !porFila(f))
            return false;
    }
    // Also the answer when there were no rows, or the query did not open, so the callers that need
    // a row keep a flag of their own.
    return true;
}

Cuatro Novedades::montos(const FilaNovedad &f) const
{
    // An imputation is a debit when its DH is "D", a voucher when its sign is "-". A voucher of
    // 100 with "-" therefore goes to the debit column, and one with "+" to the credit column.
    const bool debe = tipo("I") ? f.dh == QLatin1String("D") : f.signo == QLatin1Char('-');
    return MarcoNovedades::Montos(debe, tipo("I") ? f.importeML : f.totalML,
                                  tipo("I") ? f.importeME : f.totalME,
                                  m_p.moneda == QLatin1String("1"), f.moneda == QLatin1String("L"));
}

std::vector<LineaImputacion> Novedades::imputaciones(const FilaNovedad &f) const
{
    // One more query for each voucher it is called for, which is why fechaCodigo asks for the
    // lines only when they will be used.
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT IMPUTACION,CCOSTOS,ANEGOCIO,DH,IMPORTEML,IMPORTEME FROM IMPUTAC "
                       "WHERE PROVEEDOR=? AND NROINTERNO=? AND CODIGO=? ORDER BY RENGLON"),
        {f.proveedor, f.interno, f.codigo}, 0, 0, *ConexionGestion);
    std::vector<LineaImputacion> lineas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        LineaImputacion l;
        l.cuenta = rst.Fields(0).toString().trimmed();
        // The numbers follow the SELECT above, counted from zero: 1 is CCOSTOS, 2 is ANEGOCIO. A
        // column put in between would shift these and the three amounts' fields below.
        l.centro = rst.Fields(porArea() ? 2 : 1).toString().trimmed();
        l.montos = MarcoNovedades::Montos(rst.Fields(3).toString().trimmed() == QLatin1String("D"),
                                          rst.Fields(4).toDouble(), rst.Fields(5).toDouble());
        lineas.push_back(l);
    }
    return lineas;
}

// The captions must stand in the order in which the loops fill the cells, as nothing else ties a
// cell to its title.
QStringList Novedades::titulosCeldas() const
{
    // Eleven captions for the ten texts and one amount of each row in percepciones.
    if (tipo("P"))
        return {"Proveedor",     "Razon Social",      "Fecha Contabilizacion",
                "Fecha Emision", "Codigo Movimiento", "Descripcion",
                "Letra",         "Comprobante",       "Numero Interno",
                "Jurisdiccion",  "Importe Percibido"};
    const QStringList comprobante{
        "Fecha Contabilizacion", "Proveedor",         "Razon Social", "Fecha Emision",
        "Fecha Vencimiento",     "Codigo Movimiento", "Descripcion",  "Letra",
        "Comprobante",           "Numero Interno",    "Debitos M.L.", "Creditos M.L.",
        "Debitos M.E.",          "Creditos M.E."};
    // Four captions of keys, the fourteen of the voucher and two concepts: twenty, as many as the
    // cells of a row in imputacionesFecha. The first amount is the 15th, the cell where the totals
    // of that loop start.
    if (tipo("I")) {
        const bool cc = !porArea();
        return QStringList{"Imputacion", "Descripcion", cc ? "Centro Costos" : "Area Negocio",
                           "Descripcion"} +
               comprobante + QStringList{"Concepto", "Concepto Movimiento"};
    }
    QStringList t = comprobante;
    // The two swaps move the accounting date from first to third: date, supplier, name becomes
    // supplier, date, name and then supplier, name, date, as detalleComprobante fills them.
    t.swapItemsAt(0, 1);
    t.swapItemsAt(1, 2);
    return t;
}

// Called back by the page for its headings. The filters and the workbook captions go out with the
// first one alone; the column titles are printed each time.
void Novedades::encabezado(bool primera)
{
    if (primera) {
        const auto rango = [](const QString &desde, const QString &hasta) -> QString {
            return desde.trimmed() + QStringLiteral(" - ") + hasta;
        };
        // The upper bounds are shown as the query uses them, already filled up, so an empty "to"
        // account reads as twelve "z".
        QStringList filtros{QStringLiteral("Desde-Hasta Proveedor : ") +
                                rango(m_p.desdeProveedor,
                                      RangoCodigos::Hasta(QStringLiteral("P"), m_p.hastaProveedor)),
                            QStringLiteral("Desde-Hasta Fecha     : ") +
                                rango(Larga(m_p.desde), Larga(m_p.hasta)),
                            QStringLiteral("Codigos de Movimiento : ") + m_p.leyendaCodigos};
        if (tipo("I"))
            filtros << QStringLiteral("Desde-Hasta Imputacion: ") +
                           rango(m_p.desdeCuenta, hastaDoce(m_p.hastaCuenta))
                    << (porArea() ? QStringLiteral("Desde-Hasta Area Negocio: ")
                                  : QStringLiteral("Desde-Hasta Centro Costos: ")) +
                           rango(m_p.desdeCentro, hastaDoce(m_p.hastaCentro));
        for (const QString &f : filtros)
            m_pag.linea(f);
        // The captions of the workbook's columns, once.
        const QStringList titulos = titulosCeldas();
        // The captions start at cell 1 and those beyond the shared array are left out. The "$"
        // goes before the texts, here as in the rows; the amounts are made with
        // CeldaListado::Numero instead.
        for (qsizetype i = 0; i < titulos.size() && i + 1 < qsizetype(CeldasListado.size()); ++i)
            CeldasListado[std::size_t(i + 1)] = QStringLiteral("$") + titulos[i];
    }
    m_pag.linea(m_pagina.Raya());
    const QString monedas = QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---");
    const QString columnas = QStringLiteral("Debitos    Creditos     Debitos    Creditos");
    if (tipo("P"))
        m_pag.linea(QStringLiteral("Provdor Razon Social                   CM Fec.Emi.  "
                                   "Comprobante     Jurisdiccion        Importe Percibido"));
    else if (tipo("I")) {
        const QString claves = MarcoNovedades::ClavesImputacion(m_p.orden);
        m_pag.linea(QString(claves + QStringLiteral("  Fec.Cont")).leftJustified(87) + monedas);
        m_pag.linea(
            (instalacionNovedades("BILT") ? QStringLiteral("Cabeza      Aplicado     ")
                                          : QStringLiteral("Concepto                 ")) +
            QStringLiteral("Provdor Razon Social             Fec.Emi.  Comprobante         ") +
            columnas);
    } else {
        // The currency titles start at 87 and the local one is 20 characters long, so it ends at
        // 107: the 83 of a row's left part plus two amounts of 12.
        m_pag.linea(QString(87, QLatin1Char(' ')) +
                    (tuga() ? QStringLiteral("--- MONEDA LOCAL ---") : monedas));
        m_pag.linea(
            QStringLiteral("Provdor Razon Social            Fec.Emi. Fec.Vto. Comprobante     ") +
            (m_p.detallado ? QStringLiteral("Numero   Aplicado     ")
                           : QStringLiteral("Numero                ")) +
            (tuga() ? QStringLiteral("Debitos    Creditos Liquidacion") : columnas));
    }
    m_pag.linea(m_pagina.Raya());
}

bool Novedades::detalleComprobante(const FilaNovedad &f, const Cuatro &m,
                                   const std::vector<LineaImputacion> &lineas)
{
    // In the detailed kind the two numbers come in the order chosen by leo. Paper gets the last
    // eight characters of each; the cells get the whole internal number.
    const QString numeros = m_p.detallado
                                ? f.cabeza.right(8) + QLatin1Char(' ') + f.aplicado.right(8)
                                : f.interno.right(8);
    const QString izquierda = Ajustado(f.proveedor, 8) + Ajustado(f.nombre, 23) + QLatin1Char(' ') +
                              Corta(f.emision) + QLatin1Char(' ') + Corta(f.vencimiento) +
                              QLatin1Char(' ') + Ajustado(f.letra, 1) + QLatin1Char(' ') +
                              f.numero + QLatin1Char(' ') + numeros;
    // TUGA keeps the settlement of the voucher where the foreign amounts would go.
    const QString derecha = tuga() ? importe(m[0], true) + importe(m[1], true) +
                                         Ajustado(QLatin1Char(' ') + f.xfiller.trimmed(), 24)
                                   : columnas(m);
    // Built apart from the printed text, so the workbook has full dates and the description, which
    // the line has no room for.
    std::vector<CeldaListado> c;
    for (const QString &t :
         {f.proveedor, f.nombre, Larga(f.contable), Larga(f.emision), Larga(f.vencimiento),
          f.codigo, f.descripcion, f.letra, f.numero, f.interno})
        c.emplace_back(QStringLiteral("$") + t);
    for (double v : m)
        c.push_back(CeldaListado::Numero(v));
    // The left part is brought to 83 characters whatever its length, so that the amounts fall
    // under their titles.
    if (!linea(Ajustado(izquierda, 83) + derecha, c))
        return false;
    // The imputation lines go under a voucher row already printed; without the option the result
    // is true and the listing goes on.
    return !m_p.listaImputaciones || m_pagina.Imputaciones(lineas, porArea(), true);
}

bool Novedades::fechaCodigo(Recordset &rst, const std::function<bool()> &cancelo)
{
    const bool buscoBalanceo = m_p.listaImputaciones && m_p.sinBalanceo;
    // The lines are needed at any level to look for unbalanced vouchers, but otherwise only at
    // level 1, where they are printed. At level 2 without that filter no extra query is made.
    const bool leoLineas = m_p.listaImputaciones && (buscoBalanceo || m_p.nivel == 1);
    // The level takes detail away from the inside out: 1 prints vouchers and both totals, 2 both
    // totals, 3 just the outer one.
    MarcoNovedades::GruposComprobantes grupos(m_pagina, {.porFecha = tipo("F"),
                                                         .totalInterno = m_p.nivel <= 2,
                                                         .totalExterno = m_p.nivel <= 3,
                                                         .rayaInterno = m_p.nivel == 1});
    const bool recorrido = recorro(rst, cancelo, [&](const FilaNovedad &f) {
        std::vector<LineaImputacion> lineas;
        if (leoLineas)
            lineas = imputaciones(f);
        // Answering true goes on to the next voucher; a balanced one is neither printed nor added
        // to the totals.
        if (buscoBalanceo && MarcoNovedades::Balanceadas(lineas))
            return true;
        // Room before the row, so that the first one starts the listing's page.
        if (!m_pag.lugar())
            return false;
        const Cuatro m = montos(f);
        // Every voucher that gets here enters its groups, also at the levels that print no row, so
        // that the totals include it.
        if (!grupos.Entro(Larga(f.contable), f.codigo, f.descripcion, m))
            return false;
        return m_p.nivel != 1 || detalleComprobante(f, m, lineas);
    });
    // A cancelled or stopped run prints no closing totals, since they would cover just part of the
    // rows.
    return recorrido && grupos.Termino();
}

// Three nested groups: the outer key, the inner key and the date. Which of account and centre is
// the outer one depends on the order asked for, and it must agree with the ORDER BY.
bool Novedades::imputacionesFecha(Recordset &rst, const std::function<bool()> &cancelo)
{
    // False until the first row, when there is no earlier group to close.
    bool alguno = false;
    QString externo, interno, fecha;
    Cuatro deFecha{}, internos{}, externos{}, general{};
    const bool bilt = instalacionNovedades("BILT");
    // The totals of an account, or of a cost centre or business area (only a named one).
    const auto rotuloDe = [this](const QString &clave, bool cuenta) -> QString {
        const QString codigo = clave.trimmed();
        if (cuenta)
            return QStringLiteral(" TOTAL IMPUTACION ") + codigo + QLatin1Char(' ') +
                   nombreCuenta(codigo).trimmed();
        // An empty label tells totalClave to print nothing, so the rows without a centre get no
        // total of their own but still count in the outer and general ones.
        if (codigo.isEmpty())
            return QString();
        return (porArea() ? QStringLiteral(" TOTAL AREA DE NEGOCIO ")
                          : QStringLiteral(" TOTAL CENTRO DE COSTOS ")) +
               codigo + QLatin1Char(' ') + nombreCentro(codigo).trimmed();
    };
    // `hasta` is the highest level that still prints this total: 3 for the inner key, 4 for the
    // outer. At level 4 the outer and the general totals remain, and from 5 on just the general
    // one.
    const auto totalClave = [&](const QString &clave, bool cuenta, Cuatro &suma, int hasta) {
        bool bien = true;
        const QString rotulo = rotuloDe(clave, cuenta);
        if (m_p.nivel <= hasta && !rotulo.isEmpty())
            bien = totales(rotulo, suma, 15);
        // Put back to zero even when nothing was printed; otherwise the next key would start with
        // the amounts of this one.
        suma = {};
        return bien;
    };
    // What closes when the keys change: the date, the inner key, the outer key.
    const auto cierro = [&](bool cambiaInterno, bool cambiaExterno) {
        bool bien = true;
        if (m_p.nivel <= 2)
            bien = (m_p.nivel != 1 || linea(m_pagina.Raya())) &&
                   totales(QStringLiteral(" TOTAL FECHA ") + fecha, deFecha, 15);
        deFecha = {};
        if (bien && cambiaInterno)
            bien = totalClave(interno, !cuentaPrimero(), internos, 3);
        if (bien && cambiaExterno)
            bien = totalClave(externo, cuentaPrimero(), externos, 4);
        return bien;
    };
    const bool recorrido = recorro(rst, cancelo, [&](const FilaNovedad &f) {
        if (!m_pag.lugar())
            return false;
        // Filled to 12 characters, so the keys keep their columns in the group line.
        const QString cuenta = Ajustado(f.cuenta, 12);
        const QString centro = Ajustado(f.centro, 12);
        const QString ext = cuentaPrimero() ? cuenta : centro;
        const QString in = cuentaPrimero() ? centro : cuenta;
        const QString suFecha = Larga(f.contable);
        // A change in an outer key counts as a change in those inside it. Going from account 4101
        // to 4102 with the same centre and date closes all three totals, although two of the keys
        // look equal.
        const bool cambiaExterno = alguno && ext != externo;
        const bool cambiaInterno = cambiaExterno || (alguno && in != interno);
        const bool cambiaFecha = cambiaInterno || (alguno && suFecha != fecha);
        // Before the keys are replaced below, or the totals would carry the name of the new group.
        if (cambiaFecha && !cierro(cambiaInterno, cambiaExterno))
            return false;
        const bool nuevoGrupo = !alguno || cambiaFecha;
        externo = ext;
        interno = in;
        fecha = suFecha;
        alguno = true;
        const Cuatro m = montos(f);
        // Added before the level is looked at, so the totals are the same whether or not the rows
        // are printed.
        for (Cuatro *t : {&deFecha, &internos, &externos, &general})
            MarcoNovedades::Sumo(*t, m);
        if (m_p.nivel != 1)
            return true;
        // The keys are printed once, when a group opens, and not repeated on its rows.
        if (nuevoGrupo &&
            !linea(ext + QLatin1Char(' ') + in + QLatin1Char(' ') + suFecha + QLatin1Char(' ')))
            return false;
        // BILT shows the last eleven characters of the internal number where the others show the
        // concept of the imputation line; the concept still reaches the workbook.
        const QString primero =
            bilt ? Ajustado(f.interno.right(11), 11) + QLatin1Char(' ') : f.concepto;
        const QString izquierda = Ajustado(primero, 24) + QLatin1Char(' ') +
                                  Ajustado(f.proveedor, 8) + Ajustado(f.nombre, 23) +
                                  QLatin1Char(' ') + Larga(f.emision) + QLatin1Char(' ') +
                                  Ajustado(f.letra, 1) + QLatin1Char(' ') + f.numero;
        std::vector<CeldaListado> c;
        // The empty text holds the place of the voucher's description, which this kind does not
        // read; without it the cells after it would fall under the wrong captions.
        for (const QString &t :
             {f.cuenta, nombreCuenta(f.cuenta).trimmed(), f.centro,
              nombreCentro(f.centro).trimmed(), suFecha, f.proveedor, f.nombre, Larga(f.emision),
              Larga(f.vencimiento), f.codigo, QString(), f.letra, f.numero, f.interno})
            c.emplace_back(QStringLiteral("$") + t);
        for (double v : m)
            c.push_back(CeldaListado::Numero(v));
        c.emplace_back(QStringLiteral("$") + f.concepto);
        c.emplace_back(QStringLiteral("$") + f.conceptoComprobante);
        if (!linea(Ajustado(izquierda, 83) + columnas(m), c))
            return false;
        return true;
    });
    if (!recorrido)
        return false;
    // Without rows there is nothing to close and the run answers false. Otherwise the last groups
    // are closed here, as no later row will do it.
    if (!alguno || !cierro(true, true))
        return false;
    return totales(QStringLiteral(" TOTAL GENERAL"), general, 15);
}

bool Novedades::percepciones(Recordset &rst, const std::function<bool()> &cancelo)
{
    ArregloLineas provincias;
    RutinasDorsel::CargoMatrizProvincias(provincias);
    // One sum for each row of the provinces table, at the same index, so that the name can be
    // found again at the end.
    std::vector<double> sumas(std::size_t(provincias.Filas()), 0.0);
    bool alguno = false;
    QString fecha;
    double deFecha = 0;
    const auto totalFecha = [&] {
        bool bien = true;
        if (m_p.nivel <= 2) {
            // Ten cells with the label in the first, so that the amount added next is the
            // eleventh, under "Importe Percibido".
            std::vector<CeldaListado> c(10);
            c[0] = QStringLiteral("$TOTAL FECHA ") + fecha;
            c.push_back(CeldaListado::Numero(deFecha));
            bien = (m_p.nivel != 1 || linea(m_pagina.Raya())) &&
                   linea(Ajustado(QStringLiteral(" TOTAL FECHA ") + fecha, 93) +
                             importe(deFecha, true),
                         c) &&
                   linea(m_pagina.Raya());
        }
        deFecha = 0;
        return bien;
    };
    const bool recorrido = recorro(rst, cancelo, [&](const FilaNovedad &f) {
        if (!m_pag.lugar())
            return false;
        const QString suFecha = Larga(f.contable);
        // Closed while `fecha` still holds the old date, which is the one its label needs.
        if (alguno && suFecha != fecha && !totalFecha())
            return false;
        fecha = suFecha;
        alguno = true;
        deFecha += f.percibido;
        QString jurisdiccion;
        // A jurisdiction that is not in the table prints with a blank name; its amount is in the
        // date total but in none of the sums by province.
        for (int k = 0; k < provincias.Filas(); ++k)
            if (!provincias(k, RutinasDorsel::kProvCodigo).isEmpty() &&
                provincias(k, RutinasDorsel::kProvCodigo).trimmed() == f.jurisdiccion) {
                jurisdiccion = provincias(k, RutinasDorsel::kProvNombre);
                // Rounded at each step so that amounts that cancel out give exactly zero: 0.10 +
                // 0.20 - 0.30 leaves a tiny remainder in binary, and the test for zero below would
                // let it through.
                sumas[std::size_t(k)] =
                    RutinasGenerales::RedondeoImportes(sumas[std::size_t(k)] + f.percibido);
                break;
            }
        if (m_p.nivel != 1)
            return true;
        std::vector<CeldaListado> c;
        for (const QString &t : {f.proveedor, f.nombre, suFecha, Larga(f.emision), f.codigo,
                                 f.descripcion, f.letra, f.numero, f.interno, jurisdiccion})
            c.emplace_back(QStringLiteral("$") + t);
        c.push_back(CeldaListado::Numero(f.percibido));
        // With an emission date of eight characters the widths add up to 93, the column where the
        // date and province totals also put their amount.
        if (!linea(Ajustado(f.proveedor, 8) + Ajustado(f.nombre, 30) + QLatin1Char(' ') +
                       Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) +
                       QStringLiteral("  ") + Ajustado(f.letra, 1) + QLatin1Char(' ') +
                       Ajustado(f.numero, 13) + QLatin1Char(' ') + Ajustado(jurisdiccion, 25) +
                       importe(f.percibido, true),
                   c))
            return false;
        return true;
    });
    if (!recorrido)
        return false;
    // Closes the last date, or answers false when no row was accepted.
    if (!alguno || !totalFecha())
        return false;
    // Printed at whatever level was asked for. The name starts at 68 and takes 25 characters,
    // which brings the amount to column 93 like the rest.
    for (int k = 0; k < provincias.Filas(); ++k) {
        const double suma = sumas[std::size_t(k)];
        if (suma == 0)
            continue;
        // Nine empty cells, then the name in the tenth and the amount in the eleventh, the columns
        // they have in the rows.
        std::vector<CeldaListado> c(9);
        c.emplace_back(QStringLiteral("$") + provincias(k, RutinasDorsel::kProvNombre));
        c.push_back(CeldaListado::Numero(suma));
        if (!linea(QString(68, QLatin1Char(' ')) +
                       Ajustado(provincias(k, RutinasDorsel::kProvNombre), 25) +
                       importe(suma, true),
                   c))
            return false;
    }
    return linea(m_pagina.Raya());
}

bool Novedades::imprimo(const std::function<bool()> &cancelo)
{
    QVariantList valores;
    // Comes before the query is opened because it also fills `valores`, which has to go along with
    // this very text.
    const QString texto = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, texto, valores, 0, 0, *ConexionGestion);
    if (tipo("I"))
        return imputacionesFecha(rst, cancelo);
    if (tipo("P"))
        return percepciones(rst, cancelo);
    // The by-date and by-code kinds share one loop, which differs only in which key is the outer
    // one.
    return fechaCodigo(rst, cancelo);
}

} // namespace

QString Caption(const QString &tipo)
{
    return MarcoNovedades::Caption(tipo);
}

bool ConPelicula()
{
    // The two installations that list by film: the window asks for its name, the title shows it
    // and aceptada filters by it.
    return instalacionNovedades("GUXO") || instalacionNovedades("WELO");
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Novedades n(r, p);
    const bool corrio = n.imprimo(cancelo);
    // The end is told as good only if something was printed and the run either finished or stopped
    // where UltimaHoja answers true. A cancelled run, or one without rows, otherwise ends as
    // false.
    return PaginasListado::Termino(r, n.impreso() && (corrio || n.ultimaHoja()));
}

} // namespace ListadosNovedades
