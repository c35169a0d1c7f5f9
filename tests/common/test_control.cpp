// The control table: registering a voucher before printing, completing and deleting its row,
// on SQLite and on PostgreSQL.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselNumeracion.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Helpers shared by the tests, which read and write through ConexionGestion and so see the rows
// that the routines under test have just written.
class Control : public EmpresaDePrueba
{
protected:
    // Replaces the SI00106 row, so a test can call it repeatedly. The text is 67 blanks, the given
    // letter at position 68 counting from one, and a closing X that keeps a blank switch from
    // being the last character.
    void interruptor(const QString &posicion68)
    {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00106'"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00106',") +
                ConexionGestion->Comillas(QString(67, QLatin1Char(' ')) + posicion68 +
                                          QStringLiteral("X")) +
                QLatin1Char(')'));
    }

    // The voucher number is padded with blanks on both sides and the name holds an apostrophe, so
    // a registration also exercises trimming and quoting.
    QString registro(const QString &codigo = QStringLiteral("FA"),
                     const QDate &emision = QDate(2024, 3, 5))
    {
        return GraboControl(
            codigo, QStringLiteral("FACTURA A"), QStringLiteral("Facturacion Mayorista"), emision,
            QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral(" 000100000042 "),
            QStringLiteral("C001"), QStringLiteral("Cliente O'Brien"), 1234.5, -10.25);
    }

    int filas() { return FilasDe(*ConexionGestion, QStringLiteral("CONTROL")); }

    // The number goes into the condition unquoted, so it must be made of digits; 00000042 is then
    // compared as the number 42.
    Recordset fila(const QString &control)
    {
        return LecturaDe(*ConexionGestion,
                         QStringLiteral("SELECT * FROM CONTROL WHERE CONTROL=") + control);
    }
};

TEST_P(Control, RegistraElComprobanteYEntregaSuNumeroEnOchoCifras)
{
    ConexionGestion->AppUserLoggin = QStringLiteral("OPERADOR12");
    const QString control = registro();
    ASSERT_EQ(control.size(), 8);
    // Seven leading zeros out of eight characters mean a number below 10, as expected of a table
    // with no earlier rows.
    EXPECT_TRUE(control.startsWith(QStringLiteral("0000000")));
    Recordset rst = fila(control);
    ASSERT_FALSE(rst.Eof());
    // The ten characters of OPERADOR12 are stored as the first eight.
    EXPECT_EQ(rst.Texto(QStringLiteral("USUARIO")), QStringLiteral("OPERADOR"));
    EXPECT_EQ(rst.Texto(QStringLiteral("COMPROBANTE")), QStringLiteral("000100000042"));
    EXPECT_EQ(rst.Texto(QStringLiteral("RAZONSOCIAL")), QStringLiteral("Cliente O'Brien"));
    EXPECT_EQ(rst.Texto(QStringLiteral("OPCION")), QStringLiteral("Facturacion Mayorista"));
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("TOTALML")).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("TOTALME")).toDouble(), -10.25);
    EXPECT_EQ(rst.Fields(QStringLiteral("FECHAEMISION")).toDate(), QDate(2024, 3, 5));
    EXPECT_FALSE(rst.Texto(QStringLiteral("FECHA")).isEmpty());
    EXPECT_LE(rst.Texto(QStringLiteral("COMPUTADORA")).size(), 15);

    // Numbers padded to the same width compare as text in numeric order, so the second
    // registration must be the greater one.
    EXPECT_TRUE(registro(QStringLiteral("FB"), QDate()) > control);
    EXPECT_TRUE(
        fila(QString::number(control.toInt() + 1)).Fields(QStringLiteral("FECHAEMISION")).isNull())
        << "no issue date is stored as NULL";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Control, ElNumeroEsElDeLaFilaPropiaAunqueOtraCoincidaEnMomentoUsuarioYCodigo)
{
    // Another workstation's row of the same second, user and code, with a lower number, and
    // one of a later moment with a higher number: neither is ours.
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    const QString ahora =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Row 40 shares its user and code with the coming registration, and its moment too if the
    // second has not turned. A lookup by those three columns could answer 40.
    ejecuto(QStringLiteral("INSERT INTO CONTROL (CONTROL,FECHA,USUARIO,CODIGO) VALUES (40,'") +
            ahora + QStringLiteral("','ANA','FA')"));
    // On PostgreSQL an insert with an explicit number does not move the sequence, so it is set to
    // 41 by hand. On the other engine, inserting row 41 moves the counter.
    if (base->motor() == MotorDePrueba::Postgres)
        ejecuto(QStringLiteral("SELECT SETVAL(PG_GET_SERIAL_SEQUENCE('control','control'),41)"));
    else
        ejecuto(QStringLiteral("INSERT INTO CONTROL (CONTROL,CODIGO) VALUES (41,'XX')"));
    // The counter stays past 41 after the delete, so the next registration gets 42 although 40 is
    // the highest number left.
    ejecuto(QStringLiteral("DELETE FROM CONTROL WHERE CONTROL=41"));
    EXPECT_EQ(registro(), QStringLiteral("00000042"));

    // A row written meanwhile through another connection does not change our answer either.
    ConexionGestionData->Execute(
        QStringLiteral("INSERT INTO CONTROL (FECHA,USUARIO,CODIGO) VALUES ('") + ahora +
        QStringLiteral("','ANA','FA')"));
    // The other connection's row took 43, so this registration must answer 44.
    EXPECT_EQ(registro(), QStringLiteral("00000044"));
}

TEST_P(Control, CompletaYBorraPorSuNumero)
{
    const QString control = registro();
    ASSERT_FALSE(control.isEmpty());
    EXPECT_TRUE(
        ActualizoControl(control, QStringLiteral("000100000150"), QStringLiteral("000100000157")));
    Recordset rst = fila(control);
    // HASTA keeps the last eight characters of the closing number, 000100000157 giving 00000157,
    // while COMPROBANTE is replaced by the whole twelve.
    EXPECT_EQ(rst.Texto(QStringLiteral("HASTA")), QStringLiteral("00000157"));
    EXPECT_EQ(rst.Texto(QStringLiteral("COMPROBANTE")), QStringLiteral("000100000150"));

    EXPECT_TRUE(BorroControl(control));
    EXPECT_EQ(filas(), 0);
}

TEST_P(Control, CompletarUnNumeroQueYaNoEstaLoDiceYNoEsUnExito)
{
    const QString control = registro();
    ASSERT_FALSE(control.isEmpty());
    ASSERT_TRUE(BorroControl(control));
    // Forgets the dialogs shown so far, so the count below belongs to the completion alone.
    dialogos.olvido();
    EXPECT_FALSE(ActualizoControl(control, QStringLiteral("1"), QStringLiteral("2")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("El registro ya no existe"));
    // Completing a deleted number must not bring its row back.
    EXPECT_EQ(filas(), 0);
}

TEST_P(Control, ElInterruptorNoApagaLaTablaSalvoConN)
{
    interruptor(QStringLiteral(" "));
    EXPECT_FALSE(registro().isEmpty()) << "a blank switch keeps the table on";
    interruptor(QStringLiteral("N"));
    EXPECT_TRUE(registro().isEmpty());
    // The one row is from the registration under the blank switch; the one under N wrote nothing.
    EXPECT_EQ(filas(), 1);
    // With the switch still at N, a registration yields an empty number. Completing or deleting
    // with a blank or null number therefore succeeds and leaves the existing row alone.
    EXPECT_TRUE(ActualizoControl(QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_TRUE(BorroControl(QString()));
    EXPECT_EQ(filas(), 1);
}

TEST_P(Control, UnaFallaSeMuestraYNoEntregaNumero)
{
    // Without the table both the registration and the deletion fail in the database.
    ejecuto(QStringLiteral("DROP TABLE CONTROL"));
    EXPECT_TRUE(registro().isEmpty());
    EXPECT_FALSE(BorroControl(QStringLiteral("00000042")));
    // Each failure is shown under its title (the offer of the error mail follows it).
    const QStringList titulos = dialogos.titulos();
    ASSERT_FALSE(titulos.isEmpty());
    EXPECT_EQ(titulos.first(), QStringLiteral("Control"));
    EXPECT_TRUE(titulos.contains(QStringLiteral("Eliminando Control")));
    EXPECT_TRUE(finales.isEmpty());
}

// A voucher posted in one transaction: its number taken, its control row written and
// completed. Answers whether it was posted.
bool posteoComprobante()
{
    RutinasBaseDatos::ManejoTransaccion(*ConexionGestion, QStringLiteral("B"), true);
    QString clave = QStringLiteral("SI091FC0001A");
    int casilla = 1;
    // An empty number means that none could be taken. The control row is then skipped, control
    // stays empty and the posting is rolled back.
    const QString numero = ObtengoProximoNumero(clave, casilla, 0);
    QString control;
    if (!numero.isEmpty())
        control =
            GraboControl(QStringLiteral("FA"), QStringLiteral("FACTURA A"),
                         QStringLiteral("Facturacion"), QDate(2024, 3, 5), QStringLiteral("FC"),
                         QStringLiteral("A"), QStringLiteral("0001") + numero,
                         QStringLiteral("C001"), QStringLiteral("Cliente"), 100, 0);
    // The same number goes in twice, as 0001 plus number and as the bare number. This gives the
    // relation between COMPROBANTE and HASTA that the invariant below checks.
    const bool bien =
        !control.isEmpty() && ActualizoControl(control, QStringLiteral("0001") + numero, numero);
    RutinasBaseDatos::ManejoTransaccion(*ConexionGestion,
                                        bien ? QStringLiteral("C") : QStringLiteral("R"), true);
    return bien;
}

TEST_P(Control, UnPosteoQueFallaNoDejaFilasAMedioEscribir)
{
    // The voucher rows agree after every posting: a number taken has its control row, complete,
    // and a control row has its number; nothing of a posting that failed stays.
    const auto verificoInvariante = [&](int posteados) {
        // The first eight characters of the numbering row hold the last number taken; a missing
        // row counts as zero postings.
        const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A"));
        const int ultimo = f.isEmpty() ? 0 : f.left(8).trimmed().toInt();
        EXPECT_EQ(ultimo, posteados);
        EXPECT_EQ(filas(), posteados);
        // Counts the rows that were registered but not completed, or completed with numbers that
        // disagree: 000100000001 agrees with 00000001.
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM CONTROL WHERE HASTA IS NULL OR "
                                          "COMPROBANTE <> ") +
                               ConexionGestion->Concatenar(QStringLiteral("'0001'"),
                                                           QStringLiteral("HASTA"))),
                  0)
            << "a control row left incomplete";
        EXPECT_EQ(
            CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(DISTINCT HASTA) FROM CONTROL")),
            posteados)
            << "one row per number";
    };
    QStringList sentencias;
    {
        // Position 0 matches no statement, as the loop below counts from 1. This run succeeds and
        // records the statements of one posting.
        ConexionQueFalla ninguna(*ConexionGestion, 0);
        ASSERT_TRUE(posteoComprobante());
        sentencias = ninguna.sentencias();
    }
    verificoInvariante(1);
    int posteados = 1;
    // Repeats the posting with its nth statement failing, so a failure is tried at each write of
    // the recorded sequence.
    for (int n = 1; n <= sentencias.size(); ++n) {
        const QString &s = sentencias[n - 1];
        // A failed read ends the program: only the writes are failed here.
        if (s.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(s.toStdString());
        dialogos.olvido();
        bool posteado = false;
        {
            // The block ends the simulated failure before the invariant is read through the same
            // connection.
            ConexionQueFalla falla(*ConexionGestion, n);
            posteado = posteoComprobante();
            // Proves that the posting really reached statement n; otherwise the round would pass
            // without testing a failure.
            EXPECT_TRUE(falla.fallo());
        }
        if (posteado)
            ++posteados; // the numbering takes the number again after a write that failed
        verificoInvariante(posteados);
        // Whether committed or rolled back, a posting must close its transaction, or the next
        // round would start inside it.
        EXPECT_FALSE(ConexionGestion->EnTransaccion());
        EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the failure was shown";
    }
    EXPECT_LT(posteados, sentencias.size()) << "some postings failed and left nothing";
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(Control);

} // namespace
