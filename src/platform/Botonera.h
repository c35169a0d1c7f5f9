#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <functional>
#include <initializer_list>

// A row of `controles` at its right, in that order.
inline QHBoxLayout *FilaALaDerecha(std::initializer_list<QWidget *> controles)
{
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    for (QWidget *c : controles)
        fila->addWidget(c);
    return fila;
}

// "Aceptar" and "Cancelar" named as designed ("CMDAceptar", "CMDCancelar"), neither answering
// Enter by itself, which moves between the fields; with `salida`, "Cancelar" is the window's exit
// (its "EXIT" tag), as in the windows that run a process.
inline void NombroAceptarCancelar(QPushButton *aceptar, QPushButton *cancelar, bool salida = false)
{
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    if (salida)
        cancelar->setProperty("Tag", QStringLiteral("EXIT"));
    for (QPushButton *b : {aceptar, cancelar})
        b->setAutoDefault(false);
}

// The row of "Aceptar" and "Cancelar" at the foot of the list and lookup windows: the two buttons
// named as designed and put at the right; neither they nor the window's other buttons (`otros`)
// answer Enter by themselves, which moves between the fields.
inline QHBoxLayout *Botonera(QPushButton *aceptar, QPushButton *cancelar,
                             std::initializer_list<QPushButton *> otros = {})
{
    for (QPushButton *b : otros)
        b->setAutoDefault(false);
    NombroAceptarCancelar(aceptar, cancelar);
    return FilaALaDerecha({aceptar, cancelar});
}

// The one "&Aceptar" of a small entry dialog ("CMDAceptar"), put at the right of a row added at
// the end of `todo`; it does not answer Enter by itself, which moves between the fields.
inline QPushButton *BotonAceptar(QBoxLayout &todo)
{
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    aceptar->setAutoDefault(false);
    todo.addLayout(FilaALaDerecha({aceptar}));
    return aceptar;
}

// The layout of a small dialog: `arriba` over a row with its "&Aceptar" and "&Cancelar"
// ("CMDAceptar", "CMDCancelar") at the right. Aceptar closes the dialog accepted when `acepto`
// answers true, Cancelar rejects it; both keep the dialog's default button, so that Enter
// accepts as in any dialog.
inline void PieAceptarCancelar(QDialog &dialogo, QLayout *arriba, std::function<bool()> acepto)
{
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), &dialogo);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), &dialogo);
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *todo = new QVBoxLayout(&dialogo);
    todo->addLayout(arriba);
    todo->addLayout(FilaALaDerecha({aceptar, cancelar}));
    QObject::connect(aceptar, &QPushButton::clicked, &dialogo,
                     [&dialogo, acepto = std::move(acepto)] {
                         if (acepto())
                             dialogo.accept();
                     });
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
}
