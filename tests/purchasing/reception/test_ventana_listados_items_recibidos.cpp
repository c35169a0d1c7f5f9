// The received-items listing window on each engine: its defaults (the stock period, every
// branch, every reception code, every user, the carriers' whole range), the currency offered
// only for a valued listing, the refusals before the output is asked for, a listing with no code
// chosen, and a cancel asked while the listing runs.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosItemsRecibidos.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

class VentanaListadosItemsRecibidos : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI071002"), funcionTablas({{1, "Expreso Norte"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
        // Two purchase codes that move stock, and a sales one the list leaves out.
        filaTablas(QStringLiteral("SI121FP"),
                   funcionTablas({{1, "Factura Prov."}, {16, "FP"}, {22, "E"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121CP"),
                   funcionTablas({{1, "Credito Prov."}, {16, "CP"}, {22, "S"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121FA"),
                   funcionTablas({{1, "Factura"}, {16, "FC"}, {22, "S"}, {60, "+"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                               "TRANSPORTE,COTIZACION,USUARIO,MONEDAORIG) VALUES ('2026-03-10',"
                               "'FP','000100000001','A','0000001','001',1,'ANA','L')"));
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,UNIDADES,TOTALML) VALUES ('2026-03-10','FP',"
                               "'000100000001','A',?,'A00001',1,10)"),
                {QString::number(n).rightJustified(4, QLatin1Char('0'))}));
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }
    template <class T> static T *control(const QWidget &v, const char *nombre)
    {
        return v.findChild<T *>(QLatin1String(nombre));
    }
    std::optional<struct DatosGenerales> m_datos;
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
    const QString archivo = m_dir.filePath(QStringLiteral("recibidos"));
    {
        FRMListadosItemsRecibidos v;
        v.show();
        control<EditFecha>(v, "TXTDesdeFecha")->setValor(QDate(2026, 3, 31));
        control<EditFecha>(v, "TXTHastaFecha")->setValor(QDate(2026, 3, 1));
        CodigoConsulta = QStringLiteral("x");
        v.Acepto();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("La Fecha Hasta es Menor a la Desde."));
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
    }
    {
        // No reception code chosen: the listing has nothing to print.
        FRMListadosItemsRecibidos v;
        v.show();
        auto *codigos = control<ListaDeSeleccion>(v, "LSTCodigos");
        for (int i = 0; i < codigos->ListCount(); ++i)
            codigos->setSelected(i, false);
        ListadoDePrueba::RespondoSalida(archivo);
        v.Acepto();
        EXPECT_FALSE(QFile::exists(archivo + QStringLiteral(".txt")));
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
        EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    }
}

TEST_P(VentanaListadosItemsRecibidos, CancellingWhileTheListingRunsAsksAndOnlyYesStopsIt)
{
    const QString archivo = m_dir.filePath(QStringLiteral("recibidos"));
    FRMListadosItemsRecibidos v;
    v.show();
    const auto corro = [&](Dialogos::Respuesta respuesta) {
        return ListadoDePrueba::CanceloAlEmpezar(
            v, [&v] { v.Acepto(); }, dialogos, archivo, respuesta);
    };
    EXPECT_FALSE(corro(Dialogos::Respuesta::Si)) << "a cancelled listing is dropped";
    const std::optional<QByteArray> completo = corro(Dialogos::Respuesta::No);
    ASSERT_TRUE(completo);
    EXPECT_TRUE(completo->contains("TOTAL GENERAL"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosItemsRecibidos);

} // namespace
