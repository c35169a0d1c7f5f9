// The pending row of a voucher numbered and not yet posted: who may take it up, what it keeps,
// and what tells that another workstation posted it meanwhile.

#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

class PendienteEnBase : public EmpresaDePrueba
{
protected:
    static ComprobantePendiente::Datos datos(const char *numero, const char *estado)
    {
        return {QStringLiteral("SI001FCA0001"),
                2,
                QString::fromLatin1(numero),
                QStringLiteral("FC"),
                QStringLiteral("A"),
                QString::fromLatin1(estado),
                QStringLiteral("77"),
                QByteArrayLiteral("sesi\xc3\xb3n completa")};
    }
    static QStringList numeros(const QString &origen)
    {
        QStringList n;
        for (const auto &p : ComprobantePendiente::Huerfanos(origen))
            n << p->Leido().numero;
        return n;
    }
};

TEST_P(PendienteEnBase, OnlyARowWhoseOwnerIsGoneIsTakenUpAndOnlyUnderItsOrigin)
{
    const QString titulo = QStringLiteral("Prueba");
    auto vivo = std::make_unique<ComprobantePendiente>(ComprobantePendiente::Recibo);
    ASSERT_TRUE(vivo->Escribo(datos("000100000001", "N"), titulo));
    {
        ComprobantePendiente cerrado(ComprobantePendiente::Recibo);
        ASSERT_TRUE(cerrado.Escribo(datos("000100000002", "I"), titulo));
        ComprobantePendiente otroOrigen(ComprobantePendiente::Stock);
        ASSERT_TRUE(otroOrigen.Escribo(datos("000100000003", "N"), titulo));
    }
    // A row another computer left, its owner gone, is taken up here as well.
    ejecuto(QStringLiteral("UPDATE FACPENDIENTES SET COMPUTADORA = 'OTRA' WHERE NUMERO = "
                           "'000100000003'"));
    EXPECT_EQ(numeros(ComprobantePendiente::Stock), QStringList{QStringLiteral("000100000003")});

    auto tomados = ComprobantePendiente::Huerfanos(ComprobantePendiente::Recibo);
    ASSERT_EQ(tomados.size(), 1u);
    const ComprobantePendiente::Datos &leido = tomados.front()->Leido();
    EXPECT_EQ(leido.numero, QStringLiteral("000100000002"));
    EXPECT_EQ(leido.clave, QStringLiteral("SI001FCA0001"));
    EXPECT_EQ(leido.casilla, 2);
    EXPECT_EQ(leido.estado, QStringLiteral("I"));
    EXPECT_EQ(leido.control, QStringLiteral("77"));
    EXPECT_EQ(leido.sesion, QByteArrayLiteral("sesi\xc3\xb3n completa"));
    // While it is being resumed, no other opening takes it again.
    EXPECT_EQ(numeros(ComprobantePendiente::Recibo), QStringList());

    vivo.reset();
    EXPECT_EQ(numeros(ComprobantePendiente::Recibo), QStringList{QStringLiteral("000100000001")});
}

// What a gone owner may leave where its lock was: nothing, the empty file of a workstation killed
// while it was making it, or a file naming a process number that a running copy of this very
// program now carries. None of them is a live owner: the row is taken up, and only once. A row
// whose owner names a file of the user's, directly or through a link in the lock folder, is left
// alone, and that file is neither locked nor removed.
TEST_P(PendienteEnBase, ARowIsTakenUpWhateverItsGoneOwnerLeftInItsLockFile)
{
    const QByteArray esteProceso =
        QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
        QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
        QSysInfo::bootUniqueId() + '\n';
    enum class Ajeno { No, FueraDeLaCarpeta, Enlace };
    const struct
    {
        const char *caso;
        std::optional<QByteArray> contenido;
        Ajeno ajeno;
    } casos[] = {
        {"sin archivo", std::nullopt, Ajeno::No},
        {"archivo vacío", QByteArray(), Ajeno::No},
        {"número de un proceso vivo del programa", esteProceso, Ajeno::No},
        {"archivo del usuario fuera de la carpeta", std::nullopt, Ajeno::FueraDeLaCarpeta},
        {"enlace a un archivo del usuario", std::nullopt, Ajeno::Enlace},
    };
    QTemporaryDir carpetaDelUsuario;
    ASSERT_TRUE(carpetaDelUsuario.isValid());
    const QString delUsuario = carpetaDelUsuario.filePath(QStringLiteral("preferencias.ini"));
    const QByteArray valioso = QByteArrayLiteral("[General]\nclave=valor\n");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
        {
            ComprobantePendiente ido(ComprobantePendiente::Stock);
            ASSERT_TRUE(ido.Escribo(datos("000400000001", "N"), QStringLiteral("Prueba")));
        }
        const QString duenio = columna(QStringLiteral("SELECT DUENIO FROM FACPENDIENTES")).value(0);
        ASSERT_FALSE(QFileInfo::exists(duenio));
        if (c.contenido) {
            QFile archivo(duenio);
            ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
            ASSERT_EQ(archivo.write(*c.contenido), c.contenido->size());
        }
        if (c.ajeno != Ajeno::No) {
            QFile archivo(delUsuario);
            ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(archivo.write(valioso), valioso.size());
        }
        if (c.ajeno == Ajeno::FueraDeLaCarpeta)
            ejecuto(QStringLiteral("UPDATE FACPENDIENTES SET DUENIO = '") + delUsuario +
                    QStringLiteral("'"));
        if (c.ajeno == Ajeno::Enlace) {
            ASSERT_TRUE(QFile::link(delUsuario, duenio));
        }
        dialogos.olvido();
        auto tomados = ComprobantePendiente::Huerfanos(ComprobantePendiente::Stock);
        if (c.ajeno != Ajeno::No) {
            EXPECT_TRUE(tomados.empty());
            tomados.clear();
            QFile archivo(delUsuario);
            ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
            EXPECT_EQ(archivo.readAll(), valioso);
            EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 1);
            if (c.ajeno == Ajeno::FueraDeLaCarpeta) {
                ASSERT_EQ(dialogos.mostrados().size(), 1);
                EXPECT_TRUE(dialogos.mostrados().front().texto.contains(delUsuario));
            }
            QFile::remove(duenio);
            continue;
        }
        EXPECT_EQ(tomados.size(), 1u);
        if (tomados.size() != 1)
            continue;
        EXPECT_EQ(tomados.front()->Leido().numero, QStringLiteral("000400000001"));
        EXPECT_EQ(numeros(ComprobantePendiente::Stock), QStringList()) << "taken up twice";
    }
}

// The lock file of an owner was removed from under it (a cleaner of the runtime folder): the row
// is still its owner's while it lives, and is taken up, once, when it lets go; the taker
// letting go removes its own lock file.
TEST_P(PendienteEnBase, ALiveOwnerKeepsItsRowEvenWithoutItsLockFile)
{
    ComprobantePendiente primero(ComprobantePendiente::Stock);
    ASSERT_TRUE(primero.Escribo(datos("000500000001", "N"), QStringLiteral("Prueba")));
    const QString duenio = columna(QStringLiteral("SELECT DUENIO FROM FACPENDIENTES")).value(0);
    ASSERT_TRUE(QFile::remove(duenio));
    EXPECT_EQ(numeros(ComprobantePendiente::Stock), QStringList()) << "a live owner's row";

    primero.Suelto();
    auto tomados = ComprobantePendiente::Huerfanos(ComprobantePendiente::Stock);
    ASSERT_EQ(tomados.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(duenio));
    EXPECT_EQ(numeros(ComprobantePendiente::Stock), QStringList()) << "taken up twice";
    tomados.clear();
    EXPECT_FALSE(QFileInfo::exists(duenio));
}

TEST_P(PendienteEnBase, ARowPostedByAnotherWorkstationIsToldAndNeverWrittenTwice)
{
    const QString titulo = QStringLiteral("Prueba");
    ComprobantePendiente mio(ComprobantePendiente::CuentaCorriente);
    ASSERT_TRUE(mio.Escribo(datos("000200000010", "N"), titulo));
    ASSERT_TRUE(mio.Actualizo(datos("000200000010", "I"), titulo));
    EXPECT_EQ(columna(QStringLiteral("SELECT ESTADO FROM FACPENDIENTES")),
              QStringList{QStringLiteral("I")});

    // The row deleted by the workstation that took it up and posted it.
    ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    EXPECT_FALSE(mio.Actualizo(datos("000200000010", "A"), titulo));
    EXPECT_TRUE(mio.PorOtroPuesto());
    EXPECT_FALSE(mio.Tiene());

    ComprobantePendiente otro(ComprobantePendiente::CuentaCorriente);
    ASSERT_TRUE(otro.Escribo(datos("000200000011", "N"), titulo));
    {
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(otro.Borro(titulo));
        EXPECT_FALSE(otro.PorOtroPuesto());
        ASSERT_TRUE(t.commit());
    }
    EXPECT_FALSE(otro.Borro(titulo));
    EXPECT_TRUE(otro.PorOtroPuesto());
}

TEST_P(PendienteEnBase, ARowWrittenInARolledBackTransactionLeavesNothing)
{
    ComprobantePendiente p(ComprobantePendiente::Stock);
    {
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(p.Escribo(datos("000300000001", "N"), QStringLiteral("Prueba")));
    }
    p.Suelto();
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_TRUE(ComprobantePendiente::Huerfanos(ComprobantePendiente::Stock).empty());
}

TMOX_MOTORES_DE_PRUEBA(PendienteEnBase);

} // namespace
