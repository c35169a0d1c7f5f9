// Saving and deleting a customer on each engine: the ten checks in their order, each sending
// the focus where the user must correct; the customer, its e-mail rows, jurisdictions and
// sellers written in one transaction, audited after the commit; a failure anywhere leaves the
// four tables as they were and the record ready for another attempt.

#include "Auditoria.h"
#include "Bloqueador.h"
#include "ClavePersonal.h"
#include "ClsClientes.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"
#include "GrabacionCliente.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutinasDorselPercepciones.h"
#include "SentenciaQueFalla.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dialogos::Respuesta;
using CampoCliente = GrabacionCliente::Campo;
using GrabacionCliente::Datos;
using FocoCliente = GrabacionCliente::Foco;

// Holds the record and the Datos that the window would hold, over a seeded neighbour, customer
// 0000009. GoogleTest builds a new fixture for each test, so m_cliente and m_datos start fresh,
// but the globals set in SetUp have to be put back by hand.
class GrabacionClientes : public EmpresaAuditada
{
protected:
    GrabacionClientes() : EmpresaAuditada(true) {}

    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS.clear();
        // The duplicate tax id message is expected to begin with this label. It is a global, which
        // is why TearDown clears it.
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        // The test of the modification stamp expects this user name in USRMOD.
        ConexionGestion->AppUserLoggin = QStringLiteral("VENTAS");
        m_cliente.setConexionActiva(*ConexionGestion);
        // Two jurisdictions are offered, 01 with a stored row for the neighbour and 02 without
        // one, so tests can remove one and add the other.
        m_datos.provincias = ArregloLineas(2, RutinasDorsel::kColumnasProvincias);
        m_datos.provincias(0, RutinasDorsel::kProvCodigo) = QStringLiteral("01");
        m_datos.provincias(1, RutinasDorsel::kProvCodigo) = QStringLiteral("02");
        // The neighbour's tax id is stored as bare digits, which lets the checks look for it both
        // with and without separators. It has exactly one seller, one e-mail and one jurisdiction,
        // so any row lost or added shows up in the lists compared.
        for (const char *s :
             {"INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Uno')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('002','Dos')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,NUMCTACTE,CATEGORIA) VALUES "
              "('0000009','Vecino S.A.','20123456786','RI','0000009','D')",
              "INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000009','001')",
              "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('0000009','CO','v@vecino.com')",
              "INSERT INTO CLTESPERCEP (CLIENTE,JURISDICCION,ALICUOTALOCAL,ALICUOTAMULTI,"
              "COEFICIENTE,SITUACION) VALUES ('0000009','01',3,3,100,'1')"})
            ejecuto(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        EtiquetaIdTributaria.clear();
        EmpresaAuditada::TearDown();
    }

    // A new customer that passes every check.
    void completo(ClsClientes &c)
    {
        // Clearing first matters because the same record is filled again for case after case; a
        // field changed by the previous one must not survive.
        c.Limpiar();
        // NUMCTACTE is left blank on purpose. Document type 99 keeps the check digit out of play
        // and CALCPIBPR N does the same for the coefficients, so a case that needs those checks
        // switches them on itself. The apostrophe in the name also puts the quoting of values to
        // the test.
        const std::pair<const char *, const char *> valores[] = {
            {"NUMERO", "0000001"},     {"RAZONSOC", "Ferretería O'Brien"},
            {"CUIT", "30-71234567-1"}, {"TRANSPORTE", "001"},
            {"PROVINCIA", "01"},       {"CODPAIS", "200"},
            {"PAIS", "Argentina"},     {"IMPUESTO", "RI"},
            {"CODFACT", "FA"},         {"CONDVTA", "01"},
            {"LISTAPREC", "01"},       {"VENDEDOR", "001"},
            {"COBRADOR", "002"},       {"CODIGOCUIT", "99"},
            {"IGRBRT", "12345"},       {"CATEGORIA", "D"},
            {"CALCPIBPR", "N"},        {"DIRECCION", "Av. Siempreviva 742"}};
        // The values are decoded as UTF-8 because of the accented letter in the name; the column
        // names are plain ASCII.
        for (const auto &[columna, valor] : valores)
            c.setPropiedad(QString::fromLatin1(columna), QString::fromUtf8(valor));
    }
    // What the four tables hold of the customer, and the audit rows.
    QStringList tablas(const QString &cliente)
    {
        QStringList v;
        // The audit query has no place marker and returns the rows of all customers. That is why
        // replace is used: it leaves such text alone, while arg would warn of a missing marker.
        for (const char *s : {"SELECT NUMERO,RAZONSOC,NUMCTACTE,CATEGORIA,CALCPIBPR FROM CLIENTES "
                              "WHERE NUMERO='%1'",
                              "SELECT TIPO,EMAIL FROM EMAILSCLTE WHERE CLIENTE='%1' ORDER BY TIPO",
                              "SELECT JURISDICCION,COEFICIENTE FROM CLTESPERCEP WHERE "
                              "CLIENTE='%1' ORDER BY JURISDICCION",
                              "SELECT VENDEDOR FROM CLTEVEND WHERE CLIENTE='%1' ORDER BY VENDEDOR",
                              "SELECT MENU,OPERACION,CLAVE FROM AUDITA ORDER BY SECUENCIA"})
            v << filas(QString::fromLatin1(s).replace(QStringLiteral("%1"), cliente))
                     .join(QLatin1Char(';'));
        return v;
    }

    // The customer read as its window reads it to modify it: the record, its e-mail rows,
    // jurisdictions and sellers.
    static void leoParaModificar(ClsClientes &c, Datos &d, const QString &numero)
    {
        c.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(c.Leer(numero));
        RutinasDorsel::LeoMailsCliProv(numero, d.mails, d.mailsLeidos);
        RutinasDorsel::LeoJurisdiccionesPercepcion(numero, d.provincias, d.provinciasLeidas);
        // Needs the category, so it comes after Leer. The third argument receives the rows as read
        // and travels inside Datos to the save.
        d.vendedores =
            GrabacionCliente::VendedoresAlternativos(numero, c.CATEGORIA(), d.vendedoresLeidos);
        d.modo = QStringLiteral("M");
        d.impuestoMostrado = c.IMPUESTO();
    }
    void leoParaModificar(ClsClientes &c, const QString &numero)
    {
        leoParaModificar(c, m_datos, numero);
    }

    // The save of the customer that `preparo` fills refused at its second seller: where that
    // insert falls is found by a trial run on another record, undone; then m_cliente is filled
    // and its save fails there.
    void fallaEnElSegundoVendedor(const std::function<void(ClsClientes &)> &preparo)
    {
        // The trial uses a record of its own so that m_cliente has not yet been through a save
        // when the failure strikes.
        ClsClientes ensayo;
        ensayo.setConexionActiva(*ConexionGestion);
        preparo(ensayo);
        // Finds the position, among all the statements of the save, of the second insert into
        // CLTEVEND. Measuring it keeps the tests valid when statements are added to the save or
        // its order changes.
        const int enesima = LugarDeSentencia(
            *ConexionGestion, [&] { ASSERT_TRUE(GrabacionCliente::Grabo(ensayo, m_datos)); },
            QStringLiteral("INSERT INTO CLTEVEND"), 2);
        // A position of 1 would mean that nothing had been executed before the failure, and there
        // would then be nothing to undo.
        ASSERT_GT(enesima, 1);
        preparo(m_cliente);
        // The failure lasts as long as this object, that is, until the function returns; the tests
        // then save again over the same connection and expect success.
        ConexionQueFalla falla(*ConexionGestion, enesima);
        EXPECT_FALSE(GrabacionCliente::Grabo(m_cliente, m_datos));
        // Without this, a save refused for some other reason would pass for the intended failure.
        EXPECT_TRUE(falla.fallo());
    }

    ClsClientes m_cliente;
    Datos m_datos;
};

// One row of the table of checks: what to spoil in a complete customer, which answers to give, and
// what Controlo must then return and show.
struct CasoControl
{
    const char *nombre;
    // Receives a copy of the Datos, and the connection for the cases that need rows in the
    // database.
    std::function<void(ClsClientes &, Datos &, clsConexion &)> preparo;
    // One answer for each question expected. Empty together with a message means a notice that
    // needs no scripted answer.
    QList<Respuesta> respuestas;
    // Empty when the customer must pass all the checks. Otherwise the number and the field must
    // both match.
    std::optional<FocoCliente> foco;
    const char *mensaje; // the beginning of the last message shown; nullptr: none
};

// Each case starts from a customer that passes and alters just what its check looks at, so the
// focus returned can be traced to that check.
TEST_P(GrabacionClientes, EachCheckInItsOrderSendsTheFocusWhereTheUserMustCorrect)
{
    // Builds the change of a single column. The pointers are captured by value and point to string
    // literals, so they stay valid after the lambda returns.
    const auto campo = [](const char *c, const char *v) {
        return [c, v](ClsClientes &cl, Datos &, clsConexion &) {
            cl.setPropiedad(QString::fromLatin1(c), QString::fromLatin1(v));
        };
    };
    const auto sql = [](const char *s) {
        return [s](ClsClientes &, Datos &, clsConexion &cn) {
            ASSERT_TRUE(cn.Execute(QString::fromLatin1(s)));
        };
    };
    // Simulates a modification of a customer whose window showed RI; passing CF makes the tax
    // differ from the one shown.
    const auto modifico = [](const char *impuesto) {
        return [impuesto](ClsClientes &cl, Datos &d, clsConexion &) {
            d.modo = QStringLiteral("M");
            d.impuestoMostrado = QStringLiteral("RI");
            cl.setIMPUESTO(QString::fromLatin1(impuesto));
        };
    };
    const CasoControl casos[] = {
        {"sin codigo", campo("NUMERO", ""), {}, FocoCliente{1, CampoCliente::Numero}, nullptr},
        {"sin razon social",
         campo("RAZONSOC", " "),
         {},
         FocoCliente{1, CampoCliente::RazonSocial},
         nullptr},
        {"sin cuit en Argentina",
         campo("CUIT", ""),
         {},
         FocoCliente{1, CampoCliente::Cuit},
         nullptr},
        {"sin cuit en Chile",
         [](ClsClientes &cl, Datos &, clsConexion &) {
             // The same blank tax id that is refused with PAIS empty is accepted here. The loop
             // clears PAIS before the next case.
             DatosGenerales.PAIS = QStringLiteral("C");
             cl.setCuit({});
         },
         {},
         std::nullopt,
         nullptr},
        {"sin transporte",
         campo("TRANSPORTE", ""),
         {},
         FocoCliente{1, CampoCliente::Transporte},
         nullptr},
        {"sin provincia",
         campo("PROVINCIA", ""),
         {},
         FocoCliente{1, CampoCliente::Provincia},
         nullptr},
        {"sin pais", campo("CODPAIS", ""), {}, FocoCliente{1, CampoCliente::Pais}, nullptr},
        {"sin impuesto",
         campo("IMPUESTO", ""),
         {},
         FocoCliente{1, CampoCliente::CodImpuesto},
         nullptr},
        {"sin codigo factura",
         campo("CODFACT", ""),
         {},
         FocoCliente{1, CampoCliente::CodFactura},
         nullptr},
        {"sin condicion",
         campo("CONDVTA", ""),
         {},
         FocoCliente{1, CampoCliente::CondVenta},
         nullptr},
        {"sin lista", campo("LISTAPREC", ""), {}, FocoCliente{1, CampoCliente::Precios}, nullptr},
        {"sin vendedor",
         campo("VENDEDOR", ""),
         {},
         FocoCliente{1, CampoCliente::Vendedor},
         nullptr},
        {"sin cobrador",
         campo("COBRADOR", ""),
         {},
         FocoCliente{1, CampoCliente::Cobrador},
         nullptr},
        {"sin tipo de documento",
         campo("CODIGOCUIT", ""),
         {},
         FocoCliente{1, CampoCliente::CodCuit},
         nullptr},
        {"sin tipo de documento que no se ofrece",
         [](ClsClientes &cl, Datos &d, clsConexion &) {
             cl.setCodigoCUIT({});
             // With the document type not offered to the user, its absence must not stop the save.
             d.codigoCuitOfrecido = false;
         },
         {},
         std::nullopt,
         nullptr},
        {"cuenta corriente inexistente rechazada",
         campo("NUMCTACTE", "0000077"),
         {Respuesta::No},
         FocoCliente{1, CampoCliente::NumeroCtaCte},
         "El Cliente del Código de Cta.Cte. 0000077 no existe."},
        {"cuenta corriente inexistente aceptada",
         campo("NUMCTACTE", "0000077"),
         {Respuesta::Si},
         std::nullopt,
         "El Cliente del Código de Cta.Cte. 0000077 no existe."},
        {"impuesto cambiado con comprobantes",
         [modifico](ClsClientes &cl, Datos &d, clsConexion &cn) {
             // The change of tax alone is accepted, as the next case shows. The voucher inserted
             // below for 0000001 is what turns it into a refusal.
             modifico("CF")(cl, d, cn);
             ASSERT_TRUE(cn.Execute(
                 QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) VALUES "
                                "('0000001','000100000001','FA')")));
         },
         {},
         FocoCliente{1, CampoCliente::CodImpuesto},
         "El Cliente tiene Movimientos en Cuenta Corriente, No puede modificar el Código de "
         "Impuesto.Si el Cliente"},
        {"impuesto cambiado sin comprobantes", modifico("CF"), {}, std::nullopt, nullptr},
        {"digito verificador incorrecto cancelado",
         [](ClsClientes &cl, Datos &, clsConexion &) {
             // Type 80 brings in the check digit. For 20-12345678 the weights 5,4,3,2,7,6,5,4,3,2
             // add up to 148, which leaves 5 modulo 11, and 11 - 5 = 6; the 0 typed is therefore
             // wrong, while the 6 of the neighbour's tax id is right.
             cl.setCodigoCUIT(QStringLiteral("80"));
             cl.setCuit(QStringLiteral("20-12345678-0"));
         },
         {Respuesta::Cancelar},
         FocoCliente{1, CampoCliente::Cuit},
         "Dígito Verificador Incorrecto."},
        {"cuit de otro cliente rechazado",
         campo("CUIT", "20-12345678-6"),
         {Respuesta::No},
         FocoCliente{1, CampoCliente::Cuit},
         "C.U.I.T. existente en el cliente\n0000009 Vecino S.A."},
        {"ingresos brutos sin numero cancelado",
         [](ClsClientes &cl, Datos &, clsConexion &) {
             cl.setIGRBRT({});
             // A blank gross income number matters only once perception is calculated, so both
             // fields have to change to reach this question.
             cl.setCALCPIBPR(QStringLiteral("1"));
         },
         {Respuesta::Cancelar},
         FocoCliente{1, CampoCliente::IngrBrutos},
         "No se ha ingresado el Número de IIBB."},
        {"coeficientes por encima de cien",
         [](ClsClientes &cl, Datos &d, clsConexion &) {
             // The two marked rows add up to 60 + 60 = 120, above the limit of 100. Neither row
             // exceeds it alone, so it is the sum that is tested.
             cl.setCALCPIBPR(QStringLiteral("2"));
             for (int f = 0; f < 2; ++f) {
                 d.provincias(f, RutinasDorsel::kProvMarca) = QStringLiteral("1");
                 d.provincias(f, RutinasDorsel::kProvCoeficiente) = QStringLiteral("60");
                 d.provincias(f, RutinasDorsel::kProvSituacion) = QStringLiteral("2");
             }
         },
         {},
         FocoCliente{3, CampoCliente::Provincias},
         "La Suma de los Coeficientes"},
        {"coeficientes que no se controlan sin percepcion",
         [](ClsClientes &, Datos &d, clsConexion &) {
             d.provincias(0, RutinasDorsel::kProvMarca) = QStringLiteral("1");
             // 160 is above the limit too, but CALCPIBPR stays at N from the complete customer, so
             // the sum is not looked at.
             d.provincias(0, RutinasDorsel::kProvCoeficiente) = QStringLiteral("160");
         },
         {},
         std::nullopt,
         nullptr},
        {"clave personal sin vendedores rechazada",
         campo("CLAVEPERSONAL", "12345678"),
         {Respuesta::No},
         FocoCliente{4, CampoCliente::Vendedores},
         "No se Selecciono Ningún Vendedor Principal y Alternativo."},
        {"clave personal de un cliente comun",
         [](ClsClientes &cl, Datos &, clsConexion &) {
             // In the case above, category D with a password and no sellers raises a question.
             // Category C must raise none.
             cl.setCATEGORIA(QStringLiteral("C"));
             cl.setPropiedad(QStringLiteral("CLAVEPERSONAL"), QStringLiteral("12345678"));
         },
         {},
         std::nullopt,
         nullptr},
        {"codigo existente",
         sql("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Otro')"),
         {},
         FocoCliente{1, CampoCliente::Numero},
         "Cliente 0000001 Existente."},
    };
    for (const CasoControl &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Removes what earlier cases inserted: the voucher, and any customer but the neighbour. A
        // leftover 0000001 would set off the existing code check in cases that expect something
        // else.
        ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" CTACLICOMP"));
        ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" CLIENTES WHERE NUMERO<>'0000009'"));
        DatosGenerales.PAIS.clear();
        completo(m_cliente);
        // The case changes a copy, so marks, mode and coefficients do not leak into the next one.
        Datos datos = m_datos;
        caso.preparo(m_cliente, datos, *ConexionGestion);
        // Forgotten before the answers are queued, so that the dialogs counted below are those of
        // this case alone.
        dialogos.olvido();
        for (Respuesta r : caso.respuestas)
            dialogos.respondo(r);
        EXPECT_EQ(GrabacionCliente::Controlo(m_cliente, datos), caso.foco);
        if (caso.mensaje) {
            // Stops here if nothing was shown, because last() on an empty list is undefined.
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_TRUE(
                dialogos.mostrados().last().texto.startsWith(QString::fromUtf8(caso.mensaje)))
                << dialogos.mostrados().last().texto.toStdString();
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty())
                << dialogos.mostrados().value(0).texto.toStdString();
        }
        // With answers, one dialog is expected for each. Without them, the count is 1 if a message
        // is expected and 0 if not. A check that asked too much or went on after a refusal would
        // break the count.
        const qsizetype esperados =
            caso.respuestas.isEmpty() ? (caso.mensaje ? 1 : 0) : caso.respuestas.size();
        EXPECT_EQ(dialogos.mostrados().size(), esperados)
            << "every question answered, and nothing more asked";
    }
    EXPECT_TRUE(finales.isEmpty());
}

// The neighbour is stored as 20123456786, so the text typed with hyphens does not match it and
// only the search by digits can find it.
TEST_P(GrabacionClientes, ATaxIdTypedWithSeparatorsIsLookedUpAsTypedAndByItsDigits)
{
    completo(m_cliente);
    m_cliente.setCuit(QStringLiteral("20-12345678-6"));
    // Answering yes accepts the repeated tax id, so the checks go on and end without a focus.
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(GrabacionCliente::Controlo(m_cliente, m_datos), std::nullopt);
    ASSERT_EQ(dialogos.mostrados().size(), 1) << "the holder of the digits is named once";

    // The same digits typed without separators are searched once, not twice.
    dialogos.olvido();
    completo(m_cliente);
    m_cliente.setCuit(QStringLiteral("20123456786"));
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(GrabacionCliente::Controlo(m_cliente, m_datos), std::nullopt);
    EXPECT_EQ(dialogos.mostrados().size(), 1);

    // A tax id holding an apostrophe is a value, not part of the statement.
    dialogos.olvido();
    completo(m_cliente);
    // If the quotes were read as SQL, the condition would hold for the neighbour as well and a
    // dialog would name it. The empty list of dialogs shows that the text was compared as a whole.
    m_cliente.setCuit(QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(GrabacionCliente::Controlo(m_cliente, m_datos), std::nullopt);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionClientes, ANewCustomerIsWrittenWithItsRowsAndAuditedAfterTheCommit)
{
    completo(m_cliente);
    // The coding can fail and returns an optional, so it is asserted before it is dereferenced.
    const auto clave = GrabacionCliente::CodificoClave(QStringLiteral("Secreta9"));
    ASSERT_TRUE(clave);
    m_cliente.setPropiedad(QStringLiteral("CLAVEPERSONAL"), *clave);
    // The edited flags are not set in this test, yet the rows are expected in the tables: a new
    // customer's e-mails and jurisdictions do not depend on them.
    m_datos.mails[0] = {QStringLiteral("CO"), QStringLiteral("pagos@obrien.com")};
    m_datos.mails[1] = {QStringLiteral("PD"), QStringLiteral("compras@obrien.com")};
    // Only the second jurisdiction is marked, so 02|100 is expected and 01 must not appear.
    m_datos.provincias(1, RutinasDorsel::kProvMarca) = QStringLiteral("1");
    m_datos.provincias(1, RutinasDorsel::kProvCoeficiente) = QStringLiteral("100");
    m_datos.provincias(1, RutinasDorsel::kProvSituacion) = QStringLiteral("1");
    m_cliente.setCALCPIBPR(QStringLiteral("1"));
    // The sellers must be chosen before the checks run: a category D customer with a password and
    // no sellers would raise a question.
    m_datos.vendedores = {QStringLiteral("001"), QStringLiteral("002")};

    ASSERT_EQ(GrabacionCliente::Controlo(m_cliente, m_datos), std::nullopt);
    ASSERT_TRUE(GrabacionCliente::Grabo(m_cliente, m_datos));
    // The third column is the account code. It was left blank and must be saved as the customer's
    // own number, 0000001.
    EXPECT_EQ(tablas(QStringLiteral("0000001")),
              (QStringList{QStringLiteral("0000001|Ferretería O'Brien|0000001|D|1"),
                           QStringLiteral("CO|pagos@obrien.com;PD|compras@obrien.com"),
                           QStringLiteral("02|100"), QStringLiteral("001;002"),
                           QStringLiteral("CL|N|0000001")}));
    // The password is stored in its digit form only, and neither form reaches the audit.
    EXPECT_EQ(filas(QStringLiteral("SELECT CLAVEPERSONAL FROM CLIENTES WHERE NUMERO='0000001'")),
              QStringList{*clave});
    const QStringList detalles = filas(QStringLiteral("SELECT DETALLES FROM AUDITA"));
    ASSERT_EQ(detalles.size(), 1);
    EXPECT_FALSE(detalles[0].contains(QStringLiteral("Secreta9")));
    EXPECT_FALSE(detalles[0].contains(*clave));
    // Guards the two checks above, which an empty detail would also satisfy.
    EXPECT_TRUE(detalles[0].contains(QStringLiteral("RAZONSOC"))) << detalles[0].toStdString();
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionClientes, ACustomerOfCategoryCKeepsNoSellers)
{
    leoParaModificar(m_cliente, QStringLiteral("0000009"));
    m_cliente.setCATEGORIA(QStringLiteral("C"));
    // Sellers are handed over on purpose. The save must ignore them because of the category, and
    // also remove the 001 that was stored.
    m_datos.vendedores = {QStringLiteral("001"), QStringLiteral("002")};
    ASSERT_TRUE(GrabacionCliente::Grabo(m_cliente, m_datos));
    EXPECT_TRUE(filas(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND")).isEmpty());
    // An empty set of the right shape, needed as the place where the function leaves the rows it
    // reads.
    FilasHijas leidos = GrabacionCliente::FilasVendedores();
    EXPECT_TRUE(GrabacionCliente::VendedoresAlternativos(QStringLiteral("0000009"),
                                                         QStringLiteral("C"), leidos)
                    .isEmpty());
    // Untouched e-mails and jurisdictions are not rewritten.
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO FROM EMAILSCLTE")), QStringList{"CO"});
    EXPECT_EQ(filas(QStringLiteral("SELECT JURISDICCION FROM CLTESPERCEP")), QStringList{"01"});
}

// Two workstations modify the customer at once, each as its window does: what one changed
// in the customer or its rows is never undone by the other's save.
TEST_P(GrabacionClientes, ASellerAnotherWorkstationAddedMeanwhileIsKept)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Copied before anything is read, so that the other workstation starts with its own table of
    // jurisdiction codes.
    Datos suyos = m_datos;
    ClsClientes suyo;
    leoParaModificar(m_cliente, QStringLiteral("0000009"));
    // Both have read the customer before either saves, which is what makes the two editions
    // overlap. Inside actuo, the reading goes through the other workstation's connection.
    otro.actuo([&] { leoParaModificar(suyo, suyos, QStringLiteral("0000009")); });

    // The other adds the second seller and saves; this one changes the name and saves.
    suyos.vendedores << QStringLiteral("002");
    otro.actuo([&] { ASSERT_TRUE(GrabacionCliente::Grabo(suyo, suyos)); });
    m_cliente.setRAZONSOC(QStringLiteral("Vecino Nuevo S.A."));
    ASSERT_TRUE(GrabacionCliente::Grabo(m_cliente, m_datos));
    // This window still lists only 001, the same as it read, so 002 survives just if the save
    // writes the differences from what was read instead of its whole list.
    EXPECT_EQ(filas(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND WHERE CLIENTE='0000009' ORDER "
                                   "BY VENDEDOR")),
              (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT RAZONSOC FROM CLIENTES WHERE NUMERO='0000009'")),
              QStringList{QStringLiteral("Vecino Nuevo S.A.")});

    // Both change the e-mail of one purpose: the second save is refused, says so naming the
    // customer, writes nothing and keeps what this window holds.
    leoParaModificar(m_cliente, QStringLiteral("0000009"));
    otro.actuo([&] { leoParaModificar(suyo, suyos, QStringLiteral("0000009")); });
    suyos.mails[0][1] = QStringLiteral("otro@vecino.com");
    suyos.mailsEditados = true;
    otro.actuo([&] { ASSERT_TRUE(GrabacionCliente::Grabo(suyo, suyos)); });
    m_datos.mails[0][1] = QStringLiteral("mio@vecino.com");
    m_datos.mailsEditados = true;
    // A field nobody else touched goes into the same save, to show that the conflict over the
    // e-mail holds back the whole customer and not only that row.
    m_cliente.setDIRECCION(QStringLiteral("Calle Falsa 123"));
    dialogos.respondo(Respuesta::No);
    const auto segundo = GrabacionCliente::Grabo(m_cliente, m_datos);
    EXPECT_FALSE(segundo);
    // Tells a conflict with another workstation apart from a failure of the database, which also
    // converts to false.
    EXPECT_TRUE(segundo.porOtroPuesto());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto modificó el Cliente 0000009 mientras lo editaba")))
        << dialogos.mostrados().last().texto.toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT EMAIL FROM EMAILSCLTE WHERE CLIENTE='0000009'")),
              QStringList{QStringLiteral("otro@vecino.com")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT DIRECCION FROM CLIENTES WHERE NUMERO='0000009' AND "
                                     "DIRECCION='Calle Falsa 123'"))
                    .isEmpty());
    // The values typed stay in memory, so the user does not have to enter them again after the
    // refusal.
    EXPECT_EQ(m_cliente.DIRECCION(), QStringLiteral("Calle Falsa 123"));
    EXPECT_EQ(m_datos.mails[0][1], QStringLiteral("mio@vecino.com"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionClientes, EditingOnlyTheEmailsStampsTheModification)
{
    leoParaModificar(m_cliente, QStringLiteral("0000009"));
    // The seed leaves the stamp blank, so the name found at the end can come only from this save.
    EXPECT_TRUE(m_cliente.USRMOD().isEmpty());
    // Purpose and address both change in row 0, so the stored CO row has to go and RC has to take
    // its place.
    m_datos.mails[0] = {QStringLiteral("RC"), QStringLiteral("recibos@vecino.com")};
    m_datos.mailsEditados = true;
    ASSERT_TRUE(GrabacionCliente::Grabo(m_cliente, m_datos));
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO,EMAIL FROM EMAILSCLTE")),
              QStringList{QStringLiteral("RC|recibos@vecino.com")});
    // Read back into a new record, so the stamp checked is the one in the table and not one left
    // in m_cliente.
    ClsClientes leido;
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leido.Leer(QStringLiteral("0000009")));
    EXPECT_EQ(leido.USRMOD(), QStringLiteral("VENTAS"));
    EXPECT_TRUE(leido.FECMOD().isValid());
}

TEST_P(GrabacionClientes, AFailedSellerInsertLeavesTheFourTablesAsTheyWere)
{
    // The snapshot includes the audit, so a row audited for the failed save would also show as a
    // difference.
    const QStringList antes = tablas(QStringLiteral("0000009"));
    const auto preparo = [this](ClsClientes &c) {
        // Rereading makes this repeatable: after the trial is undone, the second run starts again
        // from the stored rows.
        leoParaModificar(c, QStringLiteral("0000009"));
        c.setRAZONSOC(QStringLiteral("Vecino Renovado S.A."));
        c.setCALCPIBPR(QStringLiteral("1"));
        m_datos.mails[0] = {QStringLiteral("PR"), QStringLiteral("nuevo@vecino.com")};
        m_datos.mailsEditados = true;
        // Unmarking 01 and marking 02 makes the save both remove and add a jurisdiction, so the
        // rollback has to restore the one and drop the other.
        m_datos.provincias(0, RutinasDorsel::kProvMarca).clear();
        m_datos.provincias(1, RutinasDorsel::kProvMarca) = QStringLiteral("1");
        m_datos.provincias(1, RutinasDorsel::kProvCoeficiente) = QStringLiteral("50");
        m_datos.provincias(1, RutinasDorsel::kProvSituacion) = QStringLiteral("2");
        m_datos.provinciasEditadas = true;
        // The seller read is taken away and two others are added.
        m_datos.vendedores = {QStringLiteral("002"), QStringLiteral("003")};
    };
    fallaEnElSegundoVendedor(preparo);
    // By the time of the failure the save has already changed rows, and each of them must be back
    // as it was.
    EXPECT_EQ(tablas(QStringLiteral("0000009")), antes);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se grabó el Cliente 0000009: se descartaron todos sus cambios."));

    // The window copies its fields in again and the next attempt writes them.
    m_cliente.setRAZONSOC(QStringLiteral("Vecino Renovado S.A."));
    m_cliente.setCALCPIBPR(QStringLiteral("1"));
    ASSERT_TRUE(GrabacionCliente::Grabo(m_cliente, m_datos));
    // 01 and seller 001 are gone, 02, 002 and 003 are in, and there is a single audit row: the
    // failed attempt left none and the retry did not repeat one.
    EXPECT_EQ(tablas(QStringLiteral("0000009")),
              (QStringList{QStringLiteral("0000009|Vecino Renovado S.A.|0000009|D|1"),
                           QStringLiteral("PR|nuevo@vecino.com"), QStringLiteral("02|50"),
                           QStringLiteral("002;003"), QStringLiteral("CL|M|0000009")}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionClientes, ANewCustomerSavedAfterAFailedAttemptIsAuditedWithItsDetails)
{
    const auto preparo = [this](ClsClientes &c) {
        completo(c);
        // Emptied so that no e-mail takes part; the two sellers provide the second insert the
        // helper looks for.
        m_datos.mails = {};
        m_datos.vendedores = {QStringLiteral("001"), QStringLiteral("002")};
    };
    // The second seller is inserted well past the customer's own insert.
    fallaEnElSegundoVendedor(preparo);
    ASSERT_TRUE(
        filas(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO='0000001'")).isEmpty());
    // The user tries again with the same fields: the audit tells what the new customer holds.
    ASSERT_TRUE(GrabacionCliente::Grabo(m_cliente, m_datos));
    const QStringList auditoria =
        filas(QStringLiteral("SELECT OPERACION,CLAVE,DETALLES FROM AUDITA"));
    ASSERT_EQ(auditoria.size(), 1);
    EXPECT_TRUE(auditoria[0].startsWith(QStringLiteral("N|0000001|")));
    EXPECT_TRUE(auditoria[0].contains(QStringLiteral("RAZONSOC"))) << auditoria[0].toStdString();
    EXPECT_EQ(tablas(QStringLiteral("0000001"))[3], QStringLiteral("001;002"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionClientes, DeletingTakesTheSellersAlongAndIsAudited)
{
    // Declining must leave the customer's rows in place. The text of the question is checked as
    // well, since it names the customer about to go.
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(GrabacionCliente::Elimino(m_cliente, QStringLiteral("0000009")));
    EXPECT_EQ(filas(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND")), QStringList{"001"});
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar el Cliente\n0000009 Vecino S.A."));

    dialogos.respondo(Respuesta::Si);
    EXPECT_TRUE(GrabacionCliente::Elimino(m_cliente, QStringLiteral("0000009")));
    // The four empty strings are the customer, e-mails, jurisdictions and sellers; joining no rows
    // gives an empty string. Only the audit row with operation E remains.
    EXPECT_EQ(tablas(QStringLiteral("0000009")),
              (QStringList{{}, {}, {}, {}, QStringLiteral("CL|E|0000009")}));

    // A customer with account vouchers is not deleted, and nothing is asked.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000005','Con')"));
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
                           "VALUES ('0000005','000100000001','FA','000000000000','FA')"));
    // Clears the earlier questions, so the single dialog counted below is the refusal itself. No
    // answer is queued because none should be asked for.
    dialogos.olvido();
    EXPECT_FALSE(GrabacionCliente::Elimino(m_cliente, QStringLiteral("0000005")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("No puede ser Eliminado")));
}

// Another workstation posts a voucher of the customer while this one's deletion waits for its
// transaction: the deletion checks once it holds the account, and refuses.
TEST_P(GrabacionClientes, ACustomerAnotherWorkstationPostsAVoucherForMeanwhileIsNotDeleted)
{
    // The voucher is inserted on the second connection, inside a transaction that is still open
    // when the deletion begins.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(QStringLiteral(
            "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) VALUES "
            "('0000009','000100000001','FA','000000000000','FA')"));
    });
    ASSERT_TRUE(otro.bloquea());
    // The user agrees to delete, so what stops the deletion must be the check made after the wait.
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(GrabacionCliente::Elimino(m_cliente, QStringLiteral("0000009")));
    // Confirms that the other workstation did commit its voucher; otherwise the refusal would
    // prove nothing about the wait.
    EXPECT_TRUE(otro.confirmo());
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO='0000009'")),
              QStringList{"0000009"});
    EXPECT_EQ(filas(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND")), QStringList{"001"});
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(
        QStringLiteral(" Con Movimientos en Cuenta Corriente. No puede ser Eliminado.")))
        << dialogos.mostrados().last().texto.toStdString();
    // A refused deletion must leave no trace in the audit.
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
}

TEST_P(GrabacionClientes, ARenumberingIsAuditedWithTheNewCode)
{
    // The spaces around both codes must not reach the audit. The old code becomes the key and the
    // new one goes into the details.
    GrabacionCliente::AuditoRenumeracion(QStringLiteral(" 0000009 "), QStringLiteral("0000010 "));
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE,DETALLES,TABLA FROM AUDITA")),
              QStringList{QStringLiteral("CL|U|0000009|0000010|CLIENTES")});
}

// Needs no database, so it is a plain TEST and runs once instead of once per engine.
TEST(ClavePersonalCliente, AGeneratedPasswordIsTenCharactersAndEncodesBack)
{
    // A set drops duplicates, so its size at the end equals the number of passwords only if none
    // was repeated.
    QSet<QString> vistas;
    for (int i = 0; i < 50; ++i) {
        const QString clave = GrabacionCliente::GeneroClave();
        EXPECT_EQ(clave.size(), 10);
        vistas.insert(clave);
        // Coding may fail, so the result is asserted before decoding it. The round trip shows that
        // the generator uses characters the coding can represent.
        const auto forma = RutinasGenerales::CodificoClavePersonal(clave);
        ASSERT_TRUE(forma);
        EXPECT_EQ(RutinasGenerales::DecodificoClavePersonal(*forma), clave);
    }
    EXPECT_EQ(vistas.size(), 50);
}

// The bonuses apply in a chain, each to what the previous ones left: 10 and 10 leave 100 * 0.9 *
// 0.9 = 81, a discount of 19 and not 20. A third 10 leaves 72.9, hence 27.1.
TEST(BonificacionesCliente, SixBonusesMakeOneDiscount)
{
    EXPECT_DOUBLE_EQ(GrabacionCliente::DescuentoBonificaciones({0, 0, 0, 0, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(GrabacionCliente::DescuentoBonificaciones({10, 10, 0, 0, 0, 0}), 19);
    EXPECT_DOUBLE_EQ(GrabacionCliente::DescuentoBonificaciones({10, 10, 10, 0, 0, 0}), 27.1);
    // 100 - 100 * 0.99 * 0.985 = 2.485, a half that goes up.
    EXPECT_DOUBLE_EQ(GrabacionCliente::DescuentoBonificaciones({1, 1.5, 0, 0, 0, 0}), 2.49);
    // A bonus of 100 leaves nothing, and the zeros after it do not change that.
    EXPECT_DOUBLE_EQ(GrabacionCliente::DescuentoBonificaciones({100, 0, 0, 0, 0, 0}), 100);
}

// Covers the parameterised suite only; the two plain TEST suites above do not depend on it.
TMOX_MOTORES_DE_PRUEBA(GrabacionClientes);

} // namespace
