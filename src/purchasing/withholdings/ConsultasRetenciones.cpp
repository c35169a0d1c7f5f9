/*
 * Reads from the company database the figures a withholding computation needs: what was already
 * withheld from a supplier, what the transitory orders hold, what the account has accumulated and
 * which vouchers a payment settles. Queries bind their values by position, so a list of values
 * must follow the order of the question marks in its text. Voucher codes and regimes come instead
 * from fixed-width table rows, cut by character position. LeoCuenta fills a payment line through
 * leoComprobante, which takes the class of the voucher code from claseDe and its per-object cache.
 */
#include "ConsultasRetenciones.h"

#include "NumerosYParametros.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

using namespace CalculoRetenciones;

namespace {

QVariant txt(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t);
}

// A NULL column converts to 0 here, which is what makes a SUM over no rows come out as 0.
double num(const Recordset &rst, const char *columna)
{
    return rst.Fields(QLatin1String(columna)).toDouble();
}

// A number of a coded-table row written with a decimal point; blanks are 0.
double numeroDeFila(const QString &fila, int desde, int largo)
{
    // `desde` counts from 1 while mid() counts from 0, hence the subtraction: desde 16 and largo 5
    // read the characters at indexes 15 to 19.
    return RutinasGenerales::ConviertoNumeroPunto(fila.mid(desde - 1, largo).trimmed());
}

} // namespace

// True when a live register row exists for this voucher. An annulled row does not count, so after
// an annulment the voucher can be withheld again.
bool ConsultasRetenciones::YaReteni(const QString &tipo, const QString &proveedor,
                                    const QString &cabeza, const QString &codCabeza)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT TIPO FROM RETENCIO WHERE TIPO = ? AND PROVEEDOR = ? AND "
                              "CABEZA = ? AND CODCABEZA = ? AND FECANULACION IS NULL"),
               {txt(tipo), txt(proveedor), txt(cabeza), txt(codCabeza)}, m_cn.TipoDeCursor,
               m_cn.UbicacionCursor, m_cn) != 0;
}

// Sums the live register rows of one kind and supplier. The range is half open: to cover March
// pass 1 March and 1 April, since a row dated on `hasta` is left out. An absent optional drops its
// condition, whereas a present but blank one still filters by that blank value.
Sumas ConsultasRetenciones::LeeRet(const QString &tipo, const QString &proveedor,
                                   const QDate &desde, const QDate &hasta,
                                   const std::optional<QString> &codRet,
                                   const std::optional<QString> &jurisdiccion)
{
    QString sentencia = QStringLiteral(
        "SELECT SUM(IMPABONADO) AS PAGADO, SUM(IMPRETEN) AS RETENIDO, SUM(IMPSUJRET) AS "
        "SUJETO FROM RETENCIO WHERE TIPO = ? AND PROVEEDOR = ? AND FECRETEN >= ? AND "
        "FECRETEN < ? AND FECANULACION IS NULL");
    QVariantList valores{txt(tipo), txt(proveedor), desde, hasta};
    // Each optional condition adds its text and its value together, so that placeholders and
    // values stay paired.
    if (codRet) {
        sentencia += QStringLiteral(" AND CODRET = ?");
        valores << txt(*codRet);
    }
    if (jurisdiccion) {
        sentencia += QStringLiteral(" AND JURISDICCION = ?");
        valores << txt(*jurisdiccion);
    }
    Recordset rst;
    Sumas s;
    // A SUM without GROUP BY gives one row even when nothing matches, so the zeros of an empty
    // range come from num() reading NULL and not from this test.
    if (RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, m_cn.TipoDeCursor,
                                        m_cn.UbicacionCursor, m_cn) != 0) {
        s.pagado = num(rst, "PAGADO");
        s.retenido = num(rst, "RETENIDO");
        s.sujeto = num(rst, "SUJETO");
    }
    return s;
}

// Gives one entry per order item, not per order. RETENCION belongs to the order's head and so
// repeats on each of its items: an order with three items and 50 withheld yields 50 three times.
// The caller has to take it once per NUMERO, which the ordering helps by keeping an order's items
// together.
std::vector<OtraOrden> ConsultasRetenciones::LeeRetOp(const QString &proveedor, const QDate &desde,
                                                      const QDate &hasta, const QString &codRet,
                                                      const QString &excluida)
{
    QString sentencia = QStringLiteral(
        "SELECT OPCABEZA.RETENCION, OPCABEZA.NUMERO, OPITEMS.BASEIMP, OPITEMS.MONEDA FROM "
        "OPCABEZA, OPITEMS WHERE OPCABEZA.PROVEEDOR = OPITEMS.PROVEEDOR AND OPCABEZA.NUMERO = "
        "OPITEMS.NUMERO AND OPCABEZA.PROVEEDOR = ? AND OPCABEZA.FECEMISION >= ? AND "
        "OPCABEZA.FECEMISION < ? AND OPCABEZA.RETGAN = ?");
    QVariantList valores{txt(proveedor), desde, hasta, txt(codRet)};
    // A blank number means there is no order to leave out, so the condition is not added.
    if (!excluida.trimmed().isEmpty()) {
        sentencia += QStringLiteral(" AND OPCABEZA.NUMERO <> ?");
        valores << txt(excluida);
    }
    sentencia += QStringLiteral(" ORDER BY OPCABEZA.PROVEEDOR, OPCABEZA.NUMERO, OPITEMS.ITEM");
    Recordset rst;
    std::vector<OtraOrden> filas;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, m_cn.TipoDeCursor,
                                    m_cn.UbicacionCursor, m_cn);
    for (; !rst.Eof(); rst.MoveNext())
        filas.push_back({rst.Texto(QStringLiteral("NUMERO")).trimmed(), num(rst, "RETENCION"),
                         num(rst, "BASEIMP"), rst.Texto(QStringLiteral("MONEDA")).trimmed()});
    return filas;
}

// Both ends of the range are included here, unlike in LeeRet and LeeRetOp. Amounts are multiplied
// by SIGNO before adding, so 1000 with sign 1 and 200 with sign -1 give 800.
double ConsultasRetenciones::CalculoAcumuladoAnual(const QString &proveedor, const QDate &desde,
                                                   const QDate &hasta)
{
    // This is SQL text joining each voucher's code to its table row, so the prefix carries its own
    // quotes and nothing is bound. It builds the same key that claseDe looks up, SI121 followed by
    // the code.
    const QString clave = RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                         QStringLiteral("CTAPROCOMP.CODIGO"));
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT SUM(CTAPROCOMP.TOTALML * CTAPROCOMP.SIGNO) AS TOTAL FROM "
                           "CTAPROCOMP, TABLAS WHERE CTAPROCOMP.PROVEEDOR = ? AND "
                           "CTAPROCOMP.FECCONTAB >= ? AND CTAPROCOMP.FECCONTAB <= ? AND "
                           "TABLAS.CLAVE = ") +
                clave + QStringLiteral(" AND TABLAS.ALFA05 = 'S' AND TABLAS.ALFA11 IN ('+','-')"),
            {txt(proveedor), desde, hasta}, m_cn.TipoDeCursor, m_cn.UbicacionCursor, m_cn) == 0)
        return 0;
    return num(rst, "TOTAL");
}

// Gives one total per withholding code for the calendar year, over type "S" rows only. For 2024
// the range runs from 1 January 2024 up to, but not including, 1 January 2025.
std::vector<GrupoConstruccion>
ConsultasRetenciones::CalculoAcumuladoAnualConst(const QString &proveedor, int anio)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CODRET, SUM(IMPABONADO) AS PAGADO, SUM(IMPRETEN) AS RETENIDO, "
                       "SUM(IMPSUJRET) AS SUJETO FROM RETENCIO WHERE TIPO = 'S' AND "
                       "PROVEEDOR = ? AND FECRETEN >= ? AND FECRETEN < ? AND FECANULACION IS "
                       "NULL GROUP BY CODRET ORDER BY CODRET"),
        {txt(proveedor), QDate(anio, 1, 1), QDate(anio + 1, 1, 1)}, m_cn.TipoDeCursor,
        m_cn.UbicacionCursor, m_cn);
    std::vector<GrupoConstruccion> grupos;
    for (; !rst.Eof(); rst.MoveNext())
        grupos.push_back({rst.Texto(QStringLiteral("CODRET")).trimmed(), num(rst, "PAGADO"),
                          num(rst, "RETENIDO"), num(rst, "SUJETO")});
    return grupos;
}

// Keeps each class it has looked up, blank ones included, because a payment can name the same code
// many times. A change to the table is therefore not seen by an object that has already read that
// code.
QString ConsultasRetenciones::claseDe(const QString &codigo)
{
    const auto i = m_clases.find(codigo);
    if (i != m_clases.end())
        return i->second;
    const QString clase =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo).mid(15, 2).trimmed();
    m_clases.emplace(codigo, clase);
    return clase;
}

std::optional<ComprobanteCuenta> ConsultasRetenciones::leoComprobante(const QString &proveedor,
                                                                      const QString &nroInterno,
                                                                      const QString &codigo)
{
    Recordset rst;
    // No matching row gives nullopt, which callers must tell apart from a voucher whose amounts
    // are all 0.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT GRAVT1ML, GRAVGANML, NOGRAVT1ML, IVAT1ML, TOTALML, TOTALME, "
                           "SIGNO, RETSERV, RETSERVPOR, RETLIMP, RETLIMPPOR, LETRA, CODRETGAN, "
                           "CONDCOMPRA, FECANULACION FROM CTAPROCOMP WHERE PROVEEDOR = ? AND "
                           "NROINTERNO = ? AND CODIGO = ?"),
            {txt(proveedor), txt(nroInterno), txt(codigo)}, m_cn.TipoDeCursor, m_cn.UbicacionCursor,
            m_cn) == 0)
        return std::nullopt;
    ComprobanteCuenta c;
    c.GRAVT1ML = num(rst, "GRAVT1ML");
    c.GRAVGANML = num(rst, "GRAVGANML");
    c.NOGRAVT1ML = num(rst, "NOGRAVT1ML");
    c.IVAT1ML = num(rst, "IVAT1ML");
    c.TOTALML = num(rst, "TOTALML");
    c.TOTALME = num(rst, "TOTALME");
    c.SIGNO = num(rst, "SIGNO");
    c.RETSERV = num(rst, "RETSERV");
    c.RETSERVPOR = num(rst, "RETSERVPOR");
    c.RETLIMP = num(rst, "RETLIMP");
    c.RETLIMPPOR = num(rst, "RETLIMPPOR");
    c.LETRA = rst.Texto(QStringLiteral("LETRA")).trimmed();
    c.CODRETGAN = rst.Texto(QStringLiteral("CODRETGAN")).trimmed();
    // An annulled voucher is still returned, only marked, so whoever uses it has to test this
    // flag.
    c.anulado = !rst.Fields(QStringLiteral("FECANULACION")).isNull();
    c.clase = claseDe(codigo);
    const QString condicion = rst.Texto(QStringLiteral("CONDCOMPRA")).trimmed();
    // Without a purchase condition there is no row to look up and `contado` keeps its default.
    // Otherwise it is true only when the character at index 38 of the condition's row is "S".
    if (!condicion.isEmpty())
        c.contado =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + condicion).mid(38, 1) == u"S";
    return c;
}

void ConsultasRetenciones::LeoCuenta(const QString &proveedor, RenglonPago &renglon)
{
    // Both results are cleared before anything else, so a line that is reused, or one paid on
    // account, keeps nothing from an earlier reading.
    renglon.aplicaciones.clear();
    renglon.propio = std::nullopt;
    if (renglon.EnCuenta())
        return;
    renglon.propio = leoComprobante(proveedor, renglon.nroInterno, renglon.codigo);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT APLICADO, CODAPLICAD, NROINTERNO, TOTALML FROM CTAPRO WHERE "
                       "PROVEEDOR = ? AND CABEZA = ? AND CODCABEZA = ? ORDER BY PROVEEDOR, "
                       "CABEZA, CODCABEZA, APLICADO, CODAPLICAD"),
        {txt(proveedor), txt(renglon.nroInterno), txt(renglon.codigo)}, m_cn.TipoDeCursor,
        m_cn.UbicacionCursor, m_cn);
    // Holds the internal number beside the application until its voucher is read, since Aplicacion
    // is built here without it.
    struct Fila
    {
        Aplicacion aplicacion;
        QString nroInterno;
    };
    std::vector<Fila> filas;
    for (; !rst.Eof(); rst.MoveNext())
        filas.push_back(
            {{rst.Texto(QStringLiteral("APLICADO")).trimmed(),
              rst.Texto(QStringLiteral("CODAPLICAD")).trimmed(), num(rst, "TOTALML"), std::nullopt},
             rst.Texto(QStringLiteral("NROINTERNO")).trimmed()});
    // All rows are gathered and the recordset closed before the loop below opens one query per
    // application, so no query runs inside another.
    rst.Close();
    for (Fila &f : filas) {
        // The voucher is found by the row's NROINTERNO together with CODAPLICAD. When it is
        // missing, the application is still added, without a voucher.
        f.aplicacion.comprobante = leoComprobante(proveedor, f.nroInterno, f.aplicacion.codAplicad);
        renglon.aplicaciones.push_back(std::move(f.aplicacion));
    }
}

std::optional<RegimenComprobante> ConsultasRetenciones::LeoRegimen(int familia,
                                                                   const QString &codigo)
{
    // The key is "SI", the family, a "1" and the code: family 48 with code "01" asks for
    // "SI48101".
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI%1").arg(familia) +
                                                         QLatin1Char('1') + codigo);
    if (fila.isEmpty())
        return std::nullopt;
    return RegimenComprobante{numeroDeFila(fila, 1, 15), numeroDeFila(fila, 16, 5),
                              fila.mid(25, 1).trimmed(), fila.mid(60, 3).trimmed()};
}

// The result carries the trimmed jurisdiction and code even when no regime is found, so a caller
// can still tell which one was asked for.
RegimenIIBB ConsultasRetenciones::LeoRegimenIIBB(const QString &jurisdiccion, const QString &codigo)
{
    RegimenIIBB r;
    r.jurisdiccion = jurisdiccion.trimmed();
    r.codigo = codigo.trimmed();
    // Activo() is asked only after both codes are trimmed, so codes made of blanks are judged as
    // empty.
    if (!r.Activo())
        return r;
    RutinasSarvel::RetencionesIIBB leidas;
    QString funcion;
    RutinasSarvel::LeoRetencionIIBB(r.jurisdiccion + r.codigo, leidas, 0, funcion);
    // This guards the reads of element 0 below, which need at least one regime to have been
    // loaded.
    if (leidas.importes.empty())
        return r;
    for (std::size_t k = 0; k < std::size_t(kPasosIIBB); ++k) {
        r.importes[k] = leidas.importes[0][k];
        r.tasas[k] = leidas.tasas[0][k];
    }
    r.minimoBase = leidas.minimo1[0];
    r.minimoRetencion = leidas.minimo2[0];
    r.baseCalculo = leidas.marca60[0].trimmed();
    r.formaCalculo = leidas.marca62[0].trimmed();
    r.nombre = funcion.left(15).trimmed();
    return r;
}

QString ConsultasRetenciones::CondicionRegistro(const QString &tipo, const QString &desdeProveedor,
                                                const QString &hastaProveedor, const QDate &desde,
                                                const QDate &hasta, const QString &jurisdiccion,
                                                QVariantList &valores)
{
    // The type's value goes in first because RangoCodigos::Condicion receives the same list and
    // its text follows the type's in the statement.
    valores << RutinasBaseDatos::ValorTexto(tipo);
    const QString porTipo = QStringLiteral(" WHERE TIPO = ?");
    QString where =
        porTipo + RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("PROVEEDOR"),
                                          desdeProveedor, hastaProveedor, valores, porTipo);
    where += QStringLiteral(" AND FECRETEN >= ? AND FECRETEN <= ? AND FECANULACION IS NULL");
    // Both dates are included here, so a single day is asked for by passing it twice.
    valores << desde << hasta;
    // The jurisdiction is ignored for every other type, whatever the caller passes.
    if (tipo == u"B") {
        where += QStringLiteral(" AND JURISDICCION = ?");
        valores << RutinasBaseDatos::ValorTexto(jurisdiccion);
    }
    return where;
}
