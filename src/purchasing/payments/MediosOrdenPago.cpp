/*
 * Fills and reads the rows of means of payment in the order's state, where the first empty row
 * marks the end of the list. EscriboMedio, TomoDeCartera and AltaChequeAutomatico write rows,
 * while LabelAsignado adds them to the cash-tab amounts and sets ImporteAsignado and SaldoOrden.
 * None of the writers updates those two, so LabelAsignado has to run after rows change, and before
 * AltaChequeAutomatico, which takes its amount from SaldoOrden. SaldoEnCampo makes LabelAsignado's
 * conversions backwards, from a balance to one field.
 */
#include "MediosOrdenPago.h"

#include "ClsValor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "IntercambioMedio.h"
#include "NumerosYParametros.h"
#include "PosteoOrdenPago.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <cmath>

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

namespace MediosOrdenPago {

namespace {

// Ten-thousandths, as currency arithmetic keeps them.
qint64 diezMilesimos(double importe)
{
    // Rounds to the nearest unit, so 12.34567 becomes 123457. Sums of these integers are exact,
    // where 0.1 + 0.2 in doubles is not 0.3.
    return std::llround(importe * 10000);
}

QString importeMedio(double importe, bool extranjera)
{
    return RutinasGenerales::FormateoPatron(importe, extranjera ? DatosGenerales.FormatoImportes2
                                                                : DatosGenerales.FormatoImportes);
}

// Gives Filas() when no row is empty, so the result must be checked before it is used as a row.
int primeraLibreMedio(const EstadoOrdenPago &e)
{
    int i = 0;
    while (i < e.MediosPago.Filas() && !e.MediosPago.Vacia(i))
        ++i;
    return i;
}

} // namespace

void LabelAsignado(EstadoOrdenPago &e, const PosteoOrdenPago::OrdenAceptada &c)
{
    const double rate = c.cotizacion;
    qint64 suma = 0;
    // Column 8 holds the local amount as formatted text, hence the conversion; the foreign amount
    // in column 9 is not added.
    for (int i = 0; i < e.MediosPago.Filas() && !e.MediosPago.Vacia(i); ++i)
        suma += diezMilesimos(RutinasGenerales::ConviertoNumero(e.MediosPago(i, 8)));
    suma += diezMilesimos(c.difML);
    suma += diezMilesimos(RedondeoImportes(c.difME * rate));
    // Bonds are units by unit price by the order's rate: 10 units at 2 with a rate of 5 assign
    // 100. Each product is rounded as an amount before it enters the sum.
    suma += diezMilesimos(RedondeoImportes(c.bonoNac * c.cotizacionMoneda1 * rate));
    suma += diezMilesimos(RedondeoImportes(c.bonoProv * c.cotizacionMoneda2 * rate));
    suma += diezMilesimos(c.monedaDeposito ? RedondeoImportes(c.transfML * rate) : c.transfML);
    e.ImporteAsignado = RedondeoImportes(double(suma) / 10000);
    e.SaldoOrden = RedondeoImportes(e.ImporteAPagar - e.ImporteAsignado);
}

bool Duplicado(const EstadoOrdenPago &e, int fila, const QString &codigo, const QString &sucursal,
               const QString &numero)
{
    // With `fila` at -1 no row is left out of the comparison, which is how TomoDeCartera tests a
    // value not yet in the grid.
    const ArregloLineas &m = e.MediosPago;
    for (int i = 0; i < m.Filas() && !m.Vacia(i); ++i)
        if (i != fila && m(i, 0).trimmed() == codigo.trimmed() &&
            m(i, 13).trimmed() == sucursal.trimmed() && m(i, 1).trimmed() == numero.trimmed())
            return true;
    return false;
}

void EscriboMedio(EstadoOrdenPago &e, int fila, const MedioIntercambio &r)
{
    ArregloLineas &m = e.MediosPago;
    m(fila, 0) = r.codigo;
    m(fila, 1) = r.numero;
    m(fila, 2) = r.talon;
    m(fila, 3) = r.vencimiento;
    m(fila, 4) = r.banco;
    m(fila, 5) = r.nombreBanco;
    // The clearing days are kept as two digits, so 3 is written "03".
    m(fila, 6) = QString::number(qRound(r.clearing)).rightJustified(2, u'0').right(2);
    m(fila, 7) = r.moneda;
    m(fila, 8) = importeMedio(r.importeML, false);
    m(fila, 9) = importeMedio(r.importeME, true);
    m(fila, 10) = r.tipo;
    m(fila, 11) = r.procedencia;
    m(fila, 12) = r.familia;
    m(fila, 13) = r.sucursal;
    m(fila, 14) = r.emision;
    m(fila, 15) = r.orden;
    // Cleared first, so that a row used before does not keep the tax id of its former value when
    // the lookup below does not apply or finds nothing.
    m(fila, 16).clear();
    m(fila, 17) = r.autorizacion;
    m(fila, 18) = r.tarjeta;
    if (r.procedencia == u"C" && r.familia == u"SI34") {
        ClsValor v;
        v.setConexionActiva(Gestion());
        if (v.Leer(r.codigo, r.sucursal, r.numero))
            m(fila, 16) = v.CUITFIRM().trimmed();
    }
}

double SaldoEnCampo(const QString &campo, double saldo, const PosteoOrdenPago::OrdenAceptada &c)
{
    const double rate = c.cotizacion;
    // Units that cover the balance: 1000 at a rate of 10 and a unit price of 2.5 gives 40. The
    // price is tested along with the rate because either one at 0 would divide by 0.
    const auto bono = [&](double unidad) {
        return rate != 0 && unidad != 0 ? RedondeoDosDecimales(saldo / (unidad * rate)) : 0;
    };
    if (campo == u"TXTDifME")
        return rate != 0 ? RedondeoDosDecimales(saldo / rate) : 0;
    if (campo == u"TXTBonoNac")
        return bono(c.cotizacionMoneda1);
    if (campo == u"TXTBonoProv")
        return bono(c.cotizacionMoneda2);
    // A foreign deposit without the order's rate is taken at face value.
    if (campo == u"TXTTransfML" && c.monedaDeposito && rate != 0)
        return RedondeoDosDecimales(saldo / rate);
    return saldo;
}

void TomoDeCartera(EstadoOrdenPago &e, const QString &elegidos, const QString &titulo)
{
    ArregloLineas &m = e.MediosPago;
    int fila = primeraLibreMedio(e);
    // Each block is 2 characters of code, 4 of branch and 8 of number, so "01000300001234" is code
    // 01, branch 0003, number 00001234. A tail shorter than 14 is ignored.
    for (int p = 0; p + 14 <= elegidos.size(); p += 14) {
        const QString codigo = elegidos.mid(p, 2);
        const QString sucursal = elegidos.mid(p + 2, 4);
        const QString numero = elegidos.mid(p + 6, 8);
        // Tested against the grid as it fills, so a value that comes twice in the same selection
        // is caught too.
        if (Duplicado(e, -1, codigo, sucursal, numero)) {
            Dialogos::MsgBox(QStringLiteral("El medio de pago ") + codigo + u' ' +
                                 RutinasDorsel::FormateoNumeroCorto(sucursal + numero,
                                                                    DatosGenerales.PAIS.trimmed()) +
                                 QStringLiteral(" ya se encuentra cargado."),
                             Dialogos::Icono::Informacion, titulo);
            continue;
        }
        // The last row is always left empty: a grid of 20 rows takes 19 values, the limit the
        // message gives. It also covers a grid already full, where `fila` equals Filas().
        if (fila >= m.Filas() - 1) {
            Dialogos::MsgBox(QStringLiteral("El medio de pago ") + codigo + u' ' +
                                 RutinasDorsel::FormateoNumeroCorto(sucursal + numero,
                                                                    DatosGenerales.PAIS.trimmed()) +
                                 QStringLiteral(" no se cargara porque excede el limite de ") +
                                 QString::number(m.Filas() - 1) + QStringLiteral(" elementos."),
                             Dialogos::Icono::Informacion, titulo);
            return;
        }
        ClsValor v;
        v.setConexionActiva(Gestion());
        // `fila` does not advance here, so the next value takes this row and no gap is left to cut
        // the list short.
        if (!v.Leer(codigo, sucursal, numero))
            continue;
        const bool extranjera = v.MONEDA().trimmed() == u"E";
        QString nombre, cuenta1, cuenta2, funcion;
        RutinasSarvel::LeoBanco(v.BANCO().trimmed(), nombre, cuenta1, cuenta2, funcion);
        m(fila, 0) = codigo;
        m(fila, 1) = numero;
        m(fila, 2) = v.TALON().trimmed();
        m(fila, 3) = v.FVto().toString(QStringLiteral("dd/MM/yyyy"));
        m(fila, 4) = v.BANCO().trimmed();
        m(fila, 5) = nombre.trimmed();
        m(fila, 6) = v.CLEARING().trimmed();
        m(fila, 7) = v.MONEDA().trimmed();
        m(fila, 8) = importeMedio(v.IMPLOCAL(), false);
        m(fila, 9) = importeMedio(v.IMPEXTR(), extranjera);
        m(fila, 10) = v.CDT().trimmed();
        // "C" with "SI34" marks a portfolio value, the same pair EscriboMedio tests before it
        // looks up the signer's tax id.
        m(fila, 11) = QStringLiteral("C");
        m(fila, 12) = QStringLiteral("SI34");
        m(fila, 13) = sucursal;
        m(fila, 14) = v.Fecha().toString(QStringLiteral("dd/MM/yyyy"));
        m(fila, 15).clear();
        m(fila, 16) = v.CUITFIRM().trimmed();
        m(fila, 17).clear();
        m(fila, 18).clear();
        ++fila;
    }
}

bool AltaChequeAutomatico(EstadoOrdenPago &e, const PosteoOrdenPago::OrdenAceptada &o,
                          const QString &fecha)
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + e.ValorAutomatico.trimmed());
    // A missing row, a blank or a character that is not a digit converts to 0, which means no
    // counter: the grid is left as it was and the result is still true.
    int casilla = funcion.mid(48, 1).trimmed().toInt();
    if (funcion.isEmpty() || casilla == 0)
        return true;
    // The counter's key joins two characters of the value's row with the branch of the order.
    QString clave = QStringLiteral("SI091") + funcion.mid(45, 2) + o.sucursal;
    const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
    // Leaves before anything is written, so a failed numbering does not put a half-filled cheque
    // in row 0.
    if (numero.isEmpty())
        return false;
    const QString banco = e.BancoAutomatico.trimmed();
    ArregloLineas &m = e.MediosPago;
    const double saldo = e.SaldoOrden;
    // Written to row 0 without looking for a free one, so it belongs before any other means is
    // entered.
    m(0, 0) = e.ValorAutomatico.trimmed();
    m(0, 1) = m(0, 2) = numero;
    m(0, 3) = m(0, 14) = fecha;
    m(0, 4) = banco;
    m(0, 5) = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI351") + banco).left(30).trimmed();
    m(0, 6) = QStringLiteral("01");
    m(0, 7) = QStringLiteral("L");
    m(0, 8) = importeMedio(saldo, false);
    // A balance of 1000 at a rate of 8 is written as 125 foreign; without a rate it is 0.
    m(0, 9) =
        importeMedio(o.cotizacion != 0 ? RedondeoDosDecimales(saldo / o.cotizacion) : 0, true);
    m(0, 10) = QStringLiteral("C");
    m(0, 11) = QStringLiteral("P");
    m(0, 12) = QStringLiteral("SI34");
    m(0, 13) = o.sucursal;
    m(0, 15) = e.OrdenCheque;
    return true;
}

} // namespace MediosOrdenPago
