// The withholding computation's queries on each engine: the month and the year they take, the
// annulled rows they leave out, the other transitory orders, the supplier account of a voucher
// paid, and a whole computation over what they read.

#include "ClsRetencio.h"
#include "ComprobantesOrdenPago.h"
#include "ConsultasRetenciones.h"
#include "EmpresaDePrueba.h"
#include "EstadoOrdenPago.h"
#include "MarcasDePrueba.h"
#include "RetencionesOrdenPago.h"

#include <gtest/gtest.h>

namespace {

namespace cr = CalculoRetenciones;

// An apostrophe in the code: every value reaches the database bound.
const QString kProvConsultas = QStringLiteral("P'7");

// The helpers fix one supplier and one regime, so each test adds only the rows that differ. Rows
// go in either through ClsRetencio, as the program would store them, or as literal SQL, and are
// then read back through ConsultasRetenciones.
class ConsultasDeRetenciones : public EmpresaDePrueba
{
protected:
    // Stores one withholding for the supplier with the apostrophe in its code. The defaults suit
    // the month's tests: regime 7 is the one foto() asks for, a null anulada leaves the row in
    // force, and an empty cabeza ties it to no voucher. The ASSERT inside leaves only this helper,
    // so after a failed insert the calling test still goes on.
    void retencion(const char *tipo, const QDate &fecha, const char *numero, double pagado,
                   double retenido, double sujeto, const char *codRet = "7",
                   const QDate &anulada = {}, const char *cabeza = "")
    {
        ClsRetencio r;
        r.setConexionActiva(*ConexionGestion);
        r.setTIPO(QString::fromLatin1(tipo));
        r.setProveedor(kProvConsultas);
        r.setFECRETEN(fecha);
        r.setNroReten(QString::fromLatin1(numero));
        r.setIMPABONADO(pagado);
        r.setIMPRETEN(retenido);
        r.setIMPSUJRET(sujeto);
        r.setCodRet(QString::fromLatin1(codRet));
        r.setFECANULACION(anulada);
        r.setCabeza(QString::fromLatin1(cabeza));
        // Tests the first character: with an empty cabeza the voucher code stays null, otherwise
        // the withholding is tied to an FC voucher.
        r.setCODCABEZA(*cabeza ? QStringLiteral("FC") : QString());
        ASSERT_TRUE(r.Grabar(QStringLiteral("I")));
    }
    // The smallest snapshot the queries need. The emission date of 15 March 2026 decides the month
    // and year read, and the rate of 2 converts amounts held in the other currency. Tests switch
    // on further regimes by changing the copy they receive.
    cr::Foto foto()
    {
        cr::Foto f;
        f.modoProceso = QStringLiteral("7");
        f.emision = QDate(2026, 3, 15);
        f.cotizacion = 2;
        f.proveedor.codigo = kProvConsultas;
        f.ganancias.codigo = QStringLiteral("7");
        f.ajustes.decimales = 2;
        return f;
    }
};

TEST_P(ConsultasDeRetenciones, TheMonthRunsFromItsFirstToItsLastDayAndSumsAreRoundedHalfAway)
{
    // The rows that must stay out carry 1000 in each amount, so a single one leaking into a sum
    // would show at once: February, April, regime 8 and the annulled row.
    retencion("G", QDate(2026, 2, 28), "000100000001", 1000, 1000, 1000);
    // Neither 2.675 nor 1.005 is exact in binary; both are held slightly below the written value,
    // so plain rounding of the double would give 2.67 and 1.00. The expected 2.68, -2.68 and 1.01
    // need the half taken as written and moved away from zero, for negatives too.
    retencion("G", QDate(2026, 3, 1), "000100000002", 2.675, -2.675, 1.005);
    retencion("G", QDate(2026, 3, 31), "000100000003", 0, 0, 0);
    retencion("G", QDate(2026, 4, 1), "000100000004", 1000, 1000, 1000);
    retencion("G", QDate(2026, 3, 10), "000100000005", 1000, 1000, 1000, "8");
    retencion("G", QDate(2026, 3, 11), "000100000006", 1000, 1000, 1000, "7", QDate(2026, 3, 12));
    // The regime code is empty here, while the snapshot asks for regime 7 in the profits sums.
    retencion("D", QDate(2026, 3, 11), "000100000007", 50, 5, 50, "");
    ConsultasRetenciones consultas(*ConexionGestion);
    cr::Foto f = foto();
    f.proveedor.RETSEGUR = QStringLiteral("S");
    const cr::Acumulados a = cr::LeoAcumulados(f, consultas);
    EXPECT_DOUBLE_EQ(a.PagadoMesGanancias, 2.68);
    EXPECT_DOUBLE_EQ(a.RetenidoMesGanancias, -2.68);
    EXPECT_DOUBLE_EQ(a.SujetoMesGanancias, 1.01);
    // Security takes any regime code.
    EXPECT_DOUBLE_EQ(a.PagadoMesSeguridad, 50);
    EXPECT_DOUBLE_EQ(a.RetenidoMesSeguridad, 5);
}

TEST_P(ConsultasDeRetenciones, OtherTransitoryOrdersCountOnceAndTheOneModifiedNotAtAll)
{
    // These inserts are literal SQL, so the apostrophe has to be doubled by hand. The helper above
    // passes the plain code instead.
    const QString p = QStringLiteral("'P''7'");
    ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION,RETGAN,RETENCION) "
                           "VALUES (%1,'000100000001','2026-03-02','7',5)")
                .arg(p));
    ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION,RETGAN,RETENCION) "
                           "VALUES (%1,'000100000002','2026-03-20','7',40)")
                .arg(p));
    ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,FECEMISION,RETGAN,RETENCION) "
                           "VALUES (%1,'000100000003','2026-04-01','7',90)")
                .arg(p));
    // Each string gives order, item, base and currency. The first order has two items, so a sum of
    // its RETENCION taken over a join with the items would count 5 twice.
    for (const char *fila : {"'000100000001','1000',100,'L'", "'000100000001','1001',10,'E'",
                             "'000100000002','1000',400,'L'", "'000100000003','1000',900,'L'"})
        ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,BASEIMP,MONEDA) "
                               "VALUES (%1,%2)")
                    .arg(p, QLatin1String(fila)));
    ConsultasRetenciones consultas(*ConexionGestion);
    cr::Foto f = foto();
    // Modifying order 2 takes it out of its own totals. Order 3 falls in April, so order 1 alone
    // remains: 100 in L plus 10 in E at the rate of 2 gives a base of 120, and its withholding of
    // 5 counts once.
    f.modoProceso = QStringLiteral("M");
    f.numeroOrden = QStringLiteral("000100000002");
    const cr::Acumulados a = cr::LeoAcumulados(f, consultas);
    EXPECT_DOUBLE_EQ(a.BaseOtrasOPT, 120);
    EXPECT_DOUBLE_EQ(a.RetenidoOtrasOPT, 5);
    // In this mode the same order number excludes nothing, so order 2 comes back: 5 + 40 = 45.
    f.modoProceso = QStringLiteral("N");
    EXPECT_DOUBLE_EQ(cr::LeoAcumulados(f, consultas).RetenidoOtrasOPT, 45);
}

TEST_P(ConsultasDeRetenciones, TheYearsTotalsOfTheSimplifiedRegimeAndOfConstruction)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11) VALUES "
                           "('SI121FC','FACTURA        FP','FP','S','+')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11) VALUES "
                           "('SI121RX','RECIBO         OP','OP','N','+')"));
    // Number, code, posting date, total and sign. For the window from 1 March 2025 to 31 March
    // 2026 the sum is 600 + 500 - 100 = 1000. The first and last rows lie one day outside it, and
    // the RX voucher is inside by date but stays out; its table row differs from FC's in class and
    // in ALFA05.
    const char *filas[] = {
        "'000100000001','FC','2025-02-28',9000,1", "'000100000002','FC','2025-03-01',600,1",
        "'000100000003','FC','2026-03-31',500,1",  "'000100000004','FC','2026-03-31',100,-1",
        "'000100000005','RX','2026-03-10',9000,1", "'000100000006','FC','2026-04-01',9000,1"};
    for (const char *fila : filas)
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,FECCONTAB,"
                               "TOTALML,SIGNO) VALUES ('P''7',%1)")
                    .arg(QLatin1String(fila)));
    retencion("S", QDate(2026, 1, 2), "000100000001", 100000, 1200, 100000, "I");
    retencion("S", QDate(2026, 2, 2), "000100000002", 50000, 500, 20000, "A");
    retencion("S", QDate(2025, 12, 31), "000100000003", 999999, 9999, 999999, "I");
    ConsultasRetenciones consultas(*ConexionGestion);
    cr::Foto f = foto();
    f.proveedor.condicionImpositiva = QStringLiteral("06");
    f.proveedor.SERVICIOS = QStringLiteral("BU");
    f.proveedor.RETCONSTRU = QStringLiteral("S");
    f.ajustes.aplicar2682 = true;
    // The year's total of 1000 lies one cent above this limit and well below the services one, so
    // the answer shows which limit was applied.
    f.ajustes.topeBienes = 999.99;
    f.ajustes.topeServicios = 5000;
    EXPECT_DOUBLE_EQ(
        consultas.CalculoAcumuladoAnual(kProvConsultas, QDate(2025, 3, 1), QDate(2026, 3, 31)),
        1000);
    cr::Acumulados a = cr::LeoAcumulados(f, consultas);
    EXPECT_TRUE(a.ExcedeTopeMonotributo);
    EXPECT_DOUBLE_EQ(a.PagadoAnualConstruccion, 150000);
    EXPECT_DOUBLE_EQ(a.RetenidoAnualConstruccion[0], 1200);
    EXPECT_DOUBLE_EQ(a.SujetoAnualConstruccion[1], 20000);
    // The services limit for a supplier of services.
    f.proveedor.SERVICIOS = QStringLiteral("SE");
    EXPECT_FALSE(cr::LeoAcumulados(f, consultas).ExcedeTopeMonotributo);
}

TEST_P(ConsultasDeRetenciones, AVoucherPaidIsReadWithItsApplicationsAndWithheldOnce)
{
    filaTablas(QStringLiteral("SI121FC"), QStringLiteral("FACTURA        FP"));
    filaTablas(QStringLiteral("SI121NC"), QStringLiteral("NOTA CREDITO   CP"));
    // VAT regime: minimum 10, rate 50, base the VAT, regime 212.
    filaTablas(QStringLiteral("SI481FC"),
               QStringLiteral("10").leftJustified(15) + QStringLiteral("50").leftJustified(10) +
                   QStringLiteral("I").leftJustified(35) + QStringLiteral("212"));
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,GRAVT1ML,"
                           "IVAT1ML,SIGNO,LETRA) VALUES ('P''7','000100000001','FC',1000,790,210,"
                           "1,'A')"));
    // The credit note's application is inserted before the voucher's own row, yet the own row is
    // expected first below, so the order read does not follow insertion.
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,TOTALML) VALUES ('P''7','000100000001','FC','000100000009',"
                           "'NC','000100000009',50)"));
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,TOTALML) VALUES ('P''7','000100000001','FC','000000000000',"
                           "'FC','000100000001',1000)"));
    ConsultasRetenciones consultas(*ConexionGestion);
    cr::RenglonPago g;
    g.codigo = QStringLiteral("FC");
    g.nroInterno = QStringLiteral("000100000001");
    g.clase = QStringLiteral("FP");
    g.importe = 500;
    // Fills the line from the account, using its code and internal number: the voucher itself goes
    // to propio and its applications to aplicaciones.
    consultas.LeoCuenta(kProvConsultas, g);
    ASSERT_TRUE(g.propio.has_value());
    EXPECT_DOUBLE_EQ(g.propio->IVAT1ML, 210);
    EXPECT_EQ(g.propio->clase, QStringLiteral("FP"));
    // Fatal on purpose of the indexing that follows: with fewer elements, reading them would be
    // undefined.
    ASSERT_EQ(g.aplicaciones.size(), 2U);
    EXPECT_TRUE(g.aplicaciones[0].Cabeza());
    EXPECT_EQ(g.aplicaciones[1].codAplicad, QStringLiteral("NC"));
    EXPECT_DOUBLE_EQ(g.aplicaciones[1].totalML, 50);
    // The note is not in the account: it contributes nothing.
    EXPECT_FALSE(g.aplicaciones[1].comprobante.has_value());

    cr::Foto f = foto();
    f.proveedor.retieneIVA = QStringLiteral("1");
    f.ajustes.minimoFacturas = 500;
    const auto regimen = ConsultasRetenciones::LeoRegimen(48, QStringLiteral("FC"));
    ASSERT_TRUE(regimen.has_value());
    EXPECT_EQ(regimen->codigo, QStringLiteral("212"));
    EXPECT_FALSE(ConsultasRetenciones::LeoRegimen(48, QStringLiteral("NC")).has_value());
    f.regimenesIVA[QStringLiteral("FC")] = *regimen;
    // The list takes a copy of g, so LeoCuenta has to run before this.
    f.renglones = {g};
    cr::Resultado r;
    ASSERT_TRUE(cr::Retenciones(f, consultas, r));
    // Half of the voucher's whole VAT, 210 x 50% = 105, which is above the minimum of 10. The VAT
    // is not prorated although only 500 of 1000 is being paid.
    EXPECT_DOUBLE_EQ(r.RetencionIVA, 105);

    // Records the withholding against the voucher, dated in the month before the order. It still
    // counts as already withheld, so the same snapshot now gives 0 and r must not keep the earlier
    // 105.
    retencion("I", QDate(2026, 2, 1), "000100000001", 500, 105, 210, "", {}, "000100000001");
    EXPECT_TRUE(consultas.YaReteni(QStringLiteral("I"), kProvConsultas,
                                   QStringLiteral("000100000001"), QStringLiteral("FC")));
    ASSERT_TRUE(cr::Retenciones(f, consultas, r));
    EXPECT_DOUBLE_EQ(r.RetencionIVA, 0);
}

TEST_P(ConsultasDeRetenciones, AGrossIncomeRegimeWithoutItsRowWithholdsNothing)
{
    // With no row in the table the regime still comes back active, but its rate is zero. The same
    // lookup is repeated after the insert, so a miss must not be remembered.
    const cr::RegimenIIBB sin =
        ConsultasRetenciones::LeoRegimenIIBB(QStringLiteral("BA"), QStringLiteral("A"));
    EXPECT_TRUE(sin.Activo());
    EXPECT_DOUBLE_EQ(sin.tasas[1], 0);
    // Fixed columns: name in 15 characters, minimum in 10, rate in 5, a 29-wide field, then the
    // base letter, a blank and the form letter. Changing a width shifts whatever follows it. The
    // name must come back without its padding.
    filaTablas(QStringLiteral("SI531BAA"), QStringLiteral("BUENOS AIRES").leftJustified(15) +
                                               QStringLiteral("100").leftJustified(10) +
                                               QStringLiteral("2.5").leftJustified(5) +
                                               QStringLiteral("0").leftJustified(29) +
                                               QStringLiteral("S A"));
    const cr::RegimenIIBB con =
        ConsultasRetenciones::LeoRegimenIIBB(QStringLiteral("BA"), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(con.minimoBase, 100);
    EXPECT_DOUBLE_EQ(con.tasas[1], 2.5);
    EXPECT_EQ(con.baseCalculo, QStringLiteral("S"));
    EXPECT_EQ(con.formaCalculo, QStringLiteral("A"));
    EXPECT_EQ(con.nombre, QStringLiteral("BUENOS AIRES"));
}

// The vouchers grid shows its amounts under the regional marks, while the voucher data beside
// it keep plain numbers with a point: the recomputation reads each as it was written, with a
// comma or a point as decimal mark.
TEST_P(ConsultasDeRetenciones, TheRecomputationReadsTheVoucherDataAsWrittenUnderEitherMark)
{
    filaTablas(QStringLiteral("SI121FC"), QStringLiteral("FACTURA        FP"));
    for (const char decimal : {',', '.'}) {
        SCOPED_TRACE(std::string("decimal mark ") + decimal);
        // Held in a named variable so that it lasts for the whole pass; a temporary would be
        // destroyed at the end of its own statement.
        const MarcasDePrueba marcas{QLatin1Char(decimal)};
        EstadoOrdenPago e;
        e.Proveedor = kProvConsultas;
        ComprobantesOrdenPago::Respuesta r;
        r.codigo = r.codCabeza = QStringLiteral("FC");
        r.sucursal = QStringLiteral("0001");
        r.numero = QStringLiteral("00000000");
        r.moneda = r.monedaOrigen = QStringLiteral("L");
        r.clase = QStringLiteral("FP");
        r.importe = 1234;
        r.sujeto = 1000;
        // Most of these amounts have decimals, so a value read under the wrong mark would not come
        // back equal; 1210.75, for one, could lose its point or its cents.
        r.total = 1210.75;
        r.ivaContenido = 0.4;
        r.retconspor = 2.5;
        r.retcons = 12.34;
        r.retconsarq = 1.5;
        // The first callback drops the message and the second answers yes, so no dialogue
        // interrupts the write.
        const ComprobantesOrdenPago::Avisos avisos{[](const QString &) {},
                                                   [](const QString &) { return true; }};
        ASSERT_TRUE(ComprobantesOrdenPago::Escribo(e, 0, true, r, avisos));
        ConsultasRetenciones consultas(*ConexionGestion);
        // Rebuilds the lines from what Escribo left in e, not from r, so the comparisons below
        // cover the whole trip of each amount through writing and reading.
        RetencionesOrdenPago::Recalculo(e, 2, consultas);
        ASSERT_EQ(e.Retencion.renglones.size(), 1U);
        const cr::RenglonPago &g = e.Retencion.renglones[0];
        EXPECT_DOUBLE_EQ(g.importe, 1234);
        EXPECT_DOUBLE_EQ(g.sujeto, 1000);
        EXPECT_DOUBLE_EQ(g.totalComprobante, 1210.75);
        EXPECT_DOUBLE_EQ(g.ivaContenido, 0.4);
        EXPECT_DOUBLE_EQ(g.retconspor, 2.5);
        EXPECT_DOUBLE_EQ(g.retcons, 12.34);
        EXPECT_DOUBLE_EQ(g.retconsarq, 1.5);
    }
}

// TEST_P only declares the tests; they run once the suite is instantiated with its engines.
TMOX_MOTORES_DE_PRUEBA(ConsultasDeRetenciones);

} // namespace
