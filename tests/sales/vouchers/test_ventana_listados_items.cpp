// The invoiced-items listing window on each engine: its defaults (the customers' period, every
// branch, the invoicing codes that move stock, every user, the carriers' whole range, by date),
// the currency offered only for a valued listing, a user bound to a seller, the refusals before
// the output is asked for, a listing with no code chosen, and a cancel asked while it runs.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosItems.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace {

class VentanaListadosItems : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 3, 31);
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI071002"), funcionTablas({{1, "Expreso Norte"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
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
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                               "VENDEDOR,TRANSPORTE,COTIZACION,USUARIO,MONEDAORIG) VALUES "
                               "('2026-03-10','FA','000100000001','A','0000001','V01','001',1,"
                               "'ANA','L')"));
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,UNIDADES,TOTALML) VALUES ('2026-03-10','FA',"
                               "'000100000001','A',?,'A00001',1,10)"),
                {QString::number(n).rightJustified(4, QLatin1Char('0'))}));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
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
    const QString archivo = m_dir.filePath(QStringLiteral("items"));
    {
        FRMListadosItems v;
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
        FRMListadosItems v;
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

TEST_P(VentanaListadosItems, CancelarDuranteElListadoPreguntaYSoloSiLoDetiene)
{
    const QString archivo = m_dir.filePath(QStringLiteral("items"));
    FRMListadosItems v;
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

TMOX_MOTORES_DE_PRUEBA(VentanaListadosItems);

} // namespace
