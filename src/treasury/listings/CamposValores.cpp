/*
 * Gives listing windows their shared mouse and focus behaviour on date, coded-table and analysis
 * fields, and checks those fields before a run. The preparing functions only connect handlers,
 * which keep the window and the fields by reference or pointer, so these must live as long as the
 * handlers can fire. The checking functions put the focus on the field at fault and answer false
 * or nullopt, so the caller has only to stop.
 */
#include "CamposValores.h"

#include "ClicDerecho.h"
#include "ControlesFondos.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "HojasValores.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasPemrinConsultas.h"

#include <QLineEdit>

namespace CamposValores {

void PreparoFechas(QWidget &ventana, std::initializer_list<EditFecha *> campos,
                   const EditFecha *desde, const EditFecha *hasta, const QWidget *cancelar)
{
    for (EditFecha *campo : campos) {
        AlClicDerecho(campo, [&ventana, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(&ventana, *campo);
        });
        // The fields are told apart by pointer: one that is neither `desde` nor `hasta` takes
        // today's date, and so does a lone date field prepared with both null. The period is read
        // at the double click, so a later change of it counts.
        AlDobleClic(campo, [&ventana, campo, desde, hasta] {
            const PeriodoArea &periodo = DatosGenerales.PeriodoFondos;
            campo->setValor(campo == desde   ? periodo.IngresoDesde
                            : campo == hasta ? periodo.IngresoHasta
                                             : QDate::currentDate());
            RutinasGenerales::PasoSiguienteControl(&ventana);
        });
        RutinasGenerales::AlDejarCampo(
            *campo, [campo, cancelar] { RutinasPemrin::DejoFecha(*campo, cancelar); });
    }
}

void PreparoTabla(QWidget &ventana, QLineEdit &campo, const char *prefijo, int largoCodigo,
                  int largoTexto)
{
    // The handler keeps the `prefijo` pointer and not its text, so pass a literal such as "SI221"
    // or another string that outlives the field.
    AlClicDerecho(&campo, [&ventana, &campo, prefijo, largoCodigo,
                           largoTexto](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoTablas(campo, QLatin1String(prefijo), largoCodigo, largoTexto))
            RutinasGenerales::PasoSiguienteControl(&ventana);
    });
}

void PreparoAnalisis(QWidget &ventana, QLineEdit &campo)
{
    PreparoTabla(ventana, campo, "SI221", 2, 20);
    AlDobleClic(&campo, [&campo] { campo.setText(QStringLiteral("01")); });
    RutinasGenerales::AlDejarCampo(campo, [&campo] {
        const QString codigo = campo.text().trimmed();
        // An empty field is left as it is, without padding or lookup, so the user can walk past
        // it.
        if (codigo.isEmpty())
            return;
        // "1" becomes "01" before the lookup below, which reads the padded text back from the
        // field; a code already two characters or longer stays whole.
        campo.setText(codigo.rightJustified(2, QLatin1Char('0')));
        if (!HojasValores::ExisteAnalisis(campo.text()))
            RutinasGenerales::DoyFoco(&campo);
    });
}

void Aviso(const QString &texto, const QString &titulo, QWidget *foco)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, titulo);
    RutinasGenerales::DoyFoco(foco);
}

std::optional<std::pair<QDate, QDate>> Periodo(EditFecha &desde, EditFecha &hasta,
                                               const QString &titulo)
{
    // Checked in order and stopped at the first bad date, so the focus lands on the lower date
    // when both are wrong.
    for (EditFecha *campo : {&desde, &hasta})
        if (RutinasPemrin::ValidoFechaMascara(*campo) != 0) {
            RutinasGenerales::DoyFoco(campo);
            return std::nullopt;
        }
    return CorridaListado::PeriodoFondos(desde, hasta, titulo);
}

bool ControloProyeccion(EditFecha &referencia, QLineEdit &analisis, const QString &titulo)
{
    if (!referencia.Valor().isValid()) {
        Aviso(QStringLiteral("Fecha de Referencia Inválida"), titulo, &referencia);
        return false;
    }
    if (!HojasValores::ExisteAnalisis(analisis.text())) {
        Aviso(QStringLiteral("Tipo de Análisis No Existe"), titulo, &analisis);
        return false;
    }
    return true;
}

} // namespace CamposValores
