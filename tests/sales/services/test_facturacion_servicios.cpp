// The invoicing of the service contracts on each engine: the instalment and months texts, each
// voucher's amounts and taxes by the tax walk of the vouchers with items (its services variant),
// the rows a posting run writes and what it leaves out with its reason, the internal branch
// under pre-printed numbering, a second run of the period, a failed posting resumed under its
// number, two runs meeting on one contract, and the preview listing.

#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CorridaServiciosDePrueba.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EstacionDePrueba.h"
#include "FRMFacturacionServicios.h"
#include "FacturacionServicios.h"
#include "ListadoDePrueba.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselPercepciones.h"
#include "SentenciaQueFalla.h"
#include "SesionesDelServidor.h"
#include "TablaDeCampos.h"
#include "TextoDePdf.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using FacturacionServicios::Avance;
using FacturacionServicios::Calculo;
using FacturacionServicios::Concepto;
using FacturacionServicios::Contexto;
using FacturacionServicios::Cuota;
using FacturacionServicios::kTituloListado;
using FacturacionServicios::MesesCubiertos;
using FacturacionServicios::Pedido;
using FacturacionServicios::Proceso;
using FacturacionServicios::Reemplazo;
using FacturacionServicios::Resultado;
using SesionFacturacion::ImpuestosComprobante;

// Tests the invoicing at three levels: the text helpers alone, Calculo on concepts and tax flags
// built by hand, and Proceso on contracts stored in the test company, called directly or from its
// window. In a posting run a number is taken and stored as pending, then the voucher's rows and
// the contract's mark are written and the pending row goes. Later tests break that path with a
// failing statement or a change made from a callback, then read back vouchers, marks, pending rows
// and the number counter to see that no contract is invoiced twice.
TEST(FacturacionServicios, TheInstalmentTheMonthsCoveredAndThePlaceholders)
{
    EXPECT_EQ(Cuota(QStringLiteral("04")), QStringLiteral("05"));
    EXPECT_EQ(Cuota(QString()), QStringLiteral("01"));
    EXPECT_EQ(Cuota(QStringLiteral("99")), QStringLiteral("00")) << "the last two digits kept";
    // With no last month known, form V gives the months that end before the run's month and M
    // those that start with it: V in month 3 for 3 months is December to February, M in month 11
    // is November to January. With a last month known they start with the one after it, so "11"
    // leads to December. A last month of "00" counts as none, and the months wrap round the year.
    const struct
    {
        const char *forma, *ultimo;
        int mes, periodicidad;
        const char *meses;
    } casos[] = {
        {"V", "", 3, 3, "DICIEMBRE-ENERO-FEBRERO"},
        {"V", "00", 3, 3, "DICIEMBRE-ENERO-FEBRERO"},
        {"M", "", 11, 3, "NOVIEMBRE-DICIEMBRE-ENERO"},
        {"V", "11", 2, 3, "DICIEMBRE-ENERO-FEBRERO"},
        {"", "05", 6, 1, "JUNIO"},
        {"V", "", 1, 12,
         "ENERO-FEBRERO-MARZO-ABRIL-MAYO-JUNIO-JULIO-AGOSTO-SEPTIEMBRE-OCTUBRE-NOVIEMBRE-"
         "DICIEMBRE"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(
            MesesCubiertos(QLatin1String(c.forma), QLatin1String(c.ultimo), c.mes, c.periodicidad),
            QLatin1String(c.meses))
            << c.forma << "/" << c.ultimo << "/" << c.mes << "/" << c.periodicidad;
    // The two slashes take the instalment and the @ takes the months. What follows the @ is
    // dropped, so " de cada mes" is not in the result; a text without marks comes back as it was.
    EXPECT_EQ(Reemplazo(QStringLiteral("Cuota // del abono @ de cada mes"), QStringLiteral("07"),
                        QStringLiteral("ENERO-FEBRERO")),
              QStringLiteral("Cuota 07 del abono ENERO-FEBRERO"));
    EXPECT_EQ(Reemplazo(QStringLiteral("Sin marcas"), QStringLiteral("07"), QStringLiteral("X")),
              QStringLiteral("Sin marcas"));
}

// The voucher and customer columns of a walk: each line's flag and rate.
ImpuestosComprobante columnas(const char *voucher, const char *cliente, double percepcionIva = 0)
{
    // Flags are indexed from 1, as the tax lines are, and position 0 is left alone. leftJustified
    // makes sure there are five characters to index, and trimming turns a blank into an empty
    // flag: "AA AA" gives the third line none.
    ImpuestosComprobante i;
    for (int n = 1; n <= 5; ++n) {
        i.letras[SesionFacturacion::kSlotInterno][std::size_t(n)] =
            QString(QString::fromLatin1(voucher).leftJustified(5)[n - 1]).trimmed();
        i.letras[SesionFacturacion::kSlotCliente][std::size_t(n)] =
            QString(QString::fromLatin1(cliente).leftJustified(5)[n - 1]).trimmed();
    }
    i.tasas[SesionFacturacion::kSlotCliente][4] = percepcionIva;
    return i;
}

ArregloLineas percepcionIB(double minimo)
{
    // One jurisdiction at 2 per cent with coefficient 100, its amount starting at 0: on a base of
    // 1000 it gives 20. The minimum is all that varies between cases.
    ArregloLineas p(1, 8);
    p(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("BA");
    p(0, RutinasDorsel::kPercNombre) = QStringLiteral("Buenos Aires");
    p(0, RutinasDorsel::kPercMinimo) = QString::number(minimo);
    p(0, RutinasDorsel::kPercAlicuota) = QStringLiteral("2");
    p(0, RutinasDorsel::kPercImporte) = QStringLiteral("0");
    p(0, RutinasDorsel::kPercCoeficiente) = QStringLiteral("100");
    return p;
}

// A suite name of its own, so that the calculation's cases are instantiated and listed apart from
// the posting runs.
class ImportesServicio : public ServiciosDePrueba
{
};

TEST_P(ImportesServicio, EachWalkGivesTheVoucherItsBasesTaxesPerceptionsAndTotals)
{
    // The defaults are the plain case: a local contract, voucher and customer flags all A, no
    // perception and no commission. The cases without amounts are vouchers left out, and
    // observacion gives the reason expected.
    struct Caso
    {
        const char *caso;
        const char *pais = "";
        const char *voucher = "AAAAA";
        const char *cliente = "AAAAA";
        double percepcionIva = 0;
        std::vector<Concepto> conceptos;
        const char *moneda = "L";
        const char *calculo = "N";
        double minimoIB = -1; // none: no gross-income row
        // Local: taxed, untaxed, VAT, internal, VAT perception, gross income, commission,
        // total; the foreign total and the running total.
        std::array<double, 8> ml{};
        double totalME = 0, corriente = 0;
        const char *observacion = "";
    };
    // Builds one line of a contract; "S" in incluye says that the amount already holds its taxes.
    const auto L = [](const char *codigo, double importe, const char *incluye = "N",
                      const char *moneda = "L") {
        return Concepto{QStringLiteral("Abono"), QLatin1String(codigo), QLatin1String(incluye),
                        QLatin1String(moneda), importe};
    };
    // At a rate of 200 the foreign total is the local one divided by it: 1210 / 200 = 6.05. The
    // running total follows the contract's currency, so a foreign line of 10 gives 2420 on a local
    // contract and 12.1 on a foreign one. An amount with taxes is brought to its net: 1210 / 1.21
    // = 1000. Commission, 10 per cent of 1210 (basis C) or of 1000 (basis S), stays outside the
    // total. A VAT perception of 3 per cent is dropped on 1000, where it equals its minimum, and
    // gives 33 on 1100.
    const Caso casos[] = {
        {"A/A/D: shown apart at the concept's rate",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"A/B/D: the tax goes into the printed amount, still counted as VAT",
         "",
         "AAAAA",
         "BAAAA",
         0,
         {L("21", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"a blank first flag gives no tax whatever the concept says",
         "",
         "AA AA",
         "AAAAA",
         0,
         {L("IN", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"the same concept with the voucher's internal line open",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("IN", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 210, 100, 0, 0, 0, 1310},
         6.55,
         1310},
        {"an amount with its taxes is brought to its net first",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1210, "S")},
         "L",
         "N",
         -1,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"a foreign line on a local contract at the run's rate",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 10, "N", "E")},
         "L",
         "N",
         -1,
         {2000, 0, 420, 0, 0, 0, 0, 2420},
         12.1,
         2420},
        {"a foreign contract: its own amounts are the foreign ones",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 10, "N", "E")},
         "E",
         "N",
         -1,
         {2000, 0, 420, 0, 0, 0, 0, 2420},
         12.1,
         12.1},
        {"Uruguay: the non-registered share always in the VAT base",
         "U",
         "A AAA",
         "AAAAA",
         0,
         {L("UY", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 242, 0, 0, 0, 0, 1242},
         6.21,
         1242},
        {"Paraguay: the exempt share leaves the base and becomes untaxed",
         "P",
         "A AAA",
         "AAAAA",
         0,
         {L("PY", 1000)},
         "L",
         "N",
         -1,
         {700, 300, 70, 0, 0, 0, 0, 1070},
         5.35,
         1070},
        {"Bolivia: the VAT is inside the amount",
         "B",
         "AAAAA",
         "AAAAA",
         0,
         {L("BO", 1000)},
         "L",
         "N",
         -1,
         {870, 0, 130, 0, 0, 0, 0, 1000},
         5,
         1000},
        {"Brazil: the concept's row of the customer's province",
         "Z",
         "AAAAA",
         "AAAAA",
         0,
         {L("BR", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 180, 0, 0, 0, 0, 1180},
         5.9,
         1180},
        {"a VAT perception equal to its minimum is dropped",
         "",
         "AAAAA",
         "AAADA",
         0.03,
         {L("21", 1000)},
         "L",
         "N",
         -1,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"a VAT perception above its minimum is kept",
         "",
         "AAAAA",
         "AAADA",
         0.03,
         {L("21", 1100)},
         "L",
         "N",
         -1,
         {1100, 0, 231, 0, 33, 0, 0, 1364},
         6.82,
         1364},
        {"a gross-income row above its minimum",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("IB", 1000)},
         "L",
         "N",
         100,
         {1000, 0, 210, 0, 0, 20, 0, 1230},
         6.15,
         1230},
        {"a gross-income row not under its minimum ends at 0",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("IB", 1000)},
         "L",
         "N",
         1000,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"commission on the amount with its taxes (basis C)",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1000)},
         "L",
         "C",
         -1,
         {1000, 0, 210, 0, 0, 0, 121, 1210},
         6.05,
         1210},
        {"commission on the bases (basis S)",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1000)},
         "L",
         "S",
         -1,
         {1000, 0, 210, 0, 0, 0, 100, 1210},
         6.05,
         1210},
        {"lines settling different tax lines count every line once in the running total",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1000), L("EX", 500)},
         "L",
         "N",
         -1,
         {1000, 500, 210, 50, 0, 0, 0, 1760},
         8.8,
         1760},
        {"a line of amount 0 is left out",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1000), L("XX", 0)},
         "L",
         "N",
         -1,
         {1000, 0, 210, 0, 0, 0, 0, 1210},
         6.05,
         1210},
        {"a concept without its tax row leaves the voucher out",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("21", 1000), L("XX", 50)},
         "L",
         "N",
         -1,
         {},
         0,
         0,
         "COD.IMPUESTOS CONCEPTO INEXIS."},
        {"a concept whose first tax line falls to neither base leaves it out too",
         "",
         "AAAAA",
         "AAAAA",
         0,
         {L("NB", 100)},
         "L",
         "N",
         -1,
         {},
         0,
         0,
         "COD.IMPUESTOS NB SIN BASE"},
    };
    // The country rows show where the tax falls. In Paraguay 300 of the 1000 becomes untaxed and
    // the VAT is 70 on the other 700, for a total of 1070. In Bolivia the 130 lies within the
    // amount, so the base is 870 and the total stays at 1000.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // The country is a global and not part of the context, so it is set for each case and
        // cleared after the loop; left set, it could reach the tests that follow.
        DatosGenerales.PAIS = QLatin1String(c.pais);
        Contexto x;
        x.monedaOrigen = QLatin1String(c.moneda);
        x.cotizacion = 200;
        // Only the Brazilian case needs a province, which picks the concept's tax row: there 1000
        // carries 180.
        x.provinciaPais =
            DatosGenerales.PAIS == QLatin1String("Z") ? QStringLiteral("SP") : QString();
        x.calculoVendedor = QLatin1String(c.calculo);
        // The seller's rate is 10 in every case, so a commission of 0 under basis N comes from the
        // basis and not from a missing rate.
        x.comisionVendedor = 10;
        x.comisionCodigo = QStringLiteral("V");
        // A negative minimum stands for no gross-income row at all and passes an array of zero
        // rows, which leaves 0 free to be a real minimum.
        const FacturacionServicios::Comprobante v =
            Calculo(c.conceptos, x, columnas(c.voucher, c.cliente, c.percepcionIva),
                    c.minimoIB < 0 ? ArregloLineas(0, 8) : percepcionIB(c.minimoIB));
        EXPECT_EQ(v.observacion, QLatin1String(c.observacion));
        // A voucher left out is judged by its reason alone; its amounts are not compared.
        if (*c.observacion)
            continue;
        // Must keep the order of ml in the case, as the two are compared by position. The
        // tolerance of 0.001 takes in binary rounding and is still well under a cent.
        const std::array<double, 8> ml{v.ml.gravado,  v.ml.noGravado,     v.ml.iva,
                                       v.ml.internos, v.ml.percepcionIva, v.ml.percepcionIb,
                                       v.ml.comision, v.ml.total};
        for (std::size_t i = 0; i < ml.size(); ++i)
            EXPECT_NEAR(ml[i], c.ml[i], 0.001) << "local amount " << i;
        EXPECT_NEAR(v.me.total, c.totalME, 0.001);
        EXPECT_NEAR(v.corriente, c.corriente, 0.001);
        // A line of amount 0 is left out of the sums but not of the text: that case still expects
        // both descriptions, joined by a line break.
        EXPECT_EQ(v.concepto, c.conceptos.size() == 1 ? QStringLiteral("Abono")
                                                      : QStringLiteral("Abono\nAbono"));
    }
    DatosGenerales.PAIS.clear();
}

TMOX_MOTORES_DE_PRUEBA(ImportesServicio);

TEST_P(CorridaServicios, EachContractDueBecomesAVoucherAndWhatIsNotInvoicedIsToldWithItsReason)
{
    // One contract for each outcome: two that are invoiced, one whose code is refused, one not
    // due, and one each for a disabled customer, a wrong tax code and a customer that does not
    // exist. A refusal must not keep the others from being invoiced.
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "NS", 100);
    contrato("0000001", "03", "ST", 100);
    contrato("0000001", "04", "FS", 100, "03", "02"); // quarterly from February: not due
    contrato("0000002", "01", "FS", 100);
    contrato("0000003", "01", "FS", 100);
    contrato("0000009", "01", "FS", 100);
    const Resultado r = Proceso(m_pedido);
    EXPECT_FALSE(r.interrumpido);
    EXPECT_EQ(r.emitidos, 2);
    // The contract not due is absent, while a refused one is there with an empty number, hence the
    // two blanks after its item. FS and NS both get 000100000001 because their numbers run in
    // separate series.
    QStringList vistos;
    for (const FacturacionServicios::Contrato &c : r.contratos)
        vistos << c.cliente + QLatin1Char('-') + c.item + QLatin1Char(' ') + c.numero +
                      QLatin1Char(' ') + c.observacion;
    EXPECT_EQ(vistos,
              (QStringList{"0000001-01 000100000001 ", "0000001-02 000100000001 ",
                           "0000001-03  CODIGO FACTURACION ERRONEO",
                           "0000002-01  Cliente Inhabilitado, la fecha de inhabilitación es "
                           "inferior a la fecha de emisión del comprobante.",
                           "0000003-01  CODIGO IMPUESTOS INEXISTENTE",
                           "0000009-01  CLIENTE INEXISTENTE"}));
    const auto &mostrados = dialogos.mostrados();
    ASSERT_GE(mostrados.size(), 2);
    // The list of what was not invoiced comes just before the closing message, so it is the last
    // but one.
    const QString noFacturados = mostrados.at(mostrados.size() - 2).texto;
    for (const char *c : {"0000001-03: CODIGO FACTURACION ERRONEO", "0000003-01: CODIGO IMPUESTOS",
                          "0000009-01: CLIENTE INEXISTENTE", "0000002-01: Cliente Inhabilitado"})
        EXPECT_TRUE(noFacturados.contains(QLatin1String(c))) << noFacturados.toStdString();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));

    // The invoice 45 days ahead of a customer who generates credit invoices when they are due
    // later than 30 days; the credit note with its sign.
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                           "0000001 000100000001 NS -1 12100 S"}));
    // Money is cast to whole cents so that both engines write the same text: 100000 is the 1000.00
    // taxed, 21000 its VAT, 10000 the seller's commission and 605 the foreign total, 1210 / 200.
    const QStringList factura = columna(QStringLiteral(
        "SELECT COMENTARIO || '|' || CONCEPTO || '|' || PEDIDO || '|' || REFERENCIA || '|' || "
        "NROREALCLI || '|' || CUIT || '|' || IMPUESTO || '|' || LETRA || '|' || "
        "CAST(ROUND(GRAVT1ML*100) AS INTEGER) || '|' || CAST(ROUND(IVAT1ML*100) AS INTEGER) || "
        "'|' || CAST(ROUND(COMISIONML*100) AS INTEGER) || '|' || "
        "CAST(ROUND(TOTALME*100) AS INTEGER) FROM CTACLICOMP WHERE CODIGO='FS'"));
    // The empty comment line between the instalment and the period is kept, which gives the two
    // line breaks in a row.
    EXPECT_EQ(factura, QStringList{QStringLiteral("Cuota 05\n\nPeriodo MARZO|Abono 05 MARZO|01|R-1|"
                                                  "0000001|30-11111111-1|RI|A|100000|21000|"
                                                  "10000|605")});
    Recordset fechas;
    // Sorted by code, FS comes first and NS second, and the checks below rely on that order.
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT CODIGO, FECEMISION, FECVENC, FECLIQCOM FROM CTACLICOMP ORDER BY "
                       "CODIGO"),
        {}, fechas, 3, 3, QStringLiteral("prueba"));
    ASSERT_FALSE(fechas.Eof());
    EXPECT_EQ(fechas.Fields(QStringLiteral("FECVENC")).toDate(), kEmision.addDays(45));
    EXPECT_EQ(fechas.Fields(QStringLiteral("FECLIQCOM")).toDate(), kEmision.addDays(45))
        << "the code settles the commission at the due date";
    fechas.MoveNext();
    ASSERT_FALSE(fechas.Eof());
    EXPECT_EQ(fechas.Fields(QStringLiteral("FECVENC")).toDate(), kEmision.addDays(45))
        << "the next contract of the condition falls due as the first";
    // The credit note's commission settles on the issue date, although it falls due 45 days later
    // like the invoice: the settlement date depends on the code.
    EXPECT_EQ(fechas.Fields(QStringLiteral("FECLIQCOM")).toDate(), kEmision);

    // The account keeps the balance with its sign, -12100 for the credit note, whereas the tax
    // rows checked next hold its 10000 and 2100 unsigned. Both balances are still unapplied.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT CABEZA || ' ' || CODCABEZA || ' ' || APLICADO || ' ' || "
                  "CAST(ROUND(SALDOML*100) AS INTEGER) FROM CTACLI ORDER BY CABEZA,CODCABEZA")),
              (QStringList{"000100000001 FS 000000000000 121000",
                           "000100000001 NS 000000000000 -12100"}));
    // Rows without a taxed base are filtered out, which leaves one row for each voucher.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT CODIGO || ' ' || TASA || ' ' || CAST(ROUND(GRAVADOML*100) AS INTEGER) "
                  "|| ' ' || CAST(ROUND(IVAML*100) AS INTEGER) FROM CTACLITASAS WHERE "
                  "GRAVADOML<>0 ORDER BY CODIGO")),
              (QStringList{"FS 1 100000 21000", "NS 1 10000 2100"}));
    // A mark is the month and year last invoiced and the instalment. The two posted contracts move
    // from 04 to 05; the refused ones keep an empty period and so stay due.
    EXPECT_EQ(marcas(), (QStringList{"0000001-01 03/2026 05", "0000001-02 03/2026 05",
                                     "0000001-03 / 04", "0000001-04 / 04", "0000002-01 / 04",
                                     "0000003-01 / 04", "0000009-01 / 04"}));
    EXPECT_TRUE(pendientes().isEmpty());

    // A second run of the period finds nothing due.
    const Resultado otra = Proceso(m_pedido);
    EXPECT_EQ(otra.emitidos, 0);
    // The four refused contracts come up again because they were not marked; the two invoiced ones
    // do not, nor does the quarterly one that is not due yet.
    EXPECT_EQ(otra.contratos.size(), 4u);
    EXPECT_EQ(comprobantes().size(), 2);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(CorridaServicios, PrePrintedNumberingWithoutPrintingNumbersInTheInternalBranch)
{
    contrato("0000001", "01", "FS", 1000);
    // The request asks for branch 0001 and the global one is 0005, yet the number starts with
    // 8888: a voucher that is not printed must not use up a number of the pre-printed paper.
    DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    DatosGenerales.VariosPre = QStringLiteral("S");
    DatosGenerales.Sucursal = QStringLiteral("0005");
    const Resultado r = Proceso(m_pedido);
    EXPECT_EQ(r.emitidos, 1);
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0000001 888800000001 FS 1 121000 S")});
    // The run's switches are put back as the window had them.
    EXPECT_EQ(DatosGenerales.VariosPre, QStringLiteral("S"));
    EXPECT_EQ(DatosGenerales.Sucursal, QStringLiteral("0005"));
    DatosGenerales.VariosPreDefecto.clear();
    DatosGenerales.VariosPre.clear();
    DatosGenerales.Sucursal.clear();
}

TEST_P(CorridaServicios, ACodeAnotherWorkstationChangesDuringTheRunCountsFromTheNextVoucher)
{
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "FS", 500);
    Avance avance;
    // Called when the first contract has been dealt with, and turns the sign in the row of code FS
    // to minus. The first voucher keeps sign 1 and the second gets -1 under the next number of the
    // same series, so the code is read again for each voucher and not once a run.
    avance.contrato = [](const FacturacionServicios::Contrato &c) {
        if (c.item == QLatin1String("01"))
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE='SI121FS'"),
                {funcionTablas({{1, "Factura Serv."}, {16, "FC"}, {19, "1"}, {60, "-"}})}));
    };
    EXPECT_EQ(Proceso(m_pedido, nullptr, avance).emitidos, 2);
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                           "0000001 000100000002 FS -1 60500 S"}));
}

TEST_P(CorridaServicios, AFailedPostingKeepsItsNumberPendingAndTheNextRunPostsItFirst)
{
    // The four statements are steps of writing one voucher, from its own row to the contract's
    // mark, and the outcome must be the same whichever of them breaks.
    for (const char *sentencia : {"INSERT INTO CTACLICOMP", "INSERT INTO CTACLI (",
                                  "INSERT INTO CTACLITASAS", "UPDATE SERVICIO"}) {
        SCOPED_TRACE(sentencia);
        // Each pass starts from empty tables. The SI091 rows hold the last number given, and
        // without them the numbering begins again at 1.
        ejecuto(QStringLiteral("DELETE FROM SERVICIO"));
        ejecuto(QStringLiteral("DELETE FROM SERVICIOIT"));
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("DELETE FROM CTACLITASAS"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        contrato("0000001", "01", "FS", 1000);
        contrato("0000001", "02", "FS", 500);
        // The first occurrence belongs to the first voucher, so the run breaks there and the
        // second contract is not numbered.
        const int lugar = LugarDeSentencia(
            *ConexionGestion, [&] { Proceso(m_pedido); }, QLatin1String(sentencia), 1);
        ASSERT_GT(lugar, 0);
        {
            ConexionQueFalla falla(*ConexionGestion, lugar);
            const Resultado r = Proceso(m_pedido);
            EXPECT_TRUE(falla.fallo());
            EXPECT_TRUE(r.interrumpido);
        }
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
        EXPECT_TRUE(comprobantes().isEmpty());
        // The number was stored before the posting and survives when the voucher's rows are
        // undone. Neither contract is marked, so the pending row is what tells the next run that
        // the first one already has a number.
        EXPECT_EQ(pendientes(), QStringList{QStringLiteral("SV 000100000001")});
        EXPECT_EQ(marcas(), (QStringList{"0000001-01 / 04", "0000001-02 / 04"}));

        // Posted first by the next run, under its number: no second number, no contract twice.
        const Resultado r = Proceso(m_pedido);
        EXPECT_FALSE(r.interrumpido);
        // The pending voucher is counted apart from the new one, so one is resumed and one issued.
        EXPECT_EQ(r.reanudados, 1);
        EXPECT_EQ(r.emitidos, 1);
        EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                               "0000001 000100000002 FS 1 60500 S"}));
        EXPECT_EQ(marcas(), (QStringList{"0000001-01 03/2026 05", "0000001-02 03/2026 05"}));
        // The pending row goes with the posting. The first eight characters of the counter are the
        // last number given: 2 here, where a resumed voucher that took a fresh number would have
        // led to 3.
        EXPECT_TRUE(pendientes().isEmpty());
        EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8),
                  QStringLiteral("00000002"));
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(CorridaServicios, APendingVoucherIsKeptAsItsJsonDocumentWritesItAndPostsAsNumbered)
{
    // Texts a JSON text escapes or writes in more than one byte, and amounts with decimals.
    const QString primera = QStringLiteral("Abono \"Plus\" \\ ñandú\tfin // @");
    const QString segunda = QStringLiteral("Cargo fijo €");
    contrato("0000001", "01", "FS", 1234.57);
    ASSERT_TRUE(
        ConexionGestion->Execute(QStringLiteral("UPDATE SERVICIOIT SET CONCEPTO=?"), {primera}));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,INCIMP,"
                       "MONORIG,IMPORTE) VALUES ('0000001','01','02',?,'EX','N','E',0.35)"),
        {segunda}));
    // Goes between the other two comment lines; its quotes and its own line break must come back
    // intact from the stored voucher.
    m_pedido.comentarios[1] = QStringLiteral("Dice \"sí\"\ny sigue");
    // Failing at the voucher's own insert leaves all of it in the pending row, which is what the
    // test reads next.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { Proceso(m_pedido); }, QStringLiteral("INSERT INTO CTACLICOMP"), 1);
    ASSERT_GT(lugar, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_TRUE(Proceso(m_pedido).interrumpido);
    }
    // What the pending row keeps is, byte for byte, what a JSON document of the same values
    // writes: a row an earlier build wrote that way reads back alike.
    const QByteArray sesion =
        ValorDe(*ConexionGestion, QStringLiteral("SELECT SESION FROM FACPENDIENTES")).toByteArray();
    const QJsonDocument documento = QJsonDocument::fromJson(sesion);
    ASSERT_TRUE(documento.isObject()) << sesion.toStdString();
    // Parsing and writing again gives the same bytes only if the stored text has its keys in the
    // order QJsonObject sorts them and its escapes and numbers in Qt's form.
    EXPECT_EQ(documento.toJson(QJsonDocument::Compact), sesion);
    const QJsonObject comprobante =
        documento.object().value(QStringLiteral("comprobante")).toObject();
    // 10 March plus 45 days, kept as ISO text, while the sign is kept as a number.
    EXPECT_EQ(comprobante.value(QStringLiteral("FECVENC")).toString(),
              QStringLiteral("2026-04-24"));
    EXPECT_EQ(comprobante.value(QStringLiteral("SIGNO")).toInt(), 1);

    const Resultado r = Proceso(m_pedido);
    EXPECT_EQ(r.reanudados, 1);
    EXPECT_TRUE(pendientes().isEmpty());
    // The total shows that the decimals were kept: 1234.57 with 21 per cent is 1493.83, and E0.35
    // at 200 is 70 plus 7 of internal tax, 1570.83 in all. The comment keeps the line break typed
    // inside its middle line.
    EXPECT_EQ(columna(QStringLiteral("SELECT CONCEPTO || '|' || COMENTARIO || '|' || "
                                     "CAST(ROUND(TOTALML*100) AS INTEGER) FROM CTACLICOMP")),
              QStringList{Reemplazo(primera, QStringLiteral("05"), QStringLiteral("MARZO")) +
                          QLatin1Char('\n') + segunda +
                          QStringLiteral("|Cuota 05\nDice \"sí\"\ny sigue\nPeriodo MARZO|157083")});
}

TEST_P(CorridaServicios, ANumberAlreadyUsedIsToldAndPassedOver)
{
    contrato("0000001", "01", "FS", 1000);
    // The invoices' next number was typed by hand on another voucher of the customer.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,SIGNO,"
                           "SIGNOSALDO,TOTALML,TOTALME,COTIZACION,MONEDAORIG,ESTADOFC) VALUES "
                           "('0000001','000100000001','FS','A','000100000001',1,1,5,0,0,'L','N')"));
    // Number 1 is tried, found on the typed voucher and passed over with a message, and the same
    // contract goes out as number 2 in the same run. The typed voucher keeps its total of 5 and
    // its state N, so nothing was written over it.
    const Resultado r = Proceso(m_pedido);
    EXPECT_EQ(r.emitidos, 1);
    EXPECT_TRUE(
        std::any_of(dialogos.mostrados().begin(), dialogos.mostrados().end(), [](const auto &m) {
            return m.texto.contains(QStringLiteral("ya estaba usado"));
        }));
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 500 N",
                                           "0000001 000100000002 FS 1 121000 S"}));
    EXPECT_TRUE(pendientes().isEmpty());
}

TEST_P(CorridaServicios, AContractAnotherRunInvoicedMeanwhileGivesItsNumberBack)
{
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "FS", 500);
    int preguntas = 0;
    Avance avance;
    // Used as a moment to act and not to cancel: it answers false each time. When asked the second
    // time, the first contract is done and the second is still to be posted.
    avance.cancelacionPedida = [&] {
        // Another workstation's run of the period marks the second contract after this run
        // read it.
        if (++preguntas == 2)
            ejecuto(QStringLiteral("UPDATE SERVICIO SET MESULTLIQ='03', ANOULTLIQ='2026' WHERE "
                                   "ITEM='02'"));
        return false;
    };
    const Resultado r = Proceso(m_pedido, nullptr, avance);
    EXPECT_EQ(r.emitidos, 1);
    EXPECT_FALSE(r.interrumpido);
    ASSERT_EQ(r.contratos.size(), 2u);
    // The contract is still listed, with the reason in place of a voucher, and the run goes to its
    // end and does not count as interrupted.
    EXPECT_EQ(r.contratos[1].observacion, QStringLiteral("FACTURADO POR OTRO PUESTO"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0000001 000100000001 FS 1 121000 S")});
    EXPECT_TRUE(pendientes().isEmpty());
    // The counter reads 1, so the next voucher can take number 2 and the series has no gap.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000001"))
        << "the number taken for it given back";
    EXPECT_TRUE(
        std::any_of(dialogos.mostrados().begin(), dialogos.mostrados().end(), [](const auto &m) {
            return m.texto.contains(QStringLiteral("ya fue facturado para el período"));
        }));
}

TEST_P(CorridaServicios, ThePreviewListsEveryContractDueWithItsObservationAndTheTotals)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"));
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "NS", 100);
    contrato("0000009", "01", "FS", 100);
    // Without genera the run computes and lists but posts nothing; the listing to fill is its
    // second argument.
    m_pedido.genera = false;
    m_pedido.clienteDesde = QStringLiteral("0000001");
    // Letter B only: customer 1's letter A contracts are listed with nothing computed, as the
    // posting run would leave them out.
    Pedido soloB = m_pedido;
    soloB.letras = QStringLiteral("B");
    bool soloImpreso = false;
    const QString sinLetra = ListadoEnPdf(
        carpeta,
        [&soloB](RegistroListado &listado) { return !Proceso(soloB, &listado).interrumpido; },
        soloImpreso);
    // The row must end right after the type, with no amounts behind it. The check that follows
    // makes sure that the total of 1.210,00 is nowhere else in the text either.
    EXPECT_TRUE(
        sinLetra.contains(QRegularExpression(QStringLiteral("0000001 Perez SA +01 +01 M *\\n"))))
        << sinLetra.toStdString();
    EXPECT_FALSE(sinLetra.contains(QStringLiteral("1.210,00")));
    bool impreso = false;
    const QString texto = ListadoEnPdf(
        carpeta,
        [this](RegistroListado &listado) { return !Proceso(m_pedido, &listado).interrumpido; },
        impreso);
    ASSERT_TRUE(impreso) << texto.toStdString();
    // The text taken from a PDF separates the columns by a varying number of blanks, so the
    // patterns ask for one or more.
    const auto tiene = [&texto](const char *patron) {
        return texto.contains(QRegularExpression(QString::fromUtf8(patron)));
    };
    EXPECT_TRUE(texto.contains(kTituloListado));
    EXPECT_TRUE(tiene("Desde-Hasta Cliente *: 0000001 -")) << texto.toStdString();
    EXPECT_TRUE(tiene("Mes/Año de Liquidacion *: 03/2026"));
    EXPECT_TRUE(tiene("0000001 Perez SA +01 +01 M +1\\.000,00 +210,00 +1\\.210,00"))
        << texto.toStdString();
    EXPECT_TRUE(tiene("0000001 Perez SA +02 +01 M +-100,00 +-21,00 +-121,00"));
    EXPECT_TRUE(tiene("0000009 \\*\\* Cliente Inexistente \\*\\* +01 +01 M +"
                      "CLIENTE INEXISTENTE"))
        << texto.toStdString();
    // The credit note subtracts and the unknown customer adds nothing: 1000 - 100 = 900, 210 - 21
    // = 189, and together 1089.
    EXPECT_TRUE(tiene("TOTAL GENERAL +900,00 +189,00 +1\\.089,00")) << texto.toStdString();
    EXPECT_TRUE(comprobantes().isEmpty()) << "nothing is written";
    // A preview must not mark the contracts either, or the posting run after it would find nothing
    // due.
    EXPECT_EQ(marcas(), (QStringList{"0000001-01 / 04", "0000001-02 / 04", "0000009-01 / 04"}));
}

// The preview as a workbook: the column titles once, the texts as text, the three amounts as
// numbers with the voucher's sign, the observation in its own cell and the totals' row.
TEST_P(CorridaServicios, ThePreviewWorkbookHoldsTextsNumbersObservationsAndTotals)
{
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "NS", 100);
    contrato("0000009", "01", "FS", 100);
    m_pedido.genera = false;
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("servicios.xlsx")), dialogos,
        [this](RegistroListado &r) { return !Proceso(m_pedido, &r).interrumpido; }, 0);
    // The titles, three contracts and the totals.
    ASSERT_EQ(celdas.size(), 5U);
    EXPECT_EQ(celdas[0], (QList<QVariant>{"Cliente", "Razon Social", "Item", "Fec.Ult.Fact.",
                                          "Periodicidad", "Tipo", "Sub Total", "Impuestos",
                                          "Importe Total", "Observaciones"}));
    const struct
    {
        const char *cliente, *nombre, *item;
        double subtotal, impuestos, total;
        const char *observacion;
    } filas[] = {
        {"0000001", "Perez SA", "01", 1000, 210, 1210, ""},
        {"0000001", "Perez SA", "02", -100, -21, -121, ""},
        {"0000009", "** Cliente Inexistente **", "01", 0, 0, 0, "CLIENTE INEXISTENTE"},
        {"TOTAL GENERAL", "", "", 900, 189, 1089, ""},
    };
    for (std::size_t i = 0; i < std::size(filas); ++i) {
        SCOPED_TRACE(i);
        // Row 0 holds the titles, so expected row i is found at i + 1.
        const QList<QVariant> &fila = celdas[i + 1];
        EXPECT_EQ(fila.value(0).toString(), QLatin1String(filas[i].cliente));
        EXPECT_EQ(fila.value(1).toString(), QLatin1String(filas[i].nombre));
        EXPECT_EQ(fila.value(2).toString(), QLatin1String(filas[i].item));
        for (int k = 6; k <= 8; ++k)
            EXPECT_EQ(fila.value(k).typeId(), QMetaType::Double) << k;
        EXPECT_DOUBLE_EQ(fila.value(6).toDouble(), filas[i].subtotal);
        EXPECT_DOUBLE_EQ(fila.value(7).toDouble(), filas[i].impuestos);
        EXPECT_DOUBLE_EQ(fila.value(8).toDouble(), filas[i].total);
        EXPECT_EQ(fila.value(9).toString(), QLatin1String(filas[i].observacion));
    }
    // Kept as text, since as a number the periodicity 01 would lose its zero.
    EXPECT_EQ(celdas[1].value(4).toString(), QStringLiteral("01"));
    EXPECT_EQ(celdas[1].value(5).toString(), QStringLiteral("M"));
    EXPECT_TRUE(comprobantes().isEmpty());
}

TEST_P(CorridaServicios, TheWindowChecksItsOptionsInOrderAndRunsWithTheCommentLines)
{
    contrato("0000001", "01", "FS", 1000);
    // The two branches differ in position 35: the S there makes 0002 electronic, which is what
    // disables the confirmation of numbers further on.
    filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
    filaTablas(QStringLiteral("SI2610002"), funcionTablas({{1, "Electronica"}, {35, "S"}}));
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.IngresaSucursal = QStringLiteral("S");
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    DatosGenerales.HabilitarFE = QStringLiteral("S");
    DatosGenerales.SucursalFE = QStringLiteral("0001");
    // A guard and not plain lines at the end, because an ASSERT that fails leaves the test at once
    // and these globals would stay set for the next one.
    const auto limpio = qScopeGuard([] {
        DatosGenerales.HabilitarFE.clear();
        DatosGenerales.SucursalFE.clear();
        DatosGenerales.Sucursal.clear();
        DatosGenerales.IngresaSucursal.clear();
        DatosGenerales.VariosPre.clear();
        DatosGenerales.VariosPreDefecto.clear();
    });
    // Built after the globals and the branch rows, since it starts from them: the branch combo
    // shows 0001 with nobody choosing it.
    FRMFacturacionServicios v;
    Campos::Tabla &c = v.Campos();
    auto *genera = c.Control<QCheckBox>(QStringLiteral("CHKGenera"));
    auto *imprime = c.Control<QCheckBox>(QStringLiteral("CHKImprime"));
    auto *confirma = c.Control<QCheckBox>(QStringLiteral("CHKConfirmaNumero"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTHFI")).toDate(), QDate::currentDate());
    EXPECT_EQ(c.Control<EditTexto>(QStringLiteral("TXTMALiq"))->text(),
              QDate::currentDate().toString(QStringLiteral("MM/yyyy")));
    EXPECT_EQ(c.Valor(QStringLiteral("COMSucursal")).toString().trimmed(), QStringLiteral("0001"));
    EXPECT_TRUE(genera->isChecked());
    EXPECT_TRUE(imprime->isEnabled());
    auto *conceptos = v.findChild<QTableWidget *>(QStringLiteral("TBLConceptos"));
    ASSERT_NE(conceptos, nullptr);
    EXPECT_FALSE(conceptos->isEnabled()) << "the comment lines only while printing";
    imprime->setChecked(true);
    EXPECT_TRUE(conceptos->isEnabled());
    EXPECT_TRUE(confirma->isEnabled()) << "pre-printed numbering, printing, a branch of paper";
    EXPECT_FALSE(v.Pedido().confirmaNumero);
    confirma->setChecked(true);
    EXPECT_TRUE(v.Pedido().confirmaNumero) << "the run told to confirm each printed number";
    RutinasGenerales::AsignoCombo(*c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal")),
                                  QStringLiteral("0002"));
    EXPECT_FALSE(confirma->isEnabled()) << "an electronic branch";
    // Choosing the electronic branch takes the confirmation out of the request as well as
    // disabling its box, although it was ticked a moment before.
    EXPECT_FALSE(v.Pedido().confirmaNumero);
    RutinasGenerales::AsignoCombo(*c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal")),
                                  QStringLiteral("0001"));
    // Not posting unticks and disables printing and disables the branch. Turning it on again does
    // not tick printing back, which is why the voucher at the end is numbered in branch 8888.
    genera->setChecked(false);
    EXPECT_FALSE(imprime->isChecked());
    EXPECT_FALSE(imprime->isEnabled());
    EXPECT_FALSE(c.Control(QStringLiteral("COMSucursal"))->isEnabled());
    genera->setChecked(true);

    // No exchange rate recorded for the day: refused until one is typed.
    c.setValor(QStringLiteral("TXTHFI"), kEmision);
    c.Control<EditTexto>(QStringLiteral("TXTMALiq"))->setText(QStringLiteral("03/2026"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTCotizacion")).toDouble(), 0);
    dialogos.olvido();
    v.Acepto();
    // The dialogs were emptied just before, so this one message is the refusal, and no voucher
    // comes after it.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Cotizacion Erronea"));
    EXPECT_TRUE(comprobantes().isEmpty());

    c.setValor(QStringLiteral("TXTCotizacion"), 200);
    EXPECT_EQ(conceptos->item(3, 0)->text(), QStringLiteral("4"));
    EXPECT_FALSE(conceptos->item(0, 0)->flags() & Qt::ItemIsEditable);
    // Typed in the second line with the others left empty. The stored comment is that text alone,
    // so an empty line ahead of it leaves no line break, whereas an empty one between two texts is
    // kept.
    conceptos->item(1, 1)->setText(QStringLiteral("Abono //: @"));
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0000001 888800000001 FS 1 121000 S")})
        << "not printed under pre-printed numbering: numbered in the internal branch";
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM CTACLICOMP")),
              QStringList{QStringLiteral("Abono 05: MARZO")});
    // The label keeps the last customer the run announced, and the button is enabled again for
    // another run.
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LABEL3"))->text(), QStringLiteral("0000001"));
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

// The issue date outside the customers' date-control range is refused under its own title; an
// expired printing authorisation of the branch asks, and only a Yes runs.
TEST_P(CorridaServicios, TheWindowRefusesADateOutOfRangeAndAnExpiredAuthorisationAnsweredNo)
{
    contrato("0000001", "01", "FS", 1000);
    filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.Autoimpresor = QStringLiteral("S");
    // Run on leaving the test by any path, so that an ASSERT failing in the loop does not leave
    // these globals set.
    const auto limpio = qScopeGuard([] {
        DatosGenerales.Sucursal.clear();
        DatosGenerales.Autoimpresor.clear();
    });
    const QString rango = QStringLiteral("SI00150");
    const QString autorizacion = QStringLiteral("SI271FC0001A1");
    // Expires on 28 February 2026, before the issue date of 10 March.
    const QString vencida = QStringLiteral("00000001  00000100  11111111111111      28/02/2026");
    // The range is two blanks followed by the first and last dates as yyyyMMdd, 1 January to 5
    // March 2026, so 10 March falls outside. In the other cases it is empty, no row is written and
    // the date passes. The count of vouchers tells a refusal, 0, from a run, 1.
    const struct
    {
        const char *caso;
        const char *desdeHasta; // the customers' range
        bool conVencida;
        Dialogos::Respuesta respuesta;
        const char *titulo; // of the first message
        int comprobantes;
    } casos[] = {
        {"a date past the customers' range",
         "  2026010120260305",
         false,
         {},
         "Control de Fechas",
         0},
        {"an expired authorisation answered No", "", true, Dialogos::Respuesta::No,
         "CAI y Vencimiento", 0},
        {"an expired authorisation answered Yes", "", true, Dialogos::Respuesta::Si,
         "CAI y Vencimiento", 1},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        // Both rows are removed first, so that a case meets its own obstacle and not the one
        // before it.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI00150','SI271FC0001A1')"));
        if (*k.desdeHasta)
            filaTablas(rango, QLatin1String(k.desdeHasta));
        if (k.conVencida)
            filaTablas(autorizacion, vencida);
        // A new window for each case, so that no field carries over from the last.
        FRMFacturacionServicios v;
        Campos::Tabla &c = v.Campos();
        c.setValor(QStringLiteral("TXTHFI"), kEmision);
        c.Control<EditTexto>(QStringLiteral("TXTMALiq"))->setText(QStringLiteral("03/2026"));
        c.setValor(QStringLiteral("TXTCotizacion"), 200);
        dialogos.olvido();
        // An answer is set only where a question is expected; the date out of range is refused
        // without one.
        if (k.conVencida)
            dialogos.respondo(k.respuesta);
        v.Acepto();
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        // The title of the first message tells which check spoke, so a refusal for another reason
        // does not pass for the one expected.
        EXPECT_EQ(dialogos.mostrados().first().titulo, QString::fromUtf8(k.titulo))
            << dialogos.mostrados().first().texto.toStdString();
        EXPECT_EQ(comprobantes().size(), k.comprobantes);
        // Refused before the run; run, it ends with its own message.
        if (k.comprobantes == 0)
            EXPECT_EQ(dialogos.mostrados().size(), 1);
        else
            EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    }
}

// Another workstation's run of the period, started on this test's company.
QStringList ArgumentosPuesto(const BaseDePrueba &base)
{
    return {base.motor() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                  : QStringLiteral("postgres"),
            base.archivoSqlite(), base.carpeta()};
}

TEST_P(CorridaServicios, ARunEndedMidwayIsTakenUpByTheNextWithNoContractTwiceAndNoNumberLost)
{
    const struct
    {
        const char *caso;
        const char *sentencia;
        int pendientes; // what the ended run leaves numbered and not posted
    } casos[] = {
        {"inside the second voucher's posting", "UPDATE SERVICIO", 1},
        {"inside the taking of the second number", "INSERT INTO FACPENDIENTES", 0},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Emptied together with the counters, so that each case numbers from 1 again.
        for (const char *tabla : {"SERVICIO", "SERVICIOIT", "CTACLICOMP", "CTACLI", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        contrato("0000001", "01", "FS", 1000);
        contrato("0000001", "02", "FS", 500);
        contrato("0000001", "03", "FS", 100);
        const SesionesDelServidor::Anotadas sesiones(GetParam());
        QProcess puesto;
        puesto.start(
            RutasDePrueba::ProgramaVecino(QStringLiteral("facturador_servicios_de_prueba")),
            ArgumentosPuesto(*base) << QLatin1String(caso.sentencia) << QStringLiteral("2"));
        ASSERT_TRUE(puesto.waitForStarted());
        // Waits until a whole line has come, as a single read could return part of the word. Each
        // wait is limited to a minute, so a process that says nothing fails the test and does not
        // hang it.
        while (!puesto.canReadLine())
            ASSERT_TRUE(puesto.waitForReadyRead(60000))
                << puesto.readAllStandardError().toStdString();
        ASSERT_EQ(QString::fromLatin1(puesto.readLine()).trimmed(), QStringLiteral("detenido"));
        ASSERT_TRUE(sesiones.Mato(puesto));
        EXPECT_EQ(comprobantes().size(), 1);
        EXPECT_EQ(pendientes().size(), caso.pendientes);

        const Resultado r = Proceso(m_pedido);
        // Of the three contracts one is posted beforehand. If the second is pending, one is to be
        // resumed and one issued; if its number was undone, none resumed and two issued. Both ways
        // the numbers expected are 1 to 3 without a gap.
        EXPECT_EQ(r.reanudados, caso.pendientes);
        EXPECT_EQ(r.emitidos, 2 - caso.pendientes);
        EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                               "0000001 000100000002 FS 1 60500 S",
                                               "0000001 000100000003 FS 1 12100 S"}));
        // PEDIDO holds the contract's item, so 01, 02, 03 in the order of the numbers means one
        // voucher for each contract.
        EXPECT_EQ(columna(QStringLiteral("SELECT PEDIDO FROM CTACLICOMP ORDER BY NROINTERNO")),
                  (QStringList{"01", "02", "03"}));
        EXPECT_EQ(marcas(), (QStringList{"0000001-01 03/2026 05", "0000001-02 03/2026 05",
                                         "0000001-03 03/2026 05"}));
        EXPECT_TRUE(pendientes().isEmpty());
        EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8),
                  QStringLiteral("00000003"));
    }
}

TEST_P(CorridaServicios, TwoWorkstationsInvoicingOnePeriodInvoiceEachContractOnce)
{
    for (const char *item : {"01", "02", "03", "04", "05", "06"})
        contrato("0000001", item, "FS", 100);
    QProcess puestos[2];
    // Both are started before waiting for either to finish, so that the two runs can overlap.
    for (QProcess &p : puestos) {
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("facturador_servicios_de_prueba")),
                ArgumentosPuesto(*base));
        ASSERT_TRUE(p.waitForStarted());
    }
    int emitidos = 0;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString salida = QString::fromLatin1(p.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("emitidos (\\d+)")).match(salida);
        ASSERT_TRUE(m.hasMatch()) << salida.toStdString() << p.readAllStandardError().toStdString();
        // How the six are shared between the two is left open, as it depends on timing; only the
        // sum is fixed.
        emitidos += m.captured(1).toInt();
    }
    EXPECT_EQ(emitidos, 6);
    // Distinct items alone would hide a contract invoiced twice; together with the count of six
    // vouchers that follows, they cannot.
    EXPECT_EQ(columna(QStringLiteral("SELECT DISTINCT PEDIDO FROM CTACLICOMP ORDER BY PEDIDO")),
              (QStringList{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(comprobantes().size(), 6) << "one voucher a contract, each under its own number";
    for (const QString &m : marcas())
        EXPECT_TRUE(m.endsWith(QStringLiteral(" 03/2026 05"))) << m.toStdString();
    EXPECT_TRUE(pendientes().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(CorridaServicios);

} // namespace
