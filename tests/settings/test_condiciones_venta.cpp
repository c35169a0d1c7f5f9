// The sale and purchase conditions: shares, the automatic load, the seven rows character by
// character on SQLite and on PostgreSQL, and writes that must be all or nothing.

#include "CondicionesVenta.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DosPuestos.h"
#include "EmpresaDePrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds the full fixed-size array from the first few days/share pairs, so a case lists just the
// instalments it uses. At most kCuotas pairs may be given. The slots left over keep an empty dias,
// which is how the code tells an unused slot from an instalment due at 0 days.
std::array<CondicionesVenta::Cuota, CondicionesVenta::kCuotas>
cuotas(std::initializer_list<std::pair<int, double>> dadas)
{
    std::array<CondicionesVenta::Cuota, CondicionesVenta::kCuotas> c{};
    int i = 0;
    for (const auto &[dias, porcentaje] : dadas)
        c[i++] = {dias, porcentaje};
    return c;
}

TEST(CondicionesVenta, PorcentajeRestante)
{
    EXPECT_EQ(CondicionesVenta::UltimoPorcentaje(cuotas({{30, 50}, {60, 50}})), 0);
    // Three shares of 33.33 make 99.99, so 0.01 is left. Plain binary subtraction from 100 drifts
    // by more than EXPECT_DOUBLE_EQ tolerates, so the result has to come back rounded.
    EXPECT_DOUBLE_EQ(
        CondicionesVenta::UltimoPorcentaje(cuotas({{30, 33.33}, {60, 33.33}, {90, 33.33}})), 0.01);
    EXPECT_EQ(CondicionesVenta::UltimoPorcentaje(cuotas({{0, 100}})), 0);
    // With no instalments the whole 100 is still to be shared out.
    EXPECT_EQ(CondicionesVenta::UltimoPorcentaje({}), 100);
}

TEST(CondicionesVenta, CargaAutomatica)
{
    struct Caso
    {
        int cantidad;
        int diasUltima;
        double primera, ultima;
    };
    // Each share is 100 / n rounded to two decimals and the last one absorbs the difference. For
    // 7: 100 / 7 gives 14.29, six of them make 85.74, and the last is 14.26. The error can go
    // either way: for 33, 32 x 3.03 = 96.96 leaves 3.04. Due days go up by 30, so the last falls
    // at 30 x n.
    const Caso casos[] = {
        {1, 30, 100, 100}, {3, 90, 33.33, 33.34}, {7, 210, 14.29, 14.26}, {33, 990, 3.03, 3.04}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cantidad);
        QString error;
        const auto cargadas = CondicionesVenta::CargaAutomatica(c.cantidad, error);
        ASSERT_TRUE(cargadas);
        EXPECT_EQ((*cargadas)[0].dias, 30);
        EXPECT_DOUBLE_EQ((*cargadas)[0].porcentaje, c.primera);
        EXPECT_EQ((*cargadas)[c.cantidad - 1].dias, c.diasUltima);
        EXPECT_DOUBLE_EQ((*cargadas)[c.cantidad - 1].porcentaje, c.ultima);
        EXPECT_EQ(CondicionesVenta::UltimoPorcentaje(*cargadas), 0);
        // The slot after the last instalment must stay unused. The guard keeps the index inside
        // the array should a case ever fill it.
        if (c.cantidad < CondicionesVenta::kCuotas) {
            EXPECT_FALSE((*cargadas)[c.cantidad].dias);
        }
    }
    // 34 instalments would fall due after 999 days: refused, not cut to "020".
    for (int cantidad : {0, 34, 36, 37}) {
        QString error;
        EXPECT_FALSE(CondicionesVenta::CargaAutomatica(cantidad, error)) << cantidad;
        // A refusal must also give its reason through the out parameter.
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(CondicionesVenta, LasFilasPosicionPorPosicion)
{
    CondicionesVenta::Condicion c;
    c.codigo = QStringLiteral("30");
    c.descripcion = QStringLiteral("30 y 60 dias");
    c.saldoCero = true;
    c.documentacion = QStringLiteral("C");
    c.cuotasDocumentadas = 2;
    c.tipo = QStringLiteral("V");
    c.recargo = -5;
    c.alternativos[0] = {10, 2.5};
    c.cuotas = cuotas({{30, 50}, {60, 50}});
    // Rows hold seven slots, so index 7 is slot 0 of row 1 and index 35 is slot 0 of row 5 (35 = 5
    // x 7). The zero shares leave the total at 100.
    c.cuotas[7] = {240, 0};
    c.cuotas[35] = {999, 0};
    QString error;
    const std::array<QString, 6> sinFilas{};
    const auto filas = CondicionesVenta::ArmoFilas(c, {}, sinFilas, error);
    ASSERT_TRUE(filas) << error.toStdString();
    // The description takes 30 positions, then come nine of flags and codes, among them S for
    // saldoCero, C, the two-digit 02 and V. The surcharge is right-aligned in five, one blank
    // follows, and three alternatives take three for days and five for discount: 30 + 9 + 5 + 1 +
    // 24 = 69.
    EXPECT_EQ(
        filas->principal.left(69),
        QStringLiteral("30 y 60 dias                  SNC02NNVN   -5  10  2.5  0    0  0    0"));
    // A slot is nine characters, three for days and six for the share. An unused one has blank
    // days and share 0, unlike a real instalment at 0 days, which starts with "  0".
    const QString vacia = QStringLiteral("        0");
    EXPECT_EQ(filas->cuotas[0].left(27), QStringLiteral(" 30    50 60    50") + vacia);
    // Instalment 8 opens the second row, instalment 36 is the fifth row's only slot.
    EXPECT_EQ(filas->cuotas[1].left(18), QStringLiteral("240     0") + vacia);
    EXPECT_EQ(filas->cuotas[5], QStringLiteral("999     0").leftJustified(100));
    // Read back it is the same condition.
    const CondicionesVenta::Condicion leida =
        CondicionesVenta::LeoFilas(c.codigo, filas->principal,
                                   {filas->cuotas[0], filas->cuotas[1], filas->cuotas[2],
                                    filas->cuotas[3], filas->cuotas[4], filas->cuotas[5]});
    EXPECT_EQ(leida.descripcion, c.descripcion);
    EXPECT_EQ(leida.documentacion, QStringLiteral("C"));
    EXPECT_EQ(leida.cuotasDocumentadas, 2);
    EXPECT_EQ(leida.recargo, -5);
    EXPECT_EQ(leida.alternativos[0].descuento, 2.5);
    EXPECT_EQ(leida.cuotas[1].dias, 60);
    EXPECT_EQ(leida.cuotas[35].dias, 999);
    // Blank days must come back as no instalment, not as one due at day 0.
    EXPECT_FALSE(leida.cuotas[2].dias);

    // What does not fit its width is refused, naming the field.
    struct Fuera
    {
        double recargo, descuento, porcentaje;
        const char *campo;
    };
    // Each case exceeds one width by a single character: -10.25 needs six positions of five,
    // 12.345 six of five, and 12.3456 seven of six. The other two values fit, so the message can
    // name just one field.
    const Fuera fuera[] = {{-10.25, 0, 100, "Recargo o Descuento Global"},
                           {0, 12.345, 100, "Pago Alternativo 1: Descuento"},
                           {0, 0, 12.3456, "Cuota 1: Porcentaje"}};
    for (const Fuera &f : fuera) {
        CondicionesVenta::Condicion otra = c;
        otra.recargo = f.recargo;
        otra.alternativos[0].descuento = f.descuento;
        otra.cuotas = cuotas({{0, f.porcentaje}});
        QString motivo;
        EXPECT_FALSE(CondicionesVenta::ArmoFilas(otra, {}, sinFilas, motivo)) << f.campo;
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(f.campo))) << motivo.toStdString();
    }
    // A short or garbled stored row reads padded, numbers as far as they go.
    const CondicionesVenta::Condicion corta = CondicionesVenta::LeoFilas(
        QStringLiteral("01"), QStringLiteral("Contado   x"), {QStringLiteral("  0 1x0")});
    EXPECT_EQ(corta.descripcion, QStringLiteral("Contado   x"));
    EXPECT_EQ(corta.documentacion, QStringLiteral(" "));
    EXPECT_EQ(corta.tipo, QStringLiteral(" "));
    EXPECT_EQ(corta.cuotas[0].dias, 0);
    EXPECT_EQ(corta.cuotas[0].porcentaje, 1);
    EXPECT_FALSE(corta.cuotas[1].dias);
}

// Adds nothing to the base fixture; it gives the database tests a suite name of their own to be
// instantiated under.
class CondicionesEnBase : public EmpresaDePrueba
{
protected:
};

TEST_P(CondicionesEnBase, GrabaLasSieteFilasOninguna)
{
    CondicionesVenta::Condicion c;
    c.codigo = QStringLiteral("CT");
    c.descripcion = QStringLiteral("Contado");
    c.tipo = QStringLiteral("V");
    // Shares that do not make 100 are refused with the message, nothing written.
    c.cuotas = cuotas({{30, 33.33}, {60, 33.33}, {90, 33.33}});
    EXPECT_FALSE(CondicionesVenta::Grabo(c, QStringLiteral("Condiciones Compra-Venta")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La suma de los porcentajes de las cuotas no es 100%."));
    // The count goes by key prefix, so this covers the main row (SI081) and the instalment rows
    // (SI161) together.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI")), 0);

    c.cuotas = cuotas({{0, 100}});
    {
        // Seven reads, then seven writes: the last one refused leaves nothing written.
        ConexionQueFalla falla(*ConexionGestion, 14);
        EXPECT_FALSE(CondicionesVenta::Grabo(c, QStringLiteral("Condiciones Compra-Venta")));
        // Proves that the planned failure was reached; otherwise Grabo could have returned false
        // for some other reason. The braces end the failing connection before the counts that
        // follow.
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI081")), 0);
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI161")), 0);
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("ninguna de sus filas")));

    ASSERT_TRUE(CondicionesVenta::Grabo(c, QStringLiteral("Condiciones Compra-Venta")));
    EXPECT_EQ(
        funcionTablas(QStringLiteral("SI081CT")),
        QStringLiteral("Contado                       NN 00NNVN    0   0    0  0    0  0    0"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI161CT")),
              QStringLiteral("  0   100") + QStringLiteral("        0").repeated(6));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI161CT5")), QStringLiteral("        0"));
    // The prefix matches the key without suffix and those with one, up to SI161CT5: six instalment
    // rows, seven with the main one.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI161CT")), 6);

    // An update keeps what the fifth row holds past its one slot, and the main row's
    // positions that the condition does not write.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"),
        {QString(QStringLiteral("        0") + QStringLiteral(" 10     0")),
         QStringLiteral("SI161CT5")}));
    // The new shares still add up to 100 and both sit in the first instalment row, so row 5 has no
    // change of its own.
    c.cuotas = cuotas({{0, 60}, {15, 40}});
    ASSERT_TRUE(CondicionesVenta::Grabo(c, QStringLiteral("Condiciones Compra-Venta")));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI161CT5")), QStringLiteral("        0 10     0"));
    CondicionesVenta::Condicion leida;
    ASSERT_TRUE(CondicionesVenta::Leo(QStringLiteral("CT"), leida));
    EXPECT_EQ(leida.cuotas[1].dias, 15);
    EXPECT_EQ(leida.cuotas[1].porcentaje, 40);

    {
        // The fourth database call fails midway through the deletion, and all seven rows must
        // still be there afterwards.
        ConexionQueFalla falla(*ConexionGestion, 4);
        EXPECT_FALSE(CondicionesVenta::Elimino(QStringLiteral("CT"),
                                               QStringLiteral("Condiciones Compra-Venta")));
    }
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI081CT")) + cuentaTablas(QStringLiteral("SI161CT")), 7);
    ASSERT_TRUE(CondicionesVenta::Elimino(QStringLiteral("CT"),
                                          QStringLiteral("Condiciones Compra-Venta")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI081CT")) + cuentaTablas(QStringLiteral("SI161CT")), 0);
}

// Two workstations save the condition each has open: a change of the main row and one of an
// instalment row are both kept; two changes of the same instalment row refuse the second save.
TEST_P(CondicionesEnBase, DosPuestosQueGrabanLaMismaCondicionNoPierdenElCambioDelOtro)
{
    const QString titulo = QStringLiteral("Condiciones Compra-Venta");
    CondicionesVenta::Condicion c;
    c.codigo = QStringLiteral("CT");
    c.descripcion = QStringLiteral("Contado");
    c.tipo = QStringLiteral("V");
    c.cuotas = cuotas({{0, 50}, {30, 50}});
    ASSERT_TRUE(CondicionesVenta::Grabo(c, titulo));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    using Cambio = std::function<void(CondicionesVenta::Condicion &, int)>;
    // Opens the condition as one workstation would, with its own copy and its own record of the
    // rows as read. Both closures share that copy through the shared_ptr, so the save sees what
    // the change did, and it outlives this call. Handing leidas to Grabo is what lets it notice a
    // row changed since it was read.
    const auto abro = [titulo](Cambio cambio) {
        auto c = std::make_shared<CondicionesVenta::Condicion>();
        auto leidas = std::make_shared<GrabacionFilas::Leidas>();
        EXPECT_TRUE(CondicionesVenta::Leo(QStringLiteral("CT"), *c, leidas.get()));
        return DosPuestos::Edicion{
            [c, cambio](int cual) { cambio(*c, cual); },
            [c, leidas, titulo] { return CondicionesVenta::Grabo(*c, titulo, leidas.get()); }};
    };
    // Reads afresh each time, so the checks see what is stored and not either workstation's copy.
    const auto guardada = [] {
        CondicionesVenta::Condicion g;
        EXPECT_TRUE(CondicionesVenta::Leo(QStringLiteral("CT"), g));
        return g;
    };
    // The first case touches the main row and an instalment row; the second touches slots 0 and 1,
    // both in the first instalment row. Just days and text change, so the shares stay at 50 and 50
    // and no save is refused over the sum.
    const DosPuestos::Caso casos[] = {
        {"la descripcion y una cuota",
         [abro] {
             return abro([](CondicionesVenta::Condicion &c, int cual) {
                 if (cual == 0)
                     c.descripcion = QStringLiteral("Contado Nuevo");
                 else
                     c.cuotas[1].dias = 45;
             });
         },
         [guardada](int cual) {
             return cual == 0 ? guardada().descripcion == QStringLiteral("Contado Nuevo")
                              : guardada().cuotas[1].dias == 45;
         }},
        {"dos cuotas de la misma fila",
         [abro] {
             return abro([](CondicionesVenta::Condicion &c, int cual) {
                 c.cuotas[cual].dias = cual == 0 ? 10 : 60;
             });
         },
         [guardada](int cual) { return guardada().cuotas[cual].dias == (cual == 0 ? 10 : 60); }},
    };
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
    EXPECT_EQ(guardada().cuotas[1].dias, 60);
    // Slot 0 still has the 0 of the first save, not 10, while slot 1 has 60: the refused edit left
    // no part of itself in the shared row.
    EXPECT_EQ(guardada().cuotas[0].dias, 0);
}

// TEST_P bodies run only once their suite is instantiated, which has to happen after the fixture
// is declared.
TMOX_MOTORES_DE_PRUEBA(CondicionesEnBase);

} // namespace
