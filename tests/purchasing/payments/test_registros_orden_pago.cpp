// The records of a transitory payment order on each engine: every column back as written, the
// key arguments that stand for the current values, the writes that run no statement, the
// messages that name the order, and the rows deleted before their header.

#include "ClsOpcabeza.h"
#include "ClsOpitems.h"
#include "ConexionQueFalla.h"
#include "EmpresaDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Both keys are text with leading zeros, and the tests compare them as strings, so they must keep
// their full width.
const QString kProv = QStringLiteral("0000009");
const QString kNum = QStringLiteral("000100000007");

// Each test gets one header object and one row object on the same connection. The helpers leave
// their values in these members, so a later call with blank keys, or a case in a loop, sees
// whatever the last call left there.
class RegistrosOrdenPago : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the lines below would go on to dereference ConexionGestion.
        if (IsSkipped() || HasFatalFailure())
            return;
        cab.setConexionActiva(*ConexionGestion);
        item.setConexionActiva(*ConexionGestion);
    }

    // Fills the header in memory only; the caller decides when to write it with Grabar("I").
    void cabezaCompleta()
    {
        cab.Limpiar();
        cab.setProveedor(kProv);
        cab.setNUMERO(kNum);
        cab.setCodMov(QStringLiteral("OP"));
        cab.setCotizacion(1.25);
        cab.setFECEMISION(QDate(2026, 12, 1));
        // The apostrophe checks that text with a quote in it survives the trip through the SQL.
        cab.setConcepto(QStringLiteral("Pago de O'Brien"));
        cab.setRETGAN(QStringLiteral("78"));
        cab.setRetencion(1234.56);
        cab.setRAZSOC(QStringLiteral("Vecino S.A."));
        cab.setCuit(QStringLiteral("20123456786"));
        cab.setIMPUTACION(QStringLiteral("2110101"));
        // Only slots 1 and 6 of the numbered columns are filled, and the tests read back slot 6.
        cab.setJURISDICCION(1, QStringLiteral("01"));
        cab.setCODIGOIB(1, QStringLiteral("A"));
        cab.setJURISDICCION(6, QStringLiteral("24"));
        cab.setCODIGOIB(6, QStringLiteral("Z"));
        cab.setAUTORIZADA(QStringLiteral("N"));
        cab.setUSRAUTORIZO1(QStringLiteral("JEFE"));
        // FECAUTORIZO stays unset while FECAUTORIZO1 gets a date, so mixing up the two columns
        // would show on reading.
        cab.setFECAUTORIZO1(QDate(2026, 12, 2));
    }
    // Inserts one row at once. The ASSERT_TRUE here returns from this helper only, so a failed
    // insert marks the test as failed but the caller's next lines still run.
    void fila(int posicion, double importe)
    {
        // The same object serves row after row, so it is emptied first to keep values of the
        // previous row out of this one.
        item.Limpiar();
        item.setProveedor(kProv);
        item.setNUMERO(kNum);
        item.setITEM(ClsOpitems::ItemDeFila(posicion));
        item.setCodMov(QStringLiteral("OP"));
        item.setNROCOMP(QStringLiteral("000000000000"));
        item.setMONEDA(QStringLiteral("L"));
        item.setImporte(importe);
        item.setCCOSTO(QStringLiteral("CC1"));
        ASSERT_TRUE(item.Grabar(QStringLiteral("I")));
    }
    int cuenta(const QString &tabla)
    {
        // value(0) on an empty list gives an empty string, which toInt turns into 0, so a query
        // that returned no rows at all would also count as 0.
        return columna(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0).toInt();
    }
    // Joins title and text as "title | text", so one string comparison covers both parts of a
    // message.
    QStringList avisos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.titulo + QStringLiteral(" | ") + m.texto;
        return t;
    }

    ClsOpcabeza cab;
    ClsOpitems item;
};

TEST_P(RegistrosOrdenPago, EveryColumnComesBackAsWrittenAndBlankKeysStandForTheCurrentOnes)
{
    cabezaCompleta();
    ASSERT_TRUE(cab.Grabar(QStringLiteral("I")));
    // The rows go in out of order on purpose: position 1 becomes ITEM 1001 with 10, then position
    // 0 becomes ITEM 1000 with 20.5.
    fila(1, 10);
    fila(0, 20.5);

    // A second object does the reading, so the values checked come from the database and not from
    // what cab still holds.
    ClsOpcabeza leida;
    leida.setConexionActiva(*ConexionGestion);
    leida.setProveedor(kProv);
    // The provider argument is only spaces, so the one set on the line above is used; the number
    // is passed explicitly.
    ASSERT_TRUE(leida.Leer(QStringLiteral("   "), kNum));
    EXPECT_EQ(leida.Concepto(), QStringLiteral("Pago de O'Brien"));
    EXPECT_DOUBLE_EQ(leida.Cotizacion(), 1.25);
    EXPECT_DOUBLE_EQ(leida.Retencion(), 1234.56);
    EXPECT_EQ(leida.FECEMISION(), QDate(2026, 12, 1));
    EXPECT_EQ(leida.Propiedad(QStringLiteral("codigoib6")).toString(), QStringLiteral("Z"));
    EXPECT_EQ(leida.JURISDICCION(6), QStringLiteral("24"));
    EXPECT_EQ(leida.USRAUTORIZO1(), QStringLiteral("JEFE"));
    EXPECT_EQ(leida.FECAUTORIZO1(), QDate(2026, 12, 2));
    EXPECT_FALSE(leida.FECAUTORIZO().isValid());
    EXPECT_TRUE(leida.DIRECCION().isEmpty());

    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM FROM OPITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("1000"), QStringLiteral("1001")}));
    ClsOpitems leido;
    leido.setConexionActiva(*ConexionGestion);
    leido.setProveedor(kProv);
    leido.setNUMERO(kNum);
    // Both order keys are blank here and come from the object; only the ITEM is given.
    ASSERT_TRUE(leido.Leer({}, {}, QStringLiteral("1000")));
    EXPECT_DOUBLE_EQ(leido.Importe(), 20.5);
    EXPECT_EQ(leido.NROCOMP(), QStringLiteral("000000000000"));
    EXPECT_EQ(leido.Propiedad(QStringLiteral("CCOSTO")).toString(), QStringLiteral("CC1"));
}

TEST_P(RegistrosOrdenPago, WritesWithNothingToWriteRunNoStatement)
{
    cabezaCompleta();
    ASSERT_TRUE(cab.Grabar(QStringLiteral("I")));
    // The read gives the object a fresh starting point, against which the cases below have nothing
    // changed.
    ASSERT_TRUE(cab.Leer(kProv, kNum));
    struct Caso
    {
        const char *nombre;
        std::function<bool()> grabo;
    };
    const Caso casos[] = {
        {"an update right after the read", [&] { return cab.Grabar(QStringLiteral("U")); }},
        {"an option that is neither insert nor update",
         [&] { return cab.Grabar(QStringLiteral("X")); }},
        {"a text set to what it already holds", [&] {
             cab.setConcepto(cab.Concepto());
             return cab.Grabar(QStringLiteral("U"));
         }}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // With 1 the very first statement would fail, so a write that should stay silent cannot
        // slip through.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_TRUE(c.grabo());
        EXPECT_TRUE(falla.sentencias().isEmpty()) << falla.sentencias().join('\n').toStdString();
    }
}

TEST_P(RegistrosOrdenPago, AnUpdateWritesOnlyWhatChangedAndBlanksBecomeNull)
{
    cabezaCompleta();
    ASSERT_TRUE(cab.Grabar(QStringLiteral("I")));
    ASSERT_TRUE(cab.Leer(kProv, kNum));
    cab.setConcepto(QStringLiteral("   "));
    ASSERT_TRUE(cab.setPropiedad(QStringLiteral("FECAUTORIZO1"), 0));
    // The text compared is 11 characters long, which is why left(11) is taken; the rest of the
    // list is not checked here.
    EXPECT_EQ(cab.Diferencias().left(11), QStringLiteral("CONCEPTO = "));
    {
        // The failure is set for the second statement, so the single update expected goes through.
        ConexionQueFalla falla(*ConexionGestion, 2);
        ASSERT_TRUE(cab.Grabar(QStringLiteral("U")));
        // This has to be an ASSERT because the next line indexes the first statement.
        ASSERT_EQ(falla.sentencias().size(), 1);
        EXPECT_FALSE(falla.sentencias()[0].contains(QStringLiteral("RAZSOC=")));
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM OPCABEZA WHERE CONCEPTO IS NULL AND "
                                     "FECAUTORIZO1 IS NULL AND RAZSOC = 'Vecino S.A.'")),
              QStringList{QStringLiteral("1")});
    ASSERT_TRUE(cab.Leer(kProv, kNum));
    EXPECT_TRUE(cab.Concepto().isEmpty());
    EXPECT_FALSE(cab.FECAUTORIZO1().isValid());
}

TEST_P(RegistrosOrdenPago, MessagesNameTheOrderNumberOnlyAndAClauseNamesNone)
{
    cabezaCompleta();
    ASSERT_TRUE(cab.Grabar(QStringLiteral("I")));
    // A null aviso means that the call must show no message.
    struct Caso
    {
        const char *nombre;
        std::function<bool()> pido;
        bool esperado;
        const char *aviso;
    };
    const Caso casos[] = {
        {"a header that is not there",
         [&] { return cab.Leer(kProv, QStringLiteral("000100000099"), true); }, false,
         "Leyendo OPT Cabeza | Orden de Pago Transitoria 000100000099 Inexistente."},
        {"a clause that finds nothing",
         [&] {
             return cab.Leer({}, {}, true,
                             QStringLiteral("SELECT * FROM OPCABEZA WHERE PROVEEDOR = 'X'"));
         },
         false, "Leyendo OPT Cabeza | Orden de Pago Transitoria  Inexistente."},
        {"a header that exists", [&] { return cab.Existe(kProv, kNum, true); }, true,
         "Leyendo OPT Cabeza | Orden de Pago Transitoria 000100000007 Existente."},
        {"a row that is not there",
         [&] { return item.Leer(kProv, kNum, QStringLiteral("1005"), true); }, false,
         "Leyendo OPT Items | Orden de Pago Transitoria 000100000007 Inexistente."},
        {"the flag off", [&] { return cab.Leer(kProv, QStringLiteral("000100000099")); }, false,
         nullptr}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Messages pile up across calls, so they are dropped before each case; otherwise avisos()
        // would also list those of earlier cases.
        dialogos.olvido();
        EXPECT_EQ(c.pido(), c.esperado);
        EXPECT_EQ(avisos(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
    // A read that finds nothing leaves the object as it was.
    EXPECT_EQ(cab.NUMERO(), kNum);
}

TEST_P(RegistrosOrdenPago, AnOrderGoesRowsFirstAndStaysWholeWhenTheRowsCannotGo)
{
    cabezaCompleta();
    ASSERT_TRUE(cab.Grabar(QStringLiteral("I")));
    fila(0, 1);
    fila(1, 2);
    {
        // The first statement fails. It must be the one on OPITEMS, and the header delete must not
        // be tried after it, so both counts below stay as they were.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(cab.Eliminar(kProv, kNum));
        ASSERT_EQ(falla.sentencias().size(), 1);
        EXPECT_TRUE(falla.sentencias()[0].contains(QStringLiteral("OPITEMS")));
    }
    EXPECT_EQ(cuenta(QStringLiteral("OPCABEZA")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("OPITEMS")), 2);

    ASSERT_TRUE(item.Eliminar(kProv, kNum, QStringLiteral("1001")));
    EXPECT_EQ(cuenta(QStringLiteral("OPITEMS")), 1);
    // Row 1000 is still there, so this delete has to take it along with the header.
    ASSERT_TRUE(cab.Eliminar(kProv, kNum));
    EXPECT_EQ(cuenta(QStringLiteral("OPCABEZA")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("OPITEMS")), 0);
    // An order that is not there is no error.
    EXPECT_TRUE(cab.Eliminar(kProv, QStringLiteral("000100000123")));
}

// No header is inserted: the rows are written and removed on their own.
TEST_P(RegistrosOrdenPago, RemovingTheRowsOfAnOrderLeavesOtherOrdersRows)
{
    fila(0, 1);
    fila(1, 2);
    item.Limpiar();
    item.setProveedor(kProv);
    item.setNUMERO(QStringLiteral("000100000008"));
    item.setITEM(ClsOpitems::ItemDeFila(0));
    ASSERT_TRUE(item.Grabar(QStringLiteral("I")));
    // The object currently holds order 000100000008, so this also shows that keys passed
    // explicitly win over the current ones.
    ASSERT_TRUE(item.EliminarItems(kProv, kNum));
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM OPITEMS")),
              QStringList{QStringLiteral("000100000008")});
    // By now the order has no rows left, and removing none still counts as success.
    EXPECT_TRUE(item.EliminarItems(kProv, kNum));
}

TEST_P(RegistrosOrdenPago, ANameThatIsNoColumnIsRefused)
{
    // Both record classes are reached through their common base, so one loop checks the same
    // refusal and error for each.
    for (RegistroBase *r :
         {static_cast<RegistroBase *>(&cab), static_cast<RegistroBase *>(&item)}) {
        EXPECT_FALSE(r->Propiedad(QStringLiteral("NOEXISTE")).isValid());
        EXPECT_EQ(r->Error().Number, RegistroBase::kPropiedadInexistente);
        EXPECT_EQ(r->Error().Description, QStringLiteral("La propiedad no existe"));
    }
}

// A TEST_P suite runs only once it is instantiated, so the tests above depend on this line naming
// their fixture.
TMOX_MOTORES_DE_PRUEBA(RegistrosOrdenPago);

} // namespace
