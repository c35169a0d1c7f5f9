// The credit-invoice record on SQLite and on PostgreSQL: where it departs from the common
// contract of the record classes (its messages, the real customer taken from the customer, the
// creation stamps only) and its rows found by customer and number.

#include "ClsFaccred.h"
#include "DialogosDePrueba.h"
#include "PruebaRegistros.h"

#include <gtest/gtest.h>

namespace {

// Takes one credit-invoice record through insert, read, update and delete, once for each engine
// named by the instantiation at the end. A test fills a record, saves it with Grabar and then
// checks the result through a second object or with plain SQL, so what is compared is the stored
// row and not the memory of the object that wrote it. The warnings are checked through the dialogs
// the fixture recorded.
class FacturasCredito : public PruebaRegistros
{
};

TEST_P(FacturasCredito, SeGrabaSeLeeYSeActualizaSinSelloDeModificacion)
{
    ClsFaccred f;
    f.setConexionActiva(*ConexionGestion);
    EXPECT_EQ(f.MONEDAIMP(), QStringLiteral("L")) << "a new record is cleared";
    f.setCLIENTE(QStringLiteral("0000001"));
    f.setNUMERO(QStringLiteral("000100000031"));
    f.setCODIGO(QStringLiteral("FR"));
    f.setFECEMISION(QDate(2026, 3, 10));
    f.setFECVENC(QDate(2026, 4, 9));
    f.setTOTALML(100);
    f.setTOTALME(25);
    f.setEstado(QStringLiteral("EMITIDA"));
    ASSERT_TRUE(f.Grabar(QStringLiteral("I")));

    // A second object, so the values below can only come from the table and not from the setters
    // called on f.
    ClsFaccred leida;
    leida.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leida.Leer(QStringLiteral("0000001"), QStringLiteral("000100000031")));
    // NROREALCLI was not set on f. It comes back as 0000001 because the save fills it from
    // CLIENTE.
    EXPECT_EQ(leida.NROREALCLI(), QStringLiteral("0000001")) << "a blank real customer";
    EXPECT_EQ(leida.FECVENC(), QDate(2026, 4, 9));
    EXPECT_DOUBLE_EQ(leida.TOTALME(), 25);
    EXPECT_TRUE(leida.FECALTA().isValid()) << "the insert stamps its creation";
    EXPECT_TRUE(leida.Existe());

    leida.setEstado(QStringLiteral("FIRMADA"));
    leida.setRETENCIONML(10);
    ASSERT_TRUE(leida.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT ESTADO FROM FACCRED")).toString(),
              QStringLiteral("FIRMADA"));
    // The list follows the record's own field order, not the order of the setters: the state was
    // set first and comes out last. It still compares with the values read, even after the save.
    EXPECT_EQ(leida.Diferencias(),
              QStringLiteral("RETENCIONML = 0 - 10 ; ESTADO = EMITIDA - FIRMADA"));

    ASSERT_TRUE(leida.Eliminar());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM FACCRED")), 0);
}

TEST_P(FacturasCredito, LosAvisosNombranLaFacturaDeCredito)
{
    ClsFaccred f;
    f.setConexionActiva(*ConexionGestion);
    f.setCLIENTE(QStringLiteral("0000001"));
    f.setNUMERO(QStringLiteral("000100000031"));
    ASSERT_TRUE(f.Grabar(QStringLiteral("I")));
    // Drops what the insert may have shown, so the two dialogs counted below belong to the next
    // two calls. With true as last argument, Existe warns when the row is there and Leer when it
    // is not.
    dialogos.olvido();
    EXPECT_TRUE(f.Existe(QStringLiteral("0000001"), QStringLiteral("000100000031"), true));
    EXPECT_FALSE(f.Leer(QStringLiteral("0000001"), QStringLiteral("000100000099"), true));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Factura de Credito Existente."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Leyendo Factura de Credito"));
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Factura de Credito Inexistente."));
}

// The points where the record departs from the others, each on a row just read or inserted.
TEST_P(FacturasCredito, SusCasosLimite)
{
    ConexionGestion->AppUserLoggin = QStringLiteral("PRUEBA");
    ClsFaccred f;
    f.setConexionActiva(*ConexionGestion);
    f.setCLIENTE(QStringLiteral("0000002"));
    f.setNUMERO(QStringLiteral("000100000040"));
    // Given before the insert, neither is written: the server's time and the connection's user.
    EXPECT_TRUE(f.setPropiedad(QStringLiteral("usuario"), QStringLiteral("OTRO")));
    EXPECT_TRUE(f.setPropiedad(QStringLiteral("FECALTA"), QDateTime(QDate(2001, 1, 1), {})));
    ASSERT_TRUE(f.Grabar(QStringLiteral("I")));
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO FROM FACCRED")).toString(),
              QStringLiteral("PRUEBA"));
    EXPECT_GT(campo(QStringLiteral("SELECT FECALTA FROM FACCRED")).toDateTime().date().year(),
              2001);
    EXPECT_EQ(filas(QStringLiteral("FACCRED"), QStringLiteral(" WHERE ESTADO IS NULL")), 1)
        << "an empty state is stored as every empty text";

    ClsFaccred leida;
    leida.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leida.Leer(QStringLiteral("0000002"), QStringLiteral("000100000040")));
    EXPECT_EQ(leida.MONEDAIMP(), QStringLiteral("L"));
    EXPECT_EQ(leida.MONEDAORIG(), QStringLiteral("L"));
    // Saving a record just read sends no statement at all.
    EXPECT_TRUE(sentenciasDe([&] { return leida.Grabar(QStringLiteral("U")); }).isEmpty())
        << "nothing changed, nothing sent";

    EXPECT_TRUE(leida.setPropiedad(QStringLiteral("cuota"), QStringLiteral("02")));
    EXPECT_EQ(leida.CUOTA(), QStringLiteral("02"));
    // SALDO is no property of this record: setting it gives false and leaves the reason in
    // Error(), reading it gives an invalid QVariant.
    EXPECT_FALSE(leida.setPropiedad(QStringLiteral("SALDO"), 1));
    EXPECT_EQ(leida.Error().Description, QStringLiteral("La propiedad no existe"));
    EXPECT_FALSE(leida.Propiedad(QStringLiteral("SALDO")).isValid());

    // CUOTA goes back to empty, as stored, so only the state is left to write. Leer() without
    // arguments rereads by the key held, and EMITIDA becomes the value compared with.
    leida.setCUOTA({});
    leida.setEstado(QStringLiteral("EMITIDA"));
    ASSERT_TRUE(leida.Grabar(QStringLiteral("U")));
    ASSERT_TRUE(leida.Leer());
    leida.setEstado(QStringLiteral("ANULADA"));
    EXPECT_EQ(leida.Diferencias(), QStringLiteral("ESTADO = EMITIDA - ANULADA"));
}

// Gives the suite its engines; without it the TEST_P bodies above have no parameter to run with.
TMOX_MOTORES_DE_PRUEBA(FacturasCredito);

} // namespace
