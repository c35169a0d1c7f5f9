// The cash-flow window on each engine: what it shows when it opens (the concepts of the company's
// file, every section chosen), the checks of "&Aceptar" that only bring their tab to the front,
// the grid's Delete key and date check, the run that saves the concepts before it projects, and
// Escape during the run.

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "FRMCashFlow.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "PruebaCashFlow.h"
#include "TablaDeCampos.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test works on a concepts file written to disk before its window is built, so the window
// reads it on opening just as in real use. The window is then driven through its own widgets and
// model, and the results are read back from the window's grid data, from the text file a run
// leaves, from the concepts file, or from the recorded messages.
class VentanaCashFlow : public PruebaCashFlow
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it may skip or fail the test. A skip or fatal
        // failure returns only from the function that raised it, so both flags are looked at here
        // before anything is written.
        PruebaCashFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_archivo = ConceptosCashFlow::Ruta();
        QFile f(m_archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Of the three lines, the second has no amount and is to be left out, so "Cuota, IVA"
        // lands on row 1. Its quoted comma and the blank before -50 try the reading of the fields.
        // The file is closed when f goes out of scope, before the test body builds a window.
        f.write("Prestamo,15/04/2026,-1000\r\n"
                "sin importe,01/01/2026,\r\n"
                "\"Cuota, IVA\",20/05/2026, -50\r\n");
    }
    void TearDown() override
    {
        // googletest calls this after a skipped set-up too; m_archivo is then still empty and
        // nothing is removed.
        QFile::remove(m_archivo);
        PruebaCashFlow::TearDown();
    }
    static QString pestania(const FRMCashFlow &v)
    {
        return v.TABDatos()->tabText(v.TABDatos()->currentIndex());
    }
    // The text typed into a cell, as the grid's editor leaves it.
    static void escribo(FRMCashFlow &v, int fila, int columna, const QString &texto)
    {
        // The model's own setData takes the text, so its checks on typed values run. Its return
        // value is not looked at: a refused text shows only in what Conceptos() holds afterwards.
        QAbstractItemModel *m = v.Table1()->Vista()->model();
        m->setData(m->index(fila, columna), texto, Qt::EditRole);
    }
    // "&Aceptar" with the output options answered by the text file; its lines, none when it
    // kept no file.
    QStringList corro(FRMCashFlow &v)
    {
        const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
        // A listing left by an earlier run would be read as this one's.
        QFile::remove(archivo + QStringLiteral(".txt"));
        // The answer has to be ready before the click, because the run happens inside click() and
        // the file is read straight after it.
        ListadoDePrueba::RespondoSalida(archivo);
        v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        QFile f(archivo + QStringLiteral(".txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Blank lines are dropped, so positions in the list count only lines with text.
        QStringList l = QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')).split(u'\n');
        l.removeAll(QString());
        return l;
    }

    QString m_archivo;
    // Being a member, it is there before the test body builds a window and also records what is
    // said while opening.
    DialogosDePrueba m_dialogos;
};

TEST_P(VentanaCashFlow, OpeningReadsTheConceptsAndChoosesEverySection)
{
    FRMCashFlow v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Cash-Flow"));
    const QStringList pestanias = {QStringLiteral("&Rangos"), QStringLiteral(" &Otros Conceptos"),
                                   QString::fromUtf8("&Selección")};
    ASSERT_EQ(v.TABDatos()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(v.TABDatos()->tabText(i), pestanias[i]);
    EXPECT_EQ(v.Conceptos()(0, ConceptosCashFlow::kConcepto), QStringLiteral("Prestamo"));
    EXPECT_EQ(v.Conceptos()(1, ConceptosCashFlow::kConcepto), QStringLiteral("Cuota, IVA"));
    EXPECT_EQ(v.Conceptos()(1, ConceptosCashFlow::kImporte), QStringLiteral("-50"));
    // Two of the three lines were kept, so row 2 is the first empty one, and the single message
    // counts the line left out.
    EXPECT_TRUE(v.Conceptos().Vacia(2));
    ASSERT_EQ(m_dialogos.mostrados().size(), 1);
    EXPECT_TRUE(m_dialogos.mostrados()[0].texto.contains(QString::fromUtf8("1 línea(s)")));
    EXPECT_EQ(v.LSTSeleccion()->count(), 7);
    EXPECT_EQ(v.LSTSeleccion()->selectedItems().size(), 7);
    EXPECT_EQ(v.LSTSeleccion()->currentRow(), 0);
    EXPECT_EQ(v.Pedido().referencia, QDate::currentDate());
}

TEST_P(VentanaCashFlow, AceptarWithoutAnAnalysisOrASectionBringsItsTabToTheFront)
{
    FRMCashFlow v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // Opening already told of the line without amount. Forgetting it lets the last check speak for
    // Aceptar() alone.
    m_dialogos.olvido();
    // Neither check leads to tab 1, so staying on it would show.
    v.TABDatos()->setCurrentIndex(1);
    // The first analysis type is chosen as the window opens; none is, here. The output options
    // would be given up, were they asked.
    v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMAnalisis"))->setListIndex(-1);
    ListadoDePrueba::RespondoSalida(std::nullopt);
    v.Aceptar();
    EXPECT_EQ(pestania(v), QStringLiteral("&Rangos"));
    // The focus may rest on the combo or on a widget inside it, and may arrive only once events
    // are processed, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() == v.Campos().Control(QStringLiteral("COMAnalisis")) ||
               v.Campos()
                   .Control(QStringLiteral("COMAnalisis"))
                   ->isAncestorOf(QApplication::focusWidget());
    }));
    v.Campos().setValor(QStringLiteral("COMAnalisis"), QStringLiteral("01"));
    v.LSTSeleccion()->clearSelection();
    ListadoDePrueba::RespondoSalida(std::nullopt);
    v.Aceptar();
    EXPECT_EQ(pestania(v), QString::fromUtf8("&Selección"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.LSTSeleccion()->hasFocus(); }));
    EXPECT_TRUE(m_dialogos.mostrados().isEmpty()) << "neither check says anything";
}

TEST_P(VentanaCashFlow, TheGridChecksItsDatesAndDeleteEmptiesARow)
{
    FRMCashFlow v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // Row 4 lies beyond the two concepts read, so it was blank before. The refused 31/02 leaves it
    // blank, and the valid 28/02 is kept as typed.
    escribo(v, 4, ConceptosCashFlow::kFecha, QStringLiteral("31/02/2026"));
    EXPECT_TRUE(v.Conceptos()(4, ConceptosCashFlow::kFecha).isEmpty()) << "an impossible date";
    escribo(v, 4, ConceptosCashFlow::kFecha, QStringLiteral("28/02/2026"));
    EXPECT_EQ(v.Conceptos()(4, ConceptosCashFlow::kFecha), QStringLiteral("28/02/2026"));
    v.TABDatos()->setCurrentIndex(1);
    QTableView *vista = v.Table1()->Vista();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vista->hasFocus(); })) << "the tab focuses its grid";
    // The current cell is in column 2 only, yet Delete has to empty every column of row 0.
    vista->setCurrentIndex(vista->model()->index(0, 2));
    QTest::keyClick(vista, Qt::Key_Delete);
    for (int c = 0; c < ConceptosCashFlow::kColumnas; ++c)
        EXPECT_TRUE(v.Conceptos()(0, c).isEmpty()) << c;
    // The row is emptied, not removed: row 1 does not move up.
    EXPECT_EQ(v.Conceptos()(1, ConceptosCashFlow::kConcepto), QStringLiteral("Cuota, IVA"));
}

TEST_P(VentanaCashFlow, EveryRunSavesTheConceptsFirstEvenWhenTheyAreNotProjected)
{
    FRMCashFlow v;
    v.Campos().setValor(QStringLiteral("COMAnalisis"), QStringLiteral("01"));
    v.Campos().setValor(QStringLiteral("TXTFechaRef"), QDate(2026, 3, 1));
    escribo(v, 2, ConceptosCashFlow::kConcepto, QStringLiteral("Aporte"));
    escribo(v, 2, ConceptosCashFlow::kFecha, QStringLiteral("10/03/2026"));
    // Typed with a point for thousands and a comma for decimals; the file is to hold 1000.5.
    escribo(v, 2, ConceptosCashFlow::kImporte, QStringLiteral("1.000,5"));
    // The concepts are not projected: only the funds accounts are.
    for (int i = 0; i < v.LSTSeleccion()->count(); ++i)
        v.LSTSeleccion()->item(i)->setSelected(i == ProyeccionCashFlow::kFondos);
    const QStringList l = corro(v);
    QFile f(m_archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The line without amount is gone, the blank before -50 too, and the text with a comma is
    // quoted again. A positive amount is written with a blank where the minus would stand.
    EXPECT_EQ(f.readAll().toStdString(), "Prestamo,15/04/2026,-1000\r\n"
                                         "\"Cuota, IVA\",20/05/2026,-50\r\n"
                                         "Aporte,10/03/2026, 1000.5\r\n");
    ASSERT_FALSE(l.isEmpty()) << "nothing listed";
    EXPECT_TRUE(l.filter(QStringLiteral("Aporte")).isEmpty());
    // One line for the bank shows that the run did project the chosen section.
    EXPECT_EQ(l.filter(QStringLiteral("Banco Uno")).size(), 1);
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

TEST_P(VentanaCashFlow, EscapeDuringTheRunAsksAndAYesKeepsNoListing)
{
    for (const auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
        SCOPED_TRACE(respuesta == Dialogos::Respuesta::Si ? "Si" : "No");
        FRMCashFlow v;
        v.show();
        v.Campos().setValor(QStringLiteral("COMAnalisis"), QStringLiteral("01"));
        v.Campos().setValor(QStringLiteral("TXTFechaRef"), QDate(2026, 3, 1));
        // The run is handed over as a function, so that the Escape is prepared before the click
        // starts it. The result holds a value only when a listing was kept.
        const std::optional<QByteArray> listado = ListadoDePrueba::CanceloAlEmpezar(
            v, [&v] { v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click(); },
            m_dialogos, m_dir.filePath(QStringLiteral("ventana")), respuesta,
            CancelacionAlEmpezar::Tecla::Escape);
        EXPECT_EQ(listado.has_value(), respuesta == Dialogos::Respuesta::No);
        if (listado)
            EXPECT_TRUE(listado->contains("    TOTAL")) << "the run went on to its end";
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaCashFlow);

} // namespace
