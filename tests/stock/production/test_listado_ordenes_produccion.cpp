// The production order listings on each engine, read back as text and as a workbook: the orders
// with their raw materials line for line, the levels of detail, the date range of the kinds by
// date, the kinds by product and by raw material with their valuations, the availability of the
// open orders' raw materials, and the window's checks and enabling by kind.

#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosOrdenesProduccion.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ListadoOrdenesProduccion.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionImportes.h"
#include "VentanasDePrueba.h"
#include "VentanasStock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

namespace LOP = ListadoOrdenesProduccion;
using ListadoDePrueba::Cuento;
using LOP::Tipo;

const QString kRaya(131, u'-');

// A quantity in its column of 10 (12 for the availability), a value in its column of 14: blanks
// for zero.
QString q(const char *cifra, int ancho = 10)
{
    return QString::fromUtf8(cifra).rightJustified(ancho);
}
QString v(const char *cifra)
{
    return QString::fromUtf8(cifra).rightJustified(14);
}
QString l(const QString &texto, int largo)
{
    return texto.leftJustified(largo, u' ', true);
}

class ListadoOrdenesProduccionPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Muebles del Sur");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 12, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,PPPML,PRULTCPAML,FECULTCPA) VALUES "
            "('MESA01','Mesa ratona','S',0,0,NULL),('SILLA1','Silla','S',0,0,NULL),"
            "('TABLA1','Tabla pino','S',1500,10,'2026-10-15'),"
            "('CLAVO1','Clavos','S',250.5,8,'2026-09-01')"));
        // Two open orders of the table, the first with a raw material that is no article, and
        // a closed one of the chair.
        orden("00000012", "MESA01", 10, 4, 4, "'2026-12-01'", "'2026-12-20'", "NULL",
              {{"TABLA1", 40, 16, 10}, {"CLAVO1", 2.5, 1, 1}, {"SUB001", 10, 0, 0}});
        orden("00000013", "MESA01", 3, 3, 3, "'2026-12-05'", "'2026-12-10'", "NULL",
              {{"TABLA1", 12, 12, 12}});
        orden("00000020", "SILLA1", 5, 5, 5, "'2026-12-01'", "'2026-12-08'", "'2026-12-08'",
              {{"CLAVO1", 1, 1, 1}});
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    struct Item
    {
        const char *articulo;
        double aProducir, aUtilizar, utilizado;
    };
    void orden(const char *numero, const char *producto, double aProducir, double aUtilizar,
               double utilizado, const char *emision, const char *termino, const char *cierre,
               const std::vector<Item> &items)
    {
        std::vector<Item> filas{{producto, aProducir, aUtilizar, utilizado}};
        filas.insert(filas.end(), items.begin(), items.end());
        for (std::size_t i = 0; i < filas.size(); ++i)
            ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                                   "AUTILIZAR,UTILIZADO,UTILIZADOP,FECEMISION,FECTERMIN,"
                                   "FECCIERRE) VALUES ('%1','%2','%3','01',%4,%5,%6,0,%7,%8,%9)")
                        .arg(QLatin1String(numero), QString::number(i).rightJustified(4, u'0'),
                             QLatin1String(filas[i].articulo), QString::number(filas[i].aProducir),
                             QString::number(filas[i].aUtilizar),
                             QString::number(filas[i].utilizado), QLatin1String(emision),
                             QLatin1String(termino), QLatin1String(cierre)));
    }

    static LOP::Pedido pedido(Tipo tipo)
    {
        LOP::Pedido p;
        p.tipo = tipo;
        p.desde = QDate(2026, 12, 1);
        p.hasta = QDate(2026, 12, 31);
        if (LOP::Valorizado(tipo)) {
            p.valorizacion = QStringLiteral("B");
            p.nombreValorizacion = QStringLiteral("P.P.P. M.Loc.");
        }
        return p;
    }

    // The listing's lines as the text file keeps them; nothing when no file was kept.
    std::optional<QStringList> lineas(const LOP::Pedido &p, int porHoja = 0)
    {
        bool impreso = false;
        const auto hecho = ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("ordenes.txt")),
            [&p](RegistroListado &r) { return LOP::Imprimo(r, p, [] { return false; }); }, impreso,
            porHoja);
        m_impreso = impreso;
        if (!hecho)
            return std::nullopt;
        QStringList t = QString::fromLatin1(*hecho).remove(u'\r').split(u'\n');
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }
    // The lines from the first column header on: what the page header's selection leaves.
    QStringList cuerpo(const LOP::Pedido &p)
    {
        const QStringList t = lineas(p).value_or(QStringList());
        const qsizetype raya = t.indexOf(kRaya);
        return raya < 0 ? QStringList() : t.mid(raya);
    }

    // The text file keeps no blanks at the end of a line.
    static QString recorto(QString linea)
    {
        while (linea.endsWith(u' '))
            linea.chop(1);
        return linea;
    }
    static std::string sinBlancos(const QString &linea) { return recorto(linea).toStdString(); }
    static void comparo(const QStringList &hechas, const QStringList &esperadas)
    {
        ASSERT_EQ(hechas.size(), esperadas.size()) << hechas.join(u'\n').toStdString();
        for (qsizetype i = 0; i < esperadas.size(); ++i)
            EXPECT_EQ(hechas[i].toStdString(), sinBlancos(esperadas[i].left(131))) << "line " << i;
    }

    template <class T> static T *control(const QWidget &w, const char *nombre)
    {
        T *c = w.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_impreso = false;
};

// The open orders by number at the most detailed level, valued at the average cost: the page
// header with the selection, each order's line, its raw materials (the one that is no article
// described as a composition, without value), its total, and the general total; zeros blank.
TEST_P(ListadoOrdenesProduccionPrueba, PorNumeroLineaPorLinea)
{
    const std::optional<QStringList> t = lineas(pedido(Tipo::Numero));
    ASSERT_TRUE(t) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    const QString materia = QStringLiteral(" Item  ") +
                            l(QStringLiteral("Mat.Prima Descripcion"), 46) +
                            QStringLiteral(" A Utilizar  Utilizado Diferencia   Valorizacion   "
                                           "Valorizacion     Diferencia");
    comparo(
        *t,
        {QStringLiteral("Muebles del Sur"),
         QStringLiteral("Fecha : 17/12/2026").leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
         QString(44, u' ') + QStringLiteral("Listado de Ordenes de Produccion Por Número"),
         QStringLiteral("Desde-Hasta Orden Produccion: 00000000 - zzzzzzzz"),
         QStringLiteral("Desde-Hasta Articulo:  - "),
         QStringLiteral("Periodo: 01/12/2026 - 31/12/2026"),
         QStringLiteral("VALORIZADO A: P.P.P. M.Loc."),
         kRaya,
         QStringLiteral("Numero   ") + l(QStringLiteral("Producto  Descripcion"), 67) +
             QStringLiteral(" A Producir  Producido Depto  Fecha Emis.  Fecha Term."),
         materia,
         kRaya,
         QStringLiteral("00000012 ") + l(QStringLiteral("MESA01 Mesa ratona"), 67) + u' ' +
             q("10,00") + u' ' + q("4,00") + QStringLiteral("   01   01/12/2026   20/12/2026"),
         QString(),
         l(QStringLiteral(" 0001  TABLA1 Tabla pino"), 53) + u' ' + q("40,00") + u' ' + q("10,00") +
             u' ' + q("30,00") + u' ' + v("60.000,00") + u' ' + v("15.000,00") + u' ' +
             v("45.000,00"),
         l(QStringLiteral(" 0002  CLAVO1 Clavos"), 53) + u' ' + q("2,50") + u' ' + q("1,00") +
             u' ' + q("1,50") + u' ' + v("626,25") + u' ' + v("250,50") + u' ' + v("375,75"),
         l(QStringLiteral(" 0003  SUB001 ** COMPOSICION **"), 53) + u' ' + q("10,00") + u' ' +
             q("") + u' ' + q("10,00"),
         kRaya,
         l(QStringLiteral(" Total Orden de Produccion 00000012"), 53) + u' ' + q("52,50") + u' ' +
             q("11,00") + u' ' + q("41,50") + u' ' + v("60.626,25") + u' ' + v("15.250,50") + u' ' +
             v("45.375,75"),
         kRaya,
         QStringLiteral("00000013 ") + l(QStringLiteral("MESA01 Mesa ratona"), 67) + u' ' +
             q("3,00") + u' ' + q("3,00") + QStringLiteral("   01   05/12/2026   10/12/2026"),
         QString(),
         l(QStringLiteral(" 0001  TABLA1 Tabla pino"), 53) + u' ' + q("12,00") + u' ' + q("12,00") +
             u' ' + q("") + u' ' + v("18.000,00") + u' ' + v("18.000,00"),
         kRaya,
         l(QStringLiteral(" Total Orden de Produccion 00000013"), 53) + u' ' + q("12,00") + u' ' +
             q("12,00") + u' ' + q("") + u' ' + v("18.000,00") + u' ' + v("18.000,00"),
         kRaya,
         l(QStringLiteral(" TOTAL GENERAL"), 53) + u' ' + q("64,50") + u' ' + q("23,00") + u' ' +
             q("41,50") + u' ' + v("78.626,25") + u' ' + v("33.250,50") + u' ' + v("45.375,75"),
         kRaya});
}

// Higher levels drop detail, never sums: level 2 keeps the orders and their totals, level 3
// the general total alone, which adds up the same at every level.
TEST_P(ListadoOrdenesProduccionPrueba, LosNivelesQuitanDetalleSinCambiarLosTotales)
{
    const QString general = l(QStringLiteral(" TOTAL GENERAL"), 53) + u' ' + q("64,50") + u' ' +
                            q("23,00") + u' ' + q("41,50") + u' ' + v("78.626,25") + u' ' +
                            v("33.250,50") + u' ' + v("45.375,75");
    const struct
    {
        int nivel;
        int ordenes, items, totales;
    } casos[] = {{1, 2, 4, 2}, {2, 2, 0, 2}, {3, 0, 0, 0}, {4, 0, 0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        LOP::Pedido p = pedido(Tipo::Numero);
        p.nivel = c.nivel;
        const QStringList lineasHechas = lineas(p).value_or(QStringList());
        const QString t = lineasHechas.join(u'\n');
        EXPECT_EQ(Cuento(t, QStringLiteral("^0000001[23] MESA01")), c.ordenes);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ 000[1-3]  ")), c.items);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ Total Orden de Produccion")), c.totales);
        EXPECT_EQ(lineasHechas.count(recorto(general)), 1) << t.toStdString();
    }
}

// The kinds by date: kind 3 totals each emission date and applies the range to it whatever
// "Fecha Terminación" says; kind 4 totals each termination date and applies the range to the
// termination date when it is ticked.
TEST_P(ListadoOrdenesProduccionPrueba, LasFechasDelRangoYDeLosTotalesSonLasDeSuTipo)
{
    const struct
    {
        Tipo tipo;
        bool porTerminacion;
        QDate desde, hasta;
        QStringList ordenes, fechas;
    } casos[] = {
        {Tipo::Emision, true, {2026, 12, 1}, {2026, 12, 4}, {"00000012"}, {"01/12/2026"}},
        {Tipo::Emision,
         false,
         {2026, 12, 1},
         {2026, 12, 31},
         {"00000012", "00000013"},
         {"01/12/2026", "05/12/2026"}},
        {Tipo::Terminacion,
         false,
         {2026, 12, 1},
         {2026, 12, 31},
         {"00000013", "00000012"},
         {"10/12/2026", "20/12/2026"}},
        {Tipo::Terminacion, true, {2026, 12, 15}, {2026, 12, 31}, {"00000012"}, {"20/12/2026"}},
        {Tipo::Terminacion, false, {2026, 12, 15}, {2026, 12, 31}, {}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.tipo) * 10 + c.porTerminacion);
        LOP::Pedido p = pedido(c.tipo);
        p.porTerminacion = c.porTerminacion;
        p.desde = c.desde;
        p.hasta = c.hasta;
        const std::optional<QStringList> t = lineas(p);
        if (c.ordenes.isEmpty()) {
            EXPECT_FALSE(t) << "an empty selection keeps nothing";
            EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
            continue;
        }
        ASSERT_TRUE(t);
        QStringList ordenes, fechas;
        for (const QString &linea : *t) {
            if (linea.startsWith(QStringLiteral("0000")))
                ordenes << linea.left(8);
            if (linea.startsWith(QStringLiteral(" Total Fecha ")))
                fechas << linea.mid(13, 10);
        }
        EXPECT_EQ(ordenes, c.ordenes);
        EXPECT_EQ(fechas, c.fechas);
    }
}

// Kind 5 lists the headers by product without value, the closed order among them when both
// states are asked, with a total per product; the state chosen selects the orders.
TEST_P(ListadoOrdenesProduccionPrueba, PorProductoSinValorYConTotalPorProducto)
{
    LOP::Pedido p = pedido(Tipo::Producto);
    p.condicion = u'A';
    comparo(
        cuerpo(p),
        {kRaya,
         l(QStringLiteral("Producto  Descripcion"), 59) +
             QStringLiteral(" Numero   A Producir  Producido Diferencia Depto Fecha Emis. "
                            "Fecha Term."),
         kRaya,
         l(QStringLiteral("MESA01 Mesa ratona"), 59) + QStringLiteral(" 00000012 ") + q("10,00") +
             u' ' + q("4,00") + u' ' + q("6,00") + QStringLiteral("   01  01/12/2026   20/12/2026"),
         l(QStringLiteral("MESA01 Mesa ratona"), 59) + QStringLiteral(" 00000013 ") + q("3,00") +
             u' ' + q("3,00") + u' ' + q("") + QStringLiteral("   01  05/12/2026   10/12/2026"),
         kRaya,
         l(QStringLiteral(" Total MESA01 Mesa ratona"), 68) + u' ' + q("13,00") + u' ' + q("7,00") +
             u' ' + q("6,00"),
         kRaya,
         l(QStringLiteral("SILLA1 Silla"), 59) + QStringLiteral(" 00000020 ") + q("5,00") + u' ' +
             q("5,00") + u' ' + q("") + QStringLiteral("   01  01/12/2026   08/12/2026"),
         kRaya,
         l(QStringLiteral(" Total SILLA1 Silla"), 68) + u' ' + q("5,00") + u' ' + q("5,00") + u' ' +
             q(""),
         kRaya,
         l(QStringLiteral(" TOTAL GENERAL"), 68) + u' ' + q("18,00") + u' ' + q("12,00") + u' ' +
             q("6,00"),
         kRaya});
    const QString cabecera = lineas(p).value_or(QStringList()).join(u'\n');
    EXPECT_FALSE(cabecera.contains(QStringLiteral("VALORIZADO A"))) << "kind 5 is not valued";
    const struct
    {
        QChar condicion;
        QStringList ordenes;
    } estados[] = {{u'S', {"00000012", "00000013"}}, {u'C', {"00000020"}}};
    for (const auto &e : estados) {
        p.condicion = e.condicion;
        QStringList ordenes;
        for (const QString &linea : lineas(p).value_or(QStringList()))
            if (linea.size() > 68 && linea.at(0) != u' ' &&
                linea.mid(60, 4) == QLatin1String("0000"))
                ordenes << linea.mid(60, 8);
        EXPECT_EQ(ordenes, e.ordenes) << e.condicion.toLatin1();
    }
}

// Kind 6 values the raw-material rows by each base: the updated last purchase at the closing
// month's index over the purchase month's (150 over 120 gives 12.50 for 10), none for a
// purchase month without its index; a price list in foreign currency with 2 decimals whatever
// the company's; the produced quantity and the partial consumption when asked.
TEST_P(ListadoOrdenesProduccionPrueba, PorMateriaPrimaValorizaPorCadaBase)
{
    DatosGenerales.DecimalImporte = 3;
    filaTablas(QStringLiteral("SI551202610"), QStringLiteral("120"));
    filaTablas(QStringLiteral("SI20101"), QStringLiteral("DOLARES         E N"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,MONEDA) VALUES "
                           "('TABLA1','0','01',2.125,'E'),('CLAVO1','0','01',0.5,'E')"));
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP=4 WHERE NUMERO='00000012' AND "
                           "ITEM='0001'"));
    const struct
    {
        const char *valorizacion;
        bool aProducir, parcial;
        QString tabla12, clavo12;
    } casos[] = {
        {"G", true, false,
         q("40,00") + u' ' + q("10,00") + u' ' + q("30,00") + u' ' + v("500,000") + u' ' +
             v("125,000") + u' ' + v("375,000"),
         q("2,50") + u' ' + q("1,00") + u' ' + q("1,50")},
        {"01", true, false,
         q("40,00") + u' ' + q("10,00") + u' ' + q("30,00") + u' ' + v("85,00") + u' ' +
             v("21,25") + u' ' + v("63,75"),
         q("2,50") + u' ' + q("1,00") + u' ' + q("1,50") + u' ' + v("1,25") + u' ' + v("0,50") +
             u' ' + v("0,75")},
        {"B", false, true,
         q("16,00") + u' ' + q("4,00") + u' ' + q("12,00") + u' ' + v("24.000,000") + u' ' +
             v("6.000,000") + u' ' + v("18.000,000"),
         q("1,00") + u' ' + q("") + u' ' + q("1,00") + u' ' + v("250,500") + u' ' + v("") + u' ' +
             v("250,500")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valorizacion);
        LOP::Pedido p = pedido(Tipo::MateriaPrima);
        p.valorizacion = QLatin1String(c.valorizacion);
        p.indiceCierre = 150;
        p.aProducir = c.aProducir;
        p.parcial = c.parcial;
        const QStringList t = lineas(p).value_or(QStringList());
        const auto detalle = [&t](const char *codigo) {
            for (const QString &linea : t)
                if (linea.startsWith(QLatin1String(codigo)) &&
                    linea.mid(45, 8) == QLatin1String("00000012"))
                    return linea.mid(54);
            return QString();
        };
        EXPECT_EQ(detalle("TABLA1").toStdString(), sinBlancos(c.tabla12));
        EXPECT_EQ(detalle("CLAVO1").toStdString(), sinBlancos(c.clavo12));
        EXPECT_EQ(detalle("SUB001").mid(32).trimmed(), QString()) << "no value for no article";
    }
}

// Kind 7: stock in the deposits chosen, what the open orders reserve, what is left, what the
// purchase orders bring and what is left then, a composition with no stock of its own; the
// general total adds every raw material also when only the total is printed.
TEST_P(ListadoOrdenesProduccionPrueba, LaDisponibilidadRestaLoReservadoYSumaLoARecibir)
{
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('TABLA1','01','000000000000','000000000000',100,0),"
                           "('CLAVO1','02','000000000000','000000000000',7,0)"));
    ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,DEPENTRADA,"
                           "BULTPED,BULTREC,CANTPED,CANTREC) VALUES ('1','1','01','TABLA1','01',"
                           "1,0,20,0)"));
    const QString total = l(QStringLiteral(" TOTAL GENERAL"), 66) + u' ' + q("100,00", 12) + u' ' +
                          q("41,50", 12) + u' ' + q("58,50", 12) + u' ' + q("20,00", 12) + u' ' +
                          q("78,50", 12);
    LOP::Pedido p = pedido(Tipo::Disponibilidad);
    p.depositos = QStringLiteral("01");
    comparo(
        cuerpo(p),
        {kRaya,
         l(QStringLiteral("Mat.Prima Descripcion"), 73) +
             QStringLiteral(" Stock    Reservado   Disponible    A Recibir   Disponible"),
         kRaya,
         l(QStringLiteral("CLAVO1 Clavos"), 66) + u' ' + q("", 12) + u' ' + q("1,50", 12) + u' ' +
             q("-1,50", 12) + u' ' + q("", 12) + u' ' + q("-1,50", 12),
         l(QStringLiteral("SUB001 ** COMPOSICION **"), 66) + u' ' + q("", 12) + u' ' +
             q("10,00", 12) + u' ' + q("-10,00", 12) + u' ' + q("", 12) + u' ' + q("-10,00", 12),
         l(QStringLiteral("TABLA1 Tabla pino"), 66) + u' ' + q("100,00", 12) + u' ' +
             q("30,00", 12) + u' ' + q("70,00", 12) + u' ' + q("20,00", 12) + u' ' + q("90,00", 12),
         kRaya, total, kRaya});
    p.nivel = 2;
    comparo(cuerpo(p).mid(3), {kRaya, total, kRaya});
}

// A quantity wider than its column fills it with "*" instead of losing its leading digits.
TEST_P(ListadoOrdenesProduccionPrueba, UnaCantidadMasAnchaQueSuColumnaSeMarca)
{
    ejecuto(QStringLiteral("UPDATE ORDPROD SET APRODUCIR=123456789 WHERE NUMERO='00000013' AND "
                           "ITEM='0000'"));
    const QStringList t = lineas(pedido(Tipo::Numero)).value_or(QStringList());
    const qsizetype i = t.indexOf(QRegularExpression(QStringLiteral("^00000013 .*")));
    ASSERT_GE(i, 0);
    EXPECT_EQ(t[i].mid(77, 10), QString(10, u'*')) << t[i].toStdString();
    EXPECT_EQ(t[i].mid(88, 10), q("3,00"));
}

// In a workbook the captions come once, on the first row, however many pages the listing
// takes; the item rows carry their order's data; the total rows come only when asked.
TEST_P(ListadoOrdenesProduccionPrueba, LosTitulosDelLibroSalenUnaVezYLosTotalesSiSePiden)
{
    const LOP::Pedido p = pedido(Tipo::Numero);
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("ordenes%1.xlsx").arg(int(totales))), dialogos,
            [&p, totales](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return LOP::Imprimo(r, p, [] { return false; });
            },
            20);
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(c[0].value(0).toString(), QStringLiteral("Numero"));
        EXPECT_EQ(c[0].value(17).toString(), QStringLiteral("Fecha Cierre"));
        int titulos = 0, tablas = 0, suma = 0;
        for (const auto &fila : c) {
            titulos += fila.value(0).toString() == QLatin1String("Numero");
            suma += fila.value(0).toString().startsWith(QLatin1String("Total O.P.")) ||
                    fila.value(0).toString() == QLatin1String("TOTAL GENERAL");
            if (fila.value(9).toString() == QLatin1String("TABLA1")) {
                ++tablas;
                EXPECT_EQ(fila.value(1).toString(), QStringLiteral("MESA01"));
                EXPECT_DOUBLE_EQ(fila.value(14).toDouble(), fila.value(11).toDouble() * 1500);
            }
        }
        EXPECT_EQ(titulos, 1);
        EXPECT_EQ(tablas, 2);
        EXPECT_EQ(suma, totales ? 3 : 0);
    }
}

// An empty selection keeps no output and says "FIN" to the listing printer; so does a run
// cancelled at its first row.
TEST_P(ListadoOrdenesProduccionPrueba, SinFilasOCanceladoNoQuedaListado)
{
    for (const Tipo tipo :
         {Tipo::Numero, Tipo::Producto, Tipo::MateriaPrima, Tipo::Disponibilidad}) {
        SCOPED_TRACE(int(tipo));
        LOP::Pedido p = pedido(tipo);
        p.desdeNumero = QStringLiteral("99");
        EXPECT_FALSE(lineas(p));
        EXPECT_FALSE(m_impreso);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    }
    bool impreso = true;
    const LOP::Pedido p = pedido(Tipo::Numero);
    EXPECT_FALSE(ListadoDePrueba::EnTexto(
        m_dir.filePath(QStringLiteral("cancelada.txt")),
        [&p](RegistroListado &r) { return LOP::Imprimo(r, p, [] { return true; }); }, impreso));
    EXPECT_FALSE(impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

// The number and article bounds as typed select and head the listing: "12" is order 00000012,
// an article "to" is filled with "z".
TEST_P(ListadoOrdenesProduccionPrueba, LosRangosSeCompletanComoSeLeen)
{
    LOP::Pedido p = pedido(Tipo::MateriaPrima);
    p.desdeNumero = QStringLiteral("12");
    p.hastaNumero = QStringLiteral("12");
    p.desdeArticulo = QStringLiteral("CLAVO1");
    p.hastaArticulo = QStringLiteral("SUB");
    const QStringList t = lineas(p).value_or(QStringList());
    EXPECT_TRUE(t.contains(QStringLiteral("Desde-Hasta Orden Produccion: 00000012 - 00000012")));
    EXPECT_TRUE(t.contains(QStringLiteral("Desde-Hasta Articulo: CLAVO1 - SUBzzz")));
    QStringList detalle;
    for (const QString &linea : t)
        if (linea.mid(45, 4) == QLatin1String("0000"))
            detalle << linea.left(6) + u'/' + linea.mid(45, 8);
    EXPECT_EQ(detalle, (QStringList{"CLAVO1/00000012", "SUB001/00000012"}));
}

// The window: what each kind enables, kind 5 back to the accumulated quantity without value,
// and the article frame named after what it ranges over.
TEST_P(ListadoOrdenesProduccionPrueba, LaVentanaHabilitaPorTipo)
{
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    FRMListadosOrdenesProduccion w;
    w.show();
    auto *tipo = control<QComboBox>(w, "COMTipo");
    EXPECT_EQ(tipo->count(), 6);
    EXPECT_EQ(control<ListaDeSeleccion>(w, "LSTDepositos")->ListCount(), 1);
    EXPECT_TRUE(control<ListaDeSeleccion>(w, "LSTDepositos")->Selected(0));
    const struct
    {
        int indice;
        bool valorizacion, depositos, condicion, cantidades, fecha;
        const char *marco;
    } casos[] = {
        {0, true, false, true, true, true, "Producto"},
        {1, true, false, true, true, false, "Producto"},
        {2, true, false, true, true, true, "Producto"},
        {3, false, false, true, false, true, "Producto"},
        {4, true, false, true, true, true, "Materia Prima"},
        {5, false, true, false, false, true, "Materia Prima"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indice);
        control<QCheckBox>(w, "CHKFecha")->setChecked(true);
        control<QComboBox>(w, "COMValorizacion")->setCurrentIndex(1);
        control<ListaOpciones>(w, "OPTCantidades")->setListIndex(1);
        tipo->setCurrentIndex(c.indice);
        EXPECT_EQ(control<QGroupBox>(w, "FRAValorizacion")->isEnabled(), c.valorizacion);
        EXPECT_EQ(control<QGroupBox>(w, "FRADepositos")->isEnabled(), c.depositos);
        EXPECT_EQ(control<ListaOpciones>(w, "OPTCondicion")->isEnabled(), c.condicion);
        EXPECT_EQ(control<ListaOpciones>(w, "OPTOrden")->isEnabled(), c.condicion);
        EXPECT_EQ(control<ListaOpciones>(w, "OPTCantidades")->isEnabled(), c.cantidades);
        EXPECT_EQ(control<QCheckBox>(w, "CHKFecha")->isEnabled(), c.fecha);
        EXPECT_EQ(control<QCheckBox>(w, "CHKFecha")->isChecked(), c.fecha);
        EXPECT_EQ(control<QGroupBox>(w, "FRAArticulo")->title(), QLatin1String(c.marco));
        if (c.indice == 3) {
            EXPECT_EQ(control<ListaOpciones>(w, "OPTCantidades")->ListIndex(), 0);
            EXPECT_EQ(control<QComboBox>(w, "COMValorizacion")->currentIndex(), 0);
        }
    }
    // The closing date only for the updated last purchase.
    tipo->setCurrentIndex(0);
    for (const auto &[indice, fecha] :
         {std::pair{0, false}, std::pair{6, true}, std::pair{2, false}}) {
        control<QComboBox>(w, "COMValorizacion")->setCurrentIndex(indice);
        EXPECT_EQ(control<EditFecha>(w, "TXTFechaCierre")->isEnabled(), fecha) << indice;
    }
}

// Refused before the output options are asked, each with its message (or none) and the focus
// where it fails: the dates in the wrong order, a closing month without its index, an
// availability without deposits; an invalid closing date told under its own title. Accepted, the
// listing runs into the file chosen; the order lookup fills a number field.
TEST_P(ListadoOrdenesProduccionPrueba, LaVentanaControlaAntesDePedirLaSalida)
{
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    FRMListadosOrdenesProduccion w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto *tipo = control<QComboBox>(w, "COMTipo");
    auto *desde = control<EditFecha>(w, "TXTDesdeFecha");
    auto *hasta = control<EditFecha>(w, "TXTHastaFecha");
    EXPECT_EQ(desde->Valor(), QDate(2026, 12, 1));
    EXPECT_EQ(hasta->Valor(), QDate(2026, 12, 31));
    const auto rechazo = [&](const char *mensaje, QWidget *foco) {
        dialogos.olvido();
        CodigoConsulta = QStringLiteral("x");
        w.Aceptar();
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
        if (mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(mensaje));
        }
        EXPECT_TRUE(QTest::qWaitFor([foco] { return foco->hasFocus(); }));
    };
    hasta->setValor(QDate(2026, 11, 30));
    rechazo("La Fecha Hasta es Menor a la Desde.", hasta);
    hasta->setValor(QDate(2026, 12, 31));
    control<QComboBox>(w, "COMValorizacion")->setCurrentIndex(6);
    auto *cierre = control<EditFecha>(w, "TXTFechaCierre");
    cierre->setValor(QDate(2026, 11, 30));
    rechazo(nullptr, cierre);
    // An invalid closing date is told under its own title as the field is left.
    dialogos.olvido();
    cierre->setFocus();
    cierre->setText(QStringLiteral("31/02/2026"));
    control<QCheckBox>(w, "CHKFecha")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogos.mostrados().isEmpty(); }));
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Ingreso de Fecha"));
    cierre->setValor(QDate(2026, 11, 30));
    tipo->setCurrentIndex(5);
    auto *depositos = control<ListaDeSeleccion>(w, "LSTDepositos");
    depositos->setSelected(0, false);
    rechazo("No se ha seleccionado ningún deposito", depositos);

    ConsultaFalsa consulta(QStringLiteral("FRMConsultaOrdProd"), [] { VentanasStock::Registro(); });
    consulta.respondo(QStringLiteral("00000012"));
    QTest::mousePress(control<QLineEdit>(w, "TXTCampo1"), Qt::RightButton);
    EXPECT_EQ(control<QLineEdit>(w, "TXTCampo1")->text(), QStringLiteral("00000012"));
    // A double click on the upper bound copies the lower one.
    control<QLineEdit>(w, "TXTCampo2")->setText(QStringLiteral("MESA01"));
    QTest::mouseDClick(control<QLineEdit>(w, "TXTCampo3"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(w, "TXTCampo3")->text(), QStringLiteral("MESA01"));
    tipo->setCurrentIndex(0);
    control<QComboBox>(w, "COMValorizacion")->setCurrentIndex(1);
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    ListadoDePrueba::RespondoSalida(archivo);
    w.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll());
    EXPECT_TRUE(t.contains(QStringLiteral("Desde-Hasta Orden Produccion: 00000000 - 00000012")));
    EXPECT_EQ(Cuento(t, QStringLiteral("^0000001[23] ")), 1) << t.toStdString();
}

// "&Cancelar" while the listing runs asks once; Yes keeps nothing and leaves the window ready.
TEST_P(ListadoOrdenesProduccionPrueba, CancelarDuranteLaCorridaPreguntaYNoDejaNada)
{
    FRMListadosOrdenesProduccion w;
    w.show();
    EXPECT_FALSE(ListadoDePrueba::CanceloAlEmpezar(
        w, [&w] { w.Aceptar(); }, dialogos, m_dir.filePath(QStringLiteral("cancelada")),
        Dialogos::Respuesta::Si));
}

TMOX_MOTORES_DE_PRUEBA(ListadoOrdenesProduccionPrueba);

} // namespace
