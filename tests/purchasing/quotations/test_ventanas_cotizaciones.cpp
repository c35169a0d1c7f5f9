// The quotation windows offscreen, on each engine: the line dialog's packages, restrictions,
// last purchase, required fields and calculator; the quotation entry from the requests grid to the
// saved lines, a request in a sheet refused, a save refused keeping the lines; and the
// purchase-sheet window opening the comparison in each mode and approving through it.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMAprobarCotizaciones.h"
#include "FRMArtCotCarga.h"
#include "FRMIngresoCotizaciones.h"
#include "GrillaArreglo.h"
#include "GrillaComparacion.h"
#include "PlanillaDePrueba.h"
#include "ProgramaFalso.h"
#include "VentanasDePrueba.h"

#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>

namespace {

using Dialogos::Respuesta;

// Works through three windows over one small set of data: two items of article A1 in a single
// request, each sent to suppliers P1 and P2. The line dialog writes its answers into the
// ItemCompra it is given, and the entry window collects such lines and stores them in REQPROV. The
// sheet window then compares rows of that table once they carry a PLANILLA, and records the
// approval in them. Tests change REQPROV directly to put requests in or out of a sheet, and
// replace the hooks PidoLinea and PidoMotivo so that no inner dialog has to be answered.
class VentanasDeCotizaciones : public EmpresaDeCotizaciones
{
protected:
    void SetUp() override
    {
        EmpresaDeCotizaciones::SetUp();
        // The base SetUp may have skipped or failed, and returning from it does not stop this one.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Whole-year period, from which the entry window takes its dates: 31 December is what it
        // falls back to when the date typed is not complete.
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        // Position 1 of the row holds the description and position 21 the units in a package,
        // padded on the left to a fixed width: 1 for UN and 12 for DO.
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}, {21, "       1"}}));
        filaTablas(QStringLiteral("SI011DO"), funcionTablas({{1, "Docena"}, {21, "      12"}}));
        filaTablas(QStringLiteral("SI771P"), funcionTablas({{1, "Pesos"}}));
        filaTablas(QStringLiteral("SI771D"), funcionTablas({{1, "Dolares"}}));
        articulo(QStringLiteral("A1"));
        // The two S values are what sets A2 apart from A1; the line dialog treats it as a
        // double-measure article.
        articulo(QStringLiteral("A2"), QStringLiteral("S"), QStringLiteral("S"));
        proveedor(QStringLiteral("P1"));
        proveedor(QStringLiteral("P2"));
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,REQAPROB2) VALUES "
                               "('D01','00000001','N')"));
        // Both items are of the same article, which lets the price of one line spread to the
        // other.
        item(QStringLiteral("01"), QStringLiteral("A1"), 36);
        item(QStringLiteral("02"), QStringLiteral("A1"), 12);
        // Four lines, two items by two suppliers. Each supplier has one request number for both of
        // its items, P100 and P200, so the grids show two requests and not four rows.
        for (const char *i : {"01", "02"})
            for (const char *p : {"P1", "P2"})
                linea({.item = QLatin1String(i),
                       .proveedor = QLatin1String(p),
                       .pedido = QLatin1String(p) + QStringLiteral("00")});
    }
    template <class T> static T *control(QWidget &ventana, const char *nombre)
    {
        auto *c = ventana.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // A line as it comes before it is quoted. Presentation, condition, price, currency and
    // delivery are left unset, and a test that needs one sets it before building the dialog.
    ItemCompra itemDe(const char *articulo)
    {
        ItemCompra i;
        i.articulo = QLatin1String(articulo);
        i.descripcion = QStringLiteral("Articulo ") + i.articulo;
        i.proveedor = QStringLiteral("P1");
        i.departamento = QStringLiteral("D01");
        i.numero = QStringLiteral("00000001");
        return i;
    }
};

TEST_P(VentanasDeCotizaciones, TheLineDialogDerivesUnitsFromPackagesAndAsksItsFourFields)
{
    ItemCompra i = itemDe("A1");
    // The dialog writes into i when it is accepted, so i has to outlive it, and the checks further
    // down read the answers from i.
    FRMArtCotCarga d(i);
    auto *cantidad = control<EditNumero>(d, "TXTCantidad");
    EXPECT_FALSE(cantidad->isEnabled()) << "A1 has no double measure";
    control<ComboMultiColumna>(d, "COMPresentacion")->setValor(QStringLiteral("DO"));
    control<EditNumero>(d, "TXTBultos")->setValor(3);
    // Enter on the packages works out the quantity: 3 packages of 12 units are 36. The quantity
    // field itself is disabled, so this is how A1 gets one.
    d.AlEnter(control<EditNumero>(d, "TXTBultos"));
    EXPECT_DOUBLE_EQ(cantidad->Valor(), 36);
    // Condition and delivery missing: the first missing takes the focus, nothing goes back.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // No condition is chosen beforehand, so the user has to pick one.
    EXPECT_EQ(control<ComboMultiColumna>(d, "COMCondCompra")->currentIndex(), -1);
    d.Acepto();
    EXPECT_TRUE(d.isVisible());
    // Focus may arrive only after events are processed, so it is waited for instead of read at
    // once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return control<ComboMultiColumna>(d, "COMCondCompra")->hasFocus(); }));
    control<ComboMultiColumna>(d, "COMCondCompra")->setValor(QStringLiteral("30"));
    d.Acepto();
    EXPECT_TRUE(d.isVisible());
    // With the condition filled in, the delivery date is the next field found missing, and the
    // dialog stays open again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return control<EditFecha>(d, "TXTRecepcion")->hasFocus(); }));
    control<EditFecha>(d, "TXTRecepcion")->setValor(QDate(2027, 2, 1));
    control<EditNumero>(d, "TXTPrecio")->setValor(4.5);
    d.Acepto();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Three fields checked as one text: DO, 30 and D. The currency was never chosen here, and the
    // dialog supplied it.
    EXPECT_EQ(i.presentacion + i.condCompra + i.moneda, QStringLiteral("DO30D"))
        << "the first currency when none came";
    EXPECT_DOUBLE_EQ(i.cantidad, 36);
    EXPECT_DOUBLE_EQ(i.precio, 4.5);
    // The delivery goes back as text, day first: 1 February 2027 becomes 01/02/2027.
    EXPECT_EQ(i.entrega, QStringLiteral("01/02/2027"));

    // A double click on the delivery date puts today's; a date that does not exist is told
    // when the field is left, and keeps the focus.
    ItemCompra otro = itemDe("A1");
    FRMArtCotCarga d3(otro);
    d3.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d3));
    auto *entrega = control<EditFecha>(d3, "TXTRecepcion");
    QTest::mouseDClick(entrega, Qt::LeftButton);
    EXPECT_EQ(entrega->Valor(), QDate::currentDate());
    entrega->setFocus();
    // The date is checked on leaving the field, so the field must really have the focus before it
    // is taken away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entrega->hasFocus(); }));
    entrega->setText(QStringLiteral("31/02/2027"));
    dialogos.olvido();
    // Moving to the price is what sets off the check of 31 February.
    control<EditNumero>(d3, "TXTPrecio")->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return entrega->hasFocus(); }));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha inválida")});

    // A double-measure article takes the quantity typed.
    ItemCompra doble = itemDe("A2");
    FRMArtCotCarga d2(doble);
    EXPECT_TRUE(control<EditNumero>(d2, "TXTCantidad")->isEnabled());

    // The right button on the packages, the quantity or the price starts the calculator.
    d2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d2));
    // A program of the calculator's name is put in place, and its "argumentos" file appears once
    // it is started, so the test needs no real calculator.
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    const QString argumentos = calculadora.carpeta() + QStringLiteral("/argumentos");
    for (const char *caja : {"TXTBultos", "TXTCantidad", "TXTPrecio"}) {
        SCOPED_TRACE(caja);
        // Removed before each click, so that a file left by the previous field cannot count as a
        // start by this one.
        QFile::remove(argumentos);
        QTest::mouseClick(control<QWidget>(d2, caja), Qt::RightButton);
        // The program runs as a separate process, hence the long wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argumentos); }, 30000));
    }
}

TEST_P(VentanasDeCotizaciones, ARestrictedLineChangesOnlyItsDeliveryDate)
{
    ItemCompra i = itemDe("A1");
    // Set before the dialog is built, since the fields are already disabled when it opens.
    i.restringido = true;
    i.presentacion = QStringLiteral("UN");
    i.condCompra = QStringLiteral("CO");
    i.moneda = QStringLiteral("P");
    i.precio = 7;
    i.entrega = QStringLiteral("10/01/2027");
    FRMArtCotCarga d(i);
    for (const char *c :
         {"COMPresentacion", "TXTBultos", "TXTCantidad", "COMCondCompra", "TXTPrecio", "COMMoneda"})
        EXPECT_FALSE(control<QWidget>(d, c)->isEnabled()) << c;
    // The delivery is the one field left open, so it is also the one value that can differ after
    // accepting.
    EXPECT_TRUE(control<EditFecha>(d, "TXTRecepcion")->isEnabled());
    control<EditFecha>(d, "TXTRecepcion")->setValor(QDate(2027, 3, 5));
    d.Acepto();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // 5 March 2027 replaces the 10 January that came with the line, while the price of 7 is
    // written back unchanged.
    EXPECT_EQ(i.entrega, QStringLiteral("05/03/2027"));
    EXPECT_DOUBLE_EQ(i.precio, 7);
    // Without presentation a restricted line cannot be accepted: only cancelled.
    ItemCompra sin = itemDe("A1");
    sin.restringido = true;
    sin.entrega = QStringLiteral("10/01/2027");
    FRMArtCotCarga d2(sin);
    d2.Acepto();
    EXPECT_NE(d2.result(), QDialog::Accepted);
}

TEST_P(VentanasDeCotizaciones, ALineWithoutPriceIsOfferedTheLastPurchaseWhenTheBuyerAsks)
{
    // The newest purchase, 10 June at 8.25 in D, is inserted between two older ones. Taking the
    // first or the last row inserted would therefore give a wrong price.
    for (const auto &[fecha, precio, moneda] :
         {std::tuple{"2026-01-10", "5", "P"}, std::tuple{"2026-06-10", "8.25", "D"},
          std::tuple{"2026-03-10", "6", "P"}})
        ejecuto(QStringLiteral("INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,PRECIO,"
                               "MONEDA) VALUES ('P1','A1','%1',%2,'%3')")
                    .arg(QLatin1String(fecha), QLatin1String(precio), QLatin1String(moneda)));
    // A row without a date is no purchase to date: it comes last on every engine.
    ejecuto(QStringLiteral("INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,PRECIO,MONEDA) "
                           "VALUES ('P1','A1',NULL,99,'P')"));
    // The offer needs both an S for the buyer and a line without a price. No row or an N leaves 0,
    // S with no price brings 8.25, and S with a price of 3 keeps 3.
    const struct
    {
        const char *marca; // position 32 of the buyer's row; "" no row
        double precio;     // the line's own
        double esperado;
        const char *moneda;
    } casos[] = {{"", 0, 0, "P"}, {"N", 0, 0, "P"}, {"S", 0, 8.25, "D"}, {"S", 3, 3, "P"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.marca) + "/" + std::to_string(c.precio));
        // Clears the row of the case before, so that each case sees its own mark or none.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI811COMPRA'"));
        if (*c.marca != '\0')
            filaTablas(QStringLiteral("SI811COMPRA"),
                       funcionTablas({{1, "Compras"}, {32, c.marca}}));
        ItemCompra i = itemDe("A1");
        i.precio = c.precio;
        // The line starts in P, so the D expected in the third case shows that the currency comes
        // along with the offered price.
        i.moneda = QStringLiteral("P");
        // The price is looked up while the dialog is built; no key or click is needed before
        // reading it.
        FRMArtCotCarga d(i);
        EXPECT_DOUBLE_EQ(control<EditNumero>(d, "TXTPrecio")->Valor(), c.esperado);
        EXPECT_EQ(control<ComboMultiColumna>(d, "COMMoneda")->Valor(), QLatin1String(c.moneda));
    }
}

TEST_P(VentanasDeCotizaciones, AQuotationIsEnteredFromTheRequestsGridAndSaved)
{
    // A date inside the year's period, so that the requests of both suppliers are listed.
    ejecuto(QStringLiteral("UPDATE REQPROV SET FECHAPCO='2026-05-01'"));
    // Only P2 is put in a sheet, which gives one request that can be quoted and one that cannot.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000009' WHERE PROVEEDOR='P2'"));
    FRMIngresoCotizaciones v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // A date left incomplete lists nothing and takes the default date back.
    auto *hasta = control<EditFecha>(v, "TXTHasta");
    hasta->setText(QStringLiteral("31/1"));
    v.Consulto();
    // The incomplete "31/1" is reported once, and this call ends without listing, though the date
    // has already gone back to 31 December.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha inválida")});
    EXPECT_EQ(hasta->Valor(), QDate(2026, 12, 31));
    EXPECT_EQ(control<BrowseGrid>(v, "Tabla")->CantidadFilas(), 0);
    // Asked again with the date restored, the grid shows one row for each supplier's request.
    v.Consulto();
    auto *tabla = control<BrowseGrid>(v, "Tabla");
    ASSERT_EQ(tabla->CantidadFilas(), 2);
    // P2's request is in a sheet: not to be quoted.
    tabla->setFilaActual(1);
    dialogos.olvido();
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No se puede modificar un Pedido de Cotización asignado a "
                                         "una Planilla de Compras.")});
    // The refusal comes before the entry panel opens.
    EXPECT_FALSE(control<QWidget>(v, "Panel_1")->isVisible());
    tabla->setFilaActual(0);
    // The second grid follows the current row of the first: P1's request has its two items.
    EXPECT_EQ(control<BrowseGrid>(v, "Tabla2")->CantidadFilas(), 2);
    v.Procesar(QStringLiteral("M"));
    ASSERT_TRUE(control<QWidget>(v, "Panel_1")->isVisible());
    ASSERT_EQ(v.Lineas().size(), 2u);
    // The dialog's answer for the first line; the second line of the article takes its price.
    v.PidoLinea = [](ItemCompra &i) {
        // Fills the line as the dialog would and returns true, which stands for accepted. The
        // figures agree with each other: 3 dozens are 36 units.
        i.presentacion = QStringLiteral("DO");
        i.condCompra = QStringLiteral("CO");
        i.bultos = 3;
        i.cantidad = 36;
        i.precio = 2.5;
        i.moneda = QStringLiteral("P");
        i.entrega = QStringLiteral("20/05/2026");
        return true;
    };
    v.EditoFila(0);
    // Editing row 0 alone also priced row 1, because both are of article A1.
    EXPECT_DOUBLE_EQ(v.Lineas()[1].precio, 2.5);
    // The lines' grid writes the figures as the company writes prices and amounts.
    auto *lineas = control<GrillaArreglo>(v, "TBLElementos");
    const auto mostrado = [lineas](const char *titulo) {
        // Looks the column up by its caption, so the checks do not depend on the column order, and
        // a missing caption gives a text that no check expects.
        for (int c = 0; c < lineas->CantidadColumnas(); ++c)
            if (lineas->Columna(c).Caption == QLatin1String(titulo))
                return lineas->TextoMostrado(0, c).trimmed();
        return QStringLiteral("sin columna");
    };
    EXPECT_EQ(mostrado("Precio"), QStringLiteral("2,50"));
    // 36 units at 2.5 are 90, written with a decimal comma and two places.
    EXPECT_EQ(mostrado("Importe"), QStringLiteral("90,00"));
    // Meanwhile the request is gathered into a sheet: the save is refused, the lines kept.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000010' WHERE PROVEEDOR='P1' AND "
                           "ITEM='02'"));
    dialogos.olvido();
    // Only item 02 was gathered into a sheet, yet nothing at all is stored: the count below finds
    // no price on item 01 either. The save covers the whole request or none of it.
    v.Grabo();
    EXPECT_TRUE(control<QWidget>(v, "Panel_1")->isVisible());
    // The button stays enabled so that the same lines can be saved again.
    EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar2")->isEnabled());
    EXPECT_DOUBLE_EQ(v.Lineas()[0].precio, 2.5);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE PRECIO<>0")),
              QStringLiteral("0"));
    // Takes the request out of the sheet again; the second save then goes through with the lines
    // kept from the first, with nothing typed in between.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA=NULL WHERE PROVEEDOR='P1'"));
    v.Grabo();
    EXPECT_FALSE(control<QWidget>(v, "Panel_1")->isVisible());
    EXPECT_EQ(
        columna(QStringLiteral(
            "SELECT ITEM||COALESCE(PRESENT,'-')||CONDCOMPRA||COALESCE(MONEDA,'-') FROM REQPROV "
            "WHERE PROVEEDOR='P1' ORDER BY ITEM")),
        (QStringList{QStringLiteral("01DOCOP"), QStringLiteral("02-CO-")}))
        << "the spread line keeps its own presentation and takes no currency";
}

TEST_P(VentanasDeCotizaciones, TheSheetWindowComparesInEachModeAndApprovesThroughTheGrid)
{
    // All four lines go into one sheet with 10 units at 3, so each is worth 30 and one supplier's
    // two items come to 60.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000050',FECPLANILLA='2026-05-02',"
                           "CONDCOMPRA='CO',MONEDA='P',CANTIDAD=10,PRECIO=3"));
    ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                           "('COMPRA','D01','S1')"));
    // The user is registered as an approver, with a MONTOPAC of 1000, well above the 60 that this
    // test approves.
    ejecuto(QStringLiteral("INSERT INTO APROBADORES (USUARIO,NOMBRE,MONTOPAC,CONDICIONPAC,"
                           "TIPOAPROBPAC,AVISOSPAC) VALUES ('COMPRA','Compras',1000,'S','A','N')"));
    FRMAprobarCotizaciones v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.Consulto();
    auto *tabla = control<BrowseGrid>(v, "Tabla");
    ASSERT_EQ(tabla->CantidadFilas(), 2) << "one row per supplier and request";
    auto *grilla = v.findChild<GrillaComparacion *>();
    ASSERT_NE(grilla, nullptr);
    auto *aceptar = control<QPushButton>(v, "CMDAceptar2");
    // View only: nothing changes and nothing is carried out.
    v.Procesar(QStringLiteral("N"));
    ASSERT_TRUE(control<QWidget>(v, "Panel_1")->isVisible());
    EXPECT_FALSE(aceptar->isEnabled());
    // Two header rows, one row for each of the two items, and a last one with the totals.
    EXPECT_EQ(grilla->rowCount(), 5);
    // The first supplier's block starts at column 8 and is 7 wide, so it ends at column 14, the
    // one used for the approval below.
    EXPECT_EQ(grilla->columnSpan(0, 8), 7) << "the supplier's title over its block";
    EXPECT_EQ(grilla->rowSpan(0, 0), 2) << "the item caption over both header rows";
    // Every caption and cell fits its column whole, the supplier's title over its block aside.
    const int margen =
        2 * (grilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grilla) + 1);
    for (int f = 0; f < grilla->rowCount(); ++f)
        for (int c = 0; c < grilla->columnCount(); ++c) {
            const QTableWidgetItem *i = grilla->item(f, c);
            // Passes over cells without an item or text, and the titles in row 0 from column 8 on,
            // which spread over several columns and so cannot be measured against one.
            if (i == nullptr || (f == 0 && c >= 8) || i->text().isEmpty())
                continue;
            // An item without a font of its own is drawn in the grid's font, but font() on it
            // would return a default one, so the role is checked first.
            const QFontMetrics letras(i->data(Qt::FontRole).isValid() ? i->font() : grilla->font());
            int ancho = 0;
            // Captions may have several lines, and the widest decides.
            for (const QString &linea : i->text().split(u'\n'))
                ancho = std::max(ancho, letras.horizontalAdvance(linea));
            EXPECT_LE(ancho + margen, grilla->columnWidth(c)) << i->text().toStdString();
        }
    // Row 2 is the first item, after the two header rows.
    EXPECT_EQ(grilla->item(2, 13)->background().color(), GrillaComparacion::kNo);
    grilla->setCurrentCell(2, 13);
    // Space is the key that changes a cell when approving; in the view mode it has to leave the
    // "No" as it was.
    QTest::keyClick(grilla, Qt::Key_Space);
    EXPECT_EQ(grilla->item(2, 13)->text(), QStringLiteral("No"));
    control<QPushButton>(v, "CMDCancelar2")->click();
    EXPECT_FALSE(control<QWidget>(v, "Panel_1")->isVisible());

    // Approve the first level: P1 bought on both rows by its header.
    v.Procesar(QStringLiteral("6"));
    // The same button that was disabled for viewing is enabled in this mode.
    EXPECT_TRUE(aceptar->isEnabled());
    // Mouse events of an item view are handled by its viewport, and visualItemRect gives its
    // rectangle in the viewport's coordinates.
    QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, {},
                       grilla->visualItemRect(grilla->item(1, 14)).center());
    EXPECT_EQ(grilla->item(2, 14)->text(), QStringLiteral("No")) << "P1 was suggested nowhere";
    grilla->setCurrentCell(2, 14);
    // Space turns the current cell from No to Yes, one item at a time, so both of P1's rows are
    // marked here.
    QTest::keyClick(grilla, Qt::Key_Space);
    grilla->setCurrentCell(3, 14);
    QTest::keyClick(grilla, Qt::Key_Space);
    EXPECT_EQ(grilla->item(2, 14)->background().color(), GrillaComparacion::kSi);
    // The total follows the marks: 10 by 3 for each of the two items makes 60.
    EXPECT_EQ(grilla->item(4, 14)->text(), QStringLiteral("60,00"));
    // Set before the click, because the reason is asked for while the approval is carried out.
    v.PidoMotivo = [] { return std::optional<QString>(QStringLiteral("motivo")); };
    dialogos.respondo(Respuesta::Si);
    aceptar->click();
    dialogos.sinRespuestas();
    EXPECT_FALSE(control<QWidget>(v, "Panel_1")->isVisible());
    // Each text is supplier, item, COMPRAR, first approver and REQAPROB2. P1's rows have S and
    // P2's N, but all four carry COMPRA as approver, since the level is approved for the whole
    // sheet. REQAPROB2 stays N after this first level.
    EXPECT_EQ(columna(QStringLiteral("SELECT PROVEEDOR||ITEM||COMPRAR||COALESCE(USRAPROB1,'-')||"
                                     "REQAPROB2 FROM REQPROV ORDER BY PROVEEDOR,ITEM")),
              (QStringList{QStringLiteral("P101SCOMPRAN"), QStringLiteral("P102SCOMPRAN"),
                           QStringLiteral("P201NCOMPRAN"), QStringLiteral("P202NCOMPRAN")}));
    // Trailing blanks are cut, the blank reason is left out, and the others are joined by a
    // carriage return and line feed.
    EXPECT_EQ(AprobacionPlanillas::UnoMotivo(
                  {QStringLiteral("uno  "), QStringLiteral("  "), QStringLiteral("dos")}),
              QStringLiteral("uno\r\ndos"));
}

TMOX_MOTORES_DE_PRUEBA(VentanasDeCotizaciones);

} // namespace
