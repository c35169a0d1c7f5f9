/*
 * Lays out a dialog's fields above its two buttons and connects them; accepting is left wholly to
 * the function passed in, which must also close the dialog.
 */
#include "DialogoImportacion.h"

#include "TablaDeCampos.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace DialogoImportacion {

void Armo(QDialog &dialogo, const Campos::Tabla &campos, QPushButton &aceptar,
          QPushButton &cancelar, std::function<void()> acepto)
{
    aceptar.setObjectName(QStringLiteral("CMDAceptar"));
    cancelar.setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(&aceptar);
    botones->addWidget(&cancelar);
    auto *todo = new QVBoxLayout(&dialogo);
    todo->addLayout(campos.Disposicion());
    todo->addLayout(botones);
    QObject::connect(&aceptar, &QPushButton::clicked, &dialogo, std::move(acepto));
    QObject::connect(&cancelar, &QPushButton::clicked, &dialogo, [&dialogo] {
        // Set before closing, because Muestro returns CodigoConsulta as soon as exec ends.
        CodigoConsulta = QStringLiteral("Cancelar");
        dialogo.reject();
    });
}

} // namespace DialogoImportacion
