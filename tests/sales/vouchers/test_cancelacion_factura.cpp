// Cancel on the wholesale invoice: what a click does, the password of a barred user, a voucher
// open on the fiscal printer annulled and recorded under the number it consumed (all or none of
// its account rows), the cases that record nothing, the trace and event mail of an entry that
// reached a total, and the whole road against the simulated printer on a serial line, a voucher
// confirmed there included.

#include "../fiscal/ImpresoraSimulada.h"
#include "AvisosDePrueba.h"
#include "CancelacionFactura.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionFactura.h"
#include "FiscalDePrueba.h"
#include "NumerosYParametros.h"
#include "Registro.h"
#include "RegistroListado.h"
#include "RutinasGeneralesNumeros.h"
#include "SentenciaQueFalla.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace SesionFacturacion;

// The rows pin which condition decides. A run in progress or a disabled window yields Ninguna
// although a customer is loaded. In search mode the customer code makes no difference, filled or
// empty, and out of it the code chooses between closing the window and cancelling.
TEST(QueHaceCancelar, SegunLoQueMuestraLaVentana)
{
    struct Caso
    {
        bool procesando, habilitada, busqueda;
        const char *cliente;
        AccionCancelar accion;
    };
    // Three blanks close the window just as no customer would, so the code has to be compared with
    // its blanks ignored; a plain test for an empty string would turn that row into Cancelo.
    const Caso casos[] = {{true, true, false, "0000001", AccionCancelar::Ninguna},
                          {false, false, false, "0000001", AccionCancelar::Ninguna},
                          {false, true, true, "0000001", AccionCancelar::VacioCliente},
                          {false, true, true, "", AccionCancelar::VacioCliente},
                          {false, true, false, "   ", AccionCancelar::CierroVentana},
                          {false, true, false, "0000001", AccionCancelar::Cancelo}};
    for (const Caso &c : casos)
        EXPECT_EQ(QueHaceCancelar(c.procesando, c.habilitada, c.busqueda, QLatin1String(c.cliente)),
                  c.accion)
            << c.procesando << c.habilitada << c.busqueda << " '" << c.cliente << "'";
}

// The password is asked only of a barred user cancelling items of a voucher code that prints;
// a refused one stops the cancel.
TEST(AutorizoCancelacion, SoloUnUsuarioBarradoConItemsImpresosPideLaClave)
{
    // Options are letters read by position: 32 N in front put the S at index 32, the one this
    // check looks at. The string stops there, at 33 characters, while the user without bars gets
    // 100 N.
    const QString barrado = QString(32, QLatin1Char('N')) + QLatin1Char('S');
    struct Caso
    {
        const char *nombre;
        bool barrado, conFormato, conItems, acepta;
        bool pregunta, sigue;
    };
    const Caso casos[] = {{"barred, accepted", true, true, true, true, true, true},
                          {"barred, refused", true, true, true, false, true, false},
                          {"barred, without items", true, true, false, false, false, true},
                          {"barred, code without format", true, false, true, false, false, true},
                          {"not barred", false, true, true, false, false, true}};
    for (const Caso &c : casos) {
        DatosPosteo d;
        d.lineas.MatrizItems(0, kItemArticulo) = QStringLiteral("A1");
        d.lineas.FilasItems[0].Unidades = 2;
        d.lineas.UltimoItem = 0;
        d.comprobante.opciones = c.barrado ? barrado : QString(100, QLatin1Char('N'));
        d.comprobante.codigo.formato = c.conFormato ? QStringLiteral("A") : QString();
        // The case without items drops the units to 0 and leaves the article code and UltimoItem
        // as they were, so the check has to go by units: a row with an article but no units counts
        // as nothing to cancel.
        if (!c.conItems)
            d.lineas.FilasItems[0].Unidades = 0;
        int preguntas = 0;
        ServiciosCancelacion s;
        // The callback counts its calls as well as answering. In the three cases where nothing is
        // to be asked it would answer false, so a needless question shows twice: in the count and
        // in a cancel that stops.
        s.autorizo = [&] {
            ++preguntas;
            return c.acepta;
        };
        EXPECT_EQ(AutorizoCancelacion(d, s), c.sigue) << c.nombre;
        EXPECT_EQ(preguntas, c.pregunta ? 1 : 0) << c.nombre;
    }
}

// Ground for the cancel tests: a counter at 400 in the test database, a driver that records its
// orders instead of printing, and a CAI service that logs what it was asked. With the recording
// printer answering 458, a rise can be told from a counter left alone.
class Cancelacion : public FiscalDePrueba
{
protected:
    void SetUp() override
    {
        FiscalDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked about here; going on would write to a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The key ends in the branch and the letter, 0002 and A, so each letter counts apart; the
        // value starts with the last number used, in eight digits.
        filaTablas(QStringLiteral("SI091FC0002A"), QStringLiteral("00000400"));
    }
    // The fixture's invoice on branch 0002, entered to a total of 242.00 (60.50 in the other
    // currency) and open on the printer.
    static DatosPosteo factura()
    {
        DatosPosteo d = Factura();
        d.cabecera.sucursal = QStringLiteral("0002");
        // State 2 marks an entry that reached its total, which is what makes CanceloComprobante
        // leave a trace and a mail; tests that look at the voucher alone set it back to 0.
        d.comprobante.estadoDatosCabeza = 2;
        d.totales.TotalComprobante = 242;
        d.totales.Cajas[9] = 242;
        d.totales.Cajas[12] = 60.5;
        d.confirmacion.numeroComprobante.clear();
        return d;
    }
    ServiciosCancelacion servicios()
    {
        ServiciosCancelacion s;
        // Both cai and vencimiento go in and come out: the values passed in are logged first,
        // since the assignments below overwrite them. The log is tipo, letra and fiscal run
        // together, then the CAI and the expiry as they arrived.
        s.pidoCai = [this](const QString &tipo, const QString &letra, const QString &fiscal,
                           QString &cai, QDate &vencimiento) {
            pedidos << tipo + letra + fiscal + QLatin1Char('|') + cai + QLatin1Char('|') +
                           vencimiento.toString(Qt::ISODate);
            cai = QStringLiteral(" 71234567890123 ");
            vencimiento = QDate(2026, 6, 30);
        };
        return s;
    }
    QString contador() { return funcionTablas(QStringLiteral("SI091FC0002A")).left(8); }
    int filas(const char *tabla) { return FilasDe(*ConexionGestion, QLatin1String(tabla)); }

    // The open document and the recorded calls live in these two and carry over from one cancel to
    // the next, so a test whose cases open a voucher on the printer makes its own buffers and
    // printer for each case.
    BuffersFiscales buffers;
    ImpresoraGrabadora impresora;
    QStringList pedidos;
};

// Follows one cancel from end to end: the printer gets a single order, its answer gives the
// number, the voucher and its ledger row are written under it with no amounts, the counter rises,
// and the trace and the event mail report the same annulled voucher.
TEST_P(Cancelacion, ElAnuladoSeRegistraConImportesCeroYLaNumeracionSube)
{
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4010116")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    DatosPosteo d = factura();
    buffers.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;
    // A name left over from the opening sits in the first text. It must be emptied before the
    // order goes out, or an answer without a number would leave the name to be taken for one.
    buffers.TextosImpresion[0] = QStringLiteral("Firma de Prueba SA");
    impresora.numero = QStringLiteral("000200000458");

    const ResultadoCancelacion r = CanceloComprobante(d, buffers, impresora.driver(), servicios());
    EXPECT_EQ(impresora.operaciones(), QStringLiteral("C"));
    EXPECT_TRUE(impresora.llamadas[0].textos[0].isEmpty())
        << "the opening's company name is no number";
    EXPECT_TRUE(r.anulado);
    EXPECT_TRUE(r.registrado) << dialogos.mostrados().size();
    EXPECT_EQ(buffers.DocumentoFiscalAbierto, DocumentoFiscal::Ninguno);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("FCAC||2026-03-10")});

    const Recordset v = LecturaDe(
        *ConexionGestion,
        QStringLiteral("SELECT NROINTERNO, NROREAL, CODIGO, TOTALML, TOTALME, GRAVT1ML, IVAT1ML, "
                       "CAI, VTOCAI FROM CTACLICOMP"));
    ASSERT_EQ(v.RecordCount(), 1);
    EXPECT_EQ(v.Texto(QStringLiteral("NROINTERNO")), QStringLiteral("000200000458"));
    EXPECT_EQ(v.Texto(QStringLiteral("NROREAL")), QStringLiteral("000200000458"));
    EXPECT_EQ(v.Texto(QStringLiteral("CODIGO")), QStringLiteral("FA"));
    // The entry held 242.00 and 60.50 when it was cancelled, so zeros here show that the amounts
    // were wiped for the record; the number has to be accounted for, not the sale.
    for (const char *importe : {"TOTALML", "TOTALME", "GRAVT1ML", "IVAT1ML"})
        EXPECT_EQ(v.Fields(QLatin1String(importe)).toDouble(), 0) << importe;
    EXPECT_EQ(v.Texto(QStringLiteral("CAI")), QStringLiteral("71234567890123"));
    EXPECT_EQ(v.Fields(QStringLiteral("VTOCAI")).toDate(), QDate(2026, 6, 30));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE NROINTERNO = ? AND "
                                      "TOTALML = 0"),
                       {QStringLiteral("000200000458")}),
              1);
    EXPECT_EQ(filas("CTACLITASAS"), 0) << "no rate lines without amounts";
    EXPECT_EQ(contador(), QStringLiteral("00000458"));

    ASSERT_FALSE(r.numeroControl.isEmpty());
    const Recordset c =
        LecturaDe(*ConexionGestion,
                  QStringLiteral("SELECT OPCION, COMPROBANTE, NUMERO, TOTALML FROM CONTROL"));
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.Texto(QStringLiteral("OPCION")), QStringLiteral("Facturacion Mayorista Cancelar"));
    EXPECT_EQ(c.Texto(QStringLiteral("COMPROBANTE")), QStringLiteral("000200000458"));
    EXPECT_EQ(c.Texto(QStringLiteral("NUMERO")), QStringLiteral("0000001"));
    EXPECT_EQ(c.Fields(QStringLiteral("TOTALML")).toDouble(), 0) << "the annulled voucher's total";
    // The mail may arrive after the cancel has returned, so the test runs the event loop until it
    // is in, for at most ten seconds, before it reads the text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !avisos.recibidos().isEmpty(); }, 10000));
    const QString texto = avisos.recibidos().first().value(QLatin1String("texto")).toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 0000001"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Importe Total: ") +
                               RutinasGenerales::FormateoNumero(0, 2).trimmed()))
        << texto.toStdString();
}

// A counter already past the annulled number stays; no CAI is asked of a letter B voucher, nor
// of a voucher issued before 2005 (the expiry is then its issue date).
TEST_P(Cancelacion, LaNumeracionNoBajaYElCaiSoloSePideDondeCorresponde)
{
    struct Caso
    {
        const char *nombre;
        const char *letra;
        QDate emision;
        const char *contadorAntes;
        const char *contadorDespues;
        int pedidosCai;
        QDate vencimiento;
    };
    // The printer answers 000200000458, branch 0002 and number 458. Against a counter of 500 the
    // higher one stays, against 400 it becomes 458. Letter B is left with no expiry at all, while
    // the voucher of 2004 gets its own issue date.
    const Caso casos[] = {
        {"a higher counter", "A", QDate(2026, 3, 10), "00000500", "00000500", 1,
         QDate(2026, 6, 30)},
        {"letter B", "B", QDate(2026, 3, 10), "00000400", "00000458", 0, QDate()},
        {"issued in 2004", "A", QDate(2004, 12, 31), "00000400", "00000458", 0,
         QDate(2004, 12, 31)},
    };
    for (const Caso &c : casos) {
        // The expiry is read below without a condition, so one voucher at most may be in the
        // table; the counters go too, because the next case may use the same key.
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        const QString clave = QStringLiteral("SI091FC0002") + QLatin1String(c.letra);
        filaTablas(clave, QLatin1String(c.contadorAntes));
        pedidos.clear();
        DatosPosteo d = factura();
        d.cliente.letra = QLatin1String(c.letra);
        d.cabecera.fechaEmision = c.emision;
        BuffersFiscales b;
        b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;
        ImpresoraGrabadora p;
        p.numero = QStringLiteral("000200000458");
        EXPECT_TRUE(CanceloComprobante(d, b, p.driver(), servicios()).registrado) << c.nombre;
        EXPECT_EQ(funcionTablas(clave).left(8), QLatin1String(c.contadorDespues)) << c.nombre;
        EXPECT_EQ(pedidos.size(), c.pedidosCai) << c.nombre;
        EXPECT_EQ(
            ValorDe(*ConexionGestion, QStringLiteral("SELECT VTOCAI FROM CTACLICOMP")).toDate(),
            c.vencimiento)
            << c.nombre;
    }
}

// A refused annulment leaves the voucher open on the printer, and the next Cancel annuls it.
TEST_P(Cancelacion,
       SinNumeroDeLaImpresoraOSinComprobanteAbiertoNoSeRegistraNadaYUnRechazoSeReintenta)
{
    struct Caso
    {
        const char *nombre;
        bool impresoraEnLaTerminal;
        DocumentoFiscal abierto;
        // The index of the driver call the printer refuses, -1 for none. With 0 the first order
        // fails and the next one is accepted, which is what the second Cancel relies on.
        int rechazada;
        const char *numero;
        const char *operaciones;
        bool anulado;
    };
    // Three outcomes are kept apart. An order accepted without a number, or on a delivery note,
    // annuls but records nothing; a refusal does neither and keeps the document open; with nothing
    // open or no fiscal printer on this terminal no order is sent.
    const Caso casos[] = {
        {"no number reported", true, DocumentoFiscal::Comprobante, -1, "", "C", true},
        {"annulment refused: still open, a second Cancel annuls", true,
         DocumentoFiscal::Comprobante, 0, "000200000458", "C", false},
        {"the delivery note annulled", true, DocumentoFiscal::Remito, -1, "000200000458", "C",
         true},
        {"nothing open", true, DocumentoFiscal::Ninguno, -1, "000200000458", "", false},
        {"no fiscal printer here", false, DocumentoFiscal::Comprobante, -1, "000200000458", "",
         false},
    };
    for (const Caso &c : casos) {
        ImpresoraFiscalTerminal = c.impresoraEnLaTerminal;
        DatosPosteo d = factura();
        d.comprobante.estadoDatosCabeza = 0;
        BuffersFiscales b;
        b.DocumentoFiscalAbierto = c.abierto;
        b.TextosImpresion[5] = QStringLiteral("resto");
        ImpresoraGrabadora p;
        p.rechazada = c.rechazada;
        p.numero = QLatin1String(c.numero);
        const ResultadoCancelacion r = CanceloComprobante(d, b, p.driver(), servicios());
        EXPECT_EQ(p.operaciones(), QLatin1String(c.operaciones)) << c.nombre;
        EXPECT_EQ(r.anulado, c.anulado) << c.nombre;
        EXPECT_FALSE(r.registrado) << c.nombre;
        const bool rechazada = c.impresoraEnLaTerminal && c.rechazada >= 0;
        EXPECT_EQ(r.sigueAbierto, rechazada) << c.nombre;
        EXPECT_EQ(b.DocumentoFiscalAbierto,
                  rechazada ? DocumentoFiscal::Comprobante : DocumentoFiscal::Ninguno)
            << c.nombre;
        if (c.abierto == DocumentoFiscal::Ninguno) {
            EXPECT_TRUE(b.TextosImpresion[5].isEmpty()) << c.nombre << ": buffers emptied";
        }
        EXPECT_EQ(filas("CTACLICOMP"), 0) << c.nombre;
        EXPECT_EQ(contador(), QStringLiteral("00000400")) << c.nombre;
        EXPECT_TRUE(pedidos.isEmpty()) << c.nombre;
        if (!rechazada)
            continue;
        // The same data, buffers and printer go through again: the open mark kept in b is what
        // makes the second press send another order.
        const ResultadoCancelacion otra = CanceloComprobante(d, b, p.driver(), servicios());
        EXPECT_EQ(p.operaciones(), QStringLiteral("CC")) << c.nombre << ": annulled again";
        EXPECT_TRUE(otra.anulado) << c.nombre;
        EXPECT_FALSE(otra.sigueAbierto) << c.nombre;
        EXPECT_TRUE(otra.registrado) << c.nombre;
        EXPECT_EQ(b.DocumentoFiscalAbierto, DocumentoFiscal::Ninguno) << c.nombre;
        EXPECT_EQ(filas("CTACLICOMP"), 1) << c.nombre;
        EXPECT_EQ(contador(), QStringLiteral("00000458")) << c.nombre;
        // This case is the one that records, and it sits in the middle of the table, so rows,
        // counter and requests go back to what the cases after it expect: nothing stored and 400.
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '00000400' WHERE CLAVE = "
                               "'SI091FC0002A'"));
        pedidos.clear();
    }
}

// The trace of an entry that reached a total, in the currency it was entered in; none for one
// that never did, nor for the reset after a posting.
TEST_P(Cancelacion, SoloUnaEntradaConTotalDejaRastroYAviso)
{
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4010116")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    struct Caso
    {
        const char *nombre;
        int estado;
        const char *origen;
        double totalML, totalME;
    };
    // The entered total is 242 and its equivalent 60.5. Entered in local currency, 242 goes to
    // TOTALML; entered in foreign currency the two change places, so 242 goes to TOTALME.
    const Caso casos[] = {{"never reached a total", 0, "L", 0, 0},
                          {"local", 2, "L", 242, 60.5},
                          {"foreign", 2, "E", 60.5, 242}};
    int avisosEsperados = 0;
    for (const Caso &c : casos) {
        ejecuto(QStringLiteral("DELETE FROM CONTROL"));
        DatosPosteo d = factura();
        d.comprobante.estadoDatosCabeza = c.estado;
        d.cabecera.monedaOrigen = QLatin1String(c.origen);
        const ResultadoCancelacion r = CanceloComprobante(d, buffers, impresora.driver(), {});
        EXPECT_TRUE(impresora.llamadas.isEmpty()) << c.nombre;
        if (c.estado != 2) {
            EXPECT_TRUE(r.numeroControl.isEmpty()) << c.nombre;
            EXPECT_EQ(filas("CONTROL"), 0) << c.nombre;
            continue;
        }
        ++avisosEsperados;
        const Recordset f =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT TOTALML, TOTALME FROM CONTROL"));
        ASSERT_EQ(f.RecordCount(), 1) << c.nombre;
        EXPECT_EQ(f.Fields(QStringLiteral("TOTALML")).toDouble(), c.totalML) << c.nombre;
        EXPECT_EQ(f.Fields(QStringLiteral("TOTALME")).toDouble(), c.totalME) << c.nombre;
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return avisos.recibidos().size() == avisosEsperados; }, 10000));
    for (const QJsonObject &m : avisos.recibidos())
        EXPECT_TRUE(m.value(QLatin1String("texto"))
                        .toString()
                        .contains(QStringLiteral("Importe Total: ") +
                                  RutinasGenerales::FormateoNumero(242, 2).trimmed()));
}

// The account rows of the annulled voucher stand or fall together, whatever the company's
// transaction switch says; the numbering rises either way, since the printer used the number.
TEST_P(Cancelacion, ElRegistroDelAnuladoEsUnaSolaTransaccion)
{
    // One full cancel with fresh data and buffers each time, because it is run twice: once whole,
    // to find where the ledger insert falls among the statements, and once with that statement
    // failing.
    const auto cancelo = [this] {
        DatosPosteo d = factura();
        d.comprobante.estadoDatosCabeza = 0;
        BuffersFiscales b;
        b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;
        ImpresoraGrabadora p;
        p.numero = QStringLiteral("000200000458");
        return CanceloComprobante(d, b, p.driver(), servicios());
    };
    // The blank after CTACLI in the text searched for matters: without it the insert into
    // CTACLICOMP would match as well, and the failure could hit the voucher instead of its ledger
    // row.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(cancelo().registrado); },
        QStringLiteral("INSERT INTO CTACLI "), 1);
    ASSERT_GT(lugar, 0);
    // With the company's switch off, the voucher row goes back thanks to a transaction the
    // recording opens regardless. The switch is put on again before the rows are counted.
    ConexionGestion->Transacciones = false;
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(cancelo().registrado);
        EXPECT_TRUE(falla.fallo());
    }
    ConexionGestion->Transacciones = true;
    EXPECT_EQ(filas("CTACLICOMP"), 0) << "the voucher went back with its ledger row";
    EXPECT_EQ(filas("CTACLI"), 0);
    EXPECT_EQ(contador(), QStringLiteral("00000458"));
}

TMOX_MOTORES_DE_PRUEBA(Cancelacion);

// The whole road on a serial line: the simulated printer refuses the third item, the voucher
// stays open, and Cancel annuls it there and records the number the printer reports; the
// delivery note of installation "HOLV" printed first keeps its own number.
class CancelacionEnLinea : public Cancelacion
{
protected:
    void SetUp() override
    {
        Cancelacion::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_impresora = std::make_unique<ImpresoraSimulada>(QStringLiteral("biblioteca"));
        ASSERT_FALSE(m_impresora->dispositivo().isEmpty()) << "the simulated printer did not start";
        // The driver is told COM2, and this entry leads that name to the device of the simulated
        // printer.
        Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM2"),
                                m_impresora->dispositivo());
        m_salida.Marca = QStringLiteral("HASAR");
        m_salida.Modelo = QStringLiteral("SMH/P-320F");
        m_salida.Puerto = QStringLiteral("COM2");
        m_salida.PuertoCOM = 2;
        m_salida.ManejadorFiscal = -1;
        m_salida.PuntoVenta = QStringLiteral("0002");
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped halfway, so the printer may not exist. The last
        // order goes out before the reset, while there is still something at the other end of the
        // line.
        if (m_impresora) {
            DriverFiscal(m_salida)(QStringLiteral("P"), buffers);
            m_impresora.reset();
        }
        qunsetenv("TMOX_REGISTRO");
        DatosGenerales.NMOD.clear();
        Cancelacion::TearDown();
    }
    QString mensajes() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t.join(QStringLiteral(" / "));
    }

    std::unique_ptr<ImpresoraSimulada> m_impresora;
    RegistroListado m_salida;
};

TEST_P(CancelacionEnLinea, ElTercerItemRechazadoDejaSoloCancelarQueLoAnula)
{
    DatosPosteo d = factura();
    FacturaDePrueba::Linea(d, 1, QStringLiteral("A1"), 1, 10);
    FacturaDePrueba::Linea(d, 2, QStringLiteral("A1"), 1, 20);
    // The simulated printer numbers from its own count, 46 for this invoice, so the counter starts
    // below it at 40 for the rise to be seen.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '00000040' WHERE CLAVE = 'SI091FC0002A'"));
    const ImpresoraFiscal driver = DriverFiscal(m_salida);
    ASSERT_TRUE(driver(QStringLiteral("S"), buffers)) << mensajes().toStdString();
    ASSERT_TRUE(m_impresora->ordeno(QStringLiteral("sinpapel 3")));
    EXPECT_FALSE(ImpresionNoConcomitante(d, buffers, driver));
    EXPECT_EQ(buffers.DocumentoFiscalAbierto, DocumentoFiscal::Comprobante);
    EXPECT_FALSE(mensajes().isEmpty()) << "the driver told why";

    const ResultadoCancelacion r = CanceloComprobante(d, buffers, driver, servicios());
    EXPECT_TRUE(r.anulado) << mensajes().toStdString();
    EXPECT_TRUE(r.registrado);
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
              QVariant(QStringLiteral("000200000046")))
        << "the number the opening reported";
    EXPECT_EQ(contador(), QStringLiteral("00000046"));
    // The printer takes the next voucher, once the next header prepares it: nothing was left
    // open.
    buffers.Limpio();
    ASSERT_TRUE(driver(QStringLiteral("S"), buffers)) << mensajes().toStdString();
    EXPECT_TRUE(ImpresionNoConcomitante(d, buffers, driver)) << mensajes().toStdString();
}

TEST_P(CancelacionEnLinea, ElRemitoDeHolvinTomaSuNumeroYLaFacturaElSuyo)
{
    DatosGenerales.NMOD = QStringLiteral("HOLV");
    DatosPosteo d = factura();
    d.lineas.FilasItems[0].TextoItem1 = QStringLiteral("Si");
    const ImpresoraFiscal driver = DriverFiscal(m_salida);
    ASSERT_TRUE(driver(QStringLiteral("S"), buffers)) << mensajes().toStdString();
    QString numeroRemito;
    // The note is printed before the invoice opens. The two number apart, 4 for the note and 46
    // for the invoice, and the note's number comes back in its own variable so that it can't be
    // taken for the invoice's.
    ASSERT_TRUE(HolvinImpresionRemito(d, buffers, driver, numeroRemito))
        << mensajes().toStdString();
    EXPECT_EQ(numeroRemito, QStringLiteral("000200000004"));
    ASSERT_TRUE(ImpresionNoConcomitante(d, buffers, driver)) << mensajes().toStdString();
    ASSERT_TRUE(driver(QLatin1String(kFiscalCierro), buffers)) << mensajes().toStdString();
    EXPECT_EQ(buffers.DatosFiscales[5], QStringLiteral("000200000046"));
}

// A fiscal voucher confirmed end to end on the line: opened with its items, closed with its
// totals under the number the printer gives, posted under that number with the counter raised;
// the press of Cancel after the posting finds nothing open and annuls nothing.
TEST_P(CancelacionEnLinea, UnComprobanteFiscalSeConfirmaYRegistraConElNumeroDeLaImpresora)
{
    DatosPosteo d = factura();
    d.cabecera.operacion = QStringLiteral("01");
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '00000040' WHERE CLAVE = 'SI091FC0002A'"));
    const ImpresoraFiscal driver = DriverFiscal(m_salida);
    ASSERT_TRUE(driver(QStringLiteral("S"), buffers)) << mensajes().toStdString();
    ServiciosImpresionFactura impresion;
    // Ties the printing services to this driver and these buffers, so it has to come before the
    // confirmation is built on them. The same buffers then tell the later Cancel that nothing is
    // open.
    ConImpresoraFiscal(impresion, buffers, driver);
    ConfirmacionFactura confirmacion(impresion, {});
    ASSERT_EQ(confirmacion.Confirmo(d), FinConfirmacion::Registrada) << mensajes().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000200000046")});
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
              QVariant(QStringLiteral("000200000046")));
    EXPECT_EQ(contador(), QStringLiteral("00000046"));
    EXPECT_EQ(buffers.DocumentoFiscalAbierto, DocumentoFiscal::Ninguno);
    EXPECT_EQ(filas("FACPENDIENTES"), 0);

    // What Cancel meets after a posting: an entry in state 0 with no rows, but with the buffers of
    // the voucher just confirmed.
    DatosPosteo reset = factura();
    reset.comprobante.estadoDatosCabeza = 0;
    reset.lineas = {};
    // The packets are counted before and after, which shows silence on the line itself; the flags
    // of the result alone would not tell whether an order went out and was refused.
    const int paquetes = int(m_impresora->paquetes().size());
    const ResultadoCancelacion r = CanceloComprobante(reset, buffers, driver, servicios());
    EXPECT_FALSE(r.anulado);
    EXPECT_FALSE(r.registrado);
    EXPECT_EQ(int(m_impresora->paquetes().size()), paquetes) << "nothing sent to the printer";
    EXPECT_EQ(filas("CTACLICOMP"), 1);
}

TMOX_MOTORES_DE_PRUEBA(CancelacionEnLinea);

} // namespace
