#pragma once

#include "ArchivoUsuarios.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "DatosGenerales.h"
#include "PerfilUsuario.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaEventos.h"

#include <QStringList>

#include <functional>

// The event mails of a test company going to a real SMTP server on this machine while the
// object lives: the events table loaded, the logged-in user with an address of the company's
// mail domain, the SMTP transport installed, and the coded-table rows of the server and of the
// recipient of each event given, written by the fixture's own statement runner.
class AvisosDePrueba final
{
public:
    AvisosDePrueba(const QString &usuario, const QStringList &eventos, const QString &destinatario,
                   const std::function<void(const QString &)> &ejecuto)
    {
        ConstantesInicio::CargoEventos();
        DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
        ArchivoUsuarios::Usuario u;
        u.Nombre = usuario;
        u.Email = usuario.toLower() + QStringLiteral("@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        Correo::instalarTransporte(&m_transporte);
        QString filas = QStringLiteral("('SI1710000000','127.0.0.1:") +
                        QString::number(m_servidor.puerto()) + QStringLiteral("')");
        for (const QString &evento : eventos)
            filas += QStringLiteral(",('SI171") + evento + QStringLiteral("','") + destinatario +
                     QStringLiteral("')");
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ") + filas);
    }
    ~AvisosDePrueba()
    {
        Correo::instalarTransporte(nullptr);
        PerfilUsuario.clear();
        DatosGenerales.DominioEmails.clear();
    }
    AvisosDePrueba(const AvisosDePrueba &) = delete;
    AvisosDePrueba &operator=(const AvisosDePrueba &) = delete;

    bool listo() const { return m_servidor.listo(); }
    QList<QJsonObject> recibidos() const { return m_servidor.recibidos(); }

private:
    ServidorSmtp m_servidor{{}};
    CorreoSmtp::Transporte m_transporte{CorreoSmtp::Opciones{}};
};
