// The dates of the consolidator's export windows, the company on SQLite and on PostgreSQL: an
// impossible date, and an empty one where the step needs a date, is told "Fecha Invalida" as the
// field is left and keeps the step from running; the steps whose "Hasta" may stay empty let it.

#include "EditFecha.h"
#include "FRMGeneracionCuenta.h"
#include "FRMGeneracionFacturacion.h"
#include "FRMGeneracionMovStock.h"
#include "FRMGeneracionPedidos.h"
#include "FRMGeneracionPrecios.h"
#include "FRMGeneracionSucursal.h"
#include "FRMGeneracionValores.h"
#include "FRMTraspasoOrdenesCompra.h"
#include "FocoDePrueba.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Consolidador::PasoExportacion;
using Consolidador::TipoPedido;
using Consolidador::VentanaExportacion;

class FechasDePasos : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','%1C')")
                    .arg(QStringLiteral("Cheque").leftJustified(15)));
    }
};

// A window with its two dates.
struct Fechas
{
    std::unique_ptr<VentanaExportacion> ventana;
    EditFecha *desde = nullptr;
    EditFecha *hasta = nullptr;
};

template <class Ventana> Fechas conFechas(Ventana *v)
{
    Fechas f;
    f.desde = v->DesdeFecha();
    f.hasta = v->HastaFecha();
    f.ventana.reset(v);
    return f;
}

TEST_P(FechasDePasos, UnaFechaImposibleOVaciaSeDiceAlDejarlaYNoDejaCorrer)
{
    // The stock movements export needs a known house type to stay open.
    const QString casa = std::exchange(DatosGenerales.CentralSucursal, QStringLiteral("S"));
    const auto vuelta = qScopeGuard([casa] { DatosGenerales.CentralSucursal = casa; });
    const QString invalida = QStringLiteral("Fecha Invalida");
    struct Caso
    {
        const char *ventana;
        std::function<Fechas()> hago;
        bool hastaVacioValido;
    };
    using namespace Consolidador;
    const Caso casos[] = {
        {"FRMGeneracionCuenta", [] { return conFechas(new FRMGeneracionCuenta); }, false},
        {"FRMGeneracionFacturacion", [] { return conFechas(new FRMGeneracionFacturacion); }, false},
        {"FRMGeneracionPedidos",
         [] { return conFechas(new FRMGeneracionPedidos(TipoPedido::Pedidos())); }, false},
        {"FRMGeneracionPrecios", [] { return conFechas(new FRMGeneracionPrecios); }, false},
        {"FRMGeneracionMovStock", [] { return conFechas(new FRMGeneracionMovStock); }, false},
        {"FRMGeneracionOrdenCompra", [] { return conFechas(new FRMGeneracionOrdenCompra); }, false},
        {"FRMGeneracionODPT", [] { return conFechas(FRMGeneracionSucursal::OrdenesPago()); },
         false},
        {"FRMGeneracionCuentaProveedor",
         [] { return conFechas(FRMGeneracionSucursal::CuentaProveedores()); }, false},
        {"FRMGeneracionRetenciones", [] { return conFechas(FRMGeneracionSucursal::Retenciones()); },
         true},
        {"FRMGeneracionValores", [] { return conFechas(new FRMGeneracionValores); }, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ventana);
        Fechas f = caso.hago();
        VentanaExportacion &v = *f.ventana;
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        dialogos.olvido();

        // An impossible date, told once as it is left, and the focus back on it.
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        f.desde->setFocus();
        f.desde->setText(QStringLiteral("31/02/2026"));
        f.hasta->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(dialogos.textos(), QStringList{invalida});
        EXPECT_TRUE(f.desde->hasFocus());

        // An empty "Desde" is no date: told as it is left, and told again by "&Aceptar", which
        // runs nothing.
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        f.desde->setValor(QDate());
        f.hasta->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(dialogos.textos(), QStringList{invalida});
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        v.BotonAceptar()->click();
        EXPECT_EQ(dialogos.textos(), QStringList{invalida});
        EXPECT_EQ(v.Final(), PasoExportacion::Fin::SinTemporaria);
        EXPECT_TRUE(v.isVisible());

        // An empty "Hasta": a date the step needs, or no upper bound where the step allows it.
        dialogos.olvido();
        if (!caso.hastaVacioValido)
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
        f.desde->setValor(QDate(2026, 12, 1));
        f.hasta->setFocus();
        f.hasta->setValor(QDate());
        f.desde->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_EQ(dialogos.textos(), caso.hastaVacioValido ? QStringList() : QStringList{invalida});
        v.close();
    }
}

TMOX_MOTORES_DE_PRUEBA(FechasDePasos);

} // namespace
