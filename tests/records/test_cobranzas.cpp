// The notes of the customers' collection history on SQLite and on PostgreSQL: the number the
// database gives, what an update writes, and the notes another workstation changed meanwhile.

#include "ClsCobranzas.h"
#include "ConexionQueFalla.h"
#include "PruebaRegistros.h"

#include <climits>

namespace {

// Fixture for the notes. A test writes through ClsCobranzas and then checks the stored row with
// plain SQL, so an error in the class's own reading cannot hide an error in its writing.
class Cobranzas : public PruebaRegistros
{
protected:
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    // Inserts a note through a record of its own and returns the number that the insert left in
    // it. ASSERT macros need a void function, so a failed insert is reported here but the calling
    // test goes on.
    qint64 alta(const QString &cliente, const QString &comentario)
    {
        ClsCobranzas n;
        n.setConexionActiva(*ConexionGestion);
        n.setCLIENTE(cliente);
        n.setComentario(comentario);
        EXPECT_TRUE(n.Grabar(QStringLiteral("I"))) << comentario.toStdString();
        return n.HISTORICO();
    }
    // The column is an identifier and cannot be a bound value, so it is joined into the text; pass
    // literal column names only.
    QVariant deNota(const char *columna, qint64 numero)
    {
        return campo(QStringLiteral("SELECT ") + QLatin1String(columna) +
                     QStringLiteral(" FROM COBRANZAS WHERE HISTORICO = ") +
                     QString::number(numero));
    }
};

TEST_P(Cobranzas, AnInsertTakesTheDatabasesNumberAndHoldsTheNoteAsStored)
{
    ClsCobranzas n;
    n.setConexionActiva(*ConexionGestion);
    EXPECT_EQ(n.Proceso(), QStringLiteral("GC"));
    n.setCLIENTE(QStringLiteral("0000001"));
    n.setComentario(QStringLiteral("Llamó: paga el viernes.\r\nDejar factura en portería"));
    ASSERT_TRUE(n.Grabar(QStringLiteral("I")));
    const qint64 primera = n.HISTORICO();
    ASSERT_GT(primera, 0);
    EXPECT_EQ(n.USUARIO(), QStringLiteral("ANA"));
    EXPECT_TRUE(n.FECALTA().isValid());
    // After an insert the record takes its values as the stored ones, so no change is pending.
    EXPECT_TRUE(n.Diferencias().isEmpty()) << n.Diferencias().toStdString();
    EXPECT_EQ(deNota("COMENTARIO", primera).toString(), n.Comentario());
    EXPECT_EQ(deNota("PROCESO", primera).toString(), QStringLiteral("GC"));
    // The modification stamps stay NULL until an update really writes something.
    for (const char *nula : {"FECMOD", "USRMOD"})
        EXPECT_TRUE(deNota(nula, primera).isNull()) << nula;

    // An empty note stores NULL; each insert gets a number of its own, the later the higher.
    const qint64 segunda = alta(QStringLiteral("0000001"), {});
    EXPECT_GT(segunda, primera);
    EXPECT_TRUE(deNota("COMENTARIO", segunda).isNull());

    ClsCobranzas l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(primera));
    EXPECT_EQ(l.Comentario(), n.Comentario());
    EXPECT_TRUE(l.Existe());
    // After Limpiar the record's own number is 0, which no note has.
    l.Limpiar();
    EXPECT_EQ(l.HISTORICO(), 0);
    // Without an argument Leer uses the record's own number, now 0. Finding no row makes Leer and
    // Existe false, yet Eliminar returns true: deleting nothing is no error, and both notes
    // remain.
    EXPECT_FALSE(l.Leer());
    EXPECT_FALSE(l.Existe());
    EXPECT_TRUE(l.Eliminar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COBRANZAS")), 2);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The second argument asks for a message when the note is missing; the earlier failed read,
    // made without it, showed none.
    EXPECT_FALSE(l.Leer(segunda + 50, true));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Cobranzas %1 Inexistente.").arg(segunda + 50));
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Leyendo Cobranzas")});
}

TEST_P(Cobranzas, AnUpdateWritesOnlyTheChangedTextWithItsStampsAndNothingWhenUnchanged)
{
    const qint64 numero = alta(QStringLiteral("0000002"), QStringLiteral("Primer llamado"));
    ClsCobranzas n;
    n.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(n.Leer(numero));
    {
        // With INT_MAX the failure point is never reached, so the object serves only to record the
        // statements. Inside the block its name hides the fixture's cuenta().
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(n.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "nothing changed: no statement";
    }
    EXPECT_TRUE(deNota("FECMOD", numero).isNull());

    // A second user lets the checks tell the author of the note, USUARIO, from the last one to
    // change it, USRMOD.
    ConexionGestion->AppUserLoggin = QStringLiteral("BETO");
    n.setComentario(QStringLiteral("Promete pagar el lunes"));
    // Each difference reads as column = value read - value now.
    EXPECT_EQ(n.Diferencias(),
              QStringLiteral("COMENTARIO = Primer llamado - Promete pagar el lunes"));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(n.Grabar(QStringLiteral("U")));
        ASSERT_EQ(cuenta.sentencias().size(), 1);
        const QString &sentencia = cuenta.sentencias().first();
        EXPECT_TRUE(sentencia.startsWith(QStringLiteral("UPDATE COBRANZAS SET COMENTARIO=?")))
            << sentencia.toStdString();
        // The columns of the insert must stay out of the update, or a save would rewrite the
        // author and date of the original note.
        for (const char *fuera : {"PROCESO=", "CLIENTE=", "FECALTA=", "USUARIO="})
            EXPECT_FALSE(sentencia.contains(QLatin1String(fuera))) << sentencia.toStdString();
    }
    EXPECT_EQ(deNota("COMENTARIO", numero).toString(), QStringLiteral("Promete pagar el lunes"));
    EXPECT_EQ(deNota("USRMOD", numero).toString(), QStringLiteral("BETO"));
    EXPECT_EQ(deNota("USUARIO", numero).toString(), QStringLiteral("ANA"));
    EXPECT_FALSE(deNota("FECMOD", numero).isNull());
}

TEST_P(Cobranzas, ANoteAnotherWorkstationChangedIsNeitherOverwrittenNorDeleted)
{
    const qint64 numero = alta(QStringLiteral("0000003"), QStringLiteral("Visitar a las 10"));
    ClsCobranzas aqui;
    aqui.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(aqui.Leer(numero));
    // Both records read "a las 10". Once alla saves 16, aqui still holds 10 as the value read,
    // which no longer matches the row.
    ClsCobranzas alla;
    alla.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(alla.Leer(numero));
    alla.setComentario(QStringLiteral("Visitar a las 16"));
    ASSERT_TRUE(alla.Grabar(QStringLiteral("U")));

    dialogos.respondo(Dialogos::Respuesta::No);
    aqui.setComentario(QStringLiteral("Visitar a las 12"));
    // With No as the answer, the save and the delete both return false and the 16 stays.
    EXPECT_FALSE(aqui.Grabar(QStringLiteral("U")));
    EXPECT_FALSE(aqui.Eliminar());
    EXPECT_EQ(deNota("COMENTARIO", numero).toString(), QStringLiteral("Visitar a las 16"));

    // Read again, the note goes.
    ASSERT_TRUE(aqui.Leer(numero));
    // The second Leer took 16 as the value read, so the row matches again and the delete goes
    // through.
    EXPECT_TRUE(aqui.Eliminar());
    EXPECT_FALSE(aqui.Existe(numero));
}

TEST_P(Cobranzas, ColumnsAreReachedByNameAndAnUnknownNameIsAnError)
{
    ClsCobranzas n;
    n.setConexionActiva(*ConexionGestion);
    // Names match in either case. An unknown one makes the setter return false with the code in
    // Error(), and the getter return an invalid QVariant.
    EXPECT_TRUE(n.setPropiedad(QStringLiteral("comentario"), QStringLiteral("x")));
    EXPECT_EQ(n.Propiedad(QStringLiteral("COMENTARIO")).toString(), QStringLiteral("x"));
    EXPECT_FALSE(n.setPropiedad(QStringLiteral("SALDO"), 1));
    EXPECT_EQ(n.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_FALSE(n.Propiedad(QStringLiteral("SALDO")).isValid());
}

TMOX_MOTORES_DE_PRUEBA(Cobranzas);

} // namespace
