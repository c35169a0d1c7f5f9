/*
 * Checks the fixed-length users file and the companion file of password verifiers beside it, down
 * to single byte positions. Most tests write bytes into a temporary folder, load them with leoTodo
 * into the shared cabecera and usuarios, then compare fields, the bytes left on disk and the
 * messages collected in dialogos. The helpers doble, entero and codificado build the three kinds
 * of field those records hold, and archivoAntiguo joins them into a whole file. ArchivoDemo starts
 * from a stored pair already in the verifier format and damages it in many ways. Name scrambling,
 * expiry rules and the profile string are tested without touching the disk.
 */
#include "ArchivoUsuarios.h"
#include "DialogosDePrueba.h"
#include "RutasDePrueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace {

using namespace ArchivoUsuarios;

// Gives the eight bytes of a number as the file stores it, little-endian whatever the host, so the
// expected bytes are the same on each machine. Passwords and dates are both stored this way.
QByteArray doble(double v)
{
    QByteArray b(8, '\0');
    qToLittleEndian<double>(v, b.data());
    return b;
}

// Two little-endian bytes, used for counts and flags. A true flag is -1, so entero(-1) gives FF FF
// and entero(0) gives 00 00.
QByteArray entero(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(v, b.data());
    return b;
}

// The scrambled form of a text as it stands on disk, one Latin-1 byte per character. The first
// argument picks the direction: -1 scrambles and 0 restores. A text shorter than largo comes back
// padded to it, so "JUAN" with 8 fills the whole name field.
QByteArray codificado(const char *texto, int largo)
{
    return RutinasGenerales::CodificoNombreUsuario(-1, QString::fromLatin1(texto), largo)
        .toLatin1();
}

// --- Scrambling -------------------------------------------------------------------------------

TEST(Codificacion, EjemplosYCasosLimite)
{
    // The exact bytes are fixed here because existing files hold them: a change in the scrambling
    // that still undid itself would pass the round trips below and yet misread those files.
    EXPECT_EQ(codificado("SUPER", 8), QByteArray("\x31\x25\x60\x43\x50\x50\x50\x06"));
    EXPECT_EQ(codificado("abc", 3), QByteArray("cba"));
    EXPECT_EQ(RutinasGenerales::CodificoNombreUsuario(0, QStringLiteral("cba"), 3),
              QStringLiteral("abc"));
    // Restoring does not strip the padding: "SUPER" scrambled to 8 returns with three trailing
    // blanks, so callers that want the bare name must trim it.
    EXPECT_EQ(
        RutinasGenerales::CodificoNombreUsuario(0, QString::fromLatin1(codificado("SUPER", 8)), 8),
        QStringLiteral("SUPER   "));
    // A text of blanks scrambles to an empty string and not to eight padded characters, the same
    // result as for no text.
    EXPECT_EQ(RutinasGenerales::CodificoNombreUsuario(-1, QStringLiteral("   "), 8), QString());
    EXPECT_EQ(RutinasGenerales::CodificoNombreUsuario(-1, QString(), 3), QString());
    // A text longer than the length asked for is worked on whole.
    EXPECT_EQ(codificado("abcd", 2).size(), 4);
    // Lengths below and above 8 are both tried. fromLatin1 takes each byte of the literal as one
    // character, and the same plano is used on both sides, so the accented name is a fair round
    // trip. The trim removes the padding that "X" and "JUAN" gain.
    for (const char *t : {"X", "JUAN", "Ñandú Pérez", "a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5"}) {
        const QString plano = QString::fromLatin1(t);
        const QString s = RutinasGenerales::CodificoNombreUsuario(-1, plano, 8);
        EXPECT_EQ(RutinasGenerales::CodificoNombreUsuario(0, s, 8).trimmed(), plano) << t;
    }
}

// --- The file ---------------------------------------------------------------------------------

class ArchivoDeUsuarios : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running with no folder. The trailing slash
        // matters because the tests join carpeta and a file name directly.
        ASSERT_TRUE(dir.isValid());
        carpeta = dir.path() + QLatin1Char('/');
    }
    QString ruta() const { return Ruta(carpeta); }
    void escribo(const QByteArray &datos) const
    {
        // The local QFile closes when the method returns, which flushes the bytes before the code
        // under test opens the same path.
        QFile f(ruta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(datos);
    }
    void escriboClaves(const QByteArray &claves) const
    {
        QFile f(RutaClaves(carpeta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(claves);
    }
    QByteArray leo(const QString &r) const
    {
        // A file that can't be opened reads as empty, so a missing file and one of zero bytes look
        // alike here. Tests that must tell them apart ask QFile::exists as well.
        QFile f(r);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Loads the pair into cabecera and usuarios, returning false when it is refused. Reading can
    // also write: plain passwords found in the users file are converted and a missing file is
    // created.
    bool leoTodo() { return Leo(carpeta, cabecera, usuarios, QStringLiteral("Usuarios")); }
    // Whether the password stands in the passwords file in the clear. The verifiers are
    // hexadecimal and random, so its digits may stand inside one by chance: in the clear they
    // touch no other hexadecimal digit.
    bool claveEnClaro(const char *clave) const
    {
        return QString::fromLatin1(leo(RutaClaves(carpeta)))
            .contains(QRegularExpression(QStringLiteral("(?<![0-9A-Fa-f])") + QLatin1String(clave) +
                                         QStringLiteral("(?![0-9A-Fa-f])")));
    }

    // A file of an earlier version, written field by field: ADMIN's password 4321 in plain,
    // and user JUAN with plain password 77 and one previous password 5.
    static QByteArray archivoAntiguo()
    {
        // The record starts as blanks and each field is laid over them at its offset. Every
        // replacement must be exactly as long as the span it replaces, since QByteArray::replace
        // would otherwise shift all later fields and change the record length.
        QByteArray cab(kLargoRegistro, ' ');
        cab.replace(0, 6, "RESERV");
        cab.replace(60, 2, entero(7));
        cab.replace(62, 8, doble(4321));
        cab.replace(70, 8, doble(45000.5));
        cab.replace(78, 2, entero(4));
        cab.replace(80, 2, entero(30));
        cab.replace(82, 2, entero(3));
        cab.replace(84, 2, entero(5));
        cab.replace(86, 2, entero(-1));
        // Zero in a password field means there is none, so ADMINP has no password. The conversion
        // leaves such a field at zero.
        cab.replace(88, 8, doble(0));
        cab.replace(96, 8, doble(0));
        cab.replace(104, 2, entero(0));
        cab.replace(106, 8, "12345678");
        QByteArray u(kLargoRegistro, ' ');
        u.replace(0, 8, codificado("JUAN", 8));
        u.replace(8, 10, codificado("Juan Perez", 10));
        u.replace(38, 9, codificado("j@ejem.ar", 9));
        u.replace(68, 2, entero(0));
        u.replace(70, 8, codificado("MARIA", 8));
        u.replace(78, 8, doble(44000.25));
        u.replace(86, 1, "3");
        u.replace(87, 8, doble(77));
        u.replace(95, 8, doble(45100));
        // The previous passwords are ten numbers of 8 bytes from 103, ending at 183, where their
        // ten dates begin. Slot 0 holds 5, so the loop starts at 1 to leave it alone and its last
        // write, for i = 9, is at 175.
        u.replace(103, 8, doble(5));
        for (int i = 1; i < 10; ++i)
            u.replace(103 + 8 * i, 8, doble(0));
        for (int i = 0; i < 10; ++i)
            u.replace(183 + 8 * i, 8, doble(i == 0 ? 44900 : 0));
        u.replace(263, 2, entero(-1));
        u.replace(265, 2, entero(0));
        u.replace(267, 2, entero(0));
        u.replace(269, 2, entero(-1));
        u.replace(271, 2, entero(2));
        // The hexadecimal escape ends at S, which is no hexadecimal digit, so this is three bytes:
        // 80, S and N. The rights field runs 2000 bytes from here, to 2273.
        u.replace(273, 3, "\x80SN");
        u.replace(2273, 3, codificado("V01", 3));
        u.replace(2276, 8, doble(0));
        u.replace(2284, 4, "SNSN");
        // Three records in all: the header, JUAN and a blank one that the reader must skip.
        return cab + u + QByteArray(kLargoRegistro, ' ');
    }

    QTemporaryDir dir;
    QString carpeta;
    DialogosDePrueba dialogos;
    Cabecera cabecera;
    // Filled again by each leoTodo, so a reference into the list taken before another reading must
    // not be used after it.
    QList<Usuario> usuarios;
};

TEST_F(ArchivoDeUsuarios, UnArchivoAntiguoSeLeeCampoPorCampo)
{
    escribo(archivoAntiguo());
    ASSERT_TRUE(leoTodo());
    // Comparing doubles for equality holds here because 45000.5 and 44000.25 have exact binary
    // forms and no arithmetic is done on them.
    EXPECT_EQ(cabecera.FechaClaveAdmin, 45000.5);
    EXPECT_EQ(cabecera.LargoMinimo, 4);
    EXPECT_EQ(cabecera.DiasVencimiento, 30);
    EXPECT_EQ(cabecera.ClavesNoRepetibles, 3);
    EXPECT_EQ(cabecera.IntentosPermitidos, 5);
    EXPECT_TRUE(cabecera.SistemaBloqueado);
    EXPECT_TRUE(cabecera.ClaveAdminP.isEmpty());
    EXPECT_FALSE(cabecera.AdminPInhabilitado);
    ASSERT_EQ(usuarios.size(), 1); // the blank third record is free
    const Usuario &u = usuarios[0];
    // Records count from 1 and the header takes the first, so the first user is number 2.
    EXPECT_EQ(u.Registro, 2);
    EXPECT_EQ(u.Nombre, QStringLiteral("JUAN"));
    EXPECT_EQ(u.NombreCompleto, QStringLiteral("Juan Perez"));
    EXPECT_EQ(u.Email, QStringLiteral("j@ejem.ar"));
    EXPECT_EQ(u.Perfil, QStringLiteral("MARIA"));
    EXPECT_EQ(u.FechaCreacion, 44000.25);
    EXPECT_EQ(u.Nivel, QStringLiteral("3"));
    EXPECT_EQ(u.FechaClave, 45100);
    EXPECT_EQ(u.FechasHistorial[0], 44900);
    EXPECT_TRUE(u.DebeCambiar);
    EXPECT_FALSE(u.NoPuedeCambiar);
    EXPECT_TRUE(u.Inhabilitado);
    EXPECT_EQ(u.Motivo, 2);
    EXPECT_EQ(u.Derechos.left(3), QByteArray("\x80SN"));
    EXPECT_EQ(u.Vendedor, QStringLiteral("V01"));
    EXPECT_EQ(u.ExportaGrillas + u.ListadosPantalla + u.ListadosImpresora + u.ExportaListados,
              QStringLiteral("SNSN"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(ArchivoDeUsuarios, LasClavesPlanasSeConviertenAlAbrirYSiguenValiendo)
{
    // Kept as the starting point for three checks: the length must not change, the bytes outside
    // the password fields must not change, and the backup must equal it.
    const QByteArray antes = archivoAntiguo();
    escribo(antes);
    ASSERT_TRUE(leoTodo());
    const QByteArray despues = leo(ruta());
    ASSERT_EQ(despues.size(), antes.size());
    // Eight FF bytes are a NaN when read as a double, so the marker can't be mistaken for a plain
    // numeric password. It says that the password's verifier is in the companion.
    const QByteArray marca(8, '\xFF');
    // Only the fields of plain passwords change: to the marker, and nothing else.
    EXPECT_EQ(despues.mid(62, 8), marca);
    EXPECT_EQ(despues.mid(kLargoRegistro + 87, 8), marca);
    EXPECT_EQ(despues.mid(kLargoRegistro + 103, 8), marca);
    // The expected file is built from the old one with three replacements, so a stray change
    // elsewhere fails the comparison. ADMINP's zero and the nine empty previous passwords must
    // stay zero and not become markers.
    QByteArray esperado = antes;
    esperado.replace(62, 8, marca);
    esperado.replace(kLargoRegistro + 87, 8, marca);
    esperado.replace(kLargoRegistro + 103, 8, marca);
    EXPECT_EQ(despues, esperado);
    EXPECT_FALSE(claveEnClaro("4321"));
    EXPECT_TRUE(leo(RutaClaves(carpeta)).contains("pbkdf2-sha256$"));
    // The file as it was is kept first, beside it: a conversion cut short loses nothing.
    const QStringList copias =
        QDir(carpeta).entryList({QStringLiteral("Tmo7Pas2*.dat")}, QDir::Files, QDir::Name);
    ASSERT_EQ(copias.size(), 1);
    EXPECT_EQ(leo(carpeta + copias.first()), antes);

    // Typed passwords compare as numbers: "004321" equals 4321, and in "0077x" the digits before
    // the letter count. Names ignore case and outer blanks. With no password stored, ADMINP
    // accepts nothing typed or 0 but not 1. JUAN's previous password 5 does not open his account,
    // and an unknown user is refused.
    const struct
    {
        const char *usuario;
        const char *tecleada;
        bool vale;
    } casos[] = {{"ADMIN", "4321", true}, {"admin ", "004321", true}, {"ADMIN", "4322", false},
                 {"ADMIN", "", false},    {"JUAN", "77", true},       {"JUAN", "0077x", true},
                 {"JUAN", "5", false},    {"ADMINP", "", true},       {"ADMINP", "0", true},
                 {"ADMINP", "1", false},  {"PEDRO", "77", false}};
    for (const auto &c : casos)
        EXPECT_EQ(
            VerificoClave(carpeta, QString::fromLatin1(c.usuario), QString::fromLatin1(c.tecleada)),
            c.vale)
            << c.usuario << " " << c.tecleada;
    // The second opening finds nothing left to convert.
    EXPECT_EQ(leo(ruta()), esperado);
    ASSERT_TRUE(leoTodo());
    // Previous passwords are converted too, so the 5 can still be recognised when a new password
    // must not repeat an old one.
    EXPECT_TRUE(CoincideClave(QStringLiteral("5"), usuarios[0].Historial[0]));
}

// A conversion writes the companion first: cut before the users file is written, the old file
// of plain passwords stands beside a companion holding their verifiers. That pair is taken as
// the old one and converted again; a verifier that does not fit its plain password is damage.
TEST_F(ArchivoDeUsuarios, UnaConversionCortadaAntesDelArchivoDeUsuariosSeRetomaAlLeer)
{
    const QByteArray antes = archivoAntiguo();
    escribo(antes);
    ASSERT_TRUE(leoTodo());
    const QByteArray convertido = leo(ruta());
    const QByteArray claves = leo(RutaClaves(carpeta));
    // Without this, a reading that converted nothing would make the later comparison with
    // convertido pass for the wrong reason.
    ASSERT_NE(convertido, antes);

    // Only the users file goes back to its old bytes. The companion from the first conversion
    // stays, which gives the pair that an interruption between the two writes leaves.
    escribo(antes);
    ASSERT_TRUE(leoTodo());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The result can be compared byte for byte because the users file gets fixed markers. The
    // random part of a verifier is in the companion alone.
    EXPECT_EQ(leo(ruta()), convertido);
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("ADMIN"), QStringLiteral("4321")));
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("JUAN"), QStringLiteral("77")));
    ASSERT_EQ(usuarios.size(), 1);
    EXPECT_TRUE(CoincideClave(QStringLiteral("5"), usuarios[0].Historial[0]));

    // A verifier that does not fit the plain password beside it, or one of a user the file
    // does not hold, is not what a cut conversion leaves.
    const QByteArray primero = claves.split('\t').value(2).split('\r').value(0);
    // Each case changes one side of the pair. In the first, ADMIN's plain number becomes 4322
    // while his verifier is still that of 4321. In the second, a line for PEDRO is added with a
    // well-formed verifier, taken from the third tab-separated field of the companion, so that
    // only the unknown name can be the cause of refusal.
    const struct
    {
        const char *caso;
        QByteArray datos;
        QByteArray claves;
    } casos[] = {
        {"otra clave de ADMIN", QByteArray(antes).replace(62, 8, doble(4322)), claves},
        {"un usuario que no está", antes, claves + "PEDRO\t0\t" + primero + "\r\n"},
    };
    for (const auto &c : casos) {
        // Messages add up from case to case, so the list is emptied to let each case expect
        // exactly one.
        dialogos.olvido();
        escribo(c.datos);
        escriboClaves(c.claves);
        EXPECT_FALSE(leoTodo()) << c.caso;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c.caso;
        EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("dañado"))) << c.caso;
        EXPECT_EQ(leo(ruta()), c.datos) << c.caso;
        EXPECT_EQ(leo(RutaClaves(carpeta)), c.claves) << c.caso;
    }
}

TEST_F(ArchivoDeUsuarios, UnArchivoCortadoODanadoSeInformaYNoSeToca)
{
    const QByteArray completo = archivoAntiguo();
    // Each row breaks one rule of an otherwise valid old file, so its refusal has a single cause.
    // The first stops 100 bytes into the second record. The bytes ending in F0 7F are infinity in
    // little-endian order, and their length is given because the zeros would end a C string at
    // once. A row with empty claves has no companion.
    const struct
    {
        const char *caso;
        QByteArray datos;
        QByteArray claves;
    } casos[] = {
        {"cortado", completo.left(kLargoRegistro + 100), {}},
        {"clave que no es un numero",
         QByteArray(completo).replace(62, 8, QByteArray("\x00\x00\x00\x00\x00\x00\xF0\x7F", 8)),
         {}},
        {"clave con decimales", QByteArray(completo).replace(62, 8, doble(43.5)), {}},
        {"clave negativa", QByteArray(completo).replace(62, 8, doble(-43)), {}},
        {"bandera que no es -1 ni 0", QByteArray(completo).replace(86, 2, entero(1)), {}},
        {"motivo desconocido",
         QByteArray(completo).replace(kLargoRegistro + 271, 2, entero(3)),
         {}},
        {"fecha fuera del calendario",
         QByteArray(completo).replace(kLargoRegistro + 78, 8, doble(-1)),
         {}},
        {"archivo de claves ilegible", completo, "ADMIN\t0\tno es un verificador\r\n"},
    };
    for (const auto &c : casos) {
        dialogos.olvido();
        escribo(c.datos);
        // Clears what an earlier case may have left. A missing companion reads as empty through
        // leo, so the comparison with c.claves below also covers the rows that have none.
        QFile::remove(RutaClaves(carpeta));
        if (!c.claves.isEmpty()) {
            QFile f(RutaClaves(carpeta));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.claves);
        }
        EXPECT_FALSE(leoTodo()) << c.caso;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c.caso;
        EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("dañado"))) << c.caso;
        EXPECT_EQ(leo(ruta()), c.datos) << c.caso;
        EXPECT_EQ(leo(RutaClaves(carpeta)), c.claves) << c.caso;
        // The password is the right one for the undamaged file, so the refusal comes from the
        // damage. Any message this call shows is dropped by olvido at the next turn.
        EXPECT_FALSE(VerificoClave(carpeta, QStringLiteral("ADMIN"), QStringLiteral("4321")))
            << c.caso;
    }
}

TEST_F(ArchivoDeUsuarios, UnVerificadorQueFaltaSoloDejaAfueraASuDuenio)
{
    Usuario juan;
    juan.Nombre = QStringLiteral("JUAN");
    juan.Clave = NuevaClave(QStringLiteral("77"), QString());
    Cabecera c;
    c.ClaveAdmin = NuevaClave(QStringLiteral("4321"), QString());
    ASSERT_TRUE(GraboArchivo(carpeta, c, {juan}, QString()));
    // What two workstations writing at once used to leave: the companion lacks one verifier.
    QByteArray claves = leo(RutaClaves(carpeta));
    // Finds JUAN's line for his current password, made of name, number and verifier divided by
    // tabs. The removal below runs through the line feed, hence the + 1, so the lines around it
    // stay well formed.
    const qsizetype linea = claves.indexOf("JUAN\t0\t");
    ASSERT_GE(linea, 0);
    claves.remove(linea, claves.indexOf('\n', linea) - linea + 1);
    escriboClaves(claves);

    ASSERT_TRUE(leoTodo());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    ASSERT_EQ(usuarios.size(), 1);
    // The users file still has the marker but no verifier goes with it. That state is kept apart
    // from an empty Clave, which would mean that the user has no password.
    EXPECT_TRUE(FaltaClave(usuarios[0].Clave));
    EXPECT_FALSE(VerificoClave(carpeta, QStringLiteral("JUAN"), QStringLiteral("77")));
    // A typed 0 is accepted for an account with no password, as for ADMINP above, so this shows
    // that a missing verifier is not taken for that.
    EXPECT_FALSE(VerificoClave(carpeta, QStringLiteral("JUAN"), QStringLiteral("0")));
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("ADMIN"), QStringLiteral("4321")));
    // A rewrite keeps the password missing: it never becomes "no password".
    ASSERT_TRUE(GraboArchivo(carpeta, cabecera, usuarios, QString()));
    // The marker must be written again. A zero here would turn the lost password into none at the
    // next reading.
    EXPECT_EQ(leo(ruta()).mid(kLargoRegistro + 87, 8), QByteArray(8, '\xFF'));
    ASSERT_TRUE(leoTodo());
    EXPECT_TRUE(FaltaClave(usuarios[0].Clave));
}

// The pair of the demonstration company, its verifiers made by an earlier version: ADMIN's
// password 1111, DEMO's 1234.
class ArchivoDemo : public ArchivoDeUsuarios
{
protected:
    void SetUp() override
    {
        // The base class sets carpeta, which pongo and leoTodo need, so it must run first.
        ArchivoDeUsuarios::SetUp();
        datos = leo(RutasDePrueba::Fixture(QStringLiteral("empresa/Tmo7Pas.dat")));
        claves = leo(RutasDePrueba::Fixture(QStringLiteral("empresa/Tmo7Pas.clv")));
        ASSERT_EQ(datos.size(), 2 * kLargoRegistro);
        // The tests work on a copy in the temporary folder, so the stored pair is not altered by
        // the damage they do.
        pongo(datos, claves);
        ASSERT_TRUE(leoTodo());
        // What the intact pair reads as, kept because each later leoTodo overwrites cabecera and
        // usuarios.
        original = cabecera;
        ASSERT_EQ(usuarios.size(), 1);
        demo = usuarios[0];
    }
    void pongo(const QByteArray &d, const QByteArray &c)
    {
        escribo(d);
        escriboClaves(c);
    }
    // The pair is read as it was, every password with its verifier, or refused as damaged;
    // either way neither file has changed.
    void leoSinCambios(const QByteArray &d, const QByteArray &c, bool &leido)
    {
        // The outcome goes out through leido because the ASSERT macros return from the method and
        // so need it to return void. Callers preset leido to the value that would fail their own
        // check, where they have one.
        dialogos.olvido();
        pongo(d, c);
        leido = leoTodo();
        if (leido) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            // Only names, passwords and previous passwords must match the intact pair. A changed
            // byte in a date, for example, may be read with its new value and still count as
            // accepted.
            EXPECT_EQ(cabecera.ClaveAdmin, original.ClaveAdmin);
            EXPECT_EQ(cabecera.ClaveAdminP, original.ClaveAdminP);
            ASSERT_EQ(usuarios.size(), 1);
            EXPECT_EQ(usuarios[0].Nombre, demo.Nombre);
            EXPECT_EQ(usuarios[0].Clave, demo.Clave);
            EXPECT_EQ(usuarios[0].Historial, demo.Historial);
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("dañado")));
        }
        EXPECT_EQ(leo(ruta()), d);
        EXPECT_EQ(leo(RutaClaves(carpeta)), c);
    }

    QByteArray datos;
    QByteArray claves;
    Cabecera original;
    Usuario demo;
};

// The pair has no plain passwords left to convert, so neither reading it nor checking a password
// may rewrite it. Wrong and right attempts alike must leave the bytes as they were.
TEST_F(ArchivoDemo, LosVerificadoresDeUnaVersionAnteriorSiguenValiendo)
{
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("ADMIN"), QStringLiteral("1111")));
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("DEMO"), QStringLiteral("1234")));
    EXPECT_FALSE(VerificoClave(carpeta, QStringLiteral("DEMO"), QStringLiteral("1111")));
    EXPECT_EQ(leo(ruta()), datos);
    EXPECT_EQ(leo(RutaClaves(carpeta)), claves);
}

TEST_F(ArchivoDemo, UnVerificadorQueNoEscribimosDanaElArchivoSinCalcularNada)
{
    const QString sal = QStringLiteral("f62e6f5ded21a1f36ebfa895a3420268");
    const QString hash =
        QStringLiteral("006d865b5be3641cf25508dcaffcd31c503315f9f467ea301d0420bd6c4b1fee");
    // Texts for the count of rounds, the second part of a verifier. The form used below is exactly
    // 120000, so huge counts, a leading zero, a plus sign and counts of 1 and 120001 must all be
    // refused, even where the text gives the same number.
    const QString vueltas[] = {QStringLiteral("12000000"), QStringLiteral("2147483647"),
                               QStringLiteral("0120000"),  QStringLiteral("+120000"),
                               QStringLiteral("1"),        QStringLiteral("120001")};
    QStringList malos;
    for (const QString &v : vueltas)
        malos << QStringLiteral("pbkdf2-sha256$") + v + QLatin1Char('$') + sal + QLatin1Char('$') +
                     hash;
    // Here the count is right and another part is wrong: the length of the hash, its capital
    // letters, the length of the salt or the name of the algorithm. The normal parts are 32
    // hexadecimal digits of salt, 16 bytes, and 64 of hash, 32 bytes.
    const QString prefijo = QStringLiteral("pbkdf2-sha256$120000$") + sal + QLatin1Char('$');
    malos << prefijo + QStringLiteral("ab").repeated(4096) // a hash of 4,096 bytes
          << prefijo + hash.left(62)                       // or of 31
          << prefijo + hash.toUpper()
          << QStringLiteral("pbkdf2-sha256$120000$") + QStringLiteral("00").repeated(4096) +
                 QLatin1Char('$') + hash
          << QStringLiteral("pbkdf2-sha1$120000$") + sal + QLatin1Char('$') + hash;
    for (const QString &malo : malos) {
        // Replaces the first verifier in the companion, from its opening text up to the carriage
        // return, and leaves its name, its line ending and the other lines intact.
        const QByteArray c = QByteArray(claves).replace(
            claves.indexOf("pbkdf2"), claves.indexOf('\r') - claves.indexOf("pbkdf2"),
            malo.toLatin1());
        // The time covers both the reading and the password check. Running 2147483647 rounds would
        // go far past the limit, so passing shows that the count is refused before it is used.
        QElapsedTimer reloj;
        reloj.start();
        bool leido = true;
        leoSinCambios(datos, c, leido);
        EXPECT_FALSE(leido) << malo.left(60).toStdString();
        EXPECT_FALSE(VerificoClave(carpeta, QStringLiteral("ADMIN"), QStringLiteral("1111")));
        EXPECT_LT(reloj.elapsed(), 1000) << malo.left(60).toStdString();
    }
}

TEST_F(ArchivoDemo, UnArchivoAlAzarSeRechazaSinCalcularNiEscribirNada)
{
    // Random bytes in place of the users file, with its companion and without it, as a disk
    // fault or a hostile copy would leave them: refused before any hashing, nothing written,
    // no backup copy taken.
    QRandomGenerator azar(4648);
    // The generator has a fixed seed, so each run tries the same hundred files and a failing turn
    // can be repeated.
    QElapsedTimer reloj;
    reloj.start();
    for (int vez = 0; vez < 100; ++vez) {
        QByteArray basura(datos.size(), '\0');
        // fillRange counts in 32-bit words, so the size in bytes is divided by 4. A remainder of
        // fewer than four bytes would stay zero.
        azar.fillRange(reinterpret_cast<quint32 *>(basura.data()), basura.size() / 4);
        bool leido = true;
        if (vez % 2 == 0) {
            leoSinCambios(basura, claves, leido);
        } else {
            // leoSinCambios can't serve here because it writes a companion. This branch also
            // checks that the refused reading did not create one.
            QFile::remove(RutaClaves(carpeta));
            dialogos.olvido();
            escribo(basura);
            leido = leoTodo();
            EXPECT_EQ(leo(ruta()), basura);
            EXPECT_FALSE(QFile::exists(RutaClaves(carpeta)));
        }
        EXPECT_FALSE(leido) << vez;
    }
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("Tmo7Pas2*")}).size(), 0);
}

TEST_F(ArchivoDemo, UnByteCambiadoSeLeeComoAntesOSeRechazaYNadaSeEscribe)
{
    // Every byte of the file changed once: read as before or refused, never rewritten.
    int rechazados = 0;
    for (int i = 0; i < datos.size(); ++i) {
        QByteArray cambiado = datos;
        // XOR with FF flips all eight bits, so the byte differs from the original whatever its
        // value was.
        cambiado[i] = static_cast<char>(cambiado[i] ^ 0xFF);
        bool leido = false;
        leoSinCambios(cambiado, claves, leido);
        rechazados += leido ? 0 : 1;
        // Stops at the first bad byte and names it. leoSinCambios reports failures without the
        // position, and going on would bury it under one report per byte.
        if (HasFailure())
            FAIL() << "byte " << i;
    }
    // Guards against a reader that accepts everything, which would otherwise get through the loop
    // above.
    EXPECT_GT(rechazados, 0);

    // By kind of byte, every value: those that no valid file can hold are refused.
    const int u = kLargoRegistro;
    // Offsets count from the start of the file, with u added for fields in DEMO's record. Flags
    // can be listed because 0 and -1 differ in both bytes, so changing one byte gives neither. A
    // marker with one byte changed is no longer the marker, nor a whole positive number that could
    // pass as a plain password.
    const struct
    {
        const char *clase;
        int desde;
        int largo;
    } rechazadas[] = {{"contraseña vacía de ADMINP", 88, 8},
                      {"marca del verificador de ADMIN", 62, 8},
                      {"marca del verificador de DEMO", u + 87, 8},
                      {"contraseña anterior vacía de DEMO", u + 103, 8},
                      {"nombre de DEMO", u + 0, 8},
                      {"sistema bloqueado", 86, 2},
                      {"ADMINP inhabilitado", 104, 2},
                      {"DEMO debe cambiar", u + 263, 2},
                      {"DEMO inhabilitado", u + 269, 2}};
    for (const auto &r : rechazadas) {
        for (int i = r.desde; i < r.desde + r.largo; ++i) {
            for (const int valor : {0x00, 0x01, 0x20, 0x7F, 0x80, 0xFE, 0xFF}) {
                // Writing the value already there would leave a valid file, which is rightly read
                // and not refused.
                if (static_cast<unsigned char>(datos[i]) == valor)
                    continue;
                QByteArray cambiado = datos;
                cambiado[i] = static_cast<char>(valor);
                bool leido = true;
                leoSinCambios(cambiado, claves, leido);
                EXPECT_FALSE(leido) << r.clase << ", byte " << i << " = " << valor;
            }
        }
    }
    // A date takes many values; one off the calendar is refused, the others are read.
    for (const int valor : {0x00, 0x3F, 0x40, 0x7F, 0x80, 0xFF}) {
        QByteArray cambiado = datos;
        // Byte 7 of the little-endian date holds the sign and the upper part of the exponent, so
        // one change moves the date a long way. With 0x80 or 0xFF the sign bit is set and a
        // nonzero date turns negative, which must be refused.
        cambiado[u + 78 + 7] = static_cast<char>(valor);
        bool leido = false;
        leoSinCambios(cambiado, claves, leido);
        const double dia = qFromLittleEndian<double>(cambiado.constData() + u + 78);
        // The expected outcome is worked out from the changed bytes themselves. A NaN fails both
        // comparisons, so it counts as off the calendar.
        EXPECT_EQ(leido, dia >= 0 && dia < 2958466) << "fecha de creación, " << valor;
    }
}

TEST_F(ArchivoDeUsuarios, UnArchivoQueNoExisteSeCreaVacio)
{
    // A missing file is a normal first start and not damage: reading succeeds, leaves a file of
    // zero bytes, and gives no users and no ADMIN password.
    ASSERT_TRUE(leoTodo());
    EXPECT_TRUE(QFile::exists(ruta()));
    EXPECT_EQ(leo(ruta()).size(), 0);
    EXPECT_TRUE(usuarios.isEmpty());
    EXPECT_TRUE(cabecera.ClaveAdmin.isEmpty());
}

TEST_F(ArchivoDeUsuarios, ElVendedorAaaOCodigo128EsNinguno)
{
    // Both values go in as raw bytes, not through codificado, because the reader has to recognise
    // them in the stored field as meaning no seller.
    for (const QByteArray &guardado : {QByteArray("AAA"), QByteArray(3, '\x80')}) {
        QByteArray datos = archivoAntiguo();
        datos.replace(kLargoRegistro + 2273, 3, guardado);
        // Each time a file of an earlier version, with no companion yet.
        QFile::remove(RutaClaves(carpeta));
        escribo(datos);
        ASSERT_TRUE(leoTodo());
        EXPECT_TRUE(usuarios[0].Vendedor.isEmpty()) << guardado.toHex().constData();
    }
}

// A user with a name and nothing else, so a test sets just the fields it is about and the rest
// keep their defaults.
Usuario usuario(const char *nombre)
{
    Usuario u;
    u.Nombre = QString::fromLatin1(nombre);
    return u;
}

TEST_F(ArchivoDeUsuarios, LaReescrituraGuardaLaListaYBlanqueaLoQueSobra)
{
    escribo(archivoAntiguo());
    ASSERT_TRUE(leoTodo());
    // Writes A in record 2 and B in record 3. The next rewrite, with B alone, moves him to record
    // 2 and must blank record 3, or the reader would find him twice.
    ASSERT_TRUE(GraboArchivo(carpeta, cabecera, {usuario("A"), usuario("B")}, QString()));
    ASSERT_TRUE(leoTodo());
    ASSERT_TRUE(GraboArchivo(carpeta, cabecera, {usuario("B")}, QString()));
    const QByteArray datos = leo(ruta());
    // Never shorter: the removed user leaves a blank record (blank texts, zero numbers).
    ASSERT_EQ(datos.size(), 3 * kLargoRegistro);
    const QByteArray ultimo = datos.mid(2 * kLargoRegistro);
    // The first 68 bytes are the name, full name and e-mail, 8 + 30 + 30. The password of a free
    // record is zero and not the marker, so no verifier is expected for it.
    EXPECT_EQ(ultimo.left(68), QByteArray(68, ' '));
    EXPECT_EQ(ultimo.mid(87, 8), QByteArray(8, '\0'));
    EXPECT_EQ(ultimo.mid(273, 2000), QByteArray(2000, ' '));
    EXPECT_EQ(ultimo.mid(2276, 8), QByteArray(8, '\0'));
    // The header keeps its reserved bytes and blanks the area the accept step clears.
    EXPECT_EQ(datos.left(6), QByteArray("RESERV"));
    EXPECT_EQ(datos.mid(106, 8), QByteArray("12345678"));
    EXPECT_EQ(datos.mid(114, kLargoRegistro - 114), QByteArray(kLargoRegistro - 114, ' '));
    ASSERT_TRUE(leoTodo());
    ASSERT_EQ(usuarios.size(), 1);
    // Registro is the position in the file, so a rewrite can change it: B was 3 and is now 2. A
    // copy of a user kept from before the rewrite has the old number.
    EXPECT_EQ(usuarios[0].Registro, 2);
    // ADMIN's password came through two rewrites only because the cabecera read from disk was
    // handed back each time. A fresh Cabecera would have written none.
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("ADMIN"), QStringLiteral("4321")));
}

TEST_F(ArchivoDeUsuarios, UnUsuarioSeGrabaYSeLeeIgual)
{
    Usuario u = usuario("PEPE");
    u.NombreCompleto = QStringLiteral("José Núñez");
    u.Email = QStringLiteral("pepe@empresa.com.ar");
    u.Perfil = QStringLiteral("JUAN");
    u.Nivel = QStringLiteral("7");
    u.Clave = NuevaClave(QStringLiteral("0042"), QString());
    // A gap is left on purpose: slots 0 and 1 are empty, and reading must put this password back
    // in slot 2 without closing up the list.
    u.Historial[2] = NuevaClave(QStringLiteral("9"), QString());
    u.Inhabilitado = true; // reason 0 is written as 1, by an administrator
    u.Vendedor = QStringLiteral("V2");
    u.VencimientoCuenta = 46000;
    u.ListadosImpresora = QStringLiteral("N");
    ASSERT_TRUE(GraboArchivo(carpeta, Cabecera(), {u}, QString()));
    const QByteArray r = leo(ruta()).mid(kLargoRegistro);
    EXPECT_EQ(r.left(8), codificado("PEPE", 8));
    EXPECT_EQ(r.mid(86, 1), QByteArray("7"));
    EXPECT_EQ(r.mid(87, 8), QByteArray(8, '\xFF'));
    EXPECT_EQ(r.mid(271, 2), entero(1));
    // On disk the order is grids, screen, printer, export. Only the printer was set to N, so the
    // three S show that permissions left unset are written as granted.
    EXPECT_EQ(r.mid(2284, 4), QByteArray("SSNS"));
    EXPECT_FALSE(claveEnClaro("0042"));
    ASSERT_TRUE(leoTodo());
    ASSERT_EQ(usuarios.size(), 1);
    const Usuario &l = usuarios[0];
    EXPECT_EQ(l.NombreCompleto, u.NombreCompleto);
    EXPECT_EQ(l.Email, u.Email);
    EXPECT_EQ(l.Perfil, u.Perfil);
    EXPECT_EQ(l.Vendedor, u.Vendedor);
    EXPECT_EQ(l.Motivo, 1);
    EXPECT_EQ(l.VencimientoCuenta, 46000);
    // The password was made from "0042" and is matched by "42", since both are the number 42.
    EXPECT_TRUE(CoincideClave(QStringLiteral("42"), l.Clave));
    EXPECT_TRUE(CoincideClave(QStringLiteral("9"), l.Historial[2]));
    EXPECT_TRUE(l.Historial[1].isEmpty());

    // A single-record write changes that record alone.
    Usuario cambiado = l;
    // The copy comes from the user just read, so it has his Registro, which the u built by hand
    // above did not.
    cambiado.Inhabilitado = false;
    cambiado.Clave = NuevaClave(QStringLiteral("55"), QString());
    const QByteArray cabeceraAntes = leo(ruta()).left(kLargoRegistro);
    ASSERT_TRUE(GraboUsuario(carpeta, cambiado, QString()));
    EXPECT_EQ(leo(ruta()).left(kLargoRegistro), cabeceraAntes);
    EXPECT_TRUE(VerificoClave(carpeta, QStringLiteral("PEPE"), QStringLiteral("55")));
    EXPECT_FALSE(VerificoClave(carpeta, QStringLiteral("PEPE"), QStringLiteral("42")));
    ASSERT_TRUE(leoTodo());
    // Enabling the user also clears the reason, which was 1 while he was disabled.
    EXPECT_EQ(usuarios[0].Motivo, 0);
    EXPECT_TRUE(CoincideClave(QStringLiteral("9"), usuarios[0].Historial[2]));
}

TEST_F(ArchivoDeUsuarios, LosNombresQueTerminanEnBlancoAlCodificarSeLeenEnteros)
{
    // Every text of 1 to 30 characters reads back whole, whatever its scrambled form.
    QList<Usuario> lista;
    for (int n = 1; n <= 30; ++n) {
        Usuario u = usuario(QByteArray("U").append(QByteArray::number(n)).constData());
        // Gives "a" followed by n - 1 at signs, so n = 3 is "a@@". A scrambled text may end in a
        // blank, which must not be mistaken for padding and cut off.
        u.NombreCompleto = QString(n, QLatin1Char('@')).replace(0, 1, QLatin1Char('a'));
        // Blanks inside the text with a z at the end. For n = 2, "x " is trimmed to "x" and
        // becomes "xz"; n = 29 and n = 30 both give 30 characters, the full width of the field.
        u.Email = QStringLiteral("x ").repeated(15).left(n).trimmed() + QLatin1Char('z');
        lista << u;
    }
    ASSERT_TRUE(GraboArchivo(carpeta, Cabecera(), lista, QString()));
    ASSERT_TRUE(leoTodo());
    ASSERT_EQ(usuarios.size(), lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(usuarios[i].NombreCompleto, lista[i].NombreCompleto);
        EXPECT_EQ(usuarios[i].Email, lista[i].Email.left(30));
    }
}

TEST_F(ArchivoDeUsuarios, UnaClaveNuevaDebeSerUnNumeroDistintoDeCero)
{
    // A new password must be digits only, stricter than what is accepted when typing one to enter,
    // and not zero, because a stored zero means no password. Each refusal returns an empty string
    // and shows one message under the title passed in.
    for (const char *mala : {"", "abc", "12a", "1.5", "-7", " 12", "0", "000"}) {
        dialogos.olvido();
        EXPECT_TRUE(NuevaClave(QString::fromLatin1(mala), QStringLiteral("Usuarios")).isEmpty())
            << mala;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << mala;
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Usuarios"));
    }
    dialogos.olvido();
    // The verifier is of the number 7, so leading zeros make no difference, while "70" is another
    // number.
    const QString v = NuevaClave(QStringLiteral("007"), QString());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(CoincideClave(QStringLiteral("7"), v));
    EXPECT_TRUE(CoincideClave(QStringLiteral("0007"), v));
    EXPECT_FALSE(CoincideClave(QStringLiteral("70"), v));
}

TEST_F(ArchivoDeUsuarios, LaCopiaDelMismoMinutoReemplazaLaAnterior)
{
    for (const char c : {'a', 'b'}) {
        // The contents are not valid users files: the copy is expected to take the bytes as they
        // are, and the letter tells which turn it came from.
        escribo(QByteArray(kLargoRegistro, c));
        QFile claves(RutaClaves(carpeta));
        ASSERT_TRUE(claves.open(QIODevice::WriteOnly | QIODevice::Truncate));
        claves.write(QByteArray(1, c));
        // Closed by hand because the QFile is still in scope when the copy is made, and bytes left
        // in its buffer would not be in the file yet.
        claves.close();
        HagoCopia(carpeta);
    }
    const QStringList copias =
        QDir(carpeta).entryList({QStringLiteral("Tmo7Pas2*.dat")}, QDir::Files, QDir::Name);
    ASSERT_GE(copias.size(), 1);
    ASSERT_LE(copias.size(), 2); // two only when the minute turned between the copies
    // The names differ only in twelve digits for the time, so the last in name order is the
    // newest.
    const QString ultima = copias.last();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Tmo7Pas\\d{12}\\.dat$")).match(ultima).hasMatch());
    EXPECT_EQ(leo(carpeta + ultima), QByteArray(kLargoRegistro, 'b'));
    // chopped(4) drops ".dat", so the companion's copy must have the same time in its name and the
    // two can be restored as a pair.
    EXPECT_EQ(leo(carpeta + ultima.chopped(4) + QStringLiteral(".clv")), QByteArray("b"));
}

// --- Account tests and the profile ------------------------------------------------------------

TEST(Cuentas, VencimientosDeCuentaYDeClave)
{
    const QDate hoy(2024, 1, 10); // serial 45301
    Usuario u;
    // A new Usuario has no expiry date, and that means the account never expires.
    EXPECT_FALSE(CuentaVencida(u, hoy));
    // A moment late on the day before is already expired, while 45301, today's own serial, is
    // still valid: the account works through its last day.
    u.VencimientoCuenta = 45300.9;
    EXPECT_TRUE(CuentaVencida(u, hoy));
    u.VencimientoCuenta = 45301;
    EXPECT_FALSE(CuentaVencida(u, hoy));

    Cabecera c;
    // The password is 45301 - 45200 = 101 days old. The default Cabecera sets no limit, so it is
    // not expired; with a limit of 100 it is, and with 101 it is not, so the age must exceed the
    // limit.
    u.FechaClave = 45200;
    EXPECT_FALSE(ClaveVencida(c, u, hoy));
    c.DiasVencimiento = 100;
    EXPECT_TRUE(ClaveVencida(c, u, hoy));
    c.DiasVencimiento = 101;
    EXPECT_FALSE(ClaveVencida(c, u, hoy));
    c.DiasVencimiento = 100;
    u.NuncaVence = true;
    EXPECT_FALSE(ClaveVencida(c, u, hoy));
    u.NuncaVence = false;
    // Back at a limit of 100, the age alone would expire it, but a user who must change his
    // password anyway is not reported as expired too.
    u.DebeCambiar = true;
    EXPECT_FALSE(ClaveVencida(c, u, hoy));
}

TEST(Perfil, PosicionesDelPerfil)
{
    Usuario u;
    u.Nombre = QStringLiteral("JUAN");
    u.Nivel = QStringLiteral("4");
    u.Vendedor = QStringLiteral("V1");
    u.Perfil = QStringLiteral("MARIA");
    u.ExportaGrillas = QStringLiteral("N");
    u.ListadosPantalla = QStringLiteral("S");
    u.ListadosImpresora = QStringLiteral("N");
    u.ExportaListados = QStringLiteral("S");
    u.Email = QStringLiteral("juan@x.com");
    // Fixed widths without separators: 8 + 1 + 8 + 3 + 8 + 4 + 30 = 62. Readers take fields by
    // position, so short values such as "V1" must be padded or everything after them would shift.
    const QString p = ArmoPerfil(u);
    EXPECT_EQ(p.size(), 62);
    EXPECT_EQ(p.mid(0, 8), QStringLiteral("JUAN    "));
    EXPECT_EQ(p.mid(8, 1), QStringLiteral("4"));
    EXPECT_EQ(p.mid(9, 8), QStringLiteral("00000000"));
    EXPECT_EQ(p.mid(17, 3), QStringLiteral("V1 "));
    EXPECT_EQ(p.mid(20, 8), QStringLiteral("MARIA   "));
    // The last two differ from the order on disk, where the printer comes before the export. The
    // values N, S, N, S set above, in disk order, therefore read NSSN here.
    EXPECT_EQ(p.mid(28, 4), QStringLiteral("NSSN")); // grids, screen, export, printer
    EXPECT_EQ(p.mid(32).trimmed(), QStringLiteral("juan@x.com"));
    // The profile used without access control has the same positions, with blanks for seller and
    // profile and the four permissions granted, but it ends before the e-mail.
    EXPECT_EQ(QString(kPerfilSinControl),
              QStringLiteral("SUPER   9") + QStringLiteral("00000000           SSSS"));
}

} // namespace
