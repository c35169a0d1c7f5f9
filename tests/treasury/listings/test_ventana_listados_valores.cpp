// The values listings window on each engine: what each listing enables and empties, the
// original currency offered and taken back, the checks of "&Aceptar" with their messages and
// focus, the analysis type completed on leaving, the origin and destination ranges filled from
// the party lookup, and a run through the output options into a text file, also stopped with
// Escape.

#include "BrowseGrid.h"
#include "EditFecha.h"
#include "FRMConsulta.h"
#include "FRMListValores.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "PruebaListadosValores.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Adds to the values fixture the two steps these tests repeat: running a listing into a file and
// reading it back, and waiting for a named field to take the focus.
class VentanaListadosValores : public PruebaListadosValores
{
protected:
    // "&Aceptar" with the output options answered by the text file; what it kept.
    QStringList corro(FRMListValores &v)
    {
        const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
        // Removes the file of an earlier run, so a run that writes nothing gives an empty list and
        // not the old listing.
        QFile::remove(archivo + QStringLiteral(".txt"));
        ListadoDePrueba::RespondoSalida(archivo);
        v.CMDAceptar()->click();
        QFile f(archivo + QStringLiteral(".txt"));
        // No file means the run did not get as far as writing. The empty list then fails the
        // caller's check on the number of lines.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Carriage returns go first, so "a", a blank line and "b" come out as just "a" and "b"
        // whatever the line ending.
        QStringList l = QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')).split(u'\n');
        // In Qt a null string equals an empty one, so this drops every blank line. The expected
        // text has to be reduced in the same way before comparing.
        l.removeAll(QString());
        return l;
    }
    // Polls while events run, because a focus change can arrive late, and gives false if the wait
    // runs out. The name is the widget's objectName.
    static bool enfocado(const char *nombre)
    {
        return QTest::qWaitFor([nombre] {
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->objectName() == QLatin1String(nombre);
        });
    }
};

TEST_P(VentanaListadosValores, EachListingEnablesTheFieldsItReads)
{
    FRMListValores v;
    // Opened, every option list and the level stand at their first item.
    for (const ListaOpciones *o : {v.OPTListado, v.OPTMoneda, v.OPTCDE, v.OPTCDT, v.OPTHabCorr})
        EXPECT_EQ(o->ListIndex(), 0) << o->objectName().toStdString();
    EXPECT_EQ(v.SPNNivel->value(), 1);
    // One row for each listing. Listings count from 1 and the option list from 0, so listing 4 is
    // chosen with index 3; its row expects the values, projection, branch and detail fields
    // enabled, a top level of 3 and two currencies.
    const struct
    {
        int listado;
        // The column valores stands for five widgets that go together: the origin, code and level
        // frames and the two option lists OPTCDE and OPTCDT.
        bool seleccion, fecha, valores, numero, clearing, proyeccion, sucursal, detalle, hasta;
        int nivel;
        int monedas;
    } casos[] = {
        {1, true, true, false, false, false, false, true, false, false, 4, 2},
        {2, false, false, true, true, false, false, false, false, false, 3, 3},
        {3, false, true, true, false, false, false, true, false, true, 4, 3},
        {4, false, false, true, false, false, true, true, true, false, 3, 2},
        {5, false, true, true, false, false, false, true, true, false, 4, 3},
        {6, false, true, true, false, true, false, true, false, false, 4, 3},
        {7, false, true, true, false, false, false, true, false, false, 4, 3},
    };
    // The same window goes through all the rows, so each change also has to undo the one before:
    // FRANumero is enabled by listing 2 and must be disabled again by listing 3.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.listado);
        v.OPTListado->setListIndex(c.listado - 1);
        EXPECT_EQ(v.Listado(), c.listado);
        EXPECT_EQ(v.FRASeleccion->isEnabled(), c.seleccion);
        EXPECT_EQ(v.FRAFecha->isEnabled(), c.fecha);
        for (QWidget *w : std::initializer_list<QWidget *>{v.FRAOrigen, v.FRACodigo, v.FRANivel,
                                                           v.OPTCDE, v.OPTCDT})
            EXPECT_EQ(w->isEnabled(), c.valores) << w->objectName().toStdString();
        EXPECT_EQ(v.FRANumero->isEnabled(), c.numero);
        EXPECT_EQ(v.FRAClearing->isEnabled(), c.clearing);
        EXPECT_EQ(v.FRAProyeccion->isEnabled(), c.proyeccion);
        EXPECT_EQ(v.FRASucursal->isEnabled(), c.sucursal);
        EXPECT_EQ(v.CHKDetalle->isEnabled(), c.detalle);
        EXPECT_EQ(v.CHKHasta->isEnabled(), c.hasta);
        EXPECT_EQ(v.SPNNivel->maximum(), c.nivel);
        EXPECT_EQ(v.OPTMoneda->ListCount(), c.monedas);
    }
    // A frame disabled empties its fields; the portfolio check goes with its listing.
    v.OPTListado->setListIndex(2);
    v.TXTCodD->setText(QStringLiteral("CH"));
    v.TXTCasaD->setText(QStringLiteral("0001"));
    // Puts the state list at 0 first, so that the jump to 3 when CHKHasta is checked can be seen.
    v.OPTCDE->setListIndex(0);
    v.CHKHasta->setChecked(true);
    EXPECT_EQ(v.OPTCDE->ListIndex(), 3) << "the portfolio at a date reads every state";
    // Index 2 is the third currency, which listing 3 offers and listing 1 does not.
    v.OPTMoneda->setListIndex(2);
    EXPECT_EQ(v.Moneda(), QStringLiteral("O"));
    // From listing 3 to listing 2 the code frame stays enabled and three currencies are still
    // offered, so the code and the currency are kept while the other fields are emptied.
    v.OPTListado->setListIndex(1);
    EXPECT_EQ(v.TXTCasaD->text(), QString());
    EXPECT_EQ(v.TXTCodD->text(), QStringLiteral("CH")) << "the code frame stays enabled";
    EXPECT_FALSE(v.CHKHasta->isChecked());
    EXPECT_EQ(v.Moneda(), QStringLiteral("O"));
    // Listing 1 disables the code frame and offers two currencies, so the code is emptied and the
    // choice at index 2 has to fall back to the local one.
    v.OPTListado->setListIndex(0);
    EXPECT_EQ(v.TXTCodD->text(), QString());
    EXPECT_EQ(v.Moneda(), QStringLiteral("L")) << "the original currency taken back";
}

TEST_P(VentanaListadosValores, AceptarRefusesWithTheMessageAndTheFocusOnTheField)
{
    // Each row breaks one condition. The amount and the base date share a message and a focus:
    // with 150 and no date, the user is still sent to TXTImporte.
    const struct
    {
        const char *nombre;
        int listado;
        const char *importe;
        QDate base, referencia;
        const char *analisis;
        const char *mensaje, *titulo, *foco;
    } casos[] = {
        {"no amount",
         1,
         "0.00",
         {2026, 3, 1},
         {},
         "",
         "Importe o Fecha Base Inválidos",
         "Seleccion de Cheques",
         "TXTImporte"},
        {"no base date",
         1,
         "150",
         {},
         {},
         "",
         "Importe o Fecha Base Inválidos",
         "Seleccion de Cheques",
         "TXTImporte"},
        {"no reference date",
         4,
         "",
         {},
         {},
         "01",
         "Fecha de Referencia Inválida",
         "Proyeccion Financiera",
         "TXTFechaRef"},
        {"no such analysis type",
         4,
         "",
         {},
         {2026, 3, 1},
         "07",
         "Tipo de Análisis No Existe",
         "Proyeccion Financiera",
         "TXTAnalisis"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        FRMListValores v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        // The listing is chosen before the fields are filled, because changing it empties the
        // fields of the frames it disables.
        v.OPTListado->setListIndex(c.listado - 1);
        v.TXTImporte->setText(QString::fromLatin1(c.importe));
        v.TXTFecBase->setValor(c.base);
        v.TXTFechaRef->setValor(c.referencia);
        v.TXTAnalisis->setText(QString::fromLatin1(c.analisis));
        // Keeps the focus away from the field under test, so that its arrival there is the work of
        // the refusal.
        v.CMDAceptar()->setFocus();
        dialogos.olvido();
        v.Aceptar();
        // Stops this test when the count is not one, so the accesses to the first message below
        // are valid.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(enfocado(c.foco));
    }
}

TEST_P(VentanaListadosValores, TheAnalysisTypeIsCompletedOnLeavingAndKeptWhenMissing)
{
    FRMListValores v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // Listing 4 is the one that enables the projection frame, and a disabled field could not take
    // the focus.
    v.OPTListado->setListIndex(3);
    // Both entries are padded to two digits. "1" becomes "01", which exists, and the focus moves
    // on; "7" becomes "07", which does not, and the focus returns to the field with the text kept.
    const struct
    {
        const char *tecleado, *queda;
        bool retiene;
    } casos[] = {{"1", "01", false}, {"7", "07", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        v.TXTAnalisis->setFocus();
        ASSERT_TRUE(enfocado("TXTAnalisis"));
        v.TXTAnalisis->setText(QString::fromLatin1(c.tecleado));
        // Moving the focus to the date is what makes the window complete and check the type. The
        // text was set while the field still had the focus, as if typed there.
        v.TXTFechaRef->setFocus();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return v.TXTAnalisis->text() == QLatin1String(c.queda); }));
        EXPECT_TRUE(enfocado(c.retiene ? "TXTAnalisis" : "TXTFechaRef"));
    }
}

TEST_P(VentanaListadosValores, ARunListsIntoTheFileAndEnds)
{
    FRMListValores v;
    v.OPTListado->setListIndex(0);
    v.TXTFechaD->setValor(QDate(2026, 3, 1));
    v.TXTFechaH->setValor(QDate(2026, 3, 31));
    v.TXTFecBase->setValor(QDate(2026, 3, 1));
    v.TXTImporte->setText(QStringLiteral("155.75"));
    dialogos.olvido();
    // The messages were forgotten just before, so those checked below come from this run only.
    QStringList l = corro(v);
    // The layout itself is the listing's test: here the window's request reached it whole.
    const QStringList esperadas =
        QString::fromLatin1(esperado("seleccion.txt")).remove(u'\r').split(u'\n');
    // Blank lines are taken out here too, because corro() has already dropped them from the
    // listing.
    QStringList sinVacias = esperadas;
    sinVacias.removeAll(QString());
    // The listing date is the output options' own, today.
    ASSERT_GT(l.size(), 2);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Fecha : "))) << l[1].toStdString();
    // The date line changes with the day of the run, so it is replaced by the expected one after
    // its label has been checked.
    l[1] = sinVacias.value(1);
    EXPECT_EQ(l, sinVacias);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Seleccion de Cheques"));
    // The button has to be usable again once the run ends, ready for another listing.
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
}

TEST_P(VentanaListadosValores, TheOriginAndDestinationRangesTakeTheNameOfThePartyLookedUp)
{
    // The name is longer than the field takes: its first 20 characters end at the S of "Sociedad".
    // The supplier's has 21, so it loses just its last letter, and it also carries an apostrophe
    // through the lookup.
    inserto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES (?,?)"),
            {QStringLiteral("0000042"), QStringLiteral("Juan Perez e Hijos Sociedad Anonima")});
    inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES (?,?)"),
            {QStringLiteral("0000077"), QStringLiteral("Distribuidora O'Brien")});
    // The real lookup window, where the user picks the party by its number and presses Enter.
    Ventanas::Registro(QStringLiteral("FRMConsulta"),
                       [](QWidget *padre) { return new FRMConsulta(padre); });
    const struct
    {
        bool destino;
        const char *consulta, *numero, *nombre;
    } casos[] = {{false, "Consulta de Clientes", "0000042", "Juan Perez e Hijos S"},
                 {true, "Consulta de Proveedores", "0000077", "Distribuidora O'Brie"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.consulta);
        FRMListValores v;
        v.show();
        v.OPTListado->setListIndex(1);
        // This check decides which party is looked up: suppliers when it is set, customers when it
        // is not.
        v.CHKDestino->setChecked(c.destino);
        for (QLineEdit *campo : {v.TXTHDesde, v.TXTHHasta}) {
            campo->clear();
            QString titulo;
            // Plays the user. The right click below does not return while the modal lookup is
            // open, so the timer has to be running beforehand and act from the lookup's own event
            // loop.
            QTimer usuario;
            QObject::connect(&usuario, &QTimer::timeout, &v, [&] {
                auto *consulta = qobject_cast<FRMConsulta *>(QApplication::activeModalWidget());
                // The timer fires with no delay, perhaps before the lookup is up, so it keeps
                // trying until the active modal window is the expected one.
                if (consulta == nullptr)
                    return;
                // Stopped before anything is done, so it cannot fire again while the lookup
                // handles the key.
                usuario.stop();
                // The title is copied while the window exists. If no lookup opened it stays empty
                // and the check after the click fails.
                titulo = consulta->windowTitle();
                BrowseGrid *tabla = consulta->Tabla();
                for (int f = 0; f < tabla->CantidadFilas(); ++f)
                    if (tabla->TextoMostrado(f, 0).trimmed() == QLatin1String(c.numero))
                        tabla->setFilaActual(f);
                // Enter picks the current row and closes the lookup, which lets the pending mouse
                // click return.
                QTest::keyClick(tabla->Vista(), Qt::Key_Return);
            });
            usuario.start(0);
            QTest::mouseClick(campo, Qt::RightButton);
            // Needed when no lookup appeared: the timer would otherwise go on firing during the
            // wait for the focus.
            usuario.stop();
            EXPECT_EQ(titulo, QLatin1String(c.consulta));
            EXPECT_EQ(campo->text(), QLatin1String(c.nombre)) << "the name, cut to 20";
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != campo; }))
                << "the focus moves on";
        }
    }
    // Takes the window back out of the registry, so later tests do not find it. The checks since
    // the registration are EXPECT ones, which do not leave the test; an ASSERT among them would
    // skip this line.
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
}

TEST_P(VentanaListadosValores, EscapeDuringTheRunAsksAndOnlyAYesInterruptsIt)
{
    for (const auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
        SCOPED_TRACE(respuesta == Dialogos::Respuesta::Si ? "Si" : "No");
        FRMListValores v;
        v.show();
        v.OPTListado->setListIndex(0);
        v.TXTFechaD->setValor(QDate(2026, 3, 1));
        v.TXTFechaH->setValor(QDate(2026, 3, 31));
        v.TXTFecBase->setValor(QDate(2026, 3, 1));
        v.TXTImporte->setText(QStringLiteral("155.75"));
        // Gives the listing's bytes if the run reached its end and nothing if it was interrupted,
        // which is what separates the two answers below.
        const std::optional<QByteArray> l =
            escapo(v, respuesta, QStringLiteral("Seleccion de Cheques"));
        EXPECT_EQ(l.has_value(), respuesta == Dialogos::Respuesta::No);
        if (l)
            EXPECT_TRUE(l->contains("DIFERENCIA")) << "the run went on to its end";
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosValores);

} // namespace
