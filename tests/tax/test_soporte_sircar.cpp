// The collection agents' comma files on each engine: one record per voucher or certificate of a
// party, a file per jurisdiction, each record against a line written by hand and read back by
// its table; which rows are left out; and that a run removes the earlier files of its base only
// when it succeeds, and nothing but those.

#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "SoporteSIRCAR.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The first half guards the field tables themselves, because the later tests that read files back
// through them are meaningful only if each table is valid. The second half checks the voucher type
// code as a function of kind, letter and account sign together, with no database behind it.
TEST(SoporteSIRCARTablas, EveryLayoutIsWholeAndTheTypeCodesFollowTheKind)
{
    // Receives the reason a table was refused, so that a failure prints what is wrong with the
    // layout and not just that it is wrong.
    QString motivo;
    for (const auto *t :
         {&SoporteSIRCAR::RegistroPercepciones(), &SoporteSIRCAR::RegistroRetenciones(),
          &SoporteSIRCAR::RegistroInformativo()})
        EXPECT_TRUE(RegistroFijo::TablaValida(*t, &motivo)) << motivo.toStdString();
    // The rows show how the three inputs combine. Letter E adds four to the A code (001 to 005,
    // 002 to 006, 102 to 106), and for OP the minus sign adds a hundred (020 to 120). The sign is
    // not simply a hundred everywhere: RC with a minus gives 003, while NC with a minus gives 102.
    const struct
    {
        const char *clase, *letra, *signo, *codigo;
    } casos[] = {
        {"FC", "A", "+", "001"}, {"FO", "B", "+", "001"}, {"FC", "E", "+", "005"},
        {"ND", "A", "+", "002"}, {"ND", "E", "+", "006"}, {"RC", "A", "-", "003"},
        {"NC", "A", "-", "102"}, {"NC", "E", "-", "106"}, {"OP", "A", "+", "020"},
        {"OP", "A", "-", "120"},
    };
    // The three inputs are streamed into the message because all rows share one assertion, and the
    // line number alone would not tell which row failed.
    for (const auto &c : casos)
        EXPECT_EQ(SoporteSIRCAR::CodigoTipo(QLatin1String(c.clase), QLatin1String(c.letra),
                                            QLatin1String(c.signo)),
                  QLatin1String(c.codigo))
            << c.clase << c.letra << c.signo;
}

// Fixture with one small company whose rows are chosen so that each rule of the generator has a
// row that obeys it and a row that must be left out. Every test starts from the same rows and its
// own empty folder, so a row added in SetUp changes the expected sequence numbers, counts and
// totals of several tests at once.
class SoporteSIRCAREnBase : public EmpresaDePrueba
{
protected:
    // The base fixture goes first, since the inserts below need the connection it prepares.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so it
        // has to be asked for here. Without this check the inserts would go on with no usable
        // database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Creating a temporary folder can fail, and the helpers below build all their paths from
        // it.
        ASSERT_TRUE(m_carpeta.isValid());
        // Voucher codes: the kind at 16, the VAT book at 26, the account sign at 60.
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{16, "FC"}, {26, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121NC"), funcionTablas({{16, "NC"}, {26, "S"}, {60, "-"}}));
        // No mark at 26, so this code stays out of the VAT book and its voucher 000100000004 must
        // not reach a file, although it has a perception row.
        filaTablas(QStringLiteral("SI121XX"), funcionTablas({{16, "FC"}, {60, "+"}}));
        // In the VAT book but without an account sign at 60: voucher 000100000005 must be left out
        // for that reason alone.
        filaTablas(QStringLiteral("SI121ZZ"), funcionTablas({{16, "FC"}, {26, "S"}}));
        filaTablas(QStringLiteral("SI121FP"), funcionTablas({{16, "FP"}, {26, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121CP"), funcionTablas({{16, "CP"}, {26, "S"}, {60, "-"}}));
        // The payment order code of the withholdings has no VAT book mark either, yet its rows do
        // give records: the withholdings are not filtered by that mark.
        filaTablas(QStringLiteral("SI121OP"), funcionTablas({{16, "OP"}, {60, "-"}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT) VALUES ('0000012', "
                               "'Ferreteria Sur SA', '30-71234567-9')"));
        // The occasional customer has no CUIT of its own. Its record must take the CUIT and the
        // name stored on the voucher.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('9900001', "
                               "'Ocasionales')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO, RAZONSOC, CUIT) VALUES ('0000001', "
                               "'Nandu S.A.', '30-71234567-1')"));
        // One row of CTACLICOMP. The first four digits of real are the branch, which the branch
        // filter is tested against. Of anulada only null or not null matters: the annulment date
        // written is the voucher's own issue date.
        struct Venta
        {
            const char *cliente, *interno, *codigo, *letra, *real;
            QDate emision;
            double gravado;
            const char *anulada;
        };
        // By internal number: 1 and 2 are the ordinary invoice and credit note, 3 is the
        // occasional customer in branch 0002, 4 and 5 carry the codes that are left out, 6 is
        // annulled, and 7 falls on the first day after the period. Each excluded voucher breaks a
        // single rule, so a record too many points to the rule that failed.
        const Venta ventas[] = {
            {"0000012", "000000000001", "FA", "A", "000100000001", {2024, 3, 5}, 1000, nullptr},
            {"0000012", "000000000002", "NC", "A", "000100000002", {2024, 3, 10}, 1000, nullptr},
            {"9900001", "000000000003", "FA", "B", "000200000009", {2024, 3, 12}, 50, nullptr},
            {"0000012", "000000000004", "XX", "A", "000100000004", {2024, 3, 12}, 100, nullptr},
            {"0000012", "000000000005", "ZZ", "A", "000100000005", {2024, 3, 12}, 100, nullptr},
            {"0000012", "000000000006", "FA", "A", "000100000006", {2024, 3, 13}, 100, "X"},
            {"0000012", "000000000007", "FA", "A", "000100000007", {2024, 4, 1}, 100, nullptr},
        };
        // All vouchers get the same name and CUIT in their own columns, also those of customer
        // 0000012. The files must still show 30712345679 for that customer, which proves that the
        // customer's row wins over the voucher when it has a CUIT. An invalid QVariant is bound as
        // null for vouchers that are not annulled.
        for (const Venta &v : ventas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, "
                               "NROREAL, NROREALCLI, FECEMISION, RAZSOCIAL, CUIT, GRAVT1ML, "
                               "NOGRAVT1ML, FECANULACION) VALUES (?,?,?,?,?,?,?,'Juan Perez',"
                               "'20-33444555-6',?,0,?)"),
                {QString::fromLatin1(v.cliente), QString::fromLatin1(v.interno),
                 QString::fromLatin1(v.codigo), QString::fromLatin1(v.letra),
                 QString::fromLatin1(v.real), QString::fromLatin1(v.cliente), v.emision, v.gravado,
                 v.anulada ? QVariant(v.emision) : QVariant()}))
                << ConexionGestion->ErrDescription().toStdString();
        // The invoice in two jurisdictions; the credit note of rate 0; the occasional
        // customer; a zero row; and rows on the vouchers left out.
        for (const char *s : {"('0000012','000000000001','FA','BA',3,30)",
                              "('0000012','000000000001','FA','CF',2,20)",
                              "('0000012','000000000002','NC','BA',0,15)",
                              "('9900001','000000000003','FA','BA',3,3)",
                              "('9900001','000000000003','FA','CF',3,0)",
                              "('0000012','000000000004','XX','BA',3,3)",
                              "('0000012','000000000005','ZZ','BA',3,3)",
                              "('0000012','000000000006','FA','BA',3,3)",
                              "('0000012','000000000007','FA','BA',3,3)"})
            ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, "
                                   "JURISDICCION, ALICUOTA, IMPORTEML) VALUES ") +
                    QString::fromLatin1(s));
        // Two withholdings of one certificate, one of another jurisdiction, and an annulled one.
        for (const char *s :
             {"('B','0000001','2024-03-20','1','OP','000100000123','BA',1000,25,NULL)",
              "('B','0000001','2024-03-20','2','OP','000100000123','BA',500,12.5,NULL)",
              "('B','0000001','2024-03-21','3','OP','000200000124','SF',200,-4,NULL)",
              "('B','0000001','2024-03-22','4','OP','000100000125','BA',200,4,'2024-03-23')"})
            ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO, PROVEEDOR, FECRETEN, NRORETEN, "
                                   "CODMOV, CARTA, JURISDICCION, IMPSUJRET, IMPRETEN, "
                                   "FECANULACION) VALUES ") +
                    QString::fromLatin1(s));
        // The second voucher is issued on 27 February but booked on 6 March, so it enters a March
        // file only if the period is compared with the booking date.
        for (const char *s : {"('0000001','000000000011','FP','A','000300000077','2024-03-02',"
                              "'2024-03-04',2000)",
                              "('0000001','000000000012','CP','A','000300000078','2024-02-27',"
                              "'2024-03-06',400)"})
            ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR, NROINTERNO, CODIGO, LETRA, "
                                   "NROREAL, FECEMISION, FECCONTAB, GRAVT1ML) VALUES ") +
                    QString::fromLatin1(s));
        // The amounts agree with the vouchers' taxed base: 1.5 % of 2000 is 30 and 1.5 % of 400 is
        // 6. They are stored positive, and the minus of the credit note has to come from its code.
        for (const char *s : {"('0000001','000000000011','FP','SF',1.5,30)",
                              "('0000001','000000000012','CP','SF',1.5,6)"})
            ejecuto(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR, NROINTERNO, CODIGO, "
                                   "JURISDICCION, ALICUOTA, IMPORTEML) VALUES ") +
                    QString::fromLatin1(s));
    }

    // A request for March 2024 into the test's folder. The type is A for perceptions charged, B
    // for withholdings made and C for perceptions suffered. An empty jurisdiction asks for all of
    // them, with a file for each one that has records.
    SoporteSIRCAR::Pedido pedido(const char *tipo, const char *jurisdiccion = "") const
    {
        SoporteSIRCAR::Pedido p;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 3, 31);
        p.tipo = QString::fromLatin1(tipo);
        p.jurisdiccion = QString::fromLatin1(jurisdiccion);
        p.carpeta = m_carpeta.path();
        return p;
    }
    // A file that cannot be opened gives a marker text and not an empty array, so that a missing
    // file cannot pass for an empty one in a comparison.
    QByteArray lee(const QString &nombre) const
    {
        QFile f(m_carpeta.filePath(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // Latin-1 turns each byte into one character, so columns and widths stay as they are in the
    // file.
    QString texto(const char *nombre) const
    {
        return QString::fromLatin1(lee(QString::fromLatin1(nombre)));
    }
    // Leaves a file with a known content, by which a test can tell an untouched file from a
    // rewritten one. The ASSERT returns only from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void dejo(const QString &nombre) const
    {
        QFile f(m_carpeta.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    // QDir sorts by name unless told otherwise, and the expected lists are written in that order.
    // Subfolders are not listed.
    QStringList archivos() const { return QDir(m_carpeta.path()).entryList(QDir::Files); }
    // Each record's fields read back by its table, at their widths.
    static void leoDeVuelta(const QByteArray &archivo, const RegistroFijo::Tabla &tabla)
    {
        // Splitting a text that ends in a line feed leaves one empty piece at the end. Taking it
        // off and requiring it to be empty proves that the last record is terminated too, and it
        // also rejects the marker text of a missing file.
        QList<QByteArray> lineas = archivo.split('\n');
        ASSERT_TRUE(lineas.takeLast().isEmpty());
        for (const QByteArray &linea : lineas) {
            ASSERT_TRUE(linea.endsWith('\r'));
            // The carriage return is dropped first, or it would count as part of the last field's
            // width. Splitting at commas is possible because amounts use a decimal point.
            const QStringList campos = QString::fromLatin1(linea.chopped(1)).split(u',');
            // This has to be fatal: the loop below indexes the pieces by the table's field count.
            ASSERT_EQ(campos.size(), qsizetype(tabla.campos.size()));
            for (std::size_t i = 0; i < tabla.campos.size(); ++i) {
                EXPECT_EQ(campos[qsizetype(i)].size(), tabla.campos[i].ancho) << linea.data();
                EXPECT_TRUE(RegistroFijo::LeoCampo(tabla.campos[i], campos[qsizetype(i)]))
                    << linea.data() << " field " << i + 1;
            }
        }
    }

    // Removed from disk with its contents when the fixture is destroyed. gtest builds a new
    // fixture for each test, so no file passes from one test to the next.
    QTemporaryDir m_carpeta;
};

TEST_P(SoporteSIRCAREnBase, ThePerceptionsChargedGiveARecordPerVoucherInEachJurisdictionsFile)
{
    // With a rate, the base is worked back from the amount: the occasional customer's 3 at 3 %
    // gives 100.00, although its voucher has 50 taxed. With rate 0, the base is the voucher's 1000
    // and the rate is 15 / 1000, that is 1.50 %. A minus takes the place of one leading zero, so
    // the field keeps its twelve characters.
    const SoporteSIRCAR::Resultado r = SoporteSIRCAR::Genero(pedido("A"));
    ASSERT_EQ(r.fin, SoporteSIRCAR::Fin::Terminado);
    // The credit note of rate 0: its base from the voucher, its rate from base and amount, both
    // signed by the voucher's code.
    const QByteArray ba = "00001,001,A,000100000001,30712345679,05/03/2024,000001000.00,003.00,"
                          "000000030.00\r\n"
                          "00002,102,A,000100000002,30712345679,10/03/2024,-00001000.00,001.50,"
                          "-00000015.00\r\n"
                          "00003,001,B,000200000009,20334445556,12/03/2024,000000100.00,003.00,"
                          "000000003.00\r\n";
    EXPECT_EQ(texto("SIRCARDP.BA"), QLatin1String(ba));
    // The numbering starts again at 00001 in each file. The occasional customer's CF row has
    // amount zero and gives no record, which leaves this file with one.
    EXPECT_EQ(lee(QStringLiteral("SIRCARDP.CF")),
              QByteArray("00001,001,A,000100000001,30712345679,05/03/2024,000001000.00,002.00,"
                         "000000020.00\r\n"));
    leoDeVuelta(lee(QStringLiteral("SIRCARDP.BA")), SoporteSIRCAR::RegistroPercepciones());
    // Fatal, since the entries are indexed next. They come in order of jurisdiction, BA before CF.
    ASSERT_EQ(r.resumen.Archivos().size(), 2U);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("SIRCARDP.BA"));
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
              QStringLiteral("Determinativo de Percepciones Provincia BA"));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 3);
    EXPECT_EQ(r.resumen.Archivos()[1].registros, 1);

    // One branch: the occasional customer's voucher of branch 2 is left out.
    SoporteSIRCAR::Pedido p = pedido("A", "BA");
    p.sucursal = QStringLiteral("0001");
    ASSERT_EQ(SoporteSIRCAR::Genero(p).fin, SoporteSIRCAR::Fin::Terminado);
    // The expected text is the earlier one cut just before its third record. That works because
    // the record left out is the last, so the numbers of the first two do not move.
    EXPECT_EQ(texto("SIRCARDP.BA"), QLatin1String(ba.left(ba.lastIndexOf("00003,"))));
}

TEST_P(SoporteSIRCAREnBase, TheWithholdingsOfOneCertificateAreSummedUnsigned)
{
    const SoporteSIRCAR::Resultado r = SoporteSIRCAR::Genero(pedido("B"));
    ASSERT_EQ(r.fin, SoporteSIRCAR::Fin::Terminado);
    // Two rows share certificate 000100000123: bases 1000 + 500 = 1500, amounts 25 + 12.50 =
    // 37.50, and the rate follows from the sums, 37.50 / 1500 = 2.50 %. The annulled certificate
    // 000100000125 would have been a second record here.
    EXPECT_EQ(lee(QStringLiteral("SIRCARDR.BA")),
              QByteArray("00001,1,1,000100000123,30712345671,20/03/2024,000001500.00,002.50,"
                         "000000037.50\r\n"));
    // The stored amount is -4 and the record shows 4.00. The rate is taken from the same unsigned
    // amount: 4 / 200 = 2.00 %.
    EXPECT_EQ(lee(QStringLiteral("SIRCARDR.SF")),
              QByteArray("00001,1,1,000200000124,30712345671,21/03/2024,000000200.00,002.00,"
                         "000000004.00\r\n"));
    leoDeVuelta(lee(QStringLiteral("SIRCARDR.SF")), SoporteSIRCAR::RegistroRetenciones());
    ASSERT_EQ(r.resumen.Archivos().size(), 2U);
    EXPECT_EQ(r.resumen.Archivos()[1].descripcion,
              QStringLiteral("Determinativo de Retenciones Provincia SF"));
}

TEST_P(SoporteSIRCAREnBase, ThePerceptionsSufferedAreInformedByBookingDate)
{
    // The period selects by booking date, but the record carries the issue date, which is why a
    // line dated 27/02/2024 appears in a March file. This layout has no sequence number.
    const SoporteSIRCAR::Resultado r = SoporteSIRCAR::Genero(pedido("C"));
    ASSERT_EQ(r.fin, SoporteSIRCAR::Fin::Terminado);
    // In the order of their codes, the credit note first.
    EXPECT_EQ(texto("SIRCARIP.SF"),
              QLatin1String("27/02/2024,30712345671,102,A,000300000078,-00000400.00,001.50,"
                            "-00000006.00\r\n"
                            "02/03/2024,30712345671,001,A,000300000077,000002000.00,001.50,"
                            "000000030.00\r\n"));
    leoDeVuelta(lee(QStringLiteral("SIRCARIP.SF")), SoporteSIRCAR::RegistroInformativo());
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
              QStringLiteral("Informativo de Percepciones Provincia SF"));
}

TEST_P(SoporteSIRCAREnBase, OnlyASuccessfulRunRemovesTheBasesEarlierFiles)
{
    // SIRCARDP.ME has no rows behind it and must disappear, SIRCARDP.BA must be replaced. The
    // others must survive: extensions that are not two letters, the base of another type, and an
    // unrelated name.
    for (const char *f :
         {"SIRCARDP.ME", "SIRCARDP.BA", "SIRCARDP.TXT", "SIRCARDP.B1", "SIRCARDR.ME", "OTRO.ME"})
        ASSERT_NO_FATAL_FAILURE(dejo(QString::fromLatin1(f)));

    // A cancel at the first row writes and removes nothing.
    SoporteSIRCAR::Pedido p = pedido("A");
    p.pidioCancelar = [] { return true; };
    EXPECT_EQ(SoporteSIRCAR::Genero(p).fin, SoporteSIRCAR::Fin::Cancelado);
    EXPECT_EQ(archivos(), (QStringList{"OTRO.ME", "SIRCARDP.B1", "SIRCARDP.BA", "SIRCARDP.ME",
                                       "SIRCARDP.TXT", "SIRCARDR.ME"}));
    EXPECT_EQ(lee(QStringLiteral("SIRCARDP.BA")), QByteArray("anterior\r\n"));
    // Nor one further on, with groups already written.
    int filas = 0;
    // Answers yes on the third question only. The count of exactly three checked below shows that
    // the run stops at the first yes and does not ask again. The counter is captured by reference,
    // so it has to outlive every run that uses this request.
    p.pidioCancelar = [&filas] { return ++filas == 3; };
    EXPECT_EQ(SoporteSIRCAR::Genero(p).fin, SoporteSIRCAR::Fin::Cancelado);
    EXPECT_EQ(filas, 3);
    EXPECT_EQ(archivos(), (QStringList{"OTRO.ME", "SIRCARDP.B1", "SIRCARDP.BA", "SIRCARDP.ME",
                                       "SIRCARDP.TXT", "SIRCARDR.ME"}));
    EXPECT_EQ(lee(QStringLiteral("SIRCARDP.BA")), QByteArray("anterior\r\n"));

    // One jurisdiction replaces or removes its own file only.
    ASSERT_EQ(SoporteSIRCAR::Genero(pedido("A", "ME")).fin, SoporteSIRCAR::Fin::Terminado);
    // ME has no perceptions, so its run ends well, writes no file and still removes the earlier
    // one. Had the old file stayed, it would look like the result of this run.
    EXPECT_EQ(archivos(), (QStringList{"OTRO.ME", "SIRCARDP.B1", "SIRCARDP.BA", "SIRCARDP.TXT",
                                       "SIRCARDR.ME"}));

    // Every province: the base's earlier files of two letters go, other names stay.
    ASSERT_NO_FATAL_FAILURE(dejo(QStringLiteral("SIRCARDP.ME")));
    ASSERT_EQ(SoporteSIRCAR::Genero(pedido("A")).fin, SoporteSIRCAR::Fin::Terminado);
    EXPECT_EQ(archivos(), (QStringList{"OTRO.ME", "SIRCARDP.B1", "SIRCARDP.BA", "SIRCARDP.CF",
                                       "SIRCARDP.TXT", "SIRCARDR.ME"}));
    // The list of names cannot tell the old SIRCARDP.BA from a new one, so its content is checked
    // too.
    EXPECT_TRUE(lee(QStringLiteral("SIRCARDP.BA")).startsWith("00001,"));

    // A period without rows writes nothing and summarises nothing.
    p = pedido("B");
    p.desde = p.hasta = QDate(2023, 1, 1);
    const SoporteSIRCAR::Resultado vacio = SoporteSIRCAR::Genero(p);
    EXPECT_EQ(vacio.fin, SoporteSIRCAR::Fin::Terminado);
    EXPECT_TRUE(vacio.resumen.Archivos().empty());
    // Finishing without rows still counts as success, so the earlier file of this base is removed
    // even though nothing replaces it.
    EXPECT_FALSE(archivos().contains(QStringLiteral("SIRCARDR.ME")));
}

// The control listing of the perceptions charged: a line per record under the kind's heading,
// each jurisdiction's totals and the general ones; a listing that ends at the last page asked
// for leaves the files whole.
TEST_P(SoporteSIRCAREnBase, TheControlListingGivesALinePerRecordAndTheTotals)
{
    // The heading prints the company's name from a global, so the test sets its own and keeps the
    // former one.
    const QString nombreEmpresa =
        std::exchange(DatosGenerales.NombreEmpresa, QStringLiteral("EMPRESA DE PRUEBA"));
    // Restores the global on every way out, including the early return of a failed ASSERT. The
    // guard needs a name: an unnamed one would be destroyed, and run, at once.
    const auto restauro =
        qScopeGuard([nombreEmpresa] { DatosGenerales.NombreEmpresa = nombreEmpresa; });
    const QString ruta = m_carpeta.filePath(QStringLiteral("control.txt"));
    // Runs type A with a listing attached and returns its result. Zero means no page limit. The
    // earlier listing is deleted first, so that it cannot be taken for this run's. The listing
    // record lives in the lambda and the request points to it, which is enough because Genero has
    // finished before the return. ASSERT cannot be used here, since the lambda returns a value.
    const auto corro = [&](qint32 hastaHoja) {
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("02/04/2024");
        r.HastaHoja = hastaHoja;
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        if (hastaHoja > 0)
            r.Lineas = 13;
        SoporteSIRCAR::Pedido p = pedido("A");
        p.listado = &r;
        p.tipoTexto = QStringLiteral("Determinativo de Percepciones");
        p.jurisdiccionTexto = QStringLiteral("Todas las Provincias");
        return SoporteSIRCAR::Genero(p);
    };
    const SoporteSIRCAR::Resultado r = corro(0);
    ASSERT_EQ(r.fin, SoporteSIRCAR::Fin::Terminado);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Empty lines are dropped, so the expected list holds only the lines with text.
    const QStringList lineas =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    f.close();
    const QString raya(134, u'-');
    // The lines show the credit note without its sign, but the totals subtract it: BA is 1000 -
    // 1000 + 100 = 100 of base and 30 - 15 + 3 = 18 perceived. With CF's 1000 and 20 the general
    // total is 1100 and 38.
    const QStringList esperadas{
        QStringLiteral("EMPRESA DE PRUEBA"),
        QStringLiteral("Fecha : 02/04/2024") + QString(98, u' ') + QStringLiteral("Hoja Nro:    1"),
        QString(34, u' ') + QStringLiteral("Listado Soporte Magnetico Regimen Determinativo de "
                                           "Percepciones"),
        QStringLiteral("Desde-Hasta Fecha: 01/03/2024 - 31/03/2024"),
        QStringLiteral("Jurisdiccion     : Todas las Provincias"),
        raya,
        QStringLiteral("J. Cliente Razon Social                                Fecha   TC  "
                       "Comprobante    C.U.I.T.      Monto Sujeto  Alicuota       Percibido"),
        raya,
        QStringLiteral("BA 0000012 Ferreteria Sur SA                        05/03/2024 FC  A "
                       "000100000001 30712345679       1.000,00     3,00            30,00"),
        QStringLiteral("BA 0000012 Ferreteria Sur SA                        10/03/2024 NC  A "
                       "000100000002 30712345679       1.000,00     1,50            15,00"),
        QStringLiteral("BA 9900001 Juan Perez                               12/03/2024 FC  B "
                       "000200000009 20334445556         100,00     3,00             3,00"),
        raya,
        QStringLiteral(" TOTAL JURISDICCION BA") + QString(72, u' ') +
            QStringLiteral("        100,00                     18,00"),
        raya,
        QStringLiteral("CF 0000012 Ferreteria Sur SA                        05/03/2024 FC  A "
                       "000100000001 30712345679       1.000,00     2,00            20,00"),
        raya,
        QStringLiteral(" TOTAL JURISDICCION CF") + QString(72, u' ') +
            QStringLiteral("      1.000,00                     20,00"),
        raya,
        raya,
        QStringLiteral(" TOTAL GENERAL") + QString(80, u' ') +
            QStringLiteral("      1.100,00                     38,00"),
        raya,
    };
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();

    // Pages of 13 lines, only the first asked for: the listing ends there, every file is whole.
    const QByteArray ba = lee(QStringLiteral("SIRCARDP.BA"));
    const QByteArray cf = lee(QStringLiteral("SIRCARDP.CF"));
    // Deleted so that the limited run has to write it again; otherwise the first run's file could
    // satisfy the comparison.
    ASSERT_TRUE(QFile::remove(m_carpeta.filePath(QStringLiteral("SIRCARDP.BA"))));
    const SoporteSIRCAR::Resultado limitado = corro(1);
    // Reaching the last page asked for ends the listing and not the run, so the result is
    // Terminado and not Cancelado.
    EXPECT_EQ(limitado.fin, SoporteSIRCAR::Fin::Terminado);
    EXPECT_EQ(limitado.resumen.Archivos().size(), 2u);
    EXPECT_EQ(lee(QStringLiteral("SIRCARDP.BA")), ba);
    EXPECT_EQ(lee(QStringLiteral("SIRCARDP.CF")), cf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString unaHoja = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(unaHoja.contains(QStringLiteral("000100000001"))) << unaHoja.toStdString();
    EXPECT_FALSE(unaHoja.contains(QStringLiteral("Hoja Nro:    2"))) << unaHoja.toStdString();
    EXPECT_FALSE(unaHoja.contains(QStringLiteral("TOTAL GENERAL"))) << unaHoja.toStdString();
    f.close();

    // The withholdings made: a line per certificate, unsigned, under their own heading.
    QFile::remove(ruta);
    RegistroListado otro;
    otro.Destino = QStringLiteral("A");
    otro.Ruta = ruta;
    otro.Fecha = QStringLiteral("02/04/2024");
    RutinasImpresion::AbroListado(otro);
    ASSERT_FALSE(otro.Cancelado);
    SoporteSIRCAR::Pedido b = pedido("B");
    b.listado = &otro;
    b.tipoTexto = QStringLiteral("Determinativo de Retenciones");
    ASSERT_EQ(SoporteSIRCAR::Genero(b).fin, SoporteSIRCAR::Fin::Terminado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList retenciones =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Fatal because fixed positions up to 17 are read below.
    ASSERT_EQ(retenciones.size(), 19) << retenciones.join(u'\n').toStdString();
    EXPECT_EQ(retenciones[6], QStringLiteral("J. Proveedor Razon Social                           "
                                             "     Fecha     Certificado  C.U.I.T.        Monto "
                                             "Sujeto  Alicuota        Retenido"));
    EXPECT_EQ(retenciones[8],
              QStringLiteral("BA   0000001 Nandu S.A.                               "
                             "20/03/2024   000100000123 30712345671         "
                             "1.500,00     2,50            37,50"));
    EXPECT_EQ(retenciones[12],
              QStringLiteral("SF   0000001 Nandu S.A.                               "
                             "21/03/2024   000200000124 30712345671           "
                             "200,00     2,00             4,00"));
    // The lines are unsigned, but this total takes the SF amount with its stored minus: 37.50 -
    // 4.00 = 33.50. The bases simply add up, 1500 + 200 = 1700.
    EXPECT_EQ(retenciones[17], QStringLiteral(" TOTAL GENERAL") + QString(80, u' ') +
                                   QStringLiteral("      1.700,00                     33,50"));
}

TMOX_MOTORES_DE_PRUEBA(SoporteSIRCAREnBase);

} // namespace
