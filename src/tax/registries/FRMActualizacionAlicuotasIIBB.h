#pragma once

#include "ActualizacionAlicuotasIIBB.h"
#include "VentanaCorrida.h"

class ComboMultiColumna;
class ListasDeArchivos;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QTreeView;

// The four windows of the gross-income registry updates (ActualizacionAlicuotasIIBB): the
// registry file chosen in the drive, folder and file lists, the jurisdiction (customers) or the
// regime of a new slot (suppliers), for the City's perceptions whether a customer the registry
// lacks takes rate 0; the number and name in progress with the bar. "&Aceptar" checks the file,
// asks where the novelties go and for the confirmation, and runs; "&Cancelar" during a run asks
// whether to stop it and discard what it did.
class FRMActualizacionAlicuotasIIBB final : public VentanaCorrida
{
    Q_OBJECT
public:
    FRMActualizacionAlicuotasIIBB(ActualizacionAlicuotasIIBB::Miembro miembro,
                                  QWidget *padre = nullptr);

    void Acepto();

private:
    ActualizacionAlicuotasIIBB::Miembro m_miembro;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    ListasDeArchivos *m_listas;
    ComboMultiColumna *m_opcion;
    QCheckBox *CHKActualizarAlicuota = nullptr;
    QProgressBar *ProgressBar1;
    QLabel *Label1_0;
    QLabel *Label1_1;
};
