// A wholesale voucher on the fiscal printer: the texts and numbers of the opening and of each
// item as the driver is handed them, the rows it leaves out, a refusal in the middle, the closing
// with the voucher's totals, and the delivery note of installation "HOLV" printed before the
// invoice.

#include "FiscalDePrueba.h"
#include "ImpresionFiscalFactura.h"
#include "TextoComentario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace SesionFacturacion;

class ImpresionFiscal : public FiscalDePrueba
{
protected:
    void TearDown() override
    {
        DatosGenerales.NMOD.clear();
        FiscalDePrueba::TearDown();
    }
    BuffersFiscales buffers;
    ImpresoraGrabadora impresora;
};

TEST_P(ImpresionFiscal, LaAperturaLlevaElClienteYCadaItemSusTextosYNumeros)
{
    DatosPosteo d = Factura();
    // What a delivery note printed just before left in the number slot.
    buffers.DatosFiscales[5] = QStringLiteral("000100000031");
    ASSERT_TRUE(ImpresionNoConcomitante(d, buffers, impresora.driver()));
    ASSERT_EQ(impresora.operaciones(), QStringLiteral("OI"));
    EXPECT_EQ(buffers.DocumentoFiscalAbierto, DocumentoFiscal::Comprobante);

    const ImpresoraGrabadora::Llamada &o = impresora.llamadas[0];
    const std::pair<int, const char *> cabecera[] = {{0, "Firma de Prueba SA"},
                                                     {1, "0000001"},
                                                     {2, "Cliente Uno"},
                                                     {3, "Calle 1"},
                                                     {4, "1824"},
                                                     {5, "Lanus"},
                                                     {6, "Buenos Aires"},
                                                     {7, "30-22222222-2"},
                                                     {8, "901-1"},
                                                     {9, "Resp. Inscripto"},
                                                     {16, "Cuenta Corriente"},
                                                     {17, "10/03/26"},
                                                     {18, "09/04/26"},
                                                     {19, "Caja 2"},
                                                     {20, "Deposito Norte"},
                                                     {21, "0001-00000007"},
                                                     {22, "0002-00000003"},
                                                     {24, ""},
                                                     {25, "001"},
                                                     {26, "Perez Juan"},
                                                     {27, "Pesos"},
                                                     {28, "A"},
                                                     {29, "Muelle 4"},
                                                     {34, "Expreso Sur"},
                                                     {35, "Ruta 3 km 40"},
                                                     {36, "30-11111111-1"},
                                                     {38, "0001-00000002"},
                                                     {40, "10"},
                                                     {42, "26"},
                                                     {44, "Ana Paz"},
                                                     {45, "4444-5555"}};
    for (const auto &[slot, texto] : cabecera)
        EXPECT_EQ(o.textos[slot], QString::fromUtf8(texto)) << "header text " << slot;
    EXPECT_EQ(o.datos[1], QStringLiteral("A"));
    EXPECT_EQ(o.datos[2], QStringLiteral("01"));
    EXPECT_EQ(o.datos[3], QStringLiteral("80"));
    EXPECT_EQ(o.datos[4], QStringLiteral("FC"));
    EXPECT_TRUE(o.datos[5].isEmpty()) << "the note's number is not the voucher's";

    const ImpresoraGrabadora::Llamada &i = impresora.llamadas[1];
    const std::pair<int, const char *> textos[] = {
        {12, "001"},   {1, "A1"},     {30, "779001"},  {31, "Fabrica Uno"}, {2, "Articulo A1"},
        {3, "Unidad"}, {10, "Pesos"}, {11, "Dolares"}, {5, "Argentina"},    {4, "Marca Uno"},
        {0, ""},       {13, ""},      {19, ""}};
    for (const auto &[slot, texto] : textos)
        EXPECT_EQ(i.textos[slot], QString::fromUtf8(texto)) << "item text " << slot;
    // 2 x 100.00 with VAT 21 %, a local voucher at rate 4.
    const std::pair<int, double> numeros[] = {{1, 2},   {2, 2},   {3, 12},   {4, 21},  {5, 0},
                                              {6, 100}, {7, 100}, {10, 200}, {11, 25}, {12, 25},
                                              {15, 50}, {8, 200}, {9, 0},    {13, 50}, {14, 0},
                                              {21, 42}, {22, 0},  {23, 200}, {24, 0},  {25, 0}};
    for (const auto &[slot, valor] : numeros)
        EXPECT_DOUBLE_EQ(i.items[slot], valor) << "item number " << slot;
}

TEST_P(ImpresionFiscal, SoloVanLosItemsConUnidadesDeArticulosQueExisten)
{
    DatosPosteo d = Factura();
    FacturaDePrueba::Linea(d, 1, QStringLiteral("A1"), 0, 100);
    FacturaDePrueba::Linea(d, 2, QStringLiteral("BORRADO"), 1, 100);
    FacturaDePrueba::Linea(d, 4, QStringLiteral("A1"), 3, 10);
    d.lineas.MatrizItems(4, kItemNumero) = QStringLiteral("005");
    ASSERT_TRUE(ImpresionNoConcomitante(d, buffers, impresora.driver()));
    ASSERT_EQ(impresora.operaciones(), QStringLiteral("OII"));
    EXPECT_EQ(impresora.llamadas[1].textos[12], QStringLiteral("001"));
    EXPECT_EQ(impresora.llamadas[2].textos[12], QStringLiteral("005"));
    EXPECT_DOUBLE_EQ(impresora.llamadas[2].items[2], 3);
}

// A net unit price of 10.00 by the currency it was entered in and the one it prints in, at
// rate 4 (and at rate 0, which gives no amount in the other currency).
TEST_P(ImpresionFiscal, LosPreciosVanEnLaMonedaDeImpresionYEnLaOtra)
{
    struct Caso
    {
        const char *impresion;
        const char *origen;
        double cotizacion;
        double impreso; // slot 7
        double otro;    // slot 12
    };
    const Caso casos[] = {{"L", "L", 4, 10, 2.5}, {"L", "E", 4, 40, 10}, {"E", "E", 4, 10, 40},
                          {"E", "L", 4, 2.5, 10}, {"L", "L", 0, 10, 0},  {"E", "L", 0, 0, 10}};
    for (const Caso &c : casos) {
        impresora.llamadas.clear();
        DatosPosteo d = Factura();
        FacturaDePrueba::Linea(d, 0, QStringLiteral("A1"), 2, 10.004);
        d.lineas.MatrizItems(0, kItemPresentacion) = QStringLiteral("UN");
        d.cabecera.monedaImpresion = QLatin1String(c.impresion);
        d.cabecera.monedaOrigen = QLatin1String(c.origen);
        d.cabecera.cotizacion = c.cotizacion;
        ASSERT_TRUE(ImpresionNoConcomitante(d, buffers, impresora.driver()));
        const QList<double> &n = impresora.llamadas.at(1).items;
        const std::string caso =
            std::string(c.impresion) + c.origen + " at " + std::to_string(c.cotizacion);
        EXPECT_DOUBLE_EQ(n[7], c.impreso) << caso << ": the price rounded to its decimals";
        EXPECT_DOUBLE_EQ(n[12], c.otro) << caso;
        EXPECT_TRUE(std::isfinite(n[11]) && std::isfinite(n[15])) << caso;
        EXPECT_DOUBLE_EQ(n[13], n[11] * 2) << caso;
        EXPECT_EQ(impresora.llamadas[1].textos[10], QLatin1String(c.impresion) == QLatin1String("L")
                                                        ? QStringLiteral("Pesos")
                                                        : QStringLiteral("Dolares"))
            << caso;
    }
}

TEST_P(ImpresionFiscal, ElDespachoLaPartidaYLasSeriesVanSalvoEnUnaDiferenciaDePrecio)
{
    for (const char *diferencia : {"N", "S"}) {
        impresora.llamadas.clear();
        DatosPosteo d = Factura();
        LineaConDespacho(d, 0);
        d.comprobante.codigo.diferenciaPrecio = QLatin1String(diferencia);
        ASSERT_TRUE(ImpresionNoConcomitante(d, buffers, impresora.driver()));
        ASSERT_EQ(impresora.llamadas.size(), 2);
        const ImpresoraGrabadora::Llamada &i = impresora.llamadas[1];
        const bool mercaderia = QLatin1String(diferencia) == QLatin1String("N");
        const std::pair<int, const char *> textos[] = {
            {13, "D0001"}, {14, "073"},        {34, "EMB-9"}, {15, "China"},
            {29, "L07"},   {36, "31/05/2027"}, {44, "2025"},  {19, "A1 B22 "}};
        for (const auto &[slot, texto] : textos)
            EXPECT_EQ(i.textos[slot], mercaderia ? QString::fromUtf8(texto) : QString())
                << "price difference " << diferencia << ", text " << slot;
        // VAT code 02: 21 % less 10.5 %, and its third rate.
        EXPECT_DOUBLE_EQ(i.items[4], 10.5);
        EXPECT_DOUBLE_EQ(i.items[22], 0.05);
    }
}

TEST_P(ImpresionFiscal, UnRechazoDejaElComprobanteAbiertoParaAnularlo)
{
    struct Caso
    {
        const char *nombre;
        int rechazada;
        const char *operaciones;
        DocumentoFiscal abierto;
    };
    const Caso casos[] = {{"the opening", 0, "O", DocumentoFiscal::Ninguno},
                          {"the third item", 3, "OIII", DocumentoFiscal::Comprobante}};
    for (const Caso &c : casos) {
        DatosPosteo d = Factura();
        FacturaDePrueba::Linea(d, 1, QStringLiteral("A1"), 1, 10);
        FacturaDePrueba::Linea(d, 2, QStringLiteral("A1"), 1, 20);
        FacturaDePrueba::Linea(d, 3, QStringLiteral("A1"), 1, 30);
        BuffersFiscales b;
        ImpresoraGrabadora p;
        p.rechazada = c.rechazada;
        EXPECT_FALSE(ImpresionNoConcomitante(d, b, p.driver())) << c.nombre;
        EXPECT_EQ(p.operaciones(), QLatin1String(c.operaciones)) << c.nombre;
        EXPECT_EQ(b.DocumentoFiscalAbierto, c.abierto) << c.nombre;
    }
}

TEST_P(ImpresionFiscal, ElRemitoLlevaSoloLosItemsMarcadosYTomaSuNumero)
{
    DatosGenerales.NMOD = QStringLiteral("HOLV");
    DatosPosteo d = Factura();
    FacturaDePrueba::Linea(d, 1, QStringLiteral("A1"), 0, 10).TextoItem1 = QStringLiteral("Si");
    FacturaDePrueba::Linea(d, 2, QStringLiteral("BORRADO"), 1, 10).TextoItem1 =
        QStringLiteral("Si");
    LineaConDespacho(d, 3);
    d.lineas.FilasItems[3].TextoItem1 = QStringLiteral("Si");
    impresora.numero = QStringLiteral("000100000031");
    QString numeroRemito = QStringLiteral("viejo");
    ASSERT_TRUE(HolvinImpresionRemito(d, buffers, impresora.driver(), numeroRemito));
    EXPECT_EQ(impresora.operaciones(), QStringLiteral("OIA"));
    EXPECT_EQ(numeroRemito, QStringLiteral("000100000031"));
    EXPECT_EQ(buffers.DocumentoFiscalAbierto, DocumentoFiscal::Ninguno);

    const ImpresoraGrabadora::Llamada &o = impresora.llamadas[0];
    EXPECT_EQ(o.datos[4], QStringLiteral("RE"));
    EXPECT_EQ(o.textos[28], QStringLiteral("X")) << "the letter of delivery notes";
    EXPECT_TRUE(o.textos[22].isEmpty() && o.textos[38].isEmpty());
    EXPECT_EQ(o.textos[21], QStringLiteral("0001-00000007"));
    const ImpresoraGrabadora::Llamada &i = impresora.llamadas[1];
    EXPECT_EQ(i.textos[1], QStringLiteral("A2"));
    EXPECT_EQ(i.textos[19], QStringLiteral("A1 B22 "));
    const ImpresoraGrabadora::Llamada &p = impresora.llamadas[2];
    const std::pair<int, const char *> pie[] = {{0, "Firma de Prueba SA"},
                                                {1, "Cuenta Corriente"},
                                                {2, "10/03/26"},
                                                {3, "09/04/26"},
                                                {4, "Caja 2"},
                                                {5, "Deposito Norte"},
                                                {6, "Pesos"},
                                                {7, "Dolares"},
                                                {8, "Expreso Sur"},
                                                {16, "Muelle 4"},
                                                {23, "Ruta 3 km 40"},
                                                {24, "30-11111111-1"},
                                                {12, ""}};
    for (const auto &[slot, texto] : pie)
        EXPECT_EQ(p.textos[slot], QString::fromUtf8(texto)) << "foot text " << slot;
}

TEST_P(ImpresionFiscal, SinItemsMarcadosNoHayRemitoYUnCierreRechazadoLoDejaAbierto)
{
    DatosGenerales.NMOD = QStringLiteral("HOLV");
    DatosPosteo d = Factura();
    QString numeroRemito;
    EXPECT_TRUE(HolvinImpresionRemito(d, buffers, impresora.driver(), numeroRemito));
    EXPECT_TRUE(impresora.llamadas.isEmpty());

    d.lineas.FilasItems[0].TextoItem1 = QStringLiteral("Si");
    impresora.rechazada = 2;
    numeroRemito = QStringLiteral("viejo");
    EXPECT_FALSE(HolvinImpresionRemito(d, buffers, impresora.driver(), numeroRemito));
    EXPECT_EQ(impresora.operaciones(), QStringLiteral("OIA"));
    EXPECT_TRUE(numeroRemito.isEmpty());
    EXPECT_EQ(buffers.DocumentoFiscalAbierto, DocumentoFiscal::Remito);
}

// The closing carries the totals in the print currency and, 12 slots on, in the other one (the
// subtotal and the taxed bases with the rates over them as the printed foot has them, and what
// was collected), the total in words, the comment lines only on a slip printer, and takes the
// printer's number.
TEST_P(ImpresionFiscal, ElCierreLlevaLosTotalesEnAmbasMonedasYTomaElNumero)
{
    struct Caso
    {
        const char *impresion;
        double total, totalOtra;
        bool hojaSuelta;
    };
    const Caso casos[] = {{"L", 242, 60.5, false}, {"E", 60.5, 242, true}};
    const bool hojaSuelta = ImpresoraFiscalHojaSuelta;
    TextoComentario[0] = QStringLiteral("Entregar por la tarde");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.impresion);
        DatosPosteo d = Factura();
        d.cabecera.cotizacion = 4;
        d.cabecera.monedaImpresion = QLatin1String(c.impresion);
        d.totales.TotalRecFin = 10;
        d.totales.TotalBonific = 4;
        d.totales.TotalLinea[1] = 42;
        d.totales.TotalLinea[4] = 2;
        d.totales.TotalRecalculado = 242;
        d.totales.SubtotalNeto = 200;
        d.lineas.FilasItems[0].GravT1 = 150;
        d.lineas.FilasItems[0].NoGravT1 = 50;
        d.cobro.importeCobrado = 300;
        d.reglas.tasas.Bonificacion = 5;
        d.reglas.tasas.TasaRecargo = 0.02;
        ImpresoraFiscalHojaSuelta = c.hojaSuelta;
        BuffersFiscales b;
        b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;
        ImpresoraGrabadora p;
        p.numero = QStringLiteral("000200000458");
        const ResultadoFiscal r = CierroComprobanteFiscal(d, b, p.driver());
        EXPECT_TRUE(r.impreso);
        EXPECT_EQ(r.numeroComprobante, QStringLiteral("000200000458"));
        EXPECT_TRUE(r.numeroHasta.isEmpty());
        EXPECT_EQ(b.DocumentoFiscalAbierto, DocumentoFiscal::Ninguno);
        ASSERT_EQ(p.operaciones(), QLatin1String(kFiscalCierro));
        const QList<double> &n = b.NumerosImpresion;
        const double factor = c.total / 242; // 1 printed in local currency, 1/4 in foreign
        EXPECT_DOUBLE_EQ(n[10], c.total);
        EXPECT_DOUBLE_EQ(n[22], c.totalOtra);
        EXPECT_DOUBLE_EQ(n[41], c.total);
        EXPECT_DOUBLE_EQ(n[2], 10 * factor);
        EXPECT_DOUBLE_EQ(n[6], 42 * factor);
        EXPECT_DOUBLE_EQ(n[9], 2 * factor);
        EXPECT_DOUBLE_EQ(n[18], 42 * c.totalOtra / 242);
        EXPECT_DOUBLE_EQ(n[0], 300);
        EXPECT_DOUBLE_EQ(n[1], 200 * factor);
        EXPECT_DOUBLE_EQ(n[13], 200 * c.totalOtra / 242);
        EXPECT_DOUBLE_EQ(n[3], n[1] + n[2]);
        EXPECT_DOUBLE_EQ(n[5], n[3] - n[4]);
        EXPECT_DOUBLE_EQ(n[17], n[13] + n[14] - n[16]);
        EXPECT_DOUBLE_EQ(n[11], 150 * factor);
        EXPECT_DOUBLE_EQ(n[24], 50 * c.totalOtra / 242);
        EXPECT_DOUBLE_EQ(n[45], 28);
        EXPECT_DOUBLE_EQ(n[49], 200 * factor);
        EXPECT_DOUBLE_EQ(n[42], 4);
        EXPECT_DOUBLE_EQ(n[43], 5);
        EXPECT_DOUBLE_EQ(n[44], 2);
        const QStringList &t = p.llamadas[0].textos;
        EXPECT_EQ(t[0], QStringLiteral("Firma de Prueba SA"));
        EXPECT_EQ(t[1], QStringLiteral("Cuenta Corriente"));
        EXPECT_EQ(t[6], QLatin1String(c.impresion) == QLatin1String("L") ? QStringLiteral("Pesos")
                                                                         : QStringLiteral("Dolares"));
        EXPECT_EQ(t[8], QStringLiteral("Expreso Sur"));
        EXPECT_EQ(t[24], QStringLiteral("30-11111111-1"));
        EXPECT_FALSE(t[26].trimmed().isEmpty()) << "the total in words";
        EXPECT_EQ(t[9], c.hojaSuelta ? TextoComentario[0] : QString());
    }
    ImpresoraFiscalHojaSuelta = hojaSuelta;
    TextoComentario[0].clear();
}

// A range reported in text slot 0 gives the last number; a refused closing leaves the voucher
// open for Cancel, with no number.
TEST_P(ImpresionFiscal, ElCierreRechazadoDejaAbiertoYUnRangoDaElUltimoNumero)
{
    DatosPosteo d = Factura();
    BuffersFiscales b;
    b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;
    const ResultadoFiscal rango =
        CierroComprobanteFiscal(d, b, [](const QString &, BuffersFiscales &x) {
            x.DatosFiscales[5] = QStringLiteral("000200000458");
            x.TextosImpresion[0] = QStringLiteral("000200000459");
            return true;
        });
    EXPECT_EQ(rango.numeroComprobante, QStringLiteral("000200000458"));
    EXPECT_EQ(rango.numeroHasta, QStringLiteral("00000459"));

    b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;
    impresora.rechazada = 0;
    impresora.numero = QStringLiteral("000200000460");
    const ResultadoFiscal rechazado = CierroComprobanteFiscal(d, b, impresora.driver());
    EXPECT_FALSE(rechazado.impreso);
    EXPECT_TRUE(rechazado.numeroComprobante.isEmpty());
    EXPECT_EQ(b.DocumentoFiscalAbierto, DocumentoFiscal::Comprobante);
}

TMOX_MOTORES_DE_PRUEBA(ImpresionFiscal);

} // namespace
