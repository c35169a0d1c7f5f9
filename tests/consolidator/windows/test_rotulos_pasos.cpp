// The progress labels of the customer-side step windows, the company on SQLite and on
// PostgreSQL: as many as each window asks, each beside its caption in the frame "En Proceso".

#include "ActualizacionCuenta.h"
#include "FRMActualizacionCuenta.h"
#include "FRMActualizacionFacturacion.h"
#include "FRMActualizacionPedidos.h"
#include "FRMActualizacionValores.h"
#include "FRMGeneracionCuenta.h"
#include "FRMGeneracionFacturacion.h"
#include "FRMGeneracionPedidos.h"
#include "FRMGeneracionValores.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

using Consolidador::LadoCuenta;
using Consolidador::TipoPedido;

class RotulosDePasos : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the insert would still run on a company that was not prepared.
        if (HasFatalFailure())
            return;
        // The values export offers the company's value codes.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','%1C')")
                    .arg(QStringLiteral("Cheque").leftJustified(15)));
    }
};

TEST_P(RotulosDePasos, CadaVentanaMuestraSusEtiquetasConSusRotulos)
{
    // One row per window. `hago` is a factory and not a finished widget, so that a window is built
    // when the loop reaches its row; `rotulos` gives the expected captions from top to bottom.
    struct Caso
    {
        const char *ventana;
        std::function<QWidget *()> hago;
        QStringList rotulos;
    };
    const QStringList fechaComprobanteProceso = {"Fecha", "Comprobante", "Proceso"};
    const QStringList clienteComprobante = {"Cliente", "Comprobante"};
    const QStringList codigoNumeroFecha = {"Código", "Número", "Fecha"};
    const Caso casos[] = {
        {"FRMGeneracionCuenta", [] { return new Consolidador::FRMGeneracionCuenta; },
         fechaComprobanteProceso},
        {"FRMActualizacionCuenta", [] { return new Consolidador::FRMActualizacionCuenta; },
         clienteComprobante},
        {"FRMActualizacionCuentaProveedor",
         [] {
             return new Consolidador::FRMActualizacionCuenta(LadoCuenta::Proveedores(), nullptr);
         },
         {"Proveedor", "Comprobante"}},
        {"FRMGeneracionFacturacion", [] { return new Consolidador::FRMGeneracionFacturacion; },
         fechaComprobanteProceso},
        {"FRMActualizacionFacturacion",
         [] { return new Consolidador::FRMActualizacionFacturacion; },
         {"Fecha", "Comprobante"}},
        {"FRMGeneracionPedidos",
         [] { return new Consolidador::FRMGeneracionPedidos(TipoPedido::Pedidos()); },
         clienteComprobante},
        {"FRMGeneracionRemitos",
         [] { return new Consolidador::FRMGeneracionPedidos(TipoPedido::Remitos()); },
         clienteComprobante},
        {"FRMActualizacionPedidos",
         [] { return new Consolidador::FRMActualizacionPedidos(TipoPedido::Pedidos()); },
         clienteComprobante},
        {"FRMActualizacionRemitos",
         [] { return new Consolidador::FRMActualizacionPedidos(TipoPedido::Remitos()); },
         clienteComprobante},
        {"FRMGeneracionValores", [] { return new Consolidador::FRMGeneracionValores; },
         codigoNumeroFecha},
        {"FRMActualizacionValores", [] { return new Consolidador::FRMActualizacionValores; },
         codigoNumeroFecha},
    };
    // Orders and delivery notes share their classes: the name expected for `TipoPedido::Remitos()`
    // shows that the constructor's argument, and not the class alone, sets the object name.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ventana);
        // The test owns the window, which is destroyed at the end of its turn, before the next one
        // is built, also when an ASSERT leaves the test early.
        const std::unique_ptr<QWidget> ventana(caso.hago());
        EXPECT_EQ(ventana->objectName(), QString::fromLatin1(caso.ventana));
        const QList<QGroupBox *> marcos = ventana->findChildren<QGroupBox *>();
        QGroupBox *proceso = nullptr;
        // The search covers all depths of the window; if two frames had this title, the last one
        // found would be taken.
        for (QGroupBox *marco : marcos)
            if (marco->title() == QLatin1String("En Proceso"))
                proceso = marco;
        ASSERT_NE(proceso, nullptr);
        // The cast gives null both for a frame without a layout and for a layout of another class,
        // so one check covers the two.
        auto *filas = qobject_cast<QFormLayout *>(proceso->layout());
        ASSERT_NE(filas, nullptr);
        // No label of the window outside the frame: exactly those asked.
        EXPECT_EQ(
            ventana->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Label1_\\d+$")))
                .size(),
            caso.rotulos.size());
        // Fatal on purpose: the loop below asks for one row per caption, and `itemAt` gives null
        // for a row that is not there, which would then be dereferenced.
        ASSERT_EQ(filas->rowCount(), caso.rotulos.size());
        for (int i = 0; i < caso.rotulos.size(); ++i) {
            auto *rotulo =
                qobject_cast<QLabel *>(filas->itemAt(i, QFormLayout::LabelRole)->widget());
            auto *etiqueta =
                qobject_cast<QLabel *>(filas->itemAt(i, QFormLayout::FieldRole)->widget());
            // A cell whose widget is not a QLabel ends here as null, before its text is read.
            ASSERT_TRUE(rotulo && etiqueta);
            EXPECT_EQ(rotulo->text(), caso.rotulos[i]);
            // The labels are numbered from 0 in the order of the rows: with Fecha, Comprobante and
            // Proceso, the label beside Proceso is `Label1_2`.
            EXPECT_EQ(etiqueta->objectName(), QStringLiteral("Label1_%1").arg(i));
            // No step has been run, so the progress text is still blank.
            EXPECT_TRUE(etiqueta->text().isEmpty());
        }
    }
}

TMOX_MOTORES_DE_PRUEBA(RotulosDePasos);

} // namespace
