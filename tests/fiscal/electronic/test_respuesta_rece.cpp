// The authority's answer to a request file on each engine: accepted vouchers take their code
// and due date before they are printed, by the run's mode and reprocess options, and rejected
// ones are read with their reasons.

#include "ClsCuentaCorriente.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "RespuestaRECE.h"
#include "SentenciaQueFalla.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// An accepted record of the answer file.
QString aceptado(const char *fecha, const char *numero, const char *cae, const char *vence)
{
    // The head takes 23 characters: the record type 2, the issue date in eight digits, voucher
    // type 01 and the twelve digits of the number, four of point of sale and eight of voucher.
    QString l =
        QStringLiteral("2") + QLatin1String(fecha) + QStringLiteral("01") + QLatin1String(numero);
    // Blanks fill up to position 135, counted from zero. The code's 14 digits follow at 135 and
    // its due date's 8 at 149, so the fields end at 157, the length the damaged-line test expects
    // to be named. The zeros lie past that.
    l = l.leftJustified(135, u' ') + QLatin1String(cae) + QLatin1String(vence) +
        QStringLiteral("00000000");
    return l;
}

TEST(RespuestaRECELineas, LosRechazadosConSusMotivos)
{
    // A rejected record starts with 4 and shares the layout of the accepted one up to position 23.
    // Eight blanks follow, then the document type 80 at 31 and the eleven digits of the document
    // at 33.
    QString r = QStringLiteral("42024041006000100000007") + QString(8, u' ') +
                QStringLiteral("8020111111112");
    // The rejection date goes at 135, where an accepted record carries its code, and the reason is
    // the text from 143 on.
    r = r.leftJustified(135, u' ') + QStringLiteral("20240412") + QStringLiteral("13 CUIT MAL");
    // The records of type 1 and 3 around it must be passed over, so the single result can come
    // from no other line.
    const auto rechazados =
        RespuestaRECE::Rechazados({QStringLiteral("1 cabecera"), r, QStringLiteral("3 otra")});
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(rechazados.size(), 1u);
    const RespuestaRECE::Rechazado &x = rechazados.front();
    EXPECT_EQ(x.tipo, QStringLiteral("06"));
    EXPECT_EQ(x.numero, QStringLiteral("000100000007"));
    EXPECT_EQ(x.emision, QDate(2024, 4, 10));
    EXPECT_EQ(x.tipoDocumento, QStringLiteral("80"));
    EXPECT_EQ(x.documento, QStringLiteral("20111111112"));
    EXPECT_EQ(x.fecha, QDate(2024, 4, 12));
    EXPECT_EQ(x.motivo, QStringLiteral("13 CUIT MAL"));
    // A line cut short reads blank fields, never past its end.
    const auto corto = RespuestaRECE::LeoAceptado(QStringLiteral("220240410"));
    ASSERT_TRUE(corto.has_value());
    EXPECT_TRUE(corto->numero.isEmpty());
    EXPECT_FALSE(corto->vencimiento.isValid());
}

// The installation whose vouchers may have a service invoice of their own, for as long as the
// object lives.
struct InstalacionConFacturasDeServicio
{
    // The default initializer of m_antes runs before this body, so the previous value is already
    // kept when NMOD is overwritten. NMOD is shared by the whole program: without the destructor
    // the value would reach the tests that run later.
    InstalacionConFacturasDeServicio() { DatosGenerales.NMOD = QStringLiteral("PYLO"); }
    ~InstalacionConFacturasDeServicio() { DatosGenerales.NMOD = m_antes; }
    // A copy would also restore NMOD when destroyed, ending the setting while the first object
    // still lives.
    InstalacionConFacturasDeServicio(const InstalacionConFacturasDeServicio &) = delete;
    InstalacionConFacturasDeServicio &operator=(const InstalacionConFacturasDeServicio &) = delete;
    QString m_antes = DatosGenerales.NMOD;
};

class RespuestaRECEEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        RespuestaRECE::RegistroTablas();
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base returns from its own SetUp and not from this one,
        // so it has to be asked for here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The row describes voucher code FE, whose type FC goes at position 15. All the rest stays
        // blank, the stock mark at position 21 included, so these vouchers count as not having
        // moved stock; the expectations for mode A rest on that.
        QString codigo(100, u' ');
        codigo.replace(15, 2, QStringLiteral("FC"));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI121FE"), codigo));
        // Customer 1's voucher has a NULL code and customer 2's has one already, the two states
        // that the reprocess options tell apart. NROREALCLI repeats the customer number, which
        // lets a print callback say whose voucher it was given.
        for (const auto &[cliente, numero, cai] :
             std::initializer_list<std::tuple<const char *, const char *, const char *>>{
                 {"0000001", "000100000001", nullptr},
                 {"0000002", "000100000002", "11111111111111"}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                               "NROREALCLI,FECEMISION,SIGNO,FISCAL,CAI) VALUES "
                               "(?,?,'FE',?,'A',?,?,1,'E',?)"),
                {QLatin1String(cliente), QLatin1String(numero), QLatin1String(numero),
                 QLatin1String(cliente), QDate(2024, 4, 10),
                 cai ? QVariant(QLatin1String(cai)) : QVariant()}))
                << ConexionGestion->ErrDescription().toStdString();
        // After the header come a voucher without code, one that is not in the table and one
        // already coded. The absent one sits in the middle so that reaching the third shows the
        // run went on after the question.
        m_lineas = {QStringLiteral("1 cabecera"),
                    aceptado("20240410", "000100000001", "74123456789012", "20240420"),
                    aceptado("20240410", "000100000099", "74123456789013", "20240420"),
                    aceptado("20240410", "000100000002", "74123456789014", "20240421")};
    }
    // A NULL code reads as an empty string, so the tests compare both states as text; trimming
    // drops any padding of the column.
    QString cai(const char *cliente)
    {
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT CAI FROM CTACLICOMP WHERE CLIENTE=?"),
                       {QLatin1String(cliente)})
            .toString()
            .trimmed();
    }
    QStringList m_lineas;
};

TEST_P(RespuestaRECEEnBase, LosAceptadosSinCodigoLoTomanYUnoQueNoEstaSePregunta)
{
    RespuestaRECE::Opciones o;
    o.modo = QStringLiteral("C");
    QStringList impresos;
    RespuestaRECE::Resultado r;
    // The answer to the question about voucher 99. With Yes the run goes on to the last record,
    // hence three read and no cancellation.
    dialogos.respondo(Respuesta::Si);
    RespuestaRECE::Proceso(
        m_lineas, o,
        [&impresos](const ClsCtaclicomp &c, const RespuestaRECE::Aceptado &, qint64) {
            impresos << c.NROREALCLI().trimmed();
            return true;
        },
        {}, r);
    EXPECT_EQ(r.leidos, 3);
    // Three records are read, yet one is updated: number 99 is not found, and customer 2's voucher
    // keeps its code because no reprocess was asked for.
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(impresos, QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(cai("0000001"), QStringLiteral("74123456789012"));
    EXPECT_EQ(ValorDe(*ConexionGestion,
                      QStringLiteral("SELECT VTOCAI FROM CTACLICOMP WHERE CLIENTE='0000001'"))
                  .toDate(),
              QDate(2024, 4, 20));
    // The file offers 74123456789014 for this voucher; without a reprocess option the stored code
    // wins.
    EXPECT_EQ(cai("0000002"), QStringLiteral("11111111111111"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(
        QStringLiteral("No se encontró el comprobante 0001-00000099 con Fecha de Emision "
                       "10/04/2024")));
}

// The file read as the window reads it: through once, then processed. One damaged line, of any
// kind, refuses the whole file: no voucher takes its code, and the line is named with why.
TEST_P(RespuestaRECEEnBase, UnaLineaDanadaDelArchivoNoDejaEscribirNada)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("F136_respuesta.txt"));
    // The good lines are text, but the tail is raw bytes, written as they are after the last line.
    // The QFile closes when the lambda returns, so the content is on disk before the file is
    // processed.
    const auto escribo = [&ruta](const QStringList &lineas, const QByteArray &cola = {}) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString &l : lineas)
            f.write(l.toLatin1() + "\r\n");
        f.write(cola);
    };
    const QString bueno = aceptado("20240410", "000100000001", "74123456789012", "20240420");
    const struct
    {
        const char *que;
        // Bytes rather than a string, since a line may hold a NUL. That case gives its length
        // explicitly, or the array would end at the NUL, and splits its literal after \0, or the
        // digits 10 would join the escape.
        QByteArray linea;
        // The start of the reason expected after the line number; for the random bytes the rest is
        // left open.
        const char *motivo;
    } casos[] = {
        {"random bytes", QByteArray::fromHex("9d02f1003e7f8a1b"), "tiene "},
        {"a NUL",
         QByteArray("2202404\0"
                    "10",
                    11),
         "tiene un carácter nulo."},
        {"an issue date that is no day",
         aceptado("20240231", "000100000001", "74123456789012", "20240420").toLatin1(),
         "la fecha de emisión \"20240231\" no se lee."},
        {"a voucher number that is no number",
         aceptado("20240410", "0001000000X1", "74123456789012", "20240420").toLatin1(),
         "el número de comprobante \"0001000000X1\" no se lee."},
        {"an authorisation code that is no number",
         aceptado("20240410", "000100000001", "7412345678901A", "20240420").toLatin1(),
         "el C.A.E. \"7412345678901A\" no se lee."},
        {"a due date that is no day",
         aceptado("20240410", "000100000001", "74123456789012", "20241399").toLatin1(),
         "el vencimiento del C.A.E. \"20241399\" no se lee."},
        {"cut short", bueno.left(60).toLatin1(), "es más corta que su registro (60 de 157 "},
        {"a rejected record whose date is no day",
         QString(QStringLiteral("42024041006000100000007").leftJustified(135, u' ') +
                 QStringLiteral("20241312") + QStringLiteral("13 CUIT"))
             .toLatin1(),
         "la fecha de rechazo \"20241312\" no se lee."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        // Forgets the dialogs of the previous case, so that the single one expected below belongs
        // to this case.
        dialogos.olvido();
        escribo({QStringLiteral("1 cabecera"), bueno}, c.linea + "\r\n");
        RespuestaRECE::Resultado r;
        int impresos = 0;
        // A refused file still returns true; the refusal is told by cancelado and by the dialog.
        EXPECT_TRUE(RespuestaRECE::ProcesoArchivo(
            ruta, RespuestaRECE::Opciones{QStringLiteral("C"), {}, false},
            [&impresos](const ClsCtaclicomp &, const RespuestaRECE::Aceptado &, qint64) {
                ++impresos;
                return true;
            },
            {}, r));
        EXPECT_TRUE(r.cancelado);
        EXPECT_EQ(r.actualizados, 0);
        EXPECT_EQ(impresos, 0);
        EXPECT_TRUE(cai("0000001").isEmpty());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(
            QStringLiteral("El archivo ") + ruta +
            QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 3: ") +
            QString::fromUtf8(c.motivo)))
            << dialogos.mostrados().front().texto.toStdString();
    }
    // The mended file is processed, read as the list of its lines is.
    dialogos.olvido();
    // The table is as SetUp left it, since no damaged case wrote a code, so this same voucher can
    // still take its own.
    escribo({QStringLiteral("1 cabecera"), bueno});
    RespuestaRECE::Resultado r;
    qint64 lineas = 0;
    // The print callback is empty here, and the code is written all the same.
    EXPECT_TRUE(
        RespuestaRECE::ProcesoArchivo(ruta, RespuestaRECE::Opciones{QStringLiteral("C"), {}, false},
                                      {}, {}, r, {}, [&lineas](qint64 n) { lineas = n; }));
    EXPECT_FALSE(r.cancelado);
    // The count takes in the header, unlike leidos: one header and one voucher make 2.
    EXPECT_EQ(lineas, 2);
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(cai("0000001"), QStringLiteral("74123456789012"));
}

TEST_P(RespuestaRECEEnBase, UnaImpresionAbandonadaDejaElCodigoEscrito)
{
    RespuestaRECE::Opciones o;
    o.modo = QStringLiteral("C");
    RespuestaRECE::Resultado r;
    // No answer is prepared: the callback returns false on the first voucher, and the run stops
    // before it reaches the absent one and its question.
    RespuestaRECE::Proceso(
        m_lineas, o,
        [](const ClsCtaclicomp &, const RespuestaRECE::Aceptado &, qint64) { return false; }, {},
        r);
    EXPECT_TRUE(r.cancelado);
    // The code is stored before the callback is called, so giving up the printing cancels the rest
    // of the run but does not undo this voucher.
    EXPECT_EQ(cai("0000001"), QStringLiteral("74123456789012"));
    EXPECT_EQ(r.leidos, 1);
}

TEST_P(RespuestaRECEEnBase, ReprocesoYModoDecidenQueSeToca)
{
    struct Caso
    {
        const char *modo;
        QStringList reproceso;
        bool todos;
        const char *cai1;
        const char *cai2;
    };
    // In the second case the list names customer 0000009, who has no voucher here. A list that is
    // not empty also keeps customer 1's uncoded voucher from taking its code, as reprocessing
    // everything does.
    const Caso casos[] = {
        // Every coded voucher again; one still without code is left alone.
        {"C", {}, true, "", "74123456789014"},
        // Only the listed customers' coded vouchers.
        {"C", {QStringLiteral("0000009")}, false, "", "11111111111111"},
        // Invoicing mode takes only vouchers that moved stock: none here.
        {"A", {}, false, "", "11111111111111"},
        {"S", {}, false, "", "11111111111111"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        // Both vouchers go back to their starting state before each case, because the first case
        // replaces customer 2's code.
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL WHERE CLIENTE='0000001'")));
        ASSERT_NO_FATAL_FAILURE(ejecuto(
            QStringLiteral("UPDATE CTACLICOMP SET CAI='11111111111111' WHERE CLIENTE='0000002'")));
        RespuestaRECE::Opciones o{QLatin1String(c.modo), c.reproceso, c.todos};
        RespuestaRECE::Resultado r;
        dialogos.respondo(Respuesta::Si);
        RespuestaRECE::Proceso(
            m_lineas, o,
            [](const ClsCtaclicomp &, const RespuestaRECE::Aceptado &, qint64) { return true; }, {},
            r);
        dialogos.sinRespuestas();
        // Records count as read even when the mode or the options leave their vouchers alone.
        EXPECT_EQ(r.leidos, 3);
        EXPECT_EQ(cai("0000001"), QLatin1String(c.cai1));
        EXPECT_EQ(cai("0000002"), QLatin1String(c.cai2));
    }
}

// Installations that keep service invoices of their own: the invoice makes the voucher a service
// one, and its code is written with the voucher's in one transaction.
TEST_P(RespuestaRECEEnBase, UnaFacturaDeServicioPropiaTomaElCodigoConElComprobante)
{
    // The invoice matches customer 1's voucher by customer, letter and number.
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("INSERT INTO FC (IDFC,CLIENTE,LETRA,COMPROBANTE) VALUES "
                               "(7,'0000001','A','000100000001')")));
    const InstalacionConFacturasDeServicio pylo;
    struct Caso
    {
        const char *modo;
        const char *cai;
    };
    // Mode C leaves the voucher alone once it has a service invoice, and mode S takes it. C goes
    // first: it writes nothing, so S still finds both codes empty.
    for (const Caso &c : {Caso{"C", ""}, Caso{"S", "74123456789012"}}) {
        SCOPED_TRACE(c.modo);
        RespuestaRECE::Opciones o;
        o.modo = QLatin1String(c.modo);
        RespuestaRECE::Resultado r;
        dialogos.respondo(Respuesta::Si);
        RespuestaRECE::Proceso(
            m_lineas, o,
            [](const ClsCtaclicomp &, const RespuestaRECE::Aceptado &, qint64) { return true; }, {},
            r);
        dialogos.sinRespuestas();
        EXPECT_EQ(cai("0000001"), QLatin1String(c.cai));
        EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT CAE FROM FC WHERE IDFC=7"))
                      .toString()
                      .trimmed(),
                  QLatin1String(c.cai));
    }
}

TEST_P(RespuestaRECEEnBase, UnaFallaAlEscribirLaFacturaDeServicioDejaElComprobanteSinCodigo)
{
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("INSERT INTO FC (IDFC,CLIENTE,LETRA,COMPROBANTE) VALUES "
                               "(7,'0000001','A','000100000001')")));
    const InstalacionConFacturasDeServicio pylo;
    RespuestaRECE::Opciones o;
    o.modo = QStringLiteral("S");
    RespuestaRECE::Resultado r;
    int impresos = 0;
    // The run is used twice, first to find which place the invoice's UPDATE takes among its
    // statements and then to make that one fail. The options and the answer must be the same both
    // times for the place to hold.
    const auto corrida = [&] {
        impresos = 0;
        dialogos.respondo(Respuesta::Si);
        RespuestaRECE::Proceso(
            m_lineas, o,
            [&](const ClsCtaclicomp &, const RespuestaRECE::Aceptado &, qint64) {
                ++impresos;
                return true;
            },
            {}, r);
        dialogos.sinRespuestas();
    };
    const int lugar =
        LugarDeSentencia(*ConexionGestion, corrida, QStringLiteral("UPDATE FC SET CAE"));
    ASSERT_GT(lugar, 0);
    {
        const ConexionQueFalla falla(*ConexionGestion, lugar);
        corrida();
        // Makes sure the planned failure did happen; otherwise the empty codes below would prove
        // nothing about it.
        ASSERT_TRUE(falla.fallo());
    }
    // Read after the block, once the failing connection object is gone. The voucher's own code
    // must be undone along with the invoice's, and the voucher is neither counted nor printed.
    EXPECT_TRUE(cai("0000001").isEmpty());
    EXPECT_TRUE(ValorDe(*ConexionGestion, QStringLiteral("SELECT CAE FROM FC WHERE IDFC=7"))
                    .toString()
                    .trimmed()
                    .isEmpty());
    EXPECT_EQ(r.actualizados, 0);
    EXPECT_EQ(impresos, 0);
}

TMOX_MOTORES_DE_PRUEBA(RespuestaRECEEnBase);

} // namespace
