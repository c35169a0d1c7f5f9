#pragma once

#include "PercepcionesSufridas.h"

#include <QDialog>

class GrillaArreglo;
class QPushButton;

// "Percepciones de Ingresos Brutos": the perceptions a voucher suffered, one row per
// jurisdiction handed over in the shared parameter slots, whose rates and amounts the user
// reviews. "&Aceptar" hands them back with their total and raises the found flag; "&Cancelar"
// hands nothing back and leaves it down.
class FRMPercepciones final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMPercepciones(QWidget *padre = nullptr);
    ~FRMPercepciones() override;

    GrillaArreglo *Grilla() const { return m_grilla; }
    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CambioCelda(int fila, int columna);
    void MuestroTotal();

    PercepcionesSufridas::Percepciones m_percepciones;
    GrillaArreglo *m_grilla;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_actualizando = false;
};
