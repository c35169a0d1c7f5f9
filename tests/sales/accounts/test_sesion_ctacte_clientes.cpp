// The customer movements window's state apart from its widgets, on each engine: the lists'
// ranges and toggles as bound conditions, the right-click menu by the row and the user's
// rights, the voucher of a row read (a head built for a voucher without one, a row deleted
// meanwhile reported), a new voucher applied to a head, and the refusals of "C&ontinuar".

#include "CtaCteDePrueba.h"
#include "SesionCtaCteClientes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace CtaCteClientes;
// The invoice's tests batched beside these name their own.
using CtaCteClientes::Cabecera;
using CtaCteClientes::Resultado;

// Adds nothing to the shared fixture; the derived class gives these tests a suite name of their
// own, so they can be instantiated apart from the window's tests.
class SesionCtaCtePrueba : public CtaCteDePrueba
{
};

// The padding rule is checked first on the bare function, then through the conditions built from
// it, counted against real tables on the engine under test.
TEST_P(SesionCtaCtePrueba, TheCustomerRangeFillsItsUpperBoundWithZToTheCodeLength)
{
    // The bound is trimmed and then filled up to the length given: "" becomes six z, "0001" takes
    // two more, and " 000123 " already measures six once its blanks are gone.
    EXPECT_EQ(HastaDeRango(QString(), 6), QStringLiteral("zzzzzz"));
    EXPECT_EQ(HastaDeRango(QStringLiteral("0001"), 6), QStringLiteral("0001zz"));
    EXPECT_EQ(HastaDeRango(QStringLiteral(" 000123 "), 6), QStringLiteral("000123"));

    // One ledger row and one voucher per customer, so a count of rows is also the count of
    // customers the range lets through, equal in both tables.
    for (const char *c : {"0000500", "0001000", "0002000"}) {
        libro(c, "000100000001", "000000000000", "FA", 10, 10);
        comprobanteDe(c, "000100000001", "FA", 10);
    }
    struct Caso
    {
        const char *desde, *hasta;
        int filas;
    };
    // With codes of seven, "0001" as a lower bound leaves out 0000500 and keeps the other two; as
    // an upper bound it becomes "0001zzz", which keeps 0000500 and 0001000. The quoted text,
    // compared as a value, sorts after the codes made of digits and so matches none of them.
    const Caso casos[] = {{"", "", 3},
                          {"0001", "", 2}, // an empty "to" takes every code from "from" on
                          {"", "0001", 2}, // "0001zzz" takes the codes beginning so
                          {"0002000", "0002000", 1},
                          {"x' OR '1'='1", "", 0}}; // typed text is a value, never SQL
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.desde) + ".." + k.hasta);
        RangoLista r;
        r.desde = QString::fromLatin1(k.desde);
        r.hasta = QString::fromLatin1(k.hasta);
        // The last argument tells the ledger from the voucher list. The same range must give the
        // same count in both, or the two lists of the window would disagree.
        EXPECT_EQ(cuento(QStringLiteral("CTACLI"), WhereLista(r, 7, true)), k.filas);
        EXPECT_EQ(cuento(QStringLiteral("CTACLICOMP"), WhereLista(r, 7, false)), k.filas);
    }
}

// The ledger has to look at the voucher behind each row to filter by delivery date, so both tables
// are counted under the same range and must agree.
TEST_P(SesionCtaCtePrueba, TheDeliveryDateChoiceFiltersTheLedgerByItsVouchersDate)
{
    libro("0000001", "000100000001", "000000000000", "FA", 10, 10);
    comprobanteDe("0000001", "000100000001", "FA", 10, QDate(2026, 3, 5));
    libro("0000001", "000100000002", "000000000000", "FA", 10, 10);
    comprobanteDe("0000001", "000100000002", "FA", 10, QDate(2026, 4, 5));
    struct Caso
    {
        const char *columna;
        QDate desde, hasta;
        int filas;
    };
    // The two vouchers differ only in delivery, 5 March and 5 April, so April by delivery takes
    // one. Both were issued on 1 March: April by issue takes none, and an upper bound of that very
    // day takes both, which shows that the bound is inclusive. An invalid QDate leaves its side
    // open.
    const Caso casos[] = {{"FECENTREGA", QDate(2026, 4, 1), QDate(2026, 4, 30), 1},
                          {"FECENTREGA", QDate(2026, 1, 1), QDate(), 2},
                          {"FECEMISION", QDate(2026, 4, 1), QDate(2026, 4, 30), 0},
                          {"FECEMISION", QDate(), QDate(2026, 3, 1), 2}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.columna);
        RangoLista r;
        r.columnaFecha = QString::fromLatin1(k.columna);
        r.fechaDesde = k.desde;
        r.fechaHasta = k.hasta;
        EXPECT_EQ(cuento(QStringLiteral("CTACLI"), WhereLista(r, 7, true)), k.filas);
        EXPECT_EQ(cuento(QStringLiteral("CTACLICOMP"), WhereLista(r, 7, false)), k.filas);
    }
}

TEST_P(SesionCtaCtePrueba, TheLedgerTogglesAddBoundConditionsToTheRange)
{
    // Each row fails a different toggle: the first is a head with 40 left, the second an
    // application row with nothing left, and the third a head whose balance disappears on
    // rounding.
    libro("0000001", "000100000001", "000000000000", "FA", 100, 40);
    libro("0000001", "000100000001", "000100000009", "RB", 60, 0);
    libro("0000001", "000100000002", "000000000000", "FA", 50, 0.004); // rounds to 0
    RangoLista r;
    r.desde = QStringLiteral("0000001");
    // The range's condition is built once and stays const; WhereLibro is given it anew for each
    // pair of toggles, so no case inherits the toggles of the one before.
    const Condicion lista = WhereLista(r, 7, true);
    struct Caso
    {
        bool cabezas, saldo;
        int filas;
    };
    // Heads alone leave out the receipt, 3 - 1 = 2. A balance alone leaves out the receipt with 0
    // and the head with 0.004, which leaves one, and that one is a head, so both toggles together
    // also give 1.
    for (const Caso &k :
         {Caso{false, false, 3}, Caso{true, false, 2}, Caso{false, true, 1}, Caso{true, true, 1}}) {
        SCOPED_TRACE(std::to_string(k.cabezas) + std::to_string(k.saldo));
        EXPECT_EQ(cuento(QStringLiteral("CTACLI"), WhereLibro(lista, k.cabezas, k.saldo)), k.filas);
    }
    EXPECT_EQ(cuento(QStringLiteral("CTACLI"), WhereLibro({}, true, true)), 1)
        << "without a range the toggles start the where";
}

// The expected strings are read by position: the character at index i answers for menu item i + 1,
// so the eighth flag is m[7].
TEST_P(SesionCtaCtePrueba, TheMenuIsEnabledByTheRowAndTheUsersRights)
{
    libro("0000001", "000100000001", "000000000000", "FA", 100, 40);
    libro("0000001", "000100000001", "000100000009", "RB", 60, 0); // applied to the head
    comprobanteDe("0000001", "000100000001", "FA", 100);
    libro("0000001", "000100000002", "000000000000", "FA", 50, 50);
    comprobanteDe("0000001", "000100000002", "FA", 50);

    // Builds a ledger row as the list would hand it over. Interno() takes no arguments and can
    // only work from what the row already holds, so it is called after the head and the applied
    // number are set.
    const auto fila = [](const char *cabeza, const char *aplicado, const char *codigo) {
        FilaLista f;
        f.cliente = QStringLiteral("0000001");
        f.cabeza = QString::fromLatin1(cabeza);
        f.codCabeza = QStringLiteral("FA");
        f.aplicado = QString::fromLatin1(aplicado);
        f.codAplicado = QString::fromLatin1(codigo);
        f.nroInterno = f.Interno();
        f.letra = QStringLiteral("A");
        f.emision = QDate(2026, 3, 1);
        return f;
    };
    struct Caso
    {
        const char *nombre;
        FilaLista fila;
        QString opciones;
        const char *esperado; // items 1..15 enabled, "-" for the separator
        const char *modificar;
    };
    // The user's options are one long string with a letter per position, counted from 1: position
    // 3 is index 2, position 12 is index 11. Starting from all "N" leaves a single right barred in
    // each string.
    QString barrada3(100, QLatin1Char('N')), barrada12 = barrada3, barrada1 = barrada3;
    barrada3[2] = barrada12[11] = barrada1[0] = QLatin1Char('S');
    // Against the free head, a head with an application loses items 2, 5, 6 and 8, and the
    // application row loses only item 4. Barring position 3 changes no flag, only the title of the
    // third item; barring position 12 turns off item 8.
    const Caso casos[] = {
        {"a head with an application",
         fila("000100000001", "000000000000", "FA"),
         {},
         "10110000-11101",
         "Modificar"},
        {"a free head",
         fila("000100000002", "000000000000", "FA"),
         {},
         "11111101-11101",
         "Modificar"},
        {"the application row",
         fila("000100000001", "000100000009", "RB"),
         {},
         "11101101-11101",
         "Modificar"},
        {"position 3 barred", fila("000100000002", "000000000000", "FA"), barrada3,
         "11111101-11101", "Consultar"},
        {"position 12 barred", fila("000100000002", "000000000000", "FA"), barrada12,
         "11111100-11101", "Modificar"},
        {"position 1 barred keeps Nuevo for the dispatcher to refuse",
         fila("000100000002", "000000000000", "FA"), barrada1, "11111101-11101", "Modificar"},
    };
    // This is what puts a 0 in the seventh place of the expected strings, so it has to be set
    // before the first menu is built.
    DatosGenerales.VariosPre = QStringLiteral("S"); // the company numbers: no renumbering
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Detalle d;
        const Menu m = ArmoMenu(&k.fila, k.opciones, {}, d);
        QString habilitados;
        // Index 8 is the separator, written as a dash whatever its flag, so that the text lines up
        // with the expected one.
        for (std::size_t i = 0; i < m.size(); ++i)
            habilitados += i == 8 ? QStringLiteral("-")
                                  : QString(m[i].habilitado ? QLatin1Char('1') : QLatin1Char('0'));
        // Items 13 (no detail here) and 15 close the table.
        EXPECT_EQ(habilitados.left(14), QString::fromLatin1(k.esperado).left(14));
        EXPECT_EQ(m[2].titulo, QString::fromLatin1(k.modificar));
    }

    // An empty list: only "Nuevo"; the voucher list hides the ledger's own items.
    Detalle d;
    // A null row stands for a list without a current row. The loop looks at each item, so an
    // operation added later that needs a row cannot stay enabled here unnoticed.
    const Menu vacio = ArmoMenu(nullptr, {}, {}, d);
    for (std::size_t i = 0; i < vacio.size(); ++i)
        EXPECT_EQ(vacio[i].habilitado, i == 0) << i;
    FilaLista comprobante;
    // With libro false the row comes from the voucher list and is identified by its own number and
    // code; the head and applied fields stay empty.
    comprobante.libro = false;
    comprobante.cliente = QStringLiteral("0000001");
    comprobante.nroInterno = QStringLiteral("000100000002");
    comprobante.codigo = QStringLiteral("FA");
    const Menu lista = ArmoMenu(&comprobante, {}, {true, false, false, false}, d);
    // These are indexes from 0, so the items hidden are the fourth, fifth, sixth, tenth, eleventh,
    // twelfth and fourteenth.
    for (const std::size_t i : {3, 4, 5, 9, 10, 11, 13})
        EXPECT_FALSE(lista[i].visible) << i;
    // Voucher 000100000002 has 50 left of 50 and no application, the same state that enabled this
    // item on its ledger row above.
    EXPECT_TRUE(lista[7].habilitado) << "a free voucher may be annulled";
}

TEST_P(SesionCtaCtePrueba, AVoucherWithoutHeadRowOpensWithOneBuiltFromItWritingNothing)
{
    // Only the voucher is stored, with no ledger row beside it, so the head read below can come
    // from nowhere but the voucher itself.
    comprobanteDe("0000001", "000100000005", "FA", 80);
    SesionCtaCteClientes s;
    s.ModoOperacion = QStringLiteral("M");
    FilaLista f;
    f.libro = false;
    f.cliente = QStringLiteral("0000001");
    f.nroInterno = QStringLiteral("000100000005");
    f.codigo = QStringLiteral("FA");
    // In mode "M" the missing head is built in memory: it heads itself, carries the number that
    // means not applied, and its balances are worked out from the voucher's totals.
    ASSERT_TRUE(s.LeoMovimiento(f));
    EXPECT_EQ(s.cuenta.Cabeza(), QStringLiteral("000100000005"));
    EXPECT_EQ(s.cuenta.APLICADO(), kSinAplicar);
    EXPECT_DOUBLE_EQ(s.cuenta.SALDOML(), -80) << "total x sign x balance sign";
    EXPECT_DOUBLE_EQ(s.cuenta.SALDOME(), -40);
    // Counted after the read, because a head stored on the way would give the voucher an account
    // movement just for being opened.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), QStringList{"0"});

    // The same row is refused in the mode that applies a new voucher, since the head built in
    // memory is not a stored row to apply to.
    s.ModoOperacion = QStringLiteral("A"); // applying needs the stored head
    EXPECT_FALSE(s.LeoMovimiento(f));
}

TEST_P(SesionCtaCtePrueba, ARowDeletedMeanwhileIsReportedAndNothingOfItIsKept)
{
    libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
    comprobanteDe("0000001", "000100000001", "FA", 100);
    SesionCtaCteClientes s;
    s.ModoOperacion = QStringLiteral("M");
    FilaLista f;
    f.cliente = QStringLiteral("0000001");
    f.cabeza = f.nroInterno = QStringLiteral("000100000001");
    f.codCabeza = f.codAplicado = QStringLiteral("FA");
    f.aplicado = kSinAplicar;
    // The first read has to succeed so that both records hold something; otherwise finding them
    // empty at the end would prove nothing.
    ASSERT_TRUE(s.LeoMovimiento(f));
    ASSERT_EQ(s.comprobante.CLIENTE(), QStringLiteral("0000001"));

    // Only the voucher goes and its ledger row stays. The second read must therefore empty the
    // ledger record too, although that row is still there to be read.
    ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
    // Drops the messages noted so far, so that the comparison below sees those of the second read
    // alone.
    dialogos.olvido();
    EXPECT_FALSE(s.LeoMovimiento(f));
    EXPECT_EQ(mensajes(), QStringLiteral("El movimiento fue eliminado o no puede ser leido, "
                                         "refresque la grilla para ver los nuevos cambios."));
    EXPECT_TRUE(s.comprobante.CLIENTE().isEmpty()) << "no half of the earlier read stays";
    EXPECT_TRUE(s.cuenta.CLIENTE().isEmpty());
}

TEST_P(SesionCtaCtePrueba, AnApplicationRowShowsTheAppliedNumberAndAHeadProposesItsBalance)
{
    // The head's balance is negative on purpose: the proposal further down must turn -150 into an
    // amount of 150.
    libro("0000001", "000100000001", "000000000000", "FA", 150, -150, -1);
    comprobanteDe("0000001", "000100000001", "FA", 150);
    libro("0000001", "000100000001", "000100000009", "RB", 60, 0);
    comprobanteDe("0000001", "000100000009", "RB", 60);

    SesionCtaCteClientes s;
    s.ModoOperacion = QStringLiteral("M");
    FilaLista f;
    f.cliente = QStringLiteral("0000001");
    f.cabeza = QStringLiteral("000100000001");
    f.codCabeza = QStringLiteral("FA");
    f.aplicado = QStringLiteral("000100000009");
    f.codAplicado = QStringLiteral("RB");
    // On an application row the voucher read is the one applied, the receipt. Its movement code is
    // read next, with the code the row carries, before the header is filled from both.
    ASSERT_TRUE(s.LeoMovimiento(f));
    ASSERT_TRUE(s.LeoCodMovimiento(s.cuenta.CODAPLICAD()));
    Cabecera c;
    s.CamposLimpio(c);
    ASSERT_TRUE(s.CamposPone(c));
    // Numbers are kept in two boxes, branch and number, and are joined here to compare them whole.
    // The voucher shown is the receipt ...09, and the number it is applied to is the head ...01.
    EXPECT_EQ(c.numeroS + c.numero, QStringLiteral("000100000009"));
    EXPECT_EQ(c.aplicadoS + c.aplicado, QStringLiteral("000100000001"));
    EXPECT_EQ(c.codigo, QStringLiteral("RB"));

    // "Aplicar" on the head of balance -150.
    s.ModoOperacion = QStringLiteral("A");
    // The same row is turned into one of the voucher list: not applied, libro false, and the
    // head's number as its own.
    f.aplicado = kSinAplicar;
    f.codAplicado = QStringLiteral("FA");
    f.libro = false;
    f.nroInterno = f.cabeza;
    f.codigo = QStringLiteral("FA");
    ASSERT_TRUE(s.LeoMovimiento(f));
    // Nuevo works from the head LeoMovimiento has just left in the session, so the read must come
    // first. The header already filled above is reused, which also shows that the receipt's data
    // is replaced.
    ASSERT_TRUE(s.Nuevo(c, &f));
    EXPECT_DOUBLE_EQ(c.importeML, 150);
    EXPECT_DOUBLE_EQ(c.saldoML, 150);
    EXPECT_EQ(c.aplicadoS + c.aplicado, QStringLiteral("000100000001"));
    // The default of true makes the check fail if the entry is missing, so the box must have been
    // locked explicitly.
    EXPECT_FALSE(c.habilitados.value(QStringLiteral("TXTCliente"), true));
}

// Each case prepares the customer or the settings, runs Continuar on a new voucher and compares
// three things: whether it was accepted, the box to return to, and the exact messages shown.
TEST_P(SesionCtaCtePrueba, ContinuarRefusesWithItsMessageAndTheBoxToMend)
{
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        const char *sucursal;
        std::function<void(SesionCtaCtePrueba &)> preparo;
        const char *mensaje;
        const char *foco; // empty: accepted
    };
    // These helpers change one thing each and are combined by the cases: the electronic mail
    // address, the tax condition that brings letter E, and a search that answers that a fiscal
    // printer is installed.
    const auto email = [](SesionCtaCtePrueba &p) {
        p.ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                                 "('0000001','FE','fe@cliente.com.ar')"));
    };
    const auto exterior = [](SesionCtaCtePrueba &p) {
        p.ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='05' WHERE NUMERO='0000001'"));
    };
    const auto fiscal = [](SesionCtaCtePrueba &) { FISCAL::InstaloBuscador([] { return true; }); };
    // Message and box are independent. A missing branch is refused in silence with only the box
    // named, while a missing seller shows its message and the header is accepted all the same.
    const Caso casos[] = {
        {"a code that moves stock",
         "FS",
         "0001",
         {},
         "No puede darse un alta de movimiento con un código de movimiento que mueva stock. "
         "Por favor intente con otro código",
         "COMCodMov"},
        {"no branch", "FA", "", {}, "", "COMSucursal"},
        {"a ticket on an electronic branch", "TI", "0002", email,
         "Código Erróneo para la Sucursal Seleccionada.", "COMSucursal"},
        {"letter E on a branch for A and B", "DB", "0002",
         [&](SesionCtaCtePrueba &p) {
             exterior(p);
             email(p);
         },
         "La Sucursal Seleccionada no esta Habilitada para Comprobantes clase 'E'.", "COMSucursal"},
        {"letter E on its branch", "DB", "0003",
         [&](SesionCtaCtePrueba &p) {
             exterior(p);
             email(p);
         },
         "", ""},
        {"an electronic branch without FE mail",
         "FA",
         "0002",
         {},
         "Cliente no Habilitado para emitirle Factura Electrónica.\n\nSeleccione una sucursal "
         "distinta a la asignada para Factura Electrónica.",
         "COMSucursal"},
        {"an FE customer on a common branch", "FP", "0001",
         [&](SesionCtaCtePrueba &p) {
             email(p);
             DatosGenerales.HabilitarFE = QStringLiteral("S");
         },
         "Cliente Habilitado para emitirle Factura Electrónica.\n\nSeleccione la sucursal "
         "asignada para Factura Electrónica.",
         "COMSucursal"},
        {"a printed code beside a fiscal printer", "FP", "0001", fiscal,
         "No puede darse un alta por esta opción un movimiento que se imprime, cuando hay una "
         "impresora fiscal instalada en este puesto o computadora.",
         "COMCodMov"},
        {"a credit note not applied on a first-group printer",
         "CR",
         "0001",
         {},
         "La Nota de Credito debe estar aplicada a una Factura.",
         "COMCodMov"},
        {"a missing seller still accepts", "FA", "0001",
         [](SesionCtaCtePrueba &p) { p.ejecuto(QStringLiteral("DELETE FROM VENDEDOR")); },
         "El Vendedor y/o Cobrador no existe.", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Cases without preparation carry an empty std::function, and calling one of those would
        // throw.
        if (k.preparo)
            k.preparo(*this);
        // Only the credit note meets a first-group printer, and opening the printer always
        // succeeds, so that case can be refused only because the note is not applied. The services
        // are handed over at construction and must be complete before the session exists.
        SesionFacturacion::Servicios servicios;
        servicios.impresoraPrimerGrupo = [&k] { return std::string(k.codigo) == "CR"; };
        servicios.abroImpresoraFiscal = [](QString &) { return true; };
        SesionCtaCteClientes s(servicios);
        s.ModoOperacion = QStringLiteral("N");
        Cabecera c;
        s.CamposLimpio(c);
        c.cliente = QStringLiteral("0000001");
        c.codigo = QString::fromLatin1(k.codigo);
        c.sucursal = QString::fromLatin1(k.sucursal);
        c.vendedor = QStringLiteral("007");
        dialogos.olvido();
        const Resultado r = s.Continuar(c);
        EXPECT_EQ(r.aceptada, *k.foco == '\0');
        if (!r.aceptada) {
            EXPECT_EQ(r.foco, QLatin1String(k.foco));
        }
        EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
        // Each case starts from the customer, seller and settings of the fixture.
        ejecuto(QStringLiteral("DELETE FROM EMAILSCLTE"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='01'"));
        ejecuto(QStringLiteral("DELETE FROM VENDEDOR"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('007','Siete')"));
        DatosGenerales.HabilitarFE.clear();
        FISCAL::InstaloBuscador({});
        s.Descargo();
    }
}

TEST_P(SesionCtaCtePrueba, AFirstGroupFiscalPrinterOpensOnTheArraysTheHeaderPrepared)
{
    // Both answers of the printer run through the same header: what is prepared for it must be the
    // same whether it opens or not, and only the acceptance changes.
    for (const bool abre : {true, false}) {
        SCOPED_TRACE(abre ? "opened" : "refused");
        // The opening service needs the session, and the session needs the service to be built.
        // The pointer breaks the circle: it is filled after construction and before Continuar, the
        // first call that uses it.
        SesionCtaCteClientes *sesion = nullptr;
        QStringList datos;
        QList<qsizetype> tamanios;
        SesionFacturacion::Servicios servicios;
        servicios.impresoraPrimerGrupo = [] { return true; };
        servicios.abroImpresoraFiscal = [&](QString &tipoFiscal) {
            // The arrays are copied at the moment the printer is opened, because the test is about
            // what the printer receives and not about what remains afterwards.
            const SesionFacturacion::BuffersFiscales &b = sesion->fiscal;
            datos = b.DatosFiscales;
            tamanios = {b.TextosImpresion.size(), b.NumerosImpresion.size(),
                        b.NumerosItemImpresion.size(), b.DatosFiscales.size()};
            tipoFiscal = QStringLiteral("F");
            return abre;
        };
        SesionCtaCteClientes s(servicios);
        sesion = &s;
        // What an earlier voucher left in the arrays is not handed to this one.
        s.fiscal.TextosImpresion[7] = QStringLiteral("20-12345678-9");
        s.fiscal.DatosFiscales[5] = QStringLiteral("000100000009");
        s.ModoOperacion = QStringLiteral("N");
        Cabecera c;
        s.CamposLimpio(c);
        c.cliente = QStringLiteral("0000001");
        c.codigo = QStringLiteral("FP");
        c.sucursal = QStringLiteral("0001");
        c.vendedor = QStringLiteral("007");
        c.monedaImpresion = QStringLiteral("E");
        const Resultado r = s.Continuar(c);
        EXPECT_EQ(r.aceptada, abre);
        if (!abre) {
            EXPECT_EQ(r.foco, QStringLiteral("COMCodMov"));
        }
        // Sizes are one above the highest index used, so 71 allows indexes up to 70 and 11 allows
        // up to 10. A service that fills them by index relies on finding them already sized.
        EXPECT_EQ(tamanios, (QList<qsizetype>{71, 71, 31, 11}));
        // Eleven empty texts with three filled. The number planted at index 5 must have gone, or
        // this comparison of the whole list fails.
        QStringList esperados(11);
        esperados[1] = QStringLiteral("A");  // the letter
        esperados[2] = QStringLiteral("01"); // the customer's condition for the tax authority
        esperados[4] = QStringLiteral("FC"); // the kind
        EXPECT_EQ(datos, esperados);
        EXPECT_TRUE(s.fiscal.TextosImpresion[7].isEmpty());
        EXPECT_EQ(c.monedaImpresion, QStringLiteral("L")) << "such a printer prints local";
        // A refusal by the opening service adds no message of the session's own.
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    }
}

TEST_P(SesionCtaCtePrueba, AReceiptOfACreditInvoiceTakesTheCompanysLetterAndTheCollector)
{
    // The collector differs from the seller of the fixture, so the "008" expected below can only
    // come from the customer's record. The tax condition set beside it is the one that gives the
    // customer letter E.
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('008','Ocho')"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COBRADOR='008', IMPUESTO='05'"));
    SesionCtaCteClientes s;
    s.ModoOperacion = QStringLiteral("N");
    Cabecera c;
    s.CamposLimpio(c);
    c.cliente = QStringLiteral("0000001");
    c.codigo = QStringLiteral("RR");
    c.sucursal = QStringLiteral("0001");
    c.condicion = QStringLiteral("01");
    const Resultado r = s.Continuar(c);
    ASSERT_TRUE(r.aceptada) << mensajes().toStdString();
    // An accepted header names a box too: there it is where typing goes on, not something to mend.
    EXPECT_EQ(r.foco, QStringLiteral("COMVendedor"));
    EXPECT_NE(c.letra, QStringLiteral("E")) << "not the customer's letter";
    EXPECT_EQ(c.letra, s.LetraComprobante);
    EXPECT_EQ(c.vendedor, QStringLiteral("008"));
    EXPECT_TRUE(c.condicion.isEmpty()) << "a receipt has no sale condition";
    EXPECT_TRUE(c.habilitados.value(QStringLiteral("TXTImporteML")));
    EXPECT_TRUE(c.habilitados.value(QStringLiteral("TabRetenciones")));
    // The panel defaults to enabled when absent, so the check passes only if the header was locked
    // explicitly; the two above default to disabled for the same reason.
    EXPECT_FALSE(c.habilitados.value(QStringLiteral("PNLCabeza"), true));
}

// The second argument is the page being entered. The checks run before the page changes, and a
// refusal names the box that keeps the user where he was.
TEST_P(SesionCtaCtePrueba, LeavingTheGeneralTabChecksTheSellerAndDerivesTheSecondCurrency)
{
    SesionCtaCteClientes s;
    s.ModoOperacion = QStringLiteral("N");
    Cabecera c;
    s.CamposLimpio(c);
    c.emision = c.vencimiento = QDate(2026, 3, 10);
    c.vendedor = QStringLiteral("999");
    dialogos.olvido();
    Resultado r = s.CambioPestania(c, 1);
    EXPECT_FALSE(r.aceptada);
    EXPECT_EQ(r.foco, QStringLiteral("COMVendedor"));
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the seller's own message";

    c.vendedor = QStringLiteral("007");
    // A rate of 4 makes the foreign total 100 / 4 = 25. The rate line, the net and the total all
    // hold 100, so the voucher is consistent before anything is derived.
    s.importes.cotizacion = 4;
    s.importes.tasasML(0, 0) = QStringLiteral("1");
    s.importes.tasasML(0, 2) = QStringLiteral("100");
    s.importes.ml[kGravado] = s.importes.ml[kTotal] = 100;
    r = s.CambioPestania(c, 1);
    EXPECT_TRUE(r.aceptada);
    EXPECT_FALSE(c.habilitados.value(QStringLiteral("OPTMonedaO"), true)) << "origin locked";
    EXPECT_DOUBLE_EQ(s.importes.me[kTotal], 0) << "the local tab itself derives nothing";
    // Entering the foreign page is what derives its amounts; afterwards the voucher is marked as
    // read.
    r = s.CambioPestania(c, 2);
    EXPECT_DOUBLE_EQ(s.importes.me[kTotal], 25) << "the foreign amounts from the local";
    EXPECT_TRUE(s.importes.comprobanteLeido);

    // One day before the issue date is the smallest difference that must be refused. Only the end
    // of the messages is compared, because the seller's message from above is still among them.
    c.vencimiento = QDate(2026, 3, 9);
    r = s.CambioPestania(c, 3);
    EXPECT_FALSE(r.aceptada);
    EXPECT_EQ(r.foco, QStringLiteral("TXTFecVto"));
    EXPECT_TRUE(mensajes().endsWith(QStringLiteral("La Fecha de Vencimiento es Menor a la de "
                                                   "Emisión.")))
        << mensajes().toStdString();
}

// Value-parameterised tests do not run until their suite is instantiated; this gives the suite its
// engines.
TMOX_MOTORES_DE_PRUEBA(SesionCtaCtePrueba);

} // namespace
