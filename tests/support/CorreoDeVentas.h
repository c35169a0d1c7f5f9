#pragma once

#include "ArchivoUsuarios.h"
#include "Correo.h"
#include "EnvioMailMAPI.h"
#include "PerfilUsuario.h"
#include "ServidorSmtpDePrueba.h"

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

// A company fixture `Base` whose user's mail goes to a local SMTP server that keeps what it
// receives, as InstaloCorreoDeVentas sets it up, for the tests of the copies that go by mail.
template <class Base> class ConCorreoDeVentas : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        InstaloCorreoDeVentas(m_servidor.puerto(),
                              [this](const QString &clave, const QString &funcion) {
                                  this->filaTablas(clave, funcion);
                              });
    }
    void TearDown() override
    {
        QuitoCorreoDeVentas();
        Base::TearDown();
    }

    ServidorSmtp m_servidor{{}};
};
