// The supplier credit-invoice receipt on each engine: its checks, the receipt written on the
// voucher and on the supplier's credit invoices of it and taken off again, the tax-credit date
// by the regime start, and two workstations assigning one voucher; and its window: the supplier
// and his vouchers, the receipt typed, zero-filled and checked, the double click's tax-credit
// date, the assignment and removal from the grid's row, and the way back to the supplier.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMReciboFC.h"
#include "ListaOpciones.h"
#include "OtroPuesto.h"
#include "ReciboFacturaCredito.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace RFC = ReciboFacturaCredito;

// Fixture that seeds one supplier's vouchers in the test company and reads them back. The table is
// read directly through recibos(), so the tests check what was stored and not only what the
// routines returned.
class RecibosFacturaCredito : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, so it has to be
        // asked for here before anything is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Voucher 1 is free and has two credit invoices of its own; voucher 2 has a receipt;
        // voucher 3 has a receipt number but no tax-credit date; voucher 4 has no credit
        // invoices.
        voucher("000000000001", "FC", "000100000501", {}, {});
        voucher("000000000002", "FC", "000100000502", "000200000009", QDate(2026, 2, 1));
        voucher("000000000003", "FC", "000100000503", "000200000010", {});
        voucher("000000000004", "FC", "000100000504", {}, {});
        // These two point to voucher 1 through FACTURA and CODFACTURA, which repeat its NROREAL
        // 000100000501 and its CODIGO FC. That pair, not the internal number, is what ties a
        // credit invoice to its voucher.
        for (const char *numero : {"000000000011", "000000000012"})
            voucher(numero, "FR", "000300000001", {}, {}, "000100000501", "FC");
    }
    // Inserts one voucher of supplier 000001, accounted on 15 January 2026. A null credito leaves
    // FECSUB empty; factura and codFactura are given only for a credit invoice and name the
    // voucher it belongs to. Letter, CAI and receipt date are never set here, so they read as '-'
    // until a receipt is assigned.
    void voucher(const char *interno, const char *codigo, const char *real, const QString &recibo,
                 const QDate &credito, const char *factura = "", const char *codFactura = "")
    {
        // ASSERT_TRUE leaves only this helper, not the SetUp that called it; the derived fixture
        // finds such a failure through HasFatalFailure().
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,FECCONTAB,"
                           "NRORECFC,FECSUB,FACTURA,CODFACTURA) VALUES ('000001',?,?,?,?,?,?,?,?)"),
            QVariantList{QString::fromLatin1(interno), QString::fromLatin1(codigo),
                         QString::fromLatin1(real), QDate(2026, 1, 15),
                         RutinasBaseDatos::ValorTexto(recibo), credito,
                         RutinasBaseDatos::ValorTexto(QString::fromLatin1(factura)),
                         RutinasBaseDatos::ValorTexto(QString::fromLatin1(codFactura))}));
    }
    // A complete, valid request that each test spoils in one field. The default real belongs to
    // voucher 1; a test that writes on another voucher passes that voucher's own number.
    static RFC::Pedido pedido(const char *interno, const char *real = "000100000501")
    {
        RFC::Pedido p;
        // The trailing blank is deliberate: the stored supplier is '000001', and the assignments
        // below succeed only if the padding does not matter.
        p.proveedor = QStringLiteral("000001 ");
        p.nroInterno = QString::fromLatin1(interno);
        p.codigo = QStringLiteral("FC");
        p.nroReal = QString::fromLatin1(real);
        // Branch and number are left without zeros, so a stored 000100000025 shows that the
        // processing completes them itself.
        p.sucursal = QStringLiteral("1");
        p.numero = QStringLiteral("25");
        p.letra = QStringLiteral("X");
        p.cai = QStringLiteral("12345678901234");
        p.emision = QDate(2026, 3, 1);
        p.creditoFiscal = QDate(2026, 3, 2);
        return p;
    }
    // Receipt number, letter, its date, CAI and tax-credit date of each voucher, in order.
    QStringList recibos()
    {
        // Each column goes through COALESCE or CASE because a NULL in a || chain would turn the
        // whole line into NULL. Voucher 2 starts as "000000000002 000200000009 - - -s" and voucher
        // 3 as "000000000003 000200000010 - - --". Ordered by internal number, vouchers 1 to 4 are
        // entries 0 to 3, and credit invoices 11 and 12 are entries 4 and 5.
        return columna(QStringLiteral(
            "SELECT NROINTERNO || ' ' || COALESCE(NRORECFC,'-') || ' ' || COALESCE(LETRAFC,'-') "
            "|| ' ' || COALESCE(CAIFC,'-') || ' ' || CASE WHEN FECHAFC IS NULL THEN '-' ELSE "
            "'f' END || CASE WHEN FECSUB IS NULL THEN '-' ELSE 's' END FROM CTAPROCOMP ORDER BY "
            "NROINTERNO"));
    }
};

TEST_P(RecibosFacturaCredito, LosControles)
{
    // One request with the focus Controles must return and the message it must show. A null
    // mensaje means that no dialog may appear: a missing field is answered by the focus alone,
    // while a refusal due to the voucher's state goes to the grid with a text.
    struct Caso
    {
        const char *nombre;
        RFC::Operacion operacion;
        RFC::Pedido pedido;
        RFC::Foco foco;
        const char *mensaje;
    };
    using O = RFC::Operacion;
    using F = RFC::Foco;
    // A blank branch and a number of "0" have to count as missing, just like an empty field.
    RFC::Pedido sinSucursal = pedido("000000000001");
    sinSucursal.sucursal = QStringLiteral(" ");
    RFC::Pedido sinNumero = pedido("000000000001");
    sinNumero.numero = QStringLiteral("0");
    RFC::Pedido sinCredito = pedido("000000000001");
    sinCredito.creditoFiscal = {};
    // The removal that reuses sinSucursal runs on voucher 1, which is free. Getting the "NO tiene
    // asignado" message instead of the Sucursal focus shows that the receipt fields are not looked
    // at when removing. Voucher 3 shows that a receipt number alone does not make a voucher
    // assigned: without FECSUB the removal is refused.
    const std::vector<Caso> casos{
        {"free", O::Asignar, pedido("000000000001"), F::Ninguno, nullptr},
        {"no branch", O::Asignar, sinSucursal, F::Sucursal, nullptr},
        {"number zero", O::Asignar, sinNumero, F::Numero, nullptr},
        {"no tax-credit date", O::Asignar, sinCredito, F::CreditoFiscal, nullptr},
        {"no such voucher", O::Asignar, pedido("000000000099"), F::Grilla,
         "No existe la Factura 000000000099 del Proveedor."},
        {"already assigned", O::Asignar, pedido("000000000002"), F::Grilla,
         "La Factura 000000000002 del Proveedor YA tiene asignado un Recibo de Factura de "
         "Crédito."},
        {"a removal needs no receipt fields", O::Desasignar, sinSucursal, F::Grilla,
         "La Factura 000000000001 del Proveedor NO tiene asignado un Recibo de Factura de "
         "Crédito."},
        {"a number without tax-credit date", O::Desasignar, pedido("000000000003"), F::Grilla,
         "La Factura 000000000003 del Proveedor NO tiene asignado un Recibo de Factura de "
         "Crédito."},
        {"assigned", O::Desasignar, pedido("000000000002"), F::Ninguno, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Drops the dialogs recorded by the previous case, so the comparison below sees only this
        // one's.
        dialogos.olvido();
        EXPECT_EQ(RFC::Controles(caso.operacion, caso.pedido), caso.foco);
        EXPECT_EQ(dialogos.textos(),
                  caso.mensaje ? QStringList{QString::fromUtf8(caso.mensaje)} : QStringList{});
    }
}

TEST_P(RecibosFacturaCredito, AsignaYDesasignaElComprobanteYSusFacturasDeCredito)
{
    // The state before assigning serves twice: for the rows that must stay untouched, and for the
    // removal, which must bring every row back to it.
    const QStringList antes = recibos();
    dialogos.olvido();
    EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Asignar, pedido("000000000001")));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    // Branch "1" becomes 0001 and number "25" becomes 00000025, joined without a separator; "fs"
    // says that both the receipt date and the tax-credit date are filled.
    const QString con = QStringLiteral(" 000100000025 X 12345678901234 fs");
    EXPECT_EQ(recibos(), (QStringList{"000000000001" + con, antes[1], antes[2], antes[3],
                                      "000000000011" + con, "000000000012" + con}));

    // The request still carries number, letter and CAI, but removing must clear those columns on
    // the voucher and on both of its credit invoices.
    EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Desasignar, pedido("000000000001")));
    EXPECT_EQ(recibos(), antes);

    // Without credit invoices of its own the second write changes nothing and is no failure.
    EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Asignar, pedido("000000000004", "000100000504")));
    EXPECT_EQ(recibos()[3], "000000000004" + con);
}

TEST_P(RecibosFacturaCredito, ElNumeroSeCompletaConCeros)
{
    // Four digits for the branch and eight for the number make the twelve characters kept in
    // NRORECFC.
    EXPECT_EQ(RFC::Sucursal(QStringLiteral("1")) + RFC::Numero(QStringLiteral("25")),
              QStringLiteral("000100000025"));
}

TEST_P(RecibosFacturaCredito, LaFechaDeCreditoFiscalSegunElComienzoDelRegimen)
{
    // The limit belongs to the earlier side: receipts of 30 April and of 1 May 1997 take the
    // accounting date, 20 April, and only from 2 May does the receipt's own date count.
    DatosGenerales.FechaCierreIVA = QDate(1997, 5, 1);
    const QDate contabilizacion(1997, 4, 20);
    for (const auto &[recibo, esperada] : {std::pair{QDate(1997, 4, 30), contabilizacion},
                                           std::pair{QDate(1997, 5, 1), contabilizacion},
                                           std::pair{QDate(1997, 5, 2), QDate(1997, 5, 2)}})
        EXPECT_EQ(RFC::FechaCreditoFiscal(contabilizacion, recibo), esperada)
            << recibo.toString().toStdString();
}

// Controles and Procesar are separate steps, so a voucher found free may be taken in between. The
// writing itself has to notice this, since the earlier check is not repeated here.
TEST_P(RecibosFacturaCredito, DeDosPuestosQueAsignanUnComprobanteGanaUno)
{
    // Both checked the voucher while it was free; the other workstation writes first.
    ASSERT_EQ(RFC::Controles(RFC::Operacion::Asignar, pedido("000000000001")), RFC::Foco::Ninguno);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Number 77 instead of 25 lets the stored row tell which of the two requests was kept.
    RFC::Pedido suyo = pedido("000000000001");
    suyo.numero = QStringLiteral("77");
    otro.actuo([&] { EXPECT_TRUE(RFC::Procesar(RFC::Operacion::Asignar, suyo)); });
    dialogos.olvido();
    EXPECT_FALSE(RFC::Procesar(RFC::Operacion::Asignar, pedido("000000000001")));
    // Only the last dialog is compared, so other messages may come before the closing one.
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
    const QString suyoEscrito = QStringLiteral(" 000100000077 X 12345678901234 fs");
    const QStringList r = recibos();
    // The losing request must leave nothing behind: the voucher and its credit invoice 11 both
    // still hold 000100000077.
    EXPECT_EQ(r[0], "000000000001" + suyoEscrito);
    EXPECT_EQ(r[4], "000000000011" + suyoEscrito) << "its credit invoices keep the first receipt";
}

// A TEST_P suite runs only once it is instantiated with parameters, here the engines.
TMOX_MOTORES_DE_PRUEBA(RecibosFacturaCredito);

// Drives the real window over the same seeded vouchers. The tests of the base fixture are not run
// again for this class, because GoogleTest registers each TEST_P under the suite it names.
class VentanaReciboFC : public RecibosFacturaCredito
{
protected:
    void SetUp() override
    {
        RecibosFacturaCredito::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Saved because DatosGenerales is a global and a test here changes its FechaCierreIVA;
        // TearDown puts it back so that the change does not reach later tests.
        m_datos = DatosGenerales;
        ejecuto(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL) "
                           "VALUES ('000001','UNO SA','MITRE 10','ROSARIO','2000')"));
        // Another supplier's voucher, which the grid leaves out.
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL) "
                               "VALUES ('000002','000000000099','FC','000100000901')"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        RecibosFacturaCredito::TearDown();
    }
    // Finds a child by object name at any depth, so controls inside panels are reached too. It
    // uses EXPECT because the ASSERT macros need a function returning void.
    template <class T> static T *control(FRMReciboFC &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The window must be active before a test goes on: hasFocus() is true only inside the active
    // window, and most tests here check where the focus went.
    static void abro(FRMReciboFC &v)
    {
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // click() does not move the focus to the button, so the focus seen afterwards is the one the
    // window chose.
    static void continuo(FRMReciboFC &v, const char *proveedor)
    {
        control<QLineEdit>(v, "TXTProveedor")->setText(QLatin1String(proveedor));
        control<QPushButton>(v, "CMDContinua")->click();
    }
    // Trims every cell, so padding of fixed-width columns does not affect the comparison.
    static QStringList columnaGrilla(const BrowseGrid &g, int columna)
    {
        QStringList l;
        for (int f = 0; f < g.CantidadFilas(); ++f)
            l << g.Texto(f, columna).trimmed();
        return l;
    }
    // Types the text into the field and leaves it for the next one, as the user does.
    static void tecleo(FRMReciboFC &v, const char *campo, const char *texto, const char *siguiente)
    {
        auto *c = control<QLineEdit>(v, campo);
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, QLatin1String(texto));
        control<QWidget>(v, siguiente)->setFocus();
    }
    // The struct keyword is required: the global variable has the same name as its type and hides
    // it.
    struct DatosGenerales m_datos;
};

TEST_P(VentanaReciboFC, ElProveedorYSusComprobantesConLosBotonesDeCadaFila)
{
    FRMReciboFC v;
    abro(v);
    auto *recibo = control<QWidget>(v, "PNLRecibo");
    auto *aceptar = control<QPushButton>(v, "CMDAceptar");
    auto *desasignar = control<QPushButton>(v, "CMDDesasignar");
    // A newly opened window proposes today as the receipt date and keeps the receipt panel off
    // until a supplier is accepted.
    EXPECT_EQ(control<EditFecha>(v, "TXTFecEmision")->Valor(), QDate::currentDate());
    EXPECT_FALSE(recibo->isEnabled());
    EXPECT_FALSE(aceptar->isEnabled());

    // Enter on the supplier moves on only to one that exists.
    auto *proveedor = control<QLineEdit>(v, "TXTProveedor");
    proveedor->setFocus();
    for (const auto &[codigo, sigue] : {std::pair{"000009", false}, std::pair{"000001", true}}) {
        proveedor->setText(QLatin1String(codigo));
        QTest::keyClick(proveedor, Qt::Key_Return);
        EXPECT_EQ(proveedor->hasFocus(), !sigue) << codigo;
        EXPECT_EQ(control<QLabel>(v, "LBLTexto0")->text().isEmpty(), !sigue) << codigo;
        // Puts the focus back after the accepted code moved it away, so the checks that follow
        // start from the supplier field.
        proveedor->setFocus();
    }

    dialogos.olvido();
    continuo(v, "000009");
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "the record says the supplier does not exist";
    EXPECT_TRUE(proveedor->hasFocus());
    // The loop above left the name of 000001 in this label, so finding it empty shows that a
    // supplier that does not exist does not keep the former one's data.
    EXPECT_TRUE(control<QLabel>(v, "LBLTexto0")->text().isEmpty());
    EXPECT_FALSE(recibo->isEnabled());
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);

    continuo(v, "000001 ");
    EXPECT_EQ(control<QLabel>(v, "LBLTexto0")->text(), QStringLiteral("UNO SA"));
    EXPECT_EQ(control<QLabel>(v, "LBLTexto1")->text(), QStringLiteral("MITRE 10"));
    EXPECT_EQ(control<QLabel>(v, "LBLTexto2")->text(), QStringLiteral("ROSARIO - 2000"));
    EXPECT_FALSE(control<QWidget>(v, "PNLProveedor")->isEnabled());
    EXPECT_TRUE(recibo->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(v, "TXTNroFCS")->hasFocus());
    const BrowseGrid &g = *v.Tabla();
    EXPECT_EQ(columnaGrilla(g, 0), (QStringList{"000000000001", "000000000002", "000000000003",
                                                "000000000004", "000000000011", "000000000012"}));
    // Column 7 is read from the view's model to get the text as displayed: the stored 000200000009
    // appears as 0002-00000009.
    const QAbstractItemModel &m = *g.Vista()->model();
    EXPECT_EQ(m.data(m.index(1, 7)).toString(), QStringLiteral("0002-00000009"))
        << "the receipt shown with its mask";
    // Free, assigned, a receipt number without its tax-credit date: the buttons follow the
    // receipt number of the current row.
    for (const auto &[fila, asigna, desasigna] :
         {std::tuple{1, false, true}, std::tuple{0, true, false}, std::tuple{2, false, true}}) {
        // Row 2 is voucher 3: its removal button is enabled although Controles refuses the
        // removal, because the buttons look only at the number and the check also requires the
        // tax-credit date.
        v.Tabla()->setFilaActual(fila);
        EXPECT_EQ(aceptar->isEnabled(), asigna) << fila;
        EXPECT_EQ(desasignar->isEnabled(), desasigna) << fila;
    }
}

TEST_P(VentanaReciboFC, ElDobleClicTomaLaFechaSegunElComienzoDelRegimen)
{
    DatosGenerales.FechaCierreIVA = QDate(1997, 5, 1);
    FRMReciboFC v;
    abro(v);
    continuo(v, "000001");
    // Voucher 1, whose accounting date of 15 January 2026 is the one expected for a receipt up to
    // the regime's start.
    v.Tabla()->setFilaActual(0);
    auto *emision = control<EditFecha>(v, "TXTFecEmision");
    auto *credito = control<EditFecha>(v, "TXTFechaSub");
    for (const auto &[recibo, esperada] : {std::pair{QDate(1997, 4, 30), QDate(2026, 1, 15)},
                                           std::pair{QDate(1997, 5, 2), QDate(1997, 5, 2)}}) {
        emision->setValor(recibo);
        // Emptied on each pass so that the value found can come only from this double click.
        credito->setValor(QDate());
        // The view's signal is emitted directly, which spares working out the cell's position for
        // a mouse event.
        Q_EMIT v.Tabla()->Vista()->doubleClicked(v.Tabla()->Vista()->model()->index(0, 1));
        EXPECT_EQ(credito->Valor(), esperada) << recibo.toString().toStdString();
    }
}

TEST_P(VentanaReciboFC, AsignaLoTecleadoYVuelveAlProveedor)
{
    FRMReciboFC v;
    abro(v);
    continuo(v, "000001");
    v.Tabla()->setFilaActual(0);
    tecleo(v, "TXTNroFCS", "1", "TXTNroFC");
    EXPECT_EQ(control<QLineEdit>(v, "TXTNroFCS")->text(), QStringLiteral("0001"));
    // Left empty the number stays so, and the check puts the focus on it without a message.
    tecleo(v, "TXTNroFC", "", "TXTCAI");
    EXPECT_EQ(control<QLineEdit>(v, "TXTNroFC")->text(), QString());
    // Both dates are filled before accepting, so among the fields the check requires only the
    // number is missing.
    control<EditFecha>(v, "TXTFechaSub")->setValor(QDate(2026, 3, 2));
    control<EditFecha>(v, "TXTFecEmision")->setValor(QDate(2026, 3, 1));
    dialogos.olvido();
    control<QPushButton>(v, "CMDAceptar")->click();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(v, "TXTNroFC")->hasFocus());

    tecleo(v, "TXTNroFC", "25", "TXTCAI");
    EXPECT_EQ(control<QLineEdit>(v, "TXTNroFC")->text(), QStringLiteral("00000025"));
    control<QLineEdit>(v, "TXTCAI")->setText(QStringLiteral("12345678901234"));
    // Index 1 is the option stored as letter X, as the row read below confirms.
    control<ListaOpciones>(v, "OPTLetra")->setListIndex(1);
    control<QPushButton>(v, "CMDAceptar")->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    const QString con = QStringLiteral(" 000100000025 X 12345678901234 fs");
    // The credit invoice in entry 4 was never selected in the grid; it receives the receipt
    // through its link to the voucher.
    const QStringList r = recibos();
    EXPECT_EQ(r[0], "000000000001" + con);
    EXPECT_EQ(r[4], "000000000011" + con);
    // recibos() only tells whether the date is there, so its value is read apart. Keeping ten
    // characters leaves yyyy-MM-dd, whether or not a time follows.
    EXPECT_EQ(columna(QStringLiteral("SELECT FECHAFC FROM CTAPROCOMP WHERE NROINTERNO="
                                     "'000000000001' AND PROVEEDOR='000001'"))
                  .value(0)
                  .left(10),
              QStringLiteral("2026-03-01"));
    // Back to choosing the supplier: the grid keeps what it read, the buttons are off.
    EXPECT_TRUE(control<QWidget>(v, "PNLProveedor")->isEnabled());
    EXPECT_FALSE(control<QWidget>(v, "PNLRecibo")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(v, "FRAFactura")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(v, "CMDDesasignar")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(v, "CMDCancelar")->hasFocus());

    // Cancelar empties the supplier and the receipt; with no supplier it closes the window.
    control<QPushButton>(v, "CMDCancelar")->click();
    for (const char *campo : {"TXTProveedor", "TXTNroFCS", "TXTNroFC", "TXTCAI"})
        EXPECT_EQ(control<QLineEdit>(v, campo)->text(), QString()) << campo;
    EXPECT_TRUE(control<QLineEdit>(v, "TXTProveedor")->hasFocus());
    EXPECT_TRUE(v.isVisible());
    // The first click left the supplier empty, and that makes this second one close the window.
    control<QPushButton>(v, "CMDCancelar")->click();
    EXPECT_FALSE(v.isVisible());
}

TEST_P(VentanaReciboFC, LaFechaDeEmisionVaciaEsInvalidaSalvoAlCancelar)
{
    FRMReciboFC v;
    abro(v);
    continuo(v, "000001");
    auto *emision = control<EditFecha>(v, "TXTFecEmision");
    auto *credito = control<EditFecha>(v, "TXTFechaSub");
    // Each case gives the date left in the field, where the focus goes next and whether a warning
    // is due. The same empty date warns when leaving for the tax-credit date but not for Cancelar,
    // so the user can always abandon the entry.
    const struct
    {
        const char *nombre;
        QDate fecha;
        QWidget *destino;
        bool avisa;
    } casos[] = {
        {"empty", {}, credito, true},
        {"a date", QDate(2026, 3, 1), credito, false},
        {"empty, leaving for Cancelar", {}, control<QPushButton>(v, "CMDCancelar"), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        emision->setValor(c.fecha);
        emision->setFocus();
        // Cleared after the field has taken the focus, so only what leaving it produces is
        // counted.
        dialogos.olvido();
        c.destino->setFocus();
        EXPECT_EQ(dialogos.textos(),
                  c.avisa ? QStringList{QStringLiteral("Fecha inválida")} : QStringList{});
        // After a warning the focus must be back on the date; otherwise it stays at the
        // destination.
        EXPECT_EQ(emision->hasFocus(), c.avisa);
    }
    // The tax-credit date left empty says nothing.
    credito->setValor({});
    credito->setFocus();
    dialogos.olvido();
    control<QLineEdit>(v, "TXTCAI")->setFocus();
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_P(VentanaReciboFC, DesasignaElDeLaFilaYRechazaElQueNoLoTiene)
{
    FRMReciboFC v;
    abro(v);
    continuo(v, "000001");
    // A receipt number without a tax-credit date is not assigned: refused, the focus on the grid.
    v.Tabla()->setFilaActual(2);
    dialogos.olvido();
    control<QPushButton>(v, "CMDDesasignar")->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("La Factura 000000000003 del Proveedor NO tiene asignado "
                                         "un Recibo de Factura de Crédito.")});
    EXPECT_TRUE(v.Tabla()->Vista()->hasFocus());
    const QStringList antes = recibos();
    v.Tabla()->setFilaActual(1);
    dialogos.olvido();
    control<QPushButton>(v, "CMDDesasignar")->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    QStringList despues = antes;
    // Voucher 2 loses its number and tax-credit date. No credit invoice is linked to it, so every
    // other row must stay the same.
    despues[1] = QStringLiteral("000000000002 - - - --");
    EXPECT_EQ(recibos(), despues);
}

// The window suite needs its own instantiation; the one for the base fixture does not cover it.
TMOX_MOTORES_DE_PRUEBA(VentanaReciboFC);

} // namespace
