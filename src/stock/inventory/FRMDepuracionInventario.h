#pragma once

#include "CorridaEnLote.h"
#include "RangoInventario.h"

#include <QDialog>

class EditFecha;
class EditTexto;
class ListaDeSeleccion;
class QPushButton;

// "Depuración de Toma de Inventario": an article range, a range of count dates and the deposits
// the user may use; "&Aceptar" asks for the purge's confirmation and deletes those counts
// (DepuracionInventario), and "&Cancelar" during a run asks it to stop.
class FRMDepuracionInventario final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDepuracionInventario(QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    QWidget *Panel;
    EditTexto *TXTCampo[2];
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ListaDeSeleccion *LSTDepositos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
    RangoInventario m_rango;
};
