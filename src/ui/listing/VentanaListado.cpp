#include "VentanaListado.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesControles.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

std::vector<Campos::Campo> rango(const QString &desde, const QString &hasta, const QString &marco,
                                 int largo, bool atajos, Campos::Tipo tipo)
{
    const QString atajo = atajos ? QStringLiteral("&") : QString();
    return {{.nombre = desde,
             .etiqueta = atajo + QStringLiteral("Desde"),
             .tipo = tipo,
             .largo = largo,
             .marco = marco},
            {.nombre = hasta,
             .etiqueta = atajo + QStringLiteral("Hasta"),
             .tipo = tipo,
             .largo = largo,
             .alLado = true,
             .marco = marco}};
}

} // namespace

VentanaListado::VentanaListado(QWidget *padre, const QString &nombre, const QString &titulo)
    : QDialog(padre), m_panel(new QWidget), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(m_panel, m_aceptar, m_cancelar)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    m_panel->setObjectName(QStringLiteral("PANEL"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    connect(m_cancelar, &QPushButton::clicked, this, &VentanaListado::Cancelo);
}

VentanaListado::~VentanaListado() = default;

void VentanaListado::ArmoCampos(std::initializer_list<std::vector<Campos::Campo>> partes)
{
    std::vector<Campos::Campo> campos;
    for (const std::vector<Campos::Campo> &parte : partes)
        campos.insert(campos.end(), parte.begin(), parte.end());
    m_campos = std::make_unique<Campos::Tabla>(m_panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
}

std::vector<Campos::Campo> VentanaListado::CamposRango(const QString &desde, const QString &hasta,
                                                       const QString &marco, int largo, bool atajos)
{
    return rango(desde, hasta, marco, largo, atajos, Campos::Tipo::Texto);
}

std::vector<Campos::Campo> VentanaListado::CamposPeriodo()
{
    return rango(QStringLiteral("TXTDesdeFecha"), QStringLiteral("TXTHastaFecha"),
                 QStringLiteral("Fecha"), 0, true, Campos::Tipo::Fecha);
}

Campos::Campo VentanaListado::CampoSucursal()
{
    return {.nombre = QStringLiteral("COMSucursal"),
            .etiqueta = QStringLiteral("&Sucursal"),
            .tipo = Campos::Tipo::Combo};
}

Campos::Campo VentanaListado::CampoNivel()
{
    return {.nombre = QStringLiteral("SPNNivel"),
            .etiqueta = QStringLiteral("&Nivel de Información"),
            .tipo = Campos::Tipo::Giro};
}

void VentanaListado::LlenoOpciones(const QString &nombre, const QStringList &textos)
{
    auto *o = m_campos->Control<ListaOpciones>(nombre);
    for (const QString &t : textos)
        o->AddItem(t);
    o->setListIndex(0);
}

void VentanaListado::PreparoNivel(const QString &nombre, int maximo)
{
    auto *nivel = m_campos->Control<QSpinBox>(nombre);
    nivel->setRange(1, maximo);
    nivel->setValue(1);
}

void VentanaListado::CargoSucursales()
{
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QString());
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
}

void VentanaListado::PreparoRango(const QString &desde, const QString &hasta)
{
    CorridaListado::CopioDesde(*this, *m_campos->Control<EditTexto>(desde),
                               *m_campos->Control<EditTexto>(hasta));
}

void VentanaListado::PreparoPeriodo(const PeriodoArea &periodo)
{
    CorridaListado::PreparoPeriodo(*this, Fecha(QStringLiteral("TXTDesdeFecha")),
                                   Fecha(QStringLiteral("TXTHastaFecha")), m_cancelar, periodo);
}

EditFecha &VentanaListado::Fecha(const QString &nombre) const
{
    return *m_campos->Control<EditFecha>(nombre);
}

void VentanaListado::Corro(const CorridaListado::Listado &listado,
                           const std::function<bool()> &controlo, const QString &destinos)
{
    CorridaListado::Corro(*this, Fecha(QStringLiteral("TXTDesdeFecha")),
                          Fecha(QStringLiteral("TXTHastaFecha")), m_corrida, listado, controlo,
                          destinos);
}

void VentanaListado::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void VentanaListado::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaListado::reject()
{
    // The close box and Escape during a listing ask to stop it, as the button does.
    Cancelo();
}
