/*
 * Keeps the state of one receipt while it is entered: the customer, the receipt code, and the
 * matrices of vouchers, values, account entries and retentions. LeoCliente and LeoCodMovimiento
 * fill the fields that the loaders and checks rely on, so they come first. The loaders turn
 * account rows and credit invoices into matrix rows, LabelsTotales adds the matrices up into the
 * balance still to assign, and the Verifica methods decide whether the receipt can stand.
 * Vouchers, values and account entries are packed from row 0 and their scans stop at the first
 * empty row, so a gap would hide what follows it. Retentions may have gaps and are scanned to the
 * end.
 */
#include "SesionRecibo.h"

#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ComprobanteACobrar.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasDorselEntidades.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QtMath>

namespace {

// A text of the coded table's FUNCION, 1-based positions.
QString posicionRecibo(const QString &funcion, int desde, int largo)
{
    // QString::mid counts from 0, hence the subtraction: position 16 with length 2 takes indexes
    // 15 and 16. Past the end of the text it gives an empty string.
    return funcion.mid(desde - 1, largo);
}

QString corto(const QString &numero)
{
    return RutinasDorsel::FormateoNumeroCorto(numero, DatosGenerales.PAIS);
}

void informoRecibo(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

QString formatoMoneda(const QString &moneda)
{
    // "E" marks an amount in foreign currency, which has its own display format; any other code
    // takes the local one.
    return moneda == QLatin1String("E") ? DatosGenerales.FormatoImportes2
                                        : DatosGenerales.FormatoImportes;
}

double numeroCelda(const QString &texto)
{
    return RutinasGenerales::ConviertoNumero(texto);
}

// Values are summed as the amount fields keep them, at four decimals.
double cuatroDecimales(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, 4);
}

} // namespace

SesionRecibo::SesionRecibo()
{
    // The matrices need their dimensions before anything reads a cell.
    Limpio();
}

int SesionRecibo::FilasRetenciones()
{
    // The retention matrix changes size with the country setting, which is why loops over it ask
    // for Filas() and do not use kFilas.
    return DatosGenerales.PAIS.trimmed().isEmpty() ? 31 : 11;
}

void SesionRecibo::Limpio()
{
    // Resets what belongs to the entry itself. The customer, the receipt code and the exchange
    // rates are not touched here.
    MatrizValores.Redimensiono(kFilas, 20);
    MatrizComprobantes.Redimensiono(kFilas, 6);
    MatrizDatosComprobantes.Redimensiono(kFilas, kColumnasDatos);
    MatrizImputaciones.Redimensiono(kFilas, 8);
    MatrizRetenciones.Redimensiono(FilasRetenciones(), 8);
    SaldoRecibo = TotalAplicadoML = TotalAplicadoME = ComisionTarjetas = 0;
    FacturaRecibo.clear();
    CodigoFacturaRecibo.clear();
    Referencia.clear();
}

bool SesionRecibo::barrada(int posicion) const
{
    // Positions count from 1. A text shorter than the position yields an empty piece, which is not
    // "S", so the option counts as not barred.
    return OpcionesUsuario.mid(posicion - 1, 1) == QLatin1String("S");
}

bool SesionRecibo::LeoCodMovimiento(const QString &codigo)
{
    // Cleared before the lookup, so a blank or unknown code leaves no fields of the previous one
    // behind.
    CodigoRecibo = {};
    const QString clave = codigo.trimmed();
    if (clave.isEmpty())
        return Encontrado = false;
    QString f;
    RutinasSarvel::LeoCodigoComprobante(clave, f);
    if (f.isEmpty())
        return Encontrado = false;
    // The padding gives the pieces kept untrimmed their full width: on a short row `tipo` is two
    // blanks, not an empty text.
    f = f.leftJustified(100, QLatin1Char(' '));
    Codigo &c = CodigoRecibo;
    c.codigo = clave;
    c.nombre = posicionRecibo(f, 1, 15).trimmed();
    c.tipo = posicionRecibo(f, 16, 2);
    c.casilla = posicionRecibo(f, 19, 1);
    c.formato = posicionRecibo(f, 21, 1).trimmed();
    c.subdiario = posicionRecibo(f, 26, 1).trimmed();
    c.comisionVentas = posicionRecibo(f, 27, 1).trimmed();
    c.comisionCobranza = posicionRecibo(f, 28, 1).trimmed();
    c.opcionMoneda = posicionRecibo(f, 48, 1).trimmed();
    c.sinIva = posicionRecibo(f, 49, 1).trimmed();
    c.opcionFondos = posicionRecibo(f, 50, 1).trimmed();
    // From here on Q behaves as F, so later tests of the funds option need to know one letter
    // less.
    if (c.opcionFondos == QLatin1String("Q"))
        c.opcionFondos = QStringLiteral("F");
    c.signo = posicionRecibo(f, 60, 1).trimmed();
    c.concepto = posicionRecibo(f, 83, 3).trimmed();
    return Encontrado = true;
}

// `codigo` goes in as typed and comes back as the customer's own number. On a false result the
// fields still hold the customer read before, so the caller has to test it.
bool SesionRecibo::LeoCliente(QString &codigo, bool mensaje)
{
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    if (codigo.trimmed().isEmpty() || !RutinasDorsel::BuscoCodigoEntidad(cliente, codigo, mensaje))
        return Encontrado = false;
    NombreCliente = cliente.RAZONSOC().trimmed();
    ClienteReal = cliente.NUMERO().trimmed();
    const QString cuenta = cliente.NUMCTACTE().trimmed();
    // A customer with no separate account number uses its own. When the two differ, the account is
    // shared, and the queries go by ClienteCuenta.
    ClienteCuenta = cuenta.isEmpty() ? ClienteReal : cuenta;
    Provincia = cliente.PROVINCIA().trimmed();
    QString fila;
    RutinasSarvel::LeoProvincia(Provincia, NombreProvincia, fila);
    QString letra;
    RutinasSarvel::NombresImpuesto nombres;
    RutinasSarvel::FactoresImpuesto factores;
    QString impuesto;
    RutinasSarvel::LeoImpuesto(QStringLiteral("C") + cliente.IMPUESTO().trimmed(), letra, nombres,
                               factores, false, impuesto);
    LetraCliente = letra.trimmed();
    // Read from the tax row that LeoImpuesto has just returned in `impuesto`, so this has to come
    // after that call.
    CondicionAfip = posicionRecibo(impuesto, 16, 2);
    DifCambio = cliente.DIFCAMBIO().trimmed();
    CobradorCliente = cliente.COBRADOR().trimmed();
    MailRecibos = cliente.LeerEmail(QStringLiteral("RC"));
    // The voucher addresses serve as a fallback, read when the customer has no receipt addresses.
    if (MailRecibos.trimmed().isEmpty())
        MailRecibos = cliente.LeerEmail(QStringLiteral("CO"));
    codigo = ClienteReal;
    return Encontrado = true;
}

double SesionRecibo::RecalculoCotizacion(double cotizacionComprobante) const
{
    // Without exchange differences the voucher's own rate is ignored and the receipt's applies.
    // With "S" the tolerance rule chooses between the two rates it is given.
    if (DifCambio != QLatin1String("S"))
        return Cotizacion;
    return ComprobanteACobrar::CotizacionTolerada(Cotizacion, cotizacionComprobante);
}

// Works out the amount to collect, the amount already assigned to means of payment, and the
// difference. It also resets and refills TotalAplicadoML, TotalAplicadoME, FacturaRecibo and
// SaldoRecibo, so it has to run again after a change to the matrices, the rates or the single
// amounts.
SesionRecibo::Totales SesionRecibo::LabelsTotales(const Efectivo &e)
{
    using RutinasGenerales::RedondeoDosDecimales;
    using RutinasGenerales::RedondeoImportes;
    double a = 0;
    TotalAplicadoML = TotalAplicadoME = 0;
    FacturaRecibo.clear();
    // An occasional receipt applies no vouchers: its amount comes from the account entries, and
    // the applied totals and FacturaRecibo stay empty.
    if (!Ocasional()) {
        for (int fila = 0; fila < kFilas && !MatrizComprobantes.Vacia(fila); ++fila) {
            const double x = numeroCelda(MatrizComprobantes(fila, CImporte));
            const double k = numeroCelda(MatrizDatosComprobantes(fila, DCotizacion));
            // The last voucher that is not an advance wins. VerificaFC compares the credit
            // invoices with this number.
            if (MatrizComprobantes(fila, CNumero) != kAnticipo)
                FacturaRecibo = MatrizComprobantes(fila, CNumero);
            // A local voucher of 1000 at rate 100 adds 1000 to the local total and 10 to the
            // foreign one. A foreign voucher of 50 at the same rate adds 5000 and 50.
            if (MatrizComprobantes(fila, CMoneda) != QLatin1String("E")) {
                a += x;
                TotalAplicadoML += x;
                // A voucher without a rate adds nothing to the foreign total, which also avoids
                // dividing by zero.
                if (k != 0)
                    TotalAplicadoME += RedondeoDosDecimales(x / k);
            } else {
                a += RedondeoImportes(x * k);
                TotalAplicadoML += RedondeoImportes(x * k);
                TotalAplicadoME += x;
            }
            a = RedondeoImportes(a);
            TotalAplicadoML = RedondeoImportes(TotalAplicadoML);
            TotalAplicadoME = RedondeoDosDecimales(TotalAplicadoME);
        }
        // What the customer withheld is not collected, so it lowers the amount due. The applied
        // totals are left before retentions.
        for (int fila = 0; fila < MatrizRetenciones.Filas(); ++fila)
            a = RedondeoImportes(a - numeroCelda(MatrizRetenciones(fila, RImporteML)));
    } else {
        for (int fila = 0; fila < kFilas && !MatrizImputaciones.Vacia(fila); ++fila) {
            const double x = numeroCelda(MatrizImputaciones(fila, IImporteML));
            // Debits lower the amount to collect and the rest raise it: a credit of 500 and a
            // debit of 120 leave 380.
            a += MatrizImputaciones(fila, ILado) == QLatin1String("D") ? -x : x;
        }
    }
    double v = 0;
    for (int fila = 0; fila < kFilas && !MatrizValores.Vacia(fila); ++fila)
        v = RedondeoImportes(v + numeroCelda(MatrizValores(fila, VImporteML)));
    // The foreign cash is rounded to four decimals before it joins the sum, and the sum once more.
    double c = cuatroDecimales(v + e.localML + cuatroDecimales(e.extranjeroME * Cotizacion));
    // The other currencies are quoted against the foreign one, so two rates apply: 100 units at
    // 1.10 and a rate of 1000 give 110000 in local currency.
    c += RedondeoImportes(e.moneda1 * CotizacionMoneda1 * Cotizacion);
    c += RedondeoImportes(e.moneda2 * CotizacionMoneda2 * Cotizacion);
    const double d = e.depositoExtranjero ? RedondeoImportes(e.deposito * Cotizacion) : e.deposito;
    Totales t;
    t.aCobrar = RedondeoImportes(a);
    t.asignado = RedondeoImportes(cuatroDecimales(d + c));
    // Positive while something is left to assign and negative when the means exceed the amount
    // due: 1000 to collect with 900 assigned leaves 100.
    SaldoRecibo = t.saldo = RedondeoImportes(t.aCobrar - t.asignado);
    return t;
}

double SesionRecibo::PropongoExtranjero(double saldo) const
{
    // Proposes the foreign amount that would cover the balance: 1000 at rate 300 gives 3.33.
    // Without a rate it proposes zero.
    return Cotizacion == 0 ? 0 : RutinasGenerales::RedondeoDosDecimales(saldo / Cotizacion);
}

double SesionRecibo::PropongoOtraMoneda(double saldo, double cotizacionMoneda) const
{
    // Both rates form the divisor, so either one missing means no proposal. With 1000 pending, a
    // currency rate of 1.10 and a rate of 100, the result is 1000 / 110 = 9.09.
    if (Cotizacion == 0 || cotizacionMoneda == 0)
        return 0;
    return RutinasGenerales::RedondeoDosDecimales(saldo / (cotizacionMoneda * Cotizacion));
}

void SesionRecibo::CalculoComisionTarjeta()
{
    // Started from zero on each call, so repeating the calculation does not add the commission
    // twice.
    ComisionTarjetas = 0;
    for (int fila = 0; fila < kFilas && !MatrizValores.Vacia(fila); ++fila) {
        // Only values of family SI34 with type T bear this commission; the others are passed over
        // without ending the scan.
        if (MatrizValores(fila, VFamilia) != QLatin1String("SI34") ||
            MatrizValores(fila, VTipo) != QLatin1String("T"))
            continue;
        const QString f =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + MatrizValores(fila, VCodigo));
        // The percentage sits in positions 19 to 25 of the card's table row, and a card without a
        // row counts as 0. A value of 1000 at 2.5 adds 25.
        const double porcentaje =
            f.isEmpty() ? 0 : RutinasGenerales::ConviertoNumeroPunto(posicionRecibo(f, 19, 7));
        ComisionTarjetas = RutinasGenerales::RedondeoImportes(
            ComisionTarjetas + numeroCelda(MatrizValores(fila, VImporteML)) * porcentaje / 100);
    }
}

// Returns the number of rows when none is free, so callers must compare the result with the limit
// before writing to it.
int SesionRecibo::PrimeraLibre(const ArregloLineas &arreglo, int columna)
{
    for (int fila = 0; fila < arreglo.Filas(); ++fila)
        if (arreglo(fila, columna).trimmed().isEmpty())
            return fila;
    return arreglo.Filas();
}

// `salvo` is a row left out of the search, so that a row being edited does not match itself. Code
// and number must both agree; -1 means no match.
int SesionRecibo::FilaComprobante(const QString &codigo, const QString &numero, int salvo) const
{
    for (int fila = 0; fila < kFilas && !MatrizComprobantes.Vacia(fila); ++fila)
        if (fila != salvo && MatrizComprobantes(fila, CCodigo) == codigo &&
            MatrizComprobantes(fila, CNumero) == numero)
            return fila;
    return -1;
}

QString SesionRecibo::TextoNota(const QString &modo, double porcentaje)
{
    // The percentage matters in mode P alone, where 5 is shown with two decimals and a percent
    // sign. Modes other than S and P read as no note.
    if (modo == QLatin1String("S"))
        return QStringLiteral("Según Saldo");
    if (modo == QLatin1String("P"))
        return RutinasGenerales::FormateoPatron(porcentaje, QStringLiteral("##0.00")) +
               QStringLiteral(" %");
    return QStringLiteral("No Generar");
}

// The result tells a loop whether to go on, not whether the voucher was added. A duplicate or a
// barred advance is reported and answers true; false means the matrix is full and the rest would
// not fit either.
bool SesionRecibo::AgregoDeCuenta(const Cuenta &c, const QString &titulo)
{
    const QString prefijo = QStringLiteral("El comprobante ") + corto(c.cabeza);
    if (FilaComprobante(c.codigo, c.cabeza) >= 0) {
        informoRecibo(prefijo + QStringLiteral(" ya se encuentra cargado."), titulo);
        return true;
    }
    const int fila = PrimeraLibre(MatrizComprobantes);
    if (fila >= kFilas) {
        // The limit names the last row index, as the receipts always have.
        informoRecibo(prefijo + QStringLiteral(" no se cargara porque excede el limite de ") +
                          QString::number(kUltimaFila) + QStringLiteral(" comprobantes."),
                      titulo);
        return false;
    }
    QString f;
    RutinasSarvel::LeoCodigoComprobante(c.codigo, f);
    // Type RC marks an advance, and the user's option 8 bars cancelling those.
    if (barrada(8) && posicionRecibo(f, 16, 2) == QLatin1String("RC")) {
        informoRecibo(prefijo + QStringLiteral(" es un anticipo, no se cargara.") +
                          QLatin1Char('\n') +
                          QStringLiteral("Ud. no está habilitado para cancelar anticipos.") +
                          QLatin1Char('\n') + QStringLiteral("Consulte con el ADMINISTRADOR."),
                      titulo);
        return true;
    }
    const bool extranjero = c.moneda == QLatin1String("E");
    MatrizComprobantes(fila, CCodigo) = c.codigo;
    MatrizComprobantes(fila, CNombre) = posicionRecibo(f, 1, 15).trimmed();
    MatrizComprobantes(fila, CNumero) = c.cabeza;
    MatrizComprobantes(fila, CMoneda) = c.moneda;
    // The proposed amount is the whole open balance, in the voucher's own currency.
    MatrizComprobantes(fila, CImporte) = RutinasGenerales::FormateoPatron(
        extranjero ? c.saldoME : c.saldoML, formatoMoneda(c.moneda));
    MatrizComprobantes(fila, CNota) = TextoNota(QStringLiteral("N"), 0);
    MatrizDatosComprobantes(fila, DCodigo) = c.codigo;
    MatrizDatosComprobantes(fila, DNroReal) = c.nroReal;
    MatrizDatosComprobantes(fila, DMonedaOrig) = c.moneda;
    MatrizDatosComprobantes(fila, DVencimiento) =
        c.vencimiento.toString(QStringLiteral("yyyyMMdd"));
    MatrizDatosComprobantes(fila, DEmision) = c.emision.toString(QStringLiteral("yyyyMMdd"));
    // Starts with no discount note, in step with the text put in CNota above; the percentage and
    // note code are cleared so that nothing from an earlier use of the row remains.
    MatrizDatosComprobantes(fila, DModoNota) = QStringLiteral("N");
    MatrizDatosComprobantes(fila, DPorcentaje).clear();
    MatrizDatosComprobantes(fila, DCodigoNota).clear();
    MatrizDatosComprobantes(fila, DCotizacion) =
        RutinasGenerales::TextoNumero(RecalculoCotizacion(c.cotizacion));
    // The balances as read, kept apart from the amount the user may change. The posting compares
    // them with the account to notice a voucher collected meanwhile.
    MatrizDatosComprobantes(fila, DSaldoML) = RutinasGenerales::TextoNumero(c.saldoML);
    MatrizDatosComprobantes(fila, DSaldoME) = RutinasGenerales::TextoNumero(c.saldoME);
    return true;
}

void SesionRecibo::AgregoCabezas(const QList<QPair<QString, QString>> &cabezas,
                                 const QString &titulo)
{
    for (const auto &[cabeza, codigo] : cabezas) {
        ClsCtacli ctacli;
        ctacli.setConexionActiva(Gestion());
        // A head row is the one applied to kAnticipo under its own code, hence the code given
        // twice. A voucher that cannot be read is skipped and the loop goes on.
        if (!ctacli.Leer(ClienteCuenta, cabeza, codigo, kAnticipo, codigo, false))
            continue;
        Cuenta c{.cabeza = cabeza,
                 .codigo = codigo,
                 .moneda = ctacli.MONEDAORIG().trimmed(),
                 .nroReal = ctacli.NroReal(),
                 .saldoML = ctacli.SALDOML(),
                 .saldoME = ctacli.SALDOME(),
                 .cotizacion = ctacli.Cotizacion(),
                 .vencimiento = ctacli.FECVENC(),
                 .emision = ctacli.FECEMISION()};
        if (!AgregoDeCuenta(c, titulo))
            return;
    }
}

void SesionRecibo::AgregoImpagos(const QString &titulo)
{
    // The placeholders are filled by position, so each condition added below must append its value
    // at the same step.
    QString sentencia =
        QStringLiteral("SELECT CABEZA,CODCABEZA,MONEDAORIG,SALDOML,SALDOME,NROREAL,FECVENC,"
                       "FECEMISION,COTIZACION FROM CTACLI WHERE CLIENTE=? AND APLICADO=? AND ") +
        ClsCtacli::CondicionSaldoAbierto(DatosGenerales.DecimalImporte);
    QVariantList valores{ClienteCuenta, kAnticipo};
    // Several customers can share one account; this keeps the list to the vouchers of the customer
    // being collected.
    if (ClienteReal != ClienteCuenta) {
        sentencia += QStringLiteral(" AND NROREALCLI=?");
        valores << ClienteReal;
    }
    // With this setting on, the list is limited to vouchers whose VENDEDOR is the receipt's
    // collector.
    if (DatosGenerales.ValidarCobrador == QLatin1String("S")) {
        sentencia += QStringLiteral(" AND VENDEDOR=?");
        valores << Cobrador;
    }
    // The order also decides which vouchers get in when there are more than the matrix holds.
    sentencia += QStringLiteral(" ORDER BY CABEZA,CODCABEZA");
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores))
        return;
    for (; !rst.Eof(); rst.MoveNext()) {
        Cuenta c{.cabeza = rst.Texto(QStringLiteral("CABEZA")),
                 .codigo = rst.Texto(QStringLiteral("CODCABEZA")),
                 .moneda = rst.Texto(QStringLiteral("MONEDAORIG")).trimmed(),
                 .nroReal = rst.Texto(QStringLiteral("NROREAL")),
                 .saldoML = rst.Fields(QStringLiteral("SALDOML")).toDouble(),
                 .saldoME = rst.Fields(QStringLiteral("SALDOME")).toDouble(),
                 .cotizacion = rst.Fields(QStringLiteral("COTIZACION")).toDouble(),
                 .vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate(),
                 .emision = rst.Fields(QStringLiteral("FECEMISION")).toDate()};
        if (!AgregoDeCuenta(c, titulo))
            return;
    }
}

// Code, number and branch identify a value; the bank is not compared. `salvo` leaves out the row
// being edited, and -1 means no match.
int SesionRecibo::FilaValor(const QString &codigo, const QString &numero, const QString &sucursal,
                            int salvo) const
{
    for (int fila = 0; fila < kFilas && !MatrizValores.Vacia(fila); ++fila)
        if (fila != salvo && MatrizValores(fila, VCodigo) == codigo &&
            MatrizValores(fila, VNumero) == numero && MatrizValores(fila, VSucursal) == sucursal)
            return fila;
    return -1;
}

void SesionRecibo::AgregoFacturasCredito(const QString &elegidas, const QString &titulo)
{
    // `elegidas` is a run of 14-character keys: two for the code, four for the branch and eight
    // for the number. "XX000100001234" gives XX, 0001 and 00001234. A shorter remainder at the end
    // is ignored.
    for (int i = 0; i + 14 <= elegidas.size(); i += 14) {
        const QString codigo = elegidas.mid(i, 2).trimmed();
        const QString sucursal = elegidas.mid(i + 2, 4);
        const QString numero = elegidas.mid(i + 6, 8);
        const QString prefijo = QStringLiteral("El medio de pago ") + codigo + QLatin1Char(' ') +
                                corto(sucursal + numero);
        if (FilaValor(codigo, numero, sucursal) >= 0) {
            informoRecibo(prefijo + QStringLiteral(" ya se encuentra cargado."), titulo);
            continue;
        }
        const int fila = PrimeraLibre(MatrizValores);
        if (fila >= kFilas) {
            informoRecibo(prefijo + QStringLiteral(" no se cargara porque excede el limite de ") +
                              QString::number(kUltimaFila) + QStringLiteral(" elementos."),
                          titulo);
            return;
        }
        Recordset rst;
        // Nothing has been written to the row yet, so when the invoice is not found the same row
        // is free for the next key.
        if (!RutinasBaseDatos::AbroRecordsetGestion(
                rst, QStringLiteral("SELECT * FROM FACCRED WHERE CLIENTE=? AND NUMERO=?"),
                QVariantList{ClienteCuenta, QString(sucursal + numero)}))
            continue;
        const auto fecha = [&rst](const char *columna) {
            return rst.Fields(QLatin1String(columna))
                .toDate()
                .toString(QStringLiteral("dd/MM/yyyy"));
        };
        const QString completo = rst.Texto(QStringLiteral("NUMERO"));
        ArregloLineas &v = MatrizValores;
        v(fila, VCodigo) = rst.Texto(QStringLiteral("CODIGO")).trimmed();
        // NUMERO holds branch and number together; the first four characters go to VSucursal and
        // the rest here.
        v(fila, VNumero) = v(fila, VTalon) = completo.mid(4);
        v(fila, VVencimiento) = fecha("FECVENC");
        v(fila, VBanco).clear();
        v(fila, VNombre) = QStringLiteral("FACTURA CREDITO");
        v(fila, VClearing) = QStringLiteral("01");
        v(fila, VMoneda) = rst.Texto(QStringLiteral("MONEDAORIG")).trimmed();
        v(fila, VImporteML) = RutinasGenerales::FormateoPatron(
            rst.Fields(QStringLiteral("TOTALML")).toDouble(), DatosGenerales.FormatoImportes);
        v(fila, VImporteME) = RutinasGenerales::FormateoPatron(
            rst.Fields(QStringLiteral("TOTALME")).toDouble(), DatosGenerales.FormatoImportes2);
        v(fila, VTipo).clear();
        v(fila, VProcedencia) = QStringLiteral("P");
        v(fila, VFamilia) = QStringLiteral("SI12");
        v(fila, VSucursal) = completo.left(4);
        v(fila, VFirmante).clear();
        v(fila, VCuitFirmante).clear();
        v(fila, VEmision) = fecha("FECEMISION");
        // The invoice this credit invoice belongs to, which VerificaFC later matches against the
        // one being collected.
        v(fila, VFactura) = rst.Texto(QStringLiteral("FACTURA")).trimmed();
        v(fila, VAutorizacion).clear();
        v(fila, VTarjeta).clear();
    }
}

int SesionRecibo::FilaRetencion(const QString &tipo, const QString &jurisdiccion,
                                const QString &certificado, int salvo) const
{
    // Blank rows are passed over rather than ending the search. Two retentions are the same when
    // type, jurisdiction and certificate all agree.
    for (int fila = 0; fila < MatrizRetenciones.Filas(); ++fila)
        if (fila != salvo && !MatrizRetenciones(fila, RTipo).trimmed().isEmpty() &&
            MatrizRetenciones(fila, RTipo) == tipo &&
            MatrizRetenciones(fila, RJurisdiccion) == jurisdiccion &&
            MatrizRetenciones(fila, RCertificado) == certificado)
            return fila;
    return -1;
}

// Answers true when the number is free. With `avisa` false it gives the same answer without a
// message.
bool SesionRecibo::VerificaDup(const QString &numero, const QString &titulo, bool avisa) const
{
    const QString interno = SucursalRecibo + numero;
    const QString codigo = CodigoRecibo.codigo;
    const QString usada = QStringLiteral(
        "No puede utilizar esta numeración ya que existen movimientos de Clientes con la misma.");
    for (int fila = 0; fila < kFilas && !MatrizComprobantes.Vacia(fila); ++fila) {
        ClsCtacli ctacli;
        ctacli.setConexionActiva(Gestion());
        const QString cabeza = MatrizComprobantes(fila, CNumero);
        const QString codigoFila = MatrizDatosComprobantes(fila, DCodigo);
        // An ordinary voucher would get an application row under its own head, so that key is
        // tested. An advance becomes a head itself, numbered as the receipt, and is looked up that
        // way.
        const bool existe =
            cabeza != kAnticipo
                ? ctacli.Existe(ClienteCuenta, cabeza, codigoFila, interno, codigo)
                : ctacli.Existe(ClienteCuenta, interno, MatrizComprobantes(fila, CCodigo),
                                kAnticipo, MatrizComprobantes(fila, CCodigo));
        if (existe) {
            if (avisa)
                informoRecibo(usada, titulo);
            return false;
        }
    }
    ClsCtaclicomp comprobante;
    comprobante.setConexionActiva(Gestion());
    // The receipt's own voucher row is tested apart, since it can exist even when none of the
    // application keys above does.
    if (comprobante.Existe(ClienteCuenta, interno, codigo)) {
        if (avisa)
            informoRecibo(usada, titulo);
        return false;
    }
    // The fund movements are consulted when the receipt code posts to them or the receipt is
    // occasional.
    if (!CodigoRecibo.posteaFondos() && !Ocasional())
        return true;
    Recordset rst;
    // Here a successful open means a movement was found. The issue date is part of the key, so the
    // answer holds for the current Emision and must be asked again if the date changes.
    if (RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral(
                "SELECT FECHA FROM MOVFDOSC WHERE FECHA=? AND CODIGO=? AND CASA=? AND NUMERO=?"),
            QVariantList{Emision, codigo, SucursalRecibo, numero})) {
        if (avisa)
            informoRecibo(QStringLiteral("No puede utilizar esta numeración ya que existen "
                                         "movimientos en Fondos con la misma."),
                          titulo);
        return false;
    }
    return true;
}

bool SesionRecibo::VerificaFC(const QString &titulo) const
{
    // The rules below bind type RR alone: exactly one voucher, no advance, and credit invoices
    // that belong to that voucher.
    if (CodigoRecibo.tipo != QLatin1String("RR"))
        return true;
    int usadas = 0;
    for (int fila = 0; fila < kFilas && !MatrizComprobantes.Vacia(fila); ++fila) {
        if (MatrizComprobantes(fila, CNumero) == kAnticipo) {
            informoRecibo(
                QStringLiteral("No puede ingresar un anticipo en el Recibo de Factura de Crédito."),
                titulo);
            return false;
        }
        ++usadas;
    }
    if (usadas == 0) {
        informoRecibo(QStringLiteral("No se ha ingresado ninguna Factura en el Recibo de Factura "
                                     "de Crédito."),
                      titulo);
        return false;
    }
    if (usadas > 1) {
        informoRecibo(QStringLiteral("No puede ingresar mas de una Factura en el Recibo de "
                                     "Factura de Crédito."),
                      titulo);
        return false;
    }
    for (int fila = 0; fila < kFilas && !MatrizValores.Vacia(fila); ++fila) {
        const QString factura = MatrizValores(fila, VFactura).trimmed();
        // Values without an invoice are accepted. FacturaRecibo must already be filled:
        // LabelsTotales puts the voucher's number there, while LeoFactura puts its real number.
        if (!factura.isEmpty() && factura != FacturaRecibo.trimmed()) {
            informoRecibo(QStringLiteral("Se han ingresado Facturas de Crédito que no "
                                         "corresponden a la Factura ") +
                              corto(FacturaRecibo) + QLatin1Char('.'),
                          titulo);
            return false;
        }
    }
    return true;
}

// On true, `comprobante` is left holding the voucher found, which is what LeoFactura reads
// afterwards. For types other than RR it is not touched.
bool SesionRecibo::FacturaCobrada(ClsCtaclicomp &comprobante) const
{
    if (CodigoRecibo.tipo != QLatin1String("RR"))
        return false;
    comprobante.setConexionActiva(Gestion());
    for (int fila = 0; fila < kFilas && !MatrizComprobantes.Vacia(fila); ++fila)
        if (comprobante.Leer(ClienteCuenta, MatrizComprobantes(fila, CNumero),
                             MatrizDatosComprobantes(fila, DCodigo), false))
            return true;
    return false;
}

void SesionRecibo::LeoFactura()
{
    // Both fields stay empty when there is no invoice to read. LabelsTotales rewrites
    // FacturaRecibo, so a later call to it replaces the real number set here.
    FacturaRecibo.clear();
    CodigoFacturaRecibo.clear();
    ClsCtaclicomp comprobante;
    if (FacturaCobrada(comprobante)) {
        FacturaRecibo = comprobante.NroReal();
        CodigoFacturaRecibo = comprobante.CODIGO();
    }
}

namespace RetencionSufrida {

void CompletoImportes(double &local, double &extranjero, double cotizacion)
{
    // Fills in the missing amount from the other: 1000 local at rate 250 gives 4.00 foreign, and 4
    // foreign gives 1000 local. When both were entered, neither is changed. Without a rate the
    // foreign amount stays at zero.
    if (extranjero == 0 && cotizacion != 0)
        extranjero = RutinasGenerales::RedondeoDosDecimales(local / cotizacion);
    if (local == 0)
        local = RutinasGenerales::RedondeoImportes(extranjero * cotizacion);
}

QString Regimen(const QString &texto)
{
    const QString r = texto.trimmed();
    // A blank stays blank instead of becoming "000". "7" becomes "007", and a text longer than
    // three characters is not cut.
    return r.isEmpty() ? r : r.rightJustified(3, QLatin1Char('0'));
}

} // namespace RetencionSufrida
