// The invoiced-items listing window on each engine: its defaults (the customers' period, every
// branch, the invoicing codes that move stock, every user, the carriers' whole range, by date),
// the currency offered only for a valued listing, a user bound to a seller, the refusals before
// the output is asked for, a listing with no code chosen, and a cancel asked while it runs.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "FRMListadosItems.h"
#include "ItemsDePrueba.h"
#include "PerfilUsuario.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class VentanaListadosItems : public ItemsDePrueba::Ventana
{
protected:
    void SetUp() override
    {
        Ventana::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
        // Two invoicing codes that move stock; a note that moves none and a purchase code the
        // list leaves out.
        filaTablas(QStringLiteral("SI121FA"),
                   funcionTablas({{1, "Factura A"}, {16, "FC"}, {22, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121NA"),
                   funcionTablas({{1, "Credito A"}, {16, "NC"}, {22, "E"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121NX"), funcionTablas({{1, "Credito Sin Stk"}, {16, "NC"}}));
        filaTablas(QStringLiteral("SI121FP"),
                   funcionTablas({{1, "Factura Prov."}, {16, "FP"}, {22, "E"}, {60, "+"}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Ferreteria Norte')"));
        comprobante(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                   "VENDEDOR,TRANSPORTE,COTIZACION,USUARIO,MONEDAORIG) VALUES "
                                   "('2026-03-10','FA','000100000001','A','0000001','V01','001',"
                                   "1,'ANA','L')"),
                    "FA");
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        Ventana::TearDown();
    }
};

TEST_P(VentanaListadosItems, AbreConTodasLasSucursalesCodigosUsuariosYTransportes)
{
    FRMListadosItems v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados de Items de Facturación"));
    const ListadoItems::Pedido p = v.Pedido();
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    EXPECT_TRUE(p.sucursal.isEmpty()) << "\"Todas\"";
    EXPECT_EQ(p.codigos, (QStringList{"FA", "NA"}));
    EXPECT_EQ(p.usuario, QStringLiteral("Todos"));
    EXPECT_EQ(p.desdeTransporte, QStringLiteral("001"));
    EXPECT_EQ(p.hastaTransporte, QStringLiteral("002"));
    EXPECT_EQ(p.orden, QStringLiteral("1"));
    EXPECT_EQ(p.nivel, 1);
    EXPECT_EQ(control<QSpinBox>(v, "SPNNivel")->minimum(), 1);
    EXPECT_EQ(control<QSpinBox>(v, "SPNNivel")->maximum(), 9);
    EXPECT_FALSE(p.valorizado);
    EXPECT_FALSE(p.resumen);
    EXPECT_TRUE(control<QLineEdit>(v, "TXTCampo4")->isEnabledTo(&v));
    auto *moneda = control<QWidget>(v, "OPTMoneda");
    EXPECT_FALSE(moneda->isEnabled());
    control<QCheckBox>(v, "CHKValorizado")->setChecked(true);
    EXPECT_TRUE(moneda->isEnabled());
    EXPECT_TRUE(v.Pedido().valorizado);
}

// A user bound to a seller sees his seller in both fields and cannot change them.
TEST_P(VentanaListadosItems, ElUsuarioDeUnVendedorNoCambiaElRango)
{
    PerfilUsuario = QString(17, QLatin1Char(' ')) + QStringLiteral("V01");
    FRMListadosItems v;
    const ListadoItems::Pedido p = v.Pedido();
    EXPECT_EQ(p.desdeVendedor, QStringLiteral("V01"));
    EXPECT_EQ(p.hastaVendedor, QStringLiteral("V01"));
    for (const char *campo : {"TXTCampo4", "TXTCampo5"})
        EXPECT_FALSE(control<QLineEdit>(v, campo)->isEnabledTo(&v)) << campo;
}

TEST_P(VentanaListadosItems, LosRechazosYUnaEleccionVaciaNoImprimenNada)
{
    rechazos<FRMListadosItems>(m_dir.filePath(QStringLiteral("items")));
}

TEST_P(VentanaListadosItems, CancelarDuranteElListadoPreguntaYSoloSiLoDetiene)
{
    cancelo<FRMListadosItems>(m_dir.filePath(QStringLiteral("items")));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosItems);

} // namespace
