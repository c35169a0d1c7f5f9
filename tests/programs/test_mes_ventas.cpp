// The firm's sales month on the demo company, through the windows as a new user walks them: a
// counter sale paid in cash, an order approved, delivered and invoiced, a quotation turned into
// an order.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "FRMComentario.h"
#include "FRMFacturacionMostrador.h"
#include "FocoDePrueba.h"
#include "PanelCobro.h"
#include "RecorridoDeLaDemo.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class MesDeVentas : public RecorridoDeLaDemo
{
protected:
    MesDeVentas() : RecorridoDeLaDemo("mes_ventas") {}

    // The comment the confirmation asks, typed into its dialog as it shows.
    static void comentoAlConfirmar(const QString &texto)
    {
        alMostrarse<FRMComentario>([texto](FRMComentario *c) {
            auto *linea = c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"));
            if (linea != nullptr) {
                linea->setFocus(Qt::OtherFocusReason);
                QTest::keyClicks(linea, texto);
            }
            QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                              Qt::LeftButton);
        });
    }
};

// A final consumer buys at the counter and pays in cash: the customer brings the counter's code,
// which forces the cash condition; the payment tab opens, takes the total in cash (double click
// proposes it) and the sale is numbered, printed as a letter "B" invoice that reads, and posted
// with the cash box debited and nothing left owed.
TEST_P(MesDeVentas, UnaVentaDeMostradorAConsumidorFinalSeCobraEnEfectivo)
{
    entro();
    if (HasFatalFailure())
        return;
    const double cajaAntes = SaldoDeFondos(QStringLiteral("1001"), QStringLiteral("E"));
    auto *v = qobject_cast<FRMFacturacionMostrador *>(
        abro("MNUFacturacion", QStringLiteral("Facturación &Mostrador")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    auto *cliente = qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTProveedor")));
    cliente->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(cliente, QStringLiteral("2"));
    QTest::keyClick(cliente, Qt::Key_Return);
    auto *codigo =
        qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCodMovimiento")));
    EXPECT_EQ(codigo->Valor().trimmed(), QStringLiteral("MC"));
    captura(v, "01_mostrador_cabecera");
    QTest::mouseClick(qobject_cast<QPushButton *>(v->Control(QStringLiteral("CMDContinuar"))),
                      Qt::LeftButton);
    ASSERT_EQ(mensajes(), QStringList());
    // The code forces its cash condition, which the user may not change then.
    auto *condicion =
        qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMCondCompra")));
    EXPECT_EQ(condicion->Valor().trimmed(), QStringLiteral("03"));
    EXPECT_FALSE(condicion->isEnabled());
    auto *pestanias = v->findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    ASSERT_TRUE(pestanias->isEnabled());
    const QStringList rechazos = cargoLineas(v->Items(), {{"1", "4"}, {"2", "1"}},
                                             {"02_mostrador_item_1", "03_mostrador_item_2"});
    ASSERT_TRUE(rechazos.isEmpty()) << rechazos.join(u'|').toStdString();
    ASSERT_EQ(v->Comprobante().ultimoItem, 1);
    captura(v, "04_mostrador_items");

    // The cash condition opens the payment tab, which proposes the whole total in cash.
    const int cobro = pestanias->indexOf(v->Cobro());
    ASSERT_TRUE(pestanias->isTabEnabled(cobro)) << pestanias->tabToolTip(cobro).toStdString();
    pestanias->setCurrentIndex(cobro);
    EditNumero *efectivo = v->Cobro()->TXTEfectivoML();
    QTest::mouseDClick(efectivo, Qt::LeftButton);
    const double total = v->Items()->Totales().Cajas[9];
    ASSERT_GT(total, 0);
    EXPECT_DOUBLE_EQ(efectivo->Valor(), total);
    captura(v, "05_mostrador_cobro");

    comentoAlConfirmar(QStringLiteral("Retira en el local"));
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    QStringList textos;
    {
        Modales modales;
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
        textos = mensajes() + modales.vistas;
    }
    captura(v, "06_mostrador_aceptada");
    const std::string dichos = textos.join(u'|').toStdString();
    EXPECT_EQ(textos.count(QStringLiteral("Impresión Correcta ?")), 1) << dichos;

    EXPECT_EQ(Columna(QStringLiteral("SELECT CODMOV || ' ' || LETRA || ' ' || NROCOMP AS V FROM "
                                     "ITCABEZA")),
              QStringList{QStringLiteral("MC B 000100000001")})
        << dichos;
    // Paid at once: the voucher owes nothing, its cash went to the cash box.
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) AS V FROM CTACLI WHERE CLIENTE = "
                                     "'0000002' AND ABS(SALDOML) >= 0.005")),
              QStringList{QStringLiteral("0")})
        << dichos;
    EXPECT_EQ(Columna(QStringLiteral("SELECT ORIGMOV AS V FROM MOVFDOSC")),
              QStringList{QStringLiteral("FM")});
    EXPECT_NEAR(SaldoDeFondos(QStringLiteral("1001"), QStringLiteral("E")), cajaAntes + total,
                0.005);
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V "
                                     "FROM STOCK ORDER BY ARTICULO")),
              (QStringList{QStringLiteral("000000001:-4"), QStringLiteral("000000002:-1")}));

    // The letter "B" invoice reads: the issuer and the customer with their tax data, the
    // items, the totals and the comment typed at the confirmation.
    const QString archivo = pdf + QStringLiteral("CC0000002-000100000001-MC.pdf");
    ASSERT_TRUE(QFile::exists(archivo)) << QDir(pdf).entryList().join(u' ').toStdString();
    QFile::remove(capturas + QStringLiteral("06_mostrador.pdf"));
    QFile::copy(archivo, capturas + QStringLiteral("06_mostrador.pdf"));
    const QString texto = TextoDePdf(archivo);
    for (const char *esperado :
         {"FACTURA B 0001-00000001", "C.U.I.T.: 30-71230000-7 - I.V.A. Responsable Inscripto",
          "Juan Carlos Fernández", "20123456786", "Cons. Final", "Condición de Venta: Efectivo",
          "Tornillo 6 x 40", "Martillo de carpintero", "TOTAL:", "Retira en el local"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    // The year in full nowhere: the invoice's dates are day, month and two digits of year.
    EXPECT_TRUE(texto.contains(DatosGenerales.FechaTrabajo.toString(QStringLiteral("dd/MM/yy"))))
        << texto.toStdString();
    salgo();
}

TMOX_MOTORES_DE_PRUEBA(MesDeVentas);

} // namespace
