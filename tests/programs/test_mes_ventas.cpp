// The firm's sales month on the demo company, through the windows as a new user walks them: a
// counter sale paid in cash, an order approved, delivered and invoiced, a quotation turned into
// an order.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "FRMComentario.h"
#include "FRMFacturacion.h"
#include "FRMFacturacionMostrador.h"
#include "FRMNumera.h"
#include "FRMPedidos.h"
#include "FRMPedidosCarga.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "PanelCobro.h"
#include "RecorridoDeLaDemo.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The button of the window shown under the caption given.
QPushButton *boton(QWidget *ventana, const char *texto)
{
    for (QPushButton *b : ventana->findChildren<QPushButton *>())
        if (b->isVisible() && b->text() == QString::fromUtf8(texto))
            return b;
    ADD_FAILURE() << texto;
    return nullptr;
}

class MesDeVentas : public RecorridoDeLaDemo
{
protected:
    MesDeVentas() : RecorridoDeLaDemo("mes_ventas") {}

    // The documents window of the invoicing menu's submenu and item given.
    FRMPedidos *abroDocumentos(const QString &submenu, const QString &item)
    {
        auto *v = qobject_cast<FRMPedidos *>(abro("MNUFacturacion", QStringList{submenu, item}));
        EXPECT_EQ(mensajes(), QStringList());
        return v;
    }
    static QString valor(QWidget *v, const char *combo)
    {
        return v->findChild<ComboMultiColumna *>(QLatin1String(combo))->Valor().trimmed();
    }
    // A new document of the first customer, Insert on the list, the customer typed, its header
    // accepted and one line typed through the item dialog; the demo holds no stock, and the
    // user goes on below zero.
    void nuevoDocumento(FRMPedidos *v, const char *articulo, const char *unidades,
                        const char *pantalla)
    {
        auto *browse = v->findChild<BrowseGrid *>(QStringLiteral("TablaC"));
        browse->Vista()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(browse->Vista(), Qt::Key_Insert);
        auto *cliente = v->findChild<QLineEdit *>(QStringLiteral("TXTCliente"));
        ASSERT_TRUE(cliente->isVisible());
        cliente->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(cliente, QStringLiteral("1"));
        QTest::keyClick(cliente, Qt::Key_Return);
        captura(v, (QLatin1String(pantalla) + QStringLiteral("_cabecera")).toLatin1().constData());
        QTest::mouseClick(boton(v, "Ac&eptar"), Qt::LeftButton);
        ASSERT_EQ(mensajes(), QStringList());
        auto *pestanias = v->findChild<QTabWidget *>(QStringLiteral("TabDatos"));
        pestanias->setCurrentIndex(1);
        ASSERT_EQ(pestanias->currentIndex(), 1) << mensajes().join(u'|').toStdString();
        bool visto = false;
        const QByteArray item = QByteArray(pantalla) + "_item";
        alMostrarse<FRMPedidosCarga>([&](FRMPedidosCarga *d) {
            visto = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            QCoreApplication::processEvents();
            auto *texto = d->findChild<QLineEdit *>(QStringLiteral("TXTArticulo"));
            texto->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(texto, QLatin1String(articulo));
            QTest::keyClick(texto, Qt::Key_Return);
            dialogos.respondoPor([](const Dialogos::Mensaje &) { return Dialogos::Respuesta::Si; });
            auto *talles = d->findChild<GrillaArreglo *>(QStringLiteral("TalleT"));
            talles->Vista()->setFocus(Qt::OtherFocusReason);
            talles->setCeldaActual(0, 1);
            QTest::keyClicks(talles->Vista(), QLatin1String(unidades));
            // The cell's editor took the keys; Enter ends it.
            if (QWidget *editor = d->focusWidget(); editor != nullptr && editor != talles->Vista())
                QTest::keyClick(editor, Qt::Key_Return);
            captura(d, item.constData());
            QTest::mouseClick(boton(d, "&Aceptar"), Qt::LeftButton);
            dialogos.respondoPor({});
            if (d->isVisible())
                d->reject();
        });
        auto *tabla = v->findChild<GrillaArreglo *>(QStringLiteral("Tabla"));
        tabla->Vista()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(tabla->Vista(), Qt::Key_Insert);
        ASSERT_TRUE(visto);
        mensajes();
        ASSERT_EQ(v->Documento().items.ultimaFila, 0);
        captura(v, (QLatin1String(pantalla) + QStringLiteral("_items")).toLatin1().constData());
    }
    // The document in hand accepted with no comment and the number the program proposes: that
    // number. Printed unless it is a quotation turned into an order: the print said right.
    QString confirmoDocumento(FRMPedidos *v, const char *pantalla, bool imprime = true)
    {
        QString numero;
        comentoAlConfirmar({});
        alMostrarse<FRMNumera>([&](FRMNumera *n) {
            numero = n->TXTNumeracion()->text().trimmed();
            captura(n, pantalla);
            n->CMDAceptar()->click();
        });
        if (imprime)
            dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
        EXPECT_EQ(mensajes(),
                  imprime ? QStringList{QStringLiteral("Impresión Correcta ?")} : QStringList());
        return numero;
    }
    // The text of the PDF the document printed of the first customer, numbered 0001-00000001,
    // of the kind given ("PD" an order, "PS" a quotation): the paper says what it is, its
    // number, the customer, the article and its quantity.
    void leoImpreso(const char *tipo, const char *titulo, const char *articulo)
    {
        const QString archivo =
            pdf + QLatin1String(tipo) + QStringLiteral("0000001-000100000001.pdf");
        ASSERT_TRUE(QFile::exists(archivo)) << QDir(pdf).entryList().join(u' ').toStdString();
        const QString texto = TextoDePdf(archivo);
        for (const char *esperado : {titulo, "0001-00000001", "Ferretería del Centro S.A.",
                                     "Condición de Venta:", articulo, "TOTAL:"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                     << texto.toStdString();
    }
    // The wholesale invoice window on the first customer's voucher of the code given, which
    // follows the document numbered 0001-00000001 in the box given ("TXTNumero" an order,
    // "TXTRemito" a delivery note), its header accepted.
    FRMFacturacion *cabeceraFactura(const char *codigo, const char *caja, const char *pantalla)
    {
        auto *f = qobject_cast<FRMFacturacion *>(
            abro("MNUFacturacion", QStringLiteral("&Facturación Mayorista")));
        if (f == nullptr)
            return nullptr;
        EXPECT_EQ(mensajes(), QStringList());
        // The customer brings its own code first; the user then chooses the one he issues.
        auto *cliente = f->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"));
        cliente->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(cliente, QStringLiteral("1"));
        QTest::keyClick(cliente, Qt::Key_Return);
        f->findChild<ComboMultiColumna *>(QStringLiteral("COMCodMovimiento"))
            ->setValor(QLatin1String(codigo));
        const QString numero = QString::fromLatin1(caja);
        for (const QString &nombre : QStringList{numero + QLatin1Char('S'), numero}) {
            auto *e = f->findChild<QLineEdit *>(nombre);
            EXPECT_TRUE(e->isEnabled()) << nombre.toStdString();
            e->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(e, QStringLiteral("1"));
        }
        captura(f, pantalla);
        QTest::mouseClick(qobject_cast<QPushButton *>(f->Control(QStringLiteral("CMDContinuar"))),
                          Qt::LeftButton);
        return f;
    }
    // The voucher of the code given that follows the document in the box given, its header
    // accepted, and confirmed as confirmoFactura does.
    void emito(const char *codigo, const char *caja, const char *cabecera, const char *items)
    {
        FRMFacturacion *f = cabeceraFactura(codigo, caja, cabecera);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->Comprobante().estadoDatosCabeza, 1) << mensajes().join(u'|').toStdString();
        confirmoFactura(f, items);
    }
    // The items of the voucher's source taken as they come, and the voucher accepted with no
    // comment: printed right, posted.
    void confirmoFactura(FRMFacturacion *f, const char *pantalla)
    {
        dialogos.respondo(Dialogos::Respuesta::Si); // the items accepted as they come
        dialogos.respondoPor([](const Dialogos::Mensaje &) { return Dialogos::Respuesta::Si; });
        f->findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setCurrentIndex(1);
        dialogos.respondoPor({});
        mensajes();
        ASSERT_EQ(f->Comprobante().ultimoItem, 0);
        captura(f, pantalla);
        comentoAlConfirmar({});
        dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
        QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
        EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Impresión Correcta ?")});
    }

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

// An order of the first customer as a user makes it: approved, delivered through the delivery
// of orders and invoiced from its delivery note. The goods leave the stock once, with the
// delivery; the invoice of the delivered goods moves none, and the order stands fulfilled.
TEST_P(MesDeVentas, UnPedidoAprobadoSeRemiteYSeFacturaMoviendoElStockUnaVez)
{
    entro();
    if (HasFatalFailure())
        return;
    FRMPedidos *v = abroDocumentos(QStringLiteral("&Pedidos"), QStringLiteral("&Pedidos"));
    ASSERT_NE(v, nullptr);
    // The customer brings the invoice code the orders take; the new order waits in the first
    // state, "Pendiente", and takes the one operation there is.
    nuevoDocumento(v, "1", "5", "10_pedido");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(valor(v, "COMCodMov"), QStringLiteral("FM"));
    EXPECT_EQ(valor(v, "COMEstado"), QStringLiteral("01"));
    EXPECT_EQ(valor(v, "COMOperacion"), QStringLiteral("01"));
    EXPECT_EQ(confirmoDocumento(v, "13_pedido_numero"), QStringLiteral("00000001"));
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO || NROPED || ' ' || ESTADO AS V FROM PDCABEZA")),
              QStringList{QStringLiteral("P000100000001 01")});
    leoImpreso("PD", "PEDIDO", "Tornillo 6 x 40");
    if (HasFatalFailure())
        return;

    // Pending, it is not delivered: the window says where it is approved.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    FRMFacturacion *f = cabeceraFactura("RP", "TXTNumero", "15_remito_pendiente");
    ASSERT_NE(f, nullptr);
    const QStringList rechazo = mensajes();
    ASSERT_EQ(rechazo.size(), 1) << rechazo.join(u'|').toStdString();
    EXPECT_TRUE(rechazo.first().startsWith(
        QStringLiteral("Pedido/Presupuesto No Aprobado para Remitir\n\nSu estado, 01 Pendiente, "
                       "no permite remitirlo. Para aprobarlo ábralo en Facturación > Pedidos > "
                       "Pedidos")))
        << rechazo.first().toStdString();
    EXPECT_EQ(f->Comprobante().estadoDatosCabeza, 0);

    // Approved: opened from the list, its state changed and accepted again.
    v = abroDocumentos(QStringLiteral("&Pedidos"), QStringLiteral("&Pedidos"));
    ASSERT_NE(v, nullptr);
    auto *browse = v->findChild<BrowseGrid *>(QStringLiteral("TablaC"));
    QTest::mouseClick(boton(v, "&Aceptar"), Qt::LeftButton);
    ASSERT_EQ(browse->CantidadFilas(), 1);
    browse->Vista()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(browse->Vista(), Qt::Key_Return);
    ASSERT_TRUE(v->Editable());
    v->findChild<ComboMultiColumna *>(QStringLiteral("COMEstado"))->setValor(QStringLiteral("02"));
    captura(v, "14_pedido_aprobado");
    comentoAlConfirmar({});
    // Printed already when it was numbered, it is printed again only if the user wants it.
    dialogos.respondo(Dialogos::Respuesta::No);
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")), Qt::LeftButton);
    ASSERT_EQ(mensajes(), QStringList{QStringLiteral("Desea Reimprimir el Comprobante.")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO || NROPED || ' ' || ESTADO AS V FROM PDCABEZA")),
              QStringList{QStringLiteral("P000100000001 02")});

    // Delivered: the goods leave the stock and the delivery note prints.
    emito("RP", "TXTNumero", "16_remito_cabecera", "17_remito_items");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V "
                                     "FROM STOCK")),
              QStringList{QStringLiteral("000000001:-5")});
    const QString remito = pdf + QStringLiteral("RE0000001-000100000001.pdf");
    ASSERT_TRUE(QFile::exists(remito)) << QDir(pdf).entryList().join(u' ').toStdString();
    const QString textoRemito = TextoDePdf(remito);
    for (const char *esperado : {"REMITO R   0001-00000001", "Ferretería del Centro S.A.",
                                 "Pedido: 0001-00000001", "Tornillo 6 x 40", "5,00"})
        EXPECT_TRUE(textoRemito.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                       << textoRemito.toStdString();

    // Invoiced from its delivery note: no stock moves again.
    emito("FM", "TXTRemito", "18_factura_remito", "19_factura_remito_items");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODMOV || ' ' || NROCOMP AS V FROM ITCABEZA ORDER BY "
                                     "CODMOV")),
              (QStringList{QStringLiteral("FM 000100000001"), QStringLiteral("RP 000100000001")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V "
                                     "FROM STOCK")),
              QStringList{QStringLiteral("000000001:-5")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODMOV || ' ' || CAST(SIGNO AS INTEGER) AS V FROM "
                                     "ITITEMS ORDER BY CODMOV")),
              (QStringList{QStringLiteral("FM 0"), QStringLiteral("RP -1")}));
    EXPECT_TRUE(TextoDePdf(pdf + QStringLiteral("CC0000001-000100000001-FM.pdf"))
                    .contains(QStringLiteral("Tornillo 6 x 40")));
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO || ' ' || CAST(CANTPED AS INTEGER) || ' ' || "
                                     "CAST(CANTFAC AS INTEGER) AS V FROM PDITEMS ORDER BY TIPO")),
              (QStringList{QStringLiteral("P 5 5"), QStringLiteral("R 5 5")}));

    // The order shown fulfilled: its list of pending items is empty.
    v = abroDocumentos(QStringLiteral("&Pedidos"), QStringLiteral("&Pedidos"));
    ASSERT_NE(v, nullptr);
    QTest::mouseClick(boton(v, "&Aceptar"), Qt::LeftButton);
    ASSERT_EQ(v->findChild<BrowseGrid *>(QStringLiteral("TablaC"))->CantidadFilas(), 1);
    EXPECT_EQ(v->findChild<BrowseGrid *>(QStringLiteral("TablaI"))->CantidadFilas(), 0);
    captura(v, "20_pedido_cumplido");
    salgo();
}

// A quotation of the first customer turned into an order from the list's context menu: it
// takes an order's number and stands as an order, no quotation left.
TEST_P(MesDeVentas, UnPresupuestoSeConvierteEnPedido)
{
    entro();
    if (HasFatalFailure())
        return;
    FRMPedidos *v =
        abroDocumentos(QStringLiteral("Pr&esupuestos"), QStringLiteral("&Presupuestos"));
    ASSERT_NE(v, nullptr);
    nuevoDocumento(v, "2", "1", "30_presupuesto");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(confirmoDocumento(v, "31_presupuesto_numero"), QStringLiteral("00000001"));
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO || NROPED AS V FROM PDCABEZA")),
              QStringList{QStringLiteral("E000100000001")});
    leoImpreso("PS", "PRESUPUESTO", "Martillo de carpintero");
    if (HasFatalFailure())
        return;

    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")), Qt::LeftButton);
    auto *browse = v->findChild<BrowseGrid *>(QStringLiteral("TablaC"));
    QTest::mouseClick(boton(v, "&Aceptar"), Qt::LeftButton);
    ASSERT_EQ(browse->CantidadFilas(), 1);
    captura(v, "32_presupuestos");
    eligoEnElMenu(QStringLiteral("Convertir en Pedido"));
    QTest::mouseClick(browse->Vista()->viewport(), Qt::RightButton, {},
                      browse->Vista()->visualRect(browse->Vista()->model()->index(0, 0)).center());
    ASSERT_TRUE(v->findChild<QWidget *>(QStringLiteral("Panel_1"))->isVisible());
    // Turned into an order, it is not printed at that moment.
    EXPECT_EQ(confirmoDocumento(v, "33_presupuesto_convertido", false), QStringLiteral("00000001"));
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO || NROPED AS V FROM PDCABEZA")),
              QStringList{QStringLiteral("P000100000001")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT TIPO || ' ' || ARTICULO || ' ' || "
                                     "CAST(CANTPED AS INTEGER) AS V FROM PDITEMS")),
              QStringList{QStringLiteral("P 000000002 1")});
    salgo();
}

// Each window of the sales roads opens, as the menu opens it on a laptop's screen, with the room
// it asks: its panels whole, with no scroll bars, at least as large as the window made itself,
// within the main window. Each one's screen is kept as it opens.
TEST_P(MesDeVentas, CadaVentanaDeLosCaminosAbreConSuContenidoEntero)
{
    entro();
    if (HasFatalFailure())
        return;
    const struct
    {
        const char *menu;
        QStringList camino;
        const char *pantalla;
        int ancho; // what the window asks for itself
    } ventanas[] = {
        {"MNUCtasCtes", {"&Movimientos"}, "40_movimientos_clientes", 1000},
        {"MNUCtasCtes", {"&Recibos"}, "41_recibos", 1000},
        {"MNUFacturacion", {"&Facturación Mayorista"}, "42_facturacion_mayorista", 1000},
        {"MNUFacturacion", {"Facturación &Mostrador"}, "43_facturacion_mostrador", 1000},
        {"MNUFacturacion", {"&Pedidos", "&Pedidos"}, "44_pedidos", 0},
        {"MNUFacturacion", {"Pr&esupuestos", "&Presupuestos"}, "45_presupuestos", 0},
        {"MNUFacturacion", {"&Remitos", "&Consulta de Remitos"}, "46_remitos", 0},
    };
    const QWidget *vista = ventana->Area()->viewport();
    for (const auto &v : ventanas) {
        const std::string nombre = v.camino.join(QStringLiteral(" > ")).toStdString();
        SCOPED_TRACE(nombre);
        QWidget *formulario = abro(v.menu, v.camino, false);
        ASSERT_NE(formulario, nullptr);
        const QList<QMdiSubWindow *> hijas = ventana->Area()->subWindowList();
        ASSERT_EQ(hijas.size(), 1);
        QMdiSubWindow *hija = hijas.first();
        EXPECT_FALSE(hija->isMaximized());
        EXPECT_TRUE(QRect(QPoint(0, 0), vista->size()).contains(hija->geometry()))
            << hija->geometry().width() << " x " << hija->geometry().height();
        EXPECT_GE(hija->widget()->width(), std::min(v.ancho, vista->width()));
        for (const QScrollArea *area : hija->findChildren<QScrollArea *>())
            for (const QScrollBar *barra : {area->horizontalScrollBar(), area->verticalScrollBar()})
                EXPECT_FALSE(area->isVisible() && barra->isVisible())
                    << area->objectName().toStdString();
        captura(hija->widget(), v.pantalla);
    }
    EXPECT_EQ(mensajes(), QStringList());
    salgo();
}

TMOX_MOTORES_DE_PRUEBA(MesDeVentas);

} // namespace
