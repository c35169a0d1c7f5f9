// The checks of the wholesale item dialog: each size against its source line and the stock, while
// typing and on acceptance, and the serial numbers of a line against the serial master on each
// engine.

#include "Conexiones.h"
#include "ControlesItem.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "OpcionesDePrueba.h"

#include <gtest/gtest.h>

namespace {

using namespace ControlesItem;

// Feeds hand-built lines to the item checks and compares both their result and the exact text they
// show. The size tests use no database: Linea builds the line, PoliticaDeStock sets the globals
// that decide the stock control, and DialogosDePrueba records messages and gives the queued
// answers. The serial tests add rows to NROSERIE on each engine and look up typed numbers against
// them. This title is handed to the checks and expected back on the messages of the cell check.
const QString kTituloDelDialogo = QStringLiteral("Facturación de Artículos");

// The company's stock policy at invoicing, with quantities of two decimals, put back when the
// test ends.
class PoliticaDeStock
{
public:
    // The initialiser list saves the three current values before the body overwrites them. With
    // control "S" the stock is checked: sinNegativo "N" then asks whether to go on, and "S"
    // refuses outright. With control "N" nothing is said about stock.
    PoliticaDeStock(const char *control, const char *sinNegativo)
        : m_control(DatosGenerales.StockFact), m_sinNegativo(DatosGenerales.FacturaStock),
          m_decimales(DatosGenerales.DecimalCantidades)
    {
        DatosGenerales.StockFact = QLatin1String(control);
        DatosGenerales.FacturaStock = QLatin1String(sinNegativo);
        DatosGenerales.DecimalCantidades = 2;
    }
    // Runs also when an ASSERT leaves the test early. Two policies in one function are undone in
    // reverse order, so the outer one still puts back the values found at the start.
    ~PoliticaDeStock()
    {
        DatosGenerales.StockFact = m_control;
        DatosGenerales.FacturaStock = m_sinNegativo;
        DatosGenerales.DecimalCantidades = m_decimales;
    }
    // A copy would write the saved values back a second time, at whatever moment it was destroyed.
    PoliticaDeStock(const PoliticaDeStock &) = delete;
    PoliticaDeStock &operator=(const PoliticaDeStock &) = delete;

private:
    QString m_control;
    QString m_sinNegativo;
    qint16 m_decimales;
};

// Builds a line with a source item, sizes named T0, T1 and so on (the names the messages quote)
// and 100 in stock of each size. With that much stock, small quantities raise no stock message
// unless a test lowers it. Quantities, ordered and invoiced amounts are left for the test to set.
TallesLinea Linea(const char *origen, const char *entradaSalida = "S")
{
    TallesLinea l;
    l.origenItems = QLatin1String(origen);
    l.entradaSalida = QLatin1String(entradaSalida);
    l.itemPedido = QStringLiteral("001");
    for (int i = 0; i < kTalles; ++i)
        l.nombres[std::size_t(i)] = QStringLiteral("T%1").arg(i);
    l.stock.fill(100);
    return l;
}

TEST(TallesDelItem, UnaCeldaPasaHastaLoPendienteYUnaUnidadMasSeRechazaPorElExceso)
{
    const PoliticaDeStock politica("S", "N");
    struct Caso
    {
        const char *origen;
        const char *entradaSalida;
        // An initializer_list only points at its elements; they last as long as the table because
        // it is initialised in place with braces.
        std::initializer_list<int> opciones;
        double valor;
        const char *mensaje; // nullptr: accepted silently
    };
    // Ordered 5 of the size, 2 invoiced already: 3 pending.
    const Caso casos[] = {
        {"FP", "S", {20}, 3, nullptr},
        {"FP", "S", {20}, 4, "Cantidad Excede Pendiente del Pedido/Presupuesto en: 1"},
        {"FP", "S", {}, 4, nullptr},
        {"RP", "S", {19}, 4, "Cantidad Excede Pendiente del Remito en: 1"},
        {"FR", "S", {}, 3.5, "Cantidad Excede Pendiente del Remito en: .5"},
        {"DR", "E", {}, 2, nullptr},
        {"DR",
         "E",
         {},
         3,
         "Cantidad Excede Facturado/Remitido del Pedido/Presupuesto/Remito en: 1"},
    };
    for (const Caso &k : casos) {
        // A new recorder for each case, so the count of messages covers that case alone.
        DialogosDePrueba dialogos;
        TallesLinea l = Linea(k.origen, k.entradaSalida);
        l.pedido[2] = 5;
        l.facturado[2] = 2;
        EXPECT_EQ(
            ControloCeldaTalle(l, 2, k.valor, OpcionesBarradas(k.opciones), kTituloDelDialogo),
            k.mensaje == nullptr)
            << k.origen << " " << k.valor;
        if (k.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << k.origen << " " << k.valor;
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1) << k.origen << " " << k.valor;
            EXPECT_EQ(dialogos.mostrados()[0].texto, QLatin1String(k.mensaje));
            EXPECT_EQ(dialogos.mostrados()[0].titulo, kTituloDelDialogo);
        }
    }
}

TEST(TallesDelItem, ElStockDeUnaCeldaSeControlaSoloEnLasSalidasQueLoPiden)
{
    struct Caso
    {
        const char *nombre;
        const char *control, *sinNegativo;
        const char *origen, *entradaSalida;
        std::initializer_list<int> opciones;
        std::optional<Dialogos::Respuesta> respuesta; // the question's answer; none: no question
        bool pasa;
    };
    using R = Dialogos::Respuesta;
    // In the third row the question is asked and answered yes, and option 7 still turns the cell
    // down. The last three rows would go below zero just the same, yet pass in silence: control
    // off, goods coming in, and an origin of FR.
    const Caso casos[] = {
        {"asked and accepted", "S", "N", "PE", "S", {}, R::Si, true},
        {"asked and refused", "S", "N", "PE", "S", {}, R::No, false},
        {"accepted but barred by option 7", "S", "N", "PE", "S", {7}, R::Si, false},
        {"forbidden by the company", "S", "S", "PE", "S", {}, std::nullopt, false},
        {"stock not checked", "N", "S", "PE", "S", {}, std::nullopt, true},
        {"goods coming in", "S", "S", "PE", "E", {}, std::nullopt, true},
        {"an invoiced delivery note", "S", "S", "FR", "S", {}, std::nullopt, true},
    };
    for (const Caso &k : casos) {
        const PoliticaDeStock politica(k.control, k.sinNegativo);
        DialogosDePrueba dialogos;
        TallesLinea l = Linea(k.origen, k.entradaSalida);
        l.itemPedido.clear();
        // 2 in stock against the 5 typed leaves 3 missing in each case, the figure the messages
        // carry.
        l.stock[0] = 2;
        // The answer is queued before the call, because the question is put and answered inside
        // it.
        if (k.respuesta)
            dialogos.respondo(*k.respuesta);
        EXPECT_EQ(ControloCeldaTalle(l, 0, 5, OpcionesBarradas(k.opciones), kTituloDelDialogo),
                  k.pasa)
            << k.nombre;
        // The company's "S" is not enough to expect the refusal text: two kinds of passing case
        // also carry it, with the control off or the stock not concerned, so the result is tested
        // too.
        if (QLatin1String(k.sinNegativo) == QLatin1String("S") && !k.pasa) {
            ASSERT_EQ(dialogos.mostrados().size(), 1) << k.nombre;
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Stock debajo de cero en: 3"));
        } else if (k.respuesta) {
            ASSERT_EQ(dialogos.mostrados().size(), 1) << k.nombre;
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("Stock debajo de cero en: 3\r\n\r\nDesea Continuar ?"));
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << k.nombre;
        }
    }
}

TEST(TallesDelItem, AlAceptarElPrimerTalleQueExcedeSuOrigenSeNombra)
{
    // With the stock control off, only the comparison with the source can stop a size.
    const PoliticaDeStock politica("N", "N");
    struct Caso
    {
        const char *origen;
        std::initializer_list<int> opciones;
        double cantidad; // of size 4, ordered 5 and invoiced 2
        // The index of the size that stops the acceptance; empty when the line passes.
        std::optional<int> falla;
        const char *motivo;
    };
    // Pending is 5 - 2 = 3, so 4 fails for FP, RP and FR, the first two only with their options.
    // DPF and DRF are held to the 2 invoiced: 3 fails, 2 passes. DR, here with Linea's default
    // direction "S", is held to the 5 of the source: 6 fails, 5 passes. The RP text here names the
    // order, unlike the one shown while typing.
    const Caso casos[] = {
        {"FP", {20}, 3, std::nullopt, nullptr},
        {"FP", {20}, 4, 4, " Excede Pendiente del Pedido/Presupuesto"},
        {"RP", {19}, 4, 4, " Excede Pendiente del Pedido/Presupuesto"},
        {"RP", {}, 4, std::nullopt, nullptr},
        {"FR", {}, 4, 4, " Excede Pendiente del Remito"},
        {"DPF", {}, 3, 4, " Excede Facturado/Remitido del Pedido/Presupuesto/Remito"},
        {"DRF", {}, 2, std::nullopt, nullptr},
        {"DR", {}, 6, 4, " Excede lo Remitido del Remito"},
        {"DR", {}, 5, std::nullopt, nullptr},
    };
    for (const Caso &k : casos) {
        DialogosDePrueba dialogos;
        TallesLinea l = Linea(k.origen);
        // Every size has 5 ordered but only size 4 has units, so a result of 4 must come from that
        // size's own quantities.
        l.pedido.fill(5);
        l.facturado[4] = 2;
        l.cantidad[4] = k.cantidad;
        EXPECT_EQ(ControloTalles(l, OpcionesBarradas(k.opciones), kTituloDelDialogo), k.falla)
            << k.origen << " " << k.cantidad;
        if (k.motivo != nullptr) {
            ASSERT_EQ(dialogos.mostrados().size(), 1) << k.origen;
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("Cantidad del Talle T4") + QLatin1String(k.motivo));
        }
    }

    // Then the stock of each size with units, asked size by size.
    const PoliticaDeStock conStock("S", "N");
    DialogosDePrueba dialogos;
    TallesLinea l = Linea("PE");
    l.itemPedido.clear();
    l.cantidad[1] = 101;
    l.cantidad[6] = 102;
    // Answers are taken in the order queued. T1 asks first (101 against 100, short by 1) and is
    // accepted; T6 (102, short by 2) is refused, so its index is the result.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(ControloTalles(l, {}, kTituloDelDialogo), 6);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Stock del Talle T1 debajo de cero en: 1.\r\n\r\nDesea Continua ?"));
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Stock del Talle T6 debajo de cero en: 2.\r\n\r\nDesea Continua ?"));
}

// The units a size's cell already let stand below the stock are not asked about again on
// acceptance; other units of that size (changed since) are.
TEST(TallesDelItem, ElStockAceptadoEnLaCeldaNoSePreguntaDeNuevo)
{
    const PoliticaDeStock conStock("S", "N");
    DialogosDePrueba dialogos;
    TallesLinea l = Linea("PE");
    l.itemPedido.clear();
    l.cantidad[1] = 101;
    // The same 101 units as the line's quantity, so the question counts as already answered.
    l.aceptado[1] = 101;
    EXPECT_EQ(ControloTalles(l, {}, kTituloDelDialogo), std::nullopt);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // 100 accepted no longer equals the 101 entered: T1 asks again, and the refusal returns its
    // index, 1.
    l.aceptado[1] = 100;
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(ControloTalles(l, {}, kTituloDelDialogo), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
}

// Fixes the article as ART1 and the deposit as 01, so the cases vary only the typed number, the
// direction and the other cells.
class SeriesDelItem : public EmpresaDePrueba
{
protected:
    // Without salida, COMSALIDA is stored as NULL and the number counts as in stock; with a
    // voucher there it counts as gone out. A failed insert ends only this helper, though the test
    // is still marked as failed.
    void serie(const char *numero, const char *deposito, const char *salida = nullptr)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO,DESPACHO,PARTIDA,"
                           "COMSALIDA) VALUES (?,?,?,?,?,?)"),
            {QStringLiteral("ART1"), QLatin1String(numero), QLatin1String(deposito),
             QStringLiteral("D-7"), QStringLiteral("L-3"),
             salida == nullptr ? QVariant() : QVariant(QLatin1String(salida))}));
    }
    // The typed text belongs to cell 0, so a repeat is looked for in the other cells of the array.
    Serie controlo(const char *tecleado, const char *entradaSalida,
                   const std::array<QString, kSeries> &series = {})
    {
        return ControloSerie(QLatin1String(tecleado), 0, series, QStringLiteral("ART1"),
                             QStringLiteral("01"), QLatin1String(entradaSalida), kTituloDelDialogo);
    }
};

TEST_P(SeriesDelItem, UnaSalidaTomaUnNumeroEnStockDelDepositoYUnaEntradaUnoQueSalio)
{
    // The four combinations of deposit (01 or another) and state (in stock or gone out).
    serie("S-100", "01");
    serie("S-200", "01", "FC00000001");
    serie("S-300", "02");
    serie("S-400", "02", "FC00000002");
    struct Caso
    {
        const char *tecleado;
        const char *entradaSalida;
        bool aceptada;
        QStringList mensajes;
    };
    // S-400 fails on both counts and gives both messages in this order, so the first fault does
    // not end the check. Coming in, the rule turns round: a number that went out or is unknown is
    // accepted, and one still in stock is refused. A blank cell passes without a message.
    const Caso casos[] = {
        {"S-100", "S", true, {}},
        {"XXXXX          S-100", "S", true, {}}, // its last 15 characters
        {"S-999", "S", false, {QStringLiteral("Número de Serie Inexistente")}},
        {"S-200", "S", false, {QStringLiteral("Número de Serie No Disponible")}},
        {"S-300", "S", false, {QStringLiteral("Número de Serie No Disponible para el Deposito.")}},
        {"S-400",
         "S",
         false,
         {QStringLiteral("Número de Serie No Disponible"),
          QStringLiteral("Número de Serie No Disponible para el Deposito.")}},
        {"S-200", "E", true, {}},
        {"S-999", "E", true, {}},
        {"S-100", "E", false, {QStringLiteral("Número de Serie No Vendido/Salido")}},
        {"   ", "S", true, {}},
    };
    for (const Caso &k : casos) {
        // Messages pile up in the fixture's recorder, so they are cleared before each call that is
        // compared.
        dialogos.olvido();
        const Serie s = controlo(k.tecleado, k.entradaSalida);
        EXPECT_EQ(s.aceptada, k.aceptada) << k.tecleado << " " << k.entradaSalida;
        EXPECT_EQ(dialogos.textos(), k.mensajes) << k.tecleado << " " << k.entradaSalida;
    }
    dialogos.olvido();
    const Serie s = controlo("S-100", "S");
    EXPECT_EQ(s.numero, QStringLiteral("S-100"));
    EXPECT_TRUE(s.enMaestro);
    EXPECT_EQ(s.despacho, QStringLiteral("D-7"));
    EXPECT_EQ(s.partida, QStringLiteral("L-3"));
    // An unknown number coming in is accepted, and enMaestro tells the caller that it has no
    // master row.
    EXPECT_FALSE(controlo("S-999", "E").enMaestro);
}

TEST_P(SeriesDelItem, UnNumeroRepetidoEnOtraCeldaSeRechazaAntesDeLeerElMaestro)
{
    std::array<QString, kSeries> series{};
    // The trailing blank must not hide the repeat, nor the distance between cells 0 and 37.
    series[37] = QStringLiteral("S-100 ");
    const Serie s = controlo("S-100", "S", series);
    EXPECT_FALSE(s.aceptada);
    // No master row was added in this test, so reading the master would have added the message for
    // an unknown number; a single message shows that the check stopped at the repeat.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Número de Serie Duplicado")});
    // Cells 0 and 37 now hold the same number and both count; the blanks in cell 12 do not.
    series[0] = QStringLiteral("S-100");
    series[12] = QStringLiteral("   ");
    EXPECT_EQ(CuentoSeries(series), 2) << "blank cells do not count";
}

TMOX_MOTORES_DE_PRUEBA(SeriesDelItem);

} // namespace
