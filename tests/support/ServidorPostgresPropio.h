#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of a test's own, for the cases that stop it under a workstation as a power
// cut stops it: its data in a temporary folder, on a free port of 127.0.0.1, its user "tmox"
// trusted there, with the database "tmox_pruebas". The servers that other tests share (the
// development one and the one scripts/test starts) are never touched. Run as root, the server's
// programs run as the postgres user, who owns the folder.
class ServidorPostgresPropio final
{
public:
    ServidorPostgresPropio();
    // Stopped at once, whatever state it is in; its folder goes with it.
    ~ServidorPostgresPropio();
    ServidorPostgresPropio(const ServidorPostgresPropio &) = delete;
    ServidorPostgresPropio &operator=(const ServidorPostgresPropio &) = delete;

    // False, with why in motivo(), when the server could not be made or started.
    bool listo() const { return m_listo; }
    QString motivo() const { return m_motivo; }
    // Whether it runs now (it was not stopped since it last started).
    bool arrancado() const { return m_arrancado; }

    // The connection to it as TMOX_TEST_PG names a server.
    QString conexion() const;

    // Stopped as a power cut stops it: every session cut at once, nothing written out, no client
    // told (immediate mode). True once it is down.
    bool Caigo();
    // Started again on its port, after the recovery a stop in immediate mode leaves it to do.
    bool Arranco();

private:
    // Runs one of the server's programs (as the postgres user when run as root); false with
    // what it said in m_motivo when it fails.
    bool corro(const QString &programa, const QStringList &argumentos, int esperaMs = 120000);

    QTemporaryDir m_carpeta;
    QString m_binarios;
    QString m_datos;
    int m_puerto = 0;
    bool m_listo = false;
    bool m_arrancado = false;
    QString m_motivo;
};

// While it lives, the test databases made in this process (TMOX_TEST_PG) and the programs the
// test starts reach the server given (none: no server at all, so that a case whose server did
// not start reaches no other); the variables as they were come back when it goes.
class EnElServidorPropio final
{
public:
    explicit EnElServidorPropio(const ServidorPostgresPropio *servidor);
    ~EnElServidorPropio();
    EnElServidorPropio(const EnElServidorPropio &) = delete;
    EnElServidorPropio &operator=(const EnElServidorPropio &) = delete;

private:
    struct Variable
    {
        const char *nombre;
        bool tenia;
        QByteArray valor;
    };
    Variable m_variables[3];
};
