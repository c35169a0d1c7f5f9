// The items a wholesale voucher brings from the document it follows: what is still pending of an
// order for each kind of voucher, the rows handed through the items tab to the item dialog and
// stored and totalled when accepted, the prices they take, the item limit, the checks that stop
// a load and the grid's last row, and the lines and serials of a stored voucher a note applies
// to.

#include "CabeceraFacturacion.h"
#include "CargaItemsOrigen.h"
#include "ClsPditems.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "NumerosYParametros.h"
#include "OpcionesDePrueba.h"
#include "PestaniaItems.h"
#include "PreciosDePrueba.h"
#include "RutinasDorselStock.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace {

using namespace SesionFacturacion;

const QString kVentana = QStringLiteral("Facturación Mayorista");
const QString kPregunta =
    QStringLiteral("Si desea Aceptar automáticamente los ítems seleccione SI, si desea Aceptar "
                   "manualmente los ítems seleccione NO.");
const QString kCliente = QStringLiteral("0000001");
const QString kPedido = QStringLiteral("000100000001");
const QDate kFechaFactura(2026, 3, 2);
const QString kFactura = QStringLiteral("000100000010");

// The general data a test changes, put back when it ends.
class DatosGuardados
{
public:
    DatosGuardados() : m_guardados(DatosGenerales)
    {
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.VariosFact = QStringLiteral("N");
        DatosGenerales.FacSoloPedidos = QStringLiteral("N");
        DatosGenerales.HistorialSerie = QStringLiteral("N");
    }
    ~DatosGuardados() { DatosGenerales = m_guardados; }
    DatosGuardados(const DatosGuardados &) = delete;
    DatosGuardados &operator=(const DatosGuardados &) = delete;

private:
    const struct DatosGenerales m_guardados;
};

// An order item with the quantities of size 0 given, the others 0.
struct CantidadesDelPedido
{
    double pedida = 0, facturada = 0, aFacturar = 0, remitida = 0, aRemitir = 0;
    const char *cumplido = "N";
};
void ConTalle0(ClsPditems &item, const CantidadesDelPedido &c)
{
    item.setCANTPEDT(0, c.pedida);
    item.setCANTFACT(0, c.facturada);
    item.setCANTFRET(0, c.aFacturar);
    item.setCANTREMT(0, c.remitida);
    item.setCANTARET(0, c.aRemitir);
    item.setCUMPLIDO(QLatin1String(c.cumplido));
}
// The same quantities as a company without sizes keeps them: in the item's totals.
void EnTotales(ClsPditems &item, const CantidadesDelPedido &c)
{
    item.setCANTPED(c.pedida);
    item.setCANTFAC(c.facturada);
    item.setCANTFRE(c.aFacturar);
    item.setCANTREM(c.remitida);
    item.setCANTARE(c.aRemitir);
    item.setCUMPLIDO(QLatin1String(c.cumplido));
}

TEST(PendienteDeUnItem, CadaClaseDeComprobanteTomaSuCantidadSegunLasOpcionesDeLaEmpresa)
{
    const DatosGuardados datos;
    // Ordered 10, invoiced 4, to invoice 3, delivered 7, to deliver 2.
    const CantidadesDelPedido comun{10, 4, 3, 7, 2};
    struct Caso
    {
        const char *nombre;
        const char *tipo;
        const char *tipoPedido;
        bool aFacturar, contraPedidos;
        CantidadesDelPedido cantidades;
        std::optional<double> pendiente; // none: the item is skipped
    };
    const Caso casos[] = {
        {"invoice of an order", "FC", "P", false, false, comun, 6},
        {"invoice of an order, to invoice", "FC", "P", true, false, comun, 3},
        {"to invoice above the pending", "FC", "P", true, false, {10, 4, 8}, 8},
        {"nothing to invoice", "FC", "P", true, false, {10, 4, 0}, std::nullopt},
        {"a fulfilled order", "TQ", "E", false, false, {10, 4, 3, 7, 2, "S"}, std::nullopt},
        {"more invoiced than ordered", "FO", "P", false, false, {3, 5}, std::nullopt},
        {"invoice of a delivery note ignores to invoice", "FC", "R", true, false, comun, 6},
        {"a fulfilled delivery note", "FC", "R", false, false, {10, 4, 3, 7, 2, "S"}, std::nullopt},
        {"delivery, to deliver against orders", "RP", "P", true, true, comun, 2},
        {"delivery, to invoice", "RP", "P", true, false, comun, 3},
        {"delivery against orders", "RP", "P", false, true, comun, 3},
        {"delivery", "RP", "P", false, false, comun, 6},
        {"delivery with nothing to deliver", "RP", "P", true, true, {10, 4, 3, 7, 0}, std::nullopt},
        {"credit note: the invoiced, fulfilled or not",
         "NC",
         "P",
         true,
         true,
         {10, 4, 3, 7, 2, "S"},
         4},
        {"return against orders: the delivered", "DR", "R", false, true, comun, 7},
        {"return", "DR", "R", false, false, comun, 6},
        {"any other kind: to invoice", "ND", "P", false, false, comun, 3},
    };
    // With sizes the quantities stand in size 00; without, in the item's totals, which the
    // size columns a company without sizes never writes must not hide.
    for (const bool conTalles : {true, false})
        for (const Caso &k : casos) {
            ClsPditems item;
            if (conTalles)
                ConTalle0(item, k.cantidades);
            else
                EnTotales(item, k.cantidades);
            const std::optional<Pendiente> p =
                PendientePorTalle(item, QLatin1String(k.tipo), QLatin1String(k.tipoPedido),
                                  k.aFacturar, k.contraPedidos, conTalles);
            ASSERT_EQ(p.has_value(), k.pendiente.has_value()) << k.nombre << conTalles;
            if (p) {
                EXPECT_DOUBLE_EQ(p->total, *k.pendiente) << k.nombre << conTalles;
                EXPECT_DOUBLE_EQ(p->talles[0], *k.pendiente) << k.nombre << conTalles;
            }
        }

    // Sizes 01 = 5 and 03 = 2 ordered, size 01 = 5 invoiced: only size 03 is left.
    ClsPditems item;
    item.setCANTPEDT(1, 5);
    item.setCANTPEDT(3, 2);
    item.setCANTFACT(1, 5);
    const std::optional<Pendiente> p =
        PendientePorTalle(item, QStringLiteral("FC"), QStringLiteral("P"), false, false, true);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->total, 2);
    const std::array<double, kTallesItem> talles{0, 0, 0, 2};
    EXPECT_EQ(p->talles, talles);
}

// The item dialog as a test answers it: every row is accepted as handed over (with the bonus
// quantity given) unless an answer is given for its turn (false: cancelled), and each record
// handed over is kept.
struct DialogoDePrueba
{
    std::vector<bool> respuestas;
    double bonificada = 0;
    std::vector<RegistroItem> vistos;
    bool operator()(RegistroItem &r)
    {
        vistos.push_back(r);
        r.CantidadBonificada = bonificada;
        return vistos.size() > respuestas.size() || respuestas[vistos.size() - 1];
    }
};

class CargaDeItems : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datosGenerales.emplace();
        // The company works with sizes.
        m_talle = std::exchange(ConexionGestion->Talle, true);
        m_instalacion = ConexionGestion->NMOD;
        filaTablas(QStringLiteral("SI021A01"), impuesto(0));
        filaTablas(QStringLiteral("SI021A02"), impuesto(5));
        cabecera = std::make_unique<CabeceraFacturacion>(comprobante);
        // The tab reads the header's boxes as the loader's data give them.
        items = std::make_unique<PestaniaItems>(
            comprobante, *cabecera,
            [this] {
                const RegistroItem &r = datos.registro;
                Cabecera c;
                c.cliente = r.Cliente;
                c.monedaOrigen = r.Moneda;
                c.cotizacion = r.Cotizacion;
                c.condicion = r.CondicionVenta;
                c.pmp = double(r.RecargoLista);
                c.aplicacion = r.NumeroAplicado;
                return c;
            },
            [this](RegistroItem &r) { return dialogo(r); });
        items->setWindowTitle(kVentana);
        datos.titulo = kVentana;
        datos.numeroPedido = kPedido;
        datos.opcionesUsuario = OpcionesBarradas({});
        RegistroItem &r = datos.registro;
        r.TipoComprobante = QStringLiteral("FC");
        r.TipoPedido = QStringLiteral("P");
        r.OrigenItems = QStringLiteral("FP");
        r.Cliente = kCliente;
        r.CongelaPrecios = QStringLiteral("S");
    }
    void TearDown() override
    {
        items.reset();
        cabecera.reset();
        m_datosGenerales.reset();
        if (ConexionGestion != nullptr) {
            ConexionGestion->Talle = m_talle;
            ConexionGestion->NMOD = m_instalacion;
        }
        EmpresaDePrueba::TearDown();
    }

    // A VAT row of 21 % on line 1 and the rate given on line 3 (the internal taxes).
    static QString impuesto(double internos)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 6, QStringLiteral("IVA 21"));
        f.replace(18, 5, QStringLiteral("DAA D"));
        f.replace(25, 7, QStringLiteral("  21.00"));
        f.replace(39, 7, QString::number(internos, 'f', 2).rightJustified(7));
        f.replace(60, 1, QStringLiteral("1"));
        return f;
    }

    void inserto(const QString &tabla, const std::map<QString, QVariant> &columnas)
    {
        QStringList nombres, marcas;
        QVariantList valores;
        for (const auto &[nombre, valor] : columnas) {
            nombres << nombre;
            marcas << QStringLiteral("?");
            valores << valor;
        }
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(',') +
                QStringLiteral(") VALUES (") + marcas.join(',') + QStringLiteral(")"),
            valores))
            << tabla.toStdString();
    }
    void articulo(const char *numero, std::map<QString, QVariant> columnas = {})
    {
        columnas.emplace(QStringLiteral("NUMERO"), QLatin1String(numero));
        columnas.emplace(QStringLiteral("DESCRIP"), QStringLiteral("Artículo ") + numero);
        columnas.emplace(QStringLiteral("IMPUESTOS"), QStringLiteral("01"));
        columnas.emplace(QStringLiteral("MODIFDESCR"), QStringLiteral("N"));
        inserto(QStringLiteral("ARTICULO"), columnas);
    }
    // An item of the order, 5 units of size 03 ordered unless quantities are given.
    void itemPedido(int item, const char *articulo, double precio,
                    std::map<QString, QVariant> columnas = {})
    {
        columnas.emplace(QStringLiteral("TIPO"), QStringLiteral("P"));
        columnas.emplace(QStringLiteral("CLIENTE"), kCliente);
        columnas.emplace(QStringLiteral("NROPED"), kPedido);
        columnas.emplace(QStringLiteral("ITEM"), QString::number(item).rightJustified(3, '0'));
        columnas.emplace(QStringLiteral("ARTICULO"), QLatin1String(articulo));
        columnas.emplace(QStringLiteral("PRECIO"), precio);
        columnas.emplace(QStringLiteral("LISTA"), QStringLiteral("1"));
        columnas.emplace(QStringLiteral("DEPSALIDA"), QStringLiteral("01"));
        columnas.emplace(QStringLiteral("CUMPLIDO"), QStringLiteral("N"));
        if (std::none_of(columnas.begin(), columnas.end(),
                         [](const auto &c) { return c.first.startsWith(QLatin1String("CANT")); }))
            columnas.emplace(QStringLiteral("CANTPEDT03"), 5);
        inserto(QStringLiteral("PDITEMS"), columnas);
    }
    // A line of the stored invoice, 2 units at 100.00 net unless other columns are given.
    void itemFactura(int item, const char *articulo, std::map<QString, QVariant> columnas = {})
    {
        columnas.emplace(QStringLiteral("FECEMISION"), kFechaFactura);
        columnas.emplace(QStringLiteral("CODMOV"), QStringLiteral("FC"));
        columnas.emplace(QStringLiteral("NROCOMP"), kFactura);
        columnas.emplace(QStringLiteral("LETRA"), QStringLiteral("A"));
        columnas.emplace(QStringLiteral("ITEM"), QString::number(item).rightJustified(4, '0'));
        columnas.emplace(QStringLiteral("ARTICULO"), QLatin1String(articulo));
        columnas.emplace(QStringLiteral("REGISTRO"), QStringLiteral("01"));
        columnas.emplace(QStringLiteral("LISTAPRE"), QStringLiteral("1"));
        columnas.emplace(QStringLiteral("UNIDADES"), 2);
        columnas.emplace(QStringLiteral("BULTOS"), 2);
        columnas.emplace(QStringLiteral("PRECIOML"), 100);
        inserto(QStringLiteral("ITITEMS"), columnas);
    }
    void serie(const char *item, const char *itemPedido, const char *numero)
    {
        inserto(QStringLiteral("ITSERIE"), {{QStringLiteral("FECEMISION"), kFechaFactura},
                                            {QStringLiteral("CODMOV"), QStringLiteral("FC")},
                                            {QStringLiteral("NROCOMP"), kFactura},
                                            {QStringLiteral("LETRA"), QStringLiteral("A")},
                                            {QStringLiteral("ITEM"), QLatin1String(item)},
                                            {QStringLiteral("ITEMPED"), QLatin1String(itemPedido)},
                                            {QStringLiteral("NROSERIE"), QLatin1String(numero)},
                                            {QStringLiteral("ARTICULO"), QStringLiteral("S1")}});
    }
    // A price list with the currency and the tax inclusion given.
    void lista(const char *codigo, const char *moneda, const char *conImpuestos)
    {
        QString f(40, QLatin1Char(' '));
        f.replace(0, 7, QStringLiteral("Lista ") + codigo);
        f.replace(16, 1, QLatin1String(moneda));
        f.replace(18, 1, QLatin1String(conImpuestos));
        filaTablas(QStringLiteral("SI201") + codigo, f);
    }
    // The note applies to the stored invoice.
    void aplicoFactura()
    {
        datos.numeroPedido.clear();
        datos.cabezaAplicadaLeida = true;
        RegistroItem &r = datos.registro;
        r.TipoComprobante = QStringLiteral("NC");
        r.OrigenItems.clear();
        r.FechaAplicado = qint32(QDate(1899, 12, 30).daysTo(kFechaFactura));
        r.CodigoAplicado = QStringLiteral("FC");
        r.NumeroAplicado = kFactura;
        r.Letra = QStringLiteral("A");
    }

    // The loader over the items tab of a voucher whose header is the loader's data, its rows
    // entering while the tab loads.
    CargaItemsOrigen carga()
    {
        const RegistroItem &r = datos.registro;
        Comprobante &k = comprobante;
        k.codigo.tipo = r.TipoComprobante;
        k.codigo.diferenciaPrecio = r.DiferenciaPrecio;
        k.tipoPedido = r.TipoPedido;
        k.origenItems = r.OrigenItems;
        k.congelaPrecios = r.CongelaPrecios;
        k.numeroPedido = datos.numeroPedido;
        k.opciones = datos.opcionesUsuario;
        k.codigoAplicado = r.CodigoAplicado;
        k.estadoCargaItems = 1;
        return CargaItemsOrigen(*items, datos);
    }
    // The next voucher: no lines, no totals.
    void limpio()
    {
        items->Limpio();
        dialogo = {};
    }
    const LineasComprobante &lineas() const { return items->Lineas(); }
    QStringList articulosEnUso() const
    {
        QStringList v;
        for (int f = 0; f <= lineas().UltimoItem; ++f)
            v << lineas().MatrizItems(f, kItemArticulo);
        return v;
    }
    QStringList mensajes() const
    {
        QStringList m;
        for (const Dialogos::Mensaje &d : dialogos.mostrados())
            m << d.texto;
        return m;
    }

    Comprobante comprobante;
    std::unique_ptr<CabeceraFacturacion> cabecera;
    std::unique_ptr<PestaniaItems> items;
    DatosCarga datos;
    DialogoDePrueba dialogo;

private:
    std::optional<DatosGuardados> m_datosGenerales;
    bool m_talle = false;
    QString m_instalacion;
};

TEST_P(CargaDeItems, CadaTallePendienteDelPedidoLlegaAlDialogoYLaFilaAceptadaSeGuarda)
{
    articulo("A1");
    articulo("A2", {{QStringLiteral("IMPUESTOS"), QStringLiteral("77")}});
    itemPedido(1, "A1", 100,
               {{QStringLiteral("CANTPEDT01"), 5},
                {QStringLiteral("CANTPEDT03"), 2},
                {QStringLiteral("CANTFACT01"), 5},
                {QStringLiteral("CANTPED"), 7},
                {QStringLiteral("CANTFAC"), 5},
                {QStringLiteral("DESCUENTO"), 10}});
    itemPedido(2, "A1", 100, {{QStringLiteral("CUMPLIDO"), QStringLiteral("S")}});
    itemPedido(3, "A2", 100);
    carga().CargoItemsPedido();

    EXPECT_EQ(mensajes(), QStringList{kPregunta})
        << "a fulfilled item and an article without its tax row go silently";
    ASSERT_EQ(dialogo.vistos.size(), 1U);
    const RegistroItem &r = dialogo.vistos[0];
    EXPECT_EQ(r.AceptarAutomatico, QStringLiteral("S")) << "the question's default";
    EXPECT_EQ(r.Renglon, 0);
    EXPECT_EQ(r.Articulo, QStringLiteral("A1"));
    EXPECT_EQ(r.Descripcion, QStringLiteral("Artículo A1"));
    EXPECT_EQ(r.ItemPedido, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(r.Cantidad, 2);
    EXPECT_DOUBLE_EQ(r.Bultos, 2);
    EXPECT_FLOAT_EQ(r.Descuento, 10);
    const std::array<float, kTallesItem> talles{0, 0, 0, 2};
    EXPECT_EQ(r.CantidadTalle, talles) << "only size 03 is left";
    EXPECT_FLOAT_EQ(r.PedidoTalle[1], 5);
    EXPECT_FLOAT_EQ(r.FacturadoTalle[1], 5);
    EXPECT_DOUBLE_EQ(r.CantidadPedida, 7);
    EXPECT_EQ(r.Deposito, QStringLiteral("01"));

    EXPECT_EQ(lineas().UltimoItem, 0);
    EXPECT_EQ(lineas().MatrizItems(0, kItemNumero), QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(lineas().MatrizItems(0, kItemImporte)), 180);
    const FilaItem &fila = lineas().FilasItems[0];
    EXPECT_DOUBLE_EQ(fila.Unidades, 2);
    EXPECT_EQ(fila.ItemPed, QStringLiteral("001"));
    EXPECT_EQ(fila.Talles, talles);
    ASSERT_GT(ItemsComprobante.size(), 0U);
    EXPECT_EQ(ItemsComprobante[0].articulo, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(ItemsComprobante[0].cantidad, 2) << "the stock-check list has the row";
    EXPECT_DOUBLE_EQ(items->Totales().Cajas[0], 200) << "the row is in the totals";
    EXPECT_FALSE(lineas().EnUso(1));
}

TEST_P(CargaDeItems, LaAceptacionManualProponeLoPendienteSoloSiLaOpcion31NoLoVacia)
{
    articulo("A1");
    itemPedido(1, "A1", 100);
    using R = Dialogos::Respuesta;
    struct Caso
    {
        const char *nombre;
        std::initializer_list<int> barradas;
        std::optional<R> respuesta; // none: the question is not asked
        const char *automatico;
        double cantidad;
    };
    const Caso casos[] = {
        {"question barred, quantity proposed", {30}, std::nullopt, "N", 5},
        {"question barred, quantity typed", {30, 31}, std::nullopt, "N", 0},
        {"manual by answer", {}, R::No, "N", 5},
        {"automatic always proposes", {31}, R::Si, "S", 5},
    };
    for (const Caso &k : casos) {
        limpio();
        dialogos.olvido();
        datos.opcionesUsuario = OpcionesBarradas(k.barradas);
        if (k.respuesta)
            dialogos.respondo(*k.respuesta);
        carga().CargoItemsPedido();
        EXPECT_EQ(mensajes(), k.respuesta ? QStringList{kPregunta} : QStringList{}) << k.nombre;
        ASSERT_EQ(dialogo.vistos.size(), 1U) << k.nombre;
        const RegistroItem &r = dialogo.vistos[0];
        EXPECT_EQ(r.AceptarAutomatico, QLatin1String(k.automatico)) << k.nombre;
        EXPECT_DOUBLE_EQ(r.Cantidad, k.cantidad) << k.nombre;
        EXPECT_DOUBLE_EQ(r.Bultos, k.cantidad) << k.nombre;
        EXPECT_FLOAT_EQ(r.CantidadTalle[3], float(k.cantidad)) << k.nombre;
        EXPECT_DOUBLE_EQ(r.Precio, 100) << k.nombre << ": the order's price either way";
    }
}

TEST_P(CargaDeItems, ElPrecioDeLaListaSeConvierteYRecargaYElPorcentajeDeLaCabeceraValeSiempre)
{
    articulo("A1");
    itemPedido(1, "A1", 400);
    lista("1", "L", "N");
    lista("2", "E", "N");
    inserto(QStringLiteral("LISTAS"), {{QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                       {QStringLiteral("CLIENTE"), QStringLiteral("0")},
                                       {QStringLiteral("LISTA"), QStringLiteral("1")},
                                       {QStringLiteral("PRECIO"), 100}});
    inserto(QStringLiteral("LISTAS"), {{QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                       {QStringLiteral("CLIENTE"), QStringLiteral("0")},
                                       {QStringLiteral("LISTA"), QStringLiteral("2")},
                                       {QStringLiteral("PRECIO"), 25}});
    QString condicion(60, QLatin1Char(' '));
    condicion.replace(39, 5, QStringLiteral(" 5.00"));
    filaTablas(QStringLiteral("SI081") + QStringLiteral("30"), condicion);
    struct Caso
    {
        const char *nombre;
        const char *congela;
        const char *moneda, *monedaPedido, *lista, *condicion;
        double pmp;
        double precio;
    };
    const Caso casos[] = {
        {"frozen: the order's price", "S", "L", "L", "1", "", 0, 400},
        {"frozen still takes the update", "S", "L", "L", "1", "", 10, 440},
        {"frozen, order in pesos into dollars", "S", "E", "L", "1", "", 10, 110},
        {"frozen, order in dollars into pesos", "S", "L", "E", "1", "", 0, 1600},
        {"the list's price", "N", "L", "L", "1", "", 0, 100},
        {"the sale condition's surcharge", "N", "L", "L", "1", "30", 0, 105},
        {"surcharge, then update", "N", "L", "L", "1", "30", 10, 115.50},
        {"a list in dollars into pesos", "N", "L", "L", "2", "", 0, 100},
        {"a list in pesos into dollars", "N", "E", "L", "1", "", 0, 25},
    };
    ejecuto(QStringLiteral("UPDATE PDITEMS SET LISTA = '1'"));
    for (const Caso &k : casos) {
        limpio();
        ejecuto(QStringLiteral("UPDATE PDITEMS SET LISTA = '%1'").arg(QLatin1String(k.lista)));
        RegistroItem &r = datos.registro;
        r.CongelaPrecios = QLatin1String(k.congela);
        r.Moneda = QLatin1String(k.moneda);
        r.Cotizacion = 4;
        r.CondicionVenta = QLatin1String(k.condicion);
        r.RecargoLista = float(k.pmp);
        datos.monedaPedido = QLatin1String(k.monedaPedido);
        carga().CargoItemsPedido();
        ASSERT_EQ(dialogo.vistos.size(), 1U) << k.nombre;
        EXPECT_DOUBLE_EQ(dialogo.vistos[0].Precio, k.precio) << k.nombre;
        EXPECT_DOUBLE_EQ(lineas().FilasItems[0].PrecioOriginal, k.precio) << k.nombre;
        EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(lineas().MatrizItems(0, kItemPrecio)),
                         k.precio)
            << k.nombre;
    }
}

TEST_P(CargaDeItems, LosPreciosDeLosItemsDelPedidoSeLeenJuntosYGanaLaFilaDeCadaUno)
{
    const QStringList articulos = PreciosDePrueba::Articulos();
    for (int n = 0; n < articulos.size(); ++n) {
        articulo(qPrintable(articulos[n]));
        itemPedido(n + 1, qPrintable(articulos[n]), 1);
    }
    lista("1", "L", "N");
    inserto(QStringLiteral("CLIENTES"),
            {{QStringLiteral("NUMERO"), kCliente}, {QStringLiteral("RAZONSOC"), kVentana}});
    std::vector<PreciosDePrueba::Esperado> esperados;
    ASSERT_TRUE(PreciosDePrueba::Escribo(*ConexionGestion, QStringLiteral("1"), kCliente,
                                         QStringLiteral("0000077"), esperados));
    datos.registro.CongelaPrecios = QStringLiteral("N");
    const PreciosDePrueba::LecturasDeListas lecturas(*ConexionGestion);
    carga().CargoItemsPedido();
    ASSERT_EQ(dialogo.vistos.size(), esperados.size());
    for (std::size_t n = 0; n < esperados.size(); ++n) {
        EXPECT_EQ(dialogo.vistos[n].Articulo, esperados[n].articulo);
        EXPECT_DOUBLE_EQ(dialogo.vistos[n].Precio, esperados[n].precio) << esperados[n].fila;
    }
    // The items' rows at once, then the account holder's for them all once an item has none of
    // the customer's own.
    EXPECT_EQ(lecturas.Cuantas(), 2);
}

TEST_P(CargaDeItems, UnaFilaCanceladaSeBorraYSigueYUnaDetenidaTerminaLaCarga)
{
    for (const char *a : {"A1", "A2", "A3", "A4"})
        articulo(a);
    for (int i = 1; i <= 4; ++i)
        itemPedido(i, QStringLiteral("A%1").arg(i).toLatin1().constData(), 100);
    // The second line alone takes an invoice past 10000.
    ejecuto(QStringLiteral("UPDATE PDITEMS SET PRECIO = 5000 WHERE ITEM = '002'"));
    datos.opcionesUsuario = OpcionesBarradas({30});
    comprobante.codigo.signo = QStringLiteral("+");
    struct Caso
    {
        const char *nombre;
        std::vector<bool> dialogo;
        const char *credito;     // the general data's credit option
        const char *instalacion; // "SKEW" asks before an invoice reaches 10000
        QStringList enUso;
        std::size_t mostradas;
        double subtotal; // what the lines left in the totals
    };
    const Caso casos[] = {
        {"a cancelled row gives its place to the next",
         {true, false},
         "N",
         "",
         {"A1", "A3", "A4"},
         4,
         1500},
        {"a No to the invoice's 10000 stops", {}, "N", "SKEW", {"A1"}, 2, 500},
        {"the credit limit of 0 stops at the first line", {}, "C", "", {}, 1, 0},
    };
    for (const Caso &k : casos) {
        limpio();
        dialogo.respuestas = k.dialogo;
        DatosGenerales.Credito = QLatin1String(k.credito);
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        dialogos.olvido();
        carga().CargoItemsPedido();
        EXPECT_EQ(articulosEnUso(), k.enUso) << k.nombre;
        EXPECT_EQ(dialogo.vistos.size(), k.mostradas) << k.nombre;
        EXPECT_FALSE(lineas().EnUso(lineas().UltimoItem + 1)) << k.nombre << ": the row is blanked";
        EXPECT_EQ(ItemsComprobante[std::size_t(lineas().UltimoItem + 1)].cantidad, 0) << k.nombre;
        EXPECT_DOUBLE_EQ(lineas().FilasItems[std::size_t(lineas().UltimoItem + 1)].Unidades, 0)
            << k.nombre;
        EXPECT_DOUBLE_EQ(items->Totales().Cajas[0], k.subtotal)
            << k.nombre << ": a refused line leaves the totals";
        EXPECT_EQ(mensajes().size(), k.mostradas == 4 ? 0 : 1) << k.nombre;
    }
}

TEST_P(CargaDeItems, UnaFilaQueElLimiteRechazaNoCuentaYLaCargaTerminaConUnSoloMensaje)
{
    for (const char *a : {"A1", "A2", "A3", "A4"})
        articulo(a);
    for (int i = 1; i <= 4; ++i)
        itemPedido(i, QStringLiteral("A%1").arg(i).toLatin1().constData(), 100);
    comprobante.maximoItems = 2;
    datos.opcionesUsuario = OpcionesBarradas({30});
    carga().CargoItemsPedido();
    EXPECT_EQ(articulosEnUso(), (QStringList{"A1", "A2"}));
    EXPECT_FALSE(lineas().EnUso(2));
    EXPECT_EQ(dialogo.vistos.size(), 3U) << "the fourth item is never offered";
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("No se pueden ingresar mas de 2 Items.")});
}

TEST_P(CargaDeItems, ElItem401MuestraElLimiteDeLaGrillaYSeGuardanLos400Primeros)
{
    articulo("A1");
    {
        Transaccion t(*ConexionGestion);
        for (int i = 1; i <= kFilasItems + 1; ++i) {
            itemPedido(i, "A1", 100);
            itemFactura(i, "A1");
        }
        ASSERT_TRUE(t.commit());
    }
    const QString limite = QStringLiteral("La cantidad de items ha superado el màximo de 400");
    for (bool pedido : {true, false}) {
        limpio();
        dialogos.olvido();
        datos.opcionesUsuario = OpcionesBarradas({30});
        if (pedido) {
            carga().CargoItemsPedido();
        } else {
            aplicoFactura();
            carga().CargoItemsComprobante();
        }
        EXPECT_EQ(mensajes(), QStringList{limite}) << pedido;
        EXPECT_EQ(lineas().UltimoItem, kFilasItems - 1) << pedido;
        EXPECT_EQ(dialogo.vistos.size(), std::size_t(kFilasItems)) << pedido;
        EXPECT_EQ(lineas().MatrizItems(kFilasItems - 1, kItemNumero), QStringLiteral("400"));
    }
}

TEST_P(CargaDeItems, LaNotaTomaLasLineasGuardadasConSusImpuestosSiLaListaLosIncluye)
{
    articulo("A1");
    articulo("A2", {{QStringLiteral("INTERNOFIJO"), QStringLiteral("S")},
                    {QStringLiteral("INTERNOVALOR"), 10}});
    articulo("A3", {{QStringLiteral("IMPUESTOS"), QStringLiteral("02")}});
    itemFactura(1, "A1", {{QStringLiteral("DESCUENTO"), 5}});
    itemFactura(2, "A2");
    itemFactura(3, "A3", {{QStringLiteral("UNIDADES"), 3}});
    struct Caso
    {
        const char *pais;
        const char *conImpuestos;
        std::array<double, 3> precios;
    };
    const Caso casos[] = {
        {"", "N", {100, 100, 100}},
        // 21 % of VAT; a fixed internal tax of 10 on top; 5 % of internal taxes as a rate.
        {"", "S", {121, 131, 126}},
        // Paraguay's price carries VAT on its taxed share only, no rate of internal taxes.
        {"P", "S", {121, 131, 121}},
        // Bolivia's price carries no separate tax; a fixed internal tax still goes on top.
        {"B", "S", {100, 131, 100}},
    };
    aplicoFactura();
    datos.opcionesUsuario = OpcionesBarradas({30});
    for (const Caso &k : casos) {
        const std::string nombre = std::string(k.pais) + "/" + k.conImpuestos;
        limpio();
        DatosGenerales.PAIS = QLatin1String(k.pais);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI2011'"));
        lista("1", "L", k.conImpuestos);
        carga().CargoItemsComprobante();
        ASSERT_EQ(dialogo.vistos.size(), 3U) << nombre;
        EXPECT_EQ(articulosEnUso(), (QStringList{"A1", "A2", "A3"}));
        for (std::size_t i = 0; i < 3; ++i) {
            const RegistroItem &r = dialogo.vistos[i];
            EXPECT_DOUBLE_EQ(r.Precio, k.precios[i]) << nombre << " line " << i;
            EXPECT_EQ(r.ItemPedido, QString()) << "a stored line has no source item";
            EXPECT_EQ(r.Deposito, QStringLiteral("01"));
            EXPECT_DOUBLE_EQ(lineas().FilasItems[i].Precio, 100)
                << nombre << " line " << i << ": the totals take the stored net price back";
        }
        EXPECT_DOUBLE_EQ(dialogo.vistos[0].Cantidad, 2) << "stored quantities even if manual";
        EXPECT_FLOAT_EQ(dialogo.vistos[0].Descuento, 5);
        EXPECT_DOUBLE_EQ(dialogo.vistos[2].Cantidad, 3);
        EXPECT_DOUBLE_EQ(dialogo.vistos[0].Bultos, 2);
        EXPECT_DOUBLE_EQ(items->Totales().Cajas[0], 700) << nombre << ": 2, 2 and 3 at 100 net";
    }
}

TEST_P(CargaDeItems, LasSeriesDeLaLineaVuelvenEnElOrdenDeSusNumeros)
{
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    articulo("S1", {{QStringLiteral("NROSERIE"), QStringLiteral("S")}});
    itemFactura(1, "S1");
    itemFactura(2, "S1");
    serie("0001", "001", "SN-300");
    serie("0001", "001", "SN-100");
    serie("0001", "001", "SN-200");
    serie("0002", "002", "SN-050");
    itemPedido(1, "S1", 100, {{QStringLiteral("CANTFACT03"), 3}});
    datos.opcionesUsuario = OpcionesBarradas({30});
    aplicoFactura();
    for (bool pedido : {false, true}) {
        limpio();
        if (pedido) {
            // A credit note of the invoiced order, applied to the invoice.
            datos.numeroPedido = kPedido;
            datos.registro.OrigenItems = QStringLiteral("FP");
            carga().CargoItemsPedido();
        } else {
            carga().CargoItemsComprobante();
        }
        ASSERT_GE(dialogo.vistos.size(), 1U) << pedido;
        const std::array<QString, kSeriesItem> &s = dialogo.vistos[0].Series;
        EXPECT_EQ(s[0], QStringLiteral("SN-100").leftJustified(15)) << pedido;
        EXPECT_EQ(s[1], QStringLiteral("SN-200").leftJustified(15)) << pedido;
        EXPECT_EQ(s[2], QStringLiteral("SN-300").leftJustified(15)) << pedido;
        EXPECT_TRUE(s[3].isEmpty()) << pedido;
        EXPECT_EQ(lineas().FilasItems[0].Series, s[0] + s[1] + s[2]) << pedido;
    }
}

TEST_P(CargaDeItems, LasInstalacionesLlevanSuTextoYSuGuiaDelPedidoAlDialogoYALaFila)
{
    articulo("A1");
    itemPedido(1, "A1", 100,
               {{QStringLiteral("CANTPEDT00"), 1},
                {QStringLiteral("FILLER"), QStringLiteral("ABCDEFGHIJKLMN")},
                {QStringLiteral("NPI"), QStringLiteral(" NPI-77 ")},
                {QStringLiteral("NUMEROGUIA"), QStringLiteral("G-1")},
                {QStringLiteral("FECHAGUIA"), QDate(2026, 3, 5)},
                {QStringLiteral("ORIGENGUIA"), QStringLiteral("Rosario")},
                {QStringLiteral("DESTINOGUIA"), QStringLiteral("Salta")}});
    datos.opcionesUsuario = OpcionesBarradas({30});
    struct Caso
    {
        const char *instalacion;
        const char *texto; // the item text the dialog gets and the row keeps
        bool guia;
    };
    const Caso casos[] = {
        {"BUDU", "ABCDE", false},  {"RAGZ", "ABCDEFGHIJ", false},
        {"ZAPU", "NPI-77", false}, {"SARP", "", true},
        {"", "", false},
    };
    for (const Caso &k : casos) {
        limpio();
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        ConexionGestion->NMOD = QLatin1String(k.instalacion);
        carga().CargoItemsPedido();
        ASSERT_EQ(dialogo.vistos.size(), 1U) << k.instalacion;
        const RegistroItem &r = dialogo.vistos[0];
        const QString esperado = QLatin1String(k.texto);
        EXPECT_EQ(r.TextoAdicional, esperado) << k.instalacion;
        EXPECT_EQ(lineas().FilasItems[0].TextoItem1, esperado) << k.instalacion;
        EXPECT_EQ(r.NumeroGuia, k.guia ? QStringLiteral("G-1") : QString()) << k.instalacion;
        EXPECT_EQ(r.FechaGuia, k.guia ? QDate(1899, 12, 30).daysTo(QDate(2026, 3, 5)) : 0)
            << k.instalacion;
        EXPECT_EQ(lineas().DatosItems(0, kDatoDestinoGuia),
                  k.guia ? QStringLiteral("Salta") : QString())
            << k.instalacion;
    }
}

TEST_P(CargaDeItems, UnaDevolucionContraPedidosControlaSusTallesContraLoRemitido)
{
    articulo("A1");
    itemPedido(1, "A1", 100,
               {{QStringLiteral("TIPO"), QStringLiteral("R")},
                {QStringLiteral("CANTPEDT02"), 9},
                {QStringLiteral("CANTREMT02"), 4},
                {QStringLiteral("CANTPED"), 9},
                {QStringLiteral("CANTREM"), 4},
                {QStringLiteral("BULTPED"), 9},
                {QStringLiteral("BULTREM"), 4}});
    datos.opcionesUsuario = OpcionesBarradas({30});
    datos.registro.TipoComprobante = QStringLiteral("DR");
    datos.registro.TipoPedido = QStringLiteral("R");
    datos.registro.OrigenItems = QStringLiteral("DR");
    for (const char *contraPedidos : {"S", "N"}) {
        limpio();
        DatosGenerales.FacSoloPedidos = QLatin1String(contraPedidos);
        carga().CargoItemsPedido();
        ASSERT_EQ(dialogo.vistos.size(), 1U) << contraPedidos;
        const RegistroItem &r = dialogo.vistos[0];
        const double pedido = QLatin1String(contraPedidos) == QLatin1String("S") ? 4 : 9;
        EXPECT_DOUBLE_EQ(r.Cantidad, pedido) << contraPedidos;
        EXPECT_DOUBLE_EQ(r.CantidadPedida, pedido) << contraPedidos;
        EXPECT_DOUBLE_EQ(r.BultosPedidos, pedido) << contraPedidos;
        EXPECT_FLOAT_EQ(r.PedidoTalle[2], float(pedido)) << contraPedidos;
        EXPECT_DOUBLE_EQ(r.CantidadRemitida, 4) << contraPedidos;
    }
}

TEST_P(CargaDeItems, UnaLineaCargadaConBonificacionSeVeComoUnaTecleada)
{
    // The installation puts the bonus into the line at the same amount.
    DatosGenerales.NMOD = QStringLiteral("TEZV");
    articulo("A1");
    itemPedido(1, "A1", 100);
    datos.opcionesUsuario = OpcionesBarradas({30});
    dialogo.bonificada = 5;
    carga().CargoItemsPedido();
    ASSERT_EQ(dialogo.vistos.size(), 1U);
    EXPECT_DOUBLE_EQ(dialogo.vistos[0].Cantidad, 5) << "the dialog gets the pending quantity";
    EXPECT_DOUBLE_EQ(dialogo.vistos[0].Precio, 100);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(lineas().MatrizItems(0, kItemCantidad)), 10);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(lineas().MatrizItems(0, kItemPrecio)), 50);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(lineas().MatrizItems(0, kItemImporte)), 500);
    EXPECT_DOUBLE_EQ(lineas().FilasItems[0].Unidades, 10);
    EXPECT_DOUBLE_EQ(lineas().FilasItems[0].CantidadExtra, 5);
}

TEST_P(CargaDeItems, LaPrimeraEntradaALaPestaniaCargaElPedidoOLaFacturaAplicadaUnaSolaVez)
{
    articulo("A1");
    articulo("A2");
    itemPedido(1, "A1", 100);
    itemFactura(1, "A2");
    itemFactura(2, "A1");
    struct Caso
    {
        const char *nombre;
        bool pedido; // else a note applied to the stored invoice
        QStringList enUso;
    };
    const Caso casos[] = {
        {"an invoice of the order", true, {"A1"}},
        {"a note applied to the invoice", false, {"A2", "A1"}},
    };
    for (const Caso &k : casos) {
        limpio();
        Comprobante &c = comprobante;
        c = Comprobante{};
        c.opciones = OpcionesBarradas({30});
        c.congelaPrecios = QStringLiteral("S");
        if (k.pedido) {
            c.codigo.tipo = QStringLiteral("FC");
            c.origenItems = QStringLiteral("FP");
            c.numeroPedido = kPedido;
        } else {
            aplicoFactura();
            c.codigo.tipo = QStringLiteral("NC");
            c.codigoAplicado = QStringLiteral("FC");
            c.fechaAplicado = kFechaFactura;
            c.cabezaAplicadaLeida = 1;
            cabecera->Cliente().letra = QStringLiteral("A");
        }
        // The header accepted: the tab's first entry loads the source.
        c.estadoCargaItems = 1;
        EXPECT_EQ(items->Entro(Cabecera{}), QString()) << k.nombre;
        EXPECT_EQ(articulosEnUso(), k.enUso) << k.nombre;
        EXPECT_EQ(dialogo.vistos.size(), std::size_t(k.enUso.size())) << k.nombre;
        EXPECT_EQ(c.estadoCargaItems, 2) << k.nombre;
        EXPECT_EQ(items->Registro().AceptarAutomatico, QStringLiteral("N")) << k.nombre;
        EXPECT_DOUBLE_EQ(items->Totales().Cajas[0], k.pedido ? 500 : 400) << k.nombre;
        // Entering again loads nothing more.
        items->Entro(Cabecera{});
        EXPECT_EQ(articulosEnUso(), k.enUso) << k.nombre;
        EXPECT_EQ(dialogo.vistos.size(), std::size_t(k.enUso.size())) << k.nombre;
    }
}

TMOX_MOTORES_DE_PRUEBA(CargaDeItems);

} // namespace
