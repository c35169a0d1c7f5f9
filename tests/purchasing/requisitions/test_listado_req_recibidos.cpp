// The listing of received requisitions on each engine: its layout byte for byte, an item
// received twice, an annulled reception left out, the ranges as the window pads them, the
// workbook's cells, the page breaks and the last page asked for.

#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMListadoReqRecibidos.h"
#include "ListadoDePrueba.h"
#include "ListadoReqRecibidos.h"
#include "RutasDePrueba.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PedidoRecibidos = ListadoReqRecibidos::Pedido;

// Four requisition items of D01 and three receptions, one of them annulled, leave four lines to
// list: 00000014 item 01, 00000015 item 01 twice and 00000016 item 01. The counts the tests expect
// follow from these rows, so a row added here changes them.
class ListadoDeReqRecibidos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base's SetUp returns from that function alone; without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_dir.isValid());
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalCantidades = 2;
        filaTablas(QStringLiteral("SI781D01"), QStringLiteral("Compras"));
        // Sector S02, which 00000016 uses, gets no row of its own: the workbook test expects
        // "SECTOR INEXISTENTE" for it.
        filaTablas(QStringLiteral("SI751S01"), QStringLiteral("Mantenimiento"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
        // Each string is the raw tail of a VALUES list: number, item, article, quantity and
        // sector. Item 02 of 00000015 is asked for, but its one reception is annulled, so it has
        // no line to list.
        const char *const items[] = {
            "'00000014','01','A1',2,'S01'", "'00000015','01','A1',10,'S01'",
            "'00000015','02','A2',5,'S01'", "'00000016','01','A1',1234.5,'S02'"};
        for (const char *i : items)
            ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,"
                                   "CANTIDAD,SECTOR) VALUES ('D01',%1)")
                        .arg(QLatin1String(i)));
        // Item 01 of 00000015 asks for 10 units and gets them in two receptions, 4 here and 6 in
        // the next, which gives it two detail lines.
        recepcion("2026-03-02", "000100000001", false,
                  {{"00000015", "01", 4}, {"00000014", "01", 2}});
        recepcion("2026-03-05", "000100000002", false,
                  {{"00000015", "01", 6}, {"00000016", "01", 1234.5}});
        // Annulled: what it received is not received.
        recepcion("2026-03-06", "000100000003", true, {{"00000015", "02", 5}});
    }
    void TearDown() override
    {
        DatosGenerales.DecimalCantidades = 0;
        EmpresaDePrueba::TearDown();
    }
    struct Recibido
    {
        const char *numero, *item;
        double unidades;
    };
    // Stores a reception as one ITCABEZA header and an ITITEMS row per entry, which share date,
    // code "RE", number and letter. The article is A1 whatever the item asked for; the last three
    // values point back to the requisition's item.
    void recepcion(const char *fecha, const char *numero, bool anulada,
                   std::initializer_list<Recibido> items)
    {
        // %3 has no quotes around it because it receives either a quoted date or the word NULL; a
        // date there is what marks the reception as annulled.
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                               "FECANULACION) VALUES ('%1','RE','%2','X','0000042',%3)")
                    .arg(QLatin1String(fecha), QLatin1String(numero),
                         anulada ? QStringLiteral("'2026-03-07'") : QStringLiteral("NULL")));
        int n = 0;
        for (const Recibido &i : items)
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,UNIDADES,DEPARTAMENTO,NROREQ,ITEMREQ) VALUES ('%1',"
                                   "'RE','%2','X','%3','A1',%4,'D01','%5','%6')")
                        .arg(QLatin1String(fecha), QLatin1String(numero),
                             QString::number(++n).rightJustified(4, u'0'),
                             QString::number(i.unidades), QLatin1String(i.numero),
                             QLatin1String(i.item)));
    }
    // The lower number is given short: "15" has to work as "00000015", since as plain text it
    // would sort after the stored numbers and select none of them. It leaves 00000014 out, so this
    // request lists three lines of the four.
    PedidoRecibidos todo() const
    {
        return {QStringLiteral("D01"),      QStringLiteral("D01"), QStringLiteral("15"),
                QStringLiteral("zzzzzzzz"), QStringLiteral("S01"), QStringLiteral("S02")};
    }
    // Runs the listing into a text file and returns its bytes, or nothing when the listing was
    // given up. `lineas` is the page's length and `hastaHoja` the last page wanted; m_impreso then
    // tells about this call and no earlier one.
    std::optional<QByteArray> enTexto(const PedidoRecibidos &p, int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("recibidos.txt")),
            [&p](RegistroListado &r) {
                return ListadoReqRecibidos::Imprimo(r, p, [] { return false; });
            },
            m_impreso, lineas, hastaHoja);
    }
    QTemporaryDir m_dir;
    bool m_impreso = false;
};

TEST_P(ListadoDeReqRecibidos, ElListadoImprimeSuDisposicionByteAByte)
{
    const std::optional<QByteArray> hecho = enTexto(todo());
    ASSERT_TRUE(hecho) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listado_req_recibidos/recibidos.txt")));
    // Opened without text mode, so the line ends count in the comparison as well as the columns.
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

TEST_P(ListadoDeReqRecibidos, LosRangosEligenLasLineasYUnRangoVacioNoDejaListado)
{
    const struct
    {
        PedidoRecibidos pedido;
        int lineas; // detail lines
    } casos[] = {
        {todo(), 3},
        {{QStringLiteral("D01"),
          QStringLiteral("D01"),
          {},
          QStringLiteral("zzzzzzzz"),
          QStringLiteral("S01"),
          QStringLiteral("S02")},
         4},
        {{QStringLiteral("D01"), QStringLiteral("D01"), QStringLiteral("15"), QStringLiteral("15"),
          QStringLiteral("S01"), QStringLiteral("S01")},
         2},
        // Both sector bounds count.
        {{QStringLiteral("D01"),
          QStringLiteral("D01"),
          {},
          QStringLiteral("zzzzzzzz"),
          QStringLiteral("S02"),
          QStringLiteral("S02")},
         1},
        {{QStringLiteral("D02"),
          QStringLiteral("D09"),
          {},
          QStringLiteral("zzzzzzzz"),
          QStringLiteral("S01"),
          QStringLiteral("S02")},
         0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pedido.desdeNumero.toStdString() + " " + c.pedido.hastaSector.toStdString());
        const std::optional<QByteArray> hecho = enTexto(c.pedido);
        if (c.lineas == 0) {
            EXPECT_FALSE(hecho) << "a listing that lists nothing is given up";
            EXPECT_FALSE(m_impreso);
            continue;
        }
        ASSERT_TRUE(hecho);
        // A detail line opens with 21 columns that hold department and number (3+5+8+5) or just
        // blanks, then come the item and the sector. Both forms are counted, so a line that does
        // not repeat its requisition is not lost.
        EXPECT_EQ(
            ListadoDePrueba::Cuento(QString::fromLatin1(*hecho),
                                    QStringLiteral("^(D01     000000\\d\\d     | {21})\\d\\d  S0")),
            c.lineas);
    }
}

TEST_P(ListadoDeReqRecibidos, UnaHojaDeVeinteLineasPasaALaSegundaEnLaCatorceYLaUltimaPedidaAbandona)
{
    // Eight receptions more of one item: eleven detail lines in all.
    for (int dia = 10; dia < 18; ++dia)
        recepcion(QStringLiteral("2026-03-%1").arg(dia).toLatin1().constData(),
                  QStringLiteral("0001000000%1").arg(dia).toLatin1().constData(), false,
                  {{"00000016", "01", 1}});
    // The eleven details are two of 00000015 and nine of 00000016: the one from SetUp and the
    // eight added above.
    const std::optional<QByteArray> hecho = enTexto(todo(), 20);
    ASSERT_TRUE(hecho);
    const QStringList lineas = QString::fromLatin1(*hecho).split(QStringLiteral("\r\n"));
    // indexOf with a regular expression wants the whole line to match, so this finds the date line
    // that ends in page number 2. The company's line comes just before it, which is why page 1 is
    // cut at segunda - 1.
    const qsizetype segunda =
        lineas.indexOf(QRegularExpression(QStringLiteral("Fecha : .*Hoja Nro:    2")));
    ASSERT_GT(segunda, 0) << hecho->toStdString();
    // Page 1: the company, the date, the title, the three ranges, the rules and the heading,
    // and four details: the line count reaches 14 with them (the page's start counts one), and
    // the fifth opens page 2; what follows up to the next page is filler.
    const QStringList primera = lineas.mid(0, segunda - 1);
    EXPECT_EQ(primera.indexOf(QRegularExpression(QStringLiteral("D01     00000015.*"))), 9);
    EXPECT_EQ(ListadoDePrueba::Cuento(primera.join(u'\n'), QStringLiteral("^(D01  | {21}\\d)")), 4);
    EXPECT_EQ(primera.mid(13).join(QString()).trimmed(), QString());
    // Page 2 carries no ranges: the rule follows its title.
    EXPECT_TRUE(lineas.value(segunda + 2).startsWith(u'-'))
        << lineas.value(segunda + 2).toStdString();
    EXPECT_EQ(
        ListadoDePrueba::Cuento(QString::fromLatin1(*hecho), QStringLiteral("^Desde-Hasta Sector")),
        1);

    // Page 1 is within the limit, yet reaching page 2 drops the whole listing instead of keeping
    // the first page.
    EXPECT_FALSE(enTexto(todo(), 20, 1)) << "the last page asked for gives the listing up";
    EXPECT_FALSE(m_impreso);
}

TEST_P(ListadoDeReqRecibidos, ElLibroLlevaLasCeldasConSusTitulos)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("recibidos.xlsx")), dialogos,
        [this](RegistroListado &r) {
            return ListadoReqRecibidos::Imprimo(r, todo(), [] { return false; });
        },
        0);
    ASSERT_GE(celdas.size(), 4u);
    const QList<QVariant> titulos{QStringLiteral("Departamento"),
                                  QStringLiteral("Descripcion"),
                                  QStringLiteral("Requerimiento"),
                                  QStringLiteral("Item"),
                                  QStringLiteral("Sector"),
                                  QStringLiteral("Descripcion"),
                                  QStringLiteral("Articulo"),
                                  QStringLiteral("Descripcion"),
                                  QStringLiteral("Unidades Req."),
                                  QStringLiteral("Fecha Recepcion"),
                                  QStringLiteral("Comprobante Recepcion"),
                                  QStringLiteral("Unidades Rec.")};
    EXPECT_EQ(celdas[0], titulos);
    // The last row is 00000016 from the second reception: 1234.5 units asked for and received, so
    // columns 8 and 11 agree.
    const QList<QVariant> &ultima = celdas.back();
    ASSERT_EQ(ultima.size(), 12);
    EXPECT_EQ(ultima[0].toString(), QStringLiteral("D01"));
    EXPECT_EQ(ultima[1].toString(), QStringLiteral("Compras"));
    EXPECT_EQ(ultima[2].toString(), QStringLiteral("00000016"));
    EXPECT_EQ(ultima[5].toString(), QStringLiteral("SECTOR INEXISTENTE"));
    EXPECT_DOUBLE_EQ(ultima[8].toDouble(), 1234.5);
    EXPECT_EQ(ultima[9].toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(ultima[10].toString(), QStringLiteral("000100000002"));
    EXPECT_DOUBLE_EQ(ultima[11].toDouble(), 1234.5);
}

TEST_P(ListadoDeReqRecibidos, LaVentanaProponeTodosLosCodigosYEscribeLasZetas)
{
    // A second department makes the two proposed ends differ, D01 and D09; with a single sector
    // both ends are S01.
    filaTablas(QStringLiteral("SI781D09"), QStringLiteral("Taller"));
    FRMListadoReqRecibidos v;
    v.show();
    auto *desde = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo0"));
    auto *hasta = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo1"));
    ASSERT_TRUE(desde && hasta);
    desde->setText(QStringLiteral("15"));
    // Pedido() also writes into the window: the empty upper number becomes eight z's there, so the
    // field is looked at after this call.
    const PedidoRecibidos p = v.Pedido();
    EXPECT_EQ(hasta->text(), QStringLiteral("zzzzzzzz"));
    EXPECT_EQ(p.desdeDepartamento, QStringLiteral("D01"));
    EXPECT_EQ(p.hastaDepartamento, QStringLiteral("D09"));
    EXPECT_EQ(p.desdeSector, QStringLiteral("S01"));
    EXPECT_EQ(p.hastaSector, QStringLiteral("S01"));
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    // The answer for the output has to be ready before Aceptar needs it. The name goes without an
    // extension and the file appears with ".txt".
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile f(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the listing from the window";
    EXPECT_TRUE(f.readAll().contains("Desde-Hasta Requerimiento: 00000015 - zzzzzzzz"));
}

TMOX_MOTORES_DE_PRUEBA(ListadoDeReqRecibidos);

} // namespace
