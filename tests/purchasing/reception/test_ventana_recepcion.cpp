// The goods-reception window offscreen, on each engine: six of ten ordered received from the
// header to the posting through the window, the header refusing what it must, the items grid's
// keys through the item dialog with the totals following them, and the item dialog's
// acceptance.

#include "ComboMultiColumna.h"
#include "EditNumero.h"
#include "FRMArtRecCarga.h"
#include "FRMRecepcion.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RecepcionDePrueba.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcion;
using Recepcion::kCajaTotal;

class VentanaRecepcion : public RecepcionDePrueba
{
protected:
    void SetUp() override
    {
        RecepcionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 2);
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        filaTablas(QStringLiteral("SI071001"), QStringLiteral("Propio"));
        filaTablas(QStringLiteral("SI10101"), QStringLiteral("Argentina"));
        filaTablas(QStringLiteral("SI06101"), QStringLiteral("Buenos Aires"));
        filaTablas(QStringLiteral("SI25101"), QStringLiteral("Compra"));
        filaTablas(QStringLiteral("SI37120260101"), QStringLiteral("      1.00"));
        filaTablas(QStringLiteral("SI2610001"), QStringLiteral("Casa Central"));
        filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Cuenta corriente"}}));
    }
    void TearDown() override
    {
        DescartoRespuestasPendientes();
        RecepcionDePrueba::TearDown();
    }

    // The window with its dialogs answered: the item dialog takes `unidades` units of the line
    // into deposit 01 (the article typed when the line has none), the numbering gives the next
    // number from 0001-00000077, the print and the comment ask nothing.
    std::unique_ptr<FRMRecepcion> ventana()
    {
        auto w = std::make_unique<FRMRecepcion>();
        w->ArtRecCarga = [this](RegistroItemRecepcion &r) {
            ++dialogos_;
            if (respuesta != RegistroItemRecepcion::Aceptado)
                return respuesta;
            if (r.Articulo.isEmpty())
                r.Articulo = articulo;
            r.Deposito = QStringLiteral("01");
            r.Cantidad = r.Bultos = unidades;
            r.Precio = precio;
            return respuesta;
        };
        w->Numera = [this](const Recepcion::SesionRecepcion &) {
            NumeracionSugerida::Eleccion e;
            e.sucursal = QStringLiteral("0001");
            e.numero = QStringLiteral("%1").arg(77 + numerados++, 8, 10, QLatin1Char('0'));
            return std::optional(e);
        };
        w->PidoComentario = [] {};
        w->show();
        return w;
    }
    // The header typed and accepted.
    bool cabecera(FRMRecepcion &w, const char *orden = "")
    {
        w.findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))
            ->setText(QStringLiteral("0000010"));
        w.findChild<ComboMultiColumna *>(QStringLiteral("COMCodMovimiento"))
            ->setValor(QStringLiteral("RC"));
        if (*orden) {
            w.findChild<QLineEdit *>(QStringLiteral("TXTNumeroS"))->setText(QStringLiteral("1"));
            w.findChild<QLineEdit *>(QStringLiteral("TXTNumero"))->setText(QLatin1String(orden));
        }
        return w.AceptoCabecera();
    }
    static void pestania(FRMRecepcion &w, int n) { w.Pestanias()->setCurrentIndex(n); }
    static void fila(FRMRecepcion &w, int f)
    {
        QTableView *v = w.Tabla()->Vista();
        v->setCurrentIndex(v->model()->index(f, 1));
    }

    int dialogos_ = 0;
    int numerados = 0;
    QString respuesta = RegistroItemRecepcion::Aceptado;
    QString articulo = QStringLiteral("A1");
    double unidades = 6;
    double precio = 10;
};

// Six of ten ordered: the header accepted, the order's line through the item dialog, the
// confirmation posting the goods voucher, the order's received units and the stock, and the
// window cleared for the next reception.
TEST_P(VentanaRecepcion, SeisDeDiezPedidosSeRecibenDesdeLaVentana)
{
    orden({"001,A1,10,0"});
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w, "7")) << dialogos.textos().join(u'|').toStdString();
    EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("TXTNumero"))->text(),
              QStringLiteral("00000007"));
    dialogos.respondo(Dialogos::Respuesta::No); // the lines one by one
    pestania(*w, 1);
    EXPECT_EQ(dialogos_, 1);
    EXPECT_EQ(w->Tabla()->Texto(0, 1), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(w->Sesion().Totales()[kCajaTotal], 72.6);
    dialogos.respondo(Dialogos::Respuesta::Si); // printed right
    w->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("RC000100000077")});
    EXPECT_EQ(recibidos(), QStringList{QStringLiteral("001 6")});
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT CAST(UNIDADES AS INTEGER) FROM "
                                                        "STOCK WHERE ARTICULO = 'A1'")),
              6);
    EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    EXPECT_TRUE(w->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))->text().isEmpty());
    EXPECT_TRUE(w->Tabla()->Texto(0, 1).isEmpty());
}

// An order deleted elsewhere before the confirmation: the posting rolls back with its message and
// the reception stays on screen under its number; once the order is back, the next "&Aceptar"
// posts it under the same number without numbering again.
TEST_P(VentanaRecepcion, UnaOrdenBorradaEnOtroPuestoDejaLaRecepcionRetenidaConSuNumero)
{
    orden({"001,A1,10,0"});
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w, "7"));
    dialogos.respondo(Dialogos::Respuesta::No);
    pestania(*w, 1);
    const auto pendientes = [] {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'IR'"));
    };
    ejecuto(QStringLiteral("DELETE FROM OCITEMS"));
    ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
    w->Confirmo();
    EXPECT_TRUE(vio(QStringLiteral("ya no existe")));
    EXPECT_EQ(w->Sesion().cabecera.numero, QStringLiteral("000100000077"));
    EXPECT_EQ(w->Tabla()->Texto(0, 1), QStringLiteral("A1"));
    EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    EXPECT_EQ(pendientes(), 1);
    EXPECT_TRUE(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")).isEmpty());
    orden({"001,A1,10,0"});
    w->Confirmo();
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("RC000100000077")});
    EXPECT_EQ(numerados, 1);
    EXPECT_EQ(pendientes(), 0);
    EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
}

// The header refuses an unknown supplier and a missing movement code on their fields, and an
// order of another supplier with its message, leaving the tabs closed.
// The window opens with the exchange rate of its issue date, the one its header keeps once
// accepted, not with a rate of one.
TEST_P(VentanaRecepcion, AbreConLaCotizacionDelDiaQueConservaLaCabecera)
{
    filaTablas(QStringLiteral("SI37120260201"), QStringLiteral(" 1000.0000"));
    auto w = ventana();
    auto *cotizacion = w->findChild<EditNumero *>(QStringLiteral("TXTCotizacion"));
    ASSERT_NE(cotizacion, nullptr);
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 1000);
    ASSERT_TRUE(cabecera(*w));
    EXPECT_DOUBLE_EQ(cotizacion->Valor(), 1000);
    EXPECT_DOUBLE_EQ(w->Sesion().cabecera.cotizacion, 1000);
}

TEST_P(VentanaRecepcion, LaCabeceraRechazaEnSuCampo)
{
    auto w = ventana();
    w->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))->setText(QStringLiteral("0009999"));
    EXPECT_FALSE(w->AceptoCabecera());
    EXPECT_FALSE(w->Pestanias()->isEnabled());
    w->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))->setText(QStringLiteral("0000010"));
    w->findChild<ComboMultiColumna *>(QStringLiteral("COMCodMovimiento"))->setCurrentIndex(-1);
    EXPECT_FALSE(w->AceptoCabecera());
    EXPECT_TRUE(vio(QStringLiteral("Código de Movimiento Inexistente")));
    EXPECT_FALSE(cabecera(*w, "99"));
    EXPECT_TRUE(vio(QStringLiteral("Orden de Compra Inexistente.")));
    EXPECT_FALSE(w->Pestanias()->isEnabled());
}

// The supplier's code, purchase condition and carrier replace the header's only where the
// supplier has them and the window offers them: a supplier without them, or with an invoice code
// that moves no stock, leaves what the user chose.
TEST_P(VentanaRecepcion, LoQueElProveedorNoTieneDejaLoElegido)
{
    filaTablas(QStringLiteral("SI08102"), funcionTablas({{1, "Treinta dias"}}));
    filaTablas(QStringLiteral("SI071002"), QStringLiteral("Expreso"));
    struct Caso
    {
        const char *nombre, *codfact, *condcpa, *transporte;
        const char *codigo, *condicion, *transporteQueda;
    };
    const Caso casos[] = {
        {"sin nada propio", nullptr, nullptr, nullptr, "DV", "02", "002"},
        {"un código que no mueve stock", "FA", nullptr, nullptr, "DV", "02", "002"},
        {"con lo suyo", "RC", "01", "001", "RC", "01", "001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto nulo = [](const char *v) {
            return v ? QVariant(QString::fromLatin1(v)) : QVariant();
        };
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE PROVEEDO SET CODFACT = ?, CONDCPA = ?, TRANSPORTE = ? WHERE "
                           "NUMERO = '0000010'"),
            {nulo(c.codfact), nulo(c.condcpa), nulo(c.transporte)}));
        auto w = ventana();
        auto *codigo = w->findChild<ComboMultiColumna *>(QStringLiteral("COMCodMovimiento"));
        auto *condicion = w->findChild<ComboMultiColumna *>(QStringLiteral("COMCondCompra"));
        auto *transporte = w->findChild<ComboMultiColumna *>(QStringLiteral("COMTransporte"));
        codigo->setValor(QStringLiteral("DV"));
        condicion->setValor(QStringLiteral("02"));
        transporte->setValor(QStringLiteral("002"));
        auto *proveedor = w->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"));
        proveedor->setFocus();
        proveedor->setText(QStringLiteral("10"));
        QTest::keyClick(proveedor, Qt::Key_Return);
        ASSERT_EQ(proveedor->text(), QStringLiteral("0000010"));
        EXPECT_EQ(codigo->Valor(), QString::fromLatin1(c.codigo));
        ASSERT_TRUE(w->AceptoCabecera());
        EXPECT_EQ(codigo->Valor(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(condicion->Valor(), QString::fromLatin1(c.condicion));
        EXPECT_EQ(transporte->Valor(), QString::fromLatin1(c.transporteQueda));
    }
}

// Insert adds after the last row used, Enter on a row changes it, a cancelled change leaves the
// totals as they were, Delete asks and blanks the row (its amounts out), and with every row used
// Insert opens no dialog.
TEST_P(VentanaRecepcion, LasTeclasDeLaGrillaPasanPorElDialogoYLosTotalesLasSiguen)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    pestania(*w, 1);
    const auto total = [&w] { return w->Sesion().Totales()[kCajaTotal]; };
    w->TeclaItems(Qt::Key_Insert);
    unidades = 2;
    fila(*w, 5); // Enter on an empty row adds at the end, not on the row under the cursor
    w->TeclaItems(Qt::Key_Return);
    EXPECT_EQ(w->Tabla()->Texto(1, 0), QStringLiteral("002"));
    EXPECT_TRUE(w->Tabla()->Texto(5, 1).isEmpty());
    EXPECT_DOUBLE_EQ(total(), 96.8);
    unidades = 1;
    fila(*w, 0);
    w->TeclaItems(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(total(), 36.3);
    respuesta = QStringLiteral("Cancelar");
    w->TeclaItems(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(total(), 36.3);
    fila(*w, 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    w->TeclaItems(Qt::Key_Delete);
    EXPECT_TRUE(w->Tabla()->Texto(1, 1).isEmpty());
    EXPECT_DOUBLE_EQ(total(), 12.1);

    respuesta = RegistroItemRecepcion::Aceptado;
    Recepcion::SesionRecepcion &s = w->Sesion();
    while (s.items.ultimaFila + 1 < Recepcion::kFilasItems)
        ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 1)));
    const int abiertos = dialogos_;
    w->TeclaItems(Qt::Key_Insert);
    EXPECT_EQ(dialogos_, abiertos);
}

// With sizes in use, the grid under the items follows the current row: its article's sizes as
// captions (a nameless one hidden), the row's quantity of each and the stock in its deposit; a
// row whose article has no curve shows none.
TEST_P(VentanaRecepcion, LaGrillaDeTallesSigueLaFilaActual)
{
    const bool antes = Gestion().Talle;
    Gestion().Talle = true;
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'A1'"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS,TALLE01) VALUES ('A1','01','0','0',7,7,7)"));
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    pestania(*w, 1);
    RegistroItemRecepcion r = linea("A1", 4, 10);
    r.Deposito = QStringLiteral("01");
    r.CantTalle[1] = 4;
    ASSERT_TRUE(w->Sesion().AgregoItem(r));
    ASSERT_TRUE(w->Sesion().AgregoItem(linea("A2", 1, 3)));
    QTableView *v = w->Tabla()->Vista();
    GrillaArreglo *talles = w->TalleT();
    EXPECT_TRUE(talles->isVisibleTo(w.get()));
    const QAbstractItemModel *m = talles->Vista()->model();
    const auto celda = [m](int fila, int columna) {
        return m->data(m->index(fila, columna)).toString();
    };
    v->setCurrentIndex(v->model()->index(2, 1));
    v->setCurrentIndex(v->model()->index(0, 1));
    EXPECT_EQ(talles->Columna(2).Caption, QStringLiteral("M"));
    EXPECT_FALSE(talles->Columna(4).Visible) << "a size without a name is hidden";
    EXPECT_EQ(QStringList({celda(0, 0), celda(0, 2), celda(1, 0), celda(1, 2)}),
              QStringList({"Cantidad", "4", "Stock", "7"}));
    EXPECT_TRUE(celda(0, 1).isEmpty()) << "a zero is left blank";
    v->setCurrentIndex(v->model()->index(1, 1));
    EXPECT_FALSE(talles->Columna(2).Visible) << "the second row's article has no curve";
    EXPECT_TRUE(celda(0, 2).isEmpty());
    Gestion().Talle = antes;
}

// A row whose article was deleted meanwhile is taken out of the totals with the amounts it
// stored.
TEST_P(VentanaRecepcion, BorrarUnItemCuyoArticuloYaNoExisteRestaLoQueGuardo)
{
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    pestania(*w, 1);
    w->TeclaItems(Qt::Key_Insert);
    articulo = QStringLiteral("A2");
    w->TeclaItems(Qt::Key_Insert);
    const double conVino = w->Sesion().Totales()[kCajaTotal];
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A1'"));
    fila(*w, 0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    w->TeclaItems(Qt::Key_Delete);
    EXPECT_TRUE(w->Tabla()->Texto(0, 1).isEmpty());
    EXPECT_DOUBLE_EQ(w->Sesion().Totales()[kCajaTotal], conVino - 72.6);
    EXPECT_DOUBLE_EQ(w->Sesion().Totales()[Recepcion::kCajaSubtotal], 60);
}

// The item dialog over a new line: a deposit missing and a serial article with fewer serials
// than units refused on their fields; the line accepted goes back with its serials in reading
// order; Escape cancels and the close box leaves the answer as it was.
TEST_P(VentanaRecepcion, ElDialogoDeItemControlaYDevuelveLaLinea)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE = 'S' WHERE NUMERO = 'A1'"));
    RegistroItemRecepcion r;
    r.setDiaContable(QDate(2026, 3, 2));
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    d.show();
    d.findChild<QLineEdit *>(QStringLiteral("TXTArticulo"))->setText(QStringLiteral("A1"));
    d.findChild<EditNumero *>(QStringLiteral("TXTCantidad"))->setValor(2);
    d.findChild<EditNumero *>(QStringLiteral("TXTBultos"))->setValor(2);
    d.findChild<ComboMultiColumna *>(QStringLiteral("COMDeposito"))->setCurrentIndex(-1);
    d.Aceptar();
    EXPECT_TRUE(vio(QStringLiteral("Depósito Inexistente.")));
    d.findChild<ComboMultiColumna *>(QStringLiteral("COMDeposito"))->setValor(QStringLiteral("01"));
    d.Aceptar();
    EXPECT_TRUE(vio(QStringLiteral("Números de serie Ingresados No coinciden con la cantidad.")));
    ArregloLineas &series = *d.TBLNumeroSerie()->Arreglo();
    series(0, 0) = QStringLiteral("S-1");
    series(0, 2) = QStringLiteral("S-2");
    d.Aceptar();
    EXPECT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado);
    EXPECT_EQ(r.Articulo, QStringLiteral("A1"));
    EXPECT_EQ(r.Deposito, QStringLiteral("01"));
    EXPECT_EQ(r.Series[0], QStringLiteral("S-1"));
    EXPECT_EQ(r.Series[1], QStringLiteral("S-2"));

    RegistroItemRecepcion otro;
    FRMArtRecCarga escape(otro, QStringLiteral("0000010"));
    escape.show();
    QTest::keyClick(&escape, Qt::Key_Escape);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
    CodigoConsulta = QStringLiteral("intacta");
    FRMArtRecCarga cierre(otro, QStringLiteral("0000010"));
    cierre.show();
    cierre.close();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("intacta"));
}

// Installation SUMO's totals tab: the internal taxes and the three perceptions take typing and
// the total follows them; the other boxes are read only; elsewhere none takes typing.
TEST_P(VentanaRecepcion, UnaInstalacionTecleaLosImpuestosDeLosTotales)
{
    for (const char *instalacion : {"SUMO", ""}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QLatin1String(instalacion);
        auto w = ventana();
        ASSERT_TRUE(cabecera(*w));
        pestania(*w, 1);
        w->TeclaItems(Qt::Key_Insert);
        ASSERT_DOUBLE_EQ(w->Sesion().Totales()[kCajaTotal], 72.6);
        const bool sumo = *instalacion != '\0';
        const auto caja = [&w](int n) {
            return w->findChild<EditNumero *>(QStringLiteral("TXTTotales_%1").arg(n));
        };
        for (int n = 0; n < Recepcion::kCajas; ++n)
            EXPECT_EQ(caja(n)->isReadOnly(), !sumo || n < 6 || n > 9) << n;
        if (!sumo)
            continue;
        pestania(*w, 2);
        EditNumero *internos = caja(6);
        internos->setFocus();
        internos->selectAll();
        QTest::keyClicks(internos, QStringLiteral("5"));
        QTest::keyClick(internos, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(w->Sesion().Totales()[Recepcion::kCajaInternos], 5);
        EXPECT_DOUBLE_EQ(w->Sesion().Totales()[kCajaTotal], 77.6);
        EXPECT_DOUBLE_EQ(caja(kCajaTotal)->Valor(), 77.6);
    }
}

// The entry tab on the supplier movements' grid: the code's model built "Parcial" (its line
// without an amount left out) on entering the tab, "Total" keeping that line, "Parcial" again,
// Delete taking the current line out, "Borrar &Todo" only on Yes, and a new line refused with its
// message when every row holds one; Insert and Enter through the line dialog.
TEST_P(VentanaRecepcion, LaPestaniaDelAsientoSeEditaComoLaDeLosMovimientosDelProveedor)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121RC'"));
    filaTablas(QStringLiteral("SI121RC"),
               funcionTablas(
                   {{1, "Recepcion"}, {16, "FP"}, {19, "1"}, {22, "ENN"}, {50, "PM1"}, {60, "+"}}));
    filaTablas(QStringLiteral("SI561M101"), funcionTablas({{1, "*"}, {16, "D"}, {17, "1"}}));
    filaTablas(QStringLiteral("SI561M102"), funcionTablas({{1, "1.1.05"}, {16, "D"}, {17, "3"}}));
    filaTablas(QStringLiteral("SI561M103"), funcionTablas({{1, "1.1.09"}, {16, "D"}, {17, "9"}}));
    filaTablas(QStringLiteral("SI561M104"), funcionTablas({{1, "/"}, {16, "H"}, {17, "D"}}));
    for (const char *cuenta : {"4.1.01", "2.1.01", "1.1.05", "1.1.09"})
        filaTablas(QStringLiteral("SI431") + QLatin1String(cuenta), funcionTablas({{1, "Cuenta"}}));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUTACML = '2.1.01' WHERE NUMERO = '0000010'"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET IMPCOMPRA = '4.1.01' WHERE NUMERO = 'A1'"));
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    auto w = ventana();
    ASSERT_TRUE(cabecera(*w));
    w->Sesion().cabecera.generaCtaCte = true;
    pestania(*w, 1);
    w->TeclaItems(Qt::Key_Insert);
    pestania(*w, 3);
    const auto cuentas = [&w] {
        QStringList c;
        const ArregloLineas &l = w->Sesion().asiento.lineas;
        for (int f = 0; f < l.Filas() && !l.Vacia(f); ++f)
            c << l(f, 0).trimmed() + u' ' + l(f, 4).trimmed() + u' ' + l(f, 5).trimmed();
        return c;
    };
    const QStringList parcial = {QStringLiteral("4.1.01 D 60,00"), QStringLiteral("1.1.05 D 12,60"),
                                 QStringLiteral("2.1.01 H 72,60")};
    EXPECT_EQ(cuentas(), parcial);
    w->Imputaciones(QStringLiteral("7"));
    EXPECT_EQ(cuentas(),
              (QStringList{parcial[0], parcial[1], QStringLiteral("1.1.09 D 0,00"), parcial[2]}));
    w->Imputaciones(QStringLiteral("8"));
    EXPECT_EQ(cuentas(), parcial);
    GrillaArreglo *grilla = w->TDBImputaciones();
    grilla->setFilaActual(1);
    grilla->Vista()->selectRow(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(grilla->Vista(), Qt::Key_Delete);
    EXPECT_EQ(cuentas(), (QStringList{parcial[0], parcial[2]}));
    dialogos.respondo(Dialogos::Respuesta::No);
    w->Imputaciones(QStringLiteral("9"));
    EXPECT_EQ(cuentas().size(), 2);
    dialogos.respondo(Dialogos::Respuesta::Si);
    w->Imputaciones(QStringLiteral("9"));
    EXPECT_TRUE(cuentas().isEmpty());

    // Insert and Enter open the line dialog, told the command, the line, the currency, the rate
    // and the balance; what it accepts goes into the line.
    QStringList pedidos;
    Ventanas::Registro(QStringLiteral("FRMImputacionCarga"), [&pedidos](QWidget *padre) {
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [d, &pedidos] {
            auto &t = RutinasGenerales::ParametrosTexto;
            auto &n = RutinasGenerales::ParametrosNumero;
            pedidos << CodigoConsulta + u' ' + t[0] + u' ' + t[6] + u' ' + QString::number(n[0]) +
                           u' ' + QString::number(n[2]) + u' ' + QString::number(n[3]);
            t[0] = QStringLiteral("1.1.05");
            t[4] = QStringLiteral("D");
            n[0] = 40 + n[0];
            Encontrado = true;
            d->accept();
        });
        return d;
    });
    w->Sesion().cabecera.cotizacion = 2;
    QTest::keyClick(grilla->Vista(), Qt::Key_Insert);
    grilla->setFilaActual(0);
    QTest::keyClick(grilla->Vista(), Qt::Key_Return);
    Ventanas::Retiro(QStringLiteral("FRMImputacionCarga"));
    EXPECT_EQ(pedidos,
              (QStringList{QStringLiteral("N  L 0 2 0"), QStringLiteral("M 1.1.05 L 40 2 40")}));
    EXPECT_EQ(cuentas(), QStringList{QStringLiteral("1.1.05 D 80,00")});
    w->Imputaciones(QStringLiteral("9"));

    ArregloLineas &l = w->Sesion().asiento.lineas;
    for (int f = 0; f < l.Filas(); ++f)
        l(f, 0) = QStringLiteral("4.1.01");
    dialogos.olvido();
    QTest::keyClick(grilla->Vista(), Qt::Key_Insert);
    EXPECT_TRUE(vio(QStringLiteral("No hay renglones libres en el asiento.")))
        << dialogos.textos().join(u'|').toStdString();
}

TMOX_MOTORES_DE_PRUEBA(VentanaRecepcion);

} // namespace
