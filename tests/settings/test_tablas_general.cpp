// The raw coded-table editor on each engine: families and entries saved with their checks, the
// numbering family's guards, a typed family that holds LIKE wildcards, and the master listing
// read back from its text file and from the PDF of the program's PDF printer.

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FRMTablasGeneral.h"
#include "ImpresorasEstacion.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"
#include "TablasGeneral.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TablasGenerales : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS.clear();
        ASSERT_EQ(
            TablasGeneral::GraboFamilia(QStringLiteral("SI09"), 8, QStringLiteral("Numeraciones")),
            QString());
        ASSERT_EQ(
            TablasGeneral::GraboFamilia(QStringLiteral("SI5%"), 3, QStringLiteral("Con comodin")),
            QString());
        ASSERT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("FCA00001"),
                                              QStringLiteral("00000010"), {}),
                  QString());
        ASSERT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("RE"),
                                              QStringLiteral("x"), {}),
                  QString());
        ASSERT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI5%"), QStringLiteral("ABC"),
                                              QStringLiteral("y"), QStringLiteral("z")),
                  QString());
    }
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        EstacionDePrueba::TearDown();
    }
    static void preImpresa(bool si)
    {
        QString f(100, QLatin1Char(' '));
        f[54] = si ? QLatin1Char('N') : QLatin1Char('S');
        RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"), f);
    }
};

TEST_P(TablasGenerales, FamiliesAndEntriesWithTheirChecks)
{
    struct Caso
    {
        const char *tabla;
        int largo;
        const char *descripcion;
        const char *error;
    };
    for (const Caso &c :
         {Caso{"SI0", 3, "x", "Tabla erronea"}, Caso{"SI090", 3, "x", "Tabla erronea"},
          Caso{"SI10", 0, "x", "Longitud de Argumento erroneo"},
          Caso{"SI10", 19, "x", "Longitud de Argumento erroneo"},
          Caso{"SI10", 18, "  ", "Descripcion erronea"}})
        EXPECT_EQ(TablasGeneral::GraboFamilia(QString::fromLatin1(c.tabla), c.largo,
                                              QString::fromLatin1(c.descripcion)),
                  QString::fromLatin1(c.error))
            << c.tabla << c.largo;
    const std::vector<TablasGeneral::Familia> familias = TablasGeneral::Familias();
    ASSERT_EQ(familias.size(), 2u);
    EXPECT_EQ(TablasGeneral::LineaFamilia(familias[1]),
              QStringLiteral("SI5% Con comodin          03"));
    // A short argument is listed padded to the family's length; the "%" of the family is a
    // character, not a wildcard.
    EXPECT_EQ(TablasGeneral::LineasArgumentos(QStringLiteral("SI09"), 8),
              (QStringList{QStringLiteral("FCA00001 00000010"), QStringLiteral("RE       x")}));
    EXPECT_EQ(TablasGeneral::LineasArgumentos(QStringLiteral("SI5%"), 3).size(), 1);
    EXPECT_TRUE(TablasGeneral::LineasArgumentos(QStringLiteral("SI_%"), 3).isEmpty());
}

TEST_P(TablasGenerales, TheNumberingEntriesAreGuardedWithoutPrePrintedForms)
{
    preImpresa(false);
    EXPECT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("FCA00001"),
                                          QStringLiteral("9"), {}),
              QStringLiteral("Argumento inhabilitado para Modificar"));
    // Creating one is never refused; another kind's entry is free.
    EXPECT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("NDB00001"),
                                          QStringLiteral("1"), {}),
              QString());
    EXPECT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("RE"),
                                          QStringLiteral("2"), {}),
              QString());
    EXPECT_TRUE(
        TablasGeneral::EntradaProtegida(QStringLiteral("SI09"), QStringLiteral("FCA00001"), false));
    EXPECT_TRUE(TablasGeneral::FamiliaProtegida(QStringLiteral("SI09")));
    DatosGenerales.PAIS = QStringLiteral("P");
    EXPECT_EQ(TablasGeneral::GraboEntrada(QStringLiteral("SI09"), QStringLiteral("FCA00001"),
                                          QStringLiteral("9"), {}),
              QString());
    EXPECT_TRUE(
        TablasGeneral::EntradaProtegida(QStringLiteral("SI09"), QStringLiteral("FCA00001"), false));
    preImpresa(true);
    EXPECT_FALSE(TablasGeneral::FamiliaProtegida(QStringLiteral("SI09")));
    EXPECT_FALSE(
        TablasGeneral::EntradaProtegida(QStringLiteral("SI09"), QStringLiteral("FCA00001"), false));
}

TEST_P(TablasGenerales, TheWindowDeletesAFamilyWithItsEntries)
{
    FRMTablasGeneral ventana;
    auto *tablas = ventana.findChild<QListWidget *>(QStringLiteral("LSTTablas"));
    ASSERT_EQ(tablas->count(), 2);
    tablas->setCurrentRow(1);
    EXPECT_EQ(ventana.findChild<QLineEdit *>(QStringLiteral("TXTTabla"))->text(),
              QStringLiteral("SI5%"));
    EXPECT_EQ(ventana.findChild<QListWidget *>(QStringLiteral("LSTArgumentos"))->count(), 1);
    EXPECT_EQ(ventana.findChild<QLineEdit *>(QStringLiteral("TXTFuncion2"))->text(),
              QStringLiteral("z"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana.Elimino();
    EXPECT_EQ(tablas->count(), 1);
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI5%1ABC")).isEmpty());
    EXPECT_FALSE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091RE")).isEmpty());
}

TEST_P(TablasGenerales, TheMasterListingOfTheTickedFamilies)
{
    QTemporaryDir dir;
    const auto listo = [&dir](const QStringList &prefijos) {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = dir.filePath(QStringLiteral("maestro.txt"));
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        return TablasGeneral::ImprimoListado(r, prefijos);
    };
    EXPECT_FALSE(listo({}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("maestro.txt"))));
    ASSERT_TRUE(listo({QStringLiteral("SI09")}));
    QFile f(dir.filePath(QStringLiteral("maestro.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    for (const char *visto :
         {"Listado Maestro de Tablas", "Hoja Nro:    1",
          "Tabla: SI09  Descripcion: Numeraciones          Long.Argumento: 08",
          "Argumento         Funcion", "FCA00001          00000010", "RE                x"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(visto))) << visto << "\n"
                                                                << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("SI5%")));
}

TEST_P(TablasGenerales, TheMasterListingReadBackFromItsPdf)
{
    // The program's PDF printer, whose documents go to a folder under a name, set up as a
    // listing of 132 columns needs it: a fixed-pitch font, compressed to 7 points.
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{31, QStringLiteral("T")}});
    RutinasImpresion::GraboRegistroImpresora(
        QStringLiteral("02"), QStringLiteral("FontSizeComprimida"), QStringLiteral("7"));
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    const QStringList familias = {QStringLiteral("SI09"), QStringLiteral("SI5%")};

    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ASSERT_TRUE(r.EsPDF);
    r.PDFArchivo = QStringLiteral("Maestro");
    ASSERT_TRUE(TablasGeneral::ImprimoListado(r, familias));
    const QString pdf = carpeta + QStringLiteral("Maestro.pdf");
    ASSERT_TRUE(QFile::exists(pdf));

    // The same listing to a text file lays out what the page must show, line by line.
    RegistroListado t;
    t.Destino = QStringLiteral("A");
    t.Ruta = m_dir.filePath(QStringLiteral("maestro.txt"));
    t.Fecha = r.Fecha;
    RutinasImpresion::AbroListado(t);
    ASSERT_TRUE(TablasGeneral::ImprimoListado(t, familias));
    DatosGenerales.NombreEmpresa.clear();
    QFile archivo(t.Ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));

    // Lines compared with their runs of blanks as one: the PDF's text places each word by
    // where it stands on the page.
    const auto lineas = [](const QString &texto) {
        QStringList l;
        for (const QString &linea : texto.split(QRegularExpression(QStringLiteral("[\\r\\n\\f]"))))
            if (!linea.simplified().isEmpty())
                l << linea.simplified();
        return l;
    };
    const QStringList leidas = lineas(TextoDePdf(pdf));
    EXPECT_EQ(leidas, lineas(QString::fromLatin1(archivo.readAll())));
    ASSERT_EQ(leidas.size(), 16) << leidas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leidas[0], QStringLiteral("Ferretería del Sur"));
    EXPECT_EQ(leidas[1], QStringLiteral("Fecha : 17/12/2026 Hoja Nro: 1"));
    EXPECT_EQ(leidas[2], QStringLiteral("Listado Maestro de Tablas"));
    EXPECT_EQ(leidas[3], QString(131, QLatin1Char('-')));
    EXPECT_EQ(leidas[4],
              QStringLiteral("Tabla: SI09 Descripcion: Numeraciones Long.Argumento: 08"));
    EXPECT_EQ(leidas[8], QStringLiteral("FCA00001 00000010"));
    EXPECT_EQ(leidas[9], QStringLiteral("RE x"));
    EXPECT_EQ(leidas[11],
              QStringLiteral("Tabla: SI5% Descripcion: Con comodin Long.Argumento: 03"));
    EXPECT_EQ(leidas.last(), QStringLiteral("ABC y z"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(TablasGenerales);

} // namespace
