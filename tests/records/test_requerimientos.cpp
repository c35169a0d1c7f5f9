// The requisition, item, supplier-line, approver and supplier-article records on SQLite and on
// PostgreSQL: blanks stored as NULL, updates of the changed columns only with the stamps left
// alone, the installations' own columns, the database's numbering of a purchase row, the
// messages, and the deletions that take their children.

#include "ClsAprobadores.h"
#include "ClsReqcabeza.h"
#include "ClsReqitems.h"
#include "ClsReqprov.h"
#include "ClsRpaitems.h"
#include "ConexionQueFalla.h"
#include "PruebaRegistros.h"
#include "SentenciaQueFalla.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The "missing row" messages in MissingAndExistingRowsGiveTheirMessages spell this number out as
// literal text, so changing it means changing those expected strings too.
const QString kDeptoReq = QStringLiteral("D01");
const QString kNumeroReq = QStringLiteral("00000007");

class Requerimientos : public PruebaRegistros
{
protected:
    // NMOD lives on the connection and not on a record, so a value set by a test would outlast the
    // records it was meant for. It is cleared before the base class tears down, which therefore
    // never runs with an installation selected.
    void TearDown() override
    {
        ConexionGestion->NMOD.clear();
        PruebaRegistros::TearDown();
    }

public:
    // A record on the company's connection; public for the tables of cases.
    template <class R> std::unique_ptr<R> nuevo()
    {
        auto r = std::make_unique<R>();
        r->setConexionActiva(*ConexionGestion);
        return r;
    }

protected:
    // Builds the header in memory only; the caller decides when to insert it with Grabar. The
    // issue date is set here, whereas the REQCABEZA entry of contratos() leaves it out in order to
    // see it stored as NULL.
    std::unique_ptr<ClsReqcabeza> cabeza()
    {
        auto c = nuevo<ClsReqcabeza>();
        c->setDepartamento(kDeptoReq);
        c->setNUMERO(kNumeroReq);
        c->setFECEMISION(QDate(2026, 3, 2));
        return c;
    }
    // Every item shares the one requisition key, so a test that saves several must pass a
    // different number for each. The result is not yet written.
    std::unique_ptr<ClsReqitems> item(const QString &numero = QStringLiteral("01"))
    {
        auto i = nuevo<ClsReqitems>();
        i->setDepartamento(kDeptoReq);
        i->setNUMERO(kNumeroReq);
        i->setITEM(numero);
        i->setArticulo(QStringLiteral("ART1"));
        i->setCantidad(4);
        i->setPrecio(12.5);
        return i;
    }
};

// Each class written with its blanks and zero dates: what "IS NULL" must find afterwards.
struct Contrato
{
    const char *nombre;
    // Returns the record with only its key filled in. The connection is not set here: the test
    // assigns it through RegistroBase before the first Grabar.
    std::function<std::unique_ptr<RegistroBase>(Requerimientos &)> nuevo;
    const char *tabla;
    // Column names are pasted straight into a WHERE clause, so each must be a real column of the
    // table named above.
    QStringList nulas;
};

// A class of its own gives this test a separate parameterised suite, which needs its own
// instantiation line at the end of the file.
class ContratoRequerimientos : public Requerimientos
{
protected:
    // The lambdas set nothing beyond the key, so each listed column shows what the record writes
    // for a field that nobody touched. A table appears once only, because the test expects exactly
    // one matching row in it.
    std::vector<Contrato> contratos()
    {
        return {
            {"REQCABEZA",
             [](Requerimientos &) {
                 auto c = std::make_unique<ClsReqcabeza>();
                 c->setDepartamento(kDeptoReq);
                 c->setNUMERO(kNumeroReq);
                 return c;
             },
             "REQCABEZA",
             {"FECEMISION", "USRAPROB1", "FECAPROB1", "USRRECHAZO", "OBSER", "FECMOD", "USRMOD",
              "NPI"}},
            {"REQITEMS",
             [](Requerimientos &) {
                 auto i = std::make_unique<ClsReqitems>();
                 i->setDepartamento(kDeptoReq);
                 i->setNUMERO(kNumeroReq);
                 i->setITEM(QStringLiteral("01"));
                 return i;
             },
             "REQITEMS",
             {"SECTOR", "ARTICULO", "FECVENC", "ESTADO", "USRRECHAZO", "FECRECHAZO"}},
            {"REQPROV",
             [](Requerimientos &) {
                 auto l = std::make_unique<ClsReqprov>();
                 l->setDepartamento(kDeptoReq);
                 l->setNUMERO(kNumeroReq);
                 l->setITEM(QStringLiteral("01"));
                 l->setProveedor(QStringLiteral("0000042"));
                 return l;
             },
             "REQPROV",
             {"NROOCPRA", "PLANILLA", "NROPCO", "REQAPROB2", "REQAPROB3", "FECASIG", "USRAPROB2"}},
            {"APROBADORES",
             [](Requerimientos &) {
                 auto a = std::make_unique<ClsAprobadores>();
                 a->setUSUARIO(QStringLiteral("JEFE"));
                 return a;
             },
             "APROBADORES",
             {"NOMBRE", "EMAIL"}},
            {"RPAITEMS",
             [](Requerimientos &) {
                 auto p = std::make_unique<ClsRpaitems>();
                 p->setProveedor(QStringLiteral("0000042"));
                 p->setArticulo(QStringLiteral("ART1"));
                 return p;
             },
             "RPAITEMS",
             {"FECULTCPRA", "MONEDA"}},
        };
    }
};

// The same object is inserted and then saved as an update. The insert must therefore leave the
// record considering itself unchanged, or the second Grabar would send a statement.
TEST_P(ContratoRequerimientos, BlanksAndZeroDatesAreStoredAsNullAndAnUnchangedSaveWritesNothing)
{
    for (const Contrato &c : contratos()) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<RegistroBase> r = c.nuevo(*this);
        r->setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(r->Grabar(QStringLiteral("I")));
        for (const QString &columna : c.nulas)
            EXPECT_EQ(filas(QLatin1String(c.tabla),
                            QStringLiteral(" WHERE ") + columna + QStringLiteral(" IS NULL")),
                      1)
                << columna.toStdString();
        // The lambda's own result is not checked here; what counts is that no statement was
        // captured while it ran.
        EXPECT_TRUE(sentenciasDe([&] { return r->Grabar(QStringLiteral("U")); }).isEmpty());
        // An unknown property name is reported in two ways: an invalid QVariant is returned and
        // the description is left in Error().
        EXPECT_FALSE(r->Propiedad(QStringLiteral("NOHAY")).isValid());
        EXPECT_EQ(r->Error().Description, QStringLiteral("La propiedad no existe"));
    }
}

TEST_P(Requerimientos, ANewRequisitionNeedsTheSecondLevelAndItsUpdateLeavesTheCreationStamps)
{
    auto c = cabeza();
    // The value is there before any save, so it comes from the new object and not from a default
    // in the database.
    EXPECT_EQ(c->REQAPROB2(), QStringLiteral("S"));
    // The insert takes its creation user from the connection, so the name has to be in place
    // before Grabar. A different one is set before the update, to tell the creation stamp from the
    // modification stamp.
    ConexionGestion->AppUserLoggin = QStringLiteral("ALTA");
    ASSERT_TRUE(c->Grabar(QStringLiteral("I")));
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO FROM REQCABEZA")).toString(),
              QStringLiteral("ALTA"));
    EXPECT_EQ(campo(QStringLiteral("SELECT REQAPROB2 FROM REQCABEZA")).toString(),
              QStringLiteral("S"));

    // A second object is read from the table so that its changes are measured against the stored
    // row and not against what the first object was given.
    auto l = nuevo<ClsReqcabeza>();
    ASSERT_TRUE(l->Leer(kDeptoReq, kNumeroReq));
    ConexionGestion->AppUserLoggin = QStringLiteral("OTRO");
    l->setOBSER(QStringLiteral("Urgente"));
    const QString antes = l->Diferencias();
    // The format is column, old value, new value. The old remark was NULL and prints as nothing,
    // which leaves two spaces between the equals sign and the dash.
    EXPECT_EQ(antes, QStringLiteral("OBSER =  - Urgente"));
    const QStringList escritas = sentenciasDe([&] { return l->Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    for (const char *escrita : {"OBSER", "USRMOD", "FECMOD"})
        EXPECT_TRUE(escritas[0].contains(QLatin1String(escrita))) << escrita;
    // The equals sign is part of the search so that only an assignment counts, not a mere mention
    // of the name.
    for (const char *intacta : {"FECEMISION=", "USUARIO=", "FECALTA="})
        EXPECT_FALSE(escritas[0].contains(QLatin1String(intacta))) << intacta;
    // Grabar must not refresh the old values it compares with: if it did, this list would be empty
    // after a successful save.
    EXPECT_EQ(l->Diferencias(), antes) << "the audit taken after the save lists the change";
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO FROM REQCABEZA")).toString(),
              QStringLiteral("ALTA"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD FROM REQCABEZA")).toString(),
              QStringLiteral("OTRO"));
}

// The installation columns: inserted and read only on their installation's databases; ZAPU's
// NPI rewritten by every update of an item, changed or not.
TEST_P(Requerimientos, EachInstallationWritesOnlyItsOwnColumns)
{
    // One row per installation code: with no code neither group of columns is written, GISP writes
    // BIENUSO and AFE, and ZAPU writes NPI.
    const struct
    {
        const char *nmod;
        bool bienUso;
        bool npi;
    } casos[] = {{"", false, false}, {"GISP", true, false}, {"ZAPU", false, true}};
    int n = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nmod);
        ConexionGestion->NMOD = QLatin1String(caso.nmod);
        // Gives "01", "02" and "03", so the three items can coexist under the same requisition
        // key.
        const QString numero = QString::number(++n).rightJustified(2, u'0');
        auto i = item(numero);
        // All three values are set in every case. A column missing from the insert is then due to
        // the installation code and not to an empty field.
        i->setBIENUSO(QStringLiteral("BU1"));
        i->setAFE(QStringLiteral("AFE9"));
        i->setNPI(QStringLiteral("N-1"));
        const QStringList alta = sentenciasDe([&] { return i->Grabar(QStringLiteral("I")); });
        ASSERT_EQ(alta.size(), 1);
        EXPECT_EQ(alta[0].contains(QStringLiteral("BIENUSO")), caso.bienUso);
        EXPECT_EQ(alta[0].contains(QStringLiteral("AFE")), caso.bienUso);
        EXPECT_EQ(alta[0].contains(QStringLiteral("NPI")), caso.npi);

        auto l = nuevo<ClsReqitems>();
        ASSERT_TRUE(l->Leer(kDeptoReq, kNumeroReq, numero));
        // The setters accepted the value on every installation, so only a fresh read shows what
        // was really stored. A null QString compares equal to an empty one, so either passes as
        // "not there".
        EXPECT_EQ(l->BIENUSO(), caso.bienUso ? QStringLiteral("BU1") : QString());
        EXPECT_EQ(l->NPI(), caso.npi ? QStringLiteral("N-1") : QString());
        const QStringList igual = sentenciasDe([&] { return l->Grabar(QStringLiteral("U")); });
        // Nothing was modified after the read. Under ZAPU one statement is still expected, while
        // the other two cases must send none.
        EXPECT_EQ(igual.size(), caso.npi ? 1 : 0);
        if (caso.npi)
            EXPECT_TRUE(igual[0].contains(QStringLiteral("NPI=")));
        EXPECT_TRUE(l->Diferencias().isEmpty()) << "NPI is never listed among the changes";
    }

    // The approvers' amount for articles out of inventory, likewise.
    for (const char *nmod : {"", "GISP"}) {
        ConexionGestion->NMOD = QLatin1String(nmod);
        auto a = nuevo<ClsAprobadores>();
        // The code is appended to the user, giving "U" and "UGISP", so that the second insert does
        // not repeat the first one's key.
        a->setUSUARIO(QStringLiteral("U") + QLatin1String(nmod));
        a->setMONTOPAC2(50);
        const QStringList alta = sentenciasDe([&] { return a->Grabar(QStringLiteral("I")); });
        // The expected result is derived from the code itself: false for the empty string, true
        // for GISP. value(0) gives an empty string if no statement was captured, instead of
        // indexing out of range.
        EXPECT_EQ(alta.value(0).contains(QStringLiteral("MONTOPAC2")), *nmod != '\0') << nmod;
    }
}

TEST_P(Requerimientos, TwoPurchasesOfOnePairGetTwoNumbersThatTheRecordDoesNotReadBack)
{
    for (int vez = 0; vez < 2; ++vez) {
        auto p = nuevo<ClsRpaitems>();
        p->setProveedor(QStringLiteral("0000042"));
        p->setArticulo(QStringLiteral("ART1"));
        // The prices are 10 and 11, which lets the read further down prove which of the two
        // purchases it fetched.
        p->setPrecio(10 + vez);
        const QStringList alta = sentenciasDe([&] { return p->Grabar(QStringLiteral("I")); });
        ASSERT_EQ(alta.size(), 1);
        EXPECT_FALSE(alta[0].contains(QStringLiteral("SECUENCIA")));
        // The object keeps 0 after its insert, so it cannot be used to find its own row again. The
        // number has to be queried from the table, as is done below with MAX.
        EXPECT_EQ(p->SECUENCIA(), 0);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT SECUENCIA) FROM RPAITEMS")), 2);
    auto p = nuevo<ClsRpaitems>();
    EXPECT_TRUE(p->ExisteArtProv(QStringLiteral("ART1"), QStringLiteral("0000042")));
    EXPECT_FALSE(p->ExisteArtProv(QStringLiteral("ART1"), QStringLiteral("0000043")));
    // The later purchase is taken to have the higher number, hence the price of 11 expected after
    // reading it.
    const int segunda = campo(QStringLiteral("SELECT MAX(SECUENCIA) FROM RPAITEMS")).toInt();
    ASSERT_TRUE(p->Leer(segunda));
    EXPECT_DOUBLE_EQ(p->Precio(), 11);
    p->setPrecio(12);
    ASSERT_TRUE(p->Grabar(QStringLiteral("U")));
    EXPECT_EQ(p->Diferencias(), QStringLiteral("PRECIO = 11 - 12"));
    // With only two purchases in the table, a number 100 above the highest cannot exist. The
    // second argument asks for the message to be shown.
    EXPECT_FALSE(p->Leer(segunda + 100, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Relación Proveedor/Articulo ") +
                                                     QString::number(segunda + 100) +
                                                     QStringLiteral(" Inexistente."));
    EXPECT_DOUBLE_EQ(p->Precio(), 12) << "a row not found leaves the record";
}

// Each case reads with the message flag on from a new record, so no earlier key or value can
// influence the outcome. Item and supplier-line messages name only the requisition number, not the
// item or the supplier.
TEST_P(Requerimientos, MissingAndExistingRowsGiveTheirMessages)
{
    const struct
    {
        std::function<bool(Requerimientos &)> pregunta;
        const char *mensaje;
        const char *titulo;
    } casos[] = {
        {[](Requerimientos &t) {
             return t.nuevo<ClsReqcabeza>()->Leer(kDeptoReq, kNumeroReq, true);
         },
         "Requerimiento 00000007 Inexistente.", "Leyendo Requerimiento"},
        {[](Requerimientos &t) {
             return t.nuevo<ClsReqitems>()->Leer(kDeptoReq, kNumeroReq, QStringLiteral("01"), true);
         },
         "Requerimiento Item 00000007 Inexistente.", "Leyendo Requerimiento Item"},
        {[](Requerimientos &t) {
             return t.nuevo<ClsReqprov>()->Leer(kDeptoReq, kNumeroReq, QStringLiteral("01"),
                                                QStringLiteral("0000042"), true);
         },
         "Asignación 00000007 Inexistente.", "Leyendo Asignación"},
        {[](Requerimientos &t) {
             return t.nuevo<ClsAprobadores>()->Leer(QStringLiteral("NADIE"), true);
         },
         "Aprobador NADIE Inexistente.", "Leyendo Aprobador"},
    };
    for (const auto &c : casos) {
        // Earlier messages are dropped first, so the count of one below belongs to this case
        // alone.
        dialogos.olvido();
        EXPECT_FALSE(c.pregunta(*this));
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c.mensaje;
        EXPECT_EQ(dialogos.mostrados().last().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.titulos().last(), QString::fromUtf8(c.titulo));
    }
    auto a = nuevo<ClsAprobadores>();
    a->setUSUARIO(QStringLiteral("JEFE"));
    ASSERT_TRUE(a->Grabar(QStringLiteral("I")));
    // An empty user stands for the one the object already holds, which is why the message names
    // JEFE.
    EXPECT_TRUE(a->Existe({}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Aprobador JEFE Existente."));
    // The type was never set: a new approver starts at N. The CONDICION column, equally untouched,
    // is stored as N too.
    EXPECT_EQ(a->TIPOAPROB(), QStringLiteral("N"));
    EXPECT_EQ(campo(QStringLiteral("SELECT CONDICION FROM APROBADORES")).toString(),
              QStringLiteral("N"));
}

// Sets up one header, two items and one supplier line, then deletes the header twice: first with a
// failure injected, then normally.
TEST_P(Requerimientos, ARequisitionGoesWithItsItemsAndStaysWhenTheirDeleteFails)
{
    ASSERT_TRUE(cabeza()->Grabar(QStringLiteral("I")));
    for (const char *n : {"01", "02"})
        ASSERT_TRUE(item(QLatin1String(n))->Grabar(QStringLiteral("I")));
    auto l = nuevo<ClsReqprov>();
    l->setDepartamento(kDeptoReq);
    l->setNUMERO(kNumeroReq);
    l->setITEM(QStringLiteral("01"));
    l->setProveedor(QStringLiteral("0000042"));
    ASSERT_TRUE(l->Grabar(QStringLiteral("I")));
    auto c = nuevo<ClsReqcabeza>();
    ASSERT_TRUE(c->Leer(kDeptoReq, kNumeroReq));
    {
        // The block limits how long the failure lasts. Once falla is destroyed the same connection
        // works again, and the second Eliminar relies on that.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(c->Eliminar());
    }
    // Both items must survive along with the header: a failed deletion may not leave the
    // requisition half removed.
    EXPECT_EQ(filas(QStringLiteral("REQCABEZA")), 1);
    EXPECT_EQ(filas(QStringLiteral("REQITEMS")), 2);
    // The same object is used again without a new read, so the failed attempt must have left its
    // key intact.
    ASSERT_TRUE(c->Eliminar());
    EXPECT_EQ(filas(QStringLiteral("REQCABEZA")), 0);
    EXPECT_EQ(filas(QStringLiteral("REQITEMS")), 0);
    EXPECT_EQ(filas(QStringLiteral("REQPROV")), 1) << "the supplier lines are not the header's";
}

TEST_P(Requerimientos, AnApproverGoesWithItsOwnSuperiorsOnly)
{
    for (const char *u : {"JEFE", "GERENTE"}) {
        auto a = nuevo<ClsAprobadores>();
        a->setUSUARIO(QLatin1String(u));
        ASSERT_TRUE(a->Grabar(QStringLiteral("I")));
    }
    // JEFE has two superior rows, one of type R and one of type P, and is himself the superior in
    // the third. Deleting him must take the first two, whatever their type, and leave the third.
    ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                           "('R','JEFE','GERENTE'),('P','JEFE','GERENTE'),"
                           "('R','GERENTE','JEFE')"));
    auto a = nuevo<ClsAprobadores>();
    ASSERT_TRUE(a->Leer(QStringLiteral("JEFE")));
    {
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(a->Eliminar());
    }
    EXPECT_EQ(filas(QStringLiteral("APROBADORES")), 2) << "a failed superiors delete keeps it";
    ASSERT_TRUE(a->Eliminar());
    EXPECT_EQ(filas(QStringLiteral("APROBADORES")), 1);
    EXPECT_EQ(filas(QStringLiteral("RASITEMS")), 1);
    // The total alone would not tell which row survived; this confirms it is the one that mentions
    // JEFE as a superior and belongs to GERENTE.
    EXPECT_EQ(filas(QStringLiteral("RASITEMS"), QStringLiteral(" WHERE SUPERIOR='JEFE'")), 1);
    // Deleting the superiors of somebody who has none counts as success, so an approver without
    // any can still be removed.
    EXPECT_TRUE(nuevo<ClsAprobadores>()->EliminarSuperiores(QStringLiteral("NADIE")));
}

// A TEST_P suite runs nothing until it is instantiated. The derived fixture is not covered by the
// line for its base, so both are needed.
TMOX_MOTORES_DE_PRUEBA(ContratoRequerimientos);
TMOX_MOTORES_DE_PRUEBA(Requerimientos);

} // namespace
