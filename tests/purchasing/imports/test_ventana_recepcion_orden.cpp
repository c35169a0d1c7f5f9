// The import-order reception window offscreen, on each engine: an order received from the
// header to the posting through the window (a deleted row keeping its place and left out), a
// posting that fails keeping the entry for the next "&Aceptar", the header refusing an order
// already received (and the items tab loading nothing before the header passes), the order read
// by Enter or chosen from the lookup, the account's needs closing what it does not need, the
// dates checked when left, the double clicks that fill the rate and the year, and the sizes
// grid following the current row.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaRecepcionOrden.h"
#include "FRMConsultaOrdenes.h"
#include "FRMRecepcionOrden.h"
#include "GrillaArreglo.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcionOrden;

class VentanaRecepcionOrden : public EmpresaRecepcionOrden
{
protected:
    void SetUp() override
    {
        EmpresaRecepcionOrden::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        filaTablas(QStringLiteral("SI10102"), QStringLiteral("China"));
        filaTablas(QStringLiteral("SI06101"), QStringLiteral("Buenos Aires"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        // The code prints nothing: these cases are the window's and the posting's, not a print's.
        QString codigo = funcionTablas(QStringLiteral("SI121IM"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121IM'"));
        filaTablas(QStringLiteral("SI121IM"), codigo.replace(20, 1, u' '));
        ASSERT_TRUE(GraboOrdenImportacion(kOrden));
        ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 4, 4, 5, 20));
        ASSERT_TRUE(GraboItemOrden(kOrden, "002", "D1", 1, 1, 5, 5));
    }
    void TearDown() override
    {
        DescartoRespuestasPendientes();
        EmpresaRecepcionOrden::TearDown();
    }
    // The window with its dialogs answered: every item accepted as loaded, with lot "L1"; the
    // numbering from 0001-00000031; no comment, no question.
    std::unique_ptr<FRMRecepcionOrden> ventana()
    {
        auto w = std::make_unique<FRMRecepcionOrden>();
        w->ArtRecCarga = [this](RegistroItemRecepcion &r) {
            ++vistos;
            r.Partida = QStringLiteral("L1");
            return RegistroItemRecepcion::Aceptado;
        };
        w->Numera = [this](const RI::SesionRecepcionOrden &) {
            NumeracionSugerida::Eleccion e;
            e.sucursal = QStringLiteral("0001");
            e.numero = QStringLiteral("%1").arg(31 + numerados++, 8, 10, QLatin1Char('0'));
            return std::optional(e);
        };
        w->PidoComentario = [] {};
        w->PreguntoAutomatica = [] { return true; };
        w->show();
        return w;
    }
    template <class T> static T *en(FRMRecepcionOrden &w, const char *nombre)
    {
        return qobject_cast<T *>(w.Control(QString::fromLatin1(nombre)));
    }
    static bool cabecera(FRMRecepcionOrden &w)
    {
        en<QLineEdit>(w, "TXTOrdenImp")->setText(QStringLiteral("1"));
        en<QLineEdit>(w, "TXTSecuencia")->setText(QStringLiteral("1"));
        en<QLineEdit>(w, "TXTHistorico")->setText(QStringLiteral("0"));
        en<ComboMultiColumna>(w, "COMCodMovimiento")->setValor(QStringLiteral("IM"));
        return w.Continuo();
    }
    // The customs data and the supplier's number typed, then the items tab.
    static void datos(FRMRecepcionOrden &w)
    {
        en<QLineEdit>(w, "TXTDespacho")->setText(QStringLiteral("DSP000000007"));
        en<ComboMultiColumna>(w, "COMAduana")->setValor(QStringLiteral("01"));
        en<ComboMultiColumna>(w, "COMOrigen")->setValor(QStringLiteral("02"));
        en<QLineEdit>(w, "TXTNroRealS")->setText(QStringLiteral("0002"));
        en<QLineEdit>(w, "TXTNroReal")->setText(QStringLiteral("00000456"));
        w.Pestanias()->setCurrentIndex(1);
    }

    int vistos = 0;
    int numerados = 0;
};

TEST_P(VentanaRecepcionOrden, UnaOrdenSeRecibeDesdeLaCabeceraHastaElPosteo)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w)) << dialogos.textos().join(u'|').toStdString();
    datos(*w);
    EXPECT_EQ(vistos, 2);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    EXPECT_DOUBLE_EQ(w->Sesion().filas[0].precio, 500);
    // The second row deleted keeps its place and is not posted.
    QTableView *v = w->Tabla()->Vista();
    v->setCurrentIndex(v->model()->index(1, 1));
    dialogos.respondo(Dialogos::Respuesta::Si);
    w->TeclaItems(Qt::Key_Delete);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    EXPECT_TRUE(w->Sesion().filas[1].Vacia());
    EXPECT_EQ(w->Sesion().filas[1].item, QStringLiteral("002"));
    w->Confirmo();
    EXPECT_EQ(filas("SELECT NROCOMP || ' ' || NROCOMPROV || ' ' || ORDENIMP FROM ITCABEZA"),
              QStringLiteral("000100000031 000200000456 000000010100"));
    EXPECT_EQ(filas("SELECT ITEM || ' ' || ARTICULO || ' ' || CAST(UNIDADES AS INTEGER) FROM "
                    "ITITEMS"),
              QStringLiteral("0001 P1 4"));
    EXPECT_EQ(filas("SELECT COMPREC || ' ' || DESPACHO || ' ' || ADUANA FROM OICABEZA"),
              QStringLiteral("000100000031 DSP000000007 01"));
    // Cleared for the next reception.
    EXPECT_TRUE(en<QLineEdit>(*w, "TXTOrdenImp")->text().isEmpty());
    EXPECT_FALSE(w->Pestanias()->isEnabled());
}

TEST_P(VentanaRecepcionOrden, UnPosteoFallidoDejaLaRecepcionEnPantallaConSuNumero)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    datos(*w);
    // The stock refuses its rows until a row of BLOQUEO_STOCK opens it: the first press fails
    // at the stock write, after the numbering and the print.
    ejecuto(QStringLiteral("CREATE TABLE BLOQUEO_STOCK (X INTEGER)"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    if (sqlite)
        ejecuto(QStringLiteral("CREATE TRIGGER NO_STOCK BEFORE INSERT ON STOCK WHEN (SELECT "
                               "COUNT(*) FROM BLOQUEO_STOCK) = 0 BEGIN SELECT RAISE(ABORT, "
                               "'stock cerrado'); END"));
    else {
        ejecuto(QStringLiteral("CREATE FUNCTION NO_STOCK() RETURNS TRIGGER AS $$ BEGIN IF (SELECT "
                               "COUNT(*) FROM BLOQUEO_STOCK) = 0 THEN RAISE EXCEPTION 'stock "
                               "cerrado'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        ejecuto(QStringLiteral("CREATE TRIGGER NO_STOCK BEFORE INSERT ON STOCK FOR EACH ROW "
                               "EXECUTE FUNCTION NO_STOCK()"));
    }
    w->Confirmo();
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
    EXPECT_EQ(w->Sesion().cabecera.numero, QStringLiteral("000100000031"));
    EXPECT_EQ(en<QLineEdit>(*w, "TXTOrdenImp")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(pendientes(), 1);
    // "&Cancelar" asks before giving up the reception held under its number; No keeps it.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    w->Cancelo();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("La recepción 000100000031 está "
                                                            "numerada y no se grabó. Desea "
                                                            "abandonarla ?")});
    EXPECT_EQ(en<QLineEdit>(*w, "TXTOrdenImp")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(pendientes(), 1);
    ejecuto(QStringLiteral("INSERT INTO BLOQUEO_STOCK (X) VALUES (1)"));
    w->Confirmo();
    EXPECT_EQ(filas("SELECT NROCOMP FROM ITCABEZA"), QStringLiteral("000100000031"));
    EXPECT_EQ(numerados, 1);
    EXPECT_EQ(pendientes(), 0);
}

TEST_P(VentanaRecepcionOrden, LaCabeceraRechazaUnaOrdenYaRecibida)
{
    ejecuto(QStringLiteral("UPDATE OICABEZA SET COMPREC = '000100000001'"));
    auto w = ventana();
    dialogos.olvido();
    EXPECT_FALSE(cabecera(*w));
    EXPECT_EQ(
        dialogos.textos(),
        QStringList{QStringLiteral("Ya se le realizó una recepción a esta orden de importación.")});
    EXPECT_FALSE(w->Pestanias()->isEnabled());
    // The items tab reached all the same (its tabs are closed, not gone) loads nothing.
    int preguntas = 0;
    w->PreguntoAutomatica = [&preguntas] { return ++preguntas > 0; };
    w->Pestanias()->setCurrentIndex(1);
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(vistos, 0);
    EXPECT_TRUE(w->Sesion().filas.empty());
}

// The items grid's keys: Enter changes a row through the dialog, Insert adds one after the last
// for the same order item (without the serials of the row it comes from), Insert on an empty row
// is refused, and a dialog left without "Aceptar" changes nothing.
TEST_P(VentanaRecepcionOrden, LasTeclasDeLaGrillaPasanPorElDialogo)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    datos(*w);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    w->Sesion().filas[0].series = QStringLiteral("N1");
    QTableView *v = w->Tabla()->Vista();
    const auto voyA = [v](int fila) { v->setCurrentIndex(v->model()->index(fila, 1)); };
    QList<RegistroItemRecepcion> vistosEnDialogo;
    QString respuesta = RegistroItemRecepcion::Aceptado;
    w->ArtRecCarga = [&](RegistroItemRecepcion &r) {
        vistosEnDialogo << r;
        r.Cantidad = r.Bultos = 3;
        return respuesta;
    };
    voyA(0);
    w->TeclaItems(Qt::Key_Return);
    ASSERT_EQ(vistosEnDialogo.size(), 1);
    EXPECT_EQ(vistosEnDialogo[0].Series[0], QStringLiteral("N1"));
    EXPECT_EQ(vistosEnDialogo[0].ItemOrden, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(w->Sesion().filas[0].cantidad, 3);
    EXPECT_DOUBLE_EQ(w->Sesion().filas[0].total, 1500);
    w->TeclaItems(Qt::Key_Insert);
    ASSERT_EQ(w->Sesion().filas.size(), 3U);
    EXPECT_TRUE(vistosEnDialogo[1].Series[0].isEmpty());
    EXPECT_EQ(w->Sesion().filas[2].item + w->Sesion().filas[2].itemOrden, QStringLiteral("003001"));
    respuesta = QStringLiteral("Cancelar");
    voyA(1);
    w->TeclaItems(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->Sesion().filas[1].cantidad, 1);
    w->TeclaItems(Qt::Key_Insert);
    EXPECT_EQ(w->Sesion().filas.size(), 3U);
    voyA(3);
    dialogos.olvido();
    w->TeclaItems(Qt::Key_Insert);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Seleccione el item correspondiente para agregar")});
    EXPECT_EQ(w->Sesion().filas.size(), 3U);
    // The keys and a double click on the grid itself reach the same work.
    ASSERT_EQ(vistosEnDialogo.size(), 4);
    voyA(0);
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(vistosEnDialogo.size(), 5);
    // A double click as the system sends it: a click, then the second press.
    const QPoint donde = v->visualRect(v->model()->index(2, 1)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, donde);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, donde);
    ASSERT_EQ(vistosEnDialogo.size(), 6);
    EXPECT_EQ(vistosEnDialogo[5].Articulo, w->Sesion().filas[2].articulo);
    voyA(2);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(v, Qt::Key_Delete);
    EXPECT_TRUE(w->Sesion().filas[2].Vacia());
}

// Enter on the historic reads the order: a blank part is refused, sending the user to the
// historic, and a found order shows its key padded and its customs data.
TEST_P(VentanaRecepcionOrden, EnterEnElHistoricoLeeLaOrden)
{
    ejecuto(QStringLiteral("UPDATE OICABEZA SET DESPACHO = 'DSP000000009', ADUANA = '01'"));
    auto w = ventana();
    auto *orden = en<QLineEdit>(*w, "TXTOrdenImp");
    auto *secuencia = en<QLineEdit>(*w, "TXTSecuencia");
    auto *historico = en<QLineEdit>(*w, "TXTHistorico");
    orden->setText(QStringLiteral("1"));
    dialogos.olvido();
    EXPECT_EQ(w->AlEnter(historico), EfectoEnter::Queda);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Orden de Importación Inexistente")});
    secuencia->setText(QStringLiteral("1"));
    historico->setText(QStringLiteral("0"));
    EXPECT_EQ(w->AlEnter(historico), EfectoEnter::Siguiente);
    EXPECT_EQ(orden->text() + secuencia->text() + historico->text(),
              QStringLiteral("000000010100"));
    EXPECT_EQ(en<QLineEdit>(*w, "TXTDespacho")->text(), QStringLiteral("DSP000000009"));
    EXPECT_EQ(en<QLineEdit>(*w, "TXTLugarEnt")->text(),
              QStringLiteral("Importacion 00000001/01/00"));
    EXPECT_TRUE(w->Sesion().filas.empty()) << "reading loads no items";
    const auto *rotulo = w->findChild<QLabel *>(QStringLiteral("LBLOrden"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->isVisible());
    EXPECT_TRUE(rotulo->text().startsWith(QStringLiteral("Cotización 1: 1   Cotización 2: 100")))
        << rotulo->text().toStdString();
}

// The right button on the order's key opens the lookup in its mode of orders that can be
// received; the key chosen fills the three fields and is read as after Enter, and a lookup
// closed without a choice leaves the fields as they were.
TEST_P(VentanaRecepcionOrden, LaConsultaDeOrdenesLlenaLaClave)
{
    // An order received before, first in key order, that the lookup must leave out.
    ASSERT_TRUE(GraboOrdenImportacion(QStringLiteral("00000000")));
    ejecuto(QStringLiteral("UPDATE OICABEZA SET COMPREC = '000100000001', FECHAREC = "
                           "'2026-02-01' WHERE ORDENIMP = '00000000'"));
    QString pedido;
    Ventanas::Registro(QStringLiteral("FRMConsultaOrdenes"), [&pedido](QWidget *padre) {
        pedido = CodigoConsulta;
        auto *d = new FRMConsultaOrdenes(padre);
        QTimer::singleShot(0, d, [d] {
            d->Tabla()->VoyAFila(0);
            d->Acepto();
        });
        return d;
    });
    auto w = ventana();
    auto *orden = en<QLineEdit>(*w, "TXTOrdenImp");
    QTest::mousePress(orden, Qt::RightButton);
    Ventanas::Retiro(QStringLiteral("FRMConsultaOrdenes"));
    EXPECT_EQ(pedido, QStringLiteral("R"));
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_EQ(orden->text() + en<QLineEdit>(*w, "TXTSecuencia")->text() +
                  en<QLineEdit>(*w, "TXTHistorico")->text(),
              QStringLiteral("000000010100"));
    EXPECT_EQ(en<QLineEdit>(*w, "TXTLugarEnt")->text(),
              QStringLiteral("Importacion 00000001/01/00"));

    Ventanas::Registro(QStringLiteral("FRMConsultaOrdenes"), [&](QWidget *padre) {
        auto *d = new FRMConsultaOrdenes(padre);
        QTimer::singleShot(0, d, [d] { d->reject(); });
        return d;
    });
    orden->setText(QStringLiteral("7"));
    QTest::mousePress(en<QLineEdit>(*w, "TXTHistorico"), Qt::RightButton);
    Ventanas::Retiro(QStringLiteral("FRMConsultaOrdenes"));
    EXPECT_EQ(orden->text(), QStringLiteral("7"));
}

// Enter on the account closes and clears the cost centre it does not need and opens it when it
// does; Enter on the cost centre checks it, keeping the user there on a wrong one.
TEST_P(VentanaRecepcionOrden, LaCuentaAbreOCierraElCentroDeCostos)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    filaTablas(QStringLiteral("SI4311105"), funcionTablas({{1, "Mercaderias"}, {31, "S"}}));
    filaTablas(QStringLiteral("SI4312000"), funcionTablas({{1, "Importaciones"}}));
    filaTablas(QStringLiteral("SI441CC1"), funcionTablas({{1, "Deposito central"}}));
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    auto *cuenta = en<QLineEdit>(*w, "TXTCuenta");
    auto *centro = en<QLineEdit>(*w, "TXTCCosto");
    cuenta->setText(QStringLiteral("2000"));
    centro->setText(QStringLiteral("CC9"));
    EXPECT_EQ(w->AlEnter(cuenta), EfectoEnter::Siguiente);
    EXPECT_FALSE(centro->isEnabled());
    EXPECT_TRUE(centro->text().isEmpty());
    cuenta->setText(QStringLiteral("1105"));
    EXPECT_EQ(w->AlEnter(cuenta), EfectoEnter::Siguiente);
    ASSERT_TRUE(centro->isEnabled());
    centro->setText(QStringLiteral("CC9"));
    dialogos.olvido();
    EXPECT_EQ(w->AlEnter(centro), EfectoEnter::Queda);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No existe la Cuenta de Centro de Costos")});
    centro->setText(QStringLiteral("CC1"));
    EXPECT_EQ(w->AlEnter(centro), EfectoEnter::Siguiente);
    EXPECT_EQ(w->Sesion().cabecera.nombreImputacion.trimmed(), QStringLiteral("Deposito central"));
}

// Leaving a date of the window: the header's accounting date refuses an invalid one as the data
// tab's dates do, and the dispatch date gives the dispatch its year.
TEST_P(VentanaRecepcionOrden, LasFechasSeControlanAlDejarlas)
{
    auto w = ventana();
    const auto dejo = [](QWidget *campo) {
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &salida);
    };
    auto *contable = en<EditFecha>(*w, "TXTFecContabilizacion");
    contable->setText(QStringLiteral("31/02/2026"));
    dialogos.olvido();
    dejo(contable);
    // The check looks once the focus has gone where it went.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogos.textos().isEmpty(); }, 5000));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha inválida")});
    // A day the month has not is no accounting date for the header either: the user mends it.
    dialogos.olvido();
    EXPECT_FALSE(cabecera(*w));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "La fecha de emisión no existe: revise el día y el mes.")});
    contable->setValor(QDate(2026, 2, 28));
    ASSERT_TRUE(cabecera(*w));
    auto *despacho = en<EditFecha>(*w, "TXTFechaDespacho");
    despacho->setValor(QDate(2025, 11, 3));
    dejo(despacho);
    EXPECT_EQ(en<QLineEdit>(*w, "TXTAnio")->text(), QStringLiteral("2025"));
}

// Double clicks: the rate takes the first rate of the latest day on or before the accounting
// date (never a later one), the dispatch's year that of the dispatch date.
TEST_P(VentanaRecepcionOrden, ElDobleClicLlenaLaCotizacionYElAnio)
{
    const QString ayer = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    const QString maniana = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd"));
    filaTablas(QStringLiteral("SI371") + ayer, QStringLiteral("    1250.5      1260.0"));
    filaTablas(QStringLiteral("SI371") + maniana, QStringLiteral("    9999.0      9999.0"));
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    auto *cotizacion = en<EditNumero>(*w, "TXTCotizacion");
    QTest::mouseDClick(cotizacion, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 1250.5);
    en<EditFecha>(*w, "TXTFechaDespacho")->setValor(QDate(2024, 6, 30));
    auto *anio = en<QLineEdit>(*w, "TXTAnio");
    QTest::mouseDClick(anio, Qt::LeftButton);
    EXPECT_EQ(anio->text(), QStringLiteral("2024"));
}

// The sizes grid under the items shows the current row's quantity and stock of each size of its
// article's curve, in the row's deposit, and hides the sizes of an article without a curve.
TEST_P(VentanaRecepcionOrden, LaGrillaDeTallesSigueLaFilaActual)
{
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'P1'"));
    ejecuto(QStringLiteral("UPDATE OIITEMS SET CANTARECT02 = 4 WHERE ITEM = '001'"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS,TALLE01) VALUES ('P1','01','0','0',7,7,7),('P1','02','0','0',"
                           "5,5,5)"));
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    datos(*w);
    ASSERT_EQ(w->Sesion().filas.size(), 2U);
    QTableView *v = w->Tabla()->Vista();
    GrillaArreglo *talles = w->TalleT();
    const QAbstractItemModel *m = talles->Vista()->model();
    const auto celda = [m](int fila, int columna) {
        return m->data(m->index(fila, columna)).toString();
    };
    v->setCurrentIndex(v->model()->index(0, 1));
    EXPECT_EQ(talles->Columna(2).Caption, QStringLiteral("M"));
    EXPECT_TRUE(talles->Columna(3).Visible);
    EXPECT_FALSE(talles->Columna(4).Visible) << "a size without a name is hidden";
    EXPECT_EQ(QStringList({celda(0, 0), celda(0, 2), celda(1, 0), celda(1, 2)}),
              QStringList({"Cantidad", "4", "Stock", "7"}));
    EXPECT_TRUE(celda(0, 1).isEmpty()) << "a zero is left blank";
    EXPECT_EQ(m->rowCount(), 2);
    // The items grid's background, as a user's layout sets it, follows to the sizes.
    GrillaConfigurable::Estilo estilo = w->Tabla()->EstiloActual();
    estilo.fondo = QColor(Qt::yellow);
    w->Tabla()->AplicoEstilo(estilo);
    v->setCurrentIndex(v->model()->index(1, 1));
    EXPECT_EQ(talles->EstiloActual().fondo, QColor(Qt::yellow));
    EXPECT_FALSE(talles->Columna(2).Visible) << "the second row's article has no curve";
    EXPECT_TRUE(celda(0, 2).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(VentanaRecepcionOrden);

} // namespace
