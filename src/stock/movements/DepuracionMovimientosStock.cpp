/*
 * Replaces the stock movements dated up to a given day with a few summary vouchers, inside one
 * transaction. Proceso reads the items already grouped by article, deposit, dispatch, lot and
 * direction, and keeps in memory the summaries of the combinations whose balance is not zero. It
 * then deletes the old rows and has ResumenesDepurados write the kept summaries, entries first and
 * exits after. One flag, bien, links the steps: once a step sets it to false, the later ones are
 * skipped and the transaction is rolled back.
 */
#include "DepuracionMovimientosStock.h"

#include "Auditoria.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "CorridaExclusiva.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "MovimientosStock.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <vector>

namespace DepuracionMovimientosStock {

namespace {

constexpr int kItemsPorResumen = 500;

// Builds a size's column name with two digits: 3 gives CANTALLE03 and 12 gives CANTALLE12. The
// aliases of the query and the reads of its result both come from here, so they match.
QString talleDep(const char *prefijo, int n)
{
    return QString::fromLatin1(prefijo) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Summaries and balances round alike here, to the company's decimals; SaldoCero relies on it to
// compare with zero exactly.
double cantidadDep(double v)
{
    return RutinasDorsel::RedondeoCantidades(v, RutinasGenerales::DecimalesDeLaEmpresa());
}

// True only for an explicit Sí; with any other answer the run goes on.
bool confirmoCancelacionDep()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?.\n\nSi "
                                           "cancela el proceso todas las actualizaciones se "
                                           "descartarán."),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The sums of one direction of a combination, as its summary item carries them.
struct ResumenDepurado
{
    QString articulo, deposito, despacho, partida;
    double bultos = 0, unidades = 0, piezas = 0;
    // Averages per unit, left at 0 when the units net to 0.
    double pppML = 0, pppME = 0, pucML = 0, pucME = 0;
    double gravML = 0, noGravML = 0, gravME = 0, noGravME = 0;
    std::array<double, 15> talles{};
};

// The sums by size only where the company keeps sizes: without sizes nothing reads them, and
// each is one more sum over every item of the range.
QString sentenciaGruposDep(bool talles)
{
    // SIGNO makes the quantities signed, so the sums of both directions can be added to get a
    // balance. The price sums are weighted by units and divided later by the group's units. Items
    // with FECANULACION set stay out of the sums.
    QString s = QStringLiteral("SELECT ARTICULO, REGISTRO, DESPACHO, PARTIDA, ES, "
                               "SUM(BULTOS*SIGNO) AS BULTO, SUM(PIEZAS*SIGNO) AS PIEZA, "
                               "SUM(UNIDADES*SIGNO) AS CANTIDAD");
    for (int t = 0; t < 15 && talles; ++t)
        s += QStringLiteral(", SUM(") + talleDep("CANTALLE", t) + QStringLiteral("*SIGNO) AS ") +
             talleDep("CANTIDADT", t);
    return s + QStringLiteral(
                   ", SUM(UNIDADES*SIGNO*PPPML) AS PPPITML, SUM(UNIDADES*SIGNO*PPPME) AS PPPITME, "
                   "SUM(UNIDADES*SIGNO*PUCML) AS PUCITML, SUM(UNIDADES*SIGNO*PUCME) AS PUCITME, "
                   "SUM(GRAVT1ML) AS GRAVML, SUM(NOGRAVT1ML) AS NOGRAVML, SUM(GRAVT1ME) AS "
                   "GRAVME, SUM(NOGRAVT1ME) AS NOGRAVME FROM ITITEMS WHERE FECEMISION<=? AND "
                   "FECANULACION IS NULL GROUP BY ARTICULO, REGISTRO, DESPACHO, PARTIDA, ES "
                   "ORDER BY ARTICULO, REGISTRO, DESPACHO, PARTIDA, ES");
}

// Turns a row of the grouped query into a rounded summary. An average is the weighted sum over the
// units: 10 units at 2 and 30 at 4 give (20 + 120) / 40 = 3.5. Quantities keep the sign they were
// summed with.
ResumenDepurado resumenDepuradoDe(const Recordset &rst, bool talles)
{
    const auto &dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const auto numero = [&rst](const char *c) {
        return rst.Fields(QString::fromLatin1(c)).toDouble();
    };
    ResumenDepurado r;
    r.articulo = rst.Texto(QStringLiteral("ARTICULO")).trimmed();
    r.deposito = rst.Texto(QStringLiteral("REGISTRO")).trimmed();
    r.despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
    r.partida = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
    r.bultos = RutinasDorsel::RedondeoBultos(numero("BULTO"), dec);
    r.piezas = RutinasDorsel::RedondeoBultos(numero("PIEZA"), dec);
    r.unidades = cantidadDep(numero("CANTIDAD"));
    for (int t = 0; t < 15 && talles; ++t)
        r.talles[std::size_t(t)] = cantidadDep(rst.Fields(talleDep("CANTIDADT", t)).toDouble());
    // Units can net to 0 while sizes do not, as with +2 in one and -2 in another; there is then
    // nothing to divide by, and prices and amounts stay at 0.
    if (r.unidades != 0) {
        r.pppML = RutinasDorsel::RedondeoPrecios(numero("PPPITML") / r.unidades, dec);
        r.pppME = RutinasDorsel::RedondeoPreciosME(numero("PPPITME") / r.unidades, dec);
        r.pucML = RutinasDorsel::RedondeoPrecios(numero("PUCITML") / r.unidades, dec);
        r.pucME = RutinasDorsel::RedondeoPreciosME(numero("PUCITME") / r.unidades, dec);
        r.gravML = RutinasGenerales::RedondeoImportes(numero("GRAVML"));
        r.noGravML = RutinasGenerales::RedondeoImportes(numero("NOGRAVML"));
        r.gravME = RutinasGenerales::RedondeoDosDecimales(numero("GRAVME"));
        r.noGravME = RutinasGenerales::RedondeoDosDecimales(numero("NOGRAVME"));
    }
    return r;
}

// The summary vouchers of one code: a header for every 500 items.
class ResumenesDepurados final
{
public:
    // Reads the voucher type once for the series. Nothing is written until the first grabo, so a
    // direction without summaries leaves no empty voucher.
    ResumenesDepurados(const QString &codigo, bool salida, const QDate &fecha, clsConexion &cn)
        : m_codigo(codigo), m_salida(salida), m_fecha(fecha), m_cn(cn),
          m_tipo(MovimientosStock::LeoCodigoMovimiento(codigo))
    {
    }

    // Writes one summary as the next item, opening a voucher when the current one is full: 1200
    // summaries give three, with 500, 500 and 200 items. False means that the header or the item
    // was not saved, and Proceso then abandons the run.
    bool grabo(const ResumenDepurado &r)
    {
        if (m_items >= kItemsPorResumen && !cabeza())
            return false;
        ++m_items;
        const auto &dec = RutinasGenerales::DecimalesDeLaEmpresa();
        // Undoes the sign of the sums for exits: a net of -30 is stored as 30 with ES at S.
        const double signo = m_salida ? -1 : 1;
        ClsItitems i;
        i.setConexionActiva(m_cn);
        i.setFECEMISION(m_fecha);
        i.setCODMOV(m_codigo);
        i.setNROCOMP(m_nrocomp);
        i.setLETRA(QStringLiteral("X"));
        i.setITEM(QString::number(m_items).rightJustified(4, QLatin1Char('0')));
        i.setARTICULO(r.articulo);
        i.setREGISTRO(r.deposito);
        i.setDESPACHO(r.despacho);
        i.setPARTIDA(r.partida);
        i.setES(m_salida ? QStringLiteral("S") : QStringLiteral("E"));
        i.setPRESENTA(QStringLiteral("01"));
        i.setTASA(QStringLiteral("1"));
        i.setBULTOS(r.bultos * signo);
        i.setUNIDADES(r.unidades * signo);
        i.setPIEZAS(r.piezas * signo);
        for (int t = 0; t < 15; ++t)
            i.setCANTALLE(t, r.talles[std::size_t(t)] * signo);
        i.setPPPML(r.pppML);
        i.setPPPME(r.pppME);
        i.setPUCML(r.pucML);
        i.setPUCME(r.pucME);
        i.setGRAVT1ML(r.gravML);
        i.setNOGRAVT1ML(r.noGravML);
        i.setGRAVT1ME(r.gravME);
        i.setNOGRAVT1ME(r.noGravME);
        const double totalML = RutinasGenerales::RedondeoImportes(r.gravML + r.noGravML);
        const double totalME = RutinasGenerales::RedondeoDosDecimales(r.gravME + r.noGravME);
        i.setTOTALML(totalML);
        i.setTOTALME(totalME);
        // Read after the sign was applied, so the price divides by the units the item stores. A
        // total of 140 over 40 units gives 3.5; with no units the price is 0.
        const double unidades = i.UNIDADES();
        const double precioML =
            unidades == 0 ? 0 : RutinasDorsel::RedondeoPrecios(totalML / unidades, dec);
        const double precioME =
            unidades == 0 ? 0 : RutinasDorsel::RedondeoPreciosME(totalME / unidades, dec);
        i.setPRECIOML(precioML);
        i.setPRECIOIMML(precioML);
        i.setPRECIOME(precioME);
        i.setPRECIOIMME(precioME);
        i.setLISTAPRE(QStringLiteral("A"));
        return i.Grabar(QStringLiteral("I"));
    }

private:
    // Takes the next number of the series and saves the header under it. m_nrocomp ties the
    // following items to that header, and m_items goes back to 0 only once it is saved.
    bool cabeza()
    {
        QString clave =
            QStringLiteral("SI091") + m_tipo.tipo + DatosGenerales.Sucursal + QLatin1Char('X');
        int casilla = m_tipo.numerador;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (numero.isEmpty())
            return false;
        m_nrocomp = DatosGenerales.Sucursal + numero;
        ClsItcabeza c;
        c.setConexionActiva(m_cn);
        c.setFECEMISION(m_fecha);
        c.setFECVENC(m_fecha);
        c.setCODMOV(m_codigo);
        c.setNROCOMP(m_nrocomp);
        c.setLETRA(QStringLiteral("X"));
        c.setCOTIZACION(1);
        c.setMONEDAORIG(QStringLiteral("L"));
        c.setMONEDAIMP(QStringLiteral("L"));
        c.setTRANSPORTE(QStringLiteral("000"));
        c.setLEYENDA(QStringLiteral("Depurados al ") +
                     m_fecha.toString(QStringLiteral("dd/MM/yyyy")));
        if (!c.Grabar(QStringLiteral("I")))
            return false;
        m_items = 0;
        return true;
    }

    QString m_codigo;
    bool m_salida;
    QDate m_fecha;
    clsConexion &m_cn;
    MovimientosStock::CodigoMovimiento m_tipo;
    QString m_nrocomp;
    // Starts full so that the first grabo calls cabeza.
    int m_items = kItemsPorResumen;
};

} // namespace

// Trimming gives padded and unpadded values the same key, and the tabs keep AB + C apart from A +
// BC.
QString ClaveSaldo(const QString &articulo, const QString &deposito, const QString &despacho,
                   const QString &partida)
{
    return articulo.trimmed() + QLatin1Char('\t') + deposito.trimmed() + QLatin1Char('\t') +
           despacho.trimmed() + QLatin1Char('\t') + partida.trimmed();
}

// Compares with exact zero, so the balance must be rounded first: 0.1 + 0.2 - 0.3 leaves about
// 5.6e-17 in a double and would count as something left.
bool SaldoCero(const Saldo &saldo)
{
    if (saldo.cantidad != 0)
        return false;
    for (double t : saldo.talles)
        if (t != 0)
            return false;
    return true;
}

// Returns Ocupado if the run mark is not obtained and Interrumpido if the transaction does not
// start, in both cases before any voucher row is touched and without the closing message. From
// there on, each outcome passes through the commit or rollback at the end.
Resultado Proceso(const Pedido &pedido, const Avance &avance)
{
    clsConexion &cn = *ConexionGestion;
    const auto estado = [&avance](const char *texto) {
        if (avance.estado)
            avance.estado(QString::fromUtf8(texto));
    };
    // The user is asked only when the window reports a cancel request. Without that callback the
    // run cannot be cancelled.
    const auto cancelo = [&avance] {
        return avance.cancelacionPedida && avance.cancelacionPedida() && confirmoCancelacionDep();
    };
    const QString hastaTexto = pedido.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    // Declared before the transaction, so it is destroyed after it and the mark outlives the
    // transaction.
    const CorridaExclusiva::Marca marca(cn, kTitulo);
    if (!marca.Tomada())
        return Resultado::Ocupado;
    Transaccion transaccion(cn);
    if (!transaccion.Iniciada())
        return Resultado::Interrumpido;
    bool bien = RutinasBaseDatos::SostengoTablas(
        cn, {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS"), QStringLiteral("ITSERIE")},
        kTitulo);

    estado("Recalculando Movimientos");
    std::vector<ResumenDepurado> entradas, salidas;
    if (bien) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, sentenciaGruposDep(cn.Talle), {pedido.hasta}, 3, 3,
                                        cn);
        estado("Generando archivos transitorios de depurados");
        // The groups come in their combination's order, its entries and exits together: those
        // of one combination wait for its last, since what all of them leave (its balance)
        // says whether they are summed up or go with the history. So one read of the items
        // serves both.
        QString claveAnterior;
        Saldo saldo;
        std::vector<std::pair<bool, ResumenDepurado>> grupos; // (an exit, its summary)
        // Decides what happens to the combination just read. Entries of 100 and exits of -30 leave
        // 70, so both summaries are kept; 100 and -100 leave 0, so neither is and their rows are
        // only deleted. The first call comes before any row was added and keeps nothing.
        const auto cierroCombinacion = [&] {
            saldo.cantidad = cantidadDep(saldo.cantidad);
            for (double &t : saldo.talles)
                t = cantidadDep(t);
            if (!SaldoCero(saldo))
                for (auto &[salida, r] : grupos)
                    (salida ? salidas : entradas).push_back(std::move(r));
            grupos.clear();
            saldo = {};
        };
        for (; bien && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelo()) {
                bien = false;
                break;
            }
            ResumenDepurado r = resumenDepuradoDe(rst, cn.Talle);
            if (avance.articulo)
                avance.articulo(r.articulo);
            const QString clave = ClaveSaldo(r.articulo, r.deposito, r.despacho, r.partida);
            // A row's key holds at least its three tabs, so the first row always enters here.
            if (clave != claveAnterior) {
                cierroCombinacion();
                claveAnterior = clave;
            }
            // The balance adds the unrounded sums and is rounded once, on closing, so the rounding
            // of each direction does not pile up.
            saldo.cantidad += rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
            for (int t = 0; t < 15 && cn.Talle; ++t)
                saldo.talles[std::size_t(t)] += rst.Fields(talleDep("CANTIDADT", t)).toDouble();
            // Adds absolute values so that sizes of +2 and -2 do not cancel out. A direction with
            // no units and nothing in its sizes gets no summary, though its sums have already gone
            // into the balance.
            double talles = 0;
            for (double t : r.talles)
                talles = cantidadDep(talles + std::abs(t));
            if (r.unidades == 0 && talles == 0)
                continue;
            grupos.emplace_back(rst.Texto(QStringLiteral("ES")).trimmed() == QLatin1String("S"),
                                std::move(r));
        }
        // No change of key follows the last combination, so it is closed here.
        if (bien)
            cierroCombinacion();
    }
    if (bien)
        RutinasSarvel::GraboAuditoria(QStringLiteral("ST"), QStringLiteral("D"), hastaTexto,
                                      QStringLiteral("Depuracion Movimientos Stock"),
                                      QStringLiteral("ITITEMS"));
    struct Borrado
    {
        const char *tabla, *estado, *titulo;
    };
    // These deletes go by date alone, so cancelled vouchers go too, although the sums left them
    // out.
    const Borrado borrados[] = {
        {"ITITEMS", "Depurando los items", "Depuración Items"},
        {"ITCABEZA", "Depurando las cabezas de los items", "Depuración Cabezas"},
        {"ITSERIE", "Depurando los Items de los Números de Serie", "Depuración Items Nros.Serie"}};
    for (const Borrado &b : borrados) {
        if (!bien)
            break;
        estado(b.estado);
        bien = RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QLatin1Char(' ') +
                                                      QString::fromLatin1(b.tabla) +
                                                      QStringLiteral(" WHERE FECEMISION<=?"),
                                                  {pedido.hasta}, cn, QString::fromUtf8(b.titulo));
    }
    if (bien)
        estado("Generando unico movimiento de depurados");
    // Must come after the deletes: the summaries are dated pedido.hasta, and FECEMISION<=? would
    // take them as well. Each direction gets its own writer, with its own movement code and item
    // count.
    for (const bool salida : {false, true}) {
        ResumenesDepurados resumenes(salida ? pedido.codigoSalida : pedido.codigoEntrada, salida,
                                     pedido.hasta, cn);
        for (const ResumenDepurado &r : salida ? salidas : entradas) {
            if (!bien)
                break;
            // Cancelling is still possible here; the rollback brings back the rows already
            // deleted.
            if (cancelo()) {
                bien = false;
                break;
            }
            if (avance.articulo)
                avance.articulo(r.articulo);
            bien = resumenes.grabo(r);
        }
    }
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien)
        FRMMailWinsock::SendMail(QStringLiteral("2040113"),
                                 QStringLiteral("Hasta Fecha: ") + hastaTexto);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien ? Resultado::Terminado : Resultado::Interrumpido;
}

} // namespace DepuracionMovimientosStock
