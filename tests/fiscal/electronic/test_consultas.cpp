// The queries of the services against the double, on both engines, and the conversion of the
// export service's parameter lists into rows.

#include "AFIPWSConsultas.h"
#include "AFIPWSTransporte.h"
#include "ClsCtacliWSFE.h"
#include "EmpresaAfip.h"
#include "clsWSFEXXmlToRecordset.h"

#include <QJsonArray>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Calls the AFIPWS queries against the double and checks the value handed back, the dialogs shown
// and the XML sent. The usual path is to plant an answer, often with consulta(), run the query,
// collect the dialogs with textos() and look at the last request the double received. The tests
// after the fixture's need neither database nor double: clsWSFEXXmlToRecordset turns XML text into
// rows, and filas() flattens them into strings to compare.
class Consultas : public EmpresaAfip
{
protected:
    // Reads and empties the recorded dialogs, so a second call returns only what appeared since
    // the first. Each entry is "title: text".
    QStringList textos()
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.titulo + QStringLiteral(": ") + m.texto;
        dialogos.olvido();
        return t;
    }
    // The result is a fragment and not a whole document: it may hold several sibling elements, as
    // the answer with an FEXEvents block does.
    void consulta(const char *operacion, const QString &resultado)
    {
        servidor->ordeno({{"consultas", QJsonObject{{QLatin1String(operacion), resultado}}}});
    }
};

TEST_P(Consultas, ElEstadoDeLosServiciosPideLosTresOk)
{
    // Upper and lower case do not matter in "ok", but one service that answers otherwise makes the
    // whole check fail.
    const struct
    {
        QJsonArray respuesta;
        bool bien;
    } casos[] = {{{"ok", "OK", "Ok"}, true}, {{"OK", "ERROR", "OK"}, false}};
    for (const auto &c : casos) {
        servidor->ordeno({{"dummy", c.respuesta}});
        EXPECT_EQ(AFIPWS::ConsultoEstadoServicio(true), c.bien);
        const QString esperado = QStringLiteral("FEDummy: Respuesta del Web Service:\n\nApp Server "
                                                "= %1\nDB Server = %2\nAuth Server = %3")
                                     .arg(c.respuesta[0].toString(), c.respuesta[1].toString(),
                                          c.respuesta[2].toString());
        EXPECT_EQ(textos(), QStringList{esperado});
        // The false asks for no dialog. One shown here in the first case would turn up in the
        // second case's textos() and break its comparison.
        EXPECT_EQ(AFIPWS::ConsultoEstadoServicioExportacion(false), c.bien);
    }
    // No ticket is needed to ask.
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 0);
}

TEST_P(Consultas, LosNumerosYLaCotizacionSeLeenComoLosEscribeElServicio)
{
    // The service writes plain numbers, and the query pads them to the eight digits of a voucher
    // number: 125 becomes 00000125.
    consulta("FERecuperaLastCMPRequest", QStringLiteral("<cbte_nro>125</cbte_nro>"));
    QString numero;
    ASSERT_TRUE(
        AFIPWS::UltimoComprobante(QStringLiteral("0002"), QStringLiteral("01"), true, numero));
    EXPECT_EQ(numero, QStringLiteral("00000125"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("FERecuperaLastCMPRequest: Ultimo Numero de "
                                                   "Comprobante = 00000125")});
    EXPECT_TRUE(servidor->pedidosA(QStringLiteral("/wsfe/"))
                    .last()
                    .contains(QStringLiteral("<PtoVta>0002</PtoVta>")));

    // With number 0 the date comes back as the service wrote it, 20110101. The next answer has
    // number 7, and its date 20110315 is turned into 15/03/2011.
    consulta("FEXGetLast_CMP", QStringLiteral("<FEXResult_LastCMP><Cbte_nro>0</Cbte_nro>"
                                              "<Cbte_fecha>20110101</Cbte_fecha>"
                                              "</FEXResult_LastCMP>"));
    QString fecha;
    ASSERT_TRUE(AFIPWS::UltimoComprobanteExportacion(QStringLiteral("0003"), QStringLiteral("19"),
                                                     false, numero, fecha));
    EXPECT_EQ(numero, QStringLiteral("00000000"));
    EXPECT_EQ(fecha, QStringLiteral("20110101"));
    consulta("FEXGetLast_CMP", QStringLiteral("<FEXResult_LastCMP><Cbte_nro>7</Cbte_nro>"
                                              "<Cbte_fecha>20110315</Cbte_fecha>"
                                              "</FEXResult_LastCMP><FEXEvents><EventCode>3"
                                              "</EventCode><EventMsg>Hola</EventMsg></FEXEvents>"));
    ASSERT_TRUE(AFIPWS::UltimoComprobanteExportacion(QStringLiteral("0003"), QStringLiteral("19"),
                                                     false, numero, fecha));
    EXPECT_EQ(fecha, QStringLiteral("15/03/2011"));
    // Both export queries ran with false, yet the event is shown: a message from the service does
    // not depend on that flag. The first answer had no event and so adds no entry.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Mensaje de la AFIP: Código de Evento: "
                                                   "3\n\nMensaje: Hola")});

    // A default-constructed QLocale is a copy of the current default, kept to put it back.
    // Argentine Spanish writes decimals with a comma, so reading the service's 4.1234 by the
    // default locale would go wrong.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    consulta("FEXGetPARAM_Ctz", QStringLiteral("<FEXResultGet><Mon_ctz>4.1234</Mon_ctz>"
                                               "<Mon_fecha>20110520</Mon_fecha></FEXResultGet>"));
    QString respuesta;
    ASSERT_TRUE(AFIPWS::ConsultoCotizacion(QStringLiteral(" DOL "), true, respuesta));
    QLocale::setDefault(antes);
    EXPECT_DOUBLE_EQ(AFIPWS::CotizacionDe(respuesta), 4.1234);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("FEXGetPARAM_Ctz: Cotización = 4.1234\nFecha "
                                                   "= 20/05/2011")});
    // The code was passed as " DOL " and must travel without the blanks.
    EXPECT_TRUE(servidor->pedidosA(QStringLiteral("/wsfex/"))
                    .last()
                    .contains(QStringLiteral("<Mon_id>DOL</Mon_id>")));
}

TEST_P(Consultas, CadaConsultaLlevaSusElementosDondeLosLeeElServicio)
{
    // Answers for the five operations are planted at once, so the loop below only has to run each
    // query and inspect its request.
    servidor->ordeno(
        {{"consultas",
          QJsonObject{{"FEXGetLast_CMP", "<FEXResult_LastCMP><Cbte_nro>1</Cbte_nro>"
                                         "</FEXResult_LastCMP>"},
                      {"FEXCheck_Permiso", "<FEXResultGet><Status>OK</Status></FEXResultGet>"},
                      {"FEXGetPARAM_Ctz", "<FEXResultGet><Mon_ctz>1</Mon_ctz></FEXResultGet>"},
                      {"FEXGetCMP", "<FEXResultGet/>"},
                      {"FERecuperaLastCMPRequest", "<cbte_nro>1</cbte_nro>"}}}});
    // The lambdas capture these by reference as places for the results. Their contents are not
    // compared; this test is about the requests.
    QString a, b;
    // The point of sale shows the idea: the last-number query must carry 0003 at Auth/Pto_venta,
    // and a Pto_venta directly under the operation is an error. For the permit and the currency it
    // is the other way round, outside Auth.
    const struct
    {
        const char *servicio;
        std::function<bool()> consulta;
        QStringList camino; // from the operation element
        const char *valor;
        QStringList ausente; // where the value must not be
    } casos[] = {
        {"/wsfex/",
         [&] {
             return AFIPWS::UltimoComprobanteExportacion(QStringLiteral("0003"),
                                                         QStringLiteral("19"), false, a, b);
         },
         {"Auth", "Pto_venta"},
         "0003",
         {"Pto_venta"}},
        {"/wsfex/",
         [&] {
             // Passed with blanks around it; the request must carry "P1".
             return AFIPWS::VerificoPermisoEmbarque(QStringLiteral(" P1 "), QStringLiteral("203"),
                                                    false, a);
         },
         {"ID_Permiso"},
         "P1",
         {"Auth", "ID_Permiso"}},
        {"/wsfex/",
         [&] { return AFIPWS::ConsultoCotizacion(QStringLiteral("DOL"), false, a); },
         {"Mon_id"},
         "DOL",
         {"Auth", "Mon_id"}},
        {"/wsfex/",
         [&] {
             // The twelve digits are branch and number together, and Cbte_nro takes the last
             // eight: 00000125.
             return AFIPWS::ConsultoComprobanteExportacion(QStringLiteral("19"),
                                                           QStringLiteral("000300000125"), a);
         },
         {"Cmp", "Cbte_nro"},
         "00000125",
         {"Auth", "Cmp"}},
        {"/wsfe/",
         [&] {
             return AFIPWS::UltimoComprobante(QStringLiteral("0002"), QStringLiteral("01"), false,
                                              a);
         },
         {"argTCMP", "PtoVta"},
         "0002",
         {"argAuth", "argTCMP"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.camino.join(QLatin1Char('/')).toStdString());
        // On failure the dialogs collected by textos() are printed, since they hold the reason the
        // query gave.
        EXPECT_TRUE(c.consulta()) << textos().join(QLatin1Char('|')).toStdString();
        QDomDocument d;
        QString error;
        ASSERT_TRUE(AFIPWS::Leo(servidor->pedidosA(QLatin1String(c.servicio)).last(), d, error));
        // The operation is the first element inside Body, whatever its name, so the same lookup
        // serves all the cases.
        const QDomElement op =
            AFIPWS::Elemento(d, {QStringLiteral("Envelope"), QStringLiteral("Body")}, {})
                .firstChildElement();
        EXPECT_EQ(AFIPWS::Texto(op, c.camino), QLatin1String(c.valor));
        // Elemento() gives a null element when the path does not exist, which is what is wanted
        // here.
        EXPECT_TRUE(AFIPWS::Elemento(op, c.ausente).isNull());
    }
}

TEST_P(Consultas, UnErrorDelServicioSeMuestraConSuCodigo)
{
    consulta("FEUltNroRequest", QStringLiteral("<RError><percode>12</percode><perrmsg>Malo"
                                               "</perrmsg></RError>"));
    // Starts at -1 so that the 0 expected below proves the query sets it even when it fails.
    qint64 id = -1;
    EXPECT_FALSE(AFIPWS::UltimoIdLote(true, id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("FEUltNroRequest: Codigo de Error = "
                                                   "12\n\nDescripción del Error = Malo")});
    // Makes the export service answer with something that is not XML. This failure has no code
    // from the service and is reported as number -1; only the start of the message is compared.
    servidor->ordeno({{"wsfex", "noxml"}});
    QString estado;
    EXPECT_FALSE(
        AFIPWS::VerificoPermisoEmbarque(QStringLiteral("P1"), QStringLiteral("203"), true, estado));
    const QStringList vistos = textos();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith(QStringLiteral("Error FEXCheck_Permiso: Error Nº: -1")));
}

TEST_P(Consultas, LaRespuestaGuardadaSePideAlServicioDeFacturasConElMismoIdentificador)
{
    // An export voucher's row is asked for at the invoices' endpoint, as any other.
    ClsCtacliWSFE r;
    // Letter E and code 19 mark an export voucher, yet the single request must arrive at the
    // invoice service's address.
    r.Letra = QStringLiteral("E");
    r.NroReal = QStringLiteral("000200000125");
    r.CodigoAFIP = QStringLiteral("19");
    QString respuesta;
    // The service knows no such request: its error is shown, and its answer handed back.
    EXPECT_FALSE(AFIPWS::ConsultoComprobanteEmitido(r, 315, respuesta));
    const QStringList pedidos = servidor->pedidosA(QStringLiteral("/wsfe/service.asmx"));
    ASSERT_EQ(pedidos.size(), 1);
    // Branch 0002 and row 315 give 2 x kAnchoFilaPedido + 315 = 20000000315. The branch stays in
    // the leading digits, so equal row numbers of two branches do not meet.
    EXPECT_TRUE(pedidos[0].contains(QStringLiteral("<id>20000000315</id>")));
    // Although the call returned false, the text of the answer is filled in, so the caller can
    // still show it.
    EXPECT_TRUE(respuesta.contains(QStringLiteral("No existe un pedido")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Consultar Comprobante en la AFIP: Codigo de Error = 10\n\n"
                            "Descripción del Error = No existe un pedido con ese identificador")});
}

TEST_P(Consultas, LaValidezDeUnComprobante)
{
    ClsCtacliWSFE r;
    r.Cuit = QStringLiteral("30-71234567-1");
    r.NroReal = QStringLiteral("000200000125");
    r.CodigoAFIP = QStringLiteral("01");
    r.Cai = QStringLiteral("61123456789012");
    r.TOTALML = 1210.5;
    r.FECEMISION = QDate(2011, 5, 20);
    // The query returns true for both results: it says that the service answered, and whether the
    // voucher is valid is told only by the message.
    for (const auto &[resultado, mensaje] :
         {std::pair{"1", "Consultar/Validar el Comprobante: !!! Comprobante Válido !!!"},
          std::pair{"0", "Consultar/Validar el Comprobante:                       !!! "
                         "Comprobante NO Válido !!!"}}) {
        consulta("FEConsultaCAERequest",
                 QStringLiteral("<Resultado>%1</Resultado>").arg(QLatin1String(resultado)));
        EXPECT_TRUE(AFIPWS::ValidoComprobante(r));
        const QStringList vistos = textos();
        ASSERT_EQ(vistos.size(), 1);
        // Only the start is compared, as the message may go on after the verdict.
        EXPECT_TRUE(vistos[0].startsWith(QString::fromUtf8(mensaje))) << vistos[0].toStdString();
    }
    // How the last request writes its values: the amount with a point and no padding (1210.5), the
    // number as the last eight digits of NroReal, and the date as yyyymmdd.
    const QString pedido = servidor->pedidosA(QStringLiteral("/wsfe/")).last();
    EXPECT_TRUE(pedido.contains(QStringLiteral("<imp_total>1210.5</imp_total>")));
    EXPECT_TRUE(pedido.contains(QStringLiteral("<cbt_nro>00000125</cbt_nro>")));
    EXPECT_TRUE(pedido.contains(QStringLiteral("<fecha_cbte>20110520</fecha_cbte>")));
}

TMOX_MOTORES_DE_PRUEBA(Consultas);

// The rows of a converted answer, "code|description|from|to" (dates as yyyymmdd, "-" null).
QStringList filas(Recordset rst)
{
    QStringList f;
    // An empty recordset is at Eof from the start and gives an empty list, which the case without
    // known groups expects.
    for (rst.MoveFirst(); !rst.Eof(); rst.MoveNext()) {
        // Null is tested before converting, because an invalid date would format as empty text;
        // "-" keeps a true null apart from that.
        const auto fecha = [&](const char *c) {
            const QVariant v = rst.Fields(QLatin1String(c));
            return v.isNull() ? QStringLiteral("-")
                              : v.toDate().toString(QStringLiteral("yyyyMMdd"));
        };
        f << rst.Texto(QStringLiteral("Codigo")) + QLatin1Char('|') +
                 rst.Texto(QStringLiteral("Descripcion")) + QLatin1Char('|') + fecha("Desde") +
                 QLatin1Char('|') + fecha("Hasta");
    }
    return f;
}

TEST(ParametrosExportacion, CadaListaDaSusFilasOrdenadasPorCodigo)
{
    // One converter serves all the cases, so an error or rows left from one conversion would show
    // in the next.
    clsWSFEXXmlToRecordset c;
    const struct
    {
        const char *nombre;
        const char *xml;
        // Expected rows are in text order of the code, not in the order of the XML: PES, DOL, 012
        // come out as 012, DOL, PES. Codes are padded by kind, 7 to "07" for a unit and 3 to
        // "0003" for a point of sale, which is why "0012" comes before "07".
        QStringList filas;
    } casos[] = {
        {"monedas",
         "<r><ClsFEXResponse_Mon><Mon_Id>PES</Mon_Id><Mon_Ds>Pesos</Mon_Ds><Mon_vig_desde>"
         "20090403</Mon_vig_desde><Mon_vig_hasta>NULL</Mon_vig_hasta></ClsFEXResponse_Mon>"
         "<ClsFEXResponse_Mon><Mon_Id>DOL</Mon_Id><Mon_Ds>Dólar</Mon_Ds><Mon_vig_desde>20090403"
         "</Mon_vig_desde><Mon_vig_hasta>20301231</Mon_vig_hasta></ClsFEXResponse_Mon>"
         "<ClsFEXResponse_Mon><Mon_Id>012</Mon_Id><Mon_Ds>Real</Mon_Ds><Mon_vig_desde>2009-04-03"
         "</Mon_vig_desde></ClsFEXResponse_Mon></r>",
         {"012|Real|-|-", "DOL|Dólar|20090403|20301231", "PES|Pesos|20090403|-"}},
        {"unidades y puntos de venta",
         "<r><ClsFEXResponse_UMed><Umed_Id>7</Umed_Id><Umed_Ds>u</Umed_Ds></ClsFEXResponse_UMed>"
         "<ClsFEXResponse_PtoVenta><Pve_Nro>3</Pve_Nro><Pve_Bloqueado>N</Pve_Bloqueado>"
         "<Pve_FchBaja>20110101</Pve_FchBaja></ClsFEXResponse_PtoVenta><ClsFEXResponse_PtoVenta>"
         "<Pve_Nro>12</Pve_Nro><Pve_Bloqueado>S</Pve_Bloqueado></ClsFEXResponse_PtoVenta></r>",
         {"0003|N|20110101|-", "0012|S|-|-", "07|u|-|-"}},
        {"países y claves",
         "<r><ClsFEXResponse_DST_pais><DST_Codigo>203</DST_Codigo><DST_Ds>Brasil"
         "</DST_Ds></ClsFEXResponse_DST_pais><ClsFEXResponse_DST_cuit>"
         "<DST_CUIT>50000000016</DST_CUIT><DST_Ds>Uruguay</DST_Ds>"
         "</ClsFEXResponse_DST_cuit></r>",
         {"203|Brasil|-|-", "50000000016|Uruguay|-|-"}},
        {"sin grupos conocidos", "<r><Otra><Mon_Id>X</Mon_Id></Otra></r>", {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A date that is absent, the word NULL, or not in yyyymmdd form, such as 2009-04-03,
        // becomes null. For a point of sale, Pve_Bloqueado goes into Descripcion and Pve_FchBaja
        // into Desde.
        EXPECT_EQ(filas(c.XmlToRecordset(QString::fromUtf8(caso.xml))), caso.filas);
        EXPECT_EQ(c.ErrorNumber(), 0);
    }
    // The br is never closed, so this is no well-formed XML: the result has no rows, and the error
    // gives the line and quotes the source text.
    EXPECT_TRUE(
        filas(c.XmlToRecordset(QStringLiteral("<html><body><p>no<br></body></html>"))).isEmpty());
    EXPECT_NE(c.ErrorNumber(), 0);
    EXPECT_TRUE(c.ErrorDescription().contains(QStringLiteral("Linea: 1")))
        << c.ErrorDescription().toStdString();
    EXPECT_TRUE(c.ErrorDescription().contains(QStringLiteral("Texto Fuente: <html>")));
    // A readable answer with nothing in it is no error, and it must clear the number left by the
    // failure before it.
    c.XmlToRecordset(QStringLiteral("<r/>"));
    EXPECT_EQ(c.ErrorNumber(), 0);
}

} // namespace
