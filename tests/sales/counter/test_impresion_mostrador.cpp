// The print of a counter voucher on each engine, taken from the text its pending row keeps: its
// copy rows and the ones it leaves out, its own fields beside the wholesale voucher's, by
// country, the forms with their carried totals, the reprints, the pre-printed number, an output
// that fails and the serial numbers that find no field.

#include "ConsultaGestion.h"
#include "EmpresaActual.h"
#include "ImpresionDePrueba.h"
#include "ImpresionFacturaConVentanas.h"
#include "ImpresionMostrador.h"
#include "LineasComprobante.h"
#include "Recordset.h"
#include "SesionGuardada.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <optional>
#include <variant>

namespace {

using namespace SesionFacturacion;
using namespace ImpresionDePrueba;

class ImpresionDeMostrador : public CamposDeFactura
{
protected:
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.HabilitarFE.clear();
        ImpresionDeFactura::TearDown();
    }

    // The counter sale of the invoice's two lines, written as its pending row keeps it and read
    // back.
    static DatosPosteo venta()
    {
        DatosPosteo d = factura();
        d.titulo = Titulo(Variante::Mostrador);
        d.comprobante.variante = d.reglas.variante = Variante::Mostrador;
        const std::optional<DatosPosteo> guardada = SesionDeTexto(SesionEnTexto(d));
        EXPECT_TRUE(guardada.has_value());
        return guardada.value_or(d);
    }
    // What the port received while the counter's entry printed.
    QByteArray imprimoVenta(DatosPosteo &d, ResultadoImpresion *resultado = nullptr)
    {
        ExtremoDelPuerto extremo(m_puerto);
        const ResultadoImpresion r = Mostrador::ImprimoComprobante(d, m_servicios);
        if (resultado)
            *resultado = r;
        return extremo.recibido();
    }
};

TEST_P(ImpresionDeMostrador, UnaVentaYSuRemitoLleganAlPuertoConLosCamposDelMostrador)
{
    // The item's number after its net; the order and the reference the counter has not.
    fila(QStringLiteral("SI6411I005"), campo(u'1', 37, QStringLiteral("A12"), 2));
    fila(QStringLiteral("SI6411C007"), campo(u'3', 27, QStringLiteral("A21"), 13));
    fila(QStringLiteral("SI6411C008"), campo(u'3', 41, QStringLiteral("A24"), 10));
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    copia(QStringLiteral("02"), Copia(QStringLiteral("REMITO"), false));
    DatosPosteo d = venta();
    d.comprobante.numeroPedido = QStringLiteral("000100000003");
    d.cabecera.referencia = QStringLiteral("REF-9");
    d.confirmacion.imprimeRemito = QStringLiteral("S");
    d.comprobante.numeroRemito = QStringLiteral("000100000007");
    ResultadoImpresion resultado;
    const QByteArray recibido = imprimoVenta(d, &resultado);

    const auto item = [](const char *codigo, const char *unidades, const char *neto,
                         const char *numero) {
        return renglon({{1, QLatin1String(codigo)},
                        {6, QStringLiteral("Articulo ") + QLatin1String(codigo)},
                        {19, QLatin1String(unidades)},
                        {26, QLatin1String(neto)},
                        {37, QLatin1String(numero)}},
                       38);
    };
    const QByteArray valorizada = trabajo({
        renglon({{1, QStringLiteral("Ferreteria Sur")}, {25, QStringLiteral("0001-00000001")}}, 37),
        renglon({{1, QStringLiteral("Cliente Uno")}, {25, QStringLiteral("Hoja 1 de 1.")}}, 37),
        renglon({{1, QStringLiteral("ORIGINAL")}, {25, QStringLiteral("A")}}, 25),
        {},
        item("A1", "  2,00", "    200,00", "01"),
        item("A2", "  1,00", "     50,00", "02"),
        renglon({{19, QStringLiteral("Total:")}, {26, QStringLiteral("    302,50")}}, 35),
        {},
        {},
    });
    // The delivery note shows its own number and letter, the quantities and no amount.
    const QByteArray remito = trabajo({
        renglon({{1, QStringLiteral("Ferreteria Sur")}, {25, QStringLiteral("0001-00000007")}}, 37),
        renglon({{1, QStringLiteral("Cliente Uno")}, {25, QStringLiteral("Hoja 1 de 1.")}}, 37),
        renglon({{1, QStringLiteral("REMITO")}, {25, QStringLiteral("R")}}, 25),
        {},
        item("A1", "  2,00", "", "01"),
        item("A2", "  1,00", "", "02"),
        renglon({{19, QStringLiteral("Total:")}}, 35),
        {},
        {},
    });
    EXPECT_EQ(recibido, valorizada + remito);

    EXPECT_TRUE(resultado.impreso);
    Recordset rst;
    ASSERT_TRUE(RutinasBaseDatos::AbroRecordsetGestion(
        rst, QStringLiteral("SELECT OPCION, COMPROBANTE FROM CONTROL WHERE CONTROL=?"),
        {resultado.control.toInt()}));
    ASSERT_FALSE(rst.Eof());
    EXPECT_EQ(rst.Texto(QStringLiteral("OPCION")).trimmed(),
              QStringLiteral("Facturacion Mostrador"));
    EXPECT_EQ(rst.Texto(QStringLiteral("COMPROBANTE")).trimmed(), QStringLiteral("000100000001"));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Impresión Correcta ?")});
}

TEST_P(ImpresionDeMostrador, LasCopiasSonLasDeSuClaveMenosLasQueLaVentaDejaFuera)
{
    struct Caso
    {
        const char *nombre;
        int copiasFactura, copiasRemito;
        bool contado, electronico;
        int originales, remitos, electronicas, controles;
    };
    const Caso casos[] = {
        {"a crédito", 1, 1, false, false, 1, 1, 0, 1},
        {"el cliente no pide facturas", 0, 1, false, false, 0, 1, 0, 1},
        {"el cliente pide dos remitos", 1, 2, false, false, 1, 2, 0, 1},
        {"de contado", 1, 1, true, false, 1, 0, 0, 1},
        // Under its own copies, with no delivery note; no control row while electronic
        // invoicing is off.
        {"electrónica", 1, 1, false, true, 0, 0, 1, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        ejecuto(QStringLiteral("DELETE FROM CONTROL"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT=%1, COPIASREM=%2")
                    .arg(caso.copiasFactura)
                    .arg(caso.copiasRemito));
        copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
        copia(QStringLiteral("02"), Copia(QStringLiteral("REMITO"), false));
        // A row marked at its position 71 is never printed.
        Copia omitida(QStringLiteral("OMITIDA"));
        omitida.mail = true;
        copia(QStringLiteral("03"), omitida);
        copia(QStringLiteral("01"), Copia(QStringLiteral("ELECTRONICA")), QStringLiteral("CE"));
        copia(QStringLiteral("02"), Copia(QStringLiteral("REMITO E"), false), QStringLiteral("CE"));
        DatosPosteo d = venta();
        d.condicion.saldoCero = caso.contado ? QStringLiteral("S") : QStringLiteral("N");
        d.comprobante.comprobanteElectronico = caso.electronico;
        ResultadoImpresion resultado;
        const QStringList lineas = renglones(imprimoVenta(d, &resultado));
        EXPECT_TRUE(resultado.impreso);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), caso.originales);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("REMITO")), caso.remitos);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("ELECTRONICA")), caso.electronicas);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("OMITIDA")), 0);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), caso.controles);
        dialogos.olvido();
    }
}

// Forms of 10 item lines, two kept for the carried lines: the first holds 9, the others the
// carried line and 8, so 25 lines take three. Each form says which it is of the forms printed,
// carries the sums of N10 and N15, ends in the per-form foot and, as no line of the format holds
// the company's name, closes with it.
TEST_P(ImpresionDeMostrador, VeinticincoItemsEnFormulariosDeDiezLlevanElTransporteYElPieDeCadaHoja)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411%'"));
    formato(u'1', QStringLiteral("C"), {campo(u'1', 1, QStringLiteral("A39"), 13)});
    formato(u'1', QStringLiteral("I"),
            {campo(u'1', 1, QStringLiteral("A02"), 12),
             campo(u'1', 14, QStringLiteral("N10"), 8, u'I'),
             campo(u'1', 23, QStringLiteral("N15"), 8, u'I')});
    formato(u'1', QStringLiteral("P"),
            {campo(u'1', 1, QStringLiteral("LS"), 8, u' ', QStringLiteral("Sigue...")),
             campo(u'2', 1, QStringLiteral("L"), 6, u' ', QStringLiteral("Total:")),
             campo(u'2', 14, QStringLiteral("N10"), 8, u'I')});
    Copia c(QStringLiteral("ORIGINAL"));
    c.cabecera = 0;
    c.porHoja = 10;
    c.pie = 1;
    copia(QStringLiteral("01"), c);
    DatosPosteo d = venta();
    d.lineas.Limpio();
    for (int i = 0; i < 25; ++i)
        FacturaDePrueba::Linea(d, i, QStringLiteral("A1"), 1, 10);
    totalizo(d);
    const QStringList lineas = renglones(imprimoVenta(d));

    const auto transporte = [](int items) {
        // N15 is the item in the other currency, at the voucher's rate of 4.
        return QString::fromLatin1(renglon(
            {{1, QStringLiteral("Transporte")},
             {14, QStringLiteral("%1,00").arg(items * 10).rightJustified(8)},
             {23, QString::number(items * 2.5, 'f', 2).replace(u'.', u',').rightJustified(8)}},
            30));
    };
    const auto esItem = [](const QString &l) {
        return l.startsWith(QStringLiteral("Articulo A1"));
    };
    const int porHoja[] = {9, 8, 8};
    int antes = 0;
    int n = 0;
    for (int hoja = 1; hoja <= 3; ++hoja) {
        SCOPED_TRACE(hoja);
        ASSERT_LT(n, lineas.size());
        EXPECT_EQ(lineas[n++].trimmed(), QStringLiteral("Hoja %1 de 3.").arg(hoja));
        if (hoja > 1)
            EXPECT_EQ(lineas[n++], transporte(antes));
        for (int i = 0; i < porHoja[hoja - 1]; ++i)
            EXPECT_TRUE(esItem(lineas.value(n++))) << n;
        antes += porHoja[hoja - 1];
        if (hoja < 3) {
            EXPECT_EQ(lineas[n++], transporte(antes));
            EXPECT_EQ(lineas[n++].trimmed(), QStringLiteral("Sigue..."));
            EXPECT_TRUE(lineas[n++].trimmed().isEmpty()); // the foot's second line, blank
        } else {
            // The last form's area filled up to its 10 lines, then the foot.
            for (int i = 1 + porHoja[2]; i < 10; ++i)
                EXPECT_TRUE(lineas.value(n++).trimmed().isEmpty()) << n;
            EXPECT_EQ(lineas[n++].trimmed(), QStringLiteral("Sigue..."));
            EXPECT_EQ(lineas[n++].simplified(), QStringLiteral("Total: 302,50"));
        }
        EXPECT_EQ(lineas.value(n++), QStringLiteral("Ferreteria Sur")) << "closing line";
    }
    EXPECT_EQ(antes, 25);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("Hoja ")), 3);
}

TEST_P(ImpresionDeMostrador, UnNoAImpresionCorrectaReimprimeTodoYElRemitoConservaSuNumero)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    fila(QStringLiteral("SI6411C007"), campo(u'4', 1, QStringLiteral("A47"), 12));
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    copia(QStringLiteral("02"), Copia(QStringLiteral("REMITO"), false));
    DatosPosteo d = venta();
    d.confirmacion.numeroComprobante.clear();
    d.confirmacion.imprimeRemito = QStringLiteral("S");
    m_numeros = {{QStringLiteral("0001"), QStringLiteral("00000009"), {}},
                 {QStringLiteral("0001"), QStringLiteral("00000002"), {}}};
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ResultadoImpresion resultado;
    const QStringList lineas = renglones(imprimoVenta(d, &resultado));

    // The delivery note's number asked once, at the first invoice copy; the form's number once
    // the printing is right.
    ASSERT_EQ(m_pedidos.size(), 2);
    EXPECT_EQ(m_pedidos[0].tipo, QStringLiteral("RE"));
    EXPECT_EQ(m_pedidos[1].tipo, QStringLiteral("FC"));
    EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), 2);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("0001-00000009")), 2);
    EXPECT_EQ(d.comprobante.numeroRemito, QStringLiteral("000100000009"));
    EXPECT_EQ(d.confirmacion.reimpresiones, 1);
    ASSERT_EQ(resultado.control.size(), 8);
    EXPECT_EQ(cuantas(lineas, resultado.control + QStringLiteral("/0")), 2);
    EXPECT_EQ(cuantas(lineas, resultado.control + QStringLiteral("/1")), 2);
    EXPECT_TRUE(resultado.impreso);
    EXPECT_EQ(resultado.numeroComprobante, QStringLiteral("000100000002"));
}

// The delivery note's number left empty at the first invoice copy: asked again when the user
// tries again, else nothing more prints and the voucher is not printed.
TEST_P(ImpresionDeMostrador, ElNumeroDelRemitoNoDadoSePideDeNuevoOLaVentaQuedaSinImprimir)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    copia(QStringLiteral("02"), Copia(QStringLiteral("REMITO"), false));
    for (const bool reintenta : {true, false}) {
        SCOPED_TRACE(reintenta);
        m_pedidos.clear();
        m_numeros = {
            {},
            {QStringLiteral("0001"), QStringLiteral("00000009"), {}},
            {QStringLiteral("0001"), reintenta ? QStringLiteral("00000002") : QString(), {}}};
        int preguntas = 0;
        m_servicios.reintento = [&](const QString &motivo) {
            ++preguntas;
            EXPECT_TRUE(motivo.contains(QStringLiteral("remito"))) << motivo.toStdString();
            return reintenta;
        };
        DatosPosteo d = venta();
        d.confirmacion.numeroComprobante.clear();
        d.confirmacion.imprimeRemito = QStringLiteral("S");
        ResultadoImpresion resultado;
        const QStringList lineas = renglones(imprimoVenta(d, &resultado));
        EXPECT_EQ(preguntas, 1);
        EXPECT_EQ(resultado.impreso, reintenta);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), reintenta ? 1 : 0);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("REMITO")), reintenta ? 1 : 0);
        EXPECT_EQ(m_pedidos.size(), reintenta ? 3 : 1);
        EXPECT_EQ(d.comprobante.numeroRemito,
                  reintenta ? QStringLiteral("000100000009") : QString());
        m_servicios.reintento = {};
        dialogos.olvido();
    }
}

TEST_P(ImpresionDeMostrador, ElNumeroPreimpresoSePideHastaUnoLibreOHastaQueSeDejaDeIntentar)
{
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    numeroPreimpresoConUnoUsado();
    const NumeroTomado usado{QStringLiteral("0001"), QStringLiteral("00000005"), {}};
    // A number once taken is used for the cases after it.
    const auto libre = [](const char *numero) {
        return NumeroTomado{QStringLiteral("0001"), QLatin1String(numero), {}};
    };
    struct Caso
    {
        const char *nombre;
        QList<NumeroTomado> respuestas;
        QList<bool> reintentos; // the answers to "try again" after an empty number
        bool impreso;
        const char *numero;
        int pedidos;
    };
    const Caso casos[] = {
        {"uno usado, luego uno libre", {usado, libre("00000006")}, {}, true, "000100000006", 2},
        {"vacío, se reintenta, libre", {{}, libre("00000007")}, {true}, true, "000100000007", 2},
        {"vacío, no se reintenta", {{}}, {false}, false, "", 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        m_pedidos.clear();
        m_numeros = caso.respuestas;
        QList<bool> reintentos = caso.reintentos;
        QStringList motivos;
        m_servicios.reintento = [&](const QString &motivo) {
            motivos << motivo;
            return !reintentos.isEmpty() && reintentos.takeFirst();
        };
        DatosPosteo d = venta();
        d.confirmacion.numeroComprobante.clear();
        ResultadoImpresion resultado;
        imprimoVenta(d, &resultado);
        EXPECT_EQ(resultado.impreso, caso.impreso);
        EXPECT_EQ(d.confirmacion.numeroComprobante, QLatin1String(caso.numero));
        EXPECT_EQ(m_pedidos.size(), caso.pedidos);
        EXPECT_EQ(motivos.size(), caso.reintentos.size());
        // The control row takes the number typed; a voucher left without one keeps its row
        // with none, the trace of the form printed.
        Recordset rst;
        ASSERT_TRUE(RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT COMPROBANTE FROM CONTROL WHERE CONTROL=?"),
            {resultado.control.toInt()}));
        ASSERT_FALSE(rst.Eof());
        EXPECT_EQ(rst.Texto(QStringLiteral("COMPROBANTE")).trimmed(), QLatin1String(caso.numero));
        m_servicios.reintento = {};
        dialogos.olvido();
    }
}

// An output that does not open is told, with the choice to try again: a second try on a mended
// row prints; giving up leaves the voucher not printed, with no number and no control row.
TEST_P(ImpresionDeMostrador, UnaSalidaQueNoAbreSeReintentaOLaVentaQuedaSinImprimir)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    for (const bool reintenta : {true, false}) {
        SCOPED_TRACE(reintenta);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        ejecuto(QStringLiteral("DELETE FROM CONTROL"));
        Copia original(QStringLiteral("ORIGINAL"));
        original.impresora = QStringLiteral("07"); // not defined
        copia(QStringLiteral("01"), original);
        int preguntas = 0;
        m_servicios.reintento = [&](const QString &motivo) {
            ++preguntas;
            EXPECT_TRUE(motivo.contains(QStringLiteral("no se pudo abrir")))
                << motivo.toStdString();
            if (reintenta) {
                ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
                copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
            }
            return reintenta;
        };
        m_pedidos.clear();
        m_numeros = {{QStringLiteral("0001"), QStringLiteral("00000006"), {}}};
        DatosPosteo d = venta();
        d.confirmacion.numeroComprobante.clear();
        ResultadoImpresion resultado;
        const QStringList lineas = renglones(imprimoVenta(d, &resultado));
        EXPECT_EQ(preguntas, 1);
        EXPECT_EQ(resultado.impreso, reintenta);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), reintenta ? 1 : 0);
        EXPECT_EQ(m_pedidos.size(), reintenta ? 1 : 0);
        EXPECT_EQ(resultado.numeroComprobante.isEmpty(), !reintenta);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), reintenta ? 1 : 0);
        m_servicios.reintento = {};
        dialogos.olvido();
    }
}

// The box of the windows: "Reintentar" tries again, "Cancelar" gives up.
TEST_P(ImpresionDeMostrador, ElAvisoDeUnaImpresionDetenidaOfreceReintentar)
{
    const ServiciosImpresion servicios = ServiciosImpresionConVentanas();
    for (const auto &[respuesta, reintenta] : {std::pair{Dialogos::Respuesta::Reintentar, true},
                                               std::pair{Dialogos::Respuesta::Cancelar, false}}) {
        dialogos.olvido();
        dialogos.respondo(respuesta);
        EXPECT_EQ(servicios.reintento(QStringLiteral("No se ingresó el número.")), reintenta);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
            QStringLiteral("No se ingresó el número.")));
        EXPECT_EQ(dialogos.mostrados().first().botones, Dialogos::Botones::ReintentarCancelar);
    }
}

// 45 serial numbers: ten fields of four, each after a blank, then the lot's field untouched;
// the five left out are told before anything prints.
TEST_P(ImpresionDeMostrador, LasSeriesQueNoEntranSeDicenAntesDeImprimirYNoPasanDelCampo28)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'"));
    fila(QStringLiteral("SI6411I005"), campo(u'2', 1, QStringLiteral("A28"), 64));
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    DatosPosteo d = venta();
    const auto serie = [](int i) {
        return QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).leftJustified(15);
    };
    FilaItem &f = d.lineas.FilasItems[0];
    for (int i = 1; i <= 45; ++i)
        f.Series += serie(i);
    f.Unidades = f.Bultos = 45;
    const QStringList lineas = renglones(imprimoVenta(d));

    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("Artículo A1: 5")))
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(dialogos.textos()[1], QStringLiteral("Impresión Correcta ?"));
    EXPECT_EQ(cuantas(lineas, serie(37).trimmed()), 1);
    EXPECT_EQ(cuantas(lineas, serie(41).trimmed()), 0);

    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso enCurso;
    enCurso.valorizada = true;
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    ASSERT_TRUE(articulo.Leer(QStringLiteral("A1")));
    QStringList t;
    QList<double> n;
    LlenoItem(c, enCurso, 0, 1, articulo, t, n);
    for (int campo = 19; campo <= 28; ++campo) {
        SCOPED_TRACE(campo);
        const int primera = (campo - 19) * 4 + 1;
        EXPECT_EQ(t[campo], u' ' + serie(primera) + u' ' + serie(primera + 1) + u' ' +
                                serie(primera + 2) + u' ' + serie(primera + 3));
    }
    EXPECT_TRUE(t[29].isEmpty());
    EXPECT_EQ(SeriesSinLugar(c, 0, articulo), 5);
}

// The PDF of an invoice copy: the format's background picture under the page, and a name made of
// customer, number and code that keeps to the PDF folder whatever the customer's code holds.
TEST_P(ImpresionDeMostrador, ElPdfLlevaElFondoDelFormatoYSuNombreNoSaleDeLaCarpeta)
{
    // A blue picture of 4 x 2 inches at 96 dots per inch, 1 inch from the left and 4 from the
    // top, below the voucher's lines.
    QImage fondo(384, 192, QImage::Format_RGB32);
    fondo.fill(Qt::blue);
    ASSERT_TRUE(fondo.save(DirectorioEmpresaActual + QStringLiteral("fondo.png")));
    fila(QStringLiteral("SI6411B000"), QStringLiteral(" fondo.png").leftJustified(90) +
                                           QStringLiteral(" 1440") + QStringLiteral(" 5760"));
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Mostrador"));
    Copia original(QStringLiteral("ORIGINAL"));
    original.impresora = QStringLiteral("02");
    copia(QStringLiteral("01"), original);
    DatosPosteo d = venta();
    d.cliente.cuenta = QStringLiteral("00/../01");
    EXPECT_TRUE(Mostrador::ImprimoComprobante(d, m_servicios).impreso);

    const QString nombre = QStringLiteral("CC00_.._01-000100000001-FA.pdf");
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{nombre});
    const QString pdf = carpeta + nombre;
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = TextoDePdf(pdf);
    for (const char *parte : {"Ferreteria Sur", "0001-00000001", "Articulo A1", "302,50"})
        EXPECT_TRUE(texto.contains(QLatin1String(parte))) << parte;

    // The page at 72 dots per inch: blue at the picture's middle (3 x 5 inches), white where no
    // line and no picture reach.
    const QString png = m_dir.filePath(QStringLiteral("pagina"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                 QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, png}),
              0);
    const QImage pagina(png + QStringLiteral(".png"));
    ASSERT_FALSE(pagina.isNull());
    const QColor medio = pagina.pixelColor(216, 360);
    EXPECT_GT(medio.blue(), 200);
    EXPECT_LT(medio.red(), 60);
    EXPECT_LT(medio.green(), 60);
    EXPECT_EQ(pagina.pixelColor(216, 600), QColor(Qt::white));
}

// The dispatch of a line: its fields for an article kept by dispatch, the lot for one kept by
// lot, nothing on a price-difference note or a line that moves no goods.
TEST_P(ImpresionDeMostrador, ElDespachoSoloSeImprimeParaArticulosConDespachoQueMuevenMercaderia)
{
    ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,EMBARQUE,ANIODESP) "
                           "VALUES ('A1','D-1','L-7','E-3','2025')"));
    struct Caso
    {
        const char *nombre;
        const char *despacho, *partida, *diferenciaPrecio;
        double unidades;
        const char *a13, *a34, *a29, *a44;
    };
    const Caso casos[] = {
        {"por despacho", "S", "N", "N", 2, "D-1", "E-3", "", "2025"},
        {"por partida", "N", "S", "N", 2, "", "", "L-7", "2025"},
        {"ambos", "S", "S", "N", 2, "D-1", "E-3", "L-7", "2025"},
        {"nota de diferencia de precio", "S", "S", "S", 2, "", "", "", ""},
        {"sin mercadería", "S", "S", "N", 0, "", "", "", ""},
        {"ni despacho ni partida", "N", "N", "N", 2, "", "", "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO='%1', PARTIDA='%2' WHERE NUMERO='A1'")
                    .arg(QLatin1String(caso.despacho), QLatin1String(caso.partida)));
        DatosPosteo d = venta();
        d.comprobante.codigo.diferenciaPrecio = QLatin1String(caso.diferenciaPrecio);
        FilaItem &f = d.lineas.FilasItems[0];
        f.Despacho = QStringLiteral("D-1");
        f.Partida = QStringLiteral("L-7");
        f.Unidades = caso.unidades;
        ContextoImpresion c;
        preparo(c, d);
        CopiaEnCurso enCurso = copiaDe(true);
        QStringList t;
        QList<double> n;
        item(c, enCurso, 0, t, n);
        EXPECT_EQ(t[13], QLatin1String(caso.a13));
        EXPECT_EQ(t[34], QLatin1String(caso.a34));
        EXPECT_EQ(t[29], QLatin1String(caso.a29));
        EXPECT_EQ(t[44], QLatin1String(caso.a44));
    }
}

TMOX_MOTORES_DE_PRUEBA(ImpresionDeMostrador);

// Each print field of the counter voucher where it differs from the wholesale voucher's, or by
// the country, as the copy of its case fills it.
class CamposDeMostrador : public ImpresionDeMostrador
{
protected:
    enum class Seccion { Cabecera, Item, Pie };
    struct Caso
    {
        const char *nombre;
        const char *pais;
        std::function<void(DatosPosteo &, ContextoImpresion &)> prepara;
        Seccion seccion;
        bool valorizada;
        int fila; // the item filled, or the last one gathered before the foot
        int campo;
        std::variant<QString, double> valor;
    };

    // The field of the case, the items before it gathered into the copy's sums.
    std::variant<QString, double> lleno(const Caso &caso)
    {
        DatosGenerales.PAIS = QLatin1String(caso.pais);
        DatosPosteo d = venta();
        ContextoImpresion c;
        preparo(c, d);
        if (caso.prepara)
            caso.prepara(d, c);
        CopiaEnCurso copia = copiaDe(caso.valorizada);
        QStringList t;
        QList<double> n;
        switch (caso.seccion) {
        case Seccion::Cabecera:
            LlenoCabecera(c, copia, t, n);
            return t.value(caso.campo);
        case Seccion::Item:
            item(c, copia, caso.fila, t, n);
            return caso.valor.index() == 0 ? std::variant<QString, double>(t.value(caso.campo))
                                           : n.value(caso.campo);
        case Seccion::Pie:
            for (int fila = 0; fila <= caso.fila; ++fila)
                item(c, copia, fila, t, n);
            LlenoPie(c, copia, t, n);
            return caso.valor.index() == 0 ? std::variant<QString, double>(t.value(caso.campo))
                                           : n.value(caso.campo);
        }
        return {};
    }
};

TEST_P(CamposDeMostrador, CadaCampoComoLoLlenaElMostradorEnSuPais)
{
    // The second line under the article's rate 2, as Paraguay's per-rate fields split it.
    const auto tasaDos = [](DatosPosteo &d, ContextoImpresion &) {
        d.lineas.FilasItems[1].Tasa = 2;
    };
    // Line 2 of the voucher's taxes 5.00, 4 3.00, its item discounts 12.00.
    const auto lineas = [](DatosPosteo &d, ContextoImpresion &) {
        d.totales.TotalLinea[2] = 5;
        d.totales.TotalLinea[4] = 3;
        d.totales.TotalDescArt = 12;
        d.lineas.FilasItems[1].Tasa = 2;
    };
    // The first line 60.00 exempt and 140.00 taxed.
    const auto exentoYGravado = [](DatosPosteo &d, ContextoImpresion &) {
        d.lineas.FilasItems[0].NoGravT1 = 60;
        d.lineas.FilasItems[0].GravT1 = 140;
    };
    // A foreign voucher printed in pesos at 4, and a local one printed in the foreign currency.
    const auto monedas = [](const char *origen, const char *impresion) {
        return [=](DatosPosteo &d, ContextoImpresion &) {
            d.cabecera.monedaOrigen = QLatin1String(origen);
            d.cabecera.monedaImpresion = QLatin1String(impresion);
        };
    };
    const auto extranjeraEnPesos = monedas("E", "L");
    const auto localEnExtranjera = monedas("L", "E");
    const Caso casos[] = {
        // The counter's own: two-digit line numbers, no order or reference, no installation's
        // field but the guide number, the lot's field free of serial numbers.
        {"número de línea", "", {}, Seccion::Item, true, 1, 12, QStringLiteral("02")},
        {"sin pedido", "",
         [](DatosPosteo &d, ContextoImpresion &) {
             d.comprobante.numeroPedido = QStringLiteral("000100000003");
         },
         Seccion::Cabecera, true, 0, 21, QString()},
        {"sin referencia", "",
         [](DatosPosteo &d, ContextoImpresion &) { d.cabecera.referencia = QStringLiteral("R9"); },
         Seccion::Cabecera, true, 0, 24, QString()},
        {"código entero con DIDD", "",
         [](DatosPosteo &, ContextoImpresion &c) {
             DatosGenerales.NMOD = QStringLiteral("DIDD");
             c.longitudCodigo = 6;
         },
         Seccion::Item, true, 0, 1, QStringLiteral("A1")},
        {"guía de SARP", "",
         [](DatosPosteo &d, ContextoImpresion &) {
             DatosGenerales.NMOD = QStringLiteral("SARP");
             d.lineas.DatosItems(0, kDatoNumeroGuia) = QStringLiteral("G-77");
         },
         Seccion::Item, true, 0, 44, QStringLiteral("G-77")},
        {"leyenda", "",
         [](DatosPosteo &d, ContextoImpresion &) {
             d.cabecera.lugarEntrega = QStringLiteral("Retira en mostrador");
         },
         Seccion::Cabecera, true, 0, 29, QStringLiteral("Retira en mostrador")},
        // Paraguay: the taxed part by the article's rate, the exempt one, and the foot's
        // totals of them; line 2 shows the item discounts.
        {"Paraguay tasa 1", "P", tasaDos, Seccion::Item, true, 0, 18, 200.0},
        {"Paraguay tasa 1, otra moneda", "P", tasaDos, Seccion::Item, true, 0, 19, 50.0},
        {"Paraguay tasa 1 no va a tasa 2", "P", tasaDos, Seccion::Item, true, 0, 20, 0.0},
        {"Paraguay tasa 2", "P", tasaDos, Seccion::Item, true, 1, 20, 50.0},
        {"Paraguay gravado total", "P", tasaDos, Seccion::Item, true, 1, 22, 50.0},
        {"Paraguay exento y gravado", "P", exentoYGravado, Seccion::Item, true, 0, 16, 60.0},
        {"Paraguay gravado sin exento", "P", exentoYGravado, Seccion::Item, true, 0, 18, 140.0},
        {"Paraguay solo exento", "P",
         [](DatosPosteo &d, ContextoImpresion &) {
             d.lineas.FilasItems[0].NoGravT1 = 200;
             d.lineas.FilasItems[0].GravT1 = 0;
         },
         Seccion::Item, true, 0, 16, 200.0},
        {"Paraguay pie tasa 1", "P", tasaDos, Seccion::Pie, true, 1, 3, 200.0},
        {"Paraguay pie tasa 2", "P", tasaDos, Seccion::Pie, true, 1, 8, 50.0},
        {"Paraguay pie exento", "P", tasaDos, Seccion::Pie, true, 1, 2, 0.0},
        {"Paraguay pie neto", "P", tasaDos, Seccion::Pie, true, 1, 5, 250.0},
        {"Paraguay línea 2 es el descuento", "P", lineas, Seccion::Pie, true, 1, 7, 12.0},
        // Uruguay: N9 is N5 + N7 and N21 its twin in the other currency.
        {"Uruguay N9", "U", lineas, Seccion::Pie, true, 1, 9, 255.0},
        {"Uruguay N21", "U", lineas, Seccion::Pie, true, 1, 21, 63.75},
        // Brazil: the tax id by its document's layout, the gross-income number in its own, no
        // customer code at the foot (the freight the wholesale voucher puts there neither), no
        // commission.
        {"Brasil CNPJ", "Z",
         [](DatosPosteo &d, ContextoImpresion &) {
             d.cliente.cuit = QStringLiteral("12345678000195");
         },
         Seccion::Cabecera, true, 0, 7, QStringLiteral("12.345.678/0001-95")},
        {"Brasil CPF", "Z",
         [this](DatosPosteo &d, ContextoImpresion &c) {
             fila(QStringLiteral("SI21102"),
                  codificada({{1, QStringLiteral("CPF")}, {21, QStringLiteral("P")}}));
             ejecuto(QStringLiteral("UPDATE CLIENTES SET CODIGOCUIT='02'"));
             c.cliente.Leer(d.cabecera.cliente);
             d.cliente.cuit = QStringLiteral("12345678909");
         },
         Seccion::Cabecera, true, 0, 7, QStringLiteral("123.456.789-09")},
        {"Brasil ingresos brutos", "Z",
         [](DatosPosteo &d, ContextoImpresion &) {
             d.cliente.ingresosBrutos = QStringLiteral("123456789");
         },
         Seccion::Cabecera, true, 0, 8, QStringLiteral("123.456.789")},
        {"Brasil pie sin cliente", "Z",
         [](DatosPosteo &, ContextoImpresion &c) { c.flete = QStringLiteral("EMITENTE"); },
         Seccion::Pie, true, 1, 29, QString()},
        {"Brasil pie sin comisión", "Z",
         [](DatosPosteo &d, ContextoImpresion &) { d.cabecera.comision = 7; }, Seccion::Pie, true,
         1, 61, 0.0},
        {"Argentina pie con cliente", "", {}, Seccion::Pie, true, 1, 29, QStringLiteral("0000001")},
        // A delivery note prints no amount, but Chile's unit prices.
        {"Chile remito precio", "C", {}, Seccion::Item, false, 0, 6, 100.0},
        {"Chile remito neto unitario", "C", {}, Seccion::Item, false, 0, 7, 100.0},
        {"Chile remito precio otra moneda", "C", {}, Seccion::Item, false, 0, 11, 25.0},
        {"Chile remito neto otra moneda", "C", {}, Seccion::Item, false, 0, 12, 25.0},
        {"Chile remito importe", "C", {}, Seccion::Item, false, 0, 10, 0.0},
        {"Chile remito total", "C", {}, Seccion::Item, false, 0, 8, 0.0},
        {"Argentina remito precio", "", {}, Seccion::Item, false, 0, 6, 0.0},
        // The currencies.
        {"extranjera en pesos, importe", "", extranjeraEnPesos, Seccion::Item, true, 0, 10, 800.0},
        {"extranjera en pesos, otra moneda", "", extranjeraEnPesos, Seccion::Item, true, 0, 15,
         200.0},
        {"extranjera en pesos, total", "", extranjeraEnPesos, Seccion::Pie, true, 1, 10, 1210.0},
        {"local en extranjera, importe", "", localEnExtranjera, Seccion::Item, true, 0, 10, 50.0},
        {"local en extranjera, total otra moneda", "", localEnExtranjera, Seccion::Pie, true, 1, 22,
         302.5},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::variant<QString, double> valor = lleno(caso);
        if (caso.valor.index() == 0)
            EXPECT_EQ(std::get<QString>(valor), std::get<QString>(caso.valor));
        else
            EXPECT_DOUBLE_EQ(std::get<double>(valor), std::get<double>(caso.valor));
        DatosGenerales.NMOD.clear();
    }
}

TMOX_MOTORES_DE_PRUEBA(CamposDeMostrador);

} // namespace
