#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// The main window takes the workstation's one instance: while this lives, the run-time folder
// is one of the test's own, so that another program of the machine that holds it does not
// refuse the test's main window. The folder the run had is put back when it ends: without one,
// the next case of the program would fall back on the user's shared folder, where the test
// programs that run beside it take the same locks.
class PuestoDePrueba final
{
public:
    PuestoDePrueba()
        : m_habia(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), m_antes(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", m_carpeta.path().toLocal8Bit());
    }
    ~PuestoDePrueba()
    {
        if (m_habia)
            qputenv("XDG_RUNTIME_DIR", m_antes);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    PuestoDePrueba(const PuestoDePrueba &) = delete;
    PuestoDePrueba &operator=(const PuestoDePrueba &) = delete;
    bool Valido() const { return m_carpeta.isValid(); }

private:
    QTemporaryDir m_carpeta;
    bool m_habia;
    QByteArray m_antes;
};
