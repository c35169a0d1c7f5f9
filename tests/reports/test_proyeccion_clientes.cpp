// The projection and aging of the customer account on each engine, printed into a text file and
// read back: the analysis read into its buckets, each open voucher spread over its instalments
// with the paid part off the first ones, the vouchers the request leaves out, the delivery date,
// the totals by level of detail and by seller, and the request's texts reaching the statements
// as values.

#include "CuentasDePrueba.h"
#include "DefinicionesOtros.h"
#include "LibroDeCalculo.h"
#include "ProyeccionClientes.h"

#include <QRegularExpression>

#include <tuple>

namespace {

namespace PC = ProyeccionClientes;
namespace PS = ProyeccionSaldos;

// Fixed date from which every limit and due date below is counted: 30 days on is 31/01/2026 and 60
// days on is 02/03/2026, the dates the listing's titles are checked against.
const QDate kReferencia(2026, 1, 1);

// Each test starts from the tables, customers and request that SetUp leaves, adds its own vouchers
// through comprobante, changes the request and reads the listing back through proyecto. Helpers
// such as comprobantes and comienzan then pick the lines to compare.
class ProyeccionCtaCteClientes : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the rows below would be written with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Condition 30 needs both rows: SI08130 gives its description and SI16130 its instalments,
        // as pairs of days and percentage, here 50% at 30 days and 50% at 60.
        filaTablas(QStringLiteral("SI08130"), FilaCodificada({{1, QStringLiteral("30 y 60")}}));
        filaTablas(QStringLiteral("SI16130"), QStringLiteral(" 30 50.00 60 50.00"));
        // The family decides which kind of request finds an analysis: SI221 serves type P, the
        // projection, and SI231 type A, the aging. Code 01 therefore exists for P and 02 for A.
        analisis("SI221", "01", false, {{"30", "A 30 Dias"}, {"60", "A 60 Dias"}});
        analisis("SI231", "02", false,
                 {{"0", "Al dia"}, {"30", "A 30"}, {"60", "A 60"}, {"90", "A 90"}});
        cliente("0000001", "UNO");
        cliente("0000002", "DOS", "008");
        m_p.referencia = kReferencia;
        m_p.analisis = QStringLiteral("01");
    }
    // Stores an analysis whose columns keep the order of the list, which is the order of the
    // buckets. With `meses` the numbers count calendar months, otherwise days.
    void analisis(const char *familia, const char *codigo, bool meses,
                  std::initializer_list<std::pair<const char *, const char *>> columnas)
    {
        DefinicionesOtros::Grupo g;
        g.codigo = QLatin1String(codigo);
        g.descripcion = QStringLiteral("Analisis ") + g.codigo;
        g.calendario = meses;
        std::size_t i = 0;
        for (const auto &[dias, titulo] : columnas)
            g.columnas[i++] = {QLatin1String(dias), QLatin1String(titulo)};
        // A failed ASSERT leaves this helper, not the test that called it, so the test goes on and
        // may report further failures that follow from this one.
        ASSERT_TRUE(DefinicionesOtros::GraboGrupo(QLatin1String(familia), g, QString()));
    }
    // A voucher head of the customer and, with `aplicado`, a row applied to it.
    void comprobante(const char *parte, const char *cabeza, const char *codigo, double total,
                     double saldo, int diasVencimiento = 0, const char *condicion = "30",
                     const char *aplicado = "000000000000", const char *codAplicado = nullptr)
    {
        // The number serves as internal number, head and real number at once, so 000100000001 is
        // listed as 0001-00000001. Emission is fixed at the reference date and `diasVencimiento`
        // moves the due date alone; a negative value makes the voucher overdue. Every voucher
        // carries seller 007, whoever the customer is.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,NROINTERNO,CABEZA,CODCABEZA,APLICADO,"
                           "CODAPLICAD,CONDCOMPRA,FECEMISION,FECVENC,NROREAL,NROREALCLI,"
                           "MONEDAORIG,LETRA,VENDEDOR,TOTALML,SALDOML) VALUES (?,?,?,?,?,?,?,?,?,"
                           "?,'R-77','L','A','007',?,?)"),
            {QLatin1String(parte), QLatin1String(cabeza), QLatin1String(cabeza),
             QLatin1String(codigo), QLatin1String(aplicado),
             QLatin1String(codAplicado ? codAplicado : codigo), QLatin1String(condicion),
             kReferencia, kReferencia.addDays(diasVencimiento), QLatin1String(cabeza), total,
             saldo}));
    }
    // The listing of the request read back, its trailing blanks dropped; none when it left no
    // file.
    std::optional<QStringList> proyecto(const PC::Pedido &p, bool &impreso)
    {
        // The buckets are read from the same type, analysis and reference date as the request, so
        // a test that changes one of these in its copy gets matching limits.
        PS::Cubetas c;
        PS::LeoCubetas(p.tipo, p.analisis, p.referencia, c);
        const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
            m_ruta, [&](RegistroListado &r) { return PC::Imprimo(r, p, c); }, impreso, 72);
        if (!texto)
            return std::nullopt;
        // Dropping the trailing blanks lets the expected lines end at their last amount: a voucher
        // with nothing in the last buckets gives a shorter line, not one padded with blanks.
        QStringList l;
        for (const QString &s : QString::fromLatin1(*texto).split(QStringLiteral("\r\n")))
            l << QString(s).remove(QRegularExpression(QStringLiteral("\\s+$")));
        return l;
    }
    // For tests that expect a listing. When there is none it records a failure and returns an
    // empty list, so the caller's comparisons fail too instead of reading a missing value.
    QStringList proyecto(const PC::Pedido &p)
    {
        bool impreso = false;
        const std::optional<QStringList> l = proyecto(p, impreso);
        EXPECT_TRUE(impreso);
        return l.value_or(QStringList());
    }
    // The leading blank in a prefix matters: " 0000001 UNO" finds the customer's total line, while
    // the customer's heading starts with the code itself and is not matched.
    static QStringList comienzan(const QStringList &lineas, const QString &inicio)
    {
        QStringList l;
        for (const QString &s : lineas)
            if (s.startsWith(inicio))
                l << s;
        return l;
    }

    // The voucher lines: those with a voucher number after the condition and the date.
    static QStringList comprobantes(const QStringList &lineas)
    {
        // A voucher line holds the condition in positions 0 to 2, the date from 3 and the number
        // from 10. Vouchers must be created with a number starting with 0001 or this filter misses
        // them.
        QStringList l;
        for (const QString &s : lineas)
            if (s.mid(10, 5) == QLatin1String("0001-"))
                l << s;
        return l;
    }

    // Base request, a projection with analysis 01. Tests that loop over cases change a copy, so
    // one case's settings don't reach the next.
    PC::Pedido m_p;
};

TEST_P(ProyeccionCtaCteClientes, TheAnalysisGivesItsBucketsInDaysOrCalendarMonths)
{
    analisis("SI221", "03", false, {{"999", "Resto"}});
    analisis("SI221", "04", true, {{"1", "Un mes"}, {"999", "Resto"}});
    analisis("SI231", "05", false, {{"30", "Vencido 30"}, {"999", "Resto"}});
    // The 999 stands for an open last column: in days it reaches 1999 days, in months 999 months.
    // Aging subtracts where projection adds. Month limits are counted from the reference and cut
    // to the month's length, so one month after 31/01/2026 is 28/02/2026.
    const struct
    {
        const char *tipo, *codigo;
        QDate referencia;
        std::vector<QDate> limites;
    } casos[] = {
        {"P", "03", kReferencia, {kReferencia.addDays(1999)}},
        {"P", "04", QDate(2026, 1, 31), {QDate(2026, 2, 28), QDate(2026, 1, 31).addMonths(999)}},
        {"A", "05", kReferencia, {kReferencia.addDays(-30), kReferencia.addDays(-1999)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        PS::Cubetas cubetas;
        ASSERT_TRUE(
            PS::LeoCubetas(QLatin1String(c.tipo), QLatin1String(c.codigo), c.referencia, cubetas));
        // Checked with ASSERT because the loop below indexes the limits by the expected count. The
        // limits are numbered from 1, hence the b + 1.
        ASSERT_EQ(cubetas.cantidad, int(c.limites.size()));
        EXPECT_EQ(cubetas.titulo, QStringLiteral("Analisis ") + QLatin1String(c.codigo));
        for (std::size_t b = 0; b < c.limites.size(); ++b)
            EXPECT_EQ(cubetas.limites[b + 1], c.limites[b]) << "bucket " << b + 1;
    }
    // The analysis of the other family is not read.
    PS::Cubetas cubetas;
    EXPECT_FALSE(PS::LeoCubetas(QStringLiteral("A"), QStringLiteral("01"), kReferencia, cubetas));
}

TEST_P(ProyeccionCtaCteClientes, AnInvoicePartlyCollectedSpreadsWhatIsLeftFromItsLastInstalments)
{
    comprobante("0000001", "000100000001", "FA", 1000, 700);
    const QStringList l = proyecto(m_p);
    // 1000 in halves at 30 and 60 days, 300 collected off the first half.
    EXPECT_EQ(
        comprobantes(l),
        QStringList{QStringLiteral("30 010126 0001-00000001 L 010126 R-77").leftJustified(41) +
                    QStringLiteral("      200,00       500,00")})
        << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("0000001 UNO Tel.: 4444-5555 Agrup.:")));
    // The 12 characters of the label and 29 blanks make the same 41 positions as a voucher label,
    // so the customer's total falls under the voucher's amounts.
    EXPECT_EQ(comienzan(l, QStringLiteral(" 0000001 UNO")),
              QStringList{QStringLiteral(" 0000001 UNO") + QString(29, QLatin1Char(' ')) +
                          QStringLiteral("      200,00       500,00")});
    EXPECT_EQ(comienzan(l, QStringLiteral(" TOTAL GENERAL")).size(), 1);
    // The first title line carries the limit of each bucket as a date and the second its title
    // from the analysis.
    EXPECT_TRUE(l.contains(QStringLiteral("Cliente Razon Social") + QString(19, QLatin1Char(' ')) +
                           QStringLiteral("    31/01/2026    02/03/2026")));
    EXPECT_TRUE(l.contains(QStringLiteral("CV F.Emi. Comprobante   M F.Vto. C.Real") +
                           QStringLiteral("     A 30 Dias     A 60 Dias")));
}

TEST_P(ProyeccionCtaCteClientes, EachVoucherLandsInTheBucketsOfItsDueDates)
{
    // The 45-day limit lies between the two halves of condition 30: the one at 30 days fits, the
    // one at 60 falls outside.
    analisis("SI221", "06", false, {{"30", "A 30"}, {"45", "A 45"}});
    // Condition 10 gets a description but no SI16110 row, so its vouchers have no instalments to
    // spread and go whole to the bucket of their due date.
    filaTablas(QStringLiteral("SI08110"), FilaCodificada({{1, QStringLiteral("Contado")}}));
    // The S in position 37 makes condition 40 count its instalments from the due date. In the case
    // due at day 5 the halves fall on days 35 and 65: the first goes to the 60-day bucket, and the
    // second is past the last limit and is not listed, leaving a single 200.
    filaTablas(
        QStringLiteral("SI08140"),
        FilaCodificada({{1, QStringLiteral("Desde el vencimiento")}, {37, QStringLiteral("S")}}));
    filaTablas(QStringLiteral("SI16140"), QStringLiteral(" 30 50.00 60 50.00"));
    const struct
    {
        const char *caso, *tipo, *analisis, *codigo, *condicion;
        double total, saldo;
        int vence;
        std::vector<QString> montos; // the amounts of the voucher line, after its label
    } casos[] = {
        {"a credit note spread whole",
         "P",
         "01",
         "FA",
         "30",
         -200,
         -200,
         0,
         {QStringLiteral("-100,00"), QStringLiteral("-100,00")}},
        {"documented: by its own due date",
         "P",
         "01",
         "DO",
         "30",
         400,
         400,
         40,
         {QString(), QStringLiteral("400,00")}},
        {"one instalment: by its own due date",
         "P",
         "01",
         "FA",
         "10",
         400,
         400,
         20,
         {QStringLiteral("400,00")}},
        // Past the last limit the second half is in no bucket.
        {"past the last limit", "P", "06", "FA", "30", 400, 400, 0, {QStringLiteral("200,00")}},
        // Counted from the due date, 30 days on: both halves beyond 30 days.
        {"counted from the due date",
         "P",
         "01",
         "FA",
         "40",
         400,
         400,
         5,
         {QString(), QStringLiteral("200,00")}},
        // Aging: due 45 days ago goes to 30-60; not yet due to the first column.
        {"aging 45 days overdue",
         "A",
         "02",
         "FA",
         "10",
         400,
         400,
         -45,
         {QString(), QStringLiteral("400,00")}},
        {"aging not yet due", "A", "02", "FA", "10", 400, 400, 10, {QStringLiteral("400,00")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one test and one database, so the previous voucher has to go for the
        // line count of 1 to hold.
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        comprobante("0000001", "000100000001", c.codigo, c.total, c.saldo, c.vence, c.condicion);
        PC::Pedido p = m_p;
        p.tipo = QLatin1String(c.tipo);
        p.analisis = QLatin1String(c.analisis);
        const QStringList l = comprobantes(proyecto(p));
        ASSERT_EQ(l.size(), 1);
        QStringList montos;
        // The label takes the first 41 positions; the rest is amounts.
        const QString resto = l.first().mid(41);
        // The amounts in 12, a blank and 12, then a blank and 15 each.
        const int anchos[] = {12, 13, 16, 16};
        // The starts run 0, 12, 25 and 41, and b < 4 keeps the index inside the widths. Blank
        // columns before an amount give empty texts, while those after the last amount are already
        // trimmed off, which is why the expected lists have no empty tail.
        for (int inicio = 0, b = 0; inicio < resto.size() && b < 4; inicio += anchos[b++])
            montos << resto.mid(inicio, anchos[b]).trimmed();
        EXPECT_EQ(montos, QStringList(c.montos.begin(), c.montos.end())) << l.first().toStdString();
    }
}

TEST_P(ProyeccionCtaCteClientes, TheRequestLeavesOutBalancesBelowItsMinimumAndOtherAccounts)
{
    comprobante("0000001", "000100000001", "FA", 500, 500);
    comprobante("0000001", "000100000002", "DO", 300, 300);
    comprobante("0000001", "000100000003", "XX", 900, 900);
    // With a minimum of 0 a voucher with no balance would pass a plain "not below the minimum"
    // comparison, yet no case expects it.
    comprobante("0000002", "000100000004", "FA", 0, 0);
    const struct
    {
        const char *caso, *cuentas;
        double minimo;
        std::vector<const char *> numeros;
    } casos[] = {
        {"both kinds, the voucher without sign never", "A", 0, {"0001-00000001", "0001-00000002"}},
        {"current account only", "C", 0, {"0001-00000001"}},
        {"documented only", "D", 0, {"0001-00000002"}},
        {"a balance equal to the minimum kept", "A", 300, {"0001-00000001", "0001-00000002"}},
        {"a balance below the minimum left out", "A", 300.01, {"0001-00000001"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PC::Pedido p = m_p;
        p.cuentas = QLatin1String(c.cuentas);
        p.saldosMayores = c.minimo;
        QStringList numeros;
        // The 13 characters from position 10 are the whole number with its dash. Comparing lists
        // checks the order of the vouchers as well as which ones are listed.
        for (const QString &linea : comprobantes(proyecto(p)))
            numeros << linea.mid(10, 13);
        EXPECT_EQ(numeros, QStringList(c.numeros.begin(), c.numeros.end()));
    }
}

TEST_P(ProyeccionCtaCteClientes, NothingToProjectLeavesNoListing)
{
    comprobante("0000001", "000100000001", "FA", 500, 0);
    // Starts as true so that the check below proves the run itself set it to false.
    bool impreso = true;
    EXPECT_FALSE(proyecto(m_p, impreso).has_value());
    EXPECT_FALSE(impreso);
}

TEST_P(ProyeccionCtaCteClientes, AStoppedRunLeavesNoListingAndTheLastPageAskedKeepsItsPages)
{
    // Forty vouchers are enough to fill more than two pages of 20 lines. The temporary made by
    // toLatin1 lives until the call ends, so the pointer passed on stays valid.
    for (int i = 1; i <= 40; ++i)
        comprobante("0000001", QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0')).toLatin1(),
                    "FA", 100, 100);
    PS::Cubetas c;
    ASSERT_TRUE(PS::LeoCubetas(m_p.tipo, m_p.analisis, m_p.referencia, c));
    // The page heading appears once per page, so counting it counts the pages.
    const auto paginas = [](const QByteArray &texto) { return texto.count("Hoja Nro:"); };
    bool impreso = false;
    // The user confirms the stop at the fifth row.
    int filas = 0;
    EXPECT_FALSE(ListadoDePrueba::EnTexto(
                     m_ruta,
                     [&](RegistroListado &r) {
                         // The callback answers true on its fifth call and no other, which stops
                         // the run with rows already printed; the partial listing must still be
                         // discarded.
                         return PC::Imprimo(r, m_p, c, [&filas] { return ++filas == 5; });
                     },
                     impreso, 72)
                     .has_value());
    EXPECT_FALSE(impreso);
    const std::optional<QByteArray> todo = ListadoDePrueba::EnTexto(
        m_ruta, [&](RegistroListado &r) { return PC::Imprimo(r, m_p, c); }, impreso, 20);
    ASSERT_TRUE(todo.has_value());
    // Without more than two pages in the full run, finding two in the limited one would prove
    // nothing.
    ASSERT_GT(paginas(*todo), 2);
    // The last argument is the final page wanted. Ending there counts as a finished listing,
    // unlike the user's stop, so the file is kept.
    const std::optional<QByteArray> dos = ListadoDePrueba::EnTexto(
        m_ruta, [&](RegistroListado &r) { return PC::Imprimo(r, m_p, c); }, impreso, 20, 2);
    ASSERT_TRUE(dos.has_value());
    EXPECT_EQ(paginas(*dos), 2);
}

TEST_P(ProyeccionCtaCteClientes, TheWorkbookCarriesTheVoucherCellsAndTheTotalsWhenAsked)
{
    comprobante("0000001", "000100000001", "FA", 1000, 700);
    PS::Cubetas c;
    ASSERT_TRUE(PS::LeoCubetas(m_p.tipo, m_p.analisis, m_p.referencia, c));
    // Both runs write the same workbook path and differ in ExportarTotales alone, so the extra
    // rows of the second come from that setting.
    const auto libro = [&](bool totales) {
        return ListadoDePrueba::EnLibro(
            QDir(m_dir.path()).filePath(QStringLiteral("proyeccion.xlsx")), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return PC::Imprimo(r, m_p, c);
            },
            72);
    };
    // Stops at the end of a short row, so a missing cell shows up as a failed comparison and not
    // as a read out of range.
    const auto textos = [](const QList<QVariant> &fila, int desde, int cuantos) {
        QStringList t;
        for (int i = desde; i < desde + cuantos && i < fila.size(); ++i)
            t << fila[i].toString();
        return t;
    };
    const LibroDeCalculo::Celdas celdas = libro(false);
    ASSERT_EQ(celdas.size(), 2U) << "the titles and the voucher";
    EXPECT_EQ(textos(celdas[0], 0, 15),
              (QStringList{"Cliente", "Razon Social", "Telefono", "CM", "Descripcion", "CV",
                           "Descripcion", "Fecha Emision", "Fecha Vencimiento", "Vendedor/Cobrador",
                           "Apellido y Nombre", "Letra", "Comprobante", "Moneda Origen",
                           "Cliente Real"}));
    // Cells 15 to 20 are the six buckets, present even though this analysis defines two, which
    // puts the total at 21 and the grouping at 22.
    EXPECT_EQ(textos(celdas[0], 21, 2), (QStringList{"TOTAL", "Agrupamiento"}));
    const QList<QVariant> &fila = celdas[1];
    // The loop below reads up to cell 21, so the row must have at least 22 cells.
    ASSERT_GE(fila.size(), 22);
    EXPECT_EQ(textos(fila, 0, 15), (QStringList{"0000001", "UNO", "4444-5555", "FA", "Factura",
                                                "30", "30 y 60", "01/01/2026", "01/01/2026", "007",
                                                "Siete", "A", "0001-00000001", "L", "R-77"}));
    // Six buckets and then the total: 200 + 500 = 700, the balance of the voucher. The unused
    // buckets read as zero.
    const double montos[] = {200, 500, 0, 0, 0, 0, 700};
    for (int b = 0; b < 7; ++b)
        EXPECT_DOUBLE_EQ(fila[15 + b].toDouble(), montos[b]) << "cell " << 16 + b;
    // With the totals: the customer's and the general one besides.
    const LibroDeCalculo::Celdas conTotales = libro(true);
    ASSERT_EQ(conTotales.size(), 4U);
    EXPECT_EQ(textos(conTotales[2], 0, 2), (QStringList{"TOTAL CLIENTE 0000001", "UNO"}));
    EXPECT_EQ(conTotales[3].value(0).toString(), QStringLiteral("TOTAL GENERAL"));
    EXPECT_DOUBLE_EQ(conTotales[3].value(21).toDouble(), 700);
}

TEST_P(ProyeccionCtaCteClientes, TheDeliveryDateCountsForTheVouchersThatHaveIt)
{
    comprobante("0000001", "000100000001", "FA", 400, 400);
    comprobante("0000001", "000100000002", "FA", 600, 600);
    // Only the second voucher gets a delivery date, 19 days after its emission.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECENTREGA) VALUES "
                           "('0000001','000100000002','FA','2026-01-20')"));
    m_p.fechaEntrega = true;
    const QStringList l = proyecto(m_p);
    // The voucher without its voucher row is left out; the other counts from its delivery.
    const QStringList lineas = comprobantes(l);
    ASSERT_EQ(lineas.size(), 1) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lineas.first().startsWith(QStringLiteral("30 200126 0001-00000002")));
    // Counted from 20/01/2026 the halves of 600 fall on 19/02 and 21/03. The first is past 31/01
    // but within 02/03, so its 300 goes to the second column; the other half is beyond both
    // limits.
    EXPECT_EQ(lineas.first().mid(41), QString(19, QLatin1Char(' ')) + QStringLiteral("300,00"));
    EXPECT_TRUE(l.contains(QStringLiteral("CV F.Ent. Comprobante   M F.Vto. C.Real") +
                           QStringLiteral("     A 30 Dias     A 60 Dias")));
}

TEST_P(ProyeccionCtaCteClientes, TheLevelOfDetailChoosesTheLinesAndTheSellerOrderTotalsBySeller)
{
    // Both customer codes begin with 00, the zone described by the SI82100 row, so their amounts
    // join in a single zone total.
    estructura(2);
    filaTablas(QStringLiteral("SI82100"), QStringLiteral("Zona cero"));
    comprobante("0000001", "000100000001", "FA", 400, 400);
    comprobante("0000002", "000100000002", "FA", 600, 600);
    // Each level drops detail: 1 lists vouchers, 2 starts at customer totals, 3 and 4 at zone
    // totals, and 5 leaves the general total alone. Seller order replaces the zone totals with one
    // per seller. Two are expected although both vouchers say 007, so the grouping follows the
    // customer's seller, not the voucher's.
    const struct
    {
        int nivel;
        const char *orden;
        int comprobantes, clientes, zonas, vendedores;
    } casos[] = {
        {1, "N", 2, 2, 1, 0}, {2, "N", 0, 2, 1, 0}, {3, "N", 0, 0, 1, 0}, {4, "N", 0, 0, 1, 0},
        {5, "N", 0, 0, 0, 0}, {1, "V", 2, 2, 0, 2}, {4, "V", 0, 0, 0, 2}, {5, "V", 0, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.orden << c.nivel);
        PC::Pedido p = m_p;
        p.nivel = c.nivel;
        p.orden = QLatin1String(c.orden);
        const QStringList l = proyecto(p);
        EXPECT_EQ(comprobantes(l).size(), c.comprobantes);
        // The blank before the zeros restricts the count to customer total lines; headings begin
        // directly with the code.
        EXPECT_EQ(comienzan(l, QStringLiteral(" 000000")).size(), c.clientes);
        EXPECT_EQ(comienzan(l, QStringLiteral(" TOTAL Zona 00 Zona cero")).size(), c.zonas);
        EXPECT_EQ(comienzan(l, QStringLiteral(" TOTAL VENDEDOR 00")).size(), c.vendedores);
        EXPECT_EQ(comienzan(l, QStringLiteral(" TOTAL GENERAL")).size(), 1);
    }
}

TEST_P(ProyeccionCtaCteClientes, UnderLiptAVoucherDueBeyondEveryLimitIsLeftOut)
{
    DatosGenerales.NMOD = QStringLiteral("LIPT");
    analisis("SI221", "07", false, {{"20", "A 20"}});
    // Its halves fall due at days 30 and 60, both past the single 20-day limit, while the next
    // voucher is due whole at day 10 and stays.
    comprobante("0000001", "000100000001", "FA", 400, 400, 0, "30");
    comprobante("0000001", "000100000002", "FA", 400, 400, 10, "10");
    m_p.analisis = QStringLiteral("07");
    QStringList numeros;
    for (const QString &linea : comprobantes(proyecto(m_p)))
        numeros << linea.mid(10, 13);
    EXPECT_EQ(numeros, QStringList{QStringLiteral("0001-00000002")});
}

TEST_P(ProyeccionCtaCteClientes, TheRangesTypedReachTheStatementsAsValues)
{
    // The apostrophe would end a quoted SQL text early if the name were pasted into the statement;
    // passed as a value it is compared as it stands.
    cliente("0000003", "O'BRIEN");
    comprobante("0000003", "000100000001", "FA", 400, 400);
    comprobante("0000001", "000100000002", "FA", 400, 400);
    // Equal ends narrow the range to this one name, so customer UNO's voucher must drop out.
    m_p.nombreDesde = QStringLiteral("O'BRIEN");
    m_p.nombreHasta = QStringLiteral("O'BRIEN");
    const QStringList l = proyecto(m_p);
    EXPECT_EQ(comprobantes(l).size(), 1);
    EXPECT_TRUE(l.contains(QStringLiteral("Desde-Hasta Razon Social : O'BRIEN - O'BRIEN")));
}

TEST_P(ProyeccionCtaCteClientes, WithoutACodeStructureTheNumberRangeTakesWholeNumbers)
{
    // With the structure empty there are no code levels to split the range by, so the full
    // customer numbers are compared and both ends are included.
    DatosGenerales.EstructuraClientes.clear();
    comprobante("0000001", "000100000001", "FA", 400, 400);
    comprobante("0000002", "000100000002", "FA", 400, 400);
    m_p.numeroDesde = QStringLiteral("0000001");
    m_p.numeroHasta = QStringLiteral("0000002");
    EXPECT_EQ(comprobantes(proyecto(m_p)).size(), 2);
}

// TEST_P bodies run only for the parameters of an instantiation, so the suite needs this line to
// run at all.
TMOX_MOTORES_DE_PRUEBA(ProyeccionCtaCteClientes);

} // namespace
