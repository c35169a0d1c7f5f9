/*
 * Takes a receipt from its last checks to its posting. Confirmo checks it, obtains its number,
 * works out totals and dates, prints it and then posts it in one transaction. From the printing
 * on, a copy is held in m_retenido: if the posting fails, the next Confirmo goes straight to
 * posting that copy, so the printed number and amounts stay the ones recorded. The copy is dropped
 * only after the commit, and the notes and the account summary follow it.
 */
#include "ConfirmacionRecibo.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <cmath>

namespace ConfirmacionDeRecibo {

namespace {

using Col = SesionRecibo;
using RutinasGenerales::RedondeoImportes;

double numeroConfirmacion(const QString &texto)
{
    return RutinasGenerales::ConviertoNumero(texto);
}

// A date as the whole days the weighted due date is worked out in.
qint64 serial(const QDate &fecha)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2.
    static const QDate cero(1899, 12, 30);
    return cero.daysTo(fecha);
}

} // namespace

// Returns a reference to one shared function, so that assigning to the result installs the
// summary. It starts empty, and Confirmo tests it before calling.
std::function<void(const ReciboAceptado &)> &ResumenDeCuentaPorMail()
{
    static std::function<void(const ReciboAceptado &)> resumen;
    return resumen;
}

// Must run before CalculoVencimiento, which divides by the totalAplicado set here.
void CalculoTotales(ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const SesionRecibo::Efectivo &e = r.efectivo;
    const double c = s.Cotizacion;
    const ArregloLineas &mc = s.MatrizComprobantes;
    const ArregloLineas &v = s.MatrizValores;
    double aplicado = 0;
    // The applied amount is the sum of the documents in local currency, up to the first empty row.
    // Rows marked "L" count as they are and the others at their own quotation: 100 in "L" plus 10
    // quoted at 950 give 9600.
    if (!s.Ocasional()) {
        for (int fila = 0; fila < SesionRecibo::kFilas && !mc.Vacia(fila); ++fila) {
            const double importe = numeroConfirmacion(mc(fila, Col::CImporte));
            const double factor = mc(fila, Col::CMoneda) == QLatin1String("L")
                                      ? 1
                                      : numeroConfirmacion(s.MatrizDatosComprobantes(
                                            fila, Col::DCotizacion));
            aplicado = RedondeoImportes(aplicado + importe * factor);
        }
    } else {
        // An occasional customer's applied total comes from what was paid: deposit, other means
        // and values.
        aplicado = RedondeoImportes(r.DepositoML() + r.OtrosMedios());
        for (int fila = 0; fila < SesionRecibo::kFilas && !v.Vacia(fila); ++fila)
            aplicado = RedondeoImportes(aplicado + numeroConfirmacion(v(fila, Col::VImporteML)));
    }
    r.totalAplicado = RedondeoImportes(aplicado);
    r.cantidadComprobantes = r.cantidadItems = 0;
    for (int fila = 0; fila < mc.Filas(); ++fila)
        r.cantidadComprobantes += mc.Vacia(fila) ? 0 : 1;
    double valores = 0;
    for (int fila = 0; fila < v.Filas(); ++fila) {
        if (!v.Vacia(fila))
            ++r.cantidadItems;
        valores = RedondeoImportes(valores + numeroConfirmacion(v(fila, Col::VImporteML)));
    }
    // Each means of payment in use counts as one item: two value rows, local cash and a deposit
    // make 4.
    for (double medio : {e.localML, e.extranjeroME, e.moneda1, e.moneda2, e.deposito})
        r.cantidadItems += medio != 0 ? 1 : 0;
    r.totalValores = RedondeoImportes(valores + r.DepositoML());
    // The two additional currencies are converted twice, first by their own rate and then by the
    // receipt's quotation: 100 at 1.1 with a quotation of 1000 add 110000.
    r.totalOtros = RedondeoImportes(e.localML + e.extranjeroME * c +
                                    e.moneda1 * s.CotizacionMoneda1 * c +
                                    e.moneda2 * s.CotizacionMoneda2 * c);
}

// The due date is the average of the payment days weighted by amount, with cash and deposits
// counted on the issue day. For a receipt of 1000 issued on day 45000, with a value of 600 due on
// day 45030 and 400 in cash, the average is 45018, that is, 18 days after issue.
void CalculoVencimiento(ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const ArregloLineas &v = s.MatrizValores;
    const qint64 emision = serial(s.Emision);
    double suma = 0;
    for (int fila = 0; fila < SesionRecibo::kFilas && !v.Vacia(fila); ++fila) {
        const QString texto = v(fila, Col::VVencimiento).trimmed();
        const QDate vencimiento =
            texto.isEmpty() ? QDate() : RutinasGenerales::ConviertoFecha(texto, QStringLiteral("D"));
        // A value already due, or whose date is blank or invalid, counts as due on the issue day,
        // so it never pulls the average before it.
        const qint64 dia = vencimiento.isValid() ? std::max(serial(vencimiento), emision) : emision;
        suma += static_cast<double>(dia) * numeroConfirmacion(v(fila, Col::VImporteML));
    }
    const double otros = RedondeoImportes(r.OtrosMedios() + r.DepositoML());
    double retenciones = 0;
    for (int fila = 0; fila < s.MatrizRetenciones.Filas(); ++fila)
        retenciones += numeroConfirmacion(s.MatrizRetenciones(fila, Col::RImporteML));
    // Retentions add no day to the sum, so their amount leaves the divisor too; otherwise they
    // would drag the average towards day 0. A divisor of zero leaves the issue date as the due
    // date.
    const double divisor = RedondeoImportes(r.totalAplicado - retenciones);
    r.vencimiento = s.Emision;
    if (divisor != 0)
        r.vencimiento = s.Emision.addDays(
            static_cast<qint64>(std::floor((suma + otros * static_cast<double>(emision)) / divisor +
                                           0.5)) -
            emision);

    // Cleared first, so that outside this module the receipt carries a null delivery date.
    r.entrega = QDate();
    if (DatosGenerales.NMOD != QLatin1String("DAST"))
        return;
    // The issue date stands when no document has a usable due date or when the amounts add up to
    // zero.
    r.entrega = s.Emision;
    const ArregloLineas &mc = s.MatrizComprobantes;
    const ArregloLineas &md = s.MatrizDatosComprobantes;
    // Texts in yyyyMMdd order sort as dates do, and this start value is above them all. It is no
    // calendar date itself, so if no row replaces it the conversion below fails and the method
    // ends.
    QString primera = QStringLiteral("99999999");
    for (int fila = 0; fila < mc.Filas(); ++fila) {
        const QString vto = md(fila, Col::DVencimiento).trimmed();
        if (!vto.isEmpty() && vto < primera)
            primera = vto;
    }
    const QDate desde = QDate::fromString(primera, QStringLiteral("yyyyMMdd"));
    if (!desde.isValid())
        return;
    double peso = 0, dias = 0;
    for (int fila = 0; fila < mc.Filas(); ++fila) {
        const QDate vto =
            QDate::fromString(md(fila, Col::DVencimiento).trimmed(), QStringLiteral("yyyyMMdd"));
        if (!vto.isValid())
            continue;
        const double importe = numeroConfirmacion(mc(fila, Col::CImporte));
        peso += importe;
        // Days are counted from the earliest due date and weighted by amount: 100 due that day and
        // 300 due 20 days later give 6000 / 400, so 15 days after it.
        dias += static_cast<double>(desde.daysTo(vto)) * importe;
    }
    if (peso != 0)
        r.entrega = desde.addDays(static_cast<qint64>(std::floor(dias / peso + 0.5)));
}

ConfirmacionRecibo::ConfirmacionRecibo(Servicios servicios) : m_servicios(std::move(servicios))
{
}

// A receipt handed in here is posted by the next Confirmo without being checked, numbered or
// printed again.
void ConfirmacionRecibo::Retengo(ReciboAceptado r)
{
    m_retenido = std::move(r);
}

// Records the control and the tab where the window should stop. A null name with -1 clears what an
// earlier attempt left.
Fin ConfirmacionRecibo::detengo(const char *foco, int pestania)
{
    m_foco = foco != nullptr ? QLatin1String(foco) : QString();
    m_pestania = pestania;
    return Fin::Detenido;
}

bool ConfirmacionRecibo::controlo(ReciboAceptado &r)
{
    SesionRecibo &s = r.sesion;
    const QString &titulo = r.titulo;
    // Called before SaldoRecibo is read, so that the balance tested follows the cash amounts of
    // this receipt.
    s.LabelsTotales(r.efectivo);
    if (s.SaldoRecibo != 0) {
        Dialogos::MsgBox(QStringLiteral("El Saldo del recibo no es Cero."),
                         Dialogos::Icono::Informacion, titulo);
        detengo("Tabla2", 0);
        return false;
    }
    // Only a deposit asks for its bank and value code.
    if (r.efectivo.deposito != 0 && r.banco.trimmed().isEmpty()) {
        detengo("COMBanco", 1);
        return false;
    }
    if (r.efectivo.deposito != 0 && r.valorDeposito.trimmed().isEmpty()) {
        detengo("COMValor", 1);
        return false;
    }
    double retenciones = 0;
    for (int fila = 0; fila < s.MatrizRetenciones.Filas(); ++fila)
        retenciones += numeroConfirmacion(s.MatrizRetenciones(fila, Col::RImporteML));
    // Rounded before the comparison, so that a residue such as 0.1 + 0.2 - 0.3 leaves in binary
    // does not demand a payment order.
    if (RedondeoImportes(retenciones) != 0) {
        const bool sinSucursal = r.sucursalOP.trimmed().isEmpty();
        if (sinSucursal || r.numeroOP.trimmed().isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No se ingreso el número de Orden de Pago."),
                             Dialogos::Icono::Informacion, titulo);
            detengo(sinSucursal ? "TXTOrdenPagoS" : "TXTOrdenPago", 4);
            return false;
        }
        // A valid date before day 100, 9 April 1900, is refused as well.
        if (!r.fechaOP.isValid() || serial(r.fechaOP) < 100) {
            Dialogos::MsgBox(QStringLiteral("Fecha de emisión de la Orden de Pago inválida."),
                             Dialogos::Icono::Informacion, titulo);
            detengo("TXTFecODP", 4);
            return false;
        }
    }
    s.LeoFactura();
    if (!s.VerificaFC(titulo)) {
        detengo(nullptr, -1);
        return false;
    }
    return true;
}

// Run twice: when the number is given, to warn early, and again in posteo once the numbering row
// is held.
bool ConfirmacionRecibo::sinDuplicados(const ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    return s.VerificaDup(r.numero, r.titulo) &&
           !RutinasDorsel::ControloNumeroRealDuplicado(s.ClienteCuenta, r.Interno(),
                                                       s.CodigoRecibo.tipo, s.LetraRecibo, true);
}

// With no number service, a cancelled request or a blank number, the receipt stops without a
// message from here. Branch and number are stored before the duplicate check because it reads them
// from the receipt.
bool ConfirmacionRecibo::numero(ReciboAceptado &r)
{
    detengo(nullptr, -1);
    if (!m_servicios.PidoNumero)
        return false;
    const std::optional<Servicios::Numero> n = m_servicios.PidoNumero(r);
    if (!n || n->numero.trimmed().isEmpty())
        return false;
    r.sesion.SucursalRecibo = n->sucursal.trimmed();
    r.numero = n->numero.trimmed();
    return sinDuplicados(r);
}

bool ConfirmacionRecibo::posteo(ReciboAceptado &r)
{
    clsConexion &cn = Gestion();
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    // The receipt's numbering row held first: another workstation posting the same number
    // waits here, and then finds it used.
    const SesionRecibo &s = r.sesion;
    RutinasPemrin::LeoFuncionTablasBloqueando(QStringLiteral("SI091") + s.CodigoRecibo.tipo +
                                              s.SucursalRecibo + s.LetraRecibo);
    // A failed locking read ends the posting here, since without the row held the duplicate check
    // would prove nothing.
    if (cn.Fallo() || !sinDuplicados(r))
        return false;
    PosteoRecibo posteo(r);
    // The first step that fails skips the rest and the commit, so the account, the funds, the
    // notes and the control are recorded together or not at all.
    if (!posteo.GraboCuentaCorriente() || !posteo.GraboFondos() ||
        !posteo.GraboNotasDescuento() || !RutinasDorsel::BorroControl(r.control))
        return false;
    return t.commit();
}

Fin ConfirmacionRecibo::Confirmo(ReciboAceptado &r)
{
    detengo(nullptr, -1);
    if (m_retenido) {
        r = *m_retenido;
    } else {
        if (!controlo(r))
            return Fin::Detenido;
        if (!numero(r))
            return Fin::Detenido;
        CalculoTotales(r);
        CalculoVencimiento(r);
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(r);
        // Held after printing and before posting, so a retry uses the very number that is on
        // paper.
        m_retenido = r;
    }
    // The posting works on a copy, so that a retry starts from the receipt as it was printed.
    if (!posteo(r)) {
        r = *m_retenido;
        return Fin::Retenido;
    }
    m_retenido.reset();
    if (m_servicios.ImprimoNotas)
        m_servicios.ImprimoNotas(r);
    if (ResumenDeCuentaPorMail())
        ResumenDeCuentaPorMail()(r);
    return Fin::Registrado;
}

} // namespace ConfirmacionDeRecibo
