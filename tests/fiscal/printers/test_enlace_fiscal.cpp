// The framed link: packets byte by byte, the checks of an answer, the status words, the
// sequence numbers.

#include "DialogosDePrueba.h"
#include "EnlaceFiscal.h"
#include "FiscalEpson.h"
#include "ImpresoraEnMemoria.h"
#include "NombresDePrueba.h"
#include "Registro.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the framed link against a printer held in memory and checks what goes out and what is
// accepted back, down to single bytes. SetUp opens COM2 and sets the sequence to 0x20, so the
// first packet of a test normally carries 0x21. A test shapes the answer through impresora (fields
// by command, status words, or altero to change the finished frame), then looks at recibidos for
// the packets, Respuesta for the answer table and dialogos for the messages. The driver module is
// shared between tests, so port and sequence are set up and released around each one.
class EnlaceFramed : public testing::Test
{
protected:
    void SetUp() override
    {
        // A silent printer is given up at a deadline the workstation sets short.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("Espera"),
                                QStringLiteral("0.2"));
        // A failed ASSERT here skips the test body, but TearDown still runs and restores the
        // environment.
        ASSERT_TRUE(epson().AbroPuerto(QStringLiteral("COM2")));
        epson().FijoSecuencia(0x20, true);
    }
    void TearDown() override
    {
        epson().CierroPuerto();
        qunsetenv("TMOX_REGISTRO");
    }
    static FiscalEpson &epson() { return FiscalEpson::Modulo(); }
    // Returns the texts in the order they were shown, which lets a test tell the specific message
    // from the general one that follows it.
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    QTemporaryDir m_dir;
    // Nothing hands this object to the driver. It exists before SetUp opens the port, and the
    // packets for COM2 then arrive in its recibidos.
    ImpresoraEnMemoria impresora;
    DialogosDePrueba dialogos;
};

TEST_F(EnlaceFramed, AStatusRequestIsFramedByteByByteAndItsAnswerChecked)
{
    impresora.campos[0x2A] = {QStringLiteral("0007")};
    ASSERT_TRUE(epson().Estado(QStringLiteral("A")));
    ASSERT_EQ(impresora.recibidos.size(), 1);
    // The sum covers STX and ETX too: 02+21+2A+1C+41+03 is 0xAD, written as the four digits
    // "00AD".
    EXPECT_EQ(impresora.recibidos[0].bytes, QByteArray("\x02\x21\x2A\x1C\x41\x03"
                                                       "00AD"));
    // The answer's sum is its body's plus STX and ETX.
    EXPECT_EQ(EnlaceFiscal::Suma(QByteArray("\x21\x2A\x1C"
                                            "0000"
                                            "\x1C"
                                            "0000"
                                            "\x1C"
                                            "0007"),
                                 5),
              QByteArray("02EB"));
    // Slots 1 and 2 hold the printer's and the fiscal status words, so the answer's own fields
    // start at slot 3.
    EXPECT_EQ(epson().Respuesta(0), QStringLiteral("15"));
    EXPECT_EQ(epson().Respuesta(1), QStringLiteral("0000"));
    EXPECT_EQ(epson().Respuesta(3), QStringLiteral("0007"));
    // Fewer fields than declared: the rest are empty.
    EXPECT_EQ(epson().Respuesta(4), QString());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(EnlaceFramed, AnEmptyFieldIsSentAsItsMarkNeverAsTwoSeparators)
{
    ASSERT_TRUE(epson().CierroFactura(QStringLiteral("F"), QString(), QString()));
    // Skips STX, sequence and command. What is left shows the two empty arguments as 0x7F, which
    // keeps each field in its position.
    const QByteArray datos = impresora.recibidos.last().bytes.mid(3);
    EXPECT_TRUE(datos.startsWith("\x1C"
                                 "F"
                                 "\x1C\x7F\x1C\x7F\x03"))
        << datos.toHex().toStdString();
    EXPECT_FALSE(impresora.recibidos.last().bytes.contains("\x1C\x1C"));
}

TEST_F(EnlaceFramed, DataWithoutALeadingSeparatorIsRefusedBeforeAnythingIsWritten)
{
    // The data has no 0x1C in front, so the command fails with two messages: the precise reason
    // first, the general communication error second.
    epson().FijoDatos("X");
    EXPECT_FALSE(epson().EnvioComando(0x2A, 14));
    EXPECT_TRUE(impresora.recibidos.isEmpty());
    ASSERT_GE(textos().size(), 2);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("El string a ENVIAR debe tener")));
    EXPECT_EQ(textos()[1], QStringLiteral(" Hay error de Comunicacion. Puede ser un Time OUT"));
    // Nor a command past 127.
    dialogos.olvido();
    // Removes the "X", so the next refusal is due to the command alone: 0x93 is 147.
    epson().LimpioCampos();
    EXPECT_FALSE(epson().EnvioComando(0x93, 2));
    EXPECT_TRUE(impresora.recibidos.isEmpty());
    EXPECT_EQ(textos().value(0), QStringLiteral(" Valor de Comando muy Grande"));
}

TEST_F(EnlaceFramed, TheSequenceAdvancesBeforeEveryPacketAndAfterEveryAnswerAndWrapsTo32)
{
    epson().FijoSecuencia(126, true);
    ASSERT_TRUE(epson().Estado(QString()));
    ASSERT_TRUE(epson().Estado(QString()));
    ASSERT_EQ(impresora.recibidos.size(), 2);
    EXPECT_EQ(impresora.recibidos[0].secuencia, 127);
    // 127 answered moves to 32, the next packet takes 33.
    EXPECT_EQ(impresora.recibidos[1].secuencia, 33);
    // Here the wrap falls on the step before the packet: 127 turns into 32, where the first packet
    // above went from 126 to 127.
    epson().FijoSecuencia(127, true);
    ASSERT_TRUE(epson().Estado(QString()));
    EXPECT_EQ(impresora.recibidos[2].secuencia, 32);
}

struct AnswerFault
{
    const char *nombre;
    // Receives the correct answer frame and returns the bytes the link will read in its place; an
    // empty result is a silent printer.
    std::function<QByteArray(const QByteArray &)> altero;
    const char *mensaje;
};

class EnlaceFalla : public EnlaceFramed, public testing::WithParamInterface<AnswerFault>
{
};

// A fault shows its own message and then a closing "ERROR de COMUNICACION", and the packet is sent
// once even when the text speaks of retransmitting. The sum must contain letters, or the
// lower-case variant would equal the correct one.
TEST_P(EnlaceFalla, AFaultyAnswerFailsTheCommandWithItsMessageAndIsNotSentAgain)
{
    // The answer whose sum is "02EB", letters and all.
    impresora.campos[0x2A] = {QStringLiteral("0007")};
    impresora.altero = GetParam().altero;
    EXPECT_FALSE(epson().Estado(QStringLiteral("A")));
    EXPECT_EQ(impresora.recibidos.size(), 1); // no retransmission
    EXPECT_TRUE(textos().contains(QString::fromUtf8(GetParam().mensaje)))
        << textos().join(" / ").toStdString();
    EXPECT_TRUE(textos().last().startsWith(QStringLiteral("ERROR de COMUNICACION")));
    // A failed exchange leaves "0" in slot 0 and empties the rest, so no earlier answer can be
    // read by mistake.
    EXPECT_EQ(epson().Respuesta(0), QStringLiteral("0"));
    EXPECT_EQ(epson().Respuesta(1), QString());
}

const char *const kProtocolo = " Hay error en Protocolo, Se debe retransmitir ";

INSTANTIATE_TEST_SUITE_P(
    Framing, EnlaceFalla,
    testing::Values(
        AnswerFault{"LowerCaseChecksum",
                    [](const QByteArray &r) -> QByteArray {
                        // Turns "02EB" into "02eb": the same value, yet refused, because the
                        // digits are compared as written.
                        return r.left(r.size() - 4) + r.right(4).toLower();
                    },
                    kProtocolo},
        AnswerFault{"WrongChecksum",
                    [](const QByteArray &r) -> QByteArray { return r.left(r.size() - 1) + "0"; },
                    kProtocolo},
        AnswerFault{"WrongSequence",
                    [](const QByteArray &r) -> QByteArray {
                        QByteArray c = r;
                        // Byte 1 follows STX and is the sequence: 0x21 becomes 0x22, no longer
                        // that of the packet sent.
                        c[1] = static_cast<char>(c[1] + 1);
                        return c;
                    },
                    kProtocolo},
        AnswerFault{
            "Nak",
            [](const QByteArray &) -> QByteArray { return QByteArray(1, EnlaceFiscal::NAK); },
            kProtocolo},
        AnswerFault{"StxInsideTheBody",
                    [](const QByteArray &r) -> QByteArray {
                        // The first five bytes are STX, sequence, command, separator and the first
                        // digit of the printer's word, so the extra STX lands inside that word.
                        return r.left(5) + QByteArray(1, 0x02) + r.mid(5);
                    },
                    kProtocolo},
        AnswerFault{"Silence", [](const QByteArray &) -> QByteArray { return QByteArray(); },
                    " Hay error de Comunicacion. Puede ser un Time OUT"},
        AnswerFault{"ShortBody",
                    [](const QByteArray &r) -> QByteArray {
                        // Keeps only sequence and command and computes their sum again (21+2A+5 is
                        // 0x50, "0050"), so that the length is the only fault.
                        const QByteArray cuerpo = r.mid(1, 2);
                        return QByteArray(1, 0x02) + cuerpo + QByteArray(1, 0x03) +
                               EnlaceFiscal::Suma(cuerpo, 5);
                    },
                    " String muy Corto "}),
    NombreDeCaso());

TEST_F(EnlaceFramed, StrayBytesBeforeTheAnswerAreSkipped)
{
    impresora.altero = [](const QByteArray &r) -> QByteArray { return QByteArray("zz\x07") + r; };
    EXPECT_TRUE(epson().Estado(QStringLiteral("A")));
}

// The two status words the printer answers with, and whether the command counts as done.
struct Palabras
{
    const char *nombre;
    const char *impresora;
    const char *fiscal;
    bool bien;
};

class EstadoDeLaRespuesta : public EnlaceFramed, public testing::WithParamInterface<Palabras>
{
};

// Unlike a damaged frame, a refusal by status keeps the answer table filled, so the caller can
// still find out which bits were set. "0880" has only bits 11 and 7 and passes here, while "8020"
// and "C004" both have bit 15.
TEST_P(EstadoDeLaRespuesta, BitFifteenOfEitherWordRefusesTheCommand)
{
    impresora.estadoImpresora = QLatin1String(GetParam().impresora);
    impresora.estadoFiscal = QLatin1String(GetParam().fiscal);
    EXPECT_EQ(epson().Estado(QString()), GetParam().bien);
    // The exchange itself succeeded: the table holds the words.
    EXPECT_EQ(epson().Respuesta(2), QLatin1String(GetParam().fiscal));
}

INSTANTIATE_TEST_SUITE_P(Framing, EstadoDeLaRespuesta,
                         testing::Values(Palabras{"Clear", "0000", "0880", true},
                                         Palabras{"FiscalError", "0000", "8020", false},
                                         Palabras{"PaperOut", "C004", "0000", false},
                                         Palabras{"Both", "8000", "8000", false}),
                         NombreDeCaso());

} // namespace
