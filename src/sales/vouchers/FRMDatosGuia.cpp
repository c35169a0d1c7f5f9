/*
 * Edits four values of a line record that the dialog holds by reference, so the record must
 * outlive it. The constructor builds the boxes, fills them from the record and connects the
 * buttons last. Acepto copies all four boxes back in one pass, while reject leaves the record
 * alone and touches only the global Encontrado. The outcome can be read from that global or from
 * the dialog's result code.
 */
#include "FRMDatosGuia.h"

#include "Botonera.h"
#include "Dialecto.h"
#include "EditFecha.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

FRMDatosGuia::FRMDatosGuia(SesionFacturacion::RegistroItem &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro)
{
    setObjectName(QStringLiteral("FRMDatosGuia"));
    setWindowTitle(QStringLiteral("Guía"));
    using Campos::Tipo;
    // The widths the line keeps for each of them.
    std::vector<Campos::Campo> campos{{.nombre = QStringLiteral("TXTNumeroGuia"),
                                       .etiqueta = QStringLiteral("&Número"),
                                       .largo = 10,
                                       .modos = Campos::kSiempre},
                                      {.nombre = QStringLiteral("TXTFechaGuia"),
                                       .etiqueta = QStringLiteral("&Fecha"),
                                       .tipo = Tipo::Fecha,
                                       .modos = Campos::kSiempre},
                                      {.nombre = QStringLiteral("TXTOrigenGuia"),
                                       .etiqueta = QStringLiteral("&Origen"),
                                       .largo = 4,
                                       .modos = Campos::kSiempre},
                                      {.nombre = QStringLiteral("TXTDestinoGuia"),
                                       .etiqueta = QStringLiteral("&Destino"),
                                       .largo = 4,
                                       .modos = Campos::kSiempre}};
    auto *panel = new QWidget;
    m_campos = std::make_unique<Campos::Tabla>(panel, std::move(campos));
    (new QVBoxLayout(panel))->addLayout(m_campos->Disposicion());
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(panel);
    todo->addLayout(Botonera(aceptar, cancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, cancelar,
                                            Dialogos::Icono::Exclamacion);

    m_campos->setValor(QStringLiteral("TXTNumeroGuia"), m_registro.NumeroGuia);
    // A serial of 0 stands for no date and is shown as an empty box; Acepto makes the opposite
    // conversion.
    m_campos->Control<EditFecha>(QStringLiteral("TXTFechaGuia"))
        ->setValor(m_registro.FechaGuia == 0
                       ? QDate()
                       : Dialecto::DesdeNumeroSerial(m_registro.FechaGuia).date());
    m_campos->setValor(QStringLiteral("TXTOrigenGuia"), m_registro.OrigenGuia);
    m_campos->setValor(QStringLiteral("TXTDestinoGuia"), m_registro.DestinoGuia);
    // Lowered before the dialog is shown, so a true left by an earlier window is not taken for
    // this one's acceptance.
    Encontrado = false;
    connect(aceptar, &QPushButton::clicked, this, &FRMDatosGuia::Acepto);
    // The override is connected, and QDialog also sends Escape and the title bar's close button
    // through reject, so those ways out lower the flag too.
    connect(cancelar, &QPushButton::clicked, this, &FRMDatosGuia::reject);
}

// Defined here, where Campos::Tabla is a complete type: the header only forward declares it, and
// the unique_ptr needs the full type to delete it.
FRMDatosGuia::~FRMDatosGuia() = default;

void FRMDatosGuia::Acepto()
{
    const QDate fecha = m_campos->Control<EditFecha>(QStringLiteral("TXTFechaGuia"))->Valor();
    m_registro.NumeroGuia = m_campos->Valor(QStringLiteral("TXTNumeroGuia")).toString().trimmed();
    // An empty or invalid date goes back as 0, the same mark the constructor tests for.
    m_registro.FechaGuia = fecha.isValid() ? qint32(Dialecto::NumeroSerial(fecha.startOfDay())) : 0;
    m_registro.OrigenGuia = m_campos->Valor(QStringLiteral("TXTOrigenGuia")).toString().trimmed();
    m_registro.DestinoGuia = m_campos->Valor(QStringLiteral("TXTDestinoGuia")).toString().trimmed();
    // Raised before accept, which ends the dialog's loop, so the caller finds it already set.
    Encontrado = true;
    accept();
}

void FRMDatosGuia::reject()
{
    Encontrado = false;
    QDialog::reject();
}
