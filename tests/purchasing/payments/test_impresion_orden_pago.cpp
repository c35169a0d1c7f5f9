// The printed payment order on each engine, read back from a direct printer's port: the item
// area breaking into pages with the carry-forward line, the control row registered once with
// every reprint counted on it, the occasional party's imputation lines, the means of a
// definitive order beside its vouchers, and the PDF named safely after the supplier.

#include "AceptacionOrdenPago.h"
#include "ArchivoUsuarios.h"
#include "ClsOpcabeza.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EnvioMailMAPI.h"
#include "EstacionDePrueba.h"
#include "EstadoOrdenPago.h"
#include "ExtremoDelPuerto.h"
#include "ImpresionOrdenPago.h"
#include "ImpresionWindows.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "ServidorSmtpDePrueba.h"
#include "TextoDePdf.h"
#include "clsConexion.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a coded-table row of 100 characters from 1-based positions: {23, "2"} replaces index 22.
// Lengths are counted in characters here, so accented text keeps the row aligned. A piece must end
// by position 100, or the row grows.
QString filaImpresionOP(const QList<std::pair<int, QString>> &campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// A format entry: line, column, field, length, decimals.
QString campoOP(QChar linea, int columna, const char *id, int largo, QChar decimales = u' ')
{
    // Every entry is 11 characters wide: campoOP(u'1', 50, "N01", 12, u'I') gives "1050N0112I" and
    // a final blank. The padding does not cut, so a column above 999, a length above 99 or an
    // identifier of more than three characters would shift whatever comes after it.
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}

// Returns the index of the first line at or after `desde` that contains the text, or -1. Starting
// one past a match finds the next page. Callers that add 3 to reach the items then check for at
// least 3, because a miss gives -1 + 3 = 2.
int primeraCon(const QStringList &lineas, const QString &texto, int desde = 0)
{
    for (int i = desde; i < lineas.size(); ++i)
        if (lineas.at(i).contains(texto))
            return i;
    return -1;
}

// Sets up a complete definitive order for supplier 0000001 with a small print format, sent to a
// printer whose port the test can read. Tests fill in vouchers, means or imputations, queue the
// answers to the dialogs, print, and compare lines by their distance from the heading.
class ImpresionOrdenPagoPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // The rest needs the base set-up to have succeeded, and a skip or fatal assertion there
        // does not end this function by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The whole global settings object is copied, so a test may change any part of it and
        // TearDown restores it in one assignment.
        m_datos = DatosGenerales;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.MonedaLocal = QStringLiteral("PESOS");
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        // FORMAPAGO "CB" is what later prints as "Retira en Casa Central del Banco" on the second
        // heading line.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,FORMAPAGO) "
                               "VALUES ('0000001','Proveedor Uno','RI','CB')"));
        m_proveedor.setConexionActiva(Gestion());
        // The supplier is read once, here. A test that changes the number in the order still
        // prints with the data of this one.
        ASSERT_TRUE(m_proveedor.Leer(QStringLiteral("0000001")));
        m_puerto = definoMatricialEnPuerto();
        // All three sections belong to format "1", the one named in FormatoImpresion below; the
        // line and column comparisons in the tests follow from these entries.
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            formatoDePrueba(QStringLiteral("1"), seccion, entradas);
        };
        // Header: the copy, the control number and the order's number; then the supplier.
        formato("C", {campoOP(u'1', 1, "A14", 15), campoOP(u'1', 20, "A22", 12),
                      campoOP(u'1', 35, "A15", 14), campoOP(u'2', 1, "A02", 20),
                      campoOP(u'2', 25, "A23", 35)});
        // Items: the voucher side, the means side, the occasional party's account.
        formato("I", {campoOP(u'1', 1, "A01", 14), campoOP(u'1', 16, "A02", 8),
                      campoOP(u'1', 24, "A06", 12), campoOP(u'1', 37, "A07", 12),
                      campoOP(u'1', 50, "N01", 12, u'I'), campoOP(u'1', 63, "N02", 12, u'I'),
                      campoOP(u'1', 76, "A04", 12), campoOP(u'1', 89, "A09", 1)});
        // Foot: paid, on account and net totals; the total in words.
        formato("P", {campoOP(u'1', 1, "N10", 14, u'I'), campoOP(u'1', 16, "N02", 14, u'I'),
                      campoOP(u'1', 31, "N03", 14, u'I'), campoOP(u'2', 1, "A20", 60)});
        // This row serves definitive orders, class "OP". Transitory ones use class "PT", which the
        // tests that print them add for themselves.
        copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), 1);
        m_e.ModoProceso = QStringLiteral("C");
        // The supplier is held both in the state and in the accepted order. A test for another
        // party has to change the two together.
        m_e.Proveedor = m_o.proveedor = QStringLiteral("0000001");
        m_e.FormatoImpresion = QStringLiteral("1");
        m_e.DescripcionMovimiento = QStringLiteral("Orden de Pago");
        m_o.codMov = QStringLiteral("OP");
        m_o.razonSocial = QStringLiteral("Proveedor Uno");
        m_o.sucursal = QStringLiteral("0001");
        // With branch 0001 this prints as "0001-00000042", while the file name and the NUMERO
        // column join it as "000100000042".
        m_o.numero = QStringLiteral("00000042");
        m_o.emision = QDate(2026, 3, 10);
        m_o.letra = QStringLiteral("A");
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }
    // A copy row of the order's format on printer 01: 1 line before the items, 10 item lines,
    // 2 trailing lines.
    void copia(const QString &orden, const QString &nombre, int copias,
               const QString &clase = QStringLiteral("OP"))
    {
        // The key is class, format and order, so the first copy of a definitive order is
        // SI141OP11. Positions 17, 19 and 21 hold the three line counts and 23 the number of
        // copies. Position 72 chooses the printer: "1" here, "2" in the PDF tests.
        filaTablas(QStringLiteral("SI141") + clase + QStringLiteral("1") + orden,
                   filaImpresionOP({{1, nombre},
                                    {17, QStringLiteral("01")},
                                    {19, QStringLiteral("10")},
                                    {21, QStringLiteral("02")},
                                    {23, QString::number(copias)},
                                    {24, QStringLiteral("1")},
                                    {25, QStringLiteral("0")},
                                    {26, QStringLiteral("S")},
                                    {72, QStringLiteral("1")}}));
    }
    // Voucher row `fila` paying `importe` of the voucher whose internal number ends in `fila`+1,
    // with its head row in the account unless `sinCabeza`.
    void comprobante(int fila, double importe, bool sinCabeza = false)
    {
        // Row 0 gets the internal number 000000000001. The same digit goes into NROREAL after the
        // 0003, so row 0 prints as "0003-00000001" and a test can tell each voucher by its row.
        const QString cabeza = QString::number(fila + 1).rightJustified(12, u'0');
        m_e.Comprobantes(fila, 0) = QStringLiteral("FP");
        m_e.Comprobantes(fila, 2) = cabeza;
        m_e.Comprobantes(fila, 3) = QStringLiteral("L");
        // Amounts are kept in the grid as text with a decimal comma: 100 becomes "100,00".
        m_e.Comprobantes(fila, 4) = QString::number(importe, 'f', 2).replace(u'.', u',');
        // Without the account row the voucher stays in the order, but there is no number or date
        // to read for it.
        if (!sinCabeza)
            ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                                   "CODAPLICAD,NROREAL,FECEMISION,FECVENC) VALUES "
                                   "('0000001','%1','FP','000000000000','FP','0003%2',"
                                   "'2026-02-01','2026-03-01')")
                        .arg(cabeza, QString::number(fila + 1).rightJustified(8, u'0')));
    }
    QStringList imprimo()
    {
        // The receiving end is opened before printing and read afterwards. Queue the answers to
        // the dialogs before calling this, because Listado asks whether the printout came out
        // right.
        ExtremoDelPuerto extremo(m_puerto);
        ImpresionOrdenPago::Listado(m_o, m_e, m_proveedor, {}, QStringLiteral("Ordenes de Pago"),
                                    m_correos);
        return LineasDelPuerto(extremo.recibido());
    }
    int filasControl()
    {
        Recordset rst;
        // GoogleTest's ASSERT macros need a function returning void, so this one, which returns a
        // count, has to use EXPECT. It counts the whole table; a test that expects an exact number
        // over several printings empties CONTROL first.
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM CONTROL"), {}, rst,
            ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        return rst.Fields(QStringLiteral("N")).toInt();
    }

    decltype(DatosGenerales) m_datos;
    ClsProveedo m_proveedor;
    EstadoOrdenPago m_e;
    PosteoOrdenPago::OrdenAceptada m_o;
    QString m_puerto;
    // Listado leaves here the documents still to be mailed; sending them is up to the caller.
    std::vector<RegistroListado> m_correos;
};

TEST_P(ImpresionOrdenPagoPrueba, TwelveVouchersInATenLineAreaCarryEightForwardToASecondPage)
{
    // Twelve vouchers of 100 each, the eleventh (i = 10) without its account row.
    for (int i = 0; i < 12; ++i)
        comprobante(i, 100, i == 10);
    m_e.TotalComprobantesML = 1200;
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = imprimo();
    // The heading appears once on each page. Two matches and no third prove there are exactly two
    // pages.
    const int pagina1 = primeraCon(l, QStringLiteral("ORIGINAL"));
    ASSERT_GE(pagina1, 0) << l.join(u'\n').toStdString();
    const int pagina2 = primeraCon(l, QStringLiteral("ORIGINAL"), pagina1 + 1);
    ASSERT_GT(pagina2, pagina1) << l.join(u'\n').toStdString();
    EXPECT_EQ(primeraCon(l, QStringLiteral("ORIGINAL"), pagina2 + 1), -1);
    // Two header lines and one blank before the items on each page.
    const int items1 = pagina1 + 3, items2 = pagina2 + 3;
    // The first page holds eight vouchers, and the ninth line of the area goes to the
    // carry-forward.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(l.at(items1 + i)
                        .startsWith(QStringLiteral("0003-") +
                                    QString::number(i + 1).rightJustified(8, u'0')))
            << i << ": " << l.at(items1 + i).toStdString();
    EXPECT_TRUE(l.at(items1).contains(QStringLiteral("01/02/26"))) << "the issue date as DD/MM/YY";
    // The same amount closes the first page and opens the second: 8 x 100 = 800,00.
    for (const int transporte : {items1 + 8, items2}) {
        EXPECT_TRUE(l.at(transporte).startsWith(QStringLiteral("Transporte")))
            << l.at(transporte).toStdString();
        EXPECT_TRUE(l.at(transporte).contains(QStringLiteral("800,00")))
            << l.at(transporte).toStdString();
    }
    EXPECT_TRUE(l.at(items2 + 1).startsWith(QStringLiteral("0003-00000009")));
    EXPECT_TRUE(l.at(items2 + 2).startsWith(QStringLiteral("0003-00000010")));
    // A voucher that cannot be found still takes its line, with asterisks for the number and date,
    // so the twelfth comes right after it.
    EXPECT_TRUE(l.at(items2 + 3).startsWith(QStringLiteral("****-********")))
        << "a voucher whose head row is gone: " << l.at(items2 + 3).toStdString();
    EXPECT_TRUE(l.at(items2 + 3).contains(QStringLiteral("******")));
    EXPECT_TRUE(l.at(items2 + 4).startsWith(QStringLiteral("0003-00000012")));
    // The foot after the whole item area, and the second page as long as the first.
    const int pie = items2 + 10;
    // The second page uses five of its ten item lines, the carry-forward and four vouchers, yet
    // the foot keeps its place after the tenth.
    EXPECT_TRUE(l.at(pie).contains(QStringLiteral("1.200,00"))) << l.at(pie).toStdString();
    EXPECT_TRUE(l.at(pie + 1).contains(QStringLiteral("PESOS"))) << l.at(pie + 1).toStdString();
    // From one heading to the next there are 17 lines: 3 before the items, 10 of items, 2 of foot
    // and 2 trailing. A different sum would make the form drift on continuous paper.
    EXPECT_EQ(pagina2 - pagina1, 3 + 10 + 2 + 2) << "header, items, foot, trailing lines";
    EXPECT_EQ(primeraCon(l, QStringLiteral("1.200,00")), pie) << "no foot on the first page";
    EXPECT_TRUE(l.at(pagina1 + 1).contains(QStringLiteral("Retira en Casa Central del Banco")));
}

TEST_P(ImpresionOrdenPagoPrueba, ControlRowReprintsAndCopiesFollowTheModeAndTheCopyRows)
{
    struct Caso
    {
        const char *nombre, *modo, *formato;
        std::vector<Dialogos::Respuesta> respuestas;
        int filasControl, preguntas, formularios;
        bool conControl;
    };
    using R = Dialogos::Respuesta;
    // One pass prints three forms, the original twice and the duplicate once. Each "No" brings
    // another pass, so No, No, Yes gives 3 questions and 9 forms. A modified transitory order
    // prints but registers no control row, and a blank format prints and asks nothing.
    const std::vector<Caso> casos{
        {"definitive, right at once", "C", "1", {R::Si}, 1, 1, 3, true},
        {"definitive, two reprints", "7", "1", {R::No, R::No, R::Si}, 1, 3, 9, true},
        {"transitory", "N", "1", {R::Si}, 1, 1, 3, true},
        {"transitory modified: no control", "M", "1", {R::Si}, 0, 1, 3, false},
        {"no format: nothing at all", "C", " ", {}, 0, 0, 0, false},
    };
    // Two copy rows: the original twice and a duplicate once, for both kinds of order.
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), 1, QStringLiteral("PT"));
    // Raises the copies at position 23 from 1 to 2. The pattern reaches both SI141OP11 and
    // SI141PT11, so the definitive and transitory cases give the same counts; the duplicates added
    // next end in 12 and keep a single copy.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION=") +
            RutinasBaseDatos::ComillasSQLExactas(filaImpresionOP({{1, QStringLiteral("ORIGINAL")},
                                                                  {17, QStringLiteral("01")},
                                                                  {19, QStringLiteral("10")},
                                                                  {21, QStringLiteral("02")},
                                                                  {23, QStringLiteral("2")},
                                                                  {24, QStringLiteral("1")},
                                                                  {25, QStringLiteral("0")},
                                                                  {26, QStringLiteral("S")},
                                                                  {72, QStringLiteral("1")}})) +
            QStringLiteral(" WHERE CLAVE LIKE 'SI141%11'"));
    copia(QStringLiteral("2"), QStringLiteral("DUPLICADO"), 1);
    copia(QStringLiteral("2"), QStringLiteral("DUPLICADO"), 1, QStringLiteral("PT"));
    comprobante(0, 250);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QStringLiteral("DELETE FROM CONTROL"));
        dialogos.olvido();
        // An order that already has a control number keeps it, so it is cleared for each case to
        // register its own.
        m_o.control.clear();
        m_e.ModoProceso = QLatin1String(c.modo);
        m_e.FormatoImpresion = QLatin1String(c.formato);
        for (const R r : c.respuestas)
            dialogos.respondo(r);
        const QStringList l = imprimo();
        EXPECT_EQ(filasControl(), c.filasControl);
        EXPECT_EQ(!m_o.control.isEmpty(), c.conControl);
        int preguntas = 0;
        // The comparison gives true or false and adds 1 or 0; other dialogs do not count.
        for (const auto &m : dialogos.mostrados())
            preguntas += m.texto == QStringLiteral("Impresión Correcta ?");
        EXPECT_EQ(preguntas, c.preguntas);
        const QString texto = l.join(u'\n');
        // The order number is printed once in the heading of each form, so counting it counts the
        // forms.
        EXPECT_EQ(texto.count(QStringLiteral("0001-00000042")), c.formularios);
        // One form in three is the duplicate: 9 forms hold 3 of them.
        EXPECT_EQ(texto.count(QStringLiteral("DUPLICADO")), c.formularios / 3);
        // The control number is followed by the pass, counted from 0. With two reprints, /0, /1
        // and /2 must appear on three forms each.
        for (int vez = 0; vez < c.preguntas && c.conControl; ++vez)
            EXPECT_EQ(texto.count(m_o.control + QLatin1Char('/') + QString::number(vez)), 3) << vez;
    }
    // An order printed again after a rolled-back posting keeps the control row it registered.
    ejecuto(QStringLiteral("DELETE FROM CONTROL"));
    m_e.ModoProceso = QStringLiteral("C");
    m_e.FormatoImpresion = QStringLiteral("1");
    dialogos.respondo(R::Si);
    imprimo();
    // The number given by the first printing is compared with the one after the second. The order
    // is not cleared in between, so no second row may be registered.
    const QString primero = m_o.control;
    dialogos.respondo(R::Si);
    imprimo();
    EXPECT_EQ(m_o.control, primero);
    EXPECT_EQ(filasControl(), 1);
}

TEST_P(ImpresionOrdenPagoPrueba, TheOccasionalPartyPrintsItsImputationAndACreditSubtracts)
{
    m_e.Proveedor = m_o.proveedor = EstadoOrdenPago::kOcasional;
    // Each line gives the account, the side and the amount, stored in columns 0, 4 and 5 of the
    // imputations. "D" adds to the total paid and "H" subtracts from it.
    const std::array<std::array<const char *, 3>, 2> lineas{
        {{"110101", "D", "500,00"}, {"210105", "H", "120,00"}}};
    for (int i = 0; i < 2; ++i) {
        m_e.Imputaciones(i, 0) = QLatin1String(lineas[std::size_t(i)][0]);
        m_e.Imputaciones(i, 1) = QStringLiteral("Cuenta %1").arg(i);
        m_e.Imputaciones(i, 4) = QLatin1String(lineas[std::size_t(i)][1]);
        m_e.Imputaciones(i, 5) = QLatin1String(lineas[std::size_t(i)][2]);
    }
    // A voucher row left over would be the supplier's: the occasional party prints none.
    comprobante(0, 999);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = imprimo();
    const int items = primeraCon(l, QStringLiteral("ORIGINAL")) + 3;
    // A missing heading would give 2 here, so this stops before the lines are read by index.
    ASSERT_GE(items, 3);
    EXPECT_TRUE(l.at(items).contains(QStringLiteral("500,00")));
    EXPECT_TRUE(l.at(items).contains(QStringLiteral("110101")));
    EXPECT_TRUE(l.at(items).trimmed().endsWith(u'D')) << l.at(items).toStdString();
    EXPECT_TRUE(l.at(items + 1).contains(QStringLiteral("210105")));
    EXPECT_TRUE(l.at(items + 1).trimmed().endsWith(u'H'));
    EXPECT_TRUE(l.at(items + 2).trimmed().isEmpty());
    // The leftover voucher of 999 must not appear anywhere, neither among the items nor in a
    // total.
    EXPECT_EQ(primeraCon(l, QStringLiteral("999")), -1);
    // 500 - 120 = 380. The field is 14 wide and aligned to the right, which makes eight blanks
    // before the six characters of the amount.
    EXPECT_TRUE(l.at(items + 10).startsWith(QStringLiteral("        380,00")))
        << "Total Pagado: " << l.at(items + 10).toStdString();
}

// The order's trailing lines stay blank: unlike the vouchers, it does not close its copy with
// the company's name where no line printed it.
TEST_P(ImpresionOrdenPagoPrueba, TheTrailingLinesAfterTheFootStayBlank)
{
    comprobante(0, 250);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = imprimo();
    const int items = primeraCon(l, QStringLiteral("ORIGINAL")) + 3;
    // The voucher's own line also shows 250,00, so the search starts on the line after it and
    // finds the total in the foot.
    const int pie = primeraCon(l, QStringLiteral("250,00"), items + 1);
    ASSERT_GT(pie, items) << l.join(u'\n').toStdString();
    // Makes sure both trailing lines arrived before they are read by index.
    ASSERT_GE(l.size(), pie + 4);
    // The foot takes lines pie and pie + 1, so the two trailing lines are the next ones.
    for (const int n : {pie + 2, pie + 3})
        EXPECT_TRUE(l.at(n).trimmed().isEmpty()) << n << ": " << l.at(n).toStdString();
    // The format has no field for the company's name, so finding it would mean that something
    // added it to the copy.
    EXPECT_EQ(primeraCon(l, DatosGenerales.NombreEmpresa), -1) << l.join(u'\n').toStdString();
}

TEST_P(ImpresionOrdenPagoPrueba, ADefinitiveOrderPrintsItsMeansBesideTheVouchersATransitoryOne_None)
{
    comprobante(0, 300);
    comprobante(1, 200);
    // One cheque of 150, filled in by column: its kind, number, date, bank and amount.
    m_e.MediosPago(0, 0) = QStringLiteral("CH");
    m_e.MediosPago(0, 2) = QStringLiteral("00001234");
    m_e.MediosPago(0, 3) = QStringLiteral("20/03/2026");
    m_e.MediosPago(0, 5) = QStringLiteral("BANCO NORTE");
    m_e.MediosPago(0, 8) = QStringLiteral("150,00");
    // The means add up to the vouchers: 150 by cheque, 250 in cash and 100 by transfer make the
    // 300 + 200 owed.
    m_o.difML = 250;
    m_o.transfML = 100;
    m_o.comprobanteTransferencia = QStringLiteral("TR77");
    m_o.fechaTransferencia = QDate(2026, 3, 11);
    m_o.banco = QStringLiteral("007");
    // Gives bank 007 a name, which the transfer line shows as "D/T Sur".
    filaTablas(QStringLiteral("SI351007"), QStringLiteral("Sur"));
    const ImpresionOrdenPago::TextosVentana textos{};
    // The second round prints a transitory order, which looks for its copy row under class "PT".
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), 1, QStringLiteral("PT"));
    for (const char *modo : {"C", "N"}) {
        SCOPED_TRACE(modo);
        m_e.ModoProceso = QLatin1String(modo);
        // Each round registers a control number of its own.
        m_o.control.clear();
        dialogos.respondo(Dialogos::Respuesta::Si);
        ExtremoDelPuerto extremo(m_puerto);
        ImpresionOrdenPago::Listado(m_o, m_e, m_proveedor, textos, QStringLiteral("OP"), m_correos);
        const QStringList l = LineasDelPuerto(extremo.recibido());
        const int items = primeraCon(l, QStringLiteral("ORIGINAL")) + 3;
        ASSERT_GE(items, 3);
        // The means run down the right side independently of the vouchers: cheque beside the
        // first, cash beside the second, and the transfer on a third line whose voucher side is
        // blank.
        if (QLatin1String(modo) == u"C") {
            EXPECT_TRUE(l.at(items).contains(QStringLiteral("00001234")));
            EXPECT_TRUE(l.at(items).contains(QStringLiteral("BANCO NORTE")));
            EXPECT_TRUE(l.at(items).contains(QStringLiteral("150,00")));
            EXPECT_TRUE(l.at(items + 1).contains(QStringLiteral("PESOS")))
                << "the cash beside the second voucher: " << l.at(items + 1).toStdString();
            EXPECT_TRUE(l.at(items + 1).contains(QStringLiteral("250,00")));
            EXPECT_TRUE(l.at(items + 2).contains(QStringLiteral("TR77")))
                << "the transfer after the vouchers, alone: " << l.at(items + 2).toStdString();
            EXPECT_TRUE(l.at(items + 2).contains(QStringLiteral("D/T Sur")));
            EXPECT_TRUE(l.at(items + 2).startsWith(QStringLiteral("            ")));
        } else {
            // The same means are still loaded, so their absence comes from the transitory mode.
            // The third item line is then empty.
            EXPECT_EQ(primeraCon(l, QStringLiteral("BANCO NORTE")), -1);
            EXPECT_EQ(primeraCon(l, QStringLiteral("TR77")), -1);
            EXPECT_TRUE(l.at(items + 2).trimmed().isEmpty());
        }
        // The vouchers are printed in both modes.
        EXPECT_TRUE(l.at(items + 1).startsWith(QStringLiteral("0003-00000002")));
    }
}

TEST_P(ImpresionOrdenPagoPrueba, TheDefinitivePdfIsNamedSafelyInsideItsFolderAndReadsBack)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Compras"));
    // Repeats the row of copia() with "2" at position 72, which sends the copy to the PDF printer
    // instead of the port.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION=") +
            RutinasBaseDatos::ComillasSQLExactas(filaImpresionOP({{1, QStringLiteral("ORIGINAL")},
                                                                  {17, QStringLiteral("01")},
                                                                  {19, QStringLiteral("10")},
                                                                  {21, QStringLiteral("02")},
                                                                  {23, QStringLiteral("1")},
                                                                  {24, QStringLiteral("1")},
                                                                  {25, QStringLiteral("0")},
                                                                  {26, QStringLiteral("S")},
                                                                  {72, QStringLiteral("2")}})) +
            QStringLiteral(" WHERE CLAVE='SI141OP11'"));
    // A number with a slash and a blank. In the file name both become underscores and the dots
    // stay, "CP.._00_42", so without a separator the file remains in its folder.
    m_o.proveedor = QStringLiteral("../00 42");
    comprobante(0, 321);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ImpresionOrdenPago::Listado(m_o, m_e, m_proveedor, {}, QStringLiteral("OP"), m_correos);
    const QString pdf = carpeta + QStringLiteral("CP.._00_42-000100000042-OP.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << QDir(carpeta).entryList().join(u' ').toStdString();
    // Runs of white space are reduced to one blank, so the comparison does not depend on how the
    // PDF spaces its fields.
    const QString texto = TextoDePdf(pdf).simplified();
    const QStringList esperadas{QStringLiteral("ORIGINAL"), QStringLiteral("0001-00000042"),
                                QStringLiteral("Proveedor Uno"), QStringLiteral("321,00")};
    // Each text is searched from where the previous one was found, which also checks their order
    // on the page. A miss leaves the starting point as it was, so the remaining texts are still
    // tested.
    qsizetype desde = 0;
    for (const QString &e : esperadas) {
        const qsizetype donde = texto.indexOf(e, desde);
        EXPECT_GE(donde, desde) << e.toStdString() << " in " << texto.toStdString();
        desde = std::max(desde, donde);
    }
}

// A definitive order on the PDF printer that mails: the printout mails nothing itself, however
// often it is printed again; it leaves the accepted pass's file for the caller to mail once.
TEST_P(ImpresionOrdenPagoPrueba, TheDefinitivePdfIsLeftToMailOnceForTheCaller)
{
    // A local server that receives the mail, so the test can count messages and read their
    // contents.
    ServidorSmtp servidor{{}};
    ASSERT_TRUE(servidor.listo());
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("COMPRAS");
    u.Email = QStringLiteral("compras@firma.com.ar");
    // The profile carries the address of the user who sends. It is global and is emptied at the
    // end of the test.
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    CorreoUsuario::InstaloCorreo();
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Compras"));
    // Marks printer 02 as one that mails what it prints; without this the printout would not be a
    // case for mailing.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                             QStringLiteral("S"));
    // The subject names the order by what the printer's text asks of it.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Asunto"),
                                             QStringLiteral("Orden #NC# del #EC# a #RS# (#CN#)"));
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION=") +
            RutinasBaseDatos::ComillasSQLExactas(filaImpresionOP({{1, QStringLiteral("ORIGINAL")},
                                                                  {17, QStringLiteral("01")},
                                                                  {19, QStringLiteral("10")},
                                                                  {21, QStringLiteral("02")},
                                                                  {23, QStringLiteral("1")},
                                                                  {24, QStringLiteral("1")},
                                                                  {25, QStringLiteral("0")},
                                                                  {26, QStringLiteral("S")},
                                                                  {72, QStringLiteral("2")}})) +
            QStringLiteral(" WHERE CLAVE='SI141OP11'"));
    m_e.EmailsAviso = QStringLiteral("pagos@uno.com.ar");
    comprobante(0, 321);
    // Printed wrong once, then right.
    dialogos.respondo(Dialogos::Respuesta::No);
    // Two passes are printed, but one entry is expected in the list of mails: that of the accepted
    // pass.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ImpresionOrdenPago::Listado(m_o, m_e, m_proveedor, {}, QStringLiteral("OP"), m_correos);
    const QString archivo = QStringLiteral("CP0000001-000100000042-OP.pdf");
    ASSERT_TRUE(QFile::exists(carpeta + archivo))
        << QDir(carpeta).entryList().join(u' ').toStdString();
    ASSERT_EQ(m_correos.size(), 1u);
    // Checked before the caller sends, so a message here could have come from nowhere but the
    // printout.
    EXPECT_TRUE(servidor.recibidos().isEmpty()) << "the printout mails nothing itself";

    RutinasImpresion::EnvioMailPDF(m_correos.front());
    // Waiting runs the event loop, which the delivery and the local server need in order to
    // advance; a plain sleep would block them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servidor.recibidos().isEmpty(); }));
    const QList<QJsonObject> recibidos = servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_TRUE(recibidos[0][QStringLiteral("para")].toVariant().toStringList().contains(
        QStringLiteral("pagos@uno.com.ar")));
    EXPECT_TRUE(recibidos[0][QStringLiteral("adjuntos")].toObject().contains(archivo));
    // Traces the printer's subject text: #NC# becomes the order number, #EC# the issue date as
    // DD/MM/YY, #RS# the supplier's name and #CN# the supplier's number.
    EXPECT_EQ(recibidos[0][QStringLiteral("asunto")].toString(),
              QStringLiteral("Orden 0001-00000042 del 10/03/26 a Proveedor Uno (0000001)"));
    // The mail services are global and the server ends with this test, so both are removed before
    // another test can use them.
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
}

// The acceptance prints through the movement code's format unless it is given a printout of
// its own: a transitory order, once saved, is printed when the user asks for it.
TEST_P(ImpresionOrdenPagoPrueba, ASavedTransitoryOrderIsPrintedWhenTheUserAsksForIt)
{
    // The copy has a name of its own, so finding "TRANSITORIA" proves that the row of class "PT"
    // was used and not the "ORIGINAL" of the definitive order.
    copia(QStringLiteral("1"), QStringLiteral("TRANSITORIA"), 1, QStringLiteral("PT"));
    comprobante(0, 250);
    m_e.ModoProceso = QStringLiteral("N");
    // The total of the vouchers and the amount to pay agree with the single voucher of 250.
    m_e.TotalComprobantesML = m_e.ImporteAPagar = 250;
    m_o.control.clear();
    AceptacionOrdenPago::Servicios s;
    // Stands in for the window that asks for the number, giving the branch and number the order
    // already has, so the printed text and the saved row can be looked up by them.
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>(
            {QStringLiteral("0001"), QStringLiteral("00000042"), {}});
    };
    // The first answer accepts printing the order and the second says that it came out right; they
    // are used up in the order queued.
    for (const auto r : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(r);
    ClsOpcabeza leida;
    AceptacionOrdenPago::Aceptacion a(s);
    QStringList l;
    {
        // The port's end lives just for this block, so the lines are copied into a variable
        // declared outside it.
        ExtremoDelPuerto extremo(m_puerto);
        ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("OP")),
                  AceptacionOrdenPago::Fin::Registrado);
        l = LineasDelPuerto(extremo.recibido());
    }
    QStringList preguntas;
    for (const auto &m : dialogos.mostrados())
        preguntas << m.texto;
    // Comparing the whole list also proves that the acceptance asked nothing else and in what
    // order it asked.
    EXPECT_EQ(preguntas, (QStringList{QStringLiteral("Desea Listar la Orden de Pago Transitoria ?"),
                                      QStringLiteral("Impresión Correcta ?")}));
    EXPECT_GE(primeraCon(l, QStringLiteral("TRANSITORIA")), 0) << l.join(u'\n').toStdString();
    EXPECT_GE(primeraCon(l, QStringLiteral("0001-00000042")), 0);
    // A new transitory order registers its control row just as a definitive one does.
    EXPECT_EQ(filasControl(), 1);
    Recordset rst;
    // NUMERO holds the branch followed by the number. One row shows that the order was stored, and
    // stored once.
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS N FROM OPCABEZA WHERE NUMERO='000100000042'"), {}, rst,
        ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
    EXPECT_EQ(rst.Fields(QStringLiteral("N")).toInt(), 1) << "printed once saved";
}

// Runs the tests of this fixture on the engines the macro supplies; a TEST_P added to it needs no
// line of its own.
TMOX_MOTORES_DE_PRUEBA(ImpresionOrdenPagoPrueba);

} // namespace
