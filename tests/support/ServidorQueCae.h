#pragma once

#include "BaseDePrueba.h"
#include "ServidorPostgresPropio.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// The database under a workstation dies in the middle of its work, as a power cut leaves it. On
// PostgreSQL the server is one of the case's own, stopped in immediate mode and started again; on
// SQLite the workstation's writes are cut by a layer between SQLite and the file system that the
// case loads into it (CorteDeEscrituras.cpp): what it writes after a sync that reached the disk
// never does, but for half of its first write, and it is killed at its next sync.
//
// Put it first among a fixture's bases: for a case on PostgreSQL it makes the server and points
// the case's database (and the programs the case starts) at it before the company is made; the
// server goes when the case ends, after its database.
class ServidorQueCae
{
protected:
    ServidorQueCae();
    ~ServidorQueCae();

    // The case's server; none on SQLite, or when it could not be started (the case has then
    // failed with why).
    ServidorPostgresPropio *Servidor() const;

    // Runs the neighbour test program `programa` with `argumentos` (it writes a line before each
    // document it takes up) while the database dies under it. On PostgreSQL the server stops once
    // the workstation has written `punto` lines, and the workstation must end by itself within a
    // minute, with the fatal end's code and having told that the connection with the database was
    // lost, no warning of the database library left behind; the server then starts again and the
    // case's connections that were open are opened anew. On SQLite the workstation's writes are
    // cut after its `punto`-th sync. True when the database died under it; false when it ended
    // first, as it must then, with 0. Callers wrap it in ASSERT_NO_FATAL_FAILURE.
    bool CaigoBajoElPuesto(const QString &programa, const QStringList &argumentos, int punto);

    // Rounds of the workstation (as CaigoBajoElPuesto runs it) over a database that dies under it,
    // `caidas` at most, while `faltan` (the documents still to take up, read as each round ends,
    // where the caller checks what it left) leaves a few: on PostgreSQL the server stops after a
    // line of the first half of them, so that the run is still at work however long the stop
    // takes; on SQLite the writes are cut after a sync of the `sincronizaciones` that each
    // document still to do waits for. After each round the database is sound. Then one more
    // start, the database whole, which takes up what the last death left pending and goes on to
    // the end. The database must have died under it at least once.
    void CaigoVariasVeces(const QString &programa, const QStringList &argumentos,
                          const std::function<int()> &faltan, int sincronizaciones = 1,
                          int caidas = 8);

    // The engine's name as the neighbour programs take it ("sqlite" or "postgres").
    static QString Motor();

private:
    void corroYCaigo(const QString &programa, const QStringList &argumentos, int punto,
                     bool &caida);

    std::unique_ptr<ServidorPostgresPropio> m_servidor;
    std::optional<EnElServidorPropio> m_en;
};
