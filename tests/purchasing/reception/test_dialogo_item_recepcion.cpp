// The goods reception's item dialog offscreen, on each engine: serials loaded from a start
// number (one per package when the presentation counts them so) or pasted into the free pairs,
// and back in the record's slots where they stand; a new article starting its line afresh; the
// sizes grid with the order's and the stock's limits; the price suggested from the last purchase
// and taken to its net by "I"; the order's pending packages with an installation's tolerance;
// the stock a return takes out; one installation's article checks; the article searched by its
// description or picked; the company without serial numbers.

#include "ArchivoIni.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtRecCarga.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RecepcionDePrueba.h"
#include "Ventanas.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcion;

class DialogoItemRecepcion : public RecepcionDePrueba
{
protected:
    void SetUp() override
    {
        // A load dialog accepted by an earlier case leaves its answer behind.
        CodigoConsulta.clear();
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
    void TearDown() override
    {
        CodigoConsulta.clear();
        RecepcionDePrueba::TearDown();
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
    // A size's quantity typed in the grid's row "Cantidad" (or any row): whether it was stored.
    static bool talle(FRMArtRecCarga &d, int fila, int columna, const QString &texto)
    {
        QAbstractItemModel *m = d.TalleT()->Vista()->model();
        return m->setData(m->index(fila, columna), texto, Qt::EditRole);
    }
    static QString enTalles(FRMArtRecCarga &d, int fila, int columna)
    {
        const QAbstractItemModel *m = d.TalleT()->Vista()->model();
        return m->data(m->index(fila, columna)).toString();
    }
};

// Sizes in use for one test: the company's switch put back after it.
class ConTalles
{
public:
    ConTalles() : m_antes(Gestion().Talle) { Gestion().Talle = true; }
    ~ConTalles() { Gestion().Talle = m_antes; }
    ConTalles(const ConTalles &) = delete;
    ConTalles &operator=(const ConTalles &) = delete;

private:
    bool m_antes;
};

// A new article typed over a line begun with another one's figures starts it afresh: its
// purchase presentation, its fixed internal tax (in the reception's currency), no lot, no
// quantities or discount, and a price proposed; the internal tax is not shown where prices carry
// none.
TEST_P(DialogoItemRecepcion, UnArticuloNuevoReiniciaLaLinea)
{
    filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}, {21, "       1"}}));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PRESCOMPRA = 'UN', INTERNOFIJO = 'S', "
                           "INTERNOVALOR = 7 WHERE NUMERO = 'A1'"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET INTERNOFIJO = 'N', INTERNOVALOR = 7 "
                           "WHERE NUMERO = 'A0'"));
    struct Caso
    {
        const char *articulo;
        const char *moneda;
        double cotizacion;
        double interno;
        bool internoFijo;
        const char *presentacion; // a purchase presentation not on the list takes the first
    } casos[] = {{"A1", "L", 1, 7, true, "UN"},
                 {"A1", "E", 3.5, 2, true, "UN"},
                 {"A1", "E", 0, 0, true, "UN"},
                 {"A0", "L", 1, 0, false, "CJ"}};
    for (const Caso &c : casos) {
        RegistroItemRecepcion r = nueva(0, 0);
        r.Moneda = QLatin1String(c.moneda);
        r.Cotizacion = c.cotizacion;
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        en<EditNumero>(d, "TXTBultos")->setValor(4);
        en<EditNumero>(d, "TXTCantidad")->setValor(48);
        en<EditNumero>(d, "TXTDescuento")->setValor(10);
        en<EditNumero>(d, "TXTInterno")->setValor(99);
        en<QLineEdit>(d, "TXTPartida")->setText(QStringLiteral("L-9"));
        articulo(d, c.articulo);
        SCOPED_TRACE(std::string(c.articulo) + ' ' + c.moneda + ' ' + std::to_string(c.cotizacion));
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTInterno")->Valor(), c.interno);
        EXPECT_EQ(en<EditNumero>(d, "TXTInterno")->isEnabled(), c.internoFijo);
        for (const char *nombre : {"TXTBultos", "TXTCantidad", "TXTDescuento"})
            EXPECT_DOUBLE_EQ(en<EditNumero>(d, nombre)->Valor(), 0) << nombre;
        EXPECT_TRUE(en<QLineEdit>(d, "TXTPartida")->text().isEmpty());
        EXPECT_EQ(en<ComboMultiColumna>(d, "COMPresentacion")->Valor().trimmed(),
                  QLatin1String(c.presentacion));
    }
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PRESCOMPRA = 'CJ' WHERE NUMERO = 'A1'"));
    // Twelve to the box: the packages give the units as they are left.
    RegistroItemRecepcion r = nueva(0, 0);
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    articulo(d, "A1");
    auto *bultos = en<EditNumero>(d, "TXTBultos");
    bultos->setFocus();
    bultos->setValor(3);
    en<EditNumero>(d, "TXTPrecio")->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return en<EditNumero>(d, "TXTCantidad")->Valor() == 36; }))
        << en<EditNumero>(d, "TXTCantidad")->Valor();
    // A double click on the units gives the product again.
    en<EditNumero>(d, "TXTCantidad")->setValor(5);
    QTest::mouseDClick(en<EditNumero>(d, "TXTCantidad"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTCantidad")->Valor(), 36);

    DatosGenerales.PAIS = QStringLiteral("U");
    RegistroItemRecepcion u = nueva(0, 0);
    FRMArtRecCarga uruguay(u, QStringLiteral("0000010"));
    uruguay.show();
    EXPECT_FALSE(en<EditNumero>(uruguay, "TXTInterno")->isVisible());
}

// A double click on the serials' due date puts today's, on the lot's due date the line's own
// back; an invalid date is told with the warning icon and keeps the focus.
TEST_P(DialogoItemRecepcion, LosDoblesClicDeLasFechasYLaFechaInvalida)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PARTIDA = 'S' WHERE NUMERO = 'A1'"));
    RegistroItemRecepcion r = nueva(1, 1);
    r.Articulo = QStringLiteral("A1");
    r.FecVtoDesp = QStringLiteral("15082027");
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *lote = en<EditFecha>(d, "TXTFecVtoDesp");
    ASSERT_TRUE(lote->isEnabled());
    EXPECT_EQ(lote->Valor(), QDate(2027, 8, 15));
    lote->setValor(QDate(2030, 1, 1));
    QTest::mouseDClick(lote, Qt::LeftButton);
    EXPECT_EQ(lote->Valor(), QDate(2027, 8, 15));
    auto *series = en<EditFecha>(d, "TXTFechaVto");
    QTest::mouseDClick(series, Qt::LeftButton);
    EXPECT_EQ(series->Valor(), QDate::currentDate());

    RegistroItemRecepcion otro = r;
    FRMArtRecCarga invalida(otro, QStringLiteral("0000010"));
    ASSERT_TRUE(FocoDePrueba::Activa(invalida));
    auto *fecha = en<EditFecha>(invalida, "TXTFecVtoDesp");
    dialogos.olvido();
    fecha->setFocus();
    fecha->setText(QStringLiteral("31/02/2027"));
    en<QLineEdit>(invalida, "TXTPartida")->setFocus();
    FocoDePrueba::CorroPendientes();
    ASSERT_EQ(dialogos.mostrados().size(), 1) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);
    EXPECT_EQ(invalida.focusWidget(), fecha);
}

// The record takes the grid's 40 cells in reading order, a blank pair kept in its place, the
// serials without line breaks or tabs; the line's figures go back with them.
TEST_P(DialogoItemRecepcion, LaLineaVuelveConSusCuarentaSeriesEnOrdenDeLectura)
{
    RegistroItemRecepcion r = nueva(2, 2);
    r.Articulo = QStringLiteral("A1");
    r.Presentacion = QStringLiteral("CJ");
    r.Series[5] = QStringLiteral("VIEJA");
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    d.show();
    ArregloLineas &series = *d.TBLNumeroSerie()->Arreglo();
    EXPECT_EQ(series(2, 2), QStringLiteral("VIEJA")) << "slot 5 is row 2, second pair";
    series(2, 2).clear();
    series(0, 0) = QStringLiteral("S-1\r\n");
    series(1, 2) = QStringLiteral("S\t-2");
    series(1, 3) = QStringLiteral("01/02/2028");
    en<EditNumero>(d, "TXTDescuento")->setValor(5);
    d.Aceptar();
    ASSERT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado)
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ((QStringList{r.Series[0], r.Series[1], r.Series[2], r.Series[3], r.VtoSeries[3],
                           r.Series[5]}),
              (QStringList{QStringLiteral("S-1"), QString(), QString(), QStringLiteral("S-2"),
                           QStringLiteral("01/02/2028"), QString()}));
    EXPECT_EQ(r.Presentacion, QStringLiteral("CJ"));
    EXPECT_DOUBLE_EQ(r.Cantidad, 24) << "two boxes of twelve";
    EXPECT_FLOAT_EQ(r.Descuento, 5.f);
}

// The sizes grid: the article's curve gives the columns (a blank caption hidden, no curve row
// locks it); a size's quantity is refused over what the order item still has pending (an
// entry, with the operation barred) or had received (a return), and on a return that leaves
// the size's stock below zero when the user says No; a refused value is not stored, and units
// and packages are the sum of what was.
TEST_P(DialogoItemRecepcion, LaGrillaDeTallesControlaCadaTalle)
{
    ConTalles talles;
    DatosGenerales.StockFact = QStringLiteral("S");
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S       L   "));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'A0'"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T9' WHERE NUMERO = 'A1'"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS,TALLE00,TALLE02) VALUES ('A0','01','0','0',9,9,1,8)"));
    struct Caso
    {
        const char *signo;
        bool conOrden;
        bool barrada;
        int columna;
        const char *cantidad;
        Dialogos::Respuesta respuesta;
        bool guarda;
        const char *mensaje;
    } casos[] = {
        {"E", true, true, 1, "3", Dialogos::Respuesta::Si, true, ""},
        {"E", true, true, 1, "4", Dialogos::Respuesta::Si, false,
         "Cantidad Excede Pendiente de la Orden de Compra en: 1"},
        {"E", true, false, 1, "40", Dialogos::Respuesta::Si, true, ""},
        {"S", true, false, 3, "6", Dialogos::Respuesta::Si, true, ""},
        {"S", true, false, 3, "7", Dialogos::Respuesta::Si, false,
         "Cantidad Excede Recibido de la Orden de Compra en: 1"},
        {"S", false, false, 1, "1", Dialogos::Respuesta::No, true, ""},
        {"S", false, false, 1, "2", Dialogos::Respuesta::No, false,
         "Stock debajo de cero en:1\nDesea Continuar?"},
        {"S", false, false, 1, "2", Dialogos::Respuesta::Si, true,
         "Stock debajo de cero en:1\nDesea Continuar?"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.signo) + ' ' + c.cantidad + (c.conOrden ? " order" : "") +
                     (c.barrada ? " barred" : ""));
        barro(c.barrada ? std::initializer_list<int>{8} : std::initializer_list<int>{});
        dialogos.olvido();
        dialogos.sinRespuestas();
        dialogos.respondo(c.respuesta);
        RegistroItemRecepcion r = nueva(0, 0);
        r.Articulo = QStringLiteral("A0");
        r.Signo = QLatin1String(c.signo);
        r.CantTalle[2] = 5;
        if (c.conOrden) {
            r.ItemOrden = QStringLiteral("001");
            r.PedidoTalle[0] = 5;
            r.RecibidoTalle[0] = 2;
            r.RecibidoTalle[2] = 6;
        }
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        ASSERT_TRUE(d.TalleT()->isEnabled());
        EXPECT_EQ(d.TalleT()->Columna(1).Caption, QStringLiteral("S"));
        EXPECT_FALSE(d.TalleT()->Columna(2).Visible) << "size 01 has no caption";
        EXPECT_EQ(enTalles(d, 0, 3), QStringLiteral("5"));
        EXPECT_EQ(enTalles(d, 1, 3), QStringLiteral("8")) << "the stock of size 02";
        EXPECT_FALSE(talle(d, 1, 1, QStringLiteral("2"))) << "only the quantities are typed";
        const int columna = c.columna;
        const bool guardado = talle(d, 0, columna, QLatin1String(c.cantidad));
        // Size 02 holds 5 until it is typed over.
        const double suma = (columna == 3 ? 0 : 5) + QString::fromLatin1(c.cantidad).toDouble();
        EXPECT_EQ(guardado, c.guarda);
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTCantidad")->Valor(), c.guarda ? suma : 0);
        EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTBultos")->Valor(), c.guarda ? suma : 0);
        if (*c.mensaje)
            EXPECT_TRUE(vio(QString::fromUtf8(c.mensaje)))
                << dialogos.textos().join(u'|').toStdString();
        else
            EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        if (c.guarda) {
            d.Aceptar();
            ASSERT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado)
                << dialogos.textos().join(u'|').toStdString();
            EXPECT_FLOAT_EQ(r.CantTalle[std::size_t(columna - 1)],
                            QString::fromLatin1(c.cantidad).toFloat());
            EXPECT_DOUBLE_EQ(r.Cantidad, suma);
        }
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051COMPRAS IR'"));
    }
    // An article whose curve has no row leaves the grid locked.
    RegistroItemRecepcion sin = nueva(0, 0);
    sin.Articulo = QStringLiteral("A1");
    FRMArtRecCarga d(sin, QStringLiteral("0000010"));
    EXPECT_FALSE(d.TalleT()->isEnabled());
}

// One installation's articles: a disabled one is refused; one of a brand reserved to its own
// system passes only under a movement code the base ini lists for receptions; the movement's
// own block still applies.
TEST_P(DialogoItemRecepcion, UnaInstalacionControlaMarcaEInhabilitacion)
{
    DatosGenerales.NMOD = QStringLiteral("GISP");
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE = 'N' WHERE NUMERO = 'A1'"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET FECINHAB = ? WHERE NUMERO = 'A1'"),
        {QDate(2026, 1, 1)}));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA = 'RZ' WHERE NUMERO = 'A0'"));
    QString reservada(40, u' ');
    reservada[31] = u'S';
    filaTablas(QStringLiteral("SI401RZ"), reservada);
    ASSERT_TRUE(ArchivoIni::grabo(DirectorioEmpresaActual + QStringLiteral("Tmo7Base.ini"),
                                  QStringLiteral("WSCODIGOSRECEPCION"), QStringLiteral("RW"),
                                  QStringLiteral("OP1")));
    struct Caso
    {
        const char *articulo;
        const char *codigo;
        const char *mensaje;
    } casos[] = {{"A1", "RW", "El Artículo está Inhabilitado"},
                 {"A0", "RC", "El Artículo es uso exclusivo del ZUV"},
                 {"A0", "RW", ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.articulo) + ' ' + c.codigo);
        dialogos.olvido();
        CodigoConsulta.clear();
        RegistroItemRecepcion r = nueva(1, 1);
        r.Articulo = QLatin1String(c.articulo);
        FRMArtRecCarga d(r, QStringLiteral("0000010"), QLatin1String(c.codigo),
                         QStringLiteral("0001"));
        d.show();
        d.Aceptar();
        EXPECT_EQ(CodigoConsulta == RegistroItemRecepcion::Aceptado, !*c.mensaje);
        EXPECT_EQ(dialogos.textos(),
                  *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
}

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
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "every line found a free pair";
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

    // A full grid takes no pasted line, and says how many were left out.
    RegistroItemRecepcion lleno = nueva(40, 40);
    lleno.Articulo = QStringLiteral("A1");
    FRMArtRecCarga e(lleno, QStringLiteral("0000010"));
    e.show();
    en<QLineEdit>(e, "TXTSerie")->setText(QStringLiteral("1"));
    e.Ejecutar();
    en<QLineEdit>(e, "TXTSerie")->clear();
    dialogos.olvido();
    QApplication::clipboard()->setText(QStringLiteral("P-1\r\nP-2\r\n"));
    e.Ejecutar();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("2 números de serie elegidos no entraron en la grilla: "
                                         "se tomaron hasta la última celda.")});
    EXPECT_EQ(celda(e, 19, 2), QStringLiteral("40"));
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

// An article whose average cost was closed on or after the reception's accounting date is
// refused, and its code cleared for another; a later date passes.
TEST_P(DialogoItemRecepcion, ElCierreDelCostoPromedioRehusaElArticulo)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET FECPPBATCH = ? WHERE NUMERO = 'A0'"),
        {QDate(2026, 3, 2)}));
    for (const QDate &contable : {QDate(2026, 3, 2), QDate(2026, 3, 3)}) {
        SCOPED_TRACE(contable.toString(Qt::ISODate).toStdString());
        dialogos.olvido();
        RegistroItemRecepcion r = nueva(0, 0);
        r.setDiaContable(contable);
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        articulo(d, "A0");
        const bool pasa = contable > QDate(2026, 3, 2);
        EXPECT_EQ(vio(QStringLiteral("La fecha de cierre del P.P.P. del artículo no puede ser "
                                     "mayor o igual a la fecha de emisión del comprobante.")),
                  !pasa);
        EXPECT_EQ(en<QLineEdit>(d, "TXTArticulo")->text(), pasa ? QStringLiteral("A0") : QString());
    }
}

// The boxes of three installations: an inventory code, the NPI code in the same box under its
// own caption and width, humidity and weight difference; each goes back in its own field.
TEST_P(DialogoItemRecepcion, LasCajasDeCadaInstalacionVuelvenEnSuCampo)
{
    struct Caso
    {
        const char *instalacion;
        bool codigo, humedad;
        const char *rotulo;
    } casos[] = {{"KOLM", true, false, "Código In&ventario"},
                 {"ZAPU", true, false, "&NPI"},
                 {"DULI", false, true, ""},
                 {"", false, false, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        RegistroItemRecepcion r = nueva(1, 1);
        r.Articulo = QStringLiteral("A0");
        r.CodInventario = QStringLiteral("INV1");
        r.CodigoNPI = QStringLiteral("NPI-000000001");
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        auto *codigo = en<QLineEdit>(d, "TXTCodInventario");
        EXPECT_EQ(codigo->isVisible(), c.codigo);
        EXPECT_EQ(en<EditNumero>(d, "TXTHumedad")->isVisible(), c.humedad);
        EXPECT_EQ(en<EditNumero>(d, "TXTDifPeso")->isVisible(), c.humedad);
        if (!c.codigo)
            continue;
        EXPECT_EQ(codigo->text(),
                  *c.instalacion == 'Z' ? QStringLiteral("NPI-000000001") : QStringLiteral("INV1"));
        codigo->setText(QStringLiteral("NPI-000000002X"));
        d.Aceptar();
        ASSERT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado);
        if (*c.instalacion == 'Z') {
            EXPECT_EQ(r.CodigoNPI, QStringLiteral("NPI-000000002X"));
            EXPECT_EQ(r.CodInventario, QStringLiteral("INV1"));
        } else {
            EXPECT_EQ(r.CodInventario, QStringLiteral("NPI-")) << "four characters";
        }
    }
    DatosGenerales.NMOD = QStringLiteral("DULI");
    RegistroItemRecepcion r = nueva(1, 1);
    r.Articulo = QStringLiteral("A0");
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    d.show();
    en<EditNumero>(d, "TXTHumedad")->setValor(12.5);
    en<EditNumero>(d, "TXTDifPeso")->setValor(-3);
    d.Aceptar();
    ASSERT_EQ(CodigoConsulta, RegistroItemRecepcion::Aceptado);
    EXPECT_FLOAT_EQ(r.Humedad, 12.5f);
    EXPECT_FLOAT_EQ(r.DifPeso, -3.f);
}

// The article's two lookups: a search by description lists the matching articles under the
// box, Enter on a row takes its article as if typed, and the first "Cancelar" only closes the
// list; the right button opens the article picker (no rate, no code asked), whose article is
// taken the same way; an article already on the line keeps its box closed to both.
TEST_P(DialogoItemRecepcion, ElArticuloSeBuscaPorDescripcionOConElSelector)
{
    RegistroItemRecepcion r = nueva(0, 0);
    r.Cotizacion = 7;
    // No answer left by a dialog of an earlier test.
    CodigoConsulta.clear();
    FRMArtRecCarga d(r, QStringLiteral("0000010"));
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *campo = en<QLineEdit>(d, "TXTArticulo");
    const auto busco = [&](const char *texto) {
        campo->setFocus(Qt::OtherFocusReason);
        campo->setText(QLatin1String(texto));
        QTest::keyClick(campo, Qt::Key_Return);
    };
    BrowseGrid *lista = d.TablaConsulta();
    busco("Torn*");
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(lista->CantidadFilas(), 1);
    d.reject();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(d.isVisible()) << "the first Cancel only closes the list";
    EXPECT_TRUE(campo->text().isEmpty());
    EXPECT_TRUE(CodigoConsulta.isEmpty());

    busco("Torn*");
    ASSERT_TRUE(lista->isVisible());
    lista->setFilaActual(0);
    QTest::keyClick(lista->Vista(), Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(campo->text(), QStringLiteral("A1"));
    EXPECT_EQ(en<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Tornillo"));
    EXPECT_DOUBLE_EQ(en<EditNumero>(d, "TXTPrecio")->Valor(), 100) << "the line started afresh";

    // The picker, with a stand-in answering the article chosen.
    QStringList pedidos;
    Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"), [&pedidos](QWidget *padre) {
        auto *selector = new QDialog(padre);
        QTimer::singleShot(0, selector, [selector, &pedidos] {
            pedidos << CodigoConsulta + u'/' + SubtipoConsulta + u'/' +
                           QString::number(RutinasGenerales::ParametrosNumero[0]);
            CodigoConsulta = QStringLiteral("A0");
            selector->accept();
        });
        return selector;
    });
    RutinasGenerales::ParametrosNumero[0] = 3;
    QTest::mousePress(campo, Qt::RightButton);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("//0")});
    EXPECT_EQ(campo->text(), QStringLiteral("A0"));
    EXPECT_EQ(en<QLineEdit>(d, "TXTDescripcion")->text(), QStringLiteral("Libro"));
    EXPECT_TRUE(campo->isEnabled());
    EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the picker's answer is used up";

    RegistroItemRecepcion hecha = nueva(1, 1);
    hecha.Articulo = QStringLiteral("A1");
    FRMArtRecCarga otra(hecha, QStringLiteral("0000010"));
    QTest::mousePress(en<QLineEdit>(otra, "TXTArticulo"), Qt::RightButton);
    EXPECT_EQ(pedidos.size(), 1) << "an article already entered stays";
    Ventanas::Retiro(QStringLiteral("FRMConsultaArticulos"));
}

// A company that keeps no serial numbers shows no serial grid, no automatic load and no lot,
// and its articles marked with serials or lots pass without them; with the switch on they are
// asked for.
TEST_P(DialogoItemRecepcion, SinSeriesEnLaEmpresaNoHayGrillaNiPartida)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PARTIDA = 'S' WHERE NUMERO = 'A1'"));
    struct Caso
    {
        const char *historial;
        bool seAcepta;
        const char *mensaje;
    } casos[] = {
        {"S", false, "Números de serie Ingresados No coinciden con la cantidad."},
        {"N", true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.historial);
        DatosGenerales.HistorialSerie = QLatin1String(c.historial);
        dialogos.olvido();
        CodigoConsulta.clear();
        RegistroItemRecepcion r = nueva(2, 2);
        r.Partida = QStringLiteral("L1");
        FRMArtRecCarga d(r, QStringLiteral("0000010"));
        d.show();
        articulo(d, "A1");
        const bool enUso = *c.historial == 'S';
        EXPECT_EQ(d.TBLNumeroSerie()->isVisible(), enUso);
        EXPECT_EQ(d.TBLNumeroSerie()->isEnabled(), enUso);
        EXPECT_EQ(en<QLineEdit>(d, "TXTSerie")->isVisible(), enUso);
        EXPECT_EQ(en<QLineEdit>(d, "TXTPartida")->isVisible(), enUso);
        EXPECT_EQ(en<QLineEdit>(d, "TXTPartida")->isEnabled(), enUso);
        en<EditNumero>(d, "TXTBultos")->setValor(2);
        if (enUso)
            en<QLineEdit>(d, "TXTPartida")->setText(QStringLiteral("L1"));
        d.Aceptar();
        EXPECT_EQ(CodigoConsulta == RegistroItemRecepcion::Aceptado, c.seAcepta)
            << dialogos.textos().join(u'|').toStdString();
        if (*c.mensaje)
            EXPECT_TRUE(vio(QString::fromUtf8(c.mensaje)));
        else
            EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        if (c.seAcepta)
            EXPECT_TRUE(r.Partida.isEmpty()) << "no lot without the switch";
    }
}

TMOX_MOTORES_DE_PRUEBA(DialogoItemRecepcion);

} // namespace
