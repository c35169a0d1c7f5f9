#pragma once

#include "CorridaEnLote.h"
#include "DepuracionRetenciones.h"

#include <QDialog>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QPushButton;

// "Depuración de Retenciones": deletes the withholdings register rows up to a date, of a kind
// or of all, by their deposit state; the event mail goes once the deletion is committed.
class FRMDepuracionRetenciones final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDepuracionRetenciones(QWidget *padre = nullptr);

    void Acepto();
    void Cancelo();
    DepuracionRetenciones::Pedido Pedido() const;

protected:
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *PANEL;
    ComboMultiColumna *COMTipo;
    ListaOpciones *OPTControl;
    EditFecha *TXTHastaFecha;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
