// The entry file of an accounting export in the three record formats: an entry's header and
// lines compared byte for byte with records laid out by hand at their positions, each record
// read back by the interchange reader; a value that does not fit stops the file with a message,
// and so does a cost-centre level the version-3 record cannot hold.

#include "ArchivoAsientos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "RegistroAsiento.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using namespace ArchivoAsientos;

// A record laid out by hand: texts placed at their 1-based positions over blanks.
class Disposicion
{
public:
    // Starts all blank, so any position a test leaves unset is compared as a blank, and stray
    // bytes from the writer show up.
    explicit Disposicion(int largo) : m_bytes(largo, ' ') {}
    Disposicion &en(int posicion, const QByteArray &texto)
    {
        // Swaps exactly as many bytes as the text has, so the record keeps its length while the
        // text ends inside it; a text running past the end would lengthen the array. A later call
        // overwrites an earlier one at the same positions.
        m_bytes.replace(posicion - 1, texto.size(), texto);
        return *this;
    }
    // An amount field of 16, right-aligned.
    Disposicion &importe(int posicion, const QByteArray &digitos)
    {
        // Pads on the left but does not cut: "1250" becomes twelve blanks and four digits, while
        // more than 16 characters would spill into the next field.
        return en(posicion, digitos.rightJustified(16, ' '));
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

Encabezado encabezado()
{
    // The two dates differ by a day on purpose of the comparison: 15 January must land in the
    // entry date fields and 14 January in the document's, so swapping them fails the test.
    return {QDate(2026, 1, 15),       QStringLiteral("V00001"), QStringLiteral("Ventas enero"),
            QStringLiteral("FC"),     QStringLiteral("0001"),   QStringLiteral("00000042"),
            QStringLiteral("CL"),     QDate(2026, 1, 14),       QStringLiteral("A"),
            QStringLiteral("0000123")};
}

// The amounts are chosen to divide exactly: 1234.56 / 12.5 = 98.7648, the figure format 6 expects
// as 987648 at position 116.
const Linea kPrimera{QStringLiteral("110101010101"),
                     QStringLiteral("CC01"),
                     QStringLiteral("AN1"),
                     QStringLiteral("D"),
                     1234.56,
                     12.5,
                     QString(),
                     QStringLiteral("FC"),
                     QStringLiteral("0001"),
                     QStringLiteral("00000042"),
                     QStringLiteral("A")};
// The edge cases: a short account, no centre, a zero amount and a negative one. The zero also
// makes the quotient zero instead of a figure to round.
const Linea kSegunda{QStringLiteral("4101"),
                     QString(),
                     QString(),
                     QStringLiteral("H"),
                     0,
                     -3.2,
                     QStringLiteral("Ajuste"),
                     QStringLiteral("FC"),
                     QStringLiteral("0001"),
                     QStringLiteral("00000042"),
                     QStringLiteral("A")};

class ArchivoAsientosTest : public ::testing::Test
{
protected:
    // The level is global state that decides how format 3 splits the centre, so each test starts
    // from 2 whatever ran before.
    void SetUp() override { DatosGenerales.CCosto = 2; }
    void TearDown() override { DatosGenerales.CCosto = m_nivel; }

    // The records of one entry of the two lines, split at the format's record length.
    QList<QByteArray> escribo(int formato)
    {
        QBuffer archivo;
        archivo.open(QIODevice::ReadWrite);
        Escritor escritor(archivo, formato);
        // EXPECT and not ASSERT in this helper: a fatal assertion returns without a value, which
        // does not compile in a function that returns a list.
        EXPECT_TRUE(escritor.Empiezo(encabezado()));
        EXPECT_TRUE(escritor.Escribo(kPrimera));
        EXPECT_TRUE(escritor.Escribo(kSegunda));
        const int largo = RutinasPemrin::LargoRegistro(formato);
        // The count includes the header record of format 3, so the sizes are 2 x 582, 2 x 400 and
        // 3 x 288 bytes. A stray or short record breaks the equality before the split below can
        // hide it.
        EXPECT_EQ(archivo.data().size(), escritor.Registros() * largo);
        QList<QByteArray> registros;
        for (int i = 0; i < archivo.data().size(); i += largo)
            registros << archivo.data().mid(i, largo);
        for (const QByteArray &r : registros) {
            QString motivo;
            EXPECT_TRUE(RutinasPemrin::LeoRegistro(formato, r, &motivo))
                << formato << ": " << motivo.toStdString();
        }
        return registros;
    }

    // Initialised when the fixture is constructed, before SetUp changes the global, so it holds
    // the value TearDown has to put back.
    const qint16 m_nivel = DatosGenerales.CCosto;
    DialogosDePrueba dialogos;
};

TEST_F(ArchivoAsientosTest, Formato6)
{
    // The layout is taken by value and the deduced return type drops the reference from en(), so
    // the caller gets a copy and not a reference to the dead parameter.
    const auto comunes = [](Disposicion d, const char *renglon) {
        return d.en(1, "60")
            .en(3, "20260115")
            .en(11, "V00001")
            .en(17, renglon)
            .en(69, "FC000100000042")
            .en(162, "A20260114")
            .en(361, "20260115")
            .en(411, "Ventas enero")
            .en(461, "N")
            .en(467, "FC000100000042CL20260114A0000123")
            .en(581, "\r\n");
    };
    const QList<QByteArray> registros = escribo(6);
    // Fatal, because the indexing below would go out of range with fewer records.
    ASSERT_EQ(registros.size(), 2);
    // Amounts carry no decimal point: two implied decimals at 84 and 100, four at 116. The eight
    // blanks after CC01 fill the centre's twelve positions, 33 to 44, so AN1 starts at 45.
    EXPECT_EQ(registros[0], comunes(Disposicion(582), "0001")
                                .en(21, "110101010101CC01        AN1")
                                .en(83, "D")
                                .importe(84, "123456")
                                .importe(100, "1250")
                                .importe(116, "987648")
                                .bytes());
    // Zero still shows its implied decimals plus one whole digit: 000 with two, 00000 with four.
    // The minus sign sits next to the digits, after the padding.
    EXPECT_EQ(registros[1], comunes(Disposicion(582), "0002")
                                .en(21, "4101")
                                .en(83, "H")
                                .importe(84, "000")
                                .importe(100, "-320")
                                .importe(116, "00000")
                                .en(132, "Ajuste")
                                .bytes());
    // Read as text, each record is one line of 580 characters.
    EXPECT_EQ(registros[0].indexOf("\r\n"), 580);
}

TEST_F(ArchivoAsientosTest, Formato5)
{
    const auto comunes = [](Disposicion d, const char *renglon) {
        return d.en(1, "50")
            .en(3, "20260115")
            .en(11, "V00001")
            .en(17, renglon)
            .en(57, "FC000100000042")
            .en(134, "A")
            .en(303, "Ventas enero")
            .en(353, "N")
            .en(359, "FC000100000042");
    };
    const QList<QByteArray> registros = escribo(5);
    ASSERT_EQ(registros.size(), 2);
    // The business area stays out of this format.
    EXPECT_EQ(registros[0], comunes(Disposicion(400), "0001")
                                .en(21, "110101010101CC01")
                                .en(71, "D")
                                .importe(72, "123456")
                                .importe(88, "1250")
                                .bytes());
    EXPECT_EQ(registros[1], comunes(Disposicion(400), "0002")
                                .en(21, "4101")
                                .en(71, "H")
                                .importe(72, "000")
                                .importe(88, "-320")
                                .en(104, "Ajuste")
                                .bytes());
}

TEST_F(ArchivoAsientosTest, Formato3ConSuCabecera)
{
    const QList<QByteArray> registros = escribo(3);
    // One more than the lines written: Empiezo already puts out a header record here, numbered
    // 0000.
    ASSERT_EQ(registros.size(), 3);
    EXPECT_EQ(registros[0], Disposicion(288)
                                .en(1, "260115V000010000")
                                .en(51, "FC000100000042")
                                .en(65, "Ventas enero")
                                .en(115, "N")
                                .bytes());
    // The account cut to 10 and the centre to 6; positions 39-50 split the centre by its
    // first level (2 here) around the entry date.
    EXPECT_EQ(registros[1], Disposicion(288)
                                .en(1, "260115V000010001")
                                .en(17, "1101010101CC01")
                                .en(39, "CC26011501")
                                .en(51, "FC000100000042D")
                                .importe(66, "123456")
                                .importe(82, "1250")
                                .en(128, "A")
                                .bytes());
    // With no centre, positions 39-50 stay wholly blank, entry date included.
    EXPECT_EQ(registros[2], Disposicion(288)
                                .en(1, "260115V000010002")
                                .en(17, "4101")
                                .en(51, "FC000100000042H")
                                .importe(66, "000")
                                .importe(82, "-320")
                                .en(98, "Ajuste")
                                .en(128, "A")
                                .bytes());
}

TEST_F(ArchivoAsientosTest, LoQueNoCabeDetieneElArchivo)
{
    QBuffer archivo;
    archivo.open(QIODevice::ReadWrite);
    Escritor escritor(archivo, 6);
    ASSERT_TRUE(escritor.Empiezo(encabezado()));
    ASSERT_TRUE(escritor.Escribo(kPrimera));
    Linea enorme = kSegunda;
    // With two implied decimals this takes 18 digits, two more than the field holds.
    enorme.local = 1e15;
    EXPECT_FALSE(escritor.Escribo(enorme));
    // The rejected line is neither counted nor partly written: the file keeps just the first
    // record's 582 bytes.
    EXPECT_EQ(escritor.Registros(), 1);
    EXPECT_EQ(archivo.data().size(), 582);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("posición 84")));
}

TEST_F(ArchivoAsientosTest, NivelDeCentroDeCostos)
{
    // Both sides of the limit: the format 3 record keeps six characters of the centre, so 6 is the
    // last level accepted.
    for (const auto &[nivel, valido] : {std::pair{6, true}, std::pair{7, false}}) {
        // Clears the texts of the previous round, so the comparison below sees this level's
        // messages alone.
        dialogos.olvido();
        DatosGenerales.CCosto = static_cast<qint16>(nivel);
        EXPECT_EQ(NivelCentroCostosValido(QStringLiteral("Asiento Contable")), valido);
        // Comparing the whole list also checks that a valid level shows no message.
        EXPECT_EQ(dialogos.textos(),
                  valido ? QStringList()
                         : QStringList({"El nivel de centro de costos no permite armar el "
                                        "registro."}));
    }
}

} // namespace
