#pragma once

#include "ActualizacionPadrones.h"
#include "VentanaCorrida.h"

class ListasDeArchivos;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QTreeView;

// The four windows that apply a published list to the suppliers' withholding flags
// (ActualizacionPadrones): the list file chosen in the drive, folder and file lists (opened on
// the company's folder), "Actualizar &Fecha de Vencimiento" for the regime list, the supplier and
// CUIT in progress with the progress bar; "&Aceptar" asks where the novelties go (the workbook
// preselected) and runs, and "&Cancelar" during a run asks whether to stop it and discard what it
// did.
class FRMActualizacionPadron final : public VentanaCorrida
{
    Q_OBJECT
public:
    FRMActualizacionPadron(ActualizacionPadrones::Lista lista, QWidget *padre = nullptr);

    void Acepto();

private:
    ActualizacionPadrones::Lista m_lista;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    ListasDeArchivos *m_listas;
    QCheckBox *CHKFecVto = nullptr;
    QProgressBar *ProgressBar1;
    QLabel *Label1_0;
    QLabel *Label1_1;
};
