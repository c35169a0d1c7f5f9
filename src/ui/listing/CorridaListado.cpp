#include "CorridaListado.h"

#include "ClicDerecho.h"
#include "ConsultaGestion.h"
#include "CorridaEnLote.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMSalida.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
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

#include <utility>

namespace CorridaListado {

namespace {

// The double click on the upper bound of a range: the lower bound is copied into it.
class CopiaDesde final : public QObject
{
public:
    CopiaDesde(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, bool avanzo)
        : QObject(&hasta), m_ventana(ventana), m_desde(desde), m_hasta(hasta), m_avanzo(avanzo)
    {
        hasta.installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != &m_hasta || evento->type() != QEvent::MouseButtonDblClick)
            return false;
        m_hasta.setText(m_desde.text());
        if (m_avanzo)
            RutinasGenerales::PasoSiguienteControl(&m_ventana);
        return true;
    }

private:
    QWidget &m_ventana;
    QLineEdit &m_desde, &m_hasta;
    bool m_avanzo;
};

} // namespace

bool ControloPeriodo(QWidget &ventana, EditFecha &desde, EditFecha &hasta)
{
    for (EditFecha *f : {&desde, &hasta})
        if (!f->Valor().isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             ventana.windowTitle());
            RutinasGenerales::DoyFoco(f);
            return false;
        }
    if (!RutinasGenerales::ControloRangoFechas(desde.Valor(), hasta.Valor())) {
        RutinasGenerales::DoyFoco(&hasta);
        return false;
    }
    return true;
}

bool PidoSalida(QWidget &ventana, const QString &destinos)
{
    CodigoConsulta = destinos;
    {
        FRMSalida salida(&ventana);
        if (!destinos.isEmpty())
            salida.SinOpcionesDeHoja();
        salida.exec();
    }
    return CodigoConsulta == QLatin1String("ACEPTAR");
}

bool AbroSalida(QWidget &ventana, RegistroListado &r, const QString &codigo)
{
    CodigoConsulta = codigo;
    FRMSalida::Muestro(&ventana);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return false;
    r = ListadoGlobal;
    r.Cancelado = false;
    RutinasImpresion::AbroListado(r);
    return !r.Cancelado;
}

void Listo(QWidget &ventana, CorridaEnLote &corrida, const Listado &listado)
{
    corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // Each run opens its own copy, with no abort left from an earlier one.
        RegistroListado r = ListadoGlobal;
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
        listado(r, [&] { return Confirmo(ventana, cancelacionPedida); });
    });
}

bool Confirmo(QWidget &ventana, const std::function<bool()> &cancelacionPedida)
{
    return cancelacionPedida() &&
           Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                            Dialogos::Icono::Pregunta, ventana.windowTitle(),
                            Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void Corro(QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
           const Listado &listado, const std::function<bool()> &controlo, const QString &destinos)
{
    if (!ControloPeriodo(ventana, desde, hasta) || (controlo && !controlo()) ||
        !PidoSalida(ventana, destinos))
        return;
    Listo(ventana, corrida, listado);
}

ValoresFondos ValoresDeFondos(const RegistroListado &r, const QString &titulo,
                              const QString &moneda)
{
    ValoresFondos v{.titulo = titulo, .moneda = moneda};
    if (moneda == QLatin1String("E"))
        v.leyenda = QStringLiteral("En ") + DatosGenerales.MonedaExt.leftJustified(10, u' ', true);
    else
        v.decimales = DatosGenerales.DecimalImporte;
    if (r.Destino == QLatin1String("P"))
        v.ancho = 77;
    else if (r.Carro == QLatin1String("L"))
        v.ancho = 132;
    return v;
}

std::optional<std::pair<QDate, QDate>> PeriodoFondos(EditFecha &desde, EditFecha &hasta,
                                                     const QString &titulo)
{
    const QDate d = desde.Valor().isValid() ? desde.Valor() : QDate(1900, 1, 1);
    const QDate h = hasta.Valor().isValid() ? hasta.Valor() : QDate(2099, 12, 31);
    if (d > h) {
        Dialogos::MsgBox(QStringLiteral("Fecha Desde Mayor a Hasta"), Dialogos::Icono::Exclamacion,
                         titulo);
        RutinasGenerales::DoyFoco(&desde);
        return std::nullopt;
    }
    return std::pair{d, h};
}

void CorroFondos(QWidget &ventana, CorridaEnLote &corrida, const QString &titulo,
                 const QString &tituloPregunta, const QString &moneda,
                 const std::function<bool()> &controlo, const ListadoFondos &listado)
{
    if ((controlo && !controlo()) || !PidoSalida(ventana))
        return;
    bool interrumpido = false;
    corrida.ConfirmoAlPedir([&tituloPregunta] {
        return Dialogos::MsgBox(QStringLiteral("Desea Interrumpir el Proceso?"),
                                Dialogos::Icono::Pregunta, tituloPregunta, Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    });
    corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        RegistroListado r = ListadoGlobal;
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        listado(r, ValoresDeFondos(r, titulo, moneda), [&] {
            if (cancelacionPedida())
                interrumpido = true;
            return interrumpido;
        });
    });
    corrida.ConfirmoAlPedir({});
    Dialogos::MsgBox(interrumpido ? QStringLiteral("Proceso Interrumpido")
                                  : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, titulo);
}

void AlConsultar(QWidget &ventana, QLineEdit &campo,
                 std::function<std::optional<QString>()> consulta)
{
    AlClicDerecho(&campo,
                  [&ventana, &campo, consulta = std::move(consulta)](Qt::KeyboardModifiers) {
                      if (const std::optional<QString> elegido = consulta()) {
                          campo.setText(*elegido);
                          RutinasGenerales::PasoSiguienteControl(&ventana);
                      }
                  });
}

void CopioDesde(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, bool avanzo)
{
    new CopiaDesde(ventana, desde, hasta, avanzo);
}

void ConsultoCodigo(QWidget &ventana, QLineEdit &campo, const ClaseDeCodigo &clase)
{
    campo.setEnabled(false);
    CodigoConsulta = clase.tipo;
    if (!clase.subtipo.isEmpty())
        SubtipoConsulta = clase.subtipo;
    Ventanas::AbroDialogo(&ventana, clase.consulta);
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    campo.setEnabled(true);
    campo.setFocus(Qt::OtherFocusReason);
    if (!codigo.isEmpty() && codigo != clase.tipo) {
        campo.setText(codigo);
        RutinasGenerales::PasoSiguienteControl(&ventana);
    }
}

void PreparoDescripcion(QWidget &ventana, QLineEdit &campo, const ClaseDeCodigo &clase)
{
    AlConsultar(ventana, campo, [&ventana, &campo, clase]() -> std::optional<QString> {
        campo.setEnabled(false);
        CodigoConsulta = clase.tipo;
        if (!clase.subtipo.isEmpty())
            SubtipoConsulta = clase.subtipo;
        Ventanas::AbroDialogo(&ventana, clase.consulta);
        const QString elegido = std::exchange(CodigoConsulta, QString()).trimmed();
        campo.setEnabled(true);
        campo.setFocus(Qt::OtherFocusReason);
        Recordset rst;
        if (elegido.isEmpty() || elegido == clase.tipo ||
            !RutinasBaseDatos::AbroRecordsetGestion(
                rst, QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO=?"), {elegido}) ||
            rst.Eof())
            return std::nullopt;
        return rst.Texto(QStringLiteral("DESCRIP")).trimmed();
    });
}

void PreparoParte(QWidget &ventana, QLineEdit &campo, const QString &letra, bool nombre)
{
    AlConsultar(ventana, campo, [&ventana, &campo, letra, nombre]() -> std::optional<QString> {
        campo.setEnabled(false);
        CodigoConsulta = letra;
        Ventanas::AbroDialogo(&ventana, QStringLiteral("FRMConsulta"));
        const QString elegido = std::exchange(CodigoConsulta, QString()).trimmed();
        campo.setEnabled(true);
        campo.setFocus(Qt::OtherFocusReason);
        if (elegido.isEmpty() || elegido == letra)
            return std::nullopt;
        return nombre ? RutinasGenerales::ParametrosTexto[0].trimmed() : elegido;
    });
}

void PreparoCodigos(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta,
                    const ClaseDeCodigo &clase, bool avanzo)
{
    CopioDesde(ventana, desde, hasta, avanzo);
    for (QLineEdit *campo : {&desde, &hasta})
        PreparoCodigo(ventana, *campo, clase);
}

void PreparoCodigo(QWidget &ventana, QLineEdit &campo, const ClaseDeCodigo &clase)
{
    AlClicDerecho(&campo, [&ventana, &campo, clase](Qt::KeyboardModifiers) {
        ConsultoCodigo(ventana, campo, clase);
    });
    RutinasGenerales::AlDejarCampo(campo, [&campo, tipo = clase.Niveles()] {
        if (campo.text().trimmed().isEmpty())
            return;
        if (const std::optional<QString> completo =
                RutinasSarvel::CompletoCodigoNiveles(campo.text(), tipo))
            campo.setText(*completo);
    });
}

void PreparoPeriodo(QWidget &ventana, EditFecha &desde, EditFecha &hasta, const QWidget *cancelar,
                    const PeriodoArea &periodo)
{
    const std::pair<EditFecha *, QDate PeriodoArea::*> fechas[] = {
        {&desde, &PeriodoArea::IngresoDesde}, {&hasta, &PeriodoArea::IngresoHasta}};
    for (const auto &[campo, dato] : fechas) {
        campo->setValor(periodo.*dato);
        RutinasGenerales::PreparoFecha(ventana, *campo, cancelar, Dialogos::Icono::Exclamacion,
                                       [&periodo, dato = dato] { return periodo.*dato; });
    }
}

} // namespace CorridaListado
