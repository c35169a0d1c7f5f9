// The menus of a logged-in user: the rights string read from the users file, the File menu by
// password control, the option items by position, the fiscal-printer items and the country's
// items and captions, on the main window itself.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "Complementos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "ImpresoraFiscal.h"
#include "MDIMenuPrincipal.h"
#include "MenusPorDerechos.h"
#include "Permisos.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

using ArchivoUsuarios::Usuario;
using ConstantesInicio::DerechosDelUsuario;
using ConstantesInicio::HabilitoMenus;

// Names handed to MenuSuperior one by one. Its result is dereferenced without a null check, so
// each name here must be one the window knows.
const char *const kMenusSuperiores[] = {"MNUStock",        "MNUCtasCtes", "MNUFacturacion",
                                        "MNUProveedores",  "MNUFondos",   "MNUImportacion",
                                        "MNUComplementos", "MNUOpciones"};

// A rights string of the users file with only the positions given allowed.
QByteArray bytesPermitidos(std::initializer_list<int> posiciones)
{
    // In the users file an 'A' byte bars a position and 0x80 allows it. Positions count from 1 and
    // the array from 0, so {1, 391} sets bytes 0 and 390.
    QByteArray d(Permisos::kLargoDerechos, 'A');
    // Each position must lie between 1 and kLargoDerechos, or p - 1 falls outside the string.
    for (int p : posiciones)
        d[p - 1] = char(0x80);
    return d;
}

// The in-memory form that DerechosDelUsuario returns, built from the same 1-based positions as
// bytesPermitidos. A record written with bytesPermitidos({3}) is thus expected back as
// permitidos({3}).
QString permitidos(std::initializer_list<int> posiciones)
{
    QString d = Permisos::DerechosSinPermisos();
    for (int p : posiciones)
        d[p - 1] = Permisos::Permitido();
    return d;
}

// The defaults describe a user with no profile, who therefore keeps the rights of the record
// itself, and who may change the password.
Usuario usuario(const QString &nombre, const QByteArray &derechos, const QString &perfil = {},
                bool noPuedeCambiar = false)
{
    Usuario u;
    u.Nombre = nombre;
    u.Derechos = derechos;
    u.Perfil = perfil;
    u.NoPuedeCambiar = noPuedeCambiar;
    return u;
}

// The main window on a workstation of its own, the open company's folder in a temporary
// folder, and the values the menus read put back after each case.
class MenusPorDerechos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the body of the case, but TearDown still runs.
        ASSERT_TRUE(dir.isValid());
        // Both variables and the company folder are set before the window is built, so whatever
        // its constructor reads from them already points into the temporary folder.
        qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        carpeta = dir.path() + QStringLiteral("/empresa/");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        DirectorioEmpresaActual = carpeta;
        // The globals are saved before the window exists and before a case changes them; TearDown
        // puts back these copies.
        controlAntes = ControlDeClaves;
        fiscalAntes = ImpresoraFiscalTerminal;
        paisAntes = DatosGenerales.PAIS;
        etiquetaAntes = EtiquetaJurisdiccion;
        ventana = std::make_unique<MDIMenuPrincipal>();
        ASSERT_TRUE(ventana->Cargada());
    }
    void TearDown() override
    {
        // The window goes first, while the globals, the environment and the temporary folder it
        // was built on are still in place.
        ventana.reset();
        // The add-ins table is emptied rather than restored, so a case that needs entries must
        // fill it and then rebuild the menu.
        ConstantesInicio::TablaComplementos.clear();
        ControlDeClaves = controlAntes;
        ImpresoraFiscalTerminal = fiscalAntes;
        DatosGenerales.PAIS = paisAntes;
        EtiquetaJurisdiccion = etiquetaAntes;
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // Writes the whole list as the users file; calling it again in the same case replaces the
    // earlier users. ASSERT_TRUE needs a void function and leaves just this helper, so the calling
    // case goes on after a failure.
    void grabo(const QList<Usuario> &usuarios)
    {
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, ArchivoUsuarios::Cabecera(), usuarios,
                                                  QStringLiteral("Prueba")));
    }
    // A missing item is recorded as a failure and then read as false, so an EXPECT_FALSE on a
    // wrong number cannot pass unnoticed and the null pointer is not followed.
    bool habilitado(int arreglo, int indice) const
    {
        const QAction *a = ventana->Item(arreglo, indice);
        EXPECT_NE(a, nullptr) << arreglo << "/" << indice;
        return a && a->isEnabled();
    }
    bool visible(int arreglo, int indice) const
    {
        // isVisible is the action's own flag, so the menu need not be open on the screen.
        const QAction *a = ventana->Item(arreglo, indice);
        EXPECT_NE(a, nullptr) << arreglo << "/" << indice;
        return a && a->isVisible();
    }
    QString texto(int arreglo, int indice) const
    {
        // The text keeps its & mnemonic marks, which is why the expected captions carry them too.
        const QAction *a = ventana->Item(arreglo, indice);
        EXPECT_NE(a, nullptr) << arreglo << "/" << indice;
        return a ? a->text() : QString();
    }
    // What an item shows when the rules want it enabled or not: an item whose window is not
    // part of the program yet stays disabled.
    bool segunReglas(int arreglo, int indice, bool esperado) const
    {
        // An expected true becomes false when the item's window is not available; an expected
        // false stays false. A missing item gives false without a failure here, as the call to
        // habilitado beside it reports that.
        const QAction *a = ventana->Item(arreglo, indice);
        return a && MDIMenuPrincipal::Disponible(a) && esperado;
    }

    // Declared first and so destroyed last: the folder is removed from disk after the other
    // members are gone.
    QTemporaryDir dir;
    QString carpeta;
    // Stands ahead of the window so that it is already there while the window is built. Its
    // mostrados() lets a case count the dialogs shown.
    DialogosDePrueba dialogos;
    std::unique_ptr<MDIMenuPrincipal> ventana;
    bool controlAntes = false;
    bool fiscalAntes = false;
    QString paisAntes;
    QString etiquetaAntes;
};

// The main window's items as the rights routine sees them, with every item available, so that
// the rules can be read on items whose windows are still to come.
class MenuAnotado final : public ConstantesInicio::DestinoDeMenus
{
public:
    // Keeps a reference, so the window must outlive this object; the cases create it as a local
    // while the fixture holds the window.
    explicit MenuAnotado(const MDIMenuPrincipal &ventana) : m_ventana(ventana) {}

    // No value means there is no such item, while "-" marks a separator, the same mark the add-ins
    // table uses. The rights routine needs the difference to count positions.
    std::optional<QString> Texto(int arreglo, int indice) const override
    {
        const QAction *a = m_ventana.Item(arreglo, indice);
        if (!a)
            return std::nullopt;
        return a->isSeparator() ? QStringLiteral("-") : a->text();
    }
    void Habilito(int arreglo, int indice, bool habilitado) override
    {
        // A later call for the same item overwrites the earlier one, so what is read afterwards is
        // the final state, for example after the fiscal-printer rules have changed what the rights
        // gave.
        m_habilitados[clave(arreglo, indice)] = habilitado;
    }
    // Visibility, captions and top menus are not recorded; the cases that check them go through
    // HabilitoMenus and the real window.
    void Muestro(int, int, bool) override {}
    void PongoTexto(int, int, const QString &) override {}
    void HabilitoMenuSuperior(const QString &) override {}

    bool habilitado(int arreglo, int indice) const
    {
        // An item the routine never touched reads as disabled, so a false result does not tell it
        // from one that was barred.
        return m_habilitados.value(clave(arreglo, indice), false);
    }

private:
    // Joins both numbers in one key: 2/7 gives 2007 and 27/2 gives 27002. Keys stay distinct while
    // the index is below 1000.
    static qint64 clave(int arreglo, int indice) { return qint64(arreglo) * 1000 + indice; }

    const MDIMenuPrincipal &m_ventana;
    QHash<qint64, bool> m_habilitados;
};

TEST_F(MenusPorDerechos, LosDerechosSonLosDelUsuarioODeQuienNombraSuPerfil)
{
    // Each record allows a different position, so the result shows whose rights were used. BETO
    // gets ANA's position 1 instead of his own 2; CARLA names a missing profile and DANI one that
    // differs in case, so both keep their own.
    grabo({usuario(QStringLiteral("SUPER"), bytesPermitidos({})),
           usuario(QStringLiteral("ANA"), bytesPermitidos({1})),
           usuario(QStringLiteral("BETO"), bytesPermitidos({2}), QStringLiteral("ANA"), true),
           usuario(QStringLiteral("CARLA"), bytesPermitidos({3}), QStringLiteral("NADIE")),
           // Written by an earlier version in lower case: a profile names it only as written.
           usuario(QStringLiteral("eva"), bytesPermitidos({4})),
           usuario(QStringLiteral("DANI"), bytesPermitidos({5}), QStringLiteral("EVA"))});
    struct Caso
    {
        const char *usuario;
        QString derechos;
        bool noPuedeCambiar;
    };
    // SUPER gets full rights although the record bars everything. ADMIN, ADMINP and ZOE have no
    // record and get none. Blanks around a name are ignored.
    const Caso casos[] = {
        {"ANA", permitidos({1}), false},
        {"  ANA ", permitidos({1}), false},
        {"BETO", permitidos({1}), true}, // the flag is the user's own
        {"CARLA", permitidos({3}), false},
        {"DANI", permitidos({5}), false},
        {"SUPER", Permisos::DerechosDeSuper(), false},
        {"ADMIN", Permisos::DerechosSinPermisos(), false},
        {"ADMINP", Permisos::DerechosSinPermisos(), false},
        {"ZOE", Permisos::DerechosSinPermisos(), false},
    };
    for (const Caso &c : casos) {
        const ConstantesInicio::DerechosDeMenu d =
            DerechosDelUsuario(carpeta, QString::fromLatin1(c.usuario));
        EXPECT_EQ(d.derechos, c.derechos) << c.usuario;
        EXPECT_EQ(d.noPuedeCambiarClave, c.noPuedeCambiar) << c.usuario;
    }
    // Neither an unknown user nor an unknown profile may bring up a dialog.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(MenusPorDerechos, UnArchivoDeUsuariosDanadoNoDaDerechos)
{
    QFile f(ArchivoUsuarios::Ruta(carpeta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    // Closing flushes the bytes to disk before the file is read back.
    f.close();
    EXPECT_EQ(DerechosDelUsuario(carpeta, QStringLiteral("ANA")).derechos,
              Permisos::DerechosSinPermisos());
    // Counted before SUPER is looked up, so it covers ANA's lookup alone: one dialog for the
    // damaged file.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(DerechosDelUsuario(carpeta, QStringLiteral("SUPER")).derechos,
              Permisos::DerechosDeSuper());
}

TEST_F(MenusPorDerechos, LosMenusSeAbrenYCadaItemSigueSuPosicion)
{
    // SUPER's record bars everything: SUPER keeps every right all the same.
    grabo({usuario(QStringLiteral("SUPER"), bytesPermitidos({})),
           usuario(QStringLiteral("ANA"), bytesPermitidos({1, 391}))});
    ControlDeClaves = true;
    struct Caso
    {
        const char *usuario;
        bool articulos; // Stock 1, position 1
        bool soportes;  // Clientes 18, position 391
        bool facturas;  // Proveedores 22, position 901
        bool compras;   // Stock 10, position 61
    };
    // The window is shared by all rounds, so the order matters: ZOE follows SUPER and must find
    // the items SUPER had enabled turned off again.
    const Caso casos[] = {
        {"ADMIN", false, false, false, false},
        {"SUPER", true, true, true, true},
        {"ZOE", false, false, false, false},
        {"ANA", true, true, false, false},
    };
    for (const Caso &c : casos) {
        // The name goes in padded with blanks to eight characters, so "ANA" carries five; the
        // lookup must still find the record.
        HabilitoMenus(QString::fromLatin1(c.usuario).leftJustified(8));
        // The top menus stay open even for a user without rights; the rights act on the items
        // inside.
        for (const char *nombre : kMenusSuperiores)
            EXPECT_TRUE(
                ventana->MenuSuperior(QString::fromLatin1(nombre))->menuAction()->isEnabled())
                << c.usuario << " " << nombre;
        EXPECT_EQ(habilitado(2, 1), c.articulos) << c.usuario;
        EXPECT_EQ(habilitado(3, 18), c.soportes) << c.usuario;
        EXPECT_EQ(habilitado(5, 22), c.facturas) << c.usuario;
        EXPECT_EQ(habilitado(2, 10), c.compras) << c.usuario;
    }
}

TEST_F(MenusPorDerechos, GestionDeComprasCuentaSusSubitemsSinSeparadores)
{
    // Gestión de Compras at 61; Relaciones 62, Requerimientos 64, Pedidos de Cotización 66.
    grabo({usuario(QStringLiteral("ANA"), bytesPermitidos({61, 62, 66}))});
    // 61 opens the item itself and 62 and 66 its subitems 1 and 5. Subitem 3 lies at 64, which was
    // not granted, and stays barred though its parent is allowed.
    HabilitoMenus(QStringLiteral("ANA"));
    EXPECT_TRUE(habilitado(2, 10));
    EXPECT_TRUE(habilitado(210, 1));
    EXPECT_FALSE(habilitado(210, 3));
    EXPECT_TRUE(habilitado(210, 5));
}

TEST_F(MenusPorDerechos, UnSeparadorDeComplementosNoOcupaPosicion)
{
    ConstantesInicio::TablaComplementos = {{QStringLiteral("Uno"), QStringLiteral("/bin/true")},
                                           {QStringLiteral("-"), {}},
                                           {QStringLiteral("Dos"), QStringLiteral("/bin/true")}};
    // The table must be filled before this call, which makes the menu's items from it.
    ventana->CargoMenuComplementos();
    struct Caso
    {
        QByteArray derechos;
        bool uno;
        bool dos;
    };
    // Add-ins start at 1501 and advance by 10. The separator keeps index 2 in the menu but uses no
    // position, so "Dos" is item 3 at 1511; were it counted, "Dos" would answer to 1521.
    const Caso casos[] = {
        {bytesPermitidos({1511}), false, true},
        {bytesPermitidos({1501}), true, false},
        {bytesPermitidos({1521}), false, false},
    };
    for (const Caso &c : casos) {
        // The file is rewritten in each round and HabilitoMenus reads it anew, so no rights remain
        // from the round before.
        grabo({usuario(QStringLiteral("ANA"), c.derechos)});
        HabilitoMenus(QStringLiteral("ANA"));
        EXPECT_EQ(habilitado(8, 1), c.uno);
        EXPECT_EQ(habilitado(8, 3), c.dos);
    }
}

TEST_F(MenusPorDerechos, LosSubitemsDeUnItemPermitidoSiguenSuPropiaPosicion)
{
    // Ordenes de Compra at 41: its listings at 43 barred, the other two allowed.
    MenuAnotado menu(*ventana);
    // The session is filled by hand and given straight to AplicoDerechos, so neither the users
    // file nor the global settings choose the rights.
    ConstantesInicio::SesionDeMenus s;
    s.usuario = QStringLiteral("ANA");
    s.derechos.derechos = permitidos({41, 42, 44});
    ConstantesInicio::AplicoDerechos(menu, s);
    EXPECT_TRUE(menu.habilitado(2, 7));
    EXPECT_TRUE(menu.habilitado(27, 1));
    // Subitems 1, 2 and 3 of array 27 lie at 42, 43 and 44, so leaving out 43 bars the middle one
    // alone.
    EXPECT_FALSE(menu.habilitado(27, 2));
    EXPECT_TRUE(menu.habilitado(27, 3));
    EXPECT_FALSE(menu.habilitado(2, 1));
    EXPECT_FALSE(menu.habilitado(2, 8)) << "Recepción lies at 51";
}

TEST_F(MenusPorDerechos, LaImpresoraFiscalCambiaSusItemsAunConTodosLosDerechos)
{
    for (const bool fiscal : {true, false}) {
        // A new recorder for each round, so nothing noted with the printer present is left for the
        // round without it.
        MenuAnotado menu(*ventana);
        ConstantesInicio::SesionDeMenus s;
        s.usuario = QStringLiteral("SUPER");
        s.derechos.derechos = Permisos::DerechosDeSuper();
        s.impresoraFiscal = fiscal;
        ConstantesInicio::AplicoDerechos(menu, s);
        // SUPER has every right, so a false here comes from the printer rule, which acts on top of
        // the rights. With a printer the first three items are off and the two closing items on;
        // without one it is the reverse.
        EXPECT_EQ(menu.habilitado(33, 5), !fiscal) << fiscal;  // I&mpresión de Facturas
        EXPECT_EQ(menu.habilitado(4, 3), !fiscal) << fiscal;   // Facturación en &Batch
        EXPECT_EQ(menu.habilitado(318, 2), !fiscal) << fiscal; // &Impresión N.C. y N.D.
        EXPECT_EQ(menu.habilitado(4, 14), fiscal) << fiscal;   // &Cierre Impresora Fiscal
        EXPECT_EQ(menu.habilitado(3, 24), fiscal) << fiscal;   // &Cierre Impresora Fiscal
    }
}

TEST_F(MenusPorDerechos, ElPaisMuestraOcultaYRenombraItems)
{
    grabo({usuario(QStringLiteral("SUPER"), bytesPermitidos({}))});
    struct Caso
    {
        const char *pais;
        const char *etiqueta;
        const char *ventas;     // 3/14
        const char *compras;    // 5/11
        const char *provincias; // 7/5
        bool argentina;         // the items of Argentina only
        bool soportes;          // Soportes Magnéticos of both menus
        const char *soporte1;   // 317/1 and 516/1, when shown
        const char *soporte2;   // 516/2
    };
    // The rounds share one window, so captions must also be put back: "B" comes after "C" and has
    // to show "&Subdiarios" again in place of "&Libro de Ventas". A blank country counts as
    // Argentina, like an empty one. The province caption is the label plus an ending, accent kept:
    // "Región" gives "Regiónes".
    const Caso casos[] = {
        {"P", "Departamento", "&Subdiarios", "&Subdiarios",
         "&Departamentos, Transportes, Aduanas y Países", false, true,
         "&Soporte Magnético Libro Ventas/Compras", "&Soporte Magnético Retenciones"},
        {"", "Provincia", "&Subdiarios", "&Subdiarios",
         "&Provincias, Transportes, Aduanas y Países", true, true, "&Soportes Magnéticos",
         "&C.I.T.I. - Compras"},
        {"C", "Región", "&Libro de Ventas", "&Libro de Compras",
         "&Regiónes, Transportes, Aduanas y Países", false, false, nullptr, nullptr},
        {"B", "Departamento", "&Subdiarios", "&Subdiarios",
         "&Departamentos, Transportes, Aduanas y Países", false, false, nullptr, nullptr},
        {" ", "Provincia", "&Subdiarios", "&Subdiarios",
         "&Provincias, Transportes, Aduanas y Países", true, true, "&Soportes Magnéticos",
         "&C.I.T.I. - Compras"},
    };
    for (const Caso &c : casos) {
        // Country and label are both set before HabilitoMenus, which takes the captions and the
        // visibility from them.
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        EtiquetaJurisdiccion = QString::fromUtf8(c.etiqueta);
        HabilitoMenus(QStringLiteral("SUPER"));
        // The quotes tell the empty country from the blank one in a failure message.
        const std::string pais = std::string("country '") + c.pais + "'";
        EXPECT_EQ(texto(3, 14), QString::fromUtf8(c.ventas)) << pais;
        EXPECT_EQ(texto(5, 11), QString::fromUtf8(c.compras)) << pais;
        EXPECT_EQ(texto(7, 5), QString::fromUtf8(c.provincias)) << pais;
        const std::initializer_list<std::pair<int, int>> deArgentina = {
            {3, 24}, {3, 26}, {3, 28}, {32, 5}, {33, 6}, {4, 14}, {5, 22}, {51, 3}, {51, 8}};
        for (const auto &[arreglo, indice] : deArgentina)
            EXPECT_EQ(visible(arreglo, indice), c.argentina)
                << pais << " " << arreglo << "/" << indice;
        EXPECT_EQ(visible(3, 18), c.soportes) << pais;
        EXPECT_EQ(visible(5, 16), c.soportes) << pais;
        // A null caption marks a country where both of these menus are hidden, so their contents
        // are not compared.
        if (!c.soporte1)
            continue;
        EXPECT_EQ(texto(317, 1), QString::fromUtf8(c.soporte1)) << pais;
        EXPECT_EQ(texto(516, 1), QString::fromUtf8(c.soporte1)) << pais;
        EXPECT_EQ(texto(516, 2), QString::fromUtf8(c.soporte2)) << pais;
        EXPECT_EQ(visible(317, 2), c.argentina) << pais;
        EXPECT_EQ(visible(317, 7), c.argentina) << pais;
        EXPECT_EQ(visible(516, 3), c.argentina) << pais;
        // Shown wherever its menu is, unlike 516/3: country "P" keeps this item under another
        // caption.
        EXPECT_TRUE(visible(516, 2)) << pais;
    }
}

TEST_F(MenusPorDerechos, ElMenuArchivoSigueAlUsuarioYAlControlDeClaves)
{
    grabo({usuario(QStringLiteral("ANA"), bytesPermitidos({}), {}, true),
           usuario(QStringLiteral("BETO"), bytesPermitidos({}))});
    struct Caso
    {
        bool control;
        const char *usuario;
        bool usuarios; // 5 "&Usuarios y Contraseñas"
        bool login;    // 6 "&Nuevo Login"
        bool cambiar;  // 7 "&Cambiar Contraseña"
        const char *cerrar;
    };
    // Without password control, login, password change and closing the session are all off and the
    // caption names no one. ADMIN and ADMINP have no record, yet reach the users item. ANA's own
    // flag bars her from changing her password, while BETO may change his.
    const Caso casos[] = {
        {false, "SUPER", true, false, false, "Ce&rrar Sesión"},
        {true, "ADMIN", true, true, true, "Ce&rrar Sesión de ADMIN"},
        {true, "ADMINP", true, true, true, "Ce&rrar Sesión de ADMINP"},
        {true, "ANA", false, true, false, "Ce&rrar Sesión de ANA"},
        {true, "BETO", false, true, true, "Ce&rrar Sesión de BETO"},
    };
    for (const Caso &c : casos) {
        ControlDeClaves = c.control;
        HabilitoMenus(QString::fromLatin1(c.usuario).leftJustified(8));
        const char *u = c.usuario;
        EXPECT_TRUE(habilitado(1, 1)) << u;
        EXPECT_FALSE(habilitado(1, 2)) << u;
        EXPECT_FALSE(habilitado(1, 3)) << u;
        // Items 5 to 8 are compared through segunReglas, since a rule that allows one has no
        // effect until its window is available.
        EXPECT_EQ(habilitado(1, 5), segunReglas(1, 5, c.usuarios)) << u;
        EXPECT_EQ(habilitado(1, 6), segunReglas(1, 6, c.login)) << u;
        EXPECT_EQ(habilitado(1, 7), segunReglas(1, 7, c.cambiar)) << u;
        EXPECT_EQ(habilitado(1, 8), segunReglas(1, 8, c.control)) << u;
        // The name is passed in padded but must appear here without the trailing blanks.
        EXPECT_EQ(texto(1, 8), QString::fromUtf8(c.cerrar)) << u;
        EXPECT_FALSE(habilitado(1, 10)) << u;
        EXPECT_TRUE(habilitado(1, 12)) << u;
    }
}

TEST(BuscadorDeImpresoraFiscal, SinBuscadorInstaladoNoHayImpresoraFiscal)
{
    // Runs without the fixture and relies on no earlier test having left a finder installed.
    EXPECT_FALSE(FISCAL::BuscoImpresoraFiscal());
    FISCAL::InstaloBuscador([] { return true; });
    EXPECT_TRUE(FISCAL::BuscoImpresoraFiscal());
    // The installed finder outlives the test, so an empty one is put in its place; the last check
    // shows that this equals having none.
    FISCAL::InstaloBuscador({});
    EXPECT_FALSE(FISCAL::BuscoImpresoraFiscal());
}

} // namespace
