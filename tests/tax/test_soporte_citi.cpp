// The CITI sales and purchases files: their records against layouts written by hand, and the
// runs of a period on each engine, with what they leave out, where they stop and what an
// interrupted run leaves behind.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FueraDelLibroIva.h"
#include "NumerosYParametros.h"
#include "RellenoDePrueba.h"
#include "SoporteCITI.h"
#include "TablasFilas.h"
#include "Ventanas.h"
#include "VentanasCITI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

using SoporteCITI::Version;

// First checks the field tables themselves, then compares one sales record and one purchases
// record per layout with text written by hand. Reading the record back through its table checks
// that both describe the same positions.
TEST(SoporteCITIRegistros, LasTablasCierranYLosRegistrosSonLosDelDiseno)
{
    QString motivo;
    EXPECT_TRUE(RegistroFijo::TablaValida(SoporteCITI::TablaVentas(), &motivo))
        << motivo.toStdString();
    for (const Version v : {Version::V20, Version::V21, Version::V30})
        EXPECT_TRUE(RegistroFijo::TablaValida(SoporteCITI::TablaCompras(v), &motivo))
            << motivo.toStdString();

    // The values look for the edges: a name longer than its 30 characters, a rate with a decimal,
    // a negative VAT and a range of numbers.
    SoporteCITI::RegistroVenta r;
    r.emision = QDate(2024, 4, 3);
    r.tipo = QStringLiteral("01");
    r.numero = QStringLiteral("000100000045");
    r.hasta = QStringLiteral("00000047");
    r.documento = QStringLiteral("80");
    r.cuit = QStringLiteral("30-71234567-1");
    r.nombre = QStringLiteral("Una razón social bastante más larga que treinta");
    r.total = 121.5;
    r.otros = 0.5;
    r.gravado = 100;
    r.alicuota = 10.5;
    r.iva = -21;
    r.exento = 7.25;
    r.alicuotas = 3;
    const auto venta = SoporteCITI::ArmoVenta(r, &motivo);
    ASSERT_TRUE(venta) << motivo.toStdString();
    // Positions counted from 0, which the run tests below use with mid(): total at 99, other
    // concepts at 114, taxed amount at 129, rate at 144, VAT at 148 and number of rates at 268.
    // Amounts are in cents on 15 digits, so 121.5 is 000000000012150. A minus sign takes the first
    // of the 15 places, and 10.5 is written 1050. The voucher number splits into point of sale
    // 0001 and a 20-digit number.
    const QString esperado =
        QStringLiteral("120240403") + QStringLiteral("01") + blancos(1) + QStringLiteral("0001") +
        QStringLiteral("00000000000000000045") + QStringLiteral("00000000000000000047") +
        QStringLiteral("80") + QStringLiteral("30712345671") +
        QStringLiteral("Una razón social bastante más ") + QStringLiteral("000000000012150") +
        QStringLiteral("000000000000050") + QStringLiteral("000000000010000") +
        QStringLiteral("1050") + QStringLiteral("-00000000002100") + ceros(15) +
        QStringLiteral("000000000000725") + ceros(60) + QStringLiteral("00") + blancos(3) +
        ceros(10) + QStringLiteral("3") + blancos(1) + ceros(30) + blancos(75) + ceros(23) +
        QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromLatin1(*venta), esperado);
    ASSERT_NO_FATAL_FAILURE(LeoPorSuTabla(SoporteCITI::TablaVentas(), *venta));

    SoporteCITI::RegistroCompra c;
    c.tipo = QStringLiteral("39");
    c.numero = QStringLiteral("000200000012");
    c.emision = QDate(2024, 4, 3);
    c.libro = QDate(2024, 5, 2);
    c.cuit = QStringLiteral("20-11111111-2");
    c.nombre = QStringLiteral("Proveedor con un nombre de más de veinticinco");
    c.iva = 1234.565;
    // The part shared by the layouts, 96 characters without the CR LF: ten digits of the CUIT, its
    // last digit, 25 characters of name, 12 digits of VAT in cents (1234.565 rounds to 123457) and
    // 48 characters of zeros and blanks.
    const QString cuerpo = QStringLiteral("2011111111") + QStringLiteral("2") +
                           QStringLiteral("Proveedor con un nombre d") +
                           QStringLiteral("000000123457") + ceros(11) + blancos(25) + ceros(12) +
                           QStringLiteral("\r\n");
    struct Caso
    {
        Version version;
        bool emision;
        QString esperado;
    };
    // Dates go as ddmmyyyy. With emision true the record carries the date of issue, 3 April; with
    // false the accounting date, 2 May. Version 3.0 keeps type and point of sale but widens the
    // number from 8 digits to 20. The lengths follow: 14 + 16 + 96 = 126, 14 + 8 + 96 = 118 and 26
    // + 8 + 96 = 130.
    const Caso casos[] = {
        // Version 2.0 writes both dates whatever the option.
        {Version::V20, false,
         QStringLiteral("39000200000012") + QStringLiteral("0304202402052024") + cuerpo},
        {Version::V21, true,
         QStringLiteral("39000200000012") + QStringLiteral("03042024") + cuerpo},
        {Version::V21, false,
         QStringLiteral("39000200000012") + QStringLiteral("02052024") + cuerpo},
        {Version::V30, true,
         QStringLiteral("390002") + ceros(12) + QStringLiteral("00000012") +
             QStringLiteral("03042024") + cuerpo}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(int(k.version));
        const auto compra = SoporteCITI::ArmoCompra(c, k.version, k.emision, &motivo);
        ASSERT_TRUE(compra) << motivo.toStdString();
        EXPECT_EQ(QString::fromLatin1(*compra), k.esperado);
        EXPECT_EQ(compra->size() - 2, SoporteCITI::LargoCompras(k.version));
        ASSERT_NO_FATAL_FAILURE(LeoPorSuTabla(SoporteCITI::TablaCompras(k.version), *compra));
    }

    // An amount that does not fit its field refuses the record rather than cut it.
    c.iva = 1e11;
    // The field has 12 digits, while 1e11 in cents needs 14.
    EXPECT_FALSE(SoporteCITI::ArmoCompra(c, Version::V30, true, &motivo));
}

TEST(SoporteCITIRegistros, TiposDeComprobanteDeCompras)
{
    // Code kind, letter and expected type. Letter M turns DP, FP and FN into 39 but leaves RF in
    // 04, so the letter cannot be resolved before the kind. FC and ND have no purchase type and
    // give an empty text.
    const char *casos[][3] = {{"DP", "M", "39"}, {"DP", "A", "02"}, {"NC", "B", "08"},
                              {"NC", "A", "03"}, {"RF", "M", "04"}, {"CP", "A", "42"},
                              {"FP", "M", "39"}, {"FF", "A", "01"}, {"FN", "M", "39"},
                              {"FN", "A", "01"}, {"FC", "A", ""},   {"ND", "A", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(SoporteCITI::TipoCompra(QLatin1String(c[0]), QLatin1String(c[1])),
                  QLatin1String(c[2]))
            << c[0] << c[1];
}

// Fixture for the sales runs: a company with its voucher codes, two tax codes, a regular customer
// and an occasional one, and an output file in a folder of its own. Tests add vouchers with
// venta(), run the generator over April 2024 and read the file with lineas(). The purchases and
// window fixtures below build on it.
class SoporteCITIEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.NombreEmpresa = QStringLiteral("La Empresa de Prueba S.A.");
        DatosGenerales.CuitNumero = QStringLiteral("30-99999999-7");
        // The folder is kept apart from the company's other files because some tests list its
        // contents to prove that nothing else was left there.
        m_carpeta = base->carpeta() + QStringLiteral("citi/");
        ASSERT_TRUE(QDir().mkpath(m_carpeta));
        m_ruta = m_carpeta + QStringLiteral("CITI.TXT");
        // Sales codes: kind, in the VAT sub-journal, sign; "FG" an invoice group (position
        // 40), "XX" out of the sub-journal.
        const char *codigos[][4] = {{"FC", "FC", "S", "+"},
                                    {"NC", "NC", "S", "-"},
                                    {"FG", "FC", "S", "+"},
                                    {"XX", "FC", "N", "+"}};
        for (const auto &c : codigos) {
            QString funcion = blancos(100);
            // Index 39 is position 40 of the text, counted from 1.
            if (QLatin1String(c[0]) == QLatin1String("FG"))
                funcion[39] = u'S';
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11,ALFA14) "
                               "VALUES (?,?,?,?,?,?)"),
                {QString(QStringLiteral("SI121") + QLatin1String(c[0])), funcion,
                 QLatin1String(c[1]), QLatin1String(c[2]), QLatin1String(c[3]), QString()}))
                << ConexionGestion->ErrDescription().toStdString();
        }
        // The condition code "01" sits at positions 16 and 17 of the tax code's text, after 15
        // blanks.
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI021CRI"), blancos(15) + QStringLiteral("01")));
        // SN exists but has blanks at positions 16 and 17. That is a different error from a tax
        // code with no row, and the failure cases test both.
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI021CSN"), blancos(5) + QStringLiteral("X")));
        // The occasional customer has neither CUIT nor document type, so its records have to take
        // name and number from the voucher.
        for (const char *c : {"('0000001','Cliente Uno','30-71234567-1','RI','80')",
                              "('9900001','Ocasionales','','RI','')"})
            ASSERT_NO_FATAL_FAILURE(ejecuto(
                QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,CODIGOCUIT) "
                               "VALUES ") +
                QLatin1String(c)));
    }
    // Writes a sales voucher and one rate row for each amount in tasas, at 21%. The voucher's
    // taxed amount and VAT are the sums of the rows, but total is whatever the caller says: {100,
    // 100, 100} goes with 363. An empty list leaves a voucher without rates.
    void venta(const char *interno, const char *codigo, const char *numero, const char *cliente,
               const QDate &emision, double total, std::initializer_list<double> tasas,
               const char *letra = "A", const char *razon = "", const char *cuit = "",
               const char *hastaFac = "", bool anulado = false)
    {
        double gravado = 0, iva = 0;
        int n = 0;
        for (const double t : tasas) {
            gravado += t;
            iva += t * 0.21;
            // Customer, internal number and code tie the row to its voucher. The rate's key is one
            // character counted from '1', so a tenth row gets the character after '9' and still
            // differs from the others. A taxed amount of 0 stands for an untaxed rate and puts 5
            // in the non-taxed column.
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                               "GRAVADOML,NOGRAVADOML,IVAML) VALUES (?,?,?,?,?,?,?,?)"),
                {QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
                 QString(QChar(u'1' + n)), 21.0, t, t == 0 ? 5.0 : 0.0, t * 0.21}))
                << ConexionGestion->ErrDescription().toStdString();
            ++n;
        }
        // An annulled voucher differs just in its annulment date, here the date of issue;
        // otherwise that column is null.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "NROREALCLI,FECEMISION,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,FISCAL,"
                           "HASTAFAC,RAZSOCIAL,CUIT,FECANULACION) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(letra), QLatin1String(cliente), emision, total,
             gravado, 0.0, iva, QStringLiteral("N"), QLatin1String(hastaFac), QLatin1String(razon),
             QLatin1String(cuit), anulado ? QVariant(emision) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    QStringList lineas() const
    {
        QFile f(m_ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no existe>")};
        // Empty pieces are kept, so a blank line in the middle of the file would show up in the
        // comparison. The last piece, what follows the final CR LF, is dropped: an empty file
        // gives an empty list, and a last record without its CR LF would be missing from the
        // result.
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    // Leaves a file of 34 bytes, as from an earlier run. It is long enough for the purchases run
    // to ask before replacing it, unlike the five bytes of "corto" in a later test.
    void archivoViejo()
    {
        QFile f(m_ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("registro de una corrida anterior\r\n");
    }
    QString m_carpeta, m_ruta;
    // Default date of the vouchers, inside the April period that the runs ask for.
    const QDate abril{2024, 4, 10};
};

TEST_P(SoporteCITIEnBase, VentasUnRegistroPorTasaConLosTotalesEnElUltimo)
{
    // Internal numbers and voucher numbers go in opposite order here, so a file that followed the
    // order of loading would fail the checks below.
    venta("1", "FC", "000100000002", "0000001", abril, 363, {100, 100, 100});
    venta("2", "FC", "000100000001", "0000001", abril, 121, {100});
    // Number 100 with HASTAFAC 150 makes the group a range. It is loaded third but dated the 9th,
    // so it has to come out first; letter B gives type 06.
    venta("3", "FG", "000100000100", "0000001", abril.addDays(-1), 60.5, {50}, "B", "", "", "150");
    venta("4", "FC", "000100000003", "9900001", abril.addDays(1), 121, {100}, "A",
          "Comprador Ocasional", "20-22222222-3");
    venta("5", "FC", "000100000004", "0000001", abril.addDays(1), 5, {0});
    // Left out: point of sale 8888, total 0, annulled, out of the sub-journal, another month.
    venta("6", "FC", "888800000001", "0000001", abril, 121, {100});
    // The total alone leaves this one out, since it does have a rate row.
    venta("7", "FC", "000100000005", "0000001", abril, 0, {100});
    venta("8", "FC", "000100000006", "0000001", abril, 121, {100}, "A", "", "", "", true);
    venta("9", "XX", "000100000007", "0000001", abril, 121, {100});
    venta("10", "FC", "000100000008", "0000001", QDate(2024, 5, 1), 121, {100});

    SoporteCITI::Resultado r;
    ASSERT_TRUE(SoporteCITI::GeneroVentas(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), {}, r));
    EXPECT_FALSE(r.cancelado);
    const QStringList l = lineas();
    // One record per rate: the group 1, invoice 1 one, invoice 2 three, the occasional customer
    // one and the untaxed invoice one.
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    EXPECT_EQ(r.registros, 7);
    for (const QString &linea : l)
        EXPECT_EQ(linea.size(), SoporteCITI::kLargoVentas);
    // The invoice group of the 9th first, as a day's global sale of its range.
    EXPECT_EQ(l[0].left(16), QStringLiteral("120240409") + QStringLiteral("06 0001"));
    // The 40 characters are the two 20-digit numbers of the range, from 100 to 150.
    EXPECT_EQ(l[0].mid(16, 40),
              ceros(17) + QStringLiteral("100") + ceros(17) + QStringLiteral("150"));
    // A global sale names no customer: document type 99, a number of zeros and a fixed text
    // instead of the name, though the voucher belongs to customer 0000001.
    EXPECT_EQ(l[0].mid(56, 43), QStringLiteral("99") + ceros(11) +
                                    QStringLiteral("VENTA GLOBAL DIARIA") + blancos(11));
    // Then by type and number on the 10th: 1, then 2 with its three rates.
    EXPECT_EQ(l[1].mid(28, 8), QStringLiteral("00000001"));
    EXPECT_EQ(l[1].mid(268, 1), QStringLiteral("1"));
    // Each of the three records carries its own 100.00 taxed, 21.00% and 21.00 of VAT. Total and
    // other concepts stay at zero until the last one, which has the 363.00, so adding up the
    // column counts the voucher once.
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].mid(28, 8), QStringLiteral("00000002"));
        EXPECT_EQ(l[i].mid(268, 1), QStringLiteral("3"));
        EXPECT_EQ(l[i].mid(129, 34), QStringLiteral("000000000010000") + QStringLiteral("2100") +
                                         QStringLiteral("000000000002100"));
        EXPECT_EQ(l[i].mid(99, 30),
                  i == 4 ? QStringLiteral("000000000036300") + ceros(15) : ceros(30));
    }
    // The occasional customer with the name and number the voucher keeps.
    EXPECT_EQ(l[5].mid(58, 41), QStringLiteral("20222222223Comprador Ocasional") + blancos(11));
    // Only an untaxed rate: a rate of 0, and the rest of the total as other concepts.
    EXPECT_EQ(l[6].mid(99, 15), QStringLiteral("000000000000500"));
    // Total 5.00 less nothing taxed and no VAT leaves 5.00 in other concepts.
    EXPECT_EQ(l[6].mid(114, 15), QStringLiteral("000000000000500"));
    EXPECT_EQ(l[6].mid(144, 4), QStringLiteral("0000"));

    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("CITI.TXT"));
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
              QStringLiteral("C.I.T.I. Ventas (C.I.T.I. Ventas V1.0 R2)"));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 7);
    // The voucher of the code outside the sub-journal is told beside the count.
    EXPECT_EQ(r.resumen.Archivos()[0].omitidos, 1);
    EXPECT_TRUE(dialogos.mostrados().empty());
}

// What a VAT file leaves out for its code not being in the VAT book is counted by the run's
// own selection: its period, its letters and kinds, annulled vouchers or not.
TEST_P(SoporteCITIEnBase, LoQueElLibroDejaFueraSeCuentaPorLaSeleccionDeLaCorrida)
{
    // Outside the sub-journal ("XX", of kind FC and sign "+"): two of the period, one annulled,
    // one of point of sale 8888, one of letter B, one without amounts, one of another month;
    // and one inside it.
    venta("1", "XX", "000100000001", "0000001", abril, 121, {100});
    // Loaded five days later than the first, still within the period.
    venta("2", "XX", "000100000002", "0000001", abril.addDays(5), 121, {100});
    venta("3", "XX", "000100000003", "0000001", abril, 121, {100}, "A", "", "", "", true);
    venta("4", "XX", "888800000001", "0000001", abril, 121, {100});
    venta("5", "XX", "000100000004", "0000001", abril, 121, {100}, "B");
    venta("6", "XX", "000100000005", "0000001", abril, 0, {});
    venta("7", "XX", "000100000006", "0000001", QDate(2024, 5, 2), 121, {100});
    venta("8", "FC", "000100000007", "0000001", abril, 121, {100});
    // The base selection has just the period. Letters, kinds and branches left empty do not
    // filter, and annulled vouchers are out by default.
    FueraDelLibroIva::Seleccion s;
    s.desde = QDate(2024, 4, 1);
    s.hasta = QDate(2024, 4, 30);
    struct Caso
    {
        const char *nombre;
        std::function<void(FueraDelLibroIva::Seleccion &)> cambio;
        qint32 omitidos;
    };
    // The base count of 3 is vouchers 1, 2 and 5. Number 3 is annulled, 4 has point of sale 8888,
    // 6 has no amounts, 7 is of May and 8 is in the book. Asking for annulled ones adds 3; letter
    // A removes 5, which is B. "XX" is of kind FC, so credit notes give 0.
    const Caso casos[] = {
        {"the period's, not annulled", [](FueraDelLibroIva::Seleccion &) {}, 3},
        {"annulled too", [](FueraDelLibroIva::Seleccion &x) { x.anulados = true; }, 4},
        {"letter A only", [](FueraDelLibroIva::Seleccion &x) { x.letras = {u"A"_s}; }, 2},
        {"credit notes only", [](FueraDelLibroIva::Seleccion &x) { x.clases = {u"NC"_s}; }, 0},
        {"branch 0002 only", [](FueraDelLibroIva::Seleccion &x) { x.sucursales = {u"0002"_s}; }, 0},
        {"May", [](FueraDelLibroIva::Seleccion &x) { x.desde = x.hasta = QDate(2024, 5, 2); }, 1}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Works on a copy, so that one case's change does not reach the next.
        FueraDelLibroIva::Seleccion x = s;
        k.cambio(x);
        EXPECT_EQ(FueraDelLibroIva::Cuento(x), k.omitidos);
    }
    // The supplier side has none.
    s.lado = FueraDelLibroIva::Lado::Proveedores;
    EXPECT_EQ(FueraDelLibroIva::Cuento(s), 0);
    // With nothing left out there is no text to show, instead of a sentence with a zero.
    EXPECT_EQ(FueraDelLibroIva::Observacion(0), QString());
    EXPECT_EQ(FueraDelLibroIva::Observacion(3),
              u"3 comprobantes del período no incluidos: su código no está en el Subdiario de "
              u"I.V.A."_s);
}

TEST_P(SoporteCITIEnBase, VentasSinAlicuotasSeInformanYUnPeriodoVacioDaUnArchivoVacio)
{
    SoporteCITI::Resultado r;
    // A period without vouchers is a good run: it returns true, creates the file with no records
    // and still enters it in the summary.
    ASSERT_TRUE(SoporteCITI::GeneroVentas(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), {}, r));
    EXPECT_EQ(r.registros, 0);
    EXPECT_TRUE(QFile::exists(m_ruta));
    EXPECT_TRUE(lineas().isEmpty());
    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 0);

    venta("1", "FC", "000100000001", "0000001", abril, 121, {100});
    // This voucher has a total but no rate rows. It gets no record, yet the run goes on, names it
    // in sinAlicuotas and tells it in one message at the end.
    venta("2", "FC", "000100000002", "0000001", abril, 121, {});
    QStringList procesos;
    ASSERT_TRUE(
        SoporteCITI::GeneroVentas(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), {}, r,
                                  [&procesos](const QString &texto) { procesos.append(texto); }));
    // Two stages are announced first and then the vouchers by letter, point of sale and number.
    // The one without rates is announced too, because it is processed before being left out.
    EXPECT_EQ(procesos, (QStringList{QStringLiteral("Generando Vector Interno"),
                                     QStringLiteral("Generando Soporte"),
                                     QStringLiteral("Procesando A 0001-00000001"),
                                     QStringLiteral("Procesando A 0001-00000002")}));
    EXPECT_EQ(r.registros, 1);
    EXPECT_EQ(r.sinAlicuotas, QStringList{QStringLiteral("A 0001-00000002")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("Comprobantes sin alícuotas no informados: A 0001-00000002"));
}

TEST_P(SoporteCITIEnBase, LaInstalacionZELMDejaFueraLosCodigosLFYLP)
{
    // Both codes are in the sub-journal with kind FC, like the ordinary invoice, so what makes the
    // difference below is the value of NMOD.
    for (const char *c : {"LF", "LP"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11) VALUES "
                           "(?,?,'FC','S','+')"),
            {QString(QStringLiteral("SI121") + QLatin1String(c)), blancos(100)}))
            << ConexionGestion->ErrDescription().toStdString();
    venta("1", "LF", "000100000001", "0000001", abril, 121, {100});
    venta("2", "LP", "000100000002", "0000001", abril, 121, {100});
    venta("3", "FC", "000100000003", "0000001", abril, 121, {100});
    for (const char *instalacion : {"", "ZELM"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QLatin1String(instalacion);
        SoporteCITI::Resultado r;
        ASSERT_TRUE(
            SoporteCITI::GeneroVentas(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), {}, r));
        // An empty installation name starts with the terminating zero, which counts as false: 3
        // records there, and 1 with "ZELM".
        EXPECT_EQ(r.registros, *instalacion ? 1 : 3);
    }
}

TEST_P(SoporteCITIEnBase, UnArchivoQueNoSePuedeAbrirNoCorreNiResume)
{
    // The folder does not exist, so the file cannot be created. Sales and purchases each return
    // false, show one message with the path and leave the summary empty.
    const QString ruta = m_carpeta + QStringLiteral("no/existe/CITI.TXT");
    SoporteCITI::Resultado r;
    EXPECT_FALSE(SoporteCITI::GeneroVentas(ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), {}, r));
    EXPECT_FALSE(
        SoporteCITI::GeneroCompras(ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), {}, {}, r));
    EXPECT_TRUE(r.resumen.Archivos().empty());
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    for (const auto &m : dialogos.mostrados())
        EXPECT_TRUE(m.texto.contains(ruta)) << m.texto.toStdString();
}

TEST_P(SoporteCITIEnBase, VentasUnErrorOUnaCancelacionDejanElArchivoAnterior)
{
    // A way for the run to stop halfway: prepara loads the data that causes it, cancelo is the
    // question put to the user during the run, and mensaje is the text expected when it is an
    // error.
    struct Caso
    {
        const char *nombre;
        std::function<void()> prepara;
        std::function<bool()> cancelo;
        QString mensaje; // empty: cancelled
    };
    // Nine rates is the most a voucher may have, so ten stop the run. XX has no tax code row,
    // while SN has one without its condition. In the last case the counter answers no three times
    // and yes from the fourth on, so the stop comes after the run has begun.
    const Caso casos[] = {
        {"ten rates",
         [this] {
             venta("1", "FC", "000100000001", "0000001", abril, 1210,
                   {100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
         },
         {},
         QStringLiteral("El comprobante A 0001-00000001 tiene más de 9 alícuotas.\n\nSe cancelará "
                        "el proceso.")},
        {"missing tax code",
         [this] {
             venta("1", "FC", "000100000001", "0000001", abril, 121, {100});
             ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='XX'"));
         },
         {},
         QStringLiteral("Código de impuestos XX del cliente 0000001 Inexistente.\n\nSe cancelará "
                        "el proceso.")},
        {"tax code without its condition",
         [this] {
             venta("1", "FC", "000100000001", "0000001", abril, 121, {100});
             ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='SN'"));
         },
         {},
         QStringLiteral("Tipo de Responsable ante la AFIP erróneo para el código de impuestos "
                        "SN.\n\nSe cancelará el proceso.")},
        {"cancelled on the second voucher",
         [this] {
             venta("1", "FC", "000100000001", "0000001", abril, 121, {100});
             venta("2", "FC", "000100000002", "0000001", abril, 121, {100});
         },
         [n = 0]() mutable { return ++n > 3; },
         {}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases reuse the same internal numbers and two of them change the customer's tax
        // code, so vouchers, rates and tax code go back to the start each time.
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM CTACLITASAS"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='RI'"));
        ASSERT_NO_FATAL_FAILURE(archivoViejo());
        c.prepara();
        // Forgets earlier messages just before the run, so the count below belongs to this case
        // alone.
        dialogos.olvido();
        SoporteCITI::Resultado r;
        // The result separates the two endings: true with r.cancelado for a cancellation, false
        // for an error. Either way the summary stays empty.
        EXPECT_EQ(
            SoporteCITI::GeneroVentas(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), c.cancelo, r),
            c.mensaje.isEmpty());
        EXPECT_EQ(r.cancelado, c.mensaje.isEmpty());
        EXPECT_TRUE(r.resumen.Archivos().empty());
        EXPECT_EQ(lineas(), QStringList{QStringLiteral("registro de una corrida anterior")});
        // The old file is the one thing in the folder, so the interrupted run has left no partial
        // or temporary file behind.
        EXPECT_EQ(QDir(m_carpeta).entryList(QDir::Files), QStringList{QStringLiteral("CITI.TXT")});
        if (!c.mensaje.isEmpty()) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().front().texto, c.mensaje);
        }
    }
}

// Adds the purchases side to the sales fixture: purchase codes, one supplier, and vouchers chosen
// so that each option of the run brings in or drops a particular one.
class SoporteCITIComprasEnBase : public SoporteCITIEnBase
{
protected:
    void SetUp() override
    {
        SoporteCITIEnBase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Purchase codes: kind at 16, in the VAT sub-journal at 26.
        for (const char *c : {"FP", "NC", "CP", "ND"}) {
            // Indexes 15 and 25 are positions 16 and 26 counted from 1. ND is the code marked as
            // outside the sub-journal.
            QString funcion = blancos(100);
            funcion.replace(15, 2, QLatin1String(c));
            funcion[25] = QLatin1String(c) == QLatin1String("ND") ? u'N' : u'S';
            // Sales and purchase codes share the SI121 keys, and the base fixture has already
            // loaded an NC. Its row goes first, and the new one carries its data in the text
            // instead of the sales columns.
            ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121") + QLatin1String(c) +
                    QLatin1Char('\''));
            ASSERT_NO_FATAL_FAILURE(
                filaTablas(QStringLiteral("SI121") + QLatin1String(c), funcion));
        }
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('0000010','Proveedor Diez','20-11111111-2')"));
        // From the customers' side a purchases file takes credit notes: this NC of letter B comes
        // out as type 08, and the invoice after it does not come out.
        venta("1", "NC", "000100000009", "0000001", abril, 121, {100}, "B");
        venta("2", "FC", "000100000010", "0000001", abril, 121, {100});
        // Five purchases, one condition each. The first is always wanted when suppliers are, the
        // CP needs the suppliers' notes option, and the M invoice without VAT needs the VAT 0
        // option. The fourth is issued in April but accounted on 1 May, so it is out: the period
        // goes by accounting date. The fifth is out for its code.
        compra("1", "FP", "000300000001", "A", abril.addDays(-5), abril, 121, 21);
        compra("2", "CP", "000300000002", "A", abril, abril, 60.5, 10.5);
        compra("3", "FP", "000300000003", "M", abril, abril.addDays(2), 100, 0);
        compra("4", "FP", "000300000004", "A", abril, QDate(2024, 5, 1), 121, 21);
        compra("5", "ND", "000300000005", "A", abril, abril, 121, 21);
    }
    // Every purchase is from supplier 0000010, and its VAT goes whole into the first rate's
    // column.
    void compra(const char *interno, const char *codigo, const char *numero, const char *letra,
                const QDate &emision, const QDate &contable, double total, double iva)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECEMISION,FECCONTAB,TOTALML,IVAT1ML) VALUES (?,?,?,?,?,?,?,?,?)"),
            {QStringLiteral("0000010"), QLatin1String(interno), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(letra), emision, contable, total, iva}))
            << ConexionGestion->ErrDescription().toStdString();
    }
};

TEST_P(SoporteCITIComprasEnBase, LasNotasDeClientesYLuegoLosProveedoresSegunLasOpciones)
{
    // The company's CUIT split as in the record, ten digits and the last one, then its name, which
    // fills the 25 places exactly. With the 8 digits of the date before them these are the 44
    // characters compared below.
    const QString empresa = QStringLiteral("3099999999") + QStringLiteral("7") +
                            QStringLiteral("La Empresa de Prueba S.A.");
    struct Caso
    {
        const char *nombre;
        SoporteCITI::OpcionesCompras opciones;
        QStringList lineas; // type and number of each record
    };
    // Default options: customers and suppliers in, suppliers' notes and VAT 0 out, date of issue.
    // The variants copy them and change one thing, except the last, which starts from suppliers
    // only and drops those too.
    SoporteCITI::OpcionesCompras ambos;
    SoporteCITI::OpcionesCompras conNotas = ambos;
    conNotas.notasProveedores = true;
    SoporteCITI::OpcionesCompras conCero = ambos;
    conCero.ivaCero = true;
    SoporteCITI::OpcionesCompras soloProveedores = ambos;
    soloProveedores.clientes = false;
    SoporteCITI::OpcionesCompras ninguno = soloProveedores;
    ninguno.proveedores = false;
    // The customers' notes come before the suppliers' vouchers in the file. With neither side the
    // run still succeeds and writes an empty file.
    const Caso casos[] = {
        {"both sides", ambos, {QStringLiteral("08000100000009"), QStringLiteral("01000300000001")}},
        {"with the suppliers' notes",
         conNotas,
         {QStringLiteral("08000100000009"), QStringLiteral("01000300000001"),
          QStringLiteral("42000300000002")}},
        {"with VAT 0",
         conCero,
         {QStringLiteral("08000100000009"), QStringLiteral("01000300000001"),
          QStringLiteral("39000300000003")}},
        {"suppliers only", soloProveedores, {QStringLiteral("01000300000001")}},
        {"neither", ninguno, {}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this, the file of the previous case would bring up the question about replacing
        // it, and the check at the end expects no dialogs.
        QFile::remove(m_ruta);
        SoporteCITI::OpcionesCompras o = c.opciones;
        o.version = Version::V21;
        SoporteCITI::Resultado r;
        ASSERT_TRUE(
            SoporteCITI::GeneroCompras(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), o, {}, r));
        const QStringList l = lineas();
        QStringList tipos;
        for (const QString &linea : l) {
            EXPECT_EQ(linea.size(), 118);
            // Two digits of type and twelve of voucher number, which is enough to tell the records
            // apart.
            tipos.append(linea.left(14));
        }
        EXPECT_EQ(tipos, c.lineas);
        EXPECT_EQ(r.registros, c.lineas.size());
        ASSERT_EQ(r.resumen.Archivos().size(), 1u);
        // The program named in the summary does not follow the record layout: it says V3.0 with
        // the version 2.1 asked for here.
        EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
                  QStringLiteral("C.I.T.I. Compras (C.I.T.I. Compras V3.0)"));
        EXPECT_EQ(r.resumen.Archivos()[0].registros, c.lineas.size());
        if (c.opciones.clientes) {
            // The customer's credit note names the company; the supplier's invoice, its date
            // of issue.
            EXPECT_EQ(l[0].mid(14, 44), QStringLiteral("10042024") + empresa);
            EXPECT_EQ(l[1].mid(14, 8), QStringLiteral("05042024"));
        }
    }
    EXPECT_TRUE(dialogos.mostrados().empty());
}

TEST_P(SoporteCITIComprasEnBase, UnArchivoExistenteSeReemplazaOSeLeAgregaSegunLaRespuesta)
{
    SoporteCITI::OpcionesCompras o;
    // With suppliers alone and the other options at their defaults, the run has a single record,
    // so what was in the file before is easy to tell from what was added.
    o.clientes = false;
    o.version = Version::V21;
    // A file of a few bytes is replaced without a question.
    {
        QFile f(m_ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("corto");
    }
    SoporteCITI::Resultado r;
    ASSERT_TRUE(
        SoporteCITI::GeneroCompras(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), o, {}, r));
    EXPECT_TRUE(dialogos.mostrados().empty());
    ASSERT_EQ(lineas().size(), 1);

    // The question is whether to delete the file, so No means append: the old line stays first and
    // the new record follows it. Yes leaves the new record alone.
    for (const auto respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        ASSERT_NO_FATAL_FAILURE(archivoViejo());
        dialogos.olvido();
        // The answer is set before the run, which asks for it halfway through the call.
        dialogos.respondo(respuesta);
        ASSERT_TRUE(
            SoporteCITI::GeneroCompras(m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), o, {}, r));
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().front().texto,
                  QStringLiteral("El Archivo ") + m_ruta +
                      QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?."));
        const QStringList l = lineas();
        const bool agregado = respuesta == Dialogos::Respuesta::No;
        ASSERT_EQ(l.size(), agregado ? 2 : 1);
        if (agregado)
            EXPECT_EQ(l[0], QStringLiteral("registro de una corrida anterior"));
        EXPECT_EQ(l.last().left(14), QStringLiteral("01000300000001"));
        EXPECT_EQ(r.registros, 1) << "the summary counts this run's records only";
    }

    // A cancel while appending keeps the old file as it was.
    ASSERT_NO_FATAL_FAILURE(archivoViejo());
    dialogos.respondo(Dialogos::Respuesta::No);
    // The stop is answered yes from the first time it is asked. The run returns true as a
    // cancellation, and the file it was to append to keeps its single old line.
    EXPECT_TRUE(SoporteCITI::GeneroCompras(
        m_ruta, QDate(2024, 4, 1), QDate(2024, 4, 30), o, [] { return true; }, r));
    EXPECT_TRUE(r.cancelado);
    EXPECT_TRUE(r.resumen.Archivos().empty());
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("registro de una corrida anterior")});
}

// The two windows over the same data, with the summary captured as the window hands it over.
class VentanasCITIEnBase : public SoporteCITIComprasEnBase
{
protected:
    void SetUp() override
    {
        SoporteCITIComprasEnBase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The windows propose their output file in this directory, so it has to be set before any
        // of them is built.
        DirectorioEmpresaActual = m_carpeta;
        // Takes the place of the summary window. When a run opens it by name, it notes the
        // parameters the caller left in the shared arrays: text 1 the file, text 51 its
        // description and integer 1 the number of records.
        Ventanas::Registro(
            QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) -> QWidget * {
                m_resumen << RutinasGenerales::ParametrosTexto[1] + QLatin1Char('|') +
                                 RutinasGenerales::ParametrosTexto[51] + QLatin1Char('|') +
                                 QString::number(RutinasGenerales::ParametrosEntero[1]);
                auto *d = new QDialog(padre);
                // The dialog accepts itself as soon as its event loop starts; otherwise it would
                // wait for a user and hold up the test.
                QTimer::singleShot(0, d, &QDialog::accept);
                return d;
            });
    }
    // These are globals that outlive the test. The registered function also captures this fixture,
    // so it has to be withdrawn before the fixture is destroyed.
    void TearDown() override
    {
        Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
        DirectorioEmpresaActual.clear();
        ParametroFormulario.clear();
        SoporteCITIComprasEnBase::TearDown();
    }
    // Sets the period of April in the window. Within this fixture the name hides the date member
    // called abril of the base.
    static void abril(VentanaCITI &v)
    {
        v.TXTDesdeFecha()->setValor(QDate(2024, 4, 1));
        v.TXTHastaFecha()->setValor(QDate(2024, 4, 30));
    }
    QStringList m_resumen;
};

TEST_P(VentanasCITIEnBase, VentasPropuestasControlesYCorrida)
{
    FRMCITIVentas v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("C.I.T.I. Ventas - R.G.1672/2004 Versión 1.0"));
    // The window proposes the whole month before today's, so the expected dates are worked out
    // from the current date and not written down.
    const QDate anterior = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(v.TXTDesdeFecha()->Valor(), QDate(anterior.year(), anterior.month(), 1));
    EXPECT_EQ(v.TXTHastaFecha()->Valor(),
              QDate(anterior.year(), anterior.month(), anterior.daysInMonth()));
    EXPECT_EQ(v.TXTArchivo()->text(), m_carpeta + QStringLiteral("CITIVTA.TXT"));

    // Reversed dates and an empty name start nothing.
    v.TXTDesdeFecha()->setValor(QDate(2024, 4, 30));
    // The end date comes before the start date: the window says so and does not run.
    v.TXTHastaFecha()->setValor(QDate(2024, 4, 1));
    v.CMDAceptar()->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("La Fecha Hasta es Menor a la Desde.")});
    abril(v);
    // A name of blanks counts as empty. The folder and the summary are checked after both
    // attempts, to see that neither one started a run.
    v.TXTArchivo()->setText(QStringLiteral("   "));
    v.CMDAceptar()->click();
    EXPECT_TRUE(QDir(m_carpeta).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_resumen.isEmpty());

    v.TXTArchivo()->setText(m_ruta);
    // One record is expected, from the FC invoice and its one rate. The NC is not in the sales
    // file here, since the purchases fixture rewrote its code without the sales columns.
    v.CMDAceptar()->click();
    EXPECT_EQ(m_resumen,
              QStringList{QStringLiteral("CITI.TXT|C.I.T.I. Ventas (C.I.T.I. Ventas V1.0 R2)|1")});
    EXPECT_EQ(lineas().size(), 1);
    // The window keeps the path of the run in parameter 00145.
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00145")), m_ruta);
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    EXPECT_TRUE(v.LBLProceso()->text().isEmpty());

    // "&Cancelar" during the run asks, and Yes stops it: no new file and no summary.
    QFile::remove(m_ruta);
    m_resumen.clear();
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The click on cancel is queued before the run starts, because the click on accept does not
    // return until the run is over. It gets delivered when the run attends to events, and the
    // answer Yes has to be ready by then.
    QTimer::singleShot(0, v.CMDCancelar(), &QPushButton::click);
    v.CMDAceptar()->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Está seguro que desea cancelar el Proceso ?")});
    EXPECT_FALSE(QFile::exists(m_ruta));
    EXPECT_TRUE(m_resumen.isEmpty());
    EXPECT_TRUE(v.CMDAceptar()->isEnabled()) << "a stopped run gives the window back";
}

TEST_P(VentanasCITIEnBase, ComprasSegunElMenuYSusOpciones)
{
    struct Caso
    {
        const char *lado, *parametro;
    };
    // The menu's parameter picks the side, and the side picks where the path is saved: 00135 for
    // "C" and 00136 for "V". An empty parameter is taken as "V".
    for (const Caso c : {Caso{"C", "00135"}, Caso{"V", "00136"}, Caso{"", "00136"}}) {
        SCOPED_TRACE(c.lado);
        // Both the side and the saved path are read while the window is being built, so they are
        // set first.
        ParametroFormulario = QLatin1String(c.lado);
        RutinasGenerales::GraboParametro(QLatin1String(c.parametro),
                                         m_carpeta + QStringLiteral("guardado.txt"));
        FRMCITI v;
        EXPECT_EQ(v.Lado(), *c.lado ? QLatin1String(c.lado) : QLatin1String("V"));
        EXPECT_EQ(v.TXTArchivo()->text(), m_carpeta + QStringLiteral("guardado.txt"));
        // Clears the saved path, since the window built after the loop has to fall back on its
        // default name, CITI.TXT.
        RutinasGenerales::GraboParametro(QLatin1String(c.parametro), QString());
    }

    ParametroFormulario = QStringLiteral("C");
    FRMCITI v;
    EXPECT_EQ(v.TXTArchivo()->text(), m_carpeta + QStringLiteral("CITI.TXT"));
    EXPECT_EQ(v.COMVersion()->currentText(), QStringLiteral("Versión 3.0 y 4.0"));
    EXPECT_TRUE(v.CHKCli()->isChecked());
    EXPECT_TRUE(v.CHKPro()->isChecked());
    // The suppliers' notes depend on the suppliers being included, so their box follows this one
    // both ways.
    v.CHKPro()->setChecked(false);
    EXPECT_FALSE(v.CHKCP()->isEnabled());
    v.CHKPro()->setChecked(true);
    EXPECT_TRUE(v.CHKCP()->isEnabled());
    // Item 0 is version 2.0, whose record carries both dates, so there is no date to choose. Item
    // 1, version 2.1, has room for one and enables the choice again.
    v.COMVersion()->setCurrentIndex(0);
    EXPECT_FALSE(v.OPTFechaContable()->isEnabled());
    v.COMVersion()->setCurrentIndex(1);
    EXPECT_TRUE(v.OPTFechaContable()->isEnabled());

    // Version 2.1 by accounting date, with the suppliers' notes.
    abril(v);
    // The first purchase is issued on 5 April and accounted on the 10th, so the 10042024 expected
    // below proves that the option reached the record.
    v.OPTFechaContable()->setChecked(true);
    v.CHKCP()->setChecked(true);
    v.CMDAceptar()->click();
    const QStringList l = lineas();
    // The customer's credit note, the supplier's invoice and, because of the notes option, the CP
    // voucher. The M invoice stays out as its VAT is 0.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].left(22), QStringLiteral("01000300000001") + QStringLiteral("10042024"));
    EXPECT_EQ(l[2].left(14), QStringLiteral("42000300000002"));
    EXPECT_EQ(m_resumen,
              QStringList{QStringLiteral("CITI.TXT|C.I.T.I. Compras (C.I.T.I. Compras V3.0)|3")});
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00135")), m_ruta);
}

// Each fixture needs its own line, because a derived fixture is a suite apart and does not take
// over the engines of its base.
TMOX_MOTORES_DE_PRUEBA(SoporteCITIEnBase);
TMOX_MOTORES_DE_PRUEBA(SoporteCITIComprasEnBase);
TMOX_MOTORES_DE_PRUEBA(VentanasCITIEnBase);

} // namespace
