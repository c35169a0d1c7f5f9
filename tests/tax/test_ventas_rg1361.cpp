// The sales side of a month's book files on each engine: the five files against the layouts
// written by hand, the vouchers left out, the rate, item and perception records, the daily global
// sale, the data that stop the run, and the window that writes the files of both sides.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMRG1361.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "RellenoDePrueba.h"
#include "SoporteRG1361.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"
#include "VentasRG1361.h"

#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Checks the sales files of a month by writing vouchers straight into the tables, running the
// generator into memory buffers and comparing slices of the fixed-width records with text written
// by hand. The fixture helpers codigo, venta and tasa insert voucher codes, vouchers and their
// rates; genero then runs April 2024 and lineas splits a buffer at its line ends, dropping the
// empty piece after the last one. Rows must be in place before genero, and lineas speaks of the
// latest run only. The last tests go through the window and the control listing, which write real
// files in a temporary folder and cover purchases too.
QStringList lineasVenta(const QByteArray &bytes)
{
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

TEST(VentasRG1361Tablas, EveryLayoutIsWholeAndReadsBack)
{
    QString motivo;
    // motivo is filled by the check, so a broken layout is reported with its own reason while the
    // loop goes on to the others.
    for (const auto *t : {&VentasRG1361::TablaCabecera(), &VentasRG1361::TablaCierreCabecera(),
                          &VentasRG1361::TablaDetalle(), &VentasRG1361::TablaVentas(),
                          &VentasRG1361::TablaCierreVentas(), &VentasRG1361::TablaPercepcion()})
        EXPECT_TRUE(RegistroFijo::TablaValida(*t, &motivo)) << motivo.toStdString();
    // The two codes are opposites: 92 asks for the CAI and not the VAT, 81 for the VAT and not the
    // CAI.
    const auto c = VentasRG1361::QueControles(QStringLiteral("92"));
    EXPECT_TRUE(c.cai);
    EXPECT_FALSE(c.iva);
    EXPECT_FALSE(VentasRG1361::QueControles(QStringLiteral("81")).cai);
    EXPECT_TRUE(VentasRG1361::QueControles(QStringLiteral("81")).iva);
}

class VentasRG1361EnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // These settings are globals that change the amounts and the special cases, so each test
        // starts from the same ones: two decimals, and PAIS and NMOD empty. The company's CUIT is
        // given with hyphens, and the closing records must carry it as 30999999997.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.CuitNumero = QStringLiteral("30-99999999-7");
        // Voucher codes: kind, moves stock, VAT book, configured type, global sale, sign.
        codigo("FA", "FC", ' ', 'S', "", ' ', '+');
        // FS differs from FA only in moving stock, which decides whether the detail file is made
        // from the voucher's items or from its rates.
        codigo("FS", "FC", 'S', 'S', "", ' ', '+');
        codigo("NC", "NC", ' ', 'S', "", ' ', '-');
        codigo("NX", "NC", ' ', 'S', "", ' ', '+'); // a credit that adds: inconsistent
        codigo("GD", "FC", ' ', 'S', "", 'S', '+');
        codigo("XX", "FC", ' ', 'N', "", ' ', '+'); // out of the VAT book
        // An ASSERT inside a helper returns from the helper alone; the wrapper makes SetUp stop as
        // well. The key ends in the customer's tax code, and the voucher type and letter start
        // after fifteen blanks.
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI021CRI"), blancos(15) + QStringLiteral("01 A")));
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI021CCF"), blancos(15) + QStringLiteral("05 B")));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI011UN"), blancos(34) + "07"));
        // The unit codes sit after 34 blanks: UN is reported as 07 and MA as 98. The item test
        // relies on both, as 98 keeps an item that has no quantity and no amount.
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI011MA"), blancos(34) + "98"));
        // The authorisation of invoices and notes of branch 0001, numbers 1 to 999.
        for (const char *tipo : {"FC", "NC"})
            for (const char *letra : {"A", "B", "C"})
                ASSERT_NO_FATAL_FAILURE(filaTablas(
                    QStringLiteral("SI271") + QLatin1String(tipo) + QStringLiteral("0001") +
                        QLatin1String(letra),
                    QStringLiteral("00000001  00000999  12345678901234      31/12/2024")));
        // C1 is a registered buyer with a CUIT; C2 is a consumer with none, which is how the
        // global sale and the consumer naming rule are reached.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,CODIGOCUIT) "
                               "VALUES ('C1','Cliente Uno','30-11111111-2','RI','80'),"
                               "('C2','Consumidor','','CF','96')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo'),"
                               "('A2','Tuerca')"));
    }
    // Inserts a voucher code. Its attributes go at fixed offsets of a blank text of 100
    // characters: class at 15, stock at 21, VAT book at 25, type at 28, global sale at 39 and sign
    // at 59. Class, book, sign and type are repeated in their ALFA columns, so both copies agree.
    void codigo(const char *codigo, const char *clase, char stock, char libro, const char *tipo,
                char global, char signo)
    {
        QString funcion = blancos(100);
        funcion.replace(15, 2, QLatin1String(clase));
        funcion[21] = QLatin1Char(stock);
        funcion[25] = QLatin1Char(libro);
        // Padded to two characters because replace with an empty type would leave the text two
        // characters short.
        funcion.replace(28, 2, QString::fromLatin1(tipo).leftJustified(2));
        funcion[39] = QLatin1Char(global);
        funcion[59] = QLatin1Char(signo);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11,ALFA14) VALUES "
                           "(?,?,?,?,?,?)"),
            {QString(QStringLiteral("SI121") + QLatin1String(codigo)), funcion,
             QString::fromLatin1(clase), QString(QLatin1Char(libro)), QString(QLatin1Char(signo)),
             QString::fromLatin1(tipo)}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    // numero joins the branch of four digits and the number of eight: 000100000010 is branch 0001,
    // number 00000010.
    struct Venta
    {
        const char *interno, *codigo, *numero, *letra, *cliente;
        QDate emision;
        double total, gravado, noGravado, iva;
    };
    // Inserts a voucher with the columns common to the tests, plus those in otras, whose keys are
    // column names. A key must not repeat one of the fixed columns, or the INSERT would name it
    // twice.
    void venta(const Venta &v, const QVariantMap &otras = {})
    {
        QString columnas = QStringLiteral("CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,NROREALCLI,"
                                          "FECEMISION,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,SIGNO,"
                                          "CONCEPTO");
        // The sign is -1 for code NC alone; NX is inserted with 1, in line with its plus sign. The
        // line break inside the concept is there on purpose: the detail record has to show it as
        // one space.
        QVariantList valores = {QLatin1String(v.cliente),
                                QLatin1String(v.interno),
                                QLatin1String(v.codigo),
                                QLatin1String(v.numero),
                                QLatin1String(v.letra),
                                QLatin1String(v.cliente),
                                v.emision,
                                v.total,
                                v.gravado,
                                v.noGravado,
                                v.iva,
                                qstrcmp(v.codigo, "NC") == 0 ? -1 : 1,
                                QStringLiteral("Servicios\r\nde abril")};
        // Name and value are appended in the same turn, so they stay paired whatever order the map
        // gives. The question marks are then counted from the values.
        for (auto i = otras.begin(); i != otras.end(); ++i) {
            columnas += QLatin1Char(',') + i.key();
            valores.append(i.value());
        }
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (") + columnas + QStringLiteral(") VALUES (") +
                QStringList(valores.size(), QStringLiteral("?")).join(u',') + QLatin1Char(')'),
            valores))
            << ConexionGestion->ErrDescription().toStdString();
    }
    // The VAT is worked out here from the rate: 200 at 10.5 gives 21. Keep the rows of a voucher
    // in step with the iva given to venta, as in 100 at 21 plus 200 at 10.5 for 42.
    void tasa(const char *cliente, const char *interno, const char *codigo, int numero,
              double alicuota, double gravado, double noGravado)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,NOGRAVADOML,IVAML,IVANOIML) VALUES (?,?,?,?,?,?,?,?,0)"),
            {QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
             QString::number(numero), alicuota, gravado, noGravado, gravado * alicuota / 100}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    // The month's files in memory; false when the run stopped.
    bool genero(VentasRG1361::Resultado &r)
    {
        // New buffers for each run, so a test that generates twice cannot read bytes of the first
        // run.
        for (auto &b : buffers) {
            b = std::make_unique<QBuffer>();
            b->open(QIODevice::WriteOnly);
        }
        abiertos = 0;
        return VentasRG1361::Genero(
            [this](VentasRG1361::Archivo a) -> QIODevice * {
                // Counts the files the generator asks for; one that is never asked for keeps an
                // empty buffer, and lineas gives an empty list for it.
                ++abiertos;
                return buffers[std::size_t(a)].get();
            },
            2024, 4, {}, QStringLiteral("R.G. 1361/02"), {}, r);
    }
    // Needs an earlier genero, since the buffers do not exist until then.
    QStringList lineas(VentasRG1361::Archivo a) const
    {
        return lineasVenta(buffers[std::size_t(a)]->data());
    }

    std::array<std::unique_ptr<QBuffer>, VentasRG1361::kArchivos> buffers;
    int abiertos = 0;
    const QDate abril{2024, 4, 10};
};

TEST_P(VentasRG1361EnBase, AMonthWithoutSalesWritesTheNoMovementRecords)
{
    VentasRG1361::Resultado r;
    ASSERT_TRUE(genero(r));
    EXPECT_EQ(abiertos, 3) << "neither the perceptions nor the observations";
    // The closing record is not counted: the header file below has two lines and its count is 1.
    EXPECT_EQ(std::vector<int>(std::begin(r.registros), std::end(r.registros)),
              (std::vector<int>{1, 1, 1, 0, 0}));
    const QString legenda = QStringLiteral("No hubo movimiento en el período").leftJustified(75);
    // The record for no movement is dated on the last day of the month, 20240430, with type 92 and
    // zero amounts. The second line, starting with 2 and 202404, is the closing.
    EXPECT_EQ(lineas(VentasRG1361::Cabecera),
              (QStringList{QStringLiteral("120240430") + QStringLiteral("92 0000") +
                               QStringLiteral("0000000100000001") + QStringLiteral("00000") +
                               ceros(11) + blancos(30) + ceros(15 * 11) + QStringLiteral("05PES") +
                               QStringLiteral("0001000000") + QStringLiteral("1E") + ceros(14) +
                               ceros(8) + ceros(8),
                           QStringLiteral("2202404") + blancos(13) + QStringLiteral("00000001") +
                               blancos(17) + QStringLiteral("30999999997") + blancos(22) +
                               ceros(150) + blancos(62)}));
    EXPECT_EQ(lineas(VentasRG1361::Detalle),
              QStringList{QStringLiteral("92 20240430") + QStringLiteral("0000") +
                          QStringLiteral("0000000100000001") + ceros(12) + QStringLiteral("98") +
                          ceros(16) + ceros(15) + ceros(16) + ceros(16) + QStringLiteral("0000") +
                          QStringLiteral("E ") + legenda});
    EXPECT_EQ(
        lineas(VentasRG1361::Ventas),
        (QStringList{QStringLiteral("120240430") +
                         QStringLiteral("92 000000000000000000000000000000000000000000009800"
                                        "000000000") +
                         blancos(30) + ceros(45) + QStringLiteral("2100") + ceros(105) +
                         QStringLiteral("01PES00010000001 ") + ceros(14) +
                         QStringLiteral("20240430") + blancos(8) + legenda,
                     QStringLiteral("2202404") + blancos(29) + QStringLiteral("000000000001") +
                         blancos(10) + QStringLiteral("30999999997") + blancos(30) + ceros(45) +
                         blancos(4) + ceros(105) + blancos(122)}));
}

TEST_P(VentasRG1361EnBase, VouchersGiveTheirHeaderBookDetailAndPerceptionRecords)
{
    // Three rates, with a provincial perception; the total and perceptions on the last rate.
    venta({"1", "FA", "000100000010", "A", "C1", abril, 400, 300, 10, 42},
          {{QStringLiteral("PERCIBML"), 5.0}});
    // The first two rates give 21 each, the 42 of the voucher. The third carries only the
    // non-taxed 10, which must come out as an exempt line.
    tasa("C1", "1", "FA", 1, 21, 100, 0);
    tasa("C1", "1", "FA", 2, 10.5, 200, 0);
    tasa("C1", "1", "FA", 3, 0, 0, 10);
    // The second perception is zero and must leave no record, so the perceptions file ends with
    // one line and not two.
    ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,JURISDICCION,"
                           "IMPORTEML) VALUES ('C1','1','FA','01',5),('C1','1','FA','99',0)"));
    ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI03101"), QStringLiteral("BUENOS AIRES")));
    // A credit note that subtracts, a daily global sale of a range, an annulled invoice with an
    // expired authorisation; left out: another book, internal branch.
    venta({"2", "NC", "000100000005", "A", "C1", abril.addDays(1), 121, 100, 0, 21});
    tasa("C1", "2", "NC", 1, 21, 100, 0);
    // A sale of numbers 100 to 150 in one voucher, without rate rows. It carries its own CAI
    // because branch 0002 has no authorisation row in this test.
    venta({"3", "GD", "000200000100", "B", "C2", abril.addDays(2), 50, 0, 0, 0},
          {{QStringLiteral("HASTAFAC"), QStringLiteral("00000150")},
           {QStringLiteral("FISCAL"), QStringLiteral("E")},
           {QStringLiteral("CAI"), QStringLiteral("55555555555555")},
           {QStringLiteral("VTOCAI"), QDate(2024, 12, 31)}});
    venta({"4", "FA", "000100000011", "A", "C1", abril.addDays(3), 121, 100, 0, 21},
          {{QStringLiteral("FECANULACION"), abril.addDays(4)}});
    tasa("C1", "4", "FA", 1, 21, 100, 0);
    venta({"5", "XX", "000100000012", "A", "C1", abril, 121, 100, 0, 21});
    venta({"6", "FA", "888800000001", "A", "C1", abril, 121, 100, 0, 21});

    VentasRG1361::Resultado r;
    ASSERT_TRUE(genero(r)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(abiertos, 5);
    // Headers: the invoice, the credit note, the global sale and the annulled invoice. Detail:
    // three rates of the invoice and one each of the credit note and the annulled one. The VAT
    // book has those five plus one for the global sale, which has no rates but is still booked.
    // The XX voucher and the one of branch 8888 count nowhere.
    EXPECT_EQ(std::vector<int>(std::begin(r.registros), std::end(r.registros)),
              (std::vector<int>{4, 5, 6, 1, 8}));
    const QStringList cabecera = lineas(VentasRG1361::Cabecera);
    ASSERT_EQ(cabecera.size(), 5);
    for (const QString &l : cabecera)
        EXPECT_EQ(l.size(), 290);
    // The invoice: its buyer, amounts (the non-taxed reported as exempt), rates and CAI.
    EXPECT_EQ(cabecera[0].left(93), QStringLiteral("120240410") + QStringLiteral("01 0001") +
                                        QStringLiteral("0000001000000010") + QStringLiteral("001") +
                                        QStringLiteral("80") + QStringLiteral("30111111112") +
                                        QStringLiteral("Cliente Uno").leftJustified(30) +
                                        QStringLiteral("000000000040000"));
    // Six amounts of fifteen digits in cents: 000000000030000 is the taxed 300.00, 000000000004200
    // the VAT of 42.00 and 000000000001000 the 10.00 reported as exempt.
    EXPECT_EQ(cabecera[0].mid(93, 90), ceros(15) + QStringLiteral("000000000030000") +
                                           QStringLiteral("000000000004200") + ceros(15) +
                                           QStringLiteral("000000000001000") + ceros(15));
    EXPECT_EQ(cabecera[0].mid(243, 47), QStringLiteral("01PES0001000000") + QStringLiteral("3 ") +
                                            QStringLiteral("12345678901234") +
                                            QStringLiteral("20241231") + ceros(8));
    // The global sale keeps its buyer and range in the header, named a consumer under 1000.
    EXPECT_EQ(cabecera[2].mid(12, 66), QStringLiteral("0002000001500000010005196") + ceros(11) +
                                           QStringLiteral("CONSUMIDOR FINAL").leftJustified(30));
    EXPECT_EQ(cabecera[2].mid(260, 22),
              QStringLiteral("55555555555555") + QStringLiteral("20241231"))
        << "an electronic voucher keeps its own authorisation";
    EXPECT_EQ(cabecera[3].right(8), QStringLiteral("20240414")) << "the annulled one";
    // Totals: the credit note subtracts, the annulled invoice adds nothing.
    EXPECT_EQ(cabecera[4].left(28),
              QStringLiteral("2202404") + blancos(13) + QStringLiteral("00000004"));
    // The total is 400 - 121 + 50 = 329.00 and the taxed amount 300 - 100 = 200.00. The annulled
    // 121 is left out of both, although the voucher is among the 4 counted just before.
    EXPECT_EQ(cabecera[4].mid(78, 45),
              QStringLiteral("000000000032900") + ceros(15) + QStringLiteral("000000000020000"));

    const QStringList libro = lineas(VentasRG1361::Ventas);
    ASSERT_EQ(libro.size(), 7);
    // An invoice with three rates has three book records, each with the rate count 3. The total of
    // 400.00 and the perception of 5.00 go on the last one only, so adding the records up does not
    // count them three times.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(libro[i].mid(99, 15), i < 2 ? ceros(15) : QStringLiteral("000000000040000"));
        EXPECT_EQ(libro[i].mid(268, 1), QStringLiteral("3"));
        EXPECT_EQ(libro[i].mid(208, 15), i < 2 ? ceros(15) : QStringLiteral("000000000000500"));
    }
    // The second rate alone: 200.00 taxed, followed by its rate with two decimals, 1050 for 10.50.
    EXPECT_EQ(libro[1].mid(129, 19), QStringLiteral("000000000020000") + QStringLiteral("1050"));
    EXPECT_EQ(libro[2].mid(178, 15), QStringLiteral("000000000001000")) << "exempt on its rate";
    // The book names the global sale VENTA GLOBAL DIARIA with buyer kind 99, whereas the header of
    // the same voucher keeps 96 and CONSUMIDOR FINAL.
    EXPECT_EQ(libro[4].mid(56, 43), QStringLiteral("99") + ceros(11) +
                                        QStringLiteral("VENTA GLOBAL DIARIA").leftJustified(30));
    EXPECT_EQ(libro[4].mid(36, 20), ceros(12) + QStringLiteral("00000150"));

    const QStringList detalle = lineas(VentasRG1361::Detalle);
    ASSERT_EQ(detalle.size(), 5);
    // A voucher that moves no stock is detailed by rate, with quantity 1 and unit 98. The quantity
    // has five decimals, so 000000100000 is 1.
    EXPECT_EQ(detalle[0].mid(31, 14), QStringLiteral("00000010000098"));
    EXPECT_EQ(detalle[0].mid(112, 2), QStringLiteral("G "));
    EXPECT_EQ(detalle[0].mid(114).trimmed(), QStringLiteral("Servicios de abril"));
    EXPECT_EQ(detalle[2].mid(112, 2), QStringLiteral("E ")) << "the exempt rate";
    // The annulment date is added after the concept, and the character before the text turns from
    // a blank into A.
    EXPECT_TRUE(detalle[4].mid(114).startsWith(
        QStringLiteral("Servicios de abril FECHA DE ANULACION 14/04/2024")));
    EXPECT_EQ(detalle[4].mid(113, 1), QStringLiteral("A"));

    EXPECT_EQ(lineas(VentasRG1361::Percepciones),
              QStringList{QStringLiteral("20240410") + QStringLiteral("01000100000010") +
                          QStringLiteral("01") + QStringLiteral("000000000000500") + blancos(40) +
                          ceros(15)});
    // value gives an empty string when the line is missing, so a short file fails the comparison
    // instead of ending the program.
    EXPECT_EQ(lineas(VentasRG1361::Observaciones).value(7),
              QStringLiteral("Descripcion del articulo o servicio prestado"));
}

TEST_P(VentasRG1361EnBase, AVoucherThatMovesStockDetailsItsItems)
{
    venta({"1", "FS", "000100000020", "A", "C1", abril, 121, 100, 0, 21});
    tasa("C1", "1", "FS", 1, 21, 100, 0);
    // Adds an item to voucher 1 of code FS. TASA is '1' to tie it to the rate inserted above, and
    // the VAT is taken at the same 21.
    const auto item = [this](const char *numero, const char *articulo, const char *presenta,
                             double unidades, double gravado) {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "PRESENTA,UNIDADES,GRAVT1ML,IVAT1ML,TASA) VALUES "
                           "(?,'FS','1','A',?,?,?,?,?,?,'1')"),
            {abril, QLatin1String(numero), QLatin1String(articulo), QLatin1String(presenta),
             unidades, gravado, gravado * 0.21}))
            << ConexionGestion->ErrDescription().toStdString();
    };
    item("0001", "A1", "UN", 4, 120);
    // With the first item it adds up to 120 - 20 = 100, the taxed amount of the voucher.
    item("0002", "A2", "UN", 2, -20); // a return inside the invoice
    item("0003", "A2", "UN", 0, 0);   // nothing to report
    item("0004", "A2", "MA", 0, 0);   // but of unit 98 it is
    VentasRG1361::Resultado r;
    ASSERT_TRUE(genero(r)) << dialogos.textos().join(u'\n').toStdString();
    const QStringList d = lineas(VentasRG1361::Detalle);
    // Four items give three records: 0003 has neither quantity nor amount and is dropped, while
    // 0004 is just as empty but stays because of its unit.
    ASSERT_EQ(d.size(), 3);
    // Quantity 4 with five decimals, unit 07, unit price 120 / 4 = 30 with three decimals as
    // 30000, and the subtotal of 120.00 as 12000.
    EXPECT_EQ(d[0].mid(31, 77), QStringLiteral("000000400000") + QStringLiteral("07") +
                                    QStringLiteral("0000000000030000") + ceros(15) + ceros(16) +
                                    QStringLiteral("0000000000012000"));
    EXPECT_EQ(d[0].mid(108, 5), QStringLiteral("2100G"));
    EXPECT_EQ(d[0].mid(114).trimmed(), QStringLiteral("Tornillo"));
    // The return of -20 for 2 units is written with positive figures, price 10.000 and subtotal
    // 20.00; unit 99 takes the place of 07 to tell it apart.
    EXPECT_EQ(d[1].mid(31, 77), QStringLiteral("000000200000") + QStringLiteral("99") +
                                    QStringLiteral("0000000000010000") + ceros(15) + ceros(16) +
                                    QStringLiteral("0000000000002000"))
        << "a negative subtotal as unit 99 and positive amounts";
    EXPECT_EQ(d[2].mid(43, 2), QStringLiteral("98"));
}

TEST_P(VentasRG1361EnBase, TheDataThatStopTheRunAreTold)
{
    // prepara inserts only what the case needs on top of the fixture. mensaje is the first part of
    // the text, as the closing sentence is the same for all the cases and is added in the
    // comparison.
    struct Caso
    {
        const char *caso;
        std::function<void()> prepara;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"a credit that adds",
         [this] {
             venta({"1", "NX", "000100000001", "A", "C1", abril, 121, 100, 0, 21});
         },
         "Inconsistencia entre el código de movimiento del sistema [NX] y el código de "
         "comprobante de la AFIP [03], el código de movimiento del sistema deberia Restar."},
        {"an unknown tax code",
         [this] {
             venta({"1", "FA", "000100000001", "A", "C1", abril, 121, 100, 0, 21},
                   {{QStringLiteral("IMPUESTO"), QStringLiteral("ZZ")}});
         },
         "Código de impuestos ZZ del cliente C1 Inexistente."},
        {"no authorisation for the range",
         [this] {
             // The authorisation of branch 0001 ends at number 999, so 5000 falls outside it.
             venta({"1", "FA", "000100005000", "A", "C1", abril, 121, 100, 0, 21});
         },
         "CAI inexistente para el comprobante FC A 0001-00005000."},
        {"an expired authorisation",
         [this] {
             // Branch 0003 gets an authorisation that covers the number but ends on 31 March,
             // before the voucher of 10 April; the range is thus found and only the date is
             // refused.
             filaTablas(QStringLiteral("SI271FC0003A"),
                        QStringLiteral("00000001  00000999  12345678901234      31/03/2024"));
             venta({"1", "FA", "000300000001", "A", "C1", abril, 121, 100, 0, 21});
         },
         "CAI Vencido para el comprobante FC A 0003-00000001."},
        {"a foreign currency without a rate",
         [this] {
             // There is no rate row for that day here, so the rate stays at zero. The test of the
             // value rules adds that row and the same kind of voucher goes through.
             venta({"1", "FA", "000100000001", "A", "C1", abril, 121, 100, 0, 21},
                   {{QStringLiteral("MONEDAIMP"), QStringLiteral("E")}});
         },
         "La cotización no puede ser Cero."},
        {"a perception of an unknown province",
         [this] {
             venta({"1", "FA", "000100000001", "A", "C1", abril, 121, 100, 0, 21});
             ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,"
                                    "JURISDICCION,IMPORTEML) VALUES ('C1','1','FA','77',3)"));
         },
         "Código de provincia 77 Inexistente."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // The earlier case's voucher has to go first, or its own fault could stop the run before
        // the new one is reached.
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLIPERCEP"));
        c.prepara();
        dialogos.olvido();
        VentasRG1361::Resultado r;
        EXPECT_FALSE(genero(r));
        // The whole list is compared, so a second message would fail the case too: the run has to
        // stop at the first problem.
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje) +
                                                 QStringLiteral("\n\nSe cancelará el proceso.")});
    }
}

TEST_P(VentasRG1361EnBase, TheWindowWritesBothSidesFilesOfTheMonthAndSummarisesThem)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    int resumenes = 0;
    QStringList nombres;
    Ventanas::Registro(QStringLiteral("FRMSoporteMagneticoResumen"),
                       [&resumenes, &nombres](QWidget *padre) {
                           ++resumenes;
                           // Copied when the window opens, because the parameters are shared. Slot
                           // 0 is kept but not compared; slots 1 to 6 hold the six file names.
                           for (int n = 0; n < 7; ++n)
                               nombres << RutinasGenerales::ParametrosTexto[std::size_t(n)];
                           auto *d = new QDialog(padre);
                           QTimer::singleShot(0, d, &QDialog::accept);
                           return d;
                       });
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central")));
    FRMRG1361 v;
    // The proposed period is last month. In January that is December of the year before, which is
    // why the year is checked along with the month.
    const QDate anterior = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTMes")).toString(),
              QString::number(anterior.month()).rightJustified(2, u'0'));
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTAnio")).toString(),
              QString::number(anterior.year()));

    v.Campos().setValor(QStringLiteral("TXTAnio"), QStringLiteral("24"));
    // A year of two digits is refused before any file is written, hence no summary.
    v.Acepto();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("El año ingesado no tiene 4 digitos")});
    EXPECT_EQ(resumenes, 0);

    v.Campos().setValor(QStringLiteral("TXTAnio"), QStringLiteral("2024"));
    v.Campos().setValor(QStringLiteral("TXTMes"), QStringLiteral("4"));
    v.Campos().setValor(QStringLiteral("TXTPath"), carpeta.path());
    v.Acepto();
    // The month typed as 4 is rewritten as 04, the form that also goes into the file names.
    EXPECT_EQ(v.Campos().Valor(QStringLiteral("TXTMes")).toString(), QStringLiteral("04"));
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00143")), carpeta.path() + u'/');
    ASSERT_EQ(resumenes, 1);
    EXPECT_EQ(nombres.mid(1, 6),
              (QStringList{"CABECERA_202404.TXT", "DETALLE_202404.TXT", "VENTAS_202404.TXT",
                           "OTRAS_PERCEP_202404.TXT", "OBSER_202404.TXT", "COMPRAS_202404.TXT"}));
    // entryList sorts by name, so COMPRAS comes second here and last in the summary. The summary
    // names all six files even though only four were created.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files),
              (QStringList{"CABECERA_202404.TXT", "COMPRAS_202404.TXT", "DETALLE_202404.TXT",
                           "VENTAS_202404.TXT"}))
        << "a month without sales writes no perceptions nor observations";

    // A voucher whose data stop the run: no file of this run, no summary.
    for (const QString &f : QDir(carpeta.path()).entryList(QDir::Files))
        QFile::remove(QDir(carpeta.path()).filePath(f));
    // This code stops the run on the sales side. The folder was emptied just before, so a file
    // found afterwards could only come from the failed run.
    venta({"1", "NX", "000100000001", "A", "C1", abril, 121, 100, 0, 21});
    dialogos.olvido();
    v.Acepto();
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(resumenes, 1);
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());

    v.Campos().setValor(QStringLiteral("TXTMes"), QStringLiteral("13"));
    dialogos.olvido();
    v.Acepto();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("El mes ingresado no es válido.")});
    // The opener refers to local variables of this test, so it is withdrawn before they go out of
    // scope.
    Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
}

TEST_P(VentasRG1361EnBase, TheValueRulesOfAVoucher)
{
    // The first customer is the occasional one: its vouchers carry the name and CUIT typed at the
    // time of sale. The other two bring the tax codes MT and EX, whose type and letter rows
    // follow.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,CODIGOCUIT) "
                           "VALUES ('9900001','Cliente Fijo','30-33333333-3','RI','80'),"
                           "('C7','Monotributo','20-44444444-4','MT','80'),"
                           "('C8','Exento','20-55555555-5','EX','80')"));
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI021CMT"), blancos(15) + QStringLiteral("07 A")));
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI021CEX"), blancos(15) + QStringLiteral("04 C")));
    struct Caso
    {
        const char *caso;
        Venta venta;
        QVariantMap otras;
        // What the header record holds from a position (counted from 1).
        int posicion;
        QString esperado;
    };
    const QDate diciembre(2004, 12, 31);
    // Each case checks one slice of the first header record. The consumer rule is tried on both
    // sides of its limit, 999.99 and 1000. The day's rate of 950.5 becomes 0950500000, four digits
    // and six decimals. For the buyer of code MT the perception of 5 and the VAT of 1 add up to
    // 6.00, written 600 in cents. The two controller vouchers are dated a day apart, 31 December
    // 2004 and 1 January 2005, because the CAI rule changes between them.
    const Caso casos[] = {
        {"a consumer below 1000 is named so",
         {"1", "FA", "000100000001", "B", "C2", abril, 999.99, 826.44, 0, 173.55},
         {},
         49,
         QStringLiteral("CONSUMIDOR FINAL").leftJustified(30)},
        {"one of 1000 keeps its name",
         {"1", "FA", "000100000001", "B", "C2", abril, 1000, 826.45, 0, 173.55},
         {},
         49,
         QStringLiteral("Consumidor").leftJustified(30)},
        {"an occasional customer keeps what was typed",
         {"1", "FA", "000100000001", "A", "9900001", abril, 121, 100, 0, 21},
         {{QStringLiteral("RAZSOCIAL"), QStringLiteral("Pasajero SA")},
          {QStringLiteral("CUIT"), QStringLiteral("20-12345678-9")}},
         38,
         QStringLiteral("20123456789") + QStringLiteral("Pasajero SA").leftJustified(30)},
        {"a foreign voucher without rate takes the day's",
         {"1", "FA", "000100000001", "A", "C1", abril, 121, 100, 0, 21},
         {{QStringLiteral("MONEDAIMP"), QStringLiteral("E")}},
         246,
         QStringLiteral("DOL0950500000")},
        {"an exempt buyer: the non-taxed as exempt, operation N",
         {"1", "FA", "000100000001", "C", "C8", abril, 100, 0, 100, 0},
         {},
         94,
         ceros(15) + ceros(15) + ceros(15) + ceros(15) + QStringLiteral("000000000010000")},
        {"operation code N for a letter class C",
         {"1", "FA", "000100000001", "C", "C8", abril, 100, 0, 100, 0},
         {},
         260,
         QStringLiteral("N")},
        {"a non-categorised buyer: the VAT perception to non-registered",
         {"1", "FA", "000100000001", "A", "C7", abril, 126, 100, 0, 21},
         {{QStringLiteral("PERCIVAML"), 5.0}, {QStringLiteral("IVANOIT1ML"), 1.0}},
         139,
         QStringLiteral("000000000000600") + ceros(15) + ceros(15)},
        {"a controller's invoice of 2004 has no CAI",
         {"1", "FA", "000100000001", "A", "C1", diciembre, 121, 100, 0, 21},
         {{QStringLiteral("FISCAL"), QStringLiteral("S")}},
         261,
         ceros(14) + ceros(8)},
        {"one of 2005 keeps its own",
         {"1", "FA", "000100000001", "A", "C1", QDate(2005, 1, 1), 121, 100, 0, 21},
         {{QStringLiteral("FISCAL"), QStringLiteral("S")},
          {QStringLiteral("CAI"), QStringLiteral("77777777777777")},
          {QStringLiteral("VTOCAI"), QDate(2005, 6, 30)}},
         261,
         QStringLiteral("77777777777777") + QStringLiteral("20050630")},
    };
    // The day's rate of the foreign voucher.
    ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI37120240410"), QStringLiteral("950.5")));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        // The run is made for the month of the voucher, since two cases are not of April 2024.
        // That is why the generator is called here directly and not through genero, which is fixed
        // to that month.
        const QDate mes = c.venta.emision;
        venta(c.venta, c.otras);
        for (auto &b : buffers) {
            b = std::make_unique<QBuffer>();
            b->open(QIODevice::WriteOnly);
        }
        VentasRG1361::Resultado r;
        ASSERT_TRUE(VentasRG1361::Genero(
            [this](VentasRG1361::Archivo a) -> QIODevice * {
                return buffers[std::size_t(a)].get();
            },
            mes.year(), mes.month(), {}, QStringLiteral("R.G. 1361/02"), {}, r))
            << dialogos.textos().join(u'\n').toStdString();
        const QString cabecera = lineas(VentasRG1361::Cabecera).value(0);
        // Positions in the cases count from 1 and mid counts from 0. The length compared is that
        // of the expected text, so the rest of the record is free to vary.
        EXPECT_EQ(cabecera.mid(c.posicion - 1, c.esperado.size()), c.esperado);
    }
}

TEST_P(VentasRG1361EnBase, AZeroPricedRateLeavesTheNextAtOneAndTenRatesAreRefused)
{
    venta({"1", "FA", "000100000001", "A", "C1", abril, 121, 100, 0, 21});
    // A rate with neither taxed nor non-taxed amount: its line is still written, but with quantity
    // zero.
    tasa("C1", "1", "FA", 1, 21, 0, 0);
    tasa("C1", "1", "FA", 2, 21, 100, 0);
    VentasRG1361::Resultado r;
    ASSERT_TRUE(genero(r));
    const QStringList d = lineas(VentasRG1361::Detalle);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].mid(31, 12), ceros(12));
    // The next rate has quantity 1, written 000000100000, so the zero of the first line does not
    // carry over.
    EXPECT_EQ(d[1].mid(31, 12), QStringLiteral("000000100000"));

    // Adds the numbers 0 and 3 to 9 to the existing 1 and 2, which makes ten rates, one over the
    // limit of nine.
    for (int n = 0; n <= 9; ++n)
        if (n < 1 || n > 2)
            tasa("C1", "1", "FA", n, 21, 10, 0);
    dialogos.olvido();
    EXPECT_FALSE(genero(r));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("El comprobante A 0001-00000001 tiene más de 9 "
                                         "alícuotas.\n\nSe cancelará el proceso.")});
}

TEST_P(VentasRG1361EnBase, OneInstallationReportsInternalTaxesAsMunicipalAndExplainsIt)
{
    DatosGenerales.NMOD = QStringLiteral("KAWU");
    venta({"1", "FA", "000100000001", "A", "C1", abril, 130, 100, 0, 21},
          {{QStringLiteral("IMPINTML"), 9.0}});
    VentasRG1361::Resultado r;
    ASSERT_TRUE(genero(r));
    // The setting is a global and is emptied as soon as the run is over, before the checks.
    DatosGenerales.NMOD.clear();
    // Two neighbouring amounts: the 9.00 of internal taxes goes in the first and the second stays
    // at zero.
    EXPECT_EQ(lineas(VentasRG1361::Cabecera).value(0).mid(198, 30),
              QStringLiteral("000000000000900") + ceros(15));
    // The usual text has 8 lines, as in the test of the mixed vouchers; the explanation adds 5,
    // and its last line is the one read by value(12).
    EXPECT_EQ(r.registros[VentasRG1361::Observaciones], 13);
    EXPECT_EQ(lineas(VentasRG1361::Observaciones).value(12),
              QStringLiteral("Fiduciario para Consumo Residencial del Gas"));
}

TEST_P(VentasRG1361EnBase, TheControlListingHasAVoucherLineEachAndBothSidesTotals)
{
    venta({"1", "FA", "000100000010", "A", "C1", abril, 121, 100, 0, 21});
    tasa("C1", "1", "FA", 1, 21, 100, 0);
    venta({"2", "FA", "000100000011", "A", "C1", abril, 242, 200, 0, 42});
    tasa("C1", "2", "FA", 1, 21, 200, 0);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    SoporteRG1361::Pedido p;
    p.anio = 2024;
    p.mes = 4;
    p.carpeta = carpeta.path() + u'/';
    QStringList avances;
    // Runs the whole generation with a listing of pages of 20 lines. hastaHoja of 0 lists
    // everything and 1 stops the listing after the first page. The listing exists only inside the
    // callback, so p.listado is set again in each run.
    const auto corro = [&p, &avances](int hastaHoja, SoporteRG1361::Resultado &resultado) {
        bool impreso = false;
        const auto texto = ListadoDePrueba::EnTexto(
            QDir(p.carpeta).filePath(QStringLiteral("control.txt")),
            [&p, &resultado, &avances](RegistroListado &r) {
                p.listado = &r;
                return SoporteRG1361::Genero(
                    p, {}, resultado, {}, [&avances](int hechos, int total) {
                        avances << QStringLiteral("%1/%2").arg(hechos).arg(total);
                    });
            },
            impreso, 20, hastaHoja);
        EXPECT_TRUE(impreso) << "the run ended well";
        return texto ? QString::fromLatin1(*texto) : QString();
    };
    SoporteRG1361::Resultado r;
    const QString listado = corro(0, r);
    EXPECT_EQ(ListadoDePrueba::Cuento(listado, QStringLiteral("^10/04/2024  01  ")), 2);
    EXPECT_TRUE(listado.contains(QStringLiteral("10/04/2024  01                  0001-00000010   A"
                                                "   Cliente   C1      Cliente Uno")))
        << listado.toStdString();
    // The sum of both vouchers: 121 + 242.
    EXPECT_TRUE(listado.contains(QStringLiteral("Importe total de la operacion: 363,00")));
    EXPECT_TRUE(listado.contains(QStringLiteral("T O T A L E S    C O M P R A S")));
    // The pattern demands that nothing but an optional blank follows the label, so it matches the
    // purchases line without an amount and not the sales line.
    EXPECT_EQ(ListadoDePrueba::Cuento(listado, QStringLiteral("^Importe neto gravado: ?\\r?$")), 1)
        << "no purchases: the label alone";
    EXPECT_EQ(r.resumen.Archivos().size(), 6u);
    // Compared before the second run, which goes on adding to the same list.
    EXPECT_EQ(avances, (QStringList{"1/2", "2/2"})) << "the vouchers written of those selected";

    // Listed up to its first page only: the listing ends there, the files are written whole.
    const QString corto = corro(1, r);
    EXPECT_FALSE(corto.contains(QStringLiteral("T O T A L E S")));
    ASSERT_EQ(r.resumen.Archivos().size(), 6u);
    // The short listing has no effect on the files: both vouchers are counted again, and the
    // header file has them plus its closing record.
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 2);
    QFile cabecera(p.carpeta + QStringLiteral("CABECERA_202404.TXT"));
    ASSERT_TRUE(cabecera.open(QIODevice::ReadOnly));
    EXPECT_EQ(lineasVenta(cabecera.readAll()).size(), 3) << "both vouchers and the closing";
}

TEST_P(VentasRG1361EnBase, TheFilesGoInTypeOrderWhateverTheDatabaseOrderAndTiesKeepTheirs)
{
    // Branch 0002 takes any number of invoices of letters A (type 01) and B (type 06).
    for (const char *letra : {"A", "B"})
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI271FC0002") + QLatin1String(letra),
                       QStringLiteral("00000000  99999999  12345678901234      31/12/2024")));
    // Three vouchers of the same type, number and letter: by code, then as they were read (the
    // first one among the first read, the others after every other voucher).
    venta({"0", "FS", "000100000007", "A", "C1", abril, 102, 100, 0, 2});
    // The totals of 101, 102 and 103 serve as labels. FA goes before FS, so 101 leads although its
    // customer C2 is read after C1; between the two FS, 102 was read first and keeps its place.
    venta({"T1", "FA", "000100000007", "A", "C2", abril, 101, 100, 0, 1});
    venta({"T3", "FS", "000100000007", "A", "C2", abril, 103, 100, 0, 3});
    tasa("C2", "T1", "FA", 1, 21, 100, 0);
    // Read among the others but out of the VAT book: its rate goes with it.
    venta({"1", "XX", "000100000012", "A", "C1", abril, 121, 100, 0, 21});
    // This voucher is left out, so its rate must not turn up in the detail file or be given to a
    // neighbour.
    tasa("C1", "1", "XX", 1, 21, 100, 0);
    // 20 000 invoices whose types alternate in the order they are read: more than the run keeps
    // in memory at once.
    for (int d = 0; d < 10; ++d)
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("ZZDIG%1").arg(d), QStringLiteral("cifra")));
    // Numbers are made by joining five copies of the digit rows. The first digit is limited to 0
    // and 1 and the other four take all ten, so there are 2 x 10^4 = 20000 of them, from 00000 to
    // 19999.
    QString numero = QStringLiteral("substr(A.CLAVE,6,1)");
    QString desde = QStringLiteral(" FROM TABLAS A");
    QString donde = QStringLiteral(" WHERE A.CLAVE IN ('ZZDIG0','ZZDIG1')");
    for (const char *t : {"B", "C", "D", "E"}) {
        const QString tabla = QLatin1String(t);
        numero += QStringLiteral(" || substr(") + tabla + QStringLiteral(".CLAVE,6,1)");
        desde += QStringLiteral(", TABLAS ") + tabla;
        donde += QStringLiteral(" AND ") + tabla + QStringLiteral(".CLAVE LIKE 'ZZDIG%'");
    }
    // The prefix 0002000 and five digits make the twelve of a voucher number. An even last digit
    // gives letter A and an odd one B, so neighbouring numbers differ in type. The date is copied
    // from voucher 0, which must be inserted before this statement.
    ejecuto(QStringLiteral(
                "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,NROREALCLI,"
                "FECEMISION,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,SIGNO,CONCEPTO) SELECT 'C1', N, "
                "'FA', '0002000' || N, CASE WHEN substr(N,5,1) IN ('0','2','4','6','8') THEN 'A' "
                "ELSE 'B' END, 'C1', (SELECT FECEMISION FROM CTACLICOMP WHERE NROINTERNO='0'), "
                "121, 100, 0, 21, 1, 'Venta' FROM (SELECT ") +
            numero + QStringLiteral(" AS N") + desde + donde + QStringLiteral(") CIFRAS"));

    VentasRG1361::Resultado r;
    ASSERT_TRUE(genero(r)) << dialogos.textos().join(u'\n').toStdString();
    // Cents in fifteen digits: 101 becomes 000000000010100.
    const auto importe = [](int total) {
        return QString::number(total * 100).rightJustified(15, u'0');
    };
    QStringList esperado;
    for (int total : {101, 102, 103})
        esperado << QStringLiteral("01000100000007") + importe(total);
    // First the even numbers with type 01 and then the odd ones with type 06, each group in
    // ascending order. This is the order a run must reach although it reads the two types mixed.
    for (int par : {0, 1})
        for (int n = par; n < 20000; n += 2)
            esperado << (par == 0 ? QStringLiteral("01") : QStringLiteral("06")) +
                            QStringLiteral("0002") + QString::number(n).rightJustified(8, u'0') +
                            importe(121);
    QStringList escrito = lineas(VentasRG1361::Cabecera);
    ASSERT_EQ(escrito.size(), esperado.size() + 1) << "every voucher and the closing";
    escrito.removeLast();
    // Cuts each record down to type, branch, number and total, the same four pieces and order as
    // the expected strings.
    for (QString &l : escrito)
        l = l.mid(9, 2) + l.mid(12, 4) + l.mid(24, 8) + l.mid(78, 15);
    EXPECT_EQ(escrito, esperado);
    // One book record for each of the 20003 vouchers, whether or not it has rates; the detail
    // file, in contrast, gets a line only for T1, the one voucher in the book with a rate row.
    EXPECT_EQ(r.registros[VentasRG1361::Ventas], 20003);
    const QStringList detalle = lineas(VentasRG1361::Detalle);
    ASSERT_EQ(detalle.size(), 1) << "the one rate of a voucher that moves no stock";
    // Branch 0001 and the number 00000007 twice, which places the line with T1 and not with the XX
    // voucher, numbered 00000012.
    EXPECT_EQ(detalle[0].mid(11, 20), QStringLiteral("00010000000700000007"));
}

TMOX_MOTORES_DE_PRUEBA(VentasRG1361EnBase);

} // namespace
