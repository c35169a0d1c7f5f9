// Voucher numbering: taking, giving back and raising numbers, key resolution per kind, and two
// workstations drawing from one row at once; on SQLite and on PostgreSQL.

#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "RutinasDorselNumeracion.h"
#include "TablasFilas.h"

#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Runs the numbering routines against rows of TABLAS and reads each row back to see what was
// stored. A test seeds a row with fila, takes, returns or raises a number, then checks the text
// through funcion. That text is a run of eight-character counters: slot n starts at character (n -
// 1) * 8 and holds the last number issued, so a take answers the stored value plus one. General
// data and the delivery-note letter live outside the table and are shared by the tests, so they
// are reset around or within them.
class Numeracion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        LimpioDatosGenerales();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the general data are cleared while the base fixture still
        // stands, so values such as the shared-numbering flag don't reach the next test.
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }
    void fila(const QString &clave, const QString &funcion)
    {
        // Writes the row directly, without the numbering routines, so a test can start from texts
        // those would not leave behind, such as a seven-digit counter.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }
    QString funcion(const QString &clave) { return RutinasPemrin::LeoFuncionTablas(clave); }
    // ObtengoProximoNumero rewrites the key and the slot it is given. Both are copies here, so
    // tests that check the resolved key or slot call the routine directly.
    QString tomo(QString clave, int casilla = 1) { return ObtengoProximoNumero(clave, casilla, 0); }
};

TEST_P(Numeracion, TomaElSiguienteDeSuCasilla)
{
    QString clave = QStringLiteral("SI091FC0001A");
    int casilla = 2;
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000001"));
    // The 24 characters are slots 1 to 3: eight blanks, the number just taken in slot 2, eight
    // blanks.
    EXPECT_EQ(funcion(clave).left(24), QStringLiteral("        00000001        "))
        << "a new row: the slot taken, blanks elsewhere";
    EXPECT_EQ(tomo(clave, 2), QStringLiteral("00000002"));
    EXPECT_EQ(tomo(clave, 1), QStringLiteral("00000001")) << "a blank slot counts as 0";

    // A slot outside the valid range is turned into 1 and handed back through the reference. Slot
    // 1 has already given 00000001, so asking for slot 10 gives 00000002.
    casilla = 10;
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000002"));
    EXPECT_EQ(casilla, 1);
    casilla = 0;
    ObtengoProximoNumero(clave, casilla, 0);
    EXPECT_EQ(casilla, 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Numeracion, UnContadorAgotadoNoVuelveACero)
{
    // The next value, 100000000, needs nine digits. The take must answer empty, leave the row as
    // it was and show one critical dialog.
    fila(QStringLiteral("SI091FC0001B"), QStringLiteral("99999999"));
    EXPECT_TRUE(tomo(QStringLiteral("SI091FC0001B")).isEmpty());
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001B")).left(8), QStringLiteral("99999999"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().icono, Dialogos::Icono::Critico);
}

// Worked cases: 0000003 is one digit short but reads as 3 and gives 4; 0000001A is no number and
// counts as 0, giving 1; 00000007AB becomes 00000008AB because the text after the slot is kept.
// Asking slot 3 of a row that holds only slot 1 fills slot 2 with blanks.
TEST_P(Numeracion, CadaCasillaDaElSiguienteComoSeaQueEsteEscrita)
{
    // A missing row and a slot of eight digits are taken by one statement; anything else is read
    // first: each way gives the number and the row that the counters' rules give.
    const struct
    {
        const char *funcion; // no row when null
        int casilla;
        const char *numero;
        const char *queda;
    } casos[] = {
        {nullptr, 1, "00000001", "00000001"},
        {nullptr, 3, "00000001", "                00000001"},
        {"00000041", 1, "00000042", "00000042"},
        {"00000000", 1, "00000001", "00000001"},
        {"99999998", 1, "99999999", "99999999"},
        {"0000000100000009", 2, "00000010", "0000000100000010"},
        {"00000007AB", 1, "00000008", "00000008AB"},
        {"0000003", 1, "00000004", "00000004"},
        {"0000001A", 1, "00000001", "00000001"},
        {"-0000003", 1, "00000002", "00000002"},
        {"00000005   ", 1, "00000006", "00000006"},
        {"00000005", 3, "00000001", "00000005        00000001"},
        {"  000012", 1, "00000013", "00000013"},
    };
    int n = 0;
    for (const auto &c : casos) {
        // The case number goes into the branch digits, SI091FC0001A for the first, so each case
        // has a row of its own.
        const QString clave = QStringLiteral("SI091FC%1A").arg(++n, 4, 10, QLatin1Char('0'));
        if (c.funcion)
            fila(clave, QLatin1String(c.funcion));
        EXPECT_EQ(tomo(clave, c.casilla), QLatin1String(c.numero)) << n;
        // Rows are stored padded to 100 characters. Comparing the full width also proves that
        // nothing outside the slot changed.
        EXPECT_EQ(funcion(clave), QString(QLatin1String(c.queda)).leftJustified(100)) << n;
        // The row as the first take left it is raised where it lies by the next one.
        const int siguiente = QString::fromLatin1(c.numero).toInt() + 1;
        // The case that reaches 99999999 stops here: another take would open the exhausted-counter
        // dialog and break the final check that none was shown.
        if (siguiente <= 99999999) {
            EXPECT_EQ(tomo(clave, c.casilla),
                      QStringLiteral("%1").arg(siguiente, 8, 10, QLatin1Char('0')))
                << n;
        }
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Numeracion, CadaTipoResuelveSuClave)
{
    // Notes numbered with the invoices.
    GraboDatosGenerales(QStringLiteral("06"), QString(59, QLatin1Char(' ')) + QStringLiteral("S"));
    fila(QStringLiteral("SI091FC0001A"), QStringLiteral("00000041"));
    QString clave = QStringLiteral("SI091NC0001A");
    int casilla = 1;
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000042"));
    // The key comes back naming the row really used, so a caller that goes on with it stays on the
    // same counter.
    EXPECT_EQ(clave, QStringLiteral("SI091FC0001A"));
    // A form that numbers this note apart, whatever the company keeps, takes the note's row.
    DatosGenerales.VariosUnica = QStringLiteral("N");
    fila(QStringLiteral("SI091NC0001A"), QStringLiteral("00000005"));
    clave = QStringLiteral("SI091NC0001A");
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000006"));
    EXPECT_EQ(clave, QStringLiteral("SI091NC0001A"));
    DatosGenerales.VariosUnica = DatosGenerales.VariosUnicaDefecto;

    // A certificate kind with neither its row nor the branch's: the company's one numbering,
    // created when missing.
    clave = QStringLiteral("SI091CI0003A");
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000001"));
    EXPECT_EQ(clave, QStringLiteral("SI091CU0000"));

    // A supplier voucher with no numbering takes no number and creates nothing.
    clave = QStringLiteral("SI091CP0005A");
    EXPECT_TRUE(ObtengoProximoNumero(clave, casilla, 0).isEmpty());
    // A missing row reads as empty, while a created one reads as blanks, so these checks prove
    // that neither row was inserted.
    EXPECT_TRUE(funcion(QStringLiteral("SI091CP0005")).isEmpty());
    EXPECT_TRUE(funcion(QStringLiteral("SI091FP0005")).isEmpty());

    // Receipts carry no letter; delivery notes the company's delivery-note letter.
    clave = QStringLiteral("SI091RC0001X");
    ObtengoProximoNumero(clave, casilla, 0);
    EXPECT_EQ(clave, QStringLiteral("SI091RC0001"));
    fila(QStringLiteral("SI091RE0001R"), QStringLiteral("00000007"));
    // The letter must be set before the take, since the key below comes without one. Getting
    // 00000008 shows that the row ending in R, holding 7, was used.
    LetraRemito = ObtengoLetraRemito();
    EXPECT_EQ(LetraRemito, QStringLiteral("R"));
    clave = QStringLiteral("SI091RE0001");
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000008"));
    LetraRemito.clear();
    // Company-wide kinds fall back to branch 0000.
    fila(QStringLiteral("SI091OI0000"), QStringLiteral("00000010"));
    clave = QStringLiteral("SI091OI0004");
    EXPECT_EQ(ObtengoProximoNumero(clave, casilla, 0), QStringLiteral("00000011"));
}

TEST_P(Numeracion, DevolverYSubirSoloCuandoCorresponde)
{
    const QString clave = QStringLiteral("SI091FC0001A");
    fila(clave, QStringLiteral("00000043"));
    QString k = clave;
    // The number carries the branch in its first four digits: 0001 and 00000042. The counter is at
    // 43, so 42 is refused; returning 43 lowers it to 42, and the next take would issue 43 again.
    DevuelvoNumero(k, 1, QStringLiteral("000100000042"), 0);
    EXPECT_EQ(funcion(clave).left(8), QStringLiteral("00000043")) << "not the last one issued";
    DevuelvoNumero(k, 1, QStringLiteral("000100000043"), 0);
    EXPECT_EQ(funcion(clave).left(8), QStringLiteral("00000042"));

    fila(QStringLiteral("SI091FC0002A"), QStringLiteral("00000000"));
    k = QStringLiteral("SI091FC0002A");
    // Here the number equals the counter, but a counter at zero is not lowered.
    DevuelvoNumero(k, 1, QStringLiteral("00000000"), 0);
    EXPECT_EQ(funcion(k).left(8), QStringLiteral("00000000"));

    fila(QStringLiteral("SI091FC0003A"), QStringLiteral("00000119"));
    k = QStringLiteral("SI091FC0003A");
    // Raising only goes upwards: 119 becomes 120, and the later 100 leaves 120 in place.
    ActualizoNumeroMayor(k, 1, QStringLiteral("00000120"), QStringLiteral("00000118"), 0);
    EXPECT_EQ(funcion(k).left(8), QStringLiteral("00000120"));
    ActualizoNumeroMayor(k, 1, QStringLiteral("00000100"), QStringLiteral("00000110"), 0);
    EXPECT_EQ(funcion(k).left(8), QStringLiteral("00000120"));
    // A number given in another width is written as the counters hold it, eight digits, and
    // the other counters of the row stay where they are.
    ejecuto(
        QStringLiteral("UPDATE TABLAS SET FUNCION='0000011900000007' WHERE CLAVE='SI091FC0003A'"));
    ActualizoNumeroMayor(k, 1, QStringLiteral("125"), QStringLiteral("00000009"), 0);
    EXPECT_EQ(funcion(k).left(16), QStringLiteral("0000012500000007"));
    k = QStringLiteral("SI091FC0009A");
    ActualizoNumeroMayor(k, 1, QStringLiteral("00000005"), QStringLiteral("00000001"), 0);
    EXPECT_TRUE(funcion(k).isEmpty()) << "a missing row is not created";
}

TEST_P(Numeracion, EnDosPasosYProximosDeUnaSucursal)
{
    Recordset rst;
    int casilla = 3;
    EXPECT_EQ(LeoProximoNumero(QStringLiteral("SI091FC0001B"), casilla, rst),
              QStringLiteral("00000001"));
    // rst carries the row from the read to the write, so LeoProximoNumero has to come first. The
    // number written need not be the one read: 1 was offered and 5 is stored, in slot 3 at
    // character 16.
    EXPECT_TRUE(GraboProximoNumero(QStringLiteral("00000005"), casilla, 1, rst));
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001B")).mid(16, 8), QStringLiteral("00000005"));

    fila(QStringLiteral("SI091FC0001C"), QStringLiteral("00000009"));
    // The A or C line finds 9 in the C row and shows 10. B shows 1 although its slot 3 holds 5,
    // because slot 1 is still blank.
    EXPECT_EQ(MuestroProximosNumeros(QStringLiteral("0001")),
              (QStringList{QStringLiteral("Comprobantes A o C: 00000010"),
                           QStringLiteral("Comprobantes B       : 00000001"),
                           QStringLiteral("Comprobantes E       : 00000001")}));

    // The flag is the 36th character of the branch's row. Branch 0002 has no row and so answers
    // false.
    fila(QStringLiteral("SI2610001"), QString(35, QLatin1Char(' ')) + QStringLiteral("S"));
    EXPECT_TRUE(VerificoSucursalElectronica(QStringLiteral("0001"), QStringLiteral("C")));
    EXPECT_TRUE(VerificoSucursalElectronica(QStringLiteral("0001"), QStringLiteral("E")));
    EXPECT_FALSE(VerificoSucursalElectronica(QStringLiteral("0001"), QStringLiteral("A")));
    EXPECT_FALSE(VerificoSucursalElectronica(QStringLiteral("0002"), QStringLiteral("C")));

    fila(QStringLiteral("SI00104"), QStringLiteral("RI"));
    fila(QStringLiteral("SI021CRI"), QString(15, QLatin1Char(' ')) + QStringLiteral("01"));
    EXPECT_EQ(ObtengoLetraEmpresa(), QStringLiteral("R"));
    EXPECT_EQ(ObtengoLetraRemito(), QStringLiteral("X"));
}

TEST_P(Numeracion, DosTerminalesNuncaRecibenElMismoNumero)
{
    const QString clave = QStringLiteral("SI091FC0001A");
    // The row exists before the processes start, so they compete over raising one counter and not
    // over creating it.
    fila(clave, QString());
    constexpr int kPorTerminal = 1000;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    // Both processes are started before either is waited for; waiting inside the first loop would
    // run them one after the other.
    std::array<QProcess, 2> terminales;
    for (QProcess &p : terminales)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("tomador_de_numeros")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), clave, QString::number(kPorTerminal)});
    QList<int> numeros;
    for (QProcess &p : terminales) {
        ASSERT_TRUE(p.waitForFinished(300000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QByteArray &linea : p.readAllStandardOutput().split('\n'))
            if (!linea.isEmpty())
                numeros << linea.toInt();
    }
    // Stops the test on a wrong count, before the minimum and maximum are dereferenced. 2000
    // distinct numbers from 1 to 2000 leave no room for a repeat or a gap.
    ASSERT_EQ(numeros.size(), 2 * kPorTerminal);
    const QSet<int> distintos(numeros.begin(), numeros.end());
    EXPECT_EQ(distintos.size(), 2 * kPorTerminal);
    EXPECT_EQ(*std::min_element(numeros.begin(), numeros.end()), 1);
    EXPECT_EQ(*std::max_element(numeros.begin(), numeros.end()), 2 * kPorTerminal);
    EXPECT_EQ(funcion(clave).left(8), QStringLiteral("00002000"));
}

// TEST_P bodies run only once the suite is instantiated with its parameters, here the database
// engines.
TMOX_MOTORES_DE_PRUEBA(Numeracion);

} // namespace
