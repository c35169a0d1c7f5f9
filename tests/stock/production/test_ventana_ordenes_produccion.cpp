// The production order window, offscreen on SQLite and on PostgreSQL: a new order numbered,
// its items applied by hand and from the explosion, given up by cancelling; the checks of the
// header and the raw material; the approval from the list; a closed order refused.

#include "BrowseGrid.h"
#include "ClsOrdprod.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaAuditada.h"
#include "FRMExplosion.h"
#include "FRMNumera.h"
#include "FRMOrdenesProduccion.h"
#include "GrillaArreglo.h"
#include "OrdenesProduccion.h"
#include "VentanasDePrueba.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace OP = OrdenesProduccion;

class VentanaOrdenesProduccion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        // Codes of one level of one character.
        DatosGenerales.EstructuraArticulos = QStringLiteral("11");
        filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
        for (const char *a : {"P", "A", "B"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Art %1')")
                        .arg(QLatin1String(a)));
        ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,UNIDADES,MATPRIMA,"
                               "CANTIDAD) VALUES ('P','001',1,'A',2),('P','002',1,'B',3)"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    QStringList items(const QString &numero)
    {
        return columna(
            QStringLiteral("SELECT ITEM || ' ' || ARTICULO FROM ORDPROD WHERE NUMERO = '") +
            numero + QStringLiteral("' ORDER BY ITEM"));
    }
    // A new order's header typed and accepted, numbered as given.
    void cabezaNueva(FRMOrdenesProduccion &v, const QString &numero, const char *aProducir = "10")
    {
        v.Procesar(QStringLiteral("N"));
        v.TXTProducto()->setText(QStringLiteral("P"));
        v.COMDeposito()->setValor(QStringLiteral("01"));
        v.TXTAProducir()->setText(QLatin1String(aProducir));
        alMostrarse<FRMNumera>([numero](FRMNumera *n) {
            n->TXTNumeracion()->setText(numero);
            n->CMDAceptar()->click();
        });
        v.CMDAceptarCabeza()->click();
    }
    void aplico(FRMOrdenesProduccion &v, const char *materia, const char *cantidad)
    {
        v.TXTMateriaPrima()->setText(QLatin1String(materia));
        v.TXTAUtilizar()->setText(QLatin1String(cantidad));
        v.CMDAplicar()->click();
    }

    struct DatosGenerales m_datos;
};

TEST_P(VentanaOrdenesProduccion, UnaOrdenNuevaLlevaItemsAManoYDeLaExplosionYCancelarLaQuita)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    cabezaNueva(*v, QStringLiteral("12"));
    EXPECT_EQ(v->LBLNumero()->text(), QStringLiteral("00000012"));
    EXPECT_EQ(v->LBLProducto()->text(), QStringLiteral("Art P"));
    EXPECT_FALSE(v->PNLCabeza()->isEnabled());
    EXPECT_TRUE(v->PNLDatos()->isEnabled());
    EXPECT_EQ(items(QStringLiteral("00000012")), QStringList{"0000 P"});

    aplico(*v, "B", "4");
    EXPECT_EQ(v->TBLElementos()->Texto(0, 0), QStringLiteral("0001"));
    EXPECT_EQ(v->TBLElementos()->Texto(0, 2), QStringLiteral("Art B"));
    EXPECT_EQ(v->TBLElementos()->Texto(0, 4), QStringLiteral("0,00"))
        << "nothing produced: nothing to use yet";

    v->TBLElementos()->Vista()->setCurrentIndex(v->TBLElementos()->Vista()->model()->index(1, 0));
    bool explotada = false;
    alMostrarse<FRMExplosion>([&](FRMExplosion *e) {
        explotada = true;
        EXPECT_EQ(e->TXTCampo()->text(), QStringLiteral("P"));
        e->Explotar();
        e->CMDMarcar()->click();
        e->CMDAceptar()->click();
    });
    v->NuevoSegunComposicion();
    EXPECT_TRUE(explotada);
    EXPECT_EQ(items(QStringLiteral("00000012")),
              (QStringList{"0000 P", "0001 B", "0002 A", "0003 B"}));
    EXPECT_EQ(v->TBLElementos()->Texto(1, 3), QStringLiteral("20,00")) << "2 a run, 10 runs";

    v->CMDCancelar()->click();
    EXPECT_TRUE(items(QStringLiteral("00000012")).isEmpty());
    EXPECT_TRUE(v->TABDatos()->isTabEnabled(0));
}

TEST_P(VentanaOrdenesProduccion, LosDatosMalosSeDicenYDejanElFocoEnSuCampo)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    const struct
    {
        const char *producto;
        const char *materia; // nullptr: the header is what fails
        const char *mensaje;
        const char *foco;
    } casos[] = {
        {"X", nullptr, "Producto o Composición Inexistente", "TXTProducto"},
        {"P", "P", "La Materia Prima no puede ser igual al Producto", "TXTMateriaPrima"},
        {"P", "Z", "Composición o Materia Prima Inexistente", "TXTMateriaPrima"},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.olvido();
        if (c.materia == nullptr) {
            v->Procesar(QStringLiteral("N"));
            v->TXTProducto()->setText(QLatin1String(c.producto));
            v->CMDAceptarCabeza()->click();
        } else {
            cabezaNueva(*v, QString::number(++n));
            ASSERT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('|').toStdString();
            ASSERT_TRUE(v->PNLDatos()->isEnabled());
            aplico(*v, c.materia, "1");
        }
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje)});
        ASSERT_NE(v->focusWidget(), nullptr);
        EXPECT_EQ(v->focusWidget()->objectName(), QLatin1String(c.foco));
        v->CMDCancelar()->click();
    }
    EXPECT_TRUE(columna(QStringLiteral("SELECT NUMERO FROM ORDPROD")).isEmpty())
        << "nothing written stays";
}

TEST_P(VentanaOrdenesProduccion, LaAprobacionDesdeLaListaYUnaOrdenCerradaRechazada)
{
    auto v = std::make_unique<FRMOrdenesProduccion>();
    v->show();
    cabezaNueva(*v, QStringLiteral("5"));
    aplico(*v, "A", "2");
    v->CMDAceptar()->click();
    v->CMDCancelar()->click();
    v->TXTDHFecha(0)->clear();
    v->TXTDHFecha(1)->clear();
    v->TXTDHNumero(0)->setText(QStringLiteral("5"));
    v->Continuar();
    EXPECT_EQ(v->TXTDHNumero(0)->text(), QStringLiteral("00000005"));
    ASSERT_TRUE(QTest::qWaitFor([&v] { return v->Tabla()->CantidadFilas() == 1; }));

    dialogos.respondo(Dialogos::Respuesta::Si);
    v->Procesar(QStringLiteral("C"));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM FROM ORDPROD WHERE FECAPROBADA IS NOT NULL "
                                     "ORDER BY ITEM")),
              (QStringList{"0000", "0001"}));

    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = FECEMISION"));
    for (const char *modo : {"M", "C", "E"}) {
        dialogos.olvido();
        v->Procesar(QLatin1String(modo));
        EXPECT_EQ(dialogos.textos(), QStringList{"La orden de producción esta cerrada"}) << modo;
    }
    EXPECT_EQ(items(QStringLiteral("00000005")), (QStringList{"0000 P", "0001 A"}));
}

TMOX_MOTORES_DE_PRUEBA(VentanaOrdenesProduccion);

} // namespace
