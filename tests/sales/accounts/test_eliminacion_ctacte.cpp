// Deleting and annulling a customer voucher apart from the window, on each engine: the
// refusals that write nothing, the ledger and voucher rows removed or annulled with the balance
// of the head they belong to, a receipt's generated vouchers but for an authorised electronic
// one, and the goods voucher undone: serial numbers, order quantities and its serial history.

#include "Auditoria.h"
#include "AvisosDePrueba.h"
#include "ConexionQueFalla.h"
#include "CtaCteDePrueba.h"
#include "EliminacionCtaCte.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>

#include <functional>
#include <utility>

namespace {

using namespace CtaCteClientes;
using CtaCteClientes::FilaLista;

// Seeds a customer's ledger and voucher rows, has Elimina remove or annul one of them, and counts
// what is left in the tables. A case usually goes through libro and comprobanteDe to write the
// rows, fila to read the chosen one into a session, a queued dialog answer, and then Elimina with
// mode "E" to delete or "A" to annul. Annulled rows stay with FECANULACION set, so many checks
// count on that column. The cases of a loop share one database and most counts have no filter,
// which is why the tables are emptied at the end of an iteration.
class EliminacionCtaCtePrueba : public CtaCteDePrueba
{
public:
    // What the cases of a table prepare with.
    using CtaCteDePrueba::comprobanteDe;
    using CtaCteDePrueba::libro;
    using EmpresaDePrueba::filaTablas;

protected:
    // The base prepares the connection and tables first, since the lines below already write to
    // them.
    void SetUp() override
    {
        CtaCteDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked about here. Without this the statements below would run with no usable
        // connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Clears the key before it is written below, so that the settings of FS are the ones given
        // here and not a row already present.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI121FS')"));
        // FS moves stock; NS is a credit note that does.
        filaTablas(QStringLiteral("SI121FS"), filaCodificada({{1, "FC"}, {16, "FC"}, {22, "S"}}));
        // The two codes differ in columns 1 and 16, FC against NC. Column 22 is "S" in both and is
        // what the goods cases rely on.
        filaTablas(QStringLiteral("SI121NS"), filaCodificada({{1, "NC"}, {16, "NC"}, {22, "S"}}));
        // Successful removals are checked through their AUDITA row and refused ones through its
        // absence, so auditing has to be on for either check to mean anything. Both switches are
        // globals that outlive the test object.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
    }
    // GoogleTest calls this even when SetUp was skipped or failed, so it only assigns fixed values
    // and needs nothing from SetUp. The globals go back before the base takes its own part down.
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        DatosGenerales.HistorialSerie.clear();
        ControlDeClaves = false;
        CtaCteDePrueba::TearDown();
    }
    // The ledger row of the list read into the session as the menu reads it (the fixture's
    // heads are of code FA).
    FilaLista fila(const char *cabeza, const char *aplicado, const char *codCabeza,
                   const char *codAplicado, SesionCtaCteClientes &s)
    {
        // The customer is fixed because the cases seed nothing but 0000001. An applied number of
        // twelve zeros means the head's own row, and any other number means a voucher applied to
        // that head.
        FilaLista f;
        f.cliente = QStringLiteral("0000001");
        f.cabeza = QString::fromLatin1(cabeza);
        f.codCabeza = QString::fromLatin1(codCabeza);
        f.aplicado = QString::fromLatin1(aplicado);
        f.codAplicado = QString::fromLatin1(codAplicado);
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // A row that was not read marks the test as failed but still comes back to the caller.
        EXPECT_TRUE(s.LeoMovimiento(f));
        return f;
    }
    // Gives the first field of the first row. With no row it gives an invalid QVariant, which
    // reads as 0 or as an empty string, so a check against 0 does not by itself prove that the row
    // exists.
    QVariant leo(const QString &sentencia)
    {
        Recordset rst;
        // The cursor type and location come from the connection, so the same helper serves
        // whichever engine the test runs on.
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            sentencia, {}, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        return rst.Eof() ? QVariant() : rst.Fields(0);
    }
    // The condition is glued on as it comes, so it must start with a space and WHERE. Without one
    // the count includes annulled rows too.
    int filas(const char *tabla, const char *donde = "")
    {
        return leo(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla) +
                   QLatin1String(donde))
            .toInt();
    }
};

// Covers three ways out before the first write: an applied receipt, a deposited value and a No
// from the user. Afterwards the voucher must still be there, no ledger row may be annulled and no
// audit row may exist.
TEST_P(EliminacionCtaCtePrueba, ARefusalWritesNothing)
{
    struct Caso
    {
        const char *nombre;
        const char *modo;
        // The table's lambdas capture nothing and get the fixture as an argument. A generated test
        // class cannot reach protected members through a reference to its base, which is why the
        // fixture republishes those helpers as public.
        std::function<void(EliminacionCtaCtePrueba &)> preparo;
        const char *mensaje; // the last one shown
    };
    const Caso casos[] = {
        {"a voucher with a receipt applied to it", "E",
         [](EliminacionCtaCtePrueba &p) {
             // A second ledger row under the same head, with its own number in the applied column,
             // is what makes the invoice count as having applications.
             p.libro("0000001", "000100000001", "000100000009", "RB", 60, 0);
         },
         "El comprobante tiene aplicaciones. Primero elimine las aplicaciones."},
        {"a born-settled voucher whose value was deposited", "A",
         [](EliminacionCtaCtePrueba &p) {
             // The key ends in 99, the purchase condition that the next statement gives the
             // voucher. Column 31 set to "S" belongs to the setup that leads to the check of
             // deposited values.
             p.filaTablas(QStringLiteral("SI08199"), filaCodificada({{1, "Contado"}, {31, "S"}}));
             p.ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CONDCOMPRA='99'"));
             // The value is tied to the invoice by code and by the two halves of its number: CASA
             // 0001 and NUMERO 00000001 make 000100000001. CDE 'D' is the state that refuses; the
             // same row with 'C' gets past the check in the test with the concurrent change.
             p.ejecuto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CODIGO,"
                                      "NUMERO,COPORIGEN,CTAORIGEN,CASA,CDE) VALUES ('CH','0001',"
                                      "'00000055','FA','00000001','C','0000001','0001','D')"));
         },
         "Hay valores depositados o entregados para este comprobante, Imposible dar de baja el "
         "comprobante."},
        {"No to the confirmation",
         "E",
         {},
         "                      !!! ATENCION !!!\n\nAl eliminar el Comprobante se borrarán "
         "automáticamente todos los movimientos de dicho comprobante.\n\nConfirma la "
         "eliminación ?."},
    };
    // The invoice is seeded before the case's own preparation because that preparation may update
    // the voucher row, and an UPDATE on an empty table would change nothing without saying so.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
        comprobanteDe("0000001", "000100000001", "FA", 100);
        // The case that answers No has no preparation, and calling an empty std::function throws.
        if (k.preparo)
            k.preparo(*this);
        // A new session for each case keeps what was read for the previous voucher from reaching
        // this one.
        SesionCtaCteClientes s;
        const FilaLista f = fila("000100000001", "000000000000", "FA", "FA", s);
        // Forgets the messages recorded so far, so that the last one read below comes from this
        // call to Elimina.
        dialogos.olvido();
        // The No decides only the third case. The other two are refused for their own reason, and
        // the message expected there is that reason, not the question.
        dialogos.respondo(Dialogos::Respuesta::No);
        EXPECT_FALSE(Elimina(s, f, QString::fromLatin1(k.modo)));
        const auto m = dialogos.mostrados();
        // Stops here when nothing was shown, since last() on an empty list is not allowed.
        ASSERT_FALSE(m.isEmpty());
        // The expected texts contain accented letters, so they are decoded as UTF-8, unlike the
        // plain ASCII codes that go through fromLatin1.
        EXPECT_EQ(m.last().texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(filas("CTACLICOMP"), 1);
        // Compared with the full count and not with 1, because the first case has two ledger rows,
        // invoice and receipt, and the others have one.
        EXPECT_EQ(filas("CTACLI", " WHERE FECANULACION IS NULL"), filas("CTACLI"));
        EXPECT_EQ(filas("AUDITA"), 0);
        for (const char *t : {"CTACLI", "CTACLICOMP", "VALOR"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Drops an answer that a refusal before the question left in the queue, so that it cannot
        // answer the next case's dialog.
        dialogos.sinRespuestas();
    }
}

// The fixture's answers, with another workstation's change made while the confirmation is
// open.
class ConfirmacionConCambio final : public Dialogos::Interfaz
{
public:
    // Installs itself as the dialog handler on construction and holds the fixture's handler by
    // reference, so that one must outlive it. The handler is registered by address, so this object
    // has to stay in its scope during the call under test.
    ConfirmacionConCambio(DialogosDePrueba &respuestas, std::function<void()> cambio)
        : m_respuestas(respuestas), m_cambio(std::move(cambio))
    {
        Dialogos::instalar(this);
    }
    // Puts the fixture's handler back at the end of the scope, also when an assertion leaves it
    // early. Otherwise the next dialog would go to a destroyed object.
    ~ConfirmacionConCambio() override { Dialogos::instalar(&m_respuestas); }
    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &mensaje) override
    {
        // Matches only the common start of the question, so one condition serves both deleting and
        // annulling. The exchange empties m_cambio before the change runs, so the change happens
        // once even if the question is shown again.
        if (mensaje.texto.contains(QStringLiteral("Confirma la")) && m_cambio)
            std::exchange(m_cambio, {})();
        // The answer is given after the change, so when Elimina receives it the other
        // workstation's rows are already in the database. The message is also recorded by the
        // fixture's handler, where the test later looks for it.
        return m_respuestas.mostrar(mensaje);
    }
    // This and the other choosers forward unchanged. Only the confirmation is of interest here,
    // and queued answers keep working as without the wrapper.
    std::optional<QString> elegirCarpeta(const QString &titulo, const QString &inicial) override
    {
        return m_respuestas.elegirCarpeta(titulo, inicial);
    }
    std::optional<QString> elegirArchivo(const Dialogos::Eleccion &eleccion) override
    {
        return m_respuestas.elegirArchivo(eleccion);
    }
    std::optional<QColor> elegirColor(const QColor &inicial) override
    {
        return m_respuestas.elegirColor(inicial);
    }
    std::optional<QFont> elegirFuente(const QFont &inicial) override
    {
        return m_respuestas.elegirFuente(inicial);
    }

private:
    // Not owned: the destructor hands this same object back as the installed handler.
    DialogosDePrueba &m_respuestas;
    // Empty once the change has been made.
    std::function<void()> m_cambio;
};

// The voucher can be removed when Elimina starts, and the user answers Yes. Only a check made
// after the answer can therefore refuse, and a version that checked just once before asking would
// fail here.
TEST_P(EliminacionCtaCtePrueba, AChangeMadeElsewhereWhileTheConfirmationIsOpenStillRefusesIt)
{
    struct Caso
    {
        const char *nombre;
        const char *modo;
        // preparo may be empty, but cambio is called without a test, so a new case must supply
        // one.
        std::function<void(EliminacionCtaCtePrueba &)> preparo, cambio;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"a receipt applied meanwhile",
         "E",
         {},
         [](EliminacionCtaCtePrueba &p) {
             // The same receipt row as in the plain refusal test, but written while the question
             // is on screen.
             p.libro("0000001", "000100000001", "000100000009", "RB", 60, 0);
         },
         "El comprobante tiene aplicaciones. Primero elimine las aplicaciones."},
        {"its value deposited meanwhile", "A",
         [](EliminacionCtaCtePrueba &p) {
             p.filaTablas(QStringLiteral("SI08199"), filaCodificada({{1, "Contado"}, {31, "S"}}));
             p.ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CONDCOMPRA='99'"));
             // Starts with CDE 'C', which lets the first check pass. The change then sets it to
             // 'D', the state that refuses.
             p.ejecuto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CODIGO,"
                                      "NUMERO,COPORIGEN,CTAORIGEN,CASA,CDE) VALUES ('CH','0001',"
                                      "'00000055','FA','00000001','C','0000001','0001','C')"));
         },
         [](EliminacionCtaCtePrueba &p) { p.ejecuto(QStringLiteral("UPDATE VALOR SET CDE='D'")); },
         "Hay valores depositados o entregados para este comprobante, Imposible dar de baja el "
         "comprobante."},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
        comprobanteDe("0000001", "000100000001", "FA", 100);
        if (k.preparo)
            k.preparo(*this);
        SesionCtaCteClientes s;
        const FilaLista f = fila("000100000001", "000000000000", "FA", "FA", s);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        {
            // The inner scope limits the wrapper to this one call. The lambda keeps a reference to
            // k, which is valid because the wrapper ends before the iteration does.
            ConfirmacionConCambio confirmacion(dialogos, [this, &k] { k.cambio(*this); });
            EXPECT_FALSE(Elimina(s, f, QString::fromLatin1(k.modo)));
        }
        const auto m = dialogos.mostrados();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.last().texto, QString::fromUtf8(k.mensaje));
        // The condition matters in the annulling case, where a voucher wrongly annulled would
        // still be counted without it.
        EXPECT_EQ(filas("CTACLICOMP", " WHERE FECANULACION IS NULL"), 1) << "left as it was";
        // The first case ends with two ledger rows, since the receipt added meanwhile remains, so
        // the total is not a fixed number.
        EXPECT_EQ(filas("CTACLI", " WHERE FECANULACION IS NULL"), filas("CTACLI"));
        EXPECT_EQ(filas("AUDITA"), 0);
        for (const char *t : {"CTACLI", "CTACLICOMP", "VALOR"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        dialogos.sinRespuestas();
    }
}

// Removing an applied voucher has to return its amount to the head. The invoice of 121 starts with
// balance 0 because the note of 121 covers it, and must end at 0 + 121 = 121 in both modes.
TEST_P(EliminacionCtaCtePrueba, ANoteAppliedToAnInvoiceGivesItsBalanceBackWhenRemoved)
{
    for (const char *modo : {"E", "A"}) {
        SCOPED_TRACE(modo);
        libro("0000001", "000100000001", "000000000000", "FA", 121, 0);
        comprobanteDe("0000001", "000100000001", "FA", 121);
        // The note sits under the invoice's number as head, carries its own number as applied, and
        // has sign -1 because it lowers the debt.
        libro("0000001", "000100000001", "000100000002", "DB", 121, 0, -1);
        comprobanteDe("0000001", "000100000002", "DB", 121);
        SesionCtaCteClientes s;
        // Selects the note and not the invoice: the head is the invoice and the applied voucher is
        // the note.
        const FilaLista f = fila("000100000001", "000100000002", "FA", "DB", s);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ASSERT_TRUE(Elimina(s, f, QString::fromLatin1(modo))) << mensajes().toStdString();
        // The twelve zeros pick out the head's own row. In mode "A" the note's ledger row is still
        // in the table, so without the condition either balance could be read.
        EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                            "APLICADO='000000000000'"))
                             .toDouble(),
                         121)
            << "the invoice's balance without the note";
        // Compares the first character, because == between two char pointers would compare
        // addresses.
        if (*modo == 'E') {
            EXPECT_EQ(filas("CTACLI"), 1);
            EXPECT_EQ(filas("CTACLICOMP"), 1);
        } else {
            // Annulling leaves the note's row but takes its sign to 0 and dates it. The count of 1
            // also shows that the invoice's row was not annulled with it.
            EXPECT_EQ(filas("CTACLI", " WHERE FECANULACION IS NOT NULL AND SIGNO=0"), 1);
            EXPECT_EQ(filas("CTACLICOMP", " WHERE FECANULACION IS NOT NULL AND SIGNO=0 AND "
                                          "TOTALML=121"),
                      1)
                << "the voucher row keeps its amounts";
        }
        // The audit key is the customer, then the head with its code, then the applied voucher
        // with its code: 0000001, 000100000001, FA, 000100000002, DB.
        EXPECT_EQ(leo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU='CC'")).toString(),
                  QStringLiteral("0000001000100000001FA000100000002DB"));
        // The operation recorded is the mode letter itself. It is read without a condition, so
        // AUDITA has to be emptied after each mode.
        EXPECT_EQ(leo(QStringLiteral("SELECT OPERACION FROM AUDITA")).toString(),
                  QString::fromLatin1(modo));
        for (const char *t : {"CTACLI", "CTACLICOMP", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
}

// Deleting a receipt also takes the vouchers it generated, except one already authorised
// electronically. Three ledger rows are seeded and only the last must survive.
TEST_P(EliminacionCtaCtePrueba, AReceiptTakesItsGeneratedVouchersButAnAuthorisedElectronicOne)
{
    // The receipt stands as its own head with nothing applied, so it has sign -1 and a balance of
    // -50 in the customer's favour.
    libro("0000001", "000100000005", "000000000000", "RB", 50, -50, -1);
    comprobanteDe("0000001", "000100000005", "RB", 50);
    // Two notes the receipt generated: a plain one and an authorised electronic one.
    libro("0000001", "000100000006", "000000000000", "DB", 5, 5);
    comprobanteDe("0000001", "000100000006", "DB", 5);
    libro("0000001", "000100000007", "000000000000", "DB", 5, 5);
    // The electronic marker and the authorisation code are what sets this note apart from the
    // previous one, so they alone explain why it stays.
    comprobanteDe("0000001", "000100000007", "DB", 5, QDate(2026, 3, 5), "E", "71234567890123");
    // The link is the receipt's number followed by its code, 000100000005 and RB. Both notes are
    // heads of their own, so nothing else in the seeded ledger rows connects them to the receipt.
    ejecuto(QStringLiteral("UPDATE CTACLI SET USOINTERNO='000100000005RB' WHERE CABEZA IN "
                           "('000100000006','000100000007')"));
    SesionCtaCteClientes s;
    const FilaLista f = fila("000100000005", "000000000000", "FA", "RB", s);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(Elimina(s, f, QStringLiteral("E"))) << mensajes().toStdString();
    // The first message is the confirmation, which must warn about the exception before the user
    // agrees to anything.
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(
        QStringLiteral("Los Comprobantes Electrónicos con CAE asignado NO serán eliminados ni "
                       "anulados.")));
    // Rows 5 and 6 are gone from both tables and 7 remains. The number read next tells which one
    // it is, as the count alone could not.
    EXPECT_EQ(filas("CTACLI"), 1);
    EXPECT_EQ(filas("CTACLICOMP"), 1);
    EXPECT_EQ(leo(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")).toString(),
              QStringLiteral("000100000007"));
}

// Two side effects that depend on the kind of voucher: a receipt drags its fund movement along,
// and a credit invoice has its state changed. Both sets of rows are seeded in each case, so the
// test also shows that the side effect of the other kind does not happen.
TEST_P(EliminacionCtaCtePrueba, TheFundMovementAndTheCreditInvoiceFollowTheVoucher)
{
    // FK is a credit invoice.
    filaTablas(QStringLiteral("SI121FK"), filaCodificada({{1, "FR"}, {16, "FR"}}));
    struct Caso
    {
        const char *nombre, *codigo, *modo;
        int cabezasFondos;         // fund-movement headers left
        const char *estadoFactura; // nullptr: no credit invoice
    };
    // The annulled header is given the day of the annulment, so the expected text is built from
    // the current date and not from the voucher's.
    const QString anulado = QStringLiteral("Recibo Anulado el ") +
                            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const Caso casos[] = {
        {"a receipt deleted takes its fund movement", "RB", "E", 0, nullptr},
        {"a receipt annulled keeps the movement's header", "RB", "A", 1, nullptr},
        {"a credit invoice deleted is issued again", "FK", "E", 0, "EMITIDA"},
        {"a credit invoice annulled", "FK", "A", 0, "ANULADA"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        const QString codigo = QString::fromLatin1(k.codigo);
        // Decides the sign and balance of the seeded row, and below which of the two side effects
        // is expected.
        const bool recibo = codigo == QLatin1String("RB");
        libro("0000001", "000100000005", "000000000000", k.codigo, 50, recibo ? -50 : 50,
              recibo ? -1 : 1);
        comprobanteDe("0000001", "000100000005", k.codigo, 50);
        const QString fecha = ConexionGestion->Fecha(QDate(2026, 3, 1));
        // The movement is matched by code, branch and number: 0001 and 00000005 are the halves of
        // 000100000005. Its code follows the case, so even the credit invoice has a movement that
        // could be removed by mistake.
        ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO) "
                               "VALUES (") +
                fecha + QStringLiteral(",'") + codigo +
                QStringLiteral("','0001','00000005','A','Cobranza')"));
        ejecuto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH) VALUES (") +
                fecha + QStringLiteral(",'") + codigo +
                QStringLiteral("','0001','00000005','A','001','CAJA','D')"));
        // Always under code FK, even when the voucher is a receipt with the same number, so a
        // match on the number alone would show up. COBRADA differs from both states expected
        // later, so an untouched row cannot pass for a changed one.
        ejecuto(QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,CODIGO,ESTADO,RETENCIONML,"
                               "RETENCIONME) VALUES ('0000001','000100000005','FK','COBRADA',5,"
                               "0.5)"));
        SesionCtaCteClientes s;
        const FilaLista f = fila("000100000005", "000000000000", "FA", k.codigo, s);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ASSERT_TRUE(Elimina(s, f, QString::fromLatin1(k.modo))) << mensajes().toStdString();
        EXPECT_EQ(filas("MOVFDOSI"), recibo ? 0 : 1) << "the lines go with a receipt only";
        // For a credit invoice the header must stay whatever the table says: the 0 in those rows
        // is not read.
        EXPECT_EQ(filas("MOVFDOSC"), recibo ? k.cabezasFondos : 1);
        if (recibo && k.cabezasFondos == 1) {
            // Trimmed because a fixed-width column comes back padded with blanks on some engines.
            EXPECT_EQ(leo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString().trimmed(),
                      anulado);
        }
        if (k.estadoFactura) {
            EXPECT_EQ(leo(QStringLiteral("SELECT ESTADO FROM FACCRED")).toString().trimmed(),
                      QString::fromLatin1(k.estadoFactura));
            // The retention starts at 5 and must be 0 after deleting as well as after annulling.
            EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT RETENCIONML FROM FACCRED")).toDouble(), 0);
        } else {
            EXPECT_EQ(leo(QStringLiteral("SELECT ESTADO FROM FACCRED")).toString().trimmed(),
                      QStringLiteral("COBRADA"))
                << "another kind leaves the credit invoice alone";
        }
        for (const char *t : {"CTACLI", "CTACLICOMP", "AUDITA", "MOVFDOSC", "MOVFDOSI", "FACCRED"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        dialogos.sinRespuestas();
    }
}

// Undoing an invoice reaches two more places: the slips that moved a kit's components, and the
// quantities per size in the customer's order. The slips follow the mode, deleted or annulled,
// while the order's quantities go back in both.
TEST_P(EliminacionCtaCtePrueba, TheKitSlipsAndTheSizesOfTheOrderAreUndoneWithTheInvoice)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('ART1','Uno')"));
    // std::exchange sets the test's value and returns the old one in one step. These are globals
    // and one connection setting, so the old values are put back at the end.
    const QString salida = std::exchange(DatosGenerales.SalidaKit, QStringLiteral("KS"));
    const QString entrada = std::exchange(DatosGenerales.EntradaKit, QStringLiteral("KE"));
    // With sizes on, the quantities per size of a line are carried to the order, and CANTALLE00
    // and CANTALLE03 stand for them here.
    const bool talle = std::exchange(ConexionGestion->Talle, true);
    for (const char *modo : {"E", "A"}) {
        SCOPED_TRACE(modo);
        // The voucher has code FS, which moves stock; with the plain FA the goods rows would have
        // no reason to be touched.
        libro("0000001", "000100000001", "000000000000", "FS", 100, 100);
        comprobanteDe("0000001", "000100000001", "FS", 100);
        const QString fecha = ConexionGestion->Fecha(QDate(2026, 3, 1));
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                               "PEDREM,NROPEDIDO) VALUES (") +
                fecha + QStringLiteral(",'FS','000100000001','A','0000001','P','00010000000A')"));
        // Three units, one of size 00 and two of size 03. ITEMPED '003' names the order line
        // below, together with the order number in the header.
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,BULTOS,UNIDADES,CANTALLE00,CANTALLE03,ITEMPED,SIGNO,"
                               "REGISTRO) VALUES (") +
                fecha +
                QStringLiteral(",'FS','000100000001','A','001','ART1',3,3,1,2,'003',-1,"
                               "'01')"));
        // The order holds exactly what the invoice took, so undoing it must reach zero: 1 - 1 for
        // size 00, 2 - 2 for size 03, and 2 - 2 for the delivered quantity of size 03.
        ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,BULTFAC,"
                               "CANTFAC,CANTFACT00,CANTFACT03,CANTREMT03) VALUES ('P','0000001',"
                               "'00010000000A','003','ART1',3,3,1,2,2)"));
        // The slips of the kit's components, out and in, under the invoice's number.
        for (const char *vale : {"KS", "KE"}) {
            // The slips have their own number and point at the invoice through NROREF, its last
            // eight digits. Letter X sets them apart from the invoice's rows of letter A in the
            // counts below.
            ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,NROREF) "
                                   "VALUES (") +
                    fecha + QStringLiteral(",'") + QLatin1String(vale) +
                    QStringLiteral("','000100000077','X','00000001')"));
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,BULTOS,UNIDADES,SIGNO,REGISTRO) VALUES (") +
                    fecha + QStringLiteral(",'") + QLatin1String(vale) +
                    QStringLiteral("','000100000077','X','001','ART1',1,1,1,'01')"));
            // One serial row for each slip, there to show that it outlives the slip in both modes.
            ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "NROSERIE,ARTICULO) VALUES (") +
                    fecha + QStringLiteral(",'") + QLatin1String(vale) +
                    QStringLiteral("','000100000077','X','001','K-1','ART1')"));
        }
        SesionCtaCteClientes s;
        const FilaLista f = fila("000100000001", "000000000000", "FA", "FS", s);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ASSERT_TRUE(Elimina(s, f, QString::fromLatin1(modo))) << mensajes().toStdString();
        const bool anulo = *modo == 'A';
        // There are two slips, KS and KE, with one header and one line each, so annulling leaves 2
        // rows in each table and deleting leaves 0.
        EXPECT_EQ(filas("ITCABEZA", " WHERE LETRA='X'"), anulo ? 2 : 0);
        EXPECT_EQ(filas("ITITEMS", " WHERE LETRA='X'"), anulo ? 2 : 0);
        if (anulo) {
            EXPECT_EQ(filas("ITITEMS", " WHERE LETRA='X' AND SIGNO=0 AND FECANULACION IS NOT NULL"),
                      2);
            EXPECT_EQ(filas("ITCABEZA", " WHERE LETRA='X' AND FECANULACION IS NOT NULL"), 2);
        }
        EXPECT_EQ(filas("ITSERIE", " WHERE LETRA='X'"), 2) << "a slip keeps its serial history";
        // No STOCK row is seeded, so its presence shows that the removal moved stock. It is
        // emptied after each mode so that the second cannot pass on the row of the first.
        EXPECT_EQ(filas("STOCK", " WHERE ARTICULO='ART1'"), 1) << "the stock moved back";
        EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT CANTFACT00 FROM PDITEMS")).toDouble(), 0);
        EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT CANTFACT03 FROM PDITEMS")).toDouble(), 0);
        EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT CANTREMT03 FROM PDITEMS")).toDouble(), 0)
            << "delivered back too while orders are not invoiced alone";
        for (const char *t : {"CTACLI", "CTACLICOMP", "AUDITA", "ITCABEZA", "ITITEMS", "ITSERIE",
                              "PDITEMS", "STOCK"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        dialogos.sinRespuestas();
    }
    // Puts back the values saved above, because later tests use the same connection and globals.
    ConexionGestion->Talle = talle;
    DatosGenerales.SalidaKit = salida;
    DatosGenerales.EntradaKit = entrada;
}

// An invoice and a credit note move goods in opposite directions, so undoing them changes the
// order in opposite ways. With 2 packages invoiced and 2 on the voucher, the invoice leaves 2 - 2
// = 0 and the note 2 + 2 = 4.
TEST_P(EliminacionCtaCtePrueba, TheGoodsVoucherIsUndoneSerialsOrdersAndHistory)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('ART1','Uno')"));
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        const char *modo;
        bool historial;
        const char *comsalida; // the serial's exit voucher afterwards; nullptr: released
        double bultosFacturados;
        int series; // ITSERIE rows left
    };
    // The serial number separates the last two cases. With history on, deleting the note hands the
    // serial back to the invoice it was applied to, 000100000001; with history off it keeps the
    // note's own number, 000100000002.
    const Caso casos[] = {
        {"an invoice deleted", "FS", "E", false, nullptr, 0, 0},
        {"an invoice annulled keeps its serial history", "FS", "A", false, nullptr, 0, 1},
        {"a credit note applied, history on", "NS", "E", true, "000100000001", 4, 0},
        {"a credit note, history off", "NS", "E", false, "000100000002", 4, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Set in each case, so that the "S" of one does not carry over to the next.
        DatosGenerales.HistorialSerie = k.historial ? QStringLiteral("S") : QStringLiteral("N");
        // Compared as std::string, since == on two char pointers would compare addresses.
        const bool nota = std::string(k.codigo) == "NS";
        const char *interno = nota ? "000100000002" : "000100000001";
        // The note's head is a plain invoice: only the note moves goods.
        libro("0000001", "000100000001", "000000000000", nota ? "FA" : "FS", 100, 100);
        comprobanteDe("0000001", "000100000001", nota ? "FA" : "FS", 100);
        if (nota) {
            libro("0000001", "000100000001", "000100000002", "NS", 10, 0, -1);
            comprobanteDe("0000001", "000100000002", "NS", 10);
        }
        const QString fecha = ConexionGestion->Fecha(QDate(2026, 3, 1));
        // The four values shared by header, line and serial row: date, code, number and letter.
        // Building them once keeps the three inserts under the same voucher. The date is already a
        // literal in the engine's format, so it takes no quotes of its own.
        const QString claveItems = fecha + QStringLiteral(",'") + QLatin1String(k.codigo) +
                                   QStringLiteral("','") + QLatin1String(interno) +
                                   QStringLiteral("','A'");
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                               "PEDREM,NROPEDIDO) VALUES (") +
                claveItems + QStringLiteral(",'0000001','P','00010000000A')"));
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,BULTOS,UNIDADES,ITEMPED,SIGNO,REGISTRO) VALUES (") +
                claveItems + QStringLiteral(",'001','ART1',2,2,'003',-1,'01')"));
        ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "NROSERIE,ARTICULO) VALUES (") +
                claveItems + QStringLiteral(",'001','S-1','ART1')"));
        ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,BULTFAC,"
                               "CANTFAC,BULTREM,CANTREM) VALUES ('P','0000001','00010000000A',"
                               "'003','ART1',2,2,2,2)"));
        // The serial starts as having left with the voucher being undone, so a changed or emptied
        // COMSALIDA is the work of Elimina.
        ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,COMSALIDA,FECSALIDA,"
                               "CLIENTE) VALUES ('ART1','S-1','") +
                QLatin1String(interno) + QStringLiteral("',") + fecha +
                QStringLiteral(",'0000001')"));

        SesionCtaCteClientes s;
        // A note is selected under the invoice as its head, and an invoice by its own row with
        // twelve zeros.
        const FilaLista f = nota ? fila("000100000001", "000100000002", "FA", "NS", s)
                                 : fila("000100000001", "000000000000", "FA", "FS", s);
        // The check inside fila does not stop the test, so this one does, before Elimina is given
        // a row that was not read.
        ASSERT_FALSE(HasFailure());
        dialogos.respondo(Dialogos::Respuesta::Si);
        ASSERT_TRUE(Elimina(s, f, QString::fromLatin1(k.modo))) << mensajes().toStdString();
        const QVariant salida = leo(QStringLiteral("SELECT COMSALIDA FROM NROSERIE"));
        // A released serial may come back as NULL or as an empty string, and both mean that it has
        // no exit voucher.
        if (k.comsalida == nullptr)
            EXPECT_TRUE(salida.isNull() || salida.toString().isEmpty()) << "back in stock";
        else
            EXPECT_EQ(salida.toString(), QString::fromLatin1(k.comsalida));
        EXPECT_DOUBLE_EQ(leo(QStringLiteral("SELECT BULTFAC FROM PDITEMS")).toDouble(),
                         k.bultosFacturados)
            << "an invoice lowers the order's invoiced packages, a note raises them";
        // Deleting removes the serial rows with the voucher, while annulling the invoice keeps its
        // single row.
        EXPECT_EQ(filas("ITSERIE"), k.series);
        EXPECT_EQ(filas("ITITEMS"), *k.modo == 'A' ? 1 : 0);
        for (const char *t : {"CTACLI", "CTACLICOMP", "AUDITA", "ITCABEZA", "ITITEMS", "ITSERIE",
                              "PDITEMS", "NROSERIE", "STOCK"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
}

// The notice must follow the commit, so the test makes a write fail on purpose and checks that no
// mail went out. It goes in four steps: a rehearsal to find which statement to break, a deletion
// that succeeds, an annulment that fails, and the same annulment repeated with success.
TEST_P(EliminacionCtaCtePrueba, TheNoticeIsMailedOnlyOnceTheRemovalIsCommitted)
{
    // Seeds the same invoice each time. The failing run depends on this, because a statement
    // number found in the rehearsal only fits if the same statements run in the same order.
    const auto preparo = [this](SesionCtaCteClientes &s) {
        libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
        comprobanteDe("0000001", "000100000001", "FA", 100);
        return fila("000100000001", "000000000000", "FA", "FA", s);
    };
    // Where the annulment's first write runs (its audit row, whose refusal stops nothing, left
    // aside), counted on one rolled back before any notice is watched.
    int primeraAnulacion = 0;
    {
        // The rehearsal runs inside an outer transaction, so both its seed rows and its annulment
        // disappear at the rollback.
        Transaccion ensayo(*ConexionGestion);
        SesionCtaCteClientes s;
        const FilaLista f = preparo(s);
        dialogos.respondo(Dialogos::Respuesta::Si);
        // The limit of 1073741824 statements is out of reach, so this connection never fails and
        // only records what passes. It is created after the seeding, so those statements are not
        // counted.
        ConexionQueFalla contador(*ConexionGestion, 1 << 30);
        ASSERT_TRUE(Elimina(s, f, QStringLiteral("A"))) << mensajes().toStdString();
        const QStringList &t = contador.sentencias();
        // Stops at the first statement that writes something other than the audit row. The
        // position is kept counting from one, so index 0 becomes 1 and 0 still means that none was
        // found.
        for (int i = 0; i < t.size() && primeraAnulacion == 0; ++i)
            for (const char *inicio : {"INSERT", "UPDATE", "DELETE"})
                if (t[i].trimmed().startsWith(QLatin1String(inicio), Qt::CaseInsensitive) &&
                    !t[i].contains(QLatin1String("INTO AUDITA")))
                    primeraAnulacion = i + 1;
        ensayo.rollback();
    }
    // With 0 there would be no statement to break, and the failing run below would prove nothing.
    ASSERT_GT(primeraAnulacion, 0);
    dialogos.olvido();
    // Created only after the rehearsal, so the annulment that was rolled back cannot appear among
    // the notices received.
    AvisosDePrueba avisos(
        QStringLiteral("VENTAS"), {QStringLiteral("3040105"), QStringLiteral("3040109")},
        QStringLiteral("jefe@otra.com"), [this](const QString &sentencia) { ejecuto(sentencia); });
    ASSERT_TRUE(avisos.listo());
    // Where the removal's first write runs, counted as the failing connection counts.
    int primera = 0;
    {
        SesionCtaCteClientes s;
        const FilaLista f = preparo(s);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ConexionQueFalla contador(*ConexionGestion, 1 << 30);
        ASSERT_TRUE(Elimina(s, f, QStringLiteral("E"))) << mensajes().toStdString();
        const QStringList &t = contador.sentencias();
        // In mode "E" a DELETE is what shows that the removal wrote to the database.
        for (int i = 0; i < t.size() && primera == 0; ++i)
            if (t[i].trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive))
                primera = i + 1;
    }
    ASSERT_GT(primera, 0);
    // One successful removal gives one notice. This is the starting count for the checks that
    // follow.
    ASSERT_EQ(avisos.recibidos().size(), 1);
    const QString texto = avisos.recibidos().front()[QStringLiteral("texto")].toString();
    // The notice shows the number split after its fourth digit: 000100000001 becomes
    // 0001-00000001.
    EXPECT_TRUE(texto.contains(QStringLiteral("Comprobante: 0001-00000001")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 0000001"))) << texto.toStdString();
    // Takes away the audit row of the successful deletion, so that the count of 0 further down
    // speaks only of the annulment that fails.
    ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    dialogos.olvido();

    SesionCtaCteClientes s;
    const FilaLista f = preparo(s);
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        // Breaks the annulment at its first write to something other than the audit table, the
        // position found in the rehearsal.
        ConexionQueFalla falla(*ConexionGestion, primeraAnulacion);
        EXPECT_FALSE(Elimina(s, f, QStringLiteral("A")));
        // Shows that the injected failure was really reached, so that the false result is not a
        // refusal for some other reason.
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(avisos.recibidos().size(), 1) << "no notice of a removal rolled back";
    // The ledger row is back to not annulled, and no audit row is left behind by the failed
    // attempt.
    EXPECT_EQ(filas("CTACLI", " WHERE FECANULACION IS NULL"), 1);
    EXPECT_EQ(filas("AUDITA"), 0);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Repeats with the same session and row, which still match the database because the failure
    // left it as it was. The second notice shows that the failure did not switch the notices off.
    ASSERT_TRUE(Elimina(s, f, QStringLiteral("A"))) << mensajes().toStdString();
    ASSERT_EQ(avisos.recibidos().size(), 2);
    EXPECT_TRUE(avisos.recibidos().back()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Comprobante: 0001-00000001")));
}

// The bodies of a parameterised suite run only once it is instantiated, which is done here for the
// whole class.
TMOX_MOTORES_DE_PRUEBA(EliminacionCtaCtePrueba);

} // namespace
