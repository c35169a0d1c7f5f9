/*
 * Builds the window that purges expired contracts and starts the purge. The constructor passes the
 * field list to VentanaServicios and connects the accept button to Acepto, which turns the fields
 * into a Pedido and runs DepuracionServicios::DepuroServicios inside m_corrida. Muestro displays
 * each contract as the run reports it.
 */
#include "FRMDepuracionServicios.h"

#include "DepuracionServicios.h"
#include "EditFecha.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QPushButton>

namespace {

std::vector<Campos::Campo> CamposDepuracion()
{
    std::vector<Campos::Campo> campos = CamposServicios::RangoClientes(QStringLiteral("Cliente"));
    campos.push_back({.nombre = QStringLiteral("TXTHFI"),
                      .etiqueta = QStringLiteral("Hasta &Fecha Vencimiento"),
                      .tipo = Campos::Tipo::Fecha});
    const std::vector<Campos::Campo> filtros = CamposServicios::Filtros();
    campos.insert(campos.end(), filtros.begin(), filtros.end());
    return campos;
}

} // namespace

FRMDepuracionServicios::FRMDepuracionServicios(QWidget *padre)
    : VentanaServicios(padre, QStringLiteral("FRMDepuracionServicios"),
                       DepuracionServicios::kTitulo, CamposDepuracion())
{
    PreparoFecha(QStringLiteral("TXTHFI"));
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionServicios::Acepto);
}

void FRMDepuracionServicios::Acepto()
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    // The date is checked first, so the confirmation is asked only for a valid one; a refusal of
    // either leaves before anything runs.
    if (!FechaValida(*c.Control<EditFecha>(QStringLiteral("TXTHFI"))) || !DepuracionConfirmada())
        return;
    // Filled by position, so the order here must follow the members of Pedido.
    const DepuracionServicios::Pedido pedido{texto("TXTCliente0"), texto("TXTCliente1"),
                                             c.Valor(QStringLiteral("TXTHFI")).toDate(),
                                             texto("TXTPeriodicidad"), texto("TXTTipos")};
    Muestro({}, {});
    // pedido is captured by reference, which holds because the run ends before Acepto returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DepuracionServicios::DepuroServicios(
            pedido,
            {[this](const QString &cliente, const QString &item) { Muestro(cliente, item); },
             cancelacionPedida});
    });
}
