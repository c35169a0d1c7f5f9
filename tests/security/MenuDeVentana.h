#pragma once

#include "MDIMenuPrincipal.h"
#include "Permisos.h"

#include <QTemporaryDir>

#include <memory>

// The main window's own menu, on a workstation of its own (registry and instance lock in a
// temporary folder), for building the option tree from it.
class MenuDeVentana
{
public:
    MenuDeVentana()
    {
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        m_ventana = std::make_unique<MDIMenuPrincipal>();
    }
    ~MenuDeVentana()
    {
        m_ventana.reset();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    MenuDeVentana(const MenuDeVentana &) = delete;
    MenuDeVentana &operator=(const MenuDeVentana &) = delete;

    const MDIMenuPrincipal &ventana() const { return *m_ventana; }
    MenuDeOpciones menu() const { return MenuDe(*m_ventana); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MDIMenuPrincipal> m_ventana;
};
