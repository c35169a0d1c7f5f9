/*
 * Takes the condition, the month, the books wanted and the folder, and turns them into one
 * LibrosParaguay run. The constructor hands the field table to the base window, ticks both books
 * and ties the consolidation box to the sales box. Genero then combines the form's choices with
 * the month, folder, listing and callbacks received in the Corrida, and returns the summary of the
 * files.
 */
#include "FRMSoporteLibroVentasCompras.h"

#include "LibrosParaguay.h"
#include "RutinasGeneralesFormularios.h"

#include <QCheckBox>

namespace {

using Campos::Tipo;

// The folder the files were last written to.
const QString kCarpetaLibrosParaguay = QStringLiteral("00143");

// The condition and month fields go first, then the options and the folder. The constructor and
// Genero find the boxes by the names given here.
std::vector<Campos::Campo> camposLibrosParaguay()
{
    const QString opciones = QStringLiteral("Opciones");
    std::vector<Campos::Campo> campos = CamposCondicionYMes();
    const std::vector<Campos::Campo> resto = {
        {.nombre = QStringLiteral("CHKVentas"),
         .etiqueta = QStringLiteral("Libro de &Ventas"),
         .tipo = Tipo::Casilla,
         .marco = opciones},
        {.nombre = QStringLiteral("CHKCompras"),
         .etiqueta = QStringLiteral("Libro de C&ompras"),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .marco = opciones},
        {.nombre = QStringLiteral("CHKConsolidado"),
         .etiqueta = QStringLiteral("&Importes Consolidados"),
         .tipo = Tipo::Casilla,
         .marco = opciones},
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soportes"),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .marco = opciones},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral("&Ubicación de los archivos a generar")},
    };
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

} // namespace

FRMSoporteLibroVentasCompras::FRMSoporteLibroVentasCompras(QWidget *padre)
    : VentanaArchivosPeriodo(padre, QStringLiteral("FRMSoporteLibroVentasCompras"),
                             LibrosParaguay::kTitulo, camposLibrosParaguay(),
                             kCarpetaLibrosParaguay)
{
    PreparoCondicion();
    // Both books start ticked. This is done before the connection below exists, so setting the
    // sales box here does not reach the consolidation box.
    m_campos->setValor(QStringLiteral("CHKVentas"), true);
    m_campos->setValor(QStringLiteral("CHKCompras"), true);
    auto *ventas = m_campos->Control<QCheckBox>(QStringLiteral("CHKVentas"));
    auto *consolidado = m_campos->Control<QCheckBox>(QStringLiteral("CHKConsolidado"));
    // Only the sales book consolidates.
    connect(ventas, &QCheckBox::toggled, consolidado, &QWidget::setEnabled);
    RutinasGenerales::InicializoFormulario(this);
}

bool FRMSoporteLibroVentasCompras::Genero(const Corrida &c, ResumenArchivos &resumen)
{
    LibrosParaguay::Pedido p;
    p.anio = c.anio;
    p.mes = c.mes;
    p.condicion = Condicion();
    p.ventas = m_campos->Valor(QStringLiteral("CHKVentas")).toBool();
    p.compras = m_campos->Valor(QStringLiteral("CHKCompras")).toBool();
    // Unticking sales only disables the consolidation box, and a disabled box keeps its tick. The
    // test on `p.ventas` stops that leftover tick from reaching a purchases-only run.
    p.consolidado = p.ventas && m_campos->Valor(QStringLiteral("CHKConsolidado")).toBool();
    p.carpeta = c.carpeta;
    p.listado = c.listado;
    LibrosParaguay::Resultado resultado;
    // A stop by the user arrives as true with `cancelado` set, so both have to be tested before
    // the summary is taken.
    if (!LibrosParaguay::Genero(p, c.cancelo, resultado, c.proceso, c.avance) ||
        resultado.cancelado)
        return false;
    resumen = std::move(resultado.resumen);
    return true;
}
