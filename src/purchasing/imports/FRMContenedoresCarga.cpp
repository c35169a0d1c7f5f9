#include "FRMContenedoresCarga.h"

#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMContenedoresCarga::FRMContenedoresCarga(OrdenesImportacion::ContenedorOrdenImportacion &registro,
                                           QWidget *padre)
    : QDialog(padre), m_registro(registro), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMContenedoresCarga"));
    setWindowTitle(QStringLiteral("Contenedores"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // The record's widths cut longer texts: 15, 1 and 30 characters.
    m_campos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            Campos::Abierto("TXTDescripcion", "&Descripción", Campos::Tipo::Texto, "", 15),
            Campos::Abierto("TXTTipo", "&Tipo", Campos::Tipo::Texto, "", 1),
            Campos::Abierto("TXTObservaciones", "&Observaciones", Campos::Tipo::Texto, "", 30)});
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);
    RutinasGenerales::InicializoFormulario(this);
    m_campos->setValor(QStringLiteral("TXTDescripcion"), registro.descripcion.trimmed());
    m_campos->setValor(QStringLiteral("TXTTipo"), registro.tipo.trimmed());
    m_campos->setValor(QStringLiteral("TXTObservaciones"), registro.observaciones.trimmed());
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        CodigoConsulta = QStringLiteral("Cancelar");
        reject();
    });
}

FRMContenedoresCarga::~FRMContenedoresCarga() = default;

QString FRMContenedoresCarga::Muestro(OrdenesImportacion::ContenedorOrdenImportacion &registro,
                                      QWidget *padre)
{
    CodigoConsulta.clear();
    FRMContenedoresCarga dialogo(registro, padre);
    dialogo.exec();
    return CodigoConsulta;
}

void FRMContenedoresCarga::Aceptar()
{
    m_registro.descripcion = m_campos->Valor(QStringLiteral("TXTDescripcion")).toString();
    m_registro.tipo = m_campos->Valor(QStringLiteral("TXTTipo")).toString();
    m_registro.observaciones = m_campos->Valor(QStringLiteral("TXTObservaciones")).toString();
    CodigoConsulta = QStringLiteral("Aceptar");
    accept();
}
