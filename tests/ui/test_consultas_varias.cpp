// The document pickers over a small company on each engine: the rows each mode lists for its
// request, the answer a choice leaves, the orders/quotations switch and the batch-invoicing
// selection.

#include "BrowseGrid.h"
#include "ConsultasVarias.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMConsVarias.h"
#include "FRMSeleccion.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Drives two picker windows without showing them, through globals that carry both the request and
// the answer. A test writes the mode, the request text and any extra parameters, and only then
// builds the window, because the constructor reads them. It then compares the first column of the
// grid, makes a row current or selects several, and clicks the accept or cancel button by object
// name. The answer comes back in the same CodigoConsulta that held the request, so the order of
// write, build, choose and read matters. SetUp gives each test the same small set of rows.
class Selectores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // These globals outlive a test, so they are emptied before the base SetUp, which leaves
        // them clean even when that step skips or fails the test.
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        RutinasGenerales::LimpioParametros();
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function. Without
        // this check the inserts below would still run, with no company ready for them.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each row differs from a neighbour in one fact that a filter must notice. Order 2 is like
        // order 1 but has an annulment date, order 3 is type E, order 4 is type R, order 5 is in a
        // state marked N, and the item of order 6 is fully invoiced, 3 of 3. Serial S2 has an exit
        // date and a customer, S3 has another deposit and a supplier, and S4 belongs to another
        // article. Changing a row can therefore alter the expected lists of several tests.
        for (const char *s : {
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                 "('P','C1','000100000001','01')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO,FECANULACION) VALUES "
                 "('P','C1','000100000002','01','2026-01-05')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                 "('E','C1','000100000003','01')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                 "('R','C1','000100000004','01')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                 "('P','C2','000100000005','02')",
                 "INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                 "('P','O''B%','000100000006','01')",
                 // Order 1 has two items pending: it is listed once.
                 "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,BULTPED,BULTFAC,BULTREM,BULTFRE,"
                 "CUMPLIDO) VALUES ('P','C1','000100000001',5,0,0,1,'N')",
                 "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,BULTPED,BULTFAC,BULTREM,BULTFRE,"
                 "CUMPLIDO) VALUES ('P','C1','000100000001',3,1,0,1,'N')",
                 "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,BULTPED,BULTFAC,BULTREM,BULTFRE,"
                 "CUMPLIDO) VALUES ('P','C1','000100000002',3,0,0,1,'N')",
                 "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,BULTPED,BULTFAC,BULTREM,BULTFRE,"
                 "CUMPLIDO) VALUES ('P','C2','000100000005',3,0,0,0,'N')",
                 "INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,BULTPED,BULTFAC,BULTREM,BULTFRE,"
                 "CUMPLIDO) VALUES ('P','O''B%','000100000006',3,3,0,0,'N')",
                 "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02) VALUES ('SI04101','Pendiente','F')",
                 "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02) VALUES ('SI04102','Retenido','N')",
                 "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('P1','000200000001')",
                 "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('P2','000200000002')",
                 "INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('M1','Moto')",
                 "INSERT INTO GARANTIAS (MODELO,CUADRO,MOTOR,DESPACHO) VALUES "
                 "('M1','CU1','MO1','D1')",
                 "INSERT INTO GARANTIAS (MODELO,CUADRO,MOTOR,DESPACHO,FECHAVENTA) VALUES "
                 "('M1','CU2','MO2','D2','2026-02-01')",
                 "INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES ('A1','S1','01')",
                 "INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,FECSALIDA,CLIENTE) VALUES "
                 "('A1','S2','01','2026-03-01','C1')",
                 "INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,PROVEEDOR) VALUES "
                 "('A1','S3','02','P1')",
                 "INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES ('A2','S4','01')",
             })
            ejecuto(QString::fromUtf8(s));
    }

    // The first column of every row the picker lists.
    static QStringList primeras(const BrowseGrid &grilla)
    {
        // Texts are trimmed so that blanks padding a column do not count, and they keep the grid's
        // order, which the callers compare too.
        QStringList textos;
        for (int f = 0; f < grilla.CantidadFilas(); ++f)
            textos << grilla.Texto(f, 0).trimmed();
        return textos;
    }
};

// The serial-number request: movement, "F", article (20), deposit (2), party kind and code.
QString serie(const char *movimiento, const char *deposito = "", const char *parte = "",
              const char *codigo = "")
{
    // The fields are found by position, so an empty one must still fill its width with blanks. For
    // serie("E", "", "C", "C1") the article starts at offset 2, the blank deposit at 22, the C is
    // at 24 and the code starts at 25. leftJustified does not cut a longer text, which would shift
    // every field after it.
    return QString::fromLatin1(movimiento).leftJustified(2) +
           QStringLiteral("A1").leftJustified(20) + QString::fromLatin1(deposito).leftJustified(2) +
           QString::fromLatin1(parte).leftJustified(1) + QString::fromLatin1(codigo);
}

TEST_P(Selectores, EachModeListsTheRowsOfItsRequestAndAnswersTheChosenOne)
{
    struct Caso
    {
        // One case writes the mode in lower case, so the picker has to accept it in either case.
        const char *modo;
        QString pedido;
        QString titulo;
        QStringList filas;
        QString respuesta; // of the first row
    };
    // The leading letter picks the half of the warranties: N gives CU1, which has no sale date,
    // and E gives CU2, which has one. Both rows show M1 in the first column, so only the answer
    // tells them apart.
    const QString motos = QStringLiteral("N") + QStringLiteral("M1");
    // The same customer gives two orders under PEDREM but one under pedremcs, which drops the
    // annulled order 2. For serials, S leaves out S2 because it has an exit date, E lists it with
    // the others, and EF lists it alone. A deposit or a party narrows the list further: deposit 02
    // or supplier P1 leaves S3, and customer C1 leaves S2.
    const std::vector<Caso> casos = {
        {"PEDREM",
         QStringLiteral("PC1"),
         QStringLiteral("Consulta de Pedidos"),
         {QStringLiteral("000100000001"), QStringLiteral("000100000002")},
         QStringLiteral("P000100000001")},
        {"PEDREM",
         QStringLiteral("RC1"),
         QStringLiteral("Consulta de Remitos"),
         {QStringLiteral("000100000004")},
         QStringLiteral("R000100000004")},
        // A customer code with a quote and a "%" is a value, never part of the statement.
        {"PEDREM",
         QStringLiteral("PO'B%"),
         QStringLiteral("Consulta de Pedidos"),
         {QStringLiteral("000100000006")},
         QStringLiteral("P000100000006")},
        {"pedremcs",
         QStringLiteral("PC1"),
         QStringLiteral("Consulta de Pedidos"),
         {QStringLiteral("000100000001")},
         QStringLiteral("P000100000001")},
        {"OC",
         QStringLiteral("P1"),
         QStringLiteral("Consulta de Ordenes de Compra"),
         {QStringLiteral("000200000001")},
         QStringLiteral("000200000001")},
        {"MOTOS",
         motos,
         QStringLiteral("Consulta de Cuadros y Motores"),
         {QStringLiteral("M1")},
         QStringLiteral("CU1").leftJustified(24) + QStringLiteral("MO1").leftJustified(24) +
             QStringLiteral("D1").leftJustified(12)},
        {"MOTOS",
         QStringLiteral("EM1"),
         QStringLiteral("Consulta de Cuadros y Motores"),
         {QStringLiteral("M1")},
         QStringLiteral("CU2").leftJustified(24) + QStringLiteral("MO2").leftJustified(24) +
             QStringLiteral("D2").leftJustified(12)},
        {"SERIE",
         serie("S"),
         QStringLiteral("Consulta de Números de Serie"),
         {QStringLiteral("S1"), QStringLiteral("S3")},
         QStringLiteral("S1")},
        {"SERIE",
         serie("E"),
         QStringLiteral("Consulta de Números de Serie"),
         {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")},
         QStringLiteral("S1")},
        {"SERIE",
         serie("EF"),
         QStringLiteral("Consulta de Números de Serie"),
         {QStringLiteral("S2")},
         QStringLiteral("S2")},
        {"SERIE",
         serie("S", "02"),
         QStringLiteral("Consulta de Números de Serie"),
         {QStringLiteral("S3")},
         QStringLiteral("S3")},
        {"SERIE",
         serie("E", "", "C", "C1"),
         QStringLiteral("Consulta de Números de Serie"),
         {QStringLiteral("S2")},
         QStringLiteral("S2")},
        {"SERIE",
         serie("E", "", "P", "P1"),
         QStringLiteral("Consulta de Números de Serie"),
         {QStringLiteral("S3")},
         QStringLiteral("S3")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.pedido.toStdString());
        SubtipoConsulta = QString::fromLatin1(c.modo);
        CodigoConsulta = c.pedido;
        // Building the window runs the query, so both globals must be set before this line.
        FRMConsVarias ventana;
        // The request must be consumed here, since the answer uses the same variable; otherwise a
        // window closed without a choice could pass its own request off as an answer.
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        EXPECT_TRUE(SubtipoConsulta.isEmpty());
        EXPECT_EQ(ventana.windowTitle(), c.titulo);
        EXPECT_EQ(primeras(*ventana.Tabla()), c.filas);
        // Accept answers for the current row, so one has to be set before the click.
        ventana.Tabla()->setFilaActual(0);
        ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        EXPECT_EQ(CodigoConsulta, c.respuesta);
        CodigoConsulta.clear();
    }
}

TEST_P(Selectores, OrdersShowTheSwitchAndQuotationsAnswerE)
{
    SubtipoConsulta = QStringLiteral("PEDREM");
    CodigoConsulta = QStringLiteral("RC1");
    {
        // The inner block destroys this window before the next request is written, so the two do
        // not overlap.
        FRMConsVarias remitos;
        // isHidden() tells whether the group itself was hidden. isVisible() would be false in both
        // halves of the test, because the test never shows the windows.
        EXPECT_TRUE(remitos.findChild<QGroupBox *>(QStringLiteral("Frame"))->isHidden());
        // The caption of column 17 names the other kind of document: Pedido when delivery notes
        // are listed, Remito when orders are.
        EXPECT_EQ(remitos.Tabla()->Columna(17).Caption, QStringLiteral("Pedido"));
    }
    SubtipoConsulta = QStringLiteral("PEDREM");
    CodigoConsulta = QStringLiteral("PC1");
    FRMConsVarias ventana;
    EXPECT_FALSE(ventana.findChild<QGroupBox *>(QStringLiteral("Frame"))->isHidden());
    EXPECT_EQ(ventana.Tabla()->Columna(17).Caption, QStringLiteral("Remito"));
    // The click must list again for the same customer with type E, although the request global was
    // consumed when the window was built. Of C1's documents only number 3 has that type, and the
    // answer then starts with E instead of P.
    ventana.findChild<QRadioButton *>(QStringLiteral("OPTOpcion1"))->click();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Consulta de Presupuestos"));
    EXPECT_EQ(primeras(*ventana.Tabla()), QStringList{QStringLiteral("000100000003")});
    ventana.Tabla()->setFilaActual(0);
    ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("E000100000003"));
}

TEST_P(Selectores, SeveralSerialNumbersAnswerInSelectionOrder)
{
    // The grid holds S1, S2 and S3 at rows 0, 1 and 2. Selecting {2, 0} must answer S3 before S1,
    // so the order of selection counts and not the order of the rows. The empty list checks that
    // accepting with nothing selected answers an empty text.
    for (const QList<int> &filas : {QList<int>{2, 0}, QList<int>{}}) {
        SubtipoConsulta = QStringLiteral("SERIE");
        CodigoConsulta = serie("E");
        // SM in the first parameter asks for several serials. It is consumed by the constructor
        // like the other globals, so it has to be set again on each pass.
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("SM");
        FRMConsVarias ventana;
        EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty());
        ventana.Tabla()->SeleccionoFilas(filas);
        ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        // Each serial takes 15 characters, so two give a text of 30 that can be cut by position; a
        // single choice in the other mode answers a bare S1.
        EXPECT_EQ(CodigoConsulta, filas.isEmpty() ? QString()
                                                  : QStringLiteral("S3").leftJustified(15) +
                                                        QStringLiteral("S1").leftJustified(15));
    }
}

TEST_P(Selectores, BatchInvoicingListsPendingRowsOfInvoiceableStatesAndAnswersTheSelected)
{
    struct Caso
    {
        QStringList rangos; // ParametroTexto(1) to (4)
        // Becomes VariosFact, S or N, before the window is built.
        bool cantidadAFacturar;
        QStringList clientes;
    };
    // Only order 1 can appear: order 2 is annulled, order 5 is in state 02, and order 6 has
    // nothing left to invoice. Its two pending items still give one row. In the third case the
    // value "1" must not shut out 000100000001, although as plain text "1" sorts after it. In the
    // last case 000100000002 leaves order 1 out, so the list is empty.
    const std::vector<Caso> casos = {
        // Every range empty: the pending orders whose state allows invoicing (C2's does not).
        {{{}, {}, {}, {}}, false, {QStringLiteral("C1")}},
        {{QStringLiteral("C2"), {}, {}, {}}, false, {}},
        {{{}, QStringLiteral("zz"), QStringLiteral("1"), QStringLiteral("zzzz")},
         false,
         {QStringLiteral("C1")}},
        {{{}, {}, QStringLiteral("000100000002"), {}}, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rangos.join(QLatin1Char('|')).toStdString());
        DatosGenerales.VariosFact = c.cantidadAFacturar ? QStringLiteral("S") : QStringLiteral("N");
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("P");
        // Parameter 0 holds the document type, so the four range values go to positions 1 to 4.
        for (int i = 0; i < 4; ++i)
            RutinasGenerales::ParametrosTexto[i + 1] = c.rangos[i];
        FRMSeleccion ventana;
        EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Selección Multiple de Pedidos"));
        EXPECT_EQ(primeras(*ventana.Tabla()), c.clientes);
    }
    // The last case left VariosFact at S and a value in the third range, which would empty the
    // list and leave no row 0 to select.
    DatosGenerales.VariosFact = QStringLiteral("N");
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("P");
    for (int i = 1; i <= 4; ++i)
        RutinasGenerales::ParametrosTexto[i].clear();
    FRMSeleccion ventana;
    ventana.Tabla()->SeleccionoFilas({0});
    ventana.findChild<ListaOpciones *>(QStringLiteral("OPTTipo"))->setListIndex(1);
    ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    // Each chosen order is written as the customer padded to 7 characters, a "$", the number and a
    // closing "#".
    EXPECT_EQ(CodigoConsulta, QStringLiteral("C1     $000100000001#"));
    EXPECT_EQ(SubtipoConsulta, QStringLiteral("N"));
    // CodigoConsulta still holds the accepted answer when this window is built, so the final check
    // shows that a cancelled selection does not leave an earlier one behind.
    FRMSeleccion cancelada;
    cancelada.Tabla()->SeleccionoFilas({0});
    cancelada.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(Selectores);

} // namespace
