// Chile's printed VAT books: the levels of detail and the summary, the day's boletas on one
// line, annulled vouchers, pre-stamped sheets and the foreign currency, on each engine.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMListadosLibroVentasCompras.h"
#include "LibrosChile.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "TablaDeCampos.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture with one month, April 2024, of a Chilean company: SetUp writes the voucher codes, one
// customer and the sales, and leaves in m_p a request for that month. A case adjusts m_p, prints
// through imprimo or into a spreadsheet, and compares the text or the cells with amounts worked
// out from the rows below.
class LibrosChileEnBase : public EmpresaDePrueba
{
protected:
    // The word struct is needed because a global variable with the same name hides the type. The
    // copy is taken when the fixture is built, before SetUp changes the global, so TearDown
    // restores the right data even when SetUp leaves early.
    struct DatosGenerales m_datosAntes = DatosGenerales;
    // The company's data put back as the case found it, for the cases that run after.
    void TearDown() override
    {
        DatosGenerales = m_datosAntes;
        EmpresaDePrueba::TearDown();
    }
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base may skip the case or fail, and a return from its SetUp does not stop this one.
        // Going on would write to a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS = QStringLiteral("C");
        // With no decimals, local amounts print as whole numbers: the credit note of 11.9 counts
        // in full in the sums and the rounding shows only in the printed figure.
        DatosGenerales.DecimalImporte = 0;
        DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Chilena");
        ASSERT_TRUE(m_carpeta.isValid());
        // Code, description, kind and sign; the loop puts them at positions 1, 16 and 60 of the
        // code's SI121 row, and an "S" at 26 for the four alike. The receipt therefore is marked
        // as the invoices are, and still has to stay out of the book.
        const char *codigos[][4] = {{"FC", "Factura", "FC", "+"},
                                    {"NC", "Nota Credito", "NC", "-"},
                                    {"RC", "Recibo", "RC", "-"},
                                    {"FP", "Factura Proveed", "FP", "+"}};
        for (const auto &c : codigos)
            ASSERT_NO_FATAL_FAILURE(
                filaTablas(QStringLiteral("SI121") + QLatin1String(c[0]),
                           funcionTablas({{1, c[1]}, {16, c[2]}, {26, "S"}, {60, c[3]}})));
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) VALUES "
                                   "('C1','Cliente Uno','76.111.111-1')")));
        // An invoice, a credit note, an annulled invoice and a receipt, all with letter A. The
        // book should show the first three: the receipt of 10 is there to be left out, and would
        // change both the counts and the grand total if it got in.
        venta("FC", "000100000010", "A", QDate(2024, 4, 3), 119, 100, 19, 0, 1);
        venta("NC", "000100000020", "A", QDate(2024, 4, 4), 11.9, 10, 1.9, 0, -1);
        venta("FC", "000100000011", "A", QDate(2024, 4, 6), 50, 50, 0, 0, 1, true);
        venta("RC", "000100000030", "A", QDate(2024, 4, 6), 10, 10, 0, 0, -1);
        // Eighty consecutive boletas of one day, told from the invoices by letter B alone, since
        // the code is FC too. The number is padded to 12 digits, so 101 becomes 000100000101 and
        // prints as 00000101.
        for (int n = 101; n <= 180; ++n)
            venta("FC", QStringLiteral("0001000%1").arg(n, 5, 10, QLatin1Char('0')).toLatin1(), "B",
                  QDate(2024, 4, 5), 1190, 1000, 190, 0, 1);
        m_p.anio = 2024;
        m_p.mes = 4;
        m_p.moneda = QStringLiteral("Moneda Local");
        m_p.codigos = QStringLiteral("Todos");
    }

    // Writes one sale of customer C1. The foreign currency columns get a hundredth of the local
    // ones, so 119 is stored as 1.19 and a test can tell which set was printed. An annulled
    // voucher keeps its amounts and takes its own issue date as the annulment date; the others get
    // a null there.
    void venta(const char *codigo, const QByteArray &numero, const char *letra, const QDate &fecha,
               double total, double afecto, double iva, double exento, int signo,
               bool anulada = false)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "NROREALCLI,FECEMISION,TOTALML,GRAVT1ML,IVAT1ML,NOGRAVT1ML,TOTALME,"
                           "GRAVT1ME,IVAT1ME,NOGRAVT1ME,SIGNO,FECANULACION) VALUES "
                           "('C1',?,?,?,?,'C1',?,?,?,?,?,?,?,?,?,?,?)"),
            {QString::fromLatin1(numero), QLatin1String(codigo), QString::fromLatin1(numero),
             QLatin1String(letra), fecha, total, afecto, iva, exento, total / 100, afecto / 100,
             iva / 100, exento / 100, signo, anulada ? QVariant(fecha) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // Prints the book that m_p asks for into a text file and returns its contents. The flag
    // impreso tells whether a listing came out; when there is no text the result is an empty
    // string, so callers check the flag before they look at the contents.
    QString imprimo(bool &impreso)
    {
        const auto texto = ListadoDePrueba::EnTexto(
            m_carpeta.filePath(QStringLiteral("libro.txt")),
            [this](RegistroListado &r) { return LibrosChile::Imprimo(r, m_p, {}); }, impreso);
        return texto ? QString::fromLatin1(*texto) : QString();
    }

    QTemporaryDir m_carpeta;
    // The request, filled in by SetUp and changed by the cases. Those that leave nivel alone get
    // the detailed sales book; the purchases need ventas set to false.
    LibrosChile::Pedido m_p;
};

TEST_P(LibrosChileEnBase, NivelesYResumen)
{
    struct Caso
    {
        int nivel;
        bool resumen;
        int detalles, boletas, totales, filasResumen;
    };
    // Level 1 lists the vouchers, level 2 leaves the totals and level 3 the summary alone; level 0
    // prints what level 1 does. The 3 details are two invoices, one of them annulled, and the
    // credit note, while the 80 boletas make 1 line.
    const Caso casos[] = {{1, false, 3, 1, 3, 0},
                          {1, true, 3, 1, 3, 5},
                          {2, false, 0, 0, 3, 0},
                          {3, true, 0, 0, 0, 5},
                          {0, false, 3, 1, 3, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        SCOPED_TRACE(c.resumen);
        m_p.nivel = c.nivel;
        m_p.resumen = c.resumen;
        bool impreso = false;
        const QString texto = imprimo(impreso);
        ASSERT_TRUE(impreso);
        // A detail line has a folio and a full date. The line of boletas has neither, so this
        // pattern does not count it and the next one looks for it apart.
        EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ {4}\\d \\d\\d/04/2024 ")),
                  c.detalles);
        EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ {9}05 {5}00000101 - 00000180 ")),
                  c.boletas);
        EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ TOTAL ")), c.totales);
        // A summary row is a count followed by a name in capitals. In a detail line the folio is
        // followed by the digits of a date, so it cannot match, and the count is 0 when no summary
        // was asked for.
        EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ +\\d+ [A-Z]")), c.filasResumen);
        EXPECT_EQ(texto.contains(QStringLiteral("Resumen Libro de Ventas Mes de ABRIL de 2024")),
                  c.resumen);
    }
}

TEST_P(LibrosChileEnBase, LineasDeComprobantesBoletasYResumen)
{
    m_p.resumen = true;
    bool impreso = false;
    const QString texto = imprimo(impreso);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Libro de Ventas Mes de ABRIL de 2024")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Periodo              : 2024/04")));
    // The text part fills 77 columns, then come exempt (14), taxed (14), VAT (12) and total (14).
    // An exempt amount of zero prints as 14 blanks and not as a 0.
    EXPECT_TRUE(texto.contains(QString(QStringLiteral("    1 03/04/2024 00000010  ") +
                                       QStringLiteral("Cliente Uno").leftJustified(35) + u' ' +
                                       QStringLiteral("76.111.111-1"))
                                   .leftJustified(77) +
                               QString(14, u' ') + QStringLiteral("           100") +
                               QStringLiteral("          19") + QStringLiteral("           119")))
        << texto.toStdString();
    // Annulled: "NULO", no RUT, no amounts, the next folio.
    EXPECT_EQ(
        ListadoDePrueba::Cuento(texto, QStringLiteral("^    2 06/04/2024 00000011  NULO *\r?$")),
        1);
    // A credit note is printed positive in its own category.
    EXPECT_TRUE(texto.contains(QStringLiteral("    1 04/04/2024 00000020  Cliente Uno")));
    // The day's line carries the two digits of the day in place of the date, no folio, and the
    // first and last numbers of the run.
    EXPECT_TRUE(texto.contains(QString(9, u' ') + QStringLiteral("05") + QString(5, u' ') +
                               QStringLiteral("00000101 - 00000180")));
    // The sums of the 80 boletas: 80 x 1000 = 80.000, 80 x 190 = 15.200 and 80 x 1190 = 95.200.
    EXPECT_TRUE(texto.contains(QStringLiteral(" TOTAL BOLETAS").leftJustified(77) +
                               QString(14, u' ') +
                               QStringLiteral("        80.000      15.200        95.200")))
        << texto.toStdString();
    // Each boleta is a document; the grand total subtracts the credit note.
    EXPECT_TRUE(texto.contains(QStringLiteral("              80 BOLETAS")));
    // The annulled invoice counts as a document although it adds no amount.
    EXPECT_TRUE(texto.contains(QStringLiteral("               2 FACTURAS")));
    // 80 boletas, 2 invoices and 1 credit note; the receipt would have made it 84.
    EXPECT_TRUE(texto.contains(QStringLiteral("              83 TOTAL VENTAS")));
    // 119 + 95200 - 11.9 = 95307.1, printed without decimals. Adding the credit note would give
    // 95.331 instead.
    EXPECT_TRUE(texto.contains(QStringLiteral("         95.307\r\n"))) << texto.toStdString();
}

TEST_P(LibrosChileEnBase, HojasTimbradasMonedaExtranjeraYNadaQueImprimir)
{
    m_p.hojasTimbradas = true;
    m_p.monedaExtranjera = true;
    bool impreso = false;
    const QString texto = imprimo(impreso);
    ASSERT_TRUE(impreso);
    // Pre-stamped sheets come without the heading, so neither the period nor the company's name
    // may be printed on them.
    EXPECT_FALSE(texto.contains(QStringLiteral("Periodo              :")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Empresa Chilena")));
    // The first invoice from its foreign currency columns, 119 / 100. It keeps two decimals
    // although DecimalImporte is 0, which rules the local amounts.
    EXPECT_TRUE(texto.contains(QStringLiteral("        1,19\r\n"))) << texto.toStdString();

    // Level 3 without the summary prints nothing, and the listing is discarded.
    m_p.nivel = 3;
    m_p.resumen = false;
    imprimo(impreso);
    EXPECT_FALSE(impreso);
}

TEST_P(LibrosChileEnBase, LasCategoriasDeCompras)
{
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI121TQ"),
                   funcionTablas({{1, "Tique Proveedor"}, {16, "TQ"}, {26, "S"}, {60, "+"}})));
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('P1','Proveedor Uno','76.222.222-2')")));
    struct Compra
    {
        const char *codigo, *letra, *fiscal, *clasificacion;
    };
    // One purchase for each way into a category, by code, letter, fiscal mark and classification.
    // The ticket has no row of its own and joins the non electronic invoices; the last one, with
    // letter E and also the mark E, counts as an import, so the letter goes before the electronic
    // mark.
    const Compra compras[] = {{"FP", "A", "E", ""}, {"FP", "A", "", ""},   {"FP", "A", "", "BU"},
                              {"FP", "E", "", ""},  {"FP", "Z", "", "BU"}, {"FP", "C", "", ""},
                              {"TQ", "B", "", ""},  {"FP", "E", "E", ""}};
    int n = 0;
    for (const Compra &c : compras) {
        const QString numero = QStringLiteral("00010000%1").arg(++n, 4, 10, QLatin1Char('0'));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECEMISION,FECCONTAB,TOTALML,GRAVT1ML,IVAT1ML,SIGNO,FISCAL,"
                           "CLASIFICACION) VALUES ('P1',?,?,?,?,?,?,119,100,19,1,?,?)"),
            {numero, QLatin1String(c.codigo), numero, QLatin1String(c.letra), QDate(2024, 4, 2),
             QDate(2024, 4, 2), QLatin1String(c.fiscal), QLatin1String(c.clasificacion)}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    m_p.ventas = false;
    m_p.resumen = true;
    // Level 3 with the summary prints the summary rows alone, which keeps detail lines out of the
    // counts below.
    m_p.nivel = 3;
    bool impreso = false;
    const QString texto = imprimo(impreso);
    ASSERT_TRUE(impreso);
    // The six invoice categories add up to the 8 purchases written above. Categories without
    // vouchers are still printed, with a count of 0.
    const std::pair<int, const char *> filas[] = {{1, "FACTURAS ELECTRONICAS"},
                                                  {2, "FACTURAS NO ELECTRONICAS"},
                                                  {1, "FACTURAS ACTIVO FIJO"},
                                                  {2, "FACTURAS DE IMPORTACIONES"},
                                                  {1, "FACTURAS IMPORTACIONES A.FIJO"},
                                                  {1, "FACTURAS EXENTAS"},
                                                  {0, "NOTAS DE DEBITO"},
                                                  {0, "NOTAS DE CREDITO"},
                                                  {8, "TOTAL COMPRAS"}};
    // Each row must appear exactly once, with its count right-aligned in 10 columns. After the
    // name the pattern takes either nothing or a blank and a figure, so a row without amounts
    // passes and a longer name does not.
    for (const auto &[cantidad, nombre] : filas)
        EXPECT_EQ(
            ListadoDePrueba::Cuento(
                texto, u'^' +
                           QRegularExpression::escape(QString::number(cantidad).rightJustified(10) +
                                                      u' ' + QString::fromLatin1(nombre)) +
                           QStringLiteral(" *( \\d.*)?\r?$")),
            1)
            << nombre;
    EXPECT_TRUE(texto.contains(QStringLiteral("Resumen Libro de Compras Mes de ABRIL de 2024")));
}

TEST_P(LibrosChileEnBase, LasCeldasDeLaPlanilla)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_carpeta.filePath(QStringLiteral("libro.xlsx")), dialogos,
        [this](RegistroListado &r) { return LibrosChile::Imprimo(r, m_p, {}); }, 0);
    // Gives the first row whose cell in that column has the value, or an empty list. The size
    // checks below must come before the cells are indexed, because an absent row has none.
    const auto fila = [&celdas](int columna, const QString &valor) -> QList<QVariant> {
        for (const QList<QVariant> &f : celdas)
            if (f.value(columna).toString() == valor)
                return f;
        return {};
    };
    EXPECT_EQ(fila(0, QStringLiteral("Folio")),
              (QList<QVariant>{"Folio", "Fecha", "Documento", "Nombre Cliente", "R.U.T.", "Exento",
                               "Asento", "I.V.A.", "Total"}));
    const QList<QVariant> factura = fila(2, QStringLiteral("00000010"));
    ASSERT_EQ(factura.size(), 9);
    EXPECT_EQ(factura[0].toDouble(), 1);
    EXPECT_EQ(factura[1].toString(), QStringLiteral("03/04/2024"));
    EXPECT_EQ(factura[3].toString(), QStringLiteral("Cliente Uno"));
    EXPECT_EQ(factura[4].toString(), QStringLiteral("76.111.111-1"));
    EXPECT_EQ(factura[5].toDouble(), 0);
    EXPECT_EQ(factura[6].toDouble(), 100);
    EXPECT_EQ(factura[7].toDouble(), 19);
    EXPECT_EQ(factura[8].toDouble(), 119);
    const QList<QVariant> boletas = fila(2, QStringLiteral("00000101 - 00000180"));
    ASSERT_EQ(boletas.size(), 9);
    // The sheet follows the printed line: the day alone in the date's column and the run of
    // numbers in the document's.
    EXPECT_EQ(boletas[1].toString(), QStringLiteral("05"));
    EXPECT_EQ(boletas[8].toDouble(), 95200);
}

TEST_P(LibrosChileEnBase, LaVentanaSegunElMenuSuMesYUnaCancelacion)
{
    for (const char *lado : {"V", "C"}) {
        // The side is handed over in a global that the constructor reads and empties, so it has to
        // be set again before each window is built.
        ParametroFormulario = QLatin1String(lado);
        FRMListadosLibroVentasCompras v;
        EXPECT_EQ(v.Lado(), QLatin1String(lado));
        EXPECT_EQ(v.windowTitle(), *lado == 'V' ? QStringLiteral("Libro de Ventas")
                                                : QStringLiteral("Libro de Compras"));
        EXPECT_TRUE(ParametroFormulario.isEmpty()) << "the window takes the side";
    }
    ParametroFormulario = QStringLiteral("V");
    FRMListadosLibroVentasCompras v;
    v.show();
    v.Campos().setValor(QStringLiteral("TXTAnio"), QStringLiteral("2024"));
    v.Campos().setValor(QStringLiteral("TXTMes"), QStringLiteral("13"));
    v.Acepto();
    // The whole list of dialogs is compared: month 13 gives this one message and starts no listing
    // that would ask something more.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("El mes ingresado no es válido.")});
    v.Campos().setValor(QStringLiteral("TXTMes"), QStringLiteral("4"));
    const QString archivo = m_carpeta.filePath(QStringLiteral("ventana"));
    EXPECT_FALSE(ListadoDePrueba::CanceloAlEmpezar(
        v, [&v] { v.Acepto(); }, dialogos, archivo, Dialogos::Respuesta::Si))
        << "a cancelled book is discarded";
    // Answering No to the question about cancelling lets the same run go on, and the boletas'
    // total shows that the book was then printed.
    const auto seguido = ListadoDePrueba::CanceloAlEmpezar(
        v, [&v] { v.Acepto(); }, dialogos, archivo, Dialogos::Respuesta::No);
    ASSERT_TRUE(seguido);
    EXPECT_TRUE(seguido->contains("TOTAL BOLETAS"));
}

// TEST_P cases run only once they are instantiated; this line does it for the fixture.
TMOX_MOTORES_DE_PRUEBA(LibrosChileEnBase);

} // namespace
