#include "DialogoItemRecepcion.h"

#include "ParametrosConsulta.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

DialogoItemRecepcion::DialogoItemRecepcion(RegistroItemRecepcion &registro, QWidget *padre)
    : QDialog(padre), m_registro(registro)
{
}

DialogoItemRecepcion::~DialogoItemRecepcion() = default;

QWidget *DialogoItemRecepcion::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

void DialogoItemRecepcion::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_registro.AutoAceptar != QLatin1String("S"))
        return;
    m_registro.AutoAceptar = QStringLiteral("N");
    QTimer::singleShot(0, this, [this] { Aceptar(); });
}

void DialogoItemRecepcion::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    done(QDialog::Rejected);
}

void DialogoItemRecepcion::reject()
{
    CodigoConsulta = QStringLiteral("Cancelar");
    QDialog::reject();
}
