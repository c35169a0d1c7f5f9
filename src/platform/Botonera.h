#pragma once

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <initializer_list>

// The row of "Aceptar" and "Cancelar" at the foot of the list and lookup windows: the two buttons
// named as designed and put at the right; neither they nor the window's other buttons (`otros`)
// answer Enter by themselves, which moves between the fields.
inline QHBoxLayout *Botonera(QPushButton *aceptar, QPushButton *cancelar,
                             std::initializer_list<QPushButton *> otros = {})
{
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton *b : otros)
        b->setAutoDefault(false);
    for (QPushButton *b : {aceptar, cancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    return botones;
}

// The one "&Aceptar" of a small entry dialog ("CMDAceptar"), put at the right of a row added at
// the end of `todo`; it does not answer Enter by itself, which moves between the fields.
inline QPushButton *BotonAceptar(QBoxLayout &todo)
{
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    aceptar->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    todo.addLayout(botones);
    return aceptar;
}
