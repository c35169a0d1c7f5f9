// Deleting and annulling a posted supplier voucher on each engine: what the posting wrote goes,
// or stays zeroed with its perceptions; a payment order takes its exchange notes, withholdings
// and fund movement with it; the refusals leave everything as it was, a failure at any
// statement too, and another workstation's change or removal since the browser read the
// voucher is told instead of being lost.

#include "EliminacionProveedor.h"
#include "OtroPuesto.h"
#include "PosteoDePrueba.h"
#include "RutasDePrueba.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QSqlError>

#include <array>
#include <functional>

namespace {

using namespace PruebasProveedores;
using Dialogos::Respuesta;

// Every test starts from one posted invoice, FA 000100000001 of supplier 0000010. A removal takes
// two steps, `leo` and then `eliminoLeido`, so that a test can slip another workstation's work or
// a failing statement between the read and the removal; `elimino` runs both in a row.
class EliminacionDeProveedor : public PosteoDeProveedor
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before anything is posted.
        PosteoDeProveedor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        posteoFactura();
        // A copy taken while `m_c` still holds the invoice. `aplicoNota` later overwrites `m_c`
        // with the note, and tests alter `m_tipo` to suit the voucher they remove, without either
        // touching the other.
        m_tipo = m_c.tipo;
    }
    // The invoice checked and posted as 000100000001, with no audit row left.
    void posteoFactura()
    {
        m_c = factura();
        ASSERT_EQ(ControloComprobante(m_c, m_importes, m_asiento, QStringLiteral("T")),
                  std::nullopt);
        ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    }

    // The voucher as the browser reads it, then removed in mode "E" or "A" with the answers
    // given to its questions.
    bool elimino(const QString &modo, const QString &interno = QStringLiteral("000100000001"),
                 const QString &codigo = QStringLiteral("FA"),
                 std::initializer_list<Respuesta> respuestas = {Respuesta::Si})
    {
        // An ASSERT that fails inside `leo` marks the test as failed but returns only from `leo`;
        // the removal below is still attempted.
        leo(interno, codigo);
        return eliminoLeido(modo, respuestas);
    }
    // Loads the voucher (`m_k`) and its ledger row (`m_fila`) as they stand now. Both keep these
    // values until the next call, which is what lets a test act on a stale read.
    void leo(const QString &interno, const QString &codigo)
    {
        m_k.setConexionActiva(*ConexionGestion);
        m_fila.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(m_k.Leer(QStringLiteral("0000010"), interno, codigo));
        ASSERT_TRUE(m_fila.LeerPorInterno(QStringLiteral("0000010"), interno, codigo));
    }
    bool eliminoLeido(const QString &modo,
                      std::initializer_list<Respuesta> respuestas = {Respuesta::Si})
    {
        // Drops the dialogs of earlier removals, so that `ultimoMensaje` and the count of dialogs
        // shown speak of this removal only. The answers are queued afterwards, in the order in
        // which the questions will come.
        dialogos.olvido();
        for (const Respuesta r : respuestas)
            dialogos.respondo(r);
        return Elimina(m_k, m_fila, m_tipo, modo, QStringLiteral("T"));
    }
    // Gives an empty string when no dialog was shown, so a test expecting a message fails on the
    // comparison instead of reading the end of an empty list.
    QString ultimoMensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    // The credit note of 50 applied to the invoice.
    void aplicoNota()
    {
        // Starts from the invoice's data and changes what makes it a note: code, type, sign,
        // number and the voucher it applies to. It leaves `m_c`, `m_importes` and `m_asiento`
        // describing the note, while `m_tipo` keeps the invoice's type.
        m_c = factura();
        m_c.accion = QStringLiteral("A");
        m_c.codigo = QStringLiteral("NC");
        m_c.tipo.tipo = m_c.tipo.tipoOriginal = QStringLiteral("CP");
        m_c.tipo.signo = -1;
        m_c.nroReal = QStringLiteral("77");
        m_c.aplicado = QStringLiteral("000100000001");
        m_c.codigoAplicado = QStringLiteral("FA");
        m_importes = importes(50, 0, 0);
        m_asiento = asiento(50);
        ASSERT_EQ(posteo(numeros({QStringLiteral("000100000002")})), FinPosteo::Registrado);
    }

    // The voucher and ledger row as last read by `leo`; `Elimina` is given these and not the keys.
    ClsCtaprocomp m_k;
    ClsCtapro m_fila;
    TipoComprobante m_tipo;
};

TEST_P(EliminacionDeProveedor, DeletingLeavesNothingAndAnnullingKeepsZeroedRowsAndPerceptions)
{
    struct Caso
    {
        const char *modo;
        // The expected strings stand in the order of the list `tablas()` returns, from v[0] for
        // the voucher to v[5] for the audit row. An annulled voucher keeps its key and its real
        // number 000300001234 with every amount at 0, and its perception row still counts 1.
        const char *comprobante, *libro, *tasas, *percepciones, *imputaciones, *auditoria;
    } const casos[] = {
        {"E", "", "", "0", "0", "0", "CP|E|0000010000100000001FA000000000000FA"},
        {"A", "000100000001|FA|000300001234|0|0|0|0|", "000100000001|FA|000000000000|FA|0|0", "0",
         "1", "0", "CP|A|0000010000100000001FA000000000000FA"},
    };
    // The posted state, kept to prove that each new posting below starts the next case from the
    // same rows.
    const QStringList posteado = tablas();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.modo);
        ASSERT_TRUE(elimino(QString::fromLatin1(caso.modo)));
        const QStringList v = tablas();
        EXPECT_EQ(v[0], QString::fromLatin1(caso.comprobante));
        EXPECT_EQ(v[1], QString::fromLatin1(caso.libro));
        EXPECT_EQ(v[2], QString::fromLatin1(caso.tasas));
        EXPECT_EQ(v[3], QString::fromLatin1(caso.percepciones));
        EXPECT_EQ(v[4], QString::fromLatin1(caso.imputaciones));
        EXPECT_EQ(v[5], QString::fromLatin1(caso.auditoria));
        // The annulment date is checked apart from the strings above, and only for being set,
        // since its value depends on the day of the run.
        if (*caso.modo == 'A') {
            EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE PROVEEDOR="
                                           "'0000010' AND FECANULACION IS NOT NULL")),
                      QStringList{QStringLiteral("1")});
        }
        // The next case starts from the posted invoice again.
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
        // Only the tables that can still hold rows are cleared: annulling keeps the voucher,
        // ledger and perception rows, while rates and imputations were just checked to be at 0 in
        // both modes. Without this, the invoice would be posted again under a number already
        // present.
        ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
        ejecuto(QStringLiteral("DELETE FROM CTAPROPERCEP"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        posteoFactura();
        ASSERT_EQ(tablas().mid(0, 5), posteado.mid(0, 5));
    }
    EXPECT_TRUE(finales.isEmpty());
}

// A note applied to the invoice keeps it from being deleted; the note deleted gives the head its
// balance back, and then the invoice goes.
TEST_P(EliminacionDeProveedor, ANoteAppliedStopsTheDeleteUntilItIsDeletedItself)
{
    // From here the ledger holds two vouchers, the invoice 000100000001 as head and the note
    // 000100000002 applied to it.
    aplicoNota();
    const QStringList conNota = tablas();
    EXPECT_FALSE(elimino(QStringLiteral("E")));
    EXPECT_EQ(
        ultimoMensaje(),
        QStringLiteral("El comprobante tiene aplicaciones. Primero elimine las aplicaciones."));
    EXPECT_EQ(tablas(), conNota);

    // `Elimina` takes the voucher type as a separate argument, so it must follow the voucher being
    // removed: CP for the note, then FP again for the invoice.
    m_tipo.tipo = QStringLiteral("CP");
    ASSERT_TRUE(elimino(QStringLiteral("E"), QStringLiteral("000100000002"), QStringLiteral("NC")));
    // The last two figures are the total and the balance. With the note of 50 gone the balance
    // equals the total of 248 again, so nothing stays applied to the invoice.
    EXPECT_EQ(tablas()[1], QStringLiteral("000100000001|FA|000000000000|FA|248|248"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='NC'")),
              QStringList{QStringLiteral("0")});

    m_tipo.tipo = QStringLiteral("FP");
    ASSERT_TRUE(elimino(QStringLiteral("E")));
    EXPECT_EQ(tablas()[1], QString());
}

// Each refusal says why and leaves every row as it was.
TEST_P(EliminacionDeProveedor, TheRefusalsSayWhyAndChangeNothing)
{
    // The `respuestas` lists do not own their elements; the arrays behind them live as long as
    // `casos` because they are initialised in place here. A list copied out to something longer
    // lived would dangle.
    struct Caso
    {
        const char *nombre, *modo;
        std::function<void()> preparo;
        std::initializer_list<Respuesta> respuestas;
        const char *mensaje;
    } const casos[] = {
        {"petty cash",
         "A",
         [this] { m_tipo.tipo = QStringLiteral("FF"); },
         {Respuesta::Si},
         "El movimiento corresponde a Fondo Fijo no podrá ser ELIMINADO ni ANULADO."},
        {"a transitory payment order lists it",
         "E",
         [this] {
             ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,"
                                    "CODCOMP) VALUES ('0000010','00000042','001',"
                                    "'000100000001','FA')"));
         },
         {Respuesta::Si},
         "El comprobante esta asignado a la Orden de Pago Transitoria 00000042. Elimine el "
         "comprobante en la Orden de Pago Transitoria."},
        {"the user says No", "A", [] {}, {Respuesta::No}, "                      !!!"},
    };
    const QStringList antes = tablas();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Undoes the petty cash type set by the first case, which would otherwise refuse the
        // following cases for the wrong reason.
        m_tipo = m_c.tipo;
        caso.preparo();
        EXPECT_FALSE(elimino(QString::fromLatin1(caso.modo), QStringLiteral("000100000001"),
                             QStringLiteral("FA"), caso.respuestas));
        // Only the beginning of the text is compared, so whatever follows it is not checked. The
        // expected text goes through fromUtf8 because it holds accented letters, as in "podrá";
        // the modes are plain ASCII.
        EXPECT_TRUE(ultimoMensaje().startsWith(QString::fromUtf8(caso.mensaje)))
            << ultimoMensaje().toStdString();
        EXPECT_EQ(tablas(), antes);
        // Takes away the transitory payment order line of the second case, so that the third is
        // stopped by the user's answer alone.
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
    }
}

// A failure at any statement of a delete or an annulment leaves every row as it was; the
// voucher then goes at the next try.
TEST_P(EliminacionDeProveedor, AFailureAtAnyStatementLeavesEverythingAsItWas)
{
    // Works in two passes for each mode: a rehearsal records the statements a successful removal
    // runs, then the removal is repeated once for each writing statement with that one made to
    // fail. This covers statements added later without listing them here.
    const QStringList antes = tablas();
    for (const char *modo : {"E", "A"}) {
        SCOPED_TRACE(modo);
        QStringList sentencias;
        {
            // The rehearsal removes the voucher for real, but inside this transaction, which is
            // never committed and so is undone when the block ends. The comparison after the block
            // proves it.
            Transaccion ensayo(*ConexionGestion);
            leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
            // The failing position, 1 << 30, is far beyond the number of statements run, so this
            // one only records. It is created after `leo`, which keeps the browser's reads out of
            // the list and the numbering in step with the second pass.
            ConexionQueFalla registro(*ConexionGestion, 1 << 30);
            ASSERT_TRUE(eliminoLeido(QString::fromLatin1(modo)));
            sentencias = registro.sentencias();
        }
        ASSERT_EQ(tablas(), antes);
        int fallidas = 0;
        for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
            // Statements are numbered from 1 for `ConexionQueFalla` but stored from 0: when the
            // third is to fail, its text is sentencias[2].
            const QString &sentencia = sentencias[enesima - 1];
            // An audit row refused stops nothing (its rule is the audit routine's).
            if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
                sentencia.contains(QLatin1String("INTO AUDITA")))
                continue;
            SCOPED_TRACE(sentencia.toStdString());
            bool hecho = true;
            // Read afresh before every attempt and before the failing connection is set up, so the
            // count starts at the first statement of the removal, as it did in the rehearsal.
            leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
            {
                // The block ends the induced failure before `tablas()` runs its own queries;
                // otherwise the check could be counted or refused too.
                ConexionQueFalla falla(*ConexionGestion, enesima);
                hecho = eliminoLeido(QString::fromLatin1(modo));
            }
            ++fallidas;
            EXPECT_FALSE(hecho);
            EXPECT_EQ(tablas(), antes);
        }
        // Guards against an empty run: if the recording came back empty or the filter skipped
        // everything, the loop would check nothing and still pass.
        EXPECT_GE(fallidas, 3) << "ledger row, voucher, its rows";
    }
    EXPECT_TRUE(finales.isEmpty());
    // After all the refused attempts in both modes the same voucher is still whole enough to be
    // deleted at once.
    ASSERT_TRUE(elimino(QStringLiteral("E")));
    EXPECT_EQ(tablas()[0], QString());
}

// What another workstation did to the voucher since this one read it stops the removal with
// its message: nothing is removed over a change nobody saw.
TEST_P(EliminacionDeProveedor, AnotherWorkstationsChangeOrRemovalSinceTheReadIsTold)
{
    // A second connection to the same test database. The cases' actions are written against
    // `ConexionGestion` and handed to `otro.actuo`, which runs them on the other workstation's
    // behalf.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    struct Caso
    {
        // The cases build on each other without a reset: the second starts from the changed
        // reference and the third from the invoice with its note. The deletion has to come last,
        // since `leo` needs a voucher to read.
        const char *nombre, *modo;
        std::function<void()> otroHace;
        const char *mensaje;
    } const casos[] = {
        {"changed the reference", "E",
         [] {
             ClsCtaprocomp k;
             k.setConexionActiva(*ConexionGestion);
             ASSERT_TRUE(k.Leer(QStringLiteral("0000010"), QStringLiteral("000100000001"),
                                QStringLiteral("FA")));
             k.setREFERENCIA(QStringLiteral("Otra"));
             ASSERT_TRUE(k.Grabar(QStringLiteral("U")));
         },
         "Los datos han sido cambiados por otra terminal."},
        {"applied a note to it", "A", [this] { aplicoNota(); },
         "Los datos han sido cambiados por otra terminal."},
        {"deleted it", "A",
         [this] {
             ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE PROVEEDOR='0000010'"));
             ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP WHERE PROVEEDOR='0000010'"));
         },
         "El movimiento fue eliminado o no puede ser leido, refresque la grilla"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
        otro.actuo(caso.otroHace);
        // Taken after the other workstation has acted, because the refusal must keep that change,
        // not bring back the rows from before it.
        const QStringList cambiadas = tablas();
        EXPECT_FALSE(eliminoLeido(QString::fromLatin1(caso.modo)));
        EXPECT_TRUE(ultimoMensaje().startsWith(QString::fromUtf8(caso.mensaje)))
            << ultimoMensaje().toStdString();
        EXPECT_EQ(tablas(), cambiadas);
    }
}

// An approval another workstation gives after the browser read the voucher stops its delete;
// annulling it still goes.
class EliminacionAprobadaPorOtro : public EliminacionDeProveedor
{
protected:
    // The voucher read, approved through another connection by `cuando` (given the approval),
    // then refused for delete with nothing changed, and annulled.
    void compruebo(const std::function<void(const std::function<void()> &)> &cuando)
    {
        // `cuando` receives the approval as a function and decides when to run it: at once, or
        // from an interceptor in the middle of the delete. It must have run by the time the delete
        // looks at the voucher, or the refusal expected below does not come.
        OtroPuesto otro(*base);
        ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
        const QStringList antes = tablas();
        leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
        cuando([&otro] {
            // Goes straight to the other connection and leaves `ConexionGestion` alone, because it
            // may be called while `ConexionGestion` is in the middle of the delete.
            EXPECT_TRUE(otro.conexion().Execute(
                QStringLiteral("UPDATE CTAPROCOMP SET USRAPROB='JEFE' WHERE PROVEEDOR='0000010'")));
        });
        EXPECT_FALSE(eliminoLeido(QStringLiteral("E")));
        // An interceptor left by `cuando` would go on running for the reads and the annulment
        // below, and it refers to objects that end with this function and with the test.
        ConexionGestion->setInterceptor({});
        EXPECT_EQ(ultimoMensaje(),
                  QStringLiteral("El Comprobante NO puede ser Eliminado por estar Aprobado, para "
                                 "Eliminarlo debe ser Desaprobado."));
        EXPECT_EQ(tablas(), antes);
        // The earlier read dates from before the approval. Reading again makes the annulment start
        // from the approved voucher, so it is not taken for one changed by somebody else.
        leo(QStringLiteral("000100000001"), QStringLiteral("FA"));
        EXPECT_TRUE(eliminoLeido(QStringLiteral("A"))) << ultimoMensaje().toStdString();
    }
};

// Approved before the click, after the browser's read.
TEST_P(EliminacionAprobadaPorOtro, BeforeTheClick)
{
    compruebo([](const std::function<void()> &apruebo) { apruebo(); });
}

// Deriving from the fixture brings its helpers but not its tests, and each parameterised suite
// needs its own instantiation to run at all.
TMOX_MOTORES_DE_PRUEBA(EliminacionAprobadaPorOtro);

// Approved once the delete's transaction has begun, before it holds the voucher's rows.
class EliminacionAprobadaEnLaTransaccion : public EliminacionAprobadaPorOtro
{
};

TEST_P(EliminacionAprobadaEnLaTransaccion, InsideTheDeletesTransaction)
{
    bool aprobo = false;
    compruebo([&aprobo](const std::function<void()> &apruebo) {
        // `apruebo` is captured by value because the interceptor stays in the connection after
        // this lambda returns, when the function passed by reference no longer exists. `aprobo`
        // can be held by reference, as it lives until the end of the test.
        ConexionGestion->setInterceptor(
            [&aprobo, apruebo](const QString &) -> std::optional<QSqlError> {
                // Statements run before the transaction are let through; the first one seen inside
                // it triggers the approval, and the flag keeps later ones from repeating it.
                // Returning no error lets the statement itself go on.
                if (!aprobo && ConexionGestion->EnTransaccion()) {
                    aprobo = true;
                    apruebo();
                }
                return std::nullopt;
            });
    });
    // Shows that the approval really came from inside the transaction, so the refusal was tested
    // at that moment.
    EXPECT_TRUE(aprobo);
}

// The approval needs a second connection to write while the delete's transaction is open. Postgres
// allows that as long as the row is not locked, while SQLite admits a single writer for the whole
// database.
INSTANTIATE_TEST_SUITE_P(, EliminacionAprobadaEnLaTransaccion,
                         testing::Values(MotorDePrueba::Postgres), NombreDeMotor);

// A payment order goes with the exchange note made for it, its withholdings and its fund
// movement; annulled, the notes are zeroed, the withholdings stamped (their certificates were
// issued) and the movement's header kept with its note.
TEST_P(EliminacionDeProveedor, APaymentOrderTakesItsExchangeNoteWithholdingsAndFundMovement)
{
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    struct Caso
    {
        const char *modo;
        // Rows are joined with ";" and columns with "|", so an empty string means that no row is
        // left. In mode "A" the order 000100000005 and its note 000100000006 both stay with total
        // and balance at 0.
        QString comprobantes, libro, retenciones, movimiento, lineas;
    } const casos[] = {
        {"E", QString(), QString(), QString(), QString(), QStringLiteral("0")},
        {"A", QStringLiteral("000100000005|OP|0;000100000006|ND|0"),
         QStringLiteral("000100000005|OP|000000000000|OP|0|0;000100000006|ND|000000000000|ND|0|0"),
         QStringLiteral("00000007|anulada"), QStringLiteral("Orden de Pago Anulada el ") + hoy,
         QStringLiteral("0")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.modo);
        // Each case clears the tables, the invoice from SetUp included, and writes the order by
        // hand. The rows are tied by number: USOINTERNO 000100000005OP links the exchange note to
        // the order, NROOP links the withholding, and the fund movement splits the same number
        // into CASA 0001 and NUMERO 00000005.
        for (const char *s :
             {"DELETE FROM CTAPROCOMP", "DELETE FROM CTAPRO", "DELETE FROM RETENCIO",
              "DELETE FROM MOVFDOSC", "DELETE FROM MOVFDOSI",
              "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,CODRETGAN,"
              "TOTALML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000005','OP','X','2026-12-10',"
              "'1',500,-1,1)",
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
              "TOTALML,SALDOML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000005','OP',"
              "'000000000000','OP','000100000005',500,-500,-1,1)",
              // The exchange note made for the order.
              "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,FECCONTAB,TOTALML,"
              "SIGNO,SIGNOSALDO) VALUES ('0000010','000100000006','ND','X','2026-12-10',12,1,1)",
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
              "USOINTERNO,TOTALML,SALDOML,SIGNO,SIGNOSALDO) VALUES ('0000010','000100000006','ND',"
              "'000000000000','ND','000100000006','000100000005OP',12,12,1,1)",
              "INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,CODRET,IMPRETEN) "
              "VALUES ('G','0000010','2026-12-10','00000007','000100000005','1',30)",
              // Another order's withholding of the same day stays.
              "INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,CODRET,IMPRETEN) "
              "VALUES ('G','0000010','2026-12-10','00000008','000100000009','1',30)",
              "INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO) VALUES "
              "('2026-12-10','OP','0001','00000005','X','Pago')",
              "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH) "
              "VALUES ('2026-12-10','OP','0001','00000005','X','001','1.1.01','H')"})
            ejecuto(QString::fromLatin1(s));
        m_tipo.tipo = QStringLiteral("OP");
        m_tipo.mercaderia.clear();
        // Two answers are needed, in this order: the first for the warning about later
        // withholdings, the second for the removal itself.
        ASSERT_TRUE(elimino(QString::fromLatin1(caso.modo), QStringLiteral("000100000005"),
                            QStringLiteral("OP"), {Respuesta::Si, Respuesta::Si}));
        // Stops here if the number of questions differs, since the checks on the first and last
        // dialog below would then speak of the wrong ones.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
            QStringLiteral("Existen retenciones de ganancias posteriores")))
            << "another order's withholding of the month asks";
        EXPECT_TRUE(ultimoMensaje().contains(
            QStringLiteral("incluyendo las Notas de Crédito y/o Débito por diferencia de cambio")))
            << ultimoMensaje().toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO,CODIGO,TOTALML FROM CTAPROCOMP ORDER "
                                       "BY NROINTERNO"))
                      .join(QLatin1Char(';')),
                  caso.comprobantes);
        EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA,CODCABEZA,APLICADO,CODAPLICAD,TOTALML,"
                                       "SALDOML FROM CTAPRO ORDER BY CABEZA"))
                      .join(QLatin1Char(';')),
                  caso.libro);
        // Reduces the annulment date to a mark, as its text depends on the day and the engine:
        // "00000007|" followed by a date becomes "00000007|anulada", and with no date only
        // "00000007" remains. A deleted withholding adds nothing.
        QStringList retenciones;
        for (const QString &f : filas(QStringLiteral(
                 "SELECT NRORETEN,FECANULACION FROM RETENCIO WHERE NROOP='000100000005'")))
            retenciones << f.section(QLatin1Char('|'), 0, 0) +
                               (f.section(QLatin1Char('|'), 1).isEmpty()
                                    ? QString()
                                    : QStringLiteral("|anulada"));
        EXPECT_EQ(retenciones.join(QLatin1Char(';')), caso.retenciones);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE NROOP="
                                       "'000100000009' AND FECANULACION IS NULL")),
                  QStringList{QStringLiteral("1")});
        // Deleting leaves no header; annulling replaces its text "Pago" with the annulment note
        // and today's date. The movement's lines go in both modes.
        EXPECT_EQ(filas(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).join(QLatin1Char(';')),
                  caso.movimiento);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), QStringList{caso.lineas});
    }
}

// The received items the invoice was made from may be invoiced again once it is deleted or
// annulled; the items of another supplier, of a sale or of another number keep their mark.
TEST_P(EliminacionDeProveedor, TheItemsItInvoicedAreReleasedAndNoOthers)
{
    m_tipo.mercaderia = QStringLiteral("E");
    for (const char *modo : {"E", "A"}) {
        SCOPED_TRACE(modo);
        // The first round deleted the invoice but left the item rows, so the second clears them
        // and posts the invoice again. `posteoFactura` does not touch `m_tipo`, which keeps the
        // goods mark set above.
        if (*modo == 'A') {
            ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
            ejecuto(QStringLiteral("DELETE FROM ITCABEZA"));
            posteoFactura();
        }
        // Only item 001 of 000100000010 matches on all counts: supplier 0000010, no seller, and
        // the invoice's real number 000300001234. The others differ in one point each: item 002
        // has another number, 000100000011 another supplier, and 000100000012 a seller, which
        // makes it a sale.
        for (const char *s :
             {"INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) VALUES "
              "('2026-12-01','FA','000100000010','R','0000010')",
              "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) VALUES "
              "('2026-12-01','FA','000100000011','R','0000099')",
              "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,VENDEDOR) VALUES "
              "('2026-12-01','FA','000100000012','R','0000010','V1')",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,FACTURA) "
              "VALUES ('2026-12-01','FA','000100000010','R','001','ART1','000300001234')",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,FACTURA) "
              "VALUES ('2026-12-01','FA','000100000010','R','002','ART1','000300009999')",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,FACTURA) "
              "VALUES ('2026-12-01','FA','000100000011','R','001','ART1','000300001234')",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,FACTURA) "
              "VALUES ('2026-12-01','FA','000100000012','R','001','ART1','000300001234')"})
            ejecuto(QString::fromLatin1(s));
        ASSERT_TRUE(elimino(QString::fromLatin1(modo)));
        // Releasing an item empties its FACTURA and keeps the row, so all four items are still
        // listed.
        EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP,ITEM,FACTURA FROM ITITEMS ORDER BY "
                                       "NROCOMP,ITEM")),
                  (QStringList{QStringLiteral("000100000010|001|"),
                               QStringLiteral("000100000010|002|000300009999"),
                               QStringLiteral("000100000011|001|000300001234"),
                               QStringLiteral("000100000012|001|000300001234")}));
    }
}

// Two workstations read the same voucher, then one deletes it and the other annuls it, each
// going first in turn: the one that comes second is refused, and the rows are those of the one
// that went through, never a mixture.
TEST_P(EliminacionDeProveedor, TwoWorkstationsRemovingOneVoucherLeaveTheFirstOnesOutcome)
{
    // Must be even for the totals at the end: each workstation goes first in half of the rounds.
    constexpr int kRondas = 10;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    // Real processes, each with its own connection and memory. If an ASSERT leaves the test early,
    // the QProcess destructor kills the ones still running.
    std::array<QProcess, 2> puestos;
    const QString modos[] = {QStringLiteral("eliminar"), QStringLiteral("anular")};
    for (int i = 0; i < 2; ++i) {
        puestos[i].start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_ctacte_proveedores")),
                         {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                          base->archivoSqlite(), modos[i], QString::number(kRondas)});
        ASSERT_TRUE(puestos[i].waitForStarted());
    }
    // Waits until a whole line has arrived, since a reply may come in pieces. If the process ends
    // or is silent for 60 seconds it returns an empty string, which fails the caller's comparison
    // instead of hanging the test.
    const auto respuesta = [](QProcess &p) {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(60000))
                return QString();
        return QString::fromLatin1(p.readLine()).trimmed();
    };
    int eliminados = 0, anulados = 0;
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        SCOPED_TRACE(ronda);
        // The first round uses the invoice posted by SetUp. Later ones clear every table first,
        // because a round won by the annulment leaves zeroed rows behind.
        if (ronda > 0) {
            for (const char *tabla :
                 {"CTAPROCOMP", "CTAPRO", "CTAPROTASAS", "CTAPROPERCEP", "IMPUTAC", "AUDITA"})
                ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
            posteoFactura();
        }
        // Both are told to read, and both replies are awaited, before either may go on; this makes
        // sure the second one acts on a read older than the first one's removal.
        for (QProcess &p : puestos)
            p.write("lee\n");
        for (QProcess &p : puestos)
            ASSERT_EQ(respuesta(p), QStringLiteral("leido"))
                << p.readAllStandardError().toStdString();
        // Turn about, one removes first; the other then acts on what it read before.
        QProcess &primero = puestos[ronda % 2];
        // In round 3, for example, 3 % 2 is 1, so puestos[1] annuls first and puestos[0] is the
        // one refused; in even rounds the delete goes first.
        QProcess &segundo = puestos[1 - ronda % 2];
        primero.write("sigue\n");
        // The first has to report that it is done before the second is released, so the outcome of
        // each round is fixed and does not depend on timing.
        ASSERT_EQ(respuesta(primero), QStringLiteral("hecho"));
        segundo.write("sigue\n");
        ASSERT_EQ(respuesta(segundo), QStringLiteral("rechazado"));
        const bool eliminado = ronda % 2 == 0;
        const QStringList v = tablas();
        if (eliminado) {
            ++eliminados;
            EXPECT_EQ(v[0], QString());
            EXPECT_EQ(v[1], QString());
            EXPECT_EQ(v[3], QStringLiteral("0"));
        } else {
            ++anulados;
            EXPECT_EQ(v[1], QStringLiteral("000100000001|FA|000000000000|FA|0|0"));
            EXPECT_EQ(v[3], QStringLiteral("1"));
        }
    }
    for (QProcess &p : puestos) {
        // Each process was given the number of rounds when started and is expected to end by
        // itself after the last one, with exit code 0.
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(eliminados, kRondas / 2);
    EXPECT_EQ(anulados, kRondas / 2);
}

TMOX_MOTORES_DE_PRUEBA(EliminacionDeProveedor);

} // namespace
