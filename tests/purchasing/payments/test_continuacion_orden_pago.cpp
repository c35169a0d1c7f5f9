// "Co&ntinuar" of the payment-order header on each engine: each check in its order with its
// message and the field the user must correct, the supplier's factors, the funds account read
// by a bound value with the cost centre asked until one is chosen, the automatic conversion's
// choices asked once per window, and the tabs each mode opens.

#include "ClsPlanctas.h"
#include "ClsProveedo.h"
#include "ContinuacionOrdenPago.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "EstadoOrdenPago.h"
#include "PerfilUsuario.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ContinuacionOrdenPago;

// A coded-table text with the pieces given at their 1-based positions, blanks elsewhere.
QString textoEn(std::initializer_list<std::pair<int, const char *>> piezas)
{
    // The text starts as 100 blanks and each piece overwrites its own length: {16, "06"} lands on
    // indexes 15 and 16. The length removed is counted in bytes and the text put in is counted in
    // characters, so keep the pieces plain ASCII; then the row stays 100 long and later positions
    // do not shift.
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

// Holds what one pass of Continuo needs: a supplier object on the test connection, the order's
// state, and the answers and hooks a window would give. GoogleTest builds a new fixture for each
// test, so a test may change these members freely; global settings have to be put back by hand.
class ContinuacionOrdenPagoEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal assertion in the base set-up returns just from that function, so it has
        // to be tested here before the rows below are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Process-wide settings, kept so that TearDown can restore them for the tests that follow.
        m_estructura = DatosGenerales.EstructuraProveedores;
        m_periodo = DatosGenerales.PeriodoProveedores;
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        // Issue dates are accepted within 2026. The date in valida(), 1 December 2026, is inside;
        // the tests that need one outside use 2 January and 1 February 2027.
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
        proveedor.setConexionActiva(*ConexionGestion);
        // A registered taxpayer with a condition of its own; one supplier per validity date.
        filaTablas(QStringLiteral("SI021PRI"),
                   textoEn({{1, "Resp.Inscripto"}, {16, "06"}, {18, "A"}}));
        // One day before the issue date in valida(), so a validity ending here is over when the
        // order is issued. The text goes into the statements below without quotes, so it must
        // already be a complete date literal for the engine under test.
        const QString vence = ConexionGestion->Fecha(QDate(2026, 11, 30));
        // Supplier 9 passes, and the 30 in its EXCLUSIONGAN gives the 0.7 factor checked later.
        // Suppliers 10 and 11 have one expired date each, income tax or VAT, so the message tells
        // which of the two checks stopped.
        const QString altas[] = {
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO,RETGAN,"
                           "EXCLUSIONGAN) VALUES ('0000009','Vecino S.A.','20123456786','RI',"
                           "'2',30)"),
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,FECVTOGAN) VALUES "
                           "('0000010','Vencido','RI',") +
                vence + u')',
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,FECVTOIVA) VALUES "
                           "('0000011','Iva vencida','RI',") +
                vence + u')',
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                           "('9999999','Ocasional','RI')")};
        for (const QString &s : altas)
            ejecuto(s);
        // Voucher codes without imputation, with funds ("F") and with the accounting one ("P").
        filaTablas(QStringLiteral("SI121OP"),
                   textoEn({{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}}));
        // The key ends in the voucher code that a header carries in codMov, and position 50 holds
        // the kind of imputation. "OF" and "OG" share the "F" and differ in whether funds accounts
        // exist for them.
        filaTablas(QStringLiteral("SI121OF"),
                   textoEn({{1, "Pago con fondos"}, {16, "OP"}, {19, "1"}, {50, "F"}}));
        // Funds accounts, and the bonds' currencies, for the funds code; none for "OG".
        filaTablas(QStringLiteral("SI581POF02"), textoEn({{1, "CAJA"}}));
        // Read as a list of one-letter currencies: "UE" becomes the two proposals "U" and "E".
        filaTablas(QStringLiteral("SI581POFMM"), textoEn({{1, "UE"}}));
        filaTablas(QStringLiteral("SI121OG"),
                   textoEn({{1, "Fondos sin cuentas"}, {16, "OP"}, {19, "1"}, {50, "F"}}));
        filaTablas(QStringLiteral("SI121OI"),
                   textoEn({{1, "Pago imputado"}, {16, "OP"}, {19, "1"}, {50, "P"}}));
        // Regime 2 with its code; regime 3 without one.
        filaTablas(QStringLiteral("SI4912"), textoEn({{1, "Bienes"}, {16, "100"}}));
        // A regime takes two rows: SI4912 has the name of regime 2, and the same key with a 1
        // added has its code at position 61, here "078".
        filaTablas(QStringLiteral("SI49121"), textoEn({{61, "078"}}));
        filaTablas(QStringLiteral("SI4913"), textoEn({{1, "Sin regimen"}, {16, "100"}}));
        // The second row of regime 3 exists but is blank where the code would be, which brings up
        // the message about the missing regime.
        filaTablas(QStringLiteral("SI49131"), textoEn({{1, " "}}));
        ClsPlanctas cuenta;
        cuenta.setConexionActiva(*ConexionGestion);
        cuenta.setNroCuenta(QStringLiteral("CAJA"));
        cuenta.setTIPOCUENTA(QStringLiteral("E"));
        // Makes the account require a cost centre, which the test of the definitive order on funds
        // relies on.
        cuenta.setPropiedad(QStringLiteral("GENCCOSTO"), QStringLiteral("S"));
        // If this fails, SetUp returns and GoogleTest does not run the test body, so no test goes
        // on without the account.
        ASSERT_TRUE(cuenta.Grabar(QStringLiteral("I")));
        // Every user option starts as "N". The exemption from the date control is index 17, turned
        // on by the test that needs it.
        estado.OpcionesUsuario = QString(100, u'N');
        estado.ModoProceso = QStringLiteral("N");
    }
    void TearDown() override
    {
        DatosGenerales.EstructuraProveedores = m_estructura;
        DatosGenerales.PeriodoProveedores = m_periodo;
        EmpresaDePrueba::TearDown();
    }

    // A header that passes every check of a new transitory order.
    static Cabecera valida()
    {
        // The cash-flow item and the funds account stay blank because a transitory "OP" order
        // needs neither. Continuo writes into the header it is given, for example a trimmed
        // account or another regime, so take a new one for each case.
        Cabecera c;
        c.proveedor = QStringLiteral("0000009");
        c.codMov = QStringLiteral("OP");
        c.sucursal = QStringLiteral("0001");
        c.codRetGan = QStringLiteral("2");
        c.cotizacion = 1;
        c.emision = QDate(2026, 12, 1);
        return c;
    }

    ClsProveedo proveedor;
    EstadoOrdenPago estado;
    // The answers a user would give. These and the hooks may stay unassigned where a test does not
    // depend on them: the bonds test opens its orders with neither set.
    Consultas consultas;
    Ganchos ganchos;
    QString m_estructura;
    PeriodoArea m_periodo;
};

// Each case starts from a valid header and spoils one thing, filling in whatever the earlier
// checks need to let it get that far. The result must neither open the tabs nor cancel the entry:
// it names the field to correct.
TEST_P(ContinuacionOrdenPagoEnBase, EachCheckStopsOnItsFieldWithItsMessageInOrder)
{
    struct Caso
    {
        const char *nombre;
        // Takes the state as well, because some checks depend on the order's mode and not on the
        // header alone.
        std::function<void(Cabecera &, EstadoOrdenPago &)> cambio;
        Campo foco;
        const char *mensaje; // nullptr: none of its own
    };
    const Caso casos[] = {
        {"a supplier that does not exist",
         [](Cabecera &c, EstadoOrdenPago &) { c.proveedor = QStringLiteral("0000077"); },
         Campo::Proveedor, nullptr},
        {"the income-tax validity before the issue date",
         [](Cabecera &c, EstadoOrdenPago &) { c.proveedor = QStringLiteral("0000010"); },
         Campo::Proveedor,
         "Hasta Fecha de la Retención de Ganancias supera la Fecha de Emisión del comprobante."},
        {"the VAT validity before the issue date",
         [](Cabecera &c, EstadoOrdenPago &) { c.proveedor = QStringLiteral("0000011"); },
         Campo::Proveedor,
         "Hasta Fecha de la Retención de I.V.A. supera la Fecha de Emisión del comprobante."},
        {"no voucher code", [](Cabecera &c, EstadoOrdenPago &) { c.codMov.clear(); }, Campo::CodMov,
         nullptr},
        {"a voucher code that does not exist",
         [](Cabecera &c, EstadoOrdenPago &) { c.codMov = QStringLiteral("ZZ"); }, Campo::CodMov,
         nullptr},
        {"no branch", [](Cabecera &c, EstadoOrdenPago &) { c.sucursal.clear(); }, Campo::Sucursal,
         nullptr},
        {"a zero rate", [](Cabecera &c, EstadoOrdenPago &) { c.cotizacion = 0; }, Campo::Cotizacion,
         "La cotización no puede ser Cero."},
        {"a negative rate", [](Cabecera &c, EstadoOrdenPago &) { c.cotizacion = -2; },
         Campo::Cotizacion, "La cotización no puede ser Cero."},
        {"an issue date outside the range",
         [](Cabecera &c, EstadoOrdenPago &) { c.emision = QDate(2027, 1, 2); }, Campo::FecEmision,
         "La fecha de emisión no se encuentra dentro del rango de fechas establecidas en "
         "parámetros."},
        {"no regime while it may be chosen",
         [](Cabecera &c, EstadoOrdenPago &) { c.codRetGan.clear(); }, Campo::CodRetGan, nullptr},
        {"no cash-flow item for a definitive order on funds",
         [](Cabecera &c, EstadoOrdenPago &e) {
             c.codMov = QStringLiteral("OF");
             // Mode "7" is a definitive order. Together with the "F" of code "OF" it makes the
             // cash-flow item compulsory, and valida() leaves that blank.
             e.ModoProceso = QStringLiteral("7");
         },
         Campo::EFE, nullptr},
        {"a regime without its code",
         [](Cabecera &c, EstadoOrdenPago &) { c.codRetGan = QStringLiteral("3"); },
         Campo::CodRetGan,
         "Falta ingresar el Régimen para el código de retención de ganancias seleccionado, vaya "
         "a Opciones/Impuestos/Retención Ganancias."},
        {"a definitive order on funds whose code has no funds accounts",
         [](Cabecera &c, EstadoOrdenPago &e) {
             c.codMov = QStringLiteral("OG");
             // Filled in so that the cash-flow check passes and the order gets as far as looking
             // for its funds accounts.
             c.efe = QStringLiteral("001");
             e.ModoProceso = QStringLiteral("7");
         },
         Campo::Ninguno, "Faltan definir las cuentas de fondos en Opciones/Fondos."},
        {"a funds account that does not exist, quote and all",
         [](Cabecera &c, EstadoOrdenPago &) {
             c.codMov = QStringLiteral("OF");
             // The whole text must be compared as one account code. Pasted into the statement, its
             // quotes would close the literal and the condition would hold for the existing CAJA
             // row, so an account would be found and the case would fail.
             c.imputacion = QStringLiteral("CAJA' OR '1'='1");
         },
         Campo::Imputacion, "Imputación Inexistente."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Cabecera cab = valida();
        // A new state for each case keeps the mode and factors of one out of the next; the user
        // options are taken from the fixture.
        EstadoOrdenPago e;
        e.OpcionesUsuario = estado.OpcionesUsuario;
        e.ModoProceso = QStringLiteral("N");
        c.cambio(cab, e);
        // Forgets the dialogs of the earlier cases, so the count below belongs to this case.
        dialogos.olvido();
        const ContinuacionOrdenPago::Resultado r = Continuo(cab, proveedor, e, consultas, ganchos);
        EXPECT_FALSE(r.abre);
        EXPECT_FALSE(r.cancela);
        EXPECT_EQ(r.foco, c.foco);
        if (c.mensaje) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        } else if (c.foco != Campo::Proveedor) {
            // A missing supplier is left out because the lookup itself can show a message; the
            // other cases without a text of their own must stop in silence.
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        }
    }
}

TEST_P(ContinuacionOrdenPagoEnBase, AValidHeaderLoadsTheSupplierAndOpensItsTabs)
{
    Cabecera cab = valida();
    int preparadas = 0;
    ganchos.preparoRetenciones = [&](Cabecera &, EstadoOrdenPago &) {
        ++preparadas;
        return ContinuacionOrdenPago::Preparacion::Lista;
    };
    const ContinuacionOrdenPago::Resultado r = Continuo(cab, proveedor, estado, consultas, ganchos);
    ASSERT_TRUE(r.abre);
    EXPECT_EQ(preparadas, 1);
    // With 30 per cent excluded, 1 - 30/100 = 0.7 of the withholding remains. Supplier 9 has no
    // VAT exclusion, so that factor stays at 1.
    EXPECT_DOUBLE_EQ(estado.FactorGanancias, 0.7);
    EXPECT_DOUBLE_EQ(estado.FactorIVA, 1);
    // The supplier's IMPUESTO "RI" leads to row SI021PRI, whose position 16 holds "06".
    EXPECT_EQ(estado.CondicionImpositiva, QStringLiteral("06"));
    EXPECT_EQ(estado.CodigoRegimen, QStringLiteral("078"));
    EXPECT_EQ(estado.NombreRegimen.trimmed(), QStringLiteral("Bienes"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // A user exempt from the date control may issue outside the range.
    estado.OpcionesUsuario[17] = u'S';
    // The remaining calls share this header and state, so the late date and the exemption stay in
    // force while each step adds one change. Their order matters.
    cab.emision = QDate(2027, 2, 1);
    EXPECT_TRUE(Continuo(cab, proveedor, estado, consultas, ganchos).abre);
    // A regime that cannot be changed (a loaded order) stops on nothing when blank.
    cab.codRetGan.clear();
    cab.codRetGanHabilitado = false;
    EXPECT_TRUE(Continuo(cab, proveedor, estado, consultas, ganchos).abre);
    // The withholding preparation refused cancels the entry.
    ganchos.preparoRetenciones = [](Cabecera &, EstadoOrdenPago &) {
        return ContinuacionOrdenPago::Preparacion::Cancelada;
    };
    // The same header was accepted one call earlier, so the refusal by the hook is what turns the
    // result into a cancellation.
    EXPECT_TRUE(Continuo(cab, proveedor, estado, consultas, ganchos).cancela);
}

// Where suppliers have confidentiality levels, one above the user's is not found.
TEST_P(ContinuacionOrdenPagoEnBase, ASupplierAboveTheUsersLevelIsNotFound)
{
    // The supplier gets level 5. The ninth character of "COMPRAS 3" is 3, below it, so the
    // supplier is not found; "COMPRAS 5" has the same level, and equal is enough.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET AUXILIAR1='5' WHERE NUMERO='0000009'"));
    estado.Instalaciones = InstalacionOrdenPago::Kema;
    struct Caso
    {
        const char *perfil; // the user's level is its ninth character
        bool abre;
    };
    for (const Caso &c : {Caso{"COMPRAS 3", false}, Caso{"COMPRAS 5", true}}) {
        SCOPED_TRACE(c.perfil);
        PerfilUsuario = QString::fromLatin1(c.perfil);
        dialogos.olvido();
        Cabecera cab = valida();
        const ContinuacionOrdenPago::Resultado r =
            Continuo(cab, proveedor, estado, consultas, ganchos);
        EXPECT_EQ(r.abre, c.abre);
        if (!c.abre) {
            EXPECT_EQ(r.foco, Campo::Proveedor);
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Proveedor Inexistente"));
        }
    }
    // The profile is global, so it is emptied for the tests that follow.
    PerfilUsuario.clear();
}

TEST_P(ContinuacionOrdenPagoEnBase, ADefinitiveOrderOnFundsAsksTheCostCentreUntilOneIsChosen)
{
    Cabecera cab = valida();
    cab.codMov = QStringLiteral("OF");
    cab.efe = QStringLiteral("001");
    // The blanks around the code must not prevent the lookup, and the trimmed code is written back
    // to the header.
    cab.imputacion = QStringLiteral(" CAJA ");
    estado.ModoProceso = QStringLiteral("7");
    QStringList pedidos;
    // The request is noted before it is answered, so the first two get an empty text and the third
    // gets "CC01". Continuo therefore has to ask three times and warn twice.
    consultas.centroOArea = [&](const QString &clase) {
        pedidos << clase;
        return pedidos.size() < 3 ? QString() : QStringLiteral("CC01");
    };
    const ContinuacionOrdenPago::Resultado r = Continuo(cab, proveedor, estado, consultas, ganchos);
    ASSERT_TRUE(r.abre);
    EXPECT_EQ(pedidos,
              (QStringList{QStringLiteral("CC"), QStringLiteral("CC"), QStringLiteral("CC")}));
    EXPECT_EQ(estado.CentroCostos, QStringLiteral("CC01"));
    EXPECT_EQ(cab.imputacion, QStringLiteral("CAJA"));
    EXPECT_EQ(estado.MonedasPropuestas, (std::array<QString, 2>{"U", "E"}));
    // The next order starts with none.
    estado.Limpio();
    EXPECT_EQ(estado.MonedasPropuestas, (std::array<QString, 2>{}));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Debe seleccionar un Centro de Costos"));
}

TEST_P(ContinuacionOrdenPagoEnBase, AnAutomaticConversionAsksItsChoicesOncePerWindow)
{
    estado.ModoProceso = QStringLiteral("C");
    estado.ConversionAutomatica = true;
    int preguntas = 0;
    int cheques = 0;
    // The comma operator counts the question and then returns the answer.
    consultas.valor = [&] { return ++preguntas, QStringLiteral("CH"); };
    consultas.banco = [&] { return ++preguntas, QStringLiteral("007"); };
    consultas.cuentaFondos = [&] { return ++preguntas, QStringLiteral("CAJA"); };
    ganchos.altaChequeAutomatico = [&] { ++cheques; };
    Cabecera cab = valida();
    ASSERT_TRUE(Continuo(cab, proveedor, estado, consultas, ganchos).abre);
    EXPECT_EQ(preguntas, 3);
    EXPECT_EQ(cab.imputacion, QStringLiteral("CAJA"));
    // Cleared for the next order, the choices stay.
    estado.Limpio();
    // The mode and the conversion are set again for the second order. The choices are kept in the
    // state object, so this order adds no question and the count stays at 3.
    estado.ModoProceso = QStringLiteral("C");
    estado.ConversionAutomatica = true;
    Cabecera otra = valida();
    ASSERT_TRUE(Continuo(otra, proveedor, estado, consultas, ganchos).abre);
    EXPECT_EQ(preguntas, 3);
    // The cheque belongs to the order and not to the window: two orders accepted, two cheques.
    EXPECT_EQ(cheques, 2);
    // An answer left empty cancels the entry.
    EstadoOrdenPago nuevo;
    nuevo.OpcionesUsuario = estado.OpcionesUsuario;
    nuevo.ModoProceso = QStringLiteral("C");
    nuevo.ConversionAutomatica = true;
    // A new state holds no choices, so the questions come again. The other two still have answers;
    // one blank answer is enough to cancel.
    consultas.banco = [] { return QString(); };
    Cabecera tercera = valida();
    EXPECT_TRUE(Continuo(tercera, proveedor, nuevo, consultas, ganchos).cancela);
}

// PestaniasDe decides from the state alone, so this is a plain TEST that needs no database.
TEST(PestaniasOrdenPago, EachModeOpensTheTabsItsOrderCanHold)
{
    struct Caso
    {
        const char *modo;
        bool ocasional;
        const char *imputacion;
        const char *abiertas; // tabs 0 to 4
        int seleccionada;
    };
    // Each digit is a tab: "10010" opens tabs 0 and 3. For a supplier in mode "7", tab 4 depends
    // on the imputation: "P" gives "11111" and a blank gives "11110". For the occasional party tab
    // 0 is closed, so the selection moves to tab 4.
    const Caso casos[] = {
        {"N", false, "P", "10010", 0}, {"M", false, "P", "10010", 0}, {"C", false, "P", "11111", 0},
        {"7", false, "P", "11111", 0}, {"7", false, " ", "11110", 0}, {"N", true, " ", "00001", 4},
        {"M", true, " ", "00001", 4},  {"C", true, " ", "01101", 4},  {"7", true, " ", "01101", 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.ocasional ? " occasional" : " supplier"));
        EstadoOrdenPago e;
        e.ModoProceso = QString::fromLatin1(c.modo);
        e.Proveedor = c.ocasional ? EstadoOrdenPago::kOcasional : QStringLiteral("0000009");
        e.TipoImputacion = QString::fromLatin1(c.imputacion);
        const Pestanias p = PestaniasDe(e);
        QString abiertas;
        for (const bool a : p.abiertas)
            abiertas += a ? u'1' : u'0';
        EXPECT_EQ(abiertas, QString::fromLatin1(c.abiertas));
        EXPECT_EQ(p.seleccionada, c.seleccionada);
        EXPECT_EQ(p.tituloImputaciones, c.ocasional ? QStringLiteral("&Débitos a Fondos")
                                                    : QStringLiteral("&Imputaciones"));
    }
}

// Where orders may be paid in bonds every order asks; one paid so takes the regime that
// withholds nothing. Elsewhere nothing is asked.
TEST_P(ContinuacionOrdenPagoEnBase, WhereOrdersArePaidInBondsEachOrderAsks)
{
    // Regime 0 must exist with a name of its own: the case paid in bonds moves the header from
    // regime 2 to 0 and then checks the name loaded.
    filaTablas(QStringLiteral("SI4910"), textoEn({{1, "Bonos"}, {16, "9999999"}}));
    struct Caso
    {
        const char *nombre;
        InstalacionesOrdenPago instalaciones;
        Dialogos::Respuesta respuesta;
        bool pregunta, bonos;
        const char *regimen;
    };
    const Caso casos[] = {
        {"paid in bonds", InstalacionOrdenPago::Hove, Dialogos::Respuesta::Si, true, true, "0"},
        {"paid otherwise", InstalacionOrdenPago::Hove, Dialogos::Respuesta::No, true, false, "2"},
        {"an installation that pays no bonds", {}, Dialogos::Respuesta::Si, false, false, "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        estado.Instalaciones = c.instalaciones;
        // The flag starts as the opposite of what is expected, so a match proves that Continuo set
        // it. Where no bonds are paid it starts as true and regime 2 must still be kept, so a flag
        // left over has no effect there.
        estado.PagaEnBonos = !c.bonos;
        if (c.pregunta)
            dialogos.respondo(c.respuesta);
        Cabecera cab = valida();
        const ContinuacionOrdenPago::Resultado r =
            Continuo(cab, proveedor, estado, consultas, ganchos);
        EXPECT_TRUE(r.abre);
        QStringList preguntas;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            preguntas << m.titulo + u':' + m.texto;
        EXPECT_EQ(preguntas, c.pregunta ? QStringList{QStringLiteral("Orden de Pago:Paga la orden "
                                                                     "de pago en Bonos")}
                                        : QStringList{});
        if (c.pregunta) {
            EXPECT_EQ(estado.PagaEnBonos, c.bonos);
        }
        EXPECT_EQ(cab.codRetGan, QString::fromLatin1(c.regimen));
        EXPECT_EQ(estado.NombreRegimen.trimmed(),
                  c.bonos ? QStringLiteral("Bonos") : QStringLiteral("Bienes"));
    }
    // Cleared for the next order, it is asked again.
    estado.PagaEnBonos = true;
    // The flag was set to true just before, so the check cannot pass on one that was already
    // false.
    estado.Limpio();
    EXPECT_FALSE(estado.PagaEnBonos);
}

// GoogleTest runs TEST_P bodies through an instantiation such as this one; PestaniasOrdenPago, a
// plain TEST, needs none.
TMOX_MOTORES_DE_PRUEBA(ContinuacionOrdenPagoEnBase);

} // namespace
