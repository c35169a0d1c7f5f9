// The dialogs and services of the browse grid's menu: sort, filter, find, configuration and
// layouts per user, the menu's rules, and the clipboard and printed exports.

#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ExportacionGrilla.h"
#include "FRMBuscar.h"
#include "FRMConfigurar.h"
#include "FRMFiltro.h"
#include "FRMOrdenar.h"
#include "GrillaDePrueba.h"
#include "ListaOpciones.h"
#include "MenuDePrueba.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RotulosDePrueba.h"
#include "TextoDePdf.h"
#include "Twips.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the grid's dialogs and menu commands against twelve customers and checks what they leave in
// the grid, the query text, the registry, the clipboard or a PDF. The dialogs take no constructor
// arguments: they read GrillaDialogo, RecordsetDialogo, CodigoConsulta, ParametrosEntero and
// ParametrosTexto, so a test sets these globals before it builds a dialog. SetUp publishes the
// grid and its model there and TearDown withdraws them. Answers to message boxes and file requests
// are queued in dialogos before the click that asks for them, and the texts shown are read back
// from it afterwards.
class DialogosDeGrilla : public GrillaDePrueba
{
protected:
    void SetUp() override
    {
        GrillaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here. Otherwise the lines below would work on a grid that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Many expectations count on exactly these rows: customer n is C0000n or C000nn, named
        // Cliente n, and sits in row n - 1 in the default order.
        agregoClientes(12);
        abro();
        GrillaDialogo = grilla;
        // Taken after abro(), once the grid has its model. A test that calls abro() again sets
        // this global again.
        RecordsetDialogo = grilla->Modelo();
    }
    void TearDown() override
    {
        // The globals outlive the test, so they are cleared before the base class tears down what
        // they point to.
        GrillaDialogo = nullptr;
        RecordsetDialogo = nullptr;
        GrillaDePrueba::TearDown();
    }
    // Returns the texts in list order, so comparing against a QStringList checks the sequence as
    // well as the content.
    QStringList textosDe(const QListWidget *lista) const
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    }
};

TEST_P(DialogosDeGrilla, TheSortDialogBuildsTheOrderPartAndKeepsItOnCancel)
{
    // This column never reaches the dialog's list. Its repeated field is not the reason: the next
    // test adds a second ALTA column, and that one is listed.
    ColumnaGrilla oculta{.DataField = QStringLiteral("NOMBRE"),
                         .Caption = QStringLiteral("Descripción Materia Prima")};
    grilla->AgregoColumna(oculta);
    // Only the order part is replaced on accepting. The space before ORDER BY survives and the new
    // columns follow it, qualified with their table.
    CodigoConsulta = QStringLiteral(" ORDER BY NUMERO ");
    {
        FRMOrdenar d;
        EXPECT_FALSE(textosDe(d.LSTColumnas()).contains(oculta.Caption));
        d.LSTColumnas()->setCurrentRow(2); // Alta
        // Button 0 adds the current column ascending and button 1 adds it descending.
        d.CMDAgregar(0)->click();
        d.LSTColumnas()->setCurrentRow(4); // Saldo ML
        d.CMDAgregar(1)->click();
        d.LSTColumnas()->setCurrentRow(4);
        // A column already in the order is refused whatever the direction, so Saldo ML stays DESC
        // and the list keeps two entries.
        d.CMDAgregar(0)->click(); // already there
        EXPECT_EQ(textosDe(d.LSTOrden()),
                  (QStringList{QStringLiteral("Alta ASC"), QStringLiteral("Saldo ML DESC")}));
        d.CMDAceptar()->click();
    }
    EXPECT_EQ(CodigoConsulta, QStringLiteral(" ORDER BY CLIENTES.ALTA ASC,CLIENTES.SALDO DESC"));
    // Accepting also marks the grid: the sorted columns are reported as grouped, and the arrow of
    // a descending column is -1.
    EXPECT_EQ(grilla->ColumnasAgrupadas(), (QList<int>{2, 4}));
    EXPECT_EQ(grilla->Flecha(4), -1);

    CodigoConsulta = QStringLiteral("GROUP BY ZONA ORDER BY NUMERO");
    {
        FRMOrdenar d;
        d.LSTColumnas()->setCurrentRow(0);
        // Control is pressed and not released, and Return then arrives without a modifier of its
        // own. The dialog has to remember the key to add the column as DESC.
        QTest::keyPress(d.LSTColumnas(), Qt::Key_Control);
        QTest::keyClick(d.LSTColumnas(), Qt::Key_Return);
        EXPECT_EQ(textosDe(d.LSTOrden()), QStringList{QStringLiteral("Número DESC")});
        d.CMDCancelar()->click();
    }
    // An entry had been added before cancelling, yet the text, GROUP BY included, is the one the
    // dialog started with.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("GROUP BY ZONA ORDER BY NUMERO"));
}

TEST_P(DialogosDeGrilla, ACaptionThatBeginsAnOrderEntryCannotBeAddedAgain)
{
    grilla->AgregoColumna(
        {.DataField = QStringLiteral("ALTA"), .Caption = QStringLiteral("Alta 2")});
    CodigoConsulta.clear();
    FRMOrdenar d;
    // The longer caption has to go in first. The duplicate check looks at how an entry begins, so
    // "Alta 2 ASC" counts as a match for the caption "Alta", and the second click adds nothing.
    d.LSTColumnas()->setCurrentRow(6); // Alta 2
    d.CMDAgregar(0)->click();
    d.LSTColumnas()->setCurrentRow(2); // Alta
    d.CMDAgregar(0)->click();
    EXPECT_EQ(textosDe(d.LSTOrden()), QStringList{QStringLiteral("Alta 2 ASC")});
    d.LSTOrden()->setCurrentRow(0);
    d.CMDBorra()->click();
    EXPECT_EQ(d.LSTOrden()->count(), 0);
}

TEST_P(DialogosDeGrilla, TheOrderOfTheSortDialogIsAppliedToTheRows)
{
    // Registered before the dialog is opened, because the callback plays the user's part at the
    // moment the dialog is shown.
    alMostrarse<FRMOrdenar>([](FRMOrdenar *d) {
        d->LSTColumnas()->setCurrentRow(5); // Zona
        d->CMDAgregar(0)->click();
        d->LSTColumnas()->setCurrentRow(0);
        d->CMDAgregar(1)->click();
        d->CMDAceptar()->click();
    });
    RutinasGrilla::AbroOrdenGrilla(*ventana, estado);
    EXPECT_EQ(estado.orden, QStringLiteral("ORDER BY CLIENTES.ZONA ASC,CLIENTES.NUMERO DESC"));
    // Inside a zone the numbers descend, so 7 standing ahead of 8 means two different zones:
    // customer 7 is alone in the first one and customer 8 has the highest number of the next.
    EXPECT_EQ(numeros().mid(0, 2),
              (QStringList{QStringLiteral("C00007"), QStringLiteral("C00008")}));
}

TEST_P(DialogosDeGrilla, TheFilterDialogStartsFromTheRowAndWritesTheFilterText)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    // Customer 3 was last seen at 10:30: a one-day range; its date of entry alone: one date.
    grilla->VoyAFila(2);
    // Element 0 carries the index of the column to filter: 3 is Última, 2 is Alta and 1 is Nombre.
    ParametrosEntero[0] = 3;
    {
        FRMFiltro d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Filtrado por Última"));
        // A date column offers no choice of comparison.
        EXPECT_FALSE(d.COMCompara()->isEnabled());
        EXPECT_EQ(RotulosSinControl(d), QStringList{});
        d.CMDAceptar()->click();
    }
    // The value has a time of day, so the text spans from its date to the next one. A plain date,
    // as in column 2 below, gives a single value with no bar.
    EXPECT_EQ(grilla->FilterText(3), QStringLiteral("04/01/2024 | 05/01/2024"));
    ParametrosEntero[0] = 2;
    {
        FRMFiltro d;
        d.CMDFiltrar()->click();
    }
    EXPECT_EQ(grilla->FilterText(2), QStringLiteral("04/01/2024"));
    // The outcome goes back through ParametrosTexto[0], the same element that a double-click
    // leaves at F in the next test.
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("F"));

    struct Caso
    {
        int compara;
        const char *desde;
        const char *hasta;
        const char *texto;
    };
    // With comparison 0, equal ends collapse into one value and different ends become "from | to".
    // Comparison 1 writes LIKE with one % and comparison 2 with two. In both LIKE cases the second
    // field is disabled, so "ignorado" does not reach the filter.
    const Caso casos[] = {{0, "Cliente 1", "Cliente 1", "Cliente 1"},
                          {0, "Cliente 1", "Cliente 3", "Cliente 1 | Cliente 3"},
                          {1, "Cli", "ignorado", "Cli | LIKE [%]"},
                          {2, "ente", "", "ente | LIKE [%%]"}};
    ParametrosEntero[0] = 1;
    // The cases share one column, so each text must replace the one left by the case before it.
    for (const Caso &c : casos) {
        FRMFiltro d;
        EXPECT_EQ(RotulosSinControl(d), QStringList{});
        d.COMCompara()->setCurrentIndex(c.compara);
        d.TXTDesdeT()->setText(QString::fromLatin1(c.desde));
        d.TXTHastaT()->setText(QString::fromLatin1(c.hasta));
        EXPECT_EQ(d.TXTHastaT()->isEnabled(), c.compara == 0);
        d.CMDAceptar()->click();
        EXPECT_EQ(grilla->FilterText(1), QString::fromLatin1(c.texto));
    }
    {
        FRMFiltro d;
        // Set explicitly because a new dialog starts with the comparison last used, which the loop
        // above left at 2.
        d.COMCompara()->setCurrentIndex(0);
        // The field's maximum length decides how far the upper end is padded: ABC has 3
        // characters, so 7 letters z bring it to 10.
        d.TXTDesdeT()->setMaxLength(10);
        d.TXTDesdeT()->setText(QStringLiteral("ABC"));
        // The double-click fills the range and applies it by itself. No button is clicked in this
        // block.
        QTest::mouseDClick(d.TXTDesdeT(), Qt::LeftButton);
    }
    EXPECT_EQ(grilla->FilterText(1), QStringLiteral("ABC | ABCzzzzzzz"));
    {
        FRMFiltro d;
        // Cancelling the filter needs no accept afterwards.
        d.CMDAnular()->click();
    }
    EXPECT_EQ(grilla->FilterText(1), QString());
}

TEST_P(DialogosDeGrilla, TheFilterDialogsTextsHoldAsManyCharactersAsTheFieldUpToFifty)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    // The customers' contact is described 30 long, their tax code 3, their delivery address
    // longer than fifty; APODO is described nowhere.
    const struct
    {
        const char *campo;
        int largo;
    } casos[] = {{"CONTACTO", 30}, {"IMPUESTO", 3}, {"DOMENTREGA", 50}, {"APODO", 50}};
    // The query has to return the added columns too, so its text is replaced before abro(). APODO
    // is an alias of NOMBRE, not a field of the table, and therefore falls back to the limit of
    // 50.
    estado.select = QStringLiteral("SELECT NUMERO, NOMBRE, ALTA, ULTIMA, SALDO, ZONA, CONTACTO, "
                                   "IMPUESTO, DOMENTREGA, NOMBRE AS APODO FROM CLIENTES");
    for (const auto &c : casos)
        grilla->AgregoColumna(
            {.DataField = QLatin1String(c.campo), .Caption = QLatin1String(c.campo)});
    abro();
    // The query was opened again, so the dialogs are given the model that the grid holds now.
    RecordsetDialogo = grilla->Modelo();
    for (const auto &c : casos) {
        // Looked up by field name, so the test does not depend on where the added columns landed.
        ParametrosEntero[0] = grilla->ColumnaDe(QLatin1String(c.campo));
        FRMFiltro d;
        EXPECT_EQ(d.TXTDesdeT()->maxLength(), c.largo) << c.campo;
        EXPECT_EQ(d.TXTHastaT()->maxLength(), c.largo) << c.campo;
    }
    // The field's length bounds the range that a double-click fills and applies.
    ParametrosEntero[0] = grilla->ColumnaDe(QStringLiteral("IMPUESTO"));
    {
        FRMFiltro d;
        // One character in a field of 3 leaves room for two letters z, hence "R | Rzz".
        d.TXTDesdeT()->setText(QStringLiteral("R"));
        QTest::mouseDClick(d.TXTDesdeT(), Qt::LeftButton);
    }
    EXPECT_EQ(grilla->FilterText(ParametrosEntero[0]), QStringLiteral("R | Rzz"));
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("F"));
}

TEST_P(DialogosDeGrilla, TheFilterDialogRefusesMissingOrImpossibleDates)
{
    RutinasGenerales::ParametrosEntero[0] = 2;
    // The same dialog takes both attempts, so a refused accept has to leave it open to correction.
    FRMFiltro d;
    // The field has to be emptied by hand, since the dialog starts with the date of the current
    // row.
    d.TXTDesdeF()->clear();
    d.CMDAceptar()->click();
    d.TXTDesdeF()->setText(QStringLiteral("31/02/2024"));
    d.CMDAceptar()->click();
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Falta ingresar la fecha desde."));
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Fecha inválida"));
    // Neither refusal may leave a filter behind on the column.
    EXPECT_EQ(grilla->FilterText(2), QString());
}

TEST_P(DialogosDeGrilla, EachUserKeepsTheirComparisonAndTheirLayout)
{
    RutinasGenerales::ParametrosEntero[0] = 1;
    // The profile name comes padded with spaces. Settings saved under it are found again below
    // with plain "ANA", and the message shows the name trimmed.
    PerfilUsuario = QStringLiteral("ANA     ");
    {
        FRMFiltro d;
        // No button is clicked: changing the comparison and letting the dialog go is enough for it
        // to be kept.
        d.COMCompara()->setCurrentIndex(2);
    }
    grilla->Vista()->horizontalHeader()->resizeSection(1, 300);
    // Moves Zona, column 5, to the first place, which pushes each of the other columns one place
    // to the right.
    grilla->setPosicion(5, 0);
    ConfiguracionGrilla::GraboConfiguracionGrilla(*grilla, estado.nombre, true);
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("La configuración de la grilla CLIENTES\r\nha sido guardada para el "
                             "usuario ANA"));
    PerfilUsuario = QStringLiteral("BETO    ");
    {
        FRMFiltro d;
        // ANA's choice of 2 must not show through for another user, who starts at 0.
        EXPECT_EQ(d.COMCompara()->currentIndex(), 0);
        d.COMCompara()->setCurrentIndex(1);
    }
    // BETO has a comparison of his own by now but never saved a layout, so no column order may
    // exist under his name.
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("BETO\\Clientes"), QStringLiteral("Orden")),
              QString());
    PerfilUsuario = QStringLiteral("ANA");
    {
        FRMFiltro d;
        EXPECT_EQ(d.COMCompara()->currentIndex(), 2);
    }
    // Three digits per column, in column order, give its display position. Column 0 now stands at
    // 001, column 4 at 005, and column 5, moved to the front, at 000.
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("ANA\\Clientes"), QStringLiteral("Orden")),
              QStringLiteral("001002003004005000"));

    // A new grid of the same window for the second user keeps its design.
    BrowseGrid otra;
    // No width is given, so 1200 is the width of a column that no layout has touched. That is the
    // value expected for BETO.
    for (int c = 0; c < grilla->CantidadColumnas(); ++c)
        otra.AgregoColumna(
            {.DataField = grilla->Columna(c).DataField, .Caption = grilla->Columna(c).Caption});
    PerfilUsuario = QStringLiteral("BETO");
    ConfiguracionGrilla::CargoConfiguracionGrilla(otra, estado.nombre);
    EXPECT_EQ(otra.Columna(1).Width, 1200);
    PerfilUsuario = QStringLiteral("ANA");
    ConfiguracionGrilla::CargoConfiguracionGrilla(otra, estado.nombre);
    // The header was resized in pixels but column widths are held in twips, so the 300 pixels are
    // converted with the grid's own resolution.
    EXPECT_EQ(otra.Columna(1).Width, Twips::DePixeles(300, otra.logicalDpiX()));
}

TEST_P(DialogosDeGrilla, ALayoutAppliesWhatIsValidAndEveryDividerStyle)
{
    const QString seccion = ConfiguracionGrilla::Seccion(estado.nombre);
    // Set before any layout is loaded, because loading gives this format to the amount column,
    // checked below on column 4.
    DatosGenerales.FormatoImportes = QStringLiteral("###########,##0.00");
    // Wider than the field holds: kept as 9999, the widths after it in their places.
    ColumnaGrilla ancha = grilla->Columna(0);
    // Widths are stored as four digits each. Five digits would shift each width after this one by
    // a character when read back.
    ancha.Width = 12000;
    grilla->setColumna(0, ancha);
    BrowseGrid::Estilo e = grilla->EstiloActual();
    e.divisor = 6;
    grilla->AplicoEstilo(e);
    ConfiguracionGrilla::GraboConfiguracionGrilla(*grilla, estado.nombre, false);
    const QString anchos = Registry::LeoRegistro(seccion, QStringLiteral("Ancho"));
    // Six columns of four digits each.
    ASSERT_EQ(anchos.size(), 24);
    EXPECT_EQ(anchos.left(4), QStringLiteral("9999"));
    EXPECT_EQ(Registry::LeoRegistro(seccion, QStringLiteral("DividerStyle")), QStringLiteral("6"));

    BrowseGrid otra;
    for (int c = 0; c < 6; ++c)
        otra.AgregoColumna(
            {.DataField = grilla->Columna(c).DataField, .Caption = grilla->Columna(c).Caption});
    // This grid has two columns more than the saved layout, so loading must cope with columns that
    // have no stored width.
    otra.AgregoColumna({.DataField = QStringLiteral("COTIZA"),
                        .Caption = QStringLiteral("Cotización"),
                        .NumberFormat = QStringLiteral("#0")});
    otra.AgregoColumna(
        {.DataField = QStringLiteral("IMPUTACML"), .Caption = QStringLiteral("Cuenta ML")});
    ConfiguracionGrilla::CargoConfiguracionGrilla(otra, estado.nombre);
    EXPECT_EQ(otra.EstiloActual().divisor, 6);
    EXPECT_EQ(otra.Columna(0).Width, 9999);
    EXPECT_EQ(otra.Columna(4).NumberFormat, DatosGenerales.FormatoImportes);
    // Loading replaces the column's own "#0" with a four-decimal format.
    EXPECT_EQ(otra.Columna(6).NumberFormat, QStringLiteral("#########0.0000"));
    // The caption ends in ML like that of Saldo ML, yet the column gets no amount format: those
    // two letters in the caption are not enough.
    EXPECT_EQ(otra.Columna(7).NumberFormat, QString());

    // Garbage: positions that are not digits, a short width text, three heading lines.
    Registry::GraboRegistro(seccion, QStringLiteral("Orden"), QStringLiteral("xx1000"));
    // The first four digits give column 0 a width of 1500. The remaining "01" is too short for a
    // width, so column 1 keeps its own.
    Registry::GraboRegistro(seccion, QStringLiteral("Ancho"), QStringLiteral("150001"));
    Registry::GraboRegistro(seccion, QStringLiteral("HeadLines"), QStringLiteral("3"));
    // Zero is a valid divider style and has to be applied, not taken for a missing value.
    Registry::GraboRegistro(seccion, QStringLiteral("DividerStyle"), QStringLiteral("0"));
    BrowseGrid tercera;
    // The width is 800 and not the default 1200, so a column that keeps its design can be told
    // from one that was reset.
    for (int c = 0; c < 3; ++c)
        tercera.AgregoColumna({.DataField = grilla->Columna(c).DataField,
                               .Caption = grilla->Columna(c).Caption,
                               .Width = 800});
    ConfiguracionGrilla::CargoConfiguracionGrilla(tercera, estado.nombre);
    EXPECT_EQ(tercera.Columna(0).Width, 1500);
    EXPECT_EQ(tercera.Columna(1).Width, 800);
    // The stored value of 3 is not accepted, and one heading line remains.
    EXPECT_EQ(tercera.EstiloActual().lineasTitulo, 1);
    EXPECT_EQ(tercera.EstiloActual().divisor, 0);
}

TEST_P(DialogosDeGrilla, CancellingAfterApplyAsksAndAfterSavingDoesNot)
{
    // The configuration dialog takes the name of the grid from this element and shows it in its
    // title.
    RutinasGenerales::ParametrosTexto[0] = estado.nombre;
    {
        FRMConfigurar d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurar Grilla [Clientes]"));
        // With no column selected there is nothing to align: the dialog says so and stays usable.
        d.CMDAceptar()->click();
        EXPECT_EQ(dialogos.mostrados().back().texto,
                  QStringLiteral("No se ha seleccionado ninguna columna para alinear."));
        d.LSTColumnas()->item(1)->setSelected(true);
        d.OPTAlineacion()->setListIndex(2);
        // Sector 1 applies the alignment to the cells alone, so the heading of the same column is
        // still on the left.
        d.OPTSector()->setListIndex(1);
        d.CMDAceptar()->click();
        EXPECT_EQ(grilla->Columna(1).Alignment, Qt::AlignRight);
        EXPECT_EQ(grilla->AlineaTitulo(1), Qt::AlignLeft);
        // The answer is queued first because the question comes up during the click on the next
        // line.
        dialogos.respondo(Dialogos::Respuesta::No);
        d.CMDCancelar()->click();
        EXPECT_TRUE(dialogos.mostrados().back().texto.startsWith(
            QStringLiteral("Se ha configurado la grilla y no se guardó")));
        EXPECT_EQ(dialogos.mostrados().back().titulo,
                  QStringLiteral("Configurar Grilla [Clientes]"));
        // Forgets the messages recorded so far, so that the checks that follow see only new ones.
        dialogos.olvido();
        d.COMEstiloFilas()->setCurrentIndex(5);
        d.CMDAceptarColor()->click();
        // Entry 5 of the list corresponds to divider style 6: the index in the combo is not the
        // stored value.
        EXPECT_EQ(grilla->EstiloActual().divisor, 6);
        d.CMDGuardar()->click();
        // Saving clears the changed mark, and that is what lets the cancel below close without a
        // question.
        EXPECT_FALSE(d.Cambiada());
        dialogos.olvido();
        d.CMDCancelar()->click();
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
    // One digit per column. The 1 in the second place is the right alignment given above to column
    // 1, and column 4, Saldo ML, carries the same code.
    EXPECT_EQ(Registry::LeoRegistro(ConfiguracionGrilla::Seccion(estado.nombre),
                                    QStringLiteral("AlineaItem")),
              QStringLiteral("010010"));
}

TEST_P(DialogosDeGrilla, FindAsksTheDatabaseForTheFirstAndNextHitsAndSaysWhenNone)
{
    // The current column decides which field the dialog searches.
    grilla->setColumnaActual(1);
    FRMBuscar d;
    EXPECT_EQ(d.COMCampo()->currentText(), QStringLiteral("NOMBRE"));
    d.COMCompara()->setCurrentIndex(2);
    // Comparison 2 looks inside the value, so "ente 1" matches customers 1, 10, 11 and 12, that is
    // rows 0, 9, 10 and 11.
    d.COMBuscar()->setEditText(QStringLiteral("ente 1"));
    d.FindFirstJET();
    EXPECT_EQ(grilla->FilaActual(), 0);
    d.FindNextJET();
    EXPECT_EQ(grilla->FilaActual(), 9); // Cliente 10
    d.FindNextJET();
    d.FindNextJET();
    EXPECT_EQ(grilla->FilaActual(), 11);
    // A search past the last hit reports it, leaves the row where it was and disables the button
    // for the next one.
    d.FindNextJET();
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("No existen más ocurrencias para ente 1"));
    EXPECT_EQ(grilla->FilaActual(), 11);
    EXPECT_FALSE(d.CMDFindNext()->isEnabled());

    // Upwards from the current row, which may be the hit itself.
    d.CHKDesde()->setChecked(false);
    // Option 1 is the upward direction. From row 5 the search has to walk back to row 0.
    d.COMDireccion(1)->setChecked(true);
    d.COMBuscar()->setEditText(QStringLiteral("Cliente 1"));
    d.COMCompara()->setCurrentIndex(0);
    grilla->VoyAFila(5);
    d.FindFirstJET();
    EXPECT_EQ(grilla->FilaActual(), 0);

    d.COMBuscar()->setEditText(QStringLiteral("no está"));
    d.FindFirstJET();
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("No existe el valor buscado no está"));
    // A value that is not found does not move the current row either.
    EXPECT_EQ(grilla->FilaActual(), 0);
}

TEST_P(DialogosDeGrilla, FindComparesNumbersAndDatesAndRefusesWhatIsNotANumber)
{
    grilla->setColumnaActual(4);
    {
        FRMBuscar d;
        // Numbers are compared by value, so the choice of comparison is disabled as it is for
        // dates in the filter.
        EXPECT_FALSE(d.COMCompara()->isEnabled());
        d.COMBuscar()->setEditText(QStringLiteral("63"));
        d.FindFirstJET();
        EXPECT_EQ(grilla->FilaActual(), 5);
        // Text that is not a number is refused with its own message, and the grid stays on the row
        // of the last hit.
        d.COMBuscar()->setEditText(QStringLiteral("sesenta"));
        d.FindFirstJET();
        EXPECT_EQ(dialogos.mostrados().back().texto,
                  QStringLiteral("El valor 'sesenta' no es un número válido."));
        EXPECT_EQ(grilla->FilaActual(), 5);
    }
    grilla->setColumnaActual(3);
    FRMBuscar d;
    // The dialog itself is not shown here, so isVisible() would be false. isVisibleTo() tells
    // whether the field would appear along with it.
    EXPECT_TRUE(d.TXTFecha()->isVisibleTo(&d));
    // The stored value has a time while the searched one is only a date, so the search has to
    // match the whole day.
    d.TXTFecha()->setValor(QDate(2024, 1, 10)); // customer 9, seen at 10:30
    d.FindFirstJET();
    EXPECT_EQ(grilla->FilaActual(), 8);
}

TEST_P(DialogosDeGrilla, TheFindHistoryKeepsTheNewest21Values)
{
    // Fills each slot under the keys 00 to 20, oldest first, so that one more value forces one
    // out.
    for (int n = 0; n < FRMBuscar::kHistoria; ++n)
        Registry::GraboRegistro(FRMBuscar::Seccion(),
                                QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                                QStringLiteral("viejo %1").arg(n));
    grilla->setColumnaActual(1);
    {
        FRMBuscar d;
        EXPECT_EQ(d.COMBuscar()->count(), 21);
        d.COMBuscar()->setEditText(QStringLiteral("Cliente 7"));
        d.FindFirstJET();
        d.COMBuscar()->setEditText(QStringLiteral("viejo 3"));
        // "viejo 3" is already in the list, so it adds no entry: 21 old values plus "Cliente 7"
        // make 22.
        d.FindFirstJET();
        EXPECT_EQ(d.COMBuscar()->count(), 22);
    }
    // The open list may hold 22, but 21 are stored when the dialog goes. "viejo 0" drops out, the
    // others move down one slot and the new value ends in 20. Repeating "viejo 3" did not make it
    // the newest.
    EXPECT_EQ(Registry::LeoRegistro(FRMBuscar::Seccion(), QStringLiteral("00")),
              QStringLiteral("viejo 1"));
    EXPECT_EQ(Registry::LeoRegistro(FRMBuscar::Seccion(), QStringLiteral("20")),
              QStringLiteral("Cliente 7"));
}

TEST_P(DialogosDeGrilla, TheMenuOffersItsEntriesByTheGridsStateAndTheUsersRights)
{
    // Builds the menu anew on each call, so it reflects the state of that moment. An entry that is
    // disabled and one that is absent both count as not offered.
    const auto habilitados = [this] {
        const auto menu = RutinasGrilla::ArmoMenuGrilla(*ventana, estado);
        QStringList codigos;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                codigos << a->data().toString();
        return codigos;
    };
    // Nothing is selected yet, so 14 and I, which need a selection, are missing from the list.
    EXPECT_EQ(habilitados(),
              (QStringList{QStringLiteral("O"), QStringLiteral("B"), QStringLiteral("F"),
                           QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("V"),
                           QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("15")}));
    grilla->SeleccionoFilas({1, 3});
    // Select without Clear adds the column to the selected rows instead of replacing them, so both
    // entries can be checked at once.
    grilla->Vista()->selectionModel()->select(
        grilla->Modelo()->index(0, 2), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    EXPECT_TRUE(habilitados().contains(QStringLiteral("14")));
    EXPECT_TRUE(habilitados().contains(QStringLiteral("I")));
    // The right is read at a fixed place in the profile: the name is padded to 28 characters and
    // the N follows as the 29th. It takes away both 14 and 15.
    PerfilUsuario = QStringLiteral("ANA").leftJustified(28) + QLatin1Char('N');
    EXPECT_FALSE(habilitados().contains(QStringLiteral("14")));
    EXPECT_FALSE(habilitados().contains(QStringLiteral("15")));
    PerfilUsuario.clear();
    // A grid without a name has nowhere to keep a layout, and I, V, C and G go with it, even
    // though a column is still selected.
    estado.nombre.clear();
    for (const char *c : {"I", "V", "C", "G"})
        EXPECT_FALSE(habilitados().contains(QString::fromLatin1(c)));
    grilla->setFilterBar(false);
    EXPECT_FALSE(habilitados().contains(QStringLiteral("F")));
}

TEST_P(DialogosDeGrilla, HidingTheSelectedColumnsAndShowingThemAll)
{
    grilla->Vista()->selectColumn(1);
    // Column 2 joins column 1 in the selection, and the Columns flag widens the single index to
    // its whole column.
    grilla->Vista()->selectionModel()->select(
        grilla->Modelo()->index(0, 2), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    RutinasGrilla::EjecutoMenuGrilla(*ventana, estado, QStringLiteral("I"));
    EXPECT_FALSE(grilla->Columna(1).Visible);
    EXPECT_FALSE(grilla->Columna(2).Visible);
    EXPECT_TRUE(grilla->Columna(3).Visible);
    // V takes no account of the selection and brings the hidden columns back.
    RutinasGrilla::EjecutoMenuGrilla(*ventana, estado, QStringLiteral("V"));
    EXPECT_TRUE(grilla->Columna(1).Visible);
}

TEST_P(DialogosDeGrilla, TheClipboardTakesTheRowsInTheOrderTheyWereSelected)
{
    // Hidden columns are left out of the copy, so the expected lines hold just the number and the
    // name.
    for (int c : {2, 3, 4, 5})
        grilla->Vista()->horizontalHeader()->setSectionHidden(c, true);
    grilla->SeleccionoFilas({4, 0, 2});
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The second answer decides about the captions: No leaves them out here, and Yes puts them on
    // the first line further down.
    dialogos.respondo(Dialogos::Respuesta::No);
    RutinasGrilla::ExportoGrillaPortapapeles(*grilla);
    // The rows come out as 5, 1 and 3, following the selection order 4, 0, 2 and not the order on
    // screen.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("C00005\tCliente 5\r\nC00001\tCliente 1\r\nC00003\tCliente 3\r\n"));
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Se ha(n) copiado 3 Registro(s) al Clipboard."));
    EXPECT_EQ(grilla->FilaActual(), 2);

    // A range of columns by display position, the captions asked for.
    for (int c : {2, 3, 4, 5})
        grilla->Vista()->horizontalHeader()->setSectionHidden(c, false);
    grilla->setPosicion(5, 1); // Zona shown second
    grilla->Vista()->selectionModel()->clearSelection();
    grilla->SeleccionoFilas({1});
    // Columns 5 and 0 are far apart in the model but neighbours on screen once Zona is shown
    // second, so they form one range.
    for (int c : {5, 0})
        grilla->Vista()->selectionModel()->select(grilla->Modelo()->index(0, c),
                                                  QItemSelectionModel::Select |
                                                      QItemSelectionModel::Columns);
    ASSERT_TRUE(grilla->RangoColumnas().has_value());
    // The pair holds display positions, not column indexes, which would be 0 and 5.
    EXPECT_EQ(*grilla->RangoColumnas(), std::make_pair(0, 1));
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    RutinasGrilla::ExportoGrillaPortapapeles(*grilla);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Número\tZona\r\nC00002\t2\r\n"));

    dialogos.olvido();
    grilla->Vista()->selectionModel()->clearSelection();
    // With no rows selected the export ends in a message, and no answers are queued for it.
    RutinasGrilla::ExportoGrillaPortapapeles(*grilla);
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("No hay registros para exportar"));
}

TEST_P(DialogosDeGrilla, TheGridPrintsEveryRowWithItsHeaderAndPageNumbers)
{
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("grilla.pdf"));
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    // Fatal on failure, because there would be no file worth reading below.
    ASSERT_TRUE(RutinasGrilla::ImprimoGrilla(*grilla, estado.nombre, impresora));
    const QString leido = TextoDePdf(pdf);
    // Covers the title, headings, the first and the last customer, the last one's date and the
    // page footer. A print that stopped early would lack "Cliente 12".
    for (const char *visto :
         {"Clientes", "Número", "Saldo ML", "C00001", "Cliente 12", "13/01/2024", "Página 1"})
        EXPECT_TRUE(leido.contains(QString::fromUtf8(visto))) << visto << "\n"
                                                              << leido.toStdString();
    // Each heading stands apart from the next, in the order of the columns.
    EXPECT_TRUE(leido.contains(
        QRegularExpression(QStringLiteral("Número +Nombre +Alta +Última +Saldo ML +Zona"))))
        << leido.toStdString();
}

// A workstation without any printer prints the grid in a PDF file that the user names.
TEST_P(DialogosDeGrilla, SinImpresorasLaGrillaSeImprimeEnUnArchivoPdf)
{
    // The file route is taken only when the system has no printers, so the test stops at once on a
    // machine that has one.
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty())
        << "the test machine has no printer";
    QTemporaryDir carpeta;
    // The name is given without an extension. The file is looked for below with .pdf added.
    const QString pdf = carpeta.filePath(QStringLiteral("listado"));
    dialogos.respondoArchivo(pdf);
    RutinasGrilla::ImprimoGrilla(*grilla, estado.nombre);
    ASSERT_EQ(dialogos.archivosPedidos().size(), 1);
    // The request has to be one for saving, not for opening an existing file.
    EXPECT_TRUE(dialogos.archivosPedidos().first().grabar);
    const QString leido = TextoDePdf(pdf + QStringLiteral(".pdf"));
    EXPECT_TRUE(leido.contains(QStringLiteral("C00001"))) << leido.toStdString();
    EXPECT_TRUE(leido.contains(QStringLiteral("Página 1"))) << leido.toStdString();
}

TEST_P(DialogosDeGrilla, TheExportDialogsOpenOnlyWhenInstalledAndReadEveryRow)
{
    // An empty function means that no export is installed: opening it then only shows a message.
    RutinasGrilla::InstaloExportacionExcel({});
    RutinasGrilla::AbroExportacionExcel(*ventana, *grilla);
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Exportar a Excel"));
    int filas = 0;
    RutinasGrilla::InstaloExportacionExcel([&filas](QWidget *, Grilla &, QAbstractItemModel &m) {
        // The model hands over its rows in batches, so rowCount() alone could count just those
        // already loaded. The loop fetches until none are left.
        while (m.canFetchMore({}))
            m.fetchMore({});
        filas = m.rowCount();
    });
    RutinasGrilla::AbroExportacionExcel(*ventana, *grilla);
    // The installed function outlives this test and holds a reference to the local filas, so it is
    // removed before that variable goes.
    RutinasGrilla::InstaloExportacionExcel({});
    EXPECT_EQ(filas, 12);
}

TEST_P(DialogosDeGrilla, TheRightButtonAndTheMenuKeyAskForTheMenuNotingShift)
{
    QList<bool> pedidos;
    // Each request is logged with its Shift state. The comparison with a one-element list below
    // thus also catches a menu asked for twice.
    QObject::connect(grilla, &BrowseGrid::MenuPedido, [&pedidos](bool shift) { pedidos << shift; });
    QTableView *vista = grilla->Vista();
    const struct
    {
        const char *como;
        std::function<void()> pido;
        bool shift;
    } casos[] = {
        {"right button", [vista] { QTest::mouseClick(vista->viewport(), Qt::RightButton); }, false},
        {"right button with Shift",
         [vista] { QTest::mouseClick(vista->viewport(), Qt::RightButton, Qt::ShiftModifier); },
         true},
        {"menu key", [vista] { QTest::keyClick(vista, Qt::Key_Menu); }, false},
        {"menu key with Shift",
         [vista] { QTest::keyClick(vista, Qt::Key_Menu, Qt::ShiftModifier); }, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        pedidos.clear();
        c.pido();
        EXPECT_EQ(pedidos, QList<bool>{c.shift});
    }
    pedidos.clear();
    QTest::keyClick(vista, Qt::Key_Escape);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton);
    EXPECT_TRUE(pedidos.isEmpty()) << "other keys and buttons ask for no menu";
}

TEST_P(DialogosDeGrilla, TheGridTakesTheFocusBackAfterItsMenuChosenOrDismissed)
{
    // A second widget that can take the focus, so that there is somewhere for it to be when the
    // menu is asked for. The window owns it.
    auto *otro = new QLineEdit(ventana.get());
    ventana->layout()->addWidget(otro);
    RutinasGrilla::ConectoGrilla(*ventana, estado, false, {});
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    for (const char *eleccion : {"", "R", "V"}) {
        SCOPED_TRACE(eleccion);
        // The window's own focus is what the grid takes back: which window the window system
        // makes active after a menu closes is its business, and a loaded machine takes its time.
        otro->setFocus();
        // The previous turn left the focus on the grid. Without waiting for it to leave, the final
        // check could pass although nothing gave it back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ventana->focusWidget() == otro; }));
        // The choice is arranged before the key is pressed, since the menu takes over once it
        // opens. The name of the menu that appeared is written here.
        QString menu;
        // An empty choice is a menu closed without choosing.
        EligoDelProximoMenu(*eleccion ? QString::fromLatin1(eleccion) : QStringLiteral("-"), menu);
        QTest::keyClick(grilla->Vista(), Qt::Key_Menu);
        EXPECT_EQ(menu, QStringLiteral("PopUpGrilla"));
        // Polled instead of checked once, as the focus may return only after pending events have
        // been handled.
        EXPECT_TRUE(QTest::qWaitFor([this] { return ventana->focusWidget() == grilla->Vista(); }));
    }
}

// The bodies above are parameterised and need this to be instantiated with the test engines.
TMOX_MOTORES_DE_PRUEBA(DialogosDeGrilla);

} // namespace
