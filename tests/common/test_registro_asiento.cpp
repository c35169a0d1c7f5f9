// The accounting interchange records of the three versions: each written from known values and
// compared byte for byte with a record laid out by hand, read back, and refused when a value
// does not fit or a record does not read.

#include "DatosGenerales.h"
#include "RegistroAsiento.h"
#include "RutinasPemrinAsientos.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using namespace RutinasPemrin;

// A record laid out by hand: texts placed at their 1-based positions over blanks.
class Molde
{
public:
    explicit Molde(int largo) : m_bytes(largo, ' ') {}
    // Returns the object itself so that a whole layout can be written as one chain, ending in
    // bytes().
    Molde &en(int posicion, const QByteArray &texto)
    {
        // Replacing as many bytes as the text has keeps the record at its length, provided the
        // text ends inside it. A text that ran past the end would lengthen the record and make the
        // comparison fail.
        m_bytes.replace(posicion - 1, texto.size(), texto);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The line most tests start from, changing only what they are about. Fields not set here, such as
// FecAlta, Importe, Cotizacion and TasaIva, keep their defaults, and the layouts below count on
// that for their blanks and zeros.
LineaAsiento linea()
{
    LineaAsiento l;
    l.Fecha = QDate(2026, 1, 15);
    l.Asiento = QStringLiteral("MF0042");
    l.Renglon = 1;
    l.Cuenta = QStringLiteral("1101");
    l.CCosto = QStringLiteral("0102");
    l.ANegocio = QStringLiteral("AN1");
    l.Codigo = QStringLiteral("FC");
    l.Casa = QStringLiteral("0001");
    l.Numero = QStringLiteral("00000042");
    l.DH = QStringLiteral("D");
    l.ImpLocal = 1234.5;
    l.ImpExtr = 0;
    l.Concepto = QStringLiteral("Cobranza");
    l.Letra = QStringLiteral("A");
    l.FechaMov = l.Fecha;
    l.FAjuste = l.Fecha;
    l.Texto = QStringLiteral("Cierre de fondos");
    l.Reversion = QStringLiteral("N");
    l.CodigoAsiento = QStringLiteral("FC");
    l.CasaAsiento = QStringLiteral("0001");
    l.NumeroAsiento = QStringLiteral("00000042");
    l.Origen = QStringLiteral("MF");
    l.FechaMovAsiento = l.Fecha;
    return l;
}

// A refusal is reported together with its reason but does not stop the test. The empty array
// returned then makes the caller's own comparison fail too.
QByteArray escribo(int version, const LineaAsiento &l)
{
    QString motivo;
    const std::optional<QByteArray> r = ArmoRegistro(version, l, &motivo);
    EXPECT_TRUE(r.has_value()) << motivo.toStdString();
    return r.value_or(QByteArray());
}

// What is written reads back as the same line: writing what was read gives the same bytes.
void vuelvoALeer(int version, const QByteArray &registro)
{
    QString motivo;
    const std::optional<LineaAsiento> leida = LeoRegistro(version, registro, &motivo);
    // ASSERT_TRUE leaves only this helper, so the calling test goes on after a failure here.
    ASSERT_TRUE(leida.has_value()) << motivo.toStdString();
    // Bytes are compared rather than fields because a version may have no place for some fields of
    // the line: those are lost on writing and could never match.
    EXPECT_EQ(escribo(version, *leida), registro);
}

TEST(RegistroAsiento, Version6ComoLaDisposicion)
{
    // Amounts take 16 positions, right-aligned, with the decimals implied: 1234.5 is written as
    // 123450. A zero keeps one digit more than its decimals, hence 000 for the foreign amount at
    // 100 and 00000 for the four-decimal rate at 116. The record's own CR LF fills positions 581
    // and 582.
    const QByteArray esperado = Molde(582)
                                    .en(1, "60")
                                    .en(3, "20260115")
                                    .en(11, "MF0042")
                                    .en(17, "0001")
                                    .en(21, "1101")
                                    .en(33, "0102")
                                    .en(45, "AN1")
                                    .en(69, "FC")
                                    .en(71, "0001")
                                    .en(75, "00000042")
                                    .en(83, "D")
                                    .en(84, "          123450")
                                    .en(100, "             000")
                                    .en(116, "           00000")
                                    .en(132, "Cobranza")
                                    .en(162, "A")
                                    .en(163, "20260115")
                                    .en(361, "20260115")
                                    .en(411, "Cierre de fondos")
                                    .en(461, "N")
                                    .en(467, "FC")
                                    .en(469, "0001")
                                    .en(473, "00000042")
                                    .en(481, "MF")
                                    .en(483, "20260115")
                                    .en(581, "\r\n")
                                    .bytes();
    EXPECT_EQ(escribo(6, linea()), esperado);
    vuelvoALeer(6, esperado);
    // The byte round trip does not look at the values in the line, so some are checked directly,
    // together with the fields that stand blank in the record.
    const std::optional<LineaAsiento> leida = LeoRegistro(6, esperado, nullptr);
    ASSERT_TRUE(leida);
    EXPECT_DOUBLE_EQ(leida->ImpLocal, 1234.5);
    EXPECT_EQ(leida->FAjuste, QDate(2026, 1, 15));
    EXPECT_FALSE(leida->FecAlta.isValid()) << "a blank date reads as none";
    EXPECT_FALSE(leida->Importe.has_value()) << "a blank amount reads as none";
}

TEST(RegistroAsiento, Version5ComoLaDisposicion)
{
    LineaAsiento l = linea();
    l.ImpExtr = 10.25;
    l.FecAlta = QDate(2026, 2, 1);
    // The layout is not version 6 cut short: without the business area the document code moves
    // from 69 to 57, and what follows moves with it. The last text ends at 372, the rest up to 400
    // stays blank, and there is no line end.
    const QByteArray esperado = Molde(400)
                                    .en(1, "50")
                                    .en(3, "20260115")
                                    .en(11, "MF0042")
                                    .en(17, "0001")
                                    .en(21, "1101")
                                    .en(33, "0102")
                                    .en(57, "FC")
                                    .en(59, "0001")
                                    .en(63, "00000042")
                                    .en(71, "D")
                                    .en(72, "          123450")
                                    .en(88, "            1025")
                                    .en(104, "Cobranza")
                                    .en(134, "A")
                                    .en(287, "20260201")
                                    .en(303, "Cierre de fondos")
                                    .en(353, "N")
                                    .en(359, "FC")
                                    .en(361, "0001")
                                    .en(365, "00000042")
                                    .bytes();
    EXPECT_EQ(escribo(5, l), esperado) << "version 5 has no business area, rate or origin";
    vuelvoALeer(5, esperado);
    const std::optional<LineaAsiento> leida = LeoRegistro(5, esperado, nullptr);
    ASSERT_TRUE(leida);
    // FecModi was never set in the line that was written. The reader fills it from the same eight
    // characters at 287 that give FecAlta.
    EXPECT_EQ(leida->FecModi, QDate(2026, 2, 1)) << "one record date stands for both";
}

TEST(RegistroAsiento, Version3CabeceraYRenglon)
{
    // DatosGenerales is shared by the whole program, so it is set before anything is written and
    // put back at the end. With CCosto at 2, the cost centre 0102 is split around the date in the
    // combined text at 39: 01, 260115, 02.
    DatosGenerales.CCosto = 2;
    LineaAsiento cabecera = linea();
    // Line number 0 selects the header form. From position 65 on it holds the text and the
    // reversal mark, where an ordinary line holds the side, the two amounts, the concept and the
    // letter.
    cabecera.Renglon = 0;
    // With no cost centre, both 27 and the combined text at 39 stay blank; the date is not written
    // there alone.
    cabecera.CCosto.clear();
    const QByteArray esperadaCabecera = Molde(288)
                                            .en(1, "260115")
                                            .en(7, "MF0042")
                                            .en(13, "0000")
                                            .en(17, "1101")
                                            .en(51, "FC")
                                            .en(53, "0001")
                                            .en(57, "00000042")
                                            .en(65, "Cierre de fondos")
                                            .en(115, "N")
                                            .bytes();
    EXPECT_EQ(escribo(3, cabecera), esperadaCabecera);

    LineaAsiento renglon = linea();
    renglon.Cuenta = QStringLiteral("110100000099"); // only its first 10 characters go
    renglon.DH = QStringLiteral("H");
    // Half a cent goes away from zero, to -0.01, and is written as -001 with the sign right before
    // the digits.
    renglon.ImpExtr = -0.005;
    const QByteArray esperadoRenglon = Molde(288)
                                           .en(1, "260115")
                                           .en(7, "MF0042")
                                           .en(13, "0001")
                                           .en(17, "1101000000")
                                           .en(27, "0102")
                                           .en(39, "0126011502")
                                           .en(51, "FC")
                                           .en(53, "0001")
                                           .en(57, "00000042")
                                           .en(65, "H")
                                           .en(66, "          123450")
                                           .en(82, "            -001")
                                           .en(98, "Cobranza")
                                           .en(128, "A")
                                           .bytes();
    EXPECT_EQ(escribo(3, renglon), esperadoRenglon);
    vuelvoALeer(3, esperadaCabecera);
    // The checks above do not leave the test when they fail, so this reset is reached and later
    // tests find the defaults.
    DatosGenerales = {};
}

// The first argument is the line number and decides which of the two last arguments is used: 000
// takes the header values, 001 the line values. The variable part starts at index 64 of the text.
TEST(RegistroAsiento, ArmoRegistroAsientoLlenaSoloLaParteVariable)
{
    RegistroAsientoV3 r;
    r.Texto.replace(0, 6, QStringLiteral("260115"));
    // A leftover inside the variable part, which the next call has to wipe, while the date placed
    // at the start lies in the fixed part and has to survive.
    r.Texto.replace(100, 5, QStringLiteral("resto"));
    ASSERT_TRUE(ArmoRegistroAsiento(QStringLiteral("000"), r, {},
                                    {QStringLiteral("Texto"), QStringLiteral("N"), {}, {}}));
    EXPECT_EQ(r.Texto.left(6), QStringLiteral("260115"));
    EXPECT_EQ(
        r.Texto.mid(64),
        QString(QStringLiteral("Texto").leftJustified(50) + QLatin1Char('N')).leftJustified(224))
        << "the earlier variable part is cleared";
    ASSERT_TRUE(ArmoRegistroAsiento(QStringLiteral("001"), r,
                                    {QStringLiteral("D"), 1, 0, QStringLiteral("x"), {}}, {}));
    // One character for the side, then the 16 of the first amount: 1 is written as 100 behind 13
    // blanks.
    EXPECT_EQ(r.Texto.mid(64, 17), QStringLiteral("D             100"));
    const QString antes = r.Texto;
    // 1e15 needs 18 digits once its two decimals are added, more than the 16 of the field. The
    // refusal must come before the text is changed, so the earlier contents are compared
    // afterwards.
    EXPECT_FALSE(
        ArmoRegistroAsiento(QStringLiteral("001"), r, {QStringLiteral("D"), 1e15, 0, {}, {}}, {}));
    EXPECT_EQ(r.Texto, antes);
}

TEST(RegistroAsiento, ImportesRedondeadosYAlineados)
{
    // The last two rows are at the edge of the 16 positions: 14 whole digits and two decimals fill
    // them for a positive amount, and a negative one gives up a digit for its sign. A value that
    // rounds to zero loses its sign, so -0.004 is written as 000.
    const struct
    {
        double valor;
        const char *campo;
    } casos[] = {
        {0, "             000"},
        {0.005, "             001"},
        {-0.005, "            -001"},
        {-0.004, "             000"},
        {2.675, "             268"},
        {-1234.56, "         -123456"},
        {12345678901234, "1234567890123400"},
        {-9999999999999, "-999999999999900"},
    };
    for (const auto &c : casos) {
        LineaAsiento l = linea();
        l.ImpLocal = c.valor;
        const QByteArray r = escribo(6, l);
        // mid() counts from 0, so index 83 is position 84 of the layout.
        EXPECT_EQ(r.mid(83, 16), QByteArray(c.campo)) << c.valor;
        const std::optional<LineaAsiento> leida = LeoRegistro(6, r, nullptr);
        ASSERT_TRUE(leida) << c.valor;
        // The comparison is exact, not approximate: the amount read has to be the digits divided
        // by 100, as in -123456 / 100.
        EXPECT_EQ(leida->ImpLocal, QByteArray(c.campo).trimmed().toDouble() / 100) << c.valor;
    }
    // Both are one character too wide: 1e14 takes 17 digits with its decimals, and the negative
    // one takes 16 digits and a sign.
    for (double grande : {1e14, -99999999999999.0}) {
        LineaAsiento l = linea();
        l.ImpExtr = grande;
        QString motivo;
        EXPECT_FALSE(ArmoRegistro(6, l, &motivo)) << grande;
        EXPECT_FALSE(motivo.isEmpty());
    }
    LineaAsiento l = linea();
    // 11000 / 1 written with four decimals gives 110000000 in the 16 positions from 116. The tax
    // rate has two decimals in six positions, so 10.5 becomes 1050 after two blanks.
    l.Cotizacion = CotizacionImplicita(11000, 1);
    l.TasaIva = 10.5;
    const QByteArray r = escribo(6, l);
    EXPECT_EQ(r.mid(115, 16), QByteArray("       110000000"));
    EXPECT_EQ(r.mid(322, 6), QByteArray("  1050"));
    EXPECT_DOUBLE_EQ(CotizacionImplicita(100, 3), 33.3333);
    // A zero divisor gives a rate of 0 instead of a division by zero.
    EXPECT_EQ(CotizacionImplicita(100, 0), 0);
}

TEST(RegistroAsiento, EscritorDeArchivoRechazaLoQueNoCabe)
{
    QBuffer archivo;
    archivo.open(QIODevice::WriteOnly);
    LineaAsiento l = linea();
    // Eleven characters, three of them outside ASCII. UTF-8 would take more than eleven bytes and
    // shift every field after this one.
    l.Concepto = QStringLiteral("Año señal €");
    ASSERT_TRUE(GraboRegistroAsiento(archivo, 6, l));
    // The "a" after the second \xf1 is written as \x61 because a hexadecimal escape takes in every
    // hex digit that follows, and "a" is one of them.
    EXPECT_EQ(archivo.data().mid(131, 11), QByteArray("A\xf1o se\xf1\x61l \x80"))
        << "one Windows-1252 byte per character";
    l.Renglon = 10000;
    EXPECT_FALSE(ArmoRegistro(6, l, nullptr)) << "line numbers have 4 digits";
    // One call writes exactly one record of 582 bytes, the CR LF included, and adds no further
    // line end.
    EXPECT_EQ(archivo.data().size(), 582);
}

TEST(RegistroAsiento, RegistrosQueNoSeLeen)
{
    const QByteArray bueno = escribo(6, linea());
    QByteArray siete = bueno;
    siete[0] = '7';
    EXPECT_TRUE(LeoRegistro(6, siete, nullptr)) << "version 6 files may say 7";
    // Each row spoils one field of a good record, so the refusal can only come from that field.
    // 20261332 consists of digits throughout but has a month 13, so dates are checked as dates.
    // The date at 345 may be blank, but not partly filled.
    const struct
    {
        int posicion;
        const char *texto;
    } malos[] = {
        {1, "8"},                  // another version
        {17, "00A1"},              // line number
        {3, "20261332"},           // entry date
        {345, "2026011 "},         // a date cut short
        {84, "      12.3450   "},  // a decimal point
        {84, "            12-5"},  // a sign among the decimals
        {100, "          1 2300"}, // blanks among the digits
        {323, "  1,50"},           // tax rate
    };
    for (const auto &m : malos) {
        QByteArray r = bueno;
        // Each text is as wide as the field it covers, so the record keeps its 582 bytes and is
        // not refused for its length.
        r.replace(m.posicion - 1, qstrlen(m.texto), m.texto);
        QString motivo;
        EXPECT_FALSE(LeoRegistro(6, r, &motivo)) << m.texto;
        EXPECT_FALSE(motivo.isEmpty());
    }
    EXPECT_FALSE(LeoRegistro(6, bueno.left(581), nullptr));
    // The first 400 bytes have the length of a version 5 record, so what has to give them away is
    // the 60 at the start.
    EXPECT_FALSE(LeoRegistro(5, bueno.left(400), nullptr)) << "a version-6 record is no version 5";

    QByteArray menos = bueno;
    // The writer would put -005 here. The reader also takes fewer digits and still counts the last
    // two as decimals, which gives -0.05.
    menos.replace(99, 16, "             -05");
    const std::optional<LineaAsiento> leida = LeoRegistro(6, menos, nullptr);
    ASSERT_TRUE(leida);
    EXPECT_DOUBLE_EQ(leida->ImpExtr, -0.05);
}

TEST(RegistroAsiento, FechasCortasDeDosSiglos)
{
    LineaAsiento l = linea();
    l.Renglon = 0;
    // The century turns between 50 and 51: 50 reads as 2050 and 51 as 1951.
    for (const auto &[texto, fecha] :
         {std::pair{"510301", QDate(1951, 3, 1)}, std::pair{"500301", QDate(2050, 3, 1)},
          std::pair{"000101", QDate(2000, 1, 1)}}) {
        QByteArray r = escribo(3, l);
        // Only the first six characters change, which hold the entry date, so the rest of the
        // record still reads.
        r.replace(0, 6, texto);
        const std::optional<LineaAsiento> leida = LeoRegistro(3, r, nullptr);
        ASSERT_TRUE(leida) << texto;
        EXPECT_EQ(leida->Fecha, fecha) << texto;
    }
}

TEST(RegistroAsiento, SecuenciaDeNumerosDeAsiento)
{
    // Counting runs from the right and carries: Z goes back to A and moves the digit before it, so
    // 00009Z becomes 00010A, and a carry can reach a letter, so A99999 becomes B00000. A short
    // number is filled out to six characters, a trailing blank counts up to 1, and 999999 has no
    // successor and gives an empty text.
    const struct
    {
        const char *numero;
        const char *siguiente;
    } casos[] = {{"000000", "000001"}, {"MF0009", "MF0010"}, {"MF0999", "MF1000"},
                 {"00009Z", "00010A"}, {"A99999", "B00000"}, {"MF", "MF0001"},
                 {"00000 ", "000001"}, {"999999", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(Sequence(QString::fromLatin1(c.numero)), QString::fromLatin1(c.siguiente))
            << c.numero;
}

} // namespace
