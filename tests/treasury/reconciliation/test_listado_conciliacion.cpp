// The reconciliation's listings on SQLite and on PostgreSQL, as a direct printer receives them
// and as a workbook's cells: the statements with their running balance, and the reconciliation
// statement of one account down to its proof line.
#include "ListadoConciliacion.h"
#include "ListadoDePrueba.h"
#include "PruebaConciliacion.h"

#include <gtest/gtest.h>

namespace {

// Each case writes statement and book lines for a bank account, prepares a run with option 1 (the
// statements) or 2 (the reconciliation) and compares what Conciliacion::ImprimoListado puts out
// with rows built by hand. SetUp supplies the company name for the heading and the bank BCO1.
// imprimo takes a run to the printer file and returns its lines, and cuerpo drops the first
// heading so that the rows compare as one list. Option 1 reads the two dates of the run as a
// range, so its cases widen them to take in the statement.
class ListadoDeConciliacion : public PruebaConciliacion
{
protected:
    void SetUp() override
    {
        PruebaConciliacion::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so this one has to
        // stop by itself before it uses the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("La Empresa de Prueba");
        impresoraEnArchivo();
        banco(QStringLiteral("BCO1"));
    }
    // With lineas at 0 the record keeps its own page length, and with hastaHoja at 0 the listing
    // runs to its end. The result of ImprimoListado leaves through bien, which may be null.
    QStringList imprimo(Conciliacion::Corrida &c, bool *bien = nullptr, int lineas = 0,
                        int hastaHoja = 0)
    {
        return impresoEnArchivo([&](RegistroListado &r) {
            r.Fecha = QStringLiteral("15/04/2026");
            if (lineas > 0)
                r.Lineas = qint16(lineas);
            r.HastaHoja = hastaHoja;
            const bool b = Conciliacion::ImprimoListado(r, c);
            if (bien != nullptr)
                *bien = b;
            // True whatever the listing answered: its own result has already gone out through
            // bien.
            return true;
        });
    }
    // The printed lines without the page's heading (its first six lines).
    static QStringList cuerpo(const QStringList &lineas)
    {
        // mid(6) gives an empty list when there are six lines or fewer, so an empty printing
        // yields an empty body. Headings of later pages stay in the result.
        QStringList c;
        for (const QString &l : lineas.mid(6))
            c << l;
        // Blank lines are dropped at the end only; those between the sections are part of what the
        // cases compare.
        while (!c.isEmpty() && c.last().trimmed().isEmpty())
            c.removeLast();
        return c;
    }
};

// The balance starts at the opening 1000, a D line adds to it and an H line takes from it: 1000 +
// 200 = 1200, then 1200 - 50 = 1150, the closing balance given to the statement.
TEST_P(ListadoDeConciliacion, LosExtractosLlevanSuSaldoRenglonARenglon)
{
    extracto(QStringLiteral("BCO1"), 1000, 1150);
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("DP"),
                  QStringLiteral("123"), QStringLiteral("D"), 200);
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0002"), QStringLiteral("CH"),
                  QStringLiteral("00004567"), QStringLiteral("H"), 50);
    Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("1"));
    // For option 1 these are the ends of the range, not a statement date and a book date; they are
    // set wide to include the statement of 31 March 2026.
    c.fechaExtracto = QDate(1990, 1, 1);
    c.fechaContable = QDate(2099, 12, 31);
    bool bien = false;
    const QStringList lineas = imprimo(c, &bien);
    EXPECT_TRUE(bien);
    ASSERT_GE(lineas.size(), 6);
    EXPECT_EQ(lineas.at(0), QStringLiteral("La Empresa de Prueba").leftJustified(64) +
                                QStringLiteral("Pag.N.:      1"));
    EXPECT_EQ(lineas.at(1), QStringLiteral("Fecha : 15/04/2026"));
    // The title is centred as in the reconciliation listing: 20 characters give (80 - 20) / 2 - 1
    // = 29 blanks.
    EXPECT_EQ(lineas.at(2), QString(29, u' ') + QStringLiteral("Listado de Extractos"));
    EXPECT_EQ(lineas.at(3), QString(79, u'-'));
    EXPECT_EQ(lineas.at(4), QStringLiteral("          FECHA  CC CC N.COMPR. DH       DEBITOS       "
                                           "CREDITOS           SALDO"));
    const auto monto = [](const char *texto, int ancho) {
        return QString::fromLatin1(texto).rightJustified(ancho);
    };
    const QString blancos10(10, u' ');
    // Each row fills the 79 columns of the dashes. The statement row is 7 + 12 + 1 + 44 + 15, and
    // the line rows end their balance in the same column. The number 123 comes out right-aligned
    // in eight places, without added zeros.
    const QStringList esperado{
        QStringLiteral("310326 ") + QStringLiteral("BCO1").leftJustified(12) + u' ' +
            QStringLiteral("Banco BCO1").leftJustified(44) + monto("1.000,00", 15),
        blancos10 + QStringLiteral("310326 01 DP      123 D ") + monto("200,00", 14) +
            QString(16, u' ') + monto("1.200,00", 15),
        blancos10 + QStringLiteral("310326 01 CH 00004567 H ") + QString(15, u' ') +
            monto("50,00", 14) + u' ' + monto("1.150,00", 15),
        QString(79, u'-'),
    };
    EXPECT_EQ(cuerpo(lineas), esperado);

    // The same run with its start moved one day past the statement; the far end stays in 2099.
    c.fechaExtracto = QDate(2026, 4, 1);
    EXPECT_TRUE(imprimo(c).isEmpty()) << "a range without statements prints nothing";
}

// A deposit on both sides, a cheque the bank has not debited yet, a charge not booked yet and a
// deposit after the book date.
TEST_P(ListadoDeConciliacion, LaConciliacionExplicaLaDiferenciaHastaLaPruebaEnCero)
{
    // The bank sees the account from the other side, so its balance has the opposite sign: 0 -
    // 1000 for the H line + 15 for the D line = -985.
    extracto(QStringLiteral("BCO1"), 0, -985);
    libro(
        QStringLiteral("BCO1"),
        {.numero = "00000001", .dh = "D", .importe = 1000, .codComp = "DP", .nroComp = "00000001"});
    libro(
        QStringLiteral("BCO1"),
        {.numero = "00000002", .dh = "H", .importe = 100, .codComp = "CH", .nroComp = "00000002"});
    // Two days after the book date, so its 70 must show neither in the book balance of 900 nor
    // among the debits the statement lacks.
    libro(QStringLiteral("BCO1"), {.fecha = kContable.addDays(2),
                                   .numero = "00000003",
                                   .dh = "D",
                                   .importe = 70,
                                   .codComp = "DP",
                                   .nroComp = "00000003"});
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("DP"),
                  QStringLiteral("00000001"), QStringLiteral("H"), 1000);
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0002"), QStringLiteral("GB"),
                  QStringLiteral("00000009"), QStringLiteral("D"), 15);
    Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("2"));
    bool bien = false;
    const QStringList lineas = imprimo(c, &bien);
    EXPECT_TRUE(bien);
    ASSERT_GE(lineas.size(), 6);
    const QString titulo = QStringLiteral("Listado de Conciliacion al 31/03/2026 del Banco BCO1");
    // The title has 52 characters here, so 13 blanks go before it.
    EXPECT_EQ(lineas.at(2), QString((80 - int(titulo.size())) / 2 - 1, u' ') + titulo);
    const auto monto = [](const char *texto) {
        return QString::fromLatin1(texto).rightJustified(15);
    };
    // The dashes fall in columns 28 to 42, under the amounts of the items, and the subtotal ends
    // at column 63, one step left of the balances that end at 79.
    const auto subtotal = [&](const char *texto) -> QString {
        return QStringLiteral("     SUBTOTAL") + QString(14, u' ') + QString(15, u'-') +
               QString(6, u' ') + monto(texto);
    };
    // The proof adds up as 900 + 100 + 0 - 15 - 0 = 985, and the statement's -985 brings it to 0.
    // The deposit of 1000 is on both sides and appears in no section. A section without items
    // still prints its heading and a subtotal of 0,00.
    const QStringList esperado{
        QStringLiteral("SALDO SEGUN LIBROS") + QString(46, u' ') + monto("900,00"),
        {},
        QStringLiteral("MAS: Creditos en libros no tomados en extracto"),
        {},
        QStringLiteral("   31/03/26 CH 00000002 H  ") + monto("100,00"),
        subtotal("100,00"),
        {},
        QStringLiteral("MAS: Creditos en extracto no tomados en libros"),
        {},
        subtotal("0,00"),
        {},
        QStringLiteral("MENOS: Debitos en extracto no tomados en libros"),
        {},
        QStringLiteral("   31/03/26 GB 00000009 D  ") + monto("15,00"),
        subtotal("15,00"),
        {},
        QStringLiteral("MENOS: Debitos en libros no tomados en extracto"),
        {},
        subtotal("0,00"),
        {},
        QStringLiteral("SALDO SEGUN EXTRACTO BANCARIO") + QString(35, u' ') + monto("-985,00"),
        QString(64, u' ') + QString(15, u'='),
        QStringLiteral("PRUEBA COMPROBACION A CERO") + QString(38, u' ') + monto("0,00"),
    };
    EXPECT_EQ(cuerpo(lineas), esperado);
    // The listing matches the lines in order to print them but must not stamp the book lines as
    // reconciled.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL IS NOT NULL")),
              0);

    // A statement without lines still lists the book items, the proof being what they leave.
    banco(QStringLiteral("BCO2"));
    extracto(QStringLiteral("BCO2"), 0, 0);
    libro(QStringLiteral("BCO2"), {.numero = "00000004",
                                   .rng = "0002",
                                   .dh = "H",
                                   .importe = 40,
                                   .codComp = "CH",
                                   .nroComp = "00000004"});
    // The book balance is -40 and the pending credit adds 40, which meets the statement's 0.
    c = corrida(QStringLiteral("BCO2"), QStringLiteral("2"));
    const QStringList otra = cuerpo(imprimo(c));
    ASSERT_GE(otra.size(), 5);
    EXPECT_EQ(otra.at(0),
              QStringLiteral("SALDO SEGUN LIBROS") + QString(46, u' ') + monto("-40,00"));
    EXPECT_EQ(otra.at(4), QStringLiteral("   31/03/26 CH 00000004 H  ") + monto("40,00"));
    EXPECT_EQ(otra.last(),
              QStringLiteral("PRUEBA COMPROBACION A CERO") + QString(38, u' ') + monto("0,00"));
}

// The body has 14 rows: the statement, its 12 lines and the closing dashes. At 8 rows a page that
// takes two pages.
TEST_P(ListadoDeConciliacion, UnaPaginaLlenaAbreOtraYElListadoTerminaEnLaUltimaPedida)
{
    extracto(QStringLiteral("BCO1"), 0, 0);
    for (int i = 1; i <= 12; ++i)
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("%1").arg(i, 4, 10, QChar('0')),
                      QStringLiteral("GB"), QStringLiteral("%1").arg(i, 8, 10, QChar('0')),
                      QStringLiteral("D"), i);
    Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("1"));
    c.fechaExtracto = QDate(1990, 1, 1);
    c.fechaContable = QDate(2099, 12, 31);
    // Collects the page number of each heading from the last six characters of its line, so the
    // list tells both how many pages came out and in what order.
    const auto paginas = [](const QStringList &lineas) {
        QStringList p;
        for (const QString &l : lineas)
            if (l.contains(QStringLiteral("Pag.N.: ")))
                p << l.right(6).trimmed();
        return p;
    };
    // 20 lines a page: up to 14 printed before the page is ended, 6 of them the heading.
    bool bien = false;
    const QStringList todas = imprimo(c, &bien, 20);
    EXPECT_TRUE(bien);
    EXPECT_EQ(paginas(todas), (QStringList{"1", "2"}));
    // The column titles are printed again on the second page.
    EXPECT_EQ(todas.count(QStringLiteral("          FECHA  CC CC N.COMPR. DH       DEBITOS       "
                                         "CREDITOS           SALDO")),
              2);
    EXPECT_EQ(cuerpo(todas).last(), QString(79, u'-')) << "the statement ends";

    // Same run and page length, stopping after page 1. The result must still be true, unlike that
    // of an interrupted listing.
    const QStringList primera = imprimo(c, &bien, 20, 1);
    EXPECT_TRUE(bien) << "the last page asked for is no interruption";
    EXPECT_EQ(paginas(primera), QStringList{"1"});
    EXPECT_LT(primera.size(), todas.size());
}

// Both options must give up on the user's Yes, report it in the run and leave no file text behind.
TEST_P(ListadoDeConciliacion, UnListadoInterrumpidoSeDescarta)
{
    extracto(QStringLiteral("BCO1"), 0, 0);
    for (int i = 1; i <= 5; ++i)
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("%1").arg(i, 4, 10, QChar('0')),
                      QStringLiteral("GB"), QStringLiteral("%1").arg(i, 8, 10, QChar('0')),
                      QStringLiteral("D"), i);
    for (const char *opcion : {"1", "2"}) {
        SCOPED_TRACE(opcion);
        Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QString::fromLatin1(opcion));
        // Option 2 keeps the dates that corrida gave it, since it works on one statement and not
        // on a range.
        if (c.opcion == QLatin1String("1")) {
            c.fechaExtracto = QDate(1990, 1, 1);
            c.fechaContable = QDate(2099, 12, 31);
        }
        // The counter starts again for each option. The Yes is given once, on the fourth question,
        // and a fifth would get a No, so the run itself has to remember that it was stopped.
        int preguntas = 0;
        // Esc answered Yes on the fourth row: a line of the statements listing, a statement
        // row read by the matching of the reconciliation listing.
        c.interrumpo = [&] { return ++preguntas == 4; };
        // Starts as true so that the false expected below can only come from the listing.
        bool impreso = true;
        const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
            base->carpeta() + QStringLiteral("interrumpido.txt"),
            [&](RegistroListado &r) { return Conciliacion::ImprimoListado(r, c); }, impreso);
        EXPECT_FALSE(impreso);
        EXPECT_TRUE(c.interrumpido);
        EXPECT_FALSE(texto.has_value()) << "nothing kept";
    }
}

TEST_P(ListadoDeConciliacion, LasCeldasDelLibroDistinguenTextosDeNumeros)
{
    extracto(QStringLiteral("BCO1"), 1000, 1150);
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("DP"),
                  QStringLiteral("00000123"), QStringLiteral("D"), 200);
    Conciliacion::Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("1"));
    c.fechaExtracto = QDate(1990, 1, 1);
    c.fechaContable = QDate(2099, 12, 31);
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        base->carpeta() + QStringLiteral("extractos.xlsx"), dialogos,
        [&](RegistroListado &r) { return Conciliacion::ImprimoListado(r, c); }, 0);
    // Fatal, because the rows are indexed directly below.
    ASSERT_EQ(celdas.size(), 4u) << "headings, statement, line, closing dashes";
    QStringList titulos;
    for (int i = 0; i < 10; ++i)
        titulos << celdas[0].value(i).toString();
    EXPECT_EQ(titulos, (QStringList{"FECHA", "CUENTA", "FECHA", "COD.", "C.C.", "NRO.COMP.", "DH",
                                    "DEBITOS", "CREDITOS", "SALDO"}));
    EXPECT_EQ(celdas[1].value(1).toString(), QStringLiteral("BCO1"));
    EXPECT_DOUBLE_EQ(celdas[1].value(9).toDouble(), 1000);
    // The number stays text: as a numeric cell it would lose its leading zeros and read 123.
    EXPECT_EQ(celdas[2].value(5).toString(), QStringLiteral("00000123"));
    EXPECT_EQ(celdas[2].value(7).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(celdas[2].value(7).toDouble(), 200);
    // 1000 + 200, the balance after this line; the closing 1150 of the statement is not what this
    // column shows.
    EXPECT_DOUBLE_EQ(celdas[2].value(9).toDouble(), 1200);
}

TMOX_MOTORES_DE_PRUEBA(ListadoDeConciliacion);

} // namespace
