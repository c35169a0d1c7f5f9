// The checks of the purchase order apart from its windows: the header's on leaving its first tab
// in their order, and the item dialog's acceptance in its order, with the user's bars closing
// the same fields in every mode.

#include "CargaItemOC.h"
#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "SesionOrdenesCompra.h"

#include <gtest/gtest.h>

namespace {

using namespace OrdenesCompra;

// A header that passes every check as it stands, so a case changes just what it wants refused. Its
// discounts and its rate are left at their defaults; the last case of the first table changes
// nothing and expects it to pass.
Cabecera valida()
{
    Cabecera c;
    c.proveedor = QStringLiteral("0000042");
    c.codigo = QStringLiteral("01");
    c.condicion = QStringLiteral("01");
    c.transporte = QStringLiteral("001");
    c.emision = QDate(2026, 3, 10);
    return c;
}

TEST(ControlesOrdenCompra, LaCabeceraSeControlaEnSuOrdenConSuMensajeYSuCampo)
{
    // Expected results at the limits: a supplier disabled on the 9th is refused for an order
    // issued on the 10th, one disabled on the 10th is not; a discount of 100 passes and 100.01
    // does not. A wrong second discount still sends the focus to the first one's field.
    const struct
    {
        const char *nombre;
        // A plain function pointer, so the lambdas in the table can't capture anything: all they
        // may change comes in as arguments.
        void (*cambio)(Cabecera &, ContextoCabecera &);
        // Both null when the header is to be accepted.
        const char *mensaje, *foco;
    } casos[] = {
        {"inhabilitado",
         [](Cabecera &, ContextoCabecera &k) { k.inhabilitacion = QDate(2026, 3, 9); },
         "Proveedor Inhabilitado, la fecha de inhabilitación es inferior a la fecha de emisión "
         "del comprobante.",
         "TXTEmision"},
        {"inhabilitado el mismo día, pasa",
         [](Cabecera &, ContextoCabecera &k) { k.inhabilitacion = QDate(2026, 3, 10); }, nullptr,
         nullptr},
        {"sin movimiento, antes que la condición",
         [](Cabecera &c, ContextoCabecera &) { c.codigo.clear(), c.condicion.clear(); },
         "Movimiento erroneo", "COMCodMov"},
        {"sin condición", [](Cabecera &c, ContextoCabecera &) { c.condicion.clear(); },
         "Condicion de Compra erronea", "COMCondicionCpa"},
        {"sin transporte",
         [](Cabecera &c, ContextoCabecera &) { c.transporte = QStringLiteral(" "); },
         "Transporte erroneo", "COMTransporte"},
        {"bonificación 100.01", [](Cabecera &c, ContextoCabecera &) { c.bonificacion1 = 100.01; },
         "Bonificación erronea", "TXTBonificacion1"},
        {"segunda bonificación", [](Cabecera &c, ContextoCabecera &) { c.bonificacion2 = 101; },
         "Bonificación erronea", "TXTBonificacion1"},
        {"bonificación 100, pasa", [](Cabecera &c, ContextoCabecera &) { c.bonificacion1 = 100; },
         nullptr, nullptr},
        {"cotización congelada en 0",
         [](Cabecera &c, ContextoCabecera &) { c.congelaCotizacion = true; }, "Cotización erronea",
         "TXTCotizacion"},
        {"cotización libre en 0, pasa", [](Cabecera &, ContextoCabecera &) {}, nullptr, nullptr},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // New for each case, so the dialogs counted below are this case's alone.
        DialogosDePrueba dialogos;
        Cabecera c = valida();
        ContextoCabecera contexto;
        k.cambio(c, contexto);
        const std::optional<QString> foco = ControloCabecera(c, contexto);
        if (k.foco == nullptr) {
            EXPECT_FALSE(foco);
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        // Stops the test before an empty optional is dereferenced; the cases after it are then not
        // run.
        ASSERT_TRUE(foco);
        EXPECT_EQ(*foco, QLatin1String(k.foco));
        // Exactly one dialog, even where two fields are wrong: with movement and condition both
        // blank, only the movement is reported. The size also has to hold before first() is
        // called.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(dialogos.mostrados().first().titulo, kTitulo);
    }
}

TEST(ControlesOrdenCompra, LaAceptacionDelItemSigueSuOrden)
{
    // The word "struct" is needed because the global variable has the same name as its type and
    // hides it. The copy is put back at the end, as the cases change the decimals and the
    // installation.
    const struct DatosGenerales guardados = DatosGenerales;
    DatosGenerales.DecimalCantidades = 2;
    const struct
    {
        const char *nombre;
        bool dobleMedida;
        const char *instalacion;
        void (*cambio)(FilaOrden &);
        // A null message with a focus is a silent refusal: without a warehouse the focus goes to
        // COMDeposito and no dialog is shown.
        const char *mensaje, *foco;
        double unidades; // ordered, once accepted
        bool talles = false;
    } casos[] = {
        {"3 bultos de 12", false, "", [](FilaOrden &) {}, nullptr, nullptr, 36},
        {"sin depósito", false, "", [](FilaOrden &f) { f.deposito.clear(); }, nullptr,
         "COMDeposito", 0},
        {"sin presentación", false, "", [](FilaOrden &f) { f.presentacion.clear(); }, nullptr,
         "COMPresentacion", 0},
        {"doble medida sin bultos", true, "",
         [](FilaOrden &f) { f.bultosPedidos = 0, f.pedido = 5; }, nullptr, "TXTBultos1", 0},
        {"descuento 100.01", false, "", [](FilaOrden &f) { f.descuento = 100.01f; }, nullptr,
         "TXTDescuento", 0},
        {"recibido más bultos", false, "", [](FilaOrden &f) { f.bultosRecibidos = 4; },
         "Los Bultos Pedidos no pueden ser menor a los Bultos Recibidos", "TXTBultos1", 0},
        {"recibido más, pero cumplido", false, "",
         [](FilaOrden &f) { f.bultosRecibidos = 4, f.cumplido = QStringLiteral("S"); }, nullptr,
         nullptr, 36},
        {"doble medida, más unidades recibidas", true, "",
         [](FilaOrden &f) { f.pedido = 30, f.recibido = 31, f.bultosRecibidos = 3; },
         "La Cantidad Pedida no puede ser menor a la Cantidad Recibida", "TXTCantidad", 0},
        {"QELM sin fecha de recepción", false, "QELM", [](FilaOrden &f) { f.recepcion = QDate(); },
         nullptr, "TXTRecepcion", 0},
        {"otra instalación sin fecha", false, "", [](FilaOrden &f) { f.recepcion = QDate(); },
         nullptr, nullptr, 36},
        // With sizes, the units are the sizes' sum, not the packages times 12.
        {"con talles", false, "", [](FilaOrden &f) { f.pedido = 3; }, nullptr, nullptr, 3, true},
        {"con talles, recibido más", false, "",
         [](FilaOrden &f) { f.pedido = 3, f.bultosRecibidos = f.recibido = 4; },
         "Los Bultos Pedidos no pueden ser menor a los Bultos Recibidos", "TXTBultos1", 0, true},
    };
    // Only EXPECT checks in this loop: an ASSERT would return from the test and skip restoring the
    // global data.
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        DialogosDePrueba dialogos;
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        ClsArticulo articulo;
        articulo.setDOBLEMED(k.dobleMedida ? QStringLiteral("S") : QStringLiteral("N"));
        FilaOrden f;
        f.articulo = QStringLiteral("A1");
        f.deposito = QStringLiteral("01");
        f.presentacion = QStringLiteral("CJ");
        f.bultosPedidos = 3;
        // With double measure the units are entered apart from the packages, here 3 x 12 = 36.
        // Otherwise they start at 0, so the 36 expected on acceptance can only come from the check
        // itself.
        f.pedido = k.dobleMedida ? 36 : 0;
        f.recepcion = QDate(2026, 3, 10);
        k.cambio(f);
        // The row is also written to: on acceptance its ordered units are worked out from the 12
        // per package, unless it goes by sizes, where the 3 already entered stay.
        const std::optional<QString> foco = ControloItem(f, articulo, 12, k.talles, kTitulo);
        // An accepted item and a null expected focus both become the empty string, so one
        // comparison serves both outcomes.
        EXPECT_EQ(foco.value_or(QString()), QLatin1String(k.foco ? k.foco : ""));
        EXPECT_EQ(dialogos.mostrados().isEmpty(), k.mensaje == nullptr);
        // The second condition keeps first() off an empty list when the expectation above has
        // already failed.
        if (k.mensaje != nullptr && !dialogos.mostrados().isEmpty())
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
        // Refused rows carry a 0 for the units that is never compared.
        if (!foco)
            EXPECT_DOUBLE_EQ(f.pedido, k.unidades);
    }
    DatosGenerales = guardados;
}

TEST(ControlesOrdenCompra, LasRestriccionesDelUsuarioCierranSusCampos)
{
    QString opciones(100, QLatin1Char('N'));
    EXPECT_FALSE(BloqueosDe(opciones).precio);
    opciones[15] = QLatin1Char('S'); // position 16
    // One "S" at index 15 must close the price and leave the other five fields open, which would
    // show a position read one off.
    const BloqueosItem b = BloqueosDe(opciones);
    EXPECT_TRUE(b.precio);
    EXPECT_FALSE(b.descuento || b.deposito || b.pedido || b.recibido || b.cumplido);
    opciones.fill(QLatin1Char('S'));
    const BloqueosItem todo = BloqueosDe(opciones);
    EXPECT_TRUE(todo.descuento && todo.deposito && todo.pedido && todo.recibido && todo.cumplido);
}

} // namespace
