/*
 * Builds the window shared by the steps and carries a click on "&Aceptar" through to the run. The
 * constructor makes the progress labels, Rotulos can change how many there are, and Armo places
 * them, so Rotulos has to come before Armo. PreparoFecha records the dates that Acepto checks
 * again later. Once those dates and the step's own Valido pass, Acepto opens the intermediate
 * database and calls Ejecuto inside the run object.
 */
#include "VentanaPaso.h"

#include "Botonera.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMPathBD.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Consolidador {

namespace {

const QString kFechaInvalida = QStringLiteral("Fecha Invalida");

QLabel *etiquetaDeProceso(int indice)
{
    auto *etiqueta = new QLabel;
    etiqueta->setObjectName(QStringLiteral("Label1_%1").arg(indice));
    etiqueta->setAlignment(Qt::AlignCenter);
    // The progress shows on pale yellow, as in every step.
    etiqueta->setAutoFillBackground(true);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 128));
    etiqueta->setPalette(paleta);
    return etiqueta;
}

} // namespace

VentanaPaso::VentanaPaso(const QString &nombre, const QString &titulo, const QString &modo,
                         int etiquetas, QWidget *padre)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL")), Panel(m_panel), m_modo(modo)
{
    for (int i = 0; i < etiquetas; ++i)
        m_etiquetas << etiquetaDeProceso(i);
    connect(m_aceptar, &QPushButton::clicked, this, &VentanaPaso::Acepto);
}

void VentanaPaso::Rotulos(const QStringList &rotulos)
{
    m_rotulos = rotulos;
    // Labels leave from the end or join with the next index, so those kept hold their object
    // names: going from two labels to three captions makes just Label1_2.
    while (m_etiquetas.size() > rotulos.size())
        delete m_etiquetas.takeLast();
    while (m_etiquetas.size() < rotulos.size())
        m_etiquetas << etiquetaDeProceso(int(m_etiquetas.size()));
}

void VentanaPaso::Armo(QWidget *debajo)
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    if (debajo)
        todo->addWidget(debajo);
    if (m_rotulos.isEmpty()) {
        for (QLabel *etiqueta : m_etiquetas)
            todo->addWidget(etiqueta);
    } else {
        auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
        auto *filas = new QFormLayout(proceso);
        // Rotulos left both lists the same length, so m_rotulos[i] exists for each label here.
        for (int i = 0; i < m_etiquetas.size(); ++i) {
            auto *rotulo = new QLabel(m_rotulos[i]);
            rotulo->setObjectName(QStringLiteral("Rotulo_%1").arg(i));
            filas->addRow(rotulo, m_etiquetas[i]);
        }
        todo->addWidget(proceso);
    }
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
}

void VentanaPaso::Muestro(int etiqueta, const QString &texto)
{
    // An index without a label gives a null pointer and the text is dropped. The repaint draws at
    // once, without waiting for the event loop, which a long run may hold up.
    if (QLabel *l = m_etiquetas.value(etiqueta)) {
        l->setText(texto);
        l->repaint();
    }
}

void VentanaPaso::PreparoFecha(EditFecha &fecha, bool vaciaValida)
{
    RutinasGenerales::PreparoFecha(
        *this, fecha, BotonCancelar(), Dialogos::Icono::Exclamacion, {},
        RutinasGenerales::AlInvalidar::SeQueda,
        {.texto = kFechaInvalida, .titulo = {}, .vaciaInvalida = !vaciaValida});
    // Kept as a QPointer, so a field destroyed meanwhile reads as null and fechasValidas passes
    // over it.
    m_fechas.emplace_back(&fecha, vaciaValida);
}

// A date left wrong by way of "&Cancelar" is told when the run is asked for.
bool VentanaPaso::fechasValidas()
{
    for (const auto &[fecha, vaciaValida] : m_fechas) {
        if (!fecha || fecha->Valor().isValid())
            continue;
        const QString texto = fecha->Texto();
        // Text without a digit counts as empty, so bare separators pass where the field may stay
        // empty; 31 February has digits and is refused.
        if (vaciaValida &&
            !std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        Dialogos::MsgBox(kFechaInvalida, Dialogos::Icono::Exclamacion, windowTitle());
        fecha->setFocus();
        return false;
    }
    return true;
}

void VentanaPaso::Acepto()
{
    // EnProceso comes first so that a click during a run cannot start another inside it; Valido is
    // asked once the dates hold.
    if (EnProceso() || !fechasValidas() || !Valido())
        return;
    m_corrida.Corro([this](const std::function<bool()> &pedida) {
        AbroBaseTemporaria(m_modo, this);
        Ejecuto(pedida);
    });
    if (!m_quedaAbierta)
        accept();
}

} // namespace Consolidador
