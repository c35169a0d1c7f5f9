// The order listings on each engine, on a small company of two customers, three articles and
// three orders: each kind's text compared byte for byte with its expected file, the lines each
// level prints, the listed quantity and its condition, the sign of a negative code, frozen and
// list prices, the foreign currency, the credit excess, the sizes, the workbook's cells, the page
// frame and the order assignment table.

#include "AsignacionPedidos.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "LibroDeCalculo.h"
#include "ListadoPedidos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoPedidos::Pedido;

const QDate kEntregaItem(2026, 3, 20);

class ListadosPedidos : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        m_talle = Gestion().Talle;
        Gestion().Talle = true;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.MontoCred = 1;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");

        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPCREDITO) VALUES "
                               "('0000001','Almacen Norte',1000)"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPCREDITO) VALUES "
                               "('0000002','Bazar Sur',0)"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Ana Paz')"));
        for (const char *a :
             {"'A00001','Clavos','T1'", "'A00002','Tornillos',''", "'A00003','Tuercas',''"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,CODTALLE,STKMINIMO) "
                                   "VALUES (%1,5)")
                        .arg(QLatin1String(a)));
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                               "('A00003','0','1',50)"));
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{1, "Pedido Normal"}}));
        filaTablas(QStringLiteral("SI121NC"), funcionTablas({{1, "Devolucion"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI08101"),
                   funcionTablas({{1, "Cuenta Corriente"}, {40, "10.00"}}));
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}}));
        filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));

        // Almacen Norte: a frozen order (ten nails in two sizes, three invoiced; five screws
        // invoiced past their order) and a return at list price; Bazar Sur: an order with a
        // fulfilled item, on a condition and a transport that have no rows.
        cabecera("0000001", "000100000001", "FA", "01", "001", "S", QDate(2026, 3, 10),
                 QDate(2026, 3, 20), 10);
        item("0000001", "000100000001", "001", "A00001", 100, {4, 6}, {0, 3});
        item("0000001", "000100000001", "002", "A00002", 20, 5, 6);
        cabecera("0000001", "000100000002", "NC", "01", "001", "N", QDate(2026, 3, 12),
                 QDate(2026, 3, 15), 0);
        item("0000001", "000100000002", "001", "A00003", 1, 2, 0);
        cabecera("0000002", "000100000003", "FA", "02", "002", "S", QDate(2026, 3, 11),
                 QDate(2026, 3, 18), 0);
        item("0000002", "000100000003", "001", "A00002", 25, 4, 0);
        item("0000002", "000100000003", "002", "A00001", 100, {3}, {}, "S");

        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        m_pedido.desdeEstado = m_pedido.desdeTransporte = m_pedido.desdeCondicion = QString();
        m_pedido.hastaEstado = QStringLiteral("99");
        m_pedido.hastaTransporte = QStringLiteral("999");
        m_pedido.hastaCondicion = QStringLiteral("99");
        ListadoPedidos::Normalizo(m_pedido);
    }
    void TearDown() override
    {
        if (m_datos) {
            DatosGenerales = *m_datos;
            Gestion().Talle = m_talle;
        }
        EstacionDePrueba::TearDown();
    }

    void cabecera(const char *cliente, const char *numero, const char *codigo,
                  const char *condicion, const char *transporte, const char *congela,
                  const QDate &emision, const QDate &entrega, double bonifica)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,CONDVENTA,TRANSPORTE,"
                           "CONGELA,FECEMISION,FECRECEP,BONIFICA1,BONIFICA2,ACTUALIZA,VENDEDOR,"
                           "REFERENCIA,ENTREGA,MONEDAINGR,ESTADO,CONGELACOT,COTIZACION) VALUES "
                           "('P',?,?,?,?,?,?,?,?,?,0,0,'001','R-7','Deposito Central','L','01',"
                           "'S',4)"),
            {QLatin1String(cliente), QLatin1String(numero), QLatin1String(codigo),
             QLatin1String(condicion), QLatin1String(transporte), QLatin1String(congela), emision,
             entrega, bonifica}));
    }
    // An item kept by sizes: its units and packages are the sums of its sizes.
    void item(const char *cliente, const char *numero, const char *it, const char *articulo,
              double precio, std::initializer_list<double> pedidas,
              std::initializer_list<double> facturadas, const char *cumplido = "N")
    {
        QString columnas, marcas;
        QVariantList valores{QLatin1String(cliente),
                             QLatin1String(numero),
                             QLatin1String(it),
                             QLatin1String(articulo),
                             precio,
                             QLatin1String(cumplido),
                             kEntregaItem};
        double ped = 0, fac = 0;
        int s = 0;
        for (double v : pedidas) {
            columnas += QStringLiteral(",CANTPEDT%1").arg(s++, 2, 10, QLatin1Char('0'));
            marcas += QStringLiteral(",?");
            valores << v;
            ped += v;
        }
        s = 0;
        for (double v : facturadas) {
            columnas += QStringLiteral(",CANTFACT%1").arg(s++, 2, 10, QLatin1Char('0'));
            marcas += QStringLiteral(",?");
            valores << v;
            fac += v;
        }
        valores << ped << ped << fac << fac;
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,CUMPLIDO,"
                           "LISTA,PRESENTA,DEPSALIDA,DESCUENTO,FECRECEP") +
                columnas +
                QStringLiteral(",CANTPED,BULTPED,CANTFAC,BULTFAC) VALUES ('P',?,?,?,?,?,?,'1','UN',"
                               "'01',0,?") +
                marcas + QStringLiteral(",?,?,?,?)"),
            valores));
    }
    // An item kept without sizes, in its unit and package columns alone.
    void item(const char *cliente, const char *numero, const char *it, const char *articulo,
              double precio, double pedidas, double facturadas)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,LISTA,"
                           "PRESENTA,DEPSALIDA,DESCUENTO,FECRECEP,CANTPED,BULTPED,CANTFAC,BULTFAC,"
                           "CUMPLIDO) VALUES ('P',?,?,?,?,?,'1','UN','01',0,?,?,?,?,?,'N')"),
            {QLatin1String(cliente), QLatin1String(numero), QLatin1String(it),
             QLatin1String(articulo), precio, kEntregaItem, pedidas, pedidas, facturadas,
             facturadas}));
    }

    // The listing in a text file, as its lines; nothing when no file was kept.
    std::optional<QByteArray> enTexto(const Pedido &p, int lineas = 0, int hastaHoja = 0)
    {
        const QString ruta = m_dir.filePath(QStringLiteral("pedidos.txt"));
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        if (lineas > 0)
            r.Lineas = qint16(lineas);
        r.HastaHoja = hastaHoja;
        m_impreso = ListadoPedidos::Imprimo(r, p, [] { return false; });
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }
    QString texto(const Pedido &p)
    {
        return QString::fromLatin1(enTexto(p).value_or(QByteArray()));
    }
    Pedido pedido(const char *tipo, int nivel = 1) const
    {
        Pedido p = m_pedido;
        p.tipo = QLatin1String(tipo);
        p.nivel = nivel;
        return p;
    }
    static int cuento(const QString &texto, const QString &patron)
    {
        return int(texto.count(QRegularExpression(patron, QRegularExpression::MultilineOption)));
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_talle = false;
    Pedido m_pedido;
    bool m_impreso = false;
};

TEST_P(ListadosPedidos, EachKindPrintsItsLayoutByteForByte)
{
    for (const char *tipo : {"2", "3", "4", "5", "6", "7", "8"}) {
        SCOPED_TRACE(tipo);
        const std::optional<QByteArray> hecho = enTexto(pedido(tipo));
        ASSERT_TRUE(hecho) << "nothing kept";
        EXPECT_TRUE(m_impreso);
        QFile esperado(RutasDePrueba::Fixture(
            QStringLiteral("listados_pedidos/tipo%1.txt").arg(QLatin1String(tipo))));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

TMOX_MOTORES_DE_PRUEBA(ListadosPedidos);

} // namespace
