// The withholding computation without a window or a database: a table stands for the register
// and the transitory orders, and each case builds the snapshot of one order.

#include "CalculoRetenciones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "RetencionesOrdenPago.h"
#include "RutinasGeneralesRedondeo.h"

#include <gtest/gtest.h>

namespace PruebaCalculoRetenciones {

// Declared here so that no name of another test of the same batch is taken for these.
using CalculoRetenciones::Acumulados;
using CalculoRetenciones::Aplicacion;
using CalculoRetenciones::AplicoPadrones;
using CalculoRetenciones::ComprobanteCuenta;
using CalculoRetenciones::Foto;
using CalculoRetenciones::FuenteRetenciones;
using CalculoRetenciones::GrupoConstruccion;
using CalculoRetenciones::kEnCuenta;
using CalculoRetenciones::LeoAcumulados;
using CalculoRetenciones::OtraOrden;
using CalculoRetenciones::RegimenGanancias;
using CalculoRetenciones::RegimenIIBB;
using CalculoRetenciones::RenglonPago;
using CalculoRetenciones::Resultado;
using CalculoRetenciones::Retenciones;
using CalculoRetenciones::Sumas;

// The register, the transitory orders and the simplified regime's vouchers as a table, queried
// as the database is.
class RegistroEnMemoria final : public FuenteRetenciones
{
public:
    // One row of the register. The tests fill it by position in braces, so the order of the fields
    // matters: a field added or moved here shifts the values of each list below. Fields left out
    // at the end keep their defaults, which is why a row given just its voucher has zero amounts
    // and is not voided.
    struct Fila
    {
        QString tipo, proveedor;
        QDate fecha;
        QString cabeza, codCabeza, codRet, jurisdiccion;
        double pagado = 0, retenido = 0, sujeto = 0;
        bool anulada = false;
    };
    // The total carries its sign already, so a credit note would be entered as a negative amount
    // and the annual sum is a plain addition.
    struct Comprobante
    {
        QDate contabilizado;
        double totalConSigno = 0;
    };
    std::vector<Fila> filas;
    std::vector<std::pair<QDate, OtraOrden>> transitorias;
    std::vector<Comprobante> comprobantes;
    // What each query was asked, to see the ranges the computation uses.
    QStringList pedidos;

    // Looks at the voucher's key and at nothing else: neither the date nor the amounts are
    // compared, so a January row with zero amounts still answers yes for an order of March. A
    // voided row does not count.
    bool YaReteni(const QString &tipo, const QString &proveedor, const QString &cabeza,
                  const QString &codCabeza) override
    {
        for (const Fila &f : filas)
            if (!f.anulada && f.tipo == tipo && f.proveedor == proveedor && f.cabeza == cabeza &&
                f.codCabeza == codCabeza)
                return true;
        return false;
    }
    // The range is half open: a row dated on hasta is left out. An absent filter accepts every
    // value, while a filter holding an empty string accepts just the rows whose field is empty.
    Sumas LeeRet(const QString &tipo, const QString &proveedor, const QDate &desde,
                 const QDate &hasta, const std::optional<QString> &codRet,
                 const std::optional<QString> &jurisdiccion) override
    {
        // Logged before the search, so a query that finds nothing still shows up in pedidos.
        pedidos << QStringLiteral("%1 %2 %3")
                       .arg(tipo, desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
        Sumas s;
        for (const Fila &f : filas)
            if (!f.anulada && f.tipo == tipo && f.proveedor == proveedor && f.fecha >= desde &&
                f.fecha < hasta && (!codRet || f.codRet == *codRet) &&
                (!jurisdiccion || f.jurisdiccion == *jurisdiccion)) {
                s.pagado += f.pagado;
                s.retenido += f.retenido;
                s.sujeto += f.sujeto;
            }
        return s;
    }
    // The two unnamed strings are ignored, so a case must put in transitorias just the orders it
    // wants found. The order named by excluida is skipped, whatever its date, and one order may
    // come back several times, once per item.
    std::vector<OtraOrden> LeeRetOp(const QString &, const QDate &desde, const QDate &hasta,
                                    const QString &, const QString &excluida) override
    {
        std::vector<OtraOrden> v;
        for (const auto &[fecha, o] : transitorias)
            if (fecha >= desde && fecha < hasta && o.numero != excluida)
                v.push_back(o);
        return v;
    }
    // Unlike LeeRet, this range includes its last day. The same month end is therefore asked for
    // as 2026-03-31 here and as 2026-04-01 there.
    double CalculoAcumuladoAnual(const QString &, const QDate &desde, const QDate &hasta) override
    {
        pedidos << QStringLiteral("anual %1 %2")
                       .arg(desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
        double t = 0;
        for (const Comprobante &c : comprobantes)
            if (c.contabilizado >= desde && c.contabilizado <= hasta)
                t += c.totalConSigno;
        return t;
    }
    std::vector<GrupoConstruccion> CalculoAcumuladoAnualConst(const QString &proveedor,
                                                              int anio) override
    {
        // The map joins the rows of one code into one group and hands the groups back sorted by
        // code, so the result does not depend on the order of filas. This query leaves no trace in
        // pedidos.
        std::map<QString, GrupoConstruccion> g;
        for (const Fila &f : filas)
            if (!f.anulada && f.tipo == u"S" && f.proveedor == proveedor &&
                f.fecha.year() == anio) {
                GrupoConstruccion &e = g[f.codRet];
                e.codRet = f.codRet;
                e.pagado += f.pagado;
                e.retenido += f.retenido;
                e.sujeto += f.sujeto;
            }
        std::vector<GrupoConstruccion> v;
        for (const auto &[codigo, grupo] : g)
            v.push_back(grupo);
        return v;
    }
};

// The supplier shared by fotoBase and the register rows. Both must carry the same code, or the
// rows are not found.
const QString kProvRet = QStringLiteral("0000040");

// The three amounts are stored as given, with no check that net and VAT add up to the total;
// several cases use that to keep one of them fixed. The net fills both taxable fields, and a
// credit note or an earlier payment passes -1 as signo. CODRETGAN matches the code that regimen()
// gives.
ComprobanteCuenta comprobante(double total, double neto, double iva, const QString &clase,
                              double signo = 1)
{
    ComprobanteCuenta c;
    c.TOTALML = total;
    c.GRAVT1ML = neto;
    c.GRAVGANML = neto;
    c.IVAT1ML = iva;
    c.SIGNO = signo;
    c.clase = clase;
    c.LETRA = QStringLiteral("A");
    c.CODRETGAN = QStringLiteral("7");
    return c;
}

// An invoice paid: itself as its first application, then the vouchers applied to it.
RenglonPago factura(const QString &numero, double importe, const ComprobanteCuenta &c,
                    std::vector<Aplicacion> notas = {})
{
    RenglonPago g;
    g.codigo = QStringLiteral("FC");
    g.nroInterno = numero;
    g.clase = QStringLiteral("FP");
    g.importe = importe;
    g.sujeto = importe;
    g.totalComprobante = c.TOTALML;
    // The part of the VAT that goes with the amount paid: 500 paid of a voucher of 1000 with 210
    // of VAT contains 105. A voucher with a zero total gets 0 instead of a division by zero.
    g.ivaContenido = c.TOTALML != 0 ? importe * c.IVAT1ML / c.TOTALML : 0;
    g.propio = c;
    // The voucher goes first and under kEnCuenta in place of a number, which sets it apart from
    // the notes and payments that follow with numbers of their own.
    g.aplicaciones.push_back({kEnCuenta, QStringLiteral("FC"), c.TOTALML, c});
    for (Aplicacion &a : notas)
        g.aplicaciones.push_back(std::move(a));
    return g;
}

// The smallest order that still computes: each case adds the one feature it tests. The emission
// date places the month at March 2026, the rate of 10 turns foreign amounts into local ones, and
// amounts are rounded to two decimals.
Foto fotoBase()
{
    Foto f;
    f.modoProceso = QStringLiteral("7");
    f.emision = QDate(2026, 3, 15);
    f.cotizacion = 10;
    f.proveedor.codigo = kProvRet;
    f.ajustes.decimales = 2;
    return f;
}

// A flat or stepped regime: limits and rates from step 1.
RegimenGanancias regimen(std::initializer_list<double> limites, std::initializer_list<double> tasas,
                         double minimoNoImponible, double minimoRetencion = 0)
{
    RegimenGanancias r;
    r.codigo = QStringLiteral("7");
    // Slot 0 of both arrays is left as it is, because steps count from 1. A limit of 0 marks the
    // open last step, so {5000, 10000, 0} has two closed steps and one without end. The lists must
    // fit the arrays, as nothing checks their length.
    std::size_t k = 1;
    for (double l : limites)
        r.importes[k++] = l;
    k = 1;
    for (double t : tasas)
        r.tasas[k++] = t;
    r.minimoNoImponible = minimoNoImponible;
    r.minimoRetencion = minimoRetencion;
    return r;
}

// Starts from a fresh Resultado, so nothing carries over between calls. The expectation does not
// stop the test: a refused computation is reported and the untouched result is returned. The
// register comes by reference so that a case can add rows between two calls.
Resultado calculo(const Foto &f, RegistroEnMemoria &registro)
{
    Resultado r;
    EXPECT_TRUE(Retenciones(f, registro, r));
    return r;
}

// For the cases where nothing was recorded before: the register is empty and is discarded with the
// call.
Resultado calculo(const Foto &f)
{
    RegistroEnMemoria registro;
    return calculo(f, registro);
}

// A payment on account, with no voucher behind it: propio and aplicaciones keep their defaults,
// and the whole amount is subject. It is the simplest way to give a computation an exact base.
RenglonPago adelanto(double sujeto)
{
    RenglonPago g;
    g.codigo = QStringLiteral("OP");
    g.nroInterno = kEnCuenta;
    g.clase = QStringLiteral("OP");
    g.importe = sujeto;
    g.sujeto = sujeto;
    return g;
}

TEST(RetencionGanancias, TheScaleTheMinimumsAndTheExclusion)
{
    struct Caso
    {
        const char *nombre;
        RegimenGanancias regimen;
        double base, pagadoMes, retenidoMes, exclusion;
        double retencion;
    };
    // The limits are cumulative. 22000 less 10000 leaves 12000: 5000 at 5 % is 250, the next 5000
    // at 10 % is 500 and the last 2000 at 15 % is 300, in all 1050. In the flat case 3000 + 500 -
    // 1000 = 2500 at 2 % is 50, less 10 withheld. In the monthly pair 110000 - 67170 = 42830 gives
    // 856.60, and the 200 left after 656.60 stays under 240; with 20000 the tax is 1056.60 and 400
    // remains.
    const Caso casos[] = {
        {"flat regime: the paid amounts less the minimum at one rate", regimen({0}, {2}, 1000),
         3000, 500, 10, 0, 40},
        {"three steps, the subject amount inside the open one",
         regimen({5000, 10000, 0}, {5, 10, 15}, 10000), 22000, 0, 0, 0, 1050},
        {"the subject amount equal to a step's limit ends there",
         regimen({5000, 10000, 0}, {5, 10, 15}, 10000), 20000, 0, 0, 0, 750},
        {"a result equal to the regime's minimum is not withheld", regimen({0}, {10}, 0, 100), 1000,
         0, 0, 0, 0},
        {"one cent above the minimum is withheld whole", regimen({0}, {10}, 0, 100), 1000.1, 0, 0,
         0, 100.01},
        {"the month withheld more than the tax", regimen({0}, {10}, 0), 1000, 0, 150, 0, 0},
        {"excluded in full", regimen({0}, {10}, 0), 1000, 0, 0, 100, 0},
        {"excluded by 40 %", regimen({0}, {10}, 0), 1000, 0, 0, 40, 60},
        {"below the non-taxable minimum", regimen({0}, {10}, 5000), 4999, 0, 0, 0, 0},
        // The month's second payment of goods: 100.000 paid and 656,60 withheld before.
        {"what the month owes under the regime's minimum of 240 waits for a later payment",
         regimen({0}, {2}, 67170, 240), 10000, 100000, 656.60, 0, 0},
        {"what the month owes above it is withheld whole", regimen({0}, {2}, 67170, 240), 20000,
         100000, 656.60, 0, 400},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Foto f = fotoBase();
        f.ganancias = c.regimen;
        // The exclusion is a percentage and the factor is the part still withheld: 40 gives 0.6,
        // and 100 gives 0.
        f.proveedor.factorGanancias = (100 - c.exclusion) / 100;
        f.acumulados.PagadoMesGanancias = c.pagadoMes;
        f.acumulados.RetenidoMesGanancias = c.retenidoMes;
        // A single advance, so that the order's base is exactly the figure in the table.
        f.renglones = {adelanto(c.base)};
        EXPECT_DOUBLE_EQ(calculo(f).RetencionGanancias, c.retencion);
    }
}

TEST(RetencionGanancias, WhatEntersTheBase)
{
    Foto f = fotoBase();
    f.ganancias = regimen({0}, {10}, 0);
    RenglonPago extranjera = adelanto(100);
    extranjera.moneda = QStringLiteral("E");
    RenglonPago debito = adelanto(5000);
    debito.clase = QStringLiteral("DA");
    f.renglones = {extranjera, debito, adelanto(50)};
    const Resultado r = calculo(f);
    // The foreign row at the order's rate, the "DA" row left out.
    EXPECT_DOUBLE_EQ(r.BaseGanancias, 1050);
    // 100 at the rate of 10 is 1000, plus 50 is 1050, and 10 % of that is 105. Had the "DA" row
    // counted, the base would be 6050.
    EXPECT_DOUBLE_EQ(r.RetencionGanancias, 105);

    // No regime chosen, and a simplified-regime supplier under its annual limit.
    f.ganancias.codigo.clear();
    // The rates are still loaded; the empty code alone turns the withholding off.
    EXPECT_DOUBLE_EQ(calculo(f).RetencionGanancias, 0);
    f.ganancias.codigo = QStringLiteral("7");
    f.proveedor.condicionImpositiva = QStringLiteral("06");
    f.proveedor.retieneIVA = QStringLiteral("1");
    EXPECT_DOUBLE_EQ(calculo(f).RetencionGanancias, 0);
    // The same supplier and order as in the line above, with just the flag changed, so the 105
    // that comes back is due to the limit being exceeded.
    f.acumulados.ExcedeTopeMonotributo = true;
    EXPECT_DOUBLE_EQ(calculo(f).RetencionGanancias, 105);
}

TEST(RetencionGanancias, ALetterMVoucherEntersWholeOnlyAtItsFirstPayment)
{
    struct Caso
    {
        const char *nombre;
        double neto;
        bool pagoAnterior;     // a payment applied to it before
        const char *filaAntes; // a row recorded for it before
        double base;
    };
    // The payment is 4000 in each case and the minimum is 10000. A net of 8000 enters by the 4000
    // paid; a net of 10000 enters whole although less was paid. Once something shows that it
    // entered before, the base is 0 and not 4000, since its whole net was already taxed.
    const Caso casos[] = {
        {"below the minimum: by the part paid", 8000, false, nullptr, 4000},
        {"at the minimum: whole at its first payment", 10000, false, nullptr, 10000},
        {"its VAT recorded before", 10000, false, "I", 0},
        // The supplier withheld no VAT has no VAT row: its earlier payment tells it.
        {"paid before, no VAT row", 10000, true, nullptr, 0},
        {"an income-tax row recorded for it before", 10000, false, "G", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Foto f = fotoBase();
        f.ganancias = regimen({0}, {10}, 0);
        f.hayLetraM = true;
        f.ajustes.minimoLetraM = 10000;
        ComprobanteCuenta m = comprobante(c.neto * 1.21, c.neto, c.neto * 0.21, "FP");
        m.LETRA = QStringLiteral("M");
        std::vector<Aplicacion> antes;
        // An earlier payment is seen as an application of class "OP" with a negative sign on the
        // voucher itself, without a row in the register.
        if (c.pagoAnterior)
            antes.push_back({QStringLiteral("000100000009"), QStringLiteral("OP"), 1000,
                             comprobante(1000, 0, 0, QStringLiteral("OP"), -1)});
        RenglonPago g = factura(QStringLiteral("000100000001"), 4000, m, antes);
        g.sujeto = 4000;
        f.renglones = {g};
        RegistroEnMemoria registro;
        // The row is tied to the voucher by its number and code, and carries no amounts: its
        // existence is what counts. Its type is the case's letter, "I" for VAT or "G" for income
        // tax.
        if (c.filaAntes)
            registro.filas.push_back({QString::fromLatin1(c.filaAntes),
                                      kProvRet,
                                      QDate(2026, 1, 5),
                                      g.nroInterno,
                                      g.codigo,
                                      {},
                                      {}});
        EXPECT_DOUBLE_EQ(calculo(f, registro).BaseGanancias, c.base);
    }
}

// A supplier subject to VAT withholding, with one regime row for invoices and the same for credit
// notes. In each row the first figure is the minimum to withhold and the second the rate in
// percent: 50 % of a VAT of 210 gives 105, and the 5 of a small note lies below 10.
struct Iva
{
    Foto f = fotoBase();
    Iva()
    {
        f.proveedor.retieneIVA = QStringLiteral("1");
        f.regimenesIVA[QStringLiteral("FC")] = {10, 50, QStringLiteral("I"), QStringLiteral("212")};
        f.regimenesIVA[QStringLiteral("NC")] = {10, 50, QStringLiteral("I"), QStringLiteral("212")};
        f.ajustes.minimoFacturas = 500;
    }
};

TEST(RetencionIVA, TheRegimeRowTheMinimumInvoiceAndTheNotesApplied)
{
    struct Caso
    {
        const char *nombre;
        double minimoFacturas;
        double notaIva; // a credit note's VAT applied to the invoice, 0 for none
        double retencion;
    };
    // The invoice totals 1000 with 210 of VAT, and half of it is paid, yet the VAT is withheld on
    // the whole voucher. Over the minimum invoice amount 210 at 50 % is 105; under it the 210 goes
    // entire. A note with a VAT of 10 takes off 5, though 5 alone would not reach the regime's
    // minimum of 10.
    const Caso casos[] = {
        {"over the minimum invoice amount: the regime's rate on its base", 500, 0, 105},
        {"under it: the whole VAT", 2000, 0, 210},
        {"a note applied to a qualified invoice is subtracted below the minimum", 500, 10, 100},
        {"no minimum invoice amount: no VAT withheld but on letter M", 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Iva iva;
        iva.f.ajustes.minimoFacturas = c.minimoFacturas;
        std::vector<Aplicacion> notas;
        if (c.notaIva != 0) {
            // The note is rebuilt from its VAT at 21 %: a VAT of 10 means a net of about 47.62 and
            // a total of about 57.62.
            ComprobanteCuenta nc = comprobante(c.notaIva / 0.21 * 1.21, c.notaIva / 0.21, c.notaIva,
                                               QStringLiteral("CP"), -1);
            notas.push_back({QStringLiteral("000100000077"), QStringLiteral("NC"), nc.TOTALML, nc});
        }
        iva.f.renglones = {factura(QStringLiteral("000100000001"), 500,
                                   comprobante(1000, 790, 210, QStringLiteral("FP")), notas)};
        const Resultado r = calculo(iva.f);
        EXPECT_DOUBLE_EQ(r.RetencionIVA, c.retencion);
        // The column holds text, so it is compared as a number; an empty column also reads as 0
        // and passes the last case. The regime's code is expected in all four cases, even where
        // nothing is withheld.
        EXPECT_EQ(r.columnas[0].iva.toDouble(), c.retencion);
        EXPECT_EQ(r.columnas[0].regimenIva, QStringLiteral("212"));
    }
}

TEST(RetencionIVA, OncePerVoucherAndNeverOnCreditNotesOrAdvances)
{
    Iva iva;
    RenglonPago nota = factura(QStringLiteral("000100000002"), 100,
                               comprobante(121, 100, 21, QStringLiteral("CP"), -1));
    nota.clase = QStringLiteral("CP");
    // Three rows of one order: just the invoice contributes, 105. The credit note is paid as a row
    // of its own here, which differs from a note applied to an invoice, and the advance has no VAT
    // to withhold.
    iva.f.renglones = {factura(QStringLiteral("000100000001"), 500,
                               comprobante(1000, 790, 210, QStringLiteral("FP"))),
                       nota, adelanto(300)};
    RegistroEnMemoria registro;
    EXPECT_DOUBLE_EQ(calculo(iva.f, registro).RetencionIVA, 105);
    // The same invoice recorded in an earlier month. The next call repeats the order unchanged and
    // expects 0, so the difference comes from this row alone.
    registro.filas.push_back({QStringLiteral("I"),
                              kProvRet,
                              QDate(2026, 2, 1),
                              QStringLiteral("000100000001"),
                              QStringLiteral("FC"),
                              {},
                              {}});
    EXPECT_DOUBLE_EQ(calculo(iva.f, registro).RetencionIVA, 0);
}

TEST(RetencionIVA, LetterMLosesItsWholeVatFromTheMinimumOn)
{
    Iva iva;
    // With no minimum invoice amount an ordinary invoice has no VAT withheld, so whatever appears
    // below is due to the letter. A net of 10000 loses its 2100 entire though just 100 is paid; a
    // net of 9999 loses nothing.
    iva.f.ajustes.minimoFacturas = 0;
    iva.f.ajustes.minimoLetraM = 10000;
    for (const double neto : {9999.0, 10000.0}) {
        SCOPED_TRACE(neto);
        ComprobanteCuenta m = comprobante(neto * 1.21, neto, neto * 0.21, "FP");
        m.LETRA = QStringLiteral("M");
        iva.f.renglones = {factura(QStringLiteral("000100000001"), 100, m)};
        EXPECT_DOUBLE_EQ(calculo(iva.f).RetencionIVA, neto >= 10000 ? 2100 : 0);
    }
}

TEST(RetencionIVA, ParaguayWithholdsEachPaymentsShareInProportionalMode)
{
    Iva iva;
    iva.f.ajustes.pais = QStringLiteral("P");
    iva.f.ajustes.ivaProporcional = true;
    iva.f.ajustes.minimoFacturas = 500;
    iva.f.regimenesIVA[QStringLiteral("FC")] = {1, 30, QStringLiteral("I"), QStringLiteral("P1")};
    RegistroEnMemoria registro;
    double total = 0;
    // Three payments that settle one voucher of 1000 with 100 of VAT. Paying 300 carries 30 of
    // VAT, and 30 % of it is 9; 400 carries 40 and gives 12. Together 9 + 9 + 12 = 30, the same as
    // 30 % of the whole VAT. The payments are under the minimum of 500, but the voucher is not.
    for (const double pago : {300.0, 300.0, 400.0}) {
        SCOPED_TRACE(pago);
        iva.f.renglones = {factura(QStringLiteral("000100000001"), pago,
                                   comprobante(1000, 900, 100, QStringLiteral("FP")))};
        const Resultado r = calculo(iva.f, registro);
        EXPECT_DOUBLE_EQ(r.RetencionIVA, pago / 10 * 0.3);
        total += r.RetencionIVA;
        // Recorded as every posting would: no payment is skipped for it.
        registro.filas.push_back({QStringLiteral("I"),
                                  kProvRet,
                                  QDate(2026, 3, 1),
                                  QStringLiteral("000100000001"),
                                  QStringLiteral("FC"),
                                  {},
                                  {}});
    }
    EXPECT_DOUBLE_EQ(total, 30);

    // Whole mode: the VAT of the voucher once, and only over the minimum invoice amount.
    iva.f.ajustes.ivaProporcional = false;
    // A new register, because the rows recorded by the loop would make whole mode treat the
    // voucher as already withheld. The order is still the loop's last one, a payment of 400, yet
    // the 30 expected is that of the whole VAT.
    RegistroEnMemoria vacio;
    EXPECT_DOUBLE_EQ(calculo(iva.f, vacio).RetencionIVA, 30);
    // The voucher totals 1000 and its net is 900. Expecting nothing at a minimum of 900 shows that
    // the net is compared here, and that an amount equal to the minimum is not over it.
    iva.f.ajustes.minimoFacturas = 900;
    EXPECT_DOUBLE_EQ(calculo(iva.f, vacio).RetencionIVA, 0);
}

RenglonPago construccion(double total, double importe, double retcons, double porcentaje,
                         double arquitectura = 0)
{
    // Net equal to total and no VAT, so the part paid is simply importe over total.
    RenglonPago g = factura(QStringLiteral("000100000001"), importe,
                            comprobante(total, total, 0, QStringLiteral("FP")));
    g.retcons = retcons;
    g.retconspor = porcentaje;
    g.retconsarq = arquitectura;
    return g;
}

TEST(OtrasRetenciones, ConstructionUnderBothResolutions)
{
    Foto f = fotoBase();
    f.proveedor.RETCONSTRU = QStringLiteral("S");
    f.renglones = {construccion(1000, 500, 800, 2)};
    Resultado r = calculo(f);
    // Half of the voucher is paid, so half of its 800 is subject: 400, and 2 % of that is 8.
    // Deductions of 10 then bring the slot to -2: it is allowed to go negative.
    EXPECT_DOUBLE_EQ(r.SujetoConstruccion[0], 400);
    EXPECT_DOUBLE_EQ(r.RetencionConstruccion[0], 8);
    f.totalDeducciones = 10;
    EXPECT_DOUBLE_EQ(calculo(f).Casilleros()[3], -2);

    f.ajustes.aplicar2682 = true;
    // Index 0 is engineering and index 1 architecture, each with its own accumulated amounts.
    // Engineering: 100000 + 50000 at 1.2 % is 1800, less 300 withheld. Architecture: 50000 + 10000
    // at 2.5 % is 1500. Nothing is withheld until the year's payments with this order's 60000
    // reach 400000, hence the 340000 in the expectations.
    f.acumulados.SujetoAnualConstruccion = {100000, 50000};
    f.acumulados.RetenidoAnualConstruccion = {300, 0};
    for (const double anual : {350000.0, 339999.0}) {
        SCOPED_TRACE(anual);
        f.acumulados.PagadoAnualConstruccion = anual;
        f.renglones = {construccion(60000, 60000, 50000, 0, 10000)};
        r = calculo(f);
        EXPECT_DOUBLE_EQ(r.PagadoConstruccion, 60000);
        EXPECT_DOUBLE_EQ(r.RetencionConstruccion[0], anual >= 340000 ? 1800 - 300 : 0);
        EXPECT_DOUBLE_EQ(r.RetencionConstruccion[1], anual >= 340000 ? 1500 : 0);
    }
}

TEST(OtrasRetenciones, TemporaryStaffAndCleaning)
{
    Foto f = fotoBase();
    f.proveedor.RETSUS = QStringLiteral("S");
    f.proveedor.RETLIM = QStringLiteral("S");
    ComprobanteCuenta c = comprobante(1000, 1000, 0, QStringLiteral("FP"));
    // The voucher is foreign: 100 at the order's rate of 10 is its 1000 in local currency. Paying
    // 50 therefore pays half of it.
    c.TOTALME = 100;
    c.RETSERV = 400;
    c.RETSERVPOR = 5;
    c.RETLIMP = 1000;
    c.RETLIMPPOR = 5;
    ComprobanteCuenta nota = comprobante(100, 100, 0, QStringLiteral("CP"), -1);
    nota.RETSERV = 100;
    nota.RETSERVPOR = 5;
    RenglonPago g = factura(QStringLiteral("000100000001"), 50, c,
                            {{QStringLiteral("000100000002"), QStringLiteral("NC"), 100, nota}});
    g.moneda = QStringLiteral("E");
    f.renglones = {g, adelanto(100)};
    RegistroEnMemoria registro;
    // Temporary staff: 400 at 5 % is 20, less the note's 100 at 5 %, which is 5, leaves 15.
    // Cleaning: 50 paid is 500 in local currency, half of the 1000 subject, and 5 % of it is 25.
    // The advance has no voucher, so its cleaning column stays empty.
    Resultado r = calculo(f, registro);
    // Temporary staff: the voucher's and its note's values whole, whatever part is paid.
    EXPECT_DOUBLE_EQ(r.RetencionEventual, 15);
    EXPECT_EQ(r.columnas[0].eventual, QStringLiteral("15"));
    // Cleaning: half of a foreign voucher paid at 10.
    EXPECT_DOUBLE_EQ(r.PagadoLimpieza, 500);
    EXPECT_DOUBLE_EQ(r.SujetoLimpieza, 500);
    EXPECT_DOUBLE_EQ(r.RetencionLimpieza, 25);
    EXPECT_TRUE(r.columnas[1].limpieza.isEmpty());

    // Type "N" is the temporary staff row. As this tax takes the voucher whole at one payment, a
    // row for the same voucher must stop it from being withheld again.
    registro.filas.push_back(
        {QStringLiteral("N"), kProvRet, QDate(2026, 1, 2), g.nroInterno, g.codigo, {}, {}});
    EXPECT_DOUBLE_EQ(calculo(f, registro).RetencionEventual, 0);
}

TEST(OtrasRetenciones, GrossIncomePerPaymentAndAccumulatedOverTheMonth)
{
    Foto f = fotoBase();
    f.proveedor.RETIIBBBA = 3;
    RegimenIIBB ba;
    ba.jurisdiccion = QStringLiteral("BA");
    ba.codigo = QStringLiteral("A");
    ba.tasas[1] = 1.5;
    ba.minimoRetencion = 1;
    RegimenIIBB escala;
    escala.jurisdiccion = QStringLiteral("CO");
    escala.codigo = QStringLiteral("B");
    escala.tasas[1] = 2;
    escala.minimoBase = 100;
    f.iibb[0] = ba;
    f.iibb[1] = escala;
    // Must run before the computation, since it writes the supplier's own rate over the regime's:
    // slot 0, for "BA", goes from 1.5 to 3, while the "CO" slot keeps its 2.
    AplicoPadrones(f);
    EXPECT_DOUBLE_EQ(f.iibb[0].tasas[1], 3);
    EXPECT_DOUBLE_EQ(f.iibb[1].tasas[1], 2);
    f.acumulados.PagadoMesIIBB[1] = 1000;
    f.acumulados.RetenidoMesIIBB[1] = 15;
    f.renglones = {adelanto(10.15), adelanto(10.15)};
    // Each row gives 0.3045, rounded to 0.30. The sum of 0.60 is under the slot's minimum
    // withholding of 1, so the order withholds nothing there.
    Resultado r = calculo(f);
    // 3 % of each row rounded by itself: 0.30 twice, not 0.61.
    EXPECT_DOUBLE_EQ(r.RetencionIIBB[0], 0);
    // 3.0051 rounded twice, where the total's 6.0102 would give 6.01.
    f.renglones = {adelanto(100.17), adelanto(100.17)};
    r = calculo(f);
    EXPECT_DOUBLE_EQ(r.RetencionIIBB[0], 6.02);
    // The month paid plus this order, at the flat rate, less the month withheld.
    EXPECT_DOUBLE_EQ(r.SujetoIIBB[1], 1200.34);
    // 1000 paid in the month plus 200.34 is 1200.34; 2 % of it is 24.0068, rounded to 24.01 before
    // the 15 already withheld is taken off.
    EXPECT_DOUBLE_EQ(r.RetencionIIBB[1], 24.01 - 15);
    EXPECT_DOUBLE_EQ(r.Casilleros()[7], 9.01);

    // Below the minimum base the slot keeps its amounts and withholds nothing.
    f.iibb[1].minimoBase = 5000;
    r = calculo(f);
    EXPECT_DOUBLE_EQ(r.RetencionIIBB[1], 0);
    EXPECT_DOUBLE_EQ(r.PagadoIIBB[1], 1200.34);
}

TEST(OtrasRetenciones, SecurityAndGeneralContributions)
{
    Foto f = fotoBase();
    // The trailing blank is deliberate input: the flag must be recognised with it.
    f.proveedor.RETSEGUR = QStringLiteral("S ");
    f.ajustes.minimoBaseSeguridad = 1000;
    f.ajustes.porcentajeSeguridad = 6;
    f.acumulados.PagadoMesSeguridad = 400;
    f.acumulados.RetenidoMesSeguridad = 10;
    f.renglones = {adelanto(600)};
    // 400 in the month plus 600 is 1000, which equals the minimum base and is not over it. One
    // cent more makes the whole 1000.01 taxable, not just the excess: 60 at 6 %, less the 10
    // withheld.
    EXPECT_DOUBLE_EQ(calculo(f).RetencionSeguridad, 0);
    f.renglones = {adelanto(600.01)};
    EXPECT_DOUBLE_EQ(calculo(f).RetencionSeguridad, 60 - 10);

    // Contributions: any other S.U.S.S. withholding of the order cancels them.
    f.proveedor.RETSUSS = QStringLiteral("S");
    f.ajustes.porcentajeSUSS = 2;
    f.ajustes.minimoSUSS = 5;
    f.renglones = {factura(QStringLiteral("000100000001"), 1000,
                           comprobante(1210, 1000, 210, QStringLiteral("FP")))};
    // The security base is 400 + 1000, and 6 % of 1400 is 84, less 10. That non-zero amount is
    // what brings the contributions to 0; with the flag cleared below, the same order withholds
    // 1000 at 2 %, that is 20.
    Resultado conSeguridad = calculo(f);
    EXPECT_DOUBLE_EQ(conSeguridad.RetencionSeguridad, 84 - 10);
    EXPECT_DOUBLE_EQ(conSeguridad.RetencionSUSS, 0);
    f.proveedor.RETSEGUR.clear();
    Resultado r = calculo(f);
    EXPECT_DOUBLE_EQ(r.RetencionSUSS, 20);
    EXPECT_EQ(r.columnas[0].baseSUSS, QStringLiteral("1000"));
    f.ajustes.minimoSUSS = 20.01;
    EXPECT_DOUBLE_EQ(calculo(f).RetencionSUSS, 0);
}

TEST(OtrasRetenciones, CerealsAreKeptApartFromTheVatTheyShareTheSlotWith)
{
    Iva iva;
    // The cereals withholding depends on this installation code: the last expectation clears it,
    // leaves the regimes loaded and gets 0.
    iva.f.ajustes.instalacion = QStringLiteral("KALV");
    iva.f.regimenesCereales[QStringLiteral("FC")] = {50, 10, QStringLiteral("S"),
                                                     QStringLiteral("C01")};
    iva.f.regimenesCereales[QStringLiteral("NC")] = {50, 10, QStringLiteral("S"),
                                                     QStringLiteral("C01")};
    // The cereal rate is 10 % on the net with a minimum of 50. A net of 400 gives 40 and is
    // dropped together with its note; 790 gives 79, and the note's 10 is taken off though it is
    // below 50. The VAT is 210 in both passes, so its 105 less 10.5 stays at 94.5 whatever the
    // cereals do.
    for (const double neto : {400.0, 790.0}) {
        SCOPED_TRACE(neto);
        const ComprobanteCuenta nota = comprobante(121, 100, 21, QStringLiteral("CP"), -1);
        iva.f.renglones = {factura(
            QStringLiteral("000100000001"), 500, comprobante(1000, neto, 210, QStringLiteral("FP")),
            {{QStringLiteral("000100000002"), QStringLiteral("NC"), 121, nota}})};
        const Resultado r = calculo(iva.f);
        // Under the minimum neither the invoice nor the note counts; over it the note is
        // subtracted however small.
        const double cereal = neto < 500 ? 0 : 79 - 10;
        EXPECT_DOUBLE_EQ(r.RetencionCereales, cereal);
        EXPECT_EQ(r.HayRetencionCereales, cereal != 0);
        // The VAT: half the invoice's less half the note's.
        EXPECT_DOUBLE_EQ(r.RetencionIVA, 94.5);
        // The slot adds both taxes, while the columns keep each one apart.
        EXPECT_DOUBLE_EQ(r.Casilleros()[2], 94.5 + cereal);
        EXPECT_EQ(r.columnas[0].iva, QStringLiteral("94.5"));
        EXPECT_EQ(r.columnas[0].cereal.toDouble(), cereal);
    }
    iva.f.ajustes.instalacion.clear();
    EXPECT_DOUBLE_EQ(calculo(iva.f).RetencionCereales, 0);
}

TEST(CalculoRetencionesDriver, NothingIsRecomputedWhereTheOrderWithholdsNothing)
{
    Foto f = fotoBase();
    f.ganancias = regimen({0}, {10}, 0);
    f.renglones = {adelanto(1000)};
    // Holds a recognisable 7 from before. A refused computation must return false and leave it
    // there; the accepted one at the end must replace it, giving 100 and not 107.
    Resultado anterior;
    anterior.RetencionGanancias = 7;
    RegistroEnMemoria registro;
    f.modoProceso = QStringLiteral("N");
    f.ajustes.calcularEnTransitorias = false;
    EXPECT_FALSE(Retenciones(f, registro, anterior));
    EXPECT_DOUBLE_EQ(anterior.RetencionGanancias, 7);
    f.ajustes.calcularEnTransitorias = true;
    f.proveedor.codigo = QStringLiteral("9999999");
    EXPECT_FALSE(Retenciones(f, registro, anterior));
    // For this supplier the accumulations must not even query the register, which the empty log
    // proves.
    EXPECT_TRUE(LeoAcumulados(f, registro).RetenidoMesGanancias == 0 && registro.pedidos.isEmpty());
    f.proveedor.codigo = kProvRet;
    EXPECT_TRUE(Retenciones(f, registro, anterior));
    EXPECT_DOUBLE_EQ(anterior.RetencionGanancias, 100);
    EXPECT_DOUBLE_EQ(anterior.Total(), 100);
}

TEST(CalculoRetencionesDriver, TheAccumulationsTakeTheMonthAndTheOtherTransitoryOrders)
{
    Foto f = fotoBase();
    f.modoProceso = QStringLiteral("M");
    f.numeroOrden = QStringLiteral("000100000003");
    f.ganancias = regimen({0}, {10}, 0);
    f.proveedor.RETSEGUR = QStringLiteral("S");
    f.proveedor.condicionImpositiva = QStringLiteral("06");
    f.proveedor.SERVICIOS = QStringLiteral("LO");
    f.ajustes.topeServicios = 1000;
    f.ajustes.topeBienes = 5000;
    RegistroEnMemoria registro;
    // The first two rows count: the month's first and last day, 300 paid and 30 withheld. The
    // other three each fail one condition: the first day of the next month, another regime's code,
    // and a voided row. Their 999 would make any slip visible.
    registro.filas = {
        {QStringLiteral("G"),
         kProvRet,
         QDate(2026, 3, 1),
         {},
         {},
         QStringLiteral("7"),
         {},
         100,
         10,
         90},
        {QStringLiteral("G"),
         kProvRet,
         QDate(2026, 3, 31),
         {},
         {},
         QStringLiteral("7"),
         {},
         200,
         20,
         180},
        {QStringLiteral("G"),
         kProvRet,
         QDate(2026, 4, 1),
         {},
         {},
         QStringLiteral("7"),
         {},
         999,
         99,
         0},
        {QStringLiteral("G"),
         kProvRet,
         QDate(2026, 3, 2),
         {},
         {},
         QStringLiteral("8"),
         {},
         999,
         99,
         0},
        {QStringLiteral("G"),
         kProvRet,
         QDate(2026, 3, 3),
         {},
         {},
         QStringLiteral("7"),
         {},
         999,
         99,
         0,
         true},
    };
    // Two items of one other order count its withholding once; the order modified not at all.
    registro.transitorias = {
        {QDate(2026, 3, 10), {QStringLiteral("000100000001"), 5, 50, QStringLiteral("L")}},
        {QDate(2026, 3, 10), {QStringLiteral("000100000001"), 5, 7, QStringLiteral("E")}},
        {QDate(2026, 3, 10), {QStringLiteral("000100000003"), 40, 400, QStringLiteral("L")}},
    };
    // The annual window runs from 1 March 2025 to 31 March 2026. The two vouchers of 5000 lie one
    // day outside it at either end; inside are 600 + 400.01 = 1000.01, just over the services
    // limit of 1000 and far below the 5000 for goods.
    registro.comprobantes = {{QDate(2025, 2, 28), 5000},
                             {QDate(2025, 3, 1), 600},
                             {QDate(2026, 3, 31), 400.01},
                             {QDate(2026, 4, 1), 5000}};
    const Acumulados a = LeoAcumulados(f, registro);
    // The first order's items add 50 in local currency and 7 at the rate of 10, in all 120, but
    // its 5 withheld is counted once. These join the register's month: 300 + 120 = 420 and 30 + 5
    // = 35.
    EXPECT_DOUBLE_EQ(a.BaseOtrasOPT, 120);
    EXPECT_DOUBLE_EQ(a.RetenidoOtrasOPT, 5);
    EXPECT_DOUBLE_EQ(a.PagadoMesGanancias, 420);
    EXPECT_DOUBLE_EQ(a.RetenidoMesGanancias, 35);
    EXPECT_TRUE(a.ExcedeTopeMonotributo);
    // The comparison covers the order of the queries as well as their ranges, so reordering the
    // reads in LeoAcumulados breaks it.
    EXPECT_EQ(registro.pedidos, (QStringList{QStringLiteral("G 2026-03-01 2026-04-01"),
                                             QStringLiteral("D 2026-03-01 2026-04-01"),
                                             QStringLiteral("anual 2025-03-01 2026-03-31")}));

    // A per-payment regime reads no month; a total equal to the limit is not over it.
    f.ganancias.letra = QStringLiteral("P");
    // Drops the April voucher, so that index 2 is still the one of 31 March. With 400 there the
    // year adds up to exactly 1000. The 120 paid that remains comes from the transitory orders
    // alone.
    registro.comprobantes.pop_back();
    registro.comprobantes[2].totalConSigno = 400;
    const Acumulados b = LeoAcumulados(f, registro);
    EXPECT_DOUBLE_EQ(b.PagadoMesGanancias, 120);
    EXPECT_FALSE(b.ExcedeTopeMonotributo);
}

TEST(CalculoRetencionesDriver, TheSimplifiedRegimeLimitsRateAndRegimeAreTheCompanysLoadedOnes)
{
    // The variable has the same name as its type and hides it, so the type needs the word struct
    // in front.
    struct DatosGenerales &d = DatosGenerales;
    // A full copy of the global, put back as soon as the settings are read, so that later tests
    // find the company's data as it was.
    const struct DatosGenerales antes = d;
    d.MinimoAnualBienes = 144000;
    d.MinimoAnualServicios = 72000.5;
    d.AlicuotaRetIVA = 10.5;
    d.RegimenRetIVA = QStringLiteral("588 ");
    const CalculoRetenciones::Ajustes a = RetencionesOrdenPago::AjustesDeEmpresa();
    d = antes;
    EXPECT_DOUBLE_EQ(a.topeBienes, 144000);
    EXPECT_DOUBLE_EQ(a.topeServicios, 72000.5);
    EXPECT_DOUBLE_EQ(a.alicuotaMonotributo, 10.5);
    EXPECT_EQ(a.regimenMonotributo, QStringLiteral("588"));
}

TEST(TotalesOrdenPago, TheAmountToPayLessEveryWithholdingAndTheConstructionAdjusted)
{
    // Kept to be restored on the last line: the rounding below depends on this global, and other
    // tests share it.
    const qint16 decimales = DatosGenerales.DecimalImporte;
    DatosGenerales.DecimalImporte = 2;
    // Column 0 holds the voucher's code, 3 its currency and 4 its amount as text. The foreign row
    // of 10 at a rate of 3 is 30, which makes 1030 in local currency and 343.33 in foreign.
    EstadoOrdenPago e;
    e.Proveedor = kProvRet;
    e.Comprobantes(0, 0) = QStringLiteral("FC");
    e.Comprobantes(0, 3) = QStringLiteral("L");
    e.Comprobantes(0, 4) = QStringLiteral("1000");
    e.Comprobantes(1, 0) = QStringLiteral("FC");
    e.Comprobantes(1, 3) = QStringLiteral("E");
    e.Comprobantes(1, 4) = QStringLiteral("10");
    e.Retencion.ajustes.aplicar2682 = true;
    e.Retenciones.RetencionGanancias = 50;
    e.Retenciones.RetencionCereales = 5;
    e.Retenciones.RetencionIIBB[2] = 5;
    struct Caso
    {
        const char *nombre;
        bool ajusta;
        double ingenieria, arquitectura, neto;
    };
    // The vouchers: 1000 and 10 at a rate of 3, less 60 withheld: 970 before construction.
    const Caso casos[] = {
        {"not adjusted: the order pays less than nothing", false, 300, 900, -230},
        {"adjusted to the payment", true, 970, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set again for each case because Totales writes the adjusted amounts back into this
        // field.
        e.Retenciones.RetencionConstruccion = {300, 900};
        int preguntas = 0;
        // The callback stands for the question to the user. It is expected once per call,
        // whichever answer it gives.
        RetencionesOrdenPago::Totales(e, 3, [&] {
            ++preguntas;
            return c.ajusta;
        });
        EXPECT_EQ(preguntas, 1);
        EXPECT_DOUBLE_EQ(e.TotalComprobantesML, 1030);
        EXPECT_DOUBLE_EQ(e.TotalComprobantesME, 343.33);
        EXPECT_DOUBLE_EQ(e.Retenciones.RetencionConstruccion[0], c.ingenieria);
        EXPECT_DOUBLE_EQ(e.Retenciones.RetencionConstruccion[1], c.arquitectura);
        EXPECT_DOUBLE_EQ(e.ImporteAPagar, c.neto);
        EXPECT_DOUBLE_EQ(e.NetoAPagarME, RutinasGenerales::RedondeoDosDecimales(c.neto / 3));
    }
    DatosGenerales.DecimalImporte = decimales;
}

} // namespace PruebaCalculoRetenciones
