// The tax authority's payments file: its record against one written by hand, and the runs of a
// period on each engine: one means of payment for several vouchers, several for one, several for
// several (left out and listed), a third party's cheque, the code lists that must exist, and a
// cancelled run.

#include "Conexiones.h"
#include "CorridaDeArchivos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMRG1547.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "RellenoDePrueba.h"
#include "RutinasBaseDatos.h"
#include "SoporteRG1547.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A record of the file as the layout lays it out, field by field.
QString registro(const char *fecha, const char *medio, const char *descripcion,
                 const char *librador, const char *importe, const char *banco,
                 const char *condicion, const char *proveedor, const char *nombre, const char *tipo,
                 const char *numero, const char *comprobantes)
{
    // leftJustified pads the description and the name with blanks to 30 but does not cut a longer
    // text, so callers pass them already cut; the other fields have to come at their full width.
    // That adds up to 8+2+30+11+15+11+2+11+30+2+12+15 and the 3 of PES, the 152 characters of the
    // record without its line end.
    return QLatin1String(fecha) + QLatin1String(medio) +
           QString::fromLatin1(descripcion).leftJustified(30) + QLatin1String(librador) +
           QLatin1String(importe) + QLatin1String(banco) + QLatin1String(condicion) +
           QLatin1String(proveedor) + QString::fromLatin1(nombre).leftJustified(30) +
           QLatin1String(tipo) + QLatin1String(numero) + QLatin1String(comprobantes) +
           QStringLiteral("PES");
}

// Builds one record from values that each need some change on their way to the file, then compares
// it with the hand-written line and reads it back through the table.
TEST(SoporteRG1547Registro, CientoCincuentaYDosCaracteres)
{
    QString motivo;
    // The table itself is checked first, since a bad layout would make the comparison below
    // meaningless; motivo brings back the reason.
    ASSERT_TRUE(RegistroFijo::TablaValida(SoporteRG1547::Tabla(), &motivo)) << motivo.toStdString();
    SoporteRG1547::Registro r;
    r.fecha = QDate(2024, 4, 5);
    r.medio = QStringLiteral("06");
    // Longer than its field: the expected line keeps the first 30 characters and ends in "una
    // des".
    r.descripcion = QStringLiteral("Cheque de Terceros con una descripción larga");
    r.librador = QStringLiteral("20-12345678-3");
    // Amounts go out in cents without a decimal point, the half cent rounded up: 1234.565 becomes
    // 000000000123457.
    r.importe = 1234.565;
    // A bank with no CUIT is written as eleven zeros, not as blanks.
    r.banco.clear();
    r.condicion = QStringLiteral("02");
    r.proveedor = QStringLiteral("30-71111111-1");
    r.nombre = QStringLiteral("Proveedor Uno");
    r.tipoComprobante = QStringLiteral("01");
    // The dash is dropped and the digits are filled with zeros on the left, so 1-501 gives
    // 000000001501; the two parts are not padded separately.
    r.numero = QStringLiteral("1-501");
    // The minus sign takes the first of the 15 positions, and the 500 cents are filled with zeros
    // behind it.
    r.importeComprobantes = -5;
    const auto bytes = SoporteRG1547::ArmoRegistro(r, &motivo);
    ASSERT_TRUE(bytes) << motivo.toStdString();
    EXPECT_EQ(QString::fromLatin1(*bytes),
              registro("05042024", "06", "Cheque de Terceros con una des", "20123456783",
                       "000000000123457", "00000000000", "02", "30711111111", "Proveedor Uno", "01",
                       "000000001501", "-00000000000500") +
                  QStringLiteral("\r\n"));
    // The bytes are passed with their line end, as the fixture's reader does with the lines of a
    // real file.
    ASSERT_NO_FATAL_FAILURE(LeoPorSuTabla(SoporteRG1547::Tabla(), *bytes));
}

// Holds the request for April 2024 and the rows the runs need. The tables start without codes: a
// test calls datos() for the whole set, or adds single code rows itself to see what a run refuses.
class SoporteRG1547EnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before going on without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Country and decimals are global data, set here so that each test of the fixture starts
        // from the same values.
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        ASSERT_TRUE(m_carpeta.isValid());
        m_p.desde = QDate(2024, 4, 1);
        m_p.hasta = QDate(2024, 4, 30);
        // QTemporaryDir gives its path without a final slash; the request carries the folder with
        // one.
        m_p.carpeta = m_carpeta.path() + u'/';
    }

    // Code lists keyed by a prefix and the code: SI341 for the means of payment, SI121 for the
    // vouchers. Field 51 gives the means in the file, where "1" comes out as 01 and "6" as 06, and
    // field 29 the type of the voucher.
    void codigos()
    {
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI341CH"),
                                           funcionTablas({{1, "Cheque Propio"}, {51, "1"}})));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI341CT"),
                                           funcionTablas({{1, "Cheque Terceros"}, {51, "6"}})));
        // Cash is no means of payment of the file.
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI341EF"), funcionTablas({{1, "Efectivo"}})));
        ASSERT_NO_FATAL_FAILURE(
            filaTablas(QStringLiteral("SI121FP"),
                       funcionTablas({{1, "Factura Proveed"}, {16, "FP"}, {29, "01"}})));
        ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI121OP"),
                                           funcionTablas({{1, "Orden de Pago"}, {16, "OP"}})));
    }

    // Five payment orders whose lines share a number. The D lines are the vouchers paid and the H
    // lines the means that paid them; a run pairs the two sides within each order. The first,
    // second and fourth orders give 2, 3 and 1 records, the six the tests expect.
    void datos()
    {
        ASSERT_NO_FATAL_FAILURE(codigos());
        // The key ends in 007, the bank given on the cheque lines below, and its CUIT is the one
        // expected in their records, without dashes.
        ASSERT_NO_FATAL_FAILURE(filaTablas(
            QStringLiteral("SI351007"), funcionTablas({{1, "Banco Uno"}, {65, "30-50000000-1"}})));
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                                   "('0000001','Proveedor Uno','30-71111111-1'),"
                                   "('0000002','Proveedor Dos','30-72222222-2')")));
        // Ties the internal number on the payment line to the voucher's real one: 00000101 is
        // written as 000100000501. Internal number 103 is left without a row on purpose of the
        // second order, whose records carry twelve zeros instead.
        ASSERT_NO_FATAL_FAILURE(ejecuto(QStringLiteral(
            "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,FISCAL) VALUES "
            "('0000001','000000000101','FP','000100000501','A',''),"
            "('0000001','000000000102','FP','000100000502','A','')")));
        const QDate d5(2024, 4, 5), d6(2024, 4, 6), d7(2024, 4, 7), d8(2024, 4, 8);
        // One cheque for two invoices.
        linea({d5, "00000001", "0001", "D", "FP", "0000", "00000101", "0000001", 600});
        linea({d5, "00000001", "0002", "D", "FP", "0000", "00000102", "0000001", 400});
        // The A1 is added to the description, giving "Cheque Propio A1". Falling due on the day of
        // the payment counts as condition 01.
        linea({d5, "00000001", "0003", "H", "CH", "0001", "00000077", "", 1000, "007", "A1", d5});
        // Three cheques, one of them due later, for an invoice not in the account.
        linea({d6, "00000002", "0001", "D", "FP", "0000", "00000103", "0000002", 600});
        // No due date is given, so the column is null and the condition is 01, the same as for a
        // cheque due on the day.
        linea({d6, "00000002", "0002", "H", "CH", "0001", "00000078", "", 100, "007"});
        // Due on the 20th for a payment of the 6th, so this cheque alone of the three gets
        // condition 02. Each record keeps its own cheque's amount, here 200, beside the 600 of the
        // invoice.
        linea({d6, "00000002", "0003", "H", "CH", "0001", "00000079", "", 200, "007", "",
               QDate(2024, 4, 20)});
        linea({d6, "00000002", "0004", "H", "CH", "0001", "00000080", "", 300, "007"});
        // Two and two: left out.
        linea({d7, "00000003", "0001", "D", "FP", "0000", "00000101", "0000001", 100});
        linea({d7, "00000003", "0002", "D", "FP", "0000", "00000102", "0000001", 100});
        linea({d7, "00000003", "0003", "H", "CH", "0001", "00000081", "", 100, "007"});
        linea({d7, "00000003", "0004", "H", "CH", "0001", "00000082", "", 100, "007"});
        // A third party's cheque due after its own date; and cash, no means of the file.
        linea({d8, "00000004", "0001", "D", "FP", "0000", "00000102", "0000001", 250});
        // The line has neither bank nor due date: the bank goes out as zeros, and the due date and
        // the drawer's CUIT come from the row of VALOR with the same code, branch and number.
        linea({d8, "00000004", "0002", "H", "CT", "0002", "00000009", "", 250});
        linea({d8, "00000005", "0001", "D", "FP", "0000", "00000102", "0000001", 50});
        // The EF code has no field 51, so this order yields no record.
        linea({d8, "00000005", "0002", "H", "EF", "0000", "00000000", "", 50});
        // Due on 30 April against a payment of the 8th, which makes the condition 02. The date of
        // the cheque itself, 1 April, is not the one the record shows.
        ASSERT_NO_FATAL_FAILURE(ejecuto(
            QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CUITFIRM,FECHA,FVTO) "
                           "VALUES ('CT','0002','00000009','20-12345678-3',") +
            RutinasBaseDatos::FechaSQL(QDate(2024, 4, 1)) + u',' +
            RutinasBaseDatos::FechaSQL(QDate(2024, 4, 30)) + u')'));
    }

    // Filled by position, so the order of the members matters to the calls above. The last three
    // have defaults, which lets a voucher line stop at its amount.
    struct Linea
    {
        QDate fecha;
        const char *numero, *rng, *dh, *codigo, *sucursal, *comprobante, *proveedor;
        double importe;
        const char *banco = "", *talon = "";
        QDate vencimiento = {};
    };

    // Inserts one line of a payment order; the code OP, the house 0001 and the account type P are
    // fixed. An assertion that fails here returns from this function alone, and the
    // ASSERT_NO_FATAL_FAILURE around datos() is what stops the test.
    void linea(const Linea &l)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,DH,CODCOMP,"
                           "SUCCOMP,NROCOMP,COPASOC,CTAASOC,IMPLOCAL,BANCO,TALON,FVTO) VALUES "
                           "(?,'OP','0001',?,'',?,?,?,?,?,'P',?,?,?,?,?)"),
            {l.fecha, QLatin1String(l.numero), QLatin1String(l.rng), QLatin1String(l.dh),
             QLatin1String(l.codigo), QLatin1String(l.sucursal), QLatin1String(l.comprobante),
             QLatin1String(l.proveedor), l.importe, QLatin1String(l.banco), QLatin1String(l.talon),
             l.vencimiento.isValid() ? QVariant(l.vencimiento) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // Gives the lines of the generated file without their line ends, ready to compare with
    // registro(). A missing file gives a marker instead of an empty list, so it can't pass for a
    // file without records.
    QStringList lineas() const
    {
        QFile f(SoporteRG1547::Nombre(m_p));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no existe>")};
        QStringList l;
        while (!f.atEnd()) {
            const QByteArray r = f.readLine();
            // Called without ASSERT_NO_FATAL_FAILURE, which returns nothing and so can't be used
            // in a function that returns a list; a failure is still recorded against the test.
            LeoPorSuTabla(SoporteRG1547::Tabla(), r);
            // Takes off the carriage return and line feed, and so needs a line of two bytes or
            // more.
            l << QString::fromLatin1(r.chopped(2));
        }
        return l;
    }

    // Removed with its contents when the fixture is destroyed, so no test sees another's files.
    QTemporaryDir m_carpeta;
    SoporteRG1547::Pedido m_p;
};

// The expected records follow the order of the dates and, within an order, that of its lines. The
// same run also writes the control listing, which has to agree with the file.
TEST_P(SoporteRG1547EnBase, CadaMedioConCadaComprobanteYLoQueQuedaAfuera)
{
    ASSERT_NO_FATAL_FAILURE(datos());
    const char *banco = "30500000001";
    const char *sinCuit = "00000000000";
    const QStringList esperado = {
        registro("05042024", "01", "Cheque Propio A1", sinCuit, "000000000100000", banco, "01",
                 "30711111111", "Proveedor Uno", "01", "000100000501", "000000000100000"),
        registro("05042024", "01", "Cheque Propio A1", sinCuit, "000000000100000", banco, "01",
                 "30711111111", "Proveedor Uno", "01", "000100000502", "000000000100000"),
        registro("06042024", "01", "Cheque Propio", sinCuit, "000000000010000", banco, "01",
                 "30722222222", "Proveedor Dos", "01", "000000000000", "000000000060000"),
        registro("06042024", "01", "Cheque Propio", sinCuit, "000000000020000", banco, "02",
                 "30722222222", "Proveedor Dos", "01", "000000000000", "000000000060000"),
        registro("06042024", "01", "Cheque Propio", sinCuit, "000000000030000", banco, "01",
                 "30722222222", "Proveedor Dos", "01", "000000000000", "000000000060000"),
        registro("08042024", "06", "Cheque Terceros", "20123456783", "000000000025000", sinCuit,
                 "02", "30711111111", "Proveedor Uno", "01", "000100000502", "000000000025000")};
    const QString control = m_carpeta.filePath(QStringLiteral("control.txt"));
    SoporteRG1547::Resultado r;
    bool impreso = false;
    const auto listado = ListadoDePrueba::EnTexto(
        control,
        [&](RegistroListado &l) {
            // The listing reaches the run through the request, so it must be set before Genero is
            // called.
            m_p.listado = &l;
            return SoporteRG1547::Genero(m_p, {}, r);
        },
        impreso);
    ASSERT_TRUE(impreso);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(lineas(), esperado);
    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    // The name takes its year and month from the period asked for, April 2024.
    EXPECT_EQ(r.resumen.Archivos()[0].nombre, QStringLiteral("DETALLE202404"));
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion, QStringLiteral("R.G. 1547/03 A.F.I.P."));
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 6);
    ASSERT_TRUE(listado);
    const QString texto = QString::fromLatin1(*listado);
    EXPECT_TRUE(texto.contains(QStringLiteral(
        "07/04/2024 OP 0001-00000003 Varios cheques (2) a varias Facturas (2) No se procesara esta "
        "Orden de Pago")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Fecha: 01/04/2024 - 30/04/2024")));
    EXPECT_TRUE(texto.contains(QString(134, u'-') + QStringLiteral("\r\n"))) << "its rules' width";
    // Counts the detail lines of days 5, 6 and 8 with means 01 or 06. The order of the 7th is
    // outside the pattern, so the six lines match the six records.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^0[568]/04/2024 OP 0001-0000000\\d "
                                                            "0[16] ")),
              6);
}

// The two lists are checked in turn, means of payment first, and each missing one stops the run
// with its own message. Rows are added between runs to get past one check at a time.
TEST_P(SoporteRG1547EnBase, SinCodigosNoCorreYSinMovimientosDaUnArchivoVacio)
{
    SoporteRG1547::Resultado r;
    EXPECT_FALSE(SoporteRG1547::Genero(m_p, {}, r));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No existen códigos de valores o están mal definidos.")});
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI341CH"), funcionTablas({{1, "Cheque Propio"}, {51, "1"}})));
    // Clears the texts collected so far, so that the next comparison sees the message of its own
    // run alone.
    dialogos.olvido();
    EXPECT_FALSE(SoporteRG1547::Genero(m_p, {}, r));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "No existen códigos de comprobantes o están mal definidos.")});
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty()) << "no file";

    // A voucher row without field 29 is enough for the run to start.
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI121FP"), funcionTablas({{1, "Factura Proveed"}, {16, "FP"}})));
    dialogos.olvido();
    // With no movements in the period the run still succeeds, says nothing and reports its file
    // with zero records.
    ASSERT_TRUE(SoporteRG1547::Genero(m_p, {}, r));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(QFile(SoporteRG1547::Nombre(m_p)).size(), 0);
    ASSERT_EQ(r.resumen.Archivos().size(), 1u);
    EXPECT_EQ(r.resumen.Archivos()[0].registros, 0);
}

class VentanaRG1547 : public SoporteRG1547EnBase
{
protected:
    // Nothing here hands it to the window, yet its entries are expected to hold the summary of a
    // finished run, as name, description and records joined by bars.
    CorridaDeArchivos::Resumen m_resumen;
};

// Takes one window through a refused run, a cancelled one and a complete one, in that order, so
// the last also shows that the window can be used again after a cancellation.
TEST_P(VentanaRG1547, FechasInvertidasYUnaCancelacionQueNoDejaArchivo)
{
    ASSERT_NO_FATAL_FAILURE(datos());
    // The folder gets to the window through parameter 00144, stored before the window is built.
    RutinasGenerales::GraboParametro(QStringLiteral("00144"), m_p.carpeta);
    FRMRG1547 v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("R.G. 1547/03 A.F.I.P."));
    auto *desde = v.Campos().Control<EditFecha>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.Campos().Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    // The window proposes the whole previous month. addMonths stops at the last day of a shorter
    // month: on 31 March 2024 it gives 29 February, and the dates expected are 1 and 29 February.
    const QDate anterior = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(desde->Valor(), QDate(anterior.year(), anterior.month(), 1));
    EXPECT_EQ(hasta->Valor(), QDate(anterior.year(), anterior.month(), anterior.daysInMonth()));
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(aceptar);
    // The ends of the period are put in each other's place to get the message about the dates; no
    // file may be left by it.
    desde->setValor(m_p.hasta);
    hasta->setValor(m_p.desde);
    aceptar->click();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("La Fecha Hasta es Menor a la Desde.")});
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty());

    desde->setValor(m_p.desde);
    hasta->setValor(m_p.hasta);
    // The cancelled run must leave neither a file in the folder nor an entry in the summary.
    ASSERT_NO_FATAL_FAILURE(CorridaDeArchivos::CanceloEnCurso(v, dialogos));
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_resumen.entradas.isEmpty());

    dialogos.olvido();
    aceptar->click();
    EXPECT_EQ(m_resumen.entradas,
              QStringList{QStringLiteral("DETALLE202404|R.G. 1547/03 A.F.I.P.|6")});
}

// A parameterised suite needs its own instantiation for its tests to run; the derived fixture does
// not inherit that of its base, hence one line for each.
TMOX_MOTORES_DE_PRUEBA(SoporteRG1547EnBase);
TMOX_MOTORES_DE_PRUEBA(VentanaRG1547);

} // namespace
