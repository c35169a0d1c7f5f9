// The month's end on the demo company, through the windows as a new user walks it: the month's
// sales, collections, purchases and payments made first, then the tax files, the bank payments
// and their file, the bank statement and its reconciliation, petty cash, the funds closing, the
// accounting export and the listings.

#include "EditFecha.h"
#include "FRMSoporteMagneticoResumen.h"
#include "RecorridoDeLaDemo.h"
#include "VentanasCITI.h"
#include "EnvioMailMAPI.h"
#include "FRMOPCarga2.h"
#include "ServidorSmtpDePrueba.h"
#include "TablasFilas.h"
#include "FRMOrdenPago.h"
#include "ComboMultiColumna.h"
#include "EditNumero.h"
#include "ImpresorasEstacion.h"
#include "RutinasGeneralesRedondeo.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QMdiArea>
#include <QAction>

namespace {

class CierreDelMes : public RecorridoDeLaDemo
{
protected:
    CierreDelMes() : RecorridoDeLaDemo("cierre_del_mes") {}

    // The rows of the summary of generated files a run shows: name, description, records.
    QList<QStringList> resumen;
    void leoResumen()
    {
        alMostrarse<FRMSoporteMagneticoResumen>([this](FRMSoporteMagneticoResumen *r) {
            QTableWidget *t = r->Tabla();
            for (int f = 0; f < t->rowCount(); ++f) {
                QStringList fila;
                for (int c = 0; c < t->columnCount(); ++c)
                    fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
                resumen << fila;
            }
            captura(r, "resumen");
            r->accept();
        });
    }
    const QDate desde{QDate::currentDate().year(), QDate::currentDate().month(), 1};
    const QDate hasta = desde.addMonths(1).addDays(-1);

    // The second supplier invoice paid through the bank: part by transfer, the rest by an own
    // cheque; both lines credit the bank's funds account and carry the supplier.
    void pagoPorBanco();
    // The Credicoop file of the own cheques paid through the bank.
    void archivoBanco();
    double m_transferencia = 0, m_cheque = 0;
};

void CierreDelMes::pagoPorBanco()
{
    // The payment advice goes to a mail server of this computer; the certificates and the order
    // to PDF only.
    ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("U"), QStringLiteral("SI1710000000"),
                                           QStringLiteral("127.0.0.1:") +
                                               QString::number(servidor.puerto())));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("PD"), QStringLiteral("EnviarMail"),
                                             QStringLiteral("N"));
    CorreoUsuario::InstaloCorreo();
    auto *v =
        qobject_cast<FRMOrdenPago *>(abro("MNUProveedores", QStringLiteral("&Ordenes de Pago")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    v->Procesar(QStringLiteral("15"));
    Campos::Tabla &c = v->Cabecera();
    auto *proveedor = c.Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    proveedor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(proveedor, QStringLiteral("1"));
    QTest::keyClick(proveedor, Qt::Key_Return);
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDContinua")), Qt::LeftButton);
    ASSERT_TRUE(v->TABDatos()->isEnabled()) << mensajes().join(u'|').toStdString();
    v->ProcesarComprobantes(QStringLiteral("7"));
    const double aPagar = v->Estado().ImporteAPagar;
    ASSERT_GT(aPagar, 60000);
    m_transferencia = 60000;
    m_cheque = RutinasGenerales::RedondeoImportes(aPagar - m_transferencia);

    // The transfer on the cash tab: its bank, its value code and its voucher.
    v->TABDatos()->setCurrentIndex(2);
    auto *transferencia = v->findChild<EditNumero *>(QStringLiteral("TXTTransfML"));
    transferencia->setValor(m_transferencia);
    auto *banco = v->findChild<ComboMultiColumna *>(QStringLiteral("COMBanco"));
    auto *valor = v->findChild<ComboMultiColumna *>(QStringLiteral("COMValor"));
    // The transfer's value codes are offered: the demo's "TR".
    QStringList valores;
    for (int i = 0; i < valor->count(); ++i)
        valores << valor->Columna(i, 0).trimmed();
    EXPECT_EQ(valores, QStringList{QStringLiteral("TR")});
    banco->setValor(QStringLiteral("011"));
    valor->setValor(QStringLiteral("TR"));
    v->findChild<QLineEdit *>(QStringLiteral("TXTTransfComp"))->setText(QStringLiteral("778899"));
    captura(v, "20_orden_banco_transferencia");

    // The own cheque for the rest, typed in the means dialog.
    v->TABDatos()->setCurrentIndex(1);
    alMostrarse<FRMOPCarga2>([this](FRMOPCarga2 *d) {
        d->COMCodigo()->setValor(QStringLiteral("CP"));
        d->TXTNumero()->setText(QStringLiteral("00004501"));
        d->TXTTalon()->setText(QStringLiteral("00004501"));
        d->COMBanco()->setValor(QStringLiteral("011"));
        d->TXTImporteML()->setValor(m_cheque);
        captura(d, "21_orden_banco_cheque");
        d->Aceptar();
        if (d->isVisible())
            d->reject();
    });
    v->ProcesarMediosPago(QStringLiteral("N"));
    EXPECT_EQ(mensajes(), QStringList());
    v->ProcesarMediosPago(QString());
    EXPECT_NEAR(v->Estado().SaldoOrden, 0, 0.005);
    v->TABDatos()->setCurrentIndex(3);
    v->PoneTotales();
    captura(v, "22_orden_banco_totales");
    QStringList textos;
    {
        Modales modales;
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        EXPECT_EQ(v->TABDatos()->currentIndex(), 4) << mensajes().join(u'|').toStdString();
        dialogos.respondo(Dialogos::Respuesta::Si); // the order printed well
        dialogos.respondo(Dialogos::Respuesta::Si); // its income-tax certificate
        dialogos.respondo(Dialogos::Respuesta::Si); // and its VAT one
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        textos = mensajes() + modales.vistas;
    }
    dialogos.sinRespuestas();
    captura(v, "23_orden_banco_aceptada");
    // Both means credit the bank's funds account for the supplier.
    EXPECT_EQ(Columna(QStringLiteral(
                  "SELECT CUENTA || ' ' || DH || ' ' || CODCOMP || ' ' || COPASOC || ' ' || "
                  "CTAASOC || ' ' || CAST(ROUND(IMPLOCAL * 100) AS INTEGER) AS V FROM MOVFDOSI "
                  "WHERE CUENTA = '1101' ORDER BY CODCOMP")),
              (QStringList{QStringLiteral("1101 H CP P 0000001 ") +
                               QString::number(qRound64(m_cheque * 100)),
                           QStringLiteral("1101 H TR P 0000001 6000000")}))
        << textos.join(u'|').toStdString();
}

TEST_P(CierreDelMes, ExploroCITIVentas)
{
    entro();
    if (HasFatalFailure())
        return;
    vendo();
    if (HasFatalFailure())
        return;
    compro();
    if (HasFatalFailure())
        return;
    pago();
    if (HasFatalFailure())
        return;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [this] {
        QWidget *m = QApplication::activeModalWidget();
        qDebug() << "VIGIA" << (m ? m->metaObject()->className() : "ninguna") << (m ? m->windowTitle() : QString()) << dialogos.textos();
        if (m) m->grab().save(capturas + QStringLiteral("vigia.png"));
    });
    vigia.start(15000);
    compro("124");
    if (HasFatalFailure())
        return;
    pagoPorBanco();
    if (HasFatalFailure())
        return;
    const QString archivo = dir.filePath(QStringLiteral("CITIVTA.TXT"));
    EXPECT_TRUE(enDialogo<FRMCITIVentas>(
        "MNUCtasCtes", {QStringLiteral("Soportes Magné&ticos"), QStringLiteral("C.I.&T.I. Ventas")},
        [&](FRMCITIVentas *v) {
            captura(v, "citi_ventas");
            qDebug() << v->TXTDesdeFecha()->Valor() << v->TXTHastaFecha()->Valor();
            v->TXTDesdeFecha()->setValor(desde);
            v->TXTHastaFecha()->setValor(hasta);
            v->TXTArchivo()->setText(archivo);
            leoResumen();
            v->CMDAceptar()->click();
            v->reject();
        }));
    qDebug() << resumen << mensajes();
    QFile f(archivo);
    f.open(QIODevice::ReadOnly);
    qDebug() << f.readAll();
    salgo();
}

TMOX_MOTORES_DE_PRUEBA(CierreDelMes);

} // namespace

