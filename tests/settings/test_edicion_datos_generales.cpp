// The general-data editor's logic without its window: the code-level structures drawn on
// digit panels, the country rules, the branch and folder forms, the workstation's settings
// over a temporary settings file.

#include "ArchivoNoGrabable.h"
#include "DialogosDePrueba.h"
#include "EdicionDatosGenerales.h"
#include "Registro.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Presses the panels (1-based digits) of a fresh structure.
EdicionDatosGenerales::Niveles dibujo(int digitos, std::initializer_list<int> finales)
{
    EdicionDatosGenerales::Niveles n(digitos);
    // Clic takes a panel index from 0, so digit d is panel d - 1: {3, 7} presses panels 2 and 6.
    // Clic toggles, so a digit repeated in the list would raise its panel again.
    for (int d : finales)
        n.Clic(d - 1);
    return n;
}

// The widths of the levels from left to right, each one the distance from the previous pressed
// panel: digits 2, 5 and 10 pressed give {2, 3, 5}.
QList<int> digitosDe(const EdicionDatosGenerales::Niveles &n)
{
    return n.Estructura().digitos;
}

// Every case runs the three structures through ValidoNiveles together, because the check also
// changes the clients' and suppliers' panels. Only the article levels are refused in this table;
// the clients vary to show the last panel being completed.
TEST(NivelesDeCodigo, CasosDeLaVerificacion)
{
    struct Caso
    {
        const char *nombre;
        // An initializer_list does not own its elements. The arrays behind these lists live as
        // long as casos, which is built in place, so a copy of a Caso must not outlive it.
        std::initializer_list<int> articulos, clientes;
        bool acepta;
        const char *mensaje; // the title of the message, when refused
        QList<int> digitosClientes;
    };
    // The digits are the end positions of the levels, not their widths: {9, 18, 20} is 9, 9 and 2.
    // The cases sit around the limits: a level of 9 digits passes and one of 10 does not, while no
    // level at all and six levels are both refused with the same title.
    const Caso casos[] = {
        {"clientes 3 y 7 son dos niveles de 3 y 4", {5}, {3, 7}, true, "", {3, 4}},
        {"sin panel de clientes se presiona el séptimo", {5}, {}, true, "", {7}},
        {"un primer nivel de artículos de 10 dígitos",
         {10},
         {7},
         false,
         "Error en la Cantidad de Dígitos por Nivel",
         {7}},
        {"seis niveles de artículos",
         {1, 2, 3, 4, 5, 6},
         {7},
         false,
         "Error en la Cantidad de Niveles",
         {7}},
        {"diez niveles de dos dígitos",
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
         {7},
         false,
         "Error en la Cantidad de Niveles",
         {7}},
        {"ningún nivel de artículos", {}, {7}, false, "Error en la Cantidad de Niveles", {7}},
        {"veinte dígitos en niveles de 9, 9 y 2", {9, 18, 20}, {7}, true, "", {7}},
    };
    for (const Caso &c : casos) {
        // Built anew for each case, so that the messages counted below belong to this case alone.
        DialogosDePrueba dialogos;
        EdicionDatosGenerales::Niveles articulos = dibujo(20, c.articulos);
        EdicionDatosGenerales::Niveles clientes = dibujo(7, c.clientes);
        // Starts with nothing pressed, so the {7} expected further down can only come from the
        // check itself.
        EdicionDatosGenerales::Niveles proveedores = dibujo(7, {});
        EXPECT_EQ(EdicionDatosGenerales::ValidoNiveles(articulos, clientes, proveedores), c.acepta)
            << c.nombre;
        // The seventh panels are pressed by the check and stay so, also on a refusal.
        EXPECT_EQ(digitosDe(clientes), c.digitosClientes) << c.nombre;
        EXPECT_EQ(digitosDe(proveedores), QList<int>{7}) << c.nombre;
        if (c.acepta) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << c.nombre;
        } else {
            // ASSERT leaves the whole test when no message was shown, which keeps the index 0 of
            // the next line within the list; the cases after it are then not run.
            ASSERT_EQ(dialogos.mostrados().size(), 1) << c.nombre;
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromUtf8(c.mensaje)) << c.nombre;
        }
    }
}

// In the stored text the first character is the number of levels and the next ones their widths,
// one digit each; the names begin at position 9, counted from 0, and take 10 characters apiece.
TEST(NivelesDeCodigo, CargaYClics)
{
    EdicionDatosGenerales::Niveles n(20);
    // Three levels of 2, 3 and 5 digits and their names.
    n.Cargo(QStringLiteral("3235     Familia   Rubro     "));
    EXPECT_EQ(n.Cantidad(), 3);
    // The widths turn into running totals: 2, 2 + 3 = 5 and 2 + 3 + 5 = 10, which are the panels
    // of index 1, 4 and 9.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(n.Presionado(k), k == 1 || k == 4 || k == 9) << k;
    EXPECT_EQ(n.Nombre(0), QStringLiteral("Familia"));
    EXPECT_EQ(n.Nombre(1), QStringLiteral("Rubro"));
    // With three levels the second name can be typed and the third cannot, in step with the two
    // names the stored text carries.
    EXPECT_TRUE(n.NombreHabilitado(1));
    EXPECT_FALSE(n.NombreHabilitado(2));
    // The extra parentheses are needed because the preprocessor would otherwise take the commas
    // inside the braces as separators of the macro's arguments.
    EXPECT_EQ(digitosDe(n), (QList<int>{2, 3, 5}));

    // Pressing and raising a panel leaves the count as it was.
    n.Clic(14);
    // Index 14 is digit 15, past the last pressed one at 10, so the click adds a fourth level of 5
    // digits.
    EXPECT_EQ(n.Cantidad(), 4);
    n.Clic(14);
    EXPECT_EQ(n.Cantidad(), 3);

    // A blank first position: nothing pressed, a count of 0; a garbled or too long one loads
    // only the levels that fit.
    n.Cargo(QStringLiteral(" 235"));
    // The count decides: with a blank there, the widths 2, 3 and 5 that follow are ignored.
    EXPECT_EQ(n.Cantidad(), 0);
    EXPECT_TRUE(digitosDe(n).isEmpty());
    n.Cargo(QStringLiteral("4x99999"));
    // Of the four levels announced, the x gives none, 9 and 9 reach digit 18, and one more 9 would
    // end at 27, beyond the 20 panels. Cantidad then answers the 2 levels loaded, not the 4 of the
    // text.
    EXPECT_EQ(digitosDe(n), (QList<int>{9, 9}));
    EXPECT_EQ(n.Cantidad(), 2);
    EdicionDatosGenerales::Niveles clientes(7);
    clientes.Cargo(QStringLiteral("29"));
    // One level is announced per the 2 and the 9 does not fit in 7 panels, so nothing is pressed.
    EXPECT_EQ(clientes.Cantidad(), 0);
    clientes.Cargo(QString());
    EXPECT_EQ(clientes.Cantidad(), 0);
}

TEST(DatosGeneralesEdicion, ReglasPorPais)
{
    // The empty code stands for Argentina, so a company with no country stored gets these rules.
    const EdicionDatosGenerales::ReglasPais argentina = EdicionDatosGenerales::ReglasDe(QString());
    EXPECT_TRUE(argentina.rg2682);
    EXPECT_TRUE(argentina.ingresosBrutos);
    EXPECT_TRUE(argentina.marcosOcultos.isEmpty());
    EXPECT_EQ(argentina.ayudaMarco6,
              QStringLiteral("Si no es agente de retención de IVA asignar el valor cero"));

    const EdicionDatosGenerales::ReglasPais paraguay =
        EdicionDatosGenerales::ReglasDe(QStringLiteral("P"));
    EXPECT_TRUE(paraguay.representante);
    EXPECT_TRUE(paraguay.retIVAProporcional);
    EXPECT_FALSE(paraguay.opEmi);
    // The comparison of lists includes the order, so the hidden frames have to come in ascending
    // order here; for Uruguay only the presence of frame 6 is checked.
    EXPECT_EQ(paraguay.marcosOcultos, (QList<int>{0, 2, 7, 10, 11, 12}));
    EXPECT_EQ(paraguay.tituloMarco6, QStringLiteral("Mínimo Facturas RG 114/115"));
    EXPECT_TRUE(paraguay.autoimpresor);

    const EdicionDatosGenerales::ReglasPais uruguay =
        EdicionDatosGenerales::ReglasDe(QStringLiteral("U"));
    EXPECT_FALSE(uruguay.firmante);
    EXPECT_FALSE(uruguay.ordenesDePago);
    EXPECT_TRUE(uruguay.marcosOcultos.contains(6));
    EXPECT_FALSE(uruguay.autoimpresor);

    EXPECT_TRUE(EdicionDatosGenerales::ReglasDe(QStringLiteral("B")).llave);
    EXPECT_FALSE(EdicionDatosGenerales::ReglasDe(QStringLiteral("R")).llave);
    const EdicionDatosGenerales::ReglasPais brasil =
        EdicionDatosGenerales::ReglasDe(QStringLiteral("Z"));
    EXPECT_TRUE(brasil.ingresosBrutos);
    EXPECT_EQ(brasil.tituloIngresosBrutos, QStringLiteral("Nº Inscricao Estadual"));
    EXPECT_FALSE(brasil.agenteRetencion);
    EXPECT_TRUE(brasil.opEmi);
    EXPECT_FALSE(EdicionDatosGenerales::ReglasDe(QStringLiteral("M")).ingresosBrutos);

    // The flags go round: Argentina, Paraguay, ..., Chile, Argentina.
    QString pais;
    QStringList vuelta;
    for (int i = 0; i < 8; ++i) {
        // Each answer is fed back as the next question. Seven codes plus the empty one make eight
        // steps, after which the round has to be back where it began.
        pais = EdicionDatosGenerales::PaisSiguiente(pais);
        // The empty code would vanish in the joined text, so it is written as a dash.
        vuelta << (pais.isEmpty() ? QStringLiteral("-") : pais);
    }
    EXPECT_EQ(vuelta.join(QString()), QStringLiteral("PURBZMC-"));
    EXPECT_EQ(EdicionDatosGenerales::NombrePais(QStringLiteral("R")), QStringLiteral("Perú"));
}

TEST(DatosGeneralesEdicion, SucursalCarpetasYCamposGuardados)
{
    // Blanks are trimmed before the zeros are added on the left up to four digits; an empty branch
    // becomes 0000 and does not stay blank.
    EXPECT_EQ(EdicionDatosGenerales::CompletoSucursal(QStringLiteral("1")), QStringLiteral("0001"));
    EXPECT_EQ(EdicionDatosGenerales::CompletoSucursal(QStringLiteral(" 12 ")),
              QStringLiteral("0012"));
    EXPECT_EQ(EdicionDatosGenerales::CompletoSucursal(QString()), QStringLiteral("0000"));
    EXPECT_EQ(EdicionDatosGenerales::CompletoCarpeta(QStringLiteral("/srv/empresas")),
              QStringLiteral("/srv/empresas/"));
    EXPECT_EQ(EdicionDatosGenerales::CompletoCarpeta(QStringLiteral("/srv/")),
              QStringLiteral("/srv/"));
    // A blank folder stays empty: adding the slash to it would turn it into the root folder.
    EXPECT_EQ(EdicionDatosGenerales::CompletoCarpeta(QStringLiteral("  ")), QString());

    // Spins take a stored digit only within their range; blanks and garbage are the minimum.
    const std::tuple<const char *, int, int, int> digitos[] = {
        {"3", 0, 4, 3}, {"7", 0, 4, 0}, {" ", 1, 4, 1}, {"x", 1, 4, 1}, {"12", 0, 9, 0}};
    // A value above the maximum falls to the minimum and is not cut to the maximum: 7 in 0..4
    // gives 0. A text of two characters counts as garbage, so 12 in 0..9 gives 0 and not 1 or 2.
    for (const auto &[texto, minimo, maximo, esperado] : digitos)
        EXPECT_EQ(EdicionDatosGenerales::DigitoEnRango(QLatin1String(texto), minimo, maximo),
                  esperado)
            << texto;
    // The doubles can be compared exactly because 1234.5 and 0.5 have an exact binary form. The
    // decimal sign is the point; a text that is not wholly a number gives 0.
    EXPECT_EQ(EdicionDatosGenerales::NumeroDeFila(QStringLiteral("    1234.5")), 1234.5);
    EXPECT_EQ(EdicionDatosGenerales::NumeroDeFila(QStringLiteral(".5 ")), 0.5);
    EXPECT_EQ(EdicionDatosGenerales::NumeroDeFila(QStringLiteral("1,5x")), 0);

    // A short row reads blank past its end.
    const std::map<QString, QString> filas = {{QStringLiteral("SI00102"), QStringLiteral("1425")}};
    // The width comes from the field, not from what is stored: 4 characters come back as 8, so
    // callers can rely on a fixed length.
    EXPECT_EQ(EdicionDatosGenerales::TextoCampo(filas, QStringLiteral("TXTCp")),
              QStringLiteral("1425    "));
    EXPECT_EQ(EdicionDatosGenerales::TextoCampo(filas, QStringLiteral("TXTLocalidad")),
              QString(20, QLatin1Char(' ')));
    EXPECT_EQ(EdicionDatosGenerales::TextoCampo(filas, QStringLiteral("TXTNombreEmpresa")),
              QString(40, QLatin1Char(' ')));
}

// Points the settings at a file inside a temporary folder through TMOX_REGISTRO, so each test
// begins with nothing stored. Changing the file name within a test plays the part of another
// workstation.
class PuestoDeTrabajo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        usoArchivo(QStringLiteral("puesto.ini"));
    }
    // The variable belongs to the whole process; left set, it would send later tests to a file in
    // a folder already removed.
    void TearDown() override { qunsetenv("TMOX_REGISTRO"); }
    void usoArchivo(const QString &nombre)
    {
        qputenv("TMOX_REGISTRO", m_dir.filePath(nombre).toLocal8Bit());
    }
    QTemporaryDir m_dir;
    DialogosDePrueba dialogos;
};

TEST_F(PuestoDeTrabajo, LecturaConSusValoresPorDefecto)
{
    // Nothing stored: the company's defaults and the table's.
    EdicionDatosGenerales::Puesto p =
        EdicionDatosGenerales::LeoPuesto(QStringLiteral("Firma"), QStringLiteral("0003"), true,
                                         {QStringLiteral("0"), QStringLiteral("B")});
    EXPECT_EQ(p.sucursal, QStringLiteral("0003"));
    EXPECT_TRUE(p.ingresaSucursal);
    EXPECT_TRUE(p.maximizado);
    EXPECT_EQ(p.congelaPrecios, QStringLiteral("SC"));
    EXPECT_EQ(p.valorizacion, QStringLiteral("0"));

    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Sucursal"),
                            QStringLiteral("0007"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("IngresaSucursal"),
                            QStringLiteral("N"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Ultimas Empresas"),
                            QStringLiteral("12"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Maximizado"),
                            QStringLiteral(" N "));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("MultiplesInstancias"),
                            QStringLiteral("xS"));
    Registry::GraboRegistro(QStringLiteral("Varios\\Valorizacion"), QStringLiteral("Firma"),
                            QStringLiteral("Z9"));
    Registry::GraboRegistro(QStringLiteral("Varios\\CongelaPrecios"), QStringLiteral("Firma"),
                            QStringLiteral("NC"));
    p = EdicionDatosGenerales::LeoPuesto(QStringLiteral("Firma"), QStringLiteral("0003"), true,
                                         {QStringLiteral("0"), QStringLiteral("B")});
    // An empty per-company branch falls back to the one for every company.
    EXPECT_EQ(p.sucursal, QStringLiteral("0007"));
    EXPECT_FALSE(p.ingresaSucursal);
    // 12 has two characters where one digit is expected, and reads as 0.
    EXPECT_EQ(p.ultimasEmpresas, 0);
    EXPECT_FALSE(p.maximizado);
    EXPECT_TRUE(p.multiplesInstancias);
    // Z9 is not among the codes passed in the list, so the stored value is dropped and 0 comes
    // back.
    EXPECT_EQ(p.valorizacion, QStringLiteral("0"));
    EXPECT_EQ(p.congelaPrecios, QStringLiteral("NC"));
}

TEST_F(PuestoDeTrabajo, CadaPuestoTieneSuSucursal)
{
    EdicionDatosGenerales::Puesto a;
    a.directorio = QStringLiteral("/srv/tmox/");
    a.sucursal = QStringLiteral("0002");
    EXPECT_TRUE(EdicionDatosGenerales::GraboPuesto(QStringLiteral("Firma"), a, false));
    usoArchivo(QStringLiteral("otro.ini"));
    // The new file holds no branch, so the one passed as default, 0009, is the answer.
    EXPECT_EQ(
        EdicionDatosGenerales::LeoPuesto(QStringLiteral("Firma"), QStringLiteral("0009"), false, {})
            .sucursal,
        QStringLiteral("0009"));
    usoArchivo(QStringLiteral("puesto.ini"));
    const EdicionDatosGenerales::Puesto leido = EdicionDatosGenerales::LeoPuesto(
        QStringLiteral("Firma"), QStringLiteral("0009"), false, {});
    EXPECT_EQ(leido.sucursal, QStringLiteral("0002"));
    EXPECT_EQ(leido.directorio, QStringLiteral("/srv/tmox/"));
    // The branch is saved under the company's name in Varios\Sucursal, not in the Sucursal value
    // of Varios that serves every company.
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios\\Sucursal"), QStringLiteral("Firma")),
              QStringLiteral("0002"));
    EXPECT_TRUE(
        Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("PuestoDeVenta")).isEmpty());
}

TEST_F(PuestoDeTrabajo, UnArchivoQueNoSePuedeEscribir)
{
    const QString ruta = RutaNoGrabable(m_dir, QStringLiteral("puesto.ini"));
    ASSERT_FALSE(ruta.isEmpty());
    qputenv("TMOX_REGISTRO", ruta.toLocal8Bit());
    EdicionDatosGenerales::Puesto p;
    p.directorio = QStringLiteral("/srv/tmox/");
    // The failure has to reach the caller as false, so that it can tell the user the settings were
    // not kept.
    EXPECT_FALSE(EdicionDatosGenerales::GraboPuesto(QStringLiteral("Firma"), p, false));
}

TEST_F(PuestoDeTrabajo, SucursalSugeridaBorradaQuitaSuClave)
{
    QList<EdicionDatosGenerales::SucursalSugerida> filas = {
        {QStringLiteral("FA"), QStringLiteral("Factura A"), QStringLiteral("0004")},
        {QStringLiteral("RC"), QStringLiteral("Recibo"), QStringLiteral("0005")},
        {QString(), QString(), QStringLiteral("0006")}};
    EdicionDatosGenerales::GraboGrilla(QStringLiteral("Firma"), filas);
    const QString clave = QStringLiteral("Varios\\SucursalSugerida\\Firma\\FA");
    EXPECT_EQ(Registry::LeoRegistro(clave, QStringLiteral("Sucursal")), QStringLiteral("0004"));
    filas[0].sucursal.clear();
    // Found without its qualifier through the element type of the list, whose namespace is
    // searched as well.
    GraboGrilla(QStringLiteral("Firma"), filas);
    QList<EdicionDatosGenerales::SucursalSugerida> leidas = filas;
    // The question mark tells a row that was read and came back blank from a row that was not
    // touched.
    for (EdicionDatosGenerales::SucursalSugerida &f : leidas)
        f.sucursal = QStringLiteral("?");
    EdicionDatosGenerales::CargoGrilla(QStringLiteral("Firma"), leidas);
    EXPECT_EQ(leidas[0].sucursal, QString());
    EXPECT_EQ(leidas[1].sucursal, QStringLiteral("0005"));
    EXPECT_EQ(leidas[2].sucursal, QStringLiteral("?")); // a row without code is not read
    // The key itself is gone (a missing key answers "not found"), the other one stays.
    EXPECT_EQ(Registry::BorroClaveRegistro(clave), 2);
    // An answer of 0 means the key was there and has now been deleted, so nothing can read this
    // key after this line.
    EXPECT_EQ(Registry::BorroClaveRegistro(QStringLiteral("Varios\\SucursalSugerida\\Firma\\RC")),
              0);
}

} // namespace
