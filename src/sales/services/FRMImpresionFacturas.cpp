/*
 * Builds the window that prints spooled service invoices. The constructor declares the fields,
 * fills the letter options and connects the accept button. Acepto takes the request from Pedido
 * and runs ImpresionSpool::Imprimo inside m_corrida, passing EligoNumeroImpreso for the
 * confirmation of numbers and the callback that tells whether the user cancelled.
 */
#include "FRMImpresionFacturas.h"

#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "FRMNumera.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kFacturasAImprimir = QStringLiteral("Facturas a Imprimir");

// The two number fields share one frame through kFacturasAImprimir, and each takes at most eight
// digits. The customer range comes ready made and brings the TXTCliente0 and TXTCliente1 that
// Pedido reads.
std::vector<Campos::Campo> CamposImpresion()
{
    std::vector<Campos::Campo> campos =
        CamposServicios::RangoClientes(QStringLiteral("Número de Cliente"));
    const std::vector<Campos::Campo> resto{
        {.nombre = QStringLiteral("TXTDesdeFC"),
         .etiqueta = QStringLiteral("&Desde"),
         .mascara = QStringLiteral("99999999"),
         .largo = 8,
         .marco = kFacturasAImprimir},
        {.nombre = QStringLiteral("TXTHastaFC"),
         .etiqueta = QStringLiteral("&Hasta"),
         .mascara = QStringLiteral("99999999"),
         .largo = 8,
         .alLado = true,
         .marco = kFacturasAImprimir},
        {.nombre = QStringLiteral("OPTComprobante"),
         .tipo = Campos::Tipo::Opciones,
         .letras = QStringLiteral("ABT"),
         .marco = QStringLiteral("C&omprobantes")},
        {.nombre = QStringLiteral("CHKConfirmaNumero"),
         .etiqueta = QStringLiteral("Confirmar &Numeración preimpresa por cada comprobante impreso"),
         .tipo = Campos::Tipo::Casilla}};
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

} // namespace

FRMImpresionFacturas::FRMImpresionFacturas(QWidget *padre)
    : VentanaServicios(padre, QStringLiteral("FRMImpresionFacturas"), ImpresionSpool::kTitulo,
                       CamposImpresion())
{
    const Campos::Tabla &c = Campos();
    auto *letras = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    for (const char *t : {"Comprobantes A o C", "Comprobantes B", "Todos "})
        letras->AddItem(QLatin1String(t));
    letras->setListIndex(2);
    // Only pre-printed forms take a number after their print.
    c.Control(QStringLiteral("CHKConfirmaNumero"))
        ->setEnabled(DatosGenerales.VariosPre.trimmed() != QLatin1String("S"));
    RutinasGenerales::InicializoFormulario(this);
    // A double click on the upper number copies the lower one.
    auto *desde = c.Control<QLineEdit>(QStringLiteral("TXTDesdeFC"));
    auto *hasta = c.Control<QLineEdit>(QStringLiteral("TXTHastaFC"));
    CorridaListado::CopioDesde(*this, *desde, *hasta);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMImpresionFacturas::Acepto);
}

// Every text is trimmed, so a field holding only blanks reaches the spool as an empty string. No
// range is checked or reordered here.
ImpresionSpool::Pedido FRMImpresionFacturas::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    const auto *confirma = c.Control<QCheckBox>(QStringLiteral("CHKConfirmaNumero"));
    // The values are matched by position: customers, numbers, letter, confirmation. A member added
    // to or moved in ImpresionSpool::Pedido needs the same change here, as two swapped texts would
    // still compile.
    return {texto("TXTCliente0"),
            texto("TXTCliente1"),
            texto("TXTDesdeFC"),
            texto("TXTHastaFC"),
            c.Letra(QStringLiteral("OPTComprobante")),
            confirma->isEnabled() && confirma->isChecked()};
}

void FRMImpresionFacturas::Acepto()
{
    const ImpresionSpool::Pedido p = Pedido();
    // The request is captured by reference and lives in this call, so the printing must be over
    // when Corro returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        ImpresionSpool::Imprimo(p, EligoNumeroImpreso, cancelacionPedida);
    });
}
