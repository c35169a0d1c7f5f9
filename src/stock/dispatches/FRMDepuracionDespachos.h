#pragma once

#include "VentanaCorrida.h"

#include <array>

class EditFecha;
class QLabel;
class QLineEdit;

// "Depuración de Despachos": the article, dispatch and lot ranges and the date up to which the
// units are added (the last stock accounting date when the window opens); "&Aceptar" asks the
// purge's confirmation and runs it (DepuracionDespachos::DepuroDespachos), showing the row under
// way in the frame "En Proceso", and "&Cancelar" during the run stops it, rolling it back.
class FRMDepuracionDespachos final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionDespachos(QWidget *padre = nullptr);

    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // article from, to; dispatch from, to; lot from, to
    std::array<QLineEdit *, 6> TXTCampo;
    EditFecha *TXTFecha;
    std::array<QLabel *, 3> m_proceso; // article, dispatch, lot
};
