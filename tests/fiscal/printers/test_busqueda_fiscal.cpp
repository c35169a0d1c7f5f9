// The workstation's fiscal printer on each engine: which one the finder takes and how it flags
// it, and the check of a voucher's copies against it before printing.

#include "BusquedaFiscal.h"
#include "DialogosDePrueba.h"
#include "EstacionDePrueba.h"
#include "ImpresoraEnMemoria.h"
#include "ImpresoraFiscal.h"
#include "ImpresorasEstacion.h"
#include "LlamadaFiscal.h"
#include "RegistroListado.h"

#include <gtest/gtest.h>

namespace {

// Checks how the workstation's fiscal printer is found, how a voucher's copies are compared with
// it, and how the buyer's tax id reaches the printer. The fixture builds the data from both sides:
// impresora() defines a logical printer and may enable it in the workstation's registry, while
// copia() writes the table row that sends copies to a printer. The finder reports its result
// through global flags, which the copies check reads in turn, so a test either runs the finder or
// sets the flag by hand.
class ImpresoraDeLaTerminal : public EstacionDePrueba
{
protected:
    void TearDown() override
    {
        // The flags are global and outlive the fixture; the test without a fiscal printer relies
        // on finding them false.
        ImpresoraFiscalTerminal = ImpresoraFiscalHojaSuelta = ImpresoraFiscalNotasCredito = false;
        EstacionDePrueba::TearDown();
    }
    // A logical printer of the kind digit ("5" fiscal, "9" Windows), enabled here with its
    // model when `habilitada`.
    void impresora(const QString &codigo, const QString &tipo, bool habilitada,
                   const QString &modelo = {})
    {
        // Position 36 of part 0 carries the kind digit, and the other three parts are stored
        // blank. This defines the printer but does not enable it.
        defino(codigo, 0, {{1, QStringLiteral("Impresora ") + codigo}, {36, tipo}});
        defino(codigo, 1, {});
        defino(codigo, 2, {});
        defino(codigo, 3, {});
        if (!habilitada)
            return;
        // This entry with an empty name is what enables the printer on the workstation; a Windows
        // printer needs nothing more here.
        RutinasImpresion::GraboRegistroImpresora(codigo, QStringLiteral("Impresora ") + codigo, {});
        if (tipo == QLatin1String("5")) {
            // The brand is derived from the model's prefix: "LX-300F" and "TM-U220AF" give EPSON,
            // "SMH/P-715F" gives HASAR.
            const bool epson =
                modelo.startsWith(QLatin1String("LX")) || modelo.startsWith(QLatin1String("TM"));
            RutinasImpresion::GraboRegistroImpresora(codigo, QStringLiteral("Marca"),
                                                     epson ? QStringLiteral("EPSON")
                                                           : QStringLiteral("HASAR"));
            RutinasImpresion::GraboRegistroImpresora(codigo, QStringLiteral("Modelo"), modelo);
            RutinasImpresion::GraboRegistroImpresora(codigo, QStringLiteral("Port"),
                                                     QStringLiteral("COM3"));
            RutinasImpresion::GraboRegistroImpresora(codigo, QStringLiteral("PV"),
                                                     QStringLiteral("0007"));
        }
    }
    // A copy row of the voucher kind and print code: its print flag, its copies for other
    // letters and for B, the printer for other letters and for B.
    void copia(const QString &clave, const QString &marca, const QString &impresoraOtras,
               const QString &impresoraB, int copias = 2, int copiasB = 3)
    {
        // The row is a fixed layout of 100 characters counted from zero, so positions that are not
        // set stay blank.
        QString f(100, QLatin1Char(' '));
        f.replace(0, 8, QStringLiteral("ORIGINAL"));
        f[15] = marca.at(0);
        // The count is stored as one character, 2 becoming '2', so it must lie between 0 and 9.
        f[22] = QChar(u'0' + copias);
        // The two characters of a printer code are stored far apart: "04" puts '0' at 24 and '4'
        // at 71, and the code for B uses 51 and 72. A code must therefore have two characters.
        f[24] = impresoraOtras.at(0);
        f[71] = impresoraOtras.at(1);
        f[49] = QChar(u'0' + copiasB);
        f[51] = impresoraB.at(0);
        f[72] = impresoraB.at(1);
        // "FC11" reads as kind FC, print code 1 and a final character for the row, under the key
        // SI141FC11.
        filaTablas(QStringLiteral("SI141") + clave, f);
    }
};

TEST_P(ImpresoraDeLaTerminal, TheFirstEnabledFiscalPrinterInCodeOrderSetsTheFlags)
{
    struct Caso
    {
        const char *modelo;
        bool hojaSuelta;
        bool notasCredito;
    };
    EXPECT_FALSE(FISCAL::BuscadorImpresoraFiscal());
    // "01" is fiscal but not enabled and "02" is enabled but not fiscal, so neither may be taken:
    // the finder asks for both conditions.
    impresora(QStringLiteral("01"), QStringLiteral("5"), false, QStringLiteral("LX-300F"));
    impresora(QStringLiteral("02"), QStringLiteral("9"), true);
    EXPECT_FALSE(FISCAL::BuscadorImpresoraFiscal());
    impresora(QStringLiteral("05"), QStringLiteral("5"), true, QStringLiteral("LX-300F"));
    impresora(QStringLiteral("03"), QStringLiteral("5"), true, QStringLiteral("SMH/P-715F"));
    // "03" decides, though "05" was defined first.
    EXPECT_TRUE(FISCAL::BuscadorImpresoraFiscal());
    EXPECT_TRUE(ImpresoraFiscalHojaSuelta);
    // This flag tells the two candidates apart: the LX-300F of "05" would have set it, the
    // SMH/P-715F of "03" does not.
    EXPECT_FALSE(ImpresoraFiscalNotasCredito);
    // The finder installed at start-up is this one.
    FISCAL::InstaloBuscador(FISCAL::BuscadorImpresoraFiscal);
    EXPECT_TRUE(FISCAL::BuscoImpresoraFiscal());
    // The installed finder is global too, so an empty one is left behind for the tests that
    // follow.
    FISCAL::InstaloBuscador({});

    // The cases cover the four combinations of the two flags. Their order matters as well:
    // TM-U220AF sets the credit note flag and SMH/P-615F must then clear it, so the finder has to
    // write both flags on each run.
    const Caso casos[] = {{"LX-300F", true, true},
                          {"LX-300F+", true, true},
                          {"TM-U220AF", false, true},
                          {"SMH/P-615F", false, false},
                          {"2008", true, false}};
    for (const Caso &c : casos) {
        // Only the model is rewritten. The brand stays HASAR from the definition above, so the
        // flags expected for the LX and TM models follow from the model alone.
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Modelo"),
                                                 QLatin1String(c.modelo));
        EXPECT_TRUE(FISCAL::BuscadorImpresoraFiscal());
        EXPECT_EQ(ImpresoraFiscalHojaSuelta, c.hojaSuelta) << c.modelo;
        EXPECT_EQ(ImpresoraFiscalNotasCredito, c.notasCredito) << c.modelo;
    }
}

TEST_P(ImpresoraDeLaTerminal, CopiesOfAFiscalVoucherLoadTheWorkstationsFiscalPrinter)
{
    impresora(QStringLiteral("03"), QStringLiteral("5"), true, QStringLiteral("SMH/P-320F"));
    impresora(QStringLiteral("04"), QStringLiteral("9"), true);
    // Print code "1": the copy for letter B goes to the fiscal printer; print code "2" to the
    // Windows one.
    copia(QStringLiteral("FC11"), QStringLiteral("S"), QStringLiteral("04"), QStringLiteral("03"));
    copia(QStringLiteral("FC21"), QStringLiteral("S"), QStringLiteral("04"), QStringLiteral("04"));
    // Set by hand in place of running the finder; the check takes from this flag that the
    // workstation has a fiscal printer.
    ImpresoraFiscalTerminal = true;

    RegistroListado r;
    ASSERT_TRUE(FISCAL::ControloCopiasFiscal(QStringLiteral("FC"), QStringLiteral("1"),
                                             QStringLiteral("B"), r))
        << dialogos.textos().join(" / ").toStdString();
    EXPECT_EQ(r.Impresora, QStringLiteral("03"));
    // The kind digit "5" of the definition arrives in the record as "F".
    EXPECT_EQ(r.TipoImpresora, QStringLiteral("F"));
    EXPECT_EQ(r.Marca, QStringLiteral("HASAR"));
    EXPECT_EQ(r.Modelo, QStringLiteral("SMH/P-320F"));
    EXPECT_EQ(r.Puerto, QStringLiteral("COM3"));
    // The port's number is taken out of its name, so "COM3" gives 3.
    EXPECT_EQ(r.PuertoCOM, 3);
    EXPECT_EQ(r.PuntoVenta, QStringLiteral("0007"));
    // Index 3 holds the copies for other letters and index 4 those for B, here the defaults 2 and
    // 3 of copia().
    EXPECT_EQ(r.FiscalValor[3], 2);
    EXPECT_EQ(r.FiscalValor[4], 3);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Letter A's copy names the Windows printer: not this workstation's fiscal one.
    RegistroListado otra;
    EXPECT_FALSE(FISCAL::ControloCopiasFiscal(QStringLiteral("FC"), QStringLiteral("1"),
                                              QStringLiteral("A"), otra));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Impresoras"));
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La impresora definida en la tabla de copias de comprobantes\r\nno se "
                             "corresponde a la impresora fiscal habilitada en esta "
                             "terminal.\r\n\r\nVerifique la tabla de copias de comprobantes o las "
                             "impresoras\r\nhabilitadas para esta terminal."));
    // A kind without copy rows has nothing for the fiscal printer either.
    dialogos.olvido();
    EXPECT_FALSE(FISCAL::ControloCopiasFiscal(QStringLiteral("ND"), QStringLiteral("1"),
                                              QStringLiteral("B"), otra));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // An empty print code checks nothing.
    dialogos.olvido();
    // Two blanks count as an empty code, so the answer is true although ND has no copy rows, where
    // code "1" was refused just above.
    EXPECT_TRUE(FISCAL::ControloCopiasFiscal(QStringLiteral("ND"), QStringLiteral("  "),
                                             QStringLiteral("B"), otra));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(ImpresoraDeLaTerminal, WithoutAFiscalPrinterNoCopyMayNameOne)
{
    // The printer is defined as fiscal but not enabled, and the global flag is still false, so the
    // check runs its other branch: the named printers must not be fiscal.
    impresora(QStringLiteral("03"), QStringLiteral("5"), false, QStringLiteral("SMH/P-320F"));
    impresora(QStringLiteral("04"), QStringLiteral("9"), true);
    copia(QStringLiteral("FC11"), QStringLiteral("S"), QStringLiteral("04"), QStringLiteral("03"));
    copia(QStringLiteral("FC21"), QStringLiteral("S"), QStringLiteral("04"), QStringLiteral("04"));
    RegistroListado r;
    EXPECT_TRUE(FISCAL::ControloCopiasFiscal(QStringLiteral("FC"), QStringLiteral("2"),
                                             QStringLiteral("B"), r));
    // Row FC11 names the fiscal printer for B only; letter A reads "04" from the same row and
    // passes.
    EXPECT_TRUE(FISCAL::ControloCopiasFiscal(QStringLiteral("FC"), QStringLiteral("1"),
                                             QStringLiteral("A"), r));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(FISCAL::ControloCopiasFiscal(QStringLiteral("FC"), QStringLiteral("1"),
                                              QStringLiteral("B"), r));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains(
        QStringLiteral("\r\nno puede ser una impresora fiscal.\r\n")));
    // A print code that is a LIKE wildcard stands for itself: it finds no copy at all.
    dialogos.olvido();
    // Taken as a pattern, "%" would match FC11, whose B copy names the fiscal printer, and the
    // answer would be false. The same holds for "F_" below.
    EXPECT_TRUE(FISCAL::ControloCopiasFiscal(QStringLiteral("FC"), QStringLiteral("%"),
                                             QStringLiteral("B"), r));
    EXPECT_TRUE(FISCAL::ControloCopiasFiscal(QStringLiteral("F_"), QStringLiteral("1"),
                                             QStringLiteral("B"), r));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(ImpresoraDeLaTerminal, TheBuyersTaxIdGoesAsElevenDigitsWithItsDocumentRowsType)
{
    QString cuit(100, QLatin1Char(' '));
    cuit.replace(0, 6, QStringLiteral("c.u.i."));
    // Position 20 of the document row is the type letter that goes out in the packet; the row's
    // key ends in the document type, 80 here and 94 below.
    cuit[20] = QLatin1Char('C');
    filaTablas(QStringLiteral("SI21180"), cuit);
    QString dni(100, QLatin1Char(' '));
    dni.replace(0, 9, QStringLiteral("pasaporte"));
    dni[20] = QLatin1Char('P');
    filaTablas(QStringLiteral("SI21194"), dni);
    ImpresoraEnMemoria memoria;
    memoria.biblioteca = true;
    struct Caso
    {
        const char *identificador;
        const char *tipo;
        const char *paquete;
    };
    // Non-digits are dropped and the rest is filled with zeros to eleven: "20-12345678-3" gives
    // 20123456783 and "P 1234" gives 00000001234. An empty id gives eleven zeros and a blank type
    // letter.
    const Caso casos[] = {
        {"20-12345678-3", "80", "b|Juan|20123456783|I|C|"},
        {"P 1234", "94", "b|Juan|00000001234|I|P|"},
        // No number: no row read, whatever the type.
        {"", "80", "b|Juan|00000000000|I| |"},
    };
    for (const Caso &c : casos) {
        // The printer in memory is shared by the cases, so its record is emptied for index 1 below
        // to mean the second packet of this case.
        memoria.recibidos.clear();
        LlamadaFiscal l(QStringLiteral("HASAR"), QStringLiteral("SMH/P-715F"));
        l.comprobante(QStringLiteral("FC"), QStringLiteral("A"));
        l.datos[2] = QStringLiteral("01");
        l.datos[3] = QLatin1String(c.tipo);
        l.textos[2] = QStringLiteral("Juan");
        l.textos[7] = QLatin1String(c.identificador);
        ASSERT_TRUE(l(QStringLiteral("S")));
        EXPECT_TRUE(l(QStringLiteral("O")));
        // Stops the test before legibles()[1] is read from a list that is too short.
        ASSERT_GE(memoria.recibidos.size(), 2);
        EXPECT_TRUE(memoria.legibles()[1].startsWith(QLatin1String(c.paquete)))
            << memoria.legibles()[1].toStdString();
        l(QStringLiteral("P"));
    }
}

TMOX_MOTORES_DE_PRUEBA(ImpresoraDeLaTerminal);

} // namespace
