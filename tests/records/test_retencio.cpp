// The withholdings register record on each engine: the partner filled in before every write,
// the stamps of an insert and of an update that changes something, the date key that is never
// taken from the object, and the messages of its reads.

#include "ClsRetencio.h"
#include "ConexionQueFalla.h"
#include "PruebaRegistros.h"

#include <gtest/gtest.h>

namespace {

// The first table of cases repeats this supplier as a literal, because it is what an empty partner
// must turn into. The two have to change together.
const QString kProv = QStringLiteral("0000009");
const QDate kFecha(2026, 3, 15);

class RegistroRetenciones : public PruebaRegistros
{
protected:
    // The base may skip the test or fail fatally, and a return from it does not stop this
    // function. The check keeps the connection from being used in those cases. ret is built before
    // SetUp runs, so it only gets its connection here.
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->AppUserLoggin = QStringLiteral("CAJERO");
        ret.setConexionActiva(*ConexionGestion);
    }
    // Fills ret without writing it. Limpiar comes first so that stamps or values from a previous
    // row do not slip into the next. The key left in ret also matters later, when reads pass
    // blanks.
    void fila(const QString &numero, const QString &integrante, float participacion)
    {
        ret.Limpiar();
        ret.setTIPO(QStringLiteral("S"));
        ret.setProveedor(kProv);
        ret.setFECRETEN(kFecha);
        ret.setNroReten(numero);
        ret.setCodMov(QStringLiteral("OP"));
        ret.setNROOP(QStringLiteral("000100000044"));
        ret.setConcepto(QStringLiteral("S.U.S.S."));
        ret.setIMPABONADO(1000.5);
        ret.setIMPSUJRET(800.25);
        ret.setIMPRETEN(16.01);
        ret.setCodRet(QStringLiteral("I"));
        ret.setINTEGRANTE(integrante);
        ret.setPARTICIPACION(participacion);
    }
    // Joins title and text as "title | text", so one comparison checks both, together with the
    // number and order of the messages.
    QStringList avisos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.titulo + QStringLiteral(" | ") + m.texto;
        return t;
    }

    // Shared by the whole test: whatever the last fila or Leer left here is what a blank argument
    // refers to.
    ClsRetencio ret;
};

// The share becomes 100 only when both partner and share are empty. An empty partner with 40 gets
// the supplier but keeps 40, and a named partner with 0 keeps 0.
TEST_P(RegistroRetenciones, EveryRowCarriesItsPartnerWhateverTheCallerLeftEmpty)
{
    struct Caso
    {
        const char *nombre;
        const char *integrante;
        float participacion;
        const char *integranteGuardado;
        double participacionGuardada;
    };
    const Caso casos[] = {
        {"no partner and no share", "", 0, "0000009", 100},
        {"no partner and a share", "", 40, "0000009", 40},
        {"a partner and no share", "0000031", 0, "0000031", 0},
        {"a partner and its share", "0000031", 35.5f, "0000031", 35.5},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The eleven fixed digits and one counter digit make a twelve-digit number, from
        // 000100000001 to 000100000004. A tenth case would make it thirteen digits long.
        const QString numero = QStringLiteral("00010000000%1").arg(++n);
        fila(numero, QString::fromLatin1(c.integrante), c.participacion);
        ASSERT_TRUE(ret.Grabar(QStringLiteral("I")));
        EXPECT_EQ(campo(QStringLiteral("SELECT INTEGRANTE FROM RETENCIO WHERE NRORETEN = '") +
                        numero + QLatin1Char('\''))
                      .toString(),
                  QString::fromLatin1(c.integranteGuardado));
        EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT PARTICIPACION FROM RETENCIO WHERE "
                                              "NRORETEN = '") +
                               numero + QLatin1Char('\''))
                             .toDouble(),
                         c.participacionGuardada);
    }

    // An update whose partner was emptied takes the supplier again.
    ASSERT_TRUE(ret.Leer(QStringLiteral("S"), kProv, kFecha, QStringLiteral("000100000001")));
    ret.setINTEGRANTE({});
    ret.setPARTICIPACION(0);
    ASSERT_TRUE(ret.Grabar(QStringLiteral("U")));
    // Kind, supplier and number are blank and come from the object, but the date must be passed.
    // Reading again replaces the values in memory, so the checks see what was stored.
    ASSERT_TRUE(ret.Leer({}, {}, kFecha, {}));
    EXPECT_EQ(ret.INTEGRANTE(), kProv);
    EXPECT_FLOAT_EQ(ret.PARTICIPACION(), 100);
}

TEST_P(RegistroRetenciones, TheInsertStampsItsCreationAndAChangeItsModificationOnly)
{
    // One second of margin allows for a creation stamp that is stored without its fraction of a
    // second.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    fila(QStringLiteral("000100000001"), {}, 0);
    // Modification stamps are planted on purpose: the insert must ignore them and store NULL in
    // both columns.
    ret.setFECMOD(QDateTime(kFecha, QTime(8, 0)));
    ret.setUSRMOD(QStringLiteral("OTRO"));
    ASSERT_TRUE(ret.Grabar(QStringLiteral("I")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE FECMOD IS NULL AND "
                                    "USRMOD IS NULL AND USUARIO = 'CAJERO'")),
              1);
    // A separate object is used so that everything checked below comes from the row and not from
    // what fila assigned.
    ClsRetencio leida;
    leida.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leida.Leer(QStringLiteral("S"), kProv, kFecha, QStringLiteral("000100000001")));
    EXPECT_GE(leida.FECALTA(), antes);
    EXPECT_EQ(leida.Concepto(), QStringLiteral("S.U.S.S."));
    EXPECT_DOUBLE_EQ(leida.IMPSUJRET(), 800.25);
    EXPECT_FALSE(leida.FECDEP().isValid());
    EXPECT_TRUE(leida.Diferencias().isEmpty());

    // Nothing changed: no statement, no stamp.
    {
        // The wrapper records the statements sent while it exists, so an empty list proves the
        // save never reached the database. Grabar still reports success.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_TRUE(leida.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(falla.sentencias().isEmpty());
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE FECMOD IS NULL")), 1);

    // The share alone changed: it and the two stamps are written, the creation kept.
    ConexionGestion->AppUserLoggin = QStringLiteral("AUDITOR");
    // The stored share is 100, because fila was called with neither partner nor share; hence the
    // "100 - 60" below.
    leida.setPARTICIPACION(60);
    ASSERT_TRUE(leida.Grabar(QStringLiteral("U")));
    EXPECT_EQ(leida.Diferencias(), QStringLiteral("PARTICIPACION = 100 - 60"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RETENCIO WHERE PARTICIPACION = 60 AND "
                                    "USRMOD = 'AUDITOR' AND FECMOD IS NOT NULL AND "
                                    "USUARIO = 'CAJERO'")),
              1);
}

TEST_P(RegistroRetenciones, KeysAndMessages)
{
    fila(QStringLiteral("000100000001"), {}, 0);
    ASSERT_TRUE(ret.Grabar(QStringLiteral("I")));
    struct Caso
    {
        const char *nombre;
        // The lambdas capture the fixture's ret by reference and run one after another on the same
        // object, so the order of the cases matters.
        std::function<bool()> pido;
        bool esperado;
        // A null pointer means that no message at all may appear.
        const char *aviso;
    };
    // The failed read of kind G must leave S in the object: the Existe case after it passes a
    // blank kind and still has to find the row. The last case asks for the following day, where
    // there is no row, and omits the flag to stay silent.
    const Caso casos[] = {
        {"blank kind, supplier and number stand for the object's",
         [&] { return ret.Leer(QStringLiteral(" "), {}, kFecha, {}, true); }, true, nullptr},
        // The object's date is never taken: no date compares with NULL.
        {"no date finds nothing", [&] { return ret.Leer({}, {}, QDate(), {}, true); }, false,
         "Leyendo Retención | Retención Inexistente."},
        {"another kind", [&] { return ret.Leer(QStringLiteral("G"), {}, kFecha, {}, true); }, false,
         "Leyendo Retención | Retención Inexistente."},
        {"an existing row", [&] { return ret.Existe({}, {}, kFecha, {}, true); }, true,
         "Leyendo Retención | Retención Existente para el Proveedor."},
        {"flag off", [&] { return ret.Existe({}, {}, kFecha.addDays(1), {}); }, false, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        EXPECT_EQ(c.pido(), c.esperado);
        EXPECT_EQ(avisos(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
    // Clearing the object restores a share of 100, not 0. It also drops the key, so the deletion
    // that follows names all four parts itself.
    ret.Limpiar();
    EXPECT_FLOAT_EQ(ret.PARTICIPACION(), 100);
    EXPECT_TRUE(ret.Eliminar(QStringLiteral("S"), kProv, kFecha, QStringLiteral("000100000001")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RETENCIO")), 0);
    EXPECT_FALSE(ret.Propiedad(QStringLiteral("NOESCOLUMNA")).isValid());
}

TMOX_MOTORES_DE_PRUEBA(RegistroRetenciones);

} // namespace
