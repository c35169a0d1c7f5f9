/*
 * Attaches account lookups to edit boxes and puts the chosen account back into them. The Con...
 * functions only install right-button handlers; the work is done at click time by
 * ConsultoContable, ConsultoFondos or the funds handler itself. Answers come back through
 * program-wide variables such as RespuestaConsulta, so the order of clearing, opening and reading
 * them matters. A lookup that cannot be opened ends in the same "not available" message, and focus
 * advances only after a code has been accepted.
 */
#include "ConsultasTablas.h"

#include "ClicDerecho.h"
#include "ConsultaCuentasFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QEvent>
#include <QLineEdit>

#include <utility>

namespace ConsultasTablas {

namespace {

const QString kConsultaContable = QStringLiteral("FRMConsultaCtaCC");

// A double click on a foreign-currency box takes the text of its local one.
class CopiaLocal final : public QObject
{
public:
    // The foreign box is also the QObject parent, so the filter is deleted with it. The local box
    // is only referenced and must still exist when a double click arrives.
    CopiaLocal(QLineEdit &extranjera, const QLineEdit &local)
        : QObject(&extranjera), m_extranjera(extranjera), m_local(local)
    {
        extranjera.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != &m_extranjera || evento->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(objeto, evento);
        // Returning true afterwards keeps the event from the line edit, whose own double click
        // would select a word of the copied text.
        m_extranjera.setText(m_local.text());
        return true;
    }

private:
    QLineEdit &m_extranjera;
    const QLineEdit &m_local;
};

} // namespace

// Both boxes are dereferenced unchecked, so `caja` must find every name in `pares`.
void ConConsultasContables(std::span<const ParContable> pares,
                           const std::function<QLineEdit *(const QString &)> &caja)
{
    for (const ParContable &par : pares) {
        QLineEdit *local = caja(QString::fromLatin1(par.local));
        QLineEdit *extranjera = caja(QString::fromLatin1(par.extranjera));
        const QString tipo = QString::fromLatin1(par.tipo);
        ConConsultaContable(local, tipo);
        ConConsultaContable(extranjera, tipo);
        new CopiaLocal(*extranjera, *local);
    }
}

bool AbroSiDisponible(QWidget *padre, const QString &formulario)
{
    if (!Ventanas::Registrado(formulario)) {
        Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                         padre->window()->windowTitle());
        return false;
    }
    return Ventanas::AbroDialogo(padre, formulario);
}

void ConConsultaFondos(QLineEdit *caja)
{
    AlClicDerecho(caja, [caja](Qt::KeyboardModifiers) {
        if (!RutinasPemrin::ConsultoCuentasFondos(caja)) {
            Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                             caja->window()->windowTitle());
            return;
        }
        if (!RespuestaConsulta.isEmpty())
            caja->setText(RespuestaConsulta);
    });
}

bool ConsultoContable(QLineEdit *caja, const QString &tipo, const std::function<bool()> &leo)
{
    const QString modo = DatosGenerales.ImpProv;
    // With mode "C" all three kinds pass; with "N" none does; with any other mode "CTA" and "CC"
    // pass and "AN" stops here.
    if (modo == QLatin1String("N") || (tipo == QLatin1String("AN") && modo != QLatin1String("C"))) {
        CodigoConsulta.clear();
        return false;
    }
    if (!Ventanas::Registrado(kConsultaContable)) {
        Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                         caja->window()->windowTitle());
        return false;
    }
    // The answer is taken and emptied, so that no other window reads it as its mode.
    if (!RutinasPemrin::ConsultoGeneral(*caja, tipo, kConsultaContable) || (leo && !leo()))
        return false;
    // Reached only with a code chosen and, when `leo` is given, accepted by it; an empty `leo`
    // counts as acceptance.
    RutinasGenerales::PasoSiguienteControl(caja->window());
    return true;
}

bool ConsultoFondos(QLineEdit *caja, const std::function<bool()> &leo)
{
    // Emptied first, so that closing the lookup without choosing cannot pass off an earlier answer
    // as the new one.
    RespuestaConsulta.clear();
    if (!RutinasPemrin::ConsultoCuentasFondos(caja)) {
        Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                         caja->window()->windowTitle());
        return false;
    }
    const QString elegida = std::exchange(RespuestaConsulta, QString()).trimmed();
    if (elegida.isEmpty())
        return false;
    caja->setText(elegida);
    // The box already holds the new account here, because `leo` reads it from there; a refusal
    // leaves that text in place. Unlike in ConsultoContable, `leo` must be callable.
    if (!leo())
        return false;
    RutinasGenerales::PasoSiguienteControl(caja->window());
    return true;
}

void ConConsultaContable(QLineEdit *caja, const QString &tipo, std::function<bool()> leo)
{
    AlClicDerecho(caja, [caja, tipo, leo = std::move(leo)](Qt::KeyboardModifiers) {
        ConsultoContable(caja, tipo, leo);
    });
}

} // namespace ConsultasTablas
