// The master-table windows offscreen: the shell's list, save, delete, rights and keys, the
// questions a family asks, and what closing the tax editor rebuilds.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditoresDePrueba.h"
#include "EmpresaActual.h"
#include "FRMArticulosTabla.h"
#include "FRMCompras.h"
#include "FRMContrasenia.h"
#include "FRMImpuestos.h"
#include "FRMProvincias.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

using Editores = EditoresDePrueba;

// No tab is chosen here, so the window is tested on the one it opens with, whose entries are
// stored under keys starting SI751. The case follows one sector from an empty list through a save
// to the row being selected and shown again.
TEST_P(Editores, ListaGrabaYReseleccionaSinFilasPrevias)
{
    FRMCompras ventana;
    EXPECT_EQ(ventana.Lista()->count(), 0);
    // Qt gives -1 when a list has no current row, so an empty table leaves nothing selected.
    EXPECT_EQ(ventana.Lista()->currentRow(), -1);
    EXPECT_EQ(ventana.Lista()->objectName(), QStringLiteral("LSTDatos"));
    // The list lines are plain text padded with blanks, so their columns line up only in a
    // fixed-pitch font such as this one.
    EXPECT_EQ(ventana.Lista()->font().family(), QStringLiteral("Courier New"));

    escribo(ventana, "TXTCodigoSector", QStringLiteral("VTAS"));
    escribo(ventana, "TXTDescSector", QStringLiteral("Ventas"));
    ASSERT_TRUE(ventana.Acepto());
    // The count is asserted and not just expected, because item(0) is dereferenced below and would
    // be null if the save had not reloaded the list.
    ASSERT_EQ(ventana.Lista()->count(), 1);
    EXPECT_EQ(ventana.Lista()->currentRow(), 0);
    EXPECT_EQ(ventana.Lista()->item(0)->text(), QStringLiteral("VTAS  Ventas"));
    EXPECT_EQ(texto(ventana, "TXTDescSector"), QStringLiteral("Ventas")) << "shown again";
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "a save shows no message";

    // An empty code ends the save silently.
    escribo(ventana, "TXTCodigoSector", QStringLiteral("   "));
    // The description from the previous save is still in its box, so the blank code alone stops
    // this save. Three blanks count as empty here, unlike the code of a price list, where blanks
    // are accepted.
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI751")).size(), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Editores, EliminarPreguntaYRecargaAunConNo)
{
    // The rows go straight into the table before the window exists. Each key is the prefix SI771
    // followed by the code, so "A" is stored as SI771A.
    for (const char *c : {"A", "B", "C"})
        fila(QStringLiteral("SI771") + QString::fromLatin1(c), QStringLiteral("Moneda ") + c);
    FRMCompras ventana;
    ventana.SeleccionoTab(3);
    ASSERT_EQ(ventana.Lista()->count(), 3);
    EXPECT_EQ(ventana.Lista()->currentRow(), 0) << "no row remembered: the first one";
    EXPECT_EQ(texto(ventana, "TXTCodMoneda"), QStringLiteral("A"));

    // No still reloads the list: a row added meanwhile shows up.
    fila(QStringLiteral("SI771D"), QStringLiteral("Moneda D"));
    // The answer has to be set before Elimino is called, because the question is asked and
    // answered inside that call.
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ventana.Elimino());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje pregunta = dialogos.mostrados().first();
    EXPECT_EQ(pregunta.texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Monedas"));
    // With No as the default button, pressing Enter straight away leaves the entry in place.
    EXPECT_EQ(pregunta.porDefecto, Respuesta::No);
    // Three rows were listed and D was added behind the window's back; 4 can only come from
    // reading the table again, since nothing was deleted.
    EXPECT_EQ(ventana.Lista()->count(), 4);

    // After deleting the last entry, the new last one is selected and shown.
    ventana.Lista()->setCurrentRow(3);
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI771")).size(), 3);
    // Row 3 of the four, numbered 0 to 3, is gone. Index 3 no longer exists, so the selection
    // falls back to 2, which is C.
    EXPECT_EQ(ventana.Lista()->currentRow(), 2);
    EXPECT_EQ(texto(ventana, "TXTCodMoneda"), QStringLiteral("C"));
    EXPECT_EQ(texto(ventana, "TXTNombreMoneda"), QStringLiteral("Moneda C"));

    // The Delete key and the right button on the list are the same as "&Eliminar".
    dialogos.olvido();
    // The answer is No, so both shortcuts can be tried on the same list without removing a row.
    dialogos.respondo(Respuesta::No);
    QTest::keyClick(ventana.Lista(), Qt::Key_Delete);
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Monedas")});
    dialogos.respondo(Respuesta::No);
    // An item view receives its mouse events in the viewport, so the press is sent there and not
    // to the list itself. The press alone is enough; no release is sent.
    QTest::mousePress(ventana.Lista()->viewport(), Qt::RightButton);
    // One question came from the key and one from the mouse, counted since the messages were last
    // forgotten.
    EXPECT_EQ(dialogos.mostrados().size(), 2);
}

TEST_P(Editores, UsuarioInhabilitadoNoGrabaNiElimina)
{
    // The user's name fills eight columns, "PEPE" and four blanks, both in the profile and in the
    // key of the rights row below. Both have to be in place before the window is built, since the
    // buttons are checked straight after construction.
    PerfilUsuario = QStringLiteral("PEPE    1");
    fila(QStringLiteral("SI051PEPE    TC"), QStringLiteral("SS"));
    fila(QStringLiteral("SI751VTAS"), QStringLiteral("Ventas"));
    FRMCompras ventana;
    EXPECT_FALSE(ventana.CMDAceptar()->isEnabled());
    EXPECT_FALSE(ventana.CMDEliminar()->isEnabled());
    escribo(ventana, "TXTCodigoSector", QStringLiteral("COMP"));
    escribo(ventana, "TXTDescSector", QStringLiteral("Compras"));
    // Calling the method directly goes round the disabled button, so this shows that the save
    // checks the right for itself. The Delete key does the same for deletion.
    EXPECT_FALSE(ventana.Acepto());
    QTest::keyClick(ventana.Lista(), Qt::Key_Delete);
    // One message for the refused save and one for the refused deletion. No answer was prepared,
    // as neither attempt gets as far as the confirmation question.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_EQ(m.titulo, QStringLiteral("Inhabilitación de la Operación"));
    // VTAS is still there and COMP was not added, so the refusals happened before anything was
    // written.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI751")), QStringList{QStringLiteral("SI751VTAS")});
}

TEST_P(Editores, TeclasDeLaListaYDelFormulario)
{
    // The shared window behaviour is installed before the window is created, because this case
    // depends on how Enter moves the focus.
    RutinasGenerales::InstaloComportamientoVentanas();
    fila(QStringLiteral("SI751VTAS"), QStringLiteral("Ventas"));
    FRMCompras ventana;
    ventana.show();
    // QApplication::focusWidget() reports a widget only while its window is active, so the window
    // is really shown and waited for before any key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.Lista()->setFocus();
    QTest::keyClick(ventana.Lista(), Qt::Key_Insert);
    EXPECT_NE(QApplication::focusWidget(), ventana.Lista()) << "Insert goes into the fields";
    // Enter moves once to the next control, from every field.
    QWidget *codigo = ventana.Control(QStringLiteral("TXTCodigoSector"));
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    // The description is the very next field. If the key were handled twice, the focus would land
    // beyond it.
    EXPECT_EQ(QApplication::focusWidget(), ventana.Control(QStringLiteral("TXTDescSector")));
    ventana.close();
}

TEST_P(Editores, CodigoDeTransporteRellenoYMensajeDeNumeroLargo)
{
    FRMProvincias ventana;
    ventana.SeleccionoTab(1);
    // Forget anything shown so far, so that what is recorded from here on belongs to the save.
    dialogos.olvido();
    escribo(ventana, "TXTCodTransporte", QStringLiteral("5"));
    escribo(ventana, "TXTDescTransporte", QStringLiteral("Expreso"));
    escribo(ventana, "TXTDirTransporte", QStringLiteral("Ruta 2"));
    ASSERT_TRUE(ventana.Acepto());
    // One transport takes two rows: the code 5, filled up to 005, gives SI071005, and the same key
    // with a 1 added gives SI0710051. The list still shows a single line for the pair.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI071")),
              (QStringList{QStringLiteral("SI071005"), QStringLiteral("SI0710051")}));
    ASSERT_EQ(ventana.Lista()->count(), 1);
    // The box was typed as 5 and now reads 005, so the fields were filled again from the saved
    // entry.
    EXPECT_EQ(texto(ventana, "TXTCodTransporte"), QStringLiteral("005"));
    EXPECT_EQ(texto(ventana, "TXTDirTransporte"), QStringLiteral("Ruta 2"));

    // A number too long for its field is refused, the fields kept, nothing written.
    ventana.SeleccionoTab(0);
    dialogos.olvido();
    escribo(ventana, "TXTCodProvincia", QStringLiteral("BA"));
    // The code and an entry of this combo are filled in first, leaving the number as the thing
    // that stops the save.
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMCodProvDGI"))->setCurrentIndex(1);
    // 123.45 takes six characters, more than this field can store. The message must carry the
    // field's caption so that the user can tell which of the numbers to correct.
    ventana.Control<EditNumero>(QStringLiteral("TXTLocal"))->setValor(123.45);
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("% Local (Ventas)")));
    EXPECT_EQ(texto(ventana, "TXTCodProvincia"), QStringLiteral("BA"));
    // The width is checked before the first write, so a refusal leaves no partial province behind.
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI031")).isEmpty());
}

TEST_P(Editores, CodigosDeImpuestosEnLaVentana)
{
    FRMImpuestos ventana;
    EXPECT_EQ(ventana.SSIndexTab1()->tabText(4), QStringLiteral("Códigos C.U.I.T."));
    // The window is never shown in this case, so isVisible() would be false for everything.
    // isVisibleTo() asks whether the list would appear if the window did.
    EXPECT_TRUE(ventana.Lista()->isVisibleTo(&ventana));
    auto *tipo = ventana.Control<ComboMultiColumna>(QStringLiteral("OPTTipo"));
    auto *letra = ventana.Control<ComboMultiColumna>(QStringLiteral("COMComprobante"));
    // A is the kind a new entry starts with. It uses the rate box and no letter, and choosing C
    // below swaps the two.
    EXPECT_EQ(tipo->Valor(), QStringLiteral("A"));
    EXPECT_FALSE(letra->isEnabled());
    EXPECT_TRUE(ventana.Control(QStringLiteral("SPNTasa"))->isEnabled());

    // A customer's code: its letter and responsible type; "No Calcula" zeroes its rate.
    tipo->setValor(QStringLiteral("C"));
    EXPECT_TRUE(letra->isEnabled());
    EXPECT_FALSE(ventana.Control(QStringLiteral("SPNTasa"))->isEnabled());
    escribo(ventana, "TXTCodigo", QStringLiteral("RI"));
    escribo(ventana, "TXTDescripcion", QStringLiteral("Resp. Inscripto"));
    ventana.Control<EditNumero>(QStringLiteral("TXTIva"))->setValor(21);
    ventana.Control<EditNumero>(QStringLiteral("TXTPercIva"))->setValor(3);
    // The mode is set after the rate of 3 on purpose: the zero that follows can then only have
    // been put there by the change of mode.
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMModo3"))->setValor(QStringLiteral("C"));
    EXPECT_EQ(ventana.Control<EditNumero>(QStringLiteral("TXTPercIva"))->Valor(), 0);
    // The letter can be chosen only after the kind is C, since the combo is disabled for A.
    letra->setValor(QStringLiteral("B"));
    ASSERT_TRUE(ventana.Acepto());
    // The key is SI021, then the kind C, then the code RI.
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021CRI"));
    // Positions count from 0. The responsible type takes 15 and 16 and the letter 17; the 01 was
    // never chosen here, it is what the combo held after the kind changed to C.
    EXPECT_EQ(f.mid(15, 3), QStringLiteral("01B"));
    // Numbers are right-aligned in seven columns starting at 25, so the fourth begins at 25 + 3 ×
    // 7 = 46. It holds the 0 left by the mode, not the 3 typed earlier.
    EXPECT_EQ(f.mid(46, 7), QStringLiteral("      0"));
    EXPECT_EQ(f.mid(60, 1), QStringLiteral(" "));

    // Shown from the list: the kind first, so that the modes hold its items.
    ventana.LimpioCampos();
    // Clearing puts the kind back to A, so every value checked after MuestroFila has to come from
    // the stored row and not from what was left on screen.
    EXPECT_EQ(tipo->Valor(), QStringLiteral("A"));
    ventana.MuestroFila(0);
    EXPECT_EQ(tipo->Valor(), QStringLiteral("C"));
    EXPECT_EQ(letra->Valor(), QStringLiteral("B"));
    EXPECT_EQ(ventana.ValorDe(QStringLiteral("COMModo3")).texto, QStringLiteral("C"));
    EXPECT_EQ(ventana.ValorDe(QStringLiteral("COMModo0")).texto, QStringLiteral("A"));

    // A code in use is not deleted, and the list is not reloaded.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,IMPUESTO) VALUES ('0000001','RI')")));
    // Even a Yes does not delete the code: the customer row inserted above refers to it.
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(ventana.Elimino());
    // The message names the code with its kind, CRI, while the customer row holds only RI. The
    // last message is read because the confirmation may come before it.
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Código CRI está en uso, NO puede ser Eliminado"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI021")).size(), 1);
}

TEST_P(Editores, MonotributistasSinListaYCierreDelEditor)
{
    // Both rows are stored before the window is built: the first gives the regime combo its entry
    // 001, and the second holds the rates read back when the editor closes.
    fila(QStringLiteral("SI521001"), QStringLiteral("Regimen general"));
    fila(QStringLiteral("SI021A01"),
         QStringLiteral("IVA 21").leftJustified(25) + QStringLiteral("     21   10.5"));
    FRMImpuestos ventana;
    ventana.SeleccionoTab(6);
    // This tab edits one fixed set of values, so there is no entry to pick and the list is hidden.
    EXPECT_FALSE(ventana.Lista()->isVisibleTo(&ventana));
    ventana.Control<EditNumero>(QStringLiteral("TXTAlicIVA0"))->setValor(1000);
    ventana.Control<EditNumero>(QStringLiteral("TXTAlicIVA1"))->setValor(2000);
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMRegimen3"))
        ->setValor(QStringLiteral("001"));
    ASSERT_TRUE(ventana.Acepto());
    // The two amounts go to separate rows numbered from 1, so box 0 is stored under 01 and box 1
    // under 02.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI541")),
              (QStringList{QStringLiteral("SI54101"), QStringLiteral("SI54102")}));
    ventana.LimpioCampos();
    // On a tab with no list, CargoLista fills the fields directly from the rows, with no
    // MuestroFila call. The fields are cleared first so that the 2000 must come from the table.
    ventana.CargoLista();
    EXPECT_EQ(ventana.Control<EditNumero>(QStringLiteral("TXTAlicIVA1"))->Valor(), 2000)
        << "shown again without a list";

    // The rates in force are the program's, read again when the editor closes: the ones found
    // are put back for the cases after this one.
    const auto vigentes = AlicuotasVigentes;
    // The guard holds its own copy and runs however the test ends, including when a failed ASSERT
    // returns early.
    const auto restauro = qScopeGuard([vigentes] { AlicuotasVigentes = vigentes; });
    // The rates and the yearly minimum for goods are emptied first, so the values checked after
    // close() cannot be leftovers.
    AlicuotasVigentes = {};
    DatosGenerales.MinimoAnualBienes = 0;
    ventana.close();
    // In the row stored above, the description is padded to 25 columns and two seven-column
    // numbers follow: "     21" at 25 gives the first rate and "   10.5" at 32 the second.
    EXPECT_EQ(AlicuotasVigentes[0].valor, 21);
    EXPECT_EQ(AlicuotasVigentes[1].valor, 10.5);
    // These are the amounts saved through the tab earlier, now read back from the SI541 rows by
    // the closing of the editor.
    EXPECT_EQ(DatosGenerales.MinimoAnualBienes, 1000);
    EXPECT_EQ(DatosGenerales.MinimoAnualServicios, 2000);
}

// The tax editor by country: the tabs it hides, the captions it changes and the fields it hides.
TEST_P(Editores, ImpuestosPorPais)
{
    // An empty list of captions or fields means that nothing is checked for that country, not that
    // nothing changes. Hidden tabs are different: every tab is compared, so any tab not listed
    // must be visible.
    struct Caso
    {
        QString pais;
        std::vector<int> tabsOcultos;
        std::vector<std::pair<int, QString>> tabs;          // tab, caption
        std::vector<std::pair<QString, QString>> etiquetas; // field, its label
        QStringList ocultos;
        QStringList visibles;
    };
    const QString responsable = QStringLiteral("COMResponsableDGI");
    // The empty country is the base case, with all tabs shown. X has no captions or hidden fields
    // of its own in this table, only the four hidden tabs it shares with M, U and Z.
    const Caso casos[] = {
        {QString(),
         {},
         {{2, QStringLiteral("Retención Ganancias")}},
         {{QStringLiteral("TXTIva"), QStringLiteral("I.V.A.")}},
         {},
         {responsable, QStringLiteral("TXTPercIB"), QStringLiteral("COMModo4")}},
        {QStringLiteral("P"),
         {3},
         {},
         {{QStringLiteral("TXTImpInternos"), QStringLiteral("R.D.E")},
          {QStringLiteral("TXTIvaNoInsc"), QStringLiteral("Monto Exento")}},
         {responsable, QStringLiteral("TXTPercIva"), QStringLiteral("COMModo3")},
         {QStringLiteral("TXTIvaNoInsc")}},
        {QStringLiteral("R"),
         {1},
         {{2, QStringLiteral("Renta 4ta. Categoria")},
          {3, QStringLiteral("Imp.Extraor. Solidaridad")}},
         {{QStringLiteral("TXTIva"), QStringLiteral("I.G.V.")},
          {responsable, QStringLiteral("Tipo de responsable ante la SUNAT")}},
         {QStringLiteral("TXTIvaNoInsc"), QStringLiteral("COMModo1")},
         {responsable, QStringLiteral("TXTImpInternos")}},
        {QStringLiteral("B"),
         {1},
         {{2, QStringLiteral("Retención IBE")}, {3, QStringLiteral("Retención IT")}},
         {},
         {responsable, QStringLiteral("TXTImpInternos"), QStringLiteral("COMModo1")},
         {QStringLiteral("TXTIva"), QStringLiteral("COMModo0")}},
        {QStringLiteral("C"),
         {1, 3},
         {{2, QStringLiteral("Retención Rentas")}},
         {},
         {responsable},
         {QStringLiteral("TXTIva")}},
        {QStringLiteral("M"),
         {1, 2, 3, 5},
         {},
         {},
         {QStringLiteral("TXTPercIB"), QStringLiteral("COMModo2")},
         {responsable}},
        {QStringLiteral("U"),
         {1, 2, 3, 5},
         {},
         {{QStringLiteral("TXTIvaNoInsc"), QStringLiteral("C.O.F.I.S.")}},
         {responsable, QStringLiteral("COMModo2"), QStringLiteral("TXTPercIva")},
         {QStringLiteral("TXTIvaNoInsc"), QStringLiteral("COMModo1")}},
        {QStringLiteral("Z"),
         {1, 2, 3, 5},
         {},
         {{QStringLiteral("TXTIva"), QStringLiteral("I.C.M.S.")},
          {QStringLiteral("TXTPercIva"), QStringLiteral("I.C.M.S. Substit.")}},
         {QStringLiteral("TXTIvaNoInsc"), QStringLiteral("COMModo4")},
         {QStringLiteral("TXTPercIva"), QStringLiteral("COMModo3")}},
        {QStringLiteral("X"), {1, 2, 3, 5}, {}, {}, {}, {responsable, QStringLiteral("TXTPercIB")}},
    };
    for (const Caso &c : casos) {
        // The country is set before the window is constructed and each case builds a new window,
        // so no caption or hidden field carries over from the previous country.
        DatosGenerales.PAIS = c.pais;
        FRMImpuestos ventana;
        const std::string pais = "\"" + c.pais.toStdString() + "\"";
        // Walking through all the tabs catches one hidden by mistake as well as one left visible.
        for (int t = 0; t < ventana.SSIndexTab1()->count(); ++t) {
            const bool oculto =
                std::find(c.tabsOcultos.begin(), c.tabsOcultos.end(), t) != c.tabsOcultos.end();
            EXPECT_EQ(ventana.SSIndexTab1()->isTabVisible(t), !oculto) << pais << " tab " << t;
        }
        for (const auto &[t, caption] : c.tabs)
            EXPECT_EQ(ventana.SSIndexTab1()->tabText(t), caption) << pais;
        for (const auto &[campo, etiqueta] : c.etiquetas)
            EXPECT_EQ(ventana.Etiqueta(campo)->text(), etiqueta) << pais << campo.toStdString();
        // The window is never shown, but isHidden() stays false for a child that is merely waiting
        // for its parent. It is true here only for fields hidden on their own account.
        for (const QString &campo : c.ocultos)
            EXPECT_TRUE(ventana.Control(campo)->isHidden()) << pais << campo.toStdString();
        for (const QString &campo : c.visibles)
            EXPECT_FALSE(ventana.Control(campo)->isHidden()) << pais << campo.toStdString();
    }
}

// In a country of states, an article's tax code has a generic row and a row per state: both
// are saved under their own keys, listed as separate lines with FUNCION at one column, and each
// line shows its own state again. A customer's code keeps the responsible types and no state.
TEST_P(Editores, FilasPorEstadoDeUnCodigoDeArticulo)
{
    // The country and the two state rows must exist before the editor is built, since they decide
    // the label and the contents of the combo.
    DatosGenerales.PAIS = QStringLiteral("Z");
    fila(QStringLiteral("SI031RJ"), QStringLiteral("RIO DE JANEIRO"));
    fila(QStringLiteral("SI031SP"), QStringLiteral("SAO PAULO"));
    FRMImpuestos ventana;
    // One combo plays two parts: for an article's code it lists states, and for a customer's code
    // it lists responsible types. Switching the kind changes both its label and its items.
    auto *estado = ventana.Control<ComboMultiColumna>(QStringLiteral("COMResponsableDGI"));
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("COMResponsableDGI"))->text(),
              QStringLiteral("Estado"));
    ASSERT_TRUE(estado->isEnabled());
    EXPECT_EQ(estado->count(), 3) << "the states and the generic entry";

    // Saves one row of code 01 for a state, with an empty state meaning the generic row. A failed
    // ASSERT inside the lambda leaves only the lambda, so the test carries on to the checks after
    // it.
    const auto grabo = [&](const QString &uf, const QString &descripcion, double tasa) {
        escribo(ventana, "TXTCodigo", QStringLiteral("01"));
        escribo(ventana, "TXTDescripcion", descripcion);
        ventana.Control<EditNumero>(QStringLiteral("TXTIva"))->setValor(tasa);
        estado->setValor(uf);
        // The state becomes part of the key, so it is checked before saving; a value the combo did
        // not accept would store the row under another key.
        ASSERT_EQ(estado->Valor(), uf);
        ASSERT_TRUE(ventana.Acepto()) << uf.toStdString();
    };
    grabo(QString(), QStringLiteral("ICMS general"), 17);
    grabo(QStringLiteral("SP"), QStringLiteral("ICMS paulista"), 18);
    // The code is the same in both saves, and the second did not overwrite the first: the state SP
    // is added to the key after A01.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI021")),
              (QStringList{QStringLiteral("SI021A01"), QStringLiteral("SI021A01SP")}));
    const QString paulista = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021A01SP"));
    EXPECT_EQ(paulista.mid(15, 3), QStringLiteral("SP ")) << "the state at 16-17, no letter";
    EXPECT_EQ(paulista.mid(25, 7), QStringLiteral("     18"));
    // The generic row leaves blank the same three positions that hold the state and the letter in
    // other rows.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021A01")).mid(15, 3),
              QStringLiteral("   "));

    ASSERT_EQ(ventana.Lista()->count(), 2);
    // The key part fills seven columns in both lines: A01 with four blanks here, A01SP with two
    // below. That is why the descriptions start at the same place.
    EXPECT_TRUE(ventana.Lista()->item(0)->text().startsWith(QStringLiteral("A01    ICMS general")));
    EXPECT_TRUE(
        ventana.Lista()->item(1)->text().startsWith(QStringLiteral("A01SP  ICMS paulista")));
    ventana.MuestroFila(1);
    EXPECT_EQ(estado->Valor(), QStringLiteral("SP"));
    EXPECT_EQ(ventana.Control<EditNumero>(QStringLiteral("TXTIva"))->Valor(), 18);
    ventana.MuestroFila(0);
    // An empty value could also mean that nothing is selected, so the index is checked as well to
    // tell the generic entry from no choice.
    EXPECT_EQ(estado->Valor(), QString());
    EXPECT_GE(estado->currentIndex(), 0) << "the generic entry chosen";
    EXPECT_EQ(texto(ventana, "TXTDescripcion"), QStringLiteral("ICMS general"));

    // A customer's code: the label and the list of responsible types come back, no state.
    auto *tipo = ventana.Control<ComboMultiColumna>(QStringLiteral("OPTTipo"));
    tipo->setValor(QStringLiteral("C"));
    EXPECT_EQ(ventana.Etiqueta(QStringLiteral("COMResponsableDGI"))->text(),
              QStringLiteral("Tipo de Responsable"));
    // The items were replaced when the kind changed, so 01 is looked up among the responsible
    // types and no longer among the states.
    estado->setValor(QStringLiteral("01"));
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMComprobante"))
        ->setValor(QStringLiteral("A"));
    escribo(ventana, "TXTCodigo", QStringLiteral("RI"));
    ASSERT_TRUE(ventana.Acepto());
    // Positions 15 to 17 now hold the type and the letter, where an article's row holds its state.
    // The key ends at RI, with no state added.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021CRI")).mid(15, 3),
              QStringLiteral("01A"));
    // Article codes come before customer codes, so the new line is the third. CRI is also padded
    // to seven columns.
    EXPECT_EQ(ventana.Lista()->item(2)->text().left(7), QStringLiteral("CRI    "));
}

// A price list's code is taken as typed: blanks are a code that is saved, shown and deleted
// again; only an empty box ends the save, silently, with the focus on it.
TEST_P(Editores, CodigoEnBlancoDeUnaListaDePrecios)
{
    FRMArticulosTabla ventana;
    ventana.show();
    // The focus is checked below, and that needs a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.SeleccionoTab(6);
    dialogos.olvido();
    escribo(ventana, "TXTLPDesc", QStringLiteral("Sin nombre"));
    // The code box has not been touched, so it is truly empty, and a description alone is not
    // enough to save.
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), ventana.Control(QStringLiteral("TXTLPCod")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI201")).isEmpty());

    // Stored keys keep no trailing blanks: the blank code's entry is the bare prefix.
    escribo(ventana, "TXTLPCod", QStringLiteral("  "));
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI201")), QStringList{QStringLiteral("SI201")});
    escribo(ventana, "TXTLPCod", QStringLiteral("01"));
    escribo(ventana, "TXTLPDesc", QStringLiteral("Mayorista"));
    ASSERT_TRUE(ventana.Acepto());

    // The bare prefix SI201 sorts before SI20101, so the blank code is row 0 even though another
    // code was saved after it.
    ventana.MuestroFila(0);
    // The stored key has lost its blanks, but the box shows two again; it has to, so that the
    // entry can be found and deleted by its code.
    EXPECT_EQ(texto(ventana, "TXTLPCod"), QStringLiteral("  "));
    EXPECT_EQ(texto(ventana, "TXTLPDesc"), QStringLiteral("Sin nombre"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    // Every price list key starts with SI201, so this also shows that the deletion matched the
    // whole key and not the prefix: 01 survives.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI201")), QStringList{QStringLiteral("SI20101")});
    ventana.close();
}

// The frames hold the fields they name, under their captions; a scale puts each field on its
// line's row and under its column's caption.
TEST_P(Editores, MarcosYEscalas)
{
    FRMImpuestos impuestos;
    FRMArticulosTabla articulos;
    struct Caso
    {
        EditorTablas *ventana;
        const char *campo;
        QString marco;
    };
    // An empty caption says that the field sits outside any frame. TXTDescDeposito is there so
    // that the check also covers that case.
    const Caso marcos[] = {
        {&impuestos, "OPTCalculoIva", QStringLiteral("Cálculo Retención")},
        {&impuestos, "OPTCalculoGA", QStringLiteral("Cálculo Retención")},
        {&impuestos, "OPTCalculoIBV", QStringLiteral("Cálculo Retención")},
        {&impuestos, "OPTFormaIBV", QStringLiteral("Forma de Cálculo")},
        {&impuestos, "TXTAlicIVA1", QStringLiteral("Minimos Acumulados Anuales")},
        {&impuestos, "TXTAlicRet", QStringLiteral("Retención de I.V.A.")},
        {&impuestos, "COMRegimen3", QStringLiteral("Retención de I.V.A.")},
        {&articulos, "CHKDepositosOpciones3",
         QStringLiteral("Depósito disponible para las opciones de:")},
        {&articulos, "OPTMonedaLista", QStringLiteral("Moneda")},
        {&articulos, "TXTValidezHasta", QStringLiteral("Validez")},
        {&articulos, "TXTDescDeposito", QString()},
    };
    for (const Caso &c : marcos) {
        QWidget *control = c.ventana->Control(QString::fromLatin1(c.campo));
        ASSERT_NE(control, nullptr) << c.campo;
        // Only the direct parent is looked at. A field placed in an extra container inside the
        // frame would be read as having no frame.
        const auto *cuadro = qobject_cast<QGroupBox *>(control->parentWidget());
        EXPECT_EQ(cuadro != nullptr ? cuadro->title() : QString(), c.marco) << c.campo;
    }

    struct Celda
    {
        const char *campo;
        QString renglon;
        QString columna;
    };
    // The samples are spread over two different scales and over both columns of each, and include
    // a first and a seventh line.
    const Celda escala[] = {
        {"TXT1PorGan", QStringLiteral("1º Tramo"), QStringLiteral("Porcentaje")},
        {"TXT6ImpGan", QStringLiteral("6º Tramo"), QStringLiteral("Importe Hasta")},
        {"TXT7PorGan", QStringLiteral("7º Tramo"), QStringLiteral("Porcentaje")},
        {"TXT4ImpIBV", QStringLiteral("4º Tramo"), QStringLiteral("Importe")},
        {"TXT5PorIBV", QStringLiteral("5º Tramo"), QStringLiteral("Porcentaje")},
    };
    for (const Celda &c : escala) {
        QWidget *control = impuestos.Control(QString::fromLatin1(c.campo));
        ASSERT_NE(control, nullptr) << c.campo;
        // A widget does not know which layout holds it, so the grids under its parent are searched
        // for the one containing it; indexOf() gives -1 for the others.
        QGridLayout *grilla = nullptr;
        for (auto *g : control->parentWidget()->findChildren<QGridLayout *>())
            if (g->indexOf(control) >= 0)
                grilla = g;
        ASSERT_NE(grilla, nullptr) << c.campo;
        int fila = 0;
        int columna = 0;
        int filas = 0;
        int columnas = 0;
        // The call needs somewhere to put the row and column spans too, though only the position
        // is used afterwards.
        grilla->getItemPosition(grilla->indexOf(control), &fila, &columna, &filas, &columnas);
        // A cell that is empty or holds something other than a label gives an empty text, so a
        // misplaced field fails the comparison instead of dereferencing null.
        const auto rotulo = [grilla](int f, int k) {
            QLayoutItem *item = grilla->itemAtPosition(f, k);
            const auto *l = item != nullptr ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            return l != nullptr ? l->text() : QString();
        };
        // Line captions are in column 0 and column captions in row 0, so the field's own row and
        // column lead to both.
        EXPECT_EQ(rotulo(fila, 0), c.renglon) << c.campo;
        EXPECT_EQ(rotulo(0, columna), c.columna) << c.campo;
    }
}

// The buyers are the users of the file, SUPER among them and the disabled left out, then
// "GENERICO"; a buyer is saved under the user's name and shown chosen again from its line.
TEST_P(Editores, CompradoresUsuariosYGenerico)
{
    QList<ArchivoUsuarios::Usuario> usuarios(3);
    usuarios[0].Nombre = QStringLiteral("ANA");
    usuarios[1].Nombre = QStringLiteral("SUPER");
    usuarios[2].Nombre = QStringLiteral("BAJA");
    usuarios[2].Inhabilitado = true;
    usuarios[2].Motivo = 1;
    // The users file is written before the window is opened, because the combo is filled from it.
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, {}, usuarios,
                                              QStringLiteral("Usuarios")));
    FRMCompras ventana;
    ventana.SeleccionoTab(2);
    auto *usuario = ventana.Control<ComboMultiColumna>(QStringLiteral("COMUsuario"));
    QStringList nombres;
    for (int i = 0; i < usuario->count(); ++i)
        nombres << usuario->itemText(i).trimmed();
    EXPECT_TRUE(nombres.contains(QStringLiteral("ANA")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("SUPER")));
    EXPECT_FALSE(nombres.contains(QStringLiteral("BAJA")));
    // last() on an empty list is not allowed, so the case stops here if the combo has no items.
    ASSERT_FALSE(nombres.isEmpty());
    EXPECT_EQ(nombres.last(), QStringLiteral("GENERICO"));

    // Without a chosen user the save ends silently.
    usuario->setCurrentIndex(-1);
    escribo(ventana, "TXTNombre", QStringLiteral("Nadie"));
    // The name is filled in, so the missing user is what ends the save. Nothing is written and no
    // question is asked.
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI811")).isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // GENERICO is saved first and ANA second, the reverse of their order by key. Showing row 1
    // afterwards therefore has to replace ANA's data with GENERICO's.
    for (const QString &quien : {QStringLiteral("GENERICO"), QStringLiteral("ANA")}) {
        usuario->setValor(quien);
        escribo(ventana, "TXTNombre", QStringLiteral("Compras ") + quien);
        ventana.Control<QCheckBox>(QStringLiteral("CHKPrUltCpra"))->setChecked(true);
        ASSERT_TRUE(ventana.Acepto()) << quien.toStdString();
    }
    EXPECT_EQ(clavesTablas(QStringLiteral("SI811")),
              (QStringList{QStringLiteral("SI811ANA"), QStringLiteral("SI811GENERICO")}));
    // CHKPrUltCpra is the only box ticked here, and the row then holds NS at positions 30 and 31.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI811ANA")).mid(30, 2),
              QStringLiteral("NS"));
    ventana.MuestroFila(1);
    EXPECT_EQ(usuario->Valor(), QStringLiteral("GENERICO"));
    EXPECT_EQ(texto(ventana, "TXTNombre"), QStringLiteral("Compras GENERICO"));
    EXPECT_TRUE(ventana.Control<QCheckBox>(QStringLiteral("CHKPrUltCpra"))->isChecked());
}

// A new deposit, while deposits are restricted per user: hidden from each user on No, open to
// all on Yes with the administrator's password.
TEST_P(Editores, DepositoNuevoConRestricciones)
{
    ArchivoUsuarios::Cabecera cabecera;
    // This is the administrator's password that the Yes branch below has to type in.
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
    QList<ArchivoUsuarios::Usuario> usuarios(3);
    usuarios[0].Nombre = QStringLiteral("ANA");
    usuarios[1].Nombre = QStringLiteral("SUPER");
    usuarios[2].Nombre = QStringLiteral("BETO");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                              QStringLiteral("Usuarios")));
    ControlDeClaves = true;
    // A restriction on another deposit is already stored, under the user's name in eight columns,
    // then D and the code. It must outlast everything done to deposits 01 and 02.
    fila(QStringLiteral("SI631ANA     D09"), {});

    FRMArticulosTabla ventana;
    ventana.SeleccionoTab(4);
    escribo(ventana, "TXTCodDeposito", QStringLiteral("01"));
    escribo(ventana, "TXTDescDeposito", QStringLiteral("Central"));
    dialogos.respondo(Respuesta::No);
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea Habilitar este Depósito para TODOS los usuarios."));
    // No adds a row for ANA and one for BETO, and none for SUPER. A row here takes access away, so
    // SUPER keeps the deposit.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              (QStringList{QStringLiteral("SI631ANA     D01"), QStringLiteral("SI631ANA     D09"),
                           QStringLiteral("SI631BETO    D01")}));

    escribo(ventana, "TXTCodDeposito", QStringLiteral("02"));
    escribo(ventana, "TXTDescDeposito", QStringLiteral("Norte"));
    // A row for deposit 02 is planted before the deposit exists, so that opening it to all has
    // something to remove.
    fila(QStringLiteral("SI631BETO    D02"), {});
    dialogos.respondo(Respuesta::Si);
    // The handler is registered before Acepto because the password window opens during that call,
    // and the save cannot go on until it is answered.
    alMostrarse<FRMContrasenia>([](FRMContrasenia *f) {
        f->TXTPassword()->setText(QStringLiteral("4321"));
        f->CMDAceptar()->click();
    });
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_FALSE(
        clavesTablas(QStringLiteral("SI631")).contains(QStringLiteral("SI631BETO    D02")));
    // Opening the deposit to all is done by having no rows for it, not by adding rows that allow
    // it.
    EXPECT_FALSE(
        clavesTablas(QStringLiteral("SI631")).contains(QStringLiteral("SI631ANA     D02")));

    // A deleted deposit loses its restriction rows.
    ventana.Lista()->setCurrentRow(0);
    // The deletion acts on the entry being shown, so the test first makes sure that it is 01.
    ASSERT_EQ(texto(ventana, "TXTCodDeposito"), QStringLiteral("01"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    // Both D01 rows are gone, ANA's and BETO's, while ANA's row for D09 is left alone.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              QStringList{QStringLiteral("SI631ANA     D09")});
}

// The code and description are valid, so the date is the only reason to refuse. 31/02/2025 has the
// right shape but no such day, which shows that the calendar is checked and not just the format.
TEST_P(Editores, FechaInvalidaDeUnaListaDePrecios)
{
    FRMArticulosTabla ventana;
    ventana.SeleccionoTab(6);
    dialogos.olvido();
    escribo(ventana, "TXTLPCod", QStringLiteral("01"));
    escribo(ventana, "TXTLPDesc", QStringLiteral("Mayorista"));
    escribo(ventana, "TXTValidezDesde", QStringLiteral("31/02/2025"));
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Control de Fecha"));
    // The date is checked before writing, so the list is not saved without its validity.
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI201")).isEmpty());
}

// TEST_P only defines the cases above; they run once for each parameter the suite is instantiated
// with.
TMOX_MOTORES_DE_PRUEBA(Editores);

} // namespace
