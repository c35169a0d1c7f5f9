// Posting a supplier voucher on each engine: the checks refuse what cannot be posted and send
// the focus where it must be corrected; the voucher, its ledger row, rates, perceptions, entry
// and audit are written in one transaction that a failure at any statement leaves unwritten,
// the voucher kept for another attempt; received items carry their prices and the articles'
// average cost is walked from the reception on.

#include "AvisosDePrueba.h"
#include "ComprobantePendiente.h"
#include "ComprobantesDePrueba.h"
#include "DatosGenerales.h"
#include "DialogosEnTransaccion.h"
#include "EliminacionProveedor.h"
#include "ImportesProveedor.h"
#include "IntegridadDePrueba.h"
#include "ItemsRecibidos.h"
#include "OtroPuesto.h"
#include "PosteoDePrueba.h"
#include "RutasDePrueba.h"
#include "SesionesDelServidor.h"
#include "SinCerrojosDePendientes.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace PruebasProveedores;
using Dialogos::Respuesta;

TEST_P(PosteoDeProveedor, AnInvoiceAndACreditNoteAppliedToItArePostedWithTheirRows)
{
    ASSERT_EQ(ControloComprobante(m_c, m_importes, m_asiento, QStringLiteral("T")), std::nullopt);
    EXPECT_EQ(m_c.NroReal(), QStringLiteral("000300001234")) << "zero-filled";
    DialogosPosteo d = numeros({QStringLiteral("000100000001")});
    d.PidoLeyenda = [](const QStringList &, int, const QString &) {
        return std::optional<QStringList>(
            {QStringLiteral("Materiales   "), QStringLiteral("  "), QStringLiteral("Obra 7")});
    };
    ASSERT_EQ(posteo(d), FinPosteo::Registrado);
    const QStringList v = tablas();
    EXPECT_EQ(v[0],
              QStringLiteral("000100000001|FA|000300001234|248|200|42|6|Materiales\r\nObra 7"));
    EXPECT_EQ(v[1], QStringLiteral("000100000001|FA|000000000000|FA|248|248"));
    EXPECT_EQ(v[2], QStringLiteral("1"));
    EXPECT_EQ(v[3], QStringLiteral("1"));
    EXPECT_EQ(v[4], QStringLiteral("2"));
    EXPECT_EQ(v[5], QStringLiteral("CP|N|0000010000100000001FA000000000000FA"));

    // A credit note of 50 applied to it: its own voucher, one application row without
    // balance, and the head's balance recomputed.
    m_c = factura();
    m_c.accion = QStringLiteral("A");
    m_c.codigo = QStringLiteral("NC");
    m_c.tipo.tipo = m_c.tipo.tipoOriginal = QStringLiteral("CP");
    m_c.tipo.signo = -1;
    m_c.nroReal = QStringLiteral("77");
    m_c.aplicado = QStringLiteral("000100000001");
    m_c.codigoAplicado = QStringLiteral("FA");
    m_importes = importes(50, 0, 0);
    m_asiento = asiento(50);
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000002")})), FinPosteo::Registrado);
    EXPECT_EQ(tablas()[1], QStringLiteral("000100000001|FA|000000000000|FA|248|198;"
                                          "000100000001|FA|000100000002|NC|50|0"));
    EXPECT_TRUE(finales.isEmpty());
}

// A payment typed here, paying whole at 11 a foreign invoice of 100 booked at 10, brings a
// debit note of 100: its question is asked before the posting opens its transaction, and the
// answer, carried in, decides whether the posting writes the note. A note that appears only
// once the posting runs (the company's note code set meanwhile) was asked about by nobody: the
// posting writes nothing and says so once it has let go its rows.
TEST_P(PosteoDeProveedor, APaymentsExchangeNoteIsAskedBeforeThePostingAndItsAnswerCarriedIn)
{
    DatosGenerales.SolicitaCnfOP = QStringLiteral("C");
    DatosGenerales.Suc8888OP = QStringLiteral("N");
    filaTablas(QStringLiteral("SI121DP"), QStringLiteral("Nota de Debito DP 1"));
    filaTablas(QStringLiteral("SI121PG"), QStringLiteral("Pago           OP"));
    filaTablas(QStringLiteral("SI091DP0001A"), QStringLiteral("00000000"));
    const struct
    {
        const char *factura, *pago;
        std::optional<Respuesta> respuesta; // none: the note's code set during the posting
        QStringList notas;
    } casos[] = {{"000100000021", "000100000031", Respuesta::Si, {QStringLiteral("100")}},
                 {"000100000022", "000100000032", Respuesta::No, {}},
                 {"000100000023", "000100000033", std::nullopt, {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.factura);
        const QString pagada = QString::fromLatin1(c.factura);
        ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,MONEDAORIG,TOTALML,SALDOML,TOTALME,SALDOME,"
                               "SIGNO,SIGNOSALDO,NROREAL,LETRA,FECEMISION,FECCONTAB) VALUES "
                               "('0000010','%1','FA','000000000000','FA','%1','E',1000,1000,100,"
                               "100,1,1,'%1','A','2026-12-01','2026-12-01')")
                    .arg(pagada));
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,"
                               "MONEDAORIG,TOTALML,TOTALME,SIGNO,SIGNOSALDO,LETRA) VALUES "
                               "('0000010','%1','FA','%1','E',1000,100,1,1,'A')")
                    .arg(pagada));
        DatosGenerales.NDOExt = c.respuesta ? QStringLiteral("DP") : QString();
        if (!c.respuesta)
            ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
                if (s.startsWith(QLatin1String("INSERT INTO CTAPROCOMP")))
                    DatosGenerales.NDOExt = QStringLiteral("DP");
                return std::nullopt;
            });
        else
            dialogos.respondo(*c.respuesta);
        m_c = factura();
        m_c.accion = QStringLiteral("A");
        m_c.codigo = QStringLiteral("PG");
        m_c.tipo.tipo = m_c.tipo.tipoOriginal = QStringLiteral("OP");
        m_c.tipo.signo = -1;
        m_c.nroReal = QString::fromLatin1(c.pago).right(8);
        m_c.aplicado = pagada;
        m_c.codigoAplicado = QStringLiteral("FA");
        m_c.monedaOrigen = QStringLiteral("E");
        m_importes = importes(1100, 0, 0);
        m_importes.me[kTotal] = 100;
        m_importes.cotizacion = 11;
        m_asiento = asiento(1100);
        {
            DialogosEnTransaccion vigia(dialogos);
            EXPECT_EQ(posteo(numeros({QString::fromLatin1(c.pago)})),
                      c.respuesta ? FinPosteo::Registrado : FinPosteo::Detenido);
            EXPECT_FALSE(vigia.enTransaccion.contains(true));
        }
        ConexionGestion->setInterceptor({});
        QStringList dichos;
        for (const auto &m : dialogos.mostrados())
            dichos << m.texto;
        EXPECT_EQ(dichos.filter(QStringLiteral("Desea generar la Diferencia de Cambio")).size(),
                  c.respuesta ? 1 : 0)
            << dichos.join(u'|').toStdString();
        EXPECT_EQ(dichos.contains(QStringLiteral("La diferencia de cambio del comprobante "
                                                 "aplicado cambió mientras se grababa: acepte "
                                                 "otra vez.")),
                  !c.respuesta);
        EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML FROM CTAPRO WHERE CABEZA='%1' AND "
                                       "CODAPLICAD='DP'")
                            .arg(pagada)),
                  c.notas);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE NROINTERNO='%1'")
                            .arg(QLatin1String(c.pago))),
                  QStringList{c.respuesta ? QStringLiteral("1") : QStringLiteral("0")});
        dialogos.olvido();
    }
}

// A pending row that cannot be owned (its lock file cannot be made) is told before the number
// is taken, never while the counter row is locked: nothing is raised or posted.
TEST_P(PosteoDeProveedor, APendingRowThatCannotBeOwnedIsToldBeforeTheCounterIsLocked)
{
    {
        SinCerrojosDePendientes sinCerrojos;
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Detenido);
        ASSERT_FALSE(vigia.enTransaccion.isEmpty());
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(
        dialogos.mostrados()[0].texto.startsWith(QLatin1String("No se puede crear el archivo")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});
    // With its lock file made, the next Accept takes the number and posts.
    EXPECT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000001")});
}

// A modification rewrites the voucher in place and audits what changed; a new accounting
// date goes to each ledger row of the voucher, an untouched one leaves them alone.
TEST_P(PosteoDeProveedor, AModificationRewritesTheVoucherAndCarriesANewAccountingDate)
{
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    const QString fechas =
        QStringLiteral("SELECT FECCONTAB FROM CTAPRO WHERE PROVEEDOR='0000010' ORDER BY APLICADO");
    m_c.accion = QStringLiteral("M");
    m_c.referencia = QStringLiteral("Corregida");
    m_pedidos = 0;
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(m_pedidos, 0) << "a modification keeps its number";
    EXPECT_EQ(filas(fechas), QStringList{QStringLiteral("2026-12-10")});
    EXPECT_EQ(filas(QStringLiteral("SELECT REFERENCIA FROM CTAPROCOMP")),
              QStringList{QStringLiteral("Corregida")});

    m_c.contable = QDate(2026, 12, 15);
    m_c.fechaContableCambiada = true;
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(filas(fechas), QStringList{QStringLiteral("2026-12-15")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")),
              QStringList{QStringLiteral("1")});
    const QStringList auditoria =
        filas(QStringLiteral("SELECT OPERACION FROM AUDITA ORDER BY SECUENCIA"));
    ASSERT_FALSE(auditoria.isEmpty());
    EXPECT_EQ(auditoria.first(), QStringLiteral("N"));
    EXPECT_EQ(auditoria.last(), QStringLiteral("M"));
}

// A modification saved against the voucher as it was opened: a change another workstation made
// since stops it with the concurrent-change notice and keeps the other's value.
TEST_P(PosteoDeProveedor, AModificationRefusesWhatAnotherWorkstationChangedSinceItWasOpened)
{
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    ClsCtaprocomp abierto;
    abierto.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(abierto.Leer(m_c.proveedor, m_c.Interno(), m_c.codigo, true));
    m_c.accion = QStringLiteral("M");
    m_c.comprobanteLeido = abierto.LoConocido();
    m_c.referencia = QStringLiteral("Corregida");
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET REFERENCIA='De otro puesto'"));
    dialogos.olvido();
    EXPECT_EQ(posteo(numeros({})), FinPosteo::Ajeno)
        << "told apart, for the window to read it again";
    QStringList textos;
    for (const auto &m : dialogos.mostrados())
        textos << m.texto;
    const QString mostrado = textos.join(QLatin1Char('|'));
    EXPECT_TRUE(mostrado.contains(QStringLiteral("cambiados por otra terminal")))
        << mostrado.toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT REFERENCIA FROM CTAPROCOMP")),
              QStringList{QStringLiteral("De otro puesto")});

    // Opened again, the same modification is saved.
    ASSERT_TRUE(abierto.Leer(m_c.proveedor, m_c.Interno(), m_c.codigo, true));
    m_c.comprobanteLeido = abierto.LoConocido();
    EXPECT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(filas(QStringLiteral("SELECT REFERENCIA FROM CTAPROCOMP")),
              QStringList{QStringLiteral("Corregida")});
}

// Every statement of the posting fails in turn: nothing stays written, the voucher is kept as
// typed, and the next Accept posts it.
TEST_P(PosteoDeProveedor, AFailureAtAnyWriteLeavesNothingAndKeepsTheVoucherForARetry)
{
    m_c.caiProveedor.clear();
    m_c.vencimientoCaiProveedor = {};
    const QStringList antes = tablas();
    const ComprobanteProveedor tecleado = m_c;
    // The statements of a posting, recorded inside a transaction that is then rolled back; a
    // read that fails ends the program, so only the writes are refused in turn.
    QStringList sentencias;
    {
        Transaccion ensayo(*ConexionGestion);
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
        sentencias = registro.sentencias();
    }
    ASSERT_EQ(tablas(), antes);
    int fallidas = 0;
    for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
        const QString &sentencia = sentencias[enesima - 1];
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
            sentencia.contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(sentencia.toStdString());
        m_c = tecleado;
        FinPosteo fin = FinPosteo::Registrado;
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            fin = posteo(numeros({QStringLiteral("000100000001")}));
        }
        ++fallidas;
        EXPECT_EQ(fin, FinPosteo::Detenido);
        EXPECT_EQ(tablas(), antes);
        EXPECT_EQ(m_c.proveedor, QStringLiteral("0000010"));
        EXPECT_EQ(m_importes.ml[kTotal], 248);
    }
    EXPECT_TRUE(finales.isEmpty());
    // The voucher kept posts at the next Accept with the number it was given.
    EXPECT_EQ(m_c.Interno(), QStringLiteral("000100000001"));
    m_pedidos = 0;
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(m_pedidos, 0) << "no second number is taken";
    EXPECT_GT(fallidas, 7) << "voucher, ledger, rates, perceptions, supplier, entry";
    const QStringList v = tablas();
    EXPECT_EQ(v[1], QStringLiteral("000100000001|FA|000000000000|FA|248|248"));
    EXPECT_EQ(v[6], QStringLiteral("12345678901234|2027-06-30"))
        << "a supplier without an authorisation code takes the voucher's";
}

TEST_P(PosteoDeProveedor, ACancelledNumberPostsNothingAndAUsedNumberIsAskedAgain)
{
    const QStringList antes = tablas();
    EXPECT_EQ(posteo(numeros({})), FinPosteo::Detenido);
    EXPECT_EQ(tablas(), antes);
    DialogosPosteo sinLeyenda = numeros({QStringLiteral("000100000001")});
    sinLeyenda.PidoLeyenda = [](const QStringList &, int, const QString &) {
        return std::optional<QStringList>();
    };
    EXPECT_EQ(posteo(sinLeyenda), FinPosteo::Detenido);
    EXPECT_EQ(tablas(), antes);

    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    m_c.nroReal = QStringLiteral("1235");
    m_pedidos = 0;
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001"), QStringLiteral("000100000002")})),
              FinPosteo::Registrado);
    EXPECT_EQ(m_pedidos, 2) << "the number in use is refused and asked again";
    EXPECT_EQ(m_c.Interno(), QStringLiteral("000100000002"));
}

// The checks with their message and the field they send the user to.
TEST_P(PosteoDeProveedor, TheChecksRefuseWithTheirMessageAndField)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(ComprobanteProveedor &, ImportesProveedor &)> cambio;
        std::optional<ParadaProveedor> parada;
        const char *mensaje; // beginning of the last message, "" for none
    };
    const auto ficha0 = [](const char *campo) {
        return std::optional<ParadaProveedor>(ParadaProveedor{0, QString::fromLatin1(campo)});
    };
    const Caso casos[] = {
        {"difference of exactly 1 passes",
         [](auto &, auto &m) {
             m.cotizacion = 10;
             m.me[kTotal] = 23.8;
         },
         std::nullopt, ""},
        {"difference of 1.01 asks, No goes to recalculate",
         [](auto &, auto &m) {
             m.cotizacion = 10;
             m.me[kTotal] = 23.79;
         },
         ParadaProveedor{2, QStringLiteral("CMDRecalculoME")}, "El Total del Comprobate"},
        {"rate 0 and a foreign total", [](auto &, auto &m) { m.me[kTotal] = 1; },
         ParadaProveedor{2, QStringLiteral("TDBTasasME")}, "Los Importes en Moneda Extranjera"},
        {"accounting before issue", [](auto &c, auto &) { c.contable = c.emision.addDays(-1); },
         ficha0("TXTFecContabilizacion"), "La Fecha de Contabilización es menor"},
        {"accounting date outside the suppliers' date control",
         [this](auto &, auto &) {
             filaTablas(QStringLiteral("SI00151"), QStringLiteral("  2027010120271231"));
         },
         ficha0("TXTFecContabilizacion"), "La fecha de emisión no se encuentra dentro"},
        {"installation PELN: the reference names no contract",
         [](auto &c, auto &) {
             DatosGenerales.NMOD = QStringLiteral("PELN");
             c.referencia = QStringLiteral("C-99");
         },
         ficha0("TXTReferencia"), "No se encontró el Contrato C-99."},
        {"installation GUXO: a film without its numbering",
         [](auto &c, auto &) {
             DatosGenerales.NMOD = QStringLiteral("GUXO");
             c.obra = QStringLiteral("peli0001");
         },
         ParadaProveedor{}, "No existe numeración predefinida para la película PELI0001"},
        {"letter M reminds of the income-tax regime, Cancel goes there",
         [](auto &c, auto &) { c.letra = QStringLiteral("M"); },
         ParadaProveedor{3, QStringLiteral("COMCodRetGan")}, "Recuerde que el Código"},
        {"a modification may",
         [](auto &c, auto &) {
             c.accion = QStringLiteral("M");
             c.contable = c.emision.addDays(-1);
         },
         std::nullopt, ""},
        {"supplier disabled", [](auto &c, auto &) { c.inhabilitado = c.contable.addDays(-1); },
         ficha0("TXTFecContabilizacion"), "Proveedor Inhabilitado"},
        {"due before issue", [](auto &c, auto &) { c.vencimiento = c.emision.addDays(-1); },
         ficha0("TXTFecVencimiento"), "La Fecha de Vencimiento es Menor"},
        {"credit note of settlement",
         [](auto &c, auto &) {
             c.tipo.tipo = QStringLiteral("CP");
             c.fiscal = QStringLiteral("L");
         },
         ficha0("COMFiscal"), "Las Notas de Crédito NO"},
        {"pre-printed 31/12/2003 needs no CAI",
         [](auto &c, auto &) {
             c.cai.clear();
             c.contable = c.emision = QDate(2003, 12, 31);
             c.vencimiento = {};
         },
         std::nullopt, ""},
        {"pre-printed 01/01/2004 does",
         [](auto &c, auto &) {
             c.cai.clear();
             c.contable = c.emision = QDate(2004, 1, 1);
             c.vencimiento = {};
         },
         ficha0("TXTCAI"), "No se ha ingresado el CAI/CAE."},
        {"electronic 31/12/2004 needs none",
         [](auto &c, auto &) {
             c.cai.clear();
             c.fiscal = QStringLiteral("E");
             c.vencimientoCAI = {};
             c.contable = c.emision = QDate(2004, 12, 31);
             c.vencimiento = {};
         },
         std::nullopt, ""},
        {"electronic 2005 does",
         [](auto &c, auto &) {
             c.cai.clear();
             c.fiscal = QStringLiteral("C");
             c.contable = c.emision = QDate(2005, 1, 1);
             c.vencimiento = {};
         },
         ficha0("TXTCAI"), "No se ha ingresado el CAI/CAE."},
        {"Paraguay stamped 2006 needs none",
         [](auto &c, auto &) {
             DatosGenerales.PAIS = QStringLiteral("P");
             c.cai.clear();
             c.fiscal = QStringLiteral("F");
             c.contable = c.emision = QDate(2006, 12, 31);
             c.vencimiento = {};
         },
         std::nullopt, ""},
        {"Paraguay stamped 2007 does",
         [](auto &c, auto &) {
             DatosGenerales.PAIS = QStringLiteral("P");
             c.cai.clear();
             c.fiscal = QStringLiteral("F");
             c.contable = c.emision = QDate(2007, 1, 1);
             c.vencimiento = {};
         },
         ficha0("TXTCAI"), "No se ha ingresado el Nº de Timbrado."},
        {"CAI due date differs, barred",
         [](auto &c, auto &) {
             c.vencimientoCAI = QDate(2027, 7, 31);
             c.bloqueos = QString(18, QLatin1Char(' ')) + QStringLiteral("S");
         },
         ficha0("TXTVTOCAI"), "La fecha de vencimiento del CAI/CAE es distinta"},
        {"operation offered and not chosen", [](auto &c, auto &) { c.conOperacion = true; },
         ficha0("COMOperacion"), ""},
        {"no income-tax regime", [](auto &c, auto &) { c.conRetenciones = true; },
         ParadaProveedor{3, QStringLiteral("COMCodRetGan")}, "Falta ingresar el Código"},
        {"services base asked, No",
         [](auto &c, auto &) {
             c.conRetenciones = true;
             c.retencionGanancias = QStringLiteral("1");
             c.retieneServicios = QStringLiteral("S");
         },
         ParadaProveedor{3, QStringLiteral("TXTOtrasRet(0)")}, "No se ha ingresado la Base"},
        {"a cleaning base needs its percentage, subject or not",
         [](auto &c, auto &m) {
             c.conRetenciones = true;
             c.retencionGanancias = QStringLiteral("1");
             m.basesRetencion[2] = 100;
         },
         ParadaProveedor{3, QStringLiteral("TXTPorcRet(2)")},
         "Falta ingresar el Porcentaje para la Retención de Limpieza."},
        {"an import without dispatch",
         [](auto &c, auto &) {
             c.conDespacho = true;
             c.letra = QStringLiteral("E");
         },
         ParadaProveedor{5, QStringLiteral("TXTDespacho")}, "No se ha ingresado información"},
        {"a dispatch without its customs office",
         [](auto &c, auto &) {
             c.conDespacho = true;
             c.letra = QStringLiteral("E");
             c.despacho = QStringLiteral("26001IC04000123A");
             c.origen = QStringLiteral("01");
         },
         ParadaProveedor{5, QStringLiteral("COMAduana")}, ""},
        {"number of zeros", [](auto &c, auto &) { c.nroReal = QStringLiteral("00000000"); },
         ficha0("TXTNroReal"), "El Número de Comprobante es erroneo."},
        {"a short number is zero-filled", [](auto &c, auto &) { c.nroReal = QStringLiteral("5"); },
         std::nullopt, ""},
        // A format without copy rows would leave the voucher numbered with nothing printed.
        {"a print format without copy rows",
         [](auto &c, auto &) { c.tipo.formato = QStringLiteral("3"); },
         ParadaProveedor{-1, QStringLiteral("COMCodMov")},
         "El código FA se imprime con el formato 3, que no tiene copias"},
        {"a print format without copy rows whose entry sheet prints",
         [this](auto &c, auto &) {
             c.tipo.formato = QStringLiteral("3");
             c.tipo.opcionAsiento = QStringLiteral("P");
             filaTablas(QStringLiteral("SI141IM31"), QStringLiteral("Asiento"));
         },
         std::nullopt, ""},
        {"a print format without copy rows, the voucher numbered already",
         [](auto &c, auto &) {
             c.tipo.formato = QStringLiteral("3");
             c.numeroS = QStringLiteral("0001");
             c.numero = QStringLiteral("00000007");
         },
         std::nullopt, ""},
        {"a print format with its copy rows",
         [this](auto &c, auto &) {
             c.tipo.formato = QStringLiteral("3");
             filaTablas(QStringLiteral("SI141FP31"),
                        funcionTablas({{1, "Original"}, {16, "S"}, {23, "1"}, {24, "1"}}));
         },
         std::nullopt, ""},
        // A supplier voucher mails nothing and prints only its valued copies: a copy marked for
        // mail, or one that prints no amounts, leaves it with nothing printed.
        {"a print format whose only copy goes by mail",
         [this](auto &c, auto &) {
             c.tipo.formato = QStringLiteral("3");
             filaTablas(QStringLiteral("SI141FP31"),
                        funcionTablas({{1, "Original"}, {16, "S"}, {23, "1"}, {71, "S"}}));
         },
         ParadaProveedor{-1, QStringLiteral("COMCodMov")},
         "El código FA se imprime con el formato 3, cuyas copias no tienen cantidad de copias ni "
         "formato para la letra A"},
        {"a print format whose only copy prints no amounts",
         [this](auto &c, auto &) {
             c.tipo.formato = QStringLiteral("3");
             filaTablas(QStringLiteral("SI141FP31"),
                        funcionTablas({{1, "Original"}, {16, "N"}, {23, "1"}, {24, "1"}}));
         },
         ParadaProveedor{-1, QStringLiteral("COMCodMov")},
         "El código FA se imprime con el formato 3, cuyas copias no tienen cantidad de copias ni "
         "formato para la letra A"},
    };
    // The format the copies print through holds an entry.
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A1513  "));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ComprobanteProveedor c = factura();
        ImportesProveedor m = m_importes;
        caso.cambio(c, m);
        dialogos.olvido();
        dialogos.respondo(Respuesta::No);
        EXPECT_EQ(ControloComprobante(c, m, m_asiento, QStringLiteral("T")), caso.parada);
        if (*caso.mensaje) {
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_TRUE(
                dialogos.mostrados().last().texto.startsWith(QString::fromUtf8(caso.mensaje)))
                << dialogos.mostrados().last().texto.toStdString();
        }
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00151'"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
    }

    // A duplicate of the supplier's own number is refused on its branch box.
    ASSERT_EQ(ControloComprobante(m_c, m_importes, m_asiento, QStringLiteral("T")), std::nullopt);
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    ComprobanteProveedor c = factura();
    EXPECT_EQ(ControloComprobante(c, m_importes, m_asiento, QStringLiteral("T")),
              ficha0("TXTNroRealS"));
}

TEST_P(PosteoDeProveedor, TheItemsReceivedAreInvoicedAndTheAverageCostWalkedFromThem)
{
    filaTablas(QStringLiteral("SI121RE"), QString(22, QLatin1Char(' ')) + QStringLiteral("SS"));
    filaTablas(QStringLiteral("SI121SA"), QString(22, QLatin1Char(' ')) + QStringLiteral("NN"));
    for (const char *s :
         {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO) VALUES ('ART1','Tornillo','N')",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) VALUES "
          "('ART1','01',' ',' ',15)",
          // 10 units at 100 before the reception.
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
          "SIGNO,GRAVT1ML,PPPML,PUCML) VALUES ('2026-11-01','RE','000100000009','R','001',"
          "'ART1','E',10,1,1000,100,0)",
          "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) VALUES "
          "('2026-12-01','RE','000100000010','R','0000010')",
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
          "SIGNO,GRAVT1ML) VALUES ('2026-12-01','RE','000100000010','R','001','ART1','E',10,"
          "1,0)",
          // 5 units out afterwards, of a code that updates nothing.
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
          "SIGNO,GRAVT1ML) VALUES ('2026-12-05','SA','000100000011','R','001','ART1','S',5,"
          "-1,500)"})
        ejecuto(QString::fromLatin1(s));
    m_items.push_back(recibido(QStringLiteral("000100000010"), QDate(2026, 12, 1), 130));
    m_actualiza = true;
    m_c.tipo.mercaderia = QStringLiteral("E");
    m_c.remito = QStringLiteral("00000000");
    m_importes = importes(1300, 273, 0);
    m_asiento = asiento(1573);
    // Items of another month than the accounting date's are asked about; No leaves them.
    ComprobanteProveedor otroAnio = m_c;
    otroAnio.contable = QDate(2027, 1, 5);
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ConfirmoRecepciones(otroAnio, m_items, true, QStringLiteral("T")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("El mes de la fecha de los ítems recibidos")));
    dialogos.olvido();
    otroAnio.contable = QDate(2025, 12, 1);
    dialogos.respondo(Respuesta::Si);
    EXPECT_TRUE(ConfirmoRecepciones(otroAnio, m_items, true, QStringLiteral("T")))
        << "December of another year is another month";
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    otroAnio.contable = QDate(2026, 12, 20);
    EXPECT_TRUE(ConfirmoRecepciones(otroAnio, m_items, true, QStringLiteral("T")));
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "the same month asks nothing";
    ASSERT_EQ(ControloComprobante(m_c, m_importes, m_asiento, QStringLiteral("T")), std::nullopt);
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    EXPECT_EQ(filas(QStringLiteral("SELECT FECEMISION,FACTURA,GRAVT1ML,PPPML,PUCML FROM ITITEMS "
                                   "WHERE ARTICULO='ART1' ORDER BY FECEMISION")),
              (QStringList{QStringLiteral("2026-11-01||1000|100|0"),
                           QStringLiteral("2026-12-01|000300001234|1300|115|130"),
                           QStringLiteral("2026-12-05||500|115|130")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT PPPML,FECULTCPA,CANTULTCPA,PRULTCPAML FROM ARTICULO "
                                   "WHERE NUMERO='ART1'")),
              QStringList{QStringLiteral("115|2026-12-01|10|130")});
}

// An item whose code is written in another case than its article's finds the article as the
// database does: its fixed internal tax takes the invoiced line's, per unit.
TEST_P(PosteoDeProveedor, AnItemCodedInAnotherCaseCarriesItsArticlesFixedInternalTax)
{
    for (const char *s :
         {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO,INTERNOVALOR) VALUES ('ART1',"
          "'Tornillo','S',0)",
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
          "SIGNO,GRAVT1ML) VALUES ('2026-12-01','RE','000100000010','R','001','ART1','E',10,1,"
          "0)"})
        ejecuto(QString::fromLatin1(s));
    ItemRecibido r;
    r.item->setFECEMISION(QDate(2026, 12, 1));
    r.item->setCODMOV(QStringLiteral("RE"));
    r.item->setNROCOMP(QStringLiteral("000100000010"));
    r.item->setLETRA(QStringLiteral("R"));
    r.item->setITEM(QStringLiteral("001"));
    r.item->setARTICULO(QStringLiteral("art1"));
    r.item->setUNIDADES(10);
    r.item->setImporte(QStringLiteral("GRAVT1ML"), 200);
    r.item->setImporte(QStringLiteral("IMPINTML"), 50);
    r.seleccionado = true;
    m_items.push_back(std::move(r));
    m_actualiza = true;
    m_c.tipo.mercaderia = QStringLiteral("E");
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    EXPECT_EQ(filas(QStringLiteral("SELECT INTERNOVALOR FROM ARTICULO")),
              QStringList{QStringLiteral("5")});
}

// Installation DAVR invoices the received units as typed: the reception's line takes them, and
// its deposit's stock moves from the units received to the units invoiced.
TEST_P(PosteoDeProveedor, UnderDAVRTheReceptionsStockTakesTheInvoicedUnits)
{
    DatosGenerales.NMOD = QStringLiteral("DAVR");
    const auto restauro = qScopeGuard([] { DatosGenerales.NMOD.clear(); });
    for (const char *s :
         {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO) VALUES ('ART1','Tornillo','N')",
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,REGISTRO,"
          "UNIDADES,SIGNO,GRAVT1ML) VALUES ('2026-12-01','RE','000100000010','R','001','ART1',"
          "'E','01',10,1,0)",
          "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) VALUES ('ART1','01',"
          "'0','0',10)"})
        ejecuto(QString::fromLatin1(s));
    m_items.push_back(recibido(QStringLiteral("000100000010"), QDate(2026, 12, 1), 25));
    m_items.front().item->setUNIDADES(8);
    m_actualiza = true;
    m_c.tipo.mercaderia = QStringLiteral("E");
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    EXPECT_EQ(filas(QStringLiteral("SELECT UNIDADES,FACTURA FROM ITITEMS")),
              QStringList{QStringLiteral("8|") + m_c.NroReal()});
    EXPECT_EQ(filas(QStringLiteral("SELECT DEPOSITO,UNIDADES FROM STOCK WHERE ARTICULO='ART1'")),
              QStringList{QStringLiteral("01|8")});
}

// A reception line that another workstation deleted or invoiced between its listing and the
// Accept stops the posting as another workstation's change, in every installation: nothing is
// posted, the stock stays, the number is kept and the user is told once the transaction has let
// go. A line still as it was listed, invoiced already or not, or one that carries this very
// voucher, is invoiced.
TEST_P(PosteoDeProveedor, AReceptionLineChangedByAnotherWorkstationSinceItWasListedStopsIt)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const auto restauro = qScopeGuard([] { DatosGenerales.NMOD.clear(); });
    for (const char *s :
         {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO) VALUES ('ART1','Tornillo','N')",
          "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROREMITO) VALUES "
          "('2026-12-01','RE','000100000010','R','0000010','00010010')"})
        ejecuto(QString::fromLatin1(s));
    const QString propia = QStringLiteral("propia");
    struct Caso
    {
        const char *nombre, *instalacion, *remito, *facturaListada;
        // What the other workstation does after the listing; "propia" stands for this
        // voucher's own number.
        const char *otroHace, *otraFactura;
        FinPosteo fin;
    } const casos[] = {
        {"deleted", "", "", "", "DELETE FROM ITITEMS", "", FinPosteo::Ajeno},
        {"invoiced", "", "", "", "UPDATE ITITEMS SET FACTURA=?", "000300009999", FinPosteo::Ajeno},
        {"deleted, DAVR", "DAVR", "", "", "DELETE FROM ITITEMS", "", FinPosteo::Ajeno},
        {"invoiced, DAVR", "DAVR", "", "", "UPDATE ITITEMS SET FACTURA=?", "000300009999",
         FinPosteo::Ajeno},
        {"deleted, QELM", "QELM", "", "", "DELETE FROM ITITEMS", "", FinPosteo::Ajeno},
        {"invoiced, QELM", "QELM", "", "", "UPDATE ITITEMS SET FACTURA=?", "000300009999",
         FinPosteo::Ajeno},
        {"invoiced again from its typed reception", "", "00010010", "000300000555", "", "",
         FinPosteo::Registrado},
        {"invoiced again from its typed reception, QELM", "QELM", "00010010", "000300000555", "",
         "", FinPosteo::Registrado},
        {"already carrying this voucher, DAVR", "DAVR", "", "", "UPDATE ITITEMS SET FACTURA=?",
         "propia", FinPosteo::Registrado},
    };
    int numero = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosGenerales.NMOD = QString::fromLatin1(caso.instalacion);
        const bool davr = DatosGenerales.NMOD == QLatin1String("DAVR");
        ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
        ejecuto(QStringLiteral("DELETE FROM STOCK"));
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,ES,REGISTRO,UNIDADES,SIGNO,GRAVT1ML,FACTURA) VALUES "
                               "('2026-12-01','RE','000100000010','R','001','ART1','E','01',10,"
                               "1,0,'%1')")
                    .arg(QLatin1String(caso.facturaListada)));
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                               "VALUES ('ART1','01','0','0',10)"));
        m_c = factura();
        m_c.tipo.mercaderia = QStringLiteral("E");
        m_c.remito = QString::fromLatin1(caso.remito);
        m_actualiza = true;
        m_items = LeoItemsRecibidos(m_c.proveedor, QStringLiteral("RE"), m_c.remito,
                                    QStringLiteral("L"), 1);
        ASSERT_EQ(m_items.size(), 1U);
        m_items.front().seleccionado = true;
        m_items.front().item->setUNIDADES(8);
        m_items.front().item->setImporte(QStringLiteral("GRAVT1ML"), 200);
        const QString otraFactura = QLatin1String(caso.otraFactura) == propia
                                        ? m_c.NroReal()
                                        : QString::fromLatin1(caso.otraFactura);
        if (*caso.otroHace) {
            QVariantList valores;
            if (!otraFactura.isEmpty())
                valores << otraFactura;
            EXPECT_TRUE(otro.conexion().Execute(QString::fromLatin1(caso.otroHace), valores));
        }
        const QString interno = QStringLiteral("00010000000%1").arg(++numero);
        const QString suyos =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PROVEEDOR='0000010' AND %2='") + interno +
            QLatin1Char('\'');
        dialogos.olvido();
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(posteo(numeros({interno})), caso.fin);
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
        EXPECT_TRUE(finales.isEmpty());
        const QStringList linea = filas(QStringLiteral("SELECT UNIDADES,FACTURA FROM ITITEMS"));
        const QStringList stock =
            filas(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO='ART1'"));
        if (caso.fin == FinPosteo::Registrado) {
            EXPECT_EQ(filas(suyos.arg(QStringLiteral("CTAPROCOMP"), QStringLiteral("NROINTERNO"))),
                      QStringList{QStringLiteral("1")});
            EXPECT_EQ(linea, QStringList{QString::number(davr ? 8 : 10) + QLatin1Char('|') +
                                         m_c.NroReal()});
            EXPECT_EQ(stock, QStringList{QString::number(davr ? 8 : 10)});
            continue;
        }
        EXPECT_EQ(filas(suyos.arg(QStringLiteral("CTAPROCOMP"), QStringLiteral("NROINTERNO"))),
                  QStringList{QStringLiteral("0")});
        EXPECT_EQ(filas(suyos.arg(QStringLiteral("CTAPRO"), QStringLiteral("CABEZA"))),
                  QStringList{QStringLiteral("0")});
        EXPECT_EQ(linea, otraFactura.isEmpty() ? QStringList{}
                                               : QStringList{QStringLiteral("10|") + otraFactura})
            << "the other workstation's change stands";
        EXPECT_EQ(stock, QStringList{QStringLiteral("10")});
        EXPECT_TRUE(m_c.pendiente) << "the number is kept for the next Accept";
        EXPECT_EQ(m_c.Interno(), interno);
        QStringList textos;
        for (const auto &m : dialogos.mostrados())
            textos << m.texto;
        EXPECT_TRUE(textos.join(u'|').contains(QStringLiteral("cambiados por otra terminal")))
            << textos.join(u'|').toStdString();
        if (m_c.pendiente) {
            ASSERT_TRUE(DevuelvoNumero(m_c, QStringLiteral("T")));
        }
    }
}

// The number taken for a new voucher is held by a pending row from the numbering to the posting:
// a failed posting keeps it for the next Accept, the posting deletes it; a voucher abandoned, or
// left by a window that is gone, gives its number back to the counter that still holds it.
TEST_P(PosteoDeProveedor, ANumberTakenIsHeldUntilPostedOrGivenBack)
{
    const QString pendientes =
        QStringLiteral("SELECT ORIGEN,CLAVE,NUMERO,CODIGO,ESTADO FROM FACPENDIENTES");
    const QString contador =
        QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE CLAVE='SI091FA0001A'");
    // The numbering dialog raised the counter to the number it gave.
    filaTablas(QStringLiteral("SI091FA0001A"), QStringLiteral("00000001"));
    const ComprobanteProveedor tecleado = m_c;
    // A posting the database refuses at the voucher's row.
    const auto posteoQueFalla = [this](const QString &numero) {
        ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
            if (s.startsWith(QLatin1String("INSERT INTO CTAPROCOMP")))
                return QSqlError(QStringLiteral("refused"), {}, QSqlError::StatementError);
            return std::nullopt;
        });
        const FinPosteo fin = posteo(numeros({numero}));
        ConexionGestion->setInterceptor({});
        return fin;
    };
    ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000001")), FinPosteo::Detenido);
    EXPECT_EQ(filas(pendientes), QStringList{QStringLiteral("CP|SI091FA0001A|000100000001|FA|N")});
    ASSERT_TRUE(m_c.pendiente);
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_TRUE(filas(pendientes).isEmpty()) << "deleted in the posting";
    EXPECT_FALSE(m_c.pendiente);

    // Abandoned after a failed posting: the counter goes back to what it held before.
    m_c = tecleado;
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000002' WHERE CLAVE='SI091FA0001A'"));
    ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000002")), FinPosteo::Detenido);
    ASSERT_EQ(filas(pendientes).size(), 1);
    ASSERT_TRUE(DevuelvoNumero(m_c, QStringLiteral("T")));
    EXPECT_TRUE(filas(pendientes).isEmpty());
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000001")});
    EXPECT_TRUE(m_c.Interno().isEmpty());

    // Left by a window that is gone: taken up and given back when a window opens.
    m_c = tecleado;
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000002' WHERE CLAVE='SI091FA0001A'"));
    ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000002")), FinPosteo::Detenido);
    m_c.pendiente.reset();
    DevuelvoHuerfanos(QStringLiteral("T"));
    EXPECT_TRUE(filas(pendientes).isEmpty());
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000001")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")),
              QStringList{QStringLiteral("1")});

    const auto numeroEnContador = [this](const char *numero) {
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='%1' WHERE CLAVE='SI091FA0001A'")
                    .arg(QLatin1String(numero)));
    };
    const auto avisos = [this](const char *parte) {
        int n = 0;
        for (const auto &m : dialogos.mostrados())
            n += m.texto.contains(QLatin1String(parte)) ? 1 : 0;
        return n;
    };
    // The held number posted meanwhile by another voucher: the new number asked replaces it in
    // the row, and giving the voucher up brings the counter back to what it held before it.
    m_c = tecleado;
    numeroEnContador("00000002");
    ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000002")), FinPosteo::Detenido);
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO) VALUES "
                           "('0000010','000100000002','FA')"));
    numeroEnContador("00000003");
    ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000003")), FinPosteo::Detenido);
    EXPECT_EQ(filas(pendientes), QStringList{QStringLiteral("CP|SI091FA0001A|000100000003|FA|N")});
    ASSERT_TRUE(m_c.pendiente);
    EXPECT_EQ(m_c.pendiente->Leido().numero, m_c.Interno());
    ASSERT_TRUE(DevuelvoNumero(m_c, QStringLiteral("T")));
    EXPECT_TRUE(filas(pendientes).isEmpty());
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000002")});

    // The counter moved on by another voucher: the number cannot go back, and the user is told
    // of the gap, from the window and from the sweep alike.
    for (const bool barrido : {false, true}) {
        m_c = tecleado;
        numeroEnContador("00000003");
        ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000003")), FinPosteo::Detenido);
        numeroEnContador("00000004");
        dialogos.olvido();
        if (barrido) {
            m_c.pendiente.reset();
            DevuelvoHuerfanos(QStringLiteral("T"));
        } else {
            ASSERT_TRUE(DevuelvoNumero(m_c, QStringLiteral("T")));
        }
        EXPECT_TRUE(filas(pendientes).isEmpty()) << barrido;
        EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000004")}) << barrido;
        EXPECT_EQ(avisos("00000003 no pudo devolverse"), 1) << barrido;
    }

    // The row that would hold a new number cannot be written: the raise of the counter, made
    // with it, goes back at once.
    m_c = tecleado;
    numeroEnContador("00000003");
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QLatin1String("INSERT INTO FACPENDIENTES")))
            return QSqlError(QStringLiteral("refused"), {}, QSqlError::StatementError);
        return std::nullopt;
    });
    DialogosPosteo elevo;
    elevo.PidoNumero = [](const ComprobanteProveedor &) { return elegidoDelContador(); };
    EXPECT_EQ(posteo(elevo), FinPosteo::Detenido);
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(filas(pendientes).isEmpty());
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000003")});
    EXPECT_TRUE(m_c.Interno().trimmed().isEmpty());

    // The row gone under the voucher: the Accept tells so and lets the number go, and the next
    // one asks a new number instead of failing again in silence.
    m_c = tecleado;
    numeroEnContador("00000004");
    ASSERT_EQ(posteoQueFalla(QStringLiteral("000100000004")), FinPosteo::Detenido);
    ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    dialogos.olvido();
    const int pedidos = m_pedidos;
    EXPECT_EQ(posteo(numeros({})), FinPosteo::Detenido);
    EXPECT_EQ(avisos("liberado por otra ventana"), 1);
    EXPECT_FALSE(m_c.pendiente);
    EXPECT_TRUE(m_c.Interno().trimmed().isEmpty());
    EXPECT_EQ(posteo(numeros({QStringLiteral("000100000005")})), FinPosteo::Registrado);
    EXPECT_EQ(m_pedidos, pedidos + 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE "
                                   "NROINTERNO='000100000005'")),
              QStringList{QStringLiteral("1")});
}

// An occasional supplier's voucher carries the name and tax id edited when it is posted; a
// regular supplier is not asked.
TEST_P(PosteoDeProveedor, AnOccasionalSuppliersVoucherCarriesTheDataEditedForIt)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES ('9900001',"
                           "'Ocasionales','20000000001')"));
    int pedidos = 0;
    DialogosPosteo d = numeros({QStringLiteral("000100000001"), QStringLiteral("000100000002")});
    d.PidoOcasional = [&pedidos](ComprobanteProveedor &c) {
        ++pedidos;
        c.razonSocial = QStringLiteral("Juan Pérez");
        c.cuit = QStringLiteral("20123456786");
    };
    ASSERT_EQ(posteo(d), FinPosteo::Registrado);
    EXPECT_EQ(pedidos, 0) << "a regular supplier";
    m_c = factura();
    m_c.proveedor = QStringLiteral("9900001");
    m_c.razonSocial = QStringLiteral("Ocasionales");
    ASSERT_EQ(posteo(d), FinPosteo::Registrado);
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT RAZSOCIAL,CUIT FROM CTAPROCOMP WHERE "
                                   "PROVEEDOR='9900001'")),
              QStringList{QStringLiteral("Juan Pérez|20123456786")});
}

// Installation ZALK: the order note a voucher names must stand for it (each refusal on its
// box); the voucher takes its net amount off the note's balance, and deleting it gives it back.
TEST_P(PosteoDeProveedor, AnOrderNoteBearsTheVoucherAndGetsItBackWhenItGoes)
{
    DatosGenerales.NMOD = QStringLiteral("ZALK");
    ejecuto(QStringLiteral("INSERT INTO NOTAPEDIDO (PROVEEDOR,NUMERO,FECHAVENCIMIENTO,ESTADO,"
                           "MONEDAORIG,SALDO) VALUES ('0000010','00000042','2026-12-31','A','L',"
                           "500)"));
    struct Caso
    {
        const char *nombre, *nota, *cambio, *mensaje;
    } const casos[] = {
        {"no such note", "43", "", "No existe la nota de pedido del proveedor."},
        {"not approved", "42", "UPDATE NOTAPEDIDO SET ESTADO='P'", "La nota de pedido no está"},
        {"due before the voucher", "42", "UPDATE NOTAPEDIDO SET FECHAVENCIMIENTO='2026-12-01'",
         "La fecha de emisión del comprobante es mayor"},
        {"another currency", "42", "UPDATE NOTAPEDIDO SET MONEDAORIG='E'",
         "La moneda de origen de la nota de pedido no coincide"},
        {"a balance too short", "42", "UPDATE NOTAPEDIDO SET SALDO=199.99",
         "El SALDO de la nota de pedido quedaria en negativo"},
    };
    const QString restauro = QStringLiteral(
        "UPDATE NOTAPEDIDO SET ESTADO='A',FECHAVENCIMIENTO='2026-12-31',MONEDAORIG='L',SALDO=500");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (*caso.cambio)
            ejecuto(QString::fromLatin1(caso.cambio));
        ComprobanteProveedor c = factura();
        c.obra = QString::fromLatin1(caso.nota);
        dialogos.olvido();
        EXPECT_EQ(ControloComprobante(c, m_importes, m_asiento, QStringLiteral("T")),
                  (ParadaProveedor{0, QStringLiteral("TXTObra")}));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(QString::fromUtf8(caso.mensaje)))
            << dialogos.mostrados().last().texto.toStdString();
        ejecuto(restauro);
    }
    m_c.obra = QStringLiteral("42");
    ASSERT_EQ(ControloComprobante(m_c, m_importes, m_asiento, QStringLiteral("T")), std::nullopt);
    EXPECT_EQ(m_c.obra, QStringLiteral("00000042")) << "zero-filled";
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    const QString saldo = QStringLiteral("SELECT SALDO FROM NOTAPEDIDO");
    EXPECT_EQ(filas(saldo), QStringList{QStringLiteral("300")}) << "500 less the net 200";

    // A modification gives back what the stored voucher took and takes the new amount.
    m_c.accion = QStringLiteral("M");
    m_importes = importes(150, 31.5, 6);
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(filas(saldo), QStringList{QStringLiteral("350")});

    ClsCtaprocomp k;
    ClsCtapro fila;
    k.setConexionActiva(*ConexionGestion);
    fila.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(
        k.Leer(QStringLiteral("0000010"), QStringLiteral("000100000001"), QStringLiteral("FA")));
    ASSERT_TRUE(fila.LeerPorInterno(QStringLiteral("0000010"), QStringLiteral("000100000001"),
                                    QStringLiteral("FA")));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(Elimina(k, fila, m_c.tipo, QStringLiteral("E"), QStringLiteral("T")));
    EXPECT_EQ(filas(saldo), QStringList{QStringLiteral("500")});
    DatosGenerales.NMOD.clear();
}

// With a print format the legend dialog asks for the lines of the first copy that prints one,
// under the code's description (letter B reads its own count); a format whose copies print no
// legend asks nothing and keeps the legend.
TEST_P(PosteoDeProveedor, APrintFormatSaysHowManyLegendLinesAreAsked)
{
    const auto copia = [](int lineas, int lineasB, bool leyenda) {
        QString f(100, QLatin1Char(' '));
        f.replace(15, 1, leyenda ? QStringLiteral("S") : QStringLiteral("N"));
        f.replace(18, 2, QStringLiteral("%1").arg(lineas, 2, 10, QLatin1Char('0')));
        f.replace(45, 2, QStringLiteral("%1").arg(lineasB, 2, 10, QLatin1Char('0')));
        return f;
    };
    filaTablas(QStringLiteral("SI141FP11"), copia(9, 9, false));
    filaTablas(QStringLiteral("SI141FP12"), copia(3, 5, true));
    filaTablas(QStringLiteral("SI141FP13"), copia(7, 7, true));
    filaTablas(QStringLiteral("SI141FP21"), copia(4, 4, false));
    struct Caso
    {
        const char *formato, *letra;
        int pedidas; // -1: not asked
    } const casos[] = {{"1", "A", 3}, {"1", "B", 5}, {"2", "A", -1}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.formato) + caso.letra);
        int pedidas = -1;
        QString titulo;
        DialogosPosteo d = numeros({QStringLiteral("000100000001")});
        d.PidoLeyenda = [&](const QStringList &, int cantidad, const QString &t) {
            pedidas = cantidad;
            titulo = t;
            return std::optional<QStringList>(QStringList{QStringLiteral("Nueva")});
        };
        m_c = factura();
        m_c.concepto = QStringLiteral("Anterior");
        m_c.tipo.formato = QString::fromLatin1(caso.formato);
        m_c.tipo.descripcion = QStringLiteral("Factura Compra");
        m_c.letra = QString::fromLatin1(caso.letra);
        ASSERT_EQ(posteo(d), FinPosteo::Registrado);
        EXPECT_EQ(pedidas, caso.pedidas);
        EXPECT_EQ(
            filas(QStringLiteral("SELECT CONCEPTO FROM CTAPROCOMP")),
            QStringList{caso.pedidas < 0 ? QStringLiteral("Anterior") : QStringLiteral("Nueva")});
        if (caso.pedidas >= 0) {
            EXPECT_EQ(titulo, QStringLiteral("Factura Compra"));
        }
        for (const char *t : {"CTAPROCOMP", "CTAPRO", "CTAPROTASAS", "CTAPROPERCEP", "IMPUTAC"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
}

// The text some installations keep in XFILLER goes to the voucher and its ledger row; where an
// installation keeps none, a modification leaves the stored text alone. YELB stores the accrual
// date.
TEST_P(PosteoDeProveedor, TheInstallationsKeepTheirTextInXfillerAndYelbItsAccrualDate)
{
    const QString nmod = ConexionGestion->NMOD;
    const struct
    {
        const char *instalacion, *obra, *destinatario, *nuevo, *modificado;
    } casos[] = {
        {"", "OBRA1", "", "", "PREVIO"},
        {"BOMU", "OBRA12345", "JUAN PEREZ", "OBRA12JUAN P", "OBRA12JUAN P"},
        {"BOMU", "OB", "", "OB", "OB"},
        {"KOSP", "OBRA1", "", "", ""},
        {"GUXO", "pel001", "", "PEL001", "PEL001"},
        {"YELB", "OBRA1", "", "", "PREVIO"},
    };
    const QString xfiller =
        QStringLiteral("SELECT COALESCE(K.XFILLER,'') || '|' || COALESCE(C.XFILLER,'') FROM "
                       "CTAPROCOMP K, CTAPRO C WHERE C.PROVEEDOR=K.PROVEEDOR AND "
                       "C.NROINTERNO=K.NROINTERNO AND C.CODAPLICAD=K.CODIGO");
    int n = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.instalacion);
        DatosGenerales.NMOD = ConexionGestion->NMOD = QString::fromLatin1(caso.instalacion);
        m_c = factura();
        m_c.obra = QString::fromLatin1(caso.obra);
        m_c.destinatario = QString::fromLatin1(caso.destinatario);
        m_c.devengamiento = QDate(2026, 11, 30);
        const QString interno = QStringLiteral("0001%1").arg(++n, 8, 10, QLatin1Char('0'));
        ASSERT_EQ(posteo(numeros({interno})), FinPosteo::Registrado);
        const QString esta = QStringLiteral(" AND K.NROINTERNO='") + interno + QLatin1Char('\'');
        const QString nuevo = QString::fromLatin1(caso.nuevo);
        EXPECT_EQ(filas(xfiller + esta), QStringList{nuevo + QLatin1Char('|') + nuevo});
        EXPECT_EQ(filas(QStringLiteral("SELECT FECDEVENG FROM CTAPROCOMP WHERE NROINTERNO='") +
                        interno + QLatin1Char('\'')),
                  QStringList{caso.instalacion == QLatin1String("YELB")
                                  ? QStringLiteral("2026-11-30")
                                  : QString()});
        ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET XFILLER='PREVIO' WHERE NROINTERNO='") +
                interno + QLatin1Char('\''));
        ejecuto(QStringLiteral("UPDATE CTAPRO SET XFILLER='PREVIO' WHERE NROINTERNO='") + interno +
                QLatin1Char('\''));
        m_c.accion = QStringLiteral("M");
        ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
        const QString modificado = QString::fromLatin1(caso.modificado);
        EXPECT_EQ(filas(xfiller + esta), QStringList{modificado + QLatin1Char('|') + modificado});
    }
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD = nmod;
}

// Installation SOVU keeps the two amounts of its own (VAT and income-tax withholdings) in the
// voucher's spare columns of each currency, and a voucher opened again reads them back; the
// others neither write nor read them.
TEST_P(PosteoDeProveedor, SovuKeepsItsTwoWithholdingsInTheSpareAmountsAndReadsThemBack)
{
    const QString nmod = ConexionGestion->NMOD;
    const auto restauro = qScopeGuard([&] {
        DatosGenerales.NMOD.clear();
        ConexionGestion->NMOD = nmod;
    });
    const struct
    {
        const char *instalacion;
        std::array<double, 4> guardados;
    } casos[] = {{"SOVU", {4.5, 2.25, 0.05, 0.02}}, {"", {0, 0, 0, 0}}};
    int n = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.instalacion);
        DatosGenerales.NMOD = ConexionGestion->NMOD = QString::fromLatin1(caso.instalacion);
        m_c = factura();
        m_importes = importes(200, 42, 6);
        m_importes.ml[kExtra1] = 4.5;
        m_importes.ml[kExtra2] = 2.25;
        m_importes.me[kExtra1] = 0.05;
        m_importes.me[kExtra2] = 0.02;
        const QString interno = QStringLiteral("0001%1").arg(++n, 8, 10, QLatin1Char('0'));
        ASSERT_EQ(posteo(numeros({interno})), FinPosteo::Registrado);
        ClsCtaprocomp k;
        k.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(k.Leer(m_c.proveedor, interno, m_c.codigo));
        EXPECT_EQ((std::array{k.FILLERX1L(), k.FILLERX2L(), k.FILLERX1E(), k.FILLERX2E()}),
                  caso.guardados);
        // What is stored comes back, whatever the panel held before.
        ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET FILLERX1L=7,FILLERX2L=8,FILLERX1E=0.07,"
                               "FILLERX2E=0.08 WHERE NROINTERNO='") +
                interno + QLatin1Char('\''));
        ASSERT_TRUE(k.Leer(m_c.proveedor, interno, m_c.codigo));
        ImportesProveedor leidos;
        leidos.ml[kExtra1] = leidos.me[kExtra2] = 99;
        leidos.CargoComprobante(k, QStringLiteral("N"));
        const bool sovu = DatosGenerales.NMOD == QLatin1String("SOVU");
        EXPECT_DOUBLE_EQ(leidos.ml[kExtra1], sovu ? 7 : 0);
        EXPECT_DOUBLE_EQ(leidos.ml[kExtra2], sovu ? 8 : 0);
        EXPECT_DOUBLE_EQ(leidos.me[kExtra1], sovu ? 0.07 : 0);
        EXPECT_DOUBLE_EQ(leidos.me[kExtra2], sovu ? 0.08 : 0);
    }
}

// A changed voucher of a goods type carries its real number and reference to the goods voucher
// it stands on: the one of its own number, code, letter and date, else the supplier's latest
// that names its number.
TEST_P(PosteoDeProveedor, AChangedGoodsVoucherCarriesItsNumberAndReferenceToItsGoodsVoucher)
{
    for (const char *s :
         {"INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROCOMPROV,NROREF) "
          "VALUES ('2026-11-20','FA','000500000001','R','0000010','000300001234','VIEJA')",
          "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROCOMPROV,NROREF) "
          "VALUES ('2026-11-25','FA','000500000002','R','0000010','000300001234','VIEJA')",
          "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,NROCOMPROV,NROREF) "
          "VALUES ('2026-11-28','FA','000500000003','R','0000099','000300001234','AJENA')"})
        ejecuto(QString::fromLatin1(s));
    const QDate dia(2026, 12, 10);
    const struct
    {
        const char *proveedor, *codigo, *numero, *letra;
        QDate fecha;
    } busquedas[] = {
        {"0000010", "FA", "000500000002", "R", QDate(2026, 11, 25)},
        {"0000010", "NC", "", "", QDate()},
        {"0000011", "FA", "", "", QDate()},
    };
    for (const auto &b : busquedas) {
        SCOPED_TRACE(std::string(b.proveedor) + b.codigo);
        const ClaveItems k =
            BuscoClaveItems(QString::fromLatin1(b.proveedor), QStringLiteral("000300001234"),
                            QString::fromLatin1(b.codigo), QStringLiteral("A"), dia);
        EXPECT_EQ(k.numero, QString::fromLatin1(b.numero));
        EXPECT_EQ(k.letra, QString::fromLatin1(b.letra));
        EXPECT_EQ(k.fecha, b.fecha);
    }

    const QString cabezas =
        QStringLiteral("SELECT NROCOMP,NROCOMPROV,NROREF FROM ITCABEZA ORDER BY NROCOMP");
    const QStringList antes = filas(cabezas);
    m_c.nroRealS = QStringLiteral("0003");
    m_c.nroReal = QStringLiteral("00001234");
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    m_c.accion = QStringLiteral("M");
    m_c.items = BuscoClaveItems(m_c.proveedor, m_c.NroReal(), m_c.codigo, m_c.letra, dia);
    m_c.nroReal = QStringLiteral("00005678");
    m_c.referencia = QStringLiteral("NUEVA");
    // A type without goods leaves its goods voucher alone.
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(filas(cabezas), antes);
    m_c.tipo.mercaderia = QStringLiteral("E");
    ASSERT_EQ(posteo(numeros({})), FinPosteo::Registrado);
    EXPECT_EQ(filas(cabezas), (QStringList{QStringLiteral("000500000001|000300001234|VIEJA"),
                                           QStringLiteral("000500000002|000300005678|NUEVA"),
                                           QStringLiteral("000500000003|000300001234|AJENA")}));

    // Its own goods voucher, of its number, code, letter and date, comes first.
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) "
                           "VALUES ('2026-12-10','FA','000300005678','A','0000010')"));
    const ClaveItems propia =
        BuscoClaveItems(m_c.proveedor, m_c.NroReal(), m_c.codigo, m_c.letra, dia);
    EXPECT_EQ(propia.numero, QStringLiteral("000300005678"));
    EXPECT_EQ(propia.fecha, dia);
}

// While the numbering dialog is open nothing of the company is held: another workstation
// writes at once, and the number chosen is taken afterwards.
TEST_P(PosteoDeProveedor, AnotherWorkstationWritesWhileTheNumberDialogIsOpen)
{
    filaTablas(QStringLiteral("SI091FA0001A"), QStringLiteral("00000001"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool escrito = false;
    DialogosPosteo d;
    d.PidoNumero = [&](const ComprobanteProveedor &) {
        escrito = otro.conexion().Execute(
            QStringLiteral("UPDATE TABLAS SET ALFA02='X' WHERE CLAVE='SI091FA0001A'"));
        return elegidoDelContador();
    };
    ASSERT_EQ(posteo(d), FinPosteo::Registrado);
    EXPECT_TRUE(escrito);
    EXPECT_EQ(filas(QStringLiteral("SELECT SUBSTR(FUNCION,1,8),ALFA02 FROM TABLAS WHERE "
                                   "CLAVE='SI091FA0001A'")),
              QStringList{QStringLiteral("00000002|X")});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000002")});
}

// Another workstation raises the counter after the dialog read it and before the number is
// taken: nothing is taken, the user is told once the transaction has ended, and the dialog
// asked again gives the next number.
TEST_P(PosteoDeProveedor, ACounterRaisedBeforeTheNumberIsTakenMakesThePostingAskAgain)
{
    filaTablas(QStringLiteral("SI091FA0001A"), QStringLiteral("00000001"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    int pedidos = 0;
    DialogosPosteo d;
    d.PidoNumero = [&](const ComprobanteProveedor &) {
        const auto elegido = elegidoDelContador();
        if (++pedidos == 1) {
            EXPECT_TRUE(otro.conexion().Execute(
                QStringLiteral("UPDATE TABLAS SET FUNCION='00000002' WHERE CLAVE='SI091FA0001A'")));
        }
        return elegido;
    };
    DialogosEnTransaccion vigia(dialogos);
    ASSERT_EQ(posteo(d), FinPosteo::Registrado);
    EXPECT_EQ(pedidos, 2);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QLatin1String("otra terminal")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(vigia.enTransaccion, QList<bool>{false});
    EXPECT_EQ(filas(QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE "
                                   "CLAVE='SI091FA0001A'")),
              QStringList{QStringLiteral("00000003")});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000003")});
}

// A workstation that ends after taking a number raised the counter, before the pending row
// holds the number, leaves the counter as it was: no number is taken that nothing holds, and the
// same number is the next one given.
TEST_P(PosteoDeProveedor, AWorkstationEndedRightAfterTakingANumberLeavesItFree)
{
    const QString contador =
        QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE CLAVE='SI091FA0001A'");
    filaTablas(QStringLiteral("SI091FA0001A"), QStringLiteral("00000001"));
    QProcess puesto;
    puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_ctacte_proveedores")),
                 {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                      : QStringLiteral("postgres"),
                  base->archivoSqlite(), QStringLiteral("numerar"), QStringLiteral("1")});
    ASSERT_TRUE(puesto.waitForStarted());
    while (!puesto.canReadLine())
        ASSERT_TRUE(puesto.waitForReadyRead(60000)) << puesto.readAllStandardError().toStdString();
    ASSERT_EQ(QString::fromLatin1(puesto.readLine()).trimmed(), QStringLiteral("numerado"));
    puesto.kill();
    ASSERT_TRUE(puesto.waitForFinished(60000));
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000001")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM FACPENDIENTES")).isEmpty());
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000002")})), FinPosteo::Registrado);
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000002")});
}

// The notice of a new invoice goes once it stands and only while it leaves a balance: an invoice
// applied to another (its row under the other's head, without balance), a credit note, or a user
// whose option 17 says "N" send none.
TEST_P(PosteoDeProveedor, TheNoticeOfANewInvoiceGoesOnlyWhenItLeavesABalance)
{
    AvisosDePrueba avisos(QStringLiteral("COMPRAS"), {QStringLiteral("5020103")},
                          QStringLiteral("jefe@otra.com"),
                          [this](const QString &sentencia) { ejecuto(sentencia); });
    ASSERT_TRUE(avisos.listo());
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    ASSERT_EQ(avisos.recibidos().size(), 1);
    const QString texto = avisos.recibidos().front()[QStringLiteral("texto")].toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Comprobante: 0001-00000001")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Proveedor: 0000010"))) << texto.toStdString();

    m_c = factura();
    m_c.accion = QStringLiteral("A");
    m_c.aplicado = QStringLiteral("000100000001");
    m_c.codigoAplicado = QStringLiteral("FA");
    m_c.nroReal = QStringLiteral("1235");
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000002")})), FinPosteo::Registrado);
    m_c = notaAplicada(QStringLiteral("000100000001"));
    m_importes = importes(50, 0, 0);
    m_asiento = asiento(50);
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000003")})), FinPosteo::Registrado);
    m_c = factura();
    m_c.nroReal = QStringLiteral("1236");
    m_c.bloqueos = QString(16, QLatin1Char('S')) + QLatin1Char('N');
    m_importes = importes(200, 42, 6);
    m_asiento = asiento(248);
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000004")})), FinPosteo::Registrado);
    EXPECT_EQ(avisos.recibidos().size(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA,APLICADO,SALDOML FROM CTAPRO ORDER BY CABEZA,"
                                   "APLICADO")),
              (QStringList{QStringLiteral("000100000001|000000000000|446"),
                           QStringLiteral("000100000001|000100000002|0"),
                           QStringLiteral("000100000001|000100000003|0"),
                           QStringLiteral("000100000004|000000000000|248")}));
}

// A workstation posting invoices killed at random and started again until it has posted them
// all: after every kill the database is sound, every number the counter gave is one invoice or
// the one pending row (given back by the next opening), and every invoice there is whole, its
// head at its total, its rates, perception and entry lines with it. The suite runs a few rounds;
// more are run by hand with TMOX_MUERTES.
TEST_P(PosteoDeProveedor, AWorkstationKilledAtRandomLeavesNoInvoiceInPartNorANumberLost)
{
    const int vueltasMatadas = qEnvironmentVariableIsSet("TMOX_MUERTES")
                                   ? qEnvironmentVariableIntValue("TMOX_MUERTES")
                                   : 12;
    // Enough invoices that a round is seldom done before it is killed.
    const int facturas = 200 * vueltasMatadas + 10;
    for (const char *tabla :
         {"CTAPRO", "CTAPROCOMP", "CTAPROTASAS", "CTAPROPERCEP", "IMPUTAC", "FACPENDIENTES"})
        ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    filaTablas(QStringLiteral("SI091FA0001A"), QStringLiteral("00000000"));
    const auto uno = [](const char *sql) { return CuentaDe(*ConexionGestion, QLatin1String(sql)); };
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    int muertes = 0, posteadas = 0;
    for (int vuelta = 0; vuelta <= vueltasMatadas && posteadas < facturas; ++vuelta) {
        const SesionesDelServidor::Anotadas sesiones(GetParam());
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_ctacte_proveedores")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("campania"), QString::number(facturas)});
        ASSERT_TRUE(p.waitForStarted());
        const bool ultima = vuelta == vueltasMatadas;
        if (!p.waitForFinished(ultima ? 900000 : QRandomGenerator::global()->bounded(20, 400))) {
            ++muertes;
            ASSERT_TRUE(sesiones.Mato(p));
        } else {
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        SCOPED_TRACE(vuelta);
        ASSERT_TRUE(BaseIntegra(GetParam()));
        posteadas = uno("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='FA'");
        const int enEspera = uno("SELECT COUNT(*) FROM FACPENDIENTES");
        EXPECT_LE(enEspera, p.exitStatus() == QProcess::NormalExit ? 0 : 1);
        EXPECT_EQ(filas(QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE "
                                       "CLAVE='SI091FA0001A'")),
                  QStringList{NumeracionSugerida::OchoCifras(posteadas + enEspera)});
        EXPECT_EQ(uno("SELECT COUNT(*) FROM (SELECT NROINTERNO FROM CTAPROCOMP WHERE CODIGO='FA' "
                      "UNION SELECT NUMERO FROM FACPENDIENTES) N"),
                  posteadas + enEspera);
        // Each invoice whole: its head at its total, its rates, its perception, its entry.
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPRO WHERE CODCABEZA='FA' AND "
                      "APLICADO='000000000000' AND ABS(SALDOML-248)<0.005 AND "
                      "ABS(TOTALML-248)<0.005"),
                  posteadas);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPRO"), posteadas);
        EXPECT_EQ(uno("SELECT COUNT(DISTINCT NROINTERNO) FROM CTAPROTASAS WHERE CODIGO='FA'"),
                  posteadas);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPROPERCEP"), posteadas);
        EXPECT_EQ(uno("SELECT COUNT(DISTINCT NROINTERNO) FROM IMPUTAC WHERE CODIGO='FA'"),
                  posteadas);
    }
    EXPECT_GT(muertes, 0);
    EXPECT_EQ(posteadas, facturas);
    RecordProperty("muertes", muertes);
}

// Two workstations post 500 rounds each at once: a reception of ART1, its invoice numbered from
// the one counter of invoices "A" of branch 0001, and a credit note applied to one invoice. No
// number goes twice, the invoice's head is what its rows leave, and the article's average cost
// and every line's are what the same receptions and invoices leave posted one after the other
// in the order they committed: each walk of the article's lines ran with the other
// workstation's wholly before or wholly after it.
TEST_P(PosteoDeProveedor, TwoWorkstationsPostingAtOnceLeaveWhatTheSamePostingsInTurnLeave)
{
    constexpr int kRondas = 500;
    const QString cabeza = QStringLiteral("000900000001");
    filaTablas(QStringLiteral("SI091FA0001A"), QStringLiteral("00000000"));
    filaTablas(QStringLiteral("SI091NC0001A"), QStringLiteral("00000000"));
    filaTablas(QStringLiteral("SI121RE"), QString(22, QLatin1Char(' ')) + QStringLiteral("SS"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO,INVENTARIO) VALUES "
                           "('ART1','Tornillo','N','S')"));
    m_importes = importes(1000000, 0, 0);
    m_asiento = asiento(1000000);
    ASSERT_EQ(posteo(numeros({cabeza})), FinPosteo::Registrado);

    struct Factura
    {
        QString interno, remito;
        QDate dia;
        double precio = 0;
        qint64 commit = 0;
    };
    std::vector<Factura> facturas;
    QStringList notas;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_ctacte_proveedores")),
                {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                     : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("postear"), QString::number(kRondas)});
    // Both read as they go: a workstation whose output is left unread would stop writing it,
    // inside a transaction, and hold the other at its locks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&puestos] {
            return std::all_of(puestos.begin(), puestos.end(),
                               [](const QProcess &p) { return p.state() == QProcess::NotRunning; });
        },
        540000));
    for (QProcess &p : puestos) {
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QString &l :
             QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList v = l.split(u' ');
            if (v[0] == u"NC")
                notas << v.value(1);
            else
                facturas.push_back({v.value(1), v.value(2),
                                    QDate::fromString(v.value(3), Qt::ISODate),
                                    v.value(4).toDouble(), v.value(5).toLongLong()});
        }
    }
    ASSERT_EQ(facturas.size(), 2u * kRondas);
    ASSERT_EQ(notas.size(), 2 * kRondas);
    QStringList numerosFacturas;
    for (const Factura &f : facturas)
        numerosFacturas << f.interno;
    for (QStringList *numeros : {&numerosFacturas, &notas}) {
        std::sort(numeros->begin(), numeros->end());
        for (int i = 0; i < numeros->size(); ++i)
            ASSERT_EQ((*numeros)[i], QStringLiteral("0001") + NumeracionSugerida::OchoCifras(i + 1))
                << "every number of the counter once";
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO,COUNT(*),COUNT(DISTINCT NROINTERNO) FROM "
                                   "CTAPROCOMP GROUP BY CODIGO ORDER BY CODIGO")),
              (QStringList{QStringLiteral("FA|1001|1001"), QStringLiteral("NC|1000|1000")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE CLAVE IN "
                                   "('SI091FA0001A','SI091NC0001A')")),
              (QStringList{QStringLiteral("00001000"), QStringLiteral("00001000")}));
    // The notes' head: its thousand rows and its balance; every other head without any.
    EXPECT_EQ(
        filas(QStringLiteral(
                  "SELECT H.SALDOML,(SELECT COUNT(*) FROM CTAPRO A WHERE A.PROVEEDOR=H.PROVEEDOR "
                  "AND A.CABEZA=H.CABEZA AND A.CODCABEZA=H.CODCABEZA AND "
                  "A.APLICADO<>'000000000000'),H.TOTALML-(SELECT SUM(A.TOTALML) FROM CTAPRO A "
                  "WHERE A.PROVEEDOR=H.PROVEEDOR AND A.CABEZA=H.CABEZA AND "
                  "A.CODCABEZA=H.CODCABEZA AND A.APLICADO<>'000000000000') FROM CTAPRO H WHERE "
                  "H.CABEZA='") +
              cabeza + QStringLiteral("' AND H.APLICADO='000000000000'")),
        QStringList{QStringLiteral("999000|1000|999000")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE APLICADO='000000000000' AND "
                                   "CABEZA<>'") +
                    cabeza + QStringLiteral("' AND ABS(SALDOML-TOTALML)>0.005")),
              QStringList{QStringLiteral("0")});
    EXPECT_TRUE(finales.isEmpty());

    const QString costos =
        QStringLiteral("SELECT FECEMISION,NROCOMP,FACTURA,GRAVT1ML,PPPML,PUCML FROM ITITEMS WHERE "
                       "ARTICULO='ART1' ORDER BY FECEMISION,NROCOMP");
    const QString articulo = QStringLiteral(
        "SELECT PPPML,FECULTCPA,CANTULTCPA,PRULTCPAML FROM ARTICULO WHERE NUMERO='ART1'");
    const QStringList lineas = filas(costos);
    const QStringList delArticulo = filas(articulo);
    ASSERT_EQ(lineas.size(), 2 * kRondas);

    // The same receptions and invoices again, one after the other, in the order they committed.
    for (const char *s : {"DELETE FROM CTAPRO", "DELETE FROM CTAPROCOMP", "DELETE FROM CTAPROTASAS",
                          "DELETE FROM CTAPROPERCEP", "DELETE FROM IMPUTAC", "DELETE FROM ITITEMS",
                          "DELETE FROM STOCK",
                          "UPDATE ARTICULO SET PPPML=0,PPPME=0,FECULTCPA=NULL,CANTULTCPA=0,"
                          "PRULTCPAML=0,PRULTCPAME=0"})
        ejecuto(QString::fromLatin1(s));
    std::stable_sort(facturas.begin(), facturas.end(),
                     [](const Factura &a, const Factura &b) { return a.commit < b.commit; });
    for (const Factura &f : facturas) {
        ASSERT_TRUE(recibo(f.remito, f.dia));
        m_c = factura();
        m_c.tipo.mercaderia = QStringLiteral("E");
        m_c.remito = QStringLiteral("00000000");
        m_items.clear();
        m_items.push_back(recibido(f.remito, f.dia, f.precio));
        m_actualiza = true;
        m_importes = importes(10 * f.precio, 2.1 * f.precio, 0);
        m_asiento = asiento(12.1 * f.precio);
        ASSERT_EQ(posteo(numeros({f.interno})), FinPosteo::Registrado) << f.interno.toStdString();
    }
    EXPECT_EQ(filas(costos), lineas);
    EXPECT_EQ(filas(articulo), delArticulo);
}

TMOX_MOTORES_DE_PRUEBA(PosteoDeProveedor);

// Another workstation posts the same internal number after this one's checks and before its
// transaction reads it again: nothing is posted, and the duplicate is told once the transaction
// has let go, not while it holds its rows. SQLite's transaction holds the whole database from
// its begin, so only PostgreSQL can interleave a workstation.
class PosteoDeProveedorEnDosPuestos : public PosteoDeProveedor
{
};

TEST_P(PosteoDeProveedorEnDosPuestos, ANumberPostedMeanwhileIsToldAfterTheRollback)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool posteado = false, numerado = false;
    // Once the number is held (its pending row written), the posting's transaction is the next.
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        numerado = numerado || s.startsWith(QLatin1String("INSERT INTO FACPENDIENTES"));
        if (numerado && !posteado && ConexionGestion->EnTransaccion() &&
            s.contains(QLatin1String("CTAPRO"))) {
            posteado = true;
            EXPECT_TRUE(otro.conexion().Execute(QStringLiteral(
                "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO) VALUES ('0000010',"
                "'000100000001','FA')")));
        }
        return std::nullopt;
    });
    const QStringList antes = tablas();
    DialogosEnTransaccion vigia(dialogos);
    const FinPosteo fin = posteo(numeros({QStringLiteral("000100000001")}));
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(posteado);
    EXPECT_EQ(fin, FinPosteo::Detenido);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPRO")),
              QStringList{QStringLiteral("0")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QLatin1String("duplicado")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(vigia.enTransaccion, QList<bool>{false});
    EXPECT_EQ(m_c.Interno(), QStringLiteral("000100000001")) << "kept; the next Accept asks again";
}

INSTANTIATE_TEST_SUITE_P(, PosteoDeProveedorEnDosPuestos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// The server gives the posting up at its articles' lock for another workstation's (a
// deadlock): the posting is made again from the beginning, a few times at most. Given up at
// every attempt it stops, with nothing written, the voucher and its number kept and the program
// still running; the next Accept posts it. Only a server that holds row locks gives up one of
// two waiting transactions.
class PosteoDeProveedorAnteInterbloqueos : public PosteoDeProveedor
{
protected:
    void SetUp() override
    {
        PosteoDeProveedor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *s :
             {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO) VALUES ('ART1','Tornillo','N')",
              "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE) VALUES "
              "('2026-12-01','RE','000100000010','R','0000010')",
              "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
              "SIGNO,GRAVT1ML) VALUES ('2026-12-01','RE','000100000010','R','001','ART1','E',10,"
              "1,0)"})
            ejecuto(QString::fromLatin1(s));
        m_items.push_back(recibido(QStringLiteral("000100000010"), QDate(2026, 12, 1), 20));
        m_actualiza = true;
        m_c.tipo.mercaderia = QStringLiteral("E");
        m_c.remito = QStringLiteral("00000000");
    }

    // A posting whose statement of the beginning given the server refuses as a deadlock, at
    // every `enesima` run of it (the first of an attempt, or a later one), the first times
    // given; how many times the statement was run.
    int posteoConInterbloqueos(const QString &inicio, int rechazos, const DialogosPosteo &d,
                               FinPosteo &fin, int enesima = 1)
    {
        int corridas = 0;
        int rechazadas = 0;
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            if (!s.startsWith(inicio) || ++corridas % enesima != 0 || rechazadas == rechazos)
                return std::nullopt;
            ++rechazadas;
            return QSqlError(QStringLiteral("deadlock detected"),
                             QStringLiteral("deadlock detected"), QSqlError::StatementError,
                             QStringLiteral("40P01"));
        });
        fin = posteo(d);
        ConexionGestion->setInterceptor({});
        return corridas;
    }

    // The posting given up at that run of the statement in each of its attempts: it stops, told
    // once for the attempt given up last (its error under `titulo`, the mail question and the
    // mail) and only once the transaction has let go, the program going on; nothing is written
    // and the voucher keeps its number and its items.
    void compruebaDetenido(const QString &inicio, const QString &titulo, const DialogosPosteo &d,
                           const QStringList &antes, int enesima = 1)
    {
        FinPosteo fin = FinPosteo::Registrado;
        DialogosEnTransaccion alCeder(dialogos);
        dialogos.olvido();
        EXPECT_EQ(posteoConInterbloqueos(inicio, 3, d, fin, enesima), 3 * enesima);
        EXPECT_EQ(fin, FinPosteo::Detenido);
        EXPECT_EQ(dialogos.titulos(),
                  (QStringList{titulo, QStringLiteral("Enviar el error por Mail"),
                               QStringLiteral("Enviar mail")}));
        EXPECT_FALSE(alCeder.enTransaccion.contains(true));
        EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
        EXPECT_EQ(tablas(), antes);
        EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,CODIGO FROM FACPENDIENTES")),
                  QStringList{QStringLiteral("000100000001|FA")});
        ASSERT_TRUE(m_c.pendiente);
        EXPECT_EQ(m_c.Interno(), QStringLiteral("000100000001"));
        ASSERT_EQ(m_items.size(), 1U);
        EXPECT_TRUE(m_items.front().seleccionado);
    }
};

// Each read of the posting between its writes given up at every attempt: the articles' lock, the
// stock sums at the reception's date, the walk's reads of the lines before and after it, and the
// ledger row's balance that the notice tells.
TEST_P(PosteoDeProveedorAnteInterbloqueos, APostingGivenUpForADeadlockIsMadeAgain)
{
    AvisosDePrueba avisos(QStringLiteral("COMPRAS"), {QStringLiteral("5020103")},
                          QStringLiteral("jefe@otra.com"),
                          [this](const QString &sentencia) { ejecuto(sentencia); });
    ASSERT_TRUE(avisos.listo());
    const QString pendientes = QStringLiteral("SELECT NUMERO,CODIGO FROM FACPENDIENTES");
    const QString facturados =
        QStringLiteral("SELECT FACTURA,GRAVT1ML FROM ITITEMS WHERE ARTICULO='ART1'");
    const QString bloqueo = QStringLiteral("SELECT NUMERO,INTERNOFIJO FROM ARTICULO");
    const QStringList antes = tablas();
    const DialogosPosteo d = numeros({QStringLiteral("000100000001")});
    // Each read that is given up, and the title of the error it shows.
    const std::pair<QString, QString> lecturas[] = {
        {bloqueo, QStringLiteral("Bloqueo de Artículos")},
        {QStringLiteral("SELECT SUM(BULTOS)"), QStringLiteral("Control de Stock")},
        {QStringLiteral("SELECT SUM(PIEZAS*SIGNO)"), QStringLiteral("Control de Stock")},
        {QStringLiteral("SELECT PPPML,PPPME,PUCML,PUCME FROM ITITEMS"),
         QStringLiteral("Leyendo Items")},
        {QStringLiteral("SELECT FECEMISION,ES,CODMOV"), QStringLiteral("Leyendo Items")},
        {QStringLiteral("SELECT SALDOML,SALDOME FROM CTAPRO"), QStringLiteral("Cuenta Corriente")},
    };
    for (const auto &[inicio, titulo] : lecturas) {
        SCOPED_TRACE(inicio.toStdString());
        compruebaDetenido(inicio, titulo, d, antes);
        EXPECT_EQ(filas(facturados), QStringList{QStringLiteral("|0")});
    }
    EXPECT_EQ(m_pedidos, 1);
    EXPECT_TRUE(avisos.recibidos().empty()) << "no notice of a voucher that is not there";

    // The next Accept, given up once, posts at its second attempt with the number kept, and
    // nothing is told of the attempt given up.
    FinPosteo fin = FinPosteo::Detenido;
    dialogos.olvido();
    EXPECT_EQ(posteoConInterbloqueos(bloqueo, 1, d, fin), 2);
    EXPECT_EQ(fin, FinPosteo::Registrado);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.titulos().join(u'|').toStdString();
    EXPECT_EQ(m_pedidos, 1) << "no second number is taken";
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO,CODIGO FROM CTAPROCOMP")),
              QStringList{QStringLiteral("000100000001|FA")});
    EXPECT_EQ(tablas()[1], QStringLiteral("000100000001|FA|000000000000|FA|248|248"));
    EXPECT_EQ(filas(facturados), QStringList{m_c.NroReal() + QStringLiteral("|200")});
    EXPECT_TRUE(filas(pendientes).isEmpty());
    EXPECT_FALSE(m_c.pendiente);
    EXPECT_EQ(avisos.recibidos().size(), 1);
}

// A credit note applied to an invoice reads the invoice head's pending balances inside its
// posting: given up there at every attempt it stops, with nothing of it written and the program
// still running; given up once, the next Accept posts it with its number kept.
TEST_P(PosteoDeProveedorAnteInterbloqueos, AnAppliedVoucherGivenUpAtItsHeadsBalanceIsMadeAgain)
{
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    m_c = notaAplicada(QStringLiteral("000100000001"));
    m_importes = importes(50, 0, 0);
    m_asiento = asiento(50);
    m_items.clear();
    m_actualiza = false;
    const QString saldos = QStringLiteral("SELECT SALDOML,SALDOME FROM CTAPRO");
    const QStringList antes = tablas();
    const DialogosPosteo d = numeros({QStringLiteral("000100000002")});
    FinPosteo fin = FinPosteo::Registrado;
    EXPECT_EQ(posteoConInterbloqueos(saldos, 3, d, fin), 3);
    EXPECT_EQ(fin, FinPosteo::Detenido);
    EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
    EXPECT_EQ(tablas(), antes);
    ASSERT_TRUE(m_c.pendiente);

    fin = FinPosteo::Detenido;
    EXPECT_EQ(posteoConInterbloqueos(saldos, 1, d, fin), 2);
    EXPECT_EQ(fin, FinPosteo::Registrado);
    EXPECT_EQ(m_pedidos, 2) << "the note takes one number";
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(tablas()[1], QStringLiteral("000100000001|FA|000000000000|FA|248|198;"
                                          "000100000001|FA|000100000002|NC|50|0"));
}

// A modification loads the voucher and its ledger row as stored inside its posting: given up
// at either load at every attempt it stops, nothing of it written and the program still
// running; given up once, it is made again and saved.
TEST_P(PosteoDeProveedorAnteInterbloqueos, AModificationGivenUpAtItsRecordLoadsIsMadeAgain)
{
    m_items.clear();
    m_actualiza = false;
    ASSERT_EQ(posteo(numeros({QStringLiteral("000100000001")})), FinPosteo::Registrado);
    m_c.accion = QStringLiteral("M");
    m_c.referencia = QStringLiteral("Corregida");
    const QString referencia = QStringLiteral("SELECT REFERENCIA FROM CTAPROCOMP");
    for (const QString &carga :
         {QStringLiteral("SELECT * FROM CTAPROCOMP WHERE"), QStringLiteral("SELECT PROVEEDOR,")}) {
        SCOPED_TRACE(carga.toStdString());
        const QStringList antes = tablas();
        FinPosteo fin = FinPosteo::Registrado;
        EXPECT_EQ(posteoConInterbloqueos(carga, 3, numeros({}), fin), 3);
        EXPECT_EQ(fin, FinPosteo::Detenido);
        EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
        EXPECT_EQ(tablas(), antes);
        EXPECT_EQ(filas(referencia), QStringList{QString()});

        fin = FinPosteo::Detenido;
        EXPECT_EQ(posteoConInterbloqueos(carga, 1, numeros({}), fin), 2);
        EXPECT_EQ(fin, FinPosteo::Registrado);
        EXPECT_TRUE(finales.isEmpty());
        EXPECT_EQ(filas(referencia), QStringList{QStringLiteral("Corregida")});
        ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET REFERENCIA=''"));
    }
    EXPECT_EQ(m_pedidos, 1) << "a modification keeps its number";
}

// Installation DAVR takes the invoiced units as the reception's: the stock of the line as stored
// is taken back and the invoiced units put in. A deadlock at the read of the stored line or at
// the stock's update gives the posting up and makes it again, as at its other reads, instead of
// ending the program.
TEST_P(PosteoDeProveedorAnteInterbloqueos, UnderDAVRADeadlockAtTheReceptionsStockIsMadeAgain)
{
    DatosGenerales.NMOD = QStringLiteral("DAVR");
    const auto restauro = qScopeGuard([] { DatosGenerales.NMOD.clear(); });
    // The reception's line in its deposit, with its stock, as the reception left them.
    ejecuto(QStringLiteral("UPDATE ITITEMS SET REGISTRO='01' WHERE ARTICULO='ART1'"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                           "VALUES ('ART1','01','0','0',10)"));
    m_items.front().item->setUNIDADES(8);
    const QString linea =
        QStringLiteral("SELECT UNIDADES,FACTURA FROM ITITEMS WHERE ARTICULO='ART1'");
    const QString enStock = QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO='ART1'");
    const QString leida = QStringLiteral("SELECT * FROM ITITEMS WHERE");
    const QStringList antes = tablas();
    const DialogosPosteo d = numeros({QStringLiteral("000100000001")});
    // The stock's first update of an attempt takes the stored line back, its second posts the
    // invoiced units.
    const struct
    {
        QString inicio;
        int enesima;
        QString titulo;
    } rechazos[] = {{leida, 1, QStringLiteral("Actualiza Items Items")},
                    {QStringLiteral("INSERT INTO STOCK"), 1, QStringLiteral("Actualizando Stock")},
                    {QStringLiteral("INSERT INTO STOCK"), 2, QStringLiteral("Actualizando Stock")}};
    for (const auto &r : rechazos) {
        SCOPED_TRACE(r.inicio.toStdString() + " #" + std::to_string(r.enesima));
        compruebaDetenido(r.inicio, r.titulo, d, antes, r.enesima);
        EXPECT_EQ(filas(linea), QStringList{QStringLiteral("10|")});
        EXPECT_EQ(filas(enStock), QStringList{QStringLiteral("10")});
    }

    // Given up once, the next Accept posts the invoiced units at its second attempt.
    FinPosteo fin = FinPosteo::Detenido;
    EXPECT_EQ(posteoConInterbloqueos(leida, 1, d, fin), 2);
    EXPECT_EQ(fin, FinPosteo::Registrado);
    EXPECT_EQ(m_pedidos, 1) << "no second number is taken";
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(filas(linea), QStringList{QStringLiteral("8|") + m_c.NroReal()});
    EXPECT_EQ(filas(enStock), QStringList{QStringLiteral("8")});
}

// Another workstation locks the articles as the stock recalculation does, one at a time in the
// database's order of codes, which tells no case apart ("A_1" before "AB1"): the posting waits
// for the first of them instead of holding the second, so that neither gives the other up and
// the posting stands at its first attempt.
TEST_P(PosteoDeProveedorAnteInterbloqueos, ThePostingLocksItsArticlesInTheDatabasesOrder)
{
    // The reception's two lines, of articles that the two orders put the other way round.
    m_items.clear();
    int linea = 1;
    for (const char *articulo : {"AB1", "A_1"}) {
        const QString item = QStringLiteral("00%1").arg(++linea);
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INTERNOFIJO) VALUES "
                               "('%1','Otro','N')")
                    .arg(QLatin1String(articulo)));
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,ES,UNIDADES,SIGNO,GRAVT1ML) VALUES ('2026-12-01','RE',"
                               "'000100000010','R','%1','%2','E',5,1,0)")
                    .arg(item, QLatin1String(articulo)));
        ItemRecibido r;
        r.item->setFECEMISION(QDate(2026, 12, 1));
        r.item->setCODMOV(QStringLiteral("RE"));
        r.item->setNROCOMP(QStringLiteral("000100000010"));
        r.item->setLETRA(QStringLiteral("R"));
        r.item->setITEM(item);
        r.item->setARTICULO(QString::fromLatin1(articulo));
        r.item->setUNIDADES(5);
        r.item->setPRECIOML(20);
        r.item->setImporte(QStringLiteral("GRAVT1ML"), 100);
        r.seleccionado = true;
        m_items.push_back(std::move(r));
    }
    QSqlQuery pid(ConexionGestion->ConexionActiva());
    ASSERT_TRUE(pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next());
    const int principal = pid.value(0).toInt();
    std::atomic<int> paso{0};
    std::atomic<bool> confirmo{false};
    std::thread otro([&] {
        clsConexion cn;
        base->configuro(cn);
        cn.MostrarErrores = false;
        cn.ClaseServidora = true;
        const auto bloqueo = [&cn](const char *numero) {
            return QSqlQuery(cn.ConexionActiva())
                .exec(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO='%1' FOR UPDATE")
                          .arg(QLatin1String(numero)));
        };
        if (!cn.OpenDB() || !cn.Transaction(0) || !bloqueo("A_1")) {
            paso = -1;
            return;
        }
        paso = 1;
        const auto espera = [&cn, principal] {
            QSqlQuery q(cn.ConexionActiva());
            return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 AND NOT "
                                         "granted")
                              .arg(principal)) &&
                   q.next() && q.value(0).toInt() > 0;
        };
        const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!espera() && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const bool hecho = bloqueo("AB1");
        confirmo = hecho && cn.Transaction(1);
        if (!hecho)
            cn.Transaction(2);
        paso = 2;
    });
    int escritos = 0;
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        escritos += s.startsWith(QLatin1String("INSERT INTO CTAPROCOMP")) ? 1 : 0;
        return std::nullopt;
    });
    // Bounded: the other thread is joined before any assertion can return.
    const bool empezo = QTest::qWaitFor([&] { return paso != 0; }, 60000);
    const FinPosteo fin = empezo && paso == 1 ? posteo(numeros({QStringLiteral("000100000001")}))
                                              : FinPosteo::Detenido;
    ConexionGestion->setInterceptor({});
    otro.join();
    ASSERT_EQ(paso, 2);
    EXPECT_EQ(fin, FinPosteo::Registrado);
    EXPECT_TRUE(confirmo) << "the other workstation was not given up";
    EXPECT_EQ(escritos, 1) << "posted at its first attempt";
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO,FACTURA FROM ITITEMS WHERE ARTICULO<>'ART1' "
                                   "ORDER BY ITEM")),
              (QStringList{QStringLiteral("AB1|") + m_c.NroReal(),
                           QStringLiteral("A_1|") + m_c.NroReal()}));
}

INSTANTIATE_TEST_SUITE_P(, PosteoDeProveedorAnteInterbloqueos,
                         testing::Values(MotorDePrueba::Postgres), NombreDeMotor);

} // namespace
