// The firm's purchasing, production and stock month on the demo company, through the windows as
// a new user walks it, on each engine: a requisition quoted, ordered, approved and received from
// its order with the supplier's invoice; two payments to one supplier in one month, the second
// withholding the income tax the month accumulates; a production order of the demo's kit closed;
// an inventory count with its difference posted. Each road checks what the company stored and
// what its PDFs say.

#include "RecorridoDeLaDemo.h"

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ComparacionPlanilla.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EnvioMailMAPI.h"
#include "FRMAltaOrdCompras.h"
#include "FRMAprobarCotizaciones.h"
#include "FRMArtCotCarga.h"
#include "FRMArtREQCarga.h"
#include "FRMAsignacionProveedores.h"
#include "FRMCAI.h"
#include "FRMCierreOrdenes.h"
#include "FRMComentario.h"
#include "FRMCtaCteProveedores.h"
#include "FRMEmisionPedCotizacion.h"
#include "FRMExplosion.h"
#include "FRMGenDifinv.h"
#include "FRMIngresoCotizaciones.h"
#include "FRMNumera.h"
#include "FRMOCCarga.h"
#include "FRMOrdenPago.h"
#include "FRMOrdenesCompra.h"
#include "FRMOrdenesProduccion.h"
#include "FRMRecepcion.h"
#include "FRMRequerimientos.h"
#include "FRMSalida.h"
#include "FRMTomaInventario.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "GrillaComparacion.h"
#include "ImportesProveedor.h"
#include "ModeloGrilla.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Respuesta = Dialogos::Respuesta;

const QStringList kGestionCompras{QStringLiteral("&Gestión de Compras")};

class MesDeCompras : public RecorridoDeLaDemo
{
protected:
    MesDeCompras() : RecorridoDeLaDemo("mes_compras") {}

    // The answers of the boxes the next step shows, in order.
    void respondo(std::initializer_list<Respuesta> respuestas)
    {
        for (const Respuesta r : respuestas)
            dialogos.respondo(r);
    }
    // The PDF of the folder whose name begins so, kept beside the screens under `copia`; its
    // text.
    QString textoDePdf(const QString &prefijo, const char *copia)
    {
        const QStringList archivos =
            QDir(pdf).entryList({prefijo + QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        EXPECT_EQ(archivos.size(), 1)
            << prefijo.toStdString() << ": " << QDir(pdf).entryList().join(u' ').toStdString();
        if (archivos.isEmpty())
            return {};
        const QString guardado = capturas + QLatin1String(copia) + QStringLiteral(".pdf");
        QFile::remove(guardado);
        QFile::copy(pdf + archivos.first(), guardado);
        return TextoDePdf(pdf + archivos.first());
    }
    static void contiene(const QString &texto, std::initializer_list<const char *> esperados)
    {
        for (const char *e : esperados)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
    }
    // The entry of the next pop-up menu whose caption is `item` chosen, as a user chooses it;
    // the test fails when the menu does not show it, or shows it disabled.
    static void eligoDelProximoMenu(const QString &item)
    {
        auto *reloj = new QTimer;
        RespuestasPendientes().append(reloj);
        QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, item] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            reloj->stop();
            reloj->deleteLater();
            QAction *elegida = nullptr;
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->text() == item)
                    elegida = a;
            EXPECT_TRUE(elegida != nullptr && elegida->isEnabled()) << item.toStdString();
            if (elegida != nullptr && elegida->isEnabled())
                elegida->trigger();
            menu->close();
        });
        reloj->start(10);
    }
    // The item of the right-click menu of the grid's current row (the first when none is).
    static void eligoDelMenu(BrowseGrid &grilla, const QString &item)
    {
        if (grilla.FilaActual() < 0)
            grilla.VoyAFila(0);
        eligoDelProximoMenu(item);
        const QRect fila =
            grilla.Vista()->visualRect(grilla.Vista()->model()->index(grilla.FilaActual(), 0));
        QTest::mouseClick(grilla.Vista()->viewport(), Qt::RightButton, {}, fila.center());
    }

    // The requisition roads' steps.
    void requiero();
    void pidoCotizacion();
    void cotizo();
    void apruebo();
    void genero();
    void recibo();

    // A supplier invoice of DEMO's supplier typed as net and VAT in the supplier vouchers
    // window, under the supplier's number given.
    void compro(const char *neto, const char *iva, const char *numero);
    // The supplier's unpaid vouchers paid in cash by a definitive order, "Nueva O.P. Definitiva"
    // of the list's menu; the income-tax withholding the order shows.
    QString pago(const char *captura);
};

// Stock > Gestión de Compras > Requerimientos > Requerimientos: a requisition of 500 screws for
// the purchasing department, bought by DEMO, approved at its first level (no second level is
// needed under DEMO's limit).
void MesDeCompras::requiero()
{
    auto *v = qobject_cast<FRMRequerimientos *>(
        abro("MNUStock", kGestionCompras + QStringList{QStringLiteral("R&equerimientos"),
                                                       QStringLiteral("R&equerimientos")}));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    v->Procesar(QStringLiteral("N"));
    EXPECT_EQ(v->findChild<ComboMultiColumna *>(QStringLiteral("COMSector"))->Valor(),
              QStringLiteral("00001"));
    v->AceptoCabecera();
    ASSERT_EQ(mensajes(), QStringList());
    bool aceptado = false;
    alMostrarse<FRMArtREQCarga>([&](FRMArtREQCarga *d) {
        auto *articulo = d->findChild<QLineEdit *>(QStringLiteral("TXTArticulo"));
        articulo->setFocus();
        QTest::keyClicks(articulo, QStringLiteral("1"));
        QTest::keyClick(articulo, Qt::Key_Return);
        // The article's supplier is proposed; the buyer is chosen.
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))->text(),
                  QStringLiteral("0000001"));
        d->findChild<EditNumero *>(QStringLiteral("TXTBultos"))->setValor(500);
        d->findChild<EditNumero *>(QStringLiteral("TXTCantidad"))->setValor(500);
        d->findChild<ComboMultiColumna *>(QStringLiteral("COMComprador"))
            ->setValor(QString(EmpresaDemo::kUsuario));
        d->findChild<EditFecha *>(QStringLiteral("TXTFechaVencimiento"))
            ->setValor(QDate::currentDate().addDays(15));
        captura(d, "01_requerimiento_item");
        d->Acepto();
        aceptado = !d->isVisible();
        if (d->isVisible())
            d->close();
    });
    auto *items = v->findChild<GrillaArreglo *>(QStringLiteral("TBLElementos"));
    ASSERT_NE(items, nullptr);
    items->Vista()->setFocus();
    QTest::keyClick(items->Vista(), Qt::Key_Insert);
    ASSERT_TRUE(aceptado) << mensajes().join(u'|').toStdString();
    captura(v, "02_requerimiento");
    v->Grabo();
    ASSERT_EQ(mensajes(), QStringList());
    EXPECT_EQ(Columna(QStringLiteral("SELECT DEPARTAMENTO || ' ' || NUMERO || ' ' || ITEM || ' ' "
                                     "|| ARTICULO || ' ' || CAST(CANTIDAD AS INTEGER) || ' ' || "
                                     "COMPRADOR AS V FROM REQITEMS")),
              QStringList{QStringLiteral("00001 00000001 01 000000001 500 DEMO")});

    // "Aprobar 1er Nivel" of the list's menu.
    v->Consulto();
    respondo({Respuesta::Si, Respuesta::Aceptar});
    eligoDelMenu(*v->findChild<BrowseGrid *>(QStringLiteral("Tabla")),
                 QStringLiteral("Aprobar 1er Nivel"));
    EXPECT_EQ(mensajes(),
              (QStringList{QStringLiteral("Está seguro que desea Aprobar el "
                                          "Requerimiento 00000001 del Departamento "
                                          "00001?"),
                           QStringLiteral("El Requerimiento se Aprobó correctamente.")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT USRAPROB1 || ' ' || REQAPROB2 AS V FROM REQCABEZA")),
              QStringList{QStringLiteral("DEMO N")});
}

// Asignación de Proveedores, "Asignación Automática" of the item: the article's supplier; then
// Pedidos de Cotización > Emisión Pedidos de Cotización prints the request to that supplier.
void MesDeCompras::pidoCotizacion()
{
    auto *a = qobject_cast<FRMAsignacionProveedores *>(abro(
        "MNUStock", kGestionCompras + QStringList{QStringLiteral("&Asignación de Proveedores")}));
    ASSERT_NE(a, nullptr);
    a->Listo();
    ASSERT_EQ(a->Items()->Modelo()->rowCount(), 1);
    a->Items()->SeleccionoFilas({0});
    respondo({Respuesta::Si, Respuesta::Aceptar});
    eligoDelMenu(*a->Items(), QStringLiteral("Asignación Automática"));
    EXPECT_EQ(mensajes().value(1), QStringLiteral("Proceso Terminado"));
    captura(a, "03_asignacion");
    EXPECT_EQ(Columna(QStringLiteral("SELECT PROVEEDOR || ' ' || ESTADO AS V FROM REQPROV")),
              QStringList{QStringLiteral("0000001 N")});

    alMostrarse<FRMEmisionPedCotizacion>([&](FRMEmisionPedCotizacion *d) {
        captura(d, "04_emision_pedidos");
        respondo({Respuesta::Aceptar});
        d->Acepto();
        d->close();
    });
    itemDelMenu("MNUStock", kGestionCompras + QStringList{QStringLiteral("Pedidos de &Cotización"),
                                                          QStringLiteral("&Emisión Pedidos de "
                                                                         "Cotización")})
        ->trigger();
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Proceso Terminado")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT NROPCO AS V FROM REQPROV")),
              QStringList{QStringLiteral("00000001")});
    contiene(textoDePdf(QStringLiteral("Tmox7-"), "04_pedido_cotizacion"),
             {"PEDIDO DE COTIZACION", "00000001", "Distribuidora Norte S.R.L.", "Tornillo 6 x 40",
              "500,00", "Comprador: DEMO"});
}

// Pedidos de Cotización > Ingreso de Cotizaciones: the supplier's price of 10 at thirty days
// entered on the request's line, then "Generar Planilla de Compras" gathers it into a sheet.
void MesDeCompras::cotizo()
{
    auto *v = qobject_cast<FRMIngresoCotizaciones *>(abro(
        "MNUStock", kGestionCompras + QStringList{QStringLiteral("Pedidos de &Cotización"),
                                                  QStringLiteral("&Ingreso de Cotizaciones")}));
    ASSERT_NE(v, nullptr);
    v->Consulto();
    auto *pedidos = v->findChild<BrowseGrid *>(QStringLiteral("Tabla"));
    ASSERT_EQ(pedidos->Modelo()->rowCount(), 1);
    eligoDelMenu(*pedidos, QStringLiteral("Ingresar Cotizaciones"));
    ASSERT_EQ(v->Lineas().size(), 1U);
    alMostrarse<FRMArtCotCarga>([&](FRMArtCotCarga *d) {
        EXPECT_EQ(d->findChild<ComboMultiColumna *>(QStringLiteral("COMMoneda"))->Valor(),
                  QStringLiteral("P"));
        d->findChild<EditNumero *>(QStringLiteral("TXTPrecio"))->setValor(10);
        d->findChild<ComboMultiColumna *>(QStringLiteral("COMCondCompra"))
            ->setValor(QStringLiteral("02"));
        d->findChild<EditFecha *>(QStringLiteral("TXTRecepcion"))
            ->setValor(QDate::currentDate().addDays(10));
        captura(d, "05_cotizacion_linea");
        d->Acepto();
    });
    v->EditoFila(0);
    captura(v, "06_cotizacion");
    v->Grabo();
    EXPECT_EQ(Columna(QStringLiteral("SELECT CONDCOMPRA || ' ' || CAST(PRECIO AS INTEGER) || ' ' "
                                     "|| MONEDA AS V FROM REQPROV")),
              QStringList{QStringLiteral("02 10 P")});
    pedidos->SeleccionoFilas({0});
    respondo({Respuesta::Si, Respuesta::Aceptar});
    eligoDelMenu(*pedidos, QStringLiteral("Generar Planilla de Compras"));
    EXPECT_EQ(mensajes().value(1),
              QStringLiteral("La Planilla de Compras se Genero Correctamente."));
    EXPECT_EQ(Columna(QStringLiteral("SELECT PLANILLA AS V FROM REQPROV")),
              QStringList{QStringLiteral("00000001")});
}

// Planilla de Compras: the sheet's one supplier suggested ("Sugerir"), then bought from
// ("Aprobar 1er Nivel"), each with its reason.
void MesDeCompras::apruebo()
{
    auto *v = qobject_cast<FRMAprobarCotizaciones *>(
        abro("MNUStock", kGestionCompras + QStringList{QStringLiteral("&Planilla de Compras")}));
    ASSERT_NE(v, nullptr);
    v->PidoMotivo = [] { return std::optional<QString>(QStringLiteral("Único proveedor")); };
    v->Consulto();
    auto *planillas = v->findChild<BrowseGrid *>(QStringLiteral("Tabla"));
    ASSERT_EQ(planillas->Modelo()->rowCount(), 1);
    ComparacionPlanilla &c = v->Comparacion();
    const int bloque = ComparacionPlanilla::kColumnasFijas;
    for (const auto &[item, columna] :
         {std::pair{"Sugerir", ComparacionPlanilla::kSugerido},
          std::pair{"Aprobar 1er Nivel", ComparacionPlanilla::kComprar}}) {
        eligoDelMenu(*planillas, QLatin1String(item));
        // The one supplier's mark of the grid's first item row, marked with the space bar.
        auto *grilla = v->findChild<GrillaComparacion *>();
        ASSERT_NE(grilla, nullptr);
        if (c.Texto(2, bloque + columna) != QStringLiteral("Si")) {
            grilla->setCurrentCell(2, bloque + columna);
            QTest::keyClick(grilla, Qt::Key_Space);
        }
        EXPECT_EQ(grilla->item(2, bloque + columna)->text(), QStringLiteral("Si")) << item;
        captura(v, columna == ComparacionPlanilla::kSugerido ? "07_planilla_sugerir"
                                                             : "08_planilla_aprobar");
        respondo({Respuesta::Si, Respuesta::Aceptar});
        v->Acepto();
        EXPECT_EQ(mensajes().size(), 2) << item;
    }
    EXPECT_EQ(Columna(QStringLiteral("SELECT SUGERIDO || ' ' || COMPRAR || ' ' || USRAPROB1 || ' "
                                     "' || REQAPROB2 AS V FROM REQPROV")),
              QStringList{QStringLiteral("S S DEMO N")});
}

// Generación Ordenes de Compras with the purchase-order code, printed; then Ordenes de Compra >
// Ordenes de Compra approves it from its list's menu.
void MesDeCompras::genero()
{
    alMostrarse<FRMAltaOrdCompras>([&](FRMAltaOrdCompras *d) {
        Campos::Tabla &c = d->Campos();
        EXPECT_EQ(c.Valor(QStringLiteral("COMCodMovimiento")).toString(), QStringLiteral("OC"));
        EXPECT_EQ(c.Valor(QStringLiteral("COMDeposito")).toString(), QStringLiteral("01"));
        c.Control<QCheckBox>(QStringLiteral("CHKImprimir"))->setChecked(true);
        captura(d, "09_generacion_ordenes");
        respondo({Respuesta::Si, Respuesta::Aceptar}); // the order printed right
        d->Acepto();
        d->close();
    });
    itemDelMenu("MNUStock", kGestionCompras + QStringList{QStringLiteral("&Generación Ordenes de "
                                                                         "Compras")})
        ->trigger();
    EXPECT_EQ(mensajes(), (QStringList{QStringLiteral("Impresión Correcta ?"),
                                       QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(
        Columna(QStringLiteral("SELECT I.ARTICULO || ' ' || CAST(I.CANTPED AS INTEGER) || "
                               "' ' || CAST(I.PRECIO AS INTEGER) || ' ' || C.CODIGO || ' ' || "
                               "I.NROREQ AS V FROM OCCABEZA C, OCITEMS I WHERE I.PROVEEDOR = "
                               "C.PROVEEDOR AND I.NUMERO = C.NUMERO")),
        QStringList{QStringLiteral("000000001 500 10 OC 00000001")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT ESTADO || ' ' || NROOCPRA AS V FROM REQPROV")),
              QStringList{QStringLiteral("G 000100000001")});
    contiene(textoDePdf(QStringLiteral("OC0000001-000100000001"), "09_orden_compra"),
             {"ORDEN DE COMPRA", "0001-00000001", "Distribuidora Norte S.R.L.", "30709876542",
              "30 Días", "Tornillo 6 x 40", "500,00", "10,00", "5.000,00"});

    auto *v = qobject_cast<FRMOrdenesCompra *>(abro(
        "MNUStock", {QStringLiteral("&Ordenes de Compra"), QStringLiteral("&Ordenes de Compra")}));
    ASSERT_NE(v, nullptr);
    v->ConsultoOrdenes();
    auto *ordenes = v->findChild<BrowseGrid *>(QStringLiteral("TablaC"));
    ASSERT_EQ(ordenes->Modelo()->rowCount(), 1);
    captura(v, "10_ordenes_compra");
    respondo({Respuesta::Si});
    eligoDelMenu(*ordenes, QStringLiteral("Aprobar"));
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Está seguro que desea Aprobar la Orden de "
                                                     "Compra 000100000001")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT USRAPROB AS V FROM OCCABEZA")),
              QStringList{QStringLiteral("DEMO")});
}

// Stock > Recepción of the order: the supplier typed (its code and condition proposed), the
// order's number, its rows accepted at once, the supplier's invoice recorded with it.
void MesDeCompras::recibo()
{
    auto *v = qobject_cast<FRMRecepcion *>(abro("MNUStock", QStringLiteral("&Recepción")));
    ASSERT_NE(v, nullptr);
    auto *proveedor = v->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"));
    proveedor->setFocus();
    QTest::keyClicks(proveedor, QStringLiteral("1"));
    QTest::keyClick(proveedor, Qt::Key_Tab);
    EXPECT_EQ(proveedor->text(), QStringLiteral("0000001"));
    // The supplier's invoice code moves no stock: the reception's own code stays.
    EXPECT_EQ(v->findChild<ComboMultiColumna *>(QStringLiteral("COMCodMovimiento"))->Valor(),
              QStringLiteral("OC"));
    v->findChild<QLineEdit *>(QStringLiteral("TXTNumeroS"))->setText(QStringLiteral("1"));
    v->findChild<QLineEdit *>(QStringLiteral("TXTNumero"))->setText(QStringLiteral("1"));
    ASSERT_TRUE(v->AceptoCabecera()) << mensajes().join(u'|').toStdString();
    EXPECT_EQ(v->findChild<ComboMultiColumna *>(QStringLiteral("COMCondCompra"))->Valor(),
              QStringLiteral("02"));
    v->findChild<QCheckBox *>(QStringLiteral("CHKGeneraCtaCte"))->setChecked(true);
    v->findChild<QLineEdit *>(QStringLiteral("TXTNroRealS"))->setText(QStringLiteral("0001"));
    v->findChild<QLineEdit *>(QStringLiteral("TXTNroReal"))->setText(QStringLiteral("00000456"));
    captura(v, "11_recepcion_cabecera");
    respondo({Respuesta::Si}); // its rows accepted automatically
    v->findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setCurrentIndex(1);
    EXPECT_EQ(mensajes().size(), 1) << "the question is asked once";
    EXPECT_EQ(v->Tabla()->Texto(0, 1), QStringLiteral("000000001"));
    captura(v, "12_recepcion_items");
    // The reception's number proposed; the invoice's CAI, which the supplier has none of yet.
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    alMostrarse<FRMCAI>([&](FRMCAI *d) {
        d->findChild<QLineEdit *>(QStringLiteral("TXTCAI"))
            ->setText(QStringLiteral("71234567890123"));
        d->findChild<EditFecha *>(QStringLiteral("TXTVencimiento"))
            ->setValor(QDate::currentDate().addMonths(6));
        captura(d, "13_recepcion_cai");
        d->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    alMostrarse<FRMComentario>([](FRMComentario *c) {
        c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    respondo({Respuesta::Si}); // "Impresión Correcta ?"
    v->Confirmo();
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Impresión Correcta ?")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CAST(CANTREC AS INTEGER) AS V FROM OCITEMS")),
              QStringList{QStringLiteral("500")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V "
                                     "FROM STOCK")),
              QStringList{QStringLiteral("000000001:500")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODIGO || ' ' || NROREAL || ' ' || CAST(TOTALML AS "
                                     "INTEGER) AS V FROM CTAPROCOMP")),
              QStringList{QStringLiteral("OC 000100000456 6050")});
    contiene(textoDePdf(QStringLiteral("ST"), "13_recepcion"),
             {"RECEPCION DE MERCADERIA", "Distribuidora Norte S.R.L.", "00000001", "0001-00000456",
              "Tornillo 6 x 40", "500,00", "5.000,00", "6.050,00"});
}

TEST_P(MesDeCompras, UnRequerimientoSeCotizaSeOrdenaSeApruebaYSeRecibeDeSuOrden)
{
    entro();
    const std::function<void()> pasos[] = {[this] { requiero(); }, [this] { pidoCotizacion(); },
                                           [this] { cotizo(); },   [this] { apruebo(); },
                                           [this] { genero(); },   [this] { recibo(); }};
    for (const std::function<void()> &paso : pasos) {
        if (HasFatalFailure())
            return;
        paso();
    }
    salgo();
}

// Stock > Ordenes de Compra > Ordenes de Compra, "Nuevo" of the list's menu: the supplier typed
// and Enter accept the header strip, the window's one purchase-order code and the supplier's
// condition and carrier shown; Insert on the items opens an item, three hammers typed under
// their one size; "&Aceptar" asks the order's comment, numbers, prints and keeps the order.
TEST_P(MesDeCompras, UnaOrdenDeCompraSeTecleaEnSuVentanaYSeImprime)
{
    entro();
    if (HasFatalFailure())
        return;
    auto *v = qobject_cast<FRMOrdenesCompra *>(abro(
        "MNUStock", {QStringLiteral("&Ordenes de Compra"), QStringLiteral("&Ordenes de Compra")}));
    ASSERT_NE(v, nullptr);
    v->ConsultoOrdenes();
    eligoDelMenu(*v->findChild<BrowseGrid *>(QStringLiteral("TablaC")), QStringLiteral("Nuevo"));
    auto *proveedor = v->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"));
    ASSERT_TRUE(proveedor->isEnabled());
    proveedor->setFocus();
    QTest::keyClicks(proveedor, QStringLiteral("1"));
    QTest::keyClick(proveedor, Qt::Key_Return);
    ASSERT_TRUE(v->findChild<QTabWidget *>()->isEnabled()) << mensajes().join(u'|').toStdString();
    EXPECT_EQ(v->findChild<ComboMultiColumna *>(QStringLiteral("COMCodMov"))->Valor(),
              QStringLiteral("OC"));
    EXPECT_EQ(v->findChild<ComboMultiColumna *>(QStringLiteral("COMCondicionCpa"))->Valor(),
              QStringLiteral("02"));
    EXPECT_EQ(v->findChild<ComboMultiColumna *>(QStringLiteral("COMTransporte"))->Valor(),
              QStringLiteral("001"));
    captura(v, "21_orden_compra_cabecera");
    v->findChild<QTabWidget *>()->setCurrentIndex(1);
    ASSERT_EQ(mensajes(), QStringList());
    bool aceptado = false;
    alMostrarse<FRMOCCarga>([&](FRMOCCarga *d) {
        ASSERT_TRUE(FocoDePrueba::Activa(*d));
        auto *articulo = d->findChild<QLineEdit *>(QStringLiteral("TXTArticulo"));
        articulo->setFocus();
        QTest::keyClicks(articulo, QStringLiteral("2"));
        QTest::keyClick(articulo, Qt::Key_Return);
        FocoDePrueba::CorroPendientes();
        // The deposit handed over is none: the combo's first is proposed.
        EXPECT_EQ(d->findChild<ComboMultiColumna *>(QStringLiteral("COMDeposito"))->Valor(),
                  QStringLiteral("01"));
        d->findChild<EditNumero *>(QStringLiteral("TXTPrecio"))->setValor(5000);
        // The three ordered go under the article's one size, "U".
        auto *talles = d->findChild<GrillaArreglo *>(QStringLiteral("TalleT"));
        ASSERT_TRUE(talles->isEnabled());
        // A click on the cell, the keys where the keyboard then is, Enter; the editor hands its
        // text over once the key is done with.
        QTableView *vista = talles->Vista();
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                          vista->visualRect(vista->model()->index(0, 1)).center());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor != nullptr && vista->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_Return);
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(d->findChild<EditNumero *>(QStringLiteral("TXTCantidad"))->Valor(), 3);
        captura(d, "22_orden_compra_item");
        d->Acepto();
        aceptado = !d->isVisible();
        if (d->isVisible())
            d->close();
    });
    auto *items = v->findChild<GrillaArreglo *>(QStringLiteral("Tabla"));
    ASSERT_NE(items, nullptr);
    items->Vista()->setFocus();
    QTest::keyClick(items->Vista(), Qt::Key_Insert);
    ASSERT_TRUE(aceptado) << mensajes().join(u'|').toStdString();
    bool numerada = false;
    bool comentada = false;
    alMostrarse<FRMNumera>([&](FRMNumera *n) {
        numerada = true;
        captura(n, "23_orden_compra_numeracion");
        n->CMDAceptar()->click();
    });
    alMostrarse<FRMComentario>([&](FRMComentario *c) {
        comentada = true;
        auto *linea = c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"));
        linea->setFocus();
        QTest::keyClicks(linea, QStringLiteral("Entregar por la tarde"));
        captura(c, "24_orden_compra_comentario");
        c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    respondo({Respuesta::Si}); // "Impresión Correcta ?"
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")), Qt::LeftButton);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Impresión Correcta ?")});
    EXPECT_TRUE(numerada);
    EXPECT_TRUE(comentada);
    EXPECT_EQ(Columna(QStringLiteral("SELECT C.NUMERO || ' ' || C.CODIGO || ' ' || I.ARTICULO || "
                                     "' ' || CAST(I.CANTPED AS INTEGER) || ' ' || C.COMENTARIO AS "
                                     "V FROM OCCABEZA C, OCITEMS I WHERE I.PROVEEDOR = "
                                     "C.PROVEEDOR AND I.NUMERO = C.NUMERO")),
              QStringList{QStringLiteral("000100000001 OC 000000002 3 Entregar por la tarde")});
    contiene(textoDePdf(QStringLiteral("OC0000001-000100000001"), "25_orden_compra"),
             {"ORDEN DE COMPRA", "0001-00000001", "Martillo de carpintero", "3,00", "5.000,00",
              "15.000,00"});
    // The panel waits for the next order; "&Cancelar" leaves it for the list.
    EXPECT_TRUE(proveedor->isEnabled());
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")), Qt::LeftButton);
    EXPECT_TRUE(v->findChild<BrowseGrid *>(QStringLiteral("TablaC"))->isVisible());
    salgo();
}

// Proveedores > Movimientos, "&Nuevo": the supplier typed and left with Tab proposes its invoice
// code and, at "C&ontinuar", its purchase condition; the net and the VAT are typed in their
// fields and the voucher is stored with its VAT line.
void MesDeCompras::compro(const char *neto, const char *iva, const char *numero)
{
    auto *v = qobject_cast<FRMCtaCteProveedores *>(
        abro("MNUProveedores", QStringLiteral("&Movimientos")));
    ASSERT_NE(v, nullptr);
    v->Nuevo();
    auto *codigo = v->control<ComboMultiColumna>("COMCodMov");
    EXPECT_EQ(codigo->Valor(), QStringLiteral("FP")) << "a new voucher is an invoice";
    auto *proveedor = v->control<QLineEdit>("TXTProveedor");
    proveedor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(proveedor, QStringLiteral("1"));
    QTest::keyClick(proveedor, Qt::Key_Tab);
    ASSERT_EQ(proveedor->text(), QStringLiteral("0000001"));
    EXPECT_EQ(codigo->Valor(), QStringLiteral("FP"));
    v->Continuar();
    ASSERT_FALSE(v->PanelCabeza()->isEnabled()) << mensajes().join(u'|').toStdString();
    EXPECT_EQ(v->control<ComboMultiColumna>("COMCondCompra")->Valor(), QStringLiteral("02"));
    for (const auto &[campo, importe] : {std::pair{"TXTML(0)", neto}, std::pair{"TXTML(2)", iva}}) {
        auto *e = v->control<EditNumero>(campo);
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(importe));
        FocoDePrueba::DejoConTab(*e);
    }
    v->TabDatos()->setCurrentIndex(CtaCteProveedores::kFichaDatos);
    for (const auto &[campo, cifras] :
         {std::pair{"TXTNroRealS", "1"}, std::pair{"TXTNroReal", numero}}) {
        auto *n = v->control<QLineEdit>(campo);
        n->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(n, QLatin1String(cifras));
    }
    // The supplier's CAI is asked once: the first invoice leaves it with the supplier.
    auto *cai = v->control<QLineEdit>("TXTCAI");
    if (cai->text().trimmed().isEmpty())
        QTest::keyClicks(cai, QStringLiteral("71234567890123"));
    Modales modales;
    QTest::mouseClick(v->control<QPushButton>("CMDAceptar2"), Qt::LeftButton);
    EXPECT_EQ(modales.vistas,
              (QStringList{QStringLiteral("FRMLeyenda"), QStringLiteral("FRMNumera")}))
        << mensajes().join(u'|').toStdString();
}

// Proveedores > Ordenes de Pago, "Nueva O.P. Definitiva" of its list's menu.
QString MesDeCompras::pago(const char *nombre)
{
    auto *v =
        qobject_cast<FRMOrdenPago *>(abro("MNUProveedores", QStringLiteral("&Ordenes de Pago")));
    EXPECT_NE(v, nullptr);
    if (v == nullptr)
        return {};
    eligoDelProximoMenu(QStringLiteral("Nueva O.P. Definitiva"));
    QTest::mouseClick(v->findChild<BrowseGrid *>(QStringLiteral("Tabla"))->Vista()->viewport(),
                      Qt::RightButton);
    Campos::Tabla &c = v->Cabecera();
    auto *proveedor = c.Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    EXPECT_TRUE(proveedor->isEnabled()) << "a new definitive order";
    proveedor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(proveedor, QStringLiteral("1"));
    QTest::keyClick(proveedor, Qt::Key_Return);
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDContinua")), Qt::LeftButton);
    EXPECT_TRUE(v->TABDatos()->isEnabled()) << mensajes().join(u'|').toStdString();
    v->ProcesarComprobantes(QStringLiteral("7"));
    const QString ganancias = v->TXTRetencion(1)->text();
    v->findChild<EditNumero *>(QStringLiteral("TXTDifML"))->setValor(v->Estado().ImporteAPagar);
    v->TABDatos()->setCurrentIndex(3);
    v->PoneTotales();
    captura(v, nombre);
    Modales modales;
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")), Qt::LeftButton);
    // The order and each certificate printed right.
    dialogos.respondoPor([](const Dialogos::Mensaje &m) {
        return m.texto == QStringLiteral("Impresión Correcta ?") ? Respuesta::Si
                                                                 : Respuesta::Aceptar;
    });
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")), Qt::LeftButton);
    dialogos.respondoPor({});
    EXPECT_FALSE(mensajes().isEmpty());
    return ganancias;
}

// The month's payments to the supplier under a monthly regime: the second withholds nothing, as
// (100.000 + 10.000 - 67.170) x 2 % - 656,60 = 200,00 is under the regime's minimum of 240,
// and is recorded all the same, so that the third finds it paid and withholds
// (100.000 + 10.000 + 10.000 - 67.170) x 2 % - 656,60 = 400,00.
TEST_P(MesDeCompras, LaSegundaOrdenDePagoDelMesRetieneLaGananciaAcumulada)
{
    ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    entro();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("U"), QStringLiteral("SI1710000000"),
                                           QStringLiteral("127.0.0.1:") +
                                               QString::number(servidor.puerto())));
    CorreoUsuario::InstaloCorreo();
    compro("100000", "21000", "123");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(pago("14_primera_orden_pago"), QStringLiteral("656,60"));
    compro("10000", "2100", "124");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(pago("15_segunda_orden_pago"), QStringLiteral("0,00"));
    compro("10000", "2100", "125");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(pago("15_tercera_orden_pago"), QStringLiteral("400,00"));
    // Each invoice with its VAT line.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CAST(ALICUOTA AS INTEGER) || ' ' || CAST(GRAVADOML "
                                     "AS INTEGER) || ' ' || CAST(IVAML AS INTEGER) AS V FROM "
                                     "CTAPROTASAS ORDER BY NROINTERNO")),
              (QStringList{QStringLiteral("21 100000 21000"), QStringLiteral("21 10000 2100"),
                           QStringLiteral("21 10000 2100")}));
    // The income-tax register: what each order paid and withheld.
    EXPECT_EQ(Columna(QStringLiteral("SELECT CAST(IMPABONADO AS INTEGER) || ' ' || "
                                     "CAST(IMPRETEN * 100 AS INTEGER) AS V FROM RETENCIO WHERE "
                                     "TIPO = 'G' ORDER BY NROOP")),
              (QStringList{QStringLiteral("100000 65660"), QStringLiteral("10000 0"),
                           QStringLiteral("10000 40000")}));
    const QStringList ordenes =
        QDir(pdf).entryList({QStringLiteral("CP0000001-*-OP.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(ordenes.size(), 3) << QDir(pdf).entryList().join(u' ').toStdString();
    for (const auto &[orden, nombre] :
         {std::pair{1, "15_segunda_orden_pago.pdf"}, std::pair{2, "15_tercera_orden_pago.pdf"}}) {
        QFile::remove(capturas + QLatin1String(nombre));
        QFile::copy(pdf + ordenes[orden], capturas + QLatin1String(nombre));
    }
    contiene(TextoDePdf(pdf + ordenes[1]),
             {"ORDEN DE PAGO", "0001-00000002", "0001-00000124", "12.100,00"});
    contiene(TextoDePdf(pdf + ordenes[2]), {"ORDEN DE PAGO", "0001-00000003", "0001-00000125",
                                            "12.100,00", "Retención Ganancias:", "400,00"});
    salgo();
}

// Stock > Ordenes de Producción > Ordenes de Producción: ten kits, their raw materials from the
// kit's composition ("Nuevo Según Composición" of the entry grid's menu), approved ("Aprobar" of
// the list's menu); Stock > Actualización y Cierre takes the raw materials out, enters the kits
// and closes the order.
TEST_P(MesDeCompras, UnaOrdenDeProduccionDelKitSeApruebaYSeCierra)
{
    entro();
    if (HasFatalFailure())
        return;
    auto *v = qobject_cast<FRMOrdenesProduccion *>(
        abro("MNUStock",
             {QStringLiteral("Ordenes de &Producción"), QStringLiteral("&Ordenes de Producción")}));
    ASSERT_NE(v, nullptr);
    v->Procesar(QStringLiteral("N"));
    v->TXTProducto()->setFocus();
    QTest::keyClicks(v->TXTProducto(), QStringLiteral("4"));
    QTest::keyClick(v->TXTProducto(), Qt::Key_Return);
    EXPECT_EQ(v->LBLProducto()->text(), QStringLiteral("Kit de fijación"));
    EXPECT_EQ(v->COMDeposito()->Valor(), QStringLiteral("01"));
    v->TXTAProducir()->setText(QStringLiteral("10"));
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDAceptar()->click(); });
    v->AceptarCabeza();
    ASSERT_EQ(v->LBLNumero()->text(), QStringLiteral("00000001"))
        << mensajes().join(u'|').toStdString();
    alMostrarse<FRMExplosion>([&](FRMExplosion *e) {
        e->CMDExplotar()->click();
        EXPECT_EQ(e->Tabla()->Texto(0, 0), QStringLiteral("000000001"));
        EXPECT_EQ(e->Tabla()->Texto(1, 0), QStringLiteral("000000002"));
        captura(e, "16_explosion");
        e->CMDMarcar()->click();
        e->Aceptar();
    });
    v->TBLElementos()->setFilaActual(0);
    eligoDelProximoMenu(QStringLiteral("Nuevo Según Composición"));
    QTest::mouseClick(v->TBLElementos()->Vista()->viewport(), Qt::RightButton, {},
                      v->TBLElementos()
                          ->Vista()
                          ->visualRect(v->TBLElementos()->Vista()->model()->index(0, 1))
                          .center());
    captura(v, "17_orden_produccion");
    v->Aceptar();
    EXPECT_EQ(
        Columna(QStringLiteral("SELECT ITEM || ' ' || ARTICULO || ' ' || CAST(APRODUCIR AS "
                               "INTEGER) AS V FROM ORDPROD ORDER BY ITEM")),
        (QStringList{QStringLiteral("0000 000000004 10"), QStringLiteral("0001 000000001 200"),
                     QStringLiteral("0002 000000002 10")}));
    v->TABDatos()->setCurrentIndex(0);
    v->Continuar();
    ASSERT_EQ(v->Tabla()->Modelo()->rowCount(), 1);
    respondo({Respuesta::Si});
    eligoDelMenu(*v->Tabla(), QStringLiteral("Aprobar"));
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Está seguro que Aprobar la orden de "
                                                     "producción 00000001")});

    auto *c = qobject_cast<FRMCierreOrdenes *>(
        abro("MNUStock", QStringLiteral("Actualización y C&ierre")));
    ASSERT_NE(c, nullptr);
    auto *numero = qobject_cast<QLineEdit *>(c->Control(QStringLiteral("TXTNumero")));
    numero->setFocus();
    QTest::keyClicks(numero, QStringLiteral("1"));
    QTest::keyClick(numero, Qt::Key_Return);
    qobject_cast<ComboMultiColumna *>(c->Control(QStringLiteral("COMProceso")))->setCurrentIndex(2);
    ASSERT_TRUE(c->Continuo()) << mensajes().join(u'|').toStdString();
    EXPECT_EQ(qobject_cast<EditNumero *>(c->Control(QStringLiteral("TXTProducida_1")))->Valor(),
              10);
    qobject_cast<ComboMultiColumna *>(c->Control(QStringLiteral("COMDeposito_1")))
        ->setValor(QStringLiteral("01"));
    qobject_cast<ComboMultiColumna *>(c->Control(QStringLiteral("COMCodigo_2")))
        ->setValor(QStringLiteral("EN"));
    qobject_cast<ComboMultiColumna *>(c->Control(QStringLiteral("COMCodigo_3")))
        ->setValor(QStringLiteral("VS"));
    qobject_cast<QCheckBox *>(c->Control(QStringLiteral("CHKCierraOrden_1")))->setChecked(true);
    qobject_cast<EditNumero *>(c->Control(QStringLiteral("TXTPrecio_1")))->setValor(9000);
    captura(c, "18_cierre_orden");
    // The raw materials are not in stock yet: each shortfall, of the deposit and of the whole
    // stock, is accepted; the entry prints right; the two vouchers take the numbers proposed.
    respondo({Respuesta::Si, Respuesta::Si, Respuesta::Si, Respuesta::Si, Respuesta::Si,
              Respuesta::Aceptar});
    Modales modales;
    EXPECT_TRUE(c->Acepto());
    const QStringList dichos = mensajes();
    ASSERT_EQ(dichos.size(), 6) << dichos.join(u'|').toStdString();
    EXPECT_EQ(dichos[0], QStringLiteral("Excede Stock Mínimo en el Depósito del Artículo "
                                        "000000001 en: 200\n\nDesea Continuar ?"));
    EXPECT_EQ(dichos[4], QStringLiteral("Impresión Correcta ?"));
    EXPECT_EQ(dichos[5], QStringLiteral("Proceso Terminado"));
    // The two numbers, then the print's comment.
    EXPECT_EQ(modales.vistas, (QStringList{QStringLiteral("FRMNumera"), QStringLiteral("FRMNumera"),
                                           QStringLiteral("FRMComentario")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODMOV || NROCOMP AS V FROM ITCABEZA ORDER BY "
                                     "CODMOV")),
              (QStringList{QStringLiteral("EN000100000001"), QStringLiteral("VS000100000001")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V "
                                     "FROM STOCK ORDER BY ARTICULO")),
              (QStringList{QStringLiteral("000000001:-200"), QStringLiteral("000000002:-10"),
                           QStringLiteral("000000004:10")}));
    EXPECT_EQ(Columna(QStringLiteral("SELECT COUNT(*) AS V FROM ORDPROD WHERE FECCIERRE IS NULL")),
              QStringList{QStringLiteral("0")});
    contiene(textoDePdf(QStringLiteral("ST"), "18_ingreso_produccion"),
             {"INGRESO DE PRODUCCION", "00000001", "Dep. Central", "Kit de fijación", "10,00",
              "9.000,00", "90.000,00"});
    salgo();
}

// Stock > Control de Inventario > Toma de Inventario: seven screws counted in the central
// deposit; Listado y Generación lists and posts the difference with the adjustment codes.
TEST_P(MesDeCompras, UnaTomaDeInventarioGeneraYListaSuDiferencia)
{
    entro();
    if (HasFatalFailure())
        return;
    auto *v = qobject_cast<FRMTomaInventario *>(
        abro("MNUStock",
             {QStringLiteral("Control de &Inventario"), QStringLiteral("&Toma de Inventario")}));
    ASSERT_NE(v, nullptr);
    v->Procesar(QStringLiteral("N"));
    auto *articulo = qobject_cast<QLineEdit *>(v->Control(QStringLiteral("TXTArticulo")));
    articulo->setFocus();
    QTest::keyClicks(articulo, QStringLiteral("1"));
    QTest::keyClick(articulo, Qt::Key_Return);
    EXPECT_EQ(articulo->text(), QStringLiteral("000000001"));
    ASSERT_EQ(mensajes(), QStringList());
    qobject_cast<ComboMultiColumna *>(v->Control(QStringLiteral("COMDeposito")))
        ->setValor(QStringLiteral("01"));
    v->Continuo();
    qobject_cast<EditNumero *>(v->Control(QStringLiteral("TXTStocKTalle0")))->setValor(7);
    captura(v, "19_toma_inventario");
    v->Acepto();
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ' ' || DEPOSITO || ' ' || CAST(STOCK AS "
                                     "INTEGER) AS V FROM INVENTAR")),
              QStringList{QStringLiteral("000000001 01 7")});

    alMostrarse<FRMGenDifinv>([&](FRMGenDifinv *d) {
        d->findChild<QCheckBox *>(QStringLiteral("CHKGenera"))->setChecked(true);
        d->findChild<QCheckBox *>(QStringLiteral("CHKListar"))->setChecked(true);
        EXPECT_EQ(d->findChild<ComboMultiColumna *>(QStringLiteral("COMCodigo0"))->Valor(),
                  QStringLiteral("AE"));
        EXPECT_EQ(d->findChild<ComboMultiColumna *>(QStringLiteral("COMCodigo1"))->Valor(),
                  QStringLiteral("AS"));
        captura(d, "20_diferencias_inventario");
        // The listing to the PDF printer.
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("IPD")));
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        d->Acepto();
        d->close();
    });
    itemDelMenu("MNUStock",
                {QStringLiteral("Control de &Inventario"), QStringLiteral("&Listado y Generación")})
        ->trigger();
    EXPECT_EQ(Columna(QStringLiteral("SELECT CODMOV || NROCOMP AS V FROM ITCABEZA")),
              QStringList{QStringLiteral("AE000100000001")});
    EXPECT_EQ(Columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) AS V "
                                     "FROM STOCK")),
              QStringList{QStringLiteral("000000001:7")});
    contiene(textoDePdf(QStringLiteral("Tmox7-"), "20_diferencias_inventario"),
             {"Control de Inventario", "000000001", "Tornillo 6 x 40", "Diferencia", "7,00"});
    salgo();
}

TMOX_MOTORES_DE_PRUEBA(MesDeCompras);

} // namespace
