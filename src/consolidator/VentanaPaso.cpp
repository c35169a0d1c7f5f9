#include "VentanaPaso.h"

#include "Botonera.h"
#include "FRMPathBD.h"
#include "RutinasGeneralesFormularios.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Consolidador {

VentanaPaso::VentanaPaso(const QString &nombre, const QString &titulo, const QString &modo,
                         int etiquetas, QWidget *padre)
    : QDialog(padre), Panel(new QWidget), m_modo(modo),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    Panel->setObjectName(QStringLiteral("PANEL"));
    for (int i = 0; i < etiquetas; ++i) {
        auto *etiqueta = new QLabel;
        etiqueta->setObjectName(QStringLiteral("Label1_%1").arg(i));
        etiqueta->setAlignment(Qt::AlignCenter);
        // The progress shows on pale yellow, as in every step.
        etiqueta->setAutoFillBackground(true);
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::Window, QColor(255, 255, 128));
        etiqueta->setPalette(paleta);
        m_etiquetas << etiqueta;
    }
    connect(CMDAceptar, &QPushButton::clicked, this, &VentanaPaso::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &VentanaPaso::reject);
}

void VentanaPaso::Armo()
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    for (QLabel *etiqueta : m_etiquetas)
        todo->addWidget(etiqueta);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
}

void VentanaPaso::Muestro(int etiqueta, const QString &texto)
{
    if (QLabel *l = m_etiquetas.value(etiqueta)) {
        l->setText(texto);
        l->repaint();
    }
}

void VentanaPaso::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaPaso::reject()
{
    // While the run goes on the window stays: the run asks before the next row.
    if (m_corriendo) {
        Detengo();
        return;
    }
    QDialog::reject();
}

void VentanaPaso::Acepto()
{
    if (m_corriendo || !Valido())
        return;
    m_corriendo = true;
    Panel->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setFocus();
    AbroBaseTemporaria(m_modo, this);
    Ejecuto();
    Panel->setEnabled(true);
    CMDAceptar->setEnabled(true);
    m_corriendo = false;
    accept();
}

} // namespace Consolidador
