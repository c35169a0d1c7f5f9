// The print of production slips and transfers on each engine, through the copies of kind "VP"
// of their code's print letter: the order's, items' and foot's fields of an exit, an entry and a
// transfer slip, seven serials in two fields, "Transporte" across a full page, the reprint after
// "Impresión Correcta ?" answered No, the control row the posting removes, and the PDF named
// after the slip.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMComentario.h"
#include "FRMValesMovimientos.h"
#include "ImpresionMovimiento.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "TextoComentario.h"
#include "TextoDePdf.h"
#include "ValesProduccion.h"
#include "VentanasDePrueba.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ImpresionMovimiento::ImprimoVale;
using ValesProduccion::FilaVale;
using ValesProduccion::Vale;

const QString kTituloImpresionVale = QStringLiteral("Ingreso Vales de Movimientos");

// Texts at their 1-based columns of a line, its trailing blanks cut.
QString LineaVale(const QList<std::pair<int, QString>> &textos)
{
    QString l;
    for (const auto &[columna, texto] : textos) {
        if (l.size() < columna - 1 + texto.size())
            l = l.leftJustified(columna - 1 + int(texto.size()));
        l.replace(columna - 1, texto.size(), texto);
    }
    while (l.endsWith(QLatin1Char(' ')))
        l.chop(1);
    return l;
}

// An amount as a format field of that width prints it: two decimals, blank when zero.
QString CifraVale(double valor, int ancho)
{
    return valor == 0 ? QString(ancho, QLatin1Char(' '))
                      : QString::number(valor, 'f', 2)
                            .replace(QLatin1Char('.'), QLatin1Char(','))
                            .rightJustified(ancho);
}

// The entry of a format field: line, column, field, length, decimals.
QString CampoVale(QChar linea, int columna, const QString &id, int largo, QChar decimales = u' ')
{
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') + id.leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}

class ImpresionValesPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.EstructuraArticulos = QStringLiteral("12");
        TextoComentario = {};
        for (const auto &[cod, sentido] :
             {std::pair{"VS", 'S'}, std::pair{"VE", 'E'}, std::pair{"VT", 'T'}})
            codigo(QLatin1String(cod), sentido, QStringLiteral("1"));
        codigo(QStringLiteral("VN"), 'S', QStringLiteral(" "));
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
        filaTablas(QStringLiteral("SI15105"), QStringLiteral("PRODUCCION"));
        for (const char *a : {"M1", "M2", "S1"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR,NROSERIE,"
                                   "INVENTARIO,PPPML) VALUES ('%1','MATERIAL %1','N','%2','S',10)")
                        .arg(QLatin1String(a),
                             a[0] == 'S' ? QStringLiteral("S") : QStringLiteral("N")));
        ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) "
                               "VALUES ('K1','M1',1,1)"));
        // Order 1 makes 100 of the composition PROD in deposit 05, 30 made; M1 is partly used.
        orden(QStringLiteral("0000"), QStringLiteral("PROD"), 100, 30, QStringLiteral("05"));
        orden(QStringLiteral("0001"), QStringLiteral("M1"), 200, 20);
        orden(QStringLiteral("0002"), QStringLiteral("M2"), 40, 0);
        orden(QStringLiteral("0003"), QStringLiteral("K1"), 10, 0);
        orden(QStringLiteral("0004"), QStringLiteral("S1"), 4, 0);
        definoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
    }
    void TearDown() override
    {
        TextoComentario = {};
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }

    void codigo(const QString &cod, char sentido, const QString &letra)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("VALE %1").arg(cod).leftJustified(15));
        f.replace(15, 2, QStringLiteral("VP"));
        f[18] = QLatin1Char('1');
        f.replace(20, 1, letra);
        f[21] = QLatin1Char(sentido);
        filaTablas(QStringLiteral("SI121") + cod, f);
    }
    void orden(const QString &item, const QString &articulo, double aProducir, double utilizado,
               const QString &deposito = QStringLiteral("01"),
               const QString &numero = QStringLiteral("00000001"))
    {
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "UTILIZADO,UTILIZADOP,FECEMISION,FECTERMIN,FECAPROBADA,REFERENCIA,"
                               "OBSERVACIONES) VALUES ('%6','%1','%2','%3',%4,%5,0,"
                               "'2026-04-01','2026-06-30','2026-04-02','REF-1','PARA EL CLIENTE')")
                    .arg(item, articulo, deposito)
                    .arg(aProducir)
                    .arg(utilizado)
                    .arg(numero));
    }
    void formato(QChar letra, const QString &seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            filaTablas(QStringLiteral("SI641") + letra + seccion +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    }
    // A copy of the print letter "1" with the format and printer given, its item area and the
    // blank lines under its heading and after its foot.
    void copia(const QString &orden, const QString &nombre, QChar formato, int lineasItems,
               QChar impresora = u'1', int lineasCabecera = 0, int lineasPie = 0)
    {
        QString f(100, QLatin1Char(' '));
        const auto pongo = [&f](int posicion, const QString &texto) {
            f.replace(posicion - 1, texto.size(), texto);
        };
        pongo(1, nombre);
        pongo(16, QStringLiteral("S"));
        pongo(17, QString::number(lineasCabecera).rightJustified(2, u'0'));
        pongo(19, QString::number(lineasItems).rightJustified(2, u'0'));
        pongo(21, QString::number(lineasPie).rightJustified(2, u'0'));
        pongo(23, QStringLiteral("1"));
        pongo(24, QString(formato));
        pongo(25, QStringLiteral("0"));
        pongo(26, QStringLiteral("S"));
        pongo(72, QString(impresora));
        filaTablas(QStringLiteral("SI141VP1") + orden, f);
    }
    // Every field the slip prints, on format "1".
    void formatoCompleto()
    {
        formato(u'1', QStringLiteral("C"),
                {CampoVale(u'1', 1, QStringLiteral("A01"), 6),
                 CampoVale(u'1', 8, QStringLiteral("A02"), 12),
                 CampoVale(u'1', 21, QStringLiteral("A03"), 8),
                 CampoVale(u'1', 30, QStringLiteral("A08"), 8),
                 CampoVale(u'1', 39, QStringLiteral("A10"), 13),
                 CampoVale(u'2', 1, QStringLiteral("A04"), 10),
                 CampoVale(u'2', 12, QStringLiteral("A05"), 10),
                 CampoVale(u'2', 23, QStringLiteral("A06"), 10),
                 CampoVale(u'2', 34, QStringLiteral("A07"), 10),
                 CampoVale(u'2', 45, QStringLiteral("A16"), 15),
                 CampoVale(u'3', 1, QStringLiteral("N01"), 7, u'2'),
                 CampoVale(u'3', 9, QStringLiteral("N02"), 7, u'2'),
                 CampoVale(u'3', 17, QStringLiteral("N03"), 7, u'2')});
        formato(u'1', QStringLiteral("I"),
                {CampoVale(u'1', 1, QStringLiteral("A01"), 4),
                 CampoVale(u'1', 6, QStringLiteral("A02"), 11),
                 CampoVale(u'1', 18, QStringLiteral("A09"), 4),
                 CampoVale(u'1', 23, QStringLiteral("A24"), 2),
                 CampoVale(u'1', 26, QStringLiteral("N01"), 7, u'2'),
                 CampoVale(u'1', 34, QStringLiteral("N02"), 7, u'2'),
                 CampoVale(u'1', 42, QStringLiteral("N03"), 7, u'2'),
                 CampoVale(u'2', 1, QStringLiteral("A13"), 64),
                 CampoVale(u'3', 1, QStringLiteral("A14"), 64)});
        formato(u'1', QStringLiteral("P"),
                {CampoVale(u'1', 1, QStringLiteral("N01"), 7, u'2'),
                 CampoVale(u'1', 9, QStringLiteral("N02"), 7, u'2'),
                 CampoVale(u'1', 17, QStringLiteral("N03"), 7, u'2'),
                 CampoVale(u'1', 25, QStringLiteral("N04"), 7, u'2'),
                 CampoVale(u'1', 33, QStringLiteral("N05"), 7, u'2'),
                 CampoVale(u'1', 41, QStringLiteral("N06"), 7, u'2')});
    }

    // The slip of the code on order 1 for 50 of its 100, numbered 0001-00000007, as its window
    // loads it: M2 left at 0, S1 raised to seven units with their serials.
    Vale vale(const QString &cod)
    {
        Vale v;
        v.codigo = *ValesProduccion::LeoCodigoVale(cod);
        v.transferencia = v.codigo.sentido == QLatin1String("T");
        v.orden.setNUMERO(QStringLiteral("1"));
        v.sucursal = QStringLiteral("0001");
        v.emision = QDate(2026, 5, 4);
        v.aProducir = 50;
        v.depositoSalida = v.transferencia ? QStringLiteral("01") : QString();
        EXPECT_EQ(ValesProduccion::ControloEncabezado(v, kTituloImpresionVale), QString());
        ValesProduccion::CargoItemsOrden(v, true, [](FilaVale &, int, bool) { return true; });
        for (FilaVale &f : v.filas) {
            if (f.articulo == QLatin1String("M2"))
                f.cantidad = f.bultos = 0;
            if (f.articulo == QLatin1String("S1")) {
                f.cantidad = f.bultos = 7;
                for (int i = 1; i <= 7; ++i)
                    f.series << QStringLiteral("SER-%1").arg(i, 2, 10, QLatin1Char('0'));
            }
        }
        v.numero = QStringLiteral("000100000007");
        return v;
    }
    // The lines the port received while the slip printed, without control codes or trailing
    // blanks; empty lines only when asked for.
    QStringList imprimo(Vale &v, const ImpresionMovimiento::Preguntas &p = {},
                        bool conVacias = false)
    {
        ExtremoDelPuerto extremo(m_puerto);
        ImprimoVale(v, p, kTituloImpresionVale);
        QByteArray limpio;
        const QByteArray recibido = extremo.recibido();
        for (qsizetype i = 0; i < recibido.size(); ++i) {
            const char ch = recibido.at(i);
            if (ch == '\x1B')
                ++i;
            else if (static_cast<unsigned char>(ch) >= 32 || ch == '\n')
                limpio += ch;
        }
        QStringList lineas;
        for (QString l : QString::fromLatin1(limpio).split(QLatin1Char('\n'))) {
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            if (conVacias || !l.isEmpty())
                lineas << l;
        }
        return lineas;
    }
    // The exit slip printed on the only copy row, of format "2", with the item area and the
    // blank lines under its heading and after its foot given: it prints `esperadas` first.
    void imprimoEnArea(int areaItems, int cabecera, int pie, const QStringList &esperadas)
    {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141VP1%'"));
        copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'2', areaItems, u'1', cabecera,
              pie);
        Vale v = vale(QStringLiteral("VS"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList lineas = imprimo(v, {}, true);
        EXPECT_EQ(lineas.mid(0, esperadas.size()), esperadas);
        // The printer fills its form with blank lines of its own after the copy.
        for (const QString &l : lineas.mid(esperadas.size()))
            EXPECT_TRUE(l.isEmpty()) << l.toStdString();
    }
    QStringList mensajes() const
    {
        QStringList textos;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            textos << m.texto;
        return textos;
    }

    struct DatosGenerales m_datos;
    QString m_puerto;
};

// One exit, one entry and one transfer slip through the same format: the heading names the
// order's deposit on the side the materials go to, the items their planned and used quantities
// (after the slip, for a slip; as they stand, for a transfer) and the serial article its seven
// serials on two lines; the foot totals what was printed beside the order's figures.
TEST_P(ImpresionValesPrueba, CadaValeImprimeLaOrdenSusItemsYSusTotales)
{
    formatoCompleto();
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'1', 0);
    struct Fila
    {
        const char *articulo, *descripcion, *item;
        double cantidad, aUtilizar, utilizado;
    };
    struct Caso
    {
        const char *codigo, *salida, *entrada;
        std::vector<Fila> filas;
    };
    const QString serie = QStringLiteral("SER-0%1") + QString(10, QLatin1Char(' '));
    const std::vector<Caso> casos{
        {"VS",
         "",
         "PRODUCCION",
         {{"M1", "MATERIAL M1", "0001", 100, 100, 120},
          {"K1", "Composición", "0003", 5, 5, 5},
          {"S1", "MATERIAL S1", "0004", 7, 2, 7}}},
        {"VE", "PRODUCCION", "", {{"M1", "MATERIAL M1", "0001", 20, 100, 0}}},
        {"VT",
         "PRODUCCION",
         "CENTRAL",
         {{"M1", "MATERIAL M1", "0001", 100, 100, 20},
          {"K1", "Composición", "0003", 5, 5, 0},
          {"S1", "MATERIAL S1", "0004", 7, 2, 0}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        Vale v = vale(QLatin1String(c.codigo));
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        QStringList esperadas{
            LineaVale({{1, QStringLiteral("PROD")},
                       {8, QStringLiteral("Composición")},
                       {21, QStringLiteral("00000001")},
                       {30, QStringLiteral("04/05/26")},
                       {39, QStringLiteral("0001-00000007")}}),
            LineaVale({{1, QLatin1String(c.salida)},
                       {12, QLatin1String(c.entrada)},
                       {23, QStringLiteral("01/04/2026")},
                       {34, QStringLiteral("30/06/2026")},
                       {45, QStringLiteral("PARA EL CLIENTE")}}),
            LineaVale({{1, CifraVale(100, 7)}, {9, CifraVale(30, 7)}, {17, CifraVale(70, 7)}})};
        double unidades = 0, aUtilizar = 0, utilizado = 0;
        for (const Fila &f : c.filas) {
            esperadas << LineaVale({{1, QString::fromUtf8(f.articulo)},
                                    {6, QString::fromUtf8(f.descripcion)},
                                    {18, QLatin1String(f.item)},
                                    {23, QStringLiteral("01")},
                                    {26, CifraVale(f.cantidad, 7)},
                                    {34, CifraVale(f.aUtilizar, 7)},
                                    {42, CifraVale(f.utilizado, 7)}});
            if (qstrcmp(f.articulo, "S1") == 0)
                esperadas
                    << QString(serie.arg(1) + serie.arg(2) + serie.arg(3) + serie.arg(4)).trimmed()
                    << QString(serie.arg(5) + serie.arg(6) + serie.arg(7)).trimmed();
            unidades += f.cantidad;
            aUtilizar += f.aUtilizar;
            utilizado += f.utilizado;
        }
        esperadas << LineaVale({{1, CifraVale(unidades, 7)},
                                {9, CifraVale(aUtilizar, 7)},
                                {17, CifraVale(utilizado, 7)},
                                {25, CifraVale(100, 7)},
                                {33, CifraVale(30, 7)},
                                {41, CifraVale(70, 7)}})
                  << QStringLiteral("Ferreteria Sur");
        EXPECT_EQ(imprimo(v), esperadas);
        EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Impresión Correcta ?")});
        EXPECT_EQ(dialogos.mostrados().last().titulo, kTituloImpresionVale);
    }
}

// A body of two lines: the third item goes to a new page, "Transporte" closing the full one and
// opening the next after its heading; the company's name printed by the heading is not added.
TEST_P(ImpresionValesPrueba, UnaHojaLlenaLlevaTransporteAlPieYAlComienzoDeLaSiguiente)
{
    formato(u'2', QStringLiteral("C"),
            {CampoVale(u'1', 1, QStringLiteral("A00"), 14),
             CampoVale(u'1', 16, QStringLiteral("A03"), 8)});
    formato(u'2', QStringLiteral("I"),
            {CampoVale(u'1', 1, QStringLiteral("A01"), 4),
             CampoVale(u'1', 6, QStringLiteral("A02"), 11),
             CampoVale(u'1', 18, QStringLiteral("N01"), 7, u'2')});
    formato(u'2', QStringLiteral("P"), {CampoVale(u'1', 1, QStringLiteral("N01"), 7, u'2')});
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'2', 4);
    Vale v = vale(QStringLiteral("VS"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QString cabeza = QStringLiteral("Ferreteria Sur 00000001");
    const QString transporte = QStringLiteral("     Transporte");
    EXPECT_EQ(
        imprimo(v),
        (QStringList{cabeza, QStringLiteral("M1   MATERIAL M1  100,00"),
                     QStringLiteral("K1   Composición    5,00"), transporte, cabeza, transporte,
                     QStringLiteral("S1   MATERIAL S1    7,00"), QStringLiteral(" 112,00")}));
}

// A sheet may break between the lines of an item: the carried line closes it and opens the
// next, which goes on with the item's other lines; an item area of two lines or fewer leaves no
// room for the carried lines and holds every item on one sheet.
TEST_P(ImpresionValesPrueba, UnItemSeParteEntreHojasYUnAreaSinLugarParaElTransporteNoSeCorta)
{
    formato(u'2', QStringLiteral("C"), {CampoVale(u'1', 1, QStringLiteral("A03"), 8)});
    formato(u'2', QStringLiteral("I"),
            {CampoVale(u'1', 1, QStringLiteral("A01"), 4),
             CampoVale(u'1', 6, QStringLiteral("A02"), 11),
             CampoVale(u'1', 18, QStringLiteral("N01"), 7, u'2'),
             CampoVale(u'2', 1, QStringLiteral("A13"), 64)});
    formato(u'2', QStringLiteral("P"), {CampoVale(u'1', 1, QStringLiteral("N01"), 7, u'2')});
    const QString cabeza = QStringLiteral("00000001");
    const QString m1 = QStringLiteral("M1   MATERIAL M1  100,00");
    const QString k1 = QStringLiteral("K1   Composición    5,00");
    const QString s1 = QStringLiteral("S1   MATERIAL S1    7,00");
    const QString series = QStringLiteral("SER-01          SER-02          SER-03          SER-04");
    const QString transporte = QStringLiteral("     Transporte");
    const QString total = QStringLiteral(" 112,00");
    const QString empresa = QStringLiteral("Ferreteria Sur");
    const QString vacia;
    struct Caso
    {
        int areaItems;
        QStringList lineas;
    };
    const std::vector<Caso> casos{
        // Three lines fit: S1's serials open the next sheet after the carried line.
        {5,
         {cabeza, m1, k1, s1, transporte, vacia, vacia, cabeza, transporte, series, vacia, vacia,
          vacia, total, empresa}},
        {2, {cabeza, m1, k1, s1, series, total, empresa}},
        {0, {cabeza, m1, k1, s1, series, total, empresa}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.areaItems);
        imprimoEnArea(c.areaItems, 0, 0, c.lineas);
    }
}

// The blank lines of a page: the heading's own under it, the item area filled up to its end
// before the foot, the company's line (empty when the page printed the name) and the foot's own
// after it, and at a page break the item area closed with the foot's room.
TEST_P(ImpresionValesPrueba, CadaPaginaLlevaSusLineasEnBlancoDondeLaCopiaLasPide)
{
    formato(u'2', QStringLiteral("C"), {CampoVale(u'1', 1, QStringLiteral("A03"), 8)});
    formato(u'2', QStringLiteral("I"),
            {CampoVale(u'1', 1, QStringLiteral("A01"), 4),
             CampoVale(u'1', 6, QStringLiteral("A02"), 11)});
    formato(u'2', QStringLiteral("P"), {CampoVale(u'1', 1, QStringLiteral("N01"), 7, u'2')});
    const QStringList items{QStringLiteral("M1   MATERIAL M1"), QStringLiteral("K1   Composición"),
                            QStringLiteral("S1   MATERIAL S1")};
    const QString cabeza = QStringLiteral("00000001");
    const QString transporte = QStringLiteral("     Transporte");
    const QString empresa = QStringLiteral("Ferreteria Sur");
    const QString vacia;
    struct Caso
    {
        int cabecera, areaItems, pie;
        QStringList lineas;
    };
    const std::vector<Caso> casos{
        // An item area of seven lines: three items, four blank lines to its end.
        {2, 7, 3,
         QStringList{cabeza, vacia, vacia} + items +
             QStringList{vacia, vacia, vacia, vacia, QStringLiteral(" 112,00"), empresa, vacia,
                         vacia}},
        // Two lines fit: the page closes with the foot's room and the foot's own blank line,
        // and the next opens under its heading.
        {1, 4, 2,
         QStringList{cabeza, vacia, items.at(0), items.at(1), transporte, vacia, vacia, vacia,
                     vacia, cabeza, vacia, transporte, items.at(2), vacia, vacia,
                     QStringLiteral(" 112,00"), empresa, vacia}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.areaItems);
        imprimoEnArea(c.areaItems, c.cabecera, c.pie, c.lineas);
    }
}

// The slip saved with the print as its hook: the comment asked once, every copy printed again
// after a No with the control row registered once, and the posting that removes the row and
// keeps the comment in the voucher.
TEST_P(ImpresionValesPrueba, UnaImpresionIncorrectaSeRepiteYElPosteoBorraSuControl)
{
    formato(u'2', QStringLiteral("C"),
            {CampoVale(u'1', 1, QStringLiteral("A09"), 9),
             CampoVale(u'1', 11, QStringLiteral("A11"), 14)});
    formato(u'2', QStringLiteral("I"), {CampoVale(u'1', 1, QStringLiteral("A01"), 4)});
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'2', 0);
    copia(QStringLiteral("2"), QStringLiteral("DUPLICADO"), u'2', 0);
    int comentarios = 0;
    ImpresionMovimiento::Preguntas p;
    p.PidoComentario = [&comentarios] {
        ++comentarios;
        TextoComentario[0] = QStringLiteral("ENTREGAR HOY");
        TextoComentario[50] = QStringLiteral("ENTREGAR HOY");
    };
    QStringList impresas, controles;
    ValesProduccion::Servicios s;
    s.PidoNumero = [](const Vale &) -> std::optional<QString> {
        return QStringLiteral("000100000007");
    };
    s.Imprimo = [&](Vale &v) {
        impresas = imprimo(v, p);
        controles = columna(QStringLiteral("SELECT COMPROBANTE FROM CONTROL"));
    };
    Vale v = vale(QStringLiteral("VS"));
    v.numero.clear();
    for (FilaVale &f : v.filas)
        if (f.articulo != QLatin1String("M1"))
            f.cantidad = f.bultos = 0;
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ValesProduccion::Grabacion g(s);
    ASSERT_EQ(g.Acepto(v, kTituloImpresionVale), ValesProduccion::Fin::Grabada);
    const QStringList copia{QStringLiteral("ORIGINAL  ENTREGAR HOY"),
                            QStringLiteral("M1"),
                            QStringLiteral("Ferreteria Sur"),
                            QStringLiteral("DUPLICADO ENTREGAR HOY"),
                            QStringLiteral("M1"),
                            QStringLiteral("Ferreteria Sur")};
    EXPECT_EQ(impresas, copia + copia);
    EXPECT_EQ(comentarios, 1);
    EXPECT_EQ(mensajes(), QStringList(2, QStringLiteral("Impresión Correcta ?")));
    EXPECT_EQ(controles, QStringList{QStringLiteral("000100000007")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), QStringList{"0"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("ENTREGAR HOY")});
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO FROM ITITEMS")), QStringList{"M1"});
}

// A code without print letter prints nothing and asks no comment; its slip still posts.
TEST_P(ImpresionValesPrueba, UnCodigoSinLetraNoImprimeNiPideComentario)
{
    formatoCompleto();
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'1', 0);
    Vale v = vale(QStringLiteral("VN"));
    int comentarios = 0;
    ImpresionMovimiento::Preguntas p;
    p.PidoComentario = [&comentarios] { ++comentarios; };
    EXPECT_EQ(imprimo(v, p), QStringList());
    EXPECT_EQ(comentarios, 0);
    EXPECT_TRUE(v.control.isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), QStringList{"0"});
}

// Printed on the PDF printer, the slip lands in a file named after it whose text holds its
// heading, its items and the serials of its serial article.
TEST_P(ImpresionValesPrueba, UnValeEnPdfLlevaSuNombreYSusCampos)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Vales"));
    formatoCompleto();
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'1', 0, u'2');
    Vale v = vale(QStringLiteral("VS"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    ImprimoVale(v, {}, kTituloImpresionVale);
    const QString pdf = carpeta + QStringLiteral("ST20260504-VS-000100000007-X.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << QDir(carpeta).entryList().join(u' ').toStdString();
    const QString texto = TextoDePdf(pdf);
    EXPECT_TRUE(texto.contains(
        QRegularExpression(QStringLiteral("PROD +Composición +00000001 +04/05/26 +0001-00000007"))))
        << texto.toStdString();
    EXPECT_TRUE(
        texto.contains(QRegularExpression(QStringLiteral("M1 +MATERIAL M1 +0001 +01 +100,00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("SER-05 +SER-06 +SER-07"))));
}

// The slip window prints through its own hook: the comment dialog, the copy on the PDF printer
// named after the slip with the comment in its heading, then the posting that removes the
// control row and keeps the comment in the voucher.
TEST_P(ImpresionValesPrueba, LaVentanaPideElComentarioImprimeYGrabaElVale)
{
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    DirectorioEmpresaActual = base->carpeta();
    const auto restituyo = qScopeGuard([] {
        DirectorioEmpresaActual.clear();
        PerfilUsuario.clear();
    });
    filaTablas(QStringLiteral("SI2610001"), QStringLiteral("CASA CENTRAL"));
    // Order 2 makes 10 of PROD from one material in stock.
    orden(QStringLiteral("0000"), QStringLiteral("PROD"), 10, 0, QStringLiteral("05"),
          QStringLiteral("00000002"));
    orden(QStringLiteral("0001"), QStringLiteral("M1"), 20, 0, QStringLiteral("01"),
          QStringLiteral("00000002"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('M1','01','0','0',100,0)"));
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Vales"));
    formato(u'2', QStringLiteral("C"),
            {CampoVale(u'1', 1, QStringLiteral("A10"), 13),
             CampoVale(u'1', 16, QStringLiteral("A11"), 20)});
    formato(u'2', QStringLiteral("I"),
            {CampoVale(u'1', 1, QStringLiteral("A01"), 4),
             CampoVale(u'1', 6, QStringLiteral("N01"), 7, u'2')});
    copia(QStringLiteral("1"), QStringLiteral("ORIGINAL"), u'2', 0, u'2');
    FRMValesMovimientos v(false);
    v.show();
    ValesProduccion::Servicios s;
    s.PidoNumero = [](const Vale &) -> std::optional<QString> {
        return QStringLiteral("000100000009");
    };
    v.setServicios(s);
    qobject_cast<QLineEdit *>(v.Control(QStringLiteral("TXTNumero")))->setText(QStringLiteral("2"));
    ASSERT_TRUE(v.LeoOrdenProduccion(true));
    qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMCodigo")))
        ->setValor(QStringLiteral("VS"));
    qobject_cast<ComboMultiColumna *>(v.Control(QStringLiteral("COMSucursal")))
        ->setValor(QStringLiteral("0001"));
    dialogos.respondo(Dialogos::Respuesta::Si); // items accepted by themselves
    ASSERT_TRUE(v.EntroItems());
    int comentarios = 0;
    alMostrarse<FRMComentario>([&comentarios](FRMComentario *c) {
        ++comentarios;
        c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"))
            ->setText(QStringLiteral("ENTREGA EN PLANTA"));
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si); // printed right
    v.Acepto();
    EXPECT_EQ(comentarios, 1);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Impresión Correcta ?")});
    const QString pdf = carpeta + QStringLiteral("ST") +
                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                        QStringLiteral("-VS-000100000009-X.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << QDir(carpeta).entryList().join(u' ').toStdString();
    const QString texto = TextoDePdf(pdf);
    EXPECT_TRUE(
        texto.contains(QRegularExpression(QStringLiteral("0001-00000009 +ENTREGA EN PLANTA"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("M1 +20,00"))))
        << texto.toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")),
              QStringList{QStringLiteral("ENTREGA EN PLANTA\r\n\r\n\r\n")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CONTROL")), QStringList{"0"});
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || ':' || CAST(UNIDADES AS INTEGER) FROM "
                                     "ITITEMS")),
              QStringList{QStringLiteral("M1:20")});
    EXPECT_EQ(v.Modo(), 0);
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ImpresionValesPrueba);

} // namespace
