// The invoicing of the service contracts on each engine: the instalment and months texts, each
// voucher's amounts and taxes by the tax walk of the vouchers with items (its services variant),
// the rows a posting run writes and what it leaves out with its reason, the internal branch
// under pre-printed numbering, a second run of the period, a failed posting resumed under its
// number, two runs meeting on one contract, and the preview listing.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FacturacionServicios.h"
#include "RegistroListado.h"
#include "RutinasDorselPercepciones.h"
#include "SentenciaQueFalla.h"
#include "TextoDePdf.h"
#include "clsConexion.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace FacturacionServicios;
using SesionFacturacion::ImpuestosComprobante;

TEST(FacturacionServicios, TheInstalmentTheMonthsCoveredAndThePlaceholders)
{
    EXPECT_EQ(Cuota(QStringLiteral("04")), QStringLiteral("05"));
    EXPECT_EQ(Cuota(QString()), QStringLiteral("01"));
    EXPECT_EQ(Cuota(QStringLiteral("99")), QStringLiteral("00")) << "the last two digits kept";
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
        EXPECT_EQ(MesesCubiertos(QLatin1String(c.forma), QLatin1String(c.ultimo), c.mes,
                                 c.periodicidad),
                  QLatin1String(c.meses))
            << c.forma << "/" << c.ultimo << "/" << c.mes << "/" << c.periodicidad;
    EXPECT_EQ(Reemplazo(QStringLiteral("Cuota // del abono @ de cada mes"), QStringLiteral("07"),
                        QStringLiteral("ENERO-FEBRERO")),
              QStringLiteral("Cuota 07 del abono ENERO-FEBRERO"));
    EXPECT_EQ(Reemplazo(QStringLiteral("Sin marcas"), QStringLiteral("07"), QStringLiteral("X")),
              QStringLiteral("Sin marcas"));
}

// A tax row of the coded table: its name, the five lines' flags and rates, and its rate number.
QString filaImpuesto(const char *nombre, const char *letras, std::array<double, 5> tasas,
                     int numero = 1, const char *codigoAfip = "01", const char *letra = "A")
{
    QString f(70, u' ');
    f.replace(0, 15, QString::fromUtf8(nombre).leftJustified(15).left(15));
    f.replace(15, 2, QLatin1String(codigoAfip));
    f.replace(17, 1, QLatin1String(letra));
    f.replace(18, 5, QString::fromLatin1(letras).leftJustified(5));
    for (int n = 1; n <= 5; ++n)
        f.replace(7 * n + 18, 7,
                  QString::number(tasas[std::size_t(n - 1)], 'f', 2).leftJustified(7));
    f.replace(60, 1, QString::number(numero));
    return f;
}

class ServiciosDePrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.MinimoPerc = 30;
        DatosGenerales.NombreEmpresa = QStringLiteral("Servicios del Sur");
        // The concepts' tax codes.
        filaTablas(QStringLiteral("SI021A21"), filaImpuesto("IVA 21", "D", {21, 0, 0, 0, 0}));
        filaTablas(QStringLiteral("SI021AIN"),
                   filaImpuesto("Con internos", "D D", {21, 0, 10, 0, 0}));
        filaTablas(QStringLiteral("SI021AIB"), filaImpuesto("Con IIBB", "D   D", {21, 0, 0, 0, 0}));
        filaTablas(QStringLiteral("SI021AEX"), filaImpuesto("Exento", "C D", {0, 0, 10, 0, 0}, 0));
        filaTablas(QStringLiteral("SI021ANB"), filaImpuesto("Sin base", "", {0, 0, 0, 0, 0}, 0));
        filaTablas(QStringLiteral("SI021AUY"), filaImpuesto("IVA 22", "D", {22, 10, 0, 0, 0}, 2));
        filaTablas(QStringLiteral("SI021APY"), filaImpuesto("IVA 10", "D", {10, 30, 0, 0, 0}, 3));
        filaTablas(QStringLiteral("SI021ABO"), filaImpuesto("IVA 13", "D", {13, 0, 0, 0, 0}, 4));
        filaTablas(QStringLiteral("SI021ABRSP"),
                   filaImpuesto("ICMS SP", "D", {18, 0, 0, 0, 0}, 5));
    }
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.MinimoPerc = 0;
        EstacionDePrueba::TearDown();
    }
};

// The voucher and customer columns of a walk: each line's flag and rate.
ImpuestosComprobante columnas(const char *voucher, const char *cliente, double percepcionIva = 0)
{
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
    ArregloLineas p(1, 8);
    p(0, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("BA");
    p(0, RutinasDorsel::kPercNombre) = QStringLiteral("Buenos Aires");
    p(0, RutinasDorsel::kPercMinimo) = QString::number(minimo);
    p(0, RutinasDorsel::kPercAlicuota) = QStringLiteral("2");
    p(0, RutinasDorsel::kPercImporte) = QStringLiteral("0");
    p(0, RutinasDorsel::kPercCoeficiente) = QStringLiteral("100");
    return p;
}

class ImportesServicio : public ServiciosDePrueba
{
};

TEST_P(ImportesServicio, EachWalkGivesTheVoucherItsBasesTaxesPerceptionsAndTotals)
{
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
    const auto L = [](const char *codigo, double importe, const char *incluye = "N",
                      const char *moneda = "L") {
        return Concepto{QStringLiteral("Abono"), QLatin1String(codigo), QLatin1String(incluye),
                        QLatin1String(moneda), importe};
    };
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
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        Contexto x;
        x.monedaOrigen = QLatin1String(c.moneda);
        x.cotizacion = 200;
        x.provinciaPais = DatosGenerales.PAIS == QLatin1String("Z") ? QStringLiteral("SP")
                                                                     : QString();
        x.calculoVendedor = QLatin1String(c.calculo);
        x.comisionVendedor = 10;
        x.comisionCodigo = QStringLiteral("V");
        const FacturacionServicios::Comprobante v =
            Calculo(c.conceptos, x, columnas(c.voucher, c.cliente, c.percepcionIva),
                    c.minimoIB < 0 ? ArregloLineas(0, 8) : percepcionIB(c.minimoIB));
        EXPECT_EQ(v.observacion, QLatin1String(c.observacion));
        if (*c.observacion)
            continue;
        const std::array<double, 8> ml{v.ml.gravado,       v.ml.noGravado,    v.ml.iva,
                                       v.ml.internos,      v.ml.percepcionIva, v.ml.percepcionIb,
                                       v.ml.comision,      v.ml.total};
        for (std::size_t i = 0; i < ml.size(); ++i)
            EXPECT_NEAR(ml[i], c.ml[i], 0.001) << "local amount " << i;
        EXPECT_NEAR(v.me.total, c.totalME, 0.001);
        EXPECT_NEAR(v.corriente, c.corriente, 0.001);
        EXPECT_EQ(v.concepto, c.conceptos.size() == 1 ? QStringLiteral("Abono")
                                                      : QStringLiteral("Abono\nAbono"));
    }
    DatosGenerales.PAIS.clear();
}

TMOX_MOTORES_DE_PRUEBA(ImportesServicio);

} // namespace
