// The driver over a real serial line: a simulated printer on a pseudo-terminal that the
// workstation maps to COM2, for either family.

#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "FiscalEpson.h"
#include "ImpresoraSimulada.h"
#include "LlamadaFiscal.h"
#include "NombresDePrueba.h"
#include "PicoDeMemoria.h"
#include "Registro.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the driver over a pseudo-terminal against a simulated printer and checks numbering,
// timeouts, faults and recovery as the caller sees them. The same tests run for both families:
// familia chooses how the simulator talks, marca and modelo choose how the driver does, so the
// three must agree. SetUp starts the simulator, maps COM2 to its device and fills a voucher; a
// test then gives the simulator an order with ordeno and calls operations with llamo. Results are
// read from the voucher's slots, from the dialogs and from ManejadorFiscal, which is -1 once the
// port is released.
struct Familia
{
    const char *nombre;
    const char *familia;
    const char *marca;
    const char *modelo;
};

class ImpresoraEnLinea : public testing::TestWithParam<Familia>
{
protected:
    void SetUp() override
    {
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        DirectorioEmpresaActual = m_dir.path() + QLatin1Char('/');
        m_impresora = std::make_unique<ImpresoraSimulada>(QLatin1String(GetParam().familia));
        // An empty device name means there is no line to map. The ASSERT stops SetUp before
        // m_llamada exists, which is why TearDown tests that pointer.
        ASSERT_FALSE(m_impresora->dispositivo().isEmpty()) << "the simulated printer did not start";
        // COM2 has to point at the pseudo-terminal before an operation opens the port.
        Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM2"),
                                m_impresora->dispositivo());
        m_llamada = std::make_unique<LlamadaFiscal>(QLatin1String(GetParam().marca),
                                                    QLatin1String(GetParam().modelo));
        comprobante();
    }
    // The driver lets go of the line first and the simulator ends afterwards, so the device does
    // not vanish under an open port. Clearing the directory and the variable keeps the next test
    // from using this one's temporary folder.
    void TearDown() override
    {
        if (m_llamada)
            (*m_llamada)(QStringLiteral("P"));
        FiscalEpson::Modulo().CierroPuerto();
        m_impresora.reset();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
    }
    void comprobante()
    {
        LlamadaFiscal &l = *m_llamada;
        l.comprobante(QStringLiteral("FC"), QStringLiteral("B"));
        l.textos[1] = QStringLiteral("C001");
        l.textos[2] = QStringLiteral("Consumidor Final");
        l.valores[2] = 1;
        l.valores[4] = 21;
        // One unit at a net 100 with a 21 rate comes to 121, the figure both totals carry.
        l.valores[23] = 100;
        l.totales[0] = 121;
        l.totales[10] = 121;
    }
    // Silences end after this long instead of the printer's twenty seconds.
    static void esperaCorta()
    {
        Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("Espera"),
                                QStringLiteral("0.5"));
    }
    // Runs one operation on the voucher shared by the whole test, so what an operation leaves in
    // the slots is there for the next.
    bool llamo(const char *op) { return (*m_llamada)(QLatin1String(op)); }
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    QString unidos() const { return textos().join(QStringLiteral(" / ")); }
    // Decides which wording to expect, since the two families report the same fault with different
    // messages.
    bool epson() const { return QLatin1String(GetParam().familia) == QLatin1String("epson"); }

    QTemporaryDir m_dir;
    DialogosDePrueba dialogos;
    std::unique_ptr<ImpresoraSimulada> m_impresora;
    std::unique_ptr<LlamadaFiscal> m_llamada;
};

TEST_P(ImpresoraEnLinea, AVoucherPrintsAndTakesThePrintersNumber)
{
    ASSERT_TRUE(llamo("S")) << unidos().toStdString();
    ASSERT_TRUE(llamo("O")) << unidos().toStdString();
    // The number is already known when the voucher opens: "0001" followed by the printer's eight
    // digits, 00000124. Closing then writes it to textos[0] as well.
    EXPECT_EQ(m_llamada->datos[5], QStringLiteral("000100000124"));
    ASSERT_TRUE(llamo("I")) << unidos().toStdString();
    ASSERT_TRUE(llamo("I")) << unidos().toStdString();
    ASSERT_TRUE(llamo("A")) << unidos().toStdString();
    EXPECT_EQ(m_llamada->textos[0], QStringLiteral("000100000124"));
    EXPECT_EQ(m_llamada->datos[5], QStringLiteral("000100000124"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << unidos().toStdString();
    // "P" returns false even when it works; the proof that the port was released is the handle.
    EXPECT_FALSE(llamo("P"));
    EXPECT_EQ(m_llamada->r.ManejadorFiscal, -1);
    // The next voucher takes the next number.
    m_llamada->datos[5].clear();
    ASSERT_TRUE(llamo("S") && llamo("O") && llamo("I") && llamo("A")) << unidos().toStdString();
    EXPECT_EQ(m_llamada->textos[0], QStringLiteral("000100000125"));
}

TEST_P(ImpresoraEnLinea, ARefusedOrCorruptedAnswerFailsWithoutRetransmission)
{
    // An order spoils one exchange only: the next "S" after the loop succeeds without any repair.
    for (const char *falla : {"nak", "malsuma", "secuencia"}) {
        dialogos.olvido();
        // Counted anew for each fault, since the simulator's list keeps growing. One packet more
        // means that nothing was sent twice.
        const qsizetype antes = m_impresora->paquetes().size();
        ASSERT_TRUE(m_impresora->ordeno(QLatin1String(falla)));
        EXPECT_FALSE(llamo("S")) << falla;
        EXPECT_TRUE(textos().contains(
            epson() ? QStringLiteral(" Hay error en Protocolo, Se debe retransmitir ")
                    : QStringLiteral("El comando se ejecuto incorrectamente")))
            << falla << ": " << unidos().toStdString();
        EXPECT_EQ(m_impresora->paquetes().size(), antes + 1) << falla;
        EXPECT_EQ(m_llamada->r.ManejadorFiscal, -1) << falla;
    }
    // The line works again at once.
    dialogos.olvido();
    EXPECT_TRUE(llamo("S")) << unidos().toStdString();
}

TEST_P(ImpresoraEnLinea, APrinterStillWorkingKeepsTheExchangeAlivePastTwentySeconds)
{
    // The simulator reports itself busy for 21.5 seconds before it answers. The waits are left
    // unshortened here, because the point is to go past the normal twenty seconds.
    ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("dc2 21.5")));
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_TRUE(llamo("S")) << unidos().toStdString();
    // Shows that the answer really came late, so the success was not a quick exchange.
    EXPECT_GT(reloj.elapsed(), 21000);
}

TEST_P(ImpresoraEnLinea, APrinterThatNeverFinishesIsGivenUpAtTheUpperBound)
{
    Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("Espera"),
                            QStringLiteral("0.5"));
    // Signs of life renew the 0.5 second wait, but the whole exchange may not exceed this 1.5
    // second limit.
    Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("EsperaMaxima"),
                            QStringLiteral("1.5"));
    ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("dc2 4")));
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(llamo("S"));
    // Less than the 4 seconds the printer stays busy, so the limit ended the call and not the
    // answer.
    EXPECT_LT(reloj.elapsed(), 3500);
    EXPECT_EQ(m_llamada->r.ManejadorFiscal, -1);
    if (epson()) {
        EXPECT_TRUE(
            textos().contains(QStringLiteral(" Hay error de Comunicacion. Puede ser un Time OUT")));
    }
}

TEST_P(ImpresoraEnLinea, AnAnswerWithoutEndIsRefusedPastTheFrameWithoutFillingTheMemory)
{
    // Each part of an answer waited for three seconds: the time a printer that sends without
    // end would have to fill the memory.
    Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("Espera"),
                            QStringLiteral("3"));
    Registry::GraboRegistro(QStringLiteral("Impresora Fiscal"), QStringLiteral("EsperaMaxima"),
                            QStringLiteral("3"));
    ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("sinfin 4")));
    // Created just before the call, so that the figure read afterwards is the growth caused by the
    // endless answer.
    const PicoDeMemoria pico;
    ASSERT_GE(pico.kB(), 0) << "the process's peak memory cannot be told";
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(llamo("S"));
    // Refused once the body is past what a frame holds, not at the end of the wait.
    EXPECT_LT(reloj.elapsed(), 1500);
    EXPECT_LT(pico.kB(), 16 * 1024) << "kB more at the peak";
    EXPECT_TRUE(textos().contains(epson()
                                      ? QStringLiteral(" Hay error en Protocolo, Se debe "
                                                       "retransmitir ")
                                      : QStringLiteral("El comando se ejecuto incorrectamente")))
        << unidos().toStdString();
    EXPECT_EQ(m_llamada->r.ManejadorFiscal, -1);
}

TEST_P(ImpresoraEnLinea, PaperOutInAnItemLeavesTheVoucherOpenUntilItIsCancelled)
{
    ASSERT_TRUE(llamo("S") && llamo("O")) << unidos().toStdString();
    // Ordered after "O", so the opening succeeds and the item is the packet that meets the lack of
    // paper.
    ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("sinpapel")));
    EXPECT_FALSE(llamo("I"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El comando se ejecuto incorrectamente")});
    // The handle stays valid: a voucher is open in the printer, and "C" needs the same port to
    // cancel it. Only then is the port released.
    EXPECT_GE(m_llamada->r.ManejadorFiscal, 0);
    dialogos.olvido();
    EXPECT_TRUE(llamo("C")) << unidos().toStdString();
    EXPECT_EQ(m_llamada->r.ManejadorFiscal, -1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << unidos().toStdString();
}

TEST_P(ImpresoraEnLinea, AVoucherLeftOpenByACrashIsCancelledThenTheNextPrints)
{
    // Puts the simulator in the state a crash leaves behind. "S" still passes; the conflict shows
    // when "O" tries to open a second voucher.
    ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("abierto")));
    ASSERT_TRUE(llamo("S")) << unidos().toStdString();
    EXPECT_FALSE(llamo("O"));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral(
                                         "Error en la impresora fiscal\n\nComando inválido para el "
                                         "estado fiscal actual"),
                                     QStringLiteral("Se deberá Cancelar el Comprobante")}));
    dialogos.olvido();
    EXPECT_TRUE(llamo("C")) << unidos().toStdString();
    // Both number slots are emptied, so the 125 below can only come from the new voucher.
    m_llamada->datos[5].clear();
    m_llamada->textos[0].clear();
    ASSERT_TRUE(llamo("S") && llamo("O") && llamo("I") && llamo("A")) << unidos().toStdString();
    // The cancelled voucher used up the number its heading printed.
    EXPECT_EQ(m_llamada->textos[0], QStringLiteral("000100000125"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << unidos().toStdString();
}

TEST_P(ImpresoraEnLinea, ADroppedLineTimesOutReleasesThePortAndKeepsTheWindowAlive)
{
    esperaCorta();
    for (const char *falla : {"corto", "callo", "cierro"}) {
        dialogos.olvido();
        const qsizetype antes = m_impresora->paquetes().size();
        ASSERT_TRUE(m_impresora->ordeno(QLatin1String(falla)));
        bool disparado = false;
        // Fires after a tenth of the 0.5 second wait, and can do so during the call only if the
        // wait processes events.
        QTimer::singleShot(50, [&] { disparado = true; });
        EXPECT_FALSE(llamo("S")) << falla;
        // A silence is waited for with the window's events running; a line that goes away
        // ends the wait at once.
        if (QLatin1String(falla) != QLatin1String("cierro")) {
            EXPECT_TRUE(disparado) << falla;
        }
        if (epson())
            EXPECT_TRUE(textos().contains(
                QStringLiteral(" Hay error de Comunicacion. Puede ser un Time OUT")))
                << falla << ": " << unidos().toStdString();
        else
            EXPECT_EQ(textos().value(0), QStringLiteral("El comando se ejecuto incorrectamente"))
                << falla;
        EXPECT_EQ(m_llamada->r.ManejadorFiscal, -1) << falla;
        // The packet did reach the printer once, and the timeout did not cause a second one.
        EXPECT_EQ(m_impresora->paquetes().size(), antes + 1) << falla;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pty, ImpresoraEnLinea,
    testing::Values(Familia{"FramedBrandSlipPrinter", "epson", "EPSON", "LX-300F"},
                    Familia{"LibraryBrandSlipPrinter", "biblioteca", "HASAR", "SMH/P-320F"}),
    NombreDeCaso());

} // namespace
