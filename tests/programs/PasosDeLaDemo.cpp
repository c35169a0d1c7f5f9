// The steps of the demo's month that several roads walk: the sale, its collection, the
// supplier's invoice and its payment, each through the windows as a new user makes it.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EnvioMailMAPI.h"
#include "FRMCtaCteProveedores.h"
#include "FRMNumera.h"
#include "FRMOrdenPago.h"
#include "FRMRecibos.h"
#include "FocoDePrueba.h"
#include "ImportesProveedor.h"
#include "ImpresorasEstacion.h"
#include "RecorridoDeLaDemo.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "ServidorSmtpDePrueba.h"
#include "TablasFilas.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// The sale on the demo as a new user makes it, through the windows (the fixture's): the invoice
// has its number, its PDF in the workstation's folder shows it with the customer, the items and
// the totals under their captions, and it is stored with its stock, the customer's voucher and
// account.
void RecorridoDeLaDemo::vendo()
{
    facturo("0");
    if (HasFatalFailure())
        return;
    const QString archivo = pdf + QStringLiteral("CC0000001-000100000001-FM.pdf");
    ASSERT_TRUE(QFile::exists(archivo)) << QDir(pdf).entryList().join(u' ').toStdString();
    // The user is told where the file went.
    EXPECT_EQ(ventana->statusBar()->currentMessage(),
              QStringLiteral("Se generó el archivo PDF ") + QDir::toNativeSeparators(archivo));
    QFile::remove(capturas + QStringLiteral("05_factura.pdf"));
    QFile::copy(archivo, capturas + QStringLiteral("05_factura.pdf"));
    const QString texto = TextoDePdf(archivo);
    for (const char *esperado :
         {"Empresa Demo S.A.", "FACTURA", "0001-00000001", "Ferretería del Centro S.A.",
          "30712345671", "Código", "Descripción", "Cantidad", "Tornillo 6 x 40",
          "Martillo de carpintero", "Subtotal:", "I.V.A. 21,00%:", "TOTAL:",
          // The issuer's tax data and the customer's, and the sale condition.
          "C.U.I.T.: 30-71230000-7 - I.V.A. Responsable Inscripto", "Resp. Inscripto",
          "Condición de Venta: Contado"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO AS V FROM ITITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("000000001"), QStringLiteral("000000002")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) AS V FROM CTACLICOMP")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) AS V FROM CTACLI")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(Columna(QStringLiteral(
                  "SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V FROM STOCK ORDER BY "
                  "ARTICULO")),
              (QStringList{QStringLiteral("000000001:-3"), QStringLiteral("000000002:-1")}));
}

void RecorridoDeLaDemo::cobro()
{
    const QStringList saldo = Columna(QStringLiteral("SELECT SALDOML AS V FROM CTACLI"));
    ASSERT_EQ(saldo.size(), 1);
    const double deuda = saldo.first().toDouble();
    ASSERT_GT(deuda, 0);
    const double cajaAntes = SaldoDeFondos(QStringLiteral("1001"), QStringLiteral("E"));

    auto *v = qobject_cast<FRMRecibos *>(abro("MNUCtasCtes", QStringLiteral("&Recibos")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    auto *cliente = qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTCliente")));
    cliente->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(cliente, QStringLiteral("1"));
    QTest::keyClick(cliente, Qt::Key_Return);
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCodMov")))
        ->setValor(QStringLiteral("RB"));
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMVendedor")))
        ->setValor(QStringLiteral("001"));
    // The receipt code proposes its cash-flow concept.
    EXPECT_EQ(
        qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMEFE")))->Valor().trimmed(),
        QStringLiteral("AC1"));
    captura(v, "06_recibo_cabecera");
    v->Continuar();
    ASSERT_TRUE(v->CMDAceptar()->isEnabled()) << mensajes().join(u'|').toStdString();
    // The customer's unpaid invoices, all of them: what is to collect is the balance.
    v->ProcesarComprobantes(QStringLiteral("7"));
    EXPECT_EQ(
        v->LBLApagar()->text(),
        QStringLiteral("A cobrar: ") +
            RutinasGenerales::FormateoPatron(deuda, DatosGenerales.FormatoImportes).trimmed());
    v->TabDatos()->setCurrentIndex(FRMRecibos::Efectivo);
    v->PropongoImporte(v->Control(QStringLiteral("TXTDifML")));
    EXPECT_DOUBLE_EQ(qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTDifML")))->Valor(),
                     deuda);
    captura(v, "07_recibo_efectivo");
    // The receipt takes the number the program proposes.
    bool numerado = false;
    alMostrarse<FRMNumera>([&numerado](FRMNumera *numera) {
        numerado = !numera->TXTNumeracion()->text().trimmed().isEmpty();
        numera->CMDAceptar()->click();
    });
    QTest::mouseClick(v->CMDAceptar(), Qt::LeftButton);
    EXPECT_TRUE(numerado);
    const QStringList textos = mensajes();
    captura(v, "08_recibo_aceptado");

    EXPECT_EQ(Columna(QStringLiteral("SELECT CODIGO AS V FROM CTACLICOMP ORDER BY CODIGO")),
              (QStringList{QStringLiteral("FM"), QStringLiteral("RB")}))
        << textos.join(u'|').toStdString();
    EXPECT_EQ(Columna(QStringLiteral("SELECT SUM(SALDOML) AS V FROM CTACLI")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT ORIGMOV AS V FROM MOVFDOSC")),
              QStringList{QStringLiteral("RC")});
    // The cash box is debited and the customers' account credited with what was collected.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CUENTA || ' ' || DH AS V FROM MOVFDOSI ORDER BY RNG")),
              (QStringList{QStringLiteral("1001 D"), QStringLiteral("1201 H")}));
    EXPECT_DOUBLE_EQ(SaldoDeFondos(QStringLiteral("1001"), QStringLiteral("E")), cajaAntes + deuda);
}

void RecorridoDeLaDemo::compro(const char *numero, const char *deQuien)
{
    auto *v = qobject_cast<FRMCtaCteProveedores *>(
        abro("MNUProveedores", QStringLiteral("&Movimientos")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    v->Nuevo();
    ASSERT_TRUE(v->PanelEntrada()->isVisible());
    auto *proveedor = v->control<QLineEdit>("TXTProveedor");
    proveedor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(proveedor, QLatin1String(deQuien));
    QTest::keyClick(proveedor, Qt::Key_Return);
    ASSERT_EQ(proveedor->text(), QString::fromLatin1(deQuien).rightJustified(7, u'0'));
    v->control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FP"));
    captura(v, "09_factura_proveedor_cabecera");
    v->Continuar();
    ASSERT_FALSE(v->PanelCabeza()->isEnabled()) << mensajes().join(u'|').toStdString();

    // The net and the VAT typed into their fields, in pesos.
    for (const auto &[campo, importe] :
         {std::pair{"TXTML(0)", "100000"}, std::pair{"TXTML(2)", "21000"}}) {
        auto *e = v->control<EditNumero>(campo);
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(importe));
        FocoDePrueba::DejoConTab(*e);
    }
    EXPECT_DOUBLE_EQ(v->control<EditNumero>("TXTML(0)")->Valor(), 100000);
    EXPECT_DOUBLE_EQ(v->control<EditNumero>("TXTML(2)")->Valor(), 21000);
    EXPECT_DOUBLE_EQ(v->control<EditNumero>("TXTML(10)")->Valor(), 121000);
    captura(v, "10_factura_proveedor_importes");

    v->TabDatos()->setCurrentIndex(CtaCteProveedores::kFichaDatos);
    // The supplier's number, 0001-00000123, typed short as the window fills it.
    for (const auto &[campo, cifras] :
         {std::pair{"TXTNroRealS", "1"}, std::pair{"TXTNroReal", numero}}) {
        auto *numero = v->control<QLineEdit>(campo);
        numero->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(numero, QLatin1String(cifras));
    }
    // Accepted without the supplier's authorisation code, the window asks for it and shows its
    // field, which lies below the others; a later invoice of the supplier is offered the code
    // of its last one.
    auto *cai = v->control<QLineEdit>("TXTCAI");
    if (cai->text().trimmed().isEmpty()) {
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        QTest::mouseClick(v->control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
        EXPECT_EQ(mensajes(), QStringList{QStringLiteral("No se ha ingresado el CAI/CAE.")});
        EXPECT_EQ(QApplication::focusWidget(), cai);
        EXPECT_FALSE(cai->visibleRegion().isEmpty()) << "the field is out of sight";
        captura(v, "11_factura_proveedor_cai");
        QTest::keyClicks(cai, QStringLiteral("71234567890123"));
    }
    QStringList textos;
    {
        // Its legend, and the number the program proposes.
        Modales modales;
        QTest::mouseClick(v->control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
        textos = mensajes() + modales.vistas;
    }
    captura(v, "12_factura_proveedor_aceptada");
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODIGO || ' ' || CAST(TOTALML AS INTEGER) || ' ' || "
                                     "CAST(GRAVGANML AS INTEGER) AS V FROM CTAPROCOMP WHERE "
                                     "NROREAL = '0001") +
                      QString::fromLatin1(numero).rightJustified(8, u'0') + QStringLiteral("'")),
              QStringList{QStringLiteral("FP 121000 100000")})
        << textos.join(u'|').toStdString();
}

void RecorridoDeLaDemo::correoPor(const ServidorSmtp &servidor, bool pdfPorCorreo)
{
    ASSERT_TRUE(servidor.listo());
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("U"), QStringLiteral("SI1710000000"),
                                           QStringLiteral("127.0.0.1:") +
                                               QString::number(servidor.puerto())));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("PD"), QStringLiteral("EnviarMail"),
                                             pdfPorCorreo ? QStringLiteral("S")
                                                          : QStringLiteral("N"));
    CorreoUsuario::InstaloCorreo();
}

FRMOrdenPago *RecorridoDeLaDemo::ordenDePago(const char *deQuien)
{
    auto *v =
        qobject_cast<FRMOrdenPago *>(abro("MNUProveedores", QStringLiteral("&Ordenes de Pago")));
    EXPECT_NE(v, nullptr);
    if (v == nullptr)
        return nullptr;
    EXPECT_EQ(mensajes(), QStringList());
    v->Procesar(QStringLiteral("15"));
    Campos::Tabla &c = v->Cabecera();
    auto *proveedor = c.Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    proveedor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(proveedor, QLatin1String(deQuien));
    QTest::keyClick(proveedor, Qt::Key_Return);
    EXPECT_EQ(proveedor->text(), QString::fromLatin1(deQuien).rightJustified(7, u'0'));
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    return v;
}

void RecorridoDeLaDemo::pago()
{
    // The company's mail server as the user sets it: the tests' own on this computer. The
    // workstation's PDF printer mails what it writes to the party.
    ServidorSmtp servidor({});
    correoPor(servidor, true);
    if (HasFatalFailure())
        return;
    const double cajaAntes = SaldoDeFondos(QStringLiteral("1001"), QStringLiteral("E"));

    FRMOrdenPago *v = ordenDePago("1");
    ASSERT_NE(v, nullptr);
    Campos::Tabla &c = v->Cabecera();
    // The code's funds account for the supplier's side, and its cash-flow concept.
    EXPECT_EQ(c.Valor(QStringLiteral("TXTImputacion")).toString().trimmed(),
              QStringLiteral("2101"));
    EXPECT_EQ(c.Valor(QStringLiteral("COMEFE")).toString().trimmed(), QStringLiteral("EC1"));
    captura(v, "13_orden_pago_cabecera");
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDContinua")), Qt::LeftButton);
    ASSERT_TRUE(v->TABDatos()->isEnabled()) << mensajes().join(u'|').toStdString();
    v->ProcesarComprobantes(QStringLiteral("7"));
    ASSERT_FALSE(v->Estado().Comprobantes.Vacia(0));
    // On 100.000 of goods: 2 % of what exceeds the 67.170 not taxed, and half the VAT.
    EXPECT_EQ(v->TXTRetencion(1)->text(), QStringLiteral("656,60"));
    EXPECT_EQ(v->TXTRetencion(2)->text(), QStringLiteral("10.500,00"));
    const double aPagar = v->Estado().ImporteAPagar;
    EXPECT_DOUBLE_EQ(aPagar, 121000 - 656.60 - 10500);
    v->findChild<EditNumero *>(QStringLiteral("TXTDifML"))->setValor(aPagar);
    // The totals tab shows the withholdings.
    v->TABDatos()->setCurrentIndex(3);
    v->PoneTotales();
    captura(v, "14_orden_pago_retenciones");
    QStringList textos;
    {
        // The number the program proposes, the certificates' printer, the mail's comment.
        Modales modales;
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        // The first press builds the order's imputation on its tab, to be looked at.
        EXPECT_EQ(v->TABDatos()->currentIndex(), 4);
        captura(v, "15_orden_pago_imputaciones");
        dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?", the order
        dialogos.respondo(Dialogos::Respuesta::Si); // its income-tax certificate
        dialogos.respondo(Dialogos::Respuesta::Si); // and its VAT one
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        textos = mensajes() + modales.vistas;
    }
    captura(v, "16_orden_pago_aceptada");
    const std::string dichos = textos.join(u'|').toStdString();
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODIGO AS V FROM CTAPROCOMP ORDER BY CODIGO")),
              (QStringList{QStringLiteral("FP"), QStringLiteral("OP")}))
        << dichos;
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO AS V FROM RETENCIO ORDER BY TIPO")),
              (QStringList{QStringLiteral("G"), QStringLiteral("I")}));
    // The payment's fund movement: the cash box and the withholdings owed credited, the
    // supplier's account debited with the invoice paid.
    EXPECT_EQ(Columna(QStringLiteral("SELECT ORIGMOV AS V FROM MOVFDOSC WHERE ORIGMOV = 'OP'")),
              QStringList{QStringLiteral("OP")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT I.CUENTA || ' ' || I.DH AS V FROM MOVFDOSI I "
                                     "WHERE I.CODIGO = 'OP' ORDER BY I.RNG")),
              (QStringList{QStringLiteral("1001 H"), QStringLiteral("2201 H"),
                           QStringLiteral("2202 H"), QStringLiteral("2101 D")}));
    EXPECT_NEAR(SaldoDeFondos(QStringLiteral("1001"), QStringLiteral("E")), cajaAntes - aPagar,
                0.005);

    // The order in its PDF, with its number, the supplier, the invoice paid and the amounts.
    const QString orden = QStringLiteral("CP0000001-000100000001-OP.pdf");
    ASSERT_TRUE(QFile::exists(pdf + orden)) << QDir(pdf).entryList().join(u' ').toStdString();
    QFile::remove(capturas + orden);
    QFile::copy(pdf + orden, capturas + orden);
    const QString textoOrden = TextoDePdf(pdf + orden);
    for (const char *esperado : {"ORDEN DE PAGO", "0001-00000001", "Distribuidora Norte S.R.L.",
                                 "0001-00000123", "121.000,00", "Retención Ganancias:", "656,60",
                                 "Retención I.V.A.:", "10.500,00", "Neto Pagado:", "109.843,40"})
        EXPECT_TRUE(textoOrden.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                      << textoOrden.toStdString();
    // The invoice paid with its date written as every date of the order is.
    const QDate emision = DatosGenerales.FechaTrabajo;
    EXPECT_TRUE(textoOrden.contains(emision.toString(QStringLiteral("dd/MM/yy"))))
        << textoOrden.toStdString();
    EXPECT_FALSE(textoOrden.contains(emision.toString(QStringLiteral("ddMMyy"))))
        << textoOrden.toStdString();
    // Each certificate in its PDF.
    const QStringList certificados =
        QDir(pdf).entryList({QStringLiteral("CR*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(certificados.size(), 2) << QDir(pdf).entryList().join(u' ').toStdString();
    for (const QString &archivo : certificados) {
        QFile::remove(capturas + archivo);
        QFile::copy(pdf + archivo, capturas + archivo);
    }
    // The agent and the supplier withheld, by their tax ids.
    for (const QString &archivo : certificados) {
        const QString texto = TextoDePdf(pdf + archivo);
        EXPECT_TRUE(texto.contains(QStringLiteral("30712300007")) &&
                    texto.contains(QStringLiteral("30709876542")))
            << texto.toStdString();
    }
    // The supplier gets each document as it was printed, one message with its own PDF: the
    // order and each certificate, which may be sent again alone after a reprint; then the
    // payment advice, plain text that names the certificates the PDFs carry.
    const QList<QJsonObject> recibidos = servidor.recibidos();
    QStringList adjuntos;
    QStringList avisos;
    for (const QJsonObject &m : recibidos) {
        EXPECT_EQ(m[QStringLiteral("para")].toArray().first().toString(),
                  QStringLiteral("pagos@distribuidoranorte.com.ar"));
        const QStringList suyos = m[QStringLiteral("adjuntos")].toObject().keys();
        EXPECT_LE(suyos.size(), 1) << suyos.join(u' ').toStdString();
        adjuntos << suyos;
        if (suyos.isEmpty()) {
            avisos << m[QStringLiteral("cuerpo")].toString();
            continue;
        }
        // A document's own message says what it carries, in the printer's subject and text,
        // and carries it as a PDF.
        const QString asunto = m[QStringLiteral("asunto")].toString();
        EXPECT_TRUE(asunto == QStringLiteral("Empresa Demo S.A. - Certificado de Retención") ||
                    (asunto.startsWith(QStringLiteral("Empresa Demo S.A. - ")) &&
                     asunto.endsWith(QStringLiteral(" 0001-00000001"))))
            << asunto.toStdString();
        EXPECT_TRUE(m[QStringLiteral("cuerpo")].toString().startsWith(
            QStringLiteral("Les enviamos adjunto, en PDF:")))
            << m[QStringLiteral("cuerpo")].toString().toStdString();
        EXPECT_EQ(m[QStringLiteral("tipos")].toObject()[suyos.first()].toString(),
                  QStringLiteral("application/pdf"));
    }
    EXPECT_EQ(recibidos.size(), 4) << dichos;
    adjuntos.sort();
    EXPECT_EQ(adjuntos, QStringList{orden} + certificados);
    ASSERT_EQ(avisos.size(), 1);
    const QString &aviso = avisos.first();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Empresa: "))) << aviso.toStdString();
    QStringList esperados{QStringLiteral("Orden de Pago: 0001-00000001"),
                          QStringLiteral("Proveedor: 0000001 - Distribuidora Norte S.R.L."),
                          QStringLiteral("Neto Pagado en Pesos: 109.843,40")};
    // A certificate's file ends in its date and number: the advice names it by point of sale,
    // year and the last six digits.
    for (const QString &archivo : certificados) {
        const QStringList partes = QFileInfo(archivo).completeBaseName().split(u'-');
        ASSERT_EQ(partes.size(), 4) << archivo.toStdString();
        // Numbered at the order's point of sale, not by the company-wide fallback counter.
        EXPECT_EQ(partes[3].left(4), QStringLiteral("0001")) << archivo.toStdString();
        esperados << QStringLiteral("Certificado: %1-%2-%3")
                         .arg(partes[3].left(4), partes[2].left(4), partes[3].mid(6));
    }
    for (const QString &esperado : esperados)
        EXPECT_TRUE(aviso.contains(esperado)) << esperado.toStdString() << "\n"
                                              << aviso.toStdString();
}
