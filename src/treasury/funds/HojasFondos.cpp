/*
 * Drives fixed-width printouts on the listing engine: the user chooses the output once, and the
 * caller's function prints whole attempts until the result is accepted. Salida passes each line
 * through the shared RegistroListado and remembers the first failure, read from its Cancelado
 * flag.
 */
#include "HojasFondos.h"

#include "Dialogos.h"
#include "FRMSalida.h"
#include "ImpresionWindows.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinListado.h"
#include "Sistema.h"

#include <QApplication>

namespace HojasFondos {

namespace {

constexpr int kLineasPorPagina = 72;

} // namespace

int LargoPagina(const RegistroListado &r)
{
    return r.Lineas > 0 ? r.Lineas : kLineasPorPagina;
}

bool EmpiezoPagina(RegistroListado &r)
{
    RutinasImpresion::ImprimoEncabezado(r);
    return !r.Cancelado;
}

bool Salida::linea(const QString &texto)
{
    if (m_fallo)
        return false;
    // The new page is opened only when a line needs it, and the flag is cleared first so that one
    // feed opens one page.
    if (m_paginaPendiente) {
        m_paginaPendiente = false;
        RutinasImpresion::CierroPagina(m_r);
        m_fallo = !EmpiezoPagina(m_r);
        if (m_fallo)
            return false;
    }
    m_r.Linea = texto;
    RutinasImpresion::ImprimoLinea(m_r);
    m_fallo = m_r.Cancelado;
    return !m_fallo;
}

bool Salida::blancos(int n)
{
    for (int i = 0; i < n; ++i)
        if (!linea({}))
            return false;
    // With n of zero or less nothing is printed and the answer is just the current state.
    return !m_fallo;
}

bool Salida::saltoPagina(int lineas)
{
    if (m_fallo)
        return false;
    if (m_r.TipoImpresora == QLatin1String("W")) {
        m_paginaPendiente = true;
        return true;
    }
    RutinasPemrin::SaltoPagina(m_r, lineas);
    m_fallo = m_r.Cancelado;
    return !m_fallo;
}

void ImprimoHastaQueSeaCorrecta(const QString &titulo,
                                const std::function<bool(RegistroListado &)> &imprimo)
{
    CodigoConsulta = QStringLiteral("I");
    {
        FRMSalida opciones(QApplication::activeWindow());
        opciones.SinOpcionesDeHoja();
        opciones.exec();
    }
    // A dialog closed without accepting leaves a value other than "ACEPTAR", and nothing is
    // printed.
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // Kept apart because each attempt alters its own copy; a reprint must start again from the
    // options as chosen.
    const RegistroListado elegido = ListadoGlobal;
    for (;;) {
        {
            Sistema::RelojDeArena reloj;
            RegistroListado r = elegido;
            RutinasImpresion::AbroListado(r);
            if (r.Cancelado)
                return;
            // One font, every sheet from the first, no heading line of the engine's own.
            r.FuenteComprimida = r.FuenteNormal;
            r.TamanoComprimida = r.TamanoNormal;
            r.DesdeHoja = 0;
            r.HastaHoja = 0;
            r.FechaHoraUsuario = 0;
            const bool impreso = imprimo(r);
            // Runs for a failed attempt too, which is why it stands before the test of impreso.
            RutinasImpresion::PreparoImpresoraWindows(r, false);
            if (!impreso)
                return;
        }
        if (Dialogos::MsgBox(QStringLiteral("Impresión correcta ?"), Dialogos::Icono::Critico,
                             titulo, Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si)
            return;
    }
}

} // namespace HojasFondos
