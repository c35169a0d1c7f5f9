/*
 * Builds the window that updates contract amounts and starts the run. A list of field definitions
 * goes to the VentanaServicios base, and the constructor then fills the option lists and connects
 * the controls. Acepto reads the fields back by name into a Pedido and calls
 * ActualizacionImportes::Proceso inside m_corrida, which supplies the cancellation callback. Field
 * names, option letters and the frame title are plain strings shared by these steps, so a change
 * to one must be made in all of them.
 */
#include "FRMActualizacionImportes.h"

#include "ActualizacionImportes.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const QString kMarcoPorcentaje = QStringLiteral("&Porcentaje");

// The customer range goes first and the shared filters last. TXTCliente0, TXTCliente1,
// TXTPeriodicidad and TXTTipos, which Acepto reads, are not declared here but come with the
// CamposServicios lists.
std::vector<Campos::Campo> CamposActualizacion()
{
    using Campos::Tipo;
    std::vector<Campos::Campo> campos = CamposServicios::RangoClientes(QStringLiteral("Cliente"));
    const std::vector<Campos::Campo> resto{{.nombre = QStringLiteral("OPTFormaAct"),
                                            .tipo = Tipo::Opciones,
                                            .letras = QStringLiteral("PI"),
                                            .marco = QStringLiteral("Forma de Actualización")},
                                           {.nombre = QStringLiteral("OPTMoneda"),
                                            .tipo = Tipo::Opciones,
                                            .letras = QStringLiteral("LEA"),
                                            .alLado = true,
                                            .marco = QStringLiteral("Moneda a Actualizar")},
                                           {.nombre = QStringLiteral("TXTHFI"),
                                            .etiqueta = QStringLiteral("&Fecha de Actualización"),
                                            .tipo = Tipo::Fecha},
                                           {.nombre = QStringLiteral("TXTPorcentaje"),
                                            .tipo = Tipo::Numero,
                                            .mascara = QStringLiteral("##0.000"),
                                            .marco = kMarcoPorcentaje}};
    campos.insert(campos.end(), resto.begin(), resto.end());
    const std::vector<Campos::Campo> filtros = CamposServicios::Filtros();
    campos.insert(campos.end(), filtros.begin(), filtros.end());
    return campos;
}

} // namespace

FRMActualizacionImportes::FRMActualizacionImportes(QWidget *padre)
    : VentanaServicios(padre, QStringLiteral("FRMActualizacionImportes"),
                       ActualizacionImportes::kTitulo, CamposActualizacion())
{
    // Items must be added in the order of the field's letters: with "PI", the first item answers P
    // and the second I. The currency list pairs with "LEA" in the same way.
    auto *forma = Campos().Control<ListaOpciones>(QStringLiteral("OPTFormaAct"));
    for (const char *t : {"Porcentaje", "Indices"})
        forma->AddItem(QLatin1String(t));
    // The selection is set before Cambio is connected, so CambioForma does not run here;
    // percentage is the starting choice and its frame needs no change.
    forma->setListIndex(0);
    auto *moneda = Campos().Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    for (const char *t : {"Local", "Extranjera", "Ambas"})
        moneda->AddItem(QLatin1String(t));
    moneda->setListIndex(0);
    PreparoFecha(QStringLiteral("TXTHFI"));
    RutinasGenerales::CalculadoraConClicDerecho(
        {Campos().Control(QStringLiteral("TXTPorcentaje"))});
    RutinasGenerales::InicializoFormulario(this);
    connect(forma, &ListaOpciones::Cambio, this, [this] { CambioForma(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMActualizacionImportes::Acepto);
}

// Finds the frame by its title, hence the constant shared with the field definition.
void FRMActualizacionImportes::CambioForma()
{
    Campos()
        .Marco(kMarcoPorcentaje)
        ->setEnabled(Campos().Letra(QStringLiteral("OPTFormaAct")) != QLatin1String("I"));
}

void FRMActualizacionImportes::Acepto()
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    auto &fecha = *c.Control<EditFecha>(QStringLiteral("TXTHFI"));
    if (!FechaValida(fecha))
        return;
    ActualizacionImportes::Pedido pedido;
    pedido.desdeCliente = texto("TXTCliente0");
    pedido.hastaCliente = texto("TXTCliente1");
    // The percentage below is copied in both modes, even while its frame is disabled; this flag
    // tells Proceso which mode was chosen.
    pedido.porIndice = c.Letra(QStringLiteral("OPTFormaAct")) == QLatin1String("I");
    pedido.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    pedido.fecha = fecha.Valor();
    pedido.periodicidad = texto("TXTPeriodicidad");
    pedido.porcentaje = c.Valor(QStringLiteral("TXTPorcentaje")).toDouble();
    pedido.tipos = texto("TXTTipos");
    Muestro({}, {});
    bool sinIndice = false;
    // The lambda writes sinIndice by reference and the result is read right after, so this relies
    // on Corro finishing the work before it returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        sinIndice =
            ActualizacionImportes::Proceso(
                pedido,
                {[this](const QString &cliente, const QString &item) { Muestro(cliente, item); },
                 cancelacionPedida})
                .sinIndice;
    });
    if (sinIndice)
        fecha.setFocus();
}
