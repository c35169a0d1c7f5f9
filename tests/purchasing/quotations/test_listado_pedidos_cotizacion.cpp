// The listing of requests for quotation on each engine: its layout byte for byte (three
// suppliers of one item, the latest purchase of a relation with several, a supplier without
// relation, missing names), the ranges and the dates that choose the lines, the workbook's
// cells, and the window's padded number range.

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMListadosPedCotizacion.h"
#include "ListadoDePrueba.h"
#include "ListadoPedidosCotizacion.h"
#include "RutasDePrueba.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PedidoCotizaciones = ListadoPedidosCotizacion::Pedido;

// Fixture for the listing tests. SetUp stores two requisition items with five supplier lines, four
// of them issued, and the tests' expected figures are counted from those rows: a line added here
// also changes the group and supplier counts, the seven workbook rows and the expected text file.
class ListadoDePedidosCotizacion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be looked at here before the inserts use the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_dir.isValid());
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 1;
        // Three price decimals let 2.345 keep its last digit, while amounts have two: 10 x 2.345
        // is listed as 23.45.
        DatosGenerales.DecimalPrecios = 3;
        DatosGenerales.DecimalImporte = 2;
        filaTablas(QStringLiteral("SI011UN"), QStringLiteral("Unidad"));
        filaTablas(QStringLiteral("SI081CO"), QStringLiteral("Contado"));
        // Only A1 gets a description. Item 02 asks for A9, which has no article row and so covers
        // the missing name.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
        for (const char *p : {"('0000042','Bulonera')", "('0000050','Ferro')"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ") +
                    QLatin1String(p));
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD,"
                               "FECVENC,DESADIC) VALUES ('D01','00000007','01','A1',10,"
                               "'2027-01-31','Zincado')"));
        // No due date and no additional description, so this item's group has nulls where item 01
        // has values.
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD)"
                               " VALUES ('D01','00000007','02','A9',3)"));
        linea("01", "0000042", "'00000015'", "'2026-05-10'", "CO", 2.5, 10);
        linea("01", "0000050", "'00000016'", "'2026-05-11'", "CO", 2.345, 10);
        // A supplier and a condition without their rows.
        linea("01", "0000077", "'00000017'", "'2026-05-12'", "XX", 0, 10);
        // Same supplier and request number as the first line but another item, so 0000042 is
        // listed under both groups and counts twice among the four supplier rows.
        linea("02", "0000042", "'00000015'", "'2026-05-10'", "CO", 100, 3);
        // Never issued: it has no request date.
        linea("02", "0000050", "NULL", "NULL", "CO", 0, 3);
        // The relation keeps a row per purchase: the first one found is the older.
        relacion("0000042", "'2026-01-05'", 1.8);
        relacion("0000042", "'2026-03-01'", 2.1);
        relacion("0000050", "NULL", 9);
        // The undated row goes in first and at another price, 9, so taking the first row found
        // would show. PostgreSQL puts nulls first in a descending order and SQLite puts them last,
        // so ordering by date alone could differ between engines.
        relacion("0000050", "'2026-02-02'", 2);
    }
    // The number and the date arrive as SQL text with their own quotes, which lets a caller pass
    // NULL; the other texts are quoted by the statement. Price comes before quantity in the
    // parameters: 2.5, 10 means ten units at 2.5.
    void linea(const char *item, const char *proveedor, const char *numero, const char *fecha,
               const char *condicion, double precio, double cantidad)
    {
        ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,PRESENT,"
                               "BULTOS,CANTIDAD,NROPCO,FECHAPCO,CONDCOMPRA,PRECIO,ESTADO) VALUES "
                               "('D01','00000007','%1','%2','UN',1,%3,%4,%5,'%6',%7,'C')")
                    .arg(QLatin1String(item), QLatin1String(proveedor), QString::number(cantidad),
                         QLatin1String(numero), QLatin1String(fecha), QLatin1String(condicion),
                         QString::number(precio)));
    }
    // The date is SQL text here too, quoted by the caller or NULL. The article is fixed at A1, so
    // A9 has no relation with any supplier.
    void relacion(const char *proveedor, const char *fecha, double precio)
    {
        ejecuto(QStringLiteral("INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,PRECIO) "
                               "VALUES ('%1','A1',%2,%3)")
                    .arg(QLatin1String(proveedor), QLatin1String(fecha), QString::number(precio)));
    }
    // The widest request: the supplier and article limits stay empty, which leaves those ranges
    // open, and the z's sort after any number made of digits. The dates go in twice, as values and
    // as text.
    PedidoCotizaciones todo() const
    {
        PedidoCotizaciones p;
        p.hastaNumero = QStringLiteral("zzzzzzzz");
        p.desde = QDate(2026, 5, 1);
        p.hasta = QDate(2026, 5, 31);
        p.desdeFechaTexto = QStringLiteral("01/05/2026");
        p.hastaFechaTexto = QStringLiteral("31/05/2026");
        return p;
    }
    // Empty when no listing was kept, so callers check the result before they dereference it.
    std::optional<QByteArray> enTexto(const PedidoCotizaciones &p)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("pedidos.txt")),
            [&p](RegistroListado &r) {
                return ListadoPedidosCotizacion::Imprimo(r, p, [] { return false; });
            },
            m_impreso);
    }
    // Each test has its own fixture object, so the files written here are not shared between tests
    // and go away with the directory.
    QTemporaryDir m_dir;
    bool m_impreso = false;
};

TEST_P(ListadoDePedidosCotizacion, ElListadoImprimeSuDisposicionByteAByte)
{
    const std::optional<QByteArray> hecho = enTexto(todo());
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(
        RutasDePrueba::Fixture(QStringLiteral("listado_pedidos_cotizacion/pedidos.txt")));
    // Opened without text translation, so the line ends are compared as they are stored.
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

TEST_P(ListadoDePedidosCotizacion, LosRangosYLasFechasEligenLasLineas)
{
    // Starts from the widest request and replaces its limits. The date texts stay those of May
    // even when the dates change, which does not matter here because only rows are counted.
    const auto pedido = [this](const char *desdeProv, const char *hastaProv, const char *desdeNro,
                               const char *hastaNro, QDate desde, QDate hasta,
                               const char *desdeArt = "", const char *hastaArt = "") {
        PedidoCotizaciones p = todo();
        p.desdeProveedor = QLatin1String(desdeProv);
        p.hastaProveedor = QLatin1String(hastaProv);
        p.desdeNumero = QLatin1String(desdeNro);
        p.hastaNumero = QLatin1String(hastaNro);
        p.desde = desde;
        p.hasta = hasta;
        p.desdeArticulo = QLatin1String(desdeArt);
        p.hastaArticulo = QLatin1String(hastaArt);
        return p;
    };
    const QDate mayo(2026, 5, 1), fin(2026, 5, 31);
    // The last two figures are the item groups and the supplier rows, not distinct suppliers. With
    // everything issued, A1 has three rows and A9 one: 2 and 4. Up to "000004" only 0000042 is
    // left, once under each item: 2 and 2.
    const struct
    {
        const char *que;
        PedidoCotizaciones pedido;
        int grupos, proveedores;
    } casos[] = {
        {"everything issued", pedido("", "", "", "zzzzzzzz", mayo, fin), 2, 4},
        {"a supplier given in part covers its codes",
         pedido("", "000004", "", "zzzzzzzz", mayo, fin), 2, 2},
        {"a number typed without its zeros", pedido("", "", "16", "16", mayo, fin), 1, 1},
        {"both dates count", pedido("", "", "", "zzzzzzzz", QDate(2026, 5, 11), QDate(2026, 5, 11)),
         1, 1},
        {"the article range", pedido("", "", "", "zzzzzzzz", mayo, fin, "A9", "A9"), 1, 1},
        {"no request in the dates", pedido("", "", "", "zzzzzzzz", QDate(2026, 6, 1), fin), 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        const std::optional<QByteArray> hecho = enTexto(c.pedido);
        if (c.grupos == 0) {
            EXPECT_FALSE(hecho) << "a listing that lists nothing is given up";
            // There is no text to count in this case, and going on would stop at the assertion
            // below.
            continue;
        }
        ASSERT_TRUE(hecho);
        const QString texto = QString::fromLatin1(*hecho);
        EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^A\\d ")), c.grupos);
        // Two blanks and a seven-digit code mark a supplier row; the blank after the digits keeps
        // an eight-digit request number from matching.
        EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^  0000\\d\\d\\d ")),
                  c.proveedores);
    }
}

TEST_P(ListadoDePedidosCotizacion, ElLibroLlevaLasVeintiunCeldas)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("pedidos.xlsx")), dialogos,
        [this](RegistroListado &r) {
            return ListadoPedidosCotizacion::Imprimo(r, todo(), [] { return false; });
        },
        0);
    // The titles, then per item its group row and a row per supplier.
    ASSERT_EQ(celdas.size(), 7u);
    // Seven rows are the titles, A1 with its three suppliers and A9 with one. Of the 21 columns, 0
    // to 10 belong to the item and the supplier's start at 11.
    EXPECT_EQ(celdas[0].size(), 21);
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("Articulo"));
    EXPECT_EQ(celdas[0].value(13).toString(), QStringLiteral("Nro.Pedido Cotizacion"));
    EXPECT_EQ(celdas[0].value(20).toString(), QStringLiteral("Precio Ult.Compra"));
    EXPECT_EQ(celdas[1].size(), 11) << "a group row carries the item's cells";
    EXPECT_EQ(celdas[1].value(2).toString(), QStringLiteral("Zincado"));
    EXPECT_EQ(celdas[1].value(10).toDate(), QDate(2027, 1, 31));
    const QList<QVariant> &primero = celdas[2];
    // Fatal because the cells below are read by index, which must not go past the end of the list;
    // value() would give an empty cell instead.
    ASSERT_EQ(primero.size(), 21);
    EXPECT_EQ(primero[11].toString(), QStringLiteral("0000042"));
    EXPECT_EQ(primero[14].toDate(), QDate(2026, 5, 10));
    EXPECT_EQ(primero[16].toString(), QStringLiteral("Contado"));
    EXPECT_DOUBLE_EQ(primero[17].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(primero[18].toDouble(), 25);
    EXPECT_EQ(primero[19].toDate(), QDate(2026, 3, 1)) << "the latest purchase";
    // The price comes from the same relation row as the date: 2.1 of March, not 1.8 of January.
    EXPECT_DOUBLE_EQ(primero[20].toDouble(), 2.1);
    // 10 x 2.345 = 23.45 at two decimals.
    EXPECT_DOUBLE_EQ(celdas[3].value(18).toDouble(), 23.45);
    EXPECT_EQ(celdas[3].value(19).toDate(), QDate(2026, 2, 2)) << "a dated purchase before none";
    // Row 4 is supplier 0000077, the third of A1.
    EXPECT_FALSE(celdas[4].value(19).isValid()) << "no relation, no date";
}

TEST_P(ListadoDePedidosCotizacion, LaVentanaEscribeLasZetasYListaDesdeElNumeroConCeros)
{
    FRMListadosPedCotizacion v;
    v.show();
    const auto campo = [&v](int n) {
        return v.findChild<QLineEdit *>(QStringLiteral("TXTCampo") + QString::number(n));
    };
    ASSERT_TRUE(campo(2) && campo(3));
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_TRUE(desde && hasta);
    EXPECT_EQ(desde->Valor(), QDate::currentDate());
    EXPECT_EQ(hasta->Valor(), QDate::currentDate());
    // The stored requests are dated in May 2026, so the window's default of today has to be
    // replaced.
    desde->setValor(QDate(2026, 5, 1));
    hasta->setValor(QDate(2026, 5, 31));
    campo(2)->setText(QStringLiteral("16"));
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    // The answer for the output has to be waiting before Aceptar runs. The name is given without
    // its extension, and the file is then read with .txt added.
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    // The test types nothing in this field, so the upper limit comes from the window.
    EXPECT_EQ(campo(3)->text(), QStringLiteral("zzzzzzzz"));
    QFile f(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the listing from the window";
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Numero      : 00000016 - zzzzzzzz")));
    // From 00000016 on there are two supplier rows, requests 00000016 and 00000017; the two rows
    // of 00000015 fall below the range.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^  0000\\d\\d\\d ")), 2);
}

// A parameterized suite runs only once it is instantiated with its parameters, here the engines.
TMOX_MOTORES_DE_PRUEBA(ListadoDePedidosCotizacion);

} // namespace
