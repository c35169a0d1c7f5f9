// A customer receipt while it is entered, on SQLite and on PostgreSQL: the totals of its arrays,
// the rate a foreign voucher is applied with, the vouchers of the account added in bulk, the
// credit invoices received, the checks of the confirmation, and the retention dialog that the
// receipt and the customer vouchers open by form name.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ComprobanteACobrar.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMConsultaFC.h"
#include "FRMImputacionCarga.h"
#include "FRMLeyenda.h"
#include "FRMNumera.h"
#include "FRMOPCarga2.h"
#include "FRMRecCarga1.h"
#include "FRMRecibos.h"
#include "FRMRetencionesCarga.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasGeneralesNumeros.h"
#include "SesionRecibo.h"
#include "TextosDePrueba.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasTesoreria.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Col = SesionRecibo;

// Base fixture for the receipt tests. It fills a test company with voucher codes and two
// customers, and its helpers write ledger heads, open a session and read back the dialog texts.
// The three fixtures further down derive from it and add their own rows, so a change to its codes
// or customers reaches their expectations too.
class Recibos : public EmpresaDePrueba
{
protected:
    // Runs the company setup first, then the global settings, then the coded rows and customers
    // that the tests look up by key.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from the base, so this
        // check is what keeps the inserts below from running without a prepared company. The
        // derived fixtures repeat it after calling their parent for the same reason.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is a global, so it is emptied before the values are set; otherwise
        // settings from an earlier test would leak in. The adjustment is called once the decimals
        // and the customer structure are in place.
        DatosGenerales = {};
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
        // A voucher code's text holds the name in positions 1 to 15 and the two-letter kind in 16
        // and 17, as in "FACTURA A" padded to 15 and then "FC". The UPDATE further down cuts at
        // the same positions and comes after these rows because it can touch only rows already in
        // the table.
        filaTablas(QStringLiteral("SI121FA"), QStringLiteral("FACTURA A      FC"));
        // The text is 15 + 2 characters, then 32 blanks, so the "F" lands on position 50. Changing
        // the name's padding or the number of blanks would move that flag to another position.
        filaTablas(QStringLiteral("SI121RC"), QStringLiteral("RECIBO         RC") +
                                                  QString(32, QLatin1Char(' ')) +
                                                  QStringLiteral("F"));
        filaTablas(QStringLiteral("SI121RR"), QStringLiteral("RECIBO FC      RR"));
        filaTablas(QStringLiteral("SI121NC"),
                   QStringLiteral("NOTA CREDITO   NC").leftJustified(30));
        // The coded-table editor keeps a voucher code's name and kind in their own columns too.
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA01=TRIM(SUBSTR(FUNCION,1,15)),"
                               "ALFA02=SUBSTR(FUNCION,16,2) WHERE CLAVE LIKE 'SI121%'"));
        // Customer 1 holds his own account. Customer 2 carries 0000001 in NUMCTACTE, so his
        // vouchers live in customer 1's account; the tests on the account holder and on the means
        // of payment of such a customer rest on this pair.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIFCAMBIO,COBRADOR) VALUES "
                               "('0000001','Ferretería Sur','S','001')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,NUMCTACTE) VALUES "
                               "('0000002','Sucursal Norte','0000001')"));
    }
    void TearDown() override
    {
        // The global settings go back to empty before the company is closed, because several tests
        // change tolerances, country or other options directly and do not restore them.
        DatosGenerales = {};
        EmpresaDePrueba::TearDown();
    }

    // A head row of the customer's ledger with its balance.
    void cabeza(const QString &cliente, const QString &numero, const QString &codigo,
                const QString &moneda, double saldoML, double saldoME, double cotizacion = 1,
                const QString &real = {})
    {
        // The first arg call fills %1 to %5 in one pass, and the chained ones then take the lowest
        // marker left: %6 local balance, %7 foreign balance, %8 rate. Total and balance receive
        // the same figure, so the voucher is wholly unpaid. APLICADO with twelve zeros marks the
        // head row, and an empty real customer falls back to the account's own.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,NROREAL,NROREALCLI,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                               "SALDOME,COTIZACION,FECEMISION,FECVENC) VALUES ('%1','%2','%3',"
                               "'000000000000','%3','%2','%2','%4','%5',%6,%6,%7,%7,%8,"
                               "'2026-03-01','2026-03-31')")
                    .arg(cliente, numero, codigo, real.isEmpty() ? cliente : real, moneda)
                    .arg(saldoML)
                    .arg(saldoME)
                    .arg(cotizacion));
    }
    // The receipt of a customer, its code read.
    void preparo(SesionRecibo &s, const QString &cliente,
                 const QString &codigo = QStringLiteral("RC"))
    {
        // Customer first, then the code, then date and branch. The branch matters later:
        // VerificaDup receives just the eight digits of a number and the tests expect it to find
        // 0001 plus those digits. An ASSERT in a void helper leaves the helper alone, so the
        // calling test goes on after a failure here.
        QString c = cliente;
        ASSERT_TRUE(s.LeoCliente(c, false));
        ASSERT_TRUE(s.LeoCodMovimiento(codigo));
        s.Emision = QDate(2026, 3, 10);
        s.SucursalRecibo = QStringLiteral("0001");
    }
    QStringList textos() const
    {
        // Gives the texts of the dialogs shown since the last dialogos.olvido(), in the order they
        // appeared. Tests that compare the whole list therefore also prove that no other message
        // came up.
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    static int usadas(const ArregloLineas &a)
    {
        // Counts filled rows from the top and stops at the first empty one, so a gap would hide
        // the rows after it. The bound on Filas comes first in the condition, which lets a
        // completely full array end the loop without reading past its last row.
        int n = 0;
        while (n < a.Filas() && !a.Vacia(n))
            ++n;
        return n;
    }
    // What the retention dialog is handed for an income-tax retention without a certificate.
    static void retencionSinCertificado()
    {
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("G");
        // Two blanks rather than an empty text: the dialog has to treat them as no certificate,
        // and a test can afterwards tell a slot left alone from one that was cleared.
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral("  ");
    }
};

// Runs a table of receipts through LabelsTotales at a receipt rate of 3.6. The amount to collect
// is vouchers less retentions, or the net allocations for an occasional customer; the assigned
// part is values plus cash in its currencies; the balance is the difference.
TEST_P(Recibos, LosTotalesSiguenAComprobantesRetencionesYMedios)
{
    struct Caso
    {
        const char *nombre;
        // Fills the session and the cash amounts of one case. It runs after the customer has been
        // read and the rate set, so it may overwrite what those steps left, such as the real
        // customer.
        std::function<void(SesionRecibo &, SesionRecibo::Efectivo &)> armo;
        double aCobrar, asignado, saldo;
    };
    // Writes a voucher row and the rate stored beside it. The rate passes through
    // RecalculoCotizacion, which looks at the tolerances, the customer's exchange-difference
    // setting and the receipt's rate, so a case must set those before calling this. The number
    // pattern has eleven fixed characters plus the row, which gives twelve digits for rows 0 to 9.
    const auto comprobante = [](SesionRecibo &s, int fila, const char *moneda, const char *importe,
                                double cotizacion) {
        s.MatrizComprobantes(fila, Col::CCodigo) = QStringLiteral("FA");
        s.MatrizComprobantes(fila, Col::CNumero) = QStringLiteral("00010000000%1").arg(fila);
        s.MatrizComprobantes(fila, Col::CMoneda) = QLatin1String(moneda);
        s.MatrizComprobantes(fila, Col::CImporte) = QLatin1String(importe);
        s.MatrizDatosComprobantes(fila, Col::DCotizacion) =
            RutinasGenerales::TextoNumero(s.RecalculoCotizacion(cotizacion));
    };
    // The foreign invoice of 100 was issued at 3.5 while the receipt runs at 3.6, a deviation of
    // about 2.8 %. With a 1 % tolerance the receipt's rate wins and it is worth 360; with 5 % the
    // invoice keeps 3.5 and is worth 350. A customer with "N" for exchange differences gets 360
    // even inside the tolerance. A rate already stored in the row, "3,5", is used as it stands.
    const std::vector<Caso> casos{
        {"factura, retencion y efectivo",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &e) {
             comprobante(s, 0, "L", "1000,00", 1);
             s.MatrizRetenciones(0, Col::RTipo) = QStringLiteral("G");
             s.MatrizRetenciones(0, Col::RImporteML) = QStringLiteral("30");
             e.localML = 970;
         },
         970, 970, 0},
        {"fuera de la tolerancia del 1 %",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &) {
             DatosGenerales.MPVNCR = DatosGenerales.MPVNDR = 1;
             comprobante(s, 0, "E", "100,00", 3.5);
         },
         360, 0, 360},
        {"dentro de la tolerancia del 5 %",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &) {
             DatosGenerales.MPVNCR = DatosGenerales.MPVNDR = 5;
             comprobante(s, 0, "E", "100,00", 3.5);
         },
         350, 0, 350},
        {"sin diferencia de cambio",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &) {
             DatosGenerales.MPVNCR = DatosGenerales.MPVNDR = 5;
             s.DifCambio = QStringLiteral("N");
             comprobante(s, 0, "E", "100,00", 3.5);
         },
         360, 0, 360},
        {"la cotizacion guardada en la fila",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &) {
             comprobante(s, 0, "E", "100,00", 1);
             s.MatrizDatosComprobantes(0, Col::DCotizacion) = QStringLiteral("3,5");
         },
         350, 0, 350},
        {"cliente ocasional",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &) {
             s.ClienteReal = SesionRecibo::kOcasional;
             s.MatrizImputaciones(0, Col::ICuenta) = QStringLiteral("1.1.01");
             s.MatrizImputaciones(0, Col::ILado) = QStringLiteral("H");
             s.MatrizImputaciones(0, Col::IImporteML) = QStringLiteral("500,00");
             s.MatrizImputaciones(1, Col::ICuenta) = QStringLiteral("1.1.02");
             s.MatrizImputaciones(1, Col::ILado) = QStringLiteral("D");
             s.MatrizImputaciones(1, Col::IImporteML) = QStringLiteral("100,00");
         },
         400, 0, 400},
        {"valores, moneda extranjera, otras monedas y deposito",
         [&](SesionRecibo &s, SesionRecibo::Efectivo &e) {
             comprobante(s, 0, "L", "1000,00", 1);
             s.MatrizValores(0, Col::VCodigo) = QStringLiteral("CH");
             s.MatrizValores(0, Col::VImporteML) = QStringLiteral("100,00");
             e.extranjeroME = 10; // 36
             e.moneda1 = 2;       // 2 x 1.5 x 3.6 = 10.80
             s.CotizacionMoneda1 = 1.5;
             e.deposito = 100; // 360 at the receipt's rate
             e.depositoExtranjero = true;
         },
         1000, 506.8, 493.2},
    };
    // Tolerances are global and some cases raise them, so they return to zero before each case;
    // the session is new each time as well. In the last case the assigned part is 100 + 36 + 10.80
    // + 360 = 506.80, which leaves 493.20 of the 1000.
    for (const Caso &c : casos) {
        DatosGenerales.MPVNCR = DatosGenerales.MPVNDR = 0;
        SesionRecibo s;
        preparo(s, QStringLiteral("0000001"));
        s.Cotizacion = 3.6;
        SesionRecibo::Efectivo e;
        c.armo(s, e);
        const SesionRecibo::Totales t = s.LabelsTotales(e);
        EXPECT_DOUBLE_EQ(t.aCobrar, c.aCobrar) << c.nombre;
        EXPECT_DOUBLE_EQ(t.asignado, c.asignado) << c.nombre;
        EXPECT_DOUBLE_EQ(t.saldo, c.saldo) << c.nombre;
        // LabelsTotales both returns the balance and leaves it in the session, and the two must
        // agree.
        EXPECT_DOUBLE_EQ(s.SaldoRecibo, c.saldo) << c.nombre;
    }
}

// The commission is summed over the card rows whose code has a row in the coded table. The cheque
// row, of kind "C", adds nothing.
TEST_P(Recibos, LaComisionDeTarjetasSumaElPorcentajeDeCadaCupon)
{
    // A card's commission, written with ".", at positions 19-25 of its value code.
    filaTablas(QStringLiteral("SI341TJ"),
               QStringLiteral("TARJETA").leftJustified(18) + QStringLiteral("2.5"));
    // No customer or voucher code is read here: the calculation needs just the values array and
    // the coded table. The name is padded to 18 characters so that the percentage starts at
    // position 19.
    SesionRecibo s;
    const auto valor = [&s](int fila, const char *codigo, const char *familia, const char *tipo,
                            const char *importe) {
        s.MatrizValores(fila, Col::VCodigo) = QLatin1String(codigo);
        s.MatrizValores(fila, Col::VFamilia) = QLatin1String(familia);
        s.MatrizValores(fila, Col::VTipo) = QLatin1String(tipo);
        s.MatrizValores(fila, Col::VImporteML) = QLatin1String(importe);
    };
    valor(0, "TJ", "SI34", "T", "1.000,00");
    valor(1, "CH", "SI34", "C", "500,00");
    valor(2, "TJ", "SI34", "T", "201,00");
    valor(3, "ZZ", "SI34", "T", "300,00"); // a code without its row counts nothing
    // At 2.5 %, 1000.00 gives 25.00 and 201.00 gives 5.025, which comes to 30.03 at two decimals.
    // The amounts use "." for thousands and "," for decimals, while the percentage in the table
    // uses a decimal point, so the two are read by different rules.
    s.CalculoComisionTarjeta();
    EXPECT_DOUBLE_EQ(s.ComisionTarjetas, 30.03);
}

// The proposals turn a local amount into foreign cash by division: 100 / 4 = 25 for the foreign
// currency and 100 / (2 x 4) = 12.5 for another currency quoted at 2. A zero in either rate must
// give a proposal of 0 and not an infinite amount.
TEST_P(Recibos, LasPropuestasDeEfectivoNoDividenPorCero)
{
    SesionRecibo s;
    s.Cotizacion = 0;
    EXPECT_EQ(s.PropongoExtranjero(100), 0);
    EXPECT_EQ(s.PropongoOtraMoneda(100, 2), 0);
    s.Cotizacion = 4;
    EXPECT_DOUBLE_EQ(s.PropongoExtranjero(100), 25);
    EXPECT_EQ(s.PropongoOtraMoneda(100, 0), 0);
    EXPECT_DOUBLE_EQ(s.PropongoOtraMoneda(100, 2), 12.5);
}

// The account of customer 1 has an invoice of his own, one whose real customer is 2, and a foreign
// remainder. The holder's receipt takes in both invoices, while a receipt opened with customer 2
// takes in just the one that is his.
TEST_P(Recibos, ElTitularDeLaCuentaLimitaLosImpagosAlClienteTipeado)
{
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000001"), QStringLiteral("FA"),
           QStringLiteral("L"), 500, 0);
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000002"), QStringLiteral("FA"),
           QStringLiteral("L"), 700, 0, 1, QStringLiteral("0000002"));
    // A foreign balance that rounds to nothing is not open.
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000003"), QStringLiteral("FA"),
           QStringLiteral("E"), 0, 0.004);
    SesionRecibo propio, sucursal;
    preparo(propio, QStringLiteral("0000001"));
    preparo(sucursal, QStringLiteral("0000002"));
    // Both customers are kept in the session: the one whose account is charged and the one that
    // was typed. Confusing them would either miss the account's rows or load vouchers of another
    // customer.
    EXPECT_EQ(sucursal.ClienteCuenta, QStringLiteral("0000001"));
    EXPECT_EQ(sucursal.ClienteReal, QStringLiteral("0000002"));
    propio.AgregoImpagos(QStringLiteral("Recibos"));
    sucursal.AgregoImpagos(QStringLiteral("Recibos"));
    EXPECT_EQ(usadas(propio.MatrizComprobantes), 2);
    ASSERT_EQ(usadas(sucursal.MatrizComprobantes), 1);
    // A voucher added in bulk is ready for use: the amount is its whole balance in local format,
    // the due date is stored as yyyymmdd, and the note mode is "N", shown as "No Generar". Later
    // steps read the hidden array, so the visible text and the mode have to change together.
    EXPECT_EQ(sucursal.MatrizComprobantes(0, Col::CNumero), QStringLiteral("000100000002"));
    EXPECT_EQ(sucursal.MatrizComprobantes(0, Col::CImporte), QStringLiteral("700,00"));
    EXPECT_EQ(sucursal.MatrizComprobantes(0, Col::CNota), QStringLiteral("No Generar"));
    EXPECT_EQ(sucursal.MatrizDatosComprobantes(0, Col::DVencimiento), QStringLiteral("20260331"));
    EXPECT_EQ(sucursal.MatrizDatosComprobantes(0, Col::DModoNota), QStringLiteral("N"));
}

// Rows run from 0 to 300, so 301 vouchers fit although the message speaks of 300. With 310 open
// invoices the last one loaded is number 301.
TEST_P(Recibos, LosImpagosLlenanLas301FilasYAvisanElLimiteYLosRepetidos)
{
    // The counter is padded with zeros to eight digits behind the branch 0001. It serves as the
    // balance too, so no invoice has a zero balance and drops out of the open ones.
    for (int i = 1; i <= 310; ++i)
        cabeza(QStringLiteral("0000001"), QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char('0')),
               QStringLiteral("FA"), QStringLiteral("L"), i, 0);
    SesionRecibo s;
    preparo(s, QStringLiteral("0000001"));
    s.AgregoImpagos(QStringLiteral("Recibos"));
    EXPECT_EQ(usadas(s.MatrizComprobantes), SesionRecibo::kFilas);
    EXPECT_EQ(s.MatrizComprobantes(300, Col::CNumero), QStringLiteral("000100000301"));
    // Number 302 is the first that finds no room. It is named once and the adding stops there, so
    // 303 to 310 bring no further messages.
    ASSERT_EQ(textos(),
              QStringList{QStringLiteral("El comprobante 0001-00000302 no se cargara porque "
                                         "excede el limite de 300 comprobantes.")});
    // Again: every one present is told, and the first left over stops the adding.
    dialogos.olvido();
    s.AgregoImpagos(QStringLiteral("Recibos"));
    // The second run gives 301 messages for vouchers already present plus one for the limit, 302
    // in total. The duplicate check therefore comes before the check for room, since the array is
    // already full when the run starts.
    EXPECT_EQ(textos().size(), 302);
    EXPECT_EQ(textos().first(), QStringLiteral("El comprobante 0001-00000001 ya se encuentra "
                                               "cargado."));
    EXPECT_TRUE(textos().last().contains(QStringLiteral("excede el limite de 300")));
}

// An advance is a receipt head with a negative balance, here -200. The user's option in position 8
// is "S", which bars cancelling advances, so that voucher is refused with a message while the
// loading goes on.
TEST_P(Recibos, UnAnticipoBarradoSeRechazaYLasFacturasSeCarganIgual)
{
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000010"), QStringLiteral("RC"),
           QStringLiteral("L"), -200, 0);
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000011"), QStringLiteral("FA"),
           QStringLiteral("L"), 300, 0);
    SesionRecibo s;
    preparo(s, QStringLiteral("0000001"));
    s.OpcionesUsuario = QStringLiteral("NNNNNNNS").leftJustified(100, QLatin1Char('N'));
    // Three heads are asked for: the barred advance, a number that does not exist and a normal
    // invoice. The missing one is passed over in silence, and the invoice lands in row 0, so
    // refused heads leave no empty rows behind.
    s.AgregoCabezas({{QStringLiteral("000100000010"), QStringLiteral("RC")},
                     {QStringLiteral("000100000099"), QStringLiteral("FA")},
                     {QStringLiteral("000100000011"), QStringLiteral("FA")}},
                    QStringLiteral("Recibos"));
    ASSERT_EQ(usadas(s.MatrizComprobantes), 1);
    EXPECT_EQ(s.MatrizComprobantes(0, Col::CNumero), QStringLiteral("000100000011"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El comprobante 0001-00000010 es un anticipo, "
                                                   "no se cargara.\nUd. no está habilitado para "
                                                   "cancelar anticipos.\nConsulte con el "
                                                   "ADMINISTRADOR.")});
}

// Credit invoices picked in the lookup enter the receipt as means of payment. Picking one a second
// time brings a message and adds no row.
TEST_P(Recibos, LasFacturasDeCreditoElegidasEntranComoMediosUnaVez)
{
    for (const char *numero : {"000200000001", "000200000002"})
        ejecuto(QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,CODIGO,FACTURA,CODFACTURA,"
                               "ESTADO,MONEDAORIG,TOTALML,TOTALME,FECEMISION,FECVENC) VALUES "
                               "('0000001','%1','F','000100000005','FA','EMITIDA','L',150,0,"
                               "'2026-02-01','2026-05-01')")
                    .arg(QLatin1String(numero)));
    SesionRecibo s;
    preparo(s, QStringLiteral("0000001"), QStringLiteral("RR"));
    // The choice comes as one text of 14-character pieces: the code padded to two characters, then
    // the twelve digits of the number. The piece in the middle names a credit invoice that does
    // not exist and is skipped without a message. Any change to the piece length has to be made in
    // the lookup as well, which writes the same layout.
    const QString elegidas = QStringLiteral("F 000200000001F 000200000009F 000200000002");
    s.AgregoFacturasCredito(elegidas, QStringLiteral("Recibos"));
    ASSERT_EQ(usadas(s.MatrizValores), 2);
    const ArregloLineas &v = s.MatrizValores;
    // The twelve digits are split on entry: the first four go to the branch column and the last
    // eight to the number column, so 000200000001 becomes 0002 and 00000001. The name and family
    // are filled in for the row, and the invoice it was issued for is kept because VerificaFC
    // compares it later.
    EXPECT_EQ(v(0, Col::VCodigo), QStringLiteral("F"));
    EXPECT_EQ(v(0, Col::VNumero), QStringLiteral("00000001"));
    EXPECT_EQ(v(0, Col::VSucursal), QStringLiteral("0002"));
    EXPECT_EQ(v(0, Col::VNombre), QStringLiteral("FACTURA CREDITO"));
    EXPECT_EQ(v(0, Col::VVencimiento), QStringLiteral("01/05/2026"));
    EXPECT_EQ(v(0, Col::VImporteML), QStringLiteral("150,00"));
    EXPECT_EQ(v(0, Col::VFamilia), QStringLiteral("SI12"));
    EXPECT_EQ(v(0, Col::VFactura), QStringLiteral("000100000005"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The first 14 characters are exactly the first credit invoice, which is already loaded.
    s.AgregoFacturasCredito(elegidas.left(14), QStringLiteral("Recibos"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El medio de pago F 0002-00000001 ya se "
                                                   "encuentra cargado.")});
    EXPECT_EQ(usadas(s.MatrizValores), 2);
}

// A receipt number is free only while neither the funds movements nor the customer's account hold
// it. The same session asks three times as rows are added behind it, so the check has to read the
// tables afresh on each call.
TEST_P(Recibos, LaNumeracionUsadaEnLaCuentaOEnFondosSeRechaza)
{
    SesionRecibo s;
    preparo(s, QStringLiteral("0000001"));
    s.MatrizComprobantes(0, Col::CCodigo) = QStringLiteral("RC");
    s.MatrizComprobantes(0, Col::CNumero) = SesionRecibo::kAnticipo;
    EXPECT_TRUE(s.VerificaDup(QStringLiteral("00000007"), QStringLiteral("Recibos")));
    // The funds row carries the branch in CASA and the eight digits in NUMERO, unlike the account,
    // where both are joined in one twelve-digit key. The check must build the two forms from the
    // same branch and number.
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV) "
                           "VALUES ('2026-03-10','RC','0001','00000007','X','Recibo','RC')"));
    EXPECT_FALSE(s.VerificaDup(QStringLiteral("00000007"), QStringLiteral("Recibos")));
    // The advance's own head row under the receipt's number.
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000008"), QStringLiteral("RC"),
           QStringLiteral("L"), -10, 0);
    EXPECT_FALSE(s.VerificaDup(QStringLiteral("00000008"), QStringLiteral("Recibos")));
    EXPECT_EQ(textos(),
              (QStringList{QStringLiteral("No puede utilizar esta numeración ya que existen "
                                          "movimientos en Fondos con la misma."),
                           QStringLiteral("No puede utilizar esta numeración ya que existen "
                                          "movimientos de Clientes con la misma.")}));
}

// A receipt of credit invoices must hold one invoice, and the credit invoices among its values
// must have been issued for that invoice. The steps add to the same session, so each call sees
// what the earlier ones left.
TEST_P(Recibos, ElReciboDeFacturaDeCreditoPagaUnaSolaFactura)
{
    SesionRecibo s;
    preparo(s, QStringLiteral("0000001"), QStringLiteral("RR"));
    EXPECT_FALSE(s.VerificaFC(QStringLiteral("Recibos")));
    s.MatrizComprobantes(0, Col::CCodigo) = QStringLiteral("FA");
    s.MatrizComprobantes(0, Col::CNumero) = QStringLiteral("000100000005");
    // FacturaRecibo is set by hand to the invoice in row 0; it is the number that the credit
    // invoices are compared with and that the second message prints.
    s.FacturaRecibo = QStringLiteral("000100000005");
    EXPECT_TRUE(s.VerificaFC(QStringLiteral("Recibos")));
    s.MatrizValores(0, Col::VCodigo) = QStringLiteral("F");
    s.MatrizValores(0, Col::VFactura) = QStringLiteral("000100000006");
    EXPECT_FALSE(s.VerificaFC(QStringLiteral("Recibos")));
    s.MatrizComprobantes(1, Col::CCodigo) = QStringLiteral("FA");
    s.MatrizComprobantes(1, Col::CNumero) = QStringLiteral("000100000006");
    // The mismatched credit invoice from the step before is still in the values, yet the message
    // is the one about more than one invoice. The number of invoices is thus settled before the
    // credit invoices are compared.
    EXPECT_FALSE(s.VerificaFC(QStringLiteral("Recibos")));
    EXPECT_EQ(textos(),
              (QStringList{QStringLiteral("No se ha ingresado ninguna Factura en el Recibo de "
                                          "Factura de Crédito."),
                           QStringLiteral("Se han ingresado Facturas de Crédito que no "
                                          "corresponden a la Factura 0001-00000005."),
                           QStringLiteral("No puede ingresar mas de una Factura en el Recibo de "
                                          "Factura de Crédito.")}));
}

// The lookup lists issued credit invoices of one customer, optionally of one invoice, and hands
// back the chosen ones in the order they were picked.
TEST_P(Recibos, LaConsultaDeFacturasDeCreditoDevuelveLasElegidasEnOrden)
{
    // Three rows are in state EMITIDA and one is FIRMADA. The last belongs to the customer and to
    // an invoice that is searched for, so its absence from the grids is due to its state alone.
    const auto credito = [this](const char *numero, const char *factura, const char *estado) {
        ejecuto(QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,CODIGO,FACTURA,CODFACTURA,"
                               "ESTADO,MONEDAORIG,TOTALML) VALUES ('0000001','%1','F','%2','FA',"
                               "'%3','L',10)")
                    .arg(QLatin1String(numero), QLatin1String(factura), QLatin1String(estado)));
    };
    credito("000200000001", "000100000005", "EMITIDA");
    credito("000200000002", "000100000005", "EMITIDA");
    credito("000200000003", "000100000006", "EMITIDA");
    credito("000200000004", "000100000006", "FIRMADA");
    // The grid may have no model, so that is tested before the count is read; without a model the
    // list comes back empty.
    const auto numeros = [](const BrowseGrid &g) {
        QStringList n;
        for (int fila = 0; g.Modelo() != nullptr && fila < g.Modelo()->Cantidad(); ++fila)
            n << g.Modelo()->Valor(fila, QStringLiteral("NUMERO")).toString();
        return n;
    };
    // The dialog takes its filter from the shared slots: the customer in 0 and, if wanted, an
    // invoice in 1. They are cleared and filled before it is built, because the grid already has
    // its rows when the constructor ends.
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("0000001");
    {
        FRMConsultaFC todas;
        EXPECT_EQ(numeros(*todas.Table1()),
                  (QStringList{"000200000001", "000200000002", "000200000003"}));
        QItemSelectionModel *s = todas.Table1()->Vista()->selectionModel();
        // Rows are picked as 2, 0, 1 with Select, which adds to the selection without replacing
        // it. The answer keeps that order and not the order of the grid, and its length is 3 x 14
        // = 42 characters, the layout AgregoFacturasCredito takes apart.
        for (const int fila : {2, 0, 1})
            s->select(todas.Table1()->Vista()->model()->index(fila, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        todas.Aceptar();
        ASSERT_TRUE(Encontrado);
        EXPECT_EQ(CodigoConsulta.size(), 42);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("F 000200000003F 000200000001F 000200000002"));
    }
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("000100000006");
    {
        FRMConsultaFC deUnaFactura;
        EXPECT_EQ(numeros(*deUnaFactura.Table1()), QStringList{"000200000003"});
    }
    // Customer 2 has no credit invoices, so a double click has nothing to take and says so. The
    // shared answer still holds the 42 characters of the first dialog until this dialog clears it,
    // which is why both Encontrado and CodigoConsulta are checked.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("0000002");
    FRMConsultaFC ninguna;
    ninguna.ElijoConDobleClic();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("No hay registros para seleccionar")});
    ninguna.Cancelar();
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

// The dialog reads its input from shared slots and writes its answer into the same ones, so a
// caller has to copy what it still needs before opening it.
TEST_P(Recibos, ElDialogoDeRetencionesDevuelveLoQueSeAcepta)
{
    VentanasTesoreria::Registro();
    struct Caso
    {
        const char *nombre;
        QString tipo, jurisdiccion, certificado, regimen;
        double local, extranjero, cotizacion;
        // What comes back.
        QString tipoNombre, jurisdiccionDevuelta, jurisdiccionNombre, regimenDevuelto;
        double localDevuelto, extranjeroDevuelto;
    };
    // With a rate of 4, a local 100 gives 25 foreign; with 3.5, a foreign 10 gives 35 local. With
    // a rate of zero the missing amount stays 0 and no division takes place. A regime "5" comes
    // back as "005" for type G, while type B drops its regime and takes the proposed province as
    // its jurisdiction.
    const std::vector<Caso> casos{
        {"ganancias con regimen corto", "G", "", "A-1", "5", 100, 0, 4, "Ganancias", "00", "",
         "005", 100, 25},
        {"ingresos brutos propone la provincia", "B", "", "B-7", "9", 50, 0, 0, "Ingresos Brutos",
         "CB", "CORDOBA", "", 50, 0},
        {"solo el importe extranjero con cotizacion cero", "I", "", "C-2", "", 0, 10, 0, "I.V.A.",
         "00", "", "", 0, 10},
        {"solo el importe extranjero", "S", "", "D-3", "", 0, 10, 3.5, "Constructoras", "00", "",
         "", 35, 10},
    };
    for (const Caso &c : casos) {
        RutinasGenerales::LimpioParametros();
        // References to the global slots, not copies, so after Aceptar the same names show the
        // answer.
        auto &t = RutinasGenerales::ParametrosTexto;
        auto &n = RutinasGenerales::ParametrosNumero;
        t[0] = c.tipo;
        t[1] = c.jurisdiccion;
        t[2] = c.certificado;
        // Slot 3 has two meanings: it goes in as the province to propose and comes out as the name
        // of the retention type. That is why it is filled again for each case.
        t[3] = QStringLiteral("CB");
        t[5] = c.regimen;
        n[0] = c.local;
        n[1] = c.extranjero;
        n[2] = c.cotizacion;
        FRMRetencionesCarga d;
        // The jurisdiction can be chosen for type B alone. For the other types it comes back as
        // "00" with no name.
        EXPECT_EQ(d.COMJurisdiccion()->isEnabled(), c.tipo == QLatin1String("B")) << c.nombre;
        d.Aceptar();
        ASSERT_TRUE(Encontrado) << c.nombre;
        EXPECT_EQ(t[0], c.tipo) << c.nombre;
        EXPECT_EQ(t[3], c.tipoNombre) << c.nombre;
        EXPECT_EQ(t[1], c.jurisdiccionDevuelta) << c.nombre;
        EXPECT_EQ(t[4], c.jurisdiccionNombre) << c.nombre;
        EXPECT_EQ(t[2], c.certificado) << c.nombre;
        EXPECT_EQ(t[5], c.regimenDevuelto) << c.nombre;
        EXPECT_DOUBLE_EQ(n[0], c.localDevuelto) << c.nombre;
        EXPECT_DOUBLE_EQ(n[1], c.extranjeroDevuelto) << c.nombre;
    }
}

// Accepting without a certificate keeps the dialog open and gives no answer. Cancelling after one
// was typed must leave the caller's slot as it was, here the two blanks.
TEST_P(Recibos, ElDialogoDeRetencionesSinCertificadoOCanceladoNoDevuelveNada)
{
    retencionSinCertificado();
    auto &t = RutinasGenerales::ParametrosTexto;
    {
        FRMRetencionesCarga d;
        d.show();
        d.Aceptar();
        EXPECT_FALSE(Encontrado);
        EXPECT_TRUE(d.isVisible());
        d.TXTCertificado()->setText(QStringLiteral("X-9"));
        d.Cancelar();
        EXPECT_FALSE(Encontrado);
        EXPECT_EQ(t[2], QStringLiteral("  "));
    }
    // Outside Argentina neither jurisdiction nor regime applies.
    DatosGenerales.PAIS = QStringLiteral("R");
    t[2] = QStringLiteral("R-1");
    t[5] = QStringLiteral("7");
    // The country is set before this second dialog is built, and the slots still say type G from
    // the start of the test. The jurisdiction is hidden, the type has another name, and the regime
    // "7" that was handed in comes back empty.
    FRMRetencionesCarga d;
    EXPECT_TRUE(d.COMJurisdiccion()->isHidden());
    d.Aceptar();
    ASSERT_TRUE(Encontrado);
    EXPECT_EQ(t[3], QStringLiteral("4ta.Categoria"));
    EXPECT_EQ(t[1], QStringLiteral("00"));
    EXPECT_EQ(t[5], QString());
}

// The entry dialog's keys: Enter moves to the next field without accepting, Escape cancels and
// gives nothing back.
TEST_P(Recibos, ElDialogoDeRetencionesPasaDeCampoConEnterYSeCancelaConEscape)
{
    retencionSinCertificado();
    FRMRetencionesCarga d;
    d.show();
    // Focus and key events depend on the window being active, and activation arrives from the
    // window system with a delay. The test therefore waits for it and for the field's focus before
    // it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.TXTCertificado()->setText(QStringLiteral("X-9"));
    d.TXTCertificado()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&d] { return d.TXTCertificado()->hasFocus(); }));
    QTest::keyClick(d.TXTCertificado(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.TXTCertificado()->hasFocus(); }));
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Encontrado);
    // A lookup answered before: the dialog's own cancel clears it, a bare close would not.
    Encontrado = true;
    // Enter has moved the focus away from the certificate, so the key is sent to whichever widget
    // holds it now, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }));
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[2], QStringLiteral("  "));
}

// Cases written with TEST_P run only when their suite is instantiated. A derived fixture counts as
// a suite of its own and does not take over the cases of its parent, so each fixture needs its own
// line like this one.
TMOX_MOTORES_DE_PRUEBA(Recibos);

// The voucher-to-collect dialog over a customer's account: one invoice of 1000.00 in local
// currency and its voucher row.
class ComprobanteCobrar : public Recibos
{
protected:
    void SetUp() override
    {
        Recibos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        factura(QStringLiteral("000100000001"), 1000, QString());
    }
    // Writes the two rows of a voucher: its head in the ledger at a rate of 3.5 and its voucher
    // row with the credit-invoice state. The marker %3 stands outside quotes in the statement
    // because an absent state has to be a real NULL; a given state brings its own quotes.
    void factura(const QString &numero, double saldo, const QString &estado,
                 const QString &codigo = QStringLiteral("FA"))
    {
        cabeza(QStringLiteral("0000001"), numero, codigo, QStringLiteral("L"), saldo, 0, 3.5);
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,ESTADOFC) "
                               "VALUES ('0000001','%1','%2',%3)")
                    .arg(numero, codigo,
                         estado.isEmpty() ? QStringLiteral("NULL")
                                          : QStringLiteral("'") + estado + QStringLiteral("'")));
    }
    // The slots of a new row of a receipt of that kind at a rate of 100.
    static void nuevaFila(const QString &tipo = QStringLiteral("RC"))
    {
        // Slot 0 holds the code of the row being entered and slot 18 that of the receipt, so a
        // receipt "RR" still starts with a row of code "RC". Branch and number of zeros make the
        // row an advance. The rate stands in two numeric slots, and the "N" in CodigoConsulta asks
        // for a new row.
        RutinasGenerales::LimpioParametros();
        auto &t = RutinasGenerales::ParametrosTexto;
        t[0] = QStringLiteral("RC");
        t[1] = QStringLiteral("RECIBO");
        t[2] = QStringLiteral("0000");
        t[3] = QStringLiteral("00000000");
        t[4] = QStringLiteral("L");
        t[12] = QStringLiteral("N");
        t[15] = QStringLiteral("S");
        t[18] = tipo;
        t[19] = t[20] = QStringLiteral("0000001");
        RutinasGenerales::ParametrosNumero[9] = RutinasGenerales::ParametrosNumero[20] = 100;
        CodigoConsulta = QStringLiteral("N");
    }
};

// An advance has no voucher behind it. The account is emptied first, so an accepted answer shows
// that no ledger row is required, and the number given back is the one of twelve zeros.
TEST_P(ComprobanteCobrar, UnAnticipoSeAceptaSinLeerLaCuenta)
{
    ejecuto(QStringLiteral("DELETE FROM CTACLI"));
    nuevaFila();
    FRMRecCarga1 d;
    d.Aceptar();
    ASSERT_TRUE(Encontrado);
    const auto &t = RutinasGenerales::ParametrosTexto;
    EXPECT_EQ(t[0], QStringLiteral("RC"));
    EXPECT_EQ(t[2] + t[3], ComprobanteACobrar::kAnticipo);
    EXPECT_TRUE(t[6].isEmpty());
    EXPECT_TRUE(t[8].isEmpty());
    EXPECT_TRUE(t[9].isEmpty());
    EXPECT_EQ(t[12], QStringLiteral("N"));
    EXPECT_EQ(t[11], QStringLiteral("No Generar"));
}

// The discount is applied while the voucher is read: 1000 less 10 % gives 900. The note option and
// the percentage therefore have to be set before LeoComprobante. The typed "1" and "1" are
// completed to 0001 and 00000001.
TEST_P(ComprobanteCobrar, UnDescuentoDelDiezPorCientoDejaNovecientos)
{
    nuevaFila();
    FRMRecCarga1 d;
    d.TXTNumS()->setText(QStringLiteral("1"));
    d.TXTNum()->setText(QStringLiteral("1"));
    d.OPTNotaCredito()->setListIndex(2);
    d.TXTPorcentaje()->setValor(10);
    ASSERT_TRUE(d.LeoComprobante());
    EXPECT_EQ(d.TXTNumS()->text() + d.TXTNum()->text(), QStringLiteral("000100000001"));
    EXPECT_DOUBLE_EQ(d.TXTImporte()->Valor(), 900);
    // Changing the percentage afterwards leaves the amount.
    d.TXTPorcentaje()->setValor(20);
    EXPECT_DOUBLE_EQ(d.TXTImporte()->Valor(), 900);
}

// Checks the rules for accepting a voucher without a window: a table of refusals with their exact
// message, then two vouchers that must pass.
TEST_P(ComprobanteCobrar, LasRefusasDelAceptarNombranLaCausa)
{
    // Number 2 has no balance, number 3 has state "G", meaning that credit invoices were made from
    // it, and number 4 is an advance under code "RC". Its balance is positive, so it is the code
    // and not the sign that makes the rules treat it as an advance.
    factura(QStringLiteral("000100000002"), 0, QString());
    factura(QStringLiteral("000100000003"), 500, QStringLiteral("G"));
    factura(QStringLiteral("000100000004"), 300, QString(), QStringLiteral("RC"));
    struct Caso
    {
        const char *nombre;
        QString tipo, cabeza, codigo, opciones, mensaje;
    };
    // Two options of a 100-character profile: position 3 bars entering an advance and position 8
    // bars cancelling one. The ordinary invoice is tried with position 8 set to show that the bar
    // does not reach invoices.
    const QString barrado3 = QStringLiteral("NNS").leftJustified(100, u'N');
    const QString barrado8 = QStringLiteral("NNNNNNNS").leftJustified(100, u'N');
    const std::vector<Caso> casos{
        {"sin saldo",
         "RC",
         "000100000002",
         "FA",
         {},
         "No existe el comprobante seleccionado o no tiene saldo."},
        {"inexistente",
         "RC",
         "000100000099",
         "FA",
         {},
         "No existe el comprobante seleccionado o no tiene saldo."},
        {"factura de credito en un recibo comun",
         "RC",
         "000100000003",
         "FA",
         {},
         "La Factura seleccionada debe ser cancelada con un Recibo de Factura de Crédito."},
        {"factura comun en un recibo de facturas de credito",
         "RR",
         "000100000001",
         "FA",
         {},
         "La Factura seleccionada no genero Facturas de Crédito."},
        {"anticipo en un recibo de facturas de credito",
         "RR",
         "000000000000",
         "RC",
         {},
         "No se pueden ingresar Anticipos en un Recibo de Factura de Crédito."},
        {"anticipo barrado", "RC", "000000000000", "RC", barrado3,
         "Ud. no está habilitado para ingresar anticipos.\nConsulte con el ADMINISTRADOR."},
        {"cancelar un anticipo barrado", "RC", "000100000004", "RC", barrado8,
         "Ud. no está habilitado para cancelar anticipos.\nConsulte con el ADMINISTRADOR."},
        {"factura comun", "RC", "000100000001", "FA", barrado8, {}},
        {"factura de credito", "RR", "000100000003", "FA", {}, {}},
    };
    for (const Caso &c : casos) {
        nuevaFila(c.tipo);
        const auto p = ComprobanteACobrar::Pedido::DeParametros(QStringLiteral("N"));
        const auto a = ComprobanteACobrar::Acepto(p, c.cabeza, c.codigo, c.opciones);
        EXPECT_EQ(a.mensaje, c.mensaje) << c.nombre;
        // An accepted voucher also brings its dates as yyyymmdd and the name of its code, taken
        // from its head row and the coded table. An advance has no head row to take them from, so
        // it is left out of these checks.
        if (c.mensaje.isEmpty() && c.cabeza != ComprobanteACobrar::kAnticipo) {
            EXPECT_EQ(a.vencimiento, QStringLiteral("20260331")) << c.nombre;
            EXPECT_EQ(a.emision, QStringLiteral("20260301")) << c.nombre;
            EXPECT_EQ(a.nombreCodigo, QStringLiteral("FACTURA A")) << c.nombre;
        }
    }
}

// An ordinary receipt is offered invoices without credit invoices, and a receipt "RR" those with
// state "G". Number 5 has that state but no balance, so neither list shows it.
TEST_P(ComprobanteCobrar, LaGrillaDelReciboDeFacturasDeCreditoSoloOfreceLasQueLasGeneraron)
{
    factura(QStringLiteral("000100000003"), 500, QStringLiteral("G"));
    factura(QStringLiteral("000100000005"), 0, QStringLiteral("G"));
    for (const auto &[tipo, esperadas] :
         {std::pair{QStringLiteral("RC"), QStringList{"000100000001"}},
          std::pair{QStringLiteral("RR"), QStringList{"000100000003"}}}) {
        nuevaFila(tipo);
        // The statement comes in parts with its values apart. A blank is put between select and
        // where, but the order clause is joined directly, so the separator has to come from within
        // those two parts.
        const auto s = ComprobanteACobrar::Grilla(
            ComprobanteACobrar::Pedido::DeParametros(QStringLiteral("N")), true);
        QStringList cabezas;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordsetGestion(rst, s.select + u' ' + s.where + s.orden,
                                                   s.valores))
            for (; !rst.Eof(); rst.MoveNext())
                cabezas << rst.Texto(QStringLiteral("CABEZA"));
        EXPECT_EQ(cabezas, esperadas) << tipo.toStdString();
    }
}

// The receipt's rate is 100 and the tolerance 5 % both ways, so the accepted range is 95 to 105. A
// voucher rate of 104 is kept, while 106 and 94 fall back to 100. Without exchange differences the
// receipt's rate is returned whatever the voucher's was, here 97.
TEST_P(ComprobanteCobrar, LaCotizacionSeGuardaDentroDeLasTolerancias)
{
    DatosGenerales.MPVNCR = DatosGenerales.MPVNDR = 5;
    nuevaFila();
    auto p = ComprobanteACobrar::Pedido::DeParametros(QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(
        ComprobanteACobrar::RecalculoCotizacion(p, QStringLiteral("000100000001"), 104), 104);
    EXPECT_DOUBLE_EQ(
        ComprobanteACobrar::RecalculoCotizacion(p, QStringLiteral("000100000001"), 106), 100);
    EXPECT_DOUBLE_EQ(ComprobanteACobrar::RecalculoCotizacion(p, QStringLiteral("000100000001"), 94),
                     100);
    p.difCambio = QStringLiteral("N");
    p.cotizacion = 97;
    EXPECT_DOUBLE_EQ(
        ComprobanteACobrar::RecalculoCotizacion(p, QStringLiteral("000100000001"), 104), 97);
}

// The dialog reads the voucher when its number is typed and again on accepting. The UPDATE between
// the two plays another workstation collecting it; without the second reading the receipt would
// pay a voucher that no longer has a balance.
TEST_P(ComprobanteCobrar, UnComprobanteCobradoEnOtroPuestoSeRechazaAlAceptar)
{
    nuevaFila();
    FRMRecCarga1 d;
    d.TXTNumS()->setText(QStringLiteral("0001"));
    d.TXTNum()->setText(QStringLiteral("00000001"));
    ASSERT_TRUE(d.LeoComprobante());
    EXPECT_DOUBLE_EQ(d.TXTImporte()->Valor(), 1000);
    ejecuto(QStringLiteral("UPDATE CTACLI SET SALDOML=0"));
    d.Aceptar();
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "No existe el comprobante seleccionado o no tiene saldo.")});
    // Read again, the account answers as it stands now.
    EXPECT_FALSE(d.LeoComprobante());
    EXPECT_TRUE(d.TXTNum()->text().isEmpty());
}

// An advance in foreign currency needs a rate to be worth anything in local currency. Numeric slot
// 9 is set to zero after nuevaFila, which would otherwise leave 100 there.
TEST_P(ComprobanteCobrar, UnAnticipoEnMonedaExtranjeraSinCotizacionSeRechaza)
{
    nuevaFila();
    RutinasGenerales::ParametrosTexto[4] = QStringLiteral("E");
    RutinasGenerales::ParametrosNumero[9] = 0;
    FRMRecCarga1 d;
    d.Aceptar();
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("La cotización no puede ser Cero.")});
}

// Proposes the amount that brings the receipt's balance to zero. With -350 a new local row gets
// 350 and a foreign one 350 / 3.5 = 100; with a rate of zero there is no proposal, which is not
// the same as proposing 0.
TEST_P(ComprobanteCobrar, LaSugerenciaSaldaElRecibo)
{
    nuevaFila();
    auto p = ComprobanteACobrar::Pedido::DeParametros(QStringLiteral("N"));
    p.saldoRecibo = -350;
    EXPECT_EQ(ComprobanteACobrar::Sugerencia(p, QStringLiteral("L"), 0, 3.5), 350);
    EXPECT_EQ(ComprobanteACobrar::Sugerencia(p, QStringLiteral("E"), 0, 3.5), 100);
    EXPECT_EQ(ComprobanteACobrar::Sugerencia(p, QStringLiteral("E"), 0, 0), std::nullopt);
    p.saldoRecibo = 200;
    EXPECT_EQ(ComprobanteACobrar::Sugerencia(p, QStringLiteral("L"), 50, 1), std::nullopt);
    // When a row is being changed, its own amount is taken out of the balance first. In local
    // currency 200 - 50 = 150. In foreign currency the row counts 10 x 4 = 40, which leaves 160,
    // and 160 / 4 = 40.
    p.cambio = true;
    EXPECT_EQ(ComprobanteACobrar::Sugerencia(p, QStringLiteral("L"), 50, 1), 150);
    EXPECT_EQ(ComprobanteACobrar::Sugerencia(p, QStringLiteral("E"), 10, 4), 40);
}

// Number 2 is given an earlier issue date than number 1, so the order by date and the order by
// number are opposite and a mix-up between them cannot go unnoticed. CambioOrden must both flip
// the flag and reload the grid.
TEST_P(ComprobanteCobrar, LaGrillaSeOrdenaPorFechaOPorComprobante)
{
    factura(QStringLiteral("000100000002"), 300, QString());
    ejecuto(QStringLiteral("UPDATE CTACLI SET FECEMISION='2026-02-01' WHERE "
                           "CABEZA='000100000002'"));
    nuevaFila();
    FRMRecCarga1 d;
    d.show();
    d.Buscar();
    const auto cabezas = [&d] {
        QStringList c;
        for (int fila = 0;
             d.Tabla2()->Modelo() != nullptr && fila < d.Tabla2()->Modelo()->Cantidad(); ++fila)
            c << d.Tabla2()->Modelo()->Valor(fila, QStringLiteral("CABEZA")).toString();
        return c;
    };
    ASSERT_TRUE(d.OrdenadoPorFecha());
    EXPECT_EQ(cabezas(), (QStringList{"000100000002", "000100000001"}));
    d.CambioOrden();
    EXPECT_FALSE(d.OrdenadoPorFecha());
    EXPECT_EQ(cabezas(), (QStringList{"000100000001", "000100000002"}));
}

TMOX_MOTORES_DE_PRUEBA(ComprobanteCobrar);

// The allocation line dialog in its funds-account mode, over two funds accounts.
class LineaFondos : public Recibos
{
protected:
    void SetUp() override
    {
        Recibos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Account 1.1.01 takes postings, is kept in foreign currency and asks for neither cost
        // centre nor business area. Its parent 1.1 takes no postings and serves as the account to
        // be refused.
        ejecuto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                               "IMPUTABLE,GENCCOSTO,GENANEGOC) VALUES ('1.1.01','C','Caja',"
                               "'E','S','N','N')"));
        ejecuto(
            QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                           "IMPUTABLE,GENCCOSTO,GENANEGOC) VALUES ('1.1','C','Disponibilidades',"
                           "'L','N','N','N')"));
        // Slot 20 switches the dialog to funds accounts and numeric slot 2 is the document's rate.
        // The constructor reads the slots, so a test that wants another mode changes them before
        // building the dialog.
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[20] = QStringLiteral("CTASFONDOS");
        RutinasGenerales::ParametrosNumero[2] = 3.5;
        CodigoConsulta = QStringLiteral("N");
    }
};

// Slot 20 is emptied, which leaves the funds mode. The local amount is divided by the rate: 1000 /
// 3.5 = 285.714, kept as 285.71.
TEST_P(LineaFondos, UnImporteLocalSeConvierteALaCotizacionDelDocumento)
{
    RutinasGenerales::ParametrosTexto[20].clear();
    FRMImputacionCarga d;
    d.TXTImporteML()->setValor(1000);
    // The argument tells which amount was just left: true for the local one, which recalculates
    // the foreign, and false for the foreign one, which recalculates the local.
    d.DejoImporte(true);
    EXPECT_DOUBLE_EQ(d.TXTImporteME()->Valor(), 285.71);
}

// A refused account gives a message and a valid one brings its name and currency. On accepting, a
// foreign 10 at 3.5 goes back as 35 local, option 1 becomes side "H", and slot 20 is emptied so
// the mode does not carry over to the next dialog.
TEST_P(LineaFondos, UnaCuentaNoImputableSeRechazaYLaImputableDaSuMoneda)
{
    FRMImputacionCarga d;
    d.TXTImputacion()->setText(QStringLiteral("1.1"));
    EXPECT_FALSE(d.LeeImputacion());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("No Existe la Cuenta o es No Imputable.")});
    d.TXTImputacion()->setText(QStringLiteral("1.1.01"));
    ASSERT_TRUE(d.LeeImputacion());
    EXPECT_EQ(d.LBLTexto(0)->text(), QStringLiteral("Caja"));
    EXPECT_EQ(d.Moneda(), QStringLiteral("E"));
    // Neither a cost centre nor a business area is asked of it.
    EXPECT_FALSE(d.TXTCCosto()->parentWidget()->isEnabled());
    EXPECT_FALSE(d.TXTANegocio()->parentWidget()->isEnabled());
    d.OPTTipo()->setListIndex(1);
    d.TXTImporteME()->setValor(10);
    d.DejoImporte(false);
    d.Aceptar();
    ASSERT_TRUE(Encontrado);
    const auto &t = RutinasGenerales::ParametrosTexto;
    EXPECT_EQ(t[0], QStringLiteral("1.1.01"));
    EXPECT_EQ(t[1], QStringLiteral("Caja"));
    EXPECT_EQ(t[4], QStringLiteral("H"));
    EXPECT_TRUE(t[20].isEmpty());
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 35);
}

// With "M" the dialog opens on an existing line: the account is read again for its name, side "H"
// selects option 1, and concept and amount come from the slots.
TEST_P(LineaFondos, UnCambioMuestraLaLineaRecibida)
{
    auto &t = RutinasGenerales::ParametrosTexto;
    t[0] = QStringLiteral("1.1.01");
    t[4] = QStringLiteral("H");
    t[5] = QStringLiteral("Cobranza de mostrador");
    RutinasGenerales::ParametrosNumero[0] = 70;
    CodigoConsulta = QStringLiteral("M");
    FRMImputacionCarga d;
    EXPECT_EQ(d.LBLTexto(0)->text(), QStringLiteral("Caja"));
    EXPECT_EQ(d.OPTTipo()->ListIndex(), 1);
    EXPECT_EQ(d.TXTConcepto()->text(), QStringLiteral("Cobranza de mostrador"));
    EXPECT_DOUBLE_EQ(d.TXTImporteML()->Valor(), 70);
}

TMOX_MOTORES_DE_PRUEBA(LineaFondos);

// The window over a company ready to take receipts: a branch, a collector, a cash-flow concept
// and the funds accounts of the receipt code.
class VentanaRecibos : public Recibos
{
protected:
    void SetUp() override
    {
        Recibos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The working date fixes the default issue date, so expected dates do not depend on the
        // day of the run. It lies inside the entry period of 2026 set next.
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.IngresaSucursal = QStringLiteral("S");
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        filaTablas(QStringLiteral("SI911A01"), QStringLiteral("Cobranzas"));
        // A bank with its funds account, which the deposit's banks need.
        filaTablas(QStringLiteral("SI351011"),
                   QStringLiteral("Banco Nacion").leftJustified(31) + QStringLiteral("1.1.02"));
        filaTablas(QStringLiteral("SI581VRC02"), QStringLiteral("1.1.01"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Cobrador')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('9999999','Ocasional')"));
        VentanasTesoreria::Registro();
    }
    void TearDown() override
    {
        // The window is destroyed before the company is closed, since it would otherwise outlive
        // the tables and settings it works with.
        ventana.reset();
        Recibos::TearDown();
    }
    // A window with the header typed: customer, code, collector, branch and concept.
    FRMRecibos &abro(const QString &cliente, double cotizacion = 3.6)
    {
        // The new window is built before the old one is destroyed by the assignment. A reference
        // returned by an earlier call is dangling after the next one, so tests must not use it
        // again.
        ventana = std::make_unique<FRMRecibos>();
        ventana->show();
        FRMRecibos &v = *ventana;
        v.findChild<QLineEdit *>(QStringLiteral("TXTCliente"))->setText(cliente);
        combo(v, "COMCodMov")->setValor(QStringLiteral("RC"));
        combo(v, "COMVendedor")->setValor(QStringLiteral("001"));
        combo(v, "COMSucursal")->setValor(QStringLiteral("0001"));
        combo(v, "COMEFE")->setValor(QStringLiteral("A01"));
        numero(v, "TXTCotizacion")->setValor(cotizacion);
        return v;
    }
    static ComboMultiColumna *combo(const FRMRecibos &v, const char *nombre)
    {
        // Finds a control by its form name. A wrong name or a control of another type gives null,
        // and the callers use the result without testing it, so a renamed control stops the test
        // run.
        return qobject_cast<ComboMultiColumna *>(v.Control(QLatin1String(nombre)));
    }
    static EditNumero *numero(const FRMRecibos &v, const char *nombre)
    {
        return qobject_cast<EditNumero *>(v.Control(QLatin1String(nombre)));
    }
    // Lists which tabs are enabled, in tab order, so a test can compare the whole set with one
    // expectation.
    static QList<bool> pestanias(const FRMRecibos &v)
    {
        QList<bool> p;
        for (int i = 0; i < v.TabDatos()->count(); ++i)
            p << v.TabDatos()->widget(i)->isEnabled();
        return p;
    }

    std::unique_ptr<FRMRecibos> ventana;
};

// Continuar checks the header and opens the body only when it is complete. Accept button and
// header panel are expected to be opposites: one is enabled exactly when the other is not.
TEST_P(VentanaRecibos, LaCabeceraSeAceptaSoloConTodoEnOrden)
{
    struct Caso
    {
        const char *nombre;
        QString cliente;
        double cotizacion;
        std::function<void()> antes;
        QString mensaje; // empty: none expected of the window
        bool abierta;
    };
    // The cases share one database and their order matters: the second deletes the funds account
    // of the receipt code and the third puts it back before expecting success.
    const std::vector<Caso> casos{
        {"sin cotizacion",
         QStringLiteral("1"),
         0,
         {},
         QStringLiteral("La cotización no puede ser Cero."),
         false},
        {"sin cuentas de fondos", QStringLiteral("1"), 3.6,
         [this] { ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI581VRC02'")); },
         QStringLiteral("Faltan definir las cuentas de fondos en Opciones/Fondos."), false},
        {"todo en orden",
         QStringLiteral("1"),
         3.6,
         [this] { filaTablas(QStringLiteral("SI581VRC02"), QStringLiteral("1.1.01")); },
         {},
         true},
    };
    for (const Caso &c : casos) {
        // The table change has to happen before the window is opened, and the messages of the
        // previous case are forgotten so that each list starts empty.
        if (c.antes)
            c.antes();
        dialogos.olvido();
        FRMRecibos &v = abro(c.cliente, c.cotizacion);
        v.Continuar();
        EXPECT_EQ(v.CMDAceptar()->isEnabled(), c.abierta) << c.nombre;
        EXPECT_EQ(v.PNLCabeza()->isEnabled(), !c.abierta) << c.nombre;
        if (!c.mensaje.isEmpty())
            EXPECT_EQ(textos(), QStringList{c.mensaje}) << c.nombre;
        else
            EXPECT_TRUE(dialogos.mostrados().isEmpty())
                << c.nombre << textos().join(u'|').toStdString();
    }
    // The customer was completed and read, and the payment order takes the issue date.
    EXPECT_EQ(ventana->findChild<QLineEdit *>(QStringLiteral("TXTCliente"))->text(),
              QStringLiteral("0000001"));
    EXPECT_EQ(ventana->LBLTexto()->text(), QStringLiteral("Ferretería Sur"));
    EXPECT_EQ(ventana->Sesion().SucursalRecibo, QStringLiteral("0001"));
}

// A customer that does not exist gives a single message, an empty name and a header that stays
// open for correction.
TEST_P(VentanaRecibos, UnClienteQueNoExisteDejaLaCabeceraAbierta)
{
    FRMRecibos &v = abro(QStringLiteral("55"));
    v.Continuar();
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    EXPECT_TRUE(v.PNLCabeza()->isEnabled());
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(v.LBLTexto()->text().isEmpty());
}

// An ordinary customer has the fourth tab closed; for the occasional one the third and fifth are
// closed and the fourth is open, since he has no account to collect from and allocates directly.
TEST_P(VentanaRecibos, ElClienteOcasionalSoloUsaMediosEfectivoYCreditosAFondos)
{
    FRMRecibos &normal = abro(QStringLiteral("1"));
    normal.Continuar();
    EXPECT_EQ(pestanias(normal), (QList<bool>{true, true, true, false, true}));
    FRMRecibos &ocasional = abro(QStringLiteral("9999999"));
    ocasional.Continuar();
    EXPECT_EQ(pestanias(ocasional), (QList<bool>{true, true, false, true, false}));
    // Cancel with a customer typed clears the window back to its header.
    ocasional.Cancelar();
    EXPECT_TRUE(ocasional.PNLCabeza()->isEnabled());
    EXPECT_FALSE(ocasional.CMDAceptar()->isEnabled());
    EXPECT_TRUE(ocasional.findChild<QLineEdit *>(QStringLiteral("TXTCliente"))->text().isEmpty());
}

// With this setting Continuar asks for a reference. Blanks do not count as an answer and the
// question comes again; the accepted text is cut to six characters.
TEST_P(VentanaRecibos, LaReferenciaSePideHastaQueSeDaYCancelarAbandonaLaCabecera)
{
    DatosGenerales.NMOD = QStringLiteral("QUOR");
    TextosDePrueba textosPedidos;
    textosPedidos.respuestas = {QStringLiteral("  "), QStringLiteral("ABCDEFGHIJ")};
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    EXPECT_EQ(textosPedidos.pedidos.size(), 2);
    EXPECT_EQ(v.Sesion().Referencia, QStringLiteral("ABCDEF"));
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());

    // The two prepared answers are used up, so the next request comes back as cancelled. The
    // window must then give up after that single question and leave the header open.
    textosPedidos.pedidos.clear();
    FRMRecibos &cancelada = abro(QStringLiteral("1"));
    cancelada.Continuar();
    EXPECT_EQ(textosPedidos.pedidos.size(), 1);
    EXPECT_FALSE(cancelada.CMDAceptar()->isEnabled());
    EXPECT_TRUE(cancelada.PNLCabeza()->isEnabled());
}

// Enters three retentions through the real dialog, the third with the same type and certificate as
// the first. It is refused and row 2 stays empty.
TEST_P(VentanaRecibos, LasRetencionesSeProponenYNoSeRepiten)
{
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    QStringList tiposPropuestos;
    const auto cargo = [&](const QString &certificado) {
        // The handler is armed before ProcesarRetenciones because that call opens a modal dialog
        // and does not return until it is closed. The proposed type is noted before anything is
        // typed.
        alMostrarse<FRMRetencionesCarga>([&tiposPropuestos, certificado](FRMRetencionesCarga *d) {
            tiposPropuestos << d->COMTipo()->Valor();
            d->TXTCertificado()->setText(certificado);
            d->TXTImporteML()->setValor(30);
            d->Aceptar();
        });
        v.ProcesarRetenciones(QStringLiteral("N"));
    };
    cargo(QStringLiteral("A-1"));
    cargo(QStringLiteral("A-2"));
    cargo(QStringLiteral("A-1"));
    EXPECT_EQ(tiposPropuestos, (QStringList{"G", "G", "G"}));
    const ArregloLineas &r = v.Sesion().MatrizRetenciones;
    EXPECT_EQ(r(0, SesionRecibo::RCertificado), QStringLiteral("A-1"));
    EXPECT_EQ(r(1, SesionRecibo::RCertificado), QStringLiteral("A-2"));
    EXPECT_TRUE(r(2, SesionRecibo::RTipo).isEmpty());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("La Retención ya se encuentra cargada.")});
    // Without vouchers the two accepted retentions of 30 leave 0 - 60 = -60 to collect; the
    // refused one must not count.
    EXPECT_EQ(v.LBLApagar()->text(), QStringLiteral("A cobrar: -60,00"));
}

// Follows the footer through proposals for cash. The open invoice of 1000 is loaded first, and the
// foreign proposal is 1000 / 3.6 = 277.78.
TEST_P(VentanaRecibos, ElPieMuestraLosTotalesYElDobleClicPropone)
{
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000001"), QStringLiteral("FA"),
           QStringLiteral("L"), 1000, 0);
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    v.ProcesarComprobantes(QStringLiteral("7"));
    EXPECT_EQ(v.LBLApagar()->text(), QStringLiteral("A cobrar: 1.000,00"));
    EXPECT_EQ(v.LBLSaldo()->text(), QStringLiteral("Saldo: 1.000,00"));
    v.PropongoImporte(v.Control(QStringLiteral("TXTDifME")));
    EXPECT_DOUBLE_EQ(numero(v, "TXTDifME")->Valor(), 277.78);
    // 277.78 at 3.60 is a cent more than the invoice; the local cash then gives it back.
    EXPECT_EQ(v.LBLSaldo()->text(), QStringLiteral("Saldo: -0,01"));
    // The second proposal works on the balance as the first left it, so the local cash becomes
    // -0.01 and the receipt closes exactly.
    v.PropongoImporte(v.Control(QStringLiteral("TXTDifML")));
    EXPECT_DOUBLE_EQ(numero(v, "TXTDifML")->Valor(), -0.01);
    EXPECT_EQ(v.LBLAsignado()->text(), QStringLiteral("Asignado: 1.000,00"));
    EXPECT_EQ(v.LBLSaldo()->text(), QStringLiteral("Saldo: 0,00"));
}

// Number 123 is entered three times: in branch 0001, in 0002, and in 0002 again. Branch is part of
// a cheque's identity, so the second is accepted and the third refused.
TEST_P(VentanaRecibos, UnSegundoChequeSeProponeComoElPrimeroYLaSucursalDistingueNumeros)
{
    // A customer's cheque: procedence "C", kind "C", means-of-payment code "1".
    filaTablas(QStringLiteral("SI341CH"), QStringLiteral("CHEQUE").leftJustified(15) +
                                              QStringLiteral("C C").leftJustified(35) +
                                              QStringLiteral("1"));
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    QList<QPair<QString, QString>> propuestos;
    const auto cargo = [&](const QString &sucursal, bool conCodigo) {
        alMostrarse<FRMOPCarga2>([&propuestos, sucursal, conCodigo](FRMOPCarga2 *d) {
            // The proposal is recorded before the handler overwrites it. From the second cheque
            // on, code and bank are not typed, so what row 1 holds for them can come only from the
            // values proposed after the first.
            propuestos.append({d->COMCodigo()->Valor(), d->COMBanco()->Valor()});
            if (conCodigo) {
                d->COMCodigo()->setValor(QStringLiteral("CH"));
                d->COMBanco()->setValor(QStringLiteral("011"));
            }
            d->TXTSucursal()->setText(sucursal);
            d->TXTNumero()->setText(QStringLiteral("123"));
            d->TXTTalon()->setText(QStringLiteral("123"));
            d->TXTImporteML()->setValor(100);
            d->Aceptar();
        });
        v.ProcesarMediosCobro(QStringLiteral("N"));
    };
    cargo(QStringLiteral("0001"), true);
    cargo(QStringLiteral("0002"), false);
    cargo(QStringLiteral("0002"), false);
    ASSERT_EQ(propuestos.size(), 3);
    EXPECT_EQ(propuestos[1], (QPair<QString, QString>{"CH", "011"}));
    const ArregloLineas &m = v.Sesion().MatrizValores;
    EXPECT_EQ(m(0, SesionRecibo::VSucursal), QStringLiteral("0001"));
    EXPECT_EQ(m(1, SesionRecibo::VSucursal), QStringLiteral("0002"));
    EXPECT_EQ(m(1, SesionRecibo::VNumero), QStringLiteral("00000123"));
    EXPECT_EQ(m(1, SesionRecibo::VNombre), QStringLiteral("Banco Nacion"));
    EXPECT_EQ(m(1, SesionRecibo::VVencimiento), QStringLiteral("10/03/2026"));
    EXPECT_EQ(m(1, SesionRecibo::VClearing), QStringLiteral("01"));
    EXPECT_TRUE(m(2, SesionRecibo::VCodigo).isEmpty());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El valor CH 0002-00000123 ya se encuentra "
                                                   "cargado.")});
    // Two cheques of 100 are assigned; the refused one adds nothing.
    EXPECT_EQ(v.LBLAsignado()->text(), QStringLiteral("Asignado: 200,00"));
}

// A customer carried under another's account has his values checked in that account: a
// document open there is refused, and a credit invoice issued to it is collected.
TEST_P(VentanaRecibos, LosMediosDeUnClienteConCuentaAjenaSeControlanEnEsaCuenta)
{
    filaTablas(QStringLiteral("SI121DC"), QStringLiteral("DOCUMENTO      DC"));
    filaTablas(QStringLiteral("SI121FR"), QStringLiteral("FACT.CREDITO   FR"));
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO) VALUES ('0000001','000100000300','DC','000000000000',"
                           "'DC','000100000300')"));
    ejecuto(QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,ESTADO,CODIGO,MONEDAORIG,TOTALML,"
                           "TOTALME,FECEMISION,FECVENC,FACTURA,CODFACTURA) VALUES ('0000001',"
                           "'000100000077','EMITIDA','FR','L',1500,0,'2026-03-02','2026-04-30',"
                           "'000100000070','FA')"));
    struct Caso
    {
        const char *recibo, *codigo, *numero, *mensaje, *factura;
    };
    const Caso casos[] = {
        {"RC", "DC", "300", "Ya existe un Documento/Factura de Crédito con esa numeración.", ""},
        {"RR", "FR", "77", nullptr, "000100000070"},
    };
    // Customer 2 is typed in both cases, while the rows inserted above belong to account 0000001.
    // A search under the typed customer would let the document through and would not find the
    // credit invoice.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        FRMRecibos &v = abro(QStringLiteral("2"));
        combo(v, "COMCodMov")->setValor(QLatin1String(c.recibo));
        v.Continuar();
        ASSERT_EQ(v.Sesion().ClienteCuenta, QStringLiteral("0000001"));
        dialogos.olvido();
        alMostrarse<FRMOPCarga2>([&c](FRMOPCarga2 *d) {
            d->COMCodigo()->setValor(QLatin1String(c.codigo));
            d->TXTNumero()->setText(QLatin1String(c.numero));
            d->TXTImporteML()->setValor(100);
            d->Aceptar();
            // A refused value leaves the dialog open. Without this reject the modal call in
            // ProcesarMediosCobro would not return and the test would hang.
            if (d->isVisible())
                d->reject();
        });
        v.ProcesarMediosCobro(QStringLiteral("N"));
        const ArregloLineas &m = v.Sesion().MatrizValores;
        if (c.mensaje != nullptr) {
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_TRUE(m(0, SesionRecibo::VCodigo).isEmpty());
        } else {
            // An accepted credit invoice brings the invoice it was issued for, read from its row
            // and not typed, so that the receipt can check it later.
            EXPECT_TRUE(textos().isEmpty()) << textos().join(u'|').toStdString();
            EXPECT_EQ(m(0, SesionRecibo::VCodigo), QLatin1String(c.codigo));
            EXPECT_EQ(m(0, SesionRecibo::VFactura), QLatin1String(c.factura));
        }
    }
}

// The user's options are stored by profile and receipt code. Positions 1, 4 and 6 of this row are
// "S", and date, rate and collector are expected to be closed.
TEST_P(VentanaRecibos, UnUsuarioBarradoNoCambiaFechaCotizacionNiCobrador)
{
    // The profile is a global. It is swapped before the window is opened, which is when the
    // options are taken, and put back right afterwards so that a failing check further down cannot
    // leave it changed.
    const QString perfil = std::exchange(PerfilUsuario, QStringLiteral("COBRA"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051COBRA   RC','%1')")
                .arg(QStringLiteral("SNNSNS").leftJustified(100, u'N')));
    FRMRecibos &v = abro(QStringLiteral("1"));
    PerfilUsuario = perfil;
    auto *fecha = qobject_cast<EditFecha *>(v.Control(QStringLiteral("TXTFecEmision")));
    EXPECT_FALSE(fecha->isEnabled());
    EXPECT_EQ(fecha->Valor(), QDate(2026, 3, 10));
    EXPECT_FALSE(v.Control(QStringLiteral("TXTCotizacion"))->isEnabled());
    EXPECT_FALSE(v.Control(QStringLiteral("COMVendedor"))->isEnabled());
    v.Continuar();
    EXPECT_EQ(v.Sesion().Emision, QDate(2026, 3, 10));
}

// An impossible date is reported and replaced by that field's own default: the working date for
// the issue, today for the deposit, and the issue date for the payment order.
TEST_P(VentanaRecibos, UnaFechaInvalidaLoAdvierteYVuelveASuFechaDeSiempre)
{
    FRMRecibos &v = abro(QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    // Leaves the field with the text typed for the destination; the field decides once the
    // focus has moved.
    const auto dejo = [&](const char *nombre, const char *texto, QWidget *destino) {
        dialogos.olvido();
        auto *campo = qobject_cast<EditFecha *>(v.Control(QLatin1String(nombre)));
        // The field must hold the focus before it can lose it. The text is set in between, and
        // processEvents lets the decision that follows the focus change run before the test looks
        // at the result.
        campo->setFocus(Qt::OtherFocusReason);
        campo->setText(QString::fromLatin1(texto));
        destino->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        return campo;
    };
    EditFecha *emision =
        dejo("TXTFecEmision", "30/02/2026", v.Control(QStringLiteral("TXTCotizacion")));
    ASSERT_EQ(textos(), QStringList{QStringLiteral("Fecha inválida")});
    EXPECT_EQ(dialogos.mostrados().first().icono, Dialogos::Icono::Exclamacion);
    EXPECT_EQ(emision->Valor(), QDate(2026, 3, 10)); // the working date
    EXPECT_TRUE(emision->hasFocus());
    emision->setValor(QDate(2026, 3, 12));
    dejo("TXTFecEmision", "32/13/2026", v.CMDCancelar());
    EXPECT_TRUE(textos().isEmpty()); // on the way out nothing is said

    emision->setValor(QDate(2026, 3, 12));
    v.Continuar();
    ASSERT_TRUE(v.CMDAceptar()->isEnabled());
    EditFecha *deposito =
        dejo("TXTTransfFecha", "31/04/2026", v.Control(QStringLiteral("TXTTransfML")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Fecha inválida")});
    EXPECT_EQ(deposito->Valor(), QDate::currentDate());
    EditFecha *orden = dejo("TXTFecODP", "00/00/2026", v.Control(QStringLiteral("TXTTransfML")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Fecha inválida")});
    EXPECT_EQ(orden->Valor(), QDate(2026, 3, 12)); // the receipt's issue date
    EXPECT_TRUE(orden->hasFocus());
    // Returning the focus to a field on a hidden tab would show nothing to the user, so the
    // field's tab has to be the current one.
    EXPECT_TRUE(v.TabDatos()->currentWidget()->isAncestorOf(orden));
}

TEST_P(VentanaRecibos, UnaFechaFueraDelControlDejaLaCabeceraAbierta)
{
    // The customers' entry dates: the year 2026.
    filaTablas(QStringLiteral("SI00150"), QStringLiteral("  2026010120261231"));
    FRMRecibos &v = abro(QStringLiteral("1"));
    // The date is one day before the range starts, the nearest value that must be refused.
    qobject_cast<EditFecha *>(v.Control(QStringLiteral("TXTFecEmision")))
        ->setValor(QDate(2025, 12, 31));
    v.Continuar();
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    EXPECT_TRUE(v.PNLCabeza()->isEnabled());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("La fecha de emisión no se encuentra dentro "
                                                   "del rango de fechas definido en Control de "
                                                   "Fechas.")});
}

// Takes a receipt through numbering, posting and clearing. It holds a single advance of 500
// against 500 in local cash, so its balance is zero when Accept is pressed.
TEST_P(VentanaRecibos, AceptarNumeraRegistraYLimpiaLaVentana)
{
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    ASSERT_TRUE(v.CMDAceptar()->isEnabled());
    SesionRecibo &s = v.Sesion();
    // The letter of the customer's tax condition, which this company's customer has none of.
    s.LetraRecibo = QStringLiteral("X");
    s.MatrizComprobantes(0, Col::CCodigo) = QStringLiteral("RC");
    s.MatrizComprobantes(0, Col::CNumero) = SesionRecibo::kAnticipo;
    s.MatrizComprobantes(0, Col::CMoneda) = QStringLiteral("L");
    s.MatrizComprobantes(0, Col::CImporte) = QStringLiteral("500,00");
    s.MatrizDatosComprobantes(0, Col::DCodigo) = QStringLiteral("RC");
    s.MatrizDatosComprobantes(0, Col::DCotizacion) = QStringLiteral("3,6");
    numero(v, "TXTDifML")->setValor(500);
    // The numbering dialog takes the number the test types.
    bool numerado = false;
    // The timer is set before the click because the click does not return while the numbering
    // dialog is open; it fires inside that dialog's own event loop. The flag shows that the dialog
    // was really the one found there.
    QTimer::singleShot(0, [&numerado] {
        auto *numera = qobject_cast<FRMNumera *>(QApplication::activeModalWidget());
        if (numera == nullptr)
            return;
        numera->TXTSucursal()->setText(QStringLiteral("0001"));
        numera->TXTNumeracion()->setText(QStringLiteral("00000321"));
        numera->CMDAceptar()->click();
        numerado = true;
    });
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    EXPECT_TRUE(numerado);
    // The posting must leave one voucher row and one funds row under the number, and no pending
    // row. The voucher row has branch and number joined, while the funds row has the eight digits
    // alone.
    EXPECT_EQ(CuentaDe(Gestion(), QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE "
                                                 "NROINTERNO='000100000321' AND CODIGO='RC'")),
              1);
    EXPECT_EQ(CuentaDe(Gestion(), QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE "
                                                 "NUMERO='00000321' AND ORIGMOV='RC'")),
              1);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    // The counter rose to the number typed, taken with the receipt's pending row.
    EXPECT_EQ(ValorDe(Gestion(), QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE "
                                                "CLAVE='SI091RC0001'"))
                  .toString(),
              QStringLiteral("00000321"));
    // Cleared for the next customer.
    EXPECT_TRUE(v.PNLCabeza()->isEnabled());
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    EXPECT_TRUE(v.findChild<QLineEdit *>(QStringLiteral("TXTCliente"))->text().isEmpty());
    EXPECT_TRUE(v.Sesion().MatrizComprobantes.Vacia(0));
}

TEST_P(VentanaRecibos, ElDescuentoDeUnaFacturaPideSuLeyendaTrasRegistrarElRecibo)
{
    // A discount note code that prints: after the commit the window asks for its legend.
    filaTablas(QStringLiteral("SI121NP"), QStringLiteral("NOTA CRED DTO  NC").leftJustified(20) +
                                              QStringLiteral("1") + QString(38, QLatin1Char(' ')) +
                                              QStringLiteral("-"));
    // The invoice needs its head for the balance and its voucher row for the amounts that the
    // discount note is built from.
    cabeza(QStringLiteral("0000001"), QStringLiteral("000100000051"), QStringLiteral("FA"),
           QStringLiteral("L"), 1000, 1000);
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,MONEDAORIG,"
                           "MONEDAIMP,FECEMISION,FECVENC,SIGNO,GRAVT1ML,TOTALML,TOTALME,"
                           "COTIZACION) VALUES ('0000001','000100000051','FA','000100000051',"
                           "'L','L','2026-03-01','2026-03-31',1,1000,1000,1000,1)"));
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    SesionRecibo &s = v.Sesion();
    s.LetraRecibo = QStringLiteral("X");
    s.MatrizComprobantes(0, Col::CCodigo) = QStringLiteral("FA");
    s.MatrizComprobantes(0, Col::CNumero) = QStringLiteral("000100000051");
    s.MatrizComprobantes(0, Col::CMoneda) = QStringLiteral("L");
    s.MatrizComprobantes(0, Col::CImporte) = QStringLiteral("100,00");
    s.MatrizDatosComprobantes(0, Col::DCodigo) = QStringLiteral("FA");
    s.MatrizDatosComprobantes(0, Col::DMonedaOrig) = QStringLiteral("L");
    s.MatrizDatosComprobantes(0, Col::DCotizacion) = QStringLiteral("1");
    // Mode "P" asks for a note by percentage, with code NP. The expected note of 10 is 1 % of the
    // invoice's total of 1000, not of the 100 being paid.
    s.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("P");
    s.MatrizDatosComprobantes(0, Col::DPorcentaje) = QStringLiteral("1");
    s.MatrizDatosComprobantes(0, Col::DCodigoNota) = QStringLiteral("NP");
    numero(v, "TXTDifML")->setValor(100);
    // The answer is queued before the click, since the question appears while the click is still
    // being handled.
    dialogos.respondo(Dialogos::Respuesta::Si); // "Desea imprimir las Notas de Crédito"
    // The numbering dialog, then the legend dialog, each answered when it shows.
    bool numerado = false;
    QString leyenda;
    // Two different dialogs open one after the other during the same click, so a repeating timer
    // looks every 10 ms at whichever is active. A single shot would serve the first and leave the
    // second waiting without end.
    QTimer atiendo;
    QObject::connect(&atiendo, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *numera = qobject_cast<FRMNumera *>(modal)) {
            numera->TXTSucursal()->setText(QStringLiteral("0001"));
            numera->TXTNumeracion()->setText(QStringLiteral("00000351"));
            numera->CMDAceptar()->click();
            numerado = true;
        } else if (auto *dialogo = qobject_cast<FRMLeyenda *>(modal)) {
            leyenda = dialogo->windowTitle();
            dialogo->findChild<QPlainTextEdit *>(QStringLiteral("TXTLeyenda"))
                ->setPlainText(QStringLiteral("Descuento acordado"));
            dialogo->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        }
    });
    atiendo.start(10);
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    atiendo.stop();
    EXPECT_TRUE(numerado);
    EXPECT_TRUE(leyenda.contains(QStringLiteral("NOTA CRED DTO"))) << leyenda.toStdString();
    EXPECT_TRUE(textos().contains(QStringLiteral("Desea imprimir las Notas de Crédito")));
    EXPECT_EQ(CuentaDe(Gestion(), QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE "
                                                 "CODIGO='NP' AND TOTALML=10")),
              1);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_TRUE(v.PNLCabeza()->isEnabled()) << "cleared for the next customer";
}

// When posting fails after the number was given, the receipt keeps that number, the window locks
// its content, and the next Accept tries again.
TEST_P(VentanaRecibos, UnPosteoQueFallaRetieneElReciboHastaElProximoAceptar)
{
    FRMRecibos &v = abro(QStringLiteral("1"));
    v.Continuar();
    SesionRecibo &s = v.Sesion();
    s.LetraRecibo = QStringLiteral("X");
    s.MatrizComprobantes(0, Col::CCodigo) = QStringLiteral("RC");
    s.MatrizComprobantes(0, Col::CNumero) = SesionRecibo::kAnticipo;
    s.MatrizComprobantes(0, Col::CMoneda) = QStringLiteral("L");
    s.MatrizComprobantes(0, Col::CImporte) = QStringLiteral("50,00");
    s.MatrizDatosComprobantes(0, Col::DCotizacion) = QStringLiteral("3,6");
    numero(v, "TXTDifML")->setValor(50);
    int pedidos = 0;
    const auto numero322 = [&pedidos] {
        QTimer::singleShot(0, [&pedidos] {
            if (auto *numera = qobject_cast<FRMNumera *>(QApplication::activeModalWidget())) {
                numera->TXTSucursal()->setText(QStringLiteral("0001"));
                numera->TXTNumeracion()->setText(QStringLiteral("00000322"));
                numera->CMDAceptar()->click();
                ++pedidos;
            }
        });
    };
    // Makes the insert into the funds table fail; for other statements the empty result lets them
    // run normally. It is removed after the click, or the second attempt would fail as well.
    Gestion().setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (!sentencia.startsWith(QLatin1String("INSERT INTO MOVFDOSC")))
            return std::nullopt;
        return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                         QSqlError::StatementError, QStringLiteral("99999"));
    });
    numero322();
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    Gestion().setInterceptor({});
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(textos().contains(QStringLiteral("El recibo 0001-00000322 no se registró. "
                                                 "Presione Aceptar para registrarlo con el mismo "
                                                 "número.")));
    // No ledger row remains under the number, so the failed posting was undone as a whole. A
    // partial one would have the second attempt collide with its own rows.
    EXPECT_EQ(CuentaDe(Gestion(), QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE "
                                                 "CABEZA='000100000322'")),
              0);
    // The tabs are closed because the content must not change between the two attempts, while
    // Accept stays open as the way forward.
    EXPECT_EQ(pestanias(v), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    // Cancel does not throw away a receipt printed under its number.
    dialogos.olvido();
    v.Cancelar();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El recibo está impreso y no registrado: "
                                                   "presione Aceptar para registrarlo.")});
    EXPECT_FALSE(v.Sesion().MatrizComprobantes.Vacia(0));

    // The next Accept asks no number and posts it.
    numero322();
    // The handler is armed again so that a numbering dialog, if one came up, would be answered and
    // counted and not block the run. The count staying at 1 proves that no number was asked.
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(CuentaDe(Gestion(), QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE "
                                                 "NUMERO='00000322'")),
              1);
    EXPECT_TRUE(v.PNLCabeza()->isEnabled());
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
}

TMOX_MOTORES_DE_PRUEBA(VentanaRecibos);

} // namespace
