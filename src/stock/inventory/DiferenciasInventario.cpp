/*
 * Compares selected counts with the stock computed for their article, deposit and date, and can
 * list the result, post it as adjustment vouchers, or both. ProcesoDiferencias drives it: one pass
 * over the counts feeds ListadoControlInventario and fills two lists in memory, and only after
 * that pass does AjustesInventario write the entries and then the exits. Generation depends on its
 * order: run mark, transaction, table hold, reading, end of the listing, writing, commit.
 * Differences pass through cantidadDif before they are tested or added up. The listing also fills
 * the global CeldasListado before it writes a line.
 */
#include "DiferenciasInventario.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsListas.h"
#include "Conexiones.h"
#include "CorridaExclusiva.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelStock.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace DiferenciasInventario {

namespace {

constexpr int kItemsPorAjuste = 500;
// Stands for a blank dispatch or lot in the key of its ClsDespacho record; the voucher's item
// keeps the blank.
const QString kDespachoVacioDif = QStringLiteral("000000000000");

// Rounds to the company's quantity decimals, which is what lets the run test a difference against
// 0: in binary, 0.3 - 0.1 - 0.2 leaves a tiny remainder, and with 2 decimals it becomes 0.
double cantidadDif(double v)
{
    return RutinasGenerales::RedondeoDecimales(v, DatosGenerales.DecimalCantidades);
}

// Any answer but yes lets the run go on.
bool confirmoCancelacionDif()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso?"),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The counts of the selection, every typed value bound: the columns the run compares, the
// counted sizes only when the company keeps sizes.
QString seleccionConteos(const Pedido &p, bool talles, QVariantList &valores)
{
    // A blank "to" goes to the range as an empty string, not as the filled code that hastaListado
    // prints.
    const QString hasta = p.hastaArticulo.trimmed().isEmpty()
                              ? QString()
                              : RutinasSarvel::HastaArticulo(p.hastaArticulo);
    QString s = QStringLiteral("SELECT ARTICULO,DEPOSITO,FECHA,DESPACHO,PARTIDA,STOCK");
    // The names run from STKTALLE00 to STKTALLE14; the comparison builds them the same way to read
    // the columns back.
    for (int t = 0; t < 15 && talles; ++t)
        s += QStringLiteral(",STKTALLE") + QString::number(t).rightJustified(2, u'0');
    s += QStringLiteral(" FROM INVENTAR") +
         RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ARTICULO"), p.desdeArticulo.trimmed(),
                                          hasta, {}, valores);
    s += s.contains(QLatin1String(" WHERE ")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    QStringList marcas;
    for (const QString &d : p.depositos) {
        marcas << QStringLiteral("?");
        // Bound after the range's values and before the dates, the order in which the marks stand
        // in the text.
        valores << d;
    }
    s += QStringLiteral("DEPOSITO IN (") + marcas.join(QLatin1Char(',')) +
         QStringLiteral(") AND FECHA>=? AND FECHA<=?");
    valores << p.desdeFecha << p.hastaFecha;
    // The order also shapes the vouchers, since a change of date from one difference to the next
    // opens a new one. When adjustments keep their count dates, entries dated the 1st, the 2nd and
    // the 1st again make three vouchers, while order "2" brings the two of the 1st together.
    if (p.orden == QLatin1String("1"))
        s += QStringLiteral(" ORDER BY DEPOSITO,ARTICULO,FECHA,DESPACHO,PARTIDA");
    else if (p.orden == QLatin1String("2"))
        s += QStringLiteral(" ORDER BY FECHA,ARTICULO,DEPOSITO,DESPACHO,PARTIDA");
    else
        s += QStringLiteral(" ORDER BY ARTICULO,DEPOSITO,FECHA,DESPACHO,PARTIDA");
    return s;
}

// The upper bound as it is printed and audited; a blank one shows the code HastaArticulo makes of
// it.
QString hastaListado(const Pedido &p)
{
    return RutinasSarvel::HastaArticulo(p.hastaArticulo);
}

// The size captions of a curve: 15 of 4 characters, blank without its row.
std::array<QString, 15> titulosTalleDif(const QString &curva)
{
    // The curve is padded or cut to 5 characters so that the final 1 falls at the same position of
    // the key for any curve.
    const QString fila = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + curva.leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    // Size i takes the 4 characters from i * 4, so size 3 is at 12 to 15. Past the end of the text
    // mid gives an empty string, which leaves the caption blank.
    std::array<QString, 15> t;
    for (int i = 0; i < 15; ++i)
        t[std::size_t(i)] = fila.mid(i * 4, 4);
    return t;
}

// The listing "Control de Inventario": five lines per count and the general total.
class ListadoControlInventario final
{
public:
    // The lambda keeps this and p by reference for the page headings: the object must stay where
    // it was made and the request must outlive it.
    ListadoControlInventario(RegistroListado &r, const Pedido &p)
        : m_pag(r, QStringLiteral("Control de Inventario"),
                [this, &p](bool primera) { encabezado(p, primera); })
    {
        // In a count's rows, cells 1 to 7 hold the article and count data, 8 to 22 the sizes, 23
        // the total and 24 the valuation; text goes in with a $ in front and numbers with a #.
        CeldasListado.assign(25, QString());
    }

    // False when the listing must end.
    bool conteo(const ClsArticulo &a, const QString &deposito, const QString &nombreDeposito,
                const QString &despacho, const QString &partida, const QDate &fecha,
                const std::array<QString, 15> &titulos, const std::array<double, 16> &contado,
                const std::array<double, 16> &stock, const Valor &valor)
    {
        // Index 15 is subtracted like the sizes, and its result alone is valued: 12 counted
        // against a stock of 15 gives -3, which at 10.50 a unit is -31.50.
        std::array<double, 16> dif{};
        for (std::size_t i = 0; i < 16; ++i)
            dif[i] = cantidadDif(contado[i] - stock[i]);
        const double valorizado =
            RutinasGenerales::RedondeoDecimales(valor.unitario * dif[15], qint16(valor.decimales));
        const QString fechaTexto = fecha.toString(QStringLiteral("dd/MM/yyyy"));
        // The sixteen values run over cells 8 to 23, so the total takes the place of the word
        // Total that the caption row put there.
        const auto celdasDe = [](const std::array<double, 16> &v) {
            for (std::size_t i = 0; i < 16; ++i)
                CeldasListado[8 + i] = QStringLiteral("#") +
                                       QString::number(v[i], 'f', DatosGenerales.DecimalCantidades);
        };
        QString rotulos;
        for (std::size_t i = 0; i < 15; ++i) {
            rotulos += titulos[i].leftJustified(4, QLatin1Char(' '), true);
            CeldasListado[8 + i] = QStringLiteral("$") + titulos[i].trimmed();
        }
        const QString celdasIniciales[] = {a.NUMERO().trimmed(),
                                           a.DESCRIP().trimmed(),
                                           despacho,
                                           partida,
                                           deposito,
                                           nombreDeposito.trimmed(),
                                           fechaTexto};
        for (std::size_t c = 0; c < 7; ++c)
            CeldasListado[1 + c] = QStringLiteral("$") + celdasIniciales[c];
        CeldasListado[23] = QStringLiteral("$Total");
        // The 50 blanks match what stands before the sizes in the next lines, so captions and
        // figures line up: 35 + 1 + 2 + 1 + 10 + 1 for the count, 6 + 44 for the stock and 11 + 39
        // for the difference.
        if (!linea(QString(50, QLatin1Char(' ')) + rotulos))
            return false;
        celdasDe(contado);
        if (!linea(QString(a.NUMERO().trimmed() + QLatin1Char(' ') + a.DESCRIP().trimmed())
                       .leftJustified(35, QLatin1Char(' '), true) +
                   QLatin1Char(' ') + deposito.leftJustified(2) + QLatin1Char(' ') + fechaTexto +
                   QLatin1Char(' ') + cantidades(contado)))
            return false;
        celdasDe(stock);
        CeldasListado[7] = QStringLiteral("$Stock");
        if (!linea(QStringLiteral("Stock ") + QString(44, QLatin1Char(' ')) + cantidades(stock)))
            return false;
        celdasDe(dif);
        CeldasListado[7] = QStringLiteral("$Diferencia");
        CeldasListado[24] = QStringLiteral("#") + QString::number(valorizado, 'f', valor.decimales);
        // This line fills the 131 columns of the dashed rules: 50 of heading, 66 of quantities, a
        // blank and 14 of valuation.
        if (!linea(QStringLiteral("Diferencia ") + QString(39, QLatin1Char(' ')) + cantidades(dif) +
                   QLatin1Char(' ') +
                   RutinasImpresion::FormateoImporte(qint16(valor.decimales), valorizado, 16)
                       .right(14)))
            return false;
        if (!linea({}))
            return false;
        // Reached only when the five lines went out, so a count cut short by the end of the
        // listing is not in the totals.
        m_totalDiferencia = cantidadDif(m_totalDiferencia + dif[15]);
        m_totalValor =
            RutinasGenerales::RedondeoDecimales(m_totalValor + valorizado, qint16(valor.decimales));
        // The general total has no article to take decimals from, so it prints with those of the
        // last count listed.
        m_decimalesValor = valor.decimales;
        return true;
    }

    bool total()
    {
        const QString raya(131, QLatin1Char('-'));
        CeldasListado[1] = QStringLiteral("$TOTAL GENERAL");
        CeldasListado[23] = QStringLiteral("#") + QString::number(m_totalDiferencia, 'f',
                                                                  DatosGenerales.DecimalCantidades);
        CeldasListado[24] =
            QStringLiteral("#") + QString::number(m_totalValor, 'f', m_decimalesValor);
        // The 104 characters plus 12 end at column 116, where the total quantity of the counts
        // ends too (50 + 60 + 6). The first line refused stops the rest.
        return linea(raya) &&
               linea(QStringLiteral(" TOTAL GENERAL").leftJustified(104) +
                     RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades,
                                                       m_totalDiferencia, 16)
                         .right(12) +
                     QLatin1Char(' ') +
                     RutinasImpresion::FormateoImporte(qint16(m_decimalesValor), m_totalValor, 16)
                         .right(14)) &&
               linea(raya);
    }

    bool impreso() const { return m_pag.impreso(); }
    bool ultimaHoja() const { return m_pag.ultimaHoja(); }

private:
    // Room is asked for before the text is written, and a false from either call ends the listing.
    // The headings write to m_pag directly, since they run inside its own callback.
    bool linea(const QString &texto) { return m_pag.lugar() && m_pag.linea(texto); }
    // Fifteen columns of 4 and one of 6 make 66 characters, each taken from the right end of a
    // figure formatted to 16.
    static QString cantidades(const std::array<double, 16> &v)
    {
        QString t;
        for (std::size_t i = 0; i < 15; ++i)
            t += RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades, v[i], 16)
                     .right(4);
        return t + RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades, v[15], 16)
                       .right(6);
    }
    void encabezado(const Pedido &p, bool primera)
    {
        if (primera) {
            m_pag.linea(
                QStringLiteral("Periodo: ") + p.desdeFecha.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral(" - ") + p.hastaFecha.toString(QStringLiteral("dd/MM/yyyy")));
            m_pag.linea(QStringLiteral("Desde-Hasta Articulo   : ") + p.desdeArticulo.trimmed() +
                        QStringLiteral(" - ") + hastaListado(p));
            // Column names go into the cells once. The sizes and the total get none here because
            // the captions change with the article's curve, and conteo writes them for each count.
            if (m_titulosCeldas) {
                const char *const titulos[] = {"Articulo", "Descripcion", "Despacho", "Partida",
                                               "Deposito", "Descripcion", "Fecha"};
                for (std::size_t c = 0; c < 7; ++c)
                    CeldasListado[1 + c] = QString::fromLatin1(titulos[c]);
                CeldasListado[24] = QStringLiteral("Valorizacion");
                m_titulosCeldas = false;
            }
        }
        const QString raya(131, QLatin1Char('-'));
        m_pag.linea(raya);
        m_pag.linea(QStringLiteral("Articulo  Descripcion               DP  Fecha ") +
                    QString(65, QLatin1Char(' ')) + QStringLiteral("Total   Valorizacion"));
        m_pag.linea(raya);
    }

    PaginasListado m_pag;
    double m_totalDiferencia = 0;
    double m_totalValor = 0;
    int m_decimalesValor = 0;
    bool m_titulosCeldas = true;
};

// The adjustment vouchers of the differences, in the order given: a new voucher when the date
// or the code changes or the current one has 500 items.
class AjustesInventario final
{
public:
    AjustesInventario(const Pedido &p, clsConexion &cn) : m_p(p), m_cn(cn) {}

    // Posts one difference as the next item of the current voucher, opening another first when
    // needed. 1200 differences in a row with the same date and code make vouchers of 500, 500 and
    // 200 items. A false from here is final: the run stops and rolls back.
    bool grabo(const Diferencia &d)
    {
        const QString codigo = d.entrada ? m_p.codigoEntrada : m_p.codigoSalida;
        if (m_items >= kItemsPorAjuste || d.fecha != m_fecha || codigo != m_codigo) {
            if (!cabeza(d.fecha, codigo))
                return false;
        }
        // Raised after cabeza has set it to 0, so items are numbered from 0001 to 0500.
        ++m_items;
        ClsItitems i;
        i.setConexionActiva(m_cn);
        i.setFECEMISION(d.fecha);
        i.setCODMOV(codigo);
        i.setNROCOMP(m_nrocomp);
        i.setLETRA(QStringLiteral("X"));
        i.setITEM(QString::number(m_items).rightJustified(4, QLatin1Char('0')));
        i.setARTICULO(d.articulo);
        i.setREGISTRO(d.deposito);
        i.setDESPACHO(d.despacho);
        i.setPARTIDA(d.partida);
        i.setES(d.entrada ? QStringLiteral("E") : QStringLiteral("S"));
        i.setPRESENTA(d.presentacion);
        i.setTASA(QStringLiteral("1"));
        // BULTOS and UNIDADES take the same figure, in keeping with the TASA of 1.
        i.setBULTOS(d.cantidad);
        i.setUNIDADES(d.cantidad);
        i.setPIEZAS(0);
        // The signs already suit the item's direction: ProcesoDiferencias has turned them for an
        // exit.
        for (int t = 0; t < 15; ++t)
            i.setCANTALLE(t, d.talles[std::size_t(t)]);
        // Prices and totals come from the average cost, whatever valuation was chosen for the
        // listing: 3 units at 2.50 give 7.50.
        const double totalML = RutinasGenerales::RedondeoImportes(d.pppml * d.cantidad);
        const double totalME = RutinasGenerales::RedondeoDosDecimales(d.pppme * d.cantidad);
        i.setPRECIOML(d.pppml);
        i.setPRECIOIMML(d.pppml);
        i.setPPPML(d.pppml);
        i.setTOTALML(totalML);
        i.setNOGRAVT1ML(totalML);
        i.setPUCML(d.ultimaCompraML);
        i.setPRECIOME(d.pppme);
        i.setPRECIOIMME(d.pppme);
        i.setPPPME(d.pppme);
        i.setTOTALME(totalME);
        i.setNOGRAVT1ME(totalME);
        i.setPUCME(d.ultimaCompraME);
        i.setLISTAPRE(m_p.valorizacion);
        // The item is saved, then the stock moved, then the dispatch recorded; the && stops at the
        // first that fails.
        return i.Grabar(QStringLiteral("I")) &&
               RutinasSarvel::ActualizoStockItem(QStringLiteral("A"), i) && despacho(d);
    }

private:
    // Opens a voucher and makes it the current one. The date, the code and the item count change
    // only once the header is saved.
    bool cabeza(const QDate &fecha, const QString &codigo)
    {
        QString numero;
        ClsItcabeza c;
        c.setConexionActiva(m_cn);
        // The number the counter gives may already be taken for this date and code, so the next is
        // asked for until one is free. An empty number ends the search as a failure.
        do {
            QString clave = QStringLiteral("SI091AI") + m_p.sucursal + QLatin1Char('X');
            int casilla = 1;
            numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
            if (numero.isEmpty())
                return false;
        } while (c.Existe(fecha, codigo, m_p.sucursal + numero, QStringLiteral("X")));
        m_nrocomp = m_p.sucursal + numero;
        // The same object made the search, so it is cleared before the new header is filled in.
        c.Limpiar();
        c.setFECEMISION(fecha);
        c.setCODMOV(codigo);
        c.setNROCOMP(m_nrocomp);
        c.setLETRA(QStringLiteral("X"));
        c.setFECVENC(fecha);
        c.setCOTIZACION(1);
        c.setMONEDAORIG(QStringLiteral("L"));
        c.setMONEDAIMP(QStringLiteral("L"));
        c.setTRANSPORTE(QStringLiteral("000"));
        c.setLEYENDA(QStringLiteral("Ajuste Toma de Inventario"));
        if (!c.Grabar(QStringLiteral("I")))
            return false;
        m_fecha = fecha;
        m_codigo = codigo;
        m_items = 0;
        return true;
    }
    // The dispatch and lot of a tracked article that no entry recorded yet.
    bool despacho(const Diferencia &d)
    {
        // Called for exits as well as entries; an untracked article has nothing to record, which
        // counts as success.
        if (!d.rastreado)
            return true;
        const QString despacho = d.despacho.trimmed().isEmpty() ? kDespachoVacioDif : d.despacho;
        const QString partida = d.partida.trimmed().isEmpty() ? kDespachoVacioDif : d.partida;
        ClsDespacho r;
        r.setConexionActiva(m_cn);
        // A record that exists is left with the voucher and date it has, so two differences of one
        // article, dispatch and lot create it once.
        if (r.Existe(d.articulo, despacho, partida))
            return true;
        r.Limpiar();
        r.setClave(d.articulo, despacho, partida);
        r.setPropiedad(QStringLiteral("ADUANA"), QStringLiteral("00"));
        r.setPropiedad(QStringLiteral("ORIGEN"), d.origen);
        r.setPropiedad(QStringLiteral("OBSER"), QStringLiteral("Alta Ajuste Toma de Inventario"));
        r.setPropiedad(QStringLiteral("COMENTRADA"), m_nrocomp);
        r.setPropiedad(QStringLiteral("FECENTRADA"), d.fecha);
        return r.Grabar(QStringLiteral("I"));
    }

    // Both are held by reference and must outlive this object.
    const Pedido &m_p;
    clsConexion &m_cn;
    QDate m_fecha;
    QString m_codigo;
    QString m_nrocomp;
    // Starting at the limit makes the first call to grabo open a voucher, with no separate case
    // for it.
    int m_items = kItemsPorAjuste;
};

} // namespace

// A code of two characters is a price list, and a single letter picks a cost or price of the
// article itself. "A", an unknown code and a price or article that cannot be read give 0, so the
// listing shows a valuation of 0 instead of stopping.
Valor Valorizacion(const QString &codigo, const QString &articulo)
{
    const int importe = DatosGenerales.DecimalImporte;
    if (codigo.size() == 2) {
        ClsListas l;
        l.setConexionActiva(*ConexionGestion);
        if (!l.Leer(articulo, QStringLiteral("0"), codigo))
            return {0, importe};
        // The decimals travel with the price because conteo rounds and prints the valuation with
        // them: 2 for a list in currency E, the company's amount decimals for the others.
        return {l.Precio(), l.MONEDA() == QLatin1String("E") ? 2 : importe};
    }
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    if (codigo.size() != 1 || !a.Leer(articulo))
        return {0, importe};
    switch (codigo.at(0).unicode()) {
    case 'B':
        return {a.PPPML(), importe};
    case 'C':
        // The two ME costs, this one and the one under E, carry 2 decimals instead of the
        // company's.
        return {a.PPPME(), 2};
    case 'D':
        return {a.PRULTCPAML(), importe};
    case 'E':
        return {a.PRULTCPAME(), 2};
    case 'F':
        return {a.PRECIOREP(), importe};
    case 'G':
        return {a.PRECIOSTD(), importe};
    default:
        return {0, importe};
    }
}

// Listing and generation are separate switches, and a request with neither still compares the
// counts. Posting waits until the comparison is over, so a voucher written for one count cannot
// change the stock that a later count is compared with. Terminado is also the answer when no
// difference was found.
Resultado ProcesoDiferencias(const Pedido &pedido, RegistroListado *listado, const Avance &avance)
{
    clsConexion &cn = *ConexionGestion;
    // The callbacks are optional, and calling an empty std::function throws, so each is tested
    // before it is used.
    const auto estado = [&avance](const char *texto) {
        if (avance.estado)
            avance.estado(QString::fromUtf8(texto));
    };
    // The listing shows its own progress: the bar is only for a run that does not list.
    const auto progreso = [&avance, &pedido](int hecho, int total) {
        if (avance.progreso && !pedido.listar)
            avance.progreso(hecho, total);
    };
    const bool talles = cn.Talle;
    // Only the generation writes: it holds what it compares from the first read to its end.
    std::optional<CorridaExclusiva::Marca> marca;
    // Declared after the mark so that it is destroyed before it: on an early return the mark is
    // still held while the transaction goes.
    std::optional<Transaccion> transaccion;
    if (pedido.generar) {
        // Taken first, so that a second run is refused before it opens a transaction or asks for
        // the tables.
        marca.emplace(cn, kTitulo);
        if (!marca->Tomada())
            return Resultado::Ocupado;
        transaccion.emplace(cn);
        if (!transaccion->Iniciada())
            return Resultado::Fallo;
        // Must come before the counts are read: a posting let in between the comparison and the
        // writing would leave an adjustment worked out from a stock that has since changed.
        if (!RutinasBaseDatos::SostengoTablas(
                cn,
                {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS"), QStringLiteral("STOCK")},
                kTitulo))
            return Resultado::Fallo;
    }
    if (!pedido.listar)
        estado("Calculando Diferencias");

    QVariantList valores;
    const QString sentencia = seleccionConteos(pedido, talles, valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, cn);
    // Made only with both a request to list and an output; the listing steps further down test
    // this object alone.
    std::optional<ListadoControlInventario> control;
    if (pedido.listar && listado != nullptr)
        control.emplace(*listado, pedido);

    std::vector<Diferencia> entradas, salidas;
    bool cancelado = false;
    bool listadoTerminado = false;
    // Turned on by the first article that is really compared. A run that compared none writes
    // neither audit row nor vouchers.
    bool comparado = false;
    const int conteos = rst.Abierto() ? rst.RecordCount() : 0;
    progreso(0, conteos);
    // The move to the next row and the progress are in the loop's step, so a count skipped with
    // continue still advances and is still counted.
    for (int leidos = 0; rst.Abierto() && !rst.Eof(); rst.MoveNext(), progreso(++leidos, conteos)) {
        // The question is put only after a cancel was asked for; answering no goes on with this
        // same count.
        if (avance.cancelacionPedida && avance.cancelacionPedida() && confirmoCancelacionDif()) {
            cancelado = true;
            break;
        }
        // A generation at a single date also takes the stock at that date, so the adjustment and
        // the stock it corrects share a day: with a movement date of the 5th, a count of the 1st
        // is set against the stock at the 5th. Otherwise the count's own date is used. The listing
        // prints whichever was chosen.
        const QDate fecha = pedido.generar && !pedido.fechaToma
                                ? pedido.fechaMovimiento
                                : rst.Fields(QStringLiteral("FECHA")).toDate();
        const QString deposito = rst.Texto(QStringLiteral("DEPOSITO")).trimmed();
        ClsArticulo a;
        a.setConexionActiva(cn);
        // An article that cannot be read or that keeps no inventory is passed over by both the
        // listing and the vouchers.
        if (!a.LeerParaStock(rst.Texto(QStringLiteral("ARTICULO")).trimmed()) ||
            a.INVENTARIO() == QLatin1String("N"))
            continue;
        comparado = true;
        QString despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
        QString partida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
        // Either flag keeps both texts. With neither, dispatch and lot are blanked, so the stock
        // sum, the listing and the item see the same empty values.
        const bool rastreado =
            a.DESPACHO() == QLatin1String("S") || a.PARTIDA() == QLatin1String("S");
        if (!rastreado) {
            despacho.clear();
            partida.clear();
        }
        // Without sizes the units alone are summed, not the fifteen sizes besides.
        Cantidades s;
        if (talles)
            s = RutinasDorsel::SumoStockAFecha(a.NUMERO(), despacho, partida, deposito, fecha);
        else
            s.unidades =
                RutinasDorsel::SumoUnidadesAFecha(a.NUMERO(), despacho, partida, deposito, fecha);
        // Index 15 is the total: the sum of the sizes, or the units without sizes.
        std::array<double, 16> contado{}, stock{};
        for (int t = 0; t < 15 && talles; ++t) {
            contado[std::size_t(t)] = cantidadDif(
                rst.Fields(QStringLiteral("STKTALLE") + QString::number(t).rightJustified(2, u'0'))
                    .toDouble());
            stock[std::size_t(t)] = s.talles[std::size_t(t)];
        }
        contado[15] = cantidadDif(rst.Fields(QStringLiteral("STOCK")).toDouble());
        stock[15] = s.unidades;
        if (control) {
            QString nombre, funcion;
            RutinasSarvel::LeoDeposito(deposito, nombre, false, funcion);
            // A false means the listing takes no more. Leaving here also keeps this count out of
            // the differences to post.
            if (!control->conteo(a, deposito, nombre.left(15), despacho, partida, fecha,
                                 talles ? titulosTalleDif(a.CODTALLE()) : std::array<QString, 15>{},
                                 contado, stock, Valorizacion(pedido.valorizacion, a.NUMERO()))) {
                listadoTerminado = true;
                break;
            }
        }
        if (!pedido.generar)
            continue;
        Diferencia d;
        d.articulo = a.NUMERO();
        d.despacho = despacho;
        d.partida = partida;
        d.deposito = deposito;
        d.fecha = fecha;
        // Two sums with different jobs: total gives the direction and the quantity, absoluto tells
        // whether there is anything to post. Sizes off by +2 and -2 have a total of 0 but an
        // absolute sum of 4, and still need an item to move stock between them.
        double total = 0;
        double absoluto = 0;
        if (talles) {
            for (std::size_t t = 0; t < 15; ++t) {
                const double dt = cantidadDif(contado[t] - stock[t]);
                d.talles[t] = dt;
                total = cantidadDif(total + dt);
                absoluto = cantidadDif(absoluto + std::abs(dt));
            }
        } else {
            total = cantidadDif(contado[15] - stock[15]);
            absoluto = std::abs(total);
        }
        if (absoluto == 0)
            continue;
        // A total of 0 whose sizes differ goes as an entry of quantity 0 that carries the +2 and
        // the -2.
        d.entrada = total >= 0;
        d.cantidad = std::abs(total);
        d.presentacion = d.entrada ? a.PRESCOMPRA() : a.PRESVENTA();
        d.origen = a.ORIGEN();
        d.pppml = a.PPPML();
        d.pppme = a.PPPME();
        d.ultimaCompraML = a.PRULTCPAML();
        d.ultimaCompraME = a.PRULTCPAME();
        d.rastreado = rastreado;
        // An exit's quantity is positive, so its sizes are turned to agree with it: differences of
        // -3 and +1 give a quantity of 2 with sizes 3 and -1.
        if (!d.entrada)
            for (double &dt : d.talles)
                dt = -dt;
        (d.entrada ? entradas : salidas).push_back(d);
    }
    rst.Close();

    if (control) {
        const bool impreso = control->impreso();
        // The listing ends well when it was printed, nobody cancelled, and it either went through
        // the counts and wrote the total or stopped at the last page asked for. In the second case
        // the total is left out, since it would cover only part of the counts.
        const bool bien = impreso && !cancelado && (!listadoTerminado || control->ultimaHoja()) &&
                          (listadoTerminado || control->total());
        PaginasListado::Termino(*listado, bien);
        // A listing that stopped before its last page, or that was not printed, counts as a
        // cancel, which also keeps the generation from starting.
        if (!bien)
            cancelado = cancelado || listadoTerminado || !impreso;
    }
    // A listing that stopped at the last page asked for compared only the counts it reached:
    // it is kept, but nothing is generated from half the counts.
    if (pedido.generar && listadoTerminado)
        cancelado = true;
    Resultado resultado = cancelado ? Resultado::Cancelado : Resultado::Terminado;
    if (pedido.generar && !cancelado && comparado) {
        estado("Generando Diferencias");
        bool bien = true;
        // Written even when every count matched its stock, and before the vouchers in the same
        // run, so a failure among them comes before its commit.
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("TI"), QStringLiteral("G"),
            pedido.desdeArticulo.trimmed() + QStringLiteral(" - ") + hastaListado(pedido),
            QStringLiteral("Generacion Diferencia Inventario"), QStringLiteral("INVENTAR"));
        AjustesInventario ajustes(pedido, cn);
        const int lineas = int(entradas.size() + salidas.size());
        int escritas = 0;
        progreso(escritas, lineas);
        // Entries go first and exits after them: with the two codes mixed, each change of code
        // would open another voucher.
        for (const auto *lista : {&entradas, &salidas})
            for (const Diferencia &d : *lista) {
                // The break leaves only the inner loop. Testing before grabo keeps the exits from
                // being started after an entry has failed.
                if (!bien)
                    break;
                bien = ajustes.grabo(d);
                progreso(++escritas, lineas);
            }
        if (bien)
            bien = transaccion->commit();
        if (!bien) {
            // A failed posting is told here even when the run was listing, unlike the closing
            // message further down.
            transaccion->rollback();
            Dialogos::MsgBox(QStringLiteral("El proceso fue cancelado."),
                             Dialogos::Icono::Informacion, kTitulo);
            return Resultado::Fallo;
        }
    }
    // A generation that was cancelled or compared nothing arrives with its transaction still open.
    // Ending it before the message means the tables are not held while the user reads it.
    if (transaccion && transaccion->Iniciada())
        transaccion->rollback();
    if (!pedido.listar)
        Dialogos::MsgBox(resultado == Resultado::Cancelado ? QStringLiteral("Proceso Cancelado.")
                                                           : QStringLiteral("Proceso Teminado."),
                         Dialogos::Icono::Informacion, kTitulo);
    return resultado;
}

} // namespace DiferenciasInventario
