// The requests the program sends to the tax authority's services, as the HTTPS double receives
// them, held against excerpts of the services' published descriptions (tests/fixtures/
// esquemas_afip, checked with xmllint) on both engines: the login and its signed ticket request,
// the domestic and export authorisations and the queries, each with the SOAP action its
// description names, amounts at the decimals the service takes and the values' line breaks once.

#include "AFIPWSAutorizacion.h"
#include "AFIPWSConsultas.h"
#include "ClsCtacliWSFE.h"
#include "EmpresaAfip.h"
#include "RutasDePrueba.h"

#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// The namespaces the services publish, in place of the double's, which the installation's
// settings give.
const QString kPublicadoWsfe = QStringLiteral("http://ar.gov.afip.dif.facturaelectronica/");
const QString kPublicadoWsfex = QStringLiteral("http://ar.gov.afip.dif.fex/");

class MensajesServicios : public EmpresaAfip
{
protected:
    // What xmllint says of the text against the schema; empty when it is valid.
    static QString invalido(const QByteArray &texto, const QString &esquema)
    {
        QTemporaryFile archivo;
        if (!archivo.open())
            return QStringLiteral("no se pudo escribir el archivo");
        archivo.write(texto);
        archivo.close();
        QProcess xmllint;
        xmllint.setProcessChannelMode(QProcess::MergedChannels);
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                       QStringLiteral("--schema"),
                       RutasDePrueba::Fixture(QStringLiteral("esquemas_afip/") + esquema),
                       archivo.fileName()});
        if (!xmllint.waitForFinished(60000))
            return QStringLiteral("xmllint no está instalado o no terminó: ") +
                   xmllint.errorString();
        const QString salida = QString::fromUtf8(xmllint.readAll());
        return xmllint.exitCode() == 0 ? QString() : salida;
    }
    QStringList textos()
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.titulo + QStringLiteral(": ") + m.texto;
        dialogos.olvido();
        return t;
    }
};

TEST_P(MensajesServicios, CadaPedidoCumpleLaDescripcionPublicadaYLlevaSuAccion)
{
    // Amounts left with three decimals by the caller, quantities and prices with more than the
    // export service takes, texts with line breaks of both kinds.
    ClsCtacliWSFE r;
    r.CODIGO = QStringLiteral("FC");
    r.CodigoAFIP = QStringLiteral("01");
    r.CodigoCUIT = QStringLiteral("80");
    r.NroReal = QStringLiteral("000200000125");
    r.Cuit = QStringLiteral("20-12345678-6");
    r.FECEMISION = QDate::currentDate();
    r.FECVENC = QDate::currentDate();
    r.GRAVT1ML = 1000.004;
    r.IVAT1ML = 210.001;
    r.TOTALML = 1210.005;
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r)) << textos().join(QLatin1Char('|')).toStdString();

    ClsCtacliWSFE e = r;
    e.Letra = QStringLiteral("E");
    e.CodigoAFIP = QStringLiteral("19");
    e.NroReal = QStringLiteral("000300000007");
    e.TIPOEXPORTACION = QStringLiteral("1");
    e.CODPAIS = QStringLiteral("203");
    e.MONEDAEXPORTACION = QStringLiteral("DOL");
    e.Cotizacion = 1234.5678915;
    e.IDIOMACOMP = QStringLiteral("I");
    e.setRazonSocial(QStringLiteral("Cliente & Cía."));
    e.setComentario(QStringLiteral("primera línea\r\nsegunda línea\ntercera"));
    e.setITCODIGO(0, QStringLiteral("A1"));
    e.setITDESCRIPCION(0, QStringLiteral("un artículo\r\nen dos líneas"));
    e.setITPRESENTACION(0, QStringLiteral("7"));
    e.setITCANTIDAD(0, 1.0 / 3);
    e.setITPRECIO(0, 10.12345678901);
    e.setITIMPORTE(0, 3.374485);
    e.TOTALML = 3.374485;
    ASSERT_TRUE(AFIPWS::SolicitoCAEExportacion(e)) << textos().join(QLatin1Char('|')).toStdString();

    servidor->ordeno(
        {{"consultas", QJsonObject{{"FERecuperaLastCMPRequest", "<cbte_nro>125</cbte_nro>"},
                                   {"FEConsultaCAERequest", "<Resultado>1</Resultado>"}}}});
    QString numero;
    ASSERT_TRUE(
        AFIPWS::UltimoComprobante(QStringLiteral("0002"), QStringLiteral("01"), false, numero));
    r.Cai = QStringLiteral("61123456789012");
    ASSERT_TRUE(AFIPWS::ValidoComprobante(r));
    ASSERT_TRUE(AFIPWS::ConsultoEstadoServicio(false));
    textos();

    int login = 0, wsfe = 0, wsfex = 0;
    for (const QString &pedido : servidor->pedidos()) {
        const QString linea = pedido.section(QLatin1Char('\n'), 0, 0);
        const QString cabeceras = pedido.section(QStringLiteral("\n\n"), 0, 0);
        const QByteArray cuerpo = pedido.section(QStringLiteral("\n\n"), 1).toUtf8();
        SCOPED_TRACE(linea.toStdString());
        QString accion;
        for (const QString &c : cabeceras.split(QLatin1Char('\n')))
            if (c.startsWith(QLatin1String("SOAPAction: ")))
                accion = c.mid(12);
        // The operation, named by the body's first element there.
        const qsizetype inicio = cuerpo.indexOf("<soap:Body>");
        ASSERT_GE(inicio, 0);
        QByteArray operacion = cuerpo.mid(cuerpo.indexOf('<', inicio + 11) + 1);
        operacion.truncate(operacion.indexOf(' '));
        QByteArray publicado = cuerpo;
        if (linea.contains(QLatin1String("/ws/services/LoginCms"))) {
            ++login;
            // Its description names no action: an empty one, as the stack it runs on asks.
            EXPECT_EQ(accion, QStringLiteral("\"\""));
        } else if (linea.contains(QLatin1String("/wsfex/"))) {
            ++wsfex;
            EXPECT_EQ(accion, QLatin1String(ServidorAfip::kEspacioWsfex) + operacion);
            publicado.replace(ServidorAfip::kEspacioWsfex, kPublicadoWsfex.toUtf8());
        } else {
            ++wsfe;
            EXPECT_EQ(accion, QLatin1String(ServidorAfip::kEspacioWsfe) + operacion);
            publicado.replace(ServidorAfip::kEspacioWsfe, kPublicadoWsfe.toUtf8());
        }
        EXPECT_EQ(invalido(publicado, QStringLiteral("sobre.xsd")), QString());
        // Every line ends in one CR LF, a value's own line breaks included.
        EXPECT_FALSE(cuerpo.contains("\r\r")) << operacion.toStdString();
        EXPECT_EQ(cuerpo.count('\n'), cuerpo.count("\r\n")) << operacion.toStdString();
    }
    EXPECT_EQ(login, 2); // one ticket for each service
    EXPECT_EQ(wsfe, 4);
    EXPECT_EQ(wsfex, 1);
    const QString exportacion = servidor->pedidosA(QStringLiteral("/wsfex/")).last();
    EXPECT_TRUE(exportacion.contains(QStringLiteral("<Pro_qty>0.333333</Pro_qty>")));
    EXPECT_TRUE(exportacion.contains(QStringLiteral("<Pro_precio_uni>10.123457</Pro_precio_uni>")));
    EXPECT_TRUE(exportacion.contains(QStringLiteral("<Pro_total_item>3.37</Pro_total_item>")));
    EXPECT_TRUE(exportacion.contains(QStringLiteral("<Moneda_ctz>1234.567892</Moneda_ctz>")));
    EXPECT_TRUE(servidor->pedidosA(QStringLiteral("/wsfe/"))
                    .first()
                    .contains(QStringLiteral("<imp_total>1210.01</imp_total>")));

    // The ticket request the login verified: its times with their zone, and the instant now
    // between them, whatever the zone this process runs in.
    const QByteArray ticket = servidor->ultimoPedidoTicket();
    EXPECT_EQ(invalido(ticket, QStringLiteral("ticket.xsd")), QString());
    const auto hora = [&](const char *elemento) {
        const QString t = QString::fromUtf8(ticket);
        const QString abre = QStringLiteral("<%1>").arg(QLatin1String(elemento));
        const qsizetype i = t.indexOf(abre) + abre.size();
        return QDateTime::fromString(t.mid(i, t.indexOf(QLatin1Char('<'), i) - i), Qt::ISODate);
    };
    const QDateTime ahora = QDateTime::currentDateTimeUtc();
    EXPECT_LE(hora("generationTime"), ahora);
    EXPECT_GT(hora("expirationTime"), ahora);
    EXPECT_LE(hora("generationTime").secsTo(ahora), 600);
}

TMOX_MOTORES_DE_PRUEBA(MensajesServicios);

} // namespace
