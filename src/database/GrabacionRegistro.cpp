/*
 * Runs one record save as a transaction that can also restore what the window knew. Sigo queues a
 * restoring step, AvisoCambioAjeno marks the save when a write finds its row changed, and Termino
 * commits, or rolls back, runs those steps and asks about reading again. The list of open saves is
 * how a write finds the save on its connection.
 */
#include "GrabacionRegistro.h"

#include "Dialogos.h"
#include "clsConexion.h"

#include <algorithm>

namespace {

// The saves open, innermost last (the user interface thread only).
std::vector<GrabacionRegistro *> &abiertas()
{
    static std::vector<GrabacionRegistro *> v;
    return v;
}

} // namespace

GrabacionRegistro::GrabacionRegistro(clsConexion &cn, QString registro, QString titulo)
    : m_conexion(cn), m_registro(std::move(registro)), m_titulo(std::move(titulo)),
      m_transaccion(cn)
{
    abiertas().push_back(this);
}

GrabacionRegistro::~GrabacionRegistro()
{
    // A save left without Termino, by an early return for instance, is undone here.
    if (!m_terminada)
        Termino(false);
    std::erase(abiertas(), this);
}

void GrabacionRegistro::Sigo(RegistroBase &registro)
{
    // The snapshot is taken now, so this has to come before the writes. The record is held by
    // reference and must outlive the save.
    m_deshacer.push_back(
        [&registro, conocido = registro.LoConocido()] { registro.VuelvoA(conocido); });
}

void GrabacionRegistro::Sigo(FilasHijas &filas)
{
    m_deshacer.push_back([&filas, antes = filas] { filas = antes; });
}

void GrabacionRegistro::Sigo(std::function<void()> deshago)
{
    m_deshacer.push_back(std::move(deshago));
}

GrabacionRegistro::Resultado GrabacionRegistro::Termino(bool bien)
{
    // A second call does nothing and answers Rechazado, even when the first one committed.
    if (m_terminada)
        return {Estado::Rechazado};
    m_terminada = true;
    std::erase(abiertas(), this);
    if (bien && m_transaccion.commit())
        return {Estado::Grabado};
    m_transaccion.rollback();
    // Last followed, first restored: an object followed twice ends in its earliest state.
    for (auto d = m_deshacer.rbegin(); d != m_deshacer.rend(); ++d)
        (*d)();
    if (!m_cambioAjeno)
        return {Estado::Rechazado};
    return {OfrezcoReleer(m_registro, m_titulo) ? Estado::Releer : Estado::Ajeno};
}

bool GrabacionRegistro::AvisoCambioAjeno(clsConexion &cn, const QString &titulo,
                                         const QString &sentencia)
{
    auto &v = abiertas();
    // Searches from the innermost save and compares connections by address. With none open, the
    // false returned leaves telling the user to the caller.
    const auto g = std::find_if(
        v.rbegin(), v.rend(), [&cn](const GrabacionRegistro *a) { return &a->m_conexion == &cn; });
    if (g == v.rend())
        return false;
    (*g)->m_cambioAjeno = true;
    cn.InformoFilaCambiada(titulo, sentencia, false);
    return true;
}

bool GrabacionRegistro::OfrezcoReleer(const QString &registro, const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("Otro puesto modificó ") + registro +
                                QStringLiteral(" mientras lo editaba: no se grabó nada.\n\n"
                                               "¿Desea leerlo de nuevo? Lo que escribió se "
                                               "descarta."),
                            Dialogos::Icono::Exclamacion, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}
