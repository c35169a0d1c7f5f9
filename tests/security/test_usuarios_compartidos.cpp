// Two workstations writing the users file at the same moment: each change is made on the file
// as the other left it, under the file's lock, and nobody is locked out.

#include "ArchivoCompartido.h"
#include "ArchivoUsuarios.h"
#include "DialogosDePrueba.h"
#include "RutasDePrueba.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using ArchivoUsuarios::Cabecera;
using ArchivoUsuarios::Usuario;

// Starts the neighbouring program cambiador_de_usuarios as real processes that work on a users
// file in a temporary folder, then reads the file back from the test's own process. Each helper
// prints one line when it has reached its starting point, and goes on once the test creates the
// signal file. The order is therefore fixed: remove the signal, start the helpers, read their
// lines, create the signal, wait for the exits. The message recorder is shared by the whole
// fixture, so a test that expects a message has to clear it before checking for silence again.
class UsuariosCompartidos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        carpeta = dir.path() + QLatin1Char('/');
        senal = dir.filePath(QStringLiteral("adelante"));
    }
    QProcess *cambiador(const QStringList &args)
    {
        auto *p = new QProcess;
        procesos.emplace_back(p);
        // Only the error channel goes to the test's own output; standard output stays readable
        // here, since the ready lines arrive through it.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(RutasDePrueba::ProgramaVecino(QStringLiteral("cambiador_de_usuarios")), args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    Usuario buscado(const QList<Usuario> &lista, const QString &nombre)
    {
        for (const Usuario &u : lista)
            if (u.Nombre == nombre)
                return u;
        // A missing name fails the test but still returns an empty user, so the caller's next
        // checks run on a valid object.
        ADD_FAILURE() << nombre.toStdString() << " no está";
        return {};
    }

    QTemporaryDir dir;
    QString carpeta;
    QString senal;
    DialogosDePrueba dialogos;
    // Owns the helpers, so the raw pointers handed out last as long as the fixture. Being declared
    // last, it is destroyed first: a helper still running is killed before the temporary folder is
    // removed.
    std::vector<std::unique_ptr<QProcess>> procesos;
};

TEST_F(UsuariosCompartidos, UnaInhabilitacionYUnCambioDeClaveALaVezSeGuardanAmbos)
{
    Cabecera cabecera;
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("1111"), {});
    Usuario ana;
    ana.Nombre = QStringLiteral("ANA");
    ana.Clave = ArchivoUsuarios::NuevaClave(QStringLiteral("11"), {});
    Usuario beto;
    beto.Nombre = QStringLiteral("BETO");
    beto.Clave = ArchivoUsuarios::NuevaClave(QStringLiteral("22"), {});
    const QString anterior = beto.Clave;
    for (int vez = 0; vez < 8; ++vez) {
        // Every round starts again from the same two users, so a change kept from the round before
        // cannot make this one pass.
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, cabecera, {ana, beto}, {}));
        // The signal must be gone before the helpers start, or the one left by the previous round
        // would let them go at once.
        QFile::remove(senal);
        QProcess *inhabilita = cambiador({QStringLiteral("inhabilito"), carpeta, senal,
                                          QStringLiteral("2"), QStringLiteral("ANA")});
        // The new password differs in each round, from 100 in the first to 107 in the last.
        QProcess *cambia = cambiador({QStringLiteral("cambio"), carpeta, senal, QStringLiteral("3"),
                                      QStringLiteral("BETO"), QString::number(100 + vez)});
        // Both are ready once the new password is hashed; then they are let go together.
        for (QProcess *p : {inhabilita, cambia}) {
            ASSERT_TRUE(p->waitForReadyRead(60000)) << vez;
            ASSERT_EQ(p->readLine().trimmed(), QByteArray("listo")) << vez;
        }
        // The file's existence is the signal; nothing is written in it.
        QFile f(senal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        for (QProcess *p : {inhabilita, cambia}) {
            ASSERT_TRUE(p->waitForFinished(60000)) << vez;
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << vez;
            EXPECT_EQ(p->exitCode(), 0) << vez;
        }
        Cabecera leida;
        QList<Usuario> lista;
        ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, leida, lista, {})) << vez;
        // A helper that saved over a copy read before the other's change would lose either this
        // flag or BETO's new password.
        EXPECT_TRUE(buscado(lista, QStringLiteral("ANA")).Inhabilitado) << vez;
        const Usuario b = buscado(lista, QStringLiteral("BETO"));
        EXPECT_FALSE(ArchivoUsuarios::FaltaClave(b.Clave)) << vez;
        // The replaced password, as stored, must head the history.
        EXPECT_EQ(b.Historial[0], anterior) << vez;
        EXPECT_TRUE(ArchivoUsuarios::VerificoClave(carpeta, QStringLiteral("BETO"),
                                                   QString::number(100 + vez)))
            << vez;
        EXPECT_TRUE(ArchivoUsuarios::VerificoClave(carpeta, QStringLiteral("ADMIN"),
                                                   QStringLiteral("1111")));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        // EXPECT failures do not end the test, so the loop stops itself at the first round that
        // fails.
        if (HasFailure())
            return;
    }
}

TEST_F(UsuariosCompartidos, ElCerrojoSeEsperaYAlVencerseSeAvisa)
{
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, {}, {}, {}));
    QFile::remove(senal);
    QProcess *retiene = cambiador({QStringLiteral("retengo"), carpeta, senal});
    ASSERT_TRUE(retiene->waitForReadyRead(30000));
    ASSERT_EQ(retiene->readLine().trimmed(), QByteArray("tomado"));

    // A short wait gives up with the message, titled as asked.
    {
        const ArchivoCompartido::Cerrojo corto(ArchivoUsuarios::Ruta(carpeta),
                                               QStringLiteral("Login"), 100);
        EXPECT_FALSE(corto.Tomado());
    }
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("otra estación")));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Login"));

    // A read waits for the other workstation to finish, which it does once told to.
    dialogos.olvido();
    // Created before the read below, because that read blocks this process and could not give the
    // signal afterwards.
    QFile adelante(senal);
    ASSERT_TRUE(adelante.open(QIODevice::WriteOnly));
    adelante.close();
    Cabecera cabecera;
    QList<Usuario> lista;
    EXPECT_TRUE(ArchivoUsuarios::Leo(carpeta, cabecera, lista, {}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    ASSERT_TRUE(retiene->waitForFinished(30000));
    EXPECT_EQ(retiene->exitCode(), 0);

    // Taken again by the same program while held, it is the same lock.
    const ArchivoCompartido::Cerrojo uno(ArchivoUsuarios::Ruta(carpeta), {}, 100);
    const ArchivoCompartido::Cerrojo otro(ArchivoUsuarios::Ruta(carpeta), {}, 100);
    EXPECT_TRUE(uno.Tomado());
    EXPECT_TRUE(otro.Tomado());
    EXPECT_TRUE(ArchivoUsuarios::Leo(carpeta, cabecera, lista, {}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

} // namespace
