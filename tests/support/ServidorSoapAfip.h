#pragma once

#include "AFIPWSTicket.h"
#include "ArchivoIni.h"
#include "DatosGenerales.h"
#include "RutasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// The tax authority's services for a test (servidor_soap.py --afip, a process of its own, over
// HTTPS on 127.0.0.1). A certificate authority made for the test run issues the double's
// certificate (for 127.0.0.1) and the firm's (PKCS#12 with a password, and PEM); the program
// trusts it only through the installation's authority-file setting. The double answers by the
// order the test last gave it and keeps every request and what it counted.
class ServidorAfip
{
public:
    static constexpr const char *kClaveFirma = "clave-de-la-firma";
    static constexpr const char *kEspacioWsfe = "http://wsfe.prueba/";
    static constexpr const char *kEspacioWsfex = "http://wsfex.prueba/";
    static constexpr int kTicketVencido = 1000;

    // The authority and certificates, made once for the run.
    struct Certificados
    {
        QString autoridad; // ca.pem
        QString servidor;  // srv.pem, srv.key
        QString claveServidor;
        QString firmaP12;     // the firm's certificate and key, PKCS#12 under kClaveFirma
        QString firmaPem;     // the same, certificate and unencrypted key in one PEM file
        QString ajenaP12;     // a certificate of another authority
        QString otraFirmaP12; // another firm's, of the same authority
        QString vencidaP12;   // the firm's authority, valid only in January 2020
    };
    static const Certificados &certificados()
    {
        static QTemporaryDir carpeta;
        static const Certificados c = [] {
            const QString d = carpeta.path() + QLatin1Char('/');
            const auto corro = [](const QStringList &args) {
                QProcess p;
                p.start(QStringLiteral("openssl"), args);
                p.waitForFinished(60000);
            };
            const auto autoridad = [&](const QString &nombre, const QString &cn) {
                corro({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                       d + nombre + ".key", "-out", d + nombre + ".pem", "-days", "2", "-subj",
                       "/CN=" + cn, "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                       "keyUsage=critical,keyCertSign,cRLSign"});
            };
            const auto emito = [&](const QString &ca, const QString &nombre, const QString &cn,
                                   const QString &ext) {
                corro({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", d + nombre + ".key",
                       "-out", d + nombre + ".csr", "-subj", "/CN=" + cn});
                QFile e(d + nombre + ".ext");
                e.open(QIODevice::WriteOnly);
                e.write(ext.toUtf8());
                e.close();
                corro({"x509", "-req", "-in", d + nombre + ".csr", "-CA", d + ca + ".pem", "-CAkey",
                       d + ca + ".key", "-CAcreateserial", "-out", d + nombre + ".pem", "-days",
                       "2", "-extfile", d + nombre + ".ext"});
            };
            const auto p12 = [&](const QString &nombre) {
                corro({"pkcs12", "-export", "-in", d + nombre + ".pem", "-inkey",
                       d + nombre + ".key", "-out", d + nombre + ".p12", "-passout",
                       QStringLiteral("pass:") + QLatin1String(kClaveFirma)});
            };
            autoridad(QStringLiteral("ca"), QStringLiteral("Autoridad de prueba"));
            autoridad(QStringLiteral("ajena"), QStringLiteral("Otra autoridad"));
            emito(QStringLiteral("ca"), QStringLiteral("srv"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n"));
            emito(QStringLiteral("ca"), QStringLiteral("firma"),
                  QStringLiteral("Firma de prueba SERIALNUMBER 30712345671"),
                  QStringLiteral("keyUsage=digitalSignature\n"));
            emito(QStringLiteral("ca"), QStringLiteral("otra"), QStringLiteral("Otra firma"),
                  QStringLiteral("keyUsage=digitalSignature\n"));
            emito(QStringLiteral("ajena"), QStringLiteral("intrusa"), QStringLiteral("Intrusa"),
                  QStringLiteral("keyUsage=digitalSignature\n"));
            // An expired one, through the authority's own issuing with dates given.
            corro({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "vencida.key", "-out",
                   d + "vencida.csr", "-subj", "/CN=Firma vencida"});
            QFile indice(d + "index.txt");
            indice.open(QIODevice::WriteOnly);
            indice.close();
            QFile serie(d + "serial");
            serie.open(QIODevice::WriteOnly);
            serie.write("1000\n");
            serie.close();
            QFile cnf(d + "ca.cnf");
            cnf.open(QIODevice::WriteOnly);
            cnf.write(QStringLiteral("[ca]\ndefault_ca=d\n[d]\ndatabase=%1index.txt\n"
                                     "new_certs_dir=%1\nserial=%1serial\npolicy=p\n"
                                     "default_md=sha256\nunique_subject=no\n[p]\n"
                                     "commonName=supplied\n")
                          .arg(d)
                          .toUtf8());
            cnf.close();
            corro({"ca", "-batch", "-config", d + "ca.cnf", "-cert", d + "ca.pem", "-keyfile",
                   d + "ca.key", "-in", d + "vencida.csr", "-out", d + "vencida.pem", "-startdate",
                   "20200101000000Z", "-enddate", "20200102000000Z", "-notext"});
            p12(QStringLiteral("vencida"));
            p12(QStringLiteral("firma"));
            p12(QStringLiteral("otra"));
            p12(QStringLiteral("intrusa"));
            QFile pem(d + QStringLiteral("firma-completa.pem"));
            pem.open(QIODevice::WriteOnly);
            for (const char *parte : {"firma.pem", "firma.key"}) {
                QFile f(d + QLatin1String(parte));
                f.open(QIODevice::ReadOnly);
                pem.write(f.readAll());
            }
            return Certificados{d + "ca.pem",
                                d + "srv.pem",
                                d + "srv.key",
                                d + "firma.p12",
                                d + "firma-completa.pem",
                                d + "intrusa.p12",
                                d + "otra.p12",
                                d + "vencida.p12"};
        }();
        return c;
    }

    // A double of its own, or (`estado` given) one sharing the state another left.
    explicit ServidorAfip(const QString &carpeta) : m_carpeta(carpeta)
    {
        QDir().mkpath(m_carpeta + QStringLiteral("afip"));
        ordeno({});
        const Certificados &c = certificados();
        m_proceso.start(QStringLiteral("python3"),
                        {RutasDePrueba::Fixture(QStringLiteral("servidor_soap.py")),
                         "--afip",
                         "--puerto",
                         m_carpeta + "afip/puerto",
                         "--estado",
                         m_carpeta + "afip",
                         "--orden",
                         m_carpeta + "afip/orden.json",
                         "--ca",
                         c.autoridad,
                         "--certificado",
                         c.servidor,
                         "--clave",
                         c.claveServidor,
                         "--ns-wsfe",
                         kEspacioWsfe,
                         "--ns-wsfex",
                         kEspacioWsfex,
                         "--ticket-vencido",
                         QString::number(kTicketVencido)});
        QFile puerto(m_carpeta + QStringLiteral("afip/puerto"));
        static_cast<void>(QTest::qWaitFor([&] { return puerto.exists(); }, 30000));
        if (puerto.open(QIODevice::ReadOnly))
            m_direccion =
                QStringLiteral("https://127.0.0.1:") + QString::fromLatin1(puerto.readAll());
    }
    ~ServidorAfip()
    {
        m_proceso.kill();
        m_proceso.waitForFinished();
    }
    QString direccion() const { return m_direccion; }

    // What the double answers from now on (see servidor_soap.py).
    void ordeno(const QJsonObject &orden)
    {
        QFile f(m_carpeta + QStringLiteral("afip/orden.json.tmp"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(orden).toJson());
        f.close();
        QFile::remove(m_carpeta + QStringLiteral("afip/orden.json"));
        QFile::rename(f.fileName(), m_carpeta + QStringLiteral("afip/orden.json"));
    }

    // The requests received, each "POST path", its headers, a blank line and its body.
    QStringList pedidos() const
    {
        QStringList p;
        QDir d(m_carpeta + QStringLiteral("afip/pedidos"));
        for (const QString &n : d.entryList(QDir::Files, QDir::Name)) {
            QFile f(d.filePath(n));
            f.open(QIODevice::ReadOnly);
            p << QString::fromUtf8(f.readAll());
        }
        return p;
    }
    // The bodies of the requests whose path holds the text.
    QStringList pedidosA(const QString &camino) const
    {
        QStringList p;
        for (const QString &x : pedidos())
            if (x.section(QLatin1Char('\n'), 0, 0).contains(camino))
                p << x.section(QStringLiteral("\n\n"), 1);
        return p;
    }
    // How many logins and authorisations it gave.
    int cuenta(const QString &que) const
    {
        QFile f(m_carpeta + QStringLiteral("afip/cuentas.json"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return QJsonDocument::fromJson(f.readAll()).object().value(que).toInt();
    }
    // The ticket request the login verified last, as signed.
    QByteArray ultimoPedidoTicket() const
    {
        QFile f(m_carpeta + QStringLiteral("afip/ultimo_pedido_ticket.xml"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // The installation's settings that point the program at this double and trust its
    // authority alone, in the file named by TMOX_INSTALACION; the time-out leaves room for a
    // loaded machine, and the tests of a silent service give their own.
    void apunto(int esperaSegundos = 30) const
    {
        const QString ini = m_carpeta + QStringLiteral("instalacion.ini");
        const auto pongo = [&](const QString &clave, const QString &valor) {
            ArchivoIni::grabo(ini, QStringLiteral("ServiciosAFIP"), clave, valor);
        };
        for (const char *s : {"LoginCms", "Wsfe", "Wsfex"})
            for (const char *m : {"Homologacion", "Produccion"})
                pongo(QLatin1String(s) + QLatin1String(m), m_direccion);
        pongo(QStringLiteral("ArchivoCA"), certificados().autoridad);
        pongo(QStringLiteral("EspacioWsfe"), QLatin1String(kEspacioWsfe));
        pongo(QStringLiteral("EspacioWsfex"), QLatin1String(kEspacioWsfex));
        pongo(QStringLiteral("EsperaSegundos"), QString::number(esperaSegundos));
        qputenv("TMOX_INSTALACION", ini.toLocal8Bit());
    }

    // The company's settings that ask this double in its test mode with the firm's certificate:
    // the firm's tax number, no clock shift, goods vouchers; any ticket held forgotten.
    static void firmoEnLaEmpresa()
    {
        DatosGenerales.Cuit = QStringLiteral("30-71234567-1");
        DatosGenerales.WSModo = QStringLiteral("T");
        DatosGenerales.WSCambioHorario = 0;
        DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
        DatosGenerales.WSCertificado = certificados().firmaP12;
        DatosGenerales.WSCertificadoPassword = QLatin1String(kClaveFirma);
        AFIPWS::DescartoTicket();
    }

private:
    QString m_carpeta;
    QProcess m_proceso;
    QString m_direccion;
};
