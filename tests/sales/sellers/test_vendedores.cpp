// Seller maintenance on each engine: the code completed, the commission percentages within
// -100 and 100, the writes audited once committed, and a deletion that takes the customers'
// alternative-seller rows along in the same transaction.

#include "Auditoria.h"
#include "Bloqueador.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"
#include "MantenimientoVendedores.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;
using CampoVendedor = MantenimientoVendedores::Campo;
using FocoVendedor = MantenimientoVendedores::Foco;

// "1234" comes back as "234", so longer input keeps its last three characters, while blank input
// stays empty instead of turning into "000". Keeping it empty matters because Controlo treats an
// empty code as a missing one.
TEST(CodigoVendedor, IsPaddedWithZerosToThreeCharacters)
{
    for (const auto &[tipeado, completo] :
         {std::pair{"7", "007"}, std::pair{" 42 ", "042"}, std::pair{"123", "123"},
          std::pair{"1234", "234"}, std::pair{"", ""}, std::pair{"   ", ""}})
        EXPECT_EQ(MantenimientoVendedores::CompletoCodigo(QString::fromLatin1(tipeado)),
                  QString::fromLatin1(completo))
            << tipeado;
}

// The sellers are chosen for their links: 001 is the seller and the collector of both customers,
// while 003 appears just as an alternative in CLTEVEND. One deletion can therefore succeed and the
// other must be refused.
class Vendedores : public EmpresaAuditada
{
protected:
    Vendedores() : EmpresaAuditada(true) {}

    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so this
        // one has to ask before it uses the connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_vendedor.setConexionActiva(*ConexionGestion);
        // CLTEVEND gets two rows for 003, one per customer, and one for 001. Deleting 003 must
        // take exactly two of the three rows.
        for (const char *s : {"INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Uno')",
                              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('003','Tres')",
                              "INSERT INTO CLIENTES (NUMERO,VENDEDOR,COBRADOR) VALUES "
                              "('0000001','001','001')",
                              "INSERT INTO CLIENTES (NUMERO,VENDEDOR,COBRADOR) VALUES "
                              "('0000002','001','001')",
                              "INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000001','003')",
                              "INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000002','003')",
                              "INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000002','001')"})
            ejecuto(QString::fromLatin1(s));
    }
    ClsVendedor m_vendedor;
};

TEST_P(Vendedores, PercentagesOutsideMinusAndPlusHundredAreRefusedInOrder)
{
    struct Caso
    {
        const char *columna;
        // Near 100 a float moves in steps of about 0.0000076, so 100.0001f stays above 100.0f and
        // the case does test a value just past the limit.
        float valor;
        // Empty means that Controlo accepts the record; otherwise it is the field that must
        // receive the focus. For a group it carries the column's own number, so GRUPO5 gives 5.
        std::optional<FocoVendedor> foco;
    };
    const Caso casos[] = {
        {"COMISVTA", 100.0f, std::nullopt},
        {"COMISVTA", -100.0f, std::nullopt},
        {"COMISVTA", 100.0001f, FocoVendedor{CampoVendedor::Ventas}},
        {"COMISCOB", -100.0001f, FocoVendedor{CampoVendedor::Cobranzas}},
        {"GRUPO1", 100.0f, std::nullopt},
        {"GRUPO5", 101.0f, FocoVendedor{CampoVendedor::Grupo, 5}},
        {"GRUPO9", -250.0f, FocoVendedor{CampoVendedor::Grupo, 9}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.columna) + " " + std::to_string(c.valor));
        // Without clearing, the 100.0001 left in COMISVTA by an earlier case would take the focus
        // in the COMISCOB case, since the first field at fault is the one returned.
        m_vendedor.Limpiar();
        // The code is checked too: it must be filled in and not belong to a stored seller, or the
        // result would be Numero and not the percentage under test.
        m_vendedor.setNUMERO(QStringLiteral("007"));
        // A group later in the order does not hide an earlier field's fault.
        if (QLatin1String(c.columna) != QLatin1String("GRUPO9"))
            m_vendedor.setGRUPO9(0);
        m_vendedor.setPropiedad(QString::fromLatin1(c.columna), c.valor);
        // Forgets the messages of the previous case, so the count of one below belongs to this
        // case alone.
        dialogos.olvido();
        EXPECT_EQ(MantenimientoVendedores::Controlo(m_vendedor, true), c.foco);
        if (c.foco) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Porcentaje fuera de rango"));
            EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Informacion);
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        }
    }
    // The sales percentage is checked before the groups.
    m_vendedor.setCOMISVTA(200);
    // GRUPO9 still holds the -250 of the last case, so three fields are out of range here and just
    // the first in the checking order is returned.
    m_vendedor.setGRUPO1(200);
    EXPECT_EQ(MantenimientoVendedores::Controlo(m_vendedor, true),
              FocoVendedor{CampoVendedor::Ventas});
}

TEST_P(Vendedores, AnEmptyOrUsedCodeSendsTheFocusToTheCode)
{
    // The record is still untouched, so its code is empty. That moves the focus without any
    // message, whereas a code already in use also shows one.
    EXPECT_EQ(MantenimientoVendedores::Controlo(m_vendedor, true),
              FocoVendedor{CampoVendedor::Numero});
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    m_vendedor.setNUMERO(QStringLiteral("001"));
    EXPECT_EQ(MantenimientoVendedores::Controlo(m_vendedor, true),
              FocoVendedor{CampoVendedor::Numero});
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // The flag says whether the seller is new. With false the stored 001 is not taken for a
    // duplicate, so the same record that was refused above now passes.
    EXPECT_EQ(MantenimientoVendedores::Controlo(m_vendedor, false), std::nullopt)
        << "a seller modified is its own code";
}

TEST_P(Vendedores, ASaveIsAuditedWithItsChanges)
{
    m_vendedor.Limpiar();
    m_vendedor.setNUMERO(MantenimientoVendedores::CompletoCodigo(QStringLiteral("7")));
    // The apostrophe would end a quoted SQL literal early; reading the name back whole shows that
    // it is stored as data.
    m_vendedor.setAPEYNOM(QStringLiteral("Siete D'Angelo"));
    m_vendedor.setCOMISVTA(100);
    m_vendedor.setGRUPO3(-100);
    ASSERT_EQ(MantenimientoVendedores::Controlo(m_vendedor, true), std::nullopt);
    ASSERT_TRUE(MantenimientoVendedores::Grabo(m_vendedor, true));
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,APEYNOM,COMISVTA,GRUPO3 FROM VENDEDOR WHERE "
                                   "NUMERO='007'")),
              QStringList{QStringLiteral("007|Siete D'Angelo|100|-100")});

    // Reads the stored row back first, so the second save starts from the saved values and
    // COMISCOB is the one field changed.
    ASSERT_TRUE(m_vendedor.Leer(QStringLiteral("007")));
    m_vendedor.setCOMISCOB(12.5);
    ASSERT_TRUE(MantenimientoVendedores::Grabo(m_vendedor, false));
    // SQL promises no row order by itself; sorting by SECUENCIA puts the N of the first save
    // before the M of the second.
    const QStringList auditoria =
        filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE,TABLA FROM AUDITA ORDER BY SECUENCIA"));
    EXPECT_EQ(auditoria, (QStringList{QStringLiteral("VE|N|007|VENDEDOR"),
                                      QStringLiteral("VE|M|007|VENDEDOR")}));
    EXPECT_TRUE(filas(QStringLiteral("SELECT DETALLES FROM AUDITA WHERE OPERACION='M'"))
                    .value(0)
                    .contains(QStringLiteral("COMISCOB")));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Vendedores, DeletingASellerTakesItsAlternativeRowsOfEveryCustomer)
{
    // The answer has to be given before Elimino runs, because the question is asked inside that
    // call.
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(MantenimientoVendedores::Elimino(m_vendedor, QStringLiteral("003")));
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Está seguro que desea eliminar el Vendedor\n003 Tres"));
    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE,VENDEDOR FROM CLTEVEND")),
              QStringList{QStringLiteral("0000002|001")});
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM VENDEDOR")), QStringList{"001"});
    // A single audit row is expected: the two CLTEVEND rows go with the seller without entries of
    // their own.
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION,CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("E|003")});

    // The customers' own seller is not deleted.
    dialogos.olvido();
    // Both customers name 001 as seller and collector, so the refusal must leave the seller and
    // also its row in CLTEVEND.
    EXPECT_FALSE(MantenimientoVendedores::Elimino(m_vendedor, QStringLiteral("001")));
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM VENDEDOR")), QStringList{"001"});
    EXPECT_EQ(filas(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND")), QStringList{"001"});
}

// Another workstation makes the seller a customer's collector while this one's deletion waits
// for its transaction: the deletion checks once it holds the customers, and refuses.
TEST_P(Vendedores, ASellerAnotherWorkstationGivesToACustomerMeanwhileIsNotDeleted)
{
    // The update touches just the collector of one customer. With the same starting rows 003 can
    // be deleted, as the previous test shows, so a refusal here can come from nothing but this
    // change.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(
            QStringLiteral("UPDATE CLIENTES SET COBRADOR='003' WHERE NUMERO='0000001'"));
    });
    // The other connection must hold its change before Elimino starts; otherwise the deletion
    // could finish first and the test would prove nothing.
    ASSERT_TRUE(otro.bloquea());
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(MantenimientoVendedores::Elimino(m_vendedor, QStringLiteral("003")));
    EXPECT_TRUE(otro.confirmo());
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM VENDEDOR ORDER BY NUMERO")),
              (QStringList{"001", "003"}));
    // Both alternative rows are still there, so the refusal leaves no half-done deletion behind.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CLTEVEND WHERE VENDEDOR='003'")),
              QStringList{"2"});
    // Calling last() on an empty list is not valid, hence the fatal check first. The last message
    // is the one wanted because the confirmation question is recorded before it.
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(
        QStringLiteral(" Asignado a Clientes. No puede ser Eliminado.")))
        << dialogos.mostrados().last().texto.toStdString();
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(Vendedores);

} // namespace
