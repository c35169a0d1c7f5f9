// The customer books on SQLite and PostgreSQL over one small month: the VAT sales book in every
// country layout (an invoice with a perception, a voided one with and without its legend, the
// receipts of both kinds with their VAT retention, a credit note, B invoices run into one line
// up to their last number, a voucher of point of sale 8888 left out), the date totals on and
// off and the three levels, both summaries, the amounts too wide for their columns, the
// workbook's cells with and without the totals exported, the subledger of debits and credits,
// the cancel answered both ways and the last page asked for.

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "LibroDeCalculo.h"
#include "ListadosSubdiariosClientes.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

namespace LS = ListadosSubdiariosClientes;

// Text blank-filled or cut to the width, and an amount right-aligned in it.
QString a(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}
// Unlike a, this pads without cutting: a text wider than the column keeps its full length and
// shifts the rest of the expected line, so a wrong width shows up as a mismatch. An empty amount
// gives a column of blanks.
QString d(const char *importe, int ancho)
{
    return QString::fromLatin1(importe).rightJustified(ancho);
}
QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}
// Only the trailing blanks go. The leading ones hold the column positions that the tests compare,
// so trimmed would lose them.
QString sinCola(QString l)
{
    while (l.endsWith(QLatin1Char(' ')))
        l.chop(1);
    return l;
}

// Each test runs on a company of its own kind of engine, with four voucher codes and two customers
// in place. The helpers add vouchers, retentions and rates, mes puts the shared month together,
// pedido builds the request, and listo or libro runs it and reads back the text file or the
// workbook.
class ListadosSubdiariosDeClientes : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // The base set-up may skip or fail the test, and then nothing below may run, since the
        // inserts need its connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copies are taken before the first change, because TearDown puts these two
        // program-wide values back from them.
        m_datos = DatosGenerales;
        m_etiqueta = EtiquetaIdTributaria;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        DatosGenerales.Direccion = QStringLiteral("CALLE 123");
        DatosGenerales.Localidad = QStringLiteral("ROSARIO");
        DatosGenerales.Provincia = QStringLiteral("SANTA FE");
        DatosGenerales.Cuit = QStringLiteral("30-70000000-1");
        DatosGenerales.IngBrutos = QStringLiteral("921-000001");
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        // The last argument is the sign with which the book adds a voucher. Vouchers are stored
        // with positive amounts, so a credit note or a receipt's retention turns negative through
        // its code.
        codigo("FA", "Factura", "FC", '+');
        codigo("NC", "Nota Credito", "NC", '-');
        codigo("RC", "Recibo", "RC", '-');
        codigo("RR", "Recibo Ret.", "RR", '-');
        // Customer two has no tax number and is a final consumer. The book then prints the
        // description of the condition in the tax number's column, which is why the row SI021CCF
        // is added below.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT) VALUES "
                               "('0000001','CLIENTE UNO','RI','30-11111111-1'),"
                               "('0000002','CLIENTE DOS','CF',NULL)"));
        filaTablas(QStringLiteral("SI021CCF"), QStringLiteral("Consumidor Final"));
    }
    // The globals outlive the test, so a country or decimal setting left behind would change the
    // layout that the next test gets. They are restored before the base class takes its station
    // down.
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EtiquetaIdTributaria = m_etiqueta;
        EstacionDePrueba::TearDown();
    }
    // A voucher code kept in the VAT book and the subledger, with its kind and sign.
    void codigo(const char *codigo, const char *descripcion, const char *clase, char signo)
    {
        // The description fills both FUNCION and ALFA01, as %2 appears twice. The values are
        // pasted into the statement and not bound, so a description with an apostrophe would break
        // it.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11,"
                               "ALFA13) VALUES ('SI121%1','%2','%2','%3','S','%4','S')")
                    .arg(QLatin1String(codigo), QLatin1String(descripcion), QLatin1String(clase),
                         QChar::fromLatin1(signo)));
    }
    // Calls fill this by position, so the order of the members matters: a new one belongs at the
    // end, with a default. Amounts are positive and in local currency, and the caller makes them
    // add up, as in 1000 + 210 + 121 = 1331 for the month's first invoice.
    struct Voucher
    {
        const char *cliente, *interno, *codigo, *letra, *nroReal;
        int dia;
        double total, gravado = 0, noGravado = 0, iva = 0, percepcionIB = 0;
        bool anulado = false;
        // The last number of a voucher that stands for a range, written with eight digits and
        // without the point of sale.
        const char *hasta = "";
        // The operation groups the rate rows in the operation summary. A code without a row in
        // TABLAS goes under the other operations.
        const char *operacion = "01";
    };
    // The due date is the same day of April, so the day may not pass 30. SIGNO and SIGNOSALDO are
    // 1 for credit notes and receipts too; the sign printed comes from the code's row in TABLAS.
    // CUIT is NULL here, so the tax number that the tests expect comes from the customer. The
    // total is stored in both currencies at a rate of 1. A failed insert ends this helper, but not
    // the test that called it.
    void comprobante(const Voucher &v)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "NROREALCLI,FECEMISION,FECVENC,FECANULACION,RAZSOCIAL,CUIT,HASTAFAC,"
                           "OPERACION,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,PERCIBML,TOTALME,"
                           "COTIZACION,SIGNO,SIGNOSALDO) VALUES (?,?,?,?,?,?,?,?,?,'',NULL,?,?,?,"
                           "?,?,?,?,?,1,1,1)"),
            QVariantList{QString::fromLatin1(v.cliente), QString::fromLatin1(v.interno),
                         QString::fromLatin1(v.codigo), QString::fromLatin1(v.letra),
                         QString::fromLatin1(v.nroReal), QString::fromLatin1(v.cliente),
                         QDate(2026, 3, v.dia), QDate(2026, 4, v.dia),
                         v.anulado ? QVariant(QDate(2026, 3, v.dia)) : QVariant(),
                         QString::fromLatin1(v.hasta), QString::fromLatin1(v.operacion), v.total,
                         v.gravado, v.noGravado, v.iva, v.percepcionIB, v.total}));
    }
    // Customer, internal number and code must repeat those of the receipt, because these three tie
    // the retention to it. The amount is stored positive and in local currency: 50 on a receipt is
    // printed as -50,00, and as -12,50 in foreign currency at a rate of 4.
    void retencion(const char *cliente, const char *interno, const char *codigo, double importe)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,CODIGO,TIPO,JURISDICCION,"
                           "IMPRETEN) VALUES (?,?,?,'I','00',?)"),
            QVariantList{QString::fromLatin1(cliente), QString::fromLatin1(interno),
                         QString::fromLatin1(codigo), importe}));
    }
    // One row for each rate of a voucher, tied to it by customer, internal number and code. The
    // operation summary is built from these rows, not from the voucher's own amounts, and country
    // P takes its two rate columns from rates 1 and 2.
    void tasa(const char *cliente, const char *interno, const char *codigo, const char *tasa,
              double alicuota, double gravado, double iva)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,NOGRAVADOML,IVAML,IVANOIML) VALUES (?,?,?,?,?,?,0,?,0)"),
            QVariantList{QString::fromLatin1(cliente), QString::fromLatin1(interno),
                         QString::fromLatin1(codigo), QString::fromLatin1(tasa), alicuota, gravado,
                         iva}));
    }
    // The month: an invoice with a perception, a voided invoice, a receipt of each kind with
    // its VAT retention and one without, a credit note, three B invoices and a voucher of point
    // of sale 8888.
    void mes()
    {
        // The total includes the perception: 1000 of net, 210 of VAT and 121 of perception make
        // 1331. The operation summary, which works from the rate row, reaches only 1210 for this
        // invoice.
        comprobante(
            {"0000001", "000100000010", "FA", "A", "000100000010", 5, 1331, 1000, 0, 210, 121});
        tasa("0000001", "000100000010", "FA", "1", 21, 1000, 210);
        comprobante({"0000001", "000100000011", "FA", "A", "000100000011", 5, 0, 0, 0, 0, 0, true});
        comprobante({"0000001", "000100000005", "RC", "X", "000100000005", 10, 5000});
        retencion("0000001", "000100000005", "RC", 50);
        comprobante({"0000001", "000100000006", "RR", "X", "000100000006", 10, 3000});
        retencion("0000001", "000100000006", "RR", 30);
        // With no retention this receipt stays out of the VAT book, but the subledger lists it
        // with its 700.
        comprobante({"0000001", "000100000007", "RC", "X", "000100000007", 10, 700});
        // Operation 77 has no name in TABLAS, so the credit note ends up under the other
        // operations in the summary.
        comprobante({"0000001", "000100000003", "NC", "A", "000100000003", 12, 121, 100, 0, 21, 0,
                     false, "", "77"});
        tasa("0000001", "000100000003", "NC", "1", 21, 100, 21);
        // The numbers are consecutive and share day, customer, letter and point of sale, which
        // lets them run into one line from 100 to 102 with a total of 363. Their rate row says 0
        // although it carries VAT of 21, so the summary shows them at 0,00.
        for (const auto &[interno, numero] :
             {std::pair{"000200000100", "000200000100"}, std::pair{"000200000101", "000200000101"},
              std::pair{"000200000102", "000200000102"}}) {
            comprobante({"0000002", interno, "FA", "B", numero, 15, 121, 100, 0, 21});
            tasa("0000002", interno, "FA", "3", 0, 100, 21);
        }
        // The VAT book leaves out this point of sale, so its 605 is in none of the book's totals.
        // The subledger does count it, in the debits of 15 March.
        comprobante({"0000001", "888800000001", "FA", "A", "888800000001", 15, 605, 500, 0, 105});
    }
    LS::Pedido pedido(const char *tipo = "I") const
    {
        LS::Pedido p;
        p.tipo = QLatin1String(tipo);
        p.desdeCliente.clear();
        // Without an upper customer HastaCliente gives zzzzzzz, which sorts after the numeric
        // customer codes; the code summary prints that limit in its header.
        p.hastaCliente = LS::HastaCliente(QString());
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        // Only the codes named here are listed. A test that adds a code of its own has to append
        // it, as the one for the summaries does with ND.
        p.codigos = QStringList{QStringLiteral("FA"), QStringLiteral("NC"), QStringLiteral("RC"),
                                QStringLiteral("RR")};
        p.leyendaCodigos = QStringLiteral("Todos");
        return p;
    }
    // The listing into a text file: its lines without trailing blanks, none when it left no
    // file.
    QStringList listo(const LS::Pedido &p, bool *impreso = nullptr, qint32 hastaHoja = 0,
                      const std::function<bool()> &cancelo = {}, qint16 porHoja = 0)
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("subdiario.txt"));
        // The previous listing is removed first, so that a run that prints nothing cannot pass
        // with the lines of an earlier one.
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("31/03/2026");
        r.HastaHoja = hastaHoja;
        RutinasImpresion::AbroListado(r);
        // The page length is replaced after AbroListado and only when one was asked for; 0 keeps
        // the length the listing was opened with.
        if (porHoja > 0)
            r.Lineas = porHoja;
        const bool bien = LS::Imprimo(r, p, cancelo);
        if (impreso)
            *impreso = bien;
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Empty lines are dropped, so the positions that the tests use count printed lines only.
        // The title, for example, is at index 4 whatever blank lines surround it.
        QStringList lineas;
        for (const QString &l :
             QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (!sinCola(l).isEmpty())
                lineas << sinCola(l);
        return lineas;
    }
    // The lines after the page header's closing rule (the first page's), up to the end.
    static QStringList cuerpo(const QStringList &lineas, int encabezados = 1)
    {
        const QString raya(131, QLatin1Char('-'));
        int rayas = 0;
        for (qsizetype i = 0; i < lineas.size(); ++i)
            if (lineas[i] == raya && ++rayas == 2)
                return lineas.mid(i + 1 + (encabezados - 1) * 0);
        return {};
    }
    // The listing into a workbook: its rows of cells.
    LibroDeCalculo::Celdas libro(const LS::Pedido &p, bool totales)
    {
        // The version is a global of the program, so it is put back before the first check that
        // could report a failure.
        const qint32 excel = VersionExcel;
        VersionExcel = 5;
        const QString ruta = m_carpeta.filePath(QStringLiteral("subdiario.xlsx"));
        QFile::remove(ruta);
        // The file answer is queued before AbroListado, which is the step that asks for the
        // workbook's name. If the listing comes back cancelled, Imprimo is not called and the
        // check below fails.
        dialogos.respondoArchivo(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        r.Fecha = QStringLiteral("31/03/2026");
        r.ExportarTotales = totales ? 1 : 0;
        RutinasImpresion::AbroListado(r);
        const bool bien = !r.Cancelado && LS::Imprimo(r, p);
        VersionExcel = excel;
        EXPECT_TRUE(bien);
        LibroDeCalculo leido;
        LibroDeCalculo::Celdas celdas;
        EXPECT_TRUE(leido.abro(ruta)) << leido.error().toStdString();
        // The first sheet is the one read. If the workbook cannot be opened the cells come back
        // empty, so callers that use the first row check for that beforehand.
        EXPECT_TRUE(leido.leoHoja(leido.hojas().value(0), celdas));
        return celdas;
    }

    // The word struct is required, because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QString m_etiqueta;
    // The folder and the listings in it are deleted when the fixture is destroyed.
    QTemporaryDir m_carpeta;
};

// The rule spans the full page width of 131 columns. Tests look for it to find where the headings
// start and end.
const QString kRaya(131, QLatin1Char('-'));
const QString kUno = QStringLiteral("CLIENTE UNO");
const QString kCuit = QStringLiteral("30-11111111-1");

// One country's layout of the month's invoice, its perception, the voided invoice and the
// receipt, as its tables give them: the text part of a voucher from its fields, and its amounts.
struct Pais
{
    const char *pais;
    QString titulo;
    // One or two lines, depending on the country. Their number also tells the test where the body
    // begins.
    QStringList encabezado;
    // The text part of a voucher of customer one: kind, letter, number as stored.
    std::function<QString(const char *clase, const char *letra, const char *numero)> texto;
    // The amounts of the first invoice, starting where the text part ends. Columns without an
    // amount are written as blanks so that the later ones keep their place.
    QString importesFactura;
    int margen; // where the second line's amounts begin
    // False where the layout has no column for the retention; a receipt then prints its
    // identification alone.
    bool retencion;
    QString hasta;
};

// Splits the stored twelve digits into point of sale and number: 000100000010 becomes
// 0001-00000010.
QString numero(const char *n)
{
    const QString s = QString::fromLatin1(n);
    return s.left(4) + QLatin1Char('-') + s.mid(4);
}

// Each entry writes the same invoice of 5 March as its country prints it, so one test body can
// check the eight layouts. The date is fixed in the text functions, and the test replaces it for
// vouchers of another day.
std::vector<Pais> paises()
{
    const auto argentina = [](const char *clase, const char *letra, const char *n) -> QString {
        return QStringLiteral("05/03/2026 ") + a(kUno, 19) + ' ' + a(kCuit, 15) + " RI " + clase +
               ' ' + letra + ' ' + numero(n);
    };
    return {
        {"",
         QStringLiteral("Subdiario de Ventas-I.V.A."),
         {QStringLiteral("  Fecha    Razon Social        Nro. C.U.I.T.   CI TC Numero          "
                         "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins"),
          b(71) + QStringLiteral("Percep.I.B.    Percep.IVA  Imp.Internos Ret.I.V.A.")},
         argentina,
         a(QString(), 0) + d("1331,00", 14) + d("1000,00", 14) + b(14) + d("210,00", 11),
         71,
         true,
         b(36) + "Hasta Numero: FC A 0001-00000150"},
        {"U",
         QStringLiteral("Subdiario de Ventas-I.V.A."),
         {QStringLiteral("  Fecha    Razon Social        Nro. R.U.C.     CI TC Numero          "
                         "Importe Total  Neto Gravado Ex/No Gravado C.O.F.I.S.    I.V.A.")},
         argentina,
         d("1331,00", 14) + d("1000,00", 14) + b(14) + b(10) + d("210,00", 11),
         71,
         true,
         b(43) + "Hasta Numero: FC 00000150"},
        {"P",
         QStringLiteral("Libro de Ventas I.V.A."),
         {QStringLiteral("           R.U.C. o Cedula  Documento                          "
                         "Importes Gravados al 21%     Importes Gravados al 5%      Importes"),
          QStringLiteral("  Fecha    del Comprador   Tipo Numero          Importe Total "
                         "Importe S/IVA Debito Fiscal Importe S/IVA Debito Fiscal Exentos/Otros")},
         [](const char *clase, const char *, const char *n) -> QString {
             // The stored number is cut into three groups here. From 000100000010 come 00 with the
             // third digit, then the fourth digit filled to three places, then the last seven
             // digits: 000-001-0000010.
             return QStringLiteral("05/03/2026 ") + a(kCuit, 15) + ' ' + clase + ' ' +
                    QStringLiteral("00") + QString::fromLatin1(n).mid(2, 1) + "-" +
                    QString::fromLatin1(n).mid(3, 1).rightJustified(3, '0') + "-" +
                    QString::fromLatin1(n).mid(5);
         },
         d("1331,00", 14) + d("1000,00", 14) + d("210,00", 14),
         81,
         false,
         QStringLiteral("Hasta Numero: 00000150")},
        {"B",
         QStringLiteral("Libro de Ventas I.V.A."),
         {QStringLiteral(" Fecha   N.I.T.          Razon Social         Numero   Autorizacion    "
                         "Control             Importe     Exento       Neto     Debito")},
         [](const char *clase, const char *, const char *n) -> QString {
             // Only invoices are expected to carry an authorisation number, which the test
             // supplies through the row SI271FC0001A. A receipt leaves the fifteen columns blank.
             const QString cai = QString::fromLatin1(clase) == QLatin1String("FC")
                                     ? QStringLiteral("79400012345678")
                                     : QString();
             return QStringLiteral("05/03/26 ") + a(kCuit, 15) + ' ' + a(kUno, 20) + ' ' +
                    QString::fromLatin1(n).right(8) + ' ' + a(cai, 15) + ' ' + a(QString(), 15);
         },
         d("1331,00", 11) + b(11) + d("1000,00", 11) + d("210,00", 11),
         71,
         true,
         b(36) + "Hasta Numero: FC 00000150"},
        {"R",
         QStringLiteral("Registro de Ventas"),
         {QStringLiteral("  Fecha    TD Numero        Nro. R.U.C.     Cliente                 "
                         "Base Imponible     Exonerado     I.G.V.    I.S.C. Importe Total")},
         [](const char *, const char *, const char *n) -> QString {
             // The kind is not used: its column stays blank for these vouchers, so the number
             // follows after four spaces.
             return QStringLiteral("05/03/2026    ") + numero(n) + ' ' + a(kCuit, 15) + ' ' +
                    a(kUno, 19);
         },
         d("1000,00", 14) + b(14) + d("210,00", 11) + b(10) + d("1331,00", 14),
         71,
         true,
         b(36) + "Hasta Numero: FC A 0001-00000150"},
        {"Z",
         QStringLiteral("Registro de Saidas"),
         {QStringLiteral("  Data      Especie  Serie  Numero    Fiscal            Valor Total     "
                         "  Base Calculo     I.C.M.S.       Isentas I.C.M.S. Substit.")},
         [](const char *clase, const char *, const char *n) -> QString {
             // The fiscal code 5102 comes from the row of operation 01, after the twenty
             // characters of its description. The receipts show it too, since Voucher gives them
             // the same operation by default.
             const QString s = QString::fromLatin1(n);
             return QStringLiteral("05/03/2026") + b(5) + clase + b(4) + s.left(4) + b(3) +
                    s.mid(4) + b(2) + QStringLiteral("5102");
         },
         d("1331,00", 14) + b(5) + d("1000,00", 14) + b(1) + d("210,00", 11),
         71,
         true,
         b(36) + "Hasta Numero: FC A 0001-00000150"},
        {"M",
         QStringLiteral("Subdiario de Ventas-I.V.A."),
         {QStringLiteral("  Fecha    Razon Social        Nro. R.F.C.     CI TC Numero          "
                         "Importe Total  Neto Gravado         Exento    I.V.A.")},
         [](const char *clase, const char *, const char *n) -> QString {
             return QStringLiteral("05/03/2026 ") + a(kUno, 19) + ' ' + a(kCuit, 15) + " RI " +
                    clase + ' ' + QString::fromLatin1(n).right(8);
         },
         d("1331,00", 14) + d("1000,00", 14) + b(14) + d("210,00", 11),
         71,
         true,
         b(36) + "Hasta Numero: FC 00000150"},
        {"C",
         QStringLiteral("Subdiario de Ventas-I.V.A."),
         {QStringLiteral("  Fecha    Razon Social                  Nro. R.U.T.     CI TC Numero   "
                         "       Importe Total  Neto Gravado         Exento    I.V.A.")},
         [](const char *clase, const char *, const char *n) -> QString {
             return QStringLiteral("05/03/2026 ") + a(kUno, 29) + ' ' + a(kCuit, 15) + " RI " +
                    clase + ' ' + numero(n);
         },
         d("1331,00", 14) + d("1000,00", 14) + b(14) + d("210,00", 11),
         71,
         true,
         b(46) + "Hasta Numero: FC 00000150"},
    };
}

// The width of the text part, after which the amounts begin. In the default layout it is 11 for
// the date, 19 and 1 for the name, 15 for the tax number, 4 for the condition and 18 for kind,
// letter and number, 68 in all. Other layouts may leave a gap: country P's text takes 45 of its 47
// columns.
int anchoTexto(const QString &pais)
{
    return pais == QLatin1String("P")   ? 47
           : pais == QLatin1String("B") ? 87
           : pais == QLatin1String("Z") ? 53
           : pais == QLatin1String("C") ? 78
                                        : 68;
}

// The month is loaded once and listed again for each country by changing PAIS alone, so a
// difference between two runs can only come from the layout.
TEST_P(ListadosSubdiariosDeClientes, CadaPaisImprimeSusEncabezadosYLineas)
{
    mes();
    // The rates 1 and 2 of country "P", the fiscal code of "Z" and the authorisation of "B".
    filaTablas(QStringLiteral("SI241") + QStringLiteral("01"),
               QStringLiteral("Venta de Mercaderias") + QStringLiteral("5102  "));
    filaTablas(QStringLiteral("SI271FC0001A"),
               QStringLiteral("00000001  00009999  79400012345678      31/12/2026"));
    // The amounts are 0 because the row serves only to give the voucher a second rate. Country P
    // takes the 5% of its second heading from it.
    tasa("0000001", "000100000010", "FA", "2", 5, 0, 0);
    // This voucher covers the numbers 140 to 150, so each layout has to print its line with the
    // last number.
    comprobante({"0000001", "000100000140", "FA", "A", "000100000140", 20, 10, 10, 0, 0, 0, false,
                 "00000150"});
    for (const Pais &c : paises()) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        const QStringList l = listo(pedido());
        ASSERT_GT(l.size(), 10);
        EXPECT_EQ(l.at(4).trimmed(), c.titulo);
        // The first rule closes the page data, then come the headings and a second rule. The body
        // therefore starts at the first rule plus the number of headings plus 2.
        const qsizetype primera = l.indexOf(kRaya);
        ASSERT_GT(primera, 0);
        EXPECT_EQ(l.mid(primera + 1, c.encabezado.size()), c.encabezado);
        const QStringList cuerpo = l.mid(primera + c.encabezado.size() + 2);
        const int ancho = anchoTexto(QLatin1String(c.pais));
        const QString factura = c.texto("FC", "A", "000100000010");
        ASSERT_GE(cuerpo.size(), 3);
        EXPECT_EQ(cuerpo.at(0), a(factura, ancho) + c.importesFactura);
        // The perception on a line of its own under "Percep.I.B.".
        EXPECT_EQ(cuerpo.at(1), b(c.margen) + d("121,00", 11));
        // The voided invoice: its identification and the legend at column 75.
        EXPECT_EQ(cuerpo.at(2), a(c.texto("FC", "A", "000100000011"), 74) +
                                    QStringLiteral("**** COMPROBANTE ANULADO ****"));
        // A receipt prints its retention alone, signed, in the second line's last column; one
        // without retentions is not listed.
        const auto diez = [](QString t) {
            // The expected texts are written for 5 March. Replacing only the day and month works
            // for both the two-digit and the four-digit year.
            return t.replace(QStringLiteral("05/03/"), QStringLiteral("10/03/"));
        };
        const QString recibo = diez(c.texto("RC", "X", "000100000005"));
        const QString rr = diez(c.texto("RR", "X", "000100000006"));
        // Blanks for the columns before the retention: perception of gross income tax, a gap of 3,
        // VAT perception and internal taxes. Together with the margin of 71 the amount starts at
        // column 110.
        const QString columnaRetencion = b(11 + 3 + 11 + 14);
        if (c.retencion) {
            EXPECT_TRUE(l.contains(a(recibo, 71) + columnaRetencion + d("-50,00", 11)));
            EXPECT_TRUE(l.contains(a(rr, 71) + columnaRetencion + d("-30,00", 11)));
        } else {
            EXPECT_TRUE(l.contains(sinCola(recibo)));
            EXPECT_TRUE(l.contains(sinCola(rr)));
        }
        // A summary ticket's to number on a line of its own.
        EXPECT_TRUE(l.contains(c.hasta)) << qPrintable(l.join('\n'));
        // This is the receipt of 700 without a retention.
        EXPECT_FALSE(l.join('\n').contains(QStringLiteral("00000007")));
        EXPECT_FALSE(l.join('\n').contains(QStringLiteral("8888")));
    }
}

// The default layout's lines of the month, B invoices run together.
struct Mes
{
    QString factura, percepcion, anulada, anuladaSinLeyenda, recibo, rr, nota, facturasB, hasta;
    // Each list holds the lines of one total. The second line appears only where the day has a
    // perception or a retention, so 12 and 15 March have one line and 5 and 10 March have two.
    QStringList totales05, totales10, totales12, totales15, general;
};

// The expected lines are kept apart by voucher and by total, so that a test can put together any
// level or option from the same pieces.
Mes lineasDelMes()
{
    const QString uno = a(kUno, 19) + ' ' + a(kCuit, 15) + QStringLiteral(" RI ");
    const QString ret = b(11 + 3 + 11 + 14);
    // The blank field of 14 in the middle is the exempt amount, which no voucher of the month has.
    const auto importes = [](const char *total, const char *gravado, const char *iva) -> QString {
        return d(total, 14) + d(gravado, 14) + b(14) + d(iva, 11);
    };
    Mes m;
    m.factura = a("05/03/2026 " + uno + "FC A 0001-00000010", 68) +
                importes("1331,00", "1000,00", "210,00");
    m.percepcion = b(71) + d("121,00", 11);
    m.anuladaSinLeyenda = "05/03/2026 " + uno + "FC A 0001-00000011";
    m.anulada = a(m.anuladaSinLeyenda, 74) + "**** COMPROBANTE ANULADO ****";
    m.recibo = a("10/03/2026 " + uno + "RC X 0001-00000005", 71) + ret + d("-50,00", 11);
    m.rr = a("10/03/2026 " + uno + "RR X 0001-00000006", 71) + ret + d("-30,00", 11);
    m.nota = a("12/03/2026 " + uno + "NC A 0001-00000003", 68) +
             importes("-121,00", "-100,00", "-21,00");
    // The line carries the first number of the run and the sum of the three invoices: 3 x 121 =
    // 363, with a net of 300 and VAT of 63. The name of the condition is cut to 15 characters in
    // place of the missing tax number.
    m.facturasB = a("15/03/2026 " + a(QStringLiteral("CLIENTE DOS"), 19) + ' ' +
                        a(QStringLiteral("Consumidor Final"), 15) + " CF FC B 0002-00000100",
                    68) +
                  importes("363,00", "300,00", "63,00");
    m.hasta = b(36) + "Hasta Numero: FC B 0002-00000102";
    const auto total = [](const char *rotulo) -> QString { return a(QLatin1String(rotulo), 68); };
    m.totales05 = {total(" TOTAL FECHA 05/03/2026") + importes("1331,00", "1000,00", "210,00"),
                   m.percepcion};
    // Receipts add nothing to the totals of the first line, so it holds the label alone. The
    // second has the two retentions, -50 and -30.
    m.totales10 = {QStringLiteral(" TOTAL FECHA 10/03/2026"), b(71) + ret + d("-80,00", 11)};
    m.totales12 = {total(" TOTAL FECHA 12/03/2026") + importes("-121,00", "-100,00", "-21,00")};
    m.totales15 = {total(" TOTAL FECHA 15/03/2026") + importes("363,00", "300,00", "63,00")};
    // The total is 1331 - 121 + 363 = 1573, the net 1000 - 100 + 300 = 1200 and the VAT 210 - 21 +
    // 63 = 252. The receipts' 5000 and 3000 are not in it; only their retentions are, as -80.
    m.general = {total(" TOTAL GENERAL") + importes("1573,00", "1200,00", "252,00"),
                 b(71) + d("121,00", 11) + b(3 + 11 + 14) + d("-80,00", 11)};
    return m;
}

// The expected bodies are built from the same pieces for each combination of level, date totals
// and legend, and compared from the end of the headings to the last line, so an extra line fails
// as well as a missing one.
TEST_P(ListadosSubdiariosDeClientes, ElLibroArgentinoPorNivelesYTotalesPorFecha)
{
    mes();
    const Mes m = lineasDelMes();
    const QStringList detalle{m.factura, m.percepcion, m.anulada};
    QStringList nivel1 = detalle;
    // With date totals on, a rule goes before and after each day's total; without them, the only
    // rules are those around the general total.
    nivel1 << kRaya << m.totales05 << kRaya << m.recibo << m.rr << kRaya << m.totales10 << kRaya
           << m.nota << kRaya << m.totales12 << kRaya << m.facturasB << m.hasta << kRaya
           << m.totales15 << kRaya << m.general << kRaya;
    QStringList nivel2;
    nivel2 << m.totales05 << kRaya << m.totales10 << kRaya << m.totales12 << kRaya << m.totales15
           << kRaya << m.general << kRaya;
    QStringList sinTotales = detalle;
    sinTotales << m.recibo << m.rr << m.nota << m.facturasB << m.hasta << kRaya << m.general
               << kRaya;
    QStringList sinLeyenda{m.factura, m.percepcion, m.anuladaSinLeyenda};
    sinLeyenda << m.recibo << m.rr << m.nota << m.facturasB << m.hasta << kRaya << m.general
               << kRaya;
    QStringList general = m.general;
    general << kRaya;
    const struct
    {
        // The last case shows how two options meet: level 2 prints nothing but date totals, so
        // with those turned off only the general total is left.
        int nivel;
        bool totalesFecha, leyenda;
        QStringList cuerpo;
    } casos[] = {{1, true, true, nivel1},       {2, true, true, nivel2},
                 {3, true, true, general},      {1, false, true, sinTotales},
                 {1, false, false, sinLeyenda}, {2, false, true, general}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.nivel << c.totalesFecha << c.leyenda);
        LS::Pedido p = pedido();
        p.nivel = c.nivel;
        p.totalesFecha = c.totalesFecha;
        p.leyendaAnulado = c.leyenda;
        p.acumula = true;
        const QStringList l = listo(p);
        ASSERT_GT(l.size(), 8);
        EXPECT_EQ(l.mid(0, 9),
                  (QStringList{QStringLiteral("EMPRESA DE PRUEBA"),
                               a(QStringLiteral("CALLE 123"), 112) + "Fecha : 31/03/2026",
                               a(QStringLiteral("ROSARIO - SANTA FE"), 116) + "Hoja Nro:    1",
                               QStringLiteral("C.U.I.T. 30-70000000-1"),
                               b(53) + "Subdiario de Ventas-I.V.A.",
                               QStringLiteral("Desde-Hasta Fecha    : 01/03/2026 - 31/03/2026"),
                               QStringLiteral("Moneda               : Convertido a Moneda Local"),
                               kRaya, paises().front().encabezado.front()}));
        // The nine lines checked above are followed by the second heading line and its closing
        // rule, so the body starts at 11.
        EXPECT_EQ(l.mid(11), c.cuerpo);
    }
}

// Two ways of joining vouchers that must not be confused: vouchers with the same printed number
// are added up in any case, while consecutive B invoices are joined only when the request asks to
// accumulate.
TEST_P(ListadosSubdiariosDeClientes, VouchersIgualesSeSumanYLasFacturasBSinAcumularVanSueltas)
{
    mes();
    // The same voucher twice, for instance a second internal number of the printed one.
    comprobante({"0000001", "000100000099", "FA", "A", "000100000010", 5, 100, 100});
    LS::Pedido p = pedido();
    const QStringList l = listo(p);
    const QString uno = a(kUno, 19) + ' ' + a(kCuit, 15) + QStringLiteral(" RI ");
    // The second voucher adds 100 to the total and to the net and has no VAT, so 1331 becomes
    // 1431, 1000 becomes 1100, and the 210 stays.
    EXPECT_TRUE(l.contains(a("05/03/2026 " + uno + "FC A 0001-00000010", 68) + d("1431,00", 14) +
                           d("1100,00", 14) + b(14) + d("210,00", 11)));
    for (const char *n : {"0002-00000100", "0002-00000101", "0002-00000102"})
        EXPECT_EQ(l.filter(QLatin1String(n)).size(), 1) << n;
    EXPECT_TRUE(l.filter(QStringLiteral("Hasta Numero")).isEmpty());
    // A run stops at a change of point of sale.
    comprobante({"0000002", "000300000103", "FA", "B", "000300000103", 15, 121, 100, 0, 21});
    p.acumula = true;
    const QStringList corrido = listo(p);
    EXPECT_EQ(corrido.filter(QStringLiteral("Hasta Numero: FC B 0002-00000102")).size(), 1);
    EXPECT_EQ(corrido.filter(QStringLiteral("0003-00000103")).size(), 1);
}

// Both summaries are asked for together, so the test also covers their order: by operation after
// the book, then by voucher code on the next page. They treat signs differently, the first
// subtracting the credit note and the second showing it as stored.
TEST_P(ListadosSubdiariosDeClientes, ResumenesPorOperacionYPorComprobante)
{
    mes();
    filaTablas(QStringLiteral("SI24101"), QStringLiteral("Venta de Mercaderias"));
    // A code whose only voucher is voided sums 0.
    codigo("ND", "Nota Debito", "ND", '+');
    comprobante({"0000001", "000100000020", "ND", "A", "000100000020", 20, 0, 0, 0, 0, 0, true});
    LS::Pedido p = pedido();
    p.codigos << QStringLiteral("ND");
    p.resumenOperacion = p.resumenComprobante = true;
    const QStringList l = listo(p);
    const qsizetype op = l.indexOf(QStringLiteral(
        "Operacion Tasa Condicion Impuestos    Neto Gravado  Exento/No Grav.            I.V.A. "
        "IVA No Inscripto       T O T A L"));
    ASSERT_GT(op, 0);
    // The second and fourth amounts, exempt and VAT for those not registered, are blank for this
    // month. The rate takes six columns and the description of the condition is cut to fifteen.
    const auto fila = [](const char *tasa, const char *condicion, const QString &nombre,
                         const char *gravado, const char *iva, const char *total) -> QString {
        return b(8) + d(tasa, 6) + ' ' + condicion + ' ' + a(nombre, 15) + ' ' + d(gravado, 16) +
               ' ' + b(16) + ' ' + d(iva, 16) + ' ' + b(16) + ' ' + d(total, 16);
    };
    // Rate 0 first; the credit note signed, under the others for its unknown operation.
    EXPECT_EQ(l.mid(op + 1, 7),
              (QStringList{kRaya, QStringLiteral("01 - Venta de Mercaderias"),
                           fila("0,00", "CF", QStringLiteral("Consumidor Fina"), "300,00", "63,00",
                                "363,00"),
                           fila("21,00", "RI", QString(), "1.000,00", "210,00", "1.210,00"),
                           QStringLiteral("   - OTRAS OPERACIONES"),
                           fila("21,00", "RI", QString(), "-100,00", "-21,00", "-121,00"), kRaya}));
    // On a page of its own, the code summary: the credit note unsigned, a receipt's stored total
    // beside its retention, the code that sums 0 left out but its kind's subtotal kept.
    const qsizetype cod = l.indexOf(b(54) + QStringLiteral("Totales Por Comprobantes"));
    ASSERT_GT(cod, op);
    EXPECT_TRUE(l.at(cod - 1).endsWith(QStringLiteral("Hoja Nro:    2")));
    // The three blank columns of 13 are the exempted VAT, the internal taxes and the VAT
    // perception, which the month does not use.
    const auto montos = [](const char *total, const char *gravado, const char *iva, const char *ib,
                           const char *retencion) -> QString {
        return sinCola(d(total, 15) + d(gravado, 15) + b(15) + d(iva, 13) + b(13 * 3) + d(ib, 13) +
                       d(retencion, 13));
    };
    // FA adds the invoice and the three B invoices: 1331 + 363 = 1694, without the 605 of point of
    // sale 8888. RC shows 5000 and not 5700, because the receipt without a retention is left out
    // here too.
    EXPECT_EQ(
        l.mid(cod + 1),
        (QStringList{QStringLiteral("Desde-Hasta Cliente      :  - zzzzzzz"),
                     QStringLiteral("Desde-Hasta Fecha        : 01/03/2026 - 31/03/2026"),
                     QStringLiteral("Moneda                   : Convertido a Moneda Local"), kRaya,
                     QStringLiteral("Tipo Cod  Importe Total   Neto Gravado  Exento/No Grav      "
                                    "I.V.A. IVA Liberado Imp.Internos     Perc.IVA    Perc.I.B.  "
                                    "Ret.I.V.A."),
                     kRaya, " FC  FA " + montos("1694,00", "1300,00", "273,00", "121,00", ""),
                     "  FC ==>" + montos("1694,00", "1300,00", "273,00", "121,00", ""),
                     " RC  RC " + montos("5000,00", "", "", "", "50,00"),
                     "  RC ==>" + montos("5000,00", "", "", "", "50,00"),
                     " RR  RR " + montos("3000,00", "", "", "", "30,00"),
                     "  RR ==>" + montos("3000,00", "", "", "", "30,00"),
                     " NC  NC " + montos("121,00", "100,00", "21,00", "", ""),
                     "  NC ==>" + montos("121,00", "100,00", "21,00", "", ""),
                     QStringLiteral("  ND ==>")}));
}

// The operation summary follows the book on the same page if there is room. Its heading must come
// out once in either case: printed as a line of its own there, or as the column heading when a new
// page starts.
TEST_P(ListadosSubdiariosDeClientes, UnSaltoDeHojaEnElResumenRepiteSuEncabezado)
{
    mes();
    LS::Pedido p = pedido();
    p.resumenOperacion = true;
    const QString encabezado = QStringLiteral(
        "Operacion Tasa Condicion Impuestos    Neto Gravado  Exento/No Grav.            I.V.A. "
        "IVA No Inscripto       T O T A L");
    EXPECT_EQ(listo(p).count(encabezado), 1);
    // Pages short enough for the summary to start a page of its own.
    bool impreso = false;
    const QStringList l = listo(p, &impreso, 0, {}, 40);
    EXPECT_TRUE(impreso);
    // Finds the last page header by its page number, which the expression takes as a single digit,
    // so the listing has to stay below ten pages.
    const qsizetype ultima =
        l.lastIndexOf(QRegularExpression(QStringLiteral(".*Hoja Nro:    \\d$")));
    ASSERT_GT(ultima, 0);
    // The new page heads its columns with the summary's heading, which is not printed again.
    EXPECT_EQ(l.mid(ultima + 3, 4),
              (QStringList{kRaya, encabezado, kRaya, QStringLiteral("   - OTRAS OPERACIONES")}));
    EXPECT_EQ(l.count(encabezado), 1);
}

TEST_P(ListadosSubdiariosDeClientes, BrasilTotalizaEnPortuguesYBoliviaMarcaLosImportesExcedidos)
{
    mes();
    DatosGenerales.PAIS = QStringLiteral("Z");
    const QStringList z = listo(pedido());
    ASSERT_GT(z.size(), 8);
    EXPECT_EQ(z.at(1), a(QStringLiteral("CALLE 123"), 112) + "Data  : 31/03/2026");
    EXPECT_EQ(z.at(2), a(QStringLiteral("ROSARIO - SANTA FE"), 116) + "Pag. Nro:    1");
    EXPECT_EQ(z.at(5), QStringLiteral("Periodo: 01/03/2026 - 31/03/2026"));
    EXPECT_EQ(z.at(6), QStringLiteral("C.G.C. : 30-70000000-1 / Ins.Est.: 921-000001"));
    EXPECT_EQ(z.at(7), kRaya);
    // One total for each day with movements: 5, 10, 12 and 15 March.
    EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^ TOTAL DATA \\d\\d/03/2026"))).size(),
              4);
    EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^ TOTAL GERAL "))).size(), 1);
    EXPECT_TRUE(z.filter(QStringLiteral("TOTAL FECHA")).isEmpty());

    // In Bolivia an amount of twelve digits does not fit the eleven columns of its field.
    DatosGenerales.PAIS = QStringLiteral("B");
    // With its decimals the amount needs fifteen characters. The field is expected to be filled
    // with asterisks, so that a cut number cannot be read as a valid smaller one.
    comprobante(
        {"0000001", "000100000030", "FA", "A", "000100000030", 25, 123456789012.0, 123456789012.0});
    const QStringList bo = listo(pedido());
    const QStringList grande = bo.filter(QStringLiteral("00000030"));
    ASSERT_EQ(grande.size(), 1);
    // The text part ends at 87, where the total stands. The net comes after the total and the
    // exempt amount, at 87 + 11 + 11 = 109.
    EXPECT_EQ(grande.front().mid(87, 11), QString(11, QLatin1Char('*')));
    EXPECT_EQ(grande.front().mid(109, 11), QString(11, QLatin1Char('*')));
    EXPECT_FALSE(grande.front().contains(QStringLiteral("56789012")));
}

// Each country is exported twice, with and without totals. The rows are searched by their first
// cells and not by position, so the check does not depend on how many rows come before.
TEST_P(ListadosSubdiariosDeClientes, ElLibroDeCalculoDeCadaPaisConYSinTotales)
{
    mes();
    filaTablas(QStringLiteral("SI24101"), QStringLiteral("Venta de Mercaderias5102  "));
    // A second rate of 10.5 puts 10,5% into country P's headings, where the printed test with a
    // rate of 5 gets 5%. It shows that the headings follow the rate rows.
    tasa("0000001", "000100000010", "FA", "2", 10.5, 0, 0);
    const QString id = EtiquetaIdTributaria;
    const struct
    {
        const char *pais;
        QStringList encabezado;
        // The invoice's first cells, its total's cell (from 0) and its last amount.
        QStringList textos;
        // The same column serves the invoice, with 1331, and the general total, with 1573, which
        // proves that the totals are aligned with the vouchers.
        int total;
        // An empty cell reads as 0, so a 0 here also stands for a column the invoice leaves blank.
        double ultimo;
    } casos[] = {
        {"",
         {"Fecha", "Razon Social", "Nro. C.U.I.T.", "CI", "TC", "Letra", "Numero", "Importe Total",
          "Neto Gravado", "Exento/No Gravado/No Inscripto", "I.V.A.", "IVA No Inscripto",
          "Percepcion I.B.", "Percepcion I.V.A.", "Impuestos Internos", "Retencion I.V.A."},
         {"05/03/2026", kUno, kCuit, "RI", "FC", "A", "0001-00000010"},
         7,
         0},
        {"U",
         {"Fecha", "Razon Social", id, "CI", "TC", "Letra", "Numero", "Importe Total",
          "Neto Gravado", "Neto Exento/No Gravado", "C.O.F.I.S.", "I.V.A."},
         {"05/03/2026", kUno, kCuit, "RI", "FC", "A", "0001-00000010"},
         7,
         210},
        {"P",
         {"Fecha", "CI", id, "Razon Social", "TC", "Numero", "Importe Total", "Gravado al 21%",
          "Debito Fiscal al 21%", "Gravado al 10,5%", "Debito Fiscal al 10,5%",
          "Importe Exento u Otros"},
         {"05/03/2026", "RI", kCuit, kUno, "FC"},
         6,
         0},
        {"B",
         {"Fecha", id, "Razon Social", "TC", "Numero", "Nro.Autorización", "Código Control",
          "Importe", "Exento", "Neto", "Debito"},
         {"05/03/2026", kCuit, kUno, "FC", "00000010"},
         7,
         210},
        {"R",
         {"Fecha", "TD", "Numero", id, "Cliente", "Base Imponible", "Exonerado/Inafecto", "I.G.V.",
          "I.S.C.", "Importe Total", "TD NC/ND", "Numero NC/ND"},
         {"05/03/2026", "", "0001-00000010", kCuit, kUno},
         9,
         1331},
        {"Z",
         {"Data", "Especie", "Serie", "Numero", "Fiscal", "Valor Total", "Base Calculo", "I.C.M.S.",
          "Isentas", "I.C.M.S. Substit."},
         {"05/03/2026", "FC", "0001", "00000010", "5102"},
         5,
         0},
        {"M",
         {"Fecha", "Razon Social", "Nro. R.F.C.", "CI", "TC", "Numero", "Importe Total",
          "Neto Gravado", "Exento", "I.V.A."},
         {"05/03/2026", kUno, kCuit, "RI", "FC", "00000010"},
         6,
         210},
        {"C",
         {"Fecha", "Razon Social", id, "CI", "TC", "Numero", "Importe Total", "Neto Gravado",
          "Exento", "I.V.A."},
         {"05/03/2026", kUno, kCuit, "RI", "FC", "0001-00000010"},
         6,
         210},
    };
    // Reading with value gives an empty text past the end of a row, so rows shorter than the
    // headings, such as totals, can be compared without a size check.
    const auto textos = [](const QList<QVariant> &fila, qsizetype n) {
        QStringList t;
        for (qsizetype i = 0; i < n; ++i)
            t << fila.value(i).toString();
        return t;
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        for (const bool totales : {false, true}) {
            SCOPED_TRACE(totales);
            const LibroDeCalculo::Celdas celdas = libro(pedido(), totales);
            ASSERT_FALSE(celdas.empty());
            EXPECT_EQ(textos(celdas.front(), c.encabezado.size()), c.encabezado);
            const auto factura = std::find_if(celdas.begin(), celdas.end(), [&](const auto &f) {
                return textos(f, c.textos.size()) == c.textos;
            });
            ASSERT_NE(factura, celdas.end());
            EXPECT_DOUBLE_EQ(factura->value(c.total).toDouble(), 1331);
            // The amount is read from the last heading's column. Country R ends with two columns
            // about the related voucher, so there it steps back two more: 12 - 1 - 2 = 9, the
            // total.
            EXPECT_DOUBLE_EQ(factura
                                 ->value(c.encabezado.size() - 1 -
                                         (QLatin1String(c.pais) == QLatin1String("R") ? 2 : 0))
                                 .toDouble(),
                             c.ultimo);
            // The totals reach the workbook only when asked, in the columns of the vouchers'.
            const QString general = QLatin1String(c.pais) == QLatin1String("Z")
                                        ? QStringLiteral("TOTAL GERAL")
                                        : QStringLiteral("TOTAL GENERAL");
            const auto total = std::find_if(celdas.begin(), celdas.end(), [&](const auto &f) {
                return f.value(0).toString() == general;
            });
            ASSERT_EQ(total != celdas.end(), totales);
            if (totales)
                EXPECT_DOUBLE_EQ(total->value(c.total).toDouble(), 1573);
            // The prefix stands for TOTAL FECHA and does not match TOTAL GENERAL. Country Z writes
            // its date totals with another word, so it counts 0 even with the totals exported.
            EXPECT_EQ(std::count_if(celdas.begin(), celdas.end(),
                                    [](const auto &f) {
                                        return f.value(0).toString().startsWith(
                                            QLatin1String("TOTAL F"));
                                    }),
                      totales && QLatin1String(c.pais) != QLatin1String("Z") ? 4 : 0);
        }
    }
    // The default layout's run of B invoices reads its number up to the last one.
    DatosGenerales.PAIS.clear();
    LS::Pedido p = pedido();
    p.acumula = true;
    // A workbook has no extra line for the last number of a run, so both numbers share the cell.
    const LibroDeCalculo::Celdas celdas = libro(p, false);
    EXPECT_TRUE(std::any_of(celdas.begin(), celdas.end(), [](const auto &f) {
        return f.value(6).toString() == QLatin1String("0002-00000100/00000102");
    }));
}

// The subledger shares the vouchers but not the rules of the VAT book: amounts go to debits or
// credits by the sign of their code, without a minus, and the receipts count with their full
// total.
TEST_P(ListadosSubdiariosDeClientes, ElSubdiarioDeClientesEnDebitosYCreditos)
{
    mes();
    // A voucher of a customer missing from the master is not selected.
    comprobante({"0000009", "000100000040", "FA", "A", "000100000040", 5, 50});
    // The day is used twice, as the due date is one month after the issue date. The text fills 96
    // columns, followed by 16 for debits, 3 blanks and 16 for credits, which add up to the 131 of
    // the rule.
    const auto linea = [](const char *cliente, const char *nombre, const char *dia,
                          const char *descripcion, const char *letra, const char *numero,
                          const char *debe, const char *haber) -> QString {
        return sinCola(a(a(QLatin1String(cliente), 8) + a(QLatin1String(nombre), 22) + ' ' +
                             QStringLiteral("%1/03/2026 %1/04/2026 ").arg(QLatin1String(dia)) +
                             a(QLatin1String(descripcion), 15) + ' ' + letra + ' ' + numero,
                         96) +
                       d(debe, 16) + "   " + d(haber, 16));
    };
    const auto total = [](const QString &rotulo, const char *debe, const char *haber) -> QString {
        return sinCola(a(rotulo, 96) + d(debe, 16) + "   " + d(haber, 16));
    };
    LS::Pedido p = pedido("P");
    p.totalesFecha = false;
    const QStringList l = listo(p);
    ASSERT_GT(l.size(), 10);
    EXPECT_EQ(l.at(4), b(55) + QStringLiteral("Subdiario de Clientes"));
    EXPECT_EQ(l.at(8), QStringLiteral("Cliente Razon Social            Fec.Emi.   Fec.Vto.  "
                                      "Referencia      Comprobante                   D E B I T O "
                                      "S    C R E D I T O S"));
    // Voided vouchers, receipts without retentions and point of sale 8888 are all listed.
    EXPECT_EQ(
        l.mid(10),
        (QStringList{
            linea("0000001", "CLIENTE UNO", "05", "Factura", "A", "0001-00000010", "1.331,00", ""),
            linea("0000001", "CLIENTE UNO", "05", "Factura", "A", "0001-00000011", "", ""),
            linea("0000001", "CLIENTE UNO", "10", "Recibo", "X", "0001-00000005", "", "5.000,00"),
            linea("0000001", "CLIENTE UNO", "10", "Recibo", "X", "0001-00000007", "", "700,00"),
            linea("0000001", "CLIENTE UNO", "10", "Recibo Ret.", "X", "0001-00000006", "",
                  "3.000,00"),
            linea("0000001", "CLIENTE UNO", "12", "Nota Credito", "A", "0001-00000003", "",
                  "121,00"),
            linea("0000001", "CLIENTE UNO", "15", "Factura", "A", "8888-00000001", "605,00", ""),
            linea("0000002", "CLIENTE DOS", "15", "Factura", "B", "0002-00000100", "121,00", ""),
            linea("0000002", "CLIENTE DOS", "15", "Factura", "B", "0002-00000101", "121,00", ""),
            linea("0000002", "CLIENTE DOS", "15", "Factura", "B", "0002-00000102", "121,00", ""),
            kRaya, total(QStringLiteral(" TOTAL GENERAL"), "2.299,00", "8.821,00"), kRaya}));
    // Level 2 prints a total per date, each closed by a rule; level 3 the general total alone.
    p.totalesFecha = true;
    p.nivel = 2;
    // The header must not depend on the level, so the first ten lines are compared with those of
    // the level 1 listing.
    EXPECT_EQ(l.mid(0, 10), listo(p).mid(0, 10));
    // On 10 March the three receipts add up to 8700. On 15 March the debits are 605 + 363 = 968,
    // with point of sale 8888 included.
    EXPECT_EQ(listo(p).mid(10),
              (QStringList{total(" TOTAL FECHA 05/03/2026", "1.331,00", ""), kRaya,
                           total(" TOTAL FECHA 10/03/2026", "", "8.700,00"), kRaya,
                           total(" TOTAL FECHA 12/03/2026", "", "121,00"), kRaya,
                           total(" TOTAL FECHA 15/03/2026", "968,00", ""), kRaya,
                           total(" TOTAL GENERAL", "2.299,00", "8.821,00"), kRaya}));
    p.nivel = 3;
    EXPECT_EQ(listo(p).mid(10),
              (QStringList{total(" TOTAL GENERAL", "2.299,00", "8.821,00"), kRaya}));
    // Its cells: the total lines only with the totals exported, in cells 1, 10 and 11.
    p.nivel = 1;
    const LibroDeCalculo::Celdas celdas = libro(p, true);
    EXPECT_EQ(celdas.front().value(0).toString(), QStringLiteral("Cliente"));
    EXPECT_EQ(celdas.front().value(10).toString(), QStringLiteral("Creditos"));
    const auto general = std::find_if(celdas.begin(), celdas.end(), [](const auto &f) {
        return f.value(0).toString() == QLatin1String("TOTAL GENERAL");
    });
    ASSERT_NE(general, celdas.end());
    EXPECT_DOUBLE_EQ(general->value(9).toDouble(), 2299);
    EXPECT_DOUBLE_EQ(general->value(10).toDouble(), 8821);
}

// Two ways to end with nothing to print: no voucher code chosen, and a date range without
// vouchers. Imprimo has to return false and leave no file behind.
TEST_P(ListadosSubdiariosDeClientes, SinNadaQueListarONingunCodigoNoQuedaListado)
{
    mes();
    LS::Pedido p = pedido();
    p.codigos.clear();
    p.leyendaCodigos.clear();
    // Starts as true, so the check below proves that the call set it to false.
    bool impreso = true;
    EXPECT_TRUE(listo(p, &impreso).isEmpty());
    EXPECT_FALSE(impreso);
    p = pedido("P");
    p.desde = p.hasta = QDate(2026, 2, 1);
    EXPECT_TRUE(listo(p, &impreso).isEmpty());
    EXPECT_FALSE(impreso);
}

// The callback is called over and over during the run and returns true to cancel. Cancelling and
// reaching the last page asked for end differently: the first returns false and leaves no file,
// the second returns true and keeps what was printed.
TEST_P(ListadosSubdiariosDeClientes, CancelarPreguntaYLaUltimaHojaPedidaCortaElListado)
{
    mes();
    // Answered No the run goes on as if nothing happened; Yes drops what was printed.
    int preguntas = 0;
    bool impreso = false;
    // The callback answers No and counts the questions, which shows that it was really consulted
    // before the listing is compared with one made without a callback.
    const QStringList entero = listo(pedido(), &impreso, 0, [&preguntas] {
        ++preguntas;
        return false;
    });
    EXPECT_TRUE(impreso);
    EXPECT_GT(preguntas, 5);
    EXPECT_EQ(entero, listo(pedido()));
    int filas = 0;
    // Yes is given at the fourth question, when the run is already under way, so this covers
    // discarding a listing that had begun.
    EXPECT_TRUE(listo(pedido(), &impreso, 0, [&filas] { return ++filas == 4; }).isEmpty());
    EXPECT_FALSE(impreso);
    // With the first page the last one asked for, the run stops when the second would start.
    const QStringList una = listo(pedido(), &impreso, 1, {}, 24);
    EXPECT_TRUE(impreso);
    ASSERT_FALSE(una.isEmpty());
    EXPECT_EQ(una.filter(QStringLiteral("Hoja Nro:")).size(), 1);
    EXPECT_TRUE(una.filter(QStringLiteral("TOTAL GENERAL")).isEmpty());
}

// The decimal setting is 0 here and applies to local currency: the invoice prints 1331 without
// decimals, while the foreign amounts keep two.
TEST_P(ListadosSubdiariosDeClientes, ClienteInexistenteYMonedaExtranjera)
{
    DatosGenerales.DecimalImporte = 0;
    // A customer missing from the master; a receipt in foreign currency at 4 to 1.
    comprobante({"0000009", "000100000001", "FA", "A", "000100000001", 5, 1331, 1000, 0, 210});
    // The foreign total is 100.25, not the 100 that 400 divided by 4 would give, so the test can
    // tell whether the stored foreign amounts are used or the local ones converted. The net and
    // the VAT add up to it: 82.85 + 17.40.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,NROREALCLI,"
                       "FECEMISION,TOTALML,TOTALME,GRAVT1ME,IVAT1ME,COTIZACION,SIGNO,SIGNOSALDO) "
                       "VALUES ('0000001','000100000002','FA','A','000100000002','0000001',?,"
                       "400,100.25,82.85,17.40,4,1,1),('0000001','000100000003','RC','X',"
                       "'000100000003','0000001',?,200,50,0,0,4,1,1)"),
        QVariantList{QDate(2026, 3, 6), QDate(2026, 3, 6)}));
    // A retention has a local amount only, so the foreign listing has to convert it at the
    // receipt's rate: 50 / 4 = 12.50.
    retencion("0000001", "000100000003", "RC", 50);
    const QStringList l = listo(pedido());
    // The VAT book keeps a voucher whose customer does not exist, unlike the subledger. The notice
    // is cut to the nineteen columns of the name, and tax number and condition stay blank.
    EXPECT_TRUE(l.contains(a(QStringLiteral("05/03/2026 ") +
                                 a(QStringLiteral("** Cliente Inexistente **"), 19) +
                                 b(1 + 15 + 1 + 2) + " FC A 0001-00000001",
                             68) +
                           d("1331", 14) + d("1000", 14) + b(14) + d("210", 11)))
        << qPrintable(l.join('\n'));
    LS::Pedido p = pedido();
    p.moneda = QStringLiteral("2");
    const QStringList e = listo(p);
    const QString uno = a(kUno, 19) + ' ' + a(kCuit, 15) + QStringLiteral(" RI ");
    EXPECT_TRUE(e.contains(QStringLiteral("Moneda               : Convertido a Moneda Extanjera")));
    EXPECT_TRUE(e.contains(a("06/03/2026 " + uno + "FC A 0001-00000002", 68) + d("100,25", 14) +
                           d("82,85", 14) + b(14) + d("17,40", 11)))
        << qPrintable(e.join('\n'));
    EXPECT_TRUE(e.contains(a("06/03/2026 " + uno + "RC X 0001-00000003", 71) + b(11 + 3 + 11 + 14) +
                           d("-12,50", 11)))
        << qPrintable(e.join('\n'));
}

// Accumulating changes the lines of the book but must not change the summary: the CF row has to
// reach 3 x 100 of net, 3 x 21 of VAT and 363 in total, the same as with the invoices listed one
// by one.
TEST_P(ListadosSubdiariosDeClientes, LasFacturasBCorridasSumanTodasAlResumenPorOperacion)
{
    mes();
    LS::Pedido p = pedido();
    p.resumenOperacion = true;
    p.acumula = true;
    const QStringList l = listo(p);
    // The three B invoices of the run, not the last one alone.
    EXPECT_TRUE(l.contains(b(8) + d("0,00", 6) + " CF " + a(QStringLiteral("Consumidor Fina"), 15) +
                           ' ' + d("300,00", 16) + ' ' + b(16) + ' ' + d("63,00", 16) + ' ' +
                           b(16) + ' ' + d("363,00", 16)))
        << qPrintable(l.join('\n'));
}

// The tests above take a parameter and run only once they are given values; this line supplies the
// database engines.
TMOX_MOTORES_DE_PRUEBA(ListadosSubdiariosDeClientes);

} // namespace
