#include "PasoImportacion.h"

#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "CorridaEnLote.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Traspasos.h"

#include <utility>

namespace Consolidador {

PasoImportacion::Paso PasoImportacion::DeProveedores(const QString &cabeza, const QString &items)
{
    Paso paso;
    paso.tablas = {cabeza, items};
    paso.principal = cabeza;
    paso.orden = QStringLiteral("PROVEEDOR, NUMERO");
    paso.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("PROVEEDOR")).trimmed();
    };
    paso.etiqueta1 = [](const Recordset &r) { return r.Texto(QStringLiteral("NUMERO")).trimmed(); };
    return paso;
}

PasoImportacion::PasoImportacion(QString titulo) : m_titulo(std::move(titulo))
{
}

void PasoImportacion::AlMostrar(std::function<void(int, const QString &)> etiqueta)
{
    m_etiqueta = std::move(etiqueta);
}

void PasoImportacion::AlNovedad(std::function<void(const Recordset &, const QString &)> novedad)
{
    m_novedad = std::move(novedad);
}

void PasoImportacion::Muestro(int etiqueta, const QString &texto) const
{
    if (m_etiqueta)
        m_etiqueta(etiqueta, texto);
}

bool PasoImportacion::Detengo()
{
    // A request is asked about once: No goes on, and only a later request asks again.
    return CorridaEnLote::CancelacionConfirmada(
        [this] { return std::exchange(m_cancelado, false) || (m_pedida && m_pedida()); }, m_titulo,
        kPreguntaCancelar);
}

PasoImportacion::Fin PasoImportacion::Corro(const Paso &paso)
{
    m_cancelado = false;
    m_leidas = 0;
    Muestro(0, {});
    Muestro(1, {});
    if (paso.etiqueta2)
        Muestro(2, {});
    bool interrumpido = !ConexionTemporaria->State();
    if (!interrumpido)
        for (const QString &tabla : paso.tablas)
            if (VerificoTablaTemporaria(tabla) != QLatin1String("S"))
                return Fin::SinTabla;
    // A file of an origin the user does not accept is not read.
    if (!interrumpido &&
        !Traspasos::AceptoOrigen(paso.origen.isEmpty() ? paso.principal : paso.origen, m_titulo))
        interrumpido = true;
    if (!interrumpido) {
        const Sistema::RelojDeArena reloj;
        clsConexion &cn = *ConexionTemporaria;
        Recordset origen;
        // A file whose table cannot be read (truncated, damaged) interrupts the run: it is no
        // fault of the company's, and nothing of it has been written. Read forward only, its
        // rows come as they are walked instead of all of them at the opening; a step that reads
        // the file again for a row's own rows has the rest fetched ahead of that read.
        // The rows are walked once: each goes as the next comes.
        origen.UnSoloRecorrido();
        const bool leida =
            cn.OpenRecordset(paso.Sentencia(QStringLiteral("SELECT * FROM ") + paso.principal),
                             paso.valores, origen, 0, 2, m_titulo) ||
            !cn.Fallo();
        interrumpido = !leida;
        for (; leida && !origen.Eof() && !origen.Fallo(); origen.MoveNext()) {
            Sistema::DejoProcesarEventos();
            if (Detengo()) {
                interrumpido = true;
                break;
            }
            ++m_leidas;
            paso.Rotulo(origen, m_etiqueta);
            bool detengo = false;
            const QString novedad = paso.fila(origen, detengo);
            if (paso.etiqueta1Hallada)
                Muestro(1, paso.etiqueta1Hallada(origen));
            if (!novedad.isEmpty() && m_novedad)
                m_novedad(origen, novedad);
            if (detengo) {
                interrumpido = true;
                break;
            }
        }
        if (origen.Fallo())
            interrumpido = true;
        cn.CloseRecordset(origen);
    }
    AvisoFinal(interrumpido, m_titulo);
    m_cancelado = false;
    return interrumpido ? Fin::Interrumpido : Fin::Terminado;
}

} // namespace Consolidador
