// The user maintenance offscreen, on SQLite and on PostgreSQL, with its message boxes answered:
// a new user from the empty detail to the accepted file and rows, what ADMINP may not do,
// disabling that stays after a cancel, the tree's commands, and what the header refuses.

#include "../security/MenuDeVentana.h"
#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMPassword.h"
#include "GrillaArreglo.h"
#include "ListaDeSeleccion.h"
#include "PerfilUsuario.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Each test drives a real FRMPassword against a temporary company whose users file holds one user,
// VENTA, and then judges the result by reading the file and the TABLAS rows again. SetUp builds
// the file, the rows and the connected profile before the window exists, and the tests reach the
// controls by object name through the static helpers. Edits go from the boxes to the window's list
// with Aplicar and from the list to disk with Aceptar, so a check on the file means little before
// Aceptar. Message boxes take their answers from dialogos, loaded before the call that asks. The
// profile, the company folder and the password switch are globals, which TearDown puts back.
class Usuarios : public EmpresaDePrueba
{
protected:
    // Builds the starting state in dependency order: the base company first, then the users file
    // in its folder, the TABLAS rows, the profile and last the menu window.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A failed ASSERT or a skip in the base's SetUp returns from that function alone, so this
        // check is needed before base is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        // DatosGenerales is a global shared by the tests of the process; resetting it keeps values
        // of an earlier test out of this one.
        DatosGenerales = {};
        ArchivoUsuarios::Cabecera cabecera;
        // Passwords go into the file as verifiers, not as text, so later checks need CoincideClave
        // instead of a plain comparison.
        cabecera.ClaveAdmin = ArchivoUsuarios::VerificadorDe(QStringLiteral("4321"));
        cabecera.ClaveAdminP = ArchivoUsuarios::VerificadorDe(QStringLiteral("8765"));
        // This minimum is what makes "12" fail in the first test, with a message that quotes the
        // 4, while "1234" just reaches it.
        cabecera.LargoMinimo = 4;
        // SUPER is left out on purpose of the list: the first test expects the window to show it
        // anyway and to write it on accepting.
        QList<ArchivoUsuarios::Usuario> usuarios(1);
        usuarios[0].Nombre = QStringLiteral("VENTA");
        usuarios[0].Clave = ArchivoUsuarios::VerificadorDe(QStringLiteral("1111"));
        usuarios[0].Derechos.fill('A');
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                                  QStringLiteral("U")));
        // Each text is split after its seventh character: "SI15102Norte" gives the key SI15102 and
        // the function Norte. The second entry is the deposit that the first test closes.
        for (const char *d : {"SI15101Central", "SI15102Norte", "SI15103Sur"})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('%1','%2')")
                        .arg(QString::fromLatin1(d).left(7), QString::fromLatin1(d).mid(7)));
        // The key pads the user's name to eight characters before the two letters, so VENTA takes
        // three blanks. A name padded differently would not match the keys the tests compare.
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051VENTA   AR','NS')"));
        // The test that clears the administrator's password expects this to have become false,
        // which proves something only if it starts as true.
        ControlDeClaves = true;
        conecto(QStringLiteral("ADMIN"));
        menu = std::make_unique<MenuDeVentana>();
    }
    // GoogleTest runs this even when SetUp stopped early; menu is then null and reset does
    // nothing. The menu goes before the globals are cleared, and the base closes the company last.
    void TearDown() override
    {
        menu.reset();
        PerfilUsuario.clear();
        ControlDeClaves = false;
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }
    // Builds the fixed-width profile of a connected user: the name in 8 columns, "9" in 20, then
    // four letters. ADMIN gives 8 + 20 + 4 = 32 characters. leftJustified does not cut, so a name
    // over 8 characters would shift the columns after it.
    static void conecto(const QString &usuario)
    {
        PerfilUsuario = usuario.leftJustified(8) + QStringLiteral("9").leftJustified(20) +
                        QStringLiteral("SSSS");
    }

    // Finds a control by object name and type; a wrong type gives null just as a wrong name does.
    // ASSERT needs a function returning void, so the name is recorded with EXPECT and the null
    // goes back to the caller.
    template <class T> static T *control(FRMPassword &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // setText works on a disabled box too and emits textChanged but not textEdited, so this stands
    // for the content of a box and not for a user's right to type in it.
    static void escribo(FRMPassword &v, const char *nombre, const QString &texto)
    {
        control<QLineEdit>(v, nombre)->setText(texto);
    }
    // Makes the first row whose column 0 holds the name the current one, as the window's commands
    // act on the current row. If there is none the failure is recorded and the old row stays
    // current.
    static void elijo(FRMPassword &v, const QString &usuario)
    {
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            if (v.Tabla()->Texto(f, 0) == usuario) {
                v.Tabla()->setFilaActual(f);
                return;
            }
        ADD_FAILURE() << "no row for " << usuario.toStdString();
    }
    // Walks the whole tree, at any depth, and compares the key kept under Qt::UserRole in column
    // 0, so the lookup does not depend on the texts shown.
    static QTreeWidgetItem *nodo(FRMPassword &v, const QString &clave)
    {
        for (QTreeWidgetItemIterator i(v.TreeView()); *i; ++i)
            if ((*i)->data(0, Qt::UserRole).toString() == clave)
                return *i;
        ADD_FAILURE() << "no node " << clave.toStdString();
        return nullptr;
    }
    // Returns the names in grid order, so comparing with a list checks the order as well as the
    // content.
    QStringList filasGrilla(FRMPassword &v)
    {
        QStringList nombres;
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            nombres << v.Tabla()->Texto(f, 0);
        return nombres;
    }
    // Reads the file from disk at each call, so it sees what was written and not what a window
    // holds. An unknown name gives a default user, whose empty Nombre the tests take as "not in
    // the file".
    ArchivoUsuarios::Usuario enArchivo(const QString &nombre)
    {
        ArchivoUsuarios::Cabecera c;
        QList<ArchivoUsuarios::Usuario> usuarios;
        EXPECT_TRUE(
            ArchivoUsuarios::Leo(DirectorioEmpresaActual, c, usuarios, QStringLiteral("U")));
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            if (u.Nombre == nombre)
                return u;
        return {};
    }
    // The text of the last message shown since the test forgot the others.
    QString ultimo() const
    {
        // last() must not be called on an empty list; with nothing shown the result is an empty
        // text, which lets it be streamed into failure messages without a check.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }

    // Owned by the fixture so that the menu outlives the windows a test creates on its stack.
    std::unique_ptr<MenuDeVentana> menu;
};

// Follows one new user through all the stages: refused values, the rights tree, Aplicar into the
// list and Aceptar into the file and TABLAS.
TEST_P(Usuarios, UnUsuarioNuevoHastaAceptar)
{
    FRMPassword v;
    EXPECT_EQ(filasGrilla(v), (QStringList{QStringLiteral("SUPER"), QStringLiteral("VENTA")}))
        << "a file without SUPER shows it";
    v.Procesar(QStringLiteral("N"));
    ASSERT_TRUE(v.Editando());
    EXPECT_FALSE(control<QLineEdit>(v, "TXTPerfil")->isEnabled());
    // Each row breaks one rule and keeps the other values valid, so the message shows which rule
    // fired. "ADMIN " proves that a trailing blank does not hide a reserved name. Eight zeros are
    // answered as no password entered, while "0000" is a password whose value is zero, hence two
    // different messages.
    const struct
    {
        const char *nombre, *nivel, *clave, *confirma, *mensaje;
    } rechazos[] = {
        {"", "9", "1234", "1234", "Falta ingresar el nombre del usuario."},
        {"ADMIN ", "9", "1234", "1234",
         "Los usuarios ADMIN y ADMINP están reservados para tareas de seguridad, utilice otro "
         "nombre."},
        {"NUEVO", "", "1234", "1234", "Falta ingresar el nivel."},
        {"NUEVO", "x", "1234", "1234", "El nivel debe ser un dígito del 1 al 9."},
        {"NUEVO", "9", "1234", "1235",
         "La contraseña y su confirmación no coinciden, por favor reingrese ambas."},
        {"NUEVO", "9", "00000000", "00000000", "Ingrese la contraseña del nuevo usuario."},
        {"NUEVO", "9", "12", "12", "La contraseña no puede tener menos de 4 Dígitos."},
        {"NUEVO", "9", "12ab", "12ab", "La contraseña debe estar formada solo por dígitos."},
        {"NUEVO", "9", "0000", "0000", "La contraseña no puede ser cero."},
        {"VENTA", "9", "1234", "1234", "El usuario VENTA ya existe"},
    };
    // All four boxes are written in each turn, so nothing of the previous row can cause the next
    // refusal.
    for (const auto &r : rechazos) {
        escribo(v, "TXTNombre", QString::fromUtf8(r.nombre));
        escribo(v, "TxtNivel", QString::fromUtf8(r.nivel));
        escribo(v, "TXTPassword", QString::fromUtf8(r.clave));
        escribo(v, "TxtConfirm", QString::fromUtf8(r.confirma));
        // Forgetting the earlier messages makes ultimo() empty if Aplicar says nothing, instead of
        // repeating the message of the row before.
        dialogos.olvido();
        v.Aplicar();
        EXPECT_EQ(ultimo(), QString::fromUtf8(r.mensaje)) << r.nombre << '/' << r.clave;
        // A refusal must leave the detail open, otherwise the next row would be typed into a
        // window that is no longer editing.
        EXPECT_TRUE(v.Editando());
    }
    // February has no day 31. Level 9 is still there from the last row of the table, so with a
    // free name and a good password the date is the one thing left to refuse.
    control<EditFecha>(v, "TXTFechaVto")->setText(QStringLiteral("31/02/2030"));
    escribo(v, "TXTNombre", QStringLiteral("NUEVO"));
    escribo(v, "TXTPassword", QStringLiteral("1234"));
    escribo(v, "TxtConfirm", QStringLiteral("1234"));
    v.Aplicar();
    EXPECT_EQ(ultimo(), QStringLiteral("Fecha inválida"));
    // The valid date also has to survive the trip to the file, where it is compared again after
    // Aceptar.
    control<EditFecha>(v, "TXTFechaVto")->setValor(QDate(2030, 3, 31));

    // The tree: all allowed, then one branch barred by the Delete key, one lock barred.
    ASSERT_TRUE(v.TreeView()->font().bold()) << "editable while creating";
    v.MnuOpc(4);
    v.TreeView()->setCurrentItem(nodo(v, QStringLiteral("M301")));
    // Barring a branch has to reach what hangs from it: the menu M30101 and the lock B30101VE00
    // are both checked, though the key was pressed on M301.
    QTest::keyClick(v.TreeView(), Qt::Key_Delete);
    EXPECT_EQ(v.Arbol().Imagen(QStringLiteral("M30101")), ImagenNodo::Barrado);
    EXPECT_EQ(v.Arbol().Imagen(QStringLiteral("B30101VE00")), ImagenNodo::Barrado);
    v.TreeView()->setCurrentItem(nodo(v, QStringLiteral("B30201CL01")));
    QTest::keyClick(v.TreeView(), Qt::Key_Space);
    EXPECT_EQ(v.Arbol().Imagen(QStringLiteral("B30201CL01")), ImagenNodo::Barrado);
    // Deposit 02 closed to the user.
    v.LSTCodigos(2)->setSelected(1, false);
    // From here on a message would mean that Aplicar refused the corrected user; the failure text
    // shows it.
    dialogos.olvido();
    v.Aplicar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << ultimo().toStdString();
    ASSERT_FALSE(v.Editando());
    // The new user is placed by name, before SUPER, and not at the end of the grid.
    EXPECT_EQ(filasGrilla(v), (QStringList{QStringLiteral("NUEVO"), QStringLiteral("SUPER"),
                                           QStringLiteral("VENTA")}));
    EXPECT_FALSE(v.TreeView()->font().bold());

    // Aplicar closed the detail; this call is the one that writes the file and the TABLAS rows
    // read below.
    v.Aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    const ArchivoUsuarios::Usuario nuevo = enArchivo(QStringLiteral("NUEVO"));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("1234"), nuevo.Clave));
    EXPECT_TRUE(nuevo.DebeCambiar);
    // The file keeps the expiry as a serial number, so it is turned back into a date before
    // comparing.
    EXPECT_EQ(Dialecto::DesdeNumeroSerial(nuevo.VencimientoCuenta).date(), QDate(2030, 3, 31));
    // Posicion(3, 1, 1) is the place of M30101, barred above through its branch M301.
    EXPECT_FALSE(Permisos::EstaPermitida(CodePage::desdeWindows1252(nuevo.Derechos),
                                         Permisos::Posicion(3, 1, 1)));
    // Posicion counts from 1 and at() from 0, hence the subtraction. The cast matters where char
    // is signed: there the byte is negative and would not equal the int 0x80.
    EXPECT_EQ(nuevo.Derechos.at(Permisos::Posicion(2, 1) - 1), char(0x80));
    // What is stored is the closed deposit: 02 has a row, while 01 and 03, left selected, have
    // none.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631NUEVO")),
              QStringList{QStringLiteral("SI631NUEVO   D02")});
    // B30101VE00 was barred too, but through its branch, and it leaves no row here; the lock
    // barred on its own, CL01, does.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI051NUEVO")),
              QStringList{QStringLiteral("SI051NUEVO   CL")});
    // The locks are numbered from 00, so CL01 is the second letter: "NSN" has S there and N on
    // both sides.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI051NUEVO   CL")).left(3),
              QStringLiteral("NSN"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI051VENTA")),
              QStringList{QStringLiteral("SI051VENTA   AR")})
        << "VENTA was not changed";
    // SUPER was not in the file SetUp wrote, so finding it here shows that accepting added it.
    EXPECT_EQ(enArchivo(QStringLiteral("SUPER")).Nombre, QStringLiteral("SUPER"));
}

// ADMINP may change passwords and little else. The test tries the forbidden commands, then SUPER,
// and then one permitted change down to the file.
TEST_P(Usuarios, AdminPSoloCambiaContraseniasYNoTocaASuper)
{
    // Replaces the ADMIN profile of SetUp before the window is built, because the digits box is
    // expected to be disabled as soon as the constructor ends.
    conecto(QStringLiteral("ADMINP"));
    FRMPassword v;
    EXPECT_FALSE(control<QLineEdit>(v, "TxtCantidadDigitos")->isEnabled());
    for (const char *comando : {"N", "E", "7"}) {
        // The row is chosen again in each turn so that a command is refused for the user connected
        // and not for lack of a selection.
        elijo(v, QStringLiteral("VENTA"));
        dialogos.olvido();
        v.Procesar(QString::fromLatin1(comando));
        EXPECT_EQ(ultimo(), QStringLiteral("Opción no disponible para el usuario ADMINP"))
            << comando;
        EXPECT_FALSE(v.Editando());
    }
    elijo(v, QStringLiteral("SUPER"));
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(ultimo(), QStringLiteral("El usuario ADMINP no puede Modificar al usuario SUPER."));
    EXPECT_FALSE(v.Editando());

    elijo(v, QStringLiteral("VENTA"));
    // The same command just refused for SUPER opens VENTA, with the password boxes enabled and the
    // full name closed.
    v.Procesar(QStringLiteral("M"));
    ASSERT_TRUE(v.Editando());
    EXPECT_FALSE(control<QLineEdit>(v, "TXTNombreCompleto")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(v, "TXTPassword")->isEnabled());
    EXPECT_FALSE(v.TreeView()->font().bold()) << "the tree stays read-only for ADMINP";
    // The menu must agree with the refusals above: "Modificar" is the one action enabled.
    // Separators are skipped because they are actions too.
    const QMenu *menuVenta = v.MenuUsuarios();
    for (QAction *a : menuVenta->actions()) {
        if (!a->isSeparator()) {
            EXPECT_EQ(a->isEnabled(), a->text() == QLatin1String("Modificar"))
                << a->text().toStdString();
        }
    }
    escribo(v, "TXTPassword", QStringLiteral("2222"));
    escribo(v, "TxtConfirm", QStringLiteral("2222"));
    v.Aplicar();
    ASSERT_FALSE(v.Editando());
    v.Aceptar();
    // The new password must verify, and the one from SetUp, "1111", must be the first entry of the
    // history.
    const ArchivoUsuarios::Usuario venta = enArchivo(QStringLiteral("VENTA"));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("2222"), venta.Clave));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("1111"), venta.Historial[0]))
        << "the old password moves to the history as its verifier";
}

// Disabling is written by the command itself, so it must outlive a window that is closed without
// accepting.
TEST_P(Usuarios, InhabilitarQuedaAunqueSeCancele)
{
    {
        FRMPassword v;
        elijo(v, QStringLiteral("VENTA"));
        // The answer is queued before the command, which asks and gets it within the same call.
        dialogos.respondo(Respuesta::Si);
        v.Procesar(QStringLiteral("7"));
        EXPECT_TRUE(enArchivo(QStringLiteral("VENTA")).Inhabilitado) << "written at once";
        EXPECT_TRUE(control<QCheckBox>(v, "ChkInhabilitado")->isChecked());
        dialogos.olvido();
        // Closing asks nothing: a change already on disk does not count as pending, though it was
        // made in this window.
        v.reject();
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "nothing else changed";
    }
    // Read after the window is destroyed, so neither reject nor the destructor may have written
    // the old state back.
    const ArchivoUsuarios::Usuario venta = enArchivo(QStringLiteral("VENTA"));
    EXPECT_TRUE(venta.Inhabilitado);
    EXPECT_EQ(venta.Motivo, 1);
}

// Deleting keeps SUPER; the header refuses rules out of range and a typed 0 for the
// administrator; a file another workstation changed is only overwritten on Yes.
TEST_P(Usuarios, EliminarReglasYArchivoAjeno)
{
    FRMPassword v;
    // Both rows are selected, SUPER included, so that the deletion has to leave SUPER out by
    // itself.
    v.Tabla()->Vista()->selectAll();
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filasGrilla(v), QStringList{QStringLiteral("SUPER")});

    dialogos.olvido();
    // 11 is the first value above the accepted range of 0 to 10.
    escribo(v, "TxtCantHistPass", QStringLiteral("11"));
    v.Aceptar();
    EXPECT_EQ(ultimo(), QStringLiteral("Nº de contraseñas no repetibles: ingrese un número entero "
                                       "de 0 a 10."));
    // The first rule is put right before the second is broken, because the window reports one rule
    // at a time. "3a" checks that a number with something after it is not read as 3.
    escribo(v, "TxtCantHistPass", QStringLiteral("3"));
    escribo(v, "TxtCantidadReintentos", QStringLiteral("3a"));
    v.Aceptar();
    EXPECT_TRUE(ultimo().startsWith(QStringLiteral("Nº de intentos de ingreso permitidos")));
    escribo(v, "TxtCantidadReintentos", QStringLiteral("3"));
    // A typed "0" is a password of value zero and is refused; the eight zeros further down are
    // not.
    escribo(v, "TxtPassAdmin", QStringLiteral("0"));
    escribo(v, "TxtConfirmAdmin", QStringLiteral("0"));
    v.Aceptar();
    EXPECT_EQ(ultimo(), QStringLiteral("La contraseña no puede ser cero."));
    EXPECT_NE(v.result(), QDialog::Accepted);

    // With eight zeros the save gets past the password check and as far as comparing with the
    // file, which is what the next part needs.
    escribo(v, "TxtPassAdmin", QStringLiteral("00000000"));
    escribo(v, "TxtConfirmAdmin", QStringLiteral("00000000"));
    // The same rule changed by another workstation meanwhile: nothing is written; read again,
    // the window shows the file as it is now.
    ASSERT_TRUE(ArchivoUsuarios::ActualizoCabecera(
        DirectorioEmpresaActual, [](ArchivoUsuarios::Cabecera &c) { c.IntentosPermitidos = 7; },
        QStringLiteral("otra estación")));
    dialogos.olvido();
    // Answering No to the offer of reading again must leave both sides alone: the file as the
    // other workstation left it and the window as typed.
    dialogos.respondo(Respuesta::No);
    v.Aceptar();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral(
        "Otro puesto modificó las reglas y las claves de los administradores mientras lo "
        "editaba: no se grabó nada.")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_NE(v.result(), QDialog::Accepted);
    // VENTA was deleted in the window, but the refused save must not have carried out that part
    // either, in the file or in TABLAS.
    EXPECT_EQ(enArchivo(QStringLiteral("VENTA")).Nombre, QStringLiteral("VENTA"));
    EXPECT_FALSE(clavesTablas(QStringLiteral("SI051VENTA")).isEmpty());
    EXPECT_EQ(filasGrilla(v), QStringList{QStringLiteral("SUPER")}) << "what was typed stays";

    // Yes reads the file again but does not save. The box then shows the other's 7, and VENTA,
    // deleted in the window, is back in the grid.
    dialogos.respondo(Respuesta::Si);
    v.Aceptar();
    EXPECT_NE(v.result(), QDialog::Accepted);
    EXPECT_EQ(control<QLineEdit>(v, "TxtCantidadReintentos")->text(), QStringLiteral("7"));
    EXPECT_TRUE(filasGrilla(v).contains(QStringLiteral("VENTA")));

    // Reading again dropped the earlier edits, so the deletion and the rules have to be entered a
    // second time.
    v.Tabla()->Vista()->selectAll();
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    escribo(v, "TxtCantHistPass", QStringLiteral("3"));
    // Typed with leading zeros and checked below as "4321": the zeros in front do not change the
    // password.
    escribo(v, "TxtPassAdmin", QStringLiteral("00004321"));
    escribo(v, "TxtConfirmAdmin", QStringLiteral("00004321"));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted) << ultimo().toStdString();
    EXPECT_TRUE(enArchivo(QStringLiteral("VENTA")).Nombre.isEmpty());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI051VENTA")).isEmpty());
    ArchivoUsuarios::Cabecera c;
    QList<ArchivoUsuarios::Usuario> usuarios;
    ASSERT_TRUE(ArchivoUsuarios::Leo(DirectorioEmpresaActual, c, usuarios, QStringLiteral("U")));
    // The saved header mixes both sources: 3 typed in this window and 7 taken from the other
    // workstation when the file was read again.
    EXPECT_EQ(c.ClavesNoRepetibles, 3);
    EXPECT_EQ(c.IntentosPermitidos, 7);
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("4321"), c.ClaveAdmin));
}

// Accepting writes only what the window changed over the users file as it is then: the
// window's own writes (disabling a user) and another workstation's change to something else
// stay without a question; the same user changed by both refuses the save, and read again the
// window shows the other workstation's version.
TEST_P(Usuarios, LoQueOtraEstacionCambioSeConservaYLoMismoCambiadoSeOfreceReleer)
{
    FRMPassword v;
    // Disabling writes the file at once, so by the time of Aceptar it differs from what the window
    // first read. That difference is the window's own and must not raise a question.
    elijo(v, QStringLiteral("VENTA"));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("7"));
    ASSERT_TRUE(ArchivoUsuarios::ActualizoCabecera(
        DirectorioEmpresaActual, [](ArchivoUsuarios::Cabecera &c) { c.IntentosPermitidos = 7; },
        QStringLiteral("otra estación")));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << ultimo().toStdString();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    ArchivoUsuarios::Cabecera c;
    QList<ArchivoUsuarios::Usuario> usuarios;
    ASSERT_TRUE(ArchivoUsuarios::Leo(DirectorioEmpresaActual, c, usuarios, QStringLiteral("U")));
    EXPECT_EQ(c.IntentosPermitidos, 7) << "the other workstation's change stays";
    EXPECT_TRUE(enArchivo(QStringLiteral("VENTA")).Inhabilitado);

    // A second window starts from the file as it is now; from here both workstations change the
    // same user.
    FRMPassword otra;
    elijo(otra, QStringLiteral("VENTA"));
    otra.Procesar(QStringLiteral("M"));
    ASSERT_TRUE(otra.Editando());
    escribo(otra, "TXTEMail", QStringLiteral("venta@aqui"));
    // Aplicar keeps the new mail in the window; the file still has the old one when the other
    // workstation writes its own.
    otra.Aplicar();
    ASSERT_FALSE(otra.Editando());
    ASSERT_TRUE(ArchivoUsuarios::ActualizoUsuario(
        DirectorioEmpresaActual, enArchivo(QStringLiteral("VENTA")).Registro,
        QStringLiteral("VENTA"),
        [](ArchivoUsuarios::Usuario &u) { u.Email = QStringLiteral("venta@otra"); },
        QStringLiteral("otra estación")));
    // No comes first, because it keeps the window's edit and so the conflict shows up again for
    // Yes. After either answer the file must hold the other's mail.
    for (const auto respuesta : {Respuesta::No, Respuesta::Si}) {
        dialogos.olvido();
        dialogos.respondo(respuesta);
        otra.Aceptar();
        EXPECT_NE(otra.result(), QDialog::Accepted);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
            QStringLiteral("Otro puesto modificó el usuario VENTA mientras lo editaba: no se "
                           "grabó nada.")))
            << dialogos.mostrados()[0].texto.toStdString();
        EXPECT_EQ(enArchivo(QStringLiteral("VENTA")).Email, QStringLiteral("venta@otra"));
    }
    // Choosing the row again loads the detail from the list read again, where the typed mail is
    // gone.
    elijo(otra, QStringLiteral("VENTA"));
    EXPECT_EQ(control<QLineEdit>(otra, "TXTEMail")->text(), QStringLiteral("venta@otra"));
}

// Clearing the administrator's password switches password control off, only after saying so.
TEST_P(Usuarios, QuitarLaContraseniaDelAdminSePregunta)
{
    FRMPassword v;
    escribo(v, "TxtPassAdmin", QString());
    escribo(v, "TxtConfirmAdmin", QString());
    // No must stop the save, so the second Aceptar starts from the same two empty boxes and asks
    // again.
    dialogos.respondo(Respuesta::No);
    v.Aceptar();
    EXPECT_TRUE(ultimo().contains(QStringLiteral("no habrá control de contraseñas")));
    EXPECT_NE(v.result(), QDialog::Accepted);
    dialogos.respondo(Respuesta::Si);
    v.Aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    // The switch changes in the running program too, not just in the file's header.
    EXPECT_FALSE(ControlDeClaves);
    ArchivoUsuarios::Cabecera c;
    QList<ArchivoUsuarios::Usuario> usuarios;
    ASSERT_TRUE(ArchivoUsuarios::Leo(DirectorioEmpresaActual, c, usuarios, QStringLiteral("U")));
    EXPECT_TRUE(c.ClaveAdmin.isEmpty());
}

// One extra byte makes the file unreadable for the window. The rule is that such a file is
// reported and left alone, byte for byte.
TEST_P(Usuarios, UnArchivoDaniadoNoSeReescribe)
{
    QFile f(ArchivoUsuarios::Ruta(DirectorioEmpresaActual));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    // Closing flushes the byte to disk; without it the reading below could miss it.
    f.close();
    const QByteArray antes = ArchivoUsuarios::LeoContenido(DirectorioEmpresaActual).datos;
    FRMPassword v;
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Cargando Usuarios")));
    // With the button disabled there is no way to accept a list that could not be loaded.
    EXPECT_FALSE(control<QPushButton>(v, "CMDAceptar2")->isEnabled());
    v.reject();
    EXPECT_EQ(ArchivoUsuarios::LeoContenido(DirectorioEmpresaActual).datos, antes);
}

// TEST_P only defines the tests; this line instantiates them for the test engines.
TMOX_MOTORES_DE_PRUEBA(Usuarios);

} // namespace
