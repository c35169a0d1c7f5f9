/*
 * Sets up the window for Paraguay's withholding file and hands its run to RetencionesParaguay. The
 * constructor passes the base window the title, the fields and the folder key; Genero then turns
 * the base's Corrida into a Pedido. Only the condition is asked of the window at that point; the
 * rest comes in the Corrida.
 */
#include "FRMSoporteRetenciones.h"

#include "RetencionesParaguay.h"
#include "RutinasGeneralesFormularios.h"

namespace {

// The folder the file was last written to.
const QString kCarpetaRetencionesParaguay = QStringLiteral("00140");

std::vector<Campos::Campo> camposRetencionesParaguay()
{
    std::vector<Campos::Campo> campos = CamposCondicionYMes();
    const std::vector<Campos::Campo> resto = {
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soportes"),
         .tipo = Campos::Tipo::Casilla,
         .marco = QStringLiteral("Opciones")},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral("&Ubicación de los archivos a generar")},
    };
    // Appended after the condition and month fields, so those two keep their place at the head of
    // the list.
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

} // namespace

FRMSoporteRetenciones::FRMSoporteRetenciones(QWidget *padre)
    : VentanaArchivosPeriodo(padre, QStringLiteral("FRMSoporteRetenciones"),
                             RetencionesParaguay::kTitulo, camposRetencionesParaguay(),
                             kCarpetaRetencionesParaguay)
{
    PreparoCondicion();
    RutinasGenerales::InicializoFormulario(this);
}

bool FRMSoporteRetenciones::Genero(const Corrida &c, ResumenArchivos &resumen)
{
    RetencionesParaguay::Pedido p;
    p.anio = c.anio;
    p.mes = c.mes;
    p.condicion = Condicion();
    p.carpeta = c.carpeta;
    p.listado = c.listado;
    RetencionesParaguay::Resultado resultado;
    // A run that fails and one that is cancelled both answer false, and resumen keeps what the
    // caller had in it.
    if (!RetencionesParaguay::Genero(p, c.cancelo, resultado, c.proceso, c.avance) ||
        resultado.cancelado)
        return false;
    resumen = std::move(resultado.resumen);
    return true;
}
