// The run frame of the bank payment files on each engine, through Banco Río's and ITAU's files: the
// selection by account, dates, state, value codes and the bank's forms; "RIO.TXT" against a file
// built by hand from its layout and read back by its tables; exactly the lines written stamped
// with the run's date; "Ambos" sending again; and the runs that leave no file and no mark: an
// empty selection, a line another workstation stamped meanwhile, a failed marking, an amount
// too large for its field and a file that cannot be written; ITAU's running number going on
// from run to run in its row, and kept by a cancelled run; Standard Bank's old lists and per-kind
// files; Galicia's four kinds in both layouts, its file numbers and its supplier stamps.

#include "ArchivoDelimitado.h"
#include "CodePage.h"
#include "ConexionQueFalla.h"
#include "OtroPuesto.h"
#include "PruebaFondos.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "SoporteAbnAmro.h"
#include "SoporteBancoPatagonia.h"
#include "SoporteCitibank.h"
#include "SoporteCredicoop.h"
#include "SoporteDataNet.h"
#include "SoporteFrances.h"
#include "SoporteGalicia.h"
#include "SoporteHSBC.h"
#include "SoporteItau.h"
#include "SoporteMariva.h"
#include "SoporteMassPayment.h"
#include "SoporteRio.h"
#include "SoporteRioPIRyP.h"
#include "SoporteSNP.h"
#include "SoporteStandardBank.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// The run date of the fixtures in this outer namespace. It lies inside the March period they
// request, a completed run writes it into FECBANCO, and it turns up as "100326" or "20260310" in
// the records and as "1003" in the strings of marcas().
const QDate kHoy(2026, 3, 10);
// The mark payment 14 already carries when a run starts. Because it differs from kHoy, a case can
// tell a line left alone ("14 2002") from a line sent again ("14 1003").
const QDate kEnviadoAntes(2026, 2, 20);

// Shared ground for the run-frame cases. SetUp writes suppliers, an account and eight payments
// numbered 10 to 17, each of which meets or misses one condition of the selection. The genero
// helpers run one bank's writer over pedido(), and marcas(), archivos() and mensajes() then report
// the three things a run may change: the stamps, the folder and the dialogs. Changing a payment
// here shifts the expected totals of every case built on it, those of GaliciaPrueba included.
class SoporteBancosPrueba : public PruebaFondos
{
protected:
    // Builds the rows in dependency order: the account, the suppliers, the voucher that holds the
    // occasional supplier's own name, then the payments that point at them. GoogleTest makes a new
    // fixture object for each case, so the folder and the saved company data are not shared
    // between cases.
    void SetUp() override
    {
        // GoogleTest does not stop a derived SetUp when the base one skips or fails, since its
        // macros just return from their own function. Without the test that follows, the inserts
        // would go on against a base that was not prepared. TearDown still runs after such an
        // early return, so it has to cope with m_datos being null.
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The company's data the cases change, put back as they were found.
        m_datos = std::make_unique<struct DatosGenerales>(DatosGenerales);
        // DatosGenerales is a global that outlives the case, so it is changed after the copy above
        // has been taken; the other way round TearDown would put the changed value back.
        DatosGenerales.PAIS.clear();
        // BCO1 is the account pedido() asks for. Payment 17 hangs from BCO2 instead, and that is
        // the one thing that keeps it out of a run.
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        proveedor("0000001", "Ferreteria Norte", "CB", "Avellaneda", "1870", "12");
        // Its tax-identifier code "80" names a national identity document.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET CODIGOCUIT = '80' WHERE NUMERO = '0000001'"));
        // The key is "SI211" followed by the supplier's CODIGOCUIT, "80". The "2" that matters is
        // the 21st character, after twenty blanks; with it the numbered-record case expects
        // document type "DU", while a supplier without a code gets "CT".
        filaTablas(QStringLiteral("SI21180"), QString(20, u' ') + u'2');
        // The first three characters of this account, "B12", are expected as the courier's branch
        // at the end of the payment's "B" record. Suppliers with the other forms leave that place
        // blank.
        proveedor("0000002", "Correo Sur", "CO", "Quilmes", "1878", "B12XYZ");
        proveedor("0000003", "Transferencias SA", "AC", "Lanus", "1824");
        proveedor("9900001", "Proveedores Ocasionales", "SB", "Tigre", "1648");
        // The occasional supplier's name and CUIT for that payment, kept by its voucher.
        inserto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,"
                               "FECCONTAB,RAZSOCIAL,CUIT) VALUES ('9900001','000100000013','OP',"
                               "'000100000013',?,'Juan Perez','20123456786')"),
                {QDate(2026, 3, 4)});
        // Payments 10, 11 and 13 are what a plain run of the first bank takes: 1500.25 + 200.50 +
        // 99.99 = 1800.74, which is the "180074" cents of the expected header and the total of the
        // listing.
        linea("00000010", QDate(2026, 3, 2), "0000001", "CP", 1500.25);
        // The code "CD" with a due date of its own makes this the deferred payment: its record is
        // expected with type "3" and "150426", where the ordinary ones have type "2" and the run's
        // date.
        linea("00000011", QDate(2026, 3, 2), "0000002", "CD", 200.5, QDate(2026, 4, 15));
        linea("00000012", QDate(2026, 3, 3), "0000003", "CP", 300); // a form Río does not take
        linea("00000013", QDate(2026, 3, 4), "9900001", "CP", 99.99);
        // Already marked as sent, so it takes part when the request says Ambos or Enviados and
        // stays out under NoEnviados. It is an ordinary "CP" payment, a detail the empty-selection
        // case depends on.
        linea("00000014", QDate(2026, 3, 5), "0000001", "CP", 50, {}, kEnviadoAntes);
        linea("00000015", QDate(2026, 4, 2), "0000001", "CP", 10); // after the range
        linea("00000016", QDate(2026, 3, 6), "0000001", "EF", 20); // another value code
        linea("00000017", QDate(2026, 3, 6), "0000001", "CP", 30, {}, {}, "BCO2");
        // The listing is written into the same folder as the bank's file, so archivos() has to
        // take it out of what it returns.
        m_listado = m_carpeta.filePath(QStringLiteral("listado.txt"));
    }

    // Inserts a supplier with the same CUIT as the others and a street made from the last two
    // digits of the number. Suppliers 0000001 and 9900001 therefore share "Calle 01" in the
    // expected records, which is no mix-up between them.
    void proveedor(const char *numero, const char *nombre, const char *forma, const char *localidad,
                   const char *postal, const char *cuenta = "")
    {
        inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,CUIT,FORMAPAGO,CUENTA) VALUES (?,?,?,?,?,?,?,?)"),
                {QString::fromLatin1(numero), QString::fromLatin1(nombre),
                 QString(QStringLiteral("Calle ") + QLatin1String(numero).right(2)),
                 QLatin1String(localidad), QLatin1String(postal), QStringLiteral("30712345670"),
                 QLatin1String(forma), QLatin1String(cuenta)});
    }
    // Inserts one payment order line, with the supplier in CTAASOC. Without a due date it falls
    // thirty days after the issue date: a payment of 2 March is due on 1 April, the "20260401" and
    // "01042026" of the expected records. ORDENCHEQ is not filled in, so layouts that print a
    // payee fall back on another name unless the case sets one.
    void linea(const char *numero, const QDate &fecha, const char *proveedor, const char *codigo,
               double importe, const QDate &vence = {}, const QDate &enviada = {},
               const char *cuenta = "BCO1")
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,COPASOC,CTAASOC,"
                               "FVTO,FECBANCO) VALUES (?,'OP','0001',?,'X','0001',?,'H',?,?,0,0,"
                               "?,'P',?,?,?)"),
                {fecha, QLatin1String(numero), QLatin1String(cuenta), importe, -importe,
                 QLatin1String(codigo), QLatin1String(proveedor),
                 nula(vence.isValid() ? vence : fecha.addDays(30)), nula(enviada)});
    }
    // Turns an invalid date into a null that still has the date type. A plain QVariant() has no
    // type at all, so the driver would not know what kind of column it is binding.
    static QVariant nula(const QDate &f)
    {
        return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDate));
    }

    // The request most cases start from: one account, March, two value codes, the run's date and
    // the temporary folder. Each condition leaves out one fixture payment: the account drops 17,
    // the period drops 15, the codes drop 16, and NoEnviados drops 14. Payment 12 passes them all
    // and is left to the bank's own list of forms.
    SoporteBancos::Pedido
    pedido(SoporteBancos::Proceso proceso = SoporteBancos::Proceso::NoEnviados) const
    {
        SoporteBancos::Pedido p;
        p.titulo = QStringLiteral("Generación de Soporte para Bancos");
        p.cuenta = QStringLiteral("BCO1");
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.proceso = proceso;
        p.codigos = {QStringLiteral("CP"), QStringLiteral("CD")};
        p.fecha = kHoy;
        p.carpeta = m_carpeta.path();
        return p;
    }
    // The values are shorter than their fields, so the file shows the zero-filling as well: "45",
    // "12345" and "678" come out as "045", "0012345" and "00678" in the header, while the listing
    // prints them as typed.
    static SoporteRio::Parametros parametros()
    {
        return {QStringLiteral("1"), QStringLiteral("45"), QStringLiteral("12345"),
                QStringLiteral("678")};
    }
    // Runs the first bank's writer with a fresh listing. The callback is the run's question
    // whether to stop: returning true asks for a cancellation. Several cases return false and use
    // the call as a hook instead, to change the database or break the connection between the
    // writing of the lines and their marking.
    SoporteBancos::Resultado genero(const SoporteBancos::Pedido &p,
                                    const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        abro(r);
        return SoporteRio::Genero(p, parametros(), r, cancelacion);
    }
    // Narrows the request to the code "CP", so payment 11 ("CD") is neither written nor marked
    // here although the bank would take its supplier otherwise. "PAGOS" becomes the name of the
    // ".CD1" file, and "12345" opens each payment record zero-filled to eleven digits.
    SoporteBancos::Resultado generoItau(SoporteBancos::Proceso proceso,
                                        const std::function<bool()> &cancelacion = {})
    {
        SoporteBancos::Pedido p = pedido(proceso);
        p.codigos = {QStringLiteral("CP")};
        RegistroListado r;
        abro(r);
        return SoporteItau::Genero(p,
                                   {QStringLiteral("PAGOS"),
                                    QStringLiteral("12345"),
                                    2,
                                    {QStringLiteral("A"), QStringLiteral("12"), QString()}},
                                   r, cancelacion);
    }
    // Sends the listing to m_listado. Each run needs a listing opened anew, since the writers
    // receive it by reference and print into it.
    void abro(RegistroListado &r) const
    {
        r.Destino = QStringLiteral("A");
        r.Ruta = m_listado;
        RutinasImpresion::AbroListado(r);
    }

    // Every line as "number sent-date" (blank when not sent), in number order.
    QStringList marcas()
    {
        // Reads the marks back through the database and not from anything the run returned. A null
        // FECBANCO gives an invalid date whose text is empty, so an unsent payment reads "10 "
        // with its blank kept. Only the last two digits of the number are shown, so payments
        // compared this way must differ in them.
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT NUMERO, FECBANCO FROM MOVFDOSI ORDER BY NUMERO"),
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        QStringList l;
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("NUMERO")).right(2) + u' ' +
                     rst.Fields(QStringLiteral("FECBANCO")).toDate().toString(u"ddMM");
        return l;
    }
    // The marks exactly as SetUp leaves them: payment 14 with its old date and the rest blank. A
    // run that fails or finds nothing must bring back this list, not merely a list without kHoy.
    QStringList sinMarcasNuevas() const
    {
        return {QStringLiteral("10 "), QStringLiteral("11 "),     QStringLiteral("12 "),
                QStringLiteral("13 "), QStringLiteral("14 2002"), QStringLiteral("15 "),
                QStringLiteral("16 "), QStringLiteral("17 ")};
    }
    QString rio() const { return m_carpeta.filePath(SoporteRio::kArchivo); }
    QStringList mensajes() const
    {
        QStringList l;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            l << m.texto;
        return l;
    }
    // No file for the bank and no work file beside it: the folder holds the listing alone.
    QStringList archivos() const
    {
        // Lists files and not folders, so a folder that takes the bank's file name does not appear
        // here. Any leftover work file does, which is how the cases notice one.
        QStringList l = QDir(m_carpeta.path()).entryList(QDir::Files);
        l.removeAll(QStringLiteral("listado.txt"));
        return l;
    }

    // Restores the company data before the base fixture closes down. When SetUp returned early no
    // copy was taken, and the null test keeps the global as it is.
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        PruebaFondos::TearDown();
    }

    // QTemporaryDir deletes the folder and its contents when the fixture object is destroyed, so
    // what a case writes does not reach the next one.
    QTemporaryDir m_carpeta;
    QString m_listado;
    // The word struct is needed because the global variable has the same name as its type and
    // hides it; without it the name would mean the variable.
    std::unique_ptr<struct DatosGenerales> m_datos;
};

// The records of the file built by hand, field by field as the layout lays them out.
QString cabecera1(const char *total, const char *forma)
{
    // Joins the fields in layout order to 128 characters: 22 up to the account, 18 for the total,
    // 22 more up to the zeros and 66 blanks. The total is passed as text in cents, already
    // zero-filled, because the helper does no arithmetic that could repeat a mistake of the
    // writer.
    return QStringLiteral("A") + "01" + "0" + "03" + "00678" + "045" + "1" + "0012345" +
           QLatin1String(total) + "000" + "100326" + QLatin1String(forma) + "2" + "0000000000" +
           QString(66, u' ');
}
QString registroA(const char *proveedor, const char *nombre, const char *direccion)
{
    // 1 + 2 + 1 + 10 for the supplier, 60 for the name, 50 for the address and 4 zeros make the
    // 128 characters. The supplier must come already zero-filled to ten digits.
    return QStringLiteral("A") + "01" + "1" + QLatin1String(proveedor) +
           QString::fromLatin1(nombre).leftJustified(60) +
           QString::fromLatin1(direccion).leftJustified(50) + "0000";
}
QString registroB(const char *localidad, const char *postal, const char *numero, const char *fecha,
                  const char *tipo, const char *centavos, const char *oca)
{
    // The arguments that are not padded here must arrive at their full width: four characters of
    // postal code, eight of number, six of date, fifteen of cents and three of courier branch. One
    // character short and archivo() reports the record's length.
    return QStringLiteral("B") + QString::fromLatin1(localidad).leftJustified(30) +
           QLatin1String(postal) + "00000000000" + QLatin1String(numero) + QLatin1String(fecha) +
           QLatin1String(tipo) + QLatin1String(centavos) + "000" + QString(39, u'0') +
           QLatin1String(oca) + "2 " + "00678";
}

// Joins hand-made records into the bytes a file should hold, each ended by CR LF, the last one
// too. It checks each record's length first, so a slip in the expected text shows as such and not
// as a fault in the file. Windows-1252 uses one byte per character, which makes the width in
// characters the width in bytes.
QByteArray archivo(const QStringList &registros, int largo = 128)
{
    QByteArray b;
    for (const QString &r : registros) {
        EXPECT_EQ(r.size(), largo) << r.toStdString();
        b += CodePage::aWindows1252(r) + "\r\n";
    }
    return b;
}

// A file that is missing and one that is empty both give an empty array. Cases where the
// difference matters also ask whether the file exists.
QByteArray leo(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The full path of a good run: the file byte for byte, its total read back with the writer's own
// field tables, the marks in the database, the folder and the listing. The other cases of this
// fixture build on it and check only what differs.
TEST_P(SoporteBancosPrueba, ElArchivoLasLineasEscritasYSusMarcas)
{
    ASSERT_EQ(genero(pedido()), SoporteBancos::Resultado::Hecho)
        << mensajes().join(u'|').toStdString();
    // Two header records, then an "A" and a "B" record for each payment in number order. Payment
    // 12 leaves no trace in the file or in the total, because its supplier's form is not one this
    // bank takes.
    const QByteArray esperado = archivo(
        {cabecera1("000000000000180074", "SB"), QStringLiteral("B") + QString(122, u' ') + "00678",
         registroA("0000000001", "Ferreteria Norte", "Calle 01"),
         registroB("Avellaneda", "1870", "00000010", "100326", "2", "000000000150025", "   "),
         registroA("0000000002", "Correo Sur", "Calle 02"),
         // Deferred: its due date and type 3; a courier's branch from the supplier's account.
         registroB("Quilmes", "1878", "00000011", "150426", "3", "000000000020050", "B12"),
         // The occasional supplier under the name his account kept for the payment.
         registroA("0009900001", "Juan Perez", "Calle 01"),
         registroB("Tigre", "1648", "00000013", "100326", "2", "000000000009999", "   ")});
    const QByteArray hecho = leo(rio());
    EXPECT_EQ(hecho, esperado);

    // Read back by the tables: the header's total is the sum of the "B" records' amounts.
    const QList<QByteArray> registros = hecho.split('\n');
    // Splitting at the line feed leaves an empty piece after the last break, hence nine pieces for
    // eight records. The size is asserted because the indexing that follows would run past the end
    // of a shorter list.
    ASSERT_EQ(registros.size(), 9); // 2 + 2 x 3 records, then nothing after the last break
    double suma = 0;
    // The "B" records stand at 3, 5 and 7: two headers come first, and each payment's "A" record
    // goes before its "B". Positions in the tables count from 1 and mid() counts from 0, hence the
    // subtraction.
    for (int i = 3; i < 8; i += 2) {
        const QString b = QString::fromLatin1(registros[i]);
        const RegistroFijo::Campo &importe = SoporteRio::RegistroB().campos[7];
        suma += std::get<double>(
            *RegistroFijo::LeoCampo(importe, QStringView(b).mid(importe.posicion - 1, 15)));
    }
    const RegistroFijo::Campo &total = SoporteRio::Cabecera1().campos[8];
    EXPECT_DOUBLE_EQ(std::get<double>(*RegistroFijo::LeoCampo(
                         total, QString::fromLatin1(registros[0]).mid(total.posicion - 1, 18))),
                     suma);
    // The literal pins the amount itself. The comparison before it would also hold if the header
    // and the lines were wrong by the same error.
    EXPECT_DOUBLE_EQ(suma, 1800.74);

    // Stamped: the three lines written, with the run's date; not the supplier of a form the
    // bank does not take, the line sent before, nor the lines outside the request.
    EXPECT_EQ(marcas(), (QStringList{"10 1003", "11 1003", "12 ", "13 1003", "14 2002", "15 ",
                                     "16 ", "17 "}));
    // The folder must hold the bank's file and nothing else, so a work file left behind after a
    // successful run fails here too.
    EXPECT_EQ(archivos(), QStringList{SoporteRio::kArchivo});

    // The listing is checked by fragments, as its paging is not the subject. The deferred payment
    // is looked for with its due date, 15/04/26, which is the date its record carries.
    const QString listado = QString::fromLatin1(leo(m_listado));
    EXPECT_TRUE(listado.contains(QStringLiteral("Contenido del diskette de envio al Banco Rio")));
    EXPECT_TRUE(listado.contains(QStringLiteral("Cuenta : 45 1 12345")));
    EXPECT_TRUE(listado.contains(QStringLiteral("15/04/26 0001-00000011  3 0000002 Correo Sur")));
    EXPECT_TRUE(listado.contains(QStringLiteral("  TOTAL") + QString(66, u' ') +
                                 RutinasImpresion::FormateoImporte(2, 1800.74, 16)));
}

// Under Ambos the old mark of payment 14 is overwritten with the run's date. The file grows by one
// payment: two headers and two records for each of four payments give ten line ends.
TEST_P(SoporteBancosPrueba, AmbosEnviaOtraVezLoYaEnviado)
{
    ASSERT_EQ(genero(pedido(SoporteBancos::Proceso::Ambos)), SoporteBancos::Resultado::Hecho);
    EXPECT_EQ(marcas(), (QStringList{"10 1003", "11 1003", "12 ", "13 1003", "14 1003", "15 ",
                                     "16 ", "17 "}));
    EXPECT_EQ(leo(rio()).count("\r\n"), 2 + 2 * 4);
}

TEST_P(SoporteBancosPrueba, SinPagosNoHayArchivoNiMarcas)
{
    // Of the payments in range only number 14 was sent before, and its code is "CP". Asking for
    // those already sent with code "CD" therefore selects nothing, without emptying any table.
    SoporteBancos::Pedido p = pedido(SoporteBancos::Proceso::Enviados);
    p.codigos = {QStringLiteral("CD")};
    ASSERT_EQ(genero(p), SoporteBancos::Resultado::SinPagos);
    EXPECT_EQ(marcas(), sinMarcasNuevas());
    EXPECT_TRUE(archivos().isEmpty());
}

// Three ways a run can fail once under way, with the same outcome demanded from each: Fallido, no
// file and no new mark. The cases share the database, so every round first puts the marks back.
TEST_P(SoporteBancosPrueba, LasCorridasQueNoDejanArchivoNiMarcas)
{
    const QString otroPuesto = QStringLiteral("Otro puesto envió pagos de este soporte mientras se "
                                              "generaba.");
    // Declared before the table because a lambda in it captures the variable by reference and
    // creates the failing connection from inside the run.
    std::optional<ConexionQueFalla> falla;
    const struct
    {
        const char *caso;
        std::function<void()> antes;      // before the run
        std::function<bool()> alTerminar; // when the lines are written, before the marking
        QString mensaje;                  // what the user is told
        QStringList marcasFinales;
    } casos[] = {
        {"otro puesto marca una línea mientras tanto",
         {},
         [this] {
             // Plays the part of another workstation between the writing of the lines and their
             // marking. Its stamp of 9 March must survive the run's failure, so the expected list
             // has "13 0903" and no other new mark.
             inserto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ? WHERE NUMERO = '00000013'"),
                     {QDate(2026, 3, 9)});
             return false;
         },
         otroPuesto,
         {"10 ", "11 ", "12 ", "13 0903", "14 2002", "15 ", "16 ", "17 "}},
        {"la marca falla",
         {},
         [&falla] {
             // From this moment the second statement on the connection is refused. The lines are
             // already written, so the refusal falls in the completion of the run, and whatever
             // the first statement did has to be undone as well.
             falla.emplace(*ConexionGestion, 2);
             return false;
         },
         {},
         sinMarcasNuevas()},
        {"un importe que no cabe",
         [this] {
             // In cents the amount has sixteen digits (1234567890123450) and the field holds
             // fifteen. The run has to stop and name the payment; cut to the width, it would read
             // as another amount.
             inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 12345678901234.5 WHERE "
                                    "NUMERO = '00000011'"),
                     {});
         },
         {},
         QStringLiteral("El importe del pago OP 0001-00000011 del proveedor 0000002 no cabe en "
                        "el archivo."),
         sinMarcasNuevas()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Clears what the previous round left, its marks and its oversized amount alike. The
        // amount is set to 1 and not to the fixture's values since this case compares marks and
        // messages, not totals.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL, IMPLOCAL = 1"));
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ") +
                RutinasBaseDatos::FechaSQL(kEnviadoAntes) +
                QStringLiteral(" WHERE NUMERO = '00000014'"));
        // Forgets the dialogs of the previous round, so that a message found afterwards belongs to
        // this one.
        dialogos.olvido();
        if (c.antes)
            c.antes();
        EXPECT_EQ(genero(pedido(), c.alTerminar), SoporteBancos::Resultado::Fallido);
        // The failing connection has to go before marcas() queries the database, or the check
        // could meet the refusal prepared for the run.
        falla.reset();
        // The marking failure has an empty expected text, because what is shown there comes from
        // the database engine and differs between engines.
        if (!c.mensaje.isEmpty())
            EXPECT_TRUE(mensajes().contains(c.mensaje)) << mensajes().join(u'|').toStdString();
        EXPECT_EQ(marcas(), c.marcasFinales);
        EXPECT_TRUE(archivos().isEmpty()) << archivos().join(u' ').toStdString();
    }
}

TEST_P(SoporteBancosPrueba, UnArchivoQueNoSeGrabaNoDejaMarcas)
{
    // "RIO.TXT" is a folder: the file cannot take its name.
    ASSERT_TRUE(QDir(m_carpeta.path()).mkdir(SoporteRio::kArchivo));
    // The lines can all be produced and yet the file cannot take its final name. The marks must
    // still be the original ones, so marking and delivering the file stand or fall together.
    EXPECT_EQ(genero(pedido()), SoporteBancos::Resultado::Fallido);
    EXPECT_EQ(marcas(), sinMarcasNuevas());
    EXPECT_FALSE(mensajes().isEmpty());
}

// Builds a record of 168 characters: 11 of account, 12 of running number, 55 of name, 2 and 11 of
// document, then amount, dates, branch and codes, and 29 blanks. The amount comes in cents, ten
// digits wide, and both dates as yyyyMMdd.
QString registroItau(const char *numero, const char *nombre, const char *documento,
                     const char *cuit, const char *centavos, const char *emision, const char *pago,
                     const char *sucursal)
{
    return QStringLiteral("00000012345") + QLatin1String(numero) +
           QString::fromLatin1(nombre).leftJustified(55) + QLatin1String(documento) +
           QLatin1String(cuit) + "R" + "1" + QLatin1String(centavos) + QLatin1String(emision) +
           QLatin1String(pago) + QLatin1String(sucursal) + "2" + "A20" + "000000" + "000000" +
           QString(29, u' ');
}

// The running numbers of a ".CD1" file's records, read back by the record's table.
QList<qint64> numerosItau(const QByteArray &archivo)
{
    // Starts at 1 to pass over the header and stops one short of the end, because the split leaves
    // an empty piece after the last line break. The number is read as a 64-bit integer, since
    // twelve digits do not fit in 32 bits.
    QList<qint64> l;
    const QList<QByteArray> registros = archivo.split('\n');
    const RegistroFijo::Campo &numero = SoporteItau::Registro().campos[1];
    for (qsizetype i = 1; i + 1 < registros.size(); ++i)
        l << std::get<qint64>(*RegistroFijo::LeoCampo(
            numero, QString::fromLatin1(registros[i]).mid(numero.posicion - 1, 12)));
    return l;
}

// Follows the running number through two runs. The first finds no row and gives 1 and 2; the
// second goes on with 3, 4 and 5 from what the first one stored. In between the row is altered by
// hand to prove that the writer replaces its own twelve characters and keeps the rest.
TEST_P(SoporteBancosPrueba, ItauNumeraDeUnaCorridaALaSiguiente)
{
    const QString cd1 = m_carpeta.filePath(QStringLiteral("PAGOS.CD1"));
    // Without its row the first record is 1.
    ASSERT_EQ(generoItau(SoporteBancos::Proceso::NoEnviados), SoporteBancos::Resultado::Hecho)
        << mensajes().join(u'|').toStdString();
    const QByteArray esperado =
        archivo({QStringLiteral("00002") + "20260310" + "001" + QString(152, u' '),
                 // A two-digit branch gets its leading zeros; the document type by the SI211 row.
                 registroItau("000000000001", "Ferreteria Norte", "DU", "30712345670", "0000150025",
                              "20260302", "20260401", "0012"),
                 // Without a tax-identifier code: "CT"; the occasional supplier's name and CUIT.
                 registroItau("000000000002", "Juan Perez", "CT", "20123456786", "0000009999",
                              "20260304", "20260403", "0000")},
                168);
    EXPECT_EQ(leo(cd1), esperado);
    // The number stored is the last one used, not the next one free: two records were written, so
    // the row says 2 and the following run begins with 3.
    EXPECT_EQ(SoporteItau::UltimoNumero(), 2);
    EXPECT_EQ(marcas(),
              (QStringList{"10 1003", "11 ", "12 ", "13 1003", "14 2002", "15 ", "16 ", "17 "}));

    // What else the row holds stays; the next run goes on from 3.
    QString fila = RutinasPemrin::LeoFuncionTablas(SoporteItau::kClave);
    // The row exists by now, since the run just done created it, so its first character can be
    // changed. It lies far from the number, which occupies twelve characters from offset 54.
    fila[0] = u'X';
    RutinasPemrin::GraboFuncionTablas(SoporteItau::kClave, fila);
    // Ambos takes the payments 10 and 13 again and adds 14, all of code "CP". That makes three
    // records and the numbers 3, 4 and 5.
    ASSERT_EQ(generoItau(SoporteBancos::Proceso::Ambos), SoporteBancos::Resultado::Hecho);
    EXPECT_EQ(numerosItau(leo(cd1)), (QList<qint64>{3, 4, 5}));
    fila = RutinasPemrin::LeoFuncionTablas(SoporteItau::kClave);
    EXPECT_EQ(fila.left(1), QStringLiteral("X"));
    EXPECT_EQ(fila.mid(54, 12), QStringLiteral("000000000005"));
}

// A run that stops must not use up numbers: a gap or a repeated number would appear in the next
// file. Both ways of stopping are tried, the user's cancellation and a line stamped from
// elsewhere, and each must leave the stored number at 0, as if no run had taken place.
TEST_P(SoporteBancosPrueba, ItauSinTerminarNoDejaArchivoYConservaElNumero)
{
    const struct
    {
        const char *caso;
        std::function<bool()> alEscribir;
    } casos[] = {
        {"cancelada",
         [this] {
             // The run asks the user to confirm a cancellation, so the answer is queued before the
             // callback returns true. Without it there would be no "yes" for the question to
             // receive.
             dialogos.respondo(Dialogos::Respuesta::Si);
             return true;
         }},
        {"otro puesto marca una línea",
         [this] {
             inserto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ? WHERE NUMERO = '00000013'"),
                     {QDate(2026, 3, 9)});
             return false;
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Blanks the marks for each round and leaves payment 14 as sent, so that both rounds start
        // from the same selection. The second round stamps payment 13 again by itself.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL WHERE NUMERO <> '00000014'"));
        const SoporteBancos::Resultado r =
            generoItau(SoporteBancos::Proceso::NoEnviados, c.alEscribir);
        EXPECT_NE(r, SoporteBancos::Resultado::Hecho);
        EXPECT_EQ(SoporteItau::UltimoNumero(), 0);
        EXPECT_TRUE(archivos().isEmpty()) << archivos().join(u' ').toStdString();
        // Counts the marks that bear the run's own date. The stamp of 9 March that the second
        // round plants is not counted, as it belongs to the other workstation.
        EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy})
                      .toInt(),
                  0);
    }
}

// A record built by hand from its fields in layout order.
QString campos(std::initializer_list<QString> textos)
{
    QString r;
    for (const QString &t : textos)
        r += t;
    return r;
}
QString blancos(int n)
{
    return QString(n, u' ');
}
QString ceros(int n)
{
    return QString(n, u'0');
}
// Both old lists from position 98 on.
QString colaVieja(const char *direccion, const char *postal, const char *localidad,
                  const char *telefono, const char *cuit, const char *forma,
                  const char *comprobante, const char *codigo)
{
    // The part from position 98 is 199 characters long: 35, 4, 20, 12, 1, 11, 2, 12, 14, 8, 79 and
    // the closing point. Added to the 97 before it (30 of accounts, 17 of amount, 50 of name or
    // account) it gives the 296 that archivo() checks.
    return campos({QString::fromLatin1(direccion).leftJustified(35), QLatin1String(postal),
                   QString::fromLatin1(localidad).leftJustified(20),
                   QString::fromLatin1(telefono).leftJustified(12), "6", QLatin1String(cuit),
                   QLatin1String(forma), QLatin1String(comprobante), QLatin1String(codigo),
                   blancos(8), blancos(79), "."});
}
QString nuevo(const char *tipo, const char *centavos, const char *comprobante,
              const QString &cuenta, const char *beneficiario, const char *cuit,
              const char *direccion, const char *localidad, const char *postal,
              const char *telefono, const char *codigo)
{
    // Builds the common record of the per-kind files, 6103 characters of which the last 5872 are
    // blank. The account argument must be 25 wide: one for the kind of account, two for its type
    // and 22 for the number. A cheque's record continues after the blanks with the piece
    // colaCheque() makes.
    return campos({"PPV4", QLatin1String(tipo), "ARP", QLatin1String(centavos), "20260310",
                   QLatin1String(comprobante), cuenta,
                   QString::fromLatin1(beneficiario).leftJustified(50), "06", QLatin1String(cuit),
                   QString::fromLatin1(direccion).leftJustified(30), "00000",
                   QString::fromLatin1(localidad).leftJustified(19),
                   QString::fromLatin1(postal).leftJustified(8), "C",
                   QString::fromLatin1(telefono).rightJustified(20, u'0'), QLatin1String(codigo),
                   blancos(5872)});
}
QString colaCheque(const char *sucursal)
{
    // The cheque's branch travels as a small XML text of 73 characters at the end of the record,
    // so a cheque record has 6103 + 73 = 6176. The length holds only with a branch of four digits.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PARAM><SUC>") +
           QLatin1String(sucursal) + QStringLiteral("</SUC></PARAM>");
}

// One run has to write each payment twice, in an old list common to several kinds and in a file of
// its own kind. Four payments are taken, 10, 12, 13 and 18, and the courier's is not. The case
// also covers the listing's private page heading, which needs company data and a listing date of
// its own.
TEST_P(SoporteBancosPrueba, StandardBankEscribeCadaPagoEnSuListaYEnSuArchivoDeClase)
{
    // A peso account for the same-bank credit, a CBU for the interbank one, a payee with an
    // accent and two telephones.
    proveedor("0000004", "Otro Banco SA", "AB", "La Plata", "1900", "0070999030004012345678");
    // A deferred code on a supplier paid by interbank transfer. It shows that the code does not
    // turn a transfer into a deferred one: the payment appears as a plain interbank record dated
    // on the run's day.
    linea("00000018", QDate(2026, 3, 7), "0000004", "CD", 250);
    // The letter, the dash and the point have to be told apart from the data: "P" chooses the peso
    // fields, "1" is the type and "234567" the number, zero-filled to fourteen places in the old
    // list and to 22 in the new one.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET CUENTA = 'P1-234.567' WHERE NUMERO = '0000003'"));
    // The payee has an accent and the file is expected without it. Of the two telephones only the
    // first is expected, as bare digits: "45551234".
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET ORDENCHEQ = 'Ferretería Norte SA', TELEFONOS = "
                           "'4555-1234 / 4666-0000' WHERE NUMERO = '0000001'"));
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET ORDENCHEQ = 'Juan Pérez' WHERE NUMERO = "
                           "'00000013'"));
    const QString direccion =
        std::exchange(DatosGenerales.Direccion, QStringLiteral("Av. de Mayo 1234"));
    const QString empresa =
        std::exchange(DatosGenerales.NombreEmpresa, QStringLiteral("Distribuidora del Sur SA"));
    // Puts the two company fields back on any way out of the case, a failed ASSERT included, since
    // that returns from the function. The old values are captured by value, so the guard does not
    // depend on the locals' lifetime.
    const auto vuelta = qScopeGuard([direccion, empresa] {
        DatosGenerales.Direccion = direccion;
        DatosGenerales.NombreEmpresa = empresa;
    });
    RegistroListado r;
    r.Fecha = QStringLiteral("10/03/2026");
    abro(r);
    // The "1" handed over numbers the old lists: zero-filled to five places it gives PPL00001 and
    // PPT00001.
    ASSERT_EQ(SoporteStandardBank::Genero(pedido(), QStringLiteral("1"), r, {}),
              SoporteBancos::Resultado::Hecho)
        << mensajes().join(u'|').toStdString();

    // Thirty zeros in the four places where an account would go: a digit of type and fourteen of
    // number, twice. Cheques leave both empty; a peso account fills the second pair.
    const QString cheques = campos({ceros(1), ceros(14), ceros(1), ceros(14)});
    EXPECT_EQ(
        leo(m_carpeta.filePath(QStringLiteral("PPL00001"))),
        archivo(
            {campos({cheques, "00000000000150025",
                     QStringLiteral("Ferreteria Norte SA").leftJustified(50),
                     colaVieja("Calle 01", "1870", "Avellaneda", "45551234", "30712345670", "00",
                               "000100000010", "00000000000001")}),
             // "P": the account type and number in the peso fields.
             campos({ceros(1), ceros(14), "1", "00000000234567", "00000000000030000", blancos(50),
                     colaVieja("Calle 03", "1824", "Lanus", "", "30712345670", "01", "000100000012",
                               "00000000000003")}),
             campos({cheques, "00000000000009999", QStringLiteral("Juan Perez").leftJustified(50),
                     colaVieja("Calle 01", "1648", "Tigre", "", "20123456786", "00", "000100000013",
                               "00000009900001")})},
            296));
    // The interbank list carries no payment date, even for the deferred code.
    const QString ppt =
        campos({ceros(30), "00000000000025000", "0070999030004012345678", blancos(28),
                colaVieja("Calle 04", "1900", "La Plata", "", "30712345670", "00", "000100000018",
                          "00000000000004")});
    EXPECT_EQ(leo(m_carpeta.filePath(QStringLiteral("PPT00001"))), archivo({ppt}, 296));

    const QString sinCuenta = campos({" ", "  ", blancos(22)});
    // The two cheques repeat the payee, amount and supplier of the old list in the new layout.
    // Their branches differ: "0012" from the account of supplier 0000001 and "0000" for the
    // occasional supplier, who has none.
    EXPECT_EQ(leo(m_carpeta.filePath(SoporteStandardBank::kChequeComun)),
              archivo({nuevo("0", "000000000000150025", "000100000010", sinCuenta,
                             "Ferreteria Norte SA", "30712345670", "Calle 01", "Avellaneda", "1870",
                             "45551234", "00000000000001") +
                           colaCheque("0012"),
                       nuevo("0", "000000000000009999", "000100000013", sinCuenta, "Juan Perez",
                             "20123456786", "Calle 01", "Tigre", "1648", "", "00000009900001") +
                           colaCheque("0000")},
                      6176));
    EXPECT_EQ(leo(m_carpeta.filePath(SoporteStandardBank::kTransfBancaria)),
              archivo({nuevo("1", "000000000000030000", "000100000012",
                             campos({"B", "01", QStringLiteral("234567").rightJustified(22, u'0')}),
                             "", "30712345670", "Calle 03", "Lanus", "1824", "", "00000000000003")},
                      6103));
    // A transfer is dated today whatever its value code.
    EXPECT_EQ(leo(m_carpeta.filePath(SoporteStandardBank::kTransfInterbancaria)),
              archivo({nuevo("2", "000000000000025000", "000100000018",
                             campos({"C", "00", "0070999030004012345678"}), "", "30712345670",
                             "Calle 04", "La Plata", "1900", "", "00000000000004")},
                      6103));
    // No deferred cheque: its file is not kept.
    EXPECT_EQ(archivos().size(), 5) << archivos().join(u' ').toStdString();
    // The list closes with the bank's own total line: the four payments.
    EXPECT_TRUE(QString::fromLatin1(leo(m_listado))
                    .contains(QString(14, u' ') + QStringLiteral("Total ...:") +
                              RutinasImpresion::FormateoImporte(2, 2150.24, 14)))
        << leo(m_listado).toStdString();
    EXPECT_EQ(
        campo(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy}).toInt(),
        4);

    // The list's pages carry the bank's own heading, not the common one: the company and the
    // page number, the company's address and the listing date, the title from the first column,
    // the column header between rules, and an empty line before the payments.
    const QStringList lineas = QString::fromLatin1(leo(m_listado)).split(QStringLiteral("\r\n"));
    // The output drops the blanks that end a line.
    const QStringList encabezado{
        QStringLiteral("Distribuidora del Sur SA").leftJustified(40) + QString(77, u' ') +
            QStringLiteral("Hoja Nro: 0001"),
        QStringLiteral("Av. de Mayo 1234").leftJustified(35) + QString(86, u' ') +
            QStringLiteral("10/03/2026"),
        QStringLiteral("Contenido del diskette de envio al Banco Boston"),
        QString(131, u'-'),
        QStringLiteral("Nro. Cuenta             Monto a Acred. Razon Social              "
                       "Direccion                 Localidad     FP  Comprobante  Proveedor"),
        QString(131, u'-'),
        QString()};
    // The heading is looked for by its first line, because the listing may begin with other
    // output. The position is asserted before it is used as an offset: -1 would make the
    // comparison look at the wrong lines.
    const qsizetype primera = lineas.indexOf(encabezado.first());
    ASSERT_GE(primera, 0) << leo(m_listado).toStdString();
    EXPECT_EQ(lineas.mid(primera, encabezado.size()), encabezado);
    // The heading ends with one empty line, and the next one must already be a payment. value(0)
    // gives an empty string past the end, so a listing cut off there fails instead of crashing.
    EXPECT_FALSE(lineas.mid(primera + encabezado.size()).value(0).isEmpty());
    EXPECT_FALSE(QString::fromLatin1(leo(m_listado)).contains(QStringLiteral("Fecha : ")));
}

// Adds to the common payments what the four kinds of this bank need: ordinary cheques, a deferred
// cheque, an account credit and a transfer by CBU. With these rows five payments are taken; the
// courier's payment 11 still falls outside the forms accepted.
class GaliciaPrueba : public SoporteBancosPrueba
{
protected:
    void SetUp() override
    {
        SoporteBancosPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Moves the first supplier to the form "SB", under which this bank pays by cheque. In the
        // base fixture it is "CB".
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET FORMAPAGO = 'SB' WHERE NUMERO = '0000001'"));
        ejecuto(
            QStringLiteral("UPDATE PROVEEDO SET CUENTA = 'CA1234567' WHERE NUMERO = '0000003'"));
        proveedor("0000004", "Otro Banco SA", "AB", "La Plata", "1900", "0070999030004012345678");
        linea("00000018", QDate(2026, 3, 7), "0000004", "CD", 250);
        // The one deferred cheque, due on 1 May. It gives the deferred file its single payment,
        // and the failing case stamps it from outside to break the run.
        linea("00000019", QDate(2026, 3, 8), "0000001", "CD", 75, QDate(2026, 5, 1));
        // A transfer due before the run is paid on the run's day.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FVTO = ") +
                RutinasBaseDatos::FechaSQL(QDate(2026, 3, 1)) +
                QStringLiteral(" WHERE NUMERO = '00000018'"));
    }
    SoporteBancos::Resultado
    galicia(bool office, SoporteBancos::Proceso proceso = SoporteBancos::Proceso::NoEnviados)
    {
        // Runs the bank's writer with fixed parameters and one choice: office selects the
        // 320-character layout, otherwise records have 240. "42" is the number the transfers
        // carry, expected as "000042", and "XY" appears in the headers of the numbered files.
        RegistroListado r;
        abro(r);
        SoporteGalicia::Parametros p{
            QStringLiteral("98765"), QStringLiteral("XY"),
            QStringLiteral("42"),    QStringLiteral("0070999030004012345678"),
            QStringLiteral("1"),     office};
        return SoporteGalicia::Genero(pedido(proceso), p, r, {});
    }
    QByteArray leido(SoporteGalicia::Clase clase) const
    {
        return leo(m_carpeta.filePath(SoporteGalicia::Archivo(clase)));
    }
};

// The opening of a cheque or credit file's header, and the credit line of the fixture in
// either layout.
QString inicioCabecera(const char *letra, const char *numero)
{
    // The 73 characters both layouts share: "PC", the letter of the kind, "XY", day and month, the
    // file's number, the full date, the account on 14 places and 40 of company name. The number
    // therefore sits at offset 9, where the cases look for it. The name is cut before padding so
    // that a long one cannot shift the rest.
    return campos({"PC", QLatin1String(letra), "XY", "1003", QLatin1String(numero), "10032026",
                   "00000000098765", DatosGenerales.NombreEmpresa.left(40).leftJustified(40)});
}
QString credito(bool office)
{
    // The same credit in both layouts. The longer one widens the order number from 3 to 6 digits,
    // carries the postal code where the shorter has zeros, and has more blanks, which brings the
    // record from 240 to 320 characters.
    return campos({"PD", office ? "000001" : "001", "00000000000030000", "00000001234567", "CA",
                   QStringLiteral("Transferencias SA").leftJustified(50),
                   QStringLiteral("Calle 03").leftJustified(30),
                   QStringLiteral("Lanus").leftJustified(20), office ? "1824  " : "000000",
                   QStringLiteral("0001-00000012").leftJustified(15), "30712345670",
                   blancos(office ? 25 : 17), "3", blancos(office ? 121 : 52)});
}

// Covers the short layout whole. The cheque, deferred and credit files take the numbers 01, 02 and
// 03 in that order, and the transfers have their own file with no number, so three numbers are
// spent on four files.
TEST_P(GaliciaPrueba, LasCuatroClasesEnSusArchivosNumerados)
{
    ASSERT_EQ(galicia(false), SoporteBancos::Resultado::Hecho)
        << mensajes().join(u'|').toStdString();
    using SoporteGalicia::Clase;
    // Builds a cheque record of 240 characters. The branch and the date are passed in because
    // those two are what the writer derives: the branch from the digits of the supplier's account,
    // "12" giving "012", and the date from the due date.
    const auto cheque = [](const char *orden, const char *centavos, const char *sucursal,
                           const char *beneficiario, const char *localidad, const char *numero,
                           const char *fecha) {
        return campos({"PD", QLatin1String(orden), QLatin1String(centavos), QLatin1String(sucursal),
                       QString::fromLatin1(beneficiario).leftJustified(50),
                       QStringLiteral("Calle 01").leftJustified(30),
                       QString::fromLatin1(localidad).leftJustified(20), "000000", blancos(15),
                       "30712345670", "00", "01", QLatin1String(numero), blancos(41), "1",
                       blancos(17), "20", QLatin1String(fecha), "00"});
    };
    // The header's count and total cover its own file, not the run: two cheques, 150025 + 9999 =
    // 160024 cents.
    EXPECT_EQ(leido(Clase::Cheque),
              archivo({campos({inicioCabecera("C", "01"), "002", "00000000000160024", "02032026",
                               "02032026", "000", "00", "0", blancos(125)}),
                       // Due after the run's day: its own date; the branch from the account.
                       cheque("001", "00000000000150025", "012", "Ferreteria Norte", "Avellaneda",
                              "00000010", "01042026"),
                       // No payee on the line: the supplier's name; no account: branch "000".
                       cheque("002", "00000000000009999", "000", "Proveedores Ocasionales", "Tigre",
                              "00000013", "03042026")},
                      240));
    // Reading the first eleven characters suffices here: "PC", "D" for deferred, "XY", "1003" and
    // the file number "02", which lies between the cheques' 01 and the credits' 03.
    EXPECT_EQ(leido(Clase::ChequeDiferido).left(11), QByteArray("PCDXY100302"));
    EXPECT_EQ(leido(Clase::Acreditacion),
              archivo({campos({inicioCabecera("A", "03"), "001", "00000000000030000", "03032026",
                               "03032026", "000", "00", "0", blancos(125)}),
                       credito(false)},
                      240));
    // The transfer was due on 1 March, before the run, so all its dates are expected as 20260310.
    // The firm's CBU appears widened to 26 characters and also reduced to the bank's own account
    // form, "A1401234569997".
    EXPECT_EQ(
        leido(Clase::Transferencia),
        archivo({campos({"*CP", "000042", "00000000000", "A1401234569997",
                         "00070999000030004012345678", "0000025000", "20260310", blancos(72)}),
                 campos({"Otro Banco SA   ", "30712345670", "20260310", "A1401234569997",
                         "00070999000030004012345678", "322", "0000025000",
                         QStringLiteral("0001-00000018").leftJustified(15),
                         QStringLiteral("0000004").leftJustified(22), "20260310", blancos(17)}),
                 campos({"*F", "000042", "0000001", blancos(135)})},
                150));
    // Three numbered files, the transfers none; the suppliers stamped with the last day.
    EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 3);
    // Suppliers are stamped with the last day of the requested period and not with the run's date.
    // Four are: the payees of the cheques, of the credit and of the transfer. The courier's
    // supplier is left out along with its payment.
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE FECINFBCO = ?"),
                    {QDate(2026, 3, 31)})
                  .toInt(),
              4);
    EXPECT_EQ(
        campo(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy}).toInt(),
        5);
}

// The long layout together with the two-digit file number running over. Starting from 98 the run
// uses 99, 00 and 01, so both the last value and the turn are seen in a single run.
TEST_P(GaliciaPrueba, ElFormatoOfficeYElNumeroQueDaLaVuelta)
{
    // The last number used occupies two characters after 26 of other content. The final check
    // reads the same place, offset 26, and expects "01".
    filaTablas(SoporteGalicia::kClave, QString(26, u' ') + QStringLiteral("98"));
    ASSERT_EQ(galicia(true), SoporteBancos::Resultado::Hecho)
        << mensajes().join(u'|').toStdString();
    using SoporteGalicia::Clase;
    const QString cabecera =
        campos({inicioCabecera("C", "99"), "000002", "00000000000160024", "01042026", "02032026",
                "012", ceros(54), "001", ceros(22), "GOF", blancos(123)});
    // Each record takes 322 bytes, 320 and its line end, so the header and the first cheque are
    // cut out by offset. Two separate comparisons tell which of the two records differs.
    const QByteArray cheques = leido(Clase::Cheque);
    EXPECT_EQ(cheques.left(322), archivo({cabecera}, 320));
    EXPECT_EQ(cheques.mid(322, 322),
              archivo({campos({"PD",
                               "000001",
                               "00000000000150025",
                               "012",
                               QStringLiteral("Ferreteria Norte").leftJustified(50),
                               QStringLiteral("Calle 01").leftJustified(30),
                               QStringLiteral("Avellaneda").leftJustified(20),
                               "1870  ",
                               blancos(15),
                               "30712345670",
                               "00",
                               "01",
                               "00000010",
                               blancos(41),
                               "2",
                               blancos(25),
                               "20",
                               blancos(16),
                               QStringLiteral("0001-00000010").leftJustified(35),
                               "001",
                               "01042026",
                               "00",
                               "1",
                               blancos(14)})},
                      320));
    // After 99 comes 00, then 01; the credit file's header carries no branch.
    EXPECT_EQ(leido(Clase::ChequeDiferido).mid(9, 2), QByteArray("00"));
    EXPECT_EQ(
        leido(Clase::Acreditacion),
        archivo({campos({inicioCabecera("A", "01"), "000001", "00000000000030000", "03032026",
                         "03032026", "000", ceros(54), "001", ceros(22), "GOF", blancos(123)}),
                 credito(true)},
                320));
    // UltimoArchivo() gives the plain number, 1, while the row must hold it as two digits. Both
    // are checked, since the next run reads the row.
    EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 1);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(SoporteGalicia::kClave).mid(26, 2),
              QStringLiteral("01"));
}

TEST_P(GaliciaPrueba, UnaCorridaSinTerminarNoSellaProveedoresNiNumera)
{
    // The deferred line stamped by another workstation before the marking.
    RegistroListado r;
    abro(r);
    // Stamps the deferred payment after the lines have been written. It belongs to one kind only,
    // yet the whole run must fail: the cheque and credit files, which had no conflict, may not be
    // left behind.
    const auto otro = [this] {
        inserto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ? WHERE NUMERO = '00000019'"),
                {QDate(2026, 3, 9)});
        return false;
    };
    EXPECT_EQ(SoporteGalicia::Genero(pedido(),
                                     {QStringLiteral("98765"), QStringLiteral("XY"),
                                      QStringLiteral("42"), QString(), QStringLiteral("1"), false},
                                     r, otro),
              SoporteBancos::Resultado::Fallido);
    EXPECT_TRUE(mensajes().contains(SoporteBancos::kOtroPuesto));
    // Supplier stamps and file numbers belong to the same all-or-nothing step as the marks. A
    // stamp left after a failed run would make later runs treat the supplier as already reported,
    // and a number left would open a gap.
    EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 0);
    EXPECT_EQ(
        campo(QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE FECINFBCO IS NOT NULL")).toInt(),
        0);
    EXPECT_TRUE(archivos().isEmpty()) << archivos().join(u' ').toStdString();
}

// Runs a complete second send inside the first one's callback, on a separate connection and
// folder. The inner run finishes and commits while the outer one holds its lines written but
// unmarked, so the outer must notice at the marking that its payments are no longer free.
TEST_P(SoporteBancosPrueba, DosPuestosEnLaMismaPestanaEnvianUnaSolaVez)
{
    // While this workstation's run has written its lines, another one runs the same tab into
    // another folder and completes first.
    OtroPuesto otro(*base);
    // The second connection is opened before the run so that a failure to connect is reported
    // here, with its reason, and not as a strange result of the send.
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    QTemporaryDir carpetaOtro;
    SoporteBancos::Resultado delOtro = SoporteBancos::Resultado::Fallido;
    const auto alTerminar = [&] {
        // The writers use the global connection and dialogs, so the other workstation's run has to
        // go inside actuo(). It writes to its own folder and listing; with the same ones the two
        // runs would dispute the files and the case would not be about the marks.
        otro.actuo([&] {
            SoporteBancos::Pedido p = pedido();
            p.carpeta = carpetaOtro.path();
            RegistroListado r;
            r.Destino = QStringLiteral("A");
            r.Ruta = carpetaOtro.filePath(QStringLiteral("listado.txt"));
            RutinasImpresion::AbroListado(r);
            delOtro = SoporteRio::Genero(p, parametros(), r, {});
        });
        return false;
    };
    // The loser ends with a message and without a file, the winner with its file. The marks are
    // the same as after one ordinary run, which proves that the payments were sent once and that
    // the failing run did not disturb the stamps of the other.
    EXPECT_EQ(genero(pedido(), alTerminar), SoporteBancos::Resultado::Fallido);
    EXPECT_EQ(delOtro, SoporteBancos::Resultado::Hecho);
    EXPECT_TRUE(mensajes().contains(SoporteBancos::kOtroPuesto));
    // One file, the other workstation's; each line stamped once, by it.
    EXPECT_TRUE(archivos().isEmpty()) << archivos().join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(carpetaOtro.filePath(SoporteRio::kArchivo)));
    EXPECT_EQ(marcas(), (QStringList{"10 1003", "11 1003", "12 ", "13 1003", "14 2002", "15 ",
                                     "16 ", "17 "}));
}

// Covers two helpers the writers share: the month's accumulated withholding of a supplier, and the
// column that counts the withholdings of each payment order. The rows are made so that each one
// that must not be added breaks exactly one condition.
TEST_P(SoporteBancosPrueba, LasRetencionesDelProveedor)
{
    const struct
    {
        const char *proveedor, *tipo, *codigo;
        QDate fecha;
        const char *certificado;
        double importe;
        bool anulada;
    } filas[] = {
        {"0000001", "G", "01", QDate(2026, 3, 1), "00000001", 100, false}, // the month's first
        {"0000001", "G", "01", QDate(2026, 3, 9), "00000009", 50, false},  // the day before
        {"0000001", "G", "01", QDate(2026, 3, 10), "00000004", 25.005, false},
        {"0000001", "G", "01", QDate(2026, 3, 10), "00000005", 10, false},   // its own certificate
        {"0000001", "G", "01", QDate(2026, 3, 10), "00000006", 7, false},    // a later one
        {"0000001", "G", "01", QDate(2026, 2, 28), "00000002", 1000, false}, // the month before
        {"0000001", "G", "01", QDate(2026, 3, 5), "00000003", 300, true},
        {"0000001", "I", "01", QDate(2026, 3, 5), "00000007", 400, false},
        {"0000001", "G", "02", QDate(2026, 3, 5), "00000008", 500, false},
        {"0000002", "G", "01", QDate(2026, 3, 5), "00000010", 600, false},
    };
    // All the rows name the same payment order, 000100000099, which the second half of the case
    // relies on. An annulled row is one with an annulment date; for the others a typed null is
    // bound.
    for (const auto &f : filas)
        inserto(QStringLiteral("INSERT INTO RETENCIO (PROVEEDOR,INTEGRANTE,TIPO,CODRET,FECRETEN,"
                               "NRORETEN,IMPRETEN,FECANULACION,NROOP) VALUES (?,?,?,?,?,?,?,?,"
                               "'000100000099')"),
                {QString::fromLatin1(f.proveedor), QString::fromLatin1(f.proveedor),
                 QString::fromLatin1(f.tipo), QString::fromLatin1(f.codigo), f.fecha,
                 QString::fromLatin1(f.certificado), f.importe,
                 nula(f.anulada ? QDate(2026, 3, 6) : QDate())});
    // Certificate 5 of 10 March adds 100 from the first of the month, 50 from the day before,
    // 25.005 from an earlier certificate of the same day and its own 10. The sum, 185.005, is
    // expected rounded to cents, 185.01. Certificate 6 of that day is later and stays out.
    EXPECT_DOUBLE_EQ(
        SoporteBancos::AcumuladoRetencion(QStringLiteral("0000001"), QDate(2026, 3, 10),
                                          QStringLiteral("00000005"), QStringLiteral("01")),
        185.01);
    // On the first of the month only that day's certificates count.
    EXPECT_DOUBLE_EQ(SoporteBancos::AcumuladoRetencion(QStringLiteral("0000001"), QDate(2026, 3, 1),
                                                       QStringLiteral("00000001"),
                                                       QStringLiteral("01")),
                     100);
    // The selection's count of the withholdings of each line's payment order, that day's: the
    // order's on its day, not another order's that day, nor the order's on another day.
    linea("00000099", QDate(2026, 3, 9), "0000001", "CP", 1);
    // The neighbours of the counted order: another number on the same day, and the same number on
    // another day. One withholding falls on 9 March, so only the pair of order 99 and that day
    // counts 1.
    linea("00000098", QDate(2026, 3, 9), "0000001", "CP", 1);
    linea("00000099", QDate(2026, 3, 8), "0000001", "CP", 1);
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT MOVFDOSI.FECHA,MOVFDOSI.NUMERO,") +
            SoporteBancos::ColumnaRetenciones() +
            QStringLiteral(" FROM MOVFDOSI WHERE MOVFDOSI.NUMERO IN ('00000098','00000099') "
                           "ORDER BY MOVFDOSI.FECHA,MOVFDOSI.NUMERO"),
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    QStringList cuentas;
    for (; !rst.Eof(); rst.MoveNext())
        cuentas << rst.Fields(QStringLiteral("FECHA")).toDate().toString(u"ddMM") + u' ' +
                       rst.Texto(QStringLiteral("NUMERO")).right(2) + u' ' +
                       rst.Texto(QStringLiteral("RETENCIONES"));
    EXPECT_EQ(cuentas, (QStringList{"0803 99 0", "0903 98 0", "0903 99 1"}));
}

// GoogleTest runs the cases of a parameterised suite only under a registration made with that
// suite's own name. A fixture derived from another needs its own, and does not repeat the cases of
// the one it derives from.
TMOX_MOTORES_DE_PRUEBA(SoporteBancosPrueba);
TMOX_MOTORES_DE_PRUEBA(GaliciaPrueba);

} // namespace

// Citibank's payment file on each engine: "CITIBANK.DAT" against a file built by hand from its
// layout and read back by its tables (the beneficiaries new, changed and unchanged, two lines of
// one payment under one number with one group of vouchers, an ordinary and a deferred payment,
// the trailer's counts), the suppliers stamped with the period's last day, and the runs that
// leave no file and no mark.
namespace {
namespace aplicados {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

// Hides the outer constant for this namespace. It is the last day of the requested period, so the
// mark on a payment and the stamp on a supplier happen to be the same date here. In the expected
// files "tomorrow" is 1 April and "two days on" is 2 April.
const QDate kHoy(2026, 3, 31);

// The base of the remaining fixtures as well as this bank's own. It sets up three suppliers that
// differ in what the bank already knows of them, four payment lines and the vouchers the first
// payment settles. Derived fixtures call this SetUp first and then adjust forms, accounts and
// types to their bank, so a change here reaches nearly every expected file that follows.
class SoporteCitibankPrueba : public PruebaFondos
{
protected:
    // Writes the rows for the three reporting states, for one order of two lines, for an ordinary
    // and a deferred code, and for a voucher row with and without its head. The four lines add up
    // to 1000 + 234.56 + 500.50 + 75 = 1810.06, the total seen in several listings.
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The company's data the cases change, put back as they were found.
        m_datos = std::make_unique<struct DatosGenerales>(DatosGenerales);
        DatosGenerales.PAIS.clear();
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        // Rows of the coded table are described as pairs of a position, counted from 1, and a
        // text. Here the province's name stands at 1 and the bank's code for it, "01", at 76.
        filaTablas(QStringLiteral("SI031BA"), funcionTablas({{1, "Buenos Aires"}, {76, "01"}}));
        // The description of the voucher type is longer than the place it goes to: the expected
        // voucher records show the first fifteen characters, "Factura Proveed".
        filaTablas(QStringLiteral("SI121FP"), funcionTablas({{1, "Factura Proveedor A"}}));
        // New to the bank; paid to an account and changed since it was sent; sent and unchanged.
        proveedor("0000001", "Ferreteria Norte", "CB", "SUC123", {}, {});
        // Sent on 10 January and changed on 1 February, so the bank must be told of the change.
        // The account mixes digits and signs; the file is expected to hold "000001234567", the
        // digits zero-filled to twelve.
        proveedor("0000002", "Servicios SA", "AC", "123-456/7", QDate(2026, 1, 10),
                  QDate(2026, 2, 1));
        proveedor("0000003", "Sin Cambios", "SB", "45", QDate(2026, 1, 10), QDate(2026, 1, 5));
        // One payment order in two lines, told apart by RNG. Writers that group by order have to
        // give both the same number and the vouchers once; others repeat the vouchers under each
        // line.
        pago("00000010", "0001", QDate(2026, 3, 2), "0000001", "CH", 1000);
        pago("00000010", "0002", QDate(2026, 3, 2), "0000001", "CH", 234.56);
        // The deferred code, with a due date after the run. The others are "CH" and were due on 20
        // March, before the run.
        pago("00000011", "0001", QDate(2026, 3, 3), "0000002", "BD", 500.5, QDate(2026, 4, 15));
        pago("00000012", "0001", QDate(2026, 3, 4), "0000003", "CH", 75);
        // The first payment settles an invoice (through its head row) and a row whose head is
        // gone.
        ctapro("0000001", "000000000099", "FP", "000000000000", "FP", "000200000555",
               QDate(2026, 2, 1), 1000);
        // The account keeps a settled voucher as two rows: its head row, applied to nothing (all
        // zeros), and a row applied to the payment that names the head in CABEZA and CODCABEZA.
        // Writers go from the second to the first for the number, the type and the dates.
        ctapro("0000001", "000000000099", "FP", "000100000010", "OP", "000100000010",
               QDate(2026, 3, 2), 1000);
        // Names a head, 000000000098, that was not inserted. Some layouts are expected to send
        // this row under its own values and others to leave it out, so its presence changes
        // several expected files.
        ctapro("0000001", "000000000098", "FP", "000100000010", "OP", "000100000010",
               QDate(2026, 3, 2), 234.56);
    }
    // Inserts a supplier with fixed address, province, telephones and CUIT; form, account and the
    // two dates vary. FECMOD is bound as a date with time at the start of the day, or as a typed
    // null, because the column also keeps a time.
    void proveedor(const char *numero, const char *nombre, const char *forma, const char *cuenta,
                   const QDate &informado, const QDate &modificado)
    {
        inserto(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                           "CODPOSTAL,TELEFONOS,PROVINCIA,CUIT,FORMAPAGO,CUENTA,FECINFBCO,"
                           "FECMOD) VALUES (?,?,'Calle 1','Lanus','1824','4241-1234 / 4241-5678',"
                           "'BA','30-71234567-0',?,?,?,?)"),
            {QLatin1String(numero), QLatin1String(nombre), QLatin1String(forma),
             QLatin1String(cuenta), nula(informado),
             modificado.isValid() ? QVariant(modificado.startOfDay())
                                  : QVariant(QMetaType(QMetaType::QDateTime))});
    }
    // Inserts one payment line with the payee "A la orden". Without a due date it takes 20 March,
    // already past at kHoy, so by default a payment is overdue and its date is the one each bank's
    // rule gives to overdue payments.
    void pago(const char *numero, const char *rng, const QDate &fecha, const char *proveedor,
              const char *codigo, double importe, const QDate &vence = {})
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,COPASOC,CTAASOC,"
                               "FVTO,ORDENCHEQ) VALUES (?,'OP','0001',?,'X',?,'BCO1','H',?,?,0,0,"
                               "?,'P',?,?,'A la orden')"),
                {fecha, QLatin1String(numero), QLatin1String(rng), importe, -importe,
                 QLatin1String(codigo), QLatin1String(proveedor),
                 vence.isValid() ? vence : QDate(2026, 3, 20)});
    }
    // Inserts one row of the supplier's account. The number given serves both as internal and as
    // real number. The aplicado argument decides its role: all zeros make it a head row, a
    // payment's number makes it a row settled by that payment.
    void ctapro(const char *proveedor, const char *cabeza, const char *codCabeza,
                const char *aplicado, const char *codAplicado, const char *nroReal,
                const QDate &fecha, double total)
    {
        inserto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,NROREAL,FECCONTAB,TOTALML) VALUES "
                               "(?,?,?,?,?,?,?,?,?)"),
                {QLatin1String(proveedor), QLatin1String(cabeza), QLatin1String(codCabeza),
                 QLatin1String(aplicado), QLatin1String(codAplicado), QLatin1String(nroReal),
                 QLatin1String(nroReal), fecha, total});
    }
    static QVariant nula(const QDate &f)
    {
        return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDate));
    }
    // Requests the codes "CH" and "BD" for March and leaves the process at its default. The time
    // is not set either; the banks whose header prints it add it to their own copy.
    SoporteBancos::Pedido pedido() const
    {
        SoporteBancos::Pedido p;
        p.titulo = QStringLiteral("Generación de Soporte para Bancos");
        p.cuenta = QStringLiteral("BCO1");
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.codigos = {QStringLiteral("CH"), QStringLiteral("BD")};
        p.fecha = kHoy;
        p.carpeta = m_carpeta.path();
        return p;
    }
    // Opens a new listing and runs the writer. The callback is asked after each line: true
    // requests the cancellation, and cases that return false use it to act at a chosen line.
    Resultado genero(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteCitibank::Genero(pedido(), {QStringLiteral("12345")}, r, cancelacion);
    }
    // Takes a name relative to the temporary folder, unlike the free function of the outer
    // namespace, which takes a full path and which this one hides inside the fixture.
    QByteArray leo(const QString &nombre) const
    {
        QFile f(m_carpeta.filePath(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList mensajes() const
    {
        QStringList l;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            l << m.texto;
        return l;
    }
    // A payment is found by number and RNG together, because an order can have two lines. The raw
    // QVariant is returned so that a case can tell a null mark from a date.
    QVariant enviada(const char *numero, const char *rng = "0001")
    {
        return campo(QStringLiteral("SELECT FECBANCO FROM MOVFDOSI WHERE NUMERO = ? AND RNG = ?"),
                     {QLatin1String(numero), QLatin1String(rng)});
    }
    QVariant informado(const char *proveedor)
    {
        return campo(QStringLiteral("SELECT FECINFBCO FROM PROVEEDO WHERE NUMERO = ?"),
                     {QLatin1String(proveedor)});
    }
    // The control listing the run wrote.
    QString listado() const
    {
        // Reads the listing back whole. A listing that cannot be opened is reported here, so that
        // the searches in it do not fail with no explanation.
        QFile f(m_carpeta.filePath(QStringLiteral("listado.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    }

    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        PruebaFondos::TearDown();
    }

    QTemporaryDir m_carpeta;
    std::unique_ptr<struct DatosGenerales> m_datos;
};

// A run on every line of the company, the statements of its completion counted from the last ask
// (a run asks after each line) and the `enesima` of them refused; `sentencias` those that ran.
template <class Genero>
Resultado CompletoConFalla(int enesima, QStringList &sentencias, const Genero &genero)
{
    // The count takes all of MOVFDOSI, so the helper suits only fixtures whose every payment is
    // selected by the run. If the run asked fewer times than there are rows, the failing
    // connection would not be created, and the expectation at the end says so.
    const int lineas = LecturaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) AS N FROM "
                                                                  "MOVFDOSI"))
                           .Fields(QStringLiteral("N"))
                           .toInt();
    std::optional<ConexionQueFalla> falla;
    int preguntas = 0;
    const Resultado r = genero([&] {
        // The failing connection is created at the last question and not before, so its count
        // starts with the first statement of the completion. An enesima far beyond the number of
        // statements refuses nothing and simply records them.
        if (++preguntas == lineas)
            falla.emplace(*ConexionGestion, enesima);
        return false;
    });
    EXPECT_TRUE(falla.has_value());
    // The statements are copied out while the object still exists: it is local, and its record
    // disappears when the function returns.
    sentencias = falla ? falla->sentencias() : QStringList();
    return r;
}

// The place (from 0) of the coded-table write among a completion's statements; -1 without one.
int EscrituraDeTablas(const QStringList &sentencias)
{
    // In a QStringList a regular expression has to match the whole entry, hence the ".*" at its
    // end. The index counts from 0 and the position of the refused statement counts from 1, so
    // callers add one to it.
    return int(sentencias.indexOf(
        QRegularExpression(QStringLiteral("^\\s*(INSERT INTO|UPDATE) TABLAS .*"))));
}

QString a(const char *texto, int ancho)
{
    // Pads to the width and, through the last argument, also cuts to it. The outer helpers pad
    // without cutting, so here a longer text cannot push the following fields out of place.
    return QString::fromLatin1(texto).leftJustified(ancho, u' ', true);
}
QString ceros(int n)
{
    return QString(n, u'0');
}
QString blancos(int n)
{
    return QString(n, u' ');
}

// An amount field of a record read back by its table, in cents; -1 when it does not read.
qint64 centavosDe(const RF::Tabla &t, int campo, QStringView registro)
{
    // Reads a field through its table and turns it into whole cents. Rounding after multiplying by
    // 100 matters: a decimal fraction seldom has an exact binary form, and truncating could lose a
    // cent. Position counts from 1, mid() from 0.
    const RF::Campo &c = t.campos[std::size_t(campo)];
    const std::optional<RF::Valor> v = RF::LeoCampo(c, registro.mid(c.posicion - 1, c.ancho));
    return v ? std::llround(std::get<double>(*v) * 100) : -1;
}

// A record of 400 characters, while the other three kinds have 250. The account must be passed at
// its full twelve: digits for an account payment, or "123" and nine blanks for a branch. The
// action is "2" for a new beneficiary and "3" for a changed one.
QString beneficiario(const char *proveedor, const char *nombre, const char *accion,
                     const QString &cuenta)
{
    // The telephone's digits, both numbers run together, keep their last eleven.
    return QStringLiteral("BEN032") + "0000012345" + "01" + a(proveedor, 10) + a(nombre, 80) +
           a("Calle 1", 30) + a("Lanus", 15) + "01" + "00001824" + "23442415678" + "000" +
           ceros(8) + ceros(16) + "01" + blancos(55) + QString(15, u'9') + ceros(10) + blancos(35) +
           a("30712345670", 14) + QLatin1String(accion) + cuenta + blancos(54) + ".";
}
QString registroPago(const char *fecha, const char *tipo, const char *numero, const char *orden,
                     const char *proveedor, const char *centavos, const char *vence)
{
    // The two dates trade places by kind. An ordinary payment ("077") has its due date first and
    // zeros after; a deferred one ("079") has its issue date first and its due date after. Both
    // are given as yyMMdd.
    return QStringLiteral("PAY032") + "0000012345" + QLatin1String(fecha) + QLatin1String(tipo) +
           a(numero, 15) + QLatin1String(orden) + a("30712345670", 14) + "ARS" + a(proveedor, 10) +
           QLatin1String(centavos) + QLatin1String(vence) + blancos(60) + "000000" + "01" +
           blancos(85) + ".";
}
QString comprobante(const char *documento, const char *orden, const char *fila,
                    const char *descripcion, const char *centavos)
{
    // The description holds the type, the number and the amount as printed, cut or padded to 75
    // characters, and the amount again in cents. The orden argument repeats the payment's own
    // number in the file, which ties the voucher to it.
    return QStringLiteral("VOI032") + "0000012345" + a(documento, 15) + QLatin1String(orden) +
           QLatin1String(fila) + a(descripcion, 75) + QLatin1String(centavos) + "D" + blancos(115) +
           ".";
}

// The reference case for this set of rows: order of the records, grouping, marks, supplier stamps,
// listing and a second run that finds nothing left to send.
TEST_P(SoporteCitibankPrueba, ElArchivoSusRegistrosYLasMarcas)
{
    ASSERT_EQ(genero(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    // The trailer gives four payments, 181006 cents, two beneficiaries and eight records. The
    // eight are the two beneficiaries, the four payments and the two vouchers; the trailer does
    // not count itself.
    const QStringList registros{
        beneficiario("0000001", "Ferreteria Norte", "2", QStringLiteral("123") + blancos(9)),
        // Ordinary: the due date first, zeros where a deferred one's due date goes.
        registroPago("260320", "077", "000100000010", "00000001", "0000001", "000000000100000",
                     "000000"),
        // In the order the account keeps them: the row whose head is gone, under its own
        // number and no description, then the invoice's, under its head's number and type.
        comprobante("000100000010", "00000001", "0001", "                000100000010 234,56",
                    "000000000023456"),
        comprobante("000200000555", "00000001", "0002", "Factura Proveed 000200000555 1.000,00",
                    "000000000100000"),
        // The same payment's second line: the same number, no vouchers again.
        registroPago("260320", "077", "000100000010", "00000001", "0000001", "000000000023456",
                     "000000"),
        beneficiario("0000002", "Servicios SA", "3", QStringLiteral("000001234567")),
        // Deferred: the issue date first, then the due date.
        registroPago("260303", "079", "000100000011", "00000002", "0000002", "000000000050050",
                     "260415"),
        // Sent before the period and unchanged since: no beneficiary record.
        registroPago("260320", "077", "000100000012", "00000003", "0000003", "000000000007500",
                     "000000"),
        QStringLiteral("TRL") + "000000000000004" + "000000000181006" + "000000000000002" +
            "000000000000008" + blancos(186) + "."};
    QByteArray esperado;
    for (const QString &r : registros)
        esperado += CodePage::aWindows1252(r) + "\r\n";
    const QByteArray hecho = leo(SoporteCitibank::kArchivo);
    // Compared first as lists of records, so that a failure shows the record that differs, and
    // then as bytes, which also covers the encoding and the line ends.
    EXPECT_EQ(QString::fromLatin1(hecho).split(QStringLiteral("\r\n")),
              QString::fromLatin1(esperado).split(QStringLiteral("\r\n")));
    EXPECT_EQ(hecho, esperado);

    // Read back by the tables: each record's length, and the trailer's total the payments' sum.
    const QList<QByteArray> lineas = hecho.split('\n');
    ASSERT_EQ(lineas.size(), registros.size() + 1);
    qint64 suma = 0;
    // Goes through the records in file order, adding up the payments, and compares when it meets
    // the trailer; this works because the trailer comes last. The character removed from each is
    // the carriage return that the split leaves.
    for (const QByteArray &l : lineas.mid(0, registros.size())) {
        const QString r = QString::fromLatin1(l.chopped(1));
        const RF::Tabla &t = r.startsWith(u"BEN")   ? SoporteCitibank::Beneficiario()
                             : r.startsWith(u"PAY") ? SoporteCitibank::Pago()
                             : r.startsWith(u"VOI") ? SoporteCitibank::Comprobante()
                                                    : SoporteCitibank::Pie();
        EXPECT_EQ(r.size(), t.largo) << r.left(3).toStdString();
        EXPECT_TRUE(RF::TablaValida(t, nullptr));
        if (r.startsWith(u"PAY")) {
            const RF::Campo &importe = t.campos[10];
            const std::optional<RF::Valor> v =
                RF::LeoCampo(importe, QStringView(r).mid(importe.posicion - 1, importe.ancho));
            ASSERT_TRUE(v.has_value());
            suma += std::llround(std::get<double>(*v) * 100);
        }
        // The total takes fifteen digits after the three letters and the fifteen of the count,
        // hence offset 18. It is in cents, as is the sum.
        if (r.startsWith(u"TRL"))
            EXPECT_EQ(r.mid(18, 15).toLongLong(), suma);
    }

    const QDate hoy = kHoy;
    for (const char *n : {"00000011", "00000012"})
        EXPECT_EQ(enviada(n).toDate(), hoy) << n;
    EXPECT_EQ(enviada("00000010", "0002").toDate(), hoy);
    // The suppliers sent as beneficiaries, with the period's last day; the other as it was.
    EXPECT_EQ(informado("0000001").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000002").toDate(), QDate(2026, 3, 31));
    // The third supplier was not sent as a beneficiary, so the stamp of 10 January stays although
    // one of the payments is his. The stamp records what the bank was told of him, not that he was
    // paid.
    EXPECT_EQ(informado("0000003").toDate(), QDate(2026, 1, 10));

    const QString texto = listado();
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Contenido del diskette de envio al Banco Citibank")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta Cliente: 12345")));
    EXPECT_TRUE(texto.contains(QStringLiteral("0000002   Servicios SA") + blancos(18) +
                               a("A la orden", 35) + " 0001-00000011 079  03/03/2026 15/04/2026"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(107) +
                               QStringLiteral("1.810,06").rightJustified(16)));

    // The period sent again: the suppliers sent within it go whole again, the lines as sent.
    ASSERT_EQ(genero(), Resultado::SinPagos);
    // A period with everything already sent ends as SinPagos without a dialog from this writer,
    // and the case pins that silence.
    EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'|').toStdString();
}

// A run that does not end leaves no file, no mark and no supplier stamped.
// What the bank is told of a supplier, by when he was last sent and last changed, against the
// request's period (March 2026).
TEST_P(SoporteCitibankPrueba, LaNovedadDelBeneficiario)
{
    using SoporteBancos::Novedad;
    // The answer depends on two dates and the period. Not sent yet, or sent on a day of the
    // period, its last one included, is Alta. Sent outside it, a change on the same day or later
    // is Cambio. Otherwise there is nothing to tell.
    const struct
    {
        const char *caso;
        QDate informado, modificado;
        Novedad novedad;
    } casos[] = {
        {"never sent", {}, QDate(2026, 1, 5), Novedad::Alta},
        {"never sent nor changed", {}, {}, Novedad::Alta},
        {"sent within the period: sent again", QDate(2026, 3, 15), QDate(2026, 3, 20),
         Novedad::Alta},
        {"sent on the period's last day", QDate(2026, 3, 31), {}, Novedad::Alta},
        {"changed since it was sent", QDate(2026, 1, 10), QDate(2026, 2, 1), Novedad::Cambio},
        {"changed the day it was sent", QDate(2026, 1, 10), QDate(2026, 1, 10), Novedad::Cambio},
        {"sent after its change", QDate(2026, 1, 10), QDate(2026, 1, 5), Novedad::Ninguna},
        {"sent, never changed", QDate(2026, 1, 10), {}, Novedad::Ninguna},
        {"sent after the period, changed before", QDate(2026, 4, 2), QDate(2026, 3, 5),
         Novedad::Ninguna},
    };
    for (const auto &c : casos) {
        // The dates go through the table and back, so that the decision is tested on the values
        // each engine returns. The stamp is a date and the change has a time, and midnight of the
        // same day counts as changed.
        inserto(QStringLiteral("UPDATE PROVEEDO SET FECINFBCO = ?, FECMOD = ? WHERE NUMERO = "
                               "'0000003'"),
                {nula(c.informado), c.modificado.isValid()
                                        ? QVariant(c.modificado.startOfDay())
                                        : QVariant(QMetaType(QMetaType::QDateTime))});
        const Recordset linea =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT FECINFBCO, FECMOD FROM PROVEEDO "
                                                       "WHERE NUMERO = '0000003'"));
        ASSERT_FALSE(linea.Eof());
        EXPECT_EQ(SoporteBancos::AccionBeneficiario(linea, pedido()), c.novedad) << c.caso;
    }
}

TEST_P(SoporteCitibankPrueba, SinArchivoNiMarcas)
{
    // The two rounds run on the same rows, and each must leave them ready for the next. Thirteen
    // digits do not fit the twelve of the account field, and the run must refuse them with a
    // message and not cut the account.
    const struct
    {
        const char *caso;
        std::function<void()> preparo;
        std::function<bool()> cancelacion;
        Resultado resultado;
        const char *mensaje;
    } casos[] = {
        {"cancelado", [] {}, [] { return true; }, Resultado::Cancelado, ""},
        {"una cuenta de más de 12 dígitos",
         [this] {
             ejecuto(QStringLiteral("UPDATE PROVEEDO SET CUENTA = '1234567890123' WHERE NUMERO = "
                                    "'0000002'"));
         },
         {},
         Resultado::Fallido,
         "más de 12 dígitos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparo();
        dialogos.olvido();
        // Queues a "yes" for the question that follows a cancellation. In the round without a
        // cancellation no such question arises; the same preparation serves both.
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(genero(c.cancelacion), c.resultado);
        if (*c.mensaje != '\0') {
            ASSERT_EQ(mensajes().size(), 1);
            EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8(c.mensaje)))
                << mensajes()[0].toStdString();
        }
        EXPECT_FALSE(QFile::exists(m_carpeta.filePath(SoporteCitibank::kArchivo)));
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        EXPECT_TRUE(informado("0000001").isNull());
        // Brings the account back to its fixture value. Otherwise a round added after this one
        // would fail for the long account and not for its own reason.
        ejecuto(
            QStringLiteral("UPDATE PROVEEDO SET CUENTA = '123-456/7' WHERE NUMERO = '0000002'"));
    }
}

// A credit note among the vouchers a payment settles goes with its amount unsigned.
TEST_P(SoporteCitibankPrueba, UnComprobanteEnNegativoVaSinSigno)
{
    ejecuto(QStringLiteral("UPDATE CTAPRO SET TOTALML = -234.56 WHERE CABEZA = '000000000098'"));
    ASSERT_EQ(genero(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const QStringList lineas =
        QString::fromLatin1(leo(SoporteCitibank::kArchivo)).split(QStringLiteral("\r\n"));
    ASSERT_GT(lineas.size(), 2);
    // Record 2 is the first voucher, after the beneficiary and the payment. The minus stays in the
    // printed description, "-234,56", while the field of cents has the bare amount.
    EXPECT_EQ(lineas[2], comprobante("000100000010", "00000001", "0001",
                                     "                000100000010 -234,56", "000000000023456"));
}

TMOX_MOTORES_DE_PRUEBA(SoporteCitibankPrueba);

// Banco Patagonia's two files on the same payments: the register of beneficiaries and the payment
// orders, each between its header and trailer, built by hand and read back by their tables.
class SoporteBancoPatagoniaPrueba : public SoporteCitibankPrueba
{
protected:
    // Adds an overdue deferred cheque, an e-mail for the first supplier and a withholding of his
    // order. The cheque raises the total to 1830.06, the e-mail produces the "EML" marks and the
    // withholding turns "NEC" into "RCA" on both lines of the order.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A deferred cheque already due when it is sent.
        pago("00000013", "0001", QDate(2026, 3, 5), "0000003", "BD", 20, QDate(2026, 3, 20));
        inserto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                               "('0000001','AP','pagos@norte.com.ar')"),
                {});
        // The first payment's withholdings, whose certificates go with it.
        inserto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP) "
                               "VALUES ('G','0000001',?,'000000000001','000100000010')"),
                {QDate(2026, 3, 2)});
    }
    // Sets the time, which the header prints as "101500". The "999" is the branch expected for the
    // supplier paid to an account, who has no branch of his own.
    Resultado generoPatagonia(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        SoporteBancos::Pedido p = pedido();
        p.hora = QTime(10, 15, 0);
        return SoporteBancoPatagonia::Genero(p,
                                             {QStringLiteral("1234567"), QStringLiteral("7654321"),
                                              QStringLiteral("999"), true, false, true},
                                             r, cancelacion);
    }
};

QString cabeceraPatagonia(const char *tipo, const char *nombre, const QString &fecha)
{
    // Both files open with the same 172 characters and differ in the two letters of the kind, the
    // eleven-letter name and the date with its "S", which the register leaves blank.
    return QStringLiteral("FH") + QLatin1String(tipo) + "1234567" + "20260331" + "001" + "101500" +
           "0000001" + QLatin1String(nombre) + "7654321" + fecha.leftJustified(9) + blancos(20) +
           "ADH" + "1234567" + blancos(80);
}
QString beneficiarioPatagonia(const char *proveedor, const char *nombre, const char *email,
                              const char *sucursal, const QString &mismoBanco)
{
    // Builds 870 characters. Street and town follow each other with nothing between, "Calle
    // 1Lanus", as the layout has them in one field of 120. The mark "EML" goes with the presence
    // of an address, so it is worked out from the e-mail and not passed.
    const bool conCorreo = *email != '\0';
    return QStringLiteral("PB") + a(proveedor, 25) + blancos(3) + a(nombre, 60) + "011" +
           "30712345670" + a("Calle 1Lanus", 120) + a("1824", 15) + blancos(50) + a(email, 70) +
           blancos(3) + QString(30, u'9') + blancos(3) + (conCorreo ? "EML" : "   ") + blancos(60) +
           "N" + blancos(255) + "S" + "BCO" + QLatin1String(sucursal) + blancos(15) + mismoBanco +
           "CC" + "ARS" + ceros(22) + "CC" + "ARS" + blancos(80);
}
QString ordenPatagonia(const char *numero, const char *comprobantes, const char *clase,
                       const char *centavos, const char *pago, const char *retenciones,
                       const char *proveedor, bool correo, const char *sucursal)
{
    // Builds 1132 characters. The vouchers of the order fill one field of 105, each as number and
    // blank; with no vouchers the field is blank. The class is "025" for a cheque, "002" for a
    // deferred one and "003" for an account credit.
    return QStringLiteral("PO") + a(numero, 25) + a(comprobantes, 105) + "20260331" +
           QLatin1String(clase) + QLatin1String(centavos) + "ARS" + QLatin1String(pago) + "S" +
           "N" + "S" + QLatin1String(retenciones) + blancos(400) + a(proveedor, 25) +
           a("A la orden", 60) + "011" + "30712345670" + blancos(230) + (correo ? "EML" : "   ") +
           "00000" + blancos(35) + ceros(22) + blancos(2) + "ARS" + blancos(35) + "BCO" +
           QLatin1String(sucursal) + blancos(5) + ceros(27) + blancos(2) + "ARS" + blancos(80);
}

TEST_P(SoporteBancoPatagoniaPrueba, ElPadronLasOrdenesYLasMarcas)
{
    ASSERT_EQ(generoPatagonia(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    // Headers have 172 characters, trailers 77, and the data records the length passed in. The
    // trailers count every record of their file with header and trailer: 4 for two beneficiaries,
    // 7 for five orders.
    const auto lineas = [](const QStringList &registros, int largoDatos) {
        QByteArray b;
        for (const QString &r : registros) {
            EXPECT_TRUE(r.size() == 172 || r.size() == 77 || r.size() == largoDatos)
                << r.left(2).toStdString() << ' ' << r.size();
            b += CodePage::aWindows1252(r) + "\r\n";
        }
        return b;
    };
    // The beneficiary new to the bank and the one changed since it was sent; the one sent and
    // unchanged not at all, the register written all the same.
    const QByteArray padron =
        lineas({cabeceraPatagonia("PB", "PADRONBENEF", QString()),
                beneficiarioPatagonia("0000001", "Ferreteria Norte", "pagos@norte.com.ar", "123",
                                      ceros(22)),
                beneficiarioPatagonia("0000002", "Servicios SA", "", "999",
                                      QStringLiteral("0000000000000001234567")),
                QStringLiteral("FT") + blancos(25) + "0000000004" + blancos(40)},
               870);
    EXPECT_EQ(QString::fromLatin1(leo(SoporteBancoPatagonia::Padron("1234567"))).split("\r\n"),
              QString::fromLatin1(padron).split("\r\n"));
    // Both lines of the first movement carry its whole list of vouchers; an account credit is
    // paid today whatever its value code, a deferred cheque already due two days on.
    const QByteArray ordenes =
        lineas({cabeceraPatagonia("PO", "ORDENDEPAGO", QStringLiteral("20260331S")),
                ordenPatagonia("000100000010", "0001-00000010 0002-00000555 ", "025",
                               "000000000100000", "20260331", "RCA", "0000001", true, "123"),
                ordenPatagonia("000100000010", "0001-00000010 0002-00000555 ", "025",
                               "000000000023456", "20260331", "RCA", "0000001", true, "123"),
                ordenPatagonia("000100000011", "", "003", "000000000050050", "20260331", "NEC",
                               "0000002", false, "999"),
                ordenPatagonia("000100000012", "", "025", "000000000007500", "20260331", "NEC",
                               "0000003", false, "045"),
                ordenPatagonia("000100000013", "", "002", "000000000002000", "20260402", "NEC",
                               "0000003", false, "045"),
                QStringLiteral("FT") + "0000000000000000000183006" + "0000000007" + blancos(40)},
               1132);
    // The orders are read once and kept, since they are compared twice and then gone through by
    // the tables. The comparison by records comes first, so that a failure can be read.
    const QByteArray hechas = leo(SoporteBancoPatagonia::Ordenes("1234567"));
    EXPECT_EQ(QString::fromLatin1(hechas).split("\r\n"),
              QString::fromLatin1(ordenes).split("\r\n"));
    EXPECT_EQ(leo(SoporteBancoPatagonia::Padron("1234567")), padron);
    EXPECT_EQ(hechas, ordenes);

    // Read back by the tables: the trailer's total is the sum of the orders' amounts.
    qint64 suma = 0;
    const RF::Tabla &orden = SoporteBancoPatagonia::Orden();
    for (const RF::Tabla *t :
         {&SoporteBancoPatagonia::Cabecera(), &SoporteBancoPatagonia::Beneficiario(), &orden,
          &SoporteBancoPatagonia::Pie()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));
    for (const QByteArray &l : hechas.split('\n'))
        if (l.startsWith("PO")) {
            const RF::Campo &importe = orden.campos[5];
            const std::optional<RF::Valor> v = RF::LeoCampo(
                importe, QString::fromLatin1(l).mid(importe.posicion - 1, importe.ancho));
            ASSERT_TRUE(v.has_value());
            suma += std::llround(std::get<double>(*v) * 100);
        }
    // 100000 + 23456 + 50050 + 7500 + 2000 cents. The trailer of the expected file has the same
    // figure, written by hand.
    EXPECT_EQ(suma, 183006);

    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy}), 5);
    EXPECT_EQ(informado("0000001").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000002").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000003").toDate(), QDate(2026, 1, 10));

    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Adherente : 1234567")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Convenio  : 7654321")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("Sin Cambios", 32) + ' ' +
                               a("A la orden", 30) + " 002 02/04/2026" +
                               QStringLiteral("20,00").rightJustified(13) + " 45"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(82) +
                               QStringLiteral("1.830,06").rightJustified(16)));
}

// Both files share the initial "P" and the extension, so one pattern finds either. The run writes
// two files, and a cancellation must not leave one without the other.
TEST_P(SoporteBancoPatagoniaPrueba, UnaCancelacionNoDejaArchivosNiMarcas)
{
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(generoPatagonia([] { return true; }), Resultado::Cancelado);
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList({QStringLiteral("P*.TXT")}).isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
    EXPECT_TRUE(informado("0000001").isNull());
}

TMOX_MOTORES_DE_PRUEBA(SoporteBancoPatagoniaPrueba);

// ABN-AMRO's four tab-separated files on the payments of its one form, "SB": the first supplier
// now paid at a branch, new to the bank; the third sent and unchanged.
class SoporteAbnAmroPrueba : public SoporteCitibankPrueba
{
protected:
    // Reshapes the common rows so that suppliers 0000001 and 0000003 have the form this bank
    // takes, while supplier 0000002 stays at "AC" and is left out. It also plants a tab inside a
    // name, because the fields of these files are separated by tabs.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET FORMAPAGO = 'SB', CODIGOCUIT = '80', "
                               "ORDENCHEQ = 'Ferreteria Norte SA' WHERE NUMERO = '0000001'"));
        // A tab typed into a name would split the bank's fields.
        inserto(QStringLiteral("UPDATE PROVEEDO SET RAZONSOC = ? WHERE NUMERO = '0000001'"),
                {QStringLiteral("Ferreteria\tNorte")});
        // Makes the third supplier's payment deferred. Its due date is still 20 March, and the
        // order record is expected with kind "1" and that date, although it has passed.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET CODCOMP = 'BD' WHERE NUMERO = '00000012'"));
        filaTablas(QStringLiteral("SI21180"), QStringLiteral("c.u.i.t.  x"));
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = 'Factura Proveed' || 'FP' WHERE "
                               "CLAVE = 'SI121FP'"));
        // A description of fifteen characters followed by two letters, the same shape the update
        // before it gives to the invoice's row.
        filaTablas(QStringLiteral("SI121OP"), QStringLiteral("Orden de Pago  OP"));
        // Sets both dates on head rows only. From 1 February to 3 March there are 30 days, the
        // "030" of the invoice's record; the payment's own head row gets equal dates and shows
        // "000".
        ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = '2026-02-01', FECVENC = "
                               "'2026-03-03' WHERE APLICADO = '000000000000'"));
        // The third supplier's payment, its own head row short of it by 5.
        ctapro("0000003", "000100000012", "OP", "000000000000", "OP", "000100000012",
               QDate(2026, 3, 4), 70);
        ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = '2026-03-04', FECVENC = "
                               "'2026-03-04' WHERE PROVEEDOR = '0000003'"));
    }
    // "SUC001" is the branch typed on the tab: it goes into the supplier and order records and
    // into the listing's heading.
    Resultado generoAbn(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteAbnAmro::Genero(pedido(), QStringLiteral("SUC001"), r, cancelacion);
    }
};

// Four files out of one run, tied together by a key made of date, code and number,
// "20260302OP000100000010". Suppliers and beneficiaries list one supplier each time, since the
// third is unchanged since his report; the orders and vouchers cover both.
TEST_P(SoporteAbnAmroPrueba, LosCuatroArchivosYLasMarcas)
{
    ASSERT_EQ(generoAbn(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const auto lineas = [this](const QString &archivo) {
        return QString::fromLatin1(leo(archivo)).split(QStringLiteral("\r\n"));
    };
    // The tab planted in the name is expected as a blank; left as it was, it would start a new
    // field. The empty string at the end of the list is what follows the last line break.
    EXPECT_EQ(lineas(SoporteAbnAmro::kProveedores),
              (QStringList{"0000001\t30-71234567-0\tFerreteria Norte\tSUC001\t\tA", ""}));
    EXPECT_EQ(
        lineas(SoporteAbnAmro::kBeneficiarios),
        (QStringList{"0000001\t0000001\tFerreteria Norte SA\tC.U.I.T.\t30-71234567-0\tA", ""}));
    // Amounts are decimal numbers, not cents: zero-filled to twelve characters, with a point and
    // no trailing zeros, so 1000 is "000000001000" and 234.56 is "000000234.56".
    EXPECT_EQ(lineas(SoporteAbnAmro::kOrdenes),
              (QStringList{"20260302OP000100000010\t0000001\t0000001\t0\tSUC001\t02/03/2026\t"
                           "02/03/2026\t000000001000",
                           "20260302OP000100000010\t0000001\t0000001\t0\tSUC001\t02/03/2026\t"
                           "02/03/2026\t000000234.56",
                           // Deferred: paid on its due date.
                           "20260304OP000100000012\t0000003\t0000003\t1\tSUC001\t04/03/2026\t"
                           "20/03/2026\t000000000075",
                           ""}));
    // One group for the payment of two lines: the invoice under its head row's number, kind and
    // dates, the row whose head is gone left out, and nothing left over. Then the payment's own
    // head row, and the 5 its vouchers leave of it.
    EXPECT_EQ(lineas(SoporteAbnAmro::kComprobantes),
              (QStringList{"20260302OP000100000010\tFA\t000200000555\t01/02/2026\t030\t"
                           "0000001000",
                           "20260304OP000100000012\tOP\t000100000012\t04/03/2026\t000\t"
                           "0000000070",
                           "20260304OP000100000012\tOTROS\t0001-00000012\t04/03/2026\t000\t"
                           "0000000005",
                           ""}));

    EXPECT_EQ(enviada("00000010").toDate(), kHoy);
    EXPECT_EQ(enviada("00000010", "0002").toDate(), kHoy);
    EXPECT_EQ(enviada("00000012").toDate(), kHoy);
    EXPECT_TRUE(enviada("00000011").isNull()) << "a form the bank does not take";
    EXPECT_EQ(informado("0000001").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000003").toDate(), QDate(2026, 1, 10));

    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Sucursal: SUC001")));
    EXPECT_TRUE(texto.contains(QStringLiteral("0000003   ") + a("Sin Cambios", 30) + ' ' +
                               a("A la orden", 35) + " 0001-00000012 1   04/03/2026 20/03/2026" +
                               QStringLiteral("75,00").rightJustified(14)));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(107) +
                               QStringLiteral("1.309,56").rightJustified(16)));

    // The period sent again: the first supplier, sent within it, goes again as new.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL"));
    // Only the payments are unmarked, not the suppliers. The stamp of 31 March lies inside the
    // period, which counts as not yet reported, and the supplier is written as new once more.
    ASSERT_EQ(generoAbn(), Resultado::Hecho);
    EXPECT_EQ(lineas(SoporteAbnAmro::kProveedores).value(0).right(1), QStringLiteral("A"));
}

// Vouchers that settle more than the payment: what they exceed it by goes as "RET", the
// withholdings, by its absolute amount.
TEST_P(SoporteAbnAmroPrueba, LoQueLosComprobantesPasanDelPagoVaComoRetencion)
{
    // The payment is of 75 and its voucher now of 80. The 5 in excess becomes a "RET" record; in
    // the case above the voucher was of 70 and the 5 missing became "OTROS". The first element is
    // skipped, as it belongs to the other payment.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET TOTALML = 80 WHERE PROVEEDOR = '0000003'"));
    ASSERT_EQ(generoAbn(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const QStringList lineas =
        QString::fromLatin1(leo(SoporteAbnAmro::kComprobantes)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas.mid(1), (QStringList{"20260304OP000100000012\tOP\t000100000012\t04/03/2026\t"
                                          "000\t0000000080",
                                          "20260304OP000100000012\tRET\t0001-00000012\t04/03/"
                                          "2026\t000\t0000000005",
                                          ""}));
}

// An amount wider than its field stops the run with a message naming it, leaving no file and no
// mark: a payment line's (12 characters), a settled voucher's and what the vouchers leave of the
// payment (10 each).
TEST_P(SoporteAbnAmroPrueba, UnImporteQueNoCabeNoDejaArchivosNiMarcas)
{
    // The three limits are reached one at a time. The last amount has eleven digits and fits the
    // twelve of the payment line, but with the voucher of 70 taken off it still has eleven, one
    // more than the voucher file holds.
    const struct
    {
        const char *cambio;
        const char *mensaje;
    } casos[] = {
        {"UPDATE MOVFDOSI SET IMPLOCAL = 1234567890123 WHERE NUMERO = '00000012'",
         "El importe del pago OP 0001-00000012 del proveedor 0000003 no cabe en el archivo."},
        {"UPDATE CTAPRO SET TOTALML = 12345678901 WHERE CABEZA = '000000000099' AND APLICADO = "
         "'000100000010'",
         "El importe del comprobante 000200000555 del pago OP 0001-00000010 del proveedor 0000001 "
         "no cabe en el archivo."},
        {"UPDATE MOVFDOSI SET IMPLOCAL = 99999999999 WHERE NUMERO = '00000012'",
         "El importe que sus comprobantes no cancelan del pago OP 0001-00000012 del proveedor "
         "0000003 no cabe en el archivo."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cambio);
        ejecuto(QLatin1String(caso.cambio));
        dialogos.olvido();
        EXPECT_EQ(generoAbn(), Resultado::Fallido);
        // The message list is compared whole: one refusal, one dialog, and the text must name the
        // payment and say which amount was too large.
        EXPECT_EQ(mensajes(), QStringList{QString::fromUtf8(caso.mensaje)});
        QStringList quedan = QDir(m_carpeta.path()).entryList(QDir::Files);
        quedan.removeAll(QStringLiteral("listado.txt"));
        EXPECT_TRUE(quedan.isEmpty()) << quedan.join(u' ').toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        // Each case on the fixture's amounts.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 75 WHERE NUMERO = '00000012'"));
        // The third case leaves IMPLOCAL changed as well, so both amounts are restored in each
        // round whichever of them was altered.
        ejecuto(QStringLiteral("UPDATE CTAPRO SET TOTALML = 1000 WHERE CABEZA = '000000000099' "
                               "AND APLICADO = '000100000010'"));
    }
}

TMOX_MOTORES_DE_PRUEBA(SoporteAbnAmroPrueba);

// BBVA Francés's "Sistema Siete" files on the payments of its forms SB, AC and AB: the
// beneficiaries as read, the payments in batches ordered by date, kind and number, each with its
// header, its record and the vouchers it settles, numbered on from the coded table's row.
class SoporteFrancesPrueba : public SoporteCitibankPrueba
{
protected:
    // Gives the first supplier a cheque branch and the second an account of plain digits, makes
    // the invoice's type a subtracting one, and starts the payment number at 41. The company's
    // CUIT is fixed too: its eight middle digits name the files, "71234567".
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_cuit = std::exchange(DatosGenerales.CuitNumero, QStringLiteral("30712345670"));
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET FORMAPAGO = 'SB', CUENTA = 'SUC0123' WHERE "
                               "NUMERO = '0000001'"));
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET CUENTA = '1234567' WHERE NUMERO = '0000002'"));
        // The "-" at position 60 of the type's row is what makes the invoice go out with the sign
        // "DB". The following fixture rewrites the row without it and expects "CR".
        inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI121FP'"),
                {funcionTablas({{1, "Factura Proveed"}, {60, "-"}})});
        ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = FECCONTAB, LETRA = 'A'"));
        // The certificate 0001000123 is expected with the year put in after its first four digits,
        // "00012026000123", and the 12.50 withheld as "0000000001250".
        inserto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,"
                               "CARTA,CONCEPTO,IMPRETEN) VALUES ('G','0000001',?,'000000000001',"
                               "'000100000010','0001000123','Ganancias',12.5)"),
                {QDate(2026, 3, 2)});
        // The row also holds text that is not the number's. The cases check that it is still there
        // after a run has written the new number at position 61.
        filaTablas(SoporteFrances::kClave, funcionTablas({{1, "guardado"}, {61, "00000041"}}));
    }
    void TearDown() override
    {
        DatosGenerales.CuitNumero = m_cuit;
        SoporteCitibankPrueba::TearDown();
    }
    // The typed account has zeros in front; the batch header is expected to carry its last nine
    // digits, "123456789".
    Resultado generoFrances(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteFrances::GeneroSistema7(pedido(),
                                              {QStringLiteral("1"), QStringLiteral("0000123456789"),
                                               QStringLiteral("02"), QStringLiteral("1"),
                                               QString()},
                                              r, cancelacion);
    }

    QString m_cuit;
};

const QString kCuitEmpresa = QStringLiteral("CUIT0030712345670");

QString loteFrances(const char *total, const char *clave, const char *control)
{
    // The header of a batch. The key argument is 26 characters: the run's date twice, the payment
    // date and the two digits of the kind. The control value must arrive with its eleven digits.
    return kCuitEmpresa + "CL " + "000000" + "0" + QLatin1String(total) + QLatin1String(clave) +
           "10017" + "0001" + "01" + "2" + "123456789" + "0000001" + QLatin1String(control) +
           ceros(10) + blancos(205);
}
QString pagoFrances(const char *numero, const char *centavos, const char *certificado,
                    const char *concepto, const char *retenido, const char *sucursal)
{
    // The payment's number starts at offset 41, after 17 of company, 3 of record type, 6 of
    // sequence and 15 of beneficiary. A later check cuts it out at that place.
    return kCuitEmpresa + "MI " + "000001" + "000030712345670" + QLatin1String(numero) +
           QLatin1String(centavos) + a(certificado, 14) + a(concepto, 30) +
           QLatin1String(retenido) + blancos(59) + ceros(8) + "NN" + "N" + ceros(13) +
           a("A la orden", 40) + blancos(14) + QLatin1String(sucursal) + blancos(51);
}
QString documentoFrances(const char *linea, const char *emision, const char *descripcion,
                         const char *signo, const char *numero, const char *centavos)
{
    // The amount is written twice in the record. The linea argument continues the count the
    // payment began at 000001, so the first voucher is 000002.
    return kCuitEmpresa + "MD " + QLatin1String(linea) + blancos(2) + QLatin1String(emision) +
           a(descripcion, 25) + QLatin1String(signo) + "A" + QLatin1String(numero) +
           QLatin1String(centavos) + "GA" + "00000" + ceros(13) + "00000" +
           QLatin1String(centavos) + blancos(184);
}
QString beneficiarioFrances(const char *nombre, const char *sucursal, const QString &propia)
{
    // The propia argument takes 18 digits: bank, branch and account for a supplier paid by credit,
    // zeros for one paid by cheque, whose branch goes in the field before it.
    return QStringLiteral("0030712345670") + "ARS" + blancos(15) + "000030712345670" + " " + "CUI" +
           "30712345670" + a(nombre, 40) + QLatin1String(sucursal) + "01N" + propia + ceros(15) +
           blancos(22) + blancos(11) + a("Calle 1", 24) + blancos(5) + blancos(5) + a("Lanus", 28) +
           " 1824" + "01" + blancos(115) + "00" + blancos(31) + "00" + blancos(139);
}

// Two orders are at work. Numbers are given as the lines are read, 42 to 45, and the batches are
// then sorted by date, kind and number. The credit of 15 April was read third and has 44, yet it
// goes after 45 in the file and in the listing.
TEST_P(SoporteFrancesPrueba, SistemaSieteSusLotesOrdenadosYSuNumeracion)
{
    ASSERT_EQ(generoFrances(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const auto lineas = [this](const QString &archivo) {
        return QString::fromLatin1(leo(SoporteFrances::NombreBase() + archivo))
            .split(QStringLiteral("\r\n"));
    };
    EXPECT_EQ(SoporteFrances::NombreBase(), QStringLiteral("71234567"));
    EXPECT_EQ(lineas(QStringLiteral(".BEN")),
              (QStringList{
                  beneficiarioFrances("Ferreteria Norte", "0123", ceros(18)),
                  beneficiarioFrances("Servicios SA", "0000", QStringLiteral("001700000001234567")),
                  beneficiarioFrances("Sin Cambios", "0045", ceros(18)), ""}));
    // The cheques of tomorrow first (the two lines of the first payment, then the third
    // supplier's), the deferred credit of 15 April last; each batch's check value worked out by
    // hand from its tax id and amount.
    const QString hoy = QStringLiteral("2026033120260331");
    const auto lote = [&hoy](const char *total, const char *pago, const char *clase,
                             const char *control) {
        // Joins the key of a batch. The temporary array made by toLatin1() lives until the end of
        // the full expression, so the pointer taken from it is still good inside the call.
        return loteFrances(total, (hoy + QLatin1String(pago) + QLatin1String(clase)).toLatin1(),
                           control);
    };
    // Each line of an order carries all the order's vouchers, so the same list serves the batches
    // 42 and 43. The signs come from the types: the row whose head is gone has none and adds.
    const QStringList documentos{
        // The row whose head is gone: its own date, letter and number, no description.
        documentoFrances("000002", "02032026", "", "CR", "000100000010", "0000000023456"),
        documentoFrances("000003", "01022026", "Factura Proveed", "DB", "000200000555",
                         "0000000100000")};
    QStringList esperado{lote("0000000100000", "20260401", "36", "00000000015"),
                         pagoFrances("00000042", "0000000100000", "00012026000123", "Ganancias",
                                     "0000000001250", "0123")};
    esperado << documentos;
    esperado << lote("0000000023456", "20260401", "36", "00000000012")
             << pagoFrances("00000043", "0000000023456", "00012026000123", "Ganancias",
                            "0000000001250", "0123")
             << documentos;
    esperado << lote("0000000007500", "20260401", "36", "00000000008")
             << pagoFrances("00000045", "0000000007500", "", "", "0000000000000", "0045");
    esperado << lote("0000000050050", "20260415", "42", "00000000006")
             << pagoFrances("00000044", "0000000050050", "", "", "0000000000000", "0000") << "";
    EXPECT_EQ(lineas(QStringLiteral(".PAG")), esperado);

    for (const RF::Tabla *t : {&SoporteFrances::Beneficiario(), &SoporteFrances::Pago(),
                               &SoporteFrances::Documento(), &SoporteFrances::Lote()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));
    // The number goes on in its row, the rest of the row kept.
    EXPECT_EQ(SoporteFrances::UltimoPago(), 45);
    // The number was stored, and the text at the start of the row must have outlived the write.
    EXPECT_TRUE(funcionTablas(SoporteFrances::kClave).startsWith(QStringLiteral("guardado")));
    for (const char *p : {"0000001", "0000002", "0000003"})
        EXPECT_EQ(informado(p).toDate(), QDate(2026, 3, 31)) << p;
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy}), 4);

    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta de debito : 123456789")));
    const QString tercero = a("30712345670", 15) + blancos(2) + a("A la orden", 40) + blancos(2) +
                            "36" + blancos(3) + "01/04/26" +
                            QStringLiteral("75,00").rightJustified(14);
    const QString credito = a("30712345670", 15) + blancos(2) + a("A la orden", 40) + blancos(2) +
                            "42" + blancos(3) + "15/04/26" +
                            QStringLiteral("500,50").rightJustified(14);
    // Listed in the file's order, not as read.
    ASSERT_TRUE(texto.contains(tercero));
    ASSERT_TRUE(texto.contains(credito));
    // Both lines are known to be present at this point, so comparing their positions really
    // compares their order; a missing line would give -1.
    EXPECT_LT(texto.indexOf(tercero), texto.indexOf(credito));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(63) +
                               QStringLiteral("1.810,06").rightJustified(16)));

    // The next run numbers on from there.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL WHERE NUMERO = '00000012'"));
    // With one payment unmarked, the new run takes one number, 46. It starts from the stored 45,
    // the highest given, and not from the number of the last batch in the file.
    ASSERT_EQ(generoFrances(), Resultado::Hecho);
    EXPECT_EQ(SoporteFrances::UltimoPago(), 46);
    EXPECT_EQ(lineas(QStringLiteral(".PAG")).value(1).mid(41, 8), QStringLiteral("00000046"));
}

// A payment's vouchers are its rows in the supplier's account under its code, whatever their
// date, its own head row among them in the account's order; not another supplier's rows nor
// another code's of the same number. Its income-tax withholding is the order's first of its day.
TEST_P(SoporteFrancesPrueba, LosComprobantesYLaRetencionDelPago)
{
    // Two decoys for the withholding: a higher certificate on the payment's day, and a low one on
    // the next day. The expected record keeps the fixture's certificate 1 of 2 March.
    for (const auto &[numero, fecha] : {std::pair{"000000000002", QDate(2026, 3, 2)},
                                        std::pair{"000000000001", QDate(2026, 3, 3)}})
        inserto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,"
                               "CARTA,CONCEPTO,IMPRETEN) VALUES ('G','0000001',?,?,"
                               "'000100000010','0001000999','Otra',99)"),
                {fecha, QLatin1String(numero)});
    ctapro("0000001", "000000000095", "FP", "000100000010", "OP", "000100000010",
           QDate(2026, 4, 10), 10);
    ctapro("0000001", "000100000010", "OP", "000000000000", "OP", "000100000010",
           QDate(2026, 2, 20), 5);
    // The next two rows have the payment's number but another supplier, or the code "NC" where the
    // payment's is "OP". Matching by number alone would bring them in.
    ctapro("0000002", "000000000099", "FP", "000100000010", "OP", "000100000010", QDate(2026, 3, 3),
           7);
    ctapro("0000001", "000000000094", "FP", "000100000010", "NC", "000100000010", QDate(2026, 3, 2),
           9);
    // Repeated from SetUp because the rows just added have no issue date or letter yet.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = FECCONTAB, LETRA = 'A'"));
    ASSERT_EQ(generoFrances(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const QStringList pag = QString::fromLatin1(leo(SoporteFrances::NombreBase() + ".PAG"))
                                .split(QStringLiteral("\r\n"));
    EXPECT_EQ(pag.value(1), pagoFrances("00000042", "0000000100000", "00012026000123", "Ganancias",
                                        "0000000001250", "0123"));
    // The order follows the head's number: 95, 98, 99, and then the payment's own head row. The
    // dates are 10 April, 2 March, 1 February and 20 February, which shows that they do not decide
    // it.
    EXPECT_EQ(
        pag.mid(2, 4),
        (QStringList{
            documentoFrances("000002", "10042026", "", "CR", "000100000010", "0000000001000"),
            documentoFrances("000003", "02032026", "", "CR", "000100000010", "0000000023456"),
            documentoFrances("000004", "01022026", "Factura Proveed", "DB", "000200000555",
                             "0000000100000"),
            documentoFrances("000005", "20022026", "", "CR", "000100000010", "0000000000500")}));
    // The payment's second line's batch follows.
    EXPECT_TRUE(pag.value(6).startsWith(kCuitEmpresa + "CL ")) << pag.value(6).toStdString();
}

TEST_P(SoporteFrancesPrueba, UnaCancelacionGuardaLaNumeracion)
{
    // The file's numbers were handed out in memory by the time the user cancels. The row must
    // still say 41, or the next run would skip them.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(generoFrances([] { return true; }), Resultado::Cancelado);
    EXPECT_EQ(SoporteFrances::UltimoPago(), 41);
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(SoporteFrances::NombreBase() + ".PAG")));
    EXPECT_TRUE(informado("0000001").isNull());
}

// A marking that fails once the four lines are written: no file, no mark, no supplier stamped and
// the payment number as it was.
TEST_P(SoporteFrancesPrueba, UnaMarcaQueFallaNoDejaArchivoNiNumeracion)
{
    std::optional<ConexionQueFalla> falla;
    int escritas = 0;
    // The count reaches four when the last line has been written. The statement refused is the
    // second after that point, so the failure falls in the completion with one statement already
    // done.
    EXPECT_EQ(generoFrances([&] {
                  if (++escritas == 4)
                      falla.emplace(*ConexionGestion, 2);
                  return false;
              }),
              Resultado::Fallido);
    // Makes sure the refusal took place. A Fallido result with some other cause would otherwise
    // pass for the one under test.
    ASSERT_TRUE(falla && falla->fallo());
    falla.reset();
    for (const char *extension : {".PAG", ".BEN"})
        EXPECT_FALSE(QFile::exists(
            m_carpeta.filePath(SoporteFrances::NombreBase() + QLatin1String(extension))));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
    EXPECT_EQ(SoporteFrances::UltimoPago(), 41);
    EXPECT_TRUE(informado("0000001").isNull());
}

// The payment number past its 8 digits: the run is refused at the line that reaches it, with no
// file, no mark, no supplier stamped and the number kept.
TEST_P(SoporteFrancesPrueba, ElNumeroDePagoQuePasaDeOchoDigitosNoDejaNada)
{
    // From 99999998 the first payment gets 99999999, the largest number of eight digits, and the
    // second would need 100000000. The refusal therefore comes with one payment already written,
    // which has to go too.
    inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"),
            {funcionTablas({{1, "guardado"}, {61, "99999998"}}), SoporteFrances::kClave});
    EXPECT_EQ(generoFrances(), Resultado::Fallido);
    ASSERT_EQ(mensajes().size(), 1) << mensajes().join(u'|').toStdString();
    // The beginning and the end of the text are checked, leaving free the name of the payment in
    // the middle.
    EXPECT_TRUE(mensajes().front().startsWith(QStringLiteral("Un dato del pago OP ")));
    EXPECT_TRUE(mensajes().front().endsWith(
        QStringLiteral(" no cabe en el archivo: el número de pago pasa de 8 dígitos.")));
    for (const char *extension : {".PAG", ".BEN"})
        EXPECT_FALSE(QFile::exists(
            m_carpeta.filePath(SoporteFrances::NombreBase() + QLatin1String(extension))));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
    EXPECT_EQ(SoporteFrances::UltimoPago(), 99999998);
    EXPECT_TRUE(informado("0000001").isNull());
}

// The payment number's write refused, the last step of a run whose lines are all written: no
// file, no mark, no supplier stamped and the number as it was.
TEST_P(SoporteFrancesPrueba, ElNumeroQueNoSeGrabaNoDejaArchivoNiMarcas)
{
    // The case goes through the run twice. The first, with nothing refused, tells at which place
    // of the completion the number is written; the second refuses exactly that statement. This way
    // the case does not depend on how many marks come before it.
    const auto genero = [&](int enesima, QStringList &sentencias) {
        return CompletoConFalla(enesima, sentencias,
                                [&](const std::function<bool()> &c) { return generoFrances(c); });
    };
    QStringList sentencias;
    ASSERT_EQ(genero(1000, sentencias), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const int escritura = EscrituraDeTablas(sentencias);
    ASSERT_GE(escritura, 0) << sentencias.join(u'|').toStdString();
    for (const char *extension : {".PAG", ".BEN"})
        ASSERT_TRUE(QFile::remove(
            m_carpeta.filePath(SoporteFrances::NombreBase() + QLatin1String(extension))));
    // Undoes what the first run completed: the marks, the supplier stamps and the stored number,
    // besides the files removed above. Anything left would change the second run's statements and
    // make the place found wrong.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL"));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET FECINFBCO = NULL"));
    inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"),
            {funcionTablas({{1, "guardado"}, {61, "00000041"}}), SoporteFrances::kClave});
    dialogos.olvido();

    EXPECT_EQ(genero(escritura + 1, sentencias), Resultado::Fallido);
    // The record ends with the refused statement itself. One entry more or fewer would mean that
    // the run went on, or broke earlier than at the number.
    EXPECT_EQ(sentencias.size(), escritura + 1) << "the number's write was not the one refused";
    EXPECT_FALSE(mensajes().isEmpty());
    for (const char *extension : {".PAG", ".BEN"})
        EXPECT_FALSE(QFile::exists(
            m_carpeta.filePath(SoporteFrances::NombreBase() + QLatin1String(extension))));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
    EXPECT_EQ(SoporteFrances::UltimoPago(), 41);
    EXPECT_TRUE(informado("0000001").isNull());
}

// A run with nothing to send leaves the files the bank takes standing empty, over those an
// earlier run left there (already sent), and says so; nothing is marked and no number taken.
// Standard Bank's two lists with nothing selected (its per-kind files not written), Sistema
// Siete's files with nothing selected and with a total that is not above zero.
TEST_P(SoporteFrancesPrueba, SinNadaQueEnviarLosArchivosDelBancoQuedanVacios)
{
    // The names derive from the company's CUIT, which SetUp has fixed by now, so they are asked
    // for and not written out.
    const QString pag = SoporteFrances::NombreBase() + QStringLiteral(".PAG");
    const QString ben = SoporteFrances::NombreBase() + QStringLiteral(".BEN");
    const auto abro = [this](RegistroListado &r) {
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
    };
    // The same request a year earlier, where the fixture has no payments. The tables stay
    // untouched, so the final checks on marks and stamps still mean something.
    const auto sinLineas = [this] {
        SoporteBancos::Pedido p = pedido();
        p.desde = QDate(2025, 3, 1);
        p.hasta = QDate(2025, 3, 31);
        return p;
    };
    const SoporteFrances::Parametros frances{QStringLiteral("1"), QStringLiteral("0000123456789"),
                                             QStringLiteral("02"), QStringLiteral("1"), QString()};
    // A named type, because the table's entries hold functions with a result and are walked by
    // reference afterwards.
    struct Caso
    {
        const char *nombre;
        std::function<Resultado()> genero;
        QStringList archivos;
        QString mensaje;
    };
    const Caso casos[] = {
        {"Standard Bank sin lineas",
         [&] {
             RegistroListado r;
             abro(r);
             return SoporteStandardBank::Genero(sinLineas(), QStringLiteral("1"), r, {});
         },
         {QStringLiteral("PPL00001"), QStringLiteral("PPT00001")},
         QStringLiteral("No hay pagos para enviar: los archivos PPL00001 y PPT00001 quedaron "
                        "vacíos.")},
        {"Sistema Siete sin lineas",
         [&] {
             RegistroListado r;
             abro(r);
             return SoporteFrances::GeneroSistema7(sinLineas(), frances, r, {});
         },
         {pag, ben},
         QStringLiteral("No hay pagos para enviar: los archivos ") + pag + QStringLiteral(" y ") +
             ben + QStringLiteral(" quedaron vacíos.")},
        {"Sistema Siete en cero",
         [&] {
             // Lines are found here, but their sum is zero. It is a different reason with a
             // different message and the same effect on the files. It goes last, as it changes the
             // amounts for good.
             ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 0, IMPSLOCAL = 0"));
             RegistroListado r;
             abro(r);
             return SoporteFrances::GeneroSistema7(pedido(), frances, r, {});
         },
         {pag, ben},
         QStringLiteral("El total a enviar no es mayor que cero: los archivos ") + pag +
             QStringLiteral(" y ") + ben + QStringLiteral(" quedaron vacíos.")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.olvido();
        // Empties the folder between rounds, so that the files of one service are not counted as
        // leftovers of another.
        for (const QString &n : QDir(m_carpeta.path()).entryList(QDir::Files))
            QFile::remove(m_carpeta.filePath(n));
        // What an earlier run wrote and the bank already took.
        for (const QString &n : caso.archivos) {
            QFile viejo(m_carpeta.filePath(n));
            ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
            viejo.write("enviado antes\r\n");
        }
        EXPECT_EQ(caso.genero(), Resultado::SinPagos);
        EXPECT_EQ(mensajes(), QStringList{caso.mensaje});
        QStringList quedan = QDir(m_carpeta.path()).entryList(QDir::Files);
        quedan.removeAll(QStringLiteral("listado.txt"));
        QStringList esperados = caso.archivos;
        quedan.sort();
        esperados.sort();
        // Sorted on both sides, because the order in the table is that of the message and the
        // folder gives its own.
        EXPECT_EQ(quedan, esperados) << "no other file, no work file";
        for (const QString &n : caso.archivos) {
            // Asked apart from the content, since leo() gives an empty array for a missing file
            // too. The file has to be there, and empty.
            EXPECT_TRUE(QFile::exists(m_carpeta.filePath(n))) << n.toStdString();
            EXPECT_EQ(leo(n), QByteArray()) << n.toStdString();
        }
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        EXPECT_EQ(SoporteFrances::UltimoPago(), 41);
        EXPECT_TRUE(informado("0000001").isNull());
    }
}

TMOX_MOTORES_DE_PRUEBA(SoporteFrancesPrueba);

// BBVA Francés's "Sistema Siete+" files on the same payments: one file per kind and payment date,
// a cheque due tomorrow in a file of its own though read between the others.
class SoporteFrancesPlusPrueba : public SoporteFrancesPrueba
{
protected:
    // Adds two cheques that split the dates: one due tomorrow, 1 April, and one due on 2 April,
    // the day overdue cheques are moved to. The first ends alone in its file and the second joins
    // the overdue ones. The invoice's row loses its "-", and the credit gets a voucher for its
    // full amount.
    void SetUp() override
    {
        SoporteFrancesPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The invoice's type adds this time.
        inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI121FP'"),
                {funcionTablas({{1, "Factura Proveed"}})});
        pago("00000014", "0001", QDate(2026, 3, 5), "0000003", "CH", 10, QDate(2026, 4, 1));
        pago("00000015", "0001", QDate(2026, 3, 6), "0000001", "CH", 5.25, QDate(2026, 4, 2));
        // The credit's own voucher, which it pays whole.
        ctapro("0000002", "000100000011", "OP", "000000000000", "OP", "000100000011",
               QDate(2026, 3, 3), 500.5);
        // Sets the issue date and letter again, for the voucher added just before has neither.
        ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = FECCONTAB, LETRA = 'A'"));
        inserto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                               "('0000001','AP','pagos@norte.com.ar')"),
                {});
    }
    // "AB123" is the client code: it goes into each file's header and the listing. "7" is expected
    // as "07" and the account zero-filled to ten digits.
    Resultado generoPlus()
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteFrances::GeneroSistema7Plus(pedido(),
                                                  {QStringLiteral("1"), QStringLiteral("123456789"),
                                                   QStringLiteral("7"), QStringLiteral("1"),
                                                   QStringLiteral("AB123")},
                                                  r, {});
    }
};

QString prefijoPlus(const char *tipo)
{
    // The 24 characters all the records of this service share: the bank's and the record's
    // numbers, a blank, the company's CUIT and five blanks.
    return QStringLiteral("0306") + QLatin1String(tipo) + " " + "30712345670" + blancos(5);
}
QString cabeceraPlus(const char *clase, const char *pago, const char *mes, const char *dia,
                     const char *total, const char *pagos)
{
    // A record of 250 characters, as the other five kinds are. It closes with the month, the day
    // and "001.CHE", and the count and total refer to this one file.
    return prefijoPlus("010") + "0017" + "0001" + "0123456789" + "07" + "01" +
           QLatin1String(clase) + QStringLiteral("2026-03-31").repeated(4) + QLatin1String(pago) +
           "ARS" + QLatin1String(total) + QLatin1String(pagos) + "0" + "AB123" +
           QLatin1String(mes) + QLatin1String(dia) + "001.CHE" + blancos(113);
}
const QString kSuyo = QStringLiteral("000030712345670");
QString pagoPlus(const char *numero, const char *centavos)
{
    // The beneficiary's fifteen digits come right after the common 24, so the payment's number
    // lies at offset 39 in every record that carries it.
    return prefijoPlus("020") + kSuyo + QLatin1String(numero) + QLatin1String(centavos) + "000000" +
           "00000" + ceros(13) + "0" + blancos(165);
}
QString beneficiarioPlus(const char *numero, const QString &destino, const char *sucursal)
{
    return prefijoPlus("030") + kSuyo + QLatin1String(numero) + blancos(40) + "2026-03-31" + "1" +
           "2026-03-31" + destino + "2026-03-31" + "CUI" + "30712345670" + QLatin1String(sucursal) +
           blancos(92);
}
QString domicilioPlus(const char *numero, const char *email)
{
    return prefijoPlus("031") + kSuyo + QLatin1String(numero) + a("A la orden", 40) +
           a("Calle 1", 29) + blancos(5) + a("Lanus", 28) + "00" + a("1824", 8) + a(email, 40) +
           blancos(51);
}
QString comprobantePlus(const char *numero, const char *fecha, const char *descripcion,
                        const char *signo, const char *letra, const char *voucher,
                        const char *centavos)
{
    // Serves both for a voucher and for the "Retenciones" line, which has a blank letter and the
    // payment's own number in place of a voucher's.
    return prefijoPlus("060") + kSuyo + QLatin1String(numero) + blancos(2) + QLatin1String(fecha) +
           a(descripcion, 25) + QLatin1String(signo) + QLatin1String(letra) + a(voucher, 12) +
           QLatin1String(centavos) + blancos(2) + "00000" + ceros(13) + "00000" + ceros(13) +
           blancos(100);
}
QString piePlus(const char *total, const char *pagos, const char *registros)
{
    return prefijoPlus("090") + QLatin1String(total) + QLatin1String(pagos) +
           QLatin1String(registros) + blancos(193);
}

TEST_P(SoporteFrancesPlusPrueba, SistemaSietePlusUnArchivoPorClaseYFecha)
{
    // Three files from six payment lines. Payments are numbered inside each file from 1, which is
    // why all three open with 00000001, and the stored number of the other service is not touched.
    ASSERT_EQ(generoPlus(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const auto lineas = [this](const char *archivo) {
        return QString::fromLatin1(leo(QLatin1String(archivo))).split(QStringLiteral("\r\n"));
    };
    EXPECT_EQ(SoporteFrances::ArchivoPlus(QDate(2026, 3, 31), QStringLiteral("2")),
              QStringLiteral("BF202603312.CHE"));
    // The credit, paid today, its vouchers adding up to it.
    EXPECT_EQ(
        lineas("BF202603312.CHE"),
        (QStringList{cabeceraPlus("2", "2026-03-31", "03", "31", "0000000050050", "0000001"),
                     pagoPlus("00000001", "0000000050050"),
                     beneficiarioPlus("00000001", QStringLiteral("0000000000000001234567"), "0000"),
                     domicilioPlus("00000001", ""),
                     comprobantePlus("00000001", "2026-03-03", "", "CR", "A", "000100000011",
                                     "0000000050050"),
                     piePlus("0000000050050", "0000000001", "0000000006"), ""}));
    // The cheques due already and the one due in two days: paid short of their vouchers the
    // difference goes as withholdings "DB", with none as "CR".
    const QStringList primero{
        comprobantePlus("00000001", "2026-03-02", "", "CR", "A", "000100000010", "0000000023456"),
        comprobantePlus("00000001", "2026-02-01", "Factura Proveed", "CR", "A", "000200000555",
                        "0000000100000")};
    // The second line of the order repeats the vouchers under its own number. The copy has the
    // eight digits at offset 39 replaced, which spares writing the records out again.
    QStringList segundo = primero;
    for (QString &l : segundo)
        l.replace(39, 8, QStringLiteral("00000002"));
    // Header total: 100000 + 23456 + 7500 + 525 = 131481. The trailer's 22 records are the header,
    // six for each line of the first order, four for each of the other two payments and the
    // trailer itself.
    QStringList esperado{cabeceraPlus("6", "2026-04-02", "04", "02", "0000000131481", "0000004"),
                         pagoPlus("00000001", "0000000100000"),
                         beneficiarioPlus("00000001", ceros(22), "0123"),
                         domicilioPlus("00000001", "pagos@norte.com.ar")};
    esperado << primero
             << comprobantePlus("00000001", "2026-03-02", "Retenciones", "DB", " ", "000100000010",
                                "0000000023456")
             << pagoPlus("00000002", "0000000023456")
             << beneficiarioPlus("00000002", ceros(22), "0123")
             << domicilioPlus("00000002", "pagos@norte.com.ar") << segundo
             << comprobantePlus("00000002", "2026-03-02", "Retenciones", "DB", " ", "000100000010",
                                "0000000100000")
             << pagoPlus("00000003", "0000000007500")
             << beneficiarioPlus("00000003", ceros(22), "0045") << domicilioPlus("00000003", "")
             << comprobantePlus("00000003", "2026-03-04", "Retenciones", "CR", " ", "000100000012",
                                "0000000007500")
             << pagoPlus("00000004", "0000000000525")
             << beneficiarioPlus("00000004", ceros(22), "0123")
             << domicilioPlus("00000004", "pagos@norte.com.ar")
             << comprobantePlus("00000004", "2026-03-06", "Retenciones", "CR", " ", "000100000015",
                                "0000000000525")
             << piePlus("0000000131481", "0000000004", "0000000022") << "";
    EXPECT_EQ(lineas("BF202604026.CHE"), esperado);
    // The cheque due tomorrow keeps its date and gets a file of its own. It was read before
    // payment 15, so the writer had to go back to the 2 April file after starting this one.
    EXPECT_EQ(
        lineas("BF202604016.CHE"),
        (QStringList{cabeceraPlus("6", "2026-04-01", "04", "01", "0000000001000", "0000001"),
                     pagoPlus("00000001", "0000000001000"),
                     beneficiarioPlus("00000001", ceros(22), "0045"), domicilioPlus("00000001", ""),
                     comprobantePlus("00000001", "2026-03-05", "Retenciones", "CR", " ",
                                     "000100000014", "0000000001000"),
                     piePlus("0000000001000", "0000000001", "0000000006"), ""}));
    for (const RF::Tabla *t :
         {&SoporteFrances::CabeceraPlus(), &SoporteFrances::PagoPlus(),
          &SoporteFrances::BeneficiarioPlus(), &SoporteFrances::DomicilioPlus(),
          &SoporteFrances::ComprobantePlus(), &SoporteFrances::PiePlus()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));

    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy}), 6);
    EXPECT_TRUE(informado("0000001").isNull()) << "this service stamps no supplier";
    EXPECT_EQ(SoporteFrances::UltimoPago(), 41) << "nor numbers its payments from the row";

    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Codigo de Cliente: AB123")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("A la orden", 40) +
                               "  6   01/04/2026" + QStringLiteral("10,00").rightJustified(13) +
                               "  45"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(60) +
                               QStringLiteral("1.825,31").rightJustified(16)));
}

TMOX_MOTORES_DE_PRUEBA(SoporteFrancesPlusPrueba);

// BBVA Francés's "BBVA CASH" files on the same payments and one cheque due later: the transfers
// in one file dated tomorrow, the cheques in one file a payment date, numbered within their kind.
class SoporteFrancesCashPrueba : public SoporteFrancesPlusPrueba
{
protected:
    // One more cheque, due on 10 April, gives the cheques a second date and so a second file. The
    // total becomes 1825.31 + 3 = 1828.31.
    void SetUp() override
    {
        SoporteFrancesPlusPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pago("00000016", "0001", QDate(2026, 3, 7), "0000003", "CH", 3, QDate(2026, 4, 10));
    }
    // The two identifiers go to different files: the sixteen-digit account heads the transfers,
    // and "CHQ1", filled with zeros on the left to sixteen, heads the cheques.
    Resultado generoCash(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        SoporteFrances::Parametros p;
        p.cuenta = QStringLiteral("1234567890123456");
        p.codCliente = QStringLiteral("CHQ1");
        return SoporteFrances::GeneroCash(pedido(), p, r, cancelacion);
    }
    // Plants a file that stands for one of an earlier run or of the user's. The fixed content lets
    // a case tell afterwards whether it was rewritten.
    void escriboArchivo(const char *nombre)
    {
        QFile f(m_carpeta.filePath(QLatin1String(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("de antes");
    }
};

QString prefijoCash(const char *tipo)
{
    // Record kind after the bank's number, then the company's CUIT on thirteen digits: 24
    // characters, at the head of records that are 850 long.
    return QStringLiteral("0306") + QLatin1String(tipo) + "CUIT" + "0030712345670";
}
QString cabeceraCash(const char *clase, const char *pago, const char *cuenta, const char *total,
                     const char *pagos, const char *nombre)
{
    // The file carries its own name in its header, right-justified in twelve characters. The
    // header has no sequence number; the numbering starts at 000001 with the record after it.
    return prefijoCash("010") + "000000" + "0" + QLatin1String(total) + QLatin1String(clase) +
           "000" + "20260331" + "20260401" + QLatin1String(pago) + "0017" + QLatin1String(cuenta) +
           QLatin1String(pagos) + blancos(12) + QString::fromLatin1(nombre).rightJustified(12) +
           "20260331" + blancos(718);
}
QString pagoCash(const char *seq, const char *numero, const char *centavos, const char *nombre,
                 const char *otroBanco, const char *sucursal)
{
    // Besides the sequence within the file, the record carries the payment's own number. Both
    // lines of the first order therefore show 00000010, and the sequence is what tells them apart.
    return prefijoCash("020") + QLatin1String(seq) + kSuyo + QLatin1String(numero) +
           QLatin1String(centavos) + blancos(44) + ceros(13) + blancos(44) +
           QString::fromLatin1(nombre).rightJustified(15) + blancos(8) + "N" + " " +
           QLatin1String(otroBanco) + ceros(13) + blancos(40) + "CUI" + "30712345670" +
           QLatin1String(sucursal) + ceros(16) + blancos(2) + ceros(22) + blancos(546);
}
QString comprobanteCash(const char *seq, const char *fecha, const char *descripcion,
                        const char *signo, const char *letra, const char *numero,
                        const char *centavos)
{
    // 850 characters like the rest. retencionesCash() reuses it with a fixed description, "DB" and
    // a blank letter, since the difference between payment and vouchers travels as one more
    // voucher.
    return prefijoCash("040") + QLatin1String(seq) + blancos(2) + QLatin1String(fecha) +
           a(descripcion, 25) + QLatin1String(signo) + QLatin1String(letra) + a(numero, 12) +
           QLatin1String(centavos) + blancos(2) + "00000" + ceros(13) + "00000" + ceros(13) +
           blancos(719);
}
QString retencionesCash(const char *seq, const char *fecha, const char *numero,
                        const char *centavos)
{
    return comprobanteCash(seq, fecha, "Retenciones", "DB", " ", numero, centavos);
}
QString beneficiarioCash(const char *seq, const char *nombre, const char *numero)
{
    return prefijoCash("090") + QLatin1String(seq) +
           QString::fromLatin1(nombre).rightJustified(15) + kSuyo + "1" + "CUI" + "30712345670" +
           a("A la orden", 40) + blancos(3) + ceros(15) + ceros(22) + blancos(11) +
           a("Calle 1", 24) + blancos(43) + "01" + "080" + blancos(112) + "00" + blancos(31) +
           "00" + blancos(59) + ceros(8) + blancos(28) + ceros(8) + blancos(28) + ceros(8) +
           blancos(100) + QLatin1String(numero) + blancos(218);
}
QString pieCash(const char *seq, const char *total, const char *pagos, const char *registros)
{
    // The last argument counts all the records of the file, header and trailer included, so it is
    // one more than the trailer's own sequence.
    return prefijoCash("095") + QLatin1String(seq) + QLatin1String(total) + QLatin1String(pagos) +
           QLatin1String(registros) + blancos(790);
}

TEST_P(SoporteFrancesCashPrueba, BbvaCashArchivosNumeradosPorClaseYFecha)
{
    // Files of an earlier run, and one of the user's own.
    escriboArchivo("CH0003.txt");
    // Files named with the kind and four digits are taken for an earlier run's. This one is 9 and
    // the run reaches only 1 for its kind, so it would stay if the run merely overwrote the names
    // it uses.
    escriboArchivo("AB0009.txt");
    escriboArchivo("ABC.txt");
    // Galicia's cheque files share the folder.
    escriboArchivo("CH.TXT");
    // The names that must stay come close to the pattern: the same letters without the four
    // digits, or with something else after them.
    escriboArchivo("CHEQUES.TXT");
    ASSERT_EQ(generoCash(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const auto lineas = [this](const char *archivo) {
        return QString::fromLatin1(leo(QLatin1String(archivo))).split(QStringLiteral("\r\n"));
    };
    EXPECT_EQ(
        lineas("AB0001.txt"),
        (QStringList{
            cabeceraCash("AB", "20260401", "1234567890123456", "0000000050050", "0000001",
                         "AB0001.txt"),
            pagoCash("000001", "00000011", "0000000050050", "AB0001.txt", " ", "8569"),
            comprobanteCash("000002", "20260303", "", "CR", "A", "000100000011", "0000000050050"),
            beneficiarioCash("000003", "AB0001.txt", "00000011"),
            pieCash("000004", "0000000050050", "0000001", "0000000005"), ""}));
    // Due by tomorrow, in two days or overdue: all on the file two days ahead; each payment's
    // vouchers, then what they differ from it, either way, as withholdings.
    const auto vouchers = [](const char *primero, const char *segundo) {
        return QStringList{
            comprobanteCash(primero, "20260302", "", "CR", "A", "000100000010", "0000000023456"),
            comprobanteCash(segundo, "20260201", "Factura Proveed", "CR", "A", "000200000555",
                            "0000000100000")};
    };
    // Total: 100000 + 23456 + 7500 + 1000 + 525 = 132481 cents in five payments. The cheque due
    // tomorrow, alone in its file under the other service, is moved here with the overdue ones.
    QStringList ch1{cabeceraCash("CH", "20260402", "000000000000CHQ1", "0000000132481", "0000005",
                                 "CH0001.txt"),
                    pagoCash("000001", "00000010", "0000000100000", "CH0001.txt", " ", "0123")};
    ch1 << vouchers("000002", "000003")
        << retencionesCash("000004", "20260302", "000100000010", "0000000023456")
        << beneficiarioCash("000005", "CH0001.txt", "00000010")
        << pagoCash("000006", "00000010", "0000000023456", "CH0001.txt", " ", "0123")
        << vouchers("000007", "000008")
        << retencionesCash("000009", "20260302", "000100000010", "0000000100000")
        << beneficiarioCash("000010", "CH0001.txt", "00000010")
        << pagoCash("000011", "00000012", "0000000007500", "CH0001.txt", " ", "0045")
        << retencionesCash("000012", "20260304", "000100000012", "0000000007500")
        << beneficiarioCash("000013", "CH0001.txt", "00000012")
        << pagoCash("000014", "00000014", "0000000001000", "CH0001.txt", " ", "0045")
        << retencionesCash("000015", "20260305", "000100000014", "0000000001000")
        << beneficiarioCash("000016", "CH0001.txt", "00000014")
        << pagoCash("000017", "00000015", "0000000000525", "CH0001.txt", " ", "0123")
        << retencionesCash("000018", "20260306", "000100000015", "0000000000525")
        << beneficiarioCash("000019", "CH0001.txt", "00000015")
        << pieCash("000020", "0000000132481", "0000005", "0000000021") << "";
    EXPECT_EQ(lineas("CH0001.txt"), ch1);
    EXPECT_EQ(
        lineas("CH0002.txt"),
        (QStringList{cabeceraCash("CH", "20260410", "000000000000CHQ1", "0000000000300", "0000001",
                                  "CH0002.txt"),
                     pagoCash("000001", "00000016", "0000000000300", "CH0002.txt", " ", "0045"),
                     retencionesCash("000002", "20260307", "000100000016", "0000000000300"),
                     beneficiarioCash("000003", "CH0002.txt", "00000016"),
                     pieCash("000004", "0000000000300", "0000001", "0000000005"), ""}));
    for (const RF::Tabla *t : {&SoporteFrances::CabeceraCash(), &SoporteFrances::PagoCash(),
                               &SoporteFrances::ComprobanteCash(),
                               &SoporteFrances::BeneficiarioCash(), &SoporteFrances::PieCash()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));
    // The earlier run's files must be gone although this run wrote no file of those names. Left
    // there, they would look like part of this send and be delivered again.
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("CH0003.txt"))));
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("AB0009.txt"))));
    for (const char *propio : {"ABC.txt", "CH.TXT", "CHEQUES.TXT"})
        EXPECT_EQ(leo(QLatin1String(propio)), QByteArray("de antes")) << propio;

    // All seven lines of the fixture are marked, the transfer and the six cheques.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO = ?"), {kHoy}), 7);
    EXPECT_TRUE(informado("0000001").isNull()) << "this service stamps no supplier";
    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta Pago con Cheques     : CHQ1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("A la orden", 40) +
                               "  CH   10/04/2026" + QStringLiteral("3,00").rightJustified(13) +
                               "  45"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(61) +
                               QStringLiteral("1.828,31").rightJustified(16)));
}

TEST_P(SoporteFrancesCashPrueba, UnaCancelacionDejaLosArchivosAnteriores)
{
    // This name is one the run would use. After the cancellation it must still have its old
    // content, so earlier files may be removed or replaced only once the run is completing.
    escriboArchivo("CH0001.txt");
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(generoCash([] { return true; }), Resultado::Cancelado);
    EXPECT_EQ(leo(QStringLiteral("CH0001.txt")), QByteArray("de antes"));
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("AB0001.txt"))));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
}

// A run that ends with nothing to send leaves none of an earlier run's numbered files, which
// were sent already: the folder holds what it held but those.
TEST_P(SoporteFrancesCashPrueba, SinNadaQueEnviarNoQuedanLosArchivosDeLaCorridaAnterior)
{
    // Two files a run could have numbered, and beside them one whose name has no number. The first
    // two go, as their payments were sent already.
    escriboArchivo("AB0001.txt");
    escriboArchivo("CH0002.txt");
    escriboArchivo("CH.txt"); // not one of the run's
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
    RutinasImpresion::AbroListado(r);
    SoporteFrances::Parametros p;
    p.cuenta = QStringLiteral("1234567890123456");
    p.codCliente = QStringLiteral("CHQ1");
    // March of the year before selects nothing. Unlike the two fixed-name files of the other
    // service, numbered files are not left empty here but removed.
    SoporteBancos::Pedido pedidoVacio = pedido();
    pedidoVacio.desde = QDate(2025, 3, 1);
    pedidoVacio.hasta = QDate(2025, 3, 31);
    EXPECT_EQ(SoporteFrances::GeneroCash(pedidoVacio, p, r, {}), Resultado::SinPagos);
    QStringList quedan = QDir(m_carpeta.path()).entryList(QDir::Files);
    quedan.removeAll(QStringLiteral("listado.txt"));
    EXPECT_EQ(quedan, QStringList{QStringLiteral("CH.txt")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
}

// The cheque files of one run count up to CH9999.txt: a run whose cheques need a 10,000th file is
// refused at the payment that would start it, leaving no file and no mark.
TEST_P(SoporteFrancesCashPrueba, LosArchivosDeUnaClasePasanDe9999YLaCorridaSeRechaza)
{
    // The fixture's cheques pay on two dates; each of these on a date of its own after them,
    // the last one the 10,000th.
    {
        // One transaction around the inserts spares a commit for each of the 9998 rows, and they
        // must be committed before the run reads them.
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(t.Iniciada());
        // The fixture's cheques need two files, for 2 and 10 April. These add 9998 dates from 11
        // April on, which makes 10000 files. The last one, i = 9997, has the number 10009997 that
        // the message must name.
        for (int i = 0; i < 9998; ++i)
            pago(QString::number(10000000 + i).toLatin1().constData(), "0001", QDate(2026, 3, 9),
                 "0000003", "CH", 1, QDate(2026, 4, 11).addDays(i));
        ASSERT_TRUE(t.commit());
    }
    EXPECT_EQ(generoCash(), Resultado::Fallido);
    // Refused at the payment that starts the 10,000th file, none before it.
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Un dato del pago OP 0001-10009997 del "
                                                     "proveedor 0000003 no cabe en el archivo: los "
                                                     "archivos de CH pasan de 9999.")});
    QStringList quedan = QDir(m_carpeta.path()).entryList(QDir::Files);
    quedan.removeAll(QStringLiteral("listado.txt"));
    EXPECT_TRUE(quedan.isEmpty()) << quedan.first(3).join(u' ').toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
}

TMOX_MOTORES_DE_PRUEBA(SoporteFrancesCashPrueba);

// Banco Río's PIRyP file on the same payments: the suppliers reported, each payment's lines and
// then its documents (a voucher settled, a credit note, what was withheld), and the trailer, built
// by hand from the layouts and read back by their tables.
class SoporteRioPIRyPPrueba : public SoporteCitibankPrueba
{
protected:
    // Prepares the three documents this layout knows: an invoice, a credit note and what was
    // withheld. It also adds a cheque for each way of dating: overdue, due later, and deferred.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A postal code of the newer form, a letter, four digits and three letters, which fills
        // its field of eight as it stands. The other suppliers keep the old four digits.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET CODPOSTAL = 'B1870ABC', ORDENCHEQ = "
                               "'Norte SRL' WHERE NUMERO = '0000001'"));
        // An ordinary cheque not due yet, and a deferred one.
        inserto(QStringLiteral("UPDATE MOVFDOSI SET FVTO = ? WHERE NUMERO = '00000012'"),
                {QDate(2026, 4, 10)});
        pago("00000013", "0001", QDate(2026, 3, 5), "0000003", "BD", 80, QDate(2026, 4, 20));
        filaTablas(QStringLiteral("SI121NC"), funcionTablas({{1, "Nota de Credito"}}));
        // The third payment settles an invoice and a credit note that add up to it.
        ctapro("0000003", "000000000076", "FP", "000000000000", "FP", "000300000076",
               QDate(2026, 2, 3), 100);
        // The invoice of 100 and the note of -25 add up to 75, the amount of payment 12. Nothing
        // is left over, so no "RETENCION" record may follow them.
        ctapro("0000003", "000000000076", "FP", "000100000012", "OP", "000100000012",
               QDate(2026, 3, 4), 100);
        ctapro("0000003", "000000000077", "NC", "000000000000", "NC", "000300000077",
               QDate(2026, 2, 4), -25);
        ctapro("0000003", "000000000077", "NC", "000100000012", "OP", "000100000012",
               QDate(2026, 3, 4), -25);
        // Only head rows get a letter and an issue date, since the documents are described by
        // their head rows.
        ejecuto(QStringLiteral("UPDATE CTAPRO SET LETRA = 'A', FECEMISION = FECCONTAB WHERE "
                               "APLICADO = '000000000000'"));
    }
    // This layout needs no parameters from the tab beyond the request itself.
    Resultado generoPIRyP(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteRioPIRyP::Genero(pedido(), r, cancelacion);
    }
};

QString proveedorPIRyP(const char *numero, const char *nombre, const char *postal,
                       const char *orden, const char *cuenta)
{
    return QStringLiteral("P") + a(numero, 15) + a(nombre, 30) + a("Calle 1", 30) + a("Lanus", 20) +
           QLatin1String(postal) + a("BA", 10) + "30712345670" + a(orden, 60) + a(cuenta, 22) +
           blancos(292);
}
QString pagoPIRyP(const char *proveedor, const char *numero, const char *primera,
                  const char *segunda, const char *centavos, const char *medio)
{
    // The two dates are passed separately because a deferred cheque has different ones, today and
    // its due date, while the other payments repeat one. The last argument is the means of
    // payment, "C" for a cheque or "T" for a transfer.
    return QStringLiteral("A") + a(proveedor, 15) + "0000000" + "0001" + QLatin1String(numero) +
           "OP" + a(QByteArray(QByteArray("0001-") + numero).constData(), 15) + "0000" +
           QLatin1String(primera) + QLatin1String(segunda) + QLatin1String(centavos) +
           QLatin1String(medio) + blancos(411);
}
QString documentoPIRyP(const char *pago, const char *fecha, const char *tipo,
                       const char *comprobante, const char *centavos, const char *signo)
{
    // The sign goes after the amount, which is written without it. The voucher's text is its
    // letter and number; for what was withheld the letter is "X" and the number is the payment's.
    return QStringLiteral("D") + "0000000" + "0001" + QLatin1String(pago) + QLatin1String(fecha) +
           a(tipo, 10) + a(comprobante, 15) + blancos(4) + QLatin1String(centavos) +
           QLatin1String(signo) + blancos(428);
}

TEST_P(SoporteRioPIRyPPrueba, ProveedoresPagosDocumentosYPie)
{
    ASSERT_EQ(generoPIRyP(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    // Order within the file: a supplier to be reported goes before his first payment, and an
    // order's documents wait until its last line. The rest for the first order is 1234.56 - 1000 =
    // 234.56.
    const QStringList registros{
        // Never reported: the postal code's letter, its four digits and its last three.
        proveedorPIRyP("0000001", "Ferreteria Norte", "B1870ABC", "Norte SRL", "SUC123"),
        // Ordinary cheques already due: both dates two days on.
        pagoPIRyP("0000001", "00000010", "20260402", "20260402", "000000000100000", "C"),
        pagoPIRyP("0000001", "00000010", "20260402", "20260402", "000000000023456", "C"),
        // After the payment's last line: the invoice it settled through its head row (the row
        // whose head is gone counts for nothing), and the rest as withheld.
        documentoPIRyP("00000010", "20260201", "Factura Pr", "A 0002-00000555", "000000000100000",
                       "+"),
        documentoPIRyP("00000010", "20260302", "RETENCION", "X 0001-00000010", "000000000023456",
                       "+"),
        // Changed after his report: reported again. An old-style postal code keeps its first
        // character, then its next three digits zero-filled, then its last three.
        proveedorPIRyP("0000002", "Servicios SA", "10824824", "", "123-456/7"),
        // A transfer: dated today, whatever its value code.
        pagoPIRyP("0000002", "00000011", "20260331", "20260331", "000000000050050", "T"),
        // No voucher found: the whole payment as withheld.
        documentoPIRyP("00000011", "20260303", "RETENCION", "X 0001-00000011", "000000000050050",
                       "+"),
        // Reported and unchanged: no supplier record. An ordinary cheque not yet due: its due
        // date twice.
        pagoPIRyP("0000003", "00000012", "20260410", "20260410", "000000000007500", "C"),
        documentoPIRyP("00000012", "20260203", "Factura Pr", "A 0003-00000076", "000000000010000",
                       "+"),
        // The credit note, unsigned with its sign after it; they add up to the payment, so
        // nothing was withheld.
        documentoPIRyP("00000012", "20260204", "Nota de Cr", "A 0003-00000077", "000000000002500",
                       "-"),
        // A deferred cheque: today, then its due date.
        pagoPIRyP("0000003", "00000013", "20260331", "20260420", "000000000008000", "C"),
        documentoPIRyP("00000013", "20260305", "RETENCION", "X 0001-00000013", "000000000008000",
                       "+"),
        // Every record counted, the trailer too; the lines' count and total.
        QStringLiteral("T") + "000000014" + "000000005" + "000000000189006" + blancos(465)};
    QByteArray esperado;
    for (const QString &r : registros)
        esperado += CodePage::aWindows1252(r) + "\r\n";
    const QByteArray hecho = leo(SoporteRioPIRyP::kArchivo);
    EXPECT_EQ(QString::fromLatin1(hecho).split(QStringLiteral("\r\n")),
              QString::fromLatin1(esperado).split(QStringLiteral("\r\n")));
    EXPECT_EQ(hecho, esperado);

    // Read back by the tables: each record's length, and the trailer's total the lines' sum.
    qint64 suma = 0;
    for (const QByteArray &l : hecho.split('\n').mid(0, registros.size())) {
        const QString r = QString::fromLatin1(l.chopped(1));
        const RF::Tabla &t = r.startsWith(u'P')   ? SoporteRioPIRyP::Proveedor()
                             : r.startsWith(u'A') ? SoporteRioPIRyP::Pago()
                             : r.startsWith(u'D') ? SoporteRioPIRyP::Documento()
                                                  : SoporteRioPIRyP::Pie();
        EXPECT_EQ(r.size(), t.largo) << r.left(1).toStdString();
        EXPECT_TRUE(RF::TablaValida(t, nullptr));
        // Field 8 of the payment's table is the amount. The trailer's total starts at offset 19,
        // after its letter and two counts of nine digits, and is compared when the loop reaches it
        // at the end.
        if (r.startsWith(u'A'))
            suma += centavosDe(t, 8, r);
        if (r.startsWith(u'T'))
            EXPECT_EQ(r.mid(19, 15).toLongLong(), suma);
    }

    for (const char *n : {"00000011", "00000012", "00000013"})
        EXPECT_EQ(enviada(n).toDate(), kHoy) << n;
    EXPECT_EQ(enviada("00000010", "0002").toDate(), kHoy);
    EXPECT_EQ(informado("0000001").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000002").toDate(), QDate(2026, 3, 31));
    // Paid twice in this run but not reported, so his stamp stays at 10 January.
    EXPECT_EQ(informado("0000003").toDate(), QDate(2026, 1, 10));

    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Contenido del Archivo del Banco Rio (PIRyP)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("Servicios SA", 32) + " " +
                               blancos(30) + "  T  31/03/2026" +
                               QStringLiteral("500,50").rightJustified(13) + " 123-456/7"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(82) +
                               QStringLiteral("1.890,06").rightJustified(16)));
}

// A run that does not end leaves no file, no mark and no supplier stamped as reported.
TEST_P(SoporteRioPIRyPPrueba, SinArchivoNiMarcasNiProveedoresInformados)
{
    // The CUIT of twelve digits belongs to the second supplier, so the first one's records are
    // already written when the run is refused, and they must not survive.
    const struct
    {
        const char *caso;
        const char *cuit;
        std::function<bool()> cancelacion;
        Resultado resultado;
        const char *mensaje;
    } casos[] = {
        {"cancelado", "30-71234567-0", [] { return true; }, Resultado::Cancelado, ""},
        {"una C.U.I.T. de 12 dígitos",
         "30-712345678-0",
         {},
         Resultado::Fallido,
         "más de 11 dígitos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        inserto(QStringLiteral("UPDATE PROVEEDO SET CUIT = ? WHERE NUMERO = '0000002'"),
                {QLatin1String(c.cuit)});
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(generoPIRyP(c.cancelacion), c.resultado);
        if (*c.mensaje != '\0') {
            ASSERT_EQ(mensajes().size(), 1);
            EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8(c.mensaje)))
                << mensajes()[0].toStdString();
        }
        EXPECT_FALSE(QFile::exists(m_carpeta.filePath(SoporteRioPIRyP::kArchivo)));
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        EXPECT_TRUE(informado("0000001").isNull());
        // The second supplier had a stamp before the run, unlike the first. It must keep that
        // date, neither replaced by the period's end nor cleared.
        EXPECT_EQ(informado("0000002").toDate(), QDate(2026, 1, 10));
    }
}

TMOX_MOTORES_DE_PRUEBA(SoporteRioPIRyPPrueba);

// Banco Credicoop's transfers: to the bank's own accounts in "TRANSFER.TXT" and by CBU to other
// banks in "INTERDEP.TXT", built by hand from their layouts; the summary of the files written.
class SoporteCredicoopPrueba : public SoporteCitibankPrueba
{
protected:
    // Leaves one supplier with an account at the bank and one with a CBU elsewhere, and adds the
    // payments for each. The payments paid by cheque remain in the tables to show that this
    // service passes over them.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Type, branch, number and check digit of an account at the bank.
        ejecuto(QStringLiteral(
            "UPDATE PROVEEDO SET CUENTA = '1-123-456789-5' WHERE NUMERO = '0000002'"));
        proveedor("0000004", "Cuatro SA", "AB", "0170099220000067797370", {}, {});
        // Two addresses in one text: the file is expected to carry the text whole, padded to fifty
        // characters.
        inserto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                               "('0000004','AP','pagos@cuatro.com;tesoreria@cuatro.com')"),
                {});
        pago("00000014", "0001", QDate(2026, 3, 6), "0000002", "CH", 300.1);
        pago("00000015", "0001", QDate(2026, 3, 7), "0000004", "CH", 1200);
        pago("00000016", "0001", QDate(2026, 3, 8), "0000004", "CH", 45.5);
    }
    Resultado generoCredicoop(ResumenArchivos &resumen,
                              const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        SoporteBancos::Pedido p = pedido();
        // With "CH" alone the fixture's deferred payment 11 stays out, although its supplier has
        // an account at the bank. The total is then 300.10 + 1200 + 45.50 = 1545.60.
        p.codigos = {QStringLiteral("CH")};
        return SoporteCredicoop::Genero(p, r, cancelacion, resumen);
    }
    static QStringList resumido(const ResumenArchivos &resumen)
    {
        // Flattens the summary to one string per file, name, description and record count, so that
        // a case can compare it whole, its order included.
        QStringList l;
        for (const ResumenArchivos::Archivo &a : resumen.Archivos())
            l << a.nombre + u'|' + a.descripcion + u'|' + QString::number(a.registros);
        return l;
    }
};

QByteArray interdeposito(const char *numero, const char *centavos, const char *correo)
{
    // A record of 219 characters ended by a carriage return alone, without a line feed. The second
    // record therefore starts at byte 220.
    return CodePage::aWindows1252(
               QStringLiteral("0170099220000067797370") + QLatin1String(centavos) +
               a("30712345670", 22) + a("Cuatro SA", 40) +
               a(QByteArray(QByteArray("Orden de Pago: 0001-") + numero).constData(), 60) + "004" +
               "Factura     " + a(correo, 50)) +
           "\r";
}

TEST_P(SoporteCredicoopPrueba, LasTransferenciasDeCadaFormaEnSuArchivo)
{
    // The summary is handed in by the caller and filled by the run, so the case owns it and can
    // look at it afterwards.
    ResumenArchivos resumen;
    ASSERT_EQ(generoCredicoop(resumen), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    // The bank's own account split by its parts; no e-mail of the supplier, blanks.
    const QByteArray transferencia =
        CodePage::aWindows1252(QStringLiteral("1") + "191" + "1234567895" + "5" +
                               "000000000030010" + a("Servicios SA", 40) + "30712345670" +
                               a("Orden de Pago: 0001-00000014", 60) + blancos(50)) +
        "\r";
    EXPECT_EQ(leo(SoporteCredicoop::kTransferencias), transferencia);
    const char *correo = "pagos@cuatro.com;tesoreria@cuatro.com";
    const QByteArray interdepositos = leo(SoporteCredicoop::kInterdepositos);
    EXPECT_EQ(interdepositos, interdeposito("00000015", "0000120000", correo) +
                                  interdeposito("00000016", "0000004550", correo));
    // Each record at its number: the second one at the record length, read back by its table.
    ASSERT_EQ(interdepositos.size(), 2 * 220);
    const RF::Tabla &t = SoporteCredicoop::Interdepositos();
    EXPECT_TRUE(RF::TablaValida(t, nullptr));
    EXPECT_TRUE(RF::TablaValida(SoporteCredicoop::Transferencias(), nullptr));
    // Cuts the second record out by its offset and reads its amount through the table, which
    // proves both the record length and the position of the field.
    EXPECT_EQ(centavosDe(t, 1, QString::fromLatin1(interdepositos.mid(220, 219))), 4550);

    EXPECT_EQ(resumido(resumen),
              QStringList({"TRANSFER.TXT|Transferencia Cuentas Banco Credicoop|1",
                           "INTERDEP.TXT|Transferencia Cuentas de Otros Bancos|2"}));
    for (const char *n : {"00000014", "00000015", "00000016"})
        EXPECT_EQ(enviada(n).toDate(), kHoy) << n;
    EXPECT_TRUE(enviada("00000010").isNull()) << "a cheque is no transfer";

    const QString texto = listado();
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Contenido del diskette de envio al Banco Credicoop")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("Cuatro SA", 30) + "  " +
                               QStringLiteral("1.200,00").rightJustified(13) +
                               " 0170099220000067797370"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(36) +
                               QStringLiteral("1.545,60").rightJustified(16)));
}

// Only transfers to other banks: the earlier run's file of the bank's own accounts goes, so that
// it is not sent again, and the summary lists the one file.
TEST_P(SoporteCredicoopPrueba, SoloOtrosBancosNoDejaElArchivoAnterior)
{
    {
        QFile viejo(m_carpeta.filePath(SoporteCredicoop::kTransferencias));
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("de antes");
    }
    // Without payment 14 there is nothing for the bank's own accounts. The stale file of that kind
    // must be removed and must not appear in the summary either.
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI WHERE NUMERO = '00000014'"));
    ResumenArchivos resumen;
    ASSERT_EQ(generoCredicoop(resumen), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(SoporteCredicoop::kTransferencias)));
    EXPECT_EQ(resumido(resumen),
              QStringList({"INTERDEP.TXT|Transferencia Cuentas de Otros Bancos|2"}));
}

// The runs that leave no file, no mark and no summary: cancelled, a total not above zero, and a
// CBU too long for its field.
TEST_P(SoporteCredicoopPrueba, SinArchivosNiMarcasNiResumen)
{
    // Each round may change the data and carries the statement that undoes it. The summary is new
    // in each round, so a file listed there comes from that run.
    const struct
    {
        const char *caso;
        const char *preparo, *deshago;
        std::function<bool()> cancelacion;
        Resultado resultado;
        const char *mensaje;
    } casos[] = {
        {"cancelado", "", "", [] { return true; }, Resultado::Cancelado, ""},
        {"un total de cero",
         "UPDATE MOVFDOSI SET IMPLOCAL = 0",
         "UPDATE MOVFDOSI SET IMPLOCAL = 1",
         {},
         Resultado::SinPagos,
         "El total a enviar no es mayor que cero."},
        {"una C.B.U. de 23 dígitos",
         "UPDATE PROVEEDO SET CUENTA = '01700992200000677973701' WHERE NUMERO = '0000004'",
         "UPDATE PROVEEDO SET CUENTA = '0170099220000067797370' WHERE NUMERO = '0000004'",
         {},
         Resultado::Fallido,
         "más de 22 dígitos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.preparo != '\0')
            ejecuto(QLatin1String(c.preparo));
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        ResumenArchivos resumen;
        EXPECT_EQ(generoCredicoop(resumen, c.cancelacion), c.resultado);
        if (*c.mensaje != '\0') {
            ASSERT_EQ(mensajes().size(), 1);
            EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8(c.mensaje)))
                << mensajes()[0].toStdString();
        }
        EXPECT_TRUE(resumen.Archivos().empty());
        EXPECT_TRUE(QDir(m_carpeta.path()).entryList({QStringLiteral("*.TXT")}).isEmpty());
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        if (*c.deshago != '\0')
            ejecuto(QLatin1String(c.deshago));
    }
}

TMOX_MOTORES_DE_PRUEBA(SoporteCredicoopPrueba);

// Banco Mariva's cheques at a branch and transfers to other banks, each in its file named after
// the firm's account, built by hand from their layouts: the cheques numbered and closed by their
// trailer, the transfers under their header; the summary of the files written.
class SoporteMarivaPrueba : public SoporteCitibankPrueba
{
protected:
    // Three cheques for the third supplier, of 75, 20 and 30, and two transfers for the fourth, of
    // 1200 and 45.50. Among the cheques are the three dates the writer has to settle: ordinary,
    // deferred but overdue, and deferred to a later day.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        proveedor("0000004", "Cuatro SA", "AB", "0170099220000067797370", {}, {});
        // Deferred cheques: one already due, one due next week.
        pago("00000013", "0001", QDate(2026, 3, 5), "0000003", "BD", 20, QDate(2026, 3, 20));
        pago("00000017", "0001", QDate(2026, 3, 9), "0000003", "BD", 30, QDate(2026, 4, 7));
        // No payee on the line: the cheque goes to the supplier's name.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET ORDENCHEQ = NULL WHERE NUMERO = '00000013'"));
        // These two transfers give the header its total, 124550 cents, which is why it can only be
        // known once all the lines have been read.
        pago("00000015", "0001", QDate(2026, 3, 7), "0000004", "CH", 1200);
        pago("00000016", "0001", QDate(2026, 3, 8), "0000004", "CH", 45.5);
    }
    // The account data make up the file names: "MS" or "SN", then the type 1, the branch 0045, the
    // account 1234567 and the check digit 8. The account is an argument so that one case can pass
    // a number that is too long.
    Resultado generoMariva(ResumenArchivos &resumen, const std::function<bool()> &cancelacion = {},
                           const char *cuenta = "1234567")
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteMariva::Genero(pedido(),
                                     {QStringLiteral("1"), QStringLiteral("0045"),
                                      QLatin1String(cuenta), QStringLiteral("8")},
                                     r, cancelacion, resumen);
    }
};

QString chequeMariva(const char *beneficiario, const char *centavos, const char *pago,
                     const char *numero)
{
    // "1234567845" joins the account, its check digit 8 and the last two digits of the branch. The
    // record is 196 characters, and the cheques are numbered from 1 within the file.
    return QStringLiteral("D") + "1234567845" + a("0000003", 7) + a("Sin Cambios", 50) +
           a(beneficiario, 50) + "31032026" + QLatin1String(centavos) + QLatin1String(pago) +
           ceros(10) + "AA" + QLatin1String(numero) + "00" + "30712345670" + ceros(12);
}
QString transferenciaMariva(const char *numero, const char *centavos)
{
    // 121 characters, like the header of its file. The amount has eleven digits here and fifteen
    // in the cheque file.
    return QStringLiteral("D") + "30712345670" + a("Cuatro SA", 30) + "0170099220000067797370" +
           QLatin1String(centavos) + a(numero, 15) + "73" + ceros(29);
}

TEST_P(SoporteMarivaPrueba, ChequesYTransferenciasEnSusArchivos)
{
    ResumenArchivos resumen;
    ASSERT_EQ(generoMariva(resumen), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const auto archivo = [](const QStringList &registros) {
        QByteArray b;
        for (const QString &r : registros)
            b += CodePage::aWindows1252(r) + "\r\n";
        return b;
    };
    // The cheque file is closed by a trailer with its total, 7500 + 2000 + 3000 = 12500 cents. The
    // transfers have theirs at the head instead.
    const QByteArray cheques = leo(QStringLiteral("MS1004512345678.DAT"));
    EXPECT_EQ(cheques,
              archivo({// An ordinary cheque is paid tomorrow, and so is a deferred one already due.
                       chequeMariva("A la orden", "000000000007500", "01042026", "0000000001"),
                       chequeMariva("Sin Cambios", "000000000002000", "01042026", "0000000002"),
                       chequeMariva("A la orden", "000000000003000", "07042026", "0000000003"),
                       QStringLiteral("T") + "1234567845" + blancos(107) + "31032026" +
                           "000000000012500" + ceros(8) + ceros(10) + "  " + ceros(10) + "00" +
                           ceros(11) + ceros(12)}));
    const QByteArray transferencias = leo(QStringLiteral("SN1004512345678.DAT"));
    EXPECT_EQ(transferencias, archivo({QStringLiteral("C") + "1234567" + "0045" + "1" + "PP" +
                                           "20260331" + "00000124550" + blancos(87),
                                       transferenciaMariva("0001-00000015", "00000120000"),
                                       transferenciaMariva("0001-00000016", "00000004550")}));

    // Read back by the tables: the header's total the sum of its transfers.
    for (const RF::Tabla *t :
         {&SoporteMariva::Cheque(), &SoporteMariva::PieCheques(),
          &SoporteMariva::CabeceraTransferencias(), &SoporteMariva::Transferencia()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));
    const QStringList lineas = QString::fromLatin1(transferencias).split(QStringLiteral("\r\n"));
    // Header, two transfers and the empty piece after the last line end. The records are taken by
    // index next, so the size is asserted first.
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_EQ(centavosDe(SoporteMariva::CabeceraTransferencias(), 6, lineas[0]),
              centavosDe(SoporteMariva::Transferencia(), 4, lineas[1]) +
                  centavosDe(SoporteMariva::Transferencia(), 4, lineas[2]));

    QStringList resumido;
    for (const ResumenArchivos::Archivo &f : resumen.Archivos())
        resumido << f.nombre + u'|' + f.descripcion + u'|' + QString::number(f.registros);
    EXPECT_EQ(resumido, QStringList({"MS1004512345678.DAT|Cheques|3",
                                     "SN1004512345678.DAT|Transferencia Bancaria|2"}));
    for (const char *n : {"00000012", "00000013", "00000015", "00000016", "00000017"})
        EXPECT_EQ(enviada(n).toDate(), kHoy) << n;
    EXPECT_TRUE(enviada("00000010").isNull()) << "a form the bank does not take";

    const QString texto = listado();
    for (const char *l : {"Contenido del diskette de envio al Banco Mariva", "Cuenta     : 1234567",
                          "DV         : 8", "Tipo Cuenta: 1", "Sucursal   : 0045"})
        EXPECT_TRUE(texto.contains(QLatin1String(l))) << l;
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("Cuatro SA", 25) + " " +
                               blancos(35) + "  TB  31/03/2026" +
                               QStringLiteral("1.200,00").rightJustified(13) +
                               " 0170099220000067797370"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(81) +
                               QStringLiteral("1.370,50").rightJustified(16)));
}

// The runs that leave no file, no mark and no summary: cancelled, a total not above zero, and the
// firm's account too long for the file.
TEST_P(SoporteMarivaPrueba, SinArchivosNiMarcasNiResumen)
{
    // The long account is refused for the firm and not for a supplier: it takes part in the file
    // names and in every cheque, and the message quotes it.
    const struct
    {
        const char *caso;
        const char *cuenta;
        bool enCero;
        std::function<bool()> cancelacion;
        Resultado resultado;
        const char *mensaje;
    } casos[] = {
        {"cancelado", "1234567", false, [] { return true; }, Resultado::Cancelado, ""},
        {"un total de cero",
         "1234567",
         true,
         {},
         Resultado::SinPagos,
         "El total a enviar no es mayor que cero."},
        {"una cuenta de 8 dígitos",
         "12345678",
         false,
         {},
         Resultado::Fallido,
         "El número de cuenta \"12345678\" tiene más de 7 caracteres."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.enCero)
            ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 0"));
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        ResumenArchivos resumen;
        EXPECT_EQ(generoMariva(resumen, c.cancelacion, c.cuenta), c.resultado);
        if (*c.mensaje != '\0') {
            ASSERT_EQ(mensajes().size(), 1);
            EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8(c.mensaje)))
                << mensajes()[0].toStdString();
        }
        EXPECT_TRUE(resumen.Archivos().empty());
        EXPECT_TRUE(QDir(m_carpeta.path()).entryList({QStringLiteral("*.DAT")}).isEmpty());
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        // Puts an amount above zero back, so that a following round does not stop for the total
        // before reaching its own cause.
        if (c.enCero)
            ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 1"));
    }
}

TMOX_MOTORES_DE_PRUEBA(SoporteMarivaPrueba);

// The transfers by CBU sent through DataNet (one file under its header) and to the S.N.P. (one
// file per due date with its total and count), built by hand from their layouts.
class SoporteTransferenciasPrueba : public SoporteCitibankPrueba
{
protected:
    // Four transfers with three due dates, 5, 10 and 20 April, in an order that is not that of the
    // payment numbers. The second supplier's CBU has a dash after the third digit; its digits
    // alone are the 22 that the files must show.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Cuit = QStringLiteral("30-50000000-1");
        ejecuto(QStringLiteral(
            "UPDATE PROVEEDO SET CUENTA = '285-0590940090418135201' WHERE NUMERO = '0000002'"));
        proveedor("0000004", "Cuatro SA", "AB", "0170099220000067797370", {}, {});
        pago("00000014", "0001", QDate(2026, 3, 6), "0000002", "CH", 300.1, QDate(2026, 4, 10));
        pago("00000015", "0001", QDate(2026, 3, 7), "0000004", "CH", 1200, QDate(2026, 4, 5));
        pago("00000016", "0001", QDate(2026, 3, 8), "0000004", "CH", 45.5, QDate(2026, 4, 10));
        pago("00000018", "0001", QDate(2026, 3, 9), "0000004", "CH", 10, QDate(2026, 4, 20));
    }
    SoporteBancos::Pedido pedidoTransferencias() const
    {
        SoporteBancos::Pedido p = pedido();
        // With the code "CH" the deferred payment 11 stays out, even though its supplier now has a
        // CBU.
        p.codigos = {QStringLiteral("CH")};
        return p;
    }
    Resultado generoDataNet(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r = listado();
        SoporteBancos::Pedido p = pedidoTransferencias();
        // For this service the request's folder is really the path of the file to write. The other
        // service gets the folder and names its files itself.
        p.carpeta = m_carpeta.filePath(QStringLiteral("DataNet.txt"));
        return SoporteDataNet::Genero(p,
                                      {QStringLiteral("12345678901234567"), QStringLiteral("007"),
                                       QStringLiteral("01"), QStringLiteral("05"), true},
                                      r, cancelacion);
    }
    Resultado generoSNP(const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r = listado();
        return SoporteSNP::Genero(pedidoTransferencias(),
                                  {QStringLiteral("000123"), QStringLiteral("000000045678"),
                                   QStringLiteral("0170099220000067797370")},
                                  r, cancelacion);
    }
    // Opens a listing and returns it, hiding the base member of the same name, which returns the
    // printed text. In this fixture the text comes from impreso().
    RegistroListado listado()
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return r;
    }
    QString impreso() const { return QString::fromLatin1(leo(QStringLiteral("listado.txt"))); }
    // Hides the outer helper that also checks the length; here the lengths are checked against the
    // tables by the cases.
    static QByteArray archivo(const QStringList &registros)
    {
        QByteArray b;
        for (const QString &r : registros)
            b += CodePage::aWindows1252(r) + "\r\n";
        return b;
    }
};

const char *const kCbuServicios = "2850590940090418135201";
const char *const kCbuCuatro = "0170099220000067797370";

QString pagoDataNet(const char *cbu, const char *centavos, const char *nombre, const char *numero,
                    const char *proveedor)
{
    // A record of 240 characters, like the header. The amount takes seventeen digits, in cents,
    // and the CBU goes as its 22 digits, not widened to 26.
    return QStringLiteral("*M*") + a(cbu, 22) + QLatin1String(centavos) + a(nombre, 60) +
           blancos(14) + "OP" + a(numero, 12) + a(proveedor, 12) + "  " + ceros(12) + blancos(12) +
           ceros(10) + "30712345670" + blancos(51);
}

TEST_P(SoporteTransferenciasPrueba, DataNetUnArchivoConSuCabecera)
{
    ASSERT_EQ(generoDataNet(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const QStringList registros{
        QStringLiteral("*U*") + "007" + "01" + "12345678901234567" + "D" + "20260331" + "S" +
            a("Transferencias a Proveedores - DataNet", 60) + " " + "000" + "05" + blancos(139),
        // The CBU's digits as they are, 22 and blanks after.
        pagoDataNet(kCbuServicios, "00000000000030010", "Servicios SA", "000100000014", "0000002"),
        pagoDataNet(kCbuCuatro, "00000000000120000", "Cuatro SA", "000100000015", "0000004"),
        pagoDataNet(kCbuCuatro, "00000000000004550", "Cuatro SA", "000100000016", "0000004"),
        pagoDataNet(kCbuCuatro, "00000000000001000", "Cuatro SA", "000100000018", "0000004")};
    const QByteArray hecho = leo(QStringLiteral("DataNet.txt"));
    EXPECT_EQ(hecho, archivo(registros));
    // The pieces end in a carriage return, so one is taken off the size before it is compared with
    // the table's length.
    for (const QByteArray &l : hecho.split('\n').mid(0, registros.size())) {
        const RF::Tabla &t =
            l.startsWith("*U*") ? SoporteDataNet::Cabecera() : SoporteDataNet::Pago();
        EXPECT_EQ(l.size() - 1, t.largo);
        EXPECT_TRUE(RF::TablaValida(t, nullptr));
    }
    for (const char *n : {"00000014", "00000015", "00000016", "00000018"})
        EXPECT_EQ(enviada(n).toDate(), kHoy) << n;
    EXPECT_TRUE(enviada("00000011").isNull()) << "another value code";
    const QString texto = impreso();
    EXPECT_TRUE(texto.contains(QStringLiteral("Contenido del archivo de envio a DataNet")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta : 007 01 12345678901234567")));
    EXPECT_TRUE(texto.contains(QStringLiteral("07/03/2026 0001-00000015  0000004 ") +
                               a("Cuatro SA", 40) + " " + kCbuCuatro + " " +
                               QStringLiteral("1.200,00").rightJustified(16)));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(91) +
                               QStringLiteral("1.555,60").rightJustified(16)));
}

QString cabeceraSNP(const char *centavos, const char *vence)
{
    // The header carries the firm's own CBU already widened to 26 characters and the total of its
    // file in ten digits, followed by the due date shared by all its payments.
    return QStringLiteral("*CP") + "000123" + "30500000001" + "C" + "1" + "000000045678" +
           "00170099200020000067797370" + QLatin1String(centavos) + QLatin1String(vence) +
           blancos(72);
}
QString pagoSNP(const char *nombre, const char *vence, const char *cbu26, const char *centavos,
                const char *numero)
{
    // The payment repeats the due date of its header. Its CBU is passed widened, as the caller
    // writes it out by hand, and the record has 150 characters like the header and the trailer.
    return a(nombre, 16) + "30712345670" + QLatin1String(vence) + "C" + "1" + blancos(12) +
           QLatin1String(cbu26) + "32" + "2" + QLatin1String(centavos) + blancos(15) +
           a(numero, 22) + blancos(25);
}
QString pieSNP(const char *cantidad)
{
    return QStringLiteral("*F") + "000123" + QLatin1String(cantidad) + blancos(135);
}

TEST_P(SoporteTransferenciasPrueba, SnpUnArchivoPorVencimiento)
{
    ASSERT_EQ(generoSNP(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    // A 22-digit CBU widened to its 26 characters: "0", its first 8, "000", its last 14.
    const char *cuatro = "00170099200020000067797370";
    const char *servicios = "02850590900040090418135201";
    // One entry per due date. The header of 10 April adds two suppliers' payments, 30010 + 4550 =
    // 34560 cents, and the trailer counts payments alone, without header or trailer.
    const struct
    {
        const char *vence;
        QStringList registros;
    } archivos[] = {
        {"20260405",
         {cabeceraSNP("0000120000", "20260405"),
          pagoSNP("Cuatro SA", "20260405", cuatro, "0000120000", "000100000015"),
          pieSNP("0000001")}},
        // By due date, then supplier.
        {"20260410",
         {cabeceraSNP("0000034560", "20260410"),
          pagoSNP("Servicios SA", "20260410", servicios, "0000030010", "000100000014"),
          pagoSNP("Cuatro SA", "20260410", cuatro, "0000004550", "000100000016"),
          pieSNP("0000002")}},
        {"20260420",
         {cabeceraSNP("0000001000", "20260420"),
          pagoSNP("Cuatro SA", "20260420", cuatro, "0000001000", "000100000018"),
          pieSNP("0000001")}},
    };
    for (const auto &f : archivos) {
        SCOPED_TRACE(f.vence);
        const QByteArray hecho = leo(SoporteSNP::Archivo(
            QDate::fromString(QLatin1String(f.vence), QStringLiteral("yyyyMMdd"))));
        EXPECT_EQ(hecho, archivo(f.registros));
        // The header's total the sum of its records, read back by the tables.
        const QStringList l = QString::fromLatin1(hecho).split(QStringLiteral("\r\n"));
        ASSERT_EQ(l.size(), f.registros.size() + 1);
        qint64 suma = 0;
        // Leaves out the first record and the last, the header and the trailer, and adds up the
        // payments between them.
        for (const QString &r : l.mid(1, f.registros.size() - 2))
            suma += centavosDe(SoporteSNP::Pago(), 9, r);
        EXPECT_EQ(centavosDe(SoporteSNP::Cabecera(), 7, l[0]), suma);
    }
    // Exactly three: neither a work file nor a file for another date may be there.
    EXPECT_EQ(QDir(m_carpeta.path()).entryList({QStringLiteral("SNP*")}).size(), 3);
    for (const RF::Tabla *t : {&SoporteSNP::Cabecera(), &SoporteSNP::Pago(), &SoporteSNP::Pie()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));
    const QString texto = impreso();
    EXPECT_TRUE(texto.contains(QStringLiteral("Contenido del archivo de envio al S.N.P.")));
    EXPECT_TRUE(texto.contains(QStringLiteral(
        "Codigo Empresa : 000123 Cuenta : 000000045678  CBU : 0170099220000067797370")));
    EXPECT_TRUE(texto.contains(QStringLiteral("10/04/2026 0001-00000014  0000002 ") +
                               a("Servicios SA", 40) + " " + a("285-0590940090418135201", 26) +
                               " " + QStringLiteral("300,10").rightJustified(16)));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(95) +
                               QStringLiteral("1.555,60").rightJustified(16)));
}

// The runs of both that leave no file and no mark.
TEST_P(SoporteTransferenciasPrueba, SinArchivosNiMarcas)
{
    // The same two failures for both services. The limits differ: one refuses more than 22 digits
    // and the other more than 26, because the second also accepts a CBU that is already widened.
    const struct
    {
        const char *caso;
        bool snp;
        const char *cuenta;
        bool cancelo;
        Resultado resultado;
        const char *mensaje;
    } casos[] = {
        {"DataNet cancelado", false, kCbuCuatro, true, Resultado::Cancelado, ""},
        {"DataNet con una C.B.U. de 23 dígitos", false, "01700992200000677973701", false,
         Resultado::Fallido, "más de 22 dígitos"},
        {"S.N.P. cancelado", true, kCbuCuatro, true, Resultado::Cancelado, ""},
        {"S.N.P. con una cuenta de 27 dígitos", true, "017009922000006779737012345", false,
         Resultado::Fallido, "más de 26 dígitos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Written in each round, so the good account returns for the second cancellation after the
        // first service's bad one.
        inserto(QStringLiteral("UPDATE PROVEEDO SET CUENTA = ? WHERE NUMERO = '0000004'"),
                {QLatin1String(c.cuenta)});
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        const std::function<bool()> cancelacion = [&c] { return c.cancelo; };
        EXPECT_EQ(c.snp ? generoSNP(cancelacion) : generoDataNet(cancelacion), c.resultado);
        if (*c.mensaje != '\0') {
            ASSERT_EQ(mensajes().size(), 1);
            EXPECT_TRUE(mensajes()[0].contains(QString::fromUtf8(c.mensaje)))
                << mensajes()[0].toStdString();
        }
        EXPECT_EQ(QDir(m_carpeta.path())
                      .entryList({QStringLiteral("SNP*"), QStringLiteral("DataNet*")})
                      .size(),
                  0);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
    }
}

// An amount of 123,456,789.00 does not fit S.N.P.'s ten digits: the run is refused naming the
// payment, never sent as 23,456,789.00.
TEST_P(SoporteTransferenciasPrueba, UnImporteQueNoCabeEnSnpNoDejaNada)
{
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 123456789 WHERE NUMERO = '00000015'"));
    // In cents the amount has eleven digits, 12345678900, and the field ten. The payment has the
    // earliest due date, but the files of the other dates may not appear either.
    EXPECT_EQ(generoSNP(), Resultado::Fallido);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("El importe del pago OP 0001-00000015 del "
                                                     "proveedor 0000004 no cabe en el archivo.")});
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList({QStringLiteral("SNP*")}).isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
}

TMOX_MOTORES_DE_PRUEBA(SoporteTransferenciasPrueba);

// The mass-payment file on the same payments, built by hand from its layouts: the four payment
// types, the vouchers under each payment line, four of five withholdings lettered, and the
// numbers kept from run to run in their row, a send generated again under its own numbers.
class SoporteMassPaymentPrueba : public SoporteCitibankPrueba
{
protected:
    // Six lines of four payment types come out of these rows, for 1810.06 + 20 + 1200 = 3030.06.
    // The five withholdings hang from payment 12, which settles no vouchers, so its annexes are
    // withholdings alone.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Demo SA");
        filaTablas(QStringLiteral("SI121OP"), funcionTablas({{1, "Orden de Pago"}}));
        proveedor("0000004", "Cuatro SA", "AB", "0170099220000067797370", {}, {});
        pago("00000013", "0001", QDate(2026, 3, 5), "0000003", "BD", 20, QDate(2026, 4, 20));
        pago("00000015", "0001", QDate(2026, 3, 7), "0000004", "CH", 1200);
        ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = FECCONTAB"));
        // Five withholdings of the third payment: VAT, income tax, social security and two
        // provinces.
        const struct
        {
            const char *tipo, *numero, *carta, *jurisdiccion;
        } retenciones[] = {{"B", "000000000005", "000100000099", "02"},
                           {"I", "000000000001", "000112000123", ""},
                           {"G", "000000000002", "000212000456", ""},
                           {"S", "000000000003", "000100000077", ""},
                           {"B", "000000000004", "000100000088", "01"}};
        // They are inserted out of the order the file must show. The expected one is "I", "G", "S"
        // and then "B" by province, which drops the second province, the first row inserted here.
        for (const auto &r : retenciones)
            inserto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,"
                                   "IMPRETEN,CARTA,JURISDICCION,CODRET) VALUES (?,'0000003',?,?,"
                                   "'000100000012',10,?,?,'01')"),
                    {QLatin1String(r.tipo), QDate(2026, 3, 4), QLatin1String(r.numero),
                     QLatin1String(r.carta), QLatin1String(r.jurisdiccion)});
    }
    // The reproceso argument asks for the last send again under its own numbers. With it goes
    // Ambos, since the payments of that send are marked and NoEnviados would not find them.
    Resultado generoMassPayment(bool reproceso = false,
                                SoporteBancos::Proceso proceso = SoporteBancos::Proceso::NoEnviados,
                                const std::function<bool()> &cancelacion = {})
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        SoporteBancos::Pedido p = pedido();
        p.hora = QTime(10, 15, 0);
        p.proceso = proceso;
        return SoporteMassPayment::Genero(p,
                                          {QStringLiteral("CLIENTE0"), QStringLiteral("CLI4"),
                                           QStringLiteral("12"), reproceso,
                                           QStringLiteral("12345")},
                                          r, cancelacion);
    }
};

QString pagoMP(const char *registro, const char *comprobante, const char *tipo,
               const char *tipoCuenta, const char *centavos, const char *fecha,
               const char *proveedor, const QString &beneficiario, const char *sucursal,
               const char *nombre, const QString &prefijo, const char *vence)
{
    // One record serves the four types. They differ in the type code, the kind of account, the
    // beneficiary's account with its nineteen-character prefix, the branch and the due date, which
    // is zeros unless the cheque is deferred.
    return QStringLiteral("01") + QLatin1String(registro) + "AR" + a("Empresa Demo SA", 35) +
           a("30712345670", 14) + a(comprobante, 16) + "C" + QLatin1String(tipo) +
           QLatin1String(tipoCuenta) + "ARS" + QLatin1String(centavos) + QLatin1String(fecha) +
           a("CLIENTE0", 34) + "01" + blancos(3) + a(proveedor, 20) +
           beneficiario.leftJustified(34) + "01" + QLatin1String(sucursal) + a(nombre, 80) +
           a("Calle 1", 35) + a("Lanus", 35) + a("1824", 35) + "01" + "4241123442415678" + prefijo +
           blancos(30) + "00" + "000" + blancos(14) + ceros(6) + blancos(19) + ceros(16) +
           blancos(121) + ceros(8) + QLatin1String(vence) + "2" + blancos(73) + ceros(8) +
           ceros(6) + blancos(276);
}
QString anexoMP(const char *clase, const char *registro, const char *comprobante, const char *orden,
                const QString &texto)
{
    // An annex is tied to its payment by the eight-digit record number, and ordered beneath it by
    // a four-digit count that starts at 0001. Type "02" is for vouchers and "03" for withholdings.
    return QLatin1String(clase) + QLatin1String(registro) + "AR" + a("CLIENTE0", 34) +
           a(comprobante, 16) + QLatin1String(orden) + texto.leftJustified(84);
}
QString retencionMP(const char *registro, const char *orden, const char *letra,
                    const char *certificado)
{
    // The letter goes by place in the list and not by kind of withholding: A, B, C, D. With four
    // letters a fifth certificate has none, which is why it is left out.
    return anexoMP("03", registro, "000100000012", orden,
                   QLatin1String(letra) + QString(a("Empresa Demo SA", 34) +
                                                  " Certificado: " + QLatin1String(certificado))
                                              .leftJustified(65));
}

// Goes through the life of the numbers: first send, next send, the same one generated twice more,
// and a cancelled one. The content of the file is checked on the first; later ones are checked by
// their first record number.
TEST_P(SoporteMassPaymentPrueba, ElArchivoSusNumerosYSusAnexos)
{
    ASSERT_EQ(generoMassPayment(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    // Nineteen characters that payments without a CBU leave nearly empty. A transfer by CBU puts
    // two groups of four digits in the same space.
    const QString cheque = QStringLiteral("0000") + blancos(15);
    const auto comprobantes = [](const char *registro) {
        return QStringList{
            anexoMP("02", registro, "000100000010", "0001",
                    QStringLiteral("Descripcion     Comprobante   Fecha Emis.         Importe")),
            // The row whose head is gone under its own number and date, then the invoice's.
            anexoMP("02", registro, "000100000010", "0002",
                    QStringLiteral("Orden de Pago   0001-00000010 02/03/2026 234,56")),
            anexoMP("02", registro, "000100000010", "0003",
                    QStringLiteral("Orden de Pago   0002-00000555 01/02/2026 1.000,00"))};
    };
    // The trailer's 18 counts every record: header, six payments, six voucher annexes, four
    // withholdings and itself. Its second figure is the six payments, with 303006 cents in all.
    QStringList registros{QStringLiteral("00") + "20260331" + "101500" + a("CLI4", 10) +
                          blancos(74)};
    // An ordinary cheque: its branch from the account's last three digits; each line of the
    // payment with the payment's vouchers.
    registros << pagoMP("00000001", "000100000010", "077", "00", "00000000000100000", "20260302",
                        "0000001", {}, "12300", "Ferreteria Norte", cheque, "00000000")
              << comprobantes("00000001")
              << pagoMP("00000002", "000100000010", "077", "00", "00000000000023456", "20260302",
                        "0000001", {}, "12300", "Ferreteria Norte", cheque, "00000000")
              << comprobantes("00000002")
              // A transfer to an account at the bank, zero-filled to ten.
              << pagoMP("00000003", "000100000011", "072", "02", "00000000000050050", "20260303",
                        "0000002", QStringLiteral("0001234567"), "00000", "Servicios SA", cheque,
                        "00000000")
              << pagoMP("00000004", "000100000012", "077", "00", "00000000000007500", "20260304",
                        "0000003", {}, "04500", "Sin Cambios", cheque, "00000000")
              // By kind, then by province: the fifth is left out.
              << retencionMP("00000004", "0001", "A", "0001-2026-000123")
              << retencionMP("00000004", "0002", "B", "0002-2026-000456")
              << retencionMP("00000004", "0003", "C", "0001-00000077")
              << retencionMP("00000004", "0004", "D", "0001-00000088")
              // A deferred cheque carries its due date.
              << pagoMP("00000005", "000100000013", "079", "00", "00000000000002000", "20260305",
                        "0000003", {}, "04500", "Sin Cambios", cheque, "20260420")
              // A transfer by CBU: its last 14 digits, and its first digits apart.
              << pagoMP("00000006", "000100000015", "071", "01", "00000000000120000", "20260307",
                        "0000004", QStringLiteral("020000067797370"), "00000", "Cuatro SA",
                        QStringLiteral("0017") + blancos(7) + "0099" + blancos(4), "00000000")
              << QStringLiteral("04") + "000018" + "000006" + "00000000000303006" + blancos(68);
    QByteArray esperado;
    for (const QString &r : registros)
        esperado += CodePage::aWindows1252(r) + "\r\n";
    const QByteArray hecho = leo(QStringLiteral("00120001.SHA"));
    EXPECT_EQ(QString::fromLatin1(hecho).split(QStringLiteral("\r\n")),
              QString::fromLatin1(esperado).split(QStringLiteral("\r\n")));
    for (const RF::Tabla *t : {&SoporteMassPayment::Cabecera(), &SoporteMassPayment::Pago(),
                               &SoporteMassPayment::Anexo(), &SoporteMassPayment::Pie()})
        EXPECT_TRUE(RF::TablaValida(*t, nullptr));
    const QString pie = QString::fromLatin1(hecho.split('\n').value(registros.size() - 1));
    qint64 suma = 0;
    // Payment records are the ones that begin with "01"; the annexes begin with "02" and "03", so
    // they do not enter the sum although they mention amounts.
    for (const QByteArray &l : hecho.split('\n'))
        if (l.startsWith("01"))
            suma += centavosDe(SoporteMassPayment::Pago(), 10, QString::fromLatin1(l));
    EXPECT_EQ(centavosDe(SoporteMassPayment::Pie(), 3, pie), suma);
    EXPECT_EQ(enviada("00000015").toDate(), kHoy);
    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta Cliente: 12345")));
    EXPECT_TRUE(texto.contains(a("0000003", 10) + a("Sin Cambios", 29) + " " + a("A la orden", 35) +
                               " 0001-00000013 079  05/03/2026 20/04/2026" +
                               QStringLiteral("20,00").rightJustified(14)));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(107) +
                               QStringLiteral("3.030,06").rightJustified(16)));

    // The row has four counters, each at its own offset: the last record number and the one before
    // that send, then the last file number and the one before. The older two are what allow a send
    // to be generated again.
    const auto numeros = [] {
        const QString f = RutinasPemrin::LeoFuncionTablas(SoporteMassPayment::kContadores);
        return QStringList{f.mid(0, 8), f.mid(10, 8), f.mid(20, 4), f.mid(30, 4)};
    };
    EXPECT_EQ(numeros(), QStringList({"00000006", "00000000", "0001", "0000"}));
    // The next send numbers on, keeping the last one's numbers as the previous.
    ASSERT_EQ(generoMassPayment(false, SoporteBancos::Proceso::Ambos), Resultado::Hecho);
    // The first send ended at record 6, so this one starts at 7, and its file is number 2. The
    // earlier file stays beside it under its own name.
    EXPECT_TRUE(leo(QStringLiteral("00120002.SHA")).contains("\r\n0100000007AR"));
    EXPECT_EQ(numeros(), QStringList({"00000012", "00000006", "0002", "0001"}));
    // Generated again, twice: the same file and numbers each time.
    for (int vez = 0; vez < 2; ++vez) {
        // Removes the file so that its presence afterwards proves that it was written again. Both
        // times it starts from the previous counters, 6 and 1, and so returns to records 7 to 12
        // and file 2.
        QFile::remove(m_carpeta.filePath(QStringLiteral("00120002.SHA")));
        ASSERT_EQ(generoMassPayment(true, SoporteBancos::Proceso::Ambos), Resultado::Hecho);
        EXPECT_TRUE(leo(QStringLiteral("00120002.SHA")).contains("\r\n0100000007AR")) << vez;
        EXPECT_EQ(numeros(), QStringList({"00000012", "00000006", "0002", "0001"})) << vez;
    }
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("00120003.SHA"))));

    // A cancelled send keeps the numbers and leaves no file.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // A third send would have taken file 3. After the cancellation neither the file nor the
    // counters may show it.
    EXPECT_EQ(generoMassPayment(false, SoporteBancos::Proceso::Ambos, [] { return true; }),
              Resultado::Cancelado);
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("00120003.SHA"))));
    EXPECT_EQ(numeros(), QStringList({"00000012", "00000006", "0002", "0001"}));
}

// The counters' write refused, the last step of a run whose lines are all written: no file, no
// line marked and no counters stored.
TEST_P(SoporteMassPaymentPrueba, LosContadoresQueNoSeGrabanNoDejanArchivoNiMarcas)
{
    // A first run tells which statement of the completion writes the counters.
    const auto genero = [&](int enesima, QStringList &sentencias) {
        // Works because the run takes every payment of the fixture, so the last question coincides
        // with the number of rows.
        return CompletoConFalla(enesima, sentencias, [&](const std::function<bool()> &c) {
            return generoMassPayment(false, SoporteBancos::Proceso::NoEnviados, c);
        });
    };
    QStringList sentencias;
    ASSERT_EQ(genero(1000, sentencias), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const int escritura = EscrituraDeTablas(sentencias);
    ASSERT_GE(escritura, 0) << sentencias.join(u'|').toStdString();
    ASSERT_TRUE(QFile::remove(m_carpeta.filePath(QStringLiteral("00120001.SHA"))));
    // The first run's effects are undone, its marks here and its counters next. Deleting the row
    // makes the second run create it again, with the same statements as the first, so the place
    // found stays right.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL"));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = '") + SoporteMassPayment::kContadores +
            QLatin1Char('\''));
    dialogos.olvido();

    EXPECT_EQ(genero(escritura + 1, sentencias), Resultado::Fallido);
    EXPECT_EQ(sentencias.size(), escritura + 1) << "the counters' write was not the one refused";
    EXPECT_FALSE(mensajes().isEmpty());
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("00120001.SHA"))));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")), 0);
    // The text is what the helper gives for a key without a row. The counters' row was not there
    // before the failed run and must not be there after it.
    EXPECT_EQ(funcionTablas(SoporteMassPayment::kContadores), QStringLiteral("<no existe>"));
}

TMOX_MOTORES_DE_PRUEBA(SoporteMassPaymentPrueba);

// HSBC's two comma-separated files on the payments above, with every kind of withholding of the
// first payment order: built by hand, read back with a CSV reader.
class SoporteHSBCPrueba : public SoporteCitibankPrueba
{
protected:
    // Adds to the first payment order a credit note and one of each kind of withholding, and to
    // the coded table the rows that give them their descriptions and regimes. The expected records
    // then show how each kind is grouped, summed and described.
    void SetUp() override
    {
        SoporteCitibankPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Cuit = QStringLiteral("30-99999999-7");
        DatosGenerales.RG2682 = QStringLiteral("N");
        // The tax class "1" is looked up in the coded table and gives "Monotributista". The other
        // suppliers have none and are expected as "Responsable Inscripto".
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET IGRBRT = '901-123456-7', IMPUESTO = '1' WHERE "
                               "NUMERO = '0000001'"));
        filaTablas(QStringLiteral("SI021P1"), funcionTablas({{1, "Monotributista"}}));
        filaTablas(QStringLiteral("SI121NC"), funcionTablas({{1, "Nota de Credito"}, {60, "-"}}));
        // The regime of VAT withholdings goes by the voucher's type. The last row summed belongs
        // to the credit note, so the record shows this "493".
        filaTablas(QStringLiteral("SI481NC"), funcionTablas({{61, "493"}}));
        filaTablas(QStringLiteral("SI4910781"), funcionTablas({{1, "Ganancias"}, {61, "078"}}));
        filaTablas(QStringLiteral("SI53101001"), funcionTablas({{1, "Buenos Aires"}}));
        // The regime's row for the province: its name at 31 and the bank's code at 46. Each
        // province has a code of its own, 101 and 202, so a mix-up between them would show.
        filaTablas(QStringLiteral("SI531010012"),
                   funcionTablas({{31, "Ret IIBB BA"}, {46, "101"}}));
        filaTablas(QStringLiteral("SI53102002"), funcionTablas({{1, "Cordoba"}}));
        filaTablas(QStringLiteral("SI531020022"),
                   funcionTablas({{31, "Ret IIBB Cba"}, {46, "202"}}));
        // The first payment order also settles a credit note.
        ctapro("0000001", "000000000097", "NC", "000000000000", "NC", "000300000007",
               QDate(2026, 2, 15), -50);
        // The row that applies the credit note to the order. By head number it comes first, 97
        // before 98 and 99, and so do its records in the file.
        ctapro("0000001", "000000000097", "NC", "000100000010", "OP", "000100000010",
               QDate(2026, 3, 2), -50);
        ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION = FECCONTAB"));
        // Only the invoice gets a due date, "01032026". The other vouchers leave that field empty,
        // which shows that a missing date is not filled with another.
        inserto(QStringLiteral("UPDATE CTAPRO SET FECVENC = ? WHERE CABEZA = '000000000099' AND "
                               "APLICADO = '000000000000'"),
                {QDate(2026, 3, 1)});
        for (const auto &[nroInterno, codigo, nroReal] :
             {std::tuple{"000000000099", "FP", "000200000555"},
              std::tuple{"000000000097", "NC", "000300000007"}})
            inserto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL) "
                                   "VALUES ('0000001',?,?,?)"),
                    {QLatin1String(nroInterno), QLatin1String(codigo), QLatin1String(nroReal)});
        // A deferred cheque due the day after it is paid, and a payee holding a comma and quotes.
        pago("00000013", "0001", QDate(2026, 3, 5), "0000003", "BD", 20, QDate(2026, 3, 6));
        // The payment date is compared with the line's issue date, which the common fixture does
        // not set.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECEMISION = FECHA"));
        // A comma and quotes inside a field: the file must enclose the field in quotes and double
        // the inner ones, or a reader would see more fields than there are.
        inserto(QStringLiteral("UPDATE MOVFDOSI SET ORDENCHEQ = ? WHERE NUMERO = '00000012'"),
                {QStringLiteral("Pérez, \"El Sol\"")});

        // The amounts are chosen so that each sum and rate is different. For the first province,
        // 1000 + 500 gives a base of 1500 and 25 + 5 gives 30, a rate of 2.00; the second has 35
        // on 1000, 3.50; the row without a voucher has 3 on 200, 1.50.
        const struct
        {
            const char *tipo, *numero;
            double abonado, sujeto, retenido;
            const char *carta, *cabeza, *codCabeza, *jurisdiccion, *codigo;
        } retenciones[] = {
            {"I", "000000000011", 0, 800, 16, "000112000123", "000000000099", "FP", "", ""},
            {"I", "000000000012", 0, 100, 2, "000112000124", "000000000097", "NC", "", ""},
            {"G", "000000000021", 0, 5000, 100, "000212000456", nullptr, "", "", "078"},
            {"S", "000000000031", 10000, 8000, 160, "000100000077", nullptr, "", "", ""},
            {"D", "000000000041", 0, 3000, 30, "000100000078", nullptr, "", "", ""},
            {"N", "000000000051", 0, 500, 5, "000100000081", "000000000099", "FP", "", ""},
            {"N", "000000000052", 0, 700, 7, "000100000082", "000000000097", "NC", "", ""},
            // Nothing withheld: not summed.
            {"N", "000000000053", 0, 900, 0, "000100000083", "000000000099", "FP", "", ""},
            {"B", "000000000061", 0, 1000, 25, "000100000091", "000000000099", "FP", "01", "001"},
            {"B", "000000000062", 0, 500, 5, "000100000092", "000000000097", "NC", "01", "001"},
            {"B", "000000000063", 0, 1000, 35, "000100000093", "000000000099", "FP", "02", "002"},
            {"B", "000000000064", 0, 200, 3, "000100000094", nullptr, "", "01", "001"}};
        for (const auto &r : retenciones)
            retencion(r.tipo, r.numero, QDate(2026, 3, 2), "000100000010", r.abonado, r.sujeto,
                      r.retenido, r.carta, r.cabeza, r.codCabeza, r.jurisdiccion, r.codigo);
        // Annulled: left out. Of the day before, for another order: in the month's accumulated.
        retencion("B", "000000000065", QDate(2026, 3, 2), "000100000010", 0, 9999, 999,
                  "000100000095", "000000000099", "FP", "01", "001", QDate(2026, 3, 3));
        // Raises the month's accumulated income tax to 40 + 100 = 140. It has another order and an
        // earlier day, so it must enter that figure and nothing else in the file.
        retencion("G", "000000000020", QDate(2026, 3, 1), "000100000009", 0, 2000, 40,
                  "000212000455", nullptr, "", "", "078");
    }
    void retencion(const char *tipo, const char *numero, const QDate &fecha, const char *orden,
                   double abonado, double sujeto, double retenido, const char *carta,
                   const char *cabeza, const char *codCabeza, const char *jurisdiccion,
                   const char *codigo, const QDate &anulada = {})
    {
        // A withholding that hangs from no voucher is given as a null pointer and stored as a
        // typed null, which is not the same as an empty text.
        inserto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,NROOP,"
                               "IMPABONADO,IMPSUJRET,IMPRETEN,CARTA,CABEZA,CODCABEZA,JURISDICCION,"
                               "CODRET,FECANULACION) VALUES (?,'0000001',?,?,?,?,?,?,?,?,?,?,?,?)"),
                {QLatin1String(tipo), fecha, QLatin1String(numero), QLatin1String(orden), abonado,
                 sujeto, retenido, QLatin1String(carta),
                 cabeza ? QVariant(QLatin1String(cabeza)) : QVariant(QMetaType(QMetaType::QString)),
                 QLatin1String(codCabeza), QLatin1String(jurisdiccion), QLatin1String(codigo),
                 nula(anulada)});
    }
    // The payment date is the one typed on the tab, and an empty one is allowed. The summary is
    // replaced by a new one on each call, so that it describes the last run only.
    Resultado generoHSBC(const QDate &fechaPago = QDate(2026, 3, 3),
                         const std::function<bool()> &cancelacion = {},
                         SoporteBancos::Proceso proceso = SoporteBancos::Proceso::NoEnviados)
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_carpeta.filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        SoporteBancos::Pedido p = pedido();
        p.proceso = proceso;
        // Lets a case send the file to a folder that does not exist while the listing still goes
        // to the usual one, so that the failure is the file's.
        if (!m_otraCarpeta.isEmpty())
            p.carpeta = m_otraCarpeta;
        m_resumen = ResumenArchivos();
        return SoporteHSBC::Genero(p, {QStringLiteral("0123456789"), fechaPago, true, false}, r,
                                   cancelacion, m_resumen);
    }
    // The file's rows as a CSV reader takes them.
    std::vector<QStringList> filasCSV(const QString &nombre) const
    {
        // The files have no title row: the first record is the header "FH", and it must come out
        // among the rows to be checked like the rest.
        ArchivoDelimitado::Formato f;
        f.encabezado = false;
        ArchivoDelimitado::Tabla t;
        QString error;
        EXPECT_TRUE(ArchivoDelimitado::leo(leo(nombre), f, t, error)) << error.toStdString();
        std::vector<QStringList> filas;
        for (const QList<QVariant> &fila : t.filas) {
            QStringList campos;
            for (const QVariant &v : fila)
                campos << v.toString();
            filas.push_back(campos);
        }
        return filas;
    }

    ResumenArchivos m_resumen;
    QString m_otraCarpeta;
};

QByteArray csv(const std::vector<QStringList> &registros)
{
    // Joins the fields just as they are given. A field with a comma must be passed already in
    // quotes, because this helper adds none and so cannot hide a missing one.
    QByteArray b;
    for (const QStringList &r : registros)
        b += CodePage::aWindows1252(r.join(u',')) + "\r\n";
    return b;
}

QStringList pagoHSBC(const char *pago, const char *importe, const char *numero, const char *vence,
                     const char *clase, const char *lugar, const QString &ordenCheque,
                     const QStringList &transferencia = {"", "", "", "", "", ""})
{
    // Twenty-three fields. The six before the last are the transfer's data, empty by default, and
    // they are filled only when the class is "T".
    return QStringList{"ID",   "I",           "CC",  "ARS", "N", "0123456789", pago,  importe,
                       numero, "30712345670", vence, "Y",   "N", clase,        lugar, ordenCheque}
           << transferencia << "";
}

// The records that follow each line of the first payment order: its vouchers in the account's
// order (the credit note, the row whose head is gone under its own values, the invoice), then
// its withholdings by kind.
// A record's fields as written, split at their commas.
QStringList deCampos(const char *registro)
{
    // Splits a record written out whole, which csv() joins again. That serves as long as no field
    // has a comma inside, as is the case in these records.
    return QString::fromUtf8(registro).split(u',');
}

std::vector<QStringList> ordenUno()
{
    // Returned by a function because the order has two lines and the same eleven records follow
    // each of them. The vouchers go by head number, then VAT, income tax, social security and
    // gross income, the last one record per province and one for the row without a voucher.
    return {
        deCampos("DC,I,0003-00000007,2026,,15022026,Nota de Credito,-00000050.00,-,$,"),
        deCampos("DC,I,0001-00000010,2026,,02032026,Factura Proveed,000000234.56,+,$,"),
        deCampos("DC,I,0002-00000555,2026,01032026,01022026,Factura Proveed,000001000.00,+,$,"),
        // VAT summed, with the last row's certificate (its year put in) and regime.
        deCampos("RE,I,I,00012026000124,Imp.Ret. IVA,493,Comp.Ret. "
                 "IVA,000000900.00,000000018.00,$,03/2026,,,,,,,,0002-00000555/0003-00000007,"),
        // Income tax with the month's accumulated up to it.
        deCampos("RE,I,G,00022026000456,Imp.Ret. Gcias,078,Comp.Ret. "
                 "Gcias,000005000.00,000000100.00,$,03/2026,,,,,000000140.00,,,,"),
        deCampos("RE,I,S,000100000077,Imp.Ret. SUSS,740,Comp.Ret. "
                 "SUSS,000010000.00,000000160.00,$,03/2026,,,,,,000008000.00,,,"),
        deCampos("RE,I,S,000100000078,Imp.Ret. SUSS,754,Comp. Ret. "
                 "SUSS,000003000.00,000000030.00,$,03/2026,,,,,,000000030.00,,,"),
        deCampos("RE,I,S,000100000082,Imp.Ret. SUSS,742,Comp.Ret. "
                 "SUSS,000001200.00,000000012.00,$,03/2026,,,,,,000000012.00,,0002-00000555/"
                 "0003-00000007,"),
        // Two jurisdictions, each with its own sums and rate; then the one not on a voucher.
        deCampos("RE,I,B,000100000092,Imp.Ret. IIBB,101,Comp.Ret. "
                 "IIBB,000001500.00,000000030.00,$,03/2026,Buenos Aires,Ret IIBB "
                 "BA,02.00,02.00,,,,0002-00000555/0003-00000007,"),
        deCampos("RE,I,B,000100000093,Imp.Ret. IIBB,202,Comp.Ret. "
                 "IIBB,000001000.00,000000035.00,$,03/2026,Cordoba,Ret IIBB "
                 "Cba,03.50,03.50,,,,0002-00000555,"),
        deCampos(
            "RE,I,B,000100000094,Imp.Ret. IIBB,101,Comp.Ret. "
            "IIBB,000000200.00,000000003.00,$,03/2026,Buenos Aires,Ret IIBB BA,01.50,01.50,,,,,")};
}

QStringList cabeceraHSBC(int lineas, const char *nombre)
{
    // The count includes the header itself, so callers pass the number of records plus one.
    return {"FH",          "31032026", "PCBE", QString::number(lineas), "A", "C", "AR", "HBAR",
            "30999999997", nombre,     ""};
}

// Besides the bytes of both files, the case reads them back through a CSV reader, which catches
// what a comparison with text built by hand may share with the writer: quoting and the number of
// fields.
TEST_P(SoporteHSBCPrueba, LosPagosSusComprobantesRetencionesYProveedores)
{
    ASSERT_EQ(generoHSBC(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    const QString pagador = QStringLiteral("Pérez, \"El Sol\"");
    // Two cheques of one payment order: each followed by all of the order's records.
    std::vector<QStringList> pagos{
        pagoHSBC("03032026", "00001000.00", "0001-00000010", "03032026", "N", "123", "A la orden")};
    for (const QStringList &r : ordenUno())
        pagos.push_back(r);
    // The second line differs from the first in its amount alone. All the order's records are
    // repeated after it and not shared between the two.
    pagos.push_back(
        pagoHSBC("03032026", "00000234.56", "0001-00000010", "03032026", "N", "123", "A la orden"));
    for (const QStringList &r : ordenUno())
        pagos.push_back(r);
    // A transfer on its issue date, later than the payment date; a cheque paid on its issue
    // date; a deferred cheque due the day after paid two days after.
    pagos.push_back(pagoHSBC("03032026", "00000500.50", "0001-00000011", "03032026", "T", "054",
                             "A la orden", {"", "1234567", "12", "01", "30712345670", "FAC"}));
    pagos.push_back(pagoHSBC("04032026", "00000075.00", "0001-00000012", "04032026", "N", "045",
                             QStringLiteral("\"Pérez, \"\"El Sol\"\"\"")));
    pagos.push_back(
        pagoHSBC("05032026", "00000020.00", "0001-00000013", "07032026", "D", "045", "A la orden"));
    // The header can be made only when the records are known, because of its count. The case
    // follows the same path: it gathers the payments first and then puts the header before them.
    std::vector<QStringList> archivoPagos{cabeceraHSBC(int(pagos.size()) + 1, "HSBC.CSV")};
    archivoPagos.insert(archivoPagos.end(), pagos.begin(), pagos.end());
    const QByteArray hecho = leo(SoporteHSBC::kPagos);
    EXPECT_EQ(QString::fromLatin1(hecho).split(QStringLiteral("\r\n")),
              QString::fromLatin1(csv(archivoPagos)).split(QStringLiteral("\r\n")));
    EXPECT_EQ(hecho, csv(archivoPagos));

    // The supplier never sent and the one changed since; not the one unchanged.
    const std::vector<QStringList> proveedores{
        cabeceraHSBC(3, "HSBCPROV.CSV"),
        {"SP", "I", "U", "30712345670", "Ferreteria Norte", "Calle 1", "Lanus", "1824",
         "Buenos Aires", "123", "901-123456-7", "Monotributista", "", "", "", "", "", ""},
        {"SP", "I", "U", "30712345670", "Servicios SA", "Calle 1", "Lanus", "1824", "Buenos Aires",
         "", "", "Responsable Inscripto", "", "", "", "", "", ""}};
    EXPECT_EQ(QString::fromLatin1(leo(SoporteHSBC::kProveedores)),
              QString::fromLatin1(csv(proveedores)));

    // Read back: each record's fields by its table, the payee one field, the header's count.
    const std::vector<QStringList> leidas = filasCSV(SoporteHSBC::kPagos);
    ASSERT_EQ(leidas.size(), archivoPagos.size());
    EXPECT_EQ(leidas.front().value(3).toInt(), int(leidas.size()));
    // The table is chosen by the first field of each row. The number of fields has to match it,
    // trailing empty ones included, which a careless join would lose.
    for (const QStringList &r : leidas) {
        const RF::Tabla &t = r.front() == u"FH"   ? SoporteHSBC::Cabecera()
                             : r.front() == u"ID" ? SoporteHSBC::Pago()
                             : r.front() == u"DC" ? SoporteHSBC::Detalle()
                                                  : SoporteHSBC::Retencion();
        EXPECT_EQ(r.size(), qsizetype(t.campos.size())) << r.join(u',').toStdString();
    }
    // The last row but one is the payment with the comma in its payee. Field 15 must come back as
    // the original text, with its quotes single again.
    EXPECT_EQ(leidas[leidas.size() - 2].value(15), pagador);
    EXPECT_EQ(filasCSV(SoporteHSBC::kProveedores).front().value(3), QStringLiteral("3"));

    ASSERT_EQ(m_resumen.Archivos().size(), 2U);
    EXPECT_EQ(m_resumen.Archivos()[0].nombre, SoporteHSBC::kPagos);
    EXPECT_EQ(m_resumen.Archivos()[0].descripcion, QStringLiteral("Archivo de Pagos y Detalles"));
    // The summary counts the records without the header, while the header counts itself, so the
    // two figures differ by one.
    EXPECT_EQ(m_resumen.Archivos()[0].registros, qint32(pagos.size()));
    EXPECT_EQ(m_resumen.Archivos()[1].nombre, SoporteHSBC::kProveedores);
    EXPECT_EQ(m_resumen.Archivos()[1].registros, 2);

    for (const auto &[numero, rng] : {std::pair{"00000010", "0001"}, std::pair{"00000010", "0002"},
                                      std::pair{"00000011", "0001"}, std::pair{"00000012", "0001"},
                                      std::pair{"00000013", "0001"}})
        EXPECT_EQ(enviada(numero, rng).toDate(), kHoy) << numero << rng;
    EXPECT_EQ(informado("0000001").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000002").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(informado("0000003").toDate(), QDate(2026, 1, 10));
    // No work file is left beside the bank's.
    EXPECT_EQ(QDir(m_carpeta.path()).entryList(QDir::Files),
              QStringList({"HSBC.CSV", "HSBCPROV.CSV", "listado.txt"}));

    const QString texto = listado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Contenido del diskette de envio al Banco HSBC")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta : 0123456789")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("Sin Cambios", 32) + " " +
                               a("A la orden", 31) + " D  07/03/2026" +
                               QStringLiteral("20,00").rightJustified(13) + " 045"));
    EXPECT_TRUE(texto.contains(QStringLiteral("30-71234567-0 ") + a("Servicios SA", 32) + " " +
                               a("A la orden", 31) + " T  03/03/2026" +
                               QStringLiteral("500,50").rightJustified(13) + " 1234567 12"));
    EXPECT_TRUE(texto.contains(QStringLiteral("  TOTAL") + blancos(82) +
                               QStringLiteral("1.830,06").rightJustified(16)));
}

// The payment date of each line: the tab's when it is later than the line's issue date; and
// the social-security base by "Aplicar RG 2682/09".
TEST_P(SoporteHSBCPrueba, LaFechaDePagoYLaBaseDeLaSeguridadSocial)
{
    // Payment 10 was issued on 2 March and payment 12 on the 4th. A typed date of 4 March moves
    // the first and leaves the second; a typed date of the 1st, or none, moves neither.
    const struct
    {
        const char *caso;
        QDate fechaPago;
        const char *rg2682, *primera, *segunda, *base, *tercero;
    } casos[] = {
        {"sin fecha de pago", {}, "N", "02032026", "04032026", "000010000.00", "000008000.00"},
        {"una fecha anterior", QDate(2026, 3, 1), "N", "02032026", "04032026", "000010000.00",
         "000008000.00"},
        {"una fecha posterior y RG 2682", QDate(2026, 3, 4), "S", "04032026", "04032026",
         "000008000.00", "000000160.00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DatosGenerales.RG2682 = QLatin1String(c.rg2682);
        // The rounds before this one marked the payments, so Ambos is needed for the later ones to
        // find them.
        ASSERT_EQ(generoHSBC(c.fechaPago, {}, SoporteBancos::Proceso::Ambos), Resultado::Hecho)
            << mensajes().join(u'|').toStdString();
        std::vector<QStringList> pagos, seguridad;
        for (const QStringList &r : filasCSV(SoporteHSBC::kPagos)) {
            if (r.front() == u"ID")
                pagos.push_back(r);
            if (r.value(2) == u"S" && r.value(5) == u"740")
                seguridad.push_back(r);
        }
        ASSERT_EQ(pagos.size(), 5U);
        EXPECT_EQ(pagos[0].value(6), QLatin1String(c.primera));
        EXPECT_EQ(pagos[0].value(10), QLatin1String(c.primera));
        EXPECT_EQ(pagos[3].value(6), QLatin1String(c.segunda));
        // One record of this regime for each of the order's two lines. With "N" the base is the
        // amount paid, 10000, and the further field has the taxable 8000; with "S" the base is
        // 8000 and the further field is the 160 withheld.
        ASSERT_EQ(seguridad.size(), 2U);
        EXPECT_EQ(seguridad[0].value(7), QLatin1String(c.base));
        EXPECT_EQ(seguridad[0].value(16), QLatin1String(c.tercero));
    }
}

// A plain test, with no fixture and no engine, as the function works on two dates alone. The later
// of the due date and two days after the payment wins; with no due date the two days apply. From 5
// March, 6 March becomes 7 and 8 March stays.
TEST(SoporteHSBC, UnChequeDiferidoSePagaDosDiasDespuesComoMinimo)
{
    const QDate pago(2026, 3, 5);
    const struct
    {
        QDate vence, pagado;
    } casos[] = {{{}, QDate(2026, 3, 7)},
                 {QDate(2026, 3, 1), QDate(2026, 3, 7)},
                 {QDate(2026, 3, 6), QDate(2026, 3, 7)},
                 {QDate(2026, 3, 7), QDate(2026, 3, 7)},
                 {QDate(2026, 3, 8), QDate(2026, 3, 8)}};
    for (const auto &c : casos)
        EXPECT_EQ(SoporteHSBC::VencimientoDiferido(pago, c.vence), c.pagado)
            << c.vence.toString(Qt::ISODate).toStdString();
}

// With no supplier to report, the payments' file alone, and one summary entry.
TEST_P(SoporteHSBCPrueba, SinProveedoresQueInformarUnSoloArchivo)
{
    // Makes every supplier reported before the period and without changes, so no one has news for
    // the bank. The second file must not exist at all, not even with its header alone.
    inserto(QStringLiteral("UPDATE PROVEEDO SET FECINFBCO = ?, FECMOD = NULL"),
            {QDate(2026, 1, 10)});
    ASSERT_EQ(generoHSBC(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(m_carpeta.filePath(SoporteHSBC::kPagos)));
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(SoporteHSBC::kProveedores)));
    ASSERT_EQ(m_resumen.Archivos().size(), 1U);
    EXPECT_EQ(m_resumen.Archivos()[0].nombre, SoporteHSBC::kPagos);
    EXPECT_EQ(informado("0000001").toDate(), QDate(2026, 1, 10));
}

// A voucher whose type has no row in the coded table goes as an invoice that adds.
TEST_P(SoporteHSBCPrueba, UnTipoSinSuFilaVaComoFacturaQueSuma)
{
    // Two things come from the missing row, the name and the sign. The rows of type "FP" are
    // expected as "Factura" with "+", while the credit note keeps its own. The three vouchers
    // appear twice, once for each line of the order.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121FP'"));
    ASSERT_EQ(generoHSBC(), Resultado::Hecho) << mensajes().join(u'|').toStdString();
    QStringList tipos;
    for (const QStringList &r : filasCSV(SoporteHSBC::kPagos))
        if (r.front() == u"DC")
            tipos << r.value(2) + u' ' + r.value(6) + u' ' + r.value(8);
    EXPECT_EQ(tipos, QStringList({"0003-00000007 Nota de Credito -", "0001-00000010 Factura +",
                                  "0002-00000555 Factura +", "0003-00000007 Nota de Credito -",
                                  "0001-00000010 Factura +", "0002-00000555 Factura +"}));
}

// A run that does not end leaves no file, no mark, no supplier stamped and no summary.
TEST_P(SoporteHSBCPrueba, SinArchivosNiMarcasNiResumen)
{
    // The marking's first statement refused: the one after the last of the five lines is asked
    // whether to cancel.
    std::optional<ConexionQueFalla> falla;
    // Counts the questions of the round that breaks the marking. It is not reset between rounds,
    // which is sound because no other callback in the table touches it.
    int preguntas = 0;
    const struct
    {
        const char *caso;
        std::function<void()> preparo;
        std::function<bool()> cancelacion;
        Resultado resultado;
        QString mensaje;
    } casos[] = {
        {"cancelado", [] {}, [] { return true; }, Resultado::Cancelado, {}},
        {"un importe que no cabe",
         [this] {
             // With its two decimals the amount takes twelve characters, "123456789.00", and the
             // field has eleven. The rounds after this one put 500.50 back before they run.
             ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 123456789 WHERE NUMERO = "
                                    "'00000011'"));
         },
         {},
         Resultado::Fallido,
         QStringLiteral("El importe del pago OP 0001-00000011 del proveedor 0000002 no cabe en el "
                        "archivo.")},
        {"la marca falla",
         [this] {
             ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 500.5 WHERE NUMERO = "
                                    "'00000011'"));
         },
         [&] {
             // The run of this fixture has five lines, so the fifth question is the last and the
             // next statement is the first of the marking.
             if (++preguntas == 5)
                 falla.emplace(*ConexionGestion, 1);
             return false;
         },
         Resultado::Fallido,
         {}},
        {"una carpeta que no existe",
         [this] {
             ejecuto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = 500.5 WHERE NUMERO = "
                                    "'00000011'"));
             // The folder stays set from here on, so this round has to remain the last of the
             // table.
             m_otraCarpeta = m_carpeta.filePath(QStringLiteral("no/existe"));
         },
         {},
         Resultado::Fallido,
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparo();
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(generoHSBC({}, c.cancelacion), c.resultado);
        if (falla) {
            EXPECT_TRUE(falla->fallo());
            // Confirms which statement was refused. Had the run done something else first, the
            // round would be testing another failure than the one it names.
            EXPECT_TRUE(falla->sentencias().value(0).startsWith(u"UPDATE MOVFDOSI SET FECBANCO"))
                << falla->sentencias().value(0).toStdString();
            falla.reset();
        }
        if (!c.mensaje.isEmpty()) {
            ASSERT_EQ(mensajes().size(), 1);
            EXPECT_EQ(mensajes()[0], c.mensaje);
        }
        // Any name with the bank's prefix is looked for, which covers both files and a work file
        // named after them.
        EXPECT_EQ(QDir(m_carpeta.path()).entryList({QStringLiteral("HSBC*")}, QDir::Files),
                  QStringList());
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL")),
                  0);
        EXPECT_TRUE(informado("0000001").isNull());
        EXPECT_TRUE(m_resumen.Archivos().empty());
    }
}

TMOX_MOTORES_DE_PRUEBA(SoporteHSBCPrueba);

} // namespace aplicados
} // namespace
