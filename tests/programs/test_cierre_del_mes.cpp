// The month's end on the demo company, through the windows as a new user walks it: the month's
// sales, collections, purchases and payments made first, then the tax files, the bank payments
// and their file, the bank statement and its reconciliation, petty cash, the funds closing, the
// accounting export and the listings.

#include "EditFecha.h"
#include "FRMSoporteMagneticoResumen.h"
#include "RecorridoDeLaDemo.h"
#include "VentanasCITI.h"
#include "EnvioMailMAPI.h"
#include "FRMGenBancos.h"
#include "FRMOPCarga2.h"
#include "FRMSalida.h"
#include "ParametrosBancos.h"
#include "ServidorSmtpDePrueba.h"
#include "TablasFilas.h"
#include "FRMOrdenPago.h"
#include "ComboMultiColumna.h"
#include "EditNumero.h"
#include "ImpresorasEstacion.h"
#include "RutinasGeneralesRedondeo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QDate>
#include <QDir>
#include <QMap>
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

    // The invoice of the supplier registered in Buenos Aires paid through the bank, its gross
    // income withheld: part by transfer, the rest by an own cheque; both lines credit the bank's
    // funds account and carry the supplier.
    void pagoPorBanco();
    // The Credicoop file of the own cheques paid through the bank.
    void archivoBanco();
    double m_transferencia = 0, m_cheque = 0;
};

// A fixed-width record read back field by field: each field its name, first position (from 1)
// and length, as the receiver's published design gives them.
struct Campo
{
    const char *nombre;
    int desde, largo;
};
using Disenio = std::vector<Campo>;

// The record's fields by the design; the record must be exactly as long as the design's last
// field ends.
QMap<QString, QString> LeoRegistro(const Disenio &d, const QByteArray &registro)
{
    QMap<QString, QString> campos;
    const QString texto = QString::fromLatin1(registro);
    int largo = 0;
    for (const Campo &c : d) {
        campos.insert(QLatin1String(c.nombre), texto.mid(c.desde - 1, c.largo));
        largo = std::max(largo, c.desde - 1 + c.largo);
    }
    EXPECT_EQ(texto.size(), largo) << texto.toStdString();
    return campos;
}

// The records of a file, each ended by `fin`.
QList<QByteArray> Registros(const QString &ruta, const QByteArray &fin = "\r\n")
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << ruta.toStdString();
        return {};
    }
    QList<QByteArray> registros;
    const QByteArray todo = f.readAll();
    EXPECT_TRUE(todo.isEmpty() || todo.endsWith(fin)) << ruta.toStdString();
    for (const QByteArray &r : todo.split(fin.back()))
        if (!r.isEmpty())
            registros << (fin.size() == 2 && r.endsWith(fin.front()) ? r.chopped(1) : r);
    return registros;
}

// The output options answered with the workstation's PDF printer.
void SalidaEnPdf()
{
    alMostrarse<FRMSalida>([](FRMSalida *s) {
        auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("IPD")));
        EXPECT_GE(impresoras->currentIndex(), 0);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
}

void CierreDelMes::archivoBanco()
{
    const QString carpeta = dir.filePath(QStringLiteral("banco")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const int p = ParametrosBancos::Credicoop;
    EXPECT_TRUE(enDialogo<FRMGenBancos>(
        "MNUFondos", {QStringLiteral("Soportes Magnéticos &Bancos")}, [&](FRMGenBancos *v) {
            v->TABDatos()->setCurrentIndex(p);
            // The demo's tab holds the bank's funds account and the own cheques.
            EXPECT_EQ(qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTCuenta13")))->text(),
                      QStringLiteral("1101"));
            EXPECT_EQ(qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMValor23")))
                          ->Valor(),
                      QStringLiteral("CP"));
            qobject_cast<EditFecha *>(v->Control(QStringLiteral("TXTFechaD13")))->setValor(desde);
            qobject_cast<EditFecha *>(v->Control(QStringLiteral("TXTFechaH13")))->setValor(hasta);
            qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTPath13")))->setText(carpeta);
            captura(v, "24_soporte_bancos");
            SalidaEnPdf();
            leoResumen();
            v->Continuar();
            v->close();
        }));
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(resumen, (QList<QStringList>{{QStringLiteral("TRANSFER.TXT"),
                                            QStringLiteral("Transferencia Cuentas Banco Credicoop"),
                                            QStringLiteral("1"), QString()}}));
    resumen.clear();
    // The own cheque credited to the supplier's account at the same bank, by the bank's design
    // of 192 characters ended by a carriage return.
    const Disenio transferencia = {{"tipo de cuenta", 1, 1},  {"banco", 2, 3},
                                   {"cuenta", 5, 10},         {"digito", 15, 1},
                                   {"importe", 16, 15},       {"razon social", 31, 40},
                                   {"cuit", 71, 11},          {"referencia", 82, 60},
                                   {"correo", 142, 50}};
    const QList<QByteArray> registros = Registros(carpeta + QStringLiteral("TRANSFER.TXT"), "\r");
    ASSERT_EQ(registros.size(), 1);
    const auto r = LeoRegistro(transferencia, registros.first());
    EXPECT_EQ(r["tipo de cuenta"], QStringLiteral("1"));
    EXPECT_EQ(r["banco"], QStringLiteral("191"));
    EXPECT_EQ(r["cuenta"], QStringLiteral("0120765436"));
    EXPECT_EQ(r["digito"], QStringLiteral("6"));
    EXPECT_EQ(r["importe"], QString::number(qRound64(m_cheque * 100)).rightJustified(15, u'0'));
    EXPECT_EQ(r["razon social"], QStringLiteral("Pinturería del Oeste S.A.").leftJustified(40));
    EXPECT_EQ(r["cuit"], QStringLiteral("30714445517"));
    EXPECT_TRUE(r["referencia"].startsWith(QStringLiteral("Orden de Pago: 0001-00000002")))
        << r["referencia"].toStdString();
    EXPECT_EQ(r["correo"], QStringLiteral("pagos@pintureriadeloeste.com.ar").leftJustified(50));
    // The lines sent are marked with the day they were.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODCOMP AS V FROM MOVFDOSI WHERE CUENTA='1101' AND "
                                     "FECBANCO IS NOT NULL")),
              QStringList{QStringLiteral("CP")});
}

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
    QTest::keyClicks(proveedor, QStringLiteral("2"));
    QTest::keyClick(proveedor, Qt::Key_Return);
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    {
        // The supplier's jurisdiction and regime, shown in the deductions dialog, as they stand.
        Modales modales;
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        EXPECT_EQ(modales.vistas, QStringList{QStringLiteral("FRMDeducciones")});
    }
    ASSERT_TRUE(v->TABDatos()->isEnabled()) << mensajes().join(u'|').toStdString();
    v->ProcesarComprobantes(QStringLiteral("7"));
    // 3 % of what is paid, by the province's registry; the income tax of goods.
    EXPECT_DOUBLE_EQ(v->Estado().Retenciones.RetencionIIBB[0], 3630);
    EXPECT_EQ(v->TXTRetencion(1)->text(), QStringLiteral("656,60"));
    const double aPagar = v->Estado().ImporteAPagar;
    EXPECT_DOUBLE_EQ(aPagar, 121000 - 3630 - 656.60);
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
        dialogos.respondo(Dialogos::Respuesta::Si); // and its gross-income one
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
              (QStringList{QStringLiteral("1101 H CP P 0000002 ") +
                               QString::number(qRound64(m_cheque * 100)),
                           QStringLiteral("1101 H TR P 0000002 6000000")}))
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
    compro("124", "2");
    if (HasFatalFailure())
        return;
    pagoPorBanco();
    if (HasFatalFailure())
        return;
    archivoBanco();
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

