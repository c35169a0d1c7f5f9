#pragma once

#include "ArregloLineas.h"

#include <QDialog>
#include <QList>

class ListaDeSeleccion;
class QPushButton;

// The jurisdictions of a credit note's gross-income perceptions, for the user to select those
// that apply: the lines left unselected get the rate "0". It works on the lines handed over in
// ConfirmacionPercepciones::Lineas(); "&Aceptar" writes the rates back and raises the found flag,
// "&Cancelar" and the close box leave the lines as they were and the flag down.
class FRMPercepcionIIBBConfirma final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMPercepcionIIBBConfirma(QWidget *padre = nullptr);
    ~FRMPercepcionIIBBConfirma() override;

    // The lines' jurisdictions offered over `padre` and, when the user accepts, the rates of those
    // not selected made "0". With no jurisdiction to offer it asks nothing and answers true. The
    // outcome is also left in the found flag.
    static bool CargoPercepciones(ArregloLineas &lineas, QWidget *padre = nullptr);

    ListaDeSeleccion *Lista() const { return LSTJurisdicciones; }

private:
    void Acepto();

    QList<int> m_filas;
    ListaDeSeleccion *LSTJurisdicciones;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
