// The password prompt: the users it offers by mode and voucher window (on SQLite and on
// PostgreSQL, since some modes read the lock rows), the passwords it accepts and what it
// answers; the warnings of a locked system at every window load, which end in the
// administrator's password; and the window-load routines.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Contrasenia.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMContrasenia.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

using ArchivoUsuarios::Usuario;
using Dialogos::Icono;
using RutinasGenerales::ParametrosTexto;
using Mensajes = QList<std::pair<QString, Dialogos::Icono>>;

// Today as a count of days from 30 December 1899, without a time of day: 1 January 1900 would be
// 2. Account expiry dates are written in this form.
double hoy()
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

// Verifiers take long to make on purpose: each password is made once for the whole program.
QString verificadorDe(const char *clave)
{
    static QHash<QString, QString> hechos;
    const QString texto = QString::fromLatin1(clave);
    if (!hechos.contains(texto))
        hechos.insert(texto, ArchivoUsuarios::NuevaClave(texto, QString()));
    return hechos.value(texto);
}

// An empty vendedor makes a user who is not a seller, so the seller modes leave him out. Disabling
// and expiry keep their defaults until SetUp changes them.
Usuario usuarioVendedor(const char *nombre, const char *clave, const char *vendedor = "")
{
    Usuario u;
    u.Nombre = QString::fromLatin1(nombre);
    u.Clave = verificadorDe(clave);
    u.Vendedor = QString::fromLatin1(vendedor);
    return u;
}

// A company whose users file holds, in record order: ANA (seller 001), BETO, CARLA (seller,
// disabled), DIEGO (seller, account expired yesterday), SUPER, EVA, FABIO (seller 7) and GINA
// (account expiring today); ADMIN's password is 4321.
class Prompt : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be looked up here before base is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // grabo writes to this directory, so it is set before the first call.
        DirectorioEmpresaActual = base->carpeta();
        cabecera.ClaveAdmin = verificadorDe("4321");
        usuarios = {usuarioVendedor("ANA", "11", "001"),   usuarioVendedor("BETO", "22"),
                    usuarioVendedor("CARLA", "44", "002"), usuarioVendedor("DIEGO", "55", "003"),
                    usuarioVendedor("SUPER", "99"),        usuarioVendedor("EVA", "33"),
                    usuarioVendedor("FABIO", "66", "7"),   usuarioVendedor("GINA", "77")};
        // Positions count from 0: 2 is CARLA, 3 is DIEGO and 7 is GINA. An account is still good
        // on its expiry day, so GINA is offered and DIEGO is not.
        usuarios[2].Inhabilitado = true;
        usuarios[3].VencimientoCuenta = hoy() - 1;
        usuarios[7].VencimientoCuenta = hoy();
        grabo();
        // Starts as true so that a prompt has to clear it by itself when it opens.
        Encontrado = true;
    }
    // GoogleTest runs this after a skipped or failed SetUp too. The globals outlive the test, and
    // a mode left in ParametrosTexto would be read by the next prompt.
    void TearDown() override
    {
        DirectorioEmpresaActual.clear();
        ParametrosTexto[0].clear();
        ParametrosTexto[1].clear();
        EmpresaDePrueba::TearDown();
    }
    // Writes the whole users file again from cabecera and usuarios. A test that changes either
    // must call this before the program can see the change.
    void grabo()
    {
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                                  QStringLiteral("Usuarios")));
    }
    // A lock row, "S" at the positions given.
    void bloqueo(const char *nombre, const char *forma, std::initializer_list<int> posiciones)
    {
        // Positions count from 1 and must lie between 1 and 100: position 8 sets index 7. The
        // positions not given stay "N", which bars nothing.
        QString funcion(100, u'N');
        for (int p : posiciones)
            funcion[p - 1] = u'S';
        // The key joins the prefix, the name filled to eight characters and the form, so BETO on
        // FC has the key "SI051BETO    FC".
        ASSERT_TRUE(RutinasDorsel::GraboTablas(
            QStringLiteral("I"),
            QStringLiteral("SI051") +
                RutinasPemrin::CompletoEspacios(QString::fromLatin1(nombre), 8) +
                QString::fromLatin1(forma),
            funcion));
    }
    // The combo items of the users offered.
    static QStringList ofrecidos(const char *modo, const char *auxiliar)
    {
        // Asks for the list directly, without opening a window, so the numbers in the items can be
        // checked for every mode.
        const QList<Contrasenia::Entrada> entradas = Contrasenia::CargaUsuarios(
            QString::fromLatin1(modo), QString::fromLatin1(auxiliar), DirectorioEmpresaActual);
        QStringList t;
        for (const Contrasenia::Entrada &e : entradas)
            t << Contrasenia::ItemDeCombo(e);
        return t;
    }
    static QStringList items(const FRMContrasenia &f)
    {
        QStringList t;
        for (int i = 0; i < f.COMUsuario()->count(); ++i)
            t << f.COMUsuario()->List(i);
        return t;
    }
    // Chooses by name and not by position, since the same user has different positions in
    // different modes. The loop leaves the selection alone when the name is not listed, and the
    // closing assertion reports that.
    static void elijo(FRMContrasenia &f, const char *nombre)
    {
        for (int i = 0; i < f.COMUsuario()->count(); ++i)
            if (f.COMUsuario()->Columna(i, 0).trimmed() == QLatin1String(nombre))
                f.COMUsuario()->setCurrentIndex(i);
        ASSERT_EQ(f.COMUsuario()->Columna(f.COMUsuario()->currentIndex(), 0).trimmed(),
                  QLatin1String(nombre));
    }
    static void enter(QWidget *w)
    {
        // sendEvent delivers the key at once and does not take ownership, so the event can live on
        // the stack and its effect can be checked on return.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(w, &e);
    }

    // The contents of the users file as the test wants them; they reach the disk through grabo.
    ArchivoUsuarios::Cabecera cabecera;
    QList<Usuario> usuarios;
};

TEST_P(Prompt, UsuariosOfrecidosPorModo)
{
    const QStringList administrador{"ADMIN   ;0"};
    const QStringList vendedores{"ANA     ;1", "FABIO   ;7"};
    const QStringList todos{"ANA     ;1", "BETO    ;2", "SUPER   ;5",
                            "EVA     ;6", "FABIO   ;7", "GINA    ;8"};
    // An unknown mode such as ZZ falls back to the sellers. MA offers nobody in CE, whose window
    // codes are single letters, while UH ignores the window code.
    const struct
    {
        const char *modo;
        const char *auxiliar;
        QStringList esperados;
    } casos[] = {
        {"A", "", administrador},
        {"I", "FC", administrador},
        {"S", "", {"SUPER   ;0"}},
        {"V", "", vendedores},
        {"", "", vendedores},
        {"ZZ", "", vendedores},
        {"UD", "", todos},
        {"UH", "MA", todos},
        // Counted from 1 in the modes that ask an operation; nobody for a code of no window.
        {"C",
         "MA",
         {"ANA     ;1", "BETO    ;2", "SUPER   ;3", "EVA     ;4", "FABIO   ;5", "GINA    ;6"}},
        {"D", "XX", {}},
        {"CE", "MA", {}},
        {"INC", "", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ofrecidos(c.modo, c.auxiliar), c.esperados) << c.modo << '/' << c.auxiliar;
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Each voucher window's operation is read at its own position of its own form's lock string:
// a lock at that position bars the user, locks beside it or on another form do not.
TEST_P(Prompt, CadaOperacionSeLeeEnSuFormaYPosicion)
{
    // Traced for D with MA, position 32 of FC: BETO is locked at 32 and drops out, EVA is locked
    // at 31 and 33 and stays, ANA is locked at 32 of CL and stays. The numbers then run from 1 to
    // 5 without a gap for BETO.
    const struct
    {
        const char *modo;
        const char *auxiliar;
        const char *forma;
        int posicion;
    } casos[] = {
        {"CE", "F", "FC", 8},   {"CE", "M", "FM", 7},    {"CE", "P", "PE", 24},
        {"CE", "C", "CC", 13},  {"D", "MA", "FC", 32},   {"D", "MO", "FM", 18},
        {"C", "MA", "FC", 33},  {"C", "MO", "FM", 19},   {"M", "MA", "FC", 34},
        {"M", "MO", "FM", 20},  {"E", "MA", "FC", 35},   {"E", "MO", "FM", 21},
        {"PP", "MA", "FC", 36}, {"PP", "MO", "FM", 22},  {"PU", "MA", "FC", 37},
        {"PU", "MO", "FM", 23}, {"INC", "MA", "FC", 32}, {"INC", "MO", "FM", 25},
    };
    for (const auto &c : casos) {
        // Removes the locks of the former case; otherwise they would add up, and a user barred
        // earlier could be missing for the wrong reason.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI051%'"));
        bloqueo("BETO", c.forma, {c.posicion});
        bloqueo("EVA", c.forma, {c.posicion - 1, c.posicion + 1});
        bloqueo("ANA", "CL", {c.posicion});
        EXPECT_EQ(
            ofrecidos(c.modo, c.auxiliar),
            (QStringList{"ANA     ;1", "SUPER   ;2", "EVA     ;3", "FABIO   ;4", "GINA    ;5"}))
            << c.modo << '/' << c.auxiliar;
    }
    EXPECT_TRUE(finales.isEmpty());
}

// No lock node governs position 33 of orders and quotations: whatever the editor can bar,
// every active user may approve the discount.
TEST_P(Prompt, DescuentoDePedidosYPresupuestosListaATodos)
{
    // Initialised straight from the braces, the list keeps its values as long as the variable, so
    // both calls below can read it. It locks 1 to 34 except 33.
    std::initializer_list<int> todasMenos33 = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                               23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34};
    bloqueo("BETO", "PE", todasMenos33);
    bloqueo("BETO", "PS", todasMenos33);
    const QStringList todos{"ANA     ;1", "BETO    ;2", "SUPER   ;3",
                            "EVA     ;4", "FABIO   ;5", "GINA    ;6"};
    for (const char *auxiliar : {"P", "S"})
        EXPECT_EQ(ofrecidos("D", auxiliar), todos) << auxiliar;
}

TEST_P(Prompt, AdministradorConSuClaveOLaMaestra)
{
    // Every pair has to be accepted. The mode may come with blanks around it, and zeros before a
    // password do not count.
    const struct
    {
        const char *modo;
        const char *clave;
    } casos[] = {
        {" A ", "04321"}, {"A", "000283716"}, {"I", "283716"}, {"S", "99"}, {"S", "283716"}};
    for (const auto &c : casos) {
        // The mode travels in this global, so it is set before the prompt is built: the
        // constructor reads it and empties it.
        ParametrosTexto[0] = QString::fromLatin1(c.modo);
        FRMContrasenia f;
        EXPECT_TRUE(ParametrosTexto[0].isEmpty()) << c.modo;
        EXPECT_EQ(f.Modo(), QString::fromLatin1(c.modo).trimmed());
        EXPECT_FALSE(Encontrado);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Contraseña"));
        EXPECT_EQ(f.Leyenda()->text(), QStringLiteral("Ingrese la Contraseña para el Usuario"));
        // The mode itself decides the user, so the one entry is already selected and the list is
        // disabled.
        EXPECT_EQ(f.COMUsuario()->currentIndex(), 0) << c.modo;
        EXPECT_FALSE(f.COMUsuario()->isEnabled());
        EXPECT_FALSE(f.EtiquetaUsuario()->isEnabled());
        EXPECT_TRUE(f.TXTPassword()->isEnabled());
        EXPECT_EQ(f.TXTPassword()->echoMode(), QLineEdit::Password);
        f.TXTPassword()->setText(QString::fromLatin1(c.clave));
        f.CMDAceptar()->click();
        EXPECT_TRUE(Encontrado) << c.modo << ' ' << c.clave;
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // These modes answer through Encontrado alone; the text stays empty on acceptance.
        EXPECT_TRUE(ParametrosTexto[0].isEmpty());
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// Three attempts give three messages and leave the prompt open. A blank password is told apart
// from a wrong one.
TEST_P(Prompt, ClaveEnBlancoOIncorrectaNoAcepta)
{
    ParametrosTexto[0] = QStringLiteral("A");
    FRMContrasenia f;
    // The prompt has to be on screen for its visibility to tell later whether it stayed open or
    // closed.
    f.show();
    f.TXTPassword()->setText(QStringLiteral("   "));
    f.CMDAceptar()->click();
    f.TXTPassword()->setText(QStringLiteral("4322"));
    f.CMDAceptar()->click();
    // Another user's password is not the administrator's.
    f.TXTPassword()->setText(QStringLiteral("22"));
    f.CMDAceptar()->click();
    ASSERT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La Contraseña no puede estar en blanco."));
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Contraseña incorrecta"));
    EXPECT_EQ(dialogos.titulos(), QStringList(3, QStringLiteral("Contraseña")));
    EXPECT_TRUE(f.TXTPassword()->text().isEmpty());
    // focusWidget gives the control that would have the focus in this window, so the check does
    // not depend on the window being active on the desktop.
    EXPECT_EQ(f.focusWidget(), f.TXTPassword());
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(f.isVisible());

    // Enter in the password box presses "&Aceptar".
    f.TXTPassword()->setText(QStringLiteral("4321"));
    enter(f.TXTPassword());
    EXPECT_TRUE(Encontrado);
    EXPECT_FALSE(f.isVisible());
}

TEST_P(Prompt, VendedorRespondeSuVendedorConSuClaveOLaMaestra)
{
    // The answer comes back in the same global that carried the mode, so the mode is set again
    // before the second prompt.
    ParametrosTexto[0] = QStringLiteral("V");
    {
        FRMContrasenia f;
        EXPECT_EQ(f.Leyenda()->text(),
                  QStringLiteral("Seleccione el Usuario e Ingrese la Contraseña"));
        EXPECT_TRUE(f.COMUsuario()->isEnabled());
        EXPECT_EQ(items(f), (QStringList{"ANA     ;1", "FABIO   ;7"}));
        elijo(f, "FABIO");
        // ANA's password is not FABIO's.
        f.TXTPassword()->setText(QStringLiteral("11"));
        f.CMDAceptar()->click();
        EXPECT_FALSE(Encontrado);
        f.TXTPassword()->setText(QStringLiteral("66"));
        f.CMDAceptar()->click();
        EXPECT_TRUE(Encontrado);
        // The seller code is answered three characters wide: "7" is filled with blanks on the
        // right, and "001" needs none.
        EXPECT_EQ(ParametrosTexto[0], QStringLiteral("7  "));
    }
    ParametrosTexto[0] = QStringLiteral("V");
    FRMContrasenia f;
    // The first seller, ANA, is selected without any choice, so accepting here answers her code.
    EXPECT_EQ(f.COMUsuario()->currentIndex(), 0);
    f.TXTPassword()->setText(QStringLiteral("283716"));
    f.CMDAceptar()->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("001"));
}

TEST_P(Prompt, DesdeYHastaSinClaveRespondenElNombre)
{
    // These two modes only choose one end of a range of users: the password box and its label are
    // hidden, and accepting checks no password.
    const struct
    {
        const char *modo;
        const char *titulo;
        const char *leyenda;
    } casos[] = {{"UD", "Desde Usuario", "Seleccione el Usuario Desde"},
                 {"UH", "Hasta Usuario", "Seleccione el Usuario Hasta"}};
    for (const auto &c : casos) {
        ParametrosTexto[0] = QString::fromLatin1(c.modo);
        FRMContrasenia f;
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(f.Leyenda()->text(), QString::fromUtf8(c.leyenda));
        EXPECT_TRUE(f.TXTPassword()->isHidden());
        EXPECT_TRUE(f.EtiquetaClave()->isHidden());
        elijo(f, "EVA");
        f.CMDAceptar()->click();
        EXPECT_TRUE(Encontrado) << c.modo;
        // The name is answered without the blanks that fill it to eight characters in the list.
        EXPECT_EQ(ParametrosTexto[0], QStringLiteral("EVA")) << c.modo;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The consents that a notice names its approver for (a discount, a price under either cost, a
// credit) answer the user's name; the other operations only the found flag.
TEST_P(Prompt, LosModosDeAprobacionRespondenElNombreDeQuienAprueba)
{
    // Tells the two kinds of mode apart: D, CE, PP and PU answer the name, while C and INC leave
    // the text empty. Both set Encontrado.
    const struct
    {
        const char *modo;
        const char *auxiliar;
        const char *respuesta;
    } casos[] = {{"D", "MO", "BETO"},  {"CE", "C", "BETO"},  {"C", "MA", ""},
                 {"PP", "MO", "BETO"}, {"PU", "MA", "BETO"}, {"INC", "MO", ""}};
    for (const auto &c : casos) {
        ParametrosTexto[0] = QString::fromLatin1(c.modo);
        ParametrosTexto[1] = QString::fromLatin1(c.auxiliar);
        FRMContrasenia f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Contraseña"));
        elijo(f, "BETO");
        f.TXTPassword()->setText(QStringLiteral("22"));
        f.CMDAceptar()->click();
        EXPECT_TRUE(Encontrado) << c.modo;
        EXPECT_EQ(ParametrosTexto[0], QString::fromLatin1(c.respuesta)) << c.modo;
        // The voucher window's code is the caller's to keep.
        EXPECT_EQ(ParametrosTexto[1], QString::fromLatin1(c.auxiliar));
    }
}

// Disabling SUPER leaves mode S with an empty list. Accepting then does nothing: no message, no
// answer, and the window stays open until it is cancelled.
TEST_P(Prompt, SinSuperHabilitadoNoHayAQuienAceptar)
{
    usuarios[4].Inhabilitado = true;
    // The list is read from the file when the prompt is built, so the change is written first.
    grabo();
    ParametrosTexto[0] = QStringLiteral("S");
    FRMContrasenia f;
    f.show();
    EXPECT_EQ(f.COMUsuario()->count(), 0);
    EXPECT_FALSE(f.TXTPassword()->isEnabled());
    f.CMDAceptar()->click();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(f.isVisible());
    // Set to true by hand so that the next check proves that cancelling clears it.
    Encontrado = true;
    f.CMDCancelar()->click();
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

// Outside the password box Enter only moves the focus. On the accept button it goes on to the
// cancel button without pressing the first, so no message appears and nothing is accepted.
TEST_P(Prompt, EnterPasaAlSiguienteControlFueraDeLaClave)
{
    ParametrosTexto[0] = QStringLiteral("D");
    ParametrosTexto[1] = QStringLiteral("MA");
    FRMContrasenia f;
    f.show();
    f.COMUsuario()->setFocus();
    enter(f.COMUsuario());
    EXPECT_EQ(f.focusWidget(), f.TXTPassword());
    f.CMDAceptar()->setFocus();
    enter(f.CMDAceptar());
    EXPECT_EQ(f.focusWidget(), f.CMDCancelar());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(Prompt);

// Answers the prompts that a test makes the program show modally: each answer is a password
// typed and accepted in the prompt open at that moment, an empty one cancels it. Prompts left
// over when the answers run out are accepted with the master password and counted.
class Contestador final
{
public:
    // Has to exist before the call that opens the prompt, because that call does not return until
    // the prompt is answered.
    explicit Contestador(QStringList respuestas) : m_respuestas(std::move(respuestas))
    {
        // The timer is also the context of the connection, so the connection ends with it and the
        // lambda cannot run on a destroyed object.
        QObject::connect(&m_reloj, &QTimer::timeout, &m_reloj, [this] { contesto(); });
        // An interval of 0 fires whenever the event loop is idle, including the inner loop that a
        // modal dialog runs.
        m_reloj.start(0);
    }
    // One entry for each answer given, not for each prompt: a refused password leaves the same
    // prompt open, and the next answer adds its mode and user again.
    const QStringList &modos() const { return m_modos; }
    int sobrantes() const { return m_sobrantes; }
    // Zero at the end of a test shows that all the planned answers were asked for.
    int pendientes() const { return int(m_respuestas.size()); }

private:
    void contesto()
    {
        // Null when no modal window is open or when it is of another class; the timer then simply
        // tries again on its next turn.
        auto *f = qobject_cast<FRMContrasenia *>(QApplication::activeModalWidget());
        // Never while an answer is being given: the prompt's own messages let events run.
        if (f == nullptr || m_ocupado)
            return;
        m_ocupado = true;
        // Noted before the answer is given, while the prompt still stands as the program opened
        // it.
        m_modos << f->Modo() + QLatin1Char(' ') +
                       f->COMUsuario()->Columna(f->COMUsuario()->currentIndex(), 0).trimmed();
        // Used once the planned answers run out. It lets an unexpected prompt close, so that the
        // test fails on the count instead of waiting forever.
        QString respuesta = QStringLiteral("283716");
        if (!m_respuestas.isEmpty())
            respuesta = m_respuestas.takeFirst();
        else
            ++m_sobrantes;
        if (respuesta.isEmpty()) {
            f->CMDCancelar()->click();
        } else {
            f->TXTPassword()->setText(respuesta);
            f->CMDAceptar()->click();
        }
        // Cleared only after the click has returned, when any message it caused is over.
        m_ocupado = false;
    }

    QStringList m_respuestas;
    QStringList m_modos;
    int m_sobrantes = 0;
    bool m_ocupado = false;
    // Declared last and so destroyed first, while the lists its callback uses still exist.
    QTimer m_reloj;
};

// A logged-in user BETO under password control; the warning count starts over.
class Bloqueo : public Prompt
{
protected:
    // The order matters. The warning count outlives each test, and a check made while the system
    // is not locked sets it back to zero. Locking the system before that check would use up the
    // first warning instead.
    void SetUp() override
    {
        Prompt::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ControlDeClaves = true;
        // The user's name fills the first eight characters of the profile, with blanks up to that
        // width.
        PerfilUsuario = QStringLiteral("BETO    100000000           SSSS");
        RutinasGenerales::ControloBloqueoSistema();
        bloqueado(true);
        // Drops whatever was shown during the preparation, so that each test counts its own
        // messages.
        dialogos.olvido();
    }
    // Without this, later tests in the same program would still run as BETO under password
    // control.
    void TearDown() override
    {
        ControlDeClaves = false;
        PerfilUsuario.clear();
        Prompt::TearDown();
    }
    // The state goes through the users file, where the program looks it up at each check, so a
    // test can lock and unlock between two calls.
    void bloqueado(bool si)
    {
        cabecera.SistemaBloqueado = si;
        grabo();
    }
    // The text of the first two warnings, with n as 1 or 2. The third has its own wording, in
    // ultima, and from the fourth check on advertenciaFinal is shown.
    static QString advertencia(int n)
    {
        return QString(24, u' ') + QStringLiteral("!!! ADVERTENCIA Nº ") + QString::number(n) +
               QStringLiteral(" !!!\n\nEl Sistema ha sido inhabilitado momentáneamente por el "
                              "Administrador. Salga del sistema lo antes posible, si no lo hace "
                              "a la tercera advertencia el sistema se bloqueará "
                              "automáticamente.\n");
    }
    static QString ultima()
    {
        return QString(24, u' ') +
               QStringLiteral("!!! ULTIMA ADVERTENCIA !!!\n\nEl Sistema ha sido inhabilitado "
                              "momentáneamente por el Administrador. Salga del sistema ya mismo, "
                              "si no lo hace en el próximo mensaje de advertencia el sistema se "
                              "bloqueará automáticamente.\n");
    }
    static QString advertenciaFinal()
    {
        return QString(24, u' ') +
               QStringLiteral("!!! ADVERTENCIA FINAL !!!\n\nEl Sistema ha sido inhabilitado "
                              "momentáneamente por el Administrador y será Bloqueado. Para "
                              "desbloquearlo se deberá ingresar la Contraseña del "
                              "Administrador.\n");
    }
    // Leaves the title out, so that text and icon can be compared in one go; tests that care about
    // titles check them apart.
    Mensajes mensajes() const
    {
        Mensajes m;
        for (const Dialogos::Mensaje &d : dialogos.mostrados())
            m.append({d.texto, d.icono});
        return m;
    }
};

TEST_P(Bloqueo, DosAdvertenciasLaUltimaYLuegoLaClaveDelAdministradorHastaDarla)
{
    // Three checks give the numbered warnings 1 and 2 and then the last one. None of them opens a
    // prompt; that begins with the fourth.
    for (int i = 0; i < 3; ++i)
        RutinasGenerales::ControloBloqueoSistema();
    EXPECT_EQ(mensajes(), (Mensajes{{advertencia(1), Icono::Informacion},
                                    {advertencia(2), Icono::Informacion},
                                    {ultima(), Icono::Informacion}}));
    EXPECT_EQ(dialogos.titulos(),
              QStringList(3, QStringLiteral("Sistema Inhabilitado Momentáneamente")));
    dialogos.olvido();

    // Cancelling asks again; a wrong password is refused in the same prompt; BETO's own
    // password is not the administrator's.
    ParametrosTexto[0] = QStringLiteral("FC");
    Encontrado = true;
    {
        // The empty answer cancels the first prompt and a second one opens. There two passwords
        // are refused and the last is accepted: four answers, but only two prompts.
        Contestador contestador(
            {QString(), QStringLiteral("4322"), QStringLiteral("22"), QStringLiteral("4321")});
        RutinasGenerales::ControloBloqueoSistema();
        EXPECT_EQ(contestador.modos(), (QStringList{"I ADMIN", "I ADMIN", "I ADMIN", "I ADMIN"}));
        EXPECT_EQ(contestador.pendientes(), 0);
        EXPECT_EQ(contestador.sobrantes(), 0);
    }
    EXPECT_TRUE(Encontrado);
    // The loading window's own parameter is given back to it.
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("FC"));
    // The final warning and the two refusals make three messages. Cancelling adds none, and the
    // warning is not repeated when the prompt opens again.
    ASSERT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_EQ(dialogos.mostrados()[0].texto, advertenciaFinal());
    EXPECT_EQ(dialogos.mostrados()[0].icono, Icono::Critico);
    EXPECT_EQ(dialogos.mostrados()[0].titulo,
              QStringLiteral("Sistema Inhabilitado Momentáneamente"));
    EXPECT_EQ(dialogos.titulos().mid(1), QStringList(2, QStringLiteral("Contraseña")));

    // Every further window load asks again.
    dialogos.olvido();
    {
        // The administrator's password lets this one load go on but does not reset the count, so
        // the next check goes straight to the final warning and a new prompt.
        Contestador contestador({QStringLiteral("283716")});
        RutinasGenerales::ControloBloqueoSistema();
        EXPECT_EQ(contestador.modos(), QStringList{"I ADMIN"});
    }
    EXPECT_EQ(mensajes(), (Mensajes{{advertenciaFinal(), Icono::Critico}}));
}

// The check made while unlocked shows nothing, so the messages stay at two, and it clears the
// count. After locking again the next warning is number 1 and not the last one.
TEST_P(Bloqueo, LevantarElBloqueoVuelveACero)
{
    RutinasGenerales::ControloBloqueoSistema();
    RutinasGenerales::ControloBloqueoSistema();
    bloqueado(false);
    RutinasGenerales::ControloBloqueoSistema();
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    bloqueado(true);
    dialogos.olvido();
    RutinasGenerales::ControloBloqueoSistema();
    EXPECT_EQ(mensajes(), (Mensajes{{advertencia(1), Icono::Informacion}}));
}

TEST_P(Bloqueo, SinControlSinNadieOParaAdminNoSeAdvierteNiSeCuenta)
{
    // In turn: control turned off, no profile, a profile with a blank name, the administrator, and
    // the administrator in lower case without the filling blanks.
    const struct
    {
        bool control;
        const char *perfil;
    } casos[] = {{false, "BETO    1"},
                 {true, ""},
                 {true, "        900000000"},
                 {true, "ADMIN   9"},
                 {true, "admin"}};
    for (const auto &c : casos) {
        ControlDeClaves = c.control;
        PerfilUsuario = QString::fromLatin1(c.perfil);
        // Five checks go past the fourth, the one that would open the prompt, so a case that
        // warned or counted could not go unnoticed.
        for (int i = 0; i < 5; ++i)
            RutinasGenerales::ControloBloqueoSistema();
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << c.control << ' ' << c.perfil;
    }
    ControlDeClaves = true;
    PerfilUsuario = QStringLiteral("BETO    1");
    // The 25 silent checks before this one left the count at zero, since this warning is number 1.
    RutinasGenerales::ControloBloqueoSistema();
    EXPECT_EQ(mensajes(), (Mensajes{{advertencia(1), Icono::Informacion}}));
}

TEST_P(Bloqueo, InicializoFormularioAdvierteYCentra)
{
    QWidget padre;
    padre.setGeometry(100, 80, 800, 600);
    QWidget ventana(&padre, Qt::Dialog);
    ventana.resize(200, 100);
    RutinasGenerales::InicializoFormulario(&ventana);
    EXPECT_EQ(mensajes(), (Mensajes{{advertencia(1), Icono::Informacion}}));
    // Centred over the parent: 100 + (800 - 200) / 2 = 400 across and 80 + (600 - 100) / 2 = 330
    // down.
    EXPECT_EQ(ventana.pos(), QPoint(400, 330));
}

TMOX_MOTORES_DE_PRUEBA(Bloqueo);

TEST(InicializoFormulario, CentraLaVentanaHijaEnElAreaYLasOtrasSobreSuPadreOLaPantalla)
{
    DialogosDePrueba dialogos;
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto *hija = new QWidget;
    hija->resize(300, 200);
    // The area wraps the child in a window of its own, and that frame is what has to move. Its
    // size is set apart from the child's, so the expected position shows which of the two was
    // used.
    QMdiSubWindow *sub = area.addSubWindow(hija);
    sub->resize(320, 240);
    RutinasGenerales::InicializoFormulario(hija);
    const QRect vista = area.viewport()->rect();
    EXPECT_EQ(sub->pos(), QPoint((vista.width() - 320) / 2, (vista.height() - 240) / 2));

    // Larger than the area: its title bar stays in reach.
    sub->resize(2000, 1500);
    // The frame itself may be passed as well as its child. Centring 2000 in an area of 900 would
    // give about -550, so the position is held at 0.
    RutinasGenerales::InicializoFormulario(sub);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));

    QWidget suelta;
    suelta.resize(240, 120);
    RutinasGenerales::InicializoFormulario(&suelta);
    // The available part of the screen may not begin at 0, so its origin is added to the centred
    // distance.
    const QRect pantalla = suelta.screen()->availableGeometry();
    EXPECT_EQ(suelta.pos(), QPoint(pantalla.x() + (pantalla.width() - 240) / 2,
                                   pantalla.y() + (pantalla.height() - 120) / 2));

    // Wider than the small window it is opened over, near the screen's right edge: it is moved
    // left so that the screen shows it whole, and no further than the screen's left edge.
    QWidget padre;
    padre.setGeometry(pantalla.right() - 300, pantalla.y() + 100, 260, 150);
    // Centred over the parent, the window 700 wide would reach about 180 beyond the right edge, so
    // it moves left. The second is 200 wider than the screen: lining up its right edge would put
    // it 200 too far left, so it stops at the left edge.
    for (const int ancho : {700, pantalla.width() + 200}) {
        SCOPED_TRACE(ancho);
        QWidget ancha(&padre, Qt::Dialog);
        ancha.resize(ancho, 120);
        RutinasGenerales::InicializoFormulario(&ancha);
        // right() names the last column inside the rectangle, one less than x plus width, hence
        // the 1 added.
        EXPECT_EQ(ancha.x(), std::max(pantalla.x(), pantalla.right() + 1 - ancho));
        // Only the horizontal position is corrected; the window stays centred in height, 15 below
        // the top of its parent.
        EXPECT_EQ(ancha.y(), padre.y() + (150 - 120) / 2);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST(PasoSiguienteControl, PasaAlSiguienteQueRecibeElFoco)
{
    QWidget ventana;
    auto *primero = new QLineEdit(&ventana);
    auto *apagado = new QLineEdit(&ventana);
    auto *segundo = new QPushButton(&ventana);
    // A disabled control cannot take the focus, so the step has to pass over this one.
    apagado->setEnabled(false);
    ventana.show();
    // Gives the first step a known start; the order followed is the one in which the controls were
    // created.
    primero->setFocus();
    RutinasGenerales::PasoSiguienteControl(&ventana);
    EXPECT_EQ(ventana.focusWidget(), segundo);
    EXPECT_TRUE(primero->text().isEmpty());
    // From the last control the step goes round to the first.
    RutinasGenerales::PasoSiguienteControl(&ventana);
    EXPECT_EQ(ventana.focusWidget(), primero);
}

} // namespace
