// The files of a run: written aside and named together at the end or not at all, an appended
// file started from its old bytes, records written by number, the program's own names refused;
// and the summary of the files handed to the summary window.

#include "ArchivosDeSalida.h"
#include "DialogosDePrueba.h"
#include "NumerosYParametros.h"
#include "ResumenArchivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives "<no existe>", so the checks can tell that a file is not
// there yet from one that is there and empty.
QByteArray contenidoDe(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Opening with WriteOnly alone empties an existing file, so the bytes given become its whole
// content.
void dejoArchivo(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sorted by name so that it compares with a literal list. Comparing the whole list also reveals
// working files left behind under another name, which checks on single files would miss.
QStringList archivosDe(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files, QDir::Name);
}

// Every test gets an empty folder of its own. An ArchivosDeSalida made inside a test is destroyed
// before the folder, so whatever it still holds open is let go before the folder is deleted.
class ArchivosDeSalidaTest : public ::testing::Test
{
protected:
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }
};

TEST_F(ArchivosDeSalidaTest, SeNombranJuntosAlConfirmar)
{
    dejoArchivo(ruta("VIEJO.DAT"), "antes");
    dejoArchivo(ruta("AGREGO.DAT"), "12");
    ArchivosDeSalida archivos(QStringLiteral("Prueba"));
    // One of each kind: a new file, one that replaces an old one, and one that adds to an old one.
    // The test writes through the pointers and neither closes nor deletes them; the object that
    // gave them sees to that.
    QIODevice *nuevo = archivos.Abro(ruta("NUEVO.DAT"));
    QIODevice *viejo = archivos.Abro(ruta("VIEJO.DAT"));
    QIODevice *agrego = archivos.Abro(ruta("AGREGO.DAT"), ArchivosDeSalida::Modo::Agregado);
    ASSERT_TRUE(nuevo && viejo && agrego);
    nuevo->write("uno");
    viejo->write("después");
    agrego->write("34");
    // Until the end of the run nothing is named: the old files are as they were.
    EXPECT_EQ(contenidoDe(ruta("NUEVO.DAT")), "<no existe>");
    EXPECT_EQ(contenidoDe(ruta("VIEJO.DAT")), "antes");
    EXPECT_EQ(contenidoDe(ruta("AGREGO.DAT")), "12");
    ASSERT_TRUE(archivos.Confirmo());
    EXPECT_EQ(contenidoDe(ruta("NUEVO.DAT")), "uno");
    EXPECT_EQ(contenidoDe(ruta("VIEJO.DAT")), "después");
    // The old "12" followed by the "34" of this run.
    EXPECT_EQ(contenidoDe(ruta("AGREGO.DAT")), "1234");
    EXPECT_EQ(archivosDe(carpeta.path()), QStringList({"AGREGO.DAT", "NUEVO.DAT", "VIEJO.DAT"}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(ArchivosDeSalidaTest, UnaCorridaNoConfirmadaDejaLosArchivosViejos)
{
    dejoArchivo(ruta("VIEJO.DAT"), "antes");
    {
        // Leaving this scope without Confirmo is what discards the run: the destructor must drop
        // the new file and leave the old one untouched.
        ArchivosDeSalida archivos(QStringLiteral("Prueba"));
        archivos.Abro(ruta("VIEJO.DAT"))->write("a medias");
        archivos.Abro(ruta("NUEVO.DAT"))->write("a medias");
    }
    EXPECT_EQ(archivosDe(carpeta.path()), QStringList({"VIEJO.DAT"}));
    EXPECT_EQ(contenidoDe(ruta("VIEJO.DAT")), "antes");
}

// The second file cannot be named (its folder went away during the run): the first one, already
// named, is put back as it was, and the message says which file failed.
TEST_F(ArchivosDeSalidaTest, SiUnoNoSeNombraNingunoSeNombra)
{
    const QString otra = ruta("otra");
    ASSERT_TRUE(QDir().mkpath(otra));
    dejoArchivo(ruta("PRIMERO.DAT"), "antes");
    // The first pass has an old PRIMERO.DAT that must come back with its bytes; the second has
    // none, so the name given to the new file must be taken away again.
    for (bool primeroExistia : {true, false}) {
        SCOPED_TRACE(primeroExistia);
        if (!primeroExistia)
            QFile::remove(ruta("PRIMERO.DAT"));
        // Made again on each pass, because the pass before removed it.
        ASSERT_TRUE(QDir().mkpath(otra));
        ArchivosDeSalida archivos(QStringLiteral("Prueba"));
        // The order of opening matters: PRIMERO.DAT has to be named before the failure, or there
        // would be nothing to put back.
        archivos.Abro(ruta("PRIMERO.DAT"))->write("nuevo");
        archivos.Abro(otra + QStringLiteral("/SEGUNDO.DAT"))->write("nuevo");
        ASSERT_TRUE(QDir(otra).removeRecursively());
        EXPECT_FALSE(archivos.Confirmo());
        EXPECT_EQ(contenidoDe(ruta("PRIMERO.DAT")), primeroExistia ? "antes" : "<no existe>");
        EXPECT_EQ(archivosDe(carpeta.path()),
                  primeroExistia ? QStringList({"PRIMERO.DAT"}) : QStringList());
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("SEGUNDO.DAT")));
        EXPECT_EQ(dialogos.titulos(), QStringList({"Prueba"}));
        // Forgotten so that the next pass again finds exactly one message.
        dialogos.olvido();
    }
}

TEST_F(ArchivosDeSalidaTest, LosNombresDelProgramaSeRechazan)
{
    ArchivosDeSalida archivos(QStringLiteral("Prueba"));
    EXPECT_EQ(archivos.Abro(ruta("tmo7emp.DAT")), nullptr);
    // A blank name is refused as well, but silently: the single message checked at the end belongs
    // to the name above.
    EXPECT_EQ(archivos.Abro(QStringLiteral("   ")), nullptr);
    // Refused names are not part of the run, so confirming with no file open succeeds and creates
    // nothing.
    EXPECT_TRUE(archivos.Confirmo());
    EXPECT_TRUE(archivosDe(carpeta.path()).isEmpty());
    EXPECT_EQ(dialogos.textos(), QStringList({"El archivo no puede llamarce tmo7emp.DAT"}));
}

TEST_F(ArchivosDeSalidaTest, RegistrosPorNumero)
{
    ArchivosDeSalida archivos(QStringLiteral("Prueba"));
    QIODevice *f = archivos.Abro(ruta("REG.DAT"));
    ASSERT_TRUE(f);
    // Written out of order on purpose. With records of three bytes, number n starts at (n - 1) *
    // 3: record 2 goes to byte 3 before record 1 exists, record 1 then fills bytes 0 to 2, and the
    // second write of record 2 replaces "bbb" in place.
    EXPECT_TRUE(GraboRegistroNumerado(*f, 2, "bbb"));
    EXPECT_TRUE(GraboRegistroNumerado(*f, 1, "aaa"));
    EXPECT_TRUE(GraboRegistroNumerado(*f, 3, "ccc"));
    EXPECT_TRUE(GraboRegistroNumerado(*f, 2, "BBB"));
    // Numbers start at 1; 0 is refused and leaves no trace in the file.
    EXPECT_FALSE(GraboRegistroNumerado(*f, 0, "xxx"));
    ASSERT_TRUE(archivos.Confirmo());
    EXPECT_EQ(contenidoDe(ruta("REG.DAT")), "aaaBBBccc");
}

TEST(ResumenArchivos, LlenaLasRanurasDelResumen)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    // A leftover in a slot this summary does not reach: filling the parameters must also blank the
    // slots after the last file.
    ParametrosTexto[3] = QStringLiteral("DE OTRA CORRIDA");
    ResumenArchivos resumen;
    ASSERT_TRUE(
        resumen.Agrego(QStringLiteral("/tmp/x/ACVTAS.DAT"), QStringLiteral("Asientos"), 70000));
    ASSERT_TRUE(resumen.Agrego(QStringLiteral("LISTA.TXT"), QStringLiteral("Lista"), 0));
    // File number i puts its name, without folder, in text slot i, its description in text slot 50
    // + i and its count in integer slot i.
    resumen.LlenoParametros();
    EXPECT_EQ(ParametrosTexto[1], QStringLiteral("ACVTAS.DAT"));
    EXPECT_EQ(ParametrosTexto[51], QStringLiteral("Asientos"));
    EXPECT_EQ(ParametrosEntero[1], 70000);
    EXPECT_EQ(ParametrosTexto[2], QStringLiteral("LISTA.TXT"));
    EXPECT_EQ(ParametrosTexto[52], QStringLiteral("Lista"));
    EXPECT_TRUE(ParametrosTexto[3].isEmpty());
    // Starts at 2 because two files are already in, so the loop fills the summary up to kMaximo
    // and the next one is refused. F49 is the fiftieth file: its name is in slot 50 and its empty
    // description in slot 100.
    for (int i = 2; i < ResumenArchivos::kMaximo; ++i)
        ASSERT_TRUE(resumen.Agrego(QStringLiteral("F%1").arg(i), {}, i));
    EXPECT_FALSE(resumen.Agrego(QStringLiteral("F51"), {}, 1));
    resumen.LlenoParametros();
    EXPECT_EQ(ParametrosTexto[50], QStringLiteral("F49"));
    EXPECT_EQ(ParametrosTexto[100], QString());
    // The parameter slots are shared by the whole program, so they are emptied for the tests that
    // follow.
    RutinasGenerales::LimpioParametros();
}

} // namespace
