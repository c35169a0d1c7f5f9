#include "FRMResolucion.h"

#include "Botonera.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

FRMResolucion::FRMResolucion(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_mensaje(new QLabel(this)), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setObjectName(QStringLiteral("FRMResolucion"));
    setWindowTitle(QStringLiteral("Internacional"));
    auto *mundo = new QLabel(this);
    mundo->setObjectName(QStringLiteral("PICMundo"));
    mundo->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    m_mensaje->setObjectName(QStringLiteral("Label"));
    m_mensaje->setWordWrap(true);
    m_mensaje->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_aceptar->setDefault(true);

    const QString motivo = RutinasGenerales::ParametrosTexto[0].trimmed();
    if (motivo == QLatin1String("Internacional"))
        m_mensaje->setText(QStringLiteral(
            "Ud. se encuentra utilizando dos caracteres similares para identificar el punto "
            "decimal y el separador de miles.\n\nDebe modificar en la Configuración Regional "
            "dentro del Panel de Control el símbolo del punto decimal o el separador de miles."));
    else if (motivo == QLatin1String("iLZero"))
        m_mensaje->setText(QStringLiteral("Debe modificar en la Configuración Regional dentro "
                                          "del Panel de Control para utilizar ceros a la "
                                          "izquierda."));

    auto *fila = new QHBoxLayout;
    fila->addWidget(mundo, 0, Qt::AlignTop);
    fila->addWidget(m_mensaje, 1);
    auto *botones = FilaALaDerecha({m_aceptar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_aceptar, &QPushButton::clicked, this, &QDialog::accept);
    RutinasGenerales::InicializoFormulario(this);
}
