// The header of an import order's reception on each engine: the order read into it, and the
// checks of "Co&ntinuar" and of the move to the items tab as one table of failing input →
// message and the control the user goes to; the unit cost the loading gives by origin
// currency.

#include "CabeceraRecepcionOrden.h"
#include "EmpresaRecepcionOrden.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PruebasRecepcionOrden;

// Fixture of three tests, each with its own stage of the reception: ControloCampos on a header
// typed by tecleada(), then ControloDatos and CargoItemsRecepcion on headers taken ready from
// RecepcionDeOrden. SetUp runs before each test on each engine, so the rows it adds are there for
// the three of them.
class CabeceraRecepcionOrdenPrueba : public EmpresaRecepcionOrden
{
protected:
    void SetUp() override
    {
        EmpresaRecepcionOrden::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked about here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.ImpProv = QStringLiteral("T");
        filaTablas(QStringLiteral("SI4311105"), funcionTablas({{1, "Mercaderias"}, {31, "S"}}));
        filaTablas(QStringLiteral("SI4312000"), funcionTablas({{1, "Importaciones"}}));
        filaTablas(QStringLiteral("SI441CC1"), funcionTablas({{1, "Deposito central"}}));
    }
    // The header as typed: the order's key, the date and the branch.
    static RI::Cabecera tecleada()
    {
        // The key is typed without its zeros: after ControloCampos, order 1, sequence 1 and
        // history 0 must read 00000001, 01 and 00.
        RI::Cabecera c;
        c.orden = QStringLiteral("1");
        c.secuencia = QStringLiteral("1");
        c.historico = QStringLiteral("0");
        // This date lies before 2026-04-01, where the range of the date control case starts.
        // Moving it into April or later would make that case pass the control.
        c.contable = QDate(2026, 3, 2);
        c.sucursal = QStringLiteral("0001");
        return c;
    }
};

// Each case begins with the same good order and header and spoils at most one thing, so the
// message and the control belong to that one check. The table does not show which check wins when
// two fail together.
TEST_P(CabeceraRecepcionOrdenPrueba, CadaControlDeLaCabeceraTieneSuMensajeYFoco)
{
    struct Caso
    {
        const char *nombre;
        // An empty function leaves header and code as they are; the loop asks for it before
        // calling, as calling an empty std::function throws.
        std::function<void(RI::Cabecera &, QString &)> cambio; // the header, the code chosen
        const char *sql;                                       // run first; nullptr none
        const char *mensaje;                                   // nullptr: none
        const char *foco;                                      // "": passes
    };
    // A missing branch is refused without any dialog: its message is nullptr but it still names
    // COMSucursal. Silence alone therefore does not mean that the header passed; only an empty
    // control does.
    const Caso casos[] = {
        {"sin historico", [](RI::Cabecera &c, QString &) { c.historico.clear(); }, nullptr,
         "Orden de Importación Inexistente", "TXTHistorico"},
        {"orden inexistente", [](RI::Cabecera &c, QString &) { c.orden = QStringLiteral("9"); },
         nullptr, "Orden de Importación 00000009-01-00 Inexistente.", "TXTOrdenImp"},
        {"ya recibida por su comprobante",
         {},
         "UPDATE OICABEZA SET COMPREC = '000100000001'",
         "Ya se le realizó una recepción a esta orden de importación.",
         "TXTOrdenImp"},
        {"ya recibida por su fecha",
         {},
         "UPDATE OICABEZA SET FECHAREC = FECEMISION",
         "Ya se le realizó una recepción a esta orden de importación.",
         "TXTOrdenImp"},
        {"sin aprobar",
         {},
         "UPDATE OICABEZA SET APROBADA = NULL",
         "La Orden deImportación NO esta Aprobada para Recepcionarla.",
         "TXTOrdenImp"},
        {"codigo inexistente",
         [](RI::Cabecera &, QString &codigo) { codigo = QStringLiteral("XX"); }, nullptr,
         "Código de Movimiento Inexistente", "COMCodMovimiento"},
        {"fecha fuera del control",
         {},
         "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI00153','  2026040120261231')",
         "La fecha de emisión no se encuentra dentro del rango de fechas definido en Control "
         "de Fechas.",
         "TXTFecContabilizacion"},
        {"cotizacion 1 en cero",
         {},
         "UPDATE OICABEZA SET COTIZ1 = 0",
         "La Cotización 1 de la Orden de Importación no puede ser cero",
         "TXTOrdenImp"},
        {"cotizacion 2 en cero",
         {},
         "UPDATE OICABEZA SET COTIZ2 = 0",
         "La Cotización 2 de la Orden de Importación no puede ser cero",
         "TXTOrdenImp"},
        {"sin sucursal", [](RI::Cabecera &c, QString &) { c.sucursal.clear(); }, nullptr, nullptr,
         "COMSucursal"},
        {"todo bien", {}, nullptr, nullptr, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The order is written anew for each case because the UPDATEs of the cases would otherwise
        // carry over, and so would the SI00153 row, whose range leaves out the header's date. The
        // UPDATEs need no WHERE, since this order is the only one left in the table.
        for (const char *tabla : {"OICABEZA", "OIITEMS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI00153'"));
        ASSERT_TRUE(GraboOrdenImportacion(kOrden));
        // Runs after the order is written, since an UPDATE on the emptied table would change
        // nothing.
        if (k.sql)
            ejecuto(QLatin1String(k.sql));
        RI::Cabecera c = tecleada();
        QString codigo = QStringLiteral("IM");
        if (k.cambio)
            k.cambio(c, codigo);
        // Forgets the dialogs of earlier cases; the comparison below is with the whole list, so an
        // old message would fail it.
        dialogos.olvido();
        const std::optional<RI::FocoRecepcion> f = RI::ControloCampos(c, codigo);
        // No value means that the header passed. It becomes a null QString, which Qt compares
        // equal to the "" of the table.
        EXPECT_EQ(f ? f->control : QString(), QLatin1String(k.foco));
        // One message exactly or none at all: a second dialog for the same failure is an error
        // too. The texts carry accents and are read as UTF-8.
        EXPECT_EQ(dialogos.textos(),
                  k.mensaje ? QStringList{QString::fromUtf8(k.mensaje)} : QStringList{});
    }
    // Read and padded: what the header shows of the order.
    RI::Cabecera c = tecleada();
    ASSERT_FALSE(RI::ControloCampos(c, QStringLiteral("IM")));
    EXPECT_EQ(c.Clave(), QStringLiteral("000000010100"));
    EXPECT_EQ(c.leyenda, QStringLiteral("Importacion 00000001/01/00"));
    EXPECT_DOUBLE_EQ(c.cotizacion, 100);
    EXPECT_DOUBLE_EQ(c.cotizacion1, 1);
    EXPECT_EQ(c.proveedor + u' ' + c.razonSocial + u' ' + c.transporte,
              QStringLiteral("0000020 Ultramar S.A. T1"));
    // Six values of the movement joined into one comparison; a value that is empty or too long
    // shifts the ones behind it and shows in the joined text.
    EXPECT_EQ(c.movimiento.TipoNumeracion() + c.movimiento.copias + c.movimiento.entradaSalida +
                  c.movimiento.costoPromedio + c.movimiento.ultimaCompra +
                  c.movimiento.depositoPropuesto,
              QStringLiteral("IR1ESS01"));
}

TEST_P(CabeceraRecepcionOrdenPrueba, CadaControlDeLosDatosTieneSuMensajeYFoco)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(RI::Cabecera &)> cambio;
        const char *mensaje;
        const char *foco;
    };
    // Dispatch, customs and origin are refused without a message, only with their control. The
    // account may be left blank, but one that is typed has to exist.
    const Caso casos[] = {
        {"cuenta inexistente", [](RI::Cabecera &c) { c.cuenta = QStringLiteral("9999"); },
         "No Existe la Cuenta o es No Imputable.", "TXTCuenta"},
        {"centro de costos inexistente",
         [](RI::Cabecera &c) { c.centroCostos = QStringLiteral("CC9"); },
         "No existe la Cuenta de Centro de Costos", "TXTCCosto"},
        {"sin despacho", [](RI::Cabecera &c) { c.despacho.clear(); }, nullptr, "TXTDespacho"},
        {"sin aduana", [](RI::Cabecera &c) { c.aduana.clear(); }, nullptr, "COMAduana"},
        {"sin origen", [](RI::Cabecera &c) { c.origen.clear(); }, nullptr, "COMOrigen"},
        {"cotizacion en cero", [](RI::Cabecera &c) { c.cotizacion = 0; },
         "La cotización no puede ser cero.", "TXTCotizacion"},
        {"una cuenta sin centro lo borra",
         [](RI::Cabecera &c) {
             // CC9 is the centre refused in the second case. Here it passes, because account 2000
             // takes no centre and the check empties the field instead of looking it up.
             c.cuenta = QStringLiteral("2000");
             c.centroCostos = QStringLiteral("CC9");
         },
         nullptr, ""},
        {"sin cuenta", [](RI::Cabecera &c) { c.cuenta.clear(); }, nullptr, ""},
        {"todo bien", {}, nullptr, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // A new header for each case, since both the change and ControloDatos itself may write to
        // it.
        RI::Cabecera c = RecepcionDeOrden(kOrden).cabecera;
        c.centroCostos = QStringLiteral("CC1");
        if (k.cambio)
            k.cambio(c);
        dialogos.olvido();
        const std::optional<RI::FocoRecepcion> f = RI::ControloDatos(c);
        EXPECT_EQ(f ? f->control : QString(), QLatin1String(k.foco));
        EXPECT_EQ(dialogos.textos(),
                  k.mensaje ? QStringList{QString::fromUtf8(k.mensaje)} : QStringList{});
        // The case is found by its name, so the text here and in the table must be changed
        // together.
        if (QLatin1String(k.nombre) == QLatin1String("una cuenta sin centro lo borra"))
            EXPECT_TRUE(c.centroCostos.isEmpty());
    }
}

// CALCULADO 55 at COTIZ1 1 and rate 100 for 10 to receive: 550 local, 5.5 foreign; items with
// nothing to receive and missing articles are not loaded, a cancelled item leaves its place to
// the next, and the supplier of an item is named or told missing.
TEST_P(CabeceraRecepcionOrdenPrueba, LaCargaDaElCostoUnitarioPorMonedaDeOrigen)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    // 55 over 10 to receive is 5.5 a unit, the foreign cost at COTIZ1 1; times the rate of 100 it
    // is 550 local. The totals are those costs times 10: 55 and 5500.
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 10, 10, 5, 55, "0000030"));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "P1", 0, 0, 5, 0));
    ASSERT_TRUE(GraboItemOrden(kOrden, "003", "ZZ", 1, 1, 5, 5));
    ASSERT_TRUE(GraboItemOrden(kOrden, "004", "D1", 4, 4, 2, 8, "0000099"));
    for (const char *moneda : {"L", "E"}) {
        SCOPED_TRACE(moneda);
        RI::SesionRecepcionOrden s;
        s.cabecera = RecepcionDeOrden(kOrden).cabecera;
        s.cabecera.monedaOrigen = QLatin1String(moneda);
        s.cabecera.vencimientoDespacho = QStringLiteral("31122027");
        // With false and an empty function the items are loaded without asking anyone.
        RI::CargoItemsRecepcion(s, false, {});
        // Items 001 and 004 remain: 002 has nothing to receive and ZZ is no article. The assertion
        // also guards the indexing below.
        ASSERT_EQ(s.filas.size(), 2U);
        const bool local = QLatin1String(moneda) == QLatin1String("L");
        EXPECT_DOUBLE_EQ(s.filas[0].precio, local ? 550 : 5.5);
        EXPECT_DOUBLE_EQ(s.filas[0].total, local ? 5500 : 55);
        EXPECT_DOUBLE_EQ(s.filas[0].fob, 5);
        EXPECT_EQ(s.filas[0].razonSocial, QStringLiteral("Treinta S.R.L."));
        EXPECT_EQ(s.filas[0].vencimientoDespacho, QString()) << "P1 tracks no dispatch";
        // The reception numbers its rows without gaps and keeps the order's item beside them: the
        // second row is 002 and comes from item 004.
        EXPECT_EQ(s.filas[1].item + s.filas[1].itemOrden, QStringLiteral("002004"));
        EXPECT_EQ(s.filas[1].razonSocial, QStringLiteral("** Proveedor Inexistente **"));
        EXPECT_EQ(s.filas[1].vencimientoDespacho, QStringLiteral("31122027"));
        EXPECT_EQ(s.filas[1].deposito, QStringLiteral("01"));
    }
    // The dialog's answers: a cancelled item leaves its row to the next, an accepted one keeps
    // its lot for the next item, and the automatic acceptance reaches every item.
    RI::SesionRecepcionOrden s;
    s.cabecera = RecepcionDeOrden(kOrden).cabecera;
    int vistas = 0;
    // The function stands in for the dialog: it may change the record it gets by reference, and
    // the text it returns decides whether the row stays.
    RI::CargoItemsRecepcion(s, true, [&vistas](RegistroItemRecepcion &r) {
        ++vistas;
        EXPECT_EQ(r.AutoAceptar, QStringLiteral("S"));
        if (r.Articulo == QLatin1String("P1"))
            return QStringLiteral("Cancelar");
        r.Partida = QStringLiteral("L9");
        return RegistroItemRecepcion::Aceptado;
    });
    // Two calls, for P1 and D1: the items that are not loaded do not reach the dialog either.
    EXPECT_EQ(vistas, 2);
    ASSERT_EQ(s.filas.size(), 1U);
    // P1 was cancelled, so D1 takes number 001, with the lot written by the function.
    EXPECT_EQ(s.filas[0].item + s.filas[0].articulo + s.filas[0].partida,
              QStringLiteral("001D1L9"));
}

// Google Test runs TEST_P bodies only for a suite that is instantiated, which is done here for the
// engines.
TMOX_MOTORES_DE_PRUEBA(CabeceraRecepcionOrdenPrueba);

} // namespace
