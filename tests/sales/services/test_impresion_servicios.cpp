// The print of the service vouchers on each engine, on a direct printer's port: a voucher's
// header, concept lines and foot against its fields (with and without the VAT shown apart), the
// item area of at most twenty concepts and its blank lines, a customer without copies, an output
// that does not open keeping the voucher pending for the next run, the pre-printed number
// confirmed after each print, by the run and by the spool printing, and the copies by mail sent
// only once the voucher stands.

#include "AFIPWSTicket.h"
#include "CodePage.h"
#include "CorreoDeVentas.h"
#include "CorridaServiciosDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMImpresionFacturas.h"
#include "FilasDeFormato.h"
#include "ImpresionSpool.h"
#include "ListaOpciones.h"
#include "RutasDePrueba.h"
#include "SentenciaRechazada.h"
#include "ServidorSmtpDePrueba.h"
#include "ServidorSoapAfip.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSqlError>

#include <algorithm>
#include <memory>

namespace {

using FacturacionServicios::Proceso;
using FacturacionServicios::Resultado;

class ImpresionDeServicios : public CorridaServicios
{
protected:
    void SetUp() override
    {
        CorridaServicios::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121FS'"));
        filaTablas(
            QStringLiteral("SI121FS"),
            funcionTablas(
                {{1, "Factura Serv."}, {16, "FC"}, {19, "1"}, {21, "1"}, {27, "V"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI021CCF"),
                   filaImpuesto("Cons.Final", "BBBBB", {0, 0, 0, 0, 0}, 1, "05", "B"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT='1'"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,COPIASFACT) VALUES "
                               "('0000004','Ruiz','CF','1')"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET GENERAFC='N' WHERE NUMERO='0000004'"));
        m_puerto = definoMatricialEnPuerto();
        // Header: the number and the name, the date, the currency and the first comment line;
        // items: the concept and its amount; foot: subtotal, VAT, total and the first rate's
        // taxed amount.
        formato("C", {CampoDeFormato(u'1', 1, "A15", 14), CampoDeFormato(u'1', 20, "A02", 12),
                      CampoDeFormato(u'2', 1, "A17", 8), CampoDeFormato(u'2', 12, "A27", 6),
                      CampoDeFormato(u'2', 20, "A30", 10)});
        formato("I",
                {CampoDeFormato(u'1', 1, "A02", 20), CampoDeFormato(u'1', 22, "N10", 10, u'I')});
        formato("P", {CampoDeFormato(u'1', 1, "N01", 10, u'I'),
                      CampoDeFormato(u'1', 12, "N06", 10, u'I'),
                      CampoDeFormato(u'1', 23, "N10", 10, u'I'),
                      CampoDeFormato(u'1', 34, "N51", 10, u'I')});
        copia("01", "ORIGINAL", 3);
        m_pedido.imprime = true;
    }
    void formato(const char *seccion, const QStringList &entradas)
    {
        formatoDePrueba(QStringLiteral("1"), seccion, entradas);
    }
    // A copy row of the invoices' format "1": one blank line after the header, the item lines
    // given, one line after the foot, on the printer given, by mail when said.
    void copia(const char *orden, const char *nombre, int items, const char *impresora = "01",
               bool porMail = false)
    {
        const QString clave = QStringLiteral("SI141FC1") + QLatin1String(orden);
        ASSERT_TRUE(
            ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE=?"), {clave}));
        const QString items2 = QString::number(items).rightJustified(2, u'0');
        const QString uno = QString(QLatin1Char(impresora[0]));
        const QString dos = QString(QLatin1Char(impresora[1]));
        // The same for letters A and B, each half of the row.
        filaTablas(clave, FilaCodificada({{1, QLatin1String(nombre)},
                                          {16, QStringLiteral("S")},
                                          {17, QStringLiteral("01")},
                                          {19, items2},
                                          {21, QStringLiteral("01")},
                                          {23, QStringLiteral("1")},
                                          {24, QStringLiteral("1")},
                                          {25, uno},
                                          {44, QStringLiteral("01")},
                                          {46, items2},
                                          {48, QStringLiteral("01")},
                                          {50, QStringLiteral("1")},
                                          {51, QStringLiteral("1")},
                                          {52, uno},
                                          {71, porMail ? QStringLiteral("S") : QString()},
                                          {72, dos},
                                          {73, dos}}));
    }
    // The run on the port, "Impresión Correcta ?" answered Yes for each voucher printed: the
    // lines the printer received without its control codes, the trailing blank ones left out.
    QStringList imprimo(Resultado &r, int impresos = 1)
    {
        for (int i = 0; i < impresos; ++i)
            dialogos.respondo(Dialogos::Respuesta::Si);
        QByteArray recibido;
        {
            ExtremoDelPuerto extremo(m_puerto);
            r = Proceso(m_pedido, nullptr, {{}, {}, false, pidoNumero()});
            recibido = extremo.recibido();
        }
        QStringList lineas = LineasDelPuerto(recibido);
        while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
            lineas.removeLast();
        return lineas;
    }
    // The number dialog as the user answers it: each request noted (code, kind, letter, branch
    // and counter slot), the next of `m_respuestas` chosen in the branch asked, and a cancel
    // once none is left.
    NumeracionImpresa::PidoNumero pidoNumero()
    {
        return [this](const QString &codigo, const QString &tipo, const QString &letra,
                      const QString &sucursal,
                      int casilla) -> std::optional<NumeracionSugerida::Eleccion> {
            m_pedidos << codigo + tipo + letra + sucursal + QString::number(casilla);
            if (m_respuestas.isEmpty())
                return std::nullopt;
            NumeracionSugerida::Eleccion e;
            e.sucursal = sucursal;
            e.numero = m_respuestas.takeFirst();
            e.valor = e.numero.toLongLong();
            e.casilla = casilla;
            NumeracionSugerida::Sugiero(tipo, sucursal, letra, QString(), casilla, e.sugerencia);
            return e;
        };
    }
    // A voucher of customer 0000001 already holding number 0001-00000007.
    void numeroUsado()
    {
        ejecuto(QStringLiteral(
            "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,TOTALML,SIGNO,"
            "SIGNOSALDO,ESTADOFC) VALUES ('0000001','000100000007','FS','000100000007','A',1,1,1,"
            "'N')"));
    }
    QString m_puerto;
    QStringList m_pedidos;
    QStringList m_respuestas;
};

TEST_P(ImpresionDeServicios, AVoucherPrintsItsHeaderConceptsAndFootAndPostsAfterwards)
{
    const struct
    {
        const char *caso, *cliente;
        QStringList lineas;
    } casos[] = {
        {"VAT shown apart",
         "0000001",
         {"0001-00000001      Perez SA", "10/03/26   Pesos   Cuota 05", "",
          "Abono 05 MARZO         1.000,00", "", "", "  1.000,00     210,00   1.210,00   1.000,00",
          "Servicios del Sur"}},
        {"VAT in the amounts: no breakdown by rate",
         "0000004",
         {"0001-00000001      Ruiz", "10/03/26   Pesos   Cuota 05", "",
          "Abono 05 MARZO         1.210,00", "", "", "  1.210,00     210,00   1.210,00",
          "Servicios del Sur"}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        ejecuto(QStringLiteral("DELETE FROM SERVICIO"));
        ejecuto(QStringLiteral("DELETE FROM SERVICIOIT"));
        contrato(k.cliente, "01", "FS", 1000);
        Resultado r;
        const QStringList lineas = imprimo(r);
        EXPECT_EQ(lineas, k.lineas) << lineas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.emitidos, 1);
        EXPECT_FALSE(r.interrumpido);
        EXPECT_TRUE(pendientes().isEmpty());
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    }
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                           "0000004 000100000001 FS 1 121000 N"}));
}

// At most twenty concept blocks, the row's item lines past them blank; the customer's copies
// times the row's, none for a customer without copies, who is still invoiced.
TEST_P(ImpresionDeServicios, TheItemAreaHoldsTwentyConceptsAtMostAndACustomerWithoutCopiesNone)
{
    const struct
    {
        int items, copias;
        int lineas; // header 2, its gap 1, the item area, foot 1, the company's line 1
    } casos[] = {{25, 1, 2 + 1 + 25 + 1 + 1}, {12, 1, 2 + 1 + 12 + 1 + 1}, {12, 0, 0}};
    for (const auto &k : casos) {
        SCOPED_TRACE(testing::Message() << k.items << " item lines, " << k.copias << " copies");
        ejecuto(QStringLiteral("DELETE FROM SERVICIO"));
        ejecuto(QStringLiteral("DELETE FROM SERVICIOIT"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT='%1'").arg(k.copias));
        copia("01", "ORIGINAL", k.items);
        contrato("0000001", "01", "FS", 1000);
        Resultado r;
        const QStringList lineas = imprimo(r, k.copias);
        ASSERT_EQ(lineas.size(), k.lineas) << lineas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.emitidos, 1);
        if (k.lineas == 0)
            continue;
        EXPECT_EQ(lineas[3], QStringLiteral("Abono 05 MARZO         1.000,00"));
        for (int i = 4; i < lineas.size() - 2; ++i)
            EXPECT_TRUE(lineas[i].isEmpty()) << i << ": " << lineas[i].toStdString();
        EXPECT_TRUE(lineas[lineas.size() - 2].startsWith(QStringLiteral("  1.000,00")));
    }
}

// The output of a row that does not open ends the run; the voucher, numbered, stays pending
// and the next run posts it under that number without printing it again.
TEST_P(ImpresionDeServicios, AnOutputThatDoesNotOpenKeepsTheVoucherForTheNextRun)
{
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "FS", 500);
    copia("01", "ORIGINAL", 3, "09"); // a printer not defined
    Resultado r;
    EXPECT_TRUE(imprimo(r, 0).isEmpty());
    EXPECT_TRUE(r.interrumpido);
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_TRUE(comprobantes().isEmpty());
    EXPECT_EQ(pendientes(), QStringList{QStringLiteral("SV 000100000001")});
    EXPECT_EQ(marcas(), (QStringList{"0000001-01 / 04", "0000001-02 / 04"}));

    copia("01", "ORIGINAL", 3);
    const QStringList lineas = imprimo(r);
    EXPECT_EQ(r.reanudados, 1);
    EXPECT_EQ(r.emitidos, 1);
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas[0], QStringLiteral("0001-00000002      Perez SA")) << "only the new one";
    EXPECT_EQ(lineas.filter(QStringLiteral("0001-")).size(), 1);
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                           "0000001 000100000002 FS 1 60500 S"}));
    EXPECT_TRUE(pendientes().isEmpty());
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000002"));
}

// The run that does not print writes each posted voucher's lines to the spool, under the key
// of the voucher and copy: the internal branch numbers it, the run's branch is printed; every
// copy counts its lines from " 0", past "99" to "00"; the line's font codes are markers, and
// the text is Windows-1252.
TEST_P(ImpresionDeServicios, TheSpoolKeepsEveryLineOfEachCopyUnderItsKey)
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET RAZONSOC='Muñoz SA', COPIASFACT='2'"));
    // The header's first line condensed, and normal again after it.
    filaTablas(QStringLiteral("SI6411C900"), QStringLiteral("1000       C"));
    filaTablas(QStringLiteral("SI6411C901"), QStringLiteral("1999       NB"));
    copia("01", "ORIGINAL", 99);
    contrato("0000001", "01", "FS", 1000);
    m_pedido.imprime = false;
    const Resultado r = Proceso(m_pedido);
    ASSERT_EQ(r.emitidos, 1) << ultimo().toStdString();
    QFile f(QDir(base->carpeta()).filePath(QStringLiteral("SERFAC.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QList<QByteArray> registros = bytes.split('\n');
    const int porCopia = 2 + 1 + 99 + 1 + 1;
    ASSERT_EQ(registros.size(), 2 * porCopia + 1) << "two copies, each record ended by CR LF";
    EXPECT_TRUE(registros.last().isEmpty());
    const QByteArray llave("0000001888800000001FS01A000101");
    EXPECT_EQ(registros[0],
              llave + " 0,\"/\\C/\\\"0001-00000001      Mu\xf1oz SA    \"/\\NB/\\\"\r")
        << "the Ñ one byte, the markers of 7 and 8 characters";
    EXPECT_EQ(registros[1], llave + " 1,10/03/26   Pesos   Cuota 05  \r") << "no attributes";
    EXPECT_EQ(registros[2], llave + " 2,\r") << "a blank line";
    EXPECT_EQ(registros[99].left(33), llave + "99,");
    EXPECT_EQ(registros[100].left(33), llave + "00,");
    EXPECT_EQ(registros[porCopia - 1], llave + "03,Servicios del Sur\r");
    EXPECT_EQ(registros[porCopia], registros[0]) << "the second copy counts from 0 again";
    EXPECT_EQ(columna(QStringLiteral("SELECT CLIENTE || ' ' || NROINTERNO || ' ' || SUCURSAL || "
                                     "' ' || IMPRESO FROM SERFACIMP")),
              QStringList{QStringLiteral("0000001 888800000001 0001 N")});
}

// A spool whose vouchers are not all printed is not replaced: the run that would write it says
// how many wait and numbers nothing; once they are printed it runs. A voucher rolled back
// leaves no line in it.
TEST_P(ImpresionDeServicios, ASpoolNotPrintedYetIsNotReplacedAndARolledBackVoucherLeavesNothing)
{
    contrato("0000001", "01", "FS", 1000);
    m_pedido.imprime = false;
    ASSERT_EQ(Proceso(m_pedido).emitidos, 1);
    const QString ruta = QDir(base->carpeta()).filePath(QStringLiteral("SERFAC.TXT"));
    const auto spool = [&ruta] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sin archivo)");
    };
    const QByteArray primero = spool();
    ASSERT_FALSE(primero.isEmpty());

    contrato("0000001", "02", "FS", 500);
    dialogos.olvido();
    EXPECT_TRUE(Proceso(m_pedido).interrumpido);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("1 comprobante")))
        << dialogos.mostrados().first().texto.toStdString();
    EXPECT_EQ(spool(), primero);
    EXPECT_EQ(comprobantes().size(), 1);
    EXPECT_TRUE(pendientes().isEmpty());

    ejecuto(QStringLiteral("UPDATE SERFACIMP SET IMPRESO='S'"));
    ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (!sentencia.startsWith(QLatin1String("UPDATE SERVICIO")))
            return std::nullopt;
        return QSqlError(QStringLiteral("contrato bloqueado"), {}, QSqlError::StatementError);
    });
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No); // the error not sent by mail
    EXPECT_TRUE(Proceso(m_pedido).interrumpido);
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(spool().isEmpty()) << "replaced, and nothing of the voucher rolled back";
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM SERFACIMP WHERE IMPRESO='N'")),
              QStringList{QStringLiteral("0")});

    const Resultado r = Proceso(m_pedido);
    EXPECT_EQ(r.reanudados, 1);
    EXPECT_EQ(comprobantes().size(), 2);
}

// A spool record as the printing reads it: the key's parts, the text after the first comma, a
// leading and a trailing marker of "C" or "N" taken off; any other marker is text.
TEST(ImpresionSpool, ARecordGivesItsKeyItsTextAfterTheFirstCommaAndItsFontMarkers)
{
    const QString llave = QStringLiteral("1234   000100000123FS01B0001P  0");
    const struct
    {
        QString registro;
        const char *texto, *inicio, *fin;
    } casos[] = {
        {llave + QStringLiteral(",\"/\\C/\\\"SERVICIO"), "SERVICIO", "C", ""},
        {llave + QStringLiteral(",Abono, marzo, 2026"), "Abono, marzo, 2026", "", ""},
        {llave + QStringLiteral(",Total\"/\\N/\\\""), "Total", "", "N"},
        {llave + QStringLiteral(",\"/\\B/\\\"Negrita"), "\"/\\B/\\\"Negrita", "", ""},
        {llave + QStringLiteral(","), "", "", ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.registro.toStdString());
        const std::optional<ImpresionSpool::Linea> l = ImpresionSpool::LeoLinea(k.registro);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->clave.cliente, QStringLiteral("1234"));
        EXPECT_EQ(l->clave.interno, QStringLiteral("000100000123"));
        EXPECT_EQ(l->clave.codigo + l->clave.item + l->clave.letra + l->clave.sucursal,
                  QStringLiteral("FS01B0001"));
        EXPECT_EQ(l->impresora, QStringLiteral("P "));
        EXPECT_EQ(l->texto, QString::fromUtf8(k.texto));
        EXPECT_EQ(l->inicio, QLatin1String(k.inicio));
        EXPECT_EQ(l->fin, QLatin1String(k.fin));
    }
    EXPECT_FALSE(ImpresionSpool::LeoLinea(llave.left(20) + QStringLiteral(",texto")));
    EXPECT_FALSE(ImpresionSpool::LeoLinea(llave + QStringLiteral("sin coma")));

    // A spool as a run writes it, its "Ñ" one Windows-1252 byte.
    QFile f(RutasDePrueba::Fixture(QStringLiteral("spool/SERFAC.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList textos;
    for (const QString &registro : CodePage::lineasDesdeWindows(f.readAll()))
        if (const std::optional<ImpresionSpool::Linea> l = ImpresionSpool::LeoLinea(registro))
            textos << l->inicio + QLatin1Char('|') + l->texto + QLatin1Char('|') + l->fin;
    EXPECT_EQ(textos,
              (QStringList{"C|0001-00000001      MuÑoz SA|N", "|10/03/26   Pesos   Cuota 05|", "||",
                           "|Abono, marzo, 2026         1.000,00|", "|Servicios del Sur|N"}));
}

// The spool of two vouchers numbered in the internal branch printed later on the direct
// printer: the condensed marker as its control sequence, each voucher given the next printed
// number of its run's branch everywhere in the account; a second printing prints and numbers
// nothing again.
TEST_P(ImpresionDeServicios, ThePrintedSpoolNumbersEachVoucherOnceAndPrintsItsFontSequences)
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    filaTablas(QStringLiteral("SI6411C900"), QStringLiteral("1000       C"));
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "FS", 500);
    m_pedido.imprime = false;
    ASSERT_EQ(Proceso(m_pedido).emitidos, 2);
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 888800000001 FS 1 121000 S",
                                           "0000001 888800000002 FS 1 60500 S"}));
    const auto imprimoSpool = [this](ImpresionSpool::Resultado &r) {
        ExtremoDelPuerto extremo(m_puerto);
        r = ImpresionSpool::Imprimo({}, {});
        return extremo.recibido();
    };
    ImpresionSpool::Resultado r;
    const QByteArray recibido = imprimoSpool(r);
    EXPECT_FALSE(r.interrumpido) << ultimo().toStdString();
    EXPECT_EQ(r.impresos, 2);
    EXPECT_TRUE(recibido.contains("\x1b\x0f"
                                  "0001-00000001      Perez SA"))
        << recibido.toStdString();
    EXPECT_TRUE(recibido.contains("\x1b\x0f"
                                  "0001-00000002      Perez SA"));
    EXPECT_TRUE(recibido.contains("Abono 05 MARZO           500,00"));
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000001 FS 1 121000 S",
                                           "0000001 000100000002 FS 1 60500 S"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLI ORDER BY NROINTERNO")),
              (QStringList{"000100000001", "000100000002"}))
        << "the account renumbered everywhere";
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000002"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM SERFACIMP WHERE IMPRESO='S'")),
              QStringList{QStringLiteral("2")});

    const QByteArray otra = imprimoSpool(r);
    EXPECT_EQ(r.impresos, 0);
    EXPECT_EQ(r.yaImpresos, 2);
    EXPECT_FALSE(otra.contains("Perez SA")) << otra.toStdString();
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000002"));
    EXPECT_TRUE(ultimo().contains(QStringLiteral("2 comprobante(s) ya impreso(s)")));
}

// The number confirmed after each print: one used already is told and asked again; a dialog
// cancelled stops the run with the voucher under its internal number; a renumbering that fails
// rolls back, its number free for the next printing.
TEST_P(ImpresionDeServicios, AConfirmedNumberIsAskedAgainWhileUsedAndAFailedRenumberingGivesItBack)
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    contrato("0000001", "01", "FS", 1000);
    m_pedido.imprime = false;
    ASSERT_EQ(Proceso(m_pedido).emitidos, 1);
    numeroUsado();
    const ImpresionSpool::PidoNumero pido = pidoNumero();
    ImpresionSpool::Pedido p;
    p.confirmaNumero = true;
    const auto imprimo = [&] {
        ExtremoDelPuerto extremo(m_puerto);
        return ImpresionSpool::Imprimo(p, pido);
    };

    // Cancelled: nothing renumbered.
    EXPECT_TRUE(imprimo().interrumpido);
    EXPECT_EQ(m_pedidos, QStringList{QStringLiteral("FSFCA00011")});
    EXPECT_EQ(comprobantes().last(), QStringLiteral("0000001 888800000001 FS 1 121000 S"));

    // A renumbering that fails: rolled back, the counter as it was.
    ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (!sentencia.startsWith(QLatin1String("UPDATE CTACLICOMP")))
            return std::nullopt;
        return QSqlError(QStringLiteral("cuenta bloqueada"), {}, QSqlError::StatementError);
    });
    m_respuestas = {QStringLiteral("00000008")};
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No); // the error not sent by mail
    EXPECT_TRUE(imprimo().interrumpido);
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(comprobantes().last(), QStringLiteral("0000001 888800000001 FS 1 121000 S"));
    EXPECT_TRUE(funcionTablas(QStringLiteral("SI091FC0001A")).left(8).trimmed().toInt() < 8);

    // The used number told, then asked again.
    m_pedidos.clear();
    m_respuestas = {QStringLiteral("00000007"), QStringLiteral("00000008")};
    const ImpresionSpool::Resultado r = imprimo();
    EXPECT_FALSE(r.interrumpido);
    EXPECT_EQ(r.impresos, 1);
    EXPECT_EQ(m_pedidos.size(), 2);
    EXPECT_EQ(comprobantes(), (QStringList{"0000001 000100000007 FS 1 100 N",
                                           "0000001 000100000008 FS 1 121000 S"}));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000008"));
}

// Pre-printed forms printed by the run with their number confirmed: each voucher, numbered in
// the internal branch, prints no number, posts and then takes the number the user gives in the
// run's branch everywhere in the account; a number in use is told and asked again; a cancel
// stops the run with that voucher under its internal number and the next contract uninvoiced.
TEST_P(ImpresionDeServicios, APrintedVoucherTakesItsConfirmedNumberAskedAgainWhileUsedUntilACancel)
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    contrato("0000001", "01", "FS", 1000);
    contrato("0000001", "02", "FS", 500);
    contrato("0000001", "03", "FS", 300);
    numeroUsado();
    m_pedido.confirmaNumero = true;
    m_respuestas = {QStringLiteral("00000007"), QStringLiteral("00000008")};
    dialogos.olvido();
    Resultado r;
    const QStringList lineas = imprimo(r, 0);
    EXPECT_TRUE(r.interrumpido);
    EXPECT_EQ(r.emitidos, 2);
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(m_pedidos, QStringList(3, QStringLiteral("FSFCA00011")))
        << "the first voucher asked twice, the second once";
    const auto &mostrados = dialogos.mostrados();
    EXPECT_EQ(std::count_if(mostrados.begin(), mostrados.end(),
                            [](const Dialogos::Mensaje &m) {
                                return m.texto.contains(QStringLiteral("duplicado"));
                            }),
              1)
        << "the number in use told";
    const QStringList cabeceras = lineas.filter(QStringLiteral("Perez SA"));
    ASSERT_EQ(cabeceras.size(), 2) << lineas.join(QLatin1Char('\n')).toStdString();
    for (const QString &l : cabeceras)
        EXPECT_EQ(l.trimmed(), QStringLiteral("Perez SA")) << "no number on the form";
    EXPECT_EQ(comprobantes(),
              (QStringList{"0000001 000100000007 FS 1 100 N", "0000001 000100000008 FS 1 121000 S",
                           "0000001 888800000002 FS 1 60500 S"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO || ' ' || NROREAL FROM CTACLI ORDER BY "
                                     "NROINTERNO")),
              (QStringList{"000100000008 000100000008", "888800000002 888800000002"}))
        << "the account renumbered everywhere";
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000008"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC8888A")).left(8), QStringLiteral("00000002"));
    EXPECT_EQ(marcas(),
              (QStringList{"0000001-01 03/2026 05", "0000001-02 03/2026 05", "0000001-03 / 04"}));
    EXPECT_TRUE(pendientes().isEmpty());
}

// A voucher printed on a pre-printed form by a run that stopped before posting it is posted by
// the next run, which asks the form's number in the printing run's branch as that run would
// have, whatever the next run prints.
TEST_P(ImpresionDeServicios, APrintedVoucherLeftUnpostedTakesItsConfirmedNumberWhenNextPosted)
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    contrato("0000001", "01", "FS", 1000);
    m_pedido.confirmaNumero = true;
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No); // the error not sent by mail
    Resultado r;
    QStringList lineas;
    {
        const SentenciaRechazada rechazo(*ConexionGestion,
                                         QStringLiteral("INSERT INTO CTACLICOMP"));
        lineas = imprimo(r);
    }
    EXPECT_TRUE(r.interrumpido);
    EXPECT_FALSE(lineas.filter(QStringLiteral("Perez SA")).isEmpty()) << "it printed";
    EXPECT_TRUE(comprobantes().isEmpty());
    EXPECT_EQ(pendientes(), QStringList{QStringLiteral("SV 888800000001")});
    EXPECT_TRUE(m_pedidos.isEmpty());

    // The next run, printing nothing of its own, posts it and asks the number on its form.
    m_pedido.confirmaNumero = false;
    m_pedido.imprime = false;
    m_respuestas = {QStringLiteral("00000007")};
    r = Proceso(m_pedido, nullptr, {{}, {}, false, pidoNumero()});
    EXPECT_FALSE(r.interrumpido);
    EXPECT_EQ(r.reanudados, 1);
    EXPECT_EQ(m_pedidos, QStringList{QStringLiteral("FSFCA00011")});
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0000001 000100000007 FS 1 121000 S")});
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO || ' ' || NROREAL FROM CTACLI")),
              QStringList{QStringLiteral("000100000007 000100000007")});
    EXPECT_EQ(marcas(), QStringList{QStringLiteral("0000001-01 03/2026 05")});
    EXPECT_TRUE(pendientes().isEmpty());
}

// A spool missing or with a record that cannot be read stops with its message, printing
// nothing after it.
TEST_P(ImpresionDeServicios, AMissingSpoolOrABrokenRecordStopsThePrinting)
{
    const QString ruta = QDir(base->carpeta()).filePath(QStringLiteral("SERFAC.TXT"));
    QFile::remove(ruta);
    dialogos.olvido();
    EXPECT_TRUE(ImpresionSpool::Imprimo({}, {}).interrumpido);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Abrir Archivo"));

    // Its second record is cut short; the third has no comma.
    ASSERT_TRUE(
        QFile::copy(RutasDePrueba::Fixture(QStringLiteral("danados/spool_registros.txt")), ruta));
    dialogos.olvido();
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        EXPECT_TRUE(ImpresionSpool::Imprimo({}, {}).interrumpido);
        recibido = extremo.recibido();
    }
    EXPECT_TRUE(recibido.contains("Primera"));
    EXPECT_FALSE(recibido.contains("marcador"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("La línea 2")))
        << dialogos.mostrados().first().texto.toStdString();
}

// The window: registered, its number confirmation only under pre-printed numbering, the
// request it runs from its fields, and the spool printed by "&Aceptar".
TEST_P(ImpresionDeServicios, TheWindowRunsThePrintingOfItsRangesAndLetters)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMImpresionFacturas")));
    for (const char *numeracion : {"S", "N"}) {
        DatosGenerales.VariosPre = QLatin1String(numeracion);
        FRMImpresionFacturas v;
        EXPECT_EQ(v.findChild<QCheckBox *>(QStringLiteral("CHKConfirmaNumero"))->isEnabled(),
                  *numeracion == 'N');
    }
    // Numbered by the program: printed as spooled, with no number to confirm.
    DatosGenerales.VariosPre = QStringLiteral("S");
    contrato("0000001", "01", "FS", 1000);
    m_pedido.imprime = false;
    ASSERT_EQ(Proceso(m_pedido).emitidos, 1);
    FRMImpresionFacturas v;
    Campos::Tabla &c = v.Campos();
    c.setValor(QStringLiteral("TXTCliente0"), QStringLiteral("0000001"));
    c.setValor(QStringLiteral("TXTDesdeFC"), QStringLiteral("1"));
    c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->setListIndex(0);
    const ImpresionSpool::Pedido p = v.Pedido();
    EXPECT_EQ(p.clienteDesde, QStringLiteral("0000001"));
    EXPECT_EQ(p.numeroDesde, QStringLiteral("1"));
    EXPECT_TRUE(p.numeroHasta.isEmpty());
    EXPECT_EQ(p.letras, QStringLiteral("A"));
    EXPECT_FALSE(p.confirmaNumero);
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        v.Acepto();
        recibido = extremo.recibido();
    }
    EXPECT_TRUE(recibido.contains("Perez SA"));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
}

TMOX_MOTORES_DE_PRUEBA(ImpresionDeServicios);

// The same company with the logged user's mail server, and the customer's address for
// vouchers.
class CopiasPorMailServicios : public ImpresionDeServicios
{
protected:
    void SetUp() override
    {
        ImpresionDeServicios::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        InstaloCorreoDeVentas(
            m_servidor.puerto(),
            [this](const QString &clave, const QString &funcion) { filaTablas(clave, funcion); });
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','CO','perez@cliente.com.ar')"));
        copia("02", "POR MAIL", 3, "01", true);
    }
    void TearDown() override
    {
        QuitoCorreoDeVentas();
        ImpresionDeServicios::TearDown();
    }
    ServidorSmtp m_servidor{{}};
};

// A mailed copy leaves once its voucher is posted, whole; a voucher whose posting failed has
// told nobody, and the run that prints nothing mails its copies in full too.
TEST_P(CopiasPorMailServicios, TheMailedCopyLeavesOnlyOnceTheVoucherStands)
{
    contrato("0000001", "01", "FS", 1000);
    {
        dialogos.respondo(Dialogos::Respuesta::Si);
        ExtremoDelPuerto extremo(m_puerto);
        EXPECT_EQ(Proceso(m_pedido).emitidos, 1);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_servidor.recibidos().size() == 1; }));
    const QString cuerpo = m_servidor.recibidos()[0][QStringLiteral("cuerpo")].toString();
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("Abono 05 MARZO         1.000,00")))
        << cuerpo.toStdString();
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("Servicios del Sur")));
    EXPECT_TRUE(m_servidor.recibidos()[0][QStringLiteral("texto")].toString().contains(
        QStringLiteral("perez@cliente.com.ar")));

    // The same voucher again on an empty company, its posting failing: no mail.
    for (const char *tabla : {"CTACLICOMP", "CTACLI", "CTACLITASAS", "SERVICIO", "SERVICIOIT"})
        ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    contrato("0000001", "01", "FS", 1000);
    ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (!sentencia.startsWith(QLatin1String("UPDATE SERVICIO")))
            return std::nullopt;
        return QSqlError(QStringLiteral("contrato bloqueado"), {}, QSqlError::StatementError);
    });
    {
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        dialogos.respondo(Dialogos::Respuesta::No); // the error not sent by mail
        ExtremoDelPuerto extremo(m_puerto);
        EXPECT_TRUE(Proceso(m_pedido).interrumpido);
    }
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(pendientes(), QStringList{QStringLiteral("SV 000100000001")});
    EXPECT_EQ(m_servidor.recibidos().size(), 1) << "nothing mailed for the rolled-back voucher";

    // Without printing the copies by mail still go, whole.
    ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    for (const char *tabla : {"CTACLICOMP", "CTACLI", "CTACLITASAS", "SERVICIO", "SERVICIOIT"})
        ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    contrato("0000001", "01", "FS", 1000);
    m_pedido.imprime = false;
    EXPECT_EQ(Proceso(m_pedido).emitidos, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_servidor.recibidos().size() == 2; }));
    QString segundo = cuerpo;
    segundo.replace(QStringLiteral("0001-00000001"), QStringLiteral("0001-00000002"));
    EXPECT_EQ(m_servidor.recibidos()[1][QStringLiteral("cuerpo")].toString(), segundo);
}

TMOX_MOTORES_DE_PRUEBA(CopiasPorMailServicios);

// The vouchers of the electronic branch 0002, authorised by the test's tax-authority service:
// only the customers with an electronic-invoice address are invoiced there.
class ServiciosElectronicos : public CorridaServicios
{
protected:
    void SetUp() override
    {
        // The run's certificates are made once, in the temporary folder of the first test that
        // asks: made before the workstation moves it into the test's own, they outlive it.
        ServidorAfip::certificados();
        CorridaServicios::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        servidor = std::make_unique<ServidorAfip>(m_dir.path() + QLatin1Char('/'));
        ASSERT_FALSE(servidor->direccion().isEmpty());
        servidor->apunto(3); // a silent service is given up soon
        DatosGenerales.UsarWS = QStringLiteral("S");
        DatosGenerales.HabilitarFE = QStringLiteral("S");
        DatosGenerales.SucursalFE = QStringLiteral("0002");
        ServidorAfip::firmoEnLaEmpresa();
        filaTablas(QStringLiteral("SI2610002"), funcionTablas({{1, "Electronica"}, {35, "S"}}));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET CUIT='20-12345678-6'"));
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','FE','fe@cliente.com.ar'),"
                               "('0000001','CO','cobranzas@cliente.com.ar')"));
        m_pedido.sucursal = QStringLiteral("0002");
    }
    void TearDown() override
    {
        servidor.reset();
        AFIPWS::DescartoTicket();
        for (QString *v : {&DatosGenerales.UsarWS, &DatosGenerales.HabilitarFE,
                           &DatosGenerales.SucursalFE, &DatosGenerales.WSModo})
            v->clear();
        qunsetenv("TMOX_INSTALACION");
        CorridaServicios::TearDown();
    }
    int pedidosAfip() { return int(servidor->pedidosA(QStringLiteral("/wsfe/")).size()); }
    QString contador() { return funcionTablas(QStringLiteral("SI091FC0002A")).left(8); }
    std::unique_ptr<ServidorAfip> servidor;
};

TEST_P(ServiciosElectronicos, OnlyElectronicCustomersAreInvoicedEachOnceWithTheirAuthorisation)
{
    contrato("0000001", "01", "FS", 1000);
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,GENERAFC) VALUES "
                           "('0000005','Sin Correo','RI','N')"));
    contrato("0000005", "01", "FS", 1000);
    const Resultado r = Proceso(m_pedido);
    EXPECT_FALSE(r.interrumpido) << ultimo().toStdString();
    EXPECT_EQ(r.emitidos, 1);
    ASSERT_EQ(r.contratos.size(), 1u) << "a customer without an electronic address is not read";
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0000001 000200000001 FS 1 121000 S")});
    EXPECT_EQ(columna(QStringLiteral("SELECT FISCAL || ' ' || LENGTH(CAI) FROM CTACLICOMP "
                                     "WHERE VTOCAI IS NOT NULL")),
              QStringList{QStringLiteral("E 14")});
    EXPECT_EQ(pedidosAfip(), 1);
    EXPECT_TRUE(pendientes().isEmpty());
    EXPECT_EQ(contador(), QStringLiteral("00000001"));
}

// What becomes of a voucher whose authorisation is refused, whose answer is lost, or whose
// posting fails once authorised; the next run, the service answering again.
TEST_P(ServiciosElectronicos, ARefusalGivesTheNumberBackAndAnAuthorisedVoucherIsNeverAskedTwice)
{
    const struct
    {
        const char *caso, *respuesta;
        bool fallaPosteo;
        const char *pendiente; // the pending row's state after the first run
        int pedidos;           // the requests both runs made
        const char *contador;  // after the first run
    } casos[] = {
        {"refused", "R", false, "", 2, "00000000"},
        {"answer lost: asked again", "silencio_tras_proceso", false, "S", 2, "00000001"},
        {"authorised, its posting failed", "A", true, "A", 1, "00000001"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        for (const char *tabla : {"CTACLICOMP", "CTACLI", "CTACLITASAS", "SERVICIO", "SERVICIOIT",
                                  "FACPENDIENTES", "AFIPWSFE"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        contrato("0000001", "01", "FS", 1000);
        const int antes = pedidosAfip();
        servidor->ordeno({{"wsfe", QLatin1String(k.respuesta)}});
        if (k.fallaPosteo) {
            ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
                if (!s.startsWith(QLatin1String("UPDATE SERVICIO")))
                    return std::nullopt;
                return QSqlError(QStringLiteral("contrato bloqueado"), {},
                                 QSqlError::StatementError);
            });
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
            dialogos.respondo(Dialogos::Respuesta::No); // no error sent by mail
        }
        EXPECT_TRUE(Proceso(m_pedido).interrumpido);
        ConexionGestion->setInterceptor({});
        EXPECT_TRUE(comprobantes().isEmpty());
        EXPECT_EQ(columna(QStringLiteral("SELECT ESTADO FROM FACPENDIENTES")),
                  *k.pendiente ? QStringList{QLatin1String(k.pendiente)} : QStringList{});
        EXPECT_EQ(contador(), QLatin1String(k.contador));

        servidor->ordeno({});
        dialogos.olvido();
        const Resultado r = Proceso(m_pedido);
        EXPECT_FALSE(r.interrumpido) << ultimo().toStdString();
        EXPECT_EQ(r.reanudados + r.emitidos, 1);
        EXPECT_EQ(comprobantes(),
                  QStringList{QStringLiteral("0000001 000200000001 FS 1 121000 S")});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE LENGTH(CAI)=14 "
                                         "AND FISCAL='E'")),
                  QStringList{QStringLiteral("1")});
        EXPECT_EQ(pedidosAfip() - antes, k.pedidos);
        EXPECT_TRUE(pendientes().isEmpty());
        EXPECT_EQ(contador(), QStringLiteral("00000001"));
    }
}

TMOX_MOTORES_DE_PRUEBA(ServiciosElectronicos);

} // namespace
