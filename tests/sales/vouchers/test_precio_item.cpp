// The price of a wholesale voucher's line and its two guards, on each engine: the list price
// with currency and surcharges, the net price, the seller's discount limit and the article's
// cost floor with their approvals, and the approvals' mails at a real SMTP server.

#include "AvisosDePrueba.h"
#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "OpcionesDePrueba.h"
#include "PrecioItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PrecioItem;

// Fixture for one line of ART1. SetUp leaves the article, a line of 15 March 2026 on list 01 and
// that list's row in local currency; the helpers below add the rows a test prices from. A test
// then changes the line or the article and calls ActualizoPrecio, which answers with the price,
// the discount and the list used, or with nothing.
class PreciosDeLinea : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A return in the base's SetUp, after a skip or a fatal failure, leaves only that
        // function, so the state has to be asked here before a row is written to a company that
        // may not be open.
        if (IsSkipped() || HasFatalFailure())
            return;
        // NMOD is a global that outlives the test. It is kept here and put back in TearDown, since
        // a test below sets it.
        m_nmod = DatosGenerales.NMOD;
        m_articulo.setNUMERO(QStringLiteral("ART1"));
        m_articulo.setDESCRIP(QStringLiteral("Tornillo"));
        m_linea.lista = QStringLiteral("01");
        m_linea.cliente = QStringLiteral("0000001");
        m_linea.fechaEmision = QDate(2026, 3, 15);
        m_linea.tipoComprobante = QStringLiteral("FC");
        lista(QStringLiteral("01"), 'L');
    }
    void TearDown() override
    {
        DatosGenerales.NMOD = m_nmod;
        EmpresaDePrueba::TearDown();
    }

    // Writes a price list's row as fixed positions in 40 blanks: the name from 0, the currency at
    // 16 and an N at 18. Only the code's last character goes into the name, so the text is exactly
    // the 7 characters it replaces and nothing after it moves: list 02 becomes "Lista 2".
    void lista(const QString &codigo, char moneda)
    {
        QString f(40, QLatin1Char(' '));
        f.replace(0, 7, QStringLiteral("Lista ") + codigo.right(1));
        f[16] = QLatin1Char(moneda);
        f[18] = QLatin1Char('N');
        filaTablas(QStringLiteral("SI201") + codigo, f);
    }
    // Adds a price of ART1. Customer "0" holds the general price and a customer's own number a row
    // for that customer alone. The ASSERT leaves only this helper, so after a failed insert the
    // calling test goes on.
    void precio(const QString &cliente, const QString &lista, double valor, double descuento)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) "
                           "VALUES (?,?,?,?,?)"),
            {QStringLiteral("ART1"), cliente, lista, valor, descuento}));
    }
    // Writes a sale condition's row with its surcharge from index 39. The surcharge replaces as
    // many blanks as it has characters, so the row stays 50 long; the two-digit code makes the
    // name the 7 characters replaced.
    void condicion(const QString &codigo, const QString &recargo)
    {
        QString f(50, QLatin1Char(' '));
        f.replace(0, 7, QStringLiteral("Cond ") + codigo);
        f.replace(39, recargo.size(), recargo);
        filaTablas(QStringLiteral("SI081") + codigo, f);
    }

    ClsArticulo m_articulo;
    Linea m_linea;
    QString m_nmod;
};

TEST_P(PreciosDeLinea, ElPrecioDeListaSigueLaMonedaYLosRecargos)
{
    lista(QStringLiteral("02"), 'E');
    precio(QStringLiteral("0"), QStringLiteral("01"), 100, 0);
    precio(QStringLiteral("0"), QStringLiteral("02"), 2.5, 0);
    condicion(QStringLiteral("30"), QStringLiteral("10.00"));
    struct Caso
    {
        const char *nombre;
        const char *lista;
        const char *moneda;
        const char *condicion;
        double recargoLista;
        double precio;
    };
    // The list's currency against the voucher's decides the conversion, at a rate of 10: 2.5 x 10
    // = 25 for the foreign list, 100 / 10 = 10 for the local one. The surcharges compound: 25 x
    // 1.10 x 1.05 = 28.875, shown as 28.88; added together they would give 28.75.
    const Caso casos[] = {
        {"a foreign list on a local voucher", "02", "L", "", 0, 25},
        {"and its surcharges", "02", "L", "30", 5, 28.88},
        {"a local list on a foreign voucher", "01", "E", "", 0, 10},
        {"a condition without a row adds nothing", "01", "L", "99", 0, 100},
        {"an article without a price", "07", "L", "", 0, 0},
    };
    for (const Caso &k : casos) {
        Linea l = m_linea;
        l.lista = QLatin1String(k.lista);
        l.moneda = QLatin1String(k.moneda);
        // The rate is 10 in the cases of equal currencies too, where a price of 100 coming back as
        // 100 shows that no conversion was made.
        l.cotizacion = 10;
        l.condicionVenta = QLatin1String(k.condicion);
        l.recargoLista = k.recargoLista;
        const std::optional<PrecioLista> p = ActualizoPrecio(m_articulo, l);
        ASSERT_TRUE(p) << k.nombre;
        EXPECT_DOUBLE_EQ(p->precio, k.precio) << k.nombre;
        EXPECT_EQ(p->lista, QLatin1String(k.lista)) << k.nombre;
    }
    // An article never loaded gives no result at all, unlike an article without a price row, which
    // gives a price of 0.
    ClsArticulo ninguno;
    EXPECT_FALSE(ActualizoPrecio(ninguno, m_linea)) << "nothing without an article";
}

TEST_P(PreciosDeLinea, ElDescuentoEsElDelArticuloSalvoQueLaFilaDelClienteDeOtro)
{
    // The article's own discount applies here because the general row carries 0, which does not
    // replace it.
    m_articulo.setDESCUENTO(4);
    precio(QStringLiteral("0"), QStringLiteral("01"), 80, 0);
    std::optional<PrecioLista> p = ActualizoPrecio(m_articulo, m_linea);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->descuento, 4);
    // A customer row of price 0 gives its discount over the general price.
    precio(QStringLiteral("0000001"), QStringLiteral("01"), 0, 15);
    p = ActualizoPrecio(m_articulo, m_linea);
    ASSERT_TRUE(p);
    // The two values are chosen apart: the customer's row gives the 15, while its price of 0
    // leaves the general 80 in force.
    EXPECT_DOUBLE_EQ(p->descuento, 15);
    EXPECT_DOUBLE_EQ(p->precio, 80);
}

TEST_P(PreciosDeLinea, DesdeCiertaCantidadElClienteCompraDeSuPropiaLista)
{
    // Under this NMOD the customer's AUXILIAR4 names a list and the article's AUXILIAR4 the units
    // from which it applies. With 12 there, 11 units are priced at 100 from list 01 and 12 units
    // at 90 from list 05, so the threshold itself counts.
    DatosGenerales.NMOD = QStringLiteral("DAST");
    lista(QStringLiteral("05"), 'L');
    precio(QStringLiteral("0"), QStringLiteral("01"), 100, 0);
    precio(QStringLiteral("0"), QStringLiteral("05"), 90, 0);
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,AUXILIAR4) "
                           "VALUES ('0000001','Uno','05')"));
    m_articulo.setAUXILIAR4(QStringLiteral("12"));
    for (const auto &[unidades, precioEsperado] : {std::pair{11.0, 100.0}, {12.0, 90.0}}) {
        Linea l = m_linea;
        l.unidades = unidades;
        const std::optional<PrecioLista> p = ActualizoPrecio(m_articulo, l);
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->precio, precioEsperado) << unidades;
    }
    // 50 units are well over the threshold, so the missing customer row is the only thing that can
    // keep the line on list 01.
    Linea otro = m_linea;
    otro.cliente = QStringLiteral("0000009");
    otro.unidades = 50;
    EXPECT_EQ(ActualizoPrecio(m_articulo, otro)->lista, QStringLiteral("01"))
        << "a customer without a row keeps the line's list";
}

// A plain TEST, run once and not on each engine, since the net price comes from the arguments and
// the line without reading a row.
TEST(PrecioNeto, ElDescuentoDeLaLineaYLuegoLosDelEncabezado)
{
    Linea l;
    l.bonificacion1 = 5;
    l.bonificacion2 = 5;
    EXPECT_DOUBLE_EQ(CalcularPrecioNeto(100, 10, l), 81.23); // 90 x 0.95 x 0.95 = 81.225
    // The rounding follows the line's price decimals: a new Linea rounds 81.225 to 81.23, and
    // three decimals keep it whole.
    l.decimalesPrecio = 3;
    EXPECT_DOUBLE_EQ(CalcularPrecioNeto(100, 10, l), 81.225);
    EXPECT_DOUBLE_EQ(CalcularPrecioNeto(100, 0, Linea{}), 100);
}

// The guards, with the questions answered and a supervisor who consents or not.
class GuardasDePrecio : public PreciosDeLinea
{
protected:
    // Leaves a line that passes every guard: the typed price equals the list's and no discount is
    // given. Position 32 turns the discount limit on, and with 36 and 37 off as well no cost is
    // compared. Tests then move one value at a time.
    void SetUp() override
    {
        PreciosDeLinea::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_tecleado.articulo = QStringLiteral("ART1");
        m_tecleado.descripcion = QStringLiteral("Tornillo");
        m_tecleado.precio = 100;
        m_tecleado.precioLista = 100;
        m_tecleado.maximoDescuento = 10;
        m_tecleado.opcionesUsuario = OpcionesBarradas({32, 36, 37});
    }

    Campo controlo()
    {
        return ControloPrecio(m_articulo, m_linea, m_tecleado, QStringLiteral("Facturación"),
                              [this](const QString &modo, const QString &origen) {
                                  m_pedidas << modo + QLatin1Char('/') + origen;
                                  // The optional is spelled out because the lambda needs one
                                  // return type, and a QString and nullopt share none.
                                  return m_aprueba ? std::optional<QString>(QStringLiteral("JEFE"))
                                                   : std::nullopt;
                              });
    }
    // The first line of each message shown, in order. Cutting at the carriage return lets a test
    // compare the headline without the figures or the question below it.
    QStringList preguntas() const
    {
        QStringList p;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            p << m.texto.section(QLatin1Char('\r'), 0, 0);
        return p;
    }

    // What the user typed for the line; the tests change it between calls of controlo().
    Tecleado m_tecleado;
    QStringList m_pedidas;
    bool m_aprueba = true;
};

TEST_P(GuardasDePrecio, ElLimiteDeDescuentoPreguntaPorEncimaDelMaximoDelVendedor)
{
    const QString exceso =
        QStringLiteral("Bonificación + Descuento Excede el Maximo Descuento del Vendedor.");
    const QString efectivo =
        QStringLiteral("El Precio Neto Excede el Maximo Descuento del Vendedor.");
    struct Caso
    {
        const char *nombre;
        double descuento, bonificacion1, precio;
        QString congela;
        std::initializer_list<int> barradas;
        QString pregunta; // empty: none
    };
    // The maximum is 10. Exactly 10 passes and 10.01 asks. A discount of 5 with a header discount
    // of 5.3 is over it both added (10.3) and compounded (about 10.04). A price of 94 less 5 % is
    // 89.30, which is 10.7 % under the list of 100 though the discount typed is only 5.
    const Caso casos[] = {
        {"at the limit", 10, 0, 100, QStringLiteral("N"), {32}, {}},
        {"a hundredth over", 10.01, 0, 100, QStringLiteral("N"), {32}, exceso},
        {"with the header's discount", 5, 5.3, 100, QStringLiteral("N"), {32}, exceso},
        {"a price typed under the list", 5, 0, 94, QStringLiteral("N"), {32}, efectivo},
        {"without the switch", 50, 0, 100, QStringLiteral("N"), {}, {}},
        {"a frozen line", 50, 0, 100, QStringLiteral("S"), {32}, {}},
    };
    for (const Caso &k : casos) {
        // Messages and consents add up over the test, so both are cleared for the expectations to
        // speak of this case alone.
        dialogos.olvido();
        m_pedidas.clear();
        m_tecleado.descuento = k.descuento;
        m_tecleado.precio = k.precio;
        m_tecleado.opcionesUsuario = OpcionesBarradas(k.barradas);
        m_linea.bonificacion1 = k.bonificacion1;
        m_linea.congelaPrecios = k.congela;
        // A credit note has no cost floor, which leaves the discount limit as the only guard that
        // can ask.
        m_linea.tipoComprobante = QStringLiteral("NC");
        if (!k.pregunta.isEmpty())
            dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(controlo(), Campo::Ninguno) << k.nombre;
        EXPECT_EQ(preguntas(), k.pregunta.isEmpty() ? QStringList{} : QStringList{k.pregunta})
            << k.nombre;
        EXPECT_EQ(m_pedidas,
                  k.pregunta.isEmpty() ? QStringList{} : QStringList{QStringLiteral("D/MA")})
            << k.nombre;
    }
    // No to the question, or a consent refused: back to the discount.
    m_linea.congelaPrecios = QStringLiteral("N");
    m_tecleado.opcionesUsuario = OpcionesBarradas({32});
    m_tecleado.descuento = 20;
    m_tecleado.precio = 100;
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(controlo(), Campo::Descuento);
    // The question is answered Yes this time, so the refused consent is what sends the user back
    // to the discount.
    m_aprueba = false;
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(controlo(), Campo::Descuento);
    // The counter's window reads its own switch.
    m_linea.origen = QStringLiteral("MO");
    EXPECT_EQ(controlo(), Campo::Ninguno) << "position 19 is not barred";
}

TEST_P(GuardasDePrecio, ElPisoDeCostoDeLasFacturasPreguntaUnaVezPorCostoSuperado)
{
    m_articulo.setPPPML(90);
    m_articulo.setPRULTCPAML(95);
    struct Caso
    {
        const char *nombre;
        const char *tipo;
        double precio;
        int preguntas;
    };
    // The costs are 90 on average and 95 at the last purchase. A price equal to a cost is
    // accepted; 92 is under 95 only and asks once; 80 is under both and asks twice, each question
    // with its own Yes. Kinds FC and FO have the floor, NC and RE have none.
    const Caso casos[] = {
        {"at the last purchase price", "FC", 95, 0},
        {"under the last purchase only", "FC", 92, 1},
        {"under both", "FO", 80, 2},
        {"a credit note has no floor", "NC", 80, 0},
        {"nor a delivery note", "RE", 80, 0},
    };
    for (const Caso &k : casos) {
        dialogos.olvido();
        m_pedidas.clear();
        m_linea.tipoComprobante = QLatin1String(k.tipo);
        m_tecleado.precio = k.precio;
        // The list price moves with the typed one, so the discount limit sees no reduction and
        // stays silent.
        m_tecleado.precioLista = k.precio;
        for (int i = 0; i < k.preguntas; ++i)
            dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(controlo(), Campo::Ninguno) << k.nombre;
        EXPECT_EQ(dialogos.mostrados().size(), k.preguntas) << k.nombre;
    }
    // A frozen line still meets the floor; No goes back to the price.
    m_linea.tipoComprobante = QStringLiteral("FC");
    m_linea.congelaPrecios = QStringLiteral("S");
    m_tecleado.precio = 80;
    dialogos.olvido();
    // One No is enough: the price is under both costs, yet only the question of the average cost
    // appears before the guard returns to the price.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(controlo(), Campo::Precio);
    EXPECT_EQ(preguntas(), QStringList{QStringLiteral(
                               "El Precio Neto está Por debajo del Precio Promedio Ponderado.")});
    // Without the switches no cost is looked at.
    m_tecleado.opcionesUsuario = OpcionesBarradas({});
    dialogos.olvido();
    EXPECT_EQ(controlo(), Campo::Ninguno);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(GuardasDePrecio, UnaListaFueraDeVigenciaVuelveALaLista)
{
    QString f(40, QLatin1Char(' '));
    // The date the list starts is written day first at index 20: 1 April 2026, after the line's
    // issue on 15 March. Read month first it would be 4 January and the list would already be in
    // force.
    f.replace(20, 8, QStringLiteral("01042026"));
    f[16] = QLatin1Char('L');
    filaTablas(QStringLiteral("SI20109"), f);
    m_linea.lista = QStringLiteral("09");
    EXPECT_EQ(controlo(), Campo::Lista);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La Lista de Precios 09 aun no Entro en Vigencia."));
    m_linea.congelaPrecios = QStringLiteral("S");
    dialogos.olvido();
    EXPECT_EQ(controlo(), Campo::Ninguno) << "a frozen line is not checked against its list";
}

// Every consent given is announced by its event's mail.
class GuardasAvisadas : public GuardasDePrecio
{
protected:
    // Adds a mail receiver to the guards' fixture. The base has to be ready first, because the
    // receiver is given a function that runs its SQL on this company.
    void SetUp() override
    {
        GuardasDePrecio::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("VENTAS"),
            QStringList{QStringLiteral("4010113"), QStringLiteral("4010117"),
                        QStringLiteral("4010118")},
            QStringLiteral("gerencia@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        // Released before the base closes the company, since the receiver holds a function that
        // calls back into this fixture.
        m_avisos.reset();
        GuardasDePrecio::TearDown();
    }
    QStringList textos() const
    {
        QStringList t;
        for (const QJsonObject &m : m_avisos->recibidos())
            t << m[QStringLiteral("texto")].toString();
        return t;
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

TEST_P(GuardasAvisadas, CadaAprobacionSeAvisaConSusRenglones)
{
    m_articulo.setPPPML(90);
    m_articulo.setPRULTCPAML(95);
    // 12.5 is 2.50 over the maximum of 10, and 100 less 12.5 % is 87.5, under both costs. The line
    // therefore needs three consents, and the mails are expected in the order they were given.
    m_tecleado.descuento = 12.5;
    m_tecleado.precio = 100;
    for (int i = 0; i < 3; ++i)
        dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(controlo(), Campo::Ninguno);
    EXPECT_EQ(m_pedidas, (QStringList{QStringLiteral("D/MA"), QStringLiteral("PP/MA"),
                                      QStringLiteral("PU/MA")}));
    const QStringList t = textos();
    ASSERT_EQ(t.size(), 3);
    const auto contiene = [&](int i, const QString &renglon) {
        EXPECT_TRUE(t[i].contains(renglon)) << i << ": " << renglon.toStdString() << " in\n"
                                            << t[i].toStdString();
    };
    for (int i = 0; i < 3; ++i) {
        contiene(i, QStringLiteral("Aprobo: JEFE\r\n"));
        // The body travels quoted-printable.
        contiene(i, QStringLiteral("Art=C3=ADculo: ART1\r\nDescripci=C3=B3n: Tornillo\r\n"
                                   "Lista de Precios: 01"));
    }
    contiene(0, QStringLiteral("Porcentaje de Exceso: 2,50\r\n"));
    contiene(1, QStringLiteral("Precio Neto de Venta: 87,5\r\nPrecio Promedio Ponderado: 90\r\n"));
    contiene(2, QStringLiteral("Precio Neto de Venta: 87,5\r\nPrecio de Ultima Compra: 95\r\n"));

    // A consent refused sends nothing.
    m_aprueba = false;
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(controlo(), Campo::Descuento);
    // The earlier three mails are still counted, so a total of 3 means that the refusal added
    // none.
    EXPECT_EQ(textos().size(), 3);
}

// Each fixture needs its own line here: the tests of a derived class are a separate suite and do
// not run with the engines of its base.
TMOX_MOTORES_DE_PRUEBA(PreciosDeLinea);
TMOX_MOTORES_DE_PRUEBA(GuardasDePrecio);
TMOX_MOTORES_DE_PRUEBA(GuardasAvisadas);

} // namespace
