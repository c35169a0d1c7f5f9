// The purchase book of a month: its records against the layout written by hand, the dispatch
// number, and the month's book written on each engine with its rules and the data that stop it.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "LibroComprasRG1361.h"
#include "RellenoDePrueba.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Cuts the output at each CR LF, which isn't kept in the pieces, so offsets and sizes taken from
// these lines leave the two terminator bytes out. Latin-1 turns each byte into one character,
// which makes a character index equal a byte offset.
QStringList lineasDe(const QByteArray &bytes)
{
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // A closing CR LF leaves an empty piece after it, dropped here. Empty input also splits into
    // one empty piece and so gives an empty list; text after the last terminator would be lost.
    l.removeLast();
    return l;
}

TEST(LibroComprasRegistros, LosRegistrosSonLosDelDisenoYSeLeenPorSuTabla)
{
    QString motivo;
    // The tables are checked first, because the built records are later read back through them.
    for (const auto *tabla :
         {&LibroComprasRG1361::TablaRegistro(), &LibroComprasRG1361::TablaCierre()})
        EXPECT_TRUE(RegistroFijo::TablaValida(*tabla, &motivo)) << motivo.toStdString();

    // The amounts differ from field to field (2, 3, 4, 5 for the perceptions and internal taxes),
    // so two swapped columns would show in the comparison. Fields not set here are expected as
    // zeros or blanks.
    LibroComprasRG1361::Registro r;
    r.emision = QDate(2024, 3, 28);
    r.tipo = QStringLiteral("01");
    r.numero = QStringLiteral("000100001234");
    r.registro = QDate(2024, 4, 2);
    r.aduana = QStringLiteral("001");
    r.destinacion = QStringLiteral("IC04");
    r.despacho = QStringLiteral("123456");
    r.verificador = QStringLiteral("X");
    r.documento = QStringLiteral("80");
    r.cuit = QStringLiteral("30-71234567-1");
    r.nombre = QStringLiteral("Proveedor");
    r.total = 121;
    r.gravado = 100;
    r.alicuota = 21;
    r.iva = 21;
    // A negative amount keeps the width of 15: the sign takes the first place and 14 digits
    // follow, so -1.5 becomes -00000000000150, with two implied decimals.
    r.exento = -1.5;
    r.percepcionIva = 2;
    r.percepcionNacional = 3;
    r.percepcionProvincial = 4;
    r.impuestosInternos = 5;
    r.responsable = QStringLiteral("01");
    r.moneda = QStringLiteral("DOL");
    // The rate is written with four whole digits and six decimals, without the point: 1234.56789
    // becomes 1234567890.
    r.cotizacion = 1234.56789;
    r.alicuotas = 2;
    r.operacion = QStringLiteral("N");
    r.cai = QStringLiteral("12345678901234");
    r.vencimientoCai = QStringLiteral("20240630");
    const auto registro = LibroComprasRG1361::ArmoRegistro(r, &motivo);
    // Must be fatal, since the result is dereferenced below and holds no record when the build
    // fails.
    ASSERT_TRUE(registro) << motivo.toStdString();
    // The twelve-digit number is split in two: 0001 is the point of sale, and 00001234 is filled
    // with twelve more zeros up to 20 digits. The CUIT loses its hyphens and the name is filled
    // with blanks to 30.
    const QString esperado =
        QStringLiteral("120240328") + QStringLiteral("01") + blancos(1) + QStringLiteral("0001") +
        ceros(12) + QStringLiteral("00001234") + QStringLiteral("20240402") +
        QStringLiteral("001IC04123456X") + QStringLiteral("80") + QStringLiteral("30712345671") +
        QStringLiteral("Proveedor") + blancos(21) + QStringLiteral("000000000012100") + ceros(15) +
        QStringLiteral("000000000010000") + QStringLiteral("2100") +
        QStringLiteral("000000000002100") + QStringLiteral("-00000000000150") +
        QStringLiteral("000000000000200") + QStringLiteral("000000000000300") +
        QStringLiteral("000000000000400") + ceros(15) + QStringLiteral("000000000000500") +
        QStringLiteral("01DOL") + QStringLiteral("1234567890") + QStringLiteral("2N") +
        QStringLiteral("12345678901234") + QStringLiteral("20240630") + blancos(75) +
        QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromLatin1(*registro), esperado);
    ASSERT_NO_FATAL_FAILURE(LeoPorSuTabla(LibroComprasRG1361::TablaRegistro(), *registro));

    LibroComprasRG1361::Totales t;
    t.total = 121;
    t.gravado = 100;
    t.iva = 21;
    // Negative so that the closing record's sign is tested too: -5 becomes -00000000000500.
    t.impuestosInternos = -5;
    const auto cierre =
        LibroComprasRG1361::ArmoCierre(2024, 4, 3, QStringLiteral("30-99999999-7"), t, &motivo);
    ASSERT_TRUE(cierre) << motivo.toStdString();
    ASSERT_NO_FATAL_FAILURE(LeoPorSuTabla(LibroComprasRG1361::TablaCierre(), *cierre));
    // The closing record has the length of a purchase record, and its amounts sit at the same
    // offsets: total at 101, taxed at 131, VAT at 150. The gap of four blanks stands where a
    // purchase record has its rate.
    EXPECT_EQ(QString::fromLatin1(*cierre),
              QStringLiteral("2202404") + blancos(10) + QStringLiteral("000000000003") +
                  blancos(31) + QStringLiteral("30999999997") + blancos(30) +
                  QStringLiteral("000000000012100") + ceros(15) +
                  QStringLiteral("000000000010000") + blancos(4) +
                  QStringLiteral("000000000002100") + ceros(15 * 5) +
                  QStringLiteral("-00000000000500") + blancos(114) + QStringLiteral("\r\n"));
}

TEST(LibroComprasRegistros, NumeroDeDespacho)
{
    // The results have seven characters. From the first case only the tail 123456X remains,
    // without the blanks; 12-ab loses its hyphen and is filled on the left to 00012ab, and an
    // empty number gives seven zeros. The lower-case d, x, y and z drop out, while a, b and c
    // stay.
    const char *casos[][2] = {{"04 001 IC04 123456 X", "123456X"},
                              {"12-ab", "00012ab"},
                              {"99xyz", "0000099"},
                              {"abcdABCD", "abcABCD"},
                              {"", "0000000"}};
    for (const auto &c : casos)
        EXPECT_EQ(LibroComprasRG1361::CorrigeNroDespacho(QLatin1String(c[0])), QLatin1String(c[1]))
            << c[0];
}

// Loads the voucher types, tax conditions and suppliers that the monthly book looks up, then lets
// each test insert its purchases with compra() and read April 2024 back with genero(). Tests
// change these rows freely, so a test can't count on data left by another.
class LibroComprasEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These are shared settings that the book reads, so they are fixed here: the expected
        // amounts depend on two decimals, and the closing record carries this CUIT.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.CuitNumero = QStringLiteral("30-99999999-7");
        // FP and CP are in the book and XX is kept out by the N in ALFA05. ALFA11 has the minus
        // sign just for CP, the credit note. The code is also placed at offset 15 of FUNCION.
        for (const char *c : {"FP", "CP", "XX"}) {
            QString funcion = blancos(100);
            funcion.replace(15, 2, QLatin1String(c));
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11) VALUES "
                               "(?,?,?,?,?)"),
                {QString(QStringLiteral("SI121") + QLatin1String(c)), funcion,
                 QString::fromLatin1(c), QLatin1String(*c == 'X' ? "N" : "S"),
                 QLatin1String(*c == 'C' ? "-" : "+")}))
                << ConexionGestion->ErrDescription().toStdString();
        }
        // The key ends in the supplier's IMPUESTO, RI here and EX below. Offset 15 holds the
        // two-digit code written in the record, and the letter class follows after a blank. A
        // supplier whose condition has no such row stops the book.
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI021PRI"), blancos(15) + QStringLiteral("01 A")));
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI021PEX"), blancos(15) + QStringLiteral("04 C")));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,CODIGOCUIT) "
                               "VALUES ('0000010','Proveedor Diez','20-11111111-2','RI','80'), "
                               "('0000020','Exento Veinte','20-22222222-3','EX','')"));
    }
    // Filled by position, so the two dates and the four amounts are easy to swap without a compile
    // error. Without tasas no rate rows are inserted, and without anulacion the annulment date
    // goes in as NULL.
    struct Compra
    {
        const char *interno, *codigo, *numero, *letra, *proveedor;
        QDate emision, contable;
        double total, gravado, noGravado, iva;
        std::vector<double> tasas = {};
        QVariant anulacion = {};
    };
    // Inserts the voucher and then one row for each of its rates. The keys of otras are names of
    // further columns and go into the SQL text as they are, while their values are bound. A failed
    // insert ends only this function, so callers that must stop wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void compra(const Compra &c, const QVariantMap &otras = {})
    {
        QString columnas = QStringLiteral("PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,FECEMISION,"
                                          "FECCONTAB,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,SIGNO,"
                                          "FECANULACION,CAI,VTOCAI");
        QVariantList valores = {QLatin1String(c.proveedor),
                                QLatin1String(c.interno),
                                QLatin1String(c.codigo),
                                QLatin1String(c.numero),
                                QLatin1String(c.letra),
                                c.emision,
                                c.contable,
                                c.total,
                                c.gravado,
                                c.noGravado,
                                c.iva,
                                *c.codigo == 'C' ? -1 : 1,
                                c.anulacion,
                                QStringLiteral("12345678901234"),
                                QDate(2024, 12, 31)};
        for (auto i = otras.begin(); i != otras.end(); ++i) {
            columnas += QLatin1Char(',') + i.key();
            valores.append(i.value());
        }
        // The placeholders are counted from valores, so a column added to the text needs its value
        // appended at the same position.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (") + columnas + QStringLiteral(") VALUES (") +
                QStringList(valores.size(), QStringLiteral("?")).join(u',') + QLatin1Char(')'),
            valores))
            << ConexionGestion->ErrDescription().toStdString();
        int n = 0;
        // Each entry is a taxed amount at 21%: 100 stores VAT of 21. TASA is a single character
        // counted up from 1, which gives digits for up to nine rates.
        for (const double t : c.tasas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,"
                               "ALICUOTA,GRAVADOML,NOGRAVADOML,IVAML) VALUES (?,?,?,?,?,?,?,?)"),
                {QLatin1String(c.proveedor), QLatin1String(c.interno), QLatin1String(c.codigo),
                 QString(QChar(u'1' + n++)), 21.0, t, 0.0, t * 0.21}))
                << ConexionGestion->ErrDescription().toStdString();
    }
    // Writes April 2024 into memory and returns what Genero returns. The lines are filled in on
    // failure as well, so a test should check the result before it relies on them.
    bool genero(QStringList &lineas, LibroComprasRG1361::Resultado &r)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        const bool bien =
            LibroComprasRG1361::Genero(b, 2024, 4, QStringLiteral("R.G. 1361/02"), {}, r);
        lineas = lineasDe(b.data());
        return bien;
    }
    // Serves as both issue and registration date where a test doesn't need them to differ.
    const QDate abril{2024, 4, 10};
};

TEST_P(LibroComprasEnBase, UnMesSinComprasDaLosRegistrosSinMovimiento)
{
    QStringList l;
    LibroComprasRG1361::Resultado r;
    ASSERT_TRUE(genero(l, r));
    EXPECT_EQ(r.registros, 1);
    ASSERT_EQ(l.size(), 2);
    // The record is dated on the last day of the month, with type 92, document 98, a rate of
    // exchange of 1.000000 and the notice in the last 75 places. The accented letter is one byte
    // in Latin-1, so the width holds.
    EXPECT_EQ(l[0], QStringLiteral("120240430") + QStringLiteral("92 ") + ceros(24) +
                        QStringLiteral("20240430") + QStringLiteral("000    00000009800000000000") +
                        blancos(30) + ceros(45) + QStringLiteral("2100") + ceros(105) +
                        QStringLiteral("01PES") + QStringLiteral("0001000000") +
                        QStringLiteral("1 00000000000000") + QStringLiteral("20240430") +
                        QStringLiteral("No hubo movimientos en el período").leftJustified(75));
    EXPECT_EQ(l[1], QStringLiteral("2202404") + blancos(10) + QStringLiteral("000000000001") +
                        blancos(31) + QStringLiteral("30999999997") + blancos(30) + ceros(45) +
                        blancos(4) + ceros(105) + blancos(114));
}

TEST_P(LibroComprasEnBase, ElLibroDelMesPorFechaDeRegistroConSusTotales)
{
    // Issued in March and registered in April, with two rates.
    compra({"1",
            "FP",
            "000100001234",
            "A",
            "0000010",
            QDate(2024, 3, 28),
            abril,
            242,
            200,
            0,
            42,
            {100, 100}},
           {{QStringLiteral("PERCIBML"), 3.0}});
    // A credit note without rate rows, and an exempt supplier's invoice without VAT.
    compra({"2", "CP", "000100000007", "A", "0000010", abril, abril, 60.5, 50, 0, 10.5});
    compra({"3", "FP", "000200000001", "C", "0000020", abril, abril, 80, 0, 80, 0});
    // An old voucher keeps no CAI.
    compra(
        {"4", "FP", "000300000001", "A", "0000010", QDate(2003, 12, 31), abril, 121, 100, 0, 21});
    // Left out: registered in May, annulled, internal point of sale, out of the book.
    compra({"5", "FP", "000100000002", "A", "0000010", abril, QDate(2024, 5, 2), 121, 100, 0, 21});
    compra({"6", "FP", "000100000003", "A", "0000010", abril, abril, 121, 100, 0, 21, {}, abril});
    compra({"7", "FP", "888800000001", "A", "0000010", abril, abril, 121, 100, 0, 21});
    compra({"8", "XX", "000100000004", "A", "0000010", abril, abril, 121, 100, 0, 21});

    QStringList l;
    LibroComprasRG1361::Resultado r;
    ASSERT_TRUE(genero(l, r));
    // Five purchase records and the closing one: the voucher with two rates takes two lines, and
    // the 2003 voucher, the credit note and the exempt invoice take one each.
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    EXPECT_EQ(r.registros, 5);
    // The length is compared after the terminator has been cut off.
    for (const QString &linea : l)
        EXPECT_EQ(linea.size(), LibroComprasRG1361::kLargo);
    // By issue date: the 2003 voucher, then March's two rates, then April's.
    EXPECT_EQ(l[0].mid(1, 8), QStringLiteral("20031231"));
    EXPECT_EQ(l[0].mid(272, 22), ceros(22)) << "no CAI before 2004";
    EXPECT_EQ(l[1].left(44), QStringLiteral("120240328") + QStringLiteral("01 0001") + ceros(12) +
                                 QStringLiteral("00001234") + QStringLiteral("20240410"));
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        // Taxed amount, rate and VAT side by side: each half of the voucher shows 100.00, 21.00
        // and 21.00.
        EXPECT_EQ(l[i].mid(131, 34), QStringLiteral("000000000010000") + QStringLiteral("2100") +
                                         QStringLiteral("000000000002100"));
        // The first character is the voucher's number of rates, repeated on both of its records;
        // the blank after it is the operation.
        EXPECT_EQ(l[i].mid(270, 2), QStringLiteral("2 "));
        EXPECT_EQ(l[i].mid(272, 22), QStringLiteral("12345678901234") + QStringLiteral("20241231"));
    }
    // The total and the perceptions on the last rate only.
    EXPECT_EQ(l[1].mid(101, 15), ceros(15));
    EXPECT_EQ(l[1].mid(210, 15), ceros(15));
    EXPECT_EQ(l[2].mid(101, 15), QStringLiteral("000000000024200"));
    // PERCIBML is reported among the provincial perceptions.
    EXPECT_EQ(l[2].mid(210, 15), QStringLiteral("000000000000300"));
    // The credit note: the voucher's amounts as one rate of 0.
    EXPECT_EQ(l[3].mid(9, 2), QStringLiteral("03"));
    EXPECT_EQ(l[3].mid(131, 34), QStringLiteral("000000000005000") + QStringLiteral("0000") +
                                     QStringLiteral("000000000001050"));
    // The exempt supplier: non-taxed reported as exempt, operation "E" by its letter class.
    EXPECT_EQ(l[4].mid(116, 15), ceros(15));
    EXPECT_EQ(l[4].mid(165, 15), QStringLiteral("000000000008000"));
    // Comes from the table row for EX, as the CUIT below comes from the supplier's row.
    EXPECT_EQ(l[4].mid(255, 2), QStringLiteral("04"));
    EXPECT_EQ(l[4].mid(60, 11), QStringLiteral("20222222223"));
    EXPECT_EQ(l[4].mid(270, 2), QStringLiteral("1E"));
    // Totals signed: 121 + 242 - 60.5 + 80; taxed 100 + 200 - 50; exempt 80.
    EXPECT_EQ(l[5].mid(101, 45),
              QStringLiteral("000000000038250") + ceros(15) + QStringLiteral("000000000025000"));
    // VAT is 21 + 42 - 10.5 = 52.50. The slice starts at 150 to skip the blank rate field.
    EXPECT_EQ(l[5].mid(150, 30),
              QStringLiteral("000000000005250") + QStringLiteral("000000000008000"));
    EXPECT_EQ(l[5].mid(17, 12), QStringLiteral("000000000005"));
    // The perception of 3 is added once, though its voucher has two records.
    EXPECT_EQ(r.totales.percepcionProvincial, 3);
}

TEST_P(LibroComprasEnBase, ImportacionesCotizacionYCodigosQueDetienenElLibro)
{
    struct Caso
    {
        const char *nombre;
        QVariantMap datos;
        const char *letra;
        QString mensaje; // empty: written
    };
    // A complete import, from which the two failing cases below each change one field.
    const QVariantMap despacho = {{QStringLiteral("ADUANA"), QStringLiteral("01")},
                                  {QStringLiteral("DESPACHO"), QStringLiteral("001IC04-123456X")},
                                  {QStringLiteral("DESTINACION"), QStringLiteral("IC04")},
                                  {QStringLiteral("IMPADUANERA"), 10.0}};
    QVariantMap sinAduana = despacho;
    sinAduana[QStringLiteral("ADUANA")] = QStringLiteral("1");
    QVariantMap sinDestino = despacho;
    sinDestino[QStringLiteral("DESTINACION")] = QString();
    const QVariantMap dolares = {{QStringLiteral("MONEDAIMP"), QStringLiteral("E")},
                                 {QStringLiteral("COTIZACION"), 0.0}};
    // The dollar case has to stay last: its voucher is still in the table after the loop and is
    // used again there.
    const Caso casos[] = {
        {"import", despacho, "E", {}},
        {"customs office of one character", sinAduana, "E",
         QStringLiteral("Aduana del despacho erroneo para el proveedor 0000010 comprobante "
                        "0001-00000001.\n\nSe cancelará el proceso.")},
        {"no destination", sinDestino, "E",
         QStringLiteral("Código de destinación erroneo.\n\nSe cancelará el proceso.")},
        {"dollars at rate 0 without the day's rate", dolares, "A",
         QStringLiteral("La cotización no puede ser Cero.\n\nSe cancelará el proceso.")}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case reuses the same voucher number, and the line indexes below assume that it is
        // the only purchase of the month.
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
        ASSERT_NO_FATAL_FAILURE(compra(
            {"1", "FP", "000100000001", c.letra, "0000010", abril, abril, 100, 90, 0, 0}, c.datos));
        // Forgets the dialogs of the previous case, so that the texts compared below belong to
        // this one.
        dialogos.olvido();
        QStringList l;
        LibroComprasRG1361::Resultado r;
        EXPECT_EQ(genero(l, r), c.mensaje.isEmpty());
        if (c.mensaje.isEmpty()) {
            ASSERT_EQ(l.size(), 2);
            EXPECT_EQ(l[0].mid(44, 14), QStringLiteral("001IC04123456X"));
            // The customs value joins the taxed amount; the operation is an export's "X".
            EXPECT_EQ(l[0].mid(131, 15), QStringLiteral("000000000010000"));
            EXPECT_EQ(l[0].mid(271, 1), QStringLiteral("X"));
            EXPECT_TRUE(dialogos.mostrados().empty());
        } else {
            EXPECT_EQ(dialogos.textos(), QStringList{c.mensaje});
        }
    }

    // The day's rate stands in for a rate of 0.
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI37120240410"), QStringLiteral("0000950.50")));
    QStringList l;
    LibroComprasRG1361::Resultado r;
    ASSERT_TRUE(genero(l, r));
    ASSERT_EQ(l.size(), 2);
    // The row is keyed by the voucher's date, 20240410. Its 950.50 is written with six decimals as
    // 0950500000, and the currency E appears as DOL.
    EXPECT_EQ(l[0].mid(257, 13), QStringLiteral("DOL0950500000"));

    // No tax condition row exists for ZZ, so the lookup fails for the voucher that has just been
    // written without trouble.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUESTO='ZZ'"));
    dialogos.olvido();
    EXPECT_FALSE(genero(l, r));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Código de impuestos ZZ del proveedor 0000010 "
                                         "Inexistente.\n\nSe cancelará el proceso.")});
}

TEST_P(LibroComprasEnBase, ElCAIDeUnControladorFiscalSoloDesde2005)
{
    struct Caso
    {
        const char *fiscal;
        QDate emision;
        bool conCai;
    };
    // A controller's voucher ("S" keeps type 01; "F" makes it a ticket-invoice, type 81).
    const Caso casos[] = {{"S", QDate(2004, 12, 31), false}, {"S", QDate(2005, 1, 1), true},
                          {"F", QDate(2005, 1, 1), false},   {"N", QDate(2004, 12, 31), true},
                          {"E", QDate(2004, 1, 1), true},    {"N", QDate(2003, 12, 31), false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fiscal + c.emision.toString().toStdString());
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
        // Only the issue date moves. The registration date stays in April 2024, so each voucher
        // belongs to the generated month however old it is.
        ASSERT_NO_FATAL_FAILURE(
            compra({"1", "FP", "000100000001", "A", "0000010", c.emision, abril, 121, 100, 0, 21},
                   {{QStringLiteral("FISCAL"), QLatin1String(c.fiscal)}}));
        QStringList l;
        LibroComprasRG1361::Resultado r;
        ASSERT_TRUE(genero(l, r));
        ASSERT_EQ(l.size(), 2);
        // Position 11 carries C for the S and F vouchers and a blank for E and N.
        EXPECT_EQ(l[0].mid(11, 1), QLatin1String(*c.fiscal == 'S' || *c.fiscal == 'F' ? "C" : " "));
        EXPECT_EQ(l[0].mid(272, 22),
                  c.conCai ? QStringLiteral("1234567890123420241231") : ceros(22));
    }
}

// TEST_P bodies run only once their suite is instantiated, so the tests of this class depend on
// this line.
TMOX_MOTORES_DE_PRUEBA(LibroComprasEnBase);

} // namespace
