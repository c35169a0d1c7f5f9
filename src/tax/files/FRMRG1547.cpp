/*
 * Window that asks for a date range, a folder and an optional listing, and writes the payments
 * file from them. LeoPeriodo checks the dates and stores them in the run's data; Genero copies
 * that data into the writer's request and hands the summary back to the base window.
 */
#include "FRMRG1547.h"

#include "CorridaListado.h"
#include "EditFecha.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SoporteRG1547.h"

namespace {

// The folder the file was last written to.
const QString kCarpetaRG1547 = QStringLiteral("00144");

std::vector<Campos::Campo> camposRG1547()
{
    const QString fecha = QStringLiteral("Fecha");
    return {
        Campos::DesdeFecha(fecha),
        Campos::HastaFecha(fecha),
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soporte"),
         .tipo = Campos::Tipo::Casilla},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral("&Ubicación del archivo a generar")},
    };
}

} // namespace

FRMRG1547::FRMRG1547(QWidget *padre)
    : VentanaArchivosPeriodo(padre, QStringLiteral("FRMRG1547"), SoporteRG1547::kTitulo,
                             camposRG1547(), kCarpetaRG1547)
{
    // The base constructor has already built the fields, so the editors can be found by name here.
    RutinasDorsel::PropongoMesAnterior(
        *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha")),
        *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha")));
    RutinasGenerales::InicializoFormulario(this);
}

bool FRMRG1547::LeoPeriodo(Corrida &c)
{
    auto *desde = m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    // A refused period returns before `c` is touched.
    if (!CorridaListado::ControloPeriodo(*this, *desde, *hasta))
        return false;
    c.desde = desde->Valor();
    c.hasta = hasta->Valor();
    return true;
}

bool FRMRG1547::Genero(const Corrida &c, ResumenArchivos &resumen)
{
    SoporteRG1547::Pedido p;
    p.desde = c.desde;
    p.hasta = c.hasta;
    p.carpeta = c.carpeta;
    p.listado = c.listado;
    SoporteRG1547::Resultado resultado;
    // Success and cancellation are reported separately, so both are tested; `resumen` is filled
    // only by a run that ended whole.
    if (!SoporteRG1547::Genero(p, c.cancelo, resultado, c.avance) || resultado.cancelado)
        return false;
    resumen = std::move(resultado.resumen);
    return true;
}
