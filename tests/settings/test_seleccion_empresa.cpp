/*
 * Drives FRMSeleccionEmpresa in its three modes against a company list file and checks what the
 * user sees, what is stored and which globals change. The Seleccion fixture writes the list before
 * a test builds the dialog, because the constructor already fills the grid. Tests then act through
 * grid rows, buttons and key events, and compare the file byte by byte. Messages go to a recording
 * object, dialogos, which supplies the answers and must be cleared between passes that count
 * messages. Eliminacion replaces the list with one whose company "Dos" has a real folder.
 */
#include "EmpresasDePrueba.h"
#include "FRMSeleccionEmpresa.h"
#include "NumerosYParametros.h"
#include "UltimaEmpresaUsuario.h"

#include <gtest/gtest.h>

#include "GrillaArreglo.h"
#include <QCoreApplication>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using Dialogos::Respuesta;
using Modo = FRMSeleccionEmpresa::Modo;

namespace {

class Seleccion : public EmpresasDePrueba
{
protected:
    void SetUp() override
    {
        EmpresasDePrueba::SetUp();
        escribo(original);
        // Starts as true so that a test finding it false right after construction proves the
        // dialog reset it.
        Encontrado = true;
    }
    // Reads column 0 as displayed, from top to bottom, so the result is the grid's order and may
    // differ from the file's.
    static QStringList filas(const FRMSeleccionEmpresa &f)
    {
        QStringList n;
        for (int i = 0; i < f.Grilla()->CantidadFilas(); ++i)
            n << f.Grilla()->TextoMostrado(i, 0);
        return n;
    }
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack. It goes straight to the widget, with no need for focus or a visible window.
    static void tecla(QWidget *w, Qt::Key k, const QString &texto = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(w, &e);
    }

    // The names are deliberately not in alphabetical order, so sorting by name gives a visible
    // change. "Tres" has a relative folder ending in a backslash, which exercises path resolution
    // and also shows that rewriting the file leaves that text as it was.
    const QByteArray original = "Uno,/srv/uno/\r\nDos,/srv/dos/\r\nTres,modelo\\\r\n"
                                "Cuatro,/srv/cuatro/\r\nCinco,/srv/cinco/\r\n";
};

TEST_F(Seleccion, LaUltimaEmpresaVienePrimeraYAceptarlaNoTocaElArchivo)
{
    // Must be stored before the dialog is built, since the constructor uses it to arrange the
    // rows.
    ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("Cinco"));
    FRMSeleccionEmpresa f(Modo::Seleccion);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar Empresa"));
    EXPECT_FALSE(Encontrado);
    // The last company trades places with the first one; the others do not shift. "Cinco" goes
    // from row 4 to row 0 and "Uno" from row 0 to row 4.
    EXPECT_EQ(filas(f), QStringList({"Cinco", "Dos", "Tres", "Cuatro", "Uno"}));
    EXPECT_EQ(f.Grilla()->Columna(1).Caption, QStringLiteral("Carpeta o Directorio"));
    // The dialog is never shown, so isVisible() would be false for any child. isVisibleTo(&f)
    // tells whether the field would appear if the dialog did.
    EXPECT_FALSE(f.TXTPasswordSUPER()->isVisibleTo(&f));

    f.Grilla()->setFilaActual(2);
    f.BotonAceptar()->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(EmpresaActual, QStringLiteral("Tres"));
    // The relative "modelo\" is resolved against the list's folder and its backslash becomes a
    // slash.
    EXPECT_EQ(DirectorioEmpresaActual, lista + QStringLiteral("modelo/"));
    EXPECT_EQ(ConstantesInicio::LeoUltimaEmpresa(), QStringLiteral("Tres"));
    // Bringing the last company to the top does not count as a change of order: nothing is written
    // and no question is asked.
    EXPECT_EQ(contenido(), original);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Seleccion, SubirYBajarSeHabilitanPorFilaYMuevenLaEmpresa)
{
    FRMSeleccionEmpresa f(Modo::Seleccion);
    EXPECT_FALSE(f.BotonSube()->isEnabled());
    EXPECT_TRUE(f.BotonBaja()->isEnabled());
    f.Grilla()->setFilaActual(4);
    EXPECT_TRUE(f.BotonSube()->isEnabled());
    EXPECT_FALSE(f.BotonBaja()->isEnabled());

    // Row 4, "Cinco", swaps with row 3, "Cuatro", and the selection follows the moved company to
    // row 3.
    f.BotonSube()->click();
    EXPECT_EQ(filas(f), QStringList({"Uno", "Dos", "Tres", "Cinco", "Cuatro"}));
    EXPECT_EQ(f.Grilla()->FilaActual(), 3);
    f.BotonGuardarOrden()->click();
    EXPECT_EQ(contenido(), QByteArray("Uno,/srv/uno/\r\nDos,/srv/dos/\r\nTres,modelo\\\r\n"
                                      "Cinco,/srv/cinco/\r\nCuatro,/srv/cuatro/\r\n"));
    EXPECT_FALSE(f.Lista().Cambiado());
}

// Another workstation removes "Uno" and adds "Seis" while the list is shown: storing the order
// keeps both changes, the grid shows the stored list and the company taken is the one shown.
TEST_F(Seleccion, GuardarElOrdenConservaLoQueOtraEstacionCambioYLaGrillaLoMuestra)
{
    FRMSeleccionEmpresa f(Modo::Seleccion);
    f.Grilla()->setFilaActual(4);
    f.BotonSube()->click();
    // Written after the dialog has loaded its list, so the order in memory (Uno, Dos, Tres, Cinco,
    // Cuatro) and the file now disagree.
    escribo("Dos,/srv/dos/\r\nTres,modelo\\\r\nCuatro,/srv/cuatro/\r\nCinco,/srv/cinco/\r\n"
            "Seis,/srv/seis/\r\n");
    f.BotonGuardarOrden()->click();
    // The dialog's order is applied to the companies now in the file: "Cinco" stays ahead of
    // "Cuatro", "Uno" is not brought back and "Seis", unknown to the dialog, goes last.
    EXPECT_EQ(contenido(), QByteArray("Dos,/srv/dos/\r\nTres,modelo\\\r\nCinco,/srv/cinco/\r\n"
                                      "Cuatro,/srv/cuatro/\r\nSeis,/srv/seis/\r\n"));
    EXPECT_EQ(filas(f), QStringList({"Dos", "Tres", "Cinco", "Cuatro", "Seis"}));
    // With "Uno" gone, "Cinco" is at row 2 instead of 3. The selection has to follow the company
    // rather than the row number, or Aceptar would take "Cuatro".
    EXPECT_EQ(f.Grilla()->FilaActual(), 2);
    f.BotonAceptar()->click();
    EXPECT_EQ(EmpresaActual, QStringLiteral("Cinco"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Seleccion, AceptarTrasOrdenarPreguntaSiGuardarElOrden)
{
    // The file is not rewritten between passes, so No has to come first: it leaves the file
    // starting with "Uno,". After Si it starts with "Cinco,", and a later No pass would fail its
    // last check.
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        dialogos.olvido();
        dialogos.respondo(respuesta);
        FRMSeleccionEmpresa f(Modo::Seleccion);
        // Emits the header's signal directly, which stands in for a mouse click on the first
        // column.
        f.Grilla()->Vista()->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(filas(f), QStringList({"Cinco", "Cuatro", "Dos", "Tres", "Uno"}));
        f.Grilla()->setFilaActual(0);
        f.BotonAceptar()->click();
        // Fatal on purpose, because at(0) below needs an element.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados().at(0);
        EXPECT_EQ(m.texto, QStringLiteral("Se ha cambiado el orden de las Empresas en la Grilla y "
                                          "no se ha Guardado el Nuevo Orden.\n\nDesea Guardar "
                                          "el Nuevo Orden ?."));
        EXPECT_EQ(m.titulo, QStringLiteral("Seleccionar Empresa"));
        // Either answer completes the acceptance; it only decides whether the order is stored.
        EXPECT_EQ(EmpresaActual, QStringLiteral("Cinco"));
        EXPECT_EQ(contenido().startsWith("Cinco,"), respuesta == Respuesta::Si);
    }
}

// The consolidator's choice only sorts: a sorted list is stored on Aceptar without a question,
// and Cancelar leaves the file as it was.
TEST_F(Seleccion, LaDelConsolidadorSoloOrdenaYGuardaElOrdenAlAceptar)
{
    struct Caso
    {
        bool ordena;
        bool acepta;
    };
    for (const Caso caso : {Caso{true, false}, Caso{true, true}, Caso{false, true}}) {
        // The pass that sorts and accepts rewrites the file, so each pass restores the list and
        // the last company to start from the same state.
        escribo(original);
        dialogos.olvido();
        ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("Cinco"));
        FRMSeleccionEmpresa f(Modo::Consolidacion);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Selección de Empresa"));
        EXPECT_FALSE(f.BotonSube()->isVisibleTo(&f));
        EXPECT_FALSE(f.BotonGuardarOrden()->isVisibleTo(&f));
        EXPECT_FALSE(f.TXTPasswordSUPER()->isVisibleTo(&f));
        EXPECT_EQ(filas(f).value(0), QStringLiteral("Cinco"));
        if (caso.ordena) {
            f.Grilla()->Vista()->horizontalHeader()->sectionClicked(0);
            ASSERT_EQ(filas(f), QStringList({"Cinco", "Cuatro", "Dos", "Tres", "Uno"}));
        }
        // Row 1 depends on the order shown: "Cuatro" when sorted, "Dos" when only the last company
        // was swapped to the top.
        f.Grilla()->setFilaActual(1);
        (caso.acepta ? f.BotonAceptar() : f.BotonCancelar())->click();
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(Encontrado, caso.acepta);
        if (caso.acepta)
            EXPECT_EQ(EmpresaActual, caso.ordena ? QStringLiteral("Cuatro") : QStringLiteral("Dos"));
        EXPECT_EQ(contenido(), caso.ordena && caso.acepta
                                   ? QByteArray("Cinco,/srv/cinco/\r\nCuatro,/srv/cuatro/\r\n"
                                                "Dos,/srv/dos/\r\nTres,modelo\\\r\nUno,/srv/uno/\r\n")
                                   : original)
            << caso.ordena << caso.acepta;
    }
}

TEST_F(Seleccion, EnterEnLaGrillaAceptaYUnaLetraBuscaEnLaColumna)
{
    FRMSeleccionEmpresa f(Modo::Seleccion);
    f.Grilla()->setFilaActual(0);
    // The search goes from "Uno" at row 0 to the first name starting with the letter, ignoring
    // case: "Cuatro" at row 3, before "Cinco" at row 4.
    tecla(f.Grilla()->Vista(), Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(f.Grilla()->FilaActual(), 3);
    tecla(f.Grilla()->Vista(), Qt::Key_Return);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(EmpresaActual, QStringLiteral("Cuatro"));
}

TEST_F(Seleccion, CancelarNoEligeNada)
{
    FRMSeleccionEmpresa f(Modo::Seleccion);
    // Set again after construction, so the false checked below can only come from Cancelar.
    Encontrado = true;
    f.BotonCancelar()->click();
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(EmpresaActual.isEmpty());
}

TEST_F(Seleccion, SinArchivoPosibleNoHayListaNiAceptar)
{
    RutinasGenerales::FijoDirectorioEmpresas(lista + QStringLiteral("no/existe/"));
    FRMSeleccionEmpresa f(Modo::Seleccion);
    EXPECT_EQ(f.Grilla()->CantidadFilas(), 0);
    EXPECT_FALSE(f.BotonAceptar()->isEnabled());
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Abrir Archivo")});
}

TEST_F(Seleccion, UnaListaSinEmpresasNoDejaElegirUnaVacia)
{
    // A line without a comma yields no company, so the grid stays empty although the file exists
    // and has text.
    escribo("solo basura sin coma\r\n");
    FRMSeleccionEmpresa f(Modo::Seleccion);
    EXPECT_EQ(f.Grilla()->CantidadFilas(), 0);
    f.BotonAceptar()->click();
    EXPECT_FALSE(Encontrado);
    EXPECT_NE(f.result(), QDialog::Accepted);
}

// --- Deletion ---------------------------------------------------------------------------------

class Eliminacion : public Seleccion
{
protected:
    // Company "Dos" keeps a users file whose ADMIN has no password.
    void SetUp() override
    {
        // Has to run first, since it writes the default list that this fixture then overwrites.
        Seleccion::SetUp();
        carpetaDos = dir.path() + QStringLiteral("/dos/");
        ASSERT_TRUE(QDir().mkpath(carpetaDos));
        escribo(QByteArray(2324, '\0'), carpetaDos + QStringLiteral("Tmo7Pas.dat"));
        escribo(QByteArray("Uno,/srv/uno/\r\nDos,") + carpetaDos.toUtf8() +
                QByteArray("\r\nTres,MODELO\\\r\n"));
    }
    QString carpetaDos;
};

TEST_F(Eliminacion, PideLaClaveYPreguntaAntesDeQuitarLaEmpresa)
{
    ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("Tres"));
    FRMSeleccionEmpresa f(Modo::Eliminacion);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Eliminar Empresa"));
    // In this mode the last company, "Tres", is not moved to the top; rows keep the file's order.
    EXPECT_EQ(filas(f), QStringList({"Uno", "Dos", "Tres"}));
    EXPECT_TRUE(f.BotonSube()->isHidden());
    EXPECT_TRUE(f.BotonGuardarOrden()->isHidden());
    EXPECT_TRUE(f.TXTPasswordSUPER()->isVisibleTo(&f));

    f.Grilla()->setFilaActual(1);
    // A wrong password stops the process before the confirmation, so the only message is the
    // rejection.
    f.TXTPasswordSUPER()->setText(QStringLiteral("7"));
    f.BotonAceptar()->click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Contraseña incorrecta")});
    EXPECT_EQ(dialogos.mostrados().at(0).icono, Dialogos::Icono::Exclamacion);

    dialogos.olvido();
    f.TXTPasswordSUPER()->clear();
    f.BotonAceptar()->click(); // answered with its default, No
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().at(0).porDefecto, Respuesta::No);
    EXPECT_EQ(dialogos.mostrados().at(0).texto,
              QStringLiteral("Está seguro que desea eliminar la empresa:\n\nDos\n\nen el "
                             "Directorio o Carpeta:\n\n") +
                  carpetaDos +
                  QStringLiteral("\n\nNOTA: El Directorio o Carpeta y su contenido no serán "
                                 "eliminados."));
    // Answering No leaves the dialog usable, and the same instance is accepted further down.
    EXPECT_NE(f.result(), QDialog::Accepted);

    dialogos.respondo(Respuesta::Si);
    f.BotonAceptar()->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(contenido(), QByteArray("Uno,/srv/uno/\r\nTres,MODELO\\\r\n"));
    // Only the line in the list is removed; the folder and its files stay on disk.
    EXPECT_TRUE(QFile::exists(carpetaDos + QStringLiteral("Tmo7Pas.dat")));
    // Deleting reports success through Encontrado but does not make the removed company the
    // current one.
    EXPECT_TRUE(EmpresaActual.isEmpty());
}

TEST_F(Eliminacion, LaCarpetaModeloNoSeQuita)
{
    FRMSeleccionEmpresa f(Modo::Eliminacion);
    f.Grilla()->setFilaActual(2);
    f.BotonAceptar()->click();
    // The refusal is the only message, so no confirmation was asked. The folder is named with the
    // capitals used in the list, resolved against the list's folder and without its final
    // separator.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("No se puede eliminar el Directorio o "
                                                   "Carpeta ") +
                                    lista + QStringLiteral("MODELO")});
    EXPECT_NE(f.result(), QDialog::Accepted);
}

TEST_F(Eliminacion, QuitarTrasOrdenarGuardaElOrdenNuevo)
{
    dialogos.respondo(Respuesta::Si);
    FRMSeleccionEmpresa f(Modo::Eliminacion);
    f.Grilla()->Vista()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(filas(f), QStringList({"Dos", "Tres", "Uno"}));
    // After sorting, row 2 is "Uno". Removing it writes the remaining companies in the sorted
    // order, with no separate question about the order.
    f.Grilla()->setFilaActual(2);
    f.BotonAceptar()->click();
    EXPECT_EQ(contenido(),
              QByteArray("Dos,") + carpetaDos.toUtf8() + QByteArray("\r\nTres,MODELO\\\r\n"));
}

} // namespace
