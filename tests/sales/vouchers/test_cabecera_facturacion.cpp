// The wholesale invoice's header apart from its window, on each engine: the acceptance's
// refusals with their messages and the box each leaves the focus on, the customer and account
// holder read, the order, delivery note and applied voucher brought into the header, and the
// item lines the copies of a format allow.

#include "CabeceraFacturacion.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FacturacionDePrueba.h"
#include "ImpresoraFiscal.h"
#include "OpcionesDePrueba.h"
#include "PerfilUsuario.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace SesionFacturacion;

// The working date of the company, the day the vouchers are issued.
const QDate kEmision(2026, 3, 10);

// A coded row of the width the readers cut: the text given at each position (from 1).
QString fila(std::initializer_list<std::pair<int, const char *>> campos, int ancho = 100)
{
    // Columns not mentioned stay blank, so a case states just the fields it is about: {16, "01"}
    // and {18, "A"} fill columns 16 to 18 and leave the rest as spaces.
    QString f(ancho, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        // Overwrites as many characters as the text has, so later columns stay in place and the
        // row keeps its width as long as the text ends inside it. The size is counted on the
        // QString: "Electrónica" takes 11 places although it has 12 bytes. An empty text changes
        // nothing.
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

// Holds the company that the header tests share: voucher codes, tax conditions, branches, order
// states and customer 0000001. A test adds or replaces rows with the helpers, builds a header with
// cabecera(), reads its code with elijo() and then calls the reader under test, checking what was
// said through dialogos and mensajes().
class CabeceraDePrueba : public FacturacionDePrueba
{
public:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        // A skip or a fatal failure in the base returns from the base's SetUp alone, so it is
        // checked here before inserting rows through a connection that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Chosen so that its effect shows: a credit limit of 500 must come out as 1000.
        DatosGenerales.MontoCred = 2;
        DatosGenerales.VariosPreDefecto = QStringLiteral("N");
        DatosGenerales.VariosUnicaDefecto = QStringLiteral("S");
        DatosGenerales.AutoimpresorDefecto = QStringLiteral("S");
        // Puts the three defaults just assigned, N, S and S, into the switches in force, so it has
        // to follow them. Without it a test could start with the switches an electronic branch
        // left behind.
        RestauroNumeracion();
        // Voucher codes: kind at 16-17, format letter at 21, goods out at 22.
        for (const auto &[codigo, tipo, formato] :
             {std::tuple{"FA", "FC", "A"}, std::tuple{"FO", "FO", "A"}, std::tuple{"CR", "NC", "A"},
              std::tuple{"DB", "ND", ""}, std::tuple{"RM", "RE", ""}, std::tuple{"RP", "RP", ""},
              std::tuple{"DV", "DR", ""}, std::tuple{"TI", "TQ", "T"}})
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                       fila({{1, tipo}, {16, tipo}, {21, formato}, {22, "S"}}));
        // Tax conditions: "01" letter A, "05" letter E (export).
        filaTablas(QStringLiteral("SI021C01"), fila({{1, "Inscripto"}, {16, "01"}, {18, "A"}}));
        filaTablas(QStringLiteral("SI021C05"), fila({{1, "Exterior"}, {16, "05"}, {18, "E"}}));
        // Branches: 0001 issues no electronic vouchers, 0002 those of class A and B, 0003
        // those of class E.
        filaTablas(QStringLiteral("SI2610001"), fila({{1, "Central"}}));
        // Column 35 enables the branch for electronic vouchers of class A and B, column 36 for
        // those of class E. No branch here has both, which lets the tests confront each letter
        // with the wrong branch.
        filaTablas(QStringLiteral("SI2610002"), fila({{1, "Electrónica"}, {35, "S"}}));
        filaTablas(QStringLiteral("SI2610003"), fila({{1, "Exportación"}, {36, "S"}}));
        // Order states: "01" may be invoiced and delivered, "02" neither.
        filaTablas(QStringLiteral("SI04101"), fila({{1, "Aprobado"}, {31, "F"}, {32, "R"}}));
        // Columns 31 and 32, F and R in state 01, are left blank here, and that is what withholds
        // the permission. State 09 has no row, and a test relies on that.
        filaTablas(QStringLiteral("SI04102"), fila({{1, "Pendiente"}}));
        cliente(QStringLiteral("0000001"));
    }
    // DatosGenerales and ImpresoraFiscalTerminal are globals of the process, so a value left in
    // them would reach the next test or the next engine. A test that sets another option, such as
    // PAIS or DomEntrega, has to clear it itself.
    void TearDown() override
    {
        DatosGenerales.MontoCred = 0;
        DatosGenerales.NMOD.clear();
        DatosGenerales.HabilitarFE.clear();
        DatosGenerales.FacSoloPedidos.clear();
        DatosGenerales.CongelaPrecios.clear();
        DatosGenerales.CongelaCotizacion.clear();
        ImpresoraFiscalTerminal = false;
        FacturacionDePrueba::TearDown();
    }
    using Columnas = std::vector<std::pair<const char *, QVariant>>;
    // A row of the table: the columns named with their values, the others given replacing
    // them or added.
    void inserto(const char *tabla, QStringList nombres, QVariantList valores,
                 const Columnas &columnas)
    {
        // Names and values are parallel lists. A column already among the defaults has its value
        // replaced in place, and an unknown one is appended to both lists. For a customer,
        // IMPUESTO replaces the "01" while NUMCTACTE becomes a sixth column.
        for (const auto &[columna, valor] : columnas) {
            const int i = int(nombres.indexOf(QString::fromLatin1(columna)));
            if (i >= 0) {
                valores[i] = valor;
                continue;
            }
            nombres << QString::fromLatin1(columna);
            valores << valor;
        }
        // One question mark per column, so five names give "?,?,?,?,?", and the values are bound
        // in the same order. ASSERT_TRUE leaves this helper but not the test that called it: the
        // failure is recorded and the test goes on.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(tabla), nombres.join(QLatin1Char(',')),
                     QStringList(nombres.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            valores));
    }
    // A customer that may be invoiced, of tax condition "01", with the columns given.
    void cliente(const QString &numero, const Columnas &columnas = {})
    {
        // Removing the row first lets a test call this again for the same number. The new row
        // starts from the defaults, so columns given in an earlier call do not survive.
        ejecuto(QStringLiteral("DELETE FROM CLIENTES WHERE NUMERO = '%1'").arg(numero));
        inserto("CLIENTES",
                {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC"), QStringLiteral("IMPUESTO"),
                 QStringLiteral("FACTURABLE"), QStringLiteral("CALCPIBPR")},
                {QVariant(numero), QVariant(QStringLiteral("Cliente ") + numero),
                 QVariant(QStringLiteral("01")), QVariant(QStringLiteral("S")),
                 QVariant(QStringLiteral("N"))},
                columnas);
    }
    // Adds without removing, so a customer may have several addresses of different types; a test
    // that needs none deletes them itself.
    void email(const QString &numero, const char *tipo, const char *direccion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES (?,?,?)"),
            {numero, QString::fromLatin1(tipo), QString::fromLatin1(direccion)}));
    }
    // An order document of the customer 0000001.
    void documento(const char *tipo, const char *numero, const Columnas &columnas = {})
    {
        // State 01 allows both invoicing and delivery, so the document passes unless the columns
        // given say otherwise. The tests use type P for orders, E for quotations and R for
        // delivery notes.
        inserto("PDCABEZA",
                {QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("NROPED"),
                 QStringLiteral("ESTADO")},
                {QString::fromLatin1(tipo), QStringLiteral("0000001"), QString::fromLatin1(numero),
                 QStringLiteral("01")},
                columnas);
    }
    // The voucher 0001-00000042 of code FA in the customer's account, with its head row.
    void aplicado(bool conComprobante = true, const QDate &anulado = {})
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) "
                           "VALUES (?,?,?,?,?)"),
            {QStringLiteral("0000001"), QStringLiteral("000100000042"), QStringLiteral("FA"),
             QStringLiteral("000000000000"), QStringLiteral("FA")}));
        // Stopping here leaves an account entry that names a voucher with no row of its own, a
        // case the reader must report.
        if (!conComprobante)
            return;
        // An invalid date is bound as a null QVariant of date type, so that FECANULACION stays
        // NULL and the voucher counts as not cancelled.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "FECEMISION,FECANULACION,CONDCOMPRA,VENDEDOR,MONEDAORIG,COTIZACION,"
                           "PERCIVAML,CAI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QStringLiteral("0000001"), QStringLiteral("000100000042"), QStringLiteral("FA"),
             QStringLiteral("A"), QStringLiteral("000100000042"), QDate(2026, 2, 20),
             anulado.isValid() ? QVariant(anulado) : QVariant(QMetaType(QMetaType::QDate)),
             QStringLiteral("02"), QStringLiteral("007"), QStringLiteral("E"), 950.5, 12.5,
             QStringLiteral("71234567890123")}));
    }
    // The header as the window would hand it: code, branch 0001, customer 0000001, the day.
    static Cabecera cabecera(const char *codigo = "FA")
    {
        Cabecera c;
        c.codigo = QString::fromLatin1(codigo);
        c.sucursal = QStringLiteral("0001");
        c.cliente = QStringLiteral("0000001");
        c.fechaEmision = kEmision;
        c.fechaVencimiento = kEmision;
        return c;
    }
    // The code read as the window's code change does.
    void elijo(CabeceraFacturacion &h, Cabecera &c)
    {
        ASSERT_TRUE(h.LeoCodigoMovimiento(c)) << c.codigo.toStdString();
    }
    // The separator makes the comparison strict: a test that expects one message also fails when a
    // second was shown, since the text would then contain " | ".
    QString mensajes() const
    {
        QStringList m;
        for (const auto &d : dialogos.mostrados())
            m << d.texto;
        return m.join(QStringLiteral(" | "));
    }
};

// Adds nothing to the fixture; it gives the suite the name that the tests and the instantiation at
// the end refer to.
class CabeceraFacturacionPrueba : public CabeceraDePrueba
{
};

// Each case starts from a header that would be accepted and spoils one thing, so the refusal can
// come from nothing else. The result is checked in three ways: the box to focus, the one message
// with its icon, and the end of the processing state.
TEST_P(CabeceraFacturacionPrueba, EachRefusalOfTheAcceptanceSaysWhyAndFocusesTheBoxToMend)
{
    using I = Dialogos::Icono;
    struct Caso
    {
        const char *nombre;
        // Receives the fixture as an argument because the table is built without capturing the
        // test, and so the helpers it calls have to be public in CabeceraDePrueba.
        std::function<void(CabeceraDePrueba &, Cabecera &)> preparo;
        const char *mensaje; // empty: refused without a message
        I icono;
        const char *foco;
    };
    // Gives back a preparation that rewrites customer 0000001 with these columns. They are copied
    // into the inner lambda, since that one runs long after this call has returned.
    const auto conCliente = [](CabeceraDePrueba::Columnas cols) {
        return
            [cols](CabeceraDePrueba &p, Cabecera &) { p.cliente(QStringLiteral("0000001"), cols); };
    };
    const Caso casos[] = {
        {"not invoiceable", conCliente({{"FACTURABLE", QStringLiteral("N")}}),
         "Cliente No Facturable", I::Critico, "TXTProveedor"},
        {"account holder missing", conCliente({{"NUMCTACTE", QStringLiteral("0000009")}}),
         "Cliente de Cuenta Corriente Inexistente", I::Critico, "TXTProveedor"},
        {"disabled the day before", conCliente({{"FECINHAB", kEmision.addDays(-1)}}),
         "Cliente Inhabilitado, la fecha de inhabilitación es inferior a la fecha de emisión "
         "del comprobante.",
         I::Critico, "TXTProveedor"},
        {"VAT perception expired", conCliente({{"FECVTOIVA", kEmision.addDays(-3)}}),
         "La Fecha de vencimiento de la Percepción de I.V.A. es inferior a la fecha de "
         "emisión del comprobante.",
         I::Critico, "TXTProveedor"},
        {"code without row",
         [](CabeceraDePrueba &, Cabecera &c) { c.codigo = QStringLiteral("ZZ"); },
         "Código de Movimiento Inexistente", I::Exclamacion, "COMCodMovimiento"},
        {"no branch", [](CabeceraDePrueba &, Cabecera &c) { c.sucursal.clear(); }, "", I::Ninguno,
         "COMSucursal"},
        {"delivery note on an electronic branch",
         [](CabeceraDePrueba &, Cabecera &c) {
             // Neither the code nor the branch is wrong by itself: RM is a delivery note and 0002
             // issues electronic vouchers, and the pair is what is refused.
             c.codigo = QStringLiteral("RM");
             c.sucursal = QStringLiteral("0002");
         },
         "Código Erróneo para la Sucursal Seleccionada.", I::Informacion, "COMSucursal"},
        {"class E on a branch of A and B",
         [](CabeceraDePrueba &p, Cabecera &c) {
             // Condition 05 gives the voucher letter E, and branch 0002 is enabled in column 35
             // alone.
             p.cliente(QStringLiteral("0000001"), {{"IMPUESTO", QStringLiteral("05")}});
             c.sucursal = QStringLiteral("0002");
         },
         "La Sucursal Seleccionada no esta Habilitada para Comprobantes clase 'E'.", I::Informacion,
         "COMSucursal"},
        {"class A on a branch of class E",
         [](CabeceraDePrueba &, Cabecera &c) { c.sucursal = QStringLiteral("0003"); },
         "La Sucursal Seleccionada no esta Habilitada para Comprobantes clase 'A' y/o 'B'.",
         I::Informacion, "COMSucursal"},
        {"electronic branch, customer without FE mail",
         [](CabeceraDePrueba &, Cabecera &c) { c.sucursal = QStringLiteral("0002"); },
         "Seleccione una sucursal distinta a la asignada para Factura Electrónica.\n\n"
         "Cliente no Habilitado para emitirle Factura Electrónica.",
         I::Informacion, "COMSucursal"},
        {"plain branch, customer with FE mail",
         [](CabeceraDePrueba &p, Cabecera &) {
             // The opposite of the previous case: the branch stays at 0001 and the customer is the
             // one enabled. The loop clears both the option and the address before the next case.
             DatosGenerales.HabilitarFE = QStringLiteral("S");
             p.email(QStringLiteral("0000001"), "FE", "fe@cliente.com.ar");
         },
         "Seleccione la sucursal asignada para Factura Electrónica.\n\n"
         "Cliente Habilitado para emitirle Factura Electrónica.",
         I::Informacion, "COMSucursal"},
        {"invoice without delivery note where one is required",
         [](CabeceraDePrueba &, Cabecera &) { DatosGenerales.NMOD = QStringLiteral("VORO"); },
         "La Factura debe ser contra un Remito.", I::Critico, "TXTRemitoS"},
        {"order missing", [](CabeceraDePrueba &, Cabecera &c) { c.pedido = QStringLiteral("5"); },
         "Pedido/Presupuesto Inexistente", I::Critico, "TXTNumero"},
        {"delivery of an order without order",
         [](CabeceraDePrueba &, Cabecera &c) { c.codigo = QStringLiteral("RP"); },
         "Pedido/Presupuesto Inexistente", I::Critico, "TXTNumero"},
        {"delivery note missing",
         [](CabeceraDePrueba &, Cabecera &c) { c.remito = QStringLiteral("7"); },
         "Remito Inexistente", I::Critico, "TXTRemito"},
        {"return without delivery note",
         [](CabeceraDePrueba &, Cabecera &c) { c.codigo = QStringLiteral("DV"); },
         "No se ingreso el Remito a Devolver", I::Critico, "TXTRemito"},
        {"applied voucher not in the account",
         [](CabeceraDePrueba &, Cabecera &c) {
             // No case of this table calls aplicado(), so the account holds no voucher 42 to be
             // found.
             c.codigo = QStringLiteral("CR");
             c.aplicacion = QStringLiteral("42");
         },
         "Aplicación Inexistente.", I::Exclamacion, "TXTAplicacion"},
        {"credit note not applied on a first-group fiscal printer",
         [](CabeceraDePrueba &, Cabecera &c) {
             // Works together with the impresoraPrimerGrupo service set in the loop, which answers
             // true; the other cases leave the fiscal printer off.
             ImpresoraFiscalTerminal = true;
             c.codigo = QStringLiteral("CR");
         },
         "La Nota de Credito debe estar aplicada a una Factura.", I::Critico, "TXTAplicacionS"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Undoes what the previous case may have changed: the customer is written anew, the
        // addresses are deleted and the global options are cleared. A global or a row touched by a
        // new case must be put back here as well.
        cliente(QStringLiteral("0000001"));
        ejecuto(QStringLiteral("DELETE FROM EMAILSCLTE"));
        DatosGenerales.NMOD.clear();
        DatosGenerales.HabilitarFE.clear();
        ImpresoraFiscalTerminal = false;
        // A new voucher and new services for each case, so that no state read for one refusal can
        // reach the next.
        Comprobante comprobante;
        Servicios servicios;
        servicios.impresoraPrimerGrupo = [] { return true; };
        servicios.abroImpresoraFiscal = [](QString &tipo) {
            tipo = QStringLiteral("F");
            return true;
        };
        CabeceraFacturacion h(comprobante, servicios);
        Cabecera c = cabecera();
        k.preparo(*this, c);
        h.LeoCodigoMovimiento(c); // as the window's code change does; the acceptance reads again
        // Forgets whatever the code reading may have said, as with code ZZ, so that the count of
        // one message below refers to the acceptance alone.
        dialogos.olvido();
        const Resultado r = h.Acepto(c);
        EXPECT_FALSE(r.aceptada);
        EXPECT_EQ(r.foco, QLatin1String(k.foco));
        EXPECT_FALSE(comprobante.procesando) << "a refusal ends the acceptance";
        if (*k.mensaje == '\0') {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
        } else {
            // Fatal, unlike the checks around it, because front() needs a message to exist.
            ASSERT_EQ(dialogos.mostrados().size(), 1) << mensajes().toStdString();
            EXPECT_EQ(dialogos.mostrados().front().texto, QString::fromUtf8(k.mensaje));
            EXPECT_EQ(dialogos.mostrados().front().icono, k.icono);
        }
    }
}

TEST_P(CabeceraFacturacionPrueba, AnAcceptedHeaderTakesTheCustomerAndTheCreditOfItsAccountHolder)
{
    // Disabled from the day of issue on: still accepted that day.
    cliente(QStringLiteral("0000001"),
            {{"FECINHAB", kEmision}, {"IMPCREDITO", 500.0}, {"CONDVTA", QStringLiteral("02")}});
    // Has a limit of 10 of its own and names 0000001 as account holder. The expected limit is
    // therefore 500 x 2 = 1000 and not 10 x 2 = 20, which tells the holder's credit from the
    // customer's.
    cliente(QStringLiteral("0000002"), {{"NUMCTACTE", QStringLiteral("0000001")},
                                        {"IMPCREDITO", 10.0},
                                        {"RAZONSOC", QStringLiteral("Sucursal del cliente")}});
    filaTablas(QStringLiteral("SI08102"), fila({{1, "Treinta días"}}));
    filaTablas(QStringLiteral("SI161021"), fila({{1, "030100.00"}}));
    // The first customer names no other account holder and answers for its own account, so both
    // turns must end in account 0000001 and the same limit.
    for (const char *numero : {"0000001", "0000002"}) {
        SCOPED_TRACE(numero);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera();
        c.cliente = QString::fromLatin1(numero);
        elijo(h, c);
        const Resultado r = h.Acepto(c);
        ASSERT_TRUE(r.aceptada) << mensajes().toStdString();
        EXPECT_EQ(h.Cliente().cuenta, QStringLiteral("0000001"));
        EXPECT_DOUBLE_EQ(h.Cliente().limiteCredito, 1000.0)
            << "the account holder's limit times the credit multiplier";
        EXPECT_EQ(h.RegistroCliente().NUMERO().trimmed(), c.cliente)
            << "the record holds the customer typed";
        EXPECT_EQ(c.letraMostrada, QStringLiteral("A"));
        EXPECT_EQ(comprobante.estadoCargaItems, 1);
        EXPECT_EQ(comprobante.estadoDatosCabeza, 1);
        EXPECT_FALSE(comprobante.procesando);
        EXPECT_EQ(comprobante.origenItems, QString());
        EXPECT_EQ(comprobante.maximoItems, 999) << "no copies, no limit";
        EXPECT_EQ(c.fiscal, QStringLiteral("N"));
        // The default of true makes a missing entry fail too: the acceptance has to disable the
        // tab expressly, not just leave it out of the map.
        EXPECT_FALSE(c.habilitados.value(QStringLiteral("TabExportacion"), true))
            << "the export data are for letters E and Z";
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
}

TEST_P(CabeceraFacturacionPrueba, TheKindTheCountryAndTheInstallationDecideWhatIsAccepted)
{
    struct Caso
    {
        const char *codigo;
        const char *pais;
        const char *instalacion;
        bool aceptada;
        const char *formato; // of the code once accepted
    };
    // FO and FA share the format letter A and differ in kind, FO against FC. Under VORO the second
    // is refused for lack of a delivery note while the first goes through, so the rule follows the
    // kind and not the format.
    const Caso casos[] = {
        {"TI", "", "", true, ""},      // a ticket prints no format outside Paraguay
        {"TI", "P", "", true, "T"},    // in Paraguay it keeps its own
        {"FO", "", "VORO", true, "A"}, // only an invoice must follow a delivery note
        {"FA", "", "VORO", false, "A"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + " " + k.pais + " " + k.instalacion);
        DatosGenerales.PAIS = QString::fromLatin1(k.pais);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera(k.codigo);
        elijo(h, c);
        EXPECT_EQ(h.Acepto(c).aceptada, k.aceptada) << mensajes().toStdString();
        // Checked for the refused case as well: the code's format is already read when the refusal
        // comes.
        EXPECT_EQ(comprobante.codigo.formato, QLatin1String(k.formato));
    }
    // The fixture's TearDown clears NMOD but not the country, so it is put back here.
    DatosGenerales.PAIS.clear();
}

TEST_P(CabeceraFacturacionPrueba, AnElectronicBranchNumbersAsPrePrintedUntilTheReset)
{
    // Condition 05 gives letter E, the class that branch 0003 is enabled for; with the default 01
    // the branch would be refused.
    cliente(QStringLiteral("0000001"), {{"IMPUESTO", QStringLiteral("05")}});
    email(QStringLiteral("0000001"), "FE", "fe@cliente.com");
    // A second address of another type, so that the check on the email proves it is chosen by type
    // FE and is not just the customer's latest.
    email(QStringLiteral("0000001"), "CO", "co@cliente.com");
    Comprobante comprobante;
    CabeceraFacturacion h(comprobante);
    Cabecera c = cabecera();
    c.sucursal = QStringLiteral("0003");
    elijo(h, c);
    const Resultado r = h.Acepto(c);
    ASSERT_TRUE(r.aceptada) << mensajes().toStdString();
    EXPECT_TRUE(comprobante.comprobanteElectronico);
    EXPECT_EQ(c.fiscal, QStringLiteral("E"));
    EXPECT_EQ(h.Cliente().email, QStringLiteral("fe@cliente.com"));
    EXPECT_EQ(c.monedaOrigen, QStringLiteral("E")) << "letter E with the currency free";
    EXPECT_TRUE(c.habilitados.value(QStringLiteral("TabExportacion")));
    // The three switches joined in order: VariosPre S, VariosUnica N and Autoimpresor N. It is the
    // exact opposite of the company's N, S, S, so a switch left unchanged shows at once.
    EXPECT_EQ(DatosGenerales.VariosPre + DatosGenerales.VariosUnica + DatosGenerales.Autoimpresor,
              QStringLiteral("SNN"));

    // A later refusal leaves the switches of the electronic branch in force...
    Cabecera otra = cabecera("RM");
    // A delivery note cannot be issued on an electronic branch, so this acceptance fails after the
    // earlier one has already changed the switches.
    otra.sucursal = QStringLiteral("0003");
    elijo(h, otra);
    EXPECT_FALSE(h.Acepto(otra).aceptada);
    EXPECT_EQ(DatosGenerales.VariosPre, QStringLiteral("S"));
    // ...until the reset puts the company's back.
    RestauroNumeracion();
    EXPECT_EQ(DatosGenerales.VariosPre + DatosGenerales.VariosUnica + DatosGenerales.Autoimpresor,
              QStringLiteral("NSS"));
}

TEST_P(CabeceraFacturacionPrueba, AnOrderOrQuotationIsReadCompletedCheckedAndCopied)
{
    // The one document that carries both freezes, of prices and of rate, together with values
    // unlike the header's defaults, so that each field copied can be recognised.
    documento("P", "000100000012",
              {{"CONDVENTA", QStringLiteral("02")},
               {"VENDEDOR", QStringLiteral("007")},
               {"BONIFICA1", 5.0},
               {"CONGELA", QStringLiteral("S")},
               {"CONGELACOT", QStringLiteral("S")},
               {"COTIZACION", 987.5},
               {"MONEDAINGR", QStringLiteral("E")},
               {"COMENTARIO", QStringLiteral("Entregar por la tarde")}});
    // Orders 13, 14 and 15 each fail a different check: a state without permission, a state that
    // has no row, and a cancelled document. Order 16 is not inserted at all.
    documento("P", "000100000013", {{"ESTADO", QStringLiteral("02")}});
    documento("P", "000100000014", {{"ESTADO", QStringLiteral("09")}});
    documento("P", "000100000015", {{"USRANULACION", QStringLiteral("ANA")}});
    // The two sides of the limit: a quotation whose date is the day of issue can still be
    // invoiced, and one of the day before has expired.
    documento("E", "000100000020", {{"FECRECEP", kEmision}});
    documento("E", "000100000021", {{"FECRECEP", kEmision.addDays(-1)}});
    documento("R", "000100000030");

    struct Caso
    {
        const char *tipo;
        const char *numero;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"P", "12", ""},
        {"E", "20", ""},
        {"E", "21", "Presupuesto vencido, NO se puede Facturar."},
        // A state that does not allow it says where the document is approved.
        {"P", "13",
         "Pedido/Presupuesto No Aprobado para Facturar\n\nSu estado, 02 Pendiente, no permite "
         "facturarlo. Para aprobarlo ábralo en Facturación > Pedidos > Pedidos (Enter, o clic "
         "derecho > Modificar) y elija en Estado uno que lo permita; lo que permite cada estado "
         "se define en Opciones > Otros, pestaña Estados Pedido."},
        {"P", "14", "No existe el Estado"},
        {"P", "15", "El Pedido/Presupuesto está Anulado"},
        {"P", "16", "Pedido/Presupuesto Inexistente"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.numero);
        Comprobante comprobante;
        comprobante.tipoPedido = QString::fromLatin1(k.tipo);
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera();
        // LeoPedido is called alone here, so the customer is read first, as the order is looked up
        // for that customer.
        ASSERT_TRUE(h.LeoCliente(c, false));
        elijo(h, c);
        c.pedidoS = QStringLiteral("1");
        c.pedido = QString::fromLatin1(k.numero);
        dialogos.olvido();
        EXPECT_EQ(h.LeoPedido(c), *k.mensaje == '\0') << mensajes().toStdString();
        // The expected text is the first ten digits of the zeroed number plus the two typed:
        // 0001000000 and 12 give 000100000012. It is checked for refused orders too, so the boxes
        // are completed even when the order is then rejected.
        EXPECT_EQ(c.pedidoS + c.pedido,
                  QStringLiteral("000100000000").left(12 - 2) + QString::fromLatin1(k.numero))
            << "both boxes completed with zeros";
        if (*k.mensaje != '\0') {
            EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
        }
    }

    // The order's data come into the header; with both an order and a delivery note, the
    // order wins.
    Comprobante comprobante;
    // Now through the whole acceptance, with order 12 and delivery note 30 both typed. Either
    // would be valid alone, so the empty delivery-note boxes afterwards show which one prevailed.
    CabeceraFacturacion h(comprobante);
    Cabecera c = cabecera();
    c.pedido = QStringLiteral("12");
    c.pedidoS = QStringLiteral("1");
    c.remito = QStringLiteral("30");
    c.remitoS = QStringLiteral("1");
    elijo(h, c);
    dialogos.olvido();
    ASSERT_TRUE(h.Acepto(c).aceptada) << mensajes().toStdString();
    EXPECT_EQ(c.remitoS + c.remito, QString());
    EXPECT_EQ(c.condicion, QStringLiteral("02"));
    EXPECT_EQ(c.vendedor, QStringLiteral("007"));
    EXPECT_DOUBLE_EQ(c.bonif1, 5.0);
    EXPECT_DOUBLE_EQ(c.cotizacion, 987.5) << "the document froze its rate";
    EXPECT_EQ(c.monedaOrigen, QStringLiteral("E"));
    // The default of true demands an explicit false for the box: a frozen rate or price has to
    // lock it, not merely fill it.
    EXPECT_FALSE(c.habilitados.value(QStringLiteral("TXTCotizacion"), true));
    EXPECT_FALSE(c.habilitados.value(QStringLiteral("TXTBonif1"), true)) << "prices frozen";
    EXPECT_EQ(comprobante.comentario.trimmed(), QStringLiteral("Entregar por la tarde"));
    EXPECT_EQ(comprobante.numeroPedido, QStringLiteral("000100000012"));
    EXPECT_EQ(comprobante.origenItems, QStringLiteral("FP"));
    EXPECT_EQ(comprobante.congelaPrecios, QStringLiteral("S"));
}

TEST_P(CabeceraFacturacionPrueba, AnOccasionalCustomersDataAndTheDeliveryAddressAreTheOrders)
{
    cliente(QStringLiteral("9900001"), {{"RAZONSOC", QStringLiteral("Ocasional")},
                                        {"DIREENT", QStringLiteral("Depósito del cliente")}});
    // Inserted directly because documento() writes for customer 0000001. The order carries its own
    // name, tax number and delivery address, all different from the customer's.
    inserto("PDCABEZA",
            {QStringLiteral("TIPO"), QStringLiteral("CLIENTE"), QStringLiteral("NROPED"),
             QStringLiteral("ESTADO"), QStringLiteral("RAZONSOC"), QStringLiteral("CUIT"),
             QStringLiteral("DIREENT")},
            {QStringLiteral("P"), QStringLiteral("9900001"), QStringLiteral("000100000050"),
             QStringLiteral("01"), QString::fromUtf8("Juan Pérez"), QStringLiteral("20123456789"),
             QStringLiteral("Ruta 8 km 50")},
            {});
    struct Caso
    {
        const char *opcion; // the general data's delivery-address option
        const char *entrega;
    };
    // The order and the customer are the same in both turns, so the option alone explains the
    // change of address; the name and the tax number must come from the order either way.
    const Caso casos[] = {{"S", "Ruta 8 km 50"}, {"C", "Depósito del cliente"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.opcion);
        DatosGenerales.DomEntrega = QString::fromLatin1(k.opcion);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera();
        c.cliente = QStringLiteral("9900001");
        // Reads the customer's own name and address first, which LeoPedido must then replace with
        // the order's. Reading them afterwards would bring the customer's data back.
        ASSERT_TRUE(h.LeoCliente(c, false));
        elijo(h, c);
        c.pedidoS = QStringLiteral("1");
        c.pedido = QStringLiteral("50");
        ASSERT_TRUE(h.LeoPedido(c)) << mensajes().toStdString();
        EXPECT_EQ(h.Cliente().razonSocial, QString::fromUtf8("Juan Pérez"));
        EXPECT_EQ(h.Cliente().cuit, QStringLiteral("20123456789"));
        EXPECT_EQ(h.Cliente().direccionEntrega, QString::fromUtf8(k.entrega))
            << "option C takes the order's only for a customer who asks for it";
    }
    // The fixture's TearDown does not clear this option, and later tests would otherwise run with
    // C.
    DatosGenerales.DomEntrega.clear();
}

TEST_P(CabeceraFacturacionPrueba, ADeliveryNoteIsCheckedAndAReturnMayGoWithoutOne)
{
    // Note 30 names the order it came from, which the reader must pass on in pedidoDelRemito.
    // Notes 31 and 32 fail by state and by cancellation.
    documento("R", "000100000030", {{"PEDREM", QStringLiteral("000100000012")}});
    documento("R", "000100000031", {{"ESTADO", QStringLiteral("02")}});
    documento("R", "000100000032", {{"USRANULACION", QStringLiteral("ANA")}});
    struct Caso
    {
        const char *codigo;
        const char *numero;
        const char *contraPedidos;
        const char *mensaje;
    };
    // Note 31 appears twice on purpose: its state stops an invoice but not a credit note. The two
    // returns without a number differ only in the third value, which goes into FacSoloPedidos:
    // with S the return may go without a note, with N it may not.
    const Caso casos[] = {
        {"FA", "30", "N", ""},
        {"FA", "31", "N",
         "Remito No Aprobado para Facturar\n\nSu estado, 02 Pendiente, no permite facturarlo. "
         "Para aprobarlo ábralo en Facturación > Remitos > Consulta de Remitos (Enter, o clic "
         "derecho > Modificar) y elija en Estado uno que lo permita; lo que permite cada estado "
         "se define en Opciones > Otros, pestaña Estados Pedido."},
        {"CR", "31", "N", ""},
        {"FA", "32", "N", "El Remito está Anulado"},
        {"DV", "", "S", ""},
        {"DV", "", "N", "No se ingreso el Remito a Devolver"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + " " + k.numero);
        DatosGenerales.FacSoloPedidos = QString::fromLatin1(k.contraPedidos);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera(k.codigo);
        elijo(h, c);
        c.remito = QString::fromLatin1(k.numero);
        // Both boxes stay empty for a return without a note; a branch of 1 alone would be a
        // half-typed number, which is another case.
        if (!c.remito.isEmpty())
            c.remitoS = QStringLiteral("1");
        dialogos.olvido();
        EXPECT_EQ(h.LeoRemito(c), *k.mensaje == '\0') << mensajes().toStdString();
        EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
        if (QLatin1String(k.numero) == QLatin1String("30")) {
            EXPECT_EQ(comprobante.pedidoDelRemito, QStringLiteral("000100000012"));
            EXPECT_EQ(c.remitoS + c.remito, QStringLiteral("000100000030"));
        }
    }
}

TEST_P(CabeceraFacturacionPrueba, TheAppliedVoucherComesFromTheCustomersAccount)
{
    // Reads voucher 1-42 as a credit note's application and hands back the result. The voucher and
    // the header belong to the caller, so they can be inspected after the reader built here is
    // gone. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto leo = [this](Comprobante &comprobante, Cabecera &c) {
        CabeceraFacturacion h(comprobante);
        c = cabecera("CR");
        EXPECT_TRUE(h.LeoCliente(c, false));
        elijo(h, c);
        c.aplicacionS = QStringLiteral("1");
        c.aplicacion = QStringLiteral("42");
        dialogos.olvido();
        return h.LeoAplicacion(c);
    };
    {
        // The ledger names the voucher, but the voucher is not there: said, not silent.
        aplicado(false);
        Comprobante comprobante;
        Cabecera c;
        EXPECT_FALSE(leo(comprobante, c));
        EXPECT_EQ(mensajes(), QStringLiteral("Aplicación Inexistente."));
        // The code comes from the account entry, so it is known even when the voucher behind it
        // cannot be read.
        EXPECT_EQ(comprobante.codigoAplicado, QStringLiteral("FA"));
        // Each scenario inserts the same account entry, so it is removed before the next one to
        // avoid having it twice.
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
    }
    {
        aplicado(true, QDate(2026, 3, 1));
        Comprobante comprobante;
        Cabecera c;
        EXPECT_FALSE(leo(comprobante, c));
        EXPECT_EQ(mensajes(), QStringLiteral("El Comprobante está Anulado."));
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
    }
    aplicado(true);
    Comprobante comprobante;
    Cabecera c;
    // Fatal because the checks that follow have meaning only if the voucher was read.
    ASSERT_TRUE(leo(comprobante, c)) << mensajes().toStdString();
    EXPECT_EQ(c.aplicacionS + c.aplicacion, QStringLiteral("000100000042"));
    EXPECT_EQ(c.condicion, QStringLiteral("02"));
    EXPECT_EQ(c.vendedor, QStringLiteral("007"));
    EXPECT_EQ(c.monedaOrigen, QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(c.cotizacion, 950.5);
    EXPECT_DOUBLE_EQ(comprobante.percepcionIvaAplicada, 12.5);
    // Stored as 000100000042 and shown with the dash after the first four digits.
    EXPECT_EQ(comprobante.numeroAplicado, QStringLiteral("0001-00000042"));
    EXPECT_EQ(comprobante.caiAplicado, QStringLiteral("71234567890123"));
    // The kind is not in the account row: it is looked up from code FA, whose row has FC at column
    // 16.
    EXPECT_EQ(comprobante.tipoAplicado, QStringLiteral("FC"));
    EXPECT_EQ(comprobante.fechaAplicado, QDate(2026, 2, 20));

    // No goods header of that voucher: the note freezes no prices.
    CabeceraFacturacion h(comprobante);
    // Uses the voucher already read above with a new header object, since the result is kept in
    // comprobante.
    h.LeoCabezaItems(c);
    EXPECT_EQ(comprobante.cabezaAplicadaLeida, 0);
}

TEST_P(CabeceraFacturacionPrueba, TheCopiesOfTheFormatLimitTheItemLines)
{
    struct Caso
    {
        const char *nombre;
        std::vector<QString> copias;
        int maximo;
    };
    const auto copia = [](const char *lineas, const char *valorizada = "S",
                          const char *mail = " ") {
        // A copy row as the limit reads it: whether it shows values at column 16, its number of
        // lines as two digits at 42, and the mail mark at 71.
        return fila({{1, "Original"}, {16, valorizada}, {42, lineas}, {71, mail}});
    };
    // The limit is the smallest count among the copies that take part, so 40 and 25 give 25. A
    // count of 00 and a mailed copy take no part, and 999 stands when none is left.
    const Caso casos[] = {
        {"no copies", {}, 999},
        {"the smallest", {copia("40"), copia("25")}, 25},
        {"a count of 0 sets no limit", {copia("00"), copia("30")}, 30},
        {"a copy sent by mail does not count", {copia("10", "S", "S"), copia("30")}, 30},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The rows of the previous case must go, or a case with fewer copies would still count the
        // old ones. The key joins kind FC, format A and the copy's number, as in SI141FCA1.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        int n = 1;
        for (const QString &f : k.copias)
            filaTablas(QStringLiteral("SI141FCA%1").arg(n++), f);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera();
        elijo(h, c);
        EXPECT_EQ(h.ItemsAUtilizar(c), k.maximo);
    }
    // A code without a format never limits the lines.
    Comprobante comprobante;
    CabeceraFacturacion h(comprobante);
    // The row of DB leaves column 21 blank, so there is no format whose copies could be looked up.
    Cabecera c = cabecera("DB");
    elijo(h, c);
    EXPECT_EQ(h.ItemsAUtilizar(c), 999);
}

// The counter counts every copy, the mailed ones too; a cash sale leaves out only the copies
// that show no values, where the wholesale voucher leaves out all of an account voucher's.
TEST_P(CabeceraFacturacionPrueba, TheCountersCopiesLimitTheLinesByTheirOwnRule)
{
    // A row of 40 characters with zero-based offsets, unlike fila(), which counts from 1: offset
    // 30 is column 31, where the S makes the condition a cash one.
    QString contado(40, QLatin1Char(' '));
    contado.replace(0, 7, QStringLiteral("Contado"));
    contado.replace(30, 1, QStringLiteral("S"));
    filaTablas(QStringLiteral("SI08109"), contado);
    struct Caso
    {
        const char *nombre;
        std::vector<QString> copias;
        bool deContado;
        int mostrador, mayorista;
    };
    const auto copia = [](const char *lineas, const char *valorizada = "S",
                          const char *mail = " ") {
        return fila({{1, "Original"}, {16, valorizada}, {42, lineas}, {71, mail}});
    };
    // In the third case the cash sale drops the copy without values at the counter, leaving 30,
    // and drops both in the wholesale voucher, leaving no limit. The fourth shows that a copy with
    // values still counts at the counter, where the smaller 10 applies.
    const Caso casos[] = {
        {"a copy sent by mail", {copia("10", "S", "S"), copia("30")}, false, 10, 30},
        {"a copy without values, on account", {copia("10", "N"), copia("30")}, false, 10, 10},
        {"a copy without values, cash", {copia("10", "N"), copia("30")}, true, 30, 999},
        {"a copy with values, cash", {copia("10"), copia("30")}, true, 10, 999},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        int n = 1;
        for (const QString &f : k.copias)
            filaTablas(QStringLiteral("SI141FCA%1").arg(n++), f);
        for (const Variante variante : {Variante::Mostrador, Variante::Mayorista}) {
            Comprobante comprobante;
            // Set before the header is built and before anything is read, so that the whole
            // reading follows one variant.
            comprobante.variante = variante;
            CabeceraFacturacion h(comprobante);
            Cabecera c = cabecera();
            elijo(h, c);
            // Has to come before ItemsAUtilizar, because whether the sale is cash is known from
            // the condition read here.
            h.LeoCondicionVenta(QString::fromLatin1(k.deContado ? "09" : "02"));
            EXPECT_EQ(h.ItemsAUtilizar(c),
                      variante == Variante::Mostrador ? k.mostrador : k.mayorista);
        }
    }
}

TEST_P(CabeceraFacturacionPrueba, ADeliveryNoteAsksWhetherItFreezesPricesAsTheSettingsSay)
{
    struct Caso
    {
        const char *precios;
        const char *cotizacion;
        std::vector<Dialogos::Respuesta> porDefecto; // the questions asked
        const char *congela;                         // prices, rate
    };
    using R = Dialogos::Respuesta;
    // NC asks and offers No, an empty setting asks and offers Yes, and S does not ask. The rate
    // comes from its own setting with no question. In the expected pair the first letter is the
    // prices and the second the rate, so NS freezes the rate alone.
    const Caso casos[] = {
        {"NC", "S", {R::No}, "NS"},
        {"", "N", {R::Si}, "SN"},
        {"S", "N", {}, "SN"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.precios);
        DatosGenerales.CongelaPrecios = QString::fromLatin1(k.precios);
        DatosGenerales.CongelaCotizacion = QString::fromLatin1(k.cotizacion);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera("RM");
        elijo(h, c);
        dialogos.olvido();
        ASSERT_TRUE(h.Acepto(c).aceptada) << mensajes().toStdString();
        // Fatal because the loop below indexes the messages by the number of questions expected.
        ASSERT_EQ(dialogos.mostrados().size(), k.porDefecto.size()) << mensajes().toStdString();
        for (std::size_t i = 0; i < k.porDefecto.size(); ++i) {
            EXPECT_EQ(dialogos.mostrados()[qsizetype(i)].porDefecto, k.porDefecto[i]);
            EXPECT_EQ(dialogos.mostrados()[qsizetype(i)].icono, Dialogos::Icono::Pregunta);
        }
        if (!k.porDefecto.empty()) {
            EXPECT_EQ(dialogos.mostrados().front().texto,
                      QStringLiteral("Remito Congela Precios ?"));
        }
        EXPECT_EQ(comprobante.congelaPrecios + comprobante.congelaCotizacion,
                  QLatin1String(k.congela));
        EXPECT_EQ(comprobante.origenItems, QStringLiteral("RE"));
    }
}

TEST_P(CabeceraFacturacionPrueba, TheSaleConditionGivesTheDueDateOfItsLongestInstalment)
{
    filaTablas(QStringLiteral("SI08102"), fila({{1, "Treinta y sesenta"}}));
    // Each instalment takes nine characters, three of days and six of percentage: 030 with 050.00,
    // then 060 with 050.00. The longest is 60 days, so an issue on 10 March 2026 falls due on 9
    // May.
    filaTablas(QStringLiteral("SI16102"), fila({{1, "030050.00060050.00"}}));
    // Columns 46 to 48 hold the first alternative term in days and 49 to 53 its discount, read
    // below as 10 and 5.5.
    filaTablas(QStringLiteral("SI08103"),
               fila({{1, "Contado"}, {31, "S"}, {37, "S"}, {46, "010"}, {49, "05.50"}}));
    filaTablas(QStringLiteral("SI16103"), fila({{1, "090100.00"}}));
    struct Caso
    {
        const char *condicion;
        QDate vencimiento;
        const char *saldoCero;
    };
    // Earlier than the day of issue and equal to none of the computed dates, so a due date that
    // was left alone cannot be mistaken for a calculated one.
    const QDate antes(2026, 1, 1);
    // Condition 03 has an instalment of 90 days and still keeps the typed date. Condition 09 gets
    // no instalment row in this test and falls due on the day of issue.
    const Caso casos[] = {
        {"02", kEmision.addDays(60), "N"},
        {"03", antes, "S"}, // the due date is the instalments' base: left as typed
        {"09", kEmision, "N"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.condicion);
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante);
        Cabecera c = cabecera();
        c.fechaVencimiento = antes;
        c.condicion = QString::fromLatin1(k.condicion);
        h.CambioCondicion(c);
        EXPECT_EQ(c.fechaVencimiento, k.vencimiento);
        EXPECT_EQ(h.Condicion().saldoCero, QLatin1String(k.saldoCero));
    }
    Comprobante comprobante;
    CabeceraFacturacion h(comprobante);
    // Read directly, without CambioCondicion, to check the fields that come from the condition's
    // row by themselves.
    h.LeoCondicionVenta(QStringLiteral("03"));
    EXPECT_DOUBLE_EQ(h.Condicion().diasAlternativos[0], 10);
    EXPECT_DOUBLE_EQ(h.Condicion().descuentosAlternativos[0], 5.5);
    EXPECT_EQ(h.Condicion().nombre, QStringLiteral("Contado"));
}

TEST_P(CabeceraFacturacionPrueba, TheSellerIsTheOneWhoIdentifiesWhereTheInstallationAsksForIt)
{
    ejecuto(
        QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,GRUPO1) VALUES ('005','Cinco',7.5)"));
    struct Caso
    {
        const char *instalacion;
        const char *identificado; // the seller of the user who gave his password; empty: none
        const char *foco;         // empty: accepted
        const char *vendedor;
        double comision;
    };
    // The customer's own seller is 005 throughout. Under VORP that is not enough: without an
    // identified seller the header is refused. Under QOTU the customer's seller is taken without
    // asking, and the commission of 7.5 is the seller's GRUPO1.
    const Caso casos[] = {
        {"VORP", "", "CMDContinuar", "", 0},
        {"VORP", "005", "", "005", 0},
        {"QOTU", "", "", "005", 7.5},
    };
    cliente(QStringLiteral("0000001"), {{"VENDEDOR", QStringLiteral("005")}});
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.instalacion) + " " + k.identificado);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        Servicios servicios;
        int pedidos = 0;
        servicios.vendedorConContrasenia = [&] {
            // Counted so that the test can demand one request for each acceptance under VORP and
            // none elsewhere.
            ++pedidos;
            return QString::fromLatin1(k.identificado);
        };
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante, servicios);
        Cabecera c = cabecera();
        elijo(h, c);
        const Resultado r = h.Acepto(c);
        EXPECT_EQ(r.aceptada, *k.foco == '\0');
        EXPECT_EQ(pedidos, QLatin1String(k.instalacion) == QLatin1String("VORP") ? 1 : 0);
        if (!r.aceptada) {
            EXPECT_EQ(r.foco, QLatin1String(k.foco));
            continue;
        }
        EXPECT_EQ(c.vendedor, QLatin1String(k.vendedor));
        EXPECT_DOUBLE_EQ(c.comision, k.comision);
        if (pedidos > 0) {
            // A seller identified by password must not be changed afterwards, so the box has to be
            // expressly disabled.
            EXPECT_FALSE(c.habilitados.value(QStringLiteral("COMVendedor"), true));
        }
    }
}

TEST_P(CabeceraFacturacionPrueba, ACreditNoteHasItsGrossIncomePerceptionsConfirmed)
{
    // The helper's default is N, which would leave the customer without perceptions and the
    // confirmation without lines to show.
    cliente(QStringLiteral("0000001"), {{"CALCPIBPR", QStringLiteral("S")}});
    filaTablas(QStringLiteral("SI03101"), fila({{1, "Buenos Aires"}}));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CLTESPERCEP (CLIENTE,JURISDICCION,SITUACION,ALICUOTALOCAL,"
                       "COEFICIENTE) VALUES (?,?,?,?,?)"),
        {QStringLiteral("0000001"), QStringLiteral("01"), QStringLiteral("1"), 2.5, 100.0}));
    struct Caso
    {
        const char *codigo;
        bool confirma;
        int preguntas;
        const char *foco; // empty: accepted
    };
    // The same customer serves the three cases: a credit note asks once and follows the answer,
    // while an invoice goes through without asking, even though the answer ready for it would be a
    // refusal.
    const Caso casos[] = {
        {"CR", true, 1, ""},
        {"CR", false, 1, "CMDContinuar"},
        {"FA", false, 0, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + (k.confirma ? " confirmed" : " not confirmed"));
        int preguntas = 0;
        QString jurisdiccion;
        Servicios servicios;
        // The confirmation leaves the rate of a jurisdiction not chosen at "0".
        servicios.confirmoPercepciones = [&](ArregloLineas &lineas) {
            // The lines arrive by reference, so the "0" written into column 4 is what the header
            // must keep. Column 0 is saved to check that the line offered is that of jurisdiction
            // 01.
            ++preguntas;
            jurisdiccion = lineas(0, 0);
            if (k.confirma)
                lineas(0, 4) = QStringLiteral("0");
            return k.confirma;
        };
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante, servicios);
        Cabecera c = cabecera(k.codigo);
        elijo(h, c);
        const Resultado r = h.Acepto(c);
        EXPECT_EQ(r.aceptada, *k.foco == '\0') << mensajes().toStdString();
        if (!r.aceptada) {
            EXPECT_EQ(r.foco, QLatin1String(k.foco));
        }
        EXPECT_EQ(preguntas, k.preguntas);
        if (preguntas > 0) {
            EXPECT_EQ(jurisdiccion, QStringLiteral("01"));
        }
        if (preguntas > 0 && k.confirma) {
            // Read from the header and not from the callback's argument, to show that the edited
            // rate was kept there after the acceptance.
            EXPECT_EQ(h.Percepciones()(0, 4), QStringLiteral("0"))
                << "the note's lines carry the rates the confirmation left";
        }
    }
}

TEST_P(CabeceraFacturacionPrueba, AFiscalPrinterChecksItsCopiesOpensAndGivesTheVoucherItsKind)
{
    // The only copy, of 25 lines. It tells a limit taken from the copies (25) from no limit at all
    // (999).
    filaTablas(QStringLiteral("SI141FCA1"), fila({{1, "Original"}, {16, "S"}, {42, "25"}}));
    // The customer's vouchers print in foreign currency, but for a fiscal printer.
    cliente(QStringLiteral("0000001"), {{"MONEMISION", QStringLiteral("E")}});
    struct Caso
    {
        const char *nombre;
        bool impresora;
        bool copias;
        bool abre;
        bool primerGrupo;
        const char *foco; // empty: accepted
        const char *fiscal;
        int maximo;
    };
    // The copies are checked before the printer is opened, and either failure sends the focus back
    // to the customer. Once opened, a printer outside the first group lifts the limit to 999,
    // while one of the first group keeps the 25 of the copies.
    const Caso casos[] = {
        {"no printer", false, true, true, false, "", "N", 25},
        {"copies refused", true, false, true, false, "TXTProveedor", "", 0},
        {"printer refuses to open", true, true, false, false, "TXTProveedor", "", 0},
        {"printer opened", true, true, true, false, "", "F", 999},
        {"first-group printer opened", true, true, true, true, "", "F", 25},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ImpresoraFiscalTerminal = k.impresora;
        QStringList pedidos;
        Servicios servicios;
        // Records the calls in order. The copies are checked even in the case without a printer,
        // so the first entry is FCAA in all five.
        servicios.controloCopias = [&](const QString &tipo, const QString &formato,
                                       const QString &letra) {
            pedidos << tipo + formato + letra;
            return k.copias;
        };
        servicios.abroImpresoraFiscal = [&](QString &tipo) {
            pedidos << QStringLiteral("S");
            // The service returns the voucher's fiscal mark through its argument; this F is the
            // value expected in c.fiscal, where a voucher without a printer has N.
            tipo = QStringLiteral("F");
            return k.abre;
        };
        servicios.impresoraPrimerGrupo = [&] { return k.primerGrupo; };
        Comprobante comprobante;
        CabeceraFacturacion h(comprobante, servicios);
        Cabecera c = cabecera();
        elijo(h, c);
        const Resultado r = h.Acepto(c);
        EXPECT_EQ(r.aceptada, *k.foco == '\0');
        // value(0) gives an empty text when nothing was recorded, so a missing call fails the
        // comparison instead of reading outside the list.
        EXPECT_EQ(pedidos.value(0), QStringLiteral("FCAA")) << "kind, format and letter";
        if (!r.aceptada) {
            EXPECT_EQ(r.foco, QLatin1String(k.foco));
            continue;
        }
        EXPECT_EQ(c.fiscal, QLatin1String(k.fiscal));
        EXPECT_EQ(comprobante.maximoItems, k.maximo);
        EXPECT_EQ(c.monedaImpresion, QLatin1String(k.impresora ? "L" : "E"))
            << "a fiscal printer prints in local currency";
        if (k.impresora) {
            EXPECT_EQ(comprobante.datosFiscales[1] + comprobante.datosFiscales[2] +
                          comprobante.datosFiscales[4],
                      QStringLiteral("A01FC"));
        }
    }
    // Turned off so that the last part tests the repeated press alone, with no printer in play.
    ImpresoraFiscalTerminal = false;

    // A second press while the header is being accepted does nothing.
    Comprobante comprobante;
    comprobante.procesando = true;
    CabeceraFacturacion h(comprobante);
    Cabecera c = cabecera();
    c.cliente = QStringLiteral("0000002"); // not there: it would be said
    dialogos.olvido();
    const Resultado r = h.Acepto(c);
    EXPECT_FALSE(r.aceptada);
    // An empty box name sets this apart from a real refusal, which names the control to focus.
    EXPECT_TRUE(r.foco.isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The TEST_P bodies above are patterns that run only once the suite is instantiated with its
// engines, so it must name this same class.
TMOX_MOTORES_DE_PRUEBA(CabeceraFacturacionPrueba);

} // namespace
