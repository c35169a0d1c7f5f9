#pragma once

#include "VentanaCorrida.h"

#include <array>

class EditFecha;
class QLineEdit;
class QPushButton;

// "Depuración de Números de Serie": the article and serial ranges and the last exit date whose
// units go; "&Aceptar" asks the purge's confirmation and runs it (NumerosSerie::Depuro), and
// "&Cancelar" during the run asks it to stop, rolling it back.
class FRMDepuracionNumerosSerie final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionNumerosSerie(QWidget *padre = nullptr);

    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::array<QLineEdit *, 4> TXTCampo; // article from, to; serial from, to
    EditFecha *TXTHastaFecha;
};
