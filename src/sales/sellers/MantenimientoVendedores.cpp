/*
 * Checks, saves and deletes a seller record, and writes its audit row once the write has gone
 * through. Grabo does not call Controlo, so the caller runs the checks first and saves only when
 * they return nothing. Elimino carries out the whole deletion itself, with
 * BajaVendedoresAlternativos inside its transaction.
 */
#include "MantenimientoVendedores.h"

#include "Auditoria.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace MantenimientoVendedores {

namespace {

void Audito(const QString &operacion, const QString &codigo, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("VE"), operacion, codigo, detalles,
                                  QStringLiteral("VENDEDOR"));
}

} // namespace

QString CompletoCodigo(const QString &texto)
{
    // "7" becomes "0007" and then "007"; "1234" becomes "0001234" and is cut to "234".
    const QString codigo = texto.trimmed();
    return codigo.isEmpty() ? codigo : QString(QStringLiteral("000") + codigo).right(3);
}

// A default Foco points at the code field, so it answers both for a blank code and for one already
// taken.
std::optional<Foco> Controlo(ClsVendedor &vendedor, bool nuevo)
{
    if (vendedor.NUMERO().trimmed().isEmpty())
        return Foco{};
    // The bounds themselves pass: 100 is accepted, 100.5 is not.
    const auto fuera = [](float porcentaje) { return porcentaje < -100 || porcentaje > 100; };
    std::optional<Foco> falla;
    if (fuera(vendedor.COMISVTA()))
        falla = Foco{Campo::Ventas};
    else if (fuera(vendedor.COMISCOB()))
        falla = Foco{Campo::Cobranzas};
    // Reads GRUPO1 to GRUPO9 by property name and stops at the first one out of range; a failure
    // found above skips the loop, so the focus goes to the first wrong field.
    for (int grupo = 1; !falla && grupo <= 9; ++grupo)
        if (fuera(vendedor.Propiedad(QStringLiteral("GRUPO") + QString::number(grupo)).toFloat()))
            falla = Foco{Campo::Grupo, grupo};
    if (falla) {
        Dialogos::MsgBox(QStringLiteral("Porcentaje fuera de rango"), Dialogos::Icono::Informacion,
                         kTitulo);
        return falla;
    }
    // Asked only for a new seller, since an existing one would find its own code.
    if (nuevo && vendedor.Existe(vendedor.NUMERO(), true))
        return Foco{};
    return std::nullopt;
}

GrabacionRegistro::Resultado Grabo(ClsVendedor &vendedor, bool nuevo)
{
    // Taken before Grabar runs and kept for the audit row, which is written only if the save
    // succeeds.
    const QString diferencias = vendedor.Diferencias();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Vendedor ") + vendedor.NUMERO(), kTitulo);
    grabacion.Sigo(vendedor);
    // Grabar is skipped when the transaction could not start, and Termino then receives false.
    const auto resultado = grabacion.Termino(
        grabacion.Iniciada() && vendedor.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")));
    if (resultado)
        Audito(nuevo ? QStringLiteral("N") : QStringLiteral("M"), vendedor.NUMERO(), diferencias);
    return resultado;
}

bool Elimino(ClsVendedor &vendedor, const QString &codigo)
{
    // Leer comes first because the question below shows the code and name it loads.
    if (!vendedor.Leer(codigo) || !vendedor.VerificarEliminacion(codigo, true))
        return false;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Vendedor\n") +
                             vendedor.NUMERO() + QLatin1Char(' ') + vendedor.APEYNOM(),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // Checked again once the tables that may name the seller are held, so that no other
    // workstation gives it to a customer, an order or a voucher between the check and the
    // deletion.
    Transaccion transaccion(*ConexionGestion);
    // Each step runs only if the one before it succeeded, with the commit last, so a failed check
    // or deletion returns before anything is committed or audited.
    if (!transaccion.Iniciada() ||
        !RutinasBaseDatos::SostengoTablas(
            *ConexionGestion,
            {QStringLiteral("CLIENTES"), QStringLiteral("PDCABEZA"), QStringLiteral("CTACLICOMP")},
            kTitulo) ||
        !vendedor.VerificarEliminacion(codigo, true) || !vendedor.Eliminar(codigo) ||
        !BajaVendedoresAlternativos(codigo) || !transaccion.commit())
        return false;
    Audito(QStringLiteral("E"), codigo, {});
    return true;
}

bool BajaVendedoresAlternativos(const QString &vendedor)
{
    return RutinasBaseDatos::EjecutoSentencia(
        ConexionGestion->DeleteFrom + QStringLiteral(" CLTEVEND WHERE VENDEDOR = ?"),
        {RutinasBaseDatos::ValorTexto(vendedor)}, *ConexionGestion,
        QStringLiteral("Eliminando Relacion Cliente/Vendedor"));
}

} // namespace MantenimientoVendedores
