/*
 * Gathers a month, a branch, the sides wanted and a folder, and turns them into one SoporteRG1361
 * run. The base window is given the field table and the parameter code of the folder, and it
 * supplies Genero with the month, folder, listing and callbacks in a Corrida. Genero adds the
 * form's own choices and passes back the summary of the files.
 */
#include "FRMRG1361.h"

#include "ComboMultiColumna.h"
#include "RutinasGeneralesFormularios.h"
#include "SoporteRG1361.h"
#include "TablasCombos.h"

namespace {

using Campos::Tipo;

// The folder the files were last written to.
const QString kParametroCarpeta = QStringLiteral("00143");

// The month fields of the base window come first and this form's own follow. Genero looks the
// controls up by these names.
std::vector<Campos::Campo> camposRG1361()
{
    std::vector<Campos::Campo> campos = CamposMes();
    campos.insert(campos.end(),
                  {{.nombre = QStringLiteral("COMSucursal"),
                    .tipo = Tipo::Combo,
                    .marco = QStringLiteral("&Sucursal")},
                   {.nombre = QStringLiteral("CHKVentas"),
                    .etiqueta = QStringLiteral("Soporte &Ventas"),
                    .tipo = Tipo::Casilla},
                   {.nombre = QStringLiteral("CHKCompras"),
                    .etiqueta = QStringLiteral("Soporte C&ompras"),
                    .tipo = Tipo::Casilla,
                    .alLado = true},
                   {.nombre = QStringLiteral("CHKListaAsiento"),
                    .etiqueta = QStringLiteral("&Listar Soporte"),
                    .tipo = Tipo::Casilla,
                    .alLado = true},
                   {.nombre = QStringLiteral("TXTPath"),
                    .marco = QStringLiteral("&Ubicación de los archivos a generar")}});
    return campos;
}

} // namespace

FRMRG1361::FRMRG1361(QWidget *padre)
    : VentanaArchivosPeriodo(padre, QStringLiteral("FRMRG1361"), SoporteRG1361::kTitulo,
                             camposRG1361(), kParametroCarpeta)
{
    PreparoLadosYSucursal();
    RutinasGenerales::InicializoFormulario(this);
}

// A cancelled run gives false just as a failed one does, though SoporteRG1361::Genero tells them
// apart through the result. The summary is moved out on success alone, so `resumen` is left
// untouched otherwise.
bool FRMRG1361::Genero(const Corrida &c, ResumenArchivos &resumen)
{
    SoporteRG1361::Pedido p;
    p.anio = c.anio;
    p.mes = c.mes;
    p.sucursal =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->Valor().trimmed();
    p.ventas = m_campos->Valor(QStringLiteral("CHKVentas")).toBool();
    p.compras = m_campos->Valor(QStringLiteral("CHKCompras")).toBool();
    p.carpeta = c.carpeta;
    p.listado = c.listado;
    SoporteRG1361::Resultado resultado;
    if (!SoporteRG1361::Genero(p, c.cancelo, resultado, c.proceso, c.avance) || resultado.cancelado)
        return false;
    resumen = std::move(resultado.resumen);
    return true;
}
