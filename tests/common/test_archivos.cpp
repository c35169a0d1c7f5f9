// Paths split and checked, text files converted, the program's own files opened by number and
// the file and folder choice.

#include "DialogosDePrueba.h"
#include "RutinasGeneralesArchivos.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace RutinasGenerales;

// A file that cannot be opened answers the marker "(no existe)" instead of empty bytes, so a
// comparison tells a missing file from an empty one. It is read without text mode, so CR and LF
// come back as they are stored.
QByteArray leo(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

// The bytes are written untranslated, which the line end tests need. An ASSERT in a helper leaves
// just the helper, so after a failed open the calling test still runs on. The file closes at the
// end of the scope, before the code under test reads it.
void escribo(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(Rutas, FoldersAndNamesOfPaths)
{
    const struct
    {
        const char *ruta;
        const char *carpeta;
        const char *nombre;
    } casos[] = {
        {"/datos/a.txt", "/datos", "a.txt"},
        {"C:\\Datos\\a.txt", "C:\\Datos", "a.txt"},
        {"/datos/sub\\ b.txt ", "/datos/sub", "b.txt"},
        {"\\a.txt", "\\a.txt", "\\a.txt"},
        {"/a.txt", "/a.txt", "/a.txt"},
        {"a.txt", "a.txt", "a.txt"},
        {"", "/", ""},
        {"   ", "/", ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(ExtraigoCarpeta(QLatin1String(c.ruta)), QLatin1String(c.carpeta)) << c.ruta;
        EXPECT_EQ(ExtraigoNombreArchivo(QLatin1String(c.ruta)), QLatin1String(c.nombre)) << c.ruta;
    }
    // A final backslash counts as an ending too, so no second separator of the other kind is added
    // to a Windows path.
    EXPECT_EQ(AgregoBarraFinal(QStringLiteral("/datos")), QStringLiteral("/datos/"));
    EXPECT_EQ(AgregoBarraFinal(QStringLiteral("/datos/")), QStringLiteral("/datos/"));
    EXPECT_EQ(AgregoBarraFinal(QStringLiteral("C:\\datos\\")), QStringLiteral("C:\\datos\\"));

    // The marker text shows whether a refused path writes to its output: after the empty path the
    // full path must still hold it.
    QString completa = QStringLiteral("sin tocar");
    QString nombre = QStringLiteral("sin tocar");
    EXPECT_FALSE(ArmoRutaArchivo(QString(), completa, nombre));
    EXPECT_EQ(completa, QStringLiteral("sin tocar"));
    EXPECT_TRUE(ArmoRutaArchivo(QStringLiteral("/tmp/x/informe.txt"), completa, nombre));
    EXPECT_EQ(completa, QStringLiteral("/tmp/x/informe.txt"));
    EXPECT_EQ(nombre, QStringLiteral("informe.txt"));
    // A name without a folder is completed with the folder of the running program, not with the
    // current directory.
    EXPECT_TRUE(ArmoRutaArchivo(QStringLiteral("informe.txt"), completa, nombre));
    EXPECT_EQ(completa, QCoreApplication::applicationDirPath() + QStringLiteral("/informe.txt"));
    EXPECT_EQ(nombre, QStringLiteral("informe.txt"));
}

TEST(Rutas, TheProgramsOwnFilesCannotBeWrittenOver)
{
    DialogosDePrueba dialogos;
    // These pass without a message: blank paths, and "Tmo7Pas.txt", which shares its stem with a
    // refused name but not its extension.
    for (const char *ruta : {"", "  ", "/export/ventas.txt", "/export/Tmo7Pas.txt"})
        EXPECT_TRUE(ControloNombreArchivo(QLatin1String(ruta))) << ruta;
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Whatever the separator before the name, and whatever its letter case.
    for (const char *ruta : {"/empresa/tmo7pas.DAT", "C:\\empresa\\TMO7BASE.INI",
                             "/otra\\Tmo7Emp.dat", "Tmo7Tmo7.dat", "/empresa/Tmo7Pas.clv"}) {
        // Cleared on each pass so that the count of one below belongs to this path and not to
        // those before it.
        dialogos.olvido();
        EXPECT_FALSE(ControloNombreArchivo(QLatin1String(ruta))) << ruta;
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("El archivo no puede llamarce ") +
                                                     ExtraigoNombreArchivo(QLatin1String(ruta)));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Archivo"));
    }
}

TEST(Rutas, TheShortNameIsTheCanonicalOne)
{
    QTemporaryDir carpeta;
    QDir(carpeta.path()).mkpath(QStringLiteral("a/b"));
    // The path goes into b, up and into b again, so it is the same folder as "/a/b". The expected
    // value is asked of canonicalFilePath and not joined by hand, because the temporary folder may
    // itself lie behind a symbolic link.
    const QString larga = carpeta.path() + QStringLiteral("/a/./b/../b");
    EXPECT_EQ(ObtengoRutaCorta(larga),
              QFileInfo(carpeta.path() + QStringLiteral("/a/b")).canonicalFilePath());
    // A path that does not exist has no canonical form, and the answer is empty rather than the
    // path as given.
    EXPECT_TRUE(ObtengoRutaCorta(carpeta.path() + QStringLiteral("/no/existe")).isEmpty());
}

TEST(Archivos, LineEndsAreConvertedOnceKeepingTheOldFile)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("lf.txt"));
    escribo(ruta, "uno\ndos\n");
    // A copy from an earlier conversion is already there: it must be replaced by the bytes the
    // file has just before this conversion.
    escribo(ruta + QStringLiteral(".bac"), "viejo");
    EXPECT_TRUE(ConviertoFinDeLinea(ruta));
    EXPECT_EQ(leo(ruta), QByteArray("uno\r\ndos\r\n"));
    EXPECT_EQ(leo(ruta + QStringLiteral(".bac")), QByteArray("uno\ndos\n"));

    // A file that already holds one CR LF is left alone, with its copy.
    const QString mixto = carpeta.filePath(QStringLiteral("mixto.txt"));
    escribo(mixto, "uno\r\ndos\n");
    escribo(mixto + QStringLiteral(".bac"), "otro");
    // Having nothing to convert counts as success, so the true answer alone does not tell that the
    // file changed.
    EXPECT_TRUE(ConviertoFinDeLinea(mixto));
    EXPECT_EQ(leo(mixto), QByteArray("uno\r\ndos\n"));
    EXPECT_EQ(leo(mixto + QStringLiteral(".bac")), QByteArray("otro"));

    QString error;
    // The error text is optional, as the calls above show by leaving it out; when it is given, a
    // failure must fill it.
    EXPECT_FALSE(ConviertoFinDeLinea(carpeta.filePath(QStringLiteral("no.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Each number that abro() obtains is noted and closed in TearDown, even when a check ends the test
// early. Numbers the test has already closed are closed a second time there, so the tests count on
// CierroArchivo taking a number that is no longer open.
class AbroArchivoTest : public testing::Test
{
protected:
    void TearDown() override
    {
        for (qint16 n : abiertos)
            CierroArchivo(n);
    }
    // Wraps AbroArchivo so that the error text stays in the fixture for the test to look at after
    // the call. The length goes in and out through the caller's variable; the answer is the file
    // number, or -1 when the open fails.
    qint16 abro(const QString &ruta, const char *modo, qint32 &largo, bool pregunto,
                bool errores = true)
    {
        qint16 numero = 0;
        error = AbroArchivo(ruta, QLatin1String(modo), numero, largo, pregunto, errores);
        // A failed open answers -1, which must not reach CierroArchivo in TearDown.
        if (numero >= 0)
            abiertos.append(numero);
        return numero;
    }

    // The folder deletes itself when the fixture is destroyed, which comes after TearDown, so the
    // files in it are closed by then.
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    QString error;
    QList<qint16> abiertos;
};

TEST_F(AbroArchivoTest, AppendingKeepsAnExistingFileHoweverShortUnlessTheUserDeletesIt)
{
    const QString corto = carpeta.filePath(QStringLiteral("corto.txt"));
    const QString largo = carpeta.filePath(QStringLiteral("largo.txt"));
    escribo(corto, "12345");
    escribo(largo, "1234567890");
    for (const QString &ruta : {corto, largo}) {
        // Starts at -1, a length no file has, so that an answer left unset fails the check against
        // the real size.
        qint32 tam = -1;
        const qint16 n = abro(ruta, "a", tam, false);
        // Numbers are handed out from 256 to 511. The check is fatal because the number is used to
        // reach the open file next.
        ASSERT_GE(n, 256);
        ASSERT_LE(n, 511);
        EXPECT_EQ(tam, leo(ruta).size());
        ArchivoAbierto(n)->write("+");
        // Closed before the contents are read further down, since written bytes may wait in a
        // buffer until then.
        CierroArchivo(n);
    }
    EXPECT_EQ(leo(corto), QByteArray("12345+"));
    EXPECT_EQ(leo(largo), QByteArray("1234567890+"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Asked: No keeps it open for appending, Yes empties it.
    qint32 tam = 0;
    // The answer has to be in place before the open, which asks the question and goes on with it
    // in the same call.
    dialogos.respondo(Dialogos::Respuesta::No);
    qint16 n = abro(corto, "A", tam, true);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El Archivo ") + corto +
                  QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Abrir Archivo"));
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    ArchivoAbierto(n)->write("!");
    CierroArchivo(n);
    EXPECT_EQ(leo(corto), QByteArray("12345+!"));
    // Yes empties the same file that No had kept: the length comes back as 0, and of the former
    // "12345+!" nothing is left before "nuevo".
    dialogos.respondo(Dialogos::Respuesta::Si);
    n = abro(corto, "A", tam, true);
    EXPECT_EQ(tam, 0);
    ArchivoAbierto(n)->write("nuevo");
    CierroArchivo(n);
    EXPECT_EQ(leo(corto), QByteArray("nuevo"));
    // An empty file asks nothing.
    dialogos.olvido();
    escribo(corto, "");
    abro(corto, "A", tam, true);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(AbroArchivoTest, EachModeAndTheLengthItAnswers)
{
    const QString ruta = carpeta.filePath(QStringLiteral("registros.dat"));
    escribo(ruta, QByteArray(300, 'x'));
    // The 128 put in beforehand must be overwritten with the 300 bytes the file holds.
    qint32 largo = 128;
    qint16 n = abro(ruta, "R", largo, false);
    EXPECT_EQ(largo, 300);
    // Mode "R" allows writing in the middle: one byte at position 100 replaces what was there, and
    // the size stays at 300.
    ASSERT_TRUE(ArchivoAbierto(n)->seek(100));
    ArchivoAbierto(n)->write("R");
    EXPECT_EQ(ArchivoAbierto(n)->size(), 300);
    // The same file is opened again while the first number is still in use, and must get a number
    // of its own. Its first byte is still "x", as the write went to position 100.
    const qint16 otro = abro(ruta, "I", largo, false);
    EXPECT_NE(otro, n);
    EXPECT_EQ(ArchivoAbierto(otro)->read(1), QByteArray("x"));
    // Output starts the file again.
    abro(ruta, "O", largo, false);
    EXPECT_EQ(QFileInfo(ruta).size(), 0);
    EXPECT_TRUE(error.isEmpty());
    // Deleting closes the number as well: afterwards it leads to no open file, and the file is
    // gone from the disk.
    BorroArchivo(ruta, n);
    EXPECT_EQ(ArchivoAbierto(n), nullptr);
    EXPECT_FALSE(QFile::exists(ruta));
    // Nothing to delete is no error: an empty path with no number, or a file that was never
    // created with a number nobody opened, must simply return.
    BorroArchivo(QString(), -1);
    BorroArchivo(carpeta.filePath(QStringLiteral("nunca.txt")), 400);
}

TEST_F(AbroArchivoTest, AFileThatCannotBeOpenedAnswersItsErrorShownWhenAsked)
{
    qint32 largo = 0;
    const QString ruta = carpeta.filePath(QStringLiteral("no/hay/carpeta.txt"));
    // Here the folder itself is missing, which gives error 76. With the last argument false the
    // text comes back to the caller and no dialog appears.
    EXPECT_EQ(abro(ruta, "A", largo, false, false), -1);
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("Error Nº: 76\n\nNo se encontró la ruta de acceso")));
    EXPECT_TRUE(error.endsWith(QStringLiteral("Archivo: ") + ruta));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The folder exists and just the file is missing, so the error is 53 instead of 76, and this
    // time it is shown to the user.
    EXPECT_EQ(abro(carpeta.filePath(QStringLiteral("falta.txt")), "I", largo, false, true), -1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Error Nº: 53")));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Abrir Archivo"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
}

TEST(ElijoArchivo, TheChoiceStartsBesideTheCurrentValueAndACancelChangesNothing)
{
    DialogosDePrueba dialogos;
    // Folder mode: starts in the value's folder and answers the folder chosen.
    QString valor = QStringLiteral("/export/ventas.txt");
    dialogos.respondoCarpeta(QStringLiteral("/datos"));
    EXPECT_TRUE(ElijoArchivo(QStringLiteral("C"), valor, QStringLiteral("/defecto/x.txt")));
    // The folder chosen was "/datos"; the value gets it with a final separator, ready for a file
    // name to be added.
    EXPECT_EQ(valor, QStringLiteral("/datos/"));
    ASSERT_EQ(dialogos.carpetasPedidas().size(), 1);
    EXPECT_EQ(dialogos.carpetasPedidas()[0],
              qMakePair(QStringLiteral("Seleccione la Carpeta"), QStringLiteral("/export")));

    // Mode "A" proposes the current name; a blank value starts at the default path's folder.
    dialogos.respondoArchivo(QStringLiteral("/otro/nuevo.txt"));
    // The value is set again inside the call because the folder choice above left "/datos/" in it.
    EXPECT_TRUE(ElijoArchivo(QStringLiteral("A"), valor = QStringLiteral("/export/ventas.txt"),
                             QString(), QStringLiteral("Textos (*.txt)")));
    EXPECT_EQ(valor, QStringLiteral("/otro/nuevo.txt"));
    const Dialogos::Eleccion &pedida = dialogos.archivosPedidos().constLast();
    EXPECT_EQ(pedida.titulo, QStringLiteral("Seleccione el Archivo"));
    EXPECT_EQ(pedida.carpeta, QStringLiteral("/export"));
    EXPECT_EQ(pedida.nombre, QStringLiteral("ventas.txt"));
    EXPECT_EQ(pedida.filtro, QStringLiteral("Textos (*.txt)"));
    valor = QStringLiteral(" ");
    // No answer was prepared for this choice, which then counts as a cancel. The request itself is
    // still recorded, so its starting folder can be checked.
    EXPECT_FALSE(ElijoArchivo(QStringLiteral("X"), valor, QStringLiteral("/defecto/x.txt")));
    EXPECT_EQ(dialogos.archivosPedidos().constLast().carpeta, QStringLiteral("/defecto"));
    EXPECT_TRUE(dialogos.archivosPedidos().constLast().nombre.isEmpty());
    EXPECT_EQ(valor, QStringLiteral(" "));

    valor = QStringLiteral("/a/b.txt");
    EXPECT_FALSE(ElijoArchivo(QStringLiteral("C"), valor, QString()));
    EXPECT_EQ(valor, QStringLiteral("/a/b.txt"));
}

TEST(ElijoArchivo, AFieldTooShortForThePathGetsItsShortNameOrNothing)
{
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    QDir(carpeta.path()).mkpath(QStringLiteral("x"));
    // Fourteen characters after the temporary folder that lead to the same place as the two of
    // "/x", so the canonical path is twelve shorter when the temporary folder is itself canonical.
    const QString elegido = carpeta.path() + QStringLiteral("/x/../x/./../x");
    const QString canonica = QFileInfo(carpeta.path() + QStringLiteral("/x")).canonicalFilePath();
    QString campo;
    dialogos.respondoArchivo(elegido);
    // The limit is the canonical length plus 5: the path as chosen is over it and the canonical
    // one fits, so the field gets the latter.
    EXPECT_TRUE(
        ElijoArchivo(QStringLiteral("F"), campo, QString(), QString(), int(canonica.size()) + 5));
    EXPECT_EQ(campo, canonica);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // Too long even so: the user is told and the field keeps its value, never a cut path.
    campo = QStringLiteral("previo");
    dialogos.respondoArchivo(elegido);
    // Ten characters hold neither the chosen path nor its canonical form.
    EXPECT_FALSE(ElijoArchivo(QStringLiteral("F"), campo, QString(), QString(), 10));
    EXPECT_EQ(campo, QStringLiteral("previo"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Seleccione el Archivo"));
}

} // namespace
