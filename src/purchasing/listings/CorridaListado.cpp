/*
 * Prepares the fields of a listing window and runs its listing. The Preparo functions hang their
 * behaviour on the fields beforehand; Corro later checks both dates, then the window's own
 * control, asks for the output and runs the caller's print function inside the CorridaEnLote. The
 * global CodigoConsulta carries both the question to a dialog and its answer, so it is set just
 * before a dialog opens and read just after.
 */
#include "CorridaListado.h"

#include "ClicDerecho.h"
#include "CorridaEnLote.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMSalida.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "Ventanas.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <utility>

namespace CorridaListado {

namespace {

// The double click on the "to" supplier field: the "from" code is copied into it.
class CopiaProveedorDesde final : public QObject
{
public:
    CopiaProveedorDesde(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, bool avanzo)
        : QObject(&hasta), m_ventana(ventana), m_desde(desde), m_hasta(hasta), m_avanzo(avanzo)
    {
        // The filter is a child of the field it watches and is deleted with it; the window and
        // `desde` are held by reference and must still exist when a double click comes.
        hasta.installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != &m_hasta || evento->type() != QEvent::MouseButtonDblClick)
            return false;
        m_hasta.setText(m_desde.text());
        if (m_avanzo)
            RutinasGenerales::PasoSiguienteControl(&m_ventana);
        // Taken as handled, so the line edit does not go on to select the word under the pointer.
        return true;
    }

private:
    QWidget &m_ventana;
    QLineEdit &m_desde, &m_hasta;
    bool m_avanzo;
};

} // namespace

void Corro(
    QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
    const std::function<void(RegistroListado &, const std::function<bool()> &cancelo)> &listado,
    const std::function<bool()> &controlo, const QString &destinos)
{
    for (EditFecha *f : {&desde, &hasta})
        if (!f->Valor().isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             ventana.windowTitle());
            RutinasGenerales::DoyFoco(f);
            return;
        }
    if (!RutinasGenerales::ControloRangoFechas(desde.Valor(), hasta.Valor())) {
        RutinasGenerales::DoyFoco(&hasta);
        return;
    }
    if (controlo && !controlo())
        return;
    CodigoConsulta = destinos;
    {
        FRMSalida salida(&ventana);
        if (!destinos.isEmpty())
            salida.SinOpcionesDeHoja();
        salida.exec();
    }
    // Anything but ACEPTAR ends the run here, including `destinos` left just as it was put in.
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        RegistroListado r = ListadoGlobal;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
        // The question is put only once a cancellation has been asked for, as && stops before
        // MsgBox otherwise; an answer other than Si lets the listing go on.
        listado(r, [&] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                                    Dialogos::Icono::Pregunta, ventana.windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        });
    });
}

void ConsultoProveedor(QWidget &ventana, QLineEdit &campo)
{
    campo.setEnabled(false);
    CodigoConsulta = QStringLiteral("P");
    Ventanas::AbroDialogo(&ventana, QStringLiteral("FRMConsultaProveedores"));
    // Reads the answer and empties the global in one step, so that no later dialog finds this code
    // in it.
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    // Enabled again before the focus is given, since a disabled widget does not take it.
    campo.setEnabled(true);
    campo.setFocus(Qt::OtherFocusReason);
    // "P" is the question itself: finding it unchanged means that nothing was chosen, and the
    // field keeps its text.
    if (!codigo.isEmpty() && codigo != u"P") {
        campo.setText(codigo);
        RutinasGenerales::PasoSiguienteControl(&ventana);
    }
}

void PreparoPeriodo(QWidget &ventana, EditFecha &desde, EditFecha &hasta, const QWidget *cancelar)
{
    const std::pair<EditFecha *, QDate PeriodoArea::*> fechas[] = {
        {&desde, &PeriodoArea::IngresoDesde}, {&hasta, &PeriodoArea::IngresoHasta}};
    for (const auto &[campo, dato] : fechas) {
        campo->setValor(DatosGenerales.PeriodoProveedores.*dato);
        // The lambda keeps the member pointer, not the date, so it reads the suppliers' period as
        // it stands when called.
        RutinasGenerales::PreparoFecha(
            ventana, *campo, cancelar, Dialogos::Icono::Exclamacion,
            [dato = dato] { return DatosGenerales.PeriodoProveedores.*dato; });
    }
}

void PreparoProveedores(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, bool avanzo)
{
    new CopiaProveedorDesde(ventana, desde, hasta, avanzo);
    for (QLineEdit *campo : {&desde, &hasta}) {
        AlClicDerecho(campo, [&ventana, campo](Qt::KeyboardModifiers) {
            ConsultoProveedor(ventana, *campo);
        });
        RutinasGenerales::AlDejarCampo(*campo, [campo] {
            if (campo->text().trimmed().isEmpty())
                return;
            // Without a completed code the text stays as it was typed.
            if (const std::optional<QString> completo =
                    RutinasSarvel::CompletoCodigoNiveles(campo->text(), QStringLiteral("P")))
                campo->setText(*completo);
        });
    }
}

} // namespace CorridaListado
