#include "MODBonificacionesKurvel.h"

#include "Botonera.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QVBoxLayout>

namespace {

QString Nombre(std::size_t i)
{
    return QStringLiteral("TXTBonificacion_") + QString::number(i);
}

} // namespace

MODBonificacionesKurvel::MODBonificacionesKurvel(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("MODBonificacionesKurvel"));
    setWindowTitle(QStringLiteral("Bonificaciones"));
    setModal(true);
    std::vector<Campos::Campo> campos;
    for (std::size_t i = 0; i < BonificacionesKurvel.size(); ++i)
        campos.push_back({.nombre = Nombre(i),
                          .etiqueta = QStringLiteral("Bonificación &") + QString::number(i + 1),
                          .tipo = Campos::Tipo::Numero,
                          .mascara = QStringLiteral("##0.00")});
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(Botonera(aceptar, cancelar));
    connect(aceptar, &QPushButton::clicked, this, &MODBonificacionesKurvel::Acepto);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGenerales::InicializoFormulario(this);
    // After the preparation, which formats the fields anew.
    for (std::size_t i = 0; i < BonificacionesKurvel.size(); ++i)
        m_campos->setValor(Nombre(i), BonificacionesKurvel[i]);
}

MODBonificacionesKurvel::~MODBonificacionesKurvel() = default;

void MODBonificacionesKurvel::Acepto()
{
    for (std::size_t i = 0; i < BonificacionesKurvel.size(); ++i)
        BonificacionesKurvel[i] = m_campos->Valor(Nombre(i)).toDouble();
    accept();
}
