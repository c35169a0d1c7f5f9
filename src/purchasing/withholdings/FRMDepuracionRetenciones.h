#pragma once

#include "DepuracionRetenciones.h"
#include "VentanaCorrida.h"

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QPushButton;

// "Depuración de Retenciones": deletes the withholdings register rows up to a date, of a kind
// or of all, by their deposit state; the event mail goes once the deletion is committed.
class FRMDepuracionRetenciones final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionRetenciones(QWidget *padre = nullptr);

    void Acepto();
    DepuracionRetenciones::Pedido Pedido() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ComboMultiColumna *COMTipo;
    ListaOpciones *OPTControl;
    EditFecha *TXTHastaFecha;
};
