/*
 * Builds the window of the services listing and prints it. The table kFechasServicios drives the
 * three date ranges throughout: the constructor creates and prepares their fields from it, and
 * Acepto checks them from it. Acepto then takes a Pedido, asks for the output and lets
 * CorridaListado::Listo call ListadoServicios::ListoServicios with the register to fill. Pedido
 * reads the same dates by name, so a range added to the table must also be added there.
 */
#include "FRMListadoServicios.h"

#include "CamposServicios.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Each date range's bounds, as the window's fields name them.
const char *const kFechasServicios[][3] = {{"TXTDFC", "TXTHFC", "Fecha Contrato"},
                                           {"TXTDFV", "TXTHFV", "Fecha Vencimiento"},
                                           {"TXTDFI", "TXTHFI", "Fecha Inicio"}};

} // namespace

// Unlike a window that passes its fields to the base constructor, this one builds them in its body
// with ArmoCampos. Whatever looks up a control must come after that call.
FRMListadoServicios::FRMListadoServicios(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoServicios"), ListadoServicios::kTitulo)
{
    std::vector<Campos::Campo> fechas;
    // Each row yields two date fields in the same frame, the upper bound beside the lower: the
    // first row gives TXTDFC and TXTHFC under "Fecha Contrato". Three rows make six fields.
    for (const auto &[desde, hasta, marco] : kFechasServicios)
        for (const Campos::Campo &c : {Campos::Campo{.nombre = QLatin1String(desde),
                                      .etiqueta = QStringLiteral("Desde"),
                                      .tipo = Campos::Tipo::Fecha,
                                      .marco = QString::fromUtf8(marco)},
                                       Campos::Campo{.nombre = QLatin1String(hasta),
                                       .etiqueta = QStringLiteral("Hasta"),
                                       .tipo = Campos::Tipo::Fecha,
                                       .alLado = true,
                                       .marco = QString::fromUtf8(marco)}})
            fechas.push_back(c);
    // The groups are given in the order range of customers, range of sellers, dates, filters and
    // options.
    ArmoCampos({CamposServicios::RangoClientes(QStringLiteral("Número de Cliente")),
                CamposRango(QStringLiteral("TXTVendedor0"), QStringLiteral("TXTVendedor1"),
                            QStringLiteral("Número de Vendedor"), 3),
                fechas,
                CamposServicios::Filtros(),
                {CampoNivel(),
                 {.nombre = QStringLiteral("CHKListaConceptos"),
                  .etiqueta = QStringLiteral("&Listar Conceptos"),
                  .tipo = Campos::Tipo::Casilla,
                  .alLado = true}}});
    PreparoNivel(QStringLiteral("SPNNivel"), 9);
    CamposServicios::PreparoClientes(*this, Campos());
    CorridaListado::PreparoCodigos(*this,
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTVendedor0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTVendedor1")),
                                   {QStringLiteral("V"), QStringLiteral("FRMConsulta")}, true);
    // Each pair gets its period behaviour from the same table, with PeriodoClientes from the
    // general settings. The cancel button is handed over as well.
    for (const auto &[desde, hasta, marco] : kFechasServicios)
        CorridaListado::PreparoPeriodo(*this, Fecha(QLatin1String(desde)),
                                       Fecha(QLatin1String(hasta)), m_cancelar,
                                       DatosGenerales.PeriodoClientes);
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoServicios::Acepto);
}

FRMListadoServicios::~FRMListadoServicios() = default;

// Copies the controls into a request without checking them; Acepto checks the dates first. toDate
// gives an invalid QDate for a value that holds no date.
ListadoServicios::Pedido FRMListadoServicios::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    const auto fecha = [&c](const char *nombre) { return c.Valor(QLatin1String(nombre)).toDate(); };
    ListadoServicios::Pedido p;
    p.desdeCliente = texto("TXTCliente0");
    p.hastaCliente = texto("TXTCliente1");
    p.desdeVendedor = texto("TXTVendedor0");
    p.hastaVendedor = texto("TXTVendedor1");
    p.desdeContrato = fecha("TXTDFC");
    p.hastaContrato = fecha("TXTHFC");
    p.desdeVencimiento = fecha("TXTDFV");
    p.hastaVencimiento = fecha("TXTHFV");
    p.desdeInicio = fecha("TXTDFI");
    p.hastaInicio = fecha("TXTHFI");
    p.periodicidad = texto("TXTPeriodicidad");
    p.tipos = texto("TXTTipos");
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.conceptos = c.Control<QCheckBox>(QStringLiteral("CHKListaConceptos"))->isChecked();
    return p;
}

void FRMListadoServicios::Acepto()
{
    // The first range that fails stops the whole action, before the request is built and before
    // the user is asked for an output.
    for (const auto &[desde, hasta, marco] : kFechasServicios)
        if (!CorridaListado::ControloPeriodo(*this, Fecha(QLatin1String(desde)),
                                             Fecha(QLatin1String(hasta))))
            return;
    const ListadoServicios::Pedido p = Pedido();
    if (!CorridaListado::PidoSalida(*this))
        return;
    // The lambda holds p by reference, so the listing has to be finished when Listo returns.
    CorridaListado::Listo(*this, m_corrida,
                          [&p](RegistroListado &r, const std::function<bool()> &cancelo) {
                              ListadoServicios::ListoServicios(r, p, cancelo);
                          });
}
