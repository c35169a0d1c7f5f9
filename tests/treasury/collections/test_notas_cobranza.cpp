// The notes of a customer's collection history as the collection management works them, on
// SQLite and on PostgreSQL: their order, copy, change, delete, the barred operations and the
// note that no customer would own.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "NotasCobranza.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "clsConexion.h"

namespace {

// Runs the note operations of NotasCobranza against a COBRANZAS table and checks both the result
// each call returns and the rows it leaves. Most tests seed rows through nota(), start an
// operation with Proceso, and read the outcome back through notas(). Proceso only opens a new,
// copied or changed note for editing; the writing waits for Grabo. A delete has no second call and
// is settled inside Proceso by the answer to its question, so that answer must be queued
// beforehand.
class NotasDeCobranza : public EmpresaDePrueba
{
protected:
    // A skip or a fatal failure in the base SetUp returns only from that function, so it is tested
    // here before the connection is used.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    // Writes the row directly, so that a test can choose its date, and takes the highest HISTORICO
    // as the number of the row just added. That holds only while numbers grow and nobody else
    // inserts. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    qint64 nota(const char *cliente, const char *texto, const QDateTime &alta)
    {
        EXPECT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO COBRANZAS (PROCESO,CLIENTE,COMENTARIO,FECALTA,USUARIO) "
                           "VALUES ('GC',?,?,?,'ANA')"),
            {QString::fromLatin1(cliente), QString::fromUtf8(texto), alta}));
        return ValorDe(*ConexionGestion, QStringLiteral("SELECT MAX(HISTORICO) FROM COBRANZAS"))
            .toLongLong();
    }
    // Takes the condition and the order from NotasCobranza itself, so the tests exercise those two
    // pieces as well. Donde receives valores by reference and therefore has to run before the
    // query is given that list.
    QStringList notas(const QString &cliente)
    {
        QVariantList valores;
        const QString donde = NotasCobranza::Donde(cliente, valores);
        QStringList t;
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT COBRANZAS.* FROM COBRANZAS") + donde +
                                      QLatin1Char(' ') + NotasCobranza::Orden(),
                                  valores);
        for (; !rst.Eof(); rst.MoveNext())
            t << rst.Texto(QStringLiteral("COMENTARIO"));
        return t;
    }
    // The positions count from 1 and the string from 0: bloqueos(2) gives an N, then an S, then 98
    // more N. Zero bars nothing.
    static QString bloqueos(int posicion)
    {
        QString b(100, QLatin1Char('N'));
        if (posicion > 0)
            b[posicion - 1] = QLatin1Char('S');
        return b;
    }
    const QString cliente = QStringLiteral("0000001");
    const QString titulo = QStringLiteral("Gestión de Cobranzas");
};

TEST_P(NotasDeCobranza, NotesAreListedNewestFirstAndACopyLeavesItsSource)
{
    const QDateTime t0(QDate(2026, 3, 1), QTime(9, 0));
    const qint64 vieja = nota("0000001", "Primer llamado", t0);
    nota("0000001", "Segundo llamado", t0.addDays(2));
    // The newest note of all belongs to another customer, so it would come first in the list if
    // the customer condition were lost.
    nota("0000002", "De otro cliente", t0.addDays(3));
    EXPECT_EQ(notas(cliente),
              (QStringList{QStringLiteral("Segundo llamado"), QStringLiteral("Primer llamado")}));

    NotasCobranza n(bloqueos(0), titulo);
    QString texto;
    ASSERT_EQ(n.Proceso(QStringLiteral("V"), cliente, vieja, texto),
              NotasCobranza::Resultado::Mostrada);
    EXPECT_EQ(texto, QStringLiteral("Primer llamado"));
    ASSERT_EQ(n.Proceso(QStringLiteral("C"), cliente, vieja, texto),
              NotasCobranza::Resultado::Edicion);
    EXPECT_EQ(texto, QStringLiteral("Primer llamado"));
    // The copy goes on in mode "N", so the Grabo below adds a row instead of rewriting vieja: two
    // notes become three.
    EXPECT_EQ(n.Modo(), QStringLiteral("N"));
    ASSERT_TRUE(n.Grabo(cliente, texto + QStringLiteral(" (repetido)")));
    EXPECT_EQ(notas(cliente).size(), 3);
    EXPECT_EQ(notas(cliente).first(), QStringLiteral("Primer llamado (repetido)"));
    EXPECT_TRUE(notas(cliente).contains(QStringLiteral("Primer llamado")));
}

TEST_P(NotasDeCobranza, AChangeWithoutNewTextWritesNothingAndADeleteAskedNoKeepsTheNote)
{
    const qint64 numero = nota("0000001", "Promete pagar", QDateTime::currentDateTime());
    NotasCobranza n(bloqueos(0), titulo);
    QString texto;
    ASSERT_EQ(n.Proceso(QStringLiteral("M"), cliente, numero, texto),
              NotasCobranza::Resultado::Edicion);
    // The text goes back just as Proceso delivered it. Grabo still reports success, so a true
    // result does not prove that anything was written.
    ASSERT_TRUE(n.Grabo(cliente, texto));
    const QString donde =
        QStringLiteral(" FROM COBRANZAS WHERE HISTORICO = ") + QString::number(numero);
    // nota() leaves FECMOD out of its insert, so a null here shows that Grabo did not stamp the
    // row.
    EXPECT_TRUE(ValorDe(*ConexionGestion, QStringLiteral("SELECT FECMOD") + donde).isNull());

    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(n.Proceso(QStringLiteral("E"), cliente, numero, texto),
              NotasCobranza::Resultado::Nada);
    EXPECT_EQ(notas(cliente).size(), 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(n.Proceso(QStringLiteral("E"), cliente, numero, texto),
              NotasCobranza::Resultado::Eliminada);
    EXPECT_TRUE(notas(cliente).isEmpty());
    // One title for each delete asked; neither the change nor its Grabo showed a message.
    EXPECT_EQ(dialogos.titulos(), (QStringList{titulo, titulo}));
}

TEST_P(NotasDeCobranza, ADeleteThatFailsIsToldApartFromADeleteDone)
{
    const qint64 numero = nota("0000001", "Promete pagar", QDateTime::currentDateTime());
    NotasCobranza n(bloqueos(0), titulo);
    QString texto;
    // Another workstation changes the note while the user is asked: the delete is refused.
    PreguntaConAccion pregunta(dialogos, Dialogos::Botones::SiNo, [numero] {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE COBRANZAS SET COMENTARIO='Pagó' WHERE HISTORICO=?"), {numero}));
    });
    // With Yes as the answer, the Nada below cannot come from the user declining; it has to come
    // from the row that changed meanwhile.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(n.Proceso(QStringLiteral("E"), cliente, numero, texto),
              NotasCobranza::Resultado::Nada);
    EXPECT_EQ(notas(cliente), QStringList{QStringLiteral("Pagó")});
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(NotasDeCobranza, EachBarredPositionRefusesItsOperationsOnly)
{
    const qint64 numero = nota("0000001", "Visitar", QDateTime::currentDateTime());
    // Position 1 bars both new and copy, 2 bars delete and 3 bars change. The false rows prove
    // that a bar does not spill over: with 1 set, a change still goes through.
    const struct
    {
        int posicion;
        const char *modo;
        bool refusada;
    } casos[] = {
        {1, "N", true},  {1, "C", true},  {1, "M", false}, {2, "E", true},
        {2, "N", false}, {2, "M", false}, {3, "M", true},  {3, "C", false},
    };
    for (const auto &c : casos) {
        // Messages pile up in dialogos, so they are cleared for each case; otherwise first() could
        // return the notice of an earlier one.
        dialogos.olvido();
        // Should a case get as far as a question, No keeps the single note that the last check
        // counts.
        dialogos.respondo(Dialogos::Respuesta::No);
        NotasCobranza n(bloqueos(c.posicion), titulo);
        QString texto;
        n.Proceso(QString::fromLatin1(c.modo), cliente, numero, texto);
        const bool avisada =
            !dialogos.mostrados().isEmpty() &&
            dialogos.mostrados().first().texto.startsWith(QStringLiteral("Ud. no está habilitado"));
        EXPECT_EQ(avisada, c.refusada) << c.posicion << c.modo;
    }
    // New and copy were let through in some cases, yet the count stays at one, because Proceso
    // writes no note without Grabo.
    EXPECT_EQ(notas(cliente).size(), 1);
}

TEST_P(NotasDeCobranza, ANewNoteWithoutACurrentCustomerIsRefused)
{
    NotasCobranza n(bloqueos(0), titulo);
    QString texto = QStringLiteral("sin dueño");
    EXPECT_EQ(n.Proceso(QStringLiteral("N"), {}, 0, texto), NotasCobranza::Resultado::Nada);
    EXPECT_FALSE(n.Grabo({}, texto));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM COBRANZAS")), 0);
    // Two refused calls but a single message.
    EXPECT_EQ(dialogos.titulos(), QStringList{titulo});
    // With a customer, an empty grid still starts a note.
    ASSERT_EQ(n.Proceso(QStringLiteral("N"), cliente, 0, texto), NotasCobranza::Resultado::Edicion);
    // texto still held "sin dueño" from the refused attempt; starting a new note empties it.
    EXPECT_TRUE(texto.isEmpty());
    ASSERT_TRUE(n.Grabo(cliente, QStringLiteral("Primera nota")));
    EXPECT_EQ(notas(cliente), QStringList{QStringLiteral("Primera nota")});
}

TMOX_MOTORES_DE_PRUEBA(NotasDeCobranza);

} // namespace
