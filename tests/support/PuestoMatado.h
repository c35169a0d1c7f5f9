#pragma once

#include "BaseDePrueba.h"
#include "IntegridadDePrueba.h"
#include "RutasDePrueba.h"
#include "SesionesDelServidor.h"

#include <QByteArray>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// A workstation killed in the middle of its work: the neighbour test program `programa`, run on
// the test's database with `etapa` as its last argument, says "RETENIDA" on its first line while
// it holds its transaction at that stage, and is killed there; the server then keeps none of its
// sessions and the database is sound. With stage "0" it runs to the end instead, says `fin` and
// exits normally with 0. Callers wrap it in ASSERT_NO_FATAL_FAILURE and then look at what stays.
inline void CorroPuestoHastaLaEtapa(const QString &programa, MotorDePrueba motor,
                                    const QString &archivoSqlite, const QString &etapa,
                                    const QByteArray &fin)
{
    const bool postgres = motor == MotorDePrueba::Postgres;
    const SesionesDelServidor::Anotadas sesiones(motor);
    QProcess p;
    p.start(
        RutasDePrueba::ProgramaVecino(programa),
        {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"), archivoSqlite, etapa});
    ASSERT_TRUE(p.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
    const QByteArray dicho = p.readLine().trimmed();
    if (etapa == QLatin1String("0")) {
        // It may have ended while its line was awaited.
        ASSERT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
        ASSERT_EQ(dicho, fin) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        return;
    }
    ASSERT_EQ(dicho, QByteArray("RETENIDA")) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(sesiones.Mato(p));
    ASSERT_TRUE(BaseIntegra(motor));
}

// Lets the started workstation `p` run until it has written `lineas` lines on its output (it
// writes one before each document it takes up) or `espera` ms have passed, and kills it if it
// still runs; true when it was killed. Counting its lines puts the kill inside the run however
// fast the machine is; the time bound also kills a run that waits on something. With `lineas`
// 0 it runs to its end, which must be a good one.
inline bool MatoTrasLineas(QProcess &p, int lineas, int espera = 900000)
{
    const bool hastaElFin = lineas <= 0;
    int vistas = 0;
    // Past the time bound it is killed as well: the wait's answer does not matter.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            vistas += int(p.readAllStandardOutput().count('\n'));
            return (!hastaElFin && vistas >= lineas) || p.state() == QProcess::NotRunning;
        },
        hastaElFin ? 900000 : espera));
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_FALSE(hastaElFin) << "the run meant to end did not end";
        return true;
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return false;
}
