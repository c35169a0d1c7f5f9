#include "VentanaExportacion.h"

#include "Botonera.h"
#include "FRMPathBD.h"
#include "RutinasGeneralesFormularios.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Consolidador {

VentanaExportacion::VentanaExportacion(const QString &nombre, const QString &titulo, QWidget *padre)
    : QDialog(padre), Panel(new QWidget), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))), m_paso(titulo)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    Panel->setObjectName(QStringLiteral("PANEL"));
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel;
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignCenter);
        // The progress shows on pale yellow, as in every step.
        Label1[i]->setAutoFillBackground(true);
        QPalette paleta = Label1[i]->palette();
        paleta.setColor(QPalette::Window, QColor(255, 255, 128));
        Label1[i]->setPalette(paleta);
    }
    m_paso.AlMostrar([this](int etiqueta, const QString &texto) {
        Label1[etiqueta]->setText(texto);
        Label1[etiqueta]->repaint();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &VentanaExportacion::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &VentanaExportacion::reject);
}

void VentanaExportacion::Armo()
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    for (QLabel *etiqueta : Label1)
        todo->addWidget(etiqueta);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
}

void VentanaExportacion::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaExportacion::reject()
{
    // While the run goes on the window stays: the run asks before the next row.
    if (m_corriendo) {
        m_paso.Cancelo();
        return;
    }
    QDialog::reject();
}

void VentanaExportacion::Acepto()
{
    if (m_corriendo || !Valido())
        return;
    m_corriendo = true;
    Panel->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setFocus();
    AbroBaseTemporaria(QStringLiteral("G"), this);
    m_final = Corro(m_paso);
    Panel->setEnabled(true);
    CMDAceptar->setEnabled(true);
    m_corriendo = false;
    accept();
}

} // namespace Consolidador
