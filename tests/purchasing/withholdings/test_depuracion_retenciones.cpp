// The purge of the withholdings register on each engine: which rows the date, kind and deposit
// state choose, the rows of vouchers still open kept unless the user includes them, and a purge
// that fails keeping every row and its audit row out.

#include "ArchivoUsuarios.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CorreoSmtp.h"
#include "DepuracionRetenciones.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionRetenciones.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaEventos.h"
#include "clsConexion.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts from a register of five rows whose numbers end in 1 to 5, so a result reads as
// the list of last digits still there. The vouchers' balances sit in CTAPRO, under the same
// supplier, number and code as the rows.
class DepuracionRetencionesPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base set-up only returns from that function, so it is
        // asked about here before any row is inserted.
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cargo();
    }
    void cargo()
    {
        // Kind, number, date, deposited, annulled, voucher.
        fila("G", "000000000001", "2024-03-10", true, false, "000000000010");
        // Dated on the very limit the tests use, 31 March, while row 5 falls one day after it.
        // Together they show that the limit is inclusive.
        fila("G", "000000000002", "2024-03-31", false, false, "000000000011");
        fila("I", "000000000003", "2024-03-15", true, true, "000000000012");
        fila("I", "000000000004", "2024-03-20", false, false, "000000000013");
        fila("B", "000000000005", "2024-04-01", false, false, "000000000014");
        // Voucher 13 still owes 500; voucher 12 is paid.
        cuenta("000000000013", 500);
        // A balance of zero shows that having an account row does not make a voucher open.
        // Vouchers 10, 11 and 14 have no account row at all.
        cuenta("000000000012", 0);
    }
    void TearDown() override { EmpresaAuditada::TearDown(); }
    void fila(const char *tipo, const char *numero, const char *fecha, bool depositada,
              bool anulada, const char *cabeza)
    {
        // The two optional dates bring their own quotes, so that NULL can go in bare. The markers
        // follow the column order, not the parameter order: the date is %2 and the number %3.
        ejecuto(
            QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CABEZA,"
                           "CODCABEZA,FECDEP,FECANULACION,IMPRETEN) VALUES ('%1','0000042','%2',"
                           "'%3','%4','FP',%5,%6,10)")
                .arg(QLatin1String(tipo), QLatin1String(fecha), QLatin1String(numero),
                     QLatin1String(cabeza),
                     depositada ? QStringLiteral("'2024-04-05'") : QStringLiteral("NULL"),
                     anulada ? QStringLiteral("'2024-04-06'") : QStringLiteral("NULL")));
    }
    void cuenta(const char *cabeza, double saldo)
    {
        ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "SALDOML,SALDOME) VALUES ('0000042','%1','FP','000000000000','FP',"
                               "%2,0)")
                    .arg(QLatin1String(cabeza), QString::number(saldo)));
    }
    // Gives the last digit of each number left, in order. Numbers added to the fixture must differ
    // in that digit, or two rows would read the same.
    QStringList quedan()
    {
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT NRORETEN FROM RETENCIO ORDER BY NRORETEN"), {}, rst,
            ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        QStringList l;
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("NRORETEN")).right(1);
        return l;
    }
    // Without a row to read the count is -1, which cannot be taken for a true count of zero.
    int auditorias()
    {
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='RT'"), {}, rst,
            ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        return rst.Eof() ? -1 : rst.Fields(0).toInt();
    }
};

TEST_P(DepuracionRetencionesPrueba, KindDateAndDepositChooseTheRowsDeleted)
{
    // The expected lists show what the controls choose: "A" takes both deposit states, "C" the
    // deposited rows and "S" the others. For "S" up to 31 March, rows 2 and 4 go and 1, 3 and 5
    // stay.
    const struct
    {
        const char *tipo, *control;
        bool incluyoAbiertos;
        QStringList quedan;
    } casos[] = {
        // Every kind and state up to the date, the row dated on it and the annulled one too.
        {"", "A", true, {"5"}},
        {"", "A", false, {"4", "5"}},
        {"I", "C", true, {"1", "2", "4", "5"}},
        {"", "S", true, {"1", "3", "5"}},
        {"G", "A", false, {"3", "4", "5"}},
        // A kind typed as a condition is only a value that matches no row.
        {"G' OR '1'='1", "A", true, {"1", "2", "3", "4", "5"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.control);
        // The set-up has already loaded the rows and each case deletes some, so both tables are
        // emptied before loading again; otherwise the survivors would be there twice.
        ejecuto(QStringLiteral("DELETE FROM RETENCIO"));
        ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
        cargo();
        const DepuracionRetenciones::Pedido p{QLatin1String(c.tipo), QLatin1String(c.control),
                                              QDate(2024, 3, 31)};
        // The last argument is asked whether to cancel, and false lets the purge run to its end.
        EXPECT_TRUE(DepuracionRetenciones::Depuro(p, c.incluyoAbiertos, [] { return false; }));
        EXPECT_EQ(quedan(), c.quedan);
    }
}

TEST_P(DepuracionRetencionesPrueba, OnlyRowsOfVouchersStillOwingAreNamedInTheWarning)
{
    const DepuracionRetenciones::Pedido p{QString(), QStringLiteral("A"), QDate(2024, 3, 31)};
    // Row 3 is also within the date, but its voucher 12 owes nothing, so only row 4 is named:
    // kind, supplier and number, then the voucher's code and number.
    EXPECT_EQ(DepuracionRetenciones::RetencionesDeComprobantesAbiertos(p),
              QStringList{QStringLiteral("I 0000042 000000000004 - FP 000000000013")});
    // Among deposited rows only 1 and 3 are within the date. Row 4's voucher still owes, but that
    // row is not deposited and so is not a candidate.
    const DepuracionRetenciones::Pedido depositadas{QString(), QStringLiteral("C"),
                                                    QDate(2024, 3, 31)};
    EXPECT_TRUE(DepuracionRetenciones::RetencionesDeComprobantesAbiertos(depositadas).isEmpty());
}

TEST_P(DepuracionRetencionesPrueba, AFailedOrCancelledPurgeKeepsEveryRowAndNoAuditRow)
{
    const DepuracionRetenciones::Pedido p{QString(), QStringLiteral("A"), QDate(2024, 3, 31)};
    {
        // The audit row is the first statement, the deletion the second.
        ConexionQueFalla falla(*ConexionGestion, 2);
        // The failure comes once the audit row has been inserted, so finding no audit row below
        // proves that both statements are undone together.
        EXPECT_FALSE(DepuracionRetenciones::Depuro(p, true, [] { return false; }));
        // Tells the injected failure from a purge that returned false for some other reason.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(quedan(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(auditorias(), 0);
    EXPECT_FALSE(DepuracionRetenciones::Depuro(p, true, [] { return true; }));
    EXPECT_EQ(quedan(), (QStringList{"1", "2", "3", "4", "5"})) << "a cancel rolls it back";
    EXPECT_EQ(auditorias(), 0);
    // The same request succeeds afterwards, so the failure and the cancel left the connection
    // usable. The single audit row also proves that the count looks in the right place.
    EXPECT_TRUE(DepuracionRetenciones::Depuro(p, true, [] { return false; }));
    EXPECT_EQ(auditorias(), 1);
}

TEST_P(DepuracionRetencionesPrueba, TheWindowKeepsOpenVouchersRowsAndMailsOnlyAfterTheCommit)
{
    ConstantesInicio::CargoEventos();
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("COMPRAS");
    u.Email = QStringLiteral("compras@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // The transport is a local object installed by its address, so it has to be taken out before
    // the test returns.
    CorreoSmtp::Transporte transporte;
    Correo::instalarTransporte(&transporte);
    const ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI1710000000',") +
            RutinasBaseDatos::ComillasSQL(QStringLiteral("127.0.0.1:") +
                                          QString::number(servidor.puerto())) +
            QStringLiteral(")"));
    ejecuto(QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI1715120105','auditor@firma.com.ar')"));

    FRMDepuracionRetenciones v;
    v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2024, 3, 31));
    {
        // The deletion, after the window's read and the audit row (whose refusal stops
        // nothing).
        ConexionQueFalla falla(*ConexionGestion, 3);
        // The answers are queued before accepting because the window asks twice: whether to go on,
        // and whether to include the rows of open vouchers.
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.Acepto();
        EXPECT_TRUE(falla.fallo());
        // The list counts from zero, so this is the third statement. It confirms that the failure
        // fell on the register and not on an earlier statement.
        EXPECT_TRUE(falla.sentencias().at(2).contains(QLatin1String("RETENCIO")));
    }
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
    EXPECT_EQ(quedan().size(), 5);
    EXPECT_TRUE(servidor.recibidos().isEmpty()) << "a purge rolled back is announced to no one";

    // Forgets the dialogs of the failed run, so that the count and the positions below belong to
    // this run alone.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // No to the second question does not stop the purge: it goes on and leaves out the rows of
    // open vouchers.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_TRUE(dialogos.mostrados()[1].texto.contains(
        QStringLiteral("I 0000042 000000000004 - FP 000000000013")));
    EXPECT_TRUE(dialogos.mostrados()[1].texto.endsWith(QStringLiteral("\n\nDesea continuar ?")));
    // With No as the default, a hasty Enter keeps the rows.
    EXPECT_EQ(dialogos.mostrados()[1].porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(dialogos.mostrados()[2].texto, QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(quedan(), (QStringList{"4", "5"})) << "the open voucher's row is kept";
    // The wait runs the event loop until the message reaches the server, and the assertion
    // protects the index used next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.recibidos().size() == 1; }));
    EXPECT_TRUE(servidor.recibidos()[0][QStringLiteral("texto")].toString().contains(
        QStringLiteral("Hasta Fecha: 31/03/2024")));
    // The transport and the profile are shared beyond this test. A pointer left installed would
    // outlive the local object it points to.
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
}

TMOX_MOTORES_DE_PRUEBA(DepuracionRetencionesPrueba);

} // namespace
