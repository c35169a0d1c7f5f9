// The received-items listing window on each engine: its defaults (the stock period, every
// branch, every reception code, every user, the carriers' whole range), the currency offered
// only for a valued listing, the refusals before the output is asked for, a listing with no code
// chosen, and a cancel asked while the listing runs.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "FRMListadosItemsRecibidos.h"
#include "ItemsDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class VentanaListadosItemsRecibidos : public ItemsDePrueba::Ventana
{
protected:
    void SetUp() override
    {
        Ventana::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        // Two purchase codes that move stock, and a sales one the list leaves out.
        filaTablas(QStringLiteral("SI121FP"),
                   funcionTablas({{1, "Factura Prov."}, {16, "FP"}, {22, "E"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121CP"),
                   funcionTablas({{1, "Credito Prov."}, {16, "CP"}, {22, "S"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121FA"),
                   funcionTablas({{1, "Factura"}, {16, "FC"}, {22, "S"}, {60, "+"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        comprobante(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                   "TRANSPORTE,COTIZACION,USUARIO,MONEDAORIG) VALUES "
                                   "('2026-03-10','FP','000100000001','A','0000001','001',1,"
                                   "'ANA','L')"),
                    "FP");
    }
};

TEST_P(VentanaListadosItemsRecibidos, ItOpensOnEveryBranchCodeUserAndCarrier)
{
    FRMListadosItemsRecibidos v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados de Items de Recepción"));
    const ListadoItemsRecibidos::Pedido p = v.Pedido();
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    EXPECT_TRUE(p.sucursal.isEmpty()) << "\"Todas\"";
    EXPECT_EQ(p.codigos, (QStringList{"CP", "FP"}));
    EXPECT_EQ(p.usuario, QStringLiteral("Todos"));
    EXPECT_EQ(p.desdeTransporte, QStringLiteral("001"));
    EXPECT_EQ(p.hastaTransporte, QStringLiteral("002"));
    EXPECT_EQ(p.orden, QStringLiteral("1"));
    EXPECT_FALSE(p.valorizado);
    // The currency only for a valued listing.
    auto *moneda = control<QWidget>(v, "OPTMoneda");
    EXPECT_FALSE(moneda->isEnabled());
    control<QCheckBox>(v, "CHKValorizado")->setChecked(true);
    EXPECT_TRUE(moneda->isEnabled());
    EXPECT_TRUE(v.Pedido().valorizado);
}

TEST_P(VentanaListadosItemsRecibidos, RefusalsAndAnEmptyChoiceLeaveNothingPrinted)
{
    rechazos<FRMListadosItemsRecibidos>(m_dir.filePath(QStringLiteral("recibidos")));
}

TEST_P(VentanaListadosItemsRecibidos, CancellingWhileTheListingRunsAsksAndOnlyYesStopsIt)
{
    cancelo<FRMListadosItemsRecibidos>(m_dir.filePath(QStringLiteral("recibidos")));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosItemsRecibidos);

} // namespace
