// The multilateral-agreement files on each engine: the perceptions suffered, those of customs in
// their own file, and the withholdings suffered, each line against one written by hand and read
// back by its table; the declared date; and a cancelled run that leaves the earlier files as they
// were.

#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SoporteSIFERE.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the three layouts and the two pure functions, with no database.
TEST(SoporteSIFERETablas, EveryLayoutIsWholeAndAPerceptionIsDeclaredInItsBookingMonth)
{
    QString motivo;
    for (const auto *t : {&SoporteSIFERE::RegistroPercepciones(), &SoporteSIFERE::RegistroAduana(),
                          &SoporteSIFERE::RegistroRetenciones()})
        EXPECT_TRUE(RegistroFijo::TablaValida(*t, &motivo)) << motivo.toStdString();
    // With both dates in one month the issue date stands, even when it is the later, as with 31
    // March booked on the 1st. Otherwise the booking date is declared: 27 February booked on 6
    // March gives 6 March. The third case has the same month of another year, so comparing the
    // month number alone would fail it.
    const struct
    {
        QDate emision, contable, declarada;
    } casos[] = {
        {{2024, 3, 2}, {2024, 3, 4}, {2024, 3, 2}},
        {{2024, 2, 27}, {2024, 3, 6}, {2024, 3, 6}},
        {{2023, 3, 10}, {2024, 3, 10}, {2024, 3, 10}},
        {{2024, 3, 31}, {2024, 3, 1}, {2024, 3, 31}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SoporteSIFERE::FechaPercepcion(c.emision, c.contable), c.declarada)
            << c.emision.toString(Qt::ISODate).toStdString();
    // The dashes go after the second and the tenth digit.
    EXPECT_EQ(SoporteSIFERE::CuitConGuiones(QStringLiteral("30712345671")),
              QStringLiteral("30-71234567-1"));
}

// Loads one supplier with six purchases and one customer with two withholdings, chosen so that
// each rule of selection leaves something in and something out. The tests then run Genero over
// March 2024 and read the files from the temporary folder.
class SoporteSIFEREEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base may have skipped or failed, and its return does not end this function; without
        // the check the inserts would go on with no database ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_carpeta.isValid());
        // Field 26 with an S lets the perceptions of a voucher in, and field 60 is its sign on the
        // account. XX has the class and sign of FP but no field 26, so its purchase stays out.
        filaTablas(QStringLiteral("SI121FP"), funcionTablas({{16, "FP"}, {26, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121CP"), funcionTablas({{16, "CP"}, {26, "S"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121XX"), funcionTablas({{16, "FP"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{16, "FC"}, {26, "S"}, {60, "+"}}));
        // No field 26 here, and yet the withholding on this receipt is declared: for withholdings
        // it is the minus in field 60 that counts, which FA does not have.
        filaTablas(QStringLiteral("SI121RC"), funcionTablas({{16, "RC"}, {60, "-"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO, RAZONSOC, CUIT) VALUES ('0000001', "
                               "'Nandu S.A.', '30-71234567-1')"));
        // The CUIT differs from the supplier's in its last digit alone, so a line that took the
        // wrong one of the two would show.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT) VALUES ('0000012', "
                               "'Ferreteria Sur SA', '30-71234567-9')"));
        struct Compra
        {
            const char *interno, *codigo, *real;
            QDate emision, contable;
            int signo;
            const char *despacho, *jurisdiccion;
            double importe;
        };
        // The first is plain; the second, issued in February and booked in March, is declared on 6
        // March; the third is a credit, its 6 stored as positive and written as -6; the fourth has
        // a dispatch number and goes to the customs file. The fifth has a code that doesn't count,
        // and the last, though issued in March, is booked on 1 April and falls outside the period.
        const Compra compras[] = {
            {"000000000011", "FP", "000300000077", {2024, 3, 2}, {2024, 3, 4}, 1, "", "BA", 30},
            {"000000000012", "FP", "000300000078", {2024, 2, 27}, {2024, 3, 6}, 1, "", "SF", 12.5},
            {"000000000013", "CP", "000300000079", {2024, 3, 10}, {2024, 3, 10}, -1, "", "BA", 6},
            {"000000000014",
             "FP",
             "000300000080",
             {2024, 3, 15},
             {2024, 3, 15},
             1,
             "24001IC04000123A",
             "BA",
             100},
            {"000000000015", "XX", "000300000081", {2024, 3, 16}, {2024, 3, 16}, 1, "", "BA", 9},
            {"000000000016", "FP", "000300000082", {2024, 3, 16}, {2024, 4, 1}, 1, "", "BA", 9},
        };
        for (const Compra &c : compras) {
            // A fatal failure in SetUp keeps the test body from running, so no test works on half
            // the purchases.
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR, NROINTERNO, CODIGO, LETRA, "
                               "NROREAL, FECEMISION, FECCONTAB, SIGNO, DESPACHO) VALUES "
                               "('0000001',?,?,'A',?,?,?,?,?)"),
                {QString::fromLatin1(c.interno), QString::fromLatin1(c.codigo),
                 QString::fromLatin1(c.real), c.emision, c.contable, c.signo,
                 QString::fromLatin1(c.despacho)}))
                << ConexionGestion->ErrDescription().toStdString();
            // The perception is tied to its purchase by supplier, internal number and code. Its
            // amount has no sign of its own; that is on the purchase row above.
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR, NROINTERNO, CODIGO, "
                               "JURISDICCION, ALICUOTA, IMPORTEML) VALUES ('0000001',?,?,?,3,?)"),
                {QString::fromLatin1(c.interno), QString::fromLatin1(c.codigo),
                 QString::fromLatin1(c.jurisdiccion), c.importe}))
                << ConexionGestion->ErrDescription().toStdString();
        }
        // A receipt withheld, and an invoice whose withholding does not count.
        for (const char *s : {"('0000012','000000000050','RC','A','000100000050','0000012',-1)",
                              "('0000012','000000000051','FA','A','000100000051','0000012',1)"})
            ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, "
                                   "NROREAL, NROREALCLI, SIGNO) VALUES ") +
                    QString::fromLatin1(s));
        // Both withholdings fall in March and in the same jurisdiction, so the code of the voucher
        // is what separates the 50 that is declared from the 7 that is not.
        for (const char *s : {"('0000012','000000000050','RC','B','BA','2024-03-20','4567',50,"
                              "'0001-00000123')",
                              "('0000012','000000000051','FA','B','BA','2024-03-21','4568',7,"
                              "'0001-00000124')"})
            ejecuto(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE, NROINTERNO, CODIGO, TIPO, "
                                   "JURISDICCION, FECRETEN, NROOP, IMPRETEN, CARTA) VALUES ") +
                    QString::fromLatin1(s));
    }

    // Asks for the whole of March 2024 with no branch, jurisdiction or listing; tests add those to
    // their copy. Type C gives the perceptions and D the withholdings.
    SoporteSIFERE::Pedido pedido(const char *tipo) const
    {
        SoporteSIFERE::Pedido p;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 3, 31);
        p.tipo = QString::fromLatin1(tipo);
        p.carpeta = m_carpeta.path();
        p.titulo = QStringLiteral("Si.Fe.Re.");
        return p;
    }
    // A file that can't be opened gives a marker and an empty one gives an empty text, which lets
    // a test tell the two apart.
    QString texto(const char *nombre) const
    {
        QFile f(m_carpeta.filePath(QString::fromLatin1(nombre)));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll())
                                           : QStringLiteral("<no existe>");
    }
    // Each line at the table's length, its fields read back.
    static void leoDeVuelta(const QString &archivo, const RegistroFijo::Tabla &tabla)
    {
        // Splitting a file that ends in a line end leaves an empty last piece. It is taken off and
        // must be empty, or the last line was not closed. An empty file passes with no lines to
        // check.
        QStringList lineas = archivo.split(QStringLiteral("\r\n"));
        ASSERT_TRUE(lineas.takeLast().isEmpty());
        for (const QString &l : lineas) {
            ASSERT_EQ(l.size(), tabla.largo) << l.toStdString();
            // The table counts positions from 1 and mid() from 0, hence the subtraction.
            for (const RegistroFijo::Campo &c : tabla.campos)
                EXPECT_TRUE(RegistroFijo::LeoCampo(c, QStringView(l).mid(c.posicion - 1, c.ancho)))
                    << l.toStdString() << " at " << c.posicion;
        }
    }

    QTemporaryDir m_carpeta;
};

// BA is written as 902 and SF as 921, and the lines follow that order and then the date, so the
// purchase of 6 March comes last. The customs line has the dispatch, filled with blanks to its
// width, in place of the voucher's number and type.
TEST_P(SoporteSIFEREEnBase, ThePerceptionsSufferedAndThoseOfCustomsInTheirOwnFile)
{
    const SoporteSIFERE::Resultado r = SoporteSIFERE::Genero(pedido("C"));
    ASSERT_EQ(r.fin, SoporteSIFERE::Fin::Terminado);
    // The minus of the credit takes the first position of the amount, so its line is as long as
    // the others.
    EXPECT_EQ(texto("SIFEREPE.TXT"),
              QLatin1String("90230-71234567-102/03/2024000300000077FA00000030,00\r\n"
                            "90230-71234567-110/03/2024000300000079CA-0000006,00\r\n"
                            "92130-71234567-106/03/2024000300000078FA00000012,50\r\n"));
    EXPECT_EQ(texto("SIFEREPA.TXT"),
              QLatin1String("90230-71234567-115/03/202424001IC04000123A    0000100,00\r\n"));
    leoDeVuelta(texto("SIFEREPE.TXT"), SoporteSIFERE::RegistroPercepciones());
    leoDeVuelta(texto("SIFEREPA.TXT"), SoporteSIFERE::RegistroAduana());
    // The two files are summarised apart, customs second: of the four perceptions declared, three
    // are in one and one in the other.
    ASSERT_EQ(r.resumen.Archivos().size(), 2U);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("SIFEREPE.TXT"));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 3);
    EXPECT_EQ(r.resumen.Archivos()[1].descripcion,
              QStringLiteral("Percepciones de Ingresos Brutos de Aduana (Si.Fe.Re. V2.0.0)"));
    EXPECT_EQ(r.resumen.Archivos()[1].registros, 1);

    SoporteSIFERE::Pedido p = pedido("C");
    // Runs again over the same folder, so the files of the first run have to be replaced and not
    // added to.
    p.jurisdiccion = QStringLiteral("SF");
    ASSERT_EQ(SoporteSIFERE::Genero(p).fin, SoporteSIFERE::Fin::Terminado);
    EXPECT_EQ(texto("SIFEREPE.TXT"),
              QLatin1String("92130-71234567-106/03/2024000300000078FA00000012,50\r\n"));
    // The one customs perception is of BA, so the file is there but empty; a missing file would
    // have given the marker.
    EXPECT_EQ(texto("SIFEREPA.TXT"), QString());
}

// Of the two withholdings only that of the receipt is written. The certificate 0001-00000123 loses
// its dash, its second part and the order number 4567 are filled with zeros, and a blank follows
// the O although the receipt has the letter A.
TEST_P(SoporteSIFEREEnBase, TheWithholdingsSufferedOnTheVouchersThatLowerTheBalance)
{
    const SoporteSIFERE::Resultado r = SoporteSIFERE::Genero(pedido("D"));
    ASSERT_EQ(r.fin, SoporteSIFERE::Fin::Terminado);
    EXPECT_EQ(texto("SIFERERE.TXT"),
              QLatin1String("90230-71234567-920/03/202400010000000000000123O "
                            "0000000000000000456700000050,00\r\n"));
    leoDeVuelta(texto("SIFERERE.TXT"), SoporteSIFERE::RegistroRetenciones());
    ASSERT_EQ(r.resumen.Archivos().size(), 1U);
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
              QStringLiteral("Retenciones de Ingresos Brutos (Si.Fe.Re. V2.0.0)"));

    // Another branch has none: no file, nothing to summarise.
    QFile::remove(m_carpeta.filePath(QStringLiteral("SIFERERE.TXT")));
    SoporteSIFERE::Pedido p = pedido("D");
    // The receipt's real number begins with 0001, so this branch leaves nothing to declare. The
    // file of the first run was removed before, as it would otherwise be found by the check of the
    // folder.
    p.sucursal = QStringLiteral("0002");
    const SoporteSIFERE::Resultado vacio = SoporteSIFERE::Genero(p);
    // Finding nothing is still a finished run, not a cancelled one.
    EXPECT_EQ(vacio.fin, SoporteSIFERE::Fin::Terminado);
    EXPECT_TRUE(vacio.resumen.Archivos().empty());
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty());
}

// The cancellation comes when there are already perceptions read, which is when a run that wrote
// straight onto its file would have damaged the earlier one.
TEST_P(SoporteSIFEREEnBase, ACancelledRunLeavesTheEarlierFiles)
{
    {
        // The inner block closes the file at its end, so its text is on disk before the run
        // starts.
        QFile f(m_carpeta.filePath(QStringLiteral("SIFEREPE.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    int filas = 0;
    SoporteSIFERE::Pedido p = pedido("C");
    // Says yes at the third call. The count is checked afterwards: three calls exactly means that
    // the run asks as it goes along and does not ask again once told to stop.
    p.pidioCancelar = [&filas] { return ++filas == 3; };
    EXPECT_EQ(SoporteSIFERE::Genero(p).fin, SoporteSIFERE::Fin::Cancelado);
    EXPECT_EQ(filas, 3);
    EXPECT_EQ(texto("SIFEREPE.TXT"), QStringLiteral("anterior\r\n"));
    // Nothing else may remain in the folder either, be it a customs file or a half-written one
    // under another name.
    EXPECT_EQ(QDir(m_carpeta.path()).entryList(QDir::Files), QStringList{"SIFEREPE.TXT"});
}

// The control listing of the perceptions suffered: a line per file line, the dispatch after the
// amount of a customs one, each jurisdiction's total and the general one.
TEST_P(SoporteSIFEREEnBase, TheControlListingGivesALinePerFileLineAndTheTotals)
{
    // The company's name is global and heads the listing. exchange sets the one expected below and
    // gives back the earlier one.
    const QString nombreEmpresa =
        std::exchange(DatosGenerales.NombreEmpresa, QStringLiteral("EMPRESA DE PRUEBA"));
    // Puts the name back on any way out, including the early return of an assertion that fails.
    const auto restauro =
        qScopeGuard([nombreEmpresa] { DatosGenerales.NombreEmpresa = nombreEmpresa; });
    const QString ruta = m_carpeta.filePath(QStringLiteral("control.txt"));
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = ruta;
    r.Fecha = QStringLiteral("02/04/2024");
    // The caller opens the listing and passes it in the request; once Genero has returned, the
    // file can be read whole.
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    SoporteSIFERE::Pedido p = pedido("C");
    p.listado = &r;
    p.tipoTexto = QStringLiteral("Percepciones");
    p.jurisdiccionTexto = QStringLiteral("Todas las Provincias");
    ASSERT_EQ(SoporteSIFERE::Genero(p).fin, SoporteSIFERE::Fin::Terminado);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Blank lines are dropped, so the comparison says nothing about the vertical spacing of the
    // page.
    const QStringList lineas =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString raya(134, u'-');
    // Ordinary and customs perceptions come together here, though they go to separate files, and
    // the types read FC and NC where the file has F and C. BA adds 30 - 6 + 100 = 124, SF has
    // 12,50 and the general total is 136,50. The two rules in a row are the one that closes the
    // last jurisdiction and the one that opens the general total.
    const QStringList esperadas{
        QStringLiteral("EMPRESA DE PRUEBA"),
        QStringLiteral("Fecha : 02/04/2024") + QString(98, u' ') + QStringLiteral("Hoja Nro:    1"),
        QString(42, u' ') + QStringLiteral("Listado Si.Fe.Re. Soporte Magnetico Percepciones"),
        QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"),
        QStringLiteral("Jurisdiccion     : Todas las Provincias"),
        raya,
        QStringLiteral("J. Provdor Razon Social                              Fecha   TC "
                       "Comprobante     C.U.I.T.          Percepcion Despacho"),
        raya,
        QStringLiteral("BA 0000001 Nandu S.A.                             02/03/2024 FC A "
                       "0003-00000077 30-71234567-1          30,00"),
        QStringLiteral("BA 0000001 Nandu S.A.                             10/03/2024 NC A "
                       "0003-00000079 30-71234567-1          -6,00"),
        QStringLiteral("BA 0000001 Nandu S.A.                             15/03/2024 FC A "
                       "0003-00000080 30-71234567-1         100,00 24001IC04000123A"),
        raya,
        QStringLiteral(" TOTAL JURISDICCION BA") + QString(72, u' ') +
            QStringLiteral("        124,00"),
        raya,
        QStringLiteral("SF 0000001 Nandu S.A.                             06/03/2024 FC A "
                       "0003-00000078 30-71234567-1          12,50"),
        raya,
        QStringLiteral(" TOTAL JURISDICCION SF") + QString(72, u' ') +
            QStringLiteral("         12,50"),
        raya,
        raya,
        QStringLiteral(" TOTAL GENERAL") + QString(80, u' ') + QStringLiteral("        136,50"),
        raya,
    };
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
    // A QFile that is still open can't be opened again, and the second listing goes to the same
    // path.
    f.close();

    // The withholdings suffered: the certificate in its mask, three blanks before the CUIT.
    RegistroListado otro;
    otro.Destino = QStringLiteral("A");
    otro.Ruta = ruta;
    otro.Fecha = QStringLiteral("02/04/2024");
    // Assigning a new request drops the earlier listing and texts, so all three are set again for
    // this run.
    p = pedido("D");
    p.listado = &otro;
    p.tipoTexto = QStringLiteral("Retenciones");
    p.jurisdiccionTexto = QStringLiteral("BUENOS AIRES");
    RutinasImpresion::AbroListado(otro);
    ASSERT_FALSE(otro.Cancelado);
    ASSERT_EQ(SoporteSIFERE::Genero(p).fin, SoporteSIFERE::Fin::Terminado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList retenciones =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Five heading lines, the titles between two rules, one detail line, the jurisdiction's total
    // between two rules, and the general one between another two: 5 + 3 + 1 + 3 + 3 = 15. The
    // fixed indexes below rest on this count.
    ASSERT_EQ(retenciones.size(), 15) << retenciones.join(u'\n').toStdString();
    EXPECT_EQ(retenciones[4], QStringLiteral("Jurisdiccion     : BUENOS AIRES"));
    EXPECT_EQ(retenciones[6], QStringLiteral("J. Cliente Razon Social                              "
                                             "Fecha   TC Certificado     C.U.I.T.           "
                                             "Retencion"));
    // Here the party is the customer, with the number and CUIT of CLIENTES, and the date is that
    // of the withholding.
    EXPECT_EQ(retenciones[8], QStringLiteral("BA 0000012 Ferreteria Sur SA                      "
                                             "20/03/2024 RC 0001-00000123   30-71234567-9         "
                                             " 50,00"));
    EXPECT_EQ(retenciones[13], QStringLiteral(" TOTAL GENERAL") + QString(80, u' ') +
                                   QStringLiteral("         50,00"));
}

// Gives the suite its engines; without an instantiation its TEST_P cases would not run.
TMOX_MOTORES_DE_PRUEBA(SoporteSIFEREEnBase);

} // namespace
