// The accounting accounts, cost centres and business areas a document names, checked in each
// accounting link mode: the accounting program's database ("C"), the company's coded table
// ("T") and no link at all; on SQLite and on PostgreSQL.
#include "ContabilidadDePrueba.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "NumerosYParametros.h"
#include "RutinasSarvelCuentas.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasSarvel;
using Dialogos::Icono;

// Fixture shared by the tests of the three link modes. A test picks its mode either by setting
// DatosGenerales.ImpProv to N or T or by calling abroContabilidad. The readers report through
// their return value, the global Encontrado and the recorded dialogs, so the tests check all three
// together.
class CuentasContables : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure raised inside the base SetUp only ends that call, not this
        // override, so it has to be tested here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of setup: the global accounting connection goes
        // first, then the accounting database built from *base, and the company database last, in
        // the base class.
        ConexionContabilidad.reset();
        contable.reset();
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }
    // A fatal failure inside this helper does not stop the test that called it, which is why
    // callers follow it with ASSERT_FALSE(HasFatalFailure()).
    void abroContabilidad()
    {
        contable = std::make_unique<ContabilidadDePrueba>(*base);
        contable->Abro();
    }
    // Adds one account. IMPUTABLE is fixed at S and only IMPUTABLEO varies, so an account refused
    // with N here proves that IMPUTABLEO decides for accounts. GENANEGOC is also fixed at S.
    void cuenta(const char *nro, const char *nombre, const char *imputableO,
                const char *centro = "N")
    {
        contable->Ejecuto(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,GENCCOSTO,GENANEGOC,"
                           "IMPUTABLE,IMPUTABLEO) VALUES (?,?,?,'S','S',?)"),
            {QString::fromLatin1(nro), QString::fromLatin1(nombre), QString::fromLatin1(centro),
             QString::fromLatin1(imputableO)});
    }
    // Adds a cost centre or a business area, depending on the table. Here it is the other way
    // round from cuenta: IMPUTABLEO is fixed at S and IMPUTABLE varies. The table name is joined
    // into the text because SQL cannot bind an identifier; the values are bound.
    void centro(const char *tabla, const char *codigo, const char *nombre, const char *imputable)
    {
        contable->Ejecuto(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabla) +
                              QStringLiteral(" (CCOSTO,NOMBRE,IMPUTABLE,IMPUTABLEO) VALUES "
                                             "(?,?,?,'S')"),
                          {QString::fromLatin1(codigo), QString::fromLatin1(nombre),
                           QString::fromLatin1(imputable)});
    }

    // Null until abroContabilidad runs; cuenta and centro dereference it, so they may only be
    // called after it.
    std::unique_ptr<ContabilidadDePrueba> contable;
};

TEST_P(CuentasContables, SinVinculoContableTodoCodigoSeAceptaSinNombre)
{
    DatosGenerales.ImpProv = QStringLiteral("N");
    for (const char *codigo : {"", "  1.01 ", "CUALQUIERA"}) {
        QString c = QString::fromLatin1(codigo);
        // Cleared on each pass so that a true value afterwards must have been written by the
        // reader.
        Encontrado = false;
        const CuentaContable leida = LeoCuentaContable(c);
        // The reader takes the code by reference and trims it in place: "  1.01 " comes back as
        // "1.01".
        EXPECT_EQ(c, c.trimmed());
        EXPECT_TRUE(leida.Ok && Encontrado) << codigo;
        EXPECT_EQ(leida.Nombre, QString());
        EXPECT_EQ(leida.ExigeCentro + leida.ExigeArea, QStringLiteral("NN"));
        // Starts with a text so the test notices if an accepted code leaves the caller's old name
        // standing.
        QString nombre = QStringLiteral("previo");
        EXPECT_TRUE(LeoCentroCostos(c, nombre, true));
        EXPECT_EQ(nombre, QString());
        EXPECT_TRUE(LeoAreaNegocio(c, nombre, true));
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(CuentasContables, EnLaContabilidadSeLeeLaCuentaYSeRechazaLaNoImputable)
{
    abroContabilidad();
    ASSERT_FALSE(HasFatalFailure());
    cuenta("1.01", "Caja", "S", "S");
    cuenta("1.02", "Rubro Bancos", "N", "S");
    struct Caso
    {
        const char *tipeada;
        const char *cuenta;
        const char *nombre;
        const char *marcas; // needs a cost centre, a business area
        bool ok;
    };
    // Account 1.02 is stored with both flags at S yet must give NN, since a refused account asks
    // for nothing. The last code would match Caja if it were pasted into the SQL text; INEXISTENTE
    // shows it is compared as a plain value.
    const Caso casos[] = {
        {" 1.01 ", "1.01", "Caja", "SS", true},
        // Not postable: the name stays for the caller to show, nothing is asked of the lines.
        {"1.02", "1.02", "Rubro Bancos", "NN", false},
        {"", "", "INEXISTENTE", "NN", false},
        {"9.99", "9.99", "INEXISTENTE", "NN", false},
        {"1.01' OR '1'='1", "1.01' OR '1'='1", "INEXISTENTE", "NN", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.tipeada);
        QString c = QString::fromLatin1(k.tipeada);
        // Set to the opposite of the expected result, so a reader that forgets to write Encontrado
        // fails in both directions.
        Encontrado = !k.ok;
        const CuentaContable leida = LeoCuentaContable(c);
        EXPECT_EQ(c, QString::fromLatin1(k.cuenta));
        EXPECT_EQ(leida.Nombre, QString::fromLatin1(k.nombre));
        EXPECT_EQ(leida.ExigeCentro + leida.ExigeArea, QString::fromLatin1(k.marcas));
        EXPECT_EQ(leida.Ok, k.ok);
        EXPECT_EQ(Encontrado, k.ok);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "the account reader never speaks";
}

TEST_P(CuentasContables, CentrosYAreasDeLaContabilidadConSusAvisos)
{
    abroContabilidad();
    ASSERT_FALSE(HasFatalFailure());
    centro("CCOSTOS", "CC1", "Administracion", "S");
    centro("CCOSTOS", "CC2", "Rubro Ventas", "N");
    centro("CCOSTO2", "AN1", "Mayorista", "S");
    centro("CCOSTO2", "AN2", "Rubro Areas", "N");
    const QString cc = QStringLiteral("Centro de Costos");
    const QString an = QStringLiteral("Area de Negocio");
    struct Caso
    {
        bool area;
        const char *tipeado;
        const char *codigo;
        const char *nombre;
        bool ok;
        const char *aviso; // nullptr: none
        Icono icono;
    };
    // The texts are compared exactly, including the capital E that only the area message has in
    // "No Existe". A code that is found but not postable keeps its real name and gets an
    // information icon; a missing or empty one gets INEXISTENTE and an exclamation.
    const Caso casos[] = {
        {false, "  CC1 ", "CC1", "Administracion", true, nullptr, Icono::Ninguno},
        {false, "CC2", "CC2", "Rubro Ventas", false,
         "La Cuenta de Centro de Costos CC2 es NO IMPUTABLE.", Icono::Informacion},
        {false, "", "", "INEXISTENTE", false, "No existe la Cuenta de Centro de Costos",
         Icono::Exclamacion},
        {false, "CC9", "CC9", "INEXISTENTE", false, "No existe la Cuenta de Centro de Costos",
         Icono::Exclamacion},
        {true, " AN1", "AN1", "Mayorista", true, nullptr, Icono::Ninguno},
        {true, "AN2", "AN2", "Rubro Areas", false,
         "La Cuenta de Area de Negocio AN2 es NO IMPUTABLE.", Icono::Informacion},
        {true, "AN1' --", "AN1' --", "INEXISTENTE", false, "No Existe la Cuenta de Area de Negocio",
         Icono::Exclamacion},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.tipeado);
        // Each case runs first silent and then with messages. Result, trimmed code and name must
        // be the same both times; only the dialogs may differ.
        for (const bool mensajes : {false, true}) {
            // Forgets the dialogs of the previous pass, otherwise the count of exactly one below
            // would not hold.
            dialogos.olvido();
            QString codigo = QString::fromLatin1(k.tipeado);
            QString nombre;
            Encontrado = !k.ok;
            const bool ok = k.area ? LeoAreaNegocio(codigo, nombre, mensajes)
                                   : LeoCentroCostos(codigo, nombre, mensajes);
            EXPECT_EQ(ok, k.ok);
            EXPECT_EQ(Encontrado, k.ok);
            EXPECT_EQ(codigo, QString::fromLatin1(k.codigo));
            EXPECT_EQ(nombre, QString::fromLatin1(k.nombre));
            if (k.aviso == nullptr || !mensajes) {
                EXPECT_TRUE(dialogos.mostrados().isEmpty());
                continue;
            }
            // An ASSERT rather than an EXPECT, because the next lines index element 0.
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(k.aviso));
            EXPECT_EQ(dialogos.mostrados()[0].titulo, k.area ? an : cc);
            EXPECT_EQ(dialogos.mostrados()[0].icono, k.icono);
        }
    }
}

TEST_P(CuentasContables, EnLaTablaDeLaEmpresaCuentasYCentrosSinAreas)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The row key is a prefix followed by the trimmed code: SI431 plus 4.01 for accounts, SI441
    // plus C01 for cost centres. The name starts at position 1, and the two flags sit at 31 and
    // 32, so SN means a cost centre is required and a business area is not.
    filaTablas(QStringLiteral("SI4314.01"), funcionTablas({{1, "Proveedores"}, {31, "SN"}}));
    filaTablas(QStringLiteral("SI441C01"), funcionTablas({{1, "Planta"}}));
    QString c = QStringLiteral(" 4.01");
    CuentaContable leida = LeoCuentaContable(c);
    EXPECT_EQ(c, QStringLiteral("4.01"));
    EXPECT_EQ(leida.Nombre, QStringLiteral("Proveedores"));
    EXPECT_EQ(leida.ExigeCentro + leida.ExigeArea, QStringLiteral("SN"));
    EXPECT_TRUE(leida.Ok && Encontrado);
    // An empty code and one without a row end the same way, and neither opens a dialog.
    for (const char *otra : {"", "4.02"}) {
        c = QString::fromLatin1(otra);
        leida = LeoCuentaContable(c);
        EXPECT_EQ(leida.Nombre, QStringLiteral("INEXISTENTE")) << otra;
        EXPECT_FALSE(leida.Ok || Encontrado) << otra;
    }

    QString centro = QStringLiteral("C01 ");
    QString nombre;
    EXPECT_TRUE(LeoCentroCostos(centro, nombre, true));
    EXPECT_EQ(centro, QStringLiteral("C01"));
    EXPECT_EQ(nombre, QStringLiteral("Planta"));
    centro = QStringLiteral("C02");
    // The call is evaluated before Encontrado, so this line demands that both the result and the
    // global it has just written are false.
    EXPECT_FALSE(LeoCentroCostos(centro, nombre, true) || Encontrado);
    EXPECT_EQ(nombre, QStringLiteral("INEXISTENTE"));
    // One dialog in total: the account failures and the successful read of C01 above must have
    // added none, even though the latter allowed messages.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No existe la Cuenta de Centro de Costos"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Icono::Exclamacion);

    // Business areas exist only in the accounting program.
    QString area = QStringLiteral("CUALQUIERA");
    EXPECT_TRUE(LeoAreaNegocio(area, nombre, true) && Encontrado);
    EXPECT_EQ(nombre, QString());
    // Still the single dialog from C02, so accepting the area was silent.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

// Tests written with TEST_P do not run until their suite is instantiated, so removing this line
// would leave the whole fixture unexecuted.
TMOX_MOTORES_DE_PRUEBA(CuentasContables);

} // namespace
