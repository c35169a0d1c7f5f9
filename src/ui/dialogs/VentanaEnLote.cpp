#include "VentanaEnLote.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "RangoDeCodigos.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VentanaEnLote::VentanaEnLote(QWidget *padre, const Lado &lado, std::vector<Campos::Campo> campos)
    : QDialog(padre), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))), Panel(new QWidget),
      m_parte(new QLabel), m_comprobante(new QLabel), m_corrida(Panel, CMDAceptar, CMDCancelar)
{
    setObjectName(lado.formulario);
    setWindowTitle(lado.titulo);
    Panel->setObjectName(QStringLiteral("Panel"));
    m_parte->setObjectName(lado.rotuloParte);
    m_comprobante->setObjectName(lado.rotuloComprobante);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_campos = std::make_unique<Campos::Tabla>(Panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    auto *datos = new QVBoxLayout(Panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(lado.parte, m_parte);
    filas->addRow(QStringLiteral("Comprobante"), m_comprobante);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { Cancelo(); });
}

VentanaEnLote::~VentanaEnLote() = default;

void VentanaEnLote::CargoSucursal()
{
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setValor(DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
}

ComboMultiColumna &VentanaEnLote::CargoCodigos(const char *nombre, const QString &filtro)
{
    auto &codigos = *m_campos->Control<ComboMultiColumna>(QLatin1String(nombre));
    RutinasDorsel::CargoComboTablas(codigos, QStringLiteral("12"), 2, 15, filtro);
    return codigos;
}

void VentanaEnLote::PreparoRango(const QString &tipo, QLineEdit *desde, QLineEdit *hasta)
{
    PreparoRangoConConsulta(this, desde, hasta, CMDCancelar, tipo);
}

void VentanaEnLote::enfoco(const char *nombre) const
{
    m_campos->Control(QLatin1String(nombre))->setFocus();
}

void VentanaEnLote::Corro(
    const std::function<void(const Muestra &, const std::function<bool()> &)> &corrida)
{
    m_parte->clear();
    m_comprobante->clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        corrida(
            [this](const QString &parte, const QString &comprobante) {
                m_parte->setText(parte);
                m_comprobante->setText(comprobante);
            },
            cancelacionPedida);
    });
}

void VentanaEnLote::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaEnLote::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void VentanaEnLote::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
