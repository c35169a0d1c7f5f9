/*
 * Builds a small fixed dialog in its constructor: a picture above one centred button that accepts
 * it.
 */
#include "AvisoDeUnAmigo.h"

#include "RutinasGeneralesFormularios.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

AvisoDeUnAmigo::AvisoDeUnAmigo(const QString &formulario, QWidget *padre) : QDialog(padre)
{
    setObjectName(formulario);
    setWindowTitle(QStringLiteral("Mensaje de un Amigo !!"));
    // With CustomizeWindowHint only the hints listed apply, so the title bar is asked for without
    // a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(96, 96));
    Image1->setAlignment(Qt::AlignCenter);
    auto *CMDAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDAceptar->setDefault(true);
    connect(CMDAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CMDAceptar);
    pie->addStretch();
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Image1);
    todo->addLayout(pie);
    // The dialog takes the size of its contents and cannot be resized.
    todo->setSizeConstraint(QLayout::SetFixedSize);
    // Called last because centring uses the size that the finished layout asks for.
    RutinasGenerales::InicializoFormulario(this);
}
