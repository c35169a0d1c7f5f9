/*
 * Lists the open documents of a customer's account, checks that a chosen one may go on a receipt,
 * and works out the rate and amount to put against it. The request is first copied out of the
 * shared parameter arrays into a Pedido, which most of the later steps take whole. The list, the
 * read of one document and the final acceptance build their queries on the same account
 * conditions, so a document must meet them again at each read. Refusals come back as a message,
 * and a value that cannot be given as an empty optional.
 */
#include "ComprobanteACobrar.h"

#include "ClsCuentaCorriente.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasGeneralesRedondeo.h"

namespace ComprobanteACobrar {

namespace {

const QString kCuentaCliente = QStringLiteral("CTACLI");

// The conditions every read of the account shares: the holder, head rows with a balance, the
// typed customer when another holds the account, the collector when receipts are limited.
QString condicionesCuenta(const Pedido &p, QVariantList &valores)
{
    // Every column carries its CTACLI prefix because two of the callers join CTACLICOMP, which has
    // a CLIENTE column too.
    QString w =
        QStringLiteral("CTACLI.CLIENTE=? AND CTACLI.APLICADO=? AND ") +
        ClsCtacli::CondicionSaldoAbierto(DatosGenerales.DecimalImporte, QStringLiteral("CTACLI."));
    // Values are bound by position, so they are appended in the order of their question marks. A
    // caller puts its own conditions after this text and its own values after these; swapping
    // either would bind values to the wrong columns.
    valores << p.cuenta << kAnticipo;
    if (p.clienteReal.trimmed() != p.cuenta.trimmed()) {
        w += QStringLiteral(" AND CTACLI.NROREALCLI=?");
        valores << p.clienteReal.trimmed();
    }
    if (ValidaCobrador()) {
        w += QStringLiteral(" AND CTACLI.VENDEDOR=?");
        valores << p.cobrador;
    }
    return w;
}

// Positions count from 1 and an "S" bars the action. A string shorter than the position yields an
// empty piece, so the action is not barred.
bool barrada(const QString &opciones, int posicion)
{
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

} // namespace

// The slots are a positional contract with whoever fills the arrays: moving an index here without
// moving it there mixes up fields silently. Texts are trimmed so that later comparisons with codes
// such as "RR", "S" or "E" are exact.
Pedido Pedido::DeParametros(const QString &modo)
{
    const auto &t = RutinasGenerales::ParametrosTexto;
    const auto &n = RutinasGenerales::ParametrosNumero;
    Pedido p;
    p.codigo = t[0].trimmed();
    p.nombreCodigo = t[1].trimmed();
    p.sucursal = t[2].trimmed();
    p.numero = t[3].trimmed();
    p.moneda = t[4].trimmed();
    p.codCabeza = t[5].trimmed();
    p.nroReal = t[6].trimmed();
    p.monedaOrig = t[7].trimmed();
    p.vencimiento = t[8].trimmed();
    p.emision = t[9].trimmed();
    p.comisionCodigo = t[10].trimmed();
    p.comisionCobrador = t[11].trimmed();
    p.modoNota = t[12].trimmed();
    p.porcentaje = t[13].trimmed();
    p.codigoNota = t[14].trimmed();
    p.difCambio = t[15].trimmed();
    p.cobrador = t[16].trimmed();
    p.tipoRecibo = t[18].trimmed();
    p.cuenta = t[19].trimmed();
    p.clienteReal = t[20].trimmed();
    p.importe = n[0];
    p.importeSinImpuestos = n[8];
    p.cotizacion = n[9];
    p.cotizacionRecibo = n[20];
    p.saldoRecibo = n[21];
    p.cambio = modo == QLatin1String("M");
    return p;
}

bool ValidaCobrador()
{
    return DatosGenerales.ValidarCobrador == QLatin1String("S");
}

Sentencia Grilla(const Pedido &p, bool porFecha)
{
    Sentencia s;
    s.select = QStringLiteral("SELECT CTACLI.CABEZA,CTACLI.CODCABEZA,CTACLI.LETRA,CTACLI.NROREAL,"
                              "CTACLI.CONDCOMPRA,CTACLI.MONEDAORIG,CTACLI.FECEMISION,"
                              "CTACLI.FECVENC,CTACLI.VENDEDOR,CTACLI.TOTALML,CTACLI.SALDOML,"
                              "CTACLI.TOTALME,CTACLI.SALDOME,CTACLI.COTIZACION,CTACLI.REFERENCIA,"
                              "CTACLI.NROINTERNO,CTACLI.CODAPLICAD FROM CTACLI,CTACLICOMP");
    // Building the conditions also fills the statement's values. The select ends and this text
    // begins without a blank, so one is needed between them when they are joined; the order clause
    // brings its own. The NULL test is needed because in SQL NULL<>'G' is not true, and rows
    // without a state would drop out of the list.
    s.where = QStringLiteral("WHERE ") + condicionesCuenta(p, s.valores) +
              QStringLiteral(" AND CTACLI.CLIENTE=CTACLICOMP.CLIENTE AND "
                             "CTACLI.NROINTERNO=CTACLICOMP.NROINTERNO AND "
                             "CTACLI.CODAPLICAD=CTACLICOMP.CODIGO AND ") +
              (p.tipoRecibo == QLatin1String("RR")
                   ? QStringLiteral("CTACLICOMP.ESTADOFC='G'")
                   : QStringLiteral("(CTACLICOMP.ESTADOFC<>'G' OR CTACLICOMP.ESTADOFC IS NULL)"));
    s.orden = porFecha ? QStringLiteral(" ORDER BY CTACLI.FECEMISION,CTACLI.CABEZA,"
                                        "CTACLI.CODCABEZA,CTACLI.APLICADO,CTACLI.CODAPLICAD")
                       : QStringLiteral(" ORDER BY CTACLI.CABEZA,CTACLI.CODCABEZA,"
                                        "CTACLI.APLICADO,CTACLI.CODAPLICAD");
    return s;
}

// Several rows may share one CABEZA; the first by CODCABEZA is the one returned. The holder, open
// balance and collector conditions apply here too, so a document outside them is not found even if
// its number exists.
std::optional<Comprobante> LeoComprobante(const Pedido &p, const QString &cabeza)
{
    QVariantList valores;
    const QString where = condicionesCuenta(p, valores);
    valores << cabeza;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT CABEZA,CODCABEZA,NROREAL,MONEDAORIG,SALDOML,SALDOME,COTIZACION,"
                           "VENDEDOR FROM CTACLI WHERE ") +
                where + QStringLiteral(" AND CTACLI.CABEZA=? ORDER BY CODCABEZA"),
            valores))
        return std::nullopt;
    Comprobante c;
    c.cabeza = rst.Texto(QStringLiteral("CABEZA"));
    c.codCabeza = rst.Texto(QStringLiteral("CODCABEZA")).trimmed();
    c.nroReal = rst.Texto(QStringLiteral("NROREAL"));
    c.moneda = rst.Texto(QStringLiteral("MONEDAORIG")).trimmed();
    c.vendedor = rst.Texto(QStringLiteral("VENDEDOR")).trimmed();
    c.saldoML = rst.Fields(QStringLiteral("SALDOML")).toDouble();
    c.saldoME = rst.Fields(QStringLiteral("SALDOME")).toDouble();
    c.cotizacion = rst.Fields(QStringLiteral("COTIZACION")).toDouble();
    return c;
}

// Keeps the document's rate while it lies within the band around the receipt's, limits included;
// otherwise the receipt's rate replaces it. With a receipt rate of 1000, MPVNCR 2 and MPVNDR 3 the
// band is 980 to 1030: 1025 stays, 1040 becomes 1000.
double CotizacionTolerada(double recibo, double cotizacionComprobante)
{
    const double desde =
        RutinasGenerales::RedondeoDecimales(recibo * (1 - DatosGenerales.MPVNCR / 100), 4);
    const double hasta =
        RutinasGenerales::RedondeoDecimales(recibo * (1 + DatosGenerales.MPVNDR / 100), 4);
    return desde <= cotizacionComprobante && cotizacionComprobante <= hasta ? cotizacionComprobante
                                                                            : recibo;
}

double RecalculoCotizacion(const Pedido &p, const QString &cabeza, double cotizacionComprobante)
{
    // An advance has no document rate to compare with, so it keeps the request's rate, as does any
    // request not marked for exchange differences.
    if (p.difCambio != QLatin1String("S") || cabeza == kAnticipo)
        return p.cotizacion;
    return CotizacionTolerada(p.cotizacionRecibo, cotizacionComprobante);
}

// The balance is rounded before the discount as well as after it, so the percentage works on a
// balance in its currency's decimals. A foreign balance of 33.33 at 10 percent gives 29.997, hence
// 30.00.
double ImporteConDescuento(const Comprobante &c, double porcentaje)
{
    const double factor = 1 - porcentaje / 100;
    if (c.moneda == QLatin1String("E"))
        return RutinasGenerales::RedondeoDosDecimales(
            RutinasGenerales::RedondeoDosDecimales(c.saldoME) * factor);
    return RutinasGenerales::RedondeoImportes(RutinasGenerales::RedondeoImportes(c.saldoML) *
                                              factor);
}

// An empty message means accepted. The checks run in order and the first that fails gives the
// message; the dates and the code's name are filled only for an accepted document.
Aceptacion Acepto(const Pedido &p, const QString &cabeza, const QString &codCabeza,
                  const QString &opciones)
{
    Aceptacion a;
    const QString sinPermiso = QStringLiteral("Consulte con el ADMINISTRADOR.");
    // An advance is not looked up in the account: it is decided here, and when allowed it returns
    // with everything empty.
    if (cabeza == kAnticipo) {
        if (p.tipoRecibo == QLatin1String("RR"))
            a.mensaje = QStringLiteral(
                "No se pueden ingresar Anticipos en un Recibo de Factura de Crédito.");
        else if (barrada(opciones, 3))
            a.mensaje =
                QStringLiteral("Ud. no está habilitado para ingresar anticipos.\n") + sinPermiso;
        return a;
    }
    // Read again as it stands now: another workstation may have collected it meanwhile.
    QVariantList valores;
    const QString where = condicionesCuenta(p, valores);
    // The code is bound twice, to CODCABEZA and CODAPLICAD, and once more inside the TABLAS key.
    // As the tables are joined by equality, a code without its "SI121" row finds nothing and gets
    // the same message as a document without balance.
    valores << cabeza << codCabeza << codCabeza << QString(QStringLiteral("SI121") + codCabeza);
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT CTACLICOMP.ESTADOFC,CTACLI.FECVENC,CTACLI.FECEMISION,"
                           "CTACLI.VENDEDOR,TABLAS.ALFA01,TABLAS.ALFA02 FROM CTACLI,CTACLICOMP,"
                           "TABLAS WHERE ") +
                where +
                QStringLiteral(" AND CTACLI.CABEZA=? AND CTACLI.CODCABEZA=? AND "
                               "CTACLI.CODAPLICAD=? AND TABLAS.CLAVE=? AND "
                               "CTACLICOMP.CLIENTE=CTACLI.CLIENTE AND "
                               "CTACLICOMP.NROINTERNO=CTACLI.NROINTERNO AND "
                               "CTACLICOMP.CODIGO=CTACLI.CODAPLICAD"),
            valores)) {
        a.mensaje = QStringLiteral("No existe el comprobante seleccionado o no tiene saldo.");
        return a;
    }
    const QString estado = rst.Texto(QStringLiteral("ESTADOFC")).trimmed();
    if (barrada(opciones, 8) &&
        rst.Texto(QStringLiteral("ALFA02")).trimmed() == QLatin1String("RC"))
        a.mensaje =
            QStringLiteral("Ud. no está habilitado para cancelar anticipos.\n") + sinPermiso;
    else if (ValidaCobrador() &&
             rst.Texto(QStringLiteral("VENDEDOR")).trimmed() != p.cobrador.trimmed())
        a.mensaje = QStringLiteral("La Factura seleccionada corresponde a un Vendedor diferente "
                                   "al Cobrador seleccionado.");
    else if (p.tipoRecibo != QLatin1String("RR") && estado == QLatin1String("G"))
        a.mensaje = QStringLiteral("La Factura seleccionada debe ser cancelada con un Recibo de "
                                   "Factura de Crédito.");
    else if (p.tipoRecibo == QLatin1String("RR") && estado != QLatin1String("G"))
        a.mensaje = QStringLiteral("La Factura seleccionada no genero Facturas de Crédito.");
    if (!a.mensaje.isEmpty())
        return a;
    a.vencimiento =
        rst.Fields(QStringLiteral("FECVENC")).toDate().toString(QStringLiteral("yyyyMMdd"));
    a.emision =
        rst.Fields(QStringLiteral("FECEMISION")).toDate().toString(QStringLiteral("yyyyMMdd"));
    a.nombreCodigo = rst.Texto(QStringLiteral("ALFA01")).trimmed();
    return a;
}

// A negative receipt balance suggests the amount that brings it to zero, whatever the current
// amount: -1000 at a rate of 500 suggests 2 in foreign currency. Otherwise there is a suggestion
// only when an existing line is being changed.
std::optional<double> Sugerencia(const Pedido &p, const QString &moneda, double importeActual,
                                 double cotizacion)
{
    using RutinasGenerales::RedondeoDosDecimales;
    using RutinasGenerales::RedondeoImportes;
    const double b = p.saldoRecibo;
    const bool extranjero = moneda == QLatin1String("E");
    if (b < 0) {
        if (!extranjero)
            return qAbs(b);
        if (cotizacion == 0)
            return std::nullopt;
        return RedondeoImportes(qAbs(b / cotizacion));
    }
    if (!p.cambio)
        return std::nullopt;
    if (!extranjero)
        return RedondeoImportes(qAbs(b - importeActual));
    if (cotizacion == 0)
        return std::nullopt;
    // The balance is in local currency and the current amount in the document's, so the amount is
    // converted before subtracting and the difference converted back. Balance 300, amount 2 and
    // rate 200 give 300 - 400 = -100, hence 0.50.
    const double d = RedondeoImportes(b - importeActual * cotizacion);
    return RedondeoDosDecimales(qAbs(d) / cotizacion);
}

} // namespace ComprobanteACobrar
