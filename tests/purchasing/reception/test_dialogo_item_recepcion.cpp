// The goods reception's item dialog offscreen, on each engine: serials loaded from a start
// number (one per package when the presentation counts them so) or pasted into the free pairs;
// the price suggested from the last purchase and taken to its net by "I"; the order's pending
// packages with an installation's tolerance; the stock a return takes out.

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtRecCarga.h"
#include "GrillaArreglo.h"
#include "ParametrosConsulta.h"
#include "RecepcionDePrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcion;

class DialogoItemRecepcion : public RecepcionDePrueba
{
protected:
    void SetUp() override
    {
        RecepcionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
        // A box of 12 that takes one serial per box.
        filaTablas(QStringLiteral("SI011CJ"),
                   funcionTablas({{1, "Caja"}, {21, "      12"}, {31, "S"}}));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE = 'S' WHERE NUMERO = 'A1'"));
        ejecuto(QStringLiteral(
            "UPDATE ARTICULO SET PRULTCPAML = 100, PRULTCPAME = 5 WHERE NUMERO = 'A1'"));
    }
    static RegistroItemRecepcion nueva(double unidades, double bultos)
    {
        RegistroItemRecepcion r;
        r.Deposito = QStringLiteral("01");
        r.Signo = QStringLiteral("E");
        r.Moneda = QStringLiteral("L");
        r.Cantidad = unidades;
        r.Bultos = bultos;
        r.setDiaContable(QDate(2026, 3, 2));
        return r;
    }
    // The user's barred operations of the reception: "S" at each position given.
    void barro(std::initializer_list<int> posiciones)
    {
        QString opciones(100, u'N');
        for (int p : posiciones)
            opciones[p - 1] = u'S';
        filaTablas(QStringLiteral("SI051COMPRAS IR"), opciones);
    }
    template <class T> static T *en(FRMArtRecCarga &d, const char *nombre)
    {
        return qobject_cast<T *>(d.Control(QString::fromLatin1(nombre)));
    }
    static QString celda(FRMArtRecCarga &d, int fila, int columna)
    {
        return (*d.TBLNumeroSerie()->Arreglo())(fila, columna);
    }
    static void articulo(FRMArtRecCarga &d, const char *codigo)
    {
        auto *campo = en<QLineEdit>(d, "TXTArticulo");
        campo->setText(QLatin1String(codigo));
        d.AlEnter(campo);
    }
};

// The start number fills the grid afresh, row by row, with the due date on each; pasting then
// keeps what is there and fills only the free pairs; the line goes back with the serials.
TEST_P(DialogoItemRecepcion, LasSeriesSeGeneranDesdeUnNumeroOSePegan)
{
    RegistroItemRecepcion r = nueva(3, 3);
    r.Articulo = QStringLiteral("A1");
    r.Series[10] = QStringLiteral("VIEJA");
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    d.show();
    auto *inicio = en<QLineEdit>(d, "TXTSerie");
    auto *ejecutar = en<QPushButton>(d, "CMDEjecutar");
    ASSERT_TRUE(ejecutar->isEnabled());
    EXPECT_EQ(ejecutar->text(), QStringLiteral("Pega&r"));
    inicio->setText(QStringLiteral("1000"));
    EXPECT_EQ(ejecutar->text(), QStringLiteral("E&jecutar"));
    en<EditFecha>(d, "TXTFechaVto")->setValor(QDate(2027, 5, 1));
    ejecutar->click();
    EXPECT_EQ((QStringList{celda(d, 0, 0), celda(d, 0, 1), celda(d, 0, 2), celda(d, 1, 0),
                           celda(d, 1, 2), celda(d, 5, 0)}),
              (QStringList{QStringLiteral("1000"), QStringLiteral("01/05/2027"),
                           QStringLiteral("1001"), QStringLiteral("1002"), QString(), QString()}))
        << "the grid is emptied first";

    inicio->clear();
    EXPECT_EQ(ejecutar->text(), QStringLiteral("Pega&r"));
    QApplication::clipboard()->setText(QStringLiteral("P-1\t02/06/2027\r\nP-2\r\n"));
    ejecutar->click();
    EXPECT_EQ((QStringList{celda(d, 0, 0), celda(d, 1, 2), celda(d, 1, 3), celda(d, 2, 0)}),
              (QStringList{QStringLiteral("1000"), QStringLiteral("P-1"),
                           QStringLiteral("02/06/2027"), QStringLiteral("P-2")}));
    d.Aceptar();
    EXPECT_TRUE(vio(QStringLiteral("Números de serie Ingresados No coinciden con la cantidad.")))
        << "five serials for three units";
    (*d.TBLNumeroSerie()->Arreglo())(1, 2).clear();
    (*d.TBLNumeroSerie()->Arreglo())(2, 0).clear();
    d.Aceptar();
    ASSERT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado)
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ((QStringList{r.Series[0], r.Series[1], r.Series[2], r.VtoSeries[2]}),
              (QStringList{QStringLiteral("1000"), QStringLiteral("1001"), QStringLiteral("1002"),
                           QStringLiteral("01/05/2027")}));
}

// How many serials the start number gives: one a unit, at most 40, or one a package when the
// presentation counts them by package.
TEST_P(DialogoItemRecepcion, LaCantidadDeSeriesSigueUnidadesOBultos)
{
    struct Caso
    {
        double unidades, bultos;
        const char *presentacion;
        int series;
    } casos[] = {{3, 3, "", 3}, {45, 45, "", 40}, {24, 2, "CJ", 2}};
    for (const Caso &c : casos) {
        RegistroItemRecepcion r = nueva(c.unidades, c.bultos);
        r.Articulo = QStringLiteral("A1");
        r.Presentacion = QLatin1String(c.presentacion);
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        en<QLineEdit>(d, "TXTSerie")->setText(QStringLiteral("7"));
        d.Ejecutar();
        int llenas = 0;
        for (int f = 0; f < 20; ++f)
            for (int col : {0, 2})
                llenas += celda(d, f, col).isEmpty() ? 0 : 1;
        EXPECT_EQ(llenas, c.series) << c.unidades << " units, " << c.presentacion;
    }
    // Two boxes of twelve need their two serials, no more.
    RegistroItemRecepcion r = nueva(24, 2);
    r.Articulo = QStringLiteral("A1");
    r.Presentacion = QStringLiteral("CJ");
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    d.show();
    en<QLineEdit>(d, "TXTSerie")->setText(QStringLiteral("7"));
    d.Ejecutar();
    d.Aceptar();
    EXPECT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado)
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(r.Series[1], QStringLiteral("8"));
    EXPECT_TRUE(r.Series[2].isEmpty());
}

// The price a new article suggests: its last purchase in the reception's currency, raised by
// the percentage, with VAT where prices are entered with it; nothing when invoices are barred.
TEST_P(DialogoItemRecepcion, ElPrecioSePropongaDesdeLaUltimaCompra)
{
    struct Caso
    {
        const char *moneda;
        float porcentaje;
        const char *pais;
        const char *conIva;
        bool sinFactura;
        double precio;
    } casos[] = {
        {"L", 10, "", "S", false, 110},         {"E", 0, "", "N", false, 5},
        {"L", 10, "P", "S", false, 133.1},      {"L", 10, "P", "N", false, 110},
        {"L", 12.345f, "", "N", false, 112.35}, {"L", 10, "", "N", true, 0},
    };
    for (const Caso &c : casos) {
        DatosGenerales.PAIS = QLatin1String(c.pais);
        barro(c.sinFactura ? std::initializer_list<int>{13} : std::initializer_list<int>{});
        RegistroItemRecepcion r = nueva(1, 1);
        r.Moneda = QLatin1String(c.moneda);
        r.PorcentajePrecio = c.porcentaje;
        r.PreciosConIva = QLatin1String(c.conIva);
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        articulo(d, "A1");
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTPrecio")->Valor(), c.precio)
            << c.moneda << ' ' << c.porcentaje << ' ' << c.pais << ' ' << c.conIva
            << dialogos.textos().join(u'|').toStdString();
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051COMPRAS IR'"));
    }
}

// An upper-case "I" on the price takes the typed price to its net by the article's tax code;
// a lower-case one does nothing.
TEST_P(DialogoItemRecepcion, LaTeclaIQuitaLosImpuestosDelPrecio)
{
    RegistroItemRecepcion r = nueva(1, 1);
    r.Articulo = QStringLiteral("A1");
    r.PrecioFijo = QStringLiteral("N");
    r.Precio = 121;
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    d.show();
    auto *precio = en<EditNumero>(d, "TXTPrecio");
    ASSERT_TRUE(precio->isEnabled());
    QTest::keyClick(precio, 'i');
    EXPECT_DOUBLE_EQ(precio->Valor(), 121);
    QTest::keyClick(precio, 'I');
    EXPECT_DOUBLE_EQ(precio->Valor(), 100) << "VAT 21 taken off";
}

// What an order item lets in: the packages pending, and under one installation that many
// more as the article's tolerance in percent; only with the operation barred.
TEST_P(DialogoItemRecepcion, LoPendienteDeLaOrdenAdmiteLaToleranciaDelArticulo)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET AUXILIAR3 = '10' WHERE NUMERO = 'A0'"));
    struct Caso
    {
        const char *instalacion;
        bool barrada;
        double bultos;
        bool pasa;
    } casos[] = {
        {"WIMK", true, 110, true}, {"WIMK", true, 111, false}, {"", true, 100, true},
        {"", true, 101, false},    {"", false, 150, true},
    };
    for (const Caso &c : casos) {
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        barro(c.barrada ? std::initializer_list<int>{8} : std::initializer_list<int>{});
        dialogos.olvido();
        CodigoConsulta.clear();
        RegistroItemRecepcion r = nueva(c.bultos, c.bultos);
        r.Articulo = QStringLiteral("A0");
        r.ItemOrden = QStringLiteral("001");
        r.BultPedidos = 150;
        r.BultRecibidos = 50;
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        d.Aceptar();
        EXPECT_EQ(CodigoConsulta == RegistroItemRecepcion::Aceptado, c.pasa)
            << c.instalacion << ' ' << c.bultos << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(vio(QStringLiteral("Cantidad Excede Pendiente de la Orden de Compra en: ")),
                  !c.pasa);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051COMPRAS IR'"));
    }
}

// A return takes its units out of the deposit: with the company's stock kept from going below
// zero, more than the deposit holds is refused; an entry needs no stock.
TEST_P(DialogoItemRecepcion, LaDevolucionNecesitaElStockDelDeposito)
{
    DatosGenerales.VariosPPP = QStringLiteral("S");
    DatosGenerales.StockFact = QStringLiteral("S");
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('A0','01','0','0',3,3)"));
    struct Caso
    {
        const char *signo;
        double unidades;
        bool pasa;
    } casos[] = {{"S", 5, false}, {"S", 3, true}, {"E", 5, true}};
    for (const Caso &c : casos) {
        dialogos.olvido();
        CodigoConsulta.clear();
        RegistroItemRecepcion r = nueva(c.unidades, c.unidades);
        r.Articulo = QStringLiteral("A0");
        r.Signo = QLatin1String(c.signo);
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        d.Aceptar();
        EXPECT_EQ(CodigoConsulta == RegistroItemRecepcion::Aceptado, c.pasa)
            << c.signo << ' ' << c.unidades << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(vio(QStringLiteral("Excede Stock debajo de Cero")), !c.pasa);
    }
}

TMOX_MOTORES_DE_PRUEBA(DialogoItemRecepcion);

} // namespace
