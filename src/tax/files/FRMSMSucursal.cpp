/*
 * Modal picker that returns the chosen branches as one string. The constructor fills the list,
 * Acepto turns the selected rows into the answer and closes the window, and Elijo wraps the
 * exchange for callers.
 */
#include "FRMSMSucursal.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "Dialogos.h"
#include "ListaDeSeleccion.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

FRMSMSucursal::FRMSMSucursal(QWidget *padre) : QDialog(padre), LSTSucursales(new ListaDeSeleccion)
{
    setObjectName(QStringLiteral("FRMSMSucursal"));
    setWindowTitle(QStringLiteral("Soporte Magnético"));
    LSTSucursales->setObjectName(QStringLiteral("LSTSucursales"));
    LSTSucursales->setSelectionMode(QAbstractItemView::MultiSelection);
    // The list and its frame are created without a parent; the layouts hand them to the dialog,
    // which deletes them.
    auto *marco = new QGroupBox(QStringLiteral("&Sucursales A Procesar"));
    (new QVBoxLayout(marco))->addWidget(LSTSucursales);
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(marco, 1);
    todo->addLayout(Botonera(aceptar, cancelar));
    RutinasGenerales::InicializoFormulario(this);
    // Every branch of the branches family, each offered selected.
    RutinasDorsel::CargoComboTablas(*LSTSucursales, QStringLiteral("26"), 4, 20, QString());

    connect(aceptar, &QPushButton::clicked, this, &FRMSMSucursal::Acepto);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    AlClicDerecho(LSTSucursales, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTSucursales);
    });
}

void FRMSMSucursal::Acepto()
{
    QString elegidas;
    // Each row begins with its 4-character code, so selecting 0001 and 0003 gives "0001/0003/".
    for (int i = 0; i < LSTSucursales->ListCount(); ++i)
        if (LSTSucursales->Selected(i))
            elegidas += LSTSucursales->List(i).left(4) + QLatin1Char('/');
    // An empty answer means cancelled to the caller, so accepting with nothing selected keeps the
    // window open.
    if (elegidas.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ninguna Sucursal."),
                         Dialogos::Icono::Informacion, QStringLiteral("Sucursales A Procesar"));
        LSTSucursales->setFocus();
        return;
    }
    m_respuesta = elegidas;
    accept();
}

QString FRMSMSucursal::Elijo(QWidget *padre)
{
    FRMSMSucursal ventana(padre);
    // The result is a QString by value, so it outlives the local window.
    return ventana.exec() == QDialog::Accepted ? ventana.Respuesta() : QString();
}
