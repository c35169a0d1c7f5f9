// The credit-invoice sub-journal on each engine, printed to the PDF printer and read back as
// text, or to a workbook read back by cells: the detail and the day and grand totals by level,
// the amounts less the retention, "Moneda Origen", the branch filter and an empty listing.

#include "ClsFaccred.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FRMSubdiarioFacturaCredito.h"
#include "LibroDeCalculo.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "SubdiarioFacturasCredito.h"
#include "TextoDePdf.h"

#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

namespace SubFC = SubdiarioFacturasCredito;

// Saves five credit invoices and a request for March 2026 and code FR that takes in three of them.
// Row 4 is left out by its code FX and row 5 by its April date; their amounts, 999 and 888, would
// stand out in a total if either slipped in.
class SubdiarioFC : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        m_carpeta =
            definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('0000001','Cliente Uno','30-11111111-1')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('0000002','Cliente Dos','30-22222222-2')"));
        // Two on the 10th (one of branch 0002, one in foreign currency with a retention), one
        // on the 11th, one of another code and one out of the period.
        factura("0000001", "000100000001", "FR", "L", QDate(2026, 3, 10), 100, 25, 0, 0);
        factura("0000002", "000200000002", "FR", "E", QDate(2026, 3, 10), 500, 50, 20, 2);
        factura("0000001", "000100000003", "FR", "L", QDate(2026, 3, 11), 300, 75, 0, 0);
        factura("0000001", "000100000004", "FX", "L", QDate(2026, 3, 11), 999, 9, 0, 0);
        factura("0000001", "000100000005", "FR", "L", QDate(2026, 4, 1), 888, 8, 0, 0);
        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        m_pedido.codigos = {QStringLiteral("FR")};
    }
    // The amounts go in as total local, total foreign, retention local and retention foreign. The
    // other dates derive from the issue date: for 10/03/26 the due date is 09/04/26, 30 days on,
    // and the invoice date 09/03/26, one day back, as the expected lines show.
    void factura(const char *cliente, const char *numero, const char *codigo, const char *moneda,
                 const QDate &emision, double totalML, double totalME, double retencionML,
                 double retencionME)
    {
        ClsFaccred f;
        f.setConexionActiva(*ConexionGestion);
        f.setCLIENTE(QString::fromLatin1(cliente));
        f.setNUMERO(QString::fromLatin1(numero));
        f.setCODIGO(QString::fromLatin1(codigo));
        f.setLetra(QStringLiteral("A"));
        f.setMONEDAORIG(QString::fromLatin1(moneda));
        f.setMONEDAIMP(QString::fromLatin1(moneda));
        f.setFECEMISION(emision);
        f.setFECVENC(emision.addDays(30));
        f.setFECFACTURA(emision.addDays(-1));
        f.setTOTALML(totalML);
        f.setTOTALME(totalME);
        f.setRETENCIONML(retencionML);
        f.setRETENCIONME(retencionME);
        f.setFACTURA(QStringLiteral("000100000777"));
        f.setEstado(QStringLiteral("EMITIDA"));
        ASSERT_TRUE(f.Grabar(QStringLiteral("I")));
    }
    QString listo(const SubFC::Pedido &p, bool &impreso)
    {
        return ListadoEnPdf(
            m_carpeta,
            [&p](RegistroListado &r) { return SubFC::Imprimo(r, p, [] { return false; }); },
            impreso);
    }
    // The lines of the listing that carry text after the page heading, blanks run together.
    static QStringList cuerpo(const QString &texto)
    {
        QStringList lineas;
        bool dentro = false;
        for (QString l : texto.split(QLatin1Char('\n'))) {
            // Joining the blanks frees the comparison from column widths, so the expected lines
            // are written with single spaces.
            l = l.simplified();
            // The column heading turns the collecting on and is itself left out. Once on it stays
            // on, so whatever text follows counts as a line of the listing, except for blank lines
            // and the dashed rules.
            if (l.startsWith(QStringLiteral("Emision Fac.Credito"))) {
                dentro = true;
                continue;
            }
            if (dentro && !l.isEmpty() && !l.startsWith(QStringLiteral("---")))
                lineas << l;
        }
        return lineas;
    }
    QString m_carpeta;
    SubFC::Pedido m_pedido;
};

TEST_P(SubdiarioFC, ListaPorDiaSegunElNivel)
{
    const QString uno = QStringLiteral(
        "10/03/26 0001-00000001 09/04/26 0000001 Cliente Uno 30-11111111-1 100,00 25,00 A "
        "0001-00000777 09/03/26");
    // The amounts are printed less the retention: 500 - 20 = 480 in local currency and 50 - 2 = 48
    // in foreign currency.
    const QString dos = QStringLiteral(
        "10/03/26 0002-00000002 09/04/26 0000002 Cliente Dos 30-22222222-2 480,00 48,00 A "
        "0001-00000777 09/03/26");
    const QString tres = QStringLiteral(
        "11/03/26 0001-00000003 10/04/26 0000001 Cliente Uno 30-11111111-1 300,00 75,00 A "
        "0001-00000777 10/03/26");
    // The day adds the net amounts of its two rows: 100 + 480 = 580 and 25 + 48 = 73. The grand
    // total then adds the 11th: 580 + 300 = 880 and 73 + 75 = 148.
    const QString dia10 = QStringLiteral("TOTAL FECHA 10/03/2026 580,00 73,00");
    const QString dia11 = QStringLiteral("TOTAL FECHA 11/03/2026 300,00 75,00");
    const QString general = QStringLiteral("TOTAL GENERAL 880,00 148,00");
    // Each level drops the finer lines of the one before: 1 gives detail, days and grand total, 2
    // the days and grand total, 3 the grand total alone. The figures do not change with the level.
    const std::vector<std::pair<int, QStringList>> niveles{
        {1, {uno, dos, dia10, tres, dia11, general}},
        {2, {dia10, dia11, general}},
        {3, {general}},
    };
    for (const auto &[nivel, esperado] : niveles) {
        SCOPED_TRACE(nivel);
        SubFC::Pedido p = m_pedido;
        p.nivel = nivel;
        bool impreso = false;
        const QString texto = listo(p, impreso);
        ASSERT_TRUE(impreso);
        EXPECT_EQ(cuerpo(texto), esperado) << texto.toStdString();
        // pdftotext runs blanks together.
        const QString junto = texto.simplified();
        // The request sets no customers, and the heading then shows a blank lower limit and
        // zzzzzzz as the upper one.
        EXPECT_TRUE(junto.contains(QStringLiteral("Desde-Hasta Cliente : - zzzzzzz")));
        EXPECT_TRUE(junto.contains(QStringLiteral("Desde-Hasta Fecha : 01/03/2026 - 31/03/2026")));
        EXPECT_TRUE(texto.contains(SubFC::kTitulo));
    }
}

TEST_P(SubdiarioFC, MonedaOrigenSucursalYNadaQueListar)
{
    SubFC::Pedido p = m_pedido;
    p.monedaOrigen = true;
    // The branch is the first four digits of the number: 000200000002 matches, while rows 1 and 3
    // begin with 0001. In the original currency that row shows one amount, its 48,00 foreign net.
    p.sucursal = QStringLiteral("0002");
    bool impreso = false;
    QString texto = listo(p, impreso);
    ASSERT_TRUE(impreso);
    // The foreign credit invoice counts nothing in local currency, in its line and its totals.
    EXPECT_EQ(cuerpo(texto),
              (QStringList{QStringLiteral("10/03/26 0002-00000002 09/04/26 0000002 Cliente Dos "
                                          "30-22222222-2 48,00 A 0001-00000777 09/03/26"),
                           QStringLiteral("TOTAL FECHA 10/03/2026 48,00"),
                           QStringLiteral("TOTAL GENERAL 48,00")}))
        << texto.toStdString();

    // An empty list of codes matches nothing rather than every code. impreso is still true from
    // the listing before, so finding it false shows that this run set it again.
    p.codigos.clear();
    texto = listo(p, impreso);
    EXPECT_FALSE(impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN")) << "an empty listing is dropped";
}

TEST_P(SubdiarioFC, ElLibroLlevaLasDoceCeldasYLosTotales)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("subdiario.xlsx")), dialogos,
        [this](RegistroListado &r) {
            // The total rows checked below depend on this being set before Imprimo runs, and the
            // listing object is only at hand inside the callback.
            r.ExportarTotales = 1;
            return SubFC::Imprimo(r, m_pedido, [] { return false; });
        },
        0);
    // One heading row, three details, two day totals and the grand total make seven. The request
    // keeps its default level, which has to give the detail.
    ASSERT_GE(celdas.size(), 7U);
    // "Fecha Emision" stands twice on purpose: column 0 is the date of the credit invoice and
    // column 11 that of the invoice it refers to.
    const QStringList titulos{"Fecha Emision", "Numero",   "Fecha Vencimiento", "Cliente",
                              "Razon Social",  "C.U.I.T.", "Moneda Origen",     "Importe M.L.",
                              "Importe M.E.",  "Letra",    "Comprobante",       "Fecha Emision"};
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(celdas[0].value(c).toString(), titulos[c]) << c;
    EXPECT_EQ(celdas[1].value(0).toDate(), QDate(2026, 3, 10)) << "a date cell";
    EXPECT_EQ(celdas[1].value(1).toString(), QStringLiteral("0001-00000001"));
    EXPECT_EQ(celdas[1].value(4).toString(), QStringLiteral("Cliente Uno"));
    // Columns 7 and 8 are the local and foreign amounts, net of retention as in the PDF; row 2 is
    // the credit invoice of 500 less 20 and 50 less 2.
    EXPECT_DOUBLE_EQ(celdas[2].value(7).toDouble(), 480);
    EXPECT_DOUBLE_EQ(celdas[2].value(8).toDouble(), 48);
    EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("TOTAL FECHA 10/03/2026"));
    EXPECT_DOUBLE_EQ(celdas[3].value(7).toDouble(), 580);
    EXPECT_EQ(celdas.back().value(0).toString(), QStringLiteral("TOTAL GENERAL"));
    EXPECT_DOUBLE_EQ(celdas.back().value(8).toDouble(), 148);
}

TEST_P(SubdiarioFC, LaVentanaPideConLosCodigosDeFacturaDeCredito)
{
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
    // The code is what follows SI121 in the key, and FR in field 16 marks it as a credit-invoice
    // code. FA carries FC there and must not be offered, even though it is in the same table.
    filaTablas(QStringLiteral("SI121FR"), funcionTablas({{1, "Fact. Credito"}, {16, "FR"}}));
    filaTablas(QStringLiteral("SI121F2"), funcionTablas({{1, "Fact. Credito 2"}, {16, "FR"}}));
    filaTablas(QStringLiteral("SI121FA"), funcionTablas({{1, "Factura"}, {16, "FC"}}));
    // The window is built after the period and the codes are in place, since the request is read
    // straight from it with no field touched. F2 comes before FR although it was inserted later.
    FRMSubdiarioFacturaCredito v;
    EXPECT_EQ(v.windowTitle(), SubFC::kTitulo);
    const SubFC::Pedido p = v.Pedido();
    EXPECT_EQ(p.codigos, (QStringList{"F2", "FR"})) << "every credit-invoice code chosen";
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    EXPECT_TRUE(p.monedaOrigen);
    EXPECT_EQ(p.nivel, 1);
    EXPECT_EQ(v.findChild<QSpinBox *>(QStringLiteral("SPNNivel"))->maximum(), 3);
}

TMOX_MOTORES_DE_PRUEBA(SubdiarioFC);

} // namespace
