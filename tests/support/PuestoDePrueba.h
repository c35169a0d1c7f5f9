#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// The main window takes the workstation's one instance: while this lives, the run-time folder
// is one of the test's own, so that another program of the machine that holds it does not
// refuse the test's main window.
class PuestoDePrueba final
{
public:
    PuestoDePrueba() { qputenv("XDG_RUNTIME_DIR", m_carpeta.path().toLocal8Bit()); }
    ~PuestoDePrueba() { qunsetenv("XDG_RUNTIME_DIR"); }
    PuestoDePrueba(const PuestoDePrueba &) = delete;
    PuestoDePrueba &operator=(const PuestoDePrueba &) = delete;
    bool Valido() const { return m_carpeta.isValid(); }

private:
    QTemporaryDir m_carpeta;
};
