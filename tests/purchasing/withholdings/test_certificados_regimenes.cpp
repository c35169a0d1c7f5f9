// The withholding certificates of temporary staff, construction (one per partner and element),
// gross income by jurisdiction, Paraguayan VAT and cereals: each kind printed to a PDF read
// back, the details of each layout in a text file, and the number confirmation of Paraguay.

#include "ArchivoUsuarios.h"
#include "CertificadosAportes.h"
#include "CertificadosDePrueba.h"
#include "CertificadosIVA.h"
#include "CertificadosIngresosBrutos.h"
#include "CertificadosRetencion.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EnvioMailMAPI.h"
#include "EstadoOrdenPago.h"
#include "FRMNumera.h"
#include "ImpresionWindows.h"
#include "PerfilUsuario.h"
#include "RegistroRetenciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasSarvelTiposComprobante.h"
#include "ServidorSmtpDePrueba.h"
#include "TextoDePdf.h"
#include "TextosDePrueba.h"
#include "VentanasDePrueba.h"

#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace CertificadosDePrueba;
using CertificadosRetencion::Certificado;

// Twelve digits without a separator: the first four are printed before the dash and the other
// eight after it, so this one reads 0001-00000001 on paper. File names keep the twelve digits
// together.
const QString kNumero = QStringLiteral("000100000001");

// The order of the certificates' fixture, printing one certificate at a time.
class CertificadosRegimenesPrueba : public CertificadosPrueba
{
protected:
    // Prints the certificate answering that it printed well; the PDF records it left.
    std::vector<RegistroListado> imprimo(const Certificado &c, int copias,
                                         const RegistroListado &salida)
    {
        // A fresh list on each call, so what is returned belongs to this certificate alone and a
        // caller printing several has to gather the records itself.
        std::vector<RegistroListado> correos;
        // The answer has to be waiting before Imprimo is called, because the question about the
        // printing comes up inside that call.
        dialogos.respondo(Dialogos::Respuesta::Si);
        CertificadosRetencion::Imprimo(orden(), c, copias, salida, correos);
        return correos;
    }
    // A voucher paid: its code, head number, the voucher-data columns given.
    void comprobante(int fila, const QString &cabeza, const QList<std::pair<int, QString>> &datos,
                     const QList<std::pair<int, QString>> &pago = {})
    {
        // The voucher lives in two grids that share the row index. Both must carry the code in
        // column 0; the head goes only to Comprobantes. Cells not named in the lists keep what
        // they had, so a test that reuses a row with other columns empties it first.
        m_estado.Comprobantes(fila, 0) = QStringLiteral("FP");
        m_estado.Comprobantes(fila, 2) = cabeza;
        m_estado.DatosComprobantes(fila, 0) = QStringLiteral("FP");
        // The two lists feed different grids: datos fills DatosComprobantes and pago fills
        // Comprobantes. The same column number therefore means different things in each, as with
        // column 5 in the gross income cases, a code in one and an amount in the other.
        for (const auto &[columna, valor] : datos)
            m_estado.DatosComprobantes(fila, columna) = valor;
        for (const auto &[columna, valor] : pago)
            m_estado.Comprobantes(fila, columna) = valor;
    }
    // Writes the account row that is its own head: cabeza fills both CABEZA and NROINTERNO, and
    // nothing is applied to it. The certificates that list vouchers by head take the printed
    // number and date from here, since the voucher grids filled with it hold neither.
    void cabezaEnCuenta(const QString &cabeza, const QString &nroReal, const QString &fecha,
                        double total = 0)
    {
        ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,LETRA,NROREAL,FECEMISION,TOTALML) VALUES "
                               "('0000042','%1','FP','000000000000','FP','%1','A','%2','%3',%4)")
                    .arg(cabeza, nroReal, fecha, QString::number(total)));
    }
    // A gross-income slot 0 of the jurisdiction, 30,00 withheld at 3% on 1.000,00.
    void ingresosBrutos(const QString &jurisdiccion)
    {
        // Everything goes to slot 0, which is why the tests ask for the certificate of slot 0. A
        // second call overwrites the slot, so a test that wants another base or way of calculation
        // must set it after this call.
        m_estado.Jurisdicciones[0] = jurisdiccion;
        m_estado.CodigosIB[0] = QStringLiteral("01");
        m_estado.Retenciones.RetencionIIBB[0] = 30;
        m_estado.Retenciones.SujetoIIBB[0] = 1000;
        m_estado.Retencion.iibb[0].formaCalculo = QStringLiteral("P");
        // The flat rate sits at index 1; the liquidation test fills index 2 as well to get a
        // scale. The amounts agree with it: 3% of 1000 is the 30 withheld.
        m_estado.Retencion.iibb[0].tasas[1] = 3;
        // The key joins prefix, jurisdiction and regime, and a last digit picks the row: for BA
        // the rows are SI531BA012, SI531BA013 and SI531BA014. The regime must equal CodigosIB[0]
        // for the certificate to find them.
        const QString clave = QStringLiteral("SI531") + jurisdiccion + QStringLiteral("01");
        // Row 2 is of fixed width: the agent's number is padded to 30 characters and the place
        // follows. Without the padding the place would start too early and be read as part of the
        // number. Rows 3 and 4 are the two title lines.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('") + clave +
                QStringLiteral("2','") + QStringLiteral("901-123456").leftJustified(30) +
                QStringLiteral("La Plata'),('") + clave + QStringLiteral("3','Titulo Uno'),('") +
                clave + QStringLiteral("4','Titulo Dos')"));
    }
    // The number also builds the address and the C.U.I.T., so each partner prints data that can be
    // told apart: 0000102 gives "Socio 0000102" and "20-0000102-3".
    void socio(const QString &numero, const QString &nombre, double participacion)
    {
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,PROVINCIA,CUIT) VALUES ('%1','%2','Socio %1','Lanus',"
                               "'1824','01','20-%1-3')")
                    .arg(numero, nombre));
        // Ties the partner to supplier 0000042, the one whose partners the test asks for, with the
        // share as a percentage. A share of zero is a valid row here and is used to show that it
        // yields no certificate.
        ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) "
                               "VALUES ('0000042','%1',%2)")
                    .arg(numero, QString::number(participacion)));
    }
};

// Runs in three stages: every kind is printed and its PDF read back, then the server is checked to
// have received nothing, and only then are the gathered records sent and matched to their kinds by
// position.
TEST_P(CertificadosRegimenesPrueba, EachKindPrintsItsLayoutToAPdfThatIsMailedLater)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Certificados"));
    // This switch belongs to printer 02, so the output record below must name the same printer for
    // the printing to leave records to be mailed.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                             QStringLiteral("S"));
    RegistroListado pdf;
    pdf.Destino = QStringLiteral("I");
    pdf.Impresora = QStringLiteral("02");
    TextosDePrueba textos;
    // The steps are kept as functions because all the cases share one m_estado and one database:
    // each case must be set up when its turn comes, after the previous one was cleaned, and its
    // certificate built only after its own setup.
    const struct Caso
    {
        const char *nombre;
        std::function<void()> preparo;
        std::function<Certificado()> certificado;
        QStringList lineas;
    } casos[] = {
        {"CRN",
         [this] {
             // The total agrees with the two rows below: 3% of 1000 is 30, less 3% of 200, which
             // is 6, leaves 24.
             m_estado.Retenciones.RetencionEventual = 24;
             comprobante(0, QStringLiteral("000000000010"), {{10, QStringLiteral("24")}});
             // The voucher and a credit note applied to it.
             ejecuto(QStringLiteral(
                 "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO) "
                 "VALUES ('0000042','000000000010','FP','000000000000','FP','000000000010'),"
                 "('0000042','000000000010','FP','000000000011','CP','000000000011')"));
             // Amounts are stored positive and SIGNO turns them: the credit note's 200 with -1
             // prints as -200,00 and -6,00. Each row joins its CTAPRO row by NROINTERNO and code,
             // so both inserts must use the same pair.
             ejecuto(QStringLiteral(
                 "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,FECEMISION,"
                 "RETSERV,RETSERVPOR,SIGNO) VALUES ('0000042','000000000010','FP','A',"
                 "'000100000321','2024-03-01',1000,3,1),('0000042','000000000011','CP','A',"
                 "'000100000045','2024-03-05',200,3,-1)"));
         },
         [this] { return CertificadosRetencion::CertificadoEventual(orden(), kNumero); },
         {QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LAS CONTRIBUCIONES CON DESTINO AL "
                         "S.U.S.S."),
          QStringLiteral("Resolucion Gral. 3983/95 de la D.G.I."),
          QStringLiteral("Ferreteria Sur Certificado: 0001-00000001"),
          QStringLiteral("Concepto : S.U.S.S."),
          QStringLiteral("A 0001-0000032101/03/2024 1.000,00 3,00 30,00"),
          QStringLiteral("A 0001-0000004505/03/2024 -200,00 3,00 -6,00"),
          QStringLiteral("POR Ferreteria Sur")}},
        {"CRS",
         [this] {
             // The layout shows the amount before deductions: 150 withheld plus 50 deducted gives
             // 200,00, which is 2,00% of the 10.000,00 paid. No rate is set in this case.
             m_estado.Retenciones.SujetoConstruccion[0] = 10000;
             m_estado.Retenciones.RetencionConstruccion[0] = 150;
             m_estado.Retencion.totalDeducciones = 50;
         },
         [this] { return CertificadosRetencion::CertificadoConstruccion(orden(), kNumero); },
         {QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LOS APORTES Y CONT. CON DESTINO AL "
                         "S.U.S.S."),
          QStringLiteral("Resolucion Gral. 4052/95 de la D.G.I."),
          QStringLiteral("Importe Abonado Alicuota Retencion Retencion a deducir Importe Retenido"),
          QStringLiteral("10.000,00 2,00 200,00 50,00 150,00")}},
        {"CRB",
         [this] {
             ingresosBrutos(QStringLiteral("BA"));
             // The code FP is printed as FC, and the date of the row is the order's, 15/03/2024,
             // as this case writes no account row with a date of its own.
             comprobante(0, QStringLiteral("000000000010"),
                         {{1, QStringLiteral("000100000321")}, {5, QStringLiteral("FP")}},
                         {{3, QStringLiteral("L")},
                          {4, QStringLiteral("1000")},
                          {5, QStringLiteral("1000")}});
         },
         [this] { return CertificadosRetencion::CertificadoIngresosBrutos(orden(), 0, kNumero); },
         {QStringLiteral("Titulo Uno"), QStringLiteral("Titulo Dos"),
          QStringLiteral("Ferreteria Sur Certificado: 0001-00000001"),
          QStringLiteral("1870 - Avellaneda Lugar : La Plata"),
          QStringLiteral("Nro.Agente Retencion:901-123456"),
          QStringLiteral("FC 15/03/2024 00001 0001-00000321 1.000,00 3,00% 30,00"),
          QStringLiteral("Juan Perez"), QStringLiteral("Presidente")}},
        {"CRI",
         [this] {
             // The country chooses the Paraguayan layout and its number format, so the expected
             // line is built with the same formatting routine. The loop clears the country again
             // before the next case.
             DatosGenerales.PAIS = QStringLiteral("P");
             m_estado.Retenciones.RetencionIVA = 100;
             // Column 11 is the VAT withheld and column 13 its base; the printed 10 is the
             // percentage between them, 100 on 1000.
             comprobante(0, QStringLiteral("000000000010"),
                         {{11, QStringLiteral("100")}, {13, QStringLiteral("1000")}});
             cabezaEnCuenta(QStringLiteral("000000000010"), QStringLiteral("000100000321"),
                            QStringLiteral("2024-03-01"));
         },
         [this] { return CertificadosRetencion::CertificadoIVA(orden(), kNumero); },
         {QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO"),
          QStringLiteral("Comprobante Fecha Emision Base Afecta % Retencion Importe Retencion"),
          RutinasDorsel::FormateoNumeroComprobante(QStringLiteral("000100000321"),
                                                   QStringLiteral("P")) +
              QStringLiteral("01/03/2024 1.000,00 10 100,00")}},
        {"CRZ",
         [this, &textos] {
             DatosGenerales.NMOD = QStringLiteral("KALV");
             m_estado.Retenciones.HayRetencionCereales = true;
             m_estado.Retenciones.RetencionCereales = 50;
             m_estado.Retenciones.RegimenCereales = QStringLiteral("123");
             // The first voucher bore only ordinary VAT, the second only the cereal
             // withholding: the voucher data carry the first, the cereal columns the second.
             m_estado.Retenciones.columnas.resize(2);
             // The index of columnas is the row of the voucher grids: entry 0 describes the
             // voucher placed in row 0 and entry 1 the one in row 1. Swapping either side would
             // list the wrong purchase.
             m_estado.Retenciones.columnas[0].iva = QStringLiteral("30");
             m_estado.Retenciones.columnas[1].cereal = QStringLiteral("50");
             m_estado.Retenciones.columnas[1].baseCereal = QStringLiteral("1000");
             comprobante(0, QStringLiteral("000000000011"), {{11, QStringLiteral("30")}});
             comprobante(1, QStringLiteral("000000000010"), {});
             cabezaEnCuenta(QStringLiteral("000000000011"), QStringLiteral("000100000999"),
                            QStringLiteral("2024-03-02"), 363);
             // The certificate prints this total, 1.210,00, and not the base of 1000 kept in the
             // cereal column. The other voucher's 363 belongs to a row that must not appear at
             // all.
             cabezaEnCuenta(QStringLiteral("000000000010"), QStringLiteral("000100000321"),
                            QStringLiteral("2024-03-01"), 1210);
             // An empty answer is asked again.
             textos.respuestas = {QString(), QStringLiteral("Trigo")};
         },
         [this] { return CertificadosRetencion::CertificadoCereales(orden(), kNumero); },
         {QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO REGIMEN 123"),
          QStringLiteral("Resolucion Gral. 4217 de la D.G.I."),
          QStringLiteral("(50,00), por la operacion de compra Trigo,"),
          QStringLiteral("0001-00000321 01/03/2024 1.210,00"),
          QStringLiteral("De acuerdo a lo establecido por la resolucion general 4217.")}},
    };
    // The PDFs go through the logged user's mail server: a local one that keeps what it receives.
    ServidorSmtp servidor{{}};
    // Checked before anything else because the port written to the table below is only meaningful
    // once the server is listening.
    ASSERT_TRUE(servidor.listo());
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("COMPRAS");
    u.Email = QStringLiteral("compras@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // Points the mail at this machine and at the port the server obtained, which changes from run
    // to run and so cannot be a constant.
    ejecuto(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI1710000000','127.0.0.1:") +
        QString::number(servidor.puerto()) + QStringLiteral("')"));
    CorreoUsuario::InstaloCorreo();
    std::vector<RegistroListado> correos;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.preparo();
        const Certificado c = caso.certificado();
        // The records are copied out because the list returned by imprimo lasts only for this
        // loop, while the sending happens after all the kinds are printed.
        for (RegistroListado &r : imprimo(c, 1, pdf))
            correos.push_back(r);
        // The name is made of kind, supplier, order date and certificate number. Only the kind
        // differs between cases, so it alone keeps the five files apart, and the attachments are
        // recognised by it later.
        const QString archivo = carpeta + QLatin1String(caso.nombre) +
                                QStringLiteral("-0000042-20240315-000100000001.pdf");
        // Stops the test here, since reading the text of a file that was never made would only
        // hide the cause.
        ASSERT_TRUE(QFile::exists(archivo));
        EncuentroEnOrden(archivo, caso.lineas);
        // Row 0 is used by each case with different columns; without emptying it, the 24 in column
        // 10 of the first case would still be there for the later ones.
        m_estado.Comprobantes.VacioFila(0);
        m_estado.DatosComprobantes.VacioFila(0);
        // Several cases use head 000000000010 again, so rows left behind would add their vouchers
        // to the next certificate.
        ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
        DatosGenerales.PAIS.clear();
    }
    EXPECT_FALSE(TextoDePdf(carpeta + QStringLiteral("CRZ-0000042-20240315-000100000001.pdf"))
                     .contains(QStringLiteral("0001-00000999")))
        << "a voucher of ordinary VAT alone is no cereal purchase";
    // Two prompts over the whole loop: the empty answer and the repeated question of the cereal
    // case. It also shows that no other kind asks for a text.
    EXPECT_EQ(textos.pedidos.size(), 2);
    EXPECT_TRUE(servidor.recibidos().isEmpty()) << "nothing leaves until the posting says so";
    for (RegistroListado &r : correos)
        RutinasImpresion::EnvioMailPDF(r);
    // The mails travel while the event loop runs, so the test has to wait for them instead of
    // looking at once. The count must reach five before the list is read by index below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.recibidos().size() == 5; }));
    const QList<QJsonObject> recibidos = servidor.recibidos();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        // Position i of what was received must be case i, which holds because the records were
        // gathered and sent in the order of the cases.
        const QJsonObject &m = recibidos[qsizetype(i)];
        EXPECT_TRUE(m[QStringLiteral("para")].toVariant().toStringList().contains(
            QStringLiteral("pagos@proveedor.com.ar")));
        EXPECT_TRUE(m[QStringLiteral("adjuntos")].toObject().contains(
            QLatin1String(casos[i].nombre) + QStringLiteral("-0000042-20240315-000100000001.pdf")));
    }
    // The mail service, its transport and the user profile are global, whereas the server is local
    // to this test; they are taken down so that the next test does not start with a mail setup
    // pointing to it.
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
}

TEST_P(CertificadosRegimenesPrueba, PartnersGetOneCertificatePerElementWithTheirShare)
{
    // Position 0 and position 1 are the two elements. Each partner receives the share of base,
    // withheld and earlier amounts; for element 1 the 250 withheld split as 125, 75 and 50.
    m_estado.Retenciones.RetencionConstruccion = {120, 250};
    m_estado.Retenciones.SujetoConstruccion = {10000, 10000};
    m_estado.Retencion.acumulados.RetenidoAnualConstruccion = {0, 100};
    // Gives a name to province 01, the one each partner is stored with; it is what prints as
    // "Capital" under the town.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Capital')"));
    socio(QStringLiteral("0000101"), QStringLiteral("Socio Mayor"), 50);
    socio(QStringLiteral("0000102"), QStringLiteral("Socio Medio"), 30);
    socio(QStringLiteral("0000103"), QStringLiteral("Socio Menor"), 20);
    socio(QStringLiteral("0000104"), QStringLiteral("Socio Sin Parte"), 0);

    std::vector<RegistroRetenciones::Socio> socios;
    ASSERT_TRUE(RegistroRetenciones::SociosDe(QStringLiteral("0000042"), socios));
    const std::vector<CertificadosRetencion::ReceptorConstruccion> receptores =
        CertificadosRetencion::ReceptoresConstruccion(orden(), socios);
    // Three partners with a share times two elements. The check is an assertion because index 4 is
    // used further down.
    ASSERT_EQ(receptores.size(), 6u) << "the partner without a share gets none";
    const QStringList nombres{QStringLiteral("Socio Mayor"), QStringLiteral("Socio Medio"),
                              QStringLiteral("Socio Menor")};
    // One number per receiver, in the list's order.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CS0001',' ')"));
    QStringList numeros;
    for (std::size_t i = 0; i < receptores.size(); ++i) {
        // The list runs through all the partners of one element before passing to the next: index
        // 4 is element 1, since 4 is past the first three, and partner 4 % 3 = 1, the second one.
        EXPECT_EQ(receptores[i].elemento, i < 3 ? 0 : 1);
        EXPECT_EQ(receptores[i].socio, static_cast<int>(i % 3));
        EXPECT_EQ(receptores[i].destinatario.RazonSocial.trimmed(), nombres[int(i % 3)]);
        // Each call uses up a number, so it must be made once per receiver and in order. The
        // counter row starts blank, the first call gives 000100000001 and the sixth 000100000006.
        numeros << RutinasDorsel::ObtengoNumeroCertificado(QStringLiteral("S"),
                                                           QStringLiteral("0001"), 1, {});
    }
    EXPECT_EQ(numeros.last(), QStringLiteral("000100000006"));

    // Element 1 of the 30% partner: base 3.000,00, earlier 30,00, withheld 75,00.
    imprimo(
        CertificadosRetencion::CertificadoConstruccionRG2682(orden(), receptores[4], numeros[4]), 1,
        archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[1], QStringLiteral("      Resolucion Gral. 2682/09 de la A.F.I.P."));
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("Certificado: 0001-00000005")));
    // The certificate is addressed to the partner and not to the supplier of the order, so name,
    // address, town, province and C.U.I.T. all have to come from the receiver.
    EXPECT_EQ(l[9], QStringLiteral("Sr(es):  Socio Medio"));
    EXPECT_EQ(l[10], QStringLiteral("         Socio 0000102"));
    EXPECT_EQ(l[11], QStringLiteral("         1824 Lanus"));
    EXPECT_EQ(l[12], QStringLiteral("         Capital"));
    EXPECT_EQ(l[13], QStringLiteral("         C.U.I.T. Nro. :20-0000102-3"));
    // The 105,00 is the 75,00 withheld now plus the 30,00 withheld earlier, while the rate
    // compares only the present 75,00 with the base of 3.000,00, which gives 2,50%.
    EXPECT_EQ(l[23], QStringLiteral("       3.000,00   2,50%            105,00            30,00"
                                    "             75,00"));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Retención Constructoras"));
}

TEST_P(CertificadosRegimenesPrueba, TheTierraDelFuegoFormLabelsEachCopyAndPrintsCompressed)
{
    ingresosBrutos(QStringLiteral("TF"));
    const Certificado c = CertificadosRetencion::CertificadoIngresosBrutos(orden(), 0, kNumero);
    EXPECT_TRUE(c.comprimido);
    // Four copies are asked for although there are only three different labels, to see what the
    // copy after the last label carries.
    imprimo(c, 4, archivo());
    const QStringList l = impreso();
    // Four pages of 36 lines make 144. Each block below is found by multiplying the copy by 36, so
    // a page one line short would shift all the following ones.
    ASSERT_EQ(l.size(), 4 * 36) << "each copy is a page of the certificate's length";
    const QStringList etiquetas{
        QStringLiteral(" SUJETO RETENIDO  "), QStringLiteral("SUJETO RET./D.G.R."),
        QStringLiteral("  AGTE.RETENCION  "), QStringLiteral(" SUJETO RETENIDO  ")};
    for (int copia = 0; copia < 4; ++copia) {
        SCOPED_TRACE(copia + 1);
        const int i = copia * 36;
        EXPECT_TRUE(l[i + 1].startsWith(QStringLiteral("         ") + QString::number(copia + 1) +
                                        QStringLiteral("      ")));
        // The labels are padded to 18 characters, so the comparison covers the whole field. The
        // fourth copy bears the label of the first.
        EXPECT_EQ(l[i + 2].left(18), etiquetas[copia]);
        EXPECT_EQ(l[i + 6], QStringLiteral("Nro Insc.Agte.Ret.: 901-123456").leftJustified(65) +
                                QStringLiteral(" Nro Insc.I.S.I.B.:"))
            << "the file keeps no trailing blank";
        EXPECT_EQ(l[i + 13], QStringLiteral("Alicuota de Ret.:  3,00%      Importe Retenido: "
                                            "          30,00"));
        // This form writes the year with two digits, unlike the other layouts, and the text after
        // the date starts at a fixed column.
        EXPECT_EQ(l[i + 17],
                  QStringLiteral("Fecha de Retencion/Pago de Factura: 15/03/24").leftJustified(80) +
                      QStringLiteral(" Aclaracion:"));
        EXPECT_EQ(l[i + 18], QStringLiteral("Comprobante de Retencion Nro: 0001-00000001"));
    }
}

TEST_P(CertificadosRegimenesPrueba, TheVoucherListConvertsSkipsAndNumbersItsRows)
{
    ingresosBrutos(QStringLiteral("NE"));
    // Without the jurisdiction's rows: empty titles and agent, the company's province as place.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI531%'"));
    // The rate that turns the foreign voucher into local money: its 50 becomes 500,00, and 3% of
    // that is the 15,00 of its row.
    m_estado.Retencion.cotizacion = 10;
    // A foreign voucher, one too small to withhold, a payment on account and an advance.
    comprobante(0, QStringLiteral("000000000010"),
                {{1, QStringLiteral("000100000321")}, {5, QStringLiteral("FP")}},
                {{3, QStringLiteral("E")}, {4, QStringLiteral("50")}, {5, QStringLiteral("50")}});
    // 3% of 0,1 is 0,003, which rounds to nothing, so this voucher produces no row. The amounts
    // are texts with a decimal comma.
    comprobante(1, QStringLiteral("000000000011"),
                {{1, QStringLiteral("000100000322")}, {5, QStringLiteral("DP")}},
                {{3, QStringLiteral("L")}, {4, QStringLiteral("0,1")}, {5, QStringLiteral("0,1")}});
    // A head of zeros marks the payment on account: having no voucher number, it prints the number
    // of the order, 0001-00000077.
    comprobante(2, QStringLiteral("000000000000"), {{5, QStringLiteral("CP")}},
                {{3, QStringLiteral("L")}, {4, QStringLiteral("200")}, {5, QStringLiteral("200")}});
    // An amount of 900 would withhold 27,00, so it is the code DA that keeps the advance out of
    // the list and not its size.
    comprobante(3, QStringLiteral("000000000012"), {{5, QStringLiteral("DA")}},
                {{3, QStringLiteral("L")}, {4, QStringLiteral("900")}, {5, QStringLiteral("900")}});
    imprimo(CertificadosRetencion::CertificadoIngresosBrutos(orden(), 0, kNumero), 1, archivo());
    const QStringList l = impreso();
    ASSERT_GE(l.size(), 22);
    EXPECT_EQ(l[0], QString());
    EXPECT_EQ(l[1], QString());
    EXPECT_EQ(l[5], QStringLiteral("1870 - Avellaneda").leftJustified(50) +
                        QStringLiteral("Lugar : Buenos Aires"));
    EXPECT_EQ(l[8], QStringLiteral("Nro.Agente Retencion:"));
    // Each row is worked out from its own payment and the rate, not from the slot's total: the
    // rows show 15,00 and 6,00 although the slot has 30 withheld.
    EXPECT_EQ(l[19], QStringLiteral("FC   15/03/2024   00001   0001-00000321         500,00  "
                                    "3,00%             15,00"));
    EXPECT_EQ(l[20], QStringLiteral("NC   15/03/2024   00002   0001-00000077         200,00  "
                                    "3,00%              6,00"))
        << "the row that withholds nothing takes no sequence; a payment on account shows the "
           "order";
    // The blank line right after the second row proves that neither the small voucher nor the
    // advance was listed.
    EXPECT_EQ(l[21], QString());
}

TEST_P(CertificadosRegimenesPrueba, TheLiquidationLayoutsFollowTheJurisdictionAndRegime)
{
    // CF prints the accumulated liquidation, with the year inside the certificate number; CU sets
    // the invoiced total beside the base; SF has a nil base and prints a rate of 0,00% while still
    // showing the 30,00 withheld, although the slot holds a rate of 3.
    const struct
    {
        const char *jurisdiccion;
        bool acumula;
        double base, segundaTasa;
        QStringList lineas; // from line 4 of the heading
    } casos[] = {
        {"CF",
         true,
         1000,
         4,
         {QStringLiteral("Ferreteria Sur").leftJustified(45) +
              QStringLiteral("Certificado: 0001-2024-000001"),
          QStringLiteral("Pagos anteriores acum.:         500,00"),
          QStringLiteral("Este pago             :       1.000,00"),
          QStringLiteral("Tasa Segun escala"),
          QStringLiteral("Importe determinado   :          40,00")}},
        {"CU",
         false,
         1000,
         0,
         {QStringLiteral("Ferreteria Sur").leftJustified(45) +
              QStringLiteral("Certificado: 0001-00000001"),
          QStringLiteral("Total Facturado  Sujeto a Retencion    Alicuota      Importe Retenido"),
          QStringLiteral("       1.210,00       1.000,00          3,00%                  30,00")}},
        {"SF",
         false,
         0,
         0,
         {QStringLiteral("Ferreteria Sur").leftJustified(45) +
              QStringLiteral("Certificado: 0001-00000001"),
          QStringLiteral("                          0,00          0,00%                  30,00")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.jurisdiccion);
        ingresosBrutos(QLatin1String(caso.jurisdiccion));
        // These lines must follow ingresosBrutos, which puts back the "P" way and the base of 1000
        // on each pass and would otherwise undo the case's values.
        m_estado.Retencion.iibb[0].formaCalculo =
            caso.acumula ? QStringLiteral("A") : QStringLiteral("P");
        // A second rate above zero makes a scale, and the accumulated case then prints "Tasa Segun
        // escala" in place of one percentage.
        m_estado.Retencion.iibb[0].tasas[2] = caso.segundaTasa;
        m_estado.Retenciones.SujetoIIBB[0] = caso.base;
        m_estado.Retenciones.PagadoIIBB[0] = 1500;
        m_estado.Retencion.acumulados.PagadoMesIIBB[0] = 500;
        m_estado.Retencion.acumulados.RetenidoMesIIBB[0] = 10;
        comprobante(
            0, QStringLiteral("000000000010"),
            {{2, QStringLiteral("L")}, {5, QStringLiteral("FP")}, {6, QStringLiteral("1210")}},
            {{4, QStringLiteral("1000")}});
        imprimo(CertificadosRetencion::CertificadoIngresosBrutos(orden(), 0, kNumero), 1,
                archivo());
        const QStringList l = impreso();
        ASSERT_GE(l.size(), 4);
        EXPECT_EQ(l[3], caso.lineas[0]);
        // The lines must appear in the order given, though others may stand between them. A line
        // that is missing gives -1, which fails the check, and the maximum keeps the mark where it
        // was so that the following lines are still looked for.
        qsizetype desde = 4;
        for (const QString &linea : caso.lineas.mid(1)) {
            const qsizetype en = l.indexOf(linea, desde);
            EXPECT_GE(en, desde) << linea.toStdString();
            desde = std::max(desde, en);
        }
        // All the passes print to the same file, so it is removed for the next one to read only
        // its own certificate.
        QFile::remove(m_dir.filePath(QStringLiteral("certificado.txt")));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI531%'"));
    }
}

TEST_P(CertificadosRegimenesPrueba, OutsideArgentinaAndPeruGrossIncomePrintsNothingButAsks)
{
    DatosGenerales.PAIS = QStringLiteral("B");
    ingresosBrutos(QStringLiteral("BA"));
    // Whether the slot has a certificate does not depend on the country: it exists here too, and
    // the printing goes through its question and its page even though no text is laid out.
    EXPECT_TRUE(CertificadosRetencion::HayCertificadoIngresosBrutos(m_estado, 0));
    imprimo(CertificadosRetencion::CertificadoIngresosBrutos(orden(), 0, kNumero), 1, archivo());
    EXPECT_EQ(impreso().size(), 36) << "only the empty page";
    EXPECT_EQ(impreso().join(QString()).trimmed(), QString());
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Retención Ingresos Brutos"));
    // Only the regime code is removed; the amounts withheld stay in the slot, so it is the code
    // that decides.
    m_estado.CodigosIB[0].clear();
    EXPECT_FALSE(CertificadosRetencion::HayCertificadoIngresosBrutos(m_estado, 0))
        << "a slot without a regime has no certificate";
    DatosGenerales.PAIS.clear();
}

TEST_P(CertificadosRegimenesPrueba, TheStampTaxInstallationRetitlesTheTemporaryStaffCertificate)
{
    // This installation changes the title and the concept of the certificate and leaves the
    // resolution line blank, but the page keeps its 36 lines. The value is global, hence the
    // clearing at the end.
    DatosGenerales.NMOD = QStringLiteral("DUVE");
    m_estado.Retenciones.RetencionEventual = 30;
    imprimo(CertificadosRetencion::CertificadoEventual(orden(), kNumero), 1, archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO A LOS SELLOS"));
    EXPECT_EQ(l[1], QString());
    EXPECT_EQ(l[19], QStringLiteral("Concepto     : SELLOS"));
    DatosGenerales.NMOD.clear();
}

TEST_P(CertificadosRegimenesPrueba, AParaguayanNumberIsAskedUntilTheDialogGivesOne)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    // The counter's key carries the kind CI, the one passed to the confirmation, and the branch
    // 0001, taken from the first four digits of the number.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CI0001',' ')"));
    int mostrado = 0;
    // Held in a std::function so that it can name itself: each arming serves one showing of the
    // dialog, and after the cancel it has to be armed again for the second, or nobody would answer
    // it.
    std::function<void(FRMNumera *)> respondo = [&](FRMNumera *numera) {
        if (++mostrado == 1) {
            numera->CMDCancelar()->click();
            alMostrarse<FRMNumera>(respondo);
            return;
        }
        // Only the last eight digits are offered for editing. The branch stays out of the dialog
        // and is put back in front of the answer, so 00000007 returns as 000100000007.
        EXPECT_EQ(numera->TXTNumeracion()->text(), QStringLiteral("00000001"))
            << "the number printed is proposed";
        numera->TXTNumeracion()->setText(QStringLiteral("00000007"));
        numera->CMDAceptar()->click();
    };
    // Armed before the call, because the confirmation does not return until the dialog has been
    // answered.
    alMostrarse<FRMNumera>(respondo);
    const QString numero =
        CertificadosRetencion::ConfirmoNumeroParaguay(orden(), kNumero, QStringLiteral("CI"));
    EXPECT_EQ(mostrado, 2) << "a cancelled dialog is shown again";
    EXPECT_EQ(numero, QStringLiteral("000100000007"));
    DatosGenerales.PAIS.clear();
}

TEST_P(CertificadosRegimenesPrueba, TheParaguayanVatCopyFillsToAMultipleOfTheLength)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    // A short page length, so that a dozen vouchers are enough to go over a page limit.
    DatosGenerales.OpCarta = 20;
    m_estado.Retenciones.RetencionIVA = 100;
    // A payment on account never lists: eleven vouchers make a copy of exactly twice the length.
    comprobante(0, QStringLiteral("000000000000"),
                {{11, QStringLiteral("10")}, {13, QStringLiteral("100")}});
    // Rows start at 1 since row 0 holds the payment on account. The two-digit padding keeps heads
    // and numbers at twelve digits: voucher 7 has head 000000000107 and number 000100000307.
    for (int i = 1; i <= 12; ++i) {
        const QString cabeza = QStringLiteral("0000000001%1").arg(i, 2, 10, QLatin1Char('0'));
        comprobante(i, cabeza, {{11, QStringLiteral("10")}, {13, QStringLiteral("100")}});
        cabezaEnCuenta(cabeza, QStringLiteral("0001000003%1").arg(i, 2, 10, QLatin1Char('0')),
                       QStringLiteral("2024-03-01"));
    }
    // Eleven vouchers fill 40 lines exactly and must not bring a further blank page; the twelfth
    // makes 41 lines, which are filled up to 60.
    for (const auto &[vouchers, lineas] : {std::pair{11, 40}, std::pair{12, 60}}) {
        SCOPED_TRACE(vouchers);
        // Only the voucher's row is emptied and its account row stays, so the count also shows
        // that the list follows the order's grid. The second pass has to fill the row again.
        if (vouchers == 11)
            m_estado.Comprobantes.VacioFila(12);
        else
            comprobante(12, QStringLiteral("000000000112"),
                        {{11, QStringLiteral("10")}, {13, QStringLiteral("100")}});
        imprimo(CertificadosRetencion::CertificadoIVA(orden(), kNumero), 1, archivo());
        const QStringList l = impreso();
        EXPECT_EQ(l.size(), lineas);
        // The date counts the listed vouchers, as it is the one of the account rows and the
        // order's own date is another. The payment on account would make the count one too many.
        EXPECT_EQ(l.filter(QStringLiteral("01/03/2024")).size(), vouchers);
        QFile::remove(m_dir.filePath(QStringLiteral("certificado.txt")));
    }
    DatosGenerales.PAIS.clear();
}

TEST_P(CertificadosRegimenesPrueba, AConstructionCertificateOnANilBaseLeavesItsRateBlank)
{
    // The base is left unset on purpose: a percentage of nothing cannot be worked out, and the
    // certificate must still print the amount withheld.
    m_estado.Retenciones.RetencionConstruccion[0] = 150;
    imprimo(CertificadosRetencion::CertificadoConstruccion(orden(), kNumero), 1, archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    // The first 9 blanks of the second group are the width of the rate column and the other 10 the
    // padding of the amount after it, so leaving the rate out moves no other column.
    EXPECT_EQ(l[23], QString(12, QLatin1Char(' ')) + QStringLiteral("0,00") +
                         QString(9 + 10, QLatin1Char(' ')) + QStringLiteral("150,00") +
                         QString(16, QLatin1Char(' ')) + QStringLiteral("0,00") +
                         QString(11, QLatin1Char(' ')) + QStringLiteral("150,00"));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Retención Constructoras"));
}

// The TEST_P bodies above run only if the suite is instantiated with its parameters, and no other
// line here does it.
TMOX_MOTORES_DE_PRUEBA(CertificadosRegimenesPrueba);

} // namespace
