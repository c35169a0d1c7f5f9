#pragma once

#include "ArchivoUsuarios.h"
#include "Correo.h"
#include "EnvioMailMAPI.h"
#include "PerfilUsuario.h"

#include <QString>

#include <functional>

// The sales user "VENTAS" signed in, with the workstation's mail sent to the test server on this
// machine's port `puerto`; `fila` writes the tables' row that names that server.
inline void InstaloCorreoDeVentas(int puerto,
                                  const std::function<void(const QString &, const QString &)> &fila)
{
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("VENTAS");
    u.Email = QStringLiteral("ventas@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    fila(QStringLiteral("SI1710000000"), QStringLiteral("127.0.0.1:") + QString::number(puerto));
    CorreoUsuario::InstaloCorreo();
}

// Undoes InstaloCorreoDeVentas.
inline void QuitoCorreoDeVentas()
{
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
}
