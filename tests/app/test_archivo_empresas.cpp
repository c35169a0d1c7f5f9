/*
 * Exercises the company list kept in Tmo7Emp.dat, from raw bytes to companies and back, together
 * with the folders those companies point to and the password checked before one is removed. The
 * parsing and writing functions run on values in memory, while the other tests use the fixtures
 * derived from EmpresasDePrueba, which supply the list folder (lista), helpers that write and read
 * the file (escribo, contenido) and a record of the dialogs shown (dialogos). A typical test
 * writes exact bytes, calls one or more routines and compares the bytes left on disk, so line ends
 * and order count. ListaDeEmpresas has to be loaded with Cargo before its rows are moved, sorted,
 * stored or removed.
 */
#include "ArchivoEmpresas.h"
#include "ArchivoUsuarios.h"
#include "ConstantesPrograma.h"
#include "EmpresasDePrueba.h"
#include "NombresDePrueba.h"
#include "Registro.h"
#include "UltimaEmpresaUsuario.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

using RutinasGenerales::Empresa;
using RutinasGenerales::ListaDeEmpresas;

namespace {

// --- The file's lines -------------------------------------------------------------------------

struct CasoLectura
{
    // Label that tells the cases apart when one fails.
    const char *nombre;
    // Built from a string literal, so its length ends at the first zero byte; a case with an
    // embedded zero would need an explicit size.
    QByteArray bytes;
    QList<Empresa> esperadas;
};

// Parameterised so that each byte sample runs and fails as a test of its own.
class LecturaDeLineas : public ::testing::TestWithParam<CasoLectura>
{
};

TEST_P(LecturaDeLineas, CadaLineaConComaEsUnaEmpresa)
{
    // Comparing whole lists also checks the number of companies, their order and that duplicates
    // stay.
    EXPECT_EQ(RutinasGenerales::LeoEmpresas(GetParam().bytes), GetParam().esperadas);
}

// Only the first comma splits a line, so "Uno, /srv/a,b/ " gives the name "Uno" and the folder
// "/srv/a,b/", both trimmed. Lines without a comma are skipped, a bare LF also ends a line, and a
// last line with no line end still counts. The bytes are Windows-1252, where 0xD1 is Ñ and 0xFA is
// ú. The literal is cut after \xd1 because the "a" that follows is a hex digit and would be taken
// into the escape.
INSTANTIATE_TEST_SUITE_P(
    ArchivoDeEmpresas, LecturaDeLineas,
    ::testing::Values(CasoLectura{"dos_comas",
                                  "Uno, /srv/a,b/ \r\n",
                                  {{QStringLiteral("Uno"), QStringLiteral("/srv/a,b/")}}},
                      CasoLectura{"sin_coma_y_en_blanco",
                                  "Uno,/a/\r\n\r\nbasura\r\n   \r\nDos,/b/\r\n",
                                  {{QStringLiteral("Uno"), QStringLiteral("/a/")},
                                   {QStringLiteral("Dos"), QStringLiteral("/b/")}}},
                      CasoLectura{"solo_lf_y_sin_final",
                                  "Uno,/a/\nDos,/b/",
                                  {{QStringLiteral("Uno"), QStringLiteral("/a/")},
                                   {QStringLiteral("Dos"), QStringLiteral("/b/")}}},
                      CasoLectura{
                          "windows_1252",
                          "\xd1"
                          "and\xfa S.A.,C:\\EMPRESAS\\\xd1"
                          "\\\r\n",
                          {{QStringLiteral("Ñandú S.A."), QStringLiteral("C:\\EMPRESAS\\Ñ\\")}}},
                      CasoLectura{"nombre_repetido",
                                  "Uno,/a/\r\nUno,/b/\r\n",
                                  {{QStringLiteral("Uno"), QStringLiteral("/a/")},
                                   {QStringLiteral("Uno"), QStringLiteral("/b/")}}}),
    NombreDeCaso());

TEST(ArchivoDeEmpresas, LaReescrituraDejaFueraLoIncompletoYTerminaEnCrLf)
{
    // Four companies go in and two come out: the second has no name and the third has a folder of
    // blanks only. The first keeps the comma in its folder, which is harmless because reading
    // splits at the first comma.
    const QList<Empresa> empresas{{QStringLiteral(" Ñandú "), QStringLiteral("/a,b/")},
                                  {QString(), QStringLiteral("/sin/nombre/")},
                                  {QStringLiteral("SinCarpeta"), QStringLiteral("  ")},
                                  {QStringLiteral("Dos"), QStringLiteral("MODELO\\")}};
    // The name is written trimmed and in Windows-1252, and the last line gets its CRLF too.
    EXPECT_EQ(RutinasGenerales::EscriboEmpresas(empresas),
              QByteArray("\xd1"
                         "and\xfa,/a,b/\r\nDos,MODELO\\\r\n"));
}

// --- Folders ----------------------------------------------------------------------------------

class Carpetas : public EmpresasDePrueba
{
};

TEST_F(Carpetas, LasCarpetasModeloVivenEnLaCarpetaDeLaListaComoSeEscribieron)
{
    // A relative folder hangs from the list folder, and absolute ones, including those with a
    // drive letter, stay where they are. Backslashes become slashes, a missing final slash is
    // added and the case of the letters is kept. An empty folder stays empty instead of turning
    // into the list folder itself.
    const struct
    {
        QString escrita;
        QString usada;
    } casos[] = {
        {QStringLiteral("modelo\\"), lista + QStringLiteral("modelo/")},
        {QStringLiteral(" MODELO CON TALLE\\ "), lista + QStringLiteral("MODELO CON TALLE/")},
        {QStringLiteral("ModeloConTalle/"), lista + QStringLiteral("ModeloConTalle/")},
        {QStringLiteral("/srv/Modelo/"), QStringLiteral("/srv/Modelo/")},
        {QStringLiteral("C:\\EMPRESAS\\UNO\\"), QStringLiteral("C:/EMPRESAS/UNO/")},
        {QStringLiteral("/srv/Empresas/Uno"), QStringLiteral("/srv/Empresas/Uno/")},
        {QString(), QString()},
    };
    // The folder is streamed into the message because the loop would not otherwise show which case
    // failed.
    for (const auto &c : casos)
        EXPECT_EQ(RutinasGenerales::ResuelvoCarpetaEmpresa(c.escrita), c.usada)
            << c.escrita.toStdString();
}

TEST_F(Carpetas, LaCarpetaDeLaListaSaleDelPuestoConSeparadorFinal)
{
    const struct
    {
        // Value as stored under Varios/Directorio, before any separator is converted or added.
        QString guardada;
        QString usada;
    } casos[] = {
        {QStringLiteral("\\\\srv\\Empresas\\"), QStringLiteral("//srv/Empresas/")},
        {QStringLiteral("/srv/Empresas"), QStringLiteral("/srv/Empresas/")},
        {QString(), QString()},
    };
    for (const auto &c : casos) {
        // The value must be stored before CargoDirectorioEmpresas runs, since that call is what
        // refreshes the globals DirectorioEmpresas and DirectorioModelo from it.
        Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Directorio"), c.guardada);
        RutinasGenerales::CargoDirectorioEmpresas();
        EXPECT_EQ(DirectorioEmpresas, c.usada);
        // The model folder carries no final separator, and with no list folder it is just
        // "MODELO".
        EXPECT_EQ(DirectorioModelo, c.usada + QStringLiteral("MODELO"));
    }
}

TEST_F(Carpetas, SoloLaCarpetaModeloExactaNoSePuedeQuitar)
{
    // The comparison respects case: "MODELO/" under the list folder matches but "Modelo/" does
    // not, even on a file system where both would be the same folder.
    EXPECT_TRUE(RutinasGenerales::EsCarpetaModelo(lista + QStringLiteral("MODELO/")));
    EXPECT_TRUE(RutinasGenerales::EsCarpetaModelo(lista + QStringLiteral("MODELOCONTALLE/")));
    EXPECT_FALSE(RutinasGenerales::EsCarpetaModelo(lista + QStringLiteral("Modelo/")));
    EXPECT_FALSE(RutinasGenerales::EsCarpetaModelo(QStringLiteral("/srv/Uno/")));
}

TEST_F(Carpetas, LaUltimaEmpresaSeGuardaRecortadaYUnNombreVacioNoLaBorra)
{
    ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("  Uno S.A.  "));
    // A name of blanks is ignored, so the value stored by the line above survives, without its
    // outer blanks.
    ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("   "));
    EXPECT_EQ(ConstantesInicio::LeoUltimaEmpresa(), QStringLiteral("Uno S.A."));
    ConstantesInicio::GraboUltimoUsuario(QStringLiteral(" PEREZ "));
    EXPECT_EQ(Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Usuario")),
              QStringLiteral("PEREZ"));
}

// --- Opening, reading and finding -------------------------------------------------------------

class Archivo : public EmpresasDePrueba
{
};

TEST_F(Archivo, SinArchivoSeCreaConLasDosEmpresasModelo)
{
    // Opening only reports that the file is missing; PreparoArchivoEmpresas is the call that
    // creates it, after which opening succeeds.
    EXPECT_FALSE(RutinasGenerales::AbroArchivoEmpresas());
    ASSERT_TRUE(RutinasGenerales::PreparoArchivoEmpresas());
    EXPECT_TRUE(RutinasGenerales::AbroArchivoEmpresas());
    // The model companies are written with full paths under the list folder. The UTF-8 bytes
    // compared here equal the file's Windows-1252 ones as long as that path is plain ASCII.
    EXPECT_EQ(contenido(), (QStringLiteral("Empresa Modelo,") + lista +
                            QStringLiteral("Modelo/\r\nEmpresa Modelo Con Talle,") + lista +
                            QStringLiteral("ModeloConTalle/\r\n"))
                               .toUtf8());
    // A missing file in an existing folder is a normal first start, so neither call shows a
    // dialog.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Archivo, UnArchivoDePocosBytesSeEmpiezaDeNuevoSalvoQueTengaUnaEmpresa)
{
    // Six bytes without a comma hold no company, so the file is started again with the model ones.
    escribo("\r\n\r\nxx");
    ASSERT_TRUE(RutinasGenerales::PreparoArchivoEmpresas());
    EXPECT_TRUE(contenido().startsWith("Empresa Modelo,"));

    // Seven bytes are also very few, but they hold a company, and that is enough to keep the file
    // as it is.
    escribo("A,/e/\r\n");
    ASSERT_TRUE(RutinasGenerales::PreparoArchivoEmpresas());
    EXPECT_EQ(contenido(), QByteArray("A,/e/\r\n"));
}

TEST_F(Archivo, UnArchivoConEmpresasNoSeToca)
{
    // A rewrite would turn the bare LF into CRLF and drop the line without a comma, so equal bytes
    // prove that nothing was written.
    const QByteArray antes("Uno,/a/\nmal formada\r\n");
    escribo(antes);
    ASSERT_TRUE(RutinasGenerales::PreparoArchivoEmpresas());
    EXPECT_EQ(contenido(), antes);
}

TEST_F(Archivo, UnaCarpetaDeListaQueNoExisteSeInformaAlAbrir)
{
    // Given without a final separator; the path in the last message shows that one is added.
    RutinasGenerales::FijoDirectorioEmpresas(lista + QStringLiteral("no/existe"));
    EXPECT_FALSE(RutinasGenerales::AbroArchivoEmpresas());
    // A fatal check, because at(0) on an empty list would abort the whole run.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().at(0).titulo, ConstantesInicio::TituloPrograma());
    EXPECT_TRUE(dialogos.mostrados().at(0).texto.startsWith(QStringLiteral("Error Nº: 76")));
    // Forgets the first dialog so that the next count covers only PreparoArchivoEmpresas, which
    // reports the same error under a different title.
    dialogos.olvido();
    EXPECT_FALSE(RutinasGenerales::PreparoArchivoEmpresas());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().at(0).titulo, QStringLiteral("Abrir Archivo"));
    EXPECT_EQ(dialogos.mostrados().at(0).icono, Dialogos::Icono::Critico);
    EXPECT_EQ(dialogos.mostrados().at(0).texto,
              QStringLiteral("Error Nº: 76\n\nNo se ha encontrado la ruta de acceso\n\nArchivo: ") +
                  lista + QStringLiteral("no/existe/Tmo7Emp.dat"));
}

TEST_F(Archivo, ElArchivoSeEncuentraSinImportarMayusculasYSeReescribeEnSuLugar)
{
    // Written by another workstation under another case of its name.
    const QString otro = lista + QStringLiteral("TMO7EMP.DAT");
    {
        // The inner block closes the file, which flushes it, before the program's code looks for
        // it.
        QFile f(otro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Uno,/a/\r\n");
    }
    EXPECT_TRUE(RutinasGenerales::AbroArchivoEmpresas());
    EXPECT_EQ(RutinasGenerales::BuscoDirectorioEmpresa(QStringLiteral("Uno")),
              QStringLiteral("/a/"));
    // If the lookup depended on case, this call would create a second file holding the model
    // companies, which the folder listing further down would reveal.
    ASSERT_TRUE(RutinasGenerales::PreparoArchivoEmpresas());
    ASSERT_TRUE(
        RutinasGenerales::GraboArchivoEmpresas({{QStringLiteral("Dos"), QStringLiteral("/b/")},
                                                {QStringLiteral("Uno"), QStringLiteral("/a/")}}));
    // QDir name filters ignore case unless told otherwise, so "*.dat" would match both spellings;
    // a single entry means the existing file was rewritten under its own name.
    EXPECT_EQ(QDir(lista).entryList({QStringLiteral("*.dat")}, QDir::Files),
              QStringList{QStringLiteral("TMO7EMP.DAT")});
    QFile f(otro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Dos,/b/\r\nUno,/a/\r\n"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Archivo, LaCarpetaDeUnaEmpresaEsLaDeSuPrimeraLineaTalComoEstaEscrita)
{
    // The name appears twice and the first line wins. Its folder is returned trimmed but not
    // resolved, so the backslash remains and the list folder is not put in front.
    escribo("Uno , modelo\\ \r\nDos,/b/\r\nUno,/otra/\r\n");
    EXPECT_EQ(RutinasGenerales::BuscoDirectorioEmpresa(QStringLiteral(" Uno ")),
              QStringLiteral("modelo\\"));
    // Names match by exact case, and a blank name finds nothing; neither miss shows a dialog,
    // unlike a missing file.
    EXPECT_EQ(RutinasGenerales::BuscoDirectorioEmpresa(QStringLiteral("uno")), QString());
    EXPECT_EQ(RutinasGenerales::BuscoDirectorioEmpresa(QStringLiteral("  ")), QString());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Archivo, SinArchivoLaBusquedaInformaYNoDaCarpeta)
{
    // The empty result is the same as for an unknown company, so the dialog is what tells the two
    // situations apart.
    EXPECT_EQ(RutinasGenerales::BuscoDirectorioEmpresa(QStringLiteral("Uno")), QString());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().at(0).texto.startsWith(
        QStringLiteral("Error Nº: 53\n\nNo se ha encontrado el archivo")));
}

// --- The selection list -----------------------------------------------------------------------

class Lista : public EmpresasDePrueba
{
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base's version, so it has to be called here, before
        // anything is written to the list folder.
        EmpresasDePrueba::SetUp();
        escribo(original);
    }
    // Names in the order shown, which may differ from the order in the file.
    QStringList nombres() const
    {
        QStringList n;
        for (const Empresa &e : seleccion.Empresas())
            n << e.Nombre;
        return n;
    }

    // Mixed case and unsorted on purpose: ignoring case it sorts to A b c d E, while by character
    // code E would come before b. The line without a comma shows whether the file has been
    // rewritten.
    const QByteArray original = "c,/c/\r\nA,/a/\r\nsin coma\r\nb,/b/\r\nd,/d/\r\nE,/e/\r\n";
    ListaDeEmpresas seleccion;
};

TEST_F(Lista, LaUltimaEmpresaSeOfrecePrimeraSinCambiarElArchivo)
{
    ASSERT_TRUE(seleccion.Cargo(true, QStringLiteral(" E ")));
    // E trades places with the first row rather than pushing the others down, so c ends up last;
    // the name is trimmed before it is looked for.
    EXPECT_EQ(nombres(), QStringList({"E", "A", "b", "d", "c"}));
    EXPECT_FALSE(seleccion.Cambiado());
    // With no change pending this succeeds without writing, and the line without a comma is still
    // in the file.
    EXPECT_TRUE(seleccion.GraboOrdenado());
    EXPECT_EQ(contenido(), original);

    // With false the name given has no effect and the file's order is shown.
    ASSERT_TRUE(seleccion.Cargo(false, QStringLiteral("E")));
    EXPECT_EQ(nombres(), QStringList({"c", "A", "b", "d", "E"}));
}

TEST_F(Lista, MoverYOrdenarMarcanElCambioYGuardarEscribeElOrdenMostrado)
{
    ASSERT_TRUE(seleccion.Cargo(true, QString()));
    // Subo and Bajo return the row where the company ends up; at either end the row stays put, and
    // this failed move does not count as a change.
    EXPECT_EQ(seleccion.Subo(0), 0);
    EXPECT_FALSE(seleccion.Cambiado());
    EXPECT_EQ(seleccion.Bajo(0), 1);
    EXPECT_EQ(nombres(), QStringList({"A", "c", "b", "d", "E"}));
    EXPECT_EQ(seleccion.Bajo(4), 4);

    seleccion.OrdenoPorColumna(0);
    EXPECT_EQ(nombres(), QStringList({"A", "b", "c", "d", "E"}));
    // The folders here follow the names, so an ascending sort by folder would repeat the order
    // above; this second sort runs descending and gives its exact reverse.
    seleccion.OrdenoPorColumna(1);
    EXPECT_EQ(nombres(), QStringList({"E", "d", "c", "b", "A"}));
    // Storing clears the change mark and writes the companies alone, so the line without a comma
    // disappears.
    ASSERT_TRUE(seleccion.GraboOrdenado());
    EXPECT_FALSE(seleccion.Cambiado());
    EXPECT_EQ(contenido(), QByteArray("E,/e/\r\nd,/d/\r\nc,/c/\r\nb,/b/\r\nA,/a/\r\n"));
}

TEST_F(Lista, OrdenarSinCambiarElOrdenTambienCuentaComoCambio)
{
    escribo("A,/a/\r\nB,/b/\r\n");
    ASSERT_TRUE(seleccion.Cargo(true, QString()));
    seleccion.OrdenoPorColumna(0);
    EXPECT_EQ(nombres(), QStringList({"A", "B"}));
    // Sorting sets the mark by itself; the resulting order is not compared with the previous one.
    EXPECT_TRUE(seleccion.Cambiado());
}

TEST_F(Lista, QuitarReescribeElOrdenMostradoAunqueNoHayaCambiado)
{
    ASSERT_TRUE(seleccion.Cargo(false, QString()));
    seleccion.OrdenoPorColumna(0);
    // The row refers to the order shown: after sorting, row 2 is c, whereas in the file's order it
    // would be b.
    ASSERT_TRUE(seleccion.Elimino(2));
    EXPECT_EQ(contenido(), QByteArray("A,/a/\r\nb,/b/\r\nd,/d/\r\nE,/e/\r\n"));
    // Four rows are left, so row 9 is out of range and is refused.
    EXPECT_FALSE(seleccion.Elimino(9));
}

// Another workstation adds and removes companies while the list is shown: storing the order or
// removing a company keeps what it did.
TEST_F(Lista, GuardarYQuitarConservanLoQueOtraEstacionCambioEntretanto)
{
    ASSERT_TRUE(seleccion.Cargo(false, QString()));
    seleccion.OrdenoPorColumna(0);
    // Seen from the sorted list A b c d E, d has gone and Nueva has appeared. Storing puts the
    // surviving companies in the order shown, does not bring d back and leaves Nueva at the end.
    escribo("c,/c/\r\nA,/a/\r\nb,/b/\r\nE,/e/\r\nNueva,/n/\r\n");
    ASSERT_TRUE(seleccion.GraboOrdenado());
    EXPECT_EQ(contenido(), QByteArray("A,/a/\r\nb,/b/\r\nc,/c/\r\nE,/e/\r\nNueva,/n/\r\n"));

    ASSERT_TRUE(seleccion.Cargo(false, QString()));
    // The reloaded list still has c, which is now gone from the file, and lacks Otra. Removing row
    // 0 takes out A alone, so c stays out and Otra stays in.
    escribo("A,/a/\r\nb,/b/\r\nE,/e/\r\nNueva,/n/\r\nOtra,/o/\r\n");
    ASSERT_TRUE(seleccion.Elimino(0));
    EXPECT_EQ(contenido(), QByteArray("b,/b/\r\nE,/e/\r\nNueva,/n/\r\nOtra,/o/\r\n"));
}

TEST_F(Lista, LaBusquedaPorInicialVaHaciaAdelanteSinDistinguirMayusculas)
{
    ASSERT_TRUE(seleccion.Cargo(false, QString()));
    // The rows are c A b d E. The search begins after the row given and does not wrap round, so
    // from row 4 it finds nothing, and -1 is the start that includes row 0. The first argument is
    // the column, 1 being the folder.
    EXPECT_EQ(seleccion.SiguientePorInicial(0, 0, QLatin1Char('e')), 4);
    EXPECT_EQ(seleccion.SiguientePorInicial(0, 4, QLatin1Char('e')), -1);
    EXPECT_EQ(seleccion.SiguientePorInicial(1, -1, QLatin1Char('/')), 0);
}

// --- The password that removes a company ------------------------------------------------------

class ClaveAdmin : public EmpresasDePrueba
{
protected:
    QString empresa() const { return lista + QStringLiteral("uno/"); }
    // A users file whose header holds ADMIN's password field as given, every other field
    // zero (no dates, no flags set), as the users file's own reader accepts it.
    void usuarios(const QByteArray &campo)
    {
        // The company folder does not exist until this helper runs. An ASSERT here leaves only the
        // helper, not the test that called it.
        ASSERT_TRUE(QDir().mkpath(empresa()));
        QByteArray cabecera(2324 * 2, '\0');
        // campo must be exactly 8 bytes long; any other length would shift the rest of the header.
        cabecera.replace(62, 8, campo);
        escribo(cabecera, empresa() + QStringLiteral("Tmo7Pas.dat"));
    }
    // The number as the 8 bytes of a little-endian double, the form in which the password field is
    // given here.
    static QByteArray plano(double valor)
    {
        const double le = qToLittleEndian(valor);
        QByteArray b(8, '\0');
        // On a big-endian machine le is no longer a usable number, only swapped bytes, so it is
        // copied and not calculated with.
        std::memcpy(b.data(), &le, 8);
        return b;
    }
};

TEST_F(ClaveAdmin, ElValorDeUnaClaveEsElNumeroConQueEmpieza)
{
    // Leading blanks and zeros do not matter and reading stops at the first character that does
    // not fit the number, so " 12ab" is worth 12. Text with no number at the start is worth 0, the
    // same as an empty box.
    const struct
    {
        QString texto;
        double valor;
    } casos[] = {{QStringLiteral("000283716"), 283716},
                 {QStringLiteral(" 12ab"), 12},
                 {QStringLiteral("abc"), 0},
                 {QString(), 0},
                 {QStringLiteral("-7"), -7},
                 {QStringLiteral("1.5x"), 1.5}};
    for (const auto &c : casos)
        EXPECT_EQ(RutinasGenerales::ValorDeClave(c.texto), c.valor) << c.texto.toStdString();
}

TEST_F(ClaveAdmin, SinArchivoDeUsuariosNoSePideClave)
{
    // The company folder has no Tmo7Pas.dat, so there is no password to compare with and the text
    // typed is not considered.
    EXPECT_TRUE(RutinasGenerales::ClaveAdminAceptada(empresa(), QStringLiteral("cualquiera")));
}

TEST_F(ClaveAdmin, SinClaveDeAdminValeCeroYLaCajaVacia)
{
    // Eight zero bytes are the double 0, which an empty box and "0" both equal.
    usuarios(QByteArray(8, '\0'));
    EXPECT_TRUE(RutinasGenerales::ClaveAdminAceptada(empresa(), QString()));
    EXPECT_TRUE(RutinasGenerales::ClaveAdminAceptada(empresa(), QStringLiteral("0")));
    EXPECT_FALSE(RutinasGenerales::ClaveAdminAceptada(empresa(), QStringLiteral("5")));
}

TEST_F(ClaveAdmin, ConClaveValeEllaOLaMaestraConCerosDelante)
{
    usuarios(plano(4321));
    // Values are compared, not texts, so "04321" equals the stored 4321, while an empty box is
    // worth 0 and no longer matches.
    EXPECT_TRUE(RutinasGenerales::ClaveAdminAceptada(empresa(), QStringLiteral("04321")));
    EXPECT_TRUE(RutinasGenerales::ClaveAdminAceptada(empresa(), QStringLiteral("000283716")));
    EXPECT_FALSE(RutinasGenerales::ClaveAdminAceptada(empresa(), QString()));
    EXPECT_FALSE(RutinasGenerales::ClaveAdminAceptada(empresa(), QStringLiteral("4322")));
}

} // namespace
