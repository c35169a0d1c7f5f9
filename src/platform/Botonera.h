#pragma once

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
