#pragma once

#include "ArregloLineas.h"

#include <QDialog>

class GrillaArreglo;
class QPushButton;

// The gross-income perceptions of a voucher shown for confirmation: one row per jurisdiction,
// whose amounts in both currencies the user may correct. It works on the lines handed over in
// ConfirmacionPercepciones::Lineas(); "&Aceptar" raises the found flag, "&Cancelar" and the
// close box leave it down.
class FRMPercepcionIIBBConfirma final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMPercepcionIIBBConfirma(QWidget *padre = nullptr);
    ~FRMPercepcionIIBBConfirma() override;

    // Shows the lines modally over `padre` and, when the user confirms, copies the amounts he
    // confirmed back into them. The outcome is also left in the found flag.
    static bool CargoPercepciones(ArregloLineas &lineas, QWidget *padre = nullptr);

    GrillaArreglo *Grilla() const { return m_grilla; }

private:
    void Acepto();

    ArregloLineas m_lineas;
    GrillaArreglo *m_grilla;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
