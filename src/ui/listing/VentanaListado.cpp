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

VentanaListado::VentanaListado(QWidget *padre, const QString &nombre, const QString &titulo)
    : QDialog(padre), PANEL(new QWidget), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(PANEL, CMDAceptar, CMDCancelar)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    PANEL->setObjectName(QStringLiteral("PANEL"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PANEL);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    connect(CMDCancelar, &QPushButton::clicked, this, &VentanaListado::Cancelo);
}

VentanaListado::~VentanaListado() = default;

void VentanaListado::ArmoCampos(std::vector<Campos::Campo> campos)
{
    m_campos = std::make_unique<Campos::Tabla>(PANEL, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(PANEL);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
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
                                   Fecha(QStringLiteral("TXTHastaFecha")), CMDCancelar, periodo);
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
