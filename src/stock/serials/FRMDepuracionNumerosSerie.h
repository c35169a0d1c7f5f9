#pragma once

#include "CorridaEnLote.h"

#include <QDialog>

#include <array>

class EditFecha;
class QLineEdit;
class QPushButton;

// "Depuración de Números de Serie": the article and serial ranges and the last exit date whose
// units go; "&Aceptar" asks the purge's confirmation and runs it (NumerosSerie::Depuro), and
// "&Cancelar" during the run asks it to stop, rolling it back.
class FRMDepuracionNumerosSerie final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDepuracionNumerosSerie(QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    QWidget *Panel;
    std::array<QLineEdit *, 4> TXTCampo; // article from, to; serial from, to
    EditFecha *TXTHastaFecha;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
