// Operation locks: the lock-form table, the lock nodes of the tree, the lock rows read for the
// editor and at run time (on SQLite and on PostgreSQL), and the check before an operation.

#include "Bloqueos.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "MenuDeVentana.h"
#include "NumerosYParametros.h"
#include "Permisos.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// With entry -1 the search goes by form; with an entry number the form is ignored, so 19 with "XX"
// still answers FC. Mode 0 gives the form and mode 1 its menu option. Blank answers are part of
// the contract: entry 10 has no form, 56 lies past the ones in use, and -2 finds nothing even with
// a valid form such as AR.
TEST(TablaDeBloqueos, BuscarOpcionesPorFormaYPorEntrada)
{
    TablaBloqueos tabla;
    tabla.CargaOpciones({});
    const std::tuple<int, const char *, int, const char *> casos[] = {
        {-1, "AR", 0, "AR"},    {-1, "AR", 1, "20101"}, {-1, "AR", 2, "00"},    {-1, "CQ", 9, "55"},
        {-1, "LA", 1, "20102"}, {-1, "IF", 1, "409"},   {-1, "PF", 1, "31903"}, {19, "", 1, "401"},
        {19, "XX", 0, "FC"},    {10, "", 0, ""},        {10, "", 1, ""},        {55, "", 1, "916"},
        {56, "", 1, ""},        {-2, "AR", 1, ""},      {-1, "GC", 1, ""},      {-1, "MO", 2, ""},
    };
    for (const auto &[entrada, forma, modo, esperado] : casos)
        EXPECT_EQ(tabla.BuscarOpciones(entrada, QString::fromLatin1(forma), modo),
                  QString::fromLatin1(esperado))
            << entrada << ' ' << forma << ' ' << modo;
    // Slots without a form stay in the table and are not counted, so this total changes only when
    // a form is added or lost.
    int usadas = 0;
    for (const TablaBloqueos::Entrada &e : tabla.Entradas())
        usadas += e.forma.isEmpty() ? 0 : 1;
    EXPECT_EQ(usadas, 55);
}

// With country "C" the forms IF and PF give nothing in any of the three modes, and entries 24 and
// 47 are blank too. FC must still answer 401, which shows that the rest of the table is kept.
TEST(TablaDeBloqueos, FueraDeArgentinaNoHayImpresoraFiscalNiFacturasDeCredito)
{
    TablaBloqueos tabla;
    tabla.CargaOpciones(QStringLiteral("C"));
    for (const char *forma : {"IF", "PF"})
        for (int modo : {0, 1, 2})
            EXPECT_TRUE(tabla.BuscarOpciones(-1, QString::fromLatin1(forma), modo).isEmpty())
                << forma << modo;
    EXPECT_TRUE(tabla.BuscarOpciones(24, {}, 1).isEmpty());
    EXPECT_TRUE(tabla.BuscarOpciones(47, {}, 0).isEmpty());
    EXPECT_EQ(tabla.BuscarOpciones(-1, QStringLiteral("FC"), 1), QStringLiteral("401"));
}

class NodosDeBloqueo : public ::testing::Test
{
protected:
    // The table is loaded first because the tree is built from it. A test may call this more than
    // once, and the tree must then hold only the nodes of the last call: a count such as 27 would
    // otherwise grow with each one.
    void armo(const QString &pais, const QString &instalacion)
    {
        tabla.CargaOpciones(pais);
        MantenimientoUsuarios::ArmaTreeView(arbol, menu.menu(), tabla, instalacion);
    }
    // Collects the lock nodes hanging from one menu option, in tree order. A node key such as
    // B20101AR00 ends in the form and the position, so its last four characters plus the text give
    // "AR00 Nuevo". Children of another class are left out.
    QStringList bloqueosDe(const QString &opcion) const
    {
        QStringList textos;
        for (const NodoArbol &n : arbol.Nodos())
            if (n.padre == QLatin1Char('M') + opcion &&
                ArbolOpciones::Clase(n.clave) == ClaseNodo::Bloqueo)
                textos << n.clave.right(4) + QLatin1Char(' ') + n.texto;
        return textos;
    }
    DialogosDePrueba dialogos;
    MenuDeVentana menu;
    TablaBloqueos tabla;
    ArbolOpciones arbol;
};

TEST_F(NodosDeBloqueo, EnElOrdenDeLaListaConSusClaves)
{
    armo({}, {});
    const QStringList ar = bloqueosDe(QStringLiteral("20101"));
    ASSERT_EQ(ar.size(), 17);
    // The order is that of the list and not of the position numbers: 15 comes between 01 and 02,
    // and 14 closes the form.
    EXPECT_EQ(ar.mid(0, 4), (QStringList{"AR00 Nuevo", "AR01 Eliminar",
                                         "AR15 Eliminación Incondicional", "AR02 Modificar"}));
    EXPECT_EQ(ar.last(), QStringLiteral("AR14 Ver Datos P.P.P."));
    EXPECT_EQ(bloqueosDe(QStringLiteral("401")).size(), 37);
    EXPECT_EQ(bloqueosDe(QStringLiteral("605")).last(), QStringLiteral("LF20 Renumerar Cheques"));
    EXPECT_EQ(bloqueosDe(QStringLiteral("916")).size(), 7);
    EXPECT_EQ(arbol.Nodo(QStringLiteral("B20101AR00"))->padre, QStringLiteral("M20101"));
    EXPECT_EQ(arbol.Imagen(QStringLiteral("B20101AR00")), ImagenNodo::Barrado);
    // The stock to supplier forms come before the funds to options forms.
    qsizetype rt = -1, cf = -1;
    for (qsizetype i = 0; i < arbol.Nodos().size(); ++i) {
        if (arbol.Nodos()[i].clave == QLatin1String("B51201RT02"))
            rt = i;
        if (arbol.Nodos()[i].clave == QLatin1String("B601CF00"))
            cf = i;
    }
    // Both indexes start at -1, so a missing first node stops the test here and a missing second
    // one fails the next check, which requires the two nodes to be direct neighbours.
    ASSERT_GE(rt, 0);
    EXPECT_EQ(cf, rt + 1);
}

// The installation code changes which locks exist and how they are worded. The first case, with no
// code, is the common set; one code renames OC03 and cuts the locks of 20501 from 27 to 12, and
// each of the other two adds a single node elsewhere and leaves those 27 alone.
TEST_F(NodosDeBloqueo, CondicionesDeInstalacion)
{
    struct Caso
    {
        const char *instalacion;
        const char *oc03;
        int oc;
        bool ir15;
        bool cp13;
    };
    const Caso casos[] = {
        {"", "Código de Movimiento", 27, false, false},
        {"ZALK", "Estado", 12, false, false},
        {"QELM", "Código de Movimiento", 27, true, false},
        {"HOVE", "Código de Movimiento", 27, false, true},
    };
    for (const Caso &c : casos) {
        armo({}, QString::fromLatin1(c.instalacion));
        EXPECT_EQ(arbol.Nodo(QStringLiteral("B20501OC03"))->texto, QString::fromUtf8(c.oc03))
            << c.instalacion;
        EXPECT_EQ(bloqueosDe(QStringLiteral("20501")).size(), c.oc) << c.instalacion;
        // Nodo gives null for a key that is not in the tree, so this compares the node's presence
        // with the flag of the case.
        EXPECT_EQ(arbol.Nodo(QStringLiteral("B206IR15")) != nullptr, c.ir15) << c.instalacion;
        EXPECT_EQ(arbol.Nodo(QStringLiteral("B502CP13")) != nullptr, c.cp13) << c.instalacion;
    }
}

TEST_F(NodosDeBloqueo, FueraDeArgentinaSinBloqueosDeImpresoraFiscalNiFacturasDeCredito)
{
    armo(QStringLiteral("C"), {});
    EXPECT_TRUE(bloqueosDe(QStringLiteral("409")).isEmpty());
    EXPECT_TRUE(bloqueosDe(QStringLiteral("31903")).isEmpty());
    EXPECT_EQ(bloqueosDe(QStringLiteral("401")).size(), 37);
    // Loading again with an empty country has to bring the locks back, so nothing of the previous
    // load may linger in the table or the tree.
    armo({}, {});
    EXPECT_EQ(bloqueosDe(QStringLiteral("409")).size(), 6);
    EXPECT_EQ(bloqueosDe(QStringLiteral("31903")).size(), 3);
}

TEST_F(NodosDeBloqueo, UnUsuarioNuevoTieneUnaNPorBloqueo)
{
    armo({}, {});
    const auto bloqueos = MantenimientoUsuarios::BloqueosIniciales(arbol, tabla);
    // Each entry is a text of 100 characters with one N per lock node and blanks after them: VE
    // has 7 locks, so 7 N and 93 blanks. The 37 of FC are the same 37 nodes found under option
    // 401.
    EXPECT_EQ(bloqueos[tabla.IndiceDe(QStringLiteral("VE"))], QString(7, u'N').leftJustified(100));
    EXPECT_EQ(bloqueos[tabla.IndiceDe(QStringLiteral("FC"))], QString(37, u'N').leftJustified(100));
    // An entry without a form has no locks, so its text is all blanks but still 100 long.
    EXPECT_EQ(bloqueos[10], QString(100, u' '));
}

TEST(VerificoInhabilitacion, SoloUnaSEnLaPosicionBarraYAvisa)
{
    DialogosDePrueba dialogos;
    // Positions count from 1. This text is 100 long, with S at 1 and 3, N at 2 and a blank at 4;
    // only the S bars. Positions 0 and 101 fall outside the text and must answer false without a
    // message.
    const QString bloqueos = QStringLiteral("SNS ") + QString(96, u'N');
    const std::pair<int, bool> casos[] = {{1, true},    {2, false},   {3, true}, {4, false},
                                          {100, false}, {101, false}, {0, false}};
    for (const auto &[posicion, barrada] : casos) {
        // Cleared for every position, so the count below belongs to a single call: one message
        // when barred, none otherwise.
        dialogos.olvido();
        EXPECT_EQ(RutinasGenerales::VerificoInhabilitacion(posicion, bloqueos), barrada)
            << posicion;
        ASSERT_EQ(dialogos.mostrados().size(), barrada ? 1 : 0) << posicion;
        if (!barrada)
            continue;
        const Dialogos::Mensaje &m = dialogos.mostrados()[0];
        EXPECT_EQ(m.texto, QStringLiteral("Ud. no está habilitado para efectuar esta operación, "
                                          "consulte con el Administrador (Usuario ADMIN)."));
        EXPECT_EQ(m.titulo, QStringLiteral("Inhabilitación de la Operación"));
        EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
    }
}

// Lock rows in the company database.
class FilasDeBloqueo : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that method, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        tabla.CargaOpciones({});
        menu = std::make_unique<MenuDeVentana>();
        MantenimientoUsuarios::ArmaTreeView(arbol, menu->menu(), tabla, {});
    }
    void TearDown() override
    {
        // The menu is held by pointer so that it can be destroyed before the base tear-down; a
        // plain member would outlive it. If SetUp returned early the pointer is null and the reset
        // does nothing.
        menu.reset();
        EmpresaDePrueba::TearDown();
    }
    // Saves one lock row under a key made of SI051, the user in 8 columns and the form, as in
    // "SI051VENTA   VE". A failed assertion leaves only this helper; the calling test goes on,
    // already marked as failed.
    void grabo(const QString &usuario, const QString &forma, const QString &funcion)
    {
        ASSERT_TRUE(RutinasDorsel::GraboTablas(
            QStringLiteral("I"),
            QStringLiteral("SI051") + RutinasPemrin::CompletoEspacios(usuario, 8) + forma,
            funcion));
    }
    // What the run-time reading returns when no row applies: 100 N, so no position is barred.
    static QString nada() { return QString(100, u'N'); }
    std::unique_ptr<MenuDeVentana> menu;
    TablaBloqueos tabla;
    ArbolOpciones arbol;
};

TEST_P(FilasDeBloqueo, LeoOpcionesUsuarioPorUsuarioYPerfil)
{
    // VENTA and VENTAS differ by one final letter, so a search by prefix instead of by the full 8
    // columns would mix up their rows.
    grabo(QStringLiteral("VENTA"), QStringLiteral("VE"), QStringLiteral("SNS"));
    grabo(QStringLiteral("VENTAS"), QStringLiteral("VE"), QStringLiteral("NNNS"));
    grabo(QStringLiteral("JEFE"), QStringLiteral("VE"), QStringLiteral("NS"));
    grabo(QStringLiteral("SUPER"), QStringLiteral("VE"), QStringLiteral("SSSS"));
    grabo(QStringLiteral("VENTA"), QStringLiteral("GC"), QStringLiteral("SSSS"));
    // VENTAS logged in with JEFE as profile user; VENTA logged in without one.
    const QString conPerfil = QStringLiteral("VENTAS  500000000   JEFE    SSSS");
    const QString sinPerfil = QStringLiteral("VENTA   500000000           SSSS");

    struct Caso
    {
        const char *usuario;
        const char *forma;
        // A reference, yet the last case may pass a temporary: bound in a brace-initialised
        // aggregate, it lives as long as the array.
        const QString &perfil;
        const char *leido;
        QString esperado;
    };
    // A blank user is taken from the profile: its profile user if there is one (JEFE), else the
    // login user (VENTA). A short row is filled with N up to 100, so "NS" is followed by 98 of
    // them. "VENTASXYZ" is cut to VENTASXY and does not fall back on the rows of VENTAS. SUPER
    // gets nothing barred although a row of SSSS was saved for it.
    const Caso casos[] = {
        {"", "VE", conPerfil, "JEFE    ", QStringLiteral("NS") + QString(98, u'N')},
        {"", "VE", sinPerfil, "VENTA   ", QStringLiteral("SNS") + QString(97, u'N')},
        // A supervisor named explicitly reads its own rows, whatever its profile.
        {"VENTAS", "VE", conPerfil, "VENTAS  ", QStringLiteral("NNNS") + QString(96, u'N')},
        {"VENTASXYZ", "VE", conPerfil, "VENTASXY", nada()},
        {"SUPER", "VE", sinPerfil, "SUPER   ", nada()},
        {"NADIE", "VE", sinPerfil, "NADIE   ", nada()},
        {"VENTA", "CL", sinPerfil, "VENTA   ", nada()},
        {"VENTA", "GC", sinPerfil, "VENTA   ", QStringLiteral("SSSS") + QString(96, u'N')},
        {"", "VE", QStringLiteral("SUPER   9"), "SUPER   ", nada()},
    };
    for (const Caso &c : casos) {
        // The function writes the user it really read back into this variable, in 8 columns, so
        // every case needs a fresh copy.
        QString usuario = QString::fromLatin1(c.usuario);
        EXPECT_EQ(
            RutinasDorsel::LeoOpcionesUsuario(usuario, QString::fromLatin1(c.forma), c.perfil),
            c.esperado)
            << c.usuario << ' ' << c.forma;
        EXPECT_EQ(usuario, QString::fromLatin1(c.leido)) << c.usuario << ' ' << c.forma;
    }
    EXPECT_TRUE(finales.isEmpty());
}

// The upper limit: the only S sits in the last of the 100 positions, so losing one character on
// saving or reading would lift the lock unnoticed.
TEST_P(FilasDeBloqueo, LaPosicionCienSeLee)
{
    grabo(QStringLiteral("VENTA"), QStringLiteral("VE"), QString(99, u'N') + QStringLiteral("S"));
    QString usuario = QStringLiteral("VENTA");
    const QString leido = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("VE"), {});
    EXPECT_EQ(leido.size(), 100);
    EXPECT_TRUE(RutinasGenerales::VerificoInhabilitacion(100, leido));
}

TEST_P(FilasDeBloqueo, LeeTablaBloqueosTomaSoloLasFilasDelUsuario)
{
    grabo(QStringLiteral("VENTA"), QStringLiteral("VE"), QStringLiteral("SNS"));
    // Trimming shifts the positions: the S stored fifth is read as the third.
    grabo(QStringLiteral("VENTA"), QStringLiteral("FC"), QStringLiteral("  NNS"));
    grabo(QStringLiteral("VENTA"), QStringLiteral("GC"), QStringLiteral("SSSS"));
    grabo(QStringLiteral("VENTAS"), QStringLiteral("CL"), QStringLiteral("SSSS"));
    grabo(QStringLiteral("A_B"), QStringLiteral("AR"), QStringLiteral("S"));
    // In an SQL LIKE, "_" stands for any character, so an unescaped pattern for A_B would also
    // bring in this row of AXB.
    grabo(QStringLiteral("AXB"), QStringLiteral("TG"), QStringLiteral("S"));

    const auto iniciales = MantenimientoUsuarios::BloqueosIniciales(arbol, tabla);
    const auto venta =
        MantenimientoUsuarios::LeeTablaBloqueos(QStringLiteral("VENTA"), arbol, tabla);
    // Only the forms with a row of this user that the table takes are listed; here the text is
    // filled with blanks and not with N as in the run-time reading. The other entries, blank slots
    // included, must keep their initial value, so the saved GC row may change none of them.
    QHash<QString, QString> esperados{
        {"VE", QStringLiteral("SNS").leftJustified(100)},
        // The stored text is read trimmed.
        {"FC", QStringLiteral("NNS").leftJustified(100)},
    };
    for (int i = 0; i < kEntradasBloqueo; ++i) {
        const QString forma = tabla.Entradas()[i].forma;
        EXPECT_EQ(venta[i], esperados.value(forma, iniciales[i])) << qPrintable(forma);
    }
    const auto ventas =
        MantenimientoUsuarios::LeeTablaBloqueos(QStringLiteral("VENTAS"), arbol, tabla);
    // VENTAS gets its own CL row, while VE keeps its initial text because that row belongs to
    // VENTA.
    EXPECT_EQ(ventas[tabla.IndiceDe(QStringLiteral("CL"))], QString(4, u'S').leftJustified(100));
    EXPECT_EQ(ventas[tabla.IndiceDe(QStringLiteral("VE"))],
              iniciales[tabla.IndiceDe(QStringLiteral("VE"))]);

    // A "_" in a name matches only itself.
    const auto ab = MantenimientoUsuarios::LeeTablaBloqueos(QStringLiteral("A_B"), arbol, tabla);
    EXPECT_EQ(ab[tabla.IndiceDe(QStringLiteral("AR"))], QStringLiteral("S").leftJustified(100));
    EXPECT_EQ(ab[tabla.IndiceDe(QStringLiteral("TG"))],
              iniciales[tabla.IndiceDe(QStringLiteral("TG"))]);
    EXPECT_TRUE(finales.isEmpty());
}

// Instantiates the parameterised tests of this fixture with the engines; without it Google Test
// would have no parameters to run them with.
TMOX_MOTORES_DE_PRUEBA(FilasDeBloqueo);

} // namespace
