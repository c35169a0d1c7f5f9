#pragma once

#include "ArchivoIni.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "RutasDePrueba.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

// A SOAP web service on 127.0.0.1 for a test (the fixture script servidor_soap.py, in a process
// of its own), over HTTP or HTTPS with a certificate
// made for the test; it answers what the test last gave it and keeps every request received.
class ServidorSoap
{
public:
    ServidorSoap(const QString &carpeta, bool tls) : m_carpeta(carpeta)
    {
        QDir().mkpath(m_carpeta + QStringLiteral("registro"));
        respondo({});
        QStringList args{RutasDePrueba::Fixture(QStringLiteral("servidor_soap.py")),
                         QStringLiteral("--puerto"),
                         m_carpeta + QStringLiteral("puerto"),
                         QStringLiteral("--registro"),
                         m_carpeta + QStringLiteral("registro"),
                         QStringLiteral("--respuesta"),
                         m_carpeta + QStringLiteral("respuesta")};
        if (tls) {
            QProcess openssl;
            openssl.start(
                QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                 m_carpeta + QStringLiteral("clave.pem"), QStringLiteral("-out"),
                 m_carpeta + QStringLiteral("cert.pem"), QStringLiteral("-days"),
                 QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
            openssl.waitForFinished(60000);
            args << QStringLiteral("--certificado") << m_carpeta + QStringLiteral("cert.pem")
                 << QStringLiteral("--clave") << m_carpeta + QStringLiteral("clave.pem");
        }
        m_proceso.start(QStringLiteral("python3"), args);
        QFile puerto(m_carpeta + QStringLiteral("puerto"));
        // The server writes its port once it listens; without it the address stays empty.
        static_cast<void>(QTest::qWaitFor([&] { return puerto.exists(); }, 30000));
        if (puerto.open(QIODevice::ReadOnly))
            m_direccion = (tls ? QStringLiteral("https") : QStringLiteral("http")) +
                          QStringLiteral("://127.0.0.1:") + QString::fromLatin1(puerto.readAll()) +
                          QStringLiteral("/servicio.asmx");
    }
    ~ServidorSoap()
    {
        m_proceso.kill();
        m_proceso.waitForFinished();
    }
    QString direccion() const { return m_direccion; }
    void respondo(const QByteArray &respuesta)
    {
        QFile f(m_carpeta + QStringLiteral("respuesta"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(respuesta);
    }
    // The requests received, each its headers, a blank line and its body.
    QStringList pedidos() const
    {
        QStringList p;
        QDir d(m_carpeta + QStringLiteral("registro"));
        for (const QString &n : d.entryList(QDir::Files, QDir::Name)) {
            QFile f(d.filePath(n));
            f.open(QIODevice::ReadOnly);
            p << QString::fromUtf8(f.readAll());
        }
        return p;
    }

private:
    QString m_carpeta;
    QProcess m_proceso;
    QString m_direccion;
};

// Points the program's client at the service for the company in the folder: the installation's
// wait of two seconds (through TMOX_INSTALACION, which the caller unsets), the folder as the
// open company's, and in its base ini the service's address for each operation named with the
// company number 77.
inline void ApuntoAlServicio(const QString &carpeta, const QString &direccion,
                             const QStringList &operaciones)
{
    const QString instalacion = carpeta + QStringLiteral("instalacion.ini");
    ArchivoIni::grabo(instalacion, QStringLiteral("ServicioWebZUV"),
                      QStringLiteral("EsperaSegundos"), QStringLiteral("2"));
    qputenv("TMOX_INSTALACION", instalacion.toLocal8Bit());
    DirectorioEmpresaActual = carpeta;
    const QString base = carpeta + QStringLiteral("Tmo7Base.ini");
    for (const QString &operacion : operaciones)
        ArchivoIni::grabo(base, QStringLiteral("DATABASE"), operacion, direccion);
    ArchivoIni::grabo(base, QStringLiteral("DATABASE"), QStringLiteral("NROEMPRESA"),
                      QStringLiteral("77"));
}

// Installation GISP for one test: its client's service on the stand-in (over HTTP), the program
// pointed at it for the operations named, and the company's installation code GISP; the code
// and the installation file put back after it.
class InstalacionGisp
{
public:
    InstalacionGisp(const QString &carpeta, const QStringList &operaciones)
        : servidor(carpeta, false), m_nmod(ConexionGestion->NMOD)
    {
        ApuntoAlServicio(carpeta, servidor.direccion(), operaciones);
        ConexionGestion->NMOD = DatosGenerales.NMOD = QStringLiteral("GISP");
    }
    ~InstalacionGisp()
    {
        qunsetenv("TMOX_INSTALACION");
        if (ConexionGestion)
            ConexionGestion->NMOD = m_nmod;
    }
    InstalacionGisp(const InstalacionGisp &) = delete;
    InstalacionGisp &operator=(const InstalacionGisp &) = delete;

    ServidorSoap servidor;

private:
    QString m_nmod;
};

// The service's answers to a reception, press by press, as the receptions' confirmations meet
// them: what the validation and the send answer (empty: accepted), whether the first press
// leaves the reception held under its number (else stopped, the number given back), the
// message shown, and the numbers both presses ask for.
struct RespuestaGisp
{
    const char *nombre;
    QByteArray validacion, envio;
    bool retenida;
    const char *mensaje;
    int numeros;
};
inline const RespuestaGisp kRespuestasGisp[] = {
    {"validacion rehusada", "Deposito <inexistente>", {}, true, "Deposito <inexistente>", 1},
    {"numero rehusado", "E0001: remito repetido", {}, false, "E0001: remito repetido", 2},
    {"envio rehusado", {}, "Marca desconocida", true, "Marca desconocida", 1},
};
