// The request record and the messages written from it, without a service: the login request
// byte for byte, the times of the login's answer, the amounts as the services read them, and
// the elements of the domestic and export envelopes for the cases that change them.

#include "AFIPWSAutorizacion.h"
#include "AFIPWSTicket.h"
#include "AFIPWSTransporte.h"
#include "ClsCtacliWSFE.h"
#include "DatosGenerales.h"

#include <QDomDocument>
#include <QTimeZone>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

using AFIPWS::Texto;

TEST(PedidoCae, UnPedidoLimpioTieneLosValoresDeInicio)
{
    ClsCtacliWSFE r;
    // Fields are moved away from their starting values first, so the checks below prove that
    // Limpiar restores them and not merely that the constructor set them.
    r.Letra = QStringLiteral("B");
    r.setRazonSocial(QStringLiteral("x"));
    r.setITCODIGO(7, QStringLiteral("A1"));
    r.TOTALML = 5;
    r.Limpiar();
    EXPECT_EQ(r.Letra, QStringLiteral("A"));
    EXPECT_EQ(r.CodigoCUIT, QStringLiteral("80"));
    EXPECT_EQ(r.IMPUESTO, QStringLiteral("RI"));
    EXPECT_EQ(r.IMPUESTOAFIP, QStringLiteral("01"));
    EXPECT_EQ(r.Resultado, QStringLiteral("R"));
    EXPECT_EQ(r.Motivo, QStringLiteral("00"));
    EXPECT_EQ(r.Reproceso, QStringLiteral("N"));
    EXPECT_EQ(r.MONEDAEXPORTACION, QStringLiteral("DOL"));
    EXPECT_EQ(r.INCOTERMS, QStringLiteral("FOB"));
    EXPECT_EQ(r.IDIOMACOMP, QStringLiteral("E"));
    EXPECT_EQ(r.TIPOEXPORTACION, QStringLiteral("1"));
    EXPECT_EQ(r.CODPAIS, QStringLiteral("200"));
    EXPECT_EQ(r.PAISENT, QStringLiteral("200"));
    EXPECT_EQ(r.FISCAL, QStringLiteral("E"));
    // The record keeps its 500 item slots after cleaning; only their contents go.
    EXPECT_EQ(r.ITCount(), 500);
    EXPECT_TRUE(r.RazonSocial().isEmpty());
    EXPECT_TRUE(r.ITCODIGO(7).isEmpty());
    EXPECT_EQ(r.TOTALML, 0);
    // A cleaned date is null, not today, so a caller has to set it before writing a request.
    EXPECT_FALSE(r.FECEMISION.isValid());
}

TEST(PedidoCae, LosTextosMarcadosSeLeenEscapadosYSeGuardanComoVinieron)
{
    ClsCtacliWSFE r;
    // The name holds all five characters that XML reserves. RazonSocial gives it escaped and
    // RazonSocialTexto as it was set.
    const QString nombre = QStringLiteral("A&B <\"Cía\"> 'Sur'");
    r.setRazonSocial(nombre);
    EXPECT_EQ(r.RazonSocial(), QStringLiteral("A&amp;B &lt;&quot;Cía&quot;&gt; &apos;Sur&apos;"));
    EXPECT_EQ(r.RazonSocialTexto(), nombre);
    // Unmarked texts keep the characters.
    r.DESPACHO = QStringLiteral("P&<1>");
    r.setITPRESENTACION(0, QStringLiteral("a&b"));
    EXPECT_EQ(r.DESPACHO, QStringLiteral("P&<1>"));
    EXPECT_EQ(r.ITPRESENTACION(0), QStringLiteral("a&b"));
    // A getter's text set back is escaped once more.
    r.setITDESCRIPCION(0, QStringLiteral("a&b"));
    // The stored a&b is read as a&amp;b, stored in that form, and its & is escaped again on the
    // next read. Copying such a field from one record to another through this getter therefore
    // changes the text.
    r.setITDESCRIPCION(0, r.ITDESCRIPCION(0));
    EXPECT_EQ(r.ITDESCRIPCION(0), QStringLiteral("a&amp;amp;b"));
    // An index out of range is ignored, never a crash.
    r.setITCODIGO(501, QStringLiteral("x"));
    // Both indexes fall outside the 500 slots. The write does nothing, and reading out of range
    // gives an empty text.
    r.setITCODIGO(-1, QStringLiteral("x"));
    EXPECT_TRUE(r.ITCODIGO(501).isEmpty());
}

TEST(PedidoTicket, ElPedidoSeEscribeByteAByte)
{
    // The hour setting is on purpose not zero. It must leave the request alone: with the clock at
    // 10:00, one hour more is 11:00, and five minutes to either side give 10:55 and 11:05, with no
    // further shift.
    DatosGenerales.WSCambioHorario = 1;
    AFIPWS::InstaloReloj([] {
        return QDateTime(QDate(2011, 5, 20), QTime(10, 0, 0), Qt::OffsetFromUTC, -3 * 3600);
    });
    const QDateTime b = AFIPWS::Ahora().addSecs(3600);
    const QString t =
        AFIPWS::TextoPedidoTicket(315, b.addSecs(-300), b.addSecs(300), QStringLiteral(" wsfe "));
    // The fixed clock and the setting are global, so both are put back before anything else runs.
    AFIPWS::InstaloReloj({});
    DatosGenerales.WSCambioHorario = 0;
    // The whole text is compared, so indentation counts too. Lines are separated by CR LF with
    // none after the last, and the blanks around the service name are gone.
    EXPECT_EQ(t.toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<loginTicketRequest version=\"1.0\">\r\n"
              "   <header>\r\n"
              "       <uniqueId>315</uniqueId>\r\n"
              "       <generationTime>2011-05-20T10:55:00-03:00</generationTime>\r\n"
              "       <expirationTime>2011-05-20T11:05:00-03:00</expirationTime>\r\n"
              "   </header>\r\n"
              "   <service>wsfe</service>\r\n"
              "</loginTicketRequest>");
}

TEST(PedidoTicket, LasHorasDelPedidoSonLasDelServicioEnCualquierZona)
{
    // One instant, 13:00 UTC, as workstations of three zones read it: the request says 10:00
    // at -03:00 in each.
    const QDateTime instante(QDate(2011, 5, 20), QTime(13, 0, 0), Qt::UTC);
    // The four values read 13:00, 22:00, 10:00 and 15:00 on their own clocks but are the same
    // moment. Writing the local time of any but the third would give a wrong hour beside the fixed
    // -03:00.
    for (const QDateTime &t :
         {instante, instante.toOffsetFromUtc(9 * 3600), instante.toOffsetFromUtc(-3 * 3600),
          instante.toTimeZone(QTimeZone("Europe/Madrid"))}) {
        SCOPED_TRACE(t.toString(Qt::ISODate).toStdString());
        const QString pedido =
            AFIPWS::TextoPedidoTicket(1, t, t.addSecs(600), QStringLiteral("wsfe"));
        EXPECT_TRUE(pedido.contains(
            QStringLiteral("<generationTime>2011-05-20T10:00:00-03:00</generationTime>")))
            << pedido.toStdString();
        EXPECT_TRUE(pedido.contains(
            QStringLiteral("<expirationTime>2011-05-20T10:10:00-03:00</expirationTime>")));
    }
}

TEST(PedidoTicket, LasHorasDeLaRespuestaDejanFraccionYZona)
{
    // The written hour is taken as it stands: the fraction and the zone are cut off, not
    // converted, and the second argument is then added in hours. So 09:55:01 stays with 0 and
    // becomes 11:55:01 with 2.
    EXPECT_EQ(AFIPWS::LeoHoraTicket(QStringLiteral("2011-05-20T09:55:01.482-03:00"), 0),
              QDateTime(QDate(2011, 5, 20), QTime(9, 55, 1)));
    EXPECT_EQ(AFIPWS::LeoHoraTicket(QStringLiteral("2011-05-20T09:55:01.482-03:00"), 2),
              QDateTime(QDate(2011, 5, 20), QTime(11, 55, 1)));
    // The added hour carries into the date: 23:30 on the 20th becomes 00:30 on the 21st.
    EXPECT_EQ(AFIPWS::LeoHoraTicket(QStringLiteral("2011-05-20T23:30:00-03:00"), 1),
              QDateTime(QDate(2011, 5, 21), QTime(0, 30, 0)));
    // An empty text, a word, a month 13 and an hour 25 all give an invalid time instead of one
    // moved to the nearest valid value.
    for (const char *malo : {"", "ayer", "2011-13-20T09:55:01", "2011-05-20T25:00:00"})
        EXPECT_FALSE(AFIPWS::LeoHoraTicket(QString::fromLatin1(malo), 0).isValid()) << malo;
}

TEST(PedidoCae, LosImportesSeEscribenComoLosLeeElServicio)
{
    // Amounts are rounded to two decimals with halves away from zero, then written without
    // trailing zeros and without a negative zero. A double holds 1.005 and 2.675 slightly below
    // the half, so rounding the stored value directly would give 1 and 2.67; the service has to
    // get 1.01 and 2.68.
    const struct
    {
        double valor;
        const char *texto;
    } casos[] = {{1210, "1210"},
                 {173.55, "173.55"},
                 {0, "0"},
                 {-0.0, "0"},
                 {13.5, "13.5"},
                 {1234567.891, "1234567.89"},
                 {-21.1, "-21.1"},
                 {0.1 + 0.2, "0.3"},
                 {1.005, "1.01"},
                 {2.675, "2.68"},
                 {-2.675, "-2.68"},
                 {0.004, "0"},
                 {1210.4999999, "1210.5"}};
    for (const auto &c : casos)
        EXPECT_EQ(AFIPWS::Importe(c.valor), QLatin1String(c.texto)) << c.texto;
    // Quantities, unit prices and the exchange rate, at the six decimals the export service
    // takes, by the same rule.
    EXPECT_EQ(AFIPWS::Importe(1.0 / 3, AFIPWS::kDecimalesCantidadPrecio),
              QStringLiteral("0.333333"));
    // The seventh decimal is a 5, so the sixth goes up from 8 to 9.
    EXPECT_EQ(AFIPWS::Importe(12.3456785, AFIPWS::kDecimalesCantidadPrecio),
              QStringLiteral("12.345679"));
    // Six is a maximum: a shorter value is not filled with zeros.
    EXPECT_EQ(AFIPWS::Importe(5.2, AFIPWS::kDecimalesCantidadPrecio), QStringLiteral("5.2"));
    // A document always comes out with 11 digits. Dashes are dropped, a short number is filled
    // with zeros on the left, and of a long one the last 11 stay, so 9930712345671 loses its
    // leading 99.
    EXPECT_EQ(AFIPWS::Documento11(QStringLiteral("30-71234567-1")), QStringLiteral("30712345671"));
    EXPECT_EQ(AFIPWS::Documento11(QStringLiteral("1234567")), QStringLiteral("00001234567"));
    EXPECT_EQ(AFIPWS::Documento11(QStringLiteral("9930712345671")), QStringLiteral("30712345671"));
}

// Each point of sale and log row give their own identifier: written one after the other, 0001
// with row 315 and 0013 with row 15 both gave 1315. None is one the narrower form could give
// (at most 2147483647), so a request never meets an answer kept for an older one.
TEST(PedidoCae, CadaPuntoDeVentaYFilaDanSuPropioIdentificador)
{
    // The first four digits of the number are the point of sale, which is multiplied by ten
    // thousand million before the row is added: 2 gives 20000000000, and row 315 makes it
    // 20000000315.
    EXPECT_EQ(AFIPWS::IdentificadorPedido(QStringLiteral("000200000125"), 315), 20000000315);
    EXPECT_NE(AFIPWS::IdentificadorPedido(QStringLiteral("000100000001"), 315),
              AFIPWS::IdentificadorPedido(QStringLiteral("001300000001"), 15));
    // The largest 32 bit row has ten digits and still fits below the point of sale, so no row can
    // spill over into it.
    EXPECT_EQ(AFIPWS::IdentificadorPedido(QStringLiteral("999900000001"), 2147483647),
              99992147483647);
    // The smallest identifier, point of sale 1 with row 1, is 10000000001, already above the old
    // range.
    EXPECT_GT(AFIPWS::IdentificadorPedido(QStringLiteral("000100000001"), 1), 2147483647);
    // A point of sale that is not a number gives no identifier at all.
    EXPECT_FALSE(AFIPWS::IdentificadorPedido(QStringLiteral("00A100000001"), 1));
}

// The envelope's operation element, parsed back.
QDomElement operacion(const QString &sobre, const QString &nombre)
{
    QDomDocument d;
    QString error;
    // This is an EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. After a failure the caller gets whatever the lookup finds,
    // normally a null element.
    EXPECT_TRUE(AFIPWS::Leo(sobre, d, error)) << error.toStdString();
    // Any name that does not begin with FEX is looked up in the domestic service's namespace,
    // which includes the made-up operation of the transport test further down.
    const AFIPWS::Servicio servicio =
        nombre.startsWith(QLatin1String("FEX")) ? AFIPWS::Servicio::Wsfex : AFIPWS::Servicio::Wsfe;
    return AFIPWS::Elemento(d, {QStringLiteral("Envelope"), QStringLiteral("Body"), nombre},
                            AFIPWS::EspacioNombres(servicio));
}

// SetUp leaves a small valid request in r and the settings the envelope depends on. A test changes
// only the fields it is about, and TearDown clears the settings because they are global.
class SobresCae : public testing::Test
{
protected:
    void SetUp() override
    {
        DatosGenerales.Cuit = QStringLiteral("30-71234567-1");
        DatosGenerales.DecimalImporte = 2;
        // With N the service period is the issue day, which is the starting point for the tests of
        // the period.
        DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
        r.CodigoAFIP = QStringLiteral("01");
        r.NroReal = QStringLiteral("000200000125");
        r.Cuit = QStringLiteral("20-12345678-6");
        r.FECEMISION = QDate(2011, 4, 15);
        r.FECVENC = QDate(2011, 5, 15);
    }
    void TearDown() override { DatosGenerales = {}; }
    // The envelope is written and parsed again on each call, so a change made to r or to the
    // settings shows in the next call but not in an element fetched earlier.
    QDomElement detalle()
    {
        return AFIPWS::Elemento(
            operacion(
                AFIPWS::SobreSolicitudCAE(r, 2315, QStringLiteral("TK"), QStringLiteral("SG")),
                QStringLiteral("FEAutRequest")),
            {QStringLiteral("Fer"), QStringLiteral("Fedr"), QStringLiteral("FEDetalleRequest")});
    }
    ClsCtacliWSFE r;
};

TEST_F(SobresCae, ElSobreDomesticoLlevaLosImportesYElPeriodo)
{
    r.GRAVT1ML = 1000;
    r.IVAT1ML = 210;
    r.TOTALML = 1210;
    // The token is passed with blanks around it, and the envelope has to carry it without them.
    const QString sobre =
        AFIPWS::SobreSolicitudCAE(r, 2315, QStringLiteral(" TK "), QStringLiteral("SG"));
    EXPECT_TRUE(sobre.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n")));
    // The pattern finds a line feed with anything but a carriage return before it, so no match
    // means that the lines end in CR LF.
    EXPECT_FALSE(sobre.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    const QDomElement op = operacion(sobre, QStringLiteral("FEAutRequest"));
    ASSERT_FALSE(op.isNull());
    // The namespace is written out here instead of being taken from EspacioNombres, which
    // operacion already uses; otherwise a wrong value there would agree with itself.
    EXPECT_EQ(op.namespaceURI(), QString::fromLatin1("http://ar.gov.afip.dif.facturaelectronica/"));
    EXPECT_EQ(Texto(op, {"argAuth", "Token"}), QStringLiteral("TK"));
    EXPECT_EQ(Texto(op, {"argAuth", "cuit"}), QStringLiteral("30712345671"));
    EXPECT_EQ(Texto(op, {"Fer", "Fecr", "id"}), QStringLiteral("2315"));
    EXPECT_EQ(Texto(op, {"Fer", "Fecr", "presta_serv"}), QStringLiteral("0"));
    const QDomElement d = detalle();
    EXPECT_EQ(Texto(d, {"nro_doc"}), QStringLiteral("20123456786"));
    // The twelve digits of NroReal are split into four for the point of sale and eight for the
    // number, both with their zeros. The same number goes in both ends of the range, since one
    // voucher is requested at a time.
    EXPECT_EQ(Texto(d, {"punto_vta"}), QStringLiteral("0002"));
    EXPECT_EQ(Texto(d, {"cbt_desde"}), QStringLiteral("00000125"));
    EXPECT_EQ(Texto(d, {"cbt_hasta"}), QStringLiteral("00000125"));
    EXPECT_EQ(Texto(d, {"imp_total"}), QStringLiteral("1210"));
    EXPECT_EQ(Texto(d, {"imp_neto"}), QStringLiteral("1000"));
    EXPECT_EQ(Texto(d, {"impto_liq"}), QStringLiteral("210"));
    // This is what the total has beyond the net and the taxes: 1210 - 1000 - 210 leaves 0.
    EXPECT_EQ(Texto(d, {"imp_tot_conc"}), QStringLiteral("0"));
    EXPECT_EQ(Texto(d, {"impto_liq_rni"}), QStringLiteral("0"));
    EXPECT_EQ(Texto(d, {"fecha_cbte"}), QStringLiteral("20110415"));
    EXPECT_EQ(Texto(d, {"fecha_serv_desde"}), QStringLiteral("20110415"));
    EXPECT_EQ(Texto(d, {"fecha_venc_pago"}), QStringLiteral("20110515"));
}

TEST_F(SobresCae, ElIvaNoInscriptoSumaLaPercepcionEnLaCondicion07)
{
    r.IMPUESTOAFIP = QStringLiteral("07");
    r.GRAVT1ML = 100;
    r.IVAT1ML = 21;
    r.IVANOIT1ML = 10.5;
    r.PERCIVAML = 3;
    r.TOTALML = 150;
    // Under condition 07 the perception joins the tax: 10.5 + 3 = 13.5. The remainder is worked
    // out after that, 150 - 100 - 21 - 13.5 = 15.5, so the 3 is not counted twice.
    EXPECT_EQ(Texto(detalle(), {"impto_liq_rni"}), QStringLiteral("13.5"));
    EXPECT_EQ(Texto(detalle(), {"imp_tot_conc"}), QStringLiteral("15.5"));
    r.IMPUESTOAFIP = QStringLiteral("01");
    // Under any other condition tried here the perception stays out and only the 10.5 is sent.
    EXPECT_EQ(Texto(detalle(), {"impto_liq_rni"}), QStringLiteral("10.5"));
}

TEST_F(SobresCae, ElPeriodoDeServiciosSigueLaFormaDeLiquidar)
{
    // All rows use an issue date of 15 April. Form M gives that whole month and V the month
    // before, whatever the services setting says. With an empty form the setting decides, N for
    // the issue day and S for the whole month, and the unknown form X with S also gives the month.
    const struct
    {
        const char *servicios, *forma, *desde, *hasta;
    } casos[] = {{"N", "", "20110415", "20110415"},  {"S", "", "20110401", "20110430"},
                 {"N", "M", "20110401", "20110430"}, {"N", "V", "20110301", "20110331"},
                 {"S", "V", "20110301", "20110331"}, {"S", "X", "20110401", "20110430"}};
    for (const auto &c : casos) {
        DatosGenerales.PrestacionServiciosFE = QLatin1String(c.servicios);
        r.FORMALIQ = QLatin1String(c.forma);
        // The detail is fetched after both values are set, since it is built from them at that
        // moment.
        const QDomElement d = detalle();
        EXPECT_EQ(Texto(d, {"fecha_serv_desde"}), QLatin1String(c.desde)) << c.servicios << c.forma;
        EXPECT_EQ(Texto(d, {"fecha_serv_hasta"}), QLatin1String(c.hasta)) << c.servicios << c.forma;
    }
}

class SobresExportacion : public SobresCae
{
protected:
    // The type code of the associated voucher is an argument because the record holds only its
    // local code in CODAPLICADO.
    QDomElement cmp(const QString &aplicado = {})
    {
        return AFIPWS::Elemento(
            operacion(AFIPWS::SobreSolicitudCAEExportacion(r, 3315, QStringLiteral("TK"),
                                                           QStringLiteral("SG"), aplicado),
                      QStringLiteral("FEXAuthorize")),
            {QStringLiteral("Cmp")});
    }
};

TEST_F(SobresExportacion, ElPermisoYLosComprobantesAsociadosSegunElTipo)
{
    // Type 21 refers to another voucher and takes no permit, so the DESPACHO set below must not
    // appear in the envelope.
    r.CodigoAFIP = QStringLiteral("21");
    r.APLICADO = QStringLiteral("000300000125");
    r.CODAPLICADO = QStringLiteral("FE");
    r.DESPACHO = QStringLiteral("11001EC01000001A");
    QDomElement c = cmp(QStringLiteral("19"));
    // An empty and a null QString compare equal, so this accepts the element either empty or
    // absent.
    EXPECT_EQ(Texto(c, {"Permiso_existente"}), QString());
    EXPECT_TRUE(AFIPWS::Elemento(c, {"Permisos"}).isNull());
    // The 19 handed to cmp is what goes out, not the FE of CODAPLICADO.
    EXPECT_EQ(Texto(c, {"Cmps_asoc", "Cmp_asoc", "CBte_tipo"}), QStringLiteral("19"));
    EXPECT_EQ(Texto(c, {"Cmps_asoc", "Cmp_asoc", "Cbte_punto_vta"}), QStringLiteral("0003"));
    EXPECT_EQ(Texto(c, {"Cmps_asoc", "Cmp_asoc", "Cbte_nro"}), QStringLiteral("00000125"));

    // For type 19 it is the other way round: the permit is sent, with PAISENT as its destination,
    // and the associated voucher is left out although APLICADO is still set.
    r.CodigoAFIP = QStringLiteral("19");
    r.PAISENT = QStringLiteral("203");
    c = cmp();
    EXPECT_EQ(Texto(c, {"Permiso_existente"}), QStringLiteral("S"));
    EXPECT_EQ(Texto(c, {"Permisos", "Permiso", "Id_permiso"}), QStringLiteral("11001EC01000001A"));
    EXPECT_EQ(Texto(c, {"Permisos", "Permiso", "Dst_merc"}), QStringLiteral("203"));
    EXPECT_TRUE(AFIPWS::Elemento(c, {"Cmps_asoc"}).isNull());
    // A permit made of blanks counts as none, so the answer is N.
    r.DESPACHO = QStringLiteral("   ");
    EXPECT_EQ(Texto(cmp(), {"Permiso_existente"}), QStringLiteral("N"));
    // Export type 2 leaves the answer empty, where type 1 had to say S or N.
    r.TIPOEXPORTACION = QStringLiteral("2");
    EXPECT_EQ(Texto(cmp(), {"Permiso_existente"}), QString());
}

TEST_F(SobresExportacion, IdiomaItemsYTextosEscapadosUnaVez)
{
    r.CodigoAFIP = QStringLiteral("19");
    r.Cotizacion = 5.2;
    // The parser undoes one level of escaping. Reading back exactly this text shows that it was
    // escaped once; twice would leave &amp; in it, and not at all would break the envelope.
    const QString raro = QStringLiteral("Tom & Jerry <S.A.> \"el\" 'sur'");
    r.setRazonSocial(raro);
    r.setDOMICILIO(QStringLiteral("  Calle 1 & 2  "));
    r.setComentario(raro);
    r.setCONDVENTA(raro);
    r.setITCODIGO(0, QStringLiteral("A&1"));
    r.setITDESCRIPCION(0, QStringLiteral("línea 1\r\nlínea <2>"));
    r.setITCANTIDAD(0, 2);
    r.setITPRECIO(0, 0.5);
    r.setITIMPORTE(0, 1);
    // Slot 1 has an amount and nothing else and is still sent, while slot 2 has no amount and is
    // skipped. With slot 0 that makes the two items expected below.
    r.setITIMPORTE(1, 7);
    r.setITCANTIDAD(2, 3); // only a quantity: not sent
    r.setITPRECIO(2, 3);
    const QDomElement c = cmp();
    EXPECT_EQ(Texto(c, {"Cliente"}), raro);
    EXPECT_EQ(Texto(c, {"Obs"}), raro);
    EXPECT_EQ(Texto(c, {"Forma_pago"}), raro);
    EXPECT_EQ(Texto(c, {"Domicilio_cliente"}), QStringLiteral("Calle 1 & 2"));
    EXPECT_EQ(Texto(c, {"Moneda_ctz"}), QStringLiteral("5.2"));
    EXPECT_EQ(Texto(c, {"Idioma_cbte"}), QStringLiteral("1"));
    const QDomElement items = AFIPWS::Elemento(c, {"Items"});
    EXPECT_EQ(items.elementsByTagName(QStringLiteral("Item")).size(), 2);
    // Texto follows the first Item it meets, which is slot 0.
    EXPECT_EQ(Texto(items, {"Item", "Pro_codigo"}), QStringLiteral("A&1"));
    EXPECT_EQ(Texto(items, {"Item", "Pro_precio_uni"}), QStringLiteral("0.5"));
    for (const auto &[idioma, codigo] :
         {std::pair{"I", "2"}, std::pair{"P", "3"}, std::pair{"", "1"}, std::pair{"X", "1"}}) {
        r.IDIOMACOMP = QLatin1String(idioma);
        EXPECT_EQ(Texto(cmp(), {"Idioma_cbte"}), QLatin1String(codigo)) << idioma;
    }
}

TEST(Transporte, LaFallaSeLeeDeUnaPaginaODeUnSobre)
{
    // A heading is accepted as the root itself and its blanks are trimmed. The next case finds it
    // in the body of a page, and the third reads the faultstring of a SOAP fault.
    EXPECT_EQ(AFIPWS::LeoMensajeFalla(QStringLiteral("<h1> Caído </h1>")), QStringLiteral("Caído"));
    EXPECT_EQ(AFIPWS::LeoMensajeFalla(
                  QStringLiteral("<html><head/><body><p>x</p><h1>Error 500</h1></body></html>")),
              QStringLiteral("Error 500"));
    EXPECT_EQ(AFIPWS::LeoMensajeFalla(QStringLiteral(
                  "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                  "<soap:Body><soap:Fault><faultcode>x</faultcode><faultstring>Mal</faultstring>"
                  "</soap:Fault></soap:Body></soap:Envelope>")),
              QStringLiteral("Mal"));
    // A heading inside some other root is not taken for a page's message, and a text that cannot
    // be parsed gives an empty result, so callers must expect to have no message.
    for (const char *nada : {"", "no es xml", "<a><h1>dentro</h1></a>"})
        EXPECT_TRUE(AFIPWS::LeoMensajeFalla(QString::fromLatin1(nada)).isEmpty()) << nada;
    // The mask has eight asterisks whatever the length of the value, so a masked text does not
    // show how long the credential was. Elements around it stay as they were.
    EXPECT_EQ(AFIPWS::SinCredenciales(QStringLiteral("<Token>abc</Token><x/><Sign>d+/=</Sign>")),
              QStringLiteral("<Token>********</Token><x/><Sign>********</Sign>"));
}

TEST(Transporte, UnSaltoDeLineaDentroDeUnValorSaleUnaVez)
{
    const QString sobre =
        AFIPWS::Sobre(AFIPWS::Servicio::Wsfe, QStringLiteral("Prueba"), [](QXmlStreamWriter &w) {
            // One value brings CR LF and the other a bare LF. Turning every LF into CR LF without
            // looking at what precedes it would make the first one CR CR LF.
            w.writeTextElement(QStringLiteral("dos"), QStringLiteral("uno\r\ndos"));
            w.writeTextElement(QStringLiteral("solo"), QStringLiteral("uno\ndos"));
        });
    // Every line of the envelope ends in CR LF, the values' own included, and no CR is doubled.
    EXPECT_FALSE(sobre.contains(QStringLiteral("\r\r"))) << sobre.toStdString();
    // Equal counts mean that each line feed has its carriage return.
    EXPECT_EQ(sobre.count(QLatin1Char('\n')), sobre.count(QStringLiteral("\r\n")));
    const QDomElement op = operacion(sobre, QStringLiteral("Prueba"));
    // An XML parser reads CR LF as a single LF, so both values come back the same although they
    // were given differently.
    EXPECT_EQ(AFIPWS::Elemento(op, {QStringLiteral("dos")}).text(), QStringLiteral("uno\ndos"));
    EXPECT_EQ(AFIPWS::Elemento(op, {QStringLiteral("solo")}).text(), QStringLiteral("uno\ndos"));
}

TEST(Transporte, LasRespuestasSeLeenConSusEspaciosDeNombresYSinDeclaraciones)
{
    const QString ns = AFIPWS::EspacioNombres(AFIPWS::Servicio::Wsfe);
    const auto sobre = [](const QString &cuerpo) {
        return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                              "<s:Body>%1</s:Body></s:Envelope>")
            .arg(cuerpo);
    };
    // The path goes from the SOAP envelope down to the value, and Elemento has to accept the
    // namespace at every step, not just at the last.
    const QStringList camino{QStringLiteral("Envelope"), QStringLiteral("Body"),
                             QStringLiteral("XResponse"), QStringLiteral("XResult"),
                             QStringLiteral("v")};
    // Envelope and Body must be in the SOAP namespace. Below them an element may be in the
    // service's namespace or, as the values of the second case are, in none. One element in a
    // foreign namespace, wherever it stands on the path, makes the lookup give nothing.
    const struct
    {
        const char *caso;
        QString texto;
        const char *leido; // nullptr: nothing read
    } casos[] = {
        {"the service's namespace, by default",
         sobre(QStringLiteral("<XResponse xmlns=\"%1\"><XResult><v>1</v></XResult></XResponse>")
                   .arg(ns)),
         "1"},
        {"the service's namespace, prefixed; values unqualified",
         sobre(QStringLiteral("<n:XResponse xmlns:n=\"%1\"><XResult><v>2</v></XResult>"
                              "</n:XResponse>")
                   .arg(ns)),
         "2"},
        {"another namespace",
         sobre(QStringLiteral("<XResponse xmlns=\"urn:otro\"><XResult><v>3"
                              "</v></XResult></XResponse>")),
         nullptr},
        {"a value of another namespace",
         sobre(QStringLiteral("<XResponse xmlns=\"%1\"><XResult><o:v xmlns:o=\"urn:otro\">4"
                              "</o:v></XResult></XResponse>")
                   .arg(ns)),
         nullptr},
        {"an envelope of another namespace",
         QStringLiteral("<s:Envelope xmlns:s=\"urn:otro\"><s:Body><XResponse xmlns=\"%1\">"
                        "<XResult><v>5</v></XResult></XResponse></s:Body></s:Envelope>")
             .arg(ns),
         nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QDomDocument d;
        QString error;
        // All five texts are well formed, so Leo accepts them; it is Elemento that turns down the
        // wrong namespaces.
        ASSERT_TRUE(AFIPWS::Leo(c.texto, d, error)) << error.toStdString();
        const QDomElement e = AFIPWS::Elemento(d, camino, ns);
        if (c.leido == nullptr)
            EXPECT_TRUE(e.isNull());
        else
            EXPECT_EQ(e.text(), QLatin1String(c.leido));
    }
    // A document type, with entities of its own or outside ones, is never read.
    for (const QString &dtd :
         {QStringLiteral("<!DOCTYPE s:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"),
          QStringLiteral("<!DOCTYPE s:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>")}) {
        QDomDocument d;
        QString error;
        // The first declaration would make one reference grow tenfold and the second would bring
        // in text from outside the message. The reader has to refuse the document before expanding
        // either.
        EXPECT_FALSE(AFIPWS::Leo(QStringLiteral("<?xml version=\"1.0\"?>") + dtd +
                                     sobre(QStringLiteral("<v>&b;&x;</v>")),
                                 d, error));
        // Each text also refers to an entity that its own declaration does not define, which would
        // be an error by itself. Looking for DTD in the message shows that the declaration was the
        // reason for the refusal.
        EXPECT_TRUE(error.contains(QStringLiteral("DTD"))) << error.toStdString();
    }
}

} // namespace
