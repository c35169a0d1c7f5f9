// The composition listings' layouts on each engine, read back as text and as a workbook: a
// one-page composition listing line for line, the page break per product, the blanks of a
// listing without valuation, the exceptions of the stock control, the titles once in the
// workbook and the end of a run that lists nothing.

#include "ClsComposic.h"
#include "ComposicionDePrueba.h"
#include "Conexiones.h"
#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMListadosComposiciones.h"
#include "FRMNumera.h"
#include "FRMTallesOrdenProduccion.h"
#include "GrillaArreglo.h"
#include "ImpresionComposiciones.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasGeneralesControles.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace {

namespace LC = ListadoComposiciones;
namespace IC = ImpresionComposiciones;
using ListadoDePrueba::Cuento;

class ImpresionComposicionesPrueba : public EstacionDePrueba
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
        DatosGenerales.DecimalComposiciones = 2;
        DatosGenerales.FormulasComposiciones = 4;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,PRESVENTA,PPPML,EXPLOSION) VALUES "
            "('MESA01','Mesa ratona','S','UN',0,'1'),('SILLA1','Silla','S','UN',0,'1'),"
            "('TABLA1','Tabla pino','S','UN',1500,'1'),('CLAVO1','Clavos','S','KG',250.5,'1'),"
            "('BARNIZ','Barniz','N','LT',900,'1')"));
        GraboComposicion("MESA01", 1, {{"TABLA1", 4}, {"CLAVO1", 0.25}, {"BARNIZ", 1}});
        GraboComposicion("SILLA1", 2, {{"TABLA1", 3}, {"CLAVO1", 0.5}});
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('TABLA1','01','000000000000','000000000000',10,0),"
                               "('CLAVO1','01','000000000000','000000000000',1,0)"));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    static IC::Pedido composiciones()
    {
        IC::Pedido p;
        p.opciones.tipo = LC::Tipo::Composicion;
        p.opciones.valorizacion = QStringLiteral("B");
        p.nombreValorizacion = QStringLiteral("P.P.P. M.Loc.");
        return p;
    }
    std::optional<QString> texto(const IC::Pedido &p, int lineas = 0)
    {
        bool impreso = false;
        const auto hecho = ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("composiciones.txt")),
            [&p](RegistroListado &r) { return IC::Imprimo(r, p, [] { return false; }).bien; },
            impreso, lineas);
        m_impreso = impreso;
        if (!hecho)
            return std::nullopt;
        return QString::fromLatin1(*hecho).remove(QLatin1Char('\r'));
    }

    // The text file keeps no blanks at the end of a line.
    static QString sinBlancosAlFinal(QString linea)
    {
        while (linea.endsWith(u' '))
            linea.chop(1);
        return linea;
    }

    // Two exit deposits, both offered for purchases.
    void depositos()
    {
        for (const auto &[clave, nombre] :
             {std::pair{"SI15101", "Central"}, std::pair{"SI15102", "Norte"}})
            filaTablas(QLatin1String(clave), QLatin1String(nombre));
    }
    template <class T> static T *control(const QWidget &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_impreso = false;
};

// A one-page composition listing of both products, valued at the average cost: the page
// header once, each product's header, its lines in code order and its totals with the share of
// raw materials and of non-inventory items.
TEST_P(ImpresionComposicionesPrueba, UnaHojaDeComposicionesLineaPorLinea)
{
    const std::optional<QString> t = texto(composiciones());
    ASSERT_TRUE(t) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    const QString raya(131, u'-');
    // A number right-aligned in its column; the left part of a line before the unit.
    const auto c = [](const char *cifra, int ancho) -> QString {
        return QString::fromUtf8(cifra).rightJustified(ancho);
    };
    const auto componente = [](const char *codigo, const char *descripcion,
                               const char *unidad) -> QString {
        const QString izquierda =
            QString::fromLatin1(codigo) + u' ' + QString::fromLatin1(descripcion);
        return izquierda.leftJustified(88) + u' ' + QString::fromLatin1(unidad) + u' ';
    };
    const QString totales = QStringLiteral(" TOTALES").leftJustified(92);
    const auto participacion = [&c](const char *materia, const char *pm, const char *otros,
                                    const char *po) -> QString {
        return QStringLiteral(" Materia Prima:") + c(materia, 13) + QStringLiteral("  ") +
               c(pm, 6) + QStringLiteral(" Otros:") + c(otros, 13) + QStringLiteral("  ") +
               c(po, 6);
    };
    const QStringList esperado{
        QStringLiteral("Muebles del Sur").leftJustified(40),
        QStringLiteral("Fecha : 17/12/2026").leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
        QString(56, u' ') + QStringLiteral("Listado Composición"),
        QStringLiteral("Desde-Hasta Producto:  - "),
        QStringLiteral("DESCRIPCION DE OPCIONES: CON Item Inventario - VALORIZADO A P.P.P. M.Loc. "
                       "- CON EXPLOSION"),
        raya,
        QStringLiteral("Codigo  Descripcion").leftJustified(89) +
            QStringLiteral("UM     Cantidad  V.Unitario      T O T A L"),
        raya,
        QStringLiteral("PRODUCTO: MESA01 Mesa ratona   UNIDADES:1").leftJustified(130),
        QString(),
        componente("BARNIZ", "Barniz", "LT") + c("1,00", 12) + c("900,00", 12) + c("900,00", 15),
        componente("CLAVO1", "Clavos", "KG") + c("0,25", 12) + c("250,50", 12) + c("62,63", 15),
        componente("TABLA1", "Tabla pino", "UN") + c("4,00", 12) + c("1.500,00", 12) +
            c("6.000,00", 15),
        raya,
        totales + c("5,25", 12) + c("", 12) + c("6.962,63", 15),
        raya,
        participacion("6.062,63", "87,07", "900,00", "12,93"),
        raya,
        QStringLiteral("PRODUCTO: SILLA1 Silla   UNIDADES:2").leftJustified(130),
        QString(),
        componente("CLAVO1", "Clavos", "KG") + c("0,50", 12) + c("250,50", 12) + c("125,25", 15),
        componente("TABLA1", "Tabla pino", "UN") + c("3,00", 12) + c("1.500,00", 12) +
            c("4.500,00", 15),
        raya,
        totales + c("3,50", 12) + c("", 12) + c("4.625,25", 15),
        raya,
        participacion("4.625,25", "100,00", "", "0,00"),
        raya,
    };
    QStringList hechas = t->split(u'\n');
    while (!hechas.isEmpty() && hechas.last().trimmed().isEmpty())
        hechas.removeLast();
    ASSERT_EQ(hechas.size(), esperado.size()) << t->toStdString();
    for (qsizetype i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(hechas[i].toStdString(), sinBlancosAlFinal(esperado[i].left(131)).toStdString())
            << "line " << i;
}

// "Salto de Hoja" starts every product after the first on a new page with the whole page
// header, the range line only on the first; without it both products share the page.
TEST_P(ImpresionComposicionesPrueba, ElSaltoDeHojaPoneCadaProductoEnSuPagina)
{
    IC::Pedido p = composiciones();
    EXPECT_EQ(Cuento(texto(p).value_or(QString()), QStringLiteral("Hoja Nro:")), 1);
    p.salto = true;
    const QString t = texto(p).value_or(QString());
    EXPECT_EQ(Cuento(t, QStringLiteral("Hoja Nro:")), 2);
    EXPECT_EQ(Cuento(t, QStringLiteral("^DESCRIPCION DE OPCIONES")), 2);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Producto")), 1);
    const qsizetype segunda = t.indexOf(QStringLiteral("Hoja Nro:    2"));
    ASSERT_GT(segunda, 0);
    EXPECT_GT(t.indexOf(QStringLiteral("PRODUCTO: SILLA1")), segunda);
    EXPECT_LT(t.indexOf(QStringLiteral("PRODUCTO: MESA01")), segunda);
}

// Without valuation every value column is blank and no raw-material share is printed.
TEST_P(ImpresionComposicionesPrueba, SinValorizarLasColumnasDeValorQuedanEnBlanco)
{
    IC::Pedido p = composiciones();
    p.opciones.valorizacion = QStringLiteral("A");
    const QString t = texto(p).value_or(QString());
    EXPECT_TRUE(t.contains(QStringLiteral(" - SIN Valorizar - CON EXPLOSION")));
    EXPECT_FALSE(t.contains(QStringLiteral("Materia Prima:")));
    for (const QString &l : t.split(u'\n'))
        if (l.startsWith(QStringLiteral("TABLA1")))
            EXPECT_EQ(l.mid(104).trimmed(), QString()) << l.toStdString();
}

// "Listar Excepción" in a stock control whose lines are all covered against the minimum: only
// the headers and a totals line of blanks.
TEST_P(ImpresionComposicionesPrueba, LaExcepcionSinFaltantesSoloImprimeEncabezadosYTotales)
{
    IC::Pedido p;
    p.opciones.tipo = LC::Tipo::ControlStock;
    p.opciones.explosion = false;
    p.opciones.itemsInventario = false;
    p.opciones.cantidad = 2;
    p.opciones.depositos = QStringLiteral("01");
    p.desde = QStringLiteral("SILLA1");
    p.excepcion = true;
    p.nombresDepositos = {QStringLiteral("01-Central")};
    const QString t = texto(p).value_or(QString());
    EXPECT_TRUE(t.contains(QStringLiteral("\n Deposito Salida: 01-Central\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral(" Cant.A Prod.:        2,00")));
    EXPECT_EQ(Cuento(t, QStringLiteral("^TABLA1|^CLAVO1")), 0) << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTALES *$")), 1) << t.toStdString();
    // Short of stock: the nails are listed with what is missing.
    p.opciones.cantidad = 10;
    const QString falta = texto(p).value_or(QString());
    EXPECT_EQ(Cuento(falta, QStringLiteral("^CLAVO1 .* 0,50 +2,50 +1,50 +1,50 *$")), 1)
        << falta.toStdString();
    EXPECT_EQ(Cuento(falta, QStringLiteral("^TABLA1")), 1) << falta.toStdString();
}

// A run cancelled at its first line is given up: nothing kept.
TEST_P(ImpresionComposicionesPrueba, UnaCorridaCanceladaNoDejaListado)
{
    bool impreso = true;
    const IC::Pedido p = composiciones();
    EXPECT_FALSE(ListadoDePrueba::EnTexto(
        m_dir.filePath(QStringLiteral("cancelada.txt")),
        [&p](RegistroListado &r) { return IC::Imprimo(r, p, [] { return true; }).bien; }, impreso));
    EXPECT_FALSE(impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

// More subassemblies than the explosion table holds stop the run with its message: what was
// printed is kept, and the run does not stand for an order.
TEST_P(ImpresionComposicionesPrueba, UnaTablaLlenaCortaLaCorridaYConservaLoImpreso)
{
    QStringList producto, subconjuntos;
    for (int i = 1; i <= LC::kMaximoExplosion + 1; ++i) {
        const QString s = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        producto << QStringLiteral("('ZZ01','%1',1,'%2',1)").arg(i, 3, 10, QLatin1Char('0')).arg(s);
        subconjuntos << QStringLiteral("('%1','001',1,'CLAVO1',1)").arg(s);
    }
    for (const QStringList &filas : {producto, subconjuntos})
        ejecuto(
            QStringLiteral(
                "INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,UNIDADES,MATPRIMA,CANTIDAD) VALUES ") +
            filas.join(u','));
    const auto t = texto(composiciones());
    ASSERT_TRUE(t) << "what was printed is kept";
    EXPECT_FALSE(m_impreso);
    EXPECT_TRUE(t->contains(QStringLiteral("PRODUCTO: SILLA1")));
    EXPECT_FALSE(t->contains(QStringLiteral("PRODUCTO: ZZ01")));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Excede la tabla de Explosión"));
}

// The production sheet's product header: the size curve's captions beside the product, then
// the sizes entered (none here) and the quantity to produce.
TEST_P(ImpresionComposicionesPrueba, LaPlanillaMuestraLaCurvaDeTallesDelProducto)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'SILLA1'"));
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("  36  38  40"));
    IC::Pedido p;
    p.opciones.tipo = LC::Tipo::Planilla;
    p.opciones.cantidad = 4;
    p.desde = QStringLiteral("SILLA1");
    const QStringList lineas = texto(p).value_or(QString()).split(u'\n');
    const qsizetype i = lineas.indexOf(QRegularExpression(QStringLiteral("^PRODUCTO: SILLA1.*")));
    ASSERT_GT(i, 0);
    EXPECT_EQ(lineas[i], QStringLiteral("PRODUCTO: SILLA1 Silla   UNIDADES:2").leftJustified(51) +
                             QStringLiteral("  36  38  40"));
    EXPECT_EQ(lineas[i + 1], QString(51 + 15 * 4, u' ') + QStringLiteral(" Cant.A Prod.:  4,00"));
    EXPECT_TRUE(lineas[i + 2].isEmpty());
}

// A range with no composition inside prints nothing and the listing is given up.
TEST_P(ImpresionComposicionesPrueba, UnRangoSinComposicionesNoDejaListado)
{
    IC::Pedido p = composiciones();
    p.desde = QStringLiteral("X");
    EXPECT_FALSE(texto(p));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

// In a workbook the titles come once, on the first row, however many pages the listing takes;
// each component row carries its product and numbers.
TEST_P(ImpresionComposicionesPrueba, LosTitulosDelLibroSalenUnaVez)
{
    IC::Pedido p = composiciones();
    p.salto = true;
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("composiciones.xlsx")), dialogos,
        [&p](RegistroListado &r) { return IC::Imprimo(r, p, [] { return false; }).bien; }, 0);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0].value(0).toString(), QStringLiteral("Producto"));
    EXPECT_EQ(c[0].value(8).toString(), QStringLiteral("Valor TOTAL"));
    int titulos = 0;
    int tablas = 0;
    for (const auto &fila : c) {
        titulos += fila.value(0).toString() == QLatin1String("Producto");
        if (fila.value(3).toString() == QLatin1String("TABLA1")) {
            ++tablas;
            EXPECT_DOUBLE_EQ(fila.value(7).toDouble(), 1500);
        }
    }
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(tablas, 2);
}

// The installation's order sheet on a direct printer: twelve components a page, the thirteenth
// on a second page under the whole sheet heading, the reactor, batch and product lines and the
// totals between the printer's start and end codes.
TEST_P(ImpresionComposicionesPrueba, LaHojaDeOrdenPasaDeDoceComponentesYMarcaLosResaltados)
{
    DatosGenerales.NMOD = QStringLiteral("BROX");
    const QString puerto = definoMatricialEnPuerto();
    std::vector<FilaDePrueba> filas;
    std::vector<QByteArray> codigos;
    for (int i = 1; i <= 13; ++i)
        codigos.push_back("M" + QByteArray::number(i).rightJustified(2, '0'));
    for (const QByteArray &c : codigos) {
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,EQUIVALENC,INVENTARIO) VALUES "
                               "('%1','Materia %1','E%1','S')")
                    .arg(QString::fromLatin1(c)));
        filas.push_back({c.constData(), 1});
    }
    GraboComposicion("LOTE01", 1, filas);
    IC::Pedido p;
    p.opciones.tipo = LC::Tipo::Planilla;
    p.opciones.explosion = false;
    p.opciones.porSecuencia = true;
    p.opciones.cantidad = 2;
    p.desde = QStringLiteral("LOTE01");
    p.orden = QStringLiteral("00000077");
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(puerto);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("01");
        r.Fecha = QStringLiteral("17/12/2026");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        EXPECT_TRUE(IC::Imprimo(r, p, [] { return false; }).bien);
        recibido = extremo.recibido();
    }
    const QByteArray on("\x1b"
                        "E"),
        off("\x1b"
            "F");
    const auto veces = [&recibido](const QByteArray &parte) { return recibido.count(parte); };
    EXPECT_EQ(veces(on + QByteArray(56, ' ') + QByteArray("Reactor N\xba:")), 2);
    EXPECT_EQ(veces(QByteArray("PRODUCTO: LOTE01 ** COMPOSICION **") + off), 2);
    EXPECT_EQ(veces(QByteArray(56, ' ') + QByteArray("Partida N\xba: 00000077")), 2);
    EXPECT_EQ(veces(on + QByteArray("TOTALES") + QByteArray(28, ' ') +
                    QByteArray("      26,00                ........") + off),
              1)
        << recibido.toStdString();
    const qsizetype segunda = recibido.indexOf("Hoja Nro:    2          ORDEN DE PRODUCCION");
    ASSERT_GT(segunda, 0) << recibido.toStdString();
    EXPECT_LT(recibido.indexOf(" EM12 Materia M12"), segunda);
    EXPECT_GT(recibido.indexOf(" EM13 Materia M13"), segunda);
    // Equivalence in 4, description in 31, the total in 9, and the columns written by hand.
    EXPECT_EQ(veces(QByteArray(" EM01 ") + QByteArray("Materia M01").leftJustified(31) +
                    QByteArray("      2,00   ..........   ........  .......")),
              1);
}

// On a Windows printer the same sheet takes the reactor from the text and sets the reactor,
// batch, product and totals lines in a bold font of their own, without any printer codes.
TEST_P(ImpresionComposicionesPrueba, LaHojaDeOrdenEnUnaImpresoraWindowsUsaNegrita)
{
    DatosGenerales.NMOD = QStringLiteral("BROX");
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Planillas PDF"));
    IC::Pedido p;
    p.opciones.tipo = LC::Tipo::Planilla;
    p.opciones.explosion = false;
    p.opciones.porSecuencia = true;
    p.opciones.cantidad = 2;
    p.desde = QStringLiteral("SILLA1");
    p.orden = QStringLiteral("00000077");
    p.texto = QStringLiteral("RX-7 linea norte");
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ASSERT_EQ(r.TipoImpresora, QStringLiteral("W"));
    r.PDFArchivo = QStringLiteral("planilla");
    EXPECT_TRUE(IC::Imprimo(r, p, [] { return false; }).bien);
    const QString pdf = carpeta + QStringLiteral("planilla.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = TextoDePdf(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Reactor Nº: RX-7 linea n"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("RX-7 linea no"))) << "only 12 characters";
    EXPECT_TRUE(t.contains(QStringLiteral("Partida Nº: 00000077")));
    EXPECT_TRUE(t.contains(QStringLiteral("PRODUCTO: SILLA1 Silla")));
    EXPECT_TRUE(t.contains(QStringLiteral("OBSERVACIONES:")));
    EXPECT_FALSE(t.contains(QChar(0x1b)));
    QProcess fuentes;
    fuentes.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fuentes.waitForFinished(20000));
    EXPECT_TRUE(
        QString::fromUtf8(fuentes.readAllStandardOutput()).contains(QStringLiteral("Bold")));
}

// Changing the kind clears every field and option and enables what the new kind takes.
TEST_P(ImpresionComposicionesPrueba, CambiarElTipoLimpiaTodoYHabilitaLoSuyo)
{
    depositos();
    FRMListadosComposiciones v;
    v.show();
    auto *tipo = control<ListaOpciones>(v, "OPTTipo");
    EXPECT_TRUE(control<QGroupBox>(v, "FRAMarco0")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(v, "FRAMarco1")->isEnabled());
    EXPECT_EQ(control<ListaDeSeleccion>(v, "LSTDepositos")->ListCount(), 2);
    // The closing date only for the updated last purchase; revaluation only with a value.
    auto *valorizacion = control<QComboBox>(v, "COMValorizacion");
    for (const auto &[indice, fecha, revaloriza] :
         {std::tuple{0, false, false}, std::tuple{6, true, true}, std::tuple{1, false, true}}) {
        valorizacion->setCurrentIndex(indice);
        EXPECT_EQ(control<EditFecha>(v, "TXTHastaFecha")->isEnabled(), fecha) << indice;
        EXPECT_EQ(control<QCheckBox>(v, "CHKRevalorizar")->isEnabled(), revaloriza) << indice;
    }
    tipo->setListIndex(2);
    control<QLineEdit>(v, "TXTCampo2")->setText(QStringLiteral("MESA01"));
    control<EditNumero>(v, "TXTCantidad")->setValor(5);
    control<QComboBox>(v, "COMValorizacion")->setCurrentIndex(1);
    control<QCheckBox>(v, "CHKExplosion")->setChecked(false);
    control<QCheckBox>(v, "CHKGeneraOrden")->setChecked(true);
    EXPECT_TRUE(control<QGroupBox>(v, "FRAMarco6")->isEnabled());
    EXPECT_FALSE(control<QSpinBox>(v, "SPNNivel")->isEnabled());
    tipo->setListIndex(1);
    EXPECT_TRUE(control<QLineEdit>(v, "TXTCampo2")->text().isEmpty());
    EXPECT_EQ(control<EditNumero>(v, "TXTCantidad")->Valor(), 0);
    EXPECT_EQ(control<QComboBox>(v, "COMValorizacion")->currentIndex(), 0);
    EXPECT_TRUE(control<QCheckBox>(v, "CHKExplosion")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(v, "CHKGeneraOrden")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(v, "CHKGeneraOrden")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(v, "FRAMarco3")->isEnabled()) << "no valuation for kind 3";
    EXPECT_TRUE(control<QCheckBox>(v, "CHKSustitutos")->isEnabled());
    EXPECT_TRUE(control<QGroupBox>(v, "FRAMarco2")->isEnabled());
}

// Entering the quantity of a production sheet of a product of sizes asks them on the size
// sheet; the quantity is their total and the sheet's order takes them.
TEST_P(ImpresionComposicionesPrueba, LaPlanillaDeUnProductoConTallesLosPideAlEntrarLaCantidad)
{
    depositos();
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = 'SILLA1'"));
    filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("  36  38  40"));
    FRMListadosComposiciones v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(2);
    control<QLineEdit>(v, "TXTCampo2")->setText(QStringLiteral("SILLA1"));
    QString titulo, producto;
    alMostrarse<FRMTallesOrdenProduccion>([&](FRMTallesOrdenProduccion *d) {
        titulo = d->windowTitle();
        producto = d->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        QAbstractItemModel *m = d->Grilla()->Vista()->model();
        m->setData(m->index(0, 0), QStringLiteral("2"), Qt::EditRole);
        m->setData(m->index(0, 2), QStringLiteral("3"), Qt::EditRole);
        d->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    auto *cantidad = control<EditNumero>(v, "TXTCantidad");
    RutinasGenerales::DoyFoco(cantidad);
    ASSERT_TRUE(QTest::qWaitFor([cantidad] { return cantidad->Valor() == 5; }));
    EXPECT_EQ(titulo, QStringLiteral("Planilla de Producción"));
    EXPECT_EQ(producto, QStringLiteral("Silla"));
    const std::array<double, 15> talles = v.Pedido().talles;
    EXPECT_EQ((std::vector<double>(talles.begin(), talles.begin() + 4)),
              (std::vector<double>{2, 0, 3, 0}));
}

// Refused before the output options are asked: a product without composition (silently, the
// focus back on it), no deposit, or two deposits for an order.
TEST_P(ImpresionComposicionesPrueba, LaVentanaRechazaAntesDePedirLaSalida)
{
    depositos();
    FRMListadosComposiciones v;
    v.show();
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(1);
    auto *producto = control<QLineEdit>(v, "TXTCampo2");
    producto->setText(QStringLiteral("TABLA1"));
    control<EditNumero>(v, "TXTCantidad")->setValor(1);
    const auto rechazo = [&](const char *mensaje, QWidget *foco) {
        dialogos.olvido();
        CodigoConsulta = QStringLiteral("x");
        v.Aceptar();
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
        if (mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(mensaje));
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Listados de Composiciones"));
        }
        EXPECT_TRUE(QTest::qWaitFor([foco] { return foco->hasFocus(); }));
    };
    rechazo(nullptr, producto);
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(2);
    producto->setText(QStringLiteral("MESA01"));
    control<EditNumero>(v, "TXTCantidad")->setValor(1);
    control<QCheckBox>(v, "CHKGeneraOrden")->setChecked(true);
    auto *lista = control<ListaDeSeleccion>(v, "LSTDepositos");
    rechazo("Seleccione un solo depósito para generar la orden de producción", lista);
    for (int i = 0; i < lista->ListCount(); ++i)
        lista->setSelected(i, false);
    rechazo("No se ha seleccionado Ningún depósito", lista);
    // The updated last purchase needs the closing month's index.
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(0);
    control<QComboBox>(v, "COMValorizacion")->setCurrentIndex(6);
    auto *cierre = control<EditFecha>(v, "TXTHastaFecha");
    cierre->setValor(QDate(2026, 11, 30));
    rechazo(nullptr, cierre);
}

// A production sheet cancelled with Yes as soon as it runs keeps no listing and writes no
// order; the number chosen is left without one.
TEST_P(ImpresionComposicionesPrueba, UnaPlanillaCanceladaNoGrabaLaOrden)
{
    depositos();
    FRMListadosComposiciones v;
    v.show();
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(2);
    control<QLineEdit>(v, "TXTCampo2")->setText(QStringLiteral("SILLA1"));
    control<EditNumero>(v, "TXTCantidad")->setValor(4);
    control<QCheckBox>(v, "CHKGeneraOrden")->setChecked(true);
    control<ListaDeSeleccion>(v, "LSTDepositos")->setSelected(1, false);
    alMostrarse<FRMNumera>([](FRMNumera *n) {
        n->TXTNumeracion()->setText(QStringLiteral("78"));
        n->CMDAceptar()->click();
    });
    EXPECT_FALSE(ListadoDePrueba::CanceloAlEmpezar(
        v, [&v] { v.Aceptar(); }, dialogos, m_dir.filePath(QStringLiteral("cancelada")),
        Dialogos::Respuesta::Si));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD")), QStringList{"0"});
    // A numbering given up runs nothing at all.
    const QString archivo = m_dir.filePath(QStringLiteral("sin_numero"));
    ListadoDePrueba::RespondoSalida(archivo);
    alMostrarse<FRMNumera>([](FRMNumera *n) { n->CMDCancelar()->click(); });
    v.Aceptar();
    EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".txt")));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD")), QStringList{"0"});
}

// The product fields look compositions up: the one chosen goes into the field.
TEST_P(ImpresionComposicionesPrueba, LosProductosSeConsultanEntreLasComposiciones)
{
    ConsultaFalsa general(QStringLiteral("FRMConsulta"), [] { VentanasInterfaz::Registro(); });
    general.respondo(QStringLiteral("SILLA1"));
    FRMListadosComposiciones v;
    v.show();
    QTest::mousePress(control<QLineEdit>(v, "TXTCampo1"), Qt::RightButton);
    EXPECT_EQ(control<QLineEdit>(v, "TXTCampo1")->text(), QStringLiteral("SILLA1"));
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(1);
    QTest::mousePress(control<QLineEdit>(v, "TXTCampo2"), Qt::RightButton);
    EXPECT_EQ(control<QLineEdit>(v, "TXTCampo2")->text(), QStringLiteral("SILLA1"));
    EXPECT_EQ(general.pedidos(), (QStringList{"F/", "F/"}));
}

// The installation's production sheet starts without explosion; a user barred from approving
// finds the approval off and locked.
TEST_P(ImpresionComposicionesPrueba, LaInstalacionYElUsuarioCambianLasOpciones)
{
    DatosGenerales.NMOD = QStringLiteral("BROX");
    PerfilUsuario = QStringLiteral("ANA").leftJustified(8) + QString(24, u' ');
    QString barrado(100, u'N');
    barrado[3] = u'S';
    filaTablas(QStringLiteral("SI051ANA     PD"), barrado);
    FRMListadosComposiciones v;
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(2);
    EXPECT_FALSE(control<QCheckBox>(v, "CHKExplosion")->isChecked());
    control<QCheckBox>(v, "CHKGeneraOrden")->setChecked(true);
    EXPECT_FALSE(control<QCheckBox>(v, "CHKAprobar")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(v, "CHKAprobar")->isEnabled());
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(0);
    EXPECT_TRUE(control<QCheckBox>(v, "CHKExplosion")->isChecked());
}

// A production sheet with an order: the number asked, the sheet printed under it, then the
// order written with its components; the window is ready again.
TEST_P(ImpresionComposicionesPrueba, LaPlanillaConOrdenLaGrabaTrasImprimir)
{
    depositos();
    const QString archivo = m_dir.filePath(QStringLiteral("planilla"));
    FRMListadosComposiciones v;
    v.show();
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(2);
    control<QLineEdit>(v, "TXTCampo2")->setText(QStringLiteral("SILLA1"));
    control<EditNumero>(v, "TXTCantidad")->setValor(4);
    control<QCheckBox>(v, "CHKGeneraOrden")->setChecked(true);
    control<QCheckBox>(v, "CHKAprobar")->setChecked(true);
    control<ListaDeSeleccion>(v, "LSTDepositos")->setSelected(1, false);
    ListadoDePrueba::RespondoSalida(archivo);
    alMostrarse<FRMNumera>([](FRMNumera *n) {
        n->TXTNumeracion()->setText(QStringLiteral("77"));
        n->CMDAceptar()->click();
    });
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll());
    EXPECT_TRUE(t.contains(QStringLiteral("Planilla Producción: 00000077"))) << t.toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ' ' || ARTICULO || ' ' || DEPOSITO || ' ' || "
                                     "CASE WHEN FECAPROBADA IS NULL THEN '-' ELSE 'A' END FROM "
                                     "ORDPROD WHERE NUMERO = '00000077' ORDER BY ITEM")),
              (QStringList{"0000 SILLA1 01 A", "0001 CLAVO1 01 A", "0002 TABLA1 01 A"}));
    EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    // The product and quantity listed come back with a double click.
    control<ListaOpciones>(v, "OPTTipo")->setListIndex(1);
    QTest::mouseDClick(control<QLineEdit>(v, "TXTCampo2"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(v, "TXTCampo2")->text(), QStringLiteral("SILLA1"));
    QTest::mouseDClick(control<EditNumero>(v, "TXTCantidad"), Qt::LeftButton);
    EXPECT_EQ(control<EditNumero>(v, "TXTCantidad")->Valor(), 4);
}

TMOX_MOTORES_DE_PRUEBA(ImpresionComposicionesPrueba);

} // namespace
